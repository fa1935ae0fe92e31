/*
 * Works out a worktop's side edges, the runs joined from them and its outline. With stored side
 * data, Compute reads the four sides, offsets them and joins them; otherwise it only offsets the
 * plugin path. Update then adds the lengthened copies that the profile sweeps use. The four sides
 * are shared state that the steps change in turn, and they are stored running against the loop
 * front, left, back, right, so they are turned before they are chained. The free functions find
 * stored side data and turn the side switches into a code.
 */
#include "worktop/WorktopEdges.h"

#include <cmath>

#include "core/text/PlaneGeometry.h"
#include "core/text/Tolerance.h"
#include "geometry/LWUnitEdges.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "worktop/WorktopQueries.h"
#include "worktop/WorktopSegments.h"

namespace {

constexpr double kShortEdge = 1e-7;
// Extended copies reach past the sides by this much besides twice the front offset.
constexpr double kExtension = 20.0;

bool IsNearlyZero(double d) { return IsNearlyEqual(d, 0.0); }

std::unique_ptr<VWPolyLine3D> CopyOf(const VWPolyLine3D* p, bool reverse = false)
{
    return p ? std::make_unique<VWPolyLine3D>(*p, reverse) : nullptr;
}

// The edge's vertex count lost by an open offset by d: 0 when it stays, else minus the difference.
int CountOffsetLoss(const VWPolyLine3D& edge, double d)
{
    // A straight edge has no inner vertex to lose, so the host offset is spared.
    if (edge.GetVertexCount() < 3)
        return 0;
    // The offset runs on a copy, since only the count is wanted: six vertices that come back as
    // four give -2.
    VWPolyLine3D moved(edge);
    OffsetFlatPolyline(moved, d, false);
    return -std::abs(int(moved.GetVertexCount()) - int(edge.GetVertexCount()));
}

// Chains copies of the pieces, which must not be null. A front A B and a left B C chained as A B B
// C come out as A B C. Only neighbours are compared, so a closed chain that ends on its first
// vertex keeps that vertex.
std::unique_ptr<VWPolyLine3D> Join(std::initializer_list<const VWPolyLine3D*> pieces, bool closed)
{
    LWUnitEdges list;
    for (const VWPolyLine3D* p : pieces)
        list.Append(new VWPolyLine3D(*p));
    const VWPolyLine3D chain = closed ? list.ChainStrictClosed() : list.ChainStrict();
    // Neighbouring sides share their meeting vertex: it is kept once.
    auto joined = std::make_unique<VWPolyLine3D>();
    for (int16_t i = 0; i < chain.GetVertexCount(); ++i)
        if (i == 0 || chain.GetVertex(i) != chain.GetVertex(int16_t(i - 1)))
            joined->AddVertex(chain.GetVertexPoint(i));
    return joined;
}

}  // namespace

LWWorktopEdges::LWWorktopEdges(const VWObjectHandle& worktop) : fObject(worktop)
{
    double* offsets[] = {&fFrontOffset, &fBackOffset, &fLeftOffset, &fRightOffset, &fOutlineOffset};
    // Once one read fails the rest keep 0.
    bool ok = true;
    // The fifth value, the outline offset, serves only OutlineFromPath; the other four belong to
    // the sides.
    for (int16_t i = 0; i < 5 && ok; ++i)
        ok = GetWorktopRealParameter(fObject, *offsets[i], int16_t(WorktopField::kFirstOffset + i));
    GetWorktopTextParameter(fObject, fProfileName, WorktopField::kProfile);
    if (fObject.IsSet())
        fProfileGroup = Host().PluginObjects().GetPluginProfileGroup(fObject.GetHandle());
}

void LWWorktopEdges::Update()
{
    // The extended edges are copies of the finished sides and runs, so they come after Compute and
    // do not follow later changes to the sides.
    Compute();
    if (HasWorktopEdgeData(fProfileGroup, fObject) && HasMoreThanThreeVertices(fObject))
        BuildExtendedEdges();
}

void LWWorktopEdges::Compute()
{
    // The order is fixed: the offsets need the sides that were read, and the runs need corners
    // that meet again after the offsets.
    if (HasWorktopEdgeData(fProfileGroup, fObject) && HasMoreThanThreeVertices(fObject)) {
        ReadSideEdges();
        OffsetSideEdges();
        BuildRuns();
        return;
    }
    if (fObject.IsSet())
        if (const MCObjectHandle path = Host().PluginObjects().GetPluginPath(fObject.GetHandle()))
            fOutline = OutlineFromPath(path);
}

void LWWorktopEdges::ReadSideEdges()
{
    WorktopSegmentCache cache(fObject);
    cache.LoadFromOwner();
    const VWPolyLine outline = ReadWorktopPathOutline(fObject, true);
    WorktopSegments kinds;
    SegmentVertices vertices;
    SegmentVertices corners;
    cache.CopyKindsTo(kinds);
    cache.CopyVerticesTo(vertices);
    cache.CopyBoxCornersTo(corners);
    // The stored kinds belong to the vertices they were saved with. If the path has changed since,
    // they must be matched to the present outline before BuildSideLine pairs the two.
    if (!cache.IsAligned())
        kinds.AlignToOutline(vertices, outline);

    // Indexed by kind - 1, so this order must follow the kind values: front 1, back 2, left 3,
    // right 4.
    Line* sides[] = {&fFront, &fBack, &fLeft, &fRight};
    for (int16_t kind = kWorktopEdgeFront; kind <= kWorktopEdgeRight; ++kind) {
        auto line = std::make_unique<VWPolyLine3D>();
        kinds.BuildSideLine(*line, outline, kind);
        *sides[kind - 1] = std::move(line);
    }
    for (Line* side : {&fLeft, &fFront, &fRight, &fBack}) {
        (*side)->RemoveShortEdges(kShortEdge);
        (*side)->Reverse();
    }
    // Taken before OffsetSideEdges moves the sides, so these copies keep the edges as they lie on
    // the path.
    fReadFront = CopyOf(fFront.get());
    fReadBack = CopyOf(fBack.get());
    fReadLeft = CopyOf(fLeft.get());
    fReadRight = CopyOf(fRight.get());

    // The kinds go back to the worktop as they stand after the matching, together with their
    // vertices and box corners.
    cache.SetAll(kinds, vertices, corners, true);
    cache.SaveToOwner();
}

void LWWorktopEdges::OffsetSideEdges()
{
    if (!fFront || !fBack || !fLeft || !fRight)
        return;
    // Offsets the whole loop by one side's value; only that side's stretch is cut out of it
    // afterwards. GetSideRange counts on the order front, left, back, right used here.
    auto loopOf = [&](double d) {
        LWUnitEdges list;
        for (const VWPolyLine3D* side : {fFront.get(), fLeft.get(), fBack.get(), fRight.get()})
            list.Append(new VWPolyLine3D(*side, true));
        VWPolyLine3D loop = list.ChainStrictClosed();
        OffsetFlatPolyline(loop, d, true);
        return loop;
    };
    // All four loops are made before any side is replaced, since loopOf reads the very sides that
    // ReplaceSideEdge overwrites.
    const VWPolyLine3D loops[] = {loopOf(fFrontOffset), loopOf(fBackOffset), loopOf(fLeftOffset),
                                  loopOf(fRightOffset)};
    const double offsets[] = {fFrontOffset, fBackOffset, fLeftOffset, fRightOffset};
    for (int16_t side = 1; side <= 4; ++side) {
        int start = 0, end = 0;
        GetSideRange(loops[side - 1], side, offsets[side - 1], start, end);
        ReplaceSideEdge(loops[side - 1], start, end, side, offsets[side - 1]);
    }
    // In each call the first edge starts at the corner where the second one ends. The offsets are
    // only tested for both being zero, so their order need not match that of the edges.
    JoinCorner(fFront.get(), fLeft.get(), fFrontOffset, fLeftOffset);
    JoinCorner(fRight.get(), fFront.get(), fFrontOffset, fRightOffset);
    JoinCorner(fLeft.get(), fBack.get(), fBackOffset, fLeftOffset);
    JoinCorner(fBack.get(), fRight.get(), fBackOffset, fRightOffset);
}

void LWWorktopEdges::GetSideRange(const VWPolyLine3D& loop, int16_t side, double d, int& start, int& end) const
{
    start = end = 0;
    if (IsNearlyZero(d) || !fFront || !fBack || !fLeft || !fRight)
        return;
    const int nf = fFront->GetVertexCount(), nb = fBack->GetVertexCount(), nl = fLeft->GetVertexCount();
    // The sides run against the loop, so the loop's offset d is -d for them.
    const int a = CountOffsetLoss(*fFront, -d), b = CountOffsetLoss(*fBack, -d);
    const int c = CountOffsetLoss(*fLeft, -d), e = CountOffsetLoss(*fRight, -d);
    // Neighbouring sides share a corner vertex, hence the -1, -2 and -3. Four straight sides of
    // two vertices each give front 0 to 2, left 1 to 3, back 2 to 4 and right from 3 to the loop's
    // end, with the end position excluded.
    switch (side) {
    case 1: start = 0; end = nf + a; break;
    case 2: start = nf + nl + a + b + c - 2; end = nf + nl + nb + a + b + c - 2; break;
    case 3: start = nf + a + c - 1; end = nf + nl + a + c - 1; break;
    case 4: start = nf + nl + nb + a + b + c + e - 3; end = loop.GetVertexCount(); break;
    default: break;
    }
}

void LWWorktopEdges::ReplaceSideEdge(const VWPolyLine3D& loop, int start, int end, int16_t side, double d)
{
    // A side without an offset, or one whose range does not fit the loop, keeps its present edge.
    if (IsNearlyZero(d) || loop.GetVertexCount() == 0 || loop.GetVertexCount() < end || start < 0)
        return;
    auto edge = std::make_unique<VWPolyLine3D>();
    for (int i = start; i < end; ++i)
        edge->AddVertex(loop.GetVertexPoint(int16_t(i)));
    // Back to the stored direction, against the loop.
    edge->Reverse();
    switch (side) {
    case 1: fFront = std::move(edge); break;
    case 2: fBack = std::move(edge); break;
    case 3: fLeft = std::move(edge); break;
    case 4:
        // The right side closes the loop: it ends at the loop's first vertex.
        edge->Reverse();
        edge->AddVertex(loop.GetVertexPoint(0));
        edge->Reverse();
        fRight = std::move(edge);
        break;
    default: break;
    }
}

void LWWorktopEdges::JoinCorner(VWPolyLine3D* a, VWPolyLine3D* b, double dA, double dB)
{
    // If neither side was offset, the corner still fits. An edge with fewer than two vertices has
    // no direction to intersect.
    if ((IsNearlyZero(dA) && IsNearlyZero(dB)) || !a || !b || a->GetVertexCount() < 2 || b->GetVertexCount() < 2)
        return;
    const int16_t nb = b->GetVertexCount();
    const WorldPt3 a0 = a->GetVertexPoint(0), a1 = a->GetVertexPoint(1);
    const WorldPt3 b0 = b->GetVertexPoint(int16_t(nb - 2)), b1 = b->GetVertexPoint(int16_t(nb - 1));
    const WorldPt u(a1.x - a0.x, a1.y - a0.y), v(b1.x - b0.x, b1.y - b0.y);
    // Parallel end segments have no corner to move to.
    if (std::fabs(u.x * v.y - u.y * v.x) <= 1e-12 * (std::hypot(u.x, u.y) * std::hypot(v.x, v.y)) ||
        (u.x == 0 && u.y == 0) || (v.x == 0 && v.y == 0))
        return;
    // The lines are taken as endless, so the edges may grow or shrink to meet: a front along y =
    // -20 and a left along x = -10 meet at (-10, -20).
    const WorldPt p = IntersectLines2D(WorldPt(a0.x, a0.y), WorldPt(a1.x, a1.y), WorldPt(b0.x, b0.y),
                                       WorldPt(b1.x, b1.y));
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return;
    // The intersection is flat, so each edge gets its own height back.
    b->SetVertexPoint(int16_t(nb - 1), WorldPt3(p.x, p.y, b->GetVertexPoint(0).z));
    a->SetVertexPoint(0, WorldPt3(p.x, p.y, a0.z));
}

void LWWorktopEdges::BuildRuns()
{
    if (!fFront || !fBack || !fLeft || !fRight)
        return;
    // Turned copies follow the loop direction; the stored sides stay as they are. The strict
    // chaining wants ends that meet, which is what JoinCorner provides.
    const VWPolyLine3D f(*fFront, true), b(*fBack, true), l(*fLeft, true), r(*fRight, true);
    fOutline = Join({&f, &l, &b, &r}, true);
    fOutlineFromLeft = Join({&l, &f, &r, &b}, true);
    fFrontRight = Join({&f, &r}, false);
    fFrontLeft = Join({&f, &l}, false);
    fBackRight = Join({&b, &r}, false);
    fLeftBack = Join({&l, &b}, false);
    fRightFrontLeft = Join({&r, &f, &l}, false);
    fLeftBackRight = Join({&l, &b, &r}, false);
    fBackRightFront = Join({&b, &r, &f}, false);
    fFrontLeftBack = Join({&f, &l, &b}, false);
}

void LWWorktopEdges::BuildExtendedEdges()
{
    // A front offset of -15 gives 2 * 15 + 20 = 50 at each end. The overhang makes a sweep reach
    // past its corners, where WorktopEdgeProfileBody cuts it off along the neighbouring sides.
    const double by = 2 * std::fabs(fFrontOffset) + kExtension;
    auto extended = [by](const Line& from) {
        // Lengthening a copy keeps the true corners in the sides and runs. A missing edge stays
        // null.
        Line copy = CopyOf(from.get());
        if (copy)
            copy->ExtendHorizontalEnds(by);
        return copy;
    };
    fExtFront = extended(fFront);
    fExtBack = extended(fBack);
    fExtLeft = extended(fLeft);
    fExtRight = extended(fRight);
    fExtFrontRight = extended(fFrontRight);
    fExtFrontLeft = extended(fFrontLeft);
    fExtRightFrontLeft = extended(fRightFrontLeft);
    fExtBackRight = extended(fBackRight);
    fExtLeftBack = extended(fLeftBack);
    fExtLeftBackRight = extended(fLeftBackRight);
    fExtFrontLeftBack = extended(fFrontLeftBack);
    fExtBackRightFront = extended(fBackRightFront);
}

LWWorktopEdges::Line LWWorktopEdges::OutlineFromPath(MCObjectHandle path) const
{
    VWPolyLine plan(path);
    plan.Close();
    // One fixed direction makes the sign of the outline offset mean the same side however the path
    // was drawn.
    if (!plan.IsClockwiseByArea())
        plan.Reverse();
    // In plan: the conversion constructor would stand it up in the x-z plane.
    auto outline = std::make_unique<VWPolyLine3D>();
    for (int16_t i = 0; i < plan.GetVertexCount(); ++i)
        outline->AddVertex(WorldPt3(plan.GetVertexPoint(i).x, plan.GetVertexPoint(i).y, 0));
    OffsetFlatPolyline(*outline, fOutlineOffset, true);
    return outline;
}

void OffsetFlatPolyline(VWPolyLine3D& polyline, double d, bool closed)
{
    if (IsNearlyZero(d) || polyline.GetVertexCount() == 0 || !polyline.IsHorizontal())
        return;
    // The plan polyline has no height, so z is kept here and given back to each vertex.
    const double z = polyline.GetVertexPoint(0).z;
    VWPolyLine plan(polyline);
    // The host may return a different number of vertices, which CountOffsetLoss measures.
    // GetSideRange counts positions from the first vertex, so the order that leaves this function
    // matters too.
    plan.OffsetByHost(d, closed);
    plan.RotateBackward();
    VWPolyLine3D result;
    for (int16_t i = 0; i < plan.GetVertexCount(); ++i) {
        const WorldPt p = plan.GetVertexPoint(i);
        result.AddVertex(WorldPt3(p.x, p.y, z));
    }
    polyline = result;
}

MCObjectHandle GetProfileEdgePolygon(int k, MCObjectHandle group)
{
    if (!group || k < 1)
        return nullptr;
    IHostDocument& doc = Host().Document();
    int found = 0;
    for (MCObjectHandle m = doc.FirstMember(group); m; m = doc.NextObject(m)) {
        // Flat and 3D polygons share one count and other members are passed over: in a group of
        // line, polygon, 3D polygon, k = 2 finds the third member.
        const int16_t type = doc.GetObjectType(m);
        if ((type == ObjectType::kPolygon || type == ObjectType::kPolygon3D) && ++found == k)
            return m;
    }
    return nullptr;
}

// A fourth polygon implies the three before it, so one lookup is enough.
bool HasProfileEdgePolygons(MCObjectHandle group) { return group && GetProfileEdgePolygon(4, group); }

bool HasWorktopEdgeData(MCObjectHandle group, const VWObjectHandle& worktop)
{
    // The older polygons count as side data on their own; the segment cache is loaded only without
    // them.
    if (HasProfileEdgePolygons(group))
        return true;
    if (!worktop.IsSet())
        return false;
    WorktopSegmentCache cache(worktop);
    cache.LoadFromOwner();
    return cache.HasKinds();
}

bool HasWorktopSideGeometry(const VWObjectHandle& worktop)
{
    const MCObjectHandle group =
        worktop.IsSet() ? Host().PluginObjects().GetPluginProfileGroup(worktop.GetHandle()) : nullptr;
    return HasWorktopEdgeData(group, worktop);
}

int16_t GetWorktopSideCode(const VWObjectHandle& worktop)
{
    bool f[5] = {false, false, false, false, false};
    for (int16_t i = 0; i < 5; ++i)
        GetWorktopBoolParameter(worktop, f[i], int16_t(WorktopField::kFirstSide + i));
    // Without side geometry the single sides cannot be told apart, so only the fifth switch
    // counts: all round or nothing. With side geometry that switch is ignored.
    if (!(HasWorktopSideGeometry(worktop) && HasMoreThanThreeVertices(worktop)))
        return f[4] ? 15 : 0;
    // By a, b, c, d (fields 8 to 11) read as the bits 8, 4, 2, 1.
    static constexpr int16_t kCodes[16] = {0, 2, 1, 5, 4, 9, 10, 11, 3, 13, 14, 12, 6, 7, 8, 15};
    // Front and left set give 8 + 2 = 10, and entry 10 is code 14, the front-left run in
    // WorktopEdgeProfileBody::Build. No side set gives 0.
    return kCodes[(f[0] ? 8 : 0) | (f[1] ? 4 : 0) | (f[2] ? 2 : 0) | (f[3] ? 1 : 0)];
}

// Usable means at least one segment, with the whole line at one height; null is allowed and gives
// false.
bool IsUsableEdgePolyline(const VWPolyLine3D* polyline)
{
    return polyline && polyline->GetVertexCount() > 1 && polyline->IsHorizontal();
}
