#pragma once
// What the callers of the runner pickers share: the heights they hand over, and the front editor's
// runner button, which opens the picker that fits the drawer's runner.

class CabinetUnit;
class FrontNode;

// The y extent of the outline's body edge (of the outline itself when it has none).
double DrawerOpeningHeight(const FrontNode& node);
// What a steel drawer side may take of the opening: the lower board comes off, and the upper board too
// unless the drawer opens to the carcass's open top without a front traverse.
double DrawerSideClearHeight(const CabinetUnit* unit, const FrontNode& node, double openingHeight);
// The runner picker for a drawer whose runner is of another kind than Z, the drawer-side picker
// otherwise (also without a runner, then for kind S). Each gets the clear height, the installation
// depth as unit depth and length, and the runner kind. True on OK.
bool PickDrawerRunner(CabinetUnit* unit, FrontNode* node, double installationDepth);
