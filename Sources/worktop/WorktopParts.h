#pragma once
// The parts of a worktop that follow its outline when it changes: the record fields, the accessory and
// connector entries and the saw cuts, captured from one object and written to the same or a new one.

#include <memory>

#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "worktop/WorktopSawCache.h"

class LWWorktopEdges;
class WorktopPieces;

class WorktopParts {
public:
    // Edges and pieces are the target's, not owned; pieces may be null.
    WorktopParts(LWWorktopEdges* edges, WorktopPieces* pieces);
    virtual ~WorktopParts() = default;
    WorktopParts(const WorktopParts&) = delete;
    WorktopParts& operator=(const WorktopParts&) = delete;

    void Capture(const VWObjectHandle& source);
    // Shifts the snapshot by the target's place against the source's, then drops the connectors.
    void FollowMove(const VWObjectHandle& target);
    // Keeps the entries that lie within the outline (moved to the origin) and are no joint connectors.
    void DropConnectorsOffOutline(const VWObjectHandle& target);
    void UpdateCuts(const VWObjectHandle& target);
    void PlaceConnectors(const VWObjectHandle& target, WorktopSawCuts& cuts);
    void ClearAccessories(const VWObjectHandle& target);
    void ApplyTo(const VWObjectHandle& target);
    void WriteSawCuts(const VWObjectHandle& target);

    const WorktopParameterSet& GetParameters() const { return *fParameters; }
    const WorktopAccessoryEntries& GetAccessories() const { return fAccessories; }
    const WorktopAccessoryEntries& GetConnectors() const { return fConnectors; }
    const WorktopSawCuts& GetSawCuts() const { return fSawCuts; }

private:
    std::unique_ptr<WorktopParameterSet> fParameters;
    WorktopAccessoryEntries fAccessories;
    WorktopAccessoryEntries fConnectors;
    WorktopSawCuts fSawCuts;
    LWWorktopEdges* fEdges = nullptr;
    WorktopPieces* fPieces = nullptr;
    WorldPt3 fSourceCentre;
    WorldCube fSourceBounds;
};

// The cut's straight line (plan) crosses the polyline.
bool CutCrossesPolyline(const WorktopSawCut& cut, const VWPolyLine& polyline);
// Both ends of the cut (plan) lie inside or on the closed polyline.
bool CutHasBothEndsIn(const WorktopSawCut& cut, const VWPolyLine& polyline);
