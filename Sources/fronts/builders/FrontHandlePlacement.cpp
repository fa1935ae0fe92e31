// Handles on doors, drawer fronts, blind fronts and drawer boxes: symbols placed by position type, or
// handle strips extruded along an edge of the front.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>

#include "bodies/BoxBody.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "fronts/builders/HandlePartRecords.h"
#include "fronts/builders/HandleSymbols.h"
#include "geometry/AxisRotation.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/LibraryImport.h"
#include "hostobjects/pio/PIOCacheGroups.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/AxesToMatrix.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

WorldPt3 Add(const WorldPt3& a, const WorldPt3& b, double f) { return WorldPt3(a.x + f * b.x, a.y + f * b.y, a.z + f * b.z); }
WorldPt3 Mean(const WorldPt3& a, const WorldPt3& b) { return WorldPt3((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2); }
WorldPt3 Normalised(const WorldPt3& v)
{
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return n > 1e-12 ? WorldPt3(v.x / n, v.y / n, v.z / n) : WorldPt3(0, 0, 0);
}
WorldPt3 Cross(const WorldPt3& a, const WorldPt3& b)
{
    return WorldPt3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
WorldPt3 Scaled(const WorldPt3& v, double f) { return WorldPt3(v.x * f, v.y * f, v.z * f); }
// A body point or direction in drawing coordinates (height and depth exchanged).
WorldPt3 Drawing(const WorldPt3& v) { return WorldPt3(v.x, v.z, v.y); }
bool IsFinite(const TransformMatrix& m)
{
    return std::all_of(m.v.begin(), m.v.end(), [](double d) { return std::isfinite(d); });
}

// The reference segment of a centred handle: the only one, the longer of two, the middle of three.
Segment3D ReferenceSegment(const EdgeLine3D& edge)
{
    const int n = edge.GetSegmentCount();
    if (n == 2) {
        const Segment3D a = edge.GetSegment(0), b = edge.GetSegment(1);
        return b.GetLength() > a.GetLength() ? b : a;
    }
    if (n == 3)
        return edge.GetSegment(1);
    return edge.GetFirstSegment();
}

double Dot(const WorldPt3& a, const WorldPt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The handle's insertion point moved along `dir` so that its length [0, length] from there lies on the face
// bounded by the edges; a handle that already does, or has no length, stays where it is.
WorldPt3 KeptOnTheFace(const WorldPt3& at, const WorldPt3& reference, const WorldPt3& dir, double length,
                       std::initializer_list<const EdgeLine3D*> edges, double inset = 0)
{
    if (!(length > 0))
        return at;
    double lo = 1e300, hi = -1e300;
    for (const EdgeLine3D* edge : edges)
        for (int i = 0; i < edge->GetSegmentCount(); ++i) {
            const Segment3D s = edge->GetSegment(i);
            for (const WorldPt3& p : {s.GetStart(), s.GetEnd()}) {
                const double d = Dot(p - reference, dir);
                lo = std::min(lo, d);
                hi = std::max(hi, d);
            }
        }
    if (lo > hi)
        return at;
    if (hi - lo > 2 * inset)
        lo += inset, hi -= inset;
    constexpr double kTolerance = 0.01;
    const double start = Dot(at - reference, dir);
    if (start >= lo - kTolerance && start + length <= hi + kTolerance)
        return at;
    return Add(at, dir, lo + (hi - lo - length) / 2 - start);
}

// A bar along a framed front's rail ends this far inside the stiles' joints, as one on a stile ends clear of
// the rails: its holes' rims stay off the glue line and the tenon.
constexpr double kHandleClearOfJoint = 10;

// The width of a framed front's stiles: the frame's own, or that of the profile its frame object is built of
// (in the drawing once the frame stands); 0 for a front of one board or a profile not there.
double StileWidth(const FrontElement& e)
{
    if (e.GetKind() == 1)
        return e.GetFrameValueA();
    if (e.GetKind() != 2 || !e.GetStileName()[0])
        return 0;
    const MCObjectHandle profile = Doc().GetNamedObject(TXString(e.GetStileName()));
    WorldRect r;
    return profile && Doc().Get2DBounds(profile, r) ? std::fabs(r.right - r.left) : 0;
}

int32_t ClassOf(int32_t entry) { return DediroVedodir::Instance()->GetClassID(entry, true); }

// Every flat profile (polygon, polyline) of the definition, entering groups.
void CollectProfiles(MCObjectHandle container, std::vector<MCObjectHandle>& out)
{
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
        const int16_t type = Doc().GetObjectType(m);
        if (type == ObjectType::kPolygon || type == ObjectType::kPolyline)
            out.push_back(m);
        else if (type == ObjectType::kGroup)
            CollectProfiles(m, out);
    }
}

}  // namespace

void FrontAufteilungModel::PlaceHandles(MCObjectHandle frontGroup, FrontNode* node, FrontElement& e,
                                        const BoxBody& body, const Segment3D& axis, int sideCode, double opening,
                                        double thickness)
{
    if (!node || !frontGroup)
        return;
    const TXString name(e.GetHandleName());
    const TXString shortText = fUnit ? fUnit->GetUnitShortText() : TXString();
    const int count = std::clamp<int>(e.GetHandleCount(), 0, 2);
    // A handle of the handle libraries that the drawing has not imported yet comes in with its front, as the
    // NC export drills it: without it the front was drilled for a handle that no list counted.
    if (count > 0)
        GetLibraryResource(kHandleLibraryKind, name);
    for (int i = 0; i < count; ++i) {
        VWObjectHandle placed = PlaceSymbolAtOrigin(name);
        if (!placed.IsSet())
            break;
        MCObjectHandle handle = placed.GetHandle();
        CuttingListInfo record;
        if (FindHandlePartRecord(handle, &record) && record.GetPartType() == kHandleStripPartType) {
            double length = 0;
            int strips = 0;
            MCObjectHandle strip = BuildHandleStrip(frontGroup, node, e, body, axis, sideCode, opening, record,
                                                    length, strips, thickness);
            Doc().DeleteObject(handle, false);
            if (!strip)
                continue;
            record.SetQuantity(strips);
            record.SetLength(length);
            DataObject stored = record.CreateDataObject();
            if (stored.IsValid())
                stored.AttachTo(CADObject(strip));
            handle = strip;
        } else {
            const WorldCube bounds = HandleInstanceBounds(handle);
            double cube[6] = {bounds.maxX, bounds.maxY, bounds.maxZ, bounds.minX, bounds.minY, bounds.minZ};
            if (bounds.IsEmpty())
                std::fill(std::begin(cube), std::end(cube), 0.0);
            HandleDefinitionProcess(handle);
            int type = e.GetHandlePositionType(i, sideCode, false, false);
            // A single door's second leaf is one over a front corner.
            if (node->IsDoorState1() && node->GetId() >= kSecondLeafIdOffset)
                type = e.GetSecondCornerLeafHandleType(i, type);
            if (type >= 9 && type <= 14)
                type -= 9;
            else if (type > 8)
                type = 6;
            double angle = e.GetHandlePosition(i);
            double offset = e.GetHandleHorizontalOffset(i);
            const char hinge = char(std::tolower(static_cast<unsigned char>(e.GetHingeSide())));
            if (node->HasDoor() && (hinge == 'l' || hinge == 'r')) {
                const auto length = [&](int edge) {
                    const EdgeLine3D line = body.GetEdgeLine(edge);
                    const WorldPt3 d = line.GetEndPoint() - line.GetStartPoint();
                    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
                };
                // The face's first edge runs across it, its third and fourth up its sides.
                angle = e.GetLeafHandleAngle(i, type, sideCode == 3, bounds.maxX - bounds.minX, length(0),
                                             std::max(length(2), length(3)));
                if (angle != e.GetHandlePosition(i))
                    offset = e.GetUprightLeafHandleOffset(i, bounds.maxZ - bounds.minZ);
            }
            TransformMatrix transform;
            WorldPt3 point;
            ComputeHandlePlacement(point, node, body, transform, cube, type, e.GetHandleVerticalOffset(i),
                                   offset, e.IsHandleFromFloor(i),
                                   e.GetHandleFloorDistance(i), angle, false);
            transform.SetOffset(point);
            if (opening != 0 && axis.GetLength() > 0)
                transform = transform.Then(RotationAboutBodyAxis(axis.GetStart(), axis.GetEnd(), opening));
            // A front whose faces give no direction has no place for the handle.
            if (!IsFinite(transform)) {
                Doc().DeleteObject(handle, false);
                continue;
            }
            Doc().SetMatrix(handle, transform);
        }
        TagHandlePartRecord(handle, shortText.c_str());
        Doc().AddToContainer(handle, frontGroup);
    }
}

double UnitHeightAtFront(const CabinetUnit* unit)
{
    double base = 0;
    if (unit) {
        if (unit->GetPolygonKind() == 1 && unit->HasPlinth())
            base += unit->GetPlinthHeight();
        base += unit->GetInsertionHeight();
        if (unit->HasBottomCover() && unit->IsBottomCoverOnPlinth())
            base += unit->GetBottomCoverThickness();
    }
    return base;
}

double HandleHeightAboveFrontEdge(CabinetUnit* unit, const FrontNode& node, const FrontElement* e,
                                  double floorHeight)
{
    const double base = UnitHeightAtFront(unit);
    const char letter = e ? char(std::tolower(static_cast<unsigned char>(e->GetTypeCode()))) : 0;
    return floorHeight - node.GetOutline().GetMinY() - base - (e ? e->GetGap(3) : 0) -
           (letter == 'a' || letter == 's' ? 0 : node.GetLowerBoardDimension());
}

WorldPt3 FrontAufteilungModel::ComputeHandlePlacement(WorldPt3& point, FrontNode* node, const BoxBody& body,
                                                      TransformMatrix& transform, double cube[6], int& type,
                                                      double verticalOffset, double horizontalOffset, bool fromFloor,
                                                      double floorHeight, double angle, bool backFace)
{
    if (fromFloor && node) {
        verticalOffset = HandleHeightAboveFrontEdge(fUnit, *node, node->GetActiveElement(), floorHeight);
        if (type == 0 || type == 1)
            type = 2;
        else if (type == 3 || type == 4)
            type = 5;
        else if (type == 6 || type == 7)
            type = 8;
    }

    const int first = backFace ? 4 : 0;
    const EdgeLine3D w = body.GetEdgeLine(first), t = body.GetEdgeLine(first + 1), l = body.GetEdgeLine(first + 2),
                     r = body.GetEdgeLine(first + 3);
    WorldPt3 b(0, 0, 0), m(1, 0, 0), o(0, 1, 0);
    switch (type) {
    case 0:
        b = l.GetEndPoint();
        m = w.GetFirstSegment().GetUnitDirection();
        o = l.GetLastSegment().GetUnitDirection();
        break;
    case 1:
        b = Mean(l.GetStartPoint(), l.GetEndPoint());
        m = t.GetFirstSegment().GetUnitDirection();
        o = l.GetFirstSegment().GetUnitDirection();
        break;
    case 2:
        m = t.GetFirstSegment().GetUnitDirection();
        if (l.GetFirstSegment().GetLength() > 5) {
            b = l.GetStartPoint();
            o = l.GetFirstSegment().GetUnitDirection();
        } else {
            b = w.GetStartPoint();
            o = Add(WorldPt3(0, 0, 0), w.GetFirstSegment().GetUnitDirection(), -1);
        }
        break;
    case 3:
        b = r.GetEndPoint();
        m = w.GetLastSegment().GetUnitDirection();
        o = r.GetLastSegment().GetUnitDirection();
        break;
    case 4:
        b = Mean(r.GetStartPoint(), r.GetEndPoint());
        m = t.GetLastSegment().GetUnitDirection();
        o = r.GetFirstSegment().GetUnitDirection();
        break;
    case 5:
        m = t.GetLastSegment().GetUnitDirection();
        if (r.GetFirstSegment().GetLength() > 5) {
            b = r.GetStartPoint();
            o = r.GetFirstSegment().GetUnitDirection();
        } else {
            b = w.GetEndPoint();
            o = Add(WorldPt3(0, 0, 0), w.GetLastSegment().GetUnitDirection(), -1);
        }
        break;
    case 7: {
        const Segment3D k = ReferenceSegment(w);
        b = Mean(k.GetStart(), k.GetEnd());
        m = k.GetUnitDirection();
        o = r.GetLastSegment().GetUnitDirection();
        break;
    }
    case 8: {
        const Segment3D k = ReferenceSegment(t);
        b = Mean(k.GetStart(), k.GetEnd());
        m = k.GetUnitDirection();
        o = r.GetFirstSegment().GetUnitDirection();
        break;
    }
    default: {
        const Segment3D k = ReferenceSegment(w);
        b = Mean(Mean(t.GetStartPoint(), t.GetEndPoint()), Mean(w.GetStartPoint(), w.GetEndPoint()));
        m = k.GetUnitDirection();
        o = r.GetLastSegment().GetUnitDirection();
        // In the middle of a framed front the handle sits on the panel, set back behind the frame's face.
        const FrontElement* e = node ? node->GetActiveElement() : nullptr;
        if (type == 6 && e && e->IsKindOneOrTwo() && e->GetFrameFlag()) {
            double depth = e->GetFrameDepthValue();
            const double offsets = e->GetFrameOffsetA() + e->GetFrameOffsetB();
            if (e->GetFrameOffsetA() != 0 || e->GetFrameOffsetB() != 0)
                depth = e->GetLastChamferValue() == FrontElement::kFrameObjectMarker ? offsets : depth - offsets;
            const WorldPt3 in = Normalised(Cross(Normalised(m), Normalised(o)));
            b = Add(b, in, depth);
        }
        break;
    }
    }

    m = Normalised(m);
    o = Normalised(o);
    const WorldPt3 reference = b;
    // Body coordinates run x along the front, y up and z into the depth; the drawing's y is the depth
    // and z the height. The handle's own x runs along M, its z along O, so its y points into the carcass:
    // handle symbols are drawn with their grip before the plane y = 0.
    const WorldPt3 md = Drawing(m), od = Drawing(o);
    if (angle == 90) {
        // Turned a quarter in the front's plane: its length runs up the front.
        AxesToMatrix(Scaled(md, -1), od, type == 7, transform);
        std::swap(cube[0], cube[2]);
        std::swap(cube[3], cube[5]);
    } else {
        AxesToMatrix(od, md, type == 7, transform);
    }
    (void)backFace;
    if (o.z > 0.01)
        verticalOffset /= o.z;

    // Along its length a handle is placed by its ends, across it by its insertion line (the line of its
    // screws): turned upright it takes no width across the front, so that one in the right column is the
    // mirror of one in the left whichever side of that line its symbol's face lies.
    const double height = cube[2] + cube[5];
    const double width = angle == 90 ? 0 : cube[0] + cube[3];
    switch (type) {
    case 0: case 3: case 7: b = Add(b, o, -(verticalOffset + (angle != 0 ? height : 0))); break;
    case 6: case 1: case 4: b = Add(b, o, -((angle != 0 ? height / 2 : 0) - verticalOffset)); break;
    default: b = Add(b, o, verticalOffset); break;
    }
    switch (type) {
    case 3: case 4: case 5: b = Add(b, m, -(width + horizontalOffset)); break;
    case 7: case 6: case 8: b = Add(b, m, -(width / 2 - horizontalOffset)); break;
    default: b = Add(b, m, horizontalOffset); break;
    }
    // A handle longer than its offset leaves room for would reach past the front's edge, over the next
    // front, and its holes off the board: it is centred along the front instead.
    if (angle == 90)
        b = KeptOnTheFace(b, reference, o, height, {&w, &t, &l, &r});
    else if (angle == 0) {
        // Across a framed front in its top or bottom row the bar lies on a rail: between the stiles.
        const FrontElement* e = node ? node->GetActiveElement() : nullptr;
        const bool onRail = type != 1 && type != 4 && type != 6 && e && e->IsKindOneOrTwo();
        const double stile = onRail ? StileWidth(*e) : 0;
        b = KeptOnTheFace(b, reference, m, width, {&w, &t, &l, &r}, stile > 0 ? stile + kHandleClearOfJoint : 0);
    }
    b = Drawing(b);
    point = b;
    return b;
}

MCObjectHandle FrontAufteilungModel::BuildHandleStrip(MCObjectHandle frontGroup, FrontNode* node, FrontElement& e,
                                                      const BoxBody& body, const Segment3D& axis, int sideCode,
                                                      double opening, const CuttingListInfo& strip, double& length,
                                                      int& count, double thickness)
{
    (void)frontGroup;
    length = 0;
    count = 0;
    if (!node)
        return nullptr;
    const int type = e.GetHandlePositionType(2, sideCode, false, false);
    int face = 0, bevelSide = 2, edgeIndex = 4;
    bool reversed = false;
    switch (type) {
    case 1: face = 2; bevelSide = 0; edgeIndex = 6; break;
    case 4: face = 3; bevelSide = 1; edgeIndex = 7; reversed = true; break;
    case 8: face = 1; bevelSide = 3; edgeIndex = 5; reversed = true; break;
    default: break;
    }
    const int mode = node->GetOutline().GetKind();
    BoxBody shaped = body;
    shaped.OffsetFace(face, mode, e.GetHandleRailSlant(bevelSide, thickness));
    const EdgeLine3D edge = shaped.GetEdgeLine(edgeIndex);

    double wanted = strip.GetLength();
    if (!(std::fabs(wanted) > 0.01 && wanted < 1900))
        wanted = 0;

    std::vector<MCObjectHandle> profiles;
    if (MCObjectHandle definition = Doc().GetNamedObject(TXString(e.GetHandleName())))
        CollectProfiles(definition, profiles);
    if (profiles.empty())
        return nullptr;

    CADObjectGroup group;
    const int32_t stripClass = ClassOf(kEntryHandleStrips);
    // The strip text names the record format each extrusion carries; a text naming none attaches nothing.
    const TXString stripText(e.GetStripText());
    MCObjectHandle stripFormat = stripText.IsEmpty() ? nullptr : Host().Records().GetRecordFormat(stripText);
    const int segments = edge.GetSegmentCount();
    for (int s = 0; s < segments; ++s) {
        const Segment3D segment = edge.GetSegment(s);
        const double segmentLength = segment.GetLength();
        if (!(segmentLength > 0))
            continue;
        const WorldPt3 from = reversed ? segment.GetEnd() : segment.GetStart();
        const WorldPt3 to = reversed ? segment.GetStart() : segment.GetEnd();
        TransformMatrix transform;
        if (!AxesToMatrix(Drawing(to - from), Drawing(edge.GetNormalZ(s)), false, transform))
            continue;
        transform.SetOffset(WorldPt3(from.x, from.z, from.y));
        if (opening != 0 && axis.GetLength() > 0)
            transform = transform.Then(RotationAboutBodyAxis(axis.GetStart(), axis.GetEnd(), opening));
        // A strip longer than the segment runs along its whole length.
        const bool ownLength = wanted != 0 && wanted <= segmentLength;
        const double bottom = ownLength ? (segmentLength - wanted) / 2 : 0.001;
        const double top = ownLength ? bottom + wanted - 0.001 : segmentLength - 0.001;
        for (MCObjectHandle profile : profiles) {
            MCObjectHandle extrude = Doc().CreateExtrude(bottom, top);
            if (!extrude)
                continue;
            MCObjectHandle copy = Doc().DuplicateObject(profile);
            if (copy)
                Doc().AddToContainer(copy, extrude);
            Doc().SetMatrix(extrude, transform);
            if (stripFormat)
                Host().Records().AttachRecord(extrude, stripFormat);
            if (stripClass > 0)
                Doc().SetClassIndex(extrude, stripClass);
            group.AddHandle(extrude);
        }
        if (wanted != 0) {
            ++count;
            length = wanted;
        } else {
            count = 1;
            length += segmentLength;
        }
    }
    if (group.CountMembers() == 0) {
        group.Delete();
        return nullptr;
    }
    if (stripClass > 0)
        group.SetClass(stripClass);
    return group.GetHandle();
}
