/*
 * Carries a worktop's parameters, accessories, connectors and saw cuts from one object to another
 * while the outline changes. Capture takes the snapshot and must come first; the other steps
 * change or write that snapshot. FollowMove shifts it to the target's place, UpdateCuts fits the
 * cuts to the new outline and lays out their connectors, and ApplyTo and WriteSawCuts store the
 * result. Joint connectors are told from other entries by name and move from the accessories to
 * the connectors on the way.
 */
#include "worktop/WorktopParts.h"

#include <cmath>

#include "geometry/VWPolyLine3D.h"
#include "sdk/IHost.h"
#include "sdk/IHostPluginObjects.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopPieces.h"

namespace {

// Shifts up to this size in both directions count as no move.
constexpr double kSamePlace = 1e-7;

WorldCube PathBounds(const VWObjectHandle& object)
{
    const VWObjectHandle path(Host().PluginObjects().GetPluginPath(object.GetHandle()));
    // An object without a path gives a default cube, so its centre is that cube's centre.
    return path.IsSet() ? path.Get3DBounds() : WorldCube();
}

WorldPt Plan(const WorldPt3& p) { return WorldPt(p.x, p.y); }

}  // namespace

WorktopParts::WorktopParts(LWWorktopEdges* edges, WorktopPieces* pieces)
    : fParameters(std::make_unique<WorktopParameterSet>()), fEdges(edges), fPieces(pieces)
{
}

void WorktopParts::Capture(const VWObjectHandle& source)
{
    // The path's centre and the object's bounds are kept apart, because FollowMove measures one
    // shift from each.
    fSourceCentre = PathBounds(source).Center();
    ReadWorktopParameters(source, *fParameters);
    LWWorktopAccessoryList(source).ReadAll(fAccessories);
    LWWorktopConnectorsList(source).ReadAll(fConnectors);
    WorktopSawCache cache(source);
    cache.LoadAll();
    cache.CopyCutsTo(fSawCuts);
    fSourceBounds = source.Get3DBounds();
}

void WorktopParts::FollowMove(const VWObjectHandle& target)
{
    // Run this once per Capture: the stored centre and bounds are not updated, so a second call
    // would shift the entries and cuts again.
    const WorldPt3 centre = PathBounds(target).Center();
    const WorldPt c(fSourceCentre.x - centre.x, fSourceCentre.y - centre.y);
    const WorldCube bounds = target.Get3DBounds();
    WorldPt t(bounds.minX - fSourceBounds.minX, bounds.maxY - fSourceBounds.maxY);
    if (std::fabs(t.x) <= kSamePlace && std::fabs(t.y) <= kSamePlace)
        t = WorldPt(0, 0);
    else
        MoveEntries(fAccessories, t);
    // The two shifts have opposite signs. If path centre and bounds both move by 10 in x, c.x is
    // -10, t.x is 10 and the sum 0, so the cuts stay where they are.
    const WorldPt both(c.x + t.x, c.y + t.y);
    MoveEntryPoints(fAccessories, both);
    if (fPieces)
        WorktopPieces::ShiftCuts(both, fSawCuts);
    DropConnectorsOffOutline(target);
}

void WorktopParts::DropConnectorsOffOutline(const VWObjectHandle&)
{
    VWPolyLine outline;
    // The outline is centred on its bounding box before the footprints are compared with it.
    // Without an outline the vertex test below fails and every connector is dropped.
    if (fEdges && fEdges->GetOutline()) {
        outline = VWPolyLine(*fEdges->GetOutline());
        const WorldPt centre = outline.BoundsRect().Center();
        outline.SubtractVector(centre);
    }
    WorktopAccessoryEntries kept;
    for (const WorktopAccessoryEntry& entry : fConnectors) {
        // The corners are taken as 2, 3, 1, 0; this order decides which of them are joined by an
        // edge.
        const VWPolyLine footprint(
            std::vector<WorldPt>{entry.footprint[2], entry.footprint[3], entry.footprint[1], entry.footprint[0]});
        if (!IsConnectorEntryName(entry.GetName()) && outline.GetVertexCount() > 2 && footprint.IsInside(outline))
            kept.push_back(entry);
    }
    fConnectors = kept;
}

void WorktopParts::UpdateCuts(const VWObjectHandle& target)
{
    if (!fPieces)
        return;
    // The pieces are thrown away. The call is made for what it does to fSawCuts: ends fitted to
    // the outline and their states set.
    VWPolyLineList scratch;
    fPieces->SplitByCuts(scratch, fSawCuts);
    PlaceConnectors(target, fSawCuts);
}

void WorktopParts::PlaceConnectors(const VWObjectHandle&, WorktopSawCuts& cuts)
{
    if (!fPieces)
        return;
    // The joint connectors travel among the accessories; they follow their cuts here, so a cut that left the
    // outline takes its connectors along and the others are laid out again on their cuts, under their cuts'
    // new numbers.
    WorktopAccessoryEntries joints;
    // Splits the accessories in two and keeps their order. Without pieces the method has already
    // returned, and joint connectors stay among the accessories.
    WorktopAccessoryEntries others;
    for (const WorktopAccessoryEntry& entry : fAccessories)
        (IsConnectorEntryName(entry.GetName()) ? joints : others).push_back(entry);
    fAccessories = others;
    const VWPolyLine3D* fromLeft = fEdges ? fEdges->GetOutlineFromLeft() : nullptr;
    WorktopPieces::DropCutsOffOutline(fromLeft ? VWPolyLine(*fromLeft) : VWPolyLine(), cuts, joints);
    fPieces->PlaceJointConnectors(cuts, joints);
    // Added after the connectors that were kept, so ApplyTo writes both kinds through the
    // connector list.
    fConnectors.insert(fConnectors.end(), joints.begin(), joints.end());
}

void WorktopParts::ClearAccessories(const VWObjectHandle& target)
{
    WriteWorktopParameters(target, *fParameters);
    LWWorktopAccessoryList(target).RemoveAll();
}

void WorktopParts::ApplyTo(const VWObjectHandle& target)
{
    WriteWorktopParameters(target, *fParameters);
    LWWorktopAccessoryList(target).WriteAll(fAccessories);
    LWWorktopConnectorsList(target).AppendAllNumbered(fConnectors, -1);
}

void WorktopParts::WriteSawCuts(const VWObjectHandle& target)
{
    WorktopSawCache cache(target);
    // Old records go before the new cuts are set and saved.
    cache.RemoveAllRecords();
    cache.ReplaceCuts(fSawCuts);
    cache.SaveAll();
}

bool CutCrossesPolyline(const WorktopSawCut& cut, const VWPolyLine& polyline)
{
    // Needed for the call; only the yes or no is used. Plan drops z, so the height of the cut
    // plays no part.
    std::vector<WorldPt> crossings;
    return polyline.IntersectLine(Plan(cut.start), Plan(cut.end), crossings);
}

bool CutHasBothEndsIn(const WorktopSawCut& cut, const VWPolyLine& polyline)
{
    return polyline.ContainsPointOrOnOutline(Plan(cut.start)) && polyline.ContainsPointOrOnOutline(Plan(cut.end));
}
