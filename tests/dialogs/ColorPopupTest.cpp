/*
 * Drives the colour popup, the colour button and the swatch and preview drawing through scripted
 * sessions, and judges them by the drawing operations they record. A script is queued with
 * driver().expect before the modal call and runs inside that call; it sends mouse input, paints,
 * compares, and ends the run by a release, ok() or cancel(). Results that outlive the session,
 * such as the ColorChoice, are checked after the call returns. Tests that need a dialog write a
 * template file to their own folder, point the template folder there and set it back at the end,
 * since that setting outlives the dialog.
 */
#include <gtest/gtest.h>

#include <array>
#include <new>

#include "DialogsFixture.h"
#include "dialogs/ColorButton.h"
#include "dialogs/ColorPopup.h"
#include "dialogs/ExternalDialog.h"
#include "ui/DialogTemplate.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

using namespace ui;

namespace {

// Finds the popup object already attached to the session's window. The cast is unchecked, so this
// is valid only in a script queued for "CWColorPopup".
CWColorPopup* Popup(Session& s) { return static_cast<CWColorPopup*>(CWnd::FromHandlePermanent(&s.dialog())); }

// Sends the message straight to the popup and returns once it is handled, so the next line of a
// script already sees the new value. The coordinates are the client's, packed into one parameter.
void Mouse(Session& s, UINT message, int x, int y) { Popup(s)->SendMessage(message, 0, MAKELPARAM(x, y)); }

// The frames drawn in red by the last paint.
std::vector<Rect> RedFrames(Session& s)
{
    // Drawing order is kept, so back() is the frame painted last, the one on top.
    std::vector<Rect> frames;
    for (const DrawOp& op : s.paint(0))
        if (op.kind == DrawOp::EKind::FrameRect && op.color == RGB(255, 0, 0))
            frames.push_back(op.rect);
    return frames;
}

}  // namespace

using ColorPopupTest = DialogsFixture;

TEST_F(ColorPopupTest, PaletteOrderExchangesElevenPairs)
{
    // The array is laid out row by row: entry row * 16 + column holds the palette index shown at
    // that place.
    const auto order = BuildPaletteOrder();
    EXPECT_EQ(order[1], 255);    // top row, second column
    EXPECT_EQ(order[255], 1);    // bottom row, last column
    // The first five places keep their own index; the eleven from 245 to 255 hold exchanged ones,
    // such as 45 at place 245 and 37 at place 246.
    const int16_t bottom[16] = {240, 241, 242, 243, 244, 45, 37, 22, 47, 29, 43, 34, 23, 25, 17, 1};
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(order[static_cast<size_t>(240 + c)], bottom[c]) << c;
    EXPECT_EQ(order[100], 100);
    // The order is built in the caller's storage: nothing beyond its 256 entries is written.
    {
        // The result is constructed directly in the first 256 entries of a longer array. The 16
        // after them hold -7, which is no palette index, so a write past the end would show.
        std::array<int16_t, 256 + 16> guarded;
        guarded.fill(-7);
        auto* built = new (guarded.data()) std::array<int16_t, 256>(BuildPaletteOrder());
        EXPECT_EQ(*built, order);
        for (size_t k = 256; k < guarded.size(); ++k)
            EXPECT_EQ(guarded[k], -7) << k;
    }
    // Every index exactly once.
    std::array<int, 256> seen{};
    for (int16_t index : order)
        ++seen[static_cast<size_t>(index)];
    for (int n : seen)
        EXPECT_EQ(n, 1);
    // The host's palette, 16 bits a channel, becomes the high bytes.
    RGBColor white;
    // The host gives 65535 for a full channel, and its high byte is 255, so index 0 comes out as
    // plain white.
    ASSERT_TRUE(Host().Document().ColorIndexToRGB(0, white));
    EXPECT_EQ(white, (RGBColor{65535, 65535, 65535}));
    EXPECT_EQ(PaletteColor(255), RGB(0, 0, 0));
    EXPECT_EQ(PaletteColor(0), RGB(255, 255, 255));
    // An index the palette has not is black, not some colour.
    for (const int16_t outside : {int16_t(-1), int16_t(256)}) {
        RGBColor none;
        // The host's refusal is checked as well, since black alone would look the same as index
        // 255.
        EXPECT_FALSE(Host().Document().ColorIndexToRGB(outside, none)) << outside;
        EXPECT_EQ(PaletteColor(outside), RGB(0, 0, 0)) << outside;
    }
}

// The grid is 16 by 16 cells of 11 pixels, one fill each in the colour of the palette index at its place.
TEST_F(ColorPopupTest, TheGridPaintsEachCellInItsPaletteColour)
{
    const auto order = BuildPaletteOrder();
    driver().expect("CWColorPopup", [&](Session& s) {
        std::vector<std::pair<Rect, COLORREF>> cells;
        for (const DrawOp& op : s.paint(0))
            if (op.kind == DrawOp::EKind::FillRect)
                cells.emplace_back(op.rect, op.color);
        // An ASSERT, because the loops below index all 256 cells.
        ASSERT_EQ(256u, cells.size());
        for (int c = 0; c < 16; ++c)
            for (int r = 0; r < 16; ++r) {
                // The fills come column by column while the order is stored row by row, hence the
                // two different formulas. The second fill is column 0, row 1, and its colour comes
                // from entry 16.
                const auto& [rect, colour] = cells[size_t(c * 16 + r)];
                // Cells stand 11 pixels apart but are 12 wide, so neighbours share a line: the
                // first covers 0 to 12 and the next starts at 11.
                EXPECT_EQ((Rect{c * 11, r * 11, c * 11 + 12, r * 11 + 12}), rect) << c << "," << r;
                EXPECT_EQ(PaletteColor(order[size_t(r * 16 + c)]), colour) << c << "," << r;
            }
        // Each cell is framed in white but the current one (255: top row, second column), framed in red.
        size_t white = 0;
        std::vector<Rect> others;
        for (const DrawOp& op : s.paint(0))
            if (op.kind == DrawOp::EKind::FrameRect) {
                if (op.color == RGB(255, 255, 255))
                    ++white;
                else if (op.rect != Rect{11, 0, 23, 12} || op.color != RGB(255, 0, 0))
                    others.push_back(op.rect);
            }
        // 255 white frames and the single current cell make up the 256.
        EXPECT_EQ(255u, white);
        EXPECT_TRUE(others.empty()) << others.size() << " frames neither white nor the current red one";
        s.cancel();
    });
    ColorChoice choice;
    // The starting value decides which cell is red: 255 stands at entry 1 of the order, which is
    // row 0, column 1.
    choice.colorA = 255;
    RunColorPopup(nullptr, true, 100, 100, true, nullptr, choice);
}

TEST_F(ColorPopupTest, DraggingMovesTheRedOutlineAndReleasingChooses)
{
    driver().expect("CWColorPopup", [](Session& s) {
        // 16 cells of 11 pixels and the last cell's extra line make 177; the popup is 2 pixels
        // larger in each direction.
        EXPECT_EQ(Popup(s)->GetPopupWidth(), 179);
        EXPECT_EQ(Popup(s)->GetPopupHeight(), 179);
        // The current colour 255 sits in the top row, second column.
        EXPECT_EQ(RedFrames(s).back(), (Rect{11, 0, 23, 12}));
        // The point (58, 25) divided by 11 gives column 5 and row 2, so the place is 2 * 16 + 5 =
        // 37. The press alone already selects.
        Mouse(s, WM_LBUTTONDOWN, 5 * 11 + 3, 2 * 11 + 3);
        EXPECT_EQ(Popup(s)->GetCurrentValue(), 246);  // row 2, column 5: 37 exchanged with 246
        EXPECT_EQ(RedFrames(s).back(), (Rect{55, 22, 67, 34}));
        // (170, 170) falls in column 15, row 15, the last place, which holds index 1. The button
        // is still down, so the value follows the pointer.
        Mouse(s, WM_MOUSEMOVE, 15 * 11 + 5, 15 * 11 + 5);
        EXPECT_EQ(Popup(s)->GetCurrentValue(), 1);
        // The release chooses the value under the pointer and closes the popup, so this script
        // needs no ok().
        Mouse(s, WM_LBUTTONUP, 15 * 11 + 5, 15 * 11 + 5);
    });
    ColorChoice choice;
    choice.colorA = 255;
    EXPECT_TRUE(RunColorPopup(nullptr, true, 100, 100, true, nullptr, choice));
    // The choice goes in as the current colour and comes back as the chosen one.
    EXPECT_EQ(choice.colorA, 1);
}

TEST_F(ColorPopupTest, ReleasingOutsideChoosesNothingAndTheClassRowChoosesByClass)
{
    driver().expect("CWColorPopup", [](Session& s) {
        // The popup holds the mouse capture before any button is pressed; without it, moves and
        // releases outside its window would not reach it.
        EXPECT_TRUE(Popup(s)->HasCapture());
        s.pressAt(30, 30);
        EXPECT_FALSE(RedFrames(s).empty());
        s.hoverAt(400, 30);  // outside: the captured popup still hears it, and the outline goes
        EXPECT_EQ(Popup(s)->GetCurrentValue(), CWColorPopup::kNone);
        EXPECT_TRUE(RedFrames(s).empty());
        s.releaseAt(400, 30);
    });
    ColorChoice choice;
    choice.colorA = 7;
    EXPECT_FALSE(RunColorPopup(nullptr, true, 0, 0, true, nullptr, choice));
    // A run that chooses nothing leaves the caller's colour as it was.
    EXPECT_EQ(choice.colorA, 7);

    driver().expect("CWColorPopup", [](Session& s) {
        // The class row adds 15 pixels above the grid: 179 + 15 = 194, and the grid starts at 15
        // instead of 0.
        EXPECT_EQ(Popup(s)->GetPopupHeight(), 194);
        EXPECT_EQ(Popup(s)->GetGridTop(), 15);
        // A y of 5 lies above the grid top of 15, so the press hits the class row and not a colour
        // cell.
        Mouse(s, WM_LBUTTONDOWN, 40, 5);
        EXPECT_EQ(Popup(s)->GetCurrentValue(), CWColorPopup::kByClass);
        Mouse(s, WM_LBUTTONUP, 40, 5);
    });
    ColorChoice withClass;
    withClass.classOption = true;
    EXPECT_TRUE(RunColorPopup(nullptr, true, 0, 0, true, nullptr, withClass));
    EXPECT_TRUE(withClass.byClass);

    // Without tracking nothing can be chosen; the first release ends the run.
    driver().expect("CWColorPopup", [](Session& s) {
        Mouse(s, WM_LBUTTONDOWN, 30, 30);
        Mouse(s, WM_LBUTTONUP, 30, 30);
    });
    ColorChoice fixed;
    EXPECT_FALSE(RunColorPopup(nullptr, true, 0, 0, false, nullptr, fixed));
}

TEST_F(ColorPopupTest, TheClassRowShowsItsLabelArrowAndFrameAsChosenOrNot)
{
    // The row's drawing: its label, and the frame's outer ring black only when "by class" is the value.
    // Its grey ground (the row is 15 high) covers the 179 pixels wide client from the left edge to 2 pixels
    // short of the right.
    const auto rowOf = [](Session& s, bool& label, bool& blackRing) {
        // Both flags are collected over the whole paint, so they are reset first. A label counts
        // only if it ends within the row's 15 pixels, and the ring is recognised by a black line
        // that starts at the corner (0, 0).
        label = blackRing = false;
        std::vector<Rect> grounds;
        for (const DrawOp& op : s.paint(0)) {
            label |= op.kind == DrawOp::EKind::Text && op.text.bytes() == "By Class" && op.rect.bottom <= 15;
            blackRing |= op.kind == DrawOp::EKind::Line && op.color == RGB(0, 0, 0) && op.from == Point{0, 0};
            if (op.kind == DrawOp::EKind::FillRect && op.color == RGB(191, 191, 191) && op.rect.bottom == 15)
                grounds.push_back(op.rect);
        }
        EXPECT_EQ(grounds, (std::vector<Rect>{{0, 0, 177, 15}}));
    };
    for (const bool byClass : {false, true}) {
        SCOPED_TRACE(byClass ? "by class" : "a colour");
        driver().expect("CWColorPopup", [&](Session& s) {
            bool label = false, blackRing = false;
            rowOf(s, label, blackRing);
            EXPECT_TRUE(label);
            EXPECT_EQ(byClass, blackRing);
            // (400, 400) is outside the 179 by 194 client, so the pair ends the run without
            // choosing anything.
            s.pressAt(400, 400);
            s.releaseAt(400, 400);
        });
        ColorChoice choice;
        choice.classOption = true;
        choice.byClass = byClass;
        RunColorPopup(nullptr, true, 0, 0, true, nullptr, choice);
    }
}

TEST_F(ColorPopupTest, SwatchTakesTheIndexFromItsControl)
{
    // The file is named after the dialog's id, which is how the template is found. Control 10 will
    // hold the index, and control 11 is the area to paint.
    WriteFileBytes(userDir() / "swatch" / "31301.dlg",
                   "dialog 0 0 200 100 0\n10 edit 0 10 10 40 20 0 0\n11 static 0 60 10 30 20 0 0\n");
    const std::string saved = TemplateFolder();
    SetTemplateFolder((userDir() / "swatch").string());
    struct Swatch : ExternalDialog {
        Swatch() : ExternalDialog(nullptr, 31301) {}
        // The comma operator sets the item first and then returns true.
        bool InitDialog() override { return SetItemInt(10, 255), true; }
        void Draw(CDC* dc) override { PaintColorSwatch(dc, 11, 10); }
    };
    driver().expect("Swatch", [](Session& s) {
        bool filled = false;
        // Index 255 is black, and the width of 30 is that of control 11, so another black fill
        // does not pass for the swatch.
        for (const DrawOp& op : s.paint(0))
            filled |= op.kind == DrawOp::EKind::FillRect && op.color == RGB(0, 0, 0) && op.rect.Width() == 30;
        EXPECT_TRUE(filled);
        s.ok();
    });
    Swatch swatch;
    swatch.DoModal();
    SetTemplateFolder(saved);
}

TEST_F(ColorPopupTest, ResourcePreviewsAreDrawnAndGivenBack)
{
    WriteFileBytes(userDir() / "preview" / "31302.dlg",
                   "dialog 0 0 300 200 0\n10 edit 0 10 10 80 20 0 0\n11 picture 0 100 10 64 64 0 0\n");
    const std::string saved = TemplateFolder();
    SetTemplateFolder((userDir() / "preview").string());
    // The symbol has to exist before the dialogs run, as both ways of drawing look it up by name.
    ASSERT_NE(Host().Resources().CreateSymbolDefinition("Oak", nullptr), nullptr);
    struct Preview : ExternalDialog {
        Preview() : ExternalDialog(nullptr, 31302) {}
        bool InitDialog() override { return SetItemText(10, name), true; }
        void Draw(CDC* dc) override
        {
            // The first call takes the name from the text of control 10, the others get it as an
            // argument.
            DrawNamedResourcePreview(dc, 11, 10);
            DrawResourcePreview(dc, 11, "Oak", 32, 32);
            DrawResourcePreview(dc, 4711, "Oak", 32, 32);  // no control: released all the same
        }
        TXString name;
    };
    // Each call paints again, so Draw runs again and asks for its previews anew.
    auto pictures = [](Session& s) {
        int n = 0;
        for (const DrawOp& op : s.paint(0))
            n += op.text.Contains("preview:Oak") ? 1 : 0;
        return n;
    };
    driver().expect("Preview", [&](Session& s) {
        // Two of the three calls have a control to draw in; the one for control 4711 adds no
        // picture.
        EXPECT_EQ(pictures(s), 2);
        s.ok();
    });
    AllowDiagnostics();
    Preview known;
    known.name = "Oak";
    known.DoModal();
    driver().expect("Preview", [&](Session& s) {
        EXPECT_EQ(pictures(s), 1);  // the named preview finds nothing; the one by name still draws
        s.ok();
    });
    Preview unknown;
    unknown.name = "Pine";
    unknown.DoModal();
    // After both dialogs no preview is left alive, whether it was drawn, had no control or named
    // an unknown symbol. The cast to a reference throws if the resources are not a HostDrawing.
    EXPECT_EQ(dynamic_cast<hostdoc::HostDrawing&>(Host().Resources()).LivePreviewCount(), 0);
    SetTemplateFolder(saved);
}

TEST_F(ColorPopupTest, ColorButtonBevelFollowsItsSignAndPressedIsSunken)
{
    WriteFileBytes(userDir() / "button" / "31303.dlg",
                   "dialog 0 0 200 100 0\n10 button ownerdraw 10 10 80 24 0 0 \"Go\"\n"
                   "11 button ownerdraw 10 40 80 24 0 0 \"Go\"\n12 button ownerdraw 10 70 80 24 0 0 \"Go\"\n");
    const std::string saved = TemplateFolder();
    SetTemplateFolder((userDir() / "button").string());
    struct Buttons : TGSDialog {
        Buttons() : TGSDialog(nullptr, 31303) {}
        bool OnInitDialog() override
        {
            // The last argument is the bevel: its sign selects raised or sunken and its size the
            // number of rings. The && stops at the first failure, so the later buttons would then
            // stay unattached.
            attached = raised.Attach(10, this, RGB(0, 0, 255), RGB(255, 255, 0), RGB(90, 90, 90), 1) &&
                       sunken.Attach(11, this, RGB(0, 0, 255), RGB(255, 255, 0), RGB(90, 90, 90), -1) &&
                       deep.Attach(12, this, RGB(0, 0, 255), RGB(255, 255, 0), RGB(90, 90, 90), -2);
            // The template has no control 99. The flag starts as true, so the check after the run
            // proves that Attach really returned false.
            missing = missingButton.Attach(99, this, 0, 0, 0, 1);
            return true;
        }
        CColorButton raised, sunken, deep, missingButton;
        bool attached = false, missing = true;
    };
    auto lines = [](Session& s, int id) {
        std::vector<COLORREF> colors;
        for (const DrawOp& op : s.paint(id))
            if (op.kind == DrawOp::EKind::Line)
                colors.push_back(op.color);
        return colors;
    };
    driver().expect("Buttons", [&](Session& s) {
        const COLORREF white = RGB(255, 255, 255), grey = RGB(128, 128, 128);
        // A ring is four lines, with top and left before bottom and right. Raised is light first
        // and dark last; sunken swaps the two.
        EXPECT_EQ(lines(s, 10), (std::vector<COLORREF>{white, white, grey, grey}));
        EXPECT_EQ(lines(s, 11), (std::vector<COLORREF>{grey, grey, white, white}));
        // Two rings sunken: the innermost bottom and right lines are near black.
        const auto deep = lines(s, 12);
        // Two rings of four lines. The ASSERT protects the fixed positions read below.
        ASSERT_EQ(deep.size(), 8u);
        // The whole 32-bit value is compared, so the high byte 2 has to match along with the grey.
        EXPECT_EQ(deep[0], 0x02000000u | RGB(127, 127, 127));
        EXPECT_EQ(deep[6], RGB(1, 1, 1));
        // The label stands on the background in the button's text colour, centred over the whole button.
        std::string labels;
        for (const DrawOp& op : s.paint(11))
            if (op.kind == DrawOp::EKind::Text)
                labels += op.text.bytes() + (op.color == RGB(255, 255, 0) ? " yellow " : " other ") +
                          std::to_string(op.rect.Width()) + "x" + std::to_string(op.rect.Height()) + ";";
        // Joining all text operations into one string also proves that the label is drawn exactly
        // once. 80x24 is the full size of the button.
        EXPECT_EQ(labels, "Go yellow 80x24;");
        s.ok();
    });
    AllowDiagnostics();
    Buttons dialog;
    dialog.DoModal();
    EXPECT_TRUE(dialog.attached);
    EXPECT_FALSE(dialog.missing);
    SetTemplateFolder(saved);
}

TEST_F(ColorPopupTest, SwatchesAndOverlappingPairs)
{
    WriteFileBytes(userDir() / "pair" / "31304.dlg",
                   "dialog 0 0 200 100 0\n11 static 0 10 10 60 40 0 0\n12 static 0 100 10 20 20 0 0\n");
    const std::string saved = TemplateFolder();
    SetTemplateFolder((userDir() / "pair").string());
    struct Pair : ExternalDialog {
        Pair() : ExternalDialog(nullptr, 31304) {}
        bool InitDialog() override { return true; }
        void Draw(CDC*) override
        {
            // Index 255 goes to the first swatch and 0 to the second. The three rectangles are
            // filled in by the calls and kept as members so that the script can read them.
            DrawColorPairSwatch(nullptr, this, 11, 255, 0, first, second, true, true);
            DrawColorSwatch(nullptr, this, 12, 0, single);
        }
        CRect first, second, single;
    };
    Pair* seen = nullptr;
    driver().expect("Pair", [&](Session& s) {
        seen = static_cast<Pair*>(CWnd::FromHandlePermanent(&s.dialog()));
        // The paint has to come before the rectangles are read, because Draw is what sets them.
        const auto& ops = s.paint(0);
        // Control 11 spans (10, 10) to (70, 50). The first swatch runs from its top left to (40 +
        // 4, 30 + 15), the second from (40 - 4, 30 - 15) to its bottom right, so they overlap
        // between x 36 and 44.
        EXPECT_EQ(seen->first, CRect(10, 10, 44, 45));   // dh 15, dw 4 around the middle (40, 30)
        EXPECT_EQ(seen->second, CRect(36, 15, 70, 50));
        EXPECT_EQ(seen->single, CRect(100, 10, 120, 30));
        // The second swatch first: shadow, fill, frame; then the first over it.
        std::vector<std::pair<Rect, COLORREF>> fills;
        for (const DrawOp& op : ops)
            if (op.kind == DrawOp::EKind::FillRect)
                fills.emplace_back(op.rect, op.color);
        ASSERT_GE(fills.size(), 4u);
        // The shadow is the swatch's rectangle with its top left moved by 2 and its bottom right
        // by 1: (36, 15, 70, 50) becomes (38, 17, 71, 51).
        EXPECT_EQ(fills[0], std::make_pair(Rect{38, 17, 71, 51}, RGB(0, 0, 0)));
        EXPECT_EQ(fills[1], std::make_pair(Rect{36, 15, 70, 50}, RGB(255, 255, 255)));
        EXPECT_EQ(fills[2], std::make_pair(Rect{12, 12, 45, 46}, RGB(0, 0, 0)));
        EXPECT_EQ(fills[3], std::make_pair(Rect{10, 10, 44, 45}, RGB(0, 0, 0)));
        // Each swatch's arrow on a white ground at its middle, the second's first.
        ASSERT_GE(fills.size(), 6u);
        // The ground is 7 by 9 pixels around the swatch's middle. For the second swatch that is
        // (53, 32), which gives 50 to 57 across and 28 to 37 down.
        EXPECT_EQ(fills[4], std::make_pair(Rect{50, 28, 57, 37}, RGB(255, 255, 255)));
        EXPECT_EQ(fills[5], std::make_pair(Rect{24, 23, 31, 32}, RGB(255, 255, 255)));
        // Each arrow is seven strokes from the corner inside its ground, the second swatch's first.
        std::vector<std::pair<Point, Point>> strokes;
        for (const DrawOp& op : ops)
            if (op.kind == DrawOp::EKind::Line)
                strokes.emplace_back(op.from, op.to);
        std::vector<std::pair<Point, Point>> expected;
        // Each corner is its ground's top left moved in by one pixel, (50, 28) to (51, 29), and
        // the strokes are offsets from it. The last one of the second swatch thus runs from (51,
        // 34) to (53, 36).
        for (const Point corner : {Point{51, 29}, Point{25, 24}})
            for (const auto& [x1, y1, x2, y2] : std::vector<std::array<int, 4>>{
                     {1, 0, 5, 0}, {2, 1, 5, 1}, {1, 2, 5, 2}, {0, 3, 3, 3}, {4, 3, 5, 3}, {0, 4, 2, 4}, {0, 5, 2, 7}})
                expected.emplace_back(Point{corner.x + x1, corner.y + y1}, Point{corner.x + x2, corner.y + y2});
        // The lists match in full with 14 strokes, so the single swatch on control 12 draws no
        // line and therefore no arrow.
        EXPECT_EQ(expected, strokes);
        s.ok();
    });
    Pair pair;
    pair.DoModal();
    SetTemplateFolder(saved);
}
