// The names of the drawing's pictures stacked where their objects show: each label below those it would
// overlap, every one placed in a bounded number of moves, and one whose object a view does not show
// named as unseen there.

#include <gtest/gtest.h>

#ifdef LW_HAVE_CAIRO
#include <cairo.h>
#endif

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <cstdio>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "host/document/HostDrawing.h"
#include "sdk/CharSets.h"
#include "ui/DrawingPictures.h"

using namespace ui;

namespace {

// Rows apart by the step less a rounding's hair do not overlap.
bool Overlap(const PlacedLabel& a, const PlacedLabel& b)
{
    return std::abs(a.y - b.y) < kLabelStep - 1e-9 &&
           std::abs(a.x - b.x) < 9.0 * double(std::max(a.name.size(), b.name.size())) / 2 + 8;
}

struct Case {
    const char* what;
    std::vector<PlacedLabel> labels;
    std::vector<double> ys;  // where each ends
};

}  // namespace

TEST(DrawingLabelsTest, EachLabelEndsBelowThoseItWouldOverlapAndOverNone)
{
    const std::vector<Case> cases = {
        // The isometric view of an L unit and two wall units over two base units: Base-1 moved below
        // Wall-1 ends at Wall-1's y + 16, whose difference from it rounds to under 16.
        {"a label moved to a y whose difference rounds under the step",
         {{"Wall-2", 613.20290173664534, 510.05737524730711},
          {"Wall-1", 524.72191690481418, 509.74961530006595},
          {"Base-1", 520.87491756429995, 494.36161793800841}},
         {510.05737524730711, 509.74961530006595, 509.74961530006595 + 16}},
        {"four labels on one spot stack in rows",
         {{"Wall 1", 300, 200}, {"Wall 2", 300, 200}, {"Base 1", 300, 200}, {"Base 2", 300, 200}},
         {200, 216, 232, 248}},
        {"a label pushed past one moves past the next it then meets",
         {{"A", 100, 100}, {"B", 104, 116}, {"C", 102, 108}},
         {100, 116, 132}},
        {"labels apart along x keep their places",
         {{"Tall 1", 100, 300}, {"Tall 2", 160, 300}, {"Tall 3", 220, 305}},
         {300, 300, 305}},
        {"a label above another overlapping it goes below it",
         {{"Wall 1", 400, 120}, {"Base 1", 405, 110}},
         {120, 136}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PlacedLabel> labels = c.labels;
        ASSERT_TRUE(StackLabels(labels));
        ASSERT_EQ(labels.size(), c.ys.size());
        for (size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(labels[i].name);
            EXPECT_EQ(labels[i].name, c.labels[i].name);
            EXPECT_EQ(labels[i].x, c.labels[i].x);
            EXPECT_DOUBLE_EQ(labels[i].y, c.ys[i]);
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(labels[i], labels[j])) << labels[j].name;
        }
    }
}

namespace {

class DrawingPicturesTest : public HostFixture {
protected:
    hostdoc::HostDrawing& D() { return host().drawing(); }
    // A named plug-in object holding a box from z 0 to the height (0: a flat sheet).
    void Place(const char* name, double x, double height)
    {
        MCObjectHandle object = D().CreatePluginObject("Box", WorldPt(x, 0), 0);
        ASSERT_NE(object, nullptr);
        D().SetObjectName(object, name);
        MCObjectHandle extrude = D().CreateExtrude(0, height);
        D().AddToContainer(D().CreateRectangle(WorldRect(0, 300, 400, 0)), extrude);
        D().AddToContainer(extrude, object);
    }
};

}  // namespace

TEST_F(DrawingPicturesTest, AnObjectThatPaintsNothingInAViewIsNamedUnseenThere)
{
    ASSERT_TRUE(D().RegisterPluginType("Box", {}, nullptr));
    Place("Tall", 0, 700);
    Place("Sheet", 600, 0);
    TempFolder out;
    const DrawingPicturesDone done = WriteDrawingPictures(D(), host().drawing(), out.path().string(), "Test");
    EXPECT_EQ(done.objects, 2);
    const std::string index = ReadFileBytes(out.path() / "pictures.txt");
    // The sheet lies flat: the plan and the isometric view show it, the front sees it edge on.
    const auto section = [&](const char* view) {
        const size_t at = index.find(std::string("view ") + view);
        return at == std::string::npos ? std::string() : index.substr(at, index.find("\nview ", at + 1) - at);
    };
    for (const char* view : {"plan", "isometric"}) {
        SCOPED_TRACE(view);
        EXPECT_NE(section(view).find("label \"Tall\""), std::string::npos) << index;
        EXPECT_NE(section(view).find("label \"Sheet\""), std::string::npos) << index;
        EXPECT_EQ(section(view).find("unseen"), std::string::npos) << index;
    }
    EXPECT_NE(section("front").find("label \"Tall\""), std::string::npos) << index;
    EXPECT_NE(section("front").find("unseen \"Sheet\""), std::string::npos) << index;
}

// A link named like one of the pictures or their index is replaced, not written through: the file it
// names elsewhere keeps its bytes.
TEST_F(DrawingPicturesTest, APictureReplacesALinkOfItsNameAndLeavesWhatTheLinkNames)
{
    ASSERT_TRUE(D().RegisterPluginType("Box", {}, nullptr));
    Place("Tall", 0, 700);
    TempFolder out;
    const std::filesystem::path elsewhere = out.path() / "elsewhere.txt";
    WriteFileBytes(elsewhere, "elsewhere");
    std::filesystem::create_directories(out.path() / "Pictures");
    const std::vector<std::string> names = {"plan.png", "front.svg", "pictures.txt"};
    for (const std::string& name : names)
        std::filesystem::create_symlink(elsewhere, out.path() / "Pictures" / name);
    const DrawingPicturesDone done =
        WriteDrawingPictures(D(), host().drawing(), (out.path() / "Pictures").string(), "Test");
#ifdef LW_HAVE_CAIRO
    EXPECT_TRUE(done.errors.empty()) << done.errors.front();
#endif
    EXPECT_EQ("elsewhere", ReadFileBytes(elsewhere));
    for (const std::string& name : names) {
        const std::filesystem::path file = out.path() / "Pictures" / name;
#ifndef LW_HAVE_CAIRO
        if (name != "pictures.txt")
            continue;
#endif
        EXPECT_FALSE(std::filesystem::is_symlink(file)) << name;
        EXPECT_NE("elsewhere", ReadFileBytes(file)) << name;
    }
}

namespace {

// Bytes a well-formed XML text or an index line may not hold: control characters but the line ends and
// tabs, or no UTF-8.
std::string Unfit(const std::string& text, bool tabsAndReturns)
{
    if (!charsets::IsValidUtf8(text))
        return "no UTF-8";
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\n' && !(tabsAndReturns && (c == '\t' || c == '\r')))
            return "control character " + std::to_string(c) + " at byte " + std::to_string(i);
    }
    return "";
}

}  // namespace

// A cabinet's name typed with control characters and quotes: the pictures stay well-formed, and the
// index shows the name as the pictures do, quoted so that its quotes do not end it.
TEST_F(DrawingPicturesTest, NamesWithControlCharactersAndQuotesLeaveThePicturesAndTheIndexWellFormed)
{
    ASSERT_TRUE(D().RegisterPluginType("Box", {}, nullptr));
    Place("Sink\x01\x07\x1b \"left\" \\ 1", 0, 700);
    TempFolder out;
    const DrawingPicturesDone done = WriteDrawingPictures(D(), host().drawing(), out.path().string(), "Bell\x07kitchen");
    const std::string index = ReadFileBytes(out.path() / "pictures.txt");
    EXPECT_EQ(Unfit(index, false), "");
    const std::string shown = "\"Sink\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD \\\"left\\\" \\\\ 1\"";
    EXPECT_NE(index.find("label " + shown + " at "), std::string::npos) << index;
    EXPECT_NE(index.find("object " + shown + " box "), std::string::npos) << index;
#ifdef LW_HAVE_CAIRO
    EXPECT_TRUE(done.errors.empty()) << done.errors.front();
    for (const char* view : {"plan", "front", "isometric"}) {
        const std::string svg = ReadFileBytes(out.path() / (std::string(view) + ".svg"));
        EXPECT_GT(svg.size(), 1000u) << view;
        EXPECT_EQ(Unfit(svg, true), "") << view;
    }
#endif
}

#ifdef LW_HAVE_CAIRO
// A cabinet's name longer than the cabinet is wide is cut short to its width in every view, not run
// over its neighbours and off the picture.
TEST_F(DrawingPicturesTest, ALongLabelIsFittedToTheWidthItsCabinetCovers)
{
    ASSERT_TRUE(D().RegisterPluginType("Box", {}, nullptr));
    Place("Tall unit with a name far longer than the unit is wide, and then some more words", 0, 700);
    TempFolder out;
    const DrawingPicturesDone done = WriteDrawingPictures(D(), host().drawing(), out.path().string(), "Test");
    ASSERT_TRUE(done.errors.empty()) << done.errors.front();
    const std::string index = ReadFileBytes(out.path() / "pictures.txt");
    double box[6] = {};
    const size_t object = index.find("\nobject ");
    ASSERT_NE(object, std::string::npos) << index;
    ASSERT_EQ(std::sscanf(index.c_str() + index.find(" box ", object), " box %lf %lf %lf %lf %lf %lf", &box[0], &box[1],
                          &box[2], &box[3], &box[4], &box[5]),
              6);
    for (const char* view : {"plan", "front"}) {
        SCOPED_TRACE(view);
        double scale = 0, originX = 0, originY = 0;
        int width = 0, height = 0;
        const size_t at = index.find(std::string("view ") + view + " ");
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(std::sscanf(index.c_str() + at + 6 + std::string(view).size(), "size %d x %d scale %lf origin %lf %lf",
                              &width, &height, &scale, &originX, &originY),
                  5);
        // In both views the unit spans its x; the label's ink is its own red.
        const double left = originX + box[0] * scale, right = originX + box[3] * scale;
        cairo_surface_t* image = cairo_image_surface_create_from_png((out.path() / (std::string(view) + ".png")).c_str());
        ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        int red = 0, outside = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride) + size_t(x) * 4);
                const int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff;
                if (r - g > 60) {
                    ++red;
                    outside += x < left - 1 || x > right + 1;
                }
            }
        cairo_surface_destroy(image);
        EXPECT_GT(red, 50);
        EXPECT_EQ(outside, 0) << "the unit spans pixels " << left << " to " << right;
    }
}
#endif
