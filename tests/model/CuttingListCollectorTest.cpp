#include "CollectorFixture.h"

#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "database/tables/DataTracker.h"
#include "formula/ExportDataSource.h"
#include "formula/ExportFileParser.h"
#include "hostobjects/objects/VWSelection.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/partlists/ExportPartList.h"
#include "lists/cutting/UnitIdentifierChecker.h"
#include "model/records/UnitDataTrackerEntries.h"
#include "model/records/UnitLinkCheck.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/UnitObjectRecords.h"
#include "geometry/Extended2DPoly.h"
#include "sdk/IHostRecords.h"
#include "sdk/NativePath.h"

namespace {

class CuttingListCollectorTest : public CollectorFixture {
protected:
    // Two cabinets with boards as members, a handle fitting on the first and a free part linked to it.
    void SetUp() override
    {
        CollectorFixture::SetUp();
        a = Cabinet("Unit A", kUnitA, "POS-A");
        Part("A-side", 0, a);
        Part("A-top", 2, a);
        Part("A-bought", 2001, a);
        FittingRecord handle = Fitting(15, "H-1");
        Attach(a, handle);
        b = Cabinet("Unit B", kUnitB);
        Part("B-side", 0, b);
        linked = Part("Linked", 2000, nullptr, kUnitA);
    }
    // The rows of the selection, collected as an export run collects them (before sorting).
    std::string Rows(bool unitList, bool boardList)
    {
        CuttingListCollector collector;
        collector.SetUnitListMode(unitList);
        collector.SetBoardListMode(boardList);
        ExportDataSource source;
        std::vector<MCObjectHandle> selected = Host().Traversal().SelectedObjects();
        source.BuildPartList(collector, selected, 'N', false, false);
        std::string rows;
        for (bool more = source.First(); more; more = source.Next()) {
            const PartListRecord& p = *source.GetCurrentPart();
            rows += (rows.empty() ? "" : " ") + p.GetItemId().bytes() + "@" + std::to_string(p.GetUnitId());
        }
        units = source.GetPartList()->GetUnitCount();
        return rows;
    }
    MCObjectHandle a = nullptr, b = nullptr, linked = nullptr;
    int32_t units = 0;
};

TEST_F(CuttingListCollectorTest, ListsOfTheThreeKinds)
{
    Select({a, b});
    // Complete list: the unit's fittings, its linked free part, then its members; the second unit.
    EXPECT_EQ("H-1@1 Linked@1 A-side@1 A-top@1 A-bought@1 B-side@2", Rows(false, false));
    EXPECT_EQ(2, units);
    // Unit list: one row per cabinet, named after the unit.
    EXPECT_EQ("Unit A@1 Unit B@2", Rows(true, false));
    // Board list: board kinds only, no fittings; a linked part reached through its unit whatever its kind.
    EXPECT_EQ("Linked@1 A-side@1 A-top@1 B-side@2", Rows(false, true));
}

// Each part of a unit is labelled by the unit's part id formula; the unit's linked free part too, a part of no
// unit never.
TEST_F(CuttingListCollectorTest, PartsCarryTheirUnitsLabel)
{
    CabinetUnit::MakeTextRecord("'L[?PARTNO]-[?MATERIAL]'", UnitRecordTags::kPartIdFormulaText).AttachTo(CADObject(a));
    MCObjectHandle loose = Part("Loose", 0);
    Select({a, loose});
    CuttingListCollector collector;
    ExportDataSource source;
    std::vector<MCObjectHandle> selected = Host().Traversal().SelectedObjects();
    source.BuildPartList(collector, selected, 'N', false, false);
    std::string ids;
    for (bool more = source.First(); more; more = source.Next()) {
        const PartListRecord& p = *source.GetCurrentPart();
        ids += (ids.empty() ? "" : " ") + p.GetItemId().bytes() + "=" + p.GetPartId().bytes();
    }
    EXPECT_EQ("H-1=L0-H-1 Linked=L0-Linked A-side=L0-A-side A-top=L0-A-top A-bought=L0-A-bought Loose=", ids);
}

// A drawer's pieces as the drawer builder writes them: the list letter says whether the piece is a row.
TEST_F(CuttingListCollectorTest, DrawerPiecesMarkedUnlistedGiveNoRowsInAnyList)
{
    MCObjectHandle drawer = Cabinet("Drawers", "{00000000-0000-0000-0000-0000000000d1}");
    struct Piece {
        const char* article;
        int16_t kind;
        bool derived;
        uint8_t letter;
    };
    const Piece pieces[] = {
        {"Runner", 18, true, 0},        // a catalogue runner's body
        {"Wood-runner", 18, true, 1},   // a runner of wood, grooved into the side: a board
        {"Box-side", 17, true, 1},
        {"Bought-side", 17, true, 0},   // a box bought in
        {"Kit-back", 20, true, 0},      // a back that comes with the runner
        {"Hand-runner", 18, false, 0},  // entered by hand: listed as entered
        {"Bought-box", 2000, true, 0},  // the bought-in box itself
        {"Plain-side", 0, true, 0},     // any other board: the letter says nothing
    };
    for (const Piece& piece : pieces) {
        MCObjectHandle h = d().CreateGroup();
        CuttingListInfo record = Record(piece.article, piece.kind);
        record.SetDerived(piece.derived);
        record.SetListLetter(piece.letter);
        CNCInfo none;
        WriteCuttingListInfo(CADObject(h), record, none);
        Host().Document().AddToContainer(h, drawer);
    }
    Select({drawer});
    EXPECT_EQ("Wood-runner@1 Box-side@1 Hand-runner@1 Bought-box@1 Plain-side@1", Rows(false, false));
    EXPECT_EQ("Wood-runner@1 Box-side@1 Hand-runner@1 Plain-side@1", Rows(false, true));
    EXPECT_EQ("Drawers@1", Rows(true, false));
}

// A worktop sawn into two pieces is one unit: its pieces' rows carry it, and what the project export tells
// of the unit (its name and outer size: the position file's furniture) is the whole worktop's, as the unit
// list gives it, not the first piece's.
TEST_F(CuttingListCollectorTest, ASawnWorktopsPiecesBelongToTheWholeWorktopsUnit)
{
    std::vector<PluginFieldSpec> fields;
    for (int i = 1; i <= 18; ++i)
        fields.push_back({TXString("p") + TXString::FromInt(i), RecordFieldType::kText, ""});
    d().RegisterPluginType("LW Worktop", fields, nullptr);
    const MCObjectHandle worktop = d().CreatePluginObject("LW Worktop", WorldPt(0, 0), 0);
    ASSERT_TRUE(SetWorktopTextParameter(VWObjectHandle(worktop), "Worktop 1", WorktopField::kUnitName));
    // Its body: an L over 3150 x 1050, 40 thick, standing 860 above the floor.
    const MCObjectHandle body = d().CreateExtrude(860, 900);
    const MCObjectHandle outline = d().CreatePolygon();
    for (const WorldPt& p : std::vector<WorldPt>{{0, 0}, {0, 1050}, {650, 1050}, {650, 650}, {3150, 650}, {3150, 0}})
        d().AddVertex(outline, p, VertexType::kCorner, 0, true);
    d().AddToContainer(outline, body);
    d().AddToContainer(body, worktop);
    CNCInfo none;
    for (const double length : {1050.0, 2506.86}) {
        CuttingListInfo piece = Record("WT-40", 72);
        piece.SetLength(length);
        piece.SetWidth(650);
        piece.SetThickness(40);
        WriteCuttingListInfo(CADObject(worktop), piece, none);
    }
    Select({worktop});
    CuttingListCollector collector;
    ExportDataSource source;
    std::vector<MCObjectHandle> selected = Host().Traversal().SelectedObjects();
    source.BuildPartList(collector, selected, 'N', false, false);
    int pieces = 0;
    for (bool more = source.First(); more; more = source.Next()) {
        ++pieces;
        const TXString key = source.GetCurrentKey();
        EXPECT_EQ("Worktop 1", source.GetValueFor("STIMoebelName", key).bytes());
        EXPECT_EQ("3150", source.GetValueFor("STIMoebelXMM", key).bytes());
        EXPECT_EQ("40", source.GetValueFor("STIMoebelYMM", key).bytes());
        EXPECT_EQ("1050", source.GetValueFor("STIMoebelZMM", key).bytes());
    }
    EXPECT_EQ(2, pieces);
    EXPECT_EQ(1, source.GetPartList()->GetUnitCount());
}

TEST_F(CuttingListCollectorTest, UnitListRowsCarryTheUnitName)
{
    Select({a});
    CuttingListCollector collector;
    collector.SetUnitListMode(true);
    ExportPartList list;
    collector.CollectObject(a, list);
    ASSERT_EQ(1, list.GetPartCount());
    EXPECT_EQ("Unit A", list.GetPart(0)->GetArticleId().bytes());
    EXPECT_EQ("POS-A", list.GetPart(0)->GetPosition().bytes());
}

TEST_F(CuttingListCollectorTest, LinkedPartMetDirectlyIsSkippedAndTaggedObjectsAreNeverCollected)
{
    MCObjectHandle tagged = d().CreateGroup();
    Part("Hidden", 0, tagged);
    Host().Records().NewDataObject(tagged, MakeTag('p', 'r', 'o', 'g'), kDataObjectPrefixSize);
    MCObjectHandle ignored = d().CreateGroup();
    Part("Clip", 0, ignored);
    Host().Records().NewDataObject(ignored, MakeTag('I', 'G', 'C', 'L'), kDataObjectPrefixSize);
    MCObjectHandle plain = d().CreateGroup();
    Part("Shown", 0, plain);
    Select({linked, tagged, ignored, plain});
    EXPECT_EQ("Shown@-1", Rows(false, false));
}

TEST_F(CuttingListCollectorTest, SymbolsAreCollectedThroughTheirDefinitionWhichMayHoldItself)
{
    MCObjectHandle definition = d().CreateSymbolDefinition("Shelf symbol", nullptr);
    Part("Shelf", 5, definition);
    Host().Document().AddToContainer(Host().Document().CreateSymbol(definition, WorldPt3(0, 0, 0), 0), definition);
    MCObjectHandle placed = Host().Document().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    Select({placed});
    EXPECT_EQ("Shelf@-1", Rows(false, false)) << "the instance inside its own definition is not entered again";
}

TEST_F(CuttingListCollectorTest, UnitLinksBeforeTheExport)
{
    MCObjectHandle orphan = Part("Orphan", 0, nullptr, kUnitGone);
    Select({linked, orphan});
    UnitLinkCheck check;
    check.Run();
    // The unit of the selected linked part joins the selection; the link to a unit found nowhere is cleared.
    EXPECT_TRUE(Host().Document().IsSelected(a));
    EXPECT_FALSE(Host().Document().IsSelected(b));
    ASSERT_EQ(1u, check.GetUnresolved().size());
    CuttingListInfo stored;
    CNCInfo nc;
    ASSERT_TRUE(CollectCuttingListInfo(orphan, stored, nc));
    EXPECT_TRUE(stored.GetAssignmentName().IsEmpty());
    ASSERT_TRUE(CollectCuttingListInfo(linked, stored, nc));
    EXPECT_STREQ(kUnitA, stored.GetAssignmentName().c_str());
}

TEST_F(CuttingListCollectorTest, ObjectNameListComparesWithoutCase)
{
    ObjectNameList names;
    names.Add(a, "{abc}");
    EXPECT_EQ(a, names.FindName("{ABC}")->object);
    EXPECT_EQ(nullptr, names.FindName("{abd}"));
    EXPECT_EQ(nullptr, names.GetAt(1));
}

TEST_F(CuttingListCollectorTest, ExportResultsAndTheirAlerts)
{
    Select({a, b});
    CuttingListCollector collector;
    // No format file: 5 and the error alert; a scripted run shows nothing.
    EXPECT_EQ(5, collector.Export((userDir() / "missing.ef").string().c_str(), 0, "", nullptr, ""));
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_NE(std::string::npos, Describe(0).find("export was cancelled"));
    EXPECT_EQ(5, collector.ExportTo((userDir() / "missing.ef").string().c_str(), "out.txt", false, 0, false));
    EXPECT_EQ(1u, alerts().Records().size());
    EXPECT_EQ(-1, ScriptExportResult(5));
    EXPECT_EQ(0, ScriptExportResult(0));
    EXPECT_EQ(1, ScriptExportResult(4));

    // A format file: a caller's source without parts is 4 with the path in the alert; collected from the
    // selection, a definition that writes nothing opens no file and succeeds.
    const auto format = userDir() / "Parts.ef";
    WriteFileBytes(format, "NAME = \"Parts\"\r\nOUTPUT = FILE \"parts.txt\"\r\nCODESTART\r\nCODEEND\r\n");
    ExportDataSource source;
    EXPECT_EQ(4, collector.Export(format.string().c_str(), 0, "C:\\out\\parts.txt", &source, ""));
    // The path as the system writes it: the drive goes, the separators are "/".
    EXPECT_NE(std::string::npos, Last().find("export to /out/parts.txt was cancelled")) << Last();
    EXPECT_EQ(0, collector.Export(format.string().c_str(), 0, "", nullptr, ""));
    EXPECT_NE(std::string::npos, Last().find("The Cutting list was exported."));
    // One that writes asks for the file: cancelled, 2.
    WriteFileBytes(format, "OUTPUT = FILE \"parts.txt\"\r\nCODESTART\r\nPOSTFIX = \"x\"\r\n");
    EXPECT_EQ(2, collector.Export(format.string().c_str(), 0, "", nullptr, ""));
    EXPECT_NE(std::string::npos, Last().find("export was cancelled"));
    // Written to a given file: the message names it by its native path, as the user finds it.
    std::filesystem::create_directories(userDir() / "Out");
    const std::string written = (userDir() / "Out" / "parts.txt").string();
    EXPECT_EQ(0, collector.Export(format.string().c_str(), 0, NativePath::FromNative(written), nullptr, ""));
    EXPECT_NE(std::string::npos, Last().find("The Cutting list was exported to " + written + ".")) << Last();
    alerts().ClearRecords();

    // An outside program's writer that fails, or a program the system cannot write for: 1 and the alert.
    for (const char* program : {"HokuBase", "Corpora", "Other"}) {
        alerts().ClearRecords();
        WriteFileBytes(format, std::string("OUTPUT = DLL \"") + program + "\"\r\n");
        ExportDataSource empty;
        EXPECT_EQ(1, collector.Export(format.string().c_str(), 0, "", &empty, "")) << program;
        EXPECT_NE(std::string::npos, Last().find("was cancelled")) << program;
    }
    WriteFileBytes(format, "OUTPUT = FILE \"parts.txt\"\r\nCODESTART\r\nPOSTFIX = \"x\"\r\n");
    alerts().ClearRecords();

    // An output path too long for the buffer is refused, never cut.
    EXPECT_EQ(1, collector.Export(format.string().c_str(), 0, std::string(256, 'x').c_str(), nullptr, ""));
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_NE(std::string::npos, Last().find("export was cancelled"));
}

TEST_F(CuttingListCollectorTest, AbortedNumberingCheckCollectsNothing)
{
    MCObjectHandle copy = Cabinet("Copy", kUnitA);
    Part("Copy-side", 0, copy);
    Select({a, copy});
    const auto format = userDir() / "Parts.ef";
    WriteFileBytes(format, "OUTPUT = CLIPBOARD\r\n");
    alerts().QueueAnswer(0);  // "Abort"
    CuttingListCollector collector;
    ExportDataSource source;
    EXPECT_EQ(3, collector.Export(format.string().c_str(), 1, "", nullptr, ""));
    EXPECT_EQ(1u, Questions());
    EXPECT_EQ(std::string::npos, Last().find("export")) << "a scripted run shows no result alert";
    TXString id;
    ASSERT_TRUE(ReadUnitIdOfObject(copy, id));
    EXPECT_STREQ(kUnitA, id.c_str());
}

class UnitIdentifierCheckerTest : public CollectorFixture {};

TEST_F(UnitIdentifierCheckerTest, CopiesAreRenumberedAfterOneQuestion)
{
    MCObjectHandle first = Cabinet("One", kUnitA);
    MCObjectHandle second = Cabinet("Two", "{11111111-2222-3333-4444-555555555555}");
    MCObjectHandle third = Cabinet("Three", "{11111111-2222-3333-4444-555555555555}");
    MCObjectHandle group = d().CreateGroup();
    Host().Document().AddToContainer(third, group);
    alerts().QueueAnswer(1);  // "Reorder"
    UnitIdentifierChecker checker;
    EXPECT_TRUE(checker.CheckObjects({first, second, group}));
    EXPECT_EQ(1u, Questions());
    TXString id1, id2, id3;
    ReadUnitIdOfObject(first, id1);
    ReadUnitIdOfObject(second, id2);
    ReadUnitIdOfObject(third, id3);
    EXPECT_STREQ(kUnitA, id1.c_str());
    EXPECT_EQ(38u, id2.GetLength());
    EXPECT_FALSE(id2 == id1 || id3 == id1 || id3 == id2);
}

TEST_F(UnitIdentifierCheckerTest, AbortRenumbersNoneAndCaseDoesNotCount)
{
    MCObjectHandle first = Cabinet("One", "{abcdef01-2222-3333-4444-555555555555}");
    MCObjectHandle second = Cabinet("Two", "{ABCDEF01-2222-3333-4444-555555555555}");
    alerts().QueueAnswer(0);
    UnitIdentifierChecker checker;
    EXPECT_FALSE(checker.CheckObjects({first, second}));
    TXString id;
    ReadUnitIdOfObject(second, id);
    EXPECT_STREQ("{ABCDEF01-2222-3333-4444-555555555555}", id.c_str());
}

TEST_F(UnitIdentifierCheckerTest, SymbolPlacedTwiceAndSymbolHoldingItself)
{
    MCObjectHandle definition = d().CreateSymbolDefinition("Unit symbol", nullptr);
    Host().Document().AddToContainer(Cabinet("Inner", kUnitA), definition);
    MCObjectHandle one = Host().Document().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    MCObjectHandle two = Host().Document().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    // An instance inside its own definition must not take the check round forever.
    Host().Document().AddToContainer(Host().Document().CreateSymbol(definition, WorldPt3(0, 0, 0), 0), definition);
    alerts().QueueAnswer(1);
    UnitIdentifierChecker checker;
    EXPECT_TRUE(checker.CheckObjects({one, two}));
    EXPECT_EQ(1u, Questions());
}

}  // namespace


namespace {

class UnitDataTrackerEntriesTest : public CollectorFixture {};

TEST_F(UnitDataTrackerEntriesTest, TheUnitsPartsAreEntriesUnderItsIdentifier)
{
    auto tracker = AttachDataTracker();
    MCObjectHandle cabinet = TrackedUnitA();

    TXStringArray rows;
    db().QueryStrings(TXString("SELECT subindex || ':' || key || '=' || value FROM datatracker.datatrackertable "
                               "WHERE uuid = '") + kUnitA + "' AND key IN ('part_type', 'part_itemid', "
                               "'part_documentid', 'unit_unitname') ORDER BY subindex, key",
                      rows);
    ASSERT_EQ(5u, rows.GetSize());
    EXPECT_TRUE(rows[0].BeginsWith("0:part_documentid="));
    EXPECT_EQ(TXString("0:part_itemid=Side"), rows[1]);
    EXPECT_EQ(TXString("0:part_type=LW KM PIO"), rows[2]);
    EXPECT_EQ(TXString("0:unit_unitname=Unit A"), rows[3]);
    EXPECT_EQ(TXString("1:part_itemid=Top"), rows[4]);

    // Without an identifier nothing is written.
    rows.Clear();
    CarcassRecord unnamed(false);
    WriteUnitDataTrackerEntries(cabinet, unnamed);
    db().QueryStrings("SELECT key FROM datatracker.datatrackertable WHERE uuid = ''", rows);
    EXPECT_EQ(0u, rows.GetSize());
}

}  // namespace


namespace {

TEST(SampleExportDefinitions, TextFileAndClipboard)
{
    const auto folder = SourceDir() / "data/lindwerk/lw/LW Resources/Configurations/ExportDefinitions";
    const struct {
        const char* file;
        char kind;
    } samples[] = {{"Cutting list.ef", 'F'}, {"Cutting list clipboard.ef", 'C'}};
    for (const auto& s : samples) {
        WinFile file((folder / s.file).string().c_str(), kFileRead);
        ASSERT_TRUE(file.IsOpen()) << s.file;
        ExportFileParser parser(file);
        parser.ParseSettings();
        EXPECT_EQ(s.kind, parser.GetOutputKind()) << s.file;
        EXPECT_EQ('M', parser.GetCollectMode()) << s.file;
        EXPECT_GE(parser.GetBoardFieldCount(), 5) << s.file;
    }
}

}  // namespace

TEST_F(CuttingListCollectorTest, UnitCountsComeFromTheStoredFrontCode)
{
    // A double bifold plain door (code 3) over two drawers, stored with the cabinet's records.
    MCObjectHandle cabinet = d().CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
    {
        CabinetUnit unit;
        unit.SetFrontCode("H mm rm RW [1 'a'] 200 (S as ) : RW [2 'b'] 200 (S as ) : RW [3 'c'] 400 (T ba 3 NDP 2 )",
                          false);
        Extended2DPoly outline;
        outline.SetRectangle(600, 800, 1);
        outline.StoreReferencePoints();
        unit.WriteRecords(&outline, CADObject(cabinet));
    }
    WriteCarcass(cabinet, "Unit F", kUnitA);
    CuttingListCollector collector;
    collector.SetUnitListMode(true);
    ExportPartList list;
    collector.CollectObject(cabinet, list);
    ASSERT_EQ(1, list.GetUnitCountsCount());
    EXPECT_EQ("2", list.GetUnitValue("DoorCnt", 1).bytes());
    EXPECT_EQ("2", list.GetUnitValue("BifoldCnt", 1).bytes());
    EXPECT_EQ("2", list.GetUnitValue("DoorGlattCnt", 1).bytes());
    EXPECT_EQ("3-3-", list.GetUnitValue("BifoldConf", 1).bytes());
    EXPECT_EQ("2", list.GetUnitValue("DrawCnt", 1).bytes());
}
