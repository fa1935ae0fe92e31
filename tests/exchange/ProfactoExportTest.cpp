#include "FileSizeLimit.h"
#include "ProfactoFixture.h"
#include "exchange/ProfactoExport.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "host/document/HostDrawing.h"

#if !defined(LW_CATALOGUE_ONLY_EDITION)
namespace {

class ProfactoExportTest : public ProfactoFixture {
protected:
    void SetUp() override
    {
        ProfactoFixture::SetUp();
        RegisterProfactoExport();
        Switch("1");
    }
    void Switch(const char* on) { WriteData("Settings/WorkshopPreferences.txt", std::string("ProfactoExport:\t") + on + "\r\n"); }

    // A cabinet unit of project A17, position 1 unless given, with the given parts (part number, laminate 1).
    void AddUnit(const char* id, std::initializer_list<std::pair<int, const char*>> parts, const char* type = "LW KM PIO",
                 const char* position = "1")
    {
        tracker->BeginUpdate(TXString(id), {6});
        tracker->SetText(id, 0, "part_type", type);
        tracker->SetText(id, 0, "jobd_projectid", "A17");
        tracker->SetText(id, 0, "jobd_positionnumber", position);
        tracker->SetText(id, 0, "unit_unitname", "Base 60");
        tracker->SetReal(id, 0, "unit_unitheight", 720);
        tracker->SetReal(id, 0, "unit_unitwidth", 600);
        tracker->SetReal(id, 0, "unit_unitdepth", 560);
        int p = 0;
        for (const auto& [number, laminate] : parts) {
            tracker->SetInt(id, p, "part_partnumber", number);
            tracker->SetInt(id, p, "part_boardcount", 1);
            tracker->SetReal(id, p, "part_depth", 19);
            tracker->SetText(id, p, "part_covering1", "back");
            tracker->SetText(id, p, "part_covering2", "front");
            tracker->SetReal(id, p, "part_edge1thickness", 2);
            if (*laminate)
                tracker->SetText(id, p, "part_laminate1", laminate);
            ++p;
        }
        tracker->EndUpdate();
    }
    // The document's job data with its positions (number, description, quantity).
    void AddDocument(std::initializer_list<std::array<const char*, 3>> positions, const char* project = "A17")
    {
        tracker->BeginUpdate(TXString("DOC"), {5});
        tracker->SetText("DOC", 0, "part_type", "LW Document");
        tracker->SetText("DOC", 0, "jobd_projectid", project);
        tracker->SetInt("DOC", 0, "jobp_numpositions", static_cast<int32_t>(positions.size()));
        int i = 0;
        for (const auto& [number, description, quantity] : positions) {
            tracker->SetText("DOC", 0, "jobp_positionname_" + std::to_string(i), number);
            tracker->SetText("DOC", 0, "jobp_positiondesciption_" + std::to_string(i), description);
            tracker->SetText("DOC", 0, "jobp_positionquantity_" + std::to_string(i), quantity);
            ++i;
        }
        tracker->EndUpdate();
    }
    std::string Count(const char* table) { return Value(std::string("SELECT count(*) FROM profacto.") + table); }
    std::string Messages()
    {
        return Rows("SELECT messagetype || ':' || projectno || ':' || positionno FROM profacto.Messages ORDER BY messid");
    }
};

TEST_F(ProfactoExportTest, CuttingListChangesRewriteEveryObjectsRows)
{
    AddUnit("U1", {{1, "L1"}, {2, ""}});
    AddUnit("U2", {{1, ""}});
    EXPECT_EQ("3", Count("Parts"));
    EXPECT_EQ("9", Count("Coverings"));  // three per part, laminates or not
    EXPECT_EQ("2", Count("Objects"));
    EXPECT_EQ("A17|1|1|U1|1|19.000000|front|back|19.000000|2.0|Stk",
              Rows("SELECT projectno || '|' || positionno || '|' || partno || '|' || unituid || '|' || quantity || '|' || "
                   "edge1thck || '|' || laminate1front || '|' || laminate1back || '|' || edge4thck || '|' || edge1width "
                   "|| '|' || uom FROM profacto.Parts WHERE unituid = 'U1' AND partno = 1"));
    EXPECT_EQ("1:L1|2:|3:", Rows("SELECT elementno || ':' || itemno FROM profacto.Coverings WHERE unituid = 'U1' AND "
                                 "partid = 1 ORDER BY elementno"));
    EXPECT_EQ("720.0|600.0|560.0|Base 60",
              Rows("SELECT length || '|' || width || '|' || thickness || '|' || itemno FROM profacto.Objects WHERE unituid = 'U2'"));
    // Only one waiting message per project, position and kind.
    EXPECT_EQ("6:A17:1", Messages());

    const std::string before = Rows("SELECT caduuid FROM profacto.Parts ORDER BY rowid");
    AddUnit("U2", {{1, ""}});
    EXPECT_EQ("3", Count("Parts"));
    const std::string after = Rows("SELECT caduuid FROM profacto.Parts ORDER BY rowid");
    EXPECT_EQ(before.size(), after.size());
    for (size_t at = 0; at + 38 <= before.size(); at += 39)
        EXPECT_EQ(std::string::npos, after.find(before.substr(at, 38)));
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(ProfactoExportTest, ProjectDataChangesRenewPositionsOnly)
{
    AddUnit("U1", {{1, ""}});
    db().Exec("DELETE FROM profacto.Parts");
    db().Exec("DELETE FROM profacto.Messages");
    AddDocument({{"1", "Kitchen", "1"}, {"2,50", "Hall", "2"}, {"3", "", "1"}});
    EXPECT_EQ("0", Count("Parts"));
    EXPECT_EQ("A171|1|Kitchen|A172.5|2.50|Hall",
              Rows("SELECT projectposcombi || '|' || positionno || '|' || description FROM profacto.Projectpositions "
                   "ORDER BY rowid"));
    EXPECT_EQ("5:A17:0", Messages());
    // The next export finds the positions again and updates them in place.
    AddDocument({{"1", "Kitchen left", "1"}, {"2,50", "Hall", "3"}});
    EXPECT_EQ("2", Count("Projectpositions"));
    EXPECT_EQ("Kitchen left|3", Rows("SELECT group_concat(description, '|') FROM (SELECT description FROM "
                                     "profacto.Projectpositions WHERE positionno = '1') UNION ALL SELECT quantity FROM "
                                     "profacto.Projectpositions WHERE positionno = '2.50'"));
    EXPECT_EQ("5:A17:0", Messages());
    // Without a project number no position is stored, the message is posted all the same.
    AddDocument({{"1", "x", "1"}}, "");
    EXPECT_EQ("2", Count("Projectpositions"));
    EXPECT_EQ("5:A17:0|5::0", Messages());
}

// Positions the ERP wrote itself with a decimal comma are the package's positions in their point form:
// the first export updates them in place rather than adding a twin row, and every table names them so.
TEST_F(ProfactoExportTest, PositionsWrittenWithACommaAreOnePositionInEveryTable)
{
    db().Exec("INSERT INTO profacto.Projectpositions (projectposcombi, projectno, positionno, quantity, description) "
              "VALUES ('A172.5', 'A17', '2,50', '1', 'Hall'), ('A1710', 'A17', '10', '1', 'Bath')");
    AddDocument({{"2,50", "Hall left", "2"}, {"2.50", "Hall left", "3"}, {"10", "Bath", "4"}});
    EXPECT_EQ("A172.5|2.50|3|Hall left|A1710|10|4|Bath",
              Rows("SELECT projectposcombi || '|' || positionno || '|' || quantity || '|' || description FROM "
                   "profacto.Projectpositions ORDER BY rowid"));
    EXPECT_TRUE(ProfactoDatabase::PositionExists("A17", "2.50"));
    EXPECT_FALSE(ProfactoDatabase::PositionExists("A17", "2.5"));
    // The cutting-list rows of a unit in that position name it in the same form, so the ERP finds them
    // under its position.
    AddUnit("U1", {{1, "L1"}}, "LW KM PIO", "2,50");
    for (const char* table : {"Parts", "Coverings", "Objects"})
        EXPECT_EQ("2.50", Rows(std::string("SELECT DISTINCT positionno FROM profacto.") + table)) << table;
    EXPECT_EQ("6:A17:2.50", Rows("SELECT messagetype || ':' || projectno || ':' || positionno FROM profacto.Messages "
                                 "WHERE messagetype = 6"));
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(ProfactoExportTest, IgnoredEntriesDocumentsAndTheSwitch)
{
    AddUnit("ignore_uuid", {{1, "L1"}});
    EXPECT_EQ("0", Count("Parts"));
    EXPECT_EQ("0", Count("Coverings"));
    EXPECT_EQ("1", Count("Objects"));
    EXPECT_EQ("6:A17:1", Messages());
    AddDocument({{"1", "Kitchen", "1"}});
    EXPECT_EQ("1", Count("Objects"));  // a document is no object

    Switch("0");
    const std::string before = Rows("SELECT count(*) FROM profacto.Objects") + Messages() +
                               Rows("SELECT count(*) FROM profacto.Projectpositions");
    AddUnit("U9", {{1, "L1"}});
    AddDocument({{"9", "More", "1"}});
    EXPECT_EQ(before, Rows("SELECT count(*) FROM profacto.Objects") + Messages() +
                          Rows("SELECT count(*) FROM profacto.Projectpositions"));
    EXPECT_EQ("0", Count("Parts"));
    // A preferences file without the key leaves the export off.
    WriteData("Settings/WorkshopPreferences.txt", "AutoImport:\t0\r\n");
    AddUnit("U9", {{1, "L1"}});
    EXPECT_EQ("0", Count("Parts"));
    // So does a missing file, without an alert.
    std::filesystem::remove(dataDir() / "Settings/WorkshopPreferences.txt");
    AddUnit("U9", {{1, "L1"}});
    EXPECT_EQ("0", Count("Parts"));
    EXPECT_TRUE(alerts().Records().empty());
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(ProfactoExportTest, DrawingObjectsTheTrackerHasNotSeenKeepTheirRowsAndOnlyGoneOnesLoseThem)
{
    // A tracked object of the drawing whose rows a fresh tracker does not hold yet.
    std::string placed;
    SetDataTrackerWriter("LW Worktop", [&](MCObjectHandle object) {
        LWUUIDObject identity(object);
        identity.EnsureUUID();
        const TXString id = identity.GetUUID();
        placed = id.bytes();
        tracker->BeginUpdate(id, {6});
        tracker->SetText(id, 0, "part_type", "LW Worktop");
        tracker->SetText(id, 0, "jobd_projectid", "A17");
        tracker->SetText(id, 0, "jobd_positionnumber", "1");
        tracker->SetInt(id, 0, "part_partnumber", 1);
        tracker->EndUpdate();
    });
    hostdoc::HostDrawing& drawing = host().drawing();
    if (!drawing.IsPluginTypeRegistered("LW Worktop"))
        drawing.RegisterPluginType("LW Worktop", {}, nullptr);
    drawing.CreatePluginObject("LW Worktop", WorldPt(0, 0), 0);
    // Rows of an earlier run: the worktop's and those of a unit no longer drawn.
    db().Exec("INSERT INTO profacto.Parts (projectno, positionno, partno, unituid) VALUES ('A17', '1', 7, 'GONE')");

    AddUnit("U1", {{1, ""}});
    ASSERT_FALSE(placed.empty());
    EXPECT_EQ("1", Rows("SELECT count(*) FROM profacto.Parts WHERE unituid = '" + placed + "'"));
    EXPECT_EQ("1", Rows("SELECT count(*) FROM profacto.Parts WHERE unituid = 'U1'"));
    EXPECT_EQ("0", Rows("SELECT count(*) FROM profacto.Parts WHERE unituid = 'GONE'"));
    SetDataTrackerWriter("LW Worktop", nullptr);
}

// The tracker's ids of a drawing are new in every run: the messages must not follow them. The same
// changes, with the units' ids sorting either way, leave the same messages with the same numbers, in
// job order.
TEST_F(ProfactoExportTest, MessagesTakeTheSameNumbersWhateverTheUnitsIds)
{
    struct Naming {
        const char* second;  // the unit of position 2
        const char* first;   // the unit of position 1
    };
    std::string numbered;
    for (const Naming& naming : {Naming{"A-unit", "B-unit"}, Naming{"D-unit", "C-unit"}}) {
        AddUnit(naming.second, {{1, ""}}, "LW KM PIO", "2");
        AddUnit(naming.first, {{1, ""}}, "LW KM PIO", "1");
        AddUnit(naming.second, {{1, ""}, {2, ""}}, "LW KM PIO", "2");
        const std::string messages =
            Rows("SELECT messid || ':' || messagetype || ':' || positionno FROM profacto.Messages ORDER BY messid");
        EXPECT_EQ("4:6:1|5:6:2", messages) << naming.second;
        tracker->DeleteObjects(TXStringArray{TXString(naming.second), TXString(naming.first)});
        db().Exec("DELETE FROM profacto.Messages");
    }
    EXPECT_EQ(0u, CriticalAlerts());
}

// A position whose last unit moved to another position, or was deleted, has lost its cutting list: the
// ERP is told, though it had read the position's last message already.
TEST_F(ProfactoExportTest, APositionLeftWithoutUnitsIsToldItsCuttingListChanged)
{
    AddUnit("U1", {{1, ""}}, "LW KM PIO", "2");
    AddUnit("U2", {{1, ""}}, "LW KM PIO", "3");
    const char* waiting = "SELECT messagetype || ':' || positionno FROM profacto.Messages WHERE processed = 0 ORDER BY messid";
    db().Exec("UPDATE profacto.Messages SET processed = 1");
    AddUnit("U1", {{1, ""}}, "LW KM PIO", "1");
    EXPECT_EQ("1", Rows("SELECT DISTINCT positionno FROM profacto.Parts WHERE unituid = 'U1'"));
    EXPECT_EQ("6:1|6:3|6:2", Rows(waiting));
    db().Exec("UPDATE profacto.Messages SET processed = 1");
    tracker->DeleteObject("U2");
    EXPECT_EQ("0", Rows("SELECT count(*) FROM profacto.Parts WHERE positionno = '3'"));
    EXPECT_EQ("6:1|6:3", Rows(waiting));
    EXPECT_EQ(0u, CriticalAlerts());
}

// The exchange file cannot grow (a full disk): the drawing's rows are written whole or not at all, the
// file keeps the rows it had, and the user is told once, not once per part.
TEST_F(ProfactoExportTest, AFullDiskLeavesTheExchangeAsItWasWithOneAlert)
{
    AddUnit("U1", {{1, "L1"}, {2, "L2"}});
    ASSERT_EQ("2", Count("Parts"));
    const std::string before = Rows("SELECT partno || unituid FROM profacto.Parts ORDER BY rowid") + Messages();
    const std::filesystem::path file = userDir() / "exchange" / "profacto lindwerk integration.db";
    // The limit is for the exchange file: the tracker keeps its rows in memory, in no file of its own.
    host().environment().tempFolder.clear();
    DestroyAllSingletons();
    const int result = RunWithFileSizeLimit(std::filesystem::file_size(file) + 4096, [&] {
        alerts().ClearRecords();
        tracker->BeginUpdate(TXString("U2"), {6});
        tracker->SetText("U2", 0, "part_type", "LW KM PIO");
        tracker->SetText("U2", 0, "jobd_projectid", "A17");
        tracker->SetText("U2", 0, "jobd_positionnumber", "1");
        for (int p = 0; p < 400; ++p) {
            tracker->SetInt("U2", p, "part_partnumber", p + 1);
            tracker->SetText("U2", p, "part_description", ("A part of the cabinet that is long enough " + std::to_string(p)).c_str());
        }
        tracker->EndUpdate();
        const auto& records = alerts().Records();
        return records.size() == 1 && records[0].kind == EAlertKind::Critical &&
               records[0].text.bytes().find("exchange database is as it was") != std::string::npos;
    });
    EXPECT_EQ(1, result);
    EXPECT_EQ(before, Rows("SELECT partno || unituid FROM profacto.Parts ORDER BY rowid") + Messages());
}

}  // namespace
#endif
