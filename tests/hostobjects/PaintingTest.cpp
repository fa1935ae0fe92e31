/*
 * Draws through PicturePainter and PaintObject on a modal dialog and compares the recorded drawing
 * operations with expected window coordinates, colours and pens. A test hands a drawing callback
 * to a PaintDialog and registers a driver script before DoModal; the script copies the operations
 * out of the session and cancels, so the test goes on with plain data. World points pass through
 * FixedMapping, while the window calls skip it. One further test covers handing a file to the
 * system.
 */
#include <functional>

#include "DialogsFixture.h"
#include "dialogs/ExternalDialog.h"
#include "dialogs/PictureViewMapping.h"
#include "dialogs/PaintObject.h"
#include "dialogs/PicturePainter.h"
#include "core/files/SystemOpen.h"
#include "ui/DialogTemplate.h"

using namespace ui;

namespace {

constexpr int kTemplate = 31002;

const char* const kTemplateText =
    "dialog 100 100 300 200 0 \"Picture\"\n"
    "1 button defpush 200 160 80 22 19954 0 \"x\"\n"
    "2 button push 110 160 80 22 19304 0 \"x\"\n";

// World x to the right from 10, world y upwards from 100; clip key k is the box (0, 0)-(k, k).
class FixedMapping : public PictureViewMapping {
public:
    // Both arguments are overwritten with window coordinates. World (40, 50) becomes (50, 50), and
    // because y is flipped, the upper edge of a world box gets the smaller window y.
    void WorldToWindow(double& x, double& y) const override
    {
        x = x + 10;
        y = 100 - y;
    }
    // Key 0 gives an empty box, yet a segment drawn before SetClip comes out at full length in the
    // clipping test below.
    Rect GetClipRect(int32_t key) const override { return {0, 0, key, key}; }
};

class PaintDialog : public ExternalDialog {
public:
    explicit PaintDialog(std::function<void(PaintDialog*)> draw) : ExternalDialog(nullptr, kTemplate), fDraw(std::move(draw)) {}
    bool InitDialog() override { return true; }
    // The device context is ignored because the painters are built on the dialog itself. fDraw
    // must hold a callable, as calling an empty std::function throws.
    void Draw(CDC*) override { fDraw(this); }

private:
    std::function<void(PaintDialog*)> fDraw;
};

class PaintingTest : public TemplateFolderFixture {
protected:
    void SetUp() override
    {
        TemplateFolderFixture::SetUp();
        // The template is written under the same number that PaintDialog passes to its base, so
        // the two must stay equal.
        WriteTemplate(kTemplate, kTemplateText);
    }
    // The shapes the drawing put on the dialog's paint.
    std::vector<DrawOp> Paint(std::function<void(PaintDialog*)> draw)
    {
        // Captured by reference in the script, which is sound because the script runs inside
        // DoModal, before this method returns.
        std::vector<DrawOp> shapes;
        driver().expect("PaintDialog", [&](Session& s) {
            // Other kinds are dropped, so the indexes used in the tests count just these four, in
            // the order they were recorded.
            for (const DrawOp& op : s.paint())
                if (op.kind == DrawOp::EKind::Line || op.kind == DrawOp::EKind::Ellipse ||
                    op.kind == DrawOp::EKind::Polygon || op.kind == DrawOp::EKind::Text)
                    shapes.push_back(op);
            // Closes the dialog so that DoModal returns.
            s.cancel();
        });
        PaintDialog dialog(std::move(draw));
        dialog.DoModal();
        return shapes;
    }
    static std::string Describe(const std::vector<DrawOp>& ops)
    {
        std::string all;
        for (const DrawOp& op : ops)
            all += DescribeDrawOp(op) + "\n";
        return all;
    }

    // The painters receive a pointer to this member, so it has to outlive the dialog run; as part
    // of the fixture it does.
    FixedMapping mapping;
};

TEST_F(PaintingTest, OutlineCircleAndPolygonGoThroughTheMapping)
{
    // Expected result: three lines for the triangle, one ellipse and one polygon, five operations
    // in this order.
    const auto ops = Paint([this](PaintDialog* d) {
        PicturePainter painter(d, &mapping, 0);
        painter.SetColourIndex(5);
        WorldPt triangle[] = {{0, 0}, {20, 0}, {10.4, 9.5}};
        painter.DrawOutline(triangle, 3);
        // 10.4 + 10, not yet rounded. The caller's array now holds window points, so passing it to
        // DrawOutline again would map it twice.
        EXPECT_EQ(20.4, triangle[2].x) << "converted in place";
        painter.SetFillColour(RGB(1, 2, 3));
        painter.DrawCircle({40, 50}, 10);
        // Any number of points is drawn.
        std::vector<WorldPt> many;
        for (int i = 0; i < 70; ++i)
            many.push_back({double(i), double(i % 2)});
        painter.DrawPolygon(many.data(), static_cast<int>(many.size()));
    });
    ASSERT_EQ(5u, ops.size()) << Describe(ops);
    const COLORREF blue = RGB(0, 0, 255);
    EXPECT_EQ((Point{10, 100}), ops[0].from);
    EXPECT_EQ((Point{30, 100}), ops[0].to);
    EXPECT_EQ((Point{30, 100}), ops[1].from);
    // The y of 90.5 lands on 91, so a half is rounded up here and not cut off.
    EXPECT_EQ((Point{20, 91}), ops[1].to);  // 10.4 + 10 and 100 - 9.5, rounded
    EXPECT_EQ((Point{20, 91}), ops[2].from);
    EXPECT_EQ((Point{10, 100}), ops[2].to) << "back to the first point";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(blue, ops[i].color);
    EXPECT_EQ(DrawOp::EKind::Ellipse, ops[3].kind);
    // The centre (40, 50) maps to (50, 50), and the box is 10 wide: the argument of DrawCircle is
    // a diameter.
    EXPECT_EQ((Rect{45, 45, 55, 55}), ops[3].rect);
    EXPECT_EQ(RGB(1, 2, 3), ops[3].color);
    // The fill colour set later leaves the outline in the colour chosen by index.
    EXPECT_EQ(blue, ops[3].frame);
    EXPECT_EQ(70u, ops[4].points.size());
}

TEST_F(PaintingTest, MarkersOfOneAndThreeRings)
{
    const auto ops = Paint([this](PaintDialog* d) {
        PaintObject paint(d, &mapping);
        paint.SetRed();
        // Here 5 is a radius: the marker fills the same window box as a circle of diameter 10.
        paint.DrawMarker(40, 50, 5, 1);
        paint.SetGreen();
        paint.DrawMarker(40, 50, 5, 3);
    });
    ASSERT_EQ(6u, ops.size()) << Describe(ops);
    // The box (35, 55)-(45, 45) in world units is (45, 45)-(55, 55) in the window.
    EXPECT_EQ(DrawOp::EKind::Ellipse, ops[0].kind);
    EXPECT_EQ((Rect{45, 45, 55, 55}), ops[0].rect);
    EXPECT_EQ(RGB(255, 0, 0), ops[0].frame);
    EXPECT_EQ(kHollowFill, ops[0].color);
    // The three-ring marker takes operations 1 to 5: an ellipse, two lines, then two more
    // ellipses. Each further ellipse is one pixel narrower and one taller on every side, from 45
    // to 55 across, to 46 to 54, to 47 to 53.
    EXPECT_EQ((Rect{45, 45, 55, 55}), ops[1].rect);
    EXPECT_EQ(DrawOp::EKind::Line, ops[2].kind);
    EXPECT_EQ((Point{47, 43}), ops[2].from);
    EXPECT_EQ((Point{47, 55}), ops[2].to);
    EXPECT_EQ((Point{52, 43}), ops[3].from);
    EXPECT_EQ((Point{52, 55}), ops[3].to);
    EXPECT_EQ((Rect{46, 44, 54, 56}), ops[4].rect);
    EXPECT_EQ((Rect{47, 43, 53, 57}), ops[5].rect);
    // Starts at 1 because operation 0 is the red marker. A line carries its colour in color, a
    // hollow ellipse in frame.
    for (size_t i = 1; i < ops.size(); ++i)
        EXPECT_EQ(RGB(0, 255, 0), ops[i].kind == DrawOp::EKind::Line ? ops[i].color : ops[i].frame) << i;
}

TEST_F(PaintingTest, SegmentsAreClippedByKeyOutlinesFilledAndLabelsAligned)
{
    const auto ops = Paint([this](PaintDialog* d) {
        PaintObject paint(d, &mapping);
        paint.SetBlue();
        paint.SaveColour();
        paint.SetBlack();
        // Brings back the saved blue over the black, which the colour of the first segment proves.
        paint.RestoreColour();
        paint.DrawSegment({{-10, 80}, {90, 80}, 0, false});  // (0, 20) to (100, 20)
        paint.SetClip(50);
        // The box (0, 0)-(50, 50) cuts the line from (0, 20)-(100, 20) to (0, 20)-(50, 20). The
        // next segment lies wholly outside and leaves no operation, which keeps the total at five.
        paint.DrawSegment({{-10, 80}, {90, 80}, 0, true});
        paint.DrawSegment({{-10, 0}, {90, 0}, 0, false});  // y 100: outside the clip
        const double square[] = {0, 0, 0, 10, 10, 10, 10, 0};  // y before x
        // The 4 counts points, not numbers. The second pair 0, 10 is world (10, 0) and so window
        // (20, 100). The clip box ends at 50, yet the polygon is drawn whole.
        paint.DrawFilledOutline(square, 4);
        paint.DrawLabel({0, 0}, "ab", 1, 0);  // 16 x 16: moved left by 8 and down by 16 in world units
        paint.DrawLabel({0, 0}, "ab", 0, -1);
    });
    ASSERT_EQ(5u, ops.size()) << Describe(ops);
    EXPECT_EQ((Point{0, 20}), ops[0].from);
    EXPECT_EQ((Point{100, 20}), ops[0].to);
    EXPECT_EQ(RGB(0, 0, 255), ops[0].color);
    EXPECT_EQ((Point{0, 20}), ops[1].from);
    EXPECT_EQ((Point{50, 20}), ops[1].to);
    EXPECT_EQ(DrawOp::EKind::Polygon, ops[2].kind);
    EXPECT_EQ((std::vector<Point>{{10, 100}, {20, 100}, {20, 90}, {10, 90}}), ops[2].points);
    // Both greys differ from the blue set before, so the filled outline does not use the current
    // colour.
    EXPECT_EQ(RGB(63, 63, 63), ops[2].color);
    EXPECT_EQ(RGB(191, 191, 191), ops[2].frame);
    // The anchor is window (10, 100). The first label spans x 2 to 18, centred on it, and ends at
    // y 100; the second ends at x 10 and starts at y 100.
    EXPECT_EQ((Rect{2, 84, 18, 100}), ops[3].rect);
    EXPECT_EQ((Rect{-6, 100, 10, 116}), ops[4].rect);
}

TEST_F(PaintingTest, TextsAreCentredAndNothingIsDrawnOutsideAPaint)
{
    const auto ops = Paint([this](PaintDialog* d) {
        PicturePainter painter(d, &mapping, 0);
        painter.DrawText({10, 50}, "abcd");      // 32 x 16 at (20, 50)
        painter.DrawTextInBox({0, 0, 100, 40}, "ab\rcd");
    });
    ASSERT_EQ(2u, ops.size()) << Describe(ops);
    // 32 wide around x 20, and 32 high around y 50, which is twice the height of the text.
    EXPECT_EQ((Rect{4, 34, 36, 66}), ops[0].rect);
    EXPECT_EQ(DT_CENTER, ops[0].flags & DT_CENTER);
    EXPECT_EQ("ab\ncd", ops[1].text.bytes());
    // The box is taken in window coordinates. Two lines of 16 x 16 leave (100 - 16) / 2 = 42 at
    // the left and (40 - 32) / 2 = 4 at the top.
    EXPECT_EQ((Rect{42, 4, 58, 36}), ops[1].rect);

    // Without a paint there is no context: nothing happens.
    driver().expect("PaintDialog", [](Session& s) { s.cancel(); });
    PaintDialog dialog([](PaintDialog*) {});
    dialog.DoModal();
    // Built after the dialog has closed. No expectation follows: the test passes if both calls
    // return without harm.
    PicturePainter painter(&dialog, &mapping, 0);
    WorldPt line[] = {{0, 0}, {1, 1}};
    painter.DrawOutline(line, 2);
    PaintObject(&dialog, &mapping).DrawMarker(0, 0, 1, 1);
}

TEST_F(PaintingTest, OpeningWithTheSystemNeedsAPath)
{
    // An empty path must not reach the shell, so no request is recorded.
    OpenFileWithSystem(TXString());
    EXPECT_TRUE(env().shellRequests.empty());
    WriteFileBytes(userDir() / "log.txt", "x");
    OpenFileWithSystem(NativePath::FromNative((userDir() / "log.txt").string()));
    ASSERT_EQ(1u, env().shellRequests.size());
    EXPECT_NE(std::string::npos, env().shellRequests[0].find("log.txt"));
}

TEST_F(PaintingTest, WindowPointsAreDrawnAsTheyAreInTheLayersPen)
{
    bool logged = false;
    std::vector<DrawOp> shapes;
    driver().expect("PaintDialog", [&](Session& s) {
        // Filters by exclusion, unlike Paint(), so an unexpected kind of operation would show up
        // in the count.
        for (const DrawOp& op : s.paint())
            if (op.kind != DrawOp::EKind::FillRect && op.kind != DrawOp::EKind::FrameRect &&
                op.kind != DrawOp::EKind::Themed && op.kind != DrawOp::EKind::Classic)
                shapes.push_back(op);
        // Writes the shapes to the transcript, whose text is checked at the end.
        s.logShapes();
        logged = true;
        s.cancel();
    });
    PaintDialog dialog([this](PaintDialog* d) {
        PicturePainter painter(d, &mapping, 0);
        painter.SetColourIndex(0);
        painter.SetLineStyle(PaintPen::kDotted);
        painter.SetPenWidth(3);
        painter.DrawWindowLine({1, 2}, {30, 2});
        // Closed already: not closed a second time.
        const WorldPt ring[] = {{0, 0}, {10, 0}, {10, 10}, {0, 0}};
        // Four points with the last equal to the first give three lines. With the single line
        // before, that makes the four dotted operations checked in the loop.
        painter.DrawWindowOutline(ring, 4);
        painter.SetLineStyle(PaintPen::kDashed);
        painter.SetFillColour(RGB(1, 2, 3));
        // Passes 3 to leave out the repeated first point.
        painter.FillWindowPolygon(ring, 3);
        painter.DrawWindowCircle({50, 50}, 10);
        painter.DrawWindowText({100, 40}, "a\rb");
    });
    dialog.DoModal();
    ASSERT_TRUE(logged);
    ASSERT_EQ(7u, shapes.size()) << Describe(shapes);
    EXPECT_EQ((Point{1, 2}), shapes[0].from) << "not mapped";
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(DrawOp::EKind::Line, shapes[i].kind) << i;
        EXPECT_EQ(PaintPen::kDotted, shapes[i].pen.style) << i;
        EXPECT_EQ(3, shapes[i].pen.width) << i;
        EXPECT_EQ(RGB(255, 0, 0), shapes[i].color) << i;
    }
    EXPECT_EQ(DrawOp::EKind::Polygon, shapes[4].kind);
    EXPECT_EQ(RGB(1, 2, 3), shapes[4].color);
    EXPECT_EQ(RGB(255, 0, 0), shapes[4].frame) << "outlined in the pen";
    EXPECT_EQ(PaintPen::kDashed, shapes[4].pen.style);
    EXPECT_EQ((Rect{45, 45, 55, 55}), shapes[5].rect);
    EXPECT_EQ(TXString("a\nb"), shapes[6].text);
    EXPECT_EQ(RGB(255, 0, 0), shapes[6].color) << "texts in the pen's colour";
    const std::string transcript = TranscriptText();
    EXPECT_NE(std::string::npos, transcript.find("  shapes\n")) << transcript;
    EXPECT_NE(std::string::npos, transcript.find("pen 3 dotted from (")) << transcript;
    // The transcript shows the colour as the hexadecimal COLORREF, with red in the lowest byte, so
    // RGB(255, 0, 0) reads #0000ff.
    EXPECT_NE(std::string::npos, transcript.find("frame #0000ff pen 3 dashed")) << transcript;
}

}  // namespace
