#pragma once
// The "Left/Right Scribes" page of the scribes dialog: for each side none, a scribe flush with the carcass
// or with the doors, or a double panel; its sizes and thicknesses, and the joints with the top and the
// bottom, which the user cycles by clicking their front-view pictures. The page keeps the picture states;
// the record keeps the top joint as three flags and the bottom joint as a code.

#include <cstdint>
#include <memory>

#include "materials/MaterialStaerkeChecker.h"
#include "materials/MaterialThicknessView.h"
#include "unitdialogs/scribes/FillingsDialogLW.h"

class CBlendenDSTab;

// The thickness field of a side scribe or double panel; its stored value is the record's thickness.
class ScribeThicknessView : public MaterialThicknessView {
public:
    enum Piece { kScribeLeft, kScribeRight, kPanelLeft, kPanelRight };
    ScribeThicknessView(DialogTab* tab, CabinetUnit* unit, Piece piece);
    double GetModelThickness() override;
    // The page refreshes itself after an edit; the view only tells it of the change.
    void RefreshOwner() override {}
    static int16_t PartKind(Piece piece);

private:
    Piece fPiece;
};

// A joint picture of the page; its own click does nothing.
class CBlendenDSTabItem : public PictureDialogTabItem {
public:
    CBlendenDSTabItem(CBlendenDSTab* tab, int32_t pictureId);
    void OnClick() override {}

protected:
    CBlendenDSTab* fPage;
};

#define LW_SCRIBE_TAB_ITEM(Name)                                                                               \
    class Name : public CBlendenDSTabItem {                                                                    \
    public:                                                                                                    \
        using CBlendenDSTabItem::CBlendenDSTabItem;                                                            \
        void OnClick() override;                                                                               \
    };
LW_SCRIBE_TAB_ITEM(FillingsLeftMidDialogTabItem)
LW_SCRIBE_TAB_ITEM(FillingsRightMidDialogTabItem)
LW_SCRIBE_TAB_ITEM(FillingsLeftBottomDialogTabItem)
LW_SCRIBE_TAB_ITEM(FillingsRightBottomDialogTabItem)
#undef LW_SCRIBE_TAB_ITEM

class CBlendenDSTab : public CBlendenDialogTab {
public:
    enum : int {
        kTemplate = 11109,
        kLeftOn = 8486, kLeftFlushUnit = 8500, kLeftFlushDoors = 8499, kLeftDouble = 8498,
        kLeftThickness = 8539, kLeftPanelThickness = 7689, kLeftWidth = 8507, kLeftOverlap = 8503,
        kLeftFront = 8456, kLeftBack = 8448, kLeftTopOverlap = 8460, kLeftBotOverlap = 8450,
        kLeftTopView = 8506, kLeftTopJoint = 8501, kLeftBottomJoint = 8493,
        kRightOn = 8489, kRightFlushUnit = 8529, kRightFlushDoors = 8528, kRightDouble = 8527,
        kRightThickness = 8540, kRightPanelThickness = 7690, kRightWidth = 8535, kRightOverlap = 8531,
        kRightFront = 8471, kRightBack = 8463, kRightTopOverlap = 8475, kRightBotOverlap = 8465,
        kRightTopView = 8534, kRightTopJoint = 8530, kRightBottomJoint = 8523,
        kLeftWarning = 9583, kRightWarning = 9584,
    };
    // The sides' kinds (PosLeft, PosRight).
    enum : int16_t { kNone = 0, kFlushUnit = 1, kFlushDoors = 2, kDoublePanel = 3 };

    explicit CBlendenDSTab(FillingsDialogLW* dialog);
    ~CBlendenDSTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void OnDocumentDefaultsChanged(bool useDocumentPreset) override;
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
    bool HasTopScribe() const override;

    // ---- the joint rules (hc: the unit has a bottom cover, hp: it stands on the plinth) ----
    static int32_t BottomStateFromCode(int16_t code, bool hc, bool hp);
    static int16_t BottomStateToCode(int32_t state);
    static int32_t NextBottomState(int32_t state, bool doublePanel, bool hc, bool hp);
    // s: the side's corner runs the side through, m: it is mitred, o: the other corner is mitred; tc: a top
    // cover, ts: a top scribe.
    static int32_t NextTopState(int32_t state, bool s, bool m, bool o, bool tc, bool ts);
    static int32_t NormaliseBottomState(int32_t state, bool hc);
    static int32_t NormaliseTopState(int32_t state, bool tc, bool ts);

    // ---- the pictures (0: none); the piece is the side kind the radios show ----
    static int TopViewBitmap(bool left, int16_t piece);
    // k: the top scribe position (0 none).
    static int TopJointBitmap(bool left, int16_t piece, int32_t state, bool tc, int16_t k);
    static int BottomJointBitmap(bool left, int16_t piece, int32_t state, bool hp);

    // ---- clicks and the relays of the other pages ----
    void OnLeftChanged();
    void OnRightChanged();
    void AdjustTopStates();
    void OnThicknessKillFocus();
    void CycleTop(bool left);
    void CycleBottom(bool left);

    int16_t GetPosLeft() const { return fSides[0].pos; }
    int16_t GetPosRight() const { return fSides[1].pos; }
    int32_t GetLeftTopState() const { return fSides[0].topState; }
    int32_t GetRightTopState() const { return fSides[1].topState; }
    int32_t GetLeftBottomState() const { return fSides[0].bottomState; }
    int32_t GetRightBottomState() const { return fSides[1].bottomState; }
    bool IsLeftThicknessUnavailable();
    bool IsRightThicknessUnavailable();

private:
    struct Side {
        int16_t pos = 0;
        bool doublePanel = false;
        double width = 0, overlap = 0, front = 0, back = 0, topOverlap = 0, botOverlap = 0;
        int32_t topState = 0, bottomState = 0;
    };
    bool HasBottomCover() const;
    bool IsBottomCoverOnPlinth() const;
    bool HasTopCover() const;
    int16_t TopScribePosition() const;
    bool CornerMitred(bool left) const;
    bool CornerThrough(bool left) const;
    void RedrawPictures();
    void ReadSide(int side);
    void ShowSide(int side);
    void UpdateSide(int side);
    int16_t ShownPiece(int side);
    ScribeThicknessView& ScribeView(int side) const { return side == 0 ? *fScribeLeft : *fScribeRight; }
    ScribeThicknessView& PanelView(int side) const { return side == 0 ? *fPanelLeft : *fPanelRight; }

    CabinetUnit* fUnit = nullptr;
    Side fSides[2];
    MaterialStaerkeChecker fCheckers[2];
    std::unique_ptr<ScribeThicknessView> fScribeLeft, fScribeRight, fPanelLeft, fPanelRight;
    PictureItem* fWarningItems[2] = {};
    PictureItem* fTopItems[2] = {};
    PictureItem* fBottomItems[2] = {};
    PictureItem* fRadioItems[6] = {};
};
