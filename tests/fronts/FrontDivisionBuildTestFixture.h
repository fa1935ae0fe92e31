#pragma once
// What the tests of FrontDivisionBuildTest share: their fixtures and helpers.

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

namespace front_division_build_test_shared {

struct Board {
    int16_t type;
    WorldCube cube;
    double Width() const { return cube.maxX - cube.minX; }
    double Depth() const { return cube.maxY - cube.minY; }
    double Height() const { return cube.maxZ - cube.minZ; }
};

inline IHostDocument& Doc() { return Host().Document(); }

inline int16_t PartTypeIn(MCObjectHandle group)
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
inline CuttingListInfo RecordIn(MCObjectHandle group)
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
inline std::vector<Board> Boards(MCObjectHandle container)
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

inline std::vector<Board> OfType(const std::vector<Board>& boards, int16_t type)
{
    std::vector<Board> out;
    for (const Board& b : boards)
        if (b.type == type)
            out.push_back(b);
    return out;
}

// Every vertex of the 3-D polygons below the object, in drawing coordinates.
inline void CollectVertices(MCObjectHandle object, std::vector<WorldPt3>& out)
{
    for (MCObjectHandle m = Doc().FirstMember(object); m; m = Doc().NextObject(m)) {
        WorldPt3 points[64];
        const int n = CADObject(m).GetVertices(64, points);
        out.insert(out.end(), points, points + std::max(n, 0));
        CollectVertices(m, out);
    }
}

// The first node with a dividing board (a kind letter above ' ').
inline FrontNode* FirstBoardNode(FrontNode* root)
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
inline Extended2DPoly UnitOutline(int32_t kind, const std::vector<WorldPt>& points, const std::vector<int32_t>& codes)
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

// A plan outline of two front edges from (0, 0): the first along x to the corner, the second on at the angle
// given (degrees), then round the back; or with the second edge apart from the first.
inline Extended2DPoly TwoFrontEdges(double secondAngle, bool apart = false)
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

// The faces of the built parts that carry a texture.
inline int TexturedFaces(MCObjectHandle h)
{
    int n = Doc().GetTextureRef(h, 0) != 0 ? 1 : 0;
    for (MCObjectHandle m = Doc().FirstMember(h); m; m = Doc().NextObject(m))
        n += TexturedFaces(m);
    return n;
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


}  // namespace front_division_build_test_shared
