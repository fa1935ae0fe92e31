// End to end: the built plug-in library loaded through lwhost's loader, as the host loads it.

#include "HostFixture.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <sstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "JobProcess.h"
#include "PngPicture.h"
#include "PluginLoader.h"

namespace fs = std::filesystem;

using LwhostTest = HostFixture;

TEST_F(LwhostTest, LoadsTheLibraryAndRunsItsActions)
{
    // The catalogue command builds its database from the sample installation's files.
    std::filesystem::copy(SourceDir() / "data", programDir(), std::filesystem::copy_options::recursive);
    PluginLoader plugin;
    ASSERT_TRUE(plugin.Load(LW_PLUGIN_PATH)) << plugin.error();

    int32_t data = 0;
    EXPECT_EQ(1, plugin.Call(1, 0, &data, &host()));
    EXPECT_EQ(1, data);
    EXPECT_EQ(9, plugin.Call(11, 0, &data, &host()));
    ASSERT_EQ(1u, host().application().helpIdentifiers.size());

    data = 1;
    EXPECT_EQ(1, plugin.Call(3, 0, &data, &host()));
    EXPECT_EQ(0, data);
    EXPECT_TRUE(fs::is_directory(userDir() / "lw" / "LW Resources"));
    EXPECT_TRUE(fs::is_directory(userDir() / "lw" / "Data" / "Logs"));
    EXPECT_EQ(0u, host().memory().LiveBlocks());
    // The library restores the host context it found.
    EXPECT_EQ(&host(), GetInstalledHost());

    const auto components = plugin.Components(&host());
    ASSERT_FALSE(components.empty());
    EXPECT_EQ(3, components[0].action);
}

TEST_F(LwhostTest, MissingOrBrokenLibraryIsAClearError)
{
    PluginLoader plugin;
    EXPECT_FALSE(plugin.Load((userDir() / "nothing.so").string()));
    EXPECT_NE(std::string::npos, plugin.error().find("not found"));

    const fs::path junk = userDir() / "junk.so";
    WriteFileBytes(junk, "not a library");
    EXPECT_FALSE(plugin.Load(junk.string()));
    EXPECT_NE(std::string::npos, plugin.error().find("cannot load"));

    // A real shared library without the entry point.
    EXPECT_FALSE(plugin.Load("libm.so.6"));
    EXPECT_FALSE(plugin.IsLoaded());
}

TEST_F(LwhostTest, MainJobReportsFoldersAndTranscript)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "job").string();
    options.transcriptFile = (userDir() / "transcript.txt").string();
    std::ostringstream out, err;
    EXPECT_EQ(0, RunHostJobApart(options, out, err)) << err.str();
    const std::string report = out.str();
    EXPECT_NE(std::string::npos, report.find("action 1 (load): result 1")) << report;
    EXPECT_NE(std::string::npos, report.find("action 11 (register help): result 9")) << report;
    EXPECT_NE(std::string::npos, report.find("action 3 (run the catalogue command): result 1, data 0")) << report;
    EXPECT_NE(std::string::npos, report.find("lw/Data/Logs/")) << report;
    EXPECT_TRUE(fs::exists(options.transcriptFile));
    // The command's run log is appended to the user folder, one block per run.
    EXPECT_EQ(0u, ReadFileBytes(fs::path(options.userFolder) / "LWLog.txt").find("------- New Session ------\r\n"));
    // The command opened the catalogue database: an empty user folder gets the registered tables, built
    // from the sample installation's files without an error.
    const fs::path database = fs::path(options.userFolder) / "lw" / "LW Resources" / "lindwerk.db";
    ASSERT_TRUE(fs::exists(database)) << report;
    const std::string bytes = ReadFileBytes(database);
    EXPECT_NE(std::string::npos, bytes.find("CREATE TABLE imported_tables"));
    for (const char* table : {"keyvaluestore", "dbversion", "suppliers", "edgebandings", "sliders_favorites",
                              "classesmanager", "boards", "coverings", "finishings"})
        EXPECT_NE(std::string::npos, bytes.find(std::string("CREATE TABLE \"") + table + "\"")) << table;
    EXPECT_FALSE(fs::exists(fs::path(options.userFolder) / "LWSQLiteLog.txt"));

    options.pluginPath = (userDir() / "missing.so").string();
    std::ostringstream out2, err2;
    EXPECT_EQ(2, RunHostJobApart(options, out2, err2));
    EXPECT_NE(std::string::npos, err2.str().find("not found"));
}

TEST_F(LwhostTest, APipeOrFolderInPlaceOfTheResourceFileIsRefusedAtStart)
{
    // The plug-in's resource file is the one beside it: a link to the plug-in in a folder of the test's.
    const fs::path plugin = userDir() / "plugin" / fs::path(LW_PLUGIN_PATH).filename();
    fs::create_directories(plugin.parent_path());
    fs::create_symlink(LW_PLUGIN_PATH, plugin);
    const fs::path resources = fs::path(plugin).replace_extension(".rsrc");
    for (const bool pipe : {true, false}) {
        if (pipe)
            ASSERT_EQ(0, ::mkfifo(resources.c_str(), 0644));
        else
            fs::create_directory(resources);
        HostOptions options;
        options.pluginPath = plugin.string();
        options.programFolder = LW_DATA_FOLDER;
        options.userFolder = (userDir() / "job").string();
        options.actions = {1};
        std::ostringstream out, err;
        auto run = std::async(std::launch::async, [&] { return RunHostJobApart(options, out, err); });
        if (run.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            // A reader blocked on the pipe gets its end of file once a writer came and went.
            ::close(::open(resources.c_str(), O_WRONLY | O_NONBLOCK));
            run.wait();
            FAIL() << "the start waited on the pipe";
        }
        EXPECT_EQ(0, run.get()) << err.str();
        EXPECT_NE(std::string::npos, err.str().find("resource file " + resources.string() +
                                                    " refused: it is not a regular file"))
            << err.str();
        fs::remove(resources);
    }
}

TEST(LwhostOptions, BadOptionsAreRefused)
{
    HostOptions options;
    std::string error;
    const char* unknown[] = {"lwhost", "--frobnicate"};
    EXPECT_FALSE(ParseHostOptions(2, const_cast<char**>(unknown), options, error));
    EXPECT_NE(std::string::npos, error.find("--frobnicate"));
    const char* missing[] = {"lwhost", "--user-folder"};
    EXPECT_FALSE(ParseHostOptions(2, const_cast<char**>(missing), options, error));
    const char* notNumber[] = {"lwhost", "--action", "x"};
    EXPECT_FALSE(ParseHostOptions(3, const_cast<char**>(notNumber), options, error));
    const char* good[] = {"lwhost", "--action", "11", "--startup-check"};
    EXPECT_TRUE(ParseHostOptions(4, const_cast<char**>(good), options, error));
    EXPECT_EQ(std::vector<int>{11}, options.actions);
    EXPECT_EQ(1, options.commandData);
    const char* badKeys[] = {"lwhost", "--hold", "ctrl"};
    EXPECT_FALSE(ParseHostOptions(3, const_cast<char**>(badKeys), options, error));
    const char* keys[] = {"lwhost", "--hold", "shift+alt"};
    EXPECT_TRUE(ParseHostOptions(3, const_cast<char**>(keys), options, error));
    EXPECT_TRUE(options.holdShift && options.holdAlt);
}

TEST_F(LwhostTest, FirstStartFolderCheckCopiesTheDefaultResources)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "fresh").string();
    options.commands = {"CheckProgramFolders", "NoSuchCommand"};
    std::ostringstream out, err;
    EXPECT_EQ(1, RunHostJobApart(options, out, err));  // the unknown command fails the job
    const std::string report = out.str();
    EXPECT_NE(std::string::npos, report.find("command CheckProgramFolders: result 1 (done)")) << report;
    EXPECT_NE(std::string::npos, report.find("command NoSuchCommand: result -1 (no such command)")) << report;
    EXPECT_TRUE(fs::exists(userDir() / "fresh" / "lw" / "LWResourcePath.txt"));
    EXPECT_TRUE(fs::exists(userDir() / "fresh" / "lw" / "LW Resources" / "Settings" / "WorkshopPreferences.txt"));
    EXPECT_NE(std::string::npos, report.find("Using LWResourcePath.txt")) << report;
    EXPECT_NE(std::string::npos, report.find("Data folder: ")) << report;
    EXPECT_NE(std::string::npos, report.find("fresh\\lw\\LW Resources\\")) << report;
}

TEST_F(LwhostTest, DrawingIsSavedOpenedAndDumped)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "job").string();
    options.actions = {1};
    options.saveDrawing = (userDir() / "a.lwd").string();
    options.dumpDrawing = (userDir() / "a.txt").string();
    std::ostringstream out, err;
    ASSERT_EQ(0, RunHostJobApart(options, out, err)) << err.str();

    options.openDrawing = options.saveDrawing;
    options.saveDrawing.clear();
    options.dumpDrawing = (userDir() / "b.txt").string();
    std::ostringstream out2, err2;
    ASSERT_EQ(0, RunHostJobApart(options, out2, err2)) << err2.str();
    EXPECT_FALSE(ReadFileBytes(userDir() / "a.txt").empty());
    EXPECT_EQ(ReadFileBytes(userDir() / "a.txt"), ReadFileBytes(userDir() / "b.txt"));

    // A file that is no drawing is refused and left as it was.
    WriteFileBytes(userDir() / "junk.lwd", "junk");
    options.openDrawing = (userDir() / "junk.lwd").string();
    std::ostringstream out3, err3;
    EXPECT_EQ(2, RunHostJobApart(options, out3, err3));
    EXPECT_NE(std::string::npos, err3.str().find("is not a drawing"));
    EXPECT_EQ("junk", ReadFileBytes(userDir() / "junk.lwd"));
}

TEST_F(LwhostTest, DebugTraceGoesToTheNamedFile)
{
    const char* args[] = {"lwhost", "--debug-trace", "trace.txt"};
    HostOptions options;
    std::string error;
    ASSERT_TRUE(ParseHostOptions(3, const_cast<char**>(args), options, error)) << error;
    EXPECT_EQ("trace.txt", options.debugTraceFile);

    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "job").string();
    options.debugTraceFile = (userDir() / "trace.txt").string();
    std::ostringstream out, err;
    EXPECT_EQ(0, RunHostJobApart(options, out, err)) << err.str();
    EXPECT_TRUE(fs::exists(options.debugTraceFile));

    options.debugTraceFile = (userDir() / "no such folder" / "trace.txt").string();
    std::ostringstream out2, err2;
    EXPECT_EQ(2, RunHostJobApart(options, out2, err2));
    EXPECT_NE(std::string::npos, err2.str().find("cannot write the debug trace")) << err2.str();
}

namespace {

struct JobRun {
    int status = 0;
    std::string out;
    std::string err;
};

JobRun RunJob(const HostOptions& options)
{
    std::ostringstream out, err;
    JobRun run;
    run.status = RunHostJobApart(options, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace

TEST_F(LwhostTest, BadUiScriptsAndUnusedEntriesFailTheRun)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "job").string();
    options.actions = {1};
    const struct {
        const char* name;
        const char* script;  // null: the script is a folder
        int status;
        const char* message;
    } cases[] = {
        {"folder", nullptr, 2, "is not a file"},
        {"quote.ui", "dialog *\n  set 5 \"forty two\n", 2, "quote.ui:2: a quoted text has no closing quote"},
        {"unused.ui", "dialog NeverShown\n  ok\nalert 1 never asked\n", 1, "expected dialog NeverShown never opened"},
        {"unused-menu.ui", "menu 7\n", 1, "expected popup menu never opened"},
    };
    for (const auto& c : cases) {
        const fs::path script = userDir() / c.name;
        if (c.script)
            WriteFileBytes(script, c.script);
        else
            fs::create_directories(script);
        options.uiScript = script.string();
        const JobRun run = RunJob(options);
        EXPECT_EQ(c.status, run.status) << c.name << "\n" << run.err;
        EXPECT_NE(std::string::npos, run.err.find(c.message)) << c.name << "\n" << run.err;
    }
}

TEST_F(LwhostTest, AUserFolderThatCannotBeWrittenFailsTheJob)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    // A folder nobody may create files in, whoever runs the test.
    options.userFolder = "/proc";
    JobRun run = RunJob(options);
    EXPECT_EQ(2, run.status) << run.out;
    EXPECT_NE(std::string::npos, run.err.find("cannot write into the user folder /proc/")) << run.err;

    // A user folder whose "lw" is a file: the library cannot make its folders and says nothing.
    options.userFolder = (userDir() / "blocked").string();
    WriteFileBytes(userDir() / "blocked" / "lw", "");
    run = RunJob(options);
    EXPECT_EQ(1, run.status) << run.out;
    EXPECT_NE(std::string::npos, run.err.find("the job wrote nothing into the user folder")) << run.err;
}

TEST_F(LwhostTest, AFullUserFolderLeavesNoWriteCheckFileBehind)
{
    // The program under a file size limit of 0 bytes: the check's file is made but nothing goes into it,
    // as on a full disk. Its error output goes through a pipe, which the limit does not touch.
    const fs::path folder = userDir() / "full";
    fs::create_directories(folder);
    int pipeFds[2];
    ASSERT_EQ(0, ::pipe(pipeFds));
    const pid_t child = ::fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        ::dup2(pipeFds[1], 2);
        ::close(pipeFds[0]);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 1);
        const rlimit noFileSize{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &noFileSize);
        ::signal(SIGXFSZ, SIG_IGN);
        ::execl(LW_LWHOST_PATH, "lwhost", "--plugin", LW_PLUGIN_PATH, "--user-folder", folder.c_str(), "--action", "1",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string errors;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        errors.append(buffer, size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(2, WEXITSTATUS(status)) << errors;
    EXPECT_NE(std::string::npos, errors.find("cannot write into the user folder")) << errors;
    EXPECT_TRUE(fs::is_empty(folder)) << fs::directory_iterator(folder)->path();
}

TEST_F(LwhostTest, TheReportSaysWhatCommandsAreAndListsThemForAnUnknownOne)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "job").string();
    options.uiLog = (userDir() / "ui.log").string();
    JobRun run = RunJob(options);
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_NE(std::string::npos, run.out.find("registered command: CheckProgramFolders (run with --command)\n")) << run.out;
    EXPECT_NE(std::string::npos, run.out.find("(run by module action 3)\n")) << run.out;
    // The cabinet, frame, symbol resource, DYNALOG and drawn NC types' registration, the catalogue database's first start, then the
    // symbol chooser,
    // cancelled by the default policy; no question.
    const std::string uiLog = ReadFileBytes(userDir() / "ui.log");
    EXPECT_EQ(0u, uiLog.find("object event init properties of type \"LW KM PIO\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW Frame\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW Worktop\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW Symbol Resource\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW Dynalog Object\"\n  answer of init properties: -2\n"
                             // The drawn NC object kinds, each also under its older name.
                             "object event init properties of type \"LW NC Drilling\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Drilling (Distance)\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Center Punch\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Center Punch (Distance)\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Connector\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Connector (Distance)\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Concealed Hinge\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Concealed Hinge (Distance)\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Drilling Pattern\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Drilling Pattern\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Grid Drilling\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Grid Drilling (Distance)\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Cut Out\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Cut Out\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Dado\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Dado\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Horizontal Dado\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Dado LW (Horizontal)\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Board Frame\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Board Frame\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Macro Object\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"NC Macro\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Countertop Drilling\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Rabbet\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Rabbet LW (Line)\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Chamfer\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Chamfer LW (Line)\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Mitre\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Mitre LW (Line)\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Saw\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Saw\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Contour\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"NC contour\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Rectangular Pocket\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Box\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Workpiece Polygon\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Board (Part)\"\n  answer of init properties: -2\n"
                             // The older names of the drillings, dados and grid drillings "Create NC Machinings" makes.
                             "object event init properties of type \"Drilling\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Dado LW (Line)\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Grid Drilling\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"LW NC Workpiece Rectangle\"\n  answer of init properties: -2\n"
                             "object event init properties of type \"Board Rectangular (Part)\"\n  answer of init properties: -2\n"
                             "progress \"Creating database cache\" opened\n"))
        << uiLog;
    EXPECT_EQ(std::string::npos, uiLog.find("alert")) << uiLog;
    EXPECT_NE(std::string::npos, uiLog.find("dialog VedoDudazoDialog \"plankett...\" (layout)\n")) << uiLog;
    EXPECT_NE(std::string::npos, uiLog.find("  ended: 2 (cancel)\n")) << uiLog;

    options.commands = {"CheckProgramFolder"};
    run = RunJob(options);
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.err.find("the library has no command CheckProgramFolder; its commands: CheckProgramFolders"))
        << run.err;
}

TEST_F(LwhostTest, TheSampleScriptImportsAChosenSymbolWithItsCompanion)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "job").string();
    options.uiScript = std::string(LW_DATA_FOLDER) + "/CatalogueCommand.uiscript";
    options.uiLog = (userDir() / "ui.log").string();
    options.saveDrawing = (userDir() / "job" / "Catalogue.lwd").string();
    options.dumpDrawing = "-";
    JobRun run = RunJob(options);
    ASSERT_EQ(0, run.status) << run.err << run.out;
    EXPECT_NE(std::string::npos, run.out.find("action 3 (run the catalogue command): result 1")) << run.out;
    EXPECT_NE(std::string::npos, run.out.find("symboldef \"WB-30\"")) << run.out;
    EXPECT_NE(std::string::npos, run.out.find("symboldef \"WB-30-S\"")) << run.out;
    EXPECT_EQ(std::string::npos, run.out.find("LWPREVIEW")) << run.out;
    EXPECT_TRUE(fs::exists(userDir() / "job" / "Catalogue.lwd"));
    EXPECT_TRUE(fs::exists(userDir() / "job" / "lw" / "Data" / "Dialogs" / "ChooseSymbols.txt"));
    const std::string uiLog = ReadFileBytes(userDir() / "ui.log");
    for (const char* line : {"  select 12 \"Waste bins\"\n", "  select 14 \"WB-30\"\n",
                             "picture 84 picture \"symbol \"WB-30\" render mode 11 view 9\"", "  ended: 1 (OK)\n"})
        EXPECT_NE(std::string::npos, uiLog.find(line)) << line << "\n" << uiLog;

    // The next run starts with the saved filter: the script still picks its rows.
    run = RunJob(options);
    EXPECT_EQ(0, run.status) << run.err;
}

TEST_F(LwhostTest, ASetAUserCouldNotDoFailsTheRunWithItsReason)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "job").string();
    options.uiLog = (userDir() / "ui.log").string();
    options.uiScript = (userDir() / "impossible.ui").string();
    // Text typed into the type list, and a render mode the preview's popup does not offer.
    WriteFileBytes(options.uiScript, "dialog VedoDudazoDialog\n  set 12 \"hello\"\n  set 82 \"y\"\n  cancel\n");
    const JobRun run = RunJob(options);
    EXPECT_EQ(1, run.status) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("set 12 \"hello\": set: listview 12 is a list; a list is set by selecting its rows"))
        << run.err;
    // What follows a refused line is not done.
    EXPECT_EQ(std::string::npos, run.err.find("set 82 \"y\"")) << run.err;
    const std::string uiLog = ReadFileBytes(userDir() / "ui.log");
    EXPECT_NE(std::string::npos, uiLog.find("  set 82 \"y\"  -- not done: an earlier line of this dialog was refused"))
        << uiLog;
    EXPECT_EQ(std::string::npos, uiLog.find("listview 12 \"hello\"")) << uiLog;
    EXPECT_EQ(std::string::npos, uiLog.find("\"y\"", uiLog.find("  closing:"))) << uiLog;
}

TEST_F(LwhostTest, APluginDialogIsDrivenThroughTheScriptAndLogged)
{
    // The real program on a plug-in with its own copy of the window runtime: the script types into the
    // plug-in's dialog, the plug-in reads what was typed, and the UI log shows the dialog as it went.
    const fs::path script = userDir() / "ask.ui";
    const fs::path log = userDir() / "ui.log";
    const fs::path report = userDir() / "report.txt";
    const fs::path errors = userDir() / "errors.txt";
    const auto run = [&](const std::string& scriptText) {
        WriteFileBytes(script, scriptText);
        const std::string command = std::string("'") + LW_LWHOST_PATH + "' --plugin '" + LW_DIALOG_PLUGIN_PATH +
                                    "' --user-folder '" + (userDir() / "job").string() +
                                    "' --command AskName --ui-script '" + script.string() + "' --ui-log '" +
                                    log.string() + "' >'" + report.string() + "' 2>'" + errors.string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    EXPECT_EQ(0, run("dialog AskNameDialog\n  set 5 \"Kim Holz\"\n  check 6 1\n  ok\n")) << ReadFileBytes(errors);
    EXPECT_NE(std::string::npos, ReadFileBytes(report).find("command AskName: result 1 (done)")) << ReadFileBytes(report);
    EXPECT_NE(std::string::npos, ReadFileBytes(report).find("Hello, Kim Holz!")) << ReadFileBytes(report);
    const std::string transcript = ReadFileBytes(log);
    for (const char* line : {"dialog AskNameDialog \"Your name\" (framework)\n  opened:\n", "    edit 5\n",
                             "  set 5 \"Kim Holz\"\n", "  check 6 1\n", "  closing:\n", "    edit 5 \"Kim Holz\"",
                             "  ended: 1 (OK)\n"})
        EXPECT_NE(std::string::npos, transcript.find(line)) << line << "\n" << transcript;

    // An action on a control the dialog lacks, and an entry for a dialog that never opens, fail the run.
    EXPECT_EQ(1, run("dialog AskNameDialog\n  click 77\n  cancel\ndialog Other\n  ok\n"));
    const std::string failures = ReadFileBytes(errors);
    EXPECT_NE(std::string::npos, failures.find("dialog AskNameDialog \"Your name\": click 77")) << failures;
    EXPECT_NE(std::string::npos, failures.find("expected dialog Other never opened")) << failures;
}

namespace {

// Every dialog line of a UI transcript is followed by its two pictures, named in the transcript with
// their size: each a PNG of that size in the folder, with the title written into the caption band and
// controls below it. Answers the pictures' file names in order.
std::vector<std::string> CheckPictures(const std::string& transcript, const fs::path& folder)
{
    std::istringstream log(transcript);
    int dialogs = 0;
    std::vector<std::string> names;
    for (std::string line; std::getline(log, line);) {
        if (line.rfind("dialog ", 0) == 0)
            ++dialogs;
        for (const std::string moment : {"opened", "closed"}) {
            const std::string head = "  picture " + moment + ": ";
            if (line.rfind(head, 0) != 0)
                continue;
            const size_t open = line.rfind(" (");
            const fs::path file = line.substr(head.size(), open - head.size());
            int width = 0, height = 0;
            EXPECT_EQ(2, std::sscanf(line.c_str() + open, " (%dx%d)", &width, &height)) << line;
            EXPECT_EQ(file.parent_path(), folder);
            EXPECT_TRUE(file.filename().string().ends_with("-" + moment + ".png")) << line;
            names.push_back(file.filename().string());
            PngPicture picture;
            if (!ReadPngPicture(file, picture)) {
                ADD_FAILURE() << line << ": not a PNG picture";
                continue;
            }
            EXPECT_EQ(width, picture.width) << line;
            EXPECT_EQ(height, picture.height) << line;
            EXPECT_GT(picture.DarkPixels(0, 3, picture.width, 21), 40) << line << ": no title";
            EXPECT_GT(picture.DarkPixels(0, 21, picture.width, picture.height), 100) << line << ": no controls";
        }
    }
    EXPECT_EQ(names.size(), 2u * static_cast<size_t>(dialogs)) << transcript;
    return names;
}

}  // namespace

TEST_F(LwhostTest, EveryDialogIsPaintedAsItOpensAndAsItCloses)
{
    if (!CanReadPngPictures())
        GTEST_SKIP() << "built without cairo";
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "job").string();
    options.uiScript = std::string(LW_DATA_FOLDER) + "/CatalogueCommand.uiscript";
    options.uiLog = (userDir() / "ui.log").string();
    options.uiPictures = (userDir() / "new" / "pictures").string();  // made by the run
    JobRun run = RunJob(options);
    ASSERT_EQ(0, run.status) << run.err << run.out;

    // The chooser, a layout dialog.
    EXPECT_EQ((std::vector<std::string>{"1-VedoDudazoDialog-opened.png", "1-VedoDudazoDialog-closed.png"}),
              CheckPictures(ReadFileBytes(userDir() / "ui.log"), options.uiPictures));
    EXPECT_NE(std::string::npos, run.out.find("UI pictures: " + options.uiPictures)) << run.out;

    // A folder that cannot be made: the transcript says so for each picture, and the run goes on.
    WriteFileBytes(userDir() / "file", "x");
    options.uiPictures = (userDir() / "file" / "pictures").string();
    run = RunJob(options);
    EXPECT_EQ(0, run.status) << run.err;
    const std::string uiLog = ReadFileBytes(userDir() / "ui.log");
    for (const std::string moment : {"opened", "closed"})
        EXPECT_NE(std::string::npos, uiLog.find("  picture " + moment + " not written: " + options.uiPictures +
                                                "/1-VedoDudazoDialog-" + moment + ".png (cannot make the folder"))
            << uiLog;

    // A framework dialog of a plug-in with its own copy of the window runtime, painted through its
    // automation interface, by the real program.
    const fs::path script = userDir() / "ask.ui";
    WriteFileBytes(script, "dialog AskNameDialog\n  set 5 \"Kim Holz\"\n  ok\n");
    const fs::path pictures = userDir() / "ask";
    const std::string command = std::string("'") + LW_LWHOST_PATH + "' --plugin '" + LW_DIALOG_PLUGIN_PATH +
                                "' --user-folder '" + (userDir() / "job").string() + "' --command AskName --ui-script '" +
                                script.string() + "' --ui-log '" + (userDir() / "ask.log").string() +
                                "' --ui-pictures '" + pictures.string() + "' >/dev/null";
    EXPECT_EQ(0, std::system(command.c_str()));
    EXPECT_EQ((std::vector<std::string>{"1-AskNameDialog-opened.png", "1-AskNameDialog-closed.png"}),
              CheckPictures(ReadFileBytes(userDir() / "ask.log"), pictures));
}
