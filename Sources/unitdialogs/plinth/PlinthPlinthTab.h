/*
 * Holds the unsaved plinth as plain members of the page, which other code reads through inline
 * getters. The pictures on the plan are small classes with a pointer back to the page, and the
 * page's toggle and cycle methods are public so that such separate classes can call them.
 * Thicknesses take another path: five view objects owned by the page, alike but for a piece tag,
 * are asked each time a thickness getter runs. The page is also a grid correction target, so a new
 * plinth height can reach it from outside its own controls.
 */
#pragma once
// The "Plinth" page of the plinth dialog: on a plan of the plinth the user switches the four pieces on
// and off, chooses the joint at each corner and whether the case sides reach the floor; beside it the
// height, set-backs, board thicknesses with their board check, centre supports, the full kick panel with
// its gaps, the plinth orthogonal to the floor and the notches of the sides. The page is the keeper of
// the current, unsaved plinth state that the fittings page and the dialog read.

#include <array>
#include <cstdint>
#include <memory>

#include "unitdialogs/fronteditor/GridCheckers.h"
#include "materials/MaterialStaerkeChecker.h"
#include "materials/MaterialThicknessView.h"
#include "unitdialogs/plinth/PlinthDialogLW.h"

// Declared ahead because the plan pictures below hold a pointer to the page before its class is
// defined.
class PlinthPlinthTab;

// The thickness field of one plinth piece: the stored value is the unit's plinth thickness of it.
class PlinthMaterialThicknessView : public MaterialThicknessView {
public:
    // Numbered differently from the page's own Piece enum: kLeft is 2 here but 0 there, and kFront
    // is 1 here but 2 there. Map between the two by name; a cast would pick another piece.
    enum Piece { kBack, kFront, kLeft, kRight, kCentre };
    PlinthMaterialThicknessView(DialogTab* tab, CabinetUnit* unit, Piece piece);
    double GetModelThickness() override;
    Piece GetPiece() const { return fPiece; }

private:
    // Set by the constructor and without a setter, so a view stays tied to one piece for its whole
    // life.
    Piece fPiece;
};

// This class and the four after it add no behaviour; each only fixes the piece passed to the base,
// which gives every thickness field a type of its own.
class PlinthBackMaterialThicknessView : public PlinthMaterialThicknessView {
public:
    PlinthBackMaterialThicknessView(DialogTab* tab, CabinetUnit* unit) : PlinthMaterialThicknessView(tab, unit, kBack) {}
};
class PlinthFrontMaterialThicknessView : public PlinthMaterialThicknessView {
public:
    PlinthFrontMaterialThicknessView(DialogTab* tab, CabinetUnit* unit) : PlinthMaterialThicknessView(tab, unit, kFront) {}
};
class PlinthLeftMaterialThicknessView : public PlinthMaterialThicknessView {
public:
    PlinthLeftMaterialThicknessView(DialogTab* tab, CabinetUnit* unit) : PlinthMaterialThicknessView(tab, unit, kLeft) {}
};
class PlinthRightMaterialThicknessView : public PlinthMaterialThicknessView {
public:
    PlinthRightMaterialThicknessView(DialogTab* tab, CabinetUnit* unit) : PlinthMaterialThicknessView(tab, unit, kRight) {}
};
class PlinthCenterMaterialThicknessView : public PlinthMaterialThicknessView {
public:
    PlinthCenterMaterialThicknessView(DialogTab* tab, CabinetUnit* unit) : PlinthMaterialThicknessView(tab, unit, kCentre) {}
};

// A picture of the plan; its own click does nothing.
class PlinthTabItem : public PictureDialogTabItem {
public:
    PlinthTabItem(PlinthPlinthTab* tab, int32_t pictureId);
    void OnClick() override {}

protected:
    // Borrowed pointer to the page, protected so that the OnClick overrides of the derived
    // pictures can reach it.
    PlinthPlinthTab* fPlinthTab;
};

// Generates one clickable picture class. The using line inherits the constructor taking page and
// picture id, so only OnClick has to be defined elsewhere for each name. The closing semicolon is
// part of the macro, which is why the uses below have none.
#define LW_PLINTH_TAB_ITEM(Name)                                                                               \
    class Name : public PlinthTabItem {                                                                        \
    public:                                                                                                    \
        using PlinthTabItem::PlinthTabItem;                                                                    \
        void OnClick() override;                                                                               \
    };
LW_PLINTH_TAB_ITEM(SidesToBottomDialogTabItem)
LW_PLINTH_TAB_ITEM(BackSideDialogTabItem)
LW_PLINTH_TAB_ITEM(FrontSideDialogTabItem)
LW_PLINTH_TAB_ITEM(LeftSideDialogTabItem)
LW_PLINTH_TAB_ITEM(RightSideDialogTabItem)
LW_PLINTH_TAB_ITEM(LeftBackCornerDialogTabItem)
LW_PLINTH_TAB_ITEM(RightBackCornerDialogTabItem)
LW_PLINTH_TAB_ITEM(FrontLeftCornerDialogTabItem)
LW_PLINTH_TAB_ITEM(FrontRightCornerDialogTabItem)
#undef LW_PLINTH_TAB_ITEM

class PlinthPlinthTab : public PlinthDialogTab, public IGridCorrectionTarget {
public:
    // Unscoped with int as its base, so the ids pass as plain int. They are not consecutive within
    // a group: kThicknessBack is 8268 and kThicknessFront 8271, with kThicknessCentre 8269 between
    // them. An id therefore can't be computed from a piece index.
    enum : int {
        kTemplate = 11235,
        kHeight = 8989, kSetbackBack = 6681, kSetbackFront = 8679, kSetbackLeft = 9440, kSetbackRight = 10230,
        kThicknessBack = 8268, kThicknessFront = 8271, kThicknessLeft = 8272, kThicknessRight = 8274,
        kThicknessCentre = 8269,
        kCentreCount = 7223, kCentreCountLabel = 7224, kCentreShrink = 7226, kCentreShrinkPicture = 7227,
        kFullKick = 9902, kNoFullKick = 9972, kFullKickPicture = 9903, kNoFullKickPicture = 9973,
        kGapTop = 8821, kGapBottom = 8806, kGapLeft = 8811, kGapRight = 8817, kGapGroup = 9419,
        kNotOrthogonal = 6978, kOrthogonal = 6984, kNotOrthogonalPicture = 6977, kOrthogonalPicture = 6983,
        kNotchFrontDepth = 6529, kNotchBackDepth = 6527, kNotchFrontHeight = 6531, kNotchBackHeight = 6528,
        kPartsGroup = 10745, kPartsText = 7278, kOrigin = 10352, kGridWarning = 6374, kSideView = 10351,
        kSidesToFloor = 10013, kPieceBack = 6625, kPieceFront = 8621, kPieceLeft = 9433, kPieceRight = 10223,
        kCornerBackLeft = 7355, kCornerBackRight = 7367, kCornerFrontLeft = 7362, kCornerFrontRight = 7374,
        kWarnLeft = 9569, kWarnBack = 9573, kWarnRight = 9585, kWarnFront = 9578, kWarnCentre = 9575,
    };
    // Corner indexes of the corner states.
    enum Corner { kBL = 0, kBR = 1, kFR = 2, kFL = 3 };
    // Covers only the four pieces that can be switched; the centre supports are governed by their
    // count instead.
    enum Piece { kLeft, kRight, kFront, kBack };

    explicit PlinthPlinthTab(PlinthDialogLW* dialog);
    ~PlinthPlinthTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    bool HasInputError() override;
    void ShowValues() override;
    void StoreValues() override;
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void UpdateControlStates() override;

    // ---- the corner rules ----
    static int16_t NormalizeFrontCorner(int16_t state, bool sideBuilt, bool frontBuilt);
    // Like the front version it is static and sees only its arguments: the corner's state and
    // whether the two pieces meeting there are built. The result must be stored by the caller.
    static int16_t NormalizeBackCorner(int16_t state, bool sideBuilt, bool backBuilt);
    static int16_t NextCornerState(int16_t state);
    static int CornerBitmap(int corner, int16_t state);

    // ---- clicks on the plan ----
    void TogglePiece(Piece piece);
    // The corner value doubles as the index into fCorners, running round the plan from back left:
    // 0, 1, 2, then front left as 3.
    void CycleCorner(Corner corner);
    void ToggleSidesToFloor();

    // ---- grid ----
    bool GridCheck();
    void SetPlinthHeight(double height) override;
    // Deliberately empty override: a refresh request changes nothing on this page.
    void Refresh() override {}

    // ---- the current state ----
    bool IsSidesToFloor() const { return fSidesToFloor; }
    bool IsFrontBuilt() const { return fFrontBuilt; }
    bool IsBackBuilt() const { return fBackBuilt; }
    bool IsLeftBuilt() const { return fLeftBuilt; }
    bool IsRightBuilt() const { return fRightBuilt; }
    // Derived from the count, with no flag to keep in step: 0 means no supports, 1 or more means
    // there are some.
    bool HasCenterSupports() const { return fCentreCount > 0; }
    // Indexes without a range check, so pass only the four Corner values.
    int16_t GetCorner(Corner corner) const { return fCorners[corner]; }
    double GetPlinthHeight() const { return fHeight; }
    double GetSetbackRight() const { return fSetbackRight; }
    double GetSetbackLeft() const { return fSetbackLeft; }
    double GetSetbackFront() const { return fSetbackFront; }
    double GetSetbackBack() const { return fSetbackBack; }
    // The thickness getters dereference their view unchecked, so the views must exist before any
    // of them is called. The value comes from the view, not from a number kept by the page.
    double GetFrontThickness() const { return fFront->GetThickness(); }
    double GetBackThickness() const { return fBack->GetThickness(); }
    double GetLeftThickness() const { return fLeft->GetThickness(); }
    double GetRightThickness() const { return fRight->GetThickness(); }
    double GetCentreThickness() const { return fCentre->GetThickness(); }
    int16_t GetCentreCount() const { return fCentreCount; }
    bool HasPlinth() const;
    bool IsSidesToFloorUnavailable() const { return fSidesToFloorUnavailable; }

private:
    CabinetUnit* Unit() const;
    bool HasRectangularOutline() const;
    PlinthMaterialThicknessView* View(int partKind) const;
    // Front, back, left, right, centre.
    std::array<MaterialThicknessView*, 5> AllViews() const;
    bool ThicknessCheck(int partKind);
    void RedrawCorners();

    // Until other values are set, the page reports all four pieces built, every corner in state 1
    // and a height of 0.
    bool fLeftBuilt = true, fRightBuilt = true, fFrontBuilt = true, fBackBuilt = true;
    int16_t fCorners[4] = {1, 1, 1, 1};
    double fSetbackRight = 0, fSetbackLeft = 0, fSetbackFront = 0, fSetbackBack = 0;
    double fHeight = 0;
    double fGapLeft = 0, fGapRight = 0, fGapTop = 0, fGapBottom = 0;
    double fNotchFront = 0, fNotchBack = 0, fNotchFrontHeight = 0, fNotchBackHeight = 0;
    double fCentreShrink = 0;
    int16_t fCentreCount = 0;
    RasterBodenUntenSockelDialogChecker fGridChecker;
    bool fOrthogonal = false;
    bool fFullKick = false;
    bool fSidesToFloor = false;
    bool fSidesToFloorUnavailable = false;
    bool fOrthogonalHidden = false;
    bool fFirstSetup = true;
    Extended2DPoly* fOutline = nullptr;
    CabinetUnit* fUnit = nullptr;
    PictureItem* fGridItem = nullptr;
    PictureItem* fSidesToFloorItem = nullptr;
    PictureItem* fPlanItems[8] = {};
    PictureItem* fRadioItems[4] = {};
    PictureItem* fThicknessItems[5] = {};
    // Left, back, right, front, centre.
    MaterialStaerkeChecker fCheckers[5];
    // The page owns the five views; raw pointers to them are valid only while it lives. Being
    // declared last, they are destroyed before the checkers and the other members above.
    std::unique_ptr<PlinthBackMaterialThicknessView> fBack;
    std::unique_ptr<PlinthFrontMaterialThicknessView> fFront;
    std::unique_ptr<PlinthLeftMaterialThicknessView> fLeft;
    std::unique_ptr<PlinthRightMaterialThicknessView> fRight;
    std::unique_ptr<PlinthCenterMaterialThicknessView> fCentre;
};
