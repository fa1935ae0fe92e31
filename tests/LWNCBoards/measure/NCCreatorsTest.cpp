// The NC object creators: type names and creation points of each creator in both namings, the centre-punch
// decision, the drilling parameters, the kind-specific y distances and the popup setters.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "HostFixture.h"
#include "LWNCBoards/machinings/PIODrillings.h"
#include "LWNCBoards/machinings/PIOPathTools.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/records/NCObjectKindNames.h"
#include "core/settings/Singleton.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "hostobjects/pio/PIOBase.h"
#include "sdk/IHostPluginObjects.h"

namespace {

// Drives the creators that put NC objects into a drawing and reads the results back through
// fields, placement matrices and the export's reader classes. A creator is constructed with a
// point and a naming flag, Create or CreateAlongPath makes the host object, and the setters then
// write to that object, so creation comes first. Nearly the same steps run for both values of the
// flag, since it decides type names, field wording and how the distance to the corner is stored.
// The workpiece placement is state shared with the creators, and the fixture sets it to the
// origin.
class NCCreatorsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        // The placement is global and would otherwise carry over from an earlier test, so it is
        // put back to the origin here. The object types are registered before a test creates its
        // first object.
        WorkpiecePlacement = WorldPt(0, 0);
        RegisterNCObjectTypes();
    }
    void TearDown() override
    {
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    // Returns a std::string so that comparisons go by content, not by pointer, and the text
    // outlives the value GetText returned.
    static std::string Text(const PIOHandler& h, const char* name) { return h.GetText(name).c_str(); }
    // The object's place is read from the offset of its matrix and not from the creator, so it
    // shows what reached the host.
    static WorldPt Placed(MCObjectHandle object)
    {
        TransformMatrix m;
        Host().Document().GetMatrix(object, m);
        return WorldPt(m.Offset().x, m.Offset().y);
    }
};

TEST_F(NCCreatorsTest, EachCreatorNamesItsTypeAndPlacesItsPoint)
{
    // Each row holds a factory instead of a finished creator, because the creators differ in their
    // arguments and a fresh one is needed for each naming. They are returned as PIOHandler, the
    // base on which the loop works.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<PIOHandler>(bool legacy)> make;
        const char* legacyName;
        const char* currentName;
        WorldPt legacyAt, currentAt;
        double rotation;
    };
    const WorldPt p(300, 40);
    // The saw stands at the given point. From (300, 40) a drilling drops x and halves y, giving
    // (0, 20) in both namings, while a grid drilling halves x to (150, 40) in the legacy naming
    // and keeps the full point in the current one.
    const Case cases[] = {
        {"saw", [&](bool l) { return std::make_unique<PIOCreateSaegen>(p, 30, l); }, "Saw", "LW NC Saw", p, p, 30},
        {"drilling at an offset", [&](bool l) { return std::make_unique<PIOCreateBohrung>(p, 15, l); },
         "Drilling (Distance)", "LW NC Drilling", WorldPt(0, 20), WorldPt(0, 20), 15},
        {"drilling", [](bool l) { return std::make_unique<PIOCreateBohrung>(l); }, "Drilling (Distance)",
         "LW NC Drilling", WorldPt(0, 0), WorldPt(0, 0), 0},
        {"grid drilling", [&](bool l) { return std::make_unique<PIOCreateLochreihe>(p, l, 90); },
         "Grid Drilling (Distance)", "LW NC Grid Drilling", WorldPt(150, 40), p, 90},
        {"contour", [](bool l) { return std::make_unique<PIOCreateKonturzug>(l); }, "NC contour", "LW NC Contour",
         WorldPt(0, 0), WorldPt(0, 0), 0},
        {"macro", [](bool l) { return std::make_unique<PIOCreateNCMakro>(WorldPt(0, 0), l); }, "NC Macro",
         "LW NC Macro Object", WorldPt(0, 0), WorldPt(0, 0), 0},
    };
    for (const Case& c : cases)
        for (bool legacy : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (legacy ? " legacy" : " current"));
            std::unique_ptr<PIOHandler> h = c.make(legacy);
            // The type name is known before Create, as it depends on the naming flag and not on
            // the host object.
            EXPECT_EQ(std::string(h->GetTypeName().c_str()), legacy ? c.legacyName : c.currentName);
            const MCObjectHandle object = h->Create();
            ASSERT_NE(object, nullptr);
            const WorldPt at = Placed(object);
            const WorldPt want = legacy ? c.legacyAt : c.currentAt;
            EXPECT_DOUBLE_EQ(at.x, want.x);
            EXPECT_DOUBLE_EQ(at.y, want.y);
        }
    // The locus is never legacy, and the generic creator takes any type by name.
    PIOCreateLocus locus(WorldPt(5, 6));
    // The locus has its own creation call and afterwards hands out its object through GetObject
    // like the other creators.
    ASSERT_NE(locus.CreateLocus(), nullptr);
    EXPECT_EQ(Host().Document().GetObjectType(locus.GetObject()), ObjectType::kLocus2D);
    PIOHandler generic("LW NC Rectangular Pocket", WorldPt(1, 2), 45);
    ASSERT_NE(generic.Create(), nullptr);
    EXPECT_EQ(std::string(GetPluginTypeName(generic.GetObject()).c_str()), "LW NC Rectangular Pocket");
}

TEST_F(NCCreatorsTest, CentrePunchDecisionAndDrillingParameters)
{
    struct Case {
        double diameter, depth;
        bool forced;
        bool punch;
        bool result;
    };
    // In these rows a centre punch results when it is forced or when exactly one of diameter and
    // depth is zero: 5/0 and 0/0.5 are punches, 8/12 and 5/1 are drillings. With both zero and
    // nothing forced there is no punch, and the parameters report false.
    const Case cases[] = {
        {5, 0, false, true, true}, {0, 0.5, false, true, true}, {0, 0, true, true, true},
        {0, 0, false, false, false}, {8, 12, false, false, true}, {5, 1, false, false, true},
    };
    for (const Case& c : cases)
        for (bool legacy : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.diameter << "/" << c.depth << (legacy ? " legacy" : " current"));
            PIOCreateBohrungAnkoernung d(WorldPt(120, 60), c.diameter, c.depth, c.forced, legacy);
            EXPECT_EQ(d.IsCentrePunch(), c.punch);
            EXPECT_EQ(std::string(d.GetTypeName().c_str()),
                      c.punch ? (legacy ? "Center Punch (Distance)" : "LW NC Center Punch")
                              : (legacy ? "Drilling (Distance)" : "LW NC Drilling"));
            ASSERT_NE(d.Create(), nullptr);
            const DrillingMeasureSettings settings{"", "Dims", "", true};
            // The false result for 0/0 does not mean that nothing was written: the field checks
            // below hold for that row too. Direction code 3 reads back as Oben or Top, and type
            // code 6 as Bolzen or Dowel.
            EXPECT_EQ(d.SetDrillingParameters("A-1", 90.12345678, 3.5, 3, true, 45, 6, settings), c.result);
            const WorldPt at = Placed(d.GetObject());
            // Current objects move to the offset and keep the way back to their corner.
            if (legacy) {
                // The legacy object stands at half its y distance, 60 / 2 = 30, and keeps the full
                // distances as line length 120 and box width 60.
                EXPECT_DOUBLE_EQ(at.y, 30);
                EXPECT_DOUBLE_EQ(d.GetReal("LineLength"), 120);
                EXPECT_DOUBLE_EQ(d.GetReal("BoxWidth"), 60);
                EXPECT_EQ(Text(d, "BohrungPosition"), "2");
            } else {
                // The current object stands at the full offset. Its control point is the negated
                // offset, so 120 - 120 and 60 - 60 lead back to the corner at (0, 0).
                EXPECT_DOUBLE_EQ(at.x, 120);
                EXPECT_DOUBLE_EQ(at.y, 60);
                EXPECT_DOUBLE_EQ(d.GetReal("ControlPoint01X"), -120);
                EXPECT_DOUBLE_EQ(d.GetReal("ControlPoint01Y"), -60);
                EXPECT_EQ(Text(d, "BohrungPosition"), "");
            }
            EXPECT_DOUBLE_EQ(d.GetReal("Durchmesser"), c.diameter);
            // A punch is written without depth even where one was passed: the row 0/0.5 stores 0.
            // The diameter is stored as given in both cases.
            EXPECT_DOUBLE_EQ(d.GetReal("BohrTiefe"), c.punch ? 0 : c.depth);
            // Angles are rounded to six decimals, so 90.12345678 is kept as 90.123457.
            EXPECT_DOUBLE_EQ(d.GetReal("BohrWinkel"), 90.123457);
            EXPECT_DOUBLE_EQ(d.GetReal("PositionZ"), 3.5);
            EXPECT_EQ(Text(d, "BohrRichtung"), legacy ? "Oben" : "Top");
            EXPECT_TRUE(d.GetBool("IgnoreArtikelNr"));
            EXPECT_EQ(Text(d, "ArtikelNr"), "A-1");
            EXPECT_DOUBLE_EQ(d.GetReal("RotationZ"), 45);
            // A punch carries no type, although the same type code was passed for it.
            EXPECT_EQ(Text(d, "Typ"), c.punch ? "" : (legacy ? "Bolzen" : "Dowel"));
            EXPECT_EQ(Text(d, "KlasseBemassung"), legacy ? "Benutzerdefiniert" : "User-defined");
            EXPECT_EQ(Text(d, "KlasseBemassungBD"), "Dims");
            EXPECT_TRUE(d.GetBool("Ignore3D"));
            EXPECT_EQ(Text(d, "Bemassung"), legacy ? "Innen" : "Inside");
        }
    // Direction code 5 writes no direction.
    PIOCreateBohrungAnkoernung other(WorldPt(0, 0), 8, 10, false, false);
    other.Create();
    // Without settings the dimension field reads None, where the settings above gave Inside. Type
    // code 16 is Pin here.
    other.SetDrillingParameters("", 90, 0, 5, false, 0, 16, nullptr);
    EXPECT_EQ(Text(other, "BohrRichtung"), "");
    EXPECT_EQ(Text(other, "Typ"), "Pin");
    EXPECT_EQ(Text(other, "Bemassung"), "None");
    PIOCreateBohrungAnkoernung older(WorldPt(0, 0), 8, 10, false, true);
    older.Create();
    // Same call in the legacy naming. The type word goes by the code, not by translating the
    // current word. The literal in the check below is split because b and e would be read as part
    // of the hex escape.
    older.SetDrillingParameters("", 90, 0, 5, false, 0, 16, nullptr);
    EXPECT_EQ(Text(older, "Typ"), "D\xFC" "bel");
}

// The export reads an older connector or hinge cup at its corner's distances from where it stands: made
// at a point with those distances, it must be read back at that point, as a current object is.
TEST_F(NCCreatorsTest, ConnectorsAndHingeCupsAreReadBackWhereTheyWereMade)
{
    const WorldPt at(100, 40);
    for (bool legacy : {true, false}) {
        SCOPED_TRACE(legacy ? "legacy" : "current");
        PIOCreateVerbinderBohrung connector(at, legacy, 0);
        ASSERT_NE(connector.Create(), nullptr);
        // Both creators take their distances after creation. The setter stores them in the form of
        // the naming, as line length and box width or as a negated control point, and the reader
        // has to undo either form to reach (100, 40).
        connector.SetControlPoint(at.x, at.y);
        connector.SetConnectorPosition("2");
        // The object is reset once its fields are complete and before the reader is built on it,
        // so the reader sees the object as the host regenerates it.
        connector.ResetObject();
        const PIOVerbinder readConnector(connector.GetObject(), true);
        // The reader tells the two forms apart by the object itself, as it is not given the naming
        // flag.
        EXPECT_EQ(readConnector.IsDistance(), legacy);
        EXPECT_NEAR(readConnector.GetBaseInsertionPoint().x, at.x, 1e-9);
        EXPECT_NEAR(readConnector.GetBaseInsertionPoint().y, at.y, 1e-9);

        PIOCreateTopfBohrung cup(at, legacy);
        ASSERT_NE(cup.Create(), nullptr);
        cup.SetControlPoint(at.x, at.y);
        cup.SetHingePosition("2");
        cup.ResetObject();
        // The cup goes through the same steps with its own reader, and its position is set by
        // SetHingePosition.
        const PIOTopf readCup(cup.GetObject(), true);
        EXPECT_NEAR(readCup.GetBaseInsertionPoint().x, at.x, 1e-9);
        EXPECT_NEAR(readCup.GetBaseInsertionPoint().y, at.y, 1e-9);
    }
}

// A side's 32-mm row as the measurement makes it (its box width the row's distance from the edge), read
// back by the export: at the row's own place, an older object as a current one.
TEST_F(NCCreatorsTest, AHoleRowIsReadBackWhereItWasMade)
{
    const WorldPt at(37, 9.5);
    for (bool legacy : {true, false}) {
        SCOPED_TRACE(legacy ? "legacy" : "current");
        // A legacy grid drilling is created at half its x, here 37 / 2 = 18.5, so reading back the
        // bare placement would give the wrong column. The box width of 37 set below carries the
        // missing half. The current object stands at 37 already and gets no width.
        PIOCreateLochreihe row(at, legacy, 90);
        ASSERT_NE(row.Create(), nullptr);
        row.SetLineLength(640);
        row.SetReal("Raster", 32);
        if (legacy)
            row.SetBoxWidth(at.x);
        row.ResetObject();
        const PIOLochreihe read(row.GetObject(), true);
        EXPECT_EQ(read.IsDistance(), legacy);
        EXPECT_NEAR(read.GetBaseInsertionPoint().x, at.x, 1e-9);
        EXPECT_NEAR(read.GetBaseInsertionPoint().y, at.y, 1e-9);
    }
}

TEST_F(NCCreatorsTest, YDistanceFieldsAndStaggeredOffsets)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<PIOHandler>(bool)> make;
        const char* legacyField;  // empty: nothing written
        const char* currentField;
    };
    // The field depends on kind and naming together. The connector moves from BemassungYAbstand to
    // AbstandY, the drilling and the hinge keep theirs, and the current grid drilling has none.
    const Case cases[] = {
        {"drilling", [](bool l) { return std::make_unique<PIOCreateBohrung>(l); }, "AbstandY", "AbstandY"},
        {"grid drilling", [](bool l) { return std::make_unique<PIOCreateLochreihe>(WorldPt(0, 0), l, 0); },
         "BemassungYAbstand", ""},
        {"connector", [](bool l) { return std::make_unique<PIOCreateVerbinderBohrung>(WorldPt(0, 0), l, 0); },
         "BemassungYAbstand", "AbstandY"},
        {"hinge", [](bool l) { return std::make_unique<PIOCreateTopfBohrung>(WorldPt(0, 0), l); }, "BemassungYAbstand",
         "BemassungYAbstand"},
    };
    for (const Case& c : cases)
        for (bool legacy : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (legacy ? " legacy" : " current"));
            std::unique_ptr<PIOHandler> h = c.make(legacy);
            // Each write goes to the one field the kind keeps, or nowhere.
            const std::string want = legacy ? c.legacyField : c.currentField;
            // There is no object to write to before Create, so the setter has to report false and
            // must not fail.
            EXPECT_FALSE(h->SetDimensionDistanceY(7));
            h->Create();
            // After Create the result tells whether the kind keeps such a field, so the current
            // grid drilling still reports false.
            EXPECT_EQ(h->SetDimensionDistanceY(7), !want.empty());
            for (const char* field : {"AbstandY", "BemassungYAbstand"})
                if (want == field) {
                    EXPECT_DOUBLE_EQ(h->GetReal(field), 7);
                }
        }
    // The board holds the next free dimension distance for its low and its high side, and each
    // drilling placed takes one and moves it on. Two drillings on opposite sides show that the
    // sides advance separately.
    MeasureBoard board(nullptr, false, 0, nullptr);
    board.SetDimensionOffsetLow(-10);
    board.SetDimensionOffsetHigh(10);
    PIOCreateBohrung first(false), second(false);
    first.Create();
    second.Create();
    // Position 100 against 600 takes the low side: the drilling gets -10 and the board moves to
    // -15, a step of 2 x 2.5. Position 700 takes the high side, gets 10 and moves it to 15.
    first.StaggerDimensionDistance(board, 100, 600, 2.5);
    second.StaggerDimensionDistance(board, 700, 600, 2.5);
    EXPECT_DOUBLE_EQ(first.GetReal("AbstandY"), -10);
    EXPECT_DOUBLE_EQ(second.GetReal("AbstandY"), 10);
    EXPECT_DOUBLE_EQ(board.GetDimensionOffsetLow(), -15);
    EXPECT_DOUBLE_EQ(board.GetDimensionOffsetHigh(), 15);
}

TEST_F(NCCreatorsTest, PopupSettersInBothNamings)
{
    for (bool legacy : {true, false}) {
        SCOPED_TRACE(legacy ? "legacy" : "current");
        PIOCreateNutHorizontal dado(legacy);
        ASSERT_NE(dado.Create(), nullptr);
        // The legacy naming has two edge words and the current one three, so codes 0 and 1 share
        // Up in the first but split into Top and Middle in the second. Codes 2 and 3 read the same
        // in either naming, and the side is Right for code 0 alone.
        const struct {
            int code;
            const char* side;
            const char* edge;
        } codes[] = {{0, "Right", legacy ? "Up" : "Top"}, {1, "Left", legacy ? "Up" : "Middle"},
                     {2, "Left", legacy ? "Down" : "Bottom"}, {3, "Left", legacy ? "Down" : "Bottom"}};
        for (const auto& c : codes) {
            dado.SetHorizontalSide(c.code);
            dado.SetEdge(c.code);
            EXPECT_EQ(Text(dado, "HorizontalSide"), c.side) << c.code;
            EXPECT_EQ(Text(dado, "Kante"), c.edge) << c.code;
        }
        PIOCreateTopfBohrung cup(WorldPt(0, 0), legacy);
        ASSERT_NE(cup.Create(), nullptr);
        // The legacy object keeps the German word as passed. The current one reads Top after oben
        // and also after Mitte.
        cup.SetDowelPosition("oben");
        EXPECT_EQ(Text(cup, "TDuebelPosition"), legacy ? "oben" : "Top");
        cup.SetDowelPosition("Mitte");
        EXPECT_EQ(Text(cup, "TDuebelPosition"), legacy ? "Mitte" : "Top");
        cup.SetControlPoint(30, 40);
        EXPECT_DOUBLE_EQ(cup.GetReal(legacy ? "LineLength" : "ControlPoint01X"), legacy ? 30 : -30);
        // Only the legacy form has a use for the box width, so 12 replaces the 40 of the control
        // point there, while the current object stays at 0.
        cup.SetWidthOnly(12);
        EXPECT_DOUBLE_EQ(cup.GetReal("BoxWidth"), legacy ? 12 : 0);
        PIOCreateBohrbild pattern(WorldPt(0, 0), legacy, 0);
        ASSERT_NE(pattern.Create(), nullptr);
        // Both setters write the same field and the last call wins. Switching the baseline type
        // off therefore writes None even though the chain type was the one in force.
        pattern.SetBaselineDimensionType(true);
        EXPECT_EQ(Text(pattern, "TypBemassung"), "Baseline Dimension");
        pattern.SetChainDimensionType(true);
        EXPECT_EQ(Text(pattern, "TypBemassung"), "Chain Dimension");
        pattern.SetBaselineDimensionType(false);
        EXPECT_EQ(Text(pattern, "TypBemassung"), "None");
    }
}

TEST_F(NCCreatorsTest, DrillingsAndDadosTakeTheSizesOfCountertopAndLineToolObjects)
{
    // The source object is created through the host directly and filled by temporary handlers,
    // which write to the object itself. Both namings then copy from this one source.
    const MCObjectHandle countertop = Host().PluginObjects().CreatePluginObject("LW NC Countertop Drilling", WorldPt(0, 0), 0);
    PIOBaseHandler(countertop).SetReal("Durchmesser", 35);
    PIOBaseHandler(countertop).SetReal("BohrTiefe", 12);
    for (bool legacy : {true, false}) {
        SCOPED_TRACE(legacy ? "legacy" : "current");
        PIOCreateBohrung drilling(legacy);
        ASSERT_NE(drilling.Create(), nullptr);
        // The distance of 5 is set so that the zero expected below proves that copying from the
        // countertop drilling clears it.
        drilling.SetControlPoint(5, 5);
        drilling.SetFromCountertopDrilling(PIOCountertopDrilling(countertop));
        EXPECT_DOUBLE_EQ(drilling.GetReal("Durchmesser"), 35);
        EXPECT_DOUBLE_EQ(drilling.GetReal("BohrTiefe"), 12);
        EXPECT_DOUBLE_EQ(drilling.GetReal("BohrWinkel"), 90) << "into the worktop's face, not into an edge";
        EXPECT_DOUBLE_EQ(drilling.GetReal(legacy ? "LineLength" : "ControlPoint01X"), 0);
    }
    const MCObjectHandle tool = Host().PluginObjects().CreatePluginObject("LW NC Rabbet", WorldPt(0, 0), 0);
    PIOBaseHandler(tool).SetReal("LineLength", 640);
    PIOBaseHandler(tool).SetReal("Breite", 9);
    PIOCreateNut dado(false);
    // The path is 640 long, the same as the tool's LineLength, so the dado's length agrees with
    // its path.
    MCObjectHandle path = Host().Document().CreatePolyline();
    Host().Document().AddVertex(path, WorldPt(0, 0), 0, 0, true);
    Host().Document().AddVertex(path, WorldPt(640, 0), 0, 0, true);
    ASSERT_NE(dado.CreateAlongPath(path), nullptr);
    dado.SetFromLineTool(PIOLinienWerkzeugBase(tool));
    EXPECT_DOUBLE_EQ(dado.GetReal("Breite"), 9);
    EXPECT_DOUBLE_EQ(dado.GetReal("LineLength"), 640);
}

TEST_F(NCCreatorsTest, ContourParametersTakeTheNamingsWording)
{
    // The values differ from one another so that a mixed-up field shows. Approach and departure
    // get different instructions because one passes through unchanged and the other is replaced.
    NCPolyLineParameters p;
    p.width = 8;
    p.startZ = 2;
    p.endZ = 5;
    p.radiusCorrection = 1;
    p.approachInstruction = "Semicircle";
    p.approachInstructionType = "Inner";
    p.departureInstruction = "Polyline";
    p.sequenceNumber = 4;
    p.infeed = 50;
    p.approach = 12;
    p.toolInfo = "F10";
    for (bool legacy : {true, false}) {
        SCOPED_TRACE(legacy ? "legacy" : "current");
        PIOCreateKonturzug contour(legacy);
        // Each pass draws its own path, and the object made along it must exist before the
        // parameters are written.
        MCObjectHandle path = Host().Document().CreatePolyline();
        Host().Document().AddVertex(path, WorldPt(0, 0), 0, 0, true);
        Host().Document().AddVertex(path, WorldPt(10, 0), 0, 0, true);
        ASSERT_NE(contour.CreateAlongPath(path), nullptr);
        contour.SetContourParameters(p);
        EXPECT_DOUBLE_EQ(contour.GetReal("Breite"), 8);
        EXPECT_DOUBLE_EQ(contour.GetReal("EndZ"), 5);
        EXPECT_DOUBLE_EQ(contour.GetReal("Anfahrt"), 12);
        EXPECT_EQ(contour.GetLong("Ablaufnummer"), 4);
        EXPECT_EQ(contour.GetLong("Zustellung"), 50);
        EXPECT_EQ(Text(contour, "AnfahrAnweisung"), "Semicircle");
        EXPECT_EQ(Text(contour, "AnfahrAnweisungTyp"), "Inner");
        EXPECT_EQ(Text(contour, "WerkzeugInfo"), "F10");  // the copy cuts with the source's tool
        // A polyline departure is written as a corner.
        EXPECT_EQ(Text(contour, "AbfahrAnweisung"), "Corner");
        // A radius correction of 1 is written as Left in both namings, and the getter below
        // returns the same word from the object.
        EXPECT_EQ(Text(contour, "Radiuskorrektur"), "Left");
        EXPECT_EQ(std::string(contour.GetRadiuskorrektur().c_str()), "Left");
    }
    // A creator around a null object must return an empty correction and not read through the
    // missing object.
    EXPECT_EQ(std::string(PIOCreateKonturzug(nullptr, false).GetRadiuskorrektur().c_str()), "");
}

}  // namespace
