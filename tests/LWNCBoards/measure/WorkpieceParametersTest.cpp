// The workpiece of a measured board: its type code and name, the values it takes from the board's
// records, the edges at its sides, its label; then the merging of equal workpieces, their side labels
// and their rows on the output layers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostFixture.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/partlists/PartListRecord.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "hostobjects/objects/CADObject.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHostPluginObjects.h"

namespace {

const char* const kWorkpieceType = "LW NC Workpiece Polygon";

class WorkpieceParametersTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        RegisterNCObjectTypes();
        // The merge list looks the parts' articles up: an empty catalogue, without importing one.
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
    }
    void TearDown() override
    {
        ResetSQLTableClasses();
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }

    static MCObjectHandle NewWorkpiece()
    {
        return Host().PluginObjects().CreatePluginObject(kWorkpieceType, WorldPt(0, 0), 0);
    }
    static std::string Text(MCObjectHandle object, const char* name)
    {
        return std::string(PIOBaseHandler(object).GetText(name).c_str());
    }
    // A board object carrying the record.
    static MCObjectHandle BoardObject(CuttingListInfo record)
    {
        MCObjectHandle group = Host().Document().CreateGroup();
        DataObject data = record.CreateDataObject();
        data.AttachTo(CADObject(group));
        return group;
    }
    // A workpiece group of w x h on the given layer, with its workpiece and label.
    static MeasurementArrangeInfoEntry Placed(MCObjectHandle layer, double w, double h, PartListRecord* part,
                                              const char* label = "Shelf-1 / Board")
    {
        IHostDocument& doc = Host().Document();
        MCObjectHandle group = doc.CreateGroup();
        MCObjectHandle outline = doc.CreateRectangle(WorldRect(h, 0, 0, w));
        doc.AddToContainer(outline, group);
        MCObjectHandle workpiece = NewWorkpiece();
        doc.AddToContainer(workpiece, group);
        PIOCreateWerkStueck(workpiece, false).SetLabel(label);
        CuttingListInfo record;
        record.SetQuantity(1);
        DataObject data = record.CreateDataObject();
        data.AttachTo(CADObject(workpiece));
        doc.AddToContainer(group, layer);
        MeasurementArrangeInfoEntry e;
        e.Group = group;
        e.WorkpieceObject = workpiece;
        e.Size = WorldPt(w + 250, h + 250);
        e.Part = part;
        return e;
    }
    static PartListRecord Shelf(int32_t number)
    {
        PartListRecord p;
        p.SetItemId("Board 19");
        p.SetDimensions(600, 300, 19);
        p.SetUnitGroup(2);
        p.SetBoardCount(1);
        p.SetPartNumber(number);
        p.SetPartId(TXString::Formatted("P%d-Board", int(number)));
        return p;
    }
    static bool Alive(MCObjectHandle object, MCObjectHandle layer)
    {
        IHostDocument& doc = Host().Document();
        for (MCObjectHandle m = doc.FirstMember(layer); m; m = doc.NextObject(m))
            if (m == object)
                return true;
        return false;
    }
    static size_t Members(MCObjectHandle layer)
    {
        size_t n = 0;
        for (MCObjectHandle m = Host().Document().FirstMember(layer); m; m = Host().Document().NextObject(m))
            ++n;
        return n;
    }
    static WorldRect Box(MCObjectHandle object)
    {
        WorldRect box;
        Host().Document().Get2DBounds(object, box);
        return box;
    }
    MCObjectHandle Layer(const char* name) { return Host().Classes().CreateLayer(name); }
    // The workpiece of a board of the record laid on the outline (19 thick) and measured for the part.
    MCObjectHandle LaidWorkpiece(const CuttingListInfo& record, const std::vector<WorldPt3>& outline, PartListRecord& part,
                                 int32_t kind)
    {
        MeasureKM measure;
        MeasureBoard board(BoardObject(record), false, 0, &measure);
        measure.CurrentBoard = &board;
        board.SetupName(1);
        std::vector<WorldPt3> back = outline;
        for (WorldPt3& p : back)
            p.z = -19;
        board.SetFaces(outline.data(), int(outline.size()), back.data(), int(back.size()));
        WorldPt start;
        board.CreateOutlinePolygon(start, 0, 0);
        measure.SetCurrentPart(&part, 1);
        measure.PartKind = kind;
        const MCObjectHandle object = NewWorkpiece();
        PIOCreateWerkStueck workpiece(object, false);
        measure.SetWorkpieceParameters(workpiece, board);
        return object;
    }
};

TEST_F(WorkpieceParametersTest, TypeCodesNameTheKindItsSideAndPartNumber)
{
    const struct {
        int32_t kind, position, number;
        const char* code;
    } cases[] = {
        {7, 3, 2, "SOCKR-2"}, {0, 2, 1, "KSL-1"},  {12, 0, 1, "-1"},       {9, 2, 4, "BLENL-4"},
        {42, 5, 1, "RWAUFH-1"}, {36, 7, 3, "DBLS-3"}, {3, 0, 5, "DOOR-5"}, {65, 0, 1, "FRONTBLF-1"},
        {66, 0, 7, "-7"},      {61, 0, 2, "-2"},      {31, 3, 1, "KSR-1"},
        // A filling's frame pieces: left, right and top each by its own code, whatever its position.
        {51, 0, 3, "BLENLL-3"}, {52, 2, 1, "BLENLR-1"}, {53, 0, 2, "BLENLT-2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.code, std::string(MeasureKM::PartTypeCode(c.kind, c.position, c.number).c_str())) << c.kind;
}

TEST_F(WorkpieceParametersTest, PartsAreNumberedWithinTheirUnit)
{
    std::vector<PartListRecord> records(6);
    const int32_t units[] = {1, 1, 2, 1, 2, 1};
    for (size_t i = 0; i < records.size(); ++i)
        records[i].SetUnitId(units[i]);
    records[3].SetPartNumber(7);
    records[5].SetTwinSource(&records[1]);
    std::vector<PartListRecord*> parts;
    for (PartListRecord& r : records)
        parts.push_back(&r);
    MeasureKM::NumberPartsWithinUnits(parts);
    std::vector<int32_t> numbers;
    for (const PartListRecord& r : records)
        numbers.push_back(r.GetPartNumber());
    // A number given stays and the count goes on after it; the reverse side takes its first side's.
    EXPECT_EQ((std::vector<int32_t>{1, 2, 1, 7, 2, 2}), numbers);
}

TEST_F(WorkpieceParametersTest, EdgesByKindSideAndHinge)
{
    using Choice = MeasureKM::EdgeChoice;
    const struct {
        Choice choice;
        std::array<int, 4> expected;
    } cases[] = {
        // A right side measured on its reverse side takes the default row with the flag off.
        {{31, true}, {1, 0, 2, 3}},
        {{0, false}, {0, 1, 2, 3}},
        // A partition's other face keeps its front (edge 1) where its own face has it.
        {{5, false}, {0, 1, 2, 3}},
        {{5, true}, {0, 1, 2, 3}},
        {{1, false}, {2, 3, 1, 0}},
        {{1, true}, {2, 3, 0, 1}},
        // Doors by their hinge: left, right, up; the reverse side exchanges left and right.
        {{3, false, 'l'}, {1, 0, 2, 3}},
        {{3, true, 'l'}, {0, 1, 2, 3}},
        {{3, false, 'r'}, {0, 1, 2, 3}},
        {{3, false, 'o'}, {3, 2, 0, 1}},
        {{7, false}, {3, 2, 0, 1}},
        {{37, false}, {2, 3, 0, 1}},
        // The scribes and the cornice's side pieces as the lists number their edges: 1 and 2 along the
        // listed length, 3 and 4 its ends. A side scribe stands along its upright sides (1 its right, 2 its
        // left; 3 its bottom, 4 its top); a side cornice runs back (3 its front end, 4 its back end; 1 its top,
        // 2 its bottom); a top scribe runs across (1 its top, 2 its bottom; 3 its left end, 4 its right end),
        // the mitred one (position code 4) from its right end.
        {{9, false}, {1, 0, 3, 2}},
        {{34, false}, {1, 0, 3, 2}},
        {{34, true}, {0, 1, 3, 2}},
        {{48, false}, {3, 2, 0, 1}},
        {{49, false}, {3, 2, 0, 1}},
        {{49, true}, {2, 3, 0, 1}},
        {{35, false, 'l', 0, 0}, {0, 1, 3, 2}},
        {{35, false, 'l', 0, 4}, {0, 1, 2, 3}},
        {{35, true, 'l', 0, 4}, {1, 0, 2, 3}},
        // A finished back and a back are laid with their listed length along x: edges 1 and 2 take the upper and
        // lower sides, 3 and 4 the left and right ones.
        {{28, false}, {2, 3, 0, 1}},
        {{28, true}, {3, 2, 0, 1}},
        {{8, false}, {2, 3, 0, 1}},
        // A drawer front lies from its lower edge up: its upper long edge, the lists' edge 1, on the far side.
        {{16, false}, {3, 2, 0, 1}},
        {{16, true}, {2, 3, 0, 1}},
        // A blind front is laid as a door from its right front corner: its left (edge 1) on the program's right,
        // its top (edge 3) at the far side.
        {{62, false}, {1, 0, 2, 3}},
        {{62, true}, {0, 1, 2, 3}},
        {{17, false, 'l', 2}, {2, 3, 1, 0}},
        {{17, false, 'l', 3}, {3, 2, 0, 1}},
        {{20, true}, {2, 3, 0, 1}},
        {{6, true}, {3, 2, 1, 0}},
        {{43, false, 'l', 1, 0, 0}, {3, 2, 1, 0}},
        {{43, false, 'l', 1, 0, 5}, {3, 2, 0, 1}},
        {{56, false, 'l', 2}, {1, 0, 2, 3}},
        {{51, false, 'l', 0, 2}, {1, 0, 2, 3}},
        {{51, false, 'l', 0, 0}, {0, 1, 2, 3}},
        {{52, false, 'l', 0, 0}, {1, 0, 2, 3}},
        {{33, false, 'l', 3}, {1, 0, 2, 3}},
        {{15, true, 'l', 0}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, MeasureKM::WorkpieceEdgeIndices(c.choice))
            << c.choice.kind << " r=" << c.choice.reverse << " " << c.choice.doorLetter << " pv=" << c.choice.positionValue;
}

// The lists band edges 1 and 2 along the listed length; the program's sides are the laid board's, so
// the edges go where the length lies, whatever the kind expects: a framed door's panel laid with its
// length along x, an L-shaped bottom whose listed length (its bounding box's long side) lies along y.
// Grain across lists the length and width exchanged and keeps the edges' numbers: edges 1 and 2 then lie
// along the listed width.
TEST_F(WorkpieceParametersTest, EdgesOneAndTwoGoAlongTheListedLengthAsTheBoardIsLaid)
{
    using Outline = std::vector<WorldPt3>;
    const auto box = [](double x, double y) { return Outline{{0, 0, 0}, {0, y, 0}, {x, y, 0}, {x, 0, 0}}; };
    // The L unit's bottom: arms 923 and 973 deep 553, the notch at the far corner.
    const Outline lShape = {{0, 0, 0}, {0, 973, 0}, {553, 973, 0}, {553, 553, 0}, {923, 553, 0}, {923, 0, 0}};
    const struct {
        const char* what;
        int32_t kind;
        Outline outline;
        double length, width;
        // The sides along x (upper, lower) banded, else those along y (left, right).
        bool bandedAlongX;
        int32_t grain = 0;
    } cases[] = {
        {"a door panel laid along x", 13, box(596, 376), 596, 376, true},
        {"a door panel laid along y", 13, box(376, 596), 596, 376, false},
        {"an L-shaped bottom", 1, lShape, 973, 923, false},
        {"a bottom", 1, box(562, 560), 562, 560, true},
        {"a back standing on its listed length", 8, box(900, 720), 720, 900, false},
        {"a shelf as deep as it is wide", 2, box(560, 560), 560, 560, true},
        {"a side with its grain across, laid along its height", 0, box(740, 560), 560, 740, true, 1},
        {"a side with its grain across, laid along its depth", 0, box(560, 740), 560, 740, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CuttingListInfo record;
        record.SetPartType(c.kind);
        record.SetEdge(1, "Band");
        record.SetEdge(2, "Band");
        record.SetEdgeThicknesses(2, 2, 0, 0);
        record.SetGrain(c.grain);
        PartListRecord part = Shelf(1);
        part.SetDimensions(c.length, c.width, 19);
        part.SetGrain(c.grain);
        const MCObjectHandle object = LaidWorkpiece(record, c.outline, part, c.kind);
        const std::string alongX = c.bandedAlongX ? "Band" : "", alongY = c.bandedAlongX ? "" : "Band";
        EXPECT_EQ(alongY, Text(object, "ArtNrKanteL"));
        EXPECT_EQ(alongY, Text(object, "ArtNrKanteR"));
        EXPECT_EQ(alongX, Text(object, "ArtNrKanteO"));
        EXPECT_EQ(alongX, Text(object, "ArtNrKanteU"));
        const PIOBaseHandler read(object);
        EXPECT_DOUBLE_EQ(c.bandedAlongX ? 0 : 2, read.GetReal("StaerkeKanteL"));
        EXPECT_DOUBLE_EQ(c.bandedAlongX ? 2 : 0, read.GetReal("StaerkeKanteU"));
    }
}

// A face frame's or front frame's rail of position value 1 turns its edges 1 and 2 over by the first node
// its part lists (the root, node 0, or a node below it); a part that lists no node takes the board record's
// reference number in its place. Edge 1 banded, edge 2 not.
TEST_F(WorkpieceParametersTest, AFrameRailTurnsItsEdgesByTheFirstNodeItsPartLists)
{
    const struct {
        int32_t kind;
        std::vector<int32_t> nodes;
        int32_t reference;
        bool bandUp;
    } cases[] = {
        {43, {0}, 7, false}, {43, {7}, 0, true}, {57, {0}, 7, false}, {57, {7, 0}, 0, true},
        {43, {}, 0, false},  {43, {}, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " first node " << (c.nodes.empty() ? -1 : c.nodes[0])
                                        << " reference " << c.reference);
        CuttingListInfo record;
        record.SetPartType(c.kind);
        record.SetPartReferenceNumber(c.reference);
        record.SetEdge(1, "Band");
        record.SetEdgeThicknesses(2, 0, 0, 0);
        PartListRecord part = Shelf(1);
        part.SetDimensions(596, 60, 19);
        part.SetBoxSide(1);
        part.SetNodeIds(c.nodes);
        const MCObjectHandle object = LaidWorkpiece(record, {{0, 0, 0}, {0, 60, 0}, {596, 60, 0}, {596, 0, 0}}, part, c.kind);
        EXPECT_EQ(c.bandUp ? "Band" : "", Text(object, "ArtNrKanteO"));
        EXPECT_EQ(c.bandUp ? "" : "Band", Text(object, "ArtNrKanteU"));
        EXPECT_EQ("", Text(object, "ArtNrKanteL"));
    }
}

// Measure kind 2 moves the outline in by the bands: each band's thickness comes off the side it is on,
// whichever way the board is laid and in whatever order its body holds the edge faces. Edges 1 and 2
// (2 thick) lie along the listed length, edge 3 (1 thick) on one end. The bodies' first two edge faces
// are the ends, as a plinth side's laid along y.
TEST_F(WorkpieceParametersTest, MeasureKindTwoTakesEachBandOffTheSideItIsOn)
{
    const struct {
        const char* what;
        int32_t kind;
        double x, y;          // the laid board
        double length, width;  // as listed
        double expectedX, expectedY;
    } cases[] = {
        {"a plinth side laid along y", 7, 100, 541, 541, 100, 96, 540},
        {"a plinth front laid along x", 7, 600, 100, 600, 100, 599, 96},
        {"a bottom laid along x", 1, 562, 560, 562, 560, 561, 556},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CuttingListInfo record;
        record.SetPartType(c.kind);
        for (int e = 1; e <= 3; ++e)
            record.SetEdge(e, "Band");
        record.SetEdgeThicknesses(2, 2, 1, 0);
        MeasureKM measure;
        MeasureBoard board(BoardObject(record), false, 0, &measure);
        measure.CurrentBoard = &board;
        board.SetupName(1);
        const WorldPt3 front[4] = {{0, 0, 0}, {0, c.y, 0}, {c.x, c.y, 0}, {c.x, 0, 0}};
        WorldPt3 back[4];
        for (int i = 0; i < 4; ++i)
            back[i] = WorldPt3(front[i].x, front[i].y, -19);
        board.SetFaces(front, 4, back, 4);
        // Faces 0 and 1 the ends (the short sides), 2 and 3 the long sides.
        const bool alongY = c.y > c.x;
        const WorldPt3 sides[4][2] = {{front[0], alongY ? front[3] : front[1]}, {front[2], alongY ? front[1] : front[3]},
                                      {front[0], alongY ? front[1] : front[3]}, {front[2], alongY ? front[3] : front[1]}};
        for (int f = 0; f < 4; ++f)
            board.AddEdgePolygon(f, sides[f], 2);
        board.ComputeEdgeAdjacency();
        PartListRecord part = Shelf(1);
        part.SetDimensions(c.length, c.width, 19);
        measure.SetCurrentPart(&part, 1);
        measure.PartKind = c.kind;

        measure.MoveOutlineInByBands(board);
        double lowX = 1e9, highX = -1e9, lowY = 1e9, highY = -1e9;
        for (int i = 0; i < board.GetFrontCount(); ++i) {
            lowX = std::min(lowX, board.GetFrontPoint(i).x), highX = std::max(highX, board.GetFrontPoint(i).x);
            lowY = std::min(lowY, board.GetFrontPoint(i).y), highY = std::max(highY, board.GetFrontPoint(i).y);
        }
        EXPECT_NEAR(c.expectedX, highX - lowX, 1e-9);
        EXPECT_NEAR(c.expectedY, highY - lowY, 1e-9);
    }
}

TEST_F(WorkpieceParametersTest, TheWorkpieceTakesTheBoardsRecordsAndIsLabelled)
{
    CuttingListInfo record;
    record.SetPartType(2);
    record.SetPosition("12");
    record.SetArticleNo("Board 19");
    record.SetCustomKindName("Shelf");
    record.SetRemark("mind the grain");
    record.SetGrain(1);
    record.SetThickness(19);
    record.SetCovering1("Inner");
    record.SetCovering2("Outer");
    record.SetLaminate2("Lam2");
    for (int e = 1; e <= 4; ++e)
        record.SetEdge(e, ("Edge" + std::to_string(e)).c_str());
    record.SetEdgeThicknesses(1, 2, 3, 4);
    record.SetAutoUpdate(true);

    MeasureKM measure;
    MeasureBoard board(BoardObject(record), false, 0, &measure);
    measure.CurrentBoard = &board;
    board.SetupName(1);
    PartListRecord part = Shelf(3);
    part.SetPartId("P-7");
    NCFormatierungSpec formatting;
    formatting.SetFormatieren(true);
    formatting.SetZugabeLaenge(2.5);
    part.SetFormattingSpec(formatting);
    measure.SetCurrentPart(&part, 1);
    measure.PartKind = board.GetKind();
    measure.UnitName = "Base 1";
    measure.UnitIdText = "B1";
    measure.PartOrigin = "Shop";
    measure.WorkpieceName = measure.UnitName + "-" + measure.GetPartTypeCode() + "-V";

    const MCObjectHandle object = NewWorkpiece();
    PIOCreateWerkStueck workpiece(object, false);
    const char corner = measure.SetWorkpieceParameters(workpiece, board);
    EXPECT_EQ(board.GetPartOrigin(), corner);
    EXPECT_EQ(std::string(1, corner), Text(object, "AnschlagPosition"));
    EXPECT_EQ("Custom", Text(object, "AnschlagSymbolTyp"));
    EXPECT_EQ("Base 1-FB-3-V", Text(object, "ObjektID"));
    EXPECT_EQ("12", Text(object, "Position"));
    EXPECT_EQ("Shelf", Text(object, "BauteilName"));
    EXPECT_EQ("Board 19", Text(object, "BauteilMaterial"));
    EXPECT_EQ("Inner", Text(object, "ArtNrBelagInnen"));
    EXPECT_EQ("Outer", Text(object, "ArtNrBelagAussen"));
    EXPECT_EQ("Lam2", Text(object, "ArtNrBeschichtung2"));
    EXPECT_EQ("mind the grain", Text(object, "Bemerkung"));
    EXPECT_EQ("B1", Text(object, "UnitID"));
    EXPECT_EQ("P-7", Text(object, "PartID"));
    EXPECT_EQ("Shop", Text(object, "UsedPartOrigin"));
    const PIOBaseHandler read(object);
    EXPECT_TRUE(read.GetBool("MaserrichtungQuer"));
    EXPECT_TRUE(read.GetBool("Formatiert"));
    EXPECT_DOUBLE_EQ(2.5, read.GetReal("ZugabeX"));
    EXPECT_DOUBLE_EQ(19, read.GetReal("Staerke"));
    EXPECT_EQ(1, read.GetLong("Anzahl"));
    // A shelf on its main side: left and right are edges 3 and 4, the upper edge 2, the lower edge 1.
    EXPECT_DOUBLE_EQ(3, read.GetReal("StaerkeKanteL"));
    EXPECT_DOUBLE_EQ(4, read.GetReal("StaerkeKanteR"));
    EXPECT_DOUBLE_EQ(2, read.GetReal("StaerkeKanteO"));
    EXPECT_DOUBLE_EQ(1, read.GetReal("StaerkeKanteU"));
    EXPECT_EQ("Edge3", Text(object, "ArtNrKanteL"));
    EXPECT_EQ("Edge1", Text(object, "ArtNrKanteU"));
    for (int e = 1; e <= 4; ++e)
        EXPECT_DOUBLE_EQ(e, read.GetReal(("StaerkeKante" + std::to_string(e)).c_str()));
    EXPECT_DOUBLE_EQ(3, part.GetNCEdgeThickness(0)) << "the part record keeps the mapped edges";
    EXPECT_DOUBLE_EQ(1, part.GetNCEdgeThickness(3));
    // The record goes with the workpiece, without the parts-list dialog's mark.
    const CADObject owner(object);
    DataObject attached = owner.GetDataObject(CuttingListInfo::kObjectTag);
    ASSERT_TRUE(attached.IsValid());
    CuttingListInfo copy;
    copy.ReadFromObject(attached);
    EXPECT_EQ("Board 19", std::string(copy.GetArticleNo().c_str()));
    EXPECT_FALSE(copy.GetAutoUpdate());

    measure.BemassungInnen = true;
    measure.MeasureWinkel = true;
    EXPECT_EQ(0, measure.SetWorkpieceLabel(workpiece, board));
    EXPECT_EQ("Shelf-3 / Board 19", Text(object, "BezeichnungWS"));
    EXPECT_EQ("Shelf-3", Text(object, "BauteilNameAusgabe"));
    EXPECT_EQ("Inside", Text(object, "BemassungTyp"));
    EXPECT_DOUBLE_EQ(60, read.GetReal("BezeichnungAbstand"));
    EXPECT_DOUBLE_EQ(100, read.GetReal("WinkelAbstand"));
    EXPECT_DOUBLE_EQ(measure.LabelDistance, read.GetReal("BemassungAbstand"));
    EXPECT_TRUE(read.GetBool("BezeichnungEinblende"));
    EXPECT_TRUE(read.GetBool("WinkelEinblenden"));

    PIOCreateWerkStueck legacy(object, true);
    legacy.SetDimensionType(false);
    EXPECT_EQ("Aussen", Text(object, "BemassungTyp"));
}

TEST_F(WorkpieceParametersTest, SideTextsByKindAndSide)
{
    const struct {
        int32_t kind;
        bool reverse;
        int32_t pv;
        char letter;
        const char* text;
    } cases[] = {
        {5, true, 0, 0, "from left"},     {5, false, 0, 0, "from right"},  {0, false, 2, 0, "from right"},
        {0, true, 2, 0, "from left"},     {1, false, 0, 0, "lower side"},  {2, true, 0, 0, "lower side"},
        {13, false, 0, 0, "outer side"},  {26, false, 1, 'F', "upper side"}, {41, false, 0, 'b', "inner side"},
        {26, false, 0, 'f', "outer side"}, {49, false, 0, 0, "from left"}, {51, false, 2, 0, "from left"},
        {52, true, 0, 0, "lower side"},   {8, false, 0, 0, "inner side"},  {8, true, 0, 0, "outer side"},
    };
    for (const auto& c : cases) {
        const int16_t index = MeasureKM::SideTextIndex(c.kind, c.reverse, c.pv, c.letter);
        EXPECT_EQ(c.text, std::string(GetCuttingListKeyString(index).c_str())) << c.kind << " " << c.reverse;
    }
}

TEST_F(WorkpieceParametersTest, EntriesSortTallestThenWidestInWholeUnits)
{
    MeasurementArrangeInfo list;
    list.SortBySize();
    EXPECT_TRUE(list.empty());
    auto entry = [](double w, double h) {
        MeasurementArrangeInfoEntry e;
        e.Size = WorldPt(w, h);
        return e;
    };
    list.push_back(entry(100, 500.4));
    list.push_back(entry(300, 500));
    list.push_back(entry(50, 900));
    list.push_back(entry(200, 100));
    list.SortBySize();
    std::vector<double> widths;
    for (const auto& e : list)
        widths.push_back(e.Size.x);
    EXPECT_EQ((std::vector<double>{50, 300, 100, 200}), widths) << "heights 0.4 apart go by width";
    EXPECT_EQ(0, MeasurementArrangeInfo::Compare(entry(10, 10.2), entry(10.9, 10)));
}

TEST_F(WorkpieceParametersTest, EqualShelvesBecomeOneWorkpieceWithTheirCount)
{
    MeasureKM measure;
    measure.SetUpOutputLayers({"12"});
    const MCObjectHandle layer = Layer("12-Unit");
    measure.BindOutputLayer(0, layer);
    PartListRecord a = Shelf(1), b = Shelf(2), c = Shelf(3);
    PartListRecord other = Shelf(4);
    other.SetDimensions(700, 300, 19);
    const auto ea = Placed(layer, 600, 300, &a), eb = Placed(layer, 600, 300, &b), ec = Placed(layer, 600, 300, &c);
    const auto eo = Placed(layer, 700, 300, &other);
    measure.ArrangeInfos[0].assign({ea, eb, eo, ec});
    measure.MergeAndLabelWorkpieces();

    ASSERT_EQ(2u, measure.ArrangeInfos[0].size());
    EXPECT_EQ(ea.Group, measure.ArrangeInfos[0][0].Group);
    EXPECT_EQ(3, measure.ArrangeInfos[0][0].Count);
    EXPECT_EQ(eo.Group, measure.ArrangeInfos[0][1].Group);
    EXPECT_EQ(1, measure.ArrangeInfos[0][1].Count);
    EXPECT_TRUE(Alive(ea.Group, layer));
    EXPECT_FALSE(Alive(eb.Group, layer));
    EXPECT_FALSE(Alive(ec.Group, layer));
    EXPECT_EQ(2u, Members(layer));
    const PIOBaseHandler merged(ea.WorkpieceObject);
    EXPECT_EQ(3, merged.GetLong("Anzahl"));
    EXPECT_EQ("3 * Shelf-1 / Board - upper side", Text(ea.WorkpieceObject, "BezeichnungWS"));
    EXPECT_EQ(1, PIOBaseHandler(eo.WorkpieceObject).GetLong("Anzahl"));
    EXPECT_EQ("Shelf-1 / Board - upper side", Text(eo.WorkpieceObject, "BezeichnungWS"));
    // The merged workpiece stands for all three parts: their numbers on the kept part, their ids on it.
    ASSERT_EQ(3, a.GetMergedPartNumberCount());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}),
              (std::vector<int32_t>{a.GetMergedPartNumber(0), a.GetMergedPartNumber(1), a.GetMergedPartNumber(2)}));
    EXPECT_EQ("P1-Board, P2-Board, P3-Board", Text(ea.WorkpieceObject, "PartID"));
    EXPECT_EQ(1, other.GetMergedPartNumberCount());
    EXPECT_EQ("", Text(eo.WorkpieceObject, "PartID")) << "a single workpiece keeps the id it was made with";
    // Every part keeps its own arrangement, also the merged-away ones.
    EXPECT_EQ(eb.Group, b.GetArrangement().group);
    EXPECT_EQ(ec.WorkpieceObject, c.GetArrangement().workpiece);
    EXPECT_DOUBLE_EQ(850, a.GetArrangement().size.x);
    // The record the workpiece carries counts the pieces too.
    CuttingListInfo record;
    DataObject d = CADObject(ea.WorkpieceObject).GetDataObject(CuttingListInfo::kObjectTag);
    ASSERT_TRUE(d.IsValid());
    record.ReadFromObject(d);
    EXPECT_EQ(3, record.GetQuantity());
}

TEST_F(WorkpieceParametersTest, EachPartAloneDropsTheUnmachinedReverseSides)
{
    MeasureKM measure;
    measure.AlleBauteileEinzeln = true;
    measure.SetUpOutputLayers({"12"});
    const MCObjectHandle layer = Layer("12-Unit");
    measure.BindOutputLayer(0, layer);
    PartListRecord a = Shelf(1), b = Shelf(2);
    PartListRecord reverse = Shelf(1), machinedReverse = Shelf(2);
    reverse.SetTwinSource(&a);
    a.SetPartner(&reverse);
    machinedReverse.SetTwinSource(&b);
    machinedReverse.RegisterMachiningPoint(WorldPt3(10, 10, 0), 1);
    const auto ea = Placed(layer, 600, 300, &a), er = Placed(layer, 600, 300, &reverse);
    const auto eb = Placed(layer, 600, 300, &b), em = Placed(layer, 600, 300, &machinedReverse);
    measure.ArrangeInfos[0].assign({ea, er, eb, em});
    measure.MergeAndLabelWorkpieces();
    // Machined parts come first.
    ASSERT_EQ(3u, measure.ArrangeInfos[0].size());
    EXPECT_EQ(em.Group, measure.ArrangeInfos[0][0].Group);
    EXPECT_EQ(ea.Group, measure.ArrangeInfos[0][1].Group);
    EXPECT_EQ(eb.Group, measure.ArrangeInfos[0][2].Group);
    EXPECT_FALSE(Alive(er.Group, layer));
    EXPECT_EQ("Shelf-1 / Board - lower side", Text(em.WorkpieceObject, "BezeichnungWS"));
    EXPECT_TRUE(PIOBaseHandler(ea.WorkpieceObject).GetBool("Beidseitig"));
    EXPECT_FALSE(PIOBaseHandler(eb.WorkpieceObject).GetBool("Beidseitig"));
}

TEST_F(WorkpieceParametersTest, OverflowLayersCountOn)
{
    const MCObjectHandle layer = Layer("12-Unit");
    ObjectVariable scale;
    scale.kind = ObjectVariable::kReal;
    scale.realValue = 15;
    Host().Document().SetObjectVariable(layer, LayerVariable::kScale, scale);
    const MCObjectHandle first = MeasureKM::NextOverflowLayer(layer, false);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("12-Unit1", std::string(Host().Document().GetObjectName(first).c_str()));
    EXPECT_DOUBLE_EQ(15, Host().Document().GetObjectVariable(first, LayerVariable::kScale).realValue);
    const MCObjectHandle second = MeasureKM::NextOverflowLayer(first, false);
    EXPECT_EQ("12-Unit2", std::string(Host().Document().GetObjectName(second).c_str()));
    EXPECT_EQ(first, MeasureKM::NextOverflowLayer(layer, true)) << "an existing layer is used on request";
    // Without the request the layer of that name is made anew, empty.
    Host().Document().AddToContainer(Host().Document().CreateGroup(), second);
    const MCObjectHandle again = MeasureKM::NextOverflowLayer(first, false);
    EXPECT_EQ("12-Unit2", std::string(Host().Document().GetObjectName(again).c_str()));
    EXPECT_EQ(0u, Members(again));

    char buffer[] = "12-Unit-Unit";
    MeasureKM::RemoveSubstring(buffer, "-Unit");
    EXPECT_STREQ("12-Unit", buffer);
}

TEST_F(WorkpieceParametersTest, RowsBreakAtThePageEdgeAndOverflowOntoNewLayers)
{
    MeasureKM measure;
    measure.SetUpOutputLayers({"12"});
    const MCObjectHandle unit = Layer("12-Unit"), scribes = Layer("12-ToeKickScribes"), other = Layer("12-Other");
    measure.BindOutputLayer(0, unit);
    measure.BindOutputLayer(1, scribes);
    measure.BindOutputLayer(2, other);
    // Room for two 600 wide pieces (850 with the spacing) in a row and two rows of 550.
    measure.PageArea = WorldRect(1200, 0, 0, 1800);
    std::vector<MeasurementArrangeInfoEntry> placed;
    for (double w : {600.0, 600.0, 600.0, 600.0, 600.0})
        placed.push_back(Placed(unit, w, 300, nullptr));
    placed.push_back(Placed(other, 400, 400, nullptr));
    measure.ArrangeInfos[0].assign(placed.begin(), placed.begin() + 5);
    measure.ArrangeInfos[2].assign({placed[5]});
    measure.ArrangeWorkpieces();

    const WorldPt expected[] = {{0, 0}, {850, 0}, {0, 550}, {850, 550}, {0, 0}};
    for (size_t k = 0; k < 5; ++k) {
        const WorldRect box = Box(placed[k].Group);
        EXPECT_DOUBLE_EQ(expected[k].x, box.left) << k;
        EXPECT_DOUBLE_EQ(expected[k].y, box.bottom) << k;
    }
    EXPECT_EQ(4u, Members(unit));
    const MCObjectHandle overflow = Host().Document().GetNamedObject("12-Unit1");
    ASSERT_NE(nullptr, overflow);
    EXPECT_TRUE(Alive(placed[4].Group, overflow));
    EXPECT_EQ(nullptr, measure.GetOutputLayer(1)) << "an empty layer goes";
    EXPECT_EQ(nullptr, Host().Document().GetNamedObject("12-ToeKickScribes"));
    EXPECT_TRUE(Alive(placed[5].Group, other));
}

TEST_F(WorkpieceParametersTest, OneLayerPerUnitPutsEveryWorkpieceInOneRowPerLayerOnTheFirst)
{
    MeasureKM measure;
    measure.OneLayerPerKM = true;
    measure.SetUpOutputLayers({"12"});
    const MCObjectHandle unit = Layer("12-Parts"), scribes = Layer("12-ToeKickScribes"), other = Layer("12-Other");
    measure.BindOutputLayer(0, unit);
    measure.BindOutputLayer(1, scribes);
    measure.BindOutputLayer(2, other);
    measure.PageArea = WorldRect(1000, 0, 0, 1000);
    const auto a = Placed(unit, 600, 300, nullptr), b = Placed(unit, 700, 500, nullptr);
    const auto c = Placed(other, 400, 200, nullptr), d = Placed(other, 500, 200, nullptr);
    measure.ArrangeInfos[0].assign({a, b});
    measure.ArrangeInfos[2].assign({c, d});
    measure.ArrangeWorkpieces();
    // No row break however narrow the page: the tallest first, the next layer's row above.
    EXPECT_DOUBLE_EQ(0, Box(b.Group).left);
    EXPECT_DOUBLE_EQ(950, Box(a.Group).left);
    EXPECT_DOUBLE_EQ(0, Box(a.Group).bottom);
    EXPECT_DOUBLE_EQ(0, Box(d.Group).left);
    EXPECT_DOUBLE_EQ(750, Box(d.Group).bottom);
    EXPECT_DOUBLE_EQ(750, Box(c.Group).left);
    EXPECT_EQ(4u, Members(unit));
    EXPECT_EQ(nullptr, Host().Document().GetNamedObject("12-ToeKickScribes"));
    EXPECT_EQ(nullptr, Host().Document().GetNamedObject("12-Other"));
    EXPECT_EQ(nullptr, Host().Document().GetNamedObject("12-Parts1"));
}

}  // namespace
