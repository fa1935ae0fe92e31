// A board's side kinds, part-origin corner and turn, its part-origin key, and its body: the face count,
// the board frame and the outline.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "HostFixture.h"
#include "LWNCBoards/measure/MeasureBoard.h"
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

    MCObjectHandle polygon = b.CreateOutlinePolygon(start, 0, 1);
    ASSERT_NE(nullptr, polygon);
    EXPECT_EQ(4, Host().Document().GetVertexCount(polygon));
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

}  // namespace
