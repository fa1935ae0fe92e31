#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

#include <cstdio>

#include <memory>
#include <optional>
#include <string>

#include "CatalogueFixture.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/files/LWLogger.h"
#include "sdk/NativePath.h"
#include "database/tables/SQLiteSalesTable.h"
#include "model/fittings/BeschlagKomponenten.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/PlinthModel.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"

namespace {

constexpr uint32_t kBACK = MakeTag('B', 'A', 'C', 'K');
constexpr uint32_t kBOXX = MakeTag('B', 'O', 'X', 'X');
constexpr uint32_t kDOOR = MakeTag('D', 'O', 'O', 'R');
constexpr uint32_t kDRVV = MakeTag('D', 'R', 'V', 'V');
constexpr uint32_t kFAUF = MakeTag('F', 'A', 'U', 'F');
constexpr uint32_t kFILL = MakeTag('F', 'I', 'L', 'L');
constexpr uint32_t kPLIN = MakeTag('P', 'L', 'I', 'N');
constexpr uint32_t kSHAH = MakeTag('S', 'H', 'A', 'H');
constexpr uint32_t kTOPP = MakeTag('T', 'O', 'P', 'P');
constexpr int32_t kSecond = UnitFittingsList::kSecondLeafIdOffset;

FittingRecord Record(uint32_t code, int32_t id, char side, int16_t kind, int16_t quantity = 1, const char* article = "")
{
    FittingRecord r;
    r.SetComponentCode(code);
    r.SetComponentId(id);
    r.SetSide(side);
    r.SetFittingKind(kind);
    r.SetQuantity(quantity);
    r.SetArticleId(article);
    return r;
}

// Component code, id and side of every record, joined by "|".
std::string Describe(FittingList& list)
{
    std::string s;
    for (int16_t i = 0; i < list.GetCount(); ++i) {
        const FittingRecord& r = *list.GetAt(i);
        const uint32_t c = r.GetComponentCode();
        s += (i ? "|" : "") + std::string{char(c >> 24), char(c >> 16), char(c >> 8), char(c)} +
             std::to_string(r.GetComponentId()) + r.GetSide();
    }
    return s;
}

// The sample catalogue, and a unit with a front tree: root 0 split into columns 1 (plain) and 2 (a middle
// side after it).
class UnitFittingsTest : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        db();
        unit = std::make_unique<CabinetUnit>();
        unit->SetHasFrontDivision(true);
        auto root = std::make_unique<FrontNode>();
        root->SetId(0);
        root->SetOrientation('V');
        first = new FrontNode;
        first->SetId(1);
        middle = new FrontNode;
        middle->SetId(2);
        middle->SetKindLetter('M');
        root->SetFirstChild(first);
        first->SetParent(root.get());
        first->SetNextSibling(middle);
        middle->SetParent(root.get());
        root->SetChildCount(2);
        Model()->SetRootNode(std::move(root));
        Model()->RaiseHighestNodeId(2);
    }
    void TearDown() override
    {
        unit.reset();
        CatalogueFixture::TearDown();
    }
    FrontAufteilungModel* Model() { return unit->GetFrontAufteilungModel(); }
    UnitFittingsList& Fittings() { return *unit->GetFittings(); }
    FittingList& List() { return unit->GetFittings()->GetList(); }
    int32_t Pieces(const FittingRecord& r, const Extended2DPoly* outline = nullptr)
    {
        int32_t id = 0;
        return Fittings().GetQuantityInUnit(r, *unit, id, outline);
    }

    std::unique_ptr<CabinetUnit> unit;
    FrontNode* first = nullptr;
    FrontNode* middle = nullptr;
};

// Two catalogue tables asked in turn.
class ConnectorsThenCaps : public BeschlagKomponenten {
public:
    ConnectorsThenCaps()
    {
        AddComponent("connectors");
        AddComponent("caps");
    }
};

TEST_F(UnitFittingsTest, ACompositeAnswersFromTheTableThatHasTheArticle)
{
    ConnectorsThenCaps set;
    EXPECT_EQ("", set.GetDescription().bytes()) << "no current component before the first find";
    EXPECT_EQ(0, set.GetCost());
    TXStringArray suppliers;
    set.GetSuppliers(suppliers);
    EXPECT_EQ(0u, suppliers.GetSize());

    ASSERT_TRUE(set.FindById("CAP-15"));
    SQLiteSalesTable caps("caps");
    ASSERT_TRUE(caps.FindById("CAP-15"));
    EXPECT_EQ(caps.GetOrderNumber().bytes(), set.GetOrderNumber().bytes());
    EXPECT_EQ(caps.GetSupplier().bytes(), set.GetSupplier().bytes());
    EXPECT_EQ(caps.GetDescription().bytes(), set.GetDescription().bytes());
    EXPECT_EQ("", set.GetSalesTableName().bytes());
    EXPECT_EQ(0, set.GetThickness());

    ASSERT_TRUE(set.FindById("CO-15"));
    EXPECT_EQ("NB-CO15", set.GetOrderNumber().bytes()) << "the first table answered";
    EXPECT_FALSE(set.FindById("none"));
    EXPECT_EQ("", set.GetOrderNumber().bytes()) << "after a miss the getters answer no row";

    // The lock sets answer through their own tables; tables this build lacks answer nothing.
    SchlossStangenKomponenten rods;
    EXPECT_EQ(4u, rods.GetComponentCount());
    EXPECT_FALSE(rods.FindById("CO-15"));
}

TEST_F(UnitFittingsTest, PiecesOfARecordInTheUnit)
{
    middle->SetTRFlag(true);
    middle->SetTRValue(1, 20);
    FittingRecord connector = Record(kFAUF, 2, 'l', 0, 4);
    EXPECT_EQ(4, Pieces(connector)) << "stretchers 20 and 0";
    middle->SetTRValue(2, 20);
    EXPECT_EQ(8, Pieces(connector)) << "both stretchers";
    // A stretcher of 0.01 or less is none.
    const struct {
        double first, second;
        int32_t pieces;
    } stretchers[] = {{0.01, 0.01, 0}, {0.011, 0, 4}, {0, 0.011, 4}, {0.011, 0.01, 4}, {0.02, 700, 8}};
    for (const auto& c : stretchers) {
        middle->SetTRValue(1, c.first);
        middle->SetTRValue(2, c.second);
        EXPECT_EQ(c.pieces, Pieces(connector)) << "stretchers " << c.first << " and " << c.second;
    }

    middle->SetTRFlag(false);
    middle->SetAbschlussKind1(1);
    struct {
        bool own, previous;
        int32_t pieces;
    } const boards[] = {{false, false, 0}, {true, false, 4}, {true, true, 8}};
    for (const auto& c : boards) {
        middle->SetKBOFlag(c.own);
        first->SetKBOFlag(c.previous);
        EXPECT_EQ(c.pieces, Pieces(connector)) << c.own << c.previous;
    }
    middle->SetKBOFlag(false);
    FittingRecord dowel = Record(kFAUF, 2, 'l', 6, 4);
    dowel.SetC3('1');
    EXPECT_EQ(4, Pieces(dowel)) << "a dowel not in connector mode keeps its quantity";

    EXPECT_EQ(6, Pieces(Record(kDRVV, 1, ' ', 16, 3))) << "drawer box pins on both sides";

    FittingRecord plinth = Record(kPLIN, -6, 'f', 31, 2);
    unit->SetHasLeftSide(true);
    unit->SetHasRightSide(true);
    EXPECT_EQ(4, Pieces(plinth));
    unit->SetHasLeftSide(false);
    unit->SetHasRightSide(false);
    EXPECT_EQ(0, Pieces(plinth));

    // Plinth pins: two per joint of the front and the back piece with a side piece or a centre support,
    // none at a mitred corner (code 1), where the plinth places none.
    const FittingRecord pins = Record(kPLIN, -6, 'i', 16, 2);
    struct {
        int16_t frontLeft, frontRight, backLeft, backRight, supports;
        int32_t pieces;
    } const corners[] = {{4, 4, 4, 4, 0, 8}, {4, 4, 1, 1, 0, 4}, {4, 4, 1, 1, 2, 12}, {1, 1, 1, 1, 2, 8}};
    unit->SetHasPlinthBuildFront(true);
    unit->SetHasPlinthBuildBack(true);
    unit->SetHasPlinthBuildLeft(true);
    unit->SetHasPlinthBuildRight(true);
    for (const auto& c : corners) {
        unit->SetPlinthCornerFrontLeft(c.frontLeft);
        unit->SetPlinthCornerFrontRight(c.frontRight);
        unit->SetPlinthCornerBackLeft(c.backLeft);
        unit->SetPlinthCornerBackRight(c.backRight);
        unit->SetPlinthCentreCount(c.supports);
        EXPECT_EQ(c.pieces, Pieces(pins)) << "corners " << c.frontLeft << c.frontRight << c.backLeft << c.backRight
                                          << ", " << c.supports << " supports";
    }
    // On an L-shaped plan (the outline it is built on) the plinth leaves out the support its left side runs
    // across (x 8 to 581): of the two at 295.8 and 593.2 one stands, and the list counts its pins alone.
    Extended2DPoly plan;
    const WorldPt l[] = {{8, 0}, {8, 892}, {900, 892}, {900, 319}, {581, 319}, {581, 0}};
    const int32_t lCodes[] = {6, 6, 4, 5, 5, 3};
    for (int i = 0; i < 6; ++i)
        plan.AppendEdge(l[i], l[(i + 1) % 6], lCodes[i]);
    plan.SetKind(0);
    PlinthRecord& plinthRecord = *unit->GetPlinthModel()->GetRecord();
    plinthRecord.SetPlinthHeight(100);
    plinthRecord.SetPlinthThicknessCentre(19);
    unit->SetPlinthCornerFrontLeft(4);
    unit->SetPlinthCornerFrontRight(4);
    unit->SetPlinthCornerBackLeft(4);
    unit->SetPlinthCornerBackRight(4);
    unit->SetPlinthCentreCount(2);
    EXPECT_EQ(16, Pieces(pins)) << "no outline: the record's two supports";
    EXPECT_EQ(12, Pieces(pins, &plan)) << "four corners and one support, at the front and the back";
    const std::vector<double> standing = unit->GetPlinthModel()->CentreSupportPlaces(plan, 8, 900);
    ASSERT_EQ(1u, standing.size());
    EXPECT_NEAR(8 + 2 * 892.0 / 3 - 9.5, standing[0], 1e-9) << "the support right of the recess's side";
    plan.SetSideCode(5, 5);
    EXPECT_EQ(16, Pieces(pins, &plan)) << "no left side across the plan: both supports";

    // On a plan with a cut corner the front run bends where its square piece meets the slanted one, on the
    // inner line 38 behind the outline (setback and thickness 19 each): the support spread to 557.17 would
    // straddle that corner and moves left up to it; the one at 273.83 stays.
    // Five corners, the first two edges the front, then the right side, the back and the left side.
    auto cutCorner = [](const std::array<WorldPt, 5>& corners) {
        Extended2DPoly p;
        const int32_t codes[] = {5, 5, 4, 6, 3};
        for (size_t i = 0; i < 5; ++i)
            p.AppendEdge(corners[i], corners[(i + 1) % 5], codes[i]);
        p.SetKind(0);
        return p;
    };
    const Extended2DPoly cut = cutCorner({{{0, 0}, {580, 0}, {850, 220}, {850, 800}, {0, 800}}});
    plinthRecord.SetPlinthSetbackFront(19);
    plinthRecord.SetPlinthThicknessFront(19);
    const double bend = 580 - 38 * std::tan(std::atan2(220.0, 270.0) / 2);
    const std::vector<double> left = unit->GetPlinthModel()->CentreSupportPlaces(cut, 0, 850);
    ASSERT_EQ(2u, left.size());
    EXPECT_NEAR(850.0 / 3 - 9.5, left[0], 1e-9);
    EXPECT_NEAR(bend - 19, left[1], 1e-9);
    // Mirrored, the square piece on the right: the support moves right of the corner.
    const Extended2DPoly mirrored = cutCorner({{{0, 220}, {270, 0}, {850, 0}, {850, 800}, {0, 800}}});
    const std::vector<double> right = unit->GetPlinthModel()->CentreSupportPlaces(mirrored, 0, 850);
    ASSERT_EQ(2u, right.size());
    EXPECT_NEAR(850 - bend, right[0], 1e-9);
    EXPECT_NEAR(2 * 850.0 / 3 - 9.5, right[1], 1e-9);
    unit->SetPlinthCornerFrontLeft(1);
    unit->SetPlinthCornerFrontRight(1);
    unit->SetPlinthCornerBackLeft(1);
    unit->SetPlinthCornerBackRight(1);

    unit->SetHasPlinthBuildBack(false);
    EXPECT_EQ(4, Pieces(pins)) << "the front piece's joints alone: its mitred corners none, its two supports";

    FittingRecord leveller = Record(kPLIN, -6, ' ', 20, 3);
    leveller.SetD4(2.9);
    leveller.SetD5(1.2);
    EXPECT_EQ(6, Pieces(leveller));
    EXPECT_EQ(1, Pieces(Record(kSHAH, -5, ' ', 39, 4)));

    // Corner joints along the outline: one between each two edges of their side code.
    Extended2DPoly six, three, none;
    const WorldPt p[] = {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {300, 100}, {0, 100}};
    const int32_t codes[] = {1, 1, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i)
        six.AppendEdge(p[i], p[(i + 1) % 6], codes[i]);
    for (int i = 0; i < 3; ++i)
        three.AppendEdge(p[i], p[i + 1], 1);
    for (int i = 0; i < 4; ++i)
        none.AppendEdge(p[i], p[i + 1], 2);
    const FittingRecord corner = Record(kBOXX, -1, 'u', 0, 5);
    EXPECT_EQ(10, Pieces(corner, &six));
    EXPECT_EQ(5, Pieces(corner, &three));
    EXPECT_EQ(0, Pieces(corner, &none)) << "no edge of the code: none, never a negative count";
}

// A partition running through the bottom (its lower end kind 1, or 4 down into the plinth) joins the bottom's
// two boards, each with its own bolt. A bolt with no cam screws into a socket of its own, in the face it comes
// to: the socket counts per board as the bolt does. Under a cam's bolt the socket keeps its quantity.
TEST_F(UnitFittingsTest, ASocketCountsPerBoardWhereNoCamPullsItsBolt)
{
    const FittingRecord bolt = Record(kFAUF, 2, 'L', 6, 2, "DO-S8"), socket = Record(kFAUF, 2, 'L', 8, 2, "SO-8");
    struct {
        int32_t end;
        bool own, previous, cam;
        int32_t bolts, sockets;
    } const cases[] = {
        {1, true, true, false, 4, 4},   // both boards: a bolt and a socket each, at each of the two places
        {4, true, true, false, 4, 4},   // down into the plinth alike
        {1, true, false, false, 2, 2},  // the board of the node's own compartment alone
        {1, false, true, false, 2, 2},  // the board of the compartment before it alone
        {0, false, true, false, 2, 2},  // standing on the bottom: one board, one socket per bolt
        {1, true, true, true, 4, 2},    // under a cam's bolt: the socket counts once per place
    };
    for (const auto& c : cases) {
        List().Clear();
        if (c.cam)
            List().Add(Record(kFAUF, 2, 'L', 0, 2, "CO-15"));
        List().Add(bolt);
        List().Add(socket);
        middle->SetAbschlussKind2(c.end);
        middle->SetKBUFlag(c.own);
        first->SetKBUFlag(c.previous);
        const std::string at = "end kind " + std::to_string(c.end) + (c.own ? ", own board" : "") +
                               (c.previous ? ", board before" : "") + (c.cam ? ", cam" : "");
        EXPECT_EQ(c.bolts, Pieces(bolt)) << at;
        EXPECT_EQ(c.sockets, Pieces(socket)) << at;
    }
}

// A shelf's 'A' records are one set the placer drills at both its ends: the list counts them twice. Its
// one-end records and the shelf studs keep their quantity, as does an 'A' record of a node that is no shelf.
TEST_F(UnitFittingsTest, AShelfsSetForBothEndsCountsAtEachEnd)
{
    first->SetKindLetter('F');
    struct {
        int32_t id;
        char side;
        int16_t kind;
        int32_t pieces;
    } const cases[] = {
        {1, 'A', 0, 4},  {1, 'A', 6, 4},  {1, 'A', 7, 4}, {1, 'A', 8, 4}, {1, 'A', 16, 4},
        {1, 'r', 0, 2},  {1, '*', 3, 2},  {0, 'A', 0, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pieces, Pieces(Record(kFAUF, c.id, c.side, c.kind, 2))) << "node " << c.id << " side " << c.side
                                                                             << " kind " << c.kind;
    first->SetKindLetter('E');
    EXPECT_EQ(4, Pieces(Record(kFAUF, 1, 'A', 0, 2))) << "the other shelf letter";
    EXPECT_EQ(2, Pieces(Record(kDOOR, 1, 'A', 0, 2))) << "not a record of the division";
}

TEST_F(UnitFittingsTest, ElementGroupsAreCopiedAndReplacedForTheirDialogs)
{
    for (const FittingRecord& r : {Record(kTOPP, -1, 'l', 0), Record(kTOPP, -5, ' ', 0), Record(kFILL, -2, 'l', 0),
                                   Record(kBOXX, -1, 'l', 0)})
        List().Add(r);
    FittingList copy;
    Fittings().CopyCarcassFittings(kTOPP, copy);
    EXPECT_EQ("TOPP-1l", Describe(copy));
    FittingList source;
    source.Add(Record(kFILL, -3, 'r', 0));
    source.Add(Record(kTOPP, -2, 'r', 0));
    Fittings().ReplaceCarcassFittings(kTOPP, source);
    EXPECT_EQ("TOPP-5 |FILL-2l|BOXX-1l|FILL-3r|TOPP-2r", Describe(List()));

    List().Add(Record(kDOOR, 1, ' ', 2));
    List().Add(Record(kFAUF, 2, 'l', 0));
    List().Add(Record(kFAUF, 1, 'l', 0));
    std::vector<FittingRecord> collected;
    EXPECT_EQ(2, Fittings().CollectNodeFittings(*first, collected)) << "the node's own records, any code";
    EXPECT_EQ(3, Fittings().CollectNodeFittings(*Model()->GetRootNode(), collected));
    EXPECT_EQ(1, collected[0].GetComponentId()) << "grouped by node in the order of the walk";
    EXPECT_EQ(2, collected[2].GetComponentId());
}

TEST_F(UnitFittingsTest, DiscontinuedArticlesTakeTheirSuccessors)
{
    List().Add(Record(kDOOR, 1, ' ', 2, 1, "A17"));
    List().Add(Record(kDOOR, 1, 'r', 2, 1, "B2"));
    FittingRecord runner = Record(kFAUF, 1, ' ', 1, 1, "SL-450");
    runner.SetSecondAccessoryId("FF-gone");
    List().Add(runner);
    CabinetUnit::SetChangedOnReading(false);
    TXString report;
    EXPECT_TRUE(Fittings().UpdateArticleIds(*unit, Model(), report));
    EXPECT_EQ("HI-110", List().GetAt(0)->GetArticleId().bytes());
    EXPECT_EQ("B2", List().GetAt(1)->GetArticleId().bytes()) << "B2 is only a part of B22";
    EXPECT_EQ("DP-90", List().GetAt(2)->GetT4().bytes()) << "the runner's drawer-side profile";
    EXPECT_EQ("Slide front fixture: FF-gone\r\nHinge: B2\r\n", report.bytes());
    EXPECT_TRUE(RezevaVozazezOdoziderezi::Instance()->IsRecordVersionChanged());
}

TEST_F(UnitFittingsTest, SuppliersAreFilledOrReported)
{
    struct Case {
        const char* article;
        const char* alert;
        const char* log;
    } const cases[] = {
        {"HI-155", "The supplier of some fittings of this unit cannot be determined.",
         "Failed update of fitting: HI-155 - multiple suppliers"},
        {"HI-95", "Some fittings have been discontinued.", "Failed update of fitting: HI-95 - missing"},
    };
    for (const Case& c : cases) {
        List().Clear();
        alerts().ClearRecords();
        const int32_t logged = LWLogger::Instance().CountEntries();
        List().Add(Record(kDOOR, 1, ' ', 2, 1, c.article));
        List().Add(Record(kDOOR, 2, ' ', 2, 1, "HI-110"));
        std::vector<SupplierFailure> failures;
        EXPECT_TRUE(Fittings().FillMissingSuppliers(failures));
        EXPECT_EQ("Nordbeschlag", List().GetAt(1)->GetSupplier().bytes());
        EXPECT_EQ("NB-HI110", List().GetAt(1)->GetOrderNumber().bytes());
        EXPECT_EQ("", List().GetAt(0)->GetSupplier().bytes());
        UnitFittingsList::AlertSupplierFailures(failures);
        UnitFittingsList::LogFailedUpdates(failures);
        ASSERT_EQ(1u, alerts().Records().size());
        EXPECT_EQ(c.alert, alerts().Records()[0].text.bytes());
        EXPECT_EQ("Please check and update all fitting assignments and favorites.",
                  alerts().Records()[0].advice.bytes());
        ASSERT_EQ(logged + 1, LWLogger::Instance().CountEntries());
        EXPECT_EQ(c.log, LWLogger::Instance().GetEntry(size_t(logged)).GetText().bytes());
    }
    // A lock case is filled from the lock case table.
    List().Clear();
    List().Add(Record(kFAUF, 1, ' ', 36, 1, "LC-1"));
    std::vector<SupplierFailure> failures;
    EXPECT_TRUE(Fittings().FillMissingSuppliers(failures));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ("Riegel & Co", List().GetAt(0)->GetSupplier().bytes());
    EXPECT_EQ("RC-LC1", List().GetAt(0)->GetOrderNumber().bytes());
}

TEST_F(UnitFittingsTest, RecordsOlderThanTheSupplierFieldsLeaveTheSupplierToTheChain)
{
    // Written as version 218 wrote them: the supplier and order number lie past the stored bytes.
    for (const char* article : {"HI-110", "HI-155"}) {
        FittingRecord record = Record(kDOOR, 1, ' ', 2, 2, article);
        record.SetSupplier("Holm & Sohn");
        record.SetOrderNumber("HS-HI155");
        record.StoreVersion(218);
        std::optional<DataObject> stored = UnitFittingsList::WriteRecord(record);
        ASSERT_TRUE(stored);
        FittingRecord read;
        Fittings().ReadRecord(*stored, read, unit.get());
        EXPECT_EQ("", read.GetSupplier().bytes()) << article;
        EXPECT_EQ("", read.GetOrderNumber().bytes()) << article;
        List().Add(read);
    }
    alerts().ClearRecords();
    Fittings().Upgrade(Fittings().GetStoredVersion(), *unit, nullptr);
    EXPECT_EQ("Nordbeschlag", List().GetAt(0)->GetSupplier().bytes()) << "the one supplier of HI-110";
    EXPECT_EQ("NB-HI110", List().GetAt(0)->GetOrderNumber().bytes());
    EXPECT_EQ("", List().GetAt(1)->GetSupplier().bytes()) << "two suppliers: the user chooses, not the refresh";
    EXPECT_EQ("", List().GetAt(1)->GetOrderNumber().bytes());
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_EQ("The supplier of some fittings of this unit cannot be determined.", alerts().Records()[0].text.bytes());

    // A record of the current version keeps the supplier it stores.
    FittingRecord current = Record(kDOOR, 1, ' ', 2, 2, "HI-155");
    current.SetSupplier("Holm & Sohn");
    current.SetOrderNumber("HS-HI155");
    std::optional<DataObject> stored = UnitFittingsList::WriteRecord(current);
    ASSERT_TRUE(stored);
    FittingRecord read;
    Fittings().ReadRecord(*stored, read, unit.get());
    EXPECT_EQ("Holm & Sohn", read.GetSupplier().bytes());
    EXPECT_EQ("HS-HI155", read.GetOrderNumber().bytes());
}

TEST_F(UnitFittingsTest, PositionTextsOfOlderRecords)
{
    FittingRecord four = Record(kBOXX, -1, 'l', 0, 4);
    four.SetD18(37);
    four.SetD19(37);
    FittingRecord one = four;
    one.SetQuantity(1);
    List().Add(four);
    List().Add(one);
    Fittings().RewritePositionTexts();
    EXPECT_EQ("37 0 0 -37", List().GetAt(0)->GetPositionsText().bytes());
    EXPECT_EQ("37 -37", List().GetAt(1)->GetPositionsText().bytes());
    EXPECT_EQ("", UnitFittingsList::FormatPositionsText(37, 37, 1).bytes());
    EXPECT_EQ("37 0 -20", UnitFittingsList::FormatPositionsText(37, 20, 3).bytes());

    // The last entry is recomputed in place, also when the stored text ends with a blank.
    List().Clear();
    FittingRecord three = Record(kBOXX, -1, 'l', 0, 3);
    three.SetPositionsText("37 0 -37 ");
    List().Add(three);
    unit->SetTopDistanceBack(10);
    Fittings().RecomputeLastPositions(*unit, nullptr);
    EXPECT_EQ("37 0 -47", List().GetAt(0)->GetPositionsText().bytes());

    // A board with its own depth ("N d") counts its last position back from its depth; the L flag does not.
    for (const bool depthFlag : {false, true}) {
        SCOPED_TRACE(depthFlag);
        middle->SetNFlag(depthFlag);
        middle->SetLDivider(!depthFlag, 0);
        Extended2DPoly board;
        board.SetRectangle(19, 700, 1);
        board.SetSize3D(19, 700, 500);
        middle->SetOutline(board);
        List().Clear();
        FittingRecord node = Record(kFAUF, 2, 'l', 0, 3);
        node.SetPositionsText("37 0 -37 ");
        List().Add(node);
        const double e = middle->GetUsableDepth(*unit) - middle->GetKindValue();
        ASSERT_GT(e, 100);
        Fittings().RecomputeLastPositions(*unit, nullptr);
        char last[32];
        std::snprintf(last, sizeof last, "%g", depthFlag ? e - 37 : -37.0);
        EXPECT_EQ("37 0 " + std::string(last), List().GetAt(0)->GetPositionsText().bytes()) << e;
    }
}

TEST_F(UnitFittingsTest, TwoSidedRecordsAreSplit)
{
    unit->SetHasLeftSide(true);
    unit->SetHasRightSide(true);
    unit->SetHasBottomBoard(true);
    for (const bool top : {true, false}) {
        List().Clear();
        unit->SetHasTopBoard(top);
        List().Add(Record(kBOXX, -1, ' ', 0, 2));
        Fittings().SplitTwoSidedFittings(*unit, Model());
        EXPECT_EQ(top ? "BOXX-1l|BOXX-1L|BOXX-1r|BOXX-1R" : "BOXX-1L|BOXX-1R", Describe(List()));
    }
    List().Clear();
    List().Add(Record(kFAUF, 2, ' ', 0, 3));
    Fittings().SplitTwoSidedFittings(*unit, Model());
    EXPECT_EQ("FAUF2l|FAUF2L", Describe(List()));
    EXPECT_EQ(1, List().GetAt(0)->GetQuantity());
    EXPECT_EQ(1, List().GetAt(1)->GetQuantity());
}

// A door hinged at its top or bottom edge opens horizontally: its node's hinge codes become 'u' and its connectors
// are split to both sides as those of a divider; any other door keeps left and right codes.
TEST_F(UnitFittingsTest, OlderFrontNodesTakeTheHingeCodesAndSplitsOfTheirDoor)
{
    const struct {
        bool lFlag;
        int16_t doorState;
        char hinge, kind;
        int32_t codes[2];
        bool codesChanged;
        const char* codesAfter;
        bool split;
    } cases[] = {{true, 1, 'o', 'M', {'l', 'r'}, true, "uu", true},
                 {true, 1, 'u', 'M', {'o', 'u'}, false, "ou", true},
                 {true, 1, 'u', 'M', {'u', 'l'}, true, "uu", true},
                 {true, 1, 'l', 'M', {'o', 'u'}, true, "ll", false},
                 {true, 1, 'r', 'M', {'l', 'r'}, false, "lr", false},
                 {true, 0, 'o', 'M', {'r', 'l'}, false, "rl", false},
                 {false, 1, 'o', 'M', {'l', 'r'}, false, "lr", false},
                 {false, 1, 'l', 'D', {'l', 'r'}, false, "lr", true},
                 {false, 0, 'l', 'K', {'l', 'r'}, false, "lr", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("hinge ") + c.hinge + " kind " + c.kind + " L " + std::to_string(c.lFlag) +
                     " door " + std::to_string(c.doorState));
        middle->SetKindLetter(c.kind);
        middle->SetLDivider(c.lFlag, 0);
        middle->GetDoor().SetState(c.doorState);
        middle->GetDoor().SetHingeSide(c.hinge);
        middle->SetDivisionCode(1, c.codes[0]);
        middle->SetDivisionCode(2, c.codes[1]);
        List().Clear();
        List().Add(Record(kFAUF, 2, ' ', 0, 4));
        CabinetUnit::SetChangedOnReading(false);
        EXPECT_EQ(c.codesChanged, Fittings().FixHingeSideCodes(*unit, Model()));
        EXPECT_EQ(c.codesChanged, RezevaVozazezOdoziderezi::Instance()->IsRecordVersionChanged());
        const std::string codes{char(middle->GetDivisionCode(1)), char(middle->GetDivisionCode(2))};
        EXPECT_EQ(c.codesAfter, codes);

        middle->SetDivisionValue(0, 25);
        middle->SetDivisionCode(0, 'x');
        for (int d = 1; d <= 4; ++d)
            middle->SetDivisionValue(d, 0);
        CabinetUnit::SetChangedOnReading(false);
        EXPECT_EQ(c.split, Fittings().SplitFrontFittings(*unit, Model()));
        EXPECT_EQ(c.split, RezevaVozazezOdoziderezi::Instance()->IsRecordVersionChanged());
        EXPECT_EQ(c.split ? "FAUF2l|FAUF2r" : "FAUF2 ", Describe(List()));
        EXPECT_EQ(c.split ? 2 : 4, List().GetAt(0)->GetQuantity());
        EXPECT_EQ(c.split ? 25 : 0, middle->GetDivisionValue(4)) << "the divider's values on all its sides";
    }
    CabinetUnit::SetChangedOnReading(false);
}

TEST_F(UnitFittingsTest, TheChainRunsTheStepsOfTheStoredVersion)
{
    FittingRecord leveller = Record(kPLIN, -6, ' ', 20, 2);
    List().Add(leveller);
    unit->SetCornerKindTopLeft('S');
    unit->SetCornerKindTopRight('G');
    Fittings().Upgrade(225, *unit, nullptr);
    EXPECT_EQ(0, List().GetAt(0)->GetD12()) << "version 225 runs only the first and last steps";
    EXPECT_EQ('o', unit->GetCornerFittingSide('l')) << "inside corner of a top joint: connectors from above";
    EXPECT_EQ('i', unit->GetCornerFittingSide('r')) << "not a joint of kind S";

    Fittings().Upgrade(219, *unit, nullptr);
    const FittingRecord& r = *List().GetAt(0);
    EXPECT_EQ(90, r.GetD12());
    EXPECT_EQ(-90, r.GetD13());
    EXPECT_EQ(90, r.GetD14());
    EXPECT_EQ(-90, r.GetD15());
    EXPECT_EQ(0, r.GetD16());
}

// Units stored before version 214 give each dowel the values of the socket beside it on its component
// (SO-8 of the sockets' catalogue: 10 and 10); the refresh from the catalogue that ends every reading
// pairs them the same way at any version. The top's dowel and its socket of an article the catalogue
// lacks stand first: neither pairing lends the carcass's socket to the top's dowel.
TEST_F(UnitFittingsTest, DowelsBefore214TakeTheirSocketsValues)
{
    const struct {
        int16_t version;
        double d15, d25;
    } cases[] = {{200, 10, 10}, {213, 10, 10}, {214, 10, 10}, {225, 10, 10}};
    for (const auto& c : cases) {
        List().Clear();
        FittingRecord dowel = Record(kBOXX, -1, 'l', 6, 2, "DO-XX");
        dowel.SetD15(-1);
        dowel.SetD25(-2);
        FittingRecord topDowel = dowel;
        topDowel.SetComponentCode(kTOPP);
        List().Add(topDowel);
        List().Add(Record(kTOPP, -1, 'l', 8, 2, "SO-XX"));
        List().Add(Record(kBOXX, -1, 'l', 8, 2, "SO-8"));
        List().Add(dowel);
        Fittings().Upgrade(c.version, *unit, nullptr);
        // Before 214 the upgrade copies them; the refresh that ends every reading takes them again from
        // the joint's own socket. The top's socket is not in the catalogue: the top's dowel keeps its values,
        // and neither takes the other component's socket.
        const FittingRecord* d = List().FindOfKind(kBOXX, -1, 'l', 6);
        ASSERT_TRUE(d) << c.version;
        EXPECT_EQ(c.d15, d->GetD15()) << "version " << c.version;
        EXPECT_EQ(c.d25, d->GetD25()) << "version " << c.version;
        const FittingRecord* top = List().FindOfKind(kTOPP, -1, 'l', 6);
        ASSERT_TRUE(top) << c.version;
        EXPECT_EQ(-1, top->GetD15()) << "version " << c.version;
        EXPECT_EQ(-2, top->GetD25()) << "version " << c.version;
    }
}

TEST_F(UnitFittingsTest, HingesAndConnectorsThatNoLongerFitAreRemoved)
{
    first->GetDoor().SetState(1);
    List().Add(Record(kDOOR, 2, ' ', 2));              // no door: goes
    List().Add(Record(kDOOR, 1, ' ', 2));              // first leaf, duplicate of the next: goes
    List().Add(Record(kDOOR, 1, ' ', 2));              // first leaf: stays
    List().Add(Record(kDOOR, 1 + kSecond, ' ', 2));    // second leaf: stays
    List().Add(Record(kFAUF, 1, 'l', 0));              // connector on a first child: goes
    List().Add(Record(kFAUF, 2, 'l', 0));              // connector on a later divider: stays
    List().Add(Record(kFAUF, 7, 'l', 0));              // no such node: goes
    List().Add(Record(kBOXX, -1, 'l', 0));             // carcass: stays
    Model()->SetFrontCode("stored", false);
    EXPECT_EQ(4, Fittings().RemoveInvalidFittings(*unit, nullptr));
    EXPECT_EQ("DOOR1 |DOOR987654322 |FAUF2l|BOXX-1l", Describe(List()));
    EXPECT_NE("stored", Model()->GetFrontCode().bytes()) << "written again from the tree";

    // Nothing to remove: the front code stays as it was.
    Model()->SetFrontCode("stored", false);
    EXPECT_EQ(0, Fittings().RemoveInvalidFittings(*unit, nullptr));
    EXPECT_EQ("stored", Model()->GetFrontCode().bytes());
}

// A step of the chain that had to read the tree from the front code gives it back: the next reader lays
// the fronts out on the unit's outline instead of taking the step's tree, which has none.
TEST_F(UnitFittingsTest, AStepThatReadsTheTreeFromTheCodeLeavesNoTreeBehind)
{
    Model()->StoreTreeAsFrontCode();
    Model()->FreeTree();
    List().Add(Record(kFAUF, 2, ' ', 0, 4));
    Fittings().Upgrade(206, *unit, nullptr);
    EXPECT_EQ("FAUF2l|FAUF2L", Describe(List())) << "the middle side's record split by the tree read";
    EXPECT_EQ(2, List().GetAt(0)->GetQuantity());
    EXPECT_EQ(nullptr, Model()->GetRootNode());

    *unit->GetOutline() = Extended2DPoly(600, 720, 1);
    FrontNode* root = unit->GetLaidOutFrontNode(false);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(600, std::round(root->GetOutlineBodyWidth()));
}

// The steps that read the tree from the code and write it back read it as drawn, not mirrored: a door keeps
// its hinge side and its gaps each on its own edge.
TEST_F(UnitFittingsTest, AStepThatWritesTheReadTreeBackKeepsItsDoorsAsDrawn)
{
    FrontElement& door = first->GetDoor();
    door.SetState(1);
    door.SetHingeSide('l');
    door.SetGap(0, 2);
    door.SetGap(1, 5);
    Model()->StoreTreeAsFrontCode();
    const std::string code = Model()->GetFrontCode().bytes();
    Model()->FreeTree();
    // Version 220 fills the missing supplier and writes the tree back.
    List().Add(Record(kDOOR, 1, ' ', 2, 2, "HI-110"));
    alerts().ClearRecords();
    Fittings().Upgrade(220, *unit, nullptr);
    EXPECT_EQ("Nordbeschlag", List().GetAt(0)->GetSupplier().bytes());
    // The door's words as stored before: state, hinge side and gaps (its hinge's record follows them now).
    const size_t at = code.find("(T ");
    ASSERT_NE(std::string::npos, at);
    const std::string doorWords = code.substr(at, code.find("<-1>", at) - at);
    EXPECT_NE(std::string::npos, Model()->GetFrontCode().bytes().find(doorWords)) << doorWords;
    const FrontNode* read = Model()->GetRootNode() ? Model()->FindNode(1) : nullptr;
    ASSERT_NE(nullptr, read);
    EXPECT_EQ('l', read->Door().GetHingeSide());
    EXPECT_EQ(2, read->Door().GetGap(0));
    EXPECT_EQ(5, read->Door().GetGap(1));
}

// A unit without a front division has no nodes: a record of one goes, the carcass's stay.
TEST_F(UnitFittingsTest, WithoutAFrontDivisionTheRecordsOfNodesGo)
{
    unit->SetHasFrontDivision(false);
    List().Add(Record(kDOOR, 1, ' ', 2));
    List().Add(Record(kBOXX, -1, 'l', 0));
    List().Add(Record(kFAUF, 2, 'l', 0));
    EXPECT_EQ(2, Fittings().RemoveInvalidFittings(*unit, nullptr));
    EXPECT_EQ("BOXX-1l", Describe(List()));
}

TEST_F(UnitFittingsTest, MiddleSideRecordsAreSplitPerSide)
{
    for (const bool paired : {true, false}) {
        List().Clear();
        middle->SetPaired(paired);
        List().Add(Record(kFAUF, 2, ' ', 0));
        EXPECT_EQ(1, Fittings().SplitMiddleSideFittings(*Model(), *Model()->GetRootNode()));
        EXPECT_EQ(paired ? "FAUF2l|FAUF2L|FAUF2r|FAUF2R" : "FAUF2l|FAUF2L", Describe(List()));
    }
}

TEST_F(UnitFittingsTest, ShelfStudsFollowTheHoleRow)
{
    middle->SetKindLetter('F');
    middle->SetThickness(19);
    unit->SetHoleRowDiameter(5);
    FittingRecord stud = Record(kFAUF, 2, 'l', 3);
    stud.SetD20(5.4);
    stud.SetD24(16);
    stud.SetD25(25);
    for (const double diameter : {5.4, 5.5}) {
        List().Clear();
        stud.SetD20(diameter);
        List().Add(stud);
        Fittings().RemoveInvalidFittings(*unit, nullptr);
        EXPECT_EQ(diameter == 5.4 ? 1 : 0, List().GetCount()) << diameter;
    }
}

TEST_F(UnitFittingsTest, ABearingTakesItsNearestRails)
{
    for (const FittingRecord& r : {Record(kFAUF, 1, ' ', 13), Record(kFAUF, 3, ' ', 13), Record(kFAUF, 1, ' ', 13),
                                   Record(kFAUF, 1, ' ', 14), Record(kFAUF, 1, ' ', 0), Record(kFAUF, 1, ' ', 0),
                                   Record(kFAUF, 1, ' ', 13)})
        List().Add(r);
    EXPECT_EQ(2, Fittings().RemoveClothesRailBearing(3, 1));
    List().PurgeMarked();
    EXPECT_EQ(5, List().GetCount()) << "the farther rail stays, and the rail of another node";
    List().Add(Record(kFAUF, 1, ' ', 13));
    List().Add(Record(kFAUF, 1, ' ', 14));
    List().Add(Record(kFAUF, 1, ' ', 13));
    EXPECT_EQ(3, Fittings().RemoveClothesRailBearing(6, 1)) << "equally near on both sides: both go";
}

TEST_F(UnitFittingsTest, BackFittingsAndTheBracketFollowTheCarcass)
{
    unit->SetHasFrontDivision(false);
    unit->SetHasLeftSide(true);
    unit->SetHasRightSide(false);
    unit->SetHasTopBoard(true);
    unit->SetHasBottomBoard(true);
    for (const int32_t id : {-5, -7, -8})
        for (const char side : {'n', 'o'})
            List().Add(Record(kBACK, id, side, 12));
    EXPECT_EQ(3, Fittings().RemoveBackFittingsOfMissingParts(*unit, nullptr));
    EXPECT_EQ("BACK-5n|BACK-7n|BACK-8n", Describe(List()));

    unit->SetHasRightSide(true);
    unit->SetHasBack(false);
    unit->SetLeftSideThickness(19);
    unit->SetRightSideThickness(19);
    for (const double value : {19.4, 19.6}) {
        List().Clear();
        unit->SetHasTopNailer(true);
        unit->SetHasBottomNailer(true);
        FittingRecord bracket = Record(kSHAH, -5, ' ', 39);
        bracket.SetD5(value);
        List().Add(bracket);
        EXPECT_EQ(value < 19.5 ? 0 : 1, Fittings().CheckSuspensionBracket(*unit, nullptr)) << value;
        EXPECT_EQ(value < 19.5 ? 1 : 0, List().GetCount());
        EXPECT_FALSE(unit->HasTopNailer() || unit->HasBottomNailer());
    }
}

// Each carcass part the back's fittings reach takes its own: a missing side, top (unless a back traverse
// stands there) or bottom removes the records of its letter on the back pieces that meet it.
TEST_F(UnitFittingsTest, EachMissingPartTakesTheBackFittingsOfItsLetter)
{
    unit->SetHasFrontDivision(false);
    const struct {
        const char* missing;
        bool left, right, top, bottom, backTraverse;
        std::vector<std::string> removed;
    } cases[] = {
        {"none", true, true, true, true, false, {}},
        {"left side", false, true, true, true, false, {"BACK-5n", "BACK-7n", "BACK-8n"}},
        {"right side", true, false, true, true, false, {"BACK-5o", "BACK-7o", "BACK-8o"}},
        {"top", true, true, false, true, false, {"BACK-5t", "BACK-7t"}},
        {"top, a back traverse there", true, true, false, true, true, {}},
        {"bottom", true, true, true, false, false, {"BACK-5b", "BACK-8b"}},
    };
    for (const auto& c : cases) {
        unit->SetHasLeftSide(c.left);
        unit->SetHasRightSide(c.right);
        unit->SetHasTopBoard(c.top);
        unit->SetHasBottomBoard(c.bottom);
        unit->SetHasBackTraverse(c.backTraverse);
        List().Clear();
        std::string kept;
        for (const int32_t id : {-5, -6, -7, -8})
            for (const char side : {'n', 'o', 't', 'b'}) {
                List().Add(Record(kBACK, id, side, 12));
                const std::string name = "BACK" + std::to_string(id) + side;
                if (std::find(c.removed.begin(), c.removed.end(), name) == c.removed.end())
                    kept += (kept.empty() ? "" : "|") + name;
            }
        EXPECT_EQ(int32_t(c.removed.size()), Fittings().RemoveBackFittingsOfMissingParts(*unit, nullptr)) << c.missing;
        EXPECT_EQ(kept, Describe(List())) << c.missing;
    }
}

// On a back of kind 5 a suspension bracket without a mounting letter (C1) loses its accessories; one with
// a letter keeps them.
TEST_F(UnitFittingsTest, ABracketOnABackOfKindFiveKeepsItsAccessoriesOnlyWithAMountingLetter)
{
    unit->SetHasBack(true);
    unit->SetBackKind(5);
    for (const char letter : {' ', 'A'}) {
        SCOPED_TRACE(std::string("C1 '") + letter + "'");
        List().Clear();
        FittingRecord bracket = Record(kSHAH, -5, ' ', 39);
        bracket.SetC1(letter);
        bracket.SetFirstAccessoryId("SH-HOOK");
        bracket.SetAccessoryOrderNumber1("4711");
        List().Add(bracket);
        EXPECT_EQ(0, Fittings().CheckSuspensionBracket(*unit, nullptr)) << "it fits";
        ASSERT_EQ(1, List().GetCount());
        EXPECT_EQ(letter == ' ' ? "" : "SH-HOOK", List().GetAt(0)->GetFirstAccessoryId().bytes());
        EXPECT_EQ(letter == ' ' ? "" : "4711", List().GetAt(0)->GetAccessoryOrderNumber1().bytes());
    }
}

// A bearing is carried by the sides ('S') or from above ('B', 'T'); with both supports any bearing stays,
// with neither none does.
TEST_F(UnitFittingsTest, ABearingWithoutItsSupportGoesWithItsRail)
{
    Model()->GetRootNode()->LinkNeighbours();
    unit->SetHasFrontDivision(true);
    struct Case {
        bool sides;  // the carcass side on the left of node 1 and a middle side on its right
        bool top;    // the carcass top above node 1
        char mounting;
        bool stays;
    };
    const Case cases[] = {
        {true, true, 'x', true},   {false, false, 'S', false}, {false, false, 'T', false},
        {true, false, 'S', true},  {true, false, 'T', false},  {true, false, 'B', false},
        {false, true, 'T', true},  {false, true, 'B', true},   {false, true, 'S', false},
        {false, true, 'x', false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(1, k.mounting) + (k.sides ? " sides" : " no sides") + (k.top ? " top" : " no top"));
        unit->SetHasLeftSide(k.sides);
        middle->SetKindLetter('M');
        unit->SetHasTopBoard(k.top);
        ASSERT_LE(first->GetSideNeighbour3(), 0) << "node 1 reaches the carcass top";
        List().Clear();
        FittingRecord bearing = Record(kFAUF, 1, ' ', 14);
        bearing.SetC1(k.mounting);
        List().Add(Record(kFAUF, 1, ' ', 13));
        List().Add(bearing);
        EXPECT_EQ(k.stays ? 0 : 2, Fittings().RemoveInvalidFittings(*unit, nullptr));
        EXPECT_EQ(k.stays ? 2 : 0, List().GetCount());
    }
}

TEST_F(UnitFittingsTest, CarcassConnectorsWhoseDowelNoLongerFitsAreRemoved)
{
    Extended2DPoly outline;
    outline.SetRectangle(600, 720, 1);
    outline.StoreReferencePoints();
    unit->SetDimensions(outline, 600, 720, 560);
    unit->SetLeftSideThickness(19);
    for (const double board : {19.0, 16.0}) {
        SCOPED_TRACE(board);
        List().Clear();
        FittingRecord dowel = Record(kBOXX, -1, 'L', 6);
        dowel.SetD14(board);
        dowel.SetC3('0');
        List().Add(Record(kBOXX, -1, 'L', 0));
        List().Add(dowel);
        List().Add(Record(kBOXX, -1, 'R', 0));
        EXPECT_EQ(board == 19 ? 0 : 2, Fittings().CheckCarcassConnectors(*unit, &outline));
        EXPECT_EQ(board == 19 ? "BOXX-1L|BOXX-1L|BOXX-1R" : "BOXX-1R", Describe(List()))
            << "the connector goes with its dowel; the other corner stays";
    }
}

TEST_F(UnitFittingsTest, ADrawerPresetsRunnerIsFilledFromTheCatalogue)
{
    CreateFolderPath(GetFavoritesFilePath(""));
    const TXString path = GetFavoritesFilePath("RunnerPreset.txt");
    WriteFileBytes(NativePath::ToNative(path), "AuszugArtikelNr:SL-500\r\nAuszugCount:1\r\nZargeArtikelNr:DP-90\r\n");
    first->LoadDrawerDefaults(TXString("RunnerPreset.txt"), unit.get(), false, false);
    const FittingRecord* runner = List().Find(MakeTag('D', 'R', 'W', 'Z'), 1, FittingList::kAnySide, 1);
    ASSERT_NE(nullptr, runner);
    EXPECT_EQ('S', runner->GetMountingLetter()) << "the slides row";
    EXPECT_EQ(500, runner->GetRunnerLength());
    EXPECT_EQ("DP-90", std::string(runner->GetProfileId().bytes())) << "the drawer side adds its profile";
    EXPECT_EQ("NB-DP90", std::string(runner->GetProfileOrderNumber().bytes()));
}

}  // namespace
