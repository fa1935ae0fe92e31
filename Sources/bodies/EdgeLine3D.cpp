/*
 * Reads, edits, measures, moves and turns a short chain of segments held in fixed arrays. Methods
 * that need the live length take it from GetSegmentCount rather than fCount, so a stored count out
 * of range behaves like an empty edge. A joint is stored twice, as the end of one segment and the
 * start of the next; SetPoint and RoundPoints write both copies, while SetSegment and
 * SetStartPoint write just the one place they name. The vectors lie in a parallel array under the
 * same segment index, so Reverse and PrependSegment must shift them together with the segments.
 * Lookups by distance or coordinate walk from the start and stop at the first segment that
 * qualifies.
 */
#include "bodies/EdgeLine3D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/text/Tolerance.h"

EdgeLine3D::EdgeLine3D() = default;

EdgeLine3D::EdgeLine3D(const WorldPt3& start, const WorldPt3& end) : fCount(1)
{
    fSegments[0] = Segment3D(start, end);
    // With zero vectors for segment 0, an offset along a slot leaves the edge where it is until a
    // normal is set or computed.
    for (auto& slot : fNormals)
        slot[0] = WorldPt3(0, 0, 0);
}

// The index is checked against the three storage places, not against the count. With count 1,
// index 2 still reads what is stored there; outside 0 to 2 the answer is a default segment.
Segment3D EdgeLine3D::GetSegment(int i) const { return i >= 0 && i < 3 ? fSegments[i] : Segment3D(); }

// Leaves the count alone: a segment stored past it becomes part of the edge once SetSegmentCount
// covers it.
void EdgeLine3D::SetSegment(int i, const Segment3D& segment)
{
    if (i >= 0 && i < 3)
        fSegments[i] = segment;
}

Segment3D EdgeLine3D::GetFirstSegment() const { return GetSegmentCount() > 0 ? fSegments[0] : Segment3D(); }

Segment3D EdgeLine3D::GetLastSegment() const
{
    const int n = GetSegmentCount();
    return n > 0 ? fSegments[n - 1] : Segment3D();
}

// An empty edge answers the origin, which looks the same as an edge that really starts there, so
// check the count where the difference matters.
WorldPt3 EdgeLine3D::GetStartPoint() const
{
    return GetSegmentCount() > 0 ? fSegments[0].GetStart() : WorldPt3(0, 0, 0);
}

WorldPt3 EdgeLine3D::GetEndPoint() const
{
    const int n = GetSegmentCount();
    return n > 0 ? fSegments[n - 1].GetEnd() : WorldPt3(0, 0, 0);
}

void EdgeLine3D::SetStartPoint(const WorldPt3& p)
{
    if (GetSegmentCount() > 0)
        fSegments[0].SetStart(p);
}

// The start of the last segment stays, so this can change the segment's direction and length; its
// vectors are not recomputed.
void EdgeLine3D::SetEndPoint(const WorldPt3& p)
{
    const int n = GetSegmentCount();
    if (n > 0)
        fSegments[n - 1].SetEnd(p);
}

int EdgeLine3D::GetPointCount() const
{
    const int n = GetSegmentCount();
    return n > 0 ? n + 1 : 0;
}

// With n segments the points run from 0 to n. For n = 2, points 0 and 1 are the starts of segments
// 0 and 1, and point 2 is the end of segment 1, as no further start exists to read.
WorldPt3 EdgeLine3D::GetPoint(int i) const
{
    const int n = GetSegmentCount();
    if (n == 0 || i < 0 || i > n)
        return WorldPt3(0, 0, 0);
    return i < n ? fSegments[i].GetStart() : fSegments[n - 1].GetEnd();
}

void EdgeLine3D::SetToOrigin()
{
    fCount = 1;
    fSegments[0] = Segment3D(WorldPt3(0, 0, 0), WorldPt3(0, 0, 0));
}

void EdgeLine3D::SetAllX(double v)
{
    for (int i = 0; i < GetSegmentCount(); ++i)
        fSegments[i].SetX(v);
}

void EdgeLine3D::SetAllY(double v)
{
    for (int i = 0; i < GetSegmentCount(); ++i)
        fSegments[i].SetY(v);
}

void EdgeLine3D::SetAllZ(double v)
{
    for (int i = 0; i < GetSegmentCount(); ++i)
        fSegments[i].SetZ(v);
}

// An empty edge counts as degenerate, and so does a single segment whose ends nearly agree on all
// three axes. An edge of two or three segments does not, even if its points coincide.
bool EdgeLine3D::IsDegenerate() const
{
    const int n = GetSegmentCount();
    if (n == 0)
        return true;
    if (n != 1)
        return false;
    const WorldPt3 s = fSegments[0].GetStart(), e = fSegments[0].GetEnd();
    return IsNearlyEqual(s.x, e.x) && IsNearlyEqual(s.y, e.y) && IsNearlyEqual(s.z, e.z);
}

void EdgeLine3D::SetNormal(int slot, int i, const WorldPt3& v)
{
    if (slot >= 0 && slot < 3 && i >= 0 && i < 3)
        fNormals[slot][i] = v;
}

WorldPt3 EdgeLine3D::GetNormal(int slot, int i) const
{
    if (slot >= 0 && slot < 3 && i >= 0 && i < 3)
        return fNormals[slot][i];
    return WorldPt3(0, 0, 0);
}

double EdgeLine3D::GetLength() const
{
    double length = 0;
    for (int i = 0; i < GetSegmentCount(); ++i)
        length += fSegments[i].GetLength();
    return length;
}

WorldPt3 EdgeLine3D::GetSegmentDirection(int i) const
{
    if (GetSegmentCount() == 0)
        return WorldPt3(0, 0, 0);
    return GetSegment(i).GetUnitDirection();
}

WorldPt3 EdgeLine3D::GetDirectionAt(int i) const
{
    // On an empty edge this gives -1, which does no harm because GetSegmentDirection tests the
    // count before it uses the index.
    if (i < 0)
        i = GetSegmentCount() - 1;
    return GetSegmentDirection(i);
}

// Folds one coordinate over both ends of each live segment, since neighbouring segments need not
// share their joint exactly. The first start seeds the result, so no artificial limit value is
// needed. An empty edge yields 0, which is also a possible real extreme.
template <class F>
double EdgeLine3D::Extreme(F coordinate, bool largest) const
{
    const int n = GetSegmentCount();
    if (n == 0)
        return 0;
    double value = coordinate(fSegments[0].GetStart());
    for (int i = 0; i < n; ++i)
        for (const WorldPt3& p : {fSegments[i].GetStart(), fSegments[i].GetEnd()})
            value = largest ? std::max(value, coordinate(p)) : std::min(value, coordinate(p));
    return value;
}

double EdgeLine3D::GetMinX() const { return Extreme([](const WorldPt3& p) { return p.x; }, false); }
double EdgeLine3D::GetMaxX() const { return Extreme([](const WorldPt3& p) { return p.x; }, true); }
double EdgeLine3D::GetMinY() const { return Extreme([](const WorldPt3& p) { return p.y; }, false); }
double EdgeLine3D::GetMaxY() const { return Extreme([](const WorldPt3& p) { return p.y; }, true); }
double EdgeLine3D::GetMinZ() const { return Extreme([](const WorldPt3& p) { return p.z; }, false); }
double EdgeLine3D::GetMaxZ() const { return Extreme([](const WorldPt3& p) { return p.z; }, true); }

void EdgeLine3D::SwapXY()
{
    for (int i = 0; i < GetSegmentCount(); ++i) {
        fSegments[i].SwapXY();
        // The vectors must follow the points into the swapped axes. The leading :: is needed
        // because inside the class the plain name finds the member without arguments and hides the
        // free function.
        for (auto& slot : fNormals)
            ::SwapXY(slot[i]);
    }
}

void EdgeLine3D::SwapXZ()
{
    for (int i = 0; i < GetSegmentCount(); ++i) {
        fSegments[i].SwapXZ();
        for (auto& slot : fNormals)
            ::SwapXZ(slot[i]);
    }
}

void EdgeLine3D::SwapYZ()
{
    for (int i = 0; i < GetSegmentCount(); ++i) {
        fSegments[i].SwapYZ();
        for (auto& slot : fNormals)
            ::SwapYZ(slot[i]);
    }
}

void EdgeLine3D::SetFirstSegment(const Segment3D& segment)
{
    if (GetSegmentCount() > 0)
        fSegments[0] = segment;
}

void EdgeLine3D::SetLastSegment(const Segment3D& segment)
{
    const int n = GetSegmentCount();
    if (n > 0)
        fSegments[n - 1] = segment;
}

WorldPt EdgeLine3D::GetStartPointXY() const
{
    const WorldPt3 p = GetStartPoint();
    return WorldPt(p.x, p.y);
}

WorldPt EdgeLine3D::GetEndPointXY() const
{
    const WorldPt3 p = GetEndPoint();
    return WorldPt(p.x, p.y);
}

WorldPt EdgeLine3D::GetPointXY(int i) const
{
    const WorldPt3 p = GetPoint(i);
    return WorldPt(p.x, p.y);
}

void EdgeLine3D::SetPoint(int i, const WorldPt3& p)
{
    const int n = GetSegmentCount();
    if (n == 0 || i < 0 || i > n)
        return;
    // An inner joint passes both tests and is written twice, which keeps the two segments
    // connected. Point 0 has just a start to write and point n just an end.
    if (i < n)
        fSegments[i].SetStart(p);
    if (i > 0)
        fSegments[i - 1].SetEnd(p);
}

EdgeLine3D EdgeLine3D::GetSegmentAsEdge(int i) const
{
    EdgeLine3D edge;
    if (i < 0 || i >= GetSegmentCount())
        return edge;
    edge.fCount = 1;
    edge.fSegments[0] = fSegments[i];
    // The vectors move to index 0 along with the segment, because index 0 is where a one-segment
    // edge looks for them.
    for (int slot = 0; slot < 3; ++slot)
        edge.fNormals[slot][0] = fNormals[slot][i];
    return edge;
}

EdgeLine3D EdgeLine3D::GetEndSegmentAsEdge(int which) const
{
    if (which == 0)
        return GetSegmentAsEdge(0);
    // The clamp turns the -1 of an empty edge into 0, which GetSegmentAsEdge rejects against the
    // count, so the result is an empty edge.
    if (which == 1)
        return GetSegmentAsEdge(std::max(GetSegmentCount() - 1, 0));
    return EdgeLine3D();
}

// Fills the slot for live segments and leaves entries past the count as they were. SetNormal
// ignores a slot outside 0 to 2. Run it again after the points change, as the vectors are stored
// and not derived on reading.
void EdgeLine3D::ComputeNormalsXY(int slot)
{
    for (int i = 0; i < GetSegmentCount(); ++i)
        SetNormal(slot, i, fSegments[i].GetNormalXY());
}

void EdgeLine3D::ComputeNormalsXZ(int slot)
{
    for (int i = 0; i < GetSegmentCount(); ++i)
        SetNormal(slot, i, fSegments[i].GetNormalXZ());
}

void EdgeLine3D::ComputeNormalsZY(int slot)
{
    for (int i = 0; i < GetSegmentCount(); ++i)
        SetNormal(slot, i, fSegments[i].GetNormalZY());
}

// Indexes the array without a check, so slot must be 0, 1 or 2; the callers pass constants.
void EdgeLine3D::Negate(int slot)
{
    for (int i = 0; i < GetSegmentCount(); ++i) {
        WorldPt3& v = fNormals[slot][i];
        v = WorldPt3(-v.x, -v.y, -v.z);
    }
}

void EdgeLine3D::NegateNormalsForAxisCode(int code)
{
    // Opposite directions share a slot because a negation is the same for both: codes 0 and 6 each
    // flip slot 0.
    switch (code) {
    case 0: case 6: Negate(0); break;
    case 1: case 7: Negate(1); break;
    case 2: case 8: Negate(2); break;
    case 3: Negate(0); Negate(1); break;
    case 4: Negate(1); Negate(2); break;
    case 5: Negate(0); Negate(2); break;
    default: break;
    }
}

// Reverses a local copy, so the stored segment keeps its direction.
WorldPt3 EdgeLine3D::GetReverseSegmentDirection(int i) const
{
    if (GetSegmentCount() == 0)
        return WorldPt3(0, 0, 0);
    Segment3D s = GetSegment(i);
    s.Reverse();
    return s.GetUnitDirection();
}

WorldPt3 EdgeLine3D::GetReverseDirectionAt(int i) const
{
    if (i < 0)
        i = GetSegmentCount() - 1;
    return GetReverseSegmentDirection(i);
}

namespace {

// Slack at a segment's end, so that a distance equal to the summed lengths still finds a segment
// despite rounding. Both distance lookups use it and so choose the same segment for the same
// non-negative distance.
constexpr double kDistanceTolerance = 0.01;

WorldPt3 Scaled(const WorldPt3& v, double f) { return WorldPt3(v.x * f, v.y * f, v.z * f); }

// Adding 0.5 before floor rounds to the nearest step, with halves going up for negative values
// too: -2.5 steps become -2.
double Round9(double v) { return std::floor(v * 1e9 + 0.5) / 1e9; }

}  // namespace

WorldPt3 EdgeLine3D::GetPointAtDistance(double d, WorldPt3& dirOut, WorldPt3& v0Out, WorldPt3& v1Out,
                                        WorldPt3& v2Out, int* indexOut) const
{
    // For a length of 10, -3 becomes 7. If d reaches back beyond the start, as with -12, it stays
    // negative; the first segment then takes it and the point lies 2 before the start.
    if (d < 0)
        d = GetLength() + d;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const double length = fSegments[i].GetLength();
        // After each segment that is passed, d is what remains from the next start. With lengths 4
        // and 6 and d = 5, the first fails (4.01 > 5), d becomes 1 and the point lies 1 along the
        // second. With d = 4.005 the first still takes it, and the point lies 0.005 past its end.
        if (length + kDistanceTolerance > d) {
            dirOut = fSegments[i].GetUnitDirection();
            v0Out = fNormals[0][i];
            v1Out = fNormals[1][i];
            v2Out = fNormals[2][i];
            if (indexOut)
                *indexOut = i;
            return fSegments[i].GetStart() + Scaled(dirOut, d);
        }
        d -= length;
    }
    if (indexOut)
        *indexOut = -1;
    return WorldPt3();
}

// Makes the same walk as GetPointAtDistance, but a negative d is not counted from the end: the
// first segment takes it.
WorldPt3 EdgeLine3D::GetNormalZAtDistance(double d) const
{
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const double length = fSegments[i].GetLength();
        if (length + kDistanceTolerance > d)
            return fNormals[2][i];
        d -= length;
    }
    return WorldPt3(0, 0, 0);
}

// Shared search behind the X, Y and Z lookups; the accessor picks the axis. The outputs are
// written just for a matching segment, so after a miss they hold what the caller put there.
template <class F>
WorldPt3 EdgeLine3D::PointAtCoordinate(F coordinate, double v, WorldPt3& dirOut, WorldPt3& v0Out,
                                       WorldPt3& v1Out, WorldPt3& v2Out) const
{
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const WorldPt3 s = fSegments[i].GetStart();
        if (!(coordinate(s) <= v && v <= coordinate(fSegments[i].GetEnd())))
            continue;
        dirOut = fSegments[i].GetUnitDirection();
        v0Out = fNormals[0][i];
        v1Out = fNormals[1][i];
        v2Out = fNormals[2][i];
        // The direction's share along the axis turns an axis distance into a distance along the
        // segment. From (0,0,0) to (3,4,0) with x = 1.5 the direction is (0.6,0.8,0), 1.5 / 0.6 =
        // 2.5, and the point is (1.5,2,0). A share of 0 would divide by zero, hence the early
        // answer.
        const double along = coordinate(dirOut);
        if (along == 0)
            return s;
        return s + Scaled(dirOut, (v - coordinate(s)) / along);
    }
    return WorldPt3();
}

WorldPt3 EdgeLine3D::GetPointAtX(double v, WorldPt3& dirOut, WorldPt3& v0Out, WorldPt3& v1Out, WorldPt3& v2Out) const
{
    return PointAtCoordinate([](const WorldPt3& p) { return p.x; }, v, dirOut, v0Out, v1Out, v2Out);
}

WorldPt3 EdgeLine3D::GetPointAtY(double v, WorldPt3& dirOut, WorldPt3& v0Out, WorldPt3& v1Out, WorldPt3& v2Out) const
{
    return PointAtCoordinate([](const WorldPt3& p) { return p.y; }, v, dirOut, v0Out, v1Out, v2Out);
}

WorldPt3 EdgeLine3D::GetPointAtZ(double v, WorldPt3& dirOut, WorldPt3& v0Out, WorldPt3& v1Out, WorldPt3& v2Out) const
{
    return PointAtCoordinate([](const WorldPt3& p) { return p.z; }, v, dirOut, v0Out, v1Out, v2Out);
}

void EdgeLine3D::MoveAll(const WorldPt3& v)
{
    for (int i = 0; i < GetSegmentCount(); ++i)
        fSegments[i].Translate(v);
}

void EdgeLine3D::Translate(int code, double d)
{
    switch (code) {
    case 0: MoveAll(WorldPt3(d, 0, 0)); break;
    case 1: MoveAll(WorldPt3(0, d, 0)); break;
    case 2: MoveAll(WorldPt3(0, 0, d)); break;
    case 3: MoveAll(WorldPt3(d, d, 0)); break;
    case 4: MoveAll(WorldPt3(0, d, d)); break;
    case 5: MoveAll(WorldPt3(d, 0, d)); break;
    case 6: MoveAll(WorldPt3(-d, 0, 0)); break;
    case 7: MoveAll(WorldPt3(0, -d, 0)); break;
    case 8: MoveAll(WorldPt3(0, 0, -d)); break;
    default: break;
    }
}

// Undoes Translate with the same code and distance. Code 6 with d = 5 moved x by -5, and calling
// it with -5 moves x by +5.
void EdgeLine3D::TranslateBack(int code, double d)
{
    if (code >= 0 && code <= 8)
        Translate(code, -d);
}

void EdgeLine3D::TranslateBy(const WorldPt3& v)
{
    Translate(0, v.x);
    Translate(1, v.y);
    Translate(2, v.z);
}

// Shifts the whole edge by the gap between p and its start, so shape and vectors stay;
// SetStartPoint would bend the first segment instead.
void EdgeLine3D::MoveStartTo(const WorldPt3& p) { MoveAll(p - GetStartPoint()); }

void EdgeLine3D::MoveEndTo(const WorldPt3& p) { MoveAll(p - GetEndPoint()); }

// The shift is along +x whatever way the edge runs. From x = 0 to 10, TrimX(2) leaves 2 to 8; an
// edge running from 10 to 0 becomes 12 to -2, which is longer.
void EdgeLine3D::TrimStartX(double d)
{
    WorldPt3 p = GetStartPoint();
    p.x += d;
    SetStartPoint(p);
}

void EdgeLine3D::TrimEndX(double d)
{
    WorldPt3 p = GetEndPoint();
    p.x -= d;
    SetEndPoint(p);
}

void EdgeLine3D::TrimStartY(double d)
{
    WorldPt3 p = GetStartPoint();
    p.y += d;
    SetStartPoint(p);
}

void EdgeLine3D::TrimEndY(double d)
{
    WorldPt3 p = GetEndPoint();
    p.y -= d;
    SetEndPoint(p);
}

void EdgeLine3D::TrimX(double d)
{
    TrimStartX(d);
    TrimEndX(d);
}

void EdgeLine3D::TrimY(double d)
{
    TrimStartY(d);
    TrimEndY(d);
}

void EdgeLine3D::RotateAboutX(double degrees)
{
    for (int i = 0; i < GetSegmentCount(); ++i)
        fSegments[i].RotateAboutX(degrees);
}

void EdgeLine3D::RotateAboutZ(double degrees)
{
    for (int i = 0; i < GetSegmentCount(); ++i)
        fSegments[i].RotateAboutZ(degrees);
}

void EdgeLine3D::RotateAboutY(double degrees)
{
    if (degrees == 0)
        return;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        fSegments[i].RotateAboutY(degrees);
        for (auto& slot : fNormals) {
            // A vector has no rotation call of its own here, so it rides as a segment with both
            // ends at its tip, and either end holds the turned vector afterwards.
            Segment3D vector(slot[i], slot[i]);
            vector.RotateAboutY(degrees);
            slot[i] = vector.GetStart();
        }
    }
}

void EdgeLine3D::Reverse()
{
    const int n = GetSegmentCount();
    for (int i = 0; i < n; ++i)
        fSegments[i].Reverse();
    // Turning each segment round is not enough, their order must turn as well. With three segments
    // the middle one keeps its place, so one swap of the outer two does it. The vectors swap
    // places with their segments but keep their direction.
    if (n >= 2) {
        std::swap(fSegments[0], fSegments[n - 1]);
        for (auto& slot : fNormals)
            std::swap(slot[0], slot[n - 1]);
    }
}

// Takes each joint from the start of the later segment and copies it to the end of the earlier
// one, so both hold the identical rounded value and any small gap between them closes.
void EdgeLine3D::RoundPoints()
{
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const WorldPt3 p = RoundPoint(fSegments[i].GetStart());
        fSegments[i].SetStart(p);
        if (i > 0)
            fSegments[i - 1].SetEnd(p);
    }
}

// Does not test that the segment starts where the edge ends, and leaves the vectors at the new
// index as they were, so the caller sets those. On a full edge just the segment's end is used.
bool EdgeLine3D::AppendSegment(const Segment3D& segment, bool extendIfFull)
{
    const int n = GetSegmentCount();
    if (n < 3) {
        fSegments[n] = segment;
        fCount = n + 1;
        return true;
    }
    if (!extendIfFull)
        return false;
    SetEndPoint(segment.GetEnd());
    return true;
}

bool EdgeLine3D::PrependSegment(const Segment3D& segment, bool extendIfFull)
{
    const int n = GetSegmentCount();
    if (n < 3) {
        // Runs from the back so that each entry is copied before it is overwritten. Index 0 of the
        // vectors is not rewritten, so the new first segment begins with the vectors of the old
        // first one.
        for (int i = n; i > 0; --i) {
            fSegments[i] = fSegments[i - 1];
            for (auto& slot : fNormals)
                slot[i] = slot[i - 1];
        }
        fSegments[0] = segment;
        fCount = n + 1;
        return true;
    }
    if (!extendIfFull)
        return false;
    SetStartPoint(segment.GetStart());
    return true;
}

double PointDistance(const WorldPt3& a, const WorldPt3& b) { return Segment3D(a, b).GetLength(); }

WorldPt3 RoundPoint(const WorldPt3& p) { return WorldPt3(Round9(p.x), Round9(p.y), Round9(p.z)); }
