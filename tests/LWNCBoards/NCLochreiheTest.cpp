// Line borings and grid drillings: hole counts, placement in the machine's frame and writing.

#include "SingletonsFixture.h"

#include "LWNCBoards/machinings/NCLochreihe.h"
#include "formula/NCLogger.h"
#include "NCTestBoards.h"
#include "RecordingTemplate.h"

namespace {

// Takes line borings with fixed directions and grid drillings with free angles from construction
// through placement to writing, and compares them with hand-worked values. Hole count and extent
// follow from the constructor's values alone, but the hole list stays empty until the machining is
// placed. Tests that need positions therefore give the machining to a board, keep a raw pointer to
// it and call PrepareForExport. The template member records what is written and can have single
// sections switched off.
class NCLochreiheTest : public SingletonsFixture {
protected:
    RecordingTemplate tmpl;

    static std::vector<WorldPt> Holes(const NCLochreihe& row)
    {
        std::vector<WorldPt> out;
        for (int32_t i = 0; i < row.GetHoleListCount(); ++i)
            out.push_back(row.GetHole(i)->GetPosition());
        return out;
    }
};

TEST_F(NCLochreiheTest, HoleCountAndExtent)
{
    // The count is the number of whole pitches between the two margins plus one: 500 - 37 - 37 =
    // 426 holds 13 pitches of 32, so 14 holes over 13 * 32 = 416. Length 64 fits exactly and keeps
    // its last hole; 20 is shorter than one pitch and still gets one hole.
    const struct {
        double length, start, end;
        int16_t pitch;
        uint16_t count;
        double extent;
    } cases[] = {{500, 37, 37, 32, 14, 416}, {64, 0, 0, 32, 3, 64}, {20, 0, 0, 32, 1, 0}, {100, 18, 18, 32, 3, 64}};
    for (const auto& c : cases) {
        const NCLochreihe row(0, 0, 5, 13, c.length, 3, c.pitch, c.start, c.end);
        EXPECT_EQ(c.count, row.GetHoleCount()) << c.length;
        EXPECT_EQ(c.extent, row.GetExtent()) << c.length;
    }
}

TEST_F(NCLochreiheTest, BadPitchesAndLengthsGiveNoHoles)
{
    // Zero pitch, negative pitch, margins larger than the length (10 - 74 = -64), and 70001 holes,
    // more than a uint16_t can count.
    const struct {
        double length, start, end;
        int16_t pitch;
    } cases[] = {{500, 0, 0, 0}, {500, 0, 0, -32}, {10, 37, 37, 32}, {70000, 0, 0, 1}};
    for (const auto& c : cases) {
        const int32_t before = NCLogger::Instance().GetCount();
        auto board = TestBoard();
        auto row = std::make_unique<NCLochreihe>(10, 10, 5, 13, c.length, 3, c.pitch, c.start, c.end);
        // The board owns the row after the move, so this pointer is good only for the current pass
        // of the loop.
        NCLochreihe* r = row.get();
        board->AddMachining(std::move(row));
        board->PrepareForExport(tmpl);
        EXPECT_EQ(0, r->GetHoleCount()) << c.length << " / " << c.pitch;
        EXPECT_EQ(0, r->GetHoleListCount());
        EXPECT_EQ(before + 1, NCLogger::Instance().GetCount()) << "one log line";
        EXPECT_EQ(nullptr, r->Write(tmpl, nullptr));
    }
    EXPECT_EQ(0, NCGridDrillingAnyDirection(WorldPt(0, 0), 30, 5, 13, 500, 0, 0, 0).GetHoleCount());
}

TEST_F(NCLochreiheTest, RowsRunFromTheSmallerEnd)
{
    // Each row has 100 - 10 - 10 = 80 to fill, so three holes over 64. Direction 1 runs towards
    // smaller x, 2 larger y, 3 larger x, 4 smaller y. Corner 2 mirrors x on the 600 wide board:
    // 110, 142, 174 become 490, 458, 426 and are listed from 426 up. Corner 4 mirrors y by 500,
    // turning 40, 8, -24 into 460, 492, 524.
    const struct {
        int direction, corner;
        double x, y;
        std::vector<WorldPt> holes;
    } cases[] = {
        {1, 1, 400, 50, {WorldPt(326, 50), WorldPt(358, 50), WorldPt(390, 50)}},
        {3, 1, 100, 50, {WorldPt(110, 50), WorldPt(142, 50), WorldPt(174, 50)}},
        {3, 2, 100, 50, {WorldPt(426, 50), WorldPt(458, 50), WorldPt(490, 50)}},
        {2, 1, 100, 50, {WorldPt(100, 60), WorldPt(100, 92), WorldPt(100, 124)}},
        {4, 4, 100, 50, {WorldPt(100, 460), WorldPt(100, 492), WorldPt(100, 524)}},
        // Downwards from its start: the row begins at its lower end.
        {4, 1, 100, 500, {WorldPt(100, 426), WorldPt(100, 458), WorldPt(100, 490)}},
    };
    for (const auto& c : cases) {
        auto board = TestBoard(600, 500);
        board->SetAnschlagPosition(NCPartOrigin(c.corner));
        auto row = std::make_unique<NCLochreihe>(c.x, c.y, 5, 13, 100, c.direction, int16_t(32), 10.0, 10.0);
        NCLochreihe* r = row.get();
        board->AddMachining(std::move(row));
        board->PrepareForExport(tmpl);
        EXPECT_EQ(c.holes, Holes(*r)) << "direction " << c.direction << " corner " << c.corner;
        // The end is the last hole, not the nominal length: x = 174, not 200, for direction 3 at
        // corner 1.
        EXPECT_EQ(c.holes.back(), WorldPt(r->GetEndX(), r->GetEndY()));
    }
}

TEST_F(NCLochreiheTest, RotateTurnsTheDirection)
{
    auto board = TestBoard();
    NCLochreihe row(10, 20, 5, 13, 500, 1, 32, 37, 37);
    row.SetWorkpiece(board.get());
    row.Rotate(tmpl, 90);
    EXPECT_EQ(2, row.GetDirection());
    // The quarter turn maps (x, y) to (y, 600 - x), so (10, 20) lands on (20, 590).
    EXPECT_EQ(WorldPt(20, 590), row.GetPosition());
    row.Rotate(tmpl, 270);
    EXPECT_EQ(1, row.GetDirection());
    // An angle that is no quarter turn has no matching direction, so the old one stays.
    row.Rotate(tmpl, 45);
    EXPECT_EQ(1, row.GetDirection());
}

TEST_F(NCLochreiheTest, WrittenAsARowOrHoleByHole)
{
    auto board = TestBoard();
    auto row = std::make_unique<NCLochreihe>(100, 50, 5, 13, 100, 3, int16_t(32), 10.0, 10.0);
    NCLochreihe* r = row.get();
    board->AddMachining(std::move(row));
    board->PrepareForExport(tmpl);
    auto out = r->Write(tmpl, nullptr);
    // The row is written from its first hole, 100 + 10 = 110, and not from its own x.
    EXPECT_EQ((std::vector<std::string>{"LOCHREIHE 110,50 d5 t13 n 3"}), tmpl.calls);
    EXPECT_EQ(NCKind::kLineBoring, out->GetKind());
    tmpl.calls.clear();
    tmpl.off.insert("LOCHREIHE");
    out = r->Write(tmpl, nullptr);
    EXPECT_EQ(3u, tmpl.calls.size());
    EXPECT_EQ(3, out->GetTextKindCount());
    r->ComputeGeometry(tmpl);
    EXPECT_EQ(3, r->GetHoleListCount()) << "a second placement replaces the holes";
    auto clone = r->Clone();
    EXPECT_EQ(0, static_cast<NCLochreihe*>(clone.get())->GetHoleListCount()) << "no holes until prepared";
}

TEST_F(NCLochreiheTest, GridDrillingAlongAnyAngle)
{
    // The length grows with the start, so 84 - 20 = 64 always remains for three holes. At corner 2
    // the origin is x = 500, and 520, 552, 584 mirror to 80, 48, 16, listed from 16 up.
    const struct {
        double angle, start;
        int corner;
        std::vector<WorldPt> holes;
    } cases[] = {
        {90, 20, 1, {WorldPt(100, 70), WorldPt(100, 102), WorldPt(100, 134)}},
        {0, 80, 1, {WorldPt(180, 50), WorldPt(212, 50), WorldPt(244, 50)}},
        {0, 20, 2, {WorldPt(16, 50), WorldPt(48, 50), WorldPt(80, 50)}},
    };
    for (const auto& c : cases) {
        auto board = TestBoard(600, 500);
        board->SetAnschlagPosition(NCPartOrigin(c.corner));
        auto grid = std::make_unique<NCGridDrillingAnyDirection>(WorldPt(c.corner == 2 ? 500 : 100, 50), c.angle,
                                                                 5.0, 13.0, 84 + c.start, int16_t(32), c.start, 20.0);
        NCGridDrillingAnyDirection* g = grid.get();
        board->AddMachining(std::move(grid));
        board->PrepareForExport(tmpl);
        // A wrong count ends the test before GetHole gets an index outside the list.
        ASSERT_EQ(int32_t(c.holes.size()), g->GetHoleListCount()) << c.angle;
        for (size_t i = 0; i < c.holes.size(); ++i) {
            // Turning by an angle brings in floating-point rounding, hence the tolerance.
            EXPECT_NEAR(c.holes[i].x, g->GetHole(int32_t(i))->GetX(), 1e-9) << c.angle << " hole " << i;
            EXPECT_NEAR(c.holes[i].y, g->GetHole(int32_t(i))->GetY(), 1e-9) << c.angle << " hole " << i;
        }
    }
    NCGridDrillingAnyDirection grid(WorldPt(0, 0), 30, 5, 13, 100, 32, 10, 10);
    tmpl.off.insert("LOCHREIHE");
    EXPECT_EQ(nullptr, grid.Write(tmpl, nullptr)) << "nothing before the holes are placed";
}

}  // namespace
