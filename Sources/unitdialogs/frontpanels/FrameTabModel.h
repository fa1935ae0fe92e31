#pragma once
// What the frame page of the door, drawer and blind-front dialogs edits, apart from its controls: the
// values loaded from the front element, the frame-type pictures' rules, and the store back into the
// element (a classic frame field by field, a modern frame through its sections). The page's presets read
// and write these values; the thickness views are kept here as their stored thickness and group.

#include <cstdint>

#include "frame/RahmenModeRadios.h"
#include "model/partlists/ConstructionGroups.h"
#include "unitdialogs/frontpanels/FrameTabPresets.h"

class CabinetUnit;
class FrontElement;

class FrameTabModel : public FrameTabPresetOwner {
public:
    // The modern frame's stile and rail width on a drawer (its sections give the real ones).
    static constexpr double kDrawerModernFrameWidth = 40.0;

    explicit FrameTabModel(FrameTabFront front);

    // The classic radios show for an element that already is a classic frame, or with Shift held while
    // the page loads; otherwise the page works on a modern frame.
    void LoadFromElement(const FrontElement& element);
    bool ShowsClassicRadios() const { return fModeRadios.ShowsRadios(); }
    RahmenModeRadios& ModeRadios() { return fModeRadios; }

    // The frame-type pictures. classicChecked: the classic radio is checked.
    void ChooseMitred();
    void ClickHPicture(bool classicChecked);
    void ClickVPicture(bool classicChecked);
    void SetFrameKind(int32_t kind);
    // Large-picture state: a classic 'H' without stiles, a classic 'V' without rails.
    bool RailsOnly() const { return fValues.frameType == 'H' && fValues.stileFlag == 0; }
    bool StilesOnly() const { return fValues.frameType == 'V' && fValues.railFlag == 0; }

    // A door mitred with the unit: the outer profile follows the frame thickness.
    void ApplyMitredRule();

    // Writes the page into the element; framed: the front is a frame (the door page's box, the drawer
    // front page's framed flag). The unit's material set gets the changed thicknesses of a classic frame.
    void StoreToElement(FrontElement& element, CabinetUnit* unit, bool framed);

    FrameTabValues& GetFrameValues() override { return fValues; }
    double ReadViewThickness(View view) override { return fThickness[view]; }
    void SetViewThickness(View view, double thickness) override { fThickness[view] = thickness; }
    ConstructionGroupRef GetViewGroup(View view) override { return fGroups[view]; }
    void SetViewGroup(View view, const ConstructionGroupRef& group) override { fGroups[view] = group; }
    void RefreshFrameMode() override;

private:
    void StoreClassicFrame(FrontElement& element, CabinetUnit* unit, bool framed);
    void StoreModernFrame(FrontElement& element, bool framed);

    FrameTabFront fFront;
    FrameTabValues fValues;
    double fThickness[4] = {0, 0, 0, 0};
    ConstructionGroupRef fGroups[4];
    RahmenModeRadios fModeRadios;
};
