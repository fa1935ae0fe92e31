#include "HostJob.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "PluginLoader.h"
#include "host/HostPluginResources.h"
#include "host/HeadlessHost.h"
#include "host/document/HostDrawing.h"
#include "host/document/WorksheetExport.h"
#include "sdk/CharSets.h"
#include "sdk/FileReplacement.h"
#include "sdk/IHostApplication.h"
#include "ui/BoardPictures.h"
#include "ui/DrawingPictures.h"
#include "ui/UserInterface.h"

namespace fs = std::filesystem;

namespace {

// How the UI transcript shows a critical alert.
constexpr const char* kCriticalAlertLine = "alert [critical]";

std::string EnvOr(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

std::string AsFolder(const std::string& path)
{
    if (path.empty())
        return path;
    std::string abs = fs::absolute(path).lexically_normal().string();
    if (abs.back() != '/')
        abs += '/';
    return abs;
}

const char* ActionName(int action)
{
    switch (action) {
    case ModuleAction::kLoad: return "load";
    case ModuleAction::kRunCommand: return "run the catalogue command";
    case ModuleAction::kAction5: case ModuleAction::kAction6: return "answered with 0";
    case ModuleAction::kRegisterHelp: return "register help";
    default: return "no effect";
    }
}

void ListTree(const fs::path& root, std::ostream& out)
{
    std::error_code ec;
    if (!fs::exists(root, ec)) {
        out << "  (none)\n";
        return;
    }
    std::vector<std::string> entries;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::string rel = fs::relative(it->path(), root.parent_path(), ec).string();
        if (it->is_directory(ec))
            rel += "/";
        entries.push_back(rel);
    }
    std::sort(entries.begin(), entries.end());
    for (const std::string& e : entries)
        out << "  " << e << "\n";
}

}  // namespace

std::string HostUsage()
{
    return "usage: lwhost [options]\n"
           "  --plugin PATH           the plug-in library (LW_PLUGIN)\n"
           "  --companion PATH        a companion module loaded after it: its object types, tools, script\n"
           "                          libraries and interfaces are registered beside the plug-in's\n"
           "  --program-folder DIR    the host's program folder (LW_PROGRAM_FOLDER; default: the sample installation)\n"
           "  --user-folder DIR       the host's user folder (LW_USER_FOLDER; default: ./lwuser)\n"
           "  --ui-script FILE        answers for dialogs, alerts, menus and choosers (LW_UI_SCRIPT);\n"
           "                          a question is answered by a line \"alert <answer> [text]\"\n"
           "  --answers FILE          the same as --ui-script (LW_ANSWERS)\n"
           "  --ui-default POLICY     ok, cancel or fail: what answers a dialog the script does not (LW_UI_DEFAULT;\n"
           "                          default cancel; fail makes such a dialog fail the run)\n"
           "  --ui-log FILE           transcript of every dialog with its controls and values, alert and request\n"
           "                          (LW_UI_LOG; \"-\": in the report)\n"
           "  --ui-pictures DIR       a picture of every dialog as it opens and as it closes, in DIR as\n"
           "                          <n>-<dialog>-<opened|closed>.png; the UI transcript names them (LW_UI_PICTURES)\n"
           "  --transcript FILE       write the alert transcript to FILE (LW_TRANSCRIPT)\n"
           "  --action N              run module action N instead of the main job (repeatable)\n"
           "  --command NAME          run a registered command instead of the main job (repeatable),\n"
           "                          e.g. CheckProgramFolders: the resource path check of a first start\n"
           "  --open FILE             open a drawing file before the job\n"
           "  --save FILE             save the drawing to FILE after the job (one transaction; a failed save\n"
           "                          leaves the previous file as it was)\n"
           "  --dump FILE             write a text dump of the drawing after the job (\"-\": in the report)\n"
           "  --export-worksheets DIR write every worksheet after the job as DIR/<name>.xlsx and DIR/<name>.csv\n"
           "  --draw-pictures DIR     paint the drawing after the job from its 3-D objects, each cabinet named:\n"
           "                          DIR/plan, front and isometric as .png and .svg, DIR/pictures.txt\n"
           "  --draw-programs DIR     paint every NC program (.nc) below DIR after the job as a picture of its\n"
           "                          board beside it: <program>.png and <program>.svg\n"
           "  --debug-trace FILE      write the library's debug trace to FILE\n"
           "  --shared-documents DIR  the system's shared documents folder (default: none)\n"
           "  --short-date PATTERN    the locale's short date, e.g. dd.MM.yyyy or M/d/yyyy (default dd.MM.yyyy)\n"
           "  --workspace-refuse R    the host's workspaces refuse: open:FILE (a workspace file name), create:KIND\n"
           "                          (0 menu item, 2 menu, 3 tool, 4 tool set, 5 palette) or append:ITEM (a menu\n"
           "                          item's name); repeatable\n"
           "  --serial TEXT           the host program's serial number (default HEADLESS-0000)\n"
           "  --undo-without-step     the host takes a command's action without an undo step when the\n"
           "                          command has no undo entry (its undo-state query answers yes)\n"
           "  --startup-check         run the command as at host start-up (update check pending)\n"
           "  --hold KEYS             hold shift, alt or shift+alt while the job runs (a UI script's tool\n"
           "                          shift/alt lines change them)\n"
           "Environment: LW_SHOP_CREDENTIAL (user:password) is the shop's download credential.\n"
           "  --help                  this text\n"
           "Without --action, runs the main job: load (1), register help (11), the catalogue command (3).\n";
}

bool ParseHostOptions(int argc, char** argv, HostOptions& o, std::string& error)
{
    o.pluginPath = EnvOr("LW_PLUGIN", LW_DEFAULT_PLUGIN_PATH);
    o.programFolder = EnvOr("LW_PROGRAM_FOLDER", LW_DEFAULT_PROGRAM_FOLDER);
    o.userFolder = EnvOr("LW_USER_FOLDER", "lwuser");
    o.uiScript = EnvOr("LW_UI_SCRIPT", EnvOr("LW_ANSWERS", ""));
    o.uiDefault = EnvOr("LW_UI_DEFAULT", "");
    o.uiLog = EnvOr("LW_UI_LOG", "");
    o.uiPictures = EnvOr("LW_UI_PICTURES", "");
    o.transcriptFile = EnvOr("LW_TRANSCRIPT", "");
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& target) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            target = argv[++i];
            return true;
        };
        if (arg == "--plugin") { if (!value(o.pluginPath)) return false; }
        else if (arg == "--companion") { if (!value(o.companionPath)) return false; }
        else if (arg == "--program-folder") { if (!value(o.programFolder)) return false; }
        else if (arg == "--user-folder") { if (!value(o.userFolder)) return false; }
        else if (arg == "--answers" || arg == "--ui-script") { if (!value(o.uiScript)) return false; }
        else if (arg == "--ui-default") { if (!value(o.uiDefault)) return false; }
        else if (arg == "--ui-log") { if (!value(o.uiLog)) return false; }
        else if (arg == "--ui-pictures") { if (!value(o.uiPictures)) return false; }
        else if (arg == "--open") { if (!value(o.openDrawing)) return false; }
        else if (arg == "--save") { if (!value(o.saveDrawing)) return false; }
        else if (arg == "--dump") { if (!value(o.dumpDrawing)) return false; }
        else if (arg == "--export-worksheets") { if (!value(o.exportWorksheets)) return false; }
        else if (arg == "--draw-pictures") { if (!value(o.drawPictures)) return false; }
        else if (arg == "--draw-programs") { if (!value(o.drawPrograms)) return false; }
        else if (arg == "--transcript") { if (!value(o.transcriptFile)) return false; }
        else if (arg == "--debug-trace") { if (!value(o.debugTraceFile)) return false; }
        else if (arg == "--shared-documents") { if (!value(o.sharedDocuments)) return false; }
        else if (arg == "--short-date") { if (!value(o.shortDate)) return false; }
        else if (arg == "--workspace-refuse") {
            std::string refusal;
            if (!value(refusal))
                return false;
            const std::string kind = refusal.substr(0, refusal.find(':'));
            if (refusal.find(':') == std::string::npos || (kind != "open" && kind != "create" && kind != "append")) {
                error = "--workspace-refuse takes open:FILE, create:KIND or append:ITEM, not '" + refusal + "'";
                return false;
            }
            o.workspaceRefusals.push_back(refusal);
        }
        else if (arg == "--serial") { if (!value(o.serialNumber)) return false; }
        else if (arg == "--undo-without-step") { o.undoWithoutStep = true; }
        else if (arg == "--startup-check") { o.commandData = 1; }
        else if (arg == "--hold") {
            std::string keys;
            if (!value(keys))
                return false;
            o.holdShift = keys == "shift" || keys == "shift+alt";
            o.holdAlt = keys == "alt" || keys == "shift+alt";
            if (!o.holdShift && !o.holdAlt) {
                error = "--hold takes shift, alt or shift+alt, not '" + keys + "'";
                return false;
            }
        }
        else if (arg == "--command") {
            std::string name;
            if (!value(name))
                return false;
            o.commands.push_back(name);
        }
        else if (arg == "--action") {
            std::string text;
            if (!value(text))
                return false;
            char* end = nullptr;
            const long action = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0') {
                error = "--action needs a number, not '" + text + "'";
                return false;
            }
            o.actions.push_back(static_cast<int>(action));
        }
        else if (arg == "--help" || arg == "-h") { o.showHelp = true; }
        else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    return true;
}

namespace {

// The host set up for one job: folders, the user interface and the transcripts. Answers the exit code
// of a failed set-up, 0 when ready.
class HostJob {
public:
    HostJob(const HostOptions& options, std::ostream& out, std::ostream& err) : o(options), out(out), err(err) {}
    ~HostJob() { ui::UninstallUserInterface(); }

    int Run();

private:
    int SetUpFolders();
    int SetUpUserInterface();
    int LoadUiScript();
    int OpenDrawing();
    int RunActions(const PluginLoader& plugin);
    int RunCommands(const PluginLoader& plugin);
    void RegisterComponents(const PluginLoader& plugin);
    void NotifyDocument(uint32_t code, const char* name);
    int RunUserActions();
    void ReportUserFolder(uintmax_t runLogBefore);
    int SaveAndDump();
    int ReportUiFailures();
    // The files written along the run: a write that failed ends the run with 1.
    int ReportOutputFiles();

    const HostOptions& o;
    std::ostream& out;
    std::ostream& err;
    HeadlessHost host;
    ui::UserInterface* ui = nullptr;
    std::ofstream transcriptFile;
    std::shared_ptr<std::ofstream> debugTrace;
    std::vector<PluginComponent> components;
};

int HostJob::SetUpFolders()
{
    HostEnvironment& env = host.environment();
    env.programFolder = AsFolder(o.programFolder);
    env.userFolder = AsFolder(o.userFolder);
    env.currentFolder = env.userFolder;
    env.tempFolder = AsFolder(fs::temp_directory_path().string());
    env.homeFolder = AsFolder(EnvOr("HOME", env.userFolder));
    // The shop's download credential ("user:password") comes only from the environment.
    env.downloadCredential = EnvOr("LW_SHOP_CREDENTIAL", "");
    if (!o.serialNumber.empty())
        host.application().serialNumber = o.serialNumber;
    host.drawing().SetAcceptsActionWithoutUndo(o.undoWithoutStep);
    env.modifierKeys.shift = o.holdShift;
    env.modifierKeys.option = o.holdAlt;
    if (!o.sharedDocuments.empty())
        env.standardFolders["CommonDocuments"] = AsFolder(o.sharedDocuments);
    if (!o.shortDate.empty())
        env.locale.shortDatePattern = o.shortDate.c_str();
    for (const std::string& refusal : o.workspaceRefusals) {
        const std::string kind = refusal.substr(0, refusal.find(':')), what = refusal.substr(refusal.find(':') + 1);
        HostWorkspaces& workspaces = host.workspaces();
        if (kind == "open")
            workspaces.refuseOpen.insert(what);
        else if (kind == "create")
            workspaces.refuseCreate.insert(int16_t(std::atoi(what.c_str())));
        else
            workspaces.refuseAppend.insert(charsets::Utf8ToCp1252(what));
    }
    std::error_code ec;
    fs::create_directories(env.userFolder, ec);
    if (ec) {
        err << "lwhost: cannot create the user folder " << env.userFolder << ": " << ec.message() << "\n";
        return 2;
    }
    // The library drops what it cannot write without a word; a folder it cannot write into would
    // leave a run that reports success with nothing written.
    const fs::path probe = fs::path(env.userFolder) / (".lwhost-write-check-" + std::to_string(::getpid()));
    bool written = false;
    {
        std::ofstream file(probe, std::ios::binary | std::ios::trunc);
        file << "x";
        file.close();
        written = bool(file);
    }
    // A full folder may still have let the file be made: it goes on every path.
    fs::remove(probe, ec);
    if (!written) {
        err << "lwhost: cannot write into the user folder " << env.userFolder << "\n";
        return 2;
    }
    return 0;
}

int HostJob::SetUpUserInterface()
{
    // The UI answers every dialog, alert, menu and chooser; it must go before the host does.
    ui = &ui::InstallUserInterface(host);
    ui->driver().BeginJob();
    ui->modalUI().templateFolder = LW_DEFAULT_TEMPLATE_FOLDER;
    if (!o.uiDefault.empty()) {
        ui::EDefaultPolicy policy;
        if (!ui::ParsePolicy(o.uiDefault, policy)) {
            err << "lwhost: --ui-default takes ok, cancel or fail, not '" << o.uiDefault << "'\n";
            return 2;
        }
        ui->driver().SetDefaultPolicy(policy);
    }
    if (!o.uiLog.empty() && o.uiLog != "-" && !ui->driver().OpenTranscript(o.uiLog)) {
        err << "lwhost: cannot write the UI transcript " << o.uiLog << "\n";
        return 2;
    }
    ui->driver().SetPictureFolder(o.uiPictures);
    if (!o.uiPictures.empty())
        out << "UI pictures: " << o.uiPictures << "\n";
    if (!o.transcriptFile.empty()) {
        transcriptFile.open(o.transcriptFile, std::ios::binary | std::ios::trunc);
        if (!transcriptFile) {
            err << "lwhost: cannot write the transcript " << o.transcriptFile << "\n";
            return 2;
        }
    }
    if (!o.debugTraceFile.empty()) {
        // Shared with the listener, which the host may still call while it goes away.
        debugTrace = std::make_shared<std::ofstream>(o.debugTraceFile, std::ios::binary | std::ios::trunc);
        if (!*debugTrace) {
            err << "lwhost: cannot write the debug trace " << o.debugTraceFile << "\n";
            return 2;
        }
        host.environment().debugListener = [debugTrace = debugTrace](std::string_view text) {
            debugTrace->write(text.data(), std::streamsize(text.size())).flush();
        };
    }
    std::ostream& transcript = o.transcriptFile.empty() ? out : transcriptFile;
    host.alerts().SetListener([&transcript, driver = &ui->driver()](const AlertRecord& r) {
        driver->AlertRecorded(r);
        transcript << HostAlerts::Describe(r) << "\n";
    });
    // A Python script the library hands to the host is recorded where it comes, never run.
    host.pythonScripts().listener = [driver = &ui->driver()](const HostPythonScripts::Call& call) {
        driver->Log("python script (recorded, not run): folder \"" + charsets::Cp1252ToUtf8(call.folder.bytes()) +
                    "\" file \"" + charsets::Cp1252ToUtf8(call.fileName.bytes()) + "\"");
    };
    return 0;
}

int HostJob::LoadUiScript()
{
    // Read once the library has registered its script functions: script lines are checked against them.
    if (o.uiScript.empty())
        return 0;
    std::string error;
    if (!ui->driver().LoadScript(o.uiScript, error)) {
        err << "lwhost: " << error << "\n";
        return 2;
    }
    out << "UI script: " << o.uiScript << " (" << ui->driver().PendingExpectations() << " entries)\n";
    return 0;
}

int HostJob::OpenDrawing()
{
    if (o.openDrawing.empty())
        return 0;
    std::string error;
    if (!LoadDrawing(host.drawing(), o.openDrawing, error)) {
        err << "lwhost: cannot open the drawing " << o.openDrawing << ": " << error << "\n";
        return 2;
    }
    out << "opened drawing " << o.openDrawing << "\n";
    return 0;
}

int HostJob::RunActions(const PluginLoader& plugin)
{
    std::vector<int> actions = o.actions;
    const bool mainJob = actions.empty() && o.commands.empty();
    if (mainJob) {
        actions = {ModuleAction::kLoad, ModuleAction::kRegisterHelp, ModuleAction::kRunCommand};
        for (const PluginComponent& c : components)
            if (c.kind == EComponentKind::Command)
                out << "registered command: " << charsets::Cp1252ToUtf8(c.name)
                    << (c.action ? " (run by module action " + std::to_string(c.action) + ")"
                                 : std::string(" (run with --command)"))
                    << "\n";
    }
    int status = 0;
    for (int action : actions) {
        int32_t data = action == ModuleAction::kRunCommand ? o.commandData : 0;
        const int32_t result = plugin.Call(action, 0, &data, &host);
        out << "action " << action << " (" << ActionName(action) << "): result " << result << ", data " << data << "\n";
        if (action == ModuleAction::kRunCommand && result != ModuleResult::kDone)
            status = 1;
    }
    if (mainJob) {
        // The main job always makes the user's folders: none means nothing was written.
        std::error_code ec;
        const fs::path data = fs::path(host.environment().userFolder) / "lw" / "Data";
        if (!fs::is_directory(data, ec)) {
            err << "lwhost: the job wrote nothing into the user folder " << host.environment().userFolder
                << " (no " << data.string() << ")\n";
            status = 1;
        }
    }
    return status;
}

int HostJob::RunCommands(const PluginLoader& plugin)
{
    int status = 0;
    for (const std::string& name : o.commands) {
        const int32_t result = plugin.RunCommand(name, &host);
        out << "command " << name << ": result " << result
            << (result == MenuCommandResult::kItemDisabled ? " (disabled: not run)"
                : result < 0                               ? " (no such command)"
                : result == ModuleResult::kDone            ? " (done)"
                                                           : " (failed)")
            << "\n";
        if (result < 0 && result != MenuCommandResult::kItemDisabled) {
            std::string names;
            for (const PluginComponent& c : components)
                if (c.kind == EComponentKind::Command && !c.action)
                    names += (names.empty() ? "" : ", ") + charsets::Cp1252ToUtf8(c.name);
            err << "lwhost: the library has no command " << name << "; its commands: "
                << (names.empty() ? "(none)" : names) << "\n";
        }
        if (result != 1)
            status = 1;
    }
    return status;
}

void HostJob::NotifyDocument(uint32_t code, const char* name)
{
    const int told = host.SendDocumentNotification(code);
    if (told > 0)
        out << "document notification " << name << " sent to " << told << (told == 1 ? " listener\n" : " listeners\n");
}

void HostJob::RegisterComponents(const PluginLoader& plugin)
{
    // The registration entry also hands the host the library's object types and tools.
    const size_t librariesBefore = host.scriptLibraries().Libraries().size();
    const std::vector<PluginComponent> added = plugin.Components(&host);
    components.insert(components.end(), added.begin(), added.end());
    for (const PluginComponent& c : added) {
        if (c.kind == EComponentKind::ObjectType)
            out << "registered object type: " << charsets::Cp1252ToUtf8(c.name) << "\n";
        else if (c.kind == EComponentKind::Tool)
            out << "registered tool: " << charsets::Cp1252ToUtf8(c.name) << "\n";
    }
    const auto libraries = host.scriptLibraries().Libraries();
    for (size_t i = librariesBefore; i < libraries.size(); ++i)
        if (IScriptLibrary* library = libraries[i])
        out << "registered script library: " << charsets::Cp1252ToUtf8(library->LibraryName()) << " (version "
            << library->LibraryVersion() << ", " << ScriptFunctionCount(library->Functions()) << " functions)\n";
}

int HostJob::RunUserActions()
{
    // The script's palette, tool, script and place lines, after the job; the tool still active ends
    // with them.
    const size_t logged = ui->driver().Transcript().size();
    const int count = ui->RunUserActions();
    if (count)
        out << "palette and tool lines run: " << count << "\n";
    // The script calls with their VAR values and results, as the transcript has them.
    const std::vector<std::string>& transcript = ui->driver().Transcript();
    bool inCall = false;
    int status = 0;
    std::string call;
    for (size_t i = logged; i < transcript.size(); ++i) {
        const std::string& line = transcript[i];
        // A call's dialogs and alerts come between its line and its values; they are in the transcript.
        const bool value = line.rfind("  VAR ", 0) == 0 || line.rfind("  RETURN ", 0) == 0;
        if (line.rfind("script ", 0) == 0) {
            inCall = true;
            call = line;
        } else if (line.rfind("palette ", 0) == 0 || line.rfind("tool ", 0) == 0 || line.rfind("place ", 0) == 0) {
            inCall = false;
        }
        if (inCall && (value || line.rfind("script ", 0) == 0))
            out << line << "\n";
        // A script procedure answers nothing: its critical alert is the only sign that its work failed,
        // and a run that ends with 0 after it would report the failure as success.
        if (inCall && line.rfind(kCriticalAlertLine, 0) == 0) {
            err << "lwhost: " << call << ": " << line << "\n";
            status = 1;
        }
    }
    return status;
}

void HostJob::ReportUserFolder(uintmax_t runLogBefore)
{
    const std::string& userFolder = host.environment().userFolder;
    out << "user folder after the run:\n";
    ListTree(fs::path(userFolder) / "lw", out);
    std::error_code ec;
    const fs::path runLog = fs::path(userFolder) / "LWLog.txt";
    if (!fs::exists(runLog, ec) || fs::file_size(runLog, ec) <= runLogBefore)
        return;
    // This run's block of the run log.
    std::ifstream in(runLog, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(runLogBefore));
    out << "run log (" << runLog.string() << "):\n";
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out << "  " << charsets::Cp1252ToUtf8(line) << "\n";
    }
}

int HostJob::SaveAndDump()
{
    int status = 0;
    std::string error;
    if (!o.saveDrawing.empty()) {
        if (SaveDrawing(host.drawing(), o.saveDrawing, error)) {
            out << "saved drawing " << o.saveDrawing << "\n";
        } else {
            err << "lwhost: cannot save the drawing " << o.saveDrawing << ": " << error << "\n";
            status = 1;
        }
    }
    if (!o.exportWorksheets.empty()) {
        std::vector<std::string> written, errors;
        const auto& fonts = host.application().fonts;
        const hostdoc::FontNames names = [&fonts](int16_t index) {
            return index >= 1 && size_t(index) <= fonts.size() ? fonts[size_t(index - 1)].bytes() : std::string();
        };
        hostdoc::ExportAllWorksheets(host.drawing(), o.exportWorksheets, names, written, errors);
        for (const std::string& file : written)
            out << "exported worksheet " << file << "\n";
        for (const std::string& failure : errors) {
            err << "lwhost: cannot export the worksheet " << failure << "\n";
            status = 1;
        }
    }
    if (!o.drawPictures.empty()) {
        const std::string drawing = fs::path(o.openDrawing.empty() ? o.saveDrawing : o.openDrawing).stem().string();
        const ui::DrawingPicturesDone pictures =
            ui::WriteDrawingPictures(host.drawing(), host.drawing(), o.drawPictures, drawing.empty() ? "Drawing" : drawing);
        for (const std::string& file : pictures.written)
            out << "drawing picture " << file << "\n";
        out << "drawing pictures: " << pictures.objects << " named objects labelled\n";
        for (const std::string& failure : pictures.errors) {
            err << "lwhost: cannot paint the drawing: " << failure << "\n";
            status = 1;
        }
    }
    if (!o.drawPrograms.empty()) {
        const ui::ProgramPicturesDone programs = ui::WriteProgramPictures(o.drawPrograms);
        out << "program pictures: " << programs.programs << " NC programs painted in " << o.drawPrograms;
        if (programs.offBoard > 0)
            out << ", " << programs.offBoard << " with machinings off the board";
        out << "\n";
        for (const std::string& failure : programs.errors) {
            err << "lwhost: cannot paint an NC program: " << failure << "\n";
            status = 1;
        }
    }
    if (o.dumpDrawing.empty())
        return status;
    const std::string dump = DumpDrawing(host.drawing());
    if (o.dumpDrawing == "-") {
        out << "drawing:\n" << dump;
        return status;
    }
    std::string why;
    if (!ReplaceFileContents(o.dumpDrawing, dump, &why)) {
        err << "lwhost: cannot write the drawing dump " << o.dumpDrawing << ": " << why << "\n";
        return 1;
    }
    out << "drawing dump in " << o.dumpDrawing << "\n";
    return status;
}

int HostJob::ReportUiFailures()
{
    // Finish adds the script entries that were never used.
    int status = 0;
    for (const std::string& failure : ui->driver().Finish()) {
        err << "lwhost: " << failure << "\n";
        status = 1;
    }
    return status;
}

int HostJob::Run()
{
    if (int status = SetUpFolders())
        return status;
    if (int status = SetUpUserInterface())
        return status;
    if (int status = OpenDrawing())
        return status;
    PluginLoader plugin;
    if (!plugin.Load(o.pluginPath)) {
        err << "lwhost: " << plugin.error() << "\n";
        return 2;
    }
    out << "lwhost: loaded " << o.pluginPath << "\n";
    {
        // The plug-in's definition resources lie beside it, when it has any.
        std::error_code missing;
        const fs::path resourceFile = fs::path(o.pluginPath).replace_extension(".rsrc");
        std::string why;
        if (fs::exists(resourceFile, missing) && !host.pluginResources().LoadFile(resourceFile.string(), &why))
            err << "lwhost: resource file " << resourceFile.string() << " refused: " << why << "\n";
    }
    out << "program folder: " << host.environment().programFolder << "\n";
    out << "user folder:    " << host.environment().userFolder << "\n";
    if (!o.sharedDocuments.empty())
        out << "shared documents: " << host.environment().StandardFolder("CommonDocuments") << "\n";
    if (!o.shortDate.empty())
        out << "short date:     " << host.environment().locale.shortDatePattern.bytes() << "\n";

    std::error_code ec;
    const fs::path runLog = fs::path(host.environment().userFolder) / "LWLog.txt";
    const uintmax_t runLogBefore = fs::exists(runLog, ec) ? fs::file_size(runLog, ec) : 0;
    RegisterComponents(plugin);
    PluginLoader companion;
    if (!o.companionPath.empty()) {
        if (!companion.Load(o.companionPath)) {
            err << "lwhost: " << companion.error() << "\n";
            return 2;
        }
        out << "lwhost: loaded companion " << o.companionPath << "\n";
        RegisterComponents(companion);
    }
    if (int status = LoadUiScript())
        return status;
    // The drawing, opened or new, is the current one; the job's end closes it.
    NotifyDocument(DocumentNotification::kCurrentChanged, "DOCC");
    int status = RunActions(plugin);
    status = std::max(status, RunCommands(plugin));
    // A script's command lines run the library's commands where they stand, after --command.
    ui::SetCommandRunner([&plugin, this](const std::string& name) { return plugin.RunCommand(name, &host); });
    status = std::max(status, RunUserActions());
    ui::SetCommandRunner(nullptr);
    ReportUserFolder(runLogBefore);
    status = std::max(status, SaveAndDump());
    NotifyDocument(DocumentNotification::kClosed, "DCLS");
    status = std::max(status, ReportUiFailures());
    if (o.uiLog == "-") {
        out << "UI transcript:\n";
        for (const std::string& line : ui->driver().Transcript())
            out << "  " << line << "\n";
    }
    // Programs the library asked to start (launch commands of an NC export): kept, never run.
    for (const ProcessRequest& request : host.environment().processRequests) {
        std::string line = request.commandLine;
        if (line.empty()) {
            line = request.program;
            for (const std::string& arg : request.args)
                line += " " + arg;
        }
        out << "launch command (recorded, not started): " << line << "\n";
    }
    // Each workspace the library saved through the host's workspace services, as it stands after the run.
    for (const HostWorkspaces::Saved& saved : host.workspaces().saved) {
        out << "workspace " << saved.path << " after the run:\n";
        std::istringstream lines(charsets::Cp1252ToUtf8(saved.text));
        for (std::string line; std::getline(lines, line);)
            out << "  " << line << "\n";
    }
    for (const HostPythonScripts::Call& call : host.pythonScripts().calls)
        out << "python script (recorded, not run): " << charsets::Cp1252ToUtf8(call.folder.bytes())
            << charsets::Cp1252ToUtf8(call.fileName.bytes()) << "\n";
    for (const std::string& line : host.environment().shellLaunches)
        out << "shell launch (recorded, not started): " << line << "\n";
    // Files and web addresses the library asked the system to open: kept, never opened.
    for (const std::string& target : host.environment().shellRequests)
        out << "shell open (recorded, not opened): " << target << "\n";
    // The host's menu commands the library ran by name, with their sub-item and the host's answer.
    for (const HostApplication::CommandRun& run : host.application().commandRuns)
        out << "host command \"" << charsets::Cp1252ToUtf8(run.name.view()) << "\" " << run.subItem << ": "
            << (run.result == MenuCommandResult::kNoError ? std::string("done") : "failed (" + std::to_string(run.result) + ")")
            << "\n";
    for (const auto& [text, kind] : host.application().progressTexts)
        out << "progress text " << kind << ": " << charsets::Cp1252ToUtf8(text.bytes()) << "\n";
    // What the library wrote to its standard output, line by line.
    {
        std::istringstream lines(host.application().standardOutput);
        for (std::string line; std::getline(lines, line);)
            out << "standard output: " << line << "\n";
    }
    // Each text the library put on the clipboard, with its block's size (the NUL counted).
    for (const std::string& block : host.environment().clipboardPuts)
        out << "clipboard: " << block.size() << "-byte block \"" << block.substr(0, block.find('\0')) << "\"\n";
    // Scripts switch screen redrawing off and on around their work; a run that leaves it off shows it here.
    if (const int32_t off = host.drawing().GetRedrawSwitchCount(true), on = host.drawing().GetRedrawSwitchCount(false);
        off || on)
        out << "screen redraw switches: off " << off << ", on " << on << "\n";
    // The layer-view operation the library asked for, with its three arguments.
    for (const hostdoc::HostDrawing::LayerViewCall& call : host.drawing().LayerViewCalls())
        out << "layer view operation on \"" << charsets::Cp1252ToUtf8(host.drawing().GetObjectName(call.layer).bytes())
            << "\" (" << call.first << ", " << call.second << ", " << call.third << ")\n";
    out << "alerts: " << host.alerts().Records().size();
    if (!o.transcriptFile.empty())
        out << " (transcript in " << o.transcriptFile << ")";
    out << "\n";
    return std::max(status, ReportOutputFiles());
}

int HostJob::ReportOutputFiles()
{
    int status = 0;
    // Flushed, not closed: the host may still report while the library goes away.
    if (transcriptFile.is_open()) {
        if (!transcriptFile.flush()) {
            err << "lwhost: cannot write the transcript " << o.transcriptFile << "\n";
            status = 1;
        }
    }
    if (debugTrace && !debugTrace->flush()) {
        err << "lwhost: cannot write the debug trace " << o.debugTraceFile << "\n";
        status = 1;
    }
    return status;
}

}  // namespace

int RunHostJob(const HostOptions& options, std::ostream& out, std::ostream& err)
{
    HostJob job(options, out, err);
    return job.Run();
}
