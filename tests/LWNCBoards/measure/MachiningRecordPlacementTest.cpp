// Machining records placed on a measured board and the NC objects made of them: which records reach a
// board, the depth bounds, one object for two records at one point, ignored patterns, mounting plates
// over the hole row and the connector's direction.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "HostFixture.h"
#include "geometry/Extended2DPoly.h"
#include "host/document/HostDrawing.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "LWNCBoards/machinings/PIOOtherObjects.h"
#include "model/partlists/PartListRecord.h"
#include "model/partlists/CuttingListInfo.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/pio/PIOBase.h"
#include "hostobjects/records/MachiningRecord.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "fronts/division/FrontElement.h"
#include "model/unit/Texture.h"
#include "hostobjects/records/ZURuraveVivazazu.h"
#include "model/unit/PartColorTable.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/BackModel.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostResources.h"
#include "sdk/IHostRecords.h"
#include "sdk/NativePath.h"

namespace {

class MachiningRecordPlacementTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        RegisterNCObjectTypes();
        // A 19 thick shelf of 400 x 300 lying in plan: its front face at z 0, its back face at z 19.
        const WorldPt3 front[4] = {{0, 0, 0}, {0, 300, 0}, {400, 300, 0}, {400, 0, 0}};
        const WorldPt3 back[4] = {{0, 0, 19}, {0, 300, 19}, {400, 300, 19}, {400, 0, 19}};
        fBoard.SetKind(2);
        fBoard.SetFaces(front, 4, back, 4);
        WorldPt start;
        fBoard.CreateOutlinePolygon(start, 0, 0);
        fPart.SetDimensions(400, 300, 19);
        fMeasure.CurrentBoard = &fBoard;
        fMeasure.PartKind = 2;
        fMeasure.SetCurrentPart(&fPart, 1);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
    // A drilling record of another board (owner 2) meant for shelves, at a point of this board.
    static MachiningRecord Drilling(const WorldPt3& at, int16_t codeB = 3)
    {
        MachiningRecord r;
        r.SetOwnerId(2);
        r.SetItemNumber(0);
        r.SetFace(901);
        r.SetMachiningKind(16);
        r.SetCodeA(3);
        r.SetCodeB(codeB);
        TransformMatrix p;
        p.SetOffset(at);
        r.SetPosition(p);
        r.SetEndPosition(p);
        r.SetParameter(5, 8);
        r.SetParameter(2, 12);
        return r;
    }
    int Members() const
    {
        int n = 0;
        for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m; m = Host().Document().NextObject(m))
            ++n;
        return n;
    }
    static std::string Parameter(MCObjectHandle object, const char* name)
    {
        IHostRecords& records = Host().Records();
        MCObjectHandle record = records.GetParametricRecord(object);
        return records.GetRecordField(record, records.FindRecordField(record, name)).c_str();
    }

    MeasureBoard fBoard{nullptr, false, 0, nullptr};
    PartListRecord fPart;
    MeasureKM fMeasure;
};

TEST_F(MachiningRecordPlacementTest, TargetClassesAcceptTheirKinds)
{
    const struct {
        int16_t target;
        int32_t kind;
        bool accepted;
    } cases[] = {{900, 0, true}, {900, 2, false}, {901, 2, true},  {901, 26, true}, {901, 0, false},
                 {902, 3, true}, {903, 8, true},  {904, 31, true}, {904, 5, false}, {905, 999, true},
                 {905, 1000, false}, {11, 11, true}, {11, 2, false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.accepted, MeasureKM::TargetAcceptsKind(c.target, c.kind)) << c.target << " " << c.kind;
}

// A unit of a bottom (kind 1) and a left side (kind 0), the bottom carrying one connector record: the
// boards that get a reverse-side look are those the record's face flags name on their own side.
TEST_F(MachiningRecordPlacementTest, ABoardIsLookedAtFromBehindOnlyWhenARecordMarksItsFace)
{
    IHostDocument& doc = Host().Document();
    const auto board = [&](MCObjectHandle unit, int32_t kind) {
        const MCObjectHandle group = doc.CreateGroup();
        CuttingListInfo record;
        record.SetPartType(kind);
        DataObject data = record.CreateDataObject();
        data.AttachTo(CADObject(group));
        doc.AddToContainer(group, unit);
        return group;
    };
    const struct {
        const char* what;
        int16_t codeA, codeB, target;
        uint8_t faceA, faceB;
        bool bottom, side;
    } cases[] = {
        {"the cam's face on the bottom's reverse", 3, 4, 0, 1, 0, true, false},
        {"the cam on the bottom's first side", 3, 4, 0, 0, 0, false, false},
        {"a face flag without a machining on the bottom", 0, 4, 0, 1, 0, false, false},
        {"the cam in the side's reverse face", 4, 3, 0, 0, 1, false, true},
        {"meant for another kind of board", 4, 3, 31, 0, 1, false, false},
        {"meant for no kind in particular", 4, 3, -2, 0, 1, false, false},
    };
    for (const auto& c : cases) {
        const MCObjectHandle unit = doc.CreateGroup();
        const MCObjectHandle bottom = board(unit, 1);
        const MCObjectHandle side = board(unit, 0);
        MachiningRecord record;
        record.SetFace(c.target);
        record.SetCodeA(c.codeA);
        record.SetCodeB(c.codeB);
        record.SetFlag1(c.faceA);
        record.SetFlag2(c.faceB);
        record.AddToObject(bottom, doc.CreateGroup());
        PartListRecord bottomPart, sidePart;
        bottomPart.SetSourceObject(bottom);
        bottomPart.SetUnitGroup(1);
        sidePart.SetSourceObject(side);
        sidePart.SetUnitGroup(0);
        MeasureKM measure;
        EXPECT_EQ(c.bottom, measure.NeedsReverseSide(bottomPart, unit)) << c.what;
        EXPECT_EQ(c.side, measure.NeedsReverseSide(sidePart, unit)) << c.what;
    }
}

// Handles drilled from outside (the dimensioning dialog's "Handle Drillings from front") are drilled on a
// front's reverse side: a front with a handle is looked at from behind then, its panel and a front without
// a handle not; drilled from inside, the panel of a framed front with its handle on the panel is.
TEST_F(MachiningRecordPlacementTest, AFrontWithAHandleIsLookedAtFromBehindWhenHandlesAreDrilledFromOutside)
{
    IHostDocument& doc = Host().Document();
    if (!host().drawing().IsPluginTypeRegistered("LW Cabinet"))
        host().drawing().RegisterPluginType("LW Cabinet", {}, nullptr);
    const struct {
        const char* what;
        bool fromOutside;
        int handles;
        char element, type;  // door, blind front or drawer, and its type letter
        int32_t kind;
        bool reverse;
    } cases[] = {
        {"a door with its handle, drilled from outside", true, 1, 'd', 'a', 3, true},
        {"the same door drilled from inside", false, 1, 'd', 'a', 3, false},
        {"a door without a handle", true, 0, 'd', 'a', 3, false},
        {"the panel of a framed door, drilled on its main side", true, 1, 'd', 'a', 13, false},
        {"a blind front with its handle", true, 1, 'b', 'a', 62, true},
        {"a drawer's front with its handle", true, 1, 'w', 'a', 16, true},
        {"that drawer's box front piece", true, 1, 'w', 'a', 25, false},
        {"the box front piece of a drawer without a front of its own", true, 1, 'w', 'o', 25, true},
        // A framed front's panel takes a centred handle, drilled on its reverse side from inside; its
        // stiles and rails do not.
        {"the panel of a framed door with a centred handle, from inside", false, 1, 'f', 'a', 13, true},
        {"that door's stile", false, 1, 'f', 'a', 33, false},
        {"that panel drilled from outside, on its main side", true, 1, 'f', 'a', 13, false},
        {"the panel of a plain door's node", false, 1, 'd', 'a', 13, false},
    };
    for (const auto& c : cases) {
        CabinetUnit unit(false);
        FrontNode root;
        root.SetId(0);
        root.SetOrientation('H');
        root.SetOutline(Extended2DPoly(600, 720, 1));
        FrontElement& front = c.element == 'b' ? root.GetBlindFront() : c.element == 'w' ? root.GetDrawer() : root.GetDoor();
        front.SetState(1);
        front.SetTypeCode(c.type);
        front.SetHingeSide('l');
        front.SetThickness(19);
        if (c.handles > 0) {
            front.SetHandleName("Bar");
            front.SetHandleCount(int16_t(c.handles));
        }
        if (c.element == 'f') {
            front.SetKind(1);
            front.SetHandleHorizontalLetter(0, 'm');
            front.SetHandleVerticalLetter(0, 'm');
        }
        TXString code;
        root.WriteFrontCode(code, &unit);
        unit.SetFrontCode(code, false);
        unit.SetHasFrontDivision(true);
        const CADObject cabinet(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        Extended2DPoly outline;
        outline.SetRectangle(600, 560, 1);
        unit.WriteRecords(&outline, cabinet);
        const MCObjectHandle board = doc.CreateGroup();
        CuttingListInfo record;
        record.SetPartType(c.kind);
        record.SetPartReferenceNumber(0);
        DataObject data = record.CreateDataObject();
        data.AttachTo(CADObject(board));
        doc.AddToContainer(board, cabinet.GetHandle());
        PartListRecord part;
        part.SetSourceObject(board);
        part.SetUnitGroup(c.kind);
        MeasureKM measure;
        measure.HandleBoringFromOutside = c.fromOutside;
        EXPECT_EQ(c.reverse, measure.NeedsReverseSide(part, cabinet.GetHandle())) << c.what;
    }
}

TEST_F(MachiningRecordPlacementTest, APartitionTakesJointsOnlyFromTheFrontNodeBesideIt)
{
    // The root node (id 0) borders the carcass: first side neighbour -1, second -2.
    FrontNode root;
    root.SetId(0);
    MachiningRecord joint = Drilling({100, 100, 0});
    joint.SetFace(900);
    joint.SetMachiningKind(0);
    joint.SetComponentId(0);
    fMeasure.PartKind = 5;
    const struct {
        bool withTree;
        int32_t side, currentNode;
        bool accepted;
    } cases[] = {
        {true, 'l', -1, true}, {true, 'l', -2, false}, {true, 'r', -2, true},
        {false, 'l', -1, false},  // no front division: the node is missing
    };
    for (const auto& c : cases) {
        fMeasure.FrontRoot = c.withTree ? &root : nullptr;
        fMeasure.RecordSide = c.side;
        fMeasure.CurrentNodeId = c.currentNode;
        EXPECT_EQ(c.accepted, fMeasure.AcceptsRecord(joint, false)) << char(c.side) << " " << c.currentNode;
    }
    // A plinth's joint needs no node; the reference face follows the node's first side.
    joint.SetItemNumber(37);
    EXPECT_TRUE(fMeasure.AcceptsRecord(joint, false));
    fMeasure.FrontRoot = &root;
    joint.SetMachiningKind(3);
    fMeasure.CurrentNodeId = -1;
    EXPECT_EQ(0, fMeasure.SelectReferenceFace(5, joint));
    fMeasure.CurrentNodeId = 4;
    EXPECT_EQ(1, fMeasure.SelectReferenceFace(5, joint));
    fMeasure.FrontRoot = nullptr;
}

// The face a record's depth is measured from (0 the front face, 1 the back face): by the machining, the
// board, the source board and which of the two has the record on its reverse side; the first rule that
// applies gives it.
TEST_F(MachiningRecordPlacementTest, TheReferenceFaceFollowsTheMachiningTheBoardAndTheSource)
{
    // The root node has the current node 7 above it and the carcass's left side (-1) beside it.
    FrontNode root;
    root.SetId(0);
    root.SetSideNeighbours(-1, -2, 7, -4);
    fMeasure.FrontRoot = &root;
    const struct {
        int32_t kind, source, machining;
        bool a, b;
        int32_t side, current;
        int face;
        int32_t measured;  // the measured part's kind when it is not the board's, else -1
    } cases[] = {
        {42, 27, 0, true, false, 0, 0, 1, -1},   {1, 5, 0, false, true, 0, 0, 1, -1},    {32, 42, 0, false, true, 0, 0, 1, -1}, {32, 0, 0, true, false, 0, 0, 1, -1},
        {26, 0, 0, true, false, 0, 0, 0, -1},    {31, 0, 0, false, true, 0, 0, 0, -1},   {0, 0, 0, false, true, 0, 0, 1, -1},
        {11, 5, 0, false, true, 0, 0, 1, -1},    {54, 0, 0, true, false, 0, 0, 1, -1},   {5, 11, 0, false, true, 0, 0, 1, -1},
        {5, 0, 0, true, false, 0, 0, 1, -1},     {5, 0, 0, false, true, 0, 0, 0, -1},    {26, 5, 16, false, true, 0, 0, 0, -1},
        {41, 0, 16, false, true, 0, 0, 1, -1},   {5, 5, 16, true, false, 0, 0, 1, -1},   {5, 0, 16, false, true, 0, 0, 1, -1},
        {5, 0, 16, true, false, 0, 0, 0, -1},    {39, 0, 16, false, false, 0, 0, 0, -1}, {37, 0, 16, false, false, 0, 0, 0, -1},
        {7, 0, 16, false, false, 0, 0, 1, -1},   {40, 0, 16, false, false, 0, 0, 1, -1}, {16, 0, 16, false, false, 0, 0, 1, -1},
        {25, 0, 16, false, false, 0, 0, 1, -1},  {0, 5, 19, true, false, 0, 0, 1, -1},   {3, 5, 9, false, false, 0, 0, 0, -1},
        {0, 0, 3, false, false, 0, 0, 1, 2}, {2, 0, 14, false, false, 0, 7, 1, -1},  {2, 0, 14, false, false, 0, 8, 0, -1},
        {62, 0, 14, false, false, 0, 0, 1, -1},  {31, 0, 14, false, false, 0, 0, 1, -1}, {5, 0, 14, false, false, 0, 7, 1, -1},
        {5, 0, 14, true, false, 0, -1, 1, -1},   {5, 0, 14, false, false, 0, -1, 0, -1}, {17, 0, 16, false, false, 2, 0, 1, -1},
        {17, 0, 16, false, false, 4, 0, 1, -1},  {17, 0, 16, false, false, 3, 0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "board " << c.kind << ", source " << c.source << ", machining " << c.machining
                                        << ", faces " << c.a << c.b << ", node " << c.current);
        MachiningRecord r = Drilling({0, 0, 0});
        r.SetItemNumber(int16_t(c.source));
        r.SetMachiningKind(int16_t(c.machining));
        r.SetFlag1(c.a ? 1 : 0);
        r.SetFlag2(c.b ? 1 : 0);
        r.SetCode32(c.side);
        r.SetComponentId(0);
        fMeasure.PartKind = c.measured >= 0 ? c.measured : c.kind;
        fMeasure.CurrentNodeId = c.current;
        EXPECT_EQ(c.face, fMeasure.SelectReferenceFace(c.kind, r));
    }
    fMeasure.FrontRoot = nullptr;
    fMeasure.PartKind = 2;
}

TEST_F(MachiningRecordPlacementTest, TheMacroSitsAtTheCornerOfThePartOrigin)
{
    NCMacroSpec spec;
    spec.SetName("Pocket");
    spec.AddParameter(" Depth ", " 5 ");
    fPart.SetMacroSpec(0, spec);
    WorldPt start;
    const MCObjectHandle outline = fBoard.CreateOutlinePolygon(start, 0, 1);
    ASSERT_NE(nullptr, outline);
    WorkpiecePlacement = WorldPt(0, 0);
    IHostDocument& doc = Host().Document();
    const struct {
        char letter;
        WorldPt at;
        const char *lineLength, *boxWidth;
    } cases[] = {{'3', {400, 300}, "-400", "-300"}, {'1', {0, 0}, "400", "300"}};
    for (const auto& c : cases) {
        PartListRecord part;
        part.SetMacroSpec(0, spec);
        fMeasure.SetCurrentPart(&part, 1);
        const MCObjectHandle macro = fMeasure.CreateMacroObject(outline, c.letter);
        ASSERT_NE(nullptr, macro) << c.letter;
        TransformMatrix m;
        ASSERT_TRUE(doc.GetMatrix(macro, m));
        EXPECT_EQ(c.at.x, m.Offset().x) << c.letter;
        EXPECT_EQ(c.at.y, m.Offset().y) << c.letter;
        EXPECT_EQ(std::stod(c.lineLength), std::stod(Parameter(macro, "LineLength")));
        EXPECT_EQ(std::stod(c.boxWidth), std::stod(Parameter(macro, "BoxWidth")));
        EXPECT_EQ("Pocket", Parameter(macro, "NameMakro"));
        // Through the export's reader: "[?N1]" and "[?P1]" of the macro section.
        const PIOMaschinenMakro read(macro, true);
        EXPECT_EQ("Depth", read.GetParameterName(1).bytes());
        EXPECT_EQ("5", read.GetParameter(1).bytes());
        EXPECT_EQ("", read.GetParameter(2).bytes());
        EXPECT_EQ(fMeasure.WorkpieceGroup, doc.ParentObject(macro));
        // The same point again: the registry refuses it and the macro goes.
        auto onLayer = [&] {
            int n = 0;
            for (MCObjectHandle m = doc.FirstMember(Host().Classes().ActiveLayer()); m; m = doc.NextObject(m))
                ++n;
            return n;
        };
        const int before = onLayer();
        EXPECT_EQ(nullptr, fMeasure.CreateMacroObject(outline, c.letter));
        EXPECT_EQ(before, onLayer());
    }
    PartListRecord none;
    fMeasure.SetCurrentPart(&none, 1);
    EXPECT_EQ(nullptr, fMeasure.CreateMacroObject(outline, '1')) << "no macro name";
    fMeasure.SetCurrentPart(&fPart, 1);
}

// A record's axes are laid onto the part by its part kind and machining kind: rows exchanged, turned, a door's
// two last ones reversed; the point given becomes its position and its end's.
TEST_F(MachiningRecordPlacementTest, RecordAxesFollowThePartKindAndTheMachiningKind)
{
    const struct {
        int32_t part;
        int16_t machining;
        const char* rows;
    } cases[] = {
        {0, 14, "0 1 0 | 0 0 1 | 1 0 0"},
        {0, 16, "0 0 1 | 0 1 0 | 1 0 0"},
        {0, 33, "0 0 1 | 1 0 0 | 0 -1 0"},
        {0, 38, "0 0 1 | 1 0 0 | 0 1 0"},
        {31, 14, "0 1 0 | 0 0 1 | 1 0 0"},
        {1, 14, "0 1 0 | -1 0 0 | 0 0 1"},
        {1, 33, "0 0 1 | 1 0 0 | 0 -1 0"},
        {2, 33, "0 0 1 | 1 0 0 | 0 -1 0"},
        {3, 38, "1 0 0 | 0 0 1 | 0 1 0"},
        {3, 16, "1 0 0 | 0 -1 0 | 0 0 -1"},
        {4, 16, "1 0 0 | 0 1 0 | 0 0 1"},
        {5, 14, "0 1 0 | 0 0 1 | 1 0 0"},
        {5, 16, "0 0 1 | 1 0 0 | 0 -1 0"},
        {8, 39, "1 0 0 | 0 0 1 | 0 1 0"},
        {54, 33, "0 0 1 | -1 0 0 | 0 1 0"},
        {62, 16, "1 0 0 | 0 0 1 | 0 1 0"},
        {31, 38, "0 0 -1 | 1 0 0 | 0 -1 0"},
        {31, 36, "0 0 1 | 1 0 0 | 0 -1 0"},
        {32, 36, "0 0 1 | 1 0 0 | 0 -1 0"},
        {11, 14, "0 1 0 | -1 0 0 | 0 0 1"},
        {26, 33, "0 0 1 | 1 0 0 | 0 -1 0"},
        {41, 36, "1 0 0 | 0 1 0 | 0 0 1"},
        {11, 33, "0 0 1 | 1 0 0 | 0 -1 0"},
        {-5, 16, "0 0 -1 | 1 0 0 | 0 1 0"},
        {-8, 39, "-1 0 0 | 0 0 -1 | 0 1 0"},
    };
    for (const auto& c : cases) {
        // A negative kind: the board on its reverse side, or (a back) a record of the left side.
        fMeasure.PartKind = std::abs(c.part);
        fMeasure.BoardReverseSide = c.part == -5;
        MachiningRecord r;
        r.SetItemNumber(c.part == -8 ? 0 : 5);
        r.SetMachiningKind(c.machining);
        TransformMatrix p;
        p.SetOffset(WorldPt3(1, 2, 3));
        r.SetPosition(p);
        r.SetEndPosition(p);
        fMeasure.OrientMachining(r, WorldPt3(7, 8, 9));
        const TransformMatrix q = r.GetPosition();
        std::string rows;
        for (int i = 0; i < 9; ++i) {
            char value[16];
            std::snprintf(value, sizeof value, "%g", q.v[size_t(i)] + 0.0);  // + 0.0: no "-0"
            rows += std::string(i == 0 ? "" : i % 3 == 0 ? " | " : " ") + value;
        }
        EXPECT_EQ(c.rows, rows) << c.part << "/" << c.machining;
        EXPECT_EQ(WorldPt3(7, 8, 9), q.Offset());
        EXPECT_EQ(WorldPt3(7, 8, 9), r.GetEndPosition().Offset());
    }
    fMeasure.BoardReverseSide = false;
}

TEST_F(MachiningRecordPlacementTest, TheWorkpieceTakesItsFacesTextureTurned)
{
    ASSERT_GT(Host().Resources().CreateTexture("Oak"), 0);
    ZURuraveVivazazu::GetInstance()->AddTexture("Oak");
    CabinetUnit unit(false);
    Texture oak, none;
    oak.SetName("Oak");
    oak.GetMapping().rotation = 0.5;
    unit.GetPartColorTable()->SetKindTextures(3, oak, none, none);
    fMeasure.Unit = &unit;
    fMeasure.BoardReverseSide = false;
    MeasureBoard door(nullptr, false, 0, nullptr);
    door.SetKind(3);
    const MCObjectHandle workpiece = Host().PluginObjects().CreatePluginObject("LW NC Workpiece Polygon", WorldPt(0, 0), 0);
    ASSERT_NE(nullptr, workpiece);
    fMeasure.SetWorkpieceAppearance(workpiece, door);
    IHostDocument& doc = Host().Document();
    EXPECT_GT(doc.GetTextureRef(workpiece, 0), 0);
    const MCObjectHandle mapping = doc.GetTextureMappingObject(workpiece, 0);
    ASSERT_NE(nullptr, mapping);
    EXPECT_DOUBLE_EQ(0.5, doc.GetObjectVariable(mapping, TextureMappingVariable::kRotation).realValue)
        << "a record of no sizes is not narrower than long";
    fMeasure.BoardReverseSide = true;
    const MCObjectHandle other = Host().PluginObjects().CreatePluginObject("LW NC Workpiece Polygon", WorldPt(0, 0), 0);
    fMeasure.SetWorkpieceAppearance(other, door);
    EXPECT_EQ(0, doc.GetTextureRef(other, 0)) << "the reverse face has no texture";
    fMeasure.Unit = nullptr;
}

TEST(WorkpieceTextureAngle, QuarterTurnsByShapeAndKindWithinOneTurn)
{
    constexpr double q = 1.5707963267948966;
    const struct {
        double rotation, width, length;
        int32_t kind;
        double angle;
    } cases[] = {
        {0, 300, 500, 3, q},    // narrower than long
        {0, 300, 500, 0, 0},    // a side lies along its length
        {0, 500, 300, 0, -q},
        {7, 500, 300, 3, 0},    // past 6.3
        {6.2, 300, 500, 3, 0},  // turned past 6.3
        {-6.3, 500, 300, 3, -6.3},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.angle, MeasureKM::WorkpieceTextureAngle(c.rotation, c.width, c.length, c.kind))
            << c.rotation << " " << c.kind;
}

TEST(DoorLetterOfNode, TheActiveElementNamesTheLetter)
{
    const struct {
        int16_t door, drawer, blind;
        char hinge;
        int32_t recordNode;
        char letter;
    } cases[] = {
        {0, 0, 0, 'l', 5, 0},   {0, 1, 0, 'r', 5, 0},  // no door or blind front
        {1, 0, 0, 'l', 5, 'L'}, {1, 0, 0, 'r', 5, 'R'}, {1, 0, 0, 'o', 5, 'O'}, {1, 0, 0, 'u', 5, 'U'},
        {2, 0, 0, 'r', 5, 'L'}, {2, 0, 0, 'l', 5 + kSecondLeafIdOffset, 'R'},  // the leaf of a pair
        {0, 0, 1, 'x', 5, 'L'},
    };
    for (const auto& c : cases) {
        FrontNode node;
        node.GetDoor().SetState(c.door);
        node.GetDrawer().SetState(c.drawer);
        node.GetBlindFront().SetState(c.blind);
        node.GetDoor().SetHingeSide(c.hinge);
        node.GetBlindFront().SetHingeSide(c.hinge);
        EXPECT_EQ(c.letter, DoorLetterOfNode(&node, c.recordNode)) << c.door << c.hinge;
    }
    EXPECT_EQ(0, DoorLetterOfNode(nullptr, 5));
}

TEST_F(MachiningRecordPlacementTest, OnlyRecordsOnTheFaceOrEdgeArePlaced)
{
    const struct {
        WorldPt3 at;
        int16_t codeB;
        bool placed;
    } cases[] = {
        {{100, 100, 0.0199}, 3, true},   // below 0.02 from the face
        {{100, 100, 0.02}, 3, false},    // 0.02 is off the face
        {{0, 100, 19.1}, 3, true},       // on the edge, 0.1 deeper than the thickness
        {{0, 100, 19.1001}, 3, false},
        {{500, 100, 0}, 3, false},       // beyond the outline
        {{100, 100, 0}, 0, false},       // code 0: nothing to make on this board
    };
    for (const auto& c : cases) {
        fMeasure.ClearMachiningRecords();
        fMeasure.AppendMachiningRecord(Drilling(c.at, c.codeB));
        EXPECT_EQ(c.placed ? 1 : 0, fMeasure.PlaceMachiningRecords()) << c.at.x << " " << c.at.z;
    }
}

// An in-unit door stands its gaps inside the opening a record was placed for: a record on its back face
// up to the gaps beyond its edge is taken as on the door (3 at the sides, 2 at top and bottom), one
// further out or on a face-mounted door is not.
TEST_F(MachiningRecordPlacementTest, AnInUnitDoorTakesTheRecordsOfItsOpeningWithinItsGaps)
{
    FrontNode node;
    node.GetDoor().SetState(1);
    node.GetDoor().SetGapsAll(3, 1, 2, 2, 0);
    fMeasure.CurrentNode = &node;
    fMeasure.PartKind = 3;
    const struct {
        char type;
        WorldPt3 at;
        bool placed;
    } cases[] = {
        {'z', {-2.5, 100, 19}, true},  {'z', {402.5, 100, 19}, true}, {'z', {100, -1.5, 19}, true},
        {'z', {100, 301.5, 19}, true}, {'z', {-3.5, 100, 19}, false}, {'z', {100, -2.5, 19}, false},
        {'a', {-2.5, 100, 19}, false}, {'a', {100, 100, 19}, true},
    };
    for (const auto& c : cases) {
        node.GetDoor().SetTypeCode(c.type);
        MachiningRecord r = Drilling(c.at);
        r.SetFace(902);
        fMeasure.ClearMachiningRecords();
        fMeasure.AppendMachiningRecord(r);
        EXPECT_EQ(c.placed ? 1 : 0, fMeasure.PlaceMachiningRecords()) << c.type << " " << c.at.x << " " << c.at.y;
    }
    fMeasure.CurrentNode = nullptr;
}

// A stretcher turned to lie flat: its dowels are measured from the face it then shows, and a record on
// its other main face lies its width away, not its thickness.
TEST_F(MachiningRecordPlacementTest, ALyingStretchersDowelsTakeItsFaceAndItsWidth)
{
    CabinetUnit unit(false);
    fMeasure.Unit = &unit;
    MachiningRecord dowel = Drilling({0, 100, 0});
    // A standing stretcher measures a dowel from its front when the source has it on its reverse side.
    const struct {
        int32_t kind;
        bool rotated, sourceReverse;
        int face;
    } faces[] = {{26, false, true, 0}, {26, true, true, 1}, {41, false, false, 1}, {41, true, false, 0}};
    for (const auto& c : faces) {
        unit.SetFrontTraverseRotated(c.kind == 26 && c.rotated);
        unit.SetBackTraverseRotated(c.kind == 41 && c.rotated);
        dowel.SetFlag1(c.sourceReverse ? 1 : 0);
        EXPECT_EQ(c.face, fMeasure.SelectReferenceFace(c.kind, dowel)) << c.kind << " " << c.rotated;
    }
    dowel.SetFlag1(0);
    dowel.SetFlag2(1);  // on the stretcher's reverse side
    fMeasure.BoardReverseSide = true;
    const struct {
        int32_t kind;
        bool rotated;
        double positionZ;
    } depths[] = {{26, false, 19 - 5.0}, {26, true, 300 - 5.0}, {41, true, 300 - 5.0}, {54, false, 300 - 5.0}};
    for (const auto& c : depths) {
        unit.SetFrontTraverseRotated(c.kind == 26 && c.rotated);
        unit.SetBackTraverseRotated(c.kind == 41 && c.rotated);
        fMeasure.PartKind = c.kind;
        fBoard.SetKind(c.kind);
        // 5 from the face the dowel is measured from, on the board's edge.
        const int face = fMeasure.SelectReferenceFace(c.kind, dowel);
        dowel.SetPosition(TransformMatrix::Translation(0, 100, face == 0 ? 5 : 14));
        dowel.SetEndPosition(dowel.GetPosition());
        fMeasure.ClearMachiningRecords();
        fMeasure.AppendMachiningRecord(dowel);
        PartListRecord part;  // a part of its own: one drilling per point and part
        part.SetDimensions(400, 300, 19);
        fMeasure.SetCurrentPart(&part, 1);
        ASSERT_EQ(1, fMeasure.PlaceMachiningRecords()) << c.kind;
        MCObjectHandle last = nullptr;
        for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m; m = Host().Document().NextObject(m))
            last = m;
        EXPECT_DOUBLE_EQ(c.positionZ, PIOBaseHandler(last).GetReal("PositionZ")) << c.kind << " " << c.rotated;
    }
    fMeasure.SetCurrentPart(&fPart, 1);
    fMeasure.BoardReverseSide = false;
    fMeasure.Unit = nullptr;
}

TEST_F(MachiningRecordPlacementTest, ABoardSeesOnlyItsOwnUnitsRecords)
{
    int unitA = 0, unitB = 0;
    fMeasure.SetCurrentUnitObject(reinterpret_cast<MCObjectHandle>(&unitB));
    fMeasure.AppendMachiningRecord(Drilling({100, 50, 0}));
    fMeasure.SetCurrentUnitObject(reinterpret_cast<MCObjectHandle>(&unitA));
    EXPECT_EQ(0, fMeasure.PlaceMachiningRecords()) << "the same local point in another cabinet";
    fMeasure.AppendMachiningRecord(Drilling({100, 50, 0}));
    EXPECT_EQ(1, fMeasure.PlaceMachiningRecords());
}

TEST_F(MachiningRecordPlacementTest, TwoRecordsOfOneDowelMakeOneObject)
{
    for (const WorldPt3& at : {WorldPt3(100, 50, 0), WorldPt3(100, 50, 0), WorldPt3(200, 50, 0)})
        fMeasure.AppendMachiningRecord(Drilling(at));
    EXPECT_EQ(3, fMeasure.PlaceMachiningRecords());
    EXPECT_EQ(2, Members());
}

TEST_F(MachiningRecordPlacementTest, IgnoredPatternsMakeNothing)
{
    for (const char* name : {"IGNORE", " ignore ", "   "}) {
        MachiningRecord r = Drilling({100, 50, 0}, 1);
        r.SetFourthText(name);
        fMeasure.RecordIsOwn = false;
        fMeasure.CreateRecordObjects(r, 0);
    }
    EXPECT_EQ(0, Members());
}

TEST_F(MachiningRecordPlacementTest, MountingPlateOverAMatchingHoleRowGetsOnlyItsCentrePunch)
{
    MachiningRecord r = Drilling({100, 50, 0});
    r.SetOwnerId(1);
    r.SetCodeA(10);
    r.SetMachiningKind(9);
    r.SetParameter(0, 5);   // diameter
    r.SetParameter(1, 32);  // hole distance
    r.SetParameter(2, 12);  // depth
    fMeasure.UnitHoleRowDiameter = 5.005;
    fMeasure.UnitHoleRowDepth = 12;
    fMeasure.RecordIsOwn = true;
    fMeasure.CreateRecordObjects(r, 0);
    ASSERT_EQ(1, Members());
    EXPECT_EQ(1, Host().Records().GetRecordFormat("LW NC Center Punch") != nullptr);

    fMeasure.UnitHoleRowDiameter = 8;
    fMeasure.CreateRecordObjects(Drilling({0, 0, 0}), 0);  // a new point for the registry
    MachiningRecord other = r;
    TransformMatrix p;
    p.SetOffset(WorldPt3(300, 50, 0));
    other.SetPosition(p);
    fMeasure.CreateRecordObjects(other, 0);
    EXPECT_EQ(1 + 1 + 3, Members()) << "punch and both holes where the hole row differs";
}

// Every drilling a record makes takes the measure's classes. With dimensioning on, a mounting plate's two
// holes show their distances (the second only its y, below or above the board by where it lies), and a
// connector shows its x distance once per x.
TEST_F(MachiningRecordPlacementTest, RecordDrillingsTakeTheMeasuresClassesAndDistances)
{
    const int32_t drill = Host().Classes().CreateClass("Drill");
    fMeasure.BohrungClass = "Drill";
    fMeasure.BeschlagClass = "Fit";
    fMeasure.BeschlagPosClass = "FitPos";
    fMeasure.BohrungMass = true;
    fMeasure.TextSize = 2;
    fMeasure.UnitHoleRowDiameter = 5;
    fMeasure.BoardSize = WorldPt3(400, 300, 19);
    fBoard.SetDimensionOffsetLow(-10);
    fBoard.SetDimensionOffsetHigh(10);
    MachiningRecord plate = Drilling({100, 50, 0});
    plate.SetOwnerId(1);
    plate.SetCodeA(9);
    plate.SetMachiningKind(9);
    plate.SetParameter(0, 8);   // diameter
    plate.SetParameter(1, 32);  // hole distance
    plate.SetParameter(2, 12);  // depth
    fMeasure.RecordIsOwn = true;
    fMeasure.CreateRecordObjects(plate, 0);
    fMeasure.RecordIsOwn = false;
    fMeasure.CreateRecordObjects(Drilling({300, 60, 0}), 0);  // a plain drilling: no connector diameter
    for (double y : {20.0, 40.0}) {
        MachiningRecord connector = Drilling({150, y, 0});
        connector.SetFirstPointY(8);
        connector.SetCodeA(0);
        fMeasure.RecordSide = 0;
        fMeasure.CreateRecordConnector(connector, false, 0);
    }
    std::vector<MCObjectHandle> made;
    for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m; m = Host().Document().NextObject(m))
        made.push_back(m);
    ASSERT_EQ(5u, made.size());
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drill, Host().Document().GetClassIndex(made[i]));
        EXPECT_EQ("Fit", Parameter(made[i], "KlasseBemassungBD"));
        if (i < 3) {
            EXPECT_EQ("FitPos", Parameter(made[i], "KlasseBemassungXYBD"));
        }
    }
    PIOBaseHandler first(made[0]), second(made[1]), connector(made[3]), again(made[4]);
    EXPECT_TRUE(first.GetBool("AbstandXEinblenden"));
    EXPECT_TRUE(first.GetBool("AbstandYEinblenden"));
    EXPECT_FALSE(second.GetBool("AbstandXEinblenden"));
    EXPECT_TRUE(second.GetBool("AbstandYEinblenden"));
    // Both holes lie in the board's left half: each takes the next place below it.
    EXPECT_DOUBLE_EQ(-10, first.GetReal("AbstandY"));
    EXPECT_DOUBLE_EQ(-14, second.GetReal("AbstandY"));
    EXPECT_TRUE(connector.GetBool("AbstandXEinblenden"));
    EXPECT_DOUBLE_EQ(4, connector.GetReal("AbstandX"));
    EXPECT_FALSE(again.GetBool("AbstandXEinblenden")) << "x 150 is dimensioned already";
}

// A partition's own cams at its ends are drilled from its joints, which know the boards it stands between;
// the drawing's connector symbol on it makes none of its own. A shelf's symbol still drills the shelf.
TEST_F(MachiningRecordPlacementTest, APartitionsOwnConnectorSymbolsAreLeftToItsJoints)
{
    const struct {
        int32_t kind;
        int placed;
    } cases[] = {{5, 0}, {2, 1}};
    for (const auto& c : cases) {
        fMeasure.ClearMachiningRecords();
        fMeasure.PartKind = c.kind;
        MachiningRecord r = Drilling({100, 100, 0});
        r.SetOwnerId(1);  // the current part's: its own record
        r.SetMachiningKind(0);
        r.SetItemNumber(int16_t(c.kind));
        r.SetFirstPointY(15);  // W0: a connector
        fMeasure.AppendMachiningRecord(r);
        EXPECT_EQ(c.placed, fMeasure.PlaceMachiningRecords()) << c.kind;
    }
}

// A cam's record on another board carries its bolt half as code B 4 with the bolt's connector distance (24)
// and reach (42) where an angled drilling keeps its diameter and depth: the board facing the cam takes the
// bolt's own hole (no catalogue open here: the record's bolt diameter and depth) at its end point. A
// drilling of code 4 that is no connector's keeps its diameter and depth.
TEST_F(MachiningRecordPlacementTest, ACamsBoltHalfIsTheBoltsOwnHole)
{
    const struct {
        int32_t kind;
        WorldPt at;
        double diameter, depth;
    } cases[] = {{0, {100, 60}, 5, 6}, {16, {100, 60}, 24, 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MachiningRecord bolt = Drilling({100, 60, 0}, 4);
        bolt.SetMachiningKind(int16_t(c.kind));
        bolt.SetParameter(3, 24);
        bolt.SetParameter(6, 42);
        bolt.SetParameter(5, 5);
        bolt.SetParameter(2, 6);
        fMeasure.RecordIsOwn = false;
        fMeasure.CreateRecordObjects(bolt, 0);
        MCObjectHandle made = Host().Document().FirstMember(fMeasure.WorkpieceGroup);
        ASSERT_NE(nullptr, made);
        PIOBaseHandler hole(made);
        EXPECT_DOUBLE_EQ(c.diameter, hole.GetReal("Durchmesser"));
        EXPECT_DOUBLE_EQ(c.depth, hole.GetReal("BohrTiefe"));
        EXPECT_NEAR(c.at.x, hole.GetInsertionPoint().x, 1e-9);
        EXPECT_NEAR(c.at.y, hole.GetInsertionPoint().y, 1e-9);
    }
}

TEST_F(MachiningRecordPlacementTest, ConnectorDirectionTurnsPast45Degrees)
{
    const struct {
        double angle;
        const char* position;
    } cases[] = {{45, "Left"}, {45.0001, "Top"}};
    int n = 0;
    for (const auto& c : cases) {
        MachiningRecord r = Drilling({100.0 + 50 * n++, 50, 0});
        const double a = c.angle * 3.14159265358979323846 / 180;
        TransformMatrix p = r.GetPosition();
        p.v[0] = std::cos(a);
        p.v[1] = std::sin(a);
        r.SetPosition(p);
        r.SetFirstPointY(8);  // W0: a connector
        r.SetCodeA(0);        // made on this board only
        fMeasure.RecordIsOwn = false;
        fMeasure.RecordSide = 0;
        fMeasure.CreateRecordConnector(r, false, 0);
    }
    std::vector<std::string> positions;
    for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m; m = Host().Document().NextObject(m))
        positions.push_back(Parameter(m, "BolzenPosition"));
    EXPECT_EQ((std::vector<std::string>{"Left", "Top"}), positions);
}

TEST_F(MachiningRecordPlacementTest, ABacksConnectorTurnsRoundUnlessTheBackStandsFree)
{
    CabinetUnit unit(false);
    fMeasure.Unit = &unit;
    fMeasure.PartKind = 0;
    fMeasure.RecordIsOwn = false;
    fMeasure.RecordSide = 'n';
    std::vector<std::string> positions;
    for (int16_t kind : {BackRecord::kGrooved, BackRecord::kFreeStanding}) {
        unit.GetBackModel()->GetRecord()->SetKind(kind);
        MachiningRecord r = Drilling({100, 50, 0});
        r.SetItemNumber(8);  // from the back
        r.SetFirstPointY(8);
        r.SetCodeA(0);
        r.SetSideByte('S');  // no quarter turn of a side's own
        fMeasure.CreateRecordConnector(r, false, 0);
        MCObjectHandle last = nullptr;
        for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m; m = Host().Document().NextObject(m))
            last = m;
        positions.push_back(Parameter(last, "BolzenPosition"));
    }
    EXPECT_NE(positions[0], positions[1]) << positions[0];
    fMeasure.Unit = nullptr;
}

// A straight plate whose catalogue row gives its holes no distance would have them drilled twice at one
// place: it gets one, and the run log says which plate; 32 apart it gets both, along the board's x.
TEST_F(MachiningRecordPlacementTest, AStraightPlatesTwoHolesAreNeverDrilledAtOnePlace)
{
    const struct {
        double distance;
        int holes;
        bool logged;
    } cases[] = {{0, 1, true}, {2, 1, true}, {32, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MachiningRecord r = Drilling({100 + c.distance * 10, 50, 0});
        r.SetOwnerId(1);
        r.SetCodeA(9);
        r.SetMachiningKind(9);
        r.SetArticleText("MP-0-NB");
        r.SetParameter(0, 5);           // diameter
        r.SetParameter(1, c.distance);  // hole distance
        r.SetParameter(2, 13);          // depth
        fMeasure.RecordIsOwn = true;
        const int logged = LWLogger::Instance().CountEntries();
        fMeasure.CreateRecordObjects(r, 0);
        ASSERT_EQ(c.holes, Members());
        std::vector<double> xs;
        for (MCObjectHandle m = Host().Document().FirstMember(fMeasure.WorkpieceGroup); m; m = Host().Document().NextObject(m)) {
            TransformMatrix t;
            Host().Document().GetMatrix(m, t);
            xs.push_back(t.Offset().x);
        }
        if (c.holes == 2) {
            EXPECT_DOUBLE_EQ(32, std::fabs(xs[1] - xs[0]));
        }
        ASSERT_EQ(logged + (c.logged ? 1 : 0), LWLogger::Instance().CountEntries());
        if (c.logged) {
            EXPECT_NE(std::string::npos,
                      std::string(LWLogger::Instance().GetEntry(size_t(logged)).GetText().bytes()).find("MP-0-NB"));
        }
    }
}

// A hinge cup's fixings lie on the side of the cup away from the hinge edge, which the record's first axis
// points from, turned into the board: a door's board seen from behind has a left hinge's edge on its right,
// but a frame's stile may lie either way round (drawn open it lies the other way from closed). An axis
// across the board's x leaves it to the hinge side.
TEST_F(MachiningRecordPlacementTest, AHingeCupsFixingsLieAwayFromItsHingeEdge)
{
    const struct {
        const char* what;
        TransformMatrix turn;
        char side;
        const char* fixings;
    } cases[] = {
        {"left hinge, its edge on the board's right", TransformMatrix::RotationZ(180), 'l', "Left"},
        {"left hinge, its edge on the board's left", TransformMatrix(), 'l', "Right"},
        {"right hinge, its edge on the board's left", TransformMatrix(), 'r', "Right"},
        {"right hinge, its edge on the board's right", TransformMatrix::RotationY(180), 'r', "Left"},
        {"left hinge, its axis along the board's y", TransformMatrix::RotationZ(90), 'l', "Left"},
        {"right hinge, its axis along the board's y", TransformMatrix::RotationZ(270), 'r', "Right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        MachiningRecord r = Drilling({0, 0, 0});
        r.SetOwnerId(1);
        r.SetCodeA(8);
        r.SetMachiningKind(2);
        r.SetCode32(c.side);
        TransformMatrix p = c.turn;
        p.SetOffset(WorldPt3(22.5, 100 + 100 * double(&c - cases), 0));  // a point of its own: one cup a point
        r.SetPosition(p);
        r.SetParameter(1, 35);  // cup diameter
        r.SetParameter(4, 45);  // the fixings' distance apart
        fMeasure.RecordIsOwn = true;
        fMeasure.CreateRecordObjects(r, 0);
        ASSERT_EQ(1, Members());
        EXPECT_EQ(c.fixings, Parameter(Host().Document().FirstMember(fMeasure.WorkpieceGroup), "TDuebelPosition"));
    }
}

// A fitting whose catalogue row names a pattern the installation lacks is not dropped in silence: the run log
// names the pattern and the fitting.
TEST_F(MachiningRecordPlacementTest, AMissingPatternIsLoggedWithItsFitting)
{
    MachiningRecord r = Drilling({100, 50, 0});
    r.SetMachiningKind(14);
    r.SetItemNumber(2);  // the pattern of this board's own kind
    r.SetCodeA(1);
    r.SetArticleText("CRB-X");
    r.SetThirdText("No-such-pattern");
    fMeasure.RecordIsOwn = true;
    const int logged = LWLogger::Instance().CountEntries();
    fMeasure.CreateRecordObjects(r, 0);
    EXPECT_EQ(0, Members());
    ASSERT_EQ(logged + 1, LWLogger::Instance().CountEntries());
    EXPECT_EQ("Drilling pattern \"No-such-pattern\" of CRB-X is not in the drilling patterns folder: the board gets "
              "none of its holes",
              std::string(LWLogger::Instance().GetEntry(size_t(logged)).GetText().bytes()));
}

}  // namespace

// A pattern keeps its way up on a board the unit shows turned over about its long axis (a right side
// from its own face): a suspension bracket's holes lie below its point on both sides.
TEST_F(MachiningRecordPlacementTest, APatternOnATurnedOverBoardKeepsItsWayUp)
{
    WriteFileBytes(NativePath::ToNative(GetDataFolder() + "Fittings\\DrillingPatterns\\Bracket.txt"),
                   "5\t-24\t-16\t\t\t\t\t\t\t\t\t\t\t12\t\r\n");
    IHostDocument& d = Host().Document();
    struct Case {
        const char* what;
        TransformMatrix turn;
        WorldPt at, hole;
    };
    for (const Case& c : {Case{"as drawn", TransformMatrix(), WorldPt(100, 200), WorldPt(76, 184)},
                          Case{"turned over", TransformMatrix::RotationY(180), WorldPt(300, 200), WorldPt(324, 184)},
                          Case{"turned in plan", TransformMatrix::RotationZ(180), WorldPt(200, 100), WorldPt(224, 116)}}) {
        MachiningRecord r = Drilling({0, 0, 0});
        r.SetMachiningKind(39);
        r.SetItemNumber(2);  // the pattern of this board's own kind
        r.SetCodeA(1);
        r.SetThirdText("Bracket");
        TransformMatrix p = c.turn;
        p.SetOffset(WorldPt3(c.at.x, c.at.y, 0));
        r.SetPosition(p);
        fMeasure.RecordIsOwn = true;
        fMeasure.CreateRecordObjects(r, 0);
        MCObjectHandle group = d.LastMember(fMeasure.WorkpieceGroup);
        ASSERT_NE(nullptr, group) << c.what;
        TransformMatrix m;
        ASSERT_TRUE(d.GetMatrix(d.FirstMember(group), m)) << c.what;
        EXPECT_NEAR(c.hole.x, m.Offset().x, 1e-9) << c.what;
        EXPECT_NEAR(c.hole.y, m.Offset().y, 1e-9) << c.what;
    }
}
