/*
 * Runs the page on which a joint gets its connector, bolt, socket and cap. Init works out the
 * joint's angle and middle thickness and chains the lists, one of two creators builds the
 * controls, and ShowValues followed by LoadValues brings the stored fittings and the filtered
 * catalogue rows onto the page. Choices then travel down the chain: the connector drives the
 * detail pane, the bolts and the caps, and the bolt drives the sockets. SaveValues replaces the
 * stored records with what is selected. One filter object serves both the supplier popup and the
 * connector list, so each sets its values before querying.
 */
#include "fittings/connectors/VerbinderTabView.h"

#include <vector>

#include <cmath>

#include "bodies/BoxBody.h"
#include "bodies/EdgeLine3D.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/FolderFiles.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/views/ListBrowserColumn.h"
#include "database/catalogue/SQLDateiValues.h"
#include "dialogs/LayoutManagerDialog.h"
#include "model/unit/FittingList.h"
#include "fittings/connectors/VerbinderFilter.h"
#include "fittings/connectors/VerbinderStrings.h"
#include "database/tables/Bolzen.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/FittingsCatalogue.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/records/UnitKeys.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr const char* kMiscellaneousFile = "Miscellaneous.txt";
constexpr const char* kDefaultDistances = "50 -50";
constexpr int16_t kDefaultCount = 2;
constexpr int16_t kListAlignment = 51;
constexpr int16_t kSearchAlignment = 52;
constexpr int16_t kGroupAlignment = 53;
constexpr int16_t kSingleAlignment = 54;
constexpr double kPi = 3.14159265358979323846;

TXString AllSuppliers() { return GetControlString(kCtlAllSuppliers); }
TXString ControlText(int16_t id) { return GetDialogControlString(id); }

// Looks at x and y only and lies between -180 and 180: from (0, 0) to (0, 5) gives 90. Sums and
// differences of such angles can leave that range.
double Degrees(const WorldPt3& from, const WorldPt3& to) { return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / kPi; }
// The direction angle of an edge's first segment, or of its last segment run backwards.
double DirectionOf(const EdgeLine3D& edge)
{
    const Segment3D s = edge.GetFirstSegment();
    return Degrees(s.GetStart(), s.GetEnd());
}
double ReverseOfLast(const EdgeLine3D& edge)
{
    const Segment3D s = edge.GetLastSegment();
    return Degrees(s.GetEnd(), s.GetStart());
}

}  // namespace

VerbinderTabView::VerbinderTabView() = default;

VerbinderTabView::VerbinderTabView(CabinetUnit* unit, FittingList* fittings, FrontNode* node, uint32_t componentCode,
                                   char side, int32_t usage, int32_t jointKind)
    : BeschlaegeTabView(unit, fittings, node, componentCode, side, usage), fJointKind(jointKind)
{
}

VerbinderTabView::~VerbinderTabView()
{
    fConnectorRecord = nullptr;
    fBoltRecord = nullptr;
    fSocketRecord = nullptr;
}

// A record is identified by component, store id, side and kind together. Null means either no such
// record or no fitting list, and callers treat both as nothing stored.
FittingRecord* VerbinderTabView::FindRecord(int16_t kind)
{
    return fFittings ? fFittings->Find(fComponentCode, GetStoreId(), fSide, kind) : nullptr;
}

// Replaces the count and distances LoadFittings would choose. Init puts the override back to none
// (-1 and an empty text), so this belongs between Init and ShowValues. The count also beats a
// stored connector's quantity, the distances do not.
void VerbinderTabView::SetCountAndDistances(int16_t count, const TXString& distances)
{
    fCountOverride = count;
    fOverrideDistances = distances;
    fDetail.SetCountAndDistances(count, distances);
}

// Init sets the angle to 0 and computes it anew, so an angle given before Init is lost; given
// afterwards, it stays and LoadFittings passes it on to the lists.
void VerbinderTabView::SetJointParameters(int32_t boltMode, bool modeFlag, double jointAngle, int32_t jointKind)
{
    fJointAngle = jointAngle;
    fJointKind = jointKind;
    fConnectorList.SetJointParameters(boltMode, modeFlag, jointAngle, jointKind);
    fBoltList.SetJointMode(boltMode, jointAngle, jointKind);
    fSocketList.SetDoubleSided(boltMode);
}

// Finds the joint's angle from the directions of the outline's edges and, for front divisions, the
// middle thickness. A front node takes precedence over the carcass outline. Where no case applies
// the angle keeps the value it had, which is why Init zeroes it first.
void VerbinderTabView::ComputeJointGeometry()
{
    fMiddleThickness = 0;
    if (fFrontNode) {
        FrontNode& node = *fFrontNode;
        if (node.IsConstructionBottom()) {
            Extended2DPoly outline = node.GetOutline();
            const EdgeLine3D edge = fSide == 'l' ? outline.ComputeBodyEdge2() : outline.ComputeBodyEdge3();
            // An edge running straight up has direction 90 and gives angle 0; one leaning to 80
            // gives -10.
            fJointAngle = DirectionOf(edge) - 90;
        } else if (node.IsMiddleSide() && !node.IsPaired()) {
            // The thickness counts only if this side's Abschluss kind is not 0 and the side's flag
            // (KBU for 'L', KBO for 'l') is set on the node and on its previous sibling. A node
            // without a previous sibling is judged by its own flag alone.
            const FrontNode* previous = node.GetPreviousSibling();
            if (fSide == 'L') {
                fMiddleThickness = node.GetAbschlussKind2() != 0 ? node.GetThickness() : 0;
                if (!node.GetKBUFlag() || (previous && !previous->GetKBUFlag()))
                    fMiddleThickness = 0;
            } else if (fSide == 'l') {
                fMiddleThickness = node.GetAbschlussKind1() != 0 ? node.GetThickness() : 0;
                if (!node.GetKBOFlag() || (previous && !previous->GetKBOFlag()))
                    fMiddleThickness = 0;
            }
        }
        return;
    }
    if (!fCarcassOutline)
        return;
    switch (fSide) {
    case 'c': case 'm': case 's': case 'u':
        fJointAngle = kMiddleJointAngle;
        return;
    case 'L': case 'R': case 'l': case 'r':
        break;
    default:
        return;
    }
    Extended2DPoly outline = *fCarcassOutline;
    BoxBody body;
    outline.FillBodyEdges(body);
    // The constant 90 in each case brings a right-angled corner to 0. For 'L', edge 2 at 90 and
    // edge 1 at 0 give 90 - 0 - 90 = 0; if edge 1 rises by 10, the result is -10.
    switch (fSide) {
    case 'L':
        fJointAngle = DirectionOf(body.GetEdgeLine2()) - DirectionOf(body.GetEdgeLine1()) - 90;
        break;
    case 'R':
        fJointAngle = DirectionOf(body.GetEdgeLine3()) - ReverseOfLast(body.GetEdgeLine1()) + 90;
        break;
    case 'l':
        fJointAngle = ReverseOfLast(body.GetEdgeLine2()) + 90 - DirectionOf(body.GetEdgeLine0());
        break;
    case 'r':
        fJointAngle = ReverseOfLast(body.GetEdgeLine3()) + ReverseOfLast(body.GetEdgeLine0()) - 90;
        // Two reversed directions add up here and can pass -180. With edge 3 reversed at -90 and
        // edge 0 reversed at -170 the sum is -90 - 170 - 90 = -350, which becomes 10.
        if (fJointAngle < -180)
            fJointAngle += 360;
        break;
    default:
        break;
    }
}

// fDialog has to be set beforehand, since the lists, the detail pane and the watcher take it from
// here.
void VerbinderTabView::Init()
{
    fConnectorRecord = nullptr;
    fBoltRecord = nullptr;
    fSocketRecord = nullptr;
    fSecondThickness = -1;
    fCountOverride = -1;
    fOverrideDistances = TXString();
    fJointAngle = 0;
    ComputeJointGeometry();
    fDetail.SetDialog(fDialog);
    fBoltList.SetDialog(fDialog);
    fSocketList.SetDialog(fDialog);
    fCapList.SetDialog(fDialog);
    for (BeschlaegeListBrowserView* list :
         {static_cast<BeschlaegeListBrowserView*>(&fConnectorList), static_cast<BeschlaegeListBrowserView*>(&fBoltList),
          static_cast<BeschlaegeListBrowserView*>(&fSocketList), static_cast<BeschlaegeListBrowserView*>(&fCapList)})
        list->SetContextValue(fUsage);
    fConnectorList.SetFilter(fFilter);
    // The connector list passes its choice to these three. The sockets hang on the bolt list
    // instead, so a new connector reaches them only through the bolts.
    fConnectorList.AddDetailView(&fDetail);
    fConnectorList.AddDetailView(&fBoltList);
    fConnectorList.AddDetailView(&fCapList);
    fBoltList.AddDetailView(&fSocketList);
    fWatcher = std::make_unique<SearchFieldWatcher>(fDialog, &fConnectorList, kSearch);
}

void VerbinderTabView::AttachLists()
{
    fConnectorList.Attach(fDialog, kConnectorList, fUsage);
    fBoltList.Attach(fDialog, kBoltList, fUsage);
    if (fWithLists) {
        fSocketList.Attach(fDialog, kSocketList, fUsage);
        fCapList.Attach(fDialog, kCapList, fUsage);
    }
}

// Builds the page with all four lists in a row, right of the popup and search field. fWithLists is
// set before AttachLists, which reads it; later the columns, events, saving and preferences depend
// on it too.
int16_t VerbinderTabView::CreatePane(int32_t d)
{
    fWithLists = true;
    IHostLayoutDialogs& L = Layouts();
    L.CreateGroupBox(d, kPane, GetDialogResourceString(verbinderstrings::kListKindNames, verbinderstrings::kConnector),
                     false);
    L.SetEdgeBinding(d, kPane, true, true, true, true);
    AttachLists();
    L.CreatePullDownMenu(d, kSupplierPopup, 20);
    L.SetFirstGroupItem(d, kPane, kSupplierPopup);
    L.CreateStaticText(d, kSearchLabel, ControlText(verbinderstrings::kSearchFor), -1);
    L.SetBelowItem(d, kSupplierPopup, kSearchLabel, 0, 0);
    // As wide as the popup above it: the connector list stands right of both.
    L.CreateEditText(d, kSearch, TXString(), 20, 1);
    L.SetBelowItem(d, kSearchLabel, kSearch, 0, 0);
    L.CreateListBrowser(d, kConnectorList, 144, 12);
    L.SetRightItem(d, kSupplierPopup, kConnectorList, 0, 0);
    L.CreateListBrowser(d, kBoltList, 73, 8);
    L.SetRightItem(d, kConnectorList, kBoltList, 0, 0);
    L.CreateListBrowser(d, kSocketList, 73, 8);
    L.SetRightItem(d, kBoltList, kSocketList, 0, 0);
    L.CreateListBrowser(d, kCapList, 73, 8);
    L.SetRightItem(d, kSocketList, kCapList, 0, 0);
    fDetail.CreateItems(d, true);
    L.CreatePushButton(d, kRemove, ControlText(kCtlRemoveButton));
    // Placed against a label of the detail pane, so this comes after CreateItems.
    L.SetRightItem(d, VerbinderDetailView::kRecessBackLabel, kRemove, 0, 2);
    BindPaneItems(d);
    return kPane;
}

// The smaller page: no group box, no sockets and no caps, and a taller bolt list, 14 against 8.
void VerbinderTabView::CreateItemsWithoutTab(int32_t d)
{
    fWithLists = false;
    IHostLayoutDialogs& L = Layouts();
    AttachLists();
    L.CreatePullDownMenu(d, kSupplierPopup, 20);
    L.SetFirstLayoutItem(d, kSupplierPopup);
    L.CreateStaticText(d, kSearchLabel, ControlText(verbinderstrings::kSearchFor), -1);
    L.SetBelowItem(d, kSupplierPopup, kSearchLabel, 0, 0);
    L.CreateEditText(d, kSearch, TXString(), 20, 1);
    L.SetBelowItem(d, kSearchLabel, kSearch, 0, 0);
    L.CreateListBrowser(d, kConnectorList, 144, 12);
    L.SetRightItem(d, kSupplierPopup, kConnectorList, 0, 0);
    L.CreateListBrowser(d, kBoltList, 73, 14);
    L.SetRightItem(d, kConnectorList, kBoltList, 0, 0);
    fDetail.CreateItems(d, false);
    L.CreatePushButton(d, kRemove, ControlText(kCtlRemoveButton));
    L.SetRightItem(d, VerbinderDetailView::kDistancesLabelSingle, kRemove, 0, 2);
    BindPaneItems(d);
}

void VerbinderTabView::BindPaneItems(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    for (const int16_t item : {kSearchLabel, kSearch})
        L.SetEdgeBinding(d, item, false, true, true, false);
    // The lists stand side by side: they share their bottom edge, not their right one, which would lay
    // them over one another.
    std::vector<int16_t> lists{kConnectorList, kBoltList};
    if (fWithLists)
        lists.insert(lists.end(), {kSocketList, kCapList});
    // Bound to the top as well, they grow with the dialog as the connector list does, never part from it.
    for (const int16_t item : lists) {
        L.AlignItemEdge(d, item, kAlignBottomEdge, kListAlignment, kAlignByResize);
        L.SetEdgeBinding(d, item, true, true, true, true);
    }
    // The detail group starts under the connector list and reaches as far right as the last list.
    for (const int16_t item : {int16_t(kConnectorList), int16_t(VerbinderDetailView::kGroup)})
        L.AlignItemEdge(d, item, kAlignLeftEdge, kSearchAlignment, kAlignByShift);
    // The last list is the cap list on the full page and the bolt list on the small one.
    for (const int16_t item : {lists.back(), int16_t(VerbinderDetailView::kGroup)})
        L.AlignItemEdge(d, item, kAlignRightEdge, fWithLists ? kGroupAlignment : kSingleAlignment, kAlignByResize);
    fDetail.SetItemBindings(d);
}

void VerbinderTabView::AddToTabControl(int32_t hostDialog, int16_t tabControl, int16_t group)
{
    if (fDialog)
        fDialog->RelayTabViewCall(hostDialog, tabControl, group);
}

void VerbinderTabView::CreateColumns()
{
    namespace vs = verbinderstrings;
    const TXString description = ControlText(vs::kDescription);
    const TXString supplier = ControlText(kCtlSupplierTitle);
    const TXString drill = ControlText(vs::kDrillDiameter);
    fConnectorList.AddFavouriteColumn();
    fConnectorList.AddColumn(new ListBrowserSalesColumn(GetDialogResourceString(vs::kListKindNames, vs::kConnector), 8));
    fConnectorList.AddColumn(new ListBrowserSalesColumn(description, 1));
    fConnectorList.AddColumn(new ListBrowserSalesColumn(supplier, 7));
    fConnectorList.AddColumn(new ListBrowserTechColumn(ControlText(vs::kSurfaceDistance), 21));
    // The drill title comes twice, once ahead of Depth and once ahead of Depth 2, so each diameter
    // stands beside its depth.
    fConnectorList.AddColumn(new ListBrowserTechColumn(drill, 22));
    fConnectorList.AddColumn(new ListBrowserTechColumn(ControlText(vs::kDepth), 23));
    fConnectorList.AddColumn(new ListBrowserTechColumn(drill, 24));
    fConnectorList.AddColumn(new ListBrowserTechColumn(ControlText(vs::kDepth2), 25));
    fConnectorList.AddColumn(new ListBrowserTechColumn(ControlText(vs::kDist), 26));

    fBoltList.AddFavouriteColumn();
    fBoltList.AddColumn(new ListBrowserSalesColumn(ControlText(vs::kPin), 8));
    fBoltList.AddColumn(new ListBrowserSalesColumn(description, 1));
    fBoltList.AddColumn(new ListBrowserSalesColumn(supplier, 7));
    fBoltList.AddColumn(new ListBrowserTechColumn(ControlText(vs::kDist), Bolzen::kConnectorDistance));
    fBoltList.AddColumn(new ListBrowserTechColumn(ControlText(vs::kDepthHorizontal), Bolzen::kHorizontalDepth));
    fBoltList.AddColumn(new ListBrowserTechColumn(drill, Bolzen::kHorizontalDiameter));
    fBoltList.AddColumn(new ListBrowserTechColumn(ControlText(vs::kHeadDiameter), 11));
    if (!fWithLists)
        return;
    fSocketList.AddFavouriteColumn();
    fSocketList.AddColumn(new ListBrowserSalesColumn(ControlText(vs::kSockets), 8));
    fSocketList.AddColumn(new ListBrowserSalesColumn(description, 1));
    fSocketList.AddColumn(new ListBrowserSalesColumn(supplier, 7));
    fSocketList.AddColumn(new ListBrowserTechColumn(ControlText(vs::kDepth), Muffen::kDrillingDepth));
    fSocketList.AddColumn(new ListBrowserTechColumn(drill, Muffen::kDiameter));

    fCapList.AddFavouriteColumn();
    fCapList.AddColumn(new ListBrowserSalesColumn(ControlText(vs::kCaps), 8));
    fCapList.AddColumn(new ListBrowserSalesColumn(description, 1));
    fCapList.AddColumn(new ListBrowserSalesColumn(supplier, 7));
}

// LoadFittings comes first: it hands the detail pane the record, count and distances that are then
// displayed.
void VerbinderTabView::ShowValues()
{
    LoadFittings();
    fDetail.ShowValues();
    if (fDialog)
        fDialog->SetItemText(kSearch, TXString());
    FillSupplierPopup();
}

// Turns the stored records into list selections and settles the count and distances for the detail
// pane. A stored connector beats the defaults, and the caller's override is applied last.
void VerbinderTabView::LoadFittings()
{
    int32_t count = kDefaultCount;
    TXString distances = kDefaultDistances;
    bool distancesGiven = false;
    fConnectorRecord = FindRecord(kConnectorKind);
    if (fConnectorRecord) {
        Verbinder table;
        SelectFittingInList(fConnectorRecord, &table, &fConnectorList);
        count = fConnectorRecord->GetQuantity();
        // The sides ' ' and 'x' stand for both faces: the record holds twice what the page shows.
        if (fSide == ' ' || fSide == 'x')
            count /= 2;
        distances = fConnectorRecord->GetPositionsText();
    } else {
        // Without a stored connector the count comes from this file, and is 0 if the file does not
        // load or lacks the key. The distances stay at the default text.
        LWConfigurationsReader misc(kMiscellaneousFile, true);
        count = misc.IsLoaded() ? int32_t(misc.GetIntDefault(kKeyCarcassConnector, 0)) : 0;
        fConnectorList.SetSelection(TXString(), TXString());
    }
    if (fCountOverride != -1) {
        count = fCountOverride;
        // The positions of a stored connector are not replaced. With an override of 3 and "40
        // -40", a stored connector keeps its positions but shows 3; without one, both values are
        // taken.
        if (!fConnectorRecord && !fOverrideDistances.IsEmpty()) {
            distances = fOverrideDistances;
            distancesGiven = true;
        }
    }
    fDetail.SetRecord(fConnectorRecord, count, fFrontNode, distances, distancesGiven);
    fConnectorList.SetJointValues(fSecondThickness, fMiddleThickness, fJointAngle, fJointKind);

    Bolzen bolts;
    Muffen sockets;
    Abdeckkappen caps;
    const std::pair<int16_t, std::pair<SQLiteSalesTable*, BeschlaegeListBrowserView*>> dependents[] = {
        {kBoltKind, {&bolts, &fBoltList}}, {kSocketKind, {&sockets, &fSocketList}}, {kCapKind, {&caps, &fCapList}}};
    // A kind without a record gets an empty selection, so that a choice from an earlier load does
    // not linger.
    for (const auto& [kind, tableAndList] : dependents) {
        if (FittingRecord* record = FindRecord(kind))
            SelectFittingInList(record, tableAndList.first, tableAndList.second);
        else
            tableAndList.second->SetSelection(TXString(), TXString());
    }
    fBoltList.SetJointThicknesses(fSecondThickness, fMiddleThickness, fJointAngle, fJointKind);
}

// Asks for the suppliers with no supplier restriction and no search, otherwise the popup would be
// narrowed by the last choice. This overwrites the values of the filter shared with the connector
// list, which sets its own again before every fill.
void VerbinderTabView::FillSupplierPopup()
{
    SQLDateiValues values(0, false);
    if (fFilter) {
        fFilter->SetParameters(AllSuppliers(), kSearchIgnore, &fConnectorList, fFirstThickness,
                               fConnectorList.GetExtraThickness(), fConnectorList.GetExtraMode(), fSecondThickness,
                               fMiddleThickness, fUsage, fJointAngle, fJointKind);
        fFilter->SetModes(fConnectorList.GetBoltMode(), fConnectorList.GetModeFlag());
        const SQLStatement statement = fFilter->BuildSupplierQuery();
        BeschlaegeFiller filler(values, *fFilter);
        fConnectorTable.Query(statement.sql, statement.params, filler);
    }
    if (!fDialog)
        return;
    fDialog->ClearChoices(kSupplierPopup);
    fDialog->FillChoices(kSupplierPopup, values.GetValues(), 0, 0);
}

void VerbinderTabView::SetDependentSupplier(const TXString& supplier)
{
    fBoltList.SetSupplier(supplier);
    fSocketList.SetSupplierChoice(supplier);
}

// Runs after ShowValues, which fills the popup and finds the connector record. An empty popup text
// counts as no restriction.
void VerbinderTabView::LoadValues()
{
    TXString supplier = fDialog ? FromDialogText(fDialog->GetSelectedChoiceString(kSupplierPopup)) : TXString();
    if (supplier.IsEmpty())
        supplier = AllSuppliers();
    // Bolts and sockets follow the stored connector's own supplier, even if the popup names
    // another.
    if (fConnectorRecord)
        SetDependentSupplier(fConnectorRecord->GetSupplier());
    fConnectorList.ResetFilter(supplier);
    // The joint has a dowel record and no connector: no connector row may stay selected, or
    // SaveValues would store it.
    if (!fConnectorRecord && FindRecord(kDowelKind)) {
        fConnectorList.ClearDetailViews();
        fConnectorList.DeselectRows(0, 0);
    }
}

void VerbinderTabView::EnableControls()
{
    EnableItemIfSelected(fDialog, kRemove, &fConnectorList);
    EnableItemIfListFilled(fDialog, kBoltList, &fBoltList);
    if (fWithLists) {
        EnableItemIfListFilled(fDialog, kSocketList, &fSocketList);
        EnableItemIfListFilled(fDialog, kCapList, &fCapList);
    }
}

// Clears the page only; the stored records remain until SaveValues. The bolt list is notified
// after the connector is gone, so that the sockets, which follow the bolts, are brought up to date
// as well.
void VerbinderTabView::RemoveSelection()
{
    fConnectorList.DeselectCurrentRow();
    fConnectorList.ClearDetailViews();
    fBoltList.OnSelectionChanged();
    fDetail.Clear();
    EnableControls();
}

void VerbinderTabView::HandleEvent(int32_t& item)
{
    fDetail.HandleEvent(item);
    if (!fDialog)
        return;
    switch (item) {
    case kConnectorList: {
        // Has to come before OnSelectionChanged, which makes the bolts follow the new connector;
        // otherwise they would still have the previous supplier.
        SetDependentSupplier(FromDialogText(fConnectorList.GetSelectedSupplier()));
        fConnectorList.OnSelectionChanged();
        Verbinder table;
        fConnectorList.StoreFavourite(&table);
        break;
    }
    case kBoltList: {
        fBoltList.OnSelectionChanged();
        Bolzen table;
        fBoltList.StoreFavourite(&table);
        break;
    }
    case kSocketList: {
        Muffen table;
        fSocketList.StoreFavourite(&table);
        break;
    }
    case kCapList: {
        Abdeckkappen table;
        fCapList.StoreFavourite(&table);
        break;
    }
    case kRemove:
        RemoveSelection();
        break;
    case kSupplierPopup: {
        // ResetFilter deletes all connector rows, so the current choice of each list is noted by
        // id and supplier first and can be found again afterwards.
        for (BeschlaegeListBrowserView* list : {static_cast<BeschlaegeListBrowserView*>(&fConnectorList),
                                                static_cast<BeschlaegeListBrowserView*>(&fBoltList),
                                                static_cast<BeschlaegeListBrowserView*>(&fSocketList),
                                                static_cast<BeschlaegeListBrowserView*>(&fCapList)})
            list->SetSelection(FromDialogText(list->GetSelectedId()), FromDialogText(list->GetSelectedSupplier()));
        fConnectorList.ResetFilter(FromDialogText(fDialog->GetSelectedChoiceString(kSupplierPopup)));
        SetDependentSupplier(FromDialogText(fConnectorList.GetSelectedSupplier()));
        // ResetFilter filled the list without a search text; polling now lets the watcher look at
        // the search field without waiting for the timer.
        if (fWatcher)
            fWatcher->Poll();
        break;
    }
    case kSearch:
    case kLayoutTimerEvent:
        SetDependentSupplier(FromDialogText(fConnectorList.GetSelectedSupplier()));
        if (fWatcher)
            fWatcher->Poll();
        break;
    case kLayoutSetupEvent:
        // Starts the timer whose events arrive above as kLayoutTimerEvent.
        Layouts().SetTimer(fDialog->GetDialogId(), SearchFieldWatcher::kTimerMilliseconds);
        break;
    default:
        break;
    }
}

// The list's selected id is the order number; the catalogue id is looked up from it together with
// the supplier. An empty result means that nothing usable is selected, and the callers take it
// that way.
TXString VerbinderTabView::SelectedId(BeschlaegeListBrowserView& list, SQLiteSalesTable& table)
{
    if (!list.HasSelection())
        return TXString();
    const TXString orderNumber = FromDialogText(list.GetSelectedId());
    if (orderNumber.IsEmpty())
        return TXString();
    return table.GetIdForOrderNumber(orderNumber, FromDialogText(list.GetSelectedSupplier()));
}

// Refuses a connector that needs a bolt while none is chosen. No connector, a chosen bolt, or a
// connector that needs no dowel passes; the tests run in that order, so NeedsNoDowel is not asked
// about an empty id. SaveValues does not repeat the check and would store the connector alone.
bool VerbinderTabView::HasInputError()
{
    Verbinder connectors;
    Bolzen bolts;
    const TXString connectorId = SelectedId(fConnectorList, connectors);
    if (connectorId.IsEmpty() || !SelectedId(fBoltList, bolts).IsEmpty() || connectors.NeedsNoDowel(connectorId))
        return false;
    ShowInformMessage(verbinderstrings::kMsgConnectorNeedsBolt);
    return true;
}

void VerbinderTabView::RemoveStoredFittings()
{
    if (!fFittings)
        return;
    // Dowel records are not among these kinds and stay.
    for (const int16_t kind : {kConnectorKind, kBoltKind, kSocketKind, kCapKind})
        fFittings->RemoveByText(fComponentCode, GetStoreId(), kind, fSide, nullptr);
    // They pointed to records in the list and would dangle after the removal.
    fConnectorRecord = fBoltRecord = fSocketRecord = nullptr;
}

// Does nothing for an empty id, so SaveValues can call it without testing each selection. The
// catalogue fills the record before the detail pane does, so where both set a value, the page's
// one stays.
void VerbinderTabView::AddRecord(BeschlagsInfoInterface* table, int16_t kind, const TXString& id,
                                 const TXString& orderNumber, const TXString& supplier)
{
    if (id.IsEmpty() || !fFittings)
        return;
    FittingRecord record;
    record.SetFromCatalogue(id, fComponentCode, GetStoreId(), fSide, kind, orderNumber, supplier);
    if (table)
        table->FillFittingRecord(id, orderNumber, supplier, &record);
    fDetail.FillRecord(record, kind, fSide);
    fFittings->Add(record);
}

// The controls are read first because AddRecord copies from the detail pane. Old records go before
// new ones are added, or the joint would hold two of a kind.
void VerbinderTabView::SaveValues()
{
    fDetail.ReadFromControls();
    RemoveStoredFittings();
    if (!fFittings)
        return;
    Verbinder connectors;
    const TXString connectorId = SelectedId(fConnectorList, connectors);
    AddRecord(&connectors, kConnectorKind, connectorId, FromDialogText(fConnectorList.GetSelectedId()),
              FromDialogText(fConnectorList.GetSelectedSupplier()));

    Bolzen bolts;
    TXString boltId = SelectedId(fBoltList, bolts);
    TXString boltOrder, boltSupplier;
    if (!boltId.IsEmpty()) {
        boltOrder = FromDialogText(fBoltList.GetSelectedId());
        boltSupplier = FromDialogText(fBoltList.GetSelectedSupplier());
    } else if (!connectorId.IsEmpty() && connectors.NeedsNoDowel(connectorId)) {
        // A connector without bolt is its own bolt record.
        boltId = connectorId;
    }
    // Three cases arrive here: the chosen bolt with its order number and supplier, the connector's
    // id with both left empty, or an empty id, which adds no record.
    AddRecord(&bolts, kBoltKind, boltId, boltOrder, boltSupplier);

    Muffen sockets;
    TXString socketId;
    if (fWithLists) {
        socketId = SelectedId(fSocketList, sockets);
        AddRecord(&sockets, kSocketKind, socketId, FromDialogText(fSocketList.GetSelectedId()),
                  FromDialogText(fSocketList.GetSelectedSupplier()));
        Abdeckkappen caps;
        AddRecord(&caps, kCapKind, SelectedId(fCapList, caps), FromDialogText(fCapList.GetSelectedId()),
                  FromDialogText(fCapList.GetSelectedSupplier()));
    }
    // Found after the last addition: an addition may move the list's records.
    fConnectorRecord = FindRecord(kConnectorKind);
    fBoltRecord = FindRecord(kBoltKind);
    fSocketRecord = FindRecord(kSocketKind);
    // The bolt carries the socket's drilling depth and diameter as its second and third dimension.
    if (fSocketRecord && fBoltRecord && sockets.FindById(socketId)) {
        // FindById has placed the table on the socket's row. A socket drilled 12 deep with
        // diameter 10 gives the bolt D2 = 12 and D3 = 10; without a socket neither is set here.
        fBoltRecord->SetD2(sockets.GetDouble(Muffen::kDrillingDepth));
        fBoltRecord->SetD3(sockets.GetDouble(Muffen::kDiameter));
    }
}

// The letter keeps the lists' settings apart and has to match the one in WritePreferences, or
// saved settings are not found. fConnectorRecord is passed on, so LoadFittings has to run first.
void VerbinderTabView::ReadPreferences(DialogPreferencesReader& reader)
{
    ReadSupplierChoice(reader, kSupplierPopup, fDialog, fConnectorRecord, TXString());
    fConnectorList.ReadPreferences(reader, "V");
    fBoltList.ReadPreferences(reader, "B");
    if (fWithLists) {
        fSocketList.ReadPreferences(reader, "M");
        fCapList.ReadPreferences(reader, "A");
    }
}

void VerbinderTabView::WritePreferences(DialogPreferencesWriter& writer)
{
    WriteSupplierChoice(writer, kSupplierPopup, fDialog, TXString());
    fConnectorList.WritePreferences(writer, "V");
    fBoltList.WritePreferences(writer, "B");
    if (fWithLists) {
        fSocketList.WritePreferences(writer, "M");
        fCapList.WritePreferences(writer, "A");
    }
}
