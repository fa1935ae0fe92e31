/*
 * Rebuilds a worktop plug-in object from its path, parameters and stored records. Regenerate
 * drives it: it checks the path, loads the saw cuts, brings path and stored edge kinds into step,
 * computes edges and pieces, refits accessories if the geometry changed and saves the caches.
 * BuildSimple or BuildProfiled then makes the solids, and both hand them to BuildGeometry, which
 * joins, lifts, cuts and splits them. The steps share fEdges, fPieces, fSawCuts and fPartOutlines,
 * so their order matters. Free functions at the end name new worktops and apply a chosen profile.
 */
#include "worktop/LWWorktop.h"

#include <cmath>
#include <set>
#include <string>

#include "bodies/IClassesManager.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "geometry/VWPolyLine3D.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "hostobjects/pio/PIOCacheGroups.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostTraversal.h"
#include "sdk/IHostUndo.h"
#include "worktop/ArbeitsplattenMopsenDialogLW.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopBodyBuilder.h"
#include "worktop/WorktopCuttingList.h"
#include "worktop/WorktopEdgePolygons.h"
#include "worktop/WorktopEdgeProfileBody.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopParts.h"
#include "worktop/WorktopPieces.h"
#include "worktop/WorktopProfiles.h"
#include "worktop/WorktopQueries.h"
#include "worktop/WorktopSegments.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Tolerance for matching a new edge to a stored one, ten times tighter than kSamePoint, which
// serves the other comparisons.
constexpr double kOnEdge = 1e-8;
constexpr double kSamePoint = 1e-7;
// Class kinds of the worktop's geometry.
constexpr int32_t kBoardClassKind = 0, kProfileClassKind = 1, k2DPartClassKind = 2;
// Host type of a symbol folder.
constexpr int16_t kSymbolFolderType = 92;

// The worktop last passed to MarkWorktopCreated, compared by handle. Regenerate names that object,
// and the next profiled build clears the mark, whichever worktop it belongs to.
MCObjectHandle gLastCreated = nullptr;

IHostDocument& Doc() { return Host().Document(); }

VWObjectHandle PathOf(const VWObjectHandle& object)
{
    return VWObjectHandle(Host().PluginObjects().GetPluginPath(object.GetHandle()));
}

TXString TextField(const VWObjectHandle& object, int16_t index)
{
    TXString text;
    GetWorktopTextParameter(object, text, index);
    return text;
}

bool BoolField(const VWObjectHandle& object, int16_t index)
{
    bool value = false;
    GetWorktopBoolParameter(object, value, index);
    return value;
}

// Has the manager create the class of this kind before assigning by name. An unset object or a
// missing class manager leaves everything as it is.
void AssignClass(const VWObjectHandle& object, int32_t kind, const TXString& name)
{
    if (!object.IsSet())
        return;
    if (const auto manager = QueryHostInterface<IClassesManager>()) {
        manager->CreateClass(kind);
        manager->AssignClassByName(object.GetHandle(), name);
    }
}

// Measures p against the line through a and b: along is its distance from a in the direction of b,
// across its distance off the line. For a (0,0), b (10,0) and p (4,0.5) they are 4 and 0.5. A
// segment no longer than the tolerance is treated as the point a, which also avoids dividing by
// zero.
bool OnSegment(const WorldPt& p, const WorldPt& a, const WorldPt& b, double tolerance)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length <= tolerance)
        return std::hypot(p.x - a.x, p.y - a.y) <= tolerance;
    const double along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length;
    const double across = std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
    return across <= tolerance && along >= -tolerance && along <= length + tolerance;
}

// Clockwise by area, without repeated vertices. A vertex on a straight edge stays: the user added it to
// split the edge.
VWPolyLine CleanPath(const VWObjectHandle& path)
{
    VWPolyLine line(path.GetHandle());
    line.RemoveDuplicateVertices();
    line.MakeClockwiseByArea();
    return line;
}

// Direction from the second point to the first, in degrees.
double DirectionAngle(const WorldPt& first, const WorldPt& second)
{
    // The difference runs from second to first, so (0,0) and (10,0) give 180, not 0.
    return std::atan2(first.y - second.y, first.x - second.x) * 180 / kPi;
}

}  // namespace

RegisteredOperation<bool(MaterialDialogValues&, const TXString&)>& WorktopMaterialServices::LoadDefaults()
{
    // A function-local static, built on the first call, so every caller gets the same operation
    // object.
    static RegisteredOperation<bool(MaterialDialogValues&, const TXString&)> operation("LoadWorktopDefaultMaterial");
    return operation;
}

LWWorktop::LWWorktop(const VWObjectHandle& object) : fObject(object) {}

LWWorktop::~LWWorktop() = default;

std::unique_ptr<LWWorktop> CreateWorktopForObject(const VWObjectHandle& object)
{
    return std::make_unique<LWWorktop>(object);
}

// Accepts a polygon, polyline or 3D polygon whose vertices are all plain corners and which does
// not cross itself; a single curved vertex rejects the path.
bool LWWorktop::IsPathValid() const
{
    const VWObjectHandle path = PathOf(fObject);
    if (!path.IsSet())
        return false;
    const int16_t type = path.GetType();
    if (type != ObjectType::kPolygon && type != ObjectType::kPolyline && type != ObjectType::kPolygon3D)
        return false;
    const VWPolyLine line(path.GetHandle());
    for (int16_t i = 0; i < line.GetVertexCount(); ++i)
        if (line.GetVertex(i).type != VertexType::kCorner)
            return false;
    return !line.HasSelfCrossing();
}

namespace {

// The class fields of a worktop and the class each gets when empty, in the order they are given.
const struct {
    int16_t field;
    int16_t text;
} kClassDefaults[] = {{WorktopField::kText14, kClassWorktopBoard},
                      {WorktopField::kText13, kClassWorktopProfile},
                      {WorktopField::kText17, kClassWorktop2DPart}};

}  // namespace

// Fills the class defaults of the record format, looked up by name when none is passed. Only empty
// defaults are written, so a class already set there stays and repeated calls change nothing.
void LWWorktop::SetRecordDefaults(MCObjectHandle format)
{
    IHostRecords& records = Host().Records();
    if (!format)
        format = records.GetRecordFormat(kWorktopObjectName);
    if (!format)
        return;
    for (const auto& d : kClassDefaults)
        if (records.GetRecordFieldDefault(format, d.field).IsEmpty())
            records.SetRecordFieldDefault(format, d.field, GetClassListString(d.text));
}

// Applies the same rule to the record of a single object instead of the format's defaults.
void LWWorktop::SetDefaultClasses(MCObjectHandle parameterRecord) const
{
    if (!parameterRecord)
        return;
    IHostRecords& records = Host().Records();
    for (const auto& d : kClassDefaults)
        if (records.GetRecordField(parameterRecord, d.field).IsEmpty())
            records.SetRecordField(parameterRecord, d.field, GetClassListString(d.text));
}

// Looks at the edge polygons in the object's profile group. Regenerate converts those polygons and
// then removes them from the object.
bool LWWorktop::HasCompleteSides() const
{
    return HasProfileEdgePolygons(Host().PluginObjects().GetPluginProfileGroup(fObject.GetHandle()));
}

// Gives the lift for thickness t and profile height h. Side code 0 takes the plain difference,
// even a negative one: t 30, h 40 gives -10. For other codes a profile higher than the board gives
// 0, while t 40, h 30 gives 10.
double LWWorktop::VerticalOffset(int16_t sideCode, double t, double h)
{
    if (sideCode == 0)
        return t - h;
    return t > h || std::fabs(t - h) <= kSamePoint ? t - h : 0;
}

// With side code 0 the flag has no effect and the profile counts as part of the board.
bool LWWorktop::IsProfileSeparate() const
{
    return GetWorktopSideCode(fObject) != 0 && BoolField(fObject, WorktopField::kFlag15);
}

void LWWorktop::ImportProfile() const
{
    TXString name;
    GetWorktopProfileName(fObject, name);
    if (name.IsEmpty())
        return;
    // An object of that name in the document wins over the profile resource, so the resource is
    // searched only when the document has none.
    MCObjectHandle profile = Doc().GetNamedObject(name);
    if (!profile)
        profile = FindWorktopProfileResource(name);
    if (!profile)
        return;
    const VWObjectHandle folder(VWObjectHandle::GetOrCreateSymbolFolder(GetDialogControlString(kCtlProfiles)));
    // The parent test keeps a profile that is already in the folder from being moved again on each
    // regeneration.
    if (folder.IsSet() && folder.GetType() == kSymbolFolderType && VWObjectHandle(profile).GetParent() != folder)
        VWObjectHandle(profile).AddToContainer(folder);
}

void LWWorktop::ReplacePath(const VWPolyLine& vertices) const
{
    const VWObjectHandle old = PathOf(fObject);
    // Fewer than three vertices enclose no area, so the existing path is kept.
    if (!old.IsSet() || vertices.GetVertexCount() < 3)
        return;
    const MCObjectHandle polygon = vertices.CreateHostObject(true);
    if (!polygon)
        return;
    // The host swaps the path in its container; the old one goes.
    Host().PluginObjects().SetPluginPath(fObject.GetHandle(), polygon);
    // The old path is deleted only while its handle still reports a type and the object reads back
    // a different path; otherwise the path in use could be deleted.
    if (Doc().GetObjectType(old.GetHandle()) != 0 && PathOf(fObject) != old)
        Doc().DeleteObject(old.GetHandle(), false);
}

// Handles two cases. If the vertex count differs from the stored one and more than three are
// stored, the edge kinds are carried over to the new edges and path and cache are rewritten
// together. Otherwise the path is at most put back on the stored vertices, and the cache is not
// saved here.
void LWWorktop::UpdateSegments()
{
    const VWObjectHandle path = PathOf(fObject);
    if (!path.IsSet())
        return;
    VWPolyLine line = CleanPath(path);
    WorktopSegmentCache cache(fObject);
    cache.LoadFromOwner();
    WorktopSegments segments;
    SegmentVertices stored;
    cache.CopyKindsTo(segments);
    cache.CopyVerticesTo(stored);
    const int16_t n = line.GetVertexCount();
    const int16_t m = stored.GetCount();
    if (n != m && m > 3) {
        fPathEdited = fGeometryChanged = true;
        // Each new edge takes the kind of the first stored edge that holds both its ends.
        std::vector<int16_t> kinds;
        for (int16_t i = 0; i < n; ++i) {
            const WorldPt a = line.GetVertexPoint(i), b = line.GetVertexPoint(int16_t((i + 1) % n));
            int16_t kind = 0;
            for (int16_t k = 0; k < m && k < segments.GetCount(); ++k) {
                const WorldPt p = stored.GetPoint(k), q = stored.GetPoint(int16_t((k + 1) % m));
                // Both ends must lie on the same stored edge. If a vertex is added on stored edge
                // 0, both halves take the kind of edge 0. An edge that cuts off a corner has its
                // ends on two edges, keeps 0 and is left to FillUndefinedKinds.
                if (OnSegment(a, p, q, kOnEdge) && OnSegment(b, p, q, kOnEdge)) {
                    kind = segments.GetKind(k);
                    break;
                }
            }
            kinds.push_back(kind);
        }
        WorktopSegments remapped(kinds);
        remapped.FillUndefinedKinds();
        if (!remapped.HasAllFourKinds())
            remapped.AssignQuarterKinds();
        const int start = remapped.LastRunStart(kWorktopEdgeRight);
        remapped.RotateKinds(start + 1, false);
        // The vertices begin where the kinds now begin, so each kind stays on the edge from its vertex.
        const int first = start >= 0 ? start : n - 1;
        // The index wraps round the outline: with five vertices and first 3 the order becomes 3,
        // 4, 0, 1, 2. A negative start makes the last vertex the first.
        VWPolyLine rotated;
        for (int16_t i = 0; i < n; ++i)
            rotated.AddVertex(line.GetVertexPoint(int16_t((first + i) % n)));
        ReplacePath(rotated);
        SegmentVertices vertices;
        vertices.SetFromPolyline(rotated);
        // The cache loaded above still holds the old pairs, so a second one is filled with the
        // rotated vertices and their kinds and saved to the same owner.
        WorktopSegmentCache fresh(fObject);
        fresh.SetAligned(true);
        fresh.SetPairs(vertices, remapped);
        fresh.SaveToOwner();
        return;
    }
    // A path whose vertices all lie on the stored outline, from the same first vertex, takes the stored
    // vertices back.
    if (m == 0 || n == 0 || !PointsEqualWithin(stored.GetPoint(0), line.GetVertexPoint(0), kSamePoint))
        return;
    // The first vertex is appended again so that the closing edge is tested like the others.
    VWPolyLine closed(line);
    closed.AddVertex(line.GetVertexPoint(0));
    for (int16_t k = 0; k < m; ++k) {
        bool on = false;
        for (int16_t i = 0; i + 1 < closed.GetVertexCount() && !on; ++i)
            on = OnSegment(stored.GetPoint(k), closed.GetVertexPoint(i), closed.GetVertexPoint(int16_t(i + 1)), kSamePoint);
        // One stored vertex off the present path means that the shape really differs, so the path
        // stays as drawn.
        if (!on)
            return;
    }
    VWPolyLine back;
    for (int16_t k = 0; k < m; ++k)
        back.AddVertex(stored.GetPoint(k));
    // An unchanged path is not replaced, which spares a swap of the host object on each
    // regeneration.
    if (!back.IsSameAs(line))
        ReplacePath(back);
}

// Asks whether each vertex of the path is found among the stored ones. A stored vertex that the
// path has lost does not show here, and without stored kinds the answer is false.
bool LWWorktop::HasPathChanged() const
{
    WorktopSegmentCache cache(fObject);
    cache.LoadFromOwner();
    if (!cache.HasKinds())
        return false;
    const VWObjectHandle path = PathOf(fObject);
    if (!path.IsSet())
        return false;
    SegmentVertices stored;
    cache.CopyVerticesTo(stored);
    const VWPolyLine line = CleanPath(path);
    for (int16_t i = 0; i < line.GetVertexCount(); ++i) {
        int16_t at = -1;
        if (!stored.FindPoint(line.GetVertexPoint(i), at))
            return true;
    }
    return false;
}

// Loads its own copy of the cache, so it compares with the box corner of the last save; Regenerate
// saves the new corners only after this step. With the stored corner at (0,100) and the present
// one at (-50,100), the accessories are moved by (50,0).
void LWWorktop::RefitAccessories()
{
    const VWObjectHandle path = PathOf(fObject);
    WorktopSegmentCache cache(fObject);
    cache.LoadFromOwner();
    SegmentVertices corners;
    cache.CopyBoxCornersTo(corners);
    if (path.IsSet() && corners.GetCount() > 0) {
        const WorldRect box = path.Get2DBounds();
        const WorldPt now(box.left, box.top);
        const WorldPt was = corners.GetPoint(0);
        if (!PointsEqualWithin(now, was, kSamePoint))
            LWWorktopAccessory(fObject).MoveAll(WorldPt(was.x - now.x, was.y - now.y));
    }
    WorktopParts parts(fEdges.get(), fPieces.get());
    // The entries are captured before the object's own are cleared, and the corrections run on the
    // captured parts. Clearing first would leave ApplyTo nothing to write back.
    parts.Capture(fObject);
    parts.DropConnectorsOffOutline(fObject);
    parts.PlaceConnectors(fObject, fSawCuts);
    parts.ClearAccessories(fObject);
    parts.ApplyTo(fObject);
}

// Returns 0 on success and -2 for an unusable path. The path is tested first, before records, cuts
// or solids are touched, and once more at the end because steps in between can replace it.
int16_t LWWorktop::Regenerate()
{
    EnsureObjectUUID(fObject);
    if (!IsPathValid())
        return -2;
    SetRecordDefaults();
    // A worktop placed on a path of its own is named as the worktop command names its worktops.
    if (gLastCreated == fObject.GetHandle())
        NameNewWorktop(fObject);
    WorktopSawCache saws(fObject);
    saws.LoadAll();
    // The cuts must be in fSawCuts before ComputePieces and RefitAccessories, which are both
    // handed this list.
    fSawCuts.clear();
    saws.CopyCutsTo(fSawCuts);
    const bool selected = Doc().IsSelected(fObject.GetHandle());
    ImportProfile();
    if (HasCompleteSides()) {
        // The outline is read from the edge polygons, so the shift of the accessories has to come
        // before these are converted and removed. An outline with a vertex at (0,0) needs no
        // shift.
        VWPolyLine outline;
        ReadProfileEdgeOutline(fObject, outline);
        if (outline.GetVertexCount() > 0 && !outline.HasVertex(WorldPt(0, 0)))
            LWWorktopAccessory(fObject).ShiftAll(outline.GetVertexPoint(0));
        ConvertProfileEdgePolygons(fObject);
        RemoveProfileEdgePolygons(fObject);
    }
    LWWorktopAccessoryList(fObject).Upgrade();
    // Comes before the edges are built and the cache is loaded, since it can replace the path and
    // save new vertices and kinds.
    UpdateSegments();
    fEdges = std::make_unique<LWWorktopEdges>(fObject);
    fEdges->Update();
    WorktopSegmentCache cache(fObject);
    cache.LoadFromOwner();
    // The earlier flag must survive: when UpdateSegments has remapped the edges it has also saved
    // the new vertices, so HasPathChanged alone would find them all and answer false.
    fGeometryChanged = fGeometryChanged || HasPathChanged();
    fPieces = std::make_unique<WorktopPieces>(fObject, fEdges.get(), fGeometryChanged);
    VWPolyLineList pieces;
    fPieces->ComputePieces(pieces, fSawCuts);
    for (const auto& piece : pieces)
        fPartOutlines.push_back(std::make_unique<VWPolyLine>(*piece));
    if (fGeometryChanged) {
        // The vertices go into fOutlineCache as they were loaded, before RefreshVertices renews
        // them in the cache.
        SegmentVertices vertices;
        cache.CopyVerticesTo(vertices);
        vertices.AddToPolyline(fOutlineCache);
        RefitAccessories();
        cache.RefreshVertices();
    }
    cache.TakeBoxCorners();
    cache.SaveToOwner();
    // The cuts are written back only after the pieces and connectors have been worked out with
    // them; the old records go first so that the list replaces them.
    saws.RemoveAllRecords();
    saws.ReplaceCuts(fSawCuts);
    saws.SaveAll();
    // Both conditions are needed, so a worktop with three vertices takes the simple way even if it
    // has side geometry.
    if (HasWorktopSideGeometry(fObject) && HasMoreThanThreeVertices(fObject))
        BuildProfiled();
    else
        BuildSimple();
    Doc().SetSelected(fObject.GetHandle(), selected);
    // Cleared only after the build, because BuildGeometry tests this list to decide how to class
    // and orient the solids.
    fSawCuts.clear();
    return IsPathValid() ? 0 : -2;
}

// Runs the profile round the whole outline. The third solid is passed unset; BuildGeometry fills
// it when body and profile are joined.
void LWWorktop::BuildSimple()
{
    WorktopBodyBuilder builder(fObject, fEdges.get());
    builder.BuildWholeOutline();
    WorktopEdgeProfileBody profile(fObject, fEdges.get());
    profile.BuildAllRound();
    BuildGeometry(builder.GetBody(), profile.GetResult(), VWObjectHandle());
}

void LWWorktop::BuildProfiled()
{
    WorktopBodyBuilder builder(fObject, fEdges.get());
    builder.BuildProfiledBody();
    WorktopEdgeProfileBody profile(fObject, fEdges.get());
    profile.Build();
    BuildGeometry(builder.GetBody(), profile.GetResult(), VWObjectHandle());
    // BuildSimple has no such call, so the mark of a new worktop stays until a profiled build
    // takes place.
    ApplyDefaultMaterial();
}

void LWWorktop::UpdateSymbolCache() const
{
    // Collects the profile's name and those of the accessory templates, the symbols whose
    // instances the cache is to hold.
    TXStringArray names;
    names.Append(TextField(fObject, WorktopField::kProfile));
    for (const TXString& name : LWWorktopAccessoryList(fObject).GetTemplateNames())
        names.Append(name);
    // The instances live in the group attached to the worktop, which the host keeps and does not draw; left
    // among its members they would be drawn at its origin.
    PIOCacheGroups groups(fObject);
    // The old instances are removed before the rebuild, so that symbols no longer named do not
    // linger beside the new ones.
    groups.RemoveSymbolInstanceCache();
    SymbolInstanceCache cache(&groups, names);
    cache.Rebuild();
    cache.AddToContainer();
    groups.AttachContainer();
}

// A profile that is not separate takes the board's class, since it ends up in one solid with the
// board.
void LWWorktop::AssignClasses(const VWObjectHandle& body, const VWObjectHandle& profile) const
{
    const TXString board = TextField(fObject, WorktopField::kText14);
    AssignClass(body, kBoardClassKind, board);
    if (IsProfileSeparate())
        AssignClass(profile, kProfileClassKind, TextField(fObject, WorktopField::kText13));
    else
        AssignClass(profile, kBoardClassKind, board);
}

// Without a profile name, or when the document has no object of that name, nothing moves.
// BuildGeometry calls this before the plan group is made, so the duplicates there already carry
// the lift.
void LWWorktop::ApplyVerticalOffset(const VWObjectHandle& body, const VWObjectHandle& profile,
                                    const VWObjectHandle& united) const
{
    const TXString name = TextField(fObject, WorktopField::kProfile);
    if (name.IsEmpty() || !Doc().GetNamedObject(name))
        return;
    double t = 0;
    GetWorktopThickness(fObject, t);
    const double d = VerticalOffset(GetWorktopSideCode(fObject), t, GetWorktopProfileHeight(name));
    // When a joined solid exists it alone is moved, as it already contains body and profile.
    if (united.IsSet()) {
        united.Move3D(0, 0, d);
        return;
    }
    if (body.IsSet())
        body.Move3D(0, 0, d);
    if (profile.IsSet())
        profile.Move3D(0, 0, d);
}

// Gives the host a group for the plan view that holds the outline and one solid. It works on
// duplicates, so the model's own solids remain for the cutting and splitting that follow.
void LWWorktop::BuildPlanGroup(const VWObjectHandle& body, const VWObjectHandle& profile,
                               const VWObjectHandle& united) const
{
    if (!fEdges || !fEdges->GetOutline())
        return;
    const VWObjectHandle outline(VWPolyLine(*fEdges->GetOutline()).CreateHostObject(true));
    VWObjectHandle solid;
    // Separate solids are joined here for the plan only; in the model they stay two objects.
    if (IsProfileSeparate() && body.IsSet() && profile.IsSet()) {
        const VWObjectHandle a = profile.Duplicate(), b = body.Duplicate();
        a.AddToContainer(fObject);
        b.AddToContainer(fObject);
        MCObjectHandle sum = nullptr;
        Doc().SolidOperation(a.GetHandle(), b.GetHandle(), SolidOperation::kAdd, sum);
        solid = VWObjectHandle(sum);
    } else if (united.IsSet()) {
        solid = united.Duplicate();
    } else if (body.IsSet()) {
        solid = body.Duplicate();
    }
    VWObjectHandle group;
    group.CreateGroup();
    if (!group.IsSet())
        return;
    if (outline.IsSet())
        outline.AddToContainer(group);
    if (solid.IsSet())
        solid.AddToContainer(group);
    Host().PluginObjects().SetPluginPlanGroup(fObject.GetHandle(), group.GetHandle());
}

// Turns the textures of an uncut worktop to its front edge. With a front angle of 180 the body
// gets 90; with side code 0 and no accessories it gets -90 whatever the angle.
void LWWorktop::OrientTextures(const VWObjectHandle& body, const VWObjectHandle& profile,
                               const VWObjectHandle& united) const
{
    if (!fEdges)
        return;
    const double f = GetWorktopFrontAngle(fObject, fEdges.get());
    const int16_t code = GetWorktopSideCode(fObject);
    const bool separate = BoolField(fObject, WorktopField::kFlag15);
    if (body.IsSet())
        body.SetTextureRotation(code != 0 || LWWorktopAccessoryList(fObject).HasEntries() ? f - 90 : -90);
    // The profile is turned only for code 15 when separate or code 3 when joined, and not for a
    // front angle of practically 0.
    if (profile.IsSet() && ((code == 15 && separate) || (code == 3 && !separate)) && std::fabs(f) > kSamePoint)
        profile.SetTextureRotation(f);
    if (united.IsSet() && united.IsValid())
        united.SetTextureRotation(f - 90);
}

// Solids and fPartOutlines are paired by index, so lists of different length are left alone. The
// direction comes from a piece's first two vertices on the front edge: (0,0) and (10,0) give 180
// and a rotation of -270. A piece with fewer than two such vertices keeps its texture.
void LWWorktop::OrientPieceTextures(const std::vector<VWObjectHandle>& solids) const
{
    if (!fEdges || !fEdges->GetFrontEdge() || solids.size() != fPartOutlines.size())
        return;
    const VWPolyLine front(*fEdges->GetFrontEdge());
    for (size_t i = 0; i < solids.size(); ++i) {
        std::vector<WorldPt> points;
        const VWPolyLine& outline = *fPartOutlines[i];
        for (int16_t j = 0; j < outline.GetVertexCount() && points.size() < 2; ++j) {
            const WorldPt p = outline.GetVertexPoint(j);
            bool on = false;
            for (int16_t k = 0; k + 1 < front.GetVertexCount() && !on; ++k)
                on = OnSegment(p, front.GetVertexPoint(k), front.GetVertexPoint(int16_t(k + 1)), kSamePoint);
            if (on)
                points.push_back(p);
        }
        if (points.size() == 2)
            solids[i].SetTextureRotation(-DirectionAngle(points[0], points[1]) - 90);
    }
}

// Boolean field 18 switches the 2D parts on. Without part outlines the whole outline gives a
// single part, provided it is horizontal; otherwise each piece gives one, with its vertex order
// reversed.
void LWWorktop::CreatePlanParts() const
{
    if (!BoolField(fObject, 18) || !fEdges)
        return;
    const TXString className = TextField(fObject, WorktopField::kText17);
    std::vector<VWObjectHandle> parts;
    if (fPartOutlines.empty()) {
        const VWPolyLine3D* outline = fEdges->GetOutline();
        if (outline && outline->IsHorizontal())
            parts.push_back(VWObjectHandle(VWPolyLine(*outline).CreateHostObject(true)));
    } else {
        for (const auto& piece : fPartOutlines) {
            VWPolyLine reversed(*piece);
            reversed.Reverse();
            parts.push_back(VWObjectHandle(reversed.CreateHostObject(true)));
        }
    }
    for (VWObjectHandle& part : parts) {
        if (!part.IsSet())
            continue;
        part.AddToContainer(fObject);
        AssignClass(part, k2DPartClassKind, className);
    }
}

// The order counts: joining comes before the lift so that the sum is moved as one, and the
// templates are cut before the split so that the pieces carry the cut-outs.
void LWWorktop::BuildGeometry(VWObjectHandle body, VWObjectHandle profile, VWObjectHandle united)
{
    UpdateSymbolCache();
    AssignClasses(body, profile);
    if (!IsProfileSeparate() && body.IsSet() && profile.IsSet()) {
        MCObjectHandle sum = nullptr;
        Doc().SolidOperation(body.GetHandle(), profile.GetHandle(), SolidOperation::kAdd, sum);
        united = VWObjectHandle(sum);
    }
    ApplyVerticalOffset(body, profile, united);
    BuildPlanGroup(body, profile, united);
    LWWorktopAccessory(fObject).CutTemplates(body, profile, united);
    std::vector<VWObjectHandle> boardPieces, profilePieces, unitedPieces;
    if (fPieces)
        fPieces->SplitWorktopSolids(body, profile, united, boardPieces, profilePieces, unitedPieces);
    if (!fSawCuts.empty()) {
        // AssignClasses dealt with the whole solids; the pieces are classed here. All get the
        // board's class first, and pieces of a separate profile then get the profile's class over
        // it.
        const TXString board = TextField(fObject, WorktopField::kText14);
        for (const auto* list : {&unitedPieces, &boardPieces, &profilePieces})
            for (const VWObjectHandle& solid : *list)
                AssignClass(solid, kBoardClassKind, board);
        if (IsProfileSeparate())
            for (const VWObjectHandle& solid : profilePieces)
                AssignClass(solid, kProfileClassKind, TextField(fObject, WorktopField::kText13));
        OrientPieceTextures(boardPieces);
        OrientPieceTextures(unitedPieces);
    } else if (HasWorktopSideGeometry(fObject) && HasMoreThanThreeVertices(fObject)) {
        OrientTextures(body, profile, united);
    }
    CreatePlanParts();
    LWWorktopAccessory(fObject).PlaceSymbols();
    if (fEdges && fEdges->GetFrontEdge()) {
        WorktopCuttingList list(fObject, fEdges.get());
        // The existing records are read before they are removed; in the other order there would be
        // nothing left to read.
        list.ReadRecords();
        list.RemoveRecords();
        list.WriteFor(fPartOutlines);
    }
    RecordWorktopInDataTracker(fObject);
}

// Acts on the worktop marked as just created. Building any other worktop drops the mark without
// applying a material.
void LWWorktop::ApplyDefaultMaterial() const
{
    if (gLastCreated != fObject.GetHandle()) {
        gLastCreated = nullptr;
        return;
    }
    // Cleared before the material is applied, so a rebuild set off by that step would find no mark
    // and not apply it again.
    gLastCreated = nullptr;
    MaterialDialogValues material;
    const bool loaded = WorktopMaterialServices::LoadDefaults().IsRegistered() &&
                        WorktopMaterialServices::LoadDefaults()(material, kWorktopMaterialFile);
    if (!loaded) {
        // Starts again from empty values, so nothing that a failed load may have filled in mixes
        // with the fallback.
        material = MaterialDialogValues();
        material.description = "Worktop";
        material.board = "Lam-HPL-38";
        material.boardThickness = 40.0;
        material.covering1Thickness = 0;
        material.covering2Thickness = 0;
    }
    ApplyWorktopMaterial({fObject}, material);
}

// Leaves an existing name alone. Otherwise it gathers the names of the other worktops in drawing
// and symbols and takes the lowest free number.
void NameNewWorktop(const VWObjectHandle& worktop)
{
    TXString name;
    GetWorktopUnitName(worktop, name);
    if (!name.IsEmpty())
        return;
    std::set<std::string> taken;
    Host().Traversal().Traverse(TraversalCode::kDrawingAndSymbols, [&](MCObjectHandle h) {
        if (h != worktop.GetHandle() && VWObjectHandle::IsPluginObjectNamed(h, kWorktopObjectName)) {
            TXString other;
            GetWorktopUnitName(VWObjectHandle(h), other);
            taken.insert(other.c_str());
        }
        return false;
    });
    const TXString base = GetCommonString(kCommonWorktop);
    // If numbers 1 and 3 are taken the result is 2. The loop has no upper limit but ends, because
    // the set of taken names is finite.
    for (int n = 1;; ++n) {
        const TXString candidate = TXString::Formatted("%s %d", base.c_str(), n);
        if (!taken.count(candidate.c_str())) {
            SetWorktopTextParameter(worktop, candidate, WorktopField::kUnitName);
            return;
        }
    }
}

void MarkWorktopCreated(MCObjectHandle object) { gLastCreated = object; }

MCObjectHandle GetLastCreatedWorktop() { return gLastCreated; }

// Resets only an object that still has its edge polygons; the copy of the handle is needed because
// object is const.
void ResetWorktopIfComplete(const VWObjectHandle& object)
{
    if (LWWorktop(object).HasCompleteSides())
        VWObjectHandle(object).Reset();
}

// Gives 0 without an object or a front edge. A front from (0,0) to (10,0) has the direction 180
// and also gives 0. With more than two vertices the longest segment decides, and a single
// remaining vertex gives 180.
double GetWorktopFrontAngle(const VWObjectHandle& object, const LWWorktopEdges* edges)
{
    if (!object.IsSet() || !edges || !edges->GetFrontEdge())
        return 0;
    VWPolyLine3D front(*edges->GetFrontEdge());
    // Works on a local copy, so the stored front edge keeps its vertices.
    front.Clean(false, 1.0, 1e-7);
    const VWPolyLine plan(front);
    const int16_t n = plan.GetVertexCount();
    if (n < 1)
        return 0;
    double a = 0;
    if (n > 2)
        a = plan.LongestSegmentAngle();
    else if (n == 2)
        a = DirectionAngle(plan.GetVertexPoint(0), plan.GetVertexPoint(1));
    return 180 - a;
}

// One choice in the dialog applies to all the objects; cancelling leaves them unchanged.
void ChooseWorktopProfile(const std::vector<VWObjectHandle>& objects, IHostUndo& undo)
{
    ArbeitsplattenMopsenDialogLW dialog;
    if (!dialog.HasProfiles()) {
        AlertInform(GetMessageString(kMsgNoLibraries), GetMessageString(kMsgInstallLibrariesAdvice));
        return;
    }
    if (!dialog.Run())
        return;
    const TXString name = dialog.GetProfileName();
    for (const VWObjectHandle& object : objects) {
        // Each object is registered with undo before its first change, as its old state would
        // otherwise be lost.
        undo.AddBeforeChange(object.GetHandle());
        SetWorktopProfileName(object, name);
        // The thickness is set to the profile's height, so VerticalOffset yields 0 for the new
        // profile.
        SetWorktopThickness(object, GetWorktopProfileHeight(name));
        VWObjectHandle(object).Reset();
    }
}

void ChooseWorktopProfile(const std::vector<VWObjectHandle>& objects) { ChooseWorktopProfile(objects, Host().Undo()); }

// The version for several objects sets no undo method itself, so it is set here before the first
// object is registered.
void ChooseWorktopProfileForObject(const VWObjectHandle& object, IHostUndo& undo)
{
    undo.SetUndoMethod(UndoKind::kObjectEdit);
    ChooseWorktopProfile({object}, undo);
}

void ChooseWorktopProfileForObject(const VWObjectHandle& object) { ChooseWorktopProfileForObject(object, Host().Undo()); }
