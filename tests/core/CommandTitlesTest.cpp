#include "HostFixture.h"

#include <vector>

#include "core/text/CommandTitles.h"
#include "core/text/StringIds.h"
#include "resources/StringTable.h"
#include "sdk/IHostUndo.h"

namespace {

// Records what the command asks of the host's undo.
struct RecordingUndo : IHostUndo {
    bool acceptsWithoutUndo = false;
    bool removable = false;
    std::vector<int16_t> methods;
    std::vector<TXString> names;
    void EnableRemovableUndo() override { removable = true; }
    void SetUndoMethod(int16_t kind) override { methods.push_back(kind); }
    void NameUndoStep(const TXString& name) override { names.push_back(name); }
    bool AcceptsActionWithoutUndo() override { return acceptsWithoutUndo; }
};

class CommandTitlesTest : public HostFixture {
protected:
    void TearDown() override
    {
        stringtable::ClearOverrides();
        HostFixture::TearDown();
    }
    RecordingUndo undo;
};

const CommandUndoEntry kTable[] = {{7, kCmdTitleUnitPreferences, 21, 0}, {0, 0, 0, 0}};

TEST_F(CommandTitlesTest, TitlesComeFromTheCommandTitleList)
{
    EXPECT_TRUE(GetCommandTitleString(kCmdTitleEditUnit).EqualExact("Edit Unit"));
    EXPECT_TRUE(GetDialogCommandTitleString(kCmdTitleUnitPreferences).EqualExact("Unit Preferences"));
}

TEST_F(CommandTitlesTest, CommandOfTheTableNamesItsStep)
{
    const CommandUndoSetup setup(7, kTable, undo);
    EXPECT_TRUE(setup.IsHandled());
    EXPECT_EQ(undo.methods, std::vector<int16_t>{21});
    ASSERT_EQ(undo.names.size(), 1u);
    EXPECT_TRUE(undo.names[0].EqualExact("Unit Preferences"));
    EXPECT_FALSE(undo.removable);
}

TEST_F(CommandTitlesTest, CommandWithoutEntryNeedsTheHostToAcceptNoUndo)
{
    undo.acceptsWithoutUndo = true;
    EXPECT_TRUE(CommandUndoSetup(8, kTable, undo).IsHandled());
    EXPECT_EQ(undo.methods, std::vector<int16_t>{0});
    EXPECT_TRUE(undo.names.empty());

    RecordingUndo refusing;
    EXPECT_FALSE(CommandUndoSetup(8, kTable, refusing).IsHandled());
    EXPECT_TRUE(refusing.methods.empty());
}

TEST_F(CommandTitlesTest, EmptyTitleSetsTheMethodOnly)
{
    stringtable::SetOverride(kCmdTitleUnitPreferences, "");
    const CommandUndoEntry table[] = {{3, kCmdTitleUnitPreferences, 5, 1}, {3, kCmdTitleEditUnit, 9, 0}, {0, 0, 0, 0}};
    EXPECT_TRUE(CommandUndoSetup(3, table, undo).IsHandled());
    EXPECT_EQ(undo.methods, std::vector<int16_t>{5});  // the first entry only
    EXPECT_TRUE(undo.names.empty());
    EXPECT_TRUE(undo.removable);
}

TEST_F(CommandTitlesTest, TheUndoSetUpOfACompanionCommandTakesTheLow16BitsAndAnswersHandled)
{
    const CommandUndoEntry empty[] = {{0, 0, 0, 0}};
    const CommandUndoEntry table[] = {{7, kCmdTitleEditUnit, 21, 0}, {0, 0, 0, 0}};
    struct Case {
        const char* what;
        int32_t command;
        const CommandUndoEntry* table;
        bool acceptsWithoutUndo;
        bool emptyTitle;
        uint8_t handled;
        std::vector<int16_t> methods;
        std::vector<const char*> names;
    };
    const Case cases[] = {
        {"empty table, the host says no", 7, empty, false, false, 0, {}, {}},
        {"empty table, the host says yes", 7, empty, true, false, 1, {0}, {}},
        {"the entry of the low 16 bits", 0x30007, table, false, false, 1, {21}, {"Edit Unit"}},
        {"an empty title opens an unnamed step", 7, table, false, true, 1, {21}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stringtable::ClearOverrides();
        if (c.emptyTitle)
            stringtable::SetOverride(kCmdTitleEditUnit, "");
        RecordingUndo recording;
        recording.acceptsWithoutUndo = c.acceptsWithoutUndo;
        uint8_t handled = 9;
        SetUpCommandUndo(c.command, c.table, handled, recording);
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(recording.methods, c.methods);
        ASSERT_EQ(recording.names.size(), c.names.size());
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_TRUE(recording.names[i].EqualExact(c.names[i]));
    }
}

}  // namespace
