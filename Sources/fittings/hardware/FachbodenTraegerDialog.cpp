/*
 * Runs the shelf stud dialog: it lists studs that suit the board thickness and hole grid, shows
 * the chosen one with its count, and writes the choice to the fitting list. A supplier or search
 * change refills the list, and a selected row reaches the detail view by its catalogue id. The
 * detail view holds the count, which is half the quantity kept in the record. Stored records stay
 * untouched until OnOK, which removes the old ones before adding the new one.
 */
#include "fittings/hardware/FachbodenTraegerDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/Bodenprofile.h"
#include "database/views/FachbodenTraegerFilter.h"
#include "database/views/ListBrowserColumn.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "fittings/doors/HingeStrings.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kTitle = 24100;       // "Shelf stud..."
constexpr int16_t kGroupTitle = 24101;  // "Shelf stud"
constexpr const char* kListPrefix = "FBT";

}  // namespace

// ---- list ----

void FachbodenTraegerListBrowserView::ResetFilterText(const TXString& supplier)
{
    // The supplier has to be set first, because SetFilterText builds its query from fSupplier.
    fSupplier = supplier;
    DeleteAllRows();
    SetFilterText(kSearchIgnore);
}

void FachbodenTraegerListBrowserView::SetFilterText(const TXString& text)
{
    FachbodenTraegerFilter filter(text, fSupplier, fUsage);
    // Without a unit there is no hole row to read, so the filter gets a hole diameter of 5 and a
    // spacing of 32.
    if (fUnit)
        filter.SetDrillingGrid(fBoardThickness, fUnit->GetHoleRowDiameter(), fUnit->GetGridSpacing());
    else
        filter.SetDrillingGrid(fBoardThickness, 5.0, 32.0);
    Bodentraeger table;
    Fill(&filter, &table, false);
}

void FachbodenTraegerListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    // The rows are identified by order number and supplier, while the detail views expect the
    // catalogue id, so it is looked up here.
    Bodentraeger table;
    ShowDetailsWithId(table.GetIdForOrderNumber(orderNumber, supplier), orderNumber, supplier);
}

// ---- details ----

void FachbodenTraegerDetailView::Show(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    Bodentraeger table;
    if (!fDialog || !table.FindByIdSupplier(id, orderNumber, supplier))
        return;
    // Takes over a count the user has typed before ShowCount writes fCount back. With 3 typed,
    // picking another stud still shows 3; without this line the older value would return.
    ReadFromControls();
    fDialog->SetItemText(kOrderNumber, LayoutManagerDialog::MakeDialogText(table.GetOrderNumber()));
    fDialog->SetItemText(kDescription, LayoutManagerDialog::MakeDialogText(table.GetDescription()));
    fDialog->SetItemText(kSupplier, LayoutManagerDialog::MakeDialogText(table.GetSupplier()));
    ShowCount();
    EnableCount(true);
}

void FachbodenTraegerDetailView::Clear()
{
    if (!fDialog)
        return;
    // The count is left out on purpose of this loop's effect: it is disabled but keeps its number,
    // so the next Show reads the same count back.
    for (const int16_t item : {kOrderNumber, kDescription, kSupplier})
        fDialog->ClearItemText(item);
    EnableCount(false);
}

void FachbodenTraegerDetailView::ReadFromControls()
{
    // The field is a real-number edit, but the count is held as an integer. Without a dialog,
    // fCount keeps its value.
    if (fDialog)
        fCount = fDialog->GetRealValueAsInt(kCount);
}

void FachbodenTraegerDetailView::ShowCount()
{
    if (fDialog)
        fDialog->SetRealValue(kCount, fCount);
}

void FachbodenTraegerDetailView::EnableCount(bool enable)
{
    if (fDialog)
        fDialog->EnableItem(kCount, enable);
}

void FachbodenTraegerDetailView::StoreQuantity(FittingRecord& record)
{
    // Reads the field once more, since a number typed after the last Show is not yet in fCount. A
    // count of 3 is then stored as quantity 6, which LoadCurrentFitting halves again.
    ReadFromControls();
    record.SetQuantity(int16_t(2 * fCount));
}

// ---- dialog ----

FachbodenTraegerDialog::FachbodenTraegerDialog(CabinetUnit* unit, uint32_t componentCode, FrontNode* node,
                                               int32_t usage)
    : BeschlaegeDialog(usage), fUnit(unit), fNode(node), fComponentCode(componentCode),
      fNodeId(node ? node->GetId() : -1)
{
    // Without a unit or its fittings, fFittings stays null until SetFittingList is called; until
    // then FindStored finds nothing and OnOK does nothing.
    if (unit && unit->GetFittings())
        fFittings = &unit->GetFittings()->GetList();
    fList.Attach(this, kList, usage);
    fList.SetContextValue(usage);
    fList.SetUnit(unit);
    fDetails.SetDialog(this);
    fList.AddDetailView(&fDetails);
    // The watcher points at this dialog and at fList. It is declared after fList, so it is
    // destroyed before the list.
    fWatcher = std::make_unique<SearchFieldWatcher>(this, &fList, kSearch);
}

// Defined here and not in the header, where SearchFieldWatcher is only declared: the unique_ptr
// needs the complete type to delete it.
FachbodenTraegerDialog::~FachbodenTraegerDialog() = default;

int32_t FachbodenTraegerDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = L.CreateResizableLayout(GetDialogControlString(kTitle), false, GetDialogControlString(kCtlOK),
                                              GetDialogControlString(kCtlCancel), true, true);
    // Kept because the setup event later starts the search timer with this id.
    fDialogId = d;
    L.CreatePullDownMenu(d, kSupplierPopup, 20);
    // The popup anchors the layout: the other items are placed to the right of or below one
    // already created, so creation order matters when an item is added.
    L.SetFirstLayoutItem(d, kSupplierPopup);
    L.CreateStaticText(d, kSearchLabel, GetDialogControlString(kCtlBrowserSearchFor), -1);
    L.SetRightItem(d, kSupplierPopup, kSearchLabel, 0, 0);
    L.CreateEditText(d, kSearch, TXString(), 30, 1);
    L.SetRightItem(d, kSearchLabel, kSearch, 0, 0);
    L.CreateListBrowser(d, kList, 90, 35);
    L.SetBelowItem(d, kSupplierPopup, kList, 0, 0);

    L.CreateGroupBox(d, kGroup, GetDialogControlString(kGroupTitle), true);
    L.SetRightItem(d, kList, kGroup, 0, 0);
    L.CreateStaticText(d, kSupplierLabel, GetDialogControlString(hingestrings::kSupplierLabel), -1);
    L.SetFirstGroupItem(d, kGroup, kSupplierLabel);
    L.CreateStaticText(d, kSupplier, TXString(), 20);
    L.SetRightItem(d, kSupplierLabel, kSupplier, 0, 0);
    L.CreateStaticText(d, kSpacer, TXString(), -1);
    L.SetRightItem(d, kSupplier, kSpacer, 0, 0);
    L.CreateStaticText(d, kArticleLabel, GetDialogControlString(kCtlArticleNoLabel), -1);
    L.SetBelowItem(d, kSupplierLabel, kArticleLabel, 0, 0);
    L.CreateStaticText(d, kOrderNumber, TXString(), 20);
    L.SetRightItem(d, kArticleLabel, kOrderNumber, 0, 0);
    L.CreateStaticText(d, kDescriptionLabel, GetDialogControlString(hingestrings::kDescriptionLabel), -1);
    L.SetBelowItem(d, kArticleLabel, kDescriptionLabel, 0, 0);
    // This text stands until Show or Clear replaces it.
    L.CreateStaticText(d, kDescription, "Internal error", 35);
    L.SetRightItem(d, kDescriptionLabel, kDescription, 0, 0);
    L.CreateStaticText(d, kQuantityLabel, GetDialogControlString(kCtlQuantityLabel), -1);
    L.SetBelowItem(d, kDescriptionLabel, kQuantityLabel, 0, 0);
    L.CreateEditReal(d, kCount, kEditKindReal, 2, 12);
    L.SetRightItem(d, kQuantityLabel, kCount, 0, 0);
    L.CreatePushButton(d, kRemove, GetDialogControlString(kCtlRemoveButton));
    L.SetBelowItem(d, kQuantityLabel, kRemove, 0, 2);
    // The values start together past the longest label, as in the other fittings' panes.
    for (const int16_t item : {kSupplier, kOrderNumber, kDescription, kCount})
        L.AlignItemEdge(d, item, kAlignLeftEdge, 1, kAlignByShift);

    L.SetEdgeBinding(d, kGroup, false, true, true, true);
    L.SetEdgeBinding(d, kSearchLabel, false, true, true, false);
    L.SetEdgeBinding(d, kSearch, false, true, true, false);
    return d;
}

void FachbodenTraegerDialog::InitItems()
{
    // The order matters: the popup needs its entries before ReadPreferences chooses a supplier in
    // it.
    CreateColumns();
    FillSupplierPopup();
    LoadCurrentFitting();
    ReadPreferences();
}

void FachbodenTraegerDialog::CreateColumns()
{
    fList.AddFavouriteColumn();
    fList.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCommonArticleNoTitle), 8));
    fList.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlDescriptionTitle), 1));
    fList.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlSupplierTitle), 7));
}

void FachbodenTraegerDialog::FillSupplierPopup()
{
    // The ignored search text and the "all suppliers" entry keep the popup's choices from being
    // narrowed to one search or supplier.
    auto* filter = new FachbodenTraegerFilter(kSearchIgnore, GetControlString(kCtlAllSuppliers), GetUsage());
    FillSupplierChoices(new Bodentraeger, filter, kSupplierPopup, this);
    SelectChoice(kSupplierPopup, 0);
}

FittingRecord* FachbodenTraegerDialog::FindStored(char side)
{
    // A dialog opened without a node searches with node id -1.
    return fFittings ? fFittings->Find(fComponentCode, fNodeId, side, kFittingKind) : nullptr;
}

void FachbodenTraegerDialog::LoadCurrentFitting()
{
    // The starting count when nothing is stored: 3 with a middle hole row, otherwise 2.
    fDetails.SetCount(fUnit && fUnit->HasMiddleHoleRow() ? 3 : 2);
    if (const FittingRecord* stored = FindStored(FittingList::kAnySide)) {
        Bodentraeger table;
        SelectFittingInList(stored, &table, &fList);
        // Set after the selection, because a Show triggered by it would overwrite fCount from the
        // field. A stored quantity of 8 gives 4; an odd one is rounded down, so 5 gives 2.
        fDetails.SetCount(stored->GetQuantity() / 2);
    }
    fDetails.ShowCount();
}

void FachbodenTraegerDialog::LoadValues() { fList.ResetFilterText(FromDialogText(GetSelectedChoiceString(kSupplierPopup))); }

void FachbodenTraegerDialog::UpdateButtons()
{
    EnableItemIfSelected(this, kRemove, &fList);
    EnableItemIfListFilled(this, kList, &fList);
}

void FachbodenTraegerDialog::StoreFavorite()
{
    Bodentraeger table;
    fList.StoreFavourite(&table);
}

void FachbodenTraegerDialog::OnOK()
{
    if (!fFittings)
        return;
    // Removal happens whatever is selected. If the lookup below yields no article id, StoreFitting
    // returns early and the element ends up without a shelf support, which is how the remove
    // button takes effect.
    fFittings->RemoveByText(fComponentCode, fNodeId, kFittingKind, FittingList::kAnySide, nullptr);
    const TXString orderNumber = FromDialogText(fList.GetSelectedId());
    const TXString supplier = FromDialogText(fList.GetSelectedSupplier());
    Bodentraeger table;
    StoreFitting(table.GetIdForOrderNumber(orderNumber, supplier), orderNumber, supplier, table, kFittingKind);
}

void FachbodenTraegerDialog::StoreFitting(const TXString& articleId, const TXString& orderNumber,
                                          const TXString& supplier, BeschlagsInfoInterface& info, int16_t kind)
{
    if (articleId.IsEmpty() || !fFittings)
        return;
    FittingRecord record;
    record.SetFromCatalogue(articleId, fComponentCode, fNodeId, ' ', kind, orderNumber, supplier);
    info.FillFittingRecord(articleId, orderNumber, supplier, &record);
    // Comes after the catalogue has filled the record, so the user's count is the quantity that
    // remains.
    fDetails.StoreQuantity(record);
    fFittings->AddUnique(fNode, record);
}

void FachbodenTraegerDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    // The blank side is the one StoreFitting writes, so this finds the record saved by an earlier
    // OK.
    ReadSupplierChoice(reader, kSupplierPopup, this, FindStored(' '), TXString());
    fList.ReadPreferences(reader, kListPrefix);
}

void FachbodenTraegerDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
    WriteSupplierChoice(writer, kSupplierPopup, this, TXString());
    fList.WritePreferences(writer, kListPrefix);
}

void FachbodenTraegerDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base class goes first and gets item by reference, so the switch acts on whatever value
    // it leaves there.
    BeschlaegeDialog::DispatchEvent(context, item, data);
    switch (item) {
    case kSetupEvent:
        // From here on the timer event polls the watcher, in addition to the search field's own
        // events.
        Layouts().SetTimer(fDialogId, SearchFieldWatcher::kTimerMilliseconds);
        break;
    case kLayoutTimerEvent:
    case kSearch:
        fWatcher->Poll();
        break;
    case kSupplierPopup:
        // The current row is noted before ResetFilterText deletes the rows.
        fList.SetSelection(fList.GetSelectedId(), fList.GetSelectedSupplier());
        fList.ResetFilterText(FromDialogText(GetSelectedChoiceString(kSupplierPopup)));
        UpdateButtons();
        break;
    case kList:
        fList.OnSelectionChanged();
        StoreFavorite();
        break;
    case kRemove:
        // Only the dialog's selection is cleared here. The stored record goes in OnOK, so
        // cancelling afterwards keeps it.
        fList.DeselectCurrentRow();
        fList.ClearDetailViews();
        UpdateButtons();
        break;
    // Items 1 and 2 are OK and Cancel, so the dialog size, supplier and list settings are saved
    // even when the choice is discarded.
    case 1:
    case 2:
        WritePreferences();
        break;
    default:
        break;
    }
}
