/*
 * Drives layout dialogs, menus, choosers, alerts and progress windows with no user present, and
 * checks the return values, recorded failures and transcript text. Answers are queued first,
 * either as script lines through ParseScript or as callbacks through expect, and are used up when
 * the host runs the matching interface. Layout handlers note the items they are called with in an
 * Events record passed as the environment pointer, so a test can compare what the dialog saw with
 * what was asked. Unscripted dialogs fall to a default policy. Failures and transcript both build
 * up within a test, which is why TakeFailures is called between cases and text is searched or cut
 * from a known offset.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "UiFixture.h"
#include "host/HeadlessHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IFileChooser.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IHostModalUI.h"
#include "sdk/NativePath.h"
#include "sdk/IVWProgressDialog.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

// The handler is static because RunLayout takes a plain function; the Events object travels as the
// void pointer and must outlive the run. Set-up and closing calls are recorded too, so the list
// holds more than user actions.
struct Events {
    std::vector<int32_t> items;
    static void Handler(int32_t, int32_t& item, intptr_t, void* env) { static_cast<Events*>(env)->items.push_back(item); }
};

int32_t Ask(const char* title)
{
    // Builds the smallest layout the tests need: OK (1), Cancel (2) and one edit with id 5. The
    // returned id still has to be passed to RunLayout. The title given here and the name given to
    // RunLayout are separate, and an answer can be matched by either.
    IHostLayoutDialogs& L = Host().LayoutDialogs();
    const int32_t d = L.CreateLayout(title, false, "OK", "Cancel");
    L.CreateEditText(d, 5, "", 10);
    L.SetFirstLayoutItem(d, 5);
    return d;
}

}  // namespace

class DriverTest : public UiFixture {};

// One script holds an answer for each kind of interface, and the calls below use them up. Where a
// kind appears twice, as with colour and font, the first call gets the value and the second gets
// the cancel.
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
                                     "colour 255 128 0\n"
                                     "colour cancel\n"
                                     "alert 0 Really\n"
                                     "progress cancel 2\n"
                                     "font \"DejaVu Sans\" 10\n"
                                     "font cancel\n",
                                     error))
        << error;
    // The script names the title "First" while the dialog runs as "FirstDialog", so the match here
    // is made on the title. The result 1 is the OK button's id.
    Events e;
    const int32_t d = Ask("First");
    EXPECT_EQ(Host().LayoutDialogs().RunLayout(d, &Events::Handler, &e, "FirstDialog"), 1);
    PopupMenuRequest menu;
    // The entry with command 0 and no text sits between the two real ones. The answer is the
    // command number 7, not the entry's position.
    menu.entries = {{7, "Seven"}, {0, ""}, {8, "Eight"}};
    EXPECT_EQ(Host().ModalUI().TrackPopupMenu(menu), 7);
    FileChooserRequest file;
    TXString path;
    EXPECT_TRUE(Host().ModalUI().ChooseFile(file, path));
    EXPECT_EQ(NativePath::ToNative(path), "/tmp/x.txt");
    // The starting value shows the byte order in the transcript: 0x56, 0x34, 0x12 from the lowest
    // byte up read as 86 52 18. The answer 255 128 0 is packed the same way into 0x0080FF.
    uint32_t colour = 0x123456;
    EXPECT_TRUE(Host().ModalUI().ChooseColour(colour));
    EXPECT_EQ(colour, 0x0080FFu) << "red in the lowest byte";
    EXPECT_FALSE(Host().ModalUI().ChooseColour(colour));
    EXPECT_EQ(colour, 0x0080FFu) << "cancelled: the colour stays";
    // The script's "Really" is only the start of the question, which is enough to match. The
    // answer 0 differs from the default button 1, so a call that merely returned its default would
    // fail here.
    EXPECT_EQ(Host().Alerts().AlertQuestion("Really delete?", "", 1, "Yes", "No", "", "", "", "", ""), 0);
    auto progress = QueryHostInterface<IVWProgressDialog>();
    ASSERT_TRUE(progress);
    progress->Open("Working");
    progress->SetCanCancel(true);
    // With "progress cancel 2" the user cancels at the second Refresh, so the first must still
    // report false. Cancelling is switched on before either of them.
    progress->Refresh();
    EXPECT_FALSE(progress->HasUserCancelled());
    progress->Refresh();
    EXPECT_TRUE(progress->HasUserCancelled());
    progress->Close();
    // The font dialog's record holds millimetres; the script and the transcript speak points.
    HostFontRecord font;
    // The name is a length byte followed by the characters, with no terminator: name[0] is 5 and
    // "Arial" starts at name + 1. The length and the copied count must agree.
    font.name[0] = 5;
    std::memcpy(font.name + 1, "Arial", 5);
    // A point is 1/72 inch and an inch 25.4 mm, so 9 points are 3.175 mm and the scripted 10
    // points about 3.528 mm. The comparison below allows a tiny tolerance because the conversion
    // is done in floating point.
    font.sizeMillimetres = 9 * 25.4 / 72;
    EXPECT_TRUE(Host().ModalUI().ChooseFont(font));
    EXPECT_EQ("DejaVu Sans", font.Name().bytes());
    EXPECT_NEAR(10 * 25.4 / 72, font.sizeMillimetres, 1e-12);
    EXPECT_FALSE(Host().ModalUI().ChooseFont(font));
    EXPECT_EQ("DejaVu Sans", font.Name().bytes()) << "a cancelled dialog leaves the record";
    // By now each scripted line has been used once; an answer left over would mean that one of the
    // calls above never asked for it.
    EXPECT_TRUE(driver().Finish().empty());
    const std::string transcript = TranscriptText();
    EXPECT_NE(transcript.find("dialog FirstDialog \"First\" (layout)"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("  set 5 \"hello world\""), std::string::npos);
    EXPECT_NE(transcript.find("edit 5 \"hello world\""), std::string::npos);
    EXPECT_NE(transcript.find("ended: 1 (OK)"), std::string::npos);
    EXPECT_NE(transcript.find("chosen: 7"), std::string::npos);
    EXPECT_NE(transcript.find("colour chooser default 86 52 18\n  chosen: 255 128 0"), std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("cancelled by the user"), std::string::npos);
    EXPECT_NE(transcript.find("font dialog \"Arial\" 9 pt\n  chosen: \"DejaVu Sans\" 10 pt"), std::string::npos)
        << transcript;
}

// The policy settles both the result and whether the missing entry counts as a failure. Fail
// answers like Cancel, with 2, but also records a failure.
TEST_F(DriverTest, WithoutScriptEntryTheDefaultPolicyAnswersAndTheTranscriptSaysSo)
{
    driver().SetStrict(false);
    // The Fail row has to stay last. Failures are not taken inside the loop, so its one entry
    // would still be counted in a row that came after it and expects 0.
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
        // The transcript keeps the text of earlier rows, so the policy's name is part of the
        // search; without it the second and third rows would be satisfied by the first row's line.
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
        {"font Arial\n", "1: font needs a name and a size"},
        {"dialog X\n  set 5 \"forty two\n", "2: a quoted text has no closing quote"},
        {"dialog X\n  set 5 forty two\n", "2: set has too many words"},
        {"dialog X\n  click 4294967297\n", "2: not a number: 4294967297"},
        {"dialog X\n  check 5\n", "2: check needs more words (check <id> <0|1|2>)"},
        {"dialog X\n  rows 5\n", "2: rows needs more words"},
        {"menu 99999999999999999999\n", "1: menu needs a command number"},
        {"colour 256 0 0\n", "1: colour <red> <green> <blue> (0-255) or colour cancel"},
        {"colour red\n", "1: colour <red> <green> <blue>"},
    };
    // The number cases guard against silent wrapping: 4294967297 is 2^32 + 1, which cut to 32 bits
    // would become 1, the id of the OK button, and the script would press OK instead of being
    // rejected.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(driver().ParseScript(c.script, error)) << c.script;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // Several scripts open a valid dialog block before the bad line. None of those blocks may stay
    // queued, or a rejected script would still answer a later dialog.
    EXPECT_EQ(driver().PendingExpectations(), 0u);
}

TEST_F(DriverTest, TheItemALayoutFocusesAtSetUpIsNamedAndMovesWithTheUser)
{
    // Edit 6 is added below edit 5, so the focused item is not the layout's first one and the
    // focus can only come from the handler.
    IHostLayoutDialogs& L = Host().LayoutDialogs();
    const int32_t d = Ask("Focused");
    L.CreateEditText(d, 6, "", 10);
    L.SetBelowItem(d, 5, 6, 0, 0);
    struct Focus {
        static void Handler(int32_t dialog, int32_t& item, intptr_t, void*)
        {
            // The focus is set during the set-up event, before the session's callback runs, which
            // is why s.focused() is already 6 on entry.
            if (item == kLayoutSetupEvent)
                Host().LayoutDialogs().SetFocusOnItem(dialog, 6);
        }
    };
    driver().expect("FocusedDialog", [](Session& s) {
        EXPECT_EQ(6, s.focused());
        s.set(5, "typed");
        EXPECT_EQ(5, s.focused()) << "typing moves the focus";
        s.ok();
    });
    EXPECT_EQ(1, L.RunLayout(d, &Focus::Handler, nullptr, "FocusedDialog"));
    const std::string transcript = TranscriptText();
    // The focus line follows the list of controls in the opened block. It still says 6 although
    // the session later moved the focus to 5, because that block records the state at opening.
    EXPECT_NE(transcript.find("    edit 6\n  focus: 6\n"), std::string::npos) << transcript;
    // A layout that focuses nothing shows no focus line.
    driver().expect("Plain", [](Session& s) { s.ok(); });
    Events e;
    L.RunLayout(Ask("Plain"), &Events::Handler, &e, "Plain");
    // Text is only added at the end, so cutting at the earlier length leaves just the second
    // dialog's lines. Searching the whole transcript would find the first dialog's focus line.
    const std::string plain = TranscriptText().substr(transcript.size());
    EXPECT_NE(plain.find("dialog Plain"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("focus:"), std::string::npos) << plain;
}

TEST_F(DriverTest, TranscriptFileIsWrittenAsItGoes)
{
    // The folder is declared before the transcript is opened and stays for the whole test, so the
    // log has somewhere to live while the dialog runs.
    TempFolder folder;
    const auto path = folder.path() / "ui.log";
    ASSERT_TRUE(driver().OpenTranscript(path.string()));
    driver().SetStrict(false);
    Events e;
    Host().LayoutDialogs().RunLayout(Ask("Logged"), &Events::Handler, &e, "LoggedDialog");
    // The file is read without the transcript being closed first, so its lines must have reached
    // the disk by the time RunLayout returns. No policy is set in this test, and the answer
    // expected is cancel.
    const std::string text = ReadFileBytes(path);
    EXPECT_NE(text.find("dialog LoggedDialog \"Logged\" (layout)\n  opened:\n    button 1 \"OK\""), std::string::npos) << text;
    EXPECT_NE(text.find("answered by the default policy: cancel"), std::string::npos);
}

// The limit is tested at its edge: rows 0 to 999 are written out, rows 1000 and 1001 appear only
// as "2 more rows". The same must hold for the copy in memory and the copy on disk.
TEST_F(DriverTest, ALongListIsLoggedWithItsFirstThousandRowsAndTheRestCounted)
{
    TempFolder folder;
    const auto path = folder.path() / "ui.log";
    ASSERT_TRUE(driver().OpenTranscript(path.string()));
    driver().SetStrict(false);
    IHostLayoutDialogs& L = Host().LayoutDialogs();
    const int32_t d = L.CreateLayout("Long", false, "OK", "Cancel");
    L.CreateListBrowser(d, 12, 20, 4);
    L.SetFirstLayoutItem(d, 12);
    L.InsertColumn(d, 12, 0, "Name", 80);
    // Row 999, the last one written out, carries a non-ASCII byte: 0x9F in the host's text has to
    // come out as the UTF-8 bytes C3 BC. The literal is split before "che" because a hex escape
    // takes in every hex digit that follows, and c is one.
    for (int16_t r = 0; r < 1002; ++r)
        L.InsertRow(d, 12, r, r == 999 ? TXString("K\x9F" "che") : TXString("Front ") + TXString::FromInt(r));
    Events e;
    L.RunLayout(d, &Events::Handler, &e, "LongDialog");
    // Both blocks, opened and closing, in memory and in the file once the dialog has ended.
    const std::string text = ReadFileBytes(path);
    // The transcript in memory is a list of lines without their line ends, so they are joined with
    // "\n" to be searched in the same way as the file.
    std::string memory;
    for (const std::string& line : driver().Transcript())
        memory += line + "\n";
    // The cast gives both list elements the type const std::string*. Without it one would be
    // std::string* and the type of the braced list could not be deduced.
    for (const std::string* t : {&text, static_cast<const std::string*>(&memory)}) {
        const std::string end = "      row 999 \"K\xC3\xBC" "che\"\n      2 more rows\n";
        // The row and the remainder line are searched as one string, so a block counts only when
        // the cut falls directly after row 999. Two are expected: one from opening, one from
        // closing.
        size_t blocks = 0;
        for (size_t at = t->find(end); at != std::string::npos; at = t->find(end, at + 1))
            ++blocks;
        EXPECT_EQ(2u, blocks) << *t;
        EXPECT_EQ(std::string::npos, t->find("row 1000 ")) << *t;
    }
}

namespace {

// Items a user can type into, choose from or only look at.
int32_t Controls(Events& events)
{
    // Each item stands for one way an action can succeed or be refused, and the ids are repeated
    // in the tables and scripts of the test below. Changing an id or its state here changes which
    // reason that test sees.
    IHostLayoutDialogs& L = Host().LayoutDialogs();
    const int32_t d = L.CreateLayout("Controls", false, "OK", "Cancel");
    L.CreateEditText(d, 5, "", 10);
    L.SetFirstLayoutItem(d, 5);
    L.CreateStaticText(d, 7, "Label", -1);
    L.SetBelowItem(d, 5, 7, 0, 0);
    L.CreateCheckBox(d, 8, "Box");
    L.SetBelowItem(d, 7, 8, 0, 0);
    L.CreateEditText(d, 9, "", 10);
    L.SetBelowItem(d, 8, 9, 0, 0);
    L.CreateEditText(d, 10, "", 10);
    L.SetBelowItem(d, 9, 10, 0, 0);
    L.CreateListBrowser(d, 12, 20, 4);
    L.SetBelowItem(d, 10, 12, 0, 0);
    L.CreatePullDownMenu(d, 82, 10);
    L.SetBelowItem(d, 12, 82, 0, 0);
    // The last argument makes this edit three lines high, unlike edit 5. That is what lets it take
    // a text with a line break, which edit 5 refuses.
    L.CreateEditText(d, 6, "", 10, 3);
    L.SetBelowItem(d, 82, 6, 0, 0);
    // The list has a single column, so column 0 can be sorted and column 3 cannot. The popup holds
    // "x" and "z" but no "y", which leaves a value to be refused.
    L.InsertColumn(d, 12, 0, "Name", 80);
    L.InsertRow(d, 12, 0, "Ash");
    L.InsertRow(d, 12, 1, "Oak");
    L.InsertChoice(d, 82, "x", 0);
    L.InsertChoice(d, 82, "z", 1);
    // Items 9 and 10 are edits like item 5 and would accept text, so the refusals they give come
    // from being disabled and hidden alone.
    L.EnableItem(d, 9, false);
    L.ShowItem(d, 10, false);
    // Clearing the record here is early enough when this function is called as an argument of
    // RunLayout: arguments are evaluated before the call, so the record is empty when the first
    // event arrives.
    events.items.clear();
    return d;
}

// The items the user changed, without set-up and closing events.
std::vector<int32_t> UserEvents(const Events& events)
{
    std::vector<int32_t> items;
    // OK and Cancel pass this filter because they arrive as 1 and 2. A finished list therefore
    // ends with the button that closed the dialog, as in {5, 2}.
    for (int32_t item : events.items)
        if (item > 0)
            items.push_back(item);
    return items;
}

}  // namespace

TEST_F(DriverTest, ASetMustMatchWhatTheControlTakesInScriptAndCallbackAlike)
{
    AllowDiagnostics();
    // The line serves both ways of driving: it is pasted into the script, and it is the text the
    // failure must quote when the callback made the same call. Each act must therefore match its
    // line exactly.
    const struct {
        const char* line;
        std::function<void(Session&)> act;
        const char* reason;
    } refused[] = {
        {"set 12 \"hello\"", [](Session& s) { s.set(12, "hello"); }, "set: listview 12 is a list; a list is set by selecting its rows"},
        {"set 82 \"y\"", [](Session& s) { s.set(82, "y"); }, "set: popup 82 has no entry \"y\""},
        {"set 7 \"x\"", [](Session& s) { s.set(7, "x"); }, "set: static 7 shows a text or picture; a user cannot type into it"},
        {"set 8 \"1\"", [](Session& s) { s.set(8, "1"); }, "set: button 8 is a button; it is clicked"},
        {"set 9 \"x\"", [](Session& s) { s.set(9, "x"); }, "set: control 9 is disabled"},
        {"set 10 \"x\"", [](Session& s) { s.set(10, "x"); }, "set: control 10 is hidden"},
        {"set 5 \"one\ntwo\"", [](Session& s) { s.set(5, "one\ntwo"); }, "set: edit 5 takes one line; the text has a line break"},
        {"sort 12 3", [](Session& s) { s.sort(12, 3); }, "sort: list 12 has no column 3 (it has 1)"},
        {"sort 5 0", [](Session& s) { s.sort(5, 0); }, "sort: control 5 is no list with column headers"},
        {"check 8 2", [](Session& s) { s.check(8, 2); }, "check: control 8 cannot show state 2"},
        {"check 5 1", [](Session& s) { s.check(5, 1); }, "check: control 5 is no check box or radio button"},
    };
    for (const auto& c : refused) {
        // A line a user can do first, then the refused one: the script's line (where one can be written)
        // and the test's callback fail alike, with the refused line's own reason; what follows it is not
        // done and its OK cancels, so the dialog's values stay unapplied.
        for (int viaScript = 0; viaScript < 2; ++viaScript) {
            // A script is read line by line, so a text with a real line break cannot be written in
            // one. That case is run through the callback only.
            if (viaScript && std::string(c.line).find('\n') != std::string::npos)
                continue;
            if (viaScript) {
                std::string error;
                ASSERT_TRUE(driver().ParseScript("dialog Controls\n  set 5 \"typed\"\n  " + std::string(c.line) +
                                                     "\n  set 82 \"z\"\n  ok\n",
                                                 error))
                    << error;
            } else {
                // The callback captures the loop's variables by reference. That works because it
                // is used up by the RunLayout below, within the same pass.
                driver().expect("Controls", [&](Session& s) {
                    s.set(5, "typed");
                    c.act(s);
                    s.set(82, "z");
                    s.ok();
                    // The refusal stays set on the session after the later calls, so a callback
                    // can ask about it at its end.
                    EXPECT_TRUE(s.refused());
                });
            }
            Events events;
            EXPECT_EQ(Host().LayoutDialogs().RunLayout(Controls(events), &Events::Handler, &events, "ControlsDialog"), 2)
                << c.line;
            // Taking the failures also empties the list, so each pass starts from none and must
            // find exactly one. For the popup row the text is: dialog ControlsDialog "Controls":
            // set 82 "y": set: popup 82 has no entry "y".
            const std::vector<std::string> failures = driver().TakeFailures();
            ASSERT_EQ(failures.size(), 1u) << c.line;
            EXPECT_EQ(failures[0], "dialog ControlsDialog \"Controls\": " + std::string(c.line) + ": " + c.reason)
                << (viaScript ? "script" : "callback");
            // The 5 is the accepted typing and the 2 the cancel. An 82 would mean that the step
            // after the refused one was still carried out, a 1 that the OK had gone through.
            EXPECT_EQ(UserEvents(events), (std::vector<int32_t>{5, 2})) << c.line;
        }
    }
    // The transcript shows the refusal with its reason, never the impossible value as the list's.
    const std::string transcript = TranscriptText();
    EXPECT_NE(transcript.find("  set 12 \"hello\"  -- could not be done: set: listview 12 is a list"), std::string::npos)
        << transcript;
    EXPECT_EQ(transcript.find("listview 12 \"hello\""), std::string::npos) << transcript;

    // What a user can do: type into an edit (several lines where it has them), choose a popup's entry by
    // its text, select rows and sort by a column.
    std::string error;
    ASSERT_TRUE(driver().ParseScript("dialog Controls\n  set 5 \"typed\"\n  set 82 \"z\"\n  select 12 \"Oak\"\n  sort 12 0\n  ok\n",
                                     error))
        << error;
    Events events;
    ASSERT_EQ(Host().LayoutDialogs().RunLayout(Controls(events), &Events::Handler, &events, "ControlsDialog"), 1);
    // Selecting a row and sorting by a column both reach the handler as item 12, hence the two
    // entries in a row before the closing 1.
    EXPECT_EQ(UserEvents(events), (std::vector<int32_t>{5, 82, 12, 12, 1}));
    driver().expect("Controls", [](Session& s) {
        // A lone carriage return counts as a line break here, and the three-line edit accepts it.
        // Choosing "x" by its text then gives index 0, the position it was inserted at.
        s.set(6, "one\rtwo");
        s.set(82, "x");
        EXPECT_EQ(s.selected(82), 0);
        EXPECT_EQ(s.text(82), "x");
        s.ok();
    });
    ASSERT_EQ(Host().LayoutDialogs().RunLayout(Controls(events), &Events::Handler, &events, "ControlsDialog"), 1);
    EXPECT_TRUE(driver().Finish().empty());
}

// This test uses no fixture, so it installs its own host and interface and removes them again. It
// goes through the free functions instead of a driver object.
TEST(UserInterfaceApi, LwhostRunsAScriptWithPolicyAndTranscript)
{
    TempFolder folder;
    HeadlessHost host;
    // The earlier host is kept so that it can be put back at the end. The new one is a local
    // object and must not stay installed after this test returns.
    IHost* previous = InstallHost(&host);
    InstallUserInterface(host);
    // The script is written with "\r\n" line ends, so the carriage return must not become part of
    // a word; otherwise "ok" would not be recognised.
    WriteFileBytes(folder.path() / "run.ui", "dialog Scripted\r\n  set 5 \"42\"\r\n  ok\r\n");
    std::string error;
    ASSERT_TRUE(LoadScript((folder.path() / "run.ui").string(), error)) << error;
    EXPECT_FALSE(LoadScript((folder.path() / "missing.ui").string(), error));
    // A folder reads as an empty stream: it must not pass for an empty script.
    EXPECT_FALSE(LoadScript(folder.path().string(), error));
    EXPECT_NE(error.find("is not a file"), std::string::npos) << error;
    SetDefaultPolicy(EDefaultPolicy::OK);
    ASSERT_TRUE(OpenTranscript((folder.path() / "ui.log").string()));
    // Two records keep the two runs apart. The first dialog is answered by the script, the second
    // by the OK policy; both give 1, so only the log can tell which answer was used.
    Events scripted, unscripted;
    EXPECT_EQ(Host().LayoutDialogs().RunLayout(Ask("Scripted"), &Events::Handler, &scripted, "ScriptedDialog"), 1);
    EXPECT_EQ(Host().LayoutDialogs().RunLayout(Ask("Other"), &Events::Handler, &unscripted, "OtherDialog"), 1);
    EXPECT_TRUE(Failures().empty());
    const std::string log = ReadFileBytes(folder.path() / "ui.log");
    EXPECT_NE(log.find("  set 5 \"42\""), std::string::npos) << log;
    EXPECT_NE(log.find("dialog OtherDialog \"Other\" (layout)"), std::string::npos);
    EXPECT_NE(log.find("no script entry for it; answered by the default policy: ok"), std::string::npos);
    // The interface is taken down while its host is still installed, and only then is the earlier
    // host put back, the reverse of the order above.
    UninstallUserInterface();
    InstallHost(previous);
}

namespace {

// A dialog made by another copy of the runtime, as a plug-in's dialog looks to the host: nothing but
// the automation interface.
class ForeignDialog final : public IDialogAutomation {
public:
    // Each action is kept as "verb:id" with the verb as its enum number, so the strings a test
    // expects depend on the order of that enum.
    std::vector<std::string> acts;
    bool ended = false;
    intptr_t result = 0;
    TXString typed;

    TXString ClassName() override { return "ForeignDialog"; }
    int TemplateId() override { return 4242; }
    TXString Title() override { return "Elsewhere"; }
    AutomationRect WindowRect() override { return {0, 0, 120, 80}; }
    std::vector<AutomationControl> Controls() override { return {{5, 0, "edit 5 \"" + std::string(typed.view()) + "\""}}; }
    // Only control 5 exists. For other ids the method returns false and leaves the state
    // untouched.
    bool ReadControl(int id, AutomationControlState& state) override
    {
        if (id != 5)
            return false;
        state.text = typed;
        state.enabled = state.visible = true;
        return true;
    }
    std::vector<std::string> Diagnostics() override { return {}; }
    std::vector<std::string> Notes() override { return {}; }
    bool Act(const AutomationAction& action) override
    {
        // The action is noted before it is judged, so a refused one appears in the list as well.
        // Id 9 is the one refused, through the false returned at the end.
        acts.push_back(std::to_string(static_cast<int>(action.verb)) + ":" + std::to_string(action.id));
        if (action.verb == AutomationAction::EVerb::SetText && action.id == 5)
            typed = action.text;
        if (action.verb == AutomationAction::EVerb::OK || action.verb == AutomationAction::EVerb::Cancel) {
            ended = true;
            result = action.verb == AutomationAction::EVerb::OK ? 1 : 2;
        }
        return action.id != 9;
    }
    std::vector<AutomationPaintLayer> Paint() override { return {AutomationPaintLayer{{3, 21}, 114, 56, {}}}; }
    bool Ended() override { return ended; }
    intptr_t Result() override { return result; }
    void End(intptr_t code) override
    {
        ended = true;
        result = code;
    }
    // The address of this object's own member serves as the runtime's identity. No other live
    // object shares it, so it cannot be taken for the driver's own runtime.
    const void* Runtime() override { return &acts; }
};

}  // namespace

TEST_F(DriverTest, ADialogOfAnotherRuntimeIsDrivenThroughItsInterfaceOnly)
{
    std::string error;
    // The number after # is matched against TemplateId, 4242 here. The click on 9 is the step the
    // dialog turns down.
    ASSERT_TRUE(driver().ParseScript("dialog #4242\n  set 5 \"typed\"\n  click 9\n  ok\n", error)) << error;
    ForeignDialog dialog;
    // The refused click leaves the OK unpressed: the dialog is cancelled.
    EXPECT_EQ(driver().RunModal(dialog, "framework"), 2);
    EXPECT_EQ(dialog.typed, "typed");
    // Read as verb:id, these are the text set in 5, the refused click on 9 and the cancel that
    // took the place of the scripted ok. A performed OK would have made the result 1.
    EXPECT_EQ(dialog.acts, (std::vector<std::string>{"0:5", "1:9", "15:0"}));
    const std::string transcript = TranscriptText();
    EXPECT_NE(transcript.find("dialog ForeignDialog template 4242 \"Elsewhere\" (framework)\n  opened:\n    edit 5 \"\""),
              std::string::npos) << transcript;
    EXPECT_NE(transcript.find("    edit 5 \"typed\"\n  ended: 2 (cancel)"), std::string::npos) << transcript;
    // A click the dialog refuses is a failure; the session never reaches a window it does not own.
    const std::vector<std::string> failures = driver().TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "dialog ForeignDialog template 4242 \"Elsewhere\": click 9: a user could not do it");
    driver().expect("ForeignDialog", [](Session& s) {
        // For a dialog of another runtime the session gives null for the window and the control
        // objects, while text still works because it is read through ReadControl.
        EXPECT_EQ(s.window(), nullptr);
        EXPECT_EQ(s.control(5), nullptr);
        EXPECT_EQ(s.text(5), "typed");
        s.ok();
    });
    // The first run left the dialog marked as ended, so the mark is cleared before it is run
    // again. The typed text is kept, which is why the callback above finds "typed".
    dialog.ended = false;
    driver().RunModal(dialog, "framework");
}

namespace {

// The folder a chooser answers for the script's `folder` line, as a native path; empty when it answers none.
std::string ChosenFolder()
{
    auto chooser = QueryHostInterface<IFolderChooser>();
    auto folder = QueryHostInterface<IFolderIdentifier>();
    // The chain stops at the first step that fails, so the selection is read only after the dialog
    // was accepted. An empty string covers all of these failures alike.
    if (!chooser || !folder || !chooser->RunDialog() || !chooser->GetSelectedFolder(*folder))
        return std::string();
    std::string native = NativePath::ToNative(folder->GetFullPath());
    // A single trailing slash is dropped so that the result compares with the table. The length
    // check keeps the root "/" from turning into an empty string, which would read as no answer.
    if (native.size() > 1 && native.back() == '/')
        native.pop_back();
    return native;
}

std::string ChosenFile()
{
    auto chooser = QueryHostInterface<IFileChooser>();
    auto file = QueryHostInterface<IFileIdentifier>();
    size_t count = 0;
    // The save dialog must yield exactly one file; a count of 0 or 2 is treated like a cancelled
    // dialog and gives an empty string.
    if (!chooser || !file || !chooser->RunSaveDialog() || !chooser->GetSelectedFileCount(count) || count != 1 ||
        !chooser->GetSelectedFile(0, *file))
        return std::string();
    return NativePath::ToNative(file->GetFullPath());
}

}  // namespace

TEST_F(DriverTest, AChoosersAnswerIsAPathOfTheCurrentFolderUnlessAbsoluteWhateverItsNameHolds)
{
    // Relative answers are resolved against this folder, so it must be set before a chooser runs.
    env().currentFolder = userDir().string();
    const std::string here = userDir().string() + "/";
    fs::create_directories(userDir() / "NC" / "Smith: kitchen" / "Worktop");
    // A colon is an ordinary character in these names, wherever it stands: "C:" becomes a folder
    // below the current one, not a drive. ".." is resolved, so "NC/../Out" ends as "Out" directly
    // below the current folder, and only a leading slash makes an answer absolute.
    const struct {
        const char* typed;
        std::string folder;  // native, without its trailing "/"
    } folders[] = {
        {"NC/Smith: kitchen/Worktop", here + "NC/Smith: kitchen/Worktop"},
        {"NC/C:", here + "NC/C:"},
        {"NC/:", here + "NC/:"},
        {"NC/a:", here + "NC/a:"},
        {"NC/Job 12:30/Worktop", here + "NC/Job 12:30/Worktop"},
        {"C:", here + "C:"},
        {"x:y", here + "x:y"},
        {"NC/Cuisine d'\u00e9t\u00e9 \u00e0\u00f4\u00c9\u00e6\u00f8\u00e5\u00f1\u20ac\u00ef\u00e8\u00e7\u00ea\u00e4\u00f6\u00fc\u00df",
         here + "NC/Cuisine d'\u00e9t\u00e9 \u00e0\u00f4\u00c9\u00e6\u00f8\u00e5\u00f1\u20ac\u00ef\u00e8\u00e7\u00ea\u00e4\u00f6\u00fc\u00df"},
        {"NC/../Out", here + "Out"},
        {"/tmp/lw absolute: x", "/tmp/lw absolute: x"},
    };
    std::string script;
    // The script gets one folder line per row, in table order. Answers are used up in that order,
    // so the loop that checks them must go through the table the same way.
    for (const auto& c : folders)
        script += std::string("folder \"") + c.typed + "\"\n";
    script += "file \"x:y parts.csv\"\nfile \"Smith: kitchen parts.csv\"\n";
    std::string error;
    ASSERT_TRUE(driver().ParseScript(script, error)) << error;
    for (const auto& c : folders)
        EXPECT_EQ(ChosenFolder(), c.folder) << c.typed;
    EXPECT_EQ(ChosenFile(), here + "x:y parts.csv");
    EXPECT_EQ(ChosenFile(), here + "Smith: kitchen parts.csv");
    EXPECT_TRUE(driver().Finish().empty());
}

TEST_F(DriverTest, AnAnswerAPathTextCannotCarryIsRefusedNeverAnotherFolder)
{
    env().currentFolder = userDir().string();
    std::string error;
    // "\" separates the host's paths (NC/a\b would be NC/a/b); "ł" is not in its character set ("?").
    ASSERT_TRUE(driver().ParseScript("folder \"NC/a\\b\"\nfolder \"NC/\u0141\u00f3d\u017a\"\nfile \"a\\b.csv\"\n", error)) << error;
    // A refused answer is used up all the same: the second call meets the second line, as the
    // failure naming its character shows. Both give an empty path instead of a similar one.
    EXPECT_EQ(ChosenFolder(), "");
    EXPECT_EQ(ChosenFolder(), "");
    EXPECT_EQ(ChosenFile(), "");
    const std::vector<std::string> failures = driver().TakeFailures();
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_NE(failures[0].find("the answer \"NC/a\\b\" cannot be taken"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("the character \"\u0141\""), std::string::npos) << failures[1];

    // Asked from a dialog's button: that line is refused, and the dialog is cancelled, not ended by its ok.
    ASSERT_TRUE(driver().ParseScript("dialog \"Export\"\n  click 7\n  ok\nfolder \"NC/a\\b\"\n", error)) << error;
    IHostLayoutDialogs& L = Host().LayoutDialogs();
    const int32_t d = L.CreateLayout("Export", false, "OK", "Cancel");
    L.CreatePushButton(d, 7, "Choose...");
    L.SetFirstLayoutItem(d, 7);
    // The starting value differs from the empty string a refused chooser gives, so the check below
    // also proves that the handler ran.
    std::string chosen = "none";
    // The handler has to convert to a plain function pointer and so can capture nothing; the
    // target string reaches it through this struct.
    struct Env {
        std::string* chosen;
    } env{&chosen};
    const auto handler = [](int32_t, int32_t& item, intptr_t, void* e) {
        if (item == 7)
            *static_cast<Env*>(e)->chosen = ChosenFolder();
    };
    EXPECT_EQ(L.RunLayout(d, handler, &env, "ExportDialog"), 2) << TranscriptText();
    EXPECT_EQ(chosen, "");
    // The refused answer also stops the click that asked for it, yet the two together are reported
    // as one failure.
    EXPECT_EQ(driver().TakeFailures().size(), 1u);
}
