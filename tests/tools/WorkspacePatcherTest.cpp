/*
 * Runs WorkspacePatcher on workspace files on disk and checks the result through the host, which
 * keeps a text dump of each workspace it saves. In a dump, menus, items, palettes and tool sets
 * stand one to a line, indented by depth. Tests of what is added search that dump; tests of
 * refusals compare the files' bytes, the backup, the alerts and the log. What the host is to
 * refuse has to be set on host().workspaces() before the run. The expected item numbers follow
 * from kWorkspace, the workspace most tests start from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FileSizeLimit.h"
#include "HostFixture.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "sdk/IHost.h"
#include "sdk/IWorkspaceFile.h"
#include "sdk/NativePath.h"
#include "tools/WorkspacePatcher.h"

namespace {

namespace fs = std::filesystem;

// The largest item number here is 205, so the first item a template adds becomes 206. The palette
// "shop tools", with corner 2 at 5,6 and size 100x200, is there to be found again by name. Tests
// also compare files with this text byte for byte, so a change here moves the expected numbers and
// dumps.
const char* const kWorkspace = R"(<?xml version="1.0" encoding="UTF-8"?>
<Workspace>
  <Name>Furniture</Name>
  <MenuBar><m.file/><m.edit/></MenuBar>
  <Menus>
    <m.file><DisplayName>File</DisplayName><ResourceManagerID>0</ResourceManagerID>
      <MenuItems><i.open/><i.save/></MenuItems></m.file>
    <m.edit><DisplayName>Edit</DisplayName><ResourceManagerID>0</ResourceManagerID>
      <MenuItems><i.undo/></MenuItems></m.edit>
  </Menus>
  <MenuItems>
    <i.open><ResourceManagerID>101</ResourceManagerID><UniversalName>open</UniversalName></i.open>
    <i.save><ResourceManagerID>102</ResourceManagerID><UniversalName>save</UniversalName></i.save>
    <i.undo><ResourceManagerID>205</ResourceManagerID><UniversalName>undo</UniversalName></i.undo>
  </MenuItems>
  <Palettes>
    <p.shop><Name>shop tools</Name><HomeCorner>2</HomeCorner><X>5</X><Y>6</Y><Width>100</Width><Height>200</Height>
      <ToolSets/></p.shop>
  </Palettes>
</Workspace>
)";

class WorkspacePatcherTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // The log is a singleton shared by the tests. Some of them walk or count its entries, so
        // it must not carry lines over from an earlier test.
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        fs::create_directories(folder());
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the base fixture goes last.
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    fs::path folder() const { return userDir() / "Workspaces"; }
    // Folder texts end in a separator, files do not. The patcher accepts a workspace folder
    // without one too, which a test below checks by cutting it off.
    TXString folderText() const { return NativePath::FolderFromNative(folder().string() + "/"); }
    TXString templateText() const { return NativePath::FromNative((userDir() / "Template.xml").string()); }
    TXString pngText() const { return NativePath::FolderFromNative((userDir() / "Icons").string() + "/"); }
    // XML allows one root element, so the wrapper lets a body hold several menus and palettes side
    // by side.
    void WriteTemplate(const std::string& body)
    {
        WriteFileBytes(userDir() / "Template.xml", "<?xml version=\"1.0\"?>\n<Template>" + body + "</Template>\n");
    }
    // Patches Furniture.vww with the template; answers the workspace's text after the run.
    std::string Patch(const std::string& body, int16_t* counter = nullptr)
    {
        // The workspace is written afresh on each call, so numbering starts again at 206. A test
        // of a second run on an already patched file must therefore call the patcher itself.
        WriteFileBytes(folder() / "Furniture.vww", kWorkspace);
        WriteTemplate(body);
        WorkspacePatcher patcher(folderText(), templateText(), pngText());
        patcher.Run();
        // After the run the counter holds the next free number, one past the last one given out.
        if (counter)
            *counter = patcher.GetItemCounter();
        // saved grows with each run of a test and the last entry is returned, so a test that needs
        // proof of a later save clears the list first. An empty string means that nothing has been
        // saved.
        return host().workspaces().saved.empty() ? std::string() : host().workspaces().saved.back().text;
    }
};

// The workspace folder as a user may type it, without its closing separator, is patched as with it.
TEST_F(WorkspacePatcherTest, AWorkspaceFolderWithoutItsClosingSeparatorIsPatchedAlike)
{
    const std::string body = "<Menu><Name>lindwerk</Name><MenuItem><Name>Unit</Name></MenuItem></Menu>";
    const std::string withSeparator = Patch(body);
    ASSERT_NE(withSeparator.find("item 206 \"Unit\""), std::string::npos) << withSeparator;
    // Without this the check for a save below would be met by the first run. The workspace is
    // restored as well, so that both runs number from 206 and their dumps can be equal.
    host().workspaces().saved.clear();
    WriteFileBytes(folder() / "Furniture.vww", kWorkspace);
    TXString bare = folderText();
    bare.Truncate(bare.GetLength() - 1);
    // Makes sure that the character cut off was the separator and that none is left.
    ASSERT_NE(bare.GetLast(), '\\');
    WorkspacePatcher(bare, templateText(), pngText()).Run();
    ASSERT_FALSE(host().workspaces().saved.empty()) << "not patched";
    EXPECT_EQ(host().workspaces().saved.back().text, withSeparator);
}

// Traced from 205: "Unit" has number 0 and gets 206; "_X2D" becomes a separator and takes none;
// "Lists" gets 207 in place of its own 7, its lower-case tags read like the others; "Catalogue"
// keeps its -5 and leaves the counter alone. The unknown element is dropped with its content. The
// second menu goes on counting, so "Costing" gets 208 and the counter ends at 209.
TEST_F(WorkspacePatcherTest, MenuItemsAreNumberedAfterTheLargestAndSeparatorsTakeNone)
{
    int16_t counter = 0;
    const std::string text = Patch(
        "<Menu><Name>lindwerk</Name>"
        "<MenuItem><ResourceManagerID>0</ResourceManagerID><Name>Unit</Name><Key>U</Key><Modifier>3</Modifier></MenuItem>"
        "<MenuItem><ResourceManagerID></ResourceManagerID><Name>_X2D</Name></MenuItem>"
        "<menuitem><resourcemanagerid>7</resourcemanagerid><name>Lists</name></menuitem>"
        "<MenuItem><ResourceManagerID>-5</ResourceManagerID><Name>Catalogue</Name></MenuItem>"
        "<Unknown><Name>skipped</Name></Unknown></Menu>"
        "<Menu><Name>second</Name><MenuItem><Name>Costing</Name></MenuItem></Menu>",
        &counter);
    EXPECT_NE(std::string::npos, text.find("  menu \"lindwerk\"\n"
                                           "    item 206 \"Unit\" key U+3\n"
                                           "    separator\n"
                                           "    item 207 \"Lists\"\n"
                                           "    item -5 \"Catalogue\"\n"
                                           "  menu \"second\"\n"
                                           "    item 208 \"Costing\"\n"))
        << text;
    EXPECT_EQ(209, counter);
    EXPECT_EQ(std::string::npos, text.find("skipped"));
    // The file holds the new menus and items under identifiers the host derived.
    const std::string saved = ReadFileBytes(folder() / "Furniture.vww");
    // An item with a negative number is identified by that number, a numbered one by its name.
    // This is why a later run finds "Unit" again although its number changes.
    EXPECT_NE(std::string::npos, saved.find("<local.lwhost.workspaceitem.menuitem.number-5>"));
    EXPECT_NE(std::string::npos, saved.find("<local.lwhost.workspaceitem.menuitem.Unit>"));
    EXPECT_NE(std::string::npos, saved.find("<UniversalName>undo</UniversalName>"));
    // The backup holds the workspace as it was; the dump is in the logs.
    EXPECT_EQ(kWorkspace, ReadFileBytes(folder() / "Furniture-WCBackup.vww"));
    // The log file is named after the workspace and holds the same dump the host keeps.
    EXPECT_EQ(text, ReadFileBytes(NativePath::ToNative(GetLogsFilePath("Workspace-Furniture.txt"))));
    ASSERT_FALSE(alerts().Records().empty());
    EXPECT_EQ("Arbeitsumgebung/en erfolgreich modifiziert", alerts().Records().back().text);
}

// "Shop_x20Tools" reads as "Shop Tools" and matches the existing "shop tools" whatever the case.
// The palette found keeps its own name, corner, position and size, so the template's 1, 50,60 and
// 10x20 do not appear, while the tool set is still added. "LW Tools" is new and takes the
// template's values. Tools nest as their elements do: 12 lies in 11 and 13 in 12, while 14 is back
// at the level of 11.
TEST_F(WorkspacePatcherTest, PalettesAreReusedByNameAndToolSetsCarryTheirIcons)
{
    // Six bytes, which the dump reports as "icon 6 bytes". The other icon, missing.png, has no
    // file: its tool set is still made, with 0 bytes.
    WriteFileBytes(userDir() / "Icons" / "Cabinets.png", std::string("\x89PNG\r\n", 6));
    const std::string text = Patch(
        "<Palette><Name>Shop_x20Tools</Name><HomeCorner>1</HomeCorner><Xcoord>50</Xcoord><Ycoord>60</Ycoord>"
        "<Width>10</Width><Height>20</Height>"
        "<ToolSet><Name>Cabinets</Name><Icon>Cabinets.png</Icon>"
        "<Tool><ResourceManagerID>11</ResourceManagerID><Name>Unit</Name>"
        "<Tool><ResourceManagerID>12</ResourceManagerID><Name>Unit 3D</Name>"
        "<Tool><ResourceManagerID>13</ResourceManagerID><Name>Deep</Name></Tool></Tool></Tool>"
        "<Tool><ResourceManagerID>14</ResourceManagerID><Name>Frame</Name></Tool></ToolSet></Palette>"
        "<Palette><Name>LW_x20Tools</Name><HomeCorner>3</HomeCorner><Xcoord>1</Xcoord><Ycoord>2</Ycoord>"
        "<Width>30</Width><Height>40</Height><ToolSet><Name>No icon</Name><Icon>missing.png</Icon></ToolSet></Palette>");
    EXPECT_NE(std::string::npos, text.find("  palette \"shop tools\" corner 2 at 5,6 size 100x200\n"
                                           "    tool set \"Cabinets\" icon 6 bytes\n"
                                           "      tool 11 \"Unit\"\n"
                                           "        tool 12 \"Unit 3D\"\n"
                                           "          tool 13 \"Deep\"\n"
                                           "      tool 14 \"Frame\"\n"
                                           "  palette \"LW Tools\" corner 3 at 1,2 size 30x40\n"
                                           "    tool set \"No icon\" icon 0 bytes\n"))
        << text;
}

TEST_F(WorkspacePatcherTest, ASecondRunAddsTheMenusAgainAndReusesThePalettes)
{
    const std::string body = "<Menu><Name>lindwerk</Name><MenuItem><Name>Unit</Name></MenuItem></Menu>"
                             "<Palette><Name>LW_x20Tools</Name><ToolSet><Name>Set</Name></ToolSet></Palette>";
    // Patch writes the workspace and patches it. The second run below rewrites just the template,
    // so it starts from the file the first run saved.
    Patch(body);
    WriteTemplate(body);
    WorkspacePatcher(folderText(), templateText(), pngText()).Run();
    // The first run gave "Unit" 206, now the largest number in the file, so the second gives 207.
    // As both menus point to the one item, the older menu shows 207 as well.
    ASSERT_EQ(2u, host().workspaces().saved.size());
    const std::string& text = host().workspaces().saved.back().text;
    // The item's identifier comes from its name: both menus hold the one item, numbered anew.
    EXPECT_NE(std::string::npos, text.find("  menu \"lindwerk\"\n    item 207 \"Unit\"\n"
                                           "  menu \"lindwerk\"\n    item 207 \"Unit\"\n"))
        << text;
    // A new palette without corner, position or size gets zeros. The palette is reused, but its
    // tool sets are not matched by name, so "Set" stands there twice.
    EXPECT_NE(std::string::npos, text.find("  palette \"LW Tools\" corner 0 at 0,0 size 0x0\n"
                                           "    tool set \"Set\" icon 0 bytes\n"
                                           "    tool set \"Set\" icon 0 bytes\n"))
        << text;
    size_t palettes = 0;
    // Searching on from at + 1 steps past the match just counted; from at itself the loop would
    // find it again without end.
    for (size_t at = text.find("palette \"LW Tools\""); at != std::string::npos; at = text.find("palette \"LW Tools\"", at + 1))
        ++palettes;
    EXPECT_EQ(1u, palettes) << text;
    // The backup is of the workspace as the first run left it.
    EXPECT_NE(std::string::npos, ReadFileBytes(folder() / "Furniture-WCBackup.vww").find("lindwerk"));
}

// A sub-menu shows up as an item numbered 0 in its parent with a menu of the same name below it.
// Neither takes a number: "Cutting list" gets 206 and "Last", three levels down, gets 207.
TEST_F(WorkspacePatcherTest, NestedSubMenusMakeAMenuAndAnItemAtEachDepth)
{
    const std::string text = Patch(
        "<Menu><Name>lindwerk</Name><SubMenu><Name>Lists</Name>"
        "<MenuItem><Name>Cutting list</Name></MenuItem>"
        "<SubMenu><Name>More</Name><SubMenu><Name>Deepest</Name><MenuItem><Name>Last</Name></MenuItem></SubMenu>"
        "</SubMenu></SubMenu></Menu>");
    EXPECT_NE(std::string::npos, text.find("  menu \"lindwerk\"\n"
                                           "    item 0 \"Lists\"\n"
                                           "      menu \"Lists\"\n"
                                           "        item 206 \"Cutting list\"\n"
                                           "        item 0 \"More\"\n"
                                           "          menu \"More\"\n"
                                           "            item 0 \"Deepest\"\n"
                                           "              menu \"Deepest\"\n"
                                           "                item 207 \"Last\"\n"))
        << text;
    // Sub-menus are kept in the file and read back the same.
    auto workspace = QueryHostInterface<IWorkspaceFile>();
    // Open answers 0 on success. Reading the saved file again proves that the nesting is in the
    // file itself and not just in the workspace the host held in memory.
    ASSERT_EQ(0, workspace->Open(NativePath::FromNative((folder() / "Furniture.vww").string()), 0));
    TXString again;
    workspace->GetText(again);
    EXPECT_EQ(text, again.bytes());
    workspace->Close();
}

TEST_F(WorkspacePatcherTest, EveryWorkspaceOfTheFolderIsPatchedAndRefusalsSkipOnlyTheirPart)
{
    // The extension counts in any case, so B.VWW is a workspace like the others, while C.txt with
    // the same content is none.
    for (const char* name : {"A.vww", "B.VWW", "D.vww"})
        WriteFileBytes(folder() / name, kWorkspace);
    WriteFileBytes(folder() / "C.txt", kWorkspace);
    // D's backup cannot be written: a folder stands in its place.
    fs::create_directories(folder() / "D-WCBackup.vww");
    WriteTemplate("<Menu><Name>lindwerk</Name><MenuItem><Name>Unit</Name></MenuItem></Menu>"
                  "<Palette><Name>LW Tools</Name></Palette>");
    // A, B and D make 3. The folder D-WCBackup.vww has the right extension but is not listed.
    const auto names = ListWorkspaceFiles(folderText());
    EXPECT_EQ(3u, names.GetSize());

    // The name is matched whatever its case, so "a.vww" refuses A.vww. With D held back by its
    // backup, B is the one workspace left to be saved.
    host().workspaces().refuseOpen = {"a.vww"};
    host().workspaces().refuseCreate = {WorkspaceItemKind::kMenu};
    WorkspacePatcher(folderText(), templateText(), pngText()).Run();
    ASSERT_EQ(1u, host().workspaces().saved.size());
    EXPECT_NE(std::string::npos, host().workspaces().saved[0].path.find("/B.VWW"));
    const std::string& text = host().workspaces().saved[0].text;
    EXPECT_EQ(std::string::npos, text.find("lindwerk")) << "a refused menu is skipped with its items";
    EXPECT_EQ(std::string::npos, text.find("Unit"));
    EXPECT_NE(std::string::npos, text.find("palette \"LW Tools\"")) << "the run goes on";
    EXPECT_EQ(kWorkspace, ReadFileBytes(folder() / "A.vww"));
    EXPECT_EQ(kWorkspace, ReadFileBytes(folder() / "C.txt"));
    EXPECT_EQ(kWorkspace, ReadFileBytes(folder() / "D.vww"));
    bool logged = false;
    // The entries are joined with or, as the line about D's backup may stand anywhere in the log.
    for (int32_t i = 0; i < LWLogger::Instance().CountEntries(); ++i)
        logged |= LWLogger::Instance().GetEntry(size_t(i)).GetText().Find("D-WCBackup.vww") != TXString::npos;
    EXPECT_TRUE(logged);

    // A second run does not take the backups for workspaces.
    host().workspaces().refuseOpen.clear();
    host().workspaces().refuseCreate.clear();
    // B has been patched by now and its backup lies in the same folder, yet the count is still 3.
    // Were backups listed, each run would patch them and back them up in turn.
    EXPECT_EQ(3u, ListWorkspaceFiles(folderText()).GetSize());
}

// "Refused" is tried with 206. As the menu does not take it, 206 goes to "Taken" and the counter
// ends at 207, not 208. A number is used up once the item is in its menu.
TEST_F(WorkspacePatcherTest, AnItemTheMenuRefusesDoesNotUseUpItsNumber)
{
    host().workspaces().refuseAppend = {"Refused"};
    int16_t counter = 0;
    const std::string text = Patch("<Menu><Name>lindwerk</Name><MenuItem><Name>Refused</Name></MenuItem>"
                                   "<MenuItem><Name>Taken</Name></MenuItem></Menu>",
                                   &counter);
    EXPECT_NE(std::string::npos, text.find("  menu \"lindwerk\"\n    item 206 \"Taken\"\n")) << text;
    EXPECT_EQ(207, counter);
}

// Nested(2) gives "<Menu><Menu></Menu></Menu>". The text is well formed at any depth, so a refusal
// is due to the depth and not to the syntax.
std::string Nested(int depth)
{
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "<Menu>";
    for (int i = 0; i < depth; ++i)
        s += "</Menu>";
    return s;
}

TEST_F(WorkspacePatcherTest, ARefusedTemplateLeavesEveryWorkspaceAsItWasAndSaysSo)
{
    std::string laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE t [<!ENTITY a \"aaaaaaaaaa\">";
    // Each entity from b to j names the one before it ten times, c - 1 being the previous letter.
    // With 10 characters in a, b stands for 100 and j for 10 to the power of 10, from a template
    // of well under a thousand bytes.
    for (char c = 'b'; c <= 'j'; ++c) {
        std::string value;
        for (int i = 0; i < 10; ++i)
            value += std::string("&") + char(c - 1) + ";";
        laughs += std::string("<!ENTITY ") + c + " \"" + value + "\">";
    }
    laughs += "]>\n<t><Menu><Name>&j;</Name></Menu></t>\n";
    // Bodies are std::string because one holds a NUL: its length, 42, is given, as a plain literal
    // would end after "lind". In the bad UTF-8, C3 opens a two-byte character that 28 cannot
    // complete, and FF occurs in no UTF-8 text.
    struct Case {
        const char* what;
        std::string body;
    } cases[] = {
        {"external entity", "<?xml version=\"1.0\"?>\n<!DOCTYPE t [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>\n"
                            "<t><Menu><Name>&e;</Name></Menu></t>\n"},
        {"billion laughs", laughs},
        {"malformed", "<t><Menu><Name>x</Name></t>"},
        {"truncated", "<?xml version=\"1.0\"?>\n<t><Menu><Name>lindwerk</Name></Me"},
        {"too deep", Nested(300)},
        {"empty", ""},
        {"NUL", std::string("<t><Menu><Name>lind\0werk</Name></Menu></t>", 42)},
        {"bad UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<t><Menu><Name>\xC3\x28\xFF</Name></Menu></t>\n"},
    };
    for (const Case& c : cases) {
        WriteFileBytes(folder() / "Furniture.vww", kWorkspace);
        WriteFileBytes(userDir() / "Template.xml", c.body);
        // Alerts pile up over the cases, so each case is measured against the count before it:
        // exactly one more.
        const size_t alertsBefore = alerts().Records().size();
        // The template is read before a workspace is opened or backed up. That order is what keeps
        // the file unchanged and the folder free of a backup in each case.
        EXPECT_FALSE(WorkspacePatcher(folderText(), templateText(), pngText()).Run()) << c.what;
        EXPECT_EQ(kWorkspace, ReadFileBytes(folder() / "Furniture.vww")) << c.what;
        EXPECT_FALSE(fs::exists(folder() / "Furniture-WCBackup.vww")) << c.what << ": no backup of an unchanged workspace";
        ASSERT_EQ(alertsBefore + 1, alerts().Records().size()) << c.what;
        const std::string alert = alerts().Records().back().text.bytes();
        EXPECT_NE(std::string::npos, alert.find("template could not be read")) << c.what << ": " << alert;
        EXPECT_NE(std::string::npos, alert.find("Template.xml")) << c.what << ": " << alert;
    }
    EXPECT_TRUE(host().workspaces().saved.empty());
    // No template at all: nothing is opened, and the alert names the missing file, not a success.
    EXPECT_FALSE(WorkspacePatcher(folderText(), NativePath::FromNative((userDir() / "none.xml").string()), pngText()).Run());
    EXPECT_NE(std::string::npos, alerts().Records().back().text.bytes().find("none.xml"));
    EXPECT_FALSE(fs::exists(folder() / "Furniture-WCBackup.vww"));
}

TEST_F(WorkspacePatcherTest, AFullDiskLeavesTheWorkspaceAndItsBackupAsTheyWereAndSaysSo)
{
    const std::string body = "<Menu><Name>lindwerk</Name><MenuItem><Name>Unit</Name></MenuItem></Menu>";
    // limit is the largest size in bytes a file may reach during the run. The backup is an exact
    // copy and fits into the workspace's size plus 16; the added menu and item need more than
    // those 16 bytes, so the save fails. At 64 bytes even the copy fails. earlierBackup puts a
    // backup there beforehand, which has to survive.
    struct Case {
        const char* what;
        rlim_t limit;
        bool earlierBackup;
    } cases[] = {
        // Room for a copy of the workspace, not for the patched one: the save fails.
        {"save", rlim_t(std::string(kWorkspace).size() + 16), false},
        {"save, earlier backup", rlim_t(std::string(kWorkspace).size() + 16), true},
        // Not even the backup.
        {"backup", 64, true},
    };
    for (const Case& c : cases) {
        // The folder is emptied so that files of the previous case do not get into this one's
        // snapshot.
        fs::remove_all(folder());
        fs::create_directories(folder());
        WriteFileBytes(folder() / "Furniture.vww", kWorkspace);
        if (c.earlierBackup)
            WriteFileBytes(folder() / "Furniture-WCBackup.vww", "earlier");
        WriteTemplate(body);
        const auto before = FolderSnapshot(folder());
        // The result of the lambda comes back as 1 for true: the run failed and its last alert
        // names the workspace. The check for an empty list comes before back(), which needs at
        // least one record.
        EXPECT_EQ(1, RunWithFileSizeLimit(c.limit, [&] {
            if (WorkspacePatcher(folderText(), templateText(), pngText()).Run() || alerts().Records().empty())
                return false;
            const std::string alert = alerts().Records().back().text.bytes();
            return alert.find("could not be patched") != std::string::npos && alert.find("Furniture.vww") != std::string::npos;
        })) << c.what;
        // The whole folder is compared, so a half-written file or a lost earlier backup would
        // show, as well as a changed workspace.
        EXPECT_EQ(before, FolderSnapshot(folder())) << c.what;
    }
}

TEST_F(WorkspacePatcherTest, ARefusedIconPathMakesNoToolSet)
{
    WriteFileBytes(folder() / "Furniture.vww", kWorkspace);
    WriteTemplate("<Palette><Name>LW Tools</Name><ToolSet><Name>Cabinets</Name><Icon>Cabinets.png</Icon>"
                  "<Tool><Name>Unit</Name></Tool></ToolSet></Palette>");
    // Without a PNG folder the icon's path is no full path, which the host refuses.
    WorkspacePatcher(folderText(), templateText(), TXString()).Run();
    // The workspace is still saved with its palette; just the tool set and the tool in it are left
    // out. A full path to a missing file is treated differently: it gives a tool set with an icon
    // of 0 bytes.
    ASSERT_EQ(1u, host().workspaces().saved.size());
    const std::string& text = host().workspaces().saved[0].text;
    EXPECT_NE(std::string::npos, text.find("palette \"LW Tools\"")) << text;
    EXPECT_EQ(std::string::npos, text.find("tool set")) << text;
    EXPECT_EQ(std::string::npos, text.find("Unit")) << text;
}

// An icon file past 16 MiB is no icon: the tool set comes without one, its tools still in it; an empty
// file gives none either.
TEST_F(WorkspacePatcherTest, AnIconFilePastItsLimitIsNotEmbedded)
{
    // 16 shifted left by 20 is 16777216 bytes, and the one byte more makes this the smallest file
    // past the limit.
    WriteFileBytes(userDir() / "Icons" / "Big.png", std::string((size_t(16) << 20) + 1, 'x'));
    WriteFileBytes(userDir() / "Icons" / "Empty.png", "");
    WriteFileBytes(userDir() / "Icons" / "Cabinets.png", std::string("\x89PNG\r\n", 6));
    const std::string text = Patch("<Palette><Name>LW Tools</Name>"
                                   "<ToolSet><Name>Big</Name><Icon>Big.png</Icon><Tool><Name>Unit</Name></Tool></ToolSet>"
                                   "<ToolSet><Name>Empty</Name><Icon>Empty.png</Icon></ToolSet>"
                                   "<ToolSet><Name>Good</Name><Icon>Cabinets.png</Icon></ToolSet></Palette>");
    for (const char* line : {"tool set \"Big\" icon 0 bytes\n", "tool set \"Empty\" icon 0 bytes\n",
                             "tool set \"Good\" icon 6 bytes\n"})
        EXPECT_NE(std::string::npos, text.find(line)) << line << text;
    EXPECT_NE(std::string::npos, text.find("\"Unit\"")) << text;
}

TEST_F(WorkspacePatcherTest, AnIconNamedOutsideThePNGFolderIsNeitherReadNorEmbedded)
{
    // A file beside the PNG folder, which "..", a folder part or an absolute path reaches.
    const std::string secret = "\x89PNG secret bytes";
    // These files exist, so a tool set that is missing was left out because of its icon's name. An
    // icon that is merely not found would leave the tool set there with 0 bytes.
    WriteFileBytes(userDir() / "secret.png", secret);
    WriteFileBytes(userDir() / "Icons" / "sub" / "a.png", secret);
    const std::string secretPath = NativePath::FromNative((userDir() / "secret.png").string()).bytes();
    const char* const icons[] = {"../secret.png", "..\\secret.png", "sub/a.png", "sub\\a.png", "..", "."};
    std::string body = "<Palette><Name>LW Tools</Name>";
    for (const char* icon : icons)
        body += std::string("<ToolSet><Name>Bad</Name><Icon>") + icon + "</Icon><Tool><Name>Unit</Name></Tool></ToolSet>";
    // The same file by its full path, first in the program's notation and then in the platform's.
    body += "<ToolSet><Name>Absolute</Name><Icon>" + secretPath + "</Icon></ToolSet>";
    body += "<ToolSet><Name>Native</Name><Icon>" + (userDir() / "secret.png").string() + "</Icon></ToolSet>";
    body += "<ToolSet><Name>Good</Name><Icon>Cabinets.png</Icon></ToolSet></Palette>";
    WriteFileBytes(userDir() / "Icons" / "Cabinets.png", std::string("\x89PNG\r\n", 6));
    const std::string text = Patch(body);
    EXPECT_NE(std::string::npos, text.find("palette \"LW Tools\"")) << text;
    EXPECT_NE(std::string::npos, text.find("tool set \"Good\" icon 6 bytes")) << text;
    // "Unit" is looked for as well, since its tools lie in the refused sets and must go with them.
    for (const char* name : {"\"Bad\"", "\"Absolute\"", "\"Native\"", "\"Unit\""})
        EXPECT_EQ(std::string::npos, text.find(name)) << name << "\n" << text;
    int refused = 0;
    for (int32_t i = 0; i < LWLogger::Instance().CountEntries(); ++i) {
        const TXString entry = LWLogger::Instance().GetEntry(size_t(i)).GetText();
        // Adds 1 for a log line that names a refused icon with "secret" in it. Four do: the two
        // that go up by "..", the absolute path and the native one. The lines for "sub/a.png",
        // "sub\a.png", ".." and "." lack the word and are not counted.
        refused += entry.Find("left out: its icon") != TXString::npos && entry.Find("secret") != TXString::npos;
    }
    EXPECT_EQ(4, refused) << "one line per refused icon naming it";
}

// JoinIconPath just joins: a separator on both sides becomes one, a "/" at the folder's end turns
// into a backslash, and an empty folder adds none. It also accepts "sub\a.png", so icons with a
// folder part are refused elsewhere, not here.
TEST_F(WorkspacePatcherTest, IconPathsJoinWithOneSeparator)
{
    struct Case {
        const char *folder, *icon, *path;
    } cases[] = {{"C:\\Icons", "Cabinets.png", "C:\\Icons\\Cabinets.png"},
                 {"C:\\Icons\\", "Cabinets.png", "C:\\Icons\\Cabinets.png"},
                 {"C:\\Icons\\", "\\Cabinets.png", "C:\\Icons\\Cabinets.png"},
                 {"C:\\Icons/", "sub\\a.png", "C:\\Icons\\sub\\a.png"},
                 {"", "a.png", "a.png"}};
    for (const Case& c : cases)
        EXPECT_EQ(std::string(c.path), JoinIconPath(c.folder, c.icon).bytes()) << c.folder << " + " << c.icon;
}

}  // namespace
