/*
 * Holds what the tab views and dialogs for choosing fittings share. A BeschlaegeTabView fixes the
 * component, id and side it works for when constructed, and AddFittingFromCatalogue builds a
 * record from these and puts it in the unit's list. The free functions keep a count field and a
 * positions text in step, preselect a record's article or accessory in a list, and fill, save and
 * restore supplier popups. They get dialog, view and table as pointers, and most do nothing for a
 * part that is null.
 */
#include "fittings/lists/BeschlaegeTabView.h"

#include <cstdlib>
#include <memory>

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/catalogue/SQLDateiValues.h"
#include "database/tables/SQLiteSalesTable.h"
#include "dialogs/LayoutManagerDialog.h"
#include "model/unit/FittingList.h"
#include "database/tables/BeschlaegeFilter.h"
#include "database/views/BeschlaegeListBrowserView.h"
#include "database/catalogue/BeschlagsInfoInterface.h"
#include "database/views/DetailView.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/PositionsTexts.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr uint32_t kBackCode = MakeTag('B', 'A', 'C', 'K');
constexpr uint32_t kPlinthCode = MakeTag('P', 'L', 'I', 'N');
constexpr const char* kSupplierKey = "Lieferant";

// The result points into the unit's own fittings, so it must not outlive them. Null means there is
// nowhere to store a fitting.
FittingList* UnitList(CabinetUnit* unit)
{
    if (!unit || !unit->GetFittings())
        return nullptr;
    return &unit->GetFittings()->GetList();
}

// The text field of a record at one of the offsets the accessory selectors name.
TXString FieldText(const FittingRecord& r, int offset)
{
    // The offsets are the constants of FittingRecord, and the numbers in kSelectors must match
    // them. An offset not listed here gives an empty text, just like an empty field.
    switch (offset) {
    case FittingRecord::kFirstAccessoryId: return r.GetFirstAccessoryId();
    case FittingRecord::kSecondAccessoryId: return r.GetSecondAccessoryId();
    case FittingRecord::kThirdAccessoryId: return r.GetThirdAccessoryId();
    case FittingRecord::kT1: return r.GetT1();
    case FittingRecord::kT2: return r.GetT2();
    case FittingRecord::kT4: return r.GetT4();
    case FittingRecord::kT5: return r.GetT5();
    case FittingRecord::kT6: return r.GetT6();
    case FittingRecord::kT7: return r.GetT7();
    case FittingRecord::kT8: return r.GetT8();
    case FittingRecord::kT10: return r.GetT10();
    case FittingRecord::kAccessoryOrderNumber1: return r.GetDetailText(1);
    case FittingRecord::kAccessoryOrderNumber2: return r.GetDetailText(2);
    case FittingRecord::kAccessoryOrderNumber3: return r.GetDetailText(3);
    case FittingRecord::kAccessoryOrderNumber4: return r.GetDetailText(4);
    default: return TXString();
    }
}

// Tells where an accessory's article id and order number stand. Both are read from the main record
// first; fallbackIdField names the id field of the second record, while its order number is read
// from orderField again.
struct AccessorySelector {
    int32_t selector;
    int idField;
    int orderField;
    int fallbackIdField;  // 0: no fallback
};

// In the row for 2004, for example, the id comes from field 1317 of the main record or else from
// 933 of the second, and the order number from 1221 of either. Selector 37 has no row, because
// SelectAccessoryInList handles it itself.
const AccessorySelector kSelectors[] = {
    {10, 588, 1189, 0},      {11, 546, 1157, 0},      {12, 630, 1221, 0},      {30, 677, 1157, 0},
    {31, 741, 1189, 0},      {32, 933, 1253, 0},      {33, 588, 1157, 0},      {2000, 997, 1253, 997},
    {2001, 1029, 1189, 1029}, {2002, 588, 1157, 588}, {2003, 630, 1221, 630}, {2004, 1317, 1221, 933},
    {2005, 588, 1157, 1125}, {2006, 965, 1189, 677},
};

}  // namespace

BeschlaegeTabView::BeschlaegeTabView() { fDialogId = 0; }

BeschlaegeTabView::BeschlaegeTabView(CabinetUnit* unit, uint32_t componentCode, FrontNode* node, int32_t leafCode,
                                     double elementValue, int32_t usage)
    : fUnit(unit),
      fFrontNode(node),
      fFittings(UnitList(unit)),
      fElementValue(elementValue),
      fComponentCode(componentCode),
      fComponentId(node ? node->GetId() : kNoNodeId),
      fSide(' '),
      fLeafCode(leafCode),
      fUsage(usage)
{
    // Back and plinth have fixed ids, which here replace even the id of a given node. The other
    // constructor does it the other way round: there a node's id comes first.
    if (componentCode == kBackCode)
        fComponentId = kBackId;
    else if (componentCode == kPlinthCode)
        fComponentId = kPlinthId;
}

BeschlaegeTabView::BeschlaegeTabView(CabinetUnit* unit, FittingList* fittings, FrontNode* node,
                                     uint32_t componentCode, char side, int32_t usage)
    : fUnit(unit),
      fFrontNode(node),
      fFittings(fittings),
      fComponentCode(componentCode),
      fSide(side),
      fUsage(usage)
{
    // The node decides if there is one. Only without it do back and plinth get their fixed ids,
    // and every other component gets kNoNodeId.
    if (node)
        fComponentId = node->GetId();
    else if (componentCode == kBackCode)
        fComponentId = kBackId;
    else if (componentCode == kPlinthCode)
        fComponentId = kPlinthId;
    else
        fComponentId = kNoNodeId;
}

bool BeschlaegeTabView::AddFittingFromCatalogue(BeschlagsInfoInterface* info, int16_t kind, const TXString& articleId,
                                                const TXString& orderNumber, const TXString& supplier,
                                                BeschlagsInfoInterface* secondInfo)
{
    // An empty id means nothing was chosen, which counts as success. False is left for a missing
    // list or a failed insertion.
    if (articleId.IsEmpty())
        return true;
    if (!fFittings)
        return false;
    FittingRecord record;
    record.SetFromCatalogue(articleId, fComponentCode, GetStoreId(), fSide, kind, orderNumber, supplier);
    if (info)
        info->FillFittingRecord(articleId, orderNumber, supplier, &record);
    // Works on the same record after the first info has filled it, so the order of the two calls
    // matters for fields that both set.
    if (secondInfo)
        secondInfo->FillFittingRecord(articleId, orderNumber, supplier, &record);
    // The two ways of adding report differently: AddUnique by a pointer, Add by a number above 0.
    if (fFrontNode)
        return fFittings->AddUnique(fFrontNode, record) != nullptr;
    return fFittings->Add(record) > 0;
}

// Positions texts ------------------------------------------------------------------------------------

TXString BuildPositionsText(int32_t count, const TXString& first)
{
    // Writes the first position, a 0 for each one between and the negated first as the last. Count
    // 4 and "37" give "37 0 0 -37", count 2 gives "37 -37", and a count of 1 or less leaves "37".
    // The loop starts at 2 because the two ends are not part of it.
    TXString text = first;
    for (int32_t i = 2; i < count; ++i)
        text += " 0";
    if (count > 1)
        text += " -" + first;
    return text;
}

// Keeps only the two ends of the pattern: "37 128 -50" with count 4 becomes "37 0 0 -50". The last
// part is cut including its blank, so it is appended without another. A pattern of one value has
// no last part and is mirrored, as in BuildPositionsText.
TXString BuildPositionsFromPattern(int32_t count, const TXString& pattern)
{
    const size_t firstBlank = pattern.Find(' ');
    const TXString first = firstBlank == TXString::npos ? pattern : pattern.Left(firstBlank);
    const size_t lastBlank = pattern.ReverseFind(' ');
    const TXString last = lastBlank == TXString::npos ? TXString() : pattern.Mid(lastBlank);
    TXString text = first;
    for (int32_t i = 2; i < count; ++i)
        text += " 0";
    if (count > 1)
        text += last.IsEmpty() ? " -" + first : last;
    return text;
}

int32_t CountPositionsForLength(const TXString& text, double length)
{
    // The filter takes its text by reference, so it gets a copy and the caller's text stays as it
    // is.
    TXString kept = text;
    return FilterPositionsByLength(kept, length);
}

TXString RebuildPositionsFromCount(bool edited, bool countChanged, int32_t& storedCount, LayoutManagerDialog* dialog,
                                   int16_t countItem, const TXString& currentText, DetailView* view,
                                   const TXString& firstPosition)
{
    if (!dialog)
        return currentText;
    const int32_t count = int32_t(dialog->GetRealValue(countItem));
    // Text edited by hand survives only while the count is the stored one. With 4 stored and 5 in
    // the field the text is built anew and the edits are gone; a text never edited is always
    // rebuilt. The conversion above cuts off decimals, so 4.7 counts as 4.
    if (edited && !countChanged && count == storedCount)
        return currentText;
    const TXString text = BuildPositionsText(count, firstPosition);
    if (view)
        view->SetPositionsText(text, countItem);
    // Stored only after a rebuild, so the next call compares with the count the text was made for.
    storedCount = count;
    return text;
}

void UpdateCountFromPositions(bool force, bool& edited, const TXString& storedText, int16_t countItem,
                              LayoutManagerDialog* dialog, DetailView* view, double length)
{
    // Set before the view is tested, so the text counts as edited even without a view.
    // RebuildPositionsFromCount then keeps it while the count stays the same.
    edited = true;
    if (!view)
        return;
    const TXString text = view->GetPositionsText(countItem);
    // The count is written only if the text differs from the stored one, ignoring case, or if the
    // caller forces it. ReadFromControls follows, so that it sees the new count.
    if (dialog && (force || !text.EqualNoCase(storedText.view())))
        dialog->SetRealValue(countItem, CountPositionsForLength(text, length));
    view->ReadFromControls();
}

// Enabling and preselection --------------------------------------------------------------------------

void EnableItemIfSelected(LayoutManagerDialog* dialog, int16_t item, BeschlaegeListBrowserView* view)
{
    if (dialog && view)
        dialog->EnableItem(item, !view->GetSelectedRowText(BeschlaegeListBrowserView::kIdColumn).IsEmpty());
}

void EnableItemIfListFilled(LayoutManagerDialog* dialog, int16_t item, BeschlaegeListBrowserView* view)
{
    // Rows alone are not enough: the first one must have an id, so a list showing only a row
    // without an article keeps the item disabled.
    if (dialog && view)
        dialog->EnableItem(item, view->GetRowCount() > 0 &&
                                     !view->GetFirstRowText(BeschlaegeListBrowserView::kIdColumn).IsEmpty());
}

void SelectFittingInList(const FittingRecord* record, SQLiteSalesTable* table, BeschlaegeListBrowserView* view)
{
    if (!record || !table || !view)
        return;
    TXString orderNumber = record->GetOrderNumber();
    // Lists are selected by order number, so a record that has only its article id needs the
    // catalogue to supply one.
    if (orderNumber.IsEmpty() && table->FindById(record->GetArticleId()))
        orderNumber = table->GetOrderNumber();
    view->SetSelection(orderNumber, record->GetSupplier());
}

// Finds the accessory's id and order number by the selector and leaves the selection to
// SelectOrderNumberInList. An unknown selector leaves both empty. The supplier is the main
// record's, even when the texts come from the second.
void SelectAccessoryInList(const FittingRecord* record, SQLiteSalesTable* table, BeschlaegeListBrowserView* view,
                           int32_t selector, const FittingRecord* second)
{
    if (!record)
        return;
    TXString articleId, orderNumber;
    // Takes just the id, from the second record. The empty order number makes
    // SelectOrderNumberInList look it up.
    if (selector == 37) {
        if (second)
            articleId = second->GetT2();
    } else {
        for (const AccessorySelector& s : kSelectors) {
            if (s.selector != selector)
                continue;
            articleId = FieldText(*record, s.idField);
            orderNumber = FieldText(*record, s.orderField);
            // Id and order number fall back separately, so one may come from each record. The word
            // "NONE" in the id field counts as no accessory, as an empty field does.
            if (s.fallbackIdField && second) {
                if (articleId.IsEmpty() || articleId.EqualNoCase("NONE"))
                    articleId = FieldText(*second, s.fallbackIdField);
                if (orderNumber.IsEmpty())
                    orderNumber = FieldText(*second, s.orderField);
            }
            break;
        }
    }
    SelectOrderNumberInList(articleId, orderNumber, record->GetSupplier(), table, view);
}

void SelectOrderNumberInList(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                             SQLiteSalesTable* table, BeschlaegeListBrowserView* view)
{
    TXString order = orderNumber;
    // A given order number is used as it stands. Otherwise the id is looked up together with the
    // supplier, and by itself only if that finds nothing.
    if (order.IsEmpty() && table) {
        order = table->GetOrderNumberJoined(articleId, supplier);
        if (order.IsEmpty() && table->FindById(articleId))
            order = table->GetOrderNumber();
    }
    if (view)
        view->SetSelection(order, supplier);
}

// Supplier popups ------------------------------------------------------------------------------------

TXString FromDialogText(const TXString& text) { return LayoutManagerDialog::FromDialogText(text); }

// Takes over table and filter and deletes both on return, also when there is no dialog. Callers
// must pass objects made with new, or null, and not use them afterwards.
void FillSupplierChoices(SQLiteTable* table, BeschlaegeFilter* filter, int16_t popup, LayoutManagerDialog* dialog)
{
    std::unique_ptr<SQLiteTable> ownedTable(table);
    std::unique_ptr<BeschlaegeFilter> ownedFilter(filter);
    SQLDateiValues values(0, false);
    if (table && filter) {
        const SQLStatement statement = filter->BuildSupplierQuery();
        if (!statement.sql.IsEmpty()) {
            BeschlaegeFiller filler(values, *filter);
            table->Query(statement.sql, statement.params, filler);
        }
    }
    if (!dialog)
        return;
    // Clears the popup even if nothing was found, so no suppliers of an earlier table remain.
    dialog->ClearChoices(popup);
    dialog->FillChoices(popup, values.GetValues(), 0, 0);
}

// The suffix lets several popups share one preference file. The text is saved converted back from
// dialog text, and ReadSupplierChoice converts it again.
void WriteSupplierChoice(DialogPreferencesWriter& writer, int16_t popup, LayoutManagerDialog* dialog,
                         const TXString& suffix)
{
    if (dialog)
        writer.SetText(kSupplierKey + suffix, FromDialogText(dialog->GetSelectedChoiceString(popup)));
}

void ReadSupplierChoice(DialogPreferencesReader& reader, int16_t popup, LayoutManagerDialog* dialog,
                        const FittingRecord* record, const TXString& suffix)
{
    const TXString all = GetControlString(kCtlAllSuppliers);
    TXString text = LayoutManagerDialog::MakeDialogText(reader.GetText(kSupplierKey + suffix, all));
    // A saved "all suppliers" stays, and so does the default for a missing key. Any other saved
    // supplier gives way to the record's: with "A" saved and "B" in the record, "B" is selected. A
    // record without a supplier selects all, and without a record the saved text is used.
    if (record && !text.EqualNoCase(LayoutManagerDialog::MakeDialogText(all).view())) {
        const TXString supplier = record->GetSupplier();
        text = LayoutManagerDialog::MakeDialogText(supplier.IsEmpty() ? all : supplier);
    }
    if (dialog && !text.IsEmpty())
        dialog->SelectChoiceByText(popup, text);
}
