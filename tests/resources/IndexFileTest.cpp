/*
 * Checks how tab-separated index texts are parsed, searched and merged across the package and user
 * folder trees. The first tests feed literal text straight into a CADIndexFile and ask it by
 * resource name and column. The later ones write files below the fixture's program and user
 * folders, then let CADIndexFileList or the folder listings find them. Those files must exist
 * before LoadFolder or a listing is called, because the folders are read at that moment.
 */
#include "HostFixture.h"

#include "core/files/CADIndexFile.h"
#include "sdk/NativePath.h"

namespace {

class IndexFileTest : public HostFixture {
protected:
    std::filesystem::path programLw() const { return programDir() / "Libraries" / "lw"; }
    std::filesystem::path userLw() const { return userDir() / "Libraries" / "lw"; }
    // The accessors return LWTXStringArray while the expected lists are TXStringArray; the
    // conversion on return gives EXPECT_EQ the same type on both sides.
    TXStringArray Names(const LWTXStringArray& a) { return a; }
};

TEST_F(IndexFileTest, HeaderColumnsStopAtTheFirstEmptyFieldAndMatchIgnoringCase)
{
    CADIndexFile f;
    // The comment line before the header is skipped. The header's third field is empty, so the
    // columns end after Name, and Price gets no index although the row holds 12.50 in that
    // position.
    f.LoadText("# prices\r\nID\tName\t\tPrice\r\nDoor\tFront door\t\t12.50\r\n");
    ASSERT_TRUE(f.IsIndexFile());
    EXPECT_EQ(Names(f.GetColumnNames()), (TXStringArray{"Name"}));
    const struct {
        const char* column;
        // The index is the field's position in the line: 0 is the ID column, which GetColumnNames
        // leaves out, and -1 means no such column.
        int16_t index;
    } cases[] = {{"ID", 0}, {"id", 0}, {"Name", 1}, {"NAME", 1}, {"Price", -1}, {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.index, f.GetColumnIndex(c.column)) << c.column;
    TXString value;
    EXPECT_TRUE(f.GetValue("Door", "name", value));
    EXPECT_EQ("Front door", value.bytes());
    EXPECT_TRUE(f.GetValue("Door", "ID", value));
    EXPECT_EQ("Door", value.bytes());
    EXPECT_FALSE(f.GetValue("Door", "Price", value)) << "not a column";
    EXPECT_FALSE(f.GetValue("Window", "Name", value));

    // A repeated column name: the columns after it still read their own fields.
    CADIndexFile repeated;
    // WIDTH repeats Width when case is ignored, so it is dropped from the names but still takes up
    // field 2. Colour therefore has index 3 and reads "red"; numbering by the list of names would
    // give 2 and read "999".
    repeated.LoadText("ID\tWidth\tWIDTH\tColour\nD\t450\t999\tred\n");
    EXPECT_EQ(Names(repeated.GetColumnNames()), (TXStringArray{"Width", "Colour"}));
    EXPECT_EQ(3, repeated.GetColumnIndex("colour"));
    EXPECT_TRUE(repeated.GetValue("D", "Colour", value));
    EXPECT_EQ("red", value.bytes());
    EXPECT_TRUE(repeated.GetValue("D", "Width", value));
    EXPECT_EQ("450", value.bytes());

    // A text loaded again into the same file reads its own header's fields, none of the earlier one's.
    repeated.LoadText("ID\tColour\tMaker\nD\tblue\tA\n");
    // Colour was field 3 in the earlier text and Maker is field 2 in this one, so an index kept
    // from the first load would read the wrong field.
    EXPECT_EQ(2, repeated.GetColumnIndex("Maker"));
    EXPECT_TRUE(repeated.GetValue("D", "Maker", value));
    EXPECT_EQ("A", value.bytes());
}

TEST_F(IndexFileTest, LookUpsAnswerTheFirstLineAndRepeatsSearchOnce)
{
    CADIndexFile f;
    // Oak stands on two lines with different values, and brown is shared by Oak and Ash. The first
    // shows which line answers a name, the second that column values are listed without repeats.
    f.LoadText("ID\tColour\tMaker\n#Oak\tcommented\tx\nOak\tbrown\tA\nPine\tyellow\tB\nOak\tred\tC\nAsh\tbrown\tB\n");
    TXString value;
    EXPECT_TRUE(f.GetValue("Oak", "Colour", value));
    EXPECT_EQ("brown", value.bytes()) << "the first line of the name";
    EXPECT_TRUE(f.HasKey("Oak"));
    EXPECT_EQ(1, f.GetSearchCount()) << "the second look-up of the same name needs no search";
    EXPECT_TRUE(f.HasKey("Pine"));
    EXPECT_FALSE(f.HasKey("#Oak")) << "comment lines hold no resource";
    // Oak was searched once for two look-ups, then Pine and "#Oak" once each, which makes three. A
    // search that finds nothing counts too.
    EXPECT_EQ(3, f.GetSearchCount());
    // The values come from all the resource lines, the second Oak line included: brown, yellow,
    // red, and then Ash's brown is left out as a repeat.
    EXPECT_EQ(Names(f.GetColumnValues("Colour")), (TXStringArray{"brown", "yellow", "red"}));
    EXPECT_EQ(Names(f.GetColumnValues("ID")), (TXStringArray{"Oak", "Pine", "Ash"}));
    EXPECT_TRUE(f.GetColumnValues("Weight").IsEmpty());

    // Look-ups in file order: "OAK" after "Pine" meets the repeated "Oak" line next, yet answers the first.
    const TXStringArray columns{"Maker", "Colour"};
    const struct {
        const char* name;
        const char* maker;
        const char* colour;
    } inOrder[] = {{"Oak", "A", "brown"}, {"PINE", "B", "yellow"}, {"OAK", "A", "brown"}, {"Ash", "B", "brown"}};
    for (const auto& c : inOrder) {
        // Both vectors have one slot for each requested column, and fresh ones are made for each
        // name so that no earlier answer can pass for a new one.
        std::vector<TXString> values(2);
        std::vector<bool> found(2, false);
        ASSERT_TRUE(f.GetValues(c.name, columns, values, found)) << c.name;
        EXPECT_EQ(c.maker, values[0].bytes()) << c.name;
        EXPECT_EQ(c.colour, values[1].bytes()) << c.name;
    }
    // A name the file lacks: no values, whatever columns are asked.
    std::vector<TXString> none(2);
    std::vector<bool> noneFound(2, false);
    EXPECT_FALSE(f.GetValues("Elm", columns, none, noneFound));
    EXPECT_EQ((std::vector<bool>{false, false}), noneFound);

    CADIndexFile notIndex;
    notIndex.LoadText("Name\tColour\nOak\tbrown\n");
    // The first header field is Name instead of ID, so the text is not taken as an index.
    EXPECT_FALSE(notIndex.IsIndexFile());
}

// The file is in the system set, the names asked for in the host set: every umlaut of a name, the
// first byte of the high half too, is found as the file writes it; a plain name is its own key.
TEST_F(IndexFileTest, NamesWithUmlautsAreFoundInTheSystemSetOfTheFile)
{
    CADIndexFile f;
    f.LoadText("ID\tColour\n\xC4rmel\tred\nT\xFCr\tblue\nOak\tbrown\n");
    const struct {
        // Byte 0x80 is Ä in Mac Roman and 0xC4 is Ä in cp1252; ü is 0x9F and 0xFC. "Tur" must
        // fail, since an umlaut is not matched by its plain letter.
        const char* name;
        const char* colour;  // null: not found
    } cases[] = {{"\x80rmel", "red"}, {"T\x9Fr", "blue"}, {"Oak", "brown"}, {"Tur", nullptr}};
    for (const auto& c : cases) {
        TXString value;
        EXPECT_EQ(c.colour != nullptr, f.GetValue(c.name, "Colour", value)) << c.name;
        if (c.colour) {
            EXPECT_EQ(c.colour, value.bytes()) << c.name;
        }
    }
}

TEST_F(IndexFileTest, UserFilesShadowPackageFilesOfTheSameNameAndComeFirst)
{
    WriteFileBytes(programLw() / "Doors" / "Doors.lwx", "ID\tDescription\r\nD1\tpackage door\r\nD2\tpackage only\r\n");
    WriteFileBytes(programLw() / "Doors" / "Extra.lwx", "ID\tMaker\tDescription\r\nD1\tLW\textra door\r\n");
    WriteFileBytes(programLw() / "Doors" / "Notes.txt", "ID\tDescription\r\n");
    WriteFileBytes(programLw() / "Doors" / "Broken.lwx", "no header here\r\n");
    // The name differs from the package's Doors.lwx in case alone, yet it shadows that file. Its
    // lack of a D2 line shows below that shadowing works on whole files, not on single entries.
    WriteFileBytes(userLw() / "Doors" / "doors.LWX", "ID\tDescription\tColour\r\nD1\tmy door\tred\r\n");

    CADIndexFileList list;
    list.LoadFolder("Doors", true);
    ASSERT_EQ(2u, list.GetFileCount()) << "the package's Doors.lwx is shadowed; Notes.txt and Broken.lwx are none";
    EXPECT_EQ("my door", list.GetValue("D1", "Description").bytes());
    // The user's file has a D1 line but no Maker column, so the search goes on to Extra.lwx. For
    // Description the user's file answers first, and "extra door" is not reached.
    EXPECT_EQ("LW", list.GetValue("D1", "Maker").bytes()) << "the package-only file follows the user's";
    EXPECT_FALSE(list.HasKey("D2"));
    // Columns are gathered file by file: Description and Colour from the user's file, then Maker
    // from Extra.lwx, whose Description is already listed.
    EXPECT_EQ(Names(list.GetAllColumnNames()), (TXStringArray{"Description", "Colour", "Maker"}));
    EXPECT_EQ(Names(list.GetAllColumnValues("Description")), (TXStringArray{"my door", "extra door"}));
    // The old text proves that a failed LookUp empties its output instead of leaving it alone.
    TXString value = "stale";
    EXPECT_FALSE(list.LookUp("D9", "Description", value));
    EXPECT_TRUE(value.IsEmpty());

    CADIndexFileList packageOnly;
    // With false the user tree is left out, so the package's Doors.lwx is no longer shadowed.
    packageOnly.LoadFolder("Doors", false);
    EXPECT_EQ("package door", packageOnly.GetValue("D1", "Description").bytes());
    list.Clear();
    EXPECT_FALSE(list.IsNotEmpty());
    EXPECT_EQ("", list.GetValue("D1", "Description").bytes());
}

TEST_F(IndexFileTest, WithoutAProgramLwFolderTheUserTreeIsLoadedOnce)
{
    // Libraries exists but has no lw folder below it. The package root then equals the user root,
    // and loading both without a check would count Handles.lwx twice.
    std::filesystem::create_directories(programDir() / "Libraries");
    WriteFileBytes(userLw() / "Handles" / "Handles.lwx", "ID\tFinish\r\nH1\tsteel\r\n");
    EXPECT_EQ(PackageLibraryRoot(), UserLibraryRoot());
    CADIndexFileList list;
    list.LoadFolder("Handles", true);
    EXPECT_EQ(1u, list.GetFileCount());
    EXPECT_EQ("steel", list.GetValue("H1", "Finish").bytes());
}

TEST_F(IndexFileTest, SubFoldersOfBothTreesWithoutRepeats)
{
    for (const char* f : {"Doors/Glass", "Doors/Wood", "Handles"})
        std::filesystem::create_directories(programLw() / f);
    // "Doors/wood" repeats the program tree's "Doors/Wood" in another case. The listing keeps the
    // program's spelling and puts the user's own folders, Alu and Mine, after the program's.
    for (const char* f : {"Doors/wood", "Doors/Alu", "Mine"})
        std::filesystem::create_directories(userLw() / f);
    EXPECT_EQ(Names(ListResourceSubFolders("Doors")), (TXStringArray{"Glass", "Wood", "Alu"}));
    EXPECT_EQ(Names(ListResourceRootFolders()), (TXStringArray{"Doors", "Handles", "Mine"}));
    EXPECT_TRUE(ListResourceSubFolders("Nothing").IsEmpty());
}

}  // namespace
