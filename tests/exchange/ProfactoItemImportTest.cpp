#include <fstream>
#include <sstream>

#include "FileSizeLimit.h"
#include "ProfactoFixture.h"
#include "exchange/ProfactoItemImport.h"

#if !defined(LW_CATALOGUE_ONLY_EDITION)
namespace {

class ProfactoItemImportTest : public ProfactoFixture {
protected:
    // One item row: the listed columns set, the others empty.
    void AddItem(long type, std::initializer_list<std::pair<int, const char*>> values)
    {
        std::string columns = "itemtype", marks = "?";
        SQLParams params{type};
        for (const auto& [column, text] : values) {
            char name[8];
            std::snprintf(name, sizeof name, "c%02d", column);
            columns += std::string(", ") + name;
            marks += ", ?";
            params.emplace_back(text);
        }
        db().Exec(("INSERT INTO profacto.Items (" + columns + ") VALUES (" + marks + ")").c_str(), params);
    }
    // As AddItem, with texts that may hold any byte.
    void AddRawItem(long type, const std::vector<std::pair<int, std::string>>& values)
    {
        std::string columns = "itemtype", marks = "?";
        SQLParams params{type};
        for (const auto& [column, text] : values) {
            char name[8];
            std::snprintf(name, sizeof name, "c%02d", column);
            columns += std::string(", ") + name;
            marks += ", ?";
            params.emplace_back(TXString(text));
        }
        db().Exec(("INSERT INTO profacto.Items (" + columns + ") VALUES (" + marks + ")").c_str(), params);
    }
    void Request() { db().Exec("INSERT INTO profacto.Messages (messid, creator, messagetype, processed) VALUES (1, 1, 0, 0)"); }
    std::string Processed() { return Value("SELECT processed FROM profacto.Messages WHERE messid = 1"); }
    std::filesystem::path Materials(const std::string& name) const { return dataDir() / "Materials" / name; }
    std::string FileText(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ProfactoItemImportTest, ARowReadsByPositionWithFallbacks)
{
    const auto row = [](std::initializer_list<std::pair<size_t, const char*>> values) {
        std::vector<TXString> columns(21);
        for (const auto& [column, text] : values)
            columns[column] = text;
        return columns;
    };
    AVAutoImportArtikel a = ProfactoItemFromColumns(row({{0, "B1"}, {1, "Oak"}, {4, "12"}, {5, "4"}, {14, "pcs"}}), 0);
    EXPECT_EQ("B1", a.supplierId.bytes());  // column 20 empty
    EXPECT_EQ("B1", a.groupId.bytes());     // column 12 empty as well
    EXPECT_EQ(3.0, a.markup);
    EXPECT_EQ("m2", a.unit.bytes());
    a = ProfactoItemFromColumns(row({{0, "B1"}, {3, "x"}, {4, "12"}, {5, "-1"}, {12, "G"}, {20, "S7"}}), 0);
    EXPECT_EQ("S7", a.supplierId.bytes());
    EXPECT_EQ("G", a.groupId.bytes());
    EXPECT_EQ(0.0, a.markup);
    EXPECT_EQ(0.0, a.cost);
    // A short row: the missing columns are empty and count 0.
    a = ProfactoItemFromColumns({"H1", "Hinge", "", "2.5"}, 1500);
    EXPECT_EQ(2.5, a.cost);
    EXPECT_EQ("", a.texture.bytes());

    const struct {
        const char* unit;
        long type;
        const char* result;
    } units[] = {{"STK", 0, "STK"}, {"pcs", 0, "m2"}, {"pcs", 1, "m2"}, {"pcs", 2, "l"}, {"", 3, "m"},
                 {"pcs", 1000, "piece"}, {"M2", 3, "M2"}, {"Stk.", 1500, "Stk."}};
    for (const auto& u : units)
        EXPECT_EQ(u.result, ItemUnitText(u.unit, u.type).bytes()) << u.unit << " " << u.type;
    EXPECT_EQ(0.0, ProfactoNumber("12abc"));
    EXPECT_EQ(12.0, ProfactoNumber("12"));
}

TEST_F(ProfactoItemImportTest, ARequestTakesEachKindIntoItsCatalogueFile)
{
    Request();
    AddItem(0, {{0, "B1"}, {1, "Oak board"}, {8, "19"}, {14, "pcs"}});
    AddItem(3, {{0, "E1"}, {1, "Oak edge"}});
    for (long type : {999L, 2000L})
        AddItem(type, {{0, "other"}});
    ImportProfactoItems();
    EXPECT_EQ("1", Processed());
    const std::string boards = FileText(Materials("Boards.txt"));
    EXPECT_NE(std::string::npos, boards.find("B1\tOak board\t19.000000\t")) << boards;
    EXPECT_NE(std::string::npos, boards.find("\tm2\t")) << boards;
    EXPECT_NE(std::string::npos, FileText(Materials("EdgeBandings.txt")).find("E1\t"));
    EXPECT_FALSE(std::filesystem::exists(Materials("Coverings.txt")));
    EXPECT_EQ("999|2000", Rows("SELECT itemtype FROM profacto.Items ORDER BY itemtype"));
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(ProfactoItemImportTest, NoRequestNoItemsOrAFailedWrite)
{
    // Items without a request stay where they are.
    AddItem(0, {{0, "B1"}});
    ImportProfactoItems();
    EXPECT_EQ("1", Value("SELECT count(*) FROM profacto.Items"));
    EXPECT_FALSE(std::filesystem::exists(Materials("Boards.txt")));

    // A board file that cannot be replaced keeps the boards and the request for the next run.
    Request();
    AddItem(1000, {{0, "H1"}});
    std::filesystem::create_directories(Materials("Boards.txt"));
    ImportProfactoItems();
    EXPECT_EQ("0", Processed());
    EXPECT_EQ("0", Rows("SELECT itemtype FROM profacto.Items"));
    EXPECT_TRUE(RunLogContains("catalogue file of the boards cannot be written"));

    // A request without items: no file written, the request still marked.
    std::filesystem::remove_all(Materials("Boards.txt"));
    db().Exec("DELETE FROM profacto.Items");
    ImportProfactoItems();
    EXPECT_EQ("1", Processed());
    EXPECT_FALSE(std::filesystem::exists(Materials("Boards.txt")));
}

// Texts of the ERP reach the boards file as one field each: a line break, a TAB or a NUL in them would
// invent a board, shift the columns or end the file. A description too long for the catalogue line is
// cut so that the row reads back whole; an item whose line cannot be made to fit stays with the ERP.
TEST_F(ProfactoItemImportTest, ItemTextsStayInTheirFieldsAndOnlyItemsThatLandLeaveTheExchange)
{
    Request();
    AddRawItem(0, {{0, "B1"}, {1, "Oak\r\nB9\tInvented\t19\t0.01"}, {3, "42"}, {8, "19"}, {12, "G1"}});
    AddRawItem(0, {{0, "B2"}, {1, std::string("Bir\0ch", 6)}, {3, "30"}, {8, "18"}, {12, "G2"}, {15, "tex\tture"}});
    AddRawItem(0, {{0, "B3"}, {1, std::string(100000, 'd')}, {3, "25"}, {8, "16"}, {12, "G3"}});
    AddRawItem(0, {{0, std::string(3000, 'i')}, {1, "Long id"}, {3, "20"}, {8, "19"}});
    AddRawItem(0, {{0, "#B5"}, {1, "Comment"}, {3, "20"}, {8, "19"}});
    ImportProfactoItems();

    std::istringstream boards(FileText(Materials("Boards.txt")));
    std::vector<std::string> lines;
    for (std::string line; std::getline(boards, line);)
        lines.push_back(line);
    ASSERT_EQ(3u, lines.size());
    for (const std::string& line : lines) {
        EXPECT_EQ(11, std::count(line.begin(), line.end(), '\t')) << line.substr(0, 80);
        EXPECT_EQ(std::string::npos, line.find('\0'));
        EXPECT_LE(line.size() - 1, LWDatei::kMaxLine);  // the CR left by getline
    }
    EXPECT_EQ(0u, lines[0].find("B1\tOak  B9 Invented 19 0.01\t19.000000\t42.000000\t")) << lines[0];
    EXPECT_EQ(0u, lines[1].find("B2\tBir ch\t18.000000\t30.000000\t")) << lines[1];
    EXPECT_NE(std::string::npos, lines[1].find("\tG2\ttex ture\r"));
    EXPECT_EQ(0u, lines[2].find("B3\tddd"));
    EXPECT_NE(std::string::npos, lines[2].find("\t25.000000\t"));
    EXPECT_NE(std::string::npos, lines[2].find("\tG3\t\r"));
    EXPECT_TRUE(RunLogContains("ERP item import: item B3: its description was cut to "));
    EXPECT_TRUE(RunLogContains("more than 2047; it stays in the exchange database"));
    EXPECT_TRUE(RunLogContains("ERP item import: item #B5: its id begins with \"#\"; it stays in the exchange database"));
    // Only the two refused items are left; the rest of the delivery is done.
    EXPECT_EQ("3000|#B5", Rows("SELECT CASE WHEN length(c00) > 100 THEN length(c00) ELSE c00 END FROM profacto.Items ORDER BY rowid"));
    EXPECT_EQ("1", Processed());
    EXPECT_EQ(0u, CriticalAlerts());
}

// On a full disk the boards file cannot be written: the catalogue files, the items and the request stay
// as they were, and the user is told once.
TEST_F(ProfactoItemImportTest, AFullDiskLeavesCatalogueAndExchangeAsTheyWereWithOneAlert)
{
    // Short items: their catalogue lines, numbers written out, take more room than their rows.
    Request();
    db().Begin();
    for (int i = 0; i < 5000; ++i)
        AddItem(0, {{0, ("B" + std::to_string(i)).c_str()}, {3, "12"}, {8, "19"}});
    db().Commit();
    std::filesystem::create_directories(Materials(""));
    WriteFileBytes(Materials("Boards.txt"), "OLD\tOld board\t19\t1\t0\t0\tm2\t\t\t1\t\t\r\n");
    const auto before = FolderSnapshot(dataDir() / "Materials");
    const std::string items = Rows("SELECT c00 FROM profacto.Items ORDER BY rowid");
    const rlim_t limit = std::max(std::filesystem::file_size(dbFile()),
                                  std::filesystem::file_size(userDir() / "exchange" / "profacto lindwerk integration.db")) + 4096;
    const int result = RunWithFileSizeLimit(limit, [&] {
        alerts().ClearRecords();
        ImportProfactoItems();
        return CriticalAlerts() == 1 && alerts().Records().size() == 1 &&
               alerts().Records()[0].text.bytes().find("ERP's items of the boards") != std::string::npos;
    });
    EXPECT_EQ(1, result);
    EXPECT_TRUE(before == FolderSnapshot(dataDir() / "Materials"));
    EXPECT_TRUE(items == Rows("SELECT c00 FROM profacto.Items ORDER BY rowid"));
    EXPECT_EQ("0", Processed());
}

}  // namespace
#endif
