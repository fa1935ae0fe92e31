#pragma once
// The carcass page of the interior dialog: which of the four carcass boards the unit has, how they meet
// at the four front-view corners ('B' the board runs over the side, 'S' the side runs through, 'G'
// mitre), the boards' thicknesses with their materials, the top and bottom boards' setbacks and
// distances, the overhangs of boards that run over a side, and the cut of the boards at oblique plan
// corners. OK checks that a board of each changed thickness exists.

#include <array>
#include <memory>

#include "dialogs/PictureDialogItems.h"
#include "materials/MaterialStaerkeChecker.h"
#include "materials/MaterialThicknessView.h"
#include "unitdialogs/interior/InsideDialogPages.h"

class CCaseTab;

// A board's thickness field; the stored value is the unit's thickness of that board.
class CaseThicknessView : public MaterialThicknessView {
public:
    CaseThicknessView(DialogTab* tab, CabinetUnit* unit, int board);
    double GetModelThickness() override;

private:
    int fBoard;
};

// A board or corner of the front view: a click toggles the board or cycles the corner.
class CaseTabDialogItem : public PictureDialogTabItem {
public:
    CaseTabDialogItem(CCaseTab* page, int32_t pictureId, int index);
    void OnClick() override;

private:
    CCaseTab* fPage;
    int fIndex;
};

class CCaseTab : public CInsideDialogTab {
public:
    enum : int {
        kTemplate = 11205,
        kAllS = 10324, kAllB = 6585, kAllG = 8713, kFree = 8194, kPlanI = 8648, kPlanM = 8655, kSlopeI = 10332,
        kSlopeM = 10331,
        kLeftThickness = 10374, kRightThickness = 10377, kTopThickness = 10371, kBottomThickness = 10373,
        kTopFront = 10559, kTopSetback = 10561, kBottomSetback = 10548, kBottomFront = 10546, kTopBack = 10558,
        kBottomBack = 10545, kOverLeftTop = 9963, kOverLeftBottom = 10866, kOverRightTop = 9964,
        kOverRightBottom = 10867,
        kLeftButton = 9876, kRightButton = 9887, kTopButton = 9895, kBottomButton = 9853,
        kLeftLabel = 9877, kRightLabel = 9890, kTopLabel = 9896, kBottomLabel = 9855,
        kFrontGroup = 8206, kSideGroup = 10323, kFloorText = 10494, kOrigin = 7060,
        kPictureS = 10325, kPictureB = 6586, kPictureG = 8715, kPictureFree = 8195,
        kFace = 6370, kTopBoard = 10306, kBottomBoard = 10319, kLeftSide = 10300, kRightSide = 10308,
        kCornerTL = 10301, kCornerBL = 10304, kCornerTR = 10309, kCornerBR = 10312,
        kEndTL = 10302, kEndBL = 10305, kEndTR = 10310, kEndBR = 10313,
        kWarnLeft = 9565, kWarnRight = 9566, kWarnTop = 9558, kWarnBottom = 9556,
        kPlanPictureI = 8647, kPlanPictureM = 8653, kSlopePictureI = 10328, kSlopePictureM = 10326,
    };
    // Boards in the order of the presence flags; corners as the picture set counts them.
    enum Board : int { kTop, kBottom, kLeft, kRight };
    enum Corner : int { kTL, kBL, kTR, kBR };

    explicit CCaseTab(InsideDialogOwner* owner);
    ~CCaseTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    bool HasInputError() override;
    void ShowValues() override;
    void StoreValues() override;
    void EnableControls(bool enable) override;
    void OnShown() override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void UpdatePage() override;

    // 'G' to 'B' to 'S' to 'G'.
    static char NextCornerKind(char kind);
    // Index 0..3 a board (Board), 4..7 a corner (Corner).
    void OnHotSpot(int index);
    void OnCornerRadio(int radio);

    // ---- answers for the other pages ----
    char GetCornerKind(int corner) const { return fCorners[size_t(corner)]; }
    bool HasBoard(int board) const { return fPresent[size_t(board)]; }
    double ReadThickness(int board);
    double ReadDistance(int id);
    double ReadTopSetback();
    double ReadBottomSetback();
    void SetTopSetback(double value);
    void SetBottomSetback(double value);
    char GetPlanCut() const { return fPlanCut; }

private:
    bool StretchersUsed() const { return fOwner && fOwner->AreStretchersUsed(); }
    bool TopShown() const { return fPresent[kTop] && !StretchersUsed(); }
    bool SidesToFloor() const;
    bool AnyBoard() const;
    bool HasOblique() const;
    bool HasSlopeCorners() const;
    void NormaliseCorners(bool floorRule);
    void ShowCornerRadios();
    bool IsThicknessMissing(int board);
    void RedrawPictures();

    std::array<bool, 4> fPresent{true, true, true, true};
    std::array<char, 4> fCorners{'S', 'S', 'S', 'S'};
    // Top setback, front, back; bottom setback, front, back.
    std::array<double, 6> fDistances{};
    // Left top, left bottom, right top, right bottom.
    std::array<double, 4> fOverhangs{};
    char fPlanCut = 'M';
    char fSlopeCut = 'M';
    bool fFirstInit = true;
    std::array<std::unique_ptr<CaseThicknessView>, 4> fViews;
    std::array<std::unique_ptr<MaterialStaerkeChecker>, 4> fCheckers;
    std::array<PictureItem*, 4> fWarningItems{};
    std::array<PictureItem*, 8> fBoardItems{};  // boards, then corners (first picture of each corner)
    std::array<PictureItem*, 4> fEndItems{};
    std::array<PictureItem*, 4> fRadioItems{};
    std::array<PictureItem*, 4> fPlanItems{};
};
