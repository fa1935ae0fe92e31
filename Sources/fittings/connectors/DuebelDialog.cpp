/*
 * Runs a wooden-pin pane as the page of a resizable dialog, forwarding the dialog's steps to it
 * through fPanes. The constructor binds and resets the pane, CreateLayout builds the controls,
 * InitItems and LoadValues fill them, and OnOK lets the pane store its result. Without a pane
 * fPanes stays empty and the forwarding loops do nothing.
 */
#include "fittings/connectors/DuebelDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "fittings/connectors/DuebelTabView.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr const char* kPreferenceFile = "dP_DuebelDialog.txt";

}  // namespace

DuebelDialog::DuebelDialog(CabinetUnit* unit, DuebelTabView* pane) : fPane(pane), fUnit(unit)
{
    fPanes.reserve(2);
    if (pane)
        fPanes.push_back(pane);
    for (DuebelTabView* view : fPanes) {
        // The dialog must be set before Init, because Init passes it on to the pane's list, detail
        // view and search field watcher.
        view->SetDialog(this);
        view->Init();
    }
}

void DuebelDialog::SetRecessFront(double length)
{
    for (DuebelTabView* view : fPanes)
        view->SetRecessFront(length);
}

void DuebelDialog::SetRecessBack(double length)
{
    for (DuebelTabView* view : fPanes)
        view->SetRecessBack(length);
}

void DuebelDialog::SetSecondThickness(double length)
{
    for (DuebelTabView* view : fPanes)
        view->SetSecondThickness(length);
}

int32_t DuebelDialog::CreateLayout()
{
    fDialogId = Layouts().CreateResizableLayout(GetDialogTitleString(kTitleWoodenPins), false,
                                                GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel),
                                                true, true);
    CreatePanes(fDialogId);
    return fDialogId;
}

void DuebelDialog::CreatePanes(int32_t d)
{
    for (DuebelTabView* view : fPanes)
        view->SetDialogId(d);
    Layouts().CreateTabControl(d, kTabControl);
    Layouts().SetFirstLayoutItem(d, kTabControl);
    Layouts().SetEdgeBinding(d, kTabControl, true, true, true, true);
    // This has to follow the constructor's Init, which clears the drawer flag, and precede
    // InitItems, where LoadFittings reads it.
    if (fPane)
        fPane->UseDrawerDefaults();
    for (DuebelTabView* view : fPanes)
        view->AddToTabControl(d, kTabControl, view->CreatePane(d));
}

void DuebelDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    // The panes see the item as the base class left it, since it is passed by reference.
    for (DuebelTabView* view : fPanes)
        view->DispatchEvent(item, data);
    // Written after the panes have handled the event, so what they changed is included.
    if (item == 1 || item == 2)
        WritePreferences();
    if (item == kSetupEvent)
        Layouts().SetTimer(fDialogId, SearchFieldWatcher::kTimerMilliseconds);
}

void DuebelDialog::InitItems()
{
    // Columns are created before ShowValues, which already works on the list when it selects the
    // stored record's article.
    for (DuebelTabView* view : fPanes)
        view->CreateColumns();
    for (DuebelTabView* view : fPanes)
        view->ShowValues();
    ReadPreferences();
}

void DuebelDialog::LoadValues()
{
    for (DuebelTabView* view : fPanes)
        view->LoadValues();
}

void DuebelDialog::OnOK()
{
    for (DuebelTabView* view : fPanes)
        view->SaveValues();
}

void DuebelDialog::AfterSetup()
{
    for (DuebelTabView* view : fPanes)
        view->EnableControls();
}

bool DuebelDialog::HasInputError()
{
    for (DuebelTabView* view : fPanes)
        if (view->HasInputError())
            return true;
    return false;
}

void DuebelDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    // The dialog size is read before the pane settings, in the order WritePreferences uses.
    ReadDialogSize(reader);
    for (DuebelTabView* view : fPanes)
        view->ReadPreferences(reader);
}

void DuebelDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, false);
    WriteDialogSize(writer);
    for (DuebelTabView* view : fPanes)
        view->WritePreferences(writer);
}
