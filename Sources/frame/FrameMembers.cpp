// The stiles and rails of a frame: one member per outline edge, its corner cuts and counter profiles.
#include <algorithm>
#include <cmath>

#include "core/files/DebugTrace.h"
#include "core/text/Tolerance.h"
#include "frame/FrameObjectUtilities.h"
#include "frame/FrameTexture.h"
#include "frame/LWPolyRahmen.h"
#include "hostobjects/objects/CADObject.h"
#include "frame/ProfileCutBody.h"
#include "geometry/Line2D.h"
#include "materials/MaterialTemplateObject.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

constexpr double kDegrees = M_PI / 180.0;
double TanDeg(double a) { return std::tan(a * kDegrees); }
double SinDeg(double a) { return std::sin(a * kDegrees); }

// Right angles are taken only within this many degrees; the acute tests keep the program tolerance.
constexpr double kRightAngleTolerance = 1e-9;
// The sign counts: a turn of -90 does not pass, which is why CreateMembers negates the turn to
// find inner corners.
bool IsRightAngle(double t) { return std::fabs(t - 90) <= kRightAngleTolerance; }
bool IsAcute(double x) { return x < 90 && !IsNearlyEqual(x, 90); }
// Inner angle of a corner from its turn: a turn of 60 gives 120, a turn of -90 gives 270.
double Inner(double t) { return 180 - t; }
// Tangents and divisions by a sine can overflow near their poles; such a value becomes 0 before it
// reaches a placement.
double Finite(double v) { return std::isfinite(v) ? v : 0; }
bool IsUnset(double offset) { return IsNearlyEqual(offset, LWPolyRahmen::kNoInsertionOffset) || !std::isfinite(offset); }

bool AllFinite(const WorldPt3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Leaves the object as it is when the angle or centre is not finite.
void RotateY(const VWObjectHandle& o, double angle, const WorldPt3& centre)
{
    if (o.IsSet() && std::isfinite(angle) && AllFinite(centre))
        o.RotateAboutY(angle, centre);
}

// The edge (from, to) moved to its right-hand side by width.
Line2D MovedEdge(const WorldPt& from, const WorldPt& to, double width)
{
    // For the edge (0,0) to (0,10) and width 2 the shift is (2,0), so an outline that turns to the
    // right is moved inwards. An edge without length is not moved, which also avoids the division
    // by 0.
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    const double sx = len > 0 ? dy / len * width : 0, sy = len > 0 ? -dx / len * width : 0;
    return Line2D(Vector2D(from.x + sx, from.y + sy), Vector2D(to.x + sx, to.y + sy));
}

// Whether the point lies on the line, slope and intercept compared within 1e-8.
bool OnLine(const Line2D& line, const Vector2D& p)
{
    constexpr double kTolerance = 1e-8;
    const Vector2D s = line.GetStart(), e = line.GetEnd();
    // A vertical line has no slope, so x is compared instead. The line counts as endless in both
    // cases.
    if (std::fabs(e.x - s.x) <= kTolerance)
        return std::fabs(p.x - s.x) <= kTolerance;
    const double slope = (e.y - s.y) / (e.x - s.x);
    const double intercept = s.y - slope * s.x;
    const double pointIntercept = p.y - slope * p.x;
    return std::fabs(intercept - pointIntercept) <= kTolerance;
}

}  // namespace

// An index without a profile entry gives 0, so callers may ask before the profiles are assigned.
double LWPolyRahmen::EdgeWidth(int16_t i) const
{
    return i >= 0 && i < int16_t(fFrameOutline.ProfileEntries().size()) ? fFrameOutline.GetProfileWidth(i) : 0;
}

double LWPolyRahmen::EdgeOffset(int16_t i) const
{
    return i >= 0 && i < int16_t(fFrameOutline.ProfileEntries().size())
               ? GetProfileInsertionOffset(fFrameOutline.GetProfileName(i))
               : kNoInsertionOffset;
}

// Width for the saw bodies. CreateMembers stores the current member's width before it cuts, so
// that one is normally used; until then the rail symbol's bounds serve. With neither the result is
// 0, and Slab then makes no body.
double LWPolyRahmen::SawWidth() const
{
    if (!IsNearlyEqual(fProfileWidth, 0))
        return fProfileWidth;
    const VWObjectHandle rail(Doc().GetNamedObject(fRailProfile));
    WorldRect r;
    return !fRailProfile.IsEmpty() && rail.GetHandle() && Doc().Get2DBounds(rail.GetHandle(), r) && !r.IsEmpty()
               ? r.Width()
               : 0;
}

// Texture records decide first. Without them the summed turns do: with four turns of 90 the sums
// are 90, 180, 270 and 360, which gives stile, rail, stile, rail. A first edge is a stile from a
// turn above 45, even beyond 90.
void LWPolyRahmen::AssignEdgeProfiles()
{
    if (AssignEdgeProfilesFromTextures())
        return;
    auto& entries = fFrameOutline.ProfileEntries();
    entries.clear();
    double sum = 0;
    for (int16_t i = 0; i < fFrameOutline.EdgeCount(); ++i) {
        sum += fFrameOutline.GetTurnAngle(i);
        const bool stile = (i == 0 && sum > 45) || IsLessOrNearlyEqual(sum, 90) ||
                           (IsGreaterOrNearlyEqual(sum, 270) && sum < 360);
        fFrameOutline.AddProfileEntry(EdgeProfile{stile ? fStileProfile : fRailProfile, false});
    }
}

bool LWPolyRahmen::AssignEdgeProfilesFromTextures()
{
    const int16_t n = fFrameOutline.EdgeCount();
    bool any = false;
    // One record is enough: from then on all edges are assigned by their record's flag, and the
    // angles no longer count.
    for (int16_t i = 0; i < n && !any; ++i)
        any = FrameTexture::Exists(fFrameObject, 'F', i);
    if (!any)
        return false;
    auto& entries = fFrameOutline.ProfileEntries();
    entries.clear();
    for (int16_t i = 0; i < n; ++i) {
        FrameTexture record('F', i);
        record.Load(fFrameObject);
        fFrameOutline.AddProfileEntry(EdgeProfile{record.GetRailFlag() ? fRailProfile : fStileProfile, false});
    }
    return true;
}

// Rewrites the corner codes around edges that have no profile. Code "1" lets the previous member
// run through the corner, "2" the member that starts there, and "G" is a mitre. For four edges
// coded "G G G G" with edge 2 empty the result is "G G 1 2", so the members on both sides of the
// gap run through. It does nothing until there is one profile entry per edge.
void LWPolyRahmen::AdjustPatternToProfiles()
{
    const int16_t n = fFrameOutline.EdgeCount();
    if (n == 0 || int16_t(fFrameOutline.ProfileEntries().size()) != n)
        return;
    TXString pattern;
    for (int16_t i = 0; i < n; ++i) {
        const bool here = !fFrameOutline.GetProfileName(i).IsEmpty();
        const bool before = !fFrameOutline.GetProfileName(fFrameOutline.Previous(i)).IsEmpty();
        TXString code = i < fFrameOutline.PatternCount() ? fFrameOutline.GetPatternCode(i) : TXString("G");
        if (!here && before)
            code = "1";
        else if (here && !before)
            code = "2";
        pattern += (i == 0 ? "" : " ") + code;
    }
    // The object's text and the outline's parsed codes are set together so that they stay in step.
    fSegmentPattern = pattern;
    fFrameOutline.SetPattern(fSegmentPattern);
}

// The copy is put into the frame at once. The caller has to place it in an extrude or delete it,
// otherwise it stays there as a loose shape.
VWObjectHandle LWPolyRahmen::CopyProfileSection(const TXString& profileName) const
{
    if (profileName.IsEmpty())
        return {};
    const VWObjectHandle symbol(Doc().GetNamedObject(profileName));
    if (!symbol.GetHandle() || symbol.GetType() != ObjectType::kSymbolDefinition)
        return {};
    const VWObjectHandle shape = FindFirstDrawable(symbol);
    if (!shape.GetHandle())
        return {};
    VWObjectHandle copy = shape.Duplicate();
    AddToFrame(copy.GetHandle());
    return copy;
}

// Builds the member along z from 0 to its length, with the profile in the xy plane. The corner
// cuts rely on this position, so it is moved to its edge only after them. No profile or an
// unusable length gives an empty handle.
VWObjectHandle LWPolyRahmen::CreateMember(double length, const TXString& profileName) const
{
    if (profileName.IsEmpty() || !std::isfinite(length) || length <= 0)
        return {};
    VWObjectHandle section = CopyProfileSection(profileName);
    if (!section.GetHandle())
        return {};
    const MCObjectHandle extrude = Doc().CreateExtrude(0, length);
    if (!extrude) {
        section.Delete(false);
        return {};
    }
    AddToFrame(extrude);
    Doc().AddToContainer(section.GetHandle(), extrude);
    VWObjectHandle member(extrude);
    // The extrude gets its section only after it is created, so it is rebuilt before anyone
    // measures it.
    member.Reset();
    return member;
}

VWPolyLine LWPolyRahmen::GetInnerContour(const VWPolyLine& outline) const
{
    // The outline is treated as closed: point i is where the moved edge before it meets its own
    // moved edge. For the square (0,0), (0,10), (10,10), (10,0) and width 2, the first point is
    // (2,2).
    VWPolyLine contour;
    const int16_t n = outline.GetVertexCount();
    if (n < 2)
        return contour;
    std::vector<Line2D> moved;
    for (int16_t i = 0; i < n; ++i)
        moved.push_back(MovedEdge(outline.GetVertexPoint(i), outline.GetVertexPoint(int16_t((i + 1) % n)),
                                  EdgeWidth(i)));
    for (int16_t i = 0; i < n; ++i) {
        const Line2D& before = moved[size_t((i + n - 1) % n)];
        // Starts with the edge's own moved start, so the point has a usable value before the
        // intersection is tried.
        Vector2D at = moved[size_t(i)].GetStart();
        before.Intersect(moved[size_t(i)], at);
        const WorldPt p(at.x, at.y);
        // Equal neighbours are merged, so the contour can have fewer vertices than the outline;
        // ContourDistance tests its index against both.
        if (contour.GetVertexCount() > 0 && contour.GetVertexPoint(int16_t(contour.GetVertexCount() - 1)) == p)
            continue;
        contour.AddVertex(p);
    }
    return contour;
}

// Length of the corner's diagonal, from the outer vertex to the inner one. Reads the stored
// contour, so CreateMembers must have set it. An index outside either outline gives 0.
double LWPolyRahmen::ContourDistance(int16_t k) const
{
    if (k < 0 || k >= fInnerContour.GetVertexCount() || k >= fOutline.GetVertexCount())
        return 0;
    const WorldPt p = fOutline.GetVertexPoint(k), q = fInnerContour.GetVertexPoint(k);
    return std::hypot(p.x - q.x, p.y - q.y);
}

double LWPolyRahmen::CornerTerm(double a, int16_t k) const
{
    const double distance = ContourDistance(k);
    if (distance <= 0)
        return 0;
    // The other leg of a right triangle with hypotenuse distance and leg a: for a = 3 and distance
    // 5 it is 4. The clamp keeps rounding, which may lift the quotient above 1, from making acos
    // fail.
    return Finite(a * std::tan(std::acos(std::clamp(a / distance, -1.0, 1.0))));
}

// Tells whether, at corner n, a point of one moved edge lies to the right of the other moved edge;
// a only chooses which edge gives the point. Take edges from (0,0) to (0,10), width 2, and on from
// there at 45 degrees to the right. With width 4 the second starts at x 2.83, beyond 2, which is
// true; with width 2 it starts at 1.41, which is false.
bool LWPolyRahmen::CornerPassesInside(int16_t a, int16_t n) const
{
    const int16_t count = fOutline.GetVertexCount();
    if (count < 2 || n < 0 || n >= count)
        return false;
    const int16_t prev = fFrameOutline.Previous(n), next = fFrameOutline.Next(n);
    const Line2D before = MovedEdge(fOutline.GetVertexPoint(prev), fOutline.GetVertexPoint(n), EdgeWidth(prev));
    const Line2D after = MovedEdge(fOutline.GetVertexPoint(n), fOutline.GetVertexPoint(next), EdgeWidth(n));
    const Vector2D point = a >= n ? after.GetStart() : before.GetEnd();
    const Line2D& line = a >= n ? before : after;
    // Decided before the cross product, whose size grows with the edge length and so is a poor
    // measure of touching.
    if (OnLine(line, point))
        return false;
    const Vector2D s = line.GetStart(), e = line.GetEnd();
    const double cross = (e.x - s.x) * (point.y - s.y) - (e.y - s.y) * (point.x - s.x);
    return IsClearlyLess(cross, 0);
}

void LWPolyRahmen::ApplyMemberMaterialClass(const VWObjectHandle& member, int32_t /*classIndex*/, char kind) const
{
    if (!member.IsSet() || !fFrameObject.GetHandle())
        return;
    // The entry found below belongs to this list, so the list has to outlive its use.
    MaterialTemplateObjectList materials(fFrameObject, kind);
    const MaterialTemplateObject* entry = materials.GetAt(0);
    if (!entry)
        return;
    // A texture the document lacks leaves the texture the member has from its class.
    const int32_t texture = Host().Resources().FindTexture(entry->GetCovering1Texture());
    if (texture > 0)
        member.SetTextureIndex(texture);
}

void LWPolyRahmen::ApplyMemberTexture(const VWObjectHandle& member, char kind, int16_t index) const
{
    if (!member.IsSet())
        return;
    // The member's texture record names the texture the user gave it; without one the member keeps its
    // own texture, else takes the frame object's.
    FrameTexture record(kind, index);
    record.Load(fFrameObject);
    const TXString name = record.GetTrimmedTextureName();
    member.ApplyTextureByName(name, fObjectTexture);
    // No texture of its own: the mapping is left alone too.
    if (name.IsEmpty())
        return;
    uint16_t angles[4];
    for (int i = 0; i < 4; ++i)
        angles[i] = uint16_t(record.GetMappingAngles()[i]);
    ApplyMemberTextureAngle(member, angles);
    // The mapping's origin and scale as the user left them; a scale of 0 counts as 1.
    // The mapping of the texture just applied (part 0, as ApplyTextureByName sets it).
    const MCObjectHandle mapping = Doc().GetTextureMappingObject(member.GetHandle(), 0);
    if (!mapping)
        return;
    ObjectVariable origin;
    origin.kind = ObjectVariable::kPoint;
    origin.pointValue = record.GetMappingOffset();
    Doc().SetObjectVariable(mapping, TextureMappingVariable::kOffset, origin);
    ObjectVariable scale;
    scale.kind = ObjectVariable::kReal;
    scale.realValue = record.GetMappingScale().x == 0 ? 1 : record.GetMappingScale().x;
    Doc().SetObjectVariable(mapping, TextureMappingVariable::kScale, scale);
}

void LWPolyRahmen::ApplyMemberTextureAngle(const VWObjectHandle& member, const uint16_t (&mapping)[4]) const
{
    constexpr uint16_t kUnsetAngle = 0xFFFF;
    // The first angle that is set wins: for 0xFFFF, 90, 0xFFFF, 45 the rotation is 90. An angle of
    // 0 counts as set.
    for (const uint16_t angle : mapping)
        if (angle != kUnsetAngle) {
            member.SetTextureRotation(angle);
            return;
        }
}

void LWPolyRahmen::ResetTextureMapping(const VWObjectHandle& object)
{
    // Not the part ApplyMemberTexture writes to, which is 0.
    constexpr int16_t kOverallPart = 3;
    const MCObjectHandle mapping = object.IsSet() ? Doc().GetTextureMappingObject(object.GetHandle(), kOverallPart)
                                                  : nullptr;
    if (!mapping)
        return;
    ObjectVariable mode;
    mode.kind = ObjectVariable::kLong;
    mode.longValue = 0;
    Doc().SetObjectVariable(mapping, TextureMappingVariable::kMode, mode);
    Doc().ResetObject(mapping);
}


// Makes the members in edge order. Each is built at the origin along z, sawn at its end and then
// its start, shifted so that z = 0 is its vertex, moved to the vertex and turned. Counter profiles
// and cutting lists follow once all members are in place. The profile entries and the stored
// outline must be set before, as the corner helpers read them.
void LWPolyRahmen::CreateMembers(FrameOutline& fo, const VWPolyLine& outline)
{
    // Has to precede the loop: CornerTerm and the mitre angles measure against this contour.
    fInnerContour = GetInnerContour(outline);
    const int16_t n = fo.EdgeCount();
    double running = fo.GetStartAngle();
    for (int16_t i = 0; i < n; ++i) {
        const int16_t next = fo.Next(i), prev = fo.Previous(i);
        const TXString ci = fo.GetPatternCode(i), cn = fo.GetPatternCode(next);
        const double w = EdgeWidth(i), ti = fo.GetTurnAngle(i), tn = fo.GetTurnAngle(next);
        // An unset insertion offset adds nothing to a length or a placement.
        const double offPrev = IsUnset(EdgeOffset(prev)) ? 0 : EdgeOffset(prev);
        const WorldPt v = fo.GetEdge(i);
        double length = std::hypot(v.x, v.y);
        // A right-angled inner corner (the outline turning back, as an L's) is made as an outer one: the
        // member that runs through there reaches past the vertex over the other's width, the square between
        // the two; the other stops at the vertex; mitred, both reach over it to the diagonal. The terms
        // below lengthen no member there.
        const bool innerEnd = IsRightAngle(-tn), innerStart = IsRightAngle(-ti);
        const double overEnd = innerEnd && (cn == "1" || cn == "G") ? EdgeWidth(next) : 0;
        const double overStart = innerStart && (ci == "2" || ci == "G") ? EdgeWidth(prev) : 0;
        length += overEnd + overStart;
        // A member that runs through an obtuse corner needs extra length: with width 80 and a turn
        // of 60 it is 80 * tan(30) = 46.2. At a turn of 90 the tangent is 0 and nothing is added.
        if (cn == "1" && !IsAcute(Inner(tn)) && !innerEnd)
            length += w * TanDeg(90 - tn);
        if ((ci == "2" && Inner(ti) >= 90) || Inner(tn) / 2 > 90)
            length += w * TanDeg(90 - ti);
        if (ci == "1" && CornerPassesInside(i, i))
            length += CornerTerm(w, i) + offPrev / SinDeg(ti);
        if (cn == "2" && CornerPassesInside(i, next))
            length += CornerTerm(w, next);
        if (ci == "G") {
            if (CornerPassesInside(i, i))
                length += CornerTerm(w, i);
            else if (cn == "G" && CornerPassesInside(i, next))
                length += CornerTerm(w, next);
        }
        VWObjectHandle member = CreateMember(length, fo.GetProfileName(i));
        // Stored before the cuts, because SawWidth returns it to them.
        if (member.IsSet())
            fProfileWidth = Sizes3D(member).x;
        // The end is sawn first, since its cuts are placed by the member's measured length. If the
        // start had already lost 5 of 1000, the end would be looked for at 995.
        if (innerEnd)
            SawInnerMitre(member, cn, overEnd, true);
        else
            SawMemberEnd(fo, member, next);
        if (innerStart)
            SawInnerMitre(member, ci, overStart, false);
        else
            SawMemberStart(fo, member, i);
        if (member.IsSet()) {
            const double xm = Sizes3D(member).x;
            // An extrude grows from z = 0 upwards, so length meant for the start was added at the
            // far end. Moving the member down by that share puts its vertex back at z = 0, the
            // point it is later turned about.
            if (overStart > 0)
                MoveByFinite(member, WorldPt3(0, 0, -overStart));
            else if (innerStart)
                ;  // it starts at the vertex, against the member that runs through
            else if (ci == "2" && Inner(ti) >= 90)
                MoveByFinite(member, WorldPt3(0, 0, -w * TanDeg(90 - ti)));
            else if (ci == "G" && CornerPassesInside(i, i))
                MoveByFinite(member, WorldPt3(0, 0, -CornerTerm(xm, i)));
            else if (ci == "1" && CornerPassesInside(i, i))
                MoveByFinite(member, WorldPt3(0, 0, -CornerTerm(xm, i) - offPrev / SinDeg(ti)));
        }
        // Added even when no member was made, so that member and edge indices stay equal.
        fo.AddMember(member.GetHandle());
        // Counted before the skip below, so an edge without a member still turns those after it.
        // With a start angle of 0 and turns of 90 the members get 0, 90, 180 and 270.
        if (i > 0)
            running += ti;
        if (!member.IsSet())
            continue;
        const WorldPt p = outline.GetVertexPoint(i);
        // The frame stands upright: the outline's y becomes z.
        const WorldPt3 at(p.x, 0, p.y);
        MoveByFinite(member, at);
        const double len = std::hypot(v.x, v.y);
        // Compares the edge's direction, not its profile: only an edge that runs straight up or
        // down gets the stile class. An edge without length gets the rail class.
        const bool vertical = len > 0 && std::fabs(std::fabs(v.x) / len) <= 1e-9 &&
                              std::fabs(std::fabs(v.y) / len - 1) <= 1e-9;
        const int32_t classIndex = vertical ? GetStileClassIndex() : GetRailClassIndex();
        if (classIndex >= 0) {
            // Order matters: the class attributes come first, then the member's own texture, then
            // that of the material, and each may replace the one before.
            member.SetClassIndex(classIndex);
            member.SetAttributesByClass();
        }
        ApplyMemberTexture(member, 'F', i);
        ApplyMemberMaterialClass(member, classIndex, 'F');
        // Turned about the vertex it was just moved to, so the vertex stays in place.
        RotateY(member, running, at);
        fo.SetMember(i, member.GetHandle());
    }
    // Needs all members at their final place, because each is cut with a copy of its neighbour.
    if (fo.PatternCount() == fo.MemberCount() && !IsUnset(fInsertionOffset))
        MakeCounterProfiles(fo);
    if (IsUnset(fInsertionOffset))
        DebugTrace("\nKonterprofil erzeugen fehlgeschlagen. Lokus fehlt!");
    for (int16_t j = 0; j < fo.MemberCount(); ++j) {
        const WorldPt v = fo.GetEdge(j);
        const double len = std::hypot(v.x, v.y);
        // Written last, as the counter profiles may have replaced the member handle. The direction
        // is passed without sign and at length 1: an edge (-30, 40) gives (0.6, 0.8).
        WriteMemberCuttingList(fo.GetMember(j), len > 0 ? WorldPt(std::fabs(v.x) / len, std::fabs(v.y) / len) : v, j);
    }
}

// ------------------------------------------------------------------------------------------------
// Corner cuts

void LWPolyRahmen::SawInnerMitre(VWObjectHandle& member, const TXString& code, double over, bool end) const
{
    // Only a mitred inner corner is cut: there the member's outer face stops at the vertex, its inner face
    // reaches the diagonal over the other member's width.
    if (!member.IsSet() || code != "G" || !(over > 0))
        return;
    const WorldPt3 size = Sizes3D(member);
    // Sized well beyond the member so that the turned box still covers its whole section.
    const double xm = size.x, big = 4 * (xm + over);
    VWObjectHandle box = SawExtrusion(2 * big, 2 * fProfileDepth + 20, big);
    if (!box.IsSet())
        return;
    // The box's face z = 0 laid through the vertex on the outer face (x 0), along the diagonal: at the end
    // the box above it goes, at the start the box below it.
    const WorldPt3 vertex(0, 10, end ? size.z - over : over);
    // The box is 20 deeper than twice the profile depth and starts at y 10, so it stands out on
    // both sides of the section.
    MoveByFinite(box, WorldPt3(-big, 10, end ? vertex.z : vertex.z - big));
    // With a member 80 wide and another 60 wide the diagonal rises by 60 over 80, which is 36.87
    // degrees. The sign differs because the end rises towards the inner face and the start falls.
    const double turn = std::atan2(over, xm) / kDegrees;
    RotateY(box, end ? -turn : turn, vertex);
    if (!ProfileCutBody::Subtract(member, box))
        DebugInfo("\nGehrung an der Innenecke fehlgeschlagen!\n");
}

// Makes a box from the origin towards positive x and z and negative y; callers shift it by y 10
// where it must stand out in front. An unusable size gives an empty handle, and if only one of the
// two objects was made it is deleted again.
VWObjectHandle LWPolyRahmen::SawExtrusion(double x, double y, double height) const
{
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(height) || height <= 0)
        return {};
    const MCObjectHandle rect = Doc().CreateRectangle(WorldRect(0, 0, -y, x));
    const MCObjectHandle extrude = Doc().CreateExtrude(0, height);
    if (!rect || !extrude) {
        if (rect)
            Doc().DeleteObject(rect, false);
        if (extrude)
            Doc().DeleteObject(extrude, false);
        return {};
    }
    AddToFrame(extrude);
    Doc().AddToContainer(rect, extrude);
    VWObjectHandle body(extrude);
    body.Reset();
    return body;
}

// The height is taken from the width, so a width of 0 gives no slab and Saw then reports false.
VWObjectHandle LWPolyRahmen::Slab(double width, const WorldPt3& at, double angle, const WorldPt3& centre) const
{
    VWObjectHandle slab = SawExtrusion(width, 2 * fProfileDepth, 100 * width);
    MoveByFinite(slab, at);
    RotateY(slab, angle, centre);
    return slab;
}

bool LWPolyRahmen::Saw(VWObjectHandle& member, VWObjectHandle& body)
{
    if (!member.IsSet() || !body.IsSet())
        return false;
    return ProfileCutBody::Subtract(member, body);
}

// Cuts the lower end for corner i. The member must still stand with its outer face at x 0 and its
// start at z 0, as all cut positions are given from there.
void LWPolyRahmen::SawMemberStart(FrameOutline& fo, VWObjectHandle& member, int16_t i)
{
    if (!member.IsSet())
        return;
    const WorldPt3 size = Sizes3D(member);
    const double xm = size.x, ti = fo.GetTurnAngle(i), w = SawWidth();
    const TXString ci = fo.GetPatternCode(i);
    const WorldPt3 origin(0, 0, 0);
    // At a right angle the square end of the extrude already fits.
    if (!IsRightAngle(ti)) {
        VWObjectHandle slab = Slab(w, origin, 180 - ti, origin);
        Saw(member, slab);
    }
    if (ci == "1") {
        const double offPrev = EdgeOffset(fo.Previous(i));
        // Height at which the member begins. With both widths 80 at a right angle the term is 80,
        // so an offset of 10 gives 70: the member reaches 10 into its neighbour, to be coped by
        // MakeCounterProfiles. Without an insertion offset no coping follows, and it begins at 80.
        double e = CornerTerm(xm, i) - (IsUnset(offPrev) ? 0 : offPrev) / SinDeg(ti);
        if (CornerPassesInside(i, i))
            e = 0;
        if (IsUnset(fInsertionOffset))
            e = CornerTerm(xm, i);
        VWObjectHandle box = SawExtrusion(5 * w, 2 * fProfileDepth, 2 * fFrameHeight);
        MoveByFinite(box, WorldPt3(xm - Sizes3D(box).x, 0, Finite(e)));
        // Lets the box reach past the pivot on both sides, so that after the turn it covers the
        // full width of the member.
        MoveByFinite(box, WorldPt3(0, 0, -2 * xm));
        RotateY(box, -ti, WorldPt3(xm, 0, Finite(e)));
        Saw(member, box);
    }
    if (ci == "G") {
        const double d = CornerTerm(xm, i);
        const double distance = ContourDistance(i);
        double a = distance > 0 ? std::acos(std::clamp(xm / distance, -1.0, 1.0)) / kDegrees : 0;
        // For width 80 and diagonal 113.1 acos gives 45, and the cut angle is 90 - 45 = 45. When
        // the corner passes inside, the angle exceeds 90 and the slab is hinged at height d
        // instead of at the outer face.
        a = CornerPassesInside(i, i) ? a + 90 : 90 - a;
        VWObjectHandle slab;
        if (a > 90) {
            slab = Slab(w, WorldPt3(0, 0, d), a, WorldPt3(0, 0, d));
        } else {
            // A point 10 outside the outer face on the prolonged mitre line, here (-10, -10) in x
            // and z for 45 degrees. Starting there, the slab crosses the outer face completely.
            const WorldPt3 at(-10, 10, Finite(-10 / TanDeg(a)));
            slab = Slab(w, at, a, at);
        }
        if (!Saw(member, slab))
            DebugInfo("\nGehrung sgen an Fries %i unten, fehlgeschlagen!\n", int(i));
    }
    if (ci == "2") {
        VWObjectHandle slab = Slab(EdgeWidth(i), origin, -ti, WorldPt3(xm, 0, 0));
        Saw(member, slab);
        ProfileSawBottom(member, fo, i);
    }
}

// Cuts the upper end for corner k, the next edge's start. Positions count from the measured
// length, so this must run before the start is cut and before the member is moved.
void LWPolyRahmen::SawMemberEnd(FrameOutline& fo, VWObjectHandle& member, int16_t k)
{
    if (!member.IsSet())
        return;
    const WorldPt3 size = Sizes3D(member);
    const double xm = size.x, zm = size.z, tk = fo.GetTurnAngle(k), w = SawWidth();
    const TXString ck = fo.GetPatternCode(k);
    const double offK = EdgeOffset(k);
    if (ck == "1") {
        // Three cases for a member that runs through: an obtuse corner is trimmed with a slab, an
        // acute one with a mitre cut, and a right angle keeps its square end. The neighbour's
        // profile is then sawn in for all three.
        if (!IsAcute(Inner(tk)) && !IsNearlyEqual(tk, 90)) {
            VWObjectHandle slab = Slab(w, WorldPt3(0, 0, zm - 3 * xm), tk, WorldPt3(xm, 0, zm));
            Saw(member, slab);
        }
        if (IsAcute(Inner(tk))) {
            ProfileCutBody cut = MakeMitreCut(member, -(180 - tk));
            cut.CutFrom(member);
        }
        ProfileSawTop(member, fo, k);
    } else if (ck == "G") {
        const double distance = ContourDistance(k);
        double a = distance > 0 ? std::acos(std::clamp(xm / distance, -1.0, 1.0)) / kDegrees : 0;
        a = CornerPassesInside(fo.Previous(k), k) ? a + 90 : 90 - a;
        ProfileCutBody cut = MakeMitreCut(member, -a);
        // The cut was hinged at the member's end; here the mitre begins lower by the corner term,
        // so the finished body is moved before it cuts.
        if (a > 90)
            cut.MoveBy(WorldPt3(0, 0, -CornerTerm(xm, k)));
        cut.CutFrom(member);
    } else if (ck == "2") {
        const bool unset = IsUnset(fInsertionOffset) || IsUnset(offK);
        // The offset lets the member reach into its neighbour for the counter profile; if either
        // offset is unset, that overlap is left out.
        double z = unset ? zm : zm + offK / SinDeg(tk);
        if (!IsRightAngle(tk)) {
            if (!CornerPassesInside(fo.Previous(k), k))
                z -= CornerTerm(xm, k);
            z = Finite(z);
            VWObjectHandle box = SawExtrusion(5 * w, 2 * fProfileDepth, 2 * fFrameHeight);
            const WorldPt3 boxSize = Sizes3D(box);
            MoveByFinite(box, WorldPt3(xm - boxSize.x, 10, z - boxSize.z));
            // Moves the box past the pivot so that the turned box covers both faces, as at the
            // start.
            MoveByFinite(box, WorldPt3(0, 0, xm));
            RotateY(box, tk, WorldPt3(xm, 10, z));
            Saw(member, box);
        } else {
            z = Finite(z);
            // The slab turned by 90 removes the neighbour's width below z. With length 1000,
            // offset 10 and width 80 it covers 930 to 1010, so the member ends at 930, 10 inside
            // the neighbour, whose inner edge is at 920.
            VWObjectHandle slab = Slab(EdgeWidth(k), WorldPt3(0, 0, z), 90, WorldPt3(0, 0, z));
            Saw(member, slab);
        }
    }
}

// Builds the body at the member's upper end and turns it about y, but does not cut yet: the caller
// may still move it and then calls CutFrom.
ProfileCutBody LWPolyRahmen::MakeMitreCut(const VWObjectHandle& member, double angle) const
{
    const WorldPt3 size = Sizes3D(member);
    ProfileCutBody cut(ProfileCutPlacement{WorldPt3(0, -fProfileDepth, size.z), 4, true});
    cut.Make(size.x, 2 * fProfileDepth, 2 * size.z);
    AddToFrame(cut.GetBody().GetHandle());
    cut.Rotate(0, angle, 0);
    return cut;
}

// Makes a body from the profile of edge k for sawing that edge's shape into another member. It
// runs along z and the callers turn it across the member, hence its length of ten member widths.
VWObjectHandle LWPolyRahmen::MakeProfileSawBody(int16_t k, const VWObjectHandle& member)
{
    if (!member.IsSet())
        return {};
    const double xm = Sizes3D(member).x;
    double half = EdgeWidth(k) / 2;
    // Half the neighbour's width, unless the member leaves less beyond the offset: with width 80,
    // xm 45 and offset 10 it is 35 instead of 40.
    if (!IsUnset(xm) && xm - fInsertionOffset < half && fInsertionOffset <= half)
        half = xm - fInsertionOffset;
    VWObjectHandle profile = CopyProfileSection(fFrameOutline.GetProfileName(k));
    if (!profile.IsSet())
        return {};
    const MCObjectHandle extrude = Doc().CreateExtrude(0, 10 * xm);
    if (!extrude) {
        profile.Delete(false);
        return {};
    }
    AddToFrame(extrude);
    Doc().AddToContainer(profile.GetHandle(), extrude);
    VWObjectHandle profileBody(extrude);
    profileBody.Reset();
    VWObjectHandle body = SawExtrusion(half, Sizes3D(profileBody).y, 10 * xm);
    // Neither body is of use without the operation, so both are deleted and none stays behind in
    // the frame.
    if (!body.IsSet() || body.ApplySolidOperation(profileBody) != 0) {
        body.Delete(false);
        profileBody.Delete(false);
        return {};
    }
    // Starts 10 before the origin, so that the turned body enters from outside the member's face.
    MoveByFinite(body, WorldPt3(0, 0, -10));
    return body;
}

void LWPolyRahmen::ProfileSawTop(VWObjectHandle& member, FrameOutline& fo, int16_t k)
{
    VWObjectHandle body = MakeProfileSawBody(k, member);
    if (!body.IsSet())
        return;
    const double zm = Sizes3D(member).z, tk = fo.GetTurnAngle(k);
    RotateY(body, tk, WorldPt3(0, 0, 0));
    // Takes back the length CreateMembers added for an obtuse corner: at a turn of 60 and width 80
    // the body sits 46.2 below the end, at 90 exactly on it.
    MoveByFinite(body, WorldPt3(0, 0, IsAcute(Inner(tk)) ? zm : zm - TanDeg(90 - tk) * SawWidth()));
    if (!Saw(member, body))
        DebugInfo("\nProfilsaegen an Fries %i-1 oben fehlgeschlagen!", int(k));
}

void LWPolyRahmen::ProfileSawBottom(VWObjectHandle& member, FrameOutline& fo, int16_t i)
{
    VWObjectHandle body = MakeProfileSawBody(fo.Previous(i), member);
    if (!body.IsSet())
        return;
    const double xm = Sizes3D(member).x, ti = fo.GetTurnAngle(i);
    if (IsAcute(Inner(ti))) {
        MoveByFinite(body, WorldPt3(xm, 0, 0));
        // At an acute corner the pivot is raised along the inner face: for an inner angle of 60
        // and xm 80 by 80 * tan(30) = 46.2.
        RotateY(body, -ti, WorldPt3(xm, 0, Finite(xm * TanDeg(Inner(ti) / 2))));
    } else {
        MoveByFinite(body, WorldPt3(xm, 0, -10));
        RotateY(body, -ti, WorldPt3(xm, 0, 0));
    }
    if (!Saw(member, body))
        DebugInfo("\nProfilsaegen an Fries %i unten fehlgeschlagen!", int(i));
}

// Fits each butting member to the one that runs through, by subtracting the neighbour's finished
// shape from it. Mitred corners are left as they are, and a corner where either member is missing
// is passed over.
void LWPolyRahmen::MakeCounterProfiles(FrameOutline& fo)
{
    auto cope = [&](int16_t coped, int16_t through) {
        VWObjectHandle member(fo.GetMember(coped));
        const VWObjectHandle neighbour(fo.GetMember(through));
        if (!member.IsSet() || !neighbour.IsSet())
            return;
        // A copy serves as the tool, so the neighbour itself stays in the frame.
        VWObjectHandle copy = neighbour.Duplicate();
        if (!copy.IsSet())
            return;
        // The copy would otherwise carry the neighbour's cutting list records along.
        RemoveCuttingListRecords(CADObject(copy.GetHandle()));
        AddToFrame(copy.GetHandle());
        Saw(member, copy);
        // Saw takes the handle by reference and may change it, so the outline gets the current one
        // for the cutting lists.
        fo.SetMember(coped, member.GetHandle());
        member.SetTextureRotation(90);
    };
    for (int16_t i = 0; i < fo.PatternCount() && i < fo.MemberCount(); ++i) {
        const TXString c = fo.GetPatternCode(i);
        // With "1" the previous member runs through and this one is coped; with "2" it is the
        // other way round.
        if (c == "1")
            cope(i, fo.Previous(i));
        else if (c == "2")
            cope(fo.Previous(i), i);
    }
}
