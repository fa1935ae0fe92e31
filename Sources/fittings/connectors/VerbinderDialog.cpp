/*
 * Runs a dialog made of one or two pages that it does not own. BindPages collects the pages that
 * are present in fPages, and the layout steps (creation, events, set-up, loading, checking,
 * saving, preferences) loop over that list, while the setters address a page by its own pointer
 * and skip it when it is null. CreateLayout has to come before the steps that use fDialogId. The
 * dialog also starts the timer on which the pages' delayed search depends.
 */
#include "fittings/connectors/VerbinderDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "fittings/connectors/DuebelTabView.h"
#include "fittings/connectors/VerbinderStrings.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

}  // namespace

VerbinderDialog::VerbinderDialog(CabinetUnit* unit, VerbinderTabView* connectorPage, DuebelTabView* dowelPage)
    : fDowelPage(dowelPage), fConnectorPage(connectorPage), fUnit(unit)
{
    BindPages();
}

// fDowelPage stays null here, so the calls meant for the dowel page do nothing.
VerbinderDialog::VerbinderDialog(CabinetUnit* unit, VerbinderTabView* connectorPage)
    : fSinglePage(true), fConnectorPage(connectorPage), fUnit(unit)
{
    BindPages();
}

// The order of insertion is the order of every later loop: the connector page comes first in the
// tabs, in event handling and in saving. Null pages are left out, so those loops need no check.
// Each page knows its dialog before its Init runs.
void VerbinderDialog::BindPages()
{
    if (fConnectorPage)
        fPages.push_back(fConnectorPage);
    if (fDowelPage)
        fPages.push_back(fDowelPage);
    for (BeschlaegeTabView* page : fPages) {
        page->SetDialog(this);
        page->Init();
    }
}

// This setter and those below accept any combination of pages; a value for an absent page is
// dropped.
void VerbinderDialog::SetFirstThickness(double value)
{
    if (fConnectorPage)
        fConnectorPage->SetFirstThickness(value);
    if (fDowelPage)
        fDowelPage->SetFirstThickness(value);
}

void VerbinderDialog::SetSecondThickness(double value)
{
    if (fConnectorPage)
        fConnectorPage->SetSecondThickness(value);
    if (fDowelPage)
        fDowelPage->SetSecondThickness(value);
}

void VerbinderDialog::SetJointLength(double length)
{
    if (fConnectorPage)
        fConnectorPage->SetJointLength(length);
    if (fDowelPage)
        fDowelPage->SetJointLength(length);
}

void VerbinderDialog::SetSecondJointLength(double length)
{
    if (fConnectorPage)
        fConnectorPage->SetSecondJointLength(length);
    if (fDowelPage)
        fDowelPage->SetSecondJointLength(length);
}

void VerbinderDialog::SetRecessFront(double length)
{
    if (fConnectorPage)
        fConnectorPage->SetRecessFront(length);
    if (fDowelPage)
        fDowelPage->SetRecessFront(length);
}

void VerbinderDialog::SetRecessBack(double length)
{
    if (fConnectorPage)
        fConnectorPage->SetRecessBack(length);
    if (fDowelPage)
        fDowelPage->SetRecessBack(length);
}

// Each page has its own count and distances, so the two pairs must not be mixed up: the first goes
// to the connectors, the second to the dowels.
void VerbinderDialog::SetCountAndDistances(int16_t count, const TXString& distances, int16_t dowelCount,
                                           const TXString& dowelDistances)
{
    if (fConnectorPage)
        fConnectorPage->SetCountAndDistances(count, distances);
    if (fDowelPage)
        fDowelPage->SetCountAndDistances(dowelCount, dowelDistances);
}

void VerbinderDialog::SetJointKind(int32_t kind)
{
    if (fDowelPage)
        fDowelPage->SetJointKind(kind);
}

// Only the connector page takes these values; SetJointKind serves the dowel page separately.
void VerbinderDialog::SetJointParameters(int32_t boltMode, bool modeFlag, double jointAngle, int32_t jointKind)
{
    if (fConnectorPage)
        fConnectorPage->SetJointParameters(boltMode, modeFlag, jointAngle, jointKind);
}

void VerbinderDialog::SetListThickness(double value)
{
    if (fConnectorPage)
        fConnectorPage->SetListThickness(value);
}

void VerbinderDialog::SetListMode(int32_t mode)
{
    if (fConnectorPage)
        fConnectorPage->SetListMode(mode);
}

// This and the next two setters need both a dowel page and the two-page form.
void VerbinderDialog::SetDowelReserve(double value)
{
    if (fDowelPage && !fSinglePage)
        fDowelPage->SetReserve(value);
}

void VerbinderDialog::SetDowelSecondValue(double value)
{
    if (fDowelPage && !fSinglePage)
        fDowelPage->SetSecondValue(value);
}

void VerbinderDialog::SetDowelThickness(double value)
{
    if (fDowelPage && !fSinglePage)
        fDowelPage->SetThickness(value);
}

// 0 stands for a dialog without a connector page, so callers cannot tell it from a thickness of 0.
double VerbinderDialog::GetFirstThickness() const { return fConnectorPage ? fConnectorPage->GetFirstThickness() : 0; }

// Null without a connector page; otherwise whatever the page returns. The same holds for
// GetBoltRecord.
FittingRecord* VerbinderDialog::GetConnectorRecord() const
{
    return fConnectorPage ? fConnectorPage->GetConnectorRecord() : nullptr;
}

FittingRecord* VerbinderDialog::GetBoltRecord() const
{
    return fConnectorPage ? fConnectorPage->GetBoltRecord() : nullptr;
}

int32_t VerbinderDialog::CreateLayout()
{
    fDialogId = Layouts().CreateResizableLayout(GetDialogTitleString(verbinderstrings::kTitleConnectors), false,
                                                GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel),
                                                true, true);
    // The pages get the id before any of them creates items.
    for (BeschlaegeTabView* page : fPages)
        page->SetDialogId(fDialogId);
    // A tab control is built only for two pages. A lone connector page puts its items directly
    // into the layout.
    if (fPages.size() < 2) {
        if (fConnectorPage)
            fConnectorPage->CreateItemsWithoutTab(fDialogId);
        return fDialogId;
    }
    Layouts().CreateTabControl(fDialogId, kTabControl);
    Layouts().SetFirstLayoutItem(fDialogId, kTabControl);
    Layouts().SetEdgeBinding(fDialogId, kTabControl, true, true, true, true);
    // Each page creates its pane first and is then added to the tab control, so the tabs follow
    // the order of fPages.
    for (BeschlaegeTabView* page : fPages)
        page->AddToTabControl(fDialogId, kTabControl, page->CreatePane(fDialogId));
    return fDialogId;
}

// item is passed by reference, so the pages see the number as the base class leaves it, and a page
// may change it for those after it and for the checks below.
void VerbinderDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    for (BeschlaegeTabView* page : fPages)
        page->DispatchEvent(item, data);
    // Items 1 and 2 both store the preferences, after the pages have handled the event.
    if (item == 1 || item == 2)
        WritePreferences();
    // The timer starts after the pages have handled set-up. Its ticks let a search field notice
    // that typing has stopped even when no further event arrives.
    if (item == kSetupEvent)
        Layouts().SetTimer(fDialogId, SearchFieldWatcher::kTimerMilliseconds);
}

void VerbinderDialog::InitItems()
{
    // A joint with dowels but no connector opens on its dowels.
    if (fConnectorPage && fDowelPage && !fSinglePage && !fConnectorPage->FindConnectorRecord() &&
        fDowelPage->FindRecord())
        ShowTabPane(kTabControl, DuebelTabView::kPane);
    // All pages get their list columns before any page initialises its items, and the preferences
    // are read last, so that stored settings are applied to lists that already exist.
    for (BeschlaegeTabView* page : fPages)
        page->AddListColumns();
    for (BeschlaegeTabView* page : fPages)
        page->InitItems();
    ReadPreferences();
}

void VerbinderDialog::LoadValues()
{
    for (BeschlaegeTabView* page : fPages)
        page->LoadValues();
}

// Saves in page order, the connectors before the dowels.
void VerbinderDialog::OnOK()
{
    for (BeschlaegeTabView* page : fPages)
        page->SaveValues();
}

void VerbinderDialog::AfterSetup()
{
    for (BeschlaegeTabView* page : fPages)
        page->AfterSetup();
}

// Stops at the first page that reports an error; the pages after it are not asked.
bool VerbinderDialog::HasInputError()
{
    for (BeschlaegeTabView* page : fPages)
        if (page->HasInputError())
            return true;
    return false;
}

// Reads in the order in which WritePreferences writes: the dialog size, then each page. Keep the
// two in step.
void VerbinderDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    for (BeschlaegeTabView* page : fPages)
        page->ReadPreferences(reader);
}

void VerbinderDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, false);
    WriteDialogSize(writer);
    for (BeschlaegeTabView* page : fPages)
        page->WritePreferences(writer);
}
