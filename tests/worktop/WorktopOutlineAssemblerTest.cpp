#include <gtest/gtest.h>

#include <string>

#include "HostFixture.h"
#include "WorktopTypeFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopOutlineAssembler.h"
#include "worktop/WorktopQueries.h"

namespace {

const std::vector<WorldPt> kRectangle = {{0, 0}, {0, 600}, {3000, 600}, {3000, 0}};

std::string Text(const std::vector<ContourPoint>& contour)
{
    std::string out;
    for (const ContourPoint& c : contour)
        out += (out.empty() ? "" : " ") + std::to_string(int(c.point.x)) + "," + std::to_string(int(c.point.y)) +
               "/" + std::to_string(int(c.depth)) + (c.flag ? "*" : "");
    return out;
}

class WorktopOutlineAssemblerTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        RegisterWorktopType(d());
        fWorktop = NewTestWorktop(d(), kRectangle, true);
        GiveTestProfile(d(), fWorktop);
        fEdges = std::make_unique<LWWorktopEdges>(fWorktop);
        fEdges->Update();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Fields 8 to 11 (front, back, left, right) and 15.
    void Switch(bool front, bool back, bool left, bool right, bool flag)
    {
        const bool values[] = {front, back, left, right};
        for (int16_t i = 0; i < 4; ++i)
            SetWorktopBoolParameter(fWorktop, values[i], int16_t(8 + i));
        SetWorktopBoolParameter(fWorktop, flag, 15);
    }
    std::string Assemble(const VWPolyLine& reference, const VWPolyLine& outline, bool mirror = false)
    {
        WorktopOutlineAssembler assembler(fWorktop, fEdges.get(), reference, mirror);
        assembler.Assemble(outline);
        return Text(assembler.GetContour());
    }
    VWObjectHandle fWorktop;
    std::unique_ptr<LWWorktopEdges> fEdges;
};

TEST_F(WorktopOutlineAssemblerTest, SidesOnTheOutlineGiveItsCornersWithTheDepthOfTheSideBeginningThere)
{
    ASSERT_EQ(30, GetWorktopProfileWidth(fWorktop));
    const VWPolyLine outline(kRectangle);
    Switch(true, false, true, false, false);
    EXPECT_EQ("0,0/30 0,600/0 3000,600/0 3000,0/30", Assemble(outline, outline)) << "left, back, right, front";
    Switch(false, true, false, false, true);
    EXPECT_EQ("0,0/0* 0,600/30* 3000,600/0* 3000,0/0*", Assemble(outline, outline)) << "field 15 flags every point";
}

TEST_F(WorktopOutlineAssemblerTest, ASideMovedOffTheOutlineIsRebuiltFromItsNeighbours)
{
    // The front 50 out: no vertex of R near it; the sides it lengthened are cut back to R's vertices.
    SetWorktopRealParameter(fWorktop, 50, 2);
    fEdges = std::make_unique<LWWorktopEdges>(fWorktop);
    fEdges->Update();
    ASSERT_NE(nullptr, fEdges->GetFrontEdge());
    ASSERT_EQ(-50, fEdges->GetFrontEdge()->GetVertexPoint(0).y);
    Switch(true, false, false, false, false);
    const VWPolyLine outline(kRectangle);
    EXPECT_EQ("0,0/0 0,600/0 3000,600/0 3000,0/30", Assemble(outline, outline));
}

TEST_F(WorktopOutlineAssemblerTest, AReferenceThatMeetsNoVertexShiftsNothing)
{
    // The worktop and R off the origin: neither search puts a vertex of R on the moved reference.
    const std::vector<WorldPt> moved = {{100, 100}, {100, 700}, {3100, 700}, {3100, 100}};
    fWorktop = NewTestWorktop(d(), moved, true);
    GiveTestProfile(d(), fWorktop);
    fEdges = std::make_unique<LWWorktopEdges>(fWorktop);
    fEdges->Update();
    Switch(false, false, false, true, false);
    EXPECT_EQ("100,100/0 100,700/0 3100,700/30 3100,100/0", Assemble(VWPolyLine(moved), VWPolyLine(moved)));
}

TEST_F(WorktopOutlineAssemblerTest, MirroredSidesSwapLeftAndRight)
{
    // Drawn to the left of the origin; mirrored it lies on R.
    fWorktop = NewTestWorktop(d(), {{0, 0}, {0, 600}, {-3000, 600}, {-3000, 0}}, true);
    GiveTestProfile(d(), fWorktop);
    fEdges = std::make_unique<LWWorktopEdges>(fWorktop);
    fEdges->Update();
    Switch(false, false, true, false, false);
    const VWPolyLine outline(kRectangle);
    // Its left side (x -3000) mirrors to x 3000; the exchange gives the left depth to the side now at x 0.
    EXPECT_EQ("0,0/30 0,600/0 3000,600/0 3000,0/0", Assemble(outline, outline, true));
}

}  // namespace
