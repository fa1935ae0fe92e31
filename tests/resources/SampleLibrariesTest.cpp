// The sample installation's browser libraries, read through the readers the library browser uses: each
// configuration file, the categories its entries allow, the library files and index values of each
// category, the additional library and the handle folder setting.

#include "HostFixture.h"

#include "catalogue/MopsenDialog.h"
#include "core/files/LibraryConfig.h"
#include "core/files/CADIndexFile.h"
#include "core/files/CADResourceList.h"
#include "core/files/FileDialogs.h"
#include "core/files/FolderWalks.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/NativePath.h"

namespace {

// The lists need an owner to be filled at all when they are built from a folder and a root; these
// tests have no use for the preset calls, so they do nothing.
class NoPresets : public CADResourceListOwner {
public:
    void PresetPreview3D() override {}
    void PresetPreviewTexture() override {}
    void PresetPreview2D() override {}
    void PresetPreviewKind18() override {}
};

// Plain strings in a vector can be compared with literal lists and are printed readably when a
// check fails.
std::vector<std::string> Texts(const TXStringArray& array)
{
    std::vector<std::string> texts;
    for (size_t i = 0; i < array.GetSize(); ++i)
        texts.push_back(array.GetAt(i).bytes());
    return texts;
}

std::vector<std::string> Entries(const CADResourceList& list)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        names.push_back(list.GetName(i).bytes());
    return names;
}

class SampleLibrariesTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // The program folder is set after the base set-up, which prepares the environment this
        // line changes. The path ends in a slash because it is kept as text.
        env().programFolder = (SourceDir() / "data").string() + "/";
    }
};

// What one category folder must deliver: the list's resource kind, its entries in list order, and
// a column to test the index file with.
struct Category {
    const char* folder;  // below the package's library folder
    int16_t hostKind;
    std::vector<std::string> entries;
    const char* column;  // an index column every entry has a value in
};

// One configuration file and what follows from it. The entries are the raw lines expected from the
// file, the categories the folders those lines open up.
struct Configured {
    int16_t kind;
    std::vector<std::string> configEntries;
    std::vector<Category> categories;  // in the order the entries give them
};

TEST_F(SampleLibrariesTest, EachConfigurationListsItsCategoriesWithEntriesAndIndexValues)
{
    // The literal "K\xFC" "che" is split because a hex escape takes in all the hex digits after
    // it: written in one piece, the c of "che" would become part of the escape.
    const std::vector<Configured> table = {
        {2,
         {"Textures"},
         {{"Textures\\Stone", ObjectType::kTexture, {"Granite grey", "Marble white"}, "Description"},
          {"Textures\\Wood", ObjectType::kTexture, {"Oak natural", "Beech steamed", "Walnut"}, "Thickness"}}},
        {4,
         {"Hatches/Tiles", "Hatches/Sections"},
         {{"Hatches\\Tiles", ObjectType::kHatch, {"Tiles 100", "Tiles 150", "Tiles diagonal"}, "Size"},
          {"Hatches\\Sections", ObjectType::kHatch, {"Chipboard section", "Solid wood section"}, "Description"}}},
        {1,
         {"K\xFC" "che"},
         {{"K\xFC" "che\\Bar handles", ObjectType::kSymbolDefinition, {"Bar-Handle-96", "Bar-Handle-192", "Bow-Handle-128"},
           "Finish"},
          {"K\xFC" "che\\Handle parts", ObjectType::kSymbolDefinition, {"Bar-Handle-128", "HP-2500"}, "Finish"},
          {"K\xFC" "che\\Knobs", ObjectType::kSymbolDefinition, {"Knob-25", "Knob-Oak-35"}, "Length"}}},
    };
    NoPresets owner;
    for (const Configured& c : table) {
        // The file name is attached to the failures below, since one loop checks all the
        // configurations.
        SCOPED_TRACE(LibraryConfigFileName(c.kind).bytes());
        LWTXStringArray entries;
        ReadLibraryConfig(GetLibraryFilePath(LibraryConfigFileName(c.kind)), entries);
        ASSERT_EQ(c.configEntries, Texts(entries)) << "comment lines are not entries";

        // A library entry allows its sub-folders; a library/category entry that one folder.
        std::vector<std::string> folders;
        for (size_t i = 0; i < entries.GetSize(); ++i) {
            TXString entry = entries.GetAt(i);
            if (entry.Contains("/")) {
                // "Hatches/Tiles" becomes "Hatches\Tiles", the separator the resource lists and
                // the expected folders use.
                entry.ReplaceExact("/", "\\");
                folders.push_back(entry.bytes());
            } else {
                // An entry without a slash names a whole library: "Textures" yields
                // "Textures\Stone" and "Textures\Wood", in the order the folder listing gives
                // them.
                for (const std::string& sub : Texts(ListResourceSubFolders(entry)))
                    folders.push_back(std::string(entry.bytes()) + "\\" + sub);
            }
        }
        // The sizes must agree before the loop below, which uses the index of a found folder to
        // pick the expected category.
        ASSERT_EQ(c.categories.size(), folders.size());
        // The browser's own walk allows the same categories.
        MopsenDialog browser;
        EXPECT_TRUE(browser.LoadLibraryRoots(LibraryConfigFileName(c.kind)));
        std::vector<std::string> allowed;
        // The browser keeps category names without their library, so "Textures\Stone" is cut after
        // the backslash to "Stone".
        for (const std::string& folder : folders)
            allowed.push_back(folder.substr(folder.find('\\') + 1));
        EXPECT_EQ(allowed, Texts(browser.fAllowedCategories));
        for (size_t i = 0; i < folders.size(); ++i) {
            const Category& expected = c.categories[i];
            SCOPED_TRACE(expected.folder);
            EXPECT_EQ(expected.folder, folders[i]);
            CADResourceFileInFolderProcessor files;
            // The folder is appended directly, so the library root has to end with a separator.
            // The count is taken from the files on disk, apart from the entries the list reads out
            // of them.
            files.ProcessFolder(PackageLibraryRoot() + expected.folder, 0);
            EXPECT_EQ(1, files.GetNameCount()) << "one library file per category";

            CADResourceList list(&owner, expected.folder, "lw");
            EXPECT_EQ(expected.hostKind, list.GetKind());
            // The vectors are compared in order, so the sequence of entries counts as well as
            // their names.
            EXPECT_EQ(expected.entries, Entries(list));
            for (const std::string& name : expected.entries) {
                // Ties the library to its index file: an entry renamed in one of them but not the
                // other fails here, and so does an entry whose tested column is empty.
                EXPECT_TRUE(list.HasKey(name.c_str())) << name;
                EXPECT_FALSE(list.GetValue(name.c_str(), expected.column).IsEmpty()) << name;
            }
        }
    }
    // Checked once after all the configurations, so an alert raised while reading any of them
    // fails the test.
    EXPECT_EQ(0u, alerts().Records().size());
}

TEST_F(SampleLibrariesTest, TheHandlePartsCarryTheirPartRecords)
{
    // Bar-Handle-128 is a handle, HP-2500 a strip whose symbol is its flat profile.
    NoPresets owner;
    CADResourceList list(&owner, "K\xFC" "che\\Handle parts", "lw");
    // The count is asserted first because the loop below fetches entries 0 and 1 by index.
    ASSERT_EQ(2, list.GetCount());
    const struct {
        const char* name;
        int16_t partType;
        const char* article;
        // The type of the symbol's first member tells the two shapes apart: a rectangle for the
        // handle, a polygon for the strip's profile.
        int16_t firstMember;
    } expected[] = {{"Bar-Handle-128", 1003, "HG-128", ObjectType::kRectangle}, {"HP-2500", 1022, "HP-2500", ObjectType::kPolygon}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        // Picks the entry by its place in the list, Bar-Handle-128 at 0 and HP-2500 at 1. Wrapping
        // the literal in std::string compares the characters; two char pointers would compare
        // addresses.
        const MCObjectHandle symbol = list.GetEntryObject(e.name == std::string("HP-2500") ? 1 : 0);
        ASSERT_NE(nullptr, symbol);
        CuttingListInfo record;
        CNCInfo nc;
        // The record is read from the symbol that GetEntryObject returned. Both outputs are new
        // for each part, so values of the handle cannot carry over to the strip.
        ASSERT_TRUE(CollectCuttingListInfo(symbol, record, nc));
        EXPECT_EQ(e.partType, record.GetPartType());
        EXPECT_EQ(e.article, record.GetArticleNo().bytes());
        EXPECT_EQ(e.firstMember, Host().Document().GetObjectType(Host().Document().FirstMember(symbol)));
    }
}

TEST_F(SampleLibrariesTest, TheAdditionalLibraryListsItsCategoryAndSymbol)
{
    MopsenAdditionalLibraries libraries;
    TXStringArray names;
    libraries.GetLibraryNames(names);
    EXPECT_EQ(std::vector<std::string>{"Studio"}, Texts(names));
    TXStringArray categories;
    libraries.GetCategories("Studio", categories);
    EXPECT_EQ(std::vector<std::string>{"Designer handles"}, Texts(categories));
    // The look-up ignores case, and the folder it returns need not be named like the category:
    // "Designer handles" is kept in "Studio/Handles".
    const TXString folder = libraries.GetFolder("studio/designer handles");
    EXPECT_EQ("Studio/Handles", folder.bytes());

    TXString relative = folder;
    // The stored folder uses slashes, while the list and the index path below need backslashes.
    relative.ReplaceExact("/", "\\");
    // This constructor takes a kind and a whole relative folder and needs no owner, so no other
    // kind is tried.
    CADResourceList list(ObjectType::kSymbolDefinition, relative);
    ASSERT_EQ(1, list.GetCount());
    EXPECT_EQ("Edge-Pull-300", list.GetName(0).bytes());

    CADIndexFile index;
    // Load answers 0 on success. It is asserted because the look-up below means nothing without a
    // loaded file.
    ASSERT_EQ(0, index.Load(GetHostFolder(13) + relative + "\\Studio.lwx"));
    TXString description;
    EXPECT_TRUE(index.GetValue("Edge-Pull-300", "Description", description));
    EXPECT_EQ("Edge pull 300 mm", description.bytes());
}

TEST_F(SampleLibrariesTest, TheSampleSettingsNameTheHandleFolder)
{
    namespace fs = std::filesystem;
    // The resources are copied into the user folder so that the settings are read from this test's
    // own tree and the source data stays as it is.
    fs::copy(SourceDir() / "data" / "lindwerk" / "lw" / "LW Resources", userDir() / "data", fs::copy_options::recursive);
    fs::create_directories(userDir() / "settings");
    // The registry and the program folders are process-wide, so state from earlier tests is
    // dropped before new folders are stored.
    ResetSingletonRegistry();
    ResetProgramFolders();
    // Turns the native path into the host's form, to which the folder names are then appended with
    // a backslash as separator.
    const TXString user = NativePath::FolderFromNative(env().userFolder);
    // The folders must be stored before the next line, which finds its setting through them.
    StoreProgramFolders(user + "data", user + "settings\\", false, true);
    EXPECT_EQ("Griffe", GetHandleFolder().bytes());
    // The stored folders and the singletons made on the way are given up again, so the next test
    // in this process does not meet folders of this one.
    ReleaseProgramFolders();
    DestroyAllSingletons();
}

}  // namespace
