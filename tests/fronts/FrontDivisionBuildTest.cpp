// The layout driver and the dividing boards of a unit's front division on the headless drawing: which
// boards a tree builds, where they stand, what each node keeps of them, and the unit's regeneration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrontTreeFixture.h"
#include "fronts/division/FrontElement.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/ZURuraveVivazazu.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/materials/MaterialTemplate.h"
#include "model/unit/MaterialManager.h"
#include "model/unit/PartColorTable.h"
#include "model/unit/UnitGroup.h"
#include "model/unit/UnitGroupManager.h"
#include "model/records/SpanValueTable.h"
#include "model/records/UnitObjectRecords.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FillingsModel.h"
#include "model/records/RecordTag.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/MachiningRecord.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"

namespace {

struct Board {
    int16_t type;
    WorldCube cube;
    double Width() const { return cube.maxX - cube.minX; }
    double Depth() const { return cube.maxY - cube.minY; }
    double Height() const { return cube.maxZ - cube.minZ; }
};

IHostDocument& Doc() { return Host().Document(); }

int16_t PartTypeIn(MCObjectHandle group)
{
    for (MCObjectHandle m = Doc().FirstMember(group); m; m = Doc().NextObject(m)) {
        DataObject r = CADObject(m).GetDataObject(CuttingListInfo::kObjectTag);
        if (r.IsValid()) {
            CuttingListInfo record;
            record.ReadFromObject(r);
            return record.GetPartType();
        }
    }
    return -1;
}

// The cutting-list record of the first member of the group that holds one.
CuttingListInfo RecordIn(MCObjectHandle group)
{
    CuttingListInfo record;
    for (MCObjectHandle m = Doc().FirstMember(group); m; m = Doc().NextObject(m)) {
        DataObject r = CADObject(m).GetDataObject(CuttingListInfo::kObjectTag);
        if (r.IsValid()) {
            record.ReadFromObject(r);
            break;
        }
    }
    return record;
}

// Every board part directly in the container, in member order.
std::vector<Board> Boards(MCObjectHandle container)
{
    std::vector<Board> out;
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
        const int16_t type = PartTypeIn(m);
        if (type < 0)
            continue;
        Board b{type, WorldCube()};
        Doc().Get3DBounds(m, b.cube);
        out.push_back(b);
    }
    return out;
}

std::vector<Board> OfType(const std::vector<Board>& boards, int16_t type)
{
    std::vector<Board> out;
    for (const Board& b : boards)
        if (b.type == type)
            out.push_back(b);
    return out;
}

// Every vertex of the 3-D polygons below the object, in drawing coordinates.
void CollectVertices(MCObjectHandle object, std::vector<WorldPt3>& out)
{
    for (MCObjectHandle m = Doc().FirstMember(object); m; m = Doc().NextObject(m)) {
        WorldPt3 points[64];
        const int n = CADObject(m).GetVertices(64, points);
        out.insert(out.end(), points, points + std::max(n, 0));
        CollectVertices(m, out);
    }
}

// The first node with a dividing board (a kind letter above ' ').
FrontNode* FirstBoardNode(FrontNode* root)
{
    struct Find {
        FrontNode* found;
    } find{nullptr};
    root->WalkTree(
        [](FrontNode* n, void* c) {
            auto* f = static_cast<Find*>(c);
            if (!f->found && static_cast<unsigned char>(n->GetKindLetter()) > ' ')
                f->found = n;
        },
        &find);
    return find.found;
}

// A unit outline of the kind through the points (edge i from point i to the next, side code i), with the
// unit's extents 600 x 720 x 560.
Extended2DPoly UnitOutline(int32_t kind, const std::vector<WorldPt>& points, const std::vector<int32_t>& codes)
{
    Extended2DPoly o;
    o.SetKind(kind);
    for (size_t i = 0; i < points.size(); ++i)
        o.AppendEdge(points[i], points[(i + 1) % points.size()], codes[i]);
    o.Normalize(true);
    o.ComputeEdgeNormals();
    o.SetXRange(0, 600);
    o.SetYRange(0, 720);
    o.SetZRange(0, 560);
    return o;
}

// Records the builder each node is handed to in the fronts and drawers phases.
class RecordingModel : public FrontAufteilungModel {
public:
    explicit RecordingModel(CabinetUnit* unit) : FrontAufteilungModel(unit, false) {}
    MCObjectHandle LayoutSingleFront(FrontNode* node, bool, uint8_t& open) override
    {
        calls += "single" + std::to_string(node->GetId()) + " ";
        open = 0;
        return nullptr;
    }
    bool LayoutDoorLeaves(FrontNode* node, bool, int) override
    {
        calls += "leaves" + std::to_string(node->GetId()) + " ";
        return true;
    }
    bool LayoutDoubleFront(FrontNode* node, bool) override
    {
        calls += "double" + std::to_string(node->GetId()) + " ";
        return false;
    }
    bool LayoutDrawer(FrontNode* node, bool) override
    {
        calls += "drawer" + std::to_string(node->GetId()) + " ";
        return false;
    }
    bool LayoutFrontCornerLeaves(FrontNode* node, bool) override
    {
        calls += "corner" + std::to_string(node->GetId()) + " ";
        return false;
    }
    std::string calls;
};

class FrontDivisionBuildTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        WriteFileBytes(Configurations() / "Classes.txt",
                       "Prefix:LW-\r\nMittelwand:LW-Mittelwand\r\nFachboden:LW-Fachboden\r\n");
        PrepareCabinet(outline);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
    }
    // The tree written as the unit's front code; the tree itself is dropped.
    void UseTree(FrontNode* root)
    {
        TXString code;
        root->WriteFrontCode(code, unit.get());
        Model()->FreeTree();
        unit->SetFrontCode(code, false);
        unit->SetHasFrontDivision(true);
    }
    // Every material bands edge e with "EB-e", e thick.
    void BandEveryEdge()
    {
        for (int16_t kind = 0; kind <= 71; ++kind)
            if (MaterialTemplate* entry = unit->GetMaterialManager()->GetEntry(kind)) {
                entry->SetEdge1("EB-1");
                entry->SetEdge2("EB-2");
                entry->SetEdge3("EB-3");
                entry->SetEdge4("EB-4");
                entry->SetEdgeThickness1(1);
                entry->SetEdgeThickness2(2);
                entry->SetEdgeThickness3(3);
                entry->SetEdgeThickness4(4);
            }
    }
    // A top, a bottom and both sides.
    void UseWholeCarcass()
    {
        unit->SetHasTopBoard(true);
        unit->SetHasBottomBoard(true);
        unit->SetHasLeftSide(true);
        unit->SetHasRightSide(true);
    }
    // Every cutting-list record in the cabinet, its groups' members' too.
    std::vector<CuttingListInfo> RecordsBelow(MCObjectHandle h) const
    {
        std::vector<CuttingListInfo> out;
        for (MCObjectHandle m = Doc().FirstMember(h); m; m = Doc().NextObject(m)) {
            DataObject r = CADObject(m).GetDataObject(CuttingListInfo::kObjectTag);
            if (r.IsValid()) {
                CuttingListInfo record;
                record.ReadFromObject(r);
                out.push_back(record);
            }
            const std::vector<CuttingListInfo> below = RecordsBelow(m);
            out.insert(out.end(), below.begin(), below.end());
        }
        return out;
    }
    // One door of the type letter over the whole front, 19 thick.
    void UseOneDoor(char type)
    {
        FrontNode* root = MakeRoot(600, 720, 'V');
        FrontElement& door = root->GetDoor();
        door.SetState(1);
        door.SetTypeCode(type);
        door.SetThickness(19);
        UseTree(root);
    }
    // The front parts built into the cabinet object; the laid-out tree stays in the model.
    uint8_t Build()
    {
        // As the regeneration hands it: the outline takes the carcass size.
        Extended2DPoly copy = outline;
        copy.SetSize3D(600, 720, 560);
        CADObjectGroup container(cabinet.GetHandle());
        return Model()->BuildFrontParts(unit.get(), &copy, &container, false, false);
    }
    std::vector<Board> Built() const { return Boards(cabinet.GetHandle()); }
    // The records of the board parts in the container, in member order.
    std::vector<CuttingListInfo> Records() const
    {
        std::vector<CuttingListInfo> out;
        for (MCObjectHandle m = Doc().FirstMember(cabinet.GetHandle()); m; m = Doc().NextObject(m))
            if (PartTypeIn(m) >= 0)
                out.push_back(RecordIn(m));
        return out;
    }
    void NewCabinet()
    {
        Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
    }

    // Two columns, the right one beyond a stop strip divided at the split (no board); a shelf 'E' at 300 in
    // the left one. Built into the cabinet.
    void BuildShelfBesideStopStrip(const char* split)
    {
        FrontNode* root = MakeRoot(600, 720, 'V');
        FrontNode* left = root->AddChild("300", Model());
        left->SetOrientation('H');
        left->AddChild("300", Model());
        left->AddChild(" ", Model())->SetDivider('E', 0, 19, 0);
        FrontNode* right = root->AddChild(" ", Model());
        right->SetDivider('M', 0, 19, 0);
        right->SetLDivider(true, 20);
        right->SetOrientation('H');
        right->AddChild(split, Model());
        right->AddChild(" ", Model());
        UseTree(root);
        Build();
    }

    Extended2DPoly outline;
    CADObject cabinet;
};

TEST_F(FrontDivisionBuildTest, AVerticalDivisionBuildsItsMiddleSidesBetweenTheCarcassBoards)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("200", Model());
    root->AddChild("200", Model())->SetDivider('M', 0, 19, 0);
    root->AddChild(" ", Model())->SetDivider('M', 0, 19, 0);
    UseTree(root);
    EXPECT_EQ(0, Build());
    const std::vector<Board> sides = OfType(Built(), 5);
    ASSERT_EQ(2u, sides.size());
    EXPECT_NEAR(190.5, sides[0].cube.minX, 1e-6);
    EXPECT_NEAR(209.5, sides[0].cube.maxX, 1e-6);
    EXPECT_NEAR(390.5, sides[1].cube.minX, 1e-6);
    for (const Board& b : sides) {
        EXPECT_NEAR(19, b.Width(), 1e-6);
        EXPECT_NEAR(19, b.cube.minZ, 1e-6) << "stands on the bottom board";
        EXPECT_NEAR(701, b.cube.maxZ, 1e-6) << "ends under the top board";
        EXPECT_NEAR(560, b.Depth(), 1e-6);
    }
    FrontNode* side = FirstBoardNode(Model()->GetRootNode());
    ASSERT_NE(nullptr, side);
    EXPECT_NE(nullptr, side->GetObjectHandle(0, 0));
    EXPECT_EQ(nullptr, side->GetObjectHandle(0, 1));
    side->GetBody(0).UpdateBounds();
    EXPECT_NEAR(19, side->GetBody(0).GetMaxX() - side->GetBody(0).GetMinX(), 1e-6) << "the built body is kept";
}

TEST_F(FrontDivisionBuildTest, TheClassFillColoursGoIntoTheBoardPieces)
{
    IHostClasses& classes = Host().Classes();
    const int32_t cls = classes.CreateClass("LW-Mittelwand");
    classes.SetClassSetting(cls, ClassManagerSetting::kColours, int32_t(3 | (4 << 16)), int32_t(7 | (9 << 16)));
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    root->AddChild(" ", Model())->SetDivider('M', 0, 19, 0);
    UseTree(root);
    EXPECT_EQ(0, Build());
    int seen = 0;
    const std::function<void(MCObjectHandle)> walk = [&](MCObjectHandle h) {
        for (MCObjectHandle m = Doc().FirstMember(h); m; m = Doc().NextObject(m)) {
            ObjectColors c;
            if (Doc().GetObjectType(m) == ObjectType::kPolygon3D && Doc().GetClassIndex(m) == cls &&
                Doc().GetColors(m, c)) {
                ++seen;
                EXPECT_EQ(7, c.fillFore);
                EXPECT_EQ(9, c.fillBack);
            }
            walk(m);
        }
    };
    walk(cabinet.GetHandle());
    EXPECT_GT(seen, 0);
}

TEST_F(FrontDivisionBuildTest, APairedMiddleSideBuildsTwoBoardsSideBySide)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    FrontNode* pair = root->AddChild(" ", Model());
    pair->SetDivider('M', 0, 19, 0);
    pair->SetPaired(true);
    UseTree(root);
    Build();
    const std::vector<Board> sides = OfType(Built(), 5);
    ASSERT_EQ(2u, sides.size());
    EXPECT_NEAR(281, sides[0].cube.minX, 1e-6);
    EXPECT_NEAR(300, sides[0].cube.maxX, 1e-6);
    EXPECT_NEAR(300, sides[1].cube.minX, 1e-6);
    EXPECT_NEAR(319, sides[1].cube.maxX, 1e-6);
    FrontNode* node = FirstBoardNode(Model()->GetRootNode());
    ASSERT_NE(nullptr, node);
    EXPECT_NE(nullptr, node->GetObjectHandle(0, 0));
    EXPECT_NE(nullptr, node->GetObjectHandle(0, 1));
    EXPECT_NE(node->GetObjectHandle(0, 0), node->GetObjectHandle(0, 1));
}

TEST_F(FrontDivisionBuildTest, StretchersAreBuiltByTheirWidths)
{
    struct Case {
        double front, back;
        bool frontBoard, backBoard;
    };
    for (const Case& c : {Case{100, 0, true, false}, Case{0, 80, false, true}, Case{100, 80, true, true}}) {
        SCOPED_TRACE(std::to_string(c.front) + "/" + std::to_string(c.back));
        Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        FrontNode* root = MakeRoot(600, 720, 'H');
        root->AddChild("300", Model());
        FrontNode* tr = root->AddChild(" ", Model());
        tr->SetDivider('F', 0, 19, 0);
        tr->SetTRFlag(true);
        tr->SetTRValue(1, c.front);
        tr->SetTRValue(2, c.back);
        UseTree(root);
        Build();
        const std::vector<Board> stretchers = OfType(Built(), 54);
        ASSERT_EQ(size_t(c.frontBoard) + size_t(c.backBoard), stretchers.size());
        FrontNode* node = FirstBoardNode(Model()->GetRootNode());
        ASSERT_NE(nullptr, node);
        EXPECT_EQ(c.frontBoard, node->GetObjectHandle(0, 0) != nullptr);
        EXPECT_EQ(c.backBoard, node->GetObjectHandle(0, 1) != nullptr) << "the back stretcher takes slot 1";
        for (const Board& b : stretchers) {
            EXPECT_NEAR(19, b.Height(), 1e-6);
            if (b.cube.minY < 1)
                EXPECT_NEAR(c.front, b.Depth(), 1e-6) << "the front one";
            else
                EXPECT_NEAR(c.back, b.Depth(), 1e-6) << "the back one";
            if (b.cube.minY >= 1) {
                EXPECT_NEAR(560, b.cube.maxY, 1e-6);
            }
        }
        Model()->FreeTree();
    }
}

TEST_F(FrontDivisionBuildTest, StopStripsTakeTheirWidthAndNoOtherBoard)
{
    struct Case {
        char orientation;
        double width;
        int16_t type;
    };
    for (const Case& c : {Case{'V', 30, 30}, Case{'H', 55, 55}}) {
        SCOPED_TRACE(c.orientation);
        Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        FrontNode* root = MakeRoot(600, 720, c.orientation);
        root->AddChild("300", Model());
        FrontNode* stop = root->AddChild(" ", Model());
        stop->SetDivider(c.orientation == 'V' ? 'M' : 'F', 0, 19, 0);
        stop->SetLDivider(true, c.width);
        UseTree(root);
        Build();
        const std::vector<Board> boards = Built();
        ASSERT_EQ(1u, boards.size());
        EXPECT_EQ(c.type, boards[0].type);
        EXPECT_NEAR(c.width, c.orientation == 'V' ? boards[0].Width() : boards[0].Height(), 1e-6);
        Model()->FreeTree();
    }
}

TEST_F(FrontDivisionBuildTest, ADividersFaceFramePieceStandsCentredOnItShiftedByItsOffset)
{
    struct Case {
        char orientation;
        double width, shift;
        int16_t type;
    };
    // The divider's centre lies at 300 along the division; the piece's centre at 300 + shift.
    for (const Case& c : {Case{'V', 40, 0, 58}, Case{'V', 40, 10, 58}, Case{'H', 50, 0, 57}, Case{'H', 50, -8, 57}}) {
        SCOPED_TRACE(std::string(1, c.orientation) + " " + std::to_string(c.shift));
        NewCabinet();
        unit->SetFaceFrameKind('R');
        FrontNode* root = MakeRoot(600, 720, c.orientation);
        root->AddChild("300", Model());
        FrontNode* divided = root->AddChild(" ", Model());
        divided->SetDivider(c.orientation == 'V' ? 'M' : 'F', 0, 16, 0);
        divided->SetFaceFrameFlag(true);
        divided->SetFaceFrameValue(1, c.width);
        divided->SetFaceFrameValue(2, c.shift);
        UseTree(root);
        Build();
        const std::vector<Board> dividers = OfType(Built(), c.orientation == 'V' ? 5 : 2);
        const std::vector<Board> pieces = OfType(Built(), c.type);
        ASSERT_EQ(1u, dividers.size());
        ASSERT_EQ(1u, pieces.size());
        const WorldCube& d = dividers[0].cube;
        const WorldCube& p = pieces[0].cube;
        const double dividerCentre = c.orientation == 'V' ? (d.minX + d.maxX) / 2 : (d.minZ + d.maxZ) / 2;
        const double from = c.orientation == 'V' ? p.minX : p.minZ, to = c.orientation == 'V' ? p.maxX : p.maxZ;
        EXPECT_NEAR(c.width, to - from, 1e-6);
        EXPECT_NEAR(dividerCentre + c.shift, (from + to) / 2, 1e-6) << "in front of its divider";
        Model()->FreeTree();
    }
}

TEST_F(FrontDivisionBuildTest, ConstructionBottomsRunFullLengthAndShelvesLoseHalfTheirEndValue)
{
    for (char letter : {'F', 'K', 'D'}) {
        SCOPED_TRACE(letter);
        Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        FrontNode* root = MakeRoot(600, 720, 'H');
        root->AddChild("300", Model());
        FrontNode* board = root->AddChild(" ", Model());
        board->SetDivider(letter, 0, 19, 0);
        board->SetDividerEndValue(20);
        UseTree(root);
        Build();
        const std::vector<Board> boards = Built();
        ASSERT_EQ(1u, boards.size());
        const bool shelf = letter == 'F';
        EXPECT_EQ(shelf ? 2 : 11, boards[0].type);
        EXPECT_NEAR(shelf ? 29 : 19, boards[0].cube.minX, 1e-6);
        EXPECT_NEAR(shelf ? 571 : 581, boards[0].cube.maxX, 1e-6);
        Model()->FreeTree();
    }
}

TEST_F(FrontDivisionBuildTest, AShelfRunsOnBelowARowOfStopStripsWithTheLargestOffset)
{
    BuildShelfBesideStopStrip("300");
    const std::vector<Board> shelves = OfType(Built(), 2);
    ASSERT_EQ(1u, shelves.size());
    EXPECT_NEAR(19, shelves[0].cube.minX, 1e-6);
    EXPECT_NEAR(581, shelves[0].cube.maxX, 1e-6) << "on below the right column up to the carcass side";
    EXPECT_NEAR(19, shelves[0].cube.minY, 1e-6) << "behind the stop strip, the largest offset of the row";
    EXPECT_EQ(1u, OfType(Built(), 30).size());
}

// The column beyond the stop strip divided at another height than the shelf's, above or below it: the
// shelf still runs on level at its own height, one flat board across both columns.
TEST_F(FrontDivisionBuildTest, AShelfRunsOnLevelBelowAColumnDividedAtAnotherHeight)
{
    for (const char* split : {"400", "200", "300"}) {
        SCOPED_TRACE(split);
        NewCabinet();
        BuildShelfBesideStopStrip(split);
        const std::vector<Board> shelves = OfType(Built(), 2);
        ASSERT_EQ(1u, shelves.size());
        EXPECT_NEAR(19, shelves[0].cube.minX, 1e-6);
        EXPECT_NEAR(581, shelves[0].cube.maxX, 1e-6);
        EXPECT_NEAR(300 - 9.5, shelves[0].cube.minZ, 1e-6);
        EXPECT_NEAR(19, shelves[0].Height(), 1e-6) << "flat, not stepped to the other column's division";
        const std::vector<CuttingListInfo> records = Records();
        for (const CuttingListInfo& r : records)
            if (r.GetPartType() == 2) {
                EXPECT_NEAR(19, r.GetThickness(), 1e-6);
            }
        Model()->FreeTree();
    }
}

TEST_F(FrontDivisionBuildTest, AnEndToTheFloorLowersTheMiddleSideByPlinthAndBottomBoard)
{
    unit->SetHasPlinth(true);
    unit->SetPlinthHeight(100);
    double bottoms[2] = {};
    for (int32_t end : {0, 4}) {
        Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        FrontNode* root = MakeRoot(600, 720, 'V');
        root->AddChild("300", Model());
        FrontNode* side = root->AddChild(" ", Model());
        side->SetDivider('M', 0, 19, 0);
        side->SetAbschlussKind2(end);
        UseTree(root);
        Build();
        const std::vector<Board> sides = OfType(Built(), 5);
        ASSERT_EQ(1u, sides.size());
        bottoms[end == 0 ? 0 : 1] = sides[0].cube.minZ;
        Model()->FreeTree();
    }
    EXPECT_NEAR(100 + unit->GetBottomBoardThickness(), bottoms[0] - bottoms[1], 1e-6);
}

TEST_F(FrontDivisionBuildTest, TheFrontsPhaseHandsEachNodeToItsBuilder)
{
    RecordingModel model(unit.get());
    auto root = std::make_unique<FrontNode>();
    root->SetId(0);
    root->SetOrientation('V');
    root->SetOutline(Extended2DPoly(600, 720, 1));
    FrontNode* leaves = root->AddChild("200", &model);
    leaves->GetDoor().SetState(2);
    leaves->GetDoor().SetTypeCode('c');
    FrontNode* both = root->AddChild("200", &model);
    both->GetDoor().SetState(1);
    both->GetBlindFront().SetState(2);
    FrontNode* drawer = root->AddChild(" ", &model);
    drawer->GetDrawer().SetState(1);
    FrontNode* r = root.get();
    model.SetRootNode(std::move(root));
    ASSERT_TRUE(r->Layout(&model, 0, 0, true));
    EXPECT_EQ(1, model.BuildFronts(r, false)) << "the leaves builder answered true";
    const std::string ids = std::to_string(leaves->GetId());
    EXPECT_EQ("leaves" + ids + " single" + std::to_string(both->GetId()) + " double" + std::to_string(both->GetId()) +
                  " ",
              model.calls);
    model.calls.clear();
    EXPECT_EQ(0, model.BuildDrawers(r, false));
    EXPECT_EQ("drawer" + std::to_string(drawer->GetId()) + " ", model.calls);

}

TEST_F(FrontDivisionBuildTest, TheCornerFlagFollowsTheAngleOfTheTwoFrontEdges)
{
    const auto direction = [](double degrees) {
        const double a = degrees * M_PI / 180;
        return WorldPt(100 * std::cos(a), 100 * std::sin(a));
    };
    struct Case {
        std::vector<double> angles;
        bool corner;
    };
    for (const Case& c : {Case{{45, -45}, true}, Case{{45, -44}, true}, Case{{0, -90}, false},
                          Case{{45, -45, 45}, false}}) {
        Extended2DPoly poly;
        poly.SetKind(0);
        WorldPt at(0, 0);
        for (double a : c.angles) {
            const WorldPt d = direction(a);
            const WorldPt end(at.x + d.x, at.y + d.y);
            poly.AppendEdge(at, end, 5);
            at = end;
        }
        poly.AppendEdge(at, WorldPt(0, 0), 6);
        EXPECT_EQ(c.corner, FrontAufteilungModel::IsCornerOutline(poly)) << c.angles.size() << " " << c.angles[1];
    }
}

// A plan outline of two front edges from (0, 0): the first along x to the corner, the second on at the angle
// given (degrees), then round the back; or with the second edge apart from the first.
Extended2DPoly TwoFrontEdges(double secondAngle, bool apart = false)
{
    Extended2DPoly poly;
    poly.SetKind(0);
    const WorldPt corner(600, 0);
    const double a = secondAngle * M_PI / 180;
    const WorldPt start = apart ? WorldPt(650, 0) : corner;
    const WorldPt end(start.x + 400 * std::cos(a), start.y + 400 * std::sin(a));
    poly.AppendEdge(WorldPt(0, 0), corner, 5);
    if (apart)
        poly.AppendEdge(corner, start, 4);
    poly.AppendEdge(start, end, 5);
    poly.AppendEdge(end, WorldPt(end.x, 900), 4);
    poly.AppendEdge(WorldPt(end.x, 900), WorldPt(0, 900), 6);
    poly.AppendEdge(WorldPt(0, 900), WorldPt(0, 0), 3);
    return poly;
}

// A door closes one front edge, or two in line; two front edges that turn a corner meet at a vertex, and the
// leaves of a door over them meet on the mitre that halves the angle there.
TEST_F(FrontDivisionBuildTest, AFrontCornerIsWhereTwoFrontEdgesMeetOutOfLine)
{
    struct Case {
        const char* name;
        Extended2DPoly outline;
        bool corner;
        double mitreAngle;  // of the mitre direction, degrees
    };
    const double diagonalMitre = std::atan2(std::sin(M_PI / 4), std::cos(M_PI / 4) - 1) * 180 / M_PI;
    const Case cases[] = {
        {"a straight front and a diagonal", TwoFrontEdges(45), true, diagonalMitre},
        {"a right-angled corner", TwoFrontEdges(90), true, 135},
        {"just out of line", TwoFrontEdges(1.5), true, 90.75},
        {"in line", TwoFrontEdges(0), false, 0},
        {"in line within the tolerance", TwoFrontEdges(0.5), false, 0},
        {"two front edges apart", TwoFrontEdges(45, true), false, 0},
        {"one front edge", UnitOutline(0, {{0, 0}, {600, 0}, {600, 560}, {0, 560}}, {5, 4, 6, 3}), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldPt vertex, mitre;
        ASSERT_EQ(c.corner, FrontAufteilungModel::FindFrontCorner(c.outline, vertex, mitre));
        if (!c.corner)
            continue;
        EXPECT_NEAR(600, vertex.x, 1e-9);
        EXPECT_NEAR(0, vertex.y, 1e-9);
        EXPECT_NEAR(c.mitreAngle, std::atan2(mitre.y, mitre.x) * 180 / M_PI, 1e-6);
    }
    Extended2DPoly upright = TwoFrontEdges(45);
    upright.SetKind(1);
    WorldPt vertex, mitre;
    EXPECT_FALSE(FrontAufteilungModel::FindFrontCorner(upright, vertex, mitre)) << "only a plan outline turns a corner";
}

// A single door over a front corner goes to the corner leaves' builder and counts as two leaves; a double
// door there stays a double door, a door over one edge a single door, a multi-leaf door its leaves.
TEST_F(FrontDivisionBuildTest, ADoorOverAFrontCornerIsBuiltAsTwoLeaves)
{
    struct Case {
        const char* name;
        Extended2DPoly outline;
        int state;
        char type;
        const char* builder;
        bool twoLeaves;
    };
    const Case cases[] = {
        {"single door over the corner", TwoFrontEdges(45), 1, 'a', "corner", true},
        {"double door over the corner", TwoFrontEdges(45), 2, 'a', "double", true},
        {"single door over edges in line", TwoFrontEdges(0), 1, 'a', "single", false},
        {"folding door over the corner", TwoFrontEdges(45), 1, 'c', "leaves", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingModel model(unit.get());
        FrontNode node;
        node.SetId(7);
        node.SetOutline(c.outline);
        node.GetDoor().SetState(int16_t(c.state));
        node.GetDoor().SetTypeCode(c.type);
        EXPECT_EQ(c.twoLeaves, node.HasTwoDoorLeaves());
        model.BuildFronts(&node, false);
        EXPECT_EQ(std::string(c.builder) + "7 ", model.calls);
    }
}

// The second leaf of a door over a front corner hangs on copies of the door's hinge and plate records under
// its own id; a second leaf with records of its own keeps them, and the records stay once made.
TEST_F(FrontDivisionBuildTest, TheSecondCornerLeafTakesTheDoorsHingesUnderItsOwnId)
{
    constexpr int32_t kSecond = 7 + 987654321;
    FittingList& list = unit->GetFittings()->GetList();
    list.Clear();
    for (int16_t kind : {int16_t(2), int16_t(9)}) {
        FittingRecord r;
        r.SetComponentCode(MakeTag('D', 'O', 'O', 'R'));
        r.SetComponentId(7);
        r.SetFittingKind(kind);
        r.SetArticleId(kind == 2 ? "HI-110" : "MP-K-NB");
        r.SetQuantity(2);
        list.Add(r);
    }
    FrontAufteilungModel model(unit.get(), false);
    FrontNode node;
    node.SetId(7);
    node.SetOutline(TwoFrontEdges(45));
    node.GetDoor().SetState(1);
    model.GiveSecondLeafItsHinges(node);
    model.GiveSecondLeafItsHinges(node);
    ASSERT_EQ(4, list.GetCount()) << "copied once";
    for (int16_t kind : {int16_t(2), int16_t(9)}) {
        const FittingRecord* copy = list.Find(MakeTag('D', 'O', 'O', 'R'), kSecond, FittingList::kAnySide, kind);
        ASSERT_NE(nullptr, copy) << kind;
        EXPECT_EQ(2, copy->GetQuantity());
        EXPECT_STREQ(kind == 2 ? "HI-110" : "MP-K-NB", copy->GetArticleId().c_str());
    }
}

TEST_F(FrontDivisionBuildTest, TheLayoutOutlineTakesTheUnitsHeightAndRange)
{
    Extended2DPoly zero(600, 560, 0);
    zero.SetYLength(0);
    PrepareLayoutOutline(zero, 600, 720, 0, 0);
    EXPECT_EQ(720, zero.GetYLength());
    EXPECT_EQ(720, zero.GetYMax());

    Extended2DPoly set(600, 560, 0);
    set.SetYRange(100, 500);
    PrepareLayoutOutline(set, 600, 720, 0, 0);
    EXPECT_EQ(400, set.GetYLength()) << "a set height is kept";
    EXPECT_EQ(500, set.GetYMax());

    // A side view's range starts after what stands on the carcass's left, whatever stands on its right.
    for (double right : {0.05, 0.2}) {
        Extended2DPoly side(560, 720, 2);
        PrepareLayoutOutline(side, 600, 720, 30, right);
        EXPECT_EQ(30, side.GetZMin()) << right;
        EXPECT_EQ(630, side.GetZMax()) << right;
    }
}

// A side-view unit with scribes beside its carcass: the carcass outline and the front tree span the carcass
// across the width (a 30 mm scribe on the left: 30 to 600 of 600, not 0 to 570; with a 20 mm one on the
// right too: 30 to 580, not 0 to 550).
TEST_F(FrontDivisionBuildTest, ASideViewFrontTreeSpansTheCarcassBesideItsScribes)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    root->GetDoor().SetState(1);
    root->GetDoor().SetTypeCode('a');
    UseTree(root);
    unit->SetPolygonKind(2);
    struct Case {
        int16_t leftKind, rightKind;
        double left, right, zMin, zMax;
    };
    const Case cases[] = {
        {0, 0, 30, 20, 0, 600},
        {1, 0, 30, 20, 30, 600},
        {1, 1, 30, 20, 30, 580},
        {0, 1, 30, 20, 0, 580},
    };
    FillingsRecord& scribes = *unit->GetFillingsModel()->GetRecord();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftKind << " " << c.rightKind);
        scribes.SetPosLeft(c.leftKind);
        scribes.SetPosRight(c.rightKind);
        scribes.SetBreiteLinks(c.left);
        scribes.SetBreiteRechts(c.right);
        Extended2DPoly side(560, 720, 2);
        Extended2DPoly carcass = side;
        carcass.SetSize3D(600, 720, 560);
        unit->SaveOutline(&carcass);
        const Extended2DPoly built = unit->BuildOutline(carcass);
        unit->RestoreOutline(&carcass);
        if (c.leftKind != 0 || c.rightKind != 0) {
            EXPECT_NEAR(c.zMin, built.GetZMin(), 1e-9) << "the carcass";
            EXPECT_NEAR(c.zMax, built.GetZMax(), 1e-9) << "the carcass";
        }
        ASSERT_EQ(0, unit->PrepareOutline(&side));
        const FrontNode* laid = Model()->GetRootNode();
        ASSERT_NE(nullptr, laid);
        EXPECT_NEAR(c.zMin, laid->Outline().GetZMin(), 1e-9);
        EXPECT_NEAR(c.zMax, laid->Outline().GetZMax(), 1e-9);
        EXPECT_NEAR(600, unit->GetWidth(), 1e-9) << "the unit's width restored";
    }
    unit->SetPolygonKind(1);
}

TEST_F(FrontDivisionBuildTest, AFrontSymbolAlignedRightEndsAtTheNeighboursEdge)
{
    const MCObjectHandle definition = Host().Resources().CreateSymbolDefinition("Wine rack");
    ASSERT_NE(nullptr, definition);
    const MCObjectHandle face = Doc().Create3DPolygon();
    for (const WorldPt3& p : {WorldPt3(0, 0, 0), WorldPt3(100, 0, 0), WorldPt3(100, 50, 20), WorldPt3(0, 50, 20)})
        Doc().Add3DVertex(face, p, false);
    Doc().SetClosed(face, true);
    Doc().AddToContainer(face, definition);

    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    FrontNode* right = root->AddChild(" ", Model());
    right->SetDivider('M', 0, 19, 0);
    FrontSymbolInfo info("Inserts", "Racks.lib");
    info.SetSymbolName("Wine rack");
    info.SetHorizontalAlignment(2);
    right->SetSymbol(info);
    UseTree(root);
    Build();
    MCObjectHandle placed = nullptr;
    for (MCObjectHandle m = Doc().FirstMember(cabinet.GetHandle()); m; m = Doc().NextObject(m))
        if (Doc().GetObjectType(m) == ObjectType::kSymbol)
            placed = m;
    ASSERT_NE(nullptr, placed);
    WorldCube c;
    ASSERT_TRUE(Doc().Get3DBounds(placed, c));
    EXPECT_NEAR(600 - unit->GetRightSideThickness(), c.maxX, 1e-6) << "flush with the opening's right edge";
    EXPECT_NEAR(100, c.maxX - c.minX, 1e-6);
}

TEST_F(FrontDivisionBuildTest, TheFrontProjectionIsNeverBelowZero)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    FrontNode* door = root->AddChild(" ", Model());
    UseTree(root);
    EXPECT_EQ(0, Model()->GetFrontProjection()) << "no door, drawer or blind front";

    root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    door = root->AddChild(" ", Model());
    door->GetDoor().SetState(1);
    door->GetDoor().SetTypeCode('a');
    door->GetDoor().SetThickness(19);
    UseTree(root);
    EXPECT_EQ(19, Model()->GetFrontProjection());

    root = MakeRoot(600, 720, 'V');
    door = root->AddChild(" ", Model());
    door->GetDoor().SetState(1);
    door->GetDoor().SetTypeCode('a');
    door->GetDoor().SetThickness(19);
    door->GetDoor().SetSetback(-50);
    UseTree(root);
    EXPECT_EQ(0, Model()->GetFrontProjection()) << "a negative value never lowers it";
}

TEST_F(FrontDivisionBuildTest, AFailingLayoutBuildsNothing)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->SetSizeUnit('p');
    root->AddChild("1", Model());
    root->AddChild("-3", Model())->SetDivider('M', 0, 19, 0);
    UseTree(root);
    ExpectDefaultAnswers();
    EXPECT_EQ(0, Build());
    EXPECT_EQ(nullptr, Doc().FirstMember(cabinet.GetHandle()));
}

TEST_F(FrontDivisionBuildTest, RegeneratingTwiceGivesTheSameBoardsIdsAndRecords)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    FrontNode* left = root->AddChild("300", Model());
    left->SetOrientation('H');
    left->AddChild("300", Model());
    left->AddChild(" ", Model())->SetDivider('F', 0, 19, 0);
    FrontNode* right = root->AddChild(" ", Model());
    right->SetDivider('M', 0, 19, 0);
    right->SetOrientation('H');
    right->AddChild("200", Model());
    right->AddChild(" ", Model())->SetDivider('K', 0, 19, 0);
    UseTree(root);

    const auto records = [this] {
        std::vector<std::vector<uint8_t>> out;
        for (DataObject d = cabinet.GetDataObject(UnitRecordTags::kRecordObject); d.IsValid();
             d = cabinet.GetNextDataObject(d, UnitRecordTags::kRecordObject)) {
            const uint8_t* bytes = d.GetRecord();
            out.emplace_back(bytes, bytes + Host().Records().GetDataObjectSize(d.GetHandle()) - 44);
        }
        return out;
    };
    unit->RegenerateObject(&outline, cabinet, false, false, false);
    const std::vector<Board> first = Built();
    const auto firstRecords = records();
    const TXString firstCode = unit->GetFrontCode();
    EXPECT_EQ(nullptr, Model()->GetRootNode()) << "the tree is freed after the regeneration";
    EXPECT_EQ(1u, OfType(first, 5).size());
    EXPECT_EQ(1u, OfType(first, 2).size());
    EXPECT_EQ(1u, OfType(first, 11).size());

    unit->RegenerateObject(&outline, cabinet, false, false, false);
    const std::vector<Board> second = Built();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].type, second[i].type);
        EXPECT_EQ(first[i].cube.minX, second[i].cube.minX);
        EXPECT_EQ(first[i].cube.maxZ, second[i].cube.maxZ);
    }
    EXPECT_EQ(firstRecords, records());
    EXPECT_EQ(firstCode, unit->GetFrontCode()) << "the same node ids";
    EXPECT_TRUE(unit->HasFrontDivision());
}

TEST_F(FrontDivisionBuildTest, AUnitWhoseDivisionCannotBeLaidOutRegeneratesWithoutIt)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->SetSizeUnit('p');
    root->AddChild("1", Model());
    root->AddChild("-3", Model())->SetDivider('M', 0, 19, 0);
    UseTree(root);
    ExpectDefaultAnswers();
    unit->RegenerateObject(&outline, cabinet, false, false, false);
    EXPECT_FALSE(unit->HasFrontDivision());
    EXPECT_TRUE(OfType(Built(), 5).empty());
    EXPECT_FALSE(Built().empty()) << "the carcass is still built";
}

}  // namespace

TEST_F(FrontDivisionBuildTest, AShelfReachingIntoTheBackTakesTheBacksGroove)
{
    unit->SetHasBack(true);
    unit->SetBackKind(3);
    unit->SetBackWidth(10);
    unit->SetBackSetback(16);
    unit->SetBackInTopBoard(true);
    unit->SetBackRebateTop(6);
    for (int32_t mode : {0, 2}) {
        SCOPED_TRACE(mode);
        NewCabinet();
        FrontNode* root = MakeRoot(600, 720, 'H');
        root->AddChild("300", Model())->SetElementFlag(true);
        FrontNode* shelf = root->AddChild(" ", Model());
        shelf->SetDivider('F', 0, 19, 4);
        shelf->SetMode(mode);
        shelf->SetElementFlag(true);
        UseTree(root);
        Build();
        const std::vector<CuttingListInfo> records = Records();
        ASSERT_EQ(1u, records.size());
        const CuttingListInfo& r = records[0];
        if (mode != 2) {
            EXPECT_EQ(0, r.GetMachiningValue(1)) << "no groove away from the back";
        } else {
            EXPECT_EQ(10, r.GetMachiningValue(1));
            EXPECT_EQ(5, r.GetMachiningCode2());
            EXPECT_NEAR(16 - 4, r.GetMachiningValue(3), 1e-9) << "set-back less the kind value";
            EXPECT_EQ('B', r.GetMachiningKind()) << "the back is let into the board above the flagged node";
            EXPECT_EQ(1, r.GetMachiningCode1());
            EXPECT_EQ(6, r.GetMachiningValue(2)) << "the top rebate";
        }
        Model()->FreeTree();
    }
}

TEST_F(FrontDivisionBuildTest, AMiddleSideReachingIntoTheBackTakesTheGrooveOfTheFaceTheBackMeets)
{
    unit->SetHasBack(true);
    unit->SetBackKind(3);
    unit->SetBackWidth(10);
    unit->SetBackSetback(16);
    unit->SetHasBackInLeftSide(true);
    unit->SetHasBackInRightSide(true);
    unit->SetBackRebateLeft(7);
    unit->SetBackRebateRight(9);
    // Which of the two nodes beside the side has the back; what the side's one board records.
    struct Case {
        int32_t mode;
        bool leftFlagged, rightFlagged;
        char letter;
        int16_t count;
        double depth;
    };
    for (const Case& c : {Case{2, true, false, 'r', 2, 9}, Case{2, false, true, 'l', 3, 7},
                          Case{2, true, true, 'b', 3, 7}, Case{0, true, true, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.leftFlagged) + std::to_string(c.rightFlagged));
        NewCabinet();
        FrontNode* root = MakeRoot(600, 720, 'V');
        root->AddChild("300", Model())->SetElementFlag(c.leftFlagged);
        FrontNode* side = root->AddChild(" ", Model());
        side->SetDivider('M', 0, 19, 4);
        side->SetMode(c.mode);
        side->SetElementFlag(c.rightFlagged);
        UseTree(root);
        Build();
        const std::vector<CuttingListInfo> records = Records();
        ASSERT_EQ(1u, records.size());
        const CuttingListInfo& r = records[0];
        if (c.mode != 2) {
            EXPECT_EQ(0, r.GetMachiningValue(1)) << "no groove away from the back";
        } else {
            EXPECT_EQ(10, r.GetMachiningValue(1));
            EXPECT_EQ(c.depth, r.GetMachiningValue(2));
            EXPECT_NEAR(16 - 4, r.GetMachiningValue(3), 1e-9) << "set-back less the kind value";
            EXPECT_EQ(c.count, r.GetMachiningCode1());
            EXPECT_EQ(5, r.GetMachiningCode2());
            EXPECT_EQ(c.letter, r.GetMachiningKind());
        }
        Model()->FreeTree();
    }
}

TEST_F(FrontDivisionBuildTest, APairedMiddleSideGroovesItsSecondBoardForABackInItsLeftBoard)
{
    unit->SetHasBack(true);
    unit->SetBackKind(2);
    unit->SetBackWidth(10);
    unit->SetBackSetback(16);
    unit->SetHasBackInLeftSide(true);
    unit->SetHasBackInRightSide(true);
    unit->SetBackRebateLeft(7);
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    FrontNode* pair = root->AddChild(" ", Model());
    pair->SetDivider('M', 0, 19, 4);
    pair->SetPaired(true);
    pair->SetMode(2);
    pair->SetElementFlag(true);
    UseTree(root);
    Build();
    const std::vector<CuttingListInfo> records = Records();
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(0, records[0].GetMachiningValue(2)) << "a paired side's first board takes no left groove";
    EXPECT_EQ(2, records[0].GetMachiningCode1());
    EXPECT_EQ(10, records[1].GetMachiningValue(1));
    EXPECT_EQ(7, records[1].GetMachiningValue(2));
    EXPECT_EQ(0, records[1].GetMachiningValue(3)) << "a rebated back sits at the board's back";
    EXPECT_EQ(3, records[1].GetMachiningCode1());
    EXPECT_EQ(0, records[1].GetMachiningKind());
}

// The faces of the built parts that carry a texture.
int TexturedFaces(MCObjectHandle h)
{
    int n = Doc().GetTextureRef(h, 0) != 0 ? 1 : 0;
    for (MCObjectHandle m = Doc().FirstMember(h); m; m = Doc().NextObject(m))
        n += TexturedFaces(m);
    return n;
}

TEST_F(FrontDivisionBuildTest, AUserNamedGroupGivesItsMiddleSideTheGroupsAppearance)
{
    host().drawing().CreateTexture("Oak");
    ZURuraveVivazazu::GetInstance()->AddTexture("Oak");
    unit->SetUsesPartColors(true);
    auto group = std::make_unique<UnitGroup>("Oak sides", nullptr);
    Texture oak;
    oak.SetName("Oak");
    group->SetTexture(0, oak);
    UnitGroupManager::Instance()->AddGroup(std::move(group));
    ConstructionGroupRef named(ConstructionGroupRef::kUserNamed);
    named.SetName("Oak sides");
    int textured[2] = {};
    for (bool useGroup : {false, true}) {
        NewCabinet();
        FrontNode* root = MakeRoot(600, 720, 'V');
        root->AddChild("300", Model());
        FrontNode* side = root->AddChild(" ", Model());
        side->SetDivider('M', 0, 19, 0);
        if (useGroup)
            side->SetDividerPartKind(named);
        UseTree(root);
        Build();
        FrontNode* built = FirstBoardNode(Model()->GetRootNode());
        ASSERT_NE(nullptr, built);
        textured[useGroup] = TexturedFaces(built->GetObjectHandle(0, 0));
        const std::vector<CuttingListInfo> records = Records();
        ASSERT_EQ(1u, records.size());
        EXPECT_EQ(useGroup ? "Oak sides" : "", std::string(records[0].GetAssignmentName().c_str()))
            << "the record names the group";
        Model()->FreeTree();
    }
    EXPECT_EQ(0, textured[0]) << "the kind has no texture in this unit";
    EXPECT_LT(0, textured[1]) << "the group's texture";
}

TEST_F(FrontDivisionBuildTest, BoardsAtTheCarcassKeepBehindItsSetBackFront)
{
    struct Case {
        char orientation;
        bool spanValue;
        double depth;
    };
    for (const Case& c : {Case{'V', false, 560}, Case{'V', true, 535}, Case{'H', false, 560}, Case{'H', true, 530}}) {
        SCOPED_TRACE(std::string(1, c.orientation) + (c.spanValue ? " set back" : ""));
        NewCabinet();
        unit->GetTopSpanTable().Clear();
        unit->GetLeftSpanTable().Clear();
        if (c.spanValue) {
            unit->GetTopSpanTable().AddSpan(-1, 700, true, false, false);
            unit->GetTopSpanTable().SetFirstValue(-1, 700, 25);
            unit->GetLeftSpanTable().AddSpan(-1, 800, true, false, false);
            unit->GetLeftSpanTable().SetFirstValue(-1, 800, 30);
        }
        FrontNode* root = MakeRoot(600, 720, c.orientation);
        root->AddChild("300", Model());
        root->AddChild(" ", Model())->SetDivider(c.orientation == 'V' ? 'M' : 'F', 0, 19, 0);
        UseTree(root);
        Build();
        const std::vector<Board> boards = Built();
        ASSERT_EQ(1u, boards.size());
        EXPECT_NEAR(c.depth, boards[0].Depth(), 1e-6);
        Model()->FreeTree();
    }
}

// The front-division model builds every kind of divider at the divider side value the node stores, so the
// fitting offset the NC measurement asks with the model is that value: the board's front and the offset agree.
TEST_F(FrontDivisionBuildTest, EveryKindOfDividerStandsAtItsStoredSideValueAsItsFittingOffsetSays)
{
    for (const char kind : {'M', 'F', 'E', 'K', 'D'}) {
        for (const double value : {0.0, 30.0}) {
            SCOPED_TRACE(std::string(1, kind) + " at " + std::to_string(value));
            NewCabinet();
            unit->GetTopSpanTable().Clear();
            unit->GetLeftSpanTable().Clear();
            const char orientation = kind == 'M' ? 'V' : 'H';
            FrontNode* root = MakeRoot(600, 720, orientation);
            root->AddChild("300", Model());
            FrontNode* divider = root->AddChild(" ", Model());
            divider->SetDivider(kind, value, 19, 0);
            const int32_t id = divider->GetId();
            UseTree(root);
            Build();
            const std::vector<Board> boards = Built();
            ASSERT_EQ(1u, boards.size());
            divider = Model()->FindNode(id);  // the tree the model built from
            ASSERT_NE(nullptr, divider);
            EXPECT_NEAR(value, boards[0].cube.minY, 1e-6) << "the board's front";
            EXPECT_NEAR(value, divider->GetFittingOffset(nullptr, Model()), 1e-9);
            EXPECT_NEAR(boards[0].cube.minY, divider->GetFittingOffset(nullptr, nullptr), 1e-6);
            Model()->FreeTree();
        }
    }
}

// Zones stacked full width, each set back on the one below: a shelf inside a zone stands behind the
// zone's own board by its own set-back, however deep the nesting and whatever the offsets of the fronts.
TEST_F(FrontDivisionBuildTest, AShelfStandsBehindTheSetBackOfTheZoneItSpans)
{
    struct Case {
        const char* name;
        double zone, inner, shelf;  // set-backs of the zone, of a zone inside it, of the shelf in that
        std::vector<double> depths;  // the shelves' z, bottom to top
    };
    for (const Case& c : {Case{"nested zones", 50, 30, 0, {50, 80, 80}},
                          Case{"shelf set back further than its zone", 50, 0, 60, {50, 50, 110}},
                          Case{"no set-back", 0, 0, 20, {0, 0, 20}}}) {
        SCOPED_TRACE(c.name);
        NewCabinet();
        FrontNode* inner = MakeSetBackZones("300", c.zone, c.inner, 'H');
        inner->AddChild("100", Model());
        inner->AddChild(" ", Model())->SetDivider('F', c.shelf, 19, 0);
        UseTree(Model()->GetRootNode());
        Build();
        std::vector<Board> shelves = OfType(Built(), 2);
        ASSERT_EQ(3u, shelves.size());
        std::sort(shelves.begin(), shelves.end(),
                  [](const Board& a, const Board& b) { return a.cube.minZ < b.cube.minZ; });
        const std::vector<CuttingListInfo> records = Records();
        for (size_t i = 0; i < shelves.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(c.depths[i], shelves[i].cube.minY, 1e-6);
            EXPECT_NEAR(560 - c.depths[i], shelves[i].Depth(), 1e-6);
        }
        // The cutting list holds the same depths.
        std::vector<double> listed;
        for (const CuttingListInfo& r : records)
            listed.push_back(std::min(r.GetLength(), r.GetWidth()));
        std::sort(listed.begin(), listed.end());
        std::vector<double> expected;
        for (double d : c.depths)
            expected.push_back(560 - d);
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(expected.size(), listed.size());
        for (size_t i = 0; i < listed.size(); ++i)
            EXPECT_NEAR(expected[i], listed[i], 1e-6);
        Model()->FreeTree();
    }
}

TEST_F(FrontDivisionBuildTest, AShelfKeepsItsEdgesWithoutLeavingAScratchPartOrANumberGap)
{
    FrontNode* root = MakeRoot(600, 720, 'H');
    root->AddChild("200", Model());
    FrontNode* first = root->AddChild("200", Model());
    first->SetDivider('F', 0, 19, 0);
    first->SetDividerEndValue(20);
    root->AddChild(" ", Model())->SetDivider('F', 0, 19, 0);
    UseTree(root);
    CabinetUnit::ResetRunningNumber();
    Build();
    const std::vector<CuttingListInfo> records = Records();
    ASSERT_EQ(2u, records.size()) << "the scratch boards are gone";
    EXPECT_EQ(1, records[0].GetSerialNumber());
    EXPECT_EQ(2, records[1].GetSerialNumber());
    FrontNode* shelf = FirstBoardNode(Model()->GetRootNode());
    ASSERT_NE(nullptr, shelf);
    // Its two end edges, at the full length without the end allowance.
    const double ends[2] = {19, 581};
    for (int n = 0; n < 2; ++n) {
        const EdgeLine3D& edge = shelf->GetEdgeLine(0, n);
        EXPECT_NEAR(560, edge.GetLength(), 1e-6);
        EXPECT_NEAR(ends[n], edge.GetPoint(0).x, 1e-6);
    }
}

TEST_F(FrontDivisionBuildTest, FrontsOfTypeGSetTheSpanOfTheCarcassBoardsTheyMeet)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    root->AddChild(" ", Model())->SetDivider('M', 0, 19, 0);
    UseTree(root);
    Build();
    root = Model()->GetRootNode();
    FrontNode* left = root->GetFirstChild();
    ASSERT_NE(nullptr, left);
    FrontElement& door = left->GetDoor();
    door.SetState(1);
    door.SetTypeCode('g');
    door.SetThickness(22);
    for (int32_t kind : {0, 1}) {
        SCOPED_TRACE(kind);
        door.SetKind(kind);
        door.SetFrameThickness(25);
        SpanValueTable top, bottom, sideL, sideR;
        for (SpanValueTable* t : {&top, &bottom}) {
            t->AddSpan(0, 300, true, false, false);
            t->AddSpan(300, 600, true, false, false);
        }
        sideL.AddSpan(0, 720, true, false, false);
        sideR.AddSpan(0, 720, true, false, false);
        root->SetSpanTables(top, bottom, sideL, sideR);
        const double expected = kind == 1 ? 25 : 22;
        double v = -1;
        EXPECT_TRUE(top.GetValueAt(100, v));
        EXPECT_EQ(expected, v);
        EXPECT_TRUE(bottom.GetValueAt(100, v));
        EXPECT_TRUE(sideL.GetValueAt(10, v));
        EXPECT_EQ(expected, v);
        EXPECT_FALSE(top.GetValueAt(450, v)) << "the column beside has no such front";
        EXPECT_FALSE(sideR.GetValueAt(10, v));
    }
    door.SetTypeCode('a');
    SpanValueTable top, bottom, sideL, sideR;
    top.AddSpan(0, 600, true, false, false);
    root->SetSpanTables(top, bottom, sideL, sideR);
    double v = 0;
    EXPECT_FALSE(top.GetValueAt(100, v)) << "other fronts leave the span open";
}

TEST_F(FrontDivisionBuildTest, ADoubleSideBesideAFrontOfTypeGIsMitredBehindIt)
{
    BandEveryEdge();
    // The door's type, or a door's of type 'a' with a drawer behind it of the type.
    for (const bool drawer : {false, true})
    for (char type : {'a', 'g'}) {
        SCOPED_TRACE(testing::Message() << type << (drawer ? " drawer" : " door"));
        NewCabinet();
        FrontNode* root = MakeRoot(600, 720, 'V');
        FrontNode* left = root->AddChild("300", Model());
        FrontElement& door = left->GetDoor();
        door.SetState(1);
        door.SetTypeCode(drawer ? 'a' : type);
        door.SetThickness(22);
        if (drawer) {
            left->GetDrawer().SetState(1);
            left->GetDrawer().SetTypeCode(type);
            left->GetDrawer().SetThickness(22);
        }
        FrontNode* pair = root->AddChild(" ", Model());
        pair->SetDivider('M', 0, 19, 0);
        pair->SetPaired(true);
        UseTree(root);
        Build();
        const std::vector<CuttingListInfo> records = Records();
        ASSERT_EQ(2u, records.size());
        EXPECT_EQ(type == 'g' ? 3 : 2, records[0].GetBodyRunType()) << "the half beside the front, mitred";
        EXPECT_EQ(2, records[1].GetBodyRunType());
        // The mitred front edge is bare; the other half keeps its band there.
        EXPECT_EQ(type == 'g' ? "" : "EB-2", records[0].GetEdge(2).bytes());
        EXPECT_EQ(type == 'g' ? 0 : 2, records[0].GetEdgeThickness(2));
        EXPECT_EQ("EB-1", records[0].GetEdge(1).bytes());
        EXPECT_EQ("EB-2", records[1].GetEdge(2).bytes());
        Model()->FreeTree();
    }
}

// A door mitred all round against the carcass takes no edge band: its mitres close on the carcass's, where a
// face-mounted door is banded on its four edges as its material says.
TEST_F(FrontDivisionBuildTest, ADoorMitredAllRoundTakesNoEdgeBand)
{
    BandEveryEdge();
    UseWholeCarcass();
    for (const char type : {'a', 'g'}) {
        SCOPED_TRACE(type);
        NewCabinet();
        UseOneDoor(type);
        Build();
        // The door's board lies in the front's groups.
        const std::vector<CuttingListInfo> records = RecordsBelow(cabinet.GetHandle());
        ASSERT_EQ(1u, records.size());
        for (int e = 1; e <= 4; ++e) {
            EXPECT_EQ(type == 'g' ? std::string() : "EB-" + std::to_string(e), records[0].GetEdge(e).bytes()) << e;
            EXPECT_EQ(type == 'g' ? 0 : e, records[0].GetEdgeThickness(e)) << e;
        }
        Model()->FreeTree();
    }
}

// The carcass closed by a door mitred all round is mitred at its front behind it: the top, the bottom and the
// sides leave that edge bare (the second, the front one) and keep the material's band on their others, where
// behind a face-mounted door every carcass board keeps its four bands.
TEST_F(FrontDivisionBuildTest, CarcassBoardsMitredBehindTheDoorTakeNoBandOnTheirFront)
{
    BandEveryEdge();
    UseWholeCarcass();
    for (const char type : {'a', 'g'}) {
        SCOPED_TRACE(type);
        UseOneDoor(type);
        unit->RegenerateObject(&outline, cabinet, false, false, false);
        std::map<int, CuttingListInfo> carcass;
        for (const CuttingListInfo& r : RecordsBelow(cabinet.GetHandle()))
            carcass[r.GetPartType()] = r;
        for (const int part : {0, 31, 1, 32}) {
            SCOPED_TRACE(part);
            ASSERT_TRUE(carcass.count(part));
            const CuttingListInfo& r = carcass[part];
            for (int e = 1; e <= 4; ++e) {
                const bool bare = type == 'g' && e == 2;
                EXPECT_EQ(bare ? std::string() : "EB-" + std::to_string(e), r.GetEdge(e).bytes()) << e;
                EXPECT_EQ(bare ? 0 : e, r.GetEdgeThickness(e)) << e;
            }
        }
    }
}

// A mitred door closes the carcass: the bottom's front is mitred under it, its lower face 19 shorter than its
// upper. The side takes each cam's bolt across from the cam, on the bottom's axis, not leaned back with the
// mitre (at 59.5 and 519.5 where the cams are at 50 and 510).
TEST_F(FrontDivisionBuildTest, ABottomMitredUnderTheDoorTakesItsBoltsAcrossFromItsCams)
{
    const uint32_t boxx = MakeTag('B', 'O', 'X', 'X');
    for (const char* name : {"Con", "Bolt"}) {
        MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, nullptr);
        Doc().AddToContainer(Doc().CreateSolidBox(WorldCube{5, 5, 0, -5, -5, -20}), def);
        FittingRecord r;
        r.SetFromCatalogue(TXString(name) + "-art", boxx, 0, 'L', int16_t(name[0] == 'C' ? 0 : 6), "", "");
        r.SetT16(name);
        r.SetQuantity(2);
        r.SetPositionsText("50 -50");
        r.SetD17(12);
        Fittings().Add(r);
    }
    unit->SetHasBottomBoard(true);
    unit->SetHasLeftSide(true);
    unit->SetHasRightSide(true);
    unit->SetCornerKindBottomLeft('S');
    for (const char type : {'a', 'g'}) {
        SCOPED_TRACE(type);
        UseOneDoor(type);
        unit->RegenerateObject(&outline, cabinet, false, false, false);
        std::vector<double> cams, bolts;
        std::function<void(MCObjectHandle)> collect = [&](MCObjectHandle h) {
            for (MCObjectHandle m = Doc().FirstMember(h); m; m = Doc().NextObject(m))
                collect(m);
            for (DataObject o = CADObject(h).GetDataObject(MachiningRecord::kTag); o.IsValid();
                 o = CADObject(h).GetNextDataObject(o, MachiningRecord::kTag)) {
                MachiningRecord r;
                r.ReadFromStored(o);
                if (r.GetComponentCode() != MakeTag('V', 'E', 'R', 'B') || r.GetCode32() != 'L')
                    continue;
                cams.push_back(std::round(r.GetPosition().Offset().y * 100) / 100);
                bolts.push_back(std::round(r.GetEndPosition().Offset().y * 100) / 100);
                EXPECT_NEAR(unit->GetBottomBoardThickness() / 2, r.GetEndPosition().Offset().z, 1e-6)
                    << "on the bottom's axis";
            }
        };
        collect(cabinet.GetHandle());
        ASSERT_EQ(2u, cams.size());
        EXPECT_EQ(50, cams.front()) << "50 from the bottom's front";
        EXPECT_EQ(cams, bolts);
    }
}

// Side views (outline kind 2, depth along x, height along y) whose top slopes down towards the back: a shelf
// at 300 (or 500) in an 'H' division, built from the unit outline.
class SideViewShelfTest : public FrontDivisionBuildTest {
protected:
    // With a back 400 high, or with the slope running down to the bottom; the front leaning back by lean at
    // the top.
    static Extended2DPoly SideView(bool withBack, double lean = 0)
    {
        if (withBack)
            return UnitOutline(2, {{0, 0}, {lean, 720}, {300, 720}, {560, 400}, {560, 0}}, {5, 1, 1, 6, 2});
        return UnitOutline(2, {{0, 0}, {lean, 720}, {300, 720}, {560, 0}}, {5, 1, 1, 2});
    }
    // The shelf node after the build.
    FrontNode* BuildShelfAt(const Extended2DPoly& side, const char* height, double kindValue, bool g = false,
                            bool flagged = false)
    {
        NewCabinet();
        FrontNode* root = MakeRoot(560, 720, 'H');
        root->AddChild(height, Model());
        FrontNode* shelf = root->AddChild(" ", Model());
        shelf->SetDivider('F', 0, 19, kindValue);
        shelf->SetGFlag(g);
        shelf->SetElementFlag(flagged);
        UseTree(root);
        Extended2DPoly copy = side;
        CADObjectGroup container(cabinet.GetHandle());
        Model()->BuildFrontParts(unit.get(), &copy, &container, false, false);
        return FirstBoardNode(Model()->GetRootNode());
    }
    double ShelfDepth()
    {
        const std::vector<Board> shelves = OfType(Built(), 2);
        return shelves.size() == 1 ? shelves[0].Depth() : -1;
    }
};

// Without a back edge the sloping top is the shelf's back: it ends at the top board, as thick as that board.
TEST_F(SideViewShelfTest, TheLastTopEdgeIsTheBackOfAViewWithoutOne)
{
    const double top = unit->GetTopBoardThickness();
    ASSERT_GT(top, 0);
    BuildShelfAt(SideView(true), "300", 4);
    EXPECT_NEAR(556, ShelfDepth(), 1e-6) << "the back edge is there";
    BuildShelfAt(SideView(false), "300", 4);
    EXPECT_NEAR(556 - top, ShelfDepth(), 1e-6);
}

// The back's allowance of a flagged shelf counts only where its rear end meets the back: below a back that
// stops at 400 the rear runs in along an edge of side code 1 down to (400, 0).
TEST_F(SideViewShelfTest, AShelfEndingBelowTheBackTakesNoBackAllowance)
{
    unit->SetHasBack(true);
    unit->SetBackKind(2);
    unit->SetBackWidth(10);
    const double allowance = unit->GetBackDepthAllowance();
    ASSERT_GT(allowance, 0);
    const Extended2DPoly side =
        UnitOutline(2, {{0, 0}, {0, 720}, {560, 720}, {560, 400}, {400, 0}}, {5, 1, 6, 1, 2});
    BuildShelfAt(side, "500", 0, false, true);
    EXPECT_NEAR(560 - allowance, ShelfDepth(), 1e-6) << "at the back";
    BuildShelfAt(side, "300", 0, false, false);
    const double unflagged = ShelfDepth();
    BuildShelfAt(side, "300", 0, false, true);
    EXPECT_NEAR(unflagged, ShelfDepth(), 1e-6) << "no allowance below the back";
}

// Under an oblique front a G shelf is cut off plumb where its lower face meets the front; without the flag its
// ends lean with the front.
TEST_F(SideViewShelfTest, AGShelfIsCutAlongAnObliqueFront)
{
    // The front leans back 100 over the height: across the board's thickness of 19 that is 19 x 100 / 720.
    const double shift = 19.0 * 100 / 720;
    std::vector<Board> s, g;
    BuildShelfAt(SideView(true, 100), "300", 4, false);
    s = OfType(Built(), 2);
    BuildShelfAt(SideView(true, 100), "300", 4, true);
    g = OfType(Built(), 2);
    ASSERT_EQ(1u, s.size());
    ASSERT_EQ(1u, g.size());
    EXPECT_NEAR(290.5 * 100 / 720, s[0].cube.minY, 1e-6) << "the lower front corner on the front";
    EXPECT_NEAR(s[0].cube.minY, g[0].cube.minY, 1e-6);
    EXPECT_NEAR(s[0].Depth() - shift, g[0].Depth(), 1e-6) << "its ends plumb, not leaning with the front";
    EXPECT_NEAR(19, g[0].Height(), 1e-6);
    // A front that does not lean: the G flag changes nothing.
    BuildShelfAt(SideView(true), "300", 4, true);
    EXPECT_NEAR(556, ShelfDepth(), 1e-6);
}

// A G middle side of a plan outline is cut to the first run of its lower edge from the back: beside a
// straight side that is the whole side, so it stands as one without the flag (a paired one too).
TEST_F(FrontDivisionBuildTest, AGMiddleSideOfAPlanOutlineBesideAStraightSideIsWhole)
{
    for (int paired = 0; paired < 2; ++paired) {
        std::vector<Board> built[2];
        for (int g = 0; g < 2; ++g) {
            SCOPED_TRACE(testing::Message() << "paired " << paired << " g " << g);
            NewCabinet();
            Extended2DPoly plan =
                UnitOutline(0, {{0, 0}, {600, 0}, {600, 200}, {500, 560}, {0, 560}}, {5, 4, 4, 6, 3});
            FrontNode* root = MakeRoot(600, 560, 'V');
            root->AddChild("300", Model());
            FrontNode* side = root->AddChild(" ", Model());
            side->SetDivider('M', 0, 19, 0);
            side->SetPaired(paired == 1);
            side->SetGFlag(g == 1);
            UseTree(root);
            CADObjectGroup container(cabinet.GetHandle());
            Model()->BuildFrontParts(unit.get(), &plan, &container, false, false);
            built[g] = OfType(Built(), 5);
            ASSERT_EQ(paired ? 2u : 1u, built[g].size());
            EXPECT_NEAR(560, built[g][0].Depth(), 1e-6);
            Model()->FreeTree();
        }
        for (size_t i = 0; i < built[0].size(); ++i) {
            EXPECT_NEAR(built[0][i].cube.minX, built[1][i].cube.minX, 1e-6);
            EXPECT_NEAR(built[0][i].cube.maxX, built[1][i].cube.maxX, 1e-6);
        }
    }
}

// Under a turned back traverse that the side's rear end reaches the side runs up to the carcass top (top
// thickness 0, no front traverse); a rear end clear of the traverse takes the front traverse's thickness. The pseudo node of
// the joint is gone after the build.
// A front node asking for a front notch of the sides beside it (the lowest of a column, 60 deep): the
// unit's middle side, standing on the bottom, is drawn cut back 60 from its front edge from the bottom up
// to half the shelf above the node; above it the side keeps its whole depth. Its front end face and its
// bottom end are drawn as the notch leaves them.
TEST_F(FrontDivisionBuildTest, AMiddleSideIsNotchedWhereAFrontNodeAsksForIt)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    root->AddChild("300", Model());
    FrontNode* right = root->AddChild(" ", Model());
    right->SetDivider('M', 0, 19, 0);
    right->SetOrientation('H');
    right->AddChild("250", Model())->SetAKV(60);
    right->AddChild(" ", Model())->SetDivider('E', 0, 19, 0);
    UseTree(root);
    Build();
    MCObjectHandle side = nullptr;
    for (MCObjectHandle m = Doc().FirstMember(cabinet.GetHandle()); m; m = Doc().NextObject(m))
        if (PartTypeIn(m) == 5)
            side = m;
    ASSERT_NE(nullptr, side);
    WorldCube box;
    Doc().Get3DBounds(side, box);
    EXPECT_NEAR(19, box.minZ, 1e-6) << "on the bottom";
    EXPECT_NEAR(0, box.minY, 1e-6);
    // The shelf above the node is centred on 250: the notch ends at 240.5. The side as drawn (its plain
    // copy after it is kept out of sight).
    std::vector<WorldPt3> points;
    CollectVertices(Doc().FirstMember(side), points);
    ASSERT_FALSE(points.empty());
    bool notchBottom = false, notchTop = false, frontAbove = false;
    for (const WorldPt3& p : points) {
        if (p.z < 240.5 - 1e-6) {
            EXPECT_GE(p.y, 60 - 1e-6) << "nothing of the side in front of the notch, at height " << p.z;
        }
        notchBottom = notchBottom || (std::fabs(p.y - 60) < 1e-6 && std::fabs(p.z - 19) < 1e-6);
        notchTop = notchTop || (std::fabs(p.y - 60) < 1e-6 && std::fabs(p.z - 240.5) < 1e-6);
        frontAbove = frontAbove || (std::fabs(p.y) < 1e-6 && std::fabs(p.z - 701) < 1e-6);
    }
    EXPECT_TRUE(notchBottom) << "the notch face from the side's bottom";
    EXPECT_TRUE(notchTop) << "up to half the shelf above the node";
    EXPECT_TRUE(frontAbove) << "the whole depth above";
}

TEST_F(FrontDivisionBuildTest, AMiddleSideMeetsTheTopThroughTurnedTraverses)
{
    struct Case {
        bool traverse;
        double recessBack;
        double top;
    };
    // The side's rear value is 0: a traverse 19 thick with its back recess 0 reaches it, with -30 not.
    for (const Case& c : {Case{false, 0, 701}, Case{true, 0, 720}, Case{true, -30, 701}}) {
        SCOPED_TRACE(testing::Message() << c.traverse << " " << c.recessBack);
        NewCabinet();
        unit->SetHasBackTraverse(c.traverse);
        unit->SetBackTraverseRotated(c.traverse);
        unit->SetBackTraverseRecessBack(c.recessBack);
        FrontNode* root = MakeRoot(600, 720, 'V');
        root->AddChild("300", Model());
        root->AddChild(" ", Model())->SetDivider('M', 0, 19, 0);
        UseTree(root);
        Build();
        const std::vector<Board> sides = OfType(Built(), 5);
        ASSERT_EQ(1u, sides.size());
        EXPECT_NEAR(c.top, sides[0].cube.maxZ, 1e-6);
        EXPECT_NEAR(19, sides[0].cube.minZ, 1e-6);
        FrontNode* side = FirstBoardNode(Model()->GetRootNode());
        ASSERT_NE(nullptr, side);
        EXPECT_EQ(nullptr, side->GetFirstChild()) << "the pseudo node is removed";
        Model()->FreeTree();
    }
}
