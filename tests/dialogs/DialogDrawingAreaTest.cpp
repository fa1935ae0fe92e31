/*
 * Checks the geometry of a drawing control in a dialog: the mapping between model and pixel
 * coordinates, the inner rectangle left by the margins, clipped invalidation and the hit testing
 * of a DialogItem. The tests share one template whose control positions give all the expected
 * numbers. Model y grows upwards from the control's bottom edge while pixel y grows downwards, so
 * vertical signs flip in each conversion.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "DialogsFixture.h"
#include "dialogs/DialogDrawingArea.h"
#include "dialogs/ExternalDialog.h"
#include "ui/DialogTemplate.h"

using namespace ui;

namespace {

constexpr int kTemplate = 31002;
constexpr int16_t kReference = 20;
constexpr int16_t kDrawing = 21;

// The drawing control lies at (10, 150) - (210, 300) relative to the reference control.
const char* const kTemplateText =
    "dialog 100 100 400 400 0 \"Editor\"\n"
    "1 button defpush 300 360 80 22 19954 0 \"x\"\n"
    "20 static 0 10 10 20 20 0 0\n"
    "21 picture 0 20 160 200 150 0 0\n";

class EditorDialog : public ExternalDialog {
public:
    explicit EditorDialog(std::function<void(EditorDialog&)> check)
        : ExternalDialog(nullptr, kTemplate), fCheck(std::move(check))
    {
    }
    bool InitDialog() override { return true; }
    std::function<void(EditorDialog&)> fCheck;
};

}  // namespace

class DialogDrawingAreaTest : public TemplateFolderFixture {
protected:
    void SetUp() override
    {
        TemplateFolderFixture::SetUp();
        WriteTemplate(kTemplate, kTemplateText);
    }
    // Runs the check on the open dialog.
    void WithDialog(const std::function<void(EditorDialog&, Window&)>& check)
    {
        // The script is registered before the dialog is built, so it captures this pointer by
        // reference. It is set by the time DoModal runs the script.
        EditorDialog* running = nullptr;
        driver().expect("EditorDialog", [&](Session& s) {
            check(*running, s.dialog());
            s.ok();
        });
        EditorDialog dialog(nullptr);
        running = &dialog;
        dialog.DoModal();
    }
};

TEST_F(DialogDrawingAreaTest, ModelAndPixelMapWithMarginsShiftAndScrolling)
{
    WithDialog([](EditorDialog& dialog, Window&) {
        DialogDrawingArea area(&dialog, kDrawing, kReference);
        // The origin is the control's bottom left corner relative to the reference control: 20 -
        // 10 = 10 across and 160 + 150 - 10 = 300 down.
        EXPECT_EQ(area.GetOrigin().x, 10);
        EXPECT_EQ(area.GetOrigin().y, 300);
        area.SetMargin(WorldPt(5, 8));
        struct Case {
            int scrollX, scrollY;
            double shift;
            WorldPt model, pixel;
        };
        // With origin (10, 300) and margin (5, 8), pixel x = 15 + scrollX + model x and pixel y =
        // 292 - scrollY + shift - model y. The last case gives 15 - 3 - 10.5 = 1.5 and 292 - 4 +
        // 2.5 - 12 = 278.5.
        const Case cases[] = {
            {0, 0, 0, {0, 0}, {15, 292}},
            {0, 0, 0, {100, 50}, {115, 242}},
            {20, 0, 0, {0, 0}, {35, 292}},    // scrolled right
            {0, 20, 0, {0, 0}, {15, 272}},    // scrolled up
            {0, 0, 7, {0, 0}, {15, 299}},
            {-3, 4, 2.5, {-10.5, 12}, {1.5, 278.5}},
        };
        for (const Case& c : cases) {
            area.SetScrollX(c.scrollX);
            area.SetScrollY(c.scrollY);
            area.SetVerticalShift(c.shift);
            WorldPt p = c.model;
            area.ModelToPixel(p);
            EXPECT_EQ(p, c.pixel) << c.model.x << "," << c.model.y << " scroll " << c.scrollX << "," << c.scrollY;
            // The way back must undo margin, scroll and shift exactly. The values are whole or
            // halves, so comparing doubles for equality works.
            area.PixelToModel(p);
            EXPECT_EQ(p, c.model);
        }
    });
}

TEST_F(DialogDrawingAreaTest, InnerRectangleKeepsTheMarginsInside)
{
    WithDialog([](EditorDialog& dialog, Window&) {
        DialogDrawingArea area(&dialog, kDrawing, kReference);
        const PixelRect16 outer = area.GetOuterRect();
        EXPECT_EQ((std::array<int, 4>{outer.top, outer.left, outer.bottom, outer.right}),
                  (std::array<int, 4>{150, 10, 300, 210}));
        // Before a margin is set the area has none.
        EXPECT_EQ(area.GetInnerRECT(), CRect(10, 150, 210, 301));
        EXPECT_DOUBLE_EQ(area.GetInnerWidth(), 200);
        // A fractional margin separates the two kinds of result: the pixel rectangle uses 5 of the
        // 5.7, whereas width and height keep the exact margin.
        area.SetMargin(WorldPt(5.7, 8));
        const CRect inner = area.GetInnerRECT();
        // The bottom is 300 - 8 + 1 = 293; the extra row is there without a margin too, as the 301
        // above shows.
        EXPECT_EQ(inner, CRect(15, 158, 205, 293));
        EXPECT_DOUBLE_EQ(area.GetInnerWidth(), 200 - 2 * 5.7);
        EXPECT_DOUBLE_EQ(area.GetInnerHeight(), 150 - 16);
        EXPECT_TRUE(area.ContainsPixel(15, 158));
        // The right and bottom edges belong to the area, unlike the usual half-open rectangle
        // test.
        EXPECT_TRUE(area.ContainsPixel(205, 293));
        EXPECT_FALSE(area.ContainsPixel(14, 200));
        EXPECT_FALSE(area.ContainsPixel(100, 294));
    });
}

TEST_F(DialogDrawingAreaTest, InvalidatingAModelRectangleClipsItToTheInnerArea)
{
    WithDialog([](EditorDialog& dialog, Window& window) {
        DialogDrawingArea area(&dialog, kDrawing, kReference);
        area.SetMargin(WorldPt(5, 8));
        // Drops what opening the dialog may have recorded, so that index 0 and 1 are the two calls
        // below.
        window.invalidations.clear();
        // Inside: grown by 1 left and top, 3 right, 2 bottom.
        area.InvalidateModelRect(WorldRect(50, 10, 20, 40), false);
        // Partly left of and below the area: only its part inside.
        area.InvalidateModelRect(WorldRect(20, -50, -40, 30), true);
        ASSERT_EQ(window.invalidations.size(), 2u);
        // WorldRect takes top, left, bottom, right. The model rectangle maps to x 25 to 55 and y
        // 242 to 272 before it is grown.
        EXPECT_EQ(CRect(window.invalidations[0]), CRect(24, 241, 58, 274));
        // Grown, it would be (-36, 271, 48, 334); the inner area cuts the left to 15 and the
        // bottom to 293.
        EXPECT_EQ(CRect(window.invalidations[1]), CRect(15, 271, 48, 293));
        EXPECT_TRUE(dialog.IsPartialRedrawPending());
    });
}

TEST_F(DialogDrawingAreaTest, DialogItemHitsItsBottomRowButNotTheRowAboveItsTop)
{
    WithDialog([](EditorDialog& dialog, Window&) {
        DialogItem item(&dialog, kDrawing);
        int32_t left = 0, bottom = 0, width = 0, height = 0;
        // The frame is anchored at its bottom row, and the height counts upwards from there. The
        // hit rows run from bottom - 143 to bottom, the columns from left to left + 199.
        item.GetFrame(left, bottom, width, height);
        EXPECT_EQ(width, 200);
        EXPECT_EQ(height, 144);
        EXPECT_EQ(item.GetLeft(), left);
        EXPECT_TRUE(item.HitTest(left, bottom));
        EXPECT_TRUE(item.HitTest(left + width - 1, bottom - height + 1));
        EXPECT_FALSE(item.HitTest(left, bottom - height));
        EXPECT_FALSE(item.HitTest(left + width, bottom));
        EXPECT_FALSE(item.HitTest(left - 1, bottom));
        EXPECT_FALSE(item.HitTest(left, bottom + 1));

        // Margins apply on both sides, so the width shrinks by 2 * 4 to 192, while the bottom edge
        // moves up by 6.
        item.SetMargins(4, 6);
        EXPECT_EQ(item.GetWidth(), 192);
        EXPECT_EQ(item.GetBottom(), bottom - 6);
        EXPECT_TRUE(item.IsInside(left + 4, bottom - 6));
        EXPECT_FALSE(item.IsInside(left + 3, bottom - 6));
        item.SetOffsets(7, -3);
        double x = 30, y = 40;
        item.ToLocal(x, y);
        // Local coordinates start at the inner bottom left corner with y upwards; the offsets (7,
        // -3) are added after that. ToDialog has to take both steps back.
        EXPECT_EQ(x, 30 - (left + 4) + 7);
        EXPECT_EQ(y, (bottom - 6) - 3 - 40);
        item.ToDialog(x, y);
        EXPECT_EQ(x, 30);
        EXPECT_EQ(y, 40);
    });
}
