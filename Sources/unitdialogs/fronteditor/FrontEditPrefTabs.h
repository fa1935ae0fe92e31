#pragma once
// Pages of the front-design preferences dialog: the partition ("Partition"), the adjustable shelf
// ("Adj. Shelf"), the fixed shelf ("Fixed shelf"), the stop ("Stop"), the stretcher ("Stretcher"), the
// face frame ("Frame"), the handle ("Handle") and the highlight colours ("Colors").

#include <cstdint>
#include <memory>
#include <vector>

#include "dialogs/PictureDialogItems.h"
#include "fronts/builders/HandleDefinition.h"
#include "model/partlists/ConstructionGroups.h"
#include "unitdialogs/fronteditor/FrontEditPrefDialogLW.h"
#include "unitdialogs/fronteditor/FrontaufteilungsBeschlaegeHelper.h"
#include "unitdialogs/fronteditor/GriffPreviewHelper.h"
#include "unitdialogs/frontpanels/MiddleSidePictures.h"

// Whether new fronts get a horizontal and a vertical face frame, each with width, offset and allowance.
class CFEPLWFaceFrameTab : public CFEPLWDialogTab {
public:
    static constexpr int kTemplate = 11165;
    static constexpr int32_t kPartKind = 11;
    enum : int {
        kHorizontal = 8977, kHorizontalWidth = 8280, kHorizontalOffset = 8327, kHorizontalAllowance = 8334,
        kVertical = 8983, kVerticalWidth = 8286, kVerticalOffset = 8328, kVerticalAllowance = 8337,
        kHorizontalPicture = 8313, kVerticalPicture = 8325, kAnchor = 8064,
    };

    explicit CFEPLWFaceFrameTab(FrontEditPrefDialogLW* dialog);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ShowValues() override;
    void ReadControls() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void LoadFromPreferences() override;
    void StoreToPreferences() override;

    void OnHorizontalClicked();
    void OnVerticalClicked();

    bool fHorizontal = false, fVertical = false;
    double fHorizontalWidth = 0, fHorizontalOffset = 0, fHorizontalAllowance = 0;
    double fVerticalWidth = 0, fVerticalOffset = 0, fVerticalAllowance = 0;
};

// The colours the front editor draws the active segment and its parent with; usable also while the
// dialog uses the document preset.
class CFEPLWFarbenTab : public CFEPLWDialogTab {
public:
    static constexpr int kTemplate = 11167;
    enum : int { kActive = 8056, kParent = 8057 };

    explicit CFEPLWFarbenTab(FrontEditPrefDialogLW* dialog);

    bool InitDialog() override;
    void InitValues() override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void LoadFromPreferences() override;
    void StoreToPreferences() override;

    virtual void ChooseActiveColour();
    virtual void ChooseParentColour();

    // RGB, red in the lowest byte.
    uint32_t fActive = 0, fParent = 0;
};

class CFEPLWMittelseitenTab;

// A picture of the partition page that remembers the page.
class CFEPLWMittelseitenTabDialogItem : public PictureDialogTabItem {
public:
    CFEPLWMittelseitenTabDialogItem(CFEPLWMittelseitenTab* page, int32_t pictureId);

protected:
    CFEPLWMittelseitenTab* fPage;
};

// Each click on a joint picture gives its end the next termination kind.
class MittelseiteObenDialogItem : public CFEPLWMittelseitenTabDialogItem {
public:
    using CFEPLWMittelseitenTabDialogItem::CFEPLWMittelseitenTabDialogItem;
    void OnClick() override;
};
class MittelseiteObenDoppelDialogItem : public CFEPLWMittelseitenTabDialogItem {
public:
    using CFEPLWMittelseitenTabDialogItem::CFEPLWMittelseitenTabDialogItem;
    void OnClick() override;
};
class MittelseiteUntenDialogItem : public CFEPLWMittelseitenTabDialogItem {
public:
    using CFEPLWMittelseitenTabDialogItem::CFEPLWMittelseitenTabDialogItem;
    void OnClick() override;
};
class MittelseiteUntenDoppelDialogItem : public CFEPLWMittelseitenTabDialogItem {
public:
    using CFEPLWMittelseitenTabDialogItem::CFEPLWMittelseitenTabDialogItem;
    void OnClick() override;
};

// A connector position picture: a click toggles the position code of its end ('l' and 'r').
class VerbinderPosPictureTabItem : public PictureDialogTabItem {
public:
    VerbinderPosPictureTabItem(CFEPLWMittelseitenTab* page, int32_t pictureId, char side);
    void OnClick() override;
    virtual bool IsConnectorPosition() const { return true; }
    char GetSide() const { return fSide; }

private:
    CFEPLWMittelseitenTab* fPage;
    char fSide;
};

// The defaults of a new partition (element 'M'): thickness, depth, recesses, back division, single or
// double, straight top, the termination kinds of its four ends, its part kind and the connectors of the
// ends with their Z measures and position codes.
class CFEPLWMittelseitenTab : public CFEPLWDialogTab {
public:
    static constexpr int kTemplate = 11171;
    static constexpr int32_t kPartKind = 5;
    enum : int {
        kAnchor = 8068, kOverview = 9707, kBackGroup = 6549,
        kBackDivides2 = 10116, kBackDivides1 = 10122, kBackDivides0 = 10124,
        kBackPicture2 = 10117, kBackPicture1 = 10123, kBackPicture0 = 10125,
        kSingle = 8101, kDouble = 8100, kSinglePicture = 7979, kDoublePicture = 7759,
        kStraightTop = 9600, kNotStraightTop = 9601, kStraightTopPicture = 10328, kNotStraightTopPicture = 10326,
        kThickness = 10812, kDepth = 10200, kBackRecess = 10204, kFrontRecess = 10215,
        kDepthGiven = 10202, kBackRecessGiven = 10210,
        kUpperJoint = 6920, kUpperJointSecond = 6926, kLowerJoint = 6923, kLowerJointSecond = 6929,
        kUpperLeft = 10952, kUpperLeftMitre = 10954, kUpperRight = 10960, kUpperRightMitre = 10962,
        kLowerLeft = 10948, kLowerLeftMitre = 10950, kLowerRight = 10956, kLowerRightMitre = 10958,
        kZUpper = 10932, kZLower = 10926, kZUpperSecond = 10973, kZLowerSecond = 10968,
        kTextUpper = 10934, kTextLower = 10938, kTextUpperSecond = 10975, kTextLowerSecond = 10977,
        kConnectorsUpper = 10933, kConnectorsLower = 10936, kConnectorsUpperSecond = 10974,
        kConnectorsLowerSecond = 10976, kMaterial = 9853, kPartKindPopup = 9884,
    };
    // The four ends in their order l, L, r, R.
    static constexpr char kSides[4] = {'l', 'L', 'r', 'R'};

    CFEPLWMittelseitenTab(FrontEditPrefDialogLW* dialog, bool straightTopForced);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ShowValues() override;
    void ReadControls() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void OnShown() override { FocusItem(kThickness, true); }
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void LoadFromPreferences() override;
    void StoreToPreferences() override;

    virtual void OnDoubleChanged();
    virtual void CycleUpperJoint();
    virtual void CycleUpperJointDouble();
    virtual void CycleLowerJoint();
    virtual void CycleLowerJointDouble();
    void TogglePosition(char side);
    // The connector dialog of an end; on OK the connectors go on to the other ends.
    void ChooseConnectors(char side);
    // The end's connectors copied to another end with no records and the same termination kind.
    void CopyToEnd(char from, char to);

    static int SideIndex(char side);
    int32_t TerminationKind(char side) const;
    // The bitmap a picture control shows now (0: none).
    int PictureBitmap(int controlId) const;
    middleside::Joints GetJoints() const;

    double fThickness = 0, fBackRecess = 0, fDepth = 0, fFrontRecess = 0;
    bool fDepthDefinesRecess = false;
    int32_t fBackDivision = 0;
    bool fDouble = false, fStraightTop = false;
    int32_t fUpper = 0, fUpperSecond = 0, fLower = 0, fLowerSecond = 0;
    ConstructionGroupRef fKind;
    int32_t fPositions[4] = {'l', 'l', 'l', 'l'};
    double fZ[4] = {};

private:
    void ShowDescriptions();
    void RedrawPictures();
    void ApplyEnablingRule();

    CXButtonXP fButtons[4];
    std::vector<PictureItem*> fRadioItems, fJointItems, fConnectorItems;
    bool fPicturesToMove = true;
    bool fStraightTopForced;
};

class CFEPLWFachbodenTab;

// A picture of the shelf page that remembers the page.
class CFEPLWFachBodenTabDialogItem : public PictureDialogTabItem {
public:
    CFEPLWFachBodenTabDialogItem(CFEPLWFachbodenTab* page, int32_t pictureId);

protected:
    CFEPLWFachbodenTab* fPage;
};

// The cluster-drilling picture: a click switches the cluster drilling of shelf-support holes.
class ClusterBohrPictureDialogTabItem : public CFEPLWFachBodenTabDialogItem {
public:
    using CFEPLWFachBodenTabDialogItem::CFEPLWFachBodenTabDialogItem;
    void OnClick() override;
};

// The defaults of adjustable shelves: thickness, recesses, depth, width reduction, back division, sloped
// front, part kind, the cluster drilling of shelf-support holes and the shelf fittings.
class CFEPLWFachbodenTab : public CFEPLWDialogTab {
public:
    static constexpr int kTemplate = 11166;
    static constexpr int32_t kPartKind = 2;
    enum : int {
        kThickness = 8042, kBackRecess = 8035, kDepth = 8033, kFrontRecess = 8037, kWidthReduction = 8038,
        kBackRecessGiven = 8036, kDepthGiven = 8034, kDividesBack = 8029, kKeepsBack = 8031,
        kDividesBackPicture = 8030, kKeepsBackPicture = 8032, kSloped = 8050, kStraight = 8052,
        kSlopedPicture = 8051, kStraightPicture = 8053, kPartKindPopup = 9884, kMaterial = 9853,
        kCluster = 8903, kUpperHoles = 7289, kLowerHoles = 7291, kHoleSpacing = 7287, kFittings = 8047,
        kFittingsText = 10917, kBackGroup = 6549, kAnchor = 8065,
    };

    explicit CFEPLWFachbodenTab(FrontEditPrefDialogLW* dialog);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ShowValues() override;
    void ReadControls() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void OnShown() override { FocusItem(kWidthReduction, true); }
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void LoadFromPreferences() override;
    void StoreToPreferences() override;

    void ToggleCluster();
    void UpdateClusterControls();
    void ShowFittings();
    void WriteShelfFittings(LWFileWriter& writer);
    // "Fittings...": the shelf-support fittings dialog on the page's list; true when it ended with OK.
    virtual bool RunShelfFittingsDialog();

    double fThickness = 0, fBackRecess = 0, fDepth = 0, fFrontRecess = 0, fWidthReduction = 0;
    bool fDepthDefinesRecess = false;
    int32_t fBackDivision = 0;
    ConstructionGroupRef fKind;
    bool fSloped = false, fCluster = false;
    int16_t fLowerHoles = 0, fUpperHoles = 0;
    double fHoleSpacing = 0;

private:
    CXButtonXP fFittingsButton;
    std::vector<PictureItem*> fItems;
};

// The part of the stop, stretcher and fixed-shelf pages that is alike: a board with thickness, front
// recess, back division and part kind, and a left and a right end, each with its connector distance,
// measuring side and fittings, read and written under the element's key prefix and suffixes.
class CFEPLWTwoEndTab : public CFEPLWDialogTab {
public:
    // Controls of the two ends and of the part kind.
    enum : int {
        kLeftValue = 10914, kRightValue = 10915, kLeftText = 10917, kRightText = 10918, kLeftButton = 10919,
        kRightButton = 10920, kLeftPicture = 6572, kRightPicture = 6573, kBackGroup = 6549, kMaterial = 9853,
        kPartKindPopup = 9884,
    };
    struct Keys {
        const char* left;    // "SLL", "TVL"
        const char* right;   // "SLR", "TVR"
        const char* legacy;  // "SL", "TV"
        const char* prefix;  // "Schlagleiste", "Travers"
    };

    // stop: the stop's picture set and connector fields, else the stretcher's.
    CFEPLWTwoEndTab(int templateId, int32_t partKind, FrontEditPrefDialogLW* dialog, const Keys& keys,
                    bool stopPictures);
    ~CFEPLWTwoEndTab() override;

    void OnShown() override;
    // EnableControls(true), ReadControls, the page's enabling rule; all off with the document preset.
    void UpdateControls() override;
    // The connectors of an end; only when confirmed they go on to the other side.
    void ChooseConnectors(char end);
    FrontaufteilungsPrefBeschlaegeHelper& End(char end) { return end == 'r' ? *fRight : *fLeft; }

    double fThickness = 0, fFrontRecess = 0;
    int32_t fBackDivision = 0;
    ConstructionGroupRef fKind;

protected:
    // The part-kind texts and popup, the back group's title and the help default.
    void InitPartKindControls();
    void ReadPartKind();
    void InitEnds();
    void DrawEnds(CDC* dc);
    void ShowEnds();
    void ReadEnds();
    void EnableEnds(bool enable);
    void LoadEnds(const int32_t position[2], const double z[2]);
    void StoreEnds(int32_t position[2], double z[2]);
    void WriteEnds(LWFileWriter& writer);
    // The element's side connectors into FELWPreferences (position, Z) and the page's list, then the
    // older single-side set merged in.
    void ReadEnds(LWFileReader& reader, int32_t position[2], double z[2]);
    // Thickness, front recess and part kind under the prefix.
    void ReadBoardPreferences(LWFileReader& reader);
    // The ends read, then shown, enabled and shown again.
    void FinishReading(LWFileReader& reader, int32_t position[2], double z[2]);
    // Back division and part kind under the prefix.
    void WriteDivisionAndKind(LWFileWriter& writer);
    TXString Key(const char* name) const { return TXString(fKeys.prefix) + name; }
    virtual int FocusId() const = 0;
    virtual void ApplyEnablingRule() {}
    // The page's radio pictures: each selects its radio button and clears the others of its group.
    void AddRadioPictures(std::initializer_list<RadioPictureDialogTabItem*> items);
    void EnableRadioPictures(bool enable);

    Keys fKeys;
    bool fStopPictures;
    std::unique_ptr<FrontaufteilungsPrefBeschlaegeHelper> fLeft, fRight;
    std::vector<PictureItem*> fRadioItems;
};

// The defaults of a new stop: thickness, width, front recess, back division, part kind, the two ends.
class CFEPLWSchlagleisteTab : public CFEPLWTwoEndTab {
public:
    static constexpr int kTemplate = 11172;
    static constexpr int32_t kPartKind = 30;
    enum : int {
        kAnchor = 8069, kOverview = 9709, kDivides = 10360, kKeeps = 10362, kDividesPicture = 10361,
        kKeepsPicture = 10363, kWidth = 10454, kThickness = 10453, kFrontRecess = 10368,
    };

    explicit CFEPLWSchlagleisteTab(FrontEditPrefDialogLW* dialog);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ShowValues() override;
    void ReadControls() override;
    void EnableControls(bool enable) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void LoadFromPreferences() override;
    void StoreToPreferences() override;

    double fWidth = 0;

private:
    int FocusId() const override { return kWidth; }
};

// The part of the stretcher and fixed-shelf pages that is alike: the same controls for thickness, the
// recesses, back division (2, 1, 0), sloped front and part kind, with their pictures.
class CFEPLWSlopedBoardTab : public CFEPLWTwoEndTab {
public:
    // Plain ints: the fixed shelf's own ids go in the same lists.
    static constexpr int kAnchor = 8067, kOverview = 9706, kDivides2 = 9158, kDivides1 = 9160, kDivides0 = 9162,
                         kDivides2Picture = 9159, kDivides1Picture = 9161, kDivides0Picture = 9163, kSloped = 9170,
                         kStraight = 9172, kSlopedPicture = 9171, kStraightPicture = 9173, kFrontRecess = 9168,
                         kBackRecess = 9166, kThickness = 9169;

    CFEPLWSlopedBoardTab(int templateId, int32_t partKind, FrontEditPrefDialogLW* dialog, const Keys& keys);

    double fBackRecess = 0;
    bool fSloped = false;

protected:
    // The back-division and front pictures, then the first look of the page.
    void FinishInitDialog();
    void DrawBoard(CDC* dc, int overviewBitmap);
    void ShowBoard();
    void ReadBoard();
    void EnableBoard(bool enable);
    void ReadSlopedBoardPreferences(LWFileReader& reader);
    // Back division, part kind, sloped front and the ends.
    void WriteBoardTail(LWFileWriter& writer);

private:
    int FocusId() const override { return kThickness; }
};

// The defaults of a new stretcher: thickness, back and front recess, the two widths, back division,
// sloped front, part kind, the two ends.
class CFEPLWTraversTab : public CFEPLWSlopedBoardTab {
public:
    static constexpr int kTemplate = 11173;
    static constexpr int32_t kPartKind = 54;
    enum : int { kWidthH = 9156, kWidthV = 9157 };

    explicit CFEPLWTraversTab(FrontEditPrefDialogLW* dialog);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ShowValues() override;
    void ReadControls() override;
    void EnableControls(bool enable) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void LoadFromPreferences() override;
    void StoreToPreferences() override;

    double fWidthV = 0, fWidthH = 0;

private:
    void ApplyEnablingRule() override;
};

// The defaults of a new fixed shelf: the stretcher's values less the widths, with the choice whether the
// depth or the back recess is given.
class CFEPLWKonstruktionsbodenTab : public CFEPLWSlopedBoardTab {
public:
    static constexpr int kTemplate = 11170;
    static constexpr int32_t kPartKind = 11;
    static constexpr int kDepth = 9164, kDepthGiven = 9165, kBackRecessGiven = 9167;

    explicit CFEPLWKonstruktionsbodenTab(FrontEditPrefDialogLW* dialog);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ShowValues() override;
    void ReadControls() override;
    void EnableControls(bool enable) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void LoadFromPreferences() override;
    void StoreToPreferences() override;

    double fDepth = 0;
    bool fDepthDefinesRecess = false;

private:
    void ApplyEnablingRule() override;
};

// The default handle of new fronts: a tree of the handles, a preview, the horizontal and vertical
// offsets and a bottom offset with its switch (the last two kept in presets only).
class CFEPLWGriffeTab : public CFEPLWDialogTab {
public:
    static constexpr int kTemplate = 11168;
    enum : int {
        kTree = 8887, kLabel = 8883, kPreview = 8885, kOffsetX = 9967, kOffsetY = 9969, kBottomOffset = 9966,
        kBottomRadio = 10870, kOffsetRadio = 10872, kDimensionPicture = 7475, kLinkingPicture = 6409,
        kOthers = 9910, kAnchor = 8066,
    };

    explicit CFEPLWGriffeTab(FrontEditPrefDialogLW* dialog);
    ~CFEPLWGriffeTab() override;

    bool InitDialog() override;
    void InitValues() override;
    void Draw(CDC* dc) override;
    void Refresh() override;
    void ShowValues() override;
    void ReadControls() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void OnShown() override { FocusItem(kOffsetX, true); }
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void LoadFromPreferences() override;
    void StoreToPreferences() override;

    virtual void ChooseOtherHandle();
    FEPGriffPreviewHelper& GetPreview() { return fPreview; }

private:
    void OnValueChanged() override;
    void OnTreeSelection();

    HandleDefinition fFirst, fSecond;
    FEPGriffPreviewHelper fPreview;
    std::unique_ptr<FrontNode> fNode;
    bool fBuilding = false;
};
