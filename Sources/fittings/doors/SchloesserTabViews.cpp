/*
 * Builds the two pages of the lock dialog: one for the case with its keeper, collar, barrel and
 * key, one for the rods with their guides, hooks and anchor. Each page lays out its controls, ties
 * catalogue lists to the dialog's case list, selects what the stored records name, narrows the
 * lists as the user chooses and writes the choice back. AttachComponentView creates the lists, and
 * the loading, event and saving methods return early without them. Both pages save under one
 * component id, and the rod page looks up the case record, so the case page has to save first.
 */
#include "fittings/doors/SchloesserTabViews.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "database/views/ListBrowserColumn.h"
#include "dialogs/LayoutManagerDialog.h"
#include "fittings/doors/LockRecords.h"
#include "fittings/doors/SchlossFilter.h"
#include "fittings/doors/SchlossStrings.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

namespace ls = schlossstrings;
namespace lr = lockrecords;

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

TXString Text(int16_t id) { return GetDialogControlString(id); }

constexpr uint32_t kDoorCode = MakeTag('D', 'O', 'O', 'R');

// Selectors of the stored components (the fields they read: fittings/BeschlaegeTabView.cpp).
constexpr int32_t kSelectRodGuide = 2000, kSelectHookLeft = 2001, kSelectHookRight = 2002, kSelectAnchor = 2003,
                  kSelectCollar = 2004, kSelectKey = 2005, kSelectKeeper = 2006, kSelectCaseBarrel = 37;

// The barrel table's columns of the collar a barrel takes and of the key it prescribes ("NONE": any).
constexpr int16_t kBarrelCollarColumn = 4;
constexpr int16_t kBarrelKeyColumn = 6;

}  // namespace

// SchloesserTabViewBase ------------------------------------------------------------------------------

SchloesserTabViewBase::SchloesserTabViewBase(FittingList* fittings, FrontNode* node, bool doubleDoor, int32_t usage,
                                             int32_t direction, uint8_t* leftDoor)
    : BeschlaegeTabView(nullptr, fittings, node, kDoorCode, lr::kSide, usage),
      fDoubleDoor(doubleDoor),
      fLeftDoor(leftDoor),
      fDirection(direction)
{
}

// The page doesn't call the host itself: the dialog relays the call, and without a dialog the page
// isn't added.
void SchloesserTabViewBase::AddToTabControl(int32_t hostDialog, int16_t tabControl, int16_t group)
{
    if (fDialog)
        fDialog->RelayTabViewCall(hostDialog, tabControl, group);
}

// Gives an empty string when no row is selected, which SelectedId turns into an empty id. The list
// keeps its text in the dialog's form, so it is converted before it is looked up or stored.
TXString SchloesserTabViewBase::SelectedOrderNumber(BeschlaegeListBrowserView& list)
{
    return list.HasSelection() ? FromDialogText(list.GetSelectedId()) : TXString();
}

// Reads the same selected row as SelectedOrderNumber. The two belong together, because SelectedId
// looks an article up by order number and supplier.
TXString SchloesserTabViewBase::SelectedSupplier(BeschlaegeListBrowserView& list)
{
    return list.HasSelection() ? FromDialogText(list.GetSelectedSupplier()) : TXString();
}

// Resolves the selection to a catalogue id in two steps: the row gives order number and supplier,
// the table gives the id for that pair. The table passed has to be the one behind the list, or the
// number is looked up among other articles.
TXString SchloesserTabViewBase::SelectedId(BeschlaegeListBrowserView& list, SQLiteSalesTable& table)
{
    const TXString orderNumber = SelectedOrderNumber(list);
    if (orderNumber.IsEmpty())
        return TXString();
    return table.GetIdForOrderNumber(orderNumber, SelectedSupplier(list));
}

// Searches under the page's current component id and side, and leaves the code in fComponentCode
// as a side effect. Once FindCaseRecordAndId or MoveToRightDoorIfChosen has shifted the id, the
// same call finds the right door's records. Returns null without a fitting list.
FittingRecord* SchloesserTabViewBase::FindRecord(uint32_t code, int16_t kind)
{
    fComponentCode = code;
    return fFittings ? fFittings->Find(code, fComponentId, fSide, kind) : nullptr;
}

// Finds the stored case and with it the door it sits on. The page's own id is tried first, then
// that id plus RightLeafIdOffset. With id 12 and a lock on the right door, the first search fails,
// the second finds it under 12 + RightLeafIdOffset, and the page keeps that id, so later
// FindRecord calls for barrel or rod search the same door.
FittingRecord* SchloesserTabViewBase::FindCaseRecordAndId()
{
    if (FittingRecord* record = FindRecord(lr::kCaseCode, lr::kCaseKind))
        return record;
    if (!fFittings)
        return nullptr;
    // Searched with a shifted copy of the id, so that a miss leaves fComponentId as it was.
    FittingRecord* right = fFittings->Find(lr::kCaseCode, fComponentId + RightLeafIdOffset, fSide, lr::kCaseKind);
    if (right)
        fComponentId += RightLeafIdOffset;
    return right;
}

// Points fComponentId at the chosen door before saving. It goes back to the unshifted id first, so
// a second call doesn't add the offset twice: node 12 gives 12 for the left door and 12 +
// RightLeafIdOffset for the right, whichever door was loaded.
void SchloesserTabViewBase::MoveToRightDoorIfChosen()
{
    // From the node's own id: a lock loaded from the right door and moved to the left files under the left.
    if (fFrontNode)
        fComponentId = fFrontNode->GetId();
    else if (fComponentId >= RightLeafIdOffset)
        fComponentId -= RightLeafIdOffset;
    // The flag is 0 for a single door too (see the end of LoadFittings), so fDoubleDoor has to be
    // tested with it; otherwise a single door's lock would be filed under a right door.
    if (fDoubleDoor && fLeftDoor && !*fLeftDoor)
        fComponentId += RightLeafIdOffset;
}

void SchloesserTabViewBase::AddStandardColumns(BeschlaegeListBrowserView& list, const TXString& title)
{
    list.AddStandardColumns(title);
}

// SchloesserSchlossTabView ---------------------------------------------------------------------------

SchloesserSchlossTabView::SchloesserSchlossTabView(FittingList* fittings, FrontNode* node, bool doubleDoor,
                                                   int32_t usage, int32_t direction, uint8_t* leftDoor)
    : SchloesserTabViewBase(fittings, node, doubleDoor, usage, direction, leftDoor)
{
}

SchloesserSchlossTabView::~SchloesserSchlossTabView() = default;

// Creates the tables, the lists with their filters and the links to the case list. Tables come
// first, because each list takes a plain pointer to its table while the page stays the owner. The
// filters start with empty ids and get the selected case later, through EnableControls and
// ShowKeysForCase. Other methods test fKeeperList to learn whether this call has run.
void SchloesserSchlossTabView::AttachComponentView(BeschlaegeListBrowserView* caseList, SQLiteTable* caseTable)
{
    fCaseList = caseList;
    // Null if the table is of another type. LoadFittings then skips selecting the case, and
    // EnableControls, ShowKeysForCase and SaveValues do nothing.
    fCaseTable = dynamic_cast<SchlossKasten*>(caseTable);
    fCaseDetail = std::make_unique<SchlossKastenDetailView>(fDialog, fUsage, fDoubleDoor, fDirection);
    fCollars = std::make_unique<SchlossRosetten>();
    fKeepers = std::make_unique<SchlossSchliessBleche>();
    fBarrels = std::make_unique<SchlossEinsaetze>();
    fKeys = std::make_unique<SchlossSchluessel>();
    fKeeperList = std::make_unique<SchlossListBrowserDetailView>(fKeepers.get(), new SchlossSchliessBlechFilter(fUsage, ""),
                                                                 SchlossKasten::kKeeper);
    fBarrelList = std::make_unique<SchlossListBrowserDetailView>(fBarrels.get(), new SchlossEinsaetzeFilter(fUsage, ""),
                                                                 SchlossKasten::kBarrel);
    // Unlike the other three lists, the key list has no SchlossKasten column. Its rows are
    // narrowed by ShowKeysForCase or ShowKeysForBarrel instead of EnableControls.
    fKeyList = std::make_unique<BeschlaegeListBrowserDetailView>(fKeys.get(), new SchlossSchluesselFilter(fUsage, "", ""));
    fCollarList = std::make_unique<SchlossListBrowserDetailView>(fCollars.get(), new SchlossRosettenFilter(fUsage, ""),
                                                                 SchlossKasten::kCollar);
    fKeeperList->Attach(fDialog, kKeeperList, fUsage);
    fBarrelList->Attach(fDialog, kBarrelList, fUsage);
    fKeyList->Attach(fDialog, kKeyList, fUsage);
    fCollarList->Attach(fDialog, kCollarList, fUsage);
    if (!fCaseList)
        return;
    // The page still owns these views and passes plain pointers, so it has to live as long as the
    // case list uses them.
    fCaseList->AddDetailView(fKeeperList.get());
    fCaseList->AddDetailView(fBarrelList.get());
    fCaseList->AddDetailView(fKeyList.get());
    fCaseList->AddDetailView(fCollarList.get());
    fCaseList->AddDetailView(fCaseDetail.get());
}

// Lays the page out from top to bottom: the position group, then the four lists. Items are placed
// relative to one another, so a control has to be created before another is anchored to it. The
// radio buttons, distance fields and distance picture use ids of SchlossKastenDetailView, which
// also gets their events through HandleEvent. Returns the id of the pane that holds everything.
int16_t SchloesserSchlossTabView::CreatePane(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    using Detail = SchlossKastenDetailView;
    const bool door = IsDoor();
    // Only doors come in pairs: a drawer gets no door picture or second distance even if
    // fDoubleDoor is set.
    const bool pair = door && fDoubleDoor;
    L.CreateGroupBox(d, kPane, Text(ls::kCase), false);
    L.SetEdgeBinding(d, kPane, true, true, true, true);
    L.CreateGroupBox(d, kPositionGroup, Text(ls::kPosition), true);
    L.SetFirstGroupItem(d, kPane, kPositionGroup);
    L.SetEdgeBinding(d, kPositionGroup, true, true, true, false);
    L.CreateGroupBox(d, kPositionInner, TXString(), false);
    L.SetFirstGroupItem(d, kPositionGroup, kPositionInner);
    L.CreateStaticText(d, kPositionLabel, Text(ls::kPositionLabel), -1);
    L.SetFirstGroupItem(d, kPositionInner, kPositionLabel);
    // The same three ids serve both uses. For a door they read top, center and bottom, for a
    // drawer right, center and left, so an id alone doesn't tell the direction.
    L.CreateRadioButton(d, Detail::kRadioTop, Text(door ? ls::kTop : ls::kRight));
    L.SetRightItem(d, kPositionLabel, Detail::kRadioTop, 0, 0);
    L.CreateRadioButton(d, Detail::kRadioCenter, Text(ls::kCenter));
    L.SetBelowItem(d, Detail::kRadioTop, Detail::kRadioCenter, 0, 0);
    L.CreateRadioButton(d, Detail::kRadioBottom, Text(door ? ls::kBottom : ls::kLeft));
    L.SetBelowItem(d, Detail::kRadioCenter, Detail::kRadioBottom, 0, 0);
    // Only a door has the fourth position, measured from the floor. HandleEvent ends its radio
    // loop at kRadioBottom for a drawer, because this button doesn't exist there.
    if (door) {
        L.CreateRadioButton(d, Detail::kRadioFromFloor, Text(ls::kFromFloor));
        L.SetBelowItem(d, Detail::kRadioBottom, Detail::kRadioFromFloor, 0, 0);
    }
    L.CreateGroupBox(d, kDistanceGroup, TXString(), false);
    L.SetRightItem(d, kPositionInner, kDistanceGroup, 0, 0);
    L.CreateStaticText(d, kDistanceLabel, TXString(), -1);
    L.SetFirstGroupItem(d, kDistanceGroup, kDistanceLabel);
    L.CreateImageControl(d, Detail::kDistancePicture, 53, 31);
    L.SetBelowItem(d, kDistanceLabel, Detail::kDistancePicture, 0, 0);
    L.CreateEditReal(d, Detail::kDistance, kEditKindDimension, 0, 12);
    L.SetRightItem(d, Detail::kDistancePicture, Detail::kDistance, 0, 0);
    // These controls exist for a pair only, so ShowValues, ShowDoorPicture and HandleEvent test
    // for a double door before they touch kDoorPicture.
    if (pair) {
        L.CreateGroupBox(d, kDoorGroup, TXString(), false);
        L.SetRightItem(d, kDistanceGroup, kDoorGroup, 0, 0);
        L.CreateStaticText(d, kDoorLabel, TXString(), -1);
        L.SetFirstGroupItem(d, kDoorGroup, kDoorLabel);
        L.CreateImageControl(d, kDoorPicture, 53, 31);
        L.SetBelowItem(d, kDoorLabel, kDoorPicture, 0, 0);
        L.CreateEditReal(d, Detail::kSecondDistance, kEditKindDimension, 0, 12);
        L.SetRightItem(d, kDoorPicture, Detail::kSecondDistance, 0, 0);
    }
    // Each list hangs below the one before it, so the order in the braces is the order on screen:
    // keeper, collar, barrel, key.
    int16_t above = kPositionGroup;
    for (const int16_t list : {kKeeperList, kCollarList, kBarrelList, kKeyList}) {
        L.CreateListBrowser(d, list, 110, 6);
        L.SetBelowItem(d, above, list, 0, 0);
        L.SetEdgeBinding(d, list, true, true, false, false);
        above = list;
    }
    return kPane;
}

void SchloesserSchlossTabView::CreateColumns()
{
    if (!fKeeperList)
        return;
    AddStandardColumns(*fKeeperList, Text(ls::kKeeper));
    AddStandardColumns(*fCollarList, Text(ls::kCollars));
    AddStandardColumns(*fBarrelList, Text(ls::kBarrel));
    AddStandardColumns(*fKeyList, Text(ls::kKey));
}

// Clears the search text and adds the columns before LoadFittings selects rows in the lists.
void SchloesserSchlossTabView::ShowValues()
{
    // The picture works as a switch between the two doors and has to accept clicks for that.
    if (fDialog && IsDoor() && fDoubleDoor)
        fDialog->SetItemClickable(kDoorPicture, true);
    if (fDialog)
        fDialog->SetItemText(kSearchField, TXString());
    CreateColumns();
    LoadFittings();
}

// Selects in the lists what the stored records name. The case is looked up first, because that
// settles the id under which the barrel is searched. The keeper comes from the case, the barrel
// from its own record or else from the case, and key and collar from either of the two.
// SaveComponents decides where each part is stored, so the two methods have to change together.
void SchloesserSchlossTabView::LoadFittings()
{
    if (!fKeeperList)
        return;
    fCaseDetail->SetRecord(fFrontNode);
    FittingRecord* caseRecord = FindCaseRecordAndId();
    if (caseRecord) {
        if (fCaseList && fCaseTable)
            SelectFittingInList(caseRecord, fCaseTable, fCaseList);
        // Key and collar are tried from the case first. The barrel branch below fills them only
        // where this left no selection, except that a collar stored in the barrel itself takes
        // precedence.
        SelectAccessoryInList(caseRecord, fKeys.get(), fKeyList.get(), kSelectKey, caseRecord);
        SelectAccessoryInList(caseRecord, fKeepers.get(), fKeeperList.get(), kSelectKeeper, caseRecord);
        SelectAccessoryInList(caseRecord, fCollars.get(), fCollarList.get(), kSelectCollar, caseRecord);
    }
    FittingRecord* insert = FindRecord(lr::kBarrelCode, lr::kBarrelKind);
    if (insert) {
        SelectFittingInList(insert, fBarrels.get(), fBarrelList.get());
        // A barrel that takes a collar of its own carries it (as OK stores it): read back from there first.
        const TXString barrelCollar = lr::GetBarrelCollar(*insert);
        if (!lr::IsNoneOrEmpty(barrelCollar))
            SelectOrderNumberInList(barrelCollar, TXString(), insert->GetSupplier(), fCollars.get(), fCollarList.get());
        else if (fCollarList->GetSelectedOrderNumber().IsEmpty())
            SelectAccessoryInList(insert, fCollars.get(), fCollarList.get(), kSelectCollar, insert);
        if (fKeyList->GetSelectedOrderNumber().IsEmpty())
            SelectAccessoryInList(insert, fKeys.get(), fKeyList.get(), kSelectKey, insert);
    } else if (caseRecord) {
        SelectAccessoryInList(caseRecord, fKeys.get(), fKeyList.get(), kSelectKey, caseRecord);
        // Without a barrel record the barrel can still be one the case prescribes. SaveComponents
        // writes no barrel record for such a case, so this is the only place to read it from.
        SelectAccessoryInList(caseRecord, fBarrels.get(), fBarrelList.get(), kSelectCaseBarrel, caseRecord);
        SelectAccessoryInList(caseRecord, fCollars.get(), fCollarList.get(), kSelectCollar, caseRecord);
    }
    // Derives the door from the id FindCaseRecordAndId settled on: for a pair, an id below
    // RightLeafIdOffset gives 1 and a shifted id gives 0. A single door also gives 0, so 0 means
    // the right door only together with fDoubleDoor.
    if (fLeftDoor)
        *fLeftDoor = fComponentId < RightLeafIdOffset && fDoubleDoor ? 1 : 0;
}

// Narrows keepers, barrels and collars to the selected case. Keys are left out, because they
// follow the barrel once one is selected.
void SchloesserSchlossTabView::EnableControls()
{
    if (!fKeeperList || !fCaseList || !fCaseTable)
        return;
    for (SchlossListBrowserDetailView* list : {fKeeperList.get(), fBarrelList.get(), fCollarList.get()})
        list->ApplySelectionToFilter(*fCaseList, *fCaseTable);
}

void SchloesserSchlossTabView::LoadValues()
{
    ShowDoorPicture();
    // ShowKeysForCase deletes and refills the key rows, so it runs only when no barrel determines
    // the keys.
    if (fBarrelList && !fBarrelList->HasSelection())
        ShowKeysForCase();
}

// Shows the door the lock will go on. It runs on loading, after a new case is chosen and after
// each click that changes the door. Without a flag pointer the right door is shown.
void SchloesserSchlossTabView::ShowDoorPicture()
{
    if (!fDialog || !IsDoor() || !fDoubleDoor)
        return;
    fDialog->SetItemPicture(kDoorPicture, fLeftDoor && *fLeftDoor ? "lockdistancedoubledoorleft"
                                                                   : "lockdistancedoubledoorright");
}

// Rebuilds the key list for the selected case. The filter is set before the rows are deleted and
// refilled, because Fill works from it, and enabling comes last, since it depends on the rows that
// came back.
void SchloesserSchlossTabView::ShowKeysForCase()
{
    if (!fKeyList || !fCaseList || !fCaseTable)
        return;
    // The relation table holds case ids, as the keeper, barrel and collar filters take them.
    if (auto* keys = dynamic_cast<SchlossSchluesselFilter*>(fKeyList->GetFilter()))
        keys->SetCaseId(SelectedId(*fCaseList, *fCaseTable));
    fKeyList->ApplySelectionToFilter(*fCaseList, *fBarrels);
    fKeyList->DeleteAllRows();
    fKeyList->Fill(fKeyList->GetFilter(), fKeyList->GetTable(), false);
    fKeyList->EnableIfRows();
}

// The counterpart of ShowKeysForCase for a selected barrel. It doesn't set the case id again, and
// HandleEvent calls it only while the barrel list has a selection.
void SchloesserSchlossTabView::ShowKeysForBarrel()
{
    fKeyList->ApplySelectionToFilter(*fBarrelList, *fBarrels);
    fKeyList->DeleteAllRows();
    fKeyList->Fill(fKeyList->GetFilter(), fKeyList->GetTable(), false);
    fKeyList->EnableIfRows();
}

// Position buttons are dealt with before the switch, lists and the door picture inside it. A list
// selection first refreshes what depends on it; the four part lists then hand their own table to
// StoreFavourite.
void SchloesserSchlossTabView::HandleEvent(int32_t& item)
{
    if (!fKeeperList)
        return;
    using Detail = SchlossKastenDetailView;
    // The layout's radio buttons are independent: the clicked position is the one set.
    if (fDialog && item >= Detail::kRadioTop && item <= Detail::kRadioFromFloor)
        for (int16_t radio = Detail::kRadioTop; radio <= (IsDoor() ? Detail::kRadioFromFloor : Detail::kRadioBottom);
             ++radio)
            fDialog->SetItemChecked(radio, radio == item);
    // Runs for every item, after the radio loop, so the detail view meets the buttons in their new
    // state: a click on center in a drawer has by now checked kRadioCenter and cleared the other
    // two.
    fCaseDetail->HandleEvent(int16_t(item));
    switch (item) {
    case kCaseList:
        ShowKeysForCase();
        EnableControls();
        ShowDoorPicture();
        break;
    case kKeeperList:
        fKeeperList->StoreFavourite(fKeepers.get());
        break;
    case kCollarList:
        fCollarList->StoreFavourite(fCollars.get());
        break;
    case kKeyList:
        fKeyList->StoreFavourite(fKeys.get());
        break;
    case kBarrelList:
        // Clearing the barrel selection falls back to the keys listed for the case.
        if (fBarrelList->HasSelection())
            ShowKeysForBarrel();
        else
            ShowKeysForCase();
        fBarrelList->StoreFavourite(fBarrels.get());
        break;
    case kDoorPicture:
        // Only the flag behind the pointer changes here; no record moves yet.
        // MoveToRightDoorIfChosen reads it on saving, so a change from 1 to 0 files the lock under
        // the right door.
        if (IsDoor() && fDoubleDoor && fLeftDoor) {
            *fLeftDoor = *fLeftDoor ? 0 : 1;
            ShowDoorPicture();
        }
        break;
    default:
        break;
    }
}

// Stores the case, then its parts. Door id and component code are set before the addition, because
// the new record is looked up again with them. If that finds no case, no parts are stored either.
void SchloesserSchlossTabView::SaveValues()
{
    if (!fKeeperList || !fCaseList || !fCaseTable || !fFittings)
        return;
    MoveToRightDoorIfChosen();
    fComponentCode = lr::kCaseCode;
    const TXString caseOrder = SelectedOrderNumber(*fCaseList);
    const TXString caseSupplier = SelectedSupplier(*fCaseList);
    const TXString caseId = SelectedId(*fCaseList, *fCaseTable);
    AddFittingFromCatalogue(fCaseTable, lr::kCaseKind, caseId, caseOrder, caseSupplier, fCaseDetail.get());
    if (FittingRecord* caseRecord = FindRecord(lr::kCaseCode, lr::kCaseKind))
        SaveComponents(caseRecord);
}

// Spreads the chosen parts over the case and barrel records. A part the case prescribes is stored
// by id in the case's prescribed field, while a free keeper also keeps its order number. A free
// barrel becomes a record of its own, and the barrel's table row then decides whether key and
// collar go to it or to the case.
void SchloesserSchlossTabView::SaveComponents(FittingRecord* caseRecord)
{
    const TXString keeperId = SelectedId(*fKeeperList, *fKeepers);
    if (fKeeperList->IsComponentPrescribed())
        lr::SetPrescribedKeeper(*caseRecord, keeperId);
    else
        lr::SetFreeKeeper(*caseRecord, keeperId, SelectedOrderNumber(*fKeeperList));
    const TXString barrelId = SelectedId(*fBarrelList, *fBarrels);
    // Only a prescribed barrel is written into the case. A free one is added as a separate record
    // further down.
    if (fBarrelList->IsComponentPrescribed())
        lr::SetPrescribedBarrel(*caseRecord, barrelId);
    const bool collarPrescribed = fCollarList->IsComponentPrescribed();
    const TXString collarId = SelectedId(*fCollarList, *fCollars);
    if (collarPrescribed)
        lr::SetPrescribedCollar(*caseRecord, collarId);
    if (!lr::IsNoneOrEmpty(lr::GetPrescribedBarrel(*caseRecord)))
        return;  // the case's own barrel: no key and no free collar

    const TXString keyId = SelectedId(*fKeyList, *fKeys);
    const TXString keyOrder = SelectedOrderNumber(*fKeyList);
    const TXString collarOrder = SelectedOrderNumber(*fCollarList);
    const TXString barrelOrder = SelectedOrderNumber(*fBarrelList);
    const TXString barrelSupplier = SelectedSupplier(*fBarrelList);
    fComponentCode = lr::kBarrelCode;
    AddFittingFromCatalogue(fBarrels.get(), lr::kBarrelKind, barrelId, barrelOrder, barrelSupplier, nullptr);
    // An addition may move the list's records: both are found again.
    FittingRecord* insert = FindRecord(lr::kBarrelCode, lr::kBarrelKind);
    caseRecord = FindRecord(lr::kCaseCode, lr::kCaseKind);
    if (!caseRecord)
        return;
    // With no barrel record, the case is the only place left for the key and a free collar. A
    // prescribed collar is already stored in it.
    if (!insert) {
        if (!collarPrescribed)
            lr::SetFreeCollar(*caseRecord, collarId, collarOrder);
        lr::SetFreeKey(*caseRecord, keyId, keyOrder);
        return;
    }
    // Brings the table to the stored barrel's row. The two GetText calls below read that row, so
    // this has to come before them.
    if (!fBarrels->FindByIdSupplier(insert->GetArticleId(), insert->GetOrderNumber(), insert->GetSupplier()))
        return;
    // Example: with "NONE" or nothing in the key column, the chosen key goes to the case with id
    // and order number; with a key named there, its id goes to the barrel.
    if (lr::IsNoneOrEmpty(fBarrels->GetText(kBarrelKeyColumn)))
        lr::SetFreeKey(*caseRecord, keyId, keyOrder);
    else
        lr::SetBarrelKey(*insert, keyId);
    // A barrel that takes a collar of its own carries the chosen one; otherwise the case does.
    if (lr::IsNoneOrEmpty(fBarrels->GetText(kBarrelCollarColumn))) {
        // A prescribed collar was stored above; writing it again as a free one would enter it in
        // the case twice.
        if (!collarPrescribed)
            lr::SetFreeCollar(*caseRecord, collarId, collarOrder);
    } else {
        // Applies whether or not the case prescribes a collar. LoadFittings reads this value
        // before any other collar.
        lr::SetBarrelCollar(*insert, collarId);
    }
}

// Each tag ties a list to its stored layout, so reading and writing have to use the same tag for
// the same list. The sort state isn't restored.
void SchloesserSchlossTabView::ReadPreferences(DialogPreferencesReader& reader)
{
    if (!fKeeperList)
        return;
    fKeeperList->ReadPreferencesNoSortState(reader, "SB");
    fCollarList->ReadPreferencesNoSortState(reader, "SR");
    fBarrelList->ReadPreferencesNoSortState(reader, "SE");
    fKeyList->ReadPreferencesNoSortState(reader, "SS");
}

// Renaming a tag loses the user's layout for that list, because files already written still carry
// the old one.
void SchloesserSchlossTabView::WritePreferences(DialogPreferencesWriter& writer)
{
    if (!fKeeperList)
        return;
    fKeeperList->WritePreferences(writer, "SB");
    fCollarList->WritePreferences(writer, "SR");
    fBarrelList->WritePreferences(writer, "SE");
    fKeyList->WritePreferences(writer, "SS");
}

// SchloesserSchlossZubehoerTabView -------------------------------------------------------------------

SchloesserSchlossZubehoerTabView::SchloesserSchlossZubehoerTabView(FittingList* fittings, FrontNode* node,
                                                                   bool doubleDoor, int32_t usage, int32_t direction,
                                                                   uint8_t* leftDoor, bool topRodBlocked,
                                                                   bool bottomRodBlocked)
    : SchloesserTabViewBase(fittings, node, doubleDoor, usage, direction, leftDoor),
      fTopRodBlocked(topRodBlocked),
      fBottomRodBlocked(bottomRodBlocked)
{
}

SchloesserSchlossZubehoerTabView::~SchloesserSchlossZubehoerTabView() = default;

// Links the lists in a chain: the case list drives rods, hooks and anchors, the rod list drives
// the guides and the rod details, and the guide list drives the guide details. As on the case
// page, the tables are created before the lists that point to them, and fRodList tells the other
// methods whether this call has run.
void SchloesserSchlossZubehoerTabView::AttachComponentView(BeschlaegeListBrowserView* caseList, SQLiteTable* caseTable)
{
    fCaseList = caseList;
    fCaseTable = dynamic_cast<SchlossKasten*>(caseTable);
    fRods = std::make_unique<SchlossStangen>();
    fGuides = std::make_unique<SchlossStangenfuehrungen>();
    fHooks = std::make_unique<SchlossFanghaken>();
    fAnchors = std::make_unique<SchlossStangenBolzen>();
    fRodDetail = std::make_unique<SchlossStangeDetailView>(fDialog);
    fGuideDetail = std::make_unique<SchlossStangenFuehrungDetailView>(fDialog);
    fRodList = std::make_unique<BeschlaegeListBrowserDetailView>(fRods.get(), new SchlossStangeFilter(fUsage, ""));
    fGuideList = std::make_unique<BeschlaegeListBrowserDetailView>(fGuides.get(),
                                                                   new SchlossStangenfuehrungFilter(fUsage, ""));
    // Both hook lists share one table. They differ in the filter's third argument, false for right
    // and true for left, and in the case column that names the prescribed hook.
    fHookRightList = std::make_unique<SchlossListBrowserDetailView>(
        fHooks.get(), new SchlossFanghakenFilter(fUsage, "", false, true), SchlossKasten::kRodHookRight);
    fHookLeftList = std::make_unique<SchlossListBrowserDetailView>(
        fHooks.get(), new SchlossFanghakenFilter(fUsage, "", true, true), SchlossKasten::kRodHookLeft);
    fAnchorList = std::make_unique<SchlossListBrowserDetailView>(
        fAnchors.get(), new SchlossStangenbolzenFilter(fUsage, ""), SchlossKasten::kRodAnchor);
    fRodList->Attach(fDialog, kRodList, fUsage);
    fGuideList->Attach(fDialog, kGuideList, fUsage);
    fHookRightList->Attach(fDialog, kHookRightList, fUsage);
    fHookLeftList->Attach(fDialog, kHookLeftList, fUsage);
    fAnchorList->Attach(fDialog, kAnchorList, fUsage);
    if (fCaseList) {
        fCaseList->AddDetailView(fRodList.get());
        fCaseList->AddDetailView(fHookRightList.get());
        fCaseList->AddDetailView(fHookLeftList.get());
        fCaseList->AddDetailView(fAnchorList.get());
    }
    // Guides hang on the rod list and not on the case list, because they depend on the chosen rod.
    fRodList->AddDetailView(fGuideList.get());
    fRodList->AddDetailView(fRodDetail.get());
    fGuideList->AddDetailView(fGuideDetail.get());
}

// Stacks five lists, with the rod switches beside the rod list and the guide quantities beside the
// guide list. As on the case page, a control has to exist before another is placed next to it.
int16_t SchloesserSchlossZubehoerTabView::CreatePane(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    L.CreateGroupBox(d, kPane, Text(ls::kRodPane), false);
    L.SetEdgeBinding(d, kPane, true, true, true, true);
    L.CreateListBrowser(d, kRodList, 70, 6);
    L.SetFirstGroupItem(d, kPane, kRodList);
    L.CreateListBrowser(d, kGuideList, 70, 6);
    L.SetBelowItem(d, kRodList, kGuideList, 0, 0);
    // Hooks and anchors follow below the guides. They are wider than the two lists above, 110
    // against 70, as no group stands beside them.
    int16_t above = kGuideList;
    for (const int16_t list : {kHookRightList, kHookLeftList, kAnchorList}) {
        L.CreateListBrowser(d, list, 110, 6);
        L.SetBelowItem(d, above, list, 0, 0);
        L.SetEdgeBinding(d, list, true, true, false, false);
        above = list;
    }
    L.CreateGroupBox(d, kRodGroup, Text(ls::kRod), true);
    L.SetRightItem(d, kRodList, kRodGroup, 0, 0);
    L.CreateCheckBox(d, kTopRod, Text(ls::kTopRod));
    L.SetFirstGroupItem(d, kRodGroup, kTopRod);
    L.CreateCheckBox(d, kBottomRod, Text(ls::kBottomRod));
    L.SetBelowItem(d, kTopRod, kBottomRod, 0, 0);
    L.CreateGroupBox(d, kGuideGroup, Text(ls::kRodGuide), true);
    L.SetRightItem(d, kGuideList, kGuideGroup, 0, 0);
    L.CreateStaticText(d, kTopLabel, Text(ls::kQuantityTop), -1);
    L.SetFirstGroupItem(d, kGuideGroup, kTopLabel);
    L.CreateStaticText(d, kBottomLabel, Text(ls::kQuantityBottom), -1);
    L.SetBelowItem(d, kTopLabel, kBottomLabel, 0, 0);
    L.CreateEditText(d, kTopQuantity, TXString(), 12, 1);
    L.SetRightItem(d, kTopLabel, kTopQuantity, 0, 0);
    L.CreateEditText(d, kBottomQuantity, TXString(), 12, 1);
    L.SetRightItem(d, kBottomLabel, kBottomQuantity, 0, 0);
    return kPane;
}

void SchloesserSchlossZubehoerTabView::CreateColumns()
{
    if (!fRodList)
        return;
    AddStandardColumns(*fRodList, Text(ls::kRod));
    AddStandardColumns(*fGuideList, Text(ls::kRodGuide));
    // The guide query gives width, height and depth in this order: each title names the size below it.
    for (const int16_t title : {ls::kWidth, ls::kHeight, ls::kDepth})
        fGuideList->AddColumn(new ListBrowserColumn(Text(title), 8));
    AddStandardColumns(*fHookRightList, Text(ls::kRodHookRight));
    AddStandardColumns(*fHookLeftList, Text(ls::kRodHookLeft));
    AddStandardColumns(*fAnchorList, Text(ls::kRodAnchor));
    // Added after the standard columns, so the thickness stands last.
    fAnchorList->AddColumn(new ListBrowserColumn(Text(ls::kThickness), 8));
}

void SchloesserSchlossZubehoerTabView::ShowValues()
{
    // The search field lies outside the pane and is shared with the case page, which clears it in
    // the same way.
    if (fDialog)
        fDialog->SetItemText(kSearchField, TXString());
    CreateColumns();
    LoadFittings();
}

// This page keeps its own fComponentId, so it repeats the case page's search for the door before
// it looks for the rod. The rod switches come from the case record and are set even when no rod
// record exists; guide, hooks and anchor are selected only with one.
void SchloesserSchlossZubehoerTabView::LoadFittings()
{
    if (!fRodList)
        return;
    FittingRecord* caseRecord = FindCaseRecordAndId();
    // A reopened lock shows the rods it was stored with, not both rods again.
    if (caseRecord)
        fRodDetail->SetRecord(caseRecord);
    FittingRecord* rod = FindRecord(lr::kRodCode, lr::kRodKind);
    if (!rod)
        return;
    SelectFittingInList(rod, fRods.get(), fRodList.get());
    fGuideDetail->SetRecord(rod);
    SelectAccessoryInList(rod, fGuides.get(), fGuideList.get(), kSelectRodGuide, caseRecord);
    // Rod and case are both passed, because SaveValues puts a free hook or anchor into the rod and
    // a prescribed one into the case. The case may be null here.
    SelectAccessoryInList(rod, fHooks.get(), fHookRightList.get(), kSelectHookRight, caseRecord);
    SelectAccessoryInList(rod, fHooks.get(), fHookLeftList.get(), kSelectHookLeft, caseRecord);
    SelectAccessoryInList(rod, fAnchors.get(), fAnchorList.get(), kSelectAnchor, caseRecord);
}

// Applies the selected case to the rod and anchor filters, settles the rod switches and passes
// them on to the hook lists. Blocked switches are cleared before they are read, so the hook lists
// treat a blocked rod as absent.
void SchloesserSchlossZubehoerTabView::EnableControls()
{
    if (!fRodList || !fCaseList || !fCaseTable || !fDialog)
        return;
    fRodList->ApplySelectionToFilter(*fCaseList, *fCaseTable);
    fAnchorList->ApplySelectionToFilter(*fCaseList, *fCaseTable);
    for (const auto& [blocked, box] : {std::pair{fTopRodBlocked, kTopRod}, std::pair{fBottomRodBlocked, kBottomRod}}) {
        if (!blocked)
            continue;
        fDialog->SetItemChecked(box, false);
        fDialog->EnableItem(box, false);
    }
    // The bottom rod goes with the left hooks and the top rod with the right ones, and a
    // right-hand direction swaps them. With only the bottom rod checked, left gets true and right
    // false; for kRightHand, left gets false and right true.
    bool leftFlag = fDialog->IsItemChecked(kBottomRod);
    bool rightFlag = fDialog->IsItemChecked(kTopRod);
    if (fDirection == SchlossKastenFilter::kRightHand)
        std::swap(leftFlag, rightFlag);
    fHookLeftList->UpdateHookList(*fCaseList, *fCaseTable, leftFlag);
    fHookRightList->UpdateHookList(*fCaseList, *fCaseTable, rightFlag);
}

// Hooks and anchors need a rod. With one selected, each list is refreshed from the case list;
// without one, its rows are removed and the control is disabled, so that no part can be picked for
// a missing rod.
void SchloesserSchlossZubehoerTabView::ShowRodParts()
{
    if (!fRodList || !fCaseList)
        return;
    for (SchlossListBrowserDetailView* list : {fHookRightList.get(), fHookLeftList.get(), fAnchorList.get()}) {
        if (fRodList->HasSelection()) {
            list->RefreshFromCaseList(*fCaseList);
        } else {
            list->DeleteAllRows();
            list->Refresh();
            list->EnableControl(false);
        }
    }
}

void SchloesserSchlossZubehoerTabView::ShowRodListIfRows()
{
    if (fRodList)
        fRodList->EnableIfRows();
}

// Follows a change of either rod switch. The details take over the new state, then EnableControls
// passes the switches to the hook lists, and only then are the lists refilled, because Fill works
// from the filters.
void SchloesserSchlossZubehoerTabView::OnRodSwitch()
{
    fRodDetail->ReadValues();
    fGuideDetail->UpdateEnabling();
    EnableControls();
    for (SchlossListBrowserDetailView* list : {fHookRightList.get(), fHookLeftList.get(), fAnchorList.get()}) {
        // A prescribed part is determined by the case, so its list is refreshed from there and not
        // refilled through its own filter.
        if (list->IsComponentPrescribed()) {
            list->RefreshFromCaseList(*fCaseList);
            continue;
        }
        list->DeleteAllRows();
        list->Fill(list->GetFilter(), list->GetTable(), false);
        list->EnableIfRows();
    }
}

// Brings the page in line with the current selection: filters first, then the part lists, then the
// rod and guide details. The rod list's enabled state is settled last, after the selection calls.
void SchloesserSchlossZubehoerTabView::LoadValues()
{
    if (!fRodList)
        return;
    EnableControls();
    ShowRodParts();
    fRodDetail->ShowValues();
    fRodList->OnSelectionChanged();
    fGuideList->OnSelectionChanged();
    ShowRodListIfRows();
}

// The guide details see each event before the switch does. A new case or rod refreshes the lists
// that depend on it, both rod switches share OnRodSwitch, and the hook and anchor lists only store
// a favourite.
void SchloesserSchlossZubehoerTabView::HandleEvent(int32_t& item)
{
    if (!fRodList)
        return;
    fGuideDetail->HandleEvent(int16_t(item));
    switch (item) {
    case kCaseList:
        EnableControls();
        ShowRodParts();
        ShowRodListIfRows();
        break;
    case kRodList:
        EnableControls();
        fRodList->OnSelectionChanged();
        fRodList->StoreFavourite(fRods.get());
        // Comes after the rod's own update, because clearing the rod selection has to empty the
        // hook and anchor lists.
        ShowRodParts();
        break;
    case kTopRod:
    case kBottomRod:
        OnRodSwitch();
        break;
    case kGuideList:
        fGuideList->OnSelectionChanged();
        fGuideList->StoreFavourite(fGuides.get());
        break;
    case kHookRightList:
        fHookRightList->StoreFavourite(fHooks.get());
        break;
    case kHookLeftList:
        fHookLeftList->StoreFavourite(fHooks.get());
        break;
    case kAnchorList:
        fAnchorList->StoreFavourite(fAnchors.get());
        break;
    default:
        break;
    }
}

// Stores the rod with its guide, hooks and anchor. The case is only looked up here, not created,
// so the case page has to have saved it before; without it the rod switches and the prescribed
// parts aren't stored. Both pages call MoveToRightDoorIfChosen, which gives case and rod the same
// id.
void SchloesserSchlossZubehoerTabView::SaveValues()
{
    if (!fRodList || !fFittings)
        return;
    MoveToRightDoorIfChosen();
    fComponentCode = lr::kRodCode;
    AddFittingFromCatalogue(fRods.get(), lr::kRodKind, SelectedId(*fRodList, *fRods), SelectedOrderNumber(*fRodList),
                            SelectedSupplier(*fRodList), fGuideDetail.get());
    FittingRecord* rod = FindRecord(lr::kRodCode, lr::kRodKind);
    // Looked up after the rod was added, since an addition may move the list's records and leave
    // an earlier pointer invalid.
    FittingRecord* caseRecord = FindRecord(lr::kCaseCode, lr::kCaseKind);
    // Only while a rod is chosen (the guide list is enabled).
    if (caseRecord)
        fRodDetail->FillFittingRecord(TXString(), TXString(), TXString(), caseRecord);
    if (rod)
        lr::SetRodGuide(*rod, SelectedId(*fGuideList, *fGuides), SelectedOrderNumber(*fGuideList));
    // One row for each part, with a setter for either target: onRod takes id and order number,
    // onCase the id alone. Signatures have to match these pointer types for a new part to fit in.
    const struct {
        SchlossListBrowserDetailView* list;
        SQLiteSalesTable* table;
        void (*onRod)(FittingRecord&, const TXString&, const TXString&);
        void (*onCase)(FittingRecord&, const TXString&);
    } parts[] = {
        {fHookRightList.get(), fHooks.get(), lr::SetRodHookRight, lr::SetPrescribedHookRight},
        {fHookLeftList.get(), fHooks.get(), lr::SetRodHookLeft, lr::SetPrescribedHookLeft},
        {fAnchorList.get(), fAnchors.get(), lr::SetRodAnchor, lr::SetPrescribedAnchor},
    };
    for (const auto& p : parts) {
        const TXString id = SelectedId(*p.list, *p.table);
        // A free part goes to the rod if there is one; otherwise the id goes to the case. A
        // prescribed right hook with id 7 therefore ends in SetPrescribedHookRight on the case,
        // and the rod's hook field isn't written.
        if (!p.list->IsComponentPrescribed() && rod)
            p.onRod(*rod, id, SelectedOrderNumber(*p.list));
        else if (caseRecord)
            p.onCase(*caseRecord, id);
    }
}

// Before AttachComponentView there are no lists to receive a layout, so nothing is read. Each list
// needs the tag that this page's WritePreferences gives it.
void SchloesserSchlossZubehoerTabView::ReadPreferences(DialogPreferencesReader& reader)
{
    if (!fRodList)
        return;
    fRodList->ReadPreferencesNoSortState(reader, "SST");
    fGuideList->ReadPreferencesNoSortState(reader, "SSF");
    fHookRightList->ReadPreferencesNoSortState(reader, "SFR");
    fHookLeftList->ReadPreferencesNoSortState(reader, "SFL");
    fAnchorList->ReadPreferencesNoSortState(reader, "SB");
}

void SchloesserSchlossZubehoerTabView::WritePreferences(DialogPreferencesWriter& writer)
{
    if (!fRodList)
        return;
    fRodList->WritePreferences(writer, "SST");
    fGuideList->WritePreferences(writer, "SSF");
    fHookRightList->WritePreferences(writer, "SFR");
    fHookLeftList->WritePreferences(writer, "SFL");
    fAnchorList->WritePreferences(writer, "SB");
}
