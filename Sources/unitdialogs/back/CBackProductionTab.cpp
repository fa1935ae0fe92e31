/*
 * Keeps four inset flags and one distance apart from the unit: LoadFromCabinet() takes them from
 * the back's record and StoreValues() writes them back, so a click changes just the page until
 * then. The clickable items hand their corner to ToggleInset(), which flips a flag and redraws two
 * pictures. PictureOf() picks bitmaps by joining the unit's current corner joints with the page's
 * unsaved flags, and Draw() paints them. UpdatePage() locks the page for back kinds other than 2,
 * 3 and 7 and while the document preset is in use. Presets carry the same five values.
 */
#include "unitdialogs/back/CBackProductionTab.h"

#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"

namespace {

using Set = CarcassPictureSet;

// The initialiser is positional, so an id's place decides its use. Some rows are not ascending
// (31291, 31294, 31293, 31292) and must not be sorted.
const Set::Groups kGroups{
    {31291, 31294, 31293, 31292}, {31295, 31296, 31297, 31298}, {31299, 31300, 31301, 31302},
    {31307, 31308, 31309, 31310}, {31303, 31304, 31305, 31306}, {31311, 31312, 31314, 31313},
    {31318, 31317, 31316, 31315},
};
constexpr int kFaceBitmap = 1897, kDetailSide = 31319, kDetailBoard = 31320;

bool HasStretchers(const CabinetUnit* unit) { return unit && Set::HasStretchers(*unit); }

}  // namespace

BackProductionTabDialogItem::BackProductionTabDialogItem(CBackProductionTab* page, int32_t pictureId)
    : PictureDialogTabItem(page, pictureId), fPage(page)
{
}

// Each of these classes serves two controls, the corner picture and the board end beside it, so a
// click on either flips the same flag.
void BPLinksObenDialogItem::OnClick() { fPage->ToggleInset(Set::kTopLeft); }
void BPLinksUntenDialogItem::OnClick() { fPage->ToggleInset(Set::kBottomLeft); }
void BPRechtsObenDialogItem::OnClick() { fPage->ToggleInset(Set::kTopRight); }
void BPRechtsUntenDialogItem::OnClick() { fPage->ToggleInset(Set::kBottomRight); }

CBackProductionTab::CBackProductionTab(BackDialogNew* dialog)
    : CBackDialogTab(kTemplate, dialog),
      fPictures(HasStretchers(dialog ? dialog->GetCabinetUnit() : nullptr), kGroups)
{
    // In a constructor this virtual call runs this class's own version. It has to come after the
    // base is built, because Unit() goes through fBackDialog.
    LoadFromCabinet(Unit());
}

CBackProductionTab::~CBackProductionTab() = default;

CabinetUnit* CBackProductionTab::Unit() const { return fBackDialog ? fBackDialog->GetCabinetUnit() : nullptr; }

void CBackProductionTab::LoadFromCabinet(CabinetUnit* unit)
{
    // Without a unit, back model or record the flags and the distance stay as they were, which on
    // the first call means no insets and 0.
    const BackRecord* record = unit && unit->GetBackModel() ? unit->GetBackModel()->GetRecord() : nullptr;
    if (!record)
        return;
    fInset[Set::kTopLeft] = record->IsGrooveRebateInsetLT();
    fInset[Set::kBottomLeft] = record->IsGrooveRebateInsetLB();
    fInset[Set::kTopRight] = record->IsGrooveRebateInsetRT();
    fInset[Set::kBottomRight] = record->IsGrooveRebateInsetRB();
    fDistance = record->GetGrooveRebateInsetDim();
}

bool CBackProductionTab::InitDialog()
{
    SetHelpTextItem(-1, 1400);
    for (int id : {kTopBoard, kBottomBoard, kLeftSide, kRightSide})
        AddHelpItem(id, 556, -1, true);
    for (auto [help, a, b] : {std::tuple{553, kCornerTL, kEndTL}, {552, kCornerBL, kEndBL}, {555, kCornerTR, kEndTR},
                              {554, kCornerBR, kEndBR}})
        AddHelpItem(a, help, b, true);
    AddHelpItem(kFace, 556, -1, true);
    AddHelpItem(kDetail, 551, -1, true);
    AddHelpItem(kDistance, 550, -1, false);
    // The order is a contract with UpdatePage(): corner c has its picture at 2 * c and its board
    // end at 2 * c + 1, with corners counted as in kCornerPictures. Bottom left is c = 1 and so
    // owns slots 2 and 3.
    fCornerItems[0] = new BPLinksObenDialogItem(this, kCornerTL);
    fCornerItems[1] = new BPLinksObenDialogItem(this, kEndTL);
    fCornerItems[2] = new BPLinksUntenDialogItem(this, kCornerBL);
    fCornerItems[3] = new BPLinksUntenDialogItem(this, kEndBL);
    fCornerItems[4] = new BPRechtsObenDialogItem(this, kCornerTR);
    fCornerItems[5] = new BPRechtsObenDialogItem(this, kEndTR);
    fCornerItems[6] = new BPRechtsUntenDialogItem(this, kCornerBR);
    fCornerItems[7] = new BPRechtsUntenDialogItem(this, kEndBR);
    for (PictureItem* item : fCornerItems)
        AddPictureItem(item);
    // The shifts are relative: applied twice to the same controls they would move kEndBR by 4
    // instead of 2.
    if (fFirstInit) {
        // The bitmaps are a pixel off their controls.
        for (auto [id, dx, dy] : {std::tuple{kTopBoard, 0, 1}, {kCornerTL, 0, 1}, {kCornerTR, 0, 1},
                                  {kEndTL, 1, 1}, {kEndTR, 0, 1}, {kEndBL, 1, 0}, {kEndBR, 2, 0}})
            MoveItemBy(id, dx, dy);
        fFirstInit = false;
    }
    FocusItem(kDistance, true);
    return false;
}

void CBackProductionTab::ShowValues()
{
    UpdatingGuard guard(this);
    SetItemDimensionOrDash(kDistance, fDistance);
}

// The insets have no edit to read; ToggleInset() keeps fInset current by itself.
void CBackProductionTab::ReadControls() { fDistance = GetEditReal(kDistance); }

void CBackProductionTab::StoreValues()
{
    ReadControls();
    CabinetUnit* unit = Unit();
    BackRecord* record = unit && unit->GetBackModel() ? unit->GetBackModel()->GetRecord() : nullptr;
    if (!record)
        return;
    record->SetGrooveRebateInsetLT(fInset[Set::kTopLeft]);
    record->SetGrooveRebateInsetLB(fInset[Set::kBottomLeft]);
    record->SetGrooveRebateInsetRT(fInset[Set::kTopRight]);
    record->SetGrooveRebateInsetRB(fInset[Set::kBottomRight]);
    record->SetGrooveRebateInsetDim(fDistance);
}

void CBackProductionTab::ToggleInset(Corner corner)
{
    // Both pictures of the corner depend on this flag through PictureOf(), so both need a redraw.
    fInset[corner] = !fInset[corner];
    RedrawItem(kCornerPictures[corner], true);
    RedrawItem(kEndPictures[corner], true);
}

void CBackProductionTab::UpdatePage()
{
    // Starts from everything enabled and then takes away; the other way round, this call would
    // undo the restrictions below.
    EnableControls(true);
    CabinetUnit* unit = Unit();
    if (unit) {
        const Set::Inputs in = Set::ReadUnit(*unit);
        // A mitred corner has no inset; the one distance serves every corner that can have one.
        bool anyInset = false;
        // With two corners of kind 'G' and two of another kind the distance stays enabled, while
        // the four pictures of the 'G' corners are disabled. Four 'G' corners disable the distance
        // too.
        for (int c = 0; c < 4; ++c)
            anyInset = anyInset || in.corners[c] != 'G';
        EnableItem(kDistance, anyInset);
        for (int c = 0; c < 4; ++c) {
            EnablePictureItem(fCornerItems[2 * c], in.corners[c] != 'G');
            EnablePictureItem(fCornerItems[2 * c + 1], in.corners[c] != 'G');
        }
    }
    // The early return is the one way to leave the page usable. A document preset, a missing
    // dialog or another kind falls through to the final disabling.
    if (fBackDialog && !fBackDialog->GetUseDocumentPreset()) {
        fKind = fBackDialog->GetBackKind();
        if (fKind == 2 || fKind == 3 || fKind == 7)
            return;
    }
    EnableControls(false);
}

void CBackProductionTab::EnableControls(bool enable)
{
    EnableItem(kDistance, enable);
    for (PictureItem* item : fCornerItems)
        EnablePictureItem(item, enable);
    RedrawPictures();
}

void CBackProductionTab::RedrawPictures()
{
    for (int id : {kFace, kCornerTR, kEndTR, kCornerBR, kEndBR, kCornerTL, kEndTL, kCornerBL, kEndBL})
        RedrawItem(id, true);
}

void CBackProductionTab::OnDocumentDefaultsChanged(bool /*useDefaults*/) { RedrawPictures(); }

int CBackProductionTab::PictureOf(int control) const
{
    const CabinetUnit* unit = Unit();
    if (!unit)
        return 0;
    // The unit supplies the joints, but its stored insets are replaced by the page's flags, so the
    // pictures show clicks that StoreValues() has not written yet.
    Set::Inputs in = Set::ReadUnit(*unit);
    for (int c = 0; c < 4; ++c)
        in.inset[c] = fInset[c];
    switch (control) {
    case kFace: return kFaceBitmap;
    case kDetail: {
        // A single corner with a letter other than 'B' is enough to switch the detail to
        // kDetailSide.
        bool allBoard = true;
        for (char letter : in.corners)
            allBoard = allBoard && letter == 'B';
        return allBoard ? kDetailBoard : kDetailSide;
    }
    case kTopBoard: return fPictures.TopBoard(in);
    case kBottomBoard: return fPictures.BottomBoard(in);
    case kLeftSide: return fPictures.Side(in, true);
    case kRightSide: return fPictures.Side(in, false);
    default: break;
    }
    for (int c = 0; c < 4; ++c) {
        if (control == kCornerPictures[c])
            return fPictures.CornerPicture(in, Corner(c));
        if (control == kEndPictures[c])
            return fPictures.BoardEnd(in, Corner(c));
    }
    return 0;
}

void CBackProductionTab::Draw(CDC* dc)
{
    for (int id : {kFace, kDetail, kTopBoard, kBottomBoard, kLeftSide, kRightSide, kCornerTL, kCornerBL, kCornerTR,
                   kCornerBR, kEndTL, kEndBL, kEndTR, kEndBR})
        DrawTransparentBitmap(dc, kOrigin, id, PictureOf(id));
}

// ---- presets ----

void CBackProductionTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    writer.WriteBoolValue("GrooveRebateInsetLT", fInset[Set::kTopLeft]);
    writer.WriteBoolValue("GrooveRebateInsetLB", fInset[Set::kBottomLeft]);
    writer.WriteBoolValue("GrooveRebateInsetRT", fInset[Set::kTopRight]);
    writer.WriteBoolValue("GrooveRebateInsetRB", fInset[Set::kBottomRight]);
    writer.WriteDimension("GrooveRebateInsetDim", fDistance);
}

void CBackProductionTab::ReadPreferences(LWFileReader& reader)
{
    // Absent keys clear the insets: a preset without them has none.
    if (m_hWnd)
        ReadControls();
    fInset[Set::kTopLeft] = reader.GetBool("GrooveRebateInsetLT", false);
    fInset[Set::kBottomLeft] = reader.GetBool("GrooveRebateInsetLB", false);
    fInset[Set::kTopRight] = reader.GetBool("GrooveRebateInsetRT", false);
    fInset[Set::kBottomRight] = reader.GetBool("GrooveRebateInsetRB", false);
    fDistance = reader.GetDimension("GrooveRebateInsetDim");
    // A preset can be read before the page has a window; the members are then set and the controls
    // left alone.
    if (m_hWnd) {
        RedrawPictures();
        ShowValues();
        UpdateControls();
    }
}
