#include <fstream>
#include <sstream>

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

}  // namespace
#endif
