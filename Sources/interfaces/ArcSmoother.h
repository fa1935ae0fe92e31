#pragma once
// Smoothing curves of the drawing into arcs: NURBS curves, polygons and polylines with curve vertices,
// the further shape kinds the host fits, and the paths of the contour plug-in objects. The host fits the
// arcs; this decides what qualifies, which temporary curves are made and what replaces what.
//
// The command keeps an ArcSmoother for its dialog: Prepare takes the selection, SmoothAll replaces the
// previous results, then DeleteSources (OK) or Restore (Cancel). Companion modules use SmoothArcs through
// the interface id IID_ArcSmoother; it keeps no state between calls.

#include <cstdint>
#include <memory>
#include <vector>

#include "hostobjects/objects/VWObjectList.h"
#include "interfaces/InterfaceIds.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/VWUnknown.h"

class IArcSmoother : public IVWSingletonUnknown {
public:
    static constexpr VWIID kIID = IID_ArcSmoother;
    // The first new object (the smoothed outline, its smoothed holes as members), or null when the object
    // does not qualify or nothing came of it. The object itself stays.
    virtual MCObjectHandle SmoothArcs(MCObjectHandle object, double smoothing) = 0;
};

// A polygon or polyline with a vertex that is neither a corner nor an arc.
bool HasCurvedVertices(MCObjectHandle shape);
bool IsSmoothableShape(int16_t type, MCObjectHandle object);
// "LW NC Contour", "LW Custom Part" or "LW Contour" with a path that qualifies.
bool IsSmoothablePathObject(int16_t type, MCObjectHandle object);
// The list, or a group in it at any depth, holds an object that qualifies.
bool ContainsSmoothableObject(const VWObjectList& objects);
// A polyline's holes (its polyline members) deleted.
void RemoveHoles(MCObjectHandle object);
// The object's outline and then each hole of a polyline as NURBS curves; a NURBS curve is taken itself.
void CollectCurves(MCObjectHandle object, std::vector<MCObjectHandle>& curves);
// The curves made by CollectCurves deleted, unless the object was itself the curve.
void DeleteTemporaryCurves(const std::vector<MCObjectHandle>& curves, MCObjectHandle object);

class ArcSmootherBaseObject {
public:
    ArcSmootherBaseObject(MCObjectHandle source, MCObjectHandle container) : fSource(source), fContainer(container) {}
    virtual ~ArcSmootherBaseObject() = default;
    ArcSmootherBaseObject(const ArcSmootherBaseObject&) = delete;
    ArcSmootherBaseObject& operator=(const ArcSmootherBaseObject&) = delete;

    // Replaces the previous results by new ones for the value; false when none could be made.
    virtual bool Smooth(double smoothing) = 0;
    virtual int32_t ResultVertexCount() const = 0;
    void DeleteResults();

    MCObjectHandle GetSource() const { return fSource; }
    MCObjectHandle GetContainer() const { return fContainer; }
    const std::vector<MCObjectHandle>& GetResults() const { return fResults; }

protected:
    std::vector<MCObjectHandle> fResults;
    MCObjectHandle fSource;
    MCObjectHandle fContainer;
};

class ArcSmootherObject : public ArcSmootherBaseObject {
public:
    using ArcSmootherBaseObject::ArcSmootherBaseObject;
    bool Smooth(double smoothing) override;
    int32_t ResultVertexCount() const override;
};

class ArcSmootherPIOObject : public ArcSmootherBaseObject {
public:
    using ArcSmootherBaseObject::ArcSmootherBaseObject;
    bool Smooth(double smoothing) override;
    int32_t ResultVertexCount() const override;
};

class ArcSmoother : public IArcSmoother {
public:
    ArcSmoother();
    // The smoother objects go, last first; the drawing objects stay.
    ~ArcSmoother() override;

    int32_t AddRef() override { return ++fRefCount; }
    int32_t Release() override { return fRefCount > 0 ? --fRefCount : 0; }
    MCObjectHandle SmoothArcs(MCObjectHandle object, double smoothing) override;

    // The undo step "Arc Smoothing", smoother objects for the selection, the sources deselected.
    void Prepare();
    // Groups are entered (without recursion: nesting is as deep as the drawing makes it); their members'
    // results go into the group.
    void AddObjects(const VWObjectList& objects, MCObjectHandle container);
    void SmoothAll(double smoothing);
    // Cancel: the sources selected again, every result deleted.
    void Restore();
    // OK: the source of every smoother object that has results is deleted. A source that gave nothing
    // stays, selected, so that no object is lost.
    void DeleteSources();
    void SetSourcesSelected(bool selected);
    bool HasSingleObject() const { return fObjects.size() == 1; }
    int32_t SingleResultVertexCount() const;
    const std::vector<std::unique_ptr<ArcSmootherBaseObject>>& GetObjects() const { return fObjects; }

private:
    int32_t fRefCount = 0;
    IHost* fHost;
    std::vector<std::unique_ptr<ArcSmootherBaseObject>> fObjects;
};

// Puts the interface object within reach of companion modules.
void RegisterArcSmoother(IHost& host);
