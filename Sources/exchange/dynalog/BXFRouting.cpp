/*
 * Builds the cutting solids for borings, grooves and edge roundings and subtracts them from a
 * body. Each machining follows the same path: compute lengths and a placement, give up with false
 * if one overflows, extrude a profile at the local origin, then move it by the matrix and subtract
 * it. The overflow tests come before the first host object is made, so a false answer leaves
 * nothing to delete here. A cutter or result the host does not give is no overflow: Apply still
 * answers true. BXFExtrude and BXFSubtract carry the ownership rules the others rely on.
 */
#include "exchange/dynalog/BXFRouting.h"

#include <cmath>

#include "core/text/PlaneGeometry.h"
#include "core/text/Tolerance.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// Two unit vectors this parallel give no frame.
constexpr double kParallelLimit = 0.9999;

bool IsZero(const WorldPt3& v) { return IsNearlyEqual(v.x, 0) && IsNearlyEqual(v.y, 0) && IsNearlyEqual(v.z, 0); }

// A zero vector stays zero instead of being divided by its zero length.
WorldPt3 Unit(const WorldPt3& v)
{
    const double length = std::sqrt(Dot3(v, v));
    return length > 0 ? WorldPt3(v.x / length, v.y / length, v.z / length) : WorldPt3(0, 0, 0);
}

WorldPt3 Cross(const WorldPt3& a, const WorldPt3& b)
{
    return WorldPt3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// Must hold before a frame is built from cross products: for parallel vectors the product is zero
// and has no direction. The limit 0.9999 refuses angles under about 0.8 degrees, and opposed
// vectors as well.
bool CanFrame(const WorldPt3& main, const WorldPt3& reference)
{
    if (IsZero(main) || IsZero(reference))
        return false;
    return std::fabs(Dot3(Unit(main), Unit(reference))) < kParallelLimit;
}

// The local x, y and z axes go to u, v and w, and the local zero point to the origin.
TransformMatrix Frame(const WorldPt3& u, const WorldPt3& v, const WorldPt3& w, const WorldPt3& origin)
{
    TransformMatrix m;
    m.v = {u.x, u.y, u.z, v.x, v.y, v.z, w.x, w.y, w.z, origin.x, origin.y, origin.z};
    return m;
}

TransformMatrix IdentityAt(const WorldPt3& origin)
{
    TransformMatrix m;
    m.SetOffset(origin);
    return m;
}

MCObjectHandle Extrude(MCObjectHandle profile, double height) { return BXFExtrude(profile, 0, height); }

// The circle inscribed in the box, the host's way of drawing one.
MCObjectHandle Circle(double left, double top, double right, double bottom)
{
    return Host().Document().CreateOval(WorldRect(top, left, bottom, right));
}

// body := body minus cutter, placed by the matrix.
void Subtract(MCObjectHandle& body, MCObjectHandle cutter, const TransformMatrix& placement)
{
    if (cutter)
        Host().Document().SetMatrix(cutter, placement);
    BXFSubtract(body, cutter);
}

WorldPt3 Offset(const BXFPoint& a, const BXFPoint& b) { return WorldPt3(a.x + b.x, a.y + b.y, a.z + b.z); }

TXString NextLetter(const TXString& letter) { return TXString(char(letter.GetAt(0) + 1)); }

}  // namespace

// Takes over the profile: it ends up inside the extrude, or is deleted when no extrude can be
// made. A null profile gives null, so a creation call can be passed in directly.
MCObjectHandle BXFExtrude(MCObjectHandle profile, double bottom, double top)
{
    IHostDocument& doc = Host().Document();
    if (!profile)
        return nullptr;
    MCObjectHandle extrude = doc.CreateExtrude(bottom, top);
    if (!extrude) {
        doc.DeleteObject(profile, false);
        return nullptr;
    }
    doc.AddToContainer(profile, extrude);
    return extrude;
}

void BXFSubtract(MCObjectHandle& body, MCObjectHandle cutter)
{
    IHostDocument& doc = Host().Document();
    if (!cutter)
        return;
    MCObjectHandle result = nullptr;
    if (body)
        doc.SolidOperation(body, cutter, SolidOperation::kSubtract, result);
    // Without a result the body keeps its handle and the cutter is deleted. This also covers a
    // null body, so callers must not use the cutter after this call.
    if (result)
        body = result;
    else
        doc.DeleteObject(cutter, false);
}

// Turns local z into the direction. For (0, 0, 1) the axes come out as x, y, z, so nothing is
// turned; a zero direction gives a plain shift to the origin.
TransformMatrix MakeOrientationMatrix(const BXFPoint& direction, const BXFPoint& origin)
{
    const WorldPt3 d = direction.ToWorld();
    // The helper must not be parallel to the direction. For (1, 0, 0) the x axis would be, so -y
    // serves and becomes the local x axis.
    const WorldPt3 h = IsNearlyEqual(std::fabs(d.x), 1) ? WorldPt3(0, -1, 0) : WorldPt3(1, 0, 0);
    if (!CanFrame(d, h))
        return IdentityAt(origin.ToWorld());
    const WorldPt3 w = Unit(d);
    const WorldPt3 v = Unit(Cross(w, h));
    const WorldPt3 u = Unit(Cross(v, w));
    return Frame(u, v, w, origin.ToWorld());
}

void BXFBoring::Set(const BXFPoint& position, const BXFPoint& orientation, double depth, double radius)
{
    fPosition = position;
    fOrientation = orientation;
    fDepth = depth;
    fRadius = radius;
}

bool BXFBoring::Apply(MCObjectHandle& body, const BXFPoint& firstCorner, const BXFPoint&, const BXFPoints&,
                      double) const
{
    const double r = fRadius;
    // The position counts from the body's first corner. Only this sum can overflow; radius and
    // depth are used as they were read.
    const WorldPt3 at = Offset(firstCorner, fPosition);
    if (!BXFFinite(at))
        return false;
    // Radius 5 and depth 12 give a cylinder 10 across, reaching from the position 12 along the
    // orientation.
    MCObjectHandle cutter = Extrude(Circle(-r, r, r, -r), fDepth);
    Subtract(body, cutter, MakeOrientationMatrix(fOrientation, BXFPoint(at.x, at.y, at.z)));
    return true;
}

void BXFDado::Set(const BXFPoint& position, const BXFPoint& orientation, const BXFPoint& secondPoint, double depth,
                  double radius)
{
    fPosition = position;
    fOrientation = orientation;
    fSecondPoint = secondPoint;
    fDepth = depth;
    fRadius = radius;
}

// Local z is the cutting direction and local y runs along the groove, which is how Apply draws its
// rectangle. With orientation (0, 0, -1) and a groove along +x, the local x axis becomes +y.
TransformMatrix BXFDado::Placement(const BXFPoint& firstCorner) const
{
    const WorldPt3 origin = Offset(firstCorner, fPosition);
    const WorldPt3 along = fSecondPoint.ToWorld() - fPosition.ToWorld();
    const WorldPt3 orientation = fOrientation.ToWorld();
    if (!CanFrame(orientation, along))
        return IdentityAt(origin);
    const WorldPt3 w = Unit(orientation);
    const WorldPt3 d = Unit(along);
    const WorldPt3 u = Unit(Cross(d, w));
    const WorldPt3 v = Unit(Cross(w, u));
    return Frame(u, v, w, origin);
}

bool BXFDado::Apply(MCObjectHandle& body, const BXFPoint& firstCorner, const BXFPoint&, const BXFPoints&,
                    double) const
{
    // Both points count from the same corner, so it drops out of the length.
    const WorldPt3 along = fSecondPoint.ToWorld() - fPosition.ToWorld();
    const double length = std::sqrt(Dot3(along, along));
    const double r = fRadius;
    const TransformMatrix placement = Placement(firstCorner);
    if (!BXFFinite(length) || !BXFFinite(placement))
        return false;
    // Half the width lies on each side of the line, and the length starts at the position. From
    // (10, 20, 0) to (110, 20, 0) with radius 4 and depth 8, the cutter is 100 long, 8 wide and 8
    // deep.
    MCObjectHandle cutter = Extrude(Host().Document().CreateRectangle(WorldRect(length, -r, 0, r)), fDepth);
    Subtract(body, cutter, placement);
    return true;
}

void BXFFillet::Read(const XMLElement& element)
{
    const TXString edge = element.GetAttribute("Kante");
    // The first two characters name the edge's end corners; anything after them is ignored. A
    // shorter text clears both letters.
    if (edge.GetLength() >= 2) {
        fFirst = TXString(edge.GetAt(0));
        fSecond = TXString(edge.GetAt(1));
    } else {
        fFirst.Clear();
        fSecond.Clear();
    }
    fRadius = BXFNumber(element.GetAttribute("Radius"));
}

// A to D go round the base and E to H lie a height above them in the same order. With corners (0,
// 0, 0) and (600, 300, 0) and height 19, A is (0, 300, 0), C is (600, 0, 0) and G is (600, 0, 19).
WorldPt3 BXFFillet::GetCuboidCorner(const TXString& letter, const BXFPoint& c1, const BXFPoint& c2, double h)
{
    if (letter.GetLength() != 1)
        return WorldPt3(0, 0, 0);
    switch (letter.GetAt(0)) {
    case 'A': case 'a': return WorldPt3(c1.x, c2.y, c1.z);
    case 'B': case 'b': return c1.ToWorld();
    case 'C': case 'c': return WorldPt3(c2.x, c1.y, c1.z);
    case 'D': case 'd': return c2.ToWorld();
    case 'E': case 'e': return WorldPt3(c1.x, c2.y, c1.z + h);
    case 'F': case 'f': return WorldPt3(c1.x, c1.y, c1.z + h);
    case 'G': case 'g': return WorldPt3(c2.x, c1.y, c1.z + h);
    case 'H': case 'h': return WorldPt3(c2.x, c2.y, c2.z + h);
    default: return WorldPt3(0, 0, 0);
    }
}

WorldPt3 BXFFillet::GetPolygonVertex(const TXString& letter, const BXFPoints& outline, double h)
{
    const long n = static_cast<long>(outline.size());
    if (n == 0)
        return WorldPt3(0, 0, 0);
    // The sequence starts with the last outline point: A is the last vertex, B the first.
    auto at = [&](long i) { return outline[size_t((i + n - 1) % n)].ToWorld(); };
    // Letters count through the base vertices, then through the top ones. With four vertices A is
    // outline[3], B is outline[0], and E is outline[3] again at the top.
    const long i = long(static_cast<unsigned char>(letter.GetAt(0))) - 'A';
    if (i < 0)
        return at(0);
    if (i < n)
        return at(i);
    // Letters past the last top vertex are held at that vertex, which keeps the index within the
    // outline.
    WorldPt3 top = at(std::min(i - n, n - 1));
    top.z = h;
    return top;
}

WorldPt3 BXFFillet::GetCuboidSideDirection(const TXString& letter, const BXFPoint& c1, const BXFPoint& c2, double h)
{
    return Unit(GetCuboidCorner(NextLetter(letter), c1, c2, h) - GetCuboidCorner(letter, c1, c2, h));
}

WorldPt3 BXFFillet::GetPolygonSideDirection(const TXString& letter, const BXFPoints& outline, double h)
{
    const WorldPt3 here = GetPolygonVertex(letter, outline, h);
    const long n = static_cast<long>(outline.size());
    const long i = long(static_cast<unsigned char>(letter.GetAt(0))) - 'A';
    // The last top vertex (and every letter past it) has no following letter of its own: its side closes the
    // top ring toward the first top vertex, else it would be zero and its edge's cutter placed unturned.
    if (n > 0 && i >= 2 * n - 1) {
        WorldPt3 first = outline[size_t(n - 1)].ToWorld();
        first.z = h;
        return Unit(first - here);
    }
    return Unit(GetPolygonVertex(NextLetter(letter), outline, h) - here);
}

// Judged by the letter after the first: with four corners C is still lower, but D, followed by E,
// already counts as upper.
bool BXFFillet::IsUpperLetter(const BXFPoints& outline) const
{
    const long next = long(static_cast<unsigned char>(fFirst.GetAt(0))) + 1 - 'A';
    return outline.empty() ? next > 3 : next >= long(outline.size());
}

void BXFFillet::Edge(const BXFPoint& c1, const BXFPoint& c2, const BXFPoints& outline, double h, WorldPt3& p1,
                     WorldPt3& p2, WorldPt3& side) const
{
    if (outline.empty()) {
        p1 = GetCuboidCorner(fFirst, c1, c2, h);
        p2 = GetCuboidCorner(fSecond, c1, c2, h);
        side = GetCuboidSideDirection(fFirst, c1, c2, h);
    } else {
        p1 = GetPolygonVertex(fFirst, outline, h);
        p2 = GetPolygonVertex(fSecond, outline, h);
        side = GetPolygonSideDirection(fFirst, outline, h);
    }
    // The side has to differ from the edge, or the two span no plane for the cutter. That happens
    // when the edge runs from a letter to the next one, as with "AB", so a fixed direction takes
    // its place.
    const WorldPt3 e = Unit(p2 - p1);
    if (IsNearlyEqual(side.x, e.x) && IsNearlyEqual(side.y, e.y) && IsNearlyEqual(side.z, e.z))
        side = IsUpperLetter(outline) ? WorldPt3(0, 0, -1) : WorldPt3(0, 1, 0);
}

// Local z runs along the edge from its first corner and local y toward the side. Apply relies on
// this to put the disc in the quadrant where x is negative and y positive.
TransformMatrix BXFFillet::Placement(const BXFPoint& c1, const BXFPoint& c2, const BXFPoints& outline,
                                     double h) const
{
    WorldPt3 p1, p2, s;
    Edge(c1, c2, outline, h, p1, p2, s);
    const WorldPt3 edge = p2 - p1;
    if (!CanFrame(edge, s))
        return IdentityAt(p1);
    const WorldPt3 w = Unit(edge);
    const WorldPt3 u = Unit(Cross(s, w));
    return Frame(u, Unit(Cross(w, u)), w, p1);
}

bool BXFFillet::Apply(MCObjectHandle& body, const BXFPoint& firstCorner, const BXFPoint& secondCorner,
                      const BXFPoints& outline, double height) const
{
    WorldPt3 p1, p2, s;
    Edge(firstCorner, secondCorner, outline, height, p1, p2, s);
    const WorldPt3 edge = p2 - p1;
    const double length = std::sqrt(Dot3(edge, edge));
    // The doubled radius is tested because the disc's box reaches to -2r; a finite radius can
    // still overflow when doubled.
    if (!BXFFinite(p1) || !BXFFinite(length) || !BXFFinite(s) || !BXFFinite(2 * fRadius))
        return false;
    const TransformMatrix placement = Placement(firstCorner, secondCorner, outline, height);
    // A square about the edge minus the quarter circle's disc: what lies outside the rounding.
    IHostDocument& doc = Host().Document();
    const double r = fRadius;
    MCObjectHandle square = Extrude(doc.CreateRectangle(WorldRect(r, -r, -r, r)), length);
    // The disc touches both local axes. With radius 5 the square spans -5 to 5 and the disc is
    // centred on (-5, 5): the point (-1, 1) lies 5.7 from the centre and is cut away, while (-3,
    // 3) lies 2.8 from it and stays.
    MCObjectHandle disc = Extrude(Circle(-2 * r, 2 * r, 0, 0), length);
    MCObjectHandle cutter = square;
    // Both solids are still unplaced here, so they meet in local coordinates; only the finished
    // cutter is moved to the edge. If there is no square, this deletes the disc and the body stays
    // uncut.
    BXFSubtract(cutter, disc);
    Subtract(body, cutter, placement);
    return true;
}
