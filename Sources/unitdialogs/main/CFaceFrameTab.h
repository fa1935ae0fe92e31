#pragma once
// The face-frame page of the interior dialog: a frame of two rails and two stiles before the carcass
// front, its kind (rails through, stiles through, mitred, or each corner its own), thickness, the width
// and offset of each part, the dado's extra length, and the joint of each corner. The front view's
// hot-spots switch rails and stiles on and off and cycle the corner joints.

#include <array>
#include <memory>

#include "dialogs/PictureDialogItems.h"
#include "materials/MaterialThicknessView.h"
#include "unitdialogs/interior/InsideDialogPages.h"

class CFaceFrameTab;

// The frame's thickness: the unit's is the largest of its four face-frame thicknesses.
class FaceFrameStaerkeView : public MaterialThicknessView {
public:
    FaceFrameStaerkeView(DialogTab* tab, CabinetUnit* unit);
    double GetModelThickness() override;
};

// A rail, stile or corner of the front view: a click toggles the part or cycles the corner's joint.
class FaceFrameDialogTabItem : public PictureDialogTabItem {
public:
    FaceFrameDialogTabItem(CFaceFrameTab* page, int32_t pictureId, int index);
    void OnClick() override;

private:
    CFaceFrameTab* fPage;
    int fIndex;
};

class CFaceFrameTab : public CInsideDialogTab {
public:
    enum : int {
        kTemplate = 11207,
        kOn = 8293, kRadioV = 8331, kRadioH = 8312, kRadioG = 8309, kRadioF = 8307,
        kPictureV = 8330, kPictureH = 8311, kPictureG = 8308, kPictureF = 8306,
        kWidthLeft = 8281, kWidthRight = 8282, kWidthTop = 8285, kWidthBottom = 8279,
        kOffsetTop = 8278, kOffsetBottom = 8275, kOffsetRight = 8277, kOffsetLeft = 8276,
        kAllowance = 8334, kAllowanceH = 8333, kThickness = 8295, kMaterialLabel = 8296, kMaterialButton = 8294,
        kSideView = 8322, kDadoView = 8332, kFrontPart = 8323, kOrigin = 7998,
        kTopRail = 8319, kBottomRail = 8321, kLeftStile = 8318, kRightStile = 8320,
        kCornerTopLeft = 8297, kCornerTopRight = 8299, kCornerBottomLeft = 8298, kCornerBottomRight = 8300,
        kMarkLeft = 8301, kMarkRight = 8304, kMarkTop = 8302, kMarkBottom = 8303,
        kOffsetMarkLeft = 8316, kOffsetMarkRight = 8317, kOffsetMarkTop = 8314, kOffsetMarkBottom = 8315,
    };
    // Parts and corners, in the order of their hot-spots.
    enum Part : int { kTop, kBottom, kLeft, kRight };
    enum Corner : int { kTL, kTR, kBL, kBR };
    static constexpr int32_t kPartKind = 56;

    explicit CFaceFrameTab(InsideDialogOwner* owner);
    ~CFaceFrameTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void OnDocumentDefaultsChanged(bool useDefaults) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;
    void EnableControls(bool enable) override;
    void OnShown() override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void UpdatePage() override;
    // A frame a workshop cannot build (FaceFrameSizes) is told on the page, which stays open.
    bool HasInputError() override;

    // 'H' to 'V' to 'G'; any other letter becomes 'H'.
    static char NextCornerLetter(char letter);
    // The hot-spot clicks: index 0..3 a part (Part), 4..7 a corner (Corner).
    void OnHotSpot(int index);

    char GetKind() const { return fKind; }
    char GetCorner(int corner) const { return fCorners[size_t(corner)]; }
    bool HasPart(int part) const { return fPresent[size_t(part)]; }
    // Whether the page's controls put a frame on (before they are stored).
    bool FrameChosen() { return KindFromControls() != 'N'; }

private:
    char KindFromRadios();
    char KindFromControls();
    void ShowKind(char kind);
    bool HasFrameWidth();
    void RadiosFromCorners();
    void OnKindRadio(char letter);
    void EnablePageControls(bool enable);
    void RedrawPictures();
    int CornerBitmap(int corner) const;

    // Widths and offsets by Part.
    std::array<double, 4> fWidths{}, fOffsets{};
    double fAllowance = 0;
    bool fOn = false;
    char fKind = 'N';
    std::array<PictureItem*, 8> fItems{};
    std::array<PictureItem*, 4> fKindItems{};
    bool fFirstInit = true;
    std::array<bool, 4> fPresent{true, true, true, true};
    std::array<char, 4> fCorners{'H', 'H', 'H', 'H'};
    std::unique_ptr<FaceFrameStaerkeView> fThicknessView;
};
