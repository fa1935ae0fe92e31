// The machining collector: a workpiece group of the drawing becomes an NC workpiece with one machining per
// NC object, placed relative to the workpiece's origin, through groups, symbols and multi drillings.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "HostFixture.h"
#include "model/partlists/CNCInfo.h"
#include "LWNCBoards/machinings/NCBohrBearbeitung.h"
#include "LWNCBoards/machinings/NCLinienWerkzeuge.h"
#include "LWNCBoards/machinings/NCLochreihe.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/machinings/NCMachiningCollector.h"
#include "LWNCBoards/machinings/NCMaschinenMakro.h"
#include "LWNCBoards/machinings/NCNutFalzBase.h"
#include "LWNCBoards/machinings/NCSaegen.h"
#include "LWNCBoards/machinings/NCSchraegeBohrung.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "LWNCBoards/machinings/WorkpieceNCData.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/pio/PIOBase.h"
#include "core/settings/Singleton.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostResources.h"

namespace {

// Each test draws into a fresh host document and reads the result back through a new collector, so
// a test sees just the objects it placed itself.
class NCMachiningCollectorTest : public HostFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the group below is created in the host's document.
        HostFixture::SetUp();
        ResetSingletonRegistry();
        RegisterNCObjectTypes();
        // The group is created last and stands for the workpiece group that the collector is
        // given.
        fGroup = doc().CreateGroup();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the singletons go while the host is still
        // there.
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    static IHostDocument& doc() { return Host().Document(); }

    // A workpiece object 600 by 400 with its lower-left corner at `corner`, put into the container.
    MCObjectHandle Workpiece(MCObjectHandle container, const WorldPt& corner = WorldPt(1000, 500))
    {
        // The object carries the position and the rectangle inside it starts at its own (0, 0), so
        // `corner` alone decides the origin that machinings are measured from.
        MCObjectHandle w = Host().PluginObjects().CreatePluginObject("LW NC Workpiece Polygon", corner, 0);
        // The arguments run top, left, bottom, right: 400 high and 600 wide, which the tests read
        // back as GetWsX 600 and GetWsY 400.
        MCObjectHandle rect = doc().CreateRectangle(WorldRect(400, 0, 0, 600));
        // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and
        // compile only in void functions.
        EXPECT_TRUE(doc().AddToContainer(rect, w));
        EXPECT_TRUE(doc().AddToContainer(w, container));
        return w;
    }
    // Places an NC object by its type name in drawing coordinates. With the default workpiece
    // corner (1000, 500), a point (1100, 600) is expected back as (100, 100).
    static MCObjectHandle Object(MCObjectHandle container, const char* type, const WorldPt& at, double angle = 0)
    {
        MCObjectHandle o = Host().PluginObjects().CreatePluginObject(type, at, angle);
        EXPECT_TRUE(doc().AddToContainer(o, container));
        return o;
    }
    // Reads fGroup at the moment of the call, so a test can point fGroup at another group and
    // build again. The result is null when the group holds no workpiece.
    std::unique_ptr<NCWerkstueck> Build() { return NCMachiningCollector(fGroup).BuildWorkpiece(); }

    // The group the next Build reads. Some tests replace it to start over with an empty one.
    MCObjectHandle fGroup = nullptr;
};

// Three drillings at one point differ in BohrWinkel alone: 90 gives a vertical drilling, 0 a
// horizontal one, and 45 a slanted one that keeps its angle.
TEST_F(NCMachiningCollectorTest, DrillingsByTheirAngleRelativeToTheOrigin)
{
    Workpiece(fGroup);
    // The order of the angles fixes the indexes checked below, since machinings come out in the
    // order in which their objects were added.
    for (double angle : {90.0, 0.0, 45.0}) {
        MCObjectHandle d = Object(fGroup, "LW NC Drilling", WorldPt(1100, 600));
        PIOBaseHandler(d).SetReal("BohrWinkel", angle);
        PIOBaseHandler(d).SetReal("Durchmesser", 8);
    }
    const auto ws = Build();
    ASSERT_TRUE(ws);
    // Fatal, because the lines below index the machinings and would read past the end if one were
    // absent.
    ASSERT_EQ(ws->GetMachiningCount(), 3);
    EXPECT_NE(dynamic_cast<NCVertikaleBohrung*>(ws->GetMachining(0)), nullptr);
    EXPECT_NE(dynamic_cast<NCHorizontaleBohrung*>(ws->GetMachining(1)), nullptr);
    auto* slanted = dynamic_cast<NCSchraegeBohrung*>(ws->GetMachining(2));
    ASSERT_NE(slanted, nullptr);
    EXPECT_EQ(slanted->GetWinkel(), 45.0);
    // 1100 - 1000 in x and 600 - 500 in y: the position is counted from the workpiece's corner,
    // not from the drawing's origin.
    EXPECT_NEAR(ws->GetMachining(0)->GetX(), 100, 1e-9);
    EXPECT_NEAR(ws->GetMachining(0)->GetY(), 100, 1e-9);
    EXPECT_NEAR(ws->GetWsX(), 600, 1e-9);
    EXPECT_NEAR(ws->GetWsY(), 400, 1e-9);
}

// An older groove along its path: a half turn, whichever sign the matrix gives it, turns the groove.
TEST_F(NCMachiningCollectorTest, AGrooveAlongItsPathTurnedHalfWay)
{
    // The older type is registered by the test itself with three real fields, before an object of
    // it is created.
    std::vector<PluginFieldSpec> fields;
    for (const char* name : {"Breite", "Tiefe", "Abstand"}) {
        PluginFieldSpec f;
        f.name = name;
        f.type = RecordFieldType::kReal;
        f.defaultValue = "0";
        fields.push_back(f);
    }
    // The callback does nothing, so the groove consists of just the path set on it below.
    Host().PluginObjects().RegisterPluginType("Nut LW", fields, [](MCObjectHandle) {});
    // The second angle is a half turn short by 1e-8 degrees and with the other sign. On a path 100
    // long this shifts a point by about 2e-8, well inside the tolerance of 1e-6.
    for (double angle : {180.0, -179.99999999}) {
        SCOPED_TRACE(angle);
        // A new group for each angle, otherwise the second pass would also collect the groove of
        // the first and the count of 1 would fail.
        fGroup = doc().CreateGroup();
        Workpiece(fGroup);
        MCObjectHandle groove = Object(fGroup, "Nut LW", WorldPt(1300, 700), angle);
        // The path is given in the groove's own coordinates, a strip 100 by 8 from its insertion
        // point, before the turn.
        MCObjectHandle path = doc().CreatePolygon();
        for (const WorldPt& p : {WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 8), WorldPt(0, 8)})
            doc().AddVertex(path, p, 0, 0, true);
        ASSERT_TRUE(Host().PluginObjects().SetPluginPath(groove, path));
        const auto ws = Build();
        ASSERT_TRUE(ws);
        ASSERT_EQ(ws->GetMachiningCount(), 1);
        auto* nut = dynamic_cast<NCNut*>(ws->GetMachining(0));
        ASSERT_NE(nut, nullptr);
        const std::vector<WorldPt> outline = nut->GetOutlineCopy();
        ASSERT_EQ(outline.size(), 4u);
        // The third vertex (100, 8) turned by 180 is (-100, -8). The insertion point (1300, 700)
        // does not show in it, so the outline is kept relative to the groove's own position.
        EXPECT_NEAR(outline[2].x, -100, 1e-6);
        EXPECT_NEAR(outline[2].y, -8, 1e-6);
    }
}

// The angle picks the class for grid drillings and swaps the sides of the macro, while the saw is
// left with its default fields.
TEST_F(NCMachiningCollectorTest, GridDrillingsMacroAndSaw)
{
    Workpiece(fGroup);
    MCObjectHandle upright = Object(fGroup, "LW NC Grid Drilling", WorldPt(1000, 500), 90);
    // A pitch with a fraction, to tell cutting off from rounding: 32.9 must become 32, not 33.
    PIOBaseHandler(upright).SetReal("Raster", 32.9);
    // At 30 degrees the row follows neither axis, so it becomes the class for free directions
    // instead of NCLochreihe.
    Object(fGroup, "LW NC Grid Drilling", WorldPt(1000, 500), 30);
    MCObjectHandle macro = Object(fGroup, "LW NC Macro Object", WorldPt(1000, 500), 90);
    PIOBaseHandler(macro).SetReal("LineLength", 500);
    PIOBaseHandler(macro).SetReal("BoxWidth", 80);
    Object(fGroup, "LW NC Saw", WorldPt(1000, 500));
    const auto ws = Build();
    ASSERT_TRUE(ws);
    ASSERT_EQ(ws->GetMachiningCount(), 4);
    auto* row = dynamic_cast<NCLochreihe*>(ws->GetMachining(0));
    ASSERT_NE(row, nullptr);
    // Direction 2 is what a row placed at 90 degrees reports.
    EXPECT_EQ(row->GetDirection(), 2);
    EXPECT_EQ(row->GetPitch(), 32);
    EXPECT_NE(dynamic_cast<NCGridDrillingAnyDirection*>(ws->GetMachining(1)), nullptr);
    auto* m = dynamic_cast<NCMaschinenMakro*>(ws->GetMachining(2));
    ASSERT_NE(m, nullptr);
    // The macro stands at 90 degrees, so its extents change places: BoxWidth 80 is read as the
    // length and LineLength 500 as the width.
    EXPECT_EQ(m->GetLength(), 80.0);
    EXPECT_EQ(m->GetWidth(), 500.0);
    auto* saw = dynamic_cast<NCSaegen*>(ws->GetMachining(3));
    ASSERT_NE(saw, nullptr);
    // No field of the saw was set, so depth 10 and the switched-on tool correction come from the
    // defaults.
    EXPECT_EQ(saw->GetSchnitttiefe(), 10.0);
    EXPECT_TRUE(saw->GetWerkzeugkorrektur());
}

// Every line tool takes its length, width, side and tool from its object, placed from the origin.
TEST_F(NCMachiningCollectorTest, LineToolsTakeTheirLengthWidthSideAndTool)
{
    // The four types share one set of fields, so a single body can test them. SCOPED_TRACE names
    // the type in a failure.
    for (const char* type : {"LW NC Dado", "LW NC Rabbet", "LW NC Mitre", "LW NC Chamfer"}) {
        SCOPED_TRACE(type);
        fGroup = doc().CreateGroup();
        Workpiece(fGroup);
        // The handler keeps working on the placed object, and the fields are set before Build
        // reads them.
        PIOBaseHandler tool(Object(fGroup, type, WorldPt(1050, 520)));
        tool.SetReal("LineLength", 300);
        tool.SetReal("Breite", 12);
        tool.SetText("Side", "Right");
        tool.SetText("Werkzeug", "T7");
        tool.SetReal("Winkel", 45);
        const auto ws = Build();
        ASSERT_TRUE(ws);
        ASSERT_EQ(ws->GetMachiningCount(), 1);
        // The cast goes to the common base, since the values checked here are the ones the four
        // kinds share. Which derived class was made is not tested.
        const auto* line = dynamic_cast<const NCLinienWerkzeugBase*>(ws->GetMachining(0));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(300, line->GetLineLength());
        EXPECT_EQ(12, line->GetLineWidth());
        // The text "Right" of the Side field arrives as the number 2.
        EXPECT_EQ(2, line->GetLineSide());
        EXPECT_EQ("T7", line->GetToolID().bytes());
        // 1050 - 1000 is 50 and 520 - 500 is 20, counted from the workpiece's corner.
        EXPECT_NEAR(50, line->GetX(), 1e-9);
        EXPECT_NEAR(20, line->GetY(), 1e-9);
    }
}

// Covers objects that are not in the group directly. Their drillings must be read at the place
// where the symbol or multi drilling puts them, and the drawing must look the same afterwards.
TEST_F(NCMachiningCollectorTest, SymbolsAndMultiDrillingsArePlacedAndLeaveNothingBehind)
{
    // With the workpiece at (0, 0), drawing coordinates and workpiece coordinates are equal, so
    // the expected numbers show just the placement.
    Workpiece(fGroup, WorldPt(0, 0));
    MCObjectHandle def = Host().Resources().CreateSymbolDefinition("Holes");
    // The drilling lies off the definition's origin, otherwise turning the symbol would not move
    // it and a lost rotation would go unnoticed.
    MCObjectHandle inDef = Host().PluginObjects().CreatePluginObject("LW NC Drilling", WorldPt(10, 0), 0);
    PIOBaseHandler(inDef).SetReal("BohrWinkel", 90);
    ASSERT_TRUE(doc().AddToContainer(inDef, def));
    MCObjectHandle symbol = doc().CreateSymbol(def, WorldPt3(100, 0, 0), 90);
    ASSERT_TRUE(doc().AddToContainer(symbol, fGroup));

    MCObjectHandle multi = Object(fGroup, "Multi drilling", WorldPt(200, 100));
    // The two drillings are placed relative to the multi drilling at (200, 100), so they are
    // expected at (200, 100) and (232, 100).
    for (double x : {0.0, 32.0}) {
        MCObjectHandle d = Host().PluginObjects().CreatePluginObject("LW NC Drilling", WorldPt(x, 0), 0);
        PIOBaseHandler(d).SetReal("BohrWinkel", 90);
        ASSERT_TRUE(doc().AddToContainer(d, multi));
    }

    // Taken after the last object is in place, so a difference in the later dump can come from
    // Build alone.
    const std::string before = DumpDrawing(host().drawing());
    const auto ws = Build();
    // Checked before the fatal assertions, so a changed drawing is reported even when the
    // workpiece is not found.
    EXPECT_EQ(DumpDrawing(host().drawing()), before) << "the placed copies are gone";
    ASSERT_TRUE(ws);
    // One drilling from the symbol and two from the multi drilling. The multi drilling itself adds
    // no machining of its own.
    ASSERT_EQ(ws->GetMachiningCount(), 3);
    // (10, 0) turned by 90 is (0, 10), placed at (100, 0).
    EXPECT_NEAR(ws->GetMachining(0)->GetX(), 100, 1e-9);
    EXPECT_NEAR(ws->GetMachining(0)->GetY(), 10, 1e-9);
    EXPECT_NEAR(ws->GetMachining(1)->GetX(), 200, 1e-9);
    EXPECT_NEAR(ws->GetMachining(2)->GetX(), 232, 1e-9);
    EXPECT_NEAR(ws->GetMachining(2)->GetY(), 100, 1e-9);
}

// The workpiece is looked for through groups and symbols alike.
TEST_F(NCMachiningCollectorTest, AWorkpieceInAGroupOrASymbolIsFound)
{
    MCObjectHandle inner = doc().CreateGroup();
    ASSERT_TRUE(doc().AddToContainer(inner, fGroup));
    Workpiece(inner);
    auto ws = Build();
    ASSERT_TRUE(ws) << "in a group";
    EXPECT_NEAR(ws->GetWsX(), 600, 1e-9);

    // Starts over with an empty group, so the workpiece from the first half cannot be the one that
    // is found.
    fGroup = doc().CreateGroup();
    MCObjectHandle def = Host().Resources().CreateSymbolDefinition("Board");
    // The workpiece goes into the definition, and the group receives just a symbol of it.
    Workpiece(def, WorldPt(0, 0));
    ASSERT_TRUE(doc().AddToContainer(doc().CreateSymbol(def, WorldPt3(100, 0, 0), 0), fGroup));
    ws = Build();
    ASSERT_TRUE(ws) << "in a symbol";
    // The symbol stands at x 100, but the size stays 600: placing moves the workpiece without
    // changing its extents.
    EXPECT_NEAR(ws->GetWsX(), 600, 1e-9);
}

// Five NC objects and a loose polygon lead to three machinings, two log entries and one sync
// rectangle.
TEST_F(NCMachiningCollectorTest, WalkOrderCountertopDrillingsAndFreePolygons)
{
    Workpiece(fGroup);
    PIOBaseHandler(Object(fGroup, "LW NC Drilling", WorldPt(1000, 500))).SetReal("BohrWinkel", 90);
    MCObjectHandle inner = doc().CreateGroup();
    ASSERT_TRUE(doc().AddToContainer(inner, fGroup));
    // The dado sits in a nested group between the drilling and the saw. It must come out second,
    // so a group is entered where it stands and not after its siblings.
    Object(inner, "LW NC Dado", WorldPt(1000, 500));
    Object(fGroup, "LW NC Countertop Drilling", WorldPt(1000, 500));
    // Two objects of the unsupported type, to show that the message is logged for each object and
    // not once per type.
    Object(fGroup, "LW NC Countertop Drilling", WorldPt(1000, 500));
    Object(fGroup, "LW NC Saw", WorldPt(1000, 500));
    MCObjectHandle free = doc().CreatePolygon();
    for (const WorldPt& p : {WorldPt(1010, 510), WorldPt(1050, 510), WorldPt(1050, 530)})
        doc().AddVertex(free, p, 0, 0, true);
    // A plain polygon directly in the group is no machining; it is taken up as a sync rectangle.
    ASSERT_TRUE(doc().AddToContainer(free, fGroup));

    const auto ws = Build();
    ASSERT_TRUE(ws);
    ASSERT_EQ(ws->GetMachiningCount(), 3);
    EXPECT_NE(dynamic_cast<NCVertikaleBohrung*>(ws->GetMachining(0)), nullptr);
    EXPECT_NE(dynamic_cast<NCLinienNut*>(ws->GetMachining(1)), nullptr);
    EXPECT_NE(dynamic_cast<NCSaegen*>(ws->GetMachining(2)), nullptr);
    ASSERT_EQ(ws->GetSyncRectangleCount(), 1);
    // The rectangle keeps drawing coordinates: 1010 is the polygon's smallest x, whereas counted
    // from the workpiece's corner it would be 10.
    EXPECT_EQ(ws->GetSyncRectangle(0).left, 1010.0);

    const NCLogger& log = NCLogger::Instance();
    // The exact count requires that the logger starts the test without entries from earlier tests.
    ASSERT_EQ(log.GetCount(), 2);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_STREQ(log.GetEntry(i).GetText().c_str(),
                     "Objects of type 'LW NC Countertop Drilling' are not supported in NC-Export");
}

// Builds from the same object twice, first unsized and without a cutting list record, then with
// both, to show which values depend on them.
TEST_F(NCMachiningCollectorTest, WorkpieceOutlineAllowancesStopCornerAndGrain)
{
    MCObjectHandle w = Host().PluginObjects().CreatePluginObject("LW NC Workpiece Polygon", WorldPt(0, 0), 90);
    MCObjectHandle outline = doc().CreatePolygon();
    // The outline starts at x -5 on purpose, so that its shift to 0 can be seen in the contour.
    for (const WorldPt& p : {WorldPt(-5, 0), WorldPt(300, 0), WorldPt(300, 200), WorldPt(-5, 200)})
        doc().AddVertex(outline, p, 0, 0, true);
    ASSERT_TRUE(doc().AddToContainer(outline, w));
    ASSERT_TRUE(doc().AddToContainer(w, fGroup));
    PIOBaseHandler h(w);
    // Both allowances are set from the start, so the zeros in the first build are due to the
    // missing Formatiert flag.
    h.SetReal("ZugabeX", 3);
    h.SetReal("ZugabeY", 4);
    h.SetText("AnschlagPosition", "3");
    h.SetBool("MaserrichtungQuer", true);
    h.SetText("ObjektID", "U1-Side");
    h.SetReal("StaerkeKante4", 1.5);
    h.SetText("ArtNrKanteU", "E-U");

    {
        const auto ws = Build();
        ASSERT_TRUE(ws);
        EXPECT_EQ(ws->GetZugabeX(), 0.0) << "not sized: no allowance";
        EXPECT_EQ(ws->GetZugabeY(), 0.0);
        // The field holds "3", and the workpiece of this object placed at 90 degrees reports
        // corner 4.
        EXPECT_EQ(ws->GetAnschlagPosition().Get(), 4);
        EXPECT_EQ(ws->GetGrainCode(), 1);
        // The older edge field reaches the bottom (front) edge with the bottom article number; the stop corner
        // 4 measures y from the far edge, so the program has it on its BACK.
        EXPECT_EQ(ws->GetEdgeThickness(NCWerkstueck::kBack), 1.5);
        EXPECT_STREQ(ws->GetEdgeArticleNumber(NCWerkstueck::kBack).c_str(), "E-U");
        // Starts above every x of the outline. Should the contour be empty, the value stays at 1e9
        // and the check fails instead of passing unnoticed.
        double minX = 1e9;
        for (const NCPolyLineSegment& s : ws->GetContour())
            minX = std::min({minX, s.GetStart().x, s.GetEnd().x});
        EXPECT_NEAR(minX, 0, 1e-9) << "the outline is moved by +5";
    }
    // The object ID can be asked for without building the workpiece first.
    EXPECT_STREQ(NCMachiningCollector(fGroup).GetWorkpieceObjectID().c_str(), "U1-Side");

    h.SetBool("Formatiert", true);
    CuttingListInfo record;
    // Grain 0 contradicts the cross-grain field, which gave code 1 above, so the second build
    // shows which of the two decides.
    record.SetGrain(0);
    CNCInfo nc;
    WriteCuttingListInfo(CADObject(w), record, nc);
    // Makes sure the record is really attached, as the grain check below would otherwise test
    // something else.
    ASSERT_TRUE(WorkpieceNCData(w).HasCuttingListInfo());
    const auto ws = Build();
    ASSERT_TRUE(ws);
    EXPECT_EQ(ws->GetZugabeX(), 3.0);
    EXPECT_TRUE(ws->IsZuschnittVorhanden());
    EXPECT_EQ(ws->GetGrainCode(), 0) << "the record's grain wins over the cross-grain field";
}

// Without a workpiece the result is null and the object ID empty. The rest checks that a symbol
// inside its own definition does not keep the walk running forever.
TEST_F(NCMachiningCollectorTest, NoWorkpieceAndSelfContainingSymbolsEnd)
{
    Object(fGroup, "LW NC Drilling", WorldPt(0, 0));
    EXPECT_FALSE(Build());
    EXPECT_TRUE(NCMachiningCollector(fGroup).GetWorkpieceObjectID().IsEmpty());

    MCObjectHandle def = Host().Resources().CreateSymbolDefinition("Loop");
    // A symbol of the definition, put into that same definition, is what closes the loop.
    MCObjectHandle self = doc().CreateSymbol(def, WorldPt3(0, 0, 0), 0);
    // The host may refuse the loop; the walk must end either way.
    doc().AddToContainer(self, def);
    MCObjectHandle looped = doc().CreateGroup();
    MCObjectHandle outer = doc().CreateSymbol(def, WorldPt3(0, 0, 0), 0);
    ASSERT_TRUE(doc().AddToContainer(outer, looped));
    const std::string before = DumpDrawing(host().drawing());
    // The collector is started once on a group and once on the symbol itself. Both must end with
    // null, as the definition holds no workpiece yet.
    EXPECT_FALSE(NCMachiningCollector(looped).BuildWorkpiece());
    EXPECT_FALSE(NCMachiningCollector(outer).BuildWorkpiece());
    EXPECT_EQ(DumpDrawing(host().drawing()), before);

    // With a workpiece in the looping definition the walk still ends, and the symbol is read placed.
    Workpiece(def, WorldPt(0, 0));
    // The same symbol handle is used again; it now finds the workpiece because its definition has
    // gained one.
    const auto ws = NCMachiningCollector(outer).BuildWorkpiece();
    ASSERT_TRUE(ws);
    // The inner symbol of the loop adds nothing to the list of machinings.
    EXPECT_EQ(ws->GetMachiningCount(), 0);
}

}  // namespace
