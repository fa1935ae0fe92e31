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
    AddItem(0, {{0, "B1"}, {1, "Oak board"}, {3, "42"}, {8, "19"}, {14, "pcs"}});
    AddItem(3, {{0, "E1"}, {1, "Oak edge"}, {3, "0.8"}, {7, "22"}, {8, "2"}});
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

// The ERP's numbers are held to the article import's rules: an item whose price or size is no number above
// 0, or whose numbers are negative, not finite or too large, never reaches the catalogue file; it stays in
// the exchange table, the run log names it and its number, and one alert tells of all of them.
TEST_F(ProfactoItemImportTest, AnItemOfNumbersNoBoardCanHaveStaysWithTheErpWithOneAlert)
{
    const struct {
        long type;
        const char* id;
        std::initializer_list<std::pair<int, const char*>> numbers;
        const char* logged;  // null: the item lands
    } items[] = {
        {0, "B-OK", {{3, "38.5"}, {8, "19"}, {4, "12"}, {5, "4"}}, nullptr},
        {0, "B-INF", {{3, "inf"}, {8, "19"}}, "item B-INF: the price \"inf\" is not a finite number"},
        {0, "B-NEG", {{3, "-38.5"}, {8, "-19"}}, "item B-NEG: the price \"-38.5\" is not above 0"},
        {0, "B-THIN", {{3, "38.5"}, {8, "-19"}}, "item B-THIN: the thickness \"-19\" is not above 0"},
        {0, "B-HUGE", {{3, "1e308"}, {8, "1e308"}}, "item B-HUGE: the price \"1e308\" is too large"},
        {0, "B-NAN", {{3, "nan"}, {8, "19"}}, "item B-NAN: the price \"nan\" is not a finite number"},
        {0, "B-FREE", {{8, "19"}}, "item B-FREE: the price is missing"},
        {0, "B-TEXT", {{3, "cheap"}, {8, "19"}}, "item B-TEXT: the price \"cheap\" is no number"},
        {0, "B-NOSIZE", {{3, "38.5"}}, "item B-NOSIZE: the thickness is missing"},
        {0, "B-WASTE", {{3, "38.5"}, {8, "19"}, {17, "-5"}}, "item B-WASTE: the waste \"-5\" is negative"},
        {0, "B-MARKUP", {{3, "38.5"}, {8, "19"}, {4, "1e400"}}, "item B-MARKUP: the markup \"1e400\" is not a finite number"},
        {3, "E-NARROW", {{3, "0.8"}, {8, "2"}, {7, "0"}}, "item E-NARROW: the width \"0\" is not above 0"},
        {3, "E-OK", {{3, "0.8"}, {8, "2"}, {7, "22"}}, nullptr},
        {1000, "H-OK", {{3, "3.2"}}, nullptr},
        {1000, "H-NEG", {{3, "-3.2"}}, "item H-NEG: the price \"-3.2\" is not above 0"},
    };
    Request();
    for (const auto& item : items) {
        std::vector<std::pair<int, const char*>> values{{0, item.id}};
        values.insert(values.end(), item.numbers.begin(), item.numbers.end());
        std::string columns = "itemtype", marks = "?";
        SQLParams params{item.type};
        for (const auto& [column, text] : values) {
            char name[8];
            std::snprintf(name, sizeof name, "c%02d", column);
            columns += std::string(", ") + name;
            marks += ", ?";
            params.emplace_back(text);
        }
        db().Exec(("INSERT INTO profacto.Items (" + columns + ") VALUES (" + marks + ")").c_str(), params);
    }
    alerts().ClearRecords();
    ImportProfactoItems();
    const std::string catalogue = FileText(Materials("Boards.txt")) + FileText(Materials("EdgeBandings.txt"));
    std::string staying;
    for (const auto& item : items) {
        SCOPED_TRACE(item.id);
        const bool lands = item.logged == nullptr;
        // Functional hardware becomes the automatic import's delivery file, not a catalogue file here.
        if (item.type != 1000) {
            EXPECT_EQ(lands, catalogue.find(std::string(item.id) + "\t") != std::string::npos) << catalogue;
        }
        if (!lands) {
            EXPECT_TRUE(RunLogContains(std::string("ERP item import: ") + item.logged + "; it stays in the exchange database"));
            staying += (staying.empty() ? "" : "|") + std::string(item.id);
        }
    }
    EXPECT_EQ(staying, Rows("SELECT c00 FROM profacto.Items ORDER BY rowid"));
    // No number of the file is beyond what a board can have.
    EXPECT_EQ(std::string::npos, catalogue.find("inf")) << catalogue;
    EXPECT_EQ(std::string::npos, catalogue.find("\t-")) << catalogue;
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_EQ("12 items of the ERP's delivery were not taken into the catalogue: their price or size is no number "
              "above 0, or a number is negative, not finite or too large.",
              alerts().Records()[0].text.bytes());
    EXPECT_TRUE(RunLogContains("ERP item import: 12 items left in the exchange database"));
    EXPECT_EQ("1", Processed());
}

TEST_F(ProfactoItemImportTest, NoRequestNoItemsOrAFailedWrite)
{
    // Items without a request stay where they are.
    AddItem(0, {{0, "B1"}, {3, "40"}, {8, "19"}});
    ImportProfactoItems();
    EXPECT_EQ("1", Value("SELECT count(*) FROM profacto.Items"));
    EXPECT_FALSE(std::filesystem::exists(Materials("Boards.txt")));

    // A board file that cannot be replaced keeps the boards and the request for the next run.
    Request();
    AddItem(1000, {{0, "H1"}, {3, "2.5"}});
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

// The log tells the length the catalogue line of a refused item would have, and a cut description leaves
// a line of exactly the longest length the catalogue reads: the numbers are those of the written lines.
TEST_F(ProfactoItemImportTest, TheLogTellsTheLengthsOfTheLinesThatWouldNotFit)
{
    Request();
    // Group and supplier named, so that the id is no fallback of theirs and stands once in the line. The
    // line of "L" is 65 characters long, 58 without its description.
    const auto add = [this](const std::string& id, const std::string& description) {
        AddRawItem(0, {{0, id}, {1, description}, {3, "20"}, {8, "19"}, {12, "G"}, {20, "S"}});
    };
    add("L", "Long id");
    add(std::string(3000, 'i'), "Long id");
    add("C", std::string(5000, 'd'));
    add(std::string(1989, 'e'), "Long id");  // one character of the description left
    add(std::string(1990, 'f'), "Long id");  // the whole description would have to go
    ImportProfactoItems();

    std::istringstream boards(FileText(Materials("Boards.txt")));
    std::vector<std::string> lines;
    for (std::string line; std::getline(boards, line);)
        lines.push_back(line.substr(0, line.find('\r')));
    ASSERT_EQ(3u, lines.size());
    ASSERT_EQ(0u, lines[0].find("L\tLong id\t"));
    ASSERT_EQ(65u, lines[0].size());
    ASSERT_EQ(0u, lines[1].find("C\td"));
    EXPECT_EQ(LWDatei::kMaxLine, lines[1].size());
    const size_t description = lines[1].find('\t', 2) - 2;
    EXPECT_EQ(std::string(description, 'd'), lines[1].substr(2, description));
    EXPECT_EQ(0u, lines[2].find(std::string(1989, 'e') + "\tL\t")) << lines[2].substr(1980, 20);
    EXPECT_EQ(LWDatei::kMaxLine, lines[2].size());

    const struct {
        std::string item, note;
    } notes[] = {
        {std::string(60, 'i'), "its catalogue line would be " + std::to_string(65 + 2999) +
                                   " characters long, more than 2047; it stays in the exchange database"},
        {"C", "its description was cut to " + std::to_string(description) + " characters to fit the catalogue line"},
        {std::string(60, 'e'), "its description was cut to 1 characters to fit the catalogue line"},
        {std::string(60, 'f'), "its catalogue line would be 2054 characters long, more than 2047; it stays in the "
                               "exchange database"},
    };
    for (const auto& n : notes)
        EXPECT_TRUE(RunLogContains("ERP item import: item " + n.item + ": " + n.note)) << n.note;
    EXPECT_EQ("1", Processed());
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
