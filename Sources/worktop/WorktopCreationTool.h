#pragma once
// The three-click worktop tool: a corner, the direction and width (the back edge), the depth. It shows
// the help for the next click, draws the rectangle as feedback, keeps the working plane's origin on the
// first click and gives the user's working plane back when it ends; the last click makes the worktop.

#include <cstdint>

#include "geometry/OutlinePolygons.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/WorldGeometry.h"

class WorktopCreationTool {
public:
    // The tool's lasting state, kept in the host's tool data block.
    struct State {
        FourPoints3D savedPlane;
    };

    explicit WorktopCreationTool(State& state) : fState(state) {}

    void Begin(bool restoring);
    void End(bool restore);
    void PointAdded();
    void PointRemoved();
    void ShowHelp() const;
    void DrawFeedback();
    // What the host's tool interface answers for the tool.
    int32_t Query() const;
    // The default parameters of new worktops edited through the host, in one undo step.
    void EditDefaults();
    // The worktop of the three clicks; null when none could be made.
    VWObjectHandle Complete();

    // The corner opposite P0 beside P1: P1 moved by |P2 - P1| square to P0-P1, towards P2's side.
    static WorldPt3 ThirdCorner(const WorldPt3& p0, const WorldPt3& p1, const WorldPt3& p2);

private:
    void FollowFirstPoint() const;

    State& fState;
};
