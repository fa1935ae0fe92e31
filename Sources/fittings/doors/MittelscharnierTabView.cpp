/*
 * Runs the folding-hinge pane: a catalogue list picks the article, a detail view holds the count
 * and the positions along the door edge, and saving merges both into one record. Init connects the
 * two views, the search watcher and the front node, so it has to run before loading and before
 * events. LoadCurrentFitting takes a stored record or the node's defaults, LoadValues brings them
 * to the screen, and HandleEvent passes changes on to the list, the watcher or the detail view.
 * Positions are one blank-separated text whose outer entries can come from the start and end
 * values in the preferences.
 */
#include "fittings/doors/MittelscharnierTabView.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/views/ListBrowserColumn.h"
#include "database/catalogue/SQLDateiValues.h"
#include "dialogs/LayoutManagerDialog.h"
#include "model/unit/FittingList.h"
#include "fittings/doors/HingeStrings.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/Mittelscharniere.h"
#include "hostobjects/records/PositionsTexts.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "fronts/division/FrontNode.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kRolledHingeText = 24648;  // "Rolled Hinge"
constexpr int16_t kInsideText = 19835;       // "Inside"
constexpr int16_t kInsideTitle = 19480;      // "Inside"
constexpr int16_t kQuantityLabel = 19341;    // "Quantity:"
constexpr int16_t kEdgeOffsetText = 19309;   // "Offset door edges:"
constexpr int16_t kWidthGroup = 305;
constexpr const char* kStartKey = "StartWertAbstand";
constexpr const char* kEndKey = "EndWertAbstand";
constexpr const char* kListPrefix = "MSI";

TXString AllSuppliers() { return GetControlString(kCtlAllSuppliers); }

// start, " 0" for every hinge beyond two, end.
TXString PositionsFor(int count, const TXString& start, const TXString& end)
{
    // With count 4, "100" and "-100" the loop runs for i = 2 and 3 and the result is "100 0 0
    // -100". A count of two or less skips the loop and gives "100 -100".
    TXString text = start;
    for (int i = 2; i < count; ++i)
        text += " 0";
    return text + " " + end;
}

}  // namespace

// MittelscharnierDetailView --------------------------------------------------------------------------

void MittelscharnierDetailView::SetDialog(LayoutManagerDialog* dialog)
{
    fDialog = dialog;
    // Only the record and the two end values are reset here. Count and positions keep their values
    // until LoadFromRecord sets them, and ReadPreferences overwrites both end values.
    fRecord = nullptr;
    fStartText = "100";
    fEndText = "-100";
}

void MittelscharnierDetailView::Show(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    Mittelscharniere table;
    // When no row matches, the texts of the previous article stay on screen. Otherwise they are
    // taken from the row found, not from the arguments.
    if (!fDialog || !table.FindByIdSupplier(id, orderNumber, supplier))
        return;
    fDialog->SetItemText(kOrderNumberItem, LayoutManagerDialog::MakeDialogText(table.GetOrderNumber()));
    fDialog->SetItemText(kDescriptionItem, LayoutManagerDialog::MakeDialogText(table.GetDescription()));
    fDialog->SetItemText(kSupplierItem, LayoutManagerDialog::MakeDialogText(table.GetSupplier()));
    ShowCountAndPositions();
}

void MittelscharnierDetailView::Clear()
{
    if (!fDialog)
        return;
    for (const int16_t item : {kSupplierItem, kOrderNumberItem, kDescriptionItem})
        fDialog->ClearItemText(item);
    // Only the article's texts are blanked. Count and positions come from the record or the node
    // rather than from the article, so they are written again from the members.
    ShowCountAndPositions();
}

void MittelscharnierDetailView::LoadFromRecord(const FittingRecord* record)
{
    fRecord = record;
    // Without a node the count falls back to 2, and a record's quantity overrides either value.
    // The count has to be final before the positions are derived from it below.
    fCount = fNode ? fNode->GetDefaultHingeCount(fUnit) : 2;
    if (record)
        fCount = record->GetQuantity();
    fPositions = DefaultPositionsForDisplay(record, fCount);
}

void MittelscharnierDetailView::ShowCountAndPositions()
{
    if (!fDialog)
        return;
    fDialog->SetRealValueShort(kCountItem, fCount);
    // The text passes through PositionsToDisplay on its way into the field, so whoever reads the
    // field has to go back through PositionsFromDisplay, as StoreIntoRecord and WritePreferences
    // do.
    fDialog->SetItemText(kPositionsItem, PositionsToDisplay(fPositions));
}

void MittelscharnierDetailView::OnCountChanged()
{
    if (!fDialog)
        return;
    const int count = fDialog->GetRealValueAsInt(kCountItem);
    // The text is rebuilt from the count alone, so positions typed by hand are replaced. Going
    // from 2 to 3 hinges turns "100 -100" into "100 0 -100".
    fPositions = PositionsFor(count, fStartText, fEndText);
    fCount = int16_t(count);
    fDialog->SetItemText(kPositionsItem, PositionsToDisplay(fPositions));
}

void MittelscharnierDetailView::ApplyStartEndValues()
{
    if (fPositions.IsEmpty())
        return;
    const std::string text = fPositions.bytes();
    const size_t first = text.find(' ');
    const size_t last = text.rfind(' ');
    // A single entry has no blank to split at, so it is replaced by the start and end pair.
    if (first == std::string::npos) {
        fPositions = fStartText + " " + fEndText;
        return;
    }
    // Keeps the middle part with the blanks on both sides. In "120 0 -80" the blanks are at 3 and
    // 5, so the three characters " 0 " stay and "100" and "-100" give "100 0 -100". With two
    // entries both searches meet at the same blank, and just that one is kept.
    fPositions = TXString(fStartText.bytes() + text.substr(first, last - first + 1) + fEndText.bytes());
}

void MittelscharnierDetailView::ReadPreferences(DialogPreferencesReader& reader)
{
    fStartText = reader.GetText(kStartKey, "100");
    fEndText = reader.GetText(kEndKey, "-100");
    // The preferences shape the positions of a new hinge only; those of a stored record stand.
    // LoadFromRecord therefore has to run earlier. Even with a record, the two values read above
    // serve the next count change.
    if (!fRecord)
        ApplyStartEndValues();
}

void MittelscharnierDetailView::WritePreferences(DialogPreferencesWriter& writer)
{
    // The field is read rather than fPositions, so ends typed by hand become the next defaults:
    // "150 0 -90" stores "150" as start and "-90" as end.
    const std::string text = fDialog ? PositionsFromDisplay(fDialog->GetItemText(kPositionsItem)).bytes()
                                     : fPositions.bytes();
    const size_t first = text.find(' ');
    const size_t last = text.rfind(' ');
    // Without a blank the search returns npos and substr yields the whole text, so both keys
    // receive the same single entry.
    writer.SetText(kStartKey, TXString(text.substr(0, first)));
    writer.SetText(kEndKey, TXString(last == std::string::npos ? text : text.substr(last + 1)));
}

void MittelscharnierDetailView::StoreIntoRecord(FittingRecord& record)
{
    if (!fDialog)
        return;
    // Taken from the dialog items and not from the members, because typing in the positions field
    // does not update fPositions. Without a dialog the record stays unchanged.
    record.SetQuantity(int16_t(fDialog->GetRealValueAsInt(kCountItem)));
    record.SetDescription(FromDialogText(fDialog->GetItemText(kDescriptionItem)));
    record.SetPositionsText(PositionsFromDisplay(fDialog->GetItemText(kPositionsItem)), false);
}

// MittelscharnierTabView -----------------------------------------------------------------------------

MittelscharnierTabView::MittelscharnierTabView(CabinetUnit* unit, uint32_t componentCode, FrontNode* node,
                                               int32_t leafCode, double elementValue, int32_t usage)
    : BeschlaegeTabView(unit, componentCode, node, leafCode, elementValue, usage)
{
}

// Defined here because the header only declares SearchFieldWatcher, and the unique_ptr needs the
// complete type to delete it.
MittelscharnierTabView::~MittelscharnierTabView() = default;

void MittelscharnierTabView::Init()
{
    fSide = ' ';
    fList.Attach(fDialog, kList, -1);
    // These settings go into each filter the list builds, so they have to be in place before the
    // first fill.
    fList.SetUsageLetters(true);
    fList.SetContextValue(fUsage);
    fDetails.SetDialog(fDialog);
    fList.AddDetailView(&fDetails);
    // LoadFromRecord asks this node for the default hinge count, so the node has to be set before
    // LoadCurrentFitting runs.
    fDetails.SetNode(fFrontNode, fUnit);
    // HandleEvent uses the watcher without testing it, so Init must have run before the first
    // event arrives.
    fWatcher = std::make_unique<SearchFieldWatcher>(fDialog, &fList, kSearch);
}

int16_t MittelscharnierTabView::CreatePane(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    using D = MittelscharnierDetailView;
    L.CreateGroupBox(d, kPane, GetDialogTitleString(kRolledHingeText), false);
    L.CreateGroupBox(d, kInsideGroup, GetDialogControlString(kInsideText), true);
    L.SetFirstGroupItem(d, kPane, kInsideGroup);
    L.CreatePullDownMenu(d, kSupplierPopup, 20);
    L.SetFirstGroupItem(d, kInsideGroup, kSupplierPopup);
    L.CreateStaticText(d, kSearchLabel, GetDialogControlString(kCtlBrowserSearchFor), 37);
    L.SetBelowItem(d, kSupplierPopup, kSearchLabel, 20, 0);
    L.CreateEditText(d, kSearch, TXString(), 20, 1);
    L.SetBelowItem(d, kSearchLabel, kSearch, 0, 0);
    L.CreateListBrowser(d, kList, 99, 36);
    L.SetRightItem(d, kSupplierPopup, kList, 0, 0);
    L.CreateGroupBox(d, D::kGroup, TXString(), false);
    L.SetBelowItem(d, kList, D::kGroup, 3, 0);
    const struct {
        int16_t item;
        TXString text;
        int16_t width;
    } labels[] = {
        {D::kSupplierLabel, GetDialogControlString(hingestrings::kSupplierLabel), -1},
        {D::kOrderLabel, GetDialogControlString(kCtlArticleNoLabel), -1},
        {D::kDescriptionLabel, GetDialogControlString(hingestrings::kDescriptionLabel), -1},
        {D::kCountLabel, GetDialogControlString(kQuantityLabel), -1},
    };
    // The order of the array is the order of the columns: the first label opens the group and each
    // further one is placed to the right of its predecessor. The value items are then hung below
    // their labels.
    for (size_t n = 0; n < std::size(labels); ++n) {
        L.CreateStaticText(d, labels[n].item, labels[n].text, labels[n].width);
        if (n == 0)
            L.SetFirstGroupItem(d, D::kGroup, labels[n].item);
        else
            L.SetRightItem(d, labels[n - 1].item, labels[n].item, 0, 0);
    }
    L.CreateStaticText(d, D::kSupplierItem, TXString(), 20);
    L.SetBelowItem(d, D::kSupplierLabel, D::kSupplierItem, 0, 0);
    L.CreateStaticText(d, D::kSpacer, TXString(), 10);
    L.SetBelowItem(d, D::kSupplierItem, D::kSpacer, 0, 0);
    L.CreateStaticText(d, D::kOrderNumberItem, TXString(), 20);
    L.SetBelowItem(d, D::kOrderLabel, D::kOrderNumberItem, 0, 0);
    L.CreateStaticText(d, D::kDescriptionItem, TXString(std::string(175, ' ')), 20);
    L.SetBelowItem(d, D::kDescriptionLabel, D::kDescriptionItem, 0, 0);
    L.CreateEditReal(d, D::kCountItem, kEditKindReal, 0, 12);
    L.SetBelowItem(d, D::kCountLabel, D::kCountItem, 0, 0);
    L.CreateStaticText(d, D::kPositionsLabel, GetDialogControlString(kEdgeOffsetText), -1);
    L.SetRightItem(d, D::kCountLabel, D::kPositionsLabel, 0, 0);
    L.CreateEditText(d, D::kPositionsItem, TXString(), 20, 1);
    L.SetBelowItem(d, D::kPositionsLabel, D::kPositionsItem, 0, 0);

    for (const int16_t item : {D::kSupplierItem, D::kOrderNumberItem, D::kDescriptionItem, D::kCountItem,
                               D::kPositionsItem})
        L.AlignItemEdge(d, item, kAlignRightEdge, kWidthGroup, kAlignByResize);
    for (const int16_t item : {kList, kSearch})
        L.AlignItemEdge(d, item, kAlignLeftEdge, kSupplierPopup, kAlignByShift);
    for (const int16_t item : {kList, kInsideGroup})
        L.SetEdgeBinding(d, item, true, true, true, true);
    for (const int16_t item : {kSearchLabel, kSearch})
        L.SetEdgeBinding(d, item, false, true, true, false);
    // Walks the item numbers 350 to 361, which covers the labels, values and the group box; 358 is
    // the spacer and is left out. An item numbered outside this range needs an edge binding of its
    // own.
    for (int16_t item = D::kSupplierLabel; item <= D::kGroup; ++item)
        if (item != D::kSpacer)
            L.SetEdgeBinding(d, item, false, true, true, true);
    return kPane;
}

void MittelscharnierTabView::AddToTabControl(int32_t d, int16_t tabControl, int16_t group)
{
    if (fDialog)
        fDialog->RelayTabViewCall(d, tabControl, group);
}

void MittelscharnierTabView::AddListColumns()
{
    fList.AddFavouriteColumn();
    fList.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kInsideTitle), 8));
    fList.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlDescriptionTitle), 1));
    fList.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlSupplierTitle), 7));
}

void MittelscharnierTabView::FillSupplierPopup()
{
    Mittelscharniere table;
    // Asks for all suppliers without search text, so the popup is not narrowed by what the list
    // currently shows. The usage arguments match those of the list's own filter.
    MittelscharnierFilter filter(AllSuppliers(), kSearchIgnore, true, fUsage);
    SQLDateiValues values(0, false);
    const SQLStatement statement = filter.BuildSupplierQuery();
    BeschlaegeFiller filler(values, filter);
    table.Query(statement.sql, statement.params, filler);
    if (!fDialog)
        return;
    // Emptied first, so that filling the popup again does not double its entries.
    fDialog->ClearChoices(kSupplierPopup);
    fDialog->FillChoices(kSupplierPopup, values.GetValues(), 0, 0);
    fDialog->SelectChoice(kSupplierPopup, 0);
}

void MittelscharnierTabView::LoadCurrentFitting()
{
    // The defaults are loaded first and remain in force when no record matches or there is no
    // fitting list.
    fDetails.LoadFromRecord(nullptr);
    fCurrentFitting = nullptr;
    if (!fFittings)
        return;
    for (int16_t n = 0; n < fFittings->GetCount(); ++n) {
        FittingRecord* r = fFittings->GetAt(n);
        // Component code, component id and kind must all agree. The loop does not stop at a hit,
        // so with several matching records the last one determines the details and
        // fCurrentFitting.
        if (r->GetComponentCode() != fComponentCode || r->GetComponentId() != fComponentId ||
            r->GetFittingKind() != kKind)
            continue;
        Mittelscharniere table;
        // An order number stored as article id (older records) is still found.
        if (table.FindById(r->GetArticleId()))
            fList.SetOrderNumberToSelect(table.GetOrderNumber());
        else if (!table.GetIdForOrderNumber(r->GetArticleId(), r->GetSupplier()).IsEmpty())
            fList.SetOrderNumberToSelect(r->GetArticleId());
        // The details are taken over even if the article is not found in the catalogue; just the
        // preselection in the list is then missing.
        fDetails.LoadFromRecord(r);
        fCurrentFitting = r;
    }
}

void MittelscharnierTabView::LoadValues()
{
    FillSupplierPopup();
    fDetails.ShowCountAndPositions();
    // Comes after LoadCurrentFitting, since this fill preselects the order number handed over
    // there.
    fList.ResetFilter(AllSuppliers());
}

void MittelscharnierTabView::AfterSetup()
{
    EnableItemIfSelected(fDialog, MittelscharnierDetailView::kGroup, &fList);
}

void MittelscharnierTabView::HandleEvent(int32_t& item)
{
    if (!fDialog)
        return;
    switch (item) {
    case kLayoutSetupEvent:
        Layouts().SetTimer(fDialog->GetDialogId(), SearchFieldWatcher::kTimerMilliseconds);
        break;
    case kSupplierPopup:
        fList.ResetFilter(FromDialogText(fDialog->GetSelectedChoiceText(kSupplierPopup)));
        // ResetFilter has refilled the list without search text, so text left in the field would
        // no longer fit the rows shown.
        fWatcher->ClearSearchField();
        break;
    case kSearch:
    case kLayoutTimerEvent:
        // Field events and timer ticks end in the same poll, which the timer started at setup
        // keeps going.
        fWatcher->Poll();
        break;
    case kList: {
        fList.OnSelectionChanged();
        Mittelscharniere table;
        fList.StoreFavourite(&table);
        break;
    }
    case MittelscharnierDetailView::kCountItem:
        fDetails.OnCountChanged();
        break;
    default:
        break;
    }
}

void MittelscharnierTabView::SaveValues()
{
    if (!fFittings)
        return;
    Mittelscharniere table;
    const TXString orderNumber = FromDialogText(fList.GetSelectedId());
    const TXString supplier = FromDialogText(fList.GetSelectedSupplier());
    const TXString id = table.GetIdForOrderNumber(orderNumber, supplier);
    // With nothing selected, or an article the catalogue does not know, the stored record is left
    // as it is.
    if (!id.IsEmpty() && table.FindById(id)) {
        // The pane's kind is replaced, so a changed choice is stored whichever build the dialog is.
        fFittings->RemoveByText(fComponentCode, fComponentId, kKind, FittingList::kAnySide, nullptr);
        FittingRecord record;
        record.SetFromCatalogue(id, fComponentCode, fComponentId, ' ', kKind, orderNumber, supplier);
        // The catalogue fills the record first and StoreIntoRecord follows, so the quantity,
        // description and positions from the dialog are the values that last.
        table.FillFittingRecord(id, orderNumber, supplier, &record);
        // The article id stays the catalogue's: an order number there would name no row.
        fDetails.StoreIntoRecord(record);
        fFittings->AddChecked(fFrontNode, record);
    }
    // Looked up afresh, because the record the pointer referred to may have been removed above.
    fCurrentFitting = fFittings->Find(fComponentCode, fComponentId, ' ', kKind);
}

void MittelscharnierTabView::ReadPreferences(DialogPreferencesReader& reader)
{
    // Reading and writing have to use the same prefix, or the list would not find its saved
    // settings again.
    fList.ReadPreferences(reader, kListPrefix);
    fDetails.ReadPreferences(reader);
}

void MittelscharnierTabView::WritePreferences(DialogPreferencesWriter& writer)
{
    fList.WritePreferencesWithSelection(writer, kListPrefix);
    fDetails.WritePreferences(writer);
}
