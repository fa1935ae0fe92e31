#include <gtest/gtest.h>

#include <filesystem>

#include "DialogsFixture.h"
#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "core/files/ProgramFolders.h"
#include "dialogs/VersionInfoDialog.h"
#include "sdk/HostEnvironment.h"

using namespace ui;

namespace fs = std::filesystem;

class VersionInfoDialogTest : public DialogsFixture {
protected:
    static fs::path Native(const TXString& hostFolder) { return fs::path(NativePath::ToNative(hostFolder)); }
    fs::path PlugInsLW() const { return programDir() / "Plug-ins" / "lw"; }
};

TEST_F(VersionInfoDialogTest, ShowsTheFourFoldersOpensEachAndCopiesTheSummary)
{
    WriteFileBytes(Native(GetDataFolder()) / "lwversion.txt",
                   "MajorVersion: 7 \nMinorVersion:\t3\nBuildDate: 2026-12-01\n");
    WriteFileBytes(Native(GetSettingsFolder()) / "lwversion.txt", "BuildDate: 2026-11-30\n");
    fs::create_directories(PlugInsLW());  // without a version file

    driver().expect("VersionInfoDialog", [](Session& s) {
        EXPECT_EQ(s.title().Find("%PRODUCTNAME%"), TXString::npos);
        // As the user reads it (the test's own folders written ROOT): no path runs under its button.
        std::string layout = ItemLayout(*s.window());
        const std::string root = TXString(GetUserFolder()).bytes().substr(0, GetUserFolder().GetLength() - 5);
        for (size_t at; (at = layout.find(root)) != std::string::npos;)
            layout.replace(at, root.size(), "ROOT\\");
        EXPECT_EQ("\n" + layout, R"pin(
1 button 699,262,769,284 "OK"
90 group 8,8,769,56 "User settings"
  92 static 8,18,72,34 "Path:"
  95 static 74,18,634,34 "ROOT\user\"
  96 button 641,18,753,40 "Show content"
100 group 8,57,769,122 "LW Resources"
  101 static 8,18,72,34 "Version:"
  104 static 74,18,210,34 "7 F3 (2026-12-01)"
  102 static 8,35,72,51 "Path:"
  105 static 74,35,634,51 "ROOT\user\lw\LW Resources\"
  106 button 641,35,753,57 "Show content"
120 group 8,123,769,188 "Data"
  121 static 8,18,72,34 "Version:"
  124 static 74,18,194,34 " F (2026-11-30)"
  122 static 8,35,72,51 "Path:"
  125 static 74,35,634,51 "ROOT\user\lw\Data\"
  126 button 641,35,753,57 "Show content"
140 group 8,189,769,254 "Plug-ins"
  141 static 8,18,72,34 "Version:"
  144 static 74,18,146,34 "Not found"
  142 static 8,35,72,51 "Path:"
  145 static 74,35,634,51 "ROOT\program\Plug-ins\lw\"
  146 button 641,35,753,57 "Show content"
)pin");
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        EXPECT_NE(s.title().Find("Version Info"), TXString::npos);
        EXPECT_EQ(s.text(90), "User settings");
        EXPECT_EQ(s.text(100), "LW Resources");
        EXPECT_EQ(s.text(120), "Data");
        EXPECT_EQ(s.text(140), "Plug-ins");
        // The user settings show no version.
        EXPECT_EQ(s.control(91), nullptr);
        EXPECT_EQ(s.control(94), nullptr);
        EXPECT_EQ(s.text(92), "Path:");
        EXPECT_EQ(s.text(95), GetUserFolder());
        EXPECT_EQ(s.text(101), "Version:");
        EXPECT_EQ(s.text(104), "7 F3 (2026-12-01)");
        EXPECT_EQ(s.text(124), " F (2026-11-30)");
        EXPECT_EQ(s.text(144), "Not found");
        EXPECT_EQ(s.text(145), GetHostFolder(2) + "lw\\");
        EXPECT_EQ(s.text(146), "Show content");
        // A version text and its label are as wide as their texts (the host's 8 a character): none is cut.
        for (int id : {101, 104, 121, 124, 141, 144})
            EXPECT_EQ(static_cast<int>(s.text(id).GetLength()) * 8, s.control(id)->rect.Width()) << id;
        // Version and path start at the same x.
        EXPECT_EQ(s.control(104)->rect.left, s.control(105)->rect.left);
        EXPECT_GT(s.control(100)->rect.top, s.control(90)->rect.top);
        EXPECT_GT(s.control(140)->rect.top, s.control(120)->rect.top);
        EXPECT_EQ(s.control(2), nullptr);  // no cancel button
        s.click(96).click(106).click(126).click(146);
        s.ok();
    });
    ShowVersionInfo();

    const std::vector<std::string> opened = {NativePath::ToNative(GetUserFolder()), NativePath::ToNative(GetDataFolder()),
                                             NativePath::ToNative(GetSettingsFolder()), PlugInsLW().string()};
    EXPECT_EQ(env().shellRequests, opened);
    const std::string summary = env().ClipboardText();
    const std::string expected = "User settings\r\nPath:" + std::string(GetUserFolder().bytes()) + "\r\n\r\n" +
                                 "LW Resources\r\nVersion:7 F3 (2026-12-01)\r\nPath:" + GetDataFolder().bytes() +
                                 "\r\n\r\n" + "Data\r\nVersion: F (2026-11-30)\r\nPath:" + GetSettingsFolder().bytes() +
                                 "\r\n\r\n" + "Plug-ins\r\nVersion:Not found\r\nPath:" + GetHostFolder(2).bytes() +
                                 "lw\\\r\n\r\n";
    EXPECT_EQ(summary, expected);
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(VersionInfoDialogTest, TheClipboardHoldsTheSummaryWhenTheDialogIsClosedAtOnce)
{
    env().clipboardBlock = std::string("before", 7);
    driver().expect("VersionInfoDialog", [](Session& s) { s.cancel(); });
    ShowVersionInfo();
    for (const char* label : {"User settings\r\n", "LW Resources\r\n", "Data\r\n", "Plug-ins\r\n"})
        EXPECT_NE(env().ClipboardText().find(label), std::string::npos) << label;
    EXPECT_TRUE(env().shellRequests.empty());
}

TEST_F(VersionInfoDialogTest, VersionFileValuesAndTheirText)
{
    const fs::path folder = userDir() / "versions";
    fs::create_directories(folder / "unreadable" / "lwversion.txt");  // a folder where the file should be
    WriteFileBytes(folder / "full" / "lwversion.txt", "MajorVersion:  12\r\nMinorVersion: 1 \r\nBuildDate: 2026-10-02\r\n");
    WriteFileBytes(folder / "date" / "lwversion.txt", "# only a date\nBuildDate: 2026-09-09\n");
    struct Case {
        const char* sub;
        const char* major;
        const char* minor;
        const char* date;
        const char* text;
    };
    const Case cases[] = {
        {"full", "12", "1", "2026-10-02", "12 F1 (2026-10-02)"},
        {"date", "", "", "2026-09-09", " F (2026-09-09)"},
        {"missing", "m", "n", "d", "m Fn (d)"},  // unchanged
        {"unreadable", "m", "n", "d", "m Fn (d)"},
    };
    for (const Case& c : cases) {
        TXString major = "m", minor = "n", date = "d";
        ReadVersionFile(NativePath::FolderFromNative((folder / c.sub).string()), major, minor, date);
        EXPECT_EQ(major.bytes(), c.major) << c.sub;
        EXPECT_EQ(minor.bytes(), c.minor) << c.sub;
        EXPECT_EQ(date.bytes(), c.date) << c.sub;
        EXPECT_EQ(FormatVersionText(major, minor, date).bytes(), c.text) << c.sub;
    }
    EXPECT_EQ(FormatVersionText("", "", "").bytes(), "Not found");
    EXPECT_TRUE(alerts().Records().empty());
}
