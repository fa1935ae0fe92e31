/*
 * Exercises the lookup of named resources in library files on disk and their import into the open
 * drawing. A test writes the libraries and configuration text it needs below the program folder's
 * "lw" directory, then calls the lookup functions and compares the returned handle with what the
 * drawing holds afterwards. The log is a second result: several tests need it empty, since a name
 * that is refused or already present must not be reported as missing. The files have to be on disk
 * before the lookup, and an object already in the drawing under the wanted name decides the answer
 * before a library does.
 */
#include "SingletonsFixture.h"

#include "core/files/LibraryConfig.h"
#include "hostobjects/objects/LibraryImport.h"
#include "core/files/LWLogger.h"
#include "core/settings/Singleton.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/SymbolInfo.h"

namespace {

class LibraryImportTest : public SingletonsFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    std::filesystem::path LibDir() const { return programDir() / "Libraries" / "lw"; }

    // A library file of symbols (and textures) in a folder below the package's "lw" folder.
    void WriteLibrary(const std::string& folder, const std::vector<std::string>& symbols,
                      const std::vector<std::string>& textures = {})
    {
        // The library is built in a drawing of its own, so its names are unknown to the document
        // under test until an import brings them in.
        hostdoc::HostDrawing lib;
        for (const std::string& s : symbols)
            lib.AddToContainer(lib.CreateLocus2D(WorldPt(0, 0)), lib.CreateSymbolDefinition(TXString(s), nullptr));
        for (const std::string& t : textures)
            lib.CreateTexture(TXString(t));
        std::string error;
        // An existing folder is no error here, so a test may write the same library twice; the
        // second file then takes the place of the first.
        std::filesystem::create_directories(LibDir() / folder);
        // A failed ASSERT_TRUE leaves only this helper, and compiles only because it returns void;
        // the calling test carries on, which is why the error text is added to the message.
        ASSERT_TRUE(SaveDrawing(lib, (LibDir() / folder / "Lib.lwd").string(), error)) << error;
    }
    void WriteConfig(const std::string& name, const std::string& text) { WriteFileBytes(LibDir() / name, text); }

    std::vector<std::string> Log()
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < LWLogger::Instance().CountEntries(); ++i)
            lines.push_back(LWLogger::Instance().GetEntry(size_t(i)).GetText().bytes());
        return lines;
    }
    // A name held by an object of another type counts as absent, so a texture "Oak" does not
    // satisfy a query for a symbol "Oak".
    bool InDocument(const char* name, int16_t type = ObjectType::kSymbolDefinition)
    {
        MCObjectHandle h = d().GetNamedObject(name);
        return h && d().GetObjectType(h) == type;
    }
    static TXStringArray Names(std::initializer_list<const char*> names)
    {
        TXStringArray array;
        for (const char* n : names)
            array.Append(n);
        return array;
    }
};

TEST_F(LibraryImportTest, ConfigurationFiles)
{
    // Kinds 1 and 18 have a configuration file, while kind 9 has none and yields an empty name
    // instead of an error.
    EXPECT_EQ("MOHandleConfig.txt", LibraryConfigFileName(1).bytes());
    EXPECT_EQ("MOHingeConfig.txt", LibraryConfigFileName(18).bytes());
    EXPECT_TRUE(LibraryConfigFileName(9).IsEmpty());
    EXPECT_TRUE(IsSupplierIdField("supplierid"));

    // Four lines give two entries: the "#" line is skipped, the second "Handles" is a duplicate,
    // and the text after the tab is cut from "Handles\Steel".
    WriteConfig("MOHandleConfig.txt", "# handles\r\nHandles\r\nHandles\\Steel\tcomment field\r\nHandles\r\n");
    // The "kept" entry is a marker: a file that is read replaces the array's content, whereas the
    // missing file further down leaves the marker in place.
    LWTXStringArray entries{"kept"};
    ReadLibraryConfig(GetLibraryFilePath("MOHandleConfig.txt"), entries);
    EXPECT_EQ((std::vector<std::string>{"Handles", "Handles\\Steel"}),
              (std::vector<std::string>{entries.GetAt(0).bytes(), entries.GetAt(1).bytes()}));
    EXPECT_EQ(2u, entries.GetSize());
    LWTXStringArray untouched{"kept"};
    ReadLibraryConfig(GetLibraryFilePath("MOTextureConfig.txt"), untouched);
    EXPECT_EQ(1u, untouched.GetSize()) << "a missing file leaves the entries";
}

TEST_F(LibraryImportTest, AdditionalLibraries)
{
    // The content "x" is no drawing; for this list a file with a library's extension is enough, as
    // it is not opened to decide whether a folder counts.
    const auto withFile = [&](const std::string& folder) {
        WriteFileBytes(programDir() / "Libraries" / folder / "A.vwx", "x");
    };
    withFile("Extra/Sinks");
    withFile("Extra/Sinks2");
    std::filesystem::create_directories(programDir() / "Libraries" / "Empty");
    // The lines cover one category named twice with either slash, a folder without files and a
    // folder that does not exist. "Bare" has only the last two, so it drops out of the names.
    WriteConfig("MOAdditionalLibraries.txt",
                "# library\tcategory\tfolder\r\n"
                "Kitchen\tSinks\tExtra/Sinks\r\n"
                "Kitchen\tSinks\tExtra\\Sinks2\r\n"
                "Bare\tNothing\tEmpty\r\n"
                "Bare\tGone\tNo/Such\r\n");
    MopsenAdditionalLibraries libraries;
    TXStringArray names;
    libraries.GetLibraryNames(names);
    ASSERT_EQ(1u, names.GetSize()) << "a library without a library file in any category is dropped";
    EXPECT_EQ("Kitchen", names.GetAt(0).bytes());
    TXStringArray categories;
    libraries.GetCategories("Kitchen", categories);
    ASSERT_EQ(1u, categories.GetSize());
    EXPECT_EQ("Sinks", categories.GetAt(0).bytes());
    // The marker shows that GetCategories compares the library name by exact case and leaves the
    // array alone on a miss, while GetFolder below accepts "KITCHEN/sinks".
    TXStringArray otherCase{Names({"unchanged"})};
    libraries.GetCategories("kitchen", otherCase);
    EXPECT_EQ("unchanged", otherCase.GetAt(0).bytes());
    EXPECT_EQ("Extra/Sinks", libraries.GetFolder("KITCHEN/sinks").bytes()) << "the first line's folder";
    // HasFolder answers from the configuration line: "Bare/Gone" is known although its directory
    // does not exist and "Bare" is missing from the library names.
    EXPECT_TRUE(libraries.HasFolder("Bare/Gone"));
}

TEST_F(LibraryImportTest, IgnoredNamesNeverLookOrImport)
{
    // The library really holds "None" and "IGNORE", so a null below comes from the name being
    // refused and not from a search that found nothing.
    WriteLibrary("Handles", {"None", "IGNORE"});
    WriteConfig("MOHandleConfig.txt", "Handles\r\n");
    for (const char* name : {"", "IGNORE", "ignore", "None", "'None'"}) {
        EXPECT_TRUE(IsIgnoredResourceName(name)) << name;
        EXPECT_EQ(nullptr, GetLibraryResource(1, name)) << name;
        EXPECT_EQ(nullptr, GetLibrarySymbol("lw\\Handles", name)) << name;
    }
    EXPECT_FALSE(InDocument("None"));
    EXPECT_FALSE(InDocument("IGNORE"));
    EXPECT_TRUE(Log().empty());
}

TEST_F(LibraryImportTest, TheDocumentComesFirst)
{
    MCObjectHandle own = d().CreateSymbolDefinition("Knob", nullptr);
    // No configuration at all: the document's symbol is answered without any library.
    EXPECT_EQ(own, GetLibraryResource(1, "Knob"));
    // Two things are checked at once: the document lookup ignores case, and a library path that
    // does not exist does no harm once the document has answered.
    EXPECT_EQ(own, GetLibrarySymbol("lw\\Nowhere", "knob"));
    EXPECT_TRUE(Log().empty());
}

TEST_F(LibraryImportTest, ConfiguredLibrariesAreSearchedInOrder)
{
    // "Knob" is only in the second category, so the search has to go on past Steel. "Fittings"
    // keeps its file directly in the library folder, with no category below it.
    WriteLibrary("Handles/Steel", {"Bar"});
    WriteLibrary("Handles/Wood", {"Knob", "Bar"});
    WriteLibrary("Fittings", {"Clip"});
    WriteConfig("MOHandleConfig.txt", "Handles\r\nFittings\r\n");
    MCObjectHandle knob = GetLibraryResource(1, "Knob");
    ASSERT_NE(nullptr, knob);
    EXPECT_EQ(knob, d().GetNamedObject("Knob"));
    EXPECT_NE(nullptr, GetLibraryResource(1, "Clip")) << "a library without categories is searched itself";

    // Clip is present, Bar missing: a single missing name answers its import.
    MCObjectHandle bar = GetLibraryResources(1, Names({"Bar", "Clip", "IGNORE"}));
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(bar, d().GetNamedObject("Bar"));
    // Two missing names: both imported, the answer is null all the same.
    WriteLibrary("Fittings", {"Clip", "Hook", "Rail"});
    // "Fittings" was replaced after it had already been searched, so Hook and Rail are found only
    // if the lookup reads the new file and not a remembered one.
    EXPECT_EQ(nullptr, GetLibraryResources(1, Names({"Hook", "Rail"})));
    EXPECT_TRUE(InDocument("Hook"));
    EXPECT_TRUE(InDocument("Rail"));

    EXPECT_EQ(nullptr, GetLibraryResource(1, "Missing"));
    EXPECT_EQ(nullptr, GetLibraryResources(1, Names({"Gone1", "Gone2"})));
    EXPECT_EQ((std::vector<std::string>{"Resource <Missing> Type <1> not found"}), Log())
        << "only a single missing name is reported";
}

TEST_F(LibraryImportTest, ChosenSymbolsAndCompanions)
{
    // Only WB-1 has a companion with the "-S" ending, and WB-9, chosen below, is in no library
    // file.
    WriteLibrary("Waste bins/Nord", {"WB-1", "WB-1-S", "WB-2"}, {"Oak"});
    SymbolInfos chosen;
    for (const char* id : {"WB-1", "WB-2", "WB-9"}) {
        SymbolInfo info("Waste bins", "Nord");
        info.SetSymbolName(id);
        chosen.Append(info);
    }
    // One imported symbol is enough for true: WB-9 is missing here, and with "-S" only WB-1-S
    // exists, yet both calls succeed. With WB-2 alone nothing is found and the answer is false.
    EXPECT_TRUE(ImportChosenSymbols(chosen, ""));
    EXPECT_TRUE(ImportChosenSymbols(chosen, "-S"));
    EXPECT_TRUE(InDocument("WB-1-S"));
    EXPECT_FALSE(InDocument("WB-2-S"));
    SymbolInfos lonely;
    SymbolInfo two("Waste bins", "Nord");
    two.SetSymbolName("WB-2");
    lonely.Append(two);
    EXPECT_FALSE(ImportChosenSymbols(lonely, "-S")) << "no companion anywhere";

    // Kind 2 comes after 9 and 7: a name the library holds only as a texture gives the texture.
    MCObjectHandle oak = GetLibrarySymbol("lw\\Waste bins\\Nord", "Oak");
    ASSERT_NE(nullptr, oak);
    EXPECT_EQ(ObjectType::kTexture, d().GetObjectType(oak));
    EXPECT_TRUE(Log().empty()) << "the chooser's import reports nothing";
}

TEST_F(LibraryImportTest, AUsersOwnCategoryDoesNotHideTheLibrarysResources)
{
    // "Bar" lies directly in the library folder. The user's "Mine" folder gives the same library a
    // category, which must not stop the search of the folder itself.
    WriteLibrary("Handles", {"Bar"});
    WriteConfig("MOHandleConfig.txt", "Handles\r\n");
    // A category the user made below the library in the user tree only.
    hostdoc::HostDrawing mine;
    mine.AddToContainer(mine.CreateLocus2D(WorldPt(0, 0)), mine.CreateSymbolDefinition(TXString("Mine"), nullptr));
    const std::filesystem::path userCategory = userDir() / "Libraries" / "lw" / "Handles" / "Mine";
    std::filesystem::create_directories(userCategory);
    std::string error;
    ASSERT_TRUE(SaveDrawing(mine, (userCategory / "Lib.lwd").string(), error)) << error;

    EXPECT_NE(nullptr, GetLibraryResource(1, "Bar")) << "the library folder itself is searched";
    EXPECT_TRUE(Log().empty());
}

TEST_F(LibraryImportTest, NameHeldByAnotherKindGivesNull)
{
    WriteLibrary("Handles", {"Oak"});
    WriteConfig("MOHandleConfig.txt", "Handles\r\n");
    // The texture has to exist before the lookup, because the clash arises between the wanted
    // symbol and a name the document already uses.
    d().CreateTexture("Oak");
    EXPECT_EQ(nullptr, GetLibraryResource(1, "Oak")) << "the texture is not a symbol; the name is taken";
    EXPECT_TRUE(InDocument("Oak", ObjectType::kTexture));
}

TEST_F(LibraryImportTest, TargetFolderIsMadeOnceAndReceivesEveryImport)
{
    WriteLibrary("Parts", {"A", "B"});
    // The array is both input and result: A and B are imported and removed, and C stays because
    // the library lacks it.
    LWTXStringArray names{"A", "B", "C"};
    EXPECT_NE(nullptr, ImportFromLibraryFolder("lw\\Parts", 9, names, "Imported"));
    EXPECT_EQ(1u, names.GetSize()) << "the imported names are taken out";
    EXPECT_EQ("C", names.GetAt(0).bytes());
    MCObjectHandle folder = d().GetNamedObject("Imported");
    ASSERT_EQ(ObjectType::kSymbolFolder, d().GetObjectType(folder));
    EXPECT_EQ(folder, d().ParentObject(d().GetNamedObject("A")));
    EXPECT_EQ(folder, d().ParentObject(d().GetNamedObject("B")));
    // Asking for the folder again must return the handle the import made, not a second folder of
    // that name.
    EXPECT_EQ(folder, FindOrCreateSymbolFolder("Imported"));
}

TEST_F(LibraryImportTest, PathsThatLeaveTheLibraryFoldersFindNothing)
{
    WriteLibrary("../Outside", {"Secret"});  // a library beside "lw", not below it
    // "Inside" holds the same name, so a path that starts there and climbs out must be refused as
    // a whole and not cut back to its first folder.
    WriteLibrary("Inside", {"Secret"});
    WriteConfig("MOHandleConfig.txt", "..\\Outside\r\n/abs\r\n");
    EXPECT_EQ(nullptr, GetLibraryResource(1, "Secret"));
    EXPECT_EQ(nullptr, GetLibrarySymbol("lw\\..\\Outside", "Secret"));
    EXPECT_EQ(nullptr, GetLibrarySymbol("lw\\Inside\\..\\..\\Outside", "Secret"));
    EXPECT_FALSE(InDocument("Secret"));
    const std::vector<std::string> log = Log();
    // The size is asserted before log[0] is read. Refused paths are logged in the order they were
    // met, so the first configuration line comes first.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ("Library path <..\\Outside> leaves the library folders: ignored", log[0]);
    // Two dots within a longer folder name do not climb; only the paths with ".." as a component
    // of its own are refused here.
    EXPECT_TRUE(IsSafeLibraryPath("lw\\Inside\\Sub..Name"));
}

}  // namespace
