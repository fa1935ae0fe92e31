#pragma once
// The Division page of the front editor: how the selected segment is divided (quantity, sizes in one of
// four modes, direction, measuring basis, front gaps) and how it is divided anew, with the dividers and
// the fronts (from favourites) that new sub-segments receive. New, Edit, removing a division, fitting
// shelves to the drilling grid and a size from a picked corner change the front tree.

#include <string>
#include <vector>

#include "dialogs/PictureDialogItems.h"
#include "dialogs/Preset.h"
#include "dialogs/XButtonXP.h"
#include "sdk/WorldGeometry.h"
#include "unitdialogs/fronteditor/CFELWDialogTab.h"
#include "unitdialogs/frontpanels/FrontElementPresets.h"

class CFELWAufteilungTab;
class FittingList;

// A picture of the page whose click the page handles.
class CFELWAufteilungDialogTabItem : public PictureDialogTabItem {
public:
    CFELWAufteilungDialogTabItem(CFELWAufteilungTab* page, int32_t pictureId);
    void OnClick() override = 0;

protected:
    CFELWAufteilungTab* fPage;
};

class CFELWDoorDialogTabItem : public CFELWAufteilungDialogTabItem {
public:
    using CFELWAufteilungDialogTabItem::CFELWAufteilungDialogTabItem;
    void OnClick() override;
};

class CFELWDrawerDialogTabItem : public CFELWAufteilungDialogTabItem {
public:
    using CFELWAufteilungDialogTabItem::CFELWAufteilungDialogTabItem;
    void OnClick() override;
};

class CFELWBlindFrontDialogTabItem : public CFELWAufteilungDialogTabItem {
public:
    using CFELWAufteilungDialogTabItem::CFELWAufteilungDialogTabItem;
    void OnClick() override;
};

class CFELWAufteilungTab : public CFELWDialogTab {
public:
    static constexpr int kTemplate = 11174;
    enum : int {
        kNew = 7045, kEdit = 7233, kDelete = 7707, kGrid = 10195, kQuantityLabel = 6481, kQuantity = 6482,
        kValuesLabel = 6513, kValues = 6515, kSeparatorLabel = 11007, kSeparatorPicture = 9178,
        kEqual = 7488, kAbsolute = 7487, kProportional = 7492, kPercentage = 7491,
        kHorizontal = 7489, kHorizontalPicture = 7490, kVertical = 7493, kVerticalPicture = 7494,
        kDividers = 9599, kDoubleDividers = 7545, kStops = 10298, kNoDividers = 9955,
        kDividersPicture = 8061, kDoubleDividersPicture = 8058, kStopsPicture = 8153, kNoDividersPicture = 8063,
        kShelves = 7999, kFixedShelves = 9179, kNoShelves = 9954,
        kShelvesPicture = 8059, kFixedShelvesPicture = 8060, kNoShelvesPicture = 8062,
        kFrontGroup = 8652, kDoor = 7743, kDoorPicture = 8214, kDoorPopup = 7755,
        kDrawer = 7772, kDrawerPicture = 8215, kDrawerPopup = 7791,
        kBlindFront = 7773, kBlindFrontPicture = 8216, kBlindFrontPopup = 7792,
        kInside = 9446, kCentres = 10233, kFrontMeasure = 8697,
        kGapLeft = 9523, kGapRight = 9529, kGapTop = 9528, kGapBottom = 9530, kGapMiddle = 9420,
        kMeasurePicture = 9554, kConversion = 7691, kAnchor = 8210,
    };
    // The quantity field pads the values to at most this many positions and this many characters.
    static constexpr int kMaxPositions = 128;
    static constexpr size_t kMaxValuesText = 1020;
    static constexpr size_t kMaxReadValues = 255;

    explicit CFELWAufteilungTab(CTabbedDialog* owner);
    ~CFELWAufteilungTab() override = default;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadControls() override;
    void ShowValues() override;
    void UpdateControls() override;
    void OnShown() override;
    void SetNode(FrontNode* node, int zone) override;
    void LoadNode(FrontNode* node) override;
    void ApplyToNode() override;
    FrontDrawStyle GetLayers() const override;
    void AdjustStyle(FrontDrawStyle& style, int32_t layer) const override;
    void OnNodeShown() override;

    virtual void OnNew();
    virtual void OnEdit();
    virtual void OnDelete();
    virtual void OnMeasureChanged();
    virtual void DeleteDivisions();
    virtual void OnCountChanged();
    virtual void OnHorizontal();
    virtual void OnVertical();
    virtual void OnDoorToggled();
    virtual void OnDrawerToggled();
    virtual void OnBlindFrontToggled();
    virtual void OnFitToGrid();

    void ShowNodeMenu(FrontNode* node, const WorldPt& point);
    void DefineIntersection(const WorldPt& point);
    void OnPreferencesChanged();

    // ---- page state, read by the operations and tests ----
    int32_t GetDivisionCount() const { return fDivisionCount; }
    const TXString& GetDivisionText() const { return fDivisionText; }
    char GetDivisionMode() const { return fDivisionMode; }
    char GetDirection() const { return fDirection; }
    char GetMeasureKind() const { return fMeasureKind; }
    bool GetFrontMeasure() const { return fFrontMeasure; }
    char GetDividerKind() const { return fDividerKind; }
    bool GetDoubleDivider() const { return fDoubleDivider; }
    bool GetStopDivider() const { return fStopDivider; }
    bool GetNewDoor() const { return fNewDoor; }
    bool GetNewDrawer() const { return fNewDrawer; }
    bool GetNewBlindFront() const { return fNewBlindFront; }

    // The count of the fill shorthand "v(" (or "v(-") over an available size a with dividers t thick:
    // (a + t) / (v + t), one more with '-'; 0 when the text is no shorthand or v + t is not positive
    // (the text then stays as typed). At most kMaxPositions.
    static int ShorthandCount(double available, double thickness, double value, bool plusOne);
    // The shift of a divider a below the next grid line onto the nearer line (spacing g): up by a when a is
    // at most half of g, else down by g - a; 0 without a positive spacing.
    static double GridShift(double distance, double spacing);
    // The offset of a picked corner for an inner corner: a tB / (a . b-perp) + b tA / (b . a-perp) with
    // unit directions a, b of the edges from and to the corner; 0 for edges in line.
    static WorldPt CornerOffset(const WorldPt& a, const WorldPt& b, double tA, double tB);
    // The slope correction of a board offset h at an edge whose cosine is c: c sqrt(h^2 / (1 - c^2));
    // 0 for a cosine of +-1.
    static double SlopeCorrection(double h, double c);

private:
    void SetUpPictures();
    void FillFavoritePopups();
    void RefreshDividerRadios();
    void SetDirectionHelp();
    void ShowGap(int control, int index);
    // Length of a value text read through the hidden conversion field; 0 when not readable.
    double ConvertValue(const TXString& value, TXString& dimensionText);
    // Splits the values text; false (message 18156 shown) for feet-and-inch values without ';'.
    bool SplitValues(std::vector<TXString>& values);
    FrontNode* CreateSubSegment(FrontNode* node, const TXString& value);
    void ApplyDividerDefaults(FrontNode* child, bool dividerOnly);
    void ApplyFronts(FrontNode* child);
    void CountNewDoorHinges(FrontNode* child);
    void ApplyPreferences(FrontNode* child);
    void SetNodeDivision(FrontNode* node);
    FittingList* Fittings() const;
    // The kind from the radios with stop and double flags, as the operations take them.
    char ReadDividerKind(bool& stop, bool& doubled);

    int32_t fDivisionCount = 0;
    TXString fDivisionText;
    char fDivisionMode = 'm';
    char fDirection = 'H';
    char fMeasureKind = 'r';
    bool fFrontMeasure = false;
    char fDividerKind = 'M';
    bool fDoubleDivider = false;
    bool fStopDivider = false;
    double fFrontGaps[5] = {};
    bool fNewDoor = false;
    bool fNewDrawer = false;
    bool fNewBlindFront = false;
    CDialogTabPreset fPopupFiller;
    CFrontPreset fDoorPreset;
    CDrawerPreset fDrawerPreset;
    CBlindFrontPreset fBlindFrontPreset;
    CXButtonXP fGridButton;
    std::vector<PictureItem*> fDividerPictures;
    PictureItem* fDoorItem = nullptr;
    PictureItem* fDrawerItem = nullptr;
    PictureItem* fBlindFrontItem = nullptr;
};
