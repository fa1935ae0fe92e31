/*
 * Shows and stores what goes with a chosen lock case: component lists, lock position, rods and rod
 * guides. The component lists look the case up and either offer a choice or pin the prescribed
 * article. The detail views hold working copies: SetRecord loads them, ShowValues puts them into
 * the dialog, ReadValues takes them back and FillFittingRecord stores them, the position in the
 * front's active element and the rod data in the fitting record. Init resets a view, so it has to
 * run before SetRecord.
 */
#include "fittings/doors/SchlossListViews.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "database/tables/SchlossTabellen.h"
#include "dialogs/LayoutManagerDialog.h"
#include "fittings/doors/SchlossFilter.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

// A typed count held in a byte: a larger one is 255, a negative one or a text that is no number 0.
uint8_t CountByte(const TXString& text)
{
    // Leading digits count, so "12 pcs" gives 12. Clamping comes before the cast because 256 would
    // otherwise wrap to 0.
    const std::string s = text.bytes();
    char* end = nullptr;
    const long value = std::strtol(s.c_str(), &end, 10);
    if (end == s.c_str())
        return 0;
    return static_cast<uint8_t>(std::clamp<long>(value, 0, 255));
}

TXString Decimal(int value)
{
    TXString text;
    text << value;
    return text;
}

// Tells the guide view's SetRecord that it was handed a lock-case record, which holds one guide
// total instead of two counts.
constexpr int16_t kLockCaseKind = 36;

}  // namespace

// SchlossListBrowserDetailView -----------------------------------------------------------------------

SchlossListBrowserDetailView::SchlossListBrowserDetailView(SQLiteTable* table, BeschlaegeFilter* filter,
                                                           int16_t caseColumn)
    : BeschlaegeListBrowserDetailView(table, filter), fCaseTable(std::make_unique<SchlossKasten>()),
      fCaseColumn(caseColumn)
{
}

SchlossListBrowserDetailView::~SchlossListBrowserDetailView() = default;

// Fills the list for the given case. The id is used just in the fallback to the base class, which
// runs when the case is not found or the list has no case column.
void SchlossListBrowserDetailView::Show(const TXString& id, const TXString& listOrderNumber,
                                        const TXString& listSupplier)
{
    // The case list hands on its texts as shown, with a supplier's "&" doubled.
    const TXString orderNumber = LayoutManagerDialog::FromDialogText(listOrderNumber);
    const TXString supplier = LayoutManagerDialog::FromDialogText(listSupplier);
    const TXString caseId = fCaseTable->GetIdForOrderNumber(orderNumber, supplier);
    // The lookup must succeed before GetText below, which reads the component column of the case
    // found here.
    const bool found = !caseId.IsEmpty() && fCaseTable->FindByIdSupplier(caseId, orderNumber, supplier);
    if (!found || fCaseColumn == kNoCaseColumn) {
        BeschlaegeListBrowserDetailView::Show(id, orderNumber, supplier);
        return;
    }
    DeleteAllRows();
    // An open column leaves the choice to the user, so the list is enabled if it has rows.
    // Otherwise the case prescribes the article: the list is locked and its first row selected, so
    // the component still counts as chosen.
    const bool open = fCaseTable->GetText(fCaseColumn) == SchlossKasten::kAnyComponent;
    Fill(GetFilter(), GetTable(), !open);
    fPrescribed = !open;
    EnableControl(open && GetRowCount() > 0);
    if (fPrescribed)
        SelectRow(1);
}

void SchlossListBrowserDetailView::RefreshFromCaseList(BeschlaegeListBrowserView& caseList)
{
    // Show clears the rows itself only when it finds the case; clearing here covers its fallback
    // too.
    DeleteAllRows();
    Show(TXString(), caseList.GetSelectedId(), caseList.GetSelectedSupplier());
}

void SchlossListBrowserDetailView::UpdateHookList(BeschlaegeListBrowserView& caseList, SQLiteSalesTable& caseTable,
                                                  bool hookFlag)
{
    // The flag is set before the selection is applied, so a query started from there already sees
    // the new rod state. Lists with another kind of filter just skip this step.
    if (auto* hooks = dynamic_cast<SchlossFanghakenFilter*>(GetFilter()))
        hooks->SetHookFlag(hookFlag);
    ApplySelectionToFilter(caseList, caseTable);
}

// SchlossKastenDetailView ----------------------------------------------------------------------------

SchlossKastenDetailView::SchlossKastenDetailView(LayoutManagerDialog* dialog, int32_t usage, bool doubleDoor,
                                                 int32_t direction)
{
    // Init comes first because it resets usage and direction; called after the assignments it
    // would overwrite them with its defaults.
    Init(dialog);
    fUsage = usage;
    fDoubleDoor = doubleDoor;
    fDirection = direction;
}

void SchlossKastenDetailView::Init(LayoutManagerDialog* dialog)
{
    fDialog = dialog;
    fNode = nullptr;
    fDistanceA = fDistanceB = fDistanceC = fRememberedB = fRememberedC = 0;
    fFromFloor = false;
    fUsage = kDoorUsage;
    fDirection = 1;
    fPositionType = kMiddle;
}

// Loads the working copies from the node's active element. Without a node or an element they keep
// their earlier values, but the new node is remembered all the same.
void SchlossKastenDetailView::SetRecord(FrontNode* node)
{
    fNode = node;
    const FrontElement* e = node ? node->GetActiveElement() : nullptr;
    if (!e)
        return;
    fDistanceA = e->GetLockHorizontalOffset(0);
    fDistanceB = e->GetLockVerticalOffset(0);
    fDistanceC = e->GetLockFloorDistance(0);
    fFromFloor = e->IsLockFromFloor(0);
    fPositionType = e->GetLockPositionType(0, 0, false, false);
}

bool SchlossKastenDetailView::IsRadioOn(int16_t item) const { return fDialog && fDialog->IsItemChecked(item); }

double SchlossKastenDetailView::ReadDistance(int16_t item) const
{
    return fDialog ? fDialog->GetDimensionValue(item) : 0.0;
}

void SchlossKastenDetailView::ShowDistance(int16_t item, double value)
{
    if (fDialog)
        fDialog->SetDimensionValue(item, value);
}

void SchlossKastenDetailView::ShowValues()
{
    if (!fDialog)
        return;
    // A door uses the distance field for the floor distance or the vertical offset, and the second
    // field for the horizontal offset on double doors. A drawer has just the horizontal offset,
    // shown in the first field.
    if (IsDoor()) {
        fDialog->SetItemPicture(kDistancePicture, "lockdistancedoor");
        ShowDistance(kDistance, IsRadioOn(kRadioFromFloor) ? fDistanceC : fDistanceB);
        if (fDoubleDoor)
            ShowDistance(kSecondDistance, fDistanceA);
    } else {
        fDialog->SetItemPicture(kDistancePicture, "lockdistancedrawer");
        ShowDistance(kDistance, fDistanceA);
    }
    int16_t radio = 0;
    // Must be tested before the plain bottom case: a lock measured from the floor also has the
    // type kBottom, and fFromFloor alone tells them apart.
    if (IsDoor() && fPositionType == kBottom && fFromFloor)
        radio = kRadioFromFloor;
    else if (fPositionType == kBottom || fPositionType == kLeft)
        radio = kRadioBottom;
    else if (fPositionType == kMiddle)
        radio = kRadioCenter;
    else if (fPositionType == kTop || fPositionType == kRight)
        radio = kRadioTop;
    if (radio)
        fDialog->SetItemChecked(radio, true);
}

// Takes the position from the dialog. Without a dialog the distances become 0 and the position
// kMiddle.
void SchlossKastenDetailView::ReadValues()
{
    // Cleared first so that measures not in use are stored as 0: a door lock 900 from the floor
    // ends with fDistanceC 900 and fDistanceB 0. The remembered values are left alone.
    fDistanceA = fDistanceB = fDistanceC = 0;
    fFromFloor = false;
    if (IsDoor()) {
        if (IsRadioOn(kRadioFromFloor)) {
            fDistanceC = fRememberedC = ReadDistance(kDistance);
            fFromFloor = true;
        } else {
            fDistanceB = fRememberedB = ReadDistance(kDistance);
        }
        if (fDoubleDoor)
            fDistanceA = ReadDistance(kSecondDistance);
    } else {
        fDistanceA = ReadDistance(kDistance);
    }
    // Drawers share the door's radio buttons: bottom means left and top means right, the reverse
    // of the mapping in ShowValues.
    if (IsRadioOn(kRadioBottom))
        fPositionType = IsDoor() ? kBottom : kLeft;
    else if (IsRadioOn(kRadioTop))
        fPositionType = IsDoor() ? kTop : kRight;
    else if (IsDoor() && IsRadioOn(kRadioFromFloor))
        fPositionType = kBottom;
    else
        fPositionType = kMiddle;
}

void SchlossKastenDetailView::HandleEvent(int16_t item)
{
    switch (item) {
    case kDistance:
        ReadValues();
        break;
    case kRadioTop:
    case kRadioCenter:
    case kRadioBottom:
        // The remembered distance goes into the field before ReadValues reads it back; otherwise
        // the floor distance would be taken as the vertical offset. Typing 50 at centre, switching
        // to floor and back shows 50 again.
        if (IsDoor())
            ShowDistance(kDistance, fRememberedB);
        ReadValues();
        break;
    case kRadioFromFloor:
        if (IsDoor())
            ShowDistance(kDistance, fRememberedC);
        ReadValues();
        break;
    default:
        break;
    }
}

void SchlossKastenDetailView::Show(const TXString&, const TXString&, const TXString&)
{
    if (fDialog)
        fDialog->EnableItem(kPositionGroup, true);
    ShowValues();
}

// Greys out the position group but keeps the values visible; nothing is reset.
void SchlossKastenDetailView::Clear()
{
    if (fDialog)
        fDialog->EnableItem(kPositionGroup, false);
    ShowValues();
}

// The position goes into the node's active element. The record is checked for null but not
// written, and false means nothing was stored.
bool SchlossKastenDetailView::FillFittingRecord(const TXString&, const TXString&, const TXString&,
                                                FittingRecord* record)
{
    if (!record)
        return false;
    // Reads the dialog once more because HandleEvent does not react to the second distance, which
    // would otherwise be missed.
    ReadValues();
    FrontElement* e = fNode ? fNode->GetActiveElement() : nullptr;
    if (!e)
        return false;
    e->SetLockHorizontalOffset(0, fDistanceA);
    e->SetLockVerticalOffset(0, fDistanceB);
    e->SetLockFloorDistance(0, fDistanceC);
    e->SetLockFromFloor(0, fFromFloor);
    e->SetLockPosition(fPositionType, 0);
    return true;
}

// SchlossStangeDetailView ----------------------------------------------------------------------------

void SchlossStangeDetailView::Init(LayoutManagerDialog* dialog)
{
    fDialog = dialog;
    // Both rods count as fitted until a record says otherwise; SetRecord with null keeps this
    // default.
    fTopRod = fBottomRod = true;
}

void SchlossStangeDetailView::SetRecord(const FittingRecord* record)
{
    if (!record)
        return;
    fTopRod = record->GetRodFlagA();
    fBottomRod = record->GetRodFlagB();
}

void SchlossStangeDetailView::ShowValues()
{
    if (!fDialog)
        return;
    fDialog->SetItemChecked(kTopRod, fTopRod);
    fDialog->SetItemChecked(kBottomRod, fBottomRod);
}

void SchlossStangeDetailView::ReadValues()
{
    if (!fDialog)
        return;
    fTopRod = fDialog->IsItemChecked(kTopRod);
    fBottomRod = fDialog->IsItemChecked(kBottomRod);
}

void SchlossStangeDetailView::Show(const TXString&, const TXString&, const TXString&)
{
    if (fDialog)
        fDialog->EnableItem(kRodGroup, true);
    ShowValues();
}

void SchlossStangeDetailView::Clear()
{
    if (fDialog)
        fDialog->EnableItem(kRodGroup, false);
    ShowValues();
}

bool SchlossStangeDetailView::FillFittingRecord(const TXString&, const TXString&, const TXString&,
                                                FittingRecord* record)
{
    // The working copies are refreshed even when nothing is stored. The record's flags change only
    // while the guide list is enabled; otherwise they stay as they were and the result is false.
    ReadValues();
    if (!record || !fDialog || !fDialog->IsItemEnabled(kGuideList))
        return false;
    record->SetRodFlagA(fTopRod);
    record->SetRodFlagB(fBottomRod);
    return true;
}

// SchlossStangenFuehrungDetailView -------------------------------------------------------------------

void SchlossStangenFuehrungDetailView::Init(LayoutManagerDialog* dialog)
{
    fDialog = dialog;
    // The counts are kept as typed text and become numbers in FillFittingRecord, so an unfinished
    // entry survives until then.
    fTop = fBottom = TXString("1");
}

void SchlossStangenFuehrungDetailView::SetRecord(const FittingRecord* record)
{
    if (!record)
        return;
    if (record->GetFittingKind() == kLockCaseKind) {
        // The total of the case is shared between top and bottom by integer division: 4 gives 2
        // and 2, and 5 gives 2 and 2 as well.
        const int half = record->GetRodGuideField() / 2;
        fTop = fBottom = Decimal(half);
        return;
    }
    fTop = Decimal(record->GetRodGuideCountA());
    fBottom = Decimal(record->GetRodGuideCountB());
}

void SchlossStangenFuehrungDetailView::ShowValues()
{
    if (!fDialog)
        return;
    fDialog->SetItemText(kTopQuantity, fTop);
    fDialog->SetItemText(kBottomQuantity, fBottom);
}

void SchlossStangenFuehrungDetailView::ReadValues()
{
    if (!fDialog)
        return;
    fTop = fDialog->GetItemText(kTopQuantity);
    fBottom = fDialog->GetItemText(kBottomQuantity);
}

// Reads the rod checkboxes in the dialog, not the rod view's members, so the rod view has to show
// its flags before this runs.
void SchlossStangenFuehrungDetailView::UpdateEnabling()
{
    if (!fDialog)
        return;
    fDialog->EnableItem(kTopQuantity, fDialog->IsItemChecked(SchlossStangeDetailView::kTopRod));
    fDialog->EnableItem(kBottomQuantity, fDialog->IsItemChecked(SchlossStangeDetailView::kBottomRod));
}

void SchlossStangenFuehrungDetailView::HandleEvent(int16_t item)
{
    if (item == kTopQuantity || item == kBottomQuantity)
        ReadValues();
}

void SchlossStangenFuehrungDetailView::Show(const TXString&, const TXString&, const TXString&)
{
    if (fDialog)
        fDialog->EnableItem(kGuideGroup, true);
    // Follows the enabling of the group, so the state of the single fields has the last word:
    // without a top rod its quantity stays disabled.
    UpdateEnabling();
    ShowValues();
}

void SchlossStangenFuehrungDetailView::Clear()
{
    if (fDialog)
        fDialog->EnableItem(kGuideGroup, false);
    ShowValues();
}

bool SchlossStangenFuehrungDetailView::FillFittingRecord(const TXString&, const TXString&, const TXString&,
                                                         FittingRecord* record)
{
    if (!record)
        return false;
    ReadValues();
    // A side without its rod is stored with 0 guides whatever its field says. With the top rod off
    // and "3" in both fields, the record gets 0 and 3; without a dialog both are 0.
    const bool top = fDialog && fDialog->IsItemChecked(SchlossStangeDetailView::kTopRod);
    const bool bottom = fDialog && fDialog->IsItemChecked(SchlossStangeDetailView::kBottomRod);
    record->SetRodGuideCountA(top ? CountByte(fTop) : 0);
    record->SetRodGuideCountB(bottom ? CountByte(fBottom) : 0);
    return true;
}
