/*
 * Runs the dialog page for the front and back stretchers of a cabinet, each of which is absent,
 * flat or turned. A click on a stretcher picture moves it to the next state through
 * CycleStretcher, and the page then shows the fields for that state. Flat and turned have separate
 * depth and thickness fields for the same values, so loading fills both sets and reading takes the
 * depth from the one that fits the state. StoreValues and the preset methods pass the values on,
 * and the owner is told whether any stretcher is in use.
 */
#include "unitdialogs/interior/CStretcherTab.h"

#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "model/unit/CabinetUnit.h"

namespace {

enum : int16_t { kStrAddLength = 20319 };
constexpr int kHelpDefault = 1400;
// Indexed by a sum in Draw: 1 for a turned front stretcher plus 2 for a turned back one.
constexpr int kSideViewBitmaps[4] = {1913, 20096, 20094, 20095};  // none, front, back, both turned
constexpr int kFrontBitmaps[3] = {0, 18191, 20093};                // by state
constexpr int kBackBitmaps[3] = {0, 18192, 20097};

// The controls and preset keys of one stretcher.
struct StretcherControls {
    // The two depth ids are alternative fields for one value; the other three fields serve both
    // the flat and the turned state. Keeping the ids in one table lets the same loops handle front
    // and back.
    int depth, depthTurned, recessEdge, recessTop, length;
};
constexpr StretcherControls kFrontControls{CStretcherTab::kFrontDepth, CStretcherTab::kFrontDepthTurned,
                                           CStretcherTab::kFrontRecessFront, CStretcherTab::kFrontRecessTop,
                                           CStretcherTab::kFrontLength};
constexpr StretcherControls kBackControls{CStretcherTab::kBackDepth, CStretcherTab::kBackDepthTurned,
                                          CStretcherTab::kBackRecessBack, CStretcherTab::kBackRecessTop,
                                          CStretcherTab::kBackLength};
struct StretcherKeys {
    // These strings are the names under which presets are stored. Changing one would make existing
    // presets read as 0 or false for that value.
    const char *thickness, *depth, *recessEdge, *recessTop, *length, *present, *turned;
};
constexpr StretcherKeys kFrontKeys{"TFThick", "TFDepth", "TFRecessFront", "TFRecessTop",
                                   "TFLen",   "TraversFront", "TraversRotateFront"};
constexpr StretcherKeys kBackKeys{"TBThick", "TBDepth", "TBRecessBack", "TBRecessTop",
                                  "TBLen",   "TraversBack", "TraversRotateBack"};

// Stored back: present only with a depth.
bool IsPresent(const CStretcherTab::Stretcher& s) { return s.depth != 0 && s.state != CStretcherTab::kAbsent; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Thickness views and hot-spots

StretcherThicknessView::StretcherThicknessView(DialogTab* tab, CabinetUnit* unit, bool front, int16_t edit,
                                               int16_t label, int16_t button, int16_t warning)
    : MaterialThicknessView(PictureItemOwner(tab), unit,
                            ConstructionGroupRef(front ? CStretcherTab::kFrontPartKind : CStretcherTab::kBackPartKind),
                            edit, label, button, warning),
      fFront(front)
{
}

double StretcherThicknessView::GetModelThickness()
{
    // Gives the thickness stored in the cabinet, not the one typed in the field, and 0 when there
    // is no cabinet.
    if (!fUnit)
        return 0.0;
    return fFront ? fUnit->GetFrontTraverseThickness() : fUnit->GetBackTraverseThickness();
}

StretcherDialogItem::StretcherDialogItem(CStretcherTab* page, int32_t pictureId, bool front)
    : PictureDialogTabItem(page, pictureId), fPage(page), fFront(front)
{
}

void StretcherDialogItem::OnClick() { fPage->CycleStretcher(fFront); }

// ---------------------------------------------------------------------------------------------
// Page

CStretcherTab::CStretcherTab(InsideDialogOwner* owner) : CInsideDialogTab(kTemplate, owner)
{
    // The four views must exist before the loops below and LoadFromCabinet, which use them without
    // a null check.
    fFrontFlatView = std::make_unique<StretcherThicknessView>(this, Unit(), true, kFrontThickness, kFrontLabel,
                                                              kFrontButton, kFrontWarning);
    fFrontTurnedView = std::make_unique<StretcherThicknessView>(
        this, Unit(), true, kFrontThicknessTurned, kFrontTurnedLabel, kFrontTurnedButton, kFrontTurnedWarning);
    fBackFlatView = std::make_unique<StretcherThicknessView>(this, Unit(), false, kBackThickness, kBackLabel,
                                                             kBackButton, kBackWarning);
    fBackTurnedView = std::make_unique<StretcherThicknessView>(this, Unit(), false, kBackThicknessTurned,
                                                               kBackTurnedLabel, kBackTurnedButton, kBackTurnedWarning);
    BeginMessageMap();
    // Typing in one of these fields means the values no longer match the chosen preset, so the
    // selection is dropped.
    for (const StretcherControls& c : {kFrontControls, kBackControls})
        for (int id : {c.depth, c.depthTurned, c.recessEdge, c.recessTop, c.length})
            OnCommandId(id, ui::EN_CHANGE, [this] { ResetPresetSelection(); });
    // Thickness is handled when the field loses focus, so a half-typed number is not processed.
    // The handlers keep plain pointers, which stay valid because the page owns the views for its
    // whole life.
    for (StretcherThicknessView* view : Views()) {
        OnCommandId(view->GetEditId(), ui::EN_KILLFOCUS, [view] { view->OnThicknessEdited(); });
        OnCommandId(view->GetButtonId(), ui::BN_CLICKED, [view] { view->OnChooseMaterial(); });
    }
    LoadFromCabinet(Unit());
}

CStretcherTab::~CStretcherTab() = default;

std::array<StretcherThicknessView*, 4> CStretcherTab::Views() const
{
    return {fFrontFlatView.get(), fFrontTurnedView.get(), fBackFlatView.get(), fBackTurnedView.get()};
}

MaterialThicknessView& CStretcherTab::ShownView(bool front) const
{
    // An absent stretcher uses the flat view, so there is a view to read a thickness from in every
    // state.
    if (front)
        return fFront.state == kTurned ? *fFrontTurnedView : *fFrontFlatView;
    return fBack.state == kTurned ? *fBackTurnedView : *fBackFlatView;
}

double CStretcherTab::GetFrontThickness() const { return ShownView(true).GetThickness(); }
double CStretcherTab::GetBackThickness() const { return ShownView(false).GetThickness(); }

void CStretcherTab::LoadFromCabinet(CabinetUnit* unit)
{
    // With no cabinet the views and both stretchers stay as they are, and the owner is not
    // notified.
    if (!unit)
        return;
    const CabinetUnit& u = *unit;
    // Both views get the same thickness, so turning the stretcher later shows the loaded value and
    // not an empty field.
    fFrontFlatView->SetThickness(u.GetFrontTraverseThickness());
    fFrontTurnedView->SetThickness(u.GetFrontTraverseThickness());
    fFront = {StateOf(u.HasFrontTraverse(), u.IsFrontTraverseRotated()), u.GetFrontTraverseDepth(),
              u.GetFrontTraverseRecessFront(), u.GetFrontTraverseRecessTop(), u.GetFrontTraverseLength()};
    fBackFlatView->SetThickness(u.GetBackTraverseThickness());
    fBackTurnedView->SetThickness(u.GetBackTraverseThickness());
    fBack = {StateOf(u.HasBackTraverse(), u.IsBackTraverseRotated()), u.GetBackTraverseDepth(),
             u.GetBackTraverseRecessBack(), u.GetBackTraverseRecessTop(), u.GetBackTraverseLength()};
    // Reported on loading, after preset reading and on page updates, so the owner does not work
    // with an outdated answer.
    if (fOwner)
        fOwner->SetStretchersUsed(HasAnyStretcher());
}

bool CStretcherTab::InitDialog()
{
    SetItemTextById(kStrAddLength, kFrontLengthLabel);
    SetItemTextById(kStrAddLength, kBackLengthLabel);
    SetHelpTextItem(-1, kHelpDefault);
    for (auto [help, control, flag] :
         {std::tuple{4109, int(kFrontDepth), false}, {4110, int(kFrontRecessFront), false},
          {4111, int(kFrontRecessTop), false}, {4103, int(kBackDepth), false}, {4104, int(kBackRecessBack), false},
          {4105, int(kBackRecessTop), false}, {4114, int(kFrontThickness), false},
          {4108, int(kBackThickness), false}, {4115, int(kSideView), true}, {4101, int(kFrontStretcher), true},
          {4100, int(kBackStretcher), true}})
        AddHelpItem(control, help, -1, flag);
    // The order is front flat, back flat, front turned, back turned, and it must match the table
    // in UpdatePage, which uses the same index. Views() has a different order and cannot stand in
    // for it. The flat and turned warnings of a stretcher share one checker.
    const std::pair<MaterialStaerkeChecker*, int> warnings[4] = {
        {&fFrontChecker, kFrontWarning}, {&fBackChecker, kBackWarning},
        {&fFrontChecker, kFrontTurnedWarning}, {&fBackChecker, kBackTurnedWarning}};
    for (int i = 0; i < 4; ++i) {
        fWarningItems[i] = warnings[i].first->CreateDialogTabItem(this, warnings[i].second);
        AddPictureItem(fWarningItems[i]);
    }
    fStretcherItems[0] = new StretcherDialogItem(this, kFrontStretcher, true);
    fStretcherItems[1] = new StretcherDialogItem(this, kBackStretcher, false);
    for (PictureItem* item : fStretcherItems)
        AddPictureItem(item);
    for (StretcherThicknessView* view : Views())
        view->SetupButton();
    return false;
}

void CStretcherTab::ResetPresetSelection()
{
    // ShowValues also raises change messages while it fills the fields. Without the IsUpdating
    // test, merely displaying a preset would clear its selection.
    if (!IsUpdating() && fOwner)
        fOwner->ResetPresetSelection();
}

void CStretcherTab::ShowValues()
{
    UpdatingGuard guard(this);
    // Plain lengths: a negative add length shortens the stretcher.
    for (StretcherThicknessView* view : Views())
        view->ShowValue();
    // Both depth fields receive the same depth, although one of them is hidden; ReadControls may
    // later read either, depending on the state.
    for (auto [c, s] : {std::pair{&kFrontControls, &fFront}, {&kBackControls, &fBack}}) {
        SetEditReal(c->depth, s->depth, true);
        SetEditReal(c->depthTurned, s->depth, true);
        SetEditReal(c->recessEdge, s->recessEdge, true);
        SetEditReal(c->recessTop, s->recessTop, true);
        SetEditReal(c->length, s->length, true);
    }
}

void CStretcherTab::ReadControls()
{
    // The thickness views are read in full, and ShownView later picks the one that fits the state.
    for (StretcherThicknessView* view : Views())
        view->ReadValue();
    for (auto [c, s] : {std::pair{&kFrontControls, &fFront}, {&kBackControls, &fBack}}) {
        // The state decides which depth field counts, so the hidden one cannot overwrite what the
        // user typed. For an absent stretcher the flat field is read, and its depth is kept for
        // when the stretcher returns.
        s->depth = GetEditReal(s->state == kTurned ? c->depthTurned : c->depth);
        s->recessEdge = GetEditReal(c->recessEdge);
        s->recessTop = GetEditReal(c->recessTop);
        s->length = GetEditReal(c->length);
    }
}

void CStretcherTab::StoreValues()
{
    ReadControls();
    CabinetUnit* unit = Unit();
    if (!unit)
        return;
    CabinetUnit& u = *unit;
    const double front = ThicknessOf(true);
    const double back = ThicknessOf(false);
    // Needs the old and the new thickness, so it must run before the setters below. With 19 stored
    // and 22 entered it receives 19 and 22; after the setter it would receive 22 twice and see no
    // change.
    u.UpdateMaterialThickness(u.GetFrontTraverseThickness(), front, ConstructionGroupRef(kFrontPartKind));
    u.UpdateMaterialThickness(u.GetBackTraverseThickness(), back, ConstructionGroupRef(kBackPartKind));
    u.SetFrontTraverseThickness(front);
    u.SetFrontTraverseDepth(fFront.depth);
    u.SetFrontTraverseRecessFront(fFront.recessEdge);
    u.SetFrontTraverseRecessTop(fFront.recessTop);
    u.SetFrontTraverseLength(fFront.length);
    u.SetFrontTraverseRotated(fFront.state == kTurned);
    u.SetBackTraverseThickness(back);
    u.SetBackTraverseDepth(fBack.depth);
    u.SetBackTraverseRecessBack(fBack.recessEdge);
    u.SetBackTraverseRecessTop(fBack.recessTop);
    u.SetBackTraverseLength(fBack.length);
    u.SetBackTraverseRotated(fBack.state == kTurned);
    // A depth of 0 counts as absent here, even if the page shows the stretcher as flat or turned.
    // The dimensions are stored either way, so switching a stretcher off does not lose them.
    u.SetHasFrontTraverse(IsPresent(fFront));
    u.SetHasBackTraverse(IsPresent(fBack));
}

void CStretcherTab::EnableControls(bool enable)
{
    // Treats flat and turned fields alike, without regard to the state; ShowStretcherControls
    // narrows this down afterwards. The stretcher pictures are included, so a locked page does not
    // react to clicks on them.
    for (const StretcherControls& c : {kFrontControls, kBackControls})
        for (int id : {c.depth, c.depthTurned, c.recessEdge, c.recessTop, c.length})
            EnableItem(id, enable);
    for (StretcherThicknessView* view : Views())
        view->EnableControls(enable);
    for (PictureItem* item : fStretcherItems)
        EnablePictureItem(item, enable);
}

void CStretcherTab::OnShown()
{
    // The front stretcher's field wins when both exist.
    if (fBack.state == kFlat)
        FocusItem(kBackDepth, true);
    else if (fBack.state == kTurned)
        FocusItem(kBackThicknessTurned, true);
    // Runs after the back stretcher, so its focus call is the one that lasts. If both stretchers
    // are absent, the focus is not moved.
    if (fFront.state == kFlat)
        FocusItem(kFrontDepth, true);
    else if (fFront.state == kTurned)
        FocusItem(kFrontThicknessTurned, true);
}

void CStretcherTab::CycleStretcher(bool front)
{
    Stretcher& s = front ? fFront : fBack;
    // Kept because the owner is told the old state as well as the new one.
    const int old = s.state;
    // The remainder wraps the last state round to the first: 0 becomes 1, 1 becomes 2 and 2
    // becomes 0. A state outside the range is left alone.
    if (old >= kAbsent && old <= kTurned)
        s.state = (old + 1) % 3;
    UpdateControls();
    CInsideDialogTab::OnValueChanged();
    // The owner gets the old state, the new state and the state of the other stretcher, so it can
    // judge the pair. The page has been updated by then.
    if (fOwner)
        fOwner->OnStretcherToggled(old, s.state, front ? fBack.state : fFront.state);
    // The click may have hidden the field that had the focus, so the focus moves to one that suits
    // the new state.
    OnShown();
}

bool CStretcherTab::IsThicknessMissing(MaterialThicknessView& view, bool front)
{
    CabinetUnit* unit = Unit();
    MaterialStaerkeChecker& checker = front ? fFrontChecker : fBackChecker;
    const double stored = !unit ? 0.0 : front ? unit->GetFrontTraverseThickness() : unit->GetBackTraverseThickness();
    // The checker is set up afresh on each call, since the flat and turned views share it. It
    // compares the stored thickness with the one now in the given view, and without a cabinet the
    // stored one counts as 0.
    checker.Init(unit, stored, view.ReadThickness(), front ? kFrontPartKind : kBackPartKind);
    return checker.IsThicknessUnavailable();
}

void CStretcherTab::ShowStretcherControls(bool front)
{
    const Stretcher& s = front ? fFront : fBack;
    const StretcherControls& c = front ? kFrontControls : kBackControls;
    MaterialThicknessView& flat = front ? *fFrontFlatView : *fBackFlatView;
    MaterialThicknessView& turned = front ? *fFrontTurnedView : *fBackTurnedView;
    // An absent stretcher keeps its flat fields visible but disabled, so the layout does not jump.
    // In the turned state they are hidden and the turned set takes their place.
    EnableItem(c.depth, s.state == kFlat);
    flat.EnableControls(s.state == kFlat);
    for (int id : {c.recessEdge, c.recessTop, c.length})
        EnableItem(id, s.state != kAbsent);
    ShowItem(c.depth, s.state != kTurned);
    flat.ShowControls(s.state != kTurned);
    // Only visibility is set for the turned view and its depth field. They are enabled by the
    // EnableControls(true) call at the start of UpdatePage, which therefore has to come first.
    turned.ShowControls(s.state == kTurned);
    ShowItem(c.depthTurned, s.state == kTurned);
}

void CStretcherTab::UpdatePage()
{
    EnableControls(true);
    RedrawItem(kSideView, true);
    ShowStretcherControls(true);
    ShowStretcherControls(false);
    // Same order as the warning pictures created in InitDialog; the shared index ties each view to
    // its picture.
    const std::pair<MaterialThicknessView*, bool> views[4] = {
        {fFrontFlatView.get(), true}, {fBackFlatView.get(), false},
        {fFrontTurnedView.get(), true}, {fBackTurnedView.get(), false}};
    for (int i = 0; i < 4; ++i) {
        RedrawItem(views[i].first->GetWarningPictureId(), true);
        // The warning can be clicked just while the thickness is unavailable, so a valid thickness
        // offers no correction.
        EnablePictureItem(fWarningItems[i], IsThicknessMissing(*views[i].first, views[i].second));
    }
    if (fOwner)
        fOwner->SetStretchersUsed(HasAnyStretcher());
    // Has to follow the steps above, which would otherwise enable fields again that document
    // defaults should lock.
    if (UsesDocumentDefaults())
        EnableControls(false);
}

void CStretcherTab::OnDocumentDefaultsChanged(bool) { RedrawItem(kSideView, true); }

void CStretcherTab::Draw(CDC* dc)
{
    // A turned front alone gives 1, a turned back alone 2 and both give 3, which picks 20095. With
    // neither turned the index is 0 and the plain side view 1913 is drawn.
    const int turned = (fFront.state == kTurned ? 1 : 0) + (fBack.state == kTurned ? 2 : 0);
    DrawTransparentBitmap(dc, kOrigin, kSideView, kSideViewBitmaps[turned]);
    // The state test keeps an absent stretcher from being drawn, so the 0 at the start of the
    // bitmap table is not used as a picture id.
    if (fFront.state == kFlat || fFront.state == kTurned)
        DrawTransparentBitmap(dc, kOrigin, kFrontStretcher, kFrontBitmaps[fFront.state]);
    if (fBack.state == kFlat || fBack.state == kTurned)
        DrawTransparentBitmap(dc, kOrigin, kBackStretcher, kBackBitmaps[fBack.state]);
    // A warning shows only for the state it belongs to.
    if (fFront.state == kFlat && IsThicknessMissing(*fFrontFlatView, true))
        DrawTransparentBitmap(dc, kOrigin, kFrontWarning, MaterialStaerkeChecker::kWarningBitmap);
    if (fFront.state == kTurned && IsThicknessMissing(*fFrontTurnedView, true))
        DrawTransparentBitmap(dc, kOrigin, kFrontTurnedWarning, MaterialStaerkeChecker::kWarningBitmap);
    if (fBack.state == kFlat && IsThicknessMissing(*fBackFlatView, false))
        DrawTransparentBitmap(dc, kOrigin, kBackWarning, MaterialStaerkeChecker::kWarningBitmap);
    if (fBack.state == kTurned && IsThicknessMissing(*fBackTurnedView, false))
        DrawTransparentBitmap(dc, kOrigin, kBackTurnedWarning, MaterialStaerkeChecker::kWarningBitmap);
    // The two pictures are nudged into place once. Without the flag they would move a little
    // further with every repaint.
    if (fFirstDrawing) {
        MoveItemBy(kFrontStretcher, 1, 1);
        MoveItemBy(kBackStretcher, 0, 1);
        fFirstDrawing = false;
    }
}

// ---- presets ----

void CStretcherTab::WritePreferences(LWFileWriter& writer)
{
    // Brings typed values into the members first, as the preset is written from them.
    ReadControls();
    for (auto [k, s, front] : {std::tuple{&kFrontKeys, &fFront, true}, {&kBackKeys, &fBack, false}}) {
        writer.WriteDimension(k->thickness, ThicknessOf(front));
        writer.WriteDimension(k->depth, s->depth);
        writer.WriteDimension(k->recessEdge, s->recessEdge);
        writer.WriteDimension(k->recessTop, s->recessTop);
        writer.WriteDimension(k->length, s->length);
    }
    writer.WriteBool(kFrontKeys.turned, fFront.state == kTurned);
    writer.WriteBool(kBackKeys.turned, fBack.state == kTurned);
    // Uses the same rule as StoreValues: a stretcher with depth 0 is saved as absent, so a preset
    // and a stored cabinet agree.
    writer.WriteBoolValue(kFrontKeys.present, IsPresent(fFront));
    writer.WriteBoolValue(kBackKeys.present, IsPresent(fBack));
}

void CStretcherTab::ReadPreferences(LWFileReader& reader)
{
    // Missing keys read 0 and false: a preset without stretchers has none.
    for (auto [k, s, flat, turned] : {std::tuple{&kFrontKeys, &fFront, fFrontFlatView.get(), fFrontTurnedView.get()},
                                      {&kBackKeys, &fBack, fBackFlatView.get(), fBackTurnedView.get()}}) {
        // One stored thickness fills both views, because the preset has no separate value for the
        // turned state.
        const double thickness = reader.GetDimension(k->thickness);
        flat->SetThickness(thickness);
        turned->SetThickness(thickness);
        s->depth = reader.GetDimension(k->depth);
        s->recessEdge = reader.GetDimension(k->recessEdge);
        s->recessTop = reader.GetDimension(k->recessTop);
        s->length = reader.GetDimension(k->length);
        // A preset that says turned but not present still passes through StateOf, the same rule
        // used when loading from a cabinet.
        s->state = StateOf(reader.GetBool(k->present, false), reader.GetBool(k->turned, false));
    }
    if (fOwner)
        fOwner->SetStretchersUsed(HasAnyStretcher());
    // Before the window exists there are no fields to fill, so the members and views alone are
    // changed. The fields come before the page update, because the thickness checks should see the
    // new values.
    if (m_hWnd) {
        ShowValues();
        UpdateControls();
    }
}
