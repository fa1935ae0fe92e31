/*
 * Replaces curved shapes by versions made of fitted arcs, working on NURBS copies of them. For a
 * command, Prepare opens the undo step and wraps the selected shapes, also those inside groups, in
 * smoother objects. SmoothAll can then run repeatedly with new values, since a smoother first
 * deletes its earlier results. Restore drops the results and selects the sources again, while
 * DeleteSources keeps the results and removes the sources they replace. SmoothArcs is a separate
 * route for one object, which uses neither the list nor the selection.
 */
#include "interfaces/ArcSmoother.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/text/CommandTitles.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/objects/VWSelection.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostUndo.h"
#include "sdk/VWCallbackContextGuard.h"

namespace {

// Kinds the host fits as they are, besides NURBS curves and polygons or polylines with curves.
constexpr std::array<int16_t, 9> kFittedKinds = {ObjectType::kLine,  ObjectType::kRectangle, ObjectType::kOval,
                                                 ObjectType::kArc,   ObjectType::kType8,                    ObjectType::kText,
                                                 ObjectType::kRoundRect, ObjectType::kCurve3D, ObjectType::kSurface3D};
constexpr int16_t kTitleArcSmoothingStep = 23100;  // 11061 "Arc Smoothing"
constexpr std::array<std::string_view, 3> kPathObjectNames = {"LW NC Contour", "LW Custom Part", "LW Contour"};

IHostDocument& Doc() { return Host().Document(); }
IHostUndo& Undo() { return Host().Undo(); }

// Passes null through, so a host call that may fail can be wrapped directly and its result tested
// afterwards.
MCObjectHandle Created(MCObjectHandle h)
{
    if (h)
        Undo().AddAfterCreation(h);
    return h;
}

void Delete(MCObjectHandle h)
{
    if (!h)
        return;
    // The undo entry has to be made while the object still exists.
    Undo().AddBeforeDeletion(h);
    Doc().DeleteObject(h, true);
}

// Takes the handles before any work on them, so a caller may create or delete objects without
// disturbing the walk.
std::vector<MCObjectHandle> Members(MCObjectHandle container)
{
    std::vector<MCObjectHandle> members;
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m))
        members.push_back(m);
    return members;
}

// The host's arc fitting of one curve: the value as the tolerance, the curve kept.
MCObjectHandle FitArcs(MCObjectHandle curve, double smoothing) { return Doc().FitArcsToCurve(curve, smoothing, false); }

// A curve the host cannot fit is skipped, so there may be fewer results than curves.
void SmoothCurves(const std::vector<MCObjectHandle>& curves, std::vector<MCObjectHandle>& results, double smoothing)
{
    for (MCObjectHandle curve : curves)
        if (MCObjectHandle fitted = FitArcs(curve, smoothing))
            results.push_back(fitted);
}

// The object smoothed on the ground plane; its plane goes to every result and back to it.
void SmoothObject(MCObjectHandle object, std::vector<MCObjectHandle>& results, double smoothing)
{
    // The caller passes an empty results list, because the plane is set on everything in it. The
    // temporary curves go only after the fitting that reads them.
    IHostDocument& doc = Doc();
    const int32_t plane = doc.GetPlaneReference(object);
    doc.SetPlaneReference(object, 0);
    std::vector<MCObjectHandle> curves;
    CollectCurves(object, curves);
    SmoothCurves(curves, results, smoothing);
    DeleteTemporaryCurves(curves, object);
    for (MCObjectHandle r : results)
        doc.SetPlaneReference(r, plane);
    doc.SetPlaneReference(object, plane);
}

int32_t VertexCountOf(MCObjectHandle h) { return h ? Doc().GetVertexCount(h) : 0; }

}  // namespace

// Vertices are numbered from 1. Corners and arcs do not count as curved, so a polyline of straight
// lines and arcs has nothing to smooth.
bool HasCurvedVertices(MCObjectHandle shape)
{
    IHostDocument& doc = Doc();
    const int16_t count = doc.GetVertexCount(shape);
    for (int16_t i = 1; i <= count; ++i) {
        WorldPt p;
        int16_t type = 0;
        double radius = 0;
        if (doc.GetVertex(shape, i, p, type, radius) && type != VertexType::kCorner && type != VertexType::kArc)
            return true;
    }
    return false;
}

bool IsSmoothableShape(int16_t type, MCObjectHandle object)
{
    for (int16_t kind : kFittedKinds)
        if (type == kind)
            return true;
    if (type == ObjectType::kPolygon || type == ObjectType::kPolyline)
        return HasCurvedVertices(object);
    return false;
}

// Only plug-in objects with one of the known names and a path qualify. A polygon or polyline path
// must have curved vertices; a path of another type is accepted without a closer look.
bool IsSmoothablePathObject(int16_t type, MCObjectHandle object)
{
    if (type != ObjectType::kPluginObject)
        return false;
    const TXString name = VWObjectHandle(object).GetPluginName();
    bool known = false;
    for (std::string_view n : kPathObjectNames)
        known = known || name.EqualNoCase(n);
    if (!known)
        return false;
    const MCObjectHandle path = Host().PluginObjects().GetPluginPath(object);
    if (!path)
        return false;
    const int16_t pathType = Doc().GetObjectType(path);
    if (pathType == ObjectType::kPolygon || pathType == ObjectType::kPolyline)
        return HasCurvedVertices(path);
    return true;
}

bool ContainsSmoothableObject(const VWObjectList& objects)
{
    // Groups are searched through a stack of their own: nesting is as deep as the drawing makes it.
    std::vector<MCObjectHandle> pending(objects.begin(), objects.end());
    // The stack is popped from the back, so objects go in reversed to come out in drawing order:
    // A, a group of B and C, then D are tested as A, B, C, D.
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        const MCObjectHandle h = pending.back();
        pending.pop_back();
        const int16_t type = Doc().GetObjectType(h);
        if (type == ObjectType::kGroup) {
            const std::vector<MCObjectHandle> members = Members(h);
            pending.insert(pending.end(), members.rbegin(), members.rend());
        } else if (IsSmoothablePathObject(type, h) || IsSmoothableShape(type, h)) {
            return true;
        }
    }
    return false;
}

void RemoveHoles(MCObjectHandle object)
{
    IHostDocument& doc = Doc();
    if (doc.GetObjectType(object) != ObjectType::kPolyline)
        return;
    // The walk starts again after each deletion, because the next object cannot be asked of one
    // that is gone.
    for (bool found = true; found;) {
        found = false;
        for (MCObjectHandle m = doc.FirstMember(object); m; m = doc.NextObject(m))
            if (doc.GetObjectType(m) == ObjectType::kPolyline) {
                Delete(m);
                found = true;
                break;
            }
    }
}

// The outline is pushed first and the holes after it, an order SmoothArcs relies on. A polyline
// with one hole gives two curves if both conversions succeed.
void CollectCurves(MCObjectHandle object, std::vector<MCObjectHandle>& curves)
{
    IHostDocument& doc = Doc();
    Undo().AddBeforeChange(object);
    const int16_t type = doc.GetObjectType(object);
    // A 3D curve needs no conversion and goes into the list itself, not as a copy;
    // DeleteTemporaryCurves has to know this case.
    if (type == ObjectType::kCurve3D) {
        curves.push_back(object);
        return;
    }
    const MCObjectHandle duplicate = Created(doc.DuplicateObject(object));
    if (!duplicate)
        return;
    // The duplicate loses its holes so that the outline is converted alone; the holes are
    // converted from the original, which still has them.
    RemoveHoles(duplicate);
    if (MCObjectHandle curve = Created(doc.ConvertToNurbs(duplicate, true)))
        curves.push_back(curve);
    if (type == ObjectType::kPolyline)
        for (MCObjectHandle m : Members(object))
            if (doc.GetObjectType(m) == ObjectType::kPolyline)
                if (MCObjectHandle hole = Created(doc.ConvertToNurbs(m, true)))
                    curves.push_back(hole);
    Delete(duplicate);
}

void DeleteTemporaryCurves(const std::vector<MCObjectHandle>& curves, MCObjectHandle object)
{
    // Here the list holds the source object itself, and deleting it would destroy the user's
    // curve.
    if (Doc().GetObjectType(object) == ObjectType::kCurve3D)
        return;
    for (MCObjectHandle curve : curves)
        Delete(curve);
}

// ---- smoother objects ----

void ArcSmootherBaseObject::DeleteResults()
{
    // Clearing the list afterwards keeps a second call from deleting the same handles again.
    for (MCObjectHandle r : fResults)
        Delete(r);
    fResults.clear();
}

// Earlier results go first, so a new value replaces the shapes instead of adding to them. The new
// ones land in the source's container, a group or the layer. False means that nothing could be
// fitted.
bool ArcSmootherObject::Smooth(double smoothing)
{
    DeleteResults();
    std::vector<MCObjectHandle> results;
    SmoothObject(fSource, results, smoothing);
    IHostDocument& doc = Doc();
    for (MCObjectHandle r : results) {
        Created(r);
        doc.AddToContainer(r, fContainer);
        doc.SetDisplayState(r, 0);
    }
    fResults = std::move(results);
    return !fResults.empty();
}

// Answers 0 unless there is exactly one result, so a shape smoothed into an outline and a hole has
// no count.
int32_t ArcSmootherObject::ResultVertexCount() const
{
    return fResults.size() == 1 ? VertexCountOf(fResults.front()) : 0;
}

// Smooths a copy of the plug-in object through its path and leaves the source as it is. Without a
// path or a NURBS curve the copy is deleted and no result remains, which makes DeleteSources keep
// the source.
bool ArcSmootherPIOObject::Smooth(double smoothing)
{
    DeleteResults();
    IHostDocument& doc = Doc();
    IHostPluginObjects& plugins = Host().PluginObjects();
    const MCObjectHandle duplicate = Created(doc.DuplicateObject(fSource));
    if (!duplicate)
        return false;
    const MCObjectHandle path = plugins.GetPluginPath(duplicate);
    if (!path) {
        Delete(duplicate);
        return false;
    }
    const MCObjectHandle curve = Created(doc.ConvertToNurbs(path, true));
    if (!curve) {
        Delete(duplicate);
        return false;
    }
    if (MCObjectHandle fitted = Created(FitArcs(curve, smoothing))) {
        plugins.SetPluginPath(duplicate, fitted);
        doc.AddToContainer(duplicate, fContainer);
        // The reset follows the path change because the object is rebuilt from its path.
        doc.ResetObject(duplicate);
    }
    fResults.push_back(duplicate);
    // The fitting leaves its input curve in the drawing, so it is removed here.
    Delete(curve);
    return true;
}

// The vertices are those of the copy's path, as the plug-in object itself is not the fitted shape.
int32_t ArcSmootherPIOObject::ResultVertexCount() const
{
    if (fResults.size() != 1)
        return 0;
    return VertexCountOf(Host().PluginObjects().GetPluginPath(fResults.front()));
}

// ---- the smoother ----

ArcSmoother::ArcSmoother() : fHost(GetInstalledHost()) {}

ArcSmoother::~ArcSmoother()
{
    while (!fObjects.empty())
        fObjects.pop_back();
}

// The source stays in the drawing, and the caller gets the new shape or null when there is nothing
// to smooth or no curve could be fitted.
MCObjectHandle ArcSmoother::SmoothArcs(MCObjectHandle object, double smoothing)
{
    VWCallbackContextGuard context(fHost);
    VWObjectList single;
    single.Append(VWObjectHandle(object));
    if (!object || !ContainsSmoothableObject(single))
        return nullptr;
    IHostDocument& doc = Doc();
    // Read from the source before smoothing and set on the first result below, so that a closed
    // shape stays closed.
    const bool closed = doc.IsClosed(object);
    std::vector<MCObjectHandle> results;
    SmoothObject(object, results, smoothing);
    if (results.empty())
        return nullptr;
    const MCObjectHandle first = results.front();
    doc.SetClosed(first, closed);
    // Further results become members of the first one, as holes are members of their polyline.
    for (size_t i = 1; i < results.size(); ++i)
        doc.AddToContainer(results[i], first);
    return first;
}

// The undo step has to be open before anything is recorded in it. The selection is read before it
// is cleared, and clearing works on the smoothers just added, so the last two calls cannot change
// places.
void ArcSmoother::Prepare()
{
    IHostUndo& undo = Undo();
    undo.SetUndoMethod(UndoKind::kCommand);
    undo.NameUndoStep(GetDialogCommandTitleString(kTitleArcSmoothingStep));
    const MCObjectHandle layer = Host().Classes().ActiveLayer();
    undo.AddBeforeChange(layer);
    AddObjects(VWSelection(), layer);
    SetSourcesSelected(false);
}

// Walks groups depth first and remembers the container of each level: with A and a group G holding
// B selected on a layer, A's result goes to the layer and B's into G.
void ArcSmoother::AddObjects(const VWObjectList& objects, MCObjectHandle container)
{
    struct Level {
        std::vector<MCObjectHandle> objects;
        size_t next;
        MCObjectHandle container;
    };
    std::vector<Level> stack;
    stack.push_back({std::vector<MCObjectHandle>(objects.begin(), objects.end()), 0, container});
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.next >= level.objects.size()) {
            stack.pop_back();
            continue;
        }
        const MCObjectHandle h = level.objects[level.next++];
        // Copied out of the level, because pushing a group can move the stack's storage and leave
        // the reference dangling.
        const MCObjectHandle into = level.container;
        const int16_t type = Doc().GetObjectType(h);
        if (type == ObjectType::kGroup)
            stack.push_back({Members(h), 0, h});  // `level` is not used after this
        else if (IsSmoothablePathObject(type, h))
            fObjects.push_back(std::make_unique<ArcSmootherPIOObject>(h, into));
        else if (IsSmoothableShape(type, h))
            fObjects.push_back(std::make_unique<ArcSmootherObject>(h, into));
    }
}

void ArcSmoother::SmoothAll(double smoothing)
{
    for (const auto& o : fObjects)
        o->Smooth(smoothing);
}

void ArcSmoother::Restore()
{
    SetSourcesSelected(true);
    for (const auto& o : fObjects)
        o->DeleteResults();
}

// A source without results has nothing to replace it, so it stays and is selected, which shows the
// user what was not smoothed.
void ArcSmoother::DeleteSources()
{
    for (const auto& o : fObjects) {
        if (o->GetResults().empty())
            Doc().SetSelected(o->GetSource(), true);
        else
            Delete(o->GetSource());
    }
}

void ArcSmoother::SetSourcesSelected(bool selected)
{
    for (const auto& o : fObjects)
        Doc().SetSelected(o->GetSource(), selected);
}

// Only a single smoother has a count to give; with none or several the answer is 0.
int32_t ArcSmoother::SingleResultVertexCount() const
{
    return fObjects.size() == 1 ? fObjects.front()->ResultVertexCount() : 0;
}

void RegisterArcSmoother(IHost& host)
{
    // Each call of the factory makes a new smoother, so users do not share a list of objects.
    host.RegisterInterface(IID_ArcSmoother, []() -> std::shared_ptr<IVWUnknown> { return std::make_shared<ArcSmoother>(); });
}
