#pragma once
// What the front change hands to every selected unit: the groups of front settings to copy, the front
// kinds that take them and the template element they come from (the dialog's, alive while it is).

class FrontElement;

struct FrontChangeSettings {
    bool changeKind = false;
    bool changeOpening = false;
    bool changeHandle = false;
    bool changeGaps = false;
    bool changeFrame = false;
    bool applyToDoors = false;
    bool applyToDrawers = false;
    bool keepHandlePlacement = false;
    bool changeBoard = false;
    bool applyToBlindFronts = false;
    double drawerOpening = 0;
    const FrontElement* templateElement = nullptr;
};
