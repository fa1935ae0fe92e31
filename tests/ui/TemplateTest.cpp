/*
 * Feeds template text to the parser and follows the result from the parsed DialogTemplate to the
 * live dialog CreateDialogFromTemplate builds from it. Malformed sources must be refused with a
 * message that gives the line, and LoadDialogTemplate must put the file's path in front of that
 * message. Templates are loaded by id from TemplateFolder(), a setting the tests share, so a test
 * that changes it has to put the old value back. The last test needs a parsed dialog only as the
 * parent of a plain window.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "ui/DialogTemplate.h"

using namespace ui;

TEST(DialogTemplate, ParsesControlsWithStylesTextsAndHiddenState)
{
    // After id, kind and styles, a control line gives x, y, width, height, text id and help id,
    // then an optional quoted text. The edit line thus has text id 0 and help id 5.
    const std::string source =
        "# a test dialog\n"
        "dialog 10 20 300 200 0 \"Caption\"\n"
        "1 button defpush 200 160 80 22 0 0 \"OK\"\n"
        "2 button push 110 160 80 22 0 0 \"Cancel\"\n"
        "100 edit tabstop|readonly 10 10 100 20 0 5\n"
        "101 button autocheck|group|hidden 10 40 100 16 0 0 \"Say \"\"yes\"\"\"\n"
        "102 combo droplist|disabled 10 70 100 120 0 0\n";
    DialogTemplate t;
    std::string error;
    ASSERT_TRUE(ParseDialogTemplate(source, t, error)) << error;
    // The source gives position and size while the Rect holds corners: 10 + 300 = 310 and 20 + 200
    // = 220.
    EXPECT_EQ(t.rect, (Rect{10, 20, 310, 220}));
    EXPECT_EQ(t.title, "Caption");
    ASSERT_EQ(t.controls.size(), 5u);
    const TemplateControl* edit = t.Find(100);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->kind, EKind::Edit);
    EXPECT_EQ(edit->helpId, 5);
    EXPECT_TRUE(edit->style & ES_READONLY);
    // Inside a quoted text two quotes stand for one, so the doubled quotes around yes come out
    // single and do not end the text.
    EXPECT_EQ(t.Find(101)->text, "Say \"yes\"");
    EXPECT_FALSE(t.Find(101)->visible);
    EXPECT_FALSE(t.Find(102)->enabled);

    auto dialog = CreateDialogFromTemplate(t);
    // The default id comes from the defpush style of control 1, not from the order of the lines.
    EXPECT_EQ(dialog->defaultId, 1);
    ASSERT_TRUE(dialog->Control(100));
    EXPECT_TRUE(dialog->Control(100)->readOnly);
    EXPECT_FALSE(dialog->Control(101)->IsVisibleOnScreen());
    EXPECT_EQ(dialog->Control(999), nullptr);
    // The client area starts below the caption and inside the border.
    EXPECT_EQ(dialog->Control(100)->WindowRectOnScreen().TopLeft(),
              (Point{10 + kFrameBorder + 10, 20 + kFrameBorder + kCaptionHeight + 10}));
}

TEST(DialogTemplate, RejectsMalformedLinesNamingThem)
{
    // Each message is only the part of the error that matters, with the line number counted from 1
    // where the case has one.
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"1 button push 0 0 10 10 0 0\n", "no dialog line"},
        {"dialog 0 0 10 10 0\n1 knob push 0 0 10 10 0 0\n", "line 2: unknown kind"},
        {"dialog 0 0 10 10 0\n1 button wobbly 0 0 10 10 0 0\n", "line 2: unknown style"},
        {"dialog 0 0 10 10 0\n1 button push 0 0 10\n", "line 2: a control needs"},
        {"dialog 0 0 10 10 0\n1 button push 0 0 10 10 0 0\n1 edit 0 0 0 10 10 0 0\n", "line 3: control id 1 twice"},
        // A nested dialog is a page made by its own dialog object, never a template control.
        {"dialog 0 0 10 10 0\n5 dialog 0 0 0 10 10 0 0\n", "line 2: a control cannot be of kind dialog"},
        // Numbers beyond int and rectangles whose corners or centre would overflow.
        {"dialog 0 0 10 10 0\n99999999999 button push 0 0 10 10 0 0\n", "line 2: not a control id"},
        {"dialog 0 0 10 10 0\n1 button 0x1ffffffff 0 0 10 10 0 0\n", "line 2: unknown style"},
        {"dialog 0 0 10 10 0\n1 button push 0 0 10 10 9223372036854775807 0\n", "line 2: not a text id"},
        {"dialog 0 0 2147483647 2147483647 0\n", "line 1: size out of range"},
        {"dialog 0 0 10 10 0\n1 button push 2147483000 0 2000 10 0 0\n", "line 2: position out of range"},
        {"dialog 0 0 10 10 0\n1 button push 0 0 -5 10 0 0\n", "line 2: size out of range"},
        {"dialog 0 0 10 10 0\n1 button push 0 0 10 10 0 0 \"OK\n", "line 2: a quoted text has no closing quote"},
    };
    for (const auto& c : cases) {
        DialogTemplate t;
        std::string error;
        EXPECT_FALSE(ParseDialogTemplate(c.source, t, error)) << c.source;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(DialogTemplate, EveryTemplateOfTheResourcesParses)
{
    // The library's templates: each file parses and is named after its id.
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(TemplateFolder());
    // Iterating over a folder that does not exist would throw, so the test is skipped instead.
    if (!fs::exists(folder))
        GTEST_SKIP() << "no template folder";
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".dlg")
            continue;
        DialogTemplate t;
        std::string error;
        // std::stoi throws when the file name does not begin with a number, which fails the test
        // for a template not named by an id.
        const int id = std::stoi(entry.path().stem().string());
        EXPECT_TRUE(LoadDialogTemplate(id, t, &error)) << error;
    }
}

TEST(DialogTemplate, LoadErrorsNameTheFileAndLine)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("lw-templates-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is loaded. The width is 2 to the power of 64, one more than an unsigned 64-bit
        // number holds.
        std::ofstream(folder / "4711.dlg") << "dialog 0 0 10 10 0\n1 button push 0 0 18446744073709551616 10 0 0\n";
    }
    const std::string previous = TemplateFolder();
    SetTemplateFolder(folder.string());
    DialogTemplate t;
    std::string error;
    // EXPECT rather than ASSERT, because a failure here must still reach the lines that restore
    // the folder and delete the files.
    EXPECT_FALSE(LoadDialogTemplate(4711, t, &error));
    EXPECT_NE(error.find((folder / "4711.dlg").string() + ": line 2: size out of range"), std::string::npos) << error;
    SetTemplateFolder(previous);
    fs::remove_all(folder);
}

TEST(DialogWindow, OnlyARealDialogIsTreatedAsOne)
{
    // A window whose kind says dialog but is a plain window: the dialog above it stays its dialog,
    // and the dialog's timers and messages never treat it as one.
    DialogTemplate t;
    std::string error;
    ASSERT_TRUE(ParseDialogTemplate("dialog 0 0 100 100 0\n1 button defpush 0 0 10 10 0 0\n", t, error)) << error;
    auto dialog = CreateDialogFromTemplate(t);
    // The dialog owns the new child; the raw pointer stays good only while the dialog lives.
    Window* impostor = dialog->AddChild(std::make_unique<Window>(EKind::Dialog, 7, dialog.get()));
    EXPECT_EQ(impostor->OwningDialog(), dialog.get());
    EXPECT_EQ(impostor->AsDialog(), nullptr);
    dialog->timers.push_back({1, 10, 0});
    dialog->UserAdvanceClock(25);
    impostor->Send(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    impostor->Post(WM_CLOSE);
    EXPECT_FALSE(dialog->ended);
}
