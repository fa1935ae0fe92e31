/*
 * Checks pen widths and styles in the ops a RecordingCanvas keeps and in the pixels RenderPng
 * writes, and checks that a picture's path text finds its file. The pixel tests put ops into a
 * layer, render to a temporary file, read it back and look where the layer's origin plus the op's
 * position falls. They are skipped where PNG support is not built in.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "PngPicture.h"
#include "ui/Canvas.h"
#include "ui/PngRenderer.h"

using namespace ui;

namespace {

TEST(PenStyles, ShapesKeepTheirPenAndSayIt)
{
    RecordingCanvas canvas;
    canvas.Line({0, 0}, {10, 0}, RGB(255, 0, 0), Pen{3, Pen::kDotted});
    canvas.Polygon({{0, 0}, {5, 5}, {0, 5}}, RGB(0, 0, 255), RGB(0, 255, 0), Pen{2, Pen::kDashed});
    canvas.Ellipse({0, 0, 4, 4}, RGB(255, 255, 255), 0);
    const auto& ops = canvas.Ops();
    ASSERT_EQ(3u, ops.size());
    EXPECT_EQ(3, ops[0].pen.width);
    EXPECT_EQ(Pen::kDotted, ops[0].pen.style);
    // The colour is printed as the stored number, and RGB keeps red in the lowest byte, so pure
    // red reads #0000ff and pure blue #ff0000.
    EXPECT_EQ("line (0,0,10,0) colour #0000ff pen 3 dotted", DescribeDrawOp(ops[0]));
    EXPECT_EQ("polygon (0,0,5,5) colour #ff0000 frame #00ff00 pen 2 dashed", DescribeDrawOp(ops[1]));
    // No pen was passed here; the default is one pixel wide and solid.
    EXPECT_EQ("ellipse (0,0,4,4) colour #ffffff frame #000000 pen 1 solid", DescribeDrawOp(ops[2]));
}

// A row's dark pixels between x 10 and 210 of a line drawn at row y of the layer (rows y - 2 to y + 2).
int DarkAround(const PngPicture& picture, int originX, int originY, int y)
{
    return picture.DarkPixels(originX + 10, originY + y - 2, originX + 211, originY + y + 3);
}

TEST(PenStyles, ThePictureDrawsWidthsDotsAndDashes)
{
    if (!PngRendererAvailable() || !CanReadPngPictures())
        GTEST_SKIP() << "built without the PNG renderer";
    DialogPaint paint;
    paint.frame = {0, 0, 300, 220};
    AutomationPaintLayer layer;
    layer.origin = {20, 50};
    layer.width = 260;
    layer.height = 160;
    auto line = [&](int y, int width, int style) {
        AutomationDrawOp op;
        op.kind = EDrawOpKind::Line;
        op.from = {10, y};
        op.to = {210, y};
        op.penWidth = width;
        op.penStyle = style;
        layer.ops.push_back(op);
    };
    line(20, 1, Pen::kSolid);
    line(50, 1, Pen::kDotted);
    line(80, 1, Pen::kDashed);
    line(110, 3, Pen::kSolid);
    paint.layers.push_back(layer);
    TempFolder folder;
    const auto file = folder.path() / "pens.png";
    std::string error;
    ASSERT_TRUE(RenderPng(paint, file.string(), error)) << error;
    PngPicture picture;
    ASSERT_TRUE(ReadPngPicture(file, picture));
    const int solid = DarkAround(picture, 20, 50, 20);
    const int dotted = DarkAround(picture, 20, 50, 50);
    const int dashed = DarkAround(picture, 20, 50, 80);
    const int wide = DarkAround(picture, 20, 50, 110);
    // A solid line one pixel wide gives about 200 dark pixels, so 190 leaves a little room at its
    // ends; width 3 gives about 600, well over twice that.
    EXPECT_GE(solid, 190);
    EXPECT_LT(dotted, solid * 2 / 3) << "dots leave gaps";
    EXPECT_GT(dotted, 0);
    EXPECT_LT(dashed, solid) << "dashes leave gaps";
    EXPECT_GT(dashed, dotted) << "dashes are longer than dots";
    EXPECT_GE(wide, solid * 2) << "a wider pen covers more rows";
}

}  // namespace

namespace {

class PictureFilesTest : public HostFixture {};

// A dialog's picture is the file its path text names, as the host's items take it: with "\" separators
// from the root, or relative from the program folder; the sample's selected cell is a red dot.
TEST_F(PictureFilesTest, AnItemsPictureIsTheFileItsPathTextNames)
{
    if (!PngRendererAvailable() || !CanReadPngPictures())
        GTEST_SKIP() << "built without the PNG renderer";
    const std::filesystem::path sample = SourceDir() / "data" / "lindwerk" / "Media" / "align" / "selected.png";
    const std::filesystem::path copy = programDir() / "lindwerk" / "Media" / "align" / "selected.png";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(sample, copy, std::filesystem::copy_options::overwrite_existing);
    env().programFolder = programDir().string() + "/";
    std::string absolute = copy.string();
    for (char& c : absolute)
        if (c == '/')
            c = '\\';
    DialogPaint paint;
    paint.frame = {0, 0, 100, 100};
    AutomationPaintLayer layer;
    layer.origin = {0, 50};
    layer.width = 100;
    layer.height = 40;
    // Both texts name the same copy, one absolute with backslashes, one relative to programFolder.
    // The pointer is taken after the separators are changed, and absolute must outlive it.
    const char* const texts[] = {absolute.c_str(), "lindwerk/Media/align/selected.png"};
    for (int i = 0; i < 2; ++i) {
        AutomationDrawOp op;
        op.kind = EDrawOpKind::Image;
        op.rect = {10 + 40 * i, 10, 29 + 40 * i, 29};
        op.text = texts[i];
        layer.ops.push_back(op);
    }
    paint.layers.push_back(layer);
    TempFolder folder;
    const auto file = folder.path() / "pictures.png";
    std::string error;
    ASSERT_TRUE(RenderPng(paint, file.string(), error)) << error;
    PngPicture picture;
    ASSERT_TRUE(ReadPngPicture(file, picture));
    for (int i = 0; i < 2; ++i) {
        // The rectangle runs from 10 to 29, so its middle is 19, and 59 for the second; the
        // layer's origin adds 50 to y. Here red is in bits 16 to 23 and green in 8 to 15, unlike
        // RGB's order.
        const uint32_t centre = picture.At(19 + 40 * i, 50 + 19);
        EXPECT_GT((centre >> 16) & 0xFF, 150u) << texts[i] << std::hex << " " << centre;
        EXPECT_LT((centre >> 8) & 0xFF, 80u) << texts[i] << std::hex << " " << centre;
    }
}

}  // namespace
