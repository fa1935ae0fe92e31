/*
 * Works out the sizes of a worktop's raw boards and profile strips, stores them as cutting list
 * records on the object and reports these, with the accessories, to the data tracker. ReadRecords
 * loads the first record as the template for AppendRecord, so it has to come before RemoveRecords
 * and before writing. WriteFor gets the boards from LWWorktopBoardPartsGenerator, which lays a
 * rectangle along the front edge, and then adds the strips side by side, longer where corners need
 * it. RecordWorktopInDataTracker reads the records back from the object, so it belongs after the
 * writing.
 */
#include "worktop/WorktopCuttingList.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "database/tables/CountertopInsertables.h"
#include "database/catalogue/IDataTracker.h"
#include "geometry/EdgeAlignedRectangle.h"
#include "geometry/VWPolyLine3D.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/ProjectItemObject.h"
#include "model/records/TrackedObjectRows.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "model/partlists/ConstructionGroups.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopQueries.h"

namespace {

// Shared by the point comparison and the on-segment tests here, so that a vertex found equal to a
// corner is also found on the edges meeting there.
constexpr double kOnLine = 1e-7;
constexpr double kPi = 3.14159265358979323846;
// The change kind the worktop's rows are announced with.
constexpr int32_t kWorktopPartsChange = 6;
// A material value that leaves the record's as it is.
const char* const kKeepText = "-";
// Either of the two values leaves a thickness alone. They are compared exactly, so they must
// arrive unrounded; a thickness of 0 is an ordinary value and is written.
constexpr double kKeepThicknessA = -1;
constexpr double kKeepThicknessB = -99;

// Splits p into its distance along the segment and its distance across it, both in drawing units
// because of the division by the length. For a (0,0), b (10,0) and p (4,3) along is 4 and across
// 3, so p is off the segment. A segment no longer than the tolerance counts as a point, which also
// avoids dividing by zero.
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

// Whether p lies on a segment of the line's points, walked pair by pair: no index can run past the last.
bool OnPolyline(const WorldPt& p, const std::vector<WorldPt>& line, double tolerance)
{
    const auto on = [&](const WorldPt& a, const WorldPt& b) { return OnSegment(p, a, b, tolerance); };
    // The predicate is used here as a test of neighbouring pairs, not of equality. A line of fewer
    // than two points has no pair and gives false.
    return std::adjacent_find(line.begin(), line.end(), on) != line.end();
}

bool Keeps(const TXString& text) { return text == kKeepText; }
bool KeepsThickness(double t) { return t == kKeepThicknessA || t == kKeepThicknessB; }

WorldPt Minus(const WorldPt& a, const WorldPt& b) { return WorldPt(a.x - b.x, a.y - b.y); }
WorldPt Plus(const WorldPt& a, const WorldPt& b) { return WorldPt(a.x + b.x, a.y + b.y); }
bool NearlyEqual(const WorldPt& a, const WorldPt& b) { return PointsEqualWithin(a, b, kOnLine); }

// The signed turn in degrees from the first direction to the second (left positive).
double TurnAngle(const WorldPt& a, const WorldPt& b)
{
    // The cross product gives the sign and the dot product the quadrant, so the result covers -180
    // to 180: from (1,0) to (0,1) is 90, from (1,0) to (0,-1) is -90.
    return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 180 / kPi;
}

// The unsigned angle, 0 to 180 degrees; a direction of zero length gives 0.
double AngleBetween(const WorldPt& a, const WorldPt& b)
{
    const double la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
    if (la == 0 || lb == 0)
        return 0;
    double c = (a.x * b.x + a.y * b.y) / (la * lb);
    // Rounding can push the cosine of parallel directions just past 1 or -1, where acos would
    // return NaN.
    c = std::max(-1.0, std::min(1.0, c));
    return std::acos(c) * 180 / kPi;
}

// The angle lies between the strip's direction and the side at its end, so a square corner is 90
// and adds nothing, as does a larger angle. At 45 degrees a strip 40 wide gains tan(45) * 40 = 40.
double CornerExtra(double angle, double w)
{
    return angle < 90 ? std::fabs(std::tan((90 - angle) * kPi / 180) * w) : 0;
}

// Where the strip runs on round a corner of its piece, the two strips meet in a mitre as along the uncut
// path: a concave corner (a turn against the outline's winding, followed in its direction) lengthens each
// by the half turn, a convex one not at all. The piece's own formula is for a strip that ends there, at a
// cut or another side.
double MitreExtra(const WorldPt& in, const WorldPt& out, double w, bool clockwise)
{
    // On a clockwise outline a left turn of 90 degrees is concave and gives a strip 40 wide
    // tan(45) * 40 = 40 more; the same turn to the right gives 0.
    const double turn = TurnAngle(in, out);
    const bool concave = clockwise ? turn > 0 : turn < 0;
    return concave ? std::fabs(std::tan(std::fabs(turn) / 2 * kPi / 180) * w) : 0;
}

// Both points on one segment of the path: the piece's edge between them carries the strip.
bool OnOnePathSegment(const WorldPt& a, const WorldPt& b, const VWPolyLine& path)
{
    for (int16_t i = 0; i + 1 < path.GetVertexCount(); ++i) {
        const WorldPt s0 = path.GetVertexPoint(i), s1 = path.GetVertexPoint(int16_t(i + 1));
        // Coinciding points are refused: they would lie on a segment together without forming an
        // edge that could carry a strip.
        if (!NearlyEqual(a, b) && OnSegment(a, s0, s1, kOnLine) && OnSegment(b, s0, s1, kOnLine))
            return true;
    }
    return false;
}

// The run of a strip past the path's end vertex `end` (its segment comes from `inner`): as a piece's strip
// runs past the corner with the outline's side there, that side not carrying the strip.
double EndExtra(const WorldPt& end, const WorldPt& inner, const VWPolyLine& outline, double w)
{
    const int16_t m = outline.GetVertexCount();
    int16_t at = -1;
    if (m < 3 || NearlyEqual(end, inner) || !outline.FindVertex(end, at))
        return 0;
    // Looks at both outline neighbours of the end vertex. The one lying on the path's own segment
    // is passed over, the other shows where the adjoining side goes. With inner (0,0), end (10,0)
    // and side (15,5) the angle is 45 degrees, so the strip grows by w.
    for (const int16_t k : {int16_t((at + 1) % m), int16_t((at + m - 1) % m)}) {
        const WorldPt side = outline.GetVertexPoint(k);
        if (!OnSegment(side, end, inner, kOnLine))
            return CornerExtra(AngleBetween(Minus(side, end), Minus(end, inner)), w);
    }
    return 0;
}

VWPolyLine Plan(const VWPolyLine3D* line) { return line ? VWPolyLine(*line) : VWPolyLine(); }

// Without the closing repeat of the first vertex.
VWPolyLine OpenLoop(VWPolyLine loop)
{
    // Callers step round the loop with a modulo of the vertex count; a repeated first vertex would
    // put an edge of zero length there. A single vertex stays.
    const int16_t n = loop.GetVertexCount();
    if (n > 1 && NearlyEqual(loop.GetVertexPoint(0), loop.GetVertexPoint(int16_t(n - 1))))
        loop.RemoveVertex(int16_t(n - 1));
    return loop;
}

// The step from a to b runs against the closed outline's direction on the edge that holds both.
bool RunsAgainst(const WorldPt& a, const WorldPt& b, const VWPolyLine& outline)
{
    const int16_t m = outline.GetVertexCount();
    for (int16_t i = 0; i < m; ++i) {
        const WorldPt p = outline.GetVertexPoint(i), q = outline.GetVertexPoint(int16_t((i + 1) % m));
        // The first edge holding both points decides, by the sign of the dot product with its
        // direction. Coinciding points give 0 and so false, like points that share no edge.
        if (OnSegment(a, p, q, kOnLine) && OnSegment(b, p, q, kOnLine))
            return (b.x - a.x) * (q.x - p.x) + (b.y - a.y) * (q.y - p.y) < 0;
    }
    return false;
}

// Points in order without those on the straight line between their neighbours.
void DropCollinear(std::vector<WorldPt>& points)
{
    // The first and last point are never dropped. After an erase i stays, so the point that moved
    // up is tested against the same predecessor: (0,0), (5,0), (10,0), (10,4) loses (5,0), and
    // (10,0) then stays as a real corner. Where both neighbours coincide, the point between them
    // goes as well.
    for (size_t i = 1; i + 1 < points.size();) {
        const WorldPt a = points[i - 1], b = points[i], c = points[i + 1];
        const double l = std::hypot(c.x - a.x, c.y - a.y);
        const double off = l > 0 ? std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / l : 0;
        if (off <= kOnLine)
            points.erase(points.begin() + long(i));
        else
            ++i;
    }
}

}  // namespace

// The edges are borrowed and have to outlive this object. They may be null: the outline is then
// empty and WriteFor writes nothing.
WorktopCuttingList::WorktopCuttingList(const VWObjectHandle& object, LWWorktopEdges* edges)
    : fObject(object), fEdges(edges)
{
}

// Keeps both the first record, as the template for new ones, and the whole list, which
// ApplyMaterial needs once the records are gone from the object. The machining data read along
// with the first record is dropped.
void WorktopCuttingList::ReadRecords()
{
    CNCInfo nc;
    ReadFirstCuttingListInfo(fObject.GetHandle(), fMainRecord, nc);
    ReadCuttingListInfos(fObject.GetHandle(), fRecords);
}

void WorktopCuttingList::RemoveRecords() { RemoveCuttingListRecords(CADObject(fObject.GetHandle())); }

double WorktopCuttingList::Thickness() const
{
    double t = 0;
    GetWorktopThickness(fObject, t);
    return t;
}

VWPolyLine WorktopCuttingList::OutlineFromLeft() const
{
    return OpenLoop(Plan(fEdges ? fEdges->GetOutlineFromLeft() : nullptr));
}

// Adds records without removing earlier ones; a caller that wants to replace them has to read and
// remove them first. Boards come before strips, which also sets their order in the list.
void WorktopCuttingList::WriteFor(const VWPolyLineList& pieces)
{
    if (!fEdges)
        return;
    WriteBoards(pieces);
    WriteProfileStrips(pieces);
}

// Texts and laminates come from the template record, the sizes from the arguments and the position
// from the object itself, so a changed position number reaches new records even if the template
// holds an older one.
void WorktopCuttingList::AppendRecord(double length, double width, double thickness)
{
    CuttingListInfo record;
    record.SetDerived(true);
    const int16_t kind = fMainRecord.GetPartType();
    // A template without a part type, marked by -1, yields a worktop board.
    record.SetPartType(kind == -1 ? kWorktopBoardPartKind : kind);
    record.SetMaterialName(fMainRecord.GetMaterialName().bytes().c_str());
    record.SetArticleNo(fMainRecord.GetArticleNo().bytes().c_str());
    for (int l = 1; l <= 3; ++l)
        record.SetLaminate(l, fMainRecord.GetLaminate(l).bytes().c_str());
    record.SetCovering1(fMainRecord.GetCovering1().bytes().c_str());
    record.SetCovering2(fMainRecord.GetCovering2().bytes().c_str());
    record.SetRemark(fMainRecord.GetRemark().bytes().c_str());
    record.SetThickness(fMainRecord.GetThickness());
    record.SetPosition(ProjectItemObject(fObject.GetHandle()).GetPositionNumber().bytes().c_str());
    record.SetLength(length);
    record.SetWidth(width);
    record.SetThickness(thickness);
    CNCInfo none;
    WriteCuttingListInfo(CADObject(fObject.GetHandle()), record, none);
}

// Box width becomes the length and box height the width, which relies on the generator's aligned
// rectangles. A square of side 100 standing at 45 degrees would measure 141.4 both ways.
void WorktopCuttingList::WriteBoard(const VWPolyLine& piece)
{
    const WorldRect box = piece.BoundsRect();
    AppendRecord(box.Width(), box.Height(), Thickness());
}

void WorktopCuttingList::WriteWholeBoard()
{
    // The generator keeps bare pointers to the outlines, so this list has to stay alive until the
    // boards are written.
    VWPolyLineList whole;
    whole.push_back(std::make_unique<VWPolyLine>(OutlineFromLeft()));
    LWWorktopBoardPartsGenerator generator(fObject, whole, fEdges);
    generator.Generate();
    for (const auto& piece : generator.GetAlignedPieces())
        WriteBoard(*piece);
}

void WorktopCuttingList::WriteBoards(const VWPolyLineList& pieces)
{
    if (pieces.empty()) {
        WriteWholeBoard();
        return;
    }
    LWWorktopBoardPartsGenerator generator(fObject, pieces, fEdges);
    generator.Generate();
    for (const auto& piece : generator.GetAlignedPieces())
        WriteBoard(*piece);
}

// When the profile is not listed separately the answer is false and both outputs stay untouched.
// The thickness is the height of the profile drawing's bounds, or 0 if no profile is named or
// found.
bool WorktopCuttingList::StripSizes(double& width, double& thickness) const
{
    bool separate = false;
    GetWorktopFlag15(fObject, separate);
    if (!separate)
        return false;
    width = GetWorktopProfileWidth(fObject);
    TXString profileName;
    GetWorktopProfileName(fObject, profileName);
    const VWObjectHandle profile(profileName.IsEmpty() ? nullptr : Host().Document().GetNamedObject(profileName));
    thickness = profile.IsSet() ? profile.Get2DBounds().Height() : 0;
    return true;
}

void WorktopCuttingList::WriteProfileStrips(const VWPolyLineList& pieces)
{
    double w = 0, t = 0;
    if (!fEdges || !StripSizes(w, t))
        return;
    // Pairs the parameter that switches a side's profile on with the getter of that side's edge.
    // The order of the rows is the order of the strip records.
    const struct {
        int16_t field;
        VWPolyLine3D* (LWWorktopEdges::*side)() const;
    } sides[] = {{8, &LWWorktopEdges::GetFrontEdge},
                 {10, &LWWorktopEdges::GetLeftEdge},
                 {9, &LWWorktopEdges::GetBackEdge},
                 {11, &LWWorktopEdges::GetRightEdge}};
    for (const auto& side : sides) {
        bool on = false;
        GetWorktopBoolParameter(fObject, on, side.field);
        if (!on)
            continue;
        const VWPolyLine path = Plan((fEdges->*side.side)());
        if (pieces.empty())
            WriteStripsAlongPath(path, OutlineFromLeft(), w, t);
        else
            WriteStripsOnPieces(path, OutlineFromLeft(), pieces, w, t);
    }
}

// One record per path segment, so a path of n vertices gives n - 1 strips. Where two strips meet
// in a concave corner both get the same extra: this one at once, the next through carry.
void WorktopCuttingList::WriteStripsAlongPath(const VWPolyLine& path, VWPolyLine outline, double w, double t)
{
    outline.Clean(false);
    outline.MakeClockwiseByArea();
    const int16_t n = path.GetVertexCount();
    const int16_t m = outline.GetVertexCount();
    // Starts with the run past the path's first end, which belongs to the first strip; the last
    // strip gets its own run further down.
    double carry = n > 1 ? EndExtra(path.GetVertexPoint(0), path.GetVertexPoint(1), outline, w) : 0;
    for (int16_t i = 0; i + 1 < n; ++i) {
        const WorldPt a = path.GetVertexPoint(i), b = path.GetVertexPoint(int16_t(i + 1));
        double length = std::hypot(b.x - a.x, b.y - a.y) + carry;
        // Spent on this strip; left standing, it would lengthen the later ones too.
        carry = 0;
        if (i + 2 == n)
            length += EndExtra(b, a, outline, w);
        int16_t at = -1;
        if (i + 2 < n && m > 2 && outline.FindVertex(b, at)) {
            const WorldPt c = path.GetVertexPoint(int16_t(i + 2));
            const WorldPt u = Minus(b, a), v = Minus(c, b);
            const double turn = TurnAngle(u, v);
            const double s = std::sin(turn * kPi / 180);
            const WorldPt sum = Plus(u, v);
            // Compares the way across the corner on the path, a to c, with the way between the
            // outline's neighbours. Equal means the path follows the clockwise outline, where a
            // left turn is concave; opposite means it runs against it, where a right turn is.
            // Neither means the path leaves the outline here, and nothing is added.
            const WorldPt across = Minus(outline.GetVertexPoint(int16_t((at + 1) % m)),
                                         outline.GetVertexPoint(int16_t((at + m - 1) % m)));
            const bool concave = (NearlyEqual(sum, across) && s > 0) ||
                                 (NearlyEqual(sum, WorldPt(-across.x, -across.y)) && s < 0);
            if (concave) {
                // With w 40, a path (0,0), (1000,0), (1000,600) along the clockwise outline turns
                // left by 90 degrees, e is 40, and the strips measure 1040 and 640 before any run
                // at the ends.
                const double e = std::fabs(std::tan(std::fabs(turn) / 2 * kPi / 180) * w);
                length += e;
                carry = e;
            }
        }
        AppendRecord(length, w, t);
    }
}

// Matches the vertices of each piece with each path segment. Two of them on a segment mark the
// stretch of strip on that piece, so a segment cut by a joint gives one record on either side of
// it.
void WorktopCuttingList::WriteStripsOnPieces(VWPolyLine path, VWPolyLine outline, const VWPolyLineList& pieces,
                                             double w, double t)
{
    outline.MakeClockwiseByArea();
    outline.Clean(false);
    // The simplification may turn the outline round: the corners' sense is read from the result.
    const bool clockwise = outline.IsClockwiseByArea();
    // The mitre test takes its turns in the outline's direction, so a path drawn the other way is
    // turned round first. Its first segment decides for the whole path.
    if (path.GetVertexCount() > 1 && RunsAgainst(path.GetVertexPoint(0), path.GetVertexPoint(1), outline))
        path.Reverse();
    const int16_t n = path.GetVertexCount();
    for (int16_t i = 0; i < n; ++i) {
        const WorldPt s0 = path.GetVertexPoint(i);
        const WorldPt s1 = path.GetVertexPoint(i + 1 < n ? int16_t(i + 1) : i);
        for (const auto& piece : pieces) {
            const int16_t k = piece->GetVertexCount();
            int16_t p = -1, q = -1;
            for (int16_t j = 0; j < k && q < 0; ++j) {
                if (!OnSegment(piece->GetVertexPoint(j), s0, s1, kOnLine))
                    continue;
                if (p < 0)
                    p = j;
                else
                    q = j;
            }
            // Fewer than two vertices on the segment: the piece at most touches it and carries no
            // strip there.
            if (q < 0)
                continue;
            // Puts P and Q in the outline's direction, as the path is, so that the turns measured
            // at both ends have the sign MitreExtra expects.
            if (RunsAgainst(piece->GetVertexPoint(p), piece->GetVertexPoint(q), outline))
                std::swap(p, q);
            // U before P and V after Q along the strip, whichever way round the piece's vertices run.
            const int16_t step = (q + k - p) % k == 1 || (p + k - q) % k != 1 ? 1 : int16_t(k - 1);
            // For a piece of four vertices with p 0 and q 3, the two are neighbours counted
            // backwards: step is 3, U is vertex 1 and V vertex 2.
            const WorldPt P = piece->GetVertexPoint(p), Q = piece->GetVertexPoint(q);
            const WorldPt U = piece->GetVertexPoint(int16_t((p + k - step) % k));
            const WorldPt V = piece->GetVertexPoint(int16_t((q + step) % k));
            const double a = AngleBetween(Minus(V, Q), Minus(Q, P));
            const double b = AngleBetween(Minus(Q, P), Minus(P, U));
            // If the next edge of the piece lies on the path too, the strip runs on and is mitred;
            // otherwise it ends at a cut or another side. An edge of 600 with a square start and a
            // side leaving Q at 45 degrees gives a strip 40 wide the length 600 + 40 = 640.
            const double atQ = OnOnePathSegment(Q, V, path) ? MitreExtra(Minus(Q, P), Minus(V, Q), w, clockwise) : CornerExtra(a, w);
            const double atP = OnOnePathSegment(U, P, path) ? MitreExtra(Minus(P, U), Minus(Q, P), w, clockwise) : CornerExtra(b, w);
            AppendRecord(std::hypot(Q.x - P.x, Q.y - P.y) + atQ + atP, w, t);
        }
    }
}

// Reading has to come before removing, because the sizes and texts written back come from the
// records being removed.
void WorktopCuttingList::ApplyMaterial(const MaterialDialogValues& material)
{
    ReadRecords();
    ApplyMaterialToCuttingListInfo(material, fMainRecord);
    RemoveRecords();
    if (fRecords.GetCount() == 0 || !fEdges)
        return;
    // A single record is the uncut board, so its size is worked out afresh from the outline;
    // several records keep the sizes they were stored with.
    if (fRecords.GetCount() == 1) {
        WriteWholeBoard();
        return;
    }
    // A cut worktop keeps one record per piece and strip: each takes the material over its own sizes and
    // remark; a profile strip keeps the profile's thickness, the board's is not its own.
    double stripWidth = 0, stripThickness = 0;
    const bool strips = StripSizes(stripWidth, stripThickness);
    for (size_t i = 0; i < fRecords.GetCount(); ++i) {
        CuttingListInfo record(*fRecords.GetAt(i));
        const double thickness = record.GetThickness();
        // Records carry no mark for strips, so one is recognised by having both the width and the
        // thickness of the profile.
        const bool strip = strips && std::fabs(record.GetWidth() - stripWidth) < 1e-6 &&
                           std::fabs(thickness - stripThickness) < 1e-6;
        ApplyMaterialToCuttingListInfo(material, record);
        if (strip)
            record.SetThickness(thickness);
        CNCInfo none;
        WriteCuttingListInfo(CADObject(fObject.GetHandle()), record, none);
    }
}

// Borrows the outlines and the edges, which must outlive the generator. The outer points are found
// here once; later changes to the edges do not reach them.
LWWorktopBoardPartsGenerator::LWWorktopBoardPartsGenerator(const VWObjectHandle& object,
                                                           const VWPolyLineList& outlines, LWWorktopEdges* edges)
    : fObject(object), fEdges(edges)
{
    for (const auto& outline : outlines)
        fOutlines.push_back(outline.get());
    FindOuterPoints();
}

// Finds for each outline the points it has on the front edge, in the same order as the outlines.
// An entry stays empty when fewer than two are found or there is no front edge.
void LWWorktopBoardPartsGenerator::FindOuterPoints()
{
    fOuterPoints.assign(fOutlines.size(), {});
    const VWPolyLine front = Plan(fEdges ? fEdges->GetFrontEdge() : nullptr);
    if (front.GetVertexCount() < 2)
        return;
    // An uncut worktop may have a front with several segments; the longest sets the direction of
    // the board.
    if (fOutlines.size() == 1) {
        const VWPolyLine longest = front.LongestSegment();
        if (longest.GetVertexCount() >= 2)
            fOuterPoints[0] = {longest.GetVertexPoint(0), longest.GetVertexPoint(1)};
        return;
    }
    std::vector<WorldPt> frontPoints(size_t(front.GetVertexCount()));
    front.CopyPoints(frontPoints.data());
    for (size_t i = 0; i < fOutlines.size(); ++i) {
        VWPolyLine piece(*fOutlines[i]);
        piece.MakeClockwise();
        std::vector<WorldPt> points;
        for (int16_t j = 0; j < piece.GetVertexCount(); ++j) {
            const WorldPt p = piece.GetVertexPoint(j);
            // Drops repeated vertices, the closing one included; two equal points would give the
            // board no direction.
            bool known = false;
            for (const WorldPt& q : points)
                known = known || NearlyEqual(p, q);
            if (!known && OnPolyline(p, frontPoints, kOnLine))
                points.push_back(p);
        }
        // A vertex in the middle of a straight front would otherwise shorten the stretch between
        // the first two points, which are the ones Generate uses.
        if (points.size() > 2)
            DropCollinear(points);
        if (points.size() >= 2)
            fOuterPoints[i] = points;
    }
}

// Can be repeated, as it starts from an empty list. Outlines without two outer points are passed
// over, so the index of an aligned piece need not be that of its outline.
void LWWorktopBoardPartsGenerator::Generate()
{
    fAlignedPieces.clear();
    for (size_t i = 0; i < fOutlines.size(); ++i) {
        if (fOuterPoints[i].size() < 2)
            continue;
        // The raw board of the piece, its length along the front edge.
        EdgeAlignedRectangle board(*fOutlines[i], fOuterPoints[i][0], fOuterPoints[i][1]);
        board.ComputeAlignedRectangle();
        fAlignedPieces.push_back(std::make_unique<VWPolyLine>(board.GetRectangle()));
    }
}

// Appends deep copies without clearing the target; the copies stay valid after the generator is
// gone.
void LWWorktopBoardPartsGenerator::CopyAlignedPieces(VWPolyLineList& out) const
{
    for (const auto& piece : fAlignedPieces)
        out.push_back(std::make_unique<VWPolyLine>(*piece));
}

// Writes the dialog's values over the record except those marked as kept: with description "-" and
// board "A12" the material name stays and the article number becomes A12.
void ApplyMaterialToCuttingListInfo(const MaterialDialogValues& m, CuttingListInfo& r)
{
    auto text = [](const TXString& value, auto set) {
        if (!Keeps(value))
            set(value.bytes().c_str());
    };
    text(m.description, [&](const char* t) { r.SetMaterialName(t); });
    text(m.board, [&](const char* t) { r.SetArticleNo(t); });
    text(m.note, [&](const char* t) { r.SetRemark(t); });
    text(m.covering1, [&](const char* t) { r.SetCovering1(t); });
    text(m.covering2, [&](const char* t) { r.SetCovering2(t); });
    // The dialog has one edge text and one edge thickness; both go to all four edges.
    text(m.edge, [&](const char* t) {
        for (int e = 1; e <= 4; ++e)
            r.SetEdge(e, t);
    });
    text(m.laminate1, [&](const char* t) { r.SetLaminate(1, t); });
    text(m.laminate2, [&](const char* t) { r.SetLaminate(2, t); });
    text(m.laminate3, [&](const char* t) { r.SetLaminate(3, t); });
    if (!KeepsThickness(m.boardThickness))
        r.SetThickness(m.boardThickness);
    if (!KeepsThickness(m.edgeThickness))
        r.SetEdgeThicknesses(m.edgeThickness, m.edgeThickness, m.edgeThickness, m.edgeThickness);
}

namespace {

// The part kinds of what is set into a worktop: the connectors of its joints and its other accessories.
constexpr int32_t kConnectorPartKind = 1035;
constexpr int32_t kAccessoryPartKind = 2002;

// One row per accessory and connector of the worktop after its boards, a piece each, with the texts of
// its catalogue row (the entry's own when the catalogue has none), so that the fittings list and the
// costing take them as the cabinets' fittings.
void RecordAccessoryRows(IDataTracker& tracker, const TXString& id, const VWObjectHandle& object, int32_t sub)
{
    WorktopAccessoryEntries entries;
    LWWorktopAccessoryList(object).ReadAll(entries);
    for (const WorktopAccessoryEntry& entry : entries) {
        const TXString article = entry.GetArticle();
        // An entry without an article gets no row and sub does not advance, so the rows stay
        // without gaps.
        if (article.IsEmpty())
            continue;
        const bool connector = IsConnectorEntryName(entry.GetName());
        const int32_t kind = connector ? kConnectorPartKind : kAccessoryPartKind;
        TXString description = entry.GetDescription(), orderNumber = article, supplier = entry.GetSupplier();
        std::unique_ptr<SymbolSalesTable> table;
        if (connector)
            table = std::make_unique<CountertopConnectors>();
        else
            table = std::make_unique<CountertopInsertables>();
        // A catalogue hit replaces all three texts together; without one the article itself serves
        // as the order number.
        if (table->FindById(article)) {
            description = table->GetDescription();
            orderNumber = table->GetOrderNumber();
            supplier = table->GetSupplier();
        }
        tracker.SetText(id, sub, "part_itemid", article);
        tracker.SetInt(id, sub, "part_unitgroup", kind);
        tracker.SetText(id, sub, "part_unitgroupname", GetConstructionGroupName(kind));
        tracker.SetText(id, sub, "part_description", description);
        tracker.SetText(id, sub, "part_ordernumber", orderNumber);
        tracker.SetText(id, sub, "part_supplier", supplier);
        tracker.SetReal(id, sub, "part_boardcount", 1);
        tracker.SetInt(id, sub, "part_partnumber", sub + 1);
        ++sub;
    }
}

}  // namespace

// Row 0 carries the unit's name and size as well as the first part. Records take the rows from 0
// and accessories follow: with 3 records and 2 accessories these get rows 3 and 4 and part numbers
// 4 and 5.
void RecordWorktopInDataTracker(const VWObjectHandle& object)
{
    const TrackedObjectRows rows = BeginTrackedObjectRows(object, kWorktopPartType, kWorktopPartsChange);
    if (!rows)
        return;
    // The pointer and the id both refer into rows, which therefore has to live until EndUpdate.
    IDataTracker* tracker = rows.tracker.get();
    const TXString& id = rows.id;
    TXString unit;
    GetWorktopUnitName(object, unit);
    tracker->SetText(id, 0, "unit_unitname", unit);
    const WorktopUnitSize size = GetWorktopUnitSize(object);
    tracker->SetReal(id, 0, "unit_unitheight", size.height);
    tracker->SetReal(id, 0, "unit_unitwidth", size.width);
    tracker->SetReal(id, 0, "unit_unitdepth", size.depth);
    CuttingListInfos records;
    ReadCuttingListInfos(object.GetHandle(), records);
    for (size_t i = 0; i < records.GetCount(); ++i) {
        const CuttingListInfo& r = *records.GetAt(i);
        const int32_t sub = int32_t(i);
        tracker->SetText(id, sub, "part_itemid", r.GetArticleNo());
        tracker->SetText(id, sub, "part_description", r.GetMaterialName());
        tracker->SetReal(id, sub, "part_length", r.GetLength());
        tracker->SetReal(id, sub, "part_width", r.GetWidth());
        tracker->SetReal(id, sub, "part_depth", r.GetThickness());
        tracker->SetReal(id, sub, "part_boardcount", 1);
        tracker->SetInt(id, sub, "part_partnumber", sub + 1);
        tracker->SetText(id, sub, "part_laminate1", r.GetLaminate1());
        tracker->SetText(id, sub, "part_laminate2", r.GetLaminate2());
        tracker->SetText(id, sub, "part_laminate3", r.GetLaminate3());
        tracker->SetText(id, sub, "part_covering1", r.GetCovering1());
        tracker->SetText(id, sub, "part_covering2", r.GetCovering2());
        tracker->SetText(id, sub, "part_comment", r.GetRemark());
    }
    RecordAccessoryRows(*tracker, id, object, int32_t(records.GetCount()));
    // Comes last, so that the accessory rows fall within the same update as the boards.
    tracker->EndUpdate();
}

void RemoveWorktopFromDataTracker(const VWObjectHandle& object) { RemoveTrackedObjectRows(object); }

void RenewWorktopIdentity(const VWObjectHandle& object)
{
    // Renewed before recording; the other way round the rows would be announced while the object
    // could still share its identity with another.
    LWUUIDObject(object).RenewIfDuplicate();
    RecordWorktopInDataTracker(object);
}

void ApplyWorktopMaterial(const std::vector<VWObjectHandle>& objects, const MaterialDialogValues& material)
{
    for (const VWObjectHandle& object : objects) {
        if (!IsWorktop(object))
            continue;
        LWWorktopEdges edges(object);
        // The cutting list takes outline and sides from the edges, so they are brought up to date
        // first. The tracker follows last, as it reads the new records from the object.
        edges.Update();
        WorktopCuttingList(object, &edges).ApplyMaterial(material);
        RecordWorktopInDataTracker(object);
    }
}

bool ReadWorktopMainRecord(CuttingListInfo& record, const VWObjectHandle& object)
{
    CNCInfo scratch;
    return ReadFirstCuttingListInfo(object.GetHandle(), record, scratch);
}
