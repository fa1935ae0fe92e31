// The wrappers of the NC object kinds: drillings, contours, path and line tools, macros, pockets, cut-outs
// and board frames, read from plug-in objects of the headless host.

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "SingletonsFixture.h"
#include "LWNCBoards/machinings/NCContourSegments.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "LWNCBoards/machinings/PIODrillings.h"
#include "LWNCBoards/machinings/PIOOtherObjects.h"
#include "LWNCBoards/machinings/PIOPathTools.h"
#include "LWNCBoards/machinings/XPIOPolyLine.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"

namespace {

using Fields = std::vector<std::pair<const char*, int16_t>>;
// One-letter field kinds for the tables given to Register; int16_t matches the second half of a
// Fields pair.
constexpr int16_t R = RecordFieldType::kReal;
constexpr int16_t B = RecordFieldType::kBoolean;
constexpr int16_t T = RecordFieldType::kText;

// The contour path goes through the NC log: the singletons die with each test.
class NCObjectWrappersTest : public SingletonsFixture {
protected:
    // The base fixture has to be up first, because the registration that follows needs the state
    // it prepares. Tests can then create any "LW NC ..." type directly, while the older names must
    // go through Register before Make.
    void SetUp() override
    {
        SingletonsFixture::SetUp();
        RegisterNCObjectTypes();
    }
    // A type of the given name and fields, for the older names the library does not register.
    static void Register(const char* name, const Fields& fields)
    {
        // Each pair becomes one field spec, in the order of the table. The type has exactly these
        // fields, so a test can leave one out to see how a wrapper copes with a field that is not
        // there.
        std::vector<PluginFieldSpec> specs;
        for (const auto& [field, type] : fields) {
            PluginFieldSpec s;
            s.name = field;
            s.type = type;
            // Defaults are given as text whatever the field kind: a real starts as "0" and a
            // boolean as "False". A test that sets only some fields relies on these for the rest.
            s.defaultValue = type == T ? "" : type == B ? "False" : "0";
            specs.push_back(s);
        }
        // The callback does nothing, so objects of these types draw no geometry of their own; a
        // path has to be attached by the test.
        Host().PluginObjects().RegisterPluginType(name, specs, [](MCObjectHandle) {});
    }
    // The type must be registered by now. The angle is in degrees and counter-clockwise, as the
    // expected points of the path tests show.
    static MCObjectHandle Make(const char* type, double angle = 0, const WorldPt& at = WorldPt(0, 0))
    {
        return Host().PluginObjects().CreatePluginObject(type, at, angle);
    }
    // Takes the points in the object's own coordinates, before its rotation. The ASSERT inside
    // ends only this helper and not the calling test, so callers check the point count before they
    // index into the path.
    static void SetPath(MCObjectHandle object, std::initializer_list<WorldPt> points)
    {
        IHostDocument& doc = Host().Document();
        MCObjectHandle path = doc.CreatePolygon();
        for (const WorldPt& p : points)
            doc.AddVertex(path, p, 0, 0, true);
        ASSERT_TRUE(Host().PluginObjects().SetPluginPath(object, path));
    }
};

TEST_F(NCObjectWrappersTest, DrillingAnglesAndTheCentrePunchDirection)
{
    // The two flags are not complements: 0 is horizontal, 45 is slanted, and 90 is neither of
    // them.
    const struct {
        double angle;
        bool horizontal, slanted;
    } cases[] = {{0, true, false}, {90, false, false}, {45, false, true}};
    for (const auto& c : cases) {
        MCObjectHandle o = Make("LW NC Drilling");
        PIOBaseHandler(o).SetReal("BohrWinkel", c.angle);
        const PIOBohrung d(o, true);
        EXPECT_EQ(d.IsHorizontal(), c.horizontal) << c.angle;
        EXPECT_EQ(d.IsSlanted(), c.slanted) << c.angle;
        EXPECT_FALSE(d.IsDistance());
    }

    // A horizontal punch names its side in drawing orientation: left turned by 90 is top.
    MCObjectHandle punch = Make("LW NC Center Punch", -90);
    // Turned by -90, the left direction (-1, 0) becomes (0, 1), which is the top and has code 4
    // here. The drilling below has the same text and angle but keeps code 1. Codes differ between
    // wrappers: for a connector's bolt, 4 is the right side and the top is 2.
    PIOBaseHandler(punch).SetText("BohrRichtung", "Links");
    const XPIOAnkoernung a(punch, true);
    EXPECT_EQ(a.GetDirectionCode(), 4);
    // The test never sets a depth, so 0.5 is what an untouched object reports.
    EXPECT_EQ(a.GetDepth(), 0.5);
    // A drilling keeps the code as written.
    MCObjectHandle drilling = Make("LW NC Drilling", -90);
    PIOBaseHandler(drilling).SetText("BohrRichtung", "Links");
    EXPECT_EQ(PIOBohrung(drilling, true).GetDirectionCode(), 1);
}

TEST_F(NCObjectWrappersTest, DistanceKindsMoveTheirPoint)
{
    Register("Bohrung mit Abstand", {{"LineLength", R}, {"BoxWidth", R}, {"BohrungPosition", T}, {"Durchmesser", R}});
    MCObjectHandle o = Make("Bohrung mit Abstand", 0, WorldPt(10, 10));
    PIOBaseHandler h(o);
    h.SetReal("LineLength", 100);
    h.SetReal("BoxWidth", 40);
    h.SetText("BohrungPosition", "P1");
    const PIOBohrung d(o, true);
    EXPECT_TRUE(d.IsDistance());
    // From the insertion point (10, 10), P1 goes the full line length along and half the box width
    // down: 10 + 100 = 110 and 10 - 40 / 2 = -10.
    EXPECT_EQ(d.GetBaseInsertionPoint(), WorldPt(110, -10));

    // A grid drilling of the distance kind lies half the box width inside; mirrored across, outside.
    Register("Lochreihe mit Abstand", {{"BoxWidth", R}, {"BreiteSpiegeln", B}, {"Raster", R}});
    MCObjectHandle g = Make("Lochreihe mit Abstand");
    PIOBaseHandler(g).SetReal("BoxWidth", 32);
    PIOBaseHandler(g).SetBool("BreiteSpiegeln", true);
    const PIOLochreihe row(g, true);
    EXPECT_TRUE(row.IsDistanceKind());
    EXPECT_TRUE(row.GetMirrorWidth());
    EXPECT_EQ(row.GetBaseInsertionPoint(), WorldPt(0, 16));
    // Turned, the half box width is turned with it: its local (0, -16), or (0, 16) mirrored across.
    const struct {
        // Offsets for a box width of 32, with the object at the origin. Unmirrored, (0, -16)
        // turned by 90 gives (16, 0); mirrored, (0, 16) turned by 90 gives (-16, 0). Both signs of
        // a half turn must agree. At 45, which is no right angle, no offset is applied and the
        // point stays at the insertion point.
        double rotation;
        bool mirror;
        WorldPt at;
    } turns[] = {{0, false, WorldPt(0, -16)},  {90, false, WorldPt(16, 0)},  {-90, false, WorldPt(-16, 0)},
                 {180, false, WorldPt(0, 16)}, {-180, false, WorldPt(0, 16)}, {90, true, WorldPt(-16, 0)},
                 {180, true, WorldPt(0, -16)}, {45, false, WorldPt(0, 0)}};
    for (const auto& t : turns) {
        MCObjectHandle turned = Make("Lochreihe mit Abstand", t.rotation);
        PIOBaseHandler(turned).SetReal("BoxWidth", 32);
        PIOBaseHandler(turned).SetBool("BreiteSpiegeln", t.mirror);
        EXPECT_EQ(PIOLochreihe(turned, true).GetBaseInsertionPoint(), t.at) << t.rotation << (t.mirror ? " mirrored" : "");
    }
    // The current grid drilling reads no mirror across and stays where it is.
    MCObjectHandle plain = Make("LW NC Grid Drilling", 0, WorldPt(5, 5));
    PIOBaseHandler(plain).SetBool("BreiteSpiegeln", true);
    const PIOLochreihe current(plain, true);
    EXPECT_FALSE(current.GetMirrorWidth());
    EXPECT_EQ(current.GetBaseInsertionPoint(), WorldPt(5, 5));
}

TEST_F(NCObjectWrappersTest, TextCodesOfCountertopDrillingsConnectorsHingesAndPatterns)
{
    const struct {
        // Case does not matter: "fromabove" and "FromAbove" are read alike.
        const char* side;
        bool fromBelow;
    } sides[] = {{"FromBelow", true}, {"", true}, {"fromabove", false}, {"FromAbove", false}};
    for (const auto& c : sides) {
        MCObjectHandle o = Make("LW NC Countertop Drilling");
        PIOBaseHandler(o).SetText("DrillingSide", c.side);
        EXPECT_EQ(PIOCountertopDrilling(o, true).IsFromBelow(), c.fromBelow) << c.side;
    }

    const struct {
        // The kind and the bolt side each accept English and German words, in any of the spellings
        // listed. An unknown kind such as "anything" counts as a single pin, and "Mitte" gives
        // side 0.
        const char* kind;
        bool doublePin;
        const char* bolt;
        int32_t side;
    } connectors[] = {{"double", true, "Oben", 2},
                      {"Doppelzapfen", true, "bottom", 8},
                      {"Single", false, "Rechts", 4},
                      {"anything", false, "Mitte", 0}};
    for (const auto& c : connectors) {
        MCObjectHandle o = Make("LW NC Connector", 30);
        PIOBaseHandler h(o);
        h.SetText("VerbinderArt", c.kind);
        h.SetText("BolzenPosition", c.bolt);
        h.SetReal("RotationZ", 15);
        const PIOVerbinder v(o, true);
        EXPECT_EQ(v.IsDoublePin(), c.doublePin) << c.kind;
        EXPECT_EQ(v.GetBoltSide(), c.side) << c.bolt;
        // The object's own angle and its RotationZ field add up: 30 + 15 = 45.
        EXPECT_DOUBLE_EQ(v.GetTotalRotation(), 45);
    }

    MCObjectHandle hinge = Make("LW NC Concealed Hinge");
    PIOBaseHandler(hinge).SetText("TDuebelPosition", "Left");
    EXPECT_EQ(PIOTopf(hinge, true).GetDowelSide(), 1);

    // The first element spells out the pair type and the other braces take it over. The file name
    // is the type text with ".txt" added, so "T" gives "T.txt".
    for (const auto& [type, file] : {std::pair{"T", "T.txt"}, {"", ".txt"}}) {
        MCObjectHandle o = Make("LW NC Drilling Pattern");
        PIOBaseHandler(o).SetText("BohrBildTyp", type);
        EXPECT_STREQ(PIOBohrbild(o, true).GetPatternFileName().c_str(), file);
    }
}

TEST_F(NCObjectWrappersTest, ContourReadsAndWritesItsTexts)
{
    MCObjectHandle o = Make("LW NC Contour");
    PIOBaseHandler h(o);
    const struct {
        // Only the English words count here, in any case: "LEFT" is 1, but "Links" falls back to
        // 0, although the drilling direction does understand it.
        const char* text;
        int32_t code;
    } corrections[] = {{"right", 2}, {"LEFT", 1}, {"Links", 0}, {"None", 0}, {"", 0}};
    for (const auto& c : corrections) {
        // One object is rewritten in each pass, with a new wrapper to read it. The last row stays
        // in the object and is what the writer test below copies, so its code must remain 0 for
        // the "None" expected there.
        h.SetText("Radiuskorrektur", c.text);
        EXPECT_EQ(XPIOPolyLine(o, true).GetParameters().GetRadiusCorrection(), c.code) << c.text;
    }

    h.SetReal("StartZ", 4);
    // Approach and departure get the same word on purpose: the writer keeps "Polyline" for the
    // approach but turns it into "Corner" for the departure.
    h.SetText("AnfahrAnweisung", "Polyline");
    h.SetText("AbfahrAnweisung", "Polyline");
    h.SetText("AnfahrAnweisungTyp", "Innen");
    h.SetText("AbfahrAnweisungTyp", "inner");
    h.SetLong("Ablaufnummer", 7);
    XPIOPolyLine contour(o, true);
    EXPECT_EQ(contour.GetParameters().GetStartZ(), 4.0);
    // Read as stored, not normalised.
    EXPECT_STREQ(contour.GetParameters().GetApproachInstructionType().c_str(), "Innen");

    // The sequence numbers 7 in the source, 3 in the target and 9 in the parameters all differ, so
    // the number found afterwards tells where it came from.
    MCObjectHandle target = Make("LW NC Contour");
    PIOBaseHandler t(target);
    t.SetLong("Ablaufnummer", 3);
    // Built with false, unlike the wrappers that are read from, and filled through SetParameters
    // before either write call.
    XPIOPolyLine writer(target, false);
    NCPolyLineParameters p = contour.GetParameters();
    p.sequenceNumber = 9;
    writer.SetParameters(p);
    writer.WriteParametersEnglish();
    EXPECT_EQ(t.GetLong("Ablaufnummer"), 3) << "the English writer keeps the sequence number";
    EXPECT_STREQ(t.GetText("AnfahrAnweisung").c_str(), "Polyline");
    EXPECT_STREQ(t.GetText("AbfahrAnweisung").c_str(), "Corner");
    // "Innen" is not recognised when writing and becomes "Outer", whereas "inner" is recognised
    // and gets its capital. Reading a German type and writing it in English therefore changes its
    // side.
    EXPECT_STREQ(t.GetText("AnfahrAnweisungTyp").c_str(), "Outer");
    EXPECT_STREQ(t.GetText("AbfahrAnweisungTyp").c_str(), "Inner");
    EXPECT_STREQ(t.GetText("Radiuskorrektur").c_str(), "None");
    EXPECT_EQ(t.GetReal("StartZ"), 4.0);
    // Has to follow the check for 3 above, since this writer does store the sequence number and
    // replaces it with 9.
    writer.WriteParameters();
    EXPECT_EQ(t.GetLong("Ablaufnummer"), 9);

    const struct {
        const char* in;
        // Tells approach from departure, which decides whether "Polyline" is allowed; for a
        // departure it becomes "Corner".
        bool approach;
        const char* out;
    } approaches[] = {{"corner", true, "Corner"},     {"Semicircle", false, "Semicircle"},
                      {"Quarterarc", true, "Quarterarc"}, {"Parallel", false, "Parallel"},
                      {"Ecke", true, ""},              {"Polyline", false, "Corner"}};
    for (const auto& c : approaches)
        EXPECT_STREQ(NormaliseApproachText(false, c.in, c.approach).c_str(), c.out) << c.in;
}

TEST_F(NCObjectWrappersTest, ContourPathIsTurnedByTheObject)
{
    MCObjectHandle o = Make("LW NC Contour", 90, WorldPt(50, 50));
    IHostDocument& doc = Host().Document();
    MCObjectHandle path = doc.CreatePolygon();
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 20)})
        doc.AddVertex(path, p, 0, 0, true);
    // The polygon is placed inside the object as a child here, rather than attached with
    // SetPluginPath as in SetPath.
    ASSERT_TRUE(doc.AddToContainer(path, o));
    const NCPolyLineSegmentList segments = GetContourSegments(XPIOPolyLine(o, true));
    // Three points make at least two segments; the ASSERT also keeps GetSegment from being called
    // on an empty list.
    ASSERT_GE(segments.GetCount(), 2);
    // The local end (100, 0) turned by 90 is (0, 100). The insertion point (50, 50) is not added,
    // or the end would be (50, 150): the segments are turned but not moved.
    EXPECT_NEAR(segments.GetSegment(0).GetEnd().x, 0, 1e-9);
    EXPECT_NEAR(segments.GetSegment(0).GetEnd().y, 100, 1e-9);
    // A contour without a polygon gives an empty list.
    EXPECT_TRUE(GetContourSegments(XPIOPolyLine(Make("LW NC Contour"), true)).IsEmpty());
}

TEST_F(NCObjectWrappersTest, PathToolsTurnTheirPathAndKeepOnlyTheInsertedFlags)
{
    const Fields fields = {{"Breite", R}, {"Tiefe", R}, {"Abstand", R}, {"EingesetztStart", B}, {"EingesetztEnde", B}};
    Register("Nut LW", fields);
    MCObjectHandle o = Make("Nut LW", 90);
    SetPath(o, {WorldPt(0, 0), WorldPt(100, 0)});
    PIOBaseHandler h(o);
    h.SetReal("Breite", 8);
    h.SetReal("Tiefe", 10);
    h.SetBool("EingesetztStart", true);
    const PIONut nut(o, true);
    ASSERT_EQ(nut.GetPathPointCount(), 2);
    EXPECT_NEAR(nut.GetPathPoints()[1].x, 0, 1e-9);
    EXPECT_NEAR(nut.GetPathPoints()[1].y, 100, 1e-9);
    const StoppedEndOptions e = nut.GetStoppedEndOptions();
    EXPECT_TRUE(e.startsInside);
    // One check for the other five flags: setting EingesetztStart must switch on nothing but
    // startsInside.
    EXPECT_FALSE(e.endsInside || e.plungeIn || e.radiusCorrectionIn || e.plungeOut || e.radiusCorrectionOut);
    // The copy belongs to the caller, so the unique_ptr deletes it. The comparison is by content,
    // not by address.
    std::unique_ptr<PIOPointArray> copy(nut.CopyPathPoints());
    EXPECT_EQ(*copy, nut.GetPathPoints());

    // Three wrapper classes read the same object, and its type name does not stop any of them;
    // width, depth and path come out the same.
    const PIOFalz falz(o, true);
    const PIOFalzNut base(o, true);
    EXPECT_EQ(falz.GetWidth(), base.GetWidth());
    EXPECT_EQ(falz.GetDepth(), 10.0);
    EXPECT_EQ(falz.GetPathPoints(), base.GetPathPoints());

    Register("Fase LW", {{"Breite", R}, {"Winkel", R}});
    // No path was attached, which gives a count of zero.
    EXPECT_EQ(PIOFase(Make("Fase LW"), true).GetPathPointCount(), 0);
}

// A half turn reads as 180 or -180 from the matrix, by the sign of a rounding error: both turn the path.
TEST_F(NCObjectWrappersTest, PathToolsTurnTheirPathByEveryRightAngle)
{
    Register("Nut LW", {{"Breite", R}, {"Tiefe", R}, {"Abstand", R}});
    const struct {
        // The end point (100, 20) lies off both axes, so a swapped coordinate or a wrong sign
        // shows. Turned by 90 it is (-20, 100), by 180 it is (-100, -20), and 270 must match -90.
        double angle;
        WorldPt end;
    } cases[] = {{0, WorldPt(100, 20)},   {90, WorldPt(-20, 100)},  {-90, WorldPt(20, -100)},
                 {180, WorldPt(-100, -20)}, {-180, WorldPt(-100, -20)}, {270, WorldPt(20, -100)},
                 {179.99999999, WorldPt(-100, -20)}, {-179.99999999, WorldPt(-100, -20)}};
    for (const auto& c : cases) {
        // Adds the angle to any failure message in this pass, including one raised inside SetPath.
        SCOPED_TRACE(c.angle);
        MCObjectHandle o = Make("Nut LW", c.angle);
        SetPath(o, {WorldPt(0, 0), WorldPt(100, 20)});
        const PIONut nut(o, true);
        ASSERT_EQ(nut.GetPathPointCount(), 2);
        // The tolerance is wider than the 1e-9 used elsewhere: an angle off by 1e-8 degrees moves
        // a point 100 away by about 1.7e-8.
        EXPECT_NEAR(nut.GetPathPoints()[1].x, c.end.x, 1e-6);
        EXPECT_NEAR(nut.GetPathPoints()[1].y, c.end.y, 1e-6);
    }
}

TEST_F(NCObjectWrappersTest, LineToolSidesEdgesAndSawValues)
{
    MCObjectHandle dado = Make("LW NC Dado");
    // "Middle" is side code 1 for a dado but 0 for the saw further down, so side codes must not be
    // carried from one tool to the other.
    PIOBaseHandler(dado).SetText("Side", "Middle");
    PIOBaseHandler(dado).SetText("Kante", "Right");
    EXPECT_EQ(PIOLinienNut(dado, true).GetSideCode(), 1);
    EXPECT_EQ(PIOLinienNut(dado, true).GetEdgeCode(), 2);

    const struct {
        // Two English words are accepted for each edge, in any case, while the German "Oben" gives
        // 0. The side comes from its own field, HorizontalSide, instead of Side.
        const char* edge;
        int32_t code;
    } edges[] = {{"Up", 1}, {"Top", 1}, {"Oben", 0}, {"down", 2}, {"Bottom", 2}};
    for (const auto& c : edges) {
        MCObjectHandle o = Make("LW NC Horizontal Dado");
        PIOBaseHandler(o).SetText("Kante", c.edge);
        PIOBaseHandler(o).SetText("HorizontalSide", "Right");
        const PIOHorizontalNut n(o, true);
        EXPECT_EQ(n.GetEdgeCode(), c.code) << c.edge;
        EXPECT_EQ(n.GetSideCode(), 2);
    }

    MCObjectHandle saw = Make("LW NC Saw");
    PIOBaseHandler s(saw);
    s.SetText("Side", "Middle");
    s.SetText("Radiuskorrektur", "Right");
    s.SetText("Drehzahl", "18000");
    const PIOSaegen cut(saw, true);
    EXPECT_EQ(cut.GetSideCode(), 0);
    EXPECT_EQ(cut.GetRadiusCorrection(), 2);
    // The test sets neither the depth nor the values below it; these are what a new saw object
    // reports. The speed is kept as text.
    EXPECT_EQ(cut.GetCutDepth(), 10.0);
    EXPECT_EQ(cut.GetPlungeFeed() + cut.GetCuttingFeed() + cut.GetScoringFeed() + cut.GetOffset(), 0.0);
    EXPECT_TRUE(cut.GetToolCorrection());
    EXPECT_EQ(cut.GetSafetyDistance(), 0.0);
    EXPECT_STREQ(cut.GetSpeed().c_str(), "18000");

    MCObjectHandle rabbet = Make("LW NC Rabbet");
    PIOBaseHandler(rabbet).SetReal("Tiefe", 6);
    EXPECT_EQ(PIOLinienFalz(rabbet, true).GetDepth(), 6.0);
    EXPECT_EQ(PIOLinienFalz(rabbet, true).GetSecond(), 0.0);
}

TEST_F(NCObjectWrappersTest, MacroPocketCutOutAndBoardFrame)
{
    // The first tuple sets the element type, so its numbers are written as doubles. A quarter turn
    // swaps the extents: 500 by 80 reads as 80 by 500 at -90 and 270. At 45 they stay unswapped.
    for (const auto& [angle, x, y] : {std::tuple{-90.0, 80.0, 500.0}, {45.0, 500.0, 80.0}, {270.0, 80.0, 500.0}}) {
        MCObjectHandle o = Make("LW NC Macro Object", angle);
        PIOBaseHandler(o).SetReal("LineLength", 500);
        PIOBaseHandler(o).SetReal("BoxWidth", 80);
        // The number in the field name is the index passed to GetParameter, so P2 is parameter 2.
        PIOBaseHandler(o).SetText("P2", "x=1");
        const PIOMaschinenMakro m(o, true);
        EXPECT_EQ(m.GetExtentX(), x) << angle;
        EXPECT_EQ(m.GetExtentY(), y) << angle;
        EXPECT_STREQ(m.GetParameter(2).c_str(), "x=1");
    }

    MCObjectHandle pocket = Make("LW NC Rectangular Pocket", 30);
    PIOBaseHandler(pocket).SetReal("CornerRadius", 5);
    const PocketParameters p = PIORechtecktasche(pocket, true).GetParameters();
    EXPECT_EQ(p.cornerRadius, 5.0);
    // The rotation is the angle of the object itself, not one of its fields.
    EXPECT_DOUBLE_EQ(p.rotationDegrees, 30);

    // Point03X is left out of the type on purpose of the check below: a field the type lacks reads
    // as 0.
    Register("Ausklinkung", {{"Point01X", R}, {"Point02X", R}, {"Point03Y", R}});
    MCObjectHandle cut = Make("Ausklinkung");
    PIOBaseHandler(cut).SetReal("Point03Y", 7);
    const PIOAusklinkung a(cut, true);
    EXPECT_EQ(a.GetPoint03X(), 0.0);
    EXPECT_EQ(a.GetPoint03Y(), 7.0);

    // Each of the four corners read into its own place.
    Register("Ausklinkung Ecken", {{"Point01X", R}, {"Point01Y", R}, {"Point02X", R}, {"Point02Y", R},
                               {"Point03X", R}, {"Point03Y", R}, {"Point04X", R}, {"Point04Y", R}});
    MCObjectHandle corners = Make("Ausklinkung Ecken");
    const char* const names[8] = {"Point01X", "Point01Y", "Point02X", "Point02Y",
                                  "Point03X", "Point03Y", "Point04X", "Point04Y"};
    // The values run from 11 to 18, all different and none of them 0, so a mixed-up or unread
    // coordinate is noticed. Corner 3, for example, must read 15 and 16.
    for (int i = 0; i < 8; ++i)
        PIOBaseHandler(corners).SetReal(names[i], 11 + i);
    const PIOAusklinkung c(corners, true);
    const double read[8] = {c.GetPoint01X(), c.GetPoint01Y(), c.GetPoint02X(), c.GetPoint02Y(),
                            c.GetPoint03X(), c.GetPoint03Y(), c.GetPoint04X(), c.GetPoint04Y()};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(11 + i, read[i]) << names[i];

    MCObjectHandle frame = Make("LW NC Board Frame", 90);
    SetPath(frame, {WorldPt(0, 0), WorldPt(100, 0)});
    const PIOPositionsrahmen f(frame, true);
    ASSERT_EQ(f.GetPathPointCount(), 2);
    // Unlike the path tools, a board frame returns its path unturned: at 90 degrees the point is
    // still (100, 0).
    EXPECT_EQ(f.GetPathPoints()[1], WorldPt(100, 0));
    // Without a path the bounding box is all zeros.
    const WorldRect none = PIOPositionsrahmen(Make("LW NC Board Frame"), true).GetBoundingBox();
    EXPECT_EQ(none.left, 0.0);
    EXPECT_EQ(none.right, 0.0);
    EXPECT_EQ(none.top, 0.0);
    EXPECT_EQ(none.bottom, 0.0);

    // A symbol instance has no parameters: only where it stands.
    MCObjectHandle def = Host().Resources().CreateSymbolDefinition("S1");
    MCObjectHandle sym = Host().Document().CreateSymbol(def, WorldPt3(3, 4, 0), 90);
    const PIOSymbolInstanz s(sym, true);
    // IsValid is false, yet the position and rotation below are still correct, so it must not be
    // used to decide whether those two can be read. The position drops the z value.
    EXPECT_FALSE(s.IsValid());
    EXPECT_EQ(s.GetBaseInsertionPoint(), WorldPt(3, 4));
    EXPECT_DOUBLE_EQ(s.GetRotationDegrees(), 90);
}

}  // namespace
