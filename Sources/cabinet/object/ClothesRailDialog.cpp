/*
 * Lets the user choose a clothes rail and its bearing for one compartment and stores the choice as
 * two fitting records under the component code and node id. The constructor ties the views
 * together: the bearing list and the detail view are attached to the rail list, and the search
 * watcher works on the rails. InitItems shows what the unit's fitting list already holds,
 * DispatchEvent reacts to the controls, and OnOK swaps the old records for the new ones through
 * Store.
 */
#include "cabinet/object/ClothesRailDialog.h"

#include <cstdlib>

#include "cabinet/regeneration/ClothesRailBuilder.h"
#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/views/ListBrowserColumn.h"
#include "database/tables/Schrankrohre.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "fittings/doors/HingeStrings.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kTitle = 24130;            // "Clothes Rail..."
constexpr int16_t kGroupTitle = 24120;       // "Chosen Clothes Rail"
constexpr int16_t kPositionText = 24121;     // "Position"
constexpr int16_t kFromFrontText = 24122;    // "From front:"
constexpr int16_t kFromTopText = 24123;      // "From top:"
constexpr int16_t kRailTitle = 24124;        // "Rail"
constexpr int16_t kBearingTitle = 24125;     // "Bearing"
constexpr int16_t kLossTitle = 24126;        // "Loss"
constexpr int16_t kDistTitle = 19472;        // "Dist"
constexpr int16_t kDimensionsText = 19791;   // "Dimensions:"
constexpr int16_t kHeightTitle = 21519;      // "Height", common texts
constexpr int16_t kWidthTitle = 21518;       // "Width", common texts

// Column of the bearing list that shows the fixed distance from the top ("-" for none).
constexpr int16_t kDistColumn = 5;

}  // namespace

SchrankRohrDialog::SchrankRohrDialog(CabinetUnit* unit, uint32_t componentCode, FrontNode* node, int32_t usage)
    : BeschlaegeDialog(usage), fUnit(unit), fNode(node), fCode(componentCode), fNodeId(node ? node->GetId() : 0)
{
    // Both mounting flags stay false when the node is no rail compartment; the support tests are
    // then not called. The two lists get the same flags, so rails and bearings are set up for the
    // same mounting.
    const bool rectangular = clothes_rails::IsRailCompartment(node);
    fTop = rectangular && clothes_rails::HasTopSupport(unit, node);
    fSide = rectangular && clothes_rails::HasSideSupport(unit, node);
    fRails.Attach(this, kRailList, usage);
    fBearings.Attach(this, kBearingList, usage);
    fRails.SetContextValue(usage);
    fBearings.SetContextValue(usage);
    fRails.SetMounting(fTop, fSide);
    fBearings.SetMounting(fTop, fSide);
    fDetails = std::make_unique<SchrankRohrDetailView>();
    fDetails->SetDialog(this);
    fDetails->SetDefaults(node, unit);
    fRails.AddDetailView(&fBearings);
    fRails.AddDetailView(fDetails.get());
    fWatcher = std::make_unique<SearchFieldWatcher>(this, &fRails, kSearch);
}

SchrankRohrDialog::~SchrankRohrDialog() = default;

int32_t SchrankRohrDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = L.CreateResizableLayout(GetDialogTitleString(kTitle), true, GetDialogControlString(kCtlOK),
                                              GetDialogControlString(kCtlCancel), true, true);
    fDialogId = d;
    L.CreatePullDownMenu(d, kSupplierPopup, 20);
    L.SetFirstLayoutItem(d, kSupplierPopup);
    L.CreateStaticText(d, kSearchLabel, GetDialogControlString(kCtlBrowserSearchFor), 95);
    L.SetRightItem(d, kSupplierPopup, kSearchLabel, 0, 0);
    L.CreateEditText(d, kSearch, TXString(), 30, 1);
    L.SetRightItem(d, kSearchLabel, kSearch, 0, 0);
    L.CreateListBrowser(d, kRailList, 110, 12);
    L.SetBelowItem(d, kSupplierPopup, kRailList, 0, 0);
    L.CreateListBrowser(d, kBearingList, 80, 10);
    L.SetBelowItem(d, kRailList, kBearingList, 0, 0);
    L.CreateGroupBox(d, kGroup, GetDialogControlString(kGroupTitle), true);
    L.SetRightItem(d, kBearingList, kGroup, 0, 0);

    L.CreateStaticText(d, kSupplierLabel, GetDialogControlString(hingestrings::kSupplierLabel), -1);
    L.SetFirstGroupItem(d, kGroup, kSupplierLabel);
    const struct {
        int16_t item;
        int16_t text;
    } labels[] = {{kOrderLabel, kCtlArticleNoLabel}, {kDescriptionLabel, hingestrings::kDescriptionLabel},
                  {kDimensionsLabel, kDimensionsText}, {kPositionLabel, kPositionText},
                  {kFromFrontLabel, kFromFrontText}, {kFromTopLabel, kFromTopText}};
    // Each label is hung below the one before it, starting from the supplier label, so the order
    // of the array is the order on screen. The value fields are placed beside these labels further
    // down and need them to exist.
    int16_t above = kSupplierLabel;
    for (const auto& label : labels) {
        L.CreateStaticText(d, label.item, GetDialogControlString(label.text), -1);
        // The two distances are edit fields, taller than a text line: their rows lie apart by the difference.
        L.SetBelowItem(d, above, label.item, 0, label.item == kFromTopLabel ? 4 : 0);
        above = label.item;
    }
    L.CreateStaticText(d, SchrankRohrDetailView::kSupplier, TXString(), 20);
    L.SetRightItem(d, kSupplierLabel, SchrankRohrDetailView::kSupplier, 0, 0);
    L.CreateStaticText(d, kSpacer, TXString(), -1);
    L.SetRightItem(d, SchrankRohrDetailView::kSupplier, kSpacer, 27, 0);
    L.CreateStaticText(d, SchrankRohrDetailView::kOrderNumber, TXString(), 20);
    L.SetRightItem(d, kOrderLabel, SchrankRohrDetailView::kOrderNumber, 0, 0);
    L.CreateStaticText(d, SchrankRohrDetailView::kDescription, "Internal error", 35);
    L.SetRightItem(d, kDescriptionLabel, SchrankRohrDetailView::kDescription, 0, 0);
    L.CreateStaticText(d, SchrankRohrDetailView::kDimensions, TXString(), 20);
    L.SetRightItem(d, kDimensionsLabel, SchrankRohrDetailView::kDimensions, 0, 0);
    L.CreateStaticText(d, kPositionValue, TXString(), 20);
    L.SetRightItem(d, kPositionLabel, kPositionValue, 0, 0);
    L.CreateEditReal(d, SchrankRohrDetailView::kFromFront, kEditKindDimension, 0, 12);
    L.SetRightItem(d, kFromFrontLabel, SchrankRohrDetailView::kFromFront, 0, 0);
    L.CreateEditReal(d, SchrankRohrDetailView::kFromTop, kEditKindDimension, 0, 12);
    L.SetRightItem(d, kFromTopLabel, SchrankRohrDetailView::kFromTop, 0, 0);
    return d;
}

void SchrankRohrDialog::InitItems()
{
    const TXString description = GetDialogControlString(kCtlDescriptionTitle);
    const TXString supplier = GetDialogControlString(kCtlSupplierTitle);
    fRails.AddFavouriteColumn();
    fRails.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kRailTitle), 8));
    fRails.AddColumn(new ListBrowserSalesColumn(description, 1));
    fRails.AddColumn(new ListBrowserSalesColumn(supplier, 7));
    fRails.AddColumn(new ListBrowserTechColumn(GetDialogCommonString(kHeightTitle), 1));
    fRails.AddColumn(new ListBrowserTechColumn(GetDialogCommonString(kWidthTitle), 2));
    fBearings.AddFavouriteColumn();
    fBearings.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kBearingTitle), 8));
    fBearings.AddColumn(new ListBrowserSalesColumn(description, 1));
    fBearings.AddColumn(new ListBrowserSalesColumn(supplier, 7));
    fBearings.AddColumn(new ListBrowserTechColumn(GetDialogControlString(kLossTitle), 1));
    // With the favourites column this is the sixth column, index 5 counted from 0, which
    // OnBearingChosen reads as kDistColumn. Adding or removing a column before it means changing
    // that constant.
    fBearings.AddColumn(new ListBrowserTechColumn(GetDialogControlString(kDistTitle), 6));

    FillSupplierChoices(new Schrankrohre,
                        new SchrankRohrFilter(kSearchIgnore, &fRails, GetControlString(kCtlAllSuppliers), GetUsage()),
                        kSupplierPopup, this);
    SelectChoice(kSupplierPopup, 0);

    // Without a unit or fittings the list is null and nothing is preselected. The lookups use the
    // same code, node id and kinds that Store writes, so a stored choice is found again.
    FittingList* list = fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr;
    const FittingRecord* rail = list ? list->Find(fCode, fNodeId, ' ', kRailKind) : nullptr;
    const FittingRecord* bearing = list ? list->Find(fCode, fNodeId, ' ', kBearingKind) : nullptr;
    if (rail) {
        Schrankrohre rails;
        SelectOrderNumberInList(rail->GetArticleId(), rail->GetOrderNumber(), rail->GetSupplier(), &rails, &fRails);
        // The position is taken from the rail record alone; without a rail the details keep the
        // defaults set in the constructor.
        fDetails->SetPosition(rail->GetD19(), rail->GetD18());
        fDetails->ShowPosition();
    }
    if (bearing) {
        SchrankrohrAufhaenger bearings;
        SelectOrderNumberInList(bearing->GetArticleId(), bearing->GetOrderNumber(), bearing->GetSupplier(), &bearings,
                                &fBearings);
    }

    // Read after the columns exist and the stored rail is known, which the supplier choice takes
    // as an argument. The prefixes SR and SRA have to match those in WritePreferences.
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    ReadSupplierChoice(reader, kSupplierPopup, this, rail, TXString());
    fRails.ReadPreferencesNoSortState(reader, "SR");
    fBearings.ReadPreferencesNoSortState(reader, "SRA");
}

void SchrankRohrDialog::LoadValues()
{
    // Filters the rails by the supplier that InitItems has left in the popup, so it has to run
    // after it.
    fRails.ResetFilterText(FromDialogText(GetSelectedChoiceString(kSupplierPopup)));
    UpdateOkButton();
}

void SchrankRohrDialog::AfterSetup()
{
    // A list whose first row has no id counts as empty and is disabled.
    EnableItem(kRailList, !fRails.GetFirstRowText(BeschlaegeListBrowserView::kIdColumn).IsEmpty());
    EnableItem(kBearingList, !fBearings.GetFirstRowText(BeschlaegeListBrowserView::kIdColumn).IsEmpty());
}

bool SchrankRohrDialog::HasInputError()
{
    // A rail and a bearing belong together: both or neither. A rail without a bearing compares
    // false with true and is an error; with neither chosen both sides are true, and OK then clears
    // the compartment.
    return fRails.GetSelectedId().IsEmpty() != fBearings.GetSelectedId().IsEmpty();
}

// Passes the fixed distance of the chosen bearing to the details. A cell with 50 gives 50, while
// no selection, an empty cell or a dash gives 0.
void SchrankRohrDialog::OnBearingChosen()
{
    const int16_t row = fBearings.GetSelectedRow();
    const TXString text = row >= 0 ? fBearings.GetCellTextConverted(row, kDistColumn) : TXString();
    const double distance = text.IsEmpty() || text == "-" ? 0 : std::atof(text.bytes().c_str());
    fDetails->SetBearingDistance(distance);
}

// Writes one record and is called once for the rail and once for the bearing. The kind tells the
// two apart; code and node id are the same in both.
void SchrankRohrDialog::Store(BeschlaegeListBrowserView& list, SQLiteSalesTable& table, int16_t kind)
{
    const TXString orderNumber = FromDialogText(list.GetSelectedId());
    const TXString supplier = FromDialogText(list.GetSelectedSupplier());
    const TXString id = table.GetIdForOrderNumber(orderNumber, supplier);
    // A choice without an id adds nothing to the list; since OnOK has removed the old records,
    // this is how a rail is taken out.
    if (id.IsEmpty())
        return;
    FittingRecord record;
    record.SetFromCatalogue(id, fCode, fNodeId, ' ', kind, orderNumber, supplier);
    // A table that can supply fitting data fills the record first, so the values set below have
    // the last word.
    if (BeschlagsInfoInterface* info = dynamic_cast<BeschlagsInfoInterface*>(&table))
        info->FillFittingRecord(id, orderNumber, supplier, &record);
    fDetails->WriteToRecord(record);
    SchrankrohrAufhaenger bearings;
    const TXString bearingNumber = FromDialogText(fBearings.GetSelectedId());
    const TXString bearingSupplier = FromDialogText(fBearings.GetSelectedSupplier());
    const TXString bearingId = bearings.GetIdForOrderNumber(bearingNumber, bearingSupplier);
    if (!bearingId.IsEmpty() && bearings.FindByIdSupplier(bearingId, bearingNumber, bearingSupplier)) {
        // The rail length is the clear width less the bearings' waste: 800 with a waste of 24
        // gives 776, while 20 with a waste of 30 gives -10 and is stored as 0. Without a node the
        // length is 0 too. The chosen bearing is read in both calls, so the rail and the bearing
        // record carry the same length and waste.
        const double waste = bearings.GetDouble(SchrankrohrAufhaenger::kWasteLength);
        const double length = fNode ? fNode->GetRunClearWidth() - waste : 0;
        // A compartment narrower than the bearings' waste gets no rail.
        record.SetD17(length > 0 ? length : 0);
        record.SetD16(waste);
    }
    fUnit->GetFittings()->GetList().AddUnique(nullptr, record);
}

void SchrankRohrDialog::OnOK()
{
    if (!fUnit || !fUnit->GetFittings())
        return;
    FittingList& list = fUnit->GetFittings()->GetList();
    // Both kinds are removed before either is stored, limited to this component and node, so other
    // compartments keep their rails. Confirming the dialog again thus replaces the choice instead
    // of adding to it.
    list.RemoveByText(fCode, fNodeId, kRailKind, '*', nullptr);
    list.RemoveByText(fCode, fNodeId, kBearingKind, '*', nullptr);
    Schrankrohre rails;
    Store(fRails, rails, kRailKind);
    SchrankrohrAufhaenger bearings;
    Store(fBearings, bearings, kBearingKind);
}

void SchrankRohrDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
    WriteSupplierChoice(writer, kSupplierPopup, this, TXString());
    fRails.WritePreferences(writer, "SR");
    fBearings.WritePreferences(writer, "SRA");
}

void SchrankRohrDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base class goes first and gets the item by reference, so the switch works on the value
    // it leaves.
    BeschlaegeDialog::DispatchEvent(context, item, data);
    switch (item) {
    case 1:
    case 2:
        // Both items save the dialog size, supplier and list settings; the fittings are written in
        // OnOK, not here.
        WritePreferences();
        break;
    case kSupplierPopup:
        fRails.SetSelection(fRails.GetSelectedId(), fRails.GetSelectedSupplier());
        fRails.ResetFilterText(FromDialogText(GetSelectedChoiceString(kSupplierPopup)));
        UpdateOkButton();
        break;
    case kSearch:
    case kLayoutTimerEvent:
        // The timer started at kSetupEvent polls the same watcher as an edit of the search field.
        fWatcher->Poll();
        UpdateOkButton();
        break;
    case kRailList: {
        fRails.OnSelectionChanged();
        Schrankrohre favourites;
        fRails.StoreFavourite(&favourites);
        UpdateOkButton();
        break;
    }
    case kBearingList: {
        OnBearingChosen();
        SchrankrohrAufhaenger favourites;
        fBearings.StoreFavourite(&favourites);
        UpdateOkButton();
        break;
    }
    case kSetupEvent:
        Layouts().SetTimer(fDialogId, SearchFieldWatcher::kTimerMilliseconds);
        break;
    default:
        break;
    }
}
