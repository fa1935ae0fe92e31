// A board's side kinds, part-origin corner and turn, its part-origin key, and its body: the face count,
// the board frame and the outline.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "GroovedBoard.h"
#include "HostFixture.h"
#include "hostobjects/objects/CADObject.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "bodies/BoxBody.h"
#include "lists/cutting/BoardContour.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

class MeasureBoardTest : public HostFixture {};

std::string Kinds(const MeasureBoard& b)
{
    static const char kLetters[] = "0OULRVHAI";
    std::string s;
    for (int i = 0; i < 4; ++i)
        s += kLetters[b.GetSideKind(i)];
    return s;
}

MeasureBoard Board(int32_t kind, int32_t position, bool reverse, int32_t first = SideCode::kFront,
                   int32_t second = SideCode::kBottom)
{
    MeasureBoard b(nullptr, reverse, 0, nullptr);
    b.SetKind(kind);
    b.SetPositionCode(position);
    b.SetOriginSides(first, second);
    b.SetupSideKinds();
    return b;
}

TEST_F(MeasureBoardTest, CornersAndSideKindsByKindAndSide)
{
    const struct {
        int32_t kind, position;
        bool reverse;
        int32_t first, second;
        char corner;
        const char* kinds;
    } cases[] = {
        {0, 2, false, SideCode::kFront, SideCode::kBottom, '1', "HOVU"},
        {0, 2, true, SideCode::kFront, SideCode::kBottom, '2', "VOHU"},
        {31, 3, false, SideCode::kFront, SideCode::kBottom, '2', "VOHU"},
        {31, 3, true, SideCode::kFront, SideCode::kBottom, '1', "HOVU"},
        {1, 1, false, SideCode::kFront, SideCode::kBottom, '2', "RHLV"},
        {1, 1, true, SideCode::kFront, SideCode::kBottom, '3', "RVLH"},
        {17, 2, false, SideCode::kTop, SideCode::kFront, '4', "HOVU"},
        {17, 2, true, SideCode::kTop, SideCode::kFront, '4', "VOHU"},
        {14, 1, false, SideCode::kLeft, SideCode::kBottom, '1', "ROLU"},
        // A muntin or middle rail at position 1 takes the corners of a horizontal one, at any other those of an upright one.
        {14, 1, false, SideCode::kTop, SideCode::kFront, '1', "ROLU"},
        {14, 0, false, SideCode::kTop, SideCode::kFront, '2', "OLUR"},
        {14, 2, false, SideCode::kLeft, SideCode::kFront, '1', "OLUR"},
        {47, 1, false, SideCode::kLeft, SideCode::kFront, '4', "ROLU"},
        {3, 0, false, SideCode::kLeft, SideCode::kTop, '3', "LORU"},
        {24, 0, false, SideCode::kFront, SideCode::kBottom, '1', "LORU"},
        {60, 0, false, SideCode::kFront, SideCode::kBottom, '1', "0000"},
    };
    for (const auto& c : cases) {
        const MeasureBoard b = Board(c.kind, c.position, c.reverse, c.first, c.second);
        EXPECT_EQ(c.corner, b.GetPartOrigin()) << c.kind << (c.reverse ? " reverse" : " main");
        EXPECT_EQ(c.kinds, Kinds(b)) << c.kind << (c.reverse ? " reverse" : " main");
    }
}

TEST_F(MeasureBoardTest, TurnFollowsTheFirstOriginSideAmongTheSideKinds)
{
    MeasureBoard b = Board(0, 2, false);  // H O V U: the front at position 2
    EXPECT_EQ(90, b.GetRotationAngle(5));
    EXPECT_EQ(270, b.GetRotationAngle(6));
    b.SetOriginSides(SideCode::kTop, SideCode::kBottom);  // position 1
    EXPECT_EQ(180, b.GetRotationAngle(5));
    EXPECT_EQ(0, b.GetRotationAngle(6));
    b.SetOriginSides(SideCode::kInside, SideCode::kBottom);
    EXPECT_EQ(0, b.GetRotationAngle(5)) << "not among the side kinds";
}

TEST_F(MeasureBoardTest, PartOriginKeysTryTheDoorLetterFirst)
{
    std::set<std::string> keys;
    auto lookup = [&](const TXString& k) { return keys.count(k.c_str()) > 0; };
    EXPECT_EQ("3", std::string(PartOriginKey(3, 'L', 0, 'F', lookup).c_str())) << "no 3L line: cut back";
    keys.insert("3L");
    EXPECT_EQ("3L", std::string(PartOriginKey(3, 'L', 0, 'F', lookup).c_str()));
    EXPECT_EQ("14H", std::string(PartOriginKey(14, 0, 1, 'F', lookup).c_str()));
    EXPECT_EQ("14V", std::string(PartOriginKey(14, 0, 0, 'F', lookup).c_str()));
    EXPECT_EQ("17L", std::string(PartOriginKey(17, 0, 2, 'F', lookup).c_str()));
    EXPECT_EQ("26V", std::string(PartOriginKey(26, 0, 0, 'f', lookup).c_str()));
    EXPECT_EQ("26", std::string(PartOriginKey(26, 0, 0, 'F', lookup).c_str()));
    keys.insert("33LO");
    EXPECT_EQ("33LO", std::string(PartOriginKey(33, 'L', 0, 'F', lookup).c_str())) << "frame piece letter";
}

// A board body: six faces of a w x h x t box as the kernel lays them out (the main faces first).
MCObjectHandle MakeBody(int faces)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle group = doc.CreateGroup();
    for (int f = 0; f < faces; ++f) {
        MCObjectHandle p = doc.Create3DPolygon();
        for (int i = 0; i < 4; ++i)
            doc.Add3DVertex(p, WorldPt3(i, f, 0), true);
        doc.AddToContainer(p, group);
    }
    return group;
}

TEST_F(MeasureBoardTest, OnlyBodiesOfSixFacesAreScanned)
{
    for (int faces : {5, 7}) {
        MeasureBoard b(MakeBody(faces), false, 0, nullptr);
        EXPECT_EQ(faces, b.CountFaces());
        EXPECT_FALSE(b.ScanFaces()) << faces;
    }
}

// A raised panel as the frame builder draws it: its 596 x 396 back outline, four steps a side and its
// raised field, 12 mm above the back, inset by 40 mm.
MCObjectHandle MakeRaisedPanel(double listedThickness)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle group = doc.CreateGroup();
    auto polygon = [&](std::initializer_list<WorldPt3> points) {
        MCObjectHandle p = doc.Create3DPolygon();
        for (const WorldPt3& q : points)
            doc.Add3DVertex(p, q, true);
        doc.AddToContainer(p, group);
    };
    polygon({{0, 0, 0}, {596, 0, 0}, {596, 0, 396}, {0, 0, 396}});
    for (int s = 0; s < 16; ++s)
        polygon({{0, 0, double(s)}, {1, 0, double(s)}, {1, 8, double(s) + 1}, {0, 8, double(s) + 1}});
    polygon({{40, 12, 40}, {556, 12, 40}, {556, 12, 356}, {40, 12, 356}});
    CuttingListInfo record;
    record.SetPartType(2);
    record.SetThickness(listedThickness);
    DataObject data = record.CreateDataObject();
    data.AttachTo(CADObject(group));
    return group;
}

// Its blank is measured: the panel's outline on the thickness it is listed on (none listed: the body's).
TEST_F(MeasureBoardTest, ARaisedPanelIsMeasuredOnItsBlank)
{
    for (const double listed : {16.0, 0.0}) {
        MeasureBoard b(MakeRaisedPanel(listed), false, 0, nullptr);
        ASSERT_TRUE(b.LoadPartInfo(nullptr));
        EXPECT_EQ(18, b.CountFaces());
        ASSERT_TRUE(b.ScanFaces()) << listed;
        ASSERT_EQ(4, b.GetFrontCount());
        ASSERT_EQ(4, b.GetBackCount());
        double minX = 1e9, maxX = -1e9, minZ = 1e9, maxZ = -1e9;
        std::set<double> planes;
        for (int i = 0; i < 4; ++i)
            for (const WorldPt3& p : {b.GetFrontPoint(i), b.GetBackPoint(i)}) {
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
                planes.insert(p.y);
            }
        EXPECT_EQ(596, maxX - minX);
        EXPECT_EQ(396, maxZ - minZ);
        EXPECT_EQ((std::set<double>{0, listed > 0 ? listed : 12}), planes) << listed;
    }
}

// The back face is paired corner to corner with the front whatever the board's plane and the way its
// faces run: a corner paired across the board would read as a 45-degree mitre in the exports.
TEST_F(MeasureBoardTest, TheBackIsPairedCornerToCornerInEveryPlane)
{
    const struct {
        const char* what;
        WorldPt3 across;  // the thickness direction
        WorldPt3 u, v;    // the face's sides
    } kPlanes[] = {
        {"a drawer box side (y-z)", {12, 0, 0}, {0, 500, 0}, {0, 0, 150}},
        {"a drawer box front (x-z)", {0, 12, 0}, {400, 0, 0}, {0, 0, 150}},
        {"a plinth back lying flat (x-y)", {0, 0, 16}, {800, 0, 0}, {0, 100, 0}},
    };
    for (const auto& k : kPlanes) {
        for (bool reversed : {false, true}) {
            const WorldPt3 corners[4] = {{0, 0, 0}, k.u, k.u + k.v, k.v};
            WorldPt3 front[4], back[4];
            for (int i = 0; i < 4; ++i) {
                front[i] = corners[i];
                // The back runs the other way round (as a solid's outward faces do) or the same way,
                // starting at another corner.
                const int j = reversed ? (5 - i) % 4 : (i + 1) % 4;
                back[i] = corners[j] + k.across;
            }
            MeasureBoard b(nullptr, false, 0, nullptr);
            b.SetFaces(front, 4, back, 4);
            b.ComputeEdgeAdjacency();
            for (int i = 0; i < 4; ++i) {
                const WorldPt3 d = b.GetBackPoint(i) - b.GetFrontPoint(i);
                EXPECT_NEAR(0, std::hypot(d.x - k.across.x, d.y - k.across.y, d.z - k.across.z), 1e-9)
                    << k.what << (reversed ? " reversed" : "") << " corner " << i;
            }
        }
    }
}

// A left side whose edge at its first corner leans 100 over its height of 720 (a trapezoid 560 deep at the
// foot): its frame keeps the foot's direction, which runs along a drawing axis, so the foot lies along the
// board's y and the board is 720 high. Kept the leaning edge, the frame would tilt with it.
TEST_F(MeasureBoardTest, ASidesFrameKeepsTheAxisThatRunsAlongTheDrawingsAxes)
{
    const auto at = [](double x, double y, double z) { return WorldPt3(x, y, z); };
    const WorldPt3 front[4] = {at(19, 0, 0), at(19, 560, 0), at(19, 560, 720), at(19, 100, 720)};
    const WorldPt3 back[4] = {at(0, 0, 0), at(0, 560, 0), at(0, 560, 720), at(0, 100, 720)};
    MeasureBoard b(nullptr, false, 0, nullptr);
    b.SetKind(0);
    b.SetPositionCode(2);
    b.SetFaces(front, 4, back, 4);
    const auto edge = [&](int face, int i, int j) {
        const WorldPt3 points[4] = {front[i], front[j], back[j], back[i]};
        b.AddEdgePolygon(face, points, 4);
    };
    edge(1, 0, 1);  // bottom: the foot
    edge(2, 1, 2);  // left: the upright edge
    edge(0, 2, 3);  // top
    edge(3, 3, 0);  // right: the leaning edge
    b.ComputeEdgeAdjacency();
    ASSERT_TRUE(b.Measure(WorldPt3(0, 0, 0)));
    EXPECT_NEAR(b.GetFrontPoint(0).x, b.GetFrontPoint(1).x, 1e-9) << "the foot along the board's y";
    EXPECT_NEAR(560, std::fabs(b.GetFrontPoint(1).y - b.GetFrontPoint(0).y), 1e-9);
    double low = 1e9, high = -1e9;
    for (int i = 0; i < 4; ++i) {
        low = std::min(low, b.GetFrontPoint(i).x);
        high = std::max(high, b.GetFrontPoint(i).x);
    }
    EXPECT_NEAR(720, high - low, 1e-9) << "its height";
}

TEST_F(MeasureBoardTest, MeasureBringsTheBoardToTheOriginAndOutlinesIt)
{
    // A shelf lying at height 300, 30 in from the unit's corner; its edge faces name the outline's sides.
    const WorldPt3 front[4] = {{30, 0, 300}, {30, 500, 300}, {830, 500, 300}, {830, 0, 300}};
    const WorldPt3 back[4] = {{30, 0, 319}, {30, 500, 319}, {830, 500, 319}, {830, 0, 319}};
    MeasureBoard b(nullptr, false, 0, nullptr);
    b.SetKind(2);
    b.SetFaces(front, 4, back, 4);
    const WorldPt3 left[4] = {front[0], front[1], back[1], back[0]};
    b.AddEdgePolygon(2, left, 4);
    b.ComputeEdgeAdjacency();
    ASSERT_TRUE(b.Measure(WorldPt3(0, 0, 0)));
    double minX = 1e9, minY = 1e9;
    for (int i = 0; i < 4; ++i) {
        minX = std::min({minX, b.GetFrontPoint(i).x, b.GetBackPoint(i).x});
        minY = std::min({minY, b.GetFrontPoint(i).y, b.GetBackPoint(i).y});
    }
    EXPECT_NEAR(0, minX, 1e-9);
    EXPECT_NEAR(0, minY, 1e-9);
    WorldPt start;
    EXPECT_EQ(nullptr, b.CreateOutlinePolygon(start, 0, 0)) << "create 0 answers 0";
    ASSERT_EQ(4, b.GetOutlineCount());
    WorldRect box;
    for (int i = 0; i < 4; ++i)
        box.Unite(WorldPt(b.GetOutlinePoint(i).x, b.GetOutlinePoint(i).y));
    EXPECT_NEAR(800, std::max(box.Width(), box.Height()), 1e-9);
    EXPECT_NEAR(500, std::min(box.Width(), box.Height()), 1e-9);
    int onLeft = 0;
    for (int i = 0; i < 4; ++i)
        onLeft += b.GetOutlineAdjacency(i).Has(2);
    EXPECT_EQ(2, onLeft) << "two outline corners lie on the left edge face";
    // The outline of faces alike starts at the front face's first corner and runs its way round.
    for (int first = 0; first < 4; ++first) {
        WorldPt3 turnedFront[4], turnedBack[4];
        for (int i = 0; i < 4; ++i)
            turnedFront[i] = front[(first + i) % 4], turnedBack[i] = back[(first + i) % 4];
        for (const bool reversed : {false, true}) {
            if (reversed)
                std::reverse(turnedFront + 1, turnedFront + 4), std::reverse(turnedBack + 1, turnedBack + 4);
            MeasureBoard t(nullptr, false, 0, nullptr);
            t.SetKind(2);
            t.SetFaces(turnedFront, 4, turnedBack, 4);
            ASSERT_TRUE(t.Measure(WorldPt3(0, 0, 0)));
            WorldPt from;
            t.CreateOutlinePolygon(from, 0, 0);
            ASSERT_EQ(4, t.GetOutlineCount());
            const std::string what = "first " + std::to_string(first) + (reversed ? " reversed" : "");
            EXPECT_NEAR(t.GetFrontPoint(0).x, from.x, 1e-6) << what;
            EXPECT_NEAR(t.GetFrontPoint(0).y, from.y, 1e-6) << what;
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(t.GetFrontPoint(i).x, t.GetOutlinePoint(i).x, 1e-6) << what << " corner " << i;
                EXPECT_NEAR(t.GetFrontPoint(i).y, t.GetOutlinePoint(i).y, 1e-6) << what << " corner " << i;
            }
        }
    }

    MCObjectHandle polygon = b.CreateOutlinePolygon(start, 0, 1);
    ASSERT_NE(nullptr, polygon);
    EXPECT_EQ(4, Host().Document().GetVertexCount(polygon));
}

// A shelf or bottom 800 x 500 lying turned by 30 degrees in plan, its left edge face named. Measure mode 0 lays it
// on the unit's axes (turned with the unit when the unit is drawn turned); any other mode, and none set,
// on its corners. The outline's extents tell the frame: 800 x 500 on the board's axes, the turned
// rectangle's box on the drawing's.
TEST_F(MeasureBoardTest, MeasureModeZeroLaysAShelfOnTheUnitsAxes)
{
    const double a = 30 * M_PI / 180, c = std::cos(a), s = std::sin(a);
    const auto plan = [&](double x, double y, double z) { return WorldPt3(x * c - y * s, x * s + y * c, z); };
    const WorldPt3 front[4] = {plan(0, 0, 300), plan(0, 500, 300), plan(800, 500, 300), plan(800, 0, 300)};
    const WorldPt3 back[4] = {plan(0, 0, 319), plan(0, 500, 319), plan(800, 500, 319), plan(800, 0, 319)};
    const auto edge = [&](MeasureBoard& b, int face, int i, int j) {
        const WorldPt3 points[4] = {front[i], front[j], back[j], back[i]};
        b.AddEdgePolygon(face, points, 4);
    };
    CabinetUnit unit;
    Extended2DPoly outline;
    outline.SetRotated(true);
    outline.SetStoredRotation(30);
    unit.SetOutline(&outline);
    MeasureKM owner;
    owner.Unit = &unit;
    const double turnedLong = 800 * c + 500 * s, turnedShort = 800 * s + 500 * c;
    const struct {
        int32_t mode;
        bool turnedUnit;
        double width, height;
    } cases[] = {
        {MeasureBoard::kMeasureModeUnset, false, 800, 500},
        {1, false, 800, 500},
        {0, false, turnedLong, turnedShort},
        {0, true, 800, 500},
    };
    // An adjustable shelf, and a unit bottom (position code 1), which lie alike.
    for (const auto& [kind, position] : {std::pair(2, 0), std::pair(1, 1)}) {
        for (const auto& k : cases) {
            for (bool reverse : {false, true}) {
                MeasureBoard b(nullptr, reverse, 0, k.turnedUnit ? &owner : nullptr);
                b.SetKind(kind);
                b.SetPositionCode(position);
                b.SetMeasureMode(k.mode);
                b.SetFaces(front, 4, back, 4);
                edge(b, 2, 0, 1);  // left
                edge(b, 3, 2, 3);  // right
                edge(b, 1, 3, 0);  // bottom: the front edge
                edge(b, 0, 1, 2);  // top: the back edge
                b.ComputeEdgeAdjacency();
                ASSERT_TRUE(b.Measure(WorldPt3(0, 0, 0)));
                WorldRect box;
                for (int i = 0; i < 4; ++i)
                    box.Unite(WorldPt(b.GetFrontPoint(i).x, b.GetFrontPoint(i).y));
                const std::string what = "kind " + std::to_string(kind) + " mode " + std::to_string(k.mode) +
                                         (k.turnedUnit ? " turned unit" : "") + (reverse ? " reverse" : "");
                EXPECT_NEAR(k.width, box.Width(), 1e-6) << what;
                EXPECT_NEAR(k.height, box.Height(), 1e-6) << what;
                // The frame's x is the unit's: the board's left end at x 0 on either side.
                if (k.mode == 0 && k.turnedUnit) {
                    EXPECT_NEAR(0, std::min(b.GetFrontPoint(0).x, b.GetFrontPoint(1).x), 1e-6) << what;
                }
            }
        }
    }
}

TEST_F(MeasureBoardTest, AGroovedFaceIsMergedIntoOnePolygon)
{
    MeasureBoard b(MakeGroovedBoard(3, false), false, 0, nullptr);
    ASSERT_TRUE(b.LoadPartInfo(nullptr));
    ASSERT_TRUE(b.ScanFaces());
    EXPECT_EQ(SideCode::kFront, b.GetMergedFace());
    EXPECT_EQ(0, b.GetMergedMainFace());
    ASSERT_EQ(4, b.GetFrontCount()) << "the points the two polygons share are dropped";
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(300, b.GetFrontPoint(i).x);
        // Each merged corner sits at the index of the back face's corner in front of it.
        EXPECT_EQ(b.GetBackPoint(i).x, b.GetFrontPoint(i).x) << i;
        EXPECT_EQ(b.GetBackPoint(i).z, b.GetFrontPoint(i).z) << i;
    }
    int onTop = 0;
    for (int i = 0; i < 4; ++i)
        onTop += b.GetFrontAdjacency(i).Has(0);
    EXPECT_EQ(2, onTop);
}

TEST_F(MeasureBoardTest, AGroovedBoardReadsThePlainBodyAfterIt)
{
    MeasureBoard b(MakeGroovedBoard(3, true), false, 0, nullptr);
    ASSERT_TRUE(b.LoadPartInfo(nullptr));
    EXPECT_TRUE(b.ScanFaces());
    EXPECT_EQ(4, b.GetFrontCount());
    EXPECT_EQ(SideCode::kFront, b.GetMergedFace()) << "one polygon merges into itself";
}

TEST_F(MeasureBoardTest, OffsetEdgeMovesOnlyTheEdgesOfItsFace)
{
    const WorldPt3 f[4] = {{0, 0, 0}, {0, 100, 0}, {200, 100, 0}, {200, 0, 0}};
    MeasureBoard b(nullptr, false, 0, nullptr);
    b.SetFaces(f, 4, f, 4);
    const WorldPt3 left[2] = {f[0], f[1]};
    b.AddEdgePolygon(2, left, 2);
    b.ComputeEdgeAdjacency();
    std::array<WorldPt3, MeasureBoard::kMaxFacePoints> out{};
    b.OffsetEdge(2, 0, 2, &out, false);
    EXPECT_NEAR(2, std::fabs(out[0].x), 1e-9);
    EXPECT_NEAR(2, std::fabs(out[1].x), 1e-9);
    EXPECT_NEAR(0, out[0].y, 1e-9);
    EXPECT_NEAR(200, out[2].x, 1e-9) << "the other edges stay";
}

// An L-shaped shelf's inner edge face turns the corner: both its segments move in by the band, parallel, and
// the corner between them moves onto their crossing; the ends slide along the faces beside them.
TEST_F(MeasureBoardTest, OffsetEdgeMovesBothSegmentsOfAFaceTurningACorner)
{
    const WorldPt3 f[6] = {{0, 0, 0}, {0, 600, 0}, {600, 600, 0}, {600, 400, 0}, {200, 400, 0}, {200, 0, 0}};
    MeasureBoard b(nullptr, false, 0, nullptr);
    b.SetFaces(f, 6, f, 6);
    const WorldPt3 inner[3] = {f[3], f[4], f[5]};
    b.AddEdgePolygon(1, inner, 3);
    b.ComputeEdgeAdjacency();
    std::array<WorldPt3, MeasureBoard::kMaxFacePoints> out{};
    b.OffsetEdge(2, 0, 1, &out, false);
    const WorldPt3 expected[6] = {f[0], f[1], f[2], {600, 402, 0}, {198, 402, 0}, {198, 0, 0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(expected[i].x, out[size_t(i)].x, 1e-9) << "corner " << i;
        EXPECT_NEAR(expected[i].y, out[size_t(i)].y, 1e-9) << "corner " << i;
    }
}

// A face frame member 400 x 60 mitred at 45 degrees in its plane at both ends (a trapezoid, 280 along its lower
// side): its ends lie on its left and right, its long sides on its upper and lower, each face on a side of
// its own, so the two along its 400 are its edges 1 and 2 (0 and 1) whatever order the body holds them in.
TEST_F(MeasureBoardTest, AFaceMitredAt45DegreesLiesOnTheSideItIsNearer)
{
    const WorldPt3 f[4] = {{340, 0, 0}, {400, 60, 0}, {0, 60, 0}, {60, 0, 0}};
    MeasureBoard b(nullptr, false, 0, nullptr);
    b.SetFaces(f, 4, f, 4);
    for (int16_t face = 0; face < 4; ++face) {
        const WorldPt3 edge[2] = {f[face], f[(face + 1) % 4]};
        b.AddEdgePolygon(face, edge, 2);
    }
    b.ComputeEdgeAdjacency();
    const std::array<int, 4> edges = MeasureKM::EdgesByFace(b, nullptr, 400, 60);
    EXPECT_EQ((std::set<int>{0, 1}), (std::set<int>{edges[1], edges[3]})) << "the long sides";
    EXPECT_EQ((std::set<int>{2, 3}), (std::set<int>{edges[0], edges[2]})) << "the mitred ends";
}

// A body group of the given members (each a list of polygons; one polygon is stored bare) with the record.
MCObjectHandle MakeMembers(std::initializer_list<std::initializer_list<std::initializer_list<WorldPt3>>> members,
                           CuttingListInfo record)
{
    IHostDocument& doc = Host().Document();
    auto polygon = [&](std::initializer_list<WorldPt3> points) {
        MCObjectHandle p = doc.Create3DPolygon();
        for (const WorldPt3& v : points)
            doc.Add3DVertex(p, v, true);
        return p;
    };
    MCObjectHandle group = doc.CreateGroup();
    for (const auto& member : members) {
        if (member.size() == 1) {
            doc.AddToContainer(polygon(*member.begin()), group);
            continue;
        }
        MCObjectHandle face = doc.CreateGroup();
        for (const auto& points : member)
            doc.AddToContainer(polygon(points), face);
        doc.AddToContainer(face, group);
    }
    DataObject data = record.CreateDataObject();
    data.AttachTo(CADObject(group));
    return group;
}

CuttingListInfo Record(int16_t kind, int32_t bodyRunType)
{
    CuttingListInfo record;
    record.SetPartType(kind);
    record.SetBodyRun(bodyRunType, 6, 0);
    return record;
}

struct Extent {
    double x = 0, y = 0, frontZ = 0, backZ = 0;
};
Extent Measured(MeasureBoard& b)
{
    Extent e;
    for (int i = 0; i < b.GetFrontCount(); ++i) {
        e.x = std::max(e.x, b.GetFrontPoint(i).x);
        e.y = std::max(e.y, b.GetFrontPoint(i).y);
        e.frontZ = b.GetFrontPoint(i).z;
    }
    for (int i = 0; i < b.GetBackCount(); ++i) {
        e.x = std::max(e.x, b.GetBackPoint(i).x);
        e.y = std::max(e.y, b.GetBackPoint(i).y);
        e.backZ = b.GetBackPoint(i).z;
    }
    return e;
}

// The unit's insertion point comes off first: a shelf of a unit inserted at 1000, 2000, 100, lying 300
// above the unit's floor, is measured at its height in the unit, from 0, 0 in plan, and its transform takes
// points of the unit's own frame to the measured board.
TEST_F(MeasureBoardTest, MeasureTakesTheBoardIntoTheUnitsFrame)
{
    const WorldPt3 insertion(1000, 2000, 100);
    WorldPt3 front[4] = {{30, 0, 300}, {30, 500, 300}, {830, 500, 300}, {830, 0, 300}};
    WorldPt3 back[4] = {{30, 0, 319}, {30, 500, 319}, {830, 500, 319}, {830, 0, 319}};
    const WorldPt3 unitFront = front[0];
    for (int i = 0; i < 4; ++i)
        front[i] = front[i] + insertion, back[i] = back[i] + insertion;
    MeasureBoard b(nullptr, false, 0, nullptr);
    b.SetKind(2);
    b.SetFaces(front, 4, back, 4);
    ASSERT_TRUE(b.Measure(insertion));
    const Extent e = Measured(b);
    EXPECT_NEAR(800, std::max(e.x, e.y), 1e-9);
    EXPECT_NEAR(500, std::min(e.x, e.y), 1e-9);
    EXPECT_NEAR(300, std::fabs(e.frontZ), 1e-9) << "the height in the unit";
    EXPECT_NEAR(319, std::fabs(e.backZ), 1e-9);
    const WorldPt3 mapped = b.GetTransform(false).TransformPoint(unitFront);
    EXPECT_NEAR(b.GetFrontPoint(0).x, mapped.x, 1e-9);
    EXPECT_NEAR(b.GetFrontPoint(0).y, mapped.y, 1e-9);
    EXPECT_NEAR(b.GetFrontPoint(0).z, mapped.z, 1e-9);
}

// A shelf 800 x 500 x 19 whose back face's right front corner sits at the origin; its left edge face
// comes in two polygons (as a groove splits it), the upper half first. A corner is a vertex that three
// faces share; faces that never meet give none, whatever lies at the origin or past a polygon's points.
TEST_F(MeasureBoardTest, ACornerIsTheVertexThreeFacesShare)
{
    const WorldPt3 front[4] = {{-800, 0, -19}, {-800, 500, -19}, {0, 500, -19}, {0, 0, -19}};
    const WorldPt3 back[4] = {{-800, 0, 0}, {-800, 500, 0}, {0, 500, 0}, {0, 0, 0}};
    MeasureBoard b(nullptr, false, 0, nullptr);
    b.SetKind(2);
    b.SetFaces(front, 4, back, 4);
    const auto edge = [&](int face, WorldPt3 p, WorldPt3 q) {
        const WorldPt3 points[4] = {p, q, WorldPt3(q.x, q.y, 0), WorldPt3(p.x, p.y, 0)};
        b.AddEdgePolygon(face, points, 4);
    };
    edge(0, front[1], front[2]);                             // top, y 500
    edge(1, front[0], front[3]);                             // bottom, y 0
    edge(2, WorldPt3(-800, 250, -19), front[1]);             // left, upper half
    edge(2, front[0], WorldPt3(-800, 250, -19));             // left, lower half
    edge(3, front[3], front[2]);                             // right, x 0
    b.ComputeEdgeAdjacency();
    const struct {
        int a, b, c;
        bool found;
        WorldPt3 corner;
    } cases[] = {
        {SideCode::kLeft, SideCode::kBack, SideCode::kBottom, true, {-800, 0, 0}},  // in the second polygon
        {SideCode::kLeft, SideCode::kBack, SideCode::kTop, true, {-800, 500, 0}},
        {SideCode::kLeft, SideCode::kFront, SideCode::kBottom, true, {-800, 0, -19}},
        {SideCode::kRight, SideCode::kBack, SideCode::kBottom, true, {0, 0, 0}},
        {SideCode::kRight, SideCode::kFront, SideCode::kTop, true, {0, 500, -19}},
        {SideCode::kTop, SideCode::kLeft, SideCode::kBack, true, {-800, 500, 0}},
        {SideCode::kBack, SideCode::kBottom, SideCode::kLeft, true, {-800, 0, 0}},
        {SideCode::kFront, SideCode::kRight, SideCode::kBottom, true, {0, 0, -19}},
        {SideCode::kLeft, SideCode::kRight, SideCode::kBack, false, {}},
        {SideCode::kBottom, SideCode::kLeft, SideCode::kRight, false, {}},
        {SideCode::kTop, SideCode::kBottom, SideCode::kBack, false, {}},
        {SideCode::kFront, SideCode::kBack, SideCode::kLeft, false, {}},
        {SideCode::kRight, SideCode::kBack, SideCode::kNone, false, {}},
    };
    for (const auto& c : cases) {
        WorldPt3 out(1, 2, 3);
        const std::string what = std::to_string(c.a) + " " + std::to_string(c.b) + " " + std::to_string(c.c);
        ASSERT_EQ(c.found, b.FindCorner(c.a, c.b, c.c, out)) << what;
        if (c.found) {
            EXPECT_NEAR(c.corner.x, out.x, 1e-9) << what;
            EXPECT_NEAR(c.corner.y, out.y, 1e-9) << what;
            EXPECT_NEAR(c.corner.z, out.z, 1e-9) << what;
        }
    }
    // Laid on those corners the shelf lies 800 along x, 500 along y, its front face up.
    ASSERT_TRUE(b.Measure(WorldPt3(0, 0, 0)));
    const Extent e = Measured(b);
    EXPECT_NEAR(800, e.x, 1e-9);
    EXPECT_NEAR(500, e.y, 1e-9);
    EXPECT_NEAR(19, e.frontZ - e.backZ, 1e-9);
}

TEST_F(MeasureBoardTest, FrontAndBackPlinthsLieAlongTheirLengthWithTheInnerFaceUp)
{
    // The kitchen's plinth of a 600 wide unit, 100 high, 19 thick: the front plinth at y 80 to 99 with
    // square ends, the back plinth at y 621 to 640 with mitred ends, in the kernel's member order.
    const MCObjectHandle front = MakeMembers(
        {{{{20, 80, 0}, {20, 80, 100}, {620, 80, 100}, {620, 80, 0}}},
         {{{20, 99, 0}, {20, 99, 100}, {620, 99, 100}, {620, 99, 0}}},
         {{{20, 99, 0}, {20, 80, 0}, {20, 80, 100}, {20, 99, 100}}},
         {{{620, 99, 0}, {620, 80, 0}, {620, 80, 100}, {620, 99, 100}}},
         {{{20, 99, 100}, {20, 80, 100}, {620, 80, 100}, {620, 99, 100}}},
         {{{20, 99, 0}, {20, 80, 0}, {620, 80, 0}, {620, 99, 0}}}},
        Record(7, 4));
    const MCObjectHandle back = MakeMembers(
        {{{{39, 621, 0}, {39, 621, 100}, {601, 621, 100}, {601, 621, 0}}},
         {{{20, 640, 0}, {20, 640, 100}, {620, 640, 100}, {620, 640, 0}}},
         {{{20, 640, 0}, {39, 621, 0}, {39, 621, 100}, {20, 640, 100}}},
         {{{620, 640, 0}, {601, 621, 0}, {601, 621, 100}, {620, 640, 100}}},
         {{{20, 640, 100}, {39, 621, 100}, {601, 621, 100}, {620, 640, 100}}},
         {{{20, 640, 0}, {39, 621, 0}, {601, 621, 0}, {620, 640, 0}}}},
        Record(39, 5));
    for (MCObjectHandle body : {front, back}) {
        MeasureBoard b(body, false, 0, nullptr);
        ASSERT_TRUE(b.LoadPartInfo(nullptr));
        ASSERT_EQ(0, b.GetFaceDataKind());
        ASSERT_TRUE(b.ScanBody());
        b.Measure(WorldPt3(0, 0, 0));
        const Extent e = Measured(b);
        EXPECT_NEAR(600, e.x, 1e-9) << b.GetKind() << ": x along the length";
        EXPECT_NEAR(100, e.y, 1e-9) << b.GetKind();
        // The inner face (the front plinth's back, the back plinth's front) is the upper one.
        const double inner = b.GetKind() == 7 ? e.backZ : e.frontZ, outer = b.GetKind() == 7 ? e.frontZ : e.backZ;
        EXPECT_NEAR(19, inner - outer, 1e-9) << b.GetKind();
    }
}

// The exports' cut contour takes each band off the side of the laid board it is on, not off the edge face
// of the band's number: the bands (edges 1 and 2, 2 mm) run along the listed length. The front plinth's body
// holds its top and bottom as its edge faces 0 and 1, the left plinth's (as the kitchen's plinth sides, drawn
// along y) its ends; both are 100 high, the front one 600 long, the left one 541. A framed door's panel
// (596 x 376) is laid with its listed length along x, where its kind would band the sides along y. The
// corners name the record's edges the same way: edges 1 and 2 on the long sides, 3 and 4 on the ends.
TEST_F(MeasureBoardTest, TheCutContourTakesEachBandOffTheSideItIsOn)
{
    // Main faces, then the edge faces 2 and 3, then 0 and 1 (the ends, or the top and bottom).
    const auto board = [](int16_t kind, double a0, double a1, double l0, double l1, double h, bool alongY,
                          bool endsZeroAndOne) {
        const auto at = [&](double u, double v, double z) { return alongY ? WorldPt3(u, v, z) : WorldPt3(v, u, z); };
        const std::initializer_list<WorldPt3> ends[] = {{at(a1, l0, 0), at(a0, l0, 0), at(a0, l0, h), at(a1, l0, h)},
                                                        {at(a1, l1, 0), at(a0, l1, 0), at(a0, l1, h), at(a1, l1, h)}};
        const std::initializer_list<WorldPt3> topAndBottom[] = {
            {at(a1, l0, h), at(a0, l0, h), at(a0, l1, h), at(a1, l1, h)},
            {at(a1, l0, 0), at(a0, l0, 0), at(a0, l1, 0), at(a1, l1, 0)}};
        const auto* first = endsZeroAndOne ? topAndBottom : ends;
        const auto* second = endsZeroAndOne ? ends : topAndBottom;
        CuttingListInfo record = Record(kind, 4);
        record.SetEdge(1, "EB-W2");
        record.SetEdge(2, "EB-W2");
        record.SetEdgeThicknesses(2, 2, 0, 0);
        return MakeMembers({{{at(a0, l0, 0), at(a0, l0, h), at(a0, l1, h), at(a0, l1, 0)}},
                            {{at(a1, l0, 0), at(a1, l0, h), at(a1, l1, h), at(a1, l1, 0)}},
                            {first[0]}, {first[1]}, {second[0]}, {second[1]}},
                           record);
    };
    const struct {
        const char* what;
        MCObjectHandle body;
        double length, width;
    } cases[] = {
        {"the front plinth", board(7, 80, 99, 20, 620, 100, false, false), 600, 100},
        {"the left plinth", board(37, 20, 39, 99, 640, 100, true, true), 541, 100},
        {"a door's panel", board(13, 80, 99, 0, 596, 376, false, false), 596, 376},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MeasureBoard b(c.body, false, 0, nullptr);
        BoardContour contour;
        ASSERT_TRUE(b.MeasureContour(contour, c.length, c.width));
        ASSERT_EQ(4, contour.corners);
        // The long and the short side of the corners' box.
        const auto extent = [&](const std::array<WorldPt3, BoardContour::kMaxCorners>& p) {
            double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
            for (int i = 0; i < contour.corners; ++i) {
                x0 = std::min(x0, p[size_t(i)].x), x1 = std::max(x1, p[size_t(i)].x);
                y0 = std::min(y0, p[size_t(i)].y), y1 = std::max(y1, p[size_t(i)].y);
            }
            return std::pair(std::max(x1 - x0, y1 - y0), std::min(x1 - x0, y1 - y0));
        };
        EXPECT_EQ(std::pair(c.length, c.width), extent(contour.front));
        for (const auto* cut : {&contour.cutFront, &contour.cutBack}) {
            const auto [length, width] = extent(*cut);
            EXPECT_NEAR(c.length, length, 1e-9) << "the ends stay bare";
            EXPECT_NEAR(c.width - 4, width, 1e-9) << "the bands come off the long edges";
        }
        // Of the record's edges 1 to 4: 3 banded, 2 bare.
        EXPECT_EQ((std::array<int32_t, 4>{3, 3, 2, 2}), contour.sideStates);
        // The edge two corners share, on each side along the length and across it.
        std::vector<int> along, across;
        for (int i = 0; i < contour.corners; ++i) {
            const size_t j = size_t((i + 1) % contour.corners);
            const auto& a = contour.codes[size_t(i)];
            const auto& b = contour.codes[j];
            const int shared = a[0] == b[0] || a[0] == b[1] ? a[0] : a[1] == b[0] || a[1] == b[1] ? a[1] : -1;
            const WorldPt3 d = contour.front[j] - contour.front[size_t(i)];
            (std::hypot(d.x, d.y) > c.width + 1 ? along : across).push_back(shared);
            EXPECT_EQ(a[0] + 1, a[2]) << "a side code is its edge + 1";
            EXPECT_EQ(a[1] + 1, a[3]);
        }
        std::sort(along.begin(), along.end()), std::sort(across.begin(), across.end());
        EXPECT_EQ((std::vector<int>{0, 1}), along) << "edges 1 and 2 along the length";
        EXPECT_EQ((std::vector<int>{2, 3}), across) << "edges 3 and 4 across it";
    }
}

TEST_F(MeasureBoardTest, BodiesOfOneOrTwoPolygonsAreReadAsTheirMainFaces)
{
    const std::initializer_list<WorldPt3> lower = {{0, 0, 0}, {400, 0, 0}, {400, 300, 0}, {0, 300, 0}};
    const std::initializer_list<WorldPt3> upper = {{0, 300, 16}, {400, 300, 16}, {400, 0, 16}, {0, 0, 16}};
    struct {
        MCObjectHandle body;
        int32_t kind;
        double thickness;
    } cases[] = {
        {MakeMembers({{lower}, {upper}}, Record(60, 0)), 1, 16},
        {MakeMembers({{lower, upper}}, Record(60, 0)), 1, 16},  // the two polygons in one group
        {MakeMembers({{lower}}, Record(60, 0)), 2, 0},
    };
    for (auto& c : cases) {
        MeasureBoard b(c.body, false, 0, nullptr);
        ASSERT_TRUE(b.LoadPartInfo(nullptr));
        EXPECT_EQ(c.kind, b.GetFaceDataKind());
        ASSERT_TRUE(b.ScanBody()) << c.kind;
        ASSERT_EQ(4, b.GetFrontCount());
        ASSERT_EQ(4, b.GetBackCount());
        EXPECT_EQ(0, b.GetEdgePolygonCount(0) + b.GetEdgePolygonCount(1) + b.GetEdgePolygonCount(2) + b.GetEdgePolygonCount(3));
        b.Measure(WorldPt3(0, 0, 0));
        const Extent e = Measured(b);
        EXPECT_NEAR(400, std::max(e.x, e.y), 1e-9) << c.kind;
        EXPECT_NEAR(300, std::min(e.x, e.y), 1e-9) << c.kind;
        EXPECT_NEAR(c.thickness, std::fabs(e.frontZ - e.backZ), 1e-9) << c.kind;
        WorldPt start;
        b.CreateOutlinePolygon(start, 0, 0);
        EXPECT_EQ(4, b.GetOutlineCount()) << c.kind;
    }
}

TEST_F(MeasureBoardTest, GroovedFaceDataKindsReadThePlainBodyAfterThem)
{
    // No groove in the record: only the face data kind sends the scan to the body drawn after the board.
    IHostDocument& doc = Host().Document();
    CuttingListInfo record = Record(3, 0);
    const std::initializer_list<WorldPt3> sliver = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    MCObjectHandle grooved = MakeMembers({{sliver}, {sliver}, {sliver}}, record);
    MCObjectHandle plain = MakeGroovedBoard(3, false);
    ASSERT_EQ(plain, doc.NextObject(grooved));
    for (int32_t kind : {3, 4}) {
        MeasureBoard b(grooved, false, 0, nullptr);
        ASSERT_TRUE(b.LoadPartInfo(nullptr));
        b.SetFaceDataKind(kind);
        EXPECT_TRUE(b.ScanBody()) << kind;
        EXPECT_EQ(4, b.GetFrontCount()) << kind;
    }
    MeasureBoard without(grooved, false, 0, nullptr);
    ASSERT_TRUE(without.LoadPartInfo(nullptr));
    EXPECT_FALSE(without.ScanBody()) << "its own body of three faces is no board";
}

TEST_F(MeasureBoardTest, MeasureModeOneSquaresASkewedMergedSideFace)
{
    // A left side 560 deep whose grooved front face the kernel drew as two polygons with a top falling
    // from 720 to 700; the other faces are plain.
    CuttingListInfo record = Record(0, 2);
    record.SetMachining(8, 10, 0, 4, BoxBody::kNoFace, 0);
    const std::initializer_list<std::initializer_list<std::initializer_list<WorldPt3>>> members = {
        {{{0, 0, 720}, {19, 0, 720}, {19, 560, 720}, {0, 560, 720}}},
        {{{0, 0, 0}, {19, 0, 0}, {19, 560, 0}, {0, 560, 0}}},
        {{{0, 0, 0}, {0, 560, 0}, {0, 560, 720}, {0, 0, 720}}},
        {{{19, 0, 0}, {19, 0, 720}, {19, 280, 710}, {19, 280, 0}}, {{19, 280, 0}, {19, 280, 710}, {19, 560, 700}, {19, 560, 0}}},
        {{{0, 0, 0}, {19, 0, 0}, {19, 0, 720}, {0, 0, 720}}},
        {{{0, 560, 0}, {19, 560, 0}, {19, 560, 720}, {0, 560, 720}}},
    };
    for (int32_t mode : {0, 1}) {
        MeasureBoard b(MakeMembers(members, record), false, 0, nullptr);
        ASSERT_TRUE(b.LoadPartInfo(nullptr));
        b.SetMeasureMode(mode);
        ASSERT_TRUE(b.ScanBody());
        ASSERT_EQ(SideCode::kFront, b.GetMergedFace());
        ASSERT_EQ(4, b.GetFrontCount());
        double farTop = 0;
        for (int i = 0; i < 4; ++i)
            if (b.GetFrontPoint(i).y == 560)
                farTop = std::max(farTop, b.GetFrontPoint(i).z);
        EXPECT_EQ(mode == 1 ? 720 : 700, farTop) << "mode " << mode;
    }
}

}  // namespace

// A board lying flat 800 x 500 with its four edge faces named; after Measure, the side kinds name the
// edges where the measured workpiece has them: position 0 its +x edge, 1 its +y edge, 2 its -x edge, 3 its
// -y edge. A stretcher is turned a quarter by Measure; its letters must follow the turned workpiece, and its
// turn to the machine's stop follows from them.
TEST_F(MeasureBoardTest, AStretchersSideKindsFollowItsTurnedWorkpiece)
{
    const WorldPt3 front[4] = {{0, 0, 700}, {0, 500, 700}, {800, 500, 700}, {800, 0, 700}};
    const WorldPt3 back[4] = {{0, 0, 719}, {0, 500, 719}, {800, 500, 719}, {800, 0, 719}};
    // The edge between two front corners, named as the measurement names a lying board's edge faces (face 0
    // the front, 1 the back, 2 the left, 3 the right): left (0, 1), front (1, 2), right (2, 3), back (3, 0).
    const auto letterOf = [](int i, int j) {
        const int lo = std::min(i, j), hi = std::max(i, j);
        return lo == 0 && hi == 1 ? 'L' : lo == 1 && hi == 2 ? 'V' : lo == 2 && hi == 3 ? 'R' : 'H';
    };
    const struct {
        int32_t kind, position;
        bool reverse;
        const char* kinds;
        double stopFront;  // turn with the front stop on and the origin at the front
        char corner;
    } cases[] = {
        {1, 0, false, "RVLH", 180, '2'},  // a top, not turned: the frame the stretcher starts from
        {26, 0, false, "VLHR", 270, '2'},
        {26, 0, true, "HLVR", 90, '1'},
        {41, 1, false, "HLVR", 90, '2'},
        {41, 1, true, "VLHR", 270, '1'},
    };
    for (const auto& c : cases) {
        MeasureBoard b(nullptr, c.reverse, 0, nullptr);
        b.SetKind(c.kind);
        b.SetPositionCode(c.position);
        b.SetOriginSides(SideCode::kFront, SideCode::kBottom);
        b.SetFaces(front, 4, back, 4);
        const auto edge = [&](int face, int i, int j) {
            const WorldPt3 points[4] = {front[i], front[j], back[j], back[i]};
            b.AddEdgePolygon(face, points, 4);
        };
        edge(2, 0, 1);
        edge(3, 2, 3);
        edge(1, 3, 0);
        edge(0, 1, 2);
        b.ComputeEdgeAdjacency();
        const std::string what = "kind " + std::to_string(c.kind) + (c.reverse ? " reverse" : " main");
        ASSERT_TRUE(b.Measure(WorldPt3(0, 0, 0))) << what;
        // The two corners of the workpiece furthest along each direction make that position's edge.
        std::string drawn;
        for (const auto& direction : {std::pair(1, 0), std::pair(0, 1), std::pair(-1, 0), std::pair(0, -1)}) {
            std::array<int, 4> order{0, 1, 2, 3};
            const auto along = [&](int i) {
                return direction.first * b.GetFrontPoint(i).x + direction.second * b.GetFrontPoint(i).y;
            };
            std::sort(order.begin(), order.end(), [&](int i, int j) { return along(i) > along(j); });
            drawn += letterOf(order[0], order[1]);
        }
        EXPECT_EQ(c.kinds, drawn) << what << ": the workpiece's edges";
        EXPECT_EQ(c.kinds, Kinds(b)) << what << ": its side kinds";
        EXPECT_EQ(c.stopFront, b.GetRotationAngle(5)) << what;
        EXPECT_EQ(c.corner, b.GetPartOrigin()) << what;
    }
}

// A corner unit's top lying flat, 800 x 600 with its front left corner cut from (0, 200) to (200, 0): its edge
// faces left (2) and right (3), its front (1) along y 0 and the cut, its back (0). The router's cut outline has
// each edge moved in by its face's band; the board keeps its outline as measured.
TEST_F(MeasureBoardTest, TheCutOutlineMovesEachEdgeInByItsFacesBand)
{
    const auto at = [](double x, double y, double z) { return WorldPt3(x, y, z); };
    const WorldPt3 front[5] = {at(200, 0, 0), at(800, 0, 0), at(800, 600, 0), at(0, 600, 0), at(0, 200, 0)};
    WorldPt3 back[5];
    for (int i = 0; i < 5; ++i)
        back[i] = front[i] + WorldPt3(0, 0, 19);
    MeasureBoard b(nullptr, false, 0, nullptr);
    b.SetKind(2);
    b.SetFaces(front, 5, back, 5);
    const int faceOfEdge[5] = {1, 3, 0, 2, 1};  // the edge from corner i to i + 1
    for (int i = 0; i < 5; ++i) {
        const int j = (i + 1) % 5;
        const WorldPt3 points[4] = {front[i], front[j], back[j], back[i]};
        b.AddEdgePolygon(faceOfEdge[i], points, 4);
    }
    b.ComputeEdgeAdjacency();
    WorldPt start;
    b.CreateOutlinePolygon(start, 0, 0);
    ASSERT_EQ(5, b.GetOutlineCount());
    EXPECT_FALSE(b.OutlineIsRectangle());
    const std::vector<WorldPt> cut = b.CutOutline({1, 2, 0, 0});
    ASSERT_EQ(5u, cut.size());
    // The back 1 in, the front and the cut 2 in, the sides bare: the cut's line x + y = 200 moves 2 along its
    // normal, 2 * sqrt(2) along each axis.
    const double c = 200 + 2 * std::sqrt(2.0);
    const WorldPt want[5] = {{c - 2, 2}, {800, 2}, {800, 599}, {0, 599}, {0, c}};
    for (const WorldPt& w : want)
        EXPECT_TRUE(std::any_of(cut.begin(), cut.end(),
                                [&](const WorldPt& p) { return std::hypot(p.x - w.x, p.y - w.y) < 1e-6; }))
            << "no corner at " << w.x << " " << w.y;
    ASSERT_EQ(5, b.GetOutlineCount()) << "the measured outline stays";
    EXPECT_NEAR(200, b.GetOutlinePoint(0).x + b.GetOutlinePoint(0).y, 1e-9);
    EXPECT_NEAR(800, b.GetFrontPoint(1).x, 1e-9) << "the faces stay as measured";
    EXPECT_NEAR(0, b.GetFrontPoint(1).y, 1e-9);

    // A rectangle is the saw's, a parallelogram is not.
    MeasureBoard r(nullptr, false, 0, nullptr);
    const WorldPt3 square[4] = {at(0, 0, 0), at(800, 0, 0), at(800, 600, 0), at(0, 600, 0)};
    const WorldPt3 leaning[4] = {at(0, 0, 0), at(800, 0, 0), at(900, 600, 0), at(100, 600, 0)};
    for (const WorldPt3* outline : {square, leaning}) {
        WorldPt3 above[4];
        for (int i = 0; i < 4; ++i)
            above[i] = outline[i] + WorldPt3(0, 0, 19);
        r.SetFaces(outline, 4, above, 4);
        r.CreateOutlinePolygon(start, 0, 0);
        EXPECT_EQ(outline == square, r.OutlineIsRectangle());
    }
}
