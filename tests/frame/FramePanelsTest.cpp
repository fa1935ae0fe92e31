// The fillings of a frame field: the standard panel (its depth from the markers, its name, the placeholder
// when it does not fit) and the alternative panel placed on the field's contour.

#include "FrameFixture.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "frame/FrameParameters.h"
#include "frame/FrameTexture.h"
#include "frame/LWPolyRahmen.h"
#include "hostobjects/objects/VWClass.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "frame/LWPolyRahmenFuellung.h"
#include "frame/RahmenSegment.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"

namespace {

class FramePanelsTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        SetUpFrameWithPanel();
    }
    // A frame 1000 x 600 (opening 880 x 480 from x 60, y 60) of the panel and alternative panel.
    MCObjectHandle MakePanelFrame(const char* panel, const char* altPanel = "", bool resize = true)
    {
        MCObjectHandle frame = MakeFrame({WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)});
        MCObjectHandle record = d().GetParametricRecord(frame);
        d().SetRecordField(record, 1, "1000");
        d().SetRecordField(record, 2, "600");
        d().SetRecordField(record, 7, panel);
        d().SetRecordField(record, 8, altPanel);
        d().SetRecordField(record, 9, resize ? "True" : "False");
        return frame;
    }
    std::unique_ptr<LWPolyRahmen> Build(MCObjectHandle frame)
    {
        auto builder = LWPolyRahmen::Create(frame);
        builder->Regenerate();
        return builder;
    }
    // Built anew, as the host does when the frame changed: its members go first.
    void Rebuild(MCObjectHandle frame)
    {
        VWObjectHandle(frame).DeleteMembers(false);
        auto builder = LWPolyRahmen::Create(frame);
        builder->SetCacheEnabled(false);
        builder->Regenerate();
    }
    std::vector<MCObjectHandle> Panels(MCObjectHandle frame)
    {
        std::vector<MCObjectHandle> out;
        for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m))
            if (d().GetObjectName(m).bytes().rfind(LWPolyRahmenFuellung::kPanelNamePrefix, 0) == 0)
                out.push_back(m);
        return out;
    }
    MCObjectHandle Marker(const char* kind, double x, double y)
    {
        if (!d().IsPluginTypeRegistered(kind))
            d().RegisterPluginType(kind, {}, nullptr);
        return d().CreatePluginObject(kind, WorldPt(x, y), 0);
    }
    // An alternative panel kind: a box of its width, height and depth fields.
    // With `flags`, nine more fields to the perforated-metal flag (field 12).
    void RegisterFillingType(const char* name, bool flags = false)
    {
        std::vector<PluginFieldSpec> fields = {{"w", RecordFieldType::kReal, "400"},
                                               {"h", RecordFieldType::kReal, "300"},
                                               {"d", RecordFieldType::kReal, "19"}};
        for (int i = 4; flags && i <= 12; ++i)
            fields.push_back({"f" + std::to_string(i), RecordFieldType::kBoolean, "False"});
        d().RegisterPluginType(name, fields, [this](MCObjectHandle object) {
            MCObjectHandle record = d().GetParametricRecord(object);
            const double w = std::atof(d().GetRecordField(record, 1).c_str());
            const double h = std::atof(d().GetRecordField(record, 2).c_str());
            MCObjectHandle box = d().CreateExtrude(0, std::atof(d().GetRecordField(record, 3).c_str()));
            d().AddToContainer(d().CreateRectangle(WorldRect(h, 0, 0, w)), box);
        });
    }
};

}  // namespace

// A panel of a frame with a panel class lies in that class and takes its looks from it.
TEST_F(FramePanelsTest, APanelTakesThePanelClassAndItsAttributes)
{
    Host().Classes().CreateClass("Panels");
    MCObjectHandle frame = MakePanelFrame("Panel 30");
    d().SetRecordField(d().GetParametricRecord(frame), FrameField::kPanelClass, "Panels");
    Build(frame);
    const std::vector<MCObjectHandle> panels = Panels(frame);
    ASSERT_EQ(1u, panels.size());
    EXPECT_EQ(VWClass::GetClassIndex("Panels"), d().GetClassIndex(panels[0]));
    for (int16_t a = 0; a < ClassAttribute::kCount; ++a)
        EXPECT_TRUE(d().GetAttributeByClass(panels[0], a)) << a;
}

TEST_F(FramePanelsTest, TheStandardPanelFillsTheOpeningUnderTheFramesOwnName)
{
    MCObjectHandle frame = MakePanelFrame("Panel 30");
    Build(frame);
    std::vector<MCObjectHandle> panels = Panels(frame);
    ASSERT_EQ(1u, panels.size());
    const std::string first = d().GetObjectName(panels[0]).bytes();
    EXPECT_EQ(std::string::npos, first.find(' '));
    EXPECT_EQ(std::string(LWPolyRahmenFuellung::kPanelNamePrefix).size() + 38, first.size()) << first;
    // The panel lies in the opening, 16 deep behind the frame plane (no markers: depth offset 0).
    WorldCube b;
    ASSERT_TRUE(d().Get3DBounds(panels[0], b));
    EXPECT_NEAR(-16, b.minY, 1e-6);
    EXPECT_NEAR(0, b.maxY, 1e-6);
    EXPECT_NEAR(60, b.minX, 1e-6) << "the edge band lies inside the outline it is swept along";
    EXPECT_NEAR(540, b.maxZ, 1e-6);

    // The same frame rebuilt names its new panel as before (the name follows the frame's identifier);
    // a new frame names its own.
    Rebuild(frame);
    ASSERT_EQ(1u, Panels(frame).size());
    EXPECT_EQ(first, d().GetObjectName(Panels(frame)[0]).bytes());
    // While another object holds that name, the rebuilt panel takes a fresh one.
    d().SetObjectName(Panels(frame)[0], "");
    ASSERT_EQ(0, d().SetObjectName(d().CreateRectangle(WorldRect(0, 10, 10, 0)), first.c_str()));
    Rebuild(frame);
    ASSERT_EQ(1u, Panels(frame).size());
    EXPECT_NE(first, d().GetObjectName(Panels(frame)[0]).bytes());

    // A second frame: a new name, and the panel symbol keeps its one shape.
    MCObjectHandle again = MakePanelFrame("Panel 30");
    Build(again);
    ASSERT_EQ(1u, Panels(again).size());
    EXPECT_NE(first, d().GetObjectName(Panels(again)[0]).bytes());
    int shapes = 0;
    for (MCObjectHandle m = d().FirstMember(d().GetNamedObject("Panel 30")); m; m = d().NextObject(m))
        ++shapes;
    EXPECT_EQ(1, shapes);
}

// The panel's texture mapping starts afresh only when the user gave the panels no texture of their own:
// a mapping the user set with that texture stays.
TEST_F(FramePanelsTest, APanelKeepsTheMappingOfTheTextureTheUserGaveThePanels)
{
    const int32_t oak = d().CreateTexture("Oak user");
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "a panel texture given" : "none given");
        MCObjectHandle frame = MakePanelFrame("Panel 30");
        if (given) {
            FrameTexture record('U', 0);
            record.SetTextureName("Oak user");
            record.Save(VWObjectHandle(frame));
        }
        auto builder = LWPolyRahmen::Create(frame);
        MCObjectHandle panel = d().CreateExtrude(0, 19);
        d().AddToContainer(d().CreateRectangle(WorldRect(540, 60, 60, 940)), panel);
        d().SetTextureRef(panel, 3, oak);
        ObjectVariable mode;
        mode.kind = ObjectVariable::kLong;
        mode.longValue = 2;
        d().SetObjectVariable(panel, TextureMappingVariable::kMode, mode);
        builder->FinishPanel(VWObjectHandle(panel));
        const ObjectVariable after = d().GetObjectVariable(panel, TextureMappingVariable::kMode);
        EXPECT_EQ(ObjectVariable::kLong, after.kind);
        EXPECT_EQ(given ? 2 : 0, after.longValue);
    }
}

TEST_F(FramePanelsTest, APanelTooWideForTheOpeningLeavesThePlaceholder)
{
    MakeProfileSymbol("Panel 300", 300, 16);
    MCObjectHandle frame = MakePanelFrame("Panel 300");
    Build(frame);
    EXPECT_TRUE(Panels(frame).empty());
    int placeholders = 0;
    for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m)) {
        ObjectColors colors;
        if (d().GetObjectType(m) == ObjectType::kExtrude && d().GetColors(m, colors) && colors.fillFore == 7)
            ++placeholders;
    }
    EXPECT_EQ(1, placeholders);
}

TEST_F(FramePanelsTest, ThePanelDepthIsTheDistanceOfTheTwoMarkers)
{
    MCObjectHandle frame = MakePanelFrame("Panel 30");
    auto builder = LWPolyRahmen::Create(frame);
    RahmenSegment segment(builder.get(), "Panel 30");
    EXPECT_EQ(0, LWPolyRahmenFuellung(*builder, segment, "Eckig 60x20", "Panel 30").GetDepthOffset());
    d().AddToContainer(Marker("Insertion Point Panel", 0, -10), d().GetNamedObject("Panel 30"));
    EXPECT_EQ(0, LWPolyRahmenFuellung(*builder, segment, "Eckig 60x20", "Panel 30").GetDepthOffset()) << "one marker";
    d().AddToContainer(Marker("Insertion Point Frame", 0, -4), d().GetNamedObject("Eckig 60x20"));
    EXPECT_EQ(6, LWPolyRahmenFuellung(*builder, segment, "Eckig 60x20", "Panel 30").GetDepthOffset());
}

TEST_F(FramePanelsTest, TheStileListsRectangleExtrudeAndItsFixedBandTrim)
{
    VWObjectHandle box = RahmenSegment::MakeRectangleExtrude(WorldRect(60, 0, 0, 20), 700, WorldPt3(100, 0, -5));
    ASSERT_TRUE(box.IsSet());
    const WorldCube cube = box.Get3DBounds();
    EXPECT_DOUBLE_EQ(100, cube.minX);
    EXPECT_DOUBLE_EQ(120, cube.maxX);
    EXPECT_DOUBLE_EQ(60, cube.maxY - cube.minY);
    EXPECT_DOUBLE_EQ(695, cube.maxZ);
    // A segment without an outline cuts nothing.
    auto builder = LWPolyRahmen::Create(MakePanelFrame("Panel 30"));
    RahmenSegment segment(builder.get(), "Panel 30");
    segment.TrimWithFixedBand(box);
    EXPECT_TRUE(box.IsSet());
    EXPECT_DOUBLE_EQ(695, box.Get3DBounds().maxZ);

    // With an outline, 0..400 along and 0..300 up the standing frame, what reaches past it is cut off;
    // a solid wholly outside goes.
    segment.SetOutline(VWPolyLine({WorldPt(0, 0), WorldPt(0, 300), WorldPt(400, 300), WorldPt(400, 0)}));
    const struct {
        WorldRect rect;
        double bottom, height;
        const char* left;  // what is left of it: its box, or "" when it went
    } cases[] = {
        {WorldRect(30, -50, 0, 450), -40, 400, "x 0..400 y 0..30 z 0..300"},
        {WorldRect(30, 100, 0, 200), 50, 100, "x 100..200 y 0..30 z 50..150"},
        {WorldRect(30, 500, 0, 600), 0, 100, ""},
    };
    for (const auto& c : cases) {
        VWObjectHandle solid = RahmenSegment::MakeRectangleExtrude(c.rect, c.height, WorldPt3(0, 0, c.bottom));
        segment.TrimWithFixedBand(solid);
        std::string left;
        if (solid.IsSet()) {
            const WorldCube b = solid.Get3DBounds();
            char text[96];
            std::snprintf(text, sizeof text, "x %g..%g y %g..%g z %g..%g", b.minX, b.maxX, b.minY, b.maxY, b.minZ, b.maxZ);
            left = text;
        }
        EXPECT_EQ(c.left, left) << "solid from x " << c.rect.left << " to " << c.rect.right;
    }
}

TEST_F(FramePanelsTest, AnAlternativePanelIsPlacedOnTheFieldsContour)
{
    RegisterFillingType("Lattice");
    RegisterFillingType("Louver");
    d().RegisterPluginType("Grille", {{"w", RecordFieldType::kReal, "400"}}, [this](MCObjectHandle object) {
        const double w = std::atof(d().GetRecordField(d().GetParametricRecord(object), 1).c_str());
        MCObjectHandle box = d().CreateExtrude(0, 19);
        d().AddToContainer(d().CreateRectangle(WorldRect(200, 0, 0, w)), box);
    });
    // A kind drawn about its origin.
    d().RegisterPluginType("Rosette", {{"w", RecordFieldType::kReal, "400"}}, [this](MCObjectHandle object) {
        const double w = std::atof(d().GetRecordField(d().GetParametricRecord(object), 1).c_str());
        MCObjectHandle box = d().CreateExtrude(0, 19);
        d().AddToContainer(d().CreateRectangle(WorldRect(100, -w / 2, -100, w / 2)), box);
    });
    struct Case {
        const char* kind;
        bool resize;
        const char* width;     // of the panel as its symbol holds it
        const char* height;
        WorldPt3 at;           // where it is moved to
        double widthAfter, angle;   // its width afterwards, its parts' texture angle
        const char* part;      // the box its part fills in the frame (this kind's box starts at its origin)
    };
    // The opening: x 60..940, y 60..540 (880 x 480). Every panel stands centred in it by the box it draws.
    const Case cases[] = {
        // Resized: the contour's size, filling it.
        {"Lattice", true, "400", "300", WorldPt3(60, 0, 60), 880, 90, "x 60..940 y -19..0 z 60..540"},
        // As it is: a low panel keeps an even gap above and below, as across.
        {"Louver", false, "400", "300", WorldPt3(300, 0, 150), 400, 0, "x 300..700 y -19..0 z 150..450"},
        // Higher than the contour: centred, its parts trimmed to the field by the ring around it, and a
        // trimmed part's texture runs at 90.
        {"Louver", false, "400", "600", WorldPt3(300, 0, 0), 400, 90, "x 300..700 y -19..0 z 60..540"},
        // Wider than the contour: trimmed to it across, centred on it; higher too: trimmed both ways.
        {"Louver", false, "1000", "300", WorldPt3(0, 0, 150), 1000, 90, "x 60..940 y -19..0 z 150..450"},
        {"Louver", false, "1000", "600", WorldPt3(0, 0, 0), 1000, 90, "x 60..940 y -19..0 z 60..540"},
        // A kind of no height field (its 200 its own): centred by what it draws.
        {"Grille", false, "400", nullptr, WorldPt3(300, 0, 200), 400, 0, "x 300..700 y -19..0 z 200..400"},
        {"Rosette", false, "400", nullptr, WorldPt3(500, 0, 300), 400, 0, "x 300..700 y -19..0 z 200..400"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + (c.height ? c.height : "-"));
        const TXString name = TXString("Alt ") << ++n;
        MCObjectHandle symbol = d().CreateSymbolDefinition(name, nullptr);
        MCObjectHandle filling = d().CreatePluginObject(c.kind, WorldPt(0, 0), 0);
        d().SetRecordField(d().GetParametricRecord(filling), 1, c.width);
        if (c.height)
            d().SetRecordField(d().GetParametricRecord(filling), 2, c.height);
        d().AddToContainer(filling, symbol);
        MCObjectHandle frame = MakePanelFrame("", name.c_str(), c.resize);
        Build(frame);
        MCObjectHandle panel = nullptr;
        for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m))
            if (d().GetObjectType(m) == ObjectType::kPluginObject && d().PluginNameOf(d().SlotOf(m)) == c.kind)
                panel = m;
        ASSERT_NE(nullptr, panel);
        const WorldPt3 at = VWObjectHandle(panel).GetMatrixOffset3D();
        EXPECT_NEAR(c.at.x, at.x, 1e-6);
        EXPECT_NEAR(c.at.y, at.y, 1e-6) << "in the frame plane: no neighbour, no insertion marker";
        EXPECT_NEAR(c.at.z, at.z, 1e-6);
        EXPECT_NEAR(c.widthAfter, std::atof(d().GetRecordField(d().GetParametricRecord(panel), 1).c_str()), 1e-6);
        MCObjectHandle part = d().FirstMember(panel);
        ASSERT_NE(nullptr, part);
        EXPECT_NEAR(c.angle * M_PI / 180, d().GetObjectVariable(part, ObjectVariableSelector::kTextureRotation).realValue, 1e-9);
        const WorldCube b = VWObjectHandle(part).Get3DBounds();
        char box[96];
        std::snprintf(box, sizeof box, "x %g..%g y %g..%g z %g..%g", b.minX, b.maxX, b.minY, b.maxY, b.minZ, b.maxZ);
        EXPECT_EQ(c.part, std::string(box));
    }
}

TEST_F(FramePanelsTest, APerforatedMetalFillingIsMarkedSoInTheFrame)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Perforated Metal", "True"}, {"LOCHBLECH", "True"}, {"Louver", "False"}};
    int n = 0;
    for (const auto& [kind, marked] : cases) {
        SCOPED_TRACE(kind);
        RegisterFillingType(kind, true);
        const TXString name = TXString("Metal ") << ++n;
        MCObjectHandle symbol = d().CreateSymbolDefinition(name, nullptr);
        d().AddToContainer(d().CreatePluginObject(kind, WorldPt(0, 0), 0), symbol);
        MCObjectHandle frame = MakePanelFrame("", name.c_str());
        Build(frame);
        MCObjectHandle panel = nullptr;
        for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m))
            if (d().GetObjectType(m) == ObjectType::kPluginObject && d().PluginNameOf(d().SlotOf(m)) == kind)
                panel = m;
        ASSERT_NE(nullptr, panel);
        EXPECT_EQ(marked, d().GetRecordField(d().GetParametricRecord(panel), 12).bytes());
    }
}

// A back bead lies as deep as its own marker says, drawn back onto the marker of the profile it sits on
// when that has one: the bead's pieces span y from that offset over the bead's 14 of depth.
TEST_F(FramePanelsTest, ABeadLiesAtItsMarkerAgainstTheProfilesMarker)
{
    const struct {
        bool own, edge;
        double ownY, edgeY;
        double minY;  // of every piece of the back bead
    } cases[] = {
        {false, false, 0, 0, 0},
        {true, false, -3, 0, 3},     // its own marker only: lifted by its depth
        {true, true, -3, -10, -7},   // the profile's marker 10 deep, its own 3 deep
        {false, true, 0, -10, 0},    // the profile's marker alone moves nothing
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case its own bead and member profiles, so that no marker stays from another.
        const TXString bead = TXString(("Bead " + std::to_string(++n)).c_str());
        const TXString profile = TXString(("Stile " + std::to_string(n)).c_str());
        MakeProfileSymbol(bead, 8, 14);
        MakeProfileSymbol(profile, 60, 20);
        if (c.own)
            d().AddToContainer(Marker("Insertion Point Back Bead", 2, c.ownY), d().GetNamedObject(bead));
        if (c.edge)
            d().AddToContainer(Marker("Insertion Point Back Bead", 5, c.edgeY), d().GetNamedObject(profile));
        MCObjectHandle frame = MakePanelFrame("Panel 30");
        const MCObjectHandle record = d().GetParametricRecord(frame);
        d().SetRecordField(record, FrameField::kStileProfile, profile);
        d().SetRecordField(record, FrameField::kRailProfile, profile);
        d().SetRecordField(record, FrameField::kBackBead, bead);
        Build(frame);
        std::vector<double> minY;
        for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m)) {
            CuttingListInfo record;
            CNCInfo nc;
            if (ReadFirstCuttingListInfo(m, record, nc) && record.GetPartType() == 60)
                minY.push_back(VWObjectHandle(m).Get3DBounds().minY);
        }
        ASSERT_FALSE(minY.empty()) << c.own << c.edge;
        for (double y : minY)
            EXPECT_NEAR(c.minY, y, 1e-9) << c.own << c.edge;
    }
}
