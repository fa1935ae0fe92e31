#pragma once
// The back panel page of the back dialog: kind, thickness and board, set-back, width of groove or
// rebate, the depth of each edge and whether it is captured in its board, the clearances, the width
// that follows missing sides and the corner letter of a polygonal back.

#include <memory>

#include "dialogs/PictureDialogItems.h"
#include "materials/MaterialStaerkeChecker.h"
#include "materials/MaterialThicknessView.h"
#include "unitdialogs/back/BackDialogNew.h"

class CBackTab;

// The back panel's thickness field: the stored value is the unit's back thickness.
class RueckwandMaterialThicknessView : public MaterialThicknessView {
public:
    RueckwandMaterialThicknessView(DialogTab* tab, CabinetUnit* unit);
    ~RueckwandMaterialThicknessView() override;
    double GetModelThickness() override;
};

// A picture of the page; its click does nothing.
class BackDialogItem : public PictureDialogTabItem {
public:
    BackDialogItem(CBackTab* page, int32_t pictureId);
    void OnClick() override {}

protected:
    CBackTab* fPage;
};

class NutFalzObenDialogItem : public BackDialogItem {
public:
    using BackDialogItem::BackDialogItem;
    void OnClick() override;
};

class NutFalzUntenDialogItem : public BackDialogItem {
public:
    using BackDialogItem::BackDialogItem;
    void OnClick() override;
};

class NutFalzLinksDialogItem : public BackDialogItem {
public:
    using BackDialogItem::BackDialogItem;
    void OnClick() override;
};

class NutFalzRechtsDialogItem : public BackDialogItem {
public:
    using BackDialogItem::BackDialogItem;
    void OnClick() override;
};

class CBackTab : public CBackDialogTab {
public:
    enum : int {
        kTemplate = 11102,
        kHasBack = 8906, kAdjustWidth = 11014,
        kRebated = 6630, kGrooved = 6664, kFreeStanding = 6638, kFaceFixed = 6687, kMitred = 6644,
        kGrooveRebated = 6645, kCornerM = 6663, kCornerP = 6679,
        kStepWidth = 8344, kWidth = 11011, kRecess = 10203, kSetback = 10211, kThickness = 10813,
        kDepthLeft = 8349, kDepthRight = 8354, kDepthTop = 8359, kDepthBottom = 8346,
        kGrooveGapLR = 9525, kGrooveGapTB = 9527, kRebateGapLR = 9517, kRebateGapTB = 9518,
        kInsertLeft = 9922, kInsertTop = 9923, kInsertRight = 9924, kInsertBottom = 9925,
        kMaterialButton = 9876, kMaterialLabel = 9877, kOrigin = 6550, kWarning = 9569, kTopView = 6632,
        kEdgeTop = 6670, kEdgeBottom = 6693, kEdgeLeft = 6660, kEdgeRight = 6683,
        kCornerPictureM = 6661, kCornerPictureP = 6677,
        kLeaderLeft = 9519, kLeaderRight = 9521, kLeaderTop = 9520, kLeaderBottom = 9522,
    };
    enum Edge { kTop, kBottom, kLeft, kRight };

    explicit CBackTab(BackDialogNew* dialog);
    ~CBackTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void OnDocumentDefaultsChanged(bool useDefaults) override;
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
    virtual void RefreshPictures();

    // ---- answers for the other pages ----
    int16_t GetBackKind();
    int16_t GetSelectedKind();
    bool IsBackBoxTicked() { return GetCheck(kHasBack) == 1; }
    double GetConnectorSetback();
    double GetSetback() const { return fSetback; }
    double GetRecessDistance() const { return fRecess; }
    double GetWidth() const { return fWidth; }
    double GetTopDepth() const { return fDepth[kTop]; }
    double GetBottomDepth() const { return fDepth[kBottom]; }
    double GetLeftDepth() const { return fDepth[kLeft]; }
    double GetRightDepth() const { return fDepth[kRight]; }
    bool IsTopCaptured() const { return fCaptured[kTop]; }
    bool IsBottomCaptured() const { return fCaptured[kBottom]; }
    bool IsCaptured(Edge edge) const { return fCaptured[edge]; }
    bool HasBack() const { return fHasBack; }
    int32_t GetKind() const { return fKind; }
    char GetCornerLetter() const { return fCorner; }
    double GetThickness() const;

    bool IsPolygonalBack() const;
    bool IsThicknessUnavailable();

    // ---- handlers ----
    void OnKindRadio(int radio);
    // A grooved back sits in grooves: the kind chosen without its groove takes a favourite's.
    void FillMissingGroove();
    bool HasGroove();
    void ToggleEdge(Edge edge);
    void OnHasBackClicked();
    void OnDepthChanged(int control);
    void OnInsert(Edge target);
    void OnDepthLeft(Edge edge);
    void OnSetbackLeft();
    void SetKindRadios(int32_t kind);
    int GetLastEditedDepth() const { return fLastDepth; }
    RueckwandMaterialThicknessView& GetThicknessView() { return *fThicknessView; }

private:
    CabinetUnit* Unit() const;

    CXButtonXP fInsertButtons[4];
    MaterialStaerkeChecker fChecker;
    std::unique_ptr<RueckwandMaterialThicknessView> fThicknessView;
    PictureItem* fWarningItem = nullptr;
    PictureItem* fKindItems[6] = {};
    PictureItem* fEdgeItems[4] = {};
    PictureItem* fCornerItems[2] = {};
    bool fFirstInit = true;

    int32_t fKind = 3;
    bool fHasBack = true;
    double fSetback = 0, fWidth = 0, fStepWidth = 0, fRecess = 0;
    double fDepth[4] = {};
    bool fCaptured[4] = {};
    bool fAdjustWidth = false;
    bool fSideMissing = false;
    char fCorner = 'M';
    // Groove left/right, groove top/bottom, rebate left/right, rebate top/bottom.
    double fGapsEdited[4] = {};
    double fGapsLoaded[4] = {};
    int fLastDepth = -1;
};
