// Symbol display items of layout dialogs show the symbol in the dialog's pictures: drawn from the
// document as the item is set, in the item's view and render mode.

#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostLayoutDialogs.h"
#include "ui/LayoutDialogs.h"
#include "ui/PictureBook.h"

using namespace ui;

namespace {

constexpr int16_t kWireframe = kRenderWireframe;
constexpr int16_t kShaded = 11;  // any mode that shows surfaces

struct Span {
    double width = 0;
    double height = 0;
};

Span SpanOf(const VectorPicture& picture)
{
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const PictureShape& shape : picture)
        for (const PictureShape::Point2& p : shape.points) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    return {maxX - minX, maxY - minY};
}

}  // namespace

class SymbolPictureTest : public UiFixture {
protected:
    IHostDocument& D() { return host().drawing(); }
    // A 40 x 20 box, 30 high, with (hybrid) or without its 2-D plan outline.
    void MakeBox(const TXString& name, bool withPlan)
    {
        MCObjectHandle definition = host().Resources().CreateSymbolDefinition(name);
        ASSERT_NE(definition, nullptr);
        if (withPlan)
            D().AddToContainer(D().CreateRectangle(WorldRect(20, 0, 0, 40)), definition);
        MCObjectHandle extrude = D().CreateExtrude(0, 30);
        D().AddToContainer(extrude, definition);
        MCObjectHandle profile = D().CreatePolygon();
        for (WorldPt p : {WorldPt(0, 0), WorldPt(40, 0), WorldPt(40, 20), WorldPt(0, 20)})
            D().AddVertex(profile, p, VertexType::kCorner, 0, true);
        D().SetClosed(profile, true);
        D().AddToContainer(profile, extrude);
    }
};

TEST_F(SymbolPictureTest, ABoxIsDrawnAsWireFrameOrShadedFacesInItsView)
{
    MakeBox("Box", false);
    // Wire frame: the bottom and top outlines and the four upright edges.
    const VectorPicture wire = DrawSymbol(D(), "Box", kWireframe, StandardView::kRightIsometric);
    ASSERT_EQ(wire.size(), 6u);
    EXPECT_TRUE(std::none_of(wire.begin(), wire.end(), [](const PictureShape& s) { return s.filled; }));

    // Shaded: six filled faces, not all in one shade.
    const VectorPicture faces = DrawSymbol(D(), "Box", kShaded, StandardView::kRightIsometric);
    ASSERT_EQ(faces.size(), 6u);
    EXPECT_TRUE(std::all_of(faces.begin(), faces.end(), [](const PictureShape& s) { return s.filled && s.closed; }));
    EXPECT_TRUE(std::any_of(faces.begin(), faces.end(), [&](const PictureShape& s) { return s.fill != faces[0].fill; }));

    // The views project the box: front shows width and height, top shows width and depth.
    const Span front = SpanOf(DrawSymbol(D(), "Box", kWireframe, StandardView::kFront));
    EXPECT_DOUBLE_EQ(front.width, 40);
    EXPECT_DOUBLE_EQ(front.height, 30);
    const Span top = SpanOf(DrawSymbol(D(), "Box", kWireframe, StandardView::kTopPlan));
    EXPECT_DOUBLE_EQ(top.width, 40);
    EXPECT_DOUBLE_EQ(top.height, 20);

    EXPECT_TRUE(DrawSymbol(D(), "No such symbol", kWireframe, StandardView::kFront).empty());
}

TEST_F(SymbolPictureTest, AHybridSymbolShowsItsPlanOnlyInTheTopView)
{
    MakeBox("Hybrid", true);
    const VectorPicture plan = DrawSymbol(D(), "Hybrid", kShaded, StandardView::kTopPlan);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].points.size(), 4u);
    EXPECT_FALSE(plan[0].filled);
    EXPECT_EQ(DrawSymbol(D(), "Hybrid", kWireframe, StandardView::kRightIsometric).size(), 6u);
}

TEST_F(SymbolPictureTest, ASymbolDisplayItemKeepsItsDrawingForThePictures)
{
    MakeBox("Box", false);
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t d = layouts.CreateLayout("Preview", false, "OK", "Cancel");
    layouts.CreateSymbolDisplay(d, 84, TXString(), 150, 150, 0, 0, 0);
    layouts.SetFirstLayoutItem(d, 84);

    // Without pictures nothing is drawn; with them the item's picture is the symbol's drawing, kept
    // when the symbol leaves the document.
    layouts.UpdateSymbolDisplay(d, 84, "Box", kWireframe, StandardView::kFront);
    EXPECT_EQ(RememberedPicture("symbol \"Box\" render mode 0 view 3"), nullptr);
    TempFolder pictures;
    driver().SetPictureFolder(pictures.native());
    layouts.UpdateSymbolDisplay(d, 84, "Box", kShaded, StandardView::kRightIsometric);
    D().DeleteObject(D().GetNamedObject("Box"), false);
    const auto kept = RememberedPicture("symbol \"Box\" render mode 11 view 9");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->size(), 6u);
    EXPECT_EQ(userInterface().layoutDialogs().FindWindow(d)->Control(84)->image, "symbol \"Box\" render mode 11 view 9");
}

TEST_F(SymbolPictureTest, ARectangleProfileOfAPlacedExtrudeLiesWhereTheExtrudeIsPlaced)
{
    // A rail: a 10 x 20 rectangle extruded 300 along x, the extrude placed 100 to the right and 50 up.
    MCObjectHandle definition = host().Resources().CreateSymbolDefinition("Rail");
    ASSERT_NE(definition, nullptr);
    MCObjectHandle extrude = D().CreateExtrude(0, 300);
    D().AddToContainer(extrude, definition);
    D().AddToContainer(D().CreateRectangle(WorldRect(20, 0, 0, 10)), extrude);
    TransformMatrix along;  // the extrude's z along the drawing's x
    along.v = {0, 1, 0, 0, 0, 1, 1, 0, 0, 100, 0, 50};
    D().SetMatrix(extrude, along);
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const PictureShape& shape : DrawSymbol(D(), "Rail", kWireframe, StandardView::kFront))
        for (const PictureShape::Point2& p : shape.points) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    EXPECT_DOUBLE_EQ(minX, 100);
    EXPECT_DOUBLE_EQ(maxX, 400);
    EXPECT_DOUBLE_EQ(minY, 50);
    EXPECT_DOUBLE_EQ(maxY, 70);
}

TEST_F(SymbolPictureTest, DrawingObjectsTakeTheirClassColoursAndNearFacesComeLast)
{
    // Two boxes one behind the other on the layer, the front one of its own class.
    MCObjectHandle layer = host().drawing().ActiveLayer();
    ASSERT_NE(layer, nullptr);
    const int32_t front = host().drawing().CreateClass("Front");
    std::vector<MCObjectHandle> objects;
    for (double y : {0.0, 100.0}) {
        MCObjectHandle extrude = D().CreateExtrude(0, 30);
        MCObjectHandle profile = D().CreateRectangle(WorldRect(y + 20, 0, y, 40));
        D().AddToContainer(profile, extrude);
        D().AddToContainer(extrude, layer);
        if (y == 0)
            D().SetClassIndex(extrude, front);
        objects.push_back(extrude);
    }
    DrawingColours colours;
    colours.face = [&](int32_t cls) { return cls == front ? RGB(0, 0, 200) : RGB(200, 0, 0); };
    const VectorPicture picture = DrawDrawingObjects(D(), {objects[1], objects[0]}, StandardView::kFront, colours);
    ASSERT_EQ(picture.size(), 12u);
    // The front box's faces, blue, after every face of the box behind it, red.
    for (size_t i = 0; i < picture.size(); ++i) {
        SCOPED_TRACE(i);
        if (i < 6)
            EXPECT_EQ(GetBValue(picture[i].fill), 0);
        else
            EXPECT_EQ(GetRValue(picture[i].fill), 0);
    }
}
