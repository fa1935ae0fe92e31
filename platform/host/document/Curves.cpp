// NURBS curves as the headless host keeps them, a dense run of points along the source's outline, and
// the fitting of corner and arc vertices to such a curve within a tolerance; the plane reference and
// the display state of objects.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/document/HostDrawing.h"

namespace hostdoc {

namespace {

constexpr double kTiny = 1e-9;
constexpr int kCurveSamples = 16;       // points per curve vertex
constexpr int kEdgePieces = 8;         // pieces of a straight edge
constexpr double kArcStep = 10.0;       // degrees between the points of an arc
constexpr size_t kLongestRun = 4096;    // points one fitted piece may span
constexpr double kDegree = std::numbers::pi / 180.0;

struct P {
    double x, y;
};

P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, double k) { return {a.x * k, a.y * k}; }
double Length(P a) { return std::hypot(a.x, a.y); }
double Cross(P a, P b) { return a.x * b.y - a.y * b.x; }
double Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
P Mid(P a, P b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

void Push(std::vector<P>& out, P p)
{
    if (out.empty() || Length(out.back() - p) > kTiny)
        out.push_back(p);
}

// A straight edge to p in even pieces: a fitting then tells a corner from a curve by the points beside it.
void PushEdge(std::vector<P>& out, P p)
{
    if (!out.empty())
        for (int k = 1; k < kEdgePieces; ++k)
            Push(out, out.back() + (p - out.back()) * (1.0 / (kEdgePieces - k + 1)));
    Push(out, p);
}

bool IsCurveVertex(int16_t type) { return type != VertexType::kCorner && type != VertexType::kArc && type != VertexType::kRadius; }

// The fillet of radius r at v between its neighbours: points from the tangent point towards `from` to
// the one towards `to`; just the corner when no fillet fits.
void AddFillet(std::vector<P>& out, P from, P v, P to, double r)
{
    const double la = Length(from - v), lb = Length(to - v);
    if (r <= kTiny || la <= kTiny || lb <= kTiny) {
        Push(out, v);
        return;
    }
    const P da = (from - v) * (1 / la), db = (to - v) * (1 / lb);
    const double theta = std::acos(std::clamp(Dot(da, db), -1.0, 1.0));
    if (theta < 1e-6 || std::numbers::pi - theta < 1e-6) {
        Push(out, v);
        return;
    }
    double t = r / std::tan(theta / 2);
    const double room = std::min(la, lb);
    if (t > room) {
        t = room;
        r = t * std::tan(theta / 2);
    }
    const P bis = (da + db) * (1 / Length(da + db));
    const P c = v + bis * (r / std::sin(theta / 2));
    const P t1 = v + da * t, t2 = v + db * t;
    const double a1 = std::atan2(t1.y - c.y, t1.x - c.x);
    double sweep = std::atan2(t2.y - c.y, t2.x - c.x) - a1;
    while (sweep > std::numbers::pi) sweep -= 2 * std::numbers::pi;
    while (sweep < -std::numbers::pi) sweep += 2 * std::numbers::pi;
    const int steps = std::max(1, int(std::ceil(std::fabs(sweep) / (kArcStep * kDegree))));
    for (int i = 0; i <= steps; ++i) {
        const double a = a1 + sweep * i / steps;
        Push(out, {c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
}

// The points along a polygon's or polyline's vertices: corners as they are, arc and radius vertices as
// fillets, every other kind as the control point of a smooth run through the mid points of its
// neighbouring curve vertices.
std::vector<P> SampleVertices(const std::vector<Vertex>& verts, bool closed)
{
    std::vector<P> out;
    const size_t n = verts.size();
    const auto at = [&](size_t i) { return P{verts[i].x, verts[i].y}; };
    for (size_t i = 0; i < n; ++i) {
        const Vertex& v = verts[i];
        const bool end = !closed && (i == 0 || i + 1 == n);
        if (end || n < 3 || v.type == VertexType::kCorner) {
            PushEdge(out, at(i));
            continue;
        }
        const size_t pi = (i + n - 1) % n, ni = (i + 1) % n;
        const bool prevEnd = !closed && pi == 0, nextEnd = !closed && ni + 1 == n;
        if (!IsCurveVertex(v.type)) {
            AddFillet(out, at(pi), at(i), at(ni), v.radius);
            continue;
        }
        const P s = IsCurveVertex(verts[pi].type) && !prevEnd ? Mid(at(pi), at(i)) : at(pi);
        const P e = IsCurveVertex(verts[ni].type) && !nextEnd ? Mid(at(i), at(ni)) : at(ni);
        for (int k = 0; k <= kCurveSamples; ++k) {
            const double t = double(k) / kCurveSamples, u = 1 - t;
            Push(out, s * (u * u) + at(i) * (2 * u * t) + e * (t * t));
        }
    }
    if (closed && out.size() > 1) {
        // The closing edge in pieces too; its end is the first point again.
        if (Length(out.front() - out.back()) > kTiny)
            PushEdge(out, out.front());
        out.pop_back();
    }
    return out;
}

// The circle through three points; false when they are on one line.
bool Circle(P a, P b, P c, P& centre, double& r)
{
    const double d = 2 * Cross(b - a, c - a);
    if (std::fabs(d) < kTiny)
        return false;
    const double a2 = Dot(a, a), b2 = Dot(b, b), c2 = Dot(c, c);
    centre = {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
              (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
    r = Length(a - centre);
    return std::isfinite(r);
}

struct Piece {
    bool arc = false;
    P centre{0, 0};
    double r = 0, start = 0, sweep = 0;  // radians
};

double DistanceToSegment(P p, P a, P b)
{
    const P ab = b - a;
    const double l2 = Dot(ab, ab);
    const double t = l2 > 0 ? std::clamp(Dot(p - a, ab) / l2, 0.0, 1.0) : 0.0;
    return Length(p - (a + ab * t));
}

// Whether pts[i..j] follow one straight line or one arc of at most half a turn within the tolerance.
bool Fits(const std::vector<P>& pts, size_t i, size_t j, double tol, Piece& piece)
{
    piece = Piece();
    if (j == i + 1)
        return true;
    bool straight = true;
    for (size_t k = i + 1; k < j && straight; ++k)
        straight = DistanceToSegment(pts[k], pts[i], pts[j]) <= tol;
    if (straight)
        return true;
    P c;
    double r = 0;
    if (!Circle(pts[i], pts[(i + j) / 2], pts[j], c, r))
        return false;
    const double turn = Cross(pts[(i + j) / 2] - pts[i], pts[j] - pts[(i + j) / 2]) > 0 ? 1 : -1;
    const double start = std::atan2(pts[i].y - c.y, pts[i].x - c.x);
    double last = 0;
    for (size_t k = i + 1; k <= j; ++k) {
        if (std::fabs(Length(pts[k] - c) - r) > tol)
            return false;
        double a = (std::atan2(pts[k].y - c.y, pts[k].x - c.x) - start) * turn;
        while (a < last - kTiny) a += 2 * std::numbers::pi;
        if (a - last > std::numbers::pi / 2 || a > std::numbers::pi + kTiny)
            return false;
        last = a;
    }
    piece = {true, c, r, start, last * turn};
    return true;
}

}  // namespace

MCObjectHandle HostDrawing::ConvertToNurbs(MCObjectHandle h, bool /*inPlan*/)
{
    const uint32_t s = SlotOf(h);
    if (!s)
        return nullptr;
    const Object& src = fData->objects[s];
    std::vector<P> points;
    bool closed = src.closed;
    switch (src.type) {
    case ObjectType::kPolygon:
    case ObjectType::kPolyline: {
        std::vector<Vertex> verts = src.verts;
        if (!src.matrix.IsIdentity())
            for (Vertex& v : verts) {
                const WorldPt q = src.matrix.TransformPoint(WorldPt(v.x, v.y));
                v.x = q.x;
                v.y = q.y;
            }
        points = SampleVertices(verts, closed);
        break;
    }
    case ObjectType::kLine:
        PushEdge(points, {src.a[0], src.a[1]});
        PushEdge(points, {src.a[2], src.a[3]});
        closed = false;
        break;
    case ObjectType::kRectangle:
    case ObjectType::kOval:
    case ObjectType::kRoundRect:
    case ObjectType::kArc: {
        const uint32_t outline = ShapeOutline(s);
        closed = fData->objects[outline].closed;
        points = SampleVertices(fData->objects[outline].verts, closed);
        Kill(outline);
        break;
    }
    case ObjectType::kCurve3D:
    case ObjectType::kPolygon3D:
        for (const Vertex& v : src.verts)
            Push(points, {v.x, v.y});
        break;
    default:
        return nullptr;
    }
    if (points.empty())
        return nullptr;
    const int32_t classIndex = fData->objects[s].classIndex;
    const uint32_t c = NewDrawingObject(ObjectType::kCurve3D);
    Object& x = fData->objects[c];
    x.classIndex = classIndex;
    x.closed = closed;
    x.verts.reserve(points.size());
    for (const P& p : points)
        x.verts.push_back(Vertex{p.x, p.y, 0, VertexType::kCorner, 0});
    return HandleOf(c);
}

MCObjectHandle HostDrawing::FitArcsToCurve(MCObjectHandle h, double tolerance, bool deleteCurve)
{
    const Object* src = Get(h);
    if (!src || src->type != ObjectType::kCurve3D)
        return nullptr;
    std::vector<P> pts;
    for (const Vertex& v : src->verts)
        Push(pts, {v.x, v.y});
    const bool closed = src->closed;
    if (closed && pts.size() > 1 && Length(pts.front() - pts.back()) <= kTiny)
        pts.pop_back();
    if (pts.size() < 2)
        return nullptr;
    if (closed)
        pts.push_back(pts.front());
    const double tol = std::isfinite(tolerance) ? std::max(tolerance, 1e-6) : 1e-6;
    const int32_t classIndex = src->classIndex;

    std::vector<Vertex> out;
    const auto corner = [&](P p) { out.push_back(Vertex{p.x, p.y, 0, VertexType::kCorner, 0}); };
    corner(pts.front());
    const size_t last = pts.size() - 1;
    for (size_t i = 0; i < last;) {
        // The longest run from i that fits: doubling, then halving back between the last fit and the
        // first miss.
        Piece piece, trial;
        size_t good = i + 1;
        Fits(pts, i, good, tol, piece);
        size_t step = 1;
        size_t bad = 0;
        while (true) {
            const size_t j = std::min(i + step * 2, last);
            if (j == good || j - i > kLongestRun) {
                bad = 0;
                break;
            }
            if (!Fits(pts, i, j, tol, trial)) {
                bad = j;
                break;
            }
            good = j;
            piece = trial;
            step *= 2;
        }
        while (bad && bad - good > 1) {
            const size_t j = (good + bad) / 2;
            if (Fits(pts, i, j, tol, trial)) {
                good = j;
                piece = trial;
            } else {
                bad = j;
            }
        }
        if (piece.arc) {
            // Arc vertices of at most a quarter turn each, at the meeting points of their end tangents.
            const int parts = std::max(1, int(std::ceil(std::fabs(piece.sweep) / (std::numbers::pi / 2) - 1e-9)));
            const double part = piece.sweep / parts;
            for (int k = 0; k < parts; ++k) {
                const double mid = piece.start + part * (k + 0.5);
                const double reach = piece.r / std::cos(part / 2);
                out.push_back(Vertex{piece.centre.x + reach * std::cos(mid), piece.centre.y + reach * std::sin(mid), 0,
                                     VertexType::kArc, piece.r});
            }
        }
        corner(pts[good]);
        i = good;
    }
    if (closed && out.size() > 1)
        out.pop_back();  // the closing point is the first
    const uint32_t p = NewDrawingObject(ObjectType::kPolyline);
    Object& x = fData->objects[p];
    x.classIndex = classIndex;
    x.closed = closed;
    x.verts = std::move(out);
    if (deleteCurve)
        DeleteObject(h, false);
    return HandleOf(p);
}

int32_t HostDrawing::GetPlaneReference(MCObjectHandle h)
{
    const ObjectVariable v = GetObjectVariable(h, ObjectStateVariable::kPlaneReference);
    return v.kind == ObjectVariable::kLong ? v.longValue : 0;
}

void HostDrawing::SetPlaneReference(MCObjectHandle h, int32_t plane)
{
    Object* x = Get(h);
    if (!x)
        return;
    // The ground plane is what every object starts on: only another plane is kept.
    if (plane == 0) {
        if (x->coldPtr)
            x->coldPtr->vars.erase(ObjectStateVariable::kPlaneReference);
        return;
    }
    ObjectVariable v;
    v.kind = ObjectVariable::kLong;
    v.longValue = plane;
    x->cold().vars[ObjectStateVariable::kPlaneReference] = v;
}

int16_t HostDrawing::GetDisplayState(MCObjectHandle h)
{
    const ObjectVariable v = GetObjectVariable(h, ObjectStateVariable::kDisplayState);
    return v.kind == ObjectVariable::kLong ? int16_t(v.longValue) : 0;
}

void HostDrawing::SetDisplayState(MCObjectHandle h, int16_t state)
{
    Object* x = Get(h);
    if (!x)
        return;
    if (state == 0) {
        if (x->coldPtr)
            x->coldPtr->vars.erase(ObjectStateVariable::kDisplayState);
        return;
    }
    ObjectVariable v;
    v.kind = ObjectVariable::kLong;
    v.longValue = state;
    x->cold().vars[ObjectStateVariable::kDisplayState] = v;
}

}  // namespace hostdoc
