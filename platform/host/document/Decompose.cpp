// The host's selection commands: "Decompose" breaks polylines and polygons into lines and arcs;
// "Convert to Group Chunk" turns symbol instances into groups.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "host/document/HostDrawing.h"
#include "sdk/IHostApplication.h"

namespace hostdoc {

namespace {

// Replaces selected paths by separate lines and arcs, and selected symbol instances by groups,
// deleting a source after its replacement has been built. Decomposing walks the vertices in order
// with a PieceBuilder that remembers the pen position: corners draw to the vertex, while fillets
// and curves stop at their own end points and leave the pen there for the next vertex. A closed
// path must end where its pen first came down, so the start and the closing line choose the same
// point. Both commands gather their handles first, because they change the selection as they run.
constexpr double kDegree = std::numbers::pi / 180.0;
// Curve vertices become this many short lines.
constexpr int kCurveSteps = 8;

struct Vert {
    WorldPt p;
    int16_t type = VertexType::kCorner;
    double radius = 0;
};

WorldPt Lerp(const WorldPt& a, const WorldPt& b, double t) { return WorldPt(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t); }
double Length(const WorldPt& v) { return std::hypot(v.x, v.y); }

// Collects the pieces of one path as lines and arcs while walking it.
class PieceBuilder {
public:
    explicit PieceBuilder(HostDrawing& d) : fDrawing(d) {}

    // Without a pen position this only sets one, and a step of 1e-9 or less adds no line. The pen
    // moves in either case, so the next piece starts at p.
    void LineTo(const WorldPt& p)
    {
        if (fHasPen && Length(p - fPen) > 1e-9)
            fPieces.push_back(fDrawing.CreateLine(fPen, p));
        MoveTo(p);
    }
    void MoveTo(const WorldPt& p)
    {
        fPen = p;
        fHasPen = true;
    }
    // Draws nothing between the pen and the start of the arc, so the caller must bring the pen
    // there first. The end is passed in rather than worked out from the angles, so the next line
    // starts at exactly the caller's point.
    void Arc(const WorldPt& centre, double radius, double startDeg, double sweepDeg, const WorldPt& end)
    {
        fPieces.push_back(fDrawing.CreateArc(
            WorldRect(centre.y + radius, centre.x - radius, centre.y - radius, centre.x + radius), startDeg, sweepDeg));
        MoveTo(end);
    }
    std::vector<MCObjectHandle>& Pieces() { return fPieces; }

private:
    HostDrawing& fDrawing;
    std::vector<MCObjectHandle> fPieces;
    WorldPt fPen;
    bool fHasPen = false;
};

// A fillet of the radius at the corner; false when the corner is straight or folded back.
bool Fillet(const WorldPt& prev, const WorldPt& at, const WorldPt& next, double r, PieceBuilder& out)
{
    const WorldPt a = prev - at;
    const WorldPt b = next - at;
    const double la = Length(a), lb = Length(b);
    if (r <= 0 || la <= 0 || lb <= 0)
        return false;
    const WorldPt u(a.x / la, a.y / la), v(b.x / lb, b.y / lb);
    // Rounding can push the dot product of two unit vectors just past 1, where acos has no result;
    // hence the clamp.
    const double angle = std::acos(std::clamp(u.x * v.x + u.y * v.y, -1.0, 1.0));
    if (angle < 1e-9 || std::fabs(angle - std::numbers::pi) < 1e-9)
        return false;
    // The tangent points lie t from the corner, and t may not exceed the shorter leg. At a right
    // angle with r = 2 and legs of 10, t is 2; with a leg of 1, t drops to 1 and the radius below
    // shrinks to 1 with it, so the arc still touches both legs.
    const double t = std::min({r / std::tan(angle / 2), la, lb});
    const double radius = t * std::tan(angle / 2);
    const WorldPt t1(at.x + u.x * t, at.y + u.y * t), t2(at.x + v.x * t, at.y + v.y * t);
    const WorldPt bis(u.x + v.x, u.y + v.y);
    // Not zero: the two directions cancel out only on a straight corner, which has returned above.
    const double lbis = Length(bis);
    const double dc = radius / std::sin(angle / 2);
    const WorldPt c(at.x + bis.x / lbis * dc, at.y + bis.y / lbis * dc);
    const double start = std::atan2(t1.y - c.y, t1.x - c.x) / kDegree;
    // The difference of two atan2 results can go the long way round. From 170 to -170 degrees
    // gives -340, which the loops turn into 20.
    double sweep = std::atan2(t2.y - c.y, t2.x - c.x) / kDegree - start;
    while (sweep > 180) sweep -= 360;
    while (sweep < -180) sweep += 360;
    out.LineTo(t1);
    out.Arc(c, radius, start, sweep, t2);
    return true;
}

// Draws a quadratic curve with the vertex as control point, between the middles of its two edges.
// Neighbouring curve vertices share such a middle, so their runs join without a gap. For (0,0),
// (4,0), (4,4) it runs from (2,0) to (4,2) and passes (3.5,0.5) at t = 0.5.
void Curve(const WorldPt& prev, const WorldPt& at, const WorldPt& next, PieceBuilder& out)
{
    const WorldPt m1 = Lerp(prev, at, 0.5), m2 = Lerp(at, next, 0.5);
    out.LineTo(m1);
    for (int i = 1; i <= kCurveSteps; ++i) {
        const double t = double(i) / kCurveSteps;
        out.LineTo(Lerp(Lerp(m1, at, t), Lerp(at, m2, t), t));
    }
}

}  // namespace

int32_t HostDrawing::DecomposeSelection()
{
    std::vector<MCObjectHandle> sources;
    for (MCObjectHandle h : SelectedObjects()) {
        const int16_t t = GetObjectType(h);
        if (t == ObjectType::kPolyline || t == ObjectType::kPolygon)
            sources.push_back(h);
    }
    for (MCObjectHandle h : sources) {
        std::vector<Vert> verts;
        const int16_t n = GetVertexCount(h);
        // Vertex numbers passed to GetVertex start at 1, while verts counts from 0.
        for (int16_t i = 1; i <= n; ++i) {
            Vert v;
            GetVertex(h, i, v.p, v.type, v.radius);
            verts.push_back(v);
        }
        const bool closed = IsClosed(h) || GetObjectType(h) == ObjectType::kPolygon;
        PieceBuilder out(*this);
        const size_t count = verts.size();
        for (size_t i = 0; i < count; ++i) {
            const Vert& v = verts[i];
            // The ends of an open path have a neighbour on one side only, so they are treated as
            // corners whatever their type.
            const bool inner = closed || (i > 0 && i + 1 < count);
            if (!inner || v.type == VertexType::kCorner) {
                if (i == 0)
                    out.MoveTo(v.p);
                else
                    out.LineTo(v.p);
                continue;
            }
            const WorldPt prev = verts[(i + count - 1) % count].p;
            const WorldPt next = verts[(i + 1) % count].p;
            if (i == 0)
                out.MoveTo(closed ? Lerp(prev, v.p, 0.5) : v.p);
            if (v.type == VertexType::kArc || v.type == VertexType::kRadius) {
                if (!Fillet(prev, v.p, next, v.radius, out))
                    out.LineTo(v.p);
            } else {
                Curve(prev, v.p, next, out);
            }
        }
        if (closed && count > 1) {
            const Vert& first = verts[0];
            // Matches the MoveTo made for the first vertex: the vertex itself for a corner,
            // otherwise the middle of the edge from the last vertex to the first.
            out.LineTo(first.type == VertexType::kCorner ? first.p : Lerp(verts[count - 1].p, first.p, 0.5));
        }
        // The parent has to be read while h still exists; the pieces go into the same container.
        const MCObjectHandle parent = ParentObject(h);
        for (MCObjectHandle piece : out.Pieces()) {
            if (parent)
                AddToContainer(piece, parent);
            SetSelected(piece, true);
        }
        DeleteObject(h, false);
    }
    return 0;
}

int32_t HostDrawing::ConvertSelectedSymbolsToGroups()
{
    std::vector<MCObjectHandle> instances;
    for (MCObjectHandle h : SelectedObjects())
        if (GetObjectType(h) == ObjectType::kSymbol)
            instances.push_back(h);
    for (MCObjectHandle h : instances) {
        const MCObjectHandle definition = GetSymbolDefinition(h);
        const MCObjectHandle group = CreateGroup();
        if (!definition || !group)
            continue;
        // Placing the group directly before the instance keeps its position among its siblings
        // once the instance is deleted.
        InsertBefore(group, ParentObject(h), h);
        for (MCObjectHandle m = FirstMember(definition); m; m = NextObject(m))
            if (const MCObjectHandle copy = DuplicateObject(m))
                AddToContainer(copy, group);
        TransformMatrix placed;
        if (GetMatrix(h, placed))
            SetMatrix(group, placed);
        SetClassIndex(group, GetClassIndex(h));
        // The name is read before the instance goes and given to the group only afterwards, so the
        // two never hold it at the same time.
        const TXString name = GetObjectName(h);
        DeleteObject(h, false);
        if (!name.IsEmpty())
            SetObjectName(group, name);
        SetSelected(group, true);
    }
    return MenuCommandResult::kNoError;
}

}  // namespace hostdoc
