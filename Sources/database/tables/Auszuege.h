#pragma once
// The drawer-runner table ("sliders", with its price and favourites tables): the runner's technical
// values are copied into a fitting record of kind 1, and into the drawer's front node when one is set.

#include "database/tables/SQLiteSalesTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

class FrontNode;

class Auszuege : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    // Columns read by number.
    enum : int16_t {
        kTypeDrawer = 1, kExtension = 2, kMinUnitDepth = 3, kSideGap = 5, kMinClearHeight = 6, kRunnerValue = 10,
        kSideMax = 14, kMountingText = 17, kSalesText = 23, kGroup = 27, kShortest = 25, kLongest = 26,
        // The names of the runner's drilling patterns: on the cabinet side, the drawer front and the box back.
        kSidePattern = 29, kFrontPattern = 30, kBackPattern = 31,
        // The group of drawer sides the runner takes (matched in "sliderdrawerprofiles").
        kDrawerSideGroup = 22,
    };
    // What the drawer's node takes from a concealed or steel-profile runner.
    using NodeSetter = void (*)(FrontNode* node, char type, double runnerValue, double sideMaxThickness);

    Auszuege();
    // The node is not owned. Defined with the fittings dialogs, which hold the front's code.
    void SetFrontNode(FrontNode* node);
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;

private:
    FrontNode* fTarget = nullptr;
    NodeSetter fSetNode = nullptr;
};
