// Article import files read into records and written as catalogue lines; the handles info list; the
// document preparation's steps.

#include <filesystem>
#include <string>

#include "HostFixture.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "lists/production/AVAutoImportListe.h"
#include "lists/production/AVGriffeInfoListe.h"
#include "materials/DocumentPreparation.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

// Feeds small article files to the import reader and checks the records and catalogue lines that
// come out, then a handle info with its list, and last which steps a document preparation runs.
// The first fixture writes the given bytes to a file in the user folder and reads them into a
// list. The second puts counting callbacks in place of the import steps, so a test can tell which
// of them ran, and takes them out again afterwards.
class ArticleImportFileTest : public HostFixture {
protected:
    // The records of a file of these bytes.
    void Read(const std::string& bytes, AVAutoImportListe& list)
    {
        // One file name serves every call, so a test that reads several contents relies on each
        // write replacing the one before.
        const fs::path file = userDir() / "articles.txt";
        WriteFileBytes(file, bytes);
        AVAutoImportListeReader reader(NativePath::FromNative(file.string()));
        EXPECT_FALSE(reader.IsUnreadable());
        reader.ReadInto(list);
    }
};

TEST_F(ArticleImportFileTest, AnImportLineAsTheLineOfEachCatalogue)
{
    AVAutoImportListe list;
    // The two lines differ only in column 9, counted from 0: 0 in the first, 77 in the second. The
    // cost is written with a decimal comma, so 12,5 has to come out as 12.500000 below.
    Read("B1\tOak 19\tAcme\t4711\t12,5\tm2\t1\t10\t20\t0\t0\t19\tG1\toak\r\n"
         "B1\tOak 19\tAcme\t4711\t12,5\tm2\t1\t10\t20\t77\t0\t19\tG1\toak\r\n",
         list);
    ASSERT_EQ(2u, list.GetCount());
    const AVAutoImportArtikel& r = list.GetAt(0);
    // Each catalogue has its own column order. Of the four lines only the board line carries the
    // group G1, and only the finish line leaves out the thickness 19.
    EXPECT_EQ("B1\tOak 19\t19.000000\t12.500000\t10.000000\t20.000000\tm2\t4711\tAcme\t1.000000\tG1\toak\r\n",
              AVAutoImportListeWriter::BoardLine(r).bytes());
    EXPECT_EQ("B1\t12.500000\t10.000000\t20.000000\tm2\t4711\tAcme\tOak 19\t1.000000\t19.000000\toak\r\n",
              AVAutoImportListeWriter::CoveringLine(r).bytes());
    EXPECT_EQ("B1\t19.000000\t12.500000\t10.000000\t20.000000\tm2\t4711\tAcme\tOak 19\t1.000000\toak\t0.000000\r\n",
              AVAutoImportListeWriter::EdgeBandingLine(r).bytes());
    EXPECT_EQ("B1\t12.500000\t10.000000\t20.000000\tm2\t4711\tOak 19\t1.000000\tAcme\toak\r\n",
              AVAutoImportListeWriter::FinishLine(r).bytes());
    // Column 9 is kept and reaches no catalogue.
    const AVAutoImportArtikel& other = list.GetAt(1);
    EXPECT_EQ(77, other.reserved);
    for (auto line : {&AVAutoImportListeWriter::BoardLine, &AVAutoImportListeWriter::CoveringLine,
                      &AVAutoImportListeWriter::EdgeBandingLine, &AVAutoImportListeWriter::FinishLine})
        EXPECT_EQ(line(r).bytes(), line(other).bytes());
}

TEST_F(ArticleImportFileTest, WhichLinesAreArticles)
{
    const struct {
        const char* bytes;
        const char* ids;  // the ids read, "|" after each
    } cases[] = {
        {"# comment\r\nA\r\n#B\tx\r\n", "A|"},
        {" A\tx\r\nB\r\n", " A|B|"},                // a leading blank is part of the id
        {"A\r\n\r\n\r\nB\r\n", "A|B|"},             // empty lines between articles
        {"\r\nA\r\nB\r\n", ""},                     // an empty first line: no article at all
        {"A\nB\rC", "A|B|C|"},                      // LF, CR, and no end at the last line
        {"", ""},
    };
    for (const auto& c : cases) {
        AVAutoImportListe list;
        Read(c.bytes, list);
        // Ending each id with a bar makes blanks inside an id and the number of articles visible
        // in one compared text.
        std::string ids;
        for (size_t i = 0; i < list.GetCount(); ++i)
            ids += list.GetAt(i).id.bytes() + "|";
        EXPECT_EQ(c.ids, ids) << c.bytes;
    }
    // A short line gives empty texts and zeros.
    AVAutoImportListe list;
    // The line stops after field 4, the cost, so everything from the unit on has to come from the
    // defaults, and without an alert.
    Read("S1\tShort\tAcme\t9\t3,25\r\n", list);
    ASSERT_EQ(1u, list.GetCount());
    const AVAutoImportArtikel& r = list.GetAt(0);
    EXPECT_EQ(3.25, r.cost);
    EXPECT_EQ("", r.unit.bytes());
    EXPECT_EQ(0, r.thickness);
    EXPECT_EQ("", r.texture.bytes());
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(ArticleImportFileTest, AHandleInfoAndItsList)
{
    // Nine arguments fill more fields than that: H1 becomes both id and old id, and "brushed" both
    // drilling pattern and extra text. Group "0", unit "piece" and amount 1 are given by no
    // argument.
    auto* info = new AVGriffeInfo("H1", "Bar handle", "Acme", "A-1", "brushed", 4.5, 2, 25, 3);
    EXPECT_EQ("H1", info->GetId().bytes());
    EXPECT_EQ("H1", info->GetOldId().bytes());
    EXPECT_EQ("0", info->GetGroupId().bytes());
    EXPECT_EQ("", info->GetTexture().bytes());
    EXPECT_EQ("piece", info->GetUnit().bytes());
    EXPECT_EQ("A-1", info->GetOrderNumber().bytes());
    EXPECT_EQ("brushed", info->GetDrillingPattern().bytes());
    EXPECT_EQ("brushed", info->GetExtraText().bytes());
    EXPECT_EQ(0, info->GetThickness());
    EXPECT_EQ(4.5, info->GetCost());
    EXPECT_EQ(2, info->GetWaste());
    EXPECT_EQ(25, info->GetMarkup());
    EXPECT_EQ(1, info->GetAmountPerUnit());
    EXPECT_EQ(3, info->GetMode());
    info->SetExtraText("polished");
    EXPECT_EQ("polished", info->GetExtraText().bytes());

    auto* list = new AVGriffeInfoListe;
    // A null entry takes up a place in the list, which is why the info is found at index 1.
    list->Append(nullptr);
    list->Append(info);
    list->Append(nullptr);
    EXPECT_EQ(info, list->GetAt(1));
    delete list;  // null entries are skipped
}

// The preparation's steps, with the other subsystems' steps counted.
class DocumentPreparationTest : public HostFixture {
protected:
    // Static, because the callbacks registered in SetUp capture nothing and can reach only static
    // members.
    static inline int sImports = 0, sProfacto = 0, sFittings = 0;

    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        sImports = sProfacto = sFittings = 0;
        SetAutomaticImport([] { return ++sImports > 0; });
        SetProfactoImport([] { ++sProfacto; });
        SetFittingsCatalogueUpdate([] { ++sFittings; });
    }
    void TearDown() override
    {
        // The callbacks go first, so none of this fixture's counters is still hooked up for a
        // later test; the base class is torn down last, the reverse of SetUp.
        SetAutomaticImport(nullptr);
        SetProfactoImport(nullptr);
        SetFittingsCatalogueUpdate(nullptr);
        DestroyAllSingletons();
        ResetSQLTableClasses();
        ReleaseProgramFolders();
        HostFixture::TearDown();
    }
};

TEST_F(DocumentPreparationTest, TheSwitchesOfTheWorkshopPreferences)
{
    const fs::path data = userDir() / "data";
    fs::create_directories(data);
    StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false, true);
    const struct {
        const char* preferences;
        int imports, profacto;
    } cases[] = {
        {"AutoImport:\t1\r\nProfactoImport:\t0\r\n", 1, 0},
        {"AutoImport:\t0\r\nProfactoImport:\t1\r\n", 0, 1},
        {"AutoImport:\t0\r\nProfactoImport:\t0\r\n", 0, 0},
    };
    for (const auto& c : cases) {
        // Read afresh at every preparation.
        WriteFileBytes(data / "Settings" / "WorkshopPreferences.txt", c.preferences);
        // One test prepares the document three times, so the counts start again for each case. The
        // fittings update is expected once whatever the two switches say.
        sImports = sProfacto = sFittings = 0;
        EXPECT_TRUE(PrepareDocument()) << c.preferences;
        EXPECT_EQ(c.imports, sImports) << c.preferences;
        EXPECT_EQ(c.profacto, sProfacto) << c.preferences;
        EXPECT_EQ(1, sFittings) << c.preferences;
        EXPECT_NE(nullptr, SQLiteDB::Existing());
    }
}

TEST_F(DocumentPreparationTest, UnusableFoldersAnswerFalseAndRunNoStep)
{
    // No installation: the folder check fails (and says so).
    EXPECT_FALSE(PrepareDocument());
    // The counters only ever rise, so a sum of 0 proves that none of the three steps ran.
    EXPECT_EQ(0, sImports + sProfacto + sFittings);
    EXPECT_EQ(nullptr, SQLiteDB::Existing());
    EXPECT_TRUE(alerts().UnansweredQuestions().empty());
}

}  // namespace
