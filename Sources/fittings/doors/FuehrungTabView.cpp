/*
 * Runs a pane with three catalogue lists, one for tracks and two for left and right guides, where
 * the chosen track decides which guides are offered. Init ties lists, detail views and search
 * watchers to the dialog, and CreatePane lays out the items. LoadCurrentFitting marks the stored
 * choice, LoadValues fills the lists and AfterSetup disables guide lists that cannot be used.
 * HandleEvent keeps guides, favourites and searches up to date until SaveValues replaces the
 * stored records. The top and bottom panes share this code and differ in their FuehrungPaneIds and
 * detail views.
 */
#include "fittings/doors/FuehrungTabView.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/FittingsTables.h"
#include "database/views/ListBrowserColumn.h"
#include "database/catalogue/SQLDateiValues.h"
#include "dialogs/LayoutManagerDialog.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kTopRunnerText = 24646;
constexpr int16_t kBottomRunnerText = 24647;
constexpr int16_t kGuideProfileText = 20262;
constexpr int16_t kLeftText = 19639;
constexpr int16_t kRightText = 19640;
constexpr int16_t kGroupAlignment = 31;
constexpr int16_t kListAlignment = 111;
constexpr int16_t kLabelAlignment = 112;

TXString AllSuppliers() { return GetControlString(kCtlAllSuppliers); }

}  // namespace

// The values are matched to FuehrungPaneIds by position, so their order must follow the struct:
// 202 is the pane, 161 the track group, 50 the left list, 51 the right list, and 23, 25 and 26 are
// the kinds of track, left guide and right guide. The other pane's table repeats none of these
// item ids, kinds or prefixes, which lets each pane ignore the other's events and records.
const FuehrungPaneIds FuehrungObenTabView::kIds = {
    202, kTopRunnerText, 161, 150, 157, 158, 199, 159, 151, 152, 50, 160, 154, 155, 51,
    true, 23, 25, 26, "TFOL", "TFOR", "TSO",
};
const FuehrungPaneIds FuehrungUntenTabView::kIds = {
    203, kBottomRunnerText, 115, 100, 111, 112, 105, 113, 101, 102, 103, 114, 108, 109, 104,
    false, 24, 27, 28, "TFUL", "TFUR", "TSU",
};

FuehrungObenTabView::FuehrungObenTabView(CabinetUnit* unit, uint32_t componentCode, FrontNode* node, int32_t leafCode,
                                         double elementValue, int32_t usage)
    : FuehrungTabView(kIds, new TuerFuehrungenObenLinksDetailView, new TuerFuehrungenObenRechtsDetailView,
                      new TuerSchienenObenDetailView, unit, componentCode, node, leafCode, elementValue, usage)
{
}

FuehrungUntenTabView::FuehrungUntenTabView(CabinetUnit* unit, uint32_t componentCode, FrontNode* node,
                                           int32_t leafCode, double elementValue, int32_t usage)
    : FuehrungTabView(kIds, new TuerFuehrungenUntenLinksDetailView, new TuerFuehrungenUntenRechtsDetailView,
                      new TuerSchienenUntenDetailView, unit, componentCode, node, leafCode, elementValue, usage)
{
}

// The pane takes ownership of the three detail views, so pass fresh ones that nothing else
// deletes; ids is copied.
FuehrungTabView::FuehrungTabView(const FuehrungPaneIds& ids, FoldingDetailView* left, FoldingDetailView* right,
                                 FoldingDetailView* track, CabinetUnit* unit, uint32_t componentCode, FrontNode* node,
                                 int32_t leafCode, double elementValue, int32_t usage)
    : BeschlaegeTabView(unit, componentCode, node, leafCode, elementValue, usage),
      fIds(ids),
      fLeftDetails(left),
      fRightDetails(right),
      fTrackDetails(track)
{
}

// Defined here because the header only forward-declares SearchFieldWatcher, and destroying the
// unique_ptr members needs the complete type. The watchers are declared last and so are destroyed
// first, before the lists they were given.
FuehrungTabView::~FuehrungTabView() = default;

// Init hands fUnhinged to both guide lists, so a value set after it would not reach them; fPair
// and fOpeningSide are read later, by SideAllowed.
void FuehrungTabView::SetDoorContext(bool unhinged, bool pair, int32_t openingSide)
{
    fUnhinged = unhinged;
    fPair = pair;
    fOpeningSide = openingSide;
}

void FuehrungTabView::Init()
{
    fSide = ' ';
    fLeft.Attach(fDialog, fIds.leftList, -1);
    fLeft.SetGuidePosition(fIds.top, true, fUnhinged);
    fLeft.SetContextValue(fUsage);
    fLeftDetails->SetDialog(fDialog);
    fRight.Attach(fDialog, fIds.rightList, -1);
    fRight.SetGuidePosition(fIds.top, false, fUnhinged);
    fRight.SetContextValue(fUsage);
    fRightDetails->SetDialog(fDialog);
    fTracks.Attach(fDialog, fIds.trackList, -1);
    fTracks.SetTop(fIds.top);
    fTracks.SetContextValue(fUsage);
    fTrackDetails->SetDialog(fDialog);
    // The guide lists also serve as detail views of the track list, added below, and that base
    // needs the dialog as well; the qualified name selects it.
    fLeft.DetailView::SetDialog(fDialog);
    fRight.DetailView::SetDialog(fDialog);
    fLeft.AddDetailView(fLeftDetails.get());
    fRight.AddDetailView(fRightDetails.get());
    fTracks.AddDetailView(fTrackDetails.get());
    fTracks.AddDetailView(&fLeft);
    fTracks.AddDetailView(&fRight);
    fLeftWatcher = std::make_unique<SearchFieldWatcher>(fDialog, &fLeft, fIds.leftSearch);
    fRightWatcher = std::make_unique<SearchFieldWatcher>(fDialog, &fRight, fIds.rightSearch);
    fTrackWatcher = std::make_unique<SearchFieldWatcher>(fDialog, &fTracks, fIds.trackSearch);
}

int16_t FuehrungTabView::CreatePane(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    const FuehrungPaneIds& i = fIds;
    const TXString searchFor = GetDialogControlString(kCtlBrowserSearchFor);
    L.CreateGroupBox(d, i.pane, GetDialogTitleString(i.paneText), false);

    L.CreateGroupBox(d, i.trackGroup, GetDialogControlString(kGuideProfileText), true);
    L.SetFirstGroupItem(d, i.pane, i.trackGroup);
    L.CreatePullDownMenu(d, i.supplierPopup, 20);
    L.SetFirstGroupItem(d, i.trackGroup, i.supplierPopup);
    L.CreateStaticText(d, i.trackLabel, searchFor, 32);
    L.SetRightItem(d, i.supplierPopup, i.trackLabel, 0, 0);
    L.CreateEditText(d, i.trackSearch, TXString(), 20, 1);
    L.SetRightItem(d, i.trackLabel, i.trackSearch, 0, 0);
    fTracks.CreateListItem(d, i.supplierPopup);
    fTrackDetails->CreateItems(d);

    // Each row names the group it is placed below. The right row refers to the left group, which
    // exists by then only because the left row is handled first.
    const struct {
        int16_t group, text, label, search;
        TuerFuehrungenListBrowserView* list;
        FoldingDetailView* details;
        int16_t above;
    } guides[] = {
        {i.leftGroup, kLeftText, i.leftLabel, i.leftSearch, &fLeft, fLeftDetails.get(), i.trackGroup},
        {i.rightGroup, kRightText, i.rightLabel, i.rightSearch, &fRight, fRightDetails.get(), i.leftGroup},
    };
    for (const auto& g : guides) {
        L.CreateGroupBox(d, g.group, GetDialogControlString(g.text), true);
        L.SetBelowItem(d, g.above, g.group, 0, 0);
        L.CreateStaticText(d, g.label, searchFor, 54);
        L.SetFirstGroupItem(d, g.group, g.label);
        L.CreateEditText(d, g.search, TXString(), 20, 1);
        L.SetRightItem(d, g.label, g.search, 0, 0);
        g.list->CreateListItem(d, g.label);
        g.details->CreateItems(d);
    }

    for (const int16_t group : {i.trackGroup, i.leftGroup, i.rightGroup})
        L.AlignItemEdge(d, group, kAlignRightEdge, kGroupAlignment, kAlignByResize);
    for (const int16_t list : {i.trackList, i.leftList, i.rightList})
        L.AlignItemEdge(d, list, kAlignRightEdge, kListAlignment, kAlignByResize);
    for (const int16_t search : {i.trackSearch, i.leftSearch, i.rightSearch})
        L.AlignItemEdge(d, search, kAlignRightEdge, kListAlignment, kAlignByShift);
    for (const int16_t label : {i.trackLabel, i.leftLabel, i.rightLabel})
        L.AlignItemEdge(d, label, kAlignRightEdge, kLabelAlignment, kAlignByShift);
    for (FoldingDetailView* details : {fTrackDetails.get(), fLeftDetails.get(), fRightDetails.get()})
        details->BindItems(d);

    // The flags are left, right, top and bottom, in the order SetEdgeBinding below passes them.
    // The track group is bound to all four edges and so takes up extra height, while the guide
    // groups leave the top free and move with the bottom edge. Labels and search fields follow the
    // group they belong to.
    L.SetEdgeBinding(d, i.trackGroup, true, true, true, true);
    L.SetEdgeBinding(d, i.leftGroup, true, true, false, true);
    L.SetEdgeBinding(d, i.rightGroup, true, true, false, true);
    L.SetEdgeBinding(d, i.trackLabel, false, true, true, false);
    L.SetEdgeBinding(d, i.trackSearch, false, true, true, false);
    for (const int16_t item : {i.leftLabel, i.leftSearch, i.rightLabel, i.rightSearch})
        L.SetEdgeBinding(d, item, false, true, false, true);
    return i.pane;
}

void FuehrungTabView::SetEdgeBinding(int32_t d, int16_t item, bool left, bool right, bool top, bool bottom)
{
    Layouts().SetEdgeBinding(d, item, left, right, top, bottom);
}

void FuehrungTabView::AddToTabControl(int32_t d, int16_t tabControl, int16_t group)
{
    if (fDialog)
        fDialog->RelayTabViewCall(d, tabControl, group);
}

void FuehrungTabView::AddListColumns()
{
    const TXString description = GetDialogControlString(kCtlDescriptionTitle);
    const TXString supplier = GetDialogControlString(kCtlSupplierTitle);
    const struct {
        BeschlaegeListBrowserView* list;
        int16_t heading;
    } lists[] = {{&fLeft, kLeftText}, {&fRight, kRightText}, {&fTracks, kGuideProfileText}};
    for (const auto& l : lists) {
        l.list->AddFavouriteColumn();
        l.list->AddColumn(new ListBrowserSalesColumn(GetDialogControlString(l.heading), 8));
        l.list->AddColumn(new ListBrowserSalesColumn(description, 1));
        l.list->AddColumn(new ListBrowserSalesColumn(supplier, 7));
    }
}

// Works back from a record's article id to the order number, which the lists preselect by. In the
// top pane a record of kind 25 marks the left list, 26 the right and 23 the tracks. Other kinds,
// and articles not found in the catalogue, leave the preselection alone.
void FuehrungTabView::LoadCurrentFitting()
{
    if (!fFittings)
        return;
    // The last record of a kind wins.
    for (int16_t n = 0; n < fFittings->GetCount(); ++n) {
        const FittingRecord* r = fFittings->GetAt(n);
        if (r->GetComponentCode() != fComponentCode || r->GetComponentId() != fComponentId)
            continue;
        const int16_t kind = r->GetFittingKind();
        if (kind == fIds.leftKind || kind == fIds.rightKind) {
            TuerFuehrungen guides;
            if (guides.FindById(r->GetArticleId()))
                (kind == fIds.leftKind ? fLeft : fRight).SetPreselection(guides.GetOrderNumber());
        } else if (kind == fIds.trackKind) {
            TuerSchienen tracks;
            if (tracks.FindById(r->GetArticleId()))
                fTracks.SetPreselection(tracks.GetOrderNumber());
        }
    }
}

void FuehrungTabView::FillTrackSuppliers()
{
    TuerSchienen table;
    TuerSchienenFilter filter(fIds.top, AllSuppliers(), kSearchIgnore, fUsage);
    SQLDateiValues values(0, false);
    const SQLStatement statement = filter.BuildSupplierQuery();
    BeschlaegeFiller filler(values, filter);
    table.Query(statement.sql, statement.params, filler);
    if (!fDialog)
        return;
    fDialog->ClearChoices(fIds.supplierPopup);
    fDialog->FillChoices(fIds.supplierPopup, values.GetValues(), 0, 0);
    fDialog->SelectChoice(fIds.supplierPopup, 0);
}

void FuehrungTabView::TrackChanged()
{
    // The guides get the track's group first, because both guide lists are also detail views of
    // the track list, whose change is announced last.
    fLeft.SetGroupFromTrack(fTracks.GetSelectedId(), fTracks.GetSelectedSupplier());
    fRight.SetGroupFromTrack(fTracks.GetSelectedId(), fTracks.GetSelectedSupplier());
    fTracks.OnSelectionChanged();
}

// The tracks must be filtered before TrackChanged reads the selected one. The filter starts with
// all suppliers and does not read the popup.
void FuehrungTabView::LoadValues()
{
    FillTrackSuppliers();
    fTracks.ResetFilter(AllSuppliers());
    TrackChanged();
}

// A list is usable when it has rows and SideAllowed agrees, so this has to run after the lists are
// filled. On a single hinged door with opening side 1 the left list is disabled, while the right
// one, asked with side 2, is enabled if it has rows. A disabled list is also told to drop its
// selection, since SaveValues reads selections without asking whether a list is enabled.
void FuehrungTabView::EnableGuideList(TuerFuehrungenListBrowserView& list, FoldingDetailView& details, int32_t side)
{
    if (!fDialog)
        return;
    const bool enabled = list.GetRowCount() > 0 && SideAllowed(side);
    fDialog->EnableItem(list.GetListItem(), enabled);
    if (!enabled) {
        list.DeselectRows(0, 1);
        details.Clear();
    }
}

void FuehrungTabView::AfterSetup()
{
    EnableGuideList(fLeft, *fLeftDetails, 1);
    EnableGuideList(fRight, *fRightDetails, 2);
}

void FuehrungTabView::HandleEvent(int32_t& item)
{
    if (!fDialog)
        return;
    const FuehrungPaneIds& i = fIds;
    if (item == i.leftList || item == i.rightList) {
        TuerFuehrungenListBrowserView& list = item == i.leftList ? fLeft : fRight;
        list.OnSelectionChanged();
        TuerFuehrungen guides;
        list.StoreFavourite(&guides);
    } else if (item == i.trackList) {
        TrackChanged();
        TuerSchienen tracks;
        fTracks.StoreFavourite(&tracks);
    } else if (item == i.supplierPopup) {
        // The search text belonged to the previous supplier's list, so it is cleared once the
        // filter has been reset.
        fTracks.ResetFilter(FromDialogText(fDialog->GetSelectedChoiceText(i.supplierPopup)));
        fTrackWatcher->ClearSearchField();
    } else if (item == i.leftSearch) {
        fLeftWatcher->Poll();
    } else if (item == i.rightSearch) {
        fRightWatcher->Poll();
    } else if (item == i.trackSearch) {
        fTrackWatcher->Poll();
    } else if (item == kLayoutTimerEvent) {
        // The timer started at setup polls all three fields, whichever of them was edited.
        fLeftWatcher->Poll();
        fRightWatcher->Poll();
        fTrackWatcher->Poll();
    } else if (item == kLayoutSetupEvent) {
        Layouts().SetTimer(fDialog->GetDialogId(), SearchFieldWatcher::kTimerMilliseconds);
    }
}

void FuehrungTabView::SaveValues()
{
    if (!fFittings)
        return;
    const struct {
        BeschlaegeListBrowserView* list;
        bool track;
        int16_t kind;
    } lists[] = {{&fLeft, false, fIds.leftKind}, {&fRight, false, fIds.rightKind}, {&fTracks, true, fIds.trackKind}};
    // The pane's kinds are replaced, so a changed choice is stored whichever build the dialog is.
    for (const auto& l : lists)
        fFittings->RemoveByText(fComponentCode, fComponentId, l.kind, FittingList::kAnySide, nullptr);
    // All old records of the pane are gone before the first new one is added, so AddChecked does
    // not meet them. A list without a choice adds nothing: with only a track picked in the top
    // pane, kinds 25, 26 and 23 are removed and a single 23 comes back.
    for (const auto& l : lists) {
        // The selected id of a list is the order number, not the article id; with the supplier it
        // is turned into the article id below.
        const TXString orderNumber = FromDialogText(l.list->GetSelectedId());
        const TXString supplier = FromDialogText(l.list->GetSelectedSupplier());
        TuerFuehrungen guides;
        TuerSchienen tracks;
        // Both references are to the same object, once as a table and once as the source of the
        // record's details. The casts give the two branches a common type.
        SQLiteSalesTable& table = l.track ? static_cast<SQLiteSalesTable&>(tracks) : guides;
        BeschlagsInfoInterface& info = l.track ? static_cast<BeschlagsInfoInterface&>(tracks) : guides;
        const TXString id = table.GetIdForOrderNumber(orderNumber, supplier);
        if (id.IsEmpty() || !table.FindById(id))
            continue;
        FittingRecord record;
        record.SetFromCatalogue(id, fComponentCode, fComponentId, ' ', l.kind, orderNumber, supplier);
        info.FillFittingRecord(id, orderNumber, supplier, &record);
        fFittings->AddChecked(fFrontNode, record);
    }
}

void FuehrungTabView::ReadPreferences(DialogPreferencesReader& reader)
{
    fLeft.ReadPreferences(reader, fIds.leftPrefix);
    fRight.ReadPreferences(reader, fIds.rightPrefix);
    fTracks.ReadPreferences(reader, fIds.trackPrefix);
}

// The prefixes must match those in ReadPreferences, or a list would not find its settings again.
void FuehrungTabView::WritePreferences(DialogPreferencesWriter& writer)
{
    fLeft.WritePreferencesWithSelection(writer, fIds.leftPrefix);
    fRight.WritePreferencesWithSelection(writer, fIds.rightPrefix);
    fTracks.WritePreferencesWithSelection(writer, fIds.trackPrefix);
}
