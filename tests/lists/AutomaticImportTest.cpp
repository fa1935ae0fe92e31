// The automatic import of catalogue article files: the import folder and its settings file, one file per
// run in a fixed order, material files written as catalogue text files, fitting prices updated, the
// Backup copies, and what stays when a file cannot be read or written.

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "FileSizeLimit.h"
#include "core/files/LWLogger.h"
#include "database/tables/FittingsTables.h"
#include "lists/production/AVAutoImportListe.h"
#include "lists/production/AutomaticImport.h"
#include "materials/MaterialTableRows.h"
#include "model/materials/PartBoard.h"
#include "model/materials/Platten.h"
#include "model/partlists/CuttingListInfo.h"

namespace fs = std::filesystem;

namespace {

// One import line of fields 0 to 13.
std::string Line(std::initializer_list<const char*> fields)
{
    std::string line;
    for (const char* f : fields)
        line += (line.empty() ? "" : "\t") + std::string(f);
    return line + "\r\n";
}

const std::string kOakBoard = Line({"B1", "Oak 19", "Acme", "4711", "12,5", "m2", "1", "10", "20", "0", "0", "19", "G1", "oak"});
const std::string kCovering = Line({"C9", "Walnut veneer", "Acme", "C-9", "30", "m2", "1", "5", "10", "0", "0", "0.6", "", "walnut"});
// A new price for O'Brady's hinge (order number OB-HI1 in the sample hinges).
const std::string kHingePrice = Line({"HI-O'Brady", "O'Brady's hinge", "O'Brady Fittings", "OB-HI1", "7,25", "pc", "1"});

class AutomaticImportTest : public MaterialTablesFixture {
public:
    // For the checks of the case tables.
    std::string Query(const std::string& sql) { return Value(sql); }
    bool NoAlerts() { return alerts().Records().empty(); }
    fs::path ImportDir() const { return userDir(); }
    fs::path DataMaterials() const { return dataDir() / "Materials"; }
    void Drop(const std::string& name, const std::string& bytes) { WriteFileBytes(ImportDir() / name, bytes); }
    // The files of the import folder and its Backup folder, by relative path.
    std::set<std::string> ImportFiles() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(ImportDir())) {
            const std::string relative = fs::relative(entry.path(), ImportDir()).string();
            const bool candidate = relative.find('/') == std::string::npos || relative.rfind("Backup/", 0) == 0;
            if (entry.is_regular_file() && candidate)
                names.insert(relative);
        }
        return names;
    }
    std::string HingeCost(const char* orderNumber, std::string supplier)
    {
        for (size_t at = supplier.find('\''); at != std::string::npos; at = supplier.find('\'', at + 2))
            supplier.insert(at, 1, '\'');
        return Value("SELECT cost FROM hinges_sales WHERE supplier_id = '" + std::string(orderNumber) +
                     "' AND supplier = '" + supplier + "'");
    }
};

TEST_F(AutomaticImportTest, OneFilePerRunInItsOrder)
{
    const std::string boardsBefore = ReadFileBytes(MaterialsDir() / "Boards.txt");
    const struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        bool taken;
        std::set<std::string> left;
        std::function<void(AutomaticImportTest&)> check;
    } cases[] = {
        {"boards before coverings", {{"Boards.txt", kOakBoard}, {"Coverings.txt", kCovering}}, true, {"Coverings.txt"},
         [](AutomaticImportTest& t) {
             EXPECT_EQ("1", t.Query("SELECT count(*) FROM boards"));
             EXPECT_EQ("Oak 19", t.Query("SELECT description FROM boards WHERE id = 'B1'"));
             EXPECT_EQ("3", t.Query("SELECT count(*) FROM coverings"));
         }},
        {"only functional hardware", {{"FunctionalHardware.txt", kHingePrice}}, true, {"Backup/FunctionalHardware1.txt"},
         [](AutomaticImportTest& t) {
             EXPECT_EQ("7.25", t.HingeCost("OB-HI1", "O'Brady Fittings"));
             EXPECT_EQ(kHingePrice, ReadFileBytes(t.ImportDir() / "Backup/FunctionalHardware1.txt"));
         }},
        {"three files in Backup",
         {{"FunctionalHardware.txt", kHingePrice}, {"Backup/a.txt", "a"}, {"Backup/b", "b"}, {"Backup/c.csv", "c"}},
         true, {"Backup/a.txt", "Backup/b", "Backup/c.csv", "Backup/FunctionalHardware4.txt"}, nullptr},
        {"the next free backup number",
         {{"FunctionalHardware.txt", kHingePrice}, {"Backup/FunctionalHardware2.txt", "earlier"}}, true,
         {"Backup/FunctionalHardware2.txt", "Backup/FunctionalHardware3.txt"},
         [](AutomaticImportTest& t) {
             EXPECT_EQ("earlier", ReadFileBytes(t.ImportDir() / "Backup/FunctionalHardware2.txt"));
         }},
        {"an empty coverings file", {{"Coverings.txt", ""}}, true, {},
         [](AutomaticImportTest& t) {
             EXPECT_EQ("3", t.Query("SELECT count(*) FROM coverings"));
             EXPECT_FALSE(fs::exists(t.DataMaterials() / "Coverings.txt"));
             EXPECT_TRUE(t.NoAlerts());
         }},
        {"no import file", {}, false, {},
         [](AutomaticImportTest& t) {
             EXPECT_TRUE(fs::is_directory(t.DataMaterials()));
             EXPECT_EQ("21", t.Query("SELECT count(*) FROM boards"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(DataMaterials());
        fs::remove_all(ImportDir() / "Backup");
        for (const auto& [name, bytes] : c.files)
            Drop(name, bytes);
        db().Exec("UPDATE hinges_sales SET cost = 2.5 WHERE supplier_id = 'OB-HI1'");
        db().Exec("DROP TABLE IF EXISTS boards");
        db().ImportTables();

        EXPECT_EQ(c.taken, RunAutomaticImport());
        EXPECT_EQ(c.left, ImportFiles());
        if (c.check)
            c.check(*this);
        for (const std::string& name : c.left)
            fs::remove(ImportDir() / name);
    }
    // The program's catalogue file is never written: the data folder's copy stands in front of it.
    EXPECT_EQ(boardsBefore, ReadFileBytes(MaterialsDir() / "Boards.txt"));
}

// The sample supplier file data/AutoImport/Boards.txt replaces the boards table: every board of the sample
// catalogue is still there after the import, of its thickness and group, so each piece keeps the board of its
// own thickness (the oak drawer sides EI-16, the white bottoms SP-W8, the white 22 mm frames SW-W22) at the supplier's prices.
TEST_F(AutomaticImportTest, APieceKeepsItsBoardAfterTheSampleSuppliersFile)
{
    struct Board {
        std::string thickness, group;
    };
    std::map<std::string, Board> catalogue;
    const auto boards = [&] {
        std::map<std::string, Board> table;
        std::istringstream rows(Rows("SELECT id || ';' || thickness || ';' || groupid FROM boards ORDER BY id"));
        for (std::string row; std::getline(rows, row, '|');) {
            const size_t a = row.find(';'), b = row.rfind(';');
            table[row.substr(0, a)] = {row.substr(a + 1, b - a - 1), row.substr(b + 1)};
        }
        return table;
    };
    catalogue = boards();
    ASSERT_EQ(21u, catalogue.size());
    Drop("Boards.txt", ReadFileBytes(SourceDir() / "data" / "AutoImport" / "Boards.txt"));
    ASSERT_TRUE(RunAutomaticImport());
    const std::map<std::string, Board> imported = boards();
    for (const auto& [id, board] : catalogue) {
        SCOPED_TRACE(id);
        const auto it = imported.find(id);
        ASSERT_NE(it, imported.end()) << "the import lost the board";
        EXPECT_EQ(board.thickness, it->second.thickness);
        EXPECT_EQ(board.group, it->second.group);
    }
    EXPECT_EQ(catalogue.size(), imported.size());
    EXPECT_EQ("41.5", Value("SELECT cost FROM boards WHERE id = 'EI-19'")) << "the supplier's price";

    const struct {
        const char* article;
        double thickness;
        const char *board, *orderNumber;
    } pieces[] = {{"EI-19", 16, "EI-16", "OB-EI16"}, {"EI-19", 8, "EI-8", "OB-EI8"},
                  {"EI-19", 22, "EI-22", "OB-EI22"}, {"SP-W19", 8, "SP-W8", "NB-SP8"},
                  {"SP-W19", 16, "SP-W16", "NB-SP16"}, {"SW-W20", 10, "SW-W10", "NB-SW10"},
                  {"SW-W20", 22, "SW-W22", "NB-SW22"},
                  // A face-fixed back of 4 on the back board, a scribe's strip of 10 on the white chipboard.
                  {"MDF-8", 4, "MDF-4", "OB-MDF4"}, {"SP-W19", 10, "SP-W10", "NB-SP10"}};
    for (const auto& p : pieces) {
        SCOPED_TRACE(testing::Message() << p.article << " at " << p.thickness);
        CuttingListInfo record;
        record.SetArticleNo(p.article);
        record.SetOrderNumber("OLD");
        EXPECT_EQ(PartBoardChoice::kChanged, ChoosePartBoard(record, p.thickness));
        EXPECT_EQ(p.board, std::string(record.GetArticleNo().c_str()));
        EXPECT_EQ(p.orderNumber, std::string(record.GetOrderNumber().c_str()));
    }
}

TEST_F(AutomaticImportTest, TheFileLeftOverIsTakenByTheNextRun)
{
    Drop("Boards.txt", kOakBoard);
    Drop("Coverings.txt", kCovering);
    ASSERT_TRUE(RunAutomaticImport());
    ASSERT_TRUE(RunAutomaticImport());
    EXPECT_TRUE(ImportFiles().empty());
    EXPECT_EQ("1", Value("SELECT count(*) FROM coverings"));
    EXPECT_EQ("C9\t30.000000\t5.000000\t10.000000\tm2\tC-9\tAcme\tWalnut veneer\t1.000000\t0.600000\twalnut\r\n",
              ReadFileBytes(DataMaterials() / "Coverings.txt"));
    EXPECT_FALSE(RunAutomaticImport());
}

TEST_F(AutomaticImportTest, AFileThatCannotBeReadStaysAndTheNextIsTaken)
{
    // A file the text layer cannot load (beyond its 2 GB reach); sparse, so it costs no disk.
    const fs::path unreadable = ImportDir() / "Coverings.txt";
    WriteFileBytes(unreadable, "x");
    fs::resize_file(unreadable, (uintmax_t(3) << 30));
    Drop("Finishings.txt", Line({"F7", "Clear lacquer", "Acme", "F-7", "4", "m2", "1", "5", "25", "0", "0", "0", "", "gloss"}));

    EXPECT_TRUE(RunAutomaticImport());
    EXPECT_EQ(std::set<std::string>{"Coverings.txt"}, ImportFiles());
    EXPECT_EQ("3", Value("SELECT count(*) FROM coverings"));
    EXPECT_EQ("Clear lacquer", Value("SELECT description FROM finishings WHERE id = 'F7'"));
    EXPECT_TRUE(RunLogContains("the file cannot be read"));
    fs::remove(unreadable);

    // The functional hardware file alike: nothing is taken, it stays, and the log names it.
    const fs::path hardware = ImportDir() / "FunctionalHardware.txt";
    WriteFileBytes(hardware, "x");
    fs::resize_file(hardware, (uintmax_t(3) << 30));
    EXPECT_FALSE(RunAutomaticImport());
    EXPECT_EQ(std::set<std::string>{"FunctionalHardware.txt"}, ImportFiles());
    EXPECT_FALSE(fs::exists(ImportDir() / "Backup" / "FunctionalHardware1.txt"));
    bool logged = false;
    for (int32_t i = 0; i < LWLogger::Instance().CountEntries(); ++i) {
        const std::string text = LWLogger::Instance().GetEntry(size_t(i)).GetText().bytes();
        logged = logged || (text.find("cannot be read, the file stays") != std::string::npos &&
                            text.find("FunctionalHardware.txt") != std::string::npos);
    }
    EXPECT_TRUE(logged);
    fs::remove(hardware);
}

TEST_F(AutomaticImportTest, AWriteThatFailsKeepsTheCatalogueFileAndTable)
{
    WriteFileBytes(DataMaterials() / "Boards.txt", ReadFileBytes(MaterialsDir() / "Boards.txt"));
    std::string many;
    for (int i = 0; i < 2000; ++i)
        many += Line({("B" + std::to_string(i)).c_str(), "Board", "Acme", "1", "1", "m2", "1", "0", "0", "0", "0", "19", "G", "t"});
    Drop("Boards.txt", many);
    // Under the limit the database still takes a drop: only the large catalogue file meets the full disk.
    constexpr rlim_t kLimit = 60000;
    ASSERT_EQ(1, RunWithFileSizeLimit(kLimit, [&] {
        db().DropTable("boards");
        return !db().TableExists("boards");
    }));
    db().ImportTables();
    ASSERT_EQ("21", Value("SELECT count(*) FROM boards"));
    const std::map<std::string, std::string> before = FolderSnapshot(DataMaterials());
    const int result = RunWithFileSizeLimit(kLimit, [&] {
        const bool taken = ImportCatalogueTextFiles();
        return !taken && db().TableExists("boards");
    });
    EXPECT_EQ(1, result);
    EXPECT_EQ(before, FolderSnapshot(DataMaterials()));
    EXPECT_TRUE(fs::exists(ImportDir() / "Boards.txt"));
    EXPECT_EQ("21", Value("SELECT count(*) FROM boards"));
}

TEST_F(AutomaticImportTest, FittingPricesByOrderNumber)
{
    // The same order number and supplier in the caps: the hinges are asked first.
    db().Exec("INSERT INTO caps_sales (id, cost, supplier, supplier_id) VALUES ('CAP-X', 1, 'O''Brady Fittings', 'OB-HI1')");
    // Another supplier's article under the same order number keeps its own price.
    db().Exec("INSERT INTO hinges_sales (id, cost, supplier, supplier_id) VALUES ('HI-X', 9, 'Holm & Sohn', 'OB-HI1')");
    AVAutoImportListe list;
    auto add = [&](const char* id, const char* supplier, const char* orderNumber, double cost) {
        auto* r = new AVAutoImportArtikel;
        r->id = id;
        r->supplier = supplier;
        r->supplierId = orderNumber;
        r->cost = cost;
        list.Append(r);
    };
    add("nowhere", "Acme", "NONE-1", 1);             // sold by no table: skipped
    add("no order number", "Nordbeschlag", "", 99);  // never matches
    add("HI-O'Brady", "O'Brady Fittings", "OB-HI1", 7.25);
    add("HI-110", "Nordbeschlag", "NB-HI110", 3);
    db().Begin();
    AVAutoImportListeWriter writer(TXString(), AVAutoImportListeWriter::kFunctionalHardware);
    writer.WriteAll(list);
    db().Commit();

    EXPECT_EQ("7.25", HingeCost("OB-HI1", "O'Brady Fittings"));
    EXPECT_EQ("9", HingeCost("OB-HI1", "Holm & Sohn"));
    EXPECT_EQ("3", HingeCost("NB-HI110", "Nordbeschlag"));
    EXPECT_EQ("1", Value("SELECT cost FROM caps_sales WHERE id = 'CAP-X'"));
    EXPECT_EQ("0.05", Value("SELECT cost FROM caps_sales WHERE id = 'CAP-15'"));
    EXPECT_EQ("HI-O'Brady/HI-O'Brady/4/1|HI-110/HI-110/4/1", Changes());
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(AutomaticImportTest, TheBackupsReplayInPlaceByNumberUpToTheFolderFileCount)
{
    // Three files in Backup: numbers 1 to 3 are asked for, so 4 is not replayed; nothing moves.
    Drop("Backup/FunctionalHardware2.txt", Line({"HI-O'Brady", "O'Brady's hinge", "O'Brady Fittings", "OB-HI1", "8,5",
                                                 "pc", "1"}));
    Drop("Backup/notes.txt", "x");
    Drop("Backup/FunctionalHardware4.txt", Line({"HI-110", "Hinge", "Nordbeschlag", "NB-HI110", "6", "pc", "1"}));
    const std::string before = HingeCost("NB-HI110", "Nordbeschlag");
    ReplayFunctionalHardwareBackups();
    EXPECT_EQ("8.5", HingeCost("OB-HI1", "O'Brady Fittings"));
    EXPECT_EQ(before, HingeCost("NB-HI110", "Nordbeschlag"));
    EXPECT_EQ((std::set<std::string>{"Backup/FunctionalHardware2.txt", "Backup/FunctionalHardware4.txt",
                                     "Backup/notes.txt"}),
              ImportFiles());
    EXPECT_TRUE(NoAlerts());
}

TEST_F(AutomaticImportTest, TheImportFolderFromItsSettingsFile)
{
    const std::string user = NativePath::FolderFromNative(userDir().string()).bytes();
    const fs::path dialogs = userDir() / "data" / "Dialogs" / "Autoimport.txt";
    EXPECT_EQ(user, GetAutoImportFolder().bytes()) << "no settings file: the user folder";
    const struct {
        const char* file;
        std::string folder;
    } cases[] = {
        {"AutoImportPath:%APPDATA%/Import\r\n", user.substr(0, user.size() - 1) + "\\Import\\"},
        {"AutoImportPath:\r\n", "\\"},
        {"Other:1\r\n", "\\"},
        {"autoimportpath:D:\\Imp\\", "D:\\Imp\\"},
        {"", ""},  // cannot be read: the bare file names
    };
    for (const auto& c : cases) {
        WriteFileBytes(dialogs, c.file);
        EXPECT_EQ(c.folder, GetAutoImportFolder().bytes()) << c.file;
    }
    // The program folder's file comes first, for reading and for writing.
    WriteFileBytes(programDir() / "Autoimport.txt", "AutoImportPath:X:\\Drop\r\n");
    EXPECT_EQ("X:\\Drop\\", GetAutoImportFolder().bytes());
    SaveAutoImportFolder("D:\\Imp\\");
    EXPECT_EQ("AutoImportPath:D:\\Imp\r\n", ReadFileBytes(programDir() / "Autoimport.txt"));
    // A folder chosen without a separator keeps its last character.
    SaveAutoImportFolder("D:\\Imp");
    EXPECT_EQ("AutoImportPath:D:\\Imp\r\n", ReadFileBytes(programDir() / "Autoimport.txt"));
    EXPECT_EQ("", ReadFileBytes(dialogs));
    // Without a settings file nothing is stored.
    fs::remove(programDir() / "Autoimport.txt");
    fs::remove(dialogs);
    SaveAutoImportFolder("D:\\Imp\\");
    EXPECT_FALSE(fs::exists(dialogs));
    EXPECT_FALSE(fs::exists(programDir() / "Autoimport.txt"));
}

}  // namespace
