// The companion program: its configuration, parameter file and result file, and whole runs against
// small stand-ins that the headless host really starts.

#include "SingletonsFixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "host/xml/HostXMLFile.h"
#include "sdk/NativePath.h"
#include "shop/CompanionProgram.h"

namespace fs = std::filesystem;

namespace {

std::string Config(const std::string& start, const std::string& parameters = "<outputdir>out</outputdir><outputfile>r.xml</outputfile>",
                   const std::string& name = "ZIDurizad")
{
    return "<?xml version=\"1.0\"?><lw><application name=\"" + name + "\"><start " + start + "/><stdparams>" +
           parameters + "</stdparams></application></lw>";
}

class CompanionProgramTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        SingletonsFixture::SetUp();
        ResetProgramFolders();
        fs::create_directories(settings());
        StoreProgramFolders(NativePath::FromNative((userDir() / "data").string()),
                            NativePath::FolderFromNative(settings().string()), false, true);
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        SingletonsFixture::TearDown();
    }
    fs::path settings() const { return userDir() / "settings"; }
    fs::path product() const { return programDir() / "lindwerk"; }
    void WriteConfig(const std::string& text) { WriteFileBytes(settings() / "cfgxapp.xml", text); }
    // A stand-in installed as the application's own file: a shell script of the given body.
    void InstallStandIn(const std::string& body, const std::string& name = "ZIDurizad")
    {
        WriteFileBytes(product() / name, "#!/bin/sh\n" + body);
        fs::permissions(product() / name, fs::perms::owner_all);
    }
    std::vector<std::string> AlertTexts()
    {
        std::vector<std::string> texts;
        for (const AlertRecord& r : alerts().Records())
            texts.push_back(r.text.bytes());
        return texts;
    }
    bool LogHas(const std::string& part)
    {
        for (int32_t i = 0; i < LWLogger::Instance().CountEntries(); ++i)
            if (LWLogger::Instance().GetEntry(size_t(i)).GetText().bytes().find(part) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(CompanionProgramTest, TheConfigurationIsReadOrAnswersXMLError)
{
    struct Case {
        const char* what;
        std::string text;  // empty: no file
        int32_t code;
    };
    const std::vector<Case> cases = {
        {"no file", "", kCompanionXMLError},
        {"not XML", "<lw><application", kCompanionXMLError},
        {"another root", "<other>" + Config("exe=\"x\" cfg=\"p.xml\"").substr(27), kCompanionXMLError},
        {"another application only", Config("exe=\"x\" cfg=\"p.xml\"", "", "Other"), kCompanionXMLError},
        {"no exe", Config("cfg=\"p.xml\""), kCompanionXMLError},
        {"no cfg", Config("exe=\"x\""), kCompanionXMLError},
        {"cfg leading out of the settings folder", Config("exe=\"x\" cfg=\"..\\p.xml\""), kCompanionXMLError},
        {"name in another case", Config("exe=\"x\" cfg=\"p.xml\"", "<a>1</a>", "zidurizad"), kCompanionNoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(settings() / "cfgxapp.xml");
        if (!c.text.empty())
            WriteConfig(c.text);
        LWAppHandlerWin handler(kCompanionApplication);
        EXPECT_EQ(c.code, handler.ReadConfig());
    }

    fs::remove(settings() / "cfgxapp.xml");
    EXPECT_EQ(kCompanionXMLError, RunCompanionBrowser());
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Error #[-87]: XML error"});
    EXPECT_EQ(EAlertKind::Critical, alerts().Records().back().kind);
}

TEST_F(CompanionProgramTest, FlagsParametersAndTheWindowTitle)
{
    WriteConfig(Config("exe=\"bin\\z\" cfg=\"p.xml\" forcerewrite=\"Yes\" customwait=\"true\" deleteresult=\"1\"",
                       "<outputdir>out</outputdir><Extra>A &amp; B</Extra><outputfile>r.xml</outputfile>"));
    LWAppHandlerWin handler(kCompanionApplication);
    ASSERT_EQ(kCompanionNoError, handler.ReadConfig());
    EXPECT_EQ("bin\\z", handler.Executable().bytes());
    EXPECT_EQ("p.xml", handler.ParameterFileName().bytes());
    EXPECT_TRUE(handler.ForceRewrite());
    EXPECT_TRUE(handler.CustomWait());
    EXPECT_FALSE(handler.DeleteResult());
    // Without wintitle the window looked for carries the application's name.
    EXPECT_EQ("ZIDurizad", CurrentCompanionState().windowTitle.bytes());
    ASSERT_EQ(3u, handler.Parameters().size());
    EXPECT_EQ("Extra", handler.Parameters()[1].name.bytes());
    TXString value;
    ASSERT_TRUE(handler.GetParameter("extra", value));
    EXPECT_EQ("A & B", value.bytes());
    EXPECT_TRUE(handler.PrependParameter("OUTPUTDIR", "C:\\s\\"));
    EXPECT_TRUE(handler.SetParameter("outputfile", "q.xml"));
    EXPECT_FALSE(handler.SetParameter("missing", "x"));
    EXPECT_FALSE(handler.PrependParameter("missing", "x"));
    // Values and the title are escaped; every line ends in a line feed but the last.
    EXPECT_EQ("<?xml version=\"1.0\" encoding='UTF-8'?>\n<lw>\n\t<outputdir>C:\\s\\out</outputdir>\n"
              "\t<Extra>A &amp; B</Extra>\n\t<outputfile>q.xml</outputfile>\n\t<wintitle>ZIDurizad</wintitle>\n</lw>",
              handler.ParameterFileText().bytes());

    WriteConfig(Config("exe=\"x\" cfg=\"p.xml\" wintitle=\"Browser &lt;1&gt;\""));
    LWAppHandlerWin titled(kCompanionApplication);
    ASSERT_EQ(kCompanionNoError, titled.ReadConfig());
    EXPECT_EQ("Browser <1>", CurrentCompanionState().windowTitle.bytes());
    EXPECT_NE(std::string::npos, titled.ParameterFileText().bytes().find("\t<wintitle>Browser &lt;1&gt;</wintitle>\n"));
}

TEST_F(CompanionProgramTest, AnExistingParameterFileIsUsedUnchangedUnlessForcedToBeRewritten)
{
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force);
        WriteConfig(Config(std::string("exe=\"x\" cfg=\"p.xml\"") + (force ? " forcerewrite=\"yes\"" : "")));
        WriteFileBytes(settings() / "p.xml", "kept");
        LWAppHandlerWin handler(kCompanionApplication);
        ASSERT_EQ(kCompanionNoError, handler.ReadConfig());
        EXPECT_EQ(kCompanionNoError, handler.WriteParameterFile());
        EXPECT_EQ(force ? handler.ParameterFileText().bytes() : "kept", ReadFileBytes(settings() / "p.xml"));
        EXPECT_EQ(kCompanionNoError, handler.DeleteParameterFile());
        EXPECT_FALSE(fs::exists(settings() / "p.xml"));
    }
}

TEST_F(CompanionProgramTest, TheResultPathAndTheParameterFileOfARunThatStopsEarly)
{
    WriteConfig(Config("exe=\"missing\" cfg=\"p.xml\""));
    BrowserRun run;
    EXPECT_EQ(kCompanionExecutableNotFound, run.Run());
    EXPECT_EQ(GetSettingsFolder() + "out\\r.xml", run.ResultFilePath());
    // Written, then removed although the run stopped before the companion's end.
    EXPECT_FALSE(fs::exists(settings() / "p.xml"));
    TXString folder;
    ASSERT_TRUE(run.Handler().GetParameter("outputdir", folder));
    EXPECT_EQ(GetSettingsFolder() + "out", folder);
}

TEST_F(CompanionProgramTest, ResultFilesAreShownOneAlertEachAndBadResultsAnswerTheirCodes)
{
    BrowserRun run;
    XMLElement root;
    ASSERT_TRUE(hostxml::Parse("<lw><files><file name=\"a.zip\"><filepath>C:\\d\\a.zip</filepath><url>https://x/a</url>"
                               "<finished>yes</finished></file><other/><FILE name=\"b &amp; c\"><finished>no</finished>"
                               "</FILE></files></lw>",
                               root));
    EXPECT_EQ(kCompanionNoError, run.ParseResult(root));
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{
                                "Result #1: FILE: a.zip; PATH: C:\\d\\a.zip; URL: https://x/a; FINISHED: true",
                                "Result #2: FILE: b & c; PATH: ; URL: ; FINISHED: false"}));
    EXPECT_EQ(EAlertKind::Inform, alerts().Records().front().kind);

    for (const char* text : {"<lw/>", "<other><files/></other>", "<lw><file name=\"x\"/></lw>"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(hostxml::Parse(text, root));
        EXPECT_EQ(kCompanionUnknownResultFormat, run.ParseResult(root));
        EXPECT_TRUE(run.Results().empty());
    }

    // Many files: at most a hundred alerts and one that sums up the rest.
    std::string many = "<lw><files>";
    for (int i = 0; i < 250; ++i)
        many += "<file name=\"f" + std::to_string(i) + "\"/>";
    ASSERT_TRUE(hostxml::Parse(many + "</files></lw>", root));
    alerts().ClearRecords();
    EXPECT_EQ(kCompanionNoError, run.ParseResult(root));
    EXPECT_EQ(250u, run.Results().size());
    ASSERT_EQ(101u, AlertTexts().size());
    EXPECT_EQ("Result #100: FILE: f99; PATH: ; URL: ; FINISHED: false", AlertTexts()[99]);
    EXPECT_EQ("150 more results are not shown.", AlertTexts()[100]);
}

// The stand-in copies its parameter file beside the settings and writes the result it is given.
std::string StandIn(const std::string& title, const std::string& result)
{
    return "printf '" + title + "\\n'\ncp \"$1\" \"$(dirname \"$1\")/seen.xml\"\nmkdir -p \"$(dirname \"$1\")/out\"\n"
           "printf '%s' '" + result + "' > \"$(dirname \"$1\")/out/r.xml\"\nsleep 0.1\n";
}

TEST_F(CompanionProgramTest, AWholeRunStartsTheProgramKeepsItsWindowInFrontAndReadsItsResult)
{
    const std::string result = "<lw><files><file name=\"a\"/><x/><file name=\"b\"/></files></lw>";
    InstallStandIn(StandIn("Browser", result));
    for (const bool customWait : {false, true}) {
        SCOPED_TRACE(customWait);
        alerts().ClearRecords();
        env().windowRequests.clear();
        WriteConfig(Config(std::string("exe=\"x\" cfg=\"p.xml\" deleteresult=\"yes\" wintitle=\"Browser\"") +
                               (customWait ? " customwait=\"yes\"" : ""),
                           "<outputdir>out</outputdir><outputfile>r.xml</outputfile><catalogue>Oak &amp; Walnut &lt;2&gt;</catalogue>"));
        EXPECT_EQ(kCompanionNoError, RunCompanionBrowser());
        EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Result #1: FILE: a; PATH: ; URL: ; FINISHED: false",
                                                          "Result #2: FILE: b; PATH: ; URL: ; FINISHED: false"}));
        XMLElement seen;
        ASSERT_TRUE(hostxml::Parse(ReadFileBytes(settings() / "seen.xml"), seen));
        ASSERT_EQ(4u, seen.children.size());
        EXPECT_EQ("Oak & Walnut <2>", seen.children[2].value.bytes());
        EXPECT_EQ("wintitle", seen.children[3].name.bytes());
        EXPECT_FALSE(fs::exists(settings() / "p.xml"));
        EXPECT_FALSE(fs::exists(settings() / "out" / "r.xml"));
        // The companion's window came to the front; the host's is in front again after it.
        ASSERT_FALSE(env().windowRequests.empty());
        EXPECT_EQ("front Browser", env().windowRequests.front());
        EXPECT_EQ("front LW Vizivud", env().windowRequests.back());
        EXPECT_EQ(HostEnvironment::kHostWindow, env().ForegroundWindow());
        EXPECT_EQ(0, CurrentCompanionState().childWindow);
    }
}

// While the companion's window is open, the host window's paints pass (it is not left blank behind it)
// and its other messages (a click, a key) are dropped; a plain wait passes nothing.
TEST_F(CompanionProgramTest, TheHostWindowPaintsWhileTheCompanionRunsAndTakesNoInput)
{
    InstallStandIn(StandIn("Browser", "<lw><files/></lw>"));
    struct Case {
        bool customWait;
        int paints;
    };
    for (const Case c : {Case{false, 0}, Case{true, 2}}) {
        SCOPED_TRACE(c.customWait);
        env().hostWindowPaints = 0;
        env().hostWindowMessages = {kWindowMessagePaint, 0x0201, 0x0100,
                                    kWindowMessagePaint};
        WriteConfig(Config(std::string("exe=\"x\" cfg=\"p.xml\" wintitle=\"Browser\"") +
                           (c.customWait ? " customwait=\"yes\"" : "")));
        EXPECT_EQ(kCompanionNoError, RunCompanionBrowser());
        EXPECT_EQ(c.paints, env().hostWindowPaints);
        EXPECT_TRUE(env().hostWindowMessages.empty()) << "the input waiting was dropped";
    }
}

// A companion window the system keeps behind the host's: each time the host's window is in front, the
// window is asked forward every 50 ms for one second, then the wait goes on. On a clock of the test's:
// the companion's window stays open over two waits.
TEST_F(CompanionProgramTest, AWindowKeptBehindIsAskedForwardForOneSecondEachTime)
{
    class Companion : public IProcessControl {
    public:
        ProcessResult Start(const ProcessRequest&) override
        {
            ProcessResult r;
            r.started = true;
            r.processId = r.threadId = 42;
            return r;
        }
        bool IsRunning(int64_t) override { return waits < 2; }
        bool WaitForEnd(int64_t, int timeoutMs) override
        {
            waits = timeoutMs < 0 ? 2 : waits + 1;
            return waits >= 2;
        }
        std::vector<TopLevelWindow> Windows() override
        {
            if (waits >= 2)
                return {};
            TopLevelWindow w;
            w.id = 7;
            w.processId = w.threadId = 42;
            w.title = "Browser";
            return {w};
        }
        int waits = 0;
    };
    InstallStandIn(StandIn("Browser", "<lw/>"));
    WriteConfig(Config("exe=\"x\" cfg=\"p.xml\" wintitle=\"Browser\" customwait=\"yes\""));
    uint32_t now = 5000;
    std::vector<uint32_t> asked;
    const std::shared_ptr<IProcessControl> system = env().processControl;
    env().processControl = std::make_shared<Companion>();
    env().windowsKeptBehind = {"Browser"};
    env().tickCount = [&now] { return now; };
    env().sleeper = [&](int ms) {
        if (!env().windowRequests.empty() && env().windowRequests.back() == "front Browser refused")
            asked.push_back(now);
        now += uint32_t(ms);
    };
    RunCompanionBrowser();
    // The first request comes with the start; then one a step from the host's first wait on.
    ASSERT_FALSE(asked.empty());
    std::vector<uint32_t> expected;
    for (uint32_t t = asked.front(); t < asked.front() + 1000; t += 50)
        expected.push_back(t);
    EXPECT_EQ(expected, asked) << asked.size();
    EXPECT_EQ(size_t(1 + expected.size()),
              size_t(std::count(env().windowRequests.begin(), env().windowRequests.end(), "front Browser refused")));
    EXPECT_EQ("front LW Vizivud", env().windowRequests.back());
    env().processControl = system;
    env().tickCount = nullptr;
    env().sleeper = nullptr;
}

TEST_F(CompanionProgramTest, StartFailuresAnswerTheirCodes)
{
    WriteConfig(Config("exe=\"x\" cfg=\"p.xml\""));
    // A window of another title is no companion window.
    InstallStandIn(StandIn("Something else", "<lw/>"));
    EXPECT_EQ(kCompanionNoChildProcess, RunCompanionBrowser());
    EXPECT_EQ(AlertTexts().back(), "Error #[-97]: No child process found");
    EXPECT_FALSE(fs::exists(settings() / "p.xml"));

    // A file that does not run.
    fs::permissions(product() / "ZIDurizad", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(kCompanionCreateProcessError, RunCompanionBrowser());
    EXPECT_EQ(AlertTexts().back(), "Error #[-96]: Create process error");

    // Only the configured file: it is started, and that is noted once.
    fs::remove(product() / "ZIDurizad");
    WriteConfig(Config("exe=\"bin\\companion\" cfg=\"p.xml\""));
    InstallStandIn(StandIn("ZIDurizad", "<lw><files/></lw>"), "bin/companion");
    EXPECT_EQ(kCompanionNoError, RunCompanionBrowser());
    EXPECT_TRUE(LogHas("is not installed; starting"));
    WriteConfig(Config("exe=\"bin\\companion\" cfg=\"p.xml\" forcerewrite=\"yes\""));
    EXPECT_EQ(kCompanionReadXMLError, (InstallStandIn(StandIn("ZIDurizad", "not XML"), "bin/companion"), RunCompanionBrowser()));
}

TEST_F(CompanionProgramTest, AParameterFilePathLongerThanTheCommandLineIsNotStarted)
{
    // The settings folder is short; a parameter file name with folders can make the path long.
    fs::path deep = settings();
    std::string cfg;
    while (deep.string().size() <= kMaxCompanionCommandLine) {
        deep /= std::string(200, 'd');
        cfg += std::string(200, 'd') + "\\";
    }
    fs::create_directories(deep);
    WriteConfig(Config("exe=\"x\" cfg=\"" + cfg + "p.xml\""));
    InstallStandIn(StandIn("ZIDurizad", "<lw><files/></lw>"));
    EXPECT_EQ(kCompanionCreateProcessError, RunCompanionBrowser());
    EXPECT_TRUE(LogHas("more than the command line holds (2047)"));
    EXPECT_FALSE(fs::exists(deep / "seen.xml"));
    EXPECT_FALSE(fs::exists(deep / "p.xml"));
}

}  // namespace
