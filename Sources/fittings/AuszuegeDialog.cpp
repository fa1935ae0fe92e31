/*
 * Lets the user pick one runner from the catalogue list and stores the choice in the unit's
 * fitting list as a record of kRunnerKind. LoadValues selects the stored runner, builds the
 * columns and applies the supplier filter; DispatchEvent then keeps the list, search field and
 * detail view in step. OnOK removes the component's old records, BuildRunnerRecord adds the new
 * one, and fResult is looked up again. fFittings stays null when the unit has no fitting list, and
 * OnOK then changes nothing.
 */
#include "fittings/AuszuegeDialog.h"

#include "core/DialogPreferences.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "database/Auszuege.h"
#include "database/ListBrowserColumn.h"
#include "fittings/BeschlaegeTabView.h"
#include "fittings/SearchFieldWatcher.h"
#include "fronts/FrontNode.h"
#include "hostobjects/FittingRecord.h"
#include "model/CabinetUnit.h"
#include "model/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

}  // namespace

// Without a node fComponentId is -1, which SelectStoredRunner takes as any id. fFittings is
// borrowed from the unit, so the unit must outlive the dialog's use of it.
AuszuegeDialog::AuszuegeDialog(CabinetUnit* unit, uint32_t componentCode, FrontNode* node)
    : fNode(node), fComponentCode(componentCode), fComponentId(node ? node->GetId() : -1)
{
    if (unit && unit->GetFittings())
        fFittings = &unit->GetFittings()->GetList();
    fList.Attach(this, kList, -1);
    fDetails.SetDialog(this);
    fList.AddDetailView(&fDetails);
    SetDetailView(&fDetails);
    fWatcher = std::make_unique<SearchFieldWatcher>(this, &fList, kSearch);
}

AuszuegeDialog::~AuszuegeDialog() = default;

int32_t AuszuegeDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = L.CreateResizableLayout("Sliders...", false, GetDialogControlString(kCtlOK),
                                              GetDialogControlString(kCtlCancel), true, true);
    fDialogId = d;
    L.CreatePullDownMenu(d, kSupplierPopup, 20);
    L.SetFirstLayoutItem(d, kSupplierPopup);
    L.CreateStaticText(d, kSearchLabel, GetDialogControlString(kCtlBrowserSearchFor), 20);
    L.SetRightItem(d, kSupplierPopup, kSearchLabel, 0, 0);
    L.CreateEditText(d, kSearch, TXString(), 30, 1);
    L.SetRightItem(d, kSearchLabel, kSearch, 0, 0);
    fList.AddListControl(false);
    fDetails.BuildLayout();
    // The detail column stands right of the list.
    L.SetRightItem(d, kList, 7, 0, 0);
    fDetails.AlignLayout();
    L.SetEdgeBinding(d, kSearchLabel, false, true, true, false);
    L.SetEdgeBinding(d, kSearch, false, true, true, false);
    L.AlignItemEdge(d, kSearch, kAlignRightEdge, 3, kAlignByShift);
    L.AlignItemEdge(d, kList, kAlignRightEdge, 3, kAlignByResize);
    return d;
}

// Neither side nor kind is compared, so SelectFittingInList runs for each record of the component,
// in list order. One table object serves all these calls.
void AuszuegeDialog::SelectStoredRunner()
{
    if (!fFittings)
        return;
    Auszuege table;
    for (int16_t i = 0; i < fFittings->GetCount(); ++i) {
        const FittingRecord* r = fFittings->GetAt(i);
        if (r && r->GetComponentCode() == fComponentCode &&
            (fComponentId == -1 || r->GetComponentId() == fComponentId))
            SelectFittingInList(r, &table, &fList);
    }
}

void AuszuegeDialog::AddColumns()
{
    fList.AddFavouriteColumn();
    fList.AddColumn(new ListBrowserSalesColumn("Slider", 8));
    fList.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlDescriptionTitle), 1));
    fList.AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlSupplierTitle), 7));
    fList.AddColumn(new ListBrowserTechColumn("Length", 4));
    fList.AddColumn(new ListBrowserTechColumn("Width", 8));
    fList.AddColumn(new ListBrowserTechColumn("Height", 7));
    fList.AddColumn(new ListBrowserTechColumn("Min. Depth", 3));
    fList.AddColumn(new ListBrowserTechColumn("Min. Height", 6));
}

// Points fResult at the runner stored before the user chooses; it is null without a fitting list
// or a matching record.
void AuszuegeDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    fResult = fFittings ? fFittings->Find(fComponentCode, fComponentId, fSide, kRunnerKind) : nullptr;
    ReadLayoutPreferences(reader);
}

// The supplier popup has to be filled before ResetFilter, whose argument is the popup's current
// choice.
void AuszuegeDialog::LoadValues()
{
    SelectStoredRunner();
    AddColumns();
    FillSupplierPopup(kSupplierPopup);
    ReadPreferences();
    fList.ResetFilter(FromDialogText(GetSelectedChoiceString(kSupplierPopup)));
    SetFocusOnItem(kSearch);
}

void AuszuegeDialog::AfterSetup() { EnableItemIfSelected(this, kRemove, &fList); }

// Clears the choice in the view alone; the stored records stay until OnOK removes them.
void AuszuegeDialog::RemoveRunner()
{
    fList.DeselectCurrentRow();
    fDetails.Clear();
    AfterSetup();
}

void AuszuegeDialog::BuildRunnerRecord()
{
    Auszuege table;
    const TXString orderNumber = FromDialogText(fList.GetSelectedId());
    const TXString supplier = FromDialogText(fList.GetSelectedSupplier());
    const TXString id = table.GetIdForOrderNumber(orderNumber, supplier);
    // With no catalogue id nothing is added, and since OnOK has already removed the old records,
    // the component ends up without a runner.
    if (id.IsEmpty())
        return;
    FittingRecord record;
    record.SetFromCatalogue(id, fComponentCode, fComponentId, fSide, kRunnerKind, orderNumber, supplier);
    table.FillFittingRecord(id, orderNumber, supplier, &record);
    // The length range changes only when the catalogue row is found; otherwise the limits set
    // earlier stay.
    if (table.FindById(id)) {
        SetMinLength(table.GetDouble(Auszuege::kShortest));
        SetMaxLength(table.GetDouble(Auszuege::kLongest));
    }
    fFittings->AddUnique(fNode, record);
}

void AuszuegeDialog::OnOK()
{
    if (!fFittings)
        return;
    // The kind is not part of this match, so records of every kind with this code, id and side are
    // removed.
    fFittings->RemoveMatching(fComponentCode, fComponentId, fSide);
    // fResult points into the list's storage, which removing and adding records can shift, so it
    // is dropped here and looked up afresh after the insertion.
    fResult = nullptr;
    BuildRunnerRecord();
    fResult = fFittings->Find(fComponentCode, fComponentId, fSide, kRunnerKind);
}

void AuszuegeDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base class handles the event first. As item is passed by reference, the switch below
    // sees whatever value the base leaves in it.
    AuszuegeBeschlaegeDialog::DispatchEvent(context, item, data);
    switch (item) {
    case kSetupEvent:
        Layouts().SetTimer(fDialogId, SearchFieldWatcher::kTimerMilliseconds);
        break;
    case 1:
    case 2:
        SavePreferences();
        break;
    case kSupplierPopup:
        fList.SetSelection(fList.GetSelectedId(), fList.GetSelectedSupplier());
        fList.ResetFilter(FromDialogText(GetSelectedChoiceString(kSupplierPopup)));
        break;
    case kSearch:
    // The timer started at setup also arrives here, so the search field is polled even when it
    // sends no event of its own.
    case kLayoutTimerEvent:
        fWatcher->Poll();
        break;
    case kList:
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
