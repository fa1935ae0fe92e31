/*
 * Runs a pane in which the chosen hinge narrows the list of plates, and turns the two selections
 * into fitting records of one leaf. Init wires the lists and detail views together and has to come
 * first; LoadValues later relies on the cup distance that LoadCurrentFitting took from the stored
 * records. From there HandleEvent passes changes of hinge, supplier or cup distance on to the
 * plate list. The lists know a row by order number and supplier, so the catalogue id is looked up
 * afresh where it is needed. Hinge and plate belong together: UpdateOK and HasInputError both
 * refuse one without the other.
 */
#include "fittings/doors/AnschlagTabView.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/MillimetreText.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/views/ListBrowserColumn.h"
#include "dialogs/LayoutManagerDialog.h"
#include "model/unit/FittingList.h"
#include "fittings/doors/HingeStrings.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/FittingsCatalogue.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

using namespace hingestrings;

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// The two lists save under different prefixes, so their settings stay apart in the same
// preferences.
constexpr const char* kHingePrefix = "B";
constexpr const char* kPlatePrefix = "GP";
// Alignment groups: items given the same number line up with each other. The hinge details use 34
// for their values, so 33 keeps the plate's column independent of theirs.
constexpr int16_t kSearchAlignment = 1;
constexpr int16_t kGroupAlignment = 76;
constexpr int16_t kPlateValueAlignment = 33;

// The same resource text goes into the popup's filter and stands in for an empty choice, so the
// two can't drift apart.
TXString AllSuppliers() { return GetControlString(kCtlAllSuppliers); }

}  // namespace

AnschlagTabView::AnschlagTabView(CabinetUnit* unit, uint32_t componentCode, FrontNode* node, int32_t leafCode,
                                 double elementValue, int32_t usage)
    : BeschlaegeTabView(unit, componentCode, node, leafCode, elementValue, usage)
{
}

// Defined here because the header only forward-declares SearchFieldWatcher, and the unique_ptr
// needs the complete type to delete it.
AnschlagTabView::~AnschlagTabView() = default;

// Copies overlay, opening angle, unit, hinge side and usage into the views, so SetDoorOverlay has
// to be called earlier: a later change would not reach the lists. The cup distance starts at 5 and
// keeps that value until LoadCurrentFitting finds a stored plate.
void AnschlagTabView::Init()
{
    fSide = ' ';
    fCupDistance = 5;
    fHinges.Attach(fDialog, kHingeList, fUsage);
    fHinges.SetDoorOverlay(fDoorOverlay);
    fHinges.SetOpeningAngle(fElementValue);
    fHinges.SetUnit(fUnit);
    fHinges.SetHingeSide(fFrontNode ? fFrontNode->GetDoor().GetHingeSide() : 0);
    fHinges.SetCupDistance(fCupDistance);
    // SetDialog clears the node and sets the count to 0, so SetNode has to follow it; the other
    // way round the default hinge count would be lost.
    fHingeDetails.SetDialog(fDialog);
    fHingeDetails.SetNode(fFrontNode, fUnit);
    fPlates.Attach(fDialog, kPlateList, fUsage);
    // The plate list is a detail view as well, because it hangs below the hinge list; the
    // qualified name picks SetDialog of that base.
    fPlates.DetailView::SetDialog(fDialog);
    fPlates.SetOverlay(fDoorOverlay);
    fPlateDetails.SetDialog(fDialog);
    fPlateDetails.SetOverlay(fDoorOverlay);
    // The chain of dependence: the hinge list drives its own details and the plate list, and the
    // plate list drives the plate details.
    fPlates.AddDetailView(&fPlateDetails);
    fHinges.AddDetailView(&fHingeDetails);
    fHinges.AddDetailView(&fPlates);
    fWatcher = std::make_unique<SearchFieldWatcher>(fDialog, &fHinges, kSearch);
}

// ApplyResizing comes last because it refers to items that BuildItems creates.
int16_t AnschlagTabView::CreatePane(int32_t d)
{
    Layouts().CreateGroupBox(d, kPane, GetDialogControlString(kConcealedHinge), false);
    BuildItems(d, true);
    ApplyResizing(d);
    return kPane;
}

// Items are created first and then placed against one that already exists, so a new item has to be
// inserted after its neighbour. The two builds differ just in where the hinge group is anchored:
// inside the pane's group, or as the first item of the dialog.
void AnschlagTabView::BuildItems(int32_t d, bool asTab)
{
    IHostLayoutDialogs& L = Layouts();
    L.CreateGroupBox(d, kHingeGroup, GetDialogControlString(kHinge), false);
    if (asTab)
        L.SetFirstGroupItem(d, kPane, kHingeGroup);
    else
        L.SetFirstLayoutItem(d, kHingeGroup);
    L.CreatePullDownMenu(d, kSupplierPopup, 20);
    L.SetFirstGroupItem(d, kHingeGroup, kSupplierPopup);
    L.CreateStaticText(d, kSearchLabel, GetDialogControlString(kCtlBrowserSearchFor), 47);
    L.SetRightItem(d, kSupplierPopup, kSearchLabel, 0, 0);
    L.CreateEditText(d, kSearch, TXString(), 20, 1);
    L.SetRightItem(d, kSearchLabel, kSearch, 0, 0);
    L.CreateStaticText(d, kNote, TXString(), 35);
    L.SetRightItem(d, kSearch, kNote, 20, 0);
    fHinges.CreateListControl();
    fHingeDetails.BuildLayout(d);
    L.SetRightItem(d, kHingeList, BaenderDetailView::kGroup, 0, 0);

    L.CreateGroupBox(d, kPlateGroup, GetDialogControlString(kPlate), false);
    L.SetBelowItem(d, kHingeGroup, kPlateGroup, 0, 2);
    L.CreateListBrowser(d, kPlateList, 90, 17);
    L.SetFirstGroupItem(d, kPlateGroup, kPlateList);
    L.CreateGroupBox(d, GrundPlatteDetailView::kGroupBox, GetDialogControlString(kBasePlate), true);
    L.SetRightItem(d, kPlateList, GrundPlatteDetailView::kGroupBox, 2, -2);
    // The value items carry the ids of GrundPlatteDetailView, which lets fPlateDetails fill them
    // although they are created here. Labels have ids of the pane.
    const struct {
        int16_t label, text, value, width;
    } rows[] = {
        {kPlateSupplierLabel, hingestrings::kSupplierLabel, GrundPlatteDetailView::kSupplierItem, 20},
        {kPlateOrderLabel, kCtlArticleNoLabel, GrundPlatteDetailView::kOrderNumberItem, 20},
        {kPlateDescriptionLabel, hingestrings::kDescriptionLabel, GrundPlatteDetailView::kDescriptionItem, 22},
        // Empty at first: a width of its own lets the value show.
        {kPlateHeightLabel, kHeightAdjustment, GrundPlatteDetailView::kHeightItem, 10},
        {kPlateDistanceLabel, hingestrings::kDistanceLabel, GrundPlatteDetailView::kDistanceItem, 10},
        {kPlateOverlapLabel, kOverlapLabel, GrundPlatteDetailView::kOverlayItem, 10},
    };
    // Chains the rows: the first label is anchored in the group box, each later one goes below the
    // label before it, and the value sits to the right of its label. The order of the table is
    // therefore the order on screen.
    int16_t previous = 0;
    for (const auto& row : rows) {
        L.CreateStaticText(d, row.label, GetDialogControlString(row.text), -1);
        if (previous)
            L.SetBelowItem(d, previous, row.label, 0, 0);
        else
            L.SetFirstGroupItem(d, GrundPlatteDetailView::kGroupBox, row.label);
        previous = row.label;
        L.CreateStaticText(d, row.value, TXString(), row.width);
        L.SetRightItem(d, row.label, row.value, 0, 0);
    }
}

void AnschlagTabView::ApplyResizing(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    L.SetEdgeBinding(d, kHingeGroup, true, true, true, true);
    L.SetEdgeBinding(d, kPlateGroup, true, true, false, true);
    for (int16_t item : {kSearchLabel, kSearch, kNote})
        L.SetEdgeBinding(d, item, false, true, true, false);
    // List and search field share one group on their right edge, so the field stretches to end
    // where the list ends.
    L.AlignItemEdge(d, kHingeList, kAlignRightEdge, kSearchAlignment, kAlignByResize);
    L.AlignItemEdge(d, kSearch, kAlignRightEdge, kSearchAlignment, kAlignByResize);
    L.AlignItemEdge(d, 2, kAlignRightEdge, kGroupAlignment, kAlignByResize);
    for (int16_t item : {int16_t(kHingeGroup), int16_t(BaenderDetailView::kGroup), int16_t(GrundPlatteDetailView::kGroupBox)})
        L.AlignItemEdge(d, item, kAlignRightEdge, kGroupAlignment, kAlignByShift);
    // The plate's values start together; each list ends where its detail group, right of it, begins.
    for (int16_t item : {GrundPlatteDetailView::kSupplierItem, GrundPlatteDetailView::kOrderNumberItem,
                         GrundPlatteDetailView::kDescriptionItem, GrundPlatteDetailView::kHeightItem,
                         GrundPlatteDetailView::kDistanceItem, GrundPlatteDetailView::kOverlayItem})
        L.AlignItemEdge(d, item, kAlignLeftEdge, kPlateValueAlignment, kAlignByShift);
    fHingeDetails.AlignLayout(d);
}

void AnschlagTabView::AddToTabControl(int32_t d, int16_t tabControl, int16_t group)
{
    if (fDialog)
        fDialog->RelayTabViewCall(d, tabControl, group);
}

void AnschlagTabView::AddListColumns()
{
    fHinges.AddFavouriteColumn();
    fHinges.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kHinge), 8));
    fHinges.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlDescriptionTitle), 1));
    fHinges.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlSupplierTitle), 7));
    fHinges.AddColumn(new ListBrowserTechColumn(GetDialogControlString(kAngleTitle), 27));
    fHinges.AddColumn(new ListBrowserTechColumn(GetDialogControlString(kGapTitle), 25));
    fPlates.AddFavouriteColumn();
    fPlates.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kPlate), 8));
    fPlates.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlDescriptionTitle), 1));
    fPlates.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlSupplierTitle), 7));
    fPlates.AddColumn(new ListBrowserTechColumn(GetDialogControlString(kCtlDrillDiameter), 8));
    fPlates.AddColumn(new ListBrowserTechColumn(GetDialogControlString(kDepthTitle), 9));
    fPlates.AddColumn(new ListBrowserTechColumn(GetDialogControlString(kDistTitle), 2));
    // The popup's filter is built on the hinge list, so this needs Init to have attached that
    // list.
    FillSupplierPopup();
}

// The filter gets the same overlay, angle, hinge side, usage and cup distance that Init gave the
// hinge list, so suppliers and rows follow the same conditions. A condition changed in one place
// has to be changed in the other. Without a node the hinge side is 0 in both.
void AnschlagTabView::FillSupplierPopup()
{
    FillSupplierChoices(new Baender, new BaenderFilter(&fHinges, AllSuppliers(), kSearchIgnore, fDoorOverlay,
                                                       fElementValue, fFrontNode ? fFrontNode->GetDoor().GetHingeSide() : 0,
                                                       fUsage, fCupDistance),
                        kSupplierPopup, fDialog);
}

// Does not return an empty text for a missing dialog or an empty choice: both give the text for
// all suppliers, which ResetFilter then receives.
TXString AnschlagTabView::SelectedSupplierChoice()
{
    TXString supplier = fDialog ? FromDialogText(fDialog->GetSelectedChoiceString(kSupplierPopup)) : TXString();
    return supplier.IsEmpty() ? AllSuppliers() : supplier;
}

// Takes the stored hinge and plate of this leaf into the lists and details. The order matters for
// the hinge details: count and check first, then whether the check is available, and the record
// last. Without a fitting list the state set by Init stays as it is.
void AnschlagTabView::LoadCurrentFitting()
{
    if (!fFittings)
        return;
    const int32_t leaf = GetStoreId();
    FittingRecord* hinge = fFittings->FindIgnoringSide(fComponentCode, leaf, leaf, ' ', kHingeKind);
    if (hinge) {
        Baender hinges;
        SelectFittingInList(hinge, &hinges, &fHinges);
        fHingeSupplier = hinge->GetSupplier();
        fHingeDetails.SetCountAndCheck(hinge->GetQuantity(), hinge->SnapsToHoleGrid());
        fPlateDetails.SetHingeId(hinge->GetArticleId());
        if (!hinge->GetArticleId().IsEmpty())
            fPlateDetails.RebuildCupDistances(fHingeSupplier);
    } else {
        fHinges.SetSelection(TXString(), TXString());
        fHingeDetails.SetGridFit(true);
    }
    // Has to follow SetCountAndCheck, because switching the check off also clears its stored
    // state. A missing unit counts as one without the hole row.
    fHingeDetails.SetCheckEnabled(fUnit && fUnit->HasHoleRow32());
    FittingRecord* plate = fFittings->FindIgnoringSide(fComponentCode, leaf, leaf, ' ', kPlateKind);
    if (plate) {
        MontagePlatten plates;
        SelectFittingInList(plate, &plates, &fPlates);
        // A plate stored without a cup distance (read from a front design before it got its hinge's)
        // takes the hinge's: 0 would leave no hinge in the list.
        const double cup = plate->GetD27() == 0 && hinge ? hinge->GetD27() : plate->GetD27();
        // The list takes the cup distance when the plate is found in the catalogue; fCupDistance
        // takes it in either case. With 0 in the plate and 5 in the hinge both get 5; with 3 in
        // the plate the hinge is not consulted.
        if (plates.FindByIdSupplier(plate->GetArticleId(), plate->GetOrderNumber(), plate->GetSupplier()))
            fPlates.SetCupDistance(cup);
        fCupDistance = cup;
    } else {
        fPlates.SetCupDistance(0);
    }
    // Last, since the positions are worked out from the count set above. With no stored hinge this
    // passes null, and the details then start from the default positions.
    fHingeDetails.SetRecord(hinge);
}

// Translates the selected row into a catalogue id and hands it to the plate details, which keep it
// for the next Refill of the plate list. With nothing selected the id is empty and the cup
// distances are left as they were.
void AnschlagTabView::HingeChanged()
{
    Baender hinges;
    const TXString id = hinges.GetIdForOrderNumber(FromDialogText(fHinges.GetSelectedId()),
                                                   FromDialogText(fHinges.GetSelectedSupplier()));
    fPlateDetails.SetHingeId(id);
    if (!id.IsEmpty())
        fPlateDetails.RebuildCupDistances(FromDialogText(fHinges.GetSelectedSupplier()));
}

// Filters the hinges first, since the plates depend on the hinge selected afterwards. HingeChanged
// also has to run before SelectCupDistance, because it rebuilds the choices to select from.
void AnschlagTabView::LoadValues()
{
    fHinges.SetCupDistance(fCupDistance);
    fHinges.ResetFilter(SelectedSupplierChoice());
    HingeChanged();
    // Cup distance and supplier are handed to the plate list just for a leaf with a stored hinge;
    // otherwise the list keeps the values it has.
    if (fFittings && fFittings->FindIgnoringSide(fComponentCode, GetStoreId(), GetStoreId(), ' ', kHingeKind)) {
        fPlates.SetCupDistance(fCupDistance);
        fPlateDetails.SelectCupDistance(fCupDistance);
        fPlates.SetSupplier(FromDialogText(fHinges.GetSelectedSupplier()));
    }
    fPlates.Refill(fPlateDetails.GetHingeId());
    UpdateOK();
}

// The plate group depends on the list having rows, the detail groups and the cup-distance popup on
// a selected row. HandleEvent calls this again when the hinge changes.
void AnschlagTabView::AfterSetup()
{
    EnableItemIfListFilled(fDialog, kPlateGroup, &fPlates);
    EnableItemIfSelected(fDialog, BaenderDetailView::kGroup, &fHinges);
    EnableItemIfSelected(fDialog, GrundPlatteDetailView::kGroupBox, &fPlates);
    EnableItemIfSelected(fDialog, BaenderDetailView::kCupDistancePopup, &fHinges);
}

// GetSelectedId yields the order number of the row, not the catalogue id, so the id is looked up
// together with the supplier. Empty means that no hinge is chosen.
TXString AnschlagTabView::SelectedHingeId()
{
    Baender hinges;
    return hinges.GetIdForOrderNumber(FromDialogText(fHinges.GetSelectedId()),
                                      FromDialogText(fHinges.GetSelectedSupplier()));
}

TXString AnschlagTabView::SelectedPlateId()
{
    MontagePlatten plates;
    return plates.GetIdForOrderNumber(FromDialogText(fPlates.GetSelectedId()),
                                      FromDialogText(fPlates.GetSelectedSupplier()));
}

// OK is available with both chosen or with neither; a hinge without a plate, or a plate without a
// hinge, disables it.
void AnschlagTabView::UpdateOK()
{
    if (fDialog)
        fDialog->EnableItem(kOK, SelectedHingeId().IsEmpty() == SelectedPlateId().IsEmpty());
}

// The hinge details see the event first, so their positions and check are up to date before the
// pane reacts. That part also runs without a dialog; the rest needs one.
void AnschlagTabView::HandleEvent(int32_t& item)
{
    fHingeDetails.HandleEvent(item);
    if (!fDialog)
        return;
    switch (item) {
    // Both selections are set again before the filter is reset, and the supplier goes to both
    // lists. The search field is cleared last, once the hinge list has its new filter.
    case kSupplierPopup: {
        fHinges.SetCupDistance(fCupDistance);
        fHinges.SetSelection(FromDialogText(fHinges.GetSelectedId()), FromDialogText(fHinges.GetSelectedSupplier()));
        fPlates.SetSelection(FromDialogText(fPlates.GetSelectedId()), FromDialogText(fPlates.GetSelectedSupplier()));
        fPlates.SetCupDistance(fPlateDetails.GetCupDistance());
        const TXString supplier = SelectedSupplierChoice();
        fPlates.SetSupplier(supplier);
        fHinges.ResetFilter(supplier);
        if (fWatcher)
            fWatcher->ClearSearchField();
        break;
    }
    // Typing and timer ticks end in the same poll; the timer is started by the setup event below.
    case kSearch:
    case kLayoutTimerEvent:
        if (fWatcher)
            fWatcher->Poll();
        break;
    // HingeChanged comes first because it rebuilds the cup distances, and the next line reads the
    // one now selected. The plate list gets cup distance and supplier before Refill, which then
    // works with the new values.
    case kHingeList: {
        HingeChanged();
        fPlates.SetCupDistance(fPlateDetails.GetCupDistance());
        fPlates.SetSupplier(FromDialogText(fHinges.GetSelectedSupplier()));
        fHinges.OnSelectionChanged();
        AfterSetup();
        fPlates.Refill(fPlateDetails.GetHingeId());
        Baender hinges;
        fHinges.StoreFavourite(&hinges);
        UpdateOK();
        break;
    }
    case BaenderDetailView::kCountItem:
        fHingeDetails.RebuildPositions();
        break;
    case kPlateList: {
        fPlates.OnSelectionChanged();
        MontagePlatten plates;
        fPlates.StoreFavourite(&plates);
        UpdateOK();
        break;
    }
    // The popup's value goes to the plate list, while the hinge list keeps fCupDistance. The
    // plate's selection is set again before the refill, and OK is checked afterwards because the
    // plate may no longer be selected.
    case BaenderDetailView::kCupDistancePopup:
        fHinges.SetCupDistance(fCupDistance);
        fPlates.SetCupDistance(fPlateDetails.GetCupDistance());
        fPlates.SetSelection(FromDialogText(fPlates.GetSelectedId()), FromDialogText(fPlates.GetSelectedSupplier()));
        fPlates.SetSupplier(FromDialogText(fHinges.GetSelectedSupplier()));
        fPlates.Refill(fPlateDetails.GetHingeId());
        UpdateOK();
        break;
    case kLayoutSetupEvent:
        Layouts().SetTimer(fDialog->GetDialogId(), SearchFieldWatcher::kTimerMilliseconds);
        break;
    default:
        break;
    }
}

// Repeats the pair rule of UpdateOK, then checks the edge distances, which shows an alert of its
// own. That second check is left out for units with the hole row and when no hinge is chosen;
// without a unit it is made.
bool AnschlagTabView::HasInputError()
{
    const TXString hinge = SelectedHingeId();
    if (hinge.IsEmpty() != SelectedPlateId().IsEmpty())
        return true;
    Baender hinges;
    if (!hinge.IsEmpty() && !(fUnit && fUnit->HasHoleRow32()) && hinges.FindById(hinge))
        return fHingeDetails.CheckEdgeDistances(hinges.GetDouble(5), hinges.GetDouble(10));
    return false;
}

// Replaces the leaf's records by the current selections. With no hinge chosen it returns before
// RemoveMatching, so the stored records stay untouched.
void AnschlagTabView::SaveValues()
{
    const TXString hingeId = SelectedHingeId();
    if (hingeId.IsEmpty() || !fFittings)
        return;
    const int32_t leaf = GetStoreId();
    const TXString hingeOrder = FromDialogText(fHinges.GetSelectedId());
    const TXString hingeSupplier = FromDialogText(fHinges.GetSelectedSupplier());
    FittingRecord hinge;
    hinge.SetFromCatalogue(hingeId, fComponentCode, leaf, ' ', kHingeKind, hingeOrder, hingeSupplier);
    fFittings->RemoveMatching(fComponentCode, leaf, '*');
    Baender hinges;
    hinges.FillFittingRecord(hingeId, hingeOrder, hingeSupplier, &hinge);
    fHingeDetails.StoreInRecord(&hinge, kHingeKind);
    // Stored before the plate is copied from the hinge below, so the plate's record starts out
    // with the same cup distance.
    fPlateDetails.StoreCupDistance(&hinge);

    const TXString plateId = SelectedPlateId();
    const TXString plateOrder = FromDialogText(fPlates.GetSelectedId());
    const TXString plateSupplier = FromDialogText(fPlates.GetSelectedSupplier());
    // Starts as a copy of the hinge; the calls that follow put the plate's own identity, catalogue
    // values and kind over it. Changes meant for the hinge alone belong after this line.
    FittingRecord plate = hinge;
    plate.SetFromCatalogue(plateId, fComponentCode, leaf, ' ', kPlateKind, plateOrder, plateSupplier);
    MontagePlatten plates;
    plates.FillFittingRecord(plateId, plateOrder, plateSupplier, &plate);
    fHingeDetails.StoreInRecord(&plate, kPlateKind);
    // Each record keeps its own positions: the plate those fitted by the node, the hinge the pane's.
    if (plates.FindById(plateId)) {
        if (fFrontNode)
            FrontNode::NormaliseFittingPositions(plate);
        fFittings->AddChecked(fFrontNode, plate);
    }
    fFittings->AddChecked(fFrontNode, hinge);
}

// Passes the stored hinge along for the supplier choice, or null without a fitting list. Keys and
// prefixes have to match those in WritePreferences.
void AnschlagTabView::ReadPreferences(DialogPreferencesReader& reader)
{
    ReadSupplierChoice(reader, kSupplierPopup, fDialog, fFittings ? fFittings->FindHinge(fComponentId) : nullptr,
                       TXString());
    fHinges.ReadPreferences(reader, kHingePrefix);
    fPlates.ReadPreferences(reader, kPlatePrefix);
    fHingeDetails.ReadPreferences(reader);
}

void AnschlagTabView::WritePreferences(DialogPreferencesWriter& writer)
{
    WriteSupplierChoice(writer, kSupplierPopup, fDialog, TXString());
    fHinges.WritePreferences(writer, kHingePrefix);
    fPlates.WritePreferences(writer, kPlatePrefix);
    fHingeDetails.WritePreferences(writer);
}
