// Drawn shapes into NC objects: each kind by its choice, the faults that must keep the source, the
// workpiece around the results, the contours of every kind, and the command as one undo step.

#include "UiFixture.h"

#include <cmath>
#include <string>

#include "LWNCBoards/convert/NCConvertObjects.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "LWNCBoards/machinings/XPIOPolyLine.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "hostobjects/records/NCObjectKindNames.h"
#include "hostobjects/pio/PIOBase.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostResources.h"
#include "sdk/IHostUndo.h"

namespace {

using namespace NCConvertChoice;

// Gives the tests a document in which the NC object types are known, plus short ways to describe
// results: members as names, alerts as texts, places as points. Sources are made straight in the
// host document, and the conversion is called directly except in the undo test, which runs the
// whole command.
class NCConvertObjectsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        // This placement lives outside the fixture, so it is set back for each test; otherwise a
        // value left by an earlier one could shift the workpieces.
        WorkpiecePlacement = WorldPt(0, 0);
        // Without this registration the host cannot create the contours, which is the very case
        // NCContourFailureTest builds on.
        RegisterNCObjectTypes();
        // Anything raised during the setup is dropped, so the tests can compare the complete list
        // of alerts with their own.
        alerts().ClearRecords();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    IHostDocument& doc() { return Host().Document(); }
    static NCConvertOptions Options()
    {
        // The same choices that the options dialog offers on first use. Tests change single
        // fields; a workpiece is made only where a test asks for one.
        NCConvertOptions o;
        o.circleChoice = kVerticalDrilling;
        o.rectangleChoice = kContour;
        o.roundedRectangleChoice = kRectangularPocket;
        o.lineChoice = kHorizontalDrilling;
        o.contourChoice = kContour;
        o.extrudeChoice = kContour;
        return o;
    }
    std::vector<std::string> Members(MCObjectHandle group)
    {
        std::vector<std::string> out;
        for (MCObjectHandle m = doc().FirstMember(group); m; m = doc().NextObject(m)) {
            const TXString name = GetPluginTypeName(m);
            // Plug-in objects appear under their type name and all others as their type number, so
            // one list can show converted and unconverted members together.
            out.push_back(name.IsEmpty() ? std::to_string(doc().GetObjectType(m)) : std::string(name.c_str()));
        }
        return out;
    }
    std::vector<std::string> AlertTexts()
    {
        std::vector<std::string> out;
        for (const AlertRecord& r : alerts().Records())
            out.push_back(r.text.c_str());
        return out;
    }
    static WorldPt Location(MCObjectHandle h)
    {
        TransformMatrix m;
        Host().Document().GetMatrix(h, m);
        return WorldPt(m.Offset().x, m.Offset().y);
    }
    static double Real(MCObjectHandle h, const char* name) { return PIOBaseHandler(h).GetReal(name); }
    MCObjectHandle Extrude(double height, double bottom = 0)
    {
        // The height is measured from the bottom: 19 from -2 ends at 17. The base is 100 wide and
        // 50 high, as WorldRect takes top, left, bottom and right.
        const MCObjectHandle e = doc().CreateExtrude(bottom, bottom + height);
        doc().AddToContainer(doc().CreateRectangle(WorldRect(50, 0, 0, 100)), e);
        return e;
    }
    MCObjectHandle Plugin(const char* type)
    {
        // A type is registered once and then reused, so a test may ask for the same name several
        // times. The registered callback does nothing, which leaves the object as it was created.
        if (!Host().PluginObjects().IsPluginTypeRegistered(type))
            Host().PluginObjects().RegisterPluginType(type, {}, [](MCObjectHandle) {});
        return Host().PluginObjects().CreatePluginObject(type, WorldPt(0, 0), 0);
    }
};

TEST_F(NCConvertObjectsTest, EmptySelectionGivesAnEmptyGroupAndTheWorkpieceAlert)
{
    // Without a source there is no box to lay a workpiece around, so asking for one must end in
    // the alert and a null handle. The group for the machinings is made all the same.
    NCConvertOptions o = Options();
    o.createWorkpiece = true;
    const NCConvertResult r = ConvertObjectsToNCMachinings({}, o);
    ASSERT_NE(r.machiningGroup, nullptr);
    EXPECT_TRUE(Members(r.machiningGroup).empty());
    EXPECT_EQ(r.workpiece, nullptr);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"The workpiece could not be created."});
}

TEST_F(NCConvertObjectsTest, EachKindByItsChoice)
{
    const MCObjectHandle line = doc().CreateLine(WorldPt(10, 20), WorldPt(10, 120));
    const MCObjectHandle circle = doc().CreateArc(WorldRect(105, 95, 95, 105), 0, 360);
    const MCObjectHandle text = doc().CreateText(WorldPt(0, 0), "note");
    // Top and bottom are both 0, so this rectangle has no height and cannot be converted. It is
    // the one source meant to fail among three that work.
    const MCObjectHandle flat = doc().CreateRectangle(WorldRect(0, 0, 0, 80));
    NCConvertOptions o = Options();
    o.circleChoice = kRectangularPocket;
    const NCConvertResult r = ConvertObjectsToNCMachinings({line, circle, text, flat}, o);
    EXPECT_TRUE(r.error) << "the flat rectangle";
    EXPECT_EQ(doc().GetObjectType(flat), ObjectType::kRectangle) << "it stays";
    const std::vector<std::string> members = Members(r.machiningGroup);
    // The text has no plug-in name and shows up as its type number 10: it moves into the group as
    // it is.
    ASSERT_EQ(members, (std::vector<std::string>{"LW NC Drilling", "LW NC Rectangular Pocket", "10"}));
    // Type 0 is what the host gives for an object that no longer exists, so these lines check that
    // the sources are gone.
    EXPECT_EQ(doc().GetObjectType(line), 0);
    EXPECT_EQ(doc().GetObjectType(circle), 0);
    // The line's drilling lies at its start, as deep as the line is long, turned as it runs.
    const MCObjectHandle drilling = doc().FirstMember(r.machiningGroup);
    EXPECT_DOUBLE_EQ(Location(drilling).x, 10);
    EXPECT_DOUBLE_EQ(Location(drilling).y, 20);
    EXPECT_DOUBLE_EQ(Real(drilling, "BohrTiefe"), 100);
    EXPECT_DOUBLE_EQ(Real(drilling, "RotationZ"), 90);
    EXPECT_DOUBLE_EQ(Real(drilling, "BohrWinkel"), 0);
    // The circle of radius 5 is a 10 x 10 pocket from the middle of its square's left side.
    const MCObjectHandle pocket = doc().NextObject(drilling);
    EXPECT_DOUBLE_EQ(Real(pocket, "LineLength"), 10);
    EXPECT_DOUBLE_EQ(Real(pocket, "BoxWidth"), 10);
    EXPECT_DOUBLE_EQ(Real(pocket, "CornerRadius"), 5);
    EXPECT_DOUBLE_EQ(Location(pocket).x, 95);
    EXPECT_DOUBLE_EQ(Location(pocket).y, 100);
    // One failed source gives a single message and does not take back what was made from the
    // others.
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"There were erros while converting the objects."});
}

// Each creator at its own place (the corner itself or the middle of the side across the direction), turned
// as its source runs, with its own size parameters, under the current and the older type names.
TEST_F(NCConvertObjectsTest, CreatorsTakeTheirPlaceTurnAndSizes)
{
    // The turn is read from the object's matrix. The horizontal drilling expects 0 there because
    // its direction goes into RotationZ, and a turn in both places would count twice. The place
    // (-10, 0) is the middle of the short side: (0, 10) before the quarter turn.
    struct Case {
        bool line;
        int32_t choice;
        const char* name;
        const char* legacyName;
        WorldPt at;
        double turn;
        std::vector<std::pair<const char*, double>> reals;
    };
    // A 100 x 20 rectangle turned a quarter about its corner (0, 0), and a line of 100 running up from (10, 20).
    const std::vector<Case> cases = {
        {false, kDado, "LW NC Dado", "Dado LW (Line)", WorldPt(-10, 0), 90,
         {{"LineLength", 100}, {"Breite", 20}, {"AbstandVomRand", 0}}},
        {false, kRabbet, "LW NC Rabbet", "Rabbet LW (Line)", WorldPt(0, 0), 90, {{"LineLength", 100}, {"Breite", 20}}},
        {false, kMacro, "LW NC Macro Object", "NC Macro", WorldPt(0, 0), 90, {{"LineLength", 100}, {"BoxWidth", 20}}},
        {false, kBoardFrame, "LW NC Board Frame", "Board Frame", WorldPt(-10, 0), 90,
         {{"LineLength", 100}, {"BoxWidth", 20}}},
        {false, kRectangularPocket, "LW NC Rectangular Pocket", "LW NC Rectangular Pocket", WorldPt(-10, 0), 90,
         {{"LineLength", 100}, {"BoxWidth", 20}}},
        {true, kSawCut, "LW NC Saw", "Saw", WorldPt(10, 20), 90, {{"LineLength", 100}}},
        {true, kGridDrilling, "LW NC Grid Drilling", "Grid Drilling", WorldPt(10, 20), 90, {{"LineLength", 100}}},
        {true, kHorizontalDrilling, "LW NC Drilling", "Drilling", WorldPt(10, 20), 0,
         {{"BohrTiefe", 100}, {"RotationZ", 90}, {"BohrWinkel", 0}}},
    };
    for (const bool legacy : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (legacy ? " (older names)" : ""));
            const MCObjectHandle group = doc().CreateGroup();
            MCObjectHandle source = nullptr;
            if (c.line) {
                source = doc().CreateLine(WorldPt(10, 20), WorldPt(10, 120));
            } else {
                source = doc().CreateRectangle(WorldRect(20, 0, 0, 100));
                doc().RotateInPlan(source, WorldPt(0, 0), 90);
            }
            NCConvertOptions o = Options();
            (c.line ? o.lineChoice : o.rectangleChoice) = c.choice;
            // The first flag picks the older type names; the second, for the contour's legacy
            // name, stays off. A new context for each case also keeps the box count below at one.
            NCConvertContext context(legacy, false);
            bool cannot = false, error = false;
            // Called for a single source, so the result and both flags can be checked without the
            // alerts and the workpiece of the full conversion.
            const MCObjectHandle made = ConvertObjectToNCMachining(source, group, o, context, cannot, error);
            ASSERT_NE(made, nullptr);
            EXPECT_FALSE(cannot || error);
            EXPECT_EQ(std::string(GetPluginTypeName(made).c_str()), legacy ? c.legacyName : c.name);
            EXPECT_EQ(doc().GetObjectType(source), 0) << "the source goes";
            EXPECT_NEAR(Location(made).x, c.at.x, 1e-9);
            EXPECT_NEAR(Location(made).y, c.at.y, 1e-9);
            TransformMatrix m;
            doc().GetMatrix(made, m);
            // The first two matrix values are the direction of the object's own x axis; atan2
            // makes an angle of them, and acos(-1) is pi, which turns it into degrees.
            EXPECT_NEAR(std::atan2(m.v[1], m.v[0]) * 180 / std::acos(-1.0), c.turn, 1e-9);
            for (const auto& [parameter, value] : c.reals)
                EXPECT_NEAR(Real(made, parameter), value, 1e-9) << parameter;
            ASSERT_EQ(context.boxes.size(), 1u);
            EXPECT_NEAR(context.boxes[0].Width(), c.line ? 0 : 20, 1e-9);
            EXPECT_NEAR(context.boxes[0].Height(), 100, 1e-9);
        }
    }
}

TEST_F(NCConvertObjectsTest, RoundedRectanglesAndRectanglesAsPockets)
{
    // The two corner sizes differ, and a pocket has just one corner radius, so this shape is
    // reported and stays while the other two are converted.
    const MCObjectHandle unequal = doc().CreateRoundRect(WorldPt(0, 0), WorldPt(1, 0), 100, 50, 10, 6);
    const MCObjectHandle equal = doc().CreateRoundRect(WorldPt(200, 0), WorldPt(1, 0), 100, 50, 8, 8);
    const MCObjectHandle rect = doc().CreateRectangle(WorldRect(50, 400, 0, 500));
    NCConvertOptions o = Options();
    o.rectangleChoice = kRectangularPocket;
    const NCConvertResult r = ConvertObjectsToNCMachinings({unequal, equal, rect}, o);
    EXPECT_TRUE(r.error);
    EXPECT_EQ(doc().GetObjectType(unequal), ObjectType::kRoundRect);
    ASSERT_EQ(Members(r.machiningGroup), (std::vector<std::string>{"LW NC Rectangular Pocket", "LW NC Rectangular Pocket"}));
    const MCObjectHandle rounded = doc().FirstMember(r.machiningGroup);
    // The rounded rectangle was made with 8, and the pocket gets 4: the source gives the full
    // corner size, the pocket takes half of it as radius.
    EXPECT_DOUBLE_EQ(Real(rounded, "CornerRadius"), 4);
    // The pocket starts at the middle of its short side, half of 50.
    EXPECT_DOUBLE_EQ(Location(rounded).y, 25);
    // A plain rectangle leaves the pocket's own corner radius.
    EXPECT_DOUBLE_EQ(Real(doc().NextObject(rounded), "CornerRadius"), 0);
}

TEST_F(NCConvertObjectsTest, WorkpieceAroundTheResultsAndTheCommonThickness)
{
    struct Case {
        double first, second;
        double thickness;
        double firstBottom = 0, secondBottom = 0;  // the thickness is each extrude's own, wherever it starts
    };
    // Equal heights give the common thickness even if the extrudes start at 5 and -2. In the last
    // case both end at 19, since 7 + 12 = 19, but the heights 19 and 12 differ and the thickness
    // stays 0.
    for (const Case& c : {Case{18, 19, 0}, Case{19, 19, 19}, Case{19, 19, 19, 5, -2}, Case{19, 12, 0, 0, 7}}) {
        SCOPED_TRACE(std::to_string(c.first) + " from " + std::to_string(c.firstBottom) + ", " +
                     std::to_string(c.second) + " from " + std::to_string(c.secondBottom));
        NCConvertOptions o = Options();
        o.createWorkpiece = true;
        o.addX = 6;
        o.addY = 6;
        const NCConvertResult r =
            ConvertObjectsToNCMachinings({Extrude(c.first, c.firstBottom), Extrude(c.second, c.secondBottom)}, o);
        ASSERT_NE(r.workpiece, nullptr);
        EXPECT_EQ(std::string(GetPluginTypeName(r.workpiece).c_str()), "LW NC Workpiece Rectangle");
        // The additions are totals for both sides together: 100 + 6 = 106 long and 50 + 6 = 56
        // wide. Half of the 6 goes before the source, which puts the start at x = -3, and y = 25
        // is the middle of the side.
        EXPECT_DOUBLE_EQ(Real(r.workpiece, "LineLength"), 106);
        EXPECT_DOUBLE_EQ(Real(r.workpiece, "BoxWidth"), 56);
        EXPECT_DOUBLE_EQ(Real(r.workpiece, "Staerke"), c.thickness);
        EXPECT_DOUBLE_EQ(Location(r.workpiece).x, -3);
        EXPECT_DOUBLE_EQ(Location(r.workpiece).y, 25);
        EXPECT_EQ(doc().ParentObject(r.machiningGroup), r.overallGroup);
        EXPECT_EQ(Members(r.machiningGroup), (std::vector<std::string>{"LW NC Contour", "LW NC Contour"}));
    }
    // The box is 4 wide, and adding -6 would leave -2, so the result has to be an empty handle and
    // not a workpiece turned inside out.
    EXPECT_TRUE(CreateWorkpieceAroundBox(WorldRect(10, 0, 0, 4), -6, 0).IsEmpty()) << "inverted";
}

TEST_F(NCConvertObjectsTest, WhatIsNotConvertedStays)
{
    MCObjectHandle definition = Host().Resources().CreateSymbolDefinition("Sym", nullptr);
    const MCObjectHandle symbol = doc().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    const MCObjectHandle cabinet = Plugin("lw km pio");
    const MCObjectHandle worktop = Plugin("LW Worktop");
    const NCConvertResult r = ConvertObjectsToNCMachinings({symbol, cabinet, worktop}, Options());
    // Being unsuitable and failing are told apart by two flags with their own messages; here just
    // the first may be raised.
    EXPECT_TRUE(r.cannotConvert);
    EXPECT_FALSE(r.error);
    // Objects that are not converted must not be moved into the new group either.
    for (MCObjectHandle h : {symbol, cabinet, worktop})
        EXPECT_NE(doc().ParentObject(h), r.machiningGroup);
    EXPECT_TRUE(Members(r.machiningGroup).empty());
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Some of objects to be convert cannot be converted."});
}

TEST_F(NCConvertObjectsTest, AConvertedGroupKeepsItsUnchangedMembers)
{
    const MCObjectHandle group = doc().CreateGroup();
    const MCObjectHandle line = doc().CreateLine(WorldPt(0, 0), WorldPt(50, 0));
    const MCObjectHandle circle = doc().CreateArc(WorldRect(5, -5, -5, 5), 0, 360);
    doc().AddToContainer(line, group);
    doc().AddToContainer(circle, group);
    NCConvertOptions o = Options();
    // The circle is left as it is while the line in the same group is converted, so the new group
    // has to hold both sorts.
    o.circleChoice = kUnchanged;
    const NCConvertResult r = ConvertObjectsToNCMachinings({group}, o);
    EXPECT_FALSE(r.error || r.cannotConvert);
    EXPECT_EQ(doc().GetObjectType(group), 0) << "the source group is gone";
    // The source group is replaced by a new one inside the machining group, which keeps the
    // nesting of the drawing.
    const MCObjectHandle made = doc().FirstMember(r.machiningGroup);
    ASSERT_EQ(doc().GetObjectType(made), ObjectType::kGroup);
    EXPECT_EQ(Members(made), (std::vector<std::string>{"LW NC Drilling", std::to_string(ObjectType::kArc)}));
    // The handle is the same as before the conversion: the circle itself was moved over and not
    // copied.
    EXPECT_EQ(doc().ParentObject(circle), made);
}

TEST_F(NCConvertObjectsTest, ContoursOfEveryKind)
{
    // Context and flags serve all conversions in this test and are not reset. The source that
    // raises a flag therefore has to come last, after the check that both are still clear.
    NCConvertContext context(false, false);
    bool cannot = false, error = false;
    // A line: an open path of four corners, the line gone.
    const MCObjectHandle line = doc().CreateLine(WorldPt(0, 0), WorldPt(100, 0));
    const MCObjectHandle fromLine = ConvertObjectToContour(line, context, cannot, error);
    ASSERT_NE(fromLine, nullptr);
    const MCObjectHandle path = Host().PluginObjects().GetPluginPath(fromLine);
    std::vector<double> xs;
    // Vertices are numbered from 1, so the loop includes the count itself.
    for (int16_t i = 1; i <= doc().GetVertexCount(path); ++i) {
        WorldPt p;
        int16_t type = -1;
        double radius = 0;
        doc().GetVertex(path, i, p, type, radius);
        EXPECT_EQ(type, VertexType::kCorner);
        xs.push_back(p.x);
    }
    // Two extra corners lie on the line: its middle at 50 and the middle of the second half at 75.
    // They are plain corners, so the shape stays straight.
    EXPECT_EQ(xs, (std::vector<double>{0, 50, 75, 100}));
    EXPECT_FALSE(doc().IsClosed(path));
    EXPECT_EQ(doc().GetObjectType(line), 0);
    // A circle is its contour's path; a quarter arc leaves an unfilled copy as the path and goes.
    const MCObjectHandle circle = doc().CreateArc(WorldRect(10, -10, -10, 10), 0, 360);
    const MCObjectHandle fromCircle = ConvertObjectToContour(circle, context, cannot, error);
    ASSERT_NE(fromCircle, nullptr);
    WorldRect bounds;
    // The bounds of the path show that the circle kept its radius of 10.
    doc().Get2DBounds(Host().PluginObjects().GetPluginPath(fromCircle), bounds);
    EXPECT_NEAR(bounds.right, 10, 1e-9);
    EXPECT_NEAR(bounds.bottom, -10, 1e-9);
    const MCObjectHandle arc = doc().CreateArc(WorldRect(10, -10, -10, 10), 0, 90);
    // The arc is given a fill on purpose; otherwise the 0 read from the path below would prove
    // nothing.
    doc().SetFillPattern(arc, 1);
    const MCObjectHandle fromArc = ConvertObjectToContour(arc, context, cannot, error);
    ASSERT_NE(fromArc, nullptr);
    EXPECT_EQ(doc().GetObjectType(arc), 0);
    EXPECT_EQ(doc().GetFillPattern(Host().PluginObjects().GetPluginPath(fromArc)), 0);
    EXPECT_FALSE(context.bezierVertexFound);
    // A NURBS curve stays.
    const MCObjectHandle curve = doc().CreateSegmentCurve3D({{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 10, 0}}});
    // A contour is made here although the source stays, unlike the line and the arc above, whose
    // sources are gone afterwards.
    EXPECT_NE(ConvertObjectToContour(curve, context, cannot, error), nullptr);
    EXPECT_EQ(doc().GetObjectType(curve), ObjectType::kCurve3D);
    EXPECT_FALSE(cannot || error);
    // Groups and texts have no contour.
    EXPECT_EQ(ConvertObjectToContour(doc().CreateGroup(), context, cannot, error), nullptr);
    EXPECT_TRUE(cannot);
    // A polyline without vertices counts as plain.
    EXPECT_TRUE(HasOnlyCornerAndArcVertices(doc().CreatePolyline()));
}

TEST_F(NCConvertObjectsTest, ABezierPolylineRaisesTheHintOnce)
{
    const MCObjectHandle p = doc().CreatePolyline();
    doc().AddVertex(p, WorldPt(0, 0), VertexType::kCorner, 0, true);
    // One Bezier vertex between two corners is enough to raise the hint; the contour is created
    // all the same.
    doc().AddVertex(p, WorldPt(50, 40), VertexType::kBezier, 0, true);
    doc().AddVertex(p, WorldPt(100, 0), VertexType::kCorner, 0, true);
    const NCConvertResult r = ConvertObjectsToContours({p});
    EXPECT_FALSE(r.error);
    // Asserted and not just expected, because the next lines read the first record and need it to
    // exist.
    ASSERT_EQ(alerts().Records().size(), 1u);
    EXPECT_EQ(std::string(alerts().Records()[0].text.c_str()), "At least one NC contour was created with a Bezier vertex.");
    EXPECT_EQ(std::string(alerts().Records()[0].item.c_str()), "BezierDoNotShowAgainContour");
    // Ticked once, the hint stays away.
    alerts().SetDoNotShowAgain("LWNCConvertObjects", "BezierDoNotShowAgainContour");
    const MCObjectHandle again = doc().CreatePolyline();
    doc().AddVertex(again, WorldPt(0, 0), VertexType::kBezier, 0, true);
    ConvertObjectsToContours({again});
    // Still the one record from the first conversion: the second polyline has a Bezier vertex as
    // well, but its hint is not shown.
    EXPECT_EQ(alerts().Records().size(), 1u);
}

TEST_F(NCConvertObjectsTest, OldContoursAreRebuiltWithTheirSettings)
{
    const char* const oldName = "NC contour";
    const MCObjectHandle old = Host().PluginObjects().CreatePluginObject(oldName, WorldPt(20, 30), 0);
    ASSERT_NE(old, nullptr);
    const MCObjectHandle path = doc().CreatePolyline();
    doc().AddVertex(path, WorldPt(0, 0), VertexType::kCorner, 0, true);
    doc().AddVertex(path, WorldPt(40, 0), VertexType::kCorner, 0, true);
    // The path is attached before the conversion, since the new contour is built from it; its
    // points are relative to the object's place at (20, 30).
    Host().PluginObjects().SetPluginPath(old, path);
    PIOBaseHandler settings(old);
    settings.SetReal("Breite", 8);
    settings.SetReal("EndZ", 12);
    // Settings are set as the texts the old object stores. "Right" comes back as 2 once the new
    // contour is read through XPIOPolyLine.
    settings.SetText("Radiuskorrektur", "Right");
    settings.SetText("AnfahrAnweisung", "Semicircle");
    NCConvertContext context(false, false);
    bool cannot = false, error = false;
    const MCObjectHandle made = ConvertObjectToContour(old, context, cannot, error);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(doc().GetObjectType(old), 0);
    EXPECT_EQ(std::string(GetPluginTypeName(made).c_str()), "LW NC Contour");
    const XPIOPolyLine rebuilt(made, true);
    EXPECT_DOUBLE_EQ(rebuilt.GetParameters().width, 8);
    EXPECT_DOUBLE_EQ(rebuilt.GetParameters().endZ, 12);
    EXPECT_EQ(rebuilt.GetParameters().radiusCorrection, 2);
    // Read as the raw parameter, to show that the text itself was carried over.
    EXPECT_EQ(std::string(PIOBaseHandler(made).GetText("AnfahrAnweisung").c_str()), "Semicircle");
    // Moved by the old object's place.
    EXPECT_DOUBLE_EQ(Location(made).x, 20);
    EXPECT_DOUBLE_EQ(Location(made).y, 30);

    // Under the legacy contour name a "Konturzug" is not converted.
    const MCObjectHandle train = Plugin("Konturzug");
    NCConvertContext legacy(false, true);
    EXPECT_EQ(ConvertObjectToContour(train, legacy, cannot, error), nullptr);
    EXPECT_TRUE(cannot);
    // The refused object must still be in the document, even though the call returned null.
    EXPECT_NE(doc().GetObjectType(train), 0);
}

// Among plug-in objects only the old contours are converted: an old polyline contour always, a contour
// train unless the contours still go by the legacy name (which the new contour then takes); any other kind
// stays and is reported.
TEST_F(NCConvertObjectsTest, OnlyOldContourObjectsAreConvertedAmongPluginObjects)
{
    const struct {
        const char* kind;
        bool legacy;
        bool converted;
    } cases[] = {
        {"Polylinie LW", false, true}, {"Polylinie LW", true, true}, {"Konturzug", false, true},
        {"Konturzug", true, false},    {"Sonstiges", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.legacy ? " (legacy name)" : ""));
        const MCObjectHandle old = Plugin(c.kind);
        // All kinds get the same usable path, so a refusal can only come from the kind and the
        // name flag, not from a shape that gives no contour.
        const MCObjectHandle path = doc().CreatePolyline();
        doc().AddVertex(path, WorldPt(0, 0), VertexType::kCorner, 0, true);
        doc().AddVertex(path, WorldPt(40, 0), VertexType::kCorner, 0, true);
        Host().PluginObjects().SetPluginPath(old, path);
        const MCObjectHandle group = doc().CreateGroup();
        NCConvertContext context(false, c.legacy);
        bool cannot = false, error = false;
        const MCObjectHandle made = ConvertObjectToNCMachining(old, group, Options(), context, cannot, error);
        EXPECT_EQ(c.converted, made != nullptr);
        // Exactly one of the two outcomes is allowed: a new object, or the report that the kind
        // cannot be converted.
        EXPECT_EQ(!c.converted, cannot);
        EXPECT_FALSE(error);
        if (made) {
            // The legacy flag decides the name of the new contour, whatever the old object was
            // called.
            EXPECT_EQ(std::string(GetPluginTypeName(made).c_str()), c.legacy ? "NC contour" : "LW NC Contour");
        }
    }
}

TEST_F(NCConvertObjectsTest, OneUndoTakesBackTheWholeCommand)
{
    const MCObjectHandle layer = Host().Classes().ActiveLayer();
    const MCObjectHandle group = doc().CreateGroup();
    doc().AddToContainer(doc().CreateLine(WorldPt(0, 0), WorldPt(0, 30)), group);
    // The sources cover a contour, a drilling, a text that is just moved and a group with a member
    // of its own, so the undo has to restore deleted, moved and nested objects.
    const std::vector<MCObjectHandle> sources = {doc().CreateRectangle(WorldRect(400, 0, 0, 600)),
                                                 doc().CreateArc(WorldRect(104, 96, 96, 104), 0, 360),
                                                 doc().CreateText(WorldPt(10, 10), "Board"), group};
    // The command takes its sources from the selection and not from an argument.
    for (MCObjectHandle h : sources)
        doc().SetSelected(h, true);
    // Notes the types on the layer in their order. Comparing two such lists also notices objects
    // that came back in another order or were left over.
    auto layerTypes = [&] {
        std::vector<int16_t> types;
        for (MCObjectHandle m = doc().FirstMember(layer); m; m = doc().NextObject(m))
            types.push_back(doc().GetObjectType(m));
        return types;
    };
    const std::vector<int16_t> before = layerTypes();
    // Out of the plan view the command asks first and then switches.
    alerts().QueueAnswer(1, "Top/Plan");
    // Both the answer and the dialog steps have to be waiting before the command starts, as it
    // does not return in between.
    driver().expect("NCConvertObjectsToVariousDialog", [](ui::Session& s) { s.ok(); });
    EXPECT_EQ(ConvertSelectionToNCMachinings(), 1);
    EXPECT_EQ(Host().Classes().GetLayerViewCode(layer), StandardView::kTopPlan);
    // Makes sure the command changed something; without this the comparison after the undo could
    // hold for a command that did nothing.
    EXPECT_NE(layerTypes(), before);
    EXPECT_EQ(doc().GetObjectType(sources[0]), 0);
    // Called once: the new objects, the removed sources and the moved members must all belong to
    // the same step.
    ASSERT_TRUE(Host().Undo().UndoLastStep());
    EXPECT_EQ(layerTypes(), before);
    // The handles from before the command are valid again, so the undo brought back the same
    // objects.
    for (MCObjectHandle h : sources)
        EXPECT_NE(doc().GetObjectType(h), 0);
    // The line inside the source group was converted along with it and has to be back in its old
    // place.
    EXPECT_EQ(Members(group), std::vector<std::string>{std::to_string(ObjectType::kLine)});
}

// Without the NC object types the host makes no contour.
class NCContourFailureTest : public UiFixture {};

TEST_F(NCContourFailureTest, AFailedContourKeepsItsSource)
{
    IHostDocument& doc = Host().Document();
    const MCObjectHandle layer = Host().Classes().ActiveLayer();
    // Counts what lies directly on the layer, sources included, so a helper object that was
    // forgotten would raise the number.
    auto count = [&] {
        int n = 0;
        for (MCObjectHandle m = doc.FirstMember(layer); m; m = doc.NextObject(m))
            ++n;
        return n;
    };
    const MCObjectHandle line = doc.CreateLine(WorldPt(0, 0), WorldPt(10, 0));
    const MCObjectHandle polyline = doc.CreatePolyline();
    doc.AddVertex(polyline, WorldPt(0, 0), VertexType::kCorner, 0, true);
    doc.AddVertex(polyline, WorldPt(0, 10), VertexType::kCorner, 0, true);
    const int before = count();
    NCConvertContext context(false, false);
    // A line needs a path built for it and a polyline can serve as the path itself, so the two
    // take different ways to the same failure.
    for (MCObjectHandle source : {line, polyline}) {
        // Declared inside the loop, so the error seen for the polyline cannot be left over from
        // the line.
        bool cannot = false, error = false;
        EXPECT_EQ(ConvertObjectToContour(source, context, cannot, error), nullptr);
        EXPECT_TRUE(error);
        EXPECT_NE(doc.GetObjectType(source), 0) << "the source stays";
    }
    EXPECT_EQ(count(), before) << "no temporary path is left behind";
}

}  // namespace
