/*
 * Lets the user switch the strips on a unit's scribes on and off and set a width for each, with
 * one thickness shared between them. The strip flags and widths come from the unit's scribes
 * record or from a favourite, and StoreValues writes them back to the record. The scribes belong
 * to other pages, so CurrentScribes asks the dialog for them each time the page draws, updates or
 * stores. A click on the picture goes through its item to Toggle, which flips a flag, redraws the
 * pieces concerned and updates the controls. Typed values sit in the controls until ReadControls
 * copies them, so storing and both preference methods call it first.
 */
#include "unitdialogs/scribes/CBlendenLeistenTab.h"

#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "model/unit/CabinetUnit.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/FillingsModel.h"

namespace {

enum : int { kHelpDefault = 1400 };

// Can give null; the callers here test for it before they read or write.
FillingsRecord* Record(CabinetUnit* unit) { return ScribesRecordOf(unit); }

// A side scribe (not a double panel) carries a strip.
bool IsSideScribe(int16_t position) { return position == 1 || position == 2; }

}  // namespace

MaterialStaerkeLeisteView::MaterialStaerkeLeisteView(DialogTab* tab, CabinetUnit* unit)
    : MaterialThicknessView(PictureItemOwner(tab), unit, ConstructionGroupRef(CBlendenLeistenTab::kPartKind),
                            CBlendenLeistenTab::kThickness, CBlendenLeistenTab::kMaterialLabel,
                            CBlendenLeistenTab::kMaterialButton, CBlendenLeistenTab::kMarker)
{
}

// The left cornice strip's thickness stands for the shared one. StoreValues writes the same value
// to the other strips, so one getter is enough. Without a record the result is 0.
double MaterialStaerkeLeisteView::GetModelThickness()
{
    const FillingsRecord* r = Record(fUnit);
    return r ? r->GetKranzBlendenLeisteDickeL() : 0;
}

CBlendenLeistenDialogTabItem::CBlendenLeistenDialogTabItem(CBlendenLeistenTab* tab, int32_t pictureId)
    : PictureDialogTabItem(tab, pictureId), fPage(tab)
{
}

// The items hold no state of their own. They pass the click to the page, which owns the flags.
void BlendenLeisteLinksDialogTabItem::OnClick() { fPage->ToggleLeftStrip(); }
void BlendenLeisteRechtsDialogTabItem::OnClick() { fPage->ToggleRightStrip(); }
void BlendenLeisteObenDialogTabItem::OnClick() { fPage->ToggleTopStrip(); }
void KranzBlendenLeistenLinksDialogTabItem::OnClick() { fPage->ToggleLeftCorniceStrip(); }
void KranzBlendenLeistenRechtsDialogTabItem::OnClick() { fPage->ToggleRightCorniceStrip(); }

// ---------------------------------------------------------------------------------------------
// Drawing

std::vector<CBlendenLeistenTab::Step> CBlendenLeistenTab::DrawingSteps(const Scribes& sc, const Strips& st)
{
    // The result depends on nothing but the two arguments. Each step puts a transparent bitmap at
    // the place of a control, and later steps paint over earlier ones, so the order of the steps
    // is part of the picture. A bitmap of 0 stands for a piece that is absent.
    const bool t = sc.top != 0, cl = sc.leftCornice, cr = sc.rightCornice;
    // Counts a left or right scribe at any position other than 0, double panels included, which is
    // wider than IsSideScribe.
    const bool any = cl || cr || t || sc.right != 0 || sc.left != 0;
    std::vector<Step> steps = {{9378, 22070}, {6950, 22029}};
    // With the strip on, the piece is drawn at the hot-spot; with it off, another bitmap goes to
    // control 9943. A position other than 1 or 2 adds no step for this side.
    if (IsSideScribe(sc.left))
        steps.push_back(st.left ? Step{kLeftSpot, 22012} : Step{9943, 22071});
    if (IsSideScribe(sc.right))
        steps.push_back(st.right ? Step{kRightSpot, 22013} : Step{9944, 22072});
    steps.push_back({9390, any ? 1788 : 0});
    steps.push_back({8479, t ? 22078 : 0});
    steps.push_back({9392, cl ? 22017 : 0});
    steps.push_back({9393, cr ? 22018 : 0});
    // The top scribe's bitmap follows its neighbours: both cornices give 22051, the left one alone
    // 22088, the right one alone 22089, and neither 22087. Without a top scribe it is 22070.
    steps.push_back({9384, !t ? 22070 : cl && cr ? 22051 : cl ? 22088 : cr ? 22089 : 22087});
    // A strip flag counts only together with its scribe. If the top scribe is taken away while
    // st.top is still true, the strip is drawn as off with 22083.
    steps.push_back({kTopSpot, t && st.top ? 22060 : 22083});
    steps.push_back({9383, cl ? (t ? 22055 : 22091) : 22073});
    steps.push_back({kLeftCorniceSpot, cl && st.leftCornice ? 22062 : 22085});
    steps.push_back({9386, cr ? (t ? 22054 : 22090) : 22073});
    steps.push_back({kRightCorniceSpot, cr && st.rightCornice ? 22061 : 22085});
    // The top strip's ends meet the cornice strips: the top strip wins while it is on.
    auto end = [&](bool cornice, bool corniceStrip, int withTop, int withCornice, int bare) {
        // For the right end, a top scribe with its strip on gives 22074, whatever the cornice
        // strip is. With the top strip off, a cornice with a strip gives 22075 and the other cases
        // 22084.
        if (t) {
            if (st.top)
                return withTop;
            return cornice && corniceStrip ? withCornice : bare;
        }
        // With no top scribe, a cornice without a strip has its own end, 22094, which is the same
        // on both sides.
        if (cornice)
            return corniceStrip ? withCornice : 22094;
        return bare;
    };
    steps.push_back({9406, end(cr, st.rightCornice, 22074, 22075, 22084)});
    steps.push_back({9405, end(cl, st.leftCornice, 22066, 22067, 22093)});
    steps.push_back({9404, st.rightCornice && cr ? 22065 : 22092});
    steps.push_back({9403, st.leftCornice && cl ? 22064 : 22092});
    // The corner pieces depend on both neighbours: the bitmap changes only where a cornice and the
    // top scribe meet.
    steps.push_back({7354, cr && t ? 22050 : 22069});
    steps.push_back({7353, cl && t ? 22049 : 22076});
    steps.push_back({7351, 22079});
    steps.push_back({7352, 22080});
    // Controls 7351 and 7352 come up a second time on purpose: on a side without a cornice,
    // another bitmap is laid over the one just drawn.
    steps.push_back({7351, cl ? 0 : 22081});
    steps.push_back({7352, cr ? 0 : 22082});
    return steps;
}

void CBlendenLeistenTab::Draw(CDC* dc)
{
    // The scribes are fetched anew for each paint, so a change on another page shows up without
    // this page keeping a copy.
    for (const Step& step : DrawingSteps(CurrentScribes(), fStrips))
        DrawTransparentBitmap(dc, kOrigin, step.control, step.bitmap);
}

// ---------------------------------------------------------------------------------------------
// Page

CBlendenLeistenTab::CBlendenLeistenTab(FillingsDialogLW* dialog) : CBlendenDialogTab(kTemplate, dialog)
{
    // The order matters: the thickness view is built with fUnit, and LoadFromCabinet at the end
    // already sets a thickness in that view.
    fUnit = dialog ? dialog->GetUnit() : nullptr;
    fThicknessView = std::make_unique<MaterialStaerkeLeisteView>(this, fUnit);
    BeginMessageMap();
    OnCommandId(kMaterialButton, ui::BN_CLICKED, [this] { fThicknessView->OnChooseMaterial(); });
    LoadFromCabinet(GetTabbedUnit());
}

CBlendenLeistenTab::~CBlendenLeistenTab() = default;

// Without a dialog the result keeps the defaults of the struct.
CBlendenLeistenTab::Scribes CBlendenLeistenTab::CurrentScribes() const
{
    Scribes s;
    if (const FillingsDialogLW* d = fFillingsDialog) {
        s.left = d->GetLeftScribePosition();
        s.right = d->GetRightScribePosition();
        s.top = d->GetTopScribePosition();
        s.leftCornice = d->HasLeftCornice();
        s.rightCornice = d->HasRightCornice();
    }
    return s;
}

// True for any position but 0, so a double panel counts as a scribe here although it carries no
// strip.
bool CBlendenLeistenTab::HasLeftScribe() const { return CurrentScribes().left != 0; }
bool CBlendenLeistenTab::HasRightScribe() const { return CurrentScribes().right != 0; }
bool CBlendenLeistenTab::HasTopScribe() const { return CurrentScribes().top != 0; }

// The argument is ignored; the record is that of fUnit, set in the constructor. Without a record
// the members keep their present values.
void CBlendenLeistenTab::LoadFromCabinet(CabinetUnit* /*unit*/)
{
    const FillingsRecord* r = Record(fUnit);
    if (!r)
        return;
    fStrips.left = r->GetBlendenLeisteL() != 0;
    fStrips.right = r->GetBlendenLeisteR() != 0;
    fStrips.top = r->GetBlendenLeisteT() != 0;
    fLeftWidth = r->GetBlendenLeisteBreiteL();
    // The thicknesses of the single strips are kept as a fallback for OwnStripThickness. The page
    // shows only the shared one.
    fLeftThickness = r->GetBlendenLeistestaerkeL();
    fRightWidth = r->GetBlendenLeisteBreiteR();
    fRightThickness = r->GetBlendenLeistestaerkeR();
    fTopWidth = r->GetBlendenLeisteBreiteT();
    fTopThickness = r->GetBlendenLeistestaerkeT();
    fStrips.leftCornice = r->GetKranzBlendenLeisteL() != 0;
    fStrips.rightCornice = r->GetKranzBlendenLeisteR() != 0;
    fBackCornice = r->GetKranzBlendenLeisteH() != 0;
    fLeftCorniceWidth = r->GetKranzBlendenLeisteBreiteL();
    fRightCorniceWidth = r->GetKranzBlendenLeisteBreiteR();
    fRightCorniceThickness = r->GetKranzBlendenLeisteDickeR();
    fBackCorniceWidth = r->GetKranzBlendenLeisteBreiteH();
    fBackCorniceThickness = r->GetKranzBlendenLeisteDickeH();
    // The left cornice strip's thickness has no member of its own: it goes straight into the view
    // as the shared value.
    fThicknessView->SetThickness(r->GetKranzBlendenLeisteDickeL());
}

bool CBlendenLeistenTab::InitDialog()
{
    SetHelpTextItem(-1, kHelpDefault);
    // The first entry names its tuple type so that the loop can deduce the element type; the plain
    // braces after it convert to that type. The cast makes it an int instead of the enum.
    for (auto [control, help, flag] :
         {std::tuple{int(kLeftSpot), 856, true}, {kLeftWidth, 850, false}, {kRightSpot, 858, true},
          {kRightWidth, 852, false}, {kTopSpot, 857, true}, {kTopWidth, 851, false},
          {kLeftCorniceWidth, 861, false}, {kThickness, 863, false}, {kRightCorniceWidth, 862, false},
          {kLeftCorniceSpot, 865, false}, {kRightCorniceSpot, 866, false}})
        AddHelpItem(control, help, -1, flag);
    // The order left, right, top, left cornice, right cornice must match the array of possible
    // strips in UpdatePage, which uses the same index.
    fItems[0] = new BlendenLeisteLinksDialogTabItem(this, kLeftSpot);
    fItems[1] = new BlendenLeisteRechtsDialogTabItem(this, kRightSpot);
    fItems[2] = new BlendenLeisteObenDialogTabItem(this, kTopSpot);
    fItems[3] = new KranzBlendenLeistenLinksDialogTabItem(this, kLeftCorniceSpot);
    fItems[4] = new KranzBlendenLeistenRechtsDialogTabItem(this, kRightCorniceSpot);
    for (PictureItem* item : fItems)
        AddPictureItem(item);
    fThicknessView->SetupButton();
    // The moves are relative, so they may run only once. A second pass would shift control 6950 by
    // -3 again, to -6 in total.
    if (fFirstLayout) {
        // The strips line up with the front view only after these pixel nudges.
        const int moves[][3] = {{6950, -3, 0}, {9384, 0, 0},  {9383, 0, 2},  {9386, 0, 2},  {9378, -2, 1},
                                {9399, 0, -2}, {9401, 0, -2}, {6953, 1, 0},  {9398, 0, 0},  {9405, 1, 0},
                                {9406, 0, 0},  {9404, 0, -2}, {9403, 0, 0},  {7353, 0, 0},  {7354, 0, 0},
                                {7351, -2, 1}, {7352, -2, 1}, {6952, -3, 0}, {9943, -3, 0}, {6955, 1, 0},
                                {9944, 1, 0},  {8479, -3, 1}};
        for (const auto& m : moves)
            MoveItemBy(m[0], m[1], m[2]);
        fFirstLayout = false;
    }
    return false;
}

void CBlendenLeistenTab::ShowValues()
{
    SetItemDimensionOrDash(kLeftWidth, fLeftWidth);
    SetItemDimensionOrDash(kRightWidth, fRightWidth);
    SetItemDimensionOrDash(kTopWidth, fTopWidth);
    SetItemDimensionOrDash(kLeftCorniceWidth, fLeftCorniceWidth);
    SetItemDimensionOrDash(kRightCorniceWidth, fRightCorniceWidth);
    fThicknessView->ShowValue();
}

// The counterpart of ShowValues. The strip flags are not read here, because they live in fStrips
// and not in a control.
void CBlendenLeistenTab::ReadControls()
{
    fLeftWidth = GetEditReal(kLeftWidth);
    fRightWidth = GetEditReal(kRightWidth);
    fTopWidth = GetEditReal(kTopWidth);
    fLeftCorniceWidth = GetEditReal(kLeftCorniceWidth);
    fRightCorniceWidth = GetEditReal(kRightCorniceWidth);
    fThicknessView->ReadValue();
}

// Works in layers whose order counts: first it enables everything, which undoes an earlier lock,
// then it shows the fields that fit the scribes, then it enables them by the strip flags. The lock
// for a document preset comes last, or the lines before it would open the fields again.
void CBlendenLeistenTab::UpdatePage()
{
    EnableControls(true);
    const Scribes s = CurrentScribes();
    ShowItem(kLeftWidth, IsSideScribe(s.left));
    ShowItem(kRightWidth, IsSideScribe(s.right));
    ShowItem(kTopWidth, s.top != 0);
    ShowItem(kLeftCorniceWidth, s.leftCornice);
    ShowItem(kRightCorniceWidth, s.rightCornice);
    // The thickness shows for any scribe, double panels too, while the side widths need position 1
    // or 2.
    fThicknessView->ShowControls(s.leftCornice || s.rightCornice || s.top != 0 || s.right != 0 || s.left != 0);
    // The flag alone decides here. A field may be enabled while hidden, since its visibility
    // follows the scribe.
    EnableItem(kLeftWidth, fStrips.left);
    EnableItem(kRightWidth, fStrips.right);
    EnableItem(kTopWidth, fStrips.top);
    EnableItem(kLeftCorniceWidth, fStrips.leftCornice);
    EnableItem(kRightCorniceWidth, fStrips.rightCornice);
    // At least one strip must be on and have its scribe. If only the top flag is set and the top
    // position is 0, the thickness stays disabled.
    fThicknessView->EnableControls((fStrips.leftCornice && s.leftCornice) ||
                                   (fStrips.rightCornice && s.rightCornice) || (fStrips.top && s.top != 0) ||
                                   (fStrips.right && s.right != 0) || (fStrips.left && s.left != 0));
    // A hot-spot follows the scribe and not the strip flag; otherwise a strip that is off could
    // not be clicked on again.
    const bool possible[5] = {IsSideScribe(s.left), IsSideScribe(s.right), s.top != 0, s.leftCornice,
                              s.rightCornice};
    for (int i = 0; i < 5; ++i)
        if (fItems[i])
            EnablePictureItem(fItems[i], possible[i]);
    if (UsesDocumentPreset())
        EnableControls(false);
}

// Treats the controls alike, whatever the strips are; UpdatePage makes the finer choice
// afterwards.
void CBlendenLeistenTab::EnableControls(bool enable)
{
    for (int id : {kLeftWidth, kRightWidth, kTopWidth, kLeftCorniceWidth})
        EnableItem(id, enable);
    fThicknessView->EnableControls(enable);
    EnableItem(kRightCorniceWidth, enable);
    for (PictureItem* item : fItems)
        if (item)
            EnablePictureItem(item, enable);
}

// The flag is a reference into fStrips, so it is flipped first and the redraw already finds the
// new state. The focus moves after the update, because the width field is disabled while its strip
// is off.
void CBlendenLeistenTab::Toggle(bool& flag, std::initializer_list<int> redrawn, int widthField)
{
    flag = !flag;
    for (int id : redrawn)
        RedrawItem(id, true);
    UpdateControls();
    if (flag)
        FocusItem(widthField, true);
    OnValueChanged();
}

// Each list names the controls whose bitmap depends on the flag. A side strip needs two, since its
// on and off pictures sit at different controls.
void CBlendenLeistenTab::ToggleLeftStrip() { Toggle(fStrips.left, {kLeftSpot, 9943}, kLeftWidth); }
void CBlendenLeistenTab::ToggleRightStrip() { Toggle(fStrips.right, {kRightSpot, 9944}, kRightWidth); }
// Controls 9405 and 9406 are the ends where the top strip meets the cornice strips, and their
// bitmaps change with this flag.
void CBlendenLeistenTab::ToggleTopStrip() { Toggle(fStrips.top, {kTopSpot, 9405, 9406, 8479}, kTopWidth); }
void CBlendenLeistenTab::ToggleLeftCorniceStrip()
{
    Toggle(fStrips.leftCornice, {kLeftCorniceSpot, 9405, 9403, 9390, 9392}, kLeftCorniceWidth);
}
void CBlendenLeistenTab::ToggleRightCorniceStrip()
{
    Toggle(fStrips.rightCornice, {kRightCorniceSpot, 9406, 9404, 9393}, kRightCorniceWidth);
}

void CBlendenLeistenTab::StoreValues()
{
    ReadControls();
    const Scribes s = CurrentScribes();
    // A strip that has lost its scribe is really switched off here, before the flags reach the
    // record and before OwnStripThickness looks at them. Until then it is merely drawn as off.
    if (s.top == 0)
        fStrips.top = false;
    if (!s.leftCornice)
        fStrips.leftCornice = false;
    if (!s.rightCornice)
        fStrips.rightCornice = false;
    double x = fThicknessView->ReadThickness();
    // The test also catches a value that is not a number. The fallback must run before the members
    // are overwritten below, as it reads them: with 0 in the field and a top strip that is on and
    // 19 thick, x becomes 19.
    if (!(x > 0))
        x = OwnStripThickness(x);
    fLeftThickness = fRightThickness = fTopThickness = fRightCorniceThickness = x;
    FillingsRecord* r = Record(fUnit);
    // Without a record the page's own members have still been updated.
    if (!r)
        return;
    r->SetBlendenLeisteL(fStrips.left ? 1 : 0);
    r->SetBlendenLeisteR(fStrips.right ? 1 : 0);
    r->SetBlendenLeisteT(fStrips.top ? 1 : 0);
    r->SetBlendenLeisteBreiteL(fLeftWidth);
    r->SetBlendenLeisteBreiteR(fRightWidth);
    r->SetBlendenLeisteBreiteT(fTopWidth);
    r->SetBlendenLeistestaerkeL(x);
    r->SetBlendenLeistestaerkeR(x);
    r->SetBlendenLeistestaerkeT(x);
    r->SetKranzBlendenLeisteBreiteL(fLeftCorniceWidth);
    r->SetKranzBlendenLeisteBreiteR(fRightCorniceWidth);
    r->SetKranzBlendenLeisteDickeL(x);
    r->SetKranzBlendenLeisteDickeR(x);
    r->SetKranzBlendenLeisteL(fStrips.leftCornice ? 1 : 0);
    r->SetKranzBlendenLeisteR(fStrips.rightCornice ? 1 : 0);
}

// The keys must stay the same as those in ReadPreferences. Unlike StoreValues, this saves the
// flags as they stand, even for a strip whose scribe is absent.
void CBlendenLeistenTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    const double x = fThicknessView->ReadThickness();
    fLeftThickness = fRightThickness = fTopThickness = fRightCorniceThickness = x;
    writer.WriteDimension("BlendenLeisteBreiteL", fLeftWidth);
    writer.WriteDimension("BlendenLeistestaerkeL", fLeftThickness);
    writer.WriteDimension("BlendenLeisteBreiteR", fRightWidth);
    writer.WriteDimension("BlendenLeistestaerkeR", fRightThickness);
    writer.WriteDimension("BlendenLeisteBreiteT", fTopWidth);
    writer.WriteDimension("BlendenLeistestaerkeT", fTopThickness);
    writer.WriteBool("BlendenLeisteL", fStrips.left);
    writer.WriteBool("BlendenLeisteR", fStrips.right);
    writer.WriteBool("BlendenLeisteT", fStrips.top);
    writer.WriteDimension("KranzBlendenLeisteBreiteL", fLeftCorniceWidth);
    writer.WriteDimension("KranzBlendenLeisteDickeL", x);
    writer.WriteDimension("KranzBlendenLeisteBreiteR", fRightCorniceWidth);
    writer.WriteDimension("KranzBlendenLeisteDickeR", fRightCorniceThickness);
    writer.WriteBool("KranzBlendenLeisteL", fStrips.leftCornice);
    writer.WriteBool("KranzBlendenLeisteR", fStrips.rightCornice);
}

// Takes the first strip in the order top, left, right, right cornice that is on and thicker than
// 0. With the top on at 0, the left on at 16 and the right on at 19, the result is 16. The left
// cornice strip is not listed because its thickness is the shared value the caller has just found
// unusable.
double CBlendenLeistenTab::OwnStripThickness(double otherwise) const
{
    const std::pair<bool, double> own[] = {{fStrips.top, fTopThickness},
                                           {fStrips.left, fLeftThickness},
                                           {fStrips.right, fRightThickness},
                                           {fStrips.rightCornice, fRightCorniceThickness}};
    for (const auto& [on, thickness] : own)
        if (on && thickness > 0)
            return thickness;
    return otherwise;
}

void CBlendenLeistenTab::ReadPreferences(LWFileReader& reader)
{
    // The current values serve as defaults below, so a key absent from the favourite leaves what
    // the user has typed.
    ReadControls();
    fStrips.left = reader.GetBoolDefault("BlendenLeisteL", fStrips.left);
    fStrips.right = reader.GetBoolDefault("BlendenLeisteR", fStrips.right);
    fStrips.top = reader.GetBoolDefault("BlendenLeisteT", fStrips.top);
    fLeftWidth = reader.GetDimensionDefault("BlendenLeisteBreiteL", fLeftWidth);
    fLeftThickness = reader.GetDimensionDefault("BlendenLeistestaerkeL", fLeftThickness);
    fRightWidth = reader.GetDimensionDefault("BlendenLeisteBreiteR", fRightWidth);
    fRightThickness = reader.GetDimensionDefault("BlendenLeistestaerkeR", fRightThickness);
    fTopWidth = reader.GetDimensionDefault("BlendenLeisteBreiteT", fTopWidth);
    fTopThickness = reader.GetDimensionDefault("BlendenLeistestaerkeT", fTopThickness);
    fLeftCorniceWidth = reader.GetDimensionDefault("KranzBlendenLeisteBreiteL", fLeftCorniceWidth);
    double shared = reader.GetDimensionDefault("KranzBlendenLeisteDickeL", fThicknessView->ReadThickness());
    fRightCorniceWidth = reader.GetDimensionDefault("KranzBlendenLeisteBreiteR", fRightCorniceWidth);
    fRightCorniceThickness = reader.GetDimensionDefault("KranzBlendenLeisteDickeR", fRightCorniceThickness);
    fStrips.leftCornice = reader.GetBoolDefault("KranzBlendenLeisteL", fStrips.leftCornice);
    fStrips.rightCornice = reader.GetBoolDefault("KranzBlendenLeisteR", fStrips.rightCornice);
    // The page's one thickness is every strip's: a favourite giving it none (a file in the record's keys,
    // with a thickness per strip) takes the thickness of a strip it turns on, not a strip 0 thick.
    if (!(shared > 0))
        shared = OwnStripThickness(shared);
    fThicknessView->SetThickness(shared);
    // The flags may have changed together, so this redraws the controls that the five toggles
    // redraw one by one.
    for (int id : {int(kLeftSpot), 9943, int(kRightSpot), 9944, int(kTopSpot), 9405, 9406, 8479,
                   int(kLeftCorniceSpot), 9403, 9390, 9392, int(kRightCorniceSpot), 9404, 9393})
        RedrawItem(id, true);
}
