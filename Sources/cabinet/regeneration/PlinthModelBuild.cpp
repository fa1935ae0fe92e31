// The plinth of a unit as board parts: front and back pieces (split at the front division's dividers),
// left and right pieces and the centre supports, then the leveller symbols under it.
#include <algorithm>
#include <cmath>
#include <functional>

#include "bodies/BoxBody.h"
#include "fronts/builders/BoardPartBuilder.h"
#include "model/unit/TopModel.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/records/BoundaryKinds.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/unit/PartColorTable.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/PlinthModel.h"
#include "cabinet/regeneration/PlinthBuildState.h"

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr int32_t kPositionCode = 6;
constexpr int16_t kFrontKind = 7, kLeftKind = 37, kRightKind = 38, kBackKind = 39, kCentreKind = 40;

// The letter of a front or back piece's end by its corner code.
int32_t EndLetter(int16_t code)
{
    // Belongs together with SideLetter, which gives the other board at the same corner its letter.
    // Code 1 gives 'M' to both; codes 4 and 5 give 'P' here and 'I' there; every other code gives
    // 'I' here and 'P' there. Apart from 'M', the two boards at a corner therefore get opposite
    // letters.
    return code == 1 ? 'M' : (code == 4 || code == 5) ? 'P' : 'I';
}

// The letter of a side piece's end by its corner code.
int32_t SideLetter(int16_t code)
{
    return code == 1 ? 'M' : (code == 4 || code == 5) ? 'I' : 'P';
}

// Visits a node before its children and then goes on to its later siblings. Null ends the walk, so
// a division without a root visits nothing.
void WalkNodes(FrontNode* node, const std::function<void(FrontNode&)>& visit)
{
    for (; node; node = node->GetNextSibling()) {
        visit(*node);
        WalkNodes(node->GetFirstChild(), visit);
    }
}

}  // namespace

// Runs before the checks in Build, so a plinth that is no longer built leaves no handles, joint
// lines or segments of the previous build behind. Slots 0 to 3 stand for front left, front right,
// back left and back right.
void PlinthModel::ClearBuildRecords()
{
    for (int i = 0; i < 4; ++i) {
        fCornerHandles[i] = nullptr;
        fPlinthJoints[i] = EdgeLinePair();
        fSideJoints[i] = EdgeLinePair();
    }
    fSupports.clear();
    fFrontSegments.clear();
    fBackSegments.clear();
}

void PlinthModel::PrepareBuild(BuildState& s, const Extended2DPoly& outline) const
{
    const PlinthRecord& r = fRecord;
    CabinetUnit& unit = *fUnit;
    s.outline = outline;
    s.outline.Normalize(false);
    s.mode = s.outline.GetKind();
    s.sidesToFloor = unit.HasSidesToBottom();
    if (TopModel* top = unit.GetTopModel()) {
        const TopRecord& t = *top->GetRecord();
        // A cover counts as an inset of the body only when it lies directly under the bottom.
        // Thickness 16 with offset 0 gives an inset of 16 and a drop of 16; with offset 10 the
        // inset stays 0 and the drop is 26.
        if (t.HasBottomCover() && t.GetBottomCoverOffset() == 0)
            s.coverInset = t.GetBottomCoverThickness();
        if (t.HasBottomCover())
            s.coverDrop = t.GetBottomCoverThickness() + t.GetBottomCoverOffset();
    }

    // A side counts as overlapped by the front plinth only if it exists and the sides run to the
    // bottom, so Over() implies sidesToFloor.
    s.overLeft = r.HasPlinthOverSides() && unit.HasLeftSide() && s.sidesToFloor;
    s.overRight = r.HasPlinthOverSides() && unit.HasRightSide() && s.sidesToFloor;
    const bool notchMode = (r.GetPlinthNotchFront() != 0 || r.GetPlinthNotchBack() != 0) &&
                           unit.GetBottomBoardThickness() <= r.GetPlinthGapTop();
    // Without an overlapped side, F is the front setback. With one, F is the front notch in notch
    // mode and 0 otherwise, while G is the bottom's front distance outside notch mode and 0 in it.
    // So with an overlapped side at most one of the two is nonzero.
    s.F = !s.Over() ? r.GetPlinthSetbackFront() : notchMode ? r.GetPlinthNotchFront() : 0.0;
    s.G = notchMode ? 0.0 : unit.GetBottomDistanceFront();

    // The dividers that reach the carcass and split the plinth, left to right.
    if (FrontAufteilungModel* front = unit.GetFrontAufteilungModel()) {
        WalkNodes(front->GetRootNode(), [&](FrontNode& n) {
            if (n.GetKindLetter() != 'M' || n.GetLFlag() || n.IsRootOrFirstChild())
                return;
            if (n.GetSideNeighbour3() >= 0 && n.GetSideNeighbour4() >= 0)
                return;
            if (n.GetAbschlussKind2() != 4 && !(n.IsPaired() && n.GetAbschlussKind4() == 4))
                return;
            PlinthSplit split;
            split.x = s.mode == 2 ? n.GetBottomZ() : n.GetOutlineMinX();
            split.thickness = n.GetThickness();
            split.paired = n.IsPaired();
            split.kind2 = n.GetAbschlussKind2();
            split.kind4 = n.GetAbschlussKind4();
            split.id = n.GetId();
            split.fittingOffset = n.GetFittingOffset(nullptr, front);
            split.plinthAfter = n.GetSOCKFlag();
            // The column that ends at the divider is found by a probe one unit to its left. If no
            // node lies there, its plinth counts as switched on.
            const FrontNode* before =
                front->GetRootNode() ? front->GetRootNode()->FindNodeAt(WorldPt(split.x - 1, n.GetOutlineMinY()))
                                     : nullptr;
            split.plinthBefore = before ? before->GetSOCKFlag() : true;
            s.dividers.push_back(split);
        });
        // MakeSegments cuts the rest of the outline from left to right and BuildSupports takes the
        // first split past x, so both need ascending order.
        std::sort(s.dividers.begin(), s.dividers.end(), [](const PlinthSplit& a, const PlinthSplit& b) { return a.x < b.x; });
    }
}

// Each requested piece adds itself to the group in the build state; front, back and supports also
// leave handles and edge lines in the model's fields. The levellers come last, and the group joins
// the parent only if it has members.
void PlinthModel::Build(Extended2DPoly* outline, const CADObject& parent)
{
    ClearBuildRecords();
    const PlinthRecord& r = fRecord;
    if (!fUnit || !outline || r.GetPlinthHeight() == 0)
        return;
    CabinetUnit& unit = *fUnit;
    BuildState s;
    PrepareBuild(s, *outline);
    s.group = CADObjectGroup(false);
    unit.GetPartColorTable()->SetFlag(unit.GetColorTableOption());

    if (r.HasPlinthBuildFront())
        BuildFront(s);
    if (r.HasPlinthBuildBack())
        BuildBack(s);
    if (r.HasPlinthBuildLeft())
        BuildSide(s, true);
    if (r.HasPlinthBuildRight())
        BuildSide(s, false);
    if (r.GetPlinthCentreCount() > 0)
        BuildSupports(s);
    s.group.SetClass(unit.GetClassOfEntry<9>());

    CADObjectGroup levellers(false);
    PlaceLevellers(s, levellers.GetHandle());
    if (levellers.CountMembers() > 0) {
        levellers.SetClass(unit.GetClassOfEntry<74>());
        levellers.AddDataObject(MakeTag('I', 'G', 'C', 'L'), 0);
        s.group.AddMember(levellers.GetHandle());
    } else {
        levellers.Delete();
    }
    if (s.group.CountMembers() > 0)
        CADObject(parent).AddMember(s.group.GetHandle());
    else
        s.group.Delete();
}

namespace {

// A builder for one plinth piece: material, kind, class and appearance of the part kind.
template <int32_t Entry>
std::unique_ptr<BoardPartBuilder> PieceBuilder(CabinetUnit& unit, int16_t kind)
{
    // Every piece gets a fresh builder, so options and angle offsets set for one piece cannot
    // carry over to the next.
    auto builder = std::make_unique<BoardPartBuilder>(&unit);
    builder->SetUpPartKind(kind, Entry);
    return builder;
}

BoundaryThicknesses PlinthThicknesses(const PlinthRecord& r)
{
    BoundaryThicknesses t;
    t.SetFront(r.GetPlinthThicknessFront());
    t.SetBack(r.GetPlinthThicknessBack());
    t.SetLeft(r.GetPlinthThicknessLeft());
    t.SetRight(r.GetPlinthThicknessRight());
    return t;
}

// The segments of the front or back piece between the dividers that split it.
struct Segment {
    Extended2DPoly outline;
    bool first = false, last = false;
    const PlinthSplit* before = nullptr;
    const PlinthSplit* after = nullptr;
    int32_t leftLetter = 'P', rightLetter = 'P';
    // A column whose segment has its plinth switched off (an appliance standing on the floor) gets no piece.
    bool Built() const { return after ? after->plinthBefore : before ? before->plinthAfter : true; }
};

}  // namespace


namespace {

using CutFunction = std::function<Extended2DPoly(const Extended2DPoly&, double, int)>;

// The segments between the splitting dividers: a segment closes at x + T/2 and the next starts at x - T/2.
std::vector<Segment> MakeSegments(const Extended2DPoly& outline, const std::vector<const PlinthSplit*>& splits,
                                  const CutFunction& cut)
{
    // n splits give n + 1 segments, so the list has at least one entry for front() and back().
    // With a divider of thickness 20 at x 500 the first segment closes at 510 and the next starts
    // at 490; with a paired one both ends are at 500.
    std::vector<Segment> segments;
    Extended2DPoly rest = outline;
    int32_t nextLeft = 'P';
    const PlinthSplit* before = nullptr;
    for (const PlinthSplit* split : splits) {
        Segment seg;
        seg.outline = cut(rest, split->x + split->Half(), 0);
        seg.before = before;
        seg.after = split;
        seg.leftLetter = nextLeft;
        // A paired divider can end its two sides differently. With kind2 4 and kind4 2 the segment
        // on the left gets 'I' and the one on the right 'P'; with kind2 2 and kind4 4 it is 'P'
        // and then 'I'. A single divider gives 'I' on both sides, as PrepareBuild lets it pass
        // only with kind2 4.
        seg.rightLetter = split->kind2 == 4 ? 'I' : 'P';
        segments.push_back(seg);
        rest = cut(rest, split->x - split->Half(), 1);
        nextLeft = split->paired && split->kind4 != 4 ? 'P' : 'I';
        before = split;
    }
    Segment last;
    last.outline = rest;
    last.before = before;
    last.leftLetter = nextLeft;
    segments.push_back(last);
    segments.front().first = true;
    segments.back().last = true;
    return segments;
}

// The end line of a segment at a split, for the side pins: moved outward by the divider (not for a paired
// divider whose fourth termination is not 4) and the same line behind the front thickness.
EdgeLinePair SplitEndLines(const BoxBody& body, int mode, const PlinthSplit* split, bool left, int depthFace,
                           double depth)
{
    EdgeLinePair pair;
    if (!split)
        return pair;
    BoxBody copy = body;
    if (!(split->paired && split->kind4 != 4))
        left ? copy.InsetFace2(mode, split->thickness) : copy.InsetFace3(mode, split->thickness);
    pair.first = left ? copy.GetEdgeLine2() : copy.GetEdgeLine3();
    // Moving the body between the two reads sets the lines one piece thickness apart. Callers pass
    // face 4 for the front piece and face 5 for the back piece.
    copy.OffsetFace(depthFace, mode, depth);
    pair.second = left ? copy.GetEdgeLine2() : copy.GetEdgeLine3();
    return pair;
}

}  // namespace

double PlinthModel::FrontOffset(const BuildState& s) const
{
    // With an overlapped side the piece's rear face comes to lie at G + F, where BuildSupports
    // starts its supports: G 50, F 0 and thickness 16 give a front offset of 34 and a rear face at
    // 50. Without one, F itself is the offset.
    return s.Over() ? s.G - fRecord.GetPlinthThicknessFront() + s.F : s.F;
}

std::vector<const PlinthSplit*> PlinthModel::FrontSplits(const BuildState& s) const
{
    // Dividers standing behind the front piece, or a notched front, leave it whole.
    std::vector<const PlinthSplit*> splits;
    // The depth of the piece's rear face. With an offset of 34 and thickness 16 it is 50, so a
    // divider with a fitting offset of 40 splits the piece and one with 50 or more does not.
    const double behind = fRecord.GetPlinthThicknessFront() + FrontOffset(s);
    // The splits are pointers to the elements of s.dividers, so they hold only while the state
    // lives and that vector is left alone.
    for (const PlinthSplit& d : s.dividers)
        if (d.fittingOffset < behind && fRecord.GetPlinthNotchFront() == 0)
            splits.push_back(&d);
    return splits;
}

void PlinthModel::BuildFront(BuildState& s)
{
    CabinetUnit& unit = *fUnit;
    const PlinthRecord& r = fRecord;
    const double thickF = r.GetPlinthThicknessFront();
    const FillingsRecord* f = unit.GetFillingsModel() ? unit.GetFillingsModel()->GetRecord() : nullptr;

    // End offsets of both ends.
    auto endOffset = [&](bool left) {
        const int16_t code = left ? r.GetPlinthCornerFrontLeft() : r.GetPlinthCornerFrontRight();
        const int16_t pos = f ? (left ? f->GetPosLeft() : f->GetPosRight()) : 0;
        const bool scribe = pos == 1 || pos == 2;
        double width = f ? (left ? f->GetBreiteLinks() : f->GetBreiteRechts()) : 0.0;
        if (pos == 2 && f)
            width -= left ? f->GetUeberschlagLinks() : f->GetUeberschlagRechts();
        const bool hasSide = left ? unit.HasLeftSide() : unit.HasRightSide();
        const double S = s.sidesToFloor && hasSide ? (left ? unit.GetLeftSideThickness() : unit.GetRightSideThickness()) : 0.0;
        const double setback = left ? r.GetPlinthSetbackLeft() : r.GetPlinthSetbackRight();
        // The plain case, also taken whenever the sides run to the floor. With S 18 and setback 20
        // the offset is 38, or 18 with code 5, which leaves the setback out. At an overlapped side
        // with G 0 the gap alone counts.
        if ((code != 5 && !scribe) || s.sidesToFloor || code == 1 || code == 2) {
            double offset = code == 5 ? S : S + setback;
            if ((left ? s.overLeft : s.overRight) && s.G == 0)
                offset = left ? r.GetPlinthGapLeft() : r.GetPlinthGapRight();
            return offset;
        }
        const int16_t option = f ? (left ? f->GetDLBotDeckelOptionen() : f->GetDRBotDeckelOptionen()) : 0;
        // Reached only when the sides do not run to the floor, so S is 0 here. With code 5,
        // position 2, a Breite of 50 and an Ueberschlag of 20 the offset is -30, but 0 if the
        // option is 5. A negative setback is added on top; a positive one is ignored.
        double offset = scribe ? (code == 5 && option != 5 ? S - width : S) : S;
        if (setback < 0)
            offset += setback;
        return offset;
    };
    const double leftOffset = endOffset(true), rightOffset = endOffset(false);
    const double frontOffset = FrontOffset(s);
    // With an overlapped side the top face moves by the bottom board's thickness less the top gap:
    // board 19 and gap 3 give 16. Otherwise top and bottom stay where the slab has them.
    const double bottomInset = s.Over() ? unit.GetBottomBoardThickness() - r.GetPlinthGapTop() : 0.0;
    const double bottomOffset = s.Over() ? r.GetPlinthGapBottom() : 0.0;

    const std::vector<const PlinthSplit*> splits = FrontSplits(s);
    const std::vector<Segment> segments =
        MakeSegments(s.outline, splits, [&](const Extended2DPoly& o, double x, int side) { return s.Cut(o, x, side); });
    // When the sides run to the floor and the overlap option is set, front segments and their end
    // lines are not recorded. Unlike Over(), this does not ask whether a side exists.
    const bool recordEnds = !(s.sidesToFloor && r.HasPlinthOverSides());
    const int16_t codeL = r.GetPlinthCornerFrontLeft(), codeR = r.GetPlinthCornerFrontRight();

    for (const Segment& seg : segments) {
        // The divider that closes the segment decides through its plinthBefore; the last segment
        // asks the divider before it, and an undivided piece is built. A skipped first or last
        // segment leaves its corner's handle and joint lines cleared.
        if (!seg.Built())
            continue;
        BoxBody body = s.Slab(seg.outline, r.GetPlinthHeight(), r.HasPlinthBottomVertical());
        body.InsetFace0(s.mode, bottomInset);
        body.OffsetFace1(s.mode, bottomOffset);
        body.OffsetFace4(s.mode, frontOffset);
        if (seg.first)
            body.OffsetFace2(s.mode, leftOffset);
        if (seg.last)
            body.OffsetFace3(s.mode, rightOffset);
        BoundaryKinds kinds(BoundaryKinds::kAbsent);
        kinds.SetLeftKind(seg.first ? EndLetter(codeL) : seg.leftLetter);
        kinds.SetRightKind(seg.last ? EndLetter(codeR) : seg.rightLetter);
        BoundaryThicknesses t = PlinthThicknesses(r);
        if (seg.before)
            t.SetLeft(seg.before->thickness);
        if (seg.after)
            t.SetRight(seg.after->thickness);

        if (seg.first) {
            // The moves add up on one copy: by the front thickness, by the setback unless the code
            // is 4, then by the left thickness. The two lines are therefore one left thickness
            // apart. They stay as computed here if the piece fails or the code is 4 or 5.
            BoxBody copy = body;
            copy.OffsetFace4(s.mode, thickF);
            if (codeL != 4)
                copy.OffsetFace2(s.mode, r.GetPlinthSetbackLeft());
            EdgeLinePair pair;
            pair.first = copy.GetEdgeLine2();
            copy.OffsetFace2(s.mode, t.GetLeft());
            pair.second = copy.GetEdgeLine2();
            fPlinthJoints[0] = pair;
            if (s.sidesToFloor) {
                BoxBody c = body;
                EdgeLinePair side;
                if (r.HasPlinthOverSides()) {
                    c.OffsetFace4(s.mode, thickF);
                    side.first = c.GetEdgeLine2();
                    c.OffsetFace2(s.mode, unit.GetLeftSideThickness());
                } else {
                    side.first = c.GetEdgeLine2();
                    c.OffsetFace4(s.mode, thickF);
                }
                side.second = c.GetEdgeLine2();
                fSideJoints[0] = side;
            }
        }
        if (seg.last) {
            BoxBody copy = body;
            copy.OffsetFace4(s.mode, thickF);
            if (codeR != 4)
                copy.OffsetFace3(s.mode, r.GetPlinthSetbackRight());
            EdgeLinePair pair;
            pair.first = copy.GetEdgeLine3();
            copy.OffsetFace3(s.mode, t.GetRight());
            pair.second = copy.GetEdgeLine3();
            fPlinthJoints[1] = pair;
            if (s.sidesToFloor) {
                BoxBody c = body;
                EdgeLinePair side;
                if (r.HasPlinthOverSides()) {
                    c.OffsetFace4(s.mode, thickF);
                    side.first = c.GetEdgeLine3();
                    c.OffsetFace3(s.mode, unit.GetRightSideThickness());
                } else {
                    side.first = c.GetEdgeLine3();
                    c.OffsetFace4(s.mode, thickF);
                }
                side.second = c.GetEdgeLine3();
                fSideJoints[1] = side;
            }
        }
        PlinthSegment record;
        if (recordEnds) {
            record.leftEnd = SplitEndLines(body, s.mode, seg.before, true, 4, thickF);
            record.rightEnd = SplitEndLines(body, s.mode, seg.after, false, 4, thickF);
        }

        auto builder = PieceBuilder<10>(unit, kFrontKind);
        builder->SetBuildOptions(1, 0, 0, 0);
        builder->SetReferenceEdges(7, 6);
        // Ids of the dividers at the two ends; -1 marks the outer left end and -2 the outer right
        // one.
        builder->SetAuxValues(seg.before ? seg.before->id : -1, seg.after ? seg.after->id : -2, 0);
        CADObjectGroup piece(true);
        builder->BuildBodyType4(piece, s.mode, body, kinds, t, kPositionCode);
        if (!piece.IsValid())
            continue;
        s.group.AddMember(piece.GetHandle());
        record.object = piece.GetFirstMemberHandle();
        // The object of an outer piece goes to its corner slot. For codes other than 4 and 5 the
        // joint lines computed above are handed to the builder, to be replaced by edges of the
        // built piece.
        if (seg.first) {
            fCornerHandles[0] = record.object;
            if (codeL != 4 && codeL != 5)
                builder->GetPieceEdges(0, fPlinthJoints[0].first, &fPlinthJoints[0].second, nullptr, 4);
        }
        if (seg.last) {
            fCornerHandles[1] = record.object;
            if (codeR != 4 && codeR != 5)
                builder->GetPieceEdges(2, fPlinthJoints[1].first, &fPlinthJoints[1].second, nullptr, 6);
        }
        if (recordEnds)
            fFrontSegments.push_back(record);
    }
}

void PlinthModel::BuildBack(BuildState& s)
{
    CabinetUnit& unit = *fUnit;
    const PlinthRecord& r = fRecord;
    const double thickB = r.GetPlinthThicknessBack();
    auto endOffset = [&](bool left) {
        // Simpler than at the front: fillings and overlap play no part. S 18 and setback 20 give
        // 38, with code 5 just 18.
        const bool hasSide = left ? unit.HasLeftSide() : unit.HasRightSide();
        const double S = s.sidesToFloor && hasSide ? (left ? unit.GetLeftSideThickness() : unit.GetRightSideThickness()) : 0.0;
        const int16_t code = left ? r.GetPlinthCornerBackLeft() : r.GetPlinthCornerBackRight();
        return code == 5 ? S : S + (left ? r.GetPlinthSetbackLeft() : r.GetPlinthSetbackRight());
    };
    const double leftOffset = endOffset(true), rightOffset = endOffset(false);
    // Every divider splits the back piece, also one that FrontSplits leaves out for the front, so
    // the two rows can have different numbers of segments.
    std::vector<const PlinthSplit*> splits;
    for (const PlinthSplit& d : s.dividers)
        splits.push_back(&d);
    const std::vector<Segment> segments =
        MakeSegments(s.outline, splits, [&](const Extended2DPoly& o, double x, int side) { return s.Cut(o, x, side); });
    const int16_t codeL = r.GetPlinthCornerBackLeft(), codeR = r.GetPlinthCornerBackRight();

    for (const Segment& seg : segments) {
        if (!seg.Built())
            continue;
        BoxBody body = s.Slab(seg.outline, r.GetPlinthHeight(), r.HasPlinthBottomVertical());
        body.OffsetFace5(s.mode, r.GetPlinthSetbackBack());
        if (seg.first)
            body.OffsetFace2(s.mode, leftOffset);
        if (seg.last)
            body.OffsetFace3(s.mode, rightOffset);
        BoundaryKinds kinds(BoundaryKinds::kAbsent);
        kinds.SetLeftKind(seg.first ? EndLetter(codeL) : seg.leftLetter);
        kinds.SetRightKind(seg.last ? EndLetter(codeR) : seg.rightLetter);
        BoundaryThicknesses t = PlinthThicknesses(r);
        if (seg.before)
            t.SetLeft(seg.before->thickness);
        if (seg.after)
            t.SetRight(seg.after->thickness);
        for (const bool left : {true, false}) {
            if (left ? !seg.first : !seg.last)
                continue;
            const int face = left ? 2 : 3;
            auto line = [left](const BoxBody& b) { return left ? b.GetEdgeLine6() : b.GetEdgeLine7(); };
            BoxBody copy = body;
            copy.OffsetFace5(s.mode, thickB);
            if ((left ? codeL : codeR) != 4)
                copy.OffsetFace(face, s.mode, left ? r.GetPlinthSetbackLeft() : r.GetPlinthSetbackRight());
            EdgeLinePair pair;
            pair.first = line(copy);
            copy.OffsetFace(face, s.mode, left ? t.GetLeft() : t.GetRight());
            pair.second = line(copy);
            fPlinthJoints[left ? 2 : 3] = pair;
            if (s.sidesToFloor) {
                // The first line is moved in by the back thickness and the second lies on the body
                // as built, the reverse of the front's order without overlap.
                BoxBody c = body;
                c.OffsetFace5(s.mode, thickB);
                fSideJoints[left ? 2 : 3] = {line(c), line(body)};
            }
        }
        PlinthSegment record;
        record.leftEnd = SplitEndLines(body, s.mode, seg.before, true, 5, thickB);
        record.rightEnd = SplitEndLines(body, s.mode, seg.after, false, 5, thickB);

        auto builder = PieceBuilder<13>(unit, kBackKind);
        builder->SetBuildOptions(4, 5, 0, 1);
        builder->SetReferenceEdges(3, 0);
        builder->SetAngleOffsets(kHalfPi, 0, 0);
        builder->SetAuxValues(seg.before ? seg.before->id : -1, seg.after ? seg.after->id : -2, 0);
        CADObjectGroup piece(true);
        builder->BuildBodyType5(piece, s.mode, body, kinds, t, kPositionCode);
        if (!piece.IsValid())
            continue;
        s.group.AddMember(piece.GetHandle());
        record.object = piece.GetFirstMemberHandle();
        if (seg.first) {
            fCornerHandles[2] = record.object;
            if (codeL != 4 && codeL != 5)
                builder->GetPieceEdges(4, fPlinthJoints[2].first, &fPlinthJoints[2].second, nullptr, 0);
        }
        if (seg.last) {
            fCornerHandles[3] = record.object;
            if (codeR != 4 && codeR != 5)
                builder->GetPieceEdges(6, fPlinthJoints[3].first, &fPlinthJoints[3].second, nullptr, 2);
        }
        fBackSegments.push_back(record);
    }
}

// The side pieces are not split at dividers and leave no records in the model. Their ends match
// the front and back pieces through the corner codes, so a change to a code's meaning must be made
// in all three methods.
void PlinthModel::BuildSide(BuildState& s, bool left)
{
    CabinetUnit& unit = *fUnit;
    const PlinthRecord& r = fRecord;
    const bool hasSide = left ? unit.HasLeftSide() : unit.HasRightSide();
    const double sideThickness = left ? unit.GetLeftSideThickness() : unit.GetRightSideThickness();
    const int16_t frontCode = left ? r.GetPlinthCornerFrontLeft() : r.GetPlinthCornerFrontRight();
    const int16_t backCode = left ? r.GetPlinthCornerBackLeft() : r.GetPlinthCornerBackRight();

    // How far a double side behind the unit, or its back, reaches past the back.
    double allowance = 0;
    const FillingsRecord* f = unit.GetFillingsModel() ? unit.GetFillingsModel()->GetRecord() : nullptr;
    const double overhang = f && (left ? f->GetDoppelseiteLinks() : f->GetDoppelseiteRechts()) != 0
                                ? (left ? f->GetDLUeberstandHinten() : f->GetDRUeberstandHinten())
                                : 0.0;
    // Code 5 takes the overhang alone. Code 3 with a back takes the larger value, so an overhang
    // of 12 and a back allowance of 18 give 18. Other codes, and code 3 without a back, give 0.
    if (backCode == 5)
        allowance = overhang;
    else if (backCode == 3 && unit.HasBack())
        allowance = std::max(overhang, unit.GetBackDepthAllowance());

    BoxBody body = s.Slab(s.outline, r.GetPlinthHeight(), r.HasPlinthBottomVertical());
    const double setback = left ? r.GetPlinthSetbackLeft() : r.GetPlinthSetbackRight();
    // With setback 20 and a side of 18 that runs to the floor the move is 38, the same as the
    // plain end offset in BuildFront.
    body.OffsetFace(left ? 2 : 3, s.mode, setback + (s.sidesToFloor && hasSide ? sideThickness : 0.0));
    body.OffsetFace4(s.mode, s.Over() ? s.G : s.F);
    if (backCode != 3)
        body.OffsetFace5(s.mode, r.GetPlinthSetbackBack());
    body.InsetFace5(s.mode, allowance);

    BoundaryKinds kinds(BoundaryKinds::kAbsent);
    // An overlapping front piece stands before the side pieces, so their front end is 'P' whatever
    // the corner code says.
    kinds.SetFrontKind(s.Over() ? 'P' : SideLetter(frontCode));
    kinds.SetBackKind(SideLetter(backCode));
    const BoundaryThicknesses t = PlinthThicknesses(r);
    CADObjectGroup piece(true);
    if (left) {
        auto builder = PieceBuilder<11>(unit, kLeftKind);
        builder->SetBuildOptions(8, 0, 0, 0);
        builder->SetAngleOffsets(0, kHalfPi, 0);
        builder->SetReferenceEdges(10, 2);
        builder->BuildBodyType2(piece, s.mode, body, kinds, t, kPositionCode);
    } else {
        auto builder = PieceBuilder<12>(unit, kRightKind);
        builder->SetBuildOptions(2, 9, 0, 1);
        builder->SetAngleOffsets(kHalfPi, 0, 0);
        builder->SetReferenceEdges(11, 4);
        builder->BuildBodyType3(piece, s.mode, body, kinds, t, kPositionCode);
    }
    if (piece.IsValid())
        s.group.AddMember(piece.GetHandle());
}

void PlinthModel::BuildSupports(BuildState& s)
{
    CabinetUnit& unit = *fUnit;
    const PlinthRecord& r = fRecord;
    const double height = r.GetPlinthHeight() - r.GetCenterShrink();
    const double thickC = r.GetPlinthThicknessCentre();
    // Built only for its x range, which bounds the support places; each support gets a body of its
    // own below.
    BoxBody whole = s.Slab(s.outline, height, r.HasPlinthBottomVertical());
    whole.UpdateBounds();
    const std::vector<const PlinthSplit*> splits = FrontSplits(s);
    for (const double x : CentreSupportPlaces(s.outline, whole.GetMinX(), whole.GetMaxX())) {
        // Not under a front segment without plinth: the segment it stands in ends at the first split past x.
        const PlinthSplit* next = nullptr;
        // Uses the same closing edge as MakeSegments: for a divider of thickness 20 at x 500, a
        // support at 505 still belongs to the segment on its left, since that one ends at 510.
        for (const PlinthSplit* d : splits)
            if (x < d->x + d->Half()) {
                next = d;
                break;
            }
        // Past the last split its plinthAfter decides; without splits the support is built.
        const bool plinth = next ? next->plinthBefore : splits.empty() || splits.back()->plinthAfter;
        if (!plinth)
            continue;
        // The part right of x is kept, so the support's left face stands at x and its thickness is
        // given as the left thickness, as for a left side piece.
        BoxBody body = s.Slab(s.Cut(s.outline, x, 1), height, r.HasPlinthBottomVertical());
        body.OffsetFace4(s.mode, s.Over() ? s.F + s.G : s.F);
        BoundaryKinds kinds(BoundaryKinds::kAbsent);
        kinds.SetFrontKind(s.Over() ? 'P' : 'I');
        // Without a back piece the support keeps the outline's depth and the default kind at its
        // back.
        if (r.HasPlinthBuildBack()) {
            body.OffsetFace5(s.mode, r.GetPlinthSetbackBack());
            kinds.SetBackKind('I');
        }
        BoundaryThicknesses t;
        t.SetFront(r.GetPlinthThicknessFront());
        t.SetBack(r.GetPlinthThicknessBack());
        t.SetLeft(thickC);
        auto builder = PieceBuilder<14>(unit, kCentreKind);
        builder->SetBuildOptions(2, 9, 0, 1);
        builder->SetAngleOffsets(kHalfPi, 0, 0);
        builder->SetAuxValues(0, 0, x);
        CADObjectGroup piece(true);
        builder->BuildBodyType2(piece, s.mode, body, kinds, t, kPositionCode);
        PlinthSupport support;
        support.x = x;
        // A failed build still leaves a support with its x but no object from the build, so
        // fSupports has an entry for each place that passed the plinth test.
        if (piece.IsValid()) {
            s.group.AddMember(piece.GetHandle());
            support.object = piece.GetFirstMemberHandle();
            // The pins into its ends stand between the two edges of each end, across its thickness.
            builder->GetPieceEdges(0, support.front.first, &support.back.first, nullptr, 4);
            builder->GetPieceEdges(2, support.front.second, &support.back.second, nullptr, 6);
        }
        fSupports.push_back(support);
    }
}
