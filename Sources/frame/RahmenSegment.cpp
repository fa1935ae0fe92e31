/*
 * Divides a frame's opening into a tree of segments and builds the solids in it. A segment with
 * children lays out its dividing members along the distances of its section text, cuts its outline
 * at them and hands each child its piece with the profiles of the piece's edges; a segment without
 * children builds panel, alternative panel and beads. Members must be placed before the outline is
 * cut, because the cut reads the bounds of their solids, and children are cut in index order from
 * a remainder they share.
 */
#include "frame/RahmenSegment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/files/DebugTrace.h"
#include "core/text/NumberList.h"
#include "core/text/StringIds.h"
#include "core/text/Tolerance.h"
#include "frame/FrameObjectUtilities.h"
#include "frame/FrameOutline.h"
#include "frame/LWPolyRahmen.h"
#include "frame/LWPolyRahmenFuellung.h"
#include "frame/LWRahmenPIO.h"
#include "geometry/FrameOutlineOffset.h"
#include "geometry/GPCPolygon.h"
#include "hostobjects/records/KindNames.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

// A filling the frame object names stands for the section's in every field.
void TakeObjectName(const TXString& objectName, TXString& segmentName)
{
    if (!objectName.IsEmpty())
        segmentName = objectName;
}

bool Finite(const WorldPt3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The outline closed (its first vertex repeated at the end).
VWPolyLine Closed(const VWPolyLine& outline)
{
    VWPolyLine closed(outline);
    if (closed.GetVertexCount() > 1 && !closed.IsClosed())
        closed.Close();
    return closed;
}

// Whether the segment (a, b) lies on the segment (p, q).
bool SegmentOnSegment(const WorldPt& a, const WorldPt& b, const WorldPt& p, const WorldPt& q)
{
    constexpr double kTolerance = 1e-6;
    const double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
    if (len < kTolerance)
        return false;
    auto on = [&](const WorldPt& x) {
        // cross is the distance from the line through p and q, along the way from p on it. With p
        // (0,0) and q (10,0), the segment from (2,0) to (5,0) lies on it, one ending at (11,0)
        // does not. Its direction plays no part.
        const double cross = ((x.x - p.x) * dy - (x.y - p.y) * dx) / len;
        const double along = ((x.x - p.x) * dx + (x.y - p.y) * dy) / len;
        return std::fabs(cross) <= kTolerance && along >= -kTolerance && along <= len + kTolerance;
    };
    return on(a) && on(b);
}

double MinCoordinate(const VWPolyLine& outline, bool alongY)
{
    // An outline without vertices gives HUGE_VAL here and -HUGE_VAL in MaxCoordinate, so a size
    // needs a check for an empty outline first.
    double least = HUGE_VAL;
    for (int16_t i = 0; i < outline.GetVertexCount(); ++i)
        least = std::min(least, alongY ? outline.GetVertexPoint(i).y : outline.GetVertexPoint(i).x);
    return least;
}

double MaxCoordinate(const VWPolyLine& outline, bool alongY)
{
    double most = -HUGE_VAL;
    for (int16_t i = 0; i < outline.GetVertexCount(); ++i)
        most = std::max(most, alongY ? outline.GetVertexPoint(i).y : outline.GetVertexPoint(i).x);
    return most;
}

GPCPolygon PolygonOf(const std::vector<VWPolyLine>& pieces)
{
    GPCPolygon polygon;
    for (const VWPolyLine& piece : pieces) {
        GPCContour contour;
        for (int16_t i = 0; i < piece.GetVertexCount(); ++i)
            contour.AddPoint(piece.GetVertexPoint(i));
        if (contour.GetCount() > 2)
            polygon.AddContour(contour);
    }
    return polygon;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// SegmentStile

SegmentStile::SegmentStile(RahmenSegment* segment, const TXString& profileName)
    : fProfileName(profileName), fSegment(segment)
{
    // The symbol is imported only when the document lacks it and then looked up again. If it is
    // still missing, fProfileShape stays unset and Place does nothing.
    if (!fProfileName.IsEmpty() && !Doc().GetNamedObject(fProfileName))
        LWRahmenPIO::ImportFriezeResource(fProfileName);
    const MCObjectHandle symbol = fProfileName.IsEmpty() ? nullptr : Doc().GetNamedObject(fProfileName);
    if (symbol)
        fProfileShape = FindFirstDrawable(VWObjectHandle(symbol));
}

double SegmentStile::GetProfileWidth() const
{
    const MCObjectHandle object = fProfileName.IsEmpty() ? nullptr : Doc().GetNamedObject(fProfileName);
    WorldRect r;
    return object && Doc().Get2DBounds(object, r) ? r.Width() : 0;
}

// The corners come from the solid's bounding box in the x/z plane, from lower left over upper left
// and upper right to lower right, with z as the point's y. They need a solid from Place, so an
// unplaced or trimmed-away member gives false, and so does a box without width or height.
bool SegmentStile::GetFramePlaneCorners(WorldPt (&corners)[4]) const
{
    if (!fSolid.IsSet() || (fSolid.GetType() != ObjectType::kExtrude && fSolid.GetType() != ObjectType::kSolidResult))
        return false;
    const WorldCube c = FrameBounds(fSolid);
    if (c.IsEmpty() || IsNearlyEqual(c.maxX - c.minX, 0) || IsNearlyEqual(c.maxZ - c.minZ, 0))
        return false;
    corners[0] = WorldPt(c.minX, c.minZ);
    corners[1] = WorldPt(c.minX, c.maxZ);
    corners[2] = WorldPt(c.maxX, c.maxZ);
    corners[3] = WorldPt(c.maxX, c.minZ);
    return true;
}

// Makes the member's solid: duplicates the profile shape, extrudes it too long, turns a rail
// level, moves it to fPosition, trims it to the segment and cuts it by its neighbours. fPosition
// and fKind must be set before.
void SegmentStile::Place()
{
    if (!fSegment || !fProfileShape.IsSet() || !Finite(fPosition))
        return;
    LWPolyRahmen* builder = fSegment->GetBuilder();
    VWObjectHandle solid = fProfileShape.Duplicate();
    if (!solid.IsSet())
        return;
    if (builder)
        builder->AddToFrameObject(solid.GetHandle());
    // Half of the extrusion lies on each side of the position, which sits on the outline's left or
    // lower edge. For an outline 1000 wide the rail is 5000 long and reaches 2500 to the right,
    // well past the far edge, so that trimming alone sets its length.
    const double length = 5 * (fKind == RahmenSegment::kHorizontal ? fSegment->GetOutlineWidth() : fSegment->GetOutlineHeight());
    if (!std::isfinite(length) || length <= 0) {
        solid.Delete(false);
        return;
    }
    solid.Extrude(length);
    if (!solid.IsSet())
        return;
    if (builder)
        builder->AddToFrameObject(solid.GetHandle());
    MoveByFinite(solid, fPosition);
    if (fKind == RahmenSegment::kHorizontal) {
        solid.RotateAboutY(90, fPosition);
        // The quarter turn lays the profile's x below the position; it is lifted so that a rail spans
        // the profile's x above its position, as a stile spans it to the right of its own, and the
        // distances are the gaps between the members.
        const WorldCube shape = FrameBounds(fProfileShape);
        // A profile from x -10 to 40 lies from -40 to 10 after the turn; the lift of -10 + 40 = 30
        // brings it back to -10 to 40.
        const double lift = shape.IsEmpty() ? 0 : shape.minX + shape.maxX;
        MoveByFinite(solid, WorldPt3(-Sizes3D(solid).x / 2, 0, lift));
    } else {
        MoveByFinite(solid, WorldPt3(0, 0, -Sizes3D(solid).z / 2));
    }
    fSolid = solid;
    TrimToSegment();
    if (!fSolid.IsSet())
        return;
    CutByMembers();
    if (!builder)
        return;
    const bool horizontal = fKind == RahmenSegment::kHorizontal;
    fSolid.SetClassIndex(fKind != 0 ? builder->GetRailClassIndex() : builder->GetStileClassIndex());
    fSolid.SetAttributesByClass();
    if (horizontal) {
        builder->ApplyMemberTexture(fSolid, 'N', 0);
        builder->ApplyMemberMaterialClass(fSolid, builder->GetStileClassIndex(), 'F');
        fSolid.SetTextureRotation(90);
    } else {
        builder->ApplyMemberTexture(fSolid, 'M', 0);
        builder->ApplyMemberMaterialClass(fSolid, builder->GetRailClassIndex(), 'F');
    }
    builder->WriteSegmentMemberCuttingList(fSolid, horizontal ? WorldPt(1, 0) : WorldPt(0, 1), horizontal);
}

// Sweeps a wide band along the segment's outline and saws it off the member, which leaves the part
// inside. The outline is first offset by the profiles on its edges; an offset that collapses or is
// not finite gives way to the plain outline.
void SegmentStile::TrimToSegment()
{
    const VWPolyLine& outline = fSegment->GetOutline();
    LWPolyRahmen* builder = fSegment->GetBuilder();
    if (!fSolid.IsSet() || outline.GetVertexCount() < 3 || !builder)
        return;
    FrameSideProfiles sides;
    for (const EdgeProfile& e : fSegment->GetEdgeProfiles())
        sides.emplace_back(e.name, e.seekLeft);
    VWPolyLine contour = OffsetFrameOutlineToInsert(Closed(outline), sides, VWObjectHandle(), kKindInsertionPointProfile,
                                                    kKindInsertionPointProfile);
    if (contour.GetVertexCount() < 3 || !IsFiniteOutline(contour))
        contour = Closed(outline);
    // The band lies to one side of its path, so the direction of travel decides whether the inside
    // or the outside is cut away.
    contour.MakeClockwiseByArea();
    const MCObjectHandle path = contour.CreateHostObject(true);
    const double height = fSegment->GetOutlineHeight();
    VWObjectHandle band = builder->CreateAlongPath(WorldRect(0, 0, -1000, 10 * height), path);
    if (!band.IsSet())
        return;
    // The path is drawn in x/y; the quarter turn stands it up in the frame's x/z plane, and the
    // shift moves the band along the depth of the members.
    band.RotateAboutX(90, WorldPt3(0, 0, 0));
    band.Move3D(0, -200, 0);
    // Nothing of the member is left inside the segment: it goes.
    if (!LWPolyRahmen::Saw(fSolid, band)) {
        fSolid.Delete(false);
        fSolid = VWObjectHandle();
    }
}

// Same cut as TrimToSegment, but along the outline itself, without the profile offset, and with a
// band of fixed width 2000. The caller's handle is cleared when nothing is left, so it has to be
// checked afterwards.
void RahmenSegment::TrimWithFixedBand(VWObjectHandle& solid) const
{
    if (!solid.IsSet() || fOutline.GetVertexCount() == 0 || !fBuilder)
        return;
    VWPolyLine contour = Closed(fOutline);
    contour.MakeClockwiseByArea();
    const MCObjectHandle path = contour.CreateHostObject(true);
    VWObjectHandle band = fBuilder->CreateAlongPath(WorldRect(0, 0, -1000, 2000), path);
    if (!band.IsSet())
        return;
    band.RotateAboutX(90, WorldPt3(0, 0, 0));
    band.Move3D(0, -200, 0);
    if (!LWPolyRahmen::Saw(solid, band)) {
        solid.Delete(false);
        solid = VWObjectHandle();
    }
}

VWObjectHandle RahmenSegment::MakeRectangleExtrude(const WorldRect& rectangle, double height, const WorldPt3& offset)
{
    VWObjectHandle box;
    box.CreateBox(rectangle, height);
    if (box.IsSet())
        box.Move3D(offset.x, offset.y, offset.z);
    return box;
}

// Saws off what overlaps the frame's own members and the stiles of the parent segment. The latter
// already have their solids, because the parent lays out its stiles before it builds its children.
// Members of this same segment are not cut against one another.
void SegmentStile::CutByMembers()
{
    LWPolyRahmen* builder = fSegment->GetBuilder();
    FrameOutline* outline = fSegment->GetFrameOutline();
    std::vector<VWObjectHandle> others;
    if (outline)
        for (int16_t i = 0; i < outline->MemberCount(); ++i)
            if (outline->GetMember(i))
                others.emplace_back(outline->GetMember(i));
    if (const auto* parentStiles = fSegment->GetParentStiles())
        for (const auto& stile : *parentStiles)
            if (stile && stile->GetSolid().IsSet())
                others.push_back(stile->GetSolid());
    for (const VWObjectHandle& other : others) {
        VWObjectHandle copy = other.Duplicate();
        if (!copy.IsSet())
            continue;
        if (builder)
            builder->AddToFrameObject(copy.GetHandle());
        // A cut without result keeps the member as it was (and the copy goes).
        LWPolyRahmen::Saw(fSolid, copy);
    }
}

// ------------------------------------------------------------------------------------------------
// RahmenSegment

RahmenSegment::RahmenSegment(LWPolyRahmen* builder, const TXString& panelName)
    : fBuilder(builder), fKind(kField), fPanelName(panelName)
{
}

RahmenSegment::RahmenSegment(LWPolyRahmen* builder, const TXString& sectionText, int kind)
    : fBuilder(builder), fKind(kind), fSectionText(sectionText)
{
}

RahmenSegment::~RahmenSegment()
{
    // Children go first, as they hold plain pointers to this segment and reach its stiles through
    // them.
    fChildren.clear();
    fStiles.clear();
    fEdgeProfiles.clear();
}

EdgeProfile RahmenSegment::GetEdgeProfile(size_t index) const
{
    const std::vector<EdgeProfile>& profiles = GetEdgeProfiles();
    return index < profiles.size() ? profiles[index] : EdgeProfile{};
}

const VWPolyLine& RahmenSegment::GetReferenceOutline() const { return fParent ? fParent->GetOutline() : fOutline; }

// The segment owns the child, which points back with a plain pointer. The order of adding is the
// order of position: from the left between stiles, from the bottom between rails.
void RahmenSegment::AddChild(std::unique_ptr<RahmenSegment> child)
{
    if (!child)
        return;
    child->fParent = this;
    fChildren.push_back(std::move(child));
}

void RahmenSegment::AddStile(std::unique_ptr<SegmentStile> stile)
{
    if (!stile)
        return;
    stile->SetSegment(this);
    fStiles.push_back(std::move(stile));
}

void RahmenSegment::SetOutline(const VWPolyLine& outline)
{
    // An outline that is not finite (the opening of a degenerate path) gives an empty segment.
    fOutline = IsFiniteOutline(outline) ? Closed(outline) : VWPolyLine();
    // The remainder from which CutChildOutline takes the pieces starts again as the whole outline;
    // without this a second Build would find it used up.
    fSubject.assign(1, fOutline);
}

double RahmenSegment::GetOutlineWidth() const
{
    return fOutline.IsEmpty() ? 0 : MaxCoordinate(fOutline, false) - MinCoordinate(fOutline, false);
}

double RahmenSegment::GetOutlineHeight() const
{
    return fOutline.IsEmpty() ? 0 : MaxCoordinate(fOutline, true) - MinCoordinate(fOutline, true);
}

// The outline's y is the frame's z, so both corners lie in the plane y = 0.
bool RahmenSegment::GetOutlineBounds(WorldPt3& minimum, WorldPt3& maximum) const
{
    if (fOutline.IsEmpty())
        return false;
    minimum = WorldPt3(MinCoordinate(fOutline, false), 0, MinCoordinate(fOutline, true));
    maximum = WorldPt3(MaxCoordinate(fOutline, false), 0, MaxCoordinate(fOutline, true));
    return true;
}

VWObjectHandle RahmenSegment::GetFrameObject() const { return fBuilder ? fBuilder->GetFrameObject() : VWObjectHandle(); }

FrameOutline* RahmenSegment::GetFrameOutline() const { return fBuilder ? &fBuilder->GetFrameOutline() : nullptr; }

const std::vector<std::unique_ptr<SegmentStile>>* RahmenSegment::GetParentStiles() const
{
    return fParent ? &fParent->fStiles : nullptr;
}

SegmentStile* RahmenSegment::GetParentStile(size_t i) const { return fParent ? fParent->GetStile(i) : nullptr; }

void RahmenSegment::SetAllStileProfiles(const TXString& name)
{
    for (auto& stile : fStiles)
        stile->SetProfileName(name);
}

void RahmenSegment::DumpEdgeProfiles(const std::vector<EdgeProfile>& profiles) const
{
    for (const EdgeProfile& e : profiles)
        DebugTrace("%s / %s", e.name.c_str(), e.seekLeft ? "true" : "false");
}

std::vector<double> RahmenSegment::ReadDistances(const TXString& sectionText)
{
    return NumberList(sectionText).Values();
}

void RahmenSegment::Build()
{
    if (!fChildren.empty()) {
        const std::vector<double> distances = ReadDistances(fSectionText);
        for (auto& stile : fStiles)
            stile->SetKind(fKind);
        LayoutStiles(distances);
        for (size_t i = 0; i < fChildren.size(); ++i) {
            const VWPolyLine outline = CutChildOutline(i);
            const std::vector<EdgeProfile> profiles = MatchChildEdges(outline, i);
            fChildren[i]->SetOutline(outline);
            fChildren[i]->SetEdgeProfiles(profiles);
            fChildren[i]->Build();
        }
        return;
    }
    // The panel comes first because its handle, set or not, is passed on to the alternative panel.
    const VWObjectHandle panel = CreatePanel();
    CreateAlternativePanel(panel);
    CreateFrontBead();
    CreateBackBead();
}

// Walks from the left or lower edge and adds up gaps and member widths. A distance of 0 asks for
// an equal share of the free length. Length 1000 with two members 50 wide and distances 0, 0 gives
// (1000 - 100) / 3 = 300: the members start at 300 and 650, and the last gap is again 300. Members
// beyond the number of distances are not placed.
void RahmenSegment::LayoutStiles(const std::vector<double>& distances)
{
    WorldPt3 minimum, maximum;
    if (!GetOutlineBounds(minimum, maximum)) {
        fStiles.clear();
        return;
    }
    const bool horizontal = fKind == kHorizontal;
    const double length = horizontal ? GetOutlineHeight() : GetOutlineWidth();
    const double origin = horizontal ? minimum.z : minimum.x;
    double widths = 0;
    for (const auto& stile : fStiles) {
        WorldRect r;
        widths += stile->GetProfileShape().IsSet() && Doc().Get2DBounds(stile->GetProfileShape().GetHandle(), r) ? r.Width() : 0;
    }
    double a = origin;
    for (size_t i = 0; i < distances.size() && i < fStiles.size(); ++i) {
        const double w = fStiles[i]->GetProfileWidth();
        double d = distances[i];
        if (IsNearlyEqual(d, 0))
            d = (length - widths) / double(fStiles.size() + 1);
        // The position is where the profile's own x = 0 goes. A first profile reaching from -10 is
        // moved 10 further, so that its edge and not its origin keeps the distance; later members
        // carry this shift along.
        if (i == 0) {
            const WorldCube c = fStiles[0]->GetProfileShape().IsSet() ? FrameBounds(fStiles[0]->GetProfileShape()) : WorldCube();
            d += c.IsEmpty() ? 0 : std::fabs(c.minX);
        } else {
            d += w;
        }
        a += d;
        const WorldPt3 at = horizontal ? WorldPt3(minimum.x, 0, a) : WorldPt3(a, 0, minimum.z);
        if (std::isfinite(a) && origin + length > a && length > w) {
            fStiles[i]->SetPosition(at);
            fStiles[i]->Place();
            continue;
        }
        // This member and every later one do not fit.
        fStiles.erase(fStiles.begin() + std::ptrdiff_t(i), fStiles.end());
        break;
    }
}

// The member's exact rectangle, closed, for comparing edges; ClipRectangle gives the widened one
// used for cutting. Empty when the member has no solid.
VWPolyLine RahmenSegment::StileRectangle(const SegmentStile& stile) const
{
    WorldPt corners[4];
    if (!stile.GetFramePlaneCorners(corners))
        return {};
    VWPolyLine rect;
    for (const WorldPt& p : corners)
        rect.AddVertex(p);
    rect.AddVertex(corners[0]);
    return rect;
}

VWPolyLine RahmenSegment::ClipRectangle(const SegmentStile& stile) const
{
    WorldPt corners[4];
    if (!stile.GetFramePlaneCorners(corners))
        return {};
    const double x0 = corners[0].x, z0 = corners[0].y;
    // With a rail from x 0 to 1000 the cutter reaches from -1 to 1009; a stile up to z 2000 is cut
    // up to 2010. The sides facing the children stay exact.
    const double sx = corners[2].x - corners[0].x, sz = corners[2].y - corners[0].y;
    // Kind 1 reaches past the sides, kind 2 past the top, so no sliver of the outline is left beside it.
    const WorldRect r = fKind == kHorizontal ? WorldRect(z0 + sz, x0 - 1, z0, x0 - 1 + sx + 10)
                                             : WorldRect(z0 + sz + 10, x0, z0, x0 + sx);
    VWPolyLine rect;
    for (const WorldPt& p : {WorldPt(r.left, r.bottom), WorldPt(r.left, r.top), WorldPt(r.right, r.top), WorldPt(r.right, r.bottom)})
        rect.AddVertex(p);
    return rect;
}

// Takes the next child's piece out of fSubject: subtracts the member after the child, picks the
// piece before it and keeps the rest. With two rails and three children, child 0 gets the piece
// below rail 0, child 1 the one between the rails, child 2 what is left.
VWPolyLine RahmenSegment::CutChildOutline(size_t index)
{
    const bool last = index + 1 >= fChildren.size();
    // The last child has no member after it and uses the last one once more, which removes nothing
    // further. When members were dropped, the children after the remaining ones find no piece
    // before a member and stay empty, except the last, which takes the rest.
    const SegmentStile* stile = index < fStiles.size() ? fStiles[index].get()
                                : index == fStiles.size() && !fStiles.empty() ? fStiles.back().get()
                                                                             : nullptr;
    const VWPolyLine tool = stile ? ClipRectangle(*stile) : VWPolyLine();
    std::vector<VWPolyLine> pieces;
    if (tool.GetVertexCount() > 2) {
        GPCPolygon result;
        PolygonOf(fSubject).Difference(GPCPolygon(tool), result);
        for (int c = 0; c < result.GetContourCount(); ++c) {
            if (result.IsHoleContour(c))
                continue;
            GPCContour contour;
            result.GetContour(contour, c);
            VWPolyLine piece(contour);
            if (piece.GetVertexCount() > 2 && IsFiniteOutline(piece))
                pieces.push_back(piece);
        }
    } else {
        pieces = fSubject;
    }
    const bool alongY = fKind == kHorizontal;
    VWPolyLine child;
    if (last) {
        if (!pieces.empty())
            child = pieces.front();
        fSubject.clear();
    } else {
        // The piece before the member (below a rail, left of a stile) is the child's; the rest stays.
        const double toolStart = tool.GetVertexCount() > 2 ? MinCoordinate(tool, alongY) : -HUGE_VAL;
        // before stays at pieces.size() as long as nothing fits. A piece fits when it ends at or
        // below the member's start, within 1e-6: with a rail from 400 to 450 the piece 0 to 400
        // fits, the one from 450 does not. Of several the lowest start wins.
        size_t before = pieces.size();
        for (size_t p = 0; p < pieces.size(); ++p)
            if (MaxCoordinate(pieces[p], alongY) <= toolStart + 1e-6 &&
                (before == pieces.size() || MinCoordinate(pieces[p], alongY) < MinCoordinate(pieces[before], alongY)))
                before = p;
        if (before < pieces.size()) {
            child = pieces[before];
            pieces.erase(pieces.begin() + std::ptrdiff_t(before));
        }
        fSubject = pieces;
    }
    if (child.GetVertexCount() > 0) {
        child = Closed(child);
        // Edges are later matched from the first vertex on, so the start is fixed here, before
        // MatchChildEdges sees the outline.
        child.StartAtLowerLeft();
        child.Inspect();
    }
    return child;
}

// True for the rail below a child and for the stile to its right. For child 1 between members 0
// and 1, member 0 gives true in a horizontal segment and member 1 in a vertical one.
bool RahmenSegment::SeekLeft(size_t child, size_t stile) const
{
    if (fKind == kHorizontal)
        return child > 0 && stile < child;
    if (fKind == kVertical)
        return stile == child && stile < fChildren.size();
    return false;
}

// Finds the profiles bordering a child. An edge on this segment's own outline inherits the profile
// of that edge; otherwise the rectangles of the members before and after the child are tried.
std::vector<EdgeProfile> RahmenSegment::MatchChildEdges(const VWPolyLine& outline, size_t index) const
{
    std::vector<EdgeProfile> out;
    const VWPolyLine closed = Closed(outline);
    const VWPolyLine own = Closed(fOutline);
    for (int16_t k = 0; k + 1 < closed.GetVertexCount(); ++k) {
        const WorldPt a = closed.GetVertexPoint(k), b = closed.GetVertexPoint(int16_t(k + 1));
        bool matched = false;
        for (int16_t j = 0; j + 1 < own.GetVertexCount() && !matched; ++j)
            if (SegmentOnSegment(a, b, own.GetVertexPoint(j), own.GetVertexPoint(int16_t(j + 1)))) {
                out.push_back(GetEdgeProfile(size_t(j)));
                matched = true;
            }
        if (matched)
            continue;
        // For child 0, index - 1 wraps to the largest size_t, which the test below turns away like
        // the missing member after the last child.
        for (size_t s : {index - 1, index}) {
            if (s >= fStiles.size())
                continue;
            const VWPolyLine rect = StileRectangle(*fStiles[s]);
            for (int16_t j = 0; j + 1 < rect.GetVertexCount(); ++j)
                if (SegmentOnSegment(a, b, rect.GetVertexPoint(j), rect.GetVertexPoint(int16_t(j + 1)))) {
                    out.push_back(EdgeProfile{fStiles[s]->GetProfileName(), SeekLeft(index, s)});
                    break;
                }
        }
    }
    for (const EdgeProfile& e : out)
        DebugTrace("Name: %s, SeekLeft: %i", e.name.c_str(), int(e.seekLeft));
    return out;
}

VWObjectHandle RahmenSegment::CreatePanel()
{
    if (!fBuilder)
        return {};
    TakeObjectName(fBuilder->GetPanel(), fPanelName);
    const std::vector<EdgeProfile>& profiles = GetEdgeProfiles();
    // Without edge profiles there is nothing to fit the panel to, so none is built.
    if (fPanelName.IsEmpty() || profiles.empty())
        return {};
    LWPolyRahmenFuellung filling(*fBuilder, *this, LastNonEmptyProfileName(profiles), fPanelName);
    return filling.Build(fOutline);
}

void RahmenSegment::CreateAlternativePanel(const VWObjectHandle& panel)
{
    if (!fBuilder)
        return;
    TakeObjectName(fBuilder->GetAltPanel(), fAltPanelName);
    if (fAltPanelName.IsEmpty())
        return;
    fBuilder->CreateAlternativePanel(fOutline, *this, panel, fAltPanelName);
}

VWObjectHandle RahmenSegment::CreateFrontBead()
{
    if (!fBuilder)
        return {};
    TakeObjectName(fBuilder->GetFrontBead(), fFrontBeadName);
    const std::vector<EdgeProfile>& profiles = GetEdgeProfiles();
    if (fFrontBeadName.IsEmpty() || profiles.empty())
        return {};
    fBuilder->EnsureFrontBeadSymbol(fFrontBeadName);
    VWObjectHandle bead = fBuilder->CreateProfileAlongSegment(fOutline, *this, fFrontBeadName, kKindInsertionPointFrontBead,
                                                             'V', fBuilder->GetFrontBeadClassIndex(), 59);
    const TXString profile = LastNonEmptyProfileName(profiles);
    // A bead whose profile has no front bead locus on its inside lies at the front of the frame.
    const MCObjectHandle symbol = profile.IsEmpty() ? nullptr : Doc().GetNamedObject(profile);
    bool inside = false;
    if (symbol) {
        const LWTXStringArray names = GetInsertionPointNames(kKindInsertionPointFrontBead);
        // Looks in the profile symbol for a locus with one of the front bead names. Only one at x
        // 0 or more, within tolerance, counts as inside; the search stops there.
        for (MCObjectHandle m = Doc().FirstMember(symbol); m && !inside; m = Doc().NextObject(m)) {
            const int16_t type = Doc().GetObjectType(m);
            if ((type == ObjectType::kLocus2D || type == ObjectType::kLocus3D) && names.Find(Doc().GetObjectName(m)) >= 0)
                inside = !IsClearlyLess(Doc().GetLocation2D(m).x, 0);
        }
    }
    if (bead.IsSet() && !inside)
        MoveByFinite(bead, WorldPt3(0, -fBuilder->GetProfileDepth(), 0));
    return bead;
}

// Runs like the front bead, but stays where the sweep puts it and does not ask for edge profiles
// itself.
VWObjectHandle RahmenSegment::CreateBackBead()
{
    if (!fBuilder)
        return {};
    TakeObjectName(fBuilder->GetBackBead(), fBackBeadName);
    if (fBackBeadName.IsEmpty())
        return {};
    fBuilder->EnsureBackBeadSymbol(fBackBeadName);
    return fBuilder->CreateProfileAlongSegment(fOutline, *this, fBackBeadName, kKindInsertionPointBackBead, 'H',
                                               fBuilder->GetBackBeadClassIndex(), 60);
}

// ------------------------------------------------------------------------------------------------
// InitialFrameSegment

EdgeProfile InitialFrameSegment::GetEdgeProfile(size_t index) const
{
    const FrameOutline* outline = GetFrameOutline();
    if (!outline || index >= outline->ProfileEntries().size())
        return {};
    return outline->ProfileEntries()[index];
}

// The frame outline's entries take precedence; fOwnProfiles answers only when no outline can be
// reached. The result is a reference into its owner, not a copy.
const std::vector<EdgeProfile>& InitialFrameSegment::GetEdgeProfiles() const
{
    const FrameOutline* outline = GetFrameOutline();
    return outline ? outline->ProfileEntries() : fOwnProfiles;
}

// What is stored here does not show in GetEdgeProfiles while a frame outline is present.
void InitialFrameSegment::SetEdgeProfiles(const std::vector<EdgeProfile>& profiles)
{
    fOwnProfiles.clear();
    for (const EdgeProfile& e : profiles)
        fOwnProfiles.push_back(EdgeProfile{e.name, e.seekLeft});
}
