#include "worktop/ArbeitsplattenMopsenDialogLW.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostResources.h"
#include "worktop/ArbeitsplattenResourceList.h"
#include "worktop/WorktopProfiles.h"
#include "worktop/WorktopQueries.h"

ArbeitsplattenMopsenDialogLW::ArbeitsplattenMopsenDialogLW() : fProfiles(std::make_unique<ArbeitsplattenResourceList>())
{
    fProfiles->BuildFromLibrary(GetWorktopProfileFolder(), GetDialogControlString(kCtlProfiles));
}

ArbeitsplattenMopsenDialogLW::~ArbeitsplattenMopsenDialogLW() = default;

bool ArbeitsplattenMopsenDialogLW::HasProfiles() const { return fProfiles->GetCount() > 0; }

int32_t ArbeitsplattenMopsenDialogLW::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    fDialogId = layouts.CreateLayout(GetDialogControlString(kCtlSelectProfile), false, GetDialogControlString(kCtlOK),
                                     GetDialogControlString(kCtlCancel));
    layouts.CreateGroupBox(fDialogId, kProfileGroup, TXString(), false);
    layouts.CreateThumbnailPopup(fDialogId, kProfilePopup);
    layouts.SetFirstLayoutItem(fDialogId, kProfileGroup);
    layouts.SetFirstGroupItem(fDialogId, kProfileGroup, kProfilePopup);
    return fDialogId;
}

void ArbeitsplattenMopsenDialogLW::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    // Size and position are kept on Cancel too.
    if (item == 2)
        WritePreferences();
}

void ArbeitsplattenMopsenDialogLW::InitItems()
{
    ReadPreferences();
    FillProfilePopup();
    fProfileName = GetSelectedWorktopProfileName();
    SelectProfileEntry(fProfileName);
}

void ArbeitsplattenMopsenDialogLW::AfterSetup() { EnableItem(1, HasProfiles()); }

void ArbeitsplattenMopsenDialogLW::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
}

void ArbeitsplattenMopsenDialogLW::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, false);
    WriteDialogSize(writer);
}

void ArbeitsplattenMopsenDialogLW::FillProfilePopup()
{
    // The host shows each entry handed to its preview with the dialog and the item as a thumbnail.
    for (int32_t i = 1; i <= fProfiles->GetCount(); ++i)
        Host().Resources().PreviewResourceListEntry(fProfiles->GetListId(), i, fDialogId, kProfilePopup);
}

void ArbeitsplattenMopsenDialogLW::SelectProfileEntry(const TXString& name)
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int16_t entry = name.IsEmpty() ? int16_t(-1) : layouts.FindChoice(fDialogId, kProfilePopup, name);
    if (entry >= 0)
        layouts.SelectChoice(fDialogId, kProfilePopup, entry, true);
}

TXString ArbeitsplattenMopsenDialogLW::GetResourceName(MCObjectHandle resource)
{
    return resource ? Host().Document().GetObjectName(resource) : TXString();
}

bool ArbeitsplattenMopsenDialogLW::AdoptImportedProfile(MCObjectHandle symbol)
{
    IHostDocument& doc = Host().Document();
    fProfileName = GetResourceName(symbol);
    const MCObjectHandle container = doc.GetNamedObject(GetDialogControlString(kCtlProfiles));
    // Without a "Profiles" folder the profile stays where the import put it.
    if (!symbol || !container)
        return false;
    return doc.AddToContainer(symbol, container);
}

void ArbeitsplattenMopsenDialogLW::OnOK()
{
    const int16_t chosen = Host().LayoutDialogs().GetThumbnailPopupSelection(fDialogId, kProfilePopup);
    AdoptImportedProfile(fProfiles->ImportResource(chosen));
    WritePreferences();
}

bool ArbeitsplattenMopsenDialogLW::ImportProfileByName(const TXString& name)
{
    return AdoptImportedProfile(fProfiles->ImportResourceByName(name));
}
