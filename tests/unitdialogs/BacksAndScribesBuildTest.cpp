/*
 * Builds backs, nailers, scribes and cornices into a cabinet group and reads the drawn pieces back
 * to check their order, size, place and machining records. Most tests take one path: a CabinetUnit
 * with a front outline, its record changed in place, Build into a fresh group from NewCabinet,
 * then Pieces and PieceOfKind to find a piece by its part number. The connector tests also fill
 * the unit's fitting list and run BackConnectorLayout after Build. The remaining tests cover
 * preset files, regeneration, small numeric and text helpers, and the walk that collects extrudes.
 */
#include <array>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BoardPartFixture.h"
#include "hostobjects/records/MachiningRecord.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/settings/UnitPreferences.h"
#include "model/unit/BackFittingsPresets.h"
#include "model/unit/FittingList.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/VWObjectProcessor.h"
#include "sdk/IHostResources.h"
#include "model/records/UnitObjectRecords.h"
#include "cabinet/regeneration/BackConnectorLayout.h"
#include "model/unit/BackModel.h"
#include "model/unit/FillingsModel.h"
#include "hostobjects/objects/FuellungProcessor.h"
#include "cabinet/regeneration/ValueHelpers.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"

namespace {

constexpr uint32_t kBackCode = MakeTag('B', 'A', 'C', 'K');

class BacksAndScribesBuildTest : public BoardPartFixture {
protected:
    // Lists the part numbers in drawing order and skips pieces without a record. Tests compare the
    // whole vector, so a changed build order fails them as much as a missing piece does.
    static std::vector<int32_t> Kinds(const CADObject& group)
    {
        std::vector<int32_t> kinds;
        for (const Drawn& d : Pieces(group))
            if (d.hasRecord)
                kinds.push_back(d.record.GetPartType());
        return kinds;
    }
    // Returns the first piece of the kind, or null when there is none. The pointer leads into the
    // caller's vector, so that vector has to be a named one that outlives it; a temporary from
    // Pieces(cabinet) would leave it dangling.
    static const Drawn* PieceOfKind(const std::vector<Drawn>& pieces, int32_t kind)
    {
        for (const Drawn& d : pieces)
            if (d.hasRecord && d.record.GetPartType() == kind)
                return &d;
        return nullptr;
    }
    // Machining records and loci anywhere under the container.
    static void Walk(MCObjectHandle container, std::vector<MachiningRecord>& records, int& loci)
    {
        IHostDocument& d = Host().Document();
        for (MCObjectHandle m = d.FirstMember(container); m; m = d.NextObject(m)) {
            const CADObject object(m);
            if (object.HasDataObject(MachiningRecord::kTag)) {
                MachiningRecord r;
                r.ReadFromStored(object.GetDataObject(MachiningRecord::kTag));
                records.push_back(r);
            }
            if (d.GetObjectType(m) == ObjectType::kLocus3D)
                ++loci;
            // The walk goes depth first and takes an object's own record before those of its
            // members. It appends to the vector and counts on from the given number, so callers
            // start with an empty vector and 0.
            Walk(m, records, loci);
        }
    }
    // A back of the kind in the sides, the top and the bottom, rebated 10 deep on every edge; its connectors
    // 3 from the back face on the inner ('i') or outer ('a') face.
    static void RebatedInAllFour(BackRecord& r, int16_t kind, char letter)
    {
        r.SetKind(kind);
        r.SetHasBackInLeftSide(true);
        r.SetHasBackInRightSide(true);
        r.SetBackInTopBoard(true);
        r.SetBackInBottomBoard(true);
        r.SetBackRebateLeft(10);
        r.SetBackRebateRight(10);
        r.SetBackRebateTop(10);
        r.SetBackRebateBottom(10);
        // Sides are numbered from 1 to 4 in the record's connector arrays, so a loop from 0 would
        // miss the fourth entry.
        for (int side = 1; side <= 4; ++side) {
            r.SetConnectorZMeasure(side, 3);
            r.SetConnectorPosition(side, letter);
        }
    }
    // Makes a fitting that belongs to the back. The id picks the part, -5 for the back itself and
    // -7 for the top nailer, and the side letter picks the edge. The kinds used here are 0 for a
    // connector, 6 for a bolt, 8 for a socket and 16 for a dowel. The symbol name serves as the
    // article too, and the positions text holds distances along the edge, negative ones from the
    // far end.
    static FittingRecord Fitting(int16_t kind, int32_t id, char side, const char* symbol, const char* positions,
                                 int16_t quantity)
    {
        FittingRecord f;
        f.SetComponentCode(kBackCode);
        f.SetComponentId(id);
        f.SetSide(side);
        f.SetFittingKind(kind);
        f.SetArticleId(symbol);
        f.SetT16(symbol);
        f.SetQuantity(quantity);
        f.SetPositionsText(positions);
        return f;
    }
};

TEST_F(BacksAndScribesBuildTest, BackKindNoneStillBuildsFinishedBackAndNailers)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    BackRecord& r = *unit.GetBackModel()->GetRecord();
    // The kind concerns the back panel alone. The finished back and the nailers have their own
    // switches and have to be built without it.
    r.SetKind(BackRecord::kNone);
    r.SetHasFinishedBack(true);
    r.SetFinishedBackThickness(16);
    r.SetHasTopNailer(true);
    r.SetTopNailerThickness(19);
    r.SetTopNailerHeight(80);
    r.SetHasBottomNailer(true);
    r.SetBottomNailerThickness(19);
    r.SetBottomNailerHeight(60);
    const CADObject cabinet = NewCabinet();
    unit.GetBackModel()->Build(&outline, cabinet);
    // The expected order is finished back (28), top nailer (27), bottom nailer (42). A back panel
    // would appear as 8.
    EXPECT_EQ((std::vector<int32_t>{28, 27, 42}), Kinds(cabinet));
    EXPECT_EQ(nullptr, unit.GetBackModel()->GetBackObject());
    EXPECT_NE(nullptr, unit.GetBackModel()->GetTopNailerObject());
    EXPECT_NE(nullptr, unit.GetBackModel()->GetBottomNailerObject());
    const std::vector<Drawn> pieces = Pieces(cabinet);  // kept: the piece found points into it
    const Drawn* nailer = PieceOfKind(pieces, 27);
    ASSERT_NE(nullptr, nailer);
    const WorldCube c = nailer->record.GetBoundingCube();
    EXPECT_NEAR(80, c.maxY - c.minY, 1e-6) << "the nailer's height";
}

TEST_F(BacksAndScribesBuildTest, BuildOffsetsFollowTheBackKind)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    unit.SetLeftSideThickness(19);
    BackRecord& r = *unit.GetBackModel()->GetRecord();
    r.SetKind(BackRecord::kRebated);
    r.SetHasBackInLeftSide(true);
    // The offset of a captured edge is the side's thickness less the rebate depth, 19 - 10 = 9.
    // The panel then starts a further clearance of 2 in, at 11.
    r.SetBackRebateLeft(10);
    r.SetRebateGapLeftRight(2);
    r.SetBackWidth(5);
    const CADObject cabinet = NewCabinet();
    BackModel& back = *unit.GetBackModel();
    back.Build(&outline, cabinet);
    EXPECT_EQ(9, back.GetBuildOffset(1)) << "captured in a side of 19 with depth 10";
    const std::vector<Drawn> pieces = Pieces(cabinet);  // kept: the piece found points into it
    const Drawn* panel = PieceOfKind(pieces, 8);
    ASSERT_NE(nullptr, panel);
    EXPECT_NEAR(11, panel->record.GetBoundingCube().minX, 1e-6) << "the offset plus the rebate clearance";
    EXPECT_NE(nullptr, back.GetBackObject());
    EXPECT_EQ(0u, back.GetSteppedEdges()) << "rebated backs have no stepped edges";

    // The thickness is still the default of 8. A width of 5 is smaller and leaves a step on the
    // left edge, the one edge captured here; a width of 8 fills the thickness and leaves none.
    r.SetKind(BackRecord::kGrooveRebated);
    back.Build(&outline, NewCabinet());
    EXPECT_EQ(1u, back.GetSteppedEdges()) << "the captured left edge, Breite below the thickness";
    r.SetBackWidth(8);
    back.Build(&outline, NewCabinet());
    EXPECT_EQ(0u, back.GetSteppedEdges());

    // With the left side switched off its 19 is still subtracted, so the back reaches past the old
    // inner face. Face-fixed starts from the rebate depth, 10 - 19 = -9, while mitred takes no
    // depth into account and gives -19.
    r.SetKind(BackRecord::kFaceFixed);
    r.SetHasBackWidthToSides(true);
    unit.SetHasLeftSide(false);
    back.Build(&outline, NewCabinet());
    EXPECT_EQ(10 - 19, back.GetBuildOffset(1)) << "reduced by the missing side";
    r.SetKind(BackRecord::kMitred);
    back.Build(&outline, NewCabinet());
    EXPECT_EQ(-19, back.GetBuildOffset(1));
}

// A 600 x 720 unit with a grooved back (sides and boards 19, grooves 10 deep, 1 clearance at the sides)
// and two columns 300 wide behind a 19 mm middle side.
TEST_F(BacksAndScribesBuildTest, ABackDividedByAMiddleSideIsBuiltInPieces)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    {
        // This tree serves just to produce the front code. Once the code is written the tree is
        // freed, and the unit gets the code from which LayoutFront sets up the tree used below.
        // The pointers taken later must come from that second tree, as top is dead after FreeTree.
        FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
        auto tree = std::make_unique<FrontNode>();
        tree->SetId(0);
        tree->SetOrientation('V');
        tree->SetOutline(Extended2DPoly(600, 720, 1));
        // The raw pointer is taken before the move. Ownership passes to the model, but the node
        // stays where it is, so the pointer remains good until FreeTree.
        FrontNode* top = tree.get();
        model->SetRootNode(std::move(tree));
        top->AddChild("300", model);
        // The blank size takes what the first column leaves, 600 - 300 = 300. The divider is
        // attached to this second column, which is why the cases below change the mode on the
        // right node.
        top->AddChild(" ", model)->SetDivider('M', 0, 19, 0);
        TXString code;
        top->WriteFrontCode(code, &unit);
        model->FreeTree();
        unit.SetFrontCode(code, false);
    }
    unit.SetHasFrontDivision(true);
    // The layout works on a copy with a depth of 560, so the outline handed to Build later keeps
    // its own size.
    Extended2DPoly room = outline;
    room.SetSize3D(600, 720, 560);
    ASSERT_TRUE(unit.GetFrontAufteilungModel()->LayoutFront(&unit, &room, 0));
    FrontNode* root = unit.GetFrontAufteilungModel()->GetRootNode();
    ASSERT_NE(nullptr, root);
    FrontNode* left = root->GetFirstChild();
    ASSERT_NE(nullptr, left);
    FrontNode* right = left->GetNextSibling();
    ASSERT_NE(nullptr, right);
    // The thickness of 19 proves that the divider survived the way through the front code. Without
    // it the piece limits expected below would have no basis.
    ASSERT_NEAR(19, right->GetThickness(), 1e-9);
    BackRecord& r = *unit.GetBackModel()->GetRecord();
    r.SetKind(BackRecord::kGrooved);
    r.SetBackThickness(8);
    // Only the first pair is spelled out. It fixes the element type of the list, and the plain
    // braces after it are converted to that type. The loop turns on the back in each of the four
    // boards with a depth of 10.
    for (auto [board, depth] : {std::pair{&BackRecord::SetHasBackInLeftSide, &BackRecord::SetBackRebateLeft},
                                {&BackRecord::SetHasBackInRightSide, &BackRecord::SetBackRebateRight},
                                {&BackRecord::SetBackInTopBoard, &BackRecord::SetBackRebateTop},
                                {&BackRecord::SetBackInBottomBoard, &BackRecord::SetBackRebateBottom}}) {
        (r.*board)(true);
        (r.*depth)(10);
    }
    r.SetGrooveGapLeftRight(1);
    r.SetHasTopNailer(true);
    r.SetTopNailerThickness(19);
    r.SetTopNailerHeight(80);

    // One undivided grooved panel runs from 19 - 10 + 1 = 10 to 600 - 10 = 590. With no back in
    // the right column the left piece covers the middle side, which is centred on 300: 300 + 9.5
    // less the clearance of 1 is 308.5. In the middle side's groove the clearance is split, so the
    // pieces end at 299.5 and start again at 300.5. Face-fixed and paired mitred pieces meet at
    // 300 without a gap.
    struct Case {
        const char* what;
        int16_t kind;
        int32_t mode;          // of the right column, which holds the middle side
        bool rightFlag;        // the right column's back-panel flag
        bool paired;
        std::vector<std::pair<double, double>> boards;  // x ranges of the back panels
        bool pieces;                                    // built as a back in pieces
    } cases[] = {
        {"face-fixed: both columns meet at the middle side", BackRecord::kFaceFixed, 1, true, false,
         {{10, 300}, {300, 590}}, true},
        {"grooved, the middle side stopping short of it: one panel in the carcass's grooves", BackRecord::kGrooved,
         1, true, false, {{10, 590}}, false},
        {"groove-captured, likewise", BackRecord::kGrooveRebated, 1, true, false, {{10, 590}}, false},
        {"no back across: over the whole middle side", BackRecord::kGrooved, 1, false, false, {{10, 308.5}}, true},
        {"mode 2: into the middle side's groove", BackRecord::kGrooved, 2, true, false, {{10, 299.5}, {300.5, 590}},
         true},
        {"mitred, paired: to the middle", BackRecord::kMitred, 2, true, true, {{0, 300}, {300, 600}}, true},
        {"no divider of the back: one panel", BackRecord::kGrooved, 0, true, false, {{10, 590}}, false},
    };
    for (const Case& c : cases) {
        // The cases share one unit and one tree, so each round sets kind, mode, flag and pairing
        // anew. A value left out here would carry over from the case before.
        r.SetKind(c.kind);
        right->SetMode(c.mode);
        // The callback is a plain function pointer and cannot capture, so the flag travels as an
        // untyped pointer. The const_cast just satisfies that parameter, as the callback only
        // reads the value. The flag goes to the right node and whatever lies below it.
        right->WalkTree([](FrontNode* n, void* flag) { n->SetElementFlag(*static_cast<const bool*>(flag)); },
                        const_cast<bool*>(&c.rightFlag));
        right->SetPaired(c.paired);
        const CADObject cabinet = NewCabinet();
        BackModel& back = *unit.GetBackModel();
        back.Build(&outline, cabinet);
        std::vector<std::pair<double, double>> boards;
        // Looping directly over the temporary is fine here: the range expression lives until the
        // loop ends, and the numbers are copied out of the records.
        for (const Drawn& d : Pieces(cabinet))
            if (d.hasRecord && d.record.GetPartType() == BackModel::kBackPanel) {
                const WorldCube cube = d.record.GetBoundingCube();
                boards.emplace_back(cube.minX, cube.maxX);
            }
        // The sizes are asserted first because the loop below indexes both vectors with the same
        // i.
        ASSERT_EQ(c.boards.size(), boards.size()) << c.what;
        for (size_t i = 0; i < boards.size(); ++i) {
            EXPECT_NEAR(c.boards[i].first, boards[i].first, 1e-6) << c.what;
            EXPECT_NEAR(c.boards[i].second, boards[i].second, 1e-6) << c.what;
        }
        const bool pieces = c.pieces;
        EXPECT_EQ(pieces, back.HasColumns()) << c.what;
        EXPECT_EQ(pieces, back.GetBackObject() == nullptr) << c.what << ": a divided back keeps no panel";
        // A fresh body is used in each round, so an edge line without segments means that nothing
        // was copied into it. That is expected for a divided back, which has no single panel to
        // copy.
        BoxBody kept;
        back.CopyBackBody(kept);
        EXPECT_EQ(pieces, kept.GetEdgeLine(0).GetSegmentCount() == 0) << c.what;
        EXPECT_NE(nullptr, back.GetTopNailerObject()) << c.what << ": the nailer keeps its object";
    }

    // A piece without a closed outline is left out; the other one is built.
    r.SetKind(BackRecord::kFaceFixed);
    // The last case left mode 0, which would give one undivided panel, so mode 1 is set again to
    // get pieces. The right column's flag is still true from that case, and its piece is the one
    // counted below.
    right->SetMode(1);
    left->SetOutline(Extended2DPoly());
    const CADObject cabinet = NewCabinet();
    unit.GetBackModel()->Build(&outline, cabinet);
    int panels = 0;
    for (const Drawn& d : Pieces(cabinet))
        panels += d.hasRecord && d.record.GetPartType() == BackModel::kBackPanel;
    EXPECT_EQ(1, panels);
}

TEST_F(BacksAndScribesBuildTest, TheLayoutPlacesConnectorsOnTheEdgesThatHaveThem)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    BackRecord& r = *unit.GetBackModel()->GetRecord();
    r.SetKind(BackRecord::kGrooved);
    r.SetBackInTopBoard(true);
    r.SetBackRebateTop(10);
    r.SetHasTopNailer(true);
    r.SetTopNailerThickness(19);
    r.SetTopNailerHeight(80);
    const CADObject cabinet = NewCabinet();
    unit.GetBackModel()->Build(&outline, cabinet);
    // The number of members after Build is the reference. A run with an empty fitting list must
    // leave it as it is.
    const int before = cabinet.CountMembers();
    BackConnectorLayout(&unit).Run(cabinet);
    EXPECT_EQ(before, cabinet.CountMembers()) << "no records, no objects";

    FittingList& list = unit.GetFittings()->GetList();
    // The top edge and the left edge get two connectors each, which makes four records. The loci
    // are two connectors on top, two on the left and the two left bolts, six in all. The bolt
    // article IGNORE draws no locus, while an empty article does. The fitting on edge 'b' of the
    // top nailer yields nothing, because that nailer has no connectors at its bottom.
    list.Add(Fitting(0, -5, 't', "CO-15", "50 -50", 2));
    list.Add(Fitting(6, -5, 't', "IGNORE", "", 2));
    list.Add(Fitting(0, -5, 'n', "CO-15", "50 -50", 2));
    list.Add(Fitting(6, -5, 'n', "", "", 2));
    list.Add(Fitting(0, -7, 'b', "CO-15", "50 -50", 2));
    BackConnectorLayout(&unit).Run(cabinet);
    std::vector<MachiningRecord> records;
    int loci = 0;
    Walk(cabinet.GetHandle(), records, loci);
    ASSERT_EQ(4u, records.size()) << "two on the top edge, two on the left; none on the nailer's bottom";
    EXPECT_EQ(6, loci) << "connectors without symbols, and the left bolts; the top bolts are ignored";
    for (const MachiningRecord& m : records) {
        EXPECT_EQ(-5, m.GetComponentId());
        EXPECT_EQ(8, m.GetSourcePartKind());
        if (m.GetSide() == 't') {
            // The target is the board the edge meets: 32 for the top board, 0 for the left side.
            // The left side is named although the back is not let into it in this test.
            EXPECT_EQ(32, m.GetTargetPartKind());
            // A grooved, captured edge keeps the identity rotation.
            EXPECT_EQ(WorldPt3(1, 0, 0), m.GetPosition().Axis(0));
            EXPECT_EQ(WorldPt3(0, 0, 1), m.GetPosition().Axis(2));
        } else {
            EXPECT_EQ('n', m.GetSide());
            EXPECT_EQ(0, m.GetTargetPartKind());
        }
    }
}

TEST_F(BacksAndScribesBuildTest, ASlantedEdgeGivesFiniteObliqueOffsets)
{
    CabinetUnit unit;
    BackConnectorLayout layout(&unit);
    // The factor sqrt(0.5) gives the two slanted axes a length of 1, since 0.5 + 0.5 = 1. They
    // stand at 45 degrees and at right angles to each other.
    const double h = std::sqrt(0.5);
    layout.SetEdgeVectors(WorldPt3(h, 0, h), WorldPt3(0, 1, 0), WorldPt3(-h, 0, h));
    // The edge values are set once and stay in force while the axes are replaced twice below, so
    // the three results differ by the slope alone.
    layout.SetEdgeValues(8, 19, 1, 10, 'i');
    const WorldPt o = layout.GetObliqueOffset('n', 5);
    EXPECT_TRUE(std::isfinite(o.x));
    EXPECT_EQ(0, o.y);
    // A slope factor of 1 makes the radicand 0 (or a hair below it): no offset.
    layout.SetEdgeVectors(WorldPt3(1, 0, 0), WorldPt3(0, 1, 0), WorldPt3(0, 0, 1));
    EXPECT_EQ(0, layout.GetObliqueOffset('n', 5).x);
    // Axes of length zero have no direction, and a division by their slope would give an infinite
    // or undefined number. The result has to be a plain 0.
    layout.SetEdgeVectors(WorldPt3(0, 0, 0), WorldPt3(0, 0, 0), WorldPt3(0, 0, 0));
    EXPECT_EQ(0, layout.GetObliqueOffset('o', 5).x) << "a degenerate edge gives no offset";
}
// A transform as its three axes and its offset, rounded to 1e-6: "[0 -1 0|0 0 -1|1 0 0] (19 552.75 110)".
std::string Placed(const TransformMatrix& m)
{
    std::string text = "[";
    for (int i = 0; i < 12; ++i) {
        // Rounding to six decimals lets computed transforms be compared as text; otherwise a
        // last-digit difference from sines and cosines could fail the comparison.
        const double v = std::round(m.v[size_t(i)] * 1e6) / 1e6;
        char number[32];
        // The test for 0 turns a negative zero into a positive one. Otherwise %g would print "-0"
        // and the text would differ for an equal transform.
        std::snprintf(number, sizeof number, "%g", v == 0 ? 0.0 : v);
        text += number;
        // Entries 0 to 8 are the three axes, split by bars after every third number. Entry 8
        // closes the bracket and entry 11 closes the offset, so the order of these tests matters:
        // 8 and 11 also leave a remainder of 2.
        text += i == 11 ? ")" : i == 8 ? "] (" : i % 3 == 2 ? "|" : " ";
    }
    return text;
}

// A unit 600 x 720 x 560 with 19 mm sides and boards whose back of the given kind sits in all four, rebated
// 10 deep, its connectors 3 from the back face on the inner ('i') or outer ('a') face; one connector at 100
// and one dowel at 200 along the given edge, the connector of the given type letter with a bolt.
struct BackJoint {
    int16_t kind;
    char side, letter, type;
    // Defaults to true so that the connector cases can leave it out; the dowel table sets it in
    // each row.
    bool centrePins = true;
};

TEST_F(BacksAndScribesBuildTest, BackConnectorsAndDowelsSitWhereTheJointModeAndTheEdgePutThem)
{
    // `drawn`, when given, receives the cabinet group the objects were placed in.
    auto layout = [this](const BackJoint& j, bool socket = false, int mode = 0, CADObject* drawn = nullptr) {
        // Each call builds its own unit and cabinet, so neither fittings nor records pass from one
        // joint to the next. The back must be built before the layout runs on the same group.
        CabinetUnit unit;
        Extended2DPoly outline = FrontOutline(unit);
        unit.SetRotationModeForTesting(mode);
        unit.SetLeftSideThickness(19);
        unit.SetRightSideThickness(19);
        BackRecord& r = *unit.GetBackModel()->GetRecord();
        RebatedInAllFour(r, j.kind, j.letter);
        const CADObject cabinet = NewCabinet();
        unit.GetBackModel()->Build(&outline, cabinet);
        FittingList& list = unit.GetFittings()->GetList();
        FittingRecord connector = Fitting(0, -5, j.side, "CO", "100", 1);
        connector.SetSecondAccessorySecondLetter(j.type);
        // The measures from here on are all different, so a value turning up in the wrong slot of
        // the machining record can be told apart. The 7.25 given to the bolt's D17 also appears in
        // the positions, as the bolt's reach.
        connector.SetD20(1.5);
        connector.SetD21(2.5);
        connector.SetD22(3.5);
        connector.SetD23(4.5);
        connector.SetD24(5.5);
        list.Add(connector);
        FittingRecord bolt = Fitting(6, -5, j.side, "BO", "", 1);
        bolt.SetD15(6.25);
        bolt.SetD17(7.25);
        bolt.SetD25(8.25);
        bolt.SetD26(9.25);
        bolt.SetD27(10.25);
        bolt.SetD30(11.25);
        list.Add(bolt);
        if (socket)
            list.Add(Fitting(8, -5, j.side, "SO", "", 1));
        FittingRecord dowel = Fitting(16, -5, j.side, "DW", "200", 1);
        dowel.SetD14(8);
        dowel.SetSideDrillDepth(12);
        dowel.SetEndDrillDepth(17);
        list.Add(dowel);
        // The centre pin setting is not held by the unit. It is switched for this one run and put
        // back to true, so the next call does not inherit it.
        SetCenterPins(j.centrePins);
        BackConnectorLayout(&unit).Run(cabinet);
        SetCenterPins(true);
        std::vector<MachiningRecord> records;
        int loci = 0;
        Walk(cabinet.GetHandle(), records, loci);
        if (drawn)
            *drawn = cabinet;
        return records;
    };
    // Returns the first record of the kind as a copy, so it may be given the temporary vector of a
    // layout call. A missing record is reported as a failure, and an empty record lets the
    // remaining checks go on.
    auto of = [](const std::vector<MachiningRecord>& records, int16_t kind) {
        for (const MachiningRecord& m : records)
            if (m.GetMachiningKind() == kind)
                return m;
        ADD_FAILURE() << "no record of kind " << kind;
        return MachiningRecord();
    };

    // The connector's two transforms: the housing's (M1) and the bolt's (M2).
    const struct {
        // The last three numbers of a text are the position. Take the rebated right edge: the
        // side's inner face is at 600 - 19 = 581, the bolt 3 into the side at 584, the housing
        // 7.25 in front of the back face at 560 - 7.25 = 552.75. The height is 100 along the edge
        // plus its start at 19 - 10 = 9, so 109. Face-fixed edges start at 10 and give 110,
        // free-standing ones at 19 + 10 = 29 and give 129.
        BackJoint joint;
        const char *housing, *bolt;
    } connectors[] = {
        // Face-fixed: the edge inset is the side's 19 less the rebate, the bolt reaches 7.25 in.
        {{1, 'n', 'i', 'X'}, "[0 -1 0|0 0 -1|1 0 0] (19 552.75 110)", "[0 -1 0|1 0 0|0 0 1] (16 560 110)"},
        // Rebated, top edge: turned over, the bolt 3 below the back face.
        {{2, 't', 'i', 'X'}, "[0 -1 0|-1 0 0|0 0 -1] (109 552.75 701)", "[0 -1 0|1 0 0|0 0 1] (109 560 704)"},
        // On the outer face a type-S connector stands the back's 8 off the bolt, at Z from the edge.
        {{2, 'n', 'a', 'S'}, "[0 -1 0|1 0 0|0 0 1] (12 568 109)", "[0 -1 0|1 0 0|0 0 1] (12 560 109)"},
        // Free-standing: the housing the bolt's reach along the edge normal, turned by the edge.
        {{4, 'o', 'i', 'X'}, "[-1 0 0|0 0 -1|0 -1 0] (563.75 552 129)", "[-1 0 0|0 1 0|0 0 -1] (571 555 129)"},
        {{4, 'b', 'i', 'X'}, "[0 0 1|-1 0 0|0 -1 0] (129 552 36.25)", "[0 0 1|0 1 0|-1 0 0] (129 555 29)"},
        {{4, 'n', 'a', 'S'}, "[1 0 0|0 1 0|0 0 1] (10 557 129)", "[1 0 0|0 1 0|0 0 1] (29 557 129)"},
        // Rebated, right edge: the mirror of the left, the housing on the side's inner face at 581.
        {{2, 'o', 'i', 'X'}, "[0 -1 0|0 0 1|-1 0 0] (581 552.75 109)", "[0 -1 0|1 0 0|0 0 1] (584 560 109)"},
        // A type-D or -P connector keeps the housing on the bolt: into the side 3 off its inner face, or
        // free-standing 3 into the back's thickness.
        {{2, 'n', 'i', 'D'}, "[0 -1 0|1 0 0|0 0 1] (16 560 109)", "[0 -1 0|1 0 0|0 0 1] (16 560 109)"},
        {{4, 'n', 'i', 'P'}, "[1 0 0|0 1 0|0 0 1] (29 555 129)", "[1 0 0|0 1 0|0 0 1] (29 555 129)"},
        // Free-standing top edge from the outer face: the housing in the back's outer face, the bolt's reach
        // below the edge; the bolt 5 (the back's 8 less Z) into the back.
        {{4, 't', 'a', 'X'}, "[0 0 -1|-1 0 0|0 1 0] (129 560 683.75)", "[0 0 -1|0 1 0|1 0 0] (129 557 691)"},
    };
    for (const auto& c : connectors) {
        SCOPED_TRACE(testing::Message() << "kind " << c.joint.kind << " side " << c.joint.side << " "
                                        << c.joint.letter << c.joint.type);
        const std::vector<MachiningRecord> records = layout(c.joint);
        // Connector and bolt share one record, holding one transform each. With the dowel that
        // makes two records for three fittings.
        ASSERT_EQ(2u, records.size()) << "one connector and one dowel";
        const MachiningRecord m = of(records, 0);
        EXPECT_EQ(c.housing, Placed(m.GetPosition()));
        EXPECT_EQ(c.bolt, Placed(m.GetEndPosition()));
        // The rotation modes 1 and 2 turn the drillings by the run or the tilt of a sloping edge: a square
        // unit's edges have none.
        for (int mode : {1, 2}) {
            const MachiningRecord turned = of(layout(c.joint, false, mode), 0);
            EXPECT_EQ(c.housing, Placed(turned.GetPosition())) << "rotation mode " << mode;
            EXPECT_EQ(c.bolt, Placed(turned.GetEndPosition())) << "rotation mode " << mode;
        }
        // The expected codes depend on these two facts alone. A free-standing joint swaps the
        // codes 3 and 4 and clears flag 3. The outer face is marked in flag 1 when the joint is
        // free-standing and in flag 2 otherwise.
        const bool free = c.joint.kind == 4, outer = c.joint.letter == 'a';
        EXPECT_EQ(free ? 3 : 4, m.GetCodeA());
        EXPECT_EQ(free ? 4 : 3, m.GetCodeB());
        EXPECT_EQ(free ? 0 : 1, m.GetFlag3());
        EXPECT_EQ(free && outer ? 1 : 0, m.GetFlag1());
        EXPECT_EQ(!free && outer ? 1 : 0, m.GetFlag2());
        EXPECT_EQ(c.joint.type, m.GetSideByte());
    }

    // What the record carries from the connector and bolt records, with a socket.
    {
        // The socket raises code A from 4 to 5 and puts its kind 8 and its article into the
        // record.
        const MachiningRecord m = of(layout({2, 'b', 'i', 'X'}, true), 0);
        EXPECT_EQ(1, m.GetTargetPartKind()) << "the bottom board";
        EXPECT_EQ(5, m.GetCodeA()) << "with a socket";
        EXPECT_EQ(8, m.GetCode16());
        EXPECT_EQ("SO", std::string(m.GetSecondText().bytes()));
        // The four plane values mix two fittings: the connector's D21, the bolt's D17, then the
        // connector's D22 and D23.
        const double plane[] = {2.5, 7.25, 3.5, 4.5};  // 446, 454, 462, 470
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(plane[i], m.GetPlaneValue(i)) << 446 + 8 * i;
        // In order these are the connector's D24 and D20, then the bolt's D27, D15, D27 again, D26
        // and the sum of D25 and D30, 8.25 + 11.25 = 19.5. The last two are the oblique offsets,
        // which are 0 in a square unit.
        const double values[] = {5.5, 1.5, 10.25, 6.25, 10.25, 9.25, 8.25 + 11.25, 0, 0};  // 644 to 708
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(values[i], m.GetParameter(i)) << 644 + 8 * i;
    }

    // A dowel's record: the placed dowel's turn at its drilling point, half the edge inset in with the
    // centre pins, the height measure in without.
    const struct {
        // In the rebated left edge the pin sits at 19 - 10 / 2 = 14, or with the height measure at
        // 19 - 3 = 16. Face-fixed leaves an inset of 19 - 10 = 9, hence 19 - 4.5 = 14.5.
        // Free-standing pins are measured in the back's thickness from 552 to 560: 552 + 5 = 557
        // from the inner face, 560 - 5 = 555 from the outer one, and 552 + 3 = 555 without centre
        // pins.
        BackJoint joint;
        const char* placed;
    } dowels[] = {
        {{2, 'n', 'i', 'X', true}, "[0 1 0|-1 0 0|0 0 1] (14 560 209)"},
        {{2, 'n', 'i', 'X', false}, "[0 1 0|-1 0 0|0 0 1] (16 560 209)"},
        {{1, 'n', 'i', 'X', true}, "[0 1 0|-1 0 0|0 0 1] (14.5 560 210)"},
        {{4, 'n', 'i', 'X', true}, "[-1 0 0|0 1 0|0 0 -1] (29 557 229)"},
        {{4, 'n', 'i', 'X', false}, "[-1 0 0|0 1 0|0 0 -1] (29 555 229)"},
        {{4, 'n', 'a', 'X', true}, "[-1 0 0|0 1 0|0 0 -1] (29 555 229)"},
    };
    for (const auto& d : dowels) {
        SCOPED_TRACE(testing::Message() << "kind " << d.joint.kind << " " << d.joint.letter << " centre pins "
                                        << d.joint.centrePins);
        const MachiningRecord m = of(layout(d.joint), 16);
        EXPECT_EQ(d.placed, Placed(m.GetPosition()));
        // A square unit gives the dowel no extra turn, so rotation mode 2 has to end in the same
        // transform.
        EXPECT_EQ(d.placed, Placed(of(layout(d.joint, false, 2), 16).GetPosition())) << "rotation mode 2";
        EXPECT_EQ(6, m.GetCodeA());
        EXPECT_EQ(6, m.GetCodeB());
        EXPECT_EQ(0, m.GetTargetPartKind()) << "the left side";
        EXPECT_EQ(WorldPt3(17, 12, 8), m.GetPoint3D()) << "end depth, side depth and the dowel's D14";
        EXPECT_EQ(d.joint.kind == 4 && d.joint.letter == 'a' ? 1 : 0, m.GetFlag1());
    }

    // The placed objects, sorted: a locus as its point, a symbol instance as its definition's name and its
    // transform.
    auto placedObjects = [](const CADObject& drawn) {
        IHostDocument& doc = Host().Document();
        std::vector<std::string> objects;
        std::vector<MCObjectHandle> pending{drawn.GetHandle()};
        // A stack replaces recursion. Loci and symbol instances are written down and not entered;
        // whatever else is found goes on the stack, and an object without members simply adds
        // nothing.
        while (!pending.empty()) {
            const MCObjectHandle container = pending.back();
            pending.pop_back();
            for (MCObjectHandle h = doc.FirstMember(container); h; h = doc.NextObject(h)) {
                WorldPt3 p;
                TransformMatrix m;
                if (doc.GetObjectType(h) == ObjectType::kLocus3D && doc.GetLocus3D(h, p))
                    objects.push_back(Placed(TransformMatrix::Translation(p.x, p.y, p.z)));
                else if (doc.GetObjectType(h) == ObjectType::kSymbol && doc.GetMatrix(h, m))
                    objects.push_back(doc.GetObjectName(doc.GetSymbolDefinition(h)).bytes() + " " + Placed(m));
                else
                    pending.push_back(h);
            }
        }
        // The stack visits containers in an order of its own, so sorting is what makes the list
        // comparable.
        std::sort(objects.begin(), objects.end());
        return objects;
    };
    // Without symbols a locus at the housing's point, one at the bolt's and one at the dowel's drilling point
    // (its second transform's).
    {
        CADObject drawn;
        const std::vector<MachiningRecord> records = layout({2, 'n', 'i', 'X', true}, false, 0, &drawn);
        std::vector<std::string> expected;
        // The expected points come from the records themselves, so drawing and records are held to
        // the same positions. The fixed text checked last ties both to real numbers.
        for (const WorldPt3& p : {of(records, 0).GetPosition().Offset(), of(records, 0).GetEndPosition().Offset(),
                                  of(records, 16).GetPosition().Offset()})
            expected.push_back(Placed(TransformMatrix::Translation(p.x, p.y, p.z)));
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, placedObjects(drawn));
        // In text order the dowel's x of 14 sorts before the bolt's 16 and the housing's 19, so
        // its locus is the first entry.
        EXPECT_EQ("[1 0 0|0 1 0|0 0 1] (14 560 209)", expected[0]) << "the dowel's drilling point";
    }
    // With its symbol the dowel stands at its first transform: turned as the record says, its end drilling
    // depth (17) off the drilling point toward the back face.
    {
        // The definition has to exist before the layout runs, since the earlier runs without it
        // drew a locus. It stays in the document from here on, which is why this block comes last
        // in the test.
        const MCObjectHandle definition = Host().Resources().CreateSymbolDefinition("DW", nullptr);
        ASSERT_NE(nullptr, definition);
        Host().Document().AddToContainer(Host().Document().CreateLocus3D(WorldPt3(0, 0, 0)), definition);
        CADObject drawn;
        layout({2, 'n', 'i', 'X', true}, false, 0, &drawn);
        const std::vector<std::string> objects = placedObjects(drawn);
        // The drilling point is at y = 560, and the end drilling depth of 17 moves the symbol to
        // 543. The other two coordinates and the rotation match the record.
        EXPECT_EQ(1, std::count(objects.begin(), objects.end(), "DW [0 1 0|-1 0 0|0 0 1] (14 543 209)"));
        // The symbol takes the place of the dowel's locus, so the number of objects is the same as
        // without symbols. The locus inside the definition is not counted, because instances are
        // not entered.
        EXPECT_EQ(3u, objects.size()) << "beside the housing's and the bolt's loci";
    }
}

// A sloping edge offsets the drillings along it by sqrt(v^2 / cos^2 - v^2) for a drilling v in from the edge
// (3 for the connector's height measure, half the rebate of 10 for the centre pins' dowel): the top of a unit
// falling 100 over its 600 in the unit's rotation mode 2 (cos = 6 / sqrt(37)), its left side leaning in by 100
// over its 720 in mode 0 (tan = 100 / 720). The top edge takes no offset in mode 0, the left edge none in
// mode 2. The top's offset is the y of the pair (708, the dowel's 652), the side's the x (700, the dowel's 644).
TEST_F(BacksAndScribesBuildTest, TheUnitsRotationModeDecidesTheObliqueOffsetOfASlopingEdge)
{
    const struct {
        char side;
        WorldPt corner, movedTo;
        int mode;
        // For the top, 1 / cos^2 is 37 / 36, and less 1 that leaves 1 / 36, whose root is 1 / 6. A
        // connector 3 in is therefore offset by 0.5 and a dowel 5 in by about 0.833. The left side
        // works with 100 / 720, which gives the connector about 0.417.
        double perMillimetre;  // the offset of a drilling 1 in from the edge
        bool alongY;
    } cases[] = {
        {'t', WorldPt(600, 720), WorldPt(600, 620), 2, 1.0 / 6, true},
        {'t', WorldPt(600, 720), WorldPt(600, 620), 0, 0, true},
        {'n', WorldPt(0, 720), WorldPt(100, 720), 0, 100.0 / 720, false},
        {'n', WorldPt(0, 720), WorldPt(100, 720), 2, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " mode " << c.mode);
        CabinetUnit unit;
        MarkMaterialsFilled(unit);
        Extended2DPoly outline;
        outline.SetRectangle(600, 720, 1);
        // Two edges meet in the moved corner, one by its start and one by its end. Both points
        // have to move, or the outline would no longer be closed.
        for (int i = 0; i < 4; ++i) {
            if (outline.GetStartPoint(i) == c.corner)
                outline.SetStartPoint(i, c.movedTo);
            if (outline.GetEndPoint(i) == c.corner)
                outline.SetEndPoint(i, c.movedTo);
        }
        outline.StoreReferencePoints();
        unit.SetDimensions(outline, 600, 720, 560);
        // The normals are computed after the corner has moved, so they belong to the sloping edge
        // and not to the rectangle.
        outline.ComputeEdgeNormals();
        unit.SetRotationModeForTesting(c.mode);
        BackRecord& r = *unit.GetBackModel()->GetRecord();
        RebatedInAllFour(r, BackRecord::kRebated, 'i');
        const CADObject cabinet = NewCabinet();
        unit.GetBackModel()->Build(&outline, cabinet);
        FittingList& list = unit.GetFittings()->GetList();
        FittingRecord connector = Fitting(0, -5, c.side, "CO", "100", 1);
        connector.SetSecondAccessorySecondLetter('X');
        list.Add(connector);
        list.Add(Fitting(16, -5, c.side, "DW", "200", 1));
        BackConnectorLayout(&unit).Run(cabinet);
        std::vector<MachiningRecord> records;
        int loci = 0;
        Walk(cabinet.GetHandle(), records, loci);
        ASSERT_EQ(2u, records.size());
        for (const MachiningRecord& m : records) {
            const bool dowel = m.GetMachiningKind() == 16;
            const double offset = (dowel ? 5.0 : 3.0) * c.perMillimetre;
            // Parameters lie 8 bytes apart from 644 on, so index 7 is 644 + 56 = 700 and index 8
            // is 708. The dowel uses the first pair and the connector the last.
            const int x = dowel ? 0 : 7;  // 644 or 700, the y behind it
            EXPECT_NEAR(offset, m.GetParameter(c.alongY ? x + 1 : x), 1e-9) << (dowel ? "the dowel's" : "connector's");
            EXPECT_EQ(0, m.GetParameter(c.alongY ? x : x + 1));
            if (dowel) {
                // This dowel was added without drilling depths, so the x of its point holds
                // nothing but the offset. With a depth the two would add up.
                EXPECT_NEAR(offset, m.GetPoint3D().x, 1e-9) << "422: the offset and the end depth of 0";
            }
        }
    }
}

TEST_F(BacksAndScribesBuildTest, ScribesPresetsAndDocumentDefaults)
{
    // The favourite file and the document preference have to be in place before the unit is
    // constructed, because the new unit's fillings model is expected to hold the preset's values
    // at once.
    WriteFileBytes(Resources() / "Favorites" / "Scribes.txt", "PosLeft:1\r\nBreiteLinks:40\r\n");
    DocumentPrefData prefs;
    prefs.SetSwitch(DocumentPrefData::kFillings, true);
    prefs.SetName(DocumentPrefData::kFillings, "Default Favorite");
    prefs.CreateInDocument();
    CabinetUnit unit(false);
    FillingsModel& model = *unit.GetFillingsModel();
    EXPECT_EQ(1, model.GetRecord()->GetUseDocumentPreset());
    EXPECT_EQ(1, model.GetDSLeftKind());
    EXPECT_EQ(40, model.GetRecord()->GetBreiteLinks());

    const std::filesystem::path path = userDir() / "scribes.txt";
    // This file names the cornice by its old key alone. It leaves out the width, so the 40 from
    // the default favourite must survive, while the missing letter is reset to 0.
    WriteFileBytes(path, "Oben:2\r\nPosLeft:3\r\nDoppelseiteLinks:1\r\n");
    model.LoadPresetFile(TXString(path.string()));
    EXPECT_EQ(2, model.GetCorniceKind()) << "the old key stands in for Position";
    EXPECT_EQ(0, model.GetRecord()->GetFrontLeftFix()) << "a missing cornice letter reads 0";
    EXPECT_EQ(40, model.GetRecord()->GetBreiteLinks()) << "missing keys keep their fields";
    // PosLeft 3 with a double panel gives part 10 and no left scribe, which would be part 9.
    EXPECT_FALSE(model.HasPartKind(9));
    EXPECT_TRUE(model.HasPartKind(10));
    EXPECT_TRUE(model.HasAnyScribe());
    // Both keys are present now, with different values. The current key Position wins with 1,
    // although the old one comes first in the file.
    WriteFileBytes(path, "Oben:2\r\nPosition:1\r\n");
    model.LoadPresetFile(TXString(path.string()));
    EXPECT_EQ(1, model.GetCorniceKind());
}

TEST_F(BacksAndScribesBuildTest, ScribePartsFollowTheirSwitches)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    FillingsModel& model = *unit.GetFillingsModel();
    FillingsRecord& r = *model.GetRecord();
    // The strip has its switch, width and thickness, yet it is not built: position 3 has no scribe
    // on the left to carry it. The panel (10) is expected alone.
    r.SetPosLeft(3);
    r.SetDoppelseiteLinks(1);
    r.SetBlendenLeisteL(1);
    r.SetBlendenLeisteBreiteL(20);
    r.SetBlendenLeistestaerkeL(10);
    CADObject cabinet = NewCabinet();
    model.Build(&outline, cabinet);
    EXPECT_EQ((std::vector<int32_t>{10}), Kinds(cabinet)) << "a double panel only: no scribe, no strip";

    // The record is shared by the whole test, so the switches of the step before are taken back
    // before the cornice is checked.
    r.SetPosLeft(0);
    r.SetDoppelseiteLinks(0);
    r.SetPosition(1);
    r.SetHasLeftKranz(1);
    r.SetFrontLeftFix('M');
    cabinet = NewCabinet();
    model.Build(&outline, cabinet);
    std::vector<Drawn> pieces = Pieces(cabinet);
    ASSERT_NE(nullptr, PieceOfKind(pieces, 35));
    EXPECT_NE(nullptr, PieceOfKind(pieces, 48));
    EXPECT_EQ(nullptr, PieceOfKind(pieces, 50)) << "no back cornice";
    // The back cornice: its ends are set in by the cornice's side insets.
    r.SetHasBackKranz(1);
    double ends[2][2] = {};
    // The first round without insets is the reference. Comparing differences keeps the test
    // independent of where the cornice ends by itself: the left end moves in by 10 and the right
    // end back by 15.
    for (const int inset : {0, 1}) {
        r.SetKranzInsetL(inset * 10);
        r.SetKranzInsetR(inset * 15);
        cabinet = NewCabinet();
        model.Build(&outline, cabinet);
        pieces = Pieces(cabinet);
        const Drawn* back = PieceOfKind(pieces, 50);
        ASSERT_NE(nullptr, back) << "the back cornice";
        ends[inset][0] = back->record.GetBoundingCube().minX;
        ends[inset][1] = back->record.GetBoundingCube().maxX;
    }
    EXPECT_NEAR(10, ends[1][0] - ends[0][0], 1e-6) << "the left end";
    EXPECT_NEAR(-15, ends[1][1] - ends[0][1], 1e-6) << "the right end";
    r.SetHasBackKranz(0);
    r.SetKranzInsetL(0);
    r.SetKranzInsetR(0);

    // Position 2 lengthens the top scribe on the left by the left overlap with a scribe beside it.
    r.SetHasLeftKranz(0);
    r.SetPosition(2);
    // Position 2 on the left counts as a scribe beside the top one, position 3 does not. The other
    // values stay the same, so the difference between the two runs is the overlap of 7 and nothing
    // else.
    r.SetPosLeft(2);
    r.SetUeberschlagLinks(7);
    r.SetBreiteLinks(30);
    cabinet = NewCabinet();
    model.Build(&outline, cabinet);
    pieces = Pieces(cabinet);
    const Drawn* top = PieceOfKind(pieces, 35);
    ASSERT_NE(nullptr, top);
    const double lengthened = top->record.GetBoundingCube().minX;
    r.SetPosLeft(3);
    cabinet = NewCabinet();
    model.Build(&outline, cabinet);
    pieces = Pieces(cabinet);
    top = PieceOfKind(pieces, 35);
    ASSERT_NE(nullptr, top);
    EXPECT_NEAR(7, std::fabs(top->record.GetBoundingCube().minX - lengthened), 1e-6)
        << "the left end moves by the left overlap only beside a scribe";

    // A strip turned on without a thickness or a width is not built: no piece 0 mm in the lists or the
    // drawing.
    r.SetBlendenLeisteT(1);
    // The first row is the control that shows the strip (53) can be built with these settings. The
    // other two take away one measure each, and either must be enough to drop the strip.
    const struct {
        double width, thickness;
    } strips[] = {{20, 10}, {20, 0}, {0, 10}};
    for (const auto& s : strips) {
        SCOPED_TRACE(testing::Message() << s.width << " x " << s.thickness);
        r.SetBlendenLeisteBreiteT(s.width);
        r.SetBlendenLeistestaerkeT(s.thickness);
        cabinet = NewCabinet();
        model.Build(&outline, cabinet);
        pieces = Pieces(cabinet);
        const Drawn* strip = PieceOfKind(pieces, 53);
        if (s.width > 0 && s.thickness > 0) {
            ASSERT_NE(nullptr, strip);
            EXPECT_NEAR(s.thickness, strip->record.GetThickness(), 1e-6);
        } else {
            EXPECT_EQ(nullptr, strip);
        }
    }

    // A cornice strip ends against the top strip only where that strip is built: beside a top strip of no
    // thickness it runs as far as with none.
    r.SetHasLeftKranz(1);
    r.SetFrontLeftFix('I');
    r.SetKranzBlendenLeisteL(1);
    r.SetKranzBlendenLeisteBreiteL(15);
    r.SetKranzBlendenLeisteDickeL(8);
    r.SetBlendenLeisteBreiteT(20);
    // Each call sets both top strip fields, rebuilds and overwrites cabinet and pieces of the
    // enclosing test, so pointers taken from pieces earlier are no longer good afterwards.
    const auto corniceStripLength = [&](int16_t topStrip, double topThickness) {
        r.SetBlendenLeisteT(topStrip);
        r.SetBlendenLeistestaerkeT(topThickness);
        cabinet = NewCabinet();
        model.Build(&outline, cabinet);
        pieces = Pieces(cabinet);
        const Drawn* strip = PieceOfKind(pieces, 51);
        // An ASSERT would return without a value, which a lambda returning a double does not
        // allow. Hence the plain expectation and the early return of 0.
        EXPECT_NE(nullptr, strip) << "the left cornice strip";
        if (!strip)
            return 0.0;
        const auto cube = strip->record.GetBoundingCube();
        // Adds the extents in the three directions, so it does not matter which axis the strip
        // runs along. Width and thickness are equal in the three calls and cancel out, which
        // leaves the change in length.
        return (cube.maxX - cube.minX) + (cube.maxY - cube.minY) + (cube.maxZ - cube.minZ);
    };
    // The reference has the top strip switched off. With it built the cornice strip is shorter by
    // the top strip's width of 20; with a thickness of 0 the length must be back at the reference.
    const double alone = corniceStripLength(0, 10);
    EXPECT_NEAR(alone - 20, corniceStripLength(1, 10), 1e-6) << "it ends against a top strip 20 wide";
    EXPECT_NEAR(alone, corniceStripLength(1, 0), 1e-6) << "a top strip of no thickness is not there";
}

// A cornice strip is set in from the unit's side by its own side's top recess and the cornice's inset; the
// cornice scribe itself by its inset only.
// The side strips beside both scribes are listed with their part axes, the right one's as the left one's
// mirrored across the unit.
TEST_F(BacksAndScribesBuildTest, BothSideStripsAreListedWithTheirPartAxes)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    FillingsModel& model = *unit.GetFillingsModel();
    FillingsRecord& r = *model.GetRecord();
    r.SetPosLeft(1);
    r.SetPosRight(1);
    r.SetBreiteLinks(40);
    r.SetBreiteRechts(40);
    r.SetBlendenLeisteL(1);
    r.SetBlendenLeisteR(1);
    r.SetBlendenLeisteBreiteL(20);
    r.SetBlendenLeisteBreiteR(20);
    r.SetBlendenLeistestaerkeL(10);
    r.SetBlendenLeistestaerkeR(10);
    const CADObject cabinet = NewCabinet();
    model.Build(&outline, cabinet);
    const std::vector<Drawn> pieces = Pieces(cabinet);
    // The numbers 51 and 52 also stand for the cornice strips in other tests. No cornice is
    // switched on here, so the pieces found are the side strips.
    const Drawn* left = PieceOfKind(pieces, 51);
    const Drawn* right = PieceOfKind(pieces, 52);
    ASSERT_NE(nullptr, left);
    ASSERT_NE(nullptr, right);
    // The first axis runs along the strip, down on the left and up on the right; the second across it.
    for (const auto& [d, along] : {std::pair{left, -1.0}, std::pair{right, 1.0}}) {
        SCOPED_TRACE(along);
        // Expected are (0, -1, 0) on the left and (0, 1, 0) on the right for the first axis, and
        // (0, 0, 1) on both sides for the second. Just the running direction changes sign.
        const WorldPt3 a = d->record.GetDirection1(), b = d->record.GetDirection2();
        EXPECT_NEAR(0, a.x, 1e-9);
        EXPECT_NEAR(along, a.y, 1e-9);
        EXPECT_NEAR(0, a.z, 1e-9);
        EXPECT_NEAR(0, b.x, 1e-9);
        EXPECT_NEAR(0, b.y, 1e-9);
        EXPECT_NEAR(1, b.z, 1e-9);
    }
}

TEST_F(BacksAndScribesBuildTest, ACorniceStripStandsOutByItsOwnSidesRecess)
{
    CabinetUnit unit;
    Extended2DPoly outline = FrontOutline(unit);
    FillingsRecord& r = *unit.GetFillingsModel()->GetRecord();
    r.SetBreiteOben(80);
    r.SetBlendenstaerkeL(19);
    r.SetBlendenstaerkeR(16);
    // Gives both sides a cornice with a strip 15 wide and 8 thick. The settings stay in the
    // record, and the lambda below changes the recesses and insets alone.
    for (const bool left : {true, false}) {
        left ? r.SetHasLeftKranz(1) : r.SetHasRightKranz(1);
        left ? r.SetKranzBlendenLeisteL(1) : r.SetKranzBlendenLeisteR(1);
        left ? r.SetKranzBlendenLeisteBreiteL(15) : r.SetKranzBlendenLeisteBreiteR(15);
        left ? r.SetKranzBlendenLeisteDickeL(8) : r.SetKranzBlendenLeisteDickeR(8);
    }
    // Builds with the given recesses and insets and returns the outer edges of left strip, right
    // strip, left cornice and right cornice. It sets the four values on each call, so no call
    // depends on the one before.
    const auto edges = [&](double leftRecess, double rightRecess, double leftInset, double rightInset) {
        r.SetTopLeftRecess(leftRecess);
        r.SetTopRightRecess(rightRecess);
        r.SetKranzInsetL(leftInset);
        r.SetKranzInsetR(rightInset);
        const CADObject cabinet = NewCabinet();
        unit.GetFillingsModel()->Build(&outline, cabinet);
        const std::vector<Drawn> pieces = Pieces(cabinet);
        std::array<double, 4> out = {};
        const Drawn* kinds[4] = {PieceOfKind(pieces, 51), PieceOfKind(pieces, 52), PieceOfKind(pieces, 48),
                                 PieceOfKind(pieces, 49)};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NE(nullptr, kinds[i]) << i;
            // Even entries are left pieces, whose outer edge is minX, and odd ones right pieces
            // with maxX. A missing piece is reported and keeps 0 instead of being read through a
            // null pointer.
            if (kinds[i])
                out[size_t(i)] = i % 2 == 0 ? kinds[i]->record.GetBoundingCube().minX
                                            : kinds[i]->record.GetBoundingCube().maxX;
        }
        return out;
    };
    const std::array<double, 4> base = edges(0, 0, 0, 0);
    // The two sides get different recesses, so a mix-up of left and right shows. Setting in means
    // plus on the left and minus on the right: +4 and -6 for the strips, 0 for the cornices.
    const std::array<double, 4> recessed = edges(4, 6, 0, 0);
    EXPECT_NEAR(4, recessed[0] - base[0], 1e-6) << "the left strip in by the left recess";
    EXPECT_NEAR(-6, recessed[1] - base[1], 1e-6) << "the right strip in by the right recess";
    EXPECT_NEAR(0, recessed[2] - base[2], 1e-6) << "the left cornice keeps its place";
    EXPECT_NEAR(0, recessed[3] - base[3], 1e-6) << "the right cornice keeps its place";
    // Now the insets act alone, and strip and cornice move together: +3 on the left, -5 on the
    // right.
    const std::array<double, 4> inset = edges(0, 0, 3, 5);
    EXPECT_NEAR(3, inset[0] - base[0], 1e-6);
    EXPECT_NEAR(-5, inset[1] - base[1], 1e-6);
    EXPECT_NEAR(3, inset[2] - base[2], 1e-6);
    EXPECT_NEAR(-5, inset[3] - base[3], 1e-6);
}

TEST_F(BacksAndScribesBuildTest, TopScribeEndsFollowTheCorniceLetters)
{
    CabinetUnit unit;
    FillingsModel& model = *unit.GetFillingsModel();
    FillingsRecord& r = *model.GetRecord();
    r.SetTopLeftRecess(4);
    // The query also writes to this object, so it is passed along through the steps. The last one
    // checks that the left end was changed to a mitre.
    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    EXPECT_EQ(4, model.GetTopLeftEnd(kinds));
    r.SetHasLeftKranz(1);
    r.SetFrontLeftFix('I');
    r.SetKranzInsetL(3);
    EXPECT_EQ(3 + 19, model.GetTopLeftEnd(kinds));
    r.SetFrontLeftFix('M');
    EXPECT_EQ(3, model.GetTopLeftEnd(kinds));
    r.SetHasLeftKranz(0);
    r.SetPosLeft(1);
    r.SetDLGehrung(1);
    r.SetBreiteLinks(30);
    // Once the cornice is off the recess counts again. The mitred left scribe of 30 lets the top
    // scribe run over it, 4 - 30 = -26.
    EXPECT_EQ(4 - 30, model.GetTopLeftEnd(kinds));
    EXPECT_EQ('M', kinds.GetLeftKind());
}

TEST_F(BacksAndScribesBuildTest, RegeneratingTwiceGivesTheSameMembersAndRecords)
{
    const CADObject cabinet = NewCabinet();
    CabinetUnit unit;
    MarkMaterialsFilled(unit);
    SetCornerDirectionsAsRead(unit);
    unit.SetHasBack(true);
    BackRecord& b = *unit.GetBackModel()->GetRecord();
    b.SetKind(BackRecord::kGrooved);
    b.SetBackSetback(20);
    b.SetBackWidth(10);
    b.SetHasTopNailer(true);
    b.SetTopNailerThickness(19);
    b.SetTopNailerHeight(80);
    b.SetHasBottomNailer(true);
    b.SetBottomNailerThickness(19);
    b.SetBottomNailerHeight(80);
    FillingsRecord& f = *unit.GetFillingsModel()->GetRecord();
    f.SetPosLeft(1);
    f.SetBlendenstaerkeL(19);
    f.SetPosition(1);
    // A plan outline: its edges on the left, back, right and front sides.
    Extended2DPoly outline;
    // The four edges form a closed loop: each starts where the one before ends, and the last
    // returns to (0, 0). The numbers 3, 6, 4 and 5 mark the left, back, right and front edges in
    // this order.
    outline.AppendEdge(WorldPt(0, 0), WorldPt(0, 560), 3);
    outline.AppendEdge(WorldPt(0, 560), WorldPt(600, 560), 6);
    outline.AppendEdge(WorldPt(600, 560), WorldPt(600, 0), 4);
    outline.AppendEdge(WorldPt(600, 0), WorldPt(0, 0), 5);
    outline.SetKind(0);
    outline.StoreReferencePoints();
    outline.SaveCurrentPoints();
    unit.SetDimensions(outline, 600, 720, 560);
    unit.Regenerate(&outline, cabinet, false, false, false, false);
    const int members = cabinet.CountMembers();
    const std::vector<int32_t> kinds = Kinds(cabinet);
    // One back, one left scribe and one top scribe prove that the first run drew the parts in
    // question. Two runs that both drew nothing would otherwise pass as equal.
    EXPECT_EQ(1, std::count(kinds.begin(), kinds.end(), 8));
    EXPECT_EQ(1, std::count(kinds.begin(), kinds.end(), 9));
    EXPECT_EQ(1, std::count(kinds.begin(), kinds.end(), 35));

    // The group is emptied of members and of its unit records before the second run, so the counts
    // compare two complete results. The temporary objects wrap the same handle, so this changes
    // the host's group itself.
    CADObject(cabinet).DeleteMembers();
    CADObject(cabinet).RemoveDataObjects(UnitRecordTags::kRecordObject);
    // The same unit is used again. State left in it by the first run would show here as an extra,
    // missing or reordered piece.
    unit.Regenerate(&outline, cabinet, false, false, false, false);
    EXPECT_EQ(members, cabinet.CountMembers());
    EXPECT_EQ(kinds, Kinds(cabinet));
}

// Makes a back fitting without a symbol or positions, as the preset tests need just article and
// quantity. An id of -5 is the back, -7 and -8 are the nailers with the key suffixes NTL and NBR.
FittingRecord BackFitting(int16_t kind, int32_t id, char side, const char* article, int16_t quantity)
{
    FittingRecord f;
    f.SetComponentCode(kBackCode);
    f.SetComponentId(id);
    f.SetSide(side);
    f.SetFittingKind(kind);
    f.SetArticleId(article);
    f.SetQuantity(quantity);
    return f;
}

TEST_F(BacksAndScribesBuildTest, BackFittingsGoThroughPresetsByPosition)
{
    WithoutFittingsCatalogue();
    FittingList list;
    list.Add(BackFitting(6, -5, 'n', "DO-S8", 3));
    list.Add(BackFitting(8, -7, 'n', "SO-8", 2));
    const TXString path((userDir() / "saved.txt").string());
    {
        // The writer is closed inside its own block, and the result is checked, before the file is
        // opened for reading. Content still held in a buffer would be missing otherwise.
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(path));
        BackFittingsPresetSaver(writer, list).Save();
        ASSERT_TRUE(writer.Close());
    }
    LWFileReader saved(path, false);
    // A key is made of its name, the side letter and the part's suffix. For the back the suffix is
    // empty, so side 'n' gives BoltArtNrn; the top nailer's socket ends in nNTL.
    EXPECT_EQ("DO-S8", saved.GetText("BoltArtNrn").bytes());
    EXPECT_EQ(3, saved.GetIntDefault("BoltCountn", 0));
    EXPECT_TRUE(saved.GetText("BolzenBestellNrn").IsEmpty());
    EXPECT_EQ("SO-8", saved.GetText("SocketArtNrnNTL").bytes()) << "nailer keys carry their suffix";

    // Loading empties all ten positions, also of kinds the file does not name.
    FittingList other;
    // These entries are there to be removed: the first three sit at positions of the back or a
    // nailer that the file leaves empty. The fourth has side 'x', which is none of the ten
    // positions, and has to stay.
    other.Add(BackFitting(0, -5, 't', "CO-15", 2));
    other.Add(BackFitting(16, -8, 'b', "PIN-8", 4));
    other.Add(BackFitting(6, -7, 'o', "DO-X", 1));
    other.Add(BackFitting(6, -5, 'x', "ELSEWHERE", 1));
    LWFileReader reader(path, false);
    BackFittingsPresetLoader(reader, other).Load();
    ASSERT_NE(nullptr, other.Find(kBackCode, -5, 'n', 6));
    EXPECT_EQ(3, other.Find(kBackCode, -5, 'n', 6)->GetQuantity());
    EXPECT_NE(nullptr, other.Find(kBackCode, -7, 'n', 8));
    EXPECT_EQ(nullptr, other.Find(kBackCode, -5, 't', 0));
    EXPECT_EQ(nullptr, other.Find(kBackCode, -8, 'b', 16));
    EXPECT_EQ(nullptr, other.Find(kBackCode, -7, 'o', 6));
    EXPECT_NE(nullptr, other.Find(kBackCode, -5, 'x', 6)) << "no back position";
    // The three are the two loaded fittings and the one at side 'x'.
    EXPECT_EQ(3, other.GetCount());
}

TEST_F(BacksAndScribesBuildTest, WoodenPinsGoThroughPresetsAtAllTenPositions)
{
    WithoutFittingsCatalogue();
    const std::filesystem::path written = userDir() / "pins.txt";
    {
        std::ofstream out(written);
        // The file is written by hand and with bare line feeds, so the loader is tested apart from
        // the saver, whose lines end differently.
        out << "WoodenPinArtNrn:WP-8x35\nWoodenPinCountn:3\nWoodenPinAbsn:50 0 -50\nWoodenPinBoringn:12\n"
               "WoodenPinArtNrnNTL:WP-8x30\nWoodenPinCountnNTL:2\nDuebelLieferantnNTL:Nordbeschlag\n"
               "WoodenPinArtNroNBR:0\n";
    }
    FittingList list;
    // Two ways of removing a pin are covered. The file says nothing about the back's side 'o', and
    // for the nailer's side 'o' it gives the article "0".
    list.Add(BackFitting(16, -5, 'o', "OLD", 2));
    list.Add(BackFitting(16, -8, 'o', "OLD", 2));
    LWFileReader reader(TXString(written.string()), false);
    BackFittingsPresetLoader(reader, list).Load();
    ASSERT_EQ(2, list.GetCount()) << "the earlier pins are gone, an article \"0\" makes none";
    // These pointers lead into the list and are still used at the end of the test, so the list
    // must not be changed in between. Saving just reads it.
    const FittingRecord* left = list.Find(kBackCode, -5, 'n', 16);
    const FittingRecord* nailer = list.Find(kBackCode, -7, 'n', 16);
    ASSERT_NE(nullptr, left);
    ASSERT_NE(nullptr, nailer);
    EXPECT_EQ("WP-8x35", left->GetArticleId().bytes());
    EXPECT_EQ(3, left->GetQuantity());
    EXPECT_EQ("50 0 -50", left->GetPositionsText().bytes());
    EXPECT_NEAR(12, left->GetSideDrillDepth(), 1e-9);
    EXPECT_EQ("WP-8x30", nailer->GetArticleId().bytes());
    EXPECT_EQ(2, nailer->GetQuantity());
    EXPECT_EQ("Nordbeschlag", nailer->GetSupplier().bytes());

    // Saving writes the pin keys of every position, empty where there is no pin; loading that file
    // gives the same records.
    const TXString path((userDir() / "saved-pins.txt").string());
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(path));
        BackFittingsPresetSaver(writer, list).Save();
        ASSERT_TRUE(writer.Close());
    }
    // The saved file is split by hand, because a reader asked for an absent key and one asked for
    // an empty key can give the same empty text. The map tells the two apart.
    std::map<std::string, std::string> lines;
    {
        std::ifstream in(path.bytes());
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();  // the writer ends its lines with CR LF
            // The line is split at its first colon, so a value with a colon of its own stays
            // whole. Lines without a colon are skipped.
            if (const size_t colon = line.find(':'); colon != std::string::npos)
                lines[line.substr(0, colon)] = line.substr(colon + 1);
        }
    }
    for (const BackFittingPosition& p : kBackFittingPositions) {
        const std::string tail = std::string(1, p.side) + p.suffix;
        ASSERT_TRUE(lines.count("WoodenPinArtNr" + tail)) << tail;
        EXPECT_TRUE(lines.count("WoodenPinCount" + tail)) << tail;
        EXPECT_TRUE(lines.count("DuebelLieferant" + tail)) << tail;
        const FittingRecord* pin = list.Find(kBackCode, p.componentId, p.side, 16);
        // Reading a map with square brackets would add a missing key. The assertion on the article
        // key above rules that out.
        EXPECT_EQ(pin ? pin->GetArticleId().bytes() : std::string(), lines["WoodenPinArtNr" + tail]) << tail;
    }
    FittingList reloaded;
    LWFileReader again(path, false);
    BackFittingsPresetLoader(again, reloaded).Load();
    ASSERT_EQ(2, reloaded.GetCount());
    // The comparison covers what the file carried for a pin: article, quantity, positions,
    // drilling depth and supplier. The depth goes through text and is compared with a tolerance.
    for (const FittingRecord* a : {left, nailer}) {
        const FittingRecord* b = reloaded.Find(kBackCode, a->GetComponentId(), a->GetSide(), 16);
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(a->GetArticleId().bytes(), b->GetArticleId().bytes());
        EXPECT_EQ(a->GetQuantity(), b->GetQuantity());
        EXPECT_EQ(a->GetPositionsText().bytes(), b->GetPositionsText().bytes());
        EXPECT_NEAR(a->GetSideDrillDepth(), b->GetSideDrillDepth(), 1e-9);
        EXPECT_EQ(a->GetSupplier().bytes(), b->GetSupplier().bytes());
    }
}

TEST_F(BacksAndScribesBuildTest, ValueHelpers)
{
    // The number n counts digits behind the leading one, so 1234.5678 with 3 gives 1235. Below 1
    // one digit fewer is kept: 0.012345 with 3 gives 0.0123. With n = 0 one digit is left, and
    // 12345 becomes 10000. The half in -2.5 goes up to -2, and 0 stays 0 although it has no
    // magnitude.
    struct RoundCase {
        double x;
        int n;
        double expected;
    } rounds[] = {{1234.5678, 3, 1235}, {0.012345, 3, 0.0123}, {12345, 0, 10000}, {0, 4, 0}, {-2.5, 0, -2}};
    for (const RoundCase& c : rounds)
        EXPECT_NEAR(c.expected, RoundByMagnitude(c.x, c.n), 1e-12) << c.x << " " << c.n;
    EXPECT_TRUE(std::isnan(RoundByMagnitude(std::nan(""), 2)));
    EXPECT_EQ(0.123456789, RoundToNineDecimals(0.1234567891));

    // Running from (1, 0) through the origin to (0, 1) is clockwise seen from above. Asking for
    // clockwise leaves the points alone, and asking for the other way reverses them, so (0, 1)
    // comes first. Two points enclose no area: the call returns false and changes nothing.
    WorldPt3 pts[3] = {WorldPt3(1, 0, 0), WorldPt3(0, 0, 0), WorldPt3(0, 1, 0)};
    EXPECT_TRUE(OrientPolygonPoints(pts, 3, false));
    EXPECT_EQ(1, pts[0].x) << "clockwise wanted: unchanged";
    EXPECT_TRUE(OrientPolygonPoints(pts, 3, true));
    EXPECT_EQ(0, pts[0].x) << "reversed";
    WorldPt3 two[2] = {WorldPt3(1, 0, 0), WorldPt3(0, 0, 0)};
    EXPECT_FALSE(OrientPolygonPoints(two, 2, true));
    EXPECT_EQ(1, two[0].x);

    // The fixed line runs from (0, 0) to (10, 0). The result is 0 where the two segments cross or
    // touch, 1 where just their extensions meet, still with the point filled in, and -1 for
    // parallels.
    struct LineCase {
        WorldPt b, b2;
        int expected;
        double x;
    } lines[] = {
        {WorldPt(5, -1), WorldPt(5, 1), 0, 5},
        {WorldPt(0, 1), WorldPt(10, 1), -1, 99},
        {WorldPt(5, 0), WorldPt(5, 1), 0, 5},
        {WorldPt(5, 1), WorldPt(5, 2), 1, 5},
    };
    for (const LineCase& c : lines) {
        // The start value 99 shows whether the point was written. For parallel lines it must still
        // be there afterwards.
        WorldPt out(99, 99);
        EXPECT_EQ(c.expected, IntersectLines(WorldPt(0, 0), WorldPt(10, 0), c.b, c.b2, out));
        EXPECT_EQ(c.x, out.x);
    }
    // Equal texts give -1. When one text is the beginning of the other, the result is the length
    // of the shorter one, here 2. Upper and lower case count as different.
    EXPECT_EQ(-1, FirstDifferingCharIndex("abc", "abc"));
    EXPECT_EQ(2, FirstDifferingCharIndex("abc", "abd"));
    EXPECT_EQ(2, FirstDifferingCharIndex("ab", "abc"));
    EXPECT_EQ(0, FirstDifferingCharIndex("Abc", "abc"));
    // The two conversions undo each other for this byte. Both directions are checked, since a text
    // has to come back unchanged after a round trip.
    EXPECT_EQ(std::string("\x8A"), ToHostCharset("\xE4").bytes());
    EXPECT_EQ(std::string("\xE4"), FromHostCharset("\x8A").bytes());
}

TEST_F(BacksAndScribesBuildTest, TheFillingProcessorCollectsExtrudesInDefinitionsButNotInInstances)
{
    IHostDocument& d = Host().Document();
    const MCObjectHandle definition = Host().Resources().CreateSymbolDefinition("Filling");
    ASSERT_NE(nullptr, definition);
    const MCObjectHandle inDefinition = d.CreateExtrude(0, 5);
    ASSERT_TRUE(d.AddToContainer(inDefinition, definition));
    const MCObjectHandle group = d.CreateGroup();
    const MCObjectHandle inner = d.CreateGroup();
    const MCObjectHandle nested = d.CreateExtrude(0, 5);
    d.AddToContainer(nested, inner);
    d.AddToContainer(inner, group);
    // The group holds an extrude one level down and an instance of the definition, which has an
    // extrude of its own. Entering the instance would raise the count to two.
    d.AddToContainer(d.CreateSymbol(definition, WorldPt3(0, 0, 0), 0), group);
    FuellungProcessor processor;
    processor.ProcessMembersDeep(VWObjectHandle(group), 0);
    ASSERT_EQ(1u, processor.GetCount()) << "the nested group's extrude; the instance is not entered";
    EXPECT_EQ(nested, processor.GetObjectAt(0).GetHandle());
    // A definition given as the starting point is walked like a group, so its extrude is found
    // this time. The processor keeps the earlier find at index 0 and puts the new one at index 1.
    processor.ProcessMembersDeep(VWObjectHandle(definition), 0);
    ASSERT_EQ(2u, processor.GetCount()) << "a second walk appends";
    EXPECT_EQ(inDefinition, processor.GetObjectAt(1).GetHandle());
    // Index 2 is one past the end with two objects collected, and it has to give an unset object.
    EXPECT_FALSE(processor.GetObjectAt(2).IsSet());
}

}  // namespace
