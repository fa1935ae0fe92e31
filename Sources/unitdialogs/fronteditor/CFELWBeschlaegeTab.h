#pragma once
// The Fittings page of the front editor. For a selected segment: its clothes rail, the hinges of its one
// or two door leaves with their positions, the runner of its drawer. For a selected divider: the
// connectors and wooden pins at the four corners of a middle side or the two ends of a fixed shelf or
// stop, the shelf studs of a shelf, and the copy of these to every like divider of the front. Six
// switches choose which fittings the drawing shows. Records live in the unit's fitting list and change
// at once; the Z measures and position codes of the corners reach the node's division entries when the
// page stores.

#include <memory>
#include <vector>

#include "dialogs/PictureDialogItems.h"
#include "dialogs/XButtonXP.h"
#include "model/unit/FittingList.h"
#include "unitdialogs/fronteditor/CFELWDialogTab.h"

class CFELWBeschlaegeTab;
class FrontaufteilungsBeschlaegeHelper;
class VerbinderDialog;

// A connector-position picture of one corner of a middle side (square or mitred end): a click toggles
// from which face the corner's Z measure is taken.
class FittingsCornerPictureItem : public PictureDialogTabItem {
public:
    FittingsCornerPictureItem(CFELWBeschlaegeTab* page, int32_t pictureId, int corner, bool mitre);
    void OnClick() override;
    int GetCorner() const { return fCorner; }
    bool IsMitre() const { return fMitre; }

private:
    CFELWBeschlaegeTab* fPage;
    int fCorner;
    bool fMitre;
};

class CFELWBeschlaegeTab : public CFELWDialogTab {
public:
    static constexpr int kTemplate = 11175;
    enum : int {
        kHasClothesRail = 10478, kChooseClothesRail = 10477, kRailArticle = 10358, kRailDescription = 10359,
        kHinges1 = 6885, kHinges2 = 6888, kRunner = 6887, kList1 = 6884, kList2 = 6886,
        kPositions1 = 6410, kPositions2 = 6411, kOffsetLabel1 = 6408, kOffsetLabel2 = 6409,
        kPositionsMark1 = 10847, kPositionsMark2 = 10848,
        kConnectorsUpperLeft = 10933, kConnectorsLowerLeft = 10936, kConnectorsUpperRight = 10974,
        kConnectorsLowerRight = 10976,
        kTextUpperLeft = 10934, kTextLowerLeft = 10938, kTextUpperRight = 10975, kTextLowerRight = 10977,
        kZUpperLeft = 10932, kZLowerLeft = 10926, kZUpperRight = 10973, kZLowerRight = 10968,
        kUpperLeft = 10952, kUpperLeftMitre = 10954, kLowerLeft = 10948, kLowerLeftMitre = 10950,
        kUpperRight = 10960, kUpperRightMitre = 10962, kLowerRight = 10956, kLowerRightMitre = 10958,
        kMiddleSidePicture = 10940, kAnchor = 6574,
        kShelfSupports = 8047, kShelfList = 8049, kShelfPicture = 6575,
        kLeftZ = 10912, kLeftText = 10917, kLeftButton = 10919, kLeftPicture = 6568,
        kRightZ = 10913, kRightText = 10918, kRightButton = 10921, kRightPicture = 6571,
        kCopy = 7316, kShowLabel = 6372,
        kShowConnectors = 10611, kShowHinges = 10602, kShowRunners = 10601, kShowClothesRails = 10610,
        kShowHandles = 10605, kShowClips = 10612,
    };
    // What the page edits: nothing selected yet, a segment, a divider.
    enum class Mode { Segment = 0, Divider = 1, None = 2 };
    // The display switches, in the order of their check boxes above.
    enum Switch { kSwitchConnectors, kSwitchHinges, kSwitchRunners, kSwitchClothesRails, kSwitchHandles,
                  kSwitchClips, kSwitchCount };
    // The corners of a middle side: upper left 'l', lower left 'L', upper right 'r', lower right 'R'.
    static constexpr int kCornerCount = 4;

    explicit CFELWBeschlaegeTab(CTabbedDialog* owner);
    ~CFELWBeschlaegeTab() override;

    bool InitDialog() override;
    void SetNode(FrontNode* node, int zone) override;
    void SetElement(FrontNode* node) override;
    void LoadNode(FrontNode* node) override;
    void ShowValues() override;
    void ReadControls() override;
    void ApplyToNode() override;
    void UpdateControls() override;
    void NodeChanged(FrontNode* node) override;
    void OnNodeShown() override;
    void Draw(CDC* dc) override;
    FrontDrawStyle GetLayers() const override;
    void AdjustStyle(FrontDrawStyle& style, int32_t layer) const override;
    void OnShown() override {}

    // ---- segment ----
    virtual void OnClothesRailToggled();
    virtual void OnChooseClothesRail();
    // door 1: the first leaf's hinges, or the drawer's runner; door 2: the second leaf's hinges.
    virtual void OnDoorFittings(int door);
    virtual void OnHingePositionsChanged(int door);
    virtual void OnSwitchChanged(Switch which);

    // ---- divider ----
    virtual void OnCornerConnectors(char side);
    virtual void OnEndConnectors(char side);
    virtual void OnShelfSupports();
    virtual void CopyFittingsToLikeDividers();
    void ToggleCornerPosition(int corner);
    // The corner's connectors copied to another corner without records and of the same termination
    // group; its Z edit follows.
    void CopyCornerConnectors(char from, char to);
    void PropagateCornerConnectors(char side);

    Mode GetMode() const { return fMode; }
    bool IsShown(Switch which) const { return fShow[which]; }
    bool HasClothesRail() const { return fHasClothesRail; }
    double GetCornerZ(int corner) const { return fZ[corner]; }
    int32_t GetCornerCode(int corner) const { return fCodes[corner]; }
    double GetUpperCornerAngle() const { return fUpperAngle; }
    // A node has the upper (lower) board its corners meet; true without a node.
    bool HasUpperBoard() const;
    bool HasLowerBoard() const;
    // A node with a rectangular outline under a board or between two sides that can carry the rail.
    bool CanTakeClothesRail() const;
    // The front has a divider like the node.
    bool HasLikeDivider() const;
    // Whether a click on the connector-position picture toggles its corner now.
    bool IsPositionPictureEnabled(int pictureId) const;
    // The bitmap the picture control shows now (0: none).
    int CornerBitmap(int pictureId) const;
    // Two lines at most; "..." follows a second line when more lines exist.
    static TXString CutToTwoLines(const TXString& text);

protected:
    // The pickers. Each answers true on OK; the records are in the unit's fitting list as the picker
    // left them either way.
    virtual bool RunCornerConnectorPicker(VerbinderDialog& dialog);
    virtual bool RunHingePicker(int32_t leafCode, double angle);
    virtual bool RunRunnerPicker();
    virtual bool RunShelfSupportPicker();
    // No clothes-rail picker exists yet: the choice button stays disabled while this answers false.
    virtual bool HasClothesRailPicker() const { return true; }
    virtual bool RunClothesRailPicker();

private:
    FittingList& List();
    const FittingList& List() const { return const_cast<CFELWBeschlaegeTab*>(this)->List(); }
    FrontaufteilungsBeschlaegeHelper& End(char side) { return side == 'r' ? *fRightEnd : *fLeftEnd; }
    int32_t Termination(char side) const;
    void ShowCornerDescriptions();
    void ShowShelfSupports();
    void ShowDoorFittings(int text, int edit, int door);
    void RedrawPictures();
    // The node after a picker: it is found again by its id, so no pointer into the list survives.
    void ReloadNode();
    void ApplySwitches();
    bool RunConnectorDialog(char side);
    int32_t LeafId(int door) const;

    bool fHasClothesRail = false;
    FittingList fSpareList;
    int32_t fTerminations[kCornerCount] = {};
    double fLowerAngle = 0, fUpperAngle = 0;
    Mode fMode = Mode::None;
    bool fFirstLayout = true;
    bool fShow[kSwitchCount] = {true, true, true, true, true, true};
    double fZ[kCornerCount] = {};
    int32_t fCodes[kCornerCount] = {'l', 'l', 'r', 'r'};
    std::vector<PictureItem*> fCornerItems;
    std::unique_ptr<FrontaufteilungsBeschlaegeHelper> fLeftEnd, fRightEnd;
    CXButtonXP fRailButton, fShelfButton, fHingeButton1, fHingeButton2, fRunnerButton, fMarkButton1, fMarkButton2;
    CXButtonXP fCornerButtons[kCornerCount];
};
