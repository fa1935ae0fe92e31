/*
 * Checks how clothes rails and their bearings are built into a cabinet unit: their length and
 * place, and which board receives a bearing's machining record. SetUp makes a small front division
 * tree and two empty groups, Add puts a fitting into the unit's list, and Build runs the builder
 * and sorts the resulting objects into rods and bearings. The tests then compare placements or
 * read back the records stored under a board. Within one test the unit and the groups keep their
 * state from build to build.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "UnitFixture.h"
#include "cabinet/regeneration/ClothesRailBuilder.h"
#include "fronts/builders/LeftSideBuilder.h"
#include "fronts/builders/RightSideBuilder.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/MachiningRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

namespace {

constexpr uint32_t kFauf = MakeTag('F', 'A', 'U', 'F');

// A compartment (node 1, 538 wide, 720 high) between the carcass's left side and a middle side (node 2),
// both 19 thick; above it the carcass top or, when asked, a shelf (node 3).
class ClothesRailTest : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        fUnit.SetHasFrontDivision(true);
        fUnit.SetHasLeftSide(true);
        fUnit.SetHasTopBoard(true);
        auto root = std::make_unique<FrontNode>();
        root->SetId(0);
        root->SetOrientation('V');
        fCompartment = new FrontNode;
        fCompartment->SetId(1);
        fCompartment->SetKindLetter(' ');
        fCompartment->SetOutline(Extended2DPoly(538, 720, 1));
        fCompartment->SetFirstSideDimension(19);
        fCompartment->SetSecondSideDimension(19);
        fCompartment->SetUpperBoardDimension(19);
        // The first three values are the left, right and upper neighbour. A number from 1 up is a
        // node id, so 2 is the middle side; -1 stands for the carcass's own left side or top.
        fCompartment->SetSideNeighbours(-1, 2, -1, -1);
        fMiddle = new FrontNode;
        fMiddle->SetId(2);
        fMiddle->SetKindLetter('M');
        fShelf = new FrontNode;
        fShelf->SetId(3);
        fShelf->SetKindLetter('F');
        root->SetFirstChild(fCompartment);
        fCompartment->SetParent(root.get());
        fCompartment->SetNextSibling(fMiddle);
        fMiddle->SetParent(root.get());
        fMiddle->SetNextSibling(fShelf);
        fShelf->SetParent(root.get());
        root->SetChildCount(3);
        fUnit.GetFrontAufteilungModel()->SetRootNode(std::move(root));
        fUnit.GetFrontAufteilungModel()->RaiseHighestNodeId(3);
        // The name matches the one Add writes with SetT16, so the bearings find a symbol; the last
        // test asks for a name that has no definition.
        MCObjectHandle def = Host().Resources().CreateSymbolDefinition("Bearing", nullptr);
        Host().Document().AddToContainer(Host().Document().CreateSolidBox(WorldCube{5, 5, 0, -5, -5, -20}), def);
        fGroup = Host().Document().CreateGroup();
        fBoard = Host().Document().CreateGroup();
        fMiddle->SetObjectHandle(0, 0, fBoard);
    }
    // Kind 13 is the rail and 14 the pair of bearings. The reference is to the entry in the unit's
    // list, not to the local r, so a test can change it before Build and read what Build wrote
    // into it. After a Clear of the list, Add has to be called again for a new one.
    FittingRecord& Add(int16_t kind, char mounting = 'S', const char* sideName = "Side-bearing")
    {
        FittingRecord r;
        r.SetFromCatalogue(kind == 13 ? "Rail" : "Bearings", kFauf, 1, ' ', kind, "", "");
        r.SetC1(mounting);
        r.SetD14(30);
        r.SetD15(15);
        // These numbers come back in the expectations: 10 is taken off the rail's length, 50 is
        // its distance below the upper board and 280 its y position.
        r.SetD16(10);
        r.SetD18(50);
        r.SetD19(280);
        r.SetT16("Bearing");
        r.SetT17(sideName);
        r.SetT18("Top-bearing");
        fUnit.GetFittings()->GetList().Add(r);
        return *fUnit.GetFittings()->GetList().GetAt(int16_t(fUnit.GetFittings()->GetList().GetCount() - 1));
    }
    struct Built {
        std::vector<MCObjectHandle> rods, bearings;
    };
    // Does not empty the two groups first, so a test that counts after several builds must delete
    // the earlier objects itself.
    Built Build()
    {
        ClothesRailBuilder builder(&fUnit, fGroup);
        builder.SetModel(fUnit.GetFrontAufteilungModel());
        builder.Build();
        Built out;
        IHostDocument& d = Host().Document();
        // In the group an extrude is a rod and anything else a bearing. Objects in the middle
        // side's board are added as bearings whatever their type, so the total does not depend on
        // where a bearing was put.
        for (MCObjectHandle m = d.FirstMember(fGroup); m; m = d.NextObject(m))
            (d.GetObjectType(m) == ObjectType::kExtrude ? out.rods : out.bearings).push_back(m);
        for (MCObjectHandle m = d.FirstMember(fBoard); m; m = d.NextObject(m))
            out.bearings.push_back(m);
        return out;
    }
    // The bearing records under the board objects of the compartment (side letters in order).
    static std::string Records(MCObjectHandle h)
    {
        std::string out;
        IHostDocument& d = Host().Document();
        for (MCObjectHandle m = d.FirstMember(h); m; m = d.NextObject(m)) {
            // One object may carry several records under this tag, so the chain is followed to its
            // end. A board without records gives an empty string.
            for (DataObject o = CADObject(m).GetDataObject(MachiningRecord::kTag); o.IsValid();
                 o = CADObject(m).GetNextDataObject(o, MachiningRecord::kTag)) {
                MachiningRecord r;
                r.ReadFromStored(o);
                out += char(r.GetCode32());
            }
        }
        return out;
    }
    static double X(MCObjectHandle h)
    {
        TransformMatrix t;
        Host().Document().GetMatrix(h, t);
        return t.Offset().x;
    }
    CabinetUnit fUnit;
    FrontNode* fCompartment = nullptr;
    FrontNode* fMiddle = nullptr;
    FrontNode* fShelf = nullptr;
    MCObjectHandle fGroup = nullptr, fBoard = nullptr;
};

// The inner width is 538 - 19 - 19 = 500. The rail is 10 shorter, 490, while the bearings stand at
// the two inner faces, 500 apart.
TEST_F(ClothesRailTest, TheRodTakesTheCompensatedLengthAndTheBearingsTheInnerWidth)
{
    Add(13);
    Add(14, 'x');
    const Built built = Build();
    EXPECT_DOUBLE_EQ(490, fUnit.GetFittings()->GetList().GetAt(0)->GetD17());
    ASSERT_EQ(1u, built.rods.size());
    double bottom = 0, top = 0;
    Host().Document().GetExtrudeValues(built.rods[0], bottom, top);
    EXPECT_DOUBLE_EQ(490, top - bottom);
    TransformMatrix m;
    Host().Document().GetMatrix(built.rods[0], m);
    // 19 for the left side plus 10 / 2, so the shortening is shared equally between both ends.
    EXPECT_DOUBLE_EQ(24, m.Offset().x) << "inner face of the left side plus half the compensation";
    EXPECT_DOUBLE_EQ(280, m.Offset().y);
    EXPECT_DOUBLE_EQ(720 - 19 - 50, m.Offset().z);
    ASSERT_EQ(2u, built.bearings.size());
    EXPECT_DOUBLE_EQ(500, std::fabs(X(built.bearings[1]) - X(built.bearings[0])));
}

TEST_F(ClothesRailTest, BearingRecordsFollowTheMountingAndTheSupports)
{
    struct Case {
        char mounting;
        const char* sideName;
        bool shelfAbove;
        const char* middleRecords;  // on the middle side's board
        size_t instances;
    };
    // Of the two side bearings only the right one meets the middle side, hence a single 'o'. The
    // name "ignore" suppresses the record but not the bearing, and 'T' leaves the middle side
    // undrilled with or without a shelf.
    for (const Case& c : {Case{'S', "Side-bearing", false, "o", 2}, Case{'S', "ignore", false, "", 2},
                          Case{'T', "Side-bearing", true, "", 2}, Case{'T', "Side-bearing", false, "", 2}}) {
        SCOPED_TRACE(std::string(1, c.mounting) + " " + c.sideName + (c.shelfAbove ? " under a shelf" : ""));
        fUnit.GetFittings()->GetList().Clear();
        // The cases share one fixture, so objects of the previous pass are removed or they would
        // be counted again. The successor is fetched before the delete, while the handle is still
        // valid.
        for (MCObjectHandle m = Host().Document().FirstMember(fGroup); m;) {
            MCObjectHandle next = Host().Document().NextObject(m);
            Host().Document().DeleteObject(m, true);
            m = next;
        }
        for (MCObjectHandle m = Host().Document().FirstMember(fBoard); m;) {
            MCObjectHandle next = Host().Document().NextObject(m);
            Host().Document().DeleteObject(m, true);
            m = next;
        }
        fCompartment->SetSideNeighbours(-1, 2, c.shelfAbove ? 3 : -1, -1);
        Add(14, c.mounting, c.sideName);
        const Built built = Build();
        EXPECT_EQ(c.instances, built.bearings.size());
        EXPECT_EQ(c.middleRecords, Records(fBoard));
    }
    // The loop used "ignore" in small letters; the capital here shows that case does not matter.
    // An empty name counts as none too.
    EXPECT_FALSE(clothes_rails::IsBearingNameSet("Ignore"));
    EXPECT_FALSE(clothes_rails::IsBearingNameSet(""));
}

TEST_F(ClothesRailTest, MountingTests)
{
    FittingRecord bearing;
    // Each row is mounting, shelf above, expected answer. 'S' is content with the sides, and 'T'
    // is refused under a shelf but accepted under the carcass top. 'B' and 'x' fail under the
    // shelf although the middle side is there. The answer is separate from Build, which in the
    // test above still makes two bearings for 'T' under a shelf.
    for (const auto& [mounting, shelf, expected] : std::vector<std::tuple<char, bool, bool>>{
             {'S', true, true}, {'T', true, false}, {'B', true, false}, {'T', false, true}, {'x', true, false}}) {
        bearing.SetC1(mounting);
        fCompartment->SetSideNeighbours(-1, 2, shelf ? 3 : -1, -1);
        EXPECT_EQ(expected, clothes_rails::CanPlaceBearings(&bearing, &fUnit, fCompartment))
            << mounting << (shelf ? " under a shelf" : "");
    }
    // The carcass's left side is still there, so one supporting side is not enough. The record
    // keeps 'x' from the last pass of the loop.
    fMiddle->SetKindLetter('F');
    fCompartment->SetSideNeighbours(-1, 2, 3, -1);
    EXPECT_FALSE(clothes_rails::HasSideSupport(&fUnit, fCompartment)) << "a shelf beside the rail carries nothing";
    EXPECT_FALSE(clothes_rails::CanPlaceBearings(&bearing, &fUnit, fCompartment)) << "neither support";
}

// A compartment between the carcass's own sides: the left bearing is drilled into the left side, the
// right one into the right side.
TEST_F(ClothesRailTest, SideBearingsWithoutAPartitionGoIntoTheCarcassSideOfTheirOwnHand)
{
    fUnit.SetHasRightSide(true);
    Extended2DPoly outline;
    outline.SetRectangle(576, 720, 1);
    outline.StoreReferencePoints();
    fUnit.SetDimensions(outline, 576, 720, 560);
    outline.ComputeEdgeNormals();
    const CADObject cabinet = NewCabinet();
    fUnit.GetLeftSideBuilder()->Build(outline, cabinet);
    fUnit.GetRightSideBuilder()->Build(outline, cabinet);
    MCObjectHandle left = fUnit.GetLeftSideBuilder()->GetPart(), right = fUnit.GetRightSideBuilder()->GetPart();
    ASSERT_TRUE(left && right && left != right);
    // -2 on the right stands for the carcass's right side, as -1 does for the left one.
    fCompartment->SetSideNeighbours(-1, -2, -1, -1);
    Add(14, 'S');
    Build();
    // The letter goes with the hand: 'n' for the left bearing, 'o' for the right one, as on the
    // middle side when that stood on the right.
    EXPECT_EQ("n", Records(left));
    EXPECT_EQ("o", Records(right));
}

TEST_F(ClothesRailTest, ARailWithoutLengthIsNotBuilt)
{
    FittingRecord& rod = Add(13);
    // The inner width of 500 less 600 is -100, so there is no length left for a rail.
    rod.SetD16(600);
    rod.SetD17(490);  // the length an earlier build gave it
    EXPECT_TRUE(Build().rods.empty());
    EXPECT_DOUBLE_EQ(0, rod.GetD17()) << "the parts list shows no length for a rail not built";
}

// An undivided front is one compartment, the root node (id 0): its rail is built, and its top bearings'
// records name the pattern where the measurement reads the board's own pattern; without the bearing
// symbol in a library each record still goes into the board above, at its bearing's place.
TEST_F(ClothesRailTest, TheRootCompartmentsRailIsBuiltAndItsBearingsDrilledWithoutTheirSymbol)
{
    FrontNode* root = fUnit.GetFrontAufteilungModel()->GetRootNode();
    root->SetOutline(Extended2DPoly(538, 720, 1));
    root->SetFirstSideDimension(19);
    root->SetSecondSideDimension(19);
    root->SetUpperBoardDimension(19);
    root->SetSideNeighbours(-1, -2, -1, -1);
    root->SetKindLetter(' ');
    fUnit.SetHasRightSide(true);
    FittingRecord& rod = Add(13);
    // The component id ties the fitting to a node; 0 is the root's, so the rail is measured there
    // and not in fCompartment.
    rod.SetComponentId(0);
    EXPECT_EQ(1u, Build().rods.size()) << "the root compartment's rail";

    fUnit.GetFittings()->GetList().Clear();
    fCompartment->SetSideNeighbours(-1, 2, -1, -1);
    FittingRecord& bearing = Add(14, 'T');
    bearing.SetT16("No such bearing");
    MCObjectHandle top = Host().Document().CreateGroup();
    fCompartment->SetSideNeighbours(-1, 2, 3, -1);
    fShelf->SetKindLetter('K');
    fShelf->SetObjectHandle(0, 0, top);
    Build();
    std::vector<MachiningRecord> records;
    IHostDocument& d = Host().Document();
    for (MCObjectHandle m = d.FirstMember(top); m; m = d.NextObject(m))
        for (DataObject o = CADObject(m).GetDataObject(MachiningRecord::kTag); o.IsValid();
             o = CADObject(m).GetNextDataObject(o, MachiningRecord::kTag)) {
            records.emplace_back();
            records.back().ReadFromStored(o);
        }
    ASSERT_EQ(2u, records.size()) << "one carrier per bearing in the board above";
    EXPECT_EQ("Top-bearing", std::string(records[0].GetPatternNameA().bytes()));
    EXPECT_EQ(1, records[0].GetCodeA());
    EXPECT_DOUBLE_EQ(280, records[0].GetPosition().Offset().y);
    EXPECT_DOUBLE_EQ(720 - 19, records[0].GetPosition().Offset().z) << "the underside of the board above";
    EXPECT_DOUBLE_EQ(500, std::fabs(records[1].GetPosition().Offset().x - records[0].GetPosition().Offset().x));
    // The right one turned end for end, so that its pattern's holes lie in from its own wall.
    const TransformMatrix& right = records[0].GetPosition().v[0] < 0 ? records[0].GetPosition() : records[1].GetPosition();
    // Both diagonal values are -1, a half turn about the vertical axis; a mirrored placement would
    // change the sign of only one.
    EXPECT_DOUBLE_EQ(-1, right.v[0]);
    EXPECT_DOUBLE_EQ(-1, right.v[4]);
    // A product of -1 means that exactly one of the two is turned; two turned or two unturned
    // would give 1.
    EXPECT_DOUBLE_EQ(-1, records[0].GetPosition().v[0] * records[1].GetPosition().v[0]);
}

}  // namespace
