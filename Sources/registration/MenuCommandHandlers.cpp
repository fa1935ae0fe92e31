/*
 * Carries out menu commands: opening the support page, starting the remote-support program,
 * switching the workpiece appearance, setting part dimensions and making a custom unit group. The
 * appearance command turns the dialog's choice into a list of host commands, which RunHostCommands
 * sends to the host in order. The other commands hand their work to the system, a settings object
 * or a dialog function.
 */
#include "registration/MenuCommandHandlers.h"

#include "materials/CreateCustomUnitGroupDialog.h"

#include "LWNCBoards/export/WerkstueckDarstellenDialog.h"
#include "core/files/FileOperations.h"
#include "core/settings/HostInformation.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/SystemOpen.h"
#include "dialogs/HostFolders.h"
#include "dialogs/VersionInfoDialog.h"
#include "hostobjects/objects/VWSelection.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "shop/DownloadClient.h"
#include "shop/ShopSettings.h"
#include "tools/CustomPartCuttingListInfo.h"
#include "tools/PartLayoutSettings.h"

namespace {

// The host's menu commands of the appearances; the 3-D routing commands are another module's.
constexpr const char* kReintegrateRoutings = "LW Reintegrate 3D routings";
constexpr const char* kDiscardRoutings = "LW Discard 3D routings";
constexpr const char* kCreateRoutings = "LW Create 3D routings";
constexpr const char* kSubtractRoutings = "LW Subtract 3D routings";
constexpr const char* kStandardViews = "Standard Views";
constexpr const char* kFitToObjects = "Fit To Objects";

// One host command with the sub-item number passed along with it. The name is not owned, so it
// must point to text that outlives the run; the rows here use string constants.
struct HostCommand {
    const char* name;
    int32_t subItem;
};

void RunHostCommands(std::initializer_list<HostCommand> commands)
{
    IHostApplication& application = Host().Application();
    for (const HostCommand& command : commands)
        application.RunHostCommand(command.name, command.subItem);
}

}  // namespace

TXString BuildSupportPageAddress()
{
    TXString server = GetSupportServerAddress();
    const TXString path = GetCommonString(kCommonSupportPagePath);
    // Drops one slash when both sides bring one, so a server ending in "/" and a path "/form" meet
    // with a single slash. When neither has one, none is added. The test for emptiness comes first
    // so that GetLast is asked only of a text that has a last character.
    if (!server.IsEmpty() && server.GetLast() == '/' && path.BeginsWith("/"))
        server = server.Left(server.GetLength() - 1);
    // Each value is escaped by itself while the separators stay raw; otherwise an "&" inside a
    // value would start a new key.
    return server + path + "?sn=" + EscapeURL(GetHostSerialNumber()) + "&os=" + EscapeURL(GetWindowsName()) +
           "&version=" + EscapeURL(GetPluginVersionText());
}

void OpenSupportPage() { ShellOpen(BuildSupportPageAddress()); }

void StartRemoteSupport()
{
    const TXString folder = GetProgramFolder();
    // Without this exit an empty folder would turn into a path that starts at the root of the
    // current drive.
    if (folder.IsEmpty())
        return;
    TXString path = folder;
    // The folder may come with or without its closing backslash; both forms give the same path.
    if (path.GetLast() != '\\')
        path += '\\';
    path += GetCommonString(kCommonRemoteSupportProgram);
    if (!FileExists(path)) {
        LWLogger::Instance().AddMessage("The remote-support program is not installed: " + path);
        return;
    }
    OpenFileWithSystem(path);
}

bool RunWorkpieceAppearance()
{
    WerkstueckDarstellenDialog dialog;
    if (!dialog.Run())
        return true;
    // In each list Fit To Objects comes last, so that it works on the view Standard Views has just
    // set. Likewise the realistic list creates the routings before it subtracts them.
    switch (dialog.GetPresentation()) {
    case WerkstueckDarstellenDialog::kPresentationPlain:
        RunHostCommands({{kReintegrateRoutings, 0}, {kDiscardRoutings, 0}, {kStandardViews, 1}, {kFitToObjects, 0}});
        break;
    case WerkstueckDarstellenDialog::kPresentationRoutings:
        RunHostCommands({{kCreateRoutings, 0}, {kReintegrateRoutings, 0}, {kStandardViews, 2}, {kFitToObjects, 0}});
        break;
    case WerkstueckDarstellenDialog::kPresentationRealistic:
        RunHostCommands({{kReintegrateRoutings, 0}, {kCreateRoutings, 0}, {kSubtractRoutings, 0}, {kStandardViews, 8},
                         {kFitToObjects, 0}});
        break;
    // An unlisted presentation runs no host command and still answers true.
    default: break;
    }
    return true;
}

bool RunPartDimensioning()
{
    const VWSelection selection;
    bool customPart = false;
    // The loop ends at the first custom part, so one among several cabinets is enough to open the
    // custom parts' dialog. An empty selection leaves the flag false and opens the cabinets'
    // dialog.
    for (int32_t i = 0; i < selection.GetCount() && !customPart; ++i)
        customPart = selection.GetAt(i).IsPluginObjectNamed(kCustomPartTypeName);
    PartLayoutSettings settings(GetInstalledHost());
    return customPart ? settings.RunCustomPartDimensionDialog() : settings.RunDimensionDialog();
}

// The returned text serves only for its emptiness here; an empty one counts as no group made.
bool RunNewCustomUnitGroup() { return !CreateCustomUnitGroupFromDialog().IsEmpty(); }
