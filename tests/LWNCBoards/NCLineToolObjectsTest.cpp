// The line-tool NC objects: the board frame, the chamfer and the dado.

#include <gtest/gtest.h>

#include <vector>

#include "HostFixture.h"
#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCLineToolObjects.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/PIOBase.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

constexpr uint16_t kRedIndex = 181;

class NCLineToolObjectsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        RegisterNCObjectTypes();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    MCObjectHandle Place(const char* type, std::initializer_list<std::pair<const char*, const char*>> values)
    {
        MCObjectHandle object = Host().PluginObjects().CreatePluginObject(type, WorldPt(0, 0), 0);
        PIOBaseHandler h(object);
        for (const auto& [name, value] : values)
            h.SetText(name, value);
        d().ResetObject(object);
        return object;
    }
    // Sets the parameter as the palette does: the field, then the change event with its index, then a reset.
    void Change(MCObjectHandle object, const char* name, const char* value,
                int32_t (*handler)(MCObjectHandle, int32_t))
    {
        PIOBaseHandler h(object);
        h.SetText(name, value);
        EXPECT_EQ(0, handler(object, h.GetFieldIndex(name)));
        d().ResetObject(object);
    }
    WorldRect Box(MCObjectHandle h)
    {
        WorldRect r;
        d().GetRectangle(h, r);
        return r;
    }
    std::vector<MCObjectHandle> Members(MCObjectHandle container, int16_t type = 0)
    {
        std::vector<MCObjectHandle> out;
        for (MCObjectHandle m = d().FirstMember(container); m; m = d().NextObject(m))
            if (!type || d().GetObjectType(m) == type)
                out.push_back(m);
        return out;
    }
    std::vector<MCObjectHandle> Drawn(int16_t type = 0) { return Members(d().ActiveLayer(), type); }
    WorldPt Vertex(MCObjectHandle h, int16_t i)
    {
        WorldPt p;
        int16_t type = 0;
        double radius = 0;
        d().GetVertex(h, i, p, type, radius);
        return p;
    }
    uint16_t PenColor(MCObjectHandle h)
    {
        ObjectColors c;
        return d().GetColors(h, c) ? c.penFore : 0;
    }
};

void ExpectNear(const WorldPt& expected, const WorldPt& actual, const char* what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-9) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-9) << what;
}

}  // namespace

TEST_F(NCLineToolObjectsTest, BoardFrameIsADashedStripWithTheGroupLabelSizedByTheLayerScale)
{
    const struct {
        const char* group;
        const char* show;
        const char* label;  // null: no text
    } cases[] = {
        {"0", "True", "KPS"}, {"32", "True", "KPB"}, {"11", "True", "KSB"}, {"1008", "True", "MP"},
        {"3", "True", nullptr}, {"4", "True", nullptr}, {"1008", "False", nullptr},
    };
    for (const auto& c : cases) {
        MCObjectHandle frame = Place("LW NC Board Frame",
                                     {{"LineLength", "300"}, {"BoxWidth", "40"}, {"ShowBaugruppe", c.show}, {"Baugruppe", c.group}});
        const auto boxes = Members(frame, ObjectType::kRectangle);
        ASSERT_EQ(1u, boxes.size()) << c.group;
        EXPECT_EQ(NCLineStyle::kDash10, d().GetLineStyle(boxes[0]));
        EXPECT_EQ(0, d().GetFillPattern(boxes[0]));
        const WorldRect r = Box(boxes[0]);
        EXPECT_DOUBLE_EQ(-20, r.bottom);
        EXPECT_DOUBLE_EQ(300, r.right);
        const auto texts = Members(frame, ObjectType::kText);
        if (!c.label) {
            EXPECT_TRUE(texts.empty()) << c.group << " " << c.show;
            continue;
        }
        ASSERT_EQ(1u, texts.size()) << c.group;
        EXPECT_EQ(TXString(c.label), d().GetText(texts[0])) << c.group;
        EXPECT_DOUBLE_EQ(12, d().GetObjectVariable(texts[0], TextVariable::kCharacterSize).realValue);
    }

    MCObjectHandle line = Place("LW NC Board Frame", {{"LineLength", "300"}, {"BoxWidth", "0"}});
    const auto lines = Members(line, ObjectType::kLine);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(NCLineStyle::kDash10, d().GetLineStyle(lines[0]));
    EXPECT_TRUE(Members(line, ObjectType::kRectangle).empty());

    for (const auto& [scale, size] : std::vector<std::pair<double, double>>{
             {1.5, 12}, {1.0, 12}, {1.0 - 1e-14, 12}, {0.5, 10}, {0.2, 10}, {0.19, 8}, {0.1, 8}, {0.09, 3}, {0, 3}})
        EXPECT_DOUBLE_EQ(size, NCBoardFrameTextSize(scale)) << scale;
    ObjectVariable v;
    v.kind = ObjectVariable::kReal;
    v.realValue = 0.19;
    d().SetObjectVariable(Host().Classes().ActiveLayer(), LayerVariable::kScale, v);
    MCObjectHandle small = Place("LW NC Board Frame",
                                 {{"LineLength", "300"}, {"BoxWidth", "40"}, {"ShowBaugruppe", "True"}, {"Baugruppe", "2"}});
    const auto label = Members(small, ObjectType::kText);
    ASSERT_EQ(1u, label.size());
    EXPECT_EQ(TXString("FB"), d().GetText(label[0]));
    EXPECT_DOUBLE_EQ(8, d().GetObjectVariable(label[0], TextVariable::kCharacterSize).realValue);
}

TEST_F(NCLineToolObjectsTest, DadoFlipKeepsTheGrooveAndTwoFlipsRestoreEveryParameter)
{
    MCObjectHandle dado = Place("LW NC Dado", {{"LineLength", "200"}, {"Breite", "8"}, {"Side", "Right"},
                                               {"AbstandVomRand", "20"}, {"Kante", "Right"}, {"EingesetztStart", "True"}});
    auto strip = [&] {
        const auto boxes = Members(dado, ObjectType::kRectangle);
        EXPECT_EQ(1u, boxes.size());
        return boxes.empty() ? WorldRect() : Box(boxes[0]);
    };
    EXPECT_DOUBLE_EQ(-20, strip().bottom);
    EXPECT_DOUBLE_EQ(-12, strip().top);
    PIOBaseHandler h(dado);
    Change(dado, "InvertRichtung", "True", &NCDadoObject::OnParameterChanged);
    EXPECT_EQ(TXString("Left"), h.GetText("Side"));
    EXPECT_EQ(TXString("Left"), h.GetText("Kante"));
    EXPECT_FALSE(h.GetBool("EingesetztStart"));
    EXPECT_TRUE(h.GetBool("EingesetztEnde"));
    EXPECT_DOUBLE_EQ(-20, strip().bottom) << "the groove stays where it lies";
    EXPECT_DOUBLE_EQ(-12, strip().top);
    const auto arrows = Members(dado, ObjectType::kPolygon);
    ASSERT_EQ(1u, arrows.size());
    EXPECT_LT(Vertex(arrows[0], 3).x, 100) << "the arrowhead points -x";

    Change(dado, "InvertRichtung", "False", &NCDadoObject::OnParameterChanged);
    EXPECT_EQ(TXString("Right"), h.GetText("Side"));
    EXPECT_EQ(TXString("Right"), h.GetText("Kante"));
    EXPECT_TRUE(h.GetBool("EingesetztStart"));
    EXPECT_FALSE(h.GetBool("EingesetztEnde"));

    // A middle edge stays, and a change of another parameter swaps nothing.
    Change(dado, "Kante", "Middle", &NCDadoObject::OnParameterChanged);
    EXPECT_EQ(TXString("Right"), h.GetText("Side"));
    Change(dado, "InvertRichtung", "True", &NCDadoObject::OnParameterChanged);
    EXPECT_EQ(TXString("Middle"), h.GetText("Kante"));
    EXPECT_EQ(TXString("Left"), h.GetText("Side"));
    EXPECT_DOUBLE_EQ(-24, strip().bottom);

    // A groove laid along a path is outlined by its path alone.
    MCObjectHandle along = Host().PluginObjects().CreatePluginObject("LW NC Dado", WorldPt(0, 0), 0);
    MCObjectHandle path = d().CreatePolygon();
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 8), WorldPt(0, 8)})
        d().AddVertex(path, p, 0, 0, true);
    Host().PluginObjects().SetPluginPath(along, path);
    PIOBaseHandler(along).SetText("LineLength", "50");
    d().ResetObject(along);
    EXPECT_TRUE(Members(along, ObjectType::kRectangle).empty());
    EXPECT_TRUE(Members(along, ObjectType::kPolygon).size() <= 1u) << "the path itself";
}

TEST_F(NCLineToolObjectsTest, ChamferFlipsItsSideAndACentredOneStaysWhereItIs)
{
    const struct {
        const char* side;
        const char* flipped;
        double bottom;
    } cases[] = {{"Right", "Left", -10}, {"Left", "Right", 0}, {"Middle", "Middle", -5}, {"", "", -5}};
    for (const auto& c : cases) {
        MCObjectHandle chamfer = Place("LW NC Chamfer", {{"LineLength", "100"}, {"Breite", "10"}, {"Side", c.side}});
        PIOBaseHandler h(chamfer);
        for (const char* invert : {"True", "False", "True"}) {
            const auto boxes = Members(chamfer, ObjectType::kRectangle);
            ASSERT_EQ(1u, boxes.size());
            EXPECT_DOUBLE_EQ(c.bottom, Box(boxes[0]).bottom) << c.side;
            Change(chamfer, "InvertRichtung", invert, &NCChamferObject::OnParameterChanged);
        }
        EXPECT_EQ(TXString(c.flipped), h.GetText("Side"));
    }
    MCObjectHandle line = Place("LW NC Chamfer", {{"LineLength", "100"}, {"Breite", "0"}, {"Side", "Left"}});
    EXPECT_EQ(1u, Members(line, ObjectType::kLine).size());
    EXPECT_EQ(1u, Members(line, ObjectType::kPolygon).size()) << "the arrowhead";
}
