/*
 * Exercises the frame's symbol libraries, the dialogs that choose from them, the front dialogs'
 * preview and the import and save commands, with library files in temporary folders and a drawing
 * in memory. WriteSampleLibraries lays down small files whose symbol names the later expectations
 * quote; resource lists read them, and scripted sessions drive the dialogs. Results are then
 * checked in the drawing, in the preset files or in the frame type's field defaults. A dialog's
 * handler must be given to driver().expect before the call that opens the dialog. A recurring rule
 * is that symbols imported just to be read or previewed disappear again, while a user's symbol of
 * the same name stays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ItemLayout.h"
#include "ItemOverlaps.h"

#include "DialogsFixture.h"
#include "bodies/IClassesManager.h"
#include "dialogs/ExternalDialog.h"
#include "core/text/ResourceStrings.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "dialogs/Preset.h"
#include "frame/FrameLibraries.h"
#include "frame/FrameParameters.h"
#include "frame/LWPolyRahmen.h"
#include "frame/LWRahmenPIO.h"
#include "frame/RahmenRegenerateContext.h"
#include "frame/FrameCommands.h"
#include "frame/RahmenMopsenDialogLW.h"
#include "frame/RahmenPIOPreferencesDialog.h"
#include "frame/RahmenResourceList.h"
#include "frame/RahmenVorschauHelper.h"
#include "fronts/division/FrontElement.h"
#include "host/document/HostDrawing.h"
#include "core/files/ProgramFolders.h"
#include "registration/FrameObjectEvents.h"
#include "sdk/NativePath.h"
#include "sdk/IHostRecords.h"
#include "ui/PictureBook.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

using D = RahmenMopsenDialogLW;

// A front tab's frame section controls: the button 101, previews 102 to 109, name labels 110 to 117 and
// the construction-group popups 118 to 124 (stile ... back bead).
constexpr int kTabTemplate = 31901;
// A bare host for the preview helper: it has the tab's controls and no logic of its own, so what
// the tests see in the controls comes from the helper.
class FrameTabDialog : public ExternalDialog {
public:
    FrameTabDialog() : ExternalDialog(nullptr, kTabTemplate) {}
    bool InitDialog() override { return true; }
};
// Builds the template as text, one control per line, with an OK button 1 so that a session can
// close the dialog. Each row steps to the right with the id: pictures lie at x = 10 + (id - 102) *
// 40, so 102 is at 10 and 109 at 290. No two pictures share a rectangle, which the repaint test
// relies on.
std::string FrameTabTemplate()
{
    std::string text = "dialog 100 100 400 300 0 \"Frame\"\n1 button defpush 300 260 80 22 19954 0 \"OK\"\n";
    text += "101 button push 10 10 80 22 0 0\n";
    for (int i = 102; i <= 109; ++i)
        text += std::to_string(i) + " picture 0 " + std::to_string(10 + (i - 102) * 40) + " 40 36 36 0 0\n";
    for (int i = 110; i <= 117; ++i)
        text += std::to_string(i) + " static 0 " + std::to_string(10 + (i - 110) * 40) + " 80 36 16 0 0\n";
    for (int i = 118; i <= 124; ++i)
        text += std::to_string(i) + " combo dropdown " + std::to_string(10 + (i - 118) * 50) + " 110 48 200 0 0\n";
    return text;
}

// The preview's controls as the tab template numbers them: the button 101, then its pictures, labels and
// group pop-ups.
void NumberPreviewControls(RahmenVorschauHelper& helper)
{
    // Zero-filled first, so ids beyond the numbered controls stay 0. The numbers run on from 101:
    // index 1 is the first picture, 102, and index 17 the first group popup, 118.
    std::array<int16_t, RahmenVorschauHelper::kIdCount> ids{};
    for (size_t i = 0; i < RahmenVorschauHelper::kControlCount; ++i)
        ids[i] = int16_t(101 + i);
    helper.SetControlIds(ids);
}

// A symbol of a library file: the symbol folder holding it ("" for the top level) and its name; a
// partition carries an "LW Frame" whose fields are given.
struct LibrarySymbol {
    std::string folder;
    std::string name;
    // Pairs of a field index and its text. Left empty, the symbol holds a plain rectangle of 60 x
    // 20 instead of a frame.
    std::vector<std::pair<int16_t, std::string>> frameFields = {};
    std::string texture = {};  // a texture of the symbol's object, brought along when it is imported
};

// Supplies program and user folders of its own, a drawing that knows the frame type, and helpers
// to write libraries and to read lists, popups and saved sets back as text. Libraries lie under
// Libraries/lw in either root.
class FrameLibrariesTest : public TemplateFolderFixture {
protected:
    void SetUp() override
    {
        TemplateFolderFixture::SetUp();
        d().RegisterPluginType(kFrameObjectName, FrameParameterFields(), nullptr);
    }
    void TearDown() override
    {
        // Takes back the answer AnswerSaveName may have registered, so that no later test is given
        // a name it did not ask for.
        RegisterFavouriteDialogs({});
        TemplateFolderFixture::TearDown();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    fs::path LibraryDir() const { return programDir() / "Libraries" / "lw"; }
    fs::path UserLibraryDir() const { return userDir() / "Libraries" / "lw"; }

    // Builds the symbols in a drawing of their own and saves it as the library file, leaving the
    // test's drawing untouched. The ASSERT at the end leaves just this helper when it fails; the
    // calling test would go on.
    void WriteLibrary(const fs::path& file, const std::vector<LibrarySymbol>& symbols)
    {
        hostdoc::HostDrawing lib;
        // The type has to be registered here too, since this drawing is separate from the host's,
        // and before the first frame is created in it.
        lib.RegisterPluginType(kFrameObjectName, FrameParameterFields(), nullptr);
        for (const LibrarySymbol& s : symbols) {
            MCObjectHandle folder = nullptr;
            if (!s.folder.empty()) {
                // A folder is made on its first use and found by name afterwards, so three symbols
                // given under "Stiles+Rails" share one folder. An empty folder name leaves the
                // handle null and puts the symbol at the top level.
                folder = lib.GetNamedObject(TXString(s.folder));
                if (!folder)
                    folder = lib.CreateSymbolFolder(TXString(s.folder), nullptr);
            }
            MCObjectHandle symbol = lib.CreateSymbolDefinition(TXString(s.name), folder);
            MCObjectHandle object = nullptr;
            if (s.frameFields.empty()) {
                // The arguments are top, left, bottom and right, which gives 60 wide by 20 high.
                // The thumbnail test reads this width back.
                object = lib.CreateRectangle(WorldRect(20, 0, 0, 60));
            } else {
                object = lib.CreatePluginObject(kFrameObjectName, WorldPt(0, 0), 0);
                for (const auto& [index, value] : s.frameFields)
                    lib.SetRecordField(lib.GetParametricRecord(object), index, TXString(value));
            }
            // The texture belongs to the library drawing and hangs on the object, so an import of
            // the symbol brings it along. The partition and panel tests check that it leaves
            // again.
            if (!s.texture.empty())
                lib.SetTextureRef(object, 0, lib.CreateTexture(TXString(s.texture)));
            lib.AddToContainer(object, symbol);
        }
        fs::create_directories(file.parent_path());
        std::string error;
        ASSERT_TRUE(SaveDrawing(lib, file.string(), error)) << error;
    }

    // The sample libraries in their default folders (umlauts as UTF-8 on disk).
    void WriteSampleLibraries()
    {
        // The names cover both sides of the folder filter: "Stiles+Rails" and "Friese" are
        // accepted for stiles, while "Old", the top-level "Loose 30" and the entry "-" have to be
        // left out. Three of the six symbols remain.
        WriteLibrary(LibraryDir() / "Rahmenfriese" / "Friese" / "Friese.lwd",
                     {{"Stiles+Rails", "Eckig 60x20"}, {"Stiles+Rails", "Profil 70x22"}, {"Friese", "Klassik 50"},
                      {"Old", "Old 40"}, {"", "Loose 30"}, {"Stiles+Rails", "-"}});
        // On disk the umlaut is the two bytes C3 BC of UTF-8, while the library functions work
        // with the single byte FC. Reaching these folders therefore tests the path conversion as
        // well.
        WriteLibrary(LibraryDir() / "Rahmenf\xC3\xBCllungen" / "F\xC3\xBCllungen" / "Panels.lwd",
                     {{"Panels Standard", "Fuellung", {}, "Panel walnut"}});
        WriteLibrary(LibraryDir() / "Rahmenf\xC3\xBCllungen" / "Alternative F\xC3\xBCllungen" / "Alt.lwd",
                     {{"Panels Alternative", "Glas"}});
        WriteLibrary(LibraryDir() / "Glasleisten" / "Glasleisten Vorne" / "Front.lwd", {{"Beads Front", "GL vorne"}});
        WriteLibrary(LibraryDir() / "Glasleisten" / "Glasleisten Hinten" / "Back.lwd", {{"Beads Back", "GL hinten"}});
        WriteLibrary(LibraryDir() / "Mittelfriese" / "Friezes.lwd",
                     {{"Friezes", "Mittel 40"}, {"Friezes", "Mittel 60"}});
        // "Standard" names profiles that exist in the other sample libraries, "Without ID" has a
        // frame but no line in the description file, and "No frame" has such a line but no frame.
        // The partition tests need each of these combinations.
        WriteLibrary(LibraryDir() / "Aufteilung" / "Partitions.lwd",
                     {{"Partition", "Standard",
                       {{FrameField::kStileProfile, "Profil 70x22"}, {FrameField::kRailProfile, "Eckig 60x20"},
                        {FrameField::kCentralStile, "Mittel 60"}, {FrameField::kPanel, "Fuellung"},
                        {FrameField::kFrontBead, "GL vorne"}, {FrameField::kFrameSection, "Standard"}},
                       "Standard oak"},
                      {"Partition", "Without ID", {{FrameField::kStileProfile, "Eckig 60x20"}}},
                      {"Partition", "No frame"}});
        // A header line, then one tab-separated line for each described symbol. "Without ID" is
        // absent on purpose, which makes it the entry RemoveEntriesWithoutID drops.
        WriteFileBytes(LibraryDir() / "Aufteilung" / "Partitions.lwx",
                       "ID\tDescription\r\nStandard\tTwo fields\r\nNo frame\tA plain symbol\r\n");
    }

    // Joins the entry names with bars, sorted, so that a comparison does not depend on the order
    // of the list. Entries are numbered from 1 up to and including the count.
    static std::string Names(const RahmenResourceList& list)
    {
        std::vector<std::string> names;
        for (int32_t i = 1; i <= list.GetCount(); ++i)
            names.push_back(list.GetEntryName(i).bytes());
        std::sort(names.begin(), names.end());
        std::string text;
        for (const std::string& n : names)
            text += (text.empty() ? "" : "|") + n;
        return text;
    }
    // Keeps the popup's own order, unlike Names, because the place of an entry is part of what the
    // dialog tests check.
    static std::string Entries(Session& s, int16_t item)
    {
        std::string text;
        for (const auto& e : s.control(item)->entries)
            text += (text.empty() ? "" : "|") + e.text.bytes();
        return text;
    }
    // The favourites path uses backslashes and is turned into a native one before the file system
    // sees it.
    static fs::path FrameSetsDir() { return NativePath::ToNative(GetFavoritesFilePath("FrameSets\\")); }
    static std::string FrameSet(const std::string& name) { return ReadFileBytes(FrameSetsDir() / name); }
    void AnswerSaveName(const std::string& name)
    {
        FavouriteDialogs dialogs;
        // The name is captured by value, because the answer is given long after AnswerSaveName has
        // returned. The expectations inside check how the dialog asks: for the folder "FrameSets"
        // and without offering a default set.
        dialogs.askSaveName = [name](const TXString&, const TXString& folder, const TXString&, bool offerDefault, bool,
                                     TXString& out, bool& asDefault) {
            EXPECT_EQ("FrameSets", folder.bytes());
            EXPECT_FALSE(offerDefault);
            out = TXString(name);
            asDefault = false;
            return true;
        };
        RegisterFavouriteDialogs(std::move(dialogs));
    }
    size_t SymbolCount()
    {
        size_t n = 0;
        int32_t count = 0;
        // The list is the host's and has to be disposed of after each count; its size is taken
        // before that.
        const int32_t list = d().BuildDocumentResourceList(ObjectType::kSymbolDefinition, count);
        n = size_t(count);
        d().DisposeResourceList(list);
        return n;
    }
};

// ------------------------------------------------------------------------------------------------
// Libraries and their configuration files

TEST_F(FrameLibrariesTest, LibraryFoldersComeFromTheConfigurationFilesOrTheDefaults)
{
    fs::create_directories(LibraryDir());
    // With no configuration file in either root each kind falls back to its built-in folder. The
    // byte FC is the umlaut in the program's own text encoding.
    EXPECT_EQ("Rahmenfriese\\Friese", GetStileLibraryFolder().bytes());
    EXPECT_EQ("Rahmenf\xFCllungen\\F\xFCllungen", GetPanelLibraryFolder().bytes());
    EXPECT_EQ("Rahmenf\xFCllungen\\Alternative F\xFCllungen", GetAltPanelLibraryFolder().bytes());
    EXPECT_EQ("Glasleisten\\Glasleisten Hinten", GetBackBeadLibraryFolder().bytes());
    EXPECT_EQ("Glasleisten\\Glasleisten Vorne", GetFrontBeadLibraryFolder().bytes());
    EXPECT_EQ("Mittelfriese", GetCenterStileLibraryFolder().bytes());
    EXPECT_EQ("Aufteilung", GetPartitionLibraryFolder().bytes());

    // The user's root exists but holds no configuration: the application's file is used.
    fs::create_directories(UserLibraryDir());
    // A configuration gives its first line that is not a comment, cut at the tab, so
    // "Special\Stiles" is taken and "Other" ignored. A file of comments, a path leading upwards
    // and one with a drive letter all end at the default folder.
    const struct {
        const char* text;
        const char* folder;
    } cases[] = {
        {"# frame libraries\r\nSpecial\\Stiles\tfurther text\r\nOther\r\n", "Special\\Stiles"},
        {"# only a comment\r\n", "Rahmenfriese\\Friese"},
        {"..\\Outside\r\n", "Rahmenfriese\\Friese"},
        {"C:\\Frames\r\n", "Rahmenfriese\\Friese"},
    };
    for (const auto& c : cases) {
        // The file is overwritten for each case and the new text must count at once, so the folder
        // may not be remembered from one call to the next.
        WriteFileBytes(LibraryDir() / "MOFrameConfig.txt", c.text);
        EXPECT_EQ(c.folder, GetStileLibraryFolder().bytes()) << c.text;
    }
    // A copy in the user's root wins over the application's.
    WriteFileBytes(UserLibraryDir() / "MOFrameConfig.txt", "Mine\r\n");
    EXPECT_EQ("Mine", GetStileLibraryFolder().bytes());
    // The middle stiles have a configuration file of their own, so the stiles' file does not move
    // them.
    EXPECT_EQ("Mittelfriese", GetCenterStileLibraryFolder().bytes());
}

TEST_F(FrameLibrariesTest, ALibrarysFirstSubFolderIsTheFirstByName)
{
    // Made in an order that is not alphabetical, so "Ash" can come first by its name alone.
    for (const char* sub : {"Walnut", "Ash", "Oak"})
        fs::create_directories(LibraryDir() / "Rahmenfriese" / sub);
    fs::create_directories(LibraryDir() / "Mittelfriese" / "Only");
    fs::create_directories(LibraryDir() / "Aufteilung");
    EXPECT_EQ("Ash", GetFirstLibrarySubFolder("Rahmenfriese").bytes());
    EXPECT_EQ("Rahmenfriese\\Ash", GetLibrarySubFolderPath("Rahmenfriese").bytes());
    EXPECT_EQ("Only", GetFirstLibrarySubFolder("Mittelfriese").bytes());
    EXPECT_EQ("", GetFirstLibrarySubFolder("Aufteilung").bytes()) << "no sub-folder";
    // The folder does exist when the path is followed, so the empty answer comes from refusing the
    // step upwards.
    EXPECT_EQ("", GetFirstLibrarySubFolder("..\\Rahmenfriese").bytes()) << "outside the library";
}

// Only a symbol of the name is the symbol: another object holding the name leaves it missing, to be imported.
TEST_F(FrameLibrariesTest, ASymbolIsMissingUnlessASymbolHoldsItsName)
{
    EXPECT_TRUE(RahmenResourceList::IsMissingSymbol("Profil 70x22"));
    // The name is given to a rectangle first. A check that merely looked for any object of that
    // name would take the symbol as present, and it would not be imported.
    ASSERT_EQ(0, d().SetObjectName(d().CreateRectangle(WorldRect(0, 10, 10, 0)), "Profil 70x22"));
    EXPECT_TRUE(RahmenResourceList::IsMissingSymbol("Profil 70x22")) << "a rectangle of the name";
    d().CreateSymbolDefinition("Eckig 60x20", nullptr);
    EXPECT_FALSE(RahmenResourceList::IsMissingSymbol("Eckig 60x20"));
}

TEST_F(FrameLibrariesTest, KindListsKeepTheSymbolsOfAcceptedSymbolFolders)
{
    WriteSampleLibraries();
    RahmenResourceList stiles;
    stiles.BuildKindList(FrameLibraryKind::Stiles);
    EXPECT_EQ("Eckig 60x20|Klassik 50|Profil 70x22", Names(stiles)) << "not Old, not the top level, no separator";
    // The search ignores case, and the imported symbol carries the library's spelling, not the one
    // asked for.
    const MCObjectHandle found = stiles.FindAndImport("eckig 60x20");
    ASSERT_NE(nullptr, found);
    EXPECT_EQ("Eckig 60x20", d().GetObjectName(found).bytes());
    // An entry the folder filter left out cannot be imported through the list either, although its
    // symbol is in the same file.
    EXPECT_EQ(nullptr, stiles.FindAndImport("Old 40"));
    // A symbol already in the drawing stays listed.
    RahmenResourceList again;
    // "Eckig 60x20" is now both in the drawing and in the library. It is still listed, and once:
    // the count is 3, not 2 or 4.
    again.BuildKindList(FrameLibraryKind::Stiles);
    EXPECT_EQ(3, again.GetCount());
    // Built anew, a list lets go of the host's list it held: the earlier one is gone, the new one holds all.
    const int32_t earlier = again.GetListId();
    again.BuildKindList(FrameLibraryKind::Stiles);
    EXPECT_NE(earlier, again.GetListId());
    EXPECT_EQ(0, Host().Resources().GetResourceListSize(earlier));
    EXPECT_EQ(3, Host().Resources().GetResourceListSize(again.GetListId()));

    RahmenResourceList panels;
    panels.BuildKindList(FrameLibraryKind::Panels);
    EXPECT_EQ("Fuellung", Names(panels)) << "the umlaut folder reached through the native path";

    // A configured folder that does not exist: an empty list.
    WriteFileBytes(LibraryDir() / "MOFrameFriezeConfig.txt", "Nowhere\r\n");
    RahmenResourceList friezes;
    friezes.BuildKindList(FrameLibraryKind::CenterStiles);
    EXPECT_EQ(0, friezes.GetCount());
    // An empty result has no host list behind it, so the id is -1 and there is nothing to dispose
    // of. The default folder holds two friezes, so the 0 also shows that the configured folder was
    // used.
    EXPECT_EQ(-1, friezes.GetListId());

    // Symbols in the folder, none filed under the names asked for: no list, and no id of one handed out.
    RahmenResourceList none;
    // Both start at values other than those expected, so an output left unwritten would fail.
    int32_t listId = 0, count = 1;
    LWTXStringArray panelNames;
    panelNames.Append("Panels Standard");
    // The folder asked for holds the stile symbols, while the accepted name belongs to the panels.
    // The file is therefore read and each of its symbols turned away.
    none.BuildFiltered("lw\\Rahmenfriese\\Friese", ObjectType::kSymbolDefinition, listId, count, panelNames);
    EXPECT_EQ(0, count);
    EXPECT_EQ(-1, listId);
    EXPECT_EQ(-1, none.GetListId());
}

TEST_F(FrameLibrariesTest, PartitionEntriesReadTheirFrameNamesAndLeaveNothingBehind)
{
    WriteSampleLibraries();
    RahmenResourceList partitions;
    partitions.BuildKindList(FrameLibraryKind::Partitions);
    EXPECT_EQ("No frame|Standard|Without ID", Names(partitions));
    // Goes by the description file and not by the content: "No frame" stays because it has a line
    // there, and "Without ID" goes although it holds a frame.
    partitions.RemoveEntriesWithoutID();
    EXPECT_EQ("No frame|Standard", Names(partitions));
    RahmenResourceList emptied;
    emptied.BuildKindList(FrameLibraryKind::Partitions);
    emptied.RemoveAllEntries();
    EXPECT_EQ("", Names(emptied)) << "the first entry goes too";
    EXPECT_EQ(0, emptied.GetCount());

    // The number of symbols before the reading is the measure for afterwards, so any symbol left
    // behind is noticed even if the names checked below do not cover it.
    const size_t before = SymbolCount();
    const int32_t standard = partitions.FindEntry("Standard");
    // Entries count from 1, so a position that is not positive means that the name was not found.
    ASSERT_GT(standard, 0);
    // To read the names the partition has to be imported for a moment, because they are fields of
    // the frame inside its symbol. Partition, profiles and their textures are removed again before
    // the call returns.
    partitions.FillEntry(standard, 0, 0, 0, 0);
    EXPECT_EQ("Profil 70x22", partitions.GetStileName().bytes());
    EXPECT_EQ("Eckig 60x20", partitions.GetRailName().bytes());
    EXPECT_EQ("Mittel 60", partitions.GetCenterStileName().bytes());
    EXPECT_EQ("Fuellung", partitions.GetPanelName().bytes());
    EXPECT_EQ("GL vorne", partitions.GetFrontBeadName().bytes());
    EXPECT_EQ("", partitions.GetBackBeadName().bytes());
    EXPECT_EQ("Standard", partitions.GetFrameSectionName().bytes());
    EXPECT_EQ(before, SymbolCount()) << "the partition and the profiles imported for it are gone again";
    EXPECT_EQ(nullptr, d().GetNamedObject("Standard"));
    EXPECT_EQ(nullptr, d().GetNamedObject("Profil 70x22"));
    EXPECT_EQ(nullptr, d().GetNamedObject("Standard oak")) << "the partition's texture goes with it";
    EXPECT_EQ(nullptr, d().GetNamedObject("Panel walnut")) << "so does the panel's";

    // A user's own symbol of the partition's name stays.
    const MCObjectHandle mine = d().CreateSymbolDefinition("No frame", nullptr);
    partitions.FillEntry(partitions.FindEntry("No frame"), 0, 0, 0, 0);
    EXPECT_EQ(mine, d().GetNamedObject("No frame"));
}

// A list of the drawing's own symbols reads a frame's names from an entry as a library list does, and a
// list built again forgets the names read before: no profile of the last entry is offered for the next.
TEST_F(FrameLibrariesTest, ADrawingsSymbolListReadsItsFramesNamesAndForgetsThemWhenBuiltAgain)
{
    // Serves twice, to fill the frame's record and as the expected result, so its order has to
    // match the order in which the names lambda calls the getters. Each value is different, so
    // mixed-up fields would be noticed.
    const std::pair<int16_t, const char*> fields[] = {
        {FrameField::kStileProfile, "Stile 70"}, {FrameField::kRailProfile, "Rail 60"},
        {FrameField::kCentralStile, "Middle 40"}, {FrameField::kPanel, "Panel A"},
        {FrameField::kAltPanel, "Glass B"},      {FrameField::kFrontBead, "Bead front"},
        {FrameField::kBackBead, "Bead back"},    {FrameField::kFrameSection, "Two fields"},
    };
    const MCObjectHandle symbol = d().CreateSymbolDefinition("Two fields", nullptr);
    const MCObjectHandle frame = d().CreatePluginObject(kFrameObjectName, WorldPt(0, 0), 0);
    for (const auto& [index, value] : fields)
        d().SetRecordField(d().GetParametricRecord(frame), index, value);
    d().AddToContainer(frame, symbol);
    // A symbol without a frame. Made second, it stands between the two frame symbols later on,
    // where the stepping has to pass over it.
    d().CreateSymbolDefinition("Plain", nullptr);

    RahmenResourceList list;
    auto names = [&] {
        return std::vector<std::string>{list.GetStileName().bytes(),     list.GetRailName().bytes(),
                                        list.GetCenterStileName().bytes(), list.GetPanelName().bytes(),
                                        list.GetAltPanelName().bytes(),    list.GetFrontBeadName().bytes(),
                                        list.GetBackBeadName().bytes(),    list.GetFrameSectionName().bytes()};
    };
    list.BuildDocumentList();
    EXPECT_TRUE(list.IsDocumentList());
    EXPECT_EQ("Plain|Two fields", Names(list));
    // For a document list the entry's symbol is the drawing's own, so reading its names must not
    // be followed by the removal that a library entry gets.
    list.FillEntry(list.FindEntry("Two fields"), 0, 0, 0, 0);
    std::vector<std::string> read;
    for (const auto& field : fields)
        read.push_back(field.second);
    EXPECT_EQ(read, names());
    EXPECT_EQ(symbol, d().GetNamedObject("Two fields")) << "the drawing's symbol stays";

    list.BuildDocumentList();
    // Eight empty names: building the list clears what the last FillEntry read. Without that, an
    // entry with no frame could show the profiles of the one read before it.
    EXPECT_EQ(std::vector<std::string>(8), names());
    EXPECT_EQ(2, list.GetCount());

    // Stepping through the entries that hold a frame passes over the plain symbol, both ways.
    const MCObjectHandle second = d().CreateSymbolDefinition("Three fields", nullptr);
    d().AddToContainer(d().CreatePluginObject(kFrameObjectName, WorldPt(0, 0), 0), second);
    // The list has to be built again to contain the new symbol. Its entries follow the order of
    // creation, "Two fields", "Plain", "Three fields", which is why the first frame entry is not
    // the first by name.
    list.BuildDocumentList();
    ASSERT_EQ(3, list.GetCount());
    const auto current = [&] { return list.GetEntryName(list.GetCurrentIndex()).bytes(); };
    ASSERT_TRUE(list.FindFirstFrameEntry());
    EXPECT_EQ("Two fields", current());
    // The two Has queries look ahead without moving: the step that follows still starts from "Two
    // fields".
    EXPECT_FALSE(list.HasPreviousFrameEntry());
    EXPECT_TRUE(list.HasNextFrameEntry());
    ASSERT_TRUE(list.NextFrameEntry());
    EXPECT_EQ("Three fields", current());
    EXPECT_FALSE(list.HasNextFrameEntry());
    // A step that finds nothing answers false and keeps the position, since the step back below
    // starts from "Three fields".
    EXPECT_FALSE(list.NextFrameEntry());
    EXPECT_TRUE(list.HasPreviousFrameEntry());
    ASSERT_TRUE(list.PreviousFrameEntry());
    EXPECT_EQ("Two fields", current());
    EXPECT_FALSE(list.PreviousFrameEntry());
}

TEST_F(FrameLibrariesTest, APartitionsFrameIsFoundBehindOtherPluginObjects)
{
    d().RegisterPluginType(kFrameObjectName, FrameParameterFields(), nullptr);
    d().RegisterPluginType("Insertion Point Frame", {}, nullptr);
    const MCObjectHandle symbol = d().CreateSymbolDefinition("Two fields", nullptr);
    // The marker is put in before the frame, so a search that took the first plug-in object would
    // return the wrong one. The object's type name has to decide.
    d().AddToContainer(d().CreatePluginObject("Insertion Point Frame", WorldPt(0, 0), 0), symbol);
    const MCObjectHandle frame = d().CreatePluginObject(kFrameObjectName, WorldPt(0, 0), 0);
    d().AddToContainer(frame, symbol);
    EXPECT_EQ(frame, RahmenResourceList::GetFrameObjectOf(symbol));
    const MCObjectHandle none = d().CreateSymbolDefinition("Marker only", nullptr);
    d().AddToContainer(d().CreatePluginObject("Insertion Point Frame", WorldPt(0, 0), 0), none);
    EXPECT_EQ(nullptr, RahmenResourceList::GetFrameObjectOf(none));
}

TEST_F(FrameLibrariesTest, SampleLibrariesListTheirSymbols)
{
    const fs::path sample = SourceDir() / "data" / "Libraries" / "lw";
    // The generated files may be missing in a source tree that has not been built, and the test is
    // then skipped instead of failing.
    if (!fs::exists(sample / "Aufteilung" / "Aufteilung.lwd"))
        GTEST_SKIP() << "the sample libraries are generated by the build";
    fs::create_directories(LibraryDir());
    // Works on a copy in the temporary program folder, so the sample data itself is not touched.
    fs::copy(sample, LibraryDir(), fs::copy_options::recursive);
    EXPECT_EQ("Rahmenf\xFCllungen\\F\xFCllungen", GetPanelLibraryFolder().bytes()) << "the example configuration";
    RahmenResourceList stiles;
    stiles.BuildKindList(FrameLibraryKind::Stiles);
    EXPECT_EQ("Eckig 60x20|Profil 70x22", Names(stiles));
    // The standard panels are a panel and a glass.
    const std::pair<FrameLibraryKind, int> counts[] = {{FrameLibraryKind::Panels, 2},     {FrameLibraryKind::AltPanels, 1},
                                                       {FrameLibraryKind::BackBeads, 1},  {FrameLibraryKind::FrontBeads, 1},
                                                       {FrameLibraryKind::CenterStiles, 1}};
    for (const auto& [kind, count] : counts) {
        RahmenResourceList list;
        list.BuildKindList(kind);
        EXPECT_EQ(count, list.GetCount()) << int(kind);
    }
    D dialog;
    EXPECT_TRUE(dialog.HasStileProfiles());
    // The name is matched without regard to case, and the dialog then holds the library's spelling
    // "Standard".
    ASSERT_NE(nullptr, dialog.FindPartition("standard"));
    EXPECT_EQ("Standard", dialog.GetPartitionName().bytes());
    // FindPartition leaves the partition's symbol in the drawing, and its frame can be read from
    // there.
    const MCObjectHandle frame = RahmenResourceList::GetFrameObjectOf(d().GetNamedObject("Standard"));
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ("Mittelfries 60x20", LWRahmenPIO::GetTextParameter(frame, FrameField::kCentralStile).bytes());
}

// ------------------------------------------------------------------------------------------------
// The frame section dialog

TEST_F(FrameLibrariesTest, DialogPopupEntriesShowTheirLibrarySymbolsAsPictures)
{
    WriteSampleLibraries();
    // A separate folder that exists for the length of the test takes the pictures the driver
    // writes.
    TempFolder pictures;
    driver().SetPictureFolder(pictures.native());
    D dialog;
    ASSERT_TRUE(dialog.HasStileProfiles());
    driver().expect("RahmenMopsenDialogLW", [&](Session& s) {
        // Each entry names its picture, drawn from the library file: the 60 x 20 outline of the sample
        // symbols, though the symbol is not in the drawing.
        const Window* stiles = s.control(D::kStilePopup);
        ASSERT_EQ(4u, stiles->entries.size()) << "none, two profiles, one of another folder";
        // Entry 0 is the one for no profile, so the first symbol is entry 1.
        const ListEntry& profile = stiles->entries[1];
        // The image is an index into the popup's image list, so it has to be checked before it is
        // used as an unsigned position.
        ASSERT_GE(profile.image, 0);
        const TXString name = stiles->imageList[size_t(profile.image)];
        EXPECT_EQ("thumbnail 20 \"" + profile.text.bytes() + "\"", name.bytes());
        // The picture exists while the symbol is absent from the drawing, so it was drawn from the
        // library without leaving an import behind.
        EXPECT_EQ(nullptr, d().GetNamedObject(profile.text));
        const auto picture = RememberedPicture(name);
        ASSERT_NE(nullptr, picture);
        ASSERT_EQ(1u, picture->size());
        // The outline starts at x = 0, so its largest x is its width, 60 for the sample rectangle.
        double width = 0;
        for (const PictureShape::Point2& p : picture->front().points)
            width = std::max(width, p.x);
        EXPECT_DOUBLE_EQ(60, width);
        // The popup shows the chosen entry's picture.
        s.select(D::kStilePopup, 1);
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
}

TEST_F(FrameLibrariesTest, DialogPartitionFillsTheMiddleStileAndNoPartitionEmptiesIt)
{
    WriteSampleLibraries();
    D dialog;
    ASSERT_TRUE(dialog.HasStileProfiles());
    // A stile given beforehand is what enables OK when the dialog opens. Stile and panel are also
    // the values that the saved set has to contain.
    dialog.SetStileName("Eckig 60x20");
    dialog.SetPanelName("Fuellung");
    // The answer has to be registered before the Save button is clicked in the session.
    AnswerSaveName("Oak");
    driver().expect("RahmenMopsenDialogLW", [&](Session& s) {
        EXPECT_EQ("Frame Details...", s.dialog().text.bytes());
        // "Without ID" is missing here, so the dialog offers just the partitions that have a line
        // in the description file.
        EXPECT_EQ("No partition|Standard|No frame", Entries(s, D::kPartitionPopup));
        EXPECT_EQ("Mittel 40|Mittel 60", Entries(s, D::kCenterStilePopup)) << "no none entry";
        EXPECT_FALSE(s.enabled(D::kCenterStilePopup));
        EXPECT_TRUE(s.enabled(1));
        // Saving a set selects it; changing a detail resets the preset popup, a partition does not.
        s.click(D::kSaveButton);
        EXPECT_EQ("Oak", s.control(D::kPresetPopup)->entries[size_t(s.selected(D::kPresetPopup))].text.bytes());
        // Choosing the partition overwrites the details with the names in its frame: the middle
        // stile becomes entry 1 of its popup, "Mittel 60", and the stile entry 2, "Profil 70x22",
        // in place of "Eckig 60x20".
        s.select(D::kPartitionPopup, 1);
        EXPECT_EQ("Oak", s.control(D::kPresetPopup)->entries[size_t(s.selected(D::kPresetPopup))].text.bytes());
        EXPECT_TRUE(s.enabled(D::kCenterStilePopup));
        EXPECT_EQ(1, s.selected(D::kCenterStilePopup)) << "Mittel 60";
        EXPECT_EQ(2, s.selected(D::kStilePopup)) << "Profil 70x22";
        // A detail chosen by hand makes the values differ from the saved set, so the preset popup
        // goes back to its first entry.
        s.select(D::kBackBeadPopup, 1);
        EXPECT_EQ(0, s.selected(D::kPresetPopup)) << "'None'";
        s.select(D::kPanelPopup, 0);
        // Giving up the partition empties and disables the middle stile alone. The stile that came
        // from the partition stays, as the names checked after Run show.
        s.select(D::kPartitionPopup, 0);
        EXPECT_FALSE(s.enabled(D::kCenterStilePopup));
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ("", dialog.GetPartitionName().bytes());
    EXPECT_EQ("", dialog.GetCenterStileName().bytes()) << "no partition, no middle stile";
    EXPECT_EQ("", dialog.GetPanelName().bytes()) << "\"No frame panel\"";
    EXPECT_EQ("Profil 70x22", dialog.GetStileName().bytes());
    EXPECT_EQ("GL hinten", dialog.GetBackBeadName().bytes());
    EXPECT_EQ(nullptr, d().GetNamedObject("Standard")) << "the partition is not left in the drawing";
    EXPECT_EQ(nullptr, d().GetNamedObject("Standard oak")) << "nor its texture";
    // Accepting the dialog brings the chosen profile into the drawing and files it in its kind's
    // folder. The partition was needed just for its names and is gone.
    const MCObjectHandle stile = d().GetNamedObject("Profil 70x22");
    ASSERT_NE(nullptr, stile);
    EXPECT_EQ("Stiles+Rails", d().GetObjectName(d().ParentObject(stile)).bytes());
    // The set was saved before the partition was chosen, so it holds the stile and panel given at
    // the start and an empty middle stile. Empty values are written as well, each as a key, a
    // colon and the end of line.
    EXPECT_EQ("PartitionPopupValue:\r\nStilePopupValue:Eckig 60x20\r\nRailPopupValue:\r\nCenterStilePopupValue:\r\n"
              "PanelPopupValue:Fuellung\r\nAltPanelPopupValue:\r\nFrontBeadPopupValue:\r\nBackBeadPopupValue:\r\n"
              "ResizeAltPanel:0\r\n",
              FrameSet("Oak.txt"));
}

// As it opens on a frame whose every detail is chosen: each label beside its popup, the entries shown.
TEST_F(FrameLibrariesTest, DialogLookAsItOpensOnChosenDetails)
{
    WriteSampleLibraries();
    D dialog;
    // The names have to be set before Run, since the popups are filled and selected as the dialog
    // opens. The front bead is left out on purpose, to show the text of an empty choice.
    dialog.SetPartitionName("Standard");
    dialog.SetStileName("Eckig 60x20");
    dialog.SetRailName("Profil 70x22");
    dialog.SetCenterStileName("Mittel 60");
    dialog.SetPanelName("Fuellung");
    dialog.SetAltPanelName("Glas");
    dialog.SetBackBeadName("GL hinten");
    dialog.SetResizeAltPanel(true);
    // Filled inside the session, because the window can be examined just while the dialog is open,
    // and compared after it has closed.
    std::string layout, overlaps;
    driver().expect("RahmenMopsenDialogLW", [&](Session& s) {
        layout = ItemLayout(*s.window());
        overlaps = ItemOverlaps(*s.window());
        s.cancel();
    });
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ("", overlaps);
    // One line for each control: id, kind, then left, top, right and bottom, and the text or the
    // number of entries with the chosen one. Indented lines belong to the group above them. The
    // literal starts right after the bracket, so that no empty first line gets into the
    // comparison.
    EXPECT_EQ(R"pin(1 button 412,199,482,221 "OK"
2 button 488,199,558,221 "Cancel"
10 group 8,8,292,66
  13 static 8,18,80,34 "Favorite:"
  14 combo 82,18,242,38 entries 5 "'None'"
  15 button 244,18,276,50
16 group 8,67,152,130
  17 static 8,18,112,34 "Partitioning:"
  18 combo 8,35,136,55 entries 3 "Standard"
12 group 154,67,558,191
  19 static 8,18,72,34 "Details:"
  20 combo 8,35,136,55 entries 4 "Eckig 60x20"
  21 combo 138,35,266,55 entries 4 "Profil 70x22"
  22 combo 268,35,396,55 entries 2 "Mittel 60"
  23 combo 8,56,136,76 entries 2 "Fuellung"
  24 combo 138,56,266,76 entries 2 "Glas"
  27 button 138,77,254,95 "Resize Panel" [x]
  26 combo 138,96,266,116 entries 2 "GL hinten"
  25 combo 8,77,136,97 entries 2 "No front bead"
)pin",
              layout);
}

TEST_F(FrameLibrariesTest, DialogLoadsASetAndOkNeedsAStileOrARail)
{
    WriteSampleLibraries();
    // Sets may leave keys out, and a missing key counts as empty. "Glass" names no rail and
    // "Plain" no stile, so switching between them shows whether old values are cleared.
    WriteFileBytes(FrameSetsDir() / "Glass.txt",
                   "StilePopupValue:Klassik 50\r\nAltPanelPopupValue:Glas\r\nResizeAltPanel:1\r\n");
    WriteFileBytes(FrameSetsDir() / "Plain.txt", "RailPopupValue:Eckig 60x20\r\n");
    D dialog;
    // An alternative panel and its resize flag are not enough for OK, which waits for a stile or a
    // rail.
    dialog.SetResizeAltPanel(true);
    dialog.SetAltPanelName("Glas");
    driver().expect("RahmenMopsenDialogLW", [&](Session& s) {
        EXPECT_FALSE(s.enabled(1)) << "neither stile nor rail";
        EXPECT_TRUE(s.checked(D::kResizeCheck));
        s.select(D::kPresetPopup, "Glass");
        EXPECT_EQ(3, s.selected(D::kStilePopup)) << "Klassik 50";
        EXPECT_TRUE(s.enabled(1));
        EXPECT_TRUE(s.checked(D::kResizeCheck));
        s.select(D::kPresetPopup, "Plain");
        EXPECT_FALSE(s.checked(D::kResizeCheck)) << "a set without ResizeAltPanel clears it";
        EXPECT_EQ(0, s.selected(D::kStilePopup));
        EXPECT_EQ(0, s.selected(D::kAltPanelPopup));
        // The resize box depends on an alternative panel, and the set "Plain" has just removed it.
        EXPECT_FALSE(s.enabled(D::kResizeCheck));
        // A set chosen again after a detail changed is read again.
        s.select(D::kPresetPopup, "Glass");
        // The change sets the preset popup back to its first entry, so choosing "Glass" again is a
        // real change of selection and has to bring "Klassik 50" back.
        s.select(D::kStilePopup, 0);
        EXPECT_EQ(0, s.selected(D::kPresetPopup)) << "'None'";
        s.select(D::kPresetPopup, "Glass");
        EXPECT_EQ(3, s.selected(D::kStilePopup)) << "Klassik 50 again";
        EXPECT_TRUE(s.checked(D::kResizeCheck));
        s.select(D::kPresetPopup, "Plain");
        // "'None'" loads nothing: the last set is not read again.
        s.select(D::kRailPopup, 0);
        s.select(D::kPresetPopup, 0);
        EXPECT_EQ(0, s.selected(D::kRailPopup));
        EXPECT_FALSE(s.enabled(1));
        s.cancel();
    });
    EXPECT_FALSE(dialog.Run());
}

TEST_F(FrameLibrariesTest, FrameSetNamesThatCannotBeAFileWriteNothing)
{
    WriteSampleLibraries();
    D dialog;
    dialog.SetStileName("Eckig 60x20");
    // Refused are the empty name, the two dot names, names with a slash, backslash, colon or
    // question mark, and names with a control character such as the tab. An empty result stands
    // for the refusal.
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "..\\up", "x:y", "q?", "tab\tname"})
        EXPECT_EQ("", FrameSetFileName(name).bytes()) << name;
    EXPECT_EQ("Oak.txt", FrameSetFileName("Oak").bytes());
    // A dot within the name does not count as an extension, so ".txt" is still added.
    EXPECT_EQ("Oak.v2.txt", FrameSetFileName("Oak.v2").bytes());
    EXPECT_EQ(".hidden", FrameSetFileName(".hidden").bytes());
    // WritePreset checks the file name itself and does not rely on the caller having used
    // FrameSetFileName. The later look at the parent folder makes sure that nothing was written
    // there.
    EXPECT_FALSE(dialog.WritePreset("../up.txt"));
    // A set that cannot be read: the file alert, the values stay.
    EXPECT_FALSE(dialog.ReadPreset("Missing.txt"));
    EXPECT_EQ("Eckig 60x20", dialog.GetStileName().bytes());
    ASSERT_FALSE(alerts().Records().empty());
    EXPECT_TRUE(alerts().Records().back().text.Contains("Missing.txt"));
    EXPECT_FALSE(fs::exists(FrameSetsDir().parent_path() / "up.txt"));
    EXPECT_TRUE(dialog.WritePreset("Good.txt"));
    EXPECT_NE(std::string::npos, FrameSet("Good.txt").find("StilePopupValue:Eckig 60x20\r\n"));
}

// ------------------------------------------------------------------------------------------------
// The frame section preview of the front dialogs

TEST_F(FrameLibrariesTest, PreviewKeepsTheUsersSymbolAndDeletesOnlyItsOwn)
{
    WriteSampleLibraries();
    FrontElement element;
    element.SetDivisionName("Standard");
    element.SetStileName("Eckig 60x20");
    // Differs from the "Mittel 60" named in the partition's frame, so the name read back below
    // shows that the element's own name wins over the partition's.
    element.SetMiddleRailName("Mittel 40");
    // Slot 8 of the element is the middle stile's group and slot 4 the stile's.
    element.SetConstructionGroup(8, ConstructionGroupRef(69));
    element.SetConstructionGroup(4, ConstructionGroupRef(33));
    {
        // The inner block matters: the helper's end is what removes its preview symbol, and the
        // check after the brace sees the drawing without it. The owner is made without a dialog,
        // so no controls are involved.
        RahmenVorschauHelper helper{PictureItemOwner()};
        EXPECT_EQ(nullptr, d().GetNamedObject("Standard"));
        helper.LoadFromElement(element);
        EXPECT_NE(nullptr, d().GetNamedObject("Standard")) << "the preview's partition symbol is in the drawing";
        EXPECT_EQ(69, helper.GetGroup(RahmenVorschauHelper::kCenterStile).GetId());
        EXPECT_EQ(33, helper.GetGroup(RahmenVorschauHelper::kStile).GetId());
        EXPECT_EQ("Mittel 40", helper.GetCenterStileName().bytes());
    }
    EXPECT_EQ(nullptr, d().GetNamedObject("Standard")) << "its own preview symbol goes with the helper";
    {
        // A cancelled frame section dialog leaves the tab as it was: its partition preview too.
        RahmenVorschauHelper helper{PictureItemOwner()};
        helper.LoadFromElement(element);
        driver().expect("RahmenMopsenDialogLW", [&](Session& s) { s.cancel(); });
        EXPECT_FALSE(helper.OnFrameSectionButton());
        // Checked while the helper still exists. The section dialog may replace the preview's
        // symbol, but has to leave one in place even when it was cancelled.
        EXPECT_NE(nullptr, d().GetNamedObject("Standard"));
    }
    EXPECT_EQ(nullptr, d().GetNamedObject("Standard"));

    // Made before the helper loads the element, so the name is already taken by a symbol of the
    // user. The helper must notice that this one is not its own and leave it through loading, a
    // cancelled dialog and its own end.
    const MCObjectHandle mine = d().CreateSymbolDefinition("Standard", nullptr);
    {
        RahmenVorschauHelper helper{PictureItemOwner()};
        helper.LoadFromElement(element);
        driver().expect("RahmenMopsenDialogLW", [&](Session& s) { s.cancel(); });
        EXPECT_FALSE(helper.OnFrameSectionButton());
        // The handle is compared and not just the name, since a symbol deleted and imported again
        // would have the name too.
        EXPECT_EQ(mine, d().GetNamedObject("Standard"));
    }
    EXPECT_EQ(mine, d().GetNamedObject("Standard")) << "a user's symbol of the partition's name survives";
}

// The frame tab's helper takes every name and part group from the element, opens the section dialog on the
// names, and gives them back to an element with each part's group in its own slot (the middle stile's twice).
TEST_F(FrameLibrariesTest, PreviewCarriesEveryNameAndGroupFromTheElementThroughTheDialogBack)
{
    WriteSampleLibraries();
    FrontElement element;
    element.SetDivisionName("Standard");
    element.SetStileName("Klassik 50");
    element.SetRailName("Profil 70x22");
    element.SetMiddleRailName("Mittel 40");
    element.SetFillingName("Fuellung");
    element.SetAltFillingName("Glas");
    element.SetFrontBeadName("GL vorne");
    element.SetBackBeadName("GL hinten");
    element.SetAltFillingFlag(true);
    // Slot n gets the id 100 + n, so a group found later tells by its number which slot it came
    // from.
    for (int16_t n = 1; n <= 9; ++n)
        element.SetConstructionGroup(n, ConstructionGroupRef(100 + n));
    RahmenVorschauHelper helper{PictureItemOwner()};
    helper.LoadFromElement(element);
    using H = RahmenVorschauHelper;
    // The helper's parts and the element's slots are numbered differently: the rail is slot 3, the
    // stile slot 4, the panel slot 2. This table writes the assignment down.
    const struct {
        H::Part part;
        int16_t group;
    } groups[] = {{H::kStile, 4},    {H::kRail, 3},      {H::kCenterStile, 8}, {H::kPanel, 2},
                  {H::kAltPanel, 5}, {H::kFrontBead, 6}, {H::kBackBead, 7}};
    for (const auto& g : groups)
        EXPECT_EQ(100 + g.group, helper.GetGroup(g.part).GetId()) << "part " << g.part;

    std::vector<std::string> shown;
    driver().expect("RahmenMopsenDialogLW", [&](Session& s) {
        // The popups are read in the order of the expected names, so a name shown in the wrong
        // popup changes the comparison.
        for (int item : {D::kPartitionPopup, D::kStilePopup, D::kRailPopup, D::kCenterStilePopup, D::kPanelPopup,
                         D::kAltPanelPopup, D::kFrontBeadPopup, D::kBackBeadPopup})
            shown.push_back(s.control(item)->entries[size_t(s.selected(item))].text.bytes());
        EXPECT_TRUE(s.checked(D::kResizeCheck));
        s.ok();
    });
    ASSERT_TRUE(helper.OnFrameSectionButton());
    EXPECT_EQ((std::vector<std::string>{"Standard", "Klassik 50", "Profil 70x22", "Mittel 40", "Fuellung", "Glas",
                                        "GL vorne", "GL hinten"}),
              shown);

    // A fresh element, so whatever it holds after StoreToElement came from the helper and not from
    // the load.
    FrontElement stored;
    helper.StoreToElement(stored);
    EXPECT_EQ((std::vector<std::string>{"Standard", "Klassik 50", "Profil 70x22", "Mittel 40", "Fuellung", "Glas",
                                        "GL vorne", "GL hinten"}),
              (std::vector<std::string>{stored.GetDivisionName(), stored.GetStileName(), stored.GetRailName(),
                                        stored.GetMiddleRailName(), stored.GetFillingName(), stored.GetAltFillingName(),
                                        stored.GetFrontBeadName(), stored.GetBackBeadName()}));
    EXPECT_TRUE(stored.GetAltFillingFlag());
    std::vector<int32_t> slots;
    // Begins at 2, since slot 1 belongs to none of the parts listed above. In the result slot 9
    // holds 108 instead of the 109 it was loaded with, because the middle stile's group is written
    // to slots 8 and 9.
    for (int16_t n = 2; n <= 9; ++n)
        slots.push_back(stored.GetConstructionGroup(n).GetId());
    EXPECT_EQ((std::vector<int32_t>{102, 103, 104, 105, 106, 107, 108, 108}), slots);
}

TEST_F(FrameLibrariesTest, PopupGroupsGoByTheirSlots)
{
    RahmenVorschauHelper helper{PictureItemOwner()};
    // The kinds of the slots 1 to 7, so slot n is door[n - 1]. The slots run rail, stile, middle
    // stile, panel, alternative panel, front bead and back bead, which puts 15 at the rail and 33
    // at the stile.
    const int door[7] = {15, 33, 69, 13, 61, 59, 60};
    // The slots 0 and 8 lie outside the range and get 99. They must be ignored, so none of the
    // parts may show that number.
    for (int slot = 0; slot <= 8; ++slot)
        helper.SetPopupGroup(slot, slot >= 1 && slot <= 7 ? door[slot - 1] : 99);
    using H = RahmenVorschauHelper;
    const std::pair<H::Part, int> expected[] = {{H::kStile, 33}, {H::kRail, 15}, {H::kCenterStile, 69}, {H::kPanel, 13},
                                                {H::kAltPanel, 61}, {H::kFrontBead, 59}, {H::kBackBead, 60}};
    for (const auto& [part, kind] : expected)
        EXPECT_EQ(kind, helper.GetPartKind(part)) << part;
}

TEST_F(FrameLibrariesTest, PreviewEnablesOnlyTheGroupPopupsOfNamedParts)
{
    WriteSampleLibraries();
    // The template file has to exist before the dialog opens, since the dialog is built from it.
    WriteTemplate(kTabTemplate, FrameTabTemplate());
    FrameTabDialog dialog;
    RahmenVorschauHelper helper{PictureItemOwner(&dialog)};
    // The helper has to know the control ids before it can address the labels and popups in the
    // session.
    NumberPreviewControls(helper);
    FrontElement element;
    // Just two parts are named, the stile and the panel, so the group popups 118 and 121 have to
    // be enabled and their neighbours not.
    element.SetStileName("Eckig 60x20");
    element.SetFillingName("Fuellung");
    helper.LoadFromElement(element);
    driver().expect("FrameTabDialog", [&](Session& s) {
        helper.UpdateNameLabels();
        helper.EnableControls(true);
        EXPECT_TRUE(s.enabled(101));
        EXPECT_TRUE(s.enabled(111)) << "the stile's name label";
        // EnableControls(true) is not a blanket switch: a label or popup whose part has no name
        // stays disabled, as 110 for the partition does here.
        EXPECT_FALSE(s.enabled(110)) << "no partition: its name label stays disabled";
        EXPECT_EQ("Eckig 60x20", s.text(111).bytes());
        EXPECT_TRUE(s.enabled(118)) << "stile group";
        EXPECT_FALSE(s.enabled(119)) << "no rail";
        EXPECT_TRUE(s.enabled(121)) << "panel group";
        EXPECT_FALSE(s.enabled(124)) << "no back bead: its group popup stays disabled";
        // Switching off needs no such distinction; the button and the popup that was enabled are
        // both disabled.
        helper.EnableControls(false);
        EXPECT_FALSE(s.enabled(118));
        EXPECT_FALSE(s.enabled(101));
        s.ok();
    });
    dialog.DoModal();
}

// The section dialog taken or cancelled, the tab repaints its eight previews: the partition's symbol was
// brought in anew either way.
TEST_F(FrameLibrariesTest, PreviewsAreRepaintedAfterTheSectionDialogTakenOrCancelled)
{
    WriteSampleLibraries();
    WriteTemplate(kTabTemplate, FrameTabTemplate());
    FrameTabDialog dialog;
    RahmenVorschauHelper helper{PictureItemOwner(&dialog)};
    NumberPreviewControls(helper);
    FrontElement element;
    element.SetStileName("Eckig 60x20");
    helper.LoadFromElement(element);
    driver().expect("FrameTabDialog", [&](Session& s) {
        for (const bool taken : {false, true}) {
            // Drops the repaints of the opening and of the pass before, so that the areas counted
            // below come from this one button press.
            s.window()->invalidations.clear();
            // Registered within the running session, because the section dialog opens on top of
            // the tab. The same window then serves both passes, first the cancelled and then the
            // accepted one.
            driver().expect("RahmenMopsenDialogLW", [&](Session& section) { taken ? section.ok() : section.cancel(); });
            EXPECT_EQ(taken, helper.OnFrameSectionButton());
            for (int id = 102; id <= 109; ++id) {
                // A preview counts as repainted when an invalidated area equals its rectangle on
                // all four sides. Exactly one such area is expected, so neither a missing nor a
                // doubled repaint passes.
                const Rect r = s.control(id)->rect;
                int repainted = 0;
                for (const Rect& area : s.window()->invalidations)
                    repainted += area.left == r.left && area.top == r.top && area.right == r.right && area.bottom == r.bottom;
                EXPECT_EQ(1, repainted) << "preview " << id << (taken ? " after OK" : " after Cancel");
            }
        }
        s.ok();
    });
    dialog.DoModal();
}

TEST_F(FrameLibrariesTest, PreviewTakesTheDialogsChoiceAndThePresetKeys)
{
    WriteSampleLibraries();
    RahmenVorschauHelper helper{PictureItemOwner()};
    FrontElement element;
    element.SetStileName("Eckig 60x20");
    helper.LoadFromElement(element);
    driver().expect("RahmenMopsenDialogLW", [&](Session& s) {
        // Choosing "Standard" and then no partition leaves its stile and panel behind but not its
        // middle stile. OK hands this state to the helper.
        s.select(D::kPartitionPopup, 1);
        s.select(D::kPartitionPopup, 0);
        s.ok();
    });
    ASSERT_TRUE(helper.OnFrameSectionButton());
    EXPECT_EQ("", helper.GetCenterStileName().bytes()) << "no partition, no middle stile";
    EXPECT_EQ("Profil 70x22", helper.GetStileName().bytes());

    // Keys of the door tab's presets; a preset without them keeps the names.
    helper.SetPresetKeys(0, {0, 0, 0, 0, 0, 0, 0, 0});
    const fs::path file = userDir() / "preset.txt";
    // The preset holds an unrelated key alone, so reading it finds none of the frame's names. The
    // stile and the panel must then keep what the dialog gave them instead of becoming empty.
    WriteFileBytes(file, "Breite:600\r\n");
    LWFileReader reader;
    // 0 is the reader's answer for a file that was opened. The reading below needs an open file,
    // hence the ASSERT.
    ASSERT_EQ(0, reader.Open(TXString(NativePath::FromNative(file.string()))));
    helper.ReadFromPreset(reader);
    EXPECT_EQ("Profil 70x22", helper.GetStileName().bytes());
    EXPECT_EQ("Fuellung", helper.GetPanelName().bytes());

    // The same element is stored to again, and its "Eckig 60x20" must give way to the stile now
    // chosen.
    helper.StoreToElement(element);
    EXPECT_EQ("Profil 70x22", std::string(element.GetStileName()));
    EXPECT_EQ("", std::string(element.GetMiddleRailName()));
    // The helper passes the dialog's choice on, and the profile itself is in the drawing by then,
    // filed in the folder of its kind.
    const MCObjectHandle stile = d().GetNamedObject("Profil 70x22");
    ASSERT_NE(nullptr, stile);
    EXPECT_EQ("Stiles+Rails", d().GetObjectName(d().ParentObject(stile)).bytes());
    EXPECT_EQ('V', RahmenVorschauHelper::FrameTypeLetter("0"));
    EXPECT_EQ('N', RahmenVorschauHelper::FrameTypeLetter("3"));
}

// A preset naming a partition brings that partition's symbol in for the preview, as the door tab's
// preset keys name it.
TEST_F(FrameLibrariesTest, APresetsPartitionIsBroughtInForThePreview)
{
    WriteSampleLibraries();
    RahmenVorschauHelper helper{PictureItemOwner()};
    // The first number is the string group and the others are numbers within it, the partition's
    // key standing first.
    helper.SetPresetKeys(12007, {19077, 19074, 19075, 19076, 19029, 23157, 23158, 23159});
    // The key is read from the resources and not spelled out, so the preset written below uses the
    // same text the helper looks for. An empty key would make the test meaningless, which the next
    // check rules out.
    const TXString partitionKey = GetResourceString(12007, 19077);
    ASSERT_FALSE(partitionKey.IsEmpty());
    // The symbol must not be there yet, otherwise finding it later would not prove that the preset
    // brought it in.
    ASSERT_EQ(nullptr, d().GetNamedObject("Standard"));
    const fs::path file = userDir() / "preset.txt";
    WriteFileBytes(file, partitionKey.bytes() + ":Standard\r\n");
    LWFileReader reader;
    ASSERT_EQ(0, reader.Open(TXString(NativePath::FromNative(file.string()))));
    helper.ReadFromPreset(reader);
    EXPECT_EQ("Standard", helper.GetPartitionName().bytes());
    // Reading the preset alone is enough to import the partition; no dialog is opened. The
    // helper's symbol and the one found by name must be the same object.
    ASSERT_NE(nullptr, helper.GetPreviewSymbol());
    EXPECT_EQ(helper.GetPreviewSymbol(), d().GetNamedObject("Standard"));
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Importing and filing frame resources, the measurements from their insertion markers, the frame classes

namespace {

// Records the class numbers asked for; creates nothing.
class RecordingClassesManager : public IClassesManager {
public:
    // The counting is a formality, since the shared pointers in the test and in the host's factory
    // keep the object alive.
    int32_t AddRef() override { return 1; }
    int32_t Release() override { return 0; }
    int32_t CreateClass(int32_t number) override
    {
        created.push_back(number);
        return 0;
    }
    int32_t AssignClassByName(MCObjectHandle, const TXString&) override { return 0; }
    int32_t AssignClassByIndex(MCObjectHandle, int32_t) override { return 0; }
    TXString GetClassName(int32_t) override { return {}; }
    int32_t CreateNamedClass(const TXString&, int32_t) override { return -1; }
    int32_t GetClass(int32_t) override { return 0; }
    int32_t GetClassNames(TXStringArray&) override { return 0; }
    std::vector<int32_t> created;
};

}  // namespace

TEST_F(FrameLibrariesTest, ImportTakesTheLibraryResourceOfAnyCaseAndFilesItIntoTheKindsFolder)
{
    WriteSampleLibraries();
    struct Case {
        // The import functions share one signature, so each case can name its function and run
        // through the same checks.
        MCObjectHandle (*import)(const TXString&);
        const char* asked;
        const char* imported;  // null: nothing is imported
        const char* folder;
    };
    const Case cases[] = {
        {LWRahmenPIO::ImportStandardPanelResource, "FUELLUNG", "Fuellung", "Panels Standard"},
        {LWRahmenPIO::ImportStileRailResource, "eckig 60X20", "Eckig 60x20", "Stiles+Rails"},
        {LWRahmenPIO::ImportAlternativePanelResource, "Glas", "Glas", "Panels Alternative"},
        {LWRahmenPIO::ImportBackBeadResource, "GL hinten", "GL hinten", "Beads Back"},
        {LWRahmenPIO::ImportFriezeResource, "Mittel 40", "Mittel 40", "Friezes"},
        {LWRahmenPIO::ImportStileRailResource, "Not there", nullptr, nullptr},
        {LWRahmenPIO::ImportStileRailResource, "", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        // Taken before each import, so that the two cases with no result can show that no symbol
        // was added.
        const size_t before = SymbolCount();
        const MCObjectHandle h = c.import(TXString(c.asked));
        if (!c.imported) {
            EXPECT_EQ(nullptr, h);
            EXPECT_EQ(before, SymbolCount());
            continue;
        }
        ASSERT_NE(nullptr, h);
        EXPECT_EQ(c.imported, d().GetObjectName(h).bytes());
        // The parent is compared by type and by name, since the name alone could belong to
        // something other than a symbol folder.
        const MCObjectHandle parent = d().ParentObject(h);
        EXPECT_EQ(ObjectType::kSymbolFolder, d().GetObjectType(parent));
        EXPECT_EQ(c.folder, d().GetObjectName(parent).bytes());
    }
    // An empty name made no folder either.
    EXPECT_EQ(nullptr, d().GetNamedObject("Beads Front"));

    // A group bearing the folder's name: the resource stays outside any folder.
    MCObjectHandle group = d().CreateGroup();
    // Takes the name before the import, so the folder can be neither found nor created under it.
    // The import must still succeed, and it must not put the symbol into the group.
    ASSERT_EQ(0, d().SetObjectName(group, "Beads Front"));
    const MCObjectHandle bead = LWRahmenPIO::ImportFrontBeadResource("GL vorne");
    ASSERT_NE(nullptr, bead);
    EXPECT_NE(group, d().ParentObject(bead));
    EXPECT_NE(ObjectType::kSymbolFolder, d().GetObjectType(d().ParentObject(bead)));
}

TEST_F(FrameLibrariesTest, InsetsAndDepthsComeFromThePrimaryInsertionMarkers)
{
    WriteSampleLibraries();
    // The marker types have to be known to the drawing before marker objects of these names can be
    // made.
    for (const char* marker : {"Insertion Point Profile", "Insertion Point Frame", "Insertion Point Panel"})
        d().RegisterPluginType(marker, {}, nullptr);
    // Makes a symbol from a rectangle of the given width and height at the origin, with the
    // markers at the given points. The rectangle stands for the profile's extent, from which the
    // insets and the thickness are measured.
    auto symbol = [&](const char* name, double width, double height,
                      std::vector<std::pair<const char*, WorldPt>> markers) {
        MCObjectHandle def = d().CreateSymbolDefinition(name, nullptr);
        d().AddToContainer(d().CreateRectangle(WorldRect(height, 0, 0, width)), def);
        for (const auto& [kind, at] : markers)
            d().AddToContainer(d().CreatePluginObject(kind, at, 0), def);
    };
    // The insets follow from these numbers. The stile is 60 wide with its profile marker at x =
    // 20, which gives 60 - 20 = 40. The panel's depth is the difference between the frame marker's
    // y of -5 and the panel marker's y of -8, that is 3.
    symbol("Stile A", 60, 20, {{"Insertion Point Profile", WorldPt(20, 7)}, {"Insertion Point Frame", WorldPt(15, -5)}});
    symbol("Stile bare", 60, 20, {});
    symbol("Panel P", 300, 16, {{"Insertion Point Panel", WorldPt(25, -8)}});
    // Sets just the stile and the panel; the other fields keep the type's defaults and play no
    // part in these measurements.
    auto frame = [&](const char* stile, const char* panel) {
        MCObjectHandle f = d().CreatePluginObject(kFrameObjectName, WorldPt(0, 0), 0);
        d().SetRecordField(d().GetParametricRecord(f), FrameField::kStileProfile, stile);
        d().SetRecordField(d().GetParametricRecord(f), FrameField::kPanel, panel);
        return VWObjectHandle(f);
    };

    const VWObjectHandle marked = frame("Stile A", "Panel P");
    EXPECT_DOUBLE_EQ(40, LWRahmenPIO::GetStileProfileInset(marked));
    EXPECT_DOUBLE_EQ(70, LWRahmenPIO::GetPanelInset(marked));  // 60 + (25 - 15)
    EXPECT_DOUBLE_EQ(3, LWRahmenPIO::GetPanelDepthOffset(marked));
    // The thickness is the height of the panel's symbol, 16, and needs no marker.
    EXPECT_DOUBLE_EQ(16, LWRahmenPIO::GetPanelThickness(marked));

    // Without markers on the stile the profile inset and the depth offset are 0, while the panel
    // inset falls back to the full stile width of 60. The panel's own marker has no effect without
    // its counterpart.
    const VWObjectHandle bare = frame("Stile bare", "Panel P");
    EXPECT_EQ(0, LWRahmenPIO::GetStileProfileInset(bare));
    EXPECT_DOUBLE_EQ(60, LWRahmenPIO::GetPanelInset(bare));
    EXPECT_EQ(0, LWRahmenPIO::GetPanelDepthOffset(bare));

    // Only the panel inset brings a missing stile in from the library.
    const VWObjectHandle missing = frame("Eckig 60x20", "No panel");
    EXPECT_EQ(0, LWRahmenPIO::GetStileProfileInset(missing));
    EXPECT_EQ(nullptr, d().GetNamedObject("Eckig 60x20"));
    EXPECT_EQ(0, LWRahmenPIO::GetPanelThickness(missing));
    // The imported sample stile is 60 wide and has no markers, so the inset is its whole width.
    EXPECT_DOUBLE_EQ(60, LWRahmenPIO::GetPanelInset(missing));
    EXPECT_NE(nullptr, d().GetNamedObject("Eckig 60x20"));
}

TEST_F(FrameLibrariesTest, FrameClassesFollowTheNamedProfiles)
{
    // Without the classes manager nothing happens.
    EnsureFrameClasses("A", "B", "C", "D", "E", "F", "G");

    // Until here the host had no classes manager, which is why the call above had nothing to do.
    // The test keeps its own pointer to read the recorded numbers.
    auto manager = std::make_shared<RecordingClassesManager>();
    host().RegisterInterface(IID_ClassesManager, [manager]() -> std::shared_ptr<IVWUnknown> { return manager; });
    struct Case {
        std::vector<const char*> texts;  // stile, rail, centre stile, panel, alt panel, front bead, back bead
        std::vector<int32_t> classes;
    };
    // A stile asks for class 4 and a rail for 5, but a middle stile alone asks for both. Panel,
    // alternative panel, front bead and back bead stand for 6, 7, 8 and 9, and a frame without
    // names asks for none.
    const Case cases[] = {
        {{"A", "", "", "P", "", "", ""}, {4, 6}},
        {{"", "", "M", "", "", "", ""}, {4, 5}},
        {{"", "R", "", "", "Alt", "F", "B"}, {5, 7, 8, 9}},
        {{"", "", "", "", "", "", ""}, {}},
    };
    for (const Case& c : cases) {
        manager->created.clear();
        const auto& t = c.texts;
        EnsureFrameClasses(t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
        EXPECT_EQ(c.classes, manager->created);
    }
}

TEST_F(FrameLibrariesTest, TheBuilderImportsMissingProfilesExceptWhileAFrameIsInserted)
{
    WriteSampleLibraries();
    // Names the same profile for stile and rail, a panel, and explicitly no front bead, so that
    // just two symbols can be missing.
    auto frame = [&]() {
        MCObjectHandle f = d().CreatePluginObject(kFrameObjectName, WorldPt(0, 0), 0);
        d().SetRecordField(d().GetParametricRecord(f), FrameField::kStileProfile, "Eckig 60x20");
        d().SetRecordField(d().GetParametricRecord(f), FrameField::kRailProfile, "Eckig 60x20");
        d().SetRecordField(d().GetParametricRecord(f), FrameField::kPanel, "Fuellung");
        d().SetRecordField(d().GetParametricRecord(f), FrameField::kFrontBead, "");
        return VWObjectHandle(f);
    };
    {
        // While this marker is attached a frame counts as being inserted, and EnsureProfileSymbols
        // must not import. It is detached before the block ends, so the second half of the test
        // runs under ordinary conditions.
        RahmenRegenerateContext marker;
        marker.Attach();
        LWPolyRahmen builder;
        builder.SetFrameObject(frame());
        builder.EnsureProfileSymbols();
        marker.Detach();
    }
    EXPECT_EQ(nullptr, d().GetNamedObject("Eckig 60x20"));

    // Registered before the second builder works, so any class made while the symbols are ensured
    // would be recorded as well.
    auto manager = std::make_shared<RecordingClassesManager>();
    host().RegisterInterface(IID_ClassesManager, [manager]() -> std::shared_ptr<IVWUnknown> { return manager; });
    LWPolyRahmen builder;
    builder.SetFrameObject(frame());
    builder.EnsureProfileSymbols();
    for (const auto& [name, folder] : {std::pair{"Eckig 60x20", "Stiles+Rails"}, {"Fuellung", "Panels Standard"}}) {
        const MCObjectHandle symbol = d().GetNamedObject(name);
        // The loop goes on to use the symbol's parent, so a missing symbol has to stop the test
        // here.
        ASSERT_NE(nullptr, symbol) << name;
        EXPECT_EQ(folder, d().GetObjectName(d().ParentObject(symbol)).bytes());
    }
    // Taking over the parameters makes the classes of the named parts.
    FrameParameters parameters;
    LWRahmenPIO::ReadParameters(builder.GetFrameObject(), parameters);
    builder.Configure(parameters);
    // Stile, rail and panel give 4, 5 and 6. The record was not cleared in between, so the
    // equality also shows that importing the symbols made no classes.
    EXPECT_EQ((std::vector<int32_t>{4, 5, 6}), manager->created);
}

// ------------------------------------------------------------------------------------------------
// The frame type's preferences

class FramePreferencesTest : public FrameLibrariesTest {
protected:
    using P = RahmenPIOPreferencesDialog;
    // Adds the sample libraries, two section files and the frame type's record format to the
    // fixture. The section popup takes its entries from the file names without the extension, so
    // the content of the files does not matter here.
    void SetUp() override
    {
        FrameLibrariesTest::SetUp();
        WriteSampleLibraries();
        const fs::path sections = NativePath::ToNative(GetFramePartitionsFilePath(TXString()));
        fs::create_directories(sections);
        for (const char* name : {"Two fields.txt", "Three rows.txt"})
            WriteFileBytes(sections / name, "<segment/>");
        format = d().PluginTypeFormat(kFrameObjectName);
        // The tests read and write through this handle. A fatal failure in SetUp keeps the test
        // body from running, so a null handle does not get that far.
        ASSERT_NE(nullptr, format);
    }
    // The defaults belong to the type's format and not to a single frame. They are what the
    // preferences dialog shows and what its OK writes.
    std::string Default(int16_t index) { return d().GetRecordFieldDefault(format, index).bytes(); }
    void SetDefault(int16_t index, const char* text) { d().SetRecordFieldDefault(format, index, text); }
    // Field indices start at 1 and include kCount, so this is a snapshot of all the fields, used
    // to show that a cancelled dialog changed none.
    std::vector<std::string> Defaults()
    {
        std::vector<std::string> all;
        for (int16_t i = 1; i <= FrameField::kCount; ++i)
            all.push_back(Default(i));
        return all;
    }
    MCObjectHandle format = nullptr;
};

TEST_F(FramePreferencesTest, ShowsTheDefaultsAndOkWritesThemBack)
{
    // Made in reverse alphabetical order, so the sorted popup cannot be a matter of creation
    // order.
    d().CreateClass("Zeta");
    d().CreateClass("Alpha");
    SetDefault(FrameField::kPatternKind, "1");
    // An empty class name in the defaults leaves the popup at its first entry, "LW-Frame-Stile".
    // OK then writes that shown entry, so the default is no longer empty afterwards.
    SetDefault(FrameField::kStileClass, "");
    SetDefault(FrameField::kRailClass, "Zeta");
    driver().expect("RahmenPIOPreferencesDialog", [&](Session& s) {
        EXPECT_EQ("Preferences...", s.dialog().text.bytes());
        EXPECT_EQ("0|1|2", Entries(s, P::kPatternKind));
        EXPECT_EQ(1, s.selected(P::kPatternKind)) << "the value \"1\" is the second choice";
        EXPECT_EQ("600", s.text(P::kWidth).bytes());
        EXPECT_EQ("Eckig 60x20", s.text(P::kStile).bytes());
        // The profile fields are for display and cannot be typed into; they change through the
        // Edit button, which opens the section dialog.
        EXPECT_FALSE(s.enabled(P::kStile));
        // The default entry first, then the document's classes sorted.
        const std::string classes = Entries(s, P::kStileClass);
        // Position 0 means that the list starts with the default class, which is exempt from the
        // sorting of the rest.
        EXPECT_EQ(0u, classes.find("LW-Frame-Stile|")) << classes;
        EXPECT_LT(classes.find("Alpha"), classes.find("Zeta"));
        EXPECT_EQ(0, s.selected(P::kStileClass)) << "an empty default keeps the filler's entry";
        EXPECT_EQ("Zeta", s.control(P::kRailClass)->entries[size_t(s.selected(P::kRailClass))].text.bytes());
        // The stored "Standard" has no file of its own and stays choosable beside the section files.
        EXPECT_EQ("Standard|Three rows|Two fields", Entries(s, P::kFrameSection));
        EXPECT_EQ(0, s.selected(P::kFrameSection));
        // Three kinds of control are changed, a text, a popup and a check box, so that each way of
        // reading a value back is covered.
        s.set(P::kWidth, "700");
        s.select(P::kFrameSection, "Two fields");
        s.check(P::kCreate2DPart, 0);
        s.ok();
    });
    // The same -4 and -5 as through the interface object: OK gives -4 and Cancel -5.
    EXPECT_EQ(-4, RunFramePreferences(0));
    EXPECT_EQ("700", Default(FrameField::kWidth));
    EXPECT_EQ("1", Default(FrameField::kPatternKind));
    EXPECT_EQ("Two fields", Default(FrameField::kFrameSection));
    // The check box is stored as the word "False", the form in which the record keeps its flags.
    EXPECT_EQ("False", Default(FrameField::kCreate2DPart));
    EXPECT_EQ("LW-Frame-Stile", Default(FrameField::kStileClass));
    EXPECT_EQ("Zeta", Default(FrameField::kRailClass));
    EXPECT_EQ("Eckig 60x20", Default(FrameField::kStileProfile));
}

// A stored section that has a file of its own is listed once, in its place among the files, whichever
// place that is.
// As it opens on stored defaults other than the first ones: each label beside its field, the values shown.
TEST_F(FramePreferencesTest, LookAsItOpensOnStoredDefaults)
{
    d().CreateClass("Zeta");
    // The values differ from the usual defaults, so the layout text shows that the dialog reads
    // what is stored instead of its first entries.
    SetDefault(FrameField::kPatternKind, "2");
    SetDefault(FrameField::kWidth, "750");
    SetDefault(FrameField::kRailClass, "Zeta");
    SetDefault(FrameField::kFrameSection, "Two fields");
    SetDefault(FrameField::kCreate2DPart, "False");
    std::string layout, overlaps;
    driver().expect("RahmenPIOPreferencesDialog", [&](Session& s) {
        layout = ItemLayout(*s.window());
        overlaps = ItemOverlaps(*s.window());
        s.cancel();
    });
    // The session cancels, since just the look is of interest and nothing is to be written.
    EXPECT_EQ(-5, RunFramePreferences(0));
    EXPECT_EQ("", overlaps);
    // The fields filled through Edit are listed as disabled, and so is the resize box, because no
    // alternative panel is stored; its check mark is kept all the same. A control that moves or
    // changes its text alters one line here.
    EXPECT_EQ(R"pin(1 button 216,433,286,455 "OK"
2 button 292,433,362,455 "Cancel"
10 static 8,8,56,24 "Width:"
11 edit 58,8,218,28 "750"
12 static 8,29,64,45 "Height:"
13 edit 66,29,226,49 "800"
14 static 8,50,72,66 "Pattern:"
15 combo 74,50,234,70 entries 3 "2"
16 static 8,71,120,87 "Stile profile:"
17 edit 122,71,282,91 "Eckig 60x20" disabled
18 static 8,92,112,108 "Rail profile:"
19 edit 114,92,274,112 "Eckig 60x20" disabled
20 static 8,113,176,129 "Centre stile profile:"
21 edit 178,113,338,133 disabled
22 static 8,134,56,150 "Panel:"
23 edit 58,134,218,154 "Fuellung" disabled
24 static 8,155,152,171 "Alternative panel:"
25 edit 154,155,314,175 disabled
26 button 8,176,220,194 "Resize alternative panel" [x] disabled
27 static 8,195,96,211 "Front bead:"
28 edit 98,195,258,215 disabled
29 static 8,216,88,232 "Back bead:"
30 edit 90,216,250,236 disabled
46 button 8,237,80,259 "Edit..."
31 static 8,260,104,276 "Stile class:"
33 combo 106,260,266,280 entries 3 "LW-Frame-Stile"
32 static 8,281,96,297 "Rail class:"
34 combo 98,281,258,301 entries 3 "Zeta"
35 static 8,302,104,318 "Panel class:"
36 combo 106,302,266,322 entries 3 "LW-Frame-Panel"
37 static 8,323,200,339 "Alternative panel class:"
38 combo 202,323,362,343 entries 3 "LW-Frame-Panel-Special"
39 static 8,344,144,360 "Front bead class:"
40 combo 146,344,306,364 entries 3 "LW-Frame-Bead-Front"
41 static 8,365,136,381 "Back bead class:"
42 combo 138,365,298,385 entries 3 "LW-Frame-Bead-Back"
43 static 8,386,120,402 "Frame section:"
44 combo 122,386,282,406 entries 2 "Two fields"
45 button 8,407,148,425 "Create 2-D part"
)pin",
              layout);
}

TEST_F(FramePreferencesTest, AStoredSectionWithItsOwnFileIsListedOnce)
{
    // One stored name is first among the files and the other last. Adding the stored name in front
    // without looking for its file would list it twice in either case.
    for (const char* stored : {"Three rows", "Two fields"}) {
        SetDefault(FrameField::kFrameSection, stored);
        driver().expect("RahmenPIOPreferencesDialog", [&](Session& s) {
            EXPECT_EQ("Three rows|Two fields", Entries(s, P::kFrameSection)) << stored;
            EXPECT_EQ(stored, s.control(P::kFrameSection)->entries[size_t(s.selected(P::kFrameSection))].text.bytes());
            s.cancel();
        });
        EXPECT_EQ(-5, RunFramePreferences(0));
    }
}

TEST_F(FramePreferencesTest, AnAlternativePanelChosenThroughEditEnablesItsResizeBox)
{
    SetDefault(FrameField::kAltPanel, "");
    // The outer dialog's handler clicks Edit twice, and each click opens a section dialog within
    // this session. The two section handlers registered below are used up in their order, the
    // first for OK and the second for Cancel.
    driver().expect("RahmenPIOPreferencesDialog", [&](Session& s) {
        EXPECT_FALSE(s.enabled(P::kResizeAltPanel)) << "no alternative panel";
        s.click(P::kEditButton);
        EXPECT_EQ("Glas", s.text(P::kAltPanel).bytes());
        EXPECT_TRUE(s.enabled(P::kResizeAltPanel));
        // A cancelled section dialog changes nothing.
        s.click(P::kEditButton);
        EXPECT_EQ("Glas", s.text(P::kAltPanel).bytes());
        s.ok();
    });
    driver().expect("RahmenMopsenDialogLW", [&](Session& s) {
        s.select(D::kAltPanelPopup, "Glas");
        s.ok();
    });
    driver().expect("RahmenMopsenDialogLW", [&](Session& s) {
        // Removes the alternative panel and then cancels, so the outer dialog must still show
        // "Glas" and its default must end up as "Glas".
        s.select(D::kAltPanelPopup, 0);
        s.cancel();
    });
    EXPECT_EQ(-4, RunFramePreferences(0));
    EXPECT_EQ("Glas", Default(FrameField::kAltPanel));
}

// Every detail chosen through Edit reaches the type's defaults on OK, each in its own field.
TEST_F(FramePreferencesTest, OkWritesEveryDetailChosenThroughEdit)
{
    driver().expect("RahmenPIOPreferencesDialog", [&](Session& s) {
        s.click(P::kEditButton);
        EXPECT_EQ("Klassik 50", s.text(P::kStile).bytes());
        EXPECT_EQ("Mittel 40", s.text(P::kCentralStile).bytes());
        EXPECT_TRUE(s.checked(P::kResizeAltPanel));
        s.ok();
    });
    driver().expect("RahmenMopsenDialogLW", [&](Session& s) {
        // The partition has to come first: it enables the middle stile popup and fills the
        // details, which the selections below then replace. Choosing it last would overwrite them.
        s.select(D::kPartitionPopup, "Standard");
        s.select(D::kStilePopup, "Klassik 50");
        s.select(D::kRailPopup, "Profil 70x22");
        s.select(D::kCenterStilePopup, "Mittel 40");
        s.select(D::kPanelPopup, "Fuellung");
        s.select(D::kAltPanelPopup, "Glas");
        s.select(D::kFrontBeadPopup, "GL vorne");
        s.select(D::kBackBeadPopup, "GL hinten");
        s.check(D::kResizeCheck, 1);
        s.ok();
    });
    // These two defaults are set to something other than the expected result, so "True" and
    // "Fuellung" can get there just by being written on OK.
    SetDefault(FrameField::kResizeAltPanel, "False");
    SetDefault(FrameField::kPanel, "");
    EXPECT_EQ(-4, RunFramePreferences(0));
    // Each value is unlike the others, so a detail written to the wrong field shows up, and the
    // message names the field's index.
    const struct {
        int16_t field;
        const char* value;
    } fields[] = {
        {FrameField::kStileProfile, "Klassik 50"}, {FrameField::kRailProfile, "Profil 70x22"},
        {FrameField::kCentralStile, "Mittel 40"},  {FrameField::kPanel, "Fuellung"},
        {FrameField::kAltPanel, "Glas"},           {FrameField::kFrontBead, "GL vorne"},
        {FrameField::kBackBead, "GL hinten"},      {FrameField::kResizeAltPanel, "True"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(f.value, Default(f.field)) << f.field;
}

TEST_F(FramePreferencesTest, CancelLeavesTheFormatAsItWas)
{
    // All the fields are compared, not just the three changed in the session, so a side effect on
    // another default would be found too.
    const std::vector<std::string> before = Defaults();
    driver().expect("RahmenPIOPreferencesDialog", [&](Session& s) {
        s.set(P::kWidth, "900");
        s.select(P::kPatternKind, 2);
        s.select(P::kFrameSection, "Three rows");
        s.cancel();
    });
    EXPECT_EQ(-5, RunFramePreferences(0));
    EXPECT_EQ(before, Defaults());
}

namespace {

// "Save frame as symbol": the name the dialog gives holds an unplaced copy of the frame as a frame symbol;
// a cancelled dialog makes nothing.
TEST_F(FrameLibrariesTest, SavingAFrameAsSymbolTakesTheNameGivenAndACancelMakesNothing)
{
    const MCObjectHandle frame = d().CreatePluginObject(kFrameObjectName, WorldPt(0, 0), 0);
    // Moved away from the origin on purpose. The copy in the symbol has to lose this offset, which
    // the identity check at the end could not show for a frame placed at the origin.
    d().SetMatrix(frame, TransformMatrix::Translation(300, 200, 0));
    VWObjectList frames;
    frames.Append(VWObjectHandle(frame));

    // A name is entered before the cancel, so the test also covers a filled-in field that must be
    // ignored.
    driver().expect("PIOSymbolNameDialog", [](Session& s) { s.set(8, "Not made").cancel(); });
    // The whole drawing as text is the reference: a copy made for the symbol and left behind after
    // the cancel would change it even without a name.
    const std::string before = DumpDrawing(d());
    // The answer is 1 for the cancelled as well as for the accepted dialog, so success has to be
    // judged by the symbol and not by the return value.
    EXPECT_EQ(1, SaveFrameAsSymbol(frames));
    EXPECT_EQ(nullptr, d().GetNamedObject("Not made"));
    EXPECT_EQ(before, DumpDrawing(d())) << "no copy is left behind";

    driver().expect("PIOSymbolNameDialog", [](Session& s) { s.set(8, "Corner frame").ok(); });
    EXPECT_EQ(1, SaveFrameAsSymbol(frames));
    const MCObjectHandle symbol = d().GetNamedObject("Corner frame");
    ASSERT_NE(nullptr, symbol);
    // The kind stored with the symbol marks it as a frame symbol; an ordinary symbol of the same
    // content would not be enough.
    EXPECT_EQ(FrameCommand::kFrameSymbolKind,
              d().GetObjectVariable(symbol, ObjectVariableSelector::kSymbolKind).longValue);
    const MCObjectHandle copy = d().FirstMember(symbol);
    ASSERT_NE(nullptr, copy);
    // The symbol has to hold a copy. Had the frame itself been moved into it, the handles would be
    // equal and the user's frame would be gone from its place.
    EXPECT_NE(frame, copy);
    EXPECT_TRUE(VWObjectHandle(copy).IsPluginObjectNamed(kFrameObjectName));
    TransformMatrix placed;
    ASSERT_TRUE(d().GetMatrix(copy, placed));
    EXPECT_TRUE(placed.IsIdentity()) << "the copy stands at the symbol's origin";
}

}  // namespace
