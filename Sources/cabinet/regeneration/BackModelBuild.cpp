// The back panel, finished back and nailers of a unit as board parts, and the bodies and part objects
// that the connector layout reads afterwards.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bodies/BoxBody.h"
#include "core/files/LWLogger.h"
#include "fronts/builders/BoardPartBuilder.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/MachiningRecord.h"
#include "model/records/DediroVedodir.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/BackModel.h"

namespace {

constexpr int32_t kBackEntry = 4, kFinishedBackEntry = 50, kTopNailerEntry = 48, kBottomNailerEntry = 49;
constexpr int32_t kPartValue = 6;
constexpr int32_t kBracketEntry = 95;
constexpr int kOutlineBackSide = 6;
// These index fOffsets. Other tables use other side orders: the step bits and reductions run left,
// top, right, bottom, while the neighbour tables in BuildBackPieces run left, right, top, bottom.
// Each change of order is written out by hand, so reordering this enum means rechecking the
// initialisers that spell out those orders.
enum Offset { kTop = 0, kLeft, kRight, kBottom, kDepth };
enum SteppedBit : uint32_t { kStepLeft = 1, kStepTop = 2, kStepRight = 4, kStepBottom = 8 };

BoxBody BodyOf(const Extended2DPoly& outline)
{
    // Normalize changes the outline it is called on, so it runs on a copy. BuildBackPanel still
    // reads side codes and edge lengths from fOutline by index after this call.
    Extended2DPoly copy = outline;
    copy.Normalize(false);
    BoxBody body;
    copy.FillBodyEdges(body);
    return body;
}

// An invalid group is passed over silently, so a part for which the builder made nothing adds
// nothing to the target.
void AddGroup(const CADObject& target, CADObjectGroup& group)
{
    if (group.IsValid())
        CADObject(target).AddMember(group.GetHandle());
}

// The stepped edges of a back whose captured edges are narrower than the back: an offset whose bit is
// clear counts 0.
void SetSteppedEdges(BoardPartBuilder& builder, const BackRecord& r, const double offsets[5], uint32_t stepped)
{
    const double reductions[4] = {stepped & kStepLeft ? offsets[kLeft] : 0.0, stepped & kStepTop ? offsets[kTop] : 0.0,
                                  stepped & kStepRight ? offsets[kRight] : 0.0,
                                  stepped & kStepBottom ? offsets[kBottom] : 0.0};
    // The second argument is the thickness left beside the narrower edge: a back of 19 with a
    // rebate width of 8 gives 11.
    builder.SetSideReductions(uint8_t(stepped), r.GetBackThickness() - r.GetBackRebateWidth(), reductions);
}

// At least three edges, each end of an edge meeting another edge (edges need not run one way round).
bool IsClosedOutline(const Extended2DPoly& outline)
{
    const int n = outline.GetVertexCount();
    if (n < 3)
        return false;
    // Points are compared per axis with a tolerance of 1e-6, so rounding left by merging outlines
    // does not open a corner.
    auto same = [](const WorldPt& a, const WorldPt& b) { return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6; };
    // Either end of another edge will do, so the triangle (0,0)-(1,0), (1,1)-(1,0), (1,1)-(0,0)
    // passes although its second edge runs backwards. The edge itself is left out of the search,
    // or each end would meet itself.
    auto met = [&](int i, const WorldPt& p) {
        for (int j = 0; j < n; ++j)
            if (j != i && (same(p, outline.GetStartPoint(j)) || same(p, outline.GetEndPoint(j))))
                return true;
        return false;
    };
    // An edge whose two ends coincide fails the outline as well, even when its neighbours touch
    // it.
    for (int i = 0; i < n; ++i)
        if (same(outline.GetStartPoint(i), outline.GetEndPoint(i)) || !met(i, outline.GetStartPoint(i)) ||
            !met(i, outline.GetEndPoint(i)))
            return false;
    return true;
}

bool AnyBackPanelFlag(const std::vector<FrontNode*>& run)
{
    // The callback passed to WalkTree captures nothing, so its result travels through the void
    // pointer. It gathers with |=, so a later node without the flag cannot undo an earlier one.
    struct Found {
        bool any = false;
    } found;
    for (FrontNode* n : run)
        n->WalkTree([](FrontNode* m, void* f) { static_cast<Found*>(f)->any |= m->GetElementFlag(); }, &found);
    return found.any;
}

// A back held in grooves stands clear of the dividers that stop in front of it (mode 1 ends them at the
// back's allowance): cut there, its pieces' meeting edges would stand in no groove, so it runs whole in the
// carcass's grooves while every piece would have its back anyway. A divider taking the back into a groove of
// its own (mode 2) still divides it.
bool GroovedBackRunsWhole(int16_t kind, FrontNode& root)
{
    // Only the two grooved kinds can run whole past dividers; for the others the answer is false,
    // and Build then divides the back wherever the root has back dividers below it.
    if (kind != BackRecord::kGrooved && kind != BackRecord::kGrooveRebated)
        return false;
    struct Found {
        bool intoDivider = false;
    } found;
    root.WalkTree(
        [](FrontNode* n, void* f) { static_cast<Found*>(f)->intoDivider |= n->DividesBack() && n->GetMode() == 2; },
        &found);
    if (found.intoDivider)
        return false;
    bool everyPieceHasItsBack = true;
    // The marks live on the nodes and steer FindNextBackPieceStart, so they are cleared before
    // this trial pass, and again after it to leave none behind for BuildBackPieces. Marking the
    // run in each round is what lets the search move on and the loop end.
    root.ClearBackPieceMarks();
    std::vector<FrontNode*> run;
    while (FrontNode* start = root.FindNextBackPieceStart()) {
        start->CollectBackPiece(run);
        for (FrontNode* n : run)
            n->MarkSubtree();
        // One piece without a flagged node settles the answer as false, because a back running
        // whole would also cover that piece. With no pieces at all the answer stays true.
        everyPieceHasItsBack = everyPieceHasItsBack && AnyBackPanelFlag(run);
    }
    root.ClearBackPieceMarks();
    return everyPieceHasItsBack;
}

}  // namespace

// Builds the parts in a fixed order: the state of an earlier run is reset, fColumns is settled,
// then come the back, the finished back, the nailers and the brackets. fColumns has to be known
// before BuildBackPanel, which uses it both in its offsets and to choose between one panel and
// several pieces. The finished back and the nailers take their measures from the unit and the
// record instead of fOffsets, so they also work when the kind is kNone and no back was built.
void BackModel::Build(Extended2DPoly* outline, const CADObject& group)
{
    // Outline and group are held by address, not copied, so both must stay alive while the parts
    // are built.
    fOutline = outline;
    fGroup = &group;
    fColumns = false;
    // Resetting these first means that a part not built in this run reads as a null object with an
    // empty body, not as the part of the run before.
    fBackObject = fTopNailerObject = fBottomNailerObject = nullptr;
    fBackBody = fTopNailerBody = fBottomNailerBody = BoxBody();
    if (!fUnit || !outline)
        return;
    if (fUnit->HasFrontDivision() && fUnit->GetFrontAufteilungModel()) {
        FrontNode* root = fUnit->GetFrontAufteilungModel()->GetRootNode();
        fColumns = root && root->HasBackDividersBelow() && !GroovedBackRunsWhole(fRecord.GetKind(), *root);
    }
    if (fRecord.GetKind() != BackRecord::kNone)
        BuildBackPanel();
    if (fRecord.HasFinishedBack())
        BuildFinishedBack();
    if (fRecord.HasTopNailer())
        BuildNailer(true);
    if (fRecord.HasBottomNailer())
        BuildNailer(false);
    // The suspension brackets in a group of their own, which the parts collector skips; dropped when empty.
    CADObjectGroup brackets;
    if (brackets.IsValid()) {
        BuildSuspensionBrackets(brackets);
        if (Host().Document().FirstMember(brackets.GetHandle())) {
            brackets.AddDataObject(MachiningRecord::kSkipGroupTag, 0);
            AddGroup(group, brackets);
            const int32_t index = DediroVedodir::Instance()->GetClassID(kBracketEntry, true);
            // Without a positive class index the group is still added, and keeps the class it
            // already has.
            if (index > 0)
                Host().Document().SetClassIndex(brackets.GetHandle(), index);
        } else {
            Host().Document().DeleteObject(brackets.GetHandle(), true);
        }
    }
    fGroup = nullptr;
}

// Can be called apart from Build and needs no outline, but it overwrites fOffsets as well as
// fStepped. The bits depend on the kind, the captured edges and the widths, not on fColumns, so it
// does not matter whether Build has run before.
uint32_t BackModel::ComputeSteppedEdges()
{
    if (!fUnit)
        return 0;
    ComputeOffsets();
    return fStepped;
}

// Fills fOffsets with the distance each face of the back moves from the outline, positive inwards
// and negative outwards, and fStepped with the captured edges that need a step. Gaps are not
// included; BuildBackPanel adds them. Both results are reset first, so a kind without a case ends
// with zero base offsets.
void BackModel::ComputeOffsets()
{
    CabinetUnit& u = *fUnit;
    const BackRecord& r = fRecord;
    const double L = u.GetLeftSideThickness(), R = u.GetRightSideThickness();
    double TB = u.GetTopBoardThickness();
    const double BB = u.GetBottomBoardThickness();
    // In a divided back the offsets are applied to the outlines of the pieces instead of the
    // unit's outline, and the set-backs of top and bottom then count 0.
    double TOP = fColumns ? 0.0 : u.GetTopBackOffset();
    const double BOT = fColumns ? 0.0 : u.GetBottomBackOffset();
    const double D = GetDepthAllowance(true), W = r.GetBackThickness();
    const bool traverse = u.HasBackTraverse();
    const double traverseDepth = u.IsBackTraverseRotated() ? u.GetBackTraverseDepth() : u.GetBackTraverseThickness();
    for (double& o : fOffsets)
        o = 0;
    fStepped = 0;
    const int16_t kind = r.GetKind();
    switch (kind) {
    case BackRecord::kFaceFixed:
        fOffsets[kTop] = traverse ? u.GetBackTraverseRecessTop() + r.GetBackRebateTop() : r.GetBackRebateTop() + TOP;
        fOffsets[kLeft] = r.GetBackRebateLeft();
        fOffsets[kRight] = r.GetBackRebateRight();
        fOffsets[kBottom] = r.GetBackRebateBottom() + BOT;
        fOffsets[kDepth] = D - W;
        break;
    case BackRecord::kRebated:
    case BackRecord::kGrooved:
    case BackRecord::kGrooveRebated: {
        // A traverse takes the place of the top board here: its recess becomes the set-back, and
        // its depth or thickness, depending on rotation, becomes the board thickness.
        if (traverse) {
            TOP = u.GetBackTraverseRecessTop();
            TB = traverseDepth;
        }
        const bool narrow = r.GetBackWidth() < W;
        // A captured edge reaches into its board by the groove or rebate depth: board 19 and depth
        // 8 give 19 - 8 = 11, and an end edge adds its set-back, so 5 gives 16. An edge not
        // captured stays inside the side boards, 8 + 19 = 27, but at top and bottom it counts only
        // depth and set-back, 8 + 5 = 13. The call also sets the edge's step bit when the edge is
        // captured and the back is narrow.
        auto edge = [&](bool captured, double board, double depth, uint32_t bit, bool endEdge, double base) {
            if (captured) {
                if (narrow)
                    fStepped |= bit;
                return endEdge ? base - (depth - board) : board - depth;
            }
            return endEdge ? depth + base : depth + board;
        };
        fOffsets[kLeft] = edge(r.HasBackInLeftSide(), L, r.GetBackRebateLeft(), kStepLeft, false, 0);
        fOffsets[kTop] = edge(r.IsBackInTopBoard(), TB, r.GetBackRebateTop(), kStepTop, true, TOP);
        fOffsets[kRight] = edge(r.HasBackInRightSide(), R, r.GetBackRebateRight(), kStepRight, false, 0);
        fOffsets[kBottom] = edge(r.IsBackInBottomBoard(), BB, r.GetBackRebateBottom(), kStepBottom, true, BOT);
        fOffsets[kDepth] = D - W;
        break;
    }
    case BackRecord::kFreeStanding:
        fOffsets[kTop] = r.GetBackRebateTop() + (traverse ? u.GetBackTraverseRecessTop() + traverseDepth
                                                          : TOP + (u.HasTopBoard() ? TB : 0.0));
        fOffsets[kLeft] = r.GetBackRebateLeft() + L;
        fOffsets[kRight] = r.GetBackRebateRight() + R;
        fOffsets[kBottom] = r.GetBackRebateBottom() + BOT + (u.HasBottomBoard() ? BB : 0.0);
        fOffsets[kDepth] = D - W;
        break;
    case BackRecord::kMitred:
        fOffsets[kTop] = traverse ? u.GetBackTraverseRecessTop() : TOP;
        fOffsets[kBottom] = BOT;
        break;
    default:
        break;
    }
    // Where a side is missing, the back may take up its width. A free-standing back with a left
    // rebate of 3 and a side thickness of 19 goes from 22 back to 3; a face-fixed one goes from 3
    // to -16, beyond the outline. The thickness is read from the unit even though the side is
    // absent.
    if (r.HasBackWidthToSides()) {
        if (kind == BackRecord::kMitred) {
            if (!u.HasLeftSide())
                fOffsets[kLeft] = -L;
            if (!u.HasRightSide())
                fOffsets[kRight] = -R;
        } else {
            if (!u.HasLeftSide())
                fOffsets[kLeft] -= L;
            if (!u.HasRightSide())
                fOffsets[kRight] -= R;
        }
    }
    // Of the three captured kinds only kGrooveRebated keeps its step bits; the offsets worked out
    // above stay as they are for all three.
    if (kind == BackRecord::kRebated || kind == BackRecord::kGrooved)
        fStepped = 0;
}

void BackModel::BuildBackPanel()
{
    CabinetUnit& u = *fUnit;
    const BackRecord& r = fRecord;
    const int16_t kind = r.GetKind();
    BoardPartBuilder builder(fUnit);
    builder.SetUpPartKind(kBackPanel, kBackEntry);
    builder.SetBuildOptions(4, 7, 1, 0);
    builder.SetReferenceEdges(7, 4);
    ComputeOffsets();

    // Play between the back and its groove or rebate, added to the offsets and so making the panel
    // smaller: an offset of 11 with a gap of 1 puts the edge at 12. Top and bottom get it only
    // when their board takes the back in, while the side gap applies to both sides regardless. The
    // other kinds have none.
    double top = 0, bottom = 0, sides = 0;
    if (kind == BackRecord::kGrooved || kind == BackRecord::kGrooveRebated) {
        top = r.IsBackInTopBoard() ? r.GetGrooveGapTopBottom() : 0.0;
        bottom = r.IsBackInBottomBoard() ? r.GetGrooveGapTopBottom() : 0.0;
        sides = r.GetGrooveGapLeftRight();
    } else if (kind == BackRecord::kRebated) {
        top = r.IsBackInTopBoard() ? r.GetRebateGapTopBottom() : 0.0;
        bottom = r.IsBackInBottomBoard() ? r.GetRebateGapTopBottom() : 0.0;
        sides = r.GetRebateGapLeftRight();
    }

    BoundaryThicknesses t;
    double topThickness = u.GetTopBoardThickness();
    if (u.HasBackTraverse())
        topThickness = u.IsBackTraverseRotated() ? u.GetBackTraverseDepth() : u.GetBackTraverseThickness();
    t.SetTop(topThickness);
    t.SetBottom(u.GetBottomBoardThickness());
    // A side counts 0 only when it is missing and the back has been widened over its place; a
    // missing side without that widening still counts with its thickness.
    t.SetLeft(u.HasLeftSide() || !r.HasBackWidthToSides() ? u.GetLeftSideThickness() : 0.0);
    t.SetRight(u.HasRightSide() || !r.HasBackWidthToSides() ? u.GetRightSideThickness() : 0.0);
    t.SetBack(r.GetBackThickness());

    // The pieces are built from offsets that already allow for fColumns. This path leaves
    // fBackObject null and fBackBody empty, since there is no single panel to keep.
    if (fColumns) {
        const double clearances[3] = {top, bottom, sides};
        BuildBackPieces(builder, clearances, t);
        return;
    }

    BoundaryKinds joints(BoundaryKinds::kAbsent);
    if (kind == BackRecord::kMitred) {
        // For a mitred back the end joint follows from the board's distance at the back: within
        // 0.0001 of zero it is kPresent, at -3 it is kInner, at +3 it is kAbsent. Without a board
        // it is kAbsent whatever the distance.
        auto endKind = [](bool board, double distance) -> int32_t {
            if (!board)
                return BoundaryKinds::kAbsent;
            if (std::fabs(distance) <= 0.0001)
                return BoundaryKinds::kPresent;
            return distance < -0.0001 ? BoundaryKinds::kInner : BoundaryKinds::kAbsent;
        };
        joints.SetTopKind(endKind(u.HasTopBoard() || u.HasAnyTraverse(), u.GetTopDistanceBack()));
        joints.SetBottomKind(endKind(u.HasBottomBoard(), u.GetBottomDistanceBack()));
        if (u.HasLeftSide())
            joints.SetLeftKind(BoundaryKinds::kPresent);
        if (u.HasRightSide())
            joints.SetRightKind(BoundaryKinds::kPresent);
    }

    const int mode = fOutline->GetKind();
    // Faces 0 to 3 are top, bottom, left and right, and face 5 takes the depth offset. The offsets
    // must be applied before the body goes to the builder and before fBackBody is cut from it.
    BoxBody body = BodyOf(*fOutline);
    body.OffsetFace1(mode, fOffsets[kBottom] + bottom);
    body.OffsetFace0(mode, fOffsets[kTop] + top);
    body.OffsetFace5(mode, fOffsets[kDepth]);
    body.OffsetFace2(mode, fOffsets[kLeft] + sides);
    body.OffsetFace3(mode, fOffsets[kRight] + sides);

    // Where the back of the outline consists of several successive edges, the lengths decide which
    // side of each corner is kInner; on a tie it is the setting for the earlier edge being at
    // least as long. Lengths 600, 400 and 500 make kinds 1 and 3 kInner and kinds 0 and 2 kAbsent.
    // Only the first back edge in index order is examined, and at most two edges after it.
    if (r.GetBackMitre() != 'M') {
        const int n = fOutline->GetVertexCount();
        for (int i = 0; i < n; ++i) {
            if (fOutline->GetSideCode(i) != kOutlineBackSide)
                continue;
            const int next = fOutline->NextIndex(i);
            if (next != i && fOutline->GetSideCode(next) == kOutlineBackSide) {
                const double a = fOutline->GetEdgeLength(i), b = fOutline->GetEdgeLength(next);
                joints.SetSecondaryKind(1, b <= a ? BoundaryKinds::kInner : BoundaryKinds::kAbsent);
                joints.SetSecondaryKind(0, b <= a ? BoundaryKinds::kAbsent : BoundaryKinds::kInner);
                const int after = fOutline->NextIndex(next);
                // In an outline of two edges the index wraps round to the first, which must not be
                // taken for a third edge.
                if (after != i && fOutline->GetSideCode(after) == kOutlineBackSide) {
                    const double c = fOutline->GetEdgeLength(after);
                    joints.SetSecondaryKind(2, c <= b ? BoundaryKinds::kInner : BoundaryKinds::kAbsent);
                    joints.SetSecondaryKind(3, c <= b ? BoundaryKinds::kAbsent : BoundaryKinds::kInner);
                }
            }
            break;
        }
    }
    builder.SetAuxValues(0, 0, 0);
    // The steps have to reach the builder before BuildBodyType5 runs. With fStepped at 0 the
    // reductions passed are all 0.
    if (kind != BackRecord::kFaceFixed && kind != BackRecord::kFreeStanding && kind != BackRecord::kMitred)
        SetSteppedEdges(builder, r, fOffsets, fStepped);
    CADObjectGroup result(true);
    builder.BuildBodyType5(result, mode, body, joints, t, kPartValue);
    AddGroup(*fGroup, result);
    fBackObject = result.IsValid() ? result.GetHandle() : nullptr;
    // The builder gets the whole offset body, while the body kept is only the layer of back
    // thickness at face 5. It belongs with fBackObject, so the two should be set together.
    body.MakeOffsetLayer5(fBackBody, mode, r.GetBackThickness());
}

// Builds one board for each run of front nodes whose outlines merge. Each side of a piece takes
// its offset either from the carcass, through fOffsets, or from the divider that bounds it there,
// so ComputeOffsets must have run. The builder comes prepared by BuildBackPanel and is used again
// for each piece.
void BackModel::BuildBackPieces(BoardPartBuilder& builder, const double clearances[3], const BoundaryThicknesses& t)
{
    CabinetUnit& u = *fUnit;
    const BackRecord& r = fRecord;
    const int16_t kind = r.GetKind();
    FrontNode* root = u.GetFrontAufteilungModel()->GetRootNode();
    // The rebate depths are needed only where a divider takes the back into itself, and count 0
    // for kinds that are not held in a groove or rebate.
    const bool rebated =
        kind == BackRecord::kRebated || kind == BackRecord::kGrooved || kind == BackRecord::kGrooveRebated;
    // By neighbour side (left, right, top, bottom): the build offset, the rebate depth, the carcass board.
    const Offset offsetOf[4] = {kLeft, kRight, kTop, kBottom};
    const double rebate[4] = {rebated ? r.GetBackRebateLeft() : 0.0, rebated ? r.GetBackRebateRight() : 0.0,
                              rebated ? r.GetBackRebateTop() : 0.0, rebated ? r.GetBackRebateBottom() : 0.0};
    const bool carcassBoard[4] = {u.HasLeftSide(), u.HasRightSide(), u.HasTopBoard(), u.HasBottomBoard()};

    root->ClearBackPieceMarks();
    std::vector<FrontNode*> run;
    while (FrontNode* start = root->FindNextBackPieceStart()) {
        start->CollectBackPiece(run);
        Extended2DPoly outline = start->GetOutline();
        // Merging stops at the first node that does not fit, even if later ones would. The start
        // node always counts, so each round marks at least one node and the search moves on.
        size_t merged = 1;
        for (; merged < run.size(); ++merged) {
            Extended2DPoly next = run[merged]->GetOutline();
            if (!outline.Merge(next))
                break;
        }
        // The nodes that did not merge start the next piece.
        run.resize(merged);
        for (FrontNode* n : run)
            n->MarkSubtree();
        // This test comes after the marking on purpose: a run without a flagged node gets no
        // board, but it must not be found again as a start.
        if (!AnyBackPanelFlag(run))
            continue;
        outline.Normalize(true);
        // An outline that does not close gives no usable board, so this piece is logged and
        // skipped while the remaining ones are still built.
        if (!IsClosedOutline(outline)) {
            char name[256] = {};
            u.GetUnitName(name);
            LWLogger::Instance().AddFormatted("Back panel piece of node %d of unit \"%s\" has no closed outline: left out",
                                              int(start->GetId()), name);
            continue;
        }

        // Per side the first node of the run whose neighbour there lies outside the run decides; the start
        // node holds the divider before the run, the later nodes hold those inside it.
        double extension[4] = {};
        int32_t joint[4] = {BoundaryKinds::kAbsent, BoundaryKinds::kAbsent, BoundaryKinds::kAbsent,
                            BoundaryKinds::kAbsent};
        for (int side = 0; side < 4; ++side) {
            for (FrontNode* n : run) {
                const int32_t ids[4] = {n->GetSideNeighbour1(), n->GetSideNeighbour2(), n->GetSideNeighbour3(),
                                        n->GetSideNeighbour4()};
                // Ids naming no node count as the carcass.
                const FrontNode* k = ids[side] > 0 ? FindFrontNodeById(root, ids[side]) : nullptr;
                if (k && k != start && std::find(run.begin(), run.end(), k) != run.end())
                    continue;
                if (!k) {
                    // Where no divider bounds the piece, the side gets the same offset as the
                    // whole back would. A mitred joint is set only if the carcass really has a
                    // board there.
                    extension[side] = fOffsets[offsetOf[side]];
                    if (kind == BackRecord::kMitred && carcassBoard[side])
                        joint[side] = BoundaryKinds::kPresent;
                    break;
                }
                // The rules for a divider follow in rising priority, each overwriting the one
                // before; if none applies, the extension stays 0 and the piece ends on its
                // outline. With nothing flagged across an unpaired divider, the piece runs on over
                // half its thickness: 18 gives -9.
                const double thickness = k->GetThickness();
                if (!k->IsPaired() && !n->HasFlaggedNodeAcross(side))
                    extension[side] = -thickness / 2;
                // The piece stops inside the divider's groove: half of 18 less a depth of 6 leaves
                // it 3 inside its outline.
                if (k->GetMode() == 2)
                    extension[side] = thickness / 2 - rebate[side];
                // A paired divider overrules both results above. Mitred pieces meet on the
                // outline; otherwise left and right use the carcass side's offset, and top and
                // bottom stay clear by the full thickness.
                if (k->IsPaired()) {
                    if (kind == BackRecord::kMitred) {
                        joint[side] = BoundaryKinds::kPresent;
                        extension[side] = 0;
                    } else {
                        extension[side] = side < 2 ? fOffsets[offsetOf[side]] : thickness;
                    }
                }
                break;
            }
        }

        const int mode = outline.GetKind();
        BoxBody body;
        outline.FillBodyEdges(body);
        // Extensions are ordered left, right, top, bottom, but the faces are passed top, bottom,
        // left, right, hence the crossed indices. The gaps are added at dividers as well as at the
        // carcass.
        body.OffsetAllFaces(mode, extension[2] + clearances[0], extension[3] + clearances[1],
                            extension[0] + clearances[2], extension[1] + clearances[2], 0, fOffsets[kDepth]);
        BoundaryKinds joints(BoundaryKinds::kAbsent);
        joints.SetLeftKind(joint[0]);
        joints.SetRightKind(joint[1]);
        joints.SetTopKind(joint[2]);
        joints.SetBottomKind(joint[3]);
        builder.SetAuxValues(start->GetId(), 0, 0);
        // Unlike in BuildBackPanel, a mitred back gets through this test, but ComputeOffsets sets
        // no step bits for that kind, so only zeros are passed on.
        if (kind != BackRecord::kFaceFixed && kind != BackRecord::kFreeStanding)
            SetSteppedEdges(builder, r, fOffsets, fStepped);
        CADObjectGroup result(true);
        builder.BuildBodyType5(result, mode, body, joints, t, kPartValue);
        AddGroup(*fGroup, result);
    }
}

void BackModel::BuildFinishedBack()
{
    CabinetUnit& u = *fUnit;
    const BackRecord& r = fRecord;
    BoardPartBuilder builder(fUnit);
    builder.SetUpPartKind(kFinishedBack, kFinishedBackEntry);
    BoundaryKinds joints(BoundaryKinds::kAbsent);
    BoundaryThicknesses t;
    t.SetBack(r.GetFinishedBackThickness());
    const int mode = fOutline->GetKind();
    BoxBody body = BodyOf(*fOutline);
    // This is the back's own depth offset with its sign turned, because the face is moved by
    // InsetFace5 instead of OffsetFace5. With an allowance of 0 and a back of 8, the back is
    // offset by -8 and this body inset by 8, so the finished back lies against the face-fixed one.
    if (r.GetKind() == BackRecord::kFaceFixed)
        body.InsetFace5(mode, r.GetBackThickness() - GetDepthAllowance(true));
    BoxBody board;
    body.MakeInsetLayer5(board, mode, r.GetFinishedBackThickness());
    board.InsetFace2(mode, r.GetFinishedBackOverhangLeft());
    board.InsetFace3(mode, r.GetFinishedBackOverhangRight());
    board.InsetFace0(mode, r.GetFinishedBackOverhangTop());
    // The bottom overlap counts only when the board is not flush; a flush board takes the plinth
    // height instead, or stays at the outline when there is no plinth.
    if (!r.IsFinishedBackFlushBottom())
        board.InsetFace1(mode, r.GetFinishedBackBottomOverlap());
    else if (u.HasPlinth())
        board.InsetFace1(mode, u.GetPlinthHeight());
    builder.SetBuildOptions(4, 7, 1, 0);
    builder.SetReferenceEdges(4, 5);
    CADObjectGroup result(true);
    builder.BuildBodyType5(result, mode, board, joints, t, kPartValue);
    AddGroup(*fGroup, result);
}

// Cuts a strip of nailer height from the top or bottom of the outline's body after moving its
// ends, sides and back to their recesses. It keeps the result's handle and a body of nailer
// thickness, for the top or the bottom nailer as asked.
void BackModel::BuildNailer(bool top)
{
    CabinetUnit& u = *fUnit;
    const BackRecord& r = fRecord;
    const int16_t kind = r.GetKind();
    double end, left, right, back;
    if (top) {
        const double T = u.HasBackTraverse() ? u.GetBackTraverseThickness() : u.GetTopBoardThickness();
        const double S = u.HasBackTraverse() ? u.GetBackTraverseRecessTop() : u.GetTopBackOffset();
        end = r.GetTopNailerRecessTop() + T + S;
        left = r.GetTopNailerRecessLeft() + (u.HasLeftSide() ? u.GetLeftSideThickness() : 0.0);
        right = r.GetTopNailerRecessRight() + (u.HasRightSide() ? u.GetRightSideThickness() : 0.0);
        back = r.GetTopNailerRecessBack();
        // Brings the nailer's end level with the back's edge, apart from the recess and gaps. With
        // a board of 19 and a rebate of 8, a rebated back in the board gives 19 - 8 = 11; if the
        // board does not take the back in, 19 - (19 - 8) = 8 remains. A grooved back captured by
        // the board changes nothing, so the nailer stops at the board's inner face.
        if (kind == BackRecord::kRebated || kind == BackRecord::kGrooved)
            end -= r.IsBackInTopBoard() ? (kind == BackRecord::kRebated ? r.GetBackRebateTop() : 0.0)
                                        : T - r.GetBackRebateTop();
    } else {
        const double B = u.GetBottomBoardThickness();
        end = B + u.GetBottomBackOffset() + r.GetBottomNailerRecessBottom();
        left = r.GetBottomNailerRecessLeft() + (u.HasLeftSide() ? u.GetLeftSideThickness() : 0.0);
        right = r.GetBottomNailerRecessRight() + (u.HasRightSide() ? u.GetRightSideThickness() : 0.0);
        back = r.GetBottomNailerRecessBack();
        if (kind == BackRecord::kRebated || kind == BackRecord::kGrooved)
            end -= r.IsBackInBottomBoard() ? (kind == BackRecord::kRebated ? r.GetBackRebateBottom() : 0.0)
                                           : B - r.GetBackRebateBottom();
    }
    // Only a rebate lets the nailer reach into the sides along with the back: 19 - 8 = 11 from the
    // outline. With a grooved back it stays between the sides.
    if (kind == BackRecord::kRebated) {
        if (r.HasBackInLeftSide())
            left -= r.GetBackRebateLeft();
        if (r.HasBackInRightSide())
            right -= r.GetBackRebateRight();
    }
    const int mode = fOutline->GetKind();
    BoxBody body = BodyOf(*fOutline);
    top ? body.OffsetFace0(mode, end) : body.OffsetFace1(mode, end);
    body.OffsetFace2(mode, left);
    body.OffsetFace3(mode, right);
    body.OffsetFace5(mode, back);
    BoxBody nailer;
    // The strip is measured from the end face already moved, so the recess shifts the nailer
    // without changing its height.
    if (top)
        body.MakeOffsetLayer0(nailer, mode, r.GetTopNailerHeight());
    else
        body.MakeOffsetLayer1(nailer, mode, r.GetBottomNailerHeight());

    BoardPartBuilder builder(fUnit);
    builder.SetUpPartKind(top ? kTopNailer : kBottomNailer, top ? kTopNailerEntry : kBottomNailerEntry);
    // The extra length is handed to the builder only; it is not added to the body here.
    builder.SetLengthAddition(top ? r.GetTopNailerLengthAdd() : r.GetBottomNailerLengthAdd());
    builder.SetBuildOptions(4, 7, 1, 0);
    builder.SetReferenceEdges(7, 4);
    BoundaryKinds joints(BoundaryKinds::kAbsent);
    BoundaryThicknesses t;
    const double thickness = top ? r.GetTopNailerThickness() : r.GetBottomNailerThickness();
    t.SetBack(thickness);
    CADObjectGroup result(true);
    builder.BuildBodyType5(result, mode, nailer, joints, t, 0);
    AddGroup(*fGroup, result);
    MCObjectHandle handle = result.IsValid() ? result.GetHandle() : nullptr;
    BoxBody& kept = top ? fTopNailerBody : fBottomNailerBody;
    nailer.MakeOffsetLayer5(kept, mode, thickness);
    (top ? fTopNailerObject : fBottomNailerObject) = handle;
}
