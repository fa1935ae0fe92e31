/*
 * Shows where the package's folders are and which version each holds, first in a layout dialog and
 * then as text on the clipboard. One table of groups drives both outputs, so they list the same
 * folders in the same order. Versions come from a small key file in each folder, read anew each
 * time one is needed. Items are numbered as group id plus a fixed offset, and both the layout code
 * and the event handler rely on that sum.
 */
#include "dialogs/VersionInfoDialog.h"

#include <algorithm>

#include "core/files/LWFileReader.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/HostFolders.h"
#include "core/text/ProductName.h"
#include "core/files/Clipboard.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr const char* kVersionFileName = "lwversion.txt";
// Added to a group id: the group 100 has its version text at 104, its path text at 105 and its
// button at 106. Group ids must therefore lie more than 6 apart; the closest two, 90 and 100, do.
constexpr int16_t kVersionLabel = 1;
constexpr int16_t kPathLabel = 2;
constexpr int16_t kVersionText = 4;
constexpr int16_t kPathText = 5;
constexpr int16_t kShowContentButton = 6;

struct FolderGroup {
    int16_t groupId;
    int16_t labelId;
    bool withVersion;
};

// The order here is that of creation and of the summary. The order on screen is set by the chain
// of SetBelowItem calls in CreateLayout, so a new group needs an entry there, in GroupFolder and
// in DispatchEvent too.
const FolderGroup kGroups[] = {
    {VersionInfoDialog::kUserGroup, kCtlVersionUserSettings, false},
    {VersionInfoDialog::kResourcesGroup, kCtlVersionResources, true},
    {VersionInfoDialog::kDataGroup, kCtlVersionData, true},
    {VersionInfoDialog::kPlugInsGroup, kCtlVersionPlugIns, true},
};

TXString PlugInsPackageFolder()
{
    return GetProgramPlugInsLWFolder();
}

// The folder each group shows, in the order of kGroups.
TXString GroupFolder(int16_t groupId)
{
    switch (groupId) {
        case VersionInfoDialog::kUserGroup: return GetUserFolder();
        case VersionInfoDialog::kResourcesGroup: return GetDataFolder();
        case VersionInfoDialog::kDataGroup: return GetSettingsFolder();
        // The backslash is needed because ReadVersionFile appends the file name directly to the
        // folder.
        case VersionInfoDialog::kPlugInsGroup: return PlugInsPackageFolder() + "\\";
        default: return TXString();
    }
}

TXString ReadTrimmed(LWFileReader& reader, const char* key)
{
    TXString value = reader.GetText(key);
    // Without this a value of blanks alone would not count as empty in FormatVersionText.
    value.Trim(" \t\r\n");
    return value;
}

TXString FolderVersionText(const TXString& folder)
{
    TXString major, minor, buildDate;
    ReadVersionFile(folder, major, minor, buildDate);
    return FormatVersionText(major, minor, buildDate);
}

}  // namespace

void ReadVersionFile(const TXString& folder, TXString& major, TXString& minor, TXString& buildDate)
{
    LWFileReader reader;
    reader.SetAlertOnFailure(false);
    // Any result but 0 is a failure. The callers here pass fresh, empty strings, so a missing file
    // ends as the "not found" text.
    if (reader.Open(folder + kVersionFileName) != 0)
        return;
    major = ReadTrimmed(reader, "MajorVersion");
    minor = ReadTrimmed(reader, "MinorVersion");
    buildDate = ReadTrimmed(reader, "BuildDate");
}

TXString FormatVersionText(const TXString& major, const TXString& minor, const TXString& buildDate)
{
    // One value is enough to get the full pattern: "5", "2" and "1 May" give "5 F2 (1 May)", and
    // with an empty minor value "5 F (1 May)".
    if (major.IsEmpty() && minor.IsEmpty() && buildDate.IsEmpty())
        return GetDialogControlString(kCtlVersionNotFound);
    return major + " F" + minor + " (" + buildDate + ")";
}

TXString PackageFolderName()
{
    return "lw";
}

// Empty when the version file cannot be read, unlike GetPluginVersionText, which then answers the
// "not found" text.
TXString GetResourceBuildDate()
{
    TXString major, minor, buildDate;
    ReadVersionFile(GetResourceFilePath(TXString()), major, minor, buildDate);
    return buildDate;
}

TXString GetPluginVersionText()
{
    return FolderVersionText(PlugInsPackageFolder() + "\\");
}

void AddFolderGroup(VersionInfoDialog& dialog, int16_t g, const TXString& label, const TXString& folder,
                    bool withVersion)
{
    IHostLayoutDialogs& host = Host().LayoutDialogs();
    const int32_t id = dialog.GetDialogId();
    const auto item = [g](int16_t n) { return static_cast<int16_t>(g + n); };
    TXString versionText;
    if (withVersion)
        versionText = FolderVersionText(folder);
    host.CreateGroupBox(id, g, label, true);
    // Both labels as wide as the wider: the texts right of them start at one x where they are placed,
    // so shifting one into line later cannot push it under its group's button.
    const TXString versionLabel = GetDialogControlString(kCtlVersionLabel);
    const TXString pathLabel = GetDialogControlString(kCtlVersionPath);
    // Labels of 8 and 5 characters both get the width 8.
    const auto labelChars = static_cast<int16_t>(std::max(versionLabel.GetLength(), pathLabel.GetLength()));
    if (withVersion) {
        host.CreateStaticText(id, item(kVersionLabel), versionLabel, labelChars);
        // The group's first item is the version label if there is one, otherwise the path label;
        // the other items hang on it to the right or below.
        host.SetFirstGroupItem(id, g, item(kVersionLabel));
        host.CreateStaticText(id, item(kVersionText), versionText, -1);
        host.SetRightItem(id, item(kVersionLabel), item(kVersionText), 0, 0);
    }
    host.CreateStaticText(id, item(kPathLabel), pathLabel, labelChars);
    if (withVersion)
        host.SetBelowItem(id, item(kVersionLabel), item(kPathLabel), 0, 0);
    else
        host.SetFirstGroupItem(id, g, item(kPathLabel));
    host.CreateStaticText(id, item(kPathText), LayoutManagerDialog::MakeDialogText(folder), 70);
    host.SetRightItem(id, item(kPathLabel), item(kPathText), 0, 0);
    host.CreatePushButton(id, item(kShowContentButton), GetDialogControlString(kCtlShowContent));
    host.SetRightItem(id, item(kPathText), item(kShowContentButton), 5, 0);
    // All groups share the one alignment id, so their texts form a single column down the dialog.
    // The version text exists only under this condition and must not be aligned without it.
    if (withVersion)
        host.AlignItemEdge(id, item(kVersionText), kAlignLeftEdge, VersionInfoDialog::kAlignGroup, kAlignByResize);
    host.AlignItemEdge(id, item(kPathText), kAlignLeftEdge, VersionInfoDialog::kAlignGroup, kAlignByResize);
}

int32_t VersionInfoDialog::CreateLayout()
{
    IHostLayoutDialogs& host = Host().LayoutDialogs();
    const TXString title = ExpandProductName(GetDialogTitleString(kTitleVersionInfo), TXString());
    const int32_t id = host.CreateLayout(title, false, GetDialogControlString(kCtlOK), TXString());
    // Has to come before the groups are added, since AddFolderGroup takes the layout id from the
    // dialog.
    SetDialogId(id);
    for (const FolderGroup& group : kGroups)
        AddFolderGroup(*this, group.groupId, GetDialogControlString(group.labelId), GroupFolder(group.groupId),
                       group.withVersion);
    host.SetFirstLayoutItem(id, kUserGroup);
    host.SetBelowItem(id, kUserGroup, kResourcesGroup, 0, 0);
    host.SetBelowItem(id, kResourcesGroup, kDataGroup, 0, 0);
    host.SetBelowItem(id, kDataGroup, kPlugInsGroup, 0, 0);
    return id;
}

void VersionInfoDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The item goes to the base by reference, so the switch below works on the value the base
    // leaves in it.
    LayoutManagerDialog::DispatchEvent(context, item, data);
    switch (item) {
        // Each case must open the folder that GroupFolder shows for the same group. For example,
        // item 126 is the button of kDataGroup (120 + 6) and opens GetSettingsFolder.
        case kUserGroup + kShowContentButton: ShellOpen(GetUserFolder()); break;
        case kResourcesGroup + kShowContentButton: ShellOpen(GetDataFolder()); break;
        case kDataGroup + kShowContentButton: ShellOpen(GetSettingsFolder()); break;
        case kPlugInsGroup + kShowContentButton: ShellOpen(PlugInsPackageFolder()); break;
        default: break;
    }
}

void AppendFolderSummary(TXString& text, const TXString& label, const TXString& folder, bool withVersion)
{
    text += label + "\r\n";
    if (withVersion)
        text += GetDialogControlString(kCtlVersionLabel) + FolderVersionText(folder) + "\r\n";
    text += GetDialogControlString(kCtlVersionPath) + folder + "\r\n";
    text += "\r\n";
}

TXString VersionInfoSummary()
{
    TXString text;
    for (const FolderGroup& group : kGroups)
        AppendFolderSummary(text, GetDialogControlString(group.labelId), GroupFolder(group.groupId),
                            group.withVersion);
    return text;
}

void ShowVersionInfo()
{
    EnsureProgramFolders();
    VersionInfoDialog dialog;
    dialog.Run();
    // Built only after Run has returned, so the version files are read a second time for it.
    SetClipboardText(VersionInfoSummary().c_str());
}
