// A front of kind 2 turned from its board into a frame object: the board's corner markers give the
// frame's path, identical fronts of one regeneration share the first one's frame (a host duplicate),
// and the frame's measures go back into the front element for the fittings that read them.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "bodies/BoxBody.h"
#include "core/text/UuidValue.h"
#include "fronts/builders/FramedFront.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/unit/CabinetUnit.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/DediroVedodir.h"
#include "model/materials/MaterialTemplate.h"
#include "model/unit/PartColorTable.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

constexpr double kPi = 3.14159265358979323846;

// Part kinds of the seven appearances: drawer, blind front, door.
struct LookKinds {
    int16_t drawer, blind, door;
};
// These kinds count only while the element has no construction group set for the member; see
// FrameAppearance. A row with one number three times does not depend on what the front holds.
constexpr LookKinds kStileKinds{45, 64, 33};
constexpr LookKinds kRailKinds{44, 63, 15};
constexpr LookKinds kPanelKinds{46, 65, 13};
constexpr LookKinds kAltPanelKinds{61, 61, 61};
constexpr LookKinds kFrontBeadKinds{59, 59, 59};
constexpr LookKinds kBackBeadKinds{60, 60, 60};
constexpr LookKinds kMiddleRailKinds{70, 66, 68};

// Construction groups B to I of the element.
constexpr int kGroupB = 2, kGroupC = 3, kGroupD = 4, kGroupE = 5, kGroupF = 6, kGroupG = 7, kGroupH = 8,
              kGroupI = 9;

// Class entries of parameters 13 to 18: drawer, blind front, door.
struct ClassEntries {
    int32_t drawer, blind, door;
};
// The rows follow the texts array in BuildFramedFront: stile, rail, panel, alternative panel,
// front bead, back bead. Reordering one without the other would give members the wrong class.
constexpr ClassEntries kClassEntries[6] = {{56, 30, 25}, {55, 29, 24}, {57, 31, 22},
                                           {63, 63, 63}, {61, 61, 61}, {62, 62, 62}};

constexpr double kSizeTolerance = 1e-6;
constexpr double kPointTolerance = 0.4;

// The straight distance counts, not x and y separately: points 0.3 apart in both directions are
// about 0.42 apart and do not match.
bool IsSamePoint(const WorldPt& a, const WorldPt& b) { return std::hypot(a.x - b.x, a.y - b.y) <= kPointTolerance; }

// A vector of no length gives the zero vector instead of a division by zero.
WorldPt3 UnitVector(const WorldPt3& v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0 ? WorldPt3(v.x / l, v.y / l, v.z / l) : WorldPt3(0, 0, 0);
}

// The angle in degrees between the first segments of two edge lines.
double AngleBetween(const EdgeLine3D& a, const EdgeLine3D& b)
{
    if (a.GetSegmentCount() == 0 || b.GetSegmentCount() == 0)
        return 0;
    const Segment3D s = a.GetFirstSegment(), t = b.GetFirstSegment();
    const WorldPt3 u = UnitVector(s.GetEnd() - s.GetStart()), v = UnitVector(t.GetEnd() - t.GetStart());
    // Rounding can push the product of two unit vectors slightly past 1, where acos gives NaN; the
    // clamp prevents that. A segment of no length has a zero vector and so comes out as 90
    // degrees.
    const double c = std::clamp(u.x * v.x + u.y * v.y + u.z * v.z, -1.0, 1.0);
    return std::acos(c) * 180 / kPi;
}

// Reads entry 0 of the appearance's textures and colours. The rotation stays off; the panel's is
// set by BuildFramedFront afterwards.
FramedFrontTexture TextureOf(char letter, const BoxBodyBase& look, bool drawer, bool horizontal, int16_t index = 0)
{
    FramedFrontTexture t;
    t.letter = letter;
    t.index = index;
    t.mapping = look.GetStoredTexture(0);
    t.colours = look.GetColourSet(0);
    t.drawer = drawer;
    t.horizontal = horizontal;
    return t;
}

// Turns the object about the hinge axis by the opening (degrees) after giving it the placement. The axis
// lies in the front body's plane, whose y the board builder stands up as the drawing's z: its y and z
// are exchanged to reach the drawing.
void PlaceAtHinge(const VWObjectHandle& object, TransformMatrix placement, const Segment3D& hinge, double opening)
{
    const auto standing = [](const WorldPt3& p) { return WorldPt3(p.x, p.z, p.y); };
    const WorldPt3 h = standing(hinge.GetStart());
    // RotateAboutAxis gets only a direction, so the hinge start is moved to the origin first and
    // the offset is added back after the turn. With an opening of 0 the two shifts cancel out and
    // the object simply has the placement.
    placement.SetOffset(placement.Offset() - h);
    object.SetMatrix(placement);
    if (opening != 0)
        object.RotateAboutAxis(UnitVector(standing(hinge.GetEnd()) - h), opening);
    // The matrix is read back from the object because the turn has changed it; adding h to the old
    // placement would lose the rotation.
    TransformMatrix turned = object.GetMatrix();
    turned.SetOffset(turned.Offset() + h);
    object.SetMatrix(turned);
}

std::vector<WorldPt> PolygonPoints(MCObjectHandle polygon)
{
    std::vector<WorldPt> points;
    const VWObjectHandle p(polygon);
    const int16_t n = p.GetVertexCount();
    // The host counts vertices from 1. The z is dropped, as the reuse comparison works on the flat
    // outline.
    for (int16_t i = 1; i <= n; ++i) {
        const WorldPt3 v = p.Get3DVertex(i);
        points.emplace_back(v.x, v.y);
    }
    return points;
}

}  // namespace

// A static inside the function is made on the first call, so the operation exists even when
// another file's static initialisation asks for it first.
RegisteredOperation<MCObjectHandle(const FramedFrontSetup&)>& FramedFrontServices::CreateFrame()
{
    static RegisteredOperation<MCObjectHandle(const FramedFrontSetup&)> operation("framed front: create frame");
    return operation;
}

RegisteredOperation<FramedFrontMeasures(MCObjectHandle)>& FramedFrontServices::Measure()
{
    static RegisteredOperation<FramedFrontMeasures(MCObjectHandle)> operation("framed front: measure frame");
    return operation;
}

void CopyEntryText(char (&field)[FrameReuseEntry::kTextBytes], const char* text)
{
    // Clearing the whole field supplies the terminator, since at most 63 of the 64 bytes are
    // written; a null text leaves it empty.
    std::memset(field, 0, sizeof field);
    if (!text)
        return;
    // With a two-byte character at bytes 62 and 63, n starts at 63, where a continuation byte
    // stands, and steps back to 62. The copy then ends before the character's first byte.
    size_t n = std::min(std::strlen(text), sizeof field - 1);
    // Never end inside a character: step back over continuation bytes to the start of the cut one.
    if (n < std::strlen(text))
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    std::memcpy(field, text, n);
}

FrameReuseEntry::FrameReuseEntry(double width, double depth, const char* stileName, const char* panelName,
                                 const char* altPanelName, const char* frontBeadName, const char* backBeadName,
                                 const char* segmentPattern, const BoxBodyBase& stileAppearance,
                                 const BoxBodyBase& railAppearance, const BoxBodyBase& panelAppearance,
                                 std::vector<WorldPt> outline)
    : developedWidth(width), thickness(depth), stileLook(stileAppearance), railLook(railAppearance),
      panelLook(panelAppearance)
{
    CopyEntryText(stile, stileName);
    CopyEntryText(panel, panelName);
    CopyEntryText(pattern, segmentPattern);
    CopyEntryText(altPanel, altPanelName);
    CopyEntryText(frontBead, frontBeadName);
    CopyEntryText(backBead, backBeadName);
    // Brings the outline to a common position, direction and starting vertex, so that equal fronts
    // at different places in the drawing compare point by point.
    if (!outline.empty()) {
        double minX = outline[0].x, minY = outline[0].y;
        for (const WorldPt& p : outline) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
        }
        for (WorldPt& p : outline)
            p = WorldPt(p.x - minX, p.y - minY);
        if (outline.size() >= 3) {
            const WorldPt a = outline[0], b = outline[1], c = outline[2];
            // The sign of the turn from the first edge into the second gives the direction. For
            // (0,0), (0,2), (3,2) it is 0 * 0 - 2 * 3 = -6, clockwise, so the list is reversed; a
            // straight run gives 0 and is reversed too.
            if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0)
                std::reverse(outline.begin(), outline.end());
        }
        // A vertex takes over as start only when neither its x nor its y is larger by 0.001 or
        // more. For (3,0), (3,2), (0,2), (0,0) the second and third fail on y and the last one
        // wins.
        size_t start = 0;
        for (size_t i = 1; i < outline.size(); ++i)
            if (outline[i].x < outline[start].x + 0.001 && outline[i].y < outline[start].y + 0.001)
                start = i;
        std::rotate(outline.begin(), outline.begin() + std::ptrdiff_t(start), outline.end());
    }
    // The true count is kept, limited to what an int16_t holds, so that Matches can tell an
    // outline whose points were cut off at eight.
    pointCount = int16_t(std::min<size_t>(outline.size(), INT16_MAX));
    for (size_t i = 0; i < outline.size() && i < size_t(kMaxPoints); ++i)
        points[i] = outline[i];
}

bool FrameReuseEntry::Matches(const FrameReuseEntry& o) const
{
    // This has to come before the point loop: it keeps the loop within the eight stored points.
    if (pointCount > kMaxPoints || o.pointCount > kMaxPoints || pointCount != o.pointCount)
        return false;
    if (std::fabs(developedWidth - o.developedWidth) > kSizeTolerance ||
        std::fabs(thickness - o.thickness) > kSizeTolerance)
        return false;
    // A text longer than 63 bytes was already cut by CopyEntryText, so two names that differ only
    // beyond the cut count as equal.
    for (auto field : {&FrameReuseEntry::stile, &FrameReuseEntry::panel, &FrameReuseEntry::pattern,
                       &FrameReuseEntry::altPanel, &FrameReuseEntry::frontBead, &FrameReuseEntry::backBead})
        if (std::strncmp(this->*field, o.*field, kTextBytes) != 0)
            return false;
    for (int i = 0; i < pointCount; ++i)
        if (!IsSamePoint(points[i], o.points[i]))
            return false;
    return true;
}

TXString FramedFrontIdentifier(const TXString& unitId, int32_t nodeId, int leaf)
{
    if (unitId.IsEmpty())
        return {};
    // Node 12, leaf 0 of unit "X" gives the name "X/frame/12/0". Changing this form would change
    // the identifier of frames already saved.
    const std::string name = std::string(unitId.c_str()) + "/frame/" + std::to_string(nodeId) + "/" + std::to_string(leaf);
    return UuidValue::FromName(TXString(name.c_str())).ToString();
}

// For codes 1, 3, 2, 4 the result is "1 2 1 2 ", with type 'H' "2 1 2 1 " and with 'G' "G G G G ".
// Codes 1, 1, 3 give "1 2 " for outline kind 0 and "1 G 2 " for other kinds. An edge is compared
// only with the one before it, so the first one has a token whatever the last one is.
TXString FrameSegmentPattern(const std::vector<int32_t>& codes, int32_t frameType, int32_t nodeOutlineKind)
{
    std::string pattern;
    for (size_t i = 0; i < codes.size(); ++i) {
        const bool sameAsBefore = i > 0 && codes[i] == codes[i - 1];
        if (nodeOutlineKind == 0 && sameAsBefore)
            continue;
        if (frameType == 'G' || sameAsBefore)
            pattern += "G ";
        else if (frameType == 'H')
            pattern += codes[i] == 1 || codes[i] == 2 ? "2 " : "1 ";
        else
            pattern += codes[i] == 3 || codes[i] == 4 ? "2 " : "1 ";
    }
    return TXString(pattern);
}

namespace {

// The appearance of the kind (by what the node holds), or of the element's group when that is set.
BoxBodyBase FrameAppearance(CabinetUnit* unit, const FrontNode& node, const LookKinds& kinds, int group)
{
    // Without a unit or a colour table the caller gets a default appearance.
    PartColorTable* table = unit ? unit->GetPartColorTable() : nullptr;
    if (!table)
        return BoxBodyBase();
    // The unit's option is put on the table before the lookups below.
    table->SetFlag(unit->GetColorTableOption());
    const FrontElement* e = node.GetActiveElement();
    const ConstructionGroupRef ref = e ? e->GetConstructionGroup(group) : ConstructionGroupRef();
    // A drawer takes precedence over a blind front, and what is neither counts as a door.
    const int16_t kind = node.HasDrawer() ? kinds.drawer : node.HasBlindFront() ? kinds.blind : kinds.door;
    BoxBodyBase look = ref.IsSet() ? table->GetGroupAppearance(ref) : table->GetBodyAppearance(kind, false);
    // The unit's setting replaces the flag that came with the appearance. BuildFramedFront tests
    // this flag to decide which texture records are made.
    look.SetTextureFlag(unit->UsesPartColors() ? 1 : 0);
    return look;
}

// Gives 0 for an empty name, an object that is not in the drawing and one without bounds, so
// callers can subtract it unchecked.
double NamedObjectHeight(const TXString& name)
{
    const MCObjectHandle h = name.IsEmpty() ? nullptr : Doc().GetNamedObject(name);
    WorldRect r;
    return h && Doc().Get2DBounds(h, r) ? std::fabs(r.top - r.bottom) : 0;
}

}  // namespace

void FrontAufteilungModel::GetStileAppearance(const FrontNode& node, BoxBodyBase& out) const
{
    out = FrameAppearance(fUnit, node, kStileKinds, kGroupD);
}

void FrontAufteilungModel::GetRailAppearance(const FrontNode& node, BoxBodyBase& out) const
{
    out = FrameAppearance(fUnit, node, kRailKinds, kGroupC);
}

void FrontAufteilungModel::GetPanelAppearance(const FrontNode& node, BoxBodyBase& out) const
{
    out = FrameAppearance(fUnit, node, kPanelKinds, kGroupB);
}

void FrontAufteilungModel::GetAltPanelAppearance(const FrontNode& node, BoxBodyBase& out) const
{
    out = FrameAppearance(fUnit, node, kAltPanelKinds, kGroupE);
}

void FrontAufteilungModel::GetBeadAppearance(const FrontNode& node, bool back, BoxBodyBase& out) const
{
    out = back ? FrameAppearance(fUnit, node, kBackBeadKinds, kGroupG)
               : FrameAppearance(fUnit, node, kFrontBeadKinds, kGroupF);
}

// Shares construction group D with the stile; the two differ only in the part kinds used when that
// group is not set.
void FrontAufteilungModel::GetMiddleRailAppearance(const FrontNode& node, BoxBodyBase& out) const
{
    out = FrameAppearance(fUnit, node, kMiddleRailKinds, kGroupD);
}

// Takes the sizes from the 2-D bounds of the named stile and panel objects, and returns the
// stile's height, or 0 without an element or frame. A name that is not found gives sizes of 0, not
// a failure.
double FrontAufteilungModel::StoreFrameDimensions(FrontNode* node, MCObjectHandle frame, double stileToPanel)
{
    FrontElement* element = node ? node->GetActiveElement() : nullptr;
    if (!element || !frame)
        return 0;
    const FramedFrontMeasures m = FramedFrontServices::Measure()(frame);
    auto bounds = [](const TXString& name, double& width, double& height) {
        width = height = 0;
        const MCObjectHandle h = name.IsEmpty() ? nullptr : Doc().GetNamedObject(name);
        WorldRect r;
        if (h && Doc().Get2DBounds(h, r)) {
            width = std::fabs(r.right - r.left);
            height = std::fabs(r.top - r.bottom);
        }
    };
    double s = 0, t = 0, panelWidth = 0, p = 0;
    bounds(m.stile, s, t);
    bounds(m.panel, panelWidth, p);
    FrontElement& e = *element;
    e.SetFrameType(e.GetFrameType());
    e.SetThickness(p);
    e.SetFrameValueA(s);
    e.SetFrameValueB(s);
    e.SetFrameThickness(t);
    e.SetFrameValueC(t);
    e.SetFrameFlagA(true);
    e.SetFrameFlagB(true);
    e.SetFrameValueF(stileToPanel);
    e.SetFrameValueD(2 * m.rebate);
    // Clears the panel values 0 to 7, which is why BuildFramedFront writes its values 5 and 6 only
    // after this call.
    for (int i = 0; i < 8; ++i)
        e.SetPanelValue(i, 0);
    return t;
}

// Returns the stile height, or 0 when no frame was made; a caller must then keep the board. The
// path is created here and must either pass to a new frame or be deleted on the way out.
double FrontAufteilungModel::BuildFramedFront(FrontNode* node, MCObjectHandle nodeGroup, const Segment3D& hinge,
                                              double opening, const BoxBody& frontBody)
{
    FrontElement* element = node ? node->GetActiveElement() : nullptr;
    if (!element || !fUnit || !nodeGroup)
        return 0;
    FrontElement& e = *element;
    CabinetUnit& unit = *fUnit;
    const bool drawer = node->HasDrawer();

    BoxBodyBase stileLook, railLook, panelLook, altPanelLook, frontBeadLook, backBeadLook, middleRailLook;
    GetStileAppearance(*node, stileLook);
    GetRailAppearance(*node, railLook);
    GetPanelAppearance(*node, panelLook);
    GetAltPanelAppearance(*node, altPanelLook);
    GetBeadAppearance(*node, false, frontBeadLook);
    GetBeadAppearance(*node, true, backBeadLook);
    GetMiddleRailAppearance(*node, middleRailLook);

    // The segment pattern from the body's outline, started at its lower left vertex.
    const std::unique_ptr<Extended2DPoly> bodyOutline(frontBody.CreateOutline());
    // The codes feed both the pattern and the segment records further down, so the starting vertex
    // decides which member is which in both.
    bodyOutline->StartAtLowerLeft();
    std::vector<int32_t> codes;
    for (int i = 0; i < bodyOutline->GetVertexCount(); ++i)
        codes.push_back(bodyOutline->GetSideCode(i));
    const int32_t nodeKind = node->GetOutline().GetKind();
    const TXString pattern = FrameSegmentPattern(codes, e.GetFrameType(), nodeKind);

    // frontBody is const, so the bounds are refreshed on a copy. The y extent goes into the
    // frame's thickness parameter and, for a developed run, is the second side of the path
    // rectangle.
    BoxBody body = frontBody;
    body.UpdateBounds();
    const double w = body.GetExtentY();

    TransformMatrix placement;
    double width = 0;
    // Also fills placement and width. The path is null when the group holds no usable markers.
    MCObjectHandle path = BuildOutlineFromMarkers(nodeGroup, placement, width);
    // The frame object stands its members up itself (outline x, y to its x, z, the thickness along -y):
    // its x-z plane, not its path's plane, goes onto the front's plane.
    const TransformMatrix standing = TransformMatrix::RotationX(-90).Then(placement);
    double developed = width;

    // A front along a run of edges (side code 5) is developed: its width is the run's length.
    Extended2DPoly o = node->GetOutline();
    SegmentVertices run;
    // Two or more edges of code 5 get a new rectangular path and segment vertices. A single one
    // keeps the path from the markers and only changes the developed width.
    const bool developedRun = o.GetKind() == 0 && o.CountSides(5) >= 2;
    if (o.GetKind() == 0 && o.HasSide(5)) {
        const int k = o.IndexOfSide(5);
        const double gap = e.GetGap(0);
        // The offset works from the outline's reference points: the outline as it stands now.
        o.StoreReferencePoints();
        // The edge lengths are summed after this offset, so the order matters: summed earlier,
        // they would be those of the outline before the shift.
        o.OffsetSideEdges(3, gap * o.GetEdgeDirection(k).x);
        developed = 0;
        run.Append(o.GetStartPoint(k));
        for (int j = 0; j < o.GetVertexCount(); ++j)
            if (o.GetSideCode(j) == 5) {
                developed += o.GetEdgeLength(j);
                run.Append(o.GetEndPoint(j));
            }
        // With two edges of 300 and 400, a gap of 3 and a first edge running along +x, the width
        // is 300 + 400 - 3 = 697.
        developed -= gap * o.GetEdgeDirection(k).x;
        if (developedRun) {
            // The path from the markers is replaced by the rectangle, so it is removed first and
            // does not stay behind in the drawing.
            if (path)
                Doc().DeleteObject(path, false);
            path = nullptr;
            // A size that is not finite or not positive leaves the path null, and the check after
            // this block then returns 0.
            if (std::isfinite(developed) && developed > 0 && std::isfinite(w) && w > 0) {
                ThreeDPoly rectangle(WorldPt3(0, 0, 0), WorldPt3(0, w, 0), WorldPt3(developed, w, 0),
                                     WorldPt3(developed, 0, 0), ObjectColors(), nullptr, nullptr);
                rectangle.SetPolyClosed(true);
                rectangle.Reset();
                path = rectangle.GetHandle();
            }
        }
    }
    // No markers and no run: the board stays; a frame of no width is never made.
    if (!path)
        return 0;
    // Reached with a path in hand, for example when the gap uses up the length of a single edge;
    // the path has to go before the return.
    if (!std::isfinite(developed) || developed <= 0) {
        Doc().DeleteObject(path, false);
        return 0;
    }

    // The outline points are read from the path here, while it still exists; the reuse branch
    // below deletes it.
    FrameReuseEntry entry(developed, w, e.GetStileName(), e.GetFillingName(), e.GetAltFillingName(),
                          e.GetFrontBeadName(), e.GetBackBeadName(), pattern.c_str(), stileLook, railLook, panelLook,
                          PolygonPoints(path));
    // Ids from kSecondLeafIdOffset upwards belong to the second leaf. The slot selects the node's
    // hinge point and is part of the identifier.
    const int slot = node->GetId() >= kSecondLeafIdOffset ? 1 : 0;
    UuidValue unitId;
    // A unit without an id gives an empty identifier, and the duplicate below then keeps the one
    // it was copied with.
    const TXString identifier =
        FramedFrontIdentifier(unit.HasUnitId() ? unit.GetUnitId(unitId).ToString() : TXString(), node->GetId(), slot);

    VWObjectHandle frame;
    const auto found = std::find_if(fFrameReuse.begin(), fFrameReuse.end(),
                                    [&entry](const FrameReuseEntry& r) { return r.Matches(entry); });
    // The list holds the first frame built for a key; duplicates are not added to it, so copies
    // are taken from the original.
    if (found != fFrameReuse.end() && found->frame) {
        frame = VWObjectHandle(Doc().DuplicateObject(found->frame));
        // The copy brings its own path, so this one goes whether or not the duplication succeeded.
        Doc().DeleteObject(path, false);
        if (!frame.IsSet())
            return 0;
        // The copy carries the first frame's identifier: it takes its own leaf's before it is rebuilt,
        // so that its panel is named from it.
        if (!identifier.IsEmpty()) {
            LWUUIDObject id(frame);
            id.SetUUID(identifier);
            id.Save(frame);
        }
        PlaceAtHinge(frame, standing, hinge, opening);
        node->GetPoint(slot) = hinge.GetStart();
        // The rebuild comes last, after the new identifier and the placement are on the copy.
        Doc().ResetObject(frame.GetHandle());
    } else {
        FramedFrontSetup setup;
        setup.path = path;
        setup.developedWidth = developed;
        setup.thickness = w;
        setup.stile = e.GetStileName();
        setup.rail = e.GetRailName();
        setup.centreStile = e.GetMiddleRailName();
        setup.panel = e.GetFillingName();
        setup.altPanel = e.GetAltFillingName();
        setup.frontBead = e.GetFrontBeadName();
        setup.backBead = e.GetBackBeadName();
        setup.pattern = pattern;
        setup.frameSection = e.GetDivisionName();
        setup.frameSectionText = unit.FindFrameSectionValue(setup.frameSection);
        setup.altPanelFlag = e.GetAltFillingFlag();
        setup.has2DRectangle = unit.Has2DRectangle();

        // The outer members' textures and materials, walked with the pattern's skip rule.
        int16_t textured = 0;
        // The skip rule must stay equal to that of FrameSegmentPattern, so that record i belongs
        // to token i: codes 1, 1, 3 of a kind-0 outline give two tokens and two records.
        for (size_t i = 0; i < codes.size(); ++i) {
            if (nodeKind == 0 && i > 0 && codes[i] == codes[i - 1])
                continue;
            // Codes 1 and 2 are built with the rail's look and group C, other codes with the
            // stile's look and group D.
            const bool horizontal = codes[i] == 1 || codes[i] == 2;
            const BoxBodyBase& look = horizontal ? railLook : stileLook;
            FramedFrontSegment segment;
            if (look.GetTextureFlag()) {
                segment.textured = true;
                // The index counts textured members only and so runs from 0 without gaps, even
                // where a member has no texture.
                segment.texture = TextureOf('F', look, false, horizontal, textured++);
            }
            segment.material = unit.GetMaterialForEntry(e.GetConstructionGroup(horizontal ? kGroupC : kGroupD));
            setup.segments.push_back(segment);
        }
        if (panelLook.GetTextureFlag()) {
            FramedFrontTexture t = TextureOf('U', panelLook, drawer, false);
            double b = drawer ? 0 : AngleBetween(frontBody.GetEdgeLine(1), frontBody.GetEdgeLine(2));
            const MaterialTemplate* panelMaterial = unit.GetMaterialForEntry(e.GetConstructionGroup(kGroupB));
            if (panelMaterial && panelMaterial->GetGrain() == 1)
                b += 90;
            t.hasRotation = true;
            t.rotation = (90 - b) * kPi / 180;
            setup.textures.push_back(t);
        }
        for (auto [letter, look] : {std::pair<char, const BoxBodyBase*>{'A', &altPanelLook}, {'V', &frontBeadLook},
                                    {'H', &backBeadLook}})
            if (look->GetTextureFlag())
                setup.textures.push_back(TextureOf(letter, *look, drawer, false));
        // One look serves both letters: "N" and "M" differ in their material group below, but not
        // in texture.
        if (middleRailLook.GetTextureFlag()) {
            setup.textures.push_back(TextureOf('N', middleRailLook, drawer, false));
            setup.textures.push_back(TextureOf('M', middleRailLook, drawer, false));
        }
        const TXString texts[6] = {setup.stile, setup.rail, setup.panel, setup.altPanel, setup.frontBead,
                                   setup.backBead};
        for (int i = 0; i < 6; ++i) {
            // A member without a name is not built from one, so its class name stays empty and is
            // not written.
            if (texts[i].IsEmpty())
                continue;
            const ClassEntries& c = kClassEntries[i];
            // The rail, for example, takes entry 55 in a drawer, 29 in a blind front and 24 in a
            // door.
            const int32_t entryId = drawer ? c.drawer : node->HasBlindFront() ? c.blind : c.door;
            const int32_t classIndex = DediroVedodir::Instance()->GetClassID(entryId, true);
            if (classIndex > 0)
                setup.classNames[i] = Host().Classes().GetClassName(classIndex);
        }
        // Letters whose group has no material are left out. The setup keeps bare pointers to the
        // materials, so they must last until CreateFrame returns.
        for (auto [letter, group] : {std::pair<char, int>{'U', kGroupB}, {'A', kGroupE}, {'V', kGroupF},
                                     {'H', kGroupG}, {'M', kGroupH}, {'N', kGroupI}})
            if (const MaterialTemplate* material = unit.GetMaterialForEntry(e.GetConstructionGroup(group)))
                setup.materials.emplace_back(letter, material);
        // The run is filled for a single edge of code 5 too; this flag is what keeps it from being
        // written then.
        setup.writeSegmentVertices = developedRun;
        setup.segmentVertices = run;
        setup.identifier = identifier;

        frame = VWObjectHandle(FramedFrontServices::CreateFrame()(setup));
        if (!frame.IsSet()) {
            // The host made no frame: nothing is written and the path goes.
            Doc().DeleteObject(path, false);
            return 0;
        }
        PlaceAtHinge(frame, standing, hinge, opening);
        node->GetPoint(slot) = hinge.GetStart();
        // Entered only once the frame exists, so a failed build leaves nothing in the list for
        // later fronts to duplicate.
        entry.frame = frame.GetHandle();
        fFrameReuse.push_back(entry);
    }

    // New and duplicated frames meet here: both go into the node's group and get their part
    // records and measures in the same way.
    Doc().AddToContainer(frame.GetHandle(), nodeGroup);
    // The frame's members, panel and beads are parts of the cabinet as a door board is: they take
    // their numbers from the cabinet's running count and the front's node as their reference, by which
    // the part layout finds their front (its handle and hinge side).
    const int32_t nodeId = node->GetId();
    const TXString nodeName = node->GetName();
    ChangeCuttingListRecordsInTree(frame.GetHandle(), [nodeId, &nodeName](CuttingListInfo& record) {
        // The number is drawn per record, so members of one frame have different numbers, and a
        // duplicate does not keep those of the frame it was copied from.
        record.SetSerialNumber(CabinetUnit::NextRunningNumber());
        record.SetPartReferenceNumber(nodeId);
        record.SetPartReferenceText(nodeName.c_str());
    });
    const FramedFrontMeasures m = FramedFrontServices::Measure()(frame.GetHandle());
    const double t = StoreFrameDimensions(node, frame.GetHandle(), m.stileToPanel);
    e.SetPanelValue(5, t);
    // The panel's depth offset less the panel's own height: an offset of 12 with a panel 8 high
    // gives 4. A panel object that is not found counts as 0 high.
    e.SetPanelValue(6, m.panelOffset - NamedObjectHeight(m.panel));
    // Set only when a frame was built; the early returns above leave the element's earlier value
    // in place.
    e.SetLastChamferValue(FrontElement::kFrameObjectMarker);
    return t;
}
