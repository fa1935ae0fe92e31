// Regeneration: the unit's model into the members of its cabinet object. The steps whose builders exist
// run here; the part builders add their steps where the frame leaves room for them.
#include <algorithm>
#include <cstring>
#include <string>
#include <cmath>
#include <limits>
#include <vector>

#include "model/unit/UnitGroupManager.h"
#include "model/unit/InteriorModel.h"
#include "model/records/InvisibleClass.h"
#include "model/unit/TopModel.h"
#include "cabinet/regeneration/TraverseBuilder.h"
#include "fronts/builders/LeftSideBuilder.h"
#include "fronts/builders/RightSideBuilder.h"
#include "cabinet/regeneration/BottomTopBuilder.h"
#include "cabinet/regeneration/CarcassFittingsBuilder.h"
#include "cabinet/regeneration/ClothesRailBuilder.h"
#include "core/files/FolderFiles.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/builders/FrontFittingsPlacer.h"
#include "fronts/division/FrontNode.h"
#include "geometry/HoleRowPositions.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/GPCPolygon.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/PartColorTable.h"
#include "model/records/SpanValueTable.h"
#include "model/records/UnitObjectRecords.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "cabinet/regeneration/BackConnectorLayout.h"
#include "model/unit/BackModel.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/PlinthModel.h"
#include "cabinet/regeneration/PlinthPinPlacers.h"

namespace {

constexpr const char* kPlanClassesFile = "Classes2D.txt";
constexpr size_t kMaxPlanClasses = 256;
constexpr int kMaxMemberPoints = 1024;
constexpr int kMaxPropagations = 64;

IHostDocument& Doc() { return Host().Document(); }

WorldPt Direction(const WorldPt& from, const WorldPt& to)
{
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    return length > 0 ? WorldPt(dx / length, dy / length) : WorldPt(0, 0);
}

// The direction turned by +90 degrees.
WorldPt Normal(const WorldPt& d) { return WorldPt(-d.y, d.x); }

double Dot(const WorldPt& a, const WorldPt& b) { return a.x * b.x + a.y * b.y; }

// The first edge of the side code next to a front edge (previous first), and that front edge.
bool FindSideAtFront(const Extended2DPoly& outline, int32_t side, int& sideEdge, int& frontEdge)
{
    for (int i = 0; i < outline.GetVertexCount(); ++i) {
        if (outline.GetSideCode(i) != side)
            continue;
        if (outline.GetSideCode(outline.PreviousIndex(i)) == 5) {
            sideEdge = i;
            frontEdge = outline.PreviousIndex(i);
            return true;
        }
        if (outline.GetSideCode(outline.NextIndex(i)) == 5) {
            sideEdge = i;
            frontEdge = outline.NextIndex(i);
            return true;
        }
    }
    return false;
}

WorldCube EmptyCube()
{
    WorldCube c;
    c.maxX = c.maxY = c.maxZ = -std::numeric_limits<double>::max();
    c.minX = c.minY = c.minZ = std::numeric_limits<double>::max();
    return c;
}

void UniteCube(WorldCube& total, const WorldCube& c)
{
    if (c.maxX < c.minX || c.maxY < c.minY || c.maxZ < c.minZ)
        return;
    total.maxX = std::max(total.maxX, c.maxX);
    total.maxY = std::max(total.maxY, c.maxY);
    total.maxZ = std::max(total.maxZ, c.maxZ);
    total.minX = std::min(total.minX, c.minX);
    total.minY = std::min(total.minY, c.minY);
    total.minZ = std::min(total.minZ, c.minZ);
}

std::vector<MCObjectHandle> Members(MCObjectHandle container)
{
    std::vector<MCObjectHandle> out;
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m))
        out.push_back(m);
    return out;
}

bool IsFrameObject(MCObjectHandle h)
{
    return VWObjectHandle::IsPluginObjectNamed(h, "LW Frame");
}

// Groups are emptied first and deleted once empty; kept kinds stay.
void DeleteMembers(MCObjectHandle container, bool keepPlanKinds)
{
    for (MCObjectHandle m : Members(container)) {
        const int16_t type = Doc().GetObjectType(m);
        if (type == ObjectType::kGroup) {
            DeleteMembers(m, keepPlanKinds);
            if (!Doc().FirstMember(m))
                Doc().DeleteObject(m, false);
            continue;
        }
        if (type == ObjectType::kPluginObject && !IsFrameObject(m))
            continue;
        if (keepPlanKinds && (type == ObjectType::kRectangle || type == ObjectType::kPolygon ||
                              type == ObjectType::kText || type == ObjectType::kPolyline))
            continue;
        Doc().DeleteObject(m, false);
    }
}

// The classes "Classes2D.txt" leaves out of the plan: lines whose value starts with 'n', 'N' or '0'.
std::vector<int32_t> ReadPlanExclusions()
{
    std::vector<int32_t> classes;
    LWConfigurationsReader reader(kPlanClassesFile, true);
    if (!reader.IsLoaded())
        return classes;
    TXString line;
    for (int32_t n = 0; reader.GetLineAt(n, line) && classes.size() < kMaxPlanClasses; ++n) {
        const std::string& bytes = line.bytes();
        const size_t colon = bytes.find(':');
        if (colon == std::string::npos || colon + 1 >= bytes.size())
            continue;
        const char first = bytes[colon + 1];
        if (first != 'n' && first != 'N' && first != '0')
            continue;
        TXString name(bytes.substr(0, colon));
        ConvertTextToMacCharset(name);
        const int32_t index = Host().Classes().FindClass(name);
        if (index > 0)
            classes.push_back(index);
    }
    return classes;
}

struct PlanCollection {
    std::vector<int32_t> excluded;
    std::vector<int32_t> carcassClasses;
    std::vector<std::vector<WorldPt3>> polygons;
    WorldCube carcass = EmptyCube();
    WorldCube total = EmptyCube();
};

void CollectPlan(MCObjectHandle container, PlanCollection& plan)
{
    for (MCObjectHandle m : Members(container)) {
        const int16_t type = Doc().GetObjectType(m);
        if (type == ObjectType::kGroup) {
            CollectPlan(m, plan);
            continue;
        }
        if (type != ObjectType::kPolygon3D)
            continue;
        const CADObject member(m);
        std::vector<WorldPt3> points(kMaxMemberPoints);
        // The count is the member's whole count: points past the buffer were never read.
        points.resize(size_t(std::clamp(member.GetVertices(kMaxMemberPoints, points.data()), 0, kMaxMemberPoints)));
        const int32_t classIndex = Doc().GetClassIndex(m);
        if (std::find(plan.excluded.begin(), plan.excluded.end(), classIndex) == plan.excluded.end())
            plan.polygons.push_back(points);
        const bool carcass =
            std::find(plan.carcassClasses.begin(), plan.carcassClasses.end(), classIndex) != plan.carcassClasses.end();
        for (const WorldPt3& p : points) {
            WorldCube c;
            c.minX = c.maxX = p.x;
            c.minY = c.maxY = p.y;
            c.minZ = c.maxZ = p.z;
            if (carcass)
                UniteCube(plan.carcass, c);
            if (points.size() > 1)
                UniteCube(plan.total, c);
        }
    }
}

double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }

// The extent in the object's frame of an outline as drawn: an outline aligned to its front edge was turned
// by its stored angle for the build, and its members are turned back by it.
WorldRect DrawnPlanExtent(const Extended2DPoly& outline)
{
    Extended2DPoly drawn = outline;
    if (drawn.IsRotated())
        drawn.RotatePoints(drawn.GetRotationAngle());
    return WorldRect(drawn.GetPointsMaxY(), drawn.GetPointsMinX(), drawn.GetPointsMinY(), drawn.GetPointsMaxX());
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Outline

void CabinetUnit::ApplyOutlineInsets(Extended2DPoly& outline)
{
    if (GetPolygonKind() == 1) {
        ApplyInset(outline, 6, fBackModel->GetProtrusion(HasBack()));
        return;
    }
    const double insets[6] = {GetTopInset(&outline), GetBottomInset(), GetLeftInset(),
                              GetRightInset(), GetFrontInset(), GetBackInset(false)};
    for (int32_t side = 1; side <= 6; ++side)
        ApplyInset(outline, side, insets[side - 1]);
}

int32_t CabinetUnit::PrepareOutline(Extended2DPoly* outline)
{
    if (!outline || outline->GetVertexCount() == 0)
        return 0;
    outline->OrderEdges();
    outline->AlignSideEdges();
    // The outline's edges take the carcass size; this also gives a fresh or stored outline its
    // reference points and the inward edge normals the board builders rely on.
    outline->SetSize3D(GetWidth(), GetHeight(), GetDepth());
    GetFrontAufteilungModel()->FreeTree();
    SaveOutline(outline);
    ApplyOutlineInsets(*outline);
    int32_t result = 0;
    if (HasFrontDivision() && !GetFrontAufteilungModel()->LayoutFront(this, outline, 0))
        result = -1;
    RestoreOutline(outline);
    return result;
}

Extended2DPoly CabinetUnit::BuildOutline(const Extended2DPoly& prepared)
{
    Extended2DPoly copy = prepared;
    if (copy.GetVertexCount() == 0)
        return copy;
    ApplyOutlineInsets(copy);
    AdjustObliqueOutline(copy);
    return copy;
}

namespace {

// The object's list of front symbols: its name, then every symbol name, each ending with a NUL.
constexpr uint32_t kFrontSymbolListTag = MakeTag('F', 'S', 'Y', 'L');
constexpr const char* kFrontSymbolListName = "LWFrontSymbols";

}  // namespace

void CabinetUnit::PlaceFrontSymbols(const CADObject& object, const std::vector<TXString>& names)
{
    std::string bytes(kFrontSymbolListName);
    bytes.push_back('\0');
    for (const TXString& name : names) {
        bytes += name.bytes();
        bytes.push_back('\0');
    }
    // The list is kept where it is, so that the object's records stay in their order; only the list
    // goes (other records and the marker stay).
    CADObject owner(object);
    DataObject list = owner.GetDataObject(kFrontSymbolListTag);
    if (list.IsValid()) {
        for (DataObject more = owner.GetNextDataObject(list, kFrontSymbolListTag); more.IsValid();
             more = owner.GetNextDataObject(list, kFrontSymbolListTag))
            owner.RemoveDataObject(more);
        if (!Host().Records().ResizeDataObject(list.GetHandle(), kDataObjectPrefixSize + bytes.size()))
            return;
        list = DataObject(int32_t(bytes.size()), list.GetHandle());
    } else {
        list = DataObject(int32_t(bytes.size()), kFrontSymbolListTag);
        if (!list.IsValid())
            return;
        AttachDataObject(list, object);
    }
    if (list.GetRecord())
        std::memcpy(list.GetRecord(), bytes.data(), bytes.size());
}

std::vector<TXString> CabinetUnit::FrontSymbolsOf(const CADObject& object)
{
    std::vector<TXString> names;
    const DataObject list = object.GetDataObject(kFrontSymbolListTag);
    const char* bytes = list.IsValid() ? reinterpret_cast<const char*>(list.GetRecord()) : nullptr;
    if (!bytes)
        return names;
    const std::string text(bytes, size_t(std::max<int32_t>(0, list.GetRecordSize())));
    // The first entry is the list's own name.
    size_t at = text.find('\0');
    while (at != std::string::npos && at + 1 < text.size()) {
        const size_t end = text.find('\0', at + 1);
        const std::string name = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        if (!name.empty())
            names.emplace_back(name.c_str());
        at = end;
    }
    return names;
}

uint8_t CabinetUnit::CheckFrontDivisionOutline(Extended2DPoly* outline)
{
    return GetFrontAufteilungModel()->LayoutFront(this, outline, 0) ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------------
// Hole-row grid, oblique corners, span tables

void CabinetUnit::ComputeHoleRowGrid()
{
    const double s = GetEnteredGridStartOffset();
    const double e = GetEnteredGridEndOffset();
    const double spacing = GetGridSpacing();
    SetGridStartOffset(std::fabs(s));
    SetGridEndOffset(e);
    if (s > 0 && !(HasCentredHoleRow() && HasHoleRow32()))
        return;
    // A grid without a spacing has no rows to step through.
    if (!(spacing > 0))
        return;
    const double left = GetInnerHeightLeft(nullptr, false, 1.0, 1.0);
    if (left != GetInnerHeightRight(nullptr, false, 1.0, 1.0))
        return;
    double h = left;
    if (HasPlinth() && HasSidesToBottom() && !HasPlinthHoleRow())
        h -= GetPlinthHeight();
    const double g = GetCornerKindBottomLeft() == 'B' ? GetBottomBoardThickness() : 0.0;
    const double t = GetCornerKindTopLeft() == 'B' ? GetTopBoardThickness() : 0.0;
    if (s <= 0) {
        SetGridEndOffset(e + t);
        double v = h - (e + t);
        while (std::fabs(s) <= v)
            v -= spacing;
        SetGridStartOffset(v + spacing + g);
        return;
    }
    double v = h / 2;
    while (s - g <= v)
        v -= spacing;
    SetGridStartOffset(v + spacing + g);
    double w = h / 2;
    while (e - t <= h - w)
        w += spacing;
    SetGridEndOffset(h - w + spacing);
}

uint8_t CabinetUnit::AdjustObliqueOutline(Extended2DPoly& copy)
{
    if (copy.GetKind() != 0 || GetCarcassJointKind() != 'I')
        return 0;
    const bool topOpen = HasTopBoard() && (GetCornerKindTopLeft() != 'B' || GetCornerKindTopRight() != 'B');
    const bool bottomOpen =
        HasBottomBoard() && (GetCornerKindBottomLeft() != 'B' || GetCornerKindBottomRight() != 'B');
    if (!topOpen && !bottomOpen && !FrontTreeHoldsShelf(copy))
        return 0;

    Extended2DPoly local = copy;
    local.Normalize(true);
    local.OrderEdges();
    int s3 = -1, f3 = -1, s4 = -1, f4 = -1;
    const bool hasLeft = FindSideAtFront(local, 3, s3, f3);
    const bool hasRight = FindSideAtFront(local, 4, s4, f4);
    if (hasLeft && hasRight) {
        const WorldPt nl = Normal(Direction(local.GetStartPoint(s3), local.GetEndPoint(s3)));
        const WorldPt nr = Normal(Direction(local.GetStartPoint(s4), local.GetEndPoint(s4)));
        const double l = GetLeftSideThickness(), r = GetRightSideThickness();
        const bool noFrame = GetFaceFrameKind() == 'N';
        WorldPt p = local.GetStartPoint(s3);
        if (noFrame || !HasFaceFrameLeft()) {
            const WorldPt end4 = local.GetEndPoint(s4);
            const WorldPt c = f3 == f4 ? WorldPt(end4.x - nr.x * r, end4.y - nr.y * r) : local.GetStartPoint(f3);
            p = WorldPt(p.x - nl.x * l, p.y - nl.y * l);
            const WorldPt along = Direction(c, p);
            const double k = l / Dot(nl, along);
            p = WorldPt(p.x + along.x * k, p.y + along.y * k);
            local.SetStartPoint(s3, p);
            local.SetEndPoint(f3, p);
        }
        if (noFrame || !HasFaceFrameRight()) {
            WorldPt e = local.GetEndPoint(s4);
            const WorldPt d = f3 == f4 ? p : local.GetEndPoint(f4);
            e = WorldPt(e.x - nr.x * r, e.y - nr.y * r);
            const WorldPt along = Direction(d, e);
            const double k = r / Dot(nr, along);
            e = WorldPt(e.x + along.x * k, e.y + along.y * k);
            local.SetEndPoint(s4, e);
            local.SetStartPoint(f4, e);
        }
    }
    for (int i = 0; i < local.GetVertexCount() && local.GetSideCode(0) == local.GetSideCode(local.GetVertexCount() - 1);
         ++i)
        local.RotateEdgesRight();
    local.StoreReferencePoints();
    local.ComputeEdgeNormals();
    local.AlignSideEdges();
    copy = local;
    return 1;
}

bool CabinetUnit::FrontTreeHoldsShelf(Extended2DPoly& outline)
{
    if (!HasFrontDivision())
        return false;
    Extended2DPoly copy = outline;
    if (!GetFrontAufteilungModel()->LayoutFront(this, &copy, 0))
        return false;
    FrontNode* root = GetFrontAufteilungModel()->GetRootNode();
    return root && root->HasHorizontalDividerInSubtree();
}

void CabinetUnit::ComputeBoundaryLists(Extended2DPoly* outline)
{
    SpanValueTable& top = GetTopSpanTable();
    SpanValueTable& bottom = GetBottomSpanTable();
    SpanValueTable& left = GetLeftSpanTable();
    SpanValueTable& right = GetRightSpanTable();
    top.Clear();
    bottom.Clear();
    left.Clear();
    right.Clear();
    if (!outline || outline->GetVertexCount() == 0)
        return;
    const bool kindOne = GetPolygonKind() == 1;
    const double b = kindOne ? 0.0 : GetBottomInset();
    const double l = kindOne ? 0.0 : GetLeftInset();
    // One pass per middle side reaching the carcass (the span left of it), then the last span; without
    // division nodes one pass over the unit outline.
    std::vector<FrontNode*> divisions;
    if (FrontNode* root = GetFrontAufteilungModel()->GetRootNode())
        root->CollectCarcassMiddleSides(divisions);
    const int n = int(divisions.size());
    struct Source {
        Extended2DPoly outline;
        bool upper, lower, upperBreak, lowerBreak;
    };
    const auto sourceOf = [](FrontNode& node) {
        const bool paired = node.IsPaired();
        return Source{node.GetOutline(), node.GetKBOFlag(), node.GetKBUFlag(),
                      paired && (node.GetAbschlussKind1() != 0 || node.GetAbschlussKind3() != 0),
                      paired && (node.GetAbschlussKind2() != 0 || node.GetAbschlussKind4() != 0)};
    };
    for (int i = 0; i <= n; ++i) {
        Source source = n == 0 ? Source{*outline, HasTopBoard(), HasBottomBoard(), false, false}
                               : sourceOf(*divisions[size_t(i < n ? i : n - 1)]);
        if (i < n) {
            if (FrontNode* previous = divisions[size_t(i)]->FindPreviousSibling())
                source = sourceOf(*previous);
        }
        const double x0 = source.outline.GetPointsMinX() - l, x1 = source.outline.GetPointsMaxX();
        top.AddSpan(x0, x1, source.upper, source.upperBreak, false);
        bottom.AddSpan(x0, x1, source.lower, source.lowerBreak, false);
    }
    left.AddSpan(outline->GetPointsMinY() - b, outline->GetPointsMaxY(), HasLeftSide(), false, false);
    right.AddSpan(outline->GetPointsMinY() - b, outline->GetPointsMaxY(), HasRightSide(), false, false);
    if (FrontNode* root = GetFrontAufteilungModel()->GetRootNode())
        root->SetSpanTables(top, bottom, left, right);
    // Each pass only fills values; the bound keeps a table pair that feeds each other from cycling.
    for (int pass = 0; pass < kMaxPropagations; ++pass) {
        bool changed = left.Propagate(top, bottom, true);
        changed = right.Propagate(top, bottom, false) || changed;
        changed = top.Propagate(left, right, false) || changed;
        changed = bottom.Propagate(left, right, true) || changed;
        if (!changed)
            break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Placement of the members

void CabinetUnit::MoveMembers(const CADObject& object, double dx, double dy, double dz, bool reset)
{
    for (MCObjectHandle m : Members(object.GetHandle())) {
        if (Doc().GetObjectType(m) == ObjectType::kPluginObject)
            continue;
        Doc().Move3D(m, dx, dy, dz);
        if (reset)
            Doc().ResetObject(m);
    }
    if (reset)
        CADObject(object).Reset();
}

namespace {

// The bounds of a board's own body: the faces of its class inside its group, not the fittings drawn in
// it (a connector's bolt or a bracket reaches beyond the board and would lift the cabinet by its length).
bool BodyBounds(MCObjectHandle group, int32_t classIndex, WorldCube& cube)
{
    bool found = false;
    for (MCObjectHandle m : Members(group)) {
        if (Doc().GetObjectType(m) == ObjectType::kGroup) {
            found = BodyBounds(m, classIndex, cube) || found;
            continue;
        }
        WorldCube c;
        if (Doc().GetClassIndex(m) == classIndex && Doc().Get3DBounds(m, c)) {
            UniteCube(cube, c);
            found = true;
        }
    }
    return found;
}

// The host answers bounds with the object's placement applied, the members move in the object's own
// coordinates. A board turned in plan by other than a quarter has wider bounds in the drawing than in the
// object, so the members are measured with the placement taken off (and it is put back after).
class OwnFrameWhileMeasured {
public:
    explicit OwnFrameWhileMeasured(const CADObject& object) : fObject(object.GetHandle())
    {
        fPlaced = Doc().GetMatrix(fObject, fMatrix) && !fMatrix.IsIdentity() &&
                  Doc().SetMatrix(fObject, TransformMatrix::Identity());
    }
    ~OwnFrameWhileMeasured()
    {
        if (fPlaced)
            Doc().SetMatrix(fObject, fMatrix);
    }
    OwnFrameWhileMeasured(const OwnFrameWhileMeasured&) = delete;
    OwnFrameWhileMeasured& operator=(const OwnFrameWhileMeasured&) = delete;

private:
    MCObjectHandle fObject;
    TransformMatrix fMatrix;
    bool fPlaced = false;
};

}  // namespace

WorldPt3 CabinetUnit::AlignToInsertionPoint(const CADObject& object, int16_t insertionPoint, bool reset,
                                            const WorldRect* drawnPlan, double frontBefore, bool drawnInView)
{
    if (reset)
        CADObject(object).Reset();
    std::vector<int32_t> entries = {0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 74, 9};
    if (GetPolygonKind() == 2)
        entries.insert(entries.end(), {17, 18, 19, 20});
    std::vector<int32_t> carcassClasses, plinthClasses;
    for (int32_t entry : entries) {
        const int32_t index = DediroVedodir::Instance()->GetClassID(entry, false);
        if (index <= 0)
            continue;
        carcassClasses.push_back(index);
        if ((entry >= 10 && entry <= 14) || entry == 74 || entry == 9)
            plinthClasses.push_back(index);
    }

    WorldCube cube = EmptyCube();
    bool found = false, plinthFound = false;
    {
        const OwnFrameWhileMeasured ownFrame(object);
        for (MCObjectHandle m : Members(object.GetHandle())) {
            const int32_t classIndex = Doc().GetClassIndex(m);
            if (std::find(carcassClasses.begin(), carcassClasses.end(), classIndex) == carcassClasses.end())
                continue;
            WorldCube c = EmptyCube();
            if (Doc().GetObjectType(m) == ObjectType::kGroup ? BodyBounds(m, classIndex, c) || Doc().Get3DBounds(m, c)
                                                               : Doc().Get3DBounds(m, c))
                UniteCube(cube, c);
            Doc().ResetObject(m);
            found = true;
            plinthFound = plinthFound ||
                          std::find(plinthClasses.begin(), plinthClasses.end(), classIndex) != plinthClasses.end();
        }
        if (!found) {
            for (MCObjectHandle m : Members(object.GetHandle())) {
                if (Doc().GetClassIndex(m) <= 0)
                    continue;
                Doc().ResetObject(m);
                WorldCube c;
                if (Doc().Get3DBounds(m, c))
                    UniteCube(cube, c);
            }
        }
    }
    if (cube.maxX < cube.minX)
        cube.minX = cube.maxX = cube.minY = cube.maxY = cube.minZ = cube.maxZ = 0;
    if (drawnPlan && !drawnPlan->IsEmpty()) {
        cube.minX = drawnPlan->left;
        cube.maxX = drawnPlan->right;
        cube.minY = drawnPlan->bottom;
        cube.maxY = drawnPlan->top;
    }
    cube.minY -= frontBefore;

    WorldPt3 offset;
    offset.x = (insertionPoint & 2) ? -cube.maxX : -cube.minX;
    offset.y = (insertionPoint & 1) ? -cube.maxY : -cube.minY;
    // A unit drawn on a polygon stands on the floor the polygon is drawn on, as a placed one does: in plan, and
    // in the front or a side view, where the outline's foot is the floor (its top at the outline's height).
    const bool onFloor = (insertionPoint & 4) || (drawnPlan && !drawnPlan->IsEmpty()) || drawnInView;
    offset.z = onFloor ? -cube.minZ : -cube.maxZ;
    if (HasPlinth() && !plinthFound && !HasSidesToBottom())
        offset.z += GetPlinthHeight();
    offset.z += GetInsertionHeight();
    // A bottom cover on the plinth lifts the carcass by its thickness, as the handles' floor heights expect.
    if (HasPlinth() && HasBottomCover() && IsBottomCoverOnPlinth())
        offset.z += GetBottomCoverThickness();
    fCarcass->SetInsertionOffset(offset);
    MoveMembers(object, offset.x, offset.y, offset.z, reset);
    return offset;
}

// ---------------------------------------------------------------------------------------------------
// Plan

void MarkPlanExtent(const WorldRect& rect, const CADObject& object)
{
    for (const WorldPt& corner : {WorldPt(rect.left, rect.top), WorldPt(rect.right, rect.top),
                                  WorldPt(rect.left, rect.bottom), WorldPt(rect.right, rect.bottom)}) {
        const CADObject locus(Doc().CreateLocus2D(corner));
        if (!locus.IsValid())
            continue;
        PutIntoInvisibleClass(locus);
        Doc().AddToContainer(locus.GetHandle(), object.GetHandle());
    }
}

void CabinetUnit::DrawPlanLabel(const CADObject& object, const WorldCube& carcass, bool intoObject)
{
    TXString label;
    GetUnitIdText(label);
    const MCObjectHandle text = Doc().CreateText(WorldPt(0, 0), label);
    if (!text)
        return;
    const double size = GetText2DSize();
    ObjectVariable characterSize;
    characterSize.kind = ObjectVariable::kReal;
    characterSize.realValue = size;
    Doc().SetObjectVariable(text, TextVariable::kCharacterSize, characterSize);
    const double width = Doc().GetTextWidth(text);
    // The text hangs from its location point: a label at the bottom is raised by its own height.
    // A plan without members has no extent: the label then stands about the origin.
    const bool empty = carcass.maxX < carcass.minX;
    const double left = empty ? 0 : carcass.minX, right = empty ? 0 : carcass.maxX;
    const double bottom = empty ? 0 : carcass.minY, top = empty ? 0 : carcass.maxY;
    WorldPt at;
    switch (GetText2DPosition()) {
    case 0: at = WorldPt(left + 20, bottom + size + 10); break;
    case 1: at = WorldPt(right - 20 - width, bottom + size + 10); break;
    case 2: at = WorldPt(left + 20, top - 10); break;
    case 3: at = WorldPt(right - 20 - width, top - 10); break;
    default: at = WorldPt((left + right) / 2 - width / 2, (bottom + top) / 2 + size / 2); break;
    }
    Doc().Move2D(text, at.x, at.y);
    if (intoObject)
        Doc().AddToContainer(text, object.GetHandle());
}

void CabinetUnit::DrawPlan(const CADObject& object, bool reset, Extended2DPoly*, bool planIntoObject)
{
    PlanCollection plan;
    plan.excluded = ReadPlanExclusions();
    for (int32_t entry = 0; entry <= 3; ++entry) {
        const int32_t index = DediroVedodir::Instance()->GetClassID(entry, false);
        if (index > 0)
            plan.carcassClasses.push_back(index);
    }
    CollectPlan(object.GetHandle(), plan);
    if (plan.carcass.maxX < plan.carcass.minX)
        plan.carcass = plan.total;

    GPCPolygonList contours;
    for (const std::vector<WorldPt3>& points : plan.polygons) {
        GPCContour contour;
        double area = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            const WorldPt3& a = points[i];
            const WorldPt3& b = points[(i + 1) % points.size()];
            area += Round3(a.x) * Round3(b.y) - Round3(b.x) * Round3(a.y);
            contour.AddVertex(Round3(a.x), Round3(a.y));
        }
        area = std::fabs(area) / 2;
        if (area > 1 && area < 99980001)
            contours.Append(new GPCPolygon(contour));
    }
    const bool intoObject = object.IsSymbolDefinition() || planIntoObject;
    const TXString class2D = TextFromHostString(fCarcass->GetClass2DName());
    const int32_t class2DIndex = class2D.IsEmpty() ? -1 : Host().Classes().FindClass(class2D);
    if (contours.GetCount() > 0) {
        GPCPolygon united;
        contours.UnionAll(united);
        for (int i = 0; i < united.GetContourCount(); ++i) {
            GPCContour contour;
            united.GetContour(contour, i);
            const MCObjectHandle polygon = Doc().CreatePolygon();
            if (!polygon)
                continue;
            for (int v = 0; v < contour.GetCount(); ++v)
                Doc().AddVertex(polygon, WorldPt(contour.GetX(v), contour.GetY(v)), VertexType::kCorner, 0, false);
            Doc().SetClosed(polygon, true);
            if (intoObject)
                Doc().AddToContainer(polygon, object.GetHandle());
            if (class2DIndex > 0)
                CADObject(polygon).SetClass(class2DIndex);
        }
    }
    if (plan.total.maxX >= plan.total.minX)
        MarkPlanExtent(WorldRect(plan.total.maxY, plan.total.minX, plan.total.minY, plan.total.maxX), object);
    if (Has2DRectangleName())
        DrawPlanLabel(object, plan.carcass, intoObject);
    if (reset)
        CADObject(object).Reset();
}

// ---------------------------------------------------------------------------------------------------
// The passes

uint8_t CabinetUnit::Regenerate(Extended2DPoly* outline, const CADObject& object, bool reset, bool trial, bool plan,
                                bool planIntoObject)
{
    const MCObjectHandle handle = object.GetHandle();
    const bool hostState = Doc().GetObjectVariable(handle, ObjectStateVariable::kHostState).boolValue;

    RegisterUnitId();
    if (fUnitIdFormula.IsEmpty() || fPartIdFormula.IsEmpty())
        LoadIdFormulas();
    if (outline && outline->IsRotated()) {
        outline->RestoreReferencePoints();
        outline->RotatePoints(-outline->GetRotationAngle());
        outline->OrderEdges();
        outline->ComputeEdgeNormals();
    }
    if (outline) {
        outline->OrderEdges();
        outline->AlignSideEdges();
        // See PrepareOutline: edges, reference points and normals follow the carcass size.
        outline->SetSize3D(GetWidth(), GetHeight(), GetDepth());
    }
    ComputeHoleRowGrid();
    GetFrontAufteilungModel()->FreeTree();
    SaveOutline(outline);
    // A unit drawn on a polygon in plan stands on it: the polygon holds the doors on its front edges and the
    // carcass behind them, so the insets' shift of the front (or of any side) must not move the unit.
    WorldRect drawnPlan;
    if (outline && GetPolygonKind() == 2 && outline->GetKind() == 0)
        drawnPlan = DrawnPlanExtent(*outline);
    if (outline)
        ApplyOutlineInsets(*outline);

    Extended2DPoly copy = outline ? *outline : Extended2DPoly();
    AdjustObliqueOutline(copy);
    fColorTable->SetFlag(fCarcass->GetColorTableOption());
    fColorTable->ImportTextures();
    // A front division that cannot be laid out is switched off; the rest is still built.
    if (HasFrontDivision() && !GetFrontAufteilungModel()->LayoutFront(this, &copy, 0))
        SetHasFrontDivision(false);
    ComputeBoundaryLists(outline);
    ResetRunningNumber();
    // The connectors of the front division and the markers their boards leave in the position lists
    // belong to this regeneration only.
    fLeftSidePositions->Clear();
    fRightSidePositions->Clear();
    FrontFittingsPlacer fittingsPlacer(this);
    uint8_t frontResult = 0;
    if (HasFrontDivision()) {
        CADObjectGroup container(object.GetHandle());
        frontResult = GetFrontAufteilungModel()->BuildFrontParts(this, &copy, &container, false, trial);
        // A trial pass that shows a front open is discarded: its fittings would be lost work.
        const bool fittingsAllowed = !trial || frontResult == 0;
        if (fittingsAllowed)
            fittingsPlacer.PlaceJoints(&copy, object.GetHandle());
    }
    if (outline && outline->GetKind() == 2)
        copy.SetZRange(outline->GetZMin(), outline->GetZMax());
    const bool keepJoint = (outline && outline->GetKind() == 0 && outline->HasObliqueCorners()) ||
                           (copy.GetKind() == 2 && copy.HasObliqueCorners() && !HasTopBoard());
    if (!keepJoint)
        SetCarcassJointKind('M');

    if (outline && HasLeftSide())
        fLeftSideBuilder->Build(*outline, object);
    if (outline && HasRightSide())
        fRightSideBuilder->Build(*outline, object);
    fTraverseBuilder->Build(&copy, object);
    if (HasBottomBoard())
        fBottomTopBuilder->Build(copy, object);
    // Only where fittings are allowed, once the carcass and the fronts are built, before the face frame, the
    // back with its connectors and the parts around the carcass: the carcass joints' fittings; the front fittings' first pass over the
    // front tree (the hinges, which fill the sides' plate lists); the sides' mounting plates from those
    // lists; the sides' 32 mm rows; the front fittings' second pass (the middle sides' rows around the
    // plates, studs and fixed boards the passes before marked).
    if (!trial || frontResult == 0) {
        CarcassFittingsBuilder carcass(this);
        carcass.BuildJointFittings(copy, object.GetHandle());
        if (HasFrontDivision())
            fittingsPlacer.PlaceHinges(object.GetHandle());
        carcass.BuildMountingPlates();
        carcass.MarkRunnerHoles();
        carcass.BuildHoleRows();
        if (HasFrontDivision())
            fittingsPlacer.PlaceMiddleSideHoleRows(object.GetHandle());
    }
    if (GetFaceFrameKind() != 'N')
        fInteriorModel->BuildFaceFrame(&copy, object);
    // The back, then its connectors and dowels when this pass places fittings.
    if (HasBack()) {
        fBackModel->Build(outline, object);
        if (!trial || frontResult == 0)
            BackConnectorLayout(this).Run(object);
    }
    fFillingsModel->Build(&copy, object);
    if (HasPlinth()) {
        fPlinthModel->Build(&copy, object);
        // The plinth pins, as every fitting, only where the front fittings may be placed.
        if (!trial || frontResult == 0) {
            PlinthCornerPinPlacer corners(this);
            if (corners.HasPin())
                corners.Run(&copy, object);
            PlinthSidePinPlacer sides(this);
            if (sides.HasPin())
                sides.Run(&copy, object);
        }
    }
    if (HasCover() || fTopModel->GetRecord()->HasBottomCover())
        fTopModel->BuildCovers(&copy, object);
    // Then the compartments' clothes rails: rods and bearings.
    if (HasFrontDivision() && GetFrontAufteilungModel()->GetRootNode()) {
        ClothesRailBuilder rails(this, object.GetHandle());
        rails.SetModel(GetFrontAufteilungModel());
        rails.Build();
    }

    if (outline && outline->IsRotated()) {
        for (MCObjectHandle m : Members(handle))
            Doc().RotateInPlan(m, WorldPt(0, 0), outline->GetRotationAngle());
        if (reset)
            CADObject(object).Reset();
    }
    // A unit drawn on a polygon in the front or a side view counts its depth from its doors' face, as one
    // drawn in plan: the front inset the carcass stands behind is the doors' room.
    const bool drawnInView = outline && GetPolygonKind() == 2 && outline->GetKind() != 0;
    AlignToInsertionPoint(object, GetInsertionPoint(), reset, &drawnPlan, drawnInView ? GetFrontInset() : 0,
                          drawnInView);
    RestoreOutline(outline);
    if ((trial || frontResult == 0) && Has2DRectangle() && plan)
        DrawPlan(object, reset, outline, planIntoObject);
    WriteRecords(outline, object);
    if (fMirrored)
        Mirror(outline);
    if (reset)
        CADObject(object).Reset();
    if (!fRefreshRect.IsEmpty())
        Doc().RedrawRect(fRefreshRect);
    if (object.IsSymbolDefinition()) {
        char name[256] = {};
        GetUnitName(name);
        CADObject(object).SetName(TXString(name));
    }
    ObjectVariable state;
    state.kind = ObjectVariable::kBool;
    state.boolValue = hostState;
    // Edits of the cached custom groups reach their files.
    UnitGroupManager::Instance()->SaveAllGroups();
    GetFrontAufteilungModel()->FreeTree();
    Doc().SetObjectVariable(handle, ObjectStateVariable::kHostState, state);
    *fUnitSymbol = CADSymbol(object);
    return frontResult;
}

uint8_t CabinetUnit::RegeneratePasses(Extended2DPoly* outline, const CADObject& object, bool reset, bool plan,
                                      bool planIntoObject)
{
    if (!Has2DRectangle())
        return Regenerate(outline, object, reset, false, plan, planIntoObject);
    const uint8_t first = Regenerate(outline, object, reset, true, plan, planIntoObject);
    if (first == 0)
        return first;
    DeleteMembers(object.GetHandle(), true);
    CADObject(object).RemoveDataObjects(UnitRecordTags::kRecordObject);
    return Regenerate(outline, object, reset, false, plan, planIntoObject);
}

void CabinetUnit::ClearForRebuild(Extended2DPoly* outline, const CADObject& object)
{
    WorldRect view;
    fRefreshRect = WorldRect();
    if (Doc().GetDrawingRect(view))
        fRefreshRect = WorldRect(view.top * 2, view.left * 2, view.bottom * 2, view.right * 2);
    DeleteMembers(object.GetHandle(), false);
    CADObject(object).RemoveDataObjects(UnitRecordTags::kRecordObject);
    if (outline)
        fOutlineKind = outline->GetKind();
    RezevaVozazezOdoziderezi::Instance()->SetFrontEditorActive(false);
}

void CabinetUnit::RegenerateObject(Extended2DPoly* outline, const CADObject& object, bool reset, bool plan,
                                   bool planIntoObject)
{
    ClearForRebuild(outline, object);
    RegeneratePasses(outline, object, reset, plan, planIntoObject);
    CADObject(object).Reset();
}

void CabinetUnit::RegenerateObjectOnce(Extended2DPoly* outline, const CADObject& object)
{
    ClearForRebuild(outline, object);
    Regenerate(outline, object, true, false, true, false);
    CADObject(object).Reset();
}

CADSymbol CabinetUnit::MakeSymbolUnit(Extended2DPoly* outline)
{
    char name[CADSymbol::kNameBufferSize] = {};
    GetUnitName(name);
    name[63] = '\0';
    CADSymbol symbol(name);
    if (symbol.IsNone())
        return symbol;
    SetUnitName(name);
    RegenerateTwoPass(outline, symbol, true);
    symbol.Reset();
    return symbol;
}

void CabinetUnit::RegenerateTwoPass(Extended2DPoly* outline, const CADObject& object, bool reset)
{
    RegeneratePasses(outline, object, reset, true, false);
}
