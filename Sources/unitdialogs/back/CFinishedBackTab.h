#pragma once
// The finished back page of the back dialog: an extra board behind the carcass, its thickness and
// board, how far it stands out left, right and on top, and whether it ends flush at the bottom or
// overlaps it.

#include <memory>

#include "dialogs/PictureDialogItems.h"
#include "materials/MaterialStaerkeChecker.h"
#include "materials/MaterialThicknessView.h"
#include "unitdialogs/back/BackDialogNew.h"

class CFinishedBackTab;

// The finished back's thickness field: the stored value is the unit's finished back thickness.
class FinishedBackMaterialThicknessView : public MaterialThicknessView {
public:
    FinishedBackMaterialThicknessView(DialogTab* tab, CabinetUnit* unit);
    ~FinishedBackMaterialThicknessView() override;
    double GetModelThickness() override;
};

// The side view: a click switches between flush at the bottom and a bottom overlap.
class FBSIDEDialogItem : public PictureDialogTabItem {
public:
    FBSIDEDialogItem(CFinishedBackTab* page, int32_t pictureId);
    void OnClick() override;

private:
    CFinishedBackTab* fPage;
};

class CFinishedBackTab : public CBackDialogTab {
public:
    enum : int {
        kTemplate = 11105,
        kOn = 8573, kThickness = 8043, kLeftOver = 8026, kRightOver = 8039, kTopOver = 8045, kBottomOver = 8023,
        kSideView = 8041, kTopView = 8024, kMaterialButton = 9876, kMaterialLabel = 9877, kWarning = 9569,
        kOrigin = 8022,
    };
    static constexpr int kFlushBitmap = 1947, kOverlapBitmap = 20071, kTopViewBitmap = 1946;

    explicit CFinishedBackTab(BackDialogNew* dialog);
    ~CFinishedBackTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void OnDocumentDefaultsChanged(bool useDefaults) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    bool HasInputError() override { return false; }
    void ShowValues() override;
    void StoreValues() override;
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void UpdatePage() override;
    virtual void RefreshPictures();

    bool HasFinishedBack() const { return fOn; }
    bool IsFlushBottom() const { return fFlushBottom; }
    bool IsThicknessUnavailable();
    void OnFinishedBackClicked();
    void ToggleFlushBottom();

private:
    CabinetUnit* Unit() const;

    MaterialStaerkeChecker fChecker;
    std::unique_ptr<FinishedBackMaterialThicknessView> fThicknessView;
    PictureItem* fWarningItem = nullptr;
    PictureItem* fSideItem = nullptr;
    bool fOn = false, fFlushBottom = false;
    double fLeftOver = 0, fRightOver = 0, fTopOver = 0, fBottomOver = 0;
};
