/*
 * Joins one list of lock cases with two tab pages, the case page and the rod page, which work on
 * the same fitting list, node and case list. The constructor builds list, watcher and pages;
 * CreateLayout places them, InitItems adds columns and choices, and LoadValues fills the list
 * before the pages load. Events go to the pages first and then to the dialog's own switch. On OK
 * the node's old lock is removed and the pages save the new one.
 */
#include "fittings/doors/SchloesserDialogLW.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/views/BeschlaegeListBrowserView.h"
#include "database/views/ListBrowserColumn.h"
#include "database/tables/SchlossTabellen.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "fittings/doors/LockRecords.h"
#include "fittings/doors/SchloesserTabViews.h"
#include "fittings/doors/SchlossFilter.h"
#include "fittings/doors/SchlossStrings.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

namespace ls = schlossstrings;

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

}  // namespace

SchloesserDialogLW::SchloesserDialogLW(CabinetUnit* unit, FrontNode* node, bool doubleDoor, int32_t usage,
                                       int32_t direction)
    : fUnit(unit), fNode(node), fUsage(usage), fDirection(direction)
{
    fPages.reserve(2);
    if (unit && unit->GetFittings())
        fFittings = &unit->GetFittings()->GetList();
    if (node) {
        const bool faceFrame = unit && unit->HasFaceFrame();
        // The call also sets the two blocked flags, which the rod page receives below, so it has
        // to come before the pages are built. fNoRod becomes 1 only for kNoRods and is passed to
        // the case filters.
        fNoRod = node->GetRodLockSituation(faceFrame, fTopRodBlocked, fBottomRodBlocked) == kNoRods ? 1 : 0;
    }
    fCaseTable = std::make_unique<SchlossKasten>();
    fCaseList = std::make_unique<BeschlaegeListBrowserView>();
    fCaseList->Attach(this, kCaseList, fUsage);
    fCaseList->SetTable(fCaseTable.get());
    fWatcher = std::make_unique<SearchFieldWatcher>(this, fCaseList.get(), kSearchField);
    // Both pages get the address of the same fLeftDoor, so a change made through one is seen by
    // the other.
    fCasePage = std::make_unique<SchloesserSchlossTabView>(fFittings, node, doubleDoor, usage, direction, &fLeftDoor);
    fRodPage = std::make_unique<SchloesserSchlossZubehoerTabView>(fFittings, node, doubleDoor, usage, direction,
                                                                  &fLeftDoor, fTopRodBlocked, fBottomRodBlocked);
    // fPages holds plain pointers to pages owned by the two members above. Its order is the tab
    // order and also the order of loading, event handling and saving.
    fPages.push_back(fCasePage.get());
    fPages.push_back(fRodPage.get());
    for (SchloesserTabViewBase* page : fPages) {
        page->SetDialog(this);
        page->AttachComponentView(fCaseList.get(), fCaseTable.get());
    }
}

SchloesserDialogLW::~SchloesserDialogLW() = default;

int32_t SchloesserDialogLW::CreateLayout()
{
    fDialogId = Layouts().CreateResizableLayout(GetDialogTitleString(ls::kTitleLocks), false,
                                                GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel),
                                                true, true);
    const int32_t d = fDialogId;
    // The pages learn the dialog id before CreatePane is called on them further down.
    for (SchloesserTabViewBase* page : fPages)
        page->SetDialogId(d);
    IHostLayoutDialogs& L = Layouts();
    L.CreatePullDownMenu(d, kSupplierPopup, 20);
    L.SetFirstLayoutItem(d, kSupplierPopup);
    L.CreateStaticText(d, kSearchLabel, GetDialogControlString(ls::kSearchFor), 40);
    L.SetRightItem(d, kSupplierPopup, kSearchLabel, 0, 0);
    L.CreateEditText(d, kSearchField, TXString(), 20, 1);
    L.SetRightItem(d, kSearchLabel, kSearchField, 0, 0);
    L.CreateListBrowser(d, kCaseList, 110, 8);
    L.SetBelowItem(d, kSupplierPopup, kCaseList, 0, 0);
    L.CreateTabControl(d, kTabControl);
    L.SetBelowItem(d, kCaseList, kTabControl, 0, 0);
    for (SchloesserTabViewBase* page : fPages)
        page->AddToTabControl(d, kTabControl, page->CreatePane(d));
    L.SetEdgeBinding(d, kTabControl, true, true, true, true);
    L.SetEdgeBinding(d, kCaseList, true, true, true, false);
    for (const int16_t item : {kSearchLabel, kSearchField})
        L.SetEdgeBinding(d, item, false, true, true, false);
    return d;
}

TXString SchloesserDialogLW::SelectedSupplier()
{
    TXString supplier = FromDialogText(GetSelectedChoiceString(kSupplierPopup));
    // An empty choice, as with a popup that has no entries yet, counts as all suppliers.
    return supplier.IsEmpty() ? GetControlString(kCtlAllSuppliers) : supplier;
}

void SchloesserDialogLW::InstallFilter()
{
    // The list view does not own its filter: the dialog keeps the last one alive.
    fFilter = std::make_unique<SchlossKastenFilter>(fUsage, SelectedSupplier(), kSearchIgnore, fDirection,
                                                    fCaseList.get(), fNoRod != 0);
    // Has to follow the assignment directly: that has just destroyed the previous filter, to which
    // the list would otherwise still point.
    fCaseList->SetFilter(fFilter.get());
}

void SchloesserDialogLW::RefillCases()
{
    // Renewed first, so the fill below works with the supplier chosen now.
    InstallFilter();
    fCaseList->DeleteAllRows();
    fCaseList->Fill(fFilter.get(), fCaseTable.get(), false);
}

void SchloesserDialogLW::InitItems()
{
    fCaseList->AddStandardColumns(GetControlString(ls::kCases));
    for (const int16_t title : {ls::kStop, ls::kHeight, ls::kWidth, ls::kThickness, ls::kLockMeasure})
        fCaseList->AddColumn(new ListBrowserColumn(GetControlString(title), 8));
    FillSupplierChoices(new SchlossKasten(),
                        new SchlossKastenFilter(fUsage, TXString(), kSearchIgnore, fDirection, fCaseList.get(),
                                                fNoRod != 0),
                        kSupplierPopup, this);
    for (SchloesserTabViewBase* page : fPages)
        page->InitItems();
    // Runs last, because it restores the supplier choice and the list settings, for which the
    // popup entries and the columns must already exist.
    ReadPreferences();
}

void SchloesserDialogLW::LoadValues()
{
    RefillCases();
    for (SchloesserTabViewBase* page : fPages)
        page->AfterSetup();
    // The case selection is announced before the pages load, so values set by their LoadValues are
    // not overwritten by this announcement.
    fCaseList->OnSelectionChanged();
    for (SchloesserTabViewBase* page : fPages)
        page->LoadValues();
}

void SchloesserDialogLW::AfterSetup()
{
    for (SchloesserTabViewBase* page : fPages)
        page->AfterSetup();
}

bool SchloesserDialogLW::HasInputError()
{
    // Stops at the first page that reports an error; later pages are not asked.
    for (SchloesserTabViewBase* page : fPages)
        if (page->HasInputError())
            return true;
    return false;
}

void SchloesserDialogLW::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    for (SchloesserTabViewBase* page : fPages)
        page->DispatchEvent(item, data);
    switch (item) {
    case 1:
    case 2:
        WritePreferences();
        break;
    case kSupplierPopup:
        // The selected case is noted before RefillCases deletes the rows, so it can be selected
        // again if the new supplier choice still contains it.
        fCaseList->SetSelection(FromDialogText(fCaseList->GetSelectedId()),
                                FromDialogText(fCaseList->GetSelectedSupplier()));
        RefillCases();
        break;
    case kSearchField:
    case kLayoutTimerEvent:
        // The filter is renewed ahead of the poll, so a search applies to the supplier currently
        // chosen.
        InstallFilter();
        fWatcher->Poll();
        break;
    case kCaseList: {
        fCaseList->OnSelectionChanged();
        fCaseList->StoreFavourite(fCaseTable.get());
        // The pages already had this event before the switch, when the list had not yet processed
        // it. This second pass lets them react to the new case selection.
        for (SchloesserTabViewBase* page : fPages)
            page->DispatchEvent(item, data);
        break;
    }
    case kSetupEvent:
        Layouts().SetTimer(fDialogId, SearchFieldWatcher::kTimerMilliseconds);
        break;
    default:
        break;
    }
}

void SchloesserDialogLW::OnOK()
{
    // Both doors of a pair lose their lock; only the door shown gets the new one.
    if (fFittings && fNode)
        fFittings->RemoveLockFittings(fNode->GetId());
    for (SchloesserTabViewBase* page : fPages)
        page->SaveValues();
}

void SchloesserDialogLW::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    // The stored lock case is handed to the supplier choice along with the preferences; without a
    // fitting list or node there is none and null is passed.
    const FittingRecord* caseRecord = fFittings && fNode ? fFittings->FindLockBox(fNode->GetId()) : nullptr;
    ReadSupplierChoice(reader, kSupplierPopup, this, caseRecord, TXString());
    fCaseList->ReadPreferencesNoSortState(reader, "SK");
    for (SchloesserTabViewBase* page : fPages)
        page->ReadPreferences(reader);
}

void SchloesserDialogLW::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, false);
    WriteDialogSize(writer);
    WriteSupplierChoice(writer, kSupplierPopup, this, TXString());
    // Uses the same "SK" prefix as ReadPreferences, so the list finds its settings again.
    fCaseList->WritePreferences(writer, "SK");
    for (SchloesserTabViewBase* page : fPages)
        page->WritePreferences(writer);
}
