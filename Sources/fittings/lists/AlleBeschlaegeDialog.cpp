/*
 * Lists the fittings of one cabinet unit in a table, optionally filtered by kind group and merged
 * by usage, and deletes them through the unit's front division model. LoadValues rebuilds the
 * table from the fitting records, then adds the handles of the front tree; a record runs through
 * AddFittingRecord, AddComponentRows, AddRow and AppendRow. fRows, fRowIds and the list control
 * describe the same rows: the first two share an index, and the list ties to them by its number
 * column, which holds that index plus one. The group choice and fGroupByElement must therefore be
 * in place before LoadValues runs. Deletions act on the model as soon as a button is pressed, and
 * the table is then built anew.
 */
#include "fittings/lists/AlleBeschlaegeDialog.h"

#include <cstdlib>
#include <memory>

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/views/ListBrowserColumn.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteSalesTable.h"
#include "fittings/doors/LockRecords.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr const char* kPreferenceFile = "AlleBeschlaegeDialog.txt";
constexpr const char* kListPrefix = "V";
constexpr const char* kGroupByElementKey = "NachVerwendungGruppieren";
constexpr const char* kGroupIndexKey = "BeschlagGruppePopupIndex";

// The kinds of the connector family: a row of one of them deletes all four.
constexpr int32_t kConnectorKinds[] = {0, 6, 7, 8};

// One entry of the group popup. The position identifies the group in code and in the preferences,
// the text pair names it on screen, and an empty kinds list means the group does not filter.
struct GroupEntry {
    int16_t position;
    int16_t textList;
    int16_t text;
    std::vector<int32_t> kinds;
};

const std::vector<GroupEntry>& Groups()
{
    using G = AlleBeschlaegeDialog;
    // The connector kinds here repeat kConnectorKinds, which steers deletion. A kind added to one
    // list but not the other would be shown under connectors without being deleted with them, or
    // the reverse.
    static const std::vector<GroupEntry> groups = {
        {G::kGroupAll, kListCommonTexts, kCommonAllEntry, {}},
        {G::kGroupConnectors, kListCommonTexts, kCommonTypeConnectors, {0, 6, 7, 8}},
        {G::kGroupHinges, kListCommonTexts, kCommonTypeHinges, {2, 9}},
        {G::kGroupSliders, kListCommonTexts, kCommonTypeSliders, {1}},
        {G::kGroupShelfStuds, kListCommonTexts, kCommonTypeShelfStuds, {3}},
        {G::kGroupLocks, kListCommonTexts, kCommonTypeLocks, {4, 36, 37, 38}},
        {G::kGroupDowels, kListCommonTexts, kCommonTypeDowels, {16}},
        {G::kGroupHandles, kListControlTexts, kCtlGroupHandlesLocks, {15}},
    };
    return groups;
}

// Looked up on each call, so filling the popup and reading its selection back compare the same
// resource text.
TXString GroupText(const GroupEntry& group)
{
    return GetDialogResourceString(group.textList, group.text);
}

// Where a usage name stands: the part kind texts, the control texts or the common texts.
enum class NameList { kPartKinds, kControls, kCommon };

// Maps a component code to the name shown in the usage column. The text number has a meaning only
// together with its list, since the three lists are read through different functions.
struct ElementName {
    uint32_t code;
    NameList list;
    int16_t text;
};

// Several codes may share a text: BOXX and INTR both give the unit shelf name, DRVV and DRWV both
// the drawer box front. Grouping by element passes this name on, not the code. A code missing here
// is shown under the common "other" text.
const ElementName kElementNames[] = {
    {MakeTag('B', 'A', 'C', 'K'), NameList::kPartKinds, kPartKindBack},
    {MakeTag('B', 'O', 'X', 'X'), NameList::kControls, kCtlUsageUnitShelf},
    {MakeTag('I', 'N', 'T', 'R'), NameList::kControls, kCtlUsageUnitShelf},
    {MakeTag('D', 'O', 'O', 'R'), NameList::kPartKinds, kPartKindDoor},
    {MakeTag('D', 'R', 'B', 'P'), NameList::kPartKinds, kPartKindSlideBottomFixture},
    {MakeTag('D', 'R', 'F', 'B'), NameList::kPartKinds, kPartKindSlideFrontFixture},
    {MakeTag('D', 'R', 'S', 'R'), NameList::kPartKinds, kPartKindSlideMetalBack},
    {MakeTag('D', 'R', 'V', 'H'), NameList::kPartKinds, kPartKindDrawerBoxBack},
    {MakeTag('D', 'R', 'V', 'V'), NameList::kPartKinds, kPartKindDrawerBoxFront},
    {MakeTag('D', 'R', 'W', 'F'), NameList::kPartKinds, kPartKindDrawerFront},
    {MakeTag('D', 'R', 'W', 'V'), NameList::kPartKinds, kPartKindDrawerBoxFront},
    {MakeTag('D', 'R', 'W', 'Z'), NameList::kPartKinds, kPartKindSlide},
    {MakeTag('F', 'A', 'U', 'F'), NameList::kCommon, kCommonInside},
    {MakeTag('F', 'I', 'L', 'L'), NameList::kPartKinds, kPartKindScribes},
    {MakeTag('F', 'R', 'B', 'L'), NameList::kPartKinds, kPartKindBlindFront},
    {MakeTag('P', 'L', 'I', 'N'), NameList::kPartKinds, kPartKindPlinth},
    {MakeTag('S', 'H', 'A', 'H'), NameList::kControls, kCtlUsageSuspensionBracket},
    {MakeTag('S', 'H', 'E', 'I'), NameList::kControls, kCtlUsageLockInsert},
    {MakeTag('S', 'H', 'K', 'A'), NameList::kControls, kCtlUsageLockBox},
    {MakeTag('S', 'H', 'L', 'O'), NameList::kControls, kCtlUsageLock},
    {MakeTag('S', 'H', 'S', 'T'), NameList::kControls, kCtlUsageLockBolt},
    {MakeTag('S', 'O', 'C', 'L'), NameList::kControls, kCtlUsagePlinthClip},
    {MakeTag('S', 'O', 'H', 'V'), NameList::kControls, kCtlUsageLegs},
    {MakeTag('S', 'O', 'P', 'L'), NameList::kControls, kCtlUsageLegPlate},
    {MakeTag('T', 'O', 'P', 'P'), NameList::kPartKinds, kPartKindFinishedTop},
};

bool IsNone(const TXString& text) { return text.EqualNoCase(lockrecords::kNone); }

// The component's row in its catalogue table: found, with the row's description; a table this build lacks
// finds nothing.
bool FindComponentRow(const TXString& tableName, const TXString& id, const TXString& orderNumber,
                      const TXString& supplier, TXString& description)
{
    // Cleared before the search because AddComponentRows reuses one string for several components;
    // without this, a component that is not found would show the text of the one before it.
    description.Clear();
    std::unique_ptr<SQLiteTable> table(MakeSQLTable(tableName));
    // The cast gives null both for a missing table and for one that is not a sales table, so the
    // single test below covers both cases.
    auto* sales = dynamic_cast<SQLiteSalesTable*>(table.get());
    if (!sales || !sales->Exists() || !sales->FindSalesRow(id, orderNumber, supplier))
        return false;
    description = sales->GetDescription();
    return true;
}

// Whether the catalogue knows the record's article. Suspension brackets are priced from the miscellaneous
// table but listed in their own, which knows them.
bool IsCatalogued(int16_t kind, const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    // First the table used for pricing this kind, then the kind's own table. Without a pricing
    // table, the own one still decides.
    std::unique_ptr<SQLiteSalesTable> table(CreateSalesTableForFittingType(kind));
    if (table && table->Exists() && table->FindSalesRow(id, orderNumber, supplier))
        return true;
    // When both names are equal, the search above has already given the answer and a second one is
    // spared.
    const TXString own = GetFittingTypeTableName(kind);
    if (table && table->GetTableName() == own)
        return false;
    TXString description;
    return FindComponentRow(own, id, orderNumber, supplier, description);
}

}  // namespace

AlleBeschlaegeDialog::AlleBeschlaegeDialog(CabinetUnit* unit, Extended2DPoly* outline) : fUnit(unit), fOutline(outline)
{
    fView.SetControl(this, kList);
}

AlleBeschlaegeDialog::~AlleBeschlaegeDialog() { fRows.DeleteAll(); }

int32_t AlleBeschlaegeDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = L.CreateResizableLayout(GetDialogTitleString(kTitleUsedFittings), true,
                                              GetDialogControlString(kCtlOK), TXString(), true, true);
    fDialogId = d;
    L.CreateStaticText(d, kGroupLabel, GetDialogControlString(kCtlFittingGroup), -1);
    L.SetFirstLayoutItem(d, kGroupLabel);
    L.CreatePullDownMenu(d, kGroupPopup, 20);
    L.SetRightItem(d, kGroupLabel, kGroupPopup, 0, 0);
    L.CreateCheckBox(d, kGroupByElement, GetDialogControlString(kCtlGroupByUnitElement));
    L.SetRightItem(d, kGroupPopup, kGroupByElement, 0, 0);
    L.CreateListBrowser(d, kList, 80, 10);
    L.SetBelowItem(d, kGroupLabel, kList, 0, 0);
    // Several rows at once: "Delete Fitting" deletes every selected one.
    L.SetListSingleSelection(d, kList, false);
    L.CreatePushButton(d, kDeleteAll, GetDialogControlString(kCtlDeleteAllFittings));
    L.SetBelowItem(d, kList, kDeleteAll, 0, 0);
    L.CreatePushButton(d, kDeleteFitting, GetDialogControlString(kCtlDeleteFitting));
    L.SetRightItem(d, kDeleteAll, kDeleteFitting, 0, 0);
    for (const int16_t item : {kGroupPopup, kList})
        L.SetEdgeBinding(d, item, true, true, true, true);
    L.SetEdgeBinding(d, kGroupByElement, false, true, true, true);
    for (const int16_t item : {kDeleteAll, kDeleteFitting})
        L.SetEdgeBinding(d, item, false, false, false, true);
    L.SetHelpText(d, kGroupPopup, GetDialogControlString(kHelpFittingGroup));
    L.SetHelpText(d, kGroupByElement, GetDialogControlString(kCtlGroupByUnitElement));
    L.SetHelpText(d, kList, GetDialogControlString(kHelpUsedFittingsList));
    L.SetHelpText(d, kDeleteAll, GetDialogControlString(kHelpDeleteAllFittings));
    L.SetHelpText(d, kDeleteFitting, GetDialogControlString(kHelpDeleteFitting));
    L.SetHelpText(d, 1, GetDialogControlString(kHelpSaveSettings));
    return d;
}

// The titles stand in the same order as the texts AppendRow puts together, and the column
// constants index into that order. A new column has to be added in both places.
void AlleBeschlaegeDialog::InitItems()
{
    for (const TXString& title :
         {GetDialogCommonString(kCommonSequentialNoTitle), GetDialogCommonString(kCommonArticleNoTitle),
          GetDialogControlString(kCtlSupplierTitle), GetDialogControlString(kCtlDescriptionTitle),
          GetDialogCommonString(kCommonUsageTitle), GetDialogCommonString(kCommonQtyTitle),
          GetDialogCommonString(kCommonSegmentTitle)})
        fView.AddColumn(new ListBrowserColumn(title, fView.GetColumnCount()));
    fView.SetColumnWidths(kNumberColumn, kNumberColumn, 40);
    fView.SetColumnWidths(kArticleColumn, kQuantityColumn, 75);
    FillGroupPopup();
}

void AlleBeschlaegeDialog::FillGroupPopup()
{
    ClearChoices(kGroupPopup);
    for (const GroupEntry& group : Groups())
        InsertChoiceAt(kGroupPopup, GroupText(group), group.position);
    SelectChoice(kGroupPopup, 0);
}

// Finds the group through the selected text rather than the popup index. A text that matches no
// entry counts as kGroupAll, so the table is then unfiltered.
int16_t AlleBeschlaegeDialog::SelectedGroupPosition()
{
    const TXString text = GetSelectedChoiceText(kGroupPopup);
    for (const GroupEntry& group : Groups())
        if (GroupText(group).EqualExact(text.view()))
            return group.position;
    return kGroupAll;
}

// A position that no group has, such as one from an outdated preferences file, falls back to the
// first popup entry.
void AlleBeschlaegeDialog::SelectGroupPosition(int16_t position)
{
    for (const GroupEntry& group : Groups()) {
        if (group.position == position) {
            SelectChoiceByText(kGroupPopup, GroupText(group));
            return;
        }
    }
    SelectChoice(kGroupPopup, 0);
}

// Only a group with kinds can turn a fitting away. For kGroupAll the empty list is skipped and the
// loop runs out, giving true; an unknown position ends the same way. Example: the hinge group
// accepts 2 and 9 and rejects 1.
bool AlleBeschlaegeDialog::IsKindInGroup(int16_t position, int32_t kind)
{
    for (const GroupEntry& group : Groups()) {
        if (group.position != position || group.kinds.empty())
            continue;
        for (const int32_t k : group.kinds)
            if (k == kind)
                return true;
        return false;
    }
    return true;
}

bool AlleBeschlaegeDialog::IsInSelectedGroup(int32_t kind) { return IsKindInGroup(SelectedGroupPosition(), kind); }

TXString AlleBeschlaegeDialog::GetElementName(uint32_t code)
{
    for (const ElementName& name : kElementNames) {
        if (name.code != code)
            continue;
        switch (name.list) {
        case NameList::kPartKinds: return GetConstructionGroupText(name.text);
        case NameList::kControls: return GetControlString(name.text);
        case NameList::kCommon: return GetCommonString(name.text);
        }
    }
    return GetCommonString(kCommonOther);
}

// Empties the list, the row store and the ids together, because they are matched by index.
// Anything that remembers a row number is invalid afterwards. Without a unit or its fittings the
// table stays empty.
void AlleBeschlaegeDialog::LoadValues()
{
    fView.DeleteAllRows();
    fRows.DeleteAll();
    fRowIds.clear();
    if (!fUnit || !fUnit->GetFittings())
        return;
    // Copies: the fills only read, and a handle record of the tree is made for the fill alone.
    FittingList records = fUnit->GetFittings()->GetList();
    for (int16_t i = 0; i < records.GetCount(); ++i)
        if (const FittingRecord* record = records.GetAt(i))
            AddFittingRecord(*record);
    // Handles are not taken from the record list above but derived from the front elements, so a
    // unit without a front division ends here with its records alone.
    FrontAufteilungModel* model = fUnit->GetFrontAufteilungModel();
    if (!fUnit->HasFrontDivision() || !model)
        return;
    FrontNode* root = model->RebuildFrontTree(nullptr, false, false, 0);
    if (!root)
        return;
    // The walk takes a plain function and an untyped pointer, so the lambda captures nothing and
    // gets the vector through its second argument. The nodes belong to the tree; the vector merely
    // points at them.
    std::vector<FrontNode*> nodes;
    root->WalkTree([](FrontNode* node, void* out) { static_cast<std::vector<FrontNode*>*>(out)->push_back(node); },
                   &nodes);
    for (FrontNode* node : nodes) {
        const FrontElement* element = node->GetActiveElement();
        if (!element)
            continue;
        // The record lives until the end of this step, long enough for its rows to be added.
        if (const std::unique_ptr<FittingRecord> handle = element->MakeHandleFitting(*node))
            AddFittingRecord(*handle);
    }
}

// The group filter is applied here, to the record's own kind, and not again to its components. A
// slide of kind 1 therefore brings its rows of kinds 10, 11 and 12 into the slider group, though
// that group lists only 1.
void AlleBeschlaegeDialog::AddFittingRecord(const FittingRecord& record)
{
    const int16_t kind = record.GetFittingKind();
    if (!fUnit || !fUnit->GetFittings() || !IsInSelectedGroup(kind))
        return;
    int32_t componentId = record.GetComponentId();
    const int32_t quantity = fUnit->GetFittings()->GetQuantityInUnit(record, *fUnit, componentId, fOutline);
    const bool catalogued =
        IsCatalogued(kind, record.GetArticleId(), record.GetOrderNumber(), record.GetSupplier());
    AddRow(record.GetArticleId(), record.GetOrderNumber(), record.GetSupplier(), record.GetDescription(),
           record.GetComponentCode(), quantity, componentId, kind, catalogued);
    AddComponentRows(record, quantity, componentId);
}

// Adds a row for each accessory the record names, depending on its kind. The arguments q and id
// are the quantity and component id of the record's own row; some kinds replace them with values
// of their own. Kinds without a case have no accessory rows.
void AlleBeschlaegeDialog::AddComponentRows(const FittingRecord& r, int32_t q, int32_t id)
{
    // The record's supplier is used for its accessories too, both in the table search and in the
    // supplier column.
    const uint32_t code = r.GetComponentCode();
    const TXString supplier = r.GetSupplier();
    TXString description;
    // A component with a catalogue table: its row there decides and describes it.
    const auto catalogued = [&](const char* table, const TXString& article, const TXString& orderNumber,
                                int32_t quantity, uint32_t rowCode, int32_t rowId, int32_t rowKind) {
        const bool found = FindComponentRow(table, article, orderNumber, supplier, description);
        AddRow(article, orderNumber, supplier, description, rowCode, quantity, rowId, rowKind, found);
    };
    // A component without one takes the record's texts, as its record's own row does, and counts as
    // catalogued.
    const auto plain = [&](const TXString& article, const TXString& orderNumber, const TXString& text,
                           int32_t quantity, int32_t rowKind) {
        AddRow(article, orderNumber, supplier, text, code, quantity, id, rowKind, true);
    };
    switch (r.GetFittingKind()) {
    case 33: {
        // The base gets a row only if its id differs from the article's, otherwise the record's
        // own row already shows it.
        const TXString base = r.GetSecondAccessoryId();
        if (!base.IsEmpty() && !base.EqualExact(r.GetArticleId().view()))
            catalogued("clipbase", base, r.GetAccessoryOrderNumber1(), q, code, id, 33);
        break;
    }
    case 36:
        if (!r.GetT5().IsEmpty())
            catalogued("lockkeepers", r.GetT5(), r.GetAccessoryOrderNumber2(), q, code, id, 36);
        if (!r.GetT10().IsEmpty())
            catalogued("lockcollars", r.GetT10(), r.GetAccessoryOrderNumber3(), q, code, id, 37);
        break;
    case 37: {
        const TXString key = r.GetSecondAccessoryId();
        if (key.IsEmpty())
            break;
        TXString orderNumber;
        bool found = false;
        std::unique_ptr<SQLiteTable> table(MakeSQLTable("lockkeys"));
        // The barrel names its key by the key's article id; a field that holds the key's order number is
        // found as well.
        if (auto* keys = dynamic_cast<SQLiteSalesTable*>(table.get());
            keys && keys->Exists() &&
            (keys->GetSalesTable().FindByIdAndSupplier(key, supplier) || keys->FindSalesBySupplier(key, supplier))) {
            found = true;
            orderNumber = keys->GetOrderNumber();
            description = keys->GetDescription();
        } else {
            description.Clear();
        }
        table.reset();
        AddRow(key, orderNumber, supplier, description, code, q, id, 37, found);
        break;
    }
    case 38: {
        const TXString hook = r.GetSecondAccessoryId();
        // The "none" text ends the whole case: anchors and guides are left out along with the
        // hooks. An empty hook id does not; it skips just the first hook and the other parts are
        // still examined.
        if (IsNone(hook))
            break;
        if (!hook.IsEmpty())
            catalogued("lockrodhook", hook, r.GetAccessoryOrderNumber1(), 1, code, id, 38);
        if (!r.GetT7().IsEmpty())
            catalogued("lockrodhook", r.GetT7(), r.GetAccessoryOrderNumber2(), 1, code, id, 38);
        if (!r.GetThirdAccessoryId().IsEmpty()) {
            // One anchor for each of the two bolt values above zero, so the quantity is 0, 1 or 2
            // whatever q is.
            const int32_t anchors = (r.GetLockBoltValue2() > 0 ? 1 : 0) + (r.GetLockBoltValue1() > 0 ? 1 : 0);
            catalogued("lockrodanchors", r.GetThirdAccessoryId(), r.GetAccessoryOrderNumber3(), anchors, code, id, 38);
        }
        // Guides counted in the lock case's own field are taken off the rod's sum, for the case
        // with the same component id. Example: counts 2 and 2 with a case field of 1 give 3
        // guides. At zero or below, no row is added.
        int32_t guides = r.GetRodGuideCountA() + r.GetRodGuideCountB();
        if (const FittingRecord* lockCase = fUnit->GetFittings()->GetList().Find(lockrecords::kCaseCode,
                                                                                  r.GetComponentId(),
                                                                                  FittingList::kAnySide,
                                                                                  lockrecords::kCaseKind))
            guides -= uint16_t(lockCase->GetRodGuideField());
        if (!r.GetT6().IsEmpty() && guides > 0)
            catalogued("lockrodguides", r.GetT6(), r.GetAccessoryOrderNumber4(), guides, code, id, 38);
        break;
    }
    case 20: {
        const TXString plate = r.GetPlateId();
        // The plate is left out if either its id or its order number equals the record's own, a
        // stricter test than the one for kind 33.
        if (!plate.IsEmpty() && !(plate == r.GetArticleId()) && !(r.GetAccessoryOrderNumber1() == r.GetOrderNumber()))
            catalogued("levellersplate", plate, r.GetAccessoryOrderNumber1(), q, code, -6, 30);
        if (!r.GetClipId().IsEmpty())
            catalogued("levellersclip", r.GetClipId(), r.GetAccessoryOrderNumber2(), q, code, -6, 31);
        break;
    }
    case 39:
        // These accessories go through the plain path, so they never get the "? " mark, though one
        // without an order number still gets "* ". The first two take the record's quantity q, the
        // last two the count held in C2, read as a signed byte.
        if (r.GetQuantity() != 1 && !r.GetFirstAccessoryId().IsEmpty())
            plain(r.GetFirstAccessoryId(), r.GetAccessoryOrderNumber1(), r.GetT11(), q, 39);
        if (!r.GetT5().IsEmpty())
            plain(r.GetT5(), r.GetAccessoryOrderNumber2(), r.GetT12(), q, 41);
        if (!r.GetT6().IsEmpty())
            plain(r.GetT6(), r.GetAccessoryOrderNumber3(), r.GetT13(), int8_t(r.GetC2()), 41);
        if (!r.GetT7().IsEmpty())
            plain(r.GetT7(), r.GetAccessoryOrderNumber4(), r.GetT14(), int8_t(r.GetC2()), 41);
        break;
    case 1: {
        // Slide parts use the quantity and component id of the record itself, not the values
        // worked out for its own row. Each also has its own component code and kind, which place
        // it under its own usage name and are what DeleteRowFittings passes on when the row is
        // deleted.
        const int32_t pieces = r.GetQuantity();
        if (!r.GetFirstAccessoryId().IsEmpty())
            catalogued("bottomprofiles", r.GetFirstAccessoryId(), r.GetAccessoryOrderNumber1(), pieces,
                       MakeTag('D', 'R', 'B', 'P'), r.GetComponentId(), 11);
        if (!r.GetSecondAccessoryId().IsEmpty())
            catalogued("frontfixtures", r.GetSecondAccessoryId(), r.GetAccessoryOrderNumber2(), pieces,
                       MakeTag('D', 'R', 'F', 'B'), r.GetComponentId(), 10);
        if (!r.GetThirdAccessoryId().IsEmpty())
            catalogued("backs", r.GetThirdAccessoryId(), r.GetAccessoryOrderNumber3(), pieces,
                       MakeTag('D', 'R', 'S', 'R'), r.GetComponentId(), 12);
        break;
    }
    default:
        break;
    }
}

// Decides whether a row is hidden, merged or appended. The order text carries the mark before the
// comparisons: article 123 without an order number becomes "* 123", and order number 55 missing
// from the catalogue becomes "? 55". Both the pair check and the merge are given this marked text.
void AlleBeschlaegeDialog::AddRow(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                                  const TXString& description, uint32_t code, int32_t quantity, int32_t componentId,
                                  int32_t rowKind, bool catalogued)
{
    TXString orderText = orderNumber;
    const bool noOrderNumber = orderNumber.IsEmpty();
    if (noOrderNumber)
        orderText = "* " + articleId;
    else if (!catalogued)
        orderText = "? " + orderNumber;
    // An article id is required, since deleting a row later works through it.
    if (articleId.IsEmpty())
        return;
    // Connectors and their dowels share order numbers: the first of the two kinds shows them.
    if (fRows.HasPairedKindRow(orderText, rowKind))
        return;
    // On a match the quantity is added in the store and the new total comes back through the last
    // argument. For 4 pieces met by another 2, the cell is set to 6. A negative result means no
    // match, and the row is appended as usual.
    if (fGroupByElement) {
        int32_t total = 0;
        const int16_t merged = fRows.AddToMatchingRow(orderText, GetElementName(code), rowKind, quantity, total);
        if (merged >= 0) {
            const int16_t row = FindListRow(merged);
            if (row >= 0)
                fView.SetCellText(row, kQuantityColumn, TXString::FromInt(total));
            return;
        }
    }
    AppendRow(orderText, supplier, description, code, quantity, componentId, MakeDialogText(articleId), rowKind,
              noOrderNumber, catalogued);
}

// Appends to the store first and then to the list. If the store gives no row back, neither fRowIds
// nor the list may grow, or their indexes would drift apart.
void AlleBeschlaegeDialog::AppendRow(const TXString& orderText, const TXString& supplier,
                                     const TXString& description, uint32_t code, int32_t quantity,
                                     int32_t componentId, const TXString& articleId, int32_t rowKind,
                                     bool noOrderNumber, bool catalogued)
{
    const FittingRow* stored = fRows.AppendRow(articleId, orderText, supplier, description, GetElementName(code), code,
                                               quantity, componentId, rowKind);
    if (!stored)
        return;
    fRowIds.push_back(componentId);
    TXStringArray texts;
    // The count already includes the new row, so the number shown is its store index plus one.
    // FindListRow and DeleteSelectedFittings turn it back.
    texts.Append(TXString::FromInt(fRows.GetCount()));
    texts.Append(stored->articleText);
    texts.Append(stored->supplier);
    texts.Append(stored->description.IsEmpty() ? TXString(" ") : stored->description);
    texts.Append(stored->usage);
    texts.Append(TXString::FromInt(stored->quantity));
    texts.Append(stored->segment);
    // Read before the row is added, when the count equals the index the new row will get; the tip
    // and the colour below need that index.
    const int16_t row = fView.GetRowCount();
    fView.AddRow(texts);
    // Rows with a known article are finished here. The others get a red article cell and a tip; a
    // missing order number takes precedence over a missing catalogue entry in choosing it.
    if (!noOrderNumber && catalogued)
        return;
    const TXString tip = GetDialogControlString(noOrderNumber ? kTipSupplierUnknown : kTipFittingUnknown);
    Layouts().SetToolTip(fDialogId, kList, tip, GetDialogMessageString(kMsgFittingsDiscontinuedAdvice), row,
                         kArticleColumn);
    Layouts().SetCellTextColor(fDialogId, kList, row, kArticleColumn, 255, 0, 0);
}

// Sorting moves list rows but not store rows, so the position is found by the number text. Store
// index 4 is looked for as "5". Returns -1 if no row shows it.
int16_t AlleBeschlaegeDialog::FindListRow(int16_t storeIndex)
{
    const TXString number = TXString::FromInt(storeIndex + 1);
    for (int16_t row = 0; row < fView.GetRowCount(); ++row)
        if (fView.GetCellText(row, kNumberColumn).EqualExact(number.view()))
            return row;
    return -1;
}

void AlleBeschlaegeDialog::UpdateButtons()
{
    EnableItem(kDeleteFitting, fView.HasSelection());
    EnableItem(kDeleteAll, fView.GetRowCount() > 0);
}

// Removes what one store row stands for from the model, leaving the table as it is; the caller
// reloads it. Grouped, a row may cover many components, so any id is accepted and the component
// code is the selector. Ungrouped, the row's own id serves as both.
void AlleBeschlaegeDialog::DeleteRowFittings(int16_t storeIndex)
{
    const FittingRow* row = fRows.GetRow(storeIndex);
    FrontAufteilungModel* model = fUnit ? fUnit->GetFrontAufteilungModel() : nullptr;
    // The cast turns a negative index into a very large one, so this bound stops it as well.
    if (!row || !model || size_t(storeIndex) >= fRowIds.size())
        return;
    // AddRow stored the id in its dialog form; the model is given the converted one.
    const TXString articleId = FromDialogText(row->articleId);
    const uint32_t code = row->componentCode;
    // Ungrouped, the row stands for its record's own id: a right leaf's fittings keep their offset.
    const int32_t id = fGroupByElement ? kAnyId : fRowIds[size_t(storeIndex)];
    const int32_t selector = fGroupByElement ? int32_t(code) : id;
    bool connector = false;
    for (const int32_t kind : kConnectorKinds)
        connector = connector || kind == row->fittingKind;
    if (!connector) {
        model->RemoveFittings(code, id, selector, int16_t(row->fittingKind), &articleId);
        return;
    }
    // No article is passed for connectors, because the kinds of the family have different
    // articles. A row of kind 6 thus also removes 0, 7 and 8 for the same code and id.
    for (const int32_t kind : kConnectorKinds)
        model->RemoveFittings(code, id, selector, int16_t(kind), nullptr);
}

// Every selected row is deleted before the reload, because LoadValues renumbers the rows and would
// make the remaining numbers point to others. The sort is saved first since the list is emptied in
// between.
void AlleBeschlaegeDialog::DeleteSelectedFittings()
{
    fView.SaveSort();
    for (const int16_t row : fView.GetSelectedRows())
        DeleteRowFittings(int16_t(std::atoi(fView.GetCellText(row, kNumberColumn).c_str()) - 1));
    LoadValues();
    fView.RestoreSort();
}

// The group choice is not passed on, so this is not limited to the rows the table currently shows.
void AlleBeschlaegeDialog::DeleteAllFittings()
{
    if (fUnit && fUnit->GetFrontAufteilungModel())
        fUnit->GetFrontAufteilungModel()->RemoveAllFittings();
    LoadValues();
}

// Sets the two values LoadValues depends on, the merge flag and the group, and needs the popup to
// be filled already. The flag is kept both in the member, which AddRow reads, and in the check
// box.
void AlleBeschlaegeDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    fView.ReadPreferences(reader, kListPrefix);
    fGroupByElement = reader.GetBool(kGroupByElementKey, true);
    SetItemChecked(kGroupByElement, fGroupByElement);
    SelectGroupPosition(reader.GetShort(kGroupIndexKey, kGroupAll));
}

void AlleBeschlaegeDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
    fView.WritePreferences(writer, kListPrefix);
    writer.SetBool(kGroupByElementKey, fGroupByElement);
    // Stores the group's position rather than its text, so the setting does not depend on the
    // wording of the popup.
    writer.SetShort(kGroupIndexKey, SelectedGroupPosition());
}

void AlleBeschlaegeDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    switch (item) {
    case kSetupEvent:
        // The rows are in place: the list draws them from here on.
        EnableListUpdates(kList, true);
        // Preferences come before the load, as they decide which rows appear and whether they
        // merge. The sort is applied last, when there are rows to order.
        ReadPreferences();
        LoadValues();
        UpdateButtons();
        fView.ReapplySort();
        break;
    case kGroupPopup:
        fView.SaveSort();
        LoadValues();
        fView.RestoreSort();
        break;
    case kGroupByElement:
        fView.SaveSort();
        // The member has to follow the check box before the reload, because AddRow looks at the
        // member alone.
        fGroupByElement = IsItemChecked(kGroupByElement);
        LoadValues();
        fView.RestoreSort();
        break;
    case kList:
        UpdateButtons();
        break;
    case kDeleteAll:
        DeleteAllFittings();
        UpdateButtons();
        break;
    case kDeleteFitting:
        DeleteSelectedFittings();
        UpdateButtons();
        break;
    default:
        break;
    }
}

bool RunUsedFittingsDialog(CabinetUnit& unit, Extended2DPoly* outline)
{
    AlleBeschlaegeDialog dialog(&unit, outline);
    return dialog.Run();
}
