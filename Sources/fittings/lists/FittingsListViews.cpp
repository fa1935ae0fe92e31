/*
 * Fills the catalogue lists of the fittings dialogs, shows the details of a chosen runner and
 * writes that runner into the unit's fitting list. A list view builds a filter from its members
 * and fills itself from a catalogue table, so the members have to be set before SetFilterText. The
 * runner dialog hands its dimensions to the list and the detail view, and on OK replaces the
 * stored records through BuildRecord. The detail view brings the requested length into the range
 * the catalogue gives.
 */
#include "fittings/lists/FittingsListViews.h"

#include <array>
#include <initializer_list>

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/Auszuege.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/FittingsCatalogue.h"
#include "database/views/ListBrowserColumn.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

}  // namespace

// AbdeckkappenListBrowserView ------------------------------------------------------------------------

void AbdeckkappenListBrowserView::SetFilterText(const TXString& connectorId)
{
    // The text is a connector's id here, not words typed by the user. The supplier comes from
    // fConnectorSupplier, which Show has to set first.
    AbdeckkappenFilter filter(connectorId, fConnectorSupplier, fUsage);
    Abdeckkappen table;
    Fill(&filter, &table, false);
}

void AbdeckkappenListBrowserView::Show(const TXString& id, const TXString& /*orderNumber*/, const TXString& supplier)
{
    DeleteAllRows();
    // Stored before SetFilterText, whose filter reads it; the order number plays no part in the
    // choice.
    fConnectorSupplier = supplier;
    SetFilterText(id);
}

void AbdeckkappenListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
}

void AbdeckkappenListBrowserView::Reselect()
{
    // A negative row means that nothing is selected, and then nothing is done.
    const int16_t row = GetSelectedRow();
    if (row >= 0)
        SelectRow(row);
}

// AuszuegeListBrowserView ----------------------------------------------------------------------------

void AuszuegeListBrowserView::SetFilterText(const TXString& text)
{
    // The filter is a snapshot of the members at this moment; a dimension set later has an effect
    // only at the next call.
    AuszuegeFilter filter(fSupplierChoice, text, this, fTypeLetter, fClearHeight, fUnitDepth, fRequestedLength,
                          fOptionFlag, fUsage);
    Auszuege table;
    Fill(&filter, &table, false);
    // The new rows arrive in table order, so the sort is applied again. Scrolling to the selection
    // comes last because sorting can move the selected row.
    ReapplySort();
    EnsureSelectionVisible();
}

void AuszuegeListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    Auszuege table;
    // Order number and supplier are both needed to find the id, since the lookup takes the pair.
    ShowDetailsWithId(table.GetIdForOrderNumber(orderNumber, supplier), orderNumber, supplier);
}

void AuszuegeListBrowserView::ResetFilter(const TXString& supplierChoice)
{
    // The supplier has to be in place before SetFilterText builds the filter. kSearchIgnore stands
    // in for the search text, so only the other criteria count.
    fSupplierChoice = supplierChoice;
    DeleteAllRows();
    SetFilterText(kSearchIgnore);
}

void AuszuegeListBrowserView::AddListControl(bool drawerSideDialog)
{
    if (!fDialog)
        return;
    // Set before the control is created, and used again below for the edge binding.
    fListItem = kListControl;
    CreateListControl(drawerSideDialog ? 115 : 90, drawerSideDialog ? 15 : 21, kBelowControl);
    Layouts().SetEdgeBinding(HostDialogId(), fListItem, true, true, true, true);
}

// AuszuegeDetailView ---------------------------------------------------------------------------------

void AuszuegeDetailView::SetDialog(LayoutManagerDialog* dialog)
{
    fDialog = dialog;
    // Both lengths start again at 0, so a requested length has to be set after the dialog, not
    // before.
    fSuggestedLength = 0;
    fRequestedLength = 0;
}

// Brings the requested length into the range from shortest to longest, where a limit of 0 or less
// counts as not given. For 300 to 550, a request of 270 gives 300, 450 stays and 600 gives 550.
double AuszuegeDetailView::SuggestedLength(double shortest, double longest) const
{
    double length = fRequestedLength;
    if (shortest > 0 && fRequestedLength < shortest)
        length = shortest;
    // Compared with the requested length, not with the raised one.
    if (longest > 0 && longest < fRequestedLength)
        length = longest;
    return length;
}

void AuszuegeDetailView::Show(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    Auszuege table;
    // A runner that is not in the table leaves the shown texts and the suggested length as they
    // were.
    if (!fDialog || !table.FindByIdSupplier(id, orderNumber, supplier))
        return;
    fDialog->SetItemText(kSupplierItem, LayoutManagerDialog::MakeDialogText(table.GetSupplier()));
    fDialog->SetItemText(kOrderNumberItem, LayoutManagerDialog::MakeDialogText(table.GetOrderNumber()));
    fDialog->SetItemText(kDescriptionItem, LayoutManagerDialog::MakeDialogText(table.GetDescription()));
    fDialog->SetItemText(kTypeItem, fDialog->GetCodeDescription(table.GetChar(Auszuege::kTypeDrawer)));
    fDialog->SetItemText(kExtensionItem, fDialog->GetCodeDescription2(table.GetChar(Auszuege::kExtension)));
    fDialog->SetItemText(kMinDepthItem, fDialog->FormatDimension(table.GetDouble(Auszuege::kMinUnitDepth)));
    fDialog->SetItemText(kMinHeightItem, fDialog->FormatDimension(table.GetDouble(Auszuege::kMinClearHeight)));
    // Kept in the member as well as shown, so the number is at hand without reading the formatted
    // text back.
    fSuggestedLength = SuggestedLength(table.GetDouble(Auszuege::kShortest), table.GetDouble(Auszuege::kLongest));
    fDialog->SetItemText(SuggestedItem(), fDialog->FormatDimension(fSuggestedLength));
}

void AuszuegeDetailView::Clear()
{
    if (!fDialog)
        return;
    // The same eight value items that Show fills. A new detail needs an entry here, in Show, in
    // DetailRows and in AlignLayout.
    for (const int16_t item : std::initializer_list<int16_t>{kSupplierItem, kOrderNumberItem, kDescriptionItem,
                                                             kTypeItem, kExtensionItem, kMinDepthItem, kMinHeightItem,
                                                             SuggestedItem()})
        fDialog->ClearItemText(item);
}

namespace {

// One line of the detail area: the label's item number, its text and the item number of the value
// beside it.
struct DetailRow {
    int16_t label;
    const char* text;
    int16_t value;
};

// The detail rows, label beside value, top to bottom; the suggested length's items differ by dialog.
std::array<DetailRow, 8> DetailRows(int16_t suggestedLabel, int16_t suggested)
{
    using V = AuszuegeDetailView;
    // The order of the entries is the order on screen, because PlaceRows hangs each label below
    // the one before. The item numbers only have to be unique within the dialog.
    return {{{7, "Supplier:", V::kSupplierItem},
             {8, "Article no.:", V::kOrderNumberItem},
             {9, "Description:", V::kDescriptionItem},
             {10, "Variant:", V::kTypeItem},
             {11, "Type:", V::kExtensionItem},
             {18, "Minimum Unit Depth:", V::kMinDepthItem},
             {19, "Minimum Height:", V::kMinHeightItem},
             {suggestedLabel, "Suggested length:", suggested}}};
}

}  // namespace

void AuszuegeDetailView::BuildLayout()
{
    if (!fDialog)
        return;
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = fDialog->GetDialogId();
    // Only creates the items; PlaceRows and AlignLayout refer to them by number and so have to run
    // afterwards. The values start as "-" until Show fills them.
    for (const DetailRow& row : DetailRows(SuggestedLabelItem(), SuggestedItem())) {
        L.CreateStaticText(d, row.label, row.text, -1);
        L.CreateStaticText(d, row.value, "-", 40);
    }
    L.CreatePushButton(d, kRemoveButton, "Remove");
}

void AuszuegeDetailView::PlaceRows()
{
    if (!fDialog)
        return;
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = fDialog->GetDialogId();
    // 0 marks the first row, which is hung below nothing: its label has to be placed by the
    // caller. From there 8 goes below 7, 9 below 8 and so on, with the Remove button below the
    // last label.
    int16_t previous = 0;
    for (const DetailRow& row : DetailRows(SuggestedLabelItem(), SuggestedItem())) {
        if (previous)
            L.SetBelowItem(d, previous, row.label, 0, 0);
        L.SetRightItem(d, row.label, row.value, 0, 0);
        previous = row.label;
    }
    L.SetBelowItem(d, previous, kRemoveButton, 0, 0);
}

void AuszuegeDetailView::AlignLayout()
{
    if (!fDialog)
        return;
    const int32_t d = fDialog->GetDialogId();
    for (const int16_t item : std::initializer_list<int16_t>{kSupplierItem, kOrderNumberItem, kDescriptionItem,
                                                             kTypeItem, kExtensionItem, kMinDepthItem, kMinHeightItem,
                                                             SuggestedItem()}) {
        // The labels differ in width, so the values beside them would start at different places;
        // this shifts them to a common left edge.
        Layouts().AlignItemEdge(d, item, kAlignLeftEdge, 1, kAlignByShift);
        // Each value keeps to its label's row as the dialog grows; it widens with the dialog.
        Layouts().SetEdgeBinding(d, item, true, true, true, false);
    }
    Layouts().SetEdgeBinding(d, kRemoveButton, true, false, true, false);
}

void AuszuegeZargeDetailView::BuildLayout()
{
    if (!fDialog)
        return;
    // The group box is created before the rows it is meant to hold. The note starts empty.
    Layouts().CreateGroupBox(fDialog->GetDialogId(), kGroupBox, "Pullout", true);
    AuszuegeDetailView::BuildLayout();
    Layouts().CreateStaticText(fDialog->GetDialogId(), kNoteItem, "", -1);
}

// AuszuegeBeschlaegeDialog ---------------------------------------------------------------------------

void AuszuegeBeschlaegeDialog::SetElement(CabinetUnit* unit, uint32_t componentCode, FrontNode* node)
{
    fNode = node;
    fComponentCode = componentCode;
    // Without a node the id is -1, which StoredRecords takes as every component with the code.
    fComponentId = node ? node->GetId() : -1;
    // Points into the unit's own list, so the unit has to outlive its use here. It is null when
    // the unit has no fittings, which the methods below test for.
    fFittings = unit && unit->GetFittings() ? &unit->GetFittings()->GetList() : nullptr;
}

void AuszuegeBeschlaegeDialog::CreateSearchItems(int16_t labelWidth, int16_t labelIndent)
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = fDialogId;
    L.CreatePullDownMenu(d, kSupplierPopup, 20);
    // The supplier popup is the anchor of the row: the label hangs to its right and the search
    // field to the right of the label.
    L.SetFirstLayoutItem(d, kSupplierPopup);
    L.CreateStaticText(d, kSearchLabel, GetDialogControlString(kCtlBrowserSearchFor), labelWidth);
    L.SetRightItem(d, kSupplierPopup, kSearchLabel, labelIndent, 0);
    L.CreateEditText(d, kSearch, TXString(), 30, 1);
    L.SetRightItem(d, kSearchLabel, kSearch, 0, 0);
}

void AuszuegeBeschlaegeDialog::AddRunnerColumns()
{
    // The calls give the order of the columns. The second argument is not a running position, and
    // the sales and tech columns count separately: 8 and 7 occur in both groups.
    fList.AddFavouriteColumn();
    fList.AddColumn(new ListBrowserSalesColumn("Slider", 8));
    fList.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlDescriptionTitle), 1));
    fList.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlSupplierTitle), 7));
    fList.AddColumn(new ListBrowserTechColumn("Length", 4));
    fList.AddColumn(new ListBrowserTechColumn("Width", 8));
    fList.AddColumn(new ListBrowserTechColumn("Height", 7));
    fList.AddColumn(new ListBrowserTechColumn("Min. Depth", 3));
    fList.AddColumn(new ListBrowserTechColumn("Min. Height", 6));
}

// Collects the list's records themselves, not copies, so the result should not be kept across
// OnOK, which removes records. The side is not compared, unlike in FindStoredRunner.
std::vector<const FittingRecord*> AuszuegeBeschlaegeDialog::StoredRecords() const
{
    std::vector<const FittingRecord*> records;
    if (!fFittings)
        return records;
    for (int16_t i = 0; i < fFittings->GetCount(); ++i) {
        const FittingRecord* r = fFittings->GetAt(i);
        if (r && r->GetComponentCode() == fComponentCode &&
            (fComponentId == -1 || r->GetComponentId() == fComponentId))
            records.push_back(r);
    }
    return records;
}

FittingRecord* AuszuegeBeschlaegeDialog::FindStoredRunner() const
{
    return fFittings ? fFittings->Find(fComponentCode, fComponentId, fSide, kRunnerKind) : nullptr;
}

// Fills the record from the selected row and returns its catalogue id. Without a selection, or
// when the runner is not found, the id is empty and the record stays untouched, so callers test
// the id.
TXString AuszuegeBeschlaegeDialog::StartRunnerRecord(FittingRecord& record)
{
    Auszuege table;
    table.SetFrontNode(fNode);
    const TXString orderNumber = FromDialogText(fList.GetSelectedId());
    const TXString supplier = FromDialogText(fList.GetSelectedSupplier());
    const TXString id = orderNumber.IsEmpty() ? TXString() : table.GetIdForOrderNumber(orderNumber, supplier);
    if (id.IsEmpty())
        return id;
    // The element, side and kind are entered first; the table then adds the runner's own values to
    // the same record.
    record.SetFromCatalogue(id, fComponentCode, fComponentId, fSide, kRunnerKind, orderNumber, supplier);
    table.FillFittingRecord(id, orderNumber, supplier, &record);
    // The length limits change only when the row is found; otherwise the former ones remain.
    if (table.FindById(id)) {
        SetMinLength(table.GetDouble(Auszuege::kShortest));
        SetMaxLength(table.GetDouble(Auszuege::kLongest));
    }
    return id;
}

void AuszuegeBeschlaegeDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base class takes the item by reference, so the test below sees the value it leaves
    // behind.
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (item == kSetupEvent)
        Layouts().SetTimer(fDialogId, SearchFieldWatcher::kTimerMilliseconds);
}

void AuszuegeBeschlaegeDialog::OnOK()
{
    if (!fFittings)
        return;
    // Everything stored for this component and side goes first, so that pressing OK again replaces
    // the runner instead of adding another.
    fFittings->RemoveMatching(fComponentCode, fComponentId, fSide);
    // The former result may be one of the records just removed, so it is dropped before
    // BuildRecord runs and looked up afresh afterwards.
    fResult = nullptr;
    BuildRecord();
    fResult = FindStoredRunner();
}

void AuszuegeBeschlaegeDialog::SetUsage(int32_t usage)
{
    // This and the four setters below keep each value twice: the list's copy serves its filter,
    // the dialog's own serves FillSupplierPopup. Setting only one would let the popup and the list
    // disagree.
    fUsage = usage;
    fList.SetContextValue(usage);
}

void AuszuegeBeschlaegeDialog::SetRunnerType(int32_t letter)
{
    fTypeLetter = letter;
    fList.SetRunnerType(letter);
}

void AuszuegeBeschlaegeDialog::SetClearHeight(double value)
{
    fClearHeight = value;
    fList.SetClearHeight(value);
}

void AuszuegeBeschlaegeDialog::SetUnitDepth(double value)
{
    fUnitDepth = value;
    fList.SetUnitDepth(value);
}

void AuszuegeBeschlaegeDialog::SetRequestedLength(double value)
{
    fRequestedLength = value;
    fList.SetRequestedLength(value);
    PassRequestedLength(value);
}

void AuszuegeBeschlaegeDialog::PassRequestedLength(double value)
{
    // The detail view is optional; without one the length still reaches the list.
    if (fDetail)
        fDetail->SetRequestedLength(value);
}

void AuszuegeBeschlaegeDialog::FillSupplierPopup(int16_t popup)
{
    // The filter leaves supplier and search text open but keeps the type and dimensions, so these
    // have to be set before the popup is filled. Table and filter are created with new, passed on
    // and not deleted here.
    auto* filter = new AuszuegeFilter(GetControlString(kCtlAllSuppliers), kSearchIgnore, &fList, fTypeLetter,
                                      fClearHeight, fUnitDepth, fRequestedLength, false, -1);
    FillSupplierChoices(new Auszuege, filter, popup, this);
}

void AuszuegeBeschlaegeDialog::StoreRunnerFavorite()
{
    Auszuege table;
    // The table is needed only during the call, so a local one is enough.
    StoreListBrowserFavorite(fList, fUsage, &table);
}

void AuszuegeBeschlaegeDialog::ReadLayoutPreferences(DialogPreferencesReader& reader)
{
    ReadDialogSize(reader);
    ReadSupplierChoice(reader, kSupplierPopup, this, fResult, TXString());
    // A drawer with a runner reopens on the runner's supplier where "All Suppliers" was kept.
    const TXString all = GetControlString(kCtlAllSuppliers);
    // Runs after ReadSupplierChoice, because it tests the choice restored there. A kept choice of
    // one particular supplier stays, even when the runner comes from another.
    if (fResult && !fResult->GetSupplier().IsEmpty() &&
        FromDialogText(GetSelectedChoiceString(kSupplierPopup)).EqualNoCase(all.view()))
        SelectChoiceByText(kSupplierPopup, MakeDialogText(fResult->GetSupplier()));
    // The key "A" has to match the one in WriteLayoutPreferences, or the list's settings are not
    // found again.
    fList.ReadPreferencesNoSortState(reader, "A");
}

void AuszuegeBeschlaegeDialog::WriteLayoutPreferences(DialogPreferencesWriter& writer)
{
    WriteDialogSize(writer);
    WriteSupplierChoice(writer, kSupplierPopup, this, TXString());
    fList.WritePreferences(writer, "A");
}

void AuszuegeBeschlaegeDialog::SavePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, false);
    WriteLayoutPreferences(writer);
}

TXString AuszuegeBeschlaegeDialog::GetCodeDescription(char letter)
{
    // The letters are those AuszuegeDrawer tells apart when it draws runner lines. An unknown
    // letter gives an empty text.
    switch (letter) {
    case 'U': return "Concealed undermount";
    case 'Z': return "Steel profile system";
    case 'S': return "Side mounted";
    case 'N': return "Groove mounted";
    default: return TXString();
    }
}

TXString AuszuegeBeschlaegeDialog::GetCodeDescription2(char letter)
{
    switch (letter) {
    case 'V': return "Full extension";
    case 'T': return "Single extension";
    default: return TXString();
    }
}

// BaenderListBrowserView -----------------------------------------------------------------------------

void BaenderListBrowserView::CreateListControl()
{
    fListItem = kListControl;
    // The class name is needed: this method hides the base version, and an unqualified call would
    // look only at the one without parameters.
    BeschlaegeListBrowserView::CreateListControl(90, 20, kBelowControl);
}

void BaenderListBrowserView::SetFilterText(const TXString& text)
{
    BaenderFilter filter(this, fSupplierChoice, text, fDoorOverlay, fOpeningAngle, fHingeSide, fUsage, fCupDistance);
    Baender table;
    Fill(&filter, &table, false);
    // With nothing selected after filling, the first row is taken; an empty list stays without a
    // selection.
    if (GetSelectedId().IsEmpty() && GetRowCount() > 0)
        SelectRow(0);
}

void BaenderListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    Baender table;
    ShowDetailsWithId(table.GetIdForOrderNumber(orderNumber, supplier), orderNumber, supplier);
}

void BaenderListBrowserView::ResetFilter(const TXString& supplierChoice)
{
    // As with the runners, the supplier is stored first because SetFilterText builds its filter
    // from it.
    fSupplierChoice = supplierChoice;
    DeleteAllRows();
    SetFilterText(kSearchIgnore);
}
