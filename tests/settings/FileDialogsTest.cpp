/*
 * Checks the file and folder choosers, the filter parser behind them and a few file-naming
 * helpers, against a test host that shows no dialogs. A test queues answers on the host's
 * choosers, calls a chooser function, then looks at its result and at the recorded request.
 * Answers are taken in the order they were queued and requests are recorded in call order, so the
 * indexes into the records depend on the order of the calls in a test.
 */
#include "SettingsFixture.h"

#include "core/files/FileDialogs.h"

namespace fs = std::filesystem;

class FileDialogsTest : public SettingsFixture {
protected:
    HostChoosers& choosers() { return host().choosers(); }
};

TEST_F(FileDialogsTest, FilterTextsBecomeDescribedExtensionLists)
{
    // Descriptions and patterns alternate between bars. The bracketed pattern is cut from the
    // description, ";" separates the extensions, and the "*.*" pair yields no filter, so two pairs
    // leave one.
    std::vector<FileFilter> filters = ParseFileFilters("Text (*.txt)|*.txt; *.csv|All (*.*)|*.*||");
    ASSERT_EQ(1u, filters.size());
    EXPECT_TRUE(filters[0].description.EqualExact("Text"));
    EXPECT_EQ((TXStringArray{"txt", "csv"}), filters[0].extensions);

    // Of three pairs, the one with a blank pattern is dropped. Only the trailing "(*.lst)" is cut,
    // so "(old)" stays, and "lst" counts as an extension without its "*.".
    filters = ParseFileFilters("  Drawings  |*.vwx|Empty||Lists (old) (*.lst)|lst");
    ASSERT_EQ(2u, filters.size());
    EXPECT_TRUE(filters[0].description.EqualExact("Drawings"));
    EXPECT_TRUE(filters[1].description.EqualExact("Lists (old)"));
    EXPECT_EQ((TXStringArray{"lst"}), filters[1].extensions);
    EXPECT_TRUE(ParseFileFilters("").empty());
}

TEST_F(FileDialogsTest, ChoosersAnswerTheScriptedPathsOrNothing)
{
    const TXString chosen = Text(dataDir() / "a.txt");
    choosers().QueueAnswer(chosen);
    EXPECT_TRUE(Same(chosen, ChooseFileToOpen("Open list", user, "a.txt", "txt", "Text (*.txt)|*.txt||")));
    ASSERT_EQ(1u, choosers().Records().size());
    const ChooserRequest& request = choosers().Records()[0];
    EXPECT_EQ(EChooserKind::OpenFile, request.kind);
    EXPECT_TRUE(request.title.EqualExact("Open list"));
    EXPECT_TRUE(Same(user, request.defaultFolder));
    EXPECT_TRUE(request.defaultName.EqualExact("a.txt"));
    ASSERT_EQ(1u, request.filters.size());

    // Both paths are queued as one answer, because a chooser call takes one answer however many
    // paths it holds.
    choosers().QueueAnswer(TXStringArray{Text(dataDir() / "a.txt"), Text(dataDir() / "b.txt")});
    const TXStringArray many = ChooseFilesToOpen("Import", TXString(), TXString(), TXString(), TXString());
    EXPECT_EQ(2u, many.GetSize());
    EXPECT_TRUE(choosers().Records()[1].multiple);

    // A cancelled dialog is still recorded, which is why the save request is found at index 2.
    choosers().QueueCancel();
    EXPECT_TRUE(ChooseFileToSave("Save", user, "x.csv", "csv", "CSV|*.csv").IsEmpty());
    EXPECT_EQ(EChooserKind::SaveFile, choosers().Records()[2].kind);

    choosers().QueueAnswer(user);
    EXPECT_TRUE(Same(user, ChooseFolder("Folder", "Pick one", user)));
    EXPECT_TRUE(choosers().Records()[3].prompt.EqualExact("Pick one"));
    // Nothing scripted: the host without a user interface cancels.
    EXPECT_TRUE(ChooseFolder("Folder", "Pick one", user).IsEmpty());
}

TEST_F(FileDialogsTest, WithoutAHostTheChoosersAnswerEmpty)
{
    // The previous host must go back at the end. The checks in between are EXPECTs, which do not
    // leave the test early, so the last line is reached even when one fails.
    IHost* previous = InstallHost(nullptr);
    EXPECT_TRUE(ChooseFileToOpen("t", "", "", "", "").IsEmpty());
    EXPECT_TRUE(ChooseFolder("t", "p", "").IsEmpty());
    InstallHost(previous);
}

TEST_F(FileDialogsTest, NamingHelpers)
{
    TXString text = " \t inner \t text \t ";
    TrimString(text);
    EXPECT_TRUE(text.EqualExact("inner \t text"));
    text = "    ";
    TrimString(text);
    EXPECT_TRUE(text.IsEmpty());

    EXPECT_TRUE(SalesFileName("Boards").EqualExact("BoardsSales.txt"));
    EXPECT_TRUE(TechFileName("Boards").EqualExact("BoardsTech.txt"));
    // Only the exact spelling "Default Favorite" selects the third argument; the lower-case name
    // is joined to the folder and given ".txt".
    EXPECT_TRUE(FavoriteFilePath("C:\\fav", "Default Favorite", "C:\\def.txt").EqualExact("C:\\def.txt"));
    EXPECT_TRUE(FavoriteFilePath("C:\\fav", "default favorite", "C:\\def.txt").EqualExact("C:\\fav\\default favorite.txt"));
}

TEST_F(FileDialogsTest, HandleFolderComesFromTheHandleDefaults)
{
    EXPECT_TRUE(GetHandleFolder().IsEmpty());
    EXPECT_EQ(1u, alerts().Records().size());  // the settings reader's access alert
    // The second call finds the file written in between, so the empty first answer was not kept.
    WriteFileBytes(dataDir() / "Settings" / "HandleDefaults.txt", "GriffOrdner:Handles\\Steel\r\n");
    EXPECT_TRUE(GetHandleFolder().EqualExact("Handles\\Steel"));
}

TEST_F(FileDialogsTest, AResponderAnswersBeforeTheScript)
{
    choosers().QueueAnswer(Text(dataDir() / "scripted.txt"));
    choosers().SetResponder([](const ChooserRequest& request) -> std::optional<TXStringArray> {
        // Without a value from the responder, the request falls through to the queued script.
        if (request.title.EqualExact("Declined"))
            return std::nullopt;
        return TXStringArray{"C:\\answered.txt", "C:\\second.txt"};
    });
    // A single-file dialog takes the first path only.
    EXPECT_TRUE(ChooseFileToOpen("Any", "", "", "", "").EqualExact("C:\\answered.txt"));
    EXPECT_EQ(1u, choosers().Records()[0].chosen.GetSize());
    EXPECT_TRUE(ChooseFileToOpen("Declined", "", "", "", "").Contains("scripted.txt"));
    // The first call left the queued answer alone and the declined one used it up.
    EXPECT_EQ(0u, choosers().PendingAnswers());
}
