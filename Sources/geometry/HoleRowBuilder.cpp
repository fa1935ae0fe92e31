#include "geometry/HoleRowBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/MachiningRecord.h"
#include "bodies/BoxBody.h"
#include "bodies/EdgeLine3D.h"
#include "geometry/RectContainsTolerant.h"
#include "core/text/Tolerance.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

HoleRowBuilder::HoleRowBuilder(const std::vector<HoleRowBlocker>& blockers, const HoleRowUnitValues& unit)
    : fBlockers(blockers), fUnit(unit)
{
}

void HoleRowBuilder::SortBlockers()
{
    std::stable_sort(fBlockers.begin(), fBlockers.end(), [](const HoleRowBlocker& a, const HoleRowBlocker& b) {
        return !IsNearlyEqual(a.position.y, b.position.y) && a.position.y < b.position.y;
    });
}

void HoleRowBuilder::SetRowSettings(int32_t itemNumber, uint8_t flag, MCObjectHandle parent,
                                    const WorldPt3& rowDirection)
{
    fItemNumber = itemNumber;
    fFlag = flag;
    fParent = parent;
    fRowDirection = rowDirection;
}

double HoleRowBuilder::GetRowStartHeight() const
{
    const double s = fUnit.gridStartOffset;
    if (!fUnit.hasPlinth)
        return s;
    if (fUnit.polygonKind == 1)
        return fUnit.hasPlinthHoleRow ? s - fUnit.plinthHeight : s;
    // A polygonal unit's sides stand on its plinth unless they run to the floor: their bodies start at
    // their own lower end, so only sides down to the floor lift the row above the plinth. Drawn in a front
    // or side view its outline holds the plinth: its rows start as an overall-sized unit's do.
    if (fUnit.polygonKind == 2 && !fUnit.outlineHoldsPlinth)
        return fUnit.sidesToFloor && !fUnit.hasPlinthHoleRow ? s + fUnit.plinthHeight : s;
    return fUnit.hasPlinthHoleRow ? s : s + fUnit.plinthHeight;
}

double HoleRowBuilder::FirstHoleOffset(double bodyLowerEnd) const
{
    double r = GetRowStartHeight() - bodyLowerEnd;
    const double spacing = fUnit.gridSpacing;
    if (r <= 0 && spacing > 0) {
        r = std::fmod(r, spacing);
        if (r <= 0)
            r += spacing;
    }
    return r;
}

void HoleRowBuilder::GetSideRowDistances(const EdgeLine3D& edge, bool flag, double& frontPosition,
                                         double& backFactor, double& frontDistance, double& backDistance,
                                         const double* frontAdjustment, const double* backAdjustment) const
{
    WorldPt3 direction, v0, v1, v2;
    frontDistance = fUnit.frontDistance - (frontAdjustment ? *frontAdjustment : 0);
    frontPosition = edge.GetPointAtDistance(frontDistance, direction, v0, v1, v2).z;
    backDistance = fUnit.backDistance;
    if (fUnit.backFromBack) {
        if (backAdjustment)
            backDistance -= *backAdjustment;
        if (fUnit.hasBack && !flag)
            backDistance += fUnit.backDepthAllowance;
        edge.GetPointAtDistance(edge.GetLength() - std::max(15.0, backDistance), direction, v0, v1, v2);
    } else {
        if (frontAdjustment)
            backDistance -= *frontAdjustment;
        edge.GetPointAtDistance(backDistance, direction, v0, v1, v2);
        backDistance = edge.GetLength() - backDistance;
    }
    backFactor = backDistance * direction.z;
}

bool HoleRowBuilder::PlaceRowOnBody(BoxBody& body, bool flag, bool keepStart, const double* frontAdjustment,
                                    const double* backAdjustment) const
{
    const EdgeLine3D height = fItemNumber != 0 ? body.GetEdgeLine2() : body.GetEdgeLine3();
    const double lowerEnd = height.GetMinY();
    // The lift runs along the body's height, the edge the lower end is read from (edge 1 lies across the
    // board and has no height component).
    const double r = FirstHoleOffset(lowerEnd) * std::fabs(height.GetSegmentDirection(0).y);
    const WorldPt3 v0 = body.GetEdgeLine0().GetSegmentVector(0);
    const double f = keepStart ? 0 : fUnit.gridSecondOffset * -v0.y;
    body.UpdateBounds();
    if (body.GetMaxY() < r)
        return false;

    double frontPosition = 0, t = 0, k = 0, backDistance = 0;
    // Edge 9 runs from the lower front corner to the back.
    GetSideRowDistances(body.GetEdgeLine9(), flag, frontPosition, k, t, backDistance, frontAdjustment,
                        backAdjustment);
    double front = t;
    double backFace = k;
    const int32_t mode = fUnit.rotationMode;
    const bool backKind6 = fUnit.hasBack && fUnit.backKind == 6;
    bool turnedBack = false;
    if (mode == 0) {
        t *= v0.z;
        if (backKind6 && std::fabs(body.GetEdgeLine4().GetSegmentVector(0).z - 1) > 0.001) {
            backFace = k - fUnit.backThickness;
            k = 0;
        }
        if (std::fabs(v0.z - 1) > 0.001) {
            if (fUnit.checkGridPosition && !fUnit.checkGridPosition(r) && fUnit.checkGridPositionSecond)
                fUnit.checkGridPositionSecond(r);
            t = front;
            front = 0;
            // A body turned in plan (an L unit's second arm's side) whose edge 9 runs across the unit's depth
            // gets no back factor: its back row moves in along the body as the front row does, where it
            // would stay at the back edge.
            if (!(backKind6 && k != backFace) && std::fabs(k) < 1e-9 && backDistance > 0) {
                k = 0;
                backFace = backDistance;
                turnedBack = true;
            }
        }
    }
    body.OffsetAllFaces(mode, f, r, 0, 0, front, k);
    if (mode == 0) {
        if ((backKind6 || turnedBack) && k != backFace)
            body.OffsetFace5(2, backFace);
        if (t != front)
            body.OffsetFace4(2, t);
    }
    body.UpdateBounds();
    return true;
}

bool HoleRowBuilder::IsRowHole(double diameter, double depth) const
{
    return fUnit.holeDepth - depth > -0.1 && std::fabs(fUnit.holeDiameter - diameter) < 0.01;
}

void HoleRowBuilder::KeepClear(double low, double high)
{
    if (!(high - low > 2e-6))
        return;
    HoleRowBlocker band;
    band.kind = HoleRowBlocker::kBoardBand;
    band.position = WorldPt3(0, 0, (low + high) / 2);
    // A hole exactly at either limit is free.
    const double half = (high - low) / 2 - 1e-6;
    band.extent = WorldRect(half, -20, -half, 20);
    fBlockers.push_back(band);
}

void HoleRowBuilder::SetFrontRow(double depth, double towardsBack)
{
    fFrontRowSet = true;
    fFrontRowDepth = depth;
    fTowardsBack = towardsBack < 0 ? -1 : 1;
}

bool HoleRowBuilder::IsPositionFree(const WorldPt3& p) const
{
    for (const HoleRowBlocker& b : fBlockers) {
        if (b.kind == HoleRowBlocker::kFittingHole) {
            // Two holes closer than their radii run into each other: the row leaves the fitting's hole alone.
            if (fFrontRowSet && std::hypot((p.z - fFrontRowDepth) * fTowardsBack - b.position.y, p.y - b.position.z) <
                                    b.value - 1e-9)
                return false;
            continue;
        }
        if (b.isDrilling) {
            if (!b.record)
                continue;
            if (IsRowHole(b.record->GetParameter(0), b.record->GetParameter(1)))
                continue;
        }
        // A plate on the grid whose holes are the row's: the row drills them and the plate only punches
        // its centre, so the plate must not take them out of the row.
        if (b.kind == 9 && b.secondCode && b.fitting && IsRowHole(b.fitting->GetDrillingValue1(),
                                                                  b.fitting->GetDrillingValue2()))
            continue;
        const double a = b.kind == 9 ? b.value : b.position.y;
        const WorldPt test(p.z - a, p.y - b.position.z);
        if (!b.ignoreExtent) {
            const double bottom = b.extent.IsEmpty() ? 0 : b.extent.bottom;
            const double top = b.extent.IsEmpty() ? 0 : b.extent.top;
            if (bottom <= test.y && test.y <= top)
                return false;
        }
        if (RectContainsTolerant(b.extent, test))
            return false;
    }
    return true;
}

void HoleRowBuilder::WriteRun(MCObjectHandle group, const WorldPt3& first, double length,
                              const WorldPt3& direction) const
{
    MachiningRecord record;
    // The run's first hole on the board's face, in the frame the cylinders are drawn in: the part layout
    // drills the run from there.
    record.SetPosition(TransformMatrix::Translation(first.x, fUnit.frontTreeFrame ? first.z : first.y,
                                                    fUnit.frontTreeFrame ? first.y : first.z));
    record.SetItemNumber(int16_t(fItemNumber));
    record.SetFace(-1);
    record.SetMachiningKind(kHoleRowKind);
    record.SetCode16(-1);
    record.SetCodeA(7);
    record.SetCodeB(0);
    record.SetPoint3D(direction);
    record.SetFlag1(fFlag);
    record.SetParameter(0, fUnit.holeDiameter);
    record.SetParameter(1, fUnit.holeDepth);
    // Length before spacing, as the line boring reads them.
    record.SetParameter(2, length);
    record.SetParameter(3, fUnit.gridSpacing);
    if (fUnit.runClass >= 0) {
        const VWObjectHandle run(group);
        run.SetClassIndex(fUnit.runClass);
        run.SetAttributesByClass();
    }
    record.AddToObject(fParent, group);
}

void HoleRowBuilder::LayoutHoles(const EdgeLine3D& edge)
{
    const double spacing = fUnit.gridSpacing;
    if (!(spacing > 0))
        return;
    const double radius = fUnit.holeDiameter / 2;
    const double angle = std::atan2(fRowDirection.z, fRowDirection.x) * 180 / std::numbers::pi - 90;
    IHostDocument& doc = Host().Document();
    for (int i = 0; i < edge.GetSegmentCount(); ++i) {
        const Segment3D segment = edge.GetSegment(i);
        const WorldPt3 d = segment.GetUnitDirection();
        if (std::fabs(d.x) >= 0.0001)
            continue;
        WorldPt3 s = segment.GetStart();
        double remaining = segment.GetLength();
        MCObjectHandle group = nullptr;
        WorldPt3 first;
        const auto close = [&] {
            const double length = std::sqrt((s.x - first.x) * (s.x - first.x) + (s.y - first.y) * (s.y - first.y) +
                                            (s.z - first.z) * (s.z - first.z));
            WriteRun(group, first, length, d);
            group = nullptr;
        };
        while (remaining >= -0.01) {
            if (IsPositionFree(s)) {
                VWObjectHandle cylinder;
                cylinder.CreateCylinder(WorldPt(0, 0), radius, fUnit.holeDepth);
                const TransformMatrix placed = TransformMatrix::RotationY(90)
                                                   .Then(TransformMatrix::Translation(-0.02, 0, 0))
                                                   .Then(TransformMatrix::RotationZ(angle))
                                                   .Then(fUnit.frontTreeFrame
                                                             ? TransformMatrix::Translation(s.x, s.z, s.y)
                                                             : TransformMatrix::Translation(s.x, s.y, s.z));
                cylinder.SetMatrix(placed);
                if (!group) {
                    group = doc.CreateGroup();
                    first = s;
                }
                doc.AddToContainer(cylinder.GetHandle(), group);
            } else if (group) {
                close();
            }
            s = WorldPt3(s.x + d.x * spacing, s.y + d.y * spacing, s.z + d.z * spacing);
            remaining -= spacing;
        }
        if (group)
            close();
    }
}
