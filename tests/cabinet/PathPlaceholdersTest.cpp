// Folder placeholders in both forms.

#include <gtest/gtest.h>

#include <filesystem>

#include "HostFixture.h"
#include "cabinet/object/PathPlaceholders.h"

namespace {

class PathPlaceholdersTest : public HostFixture {};

TEST_F(PathPlaceholdersTest, BracketNamesMatchCapitalsAndPercentNamesAnyCase)
{
    PlaceholderSet set;
    set.Add("DesktopDir", "D:\\Desk");
    set.Add("NCTemplateDir", "T:\\NC");
    // The bracket form finds DesktopDir only when the text spells it in capitals, not as it was
    // added. Each function leaves the other's form alone, and unknown names stay in the text. The
    // percent form also turns "%%" into "%", which the bracket form does not.
    const struct {
        const char* text;
        const char* bracket;
        const char* percent;
    } cases[] = {
        {"[?DESKTOPDIR]\\a.txt", "D:\\Desk\\a.txt", "[?DESKTOPDIR]\\a.txt"},
        {"[?DesktopDir]\\a.txt", "[?DesktopDir]\\a.txt", "[?DesktopDir]\\a.txt"},
        {"%desktopdir%\\a.txt", "%desktopdir%\\a.txt", "D:\\Desk\\a.txt"},
        {"%DesktopDir%%NCTEMPLATEDIR%", "%DesktopDir%%NCTEMPLATEDIR%", "D:\\DeskT:\\NC"},
        {"100%% [?NOSUCH] %NoSuch%", "100%% [?NOSUCH] %NoSuch%", "100% [?NOSUCH] %NoSuch%"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExpandBracketPlaceholders(set, c.text).bytes(), c.bracket) << c.text;
        EXPECT_EQ(ExpandPercentPlaceholders(set, c.text).bytes(), c.percent) << c.text;
    }
}

TEST_F(PathPlaceholdersTest, ValuesExpandOnlyLaterEntriesAndReplacementsAreNotScannedAgain)
{
    PlaceholderSet set;
    set.Add("A", "%B%");
    set.Add("B", "x%A%");
    // "%A%" becomes "%B%", then B's turn gives "x%A%". A's turn is over by then, so values that
    // name each other cannot loop.
    EXPECT_EQ(ExpandPercentPlaceholders(set, "%A%").bytes(), "x%A%");
    TXString text = "aaa";
    ReplaceInText(text, "a", "aa", false);
    EXPECT_EQ(text.bytes(), "aaaaaa");
    // An empty search text matches nowhere and leaves the text unchanged.
    ReplaceInText(text, "", "b", true);
    EXPECT_EQ(text.bytes(), "aaaaaa");
    TXString mixed = "Ab ab AB";
    // With the last argument false capitals count, so just the middle word is replaced.
    ReplaceInText(mixed, "ab", "-", false);
    EXPECT_EQ(mixed.bytes(), "Ab - AB");
}

TEST_F(PathPlaceholdersTest, FolderPlaceholdersAreSetOnceAndTheirFoldersMade)
{
    const std::filesystem::path desktop = userDir() / "Desktop";
    env().standardFolders["Desktop"] = desktop.string() + "/";
    PlaceholderSet set;
    set.Add("NCTemplateDir", "T:\\NC");
    AddFolderPlaceholders(set);
    // The second call finds the names present and adds nothing: one entry from the test and eight
    // folders make nine.
    AddFolderPlaceholders(set);
    ASSERT_EQ(set.GetCount(), 9);
    EXPECT_EQ(set.GetKeyAt(0), "NCTemplateDir");
    const char* names[] = {"DesktopDir", "HomeDir", "DocumentDir", "TempDir", "VWUserDir",
                           "LWResourceDir", "LWDataDir", "LWExportDefinitionsDir"};
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(set.GetKeyAt(i + 1), names[i]);
    EXPECT_TRUE(std::filesystem::is_directory(desktop));
    TXString value;
    ASSERT_TRUE(set.Lookup("DesktopDir", value));
    // The desktop value loses its closing separator although the host's folder had one, while the
    // temp folder keeps it. Text that follows a placeholder has to allow for that.
    EXPECT_NE(value.GetLast(), '\\');
    ASSERT_TRUE(set.Lookup("TempDir", value));
    EXPECT_EQ(value.GetLast(), '\\');
    ASSERT_TRUE(set.Lookup("LWExportDefinitionsDir", value));
    EXPECT_TRUE(value.EndsWith("Configurations\\ExportDefinitions\\")) << value.c_str();
}

}  // namespace
