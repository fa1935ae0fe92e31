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
    d().SetRecordFieldChoices(fmt, 1, {"A", "B"});
    d().SetRecordFieldChoiceTexts(fmt, 1, {"First", "Second"});
    MCObjectHandle poly = d().Create3DPolygon();
    ObjectVariable offset;
    offset.kind = ObjectVariable::kPoint;
    offset.pointValue = WorldPt(1.5, -2);
    d().SetObjectVariable(poly, TextureMappingVariable::kOffset, offset);
    const std::string before = DumpDrawing(d());
    EXPECT_NE(std::string::npos, before.find("|=")) << before;

    SaveAndReload("additions.lwd");
    EXPECT_EQ(before, DumpDrawing(d()));
    fmt = d().GetRecordFormat("Info");
    EXPECT_EQ((TXStringArray{"First", "Second"}), d().GetRecordFieldChoiceTexts(fmt, 1));
    MCObjectHandle loaded = nullptr;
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
    EXPECT_FALSE(d().SetVertexFlag(poly, 4, true));
    EXPECT_FALSE(d().SetVertexFlag(d().CreateLocus2D(WorldPt(0, 0)), 1, true));
    const std::string before = DumpDrawing(d());
    EXPECT_NE(std::string::npos, before.find("(5,0;flag)")) << before;
    EXPECT_EQ(std::string::npos, before.find("(5,5;flag)")) << before;

    SaveAndReload("flags.lwd");
    EXPECT_EQ(before, DumpDrawing(d()));
}
