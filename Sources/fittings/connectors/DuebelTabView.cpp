/*
 * Lets the user choose a wooden pin from the catalogue and keeps the choice as one fitting record
 * of the joint. The record is found by component code, store id, side and kind; LoadFittings shows
 * it, or else configured defaults, and SaveValues replaces it. List and detail view hold the
 * visible state, while the pane decides when drill depths are computed and when the user's own
 * depths stay. Init needs the dialog to be set first and must run before values are handed in,
 * because it resets them.
 */
#include "fittings/connectors/DuebelTabView.h"

#include "core/settings/DialogPreferences.h"
#include "core/files/FolderFiles.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/views/ListBrowserColumn.h"
#include "dialogs/LayoutManagerDialog.h"
#include "model/unit/FittingList.h"
#include "database/tables/Duebel.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/FittingRecord.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr double kMillimetre = 1.0;
constexpr int16_t kPaneAlignment = 33;
constexpr const char* kMiscellaneousFile = "Miscellaneous.txt";
constexpr const char* kDefaultPositions = "20 0 -20";
constexpr const char* kDrawerPositions = "20 -20";

TXString AllSuppliers() { return GetControlString(kCtlAllSuppliers); }

}  // namespace

DuebelTabView::DuebelTabView(CabinetUnit* unit, FittingList* fittings, FrontNode* node, uint32_t componentCode,
                             char side, int32_t usage)
    : BeschlaegeTabView(unit, fittings, node, componentCode, side, usage)
{
}

// Starts unbound; without a dialog and a fitting list the pane can neither show nor store a record
// until Rebind supplies them.
DuebelTabView::DuebelTabView() { Rebind(nullptr, nullptr, nullptr, nullptr, 'x', 0, 0); }

DuebelTabView::~DuebelTabView() = default;

// Points the pane at another joint. The bindings are assigned before Init, which hands fDialog and
// fUsage to the list and its helpers. Init also clears the drawer flag and any count and positions
// handed in, so UseDrawerDefaults and SetCountAndDistances belong after this call.
void DuebelTabView::Rebind(LayoutManagerDialog* dialog, FrontNode* node, CabinetUnit* unit, FittingList* fittings,
                           char side, uint32_t componentCode, int32_t usage)
{
    fReserve = fSecondValue = fThickness = 0;
    fDialog = dialog;
    fFrontNode = node;
    fUnit = unit;
    fFittings = fittings;
    fSide = side;
    fComponentCode = componentCode;
    fUsage = usage;
    fComponentId = node ? node->GetId() : kNoNodeId;
    // The flags as at construction, the views attached and a new search field watcher.
    DuebelTabView::Init();
}

void DuebelTabView::Init()
{
    // Stays set until the first UpdateDefaultDepths. Until then list events do not touch the
    // depths, and the first fill does not replace those of a stored record.
    fFirstFill = true;
    fDepthsEdited = false;
    fDepthCheck = true;
    fDrawerDefaults = false;
    fContextValue = 0;
    // The value -1 means that no count was handed in, so LoadFittings keeps the configured one.
    fQuantityOverride = -1;
    fHandedPositions = TXString();
    fList.Attach(fDialog, kList, fUsage);
    fList.SetContextValue(fUsage);
    fDetail.Init(fDialog);
    fList.AddDetailView(&fDetail);
    fWatcher = std::make_unique<SearchFieldWatcher>(fDialog, &fList, kSearch);
}

void DuebelTabView::UseDrawerDefaults()
{
    fDetail.SetHideRecess(true);
    fDrawerDefaults = true;
}

// The pane keeps its own copy of this and the next two values because FillSupplierPopup builds a
// separate filter from them; setting only the list would leave the two filters different.
void DuebelTabView::SetReserve(double value)
{
    fReserve = value;
    fList.SetReserve(value);
}

void DuebelTabView::SetSecondValue(double value)
{
    fSecondValue = value;
    fList.SetSecondValue(value);
}

void DuebelTabView::SetThickness(double value)
{
    fThickness = value;
    fList.SetThickness(value);
}

// Takes effect in LoadFittings only while the joint has no record. Non-empty positions bypass the
// configuration file altogether; with empty positions the quantity still replaces the configured
// count unless it is -1.
void DuebelTabView::SetCountAndDistances(int16_t quantity, const TXString& positions)
{
    fQuantityOverride = quantity;
    fHandedPositions = positions;
    fDetail.SetCountAndDistances(quantity, positions);
}

// Null means there is no list or no pin record yet. Depth defaults, loading and the preferences
// all branch on this answer, so it must use the same key as SaveValues.
FittingRecord* DuebelTabView::FindRecord()
{
    return fFittings ? fFittings->Find(fComponentCode, GetStoreId(), fSide, kKind) : nullptr;
}

int16_t DuebelTabView::CreatePane(int32_t d)
{
    Layouts().CreateGroupBox(d, kPane, GetDialogControlString(kCtlDowelGroup), false);
    Layouts().SetEdgeBinding(d, kPane, true, true, true, true);
    CreatePaneItems(d);
    SetPaneBindings(d);
    return kPane;
}

// Leaves out only the edge binding of the group box itself; the items inside still get theirs from
// SetPaneBindings. The list is attached again so that it uses the current dialog.
int16_t DuebelTabView::CreatePaneNoBindings(int32_t d)
{
    Layouts().CreateGroupBox(d, kPane, GetDialogControlString(kCtlDowelGroup), false);
    fList.Attach(fDialog, kList, fUsage);
    CreatePaneItems(d);
    SetPaneBindings(d);
    return kPane;
}

void DuebelTabView::CreatePaneItems(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    // Each control is created before another is placed relative to it: the popup opens the group,
    // then label and search field follow to its right.
    L.CreatePullDownMenu(d, kSupplierPopup, 20);
    L.SetFirstGroupItem(d, kPane, kSupplierPopup);
    L.CreateStaticText(d, kSearchLabel, GetDialogControlString(kCtlBrowserSearchFor), 28);
    L.SetRightItem(d, kSupplierPopup, kSearchLabel, 0, 0);
    L.CreateEditText(d, kSearch, TXString(), 30, 1);
    L.SetRightItem(d, kSearchLabel, kSearch, 0, 0);
    fList.CreateList(d);
    fDetail.CreateItems(d);
}

void DuebelTabView::SetPaneBindings(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    L.SetEdgeBinding(d, kSearchLabel, false, true, true, false);
    L.SetEdgeBinding(d, kSearch, false, true, true, false);
    L.SetEdgeBinding(d, kList, true, true, true, true);
    L.SetEdgeBinding(d, DuebelDetailView::kGroup, false, true, true, true);
    fDetail.SetItemBindings(d);
    // The search field ends with the detail group; the list keeps its place left of the group.
    for (const int16_t item : {int16_t(kSearch), int16_t(DuebelDetailView::kGroup)})
        L.AlignItemEdge(d, item, kAlignRightEdge, kPaneAlignment, kAlignByShift);
}

void DuebelTabView::AddToTabControl(int32_t hostDialog, int16_t tabControl, int16_t group)
{
    if (fDialog)
        fDialog->RelayTabViewCall(hostDialog, tabControl, group);
}

void DuebelTabView::ShowValues()
{
    // LoadFittings gives the detail view its values, and only then can PushValues put them into
    // the controls.
    LoadFittings();
    fDetail.PushValues();
    FillSupplierPopup();
}

void DuebelTabView::CreateColumns()
{
    fList.AddFavouriteColumn();
    fList.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlDowelGroup), 8));
    fList.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlDescriptionTitle), 1));
    fList.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlSupplierTitle), 7));
    fList.AddColumn(new ListBrowserTechColumn(GetDialogControlString(kCtlDrillDiameter), 2));
    fList.AddColumn(new ListBrowserTechColumn(GetDialogCommonString(kCommonLengthTitle), 1));
}

void DuebelTabView::LoadFittings()
{
    int16_t quantity = 3;
    TXString positions = kDefaultPositions;
    if (FittingRecord* record = FindRecord()) {
        Duebel table;
        SelectFittingInList(record, &table, &fList);
        fSelectedOrderNumber = fList.GetSelectedOrderNumber();
        fSelectedSupplier = record->GetSupplier();
        quantity = record->GetQuantity();
        // Side 'x' stands for both faces: the record holds twice the pins the pane shows.
        if (fSide == 'x')
            quantity = int16_t(quantity / 2);
        // A record without positions gets its default ones here, which changes the stored record
        // itself and not just the display.
        if (record->GetPositionsText().IsEmpty())
            record->ResetPositions();
        positions = record->GetPositionsText();
        fDetail.ShowRecord(record, quantity, record->GetSideDrillDepth(), record->GetEndDrillDepth(), fFrontNode,
                           positions);
        return;
    }
    // What the owner handed in wins over the configured defaults; the count follows the positions.
    if (!fHandedPositions.IsEmpty()) {
        fDetail.ShowRecord(nullptr, fQuantityOverride, 0, 0, fFrontNode, fHandedPositions);
        return;
    }
    LWConfigurationsReader misc(kMiscellaneousFile, false);
    // Without the configuration file the detail view is given no defaults at all.
    if (!misc.IsLoaded())
        return;
    quantity = int16_t(misc.GetIntDefault("KorpusDuebel", 0));
    // Drawer joints replace both count and positions; the other joints take only the count from
    // the file and keep "20 0 -20".
    if (fDrawerDefaults) {
        quantity = int16_t(misc.GetIntDefault("SchubkastenDuebel", 0));
        positions = misc.GetTextDefault("DuebelBohrVerteilung", kDrawerPositions);
    }
    if (fQuantityOverride != -1)
        quantity = fQuantityOverride;
    fDetail.ShowRecord(nullptr, quantity, 0, 0, fFrontNode, positions);
}

void DuebelTabView::FillSupplierPopup()
{
    FillSupplierChoices(new Duebel, new DuebelFilter(AllSuppliers(), kSearchIgnore, &fList, fReserve, fSecondValue,
                                                     fThickness, fUsage),
                        kSupplierPopup, fDialog);
}

// Derives the two drilling depths from the pin length. An unknown article leaves side and end
// untouched, so callers set them to 0 beforehand.
void DuebelTabView::ComputeDefaultDepths(const TXString& orderNumber, const TXString& supplier, double& side,
                                         double& end)
{
    Duebel table;
    const TXString id = table.GetIdForOrderNumber(orderNumber, supplier);
    if (id.IsEmpty() || !table.FindById(id))
        return;
    const double length = table.GetDouble(Duebel::kLength);
    // Joint kind 'G' uses one depth for both holes: a pin of length 40 gives 41 each at an angle
    // of 90, and 21 each at any other angle.
    if (fJointKind == 'G') {
        side = end = table.GetDouble(Duebel::kAngle) != 90 ? length / 2 + kMillimetre : length + kMillimetre;
        return;
    }
    side = length / 2 + kMillimetre;
    const double allowance = fUnit ? fUnit->GetDowelMinWallDistance() : 0;
    // Limits the side hole so that the unit's minimum wall distance remains. With length 40,
    // thickness 16 and a distance of 3, the first value 21 becomes 13. A thickness of 0 means
    // unknown and skips the limit.
    if (fSecondThickness > 0 && allowance + side > fSecondThickness)
        side = fSecondThickness - allowance;
    // The end hole takes up what the side hole lost, so both together are the pin length plus 2:
    // 21 and 21 without the limit, 13 and 29 in the limited case.
    end = length - side + 2 * kMillimetre;
}

void DuebelTabView::UpdateDefaultDepths()
{
    // Once the user has typed a depth, choosing another pin no longer changes the depths.
    if (fDepthsEdited)
        return;
    double side = 0, end = 0;
    if (fList.HasSelection())
        ComputeDefaultDepths(FromDialogText(fList.GetSelectedId()), FromDialogText(fList.GetSelectedSupplier()), side, end);
    // On the first fill an existing record keeps its stored depths. Later calls follow the
    // selection, and with nothing selected both depths become 0.
    if (!(fFirstFill && FindRecord())) {
        fDetail.SetSideDepth(side);
        fDetail.SetEndDepth(end);
        fDetail.PushDepths();
    }
    fFirstFill = false;
}

// Compares the controls with the record's depths or, without a record, with the defaults of the
// selected pin. With neither, any depth other than 0 counts as different.
bool DuebelTabView::DepthsDiffer()
{
    if (!fDialog)
        return false;
    double side = 0, end = 0;
    if (const FittingRecord* record = FindRecord()) {
        side = record->GetSideDrillDepth();
        end = record->GetEndDrillDepth();
    } else if (fList.HasSelection()) {
        ComputeDefaultDepths(FromDialogText(fList.GetSelectedId()), FromDialogText(fList.GetSelectedSupplier()), side, end);
    }
    return fDialog->GetDimensionValue(DuebelDetailView::kSideDepth) != side ||
           fDialog->GetDimensionValue(DuebelDetailView::kEndDepth) != end;
}

void DuebelTabView::ApplySearchText()
{
    if (!fDialog)
        return;
    const TXString text = FromDialogText(fDialog->GetItemText(kSearch));
    // The current supplier stays in force while searching. An empty field changes nothing, so it
    // does not lift an earlier search.
    if (!text.IsEmpty())
        fList.SetSupplierFilter(fList.GetSupplierText(), text);
}

void DuebelTabView::LoadValues()
{
    TXString supplier = fDialog ? FromDialogText(fDialog->GetSelectedChoiceString(kSupplierPopup)) : TXString();
    if (supplier.IsEmpty())
        supplier = AllSuppliers();
    fList.SetSupplierFilter(supplier, kSearchIgnore);
    // Runs before the row is deselected below, and ends the first fill so that later list events
    // are handled.
    UpdateDefaultDepths();
    // Without a pin record nothing is chosen yet; the configured quantity and positions stay in view.
    if (!FindRecord()) {
        if (fList.HasSelection())
            fList.DeselectCurrentRow();
        fDetail.EnableEditItems(false);
    }
}

void DuebelTabView::EnableControls() { EnableItemIfSelected(fDialog, DuebelDetailView::kRemove, &fList); }

// Changes only the dialog. The stored record disappears in SaveValues, which removes it and adds
// none when nothing is selected.
void DuebelTabView::RemoveSelection()
{
    fList.DeselectCurrentRow();
    fDetail.Clear();
    EnableControls();
}

void DuebelTabView::HandleEvent(int32_t& item)
{
    // The detail view gets each item before the switch, even when the pane has no dialog.
    fDetail.OnItemChanged(item);
    if (!fDialog)
        return;
    switch (item) {
    case kSupplierPopup:
        // The selection is remembered before the filter changes, because the refill needs it to
        // find the same article again.
        fList.SetSelection(FromDialogText(fList.GetSelectedId()), FromDialogText(fList.GetSelectedSupplier()));
        fList.SetSupplierFilter(FromDialogText(fDialog->GetSelectedChoiceString(kSupplierPopup)), kSearchIgnore);
        break;
    case kList: {
        if (!fFirstFill) {
            fList.OnSelectionChanged();
            UpdateDefaultDepths();
            fSelectedOrderNumber = FromDialogText(fList.GetSelectedId());
            fSelectedSupplier = FromDialogText(fList.GetSelectedSupplier());
        }
        Duebel table;
        fList.StoreFavourite(&table);
        break;
    }
    case kSearch:
    // The layout timer polls the watcher too, so typing is noticed without an event from the
    // search field.
    case kLayoutTimerEvent:
        if (fWatcher)
            fWatcher->Poll();
        break;
    case DuebelDetailView::kSideDepth: {
        const double value = fDialog->GetDimensionValue(DuebelDetailView::kSideDepth);
        // The first value that differs from the proposed depth marks the depths as edited and
        // switches this check off, so the mark stays. With 21 proposed, typing 25 and then 21
        // again still counts as edited.
        if (fDepthCheck)
            fDepthsEdited = value != fDetail.GetSideDepth();
        if (fDepthsEdited) {
            fDetail.SetSideDepth(value);
            fDepthCheck = false;
        }
        break;
    }
    case DuebelDetailView::kEndDepth: {
        const double value = fDialog->GetDimensionValue(DuebelDetailView::kEndDepth);
        // Works as for the side depth; an edit of either one stops the automatic update of both.
        if (fDepthCheck)
            fDepthsEdited = fDepthsEdited || value != fDetail.GetEndDepth();
        if (fDepthsEdited) {
            fDetail.SetEndDepth(value);
            fDepthCheck = false;
        }
        break;
    }
    case DuebelDetailView::kRemove:
        RemoveSelection();
        break;
    case kLayoutSetupEvent:
        Layouts().SetTimer(fDialog->GetDialogId(), SearchFieldWatcher::kTimerMilliseconds);
        break;
    default:
        break;
    }
}

bool DuebelTabView::HasInputError()
{
    if (fList.HasSelection())
        fDetail.HasInputError();
    return false;
}

void DuebelTabView::SaveValues()
{
    fDetail.ReadFromControls();
    if (!fFittings)
        return;
    // The null text removes every pin record of this code, id, kind and side, so saving twice does
    // not leave duplicates. It comes before the selection test because an empty selection means
    // the joint shall have no pins.
    fFittings->RemoveByText(fComponentCode, GetStoreId(), kKind, fSide, nullptr);
    if (!fList.HasSelection())
        return;
    // What the list calls the selected id serves here as the order number; the catalogue id is
    // looked up from it and the supplier.
    const TXString orderNumber = FromDialogText(fList.GetSelectedId());
    const TXString supplier = FromDialogText(fList.GetSelectedSupplier());
    Duebel table;
    const TXString id = table.GetIdForOrderNumber(orderNumber, supplier);
    if (id.IsEmpty())
        return;
    FittingRecord record;
    record.SetFromCatalogue(id, fComponentCode, GetStoreId(), fSide, kKind, orderNumber, supplier);
    // The catalogue data goes in first and the user's values from the detail view after it, so
    // that the dialog has the last word.
    table.FillFittingRecord(id, orderNumber, supplier, &record);
    fDetail.StoreInto(record, fSide);
    fFittings->Add(record);
}

void DuebelTabView::ReadPreferences(DialogPreferencesReader& reader)
{
    ReadSupplierChoice(reader, kSupplierPopup, fDialog, FindRecord(), TXString());
    // The prefix "D" has to be the same here and in WritePreferences for the list settings to be
    // found again.
    fList.ReadPreferencesWithSortDefault(reader, "D", -1);
}

void DuebelTabView::WritePreferences(DialogPreferencesWriter& writer)
{
    WriteSupplierChoice(writer, kSupplierPopup, fDialog, TXString());
    fList.WritePreferences(writer, "D");
}
