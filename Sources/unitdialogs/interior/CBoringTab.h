#pragma once
// The drilling-grid page of the interior dialog: the system hole rows in the carcass sides (grid rows,
// middle row, rows into the plinth), their distances, spacing, hole depth and diameter, and the four
// grid checks against this page and the carcass page. A failed check shows its warning; a click on it
// opens the correction dialog, whose choice comes back into this page or the carcass page.

#include "unitdialogs/fronteditor/GridCheckers.h"
#include "unitdialogs/interior/InsideDialogPages.h"

class CBoringTab;

// A row picture: a click toggles its rows.
class BoringTabDialogItem : public PictureDialogTabItem {
public:
    enum Toggle { kMiddle, kGrid, kPlinth, kPlinthMiddle };
    BoringTabDialogItem(CBoringTab* page, int32_t pictureId, Toggle toggle);
    void OnClick() override;

private:
    CBoringTab* fPage;
    Toggle fToggle;
};

class CBoringTab : public CInsideDialogTab, public IGridCorrectionTarget {
public:
    enum : int {
        kTemplate = 11204,
        kFront = 9472, kTop = 9491, kSpacing = 10199, kBottom = 9478, kBottomPlinth = 9480, kMiddle = 9487,
        kMiddlePlinth = 9490, kBackFromFront = 9482, kBack = 9481, kDiameter = 9476, kDepth = 9473,
        kCentred = 9418, kBackCarcass = 9483, kBackBack = 9484,
        kOrigin = 6591, kTopPicture = 6592, kRowsPicture = 6588, kPlinthPicture = 6587, kSectionPicture = 6589,
        kWarnDepth = 6382, kWarnTop = 6379, kWarnFrontBack = 6376, kWarnPlinth = 6374, kWarn6380 = 6380,
        kWarnCentred = 6375,
        kGridLeft = 9412, kMiddleRow = 9599, kGridRight = 10104, kPlinthLeft = 9413, kPlinthMiddle = 9598,
        kPlinthRight = 10105,
        kSideDepthText = 7069, kSideHeightText = 7068, kPlinthHeightText = 7070,
    };

    explicit CBoringTab(InsideDialogOwner* owner);
    ~CBoringTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;
    void EnableControls(bool enable) override;
    void OnShown() override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void UpdatePage() override;

    void OnToggle(BoringTabDialogItem::Toggle toggle);

    // ---- corrections from the grid checkers ----
    void SetGridHeight(double height) override;
    void SetTopSetback(double setback) override;
    void SetPlinthHeight(double height) override;
    void SetBottomSetback(double setback) override;
    void SetGridStart(double start) override;
    void SetDepth(double depth) override;
    void SetFrontDistance(double distance) override;
    void SetBackDistance(double distance) override;
    void Refresh() override { UpdateControls(); }

    // The four checks on the current values (each fills its checker first).
    bool IsTopOnGrid();
    bool IsFrontBackOnGrid();
    bool IsPlinthOnGrid();
    bool IsBottomCentred();

    bool HasGridRows() const { return fGridRows; }
    bool HasMiddleRow() const { return fMiddleRow; }
    bool HasPlinthRows() const { return fPlinthRows; }
    double GetLeftSideHeight() const { return fLeftHeight; }
    double GetSideDepth() const { return fSideDepth; }
    double GetPlinthHeight() const { return fPlinthHeight; }

private:
    void ToggleMiddle();
    void ToggleGrid();
    void TogglePlinth(bool middle);
    void RepaintRows();
    void ShowSizes();
    bool PlinthToFloor() const;
    double TopCheckSideHeight() const;
    // The side height adjusted for corner kinds the carcass page changed since the dialog opened.
    double CornerAdjusted(double height, bool forTopCheck) const;

    bool fGridRows = false, fMiddleRow = false, fPlinthRows = false, fCentred = false, fBackCarcass = false;
    double fBottom = 0, fTop = 0, fFront = 0, fMiddle = 0, fBack = 0, fDepth = 0, fDiameter = 0, fSpacing = 32;
    double fSideDepth = 0, fLeftHeight = 0, fRightHeight = 0, fPlinthHeight = 0;
    RasterBodenObenKorpusDialogChecker fTopChecker;
    RasterVorneHintenKorpusDialogChecker fFrontBackChecker;
    RasterBodenUntenKorpusDialogChecker fPlinthChecker;
    RasterBodenUntenMittigKorpusDialogChecker fCentredChecker;
    PictureItem* fRowItems[6] = {};
    PictureItem* fWarnTopItem = nullptr;
    PictureItem* fWarnFrontBackItems[2] = {};
    PictureItem* fWarnPlinthItem = nullptr;
    PictureItem* fWarnCentredItem = nullptr;
};
