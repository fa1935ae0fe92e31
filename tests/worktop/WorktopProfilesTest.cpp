#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "DialogsFixture.h"
#include "WorktopTypeFixture.h"
#include "core/files/LWLogger.h"
#include "dialogs/ResourceDisplayControl.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostUndo.h"
#include "worktop/ArbeitsplattenMopsenDialogLW.h"
#include "worktop/ArbeitsplattenResourceList.h"
#include "worktop/LWWorktop.h"
#include "worktop/WorktopQueries.h"
#include "worktop/WorktopProfiles.h"

using namespace ui;

namespace {

namespace fs = std::filesystem;

// Writes down what a preview asks of its control.
class RecordingDisplay : public ResourceDisplayControl {
public:
    bool HandlesType(int16_t) const override { return true; }
    // The resource serves as its own preview object, so this control adds nothing to the document
    // whose symbols the tests count and look up.
    MCObjectHandle CreatePreviewObject(MCObjectHandle resource) override { return resource; }
    void ClearWith(int16_t a, int16_t b) override { Note("clear", a, b); }
    void ShowByName(const TXString& name, int16_t a, int16_t b) override { Note("name " + name.bytes(), a, b); }
    void ShowObject(MCObjectHandle object, int16_t a, int16_t b) override
    {
        // The name is read while the call is running. That matters for objects imported just for a
        // preview: they are deleted again before the test looks at the record. A null object is
        // written as "none".
        Note(std::string("object ") + (object ? Host().Document().GetObjectName(object).bytes() : "none"), a, b);
    }
    // Joins the recorded calls in order and empties the record, so an expectation covers only the
    // calls since the last Take. Tests also call it without using the result, to drop calls they
    // don't care about.
    std::string Take()
    {
        std::string all;
        for (const std::string& c : calls)
            all += (all.empty() ? "" : "; ") + c;
        calls.clear();
        return all;
    }

private:
    void Note(const std::string& what, int16_t a, int16_t b)
    {
        // The two numbers follow the text, so Note("clear", 3, 5) is recorded as "clear 3/5" and a
        // test can see that both were passed on unchanged and in order.
        calls.push_back(what + " " + std::to_string(a) + "/" + std::to_string(b));
    }
    std::vector<std::string> calls;
};

// Writes down the undo calls, each change with the profile the object names at that moment.
class RecordingUndo : public IHostUndo {
public:
    void SetUndoMethod(int16_t kind) override { calls += "method " + std::to_string(kind) + "; "; }
    void AddBeforeChange(MCObjectHandle h) override
    {
        // Reading the profile here is what proves the order: a registration made before the change
        // shows the old name, while one made after it would already show the new one.
        TXString profile;
        GetWorktopProfileName(VWObjectHandle(h), profile);
        calls += Host().Document().GetObjectName(h).bytes() + " at \"" + profile.bytes() + "\"; ";
    }
    std::string calls;
};

// Fixture that writes sample libraries below the program folder of the test and offers lookups in
// the test's document. Nothing written by the Write helpers is in the document itself; it gets
// there only when the tested code imports it.
class WorktopProfilesTest : public DialogsFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    fs::path LibraryDir() const { return programDir() / "Libraries" / "lw"; }
    // A profile library file with symbols of these names, in a folder below the library folder.
    void WriteProfileLibrary(const fs::path& relativeFolder, std::initializer_list<const char*> names)
    {
        // A drawing of its own, apart from the test's document, so a symbol found later in the
        // document can only have come through an import.
        hostdoc::HostDrawing lib;
        for (const char* name : names) {
            MCObjectHandle symbol = lib.CreateSymbolDefinition(name, nullptr);
            lib.AddToContainer(lib.CreateRectangle(WorldRect(40, 0, 0, 20)), symbol);
        }
        fs::create_directories(LibraryDir() / relativeFolder);
        std::string error;
        // A failed ASSERT leaves only this helper, not the calling test, which then runs on
        // without the library file. The message carries the save error for that case.
        ASSERT_TRUE(SaveDrawing(lib, (LibraryDir() / relativeFolder / "Profiles.lwd").string(), error)) << error;
    }
    // The built-in profile folder with two sub-folders, named by the configuration file.
    void WriteSampleProfiles()
    {
        WriteConfig("# Worktop profiles\r\nArbeitsplattenProfile\\Profile\r\n");
        // Wood sorts before Zinc and so becomes the profile folder; Zinc is there to show that a
        // second sub-folder is not searched. Of the three names in Wood the lists keep two, as "-"
        // is dropped.
        WriteProfileLibrary(fs::path("ArbeitsplattenProfile") / "Profile" / "Wood", {"Round 40", "-", "Bevel"});
        WriteProfileLibrary(fs::path("ArbeitsplattenProfile") / "Profile" / "Zinc", {"Zinc edge"});
    }
    void WriteConfig(const std::string& text) { WriteFileBytes(LibraryDir() / "MOWorktopConfig.txt", text); }
    MCObjectHandle ProfilesFolder()
    {
        // Looks before creating, so a test can call this repeatedly, or after the folder was made
        // elsewhere, and still get the one folder.
        const MCObjectHandle folder = d().GetNamedObject("Profiles");
        return folder ? folder : d().CreateSymbolFolder("Profiles", nullptr);
    }
    // A symbol holding a sample worktop that names the profile, with a texture of its own.
    static void AddSample(hostdoc::HostDrawing& drawing, const char* name, const char* profile)
    {
        const MCObjectHandle symbol = drawing.CreateSymbolDefinition(name, nullptr);
        // The symbol holds a plain rectangle besides the worktop, so code searching it has to tell
        // the worktop from other content.
        drawing.AddToContainer(drawing.CreateRectangle(WorldRect(0, 10, 10, 0)), symbol);
        const VWObjectHandle worktop = NewTestWorktop(drawing, {{0, 0}, {0, 600}, {1000, 600}, {1000, 0}}, false);
        // Field 7 is the one the profile name is read from. It is set on the record directly,
        // without going through the functions under test.
        drawing.SetRecordField(drawing.GetParametricRecord(worktop.GetHandle()), 7, profile);
        // The texture name is built from the symbol's, as in "Sample A oak", so a test can tell
        // which entry brought a texture in and whether it was taken out with that entry.
        drawing.SetTextureRef(worktop.GetHandle(), 0, drawing.CreateTexture(TXString(name) + " oak"));
        drawing.AddToContainer(worktop.GetHandle(), symbol);
    }
    static void AddProfile(hostdoc::HostDrawing& drawing, const char* name)
    {
        const MCObjectHandle symbol = drawing.CreateSymbolDefinition(name, nullptr);
        drawing.AddToContainer(drawing.CreateRectangle(WorldRect(-30, 0, 0, -40)), symbol);
    }
    // "Samples\\Oak": Sample A (profile "Round 40"), Plain (no worktop), Sample B, the profile Round 40.
    void WriteSampleLibrary()
    {
        hostdoc::HostDrawing lib;
        // Types are registered per drawing, so the library needs this as well as the document, and
        // before the first AddSample creates a worktop in it.
        RegisterWorktopType(lib);
        AddSample(lib, "Sample A", "Round 40");
        AddProfile(lib, "Plain");
        AddSample(lib, "Sample B", "Round 40");
        // Both samples name this profile and it sits in the same library, so a preview can fetch
        // it from the very list that holds the sample.
        AddProfile(lib, "Round 40");
        fs::create_directories(LibraryDir() / "Samples" / "Oak");
        std::string error;
        ASSERT_TRUE(SaveDrawing(lib, (LibraryDir() / "Samples" / "Oak" / "Samples.lwd").string(), error)) << error;
    }
    int32_t SymbolCount()
    {
        int32_t n = 0;
        int32_t count = 0;
        const int32_t id = Host().Resources().BuildDocumentResourceList(ObjectType::kSymbolDefinition, count);
        n = count;
        // The list is built only for its count and belongs to the host until it is disposed of by
        // id, so it is given back on each call.
        Host().Resources().DisposeResourceList(id);
        return n;
    }
    std::string Names(const ArbeitsplattenResourceList& list)
    {
        std::string names;
        // List entries are numbered from 1 to the count, unlike the rows of the dialog's popup,
        // which start at 0.
        for (int32_t i = 1; i <= list.GetCount(); ++i)
            names += (names.empty() ? "" : "|") + list.GetEntryName(i).bytes();
        return names;
    }
};

TEST_F(WorktopProfilesTest, ProfileFolderFromTheConfigurationFile)
{
    // The folders are created out of alphabetical order, so the expected A-Stone and Oak come from
    // sorting and not from the order of creation.
    fs::create_directories(LibraryDir() / "ArbeitsplattenProfile" / "Profile" / "b-Wood");
    fs::create_directories(LibraryDir() / "ArbeitsplattenProfile" / "Profile" / "A-Stone");
    fs::create_directories(LibraryDir() / "Special" / "Profiles" / "Zinc");
    fs::create_directories(LibraryDir() / "Special" / "Profiles" / "Oak");
    fs::create_directories(LibraryDir() / "Empty");
    // This file sorts before Oak. Were files not skipped, it would be taken for the first
    // sub-folder.
    WriteFileBytes(LibraryDir() / "Special" / "Profiles" / "Aaa.txt", "a file, not a folder");
    // With no file the built-in folder comes back bare. With a file that has no usable line it
    // comes back with its first sub-folder added. A configured folder without sub-folders gets an
    // empty name added, which is why "Empty" turns into "Empty\" with a trailing separator.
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
        // Clears the file of the row before, so that a row with a null config really runs without
        // one. In the first row there is nothing to remove, which fs::remove reports by its result
        // and not as an error.
        fs::remove(LibraryDir() / "MOWorktopConfig.txt");
        if (c.config)
            WriteConfig(c.config);
        EXPECT_EQ(c.folder, GetWorktopProfileFolder().bytes()) << c.what;
    }
    bool logged = false;
    // The whole log is searched, since other entries may stand before or after the one about the
    // rejected folder.
    for (int32_t i = 0; i < LWLogger::Instance().CountEntries(); ++i)
        logged |= LWLogger::Instance().GetEntry(size_t(i)).GetText().bytes().find("..\\..\\etc") != std::string::npos;
    EXPECT_TRUE(logged) << "a folder leaving the libraries is logged";

    // The first field ends at the tab, so the lines give "Special\Profiles" and
    // "special\PROFILES", which differ only in case and count as one.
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
    // The filter against document symbols is applied while the list is built, so each change to
    // the document is followed by a new build before the names are compared.
    list.BuildFromLibrary("ArbeitsplattenProfile\\Profile\\Wood", "Profiles");
    EXPECT_EQ("Round 40", Names(list));
    d().AddToContainer(loose, ProfilesFolder());
    list.BuildFromLibrary("ArbeitsplattenProfile\\Profile\\Wood", "Profiles");
    EXPECT_EQ("Round 40|Bevel", Names(list));

    EXPECT_TRUE(ArbeitsplattenResourceList::IsProfileMissing("Round 40"));
    // The lookup ignores case, but the imported symbol keeps the library's spelling. The check for
    // a missing profile ignores case too.
    const MCObjectHandle imported = list.ImportResourceByName("ROUND 40");
    ASSERT_NE(nullptr, imported);
    EXPECT_EQ("Round 40", d().GetObjectName(imported).bytes());
    EXPECT_FALSE(ArbeitsplattenResourceList::IsProfileMissing("round 40"));
    EXPECT_EQ(nullptr, list.ImportResourceByName("Cove"));
    // The list holds two entries, so 0 and 3 are the indices just outside its range. Both give
    // null, as does a name that is not in the list.
    EXPECT_EQ(nullptr, list.ImportResource(0));
    EXPECT_EQ(nullptr, list.ImportResource(3));

    list.ClearList();
    EXPECT_EQ(0, list.GetCount());
    // A folder that does not exist is no error: the list comes out empty, with -1 as its id.
    list.BuildFromLibrary("ArbeitsplattenProfile\\Profile\\None", "Profiles");
    EXPECT_EQ(0, list.GetCount());
    EXPECT_EQ(-1, list.GetListId());
}

TEST_F(WorktopProfilesTest, DocumentListAndSampleWorktops)
{
    // The type is registered with defaults of its own. The worktop below never has p7 set, so the
    // "Round 40" read at the end is this default.
    d().RegisterPluginType("LW Worktop", {{"p1", RecordFieldType::kReal, "40"}, {"p2", RecordFieldType::kReal, "0"},
                                          {"p3", RecordFieldType::kReal, "0"}, {"p4", RecordFieldType::kReal, "0"},
                                          {"p5", RecordFieldType::kReal, "0"}, {"p6", RecordFieldType::kReal, "0"},
                                          {"p7", RecordFieldType::kText, "Round 40"}},
                           nullptr);
    MCObjectHandle sample = d().CreateSymbolDefinition("Sample", nullptr);
    d().AddToContainer(d().CreateRectangle(WorldRect(1, 0, 0, 1)), sample);
    MCObjectHandle worktop = d().CreatePluginObject("LW Worktop", WorldPt(0, 0), 0);
    d().AddToContainer(worktop, sample);
    // Placed inside a folder to show that the document list also reaches symbols below the top
    // level; it follows "Sample" in the list.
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
    // The document has no such symbol yet, so a handle coming back means that the profile was
    // found in the library, without regard to case, and imported.
    const MCObjectHandle bevel = FindWorktopProfileResource("bevel");
    ASSERT_NE(nullptr, bevel);
    EXPECT_EQ("Bevel", d().GetObjectName(bevel).bytes());
    EXPECT_EQ(nullptr, FindWorktopProfileResource("Zinc edge")) << "only the first sub-folder is the profile folder";
}

TEST_F(WorktopProfilesTest, ChooserImportsTheChosenProfileIntoProfiles)
{
    WriteSampleProfiles();
    const MCObjectHandle folder = ProfilesFolder();
    // The answer is queued here and carried out while Run is active below, so it has to be in
    // place before the dialog is run.
    driver().expect("ArbeitsplattenMopsenDialogLW", [&](Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window())) << "items that cover each other";
        EXPECT_EQ("Select Profile", s.dialog().text.bytes());
        EXPECT_TRUE(s.control(1)->enabled);
        // Two of the three library symbols remain, because "-" is dropped. Row 1 is therefore the
        // second one, Bevel.
        EXPECT_EQ(2, int(s.control(ArbeitsplattenMopsenDialogLW::kProfilePopup)->entries.size()));
        s.select(ArbeitsplattenMopsenDialogLW::kProfilePopup, 1).ok();
    });
    ArbeitsplattenMopsenDialogLW dialog;
    ASSERT_TRUE(dialog.HasProfiles());
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ("Bevel", dialog.GetProfileName().bytes());
    const MCObjectHandle bevel = d().GetNamedObject("Bevel");
    ASSERT_NE(nullptr, bevel);
    // The import does not leave the symbol at the top level of the document but puts it into the
    // existing "Profiles" folder.
    EXPECT_EQ(folder, d().ParentObject(bevel));
    EXPECT_NE(std::string::npos, PreferenceFile(ArbeitsplattenMopsenDialogLW::kPreferenceFile).find("DialogWidth"));
}

// The chooser as it opens on the library's profiles: its popup of their pictures, nothing chosen yet.
TEST_F(WorktopProfilesTest, TheChoosersLook)
{
    WriteSampleProfiles();
    driver().expect("ArbeitsplattenMopsenDialogLW", [&](Session& s) {
        // The raw string begins with the line break after the opening parenthesis, so one is put
        // in front of the actual layout to match. Each line gives id, kind and bounds, with group
        // members indented below their group.
        EXPECT_EQ(R"look(
1 button 766,586,836,608 "OK"
2 button 842,586,912,608 "Cancel"
10 group 8,8,152,54
  11 combo 8,18,136,38 entries 2
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
    ArbeitsplattenMopsenDialogLW dialog;
    dialog.Run();
}

TEST_F(WorktopProfilesTest, ChooserKeepsItsPlaceOnCancelAndLeavesThe760PositionToTheHost)
{
    WriteSampleProfiles();
    // Each row is a saved preference file. Only the last one is expected to bring the window to
    // its stored place, left 70 and top 90.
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
        // Set by the queued answer during Run and read afterwards. It is declared inside the loop
        // so that no row inherits the result of the one before.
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

TEST_F(WorktopProfilesTest, ChosenProfileGoesIntoEachWorktopAfterItsUndoRegistration)
{
    int rebuilds = 0;
    RegisterWorktopType(d(), [&](MCObjectHandle) { ++rebuilds; });
    std::vector<VWObjectHandle> worktops;
    for (const char* name : {"Left", "Right"}) {
        worktops.push_back(NewTestWorktop(d(), {{0, 0}, {0, 600}, {1000, 600}, {1000, 0}}, false));
        d().SetObjectName(worktops.back().GetHandle(), name);
    }
    const auto choose = [&](int row, bool ok) {
        // Captures by copy, because row and ok are parameters of the outer lambda and are gone by
        // the time the dialog runs this answer.
        driver().expect("ArbeitsplattenMopsenDialogLW", [=](Session& s) {
            if (ok)
                s.select(ArbeitsplattenMopsenDialogLW::kProfilePopup, row).ok();
            else
                s.cancel();
        });
    };

    // No libraries: the advice, and nothing registered or changed.
    RecordingUndo undo;
    ChooseWorktopProfile(worktops, undo);
    // With no library written yet the call ends with one alert. No dialog answer is queued for it,
    // and the undo record stays empty.
    EXPECT_EQ(1u, alerts().Records().size());
    EXPECT_EQ("", undo.calls);
    // The variant for one object sets the undo method even when there turns out to be nothing to
    // choose from; the variant for several objects never sets it.
    ChooseWorktopProfileForObject(worktops[0], undo);
    EXPECT_EQ("method 21; ", undo.calls) << "the undo method is set before anything else";

    WriteSampleProfiles();
    ProfilesFolder();
    undo.calls.clear();
    choose(1, true);
    ChooseWorktopProfile(worktops, undo);
    // Both entries show an empty old name. Had a worktop been changed before its registration, its
    // entry would read "Bevel" instead.
    EXPECT_EQ("Left at \"\"; Right at \"\"; ", undo.calls) << "each registered before it changes";
    for (const VWObjectHandle& w : worktops) {
        TXString profile;
        GetWorktopProfileName(w, profile);
        EXPECT_EQ("Bevel", profile.bytes());
        // Choosing a profile also sets the thickness, which has to equal the height of the profile
        // just imported.
        EXPECT_DOUBLE_EQ(GetWorktopProfileHeight("Bevel"), GetWorktopThickness(w));
    }
    // One rebuild for each of the two worktops; the earlier calls without libraries caused none.
    EXPECT_EQ(2, rebuilds);

    undo.calls.clear();
    choose(0, true);
    ChooseWorktopProfileForObject(worktops[1], undo);
    // Row 0 is Round 40, but the record names Bevel, the profile left by the choice before.
    EXPECT_EQ("method 21; Right at \"Bevel\"; ", undo.calls);
    undo.calls.clear();
    choose(0, false);
    ChooseWorktopProfile(worktops, undo);
    EXPECT_EQ("", undo.calls) << "Cancel changes nothing";
}

TEST_F(WorktopProfilesTest, NoProfilesNoChoice)
{
    ArbeitsplattenMopsenDialogLW dialog;
    EXPECT_FALSE(dialog.HasProfiles());
    // The dialog still opens without profiles, but its OK button, control 1, is disabled, so
    // Cancel is the way out.
    driver().expect("ArbeitsplattenMopsenDialogLW", [&](Session& s) {
        EXPECT_FALSE(s.control(1)->enabled);
        s.cancel();
    });
    EXPECT_FALSE(dialog.Run());
}

TEST_F(WorktopProfilesTest, LibraryPreviewRebuildsTheSampleWithItsProfileAndTakesBothOutAgain)
{
    WriteSampleLibrary();
    bool profileAtRebuild = false;
    int rebuilds = 0;
    // The profile is in the document only for the length of the preview, so whether it was there
    // has to be noted inside the rebuild callback; afterwards it is too late.
    RegisterWorktopType(d(), [&](MCObjectHandle) {
        ++rebuilds;
        profileAtRebuild = !ArbeitsplattenResourceList::IsProfileMissing("Round 40");
    });
    ArbeitsplattenResourceList list;
    list.BuildFromLibraryOnly("Samples\\Oak");
    ASSERT_EQ("Sample A|Plain|Sample B|Round 40", Names(list));
    RecordingDisplay control;

    // One preview clears the control, imports the sample and its missing profile, rebuilds the
    // worktop, shows the symbol by name and then removes what it brought in. The checks below
    // follow these steps one by one.
    list.ShowResource(1, control, 3, 5);
    EXPECT_EQ("clear 3/5; name Sample A 3/5", control.Take());
    // The current name is that of the profile the sample names, not that of the entry shown.
    EXPECT_EQ("Round 40", list.GetCurrentName().bytes());
    EXPECT_EQ(1, rebuilds);
    EXPECT_TRUE(profileAtRebuild) << "the sample is rebuilt with its profile";
    EXPECT_NE(nullptr, list.GetPreviewWorktop());
    EXPECT_EQ(nullptr, d().GetNamedObject("Sample A"));
    EXPECT_EQ(nullptr, d().GetNamedObject("Round 40"));
    EXPECT_EQ(nullptr, d().GetNamedObject("Sample A oak")) << "the texture the entry brought goes with it";

    list.ShowResource(2, control, 3, 5);
    EXPECT_EQ("clear 3/5", control.Take()) << "no sample worktop: the control stays cleared";
    // An entry without a worktop also resets the current name, so the profile of the preview
    // before does not linger.
    EXPECT_EQ("", list.GetCurrentName().bytes());
    EXPECT_EQ(nullptr, d().GetNamedObject("Plain"));

    // The profile is in the document already: the sample is only shown, and the profile stays.
    list.ShowResource(1, control, 0, 7);
    list.ShowResource(3, control, 0, 7);
    control.Take();
    // This import is meant to stay, so the next preview finds the profile present, skips the
    // rebuild and must not delete it.
    const MCObjectHandle profile = list.ImportResourceByName("Round 40");
    rebuilds = 0;
    list.ShowResource(3, control, 0, 7);
    EXPECT_EQ("clear 0/7; name Sample B 0/7", control.Take());
    EXPECT_EQ(0, rebuilds);
    EXPECT_EQ(profile, d().GetNamedObject("Round 40"));
    EXPECT_EQ(nullptr, d().GetNamedObject("Sample B"));

    // The current profile: by name when the document holds it, else through an import taken out again.
    list.ShowCurrentProfile(control, 1, 2);
    EXPECT_EQ("clear 1/2; name Round 40 1/2", control.Take());
    // Without the symbol in the document the same call takes the other route, recorded as "object"
    // instead of "name": it imports the profile, shows the object and deletes it again.
    d().DeleteObject(profile, false);
    list.ShowCurrentProfile(control, 1, 2);
    EXPECT_EQ("clear 1/2; object Round 40 1/2", control.Take());
    EXPECT_EQ(nullptr, d().GetNamedObject("Round 40"));

    // An empty name reaches the control not at all. The other two are passed on as written, even
    // "Cove", which no list holds, and neither is preceded by a clear.
    ArbeitsplattenResourceList::ShowNamedResource(list, "round 40", control, 4, 4);
    ArbeitsplattenResourceList::ShowNamedResource(list, "", control, 4, 4);
    ArbeitsplattenResourceList::ShowNamedResource(list, "Cove", control, 4, 4);
    EXPECT_EQ("name round 40 4/4; name Cove 4/4", control.Take());
    EXPECT_EQ(nullptr, d().GetNamedObject("Round 40"));

    // Kept for good: the entry and the profile the last preview named.
    const MCObjectHandle kept = list.ImportEntryWithProfile(1);
    ASSERT_NE(nullptr, kept);
    EXPECT_EQ(kept, d().GetNamedObject("Sample A"));
    EXPECT_NE(nullptr, d().GetNamedObject("Sample A oak")) << "the entry brings its texture";
    // The profile comes along because the last ShowResource left "Round 40" as the current name.
    EXPECT_NE(nullptr, d().GetNamedObject("Round 40"));
    ArbeitsplattenResourceList none;
    EXPECT_EQ(nullptr, none.ImportEntryWithProfile(1));
}

TEST_F(WorktopProfilesTest, DocumentPreviewAndWalksLeaveTheDocumentAsItWas)
{
    int rebuilds = 0;
    RegisterWorktopType(d(), [&](MCObjectHandle) { ++rebuilds; });
    AddSample(d(), "S1", "Round 40");
    AddProfile(d(), "X2");
    AddSample(d(), "S3", "Bevel");
    ArbeitsplattenResourceList list;
    list.BuildFromDocument();
    ASSERT_EQ("S1|X2|S3", Names(list));
    const int32_t symbols = SymbolCount();
    RecordingDisplay control;

    list.ShowResource(3, control, 2, 6);
    EXPECT_EQ("clear 2/6; name S3 2/6", control.Take());
    EXPECT_EQ("Bevel", list.GetCurrentName().bytes());
    // The rebuild counter shows that a document sample is rebuilt too when its profile, here
    // Bevel, is missing from the document.
    EXPECT_EQ(1, rebuilds);
    list.ShowResource(2, control, 2, 6);
    EXPECT_EQ("clear 2/6", control.Take());

    ASSERT_TRUE(list.FindFirstDocumentWorktop());
    EXPECT_EQ(1, list.GetCurrentIndex());
    EXPECT_TRUE(list.HasNextDocumentWorktop());
    EXPECT_FALSE(list.HasPreviousDocumentWorktop());
    // Entry 2 holds no worktop, so the step goes from 1 straight to 3.
    list.StepForward();
    EXPECT_EQ(3, list.GetCurrentIndex());
    EXPECT_FALSE(list.HasNextDocumentWorktop()) << "nothing after the last sample";
    EXPECT_TRUE(list.HasNextLibraryWorktop()) << "the current entry itself counts here";
    EXPECT_FALSE(list.HasPreviousLibraryWorktop()) << "not in document mode";
    EXPECT_TRUE(list.HasPreviousDocumentWorktop());
    list.StepForward();
    EXPECT_EQ(3, list.GetCurrentIndex()) << "at the count the walk stays";
    list.StepBack();
    EXPECT_EQ(1, list.GetCurrentIndex());
    list.StepBack();
    EXPECT_EQ(0, list.GetCurrentIndex()) << "nothing before the first entry";
    // The search starts behind the current entry, so from 2 it reaches 3.
    list.SetCurrentIndex(2);
    list.FindNextDocumentWorktop();
    EXPECT_EQ(3, list.GetCurrentIndex());
    EXPECT_EQ(symbols, SymbolCount()) << "document walks bring nothing in and delete nothing";
    EXPECT_NE(nullptr, d().GetNamedObject("S1"));
    EXPECT_EQ(nullptr, list.ImportEntryWithProfile(1)) << "a drawing's own entry is nothing to import";

    // A document list without samples.
    d().DeleteObject(d().GetNamedObject("S1"), false);
    d().DeleteObject(d().GetNamedObject("S3"), false);
    list.BuildFromDocument();
    // X2 is still in the document, yet the count is 0 afterwards: a search that finds no sample
    // empties the list and sets the index to -1.
    EXPECT_FALSE(list.FindFirstDocumentWorktop());
    EXPECT_EQ(0, list.GetCount());
    EXPECT_EQ(-1, list.GetCurrentIndex());
}

TEST_F(WorktopProfilesTest, LibraryWalksBringEachEntryInAndTakeItOutAgain)
{
    WriteSampleLibrary();
    RegisterWorktopType(d());
    ArbeitsplattenResourceList list;
    list.BuildFromLibraryOnly("Samples\\Oak");
    ASSERT_EQ(4, list.GetCount());
    // Looking into a library entry means importing it for a moment, so this count is the baseline
    // that shows each import was undone.
    const int32_t symbols = SymbolCount();

    ASSERT_TRUE(list.FindFirstLibraryWorktop());
    EXPECT_EQ(1, list.GetCurrentIndex());
    EXPECT_FALSE(list.HasNextDocumentWorktop()) << "not in library mode";
    EXPECT_FALSE(list.HasPreviousLibraryWorktop());
    list.StepForward();
    EXPECT_EQ(3, list.GetCurrentIndex());
    EXPECT_TRUE(list.HasPreviousLibraryWorktop());
    // True although entry 4 holds no sample, because the search begins with the current entry 3.
    EXPECT_TRUE(list.HasNextLibraryWorktop());
    list.StepForward();
    // The list has four entries, so the walk ends at 5. A document walk would stay where it is
    // instead.
    EXPECT_EQ(5, list.GetCurrentIndex()) << "no further sample: one past the count";
    EXPECT_FALSE(list.HasNextLibraryWorktop());
    // From 5 the walk passes entry 4, which is a bare profile, and stops at 3.
    list.StepBack();
    EXPECT_EQ(3, list.GetCurrentIndex());
    list.SetCurrentIndex(2);
    list.FindPreviousLibraryWorktop();
    EXPECT_EQ(1, list.GetCurrentIndex());
    list.StepBack();
    EXPECT_EQ(0, list.GetCurrentIndex());
    EXPECT_EQ(symbols, SymbolCount()) << "every entry looked at went again";
    EXPECT_EQ(nullptr, d().GetNamedObject("Sample B oak"));

    // A sample the document holds (in the container) is looked at and kept.
    AddSample(d(), "Sample B", "Round 40");
    // Moved into the container named in the build below. Left outside it, the symbol would make
    // the list drop the library entry of the same name, and index 3 would no longer be Sample B.
    d().AddToContainer(d().GetNamedObject("Sample B"), ProfilesFolder());
    list.BuildFromLibrary("Samples\\Oak", "Profiles");
    list.SetCurrentIndex(3);
    EXPECT_TRUE(list.HasNextLibraryWorktop());
    // The walk deletes only what it imported itself; a symbol that was there before, and its
    // texture, stay.
    EXPECT_NE(nullptr, d().GetNamedObject("Sample B"));
    EXPECT_NE(nullptr, d().GetNamedObject("Sample B oak"));

    // Profiles only: no entry holds a sample.
    WriteSampleProfiles();
    list.BuildFromLibrary("ArbeitsplattenProfile\\Profile\\Wood", "Profiles");
    ASSERT_EQ(2, list.GetCount());
    EXPECT_FALSE(list.FindFirstLibraryWorktop());
    EXPECT_EQ(0, list.GetCount());
    EXPECT_EQ(-1, list.GetCurrentIndex());
}

}  // namespace
