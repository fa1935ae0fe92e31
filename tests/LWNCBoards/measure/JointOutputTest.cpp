// The NC objects made of a board's finished joint drilling table: their order, the connector's shift by
// its spacing, the bolt holes, the duplicates the part's registry refuses and the dimension markers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/pio/PIOBase.h"
#include "model/partlists/PartListRecord.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "hostobjects/records/FittingRecord.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

// Feeds hand-made joint drilling tables to MeasureKM::CreateJointDrillings and reads the resulting
// objects back from the workpiece group. A test makes a contact, builds entries that point to it,
// calls Run() and inspects Objects(). The group, the part's registry and the board's dimension
// offsets live as long as the fixture, so a second Run() in one test adds to what the first left
// behind. Expected positions therefore depend on the order of creation, which the table's sorting
// decides.
struct Made {
    std::string type;  // "connector", "drilling" or "punch"
    WorldPt at;
    PIOBaseHandler object;
};

// Owns the board, part, measure and contacts of one test. The measure is given plain pointers to
// the board and part, so all of them have to live equally long.
class JointOutputTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // Singletons and program folders outlast a single test, so both are reset before being set
        // up again.
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        // Registered before any run, because Objects() tells the created objects apart by their
        // record formats.
        RegisterNCObjectTypes();
        fMeasure.CurrentBoard = &fBoard;
        fMeasure.SetCurrentPart(&fPart, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        // Dimension distances grow in steps of twice this size: 6, then 12.
        fMeasure.TextSize = 3;
        // Drillings of exactly this diameter count as hole row and get no diameter dimension.
        fMeasure.UnitHoleRowDiameter = 5;
        // With the placement at the origin, insertion points can be compared directly with the
        // coordinates of the entries.
        WorkpiecePlacement = WorldPt(0, 0);
        fPin.SetArticleId("PIN-8");
        fPin.SetFittingKind(16);
        fConnector.SetArticleId("CON-1");
        fConnector.SetFittingKind(0);
        fDowel.SetArticleId("BOLT-1");
        fDowel.SetFittingKind(6);
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }

    // Stores copies of the records, so changing fPin or fConnector afterwards does not reach an
    // existing contact. Without a companion the contact has no bolt record.
    FittingContact& Contact(const FittingRecord& fitting, int32_t partKind = 0,
                            const FittingRecord* companion = nullptr)
    {
        auto c = std::make_unique<FittingContact>();
        c->Fitting = std::make_shared<FittingRecord>(fitting);
        if (companion)
            c->Companion = std::make_shared<FittingRecord>(*companion);
        c->PartKind = partKind;
        fContacts.push_back(std::move(c));
        return *fContacts.back();
    }
    // A plain drilling of 8 x 12 at (x, y).
    JointDrilling Plain(FittingContact& c, double x, double y)
    {
        JointDrilling e;
        // The entry keeps a bare pointer; the contact must outlive the table, which fContacts
        // ensures.
        e.contact = &c;
        e.facePos = e.edgePos = WorldPt(x, y);
        e.diameter = 8;
        e.depth = 12;
        e.drillAngle = 90;
        e.jointLetter = 'S';
        return e;
    }
    // Starts from a plain drilling and replaces its diameter of 8 with 15. The spacing of 20 is
    // the shift the tests look for, and boltSide gives its sign where the board runs along x.
    JointDrilling ConnectorEntry(FittingContact& c, double x, double y, uint32_t boltSide)
    {
        JointDrilling e = Plain(c, x, y);
        e.isConnector = 1;
        e.diameter = 15;
        e.connectorSpacing = 20;
        e.boltSide = boltSide;
        return e;
    }
    // Lists the group's members in order of creation, including those of earlier runs, so
    // made.back() is the newest.
    std::vector<Made> Objects() const
    {
        std::vector<Made> made;
        IHostRecords& records = Host().Records();
        MCObjectHandle connector = records.GetRecordFormat("LW NC Connector");
        MCObjectHandle punch = records.GetRecordFormat("LW NC Center Punch");
        for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m;
             m = Host().Document().NextObject(m)) {
            MCObjectHandle format = records.GetRecordFormatOf(records.GetParametricRecord(m));
            PIOBaseHandler h(m);
            // Whatever is neither connector nor punch is reported as "drilling"; that word does
            // not prove a particular format.
            made.push_back({format == connector ? "connector" : format == punch ? "punch" : "drilling",
                            h.GetInsertionPoint(), h});
        }
        return made;
    }
    // The table is passed without const because the run reorders it in place. With the default
    // length of 600, the halves that decide between lower and upper y dimensions meet at x 300.
    int Run(std::vector<JointDrilling>& table, double boardLength = 600)
    {
        return fMeasure.CreateJointDrillings(boardLength, table.data(), int(table.size()));
    }

    // The 10 matches the first y distances the tests expect: -10 below the board and 10 above it.
    MeasureBoard fBoard{nullptr, false, 10, nullptr};
    PartListRecord fPart;
    MeasureKM fMeasure;
    FittingRecord fPin, fConnector, fDowel;
    // Held by pointer so that growth of the vector does not move a contact that entries already
    // point to.
    std::vector<std::unique_ptr<FittingContact>> fContacts;
};

TEST_F(JointOutputTest, EntriesAreMadeByAscendingYThenDescendingXAndTheTableKeepsThatOrder)
{
    FittingContact& c = Contact(fPin);
    // Given as (10, 100), (5, 50), (20, 50); made as (20, 50), (5, 50), (10, 100), because y goes
    // first and the larger x wins within one y.
    std::vector<JointDrilling> table = {Plain(c, 10, 100), Plain(c, 5, 50), Plain(c, 20, 50)};
    EXPECT_EQ(0, Run(table));
    const std::vector<Made> made = Objects();
    ASSERT_EQ(3u, made.size());
    EXPECT_DOUBLE_EQ(20, made[0].at.x);
    EXPECT_DOUBLE_EQ(5, made[1].at.x);
    EXPECT_DOUBLE_EQ(10, made[2].at.x);
    EXPECT_DOUBLE_EQ(100, made[2].at.y);
    EXPECT_DOUBLE_EQ(20, table[0].facePos.x) << "the table is left in the order made";
    EXPECT_DOUBLE_EQ(100, table[2].facePos.y);
    EXPECT_EQ("drilling", made[0].type);
    EXPECT_DOUBLE_EQ(8, made[0].object.GetReal("Durchmesser"));
    EXPECT_DOUBLE_EQ(12, made[0].object.GetReal("BohrTiefe"));
    EXPECT_EQ("PIN-8", std::string(made[0].object.GetText("ArtikelNr").c_str()));
    EXPECT_EQ("Pin", std::string(made[0].object.GetText("Typ").c_str()));
}

TEST_F(JointOutputTest, TheRegistryRefusesTheSameDrillingOfTheSameFittingKindOnly)
{
    FittingContact& pin = Contact(fPin);
    FittingContact& other = Contact(fConnector);
    // Three entries share one point. The second pin is refused as a repeat of kind 16, while the
    // third passes because its fitting is of kind 0.
    std::vector<JointDrilling> table = {Plain(pin, 30, 40), Plain(pin, 30, 40), Plain(other, 30, 40)};
    Run(table);
    EXPECT_EQ(2u, Objects().size()) << "one per fitting kind";

    // A second board's run over the same part registers nothing new.
    std::vector<JointDrilling> again = {Plain(pin, 30, 40)};
    // The group still holds the two objects of the first run, so an unchanged count means that
    // nothing was added.
    Run(again);
    EXPECT_EQ(2u, Objects().size());
}

TEST_F(JointOutputTest, AConnectorIsShiftedByItsSpacingAlongTheAxisOfTheBoardKind)
{
    struct Case {
        int32_t partKind;
        uint32_t boltSide;
        double rotationZ;
        double dx, dy;
    } cases[] = {
        {26, 1, 0, 0, -20},  // a stretcher: along y, the kind test and the bolt side agree
        {26, 0, 0, 0, 20},
        {1, 1, 0, 20, 0},    // a bottom: along x by the bolt side
        {1, 0, 0, -20, 0},
        {1, 1, 60, 40, 0},   // turned by 60 degrees: twice the shift
    };
    // Each case moves on by 50 so that the registry does not refuse a connector for standing where
    // an earlier one does.
    double x = 100;
    for (const Case& k : cases) {
        fMeasure.PartKind = k.partKind;
        // The companion supplies the bolt's article number checked below.
        FittingContact& c = Contact(fConnector, 0, &fDowel);
        std::vector<JointDrilling> table = {ConnectorEntry(c, x, 200, k.boltSide)};
        table[0].rotationZ = k.rotationZ;
        // Objects of earlier cases stay in the group, so only the increase by one belongs to this
        // case.
        const size_t before = Objects().size();
        Run(table);
        const std::vector<Made> made = Objects();
        ASSERT_EQ(before + 1, made.size()) << k.partKind;
        const Made& m = made.back();
        EXPECT_EQ("connector", m.type);
        // At 60 degrees the shift is 20 / cos 60 = 40. The tolerance allows for rounding in the
        // trigonometry.
        EXPECT_NEAR(x + k.dx, m.at.x, 1e-9) << k.partKind << " " << k.boltSide;
        EXPECT_NEAR(200 + k.dy, m.at.y, 1e-9) << k.partKind << " " << k.boltSide;
        EXPECT_EQ("BOLT-1", std::string(m.object.GetText("ArtikelNrBolzen").c_str()));
        EXPECT_EQ("CON-1", std::string(m.object.GetText("ArtikelNrVerbinder").c_str()));
        EXPECT_EQ("Single", std::string(m.object.GetText("VerbinderArt").c_str()));
        x += 50;
    }
    // The bolt positions: a stretcher's by the kind test, a bottom's by the bolt side.
    const std::vector<Made> made = Objects();
    // Every case made exactly one object, so the index here is the index of the case.
    EXPECT_EQ("Top", std::string(made[0].object.GetText("BolzenPosition").c_str()));
    EXPECT_EQ("Bottom", std::string(made[1].object.GetText("BolzenPosition").c_str()));
    EXPECT_EQ("Left", std::string(made[2].object.GetText("BolzenPosition").c_str()));
    EXPECT_EQ("Right", std::string(made[3].object.GetText("BolzenPosition").c_str()));
}

TEST_F(JointOutputTest, AConnectorWithoutDiameterDrillsOnlyItsBoltHoleAtTheUnshiftedPoint)
{
    fMeasure.PartKind = 1;
    FittingContact& c = Contact(fConnector);
    JointDrilling e = ConnectorEntry(c, 100, 50, 0);
    // The spacing of 20 is still set, but with no diameter there is no connector to shift; only
    // the bolt's 8 x 30 hole remains, at the entry's own point.
    e.diameter = 0;
    e.boltDiameter = 8;
    e.boltLength = 30;
    e.jointLetter = 'B';
    JointDrilling directed = e;
    directed.facePos = directed.edgePos = WorldPt(200, 50);
    // A direction given in the entry takes precedence; the other entry has none, so its direction
    // follows from bolt side and joint letter.
    directed.direction = 2;
    std::vector<JointDrilling> table = {e, directed};
    Run(table);
    const std::vector<Made> made = Objects();
    ASSERT_EQ(2u, made.size());
    EXPECT_EQ("drilling", made[0].type);
    EXPECT_DOUBLE_EQ(200, made[0].at.x) << "the larger x first";
    EXPECT_EQ("Right", std::string(made[0].object.GetText("BohrRichtung").c_str())) << "the entry's direction";
    EXPECT_DOUBLE_EQ(100, made[1].at.x) << "not shifted";
    EXPECT_EQ("Bottom", std::string(made[1].object.GetText("BohrRichtung").c_str())) << "bolt side 0, joint B";
    EXPECT_DOUBLE_EQ(8, made[1].object.GetReal("Durchmesser"));
    EXPECT_DOUBLE_EQ(30, made[1].object.GetReal("BohrTiefe"));
    EXPECT_EQ("None", std::string(made[1].object.GetText("Bemassung").c_str()));
}

TEST_F(JointOutputTest, DimensionsMarkEachNewXAndTheFirstDrillingOfALine)
{
    fMeasure.BohrungMass = true;
    FittingContact& c = Contact(fPin);
    std::vector<JointDrilling> table = {Plain(c, 64, 30), Plain(c, 32, 20), Plain(c, 32, 10)};
    // Marking all three as first of their line makes each one ask for a y dimension.
    for (JointDrilling& e : table)
        e.firstOfLine = 1;
    table[0].diameter = 5;  // the hole row's diameter is not dimensioned
    Run(table);
    const std::vector<Made> made = Objects();
    ASSERT_EQ(3u, made.size());
    // Made in the order y 10 (x 32), y 20 (x 32), y 30 (x 64).
    EXPECT_TRUE(made[0].object.GetBool("AbstandXEinblenden"));
    // The first x takes 2 x text size = 6. The repeated x 32 uses up no step, so x 64 gets the
    // second one, 12.
    EXPECT_DOUBLE_EQ(6, made[0].object.GetReal("AbstandX"));
    EXPECT_FALSE(made[1].object.GetBool("AbstandXEinblenden")) << "x 32 is dimensioned already";
    EXPECT_TRUE(made[2].object.GetBool("AbstandXEinblenden"));
    EXPECT_DOUBLE_EQ(12, made[2].object.GetReal("AbstandX"));
    EXPECT_EQ("Inside", std::string(made[0].object.GetText("Bemassung").c_str()));
    // Only the diameter dimension is left out for the hole row's 5; the same object still shows
    // its x distance.
    EXPECT_EQ("None", std::string(made[2].object.GetText("Bemassung").c_str()));
    // The y dimensions take the board's running offsets: below for the first half, above for the second.
    EXPECT_TRUE(made[0].object.GetBool("AbstandYEinblenden"));
    EXPECT_DOUBLE_EQ(-10, made[0].object.GetReal("AbstandY"));
    EXPECT_DOUBLE_EQ(-16, made[1].object.GetReal("AbstandY"));
    // All three drillings lie below x 300 and each takes a step of 6, the hole row's too: -10,
    // -16, -22, leaving -28 for the next.
    EXPECT_DOUBLE_EQ(-28, fBoard.GetDimensionOffsetLow()) << "lowered by 2 x text size each time";
}

TEST_F(JointOutputTest, AConnectorShowsItsDimensionsOncePerCoordinate)
{
    fMeasure.BohrungMass = true;
    fMeasure.PartKind = 1;
    FittingContact& c = Contact(fConnector, 0, &fDowel);
    // Bolt side 1 shifts x by +20: the connectors stand at x 120 and 320, both at y 50.
    std::vector<JointDrilling> table = {ConnectorEntry(c, 100, 50, 1), ConnectorEntry(c, 300, 50, 1)};
    Run(table);
    const std::vector<Made> made = Objects();
    ASSERT_EQ(2u, made.size());
    EXPECT_TRUE(made[0].object.GetBool("AbstandXEinblenden"));
    EXPECT_TRUE(made[1].object.GetBool("AbstandXEinblenden"));
    EXPECT_DOUBLE_EQ(12, made[1].object.GetReal("AbstandX"));
    EXPECT_TRUE(made[0].object.GetBool("AbstandYEinblenden"));
    EXPECT_FALSE(made[1].object.GetBool("AbstandYEinblenden")) << "y 50 is dimensioned already";
    // The first connector (x 300 + 20) lies in the second half of the 600 board: above.
    EXPECT_DOUBLE_EQ(10, made[0].object.GetReal("AbstandY"));
    // Only the first connector took a y dimension, so the offset rose once, from 10 to 16.
    EXPECT_DOUBLE_EQ(16, fBoard.GetDimensionOffsetHigh());
}

}  // namespace
