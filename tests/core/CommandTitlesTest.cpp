#include "HostFixture.h"

#include <vector>

#include "core/CommandTitles.h"
#include "core/StringIds.h"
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

}  // namespace
