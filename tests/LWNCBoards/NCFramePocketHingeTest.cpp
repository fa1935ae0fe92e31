// Board frames, rectangular pockets, saw cuts, angled drillings and hinge cups: prepared into the
// workpiece's frame and written through the template.

#include <algorithm>
#include <numbers>

#include "SingletonsFixture.h"

#include "LWNCBoards/export/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "NCTestBoards.h"
#include "RecordingTemplate.h"

namespace {

// Fixture for objects that are first prepared against a board and then written through a template.
// Googletest builds a new fixture object for every test, so the recorder below starts empty each
// time, while within one test the recorded calls pile up.
class NCFramePocketHingeTest : public SingletonsFixture {
protected:
    // Stands in for a real template and keeps a line of text per section written, in the order of
    // writing. Tests read calls.back() for the newest line, or clear calls first when they compare
    // the whole list.
    RecordingTemplate tmpl;

    // Text of the newest log entry. An empty string stands both for a logger that does not exist
    // yet and for one without entries, so a test expecting a message fails with a readable
    // difference.
    static std::string LastLog()
    {
        if (!NCLogger::HasInstance())
            return std::string();
        const NCLogger& log = NCLogger::Instance();
        // The count is tested first because the index of the last entry would be -1 in an empty
        // log.
        return log.GetCount() ? log.GetEntry(log.GetCount() - 1).GetText().bytes() : std::string();
    }
    // Pocket data with a fixed depth of 5 and tool F10, so that tests vary just the size and the
    // angle.
    static NCRechtecktaschenDaten Pocket(double length, double width, double angle = 0)
    {
        NCRechtecktaschenDaten d;
        d.Laenge = length;
        d.Breite = width;
        d.Tiefe = 5;
        d.Werkzeug = "F10";
        d.Winkel = angle;
        // The angle is stored twice, in degrees and in radians, and both have to describe the same
        // direction: 90 goes in as 90 and as pi/2.
        d.WinkelRad = angle * std::numbers::pi / 180;
        return d;
    }
    // Side 2 (top), 48 between the dowels, 9.5 from the cup, article "H1".
    static std::unique_ptr<NCTopf> Hinge(double x, double y, double winkel = 0, bool dowels = true,
                                         double cupD = 35, double cupT = 13)
    {
        // After the cup's diameter, depth and side come the dowels: drilled or not, diameter 8,
        // depth 10, then the distance from the cup and the spacing. Swapping 9.5 and 48 would
        // still compile, since both are plain numbers.
        return std::make_unique<NCTopf>(WorldPt(x, y), cupD, cupT, NCTopf::kTop, dowels, 8, 10, 9.5, 48, "H1",
                                        winkel);
    }
};

// Compares both coordinates with a tolerance of 1e-9, because turned or mirrored positions can
// carry rounding from the trigonometry. The text names the point in the failure message.
void ExpectPoint(const WorldPt& expected, const WorldPt& actual, const std::string& what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-9) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-9) << what;
}

// Takes a frame through every quarter turn of a 600 x 400 board, then checks that it has no switch
// of its own and survives cloning.
TEST_F(NCFramePocketHingeTest, BoardFrameCorners)
{
    // The corners are given high one first. Size and position do not depend on that order: the
    // width is 100 - 20 = 80, the height 50 - 10 = 40, and the position is the low corner (20,
    // 10).
    NCPositionsrahmen frame(100, 50, 20, 10, "Shelf");
    EXPECT_EQ(80, frame.GetBreite());
    EXPECT_EQ(40, frame.GetHoehe());
    EXPECT_EQ(WorldPt(20, 10), frame.GetPosition());
    EXPECT_EQ(100, frame.GetX1()) << "the corners stay as given until prepared";

    auto board = TestBoard(600, 400);
    // The frame needs its board before it is turned, because the turned coordinates are measured
    // from the board's far edges.
    frame.SetWorkpiece(board.get());
    frame.Rotate(tmpl, 45);
    EXPECT_EQ(100, frame.GetX1()) << "45 degrees leaves the corners";
    // A turn by 0 moves nothing but sorts the corners, so X1/Y1 become the low corner and X2/Y2
    // the high one.
    frame.Rotate(tmpl, 0);
    EXPECT_EQ(20, frame.GetX1());
    EXPECT_EQ(100, frame.GetX2());
    EXPECT_EQ(10, frame.GetY1());
    EXPECT_EQ(50, frame.GetY2());

    // A quarter turn takes (x, y) to (y, 600 - x). The corners (20, 10) and (100, 50) become (10,
    // 580) and (50, 500), which sorted gives x from 10 to 50 and y from 500 to 580.
    NCPositionsrahmen turned(20, 10, 100, 50, "Shelf");
    turned.SetWorkpiece(board.get());
    turned.Rotate(tmpl, 90);  // position (10, 580): width and height exchange
    EXPECT_EQ(40, turned.GetBreite());
    EXPECT_EQ(80, turned.GetHoehe());
    EXPECT_EQ(WorldPt(10, 500), turned.GetPosition());
    EXPECT_EQ(50, turned.GetX2());
    EXPECT_EQ(580, turned.GetY2());

    // Half and three quarter turns: the frame's corners follow the board's.
    struct Turn {
        // The expected low corner, high corner and size after turning by the angle.
        double angle, x1, y1, x2, y2, width, height;
    };
    // At 180 a point goes to (600 - x, 400 - y), so x 20..100 becomes 500..580. At 270 it goes to
    // (400 - y, x), so y 10..50 becomes x 350..390 and the sides exchange.
    for (const Turn& t : {Turn{180, 500, 350, 580, 390, 80, 40}, Turn{270, 350, 20, 390, 100, 40, 80}}) {
        // A new frame for each angle, because Rotate overwrites the stored corners and a second
        // turn would start from the first one's result.
        NCPositionsrahmen f(20, 10, 100, 50, "Shelf");
        f.SetWorkpiece(board.get());
        f.Rotate(tmpl, t.angle);
        EXPECT_EQ(t.x1, f.GetX1()) << t.angle;
        EXPECT_EQ(t.y1, f.GetY1()) << t.angle;
        EXPECT_EQ(t.x2, f.GetX2()) << t.angle;
        EXPECT_EQ(t.y2, f.GetY2()) << t.angle;
        EXPECT_EQ(t.width, f.GetBreite()) << t.angle;
        EXPECT_EQ(t.height, f.GetHoehe()) << t.angle;
    }

    EXPECT_EQ(NCKind::kBoardFrame, frame.GetKindFlag());
    EXPECT_TRUE(frame.IsKind("boardframe"));
    NCMachiningSwitches off;
    // With all switches off the frame still counts as enabled, unlike the saw cut and the angled
    // drilling further down.
    for (int s = 0; s < NCMachiningSwitches::kCount; ++s)
        off.Set(s, false);
    EXPECT_TRUE(frame.IsEnabled(off));
    // Clone hands back the base type, so the cast is needed to reach the part name.
    auto copy = frame.Clone();
    EXPECT_EQ("Shelf", static_cast<NCPositionsrahmen&>(*copy).GetTeileName());
}

// Checks the corner numbering of a pocket on the plain origin and on the opposite one, then its
// output and its copy.
TEST_F(NCFramePocketHingeTest, PocketCornersAndDirection)
{
    auto board = TestBoard(600, 400);
    // Ownership goes to AddTo with the unique_ptr. The raw pointer that comes back is used only
    // while the board is alive.
    NCRechtecktasche* pocket = AddTo(*board, std::make_unique<NCRechtecktasche>(WorldPt(0, 0), Pocket(100, 20)));
    board->PrepareForExport(tmpl);
    // The pocket's point is the middle of its short side, not a corner: from (0, 0) the length
    // runs to x = 100 and the width of 20 spreads 10 to either side.
    const WorldPt expected[] = {{0, -10}, {100, -10}, {100, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i)
        ExpectPoint(expected[i], pocket->GetCorner(i), "corner " + std::to_string(i + 1));
    EXPECT_EQ(0, pocket->GetRichtungswinkel());
    EXPECT_DOUBLE_EQ(50, pocket->GetMiddleX());

    auto back = TestBoard(600, 400);
    // With origin 3 both axes are measured from the far edges, so the given (100, 100) lands at
    // (600 - 100, 400 - 100).
    back->SetAnschlagPosition(NCPartOrigin(3));
    NCRechtecktasche* mirrored = AddTo(*back, std::make_unique<NCRechtecktasche>(WorldPt(100, 100), Pocket(100, 20)));
    back->PrepareForExport(tmpl);
    // The sign is part of the expectation: the direction comes out as -180 and not as the
    // equivalent 180.
    EXPECT_EQ(-180, mirrored->GetRichtungswinkel());
    // At (500, 300), running towards -x: renumbered so that the corners run from the low-left one again.
    const WorldPt renumbered[] = {{400, 290}, {500, 290}, {500, 310}, {400, 310}};
    for (int i = 0; i < 4; ++i)
        ExpectPoint(renumbered[i], mirrored->GetCorner(i), "mirrored corner " + std::to_string(i + 1));
    // The middle lies between the renumbered corners, (400 + 500) / 2, and not 50 beyond the
    // turned starting point.
    EXPECT_DOUBLE_EQ(450, mirrored->GetMiddleX());
    EXPECT_TRUE(mirrored->IsEnabled(NCMachiningSwitches()));
    ASSERT_NE(nullptr, mirrored->Write(tmpl, nullptr));
    // The section gets the low-left and the upper-right corner, which is why the renumbering has
    // to happen before the pocket is written.
    EXPECT_EQ("RECHTECKTASCHE_VERT 400,290 500,310", tmpl.calls.back());

    // A copy keeps the pocket's usage, article, size and workpiece.
    mirrored->SetUsage("Lock");
    mirrored->SetArticleNumber("L-1");
    // Cloned after preparation and after the setters, so the copy has to take over values that
    // were not constructor arguments.
    const auto copy = mirrored->Clone();
    const auto& pocketCopy = static_cast<const NCRechtecktasche&>(*copy);
    EXPECT_EQ("Lock", pocketCopy.GetUsage().bytes());
    EXPECT_EQ("L-1", pocketCopy.GetArticleNumber().bytes());
    EXPECT_EQ(100, pocketCopy.GetDaten().Laenge);
    EXPECT_EQ(back.get(), pocketCopy.GetWorkpiece());
}

// Frame and pocket are separate classes that each move their own points, so this test holds the
// two computations together: the same rectangle must end up in the same place for all four
// origins.
TEST_F(NCFramePocketHingeTest, FrameLiesWhereThePocketOfItsRectangleLies)
{
    // The frame (100, 50)-(180, 90) and a pocket of the same rectangle, on every part origin of a board
    // machined from its sawn size.
    for (int corner = 1; corner <= 4; ++corner) {
        auto board = TestBoard(600, 400, 19, true);
        board->SetAnschlagPosition(NCPartOrigin(corner));
        // The frame is given by two corners, the pocket by the middle of its left side: (100, 70)
        // with length 80 and width 40 covers x 100..180 and y 70 - 20 to 70 + 20, the frame's
        // 50..90.
        NCPositionsrahmen* frame = AddTo(*board, std::make_unique<NCPositionsrahmen>(100, 50, 180, 90, "P"));
        NCRechtecktasche* pocket = AddTo(*board, std::make_unique<NCRechtecktasche>(WorldPt(100, 70), Pocket(80, 40)));
        board->PrepareForExport(tmpl);
        // Start values far outside the board, so the first corner replaces all four. The extent is
        // taken over the corners so that the comparison does not depend on how they are numbered
        // for an origin.
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (int i = 0; i < 4; ++i) {
            minX = std::min(minX, pocket->GetCorner(i).x);
            maxX = std::max(maxX, pocket->GetCorner(i).x);
            minY = std::min(minY, pocket->GetCorner(i).y);
            maxY = std::max(maxY, pocket->GetCorner(i).y);
        }
        EXPECT_NEAR(minX, frame->GetX1(), 1e-9) << "corner " << corner;
        EXPECT_NEAR(maxX, frame->GetX2(), 1e-9) << "corner " << corner;
        EXPECT_NEAR(minY, frame->GetY1(), 1e-9) << "corner " << corner;
        EXPECT_NEAR(maxY, frame->GetY2(), 1e-9) << "corner " << corner;
        // The machine coordinate is the prepared corner plus the edge stop. It is compared
        // exactly, so both sides have to be formed by the same addition.
        EXPECT_EQ(frame->GetEdgeStopX() + frame->GetX1(), frame->GetMachineX1());
    }
}

// Covers the side offset of a saw cut, the refusal of angled drillings without a usable size, and
// the sorting group, surface and switch of an angled drilling.
TEST_F(NCFramePocketHingeTest, SawCutAndAngledDrilling)
{
    // The last four arguments are the offset 3, the side, the running direction and a flag. Side 2
    // on a reversed cut gives +3, the same as side 1 on the forward cut below, so reversing the
    // cut exchanges the sides.
    NCSaegen saw(WorldPt(0, 0), 500, 0, 4, 19, 0, 1, 2, 10, false, 20, "S1", 0, 0, 0, "3000", 3, 2, true, true, 0);
    EXPECT_EQ(3, saw.GetCenterOffset());
    NCSaegen left(WorldPt(0, 0), 500, 0, 4, 19, 0, 1, 2, 10, false, 20, "S1", 0, 0, 0, "3000", 3, 1, false, true, 0);
    EXPECT_EQ(3, left.GetCenterOffset());
    // A saw object without "Left" or "Right" cuts on its line, whichever way it runs.
    for (bool reversed : {false, true}) {
        // Side 0 ignores the offset of 3 that is still passed in.
        NCSaegen centred(WorldPt(0, 0), 500, 0, 4, 19, 0, 1, 2, 10, false, 20, "S1", 0, 0, 0, "3000", 3, 0, reversed,
                         true, 0);
        EXPECT_EQ(0, centred.GetCenterOffset()) << reversed;
    }
    auto board = TestBoard();
    // The same side and direction as the forward cut above, now laid at y = 100, so the prepared
    // line runs at 100 + 3.
    NCSaegen* cut = AddTo(*board, std::make_unique<NCSaegen>(WorldPt(0, 100), 500, 0, 4, 19, 0, 1, 2, 10, false, 20,
                                                           "S1", 0, 0, 0, "3000", 3, 1, false, true, 0));
    board->PrepareForExport(tmpl);
    ExpectPoint(WorldPt(0, 103), cut->GetCenterStart(), "saw line beside its reference by the offset");
    EXPECT_EQ(NCKind::kSaw, cut->GetKindFlag());
    EXPECT_TRUE(cut->IsKind("SAW"));
    // Drillings answer this with their diameter; a saw cut has none to give and answers -1.
    EXPECT_EQ(-1, cut->GetToolValue(nullptr));
    NCMachiningSwitches sawOff;
    sawOff.Set(NCMachiningSwitches::kSaw, false);
    EXPECT_FALSE(cut->IsEnabled(sawOff));

    // A zero in just one of diameter and depth is reported as a centre punch, a zero in both as a
    // suppressed drilling. Neither can be made at a free angle, so nothing may be written for
    // them.
    const struct {
        double diameter, depth;
        const char* log;  // null: written
    } drillings[] = {
        {0, 0.5, "Tried to drilled a non-horizontal non-vertical center punch (free angle)"},
        {5, 0, "Tried to drilled a non-horizontal non-vertical center punch (free angle)"},
        {0, 0, "Tried to drilled a suppressed drilling (diameter 0, depth 0, free angle)"},
        {8, 12, nullptr},
    };
    for (const auto& d : drillings) {
        NCSchraegeBohrung tilted(WorldPt(10, 0), d.diameter, d.depth, 9, 2, 0, "Use", 0, 0, "", false, 30);
        // This drilling is not added to the board, so the two things it needs before writing, its
        // workpiece and its geometry, are supplied by hand and in this order.
        tilted.SetWorkpiece(board.get());
        tilted.ComputeGeometry(tmpl);
        // Remembered to show that a refused drilling leaves the template untouched, besides
        // returning null.
        const size_t calls = tmpl.calls.size();
        auto out = tilted.Write(tmpl, nullptr);
        if (d.log) {
            EXPECT_EQ(nullptr, out) << d.diameter << "/" << d.depth;
            EXPECT_EQ(d.log, LastLog());
            EXPECT_EQ(calls, tmpl.calls.size());
        } else {
            // ASSERT rather than EXPECT, because the next line dereferences the result.
            ASSERT_NE(nullptr, out);
            EXPECT_EQ(NCKind::kAngledDrilling, out->GetKind());
            EXPECT_EQ("BOHRUNG_SCHRAEG 10,0 d8 t12 w30", tmpl.calls.back());
        }
    }
    NCSchraegeBohrung tilted(WorldPt(10, 0), 8, 12, 9, 2, 0, "Use", 0, 0, "", false, 30);
    // The drilling is accepted by the group numbered 1024 and refused by the one numbered 1,
    // although both carry the same second value. A null group sets no limit and accepts it.
    const NCSortGroup tiltedGroup(1024, 5), face(1, 5);
    EXPECT_TRUE(tilted.BelongsToGroup(&tiltedGroup));
    EXPECT_FALSE(tilted.BelongsToGroup(&face));
    EXPECT_TRUE(tilted.BelongsToGroup(nullptr));
    EXPECT_EQ(8, tilted.GetToolValue(nullptr));
    // Surface and direction code are read after this call, since they are results of the geometry
    // step.
    tilted.ComputeGeometry(tmpl);
    EXPECT_EQ(NCSurface::kBack, tilted.GetSurface());
    EXPECT_EQ(3, tilted.GetDirectionCode());
    NCMachiningSwitches angledOff;
    angledOff.Set(NCMachiningSwitches::kAngledDrilling, false);
    EXPECT_FALSE(tilted.IsEnabled(angledOff));
}

// Follows a hinge from its cup position to the three drillings, on the plain origin and on the
// opposite one.
TEST_F(NCFramePocketHingeTest, HingeDrillingsPlacedBySideAndOrigin)
{
    auto board = TestBoard(600, 400);
    NCTopf* hinge = AddTo(*board, Hinge(100, 50));
    board->PrepareForExport(tmpl);
    ExpectPoint(WorldPt(100, 50), hinge->GetTopfBohrung()->GetPosition(), "cup");
    // The dowels sit 48 / 2 = 24 to either side of the cup and 9.5 beyond it towards the top: 100
    // + 24 and 100 - 24, both at 50 + 9.5.
    ExpectPoint(WorldPt(124, 59.5), hinge->GetDuebel1()->GetPosition(), "dowel 1");
    ExpectPoint(WorldPt(76, 59.5), hinge->GetDuebel2()->GetPosition(), "dowel 2");
    EXPECT_EQ(90, hinge->GetRichtungswinkel());
    EXPECT_EQ("Oben", hinge->GetDuebelPositionText());
    EXPECT_EQ(8, hinge->GetDuebel1()->GetDiameter());
    // The drillings take the hinge's article number over, so each can be traced to its hinge.
    EXPECT_EQ("H1", hinge->GetDuebel1()->GetArticleNumber());

    auto back = TestBoard(600, 400);
    back->SetAnschlagPosition(NCPartOrigin(3));
    NCTopf* mirrored = AddTo(*back, Hinge(100, 50));
    back->PrepareForExport(tmpl);
    ExpectPoint(WorldPt(500, 350), mirrored->GetTopfBohrung()->GetPosition(), "mirrored cup");
    // Both axes mirror: dowel 1 goes from (124, 59.5) to (600 - 124, 400 - 59.5). It keeps its
    // number although it now lies left of dowel 2.
    ExpectPoint(WorldPt(476, 340.5), mirrored->GetDuebel1()->GetPosition(), "mirrored dowel 1");
    ExpectPoint(WorldPt(524, 340.5), mirrored->GetDuebel2()->GetPosition(), "mirrored dowel 2");
    EXPECT_EQ(-90, mirrored->GetRichtungswinkel()) << "-(180 - (0 + 90))";

    // A second preparation replaces the drillings in place of adding to them.
    mirrored->ComputeGeometry(tmpl);
    ExpectPoint(WorldPt(476, 340.5), mirrored->GetDuebel1()->GetPosition(), "dowel 1 again");
}

// One table for side, turn and origin, because the three are combined into the dowels' places and
// an error in one can hide behind another.
TEST_F(NCFramePocketHingeTest, HingeDowelsFollowEverySideTheTurnAndTheMirroredCorner)
{
    // A cup at (100, 50) on a 600 x 400 board, dowels 48 apart and 9.5 from the cup.
    const struct {
        const char* name;
        int32_t side;
        double winkel;
        // Origin 1 keeps the coordinates, 2 measures x from the far edge, 4 measures y from it.
        // The dowel (90.5, 74) becomes (509.5, 74) on origin 2 and (90.5, 326) on origin 4.
        int corner;
        WorldPt cup, dowel1, dowel2;
        // Direction from the cup to the dowels in degrees. 180 and -180 mean the same line but are
        // told apart here.
        double direction;
    } cases[] = {
        {"left", NCTopf::kLeft, 0, 1, {100, 50}, {90.5, 74}, {90.5, 26}, 180},
        {"right", NCTopf::kRight, 0, 1, {100, 50}, {109.5, 74}, {109.5, 26}, 0},
        {"bottom", NCTopf::kBottom, 0, 1, {100, 50}, {124, 40.5}, {76, 40.5}, -90},
        {"top turned a quarter", NCTopf::kTop, 90, 1, {100, 50}, {90.5, 74}, {90.5, 26}, 180},
        {"top turned, right front corner", NCTopf::kTop, 90, 2, {500, 50}, {509.5, 74}, {509.5, 26}, 0},
        {"left, left back corner", NCTopf::kLeft, 0, 4, {100, 350}, {90.5, 326}, {90.5, 374}, -180},
        // A side the object's text does not name moves the dowels off the cup nowhere.
        {"no side", 0, 0, 1, {100, 50}, {100, 50}, {100, 50}, 0},
    };
    for (const auto& c : cases) {
        auto board = TestBoard(600, 400);
        board->SetAnschlagPosition(NCPartOrigin(c.corner));
        // Built directly, because the Hinge helper fixes the side to the top.
        NCTopf* hinge = AddTo(*board, std::make_unique<NCTopf>(WorldPt(100, 50), 35, 13, c.side, true, 8, 10, 9.5,
                                                              48, "H1", c.winkel));
        board->PrepareForExport(tmpl);
        ExpectPoint(c.cup, hinge->GetTopfBohrung()->GetPosition(), std::string(c.name) + ": cup");
        ExpectPoint(c.dowel1, hinge->GetDuebel1()->GetPosition(), std::string(c.name) + ": dowel 1");
        ExpectPoint(c.dowel2, hinge->GetDuebel2()->GetPosition(), std::string(c.name) + ": dowel 2");
        EXPECT_NEAR(c.direction, hinge->GetRichtungswinkel(), 1e-9) << c.name;
    }
}

// A hinge can go out as one TOPF section or as single drillings. The choice depends on its angle,
// on whether it has dowels and on what the template offers.
TEST_F(NCFramePocketHingeTest, HingeWrittenWholeOrDrillingByDrilling)
{
    tmpl.present.insert("TOPF");
    const struct {
        const char* name;
        double winkel;
        bool dowels;
        // Section names in the order expected: one TOPF for the whole hinge, otherwise the cup
        // followed by its dowels.
        std::vector<std::string> sections;
    } cases[] = {
        {"regular", 0, true, {"TOPF"}},
        {"regular at 180", 180, true, {"TOPF"}},
        {"45 degrees", 45, true, {"BOHRUNG_VERT", "BOHRUNG_VERT", "BOHRUNG_VERT"}},
        {"no dowels", 0, false, {"BOHRUNG_VERT"}},
    };
    for (const auto& c : cases) {
        auto board = TestBoard();
        NCTopf* hinge = AddTo(*board, Hinge(100, 50, c.winkel, c.dowels));
        board->PrepareForExport(tmpl);
        // Cleared after preparation so that the comparison sees just the calls of this Write.
        tmpl.calls.clear();
        auto out = hinge->Write(tmpl, nullptr);
        ASSERT_NE(nullptr, out) << c.name;
        // The result is marked as a hinge cup either way, so the kind does not tell whether single
        // drillings were written.
        EXPECT_EQ(NCKind::kHingeCup, out->GetKind()) << c.name;
        std::vector<std::string> sections;
        for (const std::string& call : tmpl.calls)
            sections.push_back(call.substr(0, call.find(' ')));
        EXPECT_EQ(c.sections, sections) << c.name;
        if (!c.dowels) {
            EXPECT_EQ(0, hinge->GetDuebel1Modus());
        }
    }
    // Without the template's section a regular hinge falls back to its drillings.
    tmpl.off.insert("TOPF");
    auto board = TestBoard();
    NCTopf* hinge = AddTo(*board, Hinge(100, 50));
    board->PrepareForExport(tmpl);
    tmpl.calls.clear();
    auto out = hinge->Write(tmpl, nullptr);
    ASSERT_NE(nullptr, out);
    // One text each for the cup and the two dowels. Indexes start at 0, so index 2 is the second
    // dowel.
    EXPECT_EQ(3, out->GetTextCount());
    EXPECT_EQ(NCKind::kVerticalDrilling, out->GetTextKind(2));
}

// A cup without a diameter is still a centre punch if it has a depth; without either the whole
// hinge comes to nothing.
TEST_F(NCFramePocketHingeTest, HingeCentrePunchesAndSuppressedDrillings)
{
    auto board = TestBoard();
    NCTopf* punched = AddTo(*board, Hinge(100, 50, 0, false, 0, 0.5));
    NCTopf* empty = AddTo(*board, Hinge(300, 50, 0, false, 0, 0));
    board->PrepareForExport(tmpl);
    EXPECT_EQ(NCTopf::kCentrePunch, punched->GetTopfModus());
    // The given diameter of 0 is replaced by 5 for the punch, which is what the written section
    // shows as d5.
    EXPECT_EQ(5, punched->GetTopfBohrung()->GetDiameter());
    auto out = punched->Write(tmpl, nullptr);
    ASSERT_NE(nullptr, out);
    EXPECT_EQ("ANKOERNUNG_VERT 100,50 d5 t0", tmpl.calls.back());
    EXPECT_EQ(NCKind::kVerticalCentrePunch, out->GetTextKind(0));

    // Read before the empty hinge is written, so the message has to come from the preparation. The
    // write after it just returns null.
    EXPECT_EQ("Concealed hindge has only suppressed drillings (Article number: 'H1')", LastLog());
    EXPECT_EQ(nullptr, empty->Write(tmpl, nullptr));
    // Only the parts a hinge gives are made for the program writer.
    EXPECT_NE(nullptr, punched->MakeCupDrilling());
    EXPECT_EQ(nullptr, punched->MakeDowelDrilling());
    EXPECT_EQ(nullptr, empty->MakeCupDrilling());
    // In a group the hinge is replaced by its drillings; one without any is dropped, never written whole.
    std::vector<std::unique_ptr<NCBearbeitung>> made;
    // True means that the hinge has been dealt with, not that something was made: the empty hinge
    // below also answers true and leaves the list empty.
    EXPECT_TRUE(punched->MakeGroupDrillings(made));
    EXPECT_EQ(1u, made.size());
    made.clear();
    EXPECT_TRUE(empty->MakeGroupDrillings(made));
    EXPECT_TRUE(made.empty());
}

// A split hinge becomes a cup part and a dowel part that can be handled under different tools, yet
// together they must put each hole into the program exactly once.
TEST_F(NCFramePocketHingeTest, SplitPartsCarryTheirOwnTools)
{
    auto board = TestBoard();
    NCTopf* hinge = AddTo(*board, Hinge(100, 50));
    board->PrepareForExport(tmpl);
    // Split after preparation, because the parts copy the drillings and an unprepared hinge has
    // none.
    auto cup = SplitCupPart(*hinge);
    auto dowels = SplitDowelPart(*hinge);
    EXPECT_EQ(35, cup->GetToolValue(nullptr));
    EXPECT_EQ(8, dowels->GetToolValue(nullptr));
    EXPECT_EQ(board.get(), dowels->GetWorkpiece());
    ASSERT_NE(nullptr, dowels->GetDuebel1());
    EXPECT_NE(hinge->GetDuebel1(), dowels->GetDuebel1()) << "copies, never shared";

    // With the hinge section the cup part writes the whole hinge and the dowel part nothing.
    tmpl.present.insert("TOPF");
    tmpl.calls.clear();
    EXPECT_NE(nullptr, cup->Write(tmpl, nullptr));
    EXPECT_EQ(nullptr, dowels->Write(tmpl, nullptr));
    // A single call for both parts together. If the dowel part wrote as well, the whole hinge
    // would be drilled twice.
    EXPECT_EQ((std::vector<std::string>{"TOPF 100,50 d35 t13"}), tmpl.calls);

    // Without it each part writes its own drillings.
    tmpl.present.clear();
    // Removing the section and switching it off sends both parts to their single drillings. The
    // list below shows the cup first and then the dowels in their own order.
    tmpl.off.insert("TOPF");
    tmpl.calls.clear();
    EXPECT_NE(nullptr, cup->Write(tmpl, nullptr));
    EXPECT_NE(nullptr, dowels->Write(tmpl, nullptr));
    EXPECT_EQ((std::vector<std::string>{"BOHRUNG_VERT 100,50 d35 t13", "BOHRUNG_VERT 124,59.5 d8 t10",
                                        "BOHRUNG_VERT 76,59.5 d8 t10"}),
              tmpl.calls);

    // A clone is a plain hinge without drillings until prepared.
    auto clone = dowels->Clone();
    auto* plain = dynamic_cast<NCTopf*>(clone.get());
    ASSERT_NE(nullptr, plain);
    // The cast failing is the expected result: cloning a dowel part gives the plain hinge type,
    // which then answers with the cup's 35 again and not with the dowels' 8.
    EXPECT_EQ(nullptr, dynamic_cast<NCTopfDuebelBohrung*>(clone.get()));
    EXPECT_EQ(nullptr, plain->GetTopfBohrung());
    EXPECT_EQ(35, plain->GetToolValue(nullptr));

    auto change = hinge->WriteToolChange(tmpl, nullptr);
    ASSERT_NE(nullptr, change);
    // With TOPF off, the tool change is written for the vertical drilling section and with the
    // cup's diameter.
    EXPECT_EQ("TOOLCHANGE-BOHRUNG_VERT 35", tmpl.calls.back());
}

}  // namespace
