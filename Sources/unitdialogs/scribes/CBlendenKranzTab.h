#pragma once
// The "Top Scribes" page of the scribes dialog: the top scribe above the doors (flush with the carcass or
// with the doors, its height, thickness, overlap and end recesses), the cornice scribes on the unit's left
// and right top edge and the joint at each front corner. A top view of the unit switches the pieces and
// cycles the corner joints. The scribe and strip pages ask this page's current top scribe and corners.

#include <cstdint>
#include <memory>

#include "materials/MaterialStaerkeChecker.h"
#include "materials/MaterialThicknessView.h"
#include "unitdialogs/scribes/FillingsDialogLW.h"

class CBlendenKranzTab;

// A thickness field whose stored value is one thickness of the unit's scribes record.
class ScribeRecordThicknessView : public MaterialThicknessView {
public:
    using Getter = double (FillingsRecord::*)() const;
    ScribeRecordThicknessView(DialogTab* tab, CabinetUnit* unit, int16_t partKind, int16_t edit, int16_t label,
                              int16_t button, int16_t warning, Getter stored);
    double GetModelThickness() override;

private:
    Getter fStored;
};

// A hot-spot of the top view; its own click does nothing.
class CBlendenKranzDialogTabItem : public PictureDialogTabItem {
public:
    CBlendenKranzDialogTabItem(CBlendenKranzTab* tab, int32_t pictureId);
    ~CBlendenKranzDialogTabItem() override = default;
    void OnClick() override {}

protected:
    CBlendenKranzTab* fPage;
};

#define LW_CORNICE_TAB_ITEM(Name)                                                                              \
    class Name : public CBlendenKranzDialogTabItem {                                                           \
    public:                                                                                                    \
        using CBlendenKranzDialogTabItem::CBlendenKranzDialogTabItem;                                          \
        void OnClick() override;                                                                               \
    };
LW_CORNICE_TAB_ITEM(KranzBlendenLeisteObenDialogTabItem)
LW_CORNICE_TAB_ITEM(KranzBlendenLeisteLinksDialogTabItem)
LW_CORNICE_TAB_ITEM(KranzBlendenLeisteRechtsDialogTabItem)
LW_CORNICE_TAB_ITEM(LeftFrontCornerDialogTabItem)
LW_CORNICE_TAB_ITEM(RightFrontCornerDialogTabItem)
#undef LW_CORNICE_TAB_ITEM

class CBlendenKranzTab : public CBlendenDialogTab {
public:
    enum : int {
        kTemplate = 11110,
        kGroup = 9385, kTopOn = 8491, kFlushDoors = 8544, kFlushUnit = 8552, kDoorsPicture = 8168,
        kUnitPicture = 8169, kTopThickness = 8542, kTopOverlap = 8548, kHeight = 8546, kLeftRecess = 10821,
        kRightRecess = 10829, kFrontOutset = 8675, kSideView = 8550, kFrontView = 8545, kNotSquare = 8655,
        kSquare = 8671, kUnused = 8668, kNotSquarePicture = 8654, kSquarePicture = 8670, kUnusedPicture = 8667,
        kInsetLeft = 9380, kInsetRight = 9382, kInsetBack = 9379, kLeftThickness = 9388, kRightThickness = 9389,
        kBackThickness = 9387, kPlan = 6950, kFrontSpot = 8484, kLeftSpot = 8488, kRightSpot = 8490,
        kLeftCorner = 7362, kRightCorner = 7374, kLeftBackCorner = 7355, kRightBackCorner = 7367,
        kFinishedTopText = 9919, kTopWarning = 9589, kOrigin = 6580,
    };

    explicit CBlendenKranzTab(FillingsDialogLW* dialog);
    ~CBlendenKranzTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    bool HasInputError() override { return false; }
    void ShowValues() override;
    void StoreValues() override;
    void EnableControls(bool enable) override;
    void OnShown() override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void UpdatePage() override;

    // ---- the corner letters ----
    static char DefaultCornerLetter(bool cornice, bool topOn);
    static char NextCornerLetter(int32_t letter);
    static char ConstrainCornerLetter(int32_t letter, bool cornice, bool topOn);
    // left: the left corner; 0 for a letter without picture.
    static int CornerBitmap(bool left, int32_t letter, bool topOn);

    // ---- clicks ----
    void OnTopChanged();
    void ResetCornerLetters();
    void ToggleTopScribe();
    void ToggleLeftCornice();
    void ToggleRightCornice();
    void CycleLeftCorner();
    void CycleRightCorner();

    // ---- what the other pages ask ----
    // The check box decides; the position itself is read from the radios only with the controls.
    int16_t GetTopScribePosition();
    bool IsTopScribeOn() const { return fTopOn; }
    bool HasLeftCornice() const { return fHasLeft; }
    bool HasRightCornice() const { return fHasRight; }
    bool IsFrontLeftFixM() const { return fLeftFix == 'M'; }
    bool IsFrontRightFixM() const { return fRightFix == 'M'; }
    bool IsFrontLeftFixI() const { return fLeftFix == 'I'; }
    bool IsFrontRightFixI() const { return fRightFix == 'I'; }
    int16_t GetPosition() const { return fPosition; }
    int32_t GetFrontLeftFix() const { return fLeftFix; }
    int32_t GetFrontRightFix() const { return fRightFix; }
    bool IsTopThicknessUnavailable();

private:
    bool HasObliqueCorners() const;
    int16_t PositionOfControls();
    void ToggleCornice(bool left);
    void CycleCorner(bool left);

    CabinetUnit* fUnit = nullptr;
    Extended2DPoly* fOutline = nullptr;
    int16_t fPosition = 0;
    bool fTopOn = false;
    int16_t fRememberedPosition = 0;
    double fTopOverlap = 0, fHeight = 0, fLeftRecess = 0, fRightRecess = 0, fFrontOutset = 0;
    bool fFrontSquare = false;
    bool fHasLeft = false, fHasRight = false;
    int32_t fLeftFix = 'P', fRightFix = 'P';
    double fInsetLeft = 0, fInsetRight = 0, fInsetBack = 0, fBackThickness = 0;
    std::unique_ptr<ScribeRecordThicknessView> fLeftView, fRightView, fTopView;
    MaterialStaerkeChecker fChecker;
    bool fFirstLayout = true;
    PictureItem* fTopWarningItem = nullptr;
    PictureItem* fRadioItems[5] = {};
    PictureItem* fFrontItem = nullptr;
    PictureItem* fLeftItem = nullptr;
    PictureItem* fRightItem = nullptr;
    PictureItem* fLeftCornerItem = nullptr;
    PictureItem* fRightCornerItem = nullptr;
};
