#include <gtest/gtest.h>

#include "UiFixture.h"
#include "host/HeadlessHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostModalUI.h"
#include "sdk/IVWProgressDialog.h"

using namespace ui;

namespace {

struct Events {
    std::vector<int32_t> items;
    static void Handler(int32_t, int32_t& item, intptr_t, void* env) { static_cast<Events*>(env)->items.push_back(item); }
};

int32_t Ask(const char* title)
{
    IHostLayoutDialogs& L = Host().LayoutDialogs();
    const int32_t d = L.CreateLayout(title, false, "OK", "Cancel");
    L.CreateEditText(d, 5, "", 10);
    L.SetFirstLayoutItem(d, 5);
    return d;
}

}  // namespace

class DriverTest : public UiFixture {};

TEST_F(DriverTest, ScriptAnswersDialogsMenusChoosersAlertsAndProgress)
{
    driver().SetStrict(false);
    std::string error;
    ASSERT_TRUE(driver().ParseScript("# answers\n"
                                     "dialog \"First\"\n"
                                     "  set 5 \"hello world\"\n"
                                     "  ok\n"
                                     "menu 7\n"
                                     "file /tmp/x.txt\n"
                                     "alert 0 Really\n"
                                     "progress cancel 2\n",
                                     error))
        << error;
    Events e;
    const int32_t d = Ask("First");
    EXPECT_EQ(Host().LayoutDialogs().RunLayout(d, &Events::Handler, &e, "FirstDialog"), 1);
    PopupMenuRequest menu;
    menu.entries = {{7, "Seven"}, {0, ""}, {8, "Eight"}};
    EXPECT_EQ(Host().ModalUI().TrackPopupMenu(menu), 7);
    FileChooserRequest file;
    TXString path;
    EXPECT_TRUE(Host().ModalUI().ChooseFile(file, path));
    EXPECT_EQ(path, "/tmp/x.txt");
    EXPECT_EQ(Host().Alerts().AlertQuestion("Really delete?", "", 1, "Yes", "No", "", "", "", "", ""), 0);
    auto progress = QueryHostInterface<IVWProgressDialog>();
    ASSERT_TRUE(progress);
    progress->Open("Working");
    progress->SetCanCancel(true);
    progress->Refresh();
    EXPECT_FALSE(progress->HasUserCancelled());
    progress->Refresh();
    EXPECT_TRUE(progress->HasUserCancelled());
    progress->Close();
    EXPECT_TRUE(driver().Finish().empty());
    const std::string transcript = TranscriptText();
    EXPECT_NE(transcript.find("dialog FirstDialog \"First\" (layout)"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("  set 5 \"hello world\""), std::string::npos);
    EXPECT_NE(transcript.find("edit 5 \"hello world\""), std::string::npos);
    EXPECT_NE(transcript.find("ended: 1 (OK)"), std::string::npos);
    EXPECT_NE(transcript.find("chosen: 7"), std::string::npos);
    EXPECT_NE(transcript.find("cancelled by the user"), std::string::npos);
}

TEST_F(DriverTest, WithoutScriptEntryTheDefaultPolicyAnswersAndTheTranscriptSaysSo)
{
    driver().SetStrict(false);
    const struct {
        EDefaultPolicy policy;
        int32_t result;
        size_t failures;
    } cases[] = {{EDefaultPolicy::OK, 1, 0}, {EDefaultPolicy::Cancel, 2, 0}, {EDefaultPolicy::Fail, 2, 1}};
    for (const auto& c : cases) {
        driver().SetDefaultPolicy(c.policy);
        Events e;
        EXPECT_EQ(Host().LayoutDialogs().RunLayout(Ask("Unscripted"), &Events::Handler, &e, "U"), c.result);
        EXPECT_EQ(driver().Failures().size(), c.failures);
        EXPECT_NE(TranscriptText().find(std::string("no script entry for it; answered by the default policy: ") +
                                        PolicyName(c.policy)),
                  std::string::npos);
    }
    driver().TakeFailures();
    AllowDiagnostics();
}

TEST_F(DriverTest, ScriptErrorsNameTheLine)
{
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"click 3\n", "1: click outside a dialog block"},
        {"dialog X\n  click three\n", "2: not a number: three"},
        {"dialog X\n  key 0 banana\n", "2: unknown key banana"},
        {"alert 5\n", "1: alert needs an answer"},
        {"shout 1\n", "1: unknown line: shout"},
        {"dialog X\n  set 5 \"forty two\n", "2: a quoted text has no closing quote"},
        {"dialog X\n  set 5 forty two\n", "2: set has too many words"},
        {"dialog X\n  click 4294967297\n", "2: not a number: 4294967297"},
        {"dialog X\n  check 5\n", "2: check needs more words (check <id> <0|1|2>)"},
        {"dialog X\n  rows 5\n", "2: rows needs more words"},
        {"menu 99999999999999999999\n", "1: menu needs a command number"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(driver().ParseScript(c.script, error)) << c.script;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    EXPECT_EQ(driver().PendingExpectations(), 0u);
}

TEST_F(DriverTest, TranscriptFileIsWrittenAsItGoes)
{
    TempFolder folder;
    const auto path = folder.path() / "ui.log";
    ASSERT_TRUE(driver().OpenTranscript(path.string()));
    driver().SetStrict(false);
    Events e;
    Host().LayoutDialogs().RunLayout(Ask("Logged"), &Events::Handler, &e, "LoggedDialog");
    const std::string text = ReadFileBytes(path);
    EXPECT_NE(text.find("dialog LoggedDialog \"Logged\" (layout)\n  opened:\n    button 1 \"OK\""), std::string::npos) << text;
    EXPECT_NE(text.find("answered by the default policy: cancel"), std::string::npos);
}

TEST(UserInterfaceApi, LwhostRunsAScriptWithPolicyAndTranscript)
{
    TempFolder folder;
    HeadlessHost host;
    IHost* previous = InstallHost(&host);
    InstallUserInterface(host);
    WriteFileBytes(folder.path() / "run.ui", "dialog Scripted\r\n  set 5 \"42\"\r\n  ok\r\n");
    std::string error;
    ASSERT_TRUE(LoadScript((folder.path() / "run.ui").string(), error)) << error;
    EXPECT_FALSE(LoadScript((folder.path() / "missing.ui").string(), error));
    // A folder reads as an empty stream: it must not pass for an empty script.
    EXPECT_FALSE(LoadScript(folder.path().string(), error));
    EXPECT_NE(error.find("is not a file"), std::string::npos) << error;
    SetDefaultPolicy(EDefaultPolicy::OK);
    ASSERT_TRUE(OpenTranscript((folder.path() / "ui.log").string()));
    Events scripted, unscripted;
    EXPECT_EQ(Host().LayoutDialogs().RunLayout(Ask("Scripted"), &Events::Handler, &scripted, "ScriptedDialog"), 1);
    EXPECT_EQ(Host().LayoutDialogs().RunLayout(Ask("Other"), &Events::Handler, &unscripted, "OtherDialog"), 1);
    EXPECT_TRUE(Failures().empty());
    const std::string log = ReadFileBytes(folder.path() / "ui.log");
    EXPECT_NE(log.find("  set 5 \"42\""), std::string::npos) << log;
    EXPECT_NE(log.find("dialog OtherDialog \"Other\" (layout)"), std::string::npos);
    EXPECT_NE(log.find("no script entry for it; answered by the default policy: ok"), std::string::npos);
    UninstallUserInterface();
    InstallHost(previous);
}
