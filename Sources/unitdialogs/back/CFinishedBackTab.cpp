#include "unitdialogs/back/CFinishedBackTab.h"

#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"
#include "model/partlists/ConstructionGroups.h"

namespace {

constexpr int16_t kStrFinishedBack = 19617;
constexpr int kEdits[4] = {CFinishedBackTab::kLeftOver, CFinishedBackTab::kRightOver, CFinishedBackTab::kTopOver,
                           CFinishedBackTab::kBottomOver};

}  // namespace

FinishedBackMaterialThicknessView::FinishedBackMaterialThicknessView(DialogTab* tab, CabinetUnit* unit)
    : MaterialThicknessView(PictureItemOwner(tab), unit, ConstructionGroupRef(BackModel::kFinishedBack),
                            CFinishedBackTab::kThickness, CFinishedBackTab::kMaterialLabel,
                            CFinishedBackTab::kMaterialButton, CFinishedBackTab::kWarning)
{
}

FinishedBackMaterialThicknessView::~FinishedBackMaterialThicknessView() = default;

double FinishedBackMaterialThicknessView::GetModelThickness()
{
    return fUnit ? fUnit->GetFinishedBackThickness() : 0.0;
}

FBSIDEDialogItem::FBSIDEDialogItem(CFinishedBackTab* page, int32_t pictureId)
    : PictureDialogTabItem(page, pictureId), fPage(page)
{
}

void FBSIDEDialogItem::OnClick() { fPage->ToggleFlushBottom(); }

// ---------------------------------------------------------------------------------------------
// Page

CFinishedBackTab::CFinishedBackTab(BackDialogNew* dialog) : CBackDialogTab(kTemplate, dialog)
{
    fThicknessView = std::make_unique<FinishedBackMaterialThicknessView>(this, Unit());
    BeginMessageMap();
    OnCommandId(kOn, ui::BN_CLICKED, [this] { OnFinishedBackClicked(); });
    OnCommandId(kThickness, ui::EN_CHANGE, [this] { fThicknessView->OnThicknessEdited(); });
    for (int id : {kTopOver, kLeftOver, kRightOver})
        OnCommandId(id, ui::EN_CHANGE, [this] { OnValueChanged(); });
    OnCommandId(kMaterialButton, ui::BN_CLICKED, [this] { fThicknessView->OnChooseMaterial(); });
    LoadFromCabinet(Unit());
}

CFinishedBackTab::~CFinishedBackTab() = default;

CabinetUnit* CFinishedBackTab::Unit() const { return fBackDialog ? fBackDialog->GetCabinetUnit() : nullptr; }

void CFinishedBackTab::LoadFromCabinet(CabinetUnit* unit)
{
    if (!unit)
        return;
    fOn = unit->HasFinishedBack();
    fThicknessView->SetThickness(unit->GetFinishedBackThickness());
    fLeftOver = unit->GetFinishedBackOverhangLeft();
    fRightOver = unit->GetFinishedBackOverhangRight();
    fTopOver = unit->GetFinishedBackOverhangTop();
    if (const BackRecord* record = unit->GetBackModel() ? unit->GetBackModel()->GetRecord() : nullptr) {
        fFlushBottom = record->IsFinishedBackFlushBottom();
        fBottomOver = record->GetFinishedBackBottomOverlap();
    }
}

bool CFinishedBackTab::InitDialog()
{
    SetItemTextById(kStrFinishedBack, kOn);
    SetHelpTextItem(-1, 1400);
    for (auto [help, control, flag] :
         {std::tuple{458, kOn, true}, {456, kThickness, false}, {457, kTopOver, false}, {454, kRightOver, false},
          {452, kLeftOver, false}, {455, kSideView, false}, {451, kTopView, true}, {450, kBottomOver, false}})
        AddHelpItem(control, help, -1, flag);
    fWarningItem = fChecker.CreateDialogTabItem(this, kWarning);
    AddPictureItem(fWarningItem);
    fSideItem = new FBSIDEDialogItem(this, kSideView);
    AddPictureItem(fSideItem);
    fThicknessView->SetupButton();
    return false;
}

void CFinishedBackTab::ShowValues()
{
    UpdatingGuard guard(this);
    SetCheck(kOn, fOn);
    fThicknessView->ShowValue();
    // Plain lengths: a back set in from the sides protrudes by a negative amount.
    SetEditReal(kLeftOver, fLeftOver, true);
    SetEditReal(kRightOver, fRightOver, true);
    SetEditReal(kTopOver, fTopOver, true);
    SetEditReal(kBottomOver, fBottomOver, true);
}

void CFinishedBackTab::ReadControls()
{
    fOn = GetCheck(kOn) == 1;
    fThicknessView->ReadValue();
    fLeftOver = GetEditReal(kLeftOver);
    fRightOver = GetEditReal(kRightOver);
    fTopOver = GetEditReal(kTopOver);
    fBottomOver = GetEditReal(kBottomOver);
}

void CFinishedBackTab::StoreValues()
{
    ReadControls();
    CabinetUnit* unit = Unit();
    if (!unit)
        return;
    const double thickness = fThicknessView->ReadThickness();
    unit->SetHasFinishedBack(fOn);
    unit->UpdateMaterialThickness(unit->GetFinishedBackThickness(), thickness,
                                  ConstructionGroupRef(BackModel::kFinishedBack));
    unit->SetFinishedBackThickness(thickness);
    unit->SetFinishedBackOverhangLeft(fLeftOver);
    unit->SetFinishedBackOverhangRight(fRightOver);
    unit->SetFinishedBackOverhangTop(fTopOver);
    if (BackRecord* record = unit->GetBackModel() ? unit->GetBackModel()->GetRecord() : nullptr) {
        record->SetFinishedBackFlushBottom(fFlushBottom);
        record->SetFinishedBackBottomOverlap(fBottomOver);
    }
}

void CFinishedBackTab::OnFinishedBackClicked()
{
    fOn = !fOn;
    SetCheck(kOn, fOn);
    UpdateControls();
    OnValueChanged();
    if (fOn)
        fThicknessView->FocusThickness();
}

void CFinishedBackTab::ToggleFlushBottom()
{
    fFlushBottom = !fFlushBottom;
    // Shown or hidden at once; the dialog is not told of a change.
    UpdatePage();
    RedrawItem(kSideView, true);
}

bool CFinishedBackTab::IsThicknessUnavailable()
{
    CabinetUnit* unit = Unit();
    fChecker.Init(unit, unit ? unit->GetFinishedBackThickness() : 0.0, fThicknessView->ReadThickness(),
                  BackModel::kFinishedBack);
    return fChecker.IsThicknessUnavailable();
}

void CFinishedBackTab::UpdatePage()
{
    EnableControls(true);
    const bool on = GetCheck(kOn) == 1;
    fThicknessView->EnableControls(on);
    for (int id : kEdits)
        EnableItem(id, on);
    ShowItem(kBottomOver, !fFlushBottom);
    RedrawItem(kWarning, true);
    EnablePictureItem(fWarningItem, IsThicknessUnavailable());
    if (fBackDialog && fBackDialog->GetUseDocumentPreset())
        EnableControls(false);
    RefreshPictures();
}

void CFinishedBackTab::EnableControls(bool enable)
{
    EnableItem(kOn, enable);
    fThicknessView->EnableControls(enable);
    for (int id : kEdits)
        EnableItem(id, enable);
    EnableItem(kSideView, enable);
    EnablePictureItem(fSideItem, fOn);
    RedrawItem(kWarning, true);
}

void CFinishedBackTab::RefreshPictures()
{
    RedrawItem(kSideView, true);
    RedrawItem(kTopView, true);
}

void CFinishedBackTab::OnDocumentDefaultsChanged(bool useDefaults)
{
    EnableItem(kOn, !useDefaults);
    RefreshPictures();
}

void CFinishedBackTab::Draw(CDC* dc)
{
    if (IsThicknessUnavailable())
        DrawTransparentBitmap(dc, kOrigin, kWarning, MaterialStaerkeChecker::kWarningBitmap);
    DrawTransparentBitmap(dc, kOrigin, kTopView, kTopViewBitmap);
    DrawTransparentBitmap(dc, kOrigin, kSideView, fFlushBottom ? kFlushBitmap : kOverlapBitmap);
}

// ---- presets ----

void CFinishedBackTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    writer.WriteBool("FinishedBack", fOn);
    writer.WriteDimension("FBThick", fThicknessView->ReadThickness());
    writer.WriteDimension("FBLeftOver", fLeftOver);
    writer.WriteDimension("FBRightOver", fRightOver);
    writer.WriteDimension("FBTopOver", fTopOver);
    writer.WriteBool("FBFlushBottom", fFlushBottom);
    writer.WriteDimension("FBBottomOver", fBottomOver);
}

void CFinishedBackTab::ReadPreferences(LWFileReader& reader)
{
    // Absent keys keep what the page shows.
    fOn = reader.GetBoolDefault("FinishedBack", fOn);
    const double shown = m_hWnd ? fThicknessView->ReadThickness() : fThicknessView->GetThickness();
    fThicknessView->SetThickness(reader.GetDimensionDefault("FBThick", shown));
    fLeftOver = reader.GetDimensionDefault("FBLeftOver", fLeftOver);
    fRightOver = reader.GetDimensionDefault("FBRightOver", fRightOver);
    fTopOver = reader.GetDimensionDefault("FBTopOver", fTopOver);
    fFlushBottom = reader.GetBoolDefault("FBFlushBottom", fFlushBottom);
    fBottomOver = reader.GetDimensionDefault("FBBottomOver", fBottomOver);
    if (m_hWnd) {
        ShowValues();
        UpdateControls();
    }
}
