#pragma once
// The Segment page of the front editor: for the selected segment its back panel and the groove or
// rabbet of a segment without one, the construction boards at its top and bottom, its plinth, grid
// drilling, the notches of its sides and the appliance or symbol inserted into it, with its part number
// and measures. The page works on segments; selecting a divider empties it.

#include "database/catalogue/FrontSymbolInfo.h"
#include "dialogs/XButtonXP.h"
#include "unitdialogs/fronteditor/CFELWDialogTab.h"

class CFELWRueckwandTab : public CFELWDialogTab {
public:
    static constexpr int kTemplate = 11179;
    enum : int {
        kAccessoryGroup = 9709, kSymbolButton = 4231, kSymbolName = 10235, kSymbolPlace = 10236,
        kElementGroup = 10255, kHint = 7279, kBack = 8908, kGridDrilling = 8978, kGroove = 8980,
        kTopBoard = 8973, kBottomBoard = 8974, kPlinth = 8982, kPartGroup = 9708, kInsideLabel = 9447,
        kInsideWidth = 8686, kInsideHeight = 8641, kInsideDepth = 8642, kFrontLabel = 8698, kFrontWidth = 8685,
        kFrontHeight = 8640, kCross1 = 10037, kCross2 = 10039, kCross3 = 10040, kNotchGroup = 9710,
        kNotch1 = 6526, kNotch2 = 6525, kNotchPicture = 6384, kAnchor = 10126,
    };

    explicit CFELWRueckwandTab(CTabbedDialog* owner);
    ~CFELWRueckwandTab() override = default;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadControls() override;
    void ShowValues() override;
    void UpdateControls() override;
    void OnShown() override {}
    void SetElement(FrontNode* node) override;
    void LoadNode(FrontNode* node) override;
    void ApplyToNode() override;
    FrontDrawStyle GetLayers() const override;
    void AdjustStyle(FrontDrawStyle& style, int32_t layer) const override;

    virtual void OnSettingChanged();
    // The catalogue's front insertables that fit the segment; a cancelled choice changes nothing.
    virtual void ChooseSymbol();
    // The same with every insertable of the catalogue offered, whatever its size (the node menu's choice).
    void ChooseAnySymbol();
    void ClearGridDrilling();
    // An inserted symbol at least as deep as the node's usable depth.
    static bool SymbolFillsDepth(const FrontNode& node, const FrontSymbolInfo& symbol, CabinetUnit& unit);
    // After OK: a root whose symbol fills its depth and that lost its back panel for it takes the unit's back.
    static void TakeBackOfRoot(const FrontNode& root, CabinetUnit& unit);

    bool HasBackPanel() const { return fBackPanel; }
    bool HasGroove() const { return fGroove; }
    const FrontSymbolInfo& GetSymbol() const { return fSymbol; }

private:
    void ChooseSymbolSized(bool fitting);
    // The groove option: a back of kind 2, 3 or 7 and no segment of the node's groove group with a back
    // panel of its own.
    bool GrooveAvailable() const;
    bool GrooveGroupHasBackPanel() const;
    bool RootIsRectangular() const;
    void ShowSymbolTexts();

    bool fBackPanel = false;
    bool fTopBoard = false;
    bool fBottomBoard = false;
    bool fPlinth = false;
    bool fGridDrilling = false;
    bool fGroove = false;
    double fNotch1 = 0;
    double fNotch2 = 0;
    FrontSymbolInfo fSymbol;
    CXButtonXP fSymbolButton;
};
