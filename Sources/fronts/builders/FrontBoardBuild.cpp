// One front of the front tree built as a board part: a door or door leaf, a drawer front or a blind
// front, placed in depth, cut by its gaps, with its hinge axis, opening triangle and the values the
// fittings builders read kept in the node.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "bodies/BoxBody.h"
#include "fronts/builders/BoardPartBuilder.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/builders/FrontLockPlacer.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/materials/MaterialTemplate.h"
#include "model/materials/Platten.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/PartColorTable.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

// A plan outline's front edges that run on in line (within a degree) are one edge: a front over them is one
// board, not one per edge. Both the points and the reference points are joined.
void JoinFrontEdgesInLine(Extended2DPoly& o)
{
    constexpr int32_t kFront = 5;
    constexpr double kSame = 1e-6;
    // Only outlines of kind 0 are joined; others return unchanged.
    if (o.GetKind() != 0)
        return;
    // The edges are joined on copies and written back at the end, so the outline does not change
    // while its edges are compared.
    struct Edge {
        WorldPt start, end, refStart, refEnd;
        int32_t code;
        WorldPt3 normal;  // as the outline keeps it (an aligned run keeps the normals of its chain)
    };
    std::vector<Edge> edges;
    for (int i = 0; i < o.GetVertexCount() && i < Extended2DPoly::kMaxEdges; ++i)
        edges.push_back({o.GetStartPoint(i), o.GetEndPoint(i), o.GetReferenceStartPoint(i), o.GetReferenceEndPoint(i),
                         o.GetSideCode(i), o.GetEdgeNormal(i)});
    auto same = [](const WorldPt& p, const WorldPt& q) {
        return std::fabs(p.x - q.x) < kSame && std::fabs(p.y - q.y) < kSame;
    };
    // The cross product over both lengths is the sine of the angle between the edges. From
    // (0,0)-(600,0) to (600,0)-(1000,5) it is about 0.0125, below the 0.01745 of one degree, so
    // they are in line. The absolute value lets edges of opposite direction pass; edges without
    // length never do.
    auto inLine = [](const WorldPt& a0, const WorldPt& a1, const WorldPt& b0, const WorldPt& b1) {
        const double ax = a1.x - a0.x, ay = a1.y - a0.y, bx = b1.x - b0.x, by = b1.y - b0.y;
        const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        return la > kSame && lb > kSame && std::fabs(ax * by - ay * bx) / (la * lb) < std::sin(M_PI / 180);
    };
    bool joined = false;
    for (size_t i = 0; i < edges.size(); ++i) {
        // Every pair is tried, not only neighbours in the list, so the order in which the outline
        // keeps its edges does not matter.
        for (size_t j = 0; j < edges.size(); ++j) {
            Edge& a = edges[i];
            const Edge& b = edges[j];
            if (i == j || a.code != kFront || b.code != kFront || !inLine(a.start, a.end, b.start, b.end))
                continue;
            // Where b meets a, a runs on to b's far end; the points and the reference points each by their
            // own ends (an aligned outline runs its front the other way round).
            auto runOn = [&](WorldPt& aStart, WorldPt& aEnd, const WorldPt& bStart, const WorldPt& bEnd) {
                // Points at the end of a that touches b, its end tried before its start. With a
                // (0,0)-(600,0) and b (600,0)-(1000,0), the end of a moves to (1000,0); the same
                // comes out if b is given the other way round.
                WorldPt* shared = same(aEnd, bStart) || same(aEnd, bEnd) ? &aEnd
                                  : same(aStart, bStart) || same(aStart, bEnd) ? &aStart
                                                                                : nullptr;
                if (!shared)
                    return false;
                *shared = same(*shared, bStart) ? bEnd : bStart;
                return true;
            };
            // Tried on a copy, because the points may join while the reference points do not; a
            // must then stay as it was.
            Edge joinedEdge = a;
            if (!runOn(joinedEdge.start, joinedEdge.end, b.start, b.end) ||
                !runOn(joinedEdge.refStart, joinedEdge.refEnd, b.refStart, b.refEnd))
                continue;
            a = joinedEdge;
            // The erase moves the edges behind j, so the references a and b are not to be used
            // after it.
            edges.erase(edges.begin() + std::ptrdiff_t(j));
            joined = true;
            // Wraps to 0 at the loop's increment: the search starts again, as the longer edge may
            // now meet one already passed. It ends because each join takes one edge away.
            i = size_t(-1);
            break;
        }
    }
    if (!joined)
        return;
    for (size_t i = 0; i < edges.size(); ++i) {
        o.SetStartPoint(int(i), edges[i].start);
        o.SetEndPoint(int(i), edges[i].end);
        o.SetReferenceStartPoint(int(i), edges[i].refStart);
        o.SetReferenceEndPoint(int(i), edges[i].refEnd);
        o.SetSideCode(int(i), edges[i].code);
        // A joined edge keeps the code and normal of the edge that was extended.
        o.SetEdgeNormal(int(i), edges[i].normal);
    }
    // The new count cuts off the old edges that still stand behind the joined ones.
    o.SetEdgeCount(int32_t(edges.size()));
}

constexpr double kHalfPi = 1.5707963267948966;

// Part kinds and class entries of the fronts.
constexpr int16_t kKindDoor = 3;
constexpr int32_t kEntryDoor = 21;
constexpr int16_t kKindDrawerFront = 16;
constexpr int32_t kEntryDrawerFront = 34;
constexpr int16_t kKindBlindFront = 62;
constexpr int32_t kEntryBlindFront = 28;
// The point-output face of a board that is drawn as the corner markers of its back face.
constexpr int kCornerMarkerFace = 6;


IHostDocument& Doc() { return Host().Document(); }

// A front's own material choice (a user-named group) in place of its kind's: the group's board, material
// and appearance, and with asGroup the group the part is listed under. The part stays in its kind's class,
// where the lists and the workshop find a door, and keeps its kind's bands on the edges the group names none
// for: a group is a board, and a front is banded as a front. The board is the group's at the front's
// thickness, named as the catalogue names it when the group names none.
void ApplyFrontMaterialChoice(BoardPartBuilder& builder, CabinetUnit& unit, const ConstructionGroupRef& choice,
                              int16_t kind, double thickness, bool asGroup)
{
    // Without a named group, or with a group that has no article, the builder keeps the material
    // set up for the part kind.
    if (!choice.IsUserNamed())
        return;
    const MaterialTemplate* group = unit.GetMaterialForEntry(choice);
    if (!group || group->GetArticleNo()[0] == '\0')
        return;
    if (asGroup)
        builder.SetConstructionGroup(choice);
    // A copy, so that the board, name and bands filled in below do not reach the unit's own group.
    MaterialTemplate material = *group;
    // When no board is found for the thickness, the group's own article stays.
    if (const TXString board = GetBoardIdForThickness(material.GetArticleNo(), thickness); !board.IsEmpty())
        material.SetArticleNo(board);
    // Looked up after the article number is settled, so the name belongs to the board of this
    // thickness.
    if (!*material.GetMaterialName())
        material.SetMaterialName(GetBoardDescriptionById(material.GetArticleNo()));
    // Getters and setters are held as member pointers so that one loop serves the four edges.
    struct EdgeFields {
        const char* (MaterialTemplate::*band)() const;
        void (MaterialTemplate::*setBand)(const TXString&);
        double (MaterialTemplate::*thickness)() const;
        void (MaterialTemplate::*setThickness)(double);
    };
    static constexpr EdgeFields kEdges[4] = {
        {&MaterialTemplate::GetEdge1, &MaterialTemplate::SetEdge1, &MaterialTemplate::GetEdgeThickness1,
         &MaterialTemplate::SetEdgeThickness1},
        {&MaterialTemplate::GetEdge2, &MaterialTemplate::SetEdge2, &MaterialTemplate::GetEdgeThickness2,
         &MaterialTemplate::SetEdgeThickness2},
        {&MaterialTemplate::GetEdge3, &MaterialTemplate::SetEdge3, &MaterialTemplate::GetEdgeThickness3,
         &MaterialTemplate::SetEdgeThickness3},
        {&MaterialTemplate::GetEdge4, &MaterialTemplate::SetEdge4, &MaterialTemplate::GetEdgeThickness4,
         &MaterialTemplate::SetEdgeThickness4}};
    // Band and thickness are taken over together and only where the group's band is empty; a
    // thickness from one source never stands beside a band from the other.
    if (const MaterialTemplate* own = unit.GetPartMaterial(kind))
        for (const EdgeFields& e : kEdges)
            if (!*(material.*e.band)()) {
                (material.*e.setBand)((own->*e.band)());
                (material.*e.setThickness)((own->*e.thickness)());
            }
    builder.SetMaterial(&material);
    if (PartColorTable* table = unit.GetPartColorTable()) {
        BoxBody look;
        look.SetAppearance(table->GetGroupAppearance(choice));
        builder.SetBody(look, unit.UsesPartColors());
    }
}

// Looks at the first segment only. An edge without segments or without length gives the zero
// vector, so callers that scale and add it move nothing and need no test of their own.
WorldPt3 UnitDirection(const EdgeLine3D& edge)
{
    if (edge.GetSegmentCount() == 0)
        return WorldPt3(0, 0, 0);
    const Segment3D s = edge.GetFirstSegment();
    const double dx = s.GetEnd().x - s.GetStart().x, dy = s.GetEnd().y - s.GetStart().y,
                 dz = s.GetEnd().z - s.GetStart().z;
    const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
    return l > 0 ? WorldPt3(dx / l, dy / l, dz / l) : WorldPt3(0, 0, 0);
}

WorldPt3 Scaled(const WorldPt3& v, double f) { return WorldPt3(v.x * f, v.y * f, v.z * f); }

}  // namespace

// Measures the named profiles by the height of their 2D bounds and returns the greater. Empty
// names and objects not found are passed over; with neither profile the result is 0.
double GetFrontProfileHeight(const char* stile, const char* rail)
{
    double best = 0;
    for (const char* name : {stile, rail}) {
        if (!name || !*name)
            continue;
        const MCObjectHandle h = Doc().GetNamedObject(TXString(name));
        WorldRect r;
        if (h && Doc().Get2DBounds(h, r))
            best = std::max(best, std::fabs(r.top - r.bottom));
    }
    return best;
}

// Only kind 2 looks at the profiles: a thickness of 19 with a profile 22 high gives 22, while a
// lower profile leaves 19.
double GetFrontBoardThicknessOf(const FrontElement& e)
{
    double t = e.GetFrontThickness();
    if (e.GetKind() == 2)
        t = std::max(t, GetFrontProfileHeight(e.GetStileName(), e.GetRailName()));
    return t;
}

double GetFaceFrameThicknessOf(CabinetUnit& unit)
{
    return std::max(std::max(unit.GetFaceFrameThicknessV(), unit.GetFaceFrameThicknessH()),
                    std::max(unit.GetFrontFrameThicknessV(), unit.GetFrontFrameThicknessH()));
}

// Gives the outline an edge of code 1 when it has none, by recoding one edge of a run of side 3
// or, failing that, of side 4. Returns the index of that edge, or -1 when nothing was changed.
int FrontAufteilungModel::MarkFrameBaseEdge(Extended2DPoly& outline)
{
    if (outline.HasSide(1) || outline.GetKind() == 0)
        return -1;
    // Ordered first, because the walks below step from index to index and rely on neighbours
    // standing next to each other.
    outline.OrderEdges();
    const int n = outline.GetVertexCount();
    int changed = -1;
    if (outline.CountSides(3) >= 2) {
        // Goes on to the last edge of the run: codes 3, 3, 4 become 3, 1, 4. At least two edges
        // are required so that one of code 3 remains. The bound k < n ends the walk if the whole
        // outline carries this code.
        int i = outline.IndexOfSide(3);
        for (int k = 0; k < n && outline.GetSideCode(outline.NextIndex(i)) == 3; ++k)
            i = outline.NextIndex(i);
        changed = i;
    } else if (outline.CountSides(4) >= 2) {
        // The same for side 4 but backwards, to the first edge of its run: 3, 4, 4 becomes 3, 1,
        // 4.
        int i = outline.IndexOfSide(4);
        for (int k = 0; k < n && outline.GetSideCode(outline.PreviousIndex(i)) == 4; ++k)
            i = outline.PreviousIndex(i);
        changed = i;
    }
    if (changed < 0)
        return -1;
    outline.SetSideCode(changed, 1);
    outline.AlignSideEdges();
    return changed;
}

// Fills in what the front meets on each side. A negative neighbour means the carcass, which gives
// its board's thickness and 'M', or 'P' where it has no such board; other neighbours are nodes of
// the front tree.
void FrontAufteilungModel::FillNodeBoundaries(FrontNode* node, BoundaryThicknesses& t, BoundaryKinds& k, int skip)
{
    if (!node || !fUnit)
        return;
    CabinetUnit& unit = *fUnit;
    auto side = [&](int32_t neighbour, bool carcassHas, double carcassThickness, bool left) {
        double thickness = 0;
        int32_t kind = 'I';
        if (neighbour < 0) {
            thickness = carcassThickness;
            kind = carcassHas ? 'M' : 'P';
        } else {
            const FrontNode* n = FindNode(neighbour);
            // A neighbour that cannot be found leaves the values the caller put in for this side.
            if (!n)
                return;
            // Only a paired node counts with its thickness; any other neighbour stays at 0 and
            // 'I'.
            if (n->IsPaired()) {
                thickness = n->GetThickness();
                kind = 'M';
            }
        }
        if (left) {
            t.SetLeft(thickness);
            k.SetLeftKind(kind);
        } else {
            t.SetRight(thickness);
            k.SetRightKind(kind);
        }
    };
    // A skip of 3 leaves out the left side and 2 the right; with another value, such as the
    // caller's 6, both are filled.
    if (skip != 3)
        side(node->GetSideNeighbour1(), unit.HasLeftSide(), unit.GetLeftSideThickness(), true);
    if (skip != 2)
        side(node->GetSideNeighbour2(), unit.HasRightSide(), unit.GetRightSideThickness(), false);
    // Above and below the neighbour is not looked up: having one is enough for 0 and 'I'.
    if (node->GetSideNeighbour3() < 0) {
        t.SetTop(unit.GetTopBoardThickness());
        k.SetTopKind(unit.HasTopBoard() ? 'M' : 'P');
    } else {
        t.SetTop(0);
        k.SetTopKind('I');
    }
    if (node->GetSideNeighbour4() < 0) {
        t.SetBottom(unit.GetBottomBoardThickness());
        k.SetBottomKind(unit.HasBottomBoard() ? 'M' : 'P');
    } else {
        t.SetBottom(0);
        k.SetBottomKind('I');
    }
}

// Builds the front as one board and returns its handle, or null when the builder made none.
// BuildFront may call it twice for a front: first for the corner markers, then for the real board
// if no frame comes about.
MCObjectHandle FrontAufteilungModel::BuildPlainFront(const FrontPartRequest& part, double d, char type, bool k23,
                                                     bool asCornerMarkers)
{
    FrontNode* node = part.node;
    FrontElement& e = *part.element;
    CabinetUnit& unit = *fUnit;
    const bool isDoor = node->HasDoor();
    const bool isDrawerFront = !isDoor && node->HasDrawer();
    // A copy, since the marker face and the new bounds are meant for this board alone.
    BoxBody f = *part.body;
    if (asCornerMarkers)
        f.SetPointOutputFace(kCornerMarkerFace);
    BoardPartBuilder builder(&unit);
    builder.SetUpPartKind(part.kind, part.classEntry);
    if (isDrawerFront) {
        const bool boughtIn = node->GetDrawerP(1) != 0;
        builder.SetListFlag(boughtIn ? 0 : 1);
        if (boughtIn) {
            // The bounds are renewed before the extents are read for the custom size.
            f.UpdateBounds();
            builder.SetCustomPart(1);
            builder.SetCustomSize(WorldPt3(f.GetExtentZ(), d, f.GetExtentX()));
            builder.SetCustomArticle(TXString(node->GetDrawerText1()));
        }
    }
    ApplyFrontMaterialChoice(builder, unit, e.GetFrontMaterial(), part.kind, d, false);
    BoundaryThicknesses thicknesses;
    thicknesses.Clear();
    thicknesses.SetFront(d);
    BoundaryKinds kinds('P');
    // Only type 'g' asks what lies around it; other fronts keep 'P' on their sides and just the
    // front thickness.
    if (type == 'g') {
        int skip = 6;
        // In this state the side away from the hinge is left out: hinge 'l' skips the right side,
        // any other hinge the left.
        if (node->IsDoorState2())
            skip = char(std::tolower(static_cast<unsigned char>(e.GetHingeSide()))) == 'l' ? 2 : 3;
        FillNodeBoundaries(node, thicknesses, kinds, skip);
    }
    builder.SetPartReference(node->GetId(), node->GetName().c_str());
    // A leaf of a folding door is listed as its piece of the door: the NC export finds its neighbours by it.
    if (isDoor)
        builder.SetPieceNumberOffset(part.mirrorBits);
    builder.SetBuildOptions(0, 1, 1, 0);
    builder.SetAngleOffsets(0, kHalfPi, kHalfPi);
    builder.SetReferenceEdges(7, 6);
    // Fronts of kind 2 and 3, sliding doors and doors not to be pulled out are built without an
    // opening.
    if (isDoor && !part.sliding && !part.noPullOut && !k23)
        builder.SetOpening(part.axis, part.opening);
    CADObjectGroup board(true);
    builder.BuildBodyType4(board, part.outlineKind, f, kinds, thicknesses, part.hingeCode);
    return board.IsValid() ? board.GetHandle() : nullptr;
}

// Builds the board with its chamfers given to the builder as a shape, and adds it to the front's
// group itself, where BuildPlainFront leaves that to its caller.
void FrontAufteilungModel::BuildChamferedFront(MCObjectHandle frontGroup, const FrontPartRequest& part)
{
    FrontNode* node = part.node;
    FrontElement& e = *part.element;
    CabinetUnit& unit = *fUnit;
    BoardPartBuilder builder(&unit);
    builder.SetUpPartKind(part.kind, part.classEntry);
    BoundaryThicknesses thicknesses;
    thicknesses.Clear();
    thicknesses.SetFront(e.GetThickness());
    BoundaryKinds kinds('P');
    // An opening of 0 is not passed on, and a drawer front never gets one here.
    if (!node->HasDrawer() && !part.sliding && part.opening != 0 && !part.noPullOut)
        builder.SetOpening(part.axis, part.opening);
    // Called with asGroup set, so here the part is also listed under the chosen group.
    ApplyFrontMaterialChoice(builder, unit, e.GetFrontMaterial(), part.kind, e.GetThickness(), true);
    const double p = thicknesses.GetFront();
    builder.SetShape3(ChamferShape(e, p).data());
    builder.SetPartReference(node->GetId(), node->GetName().c_str());
    if (node->HasDoor())
        builder.SetPieceNumberOffset(part.mirrorBits);
    builder.SetBuildOptions(0, 1, 1, 0);
    CADObjectGroup board(true);
    builder.BuildBodyType4(board, part.outlineKind, *part.body, kinds, thicknesses, part.hingeCode);
    builder.ClearShape();
    if (board.IsValid())
        CADObject(frontGroup).AddMember(board.GetHandle());
}

// Lays out 17 values: 0 to 7 are the front chamfers in pairs for top, left, bottom and right, 8
// the flags, 9 to 16 the back pairs in the same order. A handle strip's bevel takes the place of
// both chamfers on its side.
std::array<double, 17> FrontAufteilungModel::ChamferShape(const FrontElement& e, double p)
{
    // Sides in the builder's order: top, left, bottom, right; bits and strip edges of each.
    struct Side {
        int bit, strip, index;
    };
    constexpr Side kSides[4] = {{2, 2, 0}, {0, 0, 2}, {3, 3, 4}, {1, 1, 6}};
    std::array<double, 17> shape{};
    // Through uint16_t, so that a code with its top bit set does not become negative and fill the
    // upper bits of flags.
    int flags = uint16_t(e.GetChamferCode());
    for (const Side& s : kSides) {
        const double bevel = e.GetHandleRailSlant(s.strip, p);
        // With a bevel of 10 on the left and p 19, shape[2] and shape[3] stay 0, while shape[11]
        // becomes 10 and shape[12] becomes 19.
        const bool front = e.HasChamferBit(s.bit) && bevel == 0;
        shape[size_t(s.index)] = front ? e.GetFrontChamfer(s.index) : 0;
        shape[size_t(s.index + 1)] = front ? e.GetFrontChamfer(s.index + 1) : 0;
        shape[size_t(9 + s.index)] = bevel != 0 ? bevel : e.GetBackChamfer(s.index);
        shape[size_t(10 + s.index)] = bevel != 0 ? p : e.GetBackChamfer(s.index + 1);
    }
    const double bL = e.GetHandleRailSlant(0, p), bR = e.GetHandleRailSlant(1, p), bT = e.GetHandleRailSlant(2, p),
                 bB = e.GetHandleRailSlant(3, p);
    // At most one strip bit is added, the first found in the order left, right, top, bottom, even
    // if several sides have a bevel.
    if (bL != 0)
        flags |= 16;
    else if (bR != 0)
        flags |= 32;
    else if (bT != 0)
        flags |= 64;
    else if (bB != 0)
        flags |= 128;
    shape[8] = flags;
    return shape;
}

// Works in a fixed order: outline to body, body to a slab cut by the gaps, then the hinge axis,
// then the parts, and last triangles, clips, handles and lock, which all need the finished slab
// and axis. Returns null when there is no node, unit or active element.
MCObjectHandle FrontAufteilungModel::BuildFront(FrontBuildRequest& request)
{
    FrontNode* node = request.node;
    if (!node || !fUnit)
        return nullptr;
    FrontElement* element = node->GetActiveElement();
    if (!element)
        return nullptr;
    FrontElement& e = *element;
    CabinetUnit& unit = *fUnit;
    // Ids from kSecondLeafIdOffset on belong to the second leaf. The slot keeps the body, point,
    // opening and handle of the two leaves apart in the node.
    const int slot = node->GetId() > kSecondLeafIdOffset - 1 ? 1 : 0;
    const double f0 = node->GetDividerSideValue();
    const bool framed = e.IsKindOneOrTwo();
    const bool k23 = e.GetKind() == 2 || e.GetKind() == 3;
    const double d = GetFrontBoardThicknessOf(e);
    const bool isDoor = node->HasDoor();
    const bool isDrawerFront = !isDoor && node->HasDrawer();

    char type = char(std::tolower(static_cast<unsigned char>(e.GetTypeCode())));
    const bool sliding = type == 's' || type == 'i';
    // Once sliding is noted, 's' goes on as 'a' and 'i' as 'z', so the placing in depth below
    // knows only the plain types.
    if (type == 's')
        type = 'a';
    else if (type == 'i')
        type = 'z';

    Extended2DPoly outline = node->GetOutline();
    // Joined and normalized before the base edge is marked, since both can change the edges that
    // MarkFrameBaseEdge counts. The node's own outline stays as it is.
    JoinFrontEdgesInLine(outline);
    outline.Normalize(false);
    if (framed)
        MarkFrameBaseEdge(outline);
    const int mode = outline.GetKind();
    BoxBody b;
    outline.FillBodyEdges(b);

    // The pulled-out drawer front is shifted as a body before the slab is made, so that everything
    // derived from it follows.
    if (isDrawerFront && !request.noPullOut && e.GetDrawerOpening() != 0)
        b.Translate(Scaled(UnitDirection(b.GetEdgeLine(8)), -e.GetDrawerOpening()));

    const bool faceFrame = unit.GetFaceFrameKind() != 'N';
    double a = request.depth;
    // Type 'a' gives up the frame's thickness, other types the board's: a depth of 40 with a frame
    // of 20 leaves 20 for 'a', and with a board of 19 leaves 21 for the rest.
    if (f0 < 0 && faceFrame)
        a -= type == 'a' ? GetFaceFrameThicknessOf(unit) : d;

    // The front face moves forward by the depth; the board is the slab of its thickness behind it.
    BoxBody f;
    if ((e.GetKind() == 2 || e.IsVertical()) && outline.HasObliqueCorners()) {
        if (type == 'z') {
            // The slab lies behind the moved face: an inset front's face stays at its depth (moved by the
            // depth less its thickness it stood a thickness deep inside the opening).
            b.InsetFace4(mode, a);
            b.MakeOffsetLayer(f, mode, 4, d);
        } else {
            b.InsetFace4(mode, a);
            // The layer is first made a deep, then face 5 is moved by the surplus: with a 30 and d
            // 19, by 11.
            b.MakeOffsetLayer(f, mode, 4, a);
            f.OffsetFace5(mode, a - d);
        }
    } else {
        // Subtracting a negative value moves the face further: a 19 and f0 -5 give 24.
        b.InsetFace4(mode, a - f0);
        b.MakeOffsetLayer(f, mode, 4, d);
    }
    double gaps[6];
    std::copy(request.gaps, request.gaps + 6, gaps);
    // The gaps are cut from the slab, so the axis, triangles and fittings below go by the real
    // edges of the board.
    f.OffsetFaces(mode, gaps);

    char hinge = char(std::tolower(static_cast<unsigned char>(e.GetHingeSide())));
    // Kept before the leaf is mirrored: hinge code, triangle and handles go by the element's own
    // hinge, the axis and the sign of the opening by the mirrored one.
    const char ownHinge = hinge;
    double opening = e.GetOpeningAngle1();
    if (sliding) {
        // For a sliding front the opening is a percentage of its width: 50 with hinge 'l' shifts
        // it by half its bottom edge, -50 with hinge 'r' by half the other way. Other pairs of
        // sign and hinge do not move it.
        if ((opening < 0 && hinge == 'r') || (opening > 0 && hinge == 'l')) {
            const EdgeLine3D bottom = f.GetEdgeLine(1);
            f.Translate(Scaled(bottom.GetEndPoint() - bottom.GetStartPoint(), opening / 100));
        }
        // Cleared so that the value is not taken for a swing angle by the builders and the node.
        opening = 0;
    }

    // Leaves with an odd number open from the opposite side.
    const bool mirrored = (request.leaf & 1) != 0;
    if (mirrored) {
        switch (hinge) {
        case 'l': hinge = 'r'; break;
        case 'r': hinge = 'l'; break;
        case 'o': hinge = 'u'; break;
        case 'u': hinge = 'o'; break;
        default: break;
        }
    }
    int nearEdge = 2, farEdge = 7, markEdge = 6;
    // For these types the axis lies on another edge of the same side than for the rest, for
    // example edge 3 instead of 7 with hinge 'r'.
    const bool inner = type == 'g' || type == 'z' || type == 'c';
    switch (hinge) {
    case 'o': nearEdge = 0, farEdge = 5, markEdge = inner ? 0 : 4; break;
    case 'r': nearEdge = 3, farEdge = 6, markEdge = inner ? 3 : 7; break;
    case 'u': nearEdge = 1, farEdge = 4, markEdge = inner ? 1 : 5; break;
    default: nearEdge = 2, farEdge = 7, markEdge = inner ? 2 : 6; break;
    }
    // The mirrored hinge has already chosen the edges of the other side; the swap puts near and
    // far back in their order.
    if (mirrored)
        std::swap(nearEdge, farEdge);
    // Goes by the mirrored hinge: 90 degrees with hinge 'l' become -90 on leaf 0, but stay 90 on
    // leaf 1, whose hinge is now 'r'.
    if (hinge == 'o' || hinge == 'l')
        opening = -opening;
    const EdgeLine3D mark = f.GetEdgeLine(markEdge);
    const Segment3D axis(mark.GetStartPoint(), mark.GetEndPoint());
    // The caller gets the axis and its two points only on request; each point is moved outwards
    // along its edge by the extension asked for.
    if (request.wantsAxis) {
        request.axis = axis;
        const EdgeLine3D nearLine = f.GetEdgeLine(nearEdge), farLine = f.GetEdgeLine(farEdge);
        request.nearPoint =
            nearLine.GetStartPoint() - Scaled(UnitDirection(nearLine), request.extendBefore);
        request.farPoint = farLine.GetStartPoint() + Scaled(UnitDirection(farLine), request.extendAfter);
        request.opening = opening;
    }

    const int hingeCode = ownHinge == 'l' ? 2 : ownHinge == 'r' ? 3 : 6;
    int16_t kind = kKindBlindFront;
    int32_t entry = kEntryBlindFront;
    if (isDoor) {
        kind = kKindDoor;
        entry = kEntryDoor;
    } else if (isDrawerFront) {
        kind = kKindDrawerFront;
        entry = kEntryDrawerFront;
    }
    CADObjectGroup g;
    const int32_t classIndex = DediroVedodir::Instance()->GetClassID(entry, true);
    if (classIndex > 0)
        g.SetClass(classIndex);
    // Stored after all shifts and gaps, so the node holds the body as it is built.
    node->GetBody(4 + slot) = f;

    // Chamfer amounts: front left, right, top, bottom, then the back's; a handle strip's bevel adds to the
    // back of its side.
    double chamfers[8];
    {
        // Turns the order of the chamfer bits, left, right, top, bottom, into the index of each
        // side's pair, which runs top, left, bottom, right.
        const int widthIndex[4] = {2, 6, 0, 4};
        for (int side = 0; side < 4; ++side) {
            chamfers[side] = e.HasChamferBit(side) ? e.GetFrontChamfer(widthIndex[side]) : 0;
            chamfers[4 + side] = e.HasChamferBit(4 + side) ? e.GetBackChamfer(widthIndex[side]) : 0;
            chamfers[4 + side] += e.GetHandleRailSlant(side, d);
        }
    }
    // A sum of 0 means a square board, which the plain builder can make.
    double chamferSum = 0;
    for (double c : chamfers)
        chamferSum += c;

    FrontPartRequest part{node, &e, node->GetId(), &f, axis, opening, hingeCode, request.noPullOut,
                          node->GetName(), mode, kind, entry, sliding, request.leaf};
    // Kinds 2 and 3 take this way whatever their chamfers, and unframed fronts when they have
    // none. An unframed front with chamfers goes to BuildChamferedFront, and the framed kind left
    // over is put together from parts.
    if ((!framed || k23) && (k23 || chamferSum == 0)) {
        // A frame object takes its path from the corner markers of the board's back face.
        const bool frameObject = e.GetKind() == 2;
        // A number is drawn and stepped back at once, just to learn where the counter stands; it
        // is set to this value again after the marker board has used one.
        const int32_t numbered = CabinetUnit::NextRunningNumber() - 1;
        CabinetUnit::StepBackRunningNumber();
        const MCObjectHandle board = BuildPlainFront(part, d, type, k23, frameObject);
        if (board)
            g.AddHandle(board);
        if (frameObject) {
            // The marker board goes either way: its number is the frame's (or the plain board's).
            CabinetUnit::SetRunningNumber(numbered);
            if (BuildFramedFront(node, g.GetHandle(), axis, opening, f) != 0) {
                if (board)
                    Doc().DeleteObject(board, false);
            } else {
                // No frame could be made: the front stands as its plain board.
                if (board)
                    Doc().DeleteObject(board, false);
                // Built anew, because the first board was made with its output face set for the
                // markers.
                if (const MCObjectHandle plain = BuildPlainFront(part, d, type, k23, false))
                    g.AddHandle(plain);
            }
        }
    } else if (!framed) {
        BuildChamferedFront(g.GetHandle(), part);
    } else {
        BuildFramePartsFront(g.GetHandle(), part, false);
    }

    if (GetPaintTriangleFlag()) {
        int code = 0;
        if (isDrawerFront) {
            code = 5;
        } else if (!isDoor) {
            code = 6;
        } else {
            // The triangle flag swaps the codes for left and right; a door with no known hinge
            // keeps code 0.
            switch (ownHinge) {
            case 'l': code = GetDoorTriangleFlag() ? 2 : 1; break;
            case 'r': code = GetDoorTriangleFlag() ? 1 : 2; break;
            case 'o': code = 3; break;
            case 'u': code = 4; break;
            default: break;
            }
        }
        f.AddOpeningTriangles(mode, g, code);
    }

    // For kind 2 the node's point is left as it stands.
    if (e.GetKind() != 2)
        node->GetPoint(slot) = axis.GetStart();
    node->SetModelValue(slot, opening);
    // Taken before clips, handles and lock are added, so it names what the front itself was built
    // of.
    const MCObjectHandle first = g.GetFirstMemberHandle();
    node->SetObjectHandle(kFrontHandleGroup, slot, first);

    // Only a blind front is held by clips; doors and drawer fronts pass by.
    if (!isDoor && !isDrawerFront)
        PlaceBlindFrontClips(g.GetHandle(), node, f);
    if (e.GetHandleName()[0])
        PlaceHandles(g.GetHandle(), node, e, f, axis, ownHinge == 'l' ? 3 : 4, opening, d);
    // A lock beside the handles is drawn too: the lists bill it.
    if (FittingList* list = unit.GetFittings() ? &unit.GetFittings()->GetList() : nullptr) {
        if (list->Find(kCodeSHKA, node->GetId(), ' ', FrontLockPlacer::kLockBoxKind)) {
            // The lock sits in the board as built; the element keeps its own thickness for the leaves and
            // fillings still to come.
            const double thickness = e.GetThickness();
            // d can exceed the element's thickness, as with a high profile. The value is put back
            // right after the lock, so no return may come between.
            e.SetThickness(d);
            const bool pulledOut = isDrawerFront && !request.noPullOut;
            PlaceFrontLock(g.GetHandle(), node, f, axis, opening, pulledOut ? e.GetDrawerOpening() : 0);
            e.SetThickness(thickness);
        }
    }

    // A drawer front's whole group goes back to the caller and is not added to the part group
    // here.
    if (isDrawerFront)
        return g.GetHandle();
    if (fPartGroup)
        fPartGroup->AddHandle(g.GetHandle());
    // Doors and blind fronts are already in the part group; the caller gets the first member, or
    // the group if it was empty.
    return first ? first : g.GetHandle();
}
