// A custom part's production data through the library's interfaces: length, width and materials in its
// cutting-list record, and the material pane's collecting and writing back over a mixed selection.

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/pio/PIOBase.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/ProjectItemObject.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "tools/CustomPartCuttingListInfo.h"

namespace {

// The custom part's interfaces as a companion module offers them, recording what they are handed.
class PartInterfaces : public ICustomPartTextures, public ICustomPartEdging {
public:
    // The counts are constants because the fixture's shared_ptr owns this object; a release by the
    // code under test never destroys it, so the recordings stay readable to the end of a test.
    int32_t AddRef() override { return 1; }
    int32_t Release() override { return 0; }
    // Keeps just the last set written; the counter beside it lets a test tell one write from
    // several.
    int32_t WriteTextures(MCObjectHandle, const TextureSettings& s) override { written = s; ++writes; return 0; }
    // The handle is ignored, so all parts in a test report the same textures: what the test put
    // into stored beforehand.
    int32_t ReadTextures(MCObjectHandle, TextureSettings& s) override { s = stored; return 0; }
    int32_t ReadExtraTexts(MCObjectHandle, PartExtraTexts& t) override { t = {"a", "b", "c", "d"}; return 0; }
    int32_t TakeEdging(MCObjectHandle, const TXString& edging) override { edgings.push_back(edging.c_str()); return 0; }
    TextureSettings stored, written;
    int writes = 0;
    std::vector<std::string> edgings;
};

// Keeps the index and the previous value of each notification, in the order they arrive.
class Listener : public IPaneChangeListener {
public:
    void OnValueChanged(const PaneValueChange& c) override
    {
        // The previous value is read as raw bytes from offset 10 of the notification, which ties
        // the test to that struct's memory layout. Offset 10 is not a multiple of 8, so memcpy is
        // used rather than a dereferenced double pointer. A changed field size or packing ahead of
        // the value makes this read the wrong bytes.
        double previous = 0;
        std::memcpy(&previous, reinterpret_cast<const uint8_t*>(&c) + 10, sizeof previous);
        heard.push_back({c.index, previous});
    }
    std::vector<std::pair<int32_t, double>> heard;
};

// Builds a set in which texts are "-" and thicknesses -1, the markers for "leave as it is".
// Textures stay as constructed. Tests start from it and overwrite just the fields they want
// applied.
MaterialValues KeepAll()
{
    MaterialValues v;
    for (TXString* t : {&v.description, &v.board, &v.covering1, &v.covering2, &v.laminate1, &v.laminate2,
                        &v.laminate3, &v.note, &v.edge})
        *t = "-";
    // -1 means keep and is a different value from kThicknessNotSet; the applying test depends on
    // the two being told apart.
    v.boardThickness = v.covering1Thickness = v.covering2Thickness = v.edgeThickness = -1;
    return v;
}

class CustomPartCuttingListInfoTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // Each thickness parameter defaults to 0.5. Later expectations of 0.5 mean "untouched
        // parameter", so changing this default changes them too.
        std::vector<PluginFieldSpec> fields;
        for (const char* name : {"BoardThickness", "Covering1Thickness", "Covering2Thickness", "EdgeThickness"})
            fields.push_back({name, RecordFieldType::kReal, "0.5", {}});
        d().RegisterPluginType(kCustomPartTypeName, fields, nullptr);
        // Frames get no parameters; they are here to be told apart from custom parts in a mixed
        // selection.
        d().RegisterPluginType(kFrameTypeName, {}, nullptr);
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    MCObjectHandle Part() { return Host().PluginObjects().CreatePluginObject(kCustomPartTypeName, WorldPt(0, 0), 0); }
    // Reads the record back through the library's own collecting function; the CNC data it also
    // fills is dropped.
    static CuttingListInfo Record(MCObjectHandle h)
    {
        CuttingListInfo r;
        CNCInfo nc;
        CollectCuttingListInfo(h, r, nc);
        return r;
    }
    void OfferPartInterfaces()
    {
        // The lambdas capture this local shared_ptr rather than the fixture, so the object lives
        // as long as a registered factory holds it.
        std::shared_ptr<PartInterfaces> i = parts;
        // The class has two interface bases, so each factory names the one it goes through. The
        // two-argument shared_ptr shares ownership with i while pointing at that base.
        host().RegisterInterface(IID_CustomPartTextures, [i]() -> std::shared_ptr<IVWUnknown> {
            return std::shared_ptr<ICustomPartTextures>(i, i.get());
        });
        host().RegisterInterface(IID_CustomPartEdging, [i]() -> std::shared_ptr<IVWUnknown> {
            return std::shared_ptr<ICustomPartEdging>(i, i.get());
        });
    }
    std::shared_ptr<PartInterfaces> parts = std::make_shared<PartInterfaces>();
};

TEST_F(CustomPartCuttingListInfoTest, KeepMarkersChangeOnlyLengthWidthAndPosition)
{
    MCObjectHandle part = Part();
    // Fills fields of several kinds, so that a keep marker wrongly written as a value would show
    // up in the comparison below.
    CuttingListInfo full;
    full.SetMaterialName("Oak 19");
    full.SetArticleNo("EI-19");
    full.SetThickness(19);
    full.SetCovering1("C1");
    full.SetLaminate(2, "L2");
    full.SetRemark("note");
    full.SetEdge(3, "ABS");
    full.SetEdgeThicknesses(1, 2, 3, 4);
    CNCInfo none;
    WriteCuttingListInfo(CADObject(part), full, none);
    // The position number is stored with the project item and never set on the record here, so the
    // P7 expected later has to be carried over by SetPartDimensions.
    ProjectItemObject item;
    item.SetPositionNumber("P7");
    item.SaveTo(part);

    // The expectation starts from the record as stored, read before the call under test; then just
    // the three values allowed to change are replaced.
    CuttingListInfo expected = Record(part);
    expected.SetLength(600);
    expected.SetWidth(400);
    expected.SetPosition("P7");
    CCustomPartCuttingListInfo info(&host());
    EXPECT_EQ(0, info.SetPartDimensions(part, 600, 400, KeepAll()));
    const CuttingListInfo after = Record(part);
    // Compares the records byte for byte, so a change in a field that has no check of its own is
    // noticed as well.
    EXPECT_EQ(0, std::memcmp(&expected, &after, CuttingListInfo::kSize));
    EXPECT_STREQ("P7", after.GetPosition().c_str());
    // Without a part there is nothing to set, and the answer is the same 0.
    EXPECT_EQ(0, info.SetPartDimensions(nullptr, 600, 400, KeepAll()));
}

TEST_F(CustomPartCuttingListInfoTest, EdgingGoesToAllFourEdgesAndAnUnsetThicknessNowhere)
{
    MCObjectHandle part = Part();
    CCustomPartCuttingListInfo info(&host());
    // -1 is a start value that shows whether the call filled in the length.
    double length = -1, width = -1;
    MaterialValues read;
    EXPECT_EQ(0, info.GetPartDimensions(part, length, width, read)) << "no record: a new record's values";
    const CuttingListInfo fresh;
    EXPECT_EQ(fresh.GetLength(), length);
    EXPECT_EQ(fresh.GetThickness(), read.boardThickness);

    MaterialValues v;
    v.description = "Oak 19";
    v.board = "EI-19";
    v.edge = "ABS-0.8";
    v.edgeThickness = 0.8;
    v.covering1Thickness = 0.6;
    // A newly constructed set has the board thickness unset, and the check on the record's
    // thickness further down rests on that.
    ASSERT_EQ(kThicknessNotSet, v.boardThickness);
    info.SetPartDimensions(part, 720, 560, v);
    const CuttingListInfo r = Record(part);
    // The pane has one edging, the record four numbered from 1: "ABS-0.8" and 0.8 must arrive at
    // each.
    for (int edge = 1; edge <= 4; ++edge) {
        EXPECT_EQ(0.8, r.GetEdgeThickness(edge)) << edge;
        EXPECT_STREQ("ABS-0.8", r.GetEdge(edge).c_str()) << edge;
    }
    EXPECT_EQ(fresh.GetThickness(), r.GetThickness()) << "-99 is never written into the record";

    MaterialValues back;
    // 7 is a marker: 0.6 was passed in for this covering above, yet reading must leave the
    // caller's 7 alone.
    back.covering1Thickness = 7;
    info.GetPartDimensions(part, length, width, back);
    EXPECT_EQ(720, length);
    EXPECT_EQ(560, width);
    EXPECT_EQ(0.8, back.edgeThickness);
    EXPECT_STREQ("ABS-0.8", back.edge.c_str());
    EXPECT_STREQ("Oak 19", back.description.c_str());
    EXPECT_EQ(7, back.covering1Thickness) << "the record has no covering thickness";
}

TEST_F(CustomPartCuttingListInfoTest, CollectingCountsOnlyCustomParts)
{
    OfferPartInterfaces();
    MCObjectHandle part = Part();
    MaterialValues v;
    v.edge = "ABS";
    CCustomPartCuttingListInfo(&host()).SetPartDimensions(part, 1, 1, v);
    // 0.7 differs from the 0.5 default, so finding it in the result shows that this part's own
    // parameter was read.
    PIOBaseHandler(part).SetReal("Covering2Thickness", 0.7);
    // One object of each kind: a custom part, a frame and a plain line. Each collecting call
    // should pick exactly one of them.
    const std::vector<MCObjectHandle> selection = {
        part, Host().PluginObjects().CreatePluginObject(kFrameTypeName, WorldPt(0, 0), 0),
        d().CreateLine(WorldPt(0, 0), WorldPt(1, 0))};

    CustomPartMaterialShapePane pane(&host());
    std::vector<MaterialValues> values;
    std::vector<TextureSettings> textures;
    std::vector<PartExtraTexts> texts;
    pane.CollectCustomPartValues(selection, values, textures, texts);
    ASSERT_EQ(1u, values.size());
    EXPECT_EQ(1u, textures.size());
    ASSERT_EQ(1u, texts.size());
    EXPECT_STREQ("d", texts[0][3].c_str());
    EXPECT_EQ(0.7, values[0].covering2Thickness) << "completed from the part's parameter";
    EXPECT_EQ(std::vector<std::string>{"ABS"}, parts->edgings);

    std::vector<MaterialValues> withFrames;
    pane.CollectFrameValues(selection, withFrames);
    EXPECT_EQ(1u, withFrames.size()) << "the frame, not the custom part or the line";
}

TEST_F(CustomPartCuttingListInfoTest, ThePaneShowsWhatTheSelectedPartsShare)
{
    OfferPartInterfaces();
    // Both parts read these same textures, so the pane has a shared value to show for them.
    parts->stored[kLayerBoard] = {kTextureNamed, "Oak"};
    parts->stored[kLayerEdge] = {kTextureOfClass, "Ash"};
    MaterialValues a;
    a.description = "Side";
    a.board = "SP-W19";
    a.boardThickness = 19;
    a.note = "Glued";
    a.edge = "ABS-W";
    a.edgeThickness = 2;
    // The second part differs in three ways: the note by letter case alone, the edging text and
    // the board thickness. The edging thickness stays 2 in both, so it is still shown although the
    // edging text turns into "-".
    MaterialValues b = a;
    b.note = "GLUED";
    b.edge = "ABS-B";
    b.boardThickness = 16;
    const MCObjectHandle first = Part(), second = Part();
    CCustomPartCuttingListInfo(&host()).SetPartDimensions(first, 1, 1, a);
    CCustomPartCuttingListInfo(&host()).SetPartDimensions(second, 1, 1, b);
    // Both parts are selected before the pane is activated, since the values gathered afterwards
    // come from the drawing's selection.
    d().SetSelected(first, true);
    d().SetSelected(second, true);

    CustomPartMaterialShapePane pane(&host());
    pane.Activate(nullptr, kPaneSelectionAll);
    MaterialValues shown;
    pane.GatherValues(shown);
    EXPECT_STREQ("Side", shown.description.c_str());
    EXPECT_STREQ("SP-W19", shown.board.c_str());
    EXPECT_EQ(-1, shown.boardThickness);
    EXPECT_STREQ("Glued", shown.note.c_str()) << "one remark whatever its letter case";
    EXPECT_STREQ("-", shown.edge.c_str());
    EXPECT_EQ(2, shown.edgeThickness);
    EXPECT_EQ(0.5, shown.covering1Thickness) << "from the parts' parameters";
    EXPECT_EQ(kTextureNamed, shown.textures[kLayerBoard].kind);
    EXPECT_STREQ("Oak", shown.textures[kLayerBoard].texture.c_str());
    EXPECT_STREQ("Ash", shown.textures[kLayerEdge].texture.c_str());
}

TEST_F(CustomPartCuttingListInfoTest, ApplyingSetsParametersNotifiesAndOverlaysTextures)
{
    OfferPartInterfaces();
    MCObjectHandle part = Part();
    // The part's present textures. Applying lays the pane's choices over them, so a layer that is
    // kept must come back with its name from here.
    parts->stored[kLayerBoard] = {kTextureNamed, "Beech"};
    parts->stored[kLayerCovering1] = {kTextureNamed, "Steel"};
    parts->stored[kLayerEdge] = {kTextureNamed, "Chrome"};

    CustomPartMaterialShapePane pane(&host());
    Listener listener;
    pane.SetChangeListener(&listener);
    MaterialValues& values = pane.PaneValues();
    // PaneValues returns a reference, so these assignments edit the pane's own state, which
    // ApplyToCustomParts then uses.
    values = KeepAll();
    values.boardThickness = kThicknessNotSet;
    values.edgeThickness = 0.8;
    values.textures[kLayerBoard] = {kTextureDiffers, "Oak"};  // kind -1: kept
    values.textures[kLayerCovering1] = {kTextureNamed, "---"};  // kept
    values.textures[kLayerCovering2] = {kTextureNone, ""};
    values.textures[kLayerEdge] = {kTextureNamed, "Oak"};
    // The line in the list must be passed over: one texture write is expected below, not two.
    pane.ApplyToCustomParts({part, d().CreateLine(WorldPt(0, 0), WorldPt(1, 0))});

    const PIOBaseHandler parameters(part);
    EXPECT_EQ(kThicknessNotSet, parameters.GetReal("BoardThickness")) << "only -1 is skipped here";
    EXPECT_EQ(0.5, parameters.GetReal("Covering1Thickness"));
    EXPECT_EQ(0.8, parameters.GetReal("EdgeThickness"));
    // Just the two changed thicknesses are announced, each with its value before the change: index
    // 0 for the board and 3 for the edge, matching the order of the registered parameters. The
    // coverings, at -1, cause no notification.
    EXPECT_EQ((std::vector<std::pair<int32_t, double>>{{0, 0.5}, {3, 0.5}}), listener.heard);
    EXPECT_NE(kThicknessNotSet, Record(part).GetThickness()) << "but never into the record";

    // The layers arrive in a single write of the whole set, kept layers included.
    ASSERT_EQ(1, parts->writes);
    EXPECT_STREQ("Beech", parts->written[kLayerBoard].texture.c_str());
    EXPECT_STREQ("Steel", parts->written[kLayerCovering1].texture.c_str());
    EXPECT_EQ(kTextureNone, parts->written[kLayerCovering2].kind);
    EXPECT_STREQ("Oak", parts->written[kLayerEdge].texture.c_str());
}

TEST_F(CustomPartCuttingListInfoTest, WithoutThePartsInterfacesTheirStepsAreLeftOut)
{
    MCObjectHandle part = Part();
    CustomPartMaterialShapePane pane(&host());
    std::vector<MaterialValues> values;
    std::vector<TextureSettings> textures;
    std::vector<PartExtraTexts> texts;
    pane.CollectCustomPartValues({part}, values, textures, texts);
    // The part still gets its textures entry, so the list keeps step with the values even though
    // nothing could be read.
    ASSERT_EQ(1u, textures.size());
    EXPECT_EQ(kTextureOfClass, textures[0][kLayerBoard].kind) << "as constructed";
    pane.PaneValues() = KeepAll();
    pane.ApplyToCustomParts({part});
    // Applying creates the record even when each text and thickness says keep.
    EXPECT_TRUE(HasCuttingListRecord(part));
}

}  // namespace
