/*
 * Checks that popup texts, point variables, vertex flags, dimensions, pens, text blocks and
 * rounded rectangles come back from a saved file. These tests dump the drawing, pass it through
 * SaveAndReload and compare the dumps; the drawing is emptied in between, so what is compared came
 * from the file. Handles taken before the reload are stale after it, so objects are looked up
 * again by name or by traversal. The last test uses no file and follows a linear dimension through
 * changes to its group.
 */
#include "HostFixture.h"

#include "host/document/HostDrawing.h"

namespace {

class DocumentFileAdditionsTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Saves the drawing, empties it and loads it back from the file.
    void SaveAndReload(const char* file)
    {
        const std::string path = (userDir() / file).string();
        std::string error;
        // A failed ASSERT leaves only this helper, and the calling test goes on. A failed save
        // returns before Clear(), so the drawing is still there for the messages that follow.
        ASSERT_TRUE(SaveDrawing(d(), path, error)) << error;
        d().Clear();
        ASSERT_TRUE(LoadDrawing(d(), path, error)) << error;
    }
};

}  // namespace

TEST_F(DocumentFileAdditionsTest, PopupDisplayTextsAndPointVariablesSurviveSaveAndLoad)
{
    MCObjectHandle fmt = d().CreateRecordFormat("Info");
    d().AddRecordField(fmt, "Kind", RecordFieldType::kPopup, "A");
    // Field numbers start at 1. The choices are the values a record stores, and the texts below
    // match them by position: A shows as First, B as Second.
    d().SetRecordFieldChoices(fmt, 1, {"A", "B"});
    d().SetRecordFieldChoiceTexts(fmt, 1, {"First", "Second"});
    MCObjectHandle poly = d().Create3DPolygon();
    ObjectVariable offset;
    offset.kind = ObjectVariable::kPoint;
    offset.pointValue = WorldPt(1.5, -2);
    d().SetObjectVariable(poly, TextureMappingVariable::kOffset, offset);
    const std::string before = DumpDrawing(d());
    // Equal dumps prove something only if the dump shows the data in question, so that is checked
    // before saving.
    EXPECT_NE(std::string::npos, before.find("|=")) << before;

    SaveAndReload("additions.lwd");
    EXPECT_EQ(before, DumpDrawing(d()));
    fmt = d().GetRecordFormat("Info");
    EXPECT_EQ((TXStringArray{"First", "Second"}), d().GetRecordFieldChoiceTexts(fmt, 1));
    MCObjectHandle loaded = nullptr;
    // Returning false lets the traversal go on, so every object is visited and the last 3D polygon
    // found is kept; this drawing has one.
    d().Traverse(TraversalCode::kLayersDeep, [&](MCObjectHandle h) {
        if (d().GetObjectType(h) == ObjectType::kPolygon3D)
            loaded = h;
        return false;
    });
    const ObjectVariable v = d().GetObjectVariable(loaded, TextureMappingVariable::kOffset);
    EXPECT_EQ(ObjectVariable::kPoint, v.kind);
    EXPECT_EQ(WorldPt(1.5, -2), v.pointValue);
}

TEST_F(DocumentFileAdditionsTest, VertexFlagsAreStoredAndDumped)
{
    MCObjectHandle poly = d().CreatePolyline();
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(5, 0), WorldPt(5, 5)})
        d().AddVertex(poly, p, VertexType::kCorner, 0, false);
    EXPECT_FALSE(d().GetVertexFlag(poly, 2));
    EXPECT_TRUE(d().SetVertexFlag(poly, 2, true));
    // The polyline has three vertices, so number 4 is past its end. The locus in the next check
    // has no vertices at all. Both calls answer false and do not fail in another way.
    EXPECT_FALSE(d().SetVertexFlag(poly, 4, true));
    EXPECT_FALSE(d().SetVertexFlag(d().CreateLocus2D(WorldPt(0, 0)), 1, true));
    const std::string before = DumpDrawing(d());
    EXPECT_NE(std::string::npos, before.find("(5,0;flag)")) << before;
    EXPECT_EQ(std::string::npos, before.find("(5,5;flag)")) << before;

    SaveAndReload("flags.lwd");
    EXPECT_EQ(before, DumpDrawing(d()));
}

TEST_F(DocumentFileAdditionsTest, DimensionsPensTextBlocksAndRoundRectsSurviveSaveAndLoad)
{
    const int32_t cls = d().CreateClass("Dims");
    MCObjectHandle linear = d().CreateLinearDimension(WorldPt(0, 0), WorldPt(30, 0), -12.5, 0, WorldPt(0, 0), 1);
    d().SetClassIndex(linear, cls);
    d().CreateAngularDimension(WorldPt(0, 0), WorldPt(10, 0), WorldPt(0, 10), 25);
    MCObjectHandle diameter =
        d().CreateDiameterDimension(WorldPt(-5, 0), WorldPt(5, 0), 0, 0, WorldRect(5, -5, -5, 5), 0);
    ObjectVariable flag;
    flag.kind = ObjectVariable::kBool;
    flag.boolValue = true;
    d().SetObjectVariable(diameter, 3, flag);
    // The move shifts the measured points and the circle together: x = -5 and 5 become 95 and 105.
    // The dump strings expected below hold the moved numbers.
    d().Move2D(diameter, 100, 0);
    MCObjectHandle line = d().CreateLine(WorldPt(0, 0), WorldPt(1, 1));
    d().SetLineWeight(line, 14);
    d().SetLineStyle(line, -9);
    MCObjectHandle text = d().CreateText(WorldPt(10, 20), "ABCDE");
    ObjectVariable size;
    size.kind = ObjectVariable::kReal;
    size.realValue = 4;
    d().SetObjectVariable(text, TextVariable::kCharacterSize, size);
    WorldRect bounds;
    ASSERT_TRUE(d().Get2DBounds(text, bounds));
    // The box hangs down from the insertion point by the character size, 20 - 4 = 16. Five letters
    // of 0.6 * 4 = 2.4 each make it 12 wide, from 10 to 22.
    EXPECT_EQ(WorldRect(20, 10, 16, 22), bounds);
    // The direction (0, 2) points straight up and its length does not scale anything. The side of
    // 40 runs from y = 5 to 45, and the side of 10 goes off to the left, from x = 5 to -5.
    MCObjectHandle round = d().CreateRoundRect(WorldPt(5, 5), WorldPt(0, 2), 40, 10, 4, 6);
    ASSERT_TRUE(d().Get2DBounds(round, bounds));
    EXPECT_NEAR(-5, bounds.left, 1e-9);
    EXPECT_NEAR(45, bounds.top, 1e-9);

    const std::string before = DumpDrawing(d());
    for (const char* part : {"dimension class=", "linear from=(0,0) to=(30,0) offset=-12.5", "code=1", "classname=\"Dims\"",
                             "angular vertex=(0,0) arms=(10,0),(0,10) radius=25", "diameter from=(95,0) to=(105,0)",
                             "circle=(5,95,-5,105)", "var3=true", "style=-9 weight=14", "corners=(4,6)"})
        EXPECT_NE(std::string::npos, before.find(part)) << part << "\n" << before;
    SaveAndReload("dimensions.lwd");
    EXPECT_EQ(before, DumpDrawing(d()));
    int dimensions = 0;
    // Reads the loaded objects directly as well, so that a value missing from both dumps would
    // still be noticed.
    d().Traverse(TraversalCode::kLayersDeep, [&](MCObjectHandle h) {
        DimensionGeometry g;
        if (d().GetDimension(h, g) && g.kind == DimensionKind::kLinear) {
            EXPECT_EQ(WorldPt(30, 0), g.points.at(1));
            EXPECT_EQ(-12.5, g.startOffset);
            EXPECT_EQ("Dims", d().GetClassName(d().GetClassIndex(h)).bytes());
        }
        if (d().GetObjectType(h) == ObjectType::kLine) {
            EXPECT_EQ(14, d().GetLineWeight(h));
            EXPECT_EQ(-9, d().GetLineStyle(h));
        }
        // The comparison adds 0 or 1, which makes three for the linear, the angular and the
        // diameter dimension.
        dimensions += d().GetObjectType(h) == ObjectType::kDimension;
        return false;
    });
    EXPECT_EQ(3, dimensions);
    EXPECT_EQ(181, d().RGBToColorIndex({65535, 0, 0}));
}

// A turned group turns its linear dimensions' directions with their points; a move leaves the direction.
TEST_F(DocumentFileAdditionsTest, ALinearDimensionsDirectionTurnsWithItsGroup)
{
    MCObjectHandle group = d().CreateGroup();
    MCObjectHandle linear = d().CreateLinearDimension(WorldPt(0, 0), WorldPt(30, 0), -10, 0, WorldPt(0, -1), 0);
    d().AddToContainer(linear, group);
    // The end point goes from (30, 0) to (35, 0) by the move and then to (0, 35) by the quarter
    // turn about the origin. The direction ignores the move and turns from (0, -1) to (1, 0).
    d().Move2D(group, 5, 0);
    d().RotateInPlan(group, WorldPt(0, 0), 90);
    DimensionGeometry g;
    ASSERT_TRUE(d().GetDimension(linear, g));
    EXPECT_NEAR(0, g.points.at(1).x, 1e-9);
    EXPECT_NEAR(35, g.points.at(1).y, 1e-9);
    EXPECT_NEAR(1, g.direction.x, 1e-9);
    EXPECT_NEAR(0, g.direction.y, 1e-9);
}
