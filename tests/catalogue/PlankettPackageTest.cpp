/*
 * Stores records in a PlankettResourceInfos, lets it write its package folder beside the current
 * drawing and compares the resulting files byte for byte with literals or a fixture. The names of
 * the folder and files follow from the active document path, so the set-up points that path at
 * Kitchen.vwx before a test begins. Symbols go into the host drawing before the export, because
 * the library file in the package is filled from them. The last test takes the document path away
 * again and checks that nothing beside the drawing is removed.
 */
#include "SingletonsFixture.h"

#include <cstdio>

#include "catalogue/PlankettResourceInfos.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostDocument.h"
#include "sdk/NativePath.h"

namespace {

namespace fs = std::filesystem;

// Fields left out here keep the defaults of PlankettResourceInfo, and the expected rows depend on
// them, such as the zero markup and waste in the sales file.
PlankettResourceInfo Record(const char* name, const char* language, long type, long supplier, long flavour)
{
    PlankettResourceInfo r;
    r.name = name;
    r.language = language;
    r.type = type;
    r.supplier = supplier;
    r.flavour = flavour;
    return r;
}

class PlankettPackageTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        SingletonsFixture::SetUp();
        fs::create_directories(drawings());
        // Only the path is set; no Kitchen.vwx is written. Its stem supplies both the folder name
        // Kitchen and the Kitchen part of the file names.
        host().application().activeDocumentPath = NativePath::FromNative((drawings() / "Kitchen.vwx").string());
        hostdoc::HostDrawing empty;
        std::string error;
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without
        // this file on disk. The last test uses it as its witness.
        ASSERT_TRUE(SaveDrawing(empty, (drawings() / "empty.vwx").string(), error)) << error;
    }
    fs::path drawings() const { return userDir() / "drawings"; }
    fs::path package() const { return drawings() / "Kitchen"; }
    void AddSymbol(const char* name) { host().drawing().CreateSymbolDefinition(name, nullptr); }
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(package()))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order, so the names are sorted by byte value. That
        // explains the order of the expected list: upper case comes before lower case
        // (PLTechSpecENG before attributesDEU), and '.' before '_' (Kitchen.xml before
        // Kitchen_supplierDEU.txt).
        std::sort(names.begin(), names.end());
        return names;
    }
    // Symbol names in a library file.
    std::vector<std::string> Symbols(const fs::path& file)
    {
        hostdoc::HostDrawing library;
        std::string error;
        EXPECT_TRUE(LoadDrawing(library, file.string(), error)) << error;
        std::vector<std::string> names;
        // Asks for these four names only, so the result comes in this order and another symbol in
        // the library would go unnoticed. A new test symbol has to be added here to be seen.
        for (const char* name : {"Herd", "Herd-S", "Ofen", "Ofen-S"})
            if (library.GetNamedObject(name))
                names.push_back(name);
        return names;
    }
};

}  // namespace

TEST_F(PlankettPackageTest, KitchenPackageMatchesItsFixture)
{
    AddSymbol("Herd");
    // No record names Herd-S. It still has to arrive in the library file together with Herd, while
    // Ofen has no such companion and must come alone.
    AddSymbol("Herd-S");
    AddSymbol("Ofen");
    PlankettResourceInfos infos(LWTXStringArray{"DEU", "ENG"});
    PlankettResourceInfo deu = Record("Herd", "DEU", 4, 77, 3);
    // The empty middle value has to keep its column, so that 60 stays the third attribute and does
    // not slide into second place.
    deu.attributes = LWTXStringArray{"rot", "", "60"};
    // A tab separates columns in the data files, so this one must not reach the sales row as it
    // is: the expected text there is "Gas herd" with a space.
    deu.sales.description = "Gas\therd";
    deu.sales.cost = 100;
    infos.Store(deu);
    infos.Store(Record("Herd", "ENG", 4, 77, 3));
    // Not in the language list: exported with its type and supplier, but in no file.
    infos.Store(Record("Ofen", "FRA", 4, 77, 3));
    // Lies in the package folder before the export. The full listing below does not contain it, so
    // the export has to clear out what an earlier run left.
    WriteFileBytes(package() / "stale.txt", "left from before");
    // With this set, the one save below writes the package as well as Kitchen.plx; the other tests
    // call CreateArchive directly.
    infos.SetCreateArchive();
    ASSERT_TRUE(infos.SaveToDocumentFile());

    // F3T4S77 is flavour 3, type 4 and supplier 77 of the stored records. The library carries no
    // flavour (T4S77), and the type and supplier lists carry no ids at all. Each of the two
    // languages has five data files and four list files, which with Kitchen.xml and the library
    // makes 20.
    EXPECT_EQ((std::vector<std::string>{
                  "F3T4S77_Kitchen_PLDEU.txt", "F3T4S77_Kitchen_PLENG.txt", "F3T4S77_Kitchen_PLSalesDEU.txt",
                  "F3T4S77_Kitchen_PLSalesENG.txt", "F3T4S77_Kitchen_PLSalesSpecDEU.txt",
                  "F3T4S77_Kitchen_PLSalesSpecENG.txt", "F3T4S77_Kitchen_PLTechSpecDEU.txt",
                  "F3T4S77_Kitchen_PLTechSpecENG.txt", "F3T4S77_Kitchen_attributesDEU.lwx",
                  "F3T4S77_Kitchen_attributesENG.lwx", "Kitchen.xml", "Kitchen_supplierDEU.txt",
                  "Kitchen_supplierENG.txt", "Kitchen_supplierSpecDEU.txt", "Kitchen_supplierSpecENG.txt",
                  "Kitchen_typesDEU.txt", "Kitchen_typesENG.txt", "Kitchen_typesSpecDEU.txt",
                  "Kitchen_typesSpecENG.txt", "T4S77_Kitchen.vwx"}),
              Files());
    EXPECT_EQ(ReadFileBytes(SourceDir() / "tests/fixtures/catalogue/Kitchen.xml"), ReadFileBytes(package() / "Kitchen.xml"));
    EXPECT_EQ("4\tBlumen\r\n\r\n", ReadFileBytes(package() / "Kitchen_typesDEU.txt"));
    EXPECT_EQ("tablename:types\r\ncolumns:id|NUMERIC\tname|TEXT\r\nindexes:id|UNIQUE\r\n",
              ReadFileBytes(package() / "Kitchen_typesSpecDEU.txt"));
    // The supplier stands before the type here, 77 before 4. The row ends in a bare \n followed by
    // the closing \r\n, unlike the types, sales and attribute files, and the literal pins that.
    EXPECT_EQ("Herd\t77\t4\n\r\n", ReadFileBytes(package() / "F3T4S77_Kitchen_PLDEU.txt"));
    EXPECT_EQ("tablename:plankett\r\ncolumns:id|text\tsupplier|numeric\ttype|numeric\r\nindexes:id|PRIMARY\r\n",
              ReadFileBytes(package() / "F3T4S77_Kitchen_PLTechSpecDEU.txt"));
    EXPECT_EQ("tablename:plankett_sales\r\ncolumns:id|TEXT\tdescription|TEXT\tcost|NUMERIC\tmarkup|NUMERIC\twaste|NUMERIC"
              "\tunit|TEXT\tamount_per_unit|NUMERIC\tsupplier|TEXT\tsupplier_id|TEXT\r\nindexes:id, supplier_id\r\n",
              ReadFileBytes(package() / "F3T4S77_Kitchen_PLSalesSpecDEU.txt"));
    // Unset supplier texts are written as two quote characters, but the unset unit as an empty
    // column. Numbers have six decimals.
    EXPECT_EQ("Herd\tGas herd\t100.000000\t0.000000\t0.000000\t\t0.000000\t''\t''\r\n\r\n",
              ReadFileBytes(package() / "F3T4S77_Kitchen_PLSalesDEU.txt"));
    // The header prefixes each attribute column with the type, 4. It has four such columns
    // although the record has three values, so the row is one field shorter than the header.
    EXPECT_EQ("ID\t4_A1\t4_A2\t4_A3\t4_A4\r\nHerd\trot\t\t60\r\n\r\n",
              ReadFileBytes(package() / "F3T4S77_Kitchen_attributesDEU.lwx"));
    // Ofen is in the library although its only record is in a language that gets no data file.
    EXPECT_EQ((std::vector<std::string>{"Herd", "Herd-S", "Ofen"}), Symbols(package() / "T4S77_Kitchen.vwx"));
    EXPECT_TRUE(fs::exists(drawings() / "Kitchen.plx"));
}

TEST_F(PlankettPackageTest, FrontInsertableRowsAndUnsetIds)
{
    AddSymbol("Spuele");
    PlankettResourceInfos infos(LWTXStringArray{"ENG"});
    // Ids of -1 are not replaced or left out: they show up as T-1S-1 in the file names and as -1
    // in the row and the XML.
    PlankettResourceInfo front = Record("Spuele", "ENG", -1, -1, 1);
    front.front.minHeight = 700;
    front.front.hasBack = true;
    infos.Store(front);
    infos.CreateArchive();
    // Flavour 1 gives FI files with other columns than the PL ones: after name, supplier and type
    // comes minHeight (700), next to it minWidth, and at the end hasBack as 1 or 0.
    EXPECT_EQ("Spuele\t-1\t-1\t700.000000\t0.000000\t0.000000\t0.000000\t0.000000\t1\r\n\r\n",
              ReadFileBytes(package() / "F1T-1S-1_Kitchen_FIENG.txt"));
    EXPECT_TRUE(fs::exists(package() / "T-1S-1_Kitchen.vwx"));
    // Neither id has a name in the lists, so no list files.
    EXPECT_FALSE(fs::exists(package() / "Kitchen_typesENG.txt"));
    const std::string xml = ReadFileBytes(package() / "Kitchen.xml");
    EXPECT_NE(std::string::npos, xml.find("<install type=\"-1\" supplier=\"-1\">")) << xml;
    EXPECT_NE(std::string::npos, xml.find("<dbimport language=\"ENG\" mode=\"default\">")) << xml;
}

TEST_F(PlankettPackageTest, NumbersOfEveryLengthReachTheDataFilesWhole)
{
    AddSymbol("Spuele");
    PlankettResourceInfos infos(LWTXStringArray{"ENG"});
    PlankettResourceInfo front = Record("Spuele", "ENG", 4, 77, 1);
    // Written with %lf, 1e70 takes 71 digits, the point and six decimals, 78 characters in all,
    // and 1e66 takes 74. A number cut short on its way to the file would differ from the expected
    // text.
    front.front.minWidth = 1e70;
    front.sales.cost = 1e66;
    infos.Store(front);
    infos.CreateArchive();
    char width[128], cost[128];
    // The expected digits come from snprintf because neither value is exact in binary, so the
    // printed digits are not simply a one followed by zeros.
    std::snprintf(width, sizeof width, "%lf", 1e70);
    std::snprintf(cost, sizeof cost, "%lf", 1e66);
    const std::string tech = ReadFileBytes(package() / "F1T4S77_Kitchen_FIENG.txt");
    EXPECT_EQ("Spuele\t77\t4\t0.000000\t" + std::string(width) + "\t0.000000\t0.000000\t0.000000\t0\r\n\r\n", tech);
    const std::string sales = ReadFileBytes(package() / "F1T4S77_Kitchen_FISalesENG.txt");
    // find returning 0 means that the row starts with this text; the columns after the markup are
    // not compared.
    EXPECT_EQ(0u, sales.find("Spuele\t''\t" + std::string(cost) + "\t0.000000\t")) << sales;
}

TEST_F(PlankettPackageTest, OnlyTheDrawingsOwnFolderIsEverRemoved)
{
    // Undoes the path from SetUp. Without a document there is no package folder, so the export has
    // no folder it may clear, and the drawings folder must keep its file.
    host().application().activeDocumentPath = TXString();
    PlankettResourceInfos infos(LWTXStringArray{"DEU"});
    infos.CreateArchive();
    EXPECT_TRUE(PlankettResourceInfos::GetPackageFolder().IsEmpty());
    EXPECT_TRUE(fs::exists(drawings() / "empty.vwx"));
}
