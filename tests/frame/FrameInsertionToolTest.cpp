/*
 * Checks how the frame insertion tool turns clicks into an angle and record defaults into a
 * preview footprint. The defaults live in the frame type's record format, so a test registers the
 * type and makes one frame before it changes them. ResetTool then loads width and depth into a
 * FrameToolData, from which PreviewCorners computes four corners.
 */
#include "FrameFixture.h"

#include <cmath>

#include "frame/FrameInsertionTool.h"
#include "frame/FrameParameters.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

class FrameInsertionToolTest : public FrameFixture {
protected:
    void SetDefault(int16_t field, const char* value)
    {
        // Changes the format's default, not a field of an existing frame.
        Host().Records().SetRecordFieldDefault(Host().Records().GetRecordFormat(kFrameObjectName), field, value);
    }
};

TEST_F(FrameInsertionToolTest, AnglesOfTheClicks)
{
    struct Case {
        WorldPt q;
        double angle;
    };
    // Angles are in degrees; straight left is expected as 180, not -180.
    const Case cases[] = {
        {WorldPt(0, 0), 0},       // one click: the frame along x
        {WorldPt(1000, 0), 0},
        {WorldPt(0, -500), -90},  // straight below
        {WorldPt(0, 500), 90},
        {WorldPt(-300, 0), 180},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.angle, AngleOf(WorldPt(0, 0), c.q), 1e-12) << c.q.x << " " << c.q.y;
}

TEST_F(FrameInsertionToolTest, TheDefaultsGiveThePreviewItsSize)
{
    RegisterFrameType();
    // The document keeps the type's format once it holds one of its objects.
    MakeRectFrame(600, 800);
    // The expected depth of 22 is the symbol's last measure, not its 60.
    MakeProfileSymbol("Stile 22", 60, 22);
    MakeProfileSymbol("Panel 19", 30, 19);
    SetDefault(FrameField::kWidth, "1000");
    SetDefault(FrameField::kStileProfile, "Stile 22");
    SetDefault(FrameField::kPanel, "Panel 19");
    FrameToolData data;
    ResetTool(data);
    EXPECT_DOUBLE_EQ(1000, data.width);
    EXPECT_DOUBLE_EQ(22, data.depth);
    WorldPt c[4];
    PreviewCorners(data, WorldPt(50, 70), c);
    // The depth goes towards negative y, 70 - 22 = 48, and the width along x, 50 + 1000 = 1050.
    EXPECT_EQ(WorldPt(50, 70), c[0]);
    EXPECT_EQ(WorldPt(50, 48), c[1]);
    EXPECT_EQ(WorldPt(1050, 48), c[2]);
    EXPECT_EQ(WorldPt(1050, 70), c[3]);

    // After a first click the footprint turns towards the mouse: straight below is a quarter turn.
    data.hasFirstPoint = true;
    data.firstPoint = WorldPt(0, 0);
    PreviewCorners(data, WorldPt(0, -300), c);
    // A turn by -90 takes the width offset (1000, 0) to (0, -1000) and the depth offset (0, -22)
    // to (-22, 0).
    EXPECT_NEAR(0, c[3].x, 1e-9);
    EXPECT_NEAR(-1000, c[3].y, 1e-9);
    EXPECT_NEAR(-22, c[1].x, 1e-9);
}

TEST_F(FrameInsertionToolTest, MissingSymbolsKeepTheDepthAndAMissingFormatTheBuiltInValues)
{
    FrameToolData data;
    // Values unlike the built-in 600 and 20, so the checks show that the reset overwrites them.
    data.width = 5;
    data.depth = 7;
    ResetTool(data);  // no "LW Frame" format yet
    EXPECT_DOUBLE_EQ(600, data.width);
    EXPECT_DOUBLE_EQ(20, data.depth);

    RegisterFrameType();
    MakeRectFrame(600, 800);
    SetDefault(FrameField::kStileProfile, "Nowhere");
    // With no symbol of that name, the depth already in the data comes back.
    data.depth = 33;
    EXPECT_DOUBLE_EQ(33, GetToolDepth(data));
    FrameToolData three;
    InitToolData3D(three, kFrameObjectName);
    EXPECT_DOUBLE_EQ(800, three.height);
    EXPECT_FALSE(three.hasFirstPoint);
}

}  // namespace
