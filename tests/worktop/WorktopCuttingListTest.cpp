/*
 * Writes cutting list records for worktops and checks what they hold: the boards of whole and cut
 * worktops, the strips of a separate front profile, the material, and the rows passed on to the
 * data tracker. A test draws a worktop, prepares its thickness, segments and profile, and then
 * writes the records from a list of pieces, where an empty list stands for the uncut worktop. The
 * results are read back from the worktop itself, so writing and reading are tested together.
 * Material and tracker rows build on these records and therefore come after the write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DatabaseFixture.h"
#include "WorktopTypeFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "database/tables/CountertopInsertables.h"
#include "database/tables/Suppliers.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopCuttingList.h"
#include "worktop/WorktopEdges.h"

namespace {

// The path runs up the left side, along the back and down the right side. The front is the closing
// segment at y 0, from (3000, 0) back to (0, 0), so depth grows with y.
const std::vector<WorldPt> kRectangle = {{0, 0}, {0, 600}, {3000, 600}, {3000, 0}};

// The corners come in the same order as in kRectangle, lower left first and then up, so a piece
// runs the same way round as its worktop. This holds only for x0 < x1 and y0 < y1.
std::unique_ptr<VWPolyLine> Box(double x0, double y0, double x1, double y1)
{
    return std::make_unique<VWPolyLine>(std::vector<WorldPt>{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}});
}

class WorktopCuttingListTest : public DatabaseFixture {
protected:
    // The base set-up comes first, since d() reaches the drawing through the host it prepares. The
    // worktop type is registered before a test draws its first worktop.
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        RegisterWorktopType(d());
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }

    VWObjectHandle NewWorktop(const std::vector<WorldPt>& path = kRectangle)
    {
        const VWObjectHandle worktop = NewTestWorktop(d(), path, true);
        SetWorktopThickness(worktop, 40);
        return worktop;
    }
    // An L 40 thick: the front runs from the right end to the inner corner and down to the bottom end.
    VWObjectHandle NewLWorktop()
    {
        const std::vector<WorldPt> l = {{0, 0}, {0, 2000}, {3000, 2000}, {3000, 1400}, {600, 1400}, {600, 0}};
        const VWObjectHandle worktop = NewTestWorktop(d(), l, false);
        SegmentVertices vertices;
        for (const WorldPt& p : l)
            vertices.Append(p);
        // Kind i belongs to the segment from vertex i to the next, and the last one closes the
        // outline. Here (3000, 1400)-(600, 1400) and (600, 1400)-(600, 0) are both front, 2400 and
        // 1400 long, and (600, 0)-(0, 0) is the left end. Kinds and vertices must therefore be
        // changed together.
        WorktopSegmentCache(worktop).SetAll(
            WorktopSegments({kWorktopEdgeBack, kWorktopEdgeBack, kWorktopEdgeRight, kWorktopEdgeFront,
                             kWorktopEdgeFront, kWorktopEdgeLeft}),
            vertices, SegmentVertices(), true);
        SetWorktopThickness(worktop, 40);
        return worktop;
    }
    // Length, width, thickness and kind of each record, sorted.
    std::vector<std::vector<double>> Records(const VWObjectHandle& worktop)
    {
        CuttingListInfos records;
        ReadCuttingListInfos(worktop.GetHandle(), records);
        std::vector<std::vector<double>> out;
        for (size_t i = 0; i < records.GetCount(); ++i) {
            const CuttingListInfo& r = *records.GetAt(i);
            // The order of the four values matters to the callers: the sort goes by length first
            // and then width, and the tests pick strips out by index 1, the width.
            out.push_back({r.GetLength(), r.GetWidth(), r.GetThickness(), double(r.GetPartType())});
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // The records' lengths and widths, sorted, are those given.
    void ExpectBoards(const VWObjectHandle& worktop, const std::vector<std::pair<double, double>>& boards)
    {
        const auto records = Records(worktop);
        ASSERT_EQ(boards.size(), records.size());
        for (size_t i = 0; i < boards.size(); ++i) {
            EXPECT_NEAR(boards[i].first, records[i][0], 1e-6) << i;
            EXPECT_NEAR(boards[i].second, records[i][1], 1e-6) << i;
        }
    }
    // Replaces the worktop's records by those for the given pieces. The edges are updated before
    // the list uses them, and they are declared first so that they outlive the list holding their
    // address. The old records are read and removed before the new ones are written, so a second
    // write doesn't add to the first.
    void Write(const VWObjectHandle& worktop, const VWPolyLineList& pieces)
    {
        LWWorktopEdges edges(worktop);
        edges.Update();
        WorktopCuttingList list(worktop, &edges);
        list.ReadRecords();
        list.RemoveRecords();
        list.WriteFor(pieces);
    }
};

TEST_F(WorktopCuttingListTest, BoardsOfTheWholeWorktopAndOfItsPieces)
{
    const VWObjectHandle whole = NewWorktop();
    Write(whole, {});
    // With no pieces there is one record for the whole outline, 3000 along the front by 600 deep.
    EXPECT_EQ((std::vector<std::vector<double>>{{3000, 600, 40, 72}}), Records(whole));

    // A worktop turned by 30 degrees, cut in two: each piece measured along its own front edge.
    const double c = std::sqrt(3.0) / 2, s = 0.5;
    // Rotates about the origin with c as the cosine and s as the sine of 30 degrees. The front's
    // right end (3000, 0) lands at about (2598, 1500), so extents taken along the drawing's axes
    // would give neither 3000 nor 600.
    auto turned = [&](double x, double y) { return WorldPt(x * c - y * s, x * s + y * c); };
    const VWObjectHandle cut =
        NewWorktop({turned(0, 0), turned(0, 600), turned(3000, 600), turned(3000, 0)});
    VWPolyLineList pieces;
    // The ranges are x values before the turn. They meet at 1000, so the fronts are 1000 and 2000
    // long and together make up the full 3000.
    for (auto range : {std::pair<double, double>{0, 1000}, {1000, 3000}})
        pieces.push_back(std::make_unique<VWPolyLine>(std::vector<WorldPt>{
            turned(range.first, 0), turned(range.first, 600), turned(range.second, 600), turned(range.second, 0)}));
    Write(cut, pieces);
    ExpectBoards(cut, {{1000, 600}, {2000, 600}});

    // A piece with a slanted end is measured by its raw board, the rectangle along its front edge.
    VWPolyLineList slanted;
    // The back ends at 2800 and the front at 3000. The board needed to saw this piece is still the
    // full 3000 by 600, as the slant is cut out of it.
    slanted.push_back(std::make_unique<VWPolyLine>(
        std::vector<WorldPt>{turned(0, 0), turned(0, 600), turned(2800, 600), turned(3000, 0)}));
    LWWorktopEdges edges(cut);
    edges.Update();
    // The generator is used directly here because the records hold only sizes, while this check
    // needs the outline of the board.
    LWWorktopBoardPartsGenerator generator(cut, slanted, &edges);
    generator.Generate();
    ASSERT_EQ(1u, generator.GetAlignedPieces().size());
    const VWPolyLine& board = *generator.GetAlignedPieces()[0];
    ASSERT_EQ(4, board.GetVertexCount());
    // Two neighbouring corners must share an x or a y, which shows that the board was turned
    // parallel to the axes. Only then are the width and height of its bounds its true length and
    // width. The modulo closes the outline from the last corner to the first.
    for (int16_t i = 0; i < 4; ++i) {
        const WorldPt p = board.GetVertexPoint(i), q = board.GetVertexPoint(int16_t((i + 1) % 4));
        EXPECT_TRUE(std::fabs(p.x - q.x) < 1e-6 || std::fabs(p.y - q.y) < 1e-6) << "side " << i;
    }
    const WorldRect box = board.BoundsRect();
    EXPECT_NEAR(3000, box.Width(), 1e-6);
    EXPECT_NEAR(600, box.Height(), 1e-6);
}

TEST_F(WorktopCuttingListTest, ASeparateFrontProfileGivesStripsLongerAtTheConcaveCornerOnly)
{
    const VWObjectHandle worktop = NewLWorktop();
    GiveTestProfile(d(), worktop);
    SetWorktopFlag15(worktop, true);
    // Field 8 switches on the profile along the front. Profile, flag and field are set before the
    // write, since the records are made from the worktop's state at that moment.
    SetWorktopBoolParameter(worktop, true, 8);
    Write(worktop, {});
    const auto records = Records(worktop);
    // A failed check stops the test here, before the strips are picked out.
    ASSERT_GE(records.size(), 3u);
    // The board, then the two strips of width 30 and the profile's height.
    std::vector<std::vector<double>> strips;
    for (const auto& r : records)
        if (r[1] == 30)
            strips.push_back({r[0], r[2]});
    // The front legs are 1400 and 2400 long. Each strip gets 30, its own width, at the inner
    // corner where the two meet, and nothing at its free end.
    EXPECT_EQ((std::vector<std::vector<double>>{{1400 + 30, 40}, {2400 + 30, 40}}), strips);
}

// A piece holding the front's inner corner of an L is measured along the front edge it starts with, not
// along the line from its first front point to its last.
TEST_F(WorktopCuttingListTest, APieceAroundTheFrontsCornerIsMeasuredAlongItsFirstFrontEdge)
{
    const VWObjectHandle worktop = NewLWorktop();
    VWPolyLineList pieces;
    // This piece's front starts with (1500, 1400)-(600, 1400) and then turns down to (600, 0).
    // Measured along that first, horizontal edge it extends 1500 in x and 2000 in y.
    pieces.push_back(std::make_unique<VWPolyLine>(
        std::vector<WorldPt>{{0, 0}, {0, 2000}, {1500, 2000}, {1500, 1400}, {600, 1400}, {600, 0}}));
    pieces.push_back(Box(1500, 1400, 3000, 2000));
    Write(worktop, pieces);
    // Length is the extent along the front edge and not the longer side, so the corner piece is
    // 1500 long and 2000 wide. Measured along its second front edge it would be 2000 by 1500.
    ExpectBoards(worktop, {{1500, 600}, {1500, 2000}});
}

TEST_F(WorktopCuttingListTest, MaterialGoesIntoEveryRecordOfACutWorktop)
{
    const VWObjectHandle worktop = NewWorktop();
    VWPolyLineList pieces;
    pieces.push_back(Box(0, 0, 1000, 600));
    pieces.push_back(Box(1000, 0, 3000, 600));
    Write(worktop, pieces);
    // The board thickness of 38 differs from the worktop's 40 on purpose, so the check below can
    // tell that the material's value has replaced the one written first.
    MaterialDialogValues material;
    material.description = "Oak";
    material.board = "HPL-40";
    material.note = "-";
    material.boardThickness = 38;
    // The material goes into records that already exist, so this has to follow the write. Applying
    // it must keep one record per piece with its own length.
    ApplyWorktopMaterial({worktop}, material);
    CuttingListInfos records;
    ReadCuttingListInfos(worktop.GetHandle(), records);
    ASSERT_EQ(2u, records.GetCount()) << "one record per piece, not a whole board each";
    std::vector<double> lengths;
    for (size_t i = 0; i < records.GetCount(); ++i) {
        EXPECT_EQ("Oak", records.GetAt(i)->GetMaterialName().bytes());
        EXPECT_EQ("HPL-40", records.GetAt(i)->GetArticleNo().bytes());
        EXPECT_EQ(38, records.GetAt(i)->GetThickness());
        lengths.push_back(records.GetAt(i)->GetLength());
    }
    // The order in which the records are read is not part of the test, so the lengths are sorted
    // before they are compared.
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ((std::vector<double>{1000, 2000}), lengths);
    CuttingListInfo main;
    EXPECT_TRUE(ReadWorktopMainRecord(main, worktop));

    // With a separate front profile the strips keep the profile's thickness (40), the boards take 38.
    const VWObjectHandle profiled = NewWorktop();
    GiveTestProfile(d(), profiled);
    SetWorktopFlag15(profiled, true);
    SetWorktopBoolParameter(profiled, true, 8);
    Write(profiled, pieces);
    ApplyWorktopMaterial({profiled}, material);
    // Two pieces give four records, a strip and a board for each. At equal length the strip sorts
    // first, as its width of 30 is less than 600. The strips are 1000 and 2000 long without any
    // addition, since a straight front has no inner corner.
    EXPECT_EQ((std::vector<std::vector<double>>{{1000, 30, 40, 72}, {1000, 600, 38, 72}, {2000, 30, 40, 72}, {2000, 600, 38, 72}}),
              Records(profiled));
}

TEST_F(WorktopCuttingListTest, TheDataTrackerRowsNumberPartsFromOneAndSubindexesFromZero)
{
    const auto tracker = AttachDataTracker();
    // Away from the origin, so that its width (its extent) and its right end's x differ.
    const VWObjectHandle worktop = NewWorktop({{1000, 0}, {1000, 600}, {4000, 600}, {4000, 0}});
    // The worktop has no identifier yet, and the rows are looked up by it. This first attempt must
    // leave nothing behind under the empty identifier.
    RecordWorktopInDataTracker(worktop);
    TXString type;
    EXPECT_NE(kDataTrackerOK, tracker->GetValueText("", 0, "part_type", type)) << "no identifier, no rows";

    EnsureObjectUUID(worktop);
    VWPolyLineList pieces;
    pieces.push_back(Box(1000, 0, 2000, 600));
    pieces.push_back(Box(2000, 0, 4000, 600));
    Write(worktop, pieces);
    MaterialDialogValues material;
    material.description = "Oak";
    material.board = "HPL-40";
    material.note = "edge glued";
    material.covering1 = "CPL-W";
    material.covering2 = "CPL-B";
    material.laminate1 = "L1";
    material.laminate2 = "L2";
    material.laminate3 = "L3";
    ApplyWorktopMaterial({worktop}, material);
    // The rows are recorded again now that identifier, pieces and material are in place. The
    // earlier attempt can't supply them.
    RecordWorktopInDataTracker(worktop);
    const TXString id = LWUUIDObject(worktop).GetUUID();
    ASSERT_EQ(kDataTrackerOK, tracker->GetValueText(id, 0, "part_type", type));
    EXPECT_EQ("LW Worktop", type.bytes());
    // Each text of the piece's record under its own field.
    const std::pair<const char*, const char*> texts[] = {
        {"part_itemid", "HPL-40"},    {"part_description", "Oak"},  {"part_comment", "edge glued"},
        {"part_covering1", "CPL-W"},  {"part_covering2", "CPL-B"},  {"part_laminate1", "L1"},
        {"part_laminate2", "L2"},     {"part_laminate3", "L3"},
    };
    for (const auto& [field, value] : texts) {
        TXString text;
        EXPECT_EQ(kDataTrackerOK, tracker->GetValueText(id, 1, field, text)) << field;
        EXPECT_EQ(value, text.bytes()) << field;
    }
    // Rows are addressed from 0 while the part number they carry starts at 1, so row 0 holds
    // number 1 and row 1 holds number 2.
    int32_t number = 0;
    tracker->GetValueInt(id, 0, "part_partnumber", number);
    EXPECT_EQ(1, number);
    tracker->GetValueInt(id, 1, "part_partnumber", number);
    EXPECT_EQ(2, number);
    double width = 0;
    tracker->GetValueReal(id, 0, "unit_unitwidth", width);
    // The unit's width is that of the whole worktop, 4000 - 1000 = 3000. It is neither the first
    // piece's 1000 nor the right end's x of 4000.
    EXPECT_EQ(3000, width);

    RemoveWorktopFromDataTracker(worktop);
    EXPECT_NE(kDataTrackerOK, tracker->GetValueText(id, 0, "part_type", type));
}

// After the pieces, one row per accessory and per joint connector of the worktop, a piece each: the texts
// of its catalogue row, or the entry's own when the catalogue has none, and the kind the lists take as a
// fitting.
TEST_F(WorktopCuttingListTest, TheSinkAndTheConnectorsFollowThePiecesInTheDataTracker)
{
    const auto tracker = AttachDataTracker();
    Suppliers().CreateFromSpec();
    CountertopConnectors connectors;
    connectors.CreateFromSpec();
    CountertopInsertables insertables;
    // The table is created but stays empty, so the sink below finds no catalogue row and has to
    // fall back on its own texts.
    insertables.CreateFromSpec();
    // The connector needs a row in each of two tables under the same id. The sales row supplies
    // the description and, through supplier_id, the order number expected below.
    db().Exec("INSERT INTO countertopconnectors (id, supplier, type) VALUES ('J65', 4, 1)");
    db().Exec("INSERT INTO countertopconnectors_sales (id, description, supplier, supplier_id) VALUES ('J65', "
              "'Joint bolt 65', 'Holm', 'H-J65')");
    const VWObjectHandle worktop = NewWorktop();
    EnsureObjectUUID(worktop);
    VWPolyLineList pieces;
    pieces.push_back(Box(0, 0, 1000, 600));
    pieces.push_back(Box(1000, 0, 3000, 600));
    Write(worktop, pieces);
    WorktopAccessoryEntry sink, connector;
    sink.SetName("Sink");
    sink.SetArticle("SK-1");
    sink.SetDescription("Sink of its own");
    connector.SetName("WorktopConnector 0");
    connector.SetArticle("J65");
    LWWorktopAccessoryList list(worktop);
    // The same connector is listed twice to show that equal entries are not merged: they give rows
    // 3 and 4, not one row with a count of 2.
    list.WriteAll({sink, connector, connector});
    RecordWorktopInDataTracker(worktop);
    const TXString id = LWUUIDObject(worktop).GetUUID();
    // The status of the read is dropped, so the checks see only the value. The last check relies
    // on a row that isn't there reading as empty text.
    const auto text = [&](int32_t row, const char* key) {
        TXString value;
        tracker->GetValueText(id, row, key, value);
        return value.bytes();
    };
    const auto integer = [&](int32_t row, const char* key) {
        int32_t value = 0;
        tracker->GetValueInt(id, row, key, value);
        return value;
    };
    EXPECT_EQ(0, integer(1, "part_unitgroup")) << "the second piece";
    EXPECT_EQ("SK-1", text(2, "part_itemid"));
    EXPECT_EQ(2002, integer(2, "part_unitgroup"));
    EXPECT_EQ("Sink of its own", text(2, "part_description")) << "no catalogue row: the entry's text";
    // Without a catalogue row the order number is the entry's article.
    EXPECT_EQ("SK-1", text(2, "part_ordernumber"));
    for (int32_t row : {3, 4}) {
        EXPECT_EQ("J65", text(row, "part_itemid")) << row;
        EXPECT_EQ(1035, integer(row, "part_unitgroup")) << row;
        EXPECT_EQ("Joint bolt 65", text(row, "part_description")) << row;
        EXPECT_EQ("H-J65", text(row, "part_ordernumber")) << row;
        // The numbering runs on from the pieces through the accessories: rows 0 and 1 are the
        // pieces, 2 is the sink, and the connectors in rows 3 and 4 carry the numbers 4 and 5.
        EXPECT_EQ(row + 1, integer(row, "part_partnumber")) << row;
    }
    double count = 0;
    tracker->GetValueReal(id, 3, "part_boardcount", count);
    EXPECT_EQ(1, count);
    EXPECT_TRUE(text(5, "part_itemid").empty()) << "no more rows";
}

}  // namespace

TEST_F(WorktopCuttingListTest, StripsOfACutWorktopMeetAtItsInnerCornerAsUncut)
{
    // The L of the strips above, cut across its long leg at x 1500: the left piece keeps the inner corner.
    const std::vector<WorldPt> l = {{0, 0}, {0, 2000}, {3000, 2000}, {3000, 1400}, {600, 1400}, {600, 0}};
    const std::vector<WorldPt> left = {{0, 0}, {0, 2000}, {1500, 2000}, {1500, 1400}, {600, 1400}, {600, 0}};
    const std::vector<WorldPt> right = {{1500, 1400}, {1500, 2000}, {3000, 2000}, {3000, 1400}};
    // A slanted cut: the left piece's strip ends at an obtuse corner and runs on 30 x tan 45 past it, the
    // right piece's at an acute one.
    const std::vector<WorldPt> leftSlanted = {{0, 0}, {0, 2000}, {2100, 2000}, {1500, 1400}, {600, 1400}, {600, 0}};
    const std::vector<WorldPt> rightSlanted = {{1500, 1400}, {2100, 2000}, {3000, 2000}, {3000, 1400}};
    // The front leg of 2400 is split at x 1500 into 900 and 1500. With the square cut only the
    // inner corner adds 30, to the 900 and to the 1400, as on the uncut L. With the slanted cut
    // the left side has moved 30 further out at a depth of 30, so that strip becomes 960, while
    // the right piece's stays at 1500.
    const struct Case {
        const char* what;
        std::vector<WorldPt> a, b;
        bool reversed;
        std::vector<double> strips;
    } cases[] = {
        {"square cut", left, right, false, {900 + 30, 1400 + 30, 1500}},
        {"square cut, pieces counter-clockwise", left, right, true, {900 + 30, 1400 + 30, 1500}},
        {"slanted cut", leftSlanted, rightSlanted, false, {900 + 30 + 30, 1400 + 30, 1500}},
    };
    for (const Case& c : cases) {
        const VWObjectHandle worktop = NewTestWorktop(d(), l, false);
        SegmentVertices vertices;
        for (const WorldPt& p : l)
            vertices.Append(p);
        WorktopSegmentCache(worktop).SetAll(
            WorktopSegments({kWorktopEdgeBack, kWorktopEdgeBack, kWorktopEdgeRight, kWorktopEdgeFront, kWorktopEdgeFront,
                             kWorktopEdgeLeft}),
            vertices, SegmentVertices(), true);
        SetWorktopThickness(worktop, 40);
        GiveTestProfile(d(), worktop);
        SetWorktopFlag15(worktop, true);
        SetWorktopBoolParameter(worktop, true, 8);
        VWPolyLineList pieces;
        // The piece is copied, because the cases are const and the reversal must not change them.
        // Reversing turns the outline's direction, which must not alter the strips.
        for (std::vector<WorldPt> piece : {c.a, c.b}) {
            if (c.reversed)
                std::reverse(piece.begin(), piece.end());
            pieces.push_back(std::make_unique<VWPolyLine>(piece));
        }
        Write(worktop, pieces);
        std::vector<double> strips;
        for (const auto& r : Records(worktop))
            if (r[1] == 30)
                strips.push_back(r[0]);
        std::sort(strips.begin(), strips.end());
        std::vector<double> expected = c.strips;
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(expected.size(), strips.size()) << c.what;
        for (size_t i = 0; i < strips.size(); ++i)
            EXPECT_NEAR(expected[i], strips[i], 1e-6) << c.what << " strip " << i;
    }
}

// A strip is one board whether its worktop is cut or not: where it ends at a side that slants outwards, the
// uncut worktop's strip runs on past the corner as far as a piece's does.
TEST_F(WorktopCuttingListTest, AnUncutStripRunsOnAtASlantedSideAsAPiecesStripDoes)
{
    // The extra is the strip's width of 30 times the side's slant over the depth of 600. A back
    // corner 400 further out gives 30 x 400 / 600 = 20, so 3020 in all. In the last case the sides
    // add 15 and 30. A side slanting inwards adds nothing, since the strip is longest at the front
    // itself.
    const struct Case {
        const char* what;
        double leftTop;   // x of the left side's back end
        double rightTop;  // x of the right side's back end
        double extra;     // the strip's run past the front's corners
    } cases[] = {
        {"square side", 0, 3000, 0},
        {"side slanting outwards", -400, 3000, 30 * 400.0 / 600},
        {"side slanting inwards", 400, 3000, 0},
        {"right side slanting outwards", 0, 3400, 30 * 400.0 / 600},
        {"right side slanting inwards", 0, 2600, 0},
        {"both sides slanting outwards", -300, 3600, 30 * 300.0 / 600 + 30 * 600.0 / 600},
    };
    for (const Case& c : cases) {
        const std::vector<WorldPt> path = {{0, 0}, {c.leftTop, 600}, {c.rightTop, 600}, {3000, 0}};
        VWPolyLineList none, pieces;
        pieces.push_back(std::make_unique<VWPolyLine>(std::vector<WorldPt>{{0, 0}, {c.leftTop, 600}, {1500, 600}, {1500, 0}}));
        pieces.push_back(std::make_unique<VWPolyLine>(std::vector<WorldPt>{{1500, 0}, {1500, 600}, {c.rightTop, 600}, {3000, 0}}));
        // Index 0 is the uncut worktop and 1 the one cut at 1500. The sums are compared rather
        // than single strips, because one strip stands against two. The cut is square and adds no
        // length, so both sums must be equal.
        double total[2] = {0, 0};
        for (int cut = 0; cut < 2; ++cut) {
            // A fresh worktop for each pass keeps the uncut records and the cut ones apart.
            const VWObjectHandle worktop = NewWorktop(path);
            GiveTestProfile(d(), worktop);
            SetWorktopFlag15(worktop, true);
            SetWorktopBoolParameter(worktop, true, 8);
            Write(worktop, cut ? pieces : none);
            for (const auto& r : Records(worktop))
                if (r[1] == 30)
                    total[cut] += r[0];
        }
        EXPECT_NEAR(3000 + c.extra, total[0], 1e-6) << c.what << ", uncut";
        EXPECT_NEAR(3000 + c.extra, total[1], 1e-6) << c.what << ", cut at 1500";
    }
}
