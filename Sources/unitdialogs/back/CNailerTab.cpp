#include "unitdialogs/back/CNailerTab.h"

#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/FittingList.h"
#include "model/unit/SuspensionBrackets.h"

namespace {

enum : int16_t {
    kStrTopNailer = 19369, kStrBottomNailer = 19370, kStrAddLength = 20319, kStrRecessBack = 20040,
    kStrBracketsAssigned = 32000,
};
constexpr int kPictures[4] = {CNailerTab::kTopPlan, CNailerTab::kBottomPlan, CNailerTab::kTopSection,
                              CNailerTab::kBottomSection};
constexpr int kPictureBitmaps[4] = {1944, 3164, 1945, 3165};

// The controls of one nailer, in the order of the page's value table.
struct NailerControls {
    int on, height, lengthAdd, recessBoard, recessBack, recessLeft, recessRight;
};
constexpr NailerControls kTopControls{CNailerTab::kTopOn,          CNailerTab::kTopHeight,
                                      CNailerTab::kTopLengthAdd,   CNailerTab::kTopRecessTop,
                                      CNailerTab::kTopRecessBack,  CNailerTab::kTopRecessLeft,
                                      CNailerTab::kTopRecessRight};
constexpr NailerControls kBottomControls{CNailerTab::kBottomOn,          CNailerTab::kBottomHeight,
                                         CNailerTab::kBottomLengthAdd,   CNailerTab::kBottomRecessBottom,
                                         CNailerTab::kBottomRecessBack,  CNailerTab::kBottomRecessLeft,
                                         CNailerTab::kBottomRecessRight};

// The preset keys of one nailer: on, thickness, height, length addition, four recesses.
struct NailerKeys {
    const char *on, *thickness, *height, *lengthAdd, *recessBoard, *recessBack, *recessLeft, *recessRight;
};
constexpr NailerKeys kTopKeys{"NailorTop",   "NTThick",      "NTHeight",     "NTLengthAdd",
                              "NTRecessTop", "NTRecessBack", "NTRecessLeft", "NTRecessRight"};
constexpr NailerKeys kBottomKeys{"NailorBottom",   "NBThick",      "NBHeight",     "NBLengthAdd",
                                 "NBRecessBottom", "NBRecessBack", "NBRecessLeft", "NBRecessRight"};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Thickness views

NailerTopMaterialThicknessView::NailerTopMaterialThicknessView(DialogTab* tab, CabinetUnit* unit)
    : MaterialThicknessView(PictureItemOwner(tab), unit, ConstructionGroupRef(BackModel::kTopNailer),
                            CNailerTab::kTopThickness, CNailerTab::kTopLabel, CNailerTab::kTopButton,
                            CNailerTab::kTopWarning)
{
}

NailerTopMaterialThicknessView::~NailerTopMaterialThicknessView() = default;

double NailerTopMaterialThicknessView::GetModelThickness() { return fUnit ? fUnit->GetTopNailerThickness() : 0.0; }

NailerBottomMaterialThicknessView::NailerBottomMaterialThicknessView(DialogTab* tab, CabinetUnit* unit)
    : MaterialThicknessView(PictureItemOwner(tab), unit, ConstructionGroupRef(BackModel::kBottomNailer),
                            CNailerTab::kBottomThickness, CNailerTab::kBottomLabel, CNailerTab::kBottomButton,
                            CNailerTab::kBottomWarning)
{
}

NailerBottomMaterialThicknessView::~NailerBottomMaterialThicknessView() = default;

double NailerBottomMaterialThicknessView::GetModelThickness()
{
    return fUnit ? fUnit->GetBottomNailerThickness() : 0.0;
}

// ---------------------------------------------------------------------------------------------
// Page

CNailerTab::CNailerTab(BackDialogNew* dialog) : CBackDialogTab(kTemplate, dialog)
{
    fTopView = std::make_unique<NailerTopMaterialThicknessView>(this, Unit());
    fBottomView = std::make_unique<NailerBottomMaterialThicknessView>(this, Unit());
    BeginMessageMap();
    OnCommandId(kTopOn, ui::BN_CLICKED, [this] { OnNailerClicked(true); });
    OnCommandId(kBottomOn, ui::BN_CLICKED, [this] { OnNailerClicked(false); });
    for (const NailerControls& c : {kTopControls, kBottomControls})
        for (int id : {c.height, c.lengthAdd, c.recessBoard, c.recessBack, c.recessLeft, c.recessRight})
            OnCommandId(id, ui::EN_CHANGE, [this] { OnValueChanged(); });
    OnCommandId(kTopThickness, ui::EN_CHANGE, [this] { fTopView->OnThicknessEdited(); });
    OnCommandId(kBottomThickness, ui::EN_CHANGE, [this] { fBottomView->OnThicknessEdited(); });
    // The connector page places its connectors clear of the nailers' side recesses: it asks for the
    // values just typed.
    for (int id : {kTopRecessLeft, kTopRecessRight, kBottomRecessLeft, kBottomRecessRight})
        OnCommandId(id, ui::EN_KILLFOCUS, [this] {
            if (!fBackDialog)
                return;
            ReadControls();
            fBackDialog->RefreshConnectorPage();
        });
    OnCommandId(kTopButton, ui::BN_CLICKED, [this] { fTopView->OnChooseMaterial(); });
    OnCommandId(kBottomButton, ui::BN_CLICKED, [this] { fBottomView->OnChooseMaterial(); });
    LoadFromCabinet(Unit());
    if (CabinetUnit* unit = Unit())
        fFittings = unit->GetFittings();
}

CNailerTab::~CNailerTab() = default;

CabinetUnit* CNailerTab::Unit() const { return fBackDialog ? fBackDialog->GetCabinetUnit() : nullptr; }

void CNailerTab::LoadFromCabinet(CabinetUnit* unit)
{
    if (!unit)
        return;
    const CabinetUnit& u = *unit;
    fTop = {u.HasTopNailer(),          u.GetTopNailerHeight(),     u.GetTopNailerLengthAdd(),
            u.GetTopNailerRecessTop(), u.GetTopNailerRecessBack(), u.GetTopNailerRecessLeft(),
            u.GetTopNailerRecessRight()};
    fTopView->SetThickness(u.GetTopNailerThickness());
    fBottom = {u.HasBottomNailer(),          u.GetBottomNailerHeight(),     u.GetBottomNailerLengthAdd(),
               u.GetBottomNailerRecessBottom(), u.GetBottomNailerRecessBack(), u.GetBottomNailerRecessLeft(),
               u.GetBottomNailerRecessRight()};
    fBottomView->SetThickness(u.GetBottomNailerThickness());
}

bool CNailerTab::InitDialog()
{
    SetItemTextById(kStrTopNailer, kTopOn);
    SetItemTextById(kStrBottomNailer, kBottomOn);
    SetItemTextById(kStrAddLength, kLengthAddText);
    SetItemTextById(kStrAddLength, kLengthAddTextBottom);
    SetItemTextById(kStrRecessBack, kRecessBackText);
    SetItemTextById(kStrRecessBack, kRecessBackTextBottom);
    SetHelpTextItem(-1, 1400);
    for (auto [help, control, flag] :
         {std::tuple{502, kTopOn, true}, {509, kTopRecessTop, false}, {503, kTopHeight, false},
          {511, kTopThickness, false}, {505, kTopRecessLeft, false}, {510, kTopRecessRight, false},
          {501, kTopLengthAdd, false}, {508, kTopRecessBack, false}, {514, kBottomOn, true},
          {521, kBottomRecessBottom, false}, {515, kBottomHeight, false}, {523, kBottomThickness, false},
          {517, kBottomRecessLeft, false}, {522, kBottomRecessRight, false}, {513, kBottomLengthAdd, false},
          {520, kBottomRecessBack, true}, {504, kTopSection, true}, {500, kTopPlan, true},
          {516, kBottomSection, true}, {512, kBottomPlan, true}})
        AddHelpItem(control, help, -1, flag);
    fTopWarningItem = fTopChecker.CreateDialogTabItem(this, kTopWarning);
    AddPictureItem(fTopWarningItem);
    fBottomWarningItem = fBottomChecker.CreateDialogTabItem(this, kBottomWarning);
    AddPictureItem(fBottomWarningItem);
    fTopView->SetupButton();
    fBottomView->SetupButton();
    return false;
}

void CNailerTab::ShowValues()
{
    UpdatingGuard guard(this);
    // Plain lengths: a negative length addition shortens the nailer.
    fTopView->ShowValue();
    fBottomView->ShowValue();
    for (auto [c, n] : {std::pair{&kTopControls, &fTop}, {&kBottomControls, &fBottom}}) {
        SetCheck(c->on, n->on);
        SetEditReal(c->height, n->height, true);
        SetEditReal(c->lengthAdd, n->lengthAdd, true);
        SetEditReal(c->recessBoard, n->recessBoard, true);
        SetEditReal(c->recessBack, n->recessBack, true);
        SetEditReal(c->recessLeft, n->recessLeft, true);
        SetEditReal(c->recessRight, n->recessRight, true);
    }
}

void CNailerTab::ReadControls()
{
    fTopView->ReadValue();
    fBottomView->ReadValue();
    for (auto [c, n] : {std::pair{&kTopControls, &fTop}, {&kBottomControls, &fBottom}}) {
        n->on = GetCheck(c->on) == 1;
        n->height = GetEditReal(c->height);
        n->lengthAdd = GetEditReal(c->lengthAdd);
        n->recessBoard = GetEditReal(c->recessBoard);
        n->recessBack = GetEditReal(c->recessBack);
        n->recessLeft = GetEditReal(c->recessLeft);
        n->recessRight = GetEditReal(c->recessRight);
    }
}

void CNailerTab::StoreValues()
{
    ReadControls();
    CabinetUnit* unit = Unit();
    if (!unit)
        return;
    CabinetUnit& u = *unit;
    u.SetHasTopNailer(fTop.on);
    const double top = GetTopThickness();
    u.UpdateMaterialThickness(u.GetTopNailerThickness(), top, ConstructionGroupRef(BackModel::kTopNailer));
    u.SetTopNailerThickness(top);
    u.SetTopNailerHeight(fTop.height);
    u.SetTopNailerLengthAdd(fTop.lengthAdd);
    u.SetTopNailerRecessTop(fTop.recessBoard);
    u.SetTopNailerRecessBack(fTop.recessBack);
    u.SetTopNailerRecessLeft(fTop.recessLeft);
    u.SetTopNailerRecessRight(fTop.recessRight);
    u.SetHasBottomNailer(fBottom.on);
    const double bottom = GetBottomThickness();
    u.UpdateMaterialThickness(u.GetBottomNailerThickness(), bottom, ConstructionGroupRef(BackModel::kBottomNailer));
    u.SetBottomNailerThickness(bottom);
    u.SetBottomNailerHeight(fBottom.height);
    u.SetBottomNailerLengthAdd(fBottom.lengthAdd);
    u.SetBottomNailerRecessBottom(fBottom.recessBoard);
    u.SetBottomNailerRecessBack(fBottom.recessBack);
    u.SetBottomNailerRecessLeft(fBottom.recessLeft);
    u.SetBottomNailerRecessRight(fBottom.recessRight);
}

void CNailerTab::OnNailerClicked(bool top)
{
    Nailer& n = top ? fTop : fBottom;
    n.on = !n.on;
    SetCheck(top ? kTopOn : kBottomOn, n.on);
    OnValueChanged();
    if (n.on)
        FocusItem(top ? kTopRecessTop : kBottomRecessRight, true);
}

bool CNailerTab::HasBracketsAssigned() const
{
    return fFittings && fFittings->GetList().Find(kSuspensionBracketCode, kSuspensionBracketId, ' ',
                                                  kSuspensionBracketKind) != nullptr;
}

bool CNailerTab::IsTopThicknessUnavailable()
{
    CabinetUnit* unit = Unit();
    fTopChecker.Init(unit, unit ? unit->GetTopNailerThickness() : 0.0, GetTopThickness(), BackModel::kTopNailer);
    return fTopChecker.IsThicknessUnavailable();
}

bool CNailerTab::IsBottomThicknessUnavailable()
{
    CabinetUnit* unit = Unit();
    fBottomChecker.Init(unit, unit ? unit->GetBottomNailerThickness() : 0.0, GetBottomThickness(),
                        BackModel::kBottomNailer);
    return fBottomChecker.IsThicknessUnavailable();
}

void CNailerTab::UpdatePage()
{
    EnableControls(true);
    const bool brackets = HasBracketsAssigned();
    EnableItem(kTopOn, !brackets);
    EnableItem(kBottomOn, !brackets);
    SetItemText(kMessage, brackets ? GetDialogControlString(kStrBracketsAssigned) : TXString());
    EnableItem(kTopLengthAdd, fTop.on);
    fTopView->EnableControls(fTop.on);
    for (int id : {kTopHeight, kTopRecessTop, kTopRecessBack, kTopRecessLeft, kTopRecessRight})
        EnableItem(id, fTop.on);
    EnableItem(kBottomLengthAdd, fBottom.on);
    fBottomView->EnableControls(fBottom.on);
    for (int id : {kBottomHeight, kBottomRecessBottom, kBottomRecessBack, kBottomRecessLeft, kBottomRecessRight})
        EnableItem(id, fBottom.on);
    RedrawItem(kTopWarning, true);
    RedrawItem(kBottomWarning, true);
    EnablePictureItem(fTopWarningItem, IsTopThicknessUnavailable());
    EnablePictureItem(fBottomWarningItem, IsBottomThicknessUnavailable());
    if (fBackDialog && fBackDialog->GetUseDocumentPreset())
        EnableControls(false);
}

void CNailerTab::EnableControls(bool enable)
{
    EnableItem(kTopOn, enable);
    EnableItem(kBottomOn, enable);
    fTopView->EnableControls(enable);
    fBottomView->EnableControls(enable);
    for (const NailerControls& c : {kTopControls, kBottomControls})
        for (int id : {c.lengthAdd, c.height, c.recessBoard, c.recessBack, c.recessLeft, c.recessRight})
            EnableItem(id, enable);
    for (int id : kPictures)
        RedrawItem(id, true);
}

void CNailerTab::OnDocumentDefaultsChanged(bool useDefaults)
{
    const bool free = !useDefaults && !HasBracketsAssigned();
    EnableItem(kTopOn, free);
    EnableItem(kBottomOn, free);
    for (int id : kPictures)
        RedrawItem(id, true);
}

void CNailerTab::Draw(CDC* dc)
{
    if (IsTopThicknessUnavailable())
        DrawTransparentBitmap(dc, kOrigin, kTopWarning, MaterialStaerkeChecker::kWarningBitmap);
    if (IsBottomThicknessUnavailable())
        DrawTransparentBitmap(dc, kOrigin, kBottomWarning, MaterialStaerkeChecker::kWarningBitmap);
    for (int i = 0; i < 4; ++i)
        DrawTransparentBitmap(dc, kOrigin, kPictures[i], kPictureBitmaps[i]);
}

// ---- presets ----

void CNailerTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    auto write = [&writer](const NailerKeys& k, const Nailer& n, double thickness) {
        writer.WriteBool(k.on, n.on);
        writer.WriteDimension(k.thickness, thickness);
        writer.WriteDimension(k.height, n.height);
        writer.WriteDimension(k.lengthAdd, n.lengthAdd);
        writer.WriteDimension(k.recessBoard, n.recessBoard);
        writer.WriteDimension(k.recessBack, n.recessBack);
        writer.WriteDimension(k.recessLeft, n.recessLeft);
        writer.WriteDimension(k.recessRight, n.recessRight);
    };
    write(kTopKeys, fTop, GetTopThickness());
    write(kBottomKeys, fBottom, GetBottomThickness());
}

void CNailerTab::ReadPreferences(LWFileReader& reader)
{
    // Absent keys keep what the page shows.
    const bool shown = m_hWnd != nullptr;
    auto read = [&reader, shown](const NailerKeys& k, Nailer& n, MaterialThicknessView& view) {
        n.on = reader.GetBoolDefault(k.on, n.on);
        view.SetThickness(reader.GetDimensionDefault(k.thickness, shown ? view.ReadThickness() : view.GetThickness()));
        n.height = reader.GetDimensionDefault(k.height, n.height);
        n.lengthAdd = reader.GetDimensionDefault(k.lengthAdd, n.lengthAdd);
        n.recessBoard = reader.GetDimensionDefault(k.recessBoard, n.recessBoard);
        n.recessBack = reader.GetDimensionDefault(k.recessBack, n.recessBack);
        n.recessLeft = reader.GetDimensionDefault(k.recessLeft, n.recessLeft);
        n.recessRight = reader.GetDimensionDefault(k.recessRight, n.recessRight);
    };
    read(kTopKeys, fTop, *fTopView);
    read(kBottomKeys, fBottom, *fBottomView);
    if (m_hWnd) {
        ShowValues();
        UpdateControls();
    }
}
