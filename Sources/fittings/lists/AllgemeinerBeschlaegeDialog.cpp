/*
 * Lets the user pick catalogue articles for one unit element and stores them as fitting records.
 * InitItems builds the columns and the type popup, turns the element's records into chosen rows
 * and reads the preferences; LoadValues fills the supplier popup and the available list, whose
 * view runs the filter's SELECT over the sales tables of the type. DispatchEvent routes the
 * controls to their methods and ends with UpdateButtons. The chosen rows and fChosenKinds run in
 * parallel, so adding and removing must change both. The records stay untouched until OnOK, which
 * clears the element's side letters and writes the rows anew.
 */
#include "fittings/lists/AllgemeinerBeschlaegeDialog.h"

#include <algorithm>
#include <cstdlib>

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/views/ListBrowserColumn.h"
#include "database/catalogue/SQLDateiValues.h"
#include "database/tables/SQLiteSalesTable.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// The column numbers below must follow the order in which CreateColumns adds the columns, and the
// first three also the column order of the SELECT in BuildSelect.
constexpr const char* kPreferenceFile = "GlobalFittingsDialog.txt";
constexpr const char* kDefaultQuantity = "4";
constexpr int16_t kOrderColumn = 0;
constexpr int16_t kDescriptionColumn = 1;
constexpr int16_t kSupplierColumn = 2;
constexpr int16_t kQuantityColumn = 3;
constexpr int16_t kTypeColumn = 4;

// One entry of the type popup. Several record kinds may show the same name through shownKinds, but
// the name leads back to the one value in kind: 240 shows as hinges, and hinges gives 2.
struct FittingType {
    int16_t nameId;
    int16_t kind;
    std::vector<int16_t> shownKinds;
};

// The table is built once, on the first call. Its order is the order of the popup entries.
const std::vector<FittingType>& Types()
{
    static const std::vector<FittingType> types = {
        {kCommonTypeConnectors, 0, {0, 6, 7, 8}},
        {kCommonTypeSliders, 1, {1}},
        {kCommonTypeHinges, 2, {2, 230, 240, 250, 260, 270}},
        {kCommonTypeShelfStuds, 3, {3}},
        {kCommonTypeLocks, 4, {4}},
        {kCommonTypeDowels, 16, {16}},
        {kCommonTypeMiscellaneous, 5, {5}},
    };
    return types;
}

TXString AllSuppliers() { return GetControlString(kCtlAllSuppliers); }

}  // namespace

// Searches shownKinds, not kind, so that the finer kinds of a family get a name too: 6, 7 and 8
// show the connectors' name. Kind 9 is in no list and gives an empty text.
TXString GetFittingTypeName(int16_t kind)
{
    for (const FittingType& type : Types())
        if (std::find(type.shownKinds.begin(), type.shownKinds.end(), kind) != type.shownKinds.end())
            return GetCommonString(type.nameId);
    return TXString();
}

int16_t GetFittingTypeKind(const TXString& name)
{
    for (const FittingType& type : Types())
        if (GetCommonString(type.nameId) == name)
            return type.kind;
    return -1;
}

// The table object is needed only to ask for the name and goes at the end of the call. Callers
// take an empty name as "no table to query" and skip the kind.
TXString GetSalesTableName(int16_t kind)
{
    std::unique_ptr<SalesInfoInterface> table(CreateSalesInfoForFittingType(kind));
    return table ? table->GetSalesTableName() : TXString();
}

// AllgemeinerBeschlaegeFilter ------------------------------------------------------------------------

void AllgemeinerBeschlaegeFilter::SetContext(const TXString& searchText, AllgemeinerBeschlaegeListBrowserView* view,
                                             const TXString& supplier)
{
    fSearchText = searchText;
    fView = view;
    fSupplier = supplier;
}

SQLStatement AllgemeinerBeschlaegeFilter::BuildSelect(const TXString& salesTable)
{
    SQLStatement s;
    // The first two placeholders compare the chosen supplier with the "all suppliers" text. When
    // they are equal the condition holds for every row; otherwise only rows of that supplier
    // remain. The table name is joined into the text because SQL cannot bind an identifier.
    s.sql = "SELECT supplier_id, description, supplier FROM " + salesTable + " WHERE (? = ? OR supplier = ?)";
    s.params = {fSupplier, AllSuppliers(), fSupplier};
    // Must follow the three parameters above: placeholders are bound by position, and the search
    // clause stands behind the supplier condition.
    s.sql += BuildSearchClause(fSearchText, s.sql, s.params);
    return s;
}

// Gives one result row per article, so a supplier with several articles reaches the filler several
// times.
SQLStatement AllgemeinerBeschlaegeFilter::BuildSupplierQuery(const TXString& salesTable)
{
    SQLStatement s;
    s.sql = "SELECT supplier FROM " + salesTable;
    return s;
}

// AllgemeinerBeschlaegeListBrowserView ---------------------------------------------------------------

void AllgemeinerBeschlaegeListBrowserView::SetTypeAndSupplier(const TXString& supplier, const TXString& type)
{
    fSupplier = supplier;
    fType = type;
    // SetFilterText only appends, so the old rows have to go first. It also reads fType and
    // fSupplier, which is why both are set before the call.
    DeleteAllRows();
    SetFilterText(kSearchIgnore);
}

void AllgemeinerBeschlaegeListBrowserView::SetFilterText(const TXString& text)
{
    AllgemeinerBeschlaegeFilter filter;
    filter.SetContext(text, this, fSupplier);
    const int16_t kind = GetFittingTypeKind(fType);
    std::vector<int16_t> kinds{kind};
    // The popup knows only the family's kind, while the articles of connectors and hinges are
    // spread over several sales tables. The order of the kinds is the order in which their rows
    // are appended.
    if (kind == 0)
        kinds = {0, 6, 8, 7};
    else if (kind == 2)
        kinds = {2, 9};
    for (const int16_t k : kinds) {
        std::unique_ptr<SQLiteSalesTable> table(CreateSalesTableForFittingType(k));
        const TXString salesTable = GetSalesTableName(k);
        // A kind without a catalogue or sales table is left out, and the remaining kinds of the
        // family still fill the list.
        if (!table || salesTable.IsEmpty())
            continue;
        FillWithStatement(&filter, table.get(), false, filter.BuildSelect(salesTable));
    }
}

// AllgemeinerBeschlaegeDialog ------------------------------------------------------------------------

AllgemeinerBeschlaegeDialog::AllgemeinerBeschlaegeDialog(CabinetUnit* unit, uint32_t componentCode, FrontNode* node)
    : fUnit(unit),
      fNode(node),
      fComponentCode(componentCode),
      fNodeId(node ? node->GetId() : -1)
{
    // Without a unit or its fittings the list stays null unless SetFittingList supplies one;
    // FindChosenRecord and OnOK test for that. A missing node is kept as id -1, which then has to
    // match the id in the records.
    if (unit && unit->GetFittings())
        fFittings = &unit->GetFittings()->GetList();
    fAvailable.Attach(this, kAvailableList, 0);
    fChosen.Attach(this, kChosenList, 0);
    // The watcher keeps pointers to this dialog and to fAvailable. It is declared after the view
    // in the class and so is destroyed before it.
    fWatcher = std::make_unique<SearchFieldWatcher>(this, &fAvailable, kSearch);
}

// Defined here and not in the header, because the unique_ptr needs the complete SearchFieldWatcher
// to delete it and the header only declares that class.
AllgemeinerBeschlaegeDialog::~AllgemeinerBeschlaegeDialog() = default;

bool AllgemeinerBeschlaegeDialog::IsExcluded(int16_t kind) const
{
    return std::find(fExcluded.begin(), fExcluded.end(), kind) != fExcluded.end();
}

// Each item is created before it is placed, and placed against one that already stands in the
// layout. A new item therefore has to come after its neighbour, and the lower block hangs on the
// available list.
int32_t AllgemeinerBeschlaegeDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = L.CreateResizableLayout(GetDialogControlString(kTitleGeneralFittings), false,
                                              GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel),
                                              true, true);
    fDialogId = d;
    L.CreateStaticText(d, kAvailableLabel, GetDialogControlString(kCtlAvailableFittings), -1);
    L.SetFirstLayoutItem(d, kAvailableLabel);
    L.CreatePullDownMenu(d, kTypePopup, 20);
    L.SetBelowItem(d, kAvailableLabel, kTypePopup, 0, 0);
    L.CreatePullDownMenu(d, kSupplierPopup, 20);
    L.SetBelowItem(d, kTypePopup, kSupplierPopup, 0, 0);
    L.CreateStaticText(d, kSearchLabel, GetDialogControlString(kCtlBrowserSearchFor), -1);
    L.SetRightItem(d, kSupplierPopup, kSearchLabel, 0, 0);
    L.CreateEditText(d, kSearch, TXString(), 30, 1);
    L.SetRightItem(d, kSearchLabel, kSearch, 0, 0);
    L.CreateListBrowser(d, kAvailableList, 90, 20);
    L.SetBelowItem(d, kSupplierPopup, kAvailableList, 0, 0);
    L.CreateStaticText(d, kChosenLabel, GetDialogControlString(kCtlChosenFittings), -1);
    L.SetBelowItem(d, kAvailableList, kChosenLabel, 0, 0);
    L.CreateListBrowser(d, kChosenList, 90, 10);
    L.SetBelowItem(d, kChosenLabel, kChosenList, 0, 0);
    L.CreatePushButton(d, kAdd, GetDialogControlString(kCtlAddButton));
    L.SetRightItem(d, kChosenList, kAdd, 0, 2);
    L.CreatePushButton(d, kRemove, GetDialogControlString(kCtlRemoveButton));
    L.SetBelowItem(d, kAdd, kRemove, 0, 2);
    L.CreateStaticText(d, kQuantityLabel, GetDialogControlString(kCtlQuantityLabel), -1);
    L.SetBelowItem(d, kRemove, kQuantityLabel, 0, 0);
    L.CreateEditText(d, kQuantity, kDefaultQuantity, 12, 1);
    L.SetRightItem(d, kQuantityLabel, kQuantity, 0, 0);
    L.SetEdgeBinding(d, kChosenList, true, true, false, true);
    for (const int16_t item : {kSearchLabel, kSearch})
        L.SetEdgeBinding(d, item, false, true, true, false);
    for (const int16_t item : {kAdd, kRemove, kQuantityLabel, kQuantity})
        L.SetEdgeBinding(d, item, false, true, false, true);
    L.SetEdgeBinding(d, kChosenLabel, true, false, false, true);
    return d;
}

// Both lists share the first three columns, so kOrderColumn, kDescriptionColumn and
// kSupplierColumn are valid for either. Quantity and type exist in the chosen list alone.
void AllgemeinerBeschlaegeDialog::CreateColumns()
{
    const TXString article = GetDialogCommonString(kCommonArticleNoTitle);
    const TXString description = GetDialogControlString(kCtlDescriptionTitle);
    const TXString supplier = GetDialogControlString(kCtlSupplierTitle);
    for (AllgemeinerBeschlaegeListBrowserView* view : {&fAvailable, &fChosen}) {
        view->AddColumn(new ListBrowserSalesColumn(article, 8));
        view->AddColumn(new ListBrowserSalesColumn(description, 1));
        view->AddColumn(new ListBrowserSalesColumn(supplier, 7));
    }
    fChosen.AddColumn(new ListBrowserSalesColumn(GetDialogCommonString(kCommonQtyTitle), 7));
    fChosen.AddColumn(new ListBrowserSalesColumn(GetDialogCommonString(kCommonTypeTitle), 7));
}

// The index rises only when an entry is inserted, so excluded types leave no gap: without kind 1,
// hinges move from position 2 to 1. Positions are therefore no kinds, and the dialog maps the
// selected text instead. ExcludeKind has to be called before this runs.
void AllgemeinerBeschlaegeDialog::FillTypePopup()
{
    ClearChoices(kTypePopup);
    int16_t index = 0;
    for (const FittingType& type : Types())
        if (!IsExcluded(type.kind))
            InsertChoiceAt(kTypePopup, GetDialogCommonString(type.nameId), index++);
    SelectChoice(kTypePopup, 0);
}

void AllgemeinerBeschlaegeDialog::InitItems()
{
    // The order matters: rows need their columns, and ReadPreferences can select a type only once
    // the popup has its entries.
    CreateColumns();
    FillTypePopup();
    LoadChosenFittings();
    ReadPreferences();
    // The list opens on a chosen row: the quantity field is that row's, as when the user picks it.
    ShowChosenQuantity();
}

// A general fitting is identified by component code, node id and side letter together; the first
// match wins. The record still belongs to the list, so the pointer must not be used after the list
// has changed.
FittingRecord* AllgemeinerBeschlaegeDialog::FindChosenRecord(char side)
{
    if (!fFittings)
        return nullptr;
    for (int16_t i = 0; i < fFittings->GetCount(); ++i) {
        FittingRecord* r = fFittings->GetAt(i);
        if (r->GetComponentCode() == fComponentCode && r->GetComponentId() == fNodeId && r->GetSide() == side)
            return r;
    }
    return nullptr;
}

void AllgemeinerBeschlaegeDialog::LoadChosenFittings()
{
    fChosenKinds.clear();
    // Goes through the letters, not the records, so the rows come in letter order and gaps close.
    // Records at 'A' and 'C' become rows 0 and 1, and OnOK writes them back as 'A' and 'B'.
    for (int i = 0; i < kMaxRows; ++i) {
        const FittingRecord* record = FindChosenRecord(char('A' + i));
        if (!record)
            continue;
        TXString supplier = record->GetSupplier();
        // A record may lack its supplier. The catalogue supplies it for the row only; the record
        // itself is not changed here.
        if (supplier.IsEmpty()) {
            std::unique_ptr<SQLiteSalesTable> table(CreateSalesTableForFittingType(record->GetFittingKind()));
            if (table && table->FindByIdSupplier(record->GetArticleId(), record->GetOrderNumber(), supplier))
                supplier = table->GetSupplier();
        }
        // AddRow makes the texts dialog texts.
        TXStringArray texts;
        texts.Append(record->GetOrderNumber());
        texts.Append(record->GetDescription());
        texts.Append(supplier);
        TXString quantity;
        quantity << int(record->GetQuantity());
        texts.Append(quantity);
        texts.Append(GetFittingTypeName(record->GetFittingKind()));
        fChosen.AddRow(texts);
        // Pushed together with the row, so that index and row number agree.
        fChosenKinds.push_back(record->GetFittingKind());
    }
}

// Runs again on each change of type, as the suppliers depend on it. ReadPreferences must have set
// fSavedSupplier before the first call; later calls leave the saved supplier alone and take what
// the refilled popup selects.
void AllgemeinerBeschlaegeDialog::LoadValues()
{
    FillSupplierPopup();
    if (!fSupplierRestored) {
        // The supplier saved with the dialog survives the refill at set-up.
        fSupplierRestored = true;
        if (!fSavedSupplier.IsEmpty())
            SelectChoiceByText(kSupplierPopup, fSavedSupplier);
    }
    fAvailable.SetTypeAndSupplier(FromDialogText(GetSelectedChoiceString(kSupplierPopup)),
                                  FromDialogText(GetSelectedChoiceString(kTypePopup)));
}

// Collects the suppliers from the sales table of the selected type. With no type or no table
// nothing is queried, yet FillChoices still runs on the cleared popup.
void AllgemeinerBeschlaegeDialog::FillSupplierPopup()
{
    ClearChoices(kSupplierPopup);
    SQLDateiValues values(0, false);
    const int16_t kind = GetFittingTypeKind(FromDialogText(GetSelectedChoiceString(kTypePopup)));
    std::unique_ptr<SQLiteSalesTable> table(CreateSalesTableForFittingType(kind));
    const TXString salesTable = GetSalesTableName(kind);
    if (kind >= 0 && table && !salesTable.IsEmpty()) {
        AllgemeinerBeschlaegeFilter filter;
        filter.SetContext(kSearchIgnore, &fAvailable, AllSuppliers());
        const SQLStatement statement = filter.BuildSupplierQuery(salesTable);
        BeschlaegeFiller filler(values, filter);
        table->Query(statement.sql, statement.params, filler);
    }
    FillChoices(kSupplierPopup, values.GetValues(), 0, 0);
}

// Asks the connector tables first, then hinges and plates, so an order number known to both
// families is found as a connector. The table is handed over by release() and the caller must
// delete it. When none knows the number, the table of kind 9 is returned without a match, so
// callers still have to check their lookup.
SQLiteSalesTable* AllgemeinerBeschlaegeDialog::FindFamilyTable(const TXString& orderNumber, const TXString& supplier)
{
    for (const int16_t kind : {0, 6, 8, 7, 2, 9}) {
        std::unique_ptr<SQLiteSalesTable> table(CreateSalesTableForFittingType(kind));
        if (table && !table->GetIdForOrderNumber(orderNumber, supplier).IsEmpty())
            return table.release();
    }
    return CreateSalesTableForFittingType(9);
}

SQLiteSalesTable* AllgemeinerBeschlaegeDialog::RowTable(int16_t kind, const TXString& orderNumber,
                                                        const TXString& supplier)
{
    // The kinds 0 and 2 stand for whole families, so the article itself has to tell which table it
    // is in. A negative kind gives null, and the caller owns any table returned.
    if (kind == 0 || kind == 2)
        return FindFamilyTable(orderNumber, supplier);
    return kind < 0 ? nullptr : CreateSalesTableForFittingType(kind);
}

void AllgemeinerBeschlaegeDialog::AddSelectedFitting()
{
    // Each row needs its own letter from 'A' to 'Z' on OK, so a 27th row is refused here even if
    // the button was enabled.
    if (fChosen.GetRowCount() >= kMaxRows)
        return;
    const TXString orderNumber = FromDialogText(fAvailable.GetSelectedRowText(kOrderColumn));
    TXString supplier = FromDialogText(fAvailable.GetSelectedRowText(kSupplierColumn));
    supplier.Trim();
    const TXString type = GetSelectedChoiceString(kTypePopup);
    const int16_t kind = GetFittingTypeKind(type);
    std::unique_ptr<SQLiteSalesTable> table(RowTable(kind, orderNumber, supplier));
    if (!table)
        return;
    // The list shows no article id, so it is looked up from order number and supplier. The row is
    // then filled from the catalogue entry and not from the list's texts; an article that is not
    // found adds nothing.
    const TXString id = table->GetIdForOrderNumber(orderNumber, supplier);
    if (!table->FindByIdSupplier(id, orderNumber, supplier))
        return;
    TXStringArray texts;
    texts.Append(table->GetOrderNumber());
    texts.Append(table->GetDescription());
    texts.Append(table->GetSupplier());
    texts.Append(GetItemText(kQuantity));
    texts.Append(FromDialogText(GetSelectedChoiceString(kTypePopup)));
    fChosen.AddRow(texts);
    fChosenKinds.push_back(kind);
    // Keeps "Add" disabled until another selection in the available list checks again, so a second
    // click cannot add the same article twice.
    fAlreadyChosen = true;
}

// Without a selected row, or with an empty cell, the field falls back to "4", the quantity the
// next "Add" would take.
void AllgemeinerBeschlaegeDialog::ShowChosenQuantity()
{
    const int16_t row = fChosen.GetSelectedRow();
    TXString quantity = row >= 0 ? fChosen.GetCellText(row, kQuantityColumn) : TXString();
    SetItemText(kQuantity, quantity.IsEmpty() ? TXString(kDefaultQuantity) : quantity);
}

// The edit field serves both lists: with a chosen row selected each change goes straight into that
// row, otherwise the text just waits for "Add".
void AllgemeinerBeschlaegeDialog::TakeQuantity()
{
    const int16_t row = fChosen.GetSelectedRow();
    if (row >= 0)
        fChosen.SetCellText(row, kQuantityColumn, GetItemText(kQuantity));
}

void AllgemeinerBeschlaegeDialog::RemoveSelectedChosen()
{
    std::vector<int16_t> rows = fChosen.GetSelectedRows();
    // Erases from the highest row down, since each erase shifts the later entries. With rows 1 and
    // 3 selected, 3 goes first and 1 still means the same entry. This must precede
    // DeleteSelectedRows, which takes away the selection.
    std::sort(rows.rbegin(), rows.rend());
    for (const int16_t row : rows)
        if (row >= 0 && size_t(row) < fChosenKinds.size())
            fChosenKinds.erase(fChosenKinds.begin() + row);
    fChosen.DeleteSelectedRows();
}

void AllgemeinerBeschlaegeDialog::OnOK()
{
    if (!fFittings)
        return;
    // Clears all 26 letters and not just those in use, so that a shorter list leaves no old record
    // behind. With no chosen rows the element ends up without general fittings.
    for (int i = 0; i < kMaxRows; ++i)
        fFittings->RemoveMatching(fComponentCode, fNodeId, char('A' + i));
    const int16_t rows = std::min<int16_t>(fChosen.GetRowCount(), kMaxRows);
    for (int16_t j = 0; j < rows; ++j) {
        const TXString orderNumber = FromDialogText(fChosen.GetCellTextConverted(j, kOrderColumn));
        const TXString description = FromDialogText(fChosen.GetCellTextConverted(j, kDescriptionColumn));
        TXString supplier = FromDialogText(fChosen.GetCellTextConverted(j, kSupplierColumn));
        supplier.Trim();
        const TXString quantity = fChosen.GetCellTextConverted(j, kQuantityColumn);
        int16_t kind = GetFittingTypeKind(fChosen.GetCellTextConverted(j, kTypeColumn));
        // The type text decides first. A record of kind 9 has no type name, so its text gives -1
        // and the kind kept at loading is used.
        if (kind < 0 && size_t(j) < fChosenKinds.size())
            kind = fChosenKinds[size_t(j)];
        std::unique_ptr<SQLiteSalesTable> table(RowTable(kind, orderNumber, supplier));
        const TXString id = table ? table->GetIdForOrderNumber(orderNumber, supplier) : TXString();
        FittingRecord record;
        // An article the catalogue does not know keeps its order number in place of the id, so its
        // row is stored as well. The letter follows the row number: row 2 becomes 'C'.
        record.SetFromCatalogue(id.IsEmpty() ? orderNumber : id, fComponentCode, fNodeId, char('A' + j), kind,
                                orderNumber, supplier);
        // atoi reads leading digits only: "4 pcs" gives 4, and a text without a number gives 0.
        record.SetQuantity(int16_t(std::atoi(quantity.c_str())));
        record.SetDescription(description);
        // The catalogue's description replaces the one from the list where the id is found. A
        // non-empty id implies that table is not null.
        if (!id.IsEmpty() && table->FindById(id))
            record.SetDescription(table->GetDescription());
        fFittings->AddUnique(fNode, record);
    }
}

void AllgemeinerBeschlaegeDialog::UpdateButtons()
{
    // Both lists hold the order number in column 0: a selected row with one is a fitting.
    const bool available = !fAvailable.GetSelectedRowText(kOrderColumn).IsEmpty();
    // The row limit is the same as in AddSelectedFitting, and fAlreadyChosen comes from the last
    // selection in the available list.
    EnableItem(kAdd, available && !fAlreadyChosen && fChosen.GetRowCount() < kMaxRows);
    EnableItem(kRemove, !fChosen.GetSelectedRowText(kOrderColumn).IsEmpty());
    // The quantity edit stays enabled: "Add" takes its quantity from it, whether a chosen row is selected
    // or not.
    EnableItem(kQuantity, true);
    EnableItem(kTypePopup, GetChoiceCount(kTypePopup) > 1);
}

// The shared helper joins its key from "Lieferant" and a suffix, so the type is read from
// "LieferantAuswahl" and the supplier from "Lieferant". The supplier is also kept in
// fSavedSupplier, because LoadValues clears and refills that popup later.
void AllgemeinerBeschlaegeDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    ReadSupplierChoice(reader, kTypePopup, this, nullptr, "Auswahl");
    fSavedSupplier = LayoutManagerDialog::MakeDialogText(reader.GetText("Lieferant", AllSuppliers()));
    ReadSupplierChoice(reader, kSupplierPopup, this, nullptr, TXString());
    fAvailable.ReadPreferences(reader, "VB");
    fChosen.ReadPreferences(reader, "AB");
}

void AllgemeinerBeschlaegeDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
    WriteSupplierChoice(writer, kTypePopup, this, "Auswahl");
    WriteSupplierChoice(writer, kSupplierPopup, this, TXString());
    fAvailable.WritePreferences(writer, "VB");
    fChosen.WritePreferences(writer, "AB");
}

// The base class handles the event first. UpdateButtons runs after every event, since any of them
// may have changed a selection or a row count.
void AllgemeinerBeschlaegeDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    switch (item) {
    case kSetupEvent:
        // Starts the timer whose events poll the search field, so typed text is noticed even
        // without an event from the field.
        Layouts().SetTimer(fDialogId, SearchFieldWatcher::kTimerMilliseconds);
        break;
    case kLayoutTimerEvent:
    case kSearch:
        fWatcher->Poll();
        break;
    case kTypePopup:
        LoadValues();
        break;
    case kSupplierPopup:
        // Refreshes the list only. LoadValues would refill the supplier popup and lose the choice
        // just made.
        fAvailable.SetTypeAndSupplier(FromDialogText(GetSelectedChoiceString(kSupplierPopup)),
                                  FromDialogText(GetSelectedChoiceString(kTypePopup)));
        break;
    case kAvailableList: {
        fAlreadyChosen = false;
        const TXString orderNumber = fAvailable.GetSelectedRowText(kOrderColumn);
        const TXString supplier = fAvailable.GetSelectedRowText(kSupplierColumn);
        // Order number and supplier must both match, as two suppliers may use the same number. An
        // empty order number means no article is selected, and the loop does not run.
        for (int16_t row = 0; row < fChosen.GetRowCount() && !orderNumber.IsEmpty(); ++row)
            if (fChosen.GetCellTextConverted(row, kOrderColumn) == orderNumber &&
                fChosen.GetCellTextConverted(row, kSupplierColumn) == supplier)
                fAlreadyChosen = true;
        break;
    }
    case kChosenList:
        ShowChosenQuantity();
        break;
    case kAdd:
        AddSelectedFitting();
        break;
    case kRemove:
        RemoveSelectedChosen();
        break;
    case kQuantity:
        TakeQuantity();
        break;
    case 1:
    case 2:
        // Only the dialog's settings are saved here; the fittings are written by OnOK.
        WritePreferences();
        break;
    default:
        break;
    }
    UpdateButtons();
}
