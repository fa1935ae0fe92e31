#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HostFixture.h"
#include "tools/KeyValueDiff.h"

namespace {

std::string Lines(const KeyValueList& list) { return list.ToText(); }

TEST(KeyValueListTest, ReadsEntriesAsTheFileHoldsThem)
{
    struct Case {
        const char* text;
        const char* entries;
    } cases[] = {
        {"Key: Value \r\nOther:1\n", "Key:Value\r\nOther:1\r\n"},
        // Only a "#" in the first column is a comment; indented, it starts a key.
        {"#Key:Value\r\n  #Key:Value\r\n", "#Key:Value\r\n"},
        // The value keeps everything after the first colon.
        {"Path: C:\\Temp:x \r\n", "Path:C:\\Temp:x\r\n"},
        // Lines without a colon and blank lines are ignored, duplicates kept, a last line without its end read.
        {"no colon\r\n\r\nA:1\rA:2\n\nB:", "A:1\r\nA:2\r\nB:\r\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        KeyValueList list;
        list.ReadFromText(c.text);
        EXPECT_EQ(Lines(list), c.entries) << c.text;
    }
}

TEST(KeyValueListTest, MissingKeysIgnoreCaseAndKeepTheNewOrder)
{
    KeyValueList last, current, missing;
    last.ReadFromText("board length add:1\r\nGone:2\r\n");
    current.ReadFromText("Zeta:9\r\nBoard Length Add:5\r\n  #Key:x\r\nAlpha:a:b\r\n");
    EXPECT_TRUE(last.ContainsKey("BOARD LENGTH ADD"));
    EXPECT_FALSE(last.ContainsKey("board length"));
    current.CollectMissing(last, missing);
    EXPECT_EQ(Lines(missing), "Zeta:9\r\n#Key:x\r\nAlpha:a:b\r\n");
}

TEST(KeyValueListTest, DifferenceFileIsNamedAfterTheNewFile)
{
    EXPECT_EQ(DifferenceReportPath("C:\\New\\Settings.txt"), "C:\\New\\SettingsDiff.txt");
    EXPECT_EQ(DifferenceReportPath("C:\\New\\Settings.TXT").bytes(), "C:\\New\\SettingsDiff.txt");
    // Without the ending nothing of the name is lost.
    EXPECT_EQ(DifferenceReportPath("C:\\New\\Settings").bytes(), "C:\\New\\SettingsDiff.txt");
    EXPECT_EQ(DifferenceReportPath("C:\\New\\Set.ini").bytes(), "C:\\New\\Set.iniDiff.txt");
}

class DifferenceReportTest : public HostFixture {
protected:
    std::filesystem::path Path(const char* name) const { return userDir() / name; }
    TXString Text(const char* name) const { return TXString(Path(name).string()); }
};

TEST_F(DifferenceReportTest, WritesTheLackingEntriesAndRemovesAStaleReport)
{
    WriteFileBytes(Path("old/Settings.txt"), "A:1\r\nb:2\r\n");
    WriteFileBytes(Path("new/Settings.txt"), "a:1\r\nB:20\r\nC: 3 \r\n#D:4\r\n");
    WriteDifferenceReport(Text("old/Settings.txt"), Text("new/Settings.txt"));
    EXPECT_EQ(ReadFileBytes(Path("new/SettingsDiff.txt")), "C:3\r\n");

    // Once the last version has the key the report goes, so none is left that no longer holds.
    WriteFileBytes(Path("old/Settings.txt"), "A:1\r\nb:2\r\nc:3\r\n");
    WriteDifferenceReport(Text("old/Settings.txt"), Text("new/Settings.txt"));
    EXPECT_FALSE(std::filesystem::exists(Path("new/SettingsDiff.txt")));
}

TEST_F(DifferenceReportTest, DoesNothingWhenAFileIsMissing)
{
    WriteFileBytes(Path("new/Settings.txt"), "A:1\r\n");
    WriteFileBytes(Path("new/SettingsDiff.txt"), "kept");
    WriteDifferenceReport(Text("old/Settings.txt"), Text("new/Settings.txt"));
    WriteDifferenceReport(Text("new/Settings.txt"), Text("new/Other.txt"));
    EXPECT_EQ(ReadFileBytes(Path("new/SettingsDiff.txt")), "kept");
    EXPECT_FALSE(std::filesystem::exists(Path("new/OtherDiff.txt")));
}

}  // namespace
