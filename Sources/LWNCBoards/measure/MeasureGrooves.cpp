// Grooves and rabbets of a board: the back groove or rabbet of carcass boards and drawer box parts, the
// drawer-bottom groove, the rabbets along the edges of a back panel and the horizontal dado.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureGrooveGeometry.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/partlists/PartListRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "model/unit/BackModel.h"

namespace {

// Registry codes of the machinings made here.
constexpr int32_t kGrooveCode = 18;
constexpr int32_t kDrawerBottomCode = 1;
constexpr int32_t kHorizontalDadoCode = 1001;
constexpr int kMaxPathPoints = 64;

BackRecord* BackOf(CabinetUnit* unit)
{
    BackModel* model = unit ? unit->GetBackModel() : nullptr;
    return model ? model->GetRecord() : nullptr;
}

char CornerKind(CabinetUnit* unit, char letter) { return unit ? unit->GetCornerJointKind(letter) : 'G'; }

// Some node of the tree with its element flag set meets the test.
template <class Test>
bool AnyElementNode(const FrontNode* node, Test test)
{
    for (; node; node = node->GetNextSibling()) {
        if (node->GetElementFlag() && test(*node))
            return true;
        if (AnyElementNode(node->GetFirstChild(), test))
            return true;
    }
    return false;
}

}  // namespace

// ---- shared geometry of the edge machinings ----

MCObjectHandle MakeClosedPolygon(const std::vector<WorldPt>& points)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle polygon = doc.CreatePolygon();
    if (!polygon)
        return nullptr;
    for (const WorldPt& p : points)
        doc.AddVertex(polygon, p, 0, 0, true);
    doc.SetClosed(polygon, true);
    return polygon;
}

void PlaceEdgeMachining(PIOHandler& object, MCObjectHandle group)
{
    object.ResetObject();
    IHostDocument& doc = Host().Document();
    doc.Move2D(object.GetObject(), WorkpiecePlacement.x, WorkpiecePlacement.y);
    if (group)
        doc.AddToContainer(object.GetObject(), group);
}

int InwardEdgePoints(MeasureBoard& board, int list, int16_t edgeFace, double distance,
                     std::array<WorldPt3, MeasureBoard::kMaxFacePoints>& out)
{
    // The faces' winding is not fixed: the edge moves the way that brings it nearer the face's middle.
    const int n = list == 0 ? board.GetFrontCount() : board.GetBackCount();
    if (n < 3)
        return 0;
    WorldPt3 centre(0, 0, 0);
    for (int i = 0; i < n; ++i) {
        const WorldPt3& p = list == 0 ? board.GetFrontPoint(i) : board.GetBackPoint(i);
        centre = WorldPt3(centre.x + p.x / n, centre.y + p.y / n, centre.z + p.z / n);
    }
    std::array<WorldPt3, MeasureBoard::kMaxFacePoints> plain{};
    const int count = board.OffsetEdge(0, list, edgeFace, &plain, true);
    if (count == 0 || distance == 0) {
        out = plain;
        return count;
    }
    board.OffsetEdge(-distance, list, edgeFace, &out, true);
    auto far = [&](const WorldPt3& p) { return std::hypot(p.x - centre.x, p.y - centre.y); };
    if (far(out[0]) > far(plain[0]) + 1e-9)
        board.OffsetEdge(distance, list, edgeFace, &out, true);
    return count;
}

std::vector<int> EdgeChain(const WorldPt3* points, int count)
{
    // The segments come as (start, end) pairs in the face's order; an edge across the face's first
    // point comes in two runs. The chain starts at the segment whose start is no other segment's end.
    auto same = [](const WorldPt3& a, const WorldPt3& b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-7; };
    const int pairs = count / 2;
    int first = 0;
    for (int k = 0; k < pairs; ++k) {
        bool continues = false;
        for (int m = 0; m < pairs; ++m)
            if (m != k && same(points[2 * m + 1], points[2 * k]))
                continues = true;
        if (!continues) {
            first = k;
            break;
        }
    }
    std::vector<int> chain;
    std::vector<bool> used(size_t(pairs), false);
    for (int k = first; k >= 0 && !used[size_t(k)];) {
        used[size_t(k)] = true;
        if (chain.empty() || !same(points[chain.back()], points[2 * k]))
            chain.push_back(2 * k);
        chain.push_back(2 * k + 1);
        int next = -1;
        for (int m = 0; m < pairs; ++m)
            if (!used[size_t(m)] && same(points[2 * m], points[2 * k + 1]))
                next = m;
        k = next;
    }
    return chain;
}

int16_t BackEdgeFace(const MeasureBoard& board, bool horizontal, const std::function<double(const WorldPt3&)>& depthOf)
{
    // Of the edge faces that run along the board, the one deepest in the unit (the unit's y grows towards
    // the back); when the unit cannot tell them apart, the one farthest across the board.
    struct Candidate {
        int16_t face;
        double depth, across;
    };
    std::vector<Candidate> candidates;
    for (int16_t f = 0; f < 4; ++f) {
        double lowAlong = 1e300, highAlong = -1e300, lowAcross = 1e300, highAcross = -1e300, across = 0, depth = 0;
        int n = 0;
        for (int i = 0; i < board.GetFrontCount(); ++i) {
            if (!board.GetFrontAdjacency(i).Has(f))
                continue;
            const WorldPt3& p = board.GetFrontPoint(i);
            const double a = horizontal ? p.x : p.y, c = horizontal ? p.y : p.x;
            lowAlong = std::min(lowAlong, a);
            highAlong = std::max(highAlong, a);
            lowAcross = std::min(lowAcross, c);
            highAcross = std::max(highAcross, c);
            across += c;
            depth += depthOf ? depthOf(p) : 0;
            ++n;
        }
        if (n >= 2 && highAlong - lowAlong > highAcross - lowAcross)
            candidates.push_back({f, depth / n, across / n});
    }
    if (candidates.empty())
        return -1;
    const auto byDepth = std::max_element(candidates.begin(), candidates.end(),
                                          [](const Candidate& a, const Candidate& b) { return a.depth < b.depth; });
    int deepest = 0;
    for (const Candidate& c : candidates)
        deepest += std::fabs(c.depth - byDepth->depth) < 1e-6;
    if (deepest == 1)
        return byDepth->face;
    return std::max_element(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
               return a.across < b.across;
           })->face;
}

// ---- the back groove ----

int MeasureKM::AddBackGroove(double angleDegrees)
{
    if (!CurrentBoard || !CurrentBoard->HasRecord())
        return 0;
    const CuttingListInfo& record = CurrentBoard->GetRecord();
    double width = record.GetMachiningValue(1);
    double depth = record.GetMachiningValue(2);
    const double distance = record.GetMachiningValue(3);
    if (width == 0 || depth <= 0)
        return 0;
    double angle = angleDegrees;

    // A lying back stretcher takes a horizontal dado under a grooved back, else the values turned.
    const char letter = char(record.GetListLetter());
    bool horizontalDado = false;
    if (PartKind == 41 && IsFrontOrBackLetter(letter)) {
        if (UnitBackKind == BackRecord::kGrooved)
            horizontalDado = true;
        else
            std::swap(width, depth);
    }

    const bool reverseEntry = CurrentBoard->IsReverseSide();
    bool carcass = false;
    if (IsTraverseKind(PartKind) || IsShelfKind(PartKind))
        carcass = true;
    else if (IsSideKind(PartKind) || IsHorizontalCarcassKind(PartKind))
        carcass = !reverseEntry;
    else if (PartKind == 5 && CurrentNode) {
        const FrontNode& own = *CurrentNode;
        if (!reverseEntry)
            carcass = AnyElementNode(FrontRoot, [&](const FrontNode& n) {
                return n.GetSideNeighbour1() == own.GetSideNeighbour1();
            });
        else
            carcass = AnyElementNode(FrontRoot, [&](const FrontNode& n) { return n.GetSideNeighbour2() == own.GetId(); });
    }

    IHostDocument& doc = Host().Document();

    if (!carcass) {
        if (!PartKinds::In(PartKind, {17, 20, 25}))
            return 0;
        // Drawer box parts: a straight groove along the whole piece, but for the box front piece that runs
        // a front-less drawer's front wider than its box: stopped inside the box, out of its visible ends.
        const double length = BoardSize.x;
        if (fCurrentPart && !fCurrentPart->RegisterMachiningPoint(WorldPt3(length, distance, distance + width), kGrooveCode))
            return 0;
        if (length <= 0 || width <= 0)
            return 0;
        double start = 0, end = length, fromLeft = 0, fromRight = 0;
        if (PartKind == 25 && CurrentNode && FrontModel &&
            FrontModel->FrontlessPieceGrooveStops(*const_cast<FrontNode*>(CurrentNode), fromLeft, fromRight)) {
            // The board's x runs along the unit's left to right, or the other way.
            const bool leftFirst = BoardToUnit(WorldPt3(0, 0, 0)).x <= BoardToUnit(WorldPt3(length, 0, 0)).x;
            start = std::min(leftFirst ? fromLeft : fromRight, length);
            end = std::max(length - (leftFirst ? fromRight : fromLeft), start);
        }
        MCObjectHandle rect = MakeClosedPolygon({WorldPt(start, distance), WorldPt(end, distance),
                                                 WorldPt(end, distance + width), WorldPt(start, distance + width)});
        if (!rect)
            return 0;
        auto finish = [&](PIOHandler& object) {
            object.SetWidth(width);
            object.SetDepth(depth);
            object.SetStoppedAtStart(start > 0);
            object.SetStoppedAtEnd(end < length);
            object.SetIgnore3D(Ignore3D);
            object.SetClassName(BohrungClass);
            PlaceEdgeMachining(object, WorkpieceGroup);
        };
        bool made = false;
        if (distance > 0) {
            PIOCreateNut dado(LegacyPartLayout);
            if (dado.CreateAlongPath(rect)) {
                dado.SetDistance(distance);
                finish(dado);
                made = true;
            }
        } else {
            PIOCreateFalz rabbet;
            if (rabbet.CreateAlongPath(rect)) {
                finish(rabbet);
                made = true;
            }
        }
        if (!made && WorkpieceGroup)
            doc.AddToContainer(rect, WorkpieceGroup);
        return 0;
    }

    // A sloped top of a side-view unit: the groove follows the slope.
    double ratio = 1;
    if (UnitOutlineKind == 2 && PartKind == 32) {
        const double d2 = BodyEdgePoints[6].y, d3 = BodyEdgePoints[6].z;
        if (std::fabs(d2) > 0.01) {
            angle = std::fabs(std::atan2(d3, std::fabs(d2)) * 180 / M_PI);
            ratio = d3;
        }
    }
    const bool horizontal = IsHorizontalBoardKind(PartKind);
    const double boardLength = horizontal ? BoardSize.x : BoardSize.y;

    // Stopped ends of the groove at the carcass corners the back record names.
    BackRecord* back = BackOf(Unit);
    const double inset = back ? back->GetGrooveRebateInsetDim() : 0;
    bool stopStart = false, stopEnd = false;
    if (back) {
        const int32_t leftNeighbour = record.GetAuxInteger1(), rightNeighbour = record.GetAuxInteger2();
        const bool lower = PartitionLowerTermination != 0, upper = PartitionUpperTermination != 0;
        if (PartKind == 1 || PartKind == 32) {
            const bool top = PartKind == 32;
            if (leftNeighbour < 0 && CornerKind(Unit, top ? 'l' : 'L') == 'B' &&
                (!CurrentNode || CurrentNode->GetSideNeighbour1() < 0))
                stopStart = top ? back->IsGrooveRebateInsetLT() : back->IsGrooveRebateInsetLB();
            if (rightNeighbour < 0 && CornerKind(Unit, top ? 'r' : 'R') == 'B' &&
                (!CurrentNode || CurrentNode->GetSideNeighbour2() < 0))
                stopEnd = top ? back->IsGrooveRebateInsetRT() : back->IsGrooveRebateInsetRB();
        } else if (!horizontal) {
            if ((PartKind == 0 && CornerKind(Unit, 'L') == 'S') || (PartKind == 5 && lower))
                stopStart = back->IsGrooveRebateInsetLB();
            if ((PartKind == 0 && CornerKind(Unit, 'l') == 'S') || (PartKind == 5 && upper))
                stopEnd = back->IsGrooveRebateInsetLT();
            if ((PartKind == 31 && CornerKind(Unit, 'R') == 'S') || (PartKind == 5 && lower))
                stopStart = back->IsGrooveRebateInsetRB();
            if ((PartKind == 31 && CornerKind(Unit, 'r') == 'S') || (PartKind == 5 && upper))
                stopEnd = back->IsGrooveRebateInsetRT();
        }
    }

    // Allowances from unit coordinates of front-node outlines to the board's own.
    // The top and bottom boards reach over the sides at corners of kind 'B' by the corner's value.
    auto cornerValue = [&](char corner) { return Unit ? Unit->GetCornerShelfOverhang(corner) : 0.0; };
    const bool top = PartKind == 32, bottom = PartKind == 1;
    const char startCorner = top ? 'l' : 'L', endCorner = top ? 'r' : 'R';
    const bool startOverhang = (top || bottom) && CornerKind(Unit, startCorner) == 'B';
    double allowStart = 0, allowEnd = 0;
    if (IsHorizontalCarcassKind(PartKind)) {
        allowStart = allowEnd = PartRangeStart + (startOverhang ? cornerValue(startCorner) : 0);
    } else if (IsShelfKind(PartKind)) {
        allowStart = allowEnd = !CurrentNode || CurrentNode->GetSideNeighbour1() < 0
                                    ? UnitLeftThickness
                                    : CurrentNode->GetOutlineMinX() + CurrentNode->GetLinkedSize();
    } else if (IsSideKind(PartKind)) {
        allowStart = allowEnd = CornerKind(Unit, PartKind == 0 ? 'L' : 'R') == 'B' ? UnitBottomThickness : 0;
        if (UnitHasFrontFaceFrame) {
            allowEnd -= UnitPlinthHeight;
            if (stopStart)
                allowStart -= UnitPlinthHeight;
        }
    } else if (PartKind == 5) {
        allowStart = allowEnd = CurrentNode ? CurrentNode->GetOutlineMinY() : 0;
        // Down to the floor: the plinth is part of the partition; on the bottom: the bottom is below it.
        if (PartitionLowerTermination == 4) {
            allowEnd -= UnitPlinthHeight;
            if (stopStart)
                allowStart -= UnitPlinthHeight;
        } else if (PartitionLowerTermination == 0) {
            allowEnd += UnitBottomThickness;
        }
    }

    // Slanted units: the board runs along the body edge; its coordinates stretch by 1 / the edge's slope.
    double stretch = 1;
    if (UnitOutlineKind == 1) {
        const int base = PartKind == 0 ? 0 : PartKind == 31 ? 3 : PartKind == 1 ? 12 : PartKind == 32 ? 15 : -1;
        if (base >= 0) {
            const WorldPt3& v = BodyEdgePoints[size_t(std::clamp(base + EdgeIndex, 0, 20))];
            if (std::fabs(v.y) > 1e-9) {
                stretch = 1 / v.y;
                if (std::fabs(v.x) > 1e-9 && std::fabs(stretch) > 3 && std::fabs(stretch) > std::fabs(1 / v.x))
                    stretch = 1 / v.x;
            } else if (std::fabs(v.x) > 1e-9) {
                stretch = 1 / v.x;
            }
            stretch = std::fabs(stretch);
            // A board leaning in over the adjacent board meets it with a bevel: the adjacent board's
            // thickness runs across the lean, so its fields begin and end t * tan(lean) further along.
            // Leaning in: a side's top towards the inside, a bottom rising from its start, a top falling.
            const bool upright = IsSideKind(PartKind);
            const WorldPt3 d = (upright ? v.y : v.x) < 0 ? WorldPt3(-v.x, -v.y, -v.z) : v;
            const double across = upright ? d.x : d.y;
            const bool leansIn = PartKind == 0 || PartKind == 1 ? across > 0 : across < 0;
            const double adjacent = upright ? UnitBottomThickness : UnitLeftThickness;
            const double lean = leansIn ? std::fabs(adjacent * across) * stretch : 0;
            if (EdgeIndex == 0)
                allowStart -= lean;
            else
                stopStart = false;
            if (EdgeIndex == LastEdgeIndex)
                allowEnd -= lean;
            else
                stopEnd = false;
        }
    }

    // The path: the back edge moved in by the distance, back along it moved in by distance plus width.
    const int16_t edgeFace =
        BackEdgeFace(*CurrentBoard, horizontal, [this](const WorldPt3& p) { return BoardToUnit(p).y; });
    if (edgeFace < 0)
        return -1;
    std::array<WorldPt3, MeasureBoard::kMaxFacePoints> plain{}, first{}, second{};
    const int count = InwardEdgePoints(*CurrentBoard, 0, edgeFace, 0, plain);
    InwardEdgePoints(*CurrentBoard, 0, edgeFace, distance, first);
    InwardEdgePoints(*CurrentBoard, 0, edgeFace, distance + width, second);
    std::vector<WorldPt> path;
    auto running = [&](WorldPt p) {
        double& c = horizontal ? p.x : p.y;
        if (c < 1 && stopStart)
            c += inset;
        else if (c >= 1 && stopEnd)
            c -= inset;
        return p;
    };
    const std::vector<int> chain = EdgeChain(plain.data(), count);
    auto towards = [&](const std::array<WorldPt3, MeasureBoard::kMaxFacePoints>& moved, int i) {
        const WorldPt3& p = plain[size_t(i)];
        const WorldPt3& q = moved[size_t(i)];
        return running(WorldPt(p.x + ratio * (q.x - p.x), p.y + ratio * (q.y - p.y)));
    };
    for (auto it = chain.begin(); it != chain.end() && int(path.size()) < kMaxPathPoints; ++it)
        path.push_back(towards(first, *it));
    for (auto it = chain.rbegin(); it != chain.rend() && int(path.size()) < kMaxPathPoints; ++it)
        path.push_back(towards(second, *it));
    if (path.size() < 4)
        return -1;

    // The fields: the whole board, or the open back fields between the nodes along it.
    std::vector<std::pair<double, double>> fields;
    const bool anyInset = back && (back->IsGrooveRebateInsetLB() || back->IsGrooveRebateInsetLT() ||
                                   back->IsGrooveRebateInsetRB() || back->IsGrooveRebateInsetRT());
    std::vector<const FrontNode*> nodes;
    // Only the fields on the face being grooved: a partition or fixed shelf has fields on both.
    const int32_t fieldList = PartKind == 31 || ((PartKind == 5 || PartKind == 11) && reverseEntry) ? 1 : 0;
    // A node with no extent along the board (a tree handed in without its layout) has no field to make.
    const auto laidOut = [horizontal](const FrontNode& n) {
        return horizontal ? n.GetOutlineMaxX() > n.GetOutlineMinX() : n.GetOutlineMaxY() > n.GetOutlineMinY();
    };
    // A top or bottom over a column without a back is grooved only where a piece of the back stands.
    bool open = false;
    if ((PartKind == 1 || PartKind == 32) && back)
        for (const FrontNode* n : BackFieldNodeList.GetNodes(fieldList))
            open = open || (n && !n->GetElementFlag() && laidOut(*n));
    // A divided root keeps the flag the unit was made with: its segments say where the back stands.
    if (anyInset || open)
        for (const FrontNode* n : BackFieldNodeList.GetNodes(fieldList))
            if (n && n->GetElementFlag() && laidOut(*n) && !(open && !n->GetParent() && n->GetFirstChild()))
                nodes.push_back(n);
    if (nodes.empty()) {
        fields.emplace_back(0, boardLength);
    } else {
        std::sort(nodes.begin(), nodes.end(), [&](const FrontNode* a, const FrontNode* b) {
            return horizontal ? a->GetOutlineMinX() < b->GetOutlineMinX() : a->GetOutlineMinY() < b->GetOutlineMinY();
        });
        for (const FrontNode* n : nodes) {
            // A node's outline reaches to the middle of a board of the tree beside it: its field ends at
            // that board's face, and only fields with no board between them run on as one. At the carcass
            // the allowances above say where the board's own length starts and ends.
            const int32_t lowId = horizontal ? n->GetSideNeighbour1() : n->GetSideNeighbour4();
            const int32_t highId = horizontal ? n->GetSideNeighbour2() : n->GetSideNeighbour3();
            double lowBoard = lowId > 0 ? (horizontal ? n->GetFirstSideDimension() : n->GetLowerBoardDimension()) : 0;
            double highBoard =
                highId > 0 ? (horizontal ? n->GetSecondSideDimension() : n->GetUpperBoardDimension()) : 0;
            // A middle side taking the back into its own groove: the field runs on to the groove's bottom.
            if (open && horizontal) {
                const FrontNode* lowDivider = lowId > 0 ? FindFrontNode(lowId) : nullptr;
                const FrontNode* highDivider = highId > 0 ? FindFrontNode(highId) : nullptr;
                if (lowDivider && lowDivider->GetMode() == 2)
                    lowBoard -= back->GetBackRebateLeft();
                if (highDivider && highDivider->GetMode() == 2)
                    highBoard -= back->GetBackRebateRight();
            }
            const double s = (horizontal ? n->GetOutlineMinX() : n->GetOutlineMinY()) + lowBoard - allowStart;
            const double e = (horizontal ? n->GetOutlineMaxX() : n->GetOutlineMaxY()) - highBoard - allowEnd;
            if (!fields.empty() && std::fabs(fields.back().second - s) <= 0.1)
                fields.back().second = e;
            else
                fields.emplace_back(s, e);
        }
    }

    for (auto [start, end] : fields) {
        if (end < 0 || start > boardLength)
            continue;
        if (stopStart)
            start += inset;
        if (stopEnd)
            end -= inset;
        if (startOverhang) {
            end += cornerValue(startCorner);
            if (stopStart)
                start += cornerValue(startCorner);
            if (!stopEnd)
                end += cornerValue(endCorner);
        }
        end = std::min(end, boardLength);
        start *= stretch;
        end *= stretch;
        std::vector<WorldPt> clamped = path;
        double low = 1e300, high = -1e300;
        WorldPt3 mean(0, 0, width + distance);
        for (WorldPt& p : clamped) {
            double& c = horizontal ? p.x : p.y;
            c = std::clamp(c, std::min(start, end), std::max(start, end));
            low = std::min(low, c);
            high = std::max(high, c);
            mean.x += p.x / double(clamped.size());
            mean.y += p.y / double(clamped.size());
        }
        if (horizontalDado) {
            HorizontalDadoValues values;
            values.position = WorldPt(BoardSize.x, low);
            values.angle = 90;
            values.lineLength = high - low;
            values.width = width;
            values.depth = depth;
            values.edgeDistance = distance;
            values.leftSide = ReverseSide;
            AddHorizontalDado(values);
            continue;
        }
        if (fCurrentPart && !fCurrentPart->RegisterMachiningPoint(mean, kGrooveCode))
            continue;
        MCObjectHandle polygon = MakeClosedPolygon(clamped);
        if (!polygon)
            continue;
        const bool stoppedStart = 0 < start, stoppedEnd = boardLength * stretch > end + 1e-9;
        auto finish = [&](PIOHandler& object) {
            object.SetWidth(width);
            object.SetDepth(depth);
            object.SetAngle(angle);
            object.SetStoppedAtStart(stoppedStart);
            object.SetStoppedAtEnd(stoppedEnd);
            object.SetIgnore3D(Ignore3D);
            object.SetClassName(BohrungClass);
            PlaceEdgeMachining(object, WorkpieceGroup);
        };
        if (distance > 0) {
            PIOCreateNut dado(LegacyPartLayout);
            if (dado.CreateAlongPath(polygon)) {
                dado.SetDistance(distance);
                finish(dado);
                continue;
            }
        } else {
            PIOCreateFalz rabbet;
            if (rabbet.CreateAlongPath(polygon)) {
                finish(rabbet);
                continue;
            }
        }
        doc.DeleteObject(polygon, false);
    }
    return 0;
}

int MeasureKM::AddDrawerBottomGroove()
{
    if (!fCurrentPart)
        return 0;
    const double depth = fCurrentPart->GetDrawerBottomGrooveDepth();
    const double width = fCurrentPart->GetDrawerBottomGrooveWidth();
    const double distance = fCurrentPart->GetDrawerBottomGrooveDistance();
    if (width <= 0 || !fCurrentPart->RegisterMachiningPoint(WorldPt3(width, distance, depth), kDrawerBottomCode))
        return 0;
    const double length = std::max(fCurrentPart->GetLength(), fCurrentPart->GetWidth());
    MCObjectHandle rect = MakeClosedPolygon({WorldPt(0, distance), WorldPt(length, distance),
                                             WorldPt(length, distance + width), WorldPt(0, distance + width)});
    if (!rect)
        return 0;
    PIOCreateNut dado(LegacyPartLayout);
    if (dado.CreateAlongPath(rect)) {
        dado.SetWidth(width);
        dado.SetDepth(depth);
        dado.SetDistance(distance);
        dado.SetIgnore3D(Ignore3D);
        dado.SetClassName(BohrungClass);
        PlaceEdgeMachining(dado, WorkpieceGroup);
    } else if (WorkpieceGroup) {
        Host().Document().AddToContainer(rect, WorkpieceGroup);
    }
    return 0;
}

// ---- rabbets of a back panel ----

int MeasureKM::AddBackPanelRabbets()
{
    BackRecord* back = BackOf(Unit);
    if (!back || !CurrentBoard || !BackEdgeMask)
        return 0;
    const double depth = back->GetBackThickness() - back->GetBackRebateWidth();
    const struct {
        uint8_t bit;
        double width;
        int16_t face;
    } edges[] = {{1, back->GetBackRebateLeft(), 1},
                 {2, back->GetBackRebateTop(), 2},
                 {4, back->GetBackRebateRight(), 0},
                 {8, back->GetBackRebateBottom(), 3}};
    for (const auto& e : edges) {
        if (!(BackEdgeMask & e.bit) || e.width <= 0)
            continue;
        std::array<WorldPt3, MeasureBoard::kMaxFacePoints> line{}, offset{};
        const int lineCount = InwardEdgePoints(*CurrentBoard, 0, e.face, 0, line);
        const int offsetCount = InwardEdgePoints(*CurrentBoard, 0, e.face, e.width, offset);
        if (lineCount >= 2 && offsetCount >= 2)
            AddEdgeRabbet(line.data(), offset.data(), lineCount, offsetCount, e.width, depth);
    }
    return 0;
}

void MeasureKM::AddEdgeRabbet(const WorldPt3* line, const WorldPt3* offsetLine, int lineCount, int offsetCount,
                              double width, double depth)
{
    if (lineCount < 2 || offsetCount < 2)
        return;
    // Edges of two and three segments get one rabbet per segment.
    if ((lineCount == 4 && offsetCount == 4) || (lineCount == 6 && offsetCount == 6))
        AddEdgeRabbet(line + 2, offsetLine + 2, lineCount - 2, offsetCount - 2, width, depth);
    if (fCurrentPart && !fCurrentPart->RegisterMachiningPoint(WorldPt3(line[0].x, line[0].y, line[0].z), kGrooveCode))
        return;
    MCObjectHandle polygon = MakeClosedPolygon({WorldPt(line[0].x, line[0].y), WorldPt(line[1].x, line[1].y),
                                                WorldPt(offsetLine[1].x, offsetLine[1].y),
                                                WorldPt(offsetLine[0].x, offsetLine[0].y)});
    if (!polygon)
        return;
    PIOCreateFalz rabbet;
    if (!rabbet.CreateAlongPath(polygon)) {
        Host().Document().DeleteObject(polygon, false);
        return;
    }
    rabbet.SetWidth(width);
    rabbet.SetDepth(depth);
    rabbet.SetIgnore3D(Ignore3D);
    rabbet.SetClassName(BohrungClass);
    PlaceEdgeMachining(rabbet, WorkpieceGroup);
}

// ---- horizontal dado ----

void MeasureKM::AddHorizontalDado(const HorizontalDadoValues& values)
{
    if (fCurrentPart && !fCurrentPart->RegisterMachiningPoint(
                            WorldPt3(values.position.y, values.position.x, values.depth), kHorizontalDadoCode))
        return;
    PIOCreateNutHorizontal dado(LegacyPartLayout);
    dado.SetInsertionPoint(values.position);
    dado.SetRotationAngle(values.angle);
    if (!dado.Create())
        return;
    dado.SetLineLength(values.lineLength);
    dado.SetWidth(values.width);
    dado.SetDepth(values.depth + values.depthAddition);
    dado.SetEdgeDistance(values.edgeDistance);
    dado.SetClassName(BohrungClass);
    dado.SetHorizontalSide(values.leftSide ? 1 : 0);
    dado.ResetObject();
    if (WorkpieceGroup)
        Host().Document().AddToContainer(dado.GetObject(), WorkpieceGroup);
}
