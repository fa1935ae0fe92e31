// The script and place lines of a UI script against the test table's object type and script library,
// registered through the registration form, in one process.

#include <gtest/gtest.h>

#include "TestObjects.h"
#include "UiFixture.h"
#include "host/document/HostDrawing.h"

namespace {

// Registers the test table as a program start would and places one box with its command; the tests
// reach that box as Box-1 and count on it being the only one. The setup stops at the first failed
// ASSERT, as no test makes sense without the library.
class ScriptLinesTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The log is shared by all tests, so it starts empty here; otherwise the call counts would
        // include those of earlier tests.
        TestObjectsSeen() = TestObjectsLog();
        std::vector<PluginComponent> components;
        RegisterTable(TestObjectsTable(), components);
        ASSERT_EQ(RunTableCommand(TestObjectsTable(), "TestPlaceBox"), 1);
        bool listed = false;
        for (const PluginComponent& c : components)
            listed |= c.kind == EComponentKind::ScriptLibrary && c.name == "TestLibrary";
        ASSERT_TRUE(listed);
    }

    hostdoc::HostDrawing& drawing() { return host().drawing(); }
    // Reads the script, then carries out its lines. The result counts the lines handled, failed
    // ones included: four lines that all fail still give 4.
    int Run(const std::string& script)
    {
        std::string error;
        EXPECT_TRUE(driver().ParseScript(script, error)) << error;
        return userInterface().RunUserActions();
    }
};

// Everything here is refused by ParseScript, before anything runs. The expected texts are only
// parts of the message; a leading "1: " is the number of the script line.
TEST_F(ScriptLinesTest, LinesAreCheckedAgainstTheFunctionTableWhenRead)
{
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"script noSuch 1", "1: no script library has the function noSuch"},
        {"script BOXGETSIZE Box-1 0 0", "no script library has the function BOXGETSIZE"},
        {"script boxGetSize Box-1 0", "1: script boxGetSize takes 3 arguments, not 2"},
        {"script boxGetSize Box-1 0 0 0", "takes 3 arguments, not 4"},
        {"script boxGetSize Box-1 x 0", "argument 2 (width): 'x' is no REAL"},
        {"script boxGetSize \"\" 0 0", "argument 1 (box): an empty HANDLE"},
        {"script textInfo a - 70000 1 s c 0", "argument 3 (count): '70000' is no INTEGER"},
        {"script textInfo a -- 1 1 s c 0", "argument 2 (mark): '--' is not one CHAR"},
        {"script textInfo a - 1 2 s c 0", "argument 4 (flag): '2' is no BOOLEAN (0 or 1)"},
        {"script textInfo a - 1 1 s c 1.5", "argument 7 (length): '1.5' is no LONGINT"},
        {"script", "script needs a function"},
        {"script f 1 2 3 4 5 6 7 8 9 10 11", "script f has more than 10 arguments"},
        {"place \"Test Box\" 0", "place needs x and y"},
        {"place \"Test Box\" 0 x", "place: 'x' is no coordinate"},
        {"place \"Test Box\" 0 0 45 Box-9 extra", "place has extra words"},
    };
    for (const auto& c : cases) {
        // A driver of its own for each line, so nothing from one refused line can carry over to
        // the next.
        ui::Driver fresh;
        // The driver checks names, argument counts and types through this lookup. It is
        // case-sensitive: boxGetSize is found, BOXGETSIZE is not.
        fresh.SetScriptFunctions([this](const std::string& name) { return host().scriptLibraries().Find(name).def; });
        std::string error;
        EXPECT_FALSE(fresh.ParseScript(c.line, error)) << c.line;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << "\n" << error;
    }
    // Without the functions (a script read before any library registered) only the words' form counts.
    ui::Driver plain;
    std::string error;
    EXPECT_TRUE(plain.ParseScript("script noSuch 1 \"two words\"\nplace T 1 2 Name\nplace T 1 2 30 7\n", error)) << error;
    // All three lines are queued, even the one naming an unknown function, since this driver was
    // given no lookup.
    EXPECT_EQ(plain.PendingExpectations(), 3u);
}

TEST_F(ScriptLinesTest, ACallFillsTheSlotsByTypeAndTheTranscriptShowsVarValuesAndResult)
{
    const std::string longText(250, 'a');
    // Lines run in order and build on each other: the width set to 300 by the second is what the
    // third reads back. "#2" gives an object by number instead of name and reads the same width of
    // 300.
    EXPECT_EQ(Run("place \"Test Box\" 10 20 90 Box-7\n"
                  "script boxSetWidth Box-7 300\n"
                  "script boxGetSize Box-7 1 2\n"
                  "script boxGetSize Nobody 5 6\n"
                  "script boxGetSize #2 0 0\n"
                  "script textInfo " + longText + " - 10 1 \"start value\" x 0\n"
                  "script textInfo \"\" \"\xc3\xa9\" 0 0 \"\" x 7\n"),
              7);
    const MCObjectHandle box = drawing().GetNamedObject("Box-7");
    ASSERT_TRUE(box);
    EXPECT_EQ(drawing().GetRecordField(drawing().GetParametricRecord(box), 2), "50") << "defaults";
    EXPECT_EQ(drawing().GetRecordField(drawing().GetParametricRecord(box), 1), "300");
    EXPECT_TRUE(drawing().FirstMember(box)) << "placed objects are reset";
    WorldRect bounds;
    drawing().Get2DBounds(box, bounds);
    // Turned by 90 degrees, the width of 300 points to +y and the depth of 50 to -x. From the
    // point (10, 20) this gives left = -40 and top = 320.
    EXPECT_NEAR(bounds.left, 10 - 50, 1e-9) << "rotated by 90 degrees about its point";
    EXPECT_NEAR(bounds.top, 20 + 300, 1e-9);
    const std::string t = TranscriptText();
    // For the long text 250 letters and 10 marks make 260 characters, reported in full as the
    // length, while the printed value stops after 250 letters and 5 marks. In the last line the
    // two-byte character is passed and returned as one CHAR.
    for (const std::string& line : std::vector<std::string>{
             "place \"Test Box\" 10 20 90 Box-7\n",
             "script boxGetSize Box-7 1 2\n  VAR width = 300\n  VAR depth = 50\n  RETURN = TRUE\n",
             // A handle naming no object is null: the function leaves the start values and the result.
             "script boxGetSize Nobody 5 6\n  VAR width = 5\n  VAR depth = 6\n  RETURN = FALSE\n",
             "script boxGetSize #2 0 0\n  VAR width = 300\n",
             // Texts are cut to 255 characters; the function saw the whole length.
             "  VAR joined = \"" + longText + "-----\"\n  VAR first = \"a\"\n  VAR length = 260\n  RETURN = 1.5\n",
             "  VAR joined = \"\"\n  VAR first = \"\xc3\xa9\"\n  VAR length = 0\n  RETURN = -1.5\n",
         })
        EXPECT_NE(t.find(line), std::string::npos) << line << "\n" << t;
    // Seven lines less the one that places. The call for "Nobody" counts as well: the function is
    // entered with a null handle.
    EXPECT_EQ(TestObjectsSeen().scriptCalls, 6);
}

TEST_F(ScriptLinesTest, PlaceOfAnUnknownTypeOrATakenNameAndAMissingFunctionFailAndLeaveNothing)
{
    ui::Driver& d = driver();
    d.SetScriptFunctions(nullptr);  // read unchecked: the run finds what is missing
    EXPECT_EQ(Run("place Nope 0 0 Thing\nplace \"Test Box\" 0 0 Box-1\nscript noSuch 1\nscript boxGetSize Box-1\n"), 4);
    // Taking the failures also hands them over to this test, which expects one per line in script
    // order.
    const std::vector<std::string> failures = d.TakeFailures();
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_NE(failures[0].find("no object type Nope is registered"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("the name Box-1 is taken"), std::string::npos) << failures[1];
    EXPECT_NE(failures[2].find("no script library has the function noSuch"), std::string::npos) << failures[2];
    EXPECT_NE(failures[3].find("takes 3 arguments, not 1"), std::string::npos) << failures[3];
    EXPECT_FALSE(drawing().GetNamedObject("Thing"));
    // Walks the active layer and counts the boxes by type. The one found is the box placed in the
    // setup, so the refused place line left no second, unnamed one behind.
    int boxes = 0;
    for (MCObjectHandle h = drawing().FirstMember(drawing().ActiveLayer()); h; h = drawing().NextObject(h))
        boxes += drawing().PluginNameOf(drawing().SlotOf(h)) == "Test Box";
    EXPECT_EQ(boxes, 1);
    // An unknown function and a wrong argument count are both stopped before the library is
    // called.
    EXPECT_EQ(TestObjectsSeen().scriptCalls, 0);
}

}  // namespace
