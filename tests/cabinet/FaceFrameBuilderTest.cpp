#include <gtest/gtest.h>

#include <vector>

#include "BoardPartFixture.h"
#include "model/unit/InteriorModel.h"
#include "geometry/Extended2DPoly.h"

namespace {

class FaceFrameBuilderTest : public BoardPartFixture {
protected:
    // A unit 600 wide and 720 high drawn from the front, its face frame 60 wide all round with an
    // allowance of 4.
    static Extended2DPoly FrontOutline(CabinetUnit& unit)
    {
        MarkMaterialsFilled(unit);
        unit.SetFaceFrameKind('F');
        unit.SetFaceFrameThicknessH(19);
        unit.SetFaceFrameAllowance(4);
        Extended2DPoly outline;
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        unit.SetDimensions(outline, 600, 720, 560);
        outline.ComputeEdgeNormals();
        return outline;
    }
    static void SetCorners(CabinetUnit& unit, const char corners[4])
    {
        unit.SetFaceFrameCornerTopLeft(corners[0]);
        unit.SetFaceFrameCornerTopRight(corners[1]);
        unit.SetFaceFrameCornerBottomLeft(corners[2]);
        unit.SetFaceFrameCornerBottomRight(corners[3]);
    }
    struct Member {
        double addition = -1, length = 0;
        int kind = 0;  // the part kind the lists name and give a material by
    };
    // Stiles by their x, rails by their y; the length along the member.
    static void Split(const std::vector<Drawn>& pieces, Member& left, Member& right, Member& top, Member& bottom)
    {
        for (const Drawn& d : pieces) {
            if (!d.hasRecord)
                continue;
            const WorldCube c = d.record.GetBoundingCube();
            // Stiles run up the sides, rails across: told by their shape, each has its own part kind.
            const bool stile = c.maxY - c.minY > c.maxX - c.minX;
            Member& m = stile ? (c.minX < 300 ? left : right) : (c.minY > 360 ? top : bottom);
            m.kind = d.record.GetPartType();
            m.addition = d.record.GetLengthAddition();
            m.length = stile ? c.maxY - c.minY : c.maxX - c.minX;
        }
    }
};

TEST_F(FaceFrameBuilderTest, CornerKindsDecideWhichMemberRunsThrough)
{
    const struct {
        const char* corners;
        double stileAddition[2], railAddition[2];
        double stileLength, railLength;
    } cases[] = {
        // Rails through every corner: the stiles stop under them and take the allowance.
        {"HHHH", {4, 4}, {0, 0}, 600, 600},
        // Stiles through: the rails stop between them.
        {"VVVV", {0, 0}, {4, 4}, 720, 480},
        // A mitre at the top left: neither member meeting there takes an allowance for it.
        {"GHHH", {2, 4}, {0, 0}, 0, 600},
    };
    for (const auto& c : cases) {
        CabinetUnit unit;
        Extended2DPoly outline = FrontOutline(unit);
        SetCorners(unit, c.corners);
        const CADObject cabinet = NewCabinet();
        unit.GetInteriorModel()->BuildFaceFrame(&outline, cabinet);
        ASSERT_EQ(1, cabinet.CountMembers()) << "one frame group";
        Member left, right, top, bottom;
        Split(Pieces(cabinet), left, right, top, bottom);
        EXPECT_EQ(c.stileAddition[0], left.addition) << c.corners;
        EXPECT_EQ(c.stileAddition[1], right.addition) << c.corners;
        EXPECT_EQ(c.railAddition[0], top.addition) << c.corners;
        EXPECT_EQ(c.railAddition[1], bottom.addition) << c.corners;
        EXPECT_EQ((std::vector<int>{56, 56, 43, 43}), (std::vector<int>{left.kind, right.kind, top.kind, bottom.kind}))
            << c.corners;
        if (c.stileLength > 0) {
            EXPECT_NEAR(c.stileLength, right.length, 1e-6) << c.corners;
        }
        EXPECT_NEAR(c.railLength, bottom.length, 1e-6) << c.corners;
    }
}

TEST_F(FaceFrameBuilderTest, MembersSwitchedOffAreLeftOutButTheGroupStays)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    const CADObject cabinet = NewCabinet();
    unit.SetHasFaceFrameLeft(false);
    unit.GetInteriorModel()->BuildFaceFrame(&outline, cabinet);
    Member left, right, top, bottom;
    Split(Pieces(cabinet), left, right, top, bottom);
    EXPECT_EQ(-1, left.addition) << "no left stile";
    EXPECT_EQ(4, right.addition);

    CADObject(cabinet).DeleteMembers();
    unit.SetHasFaceFrameRight(false);
    unit.SetHasFaceFrameTop(false);
    unit.SetHasFaceFrameBottom(false);
    unit.GetInteriorModel()->BuildFaceFrame(&outline, cabinet);
    ASSERT_EQ(1, cabinet.CountMembers());
    EXPECT_EQ(ObjectType::kGroup, cabinet.GetFirstMember().GetType());
    EXPECT_EQ(0, cabinet.GetFirstMember().CountMembers());
}

}  // namespace
