// The palette and tool lines of a UI script: checked when the script is read, kept in order, and a line
// never run fails the run.

#include <gtest/gtest.h>

#include "ui/Driver.h"
#include "ui/ObjectInfoPalette.h"
#include "ui/ToolSession.h"
#include "ui/UserActions.h"

namespace {

// Each case is parsed but never run, so these errors depend on the words of the line alone and not
// on objects in a document.
TEST(UserActions, EveryLineIsCheckedWhenTheScriptIsRead)
{
    // The table pairs good lines with near misses. A vertex kind such as bezier belongs to the
    // point before it and adds none: "polygon P 0 0 100 0 bezier" has two points and is refused,
    // while "0 0 100 0 corner 50 80 bezier" has three and passes.
    const struct {
        const char* line;
        // The whole message after the line number, compared exactly, so a change of wording in the
        // parser has to be made here too.
        const char* error;  // null: the line is good
    } cases[] = {
        {"palette select Box-1", nullptr},
        {"palette select Box-1 \"Plan 2\" #1", nullptr},
        {"palette select", "palette select needs more words"},
        {"palette set 4 \"two words\"", nullptr},
        {"palette prefs", nullptr},
        {"palette prefs \"Test Box\"", nullptr},
        {"tool click 1.5 -2 3e2", nullptr},
        {"tool handle 1 0 0", nullptr},
        {"tool shift 1", nullptr},
        {"palette drag 1 -100 -50", nullptr},
        {"palette drag 1 0", "palette drag needs x and y"},
        {"palette drag x 0 0", "palette drag: 'x' is no number"},
        {"palette set 4", "palette set needs more words"},
        {"palette click x", "palette click: 'x' is no number"},
        {"palette click 99999999999", "palette click: '99999999999' is no number"},
        {"palette dblclick now", "palette dblclick has extra words"},
        {"palette jump 1", "unknown palette verb 'jump'"},
        {"tool", "tool needs a verb"},
        {"tool click 1", "tool click needs x and y"},
        {"tool click 1 2 3 4", "tool click has extra words"},
        {"tool click 1 nan", "tool click: 'nan' is no coordinate"},
        {"tool click 1,5 2", "tool click: '1,5' is no coordinate"},
        {"tool shift 2", "tool shift takes 0 or 1"},
        {"tool query", nullptr},
        {"tool defaults now", "tool defaults has extra words"},
        {"command EditUnit", nullptr},
        {"command", "command needs a name"},
        {"command EditUnit now", "command has extra words"},
        {"reset all", nullptr},
        {"reset \"Test Box\"", nullptr},
        {"reset", "reset needs all or a name"},
        {"reset all now", "reset has extra words"},
        {"delete Sink", nullptr},
        {"delete \"Base 1\"", nullptr},
        {"delete", "delete needs a name"},
        {"delete A B", "delete has extra words"},
        {"duplicate Base-1 Base-1-copy 0 -3000", nullptr},
        {"duplicate Base-1 Base-1-copy 0", "duplicate needs a name, the copy's name and its move dx dy"},
        {"duplicate Base-1 Base-1-copy 0 x", "duplicate needs a name, the copy's name and its move dx dy"},
        {"undo", nullptr},
        {"redo", nullptr},
        {"undo 2", "undo has extra words"},
        {"redo all", "redo has extra words"},
        {"layer Worktop-Parts", nullptr},
        {"layer", "layer needs a name"},
        {"layer Worktop-Parts now", "layer has extra words"},
        {"wall 0 700 1200 700 Wall-1", nullptr},
        {"wall 0 700 1200 700", nullptr},
        {"wall 0 700 1200", "wall needs x1 y1 x2 y2"},
        {"wall 0 700 1200 x", "wall: 'x' is no coordinate"},
        {"wall 0 700 1200 700 Wall-1 more", "wall has extra words"},
        {"path \"LW Frame\" 0 0 0 600 1000 600 1000 0 Frame-1", nullptr},
        {"path \"LW Frame\" 0 0 0 600 1000 600 open", nullptr},
        {"path \"LW Frame\" 0 0 0", "path: a point needs x and y"},
        {"path \"LW Frame\" 0 0 Frame-1", "path needs two points"},
        {"path \"LW Frame\" 0 0 0 600 Frame-1 more", "path has extra words"},
        {"path", "path needs a type"},
        {"rectangle Plan 0 0 900 560", nullptr},
        {"rectangle Plan 0 0 900", "rectangle needs a name and two corners"},
        {"rectangle Plan 0 0 900 560 more", "rectangle has extra words"},
        {"rectangle Plan 0 0 900 y", "rectangle: '900 y' is no point"},
        {"rectangle \"\" 0 0 900 560", "rectangle: an empty name"},
        {"polyline Wave 0 0 100 80 bezier 200 -80 cubic 300 0", nullptr},
        {"polygon P 0 0 100 0 corner 50 80 bezier", nullptr},
        {"polygon P 0 0 100 0 bezier", "polygon needs a name and three points"},
        {"polyline Wave 0 0 100 80 spline 200 0", "polyline: 'spline 200' is no point"},
        {"polyline", "polyline needs a name and two points"},
        {"path \"LW NC Contour\" 0 0 100 0 bezier 100 100 cubic Contour", nullptr},
        {"group Parts Wave P", nullptr},
        {"group Parts", "group needs a name and its members"},
        {"hold shift ctrl alt\ncommand Unit", nullptr},
        {"hold none", nullptr},
        {"hold super", "unknown key super (hold [shift] [ctrl] [alt] | hold none)"},
        {"dialog *\ncell 14 55 0", nullptr},
        {"dialog *\ncell 14 55", "cell needs more words (cell <id> <row> <column>)"},
    };
    for (const auto& c : cases) {
        // A new driver for each case keeps the lines and expectations of one script out of the
        // next.
        ui::Driver driver;
        std::string error;
        // The comment line in front moves the tested line to number 2, which shows that comment
        // lines are counted too.
        const bool ok = driver.ParseScript(std::string("# a comment\n") + c.line + "\n", error);
        EXPECT_EQ(ok, c.error == nullptr) << c.line << ": " << error;
        if (c.error) {
            const std::string at = std::string(c.line).find('\n') == std::string::npos ? "2: " : "3: ";
            EXPECT_EQ(error, at + c.error) << c.line;
        }
    }
}

// One script holds both answers to dialogs and actions of the user. The test takes two of its
// three actions and leaves the alert unanswered, so Finish has one leftover of each sort to
// report.
TEST(UserActions, LinesAreTakenInOrderBesideTheAnswersAndUnusedOnesFail)
{
    ui::Driver driver;
    std::string error;
    ASSERT_TRUE(driver.ParseScript("palette select A\nalert 1\ntool start \"Test Line\"\ntool click 1 2 3\n", error))
        << error;
    auto first = driver.TakeUserAction();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->verb, ui::UserAction::EVerb::Select);
    EXPECT_EQ(first->name, "A");
    // The alert line between the two actions is an expectation and is not handed out here, so the
    // second action is the tool start. Its name arrives without the quotes.
    auto second = driver.TakeUserAction();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name, "Test Line");
    const std::vector<std::string> failures = driver.Finish();
    ASSERT_EQ(failures.size(), 2u);
    // Expectations left over are reported before script lines left over, whatever their order in
    // the script; the line is quoted with its words as written.
    EXPECT_EQ(failures[0], "expected alert never shown");
    EXPECT_EQ(failures[1], "script line never run: tool click 1 2 3");
}

}  // namespace

namespace {

// A command line runs the registered command where it stands; one the library lacks fails the run.
TEST(UserActions, CommandLinesRunTheLibrarysCommands)
{
    ui::Driver driver;
    std::vector<std::string> ran;
    // The runner is shared state outside the driver, and this one holds a reference to the local
    // vector ran. It must be replaced before the test ends, or a later command would write to a
    // vector that is gone. It answers 1 for a command it knows and -1 for one it lacks.
    ui::SetCommandRunner([&](const std::string& name) { ran.push_back(name); return name == "Known" ? 1 : -1; });
    ui::UserAction known, unknown;
    std::string error;
    ASSERT_TRUE(ui::ParseUserAction({"command", "Known"}, known, error));
    // Parsing accepts a command name nobody knows; only running the line finds out that it is
    // missing.
    ASSERT_TRUE(ui::ParseUserAction({"command", "Other"}, unknown, error));
    ui::ObjectInfoPalette palette(driver);
    ui::ToolSession tools(driver);
    EXPECT_TRUE(ui::RunUserAction(known, palette, tools));
    EXPECT_FALSE(ui::RunUserAction(unknown, palette, tools));
    // With the runner removed, the command that succeeded before must now fail.
    ui::SetCommandRunner(nullptr);
    EXPECT_FALSE(ui::RunUserAction(known, palette, tools)) << "no library runs commands";
    // Both commands reached the runner, the unknown one included, and the third run added nothing
    // because there was no runner to ask.
    EXPECT_EQ((std::vector<std::string>{"Known", "Other"}), ran);
    // One failure for the unknown command and one for the run without a runner; the successful run
    // leaves none.
    EXPECT_EQ(2u, driver.TakeFailures().size());
}

}  // namespace
