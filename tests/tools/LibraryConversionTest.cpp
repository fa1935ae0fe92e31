#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HostFixture.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "tools/LibraryConversion.h"
#include "tools/MaintenanceCommands.h"

namespace {

class LibraryConversionTest : public HostFixture {
protected:
    IHostDocument& doc() { return Host().Document(); }
    IHostClasses& classes() { return Host().Classes(); }
    std::string& output() { return host().application().standardOutput; }
    bool Has(const std::string& line) { return output().find(line) != std::string::npos; }
    MCObjectHandle LineInClass(int32_t index)
    {
        MCObjectHandle line = doc().CreateLine(WorldPt(0, 0), WorldPt(1, 0));
        doc().SetClassIndex(line, index);
        return line;
    }
    std::filesystem::path Library(const std::string& relative) const { return programDir() / "Libraries" / relative; }
    // Saves the drawing as it is as a library file and starts a fresh one.
    void SaveLibrary(const std::string& relative)
    {
        std::filesystem::create_directories(Library(relative).parent_path());
        std::string error;
        ASSERT_TRUE(SaveDrawing(host().drawing(), Library(relative).string(), error)) << error;
        host().drawing().Clear();
    }
    void Open(const std::string& relative)
    {
        std::string error;
        ASSERT_TRUE(LoadDrawing(host().drawing(), Library(relative).string(), error)) << error;
    }
};

TEST_F(LibraryConversionTest, ClassesTakeTheLanguagesLayout)
{
    const int32_t dimension = classes().GetDimensionClass();
    const int32_t bemassung = classes().CreateClass("Bemassung");
    const int32_t blocks = classes().CreateClass("LW-Blocks");
    const int32_t other = classes().CreateClass("Fittings");
    MCObjectHandle measured = LineInClass(bemassung);
    MCObjectHandle block = LineInClass(blocks);
    MCObjectHandle fitting = LineInClass(other);

    ConvertClasses(LibraryLanguage::German);
    EXPECT_EQ(classes().GetClassName(kNoneClassIndex), "Keine");
    EXPECT_EQ(classes().GetClassName(dimension).bytes(), "Bema\xDFung");
    EXPECT_EQ(doc().GetClassIndex(measured), dimension);
    EXPECT_FALSE(classes().IsClassIndex(bemassung));
    EXPECT_EQ(doc().GetClassIndex(block), blocks);
    EXPECT_TRUE(Has("Ignoring class \"LW-Blocks\"...\n"));
    EXPECT_EQ(doc().GetClassIndex(fitting), kNoneClassIndex);
    EXPECT_FALSE(classes().IsClassIndex(other));
    EXPECT_TRUE(Has("Deleting class \"Fittings\"...\n"));

    // Back to English: both renamed; a dimension class already so named is left alone.
    output().clear();
    ConvertClasses(LibraryLanguage::English);
    EXPECT_EQ(classes().GetClassName(kNoneClassIndex), "None");
    EXPECT_EQ(classes().GetClassName(dimension), "Dimension");
    output().clear();
    ConvertClasses(LibraryLanguage::English);
    EXPECT_FALSE(Has("Renaming class")) << output();
}

TEST_F(LibraryConversionTest, ARenameOntoATakenClassNameTakesItsObjectsFirst)
{
    ASSERT_TRUE(classes().SetClassName(kNoneClassIndex, "Keine"));
    const int32_t none = classes().CreateClass("None");
    MCObjectHandle member = LineInClass(none);
    RenameClass(kNoneClassIndex, "None");
    EXPECT_TRUE(Has("Class name already exists (")) << output();
    EXPECT_LT(output().find("Deleting class \"None\" ("), output().find("Renaming class ("));
    EXPECT_EQ(doc().GetClassIndex(member), kNoneClassIndex);
    EXPECT_FALSE(classes().IsClassIndex(none));
    EXPECT_EQ(classes().GetClassName(kNoneClassIndex).bytes(), "None");
}

TEST_F(LibraryConversionTest, ResourcesTakeTheTablesNamesOneRowAfterTheOther)
{
    struct Case {
        LibraryLanguage language;
        const char* before;
        const char* after;
    } cases[] = {
        // Only the case differs in the first pass (by way of the marker), the second translates.
        {LibraryLanguage::German, "oak", "Eiche"},
        {LibraryLanguage::German, "Grey", "Grau"},
        {LibraryLanguage::German, "Chipboard White", "Spanplatte Wei\xDF"},
        // "Verzinkt" -> "Metal Zinc" (row 30), which row 50 makes "Zinc Plated".
        {LibraryLanguage::English, "Verzinkt", "Zinc Plated"},
        {LibraryLanguage::English, "Gr\xFCn", "Green"},
        {LibraryLanguage::English, "Something else", "Something else"},
    };
    for (const Case& c : cases) {
        host().drawing().Clear();
        output().clear();
        const int32_t texture = Host().Resources().CreateTexture(c.before);
        RenameResources(c.language);
        EXPECT_EQ(Host().Resources().GetTextureName(texture).bytes(), c.after) << c.before << "\n" << output();
    }
    host().drawing().Clear();
    output().clear();
    Host().Resources().CreateTexture("oak");
    RenameResources(LibraryLanguage::German);
    EXPECT_TRUE(Has("Only case difference!!! Renaming Resource (")) << output();
    EXPECT_TRUE(Has(" from \"oak\" to \"Oak\"\n"));
    EXPECT_TRUE(Has(" from \"Oak\" to \"Eiche\"\n"));
    EXPECT_FALSE(host().drawing().ResourceUpdates().empty());

    // A taken name: the duplicate line, and neither is renamed.
    host().drawing().Clear();
    output().clear();
    const int32_t birch = Host().Resources().CreateTexture("Birch");
    const int32_t birke = Host().Resources().CreateTexture("Birke");
    RenameResources(LibraryLanguage::German);
    EXPECT_TRUE(Has("\t!!! Duplicated Symbol Names !!! (\"Birch\" to \"Birke\")\n")) << output();
    EXPECT_EQ(Host().Resources().GetTextureName(birch), "Birch");
    EXPECT_EQ(Host().Resources().GetTextureName(birke), "Birke");
}

TEST_F(LibraryConversionTest, TheFolderWalkConvertsLibraryFilesAndSkipsTheRest)
{
    struct Case {
        const char* file;
        const char* line;
    } cases[] = {
        {"Zubehoer_DE/Kitchen - Base/a.vwx", "Ignoring kitchen-file...\n"},
        {"Zubehoer_DE/K\xC3\xBC" "che - Base/a.vwx", "Ignoring kitchen-file...\n"},
        {"Zubehoer_DE/Handles/b.vwxz", "Ignoring non-vwx file...\n"},
        {"Zubehoer_DE/VW Backup/c.vwx", "VW Backup - File... processing skipped\n"},
    };
    for (const Case& c : cases) {
        Host().Resources().CreateTexture("oak");
        SaveLibrary(c.file);
    }
    Host().Resources().CreateTexture("oak");
    classes().CreateClass("Old");
    SaveLibrary("Zubehoer_DE/Handles/Knobs.Vwx");
    ConvertLibrariesCommand();
    for (const Case& c : cases) {
        EXPECT_TRUE(Has(c.line)) << c.file << "\n" << output();
        Open(c.file);
        EXPECT_EQ(Host().Resources().GetTextureName(1), "oak") << c.file;
    }
    EXPECT_TRUE(Has("Converting all vwx files in Zubehoer_DE to German\n"));
    EXPECT_TRUE(Has("File exists. Continue processing...\n"));
    EXPECT_TRUE(Has("Processing OK\n"));
    EXPECT_EQ(output().rfind("End of library conversion\n"), output().size() - 26);
    // Saved where it was opened, then closed: the drawing in place before is back.
    EXPECT_EQ(host().drawing().DocumentsBeneath(), 0u);
    Open("Zubehoer_DE/Handles/Knobs.Vwx");
    EXPECT_EQ(Host().Resources().GetTextureName(1), "Eiche");
    EXPECT_EQ(classes().FindClass("Old"), -1);
    EXPECT_EQ(classes().GetClassName(kNoneClassIndex), "Keine");
}

TEST_F(LibraryConversionTest, AFileLinkInTheFolderIsSkippedAndTheLibraryItNamesStaysAsItWas)
{
    Host().Resources().CreateTexture("oak");
    SaveLibrary("Outside/Theirs.vwx");
    const std::string before = ReadFileBytes(Library("Outside/Theirs.vwx"));
    Host().Resources().CreateTexture("oak");
    SaveLibrary("Zubehoer_DE/Handles/Own.vwx");
    std::filesystem::create_symlink(Library("Outside/Theirs.vwx"), Library("Zubehoer_DE/Handles/Linked.vwx"));
    ConvertLibrariesCommand();
    EXPECT_TRUE(Has("Ignoring linked file ")) << output();
    EXPECT_EQ(before, ReadFileBytes(Library("Outside/Theirs.vwx")));
    EXPECT_TRUE(std::filesystem::is_symlink(Library("Zubehoer_DE/Handles/Linked.vwx")));
    // The library inside the folder is converted as ever.
    Open("Zubehoer_DE/Handles/Own.vwx");
    EXPECT_EQ(Host().Resources().GetTextureName(1), "Eiche");
}

TEST_F(LibraryConversionTest, AFailedSaveStopsTheWalkAndNamesTheFile)
{
    for (const char* name : {"a.vwx", "b.vwx"}) {
        Host().Resources().CreateTexture("oak");
        SaveLibrary(std::string("Zubehoer_EN/") + name);
    }
    host().application().saveDocument = [](const TXString&) { return false; };
    env().modifierKeys.control = true;
    ConvertLibrariesCommand();
    EXPECT_TRUE(Has("Converting all vwx files in Zubehoer_EN to English\n"));
    const size_t failed = output().find("Saving failed... Processing stopped: ");
    ASSERT_NE(failed, std::string::npos) << output();
    EXPECT_EQ(output().find("Processing vwx-file", failed), std::string::npos) << "the walk stopped";
    EXPECT_EQ(host().drawing().DocumentsBeneath(), 1u) << "the document stays open";
}

TEST_F(LibraryConversionTest, ShiftConvertsTheActiveDocumentOnlyAndAMissingFolderIsSaid)
{
    env().modifierKeys.shift = true;
    Host().Resources().CreateTexture("Verzinkt");
    env().modifierKeys.control = true;
    ConvertLibrariesCommand();
    EXPECT_TRUE(Has("Converting active document only...\n"));
    EXPECT_EQ(Host().Resources().GetTextureName(1), "Zinc Plated");

    env().modifierKeys.shift = false;
    env().modifierKeys.control = false;
    output().clear();
    ConvertLibrariesCommand();
    EXPECT_TRUE(Has("Folder Zubehoer_DE does not exist...\n")) << output();
}

TEST(MacUmlautsTest, HostBytesBecomeUtf8)
{
    TXString text("Gr\x9Fn \x80\x85\x86 Wei\xA7 [-ae-] \x8A\x9A");
    MacUmlautsToUtf8(text);
    EXPECT_EQ(text.bytes(), "Gr\xC3\xBCn \xC3\x84\xC3\x96\xC3\x9C Wei\xC3\x9F \xC3\xA4 \xC3\xA4\xC3\xB6");
}

}  // namespace
