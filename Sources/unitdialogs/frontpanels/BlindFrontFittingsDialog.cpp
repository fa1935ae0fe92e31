#include "unitdialogs/frontpanels/BlindFrontFittingsDialog.h"

#include <cmath>
#include <iterator>
#include <string>

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "database/views/ListBrowserColumn.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "model/unit/FittingList.h"
#include "database/tables/BlendenClips.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/PositionsTexts.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kTitle = 31674;
constexpr int16_t kTextOK = 19954, kTextCancel = 19304, kTextAllSuppliers = 19329, kTextSearchFor = 19776,
                  kTextSupplier = 19762, kTextArticleNo = 19349, kTextDescription = 19426, kTextFront = 31677,
                  kTextCase = 31678, kTextAmountLeft = 31679, kTextDistancesLeft = 31683,
                  kTitleDescription = 19421, kTitleSupplier = 19761;
// Reserves the width of the value fields; the detail views replace or clear it.
constexpr const char* kWidthReserve = "Minifix Hurz Hurz hurz hurz hurz hurz hurz hurz hurz hurz hurz hurz ";
TXString AllSuppliers() { return GetControlString(kTextAllSuppliers); }

}  // namespace

// Filters --------------------------------------------------------------------------------------------

BlindFrontFrontClipFilter::BlindFrontFrontClipFilter(const TXString& searchText, BeschlaegeListBrowserView* view,
                                                     const TXString& supplier, int32_t usage)
    : BeschlaegeFilter(usage, supplier), fView(view)
{
    fSearchText = searchText;
}

SQLStatement BlindFrontFrontClipFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT clipsfront_favorites.favorite, clipsfront_sales.supplier_id, clipsfront_sales.description, "
            "clipsfront_sales.supplier FROM clipsfront_sales INNER JOIN clipsfront ON clipsfront.id = "
            "clipsfront_sales.id LEFT OUTER JOIN clipsfront_favorites ON (clipsfront_favorites.id = "
            "clipsfront_sales.supplier_id AND clipsfront_favorites.usage = ?) WHERE (? = ? OR supplier = ?)";
    s.params = {UsageText(), fSupplier, AllSuppliers(), fSupplier};
    s.sql += BuildSearchClause(fSearchText, s.sql, s.params);
    return s;
}

SQLStatement BlindFrontFrontClipFilter::BuildSupplierQuery()
{
    SQLStatement s;
    s.sql = "SELECT supplier, description, supplier_id FROM clipsfront_sales";
    return s;
}

BlindFrontCaseClipFilter::BlindFrontCaseClipFilter(int32_t usage, BeschlaegeListBrowserView* view,
                                                   const TXString& frontClipId)
    : BeschlaegeFilter(usage, TXString()), fView(view), fFrontClipId(frontClipId)
{
}

SQLStatement BlindFrontCaseClipFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT clipbase_favorites.favorite, clipbase_sales.supplier_id, clipbase_sales.description, "
            "clipbase_sales.supplier FROM clipbase_sales INNER JOIN clipbase ON clipbase.id = clipbase_sales.id "
            "INNER JOIN clipsfront ON clipsfront.group_clip = clipbase.group_clip LEFT OUTER JOIN "
            "clipbase_favorites ON (clipbase_favorites.id = clipbase_sales.supplier_id AND "
            "clipbase_favorites.usage = ?) WHERE clipsfront.id = ?";
    s.params = {UsageText(), fFrontClipId};
    return s;
}

SQLStatement BlindFrontCaseClipFilter::BuildSupplierQuery()
{
    SQLStatement s;
    s.sql = "SELECT supplier, description, supplier_id FROM clipbase_sales";
    return s;
}

// List views -----------------------------------------------------------------------------------------

void BlindFrontFrontListBrowserView::SetFilterText(const TXString& text)
{
    BlindFrontFrontClipFilter filter(text, this, fSupplier, GetUsage());
    BlendenClips table;
    Fill(&filter, &table, false);
}

void BlindFrontFrontListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    BlendenClips table;
    ShowDetailsWithId(table.GetIdForOrderNumber(orderNumber, supplier), orderNumber, supplier);
}

void BlindFrontFrontListBrowserView::ResetFilter(const TXString& supplier)
{
    fSupplier = supplier;
    DeleteAllRows();
    SetFilterText(kSearchIgnore);
}

void BlindFrontCaseListBrowserView::SetFilterText(const TXString& frontClipId)
{
    BlindFrontCaseClipFilter filter(GetUsage(), this, frontClipId);
    BlendenClipsSeite table;
    Fill(&filter, &table, false);
}

void BlindFrontCaseListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    BlendenClipsSeite table;
    ShowDetailsWithId(table.GetIdForOrderNumber(orderNumber, supplier), orderNumber, supplier);
}

void BlindFrontCaseListBrowserView::Show(const TXString& id, const TXString&, const TXString&)
{
    DeleteAllRows();
    SetFilterText(id);
    EnableIfRows();
}

void BlindFrontCaseListBrowserView::Clear()
{
    DeleteAllRows();
    Refresh();
    EnableControl(false);
    ClearDetailViews();
}

void BlindFrontCaseListBrowserView::Reselect()
{
    const int16_t row = GetSelectedRow();
    if (row >= 0)
        SelectRow(row);
}

// Front detail view ----------------------------------------------------------------------------------

int32_t BlindFrontFrontDetailView::QuantityFromField(double value)
{
    if (!std::isfinite(value) || value < 0)
        return 0;
    // The default text is the first distance, " 0" per inner clip and " -" with the distance: it grows by
    // two characters per clip.
    const int32_t fixed = int32_t(std::char_traits<char>::length(kFirstDistance));
    const int32_t largest = int32_t(kMaxPositionsTextLength - size_t(2 * fixed + 2)) / 2 + 2;
    return value > largest ? largest : int32_t(value);
}

void BlindFrontFrontDetailView::Show(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    if (!fDialog)
        return;
    BlendenClips table;
    if (!table.FindByIdSupplier(id, orderNumber, supplier)) {
        // A row the catalogue no longer holds shows no texts.
        Clear();
        return;
    }
    fDialog->SetItemText(kOrderNumberValue, LayoutManagerDialog::MakeDialogText(orderNumber));
    fDialog->SetItemText(kDescriptionValue, LayoutManagerDialog::MakeDialogText(table.GetDescription()));
    fDialog->SetItemText(kSupplierValue, LayoutManagerDialog::MakeDialogText(supplier));
    ShowValues();
    EnableValueItems(true);
    EnableSides();
}

void BlindFrontFrontDetailView::Clear()
{
    if (!fDialog)
        return;
    for (int16_t item : {kOrderNumberValue, kDescriptionValue, kSupplierValue})
        fDialog->ClearItemText(item);
    EnableValueItems(false);
}

void BlindFrontFrontDetailView::SetPositionsText(const TXString& text, int32_t index)
{
    if (index >= 0 && index < kSideCount)
        fTexts[index] = text;
}

TXString BlindFrontFrontDetailView::GetPositionsText(int32_t index)
{
    return index >= 0 && index < kSideCount ? fTexts[index] : TXString();
}

void BlindFrontFrontDetailView::ShowValues()
{
    if (!fDialog)
        return;
    for (int side = 0; side < kSideCount; ++side) {
        fDialog->SetRealValue(kAmountItems[side], fQuantities[side]);
        fDialog->SetItemText(kPositionsItems[side], PositionsToDisplay(fTexts[side]));
    }
}

void BlindFrontFrontDetailView::ReadValues()
{
    if (!fDialog)
        return;
    for (int side = 0; side < kSideCount; ++side) {
        fQuantities[side] = QuantityFromField(fDialog->GetRealValue(kAmountItems[side]));
        fTexts[side] = PositionsFromDisplay(fDialog->GetItemText(kPositionsItems[side]));
    }
}

void BlindFrontFrontDetailView::EnableValueItems(bool enable)
{
    if (!fDialog)
        return;
    for (int side = 0; side < kSideCount; ++side) {
        fDialog->EnableItem(kAmountItems[side], enable);
        fDialog->EnableItem(kPositionsItems[side], enable);
    }
}

bool BlindFrontFrontDetailView::HasSide(int side) const
{
    if (!fNode)
        return true;
    switch (side) {
    case kLeft: return fNode->GetFirstSideDimension() > 0;
    case kRight: return fNode->GetSecondSideDimension() > 0;
    case kTop: return fNode->GetUpperBoardDimension() > 0;
    case kBottom: return fNode->GetLowerBoardDimension() > 0;
    default: return false;
    }
}

void BlindFrontFrontDetailView::EnableSides()
{
    if (!fNode || !fDialog)
        return;
    for (int side = 0; side < kSideCount; ++side) {
        fDialog->EnableItem(kAmountItems[side], HasSide(side));
        fDialog->EnableItem(kPositionsItems[side], HasSide(side));
    }
}

int BlindFrontFrontDetailView::SideOfItem(int16_t item, const int16_t (&items)[kSideCount]) const
{
    for (int side = 0; side < kSideCount; ++side)
        if (items[side] == item)
            return side;
    return -1;
}

void BlindFrontFrontDetailView::OnItemEvent(int32_t item)
{
    if (item < INT16_MIN || item > INT16_MAX)
        return;
    if (SideOfItem(int16_t(item), kAmountItems) >= 0)
        OnAmountChanged(int16_t(item));
    else if (SideOfItem(int16_t(item), kPositionsItems) >= 0)
        OnPositionsChanged(int16_t(item));
}

void BlindFrontFrontDetailView::OnAmountChanged(int16_t item)
{
    const int side = SideOfItem(item, kAmountItems);
    if (side < 0 || !fDialog)
        return;
    const int32_t quantity = QuantityFromField(fDialog->GetRealValue(item));
    if (fRegenerate && quantity == fQuantities[side])
        return;
    fTexts[side] = BuildPositionsText(quantity, kFirstDistance);
    fDialog->SetItemText(kPositionsItems[side], PositionsToDisplay(fTexts[side]));
    fQuantities[side] = quantity;
}

void BlindFrontFrontDetailView::OnPositionsChanged(int16_t item)
{
    const int side = SideOfItem(item, kPositionsItems);
    if (side < 0 || !fDialog)
        return;
    fRegenerate = 1;
    const TXString text = PositionsFromDisplay(fDialog->GetItemText(item));
    if (!(text == fTexts[side]))
        fDialog->SetRealValue(kAmountItems[side], CountPositionsForLength(text, fCountLength));
    ReadValues();
}

void BlindFrontFrontDetailView::SetValues(const int32_t quantities[kSideCount], const TXString texts[kSideCount],
                                          const FittingRecord* bottom)
{
    for (int side = 0; side < kSideCount; ++side) {
        fQuantities[side] = quantities[side];
        fTexts[side] = texts[side];
    }
    // The loaded values go into the fields first, so the check below compares them with themselves and
    // keeps what the records hold.
    ShowValues();
    if (!bottom)
        for (int16_t item : kAmountItems)
            OnAmountChanged(item);
}

void BlindFrontFrontDetailView::StoreRecords(FittingList& list, FittingRecord& record)
{
    ReadValues();
    for (int side = 0; side < kSideCount; ++side) {
        if (!HasSide(side))
            continue;
        record.SetSide(kSideLetters[side]);
        record.SetQuantity(int16_t(fQuantities[side]));
        record.SetPositionsText(CutPositionsText(fTexts[side]));
        list.AddUnique(fNode, record);
    }
}

// Case detail view -----------------------------------------------------------------------------------

void BlindFrontCaseDetailView::Show(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    if (!fDialog)
        return;
    BlendenClipsSeite table;
    if (!table.FindByIdSupplier(id, orderNumber, supplier)) {
        Clear();
        return;
    }
    fDialog->SetItemText(kOrderNumberValue, LayoutManagerDialog::MakeDialogText(orderNumber));
    fDialog->SetItemText(kDescriptionValue, LayoutManagerDialog::MakeDialogText(table.GetDescription()));
    fDialog->SetItemText(kSupplierValue, LayoutManagerDialog::MakeDialogText(supplier));
}

void BlindFrontCaseDetailView::Clear()
{
    if (!fDialog)
        return;
    for (int16_t item : {kOrderNumberValue, kDescriptionValue, kSupplierValue})
        fDialog->ClearItemText(item);
}

// The dialog -----------------------------------------------------------------------------------------

BlindFrontFittingsDialog::BlindFrontFittingsDialog(UnitFittingsList* fittings, FrontNode* node, uint32_t,
                                                   int32_t mode)
    : BeschlaegeDialog(kUsage),
      fFittings(fittings ? &fittings->GetList() : nullptr),
      fNode(node),
      fCode(kCodeFRBL),
      fNodeId(node ? node->GetId() : 0),
      fMode(mode)
{
    fFrontList.Attach(this, kFrontList, kUsage);
    fCaseList.Attach(this, kCaseList, kUsage);
    fFrontList.SetContextValue(kUsage);
    fCaseList.SetContextValue(kUsage);
    fFrontDetails = std::make_unique<BlindFrontFrontDetailView>();
    fCaseDetails = std::make_unique<BlindFrontCaseDetailView>();
    fFrontDetails->SetDialog(this);
    fCaseDetails->SetDialog(this);
    fFrontDetails->SetFrontNode(node);
    fFrontList.AddDetailView(&fCaseList);
    fFrontList.AddDetailView(fFrontDetails.get());
    fCaseList.AddDetailView(fCaseDetails.get());
    fWatcher = std::make_unique<SearchFieldWatcher>(this, &fFrontList, kSearch);
}

BlindFrontFittingsDialog::~BlindFrontFittingsDialog() = default;

int32_t BlindFrontFittingsDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = L.CreateResizableLayout(GetDialogTitleString(kTitle), false, GetDialogControlString(kTextOK),
                                              GetDialogControlString(kTextCancel), true, true);
    fDialogId = d;
    const auto text = [](int16_t id) { return GetDialogControlString(id); };
    L.CreatePullDownMenu(d, kSupplierPopup, 20);
    L.SetFirstLayoutItem(d, kSupplierPopup);
    L.CreateStaticText(d, kSearchLabel, text(kTextSearchFor), 95);
    L.SetRightItem(d, kSupplierPopup, kSearchLabel, 0, 0);
    L.CreateEditText(d, kSearch, TXString(), 30, 1);
    L.SetRightItem(d, kSearchLabel, kSearch, 0, 0);
    L.CreateListBrowser(d, kFrontList, 90, 20);
    L.SetBelowItem(d, kSupplierPopup, kFrontList, 0, 0);

    // The front clip's group: labels in one column, values right of them.
    L.CreateGroupBox(d, kFrontGroup, text(kTextFront), true);
    L.SetRightItem(d, kFrontList, kFrontGroup, -1, -1);
    const int16_t labels[] = {kSupplierLabel, kOrderNumberLabel, kDescriptionLabel, kLeftLabel, kLeftDistances,
                              kRightLabel, kRightDistances, kTopLabel, kTopDistances, kBottomLabel,
                              kBottomDistances};
    const int16_t labelTexts[] = {kTextSupplier,       kTextArticleNo,          kTextDescription,
                                  kTextAmountLeft,     kTextDistancesLeft,      int16_t(kTextAmountLeft + 1),
                                  int16_t(kTextDistancesLeft + 1), int16_t(kTextAmountLeft + 2),
                                  int16_t(kTextDistancesLeft + 2), int16_t(kTextAmountLeft + 3),
                                  int16_t(kTextDistancesLeft + 3)};
    const int16_t amountLabels[] = {kLeftLabel, kRightLabel, kTopLabel, kBottomLabel};
    const int16_t distanceLabels[] = {kLeftDistances, kRightDistances, kTopDistances, kBottomDistances};
    // Each field is placed right after its label: the layout places items in the order they were placed,
    // so the next label below clears the field (taller than its label) only once it stands there.
    for (size_t i = 0; i < std::size(labels); ++i) {
        L.CreateStaticText(d, labels[i], text(labelTexts[i]), -1);
        if (i == 0)
            L.SetFirstGroupItem(d, kFrontGroup, labels[i]);
        else
            L.SetBelowItem(d, labels[i - 1], labels[i], 0, 0);
        for (int side = 0; side < BlindFrontFrontDetailView::kSideCount; ++side) {
            if (labels[i] == amountLabels[side]) {
                L.CreateEditReal(d, BlindFrontFrontDetailView::kAmountItems[side], kEditKindDimension, 0, 12);
                L.SetRightItem(d, amountLabels[side], BlindFrontFrontDetailView::kAmountItems[side], 0, 0);
            } else if (labels[i] == distanceLabels[side]) {
                L.CreateEditText(d, BlindFrontFrontDetailView::kPositionsItems[side], TXString(), 25, 1);
                L.SetRightItem(d, distanceLabels[side], BlindFrontFrontDetailView::kPositionsItems[side], 0, 0);
            }
        }
    }
    L.CreateStaticText(d, BlindFrontFrontDetailView::kSupplierValue, TXString(), 20);
    L.SetRightItem(d, kSupplierLabel, BlindFrontFrontDetailView::kSupplierValue, 0, 0);
    L.CreateStaticText(d, kFrontExtra, TXString(), -1);
    L.SetRightItem(d, BlindFrontFrontDetailView::kSupplierValue, kFrontExtra, 23, 0);
    L.CreateStaticText(d, BlindFrontFrontDetailView::kOrderNumberValue, TXString(), 20);
    L.SetRightItem(d, kOrderNumberLabel, BlindFrontFrontDetailView::kOrderNumberValue, 0, 0);
    L.CreateStaticText(d, BlindFrontFrontDetailView::kDescriptionValue, kWidthReserve, 35);
    L.SetRightItem(d, kDescriptionLabel, BlindFrontFrontDetailView::kDescriptionValue, 0, 0);

    L.CreateListBrowser(d, kCaseList, 90, 17);
    L.SetBelowItem(d, kFrontList, kCaseList, 0, 0);
    L.CreateGroupBox(d, kCaseGroup, text(kTextCase), true);
    L.SetRightItem(d, kCaseList, kCaseGroup, -1, -1);
    L.CreateStaticText(d, kCaseSupplierLabel, text(kTextSupplier), -1);
    L.SetFirstGroupItem(d, kCaseGroup, kCaseSupplierLabel);
    L.CreateStaticText(d, kCaseOrderNumberLabel, text(kTextArticleNo), -1);
    L.SetBelowItem(d, kCaseSupplierLabel, kCaseOrderNumberLabel, 0, 0);
    L.CreateStaticText(d, kCaseDescriptionLabel, text(kTextDescription), -1);
    L.SetBelowItem(d, kCaseOrderNumberLabel, kCaseDescriptionLabel, 0, 0);
    L.CreateStaticText(d, BlindFrontCaseDetailView::kSupplierValue, TXString(), 20);
    L.SetRightItem(d, kCaseSupplierLabel, BlindFrontCaseDetailView::kSupplierValue, 0, 0);
    L.CreateStaticText(d, kCaseExtra, TXString(), -1);
    L.SetRightItem(d, BlindFrontCaseDetailView::kSupplierValue, kCaseExtra, 23, 0);
    L.CreateStaticText(d, BlindFrontCaseDetailView::kOrderNumberValue, TXString(), 20);
    L.SetRightItem(d, kCaseOrderNumberLabel, BlindFrontCaseDetailView::kOrderNumberValue, 0, 0);
    L.CreateStaticText(d, BlindFrontCaseDetailView::kDescriptionValue, kWidthReserve, 35);
    L.SetRightItem(d, kCaseDescriptionLabel, BlindFrontCaseDetailView::kDescriptionValue, 0, 0);

    // Edge alignment: the value column (group 1, shifted), the list bottoms (groups 2 and 4), the right
    // edges (group 3).
    for (int16_t item : {int16_t(17), int16_t(19), int16_t(21), int16_t(23), int16_t(26), int16_t(29), int16_t(32),
                         int16_t(24), int16_t(27), int16_t(30), int16_t(33), int16_t(46), int16_t(42), int16_t(44)})
        L.AlignItemEdge(d, item, kAlignLeftEdge, 1, kAlignByShift);
    L.AlignItemEdge(d, kFrontGroup, kAlignBottomEdge, 2, kAlignByShift);
    L.AlignItemEdge(d, kFrontList, kAlignBottomEdge, 2, kAlignByResize);
    L.AlignItemEdge(d, kCaseList, kAlignBottomEdge, 4, kAlignByShift);
    L.AlignItemEdge(d, kCaseGroup, kAlignBottomEdge, 4, kAlignByResize);
    L.AlignItemEdge(d, kSearch, kAlignRightEdge, 3, kAlignByShift);
    L.AlignItemEdge(d, kCaseGroup, kAlignRightEdge, 3, kAlignByResize);
    L.AlignItemEdge(d, kFrontGroup, kAlignRightEdge, 3, kAlignByResize);
    for (int16_t item : {kSearchLabel, kSearch, kFrontGroup})
        L.SetEdgeBinding(d, item, false, true, true, true);
    L.SetEdgeBinding(d, kCaseList, true, true, false, true);
    L.SetEdgeBinding(d, kCaseGroup, false, true, false, true);
    return d;
}

void BlindFrontFittingsDialog::AddListColumns()
{
    const TXString description = GetDialogControlString(kTitleDescription);
    const TXString supplier = GetDialogControlString(kTitleSupplier);
    const struct {
        BeschlaegeListBrowserView* view;
        int16_t title;
    } lists[] = {{&fFrontList, kTextFront}, {&fCaseList, kTextCase}};
    for (const auto& list : lists) {
        list.view->AddFavouriteColumn();
        list.view->AddColumn(new ListBrowserSalesColumn(GetDialogControlString(list.title), 8));
        list.view->AddColumn(new ListBrowserSalesColumn(description, 1));
        list.view->AddColumn(new ListBrowserSalesColumn(supplier, 7));
    }
}

void BlindFrontFittingsDialog::FillSupplierPopup()
{
    FillSupplierChoices(new BlendenClips, new BlindFrontFrontClipFilter(kSearchIgnore, &fFrontList, AllSuppliers(), kUsage),
                        kSupplierPopup, this);
}

void BlindFrontFittingsDialog::LoadClipRecords()
{
    if (!fFittings)
        return;
    int32_t quantities[BlindFrontFrontDetailView::kSideCount] = {2, 2, 2, 2};
    TXString texts[BlindFrontFrontDetailView::kSideCount] = {"50 -50", "50 -50", "50 -50", "50 -50"};
    const FittingRecord* bottom = nullptr;
    BlendenClips fronts;
    BlendenClipsSeite cases;
    for (int side = 0; side < BlindFrontFrontDetailView::kSideCount; ++side) {
        const FittingRecord* record =
            fFittings->Find(fCode, GetClipSetId(), BlindFrontFrontDetailView::kSideLetters[side], 33);
        if (!record)
            continue;
        SelectFittingInList(record, &fronts, &fFrontList);
        SelectAccessoryInList(record, &cases, &fCaseList, 33, nullptr);
        quantities[side] = record->GetQuantity();
        texts[side] = record->GetPositionsText();
        if (side == BlindFrontFrontDetailView::kBottom)
            bottom = record;
    }
    fFrontDetails->SetValues(quantities, texts, bottom);
}

void BlindFrontFittingsDialog::InitItems()
{
    AddListColumns();
    FillSupplierPopup();
    LoadClipRecords();
    ReadPreferences();
}

void BlindFrontFittingsDialog::LoadValues()
{
    fFrontList.ResetFilter(FromDialogText(GetSelectedChoiceString(kSupplierPopup)));
}

void BlindFrontFittingsDialog::StoreFrontFavourite()
{
    BlendenClips table;
    fFrontList.StoreFavourite(&table);
}

void BlindFrontFittingsDialog::StoreCaseFavourite()
{
    BlendenClipsSeite table;
    fCaseList.StoreFavourite(&table);
}

void BlindFrontFittingsDialog::OnOK()
{
    if (!fFittings)
        return;
    BlendenClips fronts;
    const TXString orderNumber = FromDialogText(fFrontList.GetSelectedId());
    const TXString supplier = FromDialogText(fFrontList.GetSelectedSupplier());
    const TXString id = fronts.GetIdForOrderNumber(orderNumber, supplier);
    // No front clip chosen: the clip set stays as it was.
    if (id.IsEmpty())
        return;
    FittingRecord record;
    record.SetFromCatalogue(id, fCode, fNodeId, 'n', 33, orderNumber, supplier);
    fFittings->RemoveMatching(fCode, GetClipSetId(), FittingList::kAnySide);
    record.SetComponentId(GetClipSetId());
    fronts.FillFittingRecord(id, orderNumber, supplier, &record);

    BlendenClipsSeite cases;
    const TXString caseOrderNumber = FromDialogText(fCaseList.GetSelectedId());
    const TXString caseSupplier = FromDialogText(fCaseList.GetSelectedSupplier());
    const TXString caseId = caseOrderNumber.IsEmpty() ? TXString() : cases.GetIdForOrderNumber(caseOrderNumber, caseSupplier);
    if (!caseId.IsEmpty()) {
        record.SetSecondAccessoryId(caseId);
        cases.FillFittingRecord(caseId, caseOrderNumber, caseSupplier, &record);
        FittingList::SetAccessoryOrderNumber(record, 33, caseOrderNumber);
    }
    fFrontDetails->StoreRecords(*fFittings, record);
}

void BlindFrontFittingsDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    const FittingRecord* record = fFittings ? fFittings->Find(fCode, GetClipSetId(), 'n', 33) : nullptr;
    ReadSupplierChoice(reader, kSupplierPopup, this, record, TXString());
    fFrontList.ReadPreferences(reader, "FS");
    fCaseList.ReadPreferences(reader, "KS");
}

void BlindFrontFittingsDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
    WriteSupplierChoice(writer, kSupplierPopup, this, TXString());
    fFrontList.WritePreferences(writer, "FS");
    fCaseList.WritePreferences(writer, "KS");
}

void BlindFrontFittingsDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    BeschlaegeDialog::DispatchEvent(context, item, data);
    fFrontDetails->OnItemEvent(item);
    switch (item) {
    case kSetupEvent:
        Layouts().SetTimer(fDialogId, SearchFieldWatcher::kTimerMilliseconds);
        break;
    case 1:
        WritePreferences();
        break;
    case kSupplierPopup:
        fFrontList.SetSelection(fFrontList.GetSelectedId(), fFrontList.GetSelectedSupplier());
        fFrontList.ResetFilter(FromDialogText(GetSelectedChoiceString(kSupplierPopup)));
        fWatcher->ClearSearchField();
        break;
    case kSearch:
    case kLayoutTimerEvent:
        fWatcher->Poll();
        break;
    case kFrontList:
        fFrontList.OnSelectionChanged();
        fCaseList.EnableIfRows();
        StoreFrontFavourite();
        break;
    case kCaseList:
        fCaseList.OnSelectionChanged();
        StoreCaseFavourite();
        break;
    default:
        break;
    }
}
