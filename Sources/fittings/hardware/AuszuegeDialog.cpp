/*
 * Lets the user pick a runner for a front node from a searchable list with a detail view beside
 * it. The constructor connects list, details and search watcher, CreateLayout builds the controls,
 * and LoadValues fills them. DispatchEvent then passes each event on to these parts, and
 * BuildRecord adds the chosen runner to the unit's fittings.
 */
#include "fittings/hardware/AuszuegeDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/Auszuege.h"
#include "database/views/ListBrowserColumn.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

}  // namespace

AuszuegeDialog::AuszuegeDialog(CabinetUnit* unit, uint32_t componentCode, FrontNode* node)
{
    SetElement(unit, componentCode, node);
    fList.Attach(this, kList, -1);
    fDetails.SetDialog(this);
    fList.AddDetailView(&fDetails);
    SetDetailView(&fDetails);
    fWatcher = std::make_unique<SearchFieldWatcher>(this, &fList, kSearch);
}

// Defined here, where SearchFieldWatcher is a complete type, as deleting it through fWatcher
// requires.
AuszuegeDialog::~AuszuegeDialog() = default;

int32_t AuszuegeDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = L.CreateResizableLayout("Sliders...", false, GetDialogControlString(kCtlOK),
                                              GetDialogControlString(kCtlCancel), true, true);
    // Set before the helpers below, which are not given the dialog id.
    fDialogId = d;
    CreateSearchItems(20, 0);
    fList.AddListControl(false);
    fDetails.BuildLayout();
    // The detail column stands right of the list.
    L.SetRightItem(d, kList, 7, 0, 0);
    fDetails.PlaceRows();
    fDetails.AlignLayout();
    L.SetEdgeBinding(d, kSearchLabel, false, true, true, false);
    L.SetEdgeBinding(d, kSearch, false, true, true, false);
    // Both right edges share group 3: the search field is moved to that edge, the list is
    // stretched to it.
    L.AlignItemEdge(d, kSearch, kAlignRightEdge, 3, kAlignByShift);
    L.AlignItemEdge(d, kList, kAlignRightEdge, 3, kAlignByResize);
    return d;
}

void AuszuegeDialog::SelectStoredRunner()
{
    Auszuege table;
    for (const FittingRecord* r : StoredRecords())
        SelectFittingInList(r, &table, &fList);
}

void AuszuegeDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    fResult = FindStoredRunner();
    ReadLayoutPreferences(reader);
}

void AuszuegeDialog::LoadValues()
{
    // The order counts: the stored runner is selected before the list is filled, and the popup
    // needs its entries before its choice can be read as the supplier filter.
    SelectStoredRunner();
    AddRunnerColumns();
    FillSupplierPopup(kSupplierPopup);
    ReadPreferences();
    fList.ResetFilter(FromDialogText(GetSelectedChoiceString(kSupplierPopup)));
    SetFocusOnItem(kSearch);
}

void AuszuegeDialog::AfterSetup() { EnableItemIfSelected(this, kRemove, &fList); }

void AuszuegeDialog::RemoveRunner()
{
    // Deselecting comes first, so AfterSetup finds no selection when it sets the state of the
    // remove button.
    fList.DeselectCurrentRow();
    fDetails.Clear();
    AfterSetup();
}

void AuszuegeDialog::BuildRecord()
{
    FittingRecord record;
    // An empty result means there is no runner to store, and the fittings stay unchanged.
    if (!StartRunnerRecord(record).IsEmpty())
        fFittings->AddUnique(fNode, record);
}

void AuszuegeDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base class goes first and gets item by reference, so the switch sees any change it
    // makes.
    AuszuegeBeschlaegeDialog::DispatchEvent(context, item, data);
    switch (item) {
    case 1:
    case 2:
        SavePreferences();
        break;
    case kSupplierPopup:
        // The current choice is set again before the refill for the new supplier.
        fList.SetSelection(fList.GetSelectedId(), fList.GetSelectedSupplier());
        fList.ResetFilter(FromDialogText(GetSelectedChoiceString(kSupplierPopup)));
        break;
    case kSearch:
    case kLayoutTimerEvent:
        fWatcher->Poll();
        break;
    case kList:
        // The list takes in the new selection before the button state and the favourite are
        // derived from it.
        fList.OnSelectionChanged();
        AfterSetup();
        StoreRunnerFavorite();
        break;
    case kRemove:
        RemoveRunner();
        break;
    default:
        break;
    }
}
