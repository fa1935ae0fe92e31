#include "fittings/hardware/AuszuegeZargeDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/Auszuege.h"
#include "database/tables/Bodenprofile.h"
#include "database/tables/FittingsTables.h"
#include "database/tables/Frontbefestigungen.h"
#include "database/views/ListBrowserColumn.h"
#include "database/tables/Rueckwaende.h"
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

// Accessory slots of a runner record, by component type.
constexpr int kProfileSlot = 32, kBottomSlot = 11, kBackSlot = 12, kFrontSlot = 10;

TXString SelectedOrderNumber(BeschlaegeListBrowserView& list)
{
    return LayoutManagerDialog::FromDialogText(list.GetSelectedId());
}

TXString SelectedSupplier(BeschlaegeListBrowserView& list)
{
    return LayoutManagerDialog::FromDialogText(list.GetSelectedSupplier());
}

// The catalogue id of the list's selection; empty without one.
TXString SelectedArticleId(BeschlaegeListBrowserView& list, SQLiteSalesTable& table)
{
    const TXString orderNumber = SelectedOrderNumber(list);
    return orderNumber.IsEmpty() ? TXString() : table.GetIdForOrderNumber(orderNumber, SelectedSupplier(list));
}

}  // namespace

void AuszuegeZargeDialog::RunnerSupplierRelay::Show(const TXString& /*id*/, const TXString& /*orderNumber*/,
                                                    const TXString& supplier)
{
    fOwner.SetComponentSuppliers(LayoutManagerDialog::FromDialogText(supplier));
}

AuszuegeZargeDialog::AuszuegeZargeDialog(CabinetUnit* unit, uint32_t componentCode, FrontNode* node)
{
    SetElement(unit, componentCode, node);
    fList.Attach(this, kList, -1);
    fProfiles.Attach(this, kProfileList, -1);
    fBottoms.Attach(this, kBottomList, -1);
    fBacks.Attach(this, kBackList, -1);
    fFronts.Attach(this, kFrontList, -1);
    fDetails.SetDialog(this);
    fProfiles.SetDialog(this);
    fBottoms.SetDialog(this);
    fBacks.SetDialog(this);
    fFronts.SetDialog(this);
    SetDetailView(&fDetails);
    fList.AddDetailView(&fRelay);
    fList.AddDetailView(&fDetails);
    fList.AddDetailView(&fProfiles);
    fList.AddDetailView(&fFronts);
    fProfiles.AddDetailView(&fFronts);
    fProfiles.AddDetailView(&fBottoms);
    fProfiles.AddDetailView(&fBacks);
    fWatcher = std::make_unique<SearchFieldWatcher>(this, &fList, kSearch);
}

AuszuegeZargeDialog::~AuszuegeZargeDialog() = default;

void AuszuegeZargeDialog::SetUsage(int32_t usage)
{
    AuszuegeBeschlaegeDialog::SetUsage(usage);
    for (BeschlaegeListBrowserView* list : ComponentLists())
        list->SetContextValue(usage);
}

std::array<BeschlaegeListBrowserView*, 4> AuszuegeZargeDialog::ComponentLists()
{
    return {&fProfiles, &fBottoms, &fBacks, &fFronts};
}

void AuszuegeZargeDialog::SetComponentSuppliers(const TXString& supplier)
{
    fProfiles.SetSupplier(supplier);
    fFronts.SetSupplier(supplier);
    fBottoms.SetSupplier(supplier);
    fBacks.SetSupplier(supplier);
}

int32_t AuszuegeZargeDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = L.CreateResizableLayout("Sliders...", false, GetDialogControlString(kCtlOK),
                                              GetDialogControlString(kCtlCancel), true, true);
    fDialogId = d;
    CreateSearchItems(22, 40);
    fList.AddListControl(true);
    fProfiles.AddToLayout(this);
    fFronts.AddToLayout(this);
    fBacks.AddToLayout(this);
    fBottoms.AddToLayout(this);
    fDetails.BuildLayout();
    // The runner's details stand beside the component lists.
    L.SetRightItem(d, kBottomList, AuszuegeZargeDetailView::kGroupBox, 1, -105);
    L.SetFirstGroupItem(d, AuszuegeZargeDetailView::kGroupBox, 7);
    fDetails.PlaceRows();
    fDetails.AlignLayout();
    L.SetEdgeBinding(d, kSearchLabel, false, true, true, false);
    L.SetEdgeBinding(d, kSearch, false, true, true, false);
    for (const int16_t list : {kList, kProfileList, kFrontList, kBackList, kBottomList})
        L.AlignItemEdge(d, list, kAlignLeftEdge, 1, kAlignByShift);
    L.AlignItemEdge(d, kSearch, kAlignRightEdge, 3, kAlignByShift);
    L.AlignItemEdge(d, kList, kAlignRightEdge, 3, kAlignByResize);
    L.AlignItemEdge(d, AuszuegeZargeDetailView::kGroupBox, kAlignBottomEdge, 4, kAlignByResize);
    L.AlignItemEdge(d, kBottomList, kAlignBottomEdge, 4, kAlignByShift);
    L.AlignItemEdge(d, kRemove, kAlignBottomEdge, 4, kAlignByShift);
    return d;
}

void AuszuegeZargeDialog::SelectStoredChoice()
{
    Auszuege runners;
    Zargen profiles;
    Bodenprofile bottoms;
    Rueckwaende backs;
    Frontbefestigungen fronts;
    for (const FittingRecord* r : StoredRecords()) {
        SelectFittingInList(r, &runners, &fList);
        SelectAccessoryInList(r, &profiles, &fProfiles, kProfileSlot, nullptr);
        SelectAccessoryInList(r, &bottoms, &fBottoms, kBottomSlot, nullptr);
        SelectAccessoryInList(r, &backs, &fBacks, kBackSlot, nullptr);
        SelectAccessoryInList(r, &fronts, &fFronts, kFrontSlot, nullptr);
        fStoredProfileId = r->GetProfileId();
        fStoredBottomId = r->GetFirstAccessoryId();
        fStoredBackId = r->GetThirdAccessoryId();
        fStoredFrontId = r->GetSecondAccessoryId();
    }
}

void AuszuegeZargeDialog::AddColumns()
{
    AddRunnerColumns();
    const struct {
        BeschlaegeListBrowserView* list;
        const char* title;
    } components[] = {{&fProfiles, "Drawer Profile"}, {&fBottoms, "Bottom fixture"}, {&fBacks, "Metal Back"},
                      {&fFronts, "Front Fixture"}};
    for (const auto& c : components) {
        c.list->AddFavouriteColumn();
        c.list->AddColumn(new ListBrowserSalesColumn(c.title, 8));
        c.list->AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlDescriptionTitle), 1));
        c.list->AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kCtlSupplierTitle), 7));
    }
}

void AuszuegeZargeDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    fResult = FindStoredRunner();
    ReadLayoutPreferences(reader);
    fProfiles.ReadPreferencesNoSortState(reader, "SZ");
    fBottoms.ReadPreferencesNoSortState(reader, "BP");
    fBacks.ReadPreferencesNoSortState(reader, "RW");
    fFronts.ReadPreferencesNoSortState(reader, "FB");
}

void AuszuegeZargeDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, false);
    WriteLayoutPreferences(writer);
    fProfiles.WritePreferences(writer, "SZ");
    fBottoms.WritePreferences(writer, "BP");
    fBacks.WritePreferences(writer, "RW");
    fFronts.WritePreferences(writer, "FB");
}

void AuszuegeZargeDialog::LoadValues()
{
    SelectStoredChoice();
    AddColumns();
    FillSupplierPopup(kSupplierPopup);
    ReadPreferences();
    // The stored profile's order number, so that the id resolves before the runner list fills.
    fFronts.SetProfileByOrderNumber(fProfiles.GetSelectedOrderNumber(), fProfiles.GetRememberedSupplier());
    fList.ResetFilter(FromDialogText(GetSelectedChoiceString(kSupplierPopup)));
    // A stored record without a component opens with that list unselected; without a profile the
    // lists that follow it stay empty.
    if (fStoredProfileId.IsEmpty()) {
        fProfiles.DeselectRows(0, 0);
        fProfiles.ClearDetailViews();
    }
    if (fStoredBottomId.IsEmpty())
        fBottoms.DeselectRows(0, 0);
    if (fStoredBackId.IsEmpty())
        fBacks.DeselectRows(0, 0);
    if (fStoredFrontId.IsEmpty())
        fFronts.DeselectRows(0, 0);
    AfterSetup();
}

void AuszuegeZargeDialog::AfterSetup()
{
    EnableItemIfSelected(this, kRemove, &fList);
    for (const auto& [item, list] : {std::pair<int16_t, BeschlaegeListBrowserView*>{kProfileList, &fProfiles},
                                     {kBottomList, &fBottoms},
                                     {kBackList, &fBacks},
                                     {kFrontList, &fFronts}})
        EnableItemIfListFilled(this, item, list);
}

bool AuszuegeZargeDialog::HasInputError()
{
    if (fList.GetSelectedId().IsEmpty() || !fProfiles.GetSelectedId().IsEmpty())
        return false;
    ShowInformMessage(kMsgNoDrawerProfile);
    return true;
}

void AuszuegeZargeDialog::RemoveRunner()
{
    fList.DeselectCurrentRow();
    fDetails.Clear();
    AfterSetup();
}

void AuszuegeZargeDialog::BuildRecord()
{
    FittingRecord record;
    const TXString runnerId = StartRunnerRecord(record);
    if (runnerId.IsEmpty())
        return;
    Zargen profiles;
    const TXString profileId = SelectedArticleId(fProfiles, profiles);
    profiles.FillFittingRecord(profileId, SelectedOrderNumber(fProfiles), SelectedSupplier(fProfiles), &record);
    Bodenprofile bottoms;
    bottoms.FillFittingRecord(SelectedArticleId(fBottoms, bottoms), SelectedOrderNumber(fBottoms),
                              SelectedSupplier(fBottoms), &record);
    Rueckwaende backs;
    backs.FillFittingRecord(SelectedArticleId(fBacks, backs), SelectedOrderNumber(fBacks), SelectedSupplier(fBacks),
                            &record);
    Frontbefestigungen fronts;
    fronts.FillFrontFixture(SelectedArticleId(fFronts, fronts), SelectedOrderNumber(fFronts),
                            SelectedSupplier(fFronts), runnerId, profileId, &record);
    FittingList::SetAccessoryOrderNumber(record, kProfileSlot, SelectedOrderNumber(fProfiles));
    FittingList::SetAccessoryOrderNumber(record, kBottomSlot, SelectedOrderNumber(fBottoms));
    FittingList::SetAccessoryOrderNumber(record, kBackSlot, SelectedOrderNumber(fBacks));
    FittingList::SetAccessoryOrderNumber(record, kFrontSlot, SelectedOrderNumber(fFronts));
    fFittings->AddUnique(fNode, record);
}

void AuszuegeZargeDialog::StoreDrawerProfileFavorite() { StoreFavorite<Zargen>(fProfiles); }

void AuszuegeZargeDialog::StoreBottomFixtureFavorite() { StoreFavorite<Bodenprofile>(fBottoms); }

void AuszuegeZargeDialog::StoreBackFavorite() { StoreFavorite<Rueckwaende>(fBacks); }

void AuszuegeZargeDialog::StoreFrontFixtureFavorite() { StoreFavorite<Frontbefestigungen>(fFronts); }

void AuszuegeZargeDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    AuszuegeBeschlaegeDialog::DispatchEvent(context, item, data);
    switch (item) {
    case 1:
    case 2:
        WritePreferences();
        break;
    case kSupplierPopup: {
        fList.SetSelection(fList.GetSelectedId(), fList.GetSelectedSupplier());
        for (BeschlaegeListBrowserView* list : ComponentLists())
            list->SetSelection(list->GetSelectedId(), list->GetSelectedSupplier());
        const TXString choice = FromDialogText(GetSelectedChoiceString(kSupplierPopup));
        SetComponentSuppliers(choice);
        fList.ResetFilter(choice);
        break;
    }
    case kSearch:
    case kLayoutTimerEvent:
        fWatcher->Poll();
        break;
    case kList:
        fFronts.SetProfileByOrderNumber(SelectedOrderNumber(fProfiles), SelectedSupplier(fProfiles));
        SetComponentSuppliers(SelectedSupplier(fList));
        fList.OnSelectionChanged();
        StoreRunnerFavorite();
        break;
    case kRemove:
        RemoveRunner();
        break;
    case kProfileList:
        for (RunnerAccessoryListBrowserView* list : {static_cast<RunnerAccessoryListBrowserView*>(&fFronts),
                                                     static_cast<RunnerAccessoryListBrowserView*>(&fBottoms),
                                                     static_cast<RunnerAccessoryListBrowserView*>(&fBacks)})
            list->SetProfileByOrderNumber(SelectedOrderNumber(fProfiles), SelectedSupplier(fProfiles));
        SetComponentSuppliers(SelectedSupplier(fList));
        fProfiles.OnSelectionChanged();
        StoreDrawerProfileFavorite();
        break;
    case kBottomList:
        StoreBottomFixtureFavorite();
        break;
    case kBackList:
        StoreBackFavorite();
        break;
    case kFrontList:
        StoreFrontFixtureFavorite();
        break;
    default:
        break;
    }
}
