// The saw tool's click frames, its data block and the connector record list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DatabaseFixture.h"
#include "WorktopTypeFixture.h"
#include "host/HeadlessHost.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "worktop/ContourRecordList.h"
#include "worktop/WorktopClickFrameHandler.h"
#include "worktop/WorktopSawToolData.h"

namespace {

// Kinds left, back, right, front: the front runs along y = 0.
const std::vector<WorldPt> kRectangle = {{0, 0}, {0, 600}, {1000, 600}, {1000, 0}};

std::string Text(const WorldPt3& p)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%g,%g)", p.x, p.y);
    return buffer;
}

std::string Text(const WorktopPointList& points)
{
    std::string out;
    for (const WorldPt3& p : points)
        out += (out.empty() ? "" : " ") + Text(p);
    return out;
}

class WorktopClickFramesTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        RegisterWorktopType(d());
        fWorktop = NewTestWorktop(d(), kRectangle, true);
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // The handler's frames for the worktop, as the tool builds them from its data block.
    WorktopClickFrameHandler Frames()
    {
        // The block must know the worktop and hold its geometry before the handler loads from it,
        // and the handler must be loaded before it builds. The result shows the worktop as it is
        // at this call, so a test that changes the worktop afterwards calls Frames() again.
        fData.SetWorktop(fWorktop);
        fData.TakeWorktopGeometry(fWorktop, true);
        WorktopClickFrameHandler frames;
        frames.LoadFrom(fData);
        frames.BuildFrames();
        return frames;
    }

    VWObjectHandle fWorktop;
    WorktopSawToolData fData;
};

TEST_F(WorktopClickFramesTest, EveryEdgeGetsItsBandAndTheSidesCountFrontRightBackLeft)
{
    WorktopClickFrameHandler frames = Frames();
    EXPECT_EQ(4, frames.EdgeCount()) << "four sides of one edge each";
    frames.StoreTo(fData);
    ASSERT_EQ(4u, fData.edgeFrames.size());
    // The front edge is the closing one, from (1000,0) back to (0,0). Its frame reaches 150 to
    // both sides of it, so y runs from -150 to 150.
    EXPECT_EQ("(0,150) (0,-150) (1000,-150) (1000,150)", Text(fData.edgeFrames[0])) << Text(fData.frontSide);
    // Global index 2 is the back side's first edge.
    EXPECT_EQ(Text(fData.backSide), Text([&] {
                  WorktopPointList points;
                  const VWPolyLine3D side = frames.SideLineForFrame(2);
                  for (int16_t i = 0; i < side.GetVertexCount(); ++i)
                      points.push_back(side.GetVertexPoint(i));
                  return points;
              }()));
    // y = 149 lies just inside the front band of 150. The next point is 300 from front and back
    // and 500 from both ends, beyond each band.
    EXPECT_EQ(0, frames.EdgeFrameIndex(WorldPt3(500, 149, 0)));
    EXPECT_EQ(-1, frames.EdgeFrameIndex(WorldPt3(500, 300, 0))) << "the middle of the worktop is in no frame";
    EXPECT_EQ(0, frames.SideLineForFrame(4).GetVertexCount()) << "an index outside the frames selects nothing";
}

TEST_F(WorktopClickFramesTest, CornerFramesAreTwiceTheProfilesWidthAndWithoutOneHoldTheVertexAlone)
{
    {
        const WorldPt3 beside(0.5, 0, 0);
        // Without a profile the width is 0 and the corner frame shrinks to the vertex. The exact
        // vertex still hits, while a point 0.5 away falls through to the edge frame.
        WorktopClickFrameHandler frames = Frames();
        EXPECT_EQ(0, frames.CornerFrameIndex(WorldPt3(0, 0, 0))) << "no profile: a click snapped onto the vertex";
        EXPECT_FALSE(frames.IsInCornerFrame(beside)) << "no profile: a frame without area around the vertex";
        EXPECT_EQ(0, frames.EdgeFrameIndex(beside)) << "the front edge's";
    }
    // The profile must be on the worktop before Frames() runs, as the corner frames take their
    // size from it. 2 x 30 = 60, so 50 on both axes is inside and 70 is outside.
    GiveTestProfile(d(), fWorktop);
    WorktopClickFrameHandler frames = Frames();
    EXPECT_TRUE(frames.IsInCornerFrame(WorldPt3(50, 50, 0))) << "twice the profile's width of 30 around the vertex";
    EXPECT_FALSE(frames.IsInCornerFrame(WorldPt3(70, 0, 0)));
    EXPECT_EQ("(0,0)", Text(frames.SnapCornerPoint(WorldPt3(50, 50, 0))));
}

TEST_F(WorktopClickFramesTest, AnEdgeCutRunsSquareIntoTheWorktopAndAClickOffTheFramesChangesNothing)
{
    WorktopClickFrameHandler frames = Frames();
    WorldPt3 far(-1, -1, 0);
    // The click lies 10 from the front edge and so in its frame. The cut keeps x = 400, and its
    // end is counted from the click, not from the edge: 10 + 1500 = 1510.
    frames.ComputeCutLine(WorldPt3(400, 10, 0), far);
    EXPECT_EQ(0, frames.CutAngle()) << "180 minus the direction 180 of S - E";
    EXPECT_EQ("(400,1510)", Text(far)) << "1500 from the click, on the worktop's side";
    WorldPt3 untouched(-1, -1, 0);
    // (400,300) is 300 from front and back and 400 from the left side, so no frame holds it; the
    // out argument and the stored angle keep their values.
    frames.ComputeCutLine(WorldPt3(400, 300, 0), untouched);
    EXPECT_EQ("(-1,-1)", Text(untouched));
    EXPECT_EQ(0, frames.CutAngle());
}

class WorktopSawToolDataTest : public DatabaseFixture {
protected:
    HostMemory& memory() { return host().memory(); }
};

TEST_F(WorktopSawToolDataTest, ResettingTheConnectorTextsReleasesEachBufferOnceAndBringsTheDefaults)
{
    // Counted before the data block exists, so that the blocks it takes and those it gives back at
    // the end of the scope are both part of the balance.
    const size_t before = memory().LiveBlocks();
    {
        WorktopSawToolData data;
        data.Reset();
        data.SetArticleId("WC-150");
        data.SetDistances("50 0 0 -50");
        data.SetQuantity(4);
        data.SetDescription("Worktop connector 150");
        data.ResetConnectorTexts();
        EXPECT_EQ("80 0 -80", data.GetDistances().bytes());
        EXPECT_EQ(3, data.GetQuantity());
        EXPECT_EQ("", data.GetArticleId().bytes());
        EXPECT_EQ("", data.GetDescription().bytes());
        EXPECT_EQ(before + 5, memory().LiveBlocks()) << "one buffer per text, the old ones given back";
        data.Dispose();
        data.Dispose();
        EXPECT_EQ(before + 5, memory().LiveBlocks()) << "a second dispose frees nothing";
    }
    EXPECT_EQ(before, memory().LiveBlocks());
    memory().RefuseBlocksOver(0);
}

TEST_F(WorktopSawToolDataTest, WithoutHostMemoryATextStaysEmpty)
{
    WorktopSawToolData data;
    data.Reset();
    // The limit is set after Reset, so only the setter meets it: the six characters do not fit
    // into a block of 1, and the text stays as Reset left it.
    memory().RefuseBlocksOver(1);
    data.SetArticleId("WC-150");
    memory().RefuseBlocksOver(0);
    EXPECT_EQ("", data.GetArticleId().bytes());
}

TEST_F(WorktopSawToolDataTest, WithoutACatalogueRowTheConnectorKeepsItsDefaults)
{
    WorktopConnectorSettings settings;
    SetConnectorDefaults(settings);
    EXPECT_EQ("9079575", settings.articleNumber.bytes());
    EXPECT_EQ("Arbeitsplattenverbinder AVB 4", settings.description.bytes());
    EXPECT_EQ("80 0 -80", settings.distances.bytes());
    EXPECT_EQ(3, settings.quantity);
    EXPECT_EQ("Hettich", settings.supplier.bytes());
    EXPECT_EQ("ArbeitsplattenVerbinder", settings.type.bytes());
    WorktopSawToolData data;
    data.Reset();
    StoreConnectorSettings(settings, data);
    WorktopConnectorSettings back;
    LoadConnectorSettings(back, data);
    EXPECT_EQ(settings.type.bytes(), back.type.bytes());
    EXPECT_EQ(settings.supplier.bytes(), back.supplier.bytes());
}

WorktopAccessoryEntry Named(const std::string& name, double x = 0)
{
    WorktopAccessoryEntry e;
    e.SetName(TXString(name));
    e.offsetX = x;
    return e;
}

class ContourRecordListTest : public HostFixture {};

TEST_F(ContourRecordListTest, GrowsBy350AndARefusedGrowthLeavesTheListAsItWas)
{
    ContourRecordList list;
    // 350 records fill the first step and the 351st forces a second, hence a capacity of 2 x 350 =
    // 700. The offset equals the index, which shows below that growth kept values and order.
    for (int i = 0; i < 351; ++i)
        ASSERT_TRUE(list.Append(Named(std::to_string(i), i)));
    EXPECT_EQ(351, list.Count());
    EXPECT_EQ(700, list.Capacity());
    for (int16_t i = 0; i < 351; ++i)
        ASSERT_EQ(double(i), list.At(i)->offsetX) << i;
    for (int i = 351; i < 700; ++i)
        list.Append(Named("more"));
    // The larger block is over this limit, so the host refuses it and Append reports false, with
    // count and capacity untouched. Zero lifts the limit again.
    host().memory().RefuseBlocksOver(1000);
    EXPECT_FALSE(list.Append(Named("refused")));
    host().memory().RefuseBlocksOver(0);
    EXPECT_EQ(700, list.Count());
    EXPECT_EQ(700, list.Capacity());
    WorktopAccessoryEntry copy;
    EXPECT_EQ("350", list.CopyAt(copy, 350).GetName().bytes());
    const ContourRecordList twin(list);
    EXPECT_EQ(700, twin.Count());
    list.Clear();
    EXPECT_EQ(0, list.Count());
    EXPECT_EQ(0, list.Capacity());
}

TEST_F(ContourRecordListTest, ConnectorsRenumberByRunsOfOneCut)
{
    ContourRecordList list;
    for (const char* name : {"WorktopConnector 5", "WorktopConnector 5", "Sink", "WorktopConnector 9"})
        list.Append(Named(name));
    // Neighbouring connectors with the same old number share a new one, and the new numbers count
    // up from 0: 5, 5 become 0, 0 and 9 becomes 1.
    list.RenumberConnectors();
    std::string names;
    for (int16_t i = 0; i < list.Count(); ++i)
        names += list.At(i)->GetName().bytes() + "|";
    EXPECT_EQ("WorktopConnector 0|WorktopConnector 0|Sink|WorktopConnector 1|", names)
        << "an accessory keeps its name and no number";
}

TEST_F(ContourRecordListTest, TheRecordUnderAPointCountsItsOutline)
{
    ContourRecordList list;
    WorktopAccessoryEntry e = Named("Sink");
    // The corners go in rows, not round the outline: 2 lies above 0 and 3 above 1.
    e.footprint[0] = WorldPt(0, 0);
    e.footprint[1] = WorldPt(100, 0);
    e.footprint[2] = WorldPt(0, 50);
    e.footprint[3] = WorldPt(100, 50);
    list.Append(e);
    const TransformMatrix move = TransformMatrix::Translation(1000, 0, 0);
    // The matrix moves the footprint to x 1000 to 1100, so (1100,50) is its far corner, and
    // (50,25), the middle of the unmoved one, misses.
    EXPECT_EQ(0, list.IndexUnderPoint(WorldPt(1100, 50), WorldPt(0, 0), move)) << "a point on the outline";
    EXPECT_EQ(-1, list.IndexUnderPoint(WorldPt(50, 25), WorldPt(0, 0), move));
    // The offset of 10 shifts the footprint to x 10 to 110, which takes in 105.
    EXPECT_EQ(0, list.IndexUnderPoint(WorldPt(105, 25), WorldPt(10, 0), TransformMatrix())) << "moved by the offset";
}

}  // namespace
