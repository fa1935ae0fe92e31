#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DialogsFixture.h"
#include "core/LWLogger.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostRecords.h"
#include "worktop/ArbeitsplattenMopsenDialogLW.h"
#include "worktop/ArbeitsplattenResourceList.h"
#include "worktop/WorktopProfiles.h"

using namespace ui;

namespace {

namespace fs = std::filesystem;

class WorktopProfilesTest : public DialogsFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    fs::path LibraryDir() const { return programDir() / "Libraries" / "lw"; }
    // A profile library file with symbols of these names, in a folder below the library folder.
    void WriteProfileLibrary(const fs::path& relativeFolder, std::initializer_list<const char*> names)
    {
        hostdoc::HostDrawing lib;
        for (const char* name : names) {
            MCObjectHandle symbol = lib.CreateSymbolDefinition(name, nullptr);
            lib.AddToContainer(lib.CreateRectangle(WorldRect(40, 0, 0, 20)), symbol);
        }
        fs::create_directories(LibraryDir() / relativeFolder);
        std::string error;
        ASSERT_TRUE(SaveDrawing(lib, (LibraryDir() / relativeFolder / "Profiles.lwd").string(), error)) << error;
    }
    // The built-in profile folder with two sub-folders, named by the configuration file.
    void WriteSampleProfiles()
    {
        WriteConfig("# Worktop profiles\r\nArbeitsplattenProfile\\Profile\r\n");
        WriteProfileLibrary(fs::path("ArbeitsplattenProfile") / "Profile" / "Wood", {"Round 40", "-", "Bevel"});
        WriteProfileLibrary(fs::path("ArbeitsplattenProfile") / "Profile" / "Zinc", {"Zinc edge"});
    }
    void WriteConfig(const std::string& text) { WriteFileBytes(LibraryDir() / "MOWorktopConfig.txt", text); }
    MCObjectHandle ProfilesFolder() { return d().CreateSymbolFolder("Profiles", nullptr); }
    std::string Names(const ArbeitsplattenResourceList& list)
    {
        std::string names;
        for (int32_t i = 1; i <= list.GetCount(); ++i)
            names += (names.empty() ? "" : "|") + list.GetEntryName(i).bytes();
        return names;
    }
};

TEST_F(WorktopProfilesTest, ProfileFolderFromTheConfigurationFile)
{
    fs::create_directories(LibraryDir() / "ArbeitsplattenProfile" / "Profile" / "b-Wood");
    fs::create_directories(LibraryDir() / "ArbeitsplattenProfile" / "Profile" / "A-Stone");
    fs::create_directories(LibraryDir() / "Special" / "Profiles" / "Zinc");
    fs::create_directories(LibraryDir() / "Special" / "Profiles" / "Oak");
    fs::create_directories(LibraryDir() / "Empty");
    WriteFileBytes(LibraryDir() / "Special" / "Profiles" / "Aaa.txt", "a file, not a folder");
    const struct {
        const char* what;
        const char* config;  // null: no file
        const char* folder;
    } cases[] = {
        {"no file: the built-in folder alone", nullptr, "ArbeitsplattenProfile\\Profile"},
        {"comments only", "# nothing\r\n#Special\\Profiles\r\n", "ArbeitsplattenProfile\\Profile\\A-Stone"},
        {"first data line, first field", "#c\r\nSpecial\\Profiles\tmore text\r\nOther\r\n", "Special\\Profiles\\Oak"},
        {"no sub-folder", "Empty\r\n", "Empty\\"},
        {"leaving the library folders", "..\\..\\etc\r\n", "ArbeitsplattenProfile\\Profile\\A-Stone"},
        {"absolute", "\\etc\\Profiles\r\n", "ArbeitsplattenProfile\\Profile\\A-Stone"},
    };
    for (const auto& c : cases) {
        fs::remove(LibraryDir() / "MOWorktopConfig.txt");
        if (c.config)
            WriteConfig(c.config);
        EXPECT_EQ(c.folder, GetWorktopProfileFolder().bytes()) << c.what;
    }
    bool logged = false;
    for (int32_t i = 0; i < LWLogger::Instance().CountEntries(); ++i)
        logged |= LWLogger::Instance().GetEntry(size_t(i)).GetText().bytes().find("..\\..\\etc") != std::string::npos;
    EXPECT_TRUE(logged) << "a folder leaving the libraries is logged";

    WriteConfig("Special\\Profiles\tx\r\nspecial\\PROFILES\r\n");
    LWTXStringArray entries;
    ReadLibraryConfig(ArbeitsplattenMopsenConfigFile().GetLibraryPath("MOWorktopConfig.txt"), entries);
    EXPECT_EQ(1u, entries.GetSize()) << "one entry for the same first field in another case";
    EXPECT_EQ("", ArbeitsplattenMopsenConfigFile().GetFirstSubFolder("Empty").bytes());
}

TEST_F(WorktopProfilesTest, LibraryListFiltersAndImports)
{
    WriteSampleProfiles();
    ArbeitsplattenResourceList list;
    list.BuildFromLibrary("ArbeitsplattenProfile\\Profile\\Wood", "Profiles");
    EXPECT_FALSE(list.IsDocumentList());
    EXPECT_EQ("Round 40|Bevel", Names(list)) << "entries named \"-\" are dropped";

    // A document symbol of a profile's name: dropped outside the "Profiles" folder, kept inside.
    MCObjectHandle loose = d().CreateSymbolDefinition("Bevel", nullptr);
    list.BuildFromLibrary("ArbeitsplattenProfile\\Profile\\Wood", "Profiles");
    EXPECT_EQ("Round 40", Names(list));
    d().AddToContainer(loose, ProfilesFolder());
    list.BuildFromLibrary("ArbeitsplattenProfile\\Profile\\Wood", "Profiles");
    EXPECT_EQ("Round 40|Bevel", Names(list));

    EXPECT_TRUE(ArbeitsplattenResourceList::IsProfileMissing("Round 40"));
    const MCObjectHandle imported = list.ImportResourceByName("ROUND 40");
    ASSERT_NE(nullptr, imported);
    EXPECT_EQ("Round 40", d().GetObjectName(imported).bytes());
    EXPECT_FALSE(ArbeitsplattenResourceList::IsProfileMissing("round 40"));
    EXPECT_EQ(nullptr, list.ImportResourceByName("Cove"));
    EXPECT_EQ(nullptr, list.ImportResource(0));
    EXPECT_EQ(nullptr, list.ImportResource(3));

    list.ClearList();
    EXPECT_EQ(0, list.GetCount());
    list.BuildFromLibrary("ArbeitsplattenProfile\\Profile\\None", "Profiles");
    EXPECT_EQ(0, list.GetCount());
    EXPECT_EQ(-1, list.GetListId());
}

TEST_F(WorktopProfilesTest, DocumentListAndSampleWorktops)
{
    d().RegisterPluginType("LW Worktop", {{"p1", RecordFieldType::kReal, "40"}, {"p2", RecordFieldType::kReal, "0"},
                                          {"p3", RecordFieldType::kReal, "0"}, {"p4", RecordFieldType::kReal, "0"},
                                          {"p5", RecordFieldType::kReal, "0"}, {"p6", RecordFieldType::kReal, "0"},
                                          {"p7", RecordFieldType::kText, "Round 40"}},
                           nullptr);
    MCObjectHandle sample = d().CreateSymbolDefinition("Sample", nullptr);
    d().AddToContainer(d().CreateRectangle(WorldRect(1, 0, 0, 1)), sample);
    MCObjectHandle worktop = d().CreatePluginObject("LW Worktop", WorldPt(0, 0), 0);
    d().AddToContainer(worktop, sample);
    MCObjectHandle inFolder = d().CreateSymbolDefinition("Folded", ProfilesFolder());

    ArbeitsplattenResourceList list;
    list.BuildFromDocument();
    EXPECT_TRUE(list.IsDocumentList());
    EXPECT_EQ("Sample|Folded", Names(list));
    EXPECT_EQ(inFolder, list.ImportResource(2)) << "a document entry is the document's own object";
    EXPECT_EQ(worktop, ArbeitsplattenResourceList::FindWorktopObject(list.ImportResource(1)));
    EXPECT_EQ(nullptr, ArbeitsplattenResourceList::FindWorktopObject(inFolder));
    EXPECT_EQ("Round 40", ArbeitsplattenResourceList::ReadWorktopProfileName(worktop).bytes());
}

TEST_F(WorktopProfilesTest, FindWorktopProfileResourceImportsByName)
{
    WriteSampleProfiles();
    const MCObjectHandle bevel = FindWorktopProfileResource("bevel");
    ASSERT_NE(nullptr, bevel);
    EXPECT_EQ("Bevel", d().GetObjectName(bevel).bytes());
    EXPECT_EQ(nullptr, FindWorktopProfileResource("Zinc edge")) << "only the first sub-folder is the profile folder";
}

TEST_F(WorktopProfilesTest, ChooserImportsTheChosenProfileIntoProfiles)
{
    WriteSampleProfiles();
    const MCObjectHandle folder = ProfilesFolder();
    driver().expect("ArbeitsplattenMopsenDialogLW", [&](Session& s) {
        EXPECT_EQ("Select Profile", s.dialog().text.bytes());
        EXPECT_TRUE(s.control(1)->enabled);
        EXPECT_EQ(2, int(s.control(ArbeitsplattenMopsenDialogLW::kProfilePopup)->entries.size()));
        s.select(ArbeitsplattenMopsenDialogLW::kProfilePopup, 1).ok();
    });
    ArbeitsplattenMopsenDialogLW dialog;
    ASSERT_TRUE(dialog.HasProfiles());
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ("Bevel", dialog.GetProfileName().bytes());
    const MCObjectHandle bevel = d().GetNamedObject("Bevel");
    ASSERT_NE(nullptr, bevel);
    EXPECT_EQ(folder, d().ParentObject(bevel));
    EXPECT_NE(std::string::npos, PreferenceFile(ArbeitsplattenMopsenDialogLW::kPreferenceFile).find("DialogWidth"));
}

TEST_F(WorktopProfilesTest, ChooserKeepsItsPlaceOnCancelAndLeavesThe760PositionToTheHost)
{
    WriteSampleProfiles();
    const struct {
        const char* file;
        bool placed;
    } cases[] = {
        {"DialogXPosition:760\r\nDialogYPosition:90\r\n", false},
        {"DialogXPosition:70\r\nDialogYPosition:450\r\n", false},
        {"DialogXPosition:70\r\nDialogYPosition:90\r\n", true},
    };
    for (const auto& c : cases) {
        WritePreferenceFile(ArbeitsplattenMopsenDialogLW::kPreferenceFile, c.file);
        bool placed = false;
        driver().expect("ArbeitsplattenMopsenDialogLW", [&](Session& s) {
            placed = s.dialog().rect.left == 70 && s.dialog().rect.top == 90;
            s.cancel();
        });
        ArbeitsplattenMopsenDialogLW dialog;
        EXPECT_FALSE(dialog.Run());
        EXPECT_EQ(c.placed, placed) << c.file;
        EXPECT_EQ("", dialog.GetProfileName().bytes());
        const std::string written = PreferenceFile(ArbeitsplattenMopsenDialogLW::kPreferenceFile);
        EXPECT_NE(std::string::npos, written.find("DialogWidth")) << "Cancel writes size and position";
    }
}

TEST_F(WorktopProfilesTest, NoProfilesNoChoice)
{
    ArbeitsplattenMopsenDialogLW dialog;
    EXPECT_FALSE(dialog.HasProfiles());
    driver().expect("ArbeitsplattenMopsenDialogLW", [&](Session& s) {
        EXPECT_FALSE(s.control(1)->enabled);
        s.cancel();
    });
    EXPECT_FALSE(dialog.Run());
}

}  // namespace
