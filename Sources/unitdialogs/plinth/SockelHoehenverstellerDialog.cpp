/*
 * Runs the choice of a plinth leveller with its plate and clip and turns it into a FittingRecord.
 * The leveller list leads: the plate list, the clip list and the detail view are attached to it as
 * detail views and follow its selection. LoadValues builds the columns, fills the supplier popup
 * and restores the preferences, while InitItems shows what an existing record holds. Until OnOK
 * the choice lives only in the list selections and the three amount controls; the fitting list
 * itself is changed there and nowhere else.
 */
#include "unitdialogs/plinth/SockelHoehenverstellerDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/views/ListBrowserColumn.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

enum : int16_t {
    kTitleLegs = 20226, kStrLeg = 19483, kStrPlate = 19485, kStrClip = 19484, kStrAmountFront = 20048,
    kStrAmountCentre = 20047, kStrAmountBack = 20046, kStrRemove = 19572, kStrSearchFor = 19776,
    kStrSupplier = 19762, kStrOrderNumber = 19349, kStrDescription = 19426,
};
// Accessory selectors of the plate and the clip (ids 4 and 5, order numbers 1 and 2).
constexpr int32_t kPlateSelector = 30, kClipSelector = 31;
// Alignment groups of the layout.
enum : int16_t { kAlignDetails = 1, kAlignLists = 2, kAlignRight = 3, kAlignButton = 5 };
// Element code taken by the constructor without arguments, so records are then looked up and
// written under it.
constexpr uint32_t kCodePlinth = MakeTag('P', 'L', 'I', 'N');
// The placeholder of the description before a leveller is shown.
constexpr const char* kDescriptionPlaceholder =
    "Minifix Hurz Hurz hurz hurz hurz hurz hurz hurz hurz hurz hurz hurz ";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Detail view

void SockelHoehenverstellerDetailView::SetDialog(LayoutManagerDialog* dialog)
{
    // Resets the amounts as well, so a dialog for an element without a record starts with 2 in
    // front, 0 in the centre and 2 at the back. The controls get these numbers only when
    // ShowAmounts runs.
    fDialog = dialog;
    SetAmounts(2, 0, 2);
}

// Changes the fields only. Show and StoreAmounts both begin with ReadFromControls, which would
// replace these values by whatever the controls hold, so ShowAmounts has to run before either of
// them.
void SockelHoehenverstellerDetailView::SetAmounts(int32_t front, int32_t centre, int32_t back)
{
    fFront = front;
    fCentre = centre;
    fBack = back;
}

void SockelHoehenverstellerDetailView::ShowAmounts()
{
    if (!fDialog)
        return;
    fDialog->SetRealValue(kFront, fFront);
    fDialog->SetRealValue(kCentre, fCentre);
    fDialog->SetRealValue(kBack, fBack);
}

// Once the dialog is up, the controls hold the current amounts and the fields follow them. With no
// dialog attached the fields keep their last values.
void SockelHoehenverstellerDetailView::ReadFromControls()
{
    if (!fDialog)
        return;
    fFront = fDialog->GetRealValueAsInt(kFront);
    fCentre = fDialog->GetRealValueAsInt(kCentre);
    fBack = fDialog->GetRealValueAsInt(kBack);
}

void SockelHoehenverstellerDetailView::Show(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    if (!fDialog)
        return;
    // Takes over what the user typed before anything else changes. The amounts do not belong to an
    // article: 3, 1 and 3 entered for one leveller still stand when the next one is shown.
    ReadFromControls();
    Sockelhoehenversteller levellers;
    // An article the catalogue does not find leaves the old texts and the enabled state of the
    // amounts as they were.
    if (!levellers.FindByIdSupplier(id, orderNumber, supplier))
        return;
    fDialog->SetItemText(kSupplier, LayoutManagerDialog::MakeDialogText(levellers.GetSupplier()));
    fDialog->SetItemText(kOrderNumber, LayoutManagerDialog::MakeDialogText(levellers.GetOrderNumber()));
    fDialog->SetItemText(kDescription, LayoutManagerDialog::MakeDialogText(levellers.GetDescription()));
    EnableAmounts(true);
}

// Empties the texts and locks the amounts without resetting them. The numbers stay in the
// controls, and Show unlocks them again for the next leveller.
void SockelHoehenverstellerDetailView::Clear()
{
    if (!fDialog)
        return;
    for (int16_t item : {kSupplier, kOrderNumber, kDescription})
        fDialog->ClearItemText(item);
    EnableAmounts(false);
}

void SockelHoehenverstellerDetailView::EnableAmounts(bool enable)
{
    if (!fDialog)
        return;
    for (int16_t item : {kFront, kCentre, kBack})
        fDialog->EnableItem(item, enable);
}

void SockelHoehenverstellerDetailView::StoreAmounts(FittingRecord& record)
{
    ReadFromControls();
    record.SetQuantity(int16_t(fFront));
    record.SetLevellerCentreCount(fCentre);
    record.SetLevellerBackCount(fBack);
}

// ---------------------------------------------------------------------------------------------
// Dialog

SockelHoehenverstellerDialog::SockelHoehenverstellerDialog(CabinetUnit* unit, uint32_t componentCode, char side,
                                                           int32_t usage)
    : BeschlaegeDialog(usage), fComponentCode(componentCode), fSide(side)
{
    // Without a unit or its fittings the pointer stays null. FindRecord then finds nothing and
    // OnOK returns without storing, unless SetFittingList supplies a list first.
    if (unit && unit->GetFittings())
        fFittings = &unit->GetFittings()->GetList();
    ConnectViews();
}

SockelHoehenverstellerDialog::SockelHoehenverstellerDialog() : fComponentCode(kCodePlinth) { ConnectViews(); }

// Defined here because the header only forward declares SearchFieldWatcher, and the unique_ptr
// needs the complete type to delete it.
SockelHoehenverstellerDialog::~SockelHoehenverstellerDialog() = default;

// Shared by both constructors. The lists need their item ids and the usage, and the detail view
// needs the dialog, before they are hooked to the leveller list, which passes its selection on to
// all three.
void SockelHoehenverstellerDialog::ConnectViews()
{
    fLevellers.Attach(this, kLevellerList, GetUsage());
    fPlates.Attach(this, kPlateList, GetUsage());
    fClips.Attach(this, kClipList, GetUsage());
    fDetail.SetDialog(this);
    fLevellers.AddDetailView(&fPlates);
    fLevellers.AddDetailView(&fClips);
    fLevellers.AddDetailView(&fDetail);
    // The watcher ties the search field to the leveller list alone; plates and clips are not
    // searched by text.
    fWatcher = std::make_unique<SearchFieldWatcher>(this, &fLevellers, kSearch);
}

// Each item is placed to the right of, below or inside one that was created earlier, so moving a
// creation call means checking the items that refer to it. The item ids are also the ones
// DispatchEvent switches on.
int32_t SockelHoehenverstellerDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = L.CreateResizableLayout(GetDialogTitleString(kTitleLegs), false, GetDialogControlString(kCtlOK),
                                              GetDialogControlString(kCtlCancel), true, true);
    // Kept as a member because the setup event needs it later to start the timer.
    fDialogId = d;
    L.CreatePullDownMenu(d, kSupplierPopup, 20);
    L.SetFirstLayoutItem(d, kSupplierPopup);
    L.CreateStaticText(d, kSearchLabel, GetDialogControlString(kStrSearchFor), 95);
    L.SetRightItem(d, kSupplierPopup, kSearchLabel, 0, 0);
    L.CreateEditText(d, kSearch, TXString(), 30, 1);
    L.SetRightItem(d, kSearchLabel, kSearch, 0, 0);
    L.CreateListBrowser(d, kLevellerList, 110, 12);
    L.SetBelowItem(d, kSupplierPopup, kLevellerList, 0, 0);
    L.CreateListBrowser(d, kPlateList, 80, 10);
    L.SetBelowItem(d, kLevellerList, kPlateList, 0, 0);
    L.CreateListBrowser(d, kClipList, 80, 10);
    L.SetBelowItem(d, kPlateList, kClipList, 0, 0);
    L.CreateGroupBox(d, kGroup, GetDialogControlString(kStrLeg), true);
    L.SetRightItem(d, kClipList, kGroup, 0, -45);
    L.CreateStaticText(d, kSupplierLabel, GetDialogControlString(kStrSupplier), -1);
    L.SetFirstGroupItem(d, kGroup, kSupplierLabel);
    L.CreateStaticText(d, kOrderLabel, GetDialogControlString(kStrOrderNumber), -1);
    L.SetBelowItem(d, kSupplierLabel, kOrderLabel, 0, 0);
    L.CreateStaticText(d, kDescriptionLabel, GetDialogControlString(kStrDescription), -1);
    L.SetBelowItem(d, kOrderLabel, kDescriptionLabel, 0, 0);
    using DV = SockelHoehenverstellerDetailView;
    L.CreateStaticText(d, DV::kSupplier, TXString(), 20);
    L.SetRightItem(d, kSupplierLabel, DV::kSupplier, 0, 0);
    // An empty text that serves as a marker: its right edge shares an alignment group with the
    // Remove button, which is aligned by resizing and so reaches out to it.
    L.CreateStaticText(d, kUnused, TXString(), -1);
    L.SetRightItem(d, DV::kSupplier, kUnused, 27, 0);
    L.CreateStaticText(d, DV::kOrderNumber, TXString(), 20);
    L.SetRightItem(d, kOrderLabel, DV::kOrderNumber, 0, 0);
    L.CreateStaticText(d, DV::kDescription, kDescriptionPlaceholder, 35);
    L.SetRightItem(d, kDescriptionLabel, DV::kDescription, 0, 0);
    // Each label hangs below the one named in the last column, which makes the rows a chain: front
    // below the description, centre below front, back below centre. A new row has to be linked
    // into that chain.
    const struct {
        int16_t label, text, field, below;
    } amounts[] = {{kFrontLabel, kStrAmountFront, DV::kFront, kDescriptionLabel},
                   {kCentreLabel, kStrAmountCentre, DV::kCentre, kFrontLabel},
                   {kBackLabel, kStrAmountBack, DV::kBack, kCentreLabel}};
    for (const auto& a : amounts) {
        L.CreateStaticText(d, a.label, GetDialogControlString(a.text), 20);
        L.SetBelowItem(d, a.below, a.label, 0, 0);
        L.CreateEditReal(d, a.field, kEditKindDimension, 0, 12);
        L.SetRightItem(d, a.label, a.field, 0, 0);
    }
    L.CreatePushButton(d, kRemove, GetDialogControlString(kStrRemove));
    L.SetBelowItem(d, kBackLabel, kRemove, 0, 2);
    for (int16_t item : {DV::kSupplier, DV::kOrderNumber, DV::kDescription, DV::kFront, DV::kCentre, DV::kBack})
        L.AlignItemEdge(d, item, kAlignLeftEdge, kAlignDetails, kAlignByShift);
    for (int16_t item : {kLevellerList, kPlateList, kClipList})
        L.AlignItemEdge(d, item, kAlignLeftEdge, kAlignLists, kAlignByShift);
    L.AlignItemEdge(d, kUnused, kAlignRightEdge, kAlignButton, kAlignByShift);
    L.AlignItemEdge(d, kRemove, kAlignRightEdge, kAlignButton, kAlignByResize);
    // Search field, leveller list and group box share one right edge. The field is shifted to it,
    // while the list and the box are stretched.
    L.AlignItemEdge(d, kSearch, kAlignRightEdge, kAlignRight, kAlignByShift);
    L.AlignItemEdge(d, kLevellerList, kAlignRightEdge, kAlignRight, kAlignByResize);
    L.AlignItemEdge(d, kGroup, kAlignRightEdge, kAlignRight, kAlignByResize);
    L.SetEdgeBinding(d, kGroup, false, true, false, true);
    for (int16_t item : {kSearchLabel, kSearch})
        L.SetEdgeBinding(d, item, false, true, true, false);
    for (int16_t item : {kPlateList, kClipList})
        L.SetEdgeBinding(d, item, true, true, false, true);
    return d;
}

// Finds the element's record by code, component id, side and kind. Null covers both a missing
// fitting list and a list without such a record; InitItems then leaves the selections and the
// default amounts alone.
FittingRecord* SockelHoehenverstellerDialog::FindRecord()
{
    return fFittings ? fFittings->Find(fComponentCode, fComponentId, fSide, kKind) : nullptr;
}

void SockelHoehenverstellerDialog::InitItems()
{
    if (const FittingRecord* record = FindRecord()) {
        // The leveller comes first because the plate and clip lists depend on it; their own rows
        // are selected once it is settled.
        SelectFittingInList(record, &fLevellerTable, &fLevellers);
        SelectAccessoryInList(record, &fPlateTable, &fPlates, kPlateSelector, nullptr);
        SelectAccessoryInList(record, &fClipTable, &fClips, kClipSelector, nullptr);
        // Follows the selections on purpose: Show copies the controls into these same fields, so
        // amounts set before a leveller is selected could be lost. ShowAmounts below then brings
        // the controls into line.
        fDetail.SetAmounts(record->GetQuantity(), int32_t(record->GetLevellerCentreCount()),
                           int32_t(record->GetLevellerBackCount()));
    }
    fDetail.ShowAmounts();
}

void SockelHoehenverstellerDialog::LoadValues()
{
    const TXString description = GetDialogControlString(kCtlDescriptionTitle);
    const TXString supplier = GetDialogControlString(kCtlSupplierTitle);
    const struct {
        BeschlaegeListBrowserView* view;
        int16_t title;
    } lists[] = {{&fLevellers, kStrLeg}, {&fPlates, kStrPlate}, {&fClips, kStrClip}};
    // All three lists get the same column order, favourite first, and differ only in the title of
    // the second column.
    for (const auto& l : lists) {
        l.view->AddFavouriteColumn();
        l.view->AddColumn(new ListBrowserSalesColumn(GetDialogControlString(l.title), 8));
        l.view->AddColumn(new ListBrowserSalesColumn(description, 1));
        l.view->AddColumn(new ListBrowserSalesColumn(supplier, 7));
    }
    // The popup names every supplier of the catalogue, whatever the height filter hides.
    FillSupplierChoices(new Sockelhoehenversteller,
                        new SockelHoehenverstellerFilter(kSearchIgnore, GetControlString(kCtlAllSuppliers),
                                                         GetUsage(), kAnyPlinthHeight),
                        kSupplierPopup, this);
    // Needs the filled popup, since the stored supplier is chosen in it. The two filters below
    // read the popup and the search field, so they in turn have to wait for the preferences.
    ReadPreferences();
    fLevellers.SetSupplierFilter(FromDialogText(GetSelectedChoiceString(kSupplierPopup)));
    fLevellers.SetFilterText(FromDialogText(GetItemText(kSearch)));
    fDetail.ShowAmounts();
}

void SockelHoehenverstellerDialog::AfterSetup()
{
    // Remove makes sense only with a leveller selected. The Remove branch of DispatchEvent calls
    // this method again to bring the three items up to date.
    EnableItem(kRemove, !fLevellers.GetSelectedId().IsEmpty());
    // The favourite column holds an image, not a text: a list with rows has something to choose.
    EnableItem(kPlateList, fPlates.GetRowCount() > 0);
    EnableItem(kClipList, fClips.GetRowCount() > 0);
}

void SockelHoehenverstellerDialog::OnSupplierChoice()
{
    // Remembers the chosen leveller while its row still exists; after DeleteAllRows the list could
    // no longer tell which one it was.
    fLevellers.SetSelection(fLevellers.GetSelectedId(), fLevellers.GetSelectedSupplier());
    fLevellers.SetSupplierFilter(FromDialogText(GetSelectedChoiceString(kSupplierPopup)));
    fLevellers.DeleteAllRows();
    fLevellers.SetFilterText(FromDialogText(GetItemText(kSearch)));
}

void SockelHoehenverstellerDialog::OnOK()
{
    if (!fFittings)
        return;
    // Runs before the check for a chosen leveller, which is how OK with an empty selection deletes
    // the old record. The removal asks for any side, while FindRecord looks for fSide only.
    fFittings->RemoveByText(fComponentCode, fComponentId, kKind, FittingList::kAnySide, nullptr);
    // The lists hold dialog texts (a supplier's "&" doubled); the catalogue knows the names themselves.
    const TXString levellerOrder = FromDialogText(fLevellers.GetSelectedId());
    const TXString levellerSupplier = FromDialogText(fLevellers.GetSelectedSupplier());
    // What the lists call the selected id is the order number. The article id comes from the
    // catalogue table, which needs the supplier along with the order number.
    const TXString levellerId = fLevellerTable.GetIdForOrderNumber(levellerOrder, levellerSupplier);
    const TXString plateOrder = FromDialogText(fPlates.GetSelectedId());
    const TXString plateSupplier = FromDialogText(fPlates.GetSelectedSupplier());
    TXString plateId = fPlateTable.GetIdForOrderNumber(plateOrder, plateSupplier);
    const TXString clipOrder = FromDialogText(fClips.GetSelectedId());
    const TXString clipId = fClipTable.GetIdForOrderNumber(clipOrder, FromDialogText(fClips.GetSelectedSupplier()));
    if (levellerId.IsEmpty())
        return;
    FittingRecord record;
    record.SetFromCatalogue(levellerId, fComponentCode, fComponentId, fSide, kKind, levellerOrder, levellerSupplier);
    Sockelhoehenversteller().FillFittingRecord(levellerId, levellerOrder, levellerSupplier, &record);
    // With no plate chosen the leveller's own id takes its place, both for the lookup below and as
    // the stored plate id. The plate's order number stays empty in that case, and the clip id gets
    // no such substitute.
    if (plateId.IsEmpty())
        plateId = levellerId;
    SHVBefestigungsplatten().FillFittingRecord(plateId, plateOrder, plateSupplier, &record);
    fDetail.StoreAmounts(record);
    // The ids are set after both catalogue fills, which write to the same record, so these values
    // are the ones that stand.
    record.SetArticleId(levellerId);
    record.SetPlateId(plateId);
    record.SetClipId(clipId);
    FittingList::SetAccessoryOrderNumber(record, kPlateSelector, plateOrder);
    FittingList::SetAccessoryOrderNumber(record, kClipSelector, clipOrder);
    fFittings->Add(record);
}

// The keys SHV, BP and SC must be the same here and in WritePreferences, or a list loses its
// stored settings. The supplier choice is also given the existing record.
void SockelHoehenverstellerDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    ReadSupplierChoice(reader, kSupplierPopup, this, FindRecord(), TXString());
    fLevellers.ReadPreferences(reader, "SHV");
    fPlates.ReadPreferences(reader, "BP");
    fClips.ReadPreferences(reader, "SC");
}

void SockelHoehenverstellerDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
    WriteSupplierChoice(writer, kSupplierPopup, this, TXString());
    fLevellers.WritePreferences(writer, "SHV");
    fPlates.WritePreferences(writer, "BP");
    fClips.WritePreferences(writer, "SC");
}

void SockelHoehenverstellerDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base class goes first and receives the item by reference, so the switch below acts on
    // whatever value it leaves there.
    BeschlaegeDialog::DispatchEvent(context, item, data);
    switch (item) {
    case 1:
    case 2:
        WritePreferences();
        break;
    case kSupplierPopup:
        OnSupplierChoice();
        break;
    // A change in the field and a tick of the timer both lead to the same poll. The timer is
    // started by the setup event below.
    case kSearch:
    case kLayoutTimerEvent:
        fWatcher->Poll();
        break;
    case kLevellerList:
        fLevellers.OnSelectionChanged();
        fLevellers.StoreFavourite(&fLevellerTable);
        break;
    // The row the user chose is the one each refill for another leveller selects again.
    case kPlateList:
        fPlates.SetSelection(fPlates.GetSelectedId(), fPlates.GetSelectedSupplier());
        fPlates.StoreFavourite(&fPlateTable);
        break;
    case kClipList:
        fClips.SetSelection(fClips.GetSelectedId(), fClips.GetSelectedSupplier());
        fClips.StoreFavourite(&fClipTable);
        break;
    case kRemove:
        // The row is deselected before AfterSetup, which asks for the selected id and disables
        // Remove when it is empty. The fitting list keeps its record until OK.
        fLevellers.DeselectCurrentRow();
        fLevellers.ClearDetailViews();
        fDetail.Clear();
        AfterSetup();
        break;
    case kSetupEvent:
        Layouts().SetTimer(fDialogId, SearchFieldWatcher::kTimerMilliseconds);
        break;
    default:
        break;
    }
}
