/*
 * Compares the installed version with the one in the update server's XML reply and tells the user
 * the outcome. UpdateCheck::Load reads the current version from the resources, then fetches the
 * reply and sorts its elements into lists, from which the getters and IsUpdateAvailable answer.
 * The silent and the interactive check differ in what they show from the same data. The
 * preferences dialog edits the stored on/off state and frequency and can start the interactive
 * check.
 */
#include "shop/UpdateCheck.h"

#include <cstdlib>

#include "core/settings/DialogPreferences.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWLogger.h"
#include "core/text/LocaleTexts.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/CStringXMLData.h"
#include "dialogs/LWMessageDialog.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IXMLFile.h"
#include "shop/DownloadClient.h"
#include "shop/ShopClient.h"
#include "shop/ShopSettings.h"
#include "shop/UpdatePreferences.h"
#include "shop/ShopNewsFeed.h"
#include "shop/XMLElementAccess.h"

namespace {

const char* const kPreferenceFile = "dP_ShopUpdatePreferences.txt";

// Text without a leading number gives 0, so an unreadable version part compares as 0.
int16_t AsShort(const TXString& text) { return static_cast<int16_t>(std::atoi(text.c_str())); }

}  // namespace

TXString GetUpdateCheckAddress()
{
    const TXString server = GetUpdateServerAddress();
    if (server.IsEmpty())
        return TXString();
    TXString path = GetResourceString(kListUpdateCheck, kUpdateAddress);
    // The server address already ends with "/", so leading slashes of the path are dropped: "S/"
    // and "//a/b" give "S/a/b".
    while (!path.IsEmpty() && path.bytes()[0] == '/')
        path = path.Mid(1);
    return server + path;
}

void UpdateCheck::Load()
{
    ReadCurrentVersion();
    FetchReply();
}

void UpdateCheck::ReadCurrentVersion()
{
    // The resource names are shifted against the fields: the year is the major version, the major
    // the minor version and the minor the build. The same order must hold for the reply's
    // majorversion, minorversion and buildno.
    fCurrentMajor = AsShort(GetResourceString(kListUpdateCheck, kUpdateYear));
    fCurrentMinor = AsShort(GetResourceString(kListUpdateCheck, kUpdateMajor));
    fCurrentBuild = AsShort(GetResourceString(kListUpdateCheck, kUpdateMinor));
}

void UpdateCheck::FetchReply()
{
    const TXString address = GetUpdateCheckAddress();
    // Returning here leaves the lists empty and ReplyUnreadable false, since no reply arrived that
    // could be unreadable.
    if (address.IsEmpty() || !URLExists(address))
        return;
    const TXString reply = DownloadUrl(address);
    // ReadReply reports a bad structure by throwing, while ReadBuffer returns a code; both end in
    // NoteUnreadableReply, so an XMLException does not reach the caller of Load.
    try {
        CStringXMLData data(reply);
        auto xml = QueryHostInterface<IXMLFile>();
        if (!xml)
            return;
        XMLElement root;
        if (const int result = xml->ReadBuffer(data, root); result != 0) {
            NoteUnreadableReply(XMLReadErrorText(result));
            return;
        }
        ReadReply(root);
    } catch (const XMLException& e) {
        NoteUnreadableReply(e.GetMessage());
    }
}

void UpdateCheck::NoteUnreadableReply(const TXString& reason)
{
    // The interactive check tests this flag; the silent one does not, so there the log entry is
    // the only trace.
    fReplyUnreadable = true;
    LWLogger::Instance().AddMessage("Update check: the reply of " + GetUpdateCheckAddress() +
                                    " could not be read: " + reason);
}

void UpdateCheck::ReadReply(const XMLElement& root)
{
    // With a null element ThrowElementError throws code 1 and ignores its second argument, so the
    // logged reason is the text "1".
    if (root.children.empty())
        ThrowElementError(nullptr, 0);
    for (const XMLElement& child : root.children) {
        // Names compare ignoring case (the host text's comparison).
        const TXString& name = child.name;
        // The node is made before the name is known and then moved into one list. A child with
        // another name is skipped, its node being freed at the end of the pass.
        std::unique_ptr<StringForLanguageNode> node = MakeLanguageNode(child);
        if (name == "majorversion")
            fMajorNodes.AddFirst(std::move(node));
        else if (name == "minorversion")
            fMinorNodes.AddFirst(std::move(node));
        else if (name == "buildno")
            fBuildNodes.AddFirst(std::move(node));
        else if (name == "noupdatenecessarymsg")
            fNoUpdateTexts.AddFirst(std::move(node));
        else if (name == "noupdatenecessaryadvice")
            fNoUpdateTexts.AddSecond(std::move(node));
        else if (name == "updatenecessarymsg")
            fUpdateTexts.AddFirst(std::move(node));
        else if (name == "updatenecessaryadvice")
            fUpdateTexts.AddSecond(std::move(node));
        else if (name == "newpluginurl")
            fNewPlugInNodes.AddFirst(std::move(node));
    }
}

bool UpdateCheck::IsUpdateAvailable() const
{
    const int16_t major = AsShort(fMajorNodes.GetFirst());
    const int16_t minor = AsShort(fMinorNodes.GetFirst());
    const int16_t build = AsShort(fBuildNodes.GetFirst());
    // The first part that differs decides. With 29.1.5 installed, 29.2.0 is an update although its
    // build is lower, 28.9.9 is none, and 29.1.5 itself is none either.
    if (major != fCurrentMajor)
        return major > fCurrentMajor;
    if (minor != fCurrentMinor)
        return minor > fCurrentMinor;
    return build > fCurrentBuild;
}

TXString UpdateCheck::GetNewPlugInUrl() const
{
    const TXString url = fNewPlugInNodes.GetFirst();
    // The address comes from the reply, so it is checked before it can reach ShowLinkMessage.
    return IsWebAddress(url) ? url : TXString();
}

bool IsUpdateCheckDue() { return false; }

void CheckForUpdatesIfDue()
{
    if (IsUpdateCheckDue()) {
        bool newDownloads = false;
        RunScheduledUpdateCheck(newDownloads);
    }
}

// The version check runs in either edition: the edition test it had in the catalogue-only edition is
// always true there, and the full edition is this build's default.
void RunScheduledUpdateCheck(bool& newDownloads)
{
    CheckForUpdateSilently();
    PollShopOrdersQuietly(newDownloads);
    // With frequency code 0, IsUpdateDueByFrequency answers false from here on until the flag is
    // set again.
    ClearStartupCheckFlag();
}

void CheckForUpdatesNow()
{
    CheckForUpdateInteractively();
    // Needed as an argument of the poll; its result is not used here.
    bool newDownloads = false;
    PollShopOrders(false, newDownloads);
    // A check by hand also uses up the start-up request.
    ClearStartupCheckFlag();
    // The user asked: the news feed is fetched too, so the news pane shows it at its next opening.
    ShopNews news;
    news.FetchAndStore(GetShopNewsFeedAddress());
}

// Speaks up only for a newer version; having no update, no reply or an unreadable reply shows no
// message from here.
void CheckForUpdateSilently()
{
    UpdateCheck check;
    check.Load();
    if (check.IsUpdateAvailable())
        ShowLinkMessage(check.GetUpdateMessage(), check.GetUpdateAdvice(), check.GetNewPlugInUrl());
}

void CheckForUpdateInteractively()
{
    UpdateCheck check;
    check.Load();
    // Tested before the versions, because an unreadable reply may have left the lists empty or
    // partly filled, and comparing them would then report a result the server never gave.
    if (check.ReplyUnreadable())
        ShowAlertMessage(GetMessageString(kMsgUpdateReplyUnreadable), GetMessageString(kMsgShopCommandsAdvice));
    else if (check.IsUpdateAvailable())
        ShowLinkMessage(check.GetUpdateMessage(), check.GetUpdateAdvice(), check.GetNewPlugInUrl());
    else
        ShowLinkMessage(check.GetNoUpdateMessage(), check.GetNoUpdateAdvice(), TXString());
}

// The preferences dialog -------------------------------------------------------------------------------

ShopUpdatePreferencesDialog::ShopUpdatePreferencesDialog()
    : fActive(IsCheckForUpdatesActive()), fFrequency(GetUpdateFrequency())
{
}

int32_t ShopUpdatePreferencesDialog::CreateLayout()
{
    IHostLayoutDialogs& l = Host().LayoutDialogs();
    const int32_t d = l.CreateLayout(GetDialogTitleString(kTitlePreferences), false, GetDialogControlString(kCtlOK),
                                     GetDialogControlString(kCtlCancel));
    SetDialogId(d);
    l.CreateCheckBox(d, kActive, GetDialogControlString(kCtlCheckForUpdates));
    l.SetFirstLayoutItem(d, kActive);
    l.CreatePullDownMenu(d, kFrequency, 35);
    l.SetBelowItem(d, kActive, kFrequency, 3, 0);
    l.CreatePushButton(d, kCheckNow, GetDialogControlString(kCtlCheckNow));
    l.SetRightItem(d, kFrequency, kCheckNow, 0, 0);
    return d;
}

void ShopUpdatePreferencesDialog::InitItems()
{
    // The order of these ids is the meaning of the stored frequency code: position 0 is at
    // start-up and position 4 monthly, as IsUpdateDueByFrequency expects. A new entry in the
    // middle would change what stored codes stand for.
    fEntries.Clear();
    for (int16_t id : {kCtlOnStartup, kCtlDaily, kCtlWeekly, kCtlEveryTwoWeeks, kCtlMonthly})
        fEntries.Append(GetDialogControlString(id));
}

void ShopUpdatePreferencesDialog::LoadValues()
{
    DialogPreferencesReader preferences(kPreferenceFile);
    SetItemChecked(kActive, fActive);
    int16_t index = 0;
    // InitItems must have filled fEntries by now. The choices are inserted from index 0 upwards,
    // so the selected index can be used as the frequency code without a table.
    for (const TXString& entry : fEntries)
        Host().LayoutDialogs().InsertChoice(GetDialogId(), kFrequency, entry, index++);
    // The choice can be selected only once the entries are in the menu.
    SelectChoice(kFrequency, static_cast<int16_t>(fFrequency));
    EnableItem(kFrequency, fActive);
}

void ShopUpdatePreferencesDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    // The menu follows the box at once, but nothing is stored before OK. "Check now" runs while
    // the dialog is still open, whatever the box says.
    if (item == kActive)
        EnableItem(kFrequency, IsItemChecked(kActive));
    else if (item == kCheckNow)
        CheckForUpdatesNow();
}

void ShopUpdatePreferencesDialog::ReadControls()
{
    fActive = IsItemChecked(kActive);
    fFrequency = GetSelectedChoiceIndex(kFrequency);
}

void ShopUpdatePreferencesDialog::OnOK()
{
    ReadControls();
    // The old values must be read before the setters below overwrite them, or switching the check
    // on could not be noticed.
    const bool wasActive = IsCheckForUpdatesActive();
    const int16_t oldFrequency = GetUpdateFrequency();
    SetCheckForUpdatesActive(fActive);
    // Turning the check on or choosing another frequency stamps the current time, so the new
    // interval counts from now: going from weekly to daily starts a full day. With the box
    // unticked, a changed frequency is not stored.
    if (fActive && (fFrequency != oldFrequency || !wasActive)) {
        SetLastCheckForUpdates(CurrentTimeText());
        SetUpdateFrequency(static_cast<int16_t>(fFrequency));
    }
    DialogPreferencesWriter preferences(kPreferenceFile, false);
}

bool RunShopUpdatePreferencesDialog()
{
    ShopUpdatePreferencesDialog dialog;
    return dialog.Run();
}
