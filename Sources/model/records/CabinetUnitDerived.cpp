// Values of a unit that combine several sub-models: part thicknesses by kind, the four carcass corners,
// inner heights, and the insets that reduce the outline before the carcass is built.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/unit/InteriorModel.h"
#include "model/unit/TopModel.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/FrontTreeNodes.h"
#include "model/records/UnitFrontDivision.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/BackModel.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/FittingList.h"
#include "model/unit/PlinthModel.h"
#include "model/unit/MaterialManager.h"
#include "model/materials/Platten.h"

namespace {

// Kinds run from 0 to 71. Outside that range GetPartThickness answers with the bottom board,
// SetPartThickness does nothing and HasPartOfKind says no.
constexpr int16_t kLastTableKind = 71;

// The group decides which sub-model HasPartOfKind asks. For thicknesses only Front matters: it is
// the one group whose values SetPartThickness writes to the front tree.
enum class KindGroup { Carcass, None, FrontOnly, Cover, Plinth, Back, Fillings, Interior, InteriorFront, Front };

// Whatever is not listed falls to Front. A new part kind that does not belong to the front tree
// therefore needs a case here, or its thickness will be looked up and stored there.
KindGroup GroupOf(int16_t kind)
{
    switch (kind) {
    case 0: case 1: case 31: case 32:
        return KindGroup::Carcass;
    case 4: case 12: case 21:
        return KindGroup::None;
    case 54: case 59: case 60: case 61:
        return KindGroup::FrontOnly;
    case 6: case 29:
        return KindGroup::Cover;
    case 7: case 37: case 38: case 39: case 40:
        return KindGroup::Plinth;
    case 8: case 27: case 28: case 42:
        return KindGroup::Back;
    case 9: case 10: case 34: case 35: case 36: case 48: case 49: case 50: case 51: case 52: case 53:
        return KindGroup::Fillings;
    case 26: case 41: case 43: case 56:
        return KindGroup::Interior;
    case 57: case 58:
        return KindGroup::InteriorFront;
    default:
        return KindGroup::Front;
    }
}

// The plain front boards (doors, drawer fronts, blind fronts), whose thickness the front tree keeps.
bool IsFrontBoardKind(int16_t kind) { return kind == 3 || kind == 16 || kind == 62; }

// The sub-models' thickness fields by part kind: the finished bottom of the top model, the nailers and the
// finished back of the back model, the scribes' boards and strips, the interior's stretchers and frames.
struct ModelThickness {
    int16_t kind;
    double (*get)(const CabinetUnit&);
    void (*set)(CabinetUnit&, double);
};

// Pastes the field name onto Get and Set and wraps both in lambdas without captures, which convert
// to the plain function pointers of the struct. The getter casts const away only to reach the
// model and then just reads.
#define LW_THICKNESS(kind, model, Field)                                                                    \
    ModelThickness{kind, [](const CabinetUnit& u) { return const_cast<CabinetUnit&>(u).model()->GetRecord()->Get##Field(); },           \
                   [](CabinetUnit& u, double v) { u.model()->GetRecord()->Set##Field(v); }}

// A kind should have one row only, as the search returns the first match. Kinds such as 6, 7 and 8
// have none because the switches in GetPartThickness and SetPartThickness handle them before the
// table is searched.
const ModelThickness kModelThicknesses[] = {
    LW_THICKNESS(29, GetTopModel, BottomCoverThickness),
    LW_THICKNESS(27, GetBackModel, TopNailerThickness),
    LW_THICKNESS(28, GetBackModel, FinishedBackThickness),
    LW_THICKNESS(42, GetBackModel, BottomNailerThickness),
    LW_THICKNESS(9, GetFillingsModel, BlendenstaerkeL),
    LW_THICKNESS(34, GetFillingsModel, BlendenstaerkeR),
    LW_THICKNESS(35, GetFillingsModel, BlendenstaerkeT),
    LW_THICKNESS(10, GetFillingsModel, DSstaerkeL),
    LW_THICKNESS(36, GetFillingsModel, DSstaerkeR),
    LW_THICKNESS(48, GetFillingsModel, KranzBlendestaerkeL),
    LW_THICKNESS(49, GetFillingsModel, KranzBlendestaerkeR),
    LW_THICKNESS(50, GetFillingsModel, KranzBlendestaerkeH),
    LW_THICKNESS(51, GetFillingsModel, BlendenLeistestaerkeL),
    LW_THICKNESS(52, GetFillingsModel, BlendenLeistestaerkeR),
    LW_THICKNESS(53, GetFillingsModel, BlendenLeistestaerkeT),
    LW_THICKNESS(26, GetInteriorModel, FrontTraverseThickness),
    LW_THICKNESS(41, GetInteriorModel, BackTraverseThickness),
    LW_THICKNESS(43, GetInteriorModel, FaceFrameThicknessH),
    LW_THICKNESS(56, GetInteriorModel, FaceFrameThicknessV),
    LW_THICKNESS(57, GetInteriorModel, FrontFrameThicknessH),
    LW_THICKNESS(58, GetInteriorModel, FrontFrameThicknessV),
};

#undef LW_THICKNESS

const ModelThickness* ModelThicknessOf(int16_t kind)
{
    for (const ModelThickness& m : kModelThicknesses)
        if (m.kind == kind)
            return &m;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Part thicknesses

double CabinetUnit::GetPartThickness(int16_t kind) const
{
    // The sources are tried in a fixed order: the unit's own values, the sub-model table, the
    // front tree, and last the board of the material. Kind 27 is found in the table, while kind 3
    // passes both switch and table and goes to the tree.
    if (kind < 0 || kind > kLastTableKind)
        return GetBottomBoardThickness();
    switch (kind) {
    case 0: return GetLeftSideThickness();
    case 1: return GetBottomBoardThickness();
    case 31: return GetRightSideThickness();
    case 32: return GetTopBoardThickness();
    case 6: return GetTopCoverThickness();
    case 7: return GetPlinthThicknessFront();
    case 37: return GetPlinthThicknessLeft();
    case 38: return GetPlinthThicknessRight();
    case 39: return GetPlinthThicknessBack();
    case 40: return GetPlinthThicknessCentre();
    case 8: return GetBackThickness();
    // Handled here because kind 54 is not in the Front group and would otherwise end at the bottom
    // board below. It gets no material fallback: without a tree the answer is 0.
    case 54: return GetFrontPartThickness(kind);
    default: break;
    }
    if (const ModelThickness* m = ModelThicknessOf(kind))
        return m->get(*this);
    // Kinds with neither a case, a table row nor a place in the front tree, such as 4 or 59, count
    // as thick as the bottom board.
    if (GroupOf(kind) != KindGroup::Front)
        return GetBottomBoardThickness();
    // Reading does not build a missing tree. In that case t stays 0 and the material decides.
    FrontNode* root = HasFrontDivision() ? GetFrontNode() : nullptr;
    double t = 0;
    if (root)
        t = IsFrontBoardKind(kind) ? FrontTreeNodes::FrontBoardThickness()(*root, kind)
                                   : FrontTreeNodes::PartThickness()(*root, kind);
    // Zero stands for a thickness that is not set, so it leads on to the material and is not
    // returned as a result.
    if (t != 0)
        return t;
    // A part without a thickness of its own is as thick as its material's board, as the front code writer
    // fills it in.
    const MaterialTemplate* material = fMaterials ? fMaterials->GetEntry(kind) : nullptr;
    return material ? GetBoardThicknessById(material->GetArticleNo(), 0) : 0.0;
}

// Follows the same order as GetPartThickness but has no fallback: a kind without a place of its
// own, such as 4 or 59, is silently ignored. Kind 54 is not written here either;
// SetFrontPartThickness reaches it in the tree.
void CabinetUnit::SetPartThickness(int16_t kind, double value)
{
    if (kind < 0 || kind > kLastTableKind)
        return;
    switch (kind) {
    case 0: SetLeftSideThickness(value); return;
    case 1: SetBottomBoardThickness(value); return;
    case 31: SetRightSideThickness(value); return;
    case 32: SetTopBoardThickness(value); return;
    case 6: SetTopCoverThickness(value); return;
    case 7: SetPlinthThicknessFront(value); return;
    case 37: SetPlinthThicknessLeft(value); return;
    case 38: SetPlinthThicknessRight(value); return;
    case 39: SetPlinthThicknessBack(value); return;
    case 40: SetPlinthThicknessCentre(value); return;
    case 8: SetBackThickness(value); return;
    default: break;
    }
    if (const ModelThickness* m = ModelThicknessOf(kind)) {
        m->set(*this, value);
        return;
    }
    if (GroupOf(kind) != KindGroup::Front)
        return;
    // Into the front tree and from there into the front code.
    if (value > 0 && HasFrontDivision() && fFrontModel) {
        // Unlike reading, writing needs the tree, so a missing one is built first. GetFrontNode
        // may still return null afterwards, hence the check.
        EnsureFrontTree();
        FrontNode* root = GetFrontNode();
        if (!root)
            return;
        // The front code is rewritten only if the setter returns true. Without that step the new
        // value would stand in the tree alone.
        if (IsFrontBoardKind(kind) ? FrontTreeNodes::SetFrontBoardThickness()(*root, kind, value)
                                   : FrontTreeNodes::SetPartThickness()(*root, kind, value))
            UnitFrontDivision::StoreTreeAsFrontCode()(*fFrontModel);
    }
}

// Gives the tree's value alone, with no material fallback: 0 if there is no front division or no
// tree yet.
double CabinetUnit::GetFrontPartThickness(int16_t kind) const
{
    FrontNode* root = HasFrontDivision() ? GetFrontNode() : nullptr;
    return root ? FrontTreeNodes::PartThickness()(*root, kind) : 0.0;
}

// Changes the tree only and lets zero and negative values through. The front code does not follow
// until the tree is stored into it, as SetPartThickness does itself.
void CabinetUnit::SetFrontPartThickness(int16_t kind, double value)
{
    FrontNode* root = HasFrontDivision() ? GetFrontNode() : nullptr;
    if (root)
        FrontTreeNodes::SetPartThickness()(*root, kind, value);
}

bool CabinetUnit::FrontTreeAsksForCarcass() const
{
    FrontNode* root = HasFrontDivision() ? GetFrontNode() : nullptr;
    return root && FrontTreeNodes::AsksForCarcass()(*root);
}

// For covers, plinth and back the unit's own flag comes first, so a part still described in the
// sub-model does not count once the whole assembly is switched off. Fillings and interior have no
// such flag and answer directly.
bool CabinetUnit::HasPartOfKind(int16_t kind) const
{
    if (kind < 0 || kind > kLastTableKind)
        return false;
    switch (GroupOf(kind)) {
    case KindGroup::Carcass: return fCarcass->HasBoardOfKind(kind);
    case KindGroup::None: return false;
    case KindGroup::Cover: return HasCover() && fTopModel->HasPart(kind);
    case KindGroup::Plinth: return HasPlinth() && fPlinthModel->HasPart(kind);
    case KindGroup::Back: return HasBack() && fBackModel->HasPart(kind);
    case KindGroup::Fillings: return fFillingsModel->HasPartKind(uint32_t(kind));
    case KindGroup::Interior: return fInteriorModel->HasPart(kind);
    default: {
        // The front kinds: whether the front tree builds a part of the kind.
        FrontNode* root = GetFrontNode();
        return root && FrontTreeNodes::UsesPartKind()(*root, kind);
    }
    }
}

// ---------------------------------------------------------------------------------------------------
// Corners

double CabinetUnit::GetCornerConnectorDistance(char corner, char jointKind) const
{
    // Each of the four corners keeps three distances: one for joint 'B', one for the mitre letters
    // listed here, and one for everything else. Corner 'L' with joint 'S' thus takes the
    // side-through distance of the bottom left. The letters m, s, u and c appear both as joint
    // kinds here and as piece letters in the switch below, and the two uses must be kept apart.
    const bool mitre = jointKind == 'G' || jointKind == 'm' || jointKind == 's' || jointKind == 'u' || jointKind == 'c';
    switch (corner) {
    case 'L':
        return jointKind == 'B' ? GetConnectorDistanceBottomLeft()
             : mitre            ? GetConnectorDistanceBottomLeftMitre()
                                : GetConnectorDistanceBottomLeftSideThrough();
    case 'l':
        return jointKind == 'B' ? GetConnectorDistanceTopLeft()
             : mitre            ? GetConnectorDistanceTopLeftMitre()
                                : GetConnectorDistanceTopLeftSideThrough();
    case 'R':
        return jointKind == 'B' ? GetConnectorDistanceBottomRight()
             : mitre            ? GetConnectorDistanceBottomRightMitre()
                                : GetConnectorDistanceBottomRightSideThrough();
    case 'r':
        return jointKind == 'B' ? GetConnectorDistanceTopRight()
             : mitre            ? GetConnectorDistanceTopRightMitre()
                                : GetConnectorDistanceTopRightSideThrough();
    // The piece letters have mitre distances of their own.
    case 'm': return mitre ? GetConnectorDistanceLeftIntra() : 0.0;
    case 's': return mitre ? GetConnectorDistanceRightIntra() : 0.0;
    case 'u': return mitre ? GetConnectorDistanceTopIntra() : 0.0;
    case 'c': return mitre ? GetConnectorDistanceBottomIntra() : 0.0;
    default:
        return 0.0;
    }
}

// Only a board that runs over its side, joint 'B', can overhang; a value stored for another joint
// is ignored.
double CabinetUnit::GetCornerShelfOverhang(char corner) const
{
    if (GetCornerJointKind(corner) != 'B')
        return 0.0;
    // The corner letters as GetCornerJointKind reads them.
    switch (corner) {
    // Several letters name the same corner: L, b and n the bottom left, l and t the top left, R
    // and o the bottom right, r the top right.
    case 'L': case 'b': case 'n': return GetShelfOverhangLeftBottom();
    case 'l': case 't': return GetShelfOverhangLeftTop();
    case 'R': case 'o': return GetShelfOverhangRightBottom();
    case 'r': return GetShelfOverhangRightTop();
    default: return 0.0;
    }
}

// Knows the four plain corner letters only. Any other letter tests as neither bottom nor left and
// gets the top right values, so aliases must be mapped first, as GetCornerMitreAngle does.
void CabinetUnit::GetCornerBoardThicknesses(char corner, double& board, double& side) const
{
    const bool bottom = corner == 'L' || corner == 'R';
    const bool left = corner == 'L' || corner == 'l';
    board = bottom ? GetBottomBoardThickness() : GetTopBoardThickness();
    side = left ? GetLeftSideThickness() : GetRightSideThickness();
}

// Gives the angle, in degrees, of the mitre through a corner where two boards of possibly
// different thickness meet. Equal thicknesses halve the corner: at 90 degrees with 19 and 19 it is
// atan2(19, 19), or 45. With a board of 25 and a side of 19 it is atan2(19, 25), about 37.2.
double CabinetUnit::GetCornerMitreAngle(char corner, double cornerAngle) const
{
    constexpr double kDegrees = 57.29577951308232;
    const double phi = cornerAngle / kDegrees;
    // At 0 or 180 degrees the two boards are parallel and have no mitre. The negated comparison
    // also catches an angle that is not a number, which a plain "less than" would let through.
    if (!(std::fabs(std::sin(phi)) > 1e-9))
        return 0.0;
    // Equal starting values mean that an unknown corner letter gets half the corner angle.
    double board = 1, side = 1;
    switch (corner) {
    case 'L': case 'b': case 'n': GetCornerBoardThicknesses('L', board, side); break;
    case 'R': case 'o': GetCornerBoardThicknesses('R', board, side); break;
    case 'l': case 't': GetCornerBoardThicknesses('l', board, side); break;
    case 'r': GetCornerBoardThicknesses('r', board, side); break;
    default: break;
    }
    // With no thickness on either board there is no direction to compute. One zero is allowed: a
    // side of 0 gives an angle of 0.
    if (board <= 0 && side <= 0)
        return 0.0;
    return std::atan2(side * std::sin(phi), board + side * std::cos(phi)) * kDegrees;
}

// A corner counts only if both its side and its board exist. A unit without a complete corner
// therefore gets true for whatever kind is asked.
bool CabinetUnit::AllCornersOfKind(char jointKind) const
{
    struct Corner {
        char letter;
        bool side;
        bool board;
    };
    const Corner corners[4] = {{'L', HasLeftSide(), HasBottomBoard()}, {'l', HasLeftSide(), HasTopBoard()},
                               {'R', HasRightSide(), HasBottomBoard()}, {'r', HasRightSide(), HasTopBoard()}};
    for (const Corner& c : corners)
        if (c.side && c.board && GetCornerJointKind(c.letter) != jointKind)
            return false;
    return true;
}

// The answer is stored in the interior record, not with the corner kinds. An unknown letter gives
// 'x', which DeriveCornerDirections passes over.
char CabinetUnit::GetCornerFittingSide(char corner) const
{
    const InteriorRecord* interior = fInteriorModel->GetRecord();
    switch (corner) {
    case 'L': case 'b': case 'n': return interior->GetConnectorPositionLB();
    case 'l': case 't': return interior->GetConnectorPositionLT();
    case 'R': case 'o': return interior->GetConnectorPositionRB();
    case 'r': return interior->GetConnectorPositionRT();
    default: return 'x';
    }
}

void CabinetUnit::SetAllCornerKinds(char jointKind)
{
    SetCornerKindBottomLeft(jointKind);
    SetCornerKindTopLeft(jointKind);
    SetCornerKindBottomRight(jointKind);
    SetCornerKindTopRight(jointKind);
    // The mitre distances belong to mitred corners only: none is left to place connectors by elsewhere.
    if (jointKind != 'G') {
        // Only 'G' keeps these four distances. The other joint letters that
        // GetCornerConnectorDistance treats as mitres clear them as well.
        SetConnectorDistanceTopLeftMitre(0);
        SetConnectorDistanceBottomLeftMitre(0);
        SetConnectorDistanceTopRightMitre(0);
        SetConnectorDistanceBottomRightMitre(0);
    } else if (GetFittings()) {
        // Runs after the new kinds are set. The plain corner letters are enough, as these four
        // name each corner once.
        for (const char corner : {'l', 'r', 'L', 'R'})
            GetFittings()->GetList().RemoveFittingsUnfitForMitre(corner);
    }
    // Has to come last, because it reads the corner kinds back and acts on those with 'S' only.
    DeriveCornerDirections();
}

void CabinetUnit::DeriveCornerDirections()
{
    // A corner whose side runs through takes its connectors' direction from the side they are fitted from.
    for (const char corner : {'l', 'r', 'L', 'R'}) {
        if (GetCornerJointKind(corner) != 'S')
            continue;
        const bool top = corner == 'l' || corner == 'r';
        // The same fitting side means opposite directions above and below: 'i' gives 'o' at the
        // top corners and 'u' at the bottom ones, 'a' the reverse. Any other answer leaves the
        // stored direction as it was.
        switch (GetCornerFittingSide(corner)) {
        case 'i': SetCornerDirection(corner, top ? 'o' : 'u'); break;
        case 'a': SetCornerDirection(corner, top ? 'u' : 'o'); break;
        default: break;
        }
    }
}

// The shape is tested first: without a rectangular outline and corners free of 'G' the answer is
// no, whatever the front asks for. After that a plinth notch at the front or back is enough, and
// notch values count only while there is a plinth.
bool CabinetUnit::NeedsFrontCarcass(Extended2DPoly* outline) const
{
    if (!HasRectangularCorners(outline))
        return false;
    if (HasPlinth() && (GetPlinthNotchFront() != 0 || GetPlinthNotchBack() != 0))
        return true;
    return FrontTreeAsksForCarcass();
}

namespace {
bool BackTakesAllowance(int16_t kind) { return kind == 7 || kind == 3 || kind == 2; }
}  // namespace

// The question is put for one board at a time, because a back let into the top board may still
// stop short of the bottom one. A back let into the board asked about takes no allowance there.
bool CabinetUnit::TakesBackDepthAllowance(bool topBoard) const
{
    return HasBack() && BackTakesAllowance(GetBackKind()) && !(topBoard ? IsBackInTopBoard() : IsBackInBottomBoard());
}

// The front traverse asks about the top board and GetInteriorBackDepth about the bottom board, so
// one back can affect them differently. If the back is let into the top board only, the front
// depth stays as stored and the back depth grows by the allowance.
double CabinetUnit::GetInteriorFrontDepth() const
{
    return GetFrontTraverseDepth() + (TakesBackDepthAllowance(true) ? GetBackDepthAllowance() : 0.0);
}

double CabinetUnit::GetInteriorBackDepth() const
{
    return GetBackTraverseDepth() + (TakesBackDepthAllowance(false) ? GetBackDepthAllowance() : 0.0);
}

void CabinetUnit::SetOutlineFromCarcass(Extended2DPoly& outline)
{
    // The carcass values are written back unchanged; the outline takes them by its kind and is normalised.
    SetDimensions(outline, GetWidth(), GetHeight(), GetDepth());
    SaveOutline(&outline);
}

// A missing outline counts as not rectangular. Among the joint kinds only 'G' rules a corner out;
// the other mitre letters pass.
bool CabinetUnit::HasRectangularCorners(Extended2DPoly* outline) const
{
    if (!outline || !outline->IsRectangular())
        return false;
    for (char corner : {'L', 'l', 'R', 'r'})
        if (GetCornerJointKind(corner) == 'G')
            return false;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Heights

double CabinetUnit::GetBottomInsetLeft() const
{
    // Joint 'B' is tested first and wins over the plinth. With a board of 19 and a plinth of 100
    // the result is -19 for 'B', and 100 for another joint when the sides run down to the bottom.
    // The negative sign tells the two cases apart.
    if (GetCornerKindBottomLeft() == 'B')
        return -GetBottomBoardThickness();
    return HasPlinth() && HasSidesToBottom() ? GetPlinthHeight() : 0.0;
}

double CabinetUnit::GetBottomInsetRight() const
{
    if (GetCornerKindBottomRight() == 'B')
        return -GetBottomBoardThickness();
    return HasPlinth() && HasSidesToBottom() ? GetPlinthHeight() : 0.0;
}

// Starts from the full height and takes off what lies above and below the space on one side. For a
// polygon kind other than 2, with a height of 720, a plinth of 100 with sides to the bottom, a top
// board of 19 on joint 'B', no front traverse and a divisor of 1, it is 720 + 100 - 19 = 801. The
// bottom board is not taken off there, because the sides run past it.
double CabinetUnit::InnerHeight(bool left, Extended2DPoly* outline, bool useOutline, double factor, double divisor)
{
    double h = GetHeight();
    // An outline of kind 1 can have sides of different height, so the side's own edge is measured:
    // code 3 on the left, 4 on the right. The unit's height remains if that edge is not found.
    if (useOutline && outline && outline->GetKind() == 1 && outline->GetVertexCount() > 3)
        h = GetOutlineSideHeight(*outline, left ? 3 : 4, h);
    if (GetPolygonKind() == 2) {
        if (HasPlinth() && !HasSidesToBottom())
            h -= GetPlinthHeight();
        const double top = GetTopInset(outline);
        // The top inset is always taken off, but scaled in opposite ways on the two sides. With an
        // inset of 30 and a factor of 2 the left loses 60 and the right 15; a factor of -2 swaps
        // them. The threshold of 0.01 keeps the divisions away from zero.
        if (!useOutline || std::fabs(factor) <= 0.01)
            h -= top;
        else if (left)
            h += factor > 0 ? -factor * top : top / factor;
        else
            h += factor <= 0 ? factor * top : -top / factor;
    } else if (HasPlinth() && HasSidesToBottom()) {
        h += GetPlinthHeight();
    }
    // The divisor scales only the parts at the top, so 2 takes off half their thickness; it must
    // not be 0. The bottom board below is taken off whole.
    if (GetCornerJointKind(left ? 'l' : 'r') == 'B') {
        if (HasTopBoard())
            h -= GetTopBoardThickness() / divisor;
        if (HasFrontTraverse())
            h -= GetFrontTraverseThickness() / divisor;
    }
    if (HasBottomBoard() && GetCornerJointKind(left ? 'L' : 'R') == 'B' && (!HasPlinth() || !HasSidesToBottom()))
        h -= GetBottomBoardThickness();
    return h;
}

double CabinetUnit::GetInnerHeightLeft(Extended2DPoly* outline, bool useOutline, double factor, double divisor)
{
    return InnerHeight(true, outline, useOutline, factor, divisor);
}

double CabinetUnit::GetInnerHeightRight(Extended2DPoly* outline, bool useOutline, double factor, double divisor)
{
    return InnerHeight(false, outline, useOutline, factor, divisor);
}

// Measures the vertical extent between the two ends of the side. The direction in which the
// outline is drawn does not matter: 0 to 720 and 720 to 0 both give 720.
double CabinetUnit::GetOutlineSideHeight(const Extended2DPoly& outline, int32_t sideCode, double fallback)
{
    int index = 0;
    if (!outline.FindSide(sideCode, index))
        return fallback;
    return std::fabs(outline.GetEndPoint(index).y - outline.GetStartPoint(index).y);
}

// Goes the other way from InnerHeight and adds the parts back onto a height, judging the joints by
// the left corners alone. For polygon kind 2, with a height of 700, a plinth of 100 below the
// sides, a bottom board of 19 on joint 'B' and no top inset, the level is 819. A top board of 19
// on joint 'B' makes it 838.
double CabinetUnit::GetBottomLevel(double height, Extended2DPoly* outline)
{
    double level = height;
    const bool bottomJoint = HasBottomBoard() && GetCornerKindBottomLeft() == 'B';
    if (GetPolygonKind() == 2) {
        if (HasPlinth() && !HasSidesToBottom())
            level += GetPlinthHeight();
        if (bottomJoint)
            level += GetBottomBoardThickness();
        level += GetTopInset(outline);
    } else {
        if (bottomJoint)
            level += GetBottomBoardThickness();
        if (HasPlinth() && HasSidesToBottom())
            level -= GetPlinthHeight();
    }
    // A top board on joint 'B' ends the sum, so the traverses count only where there is none.
    if (HasTopBoard() && GetCornerKindTopLeft() == 'B')
        return level + GetTopBoardThickness();
    // Front and back traverse lie at the same height, so the thicker one decides and they are not
    // added up.
    if (HasAnyTraverse() && fInteriorModel->GetRecord()->GetSideJointKind() == 'B')
        level += std::max(GetFrontTraverseThickness(), GetBackTraverseThickness());
    return level;
}

// ---------------------------------------------------------------------------------------------------
// Outline insets: what the carcass gives up on each side to the parts built around it (scribes, double
// panels and the face frame beside it, covers and plinth above and below, the back behind it). Those parts
// are built outside the reduced outline, so the unit's outline is their outer extent.

namespace {

// The scribe's share of its side: its width, less its overlap on the carcass when it is flush with the
// doors; a double panel's thickness beside it.
double SideFillingInset(const FillingsRecord& f, bool left)
{
    const int16_t kind = left ? f.GetPosLeft() : f.GetPosRight();
    double inset = 0.0;
    // Positions 1 and 2 are the ones that take up width, and only 2 gives back the overlap. A
    // scribe 50 wide with an overlap of 15 takes 50 in position 1 and 35 in position 2.
    if (kind == 1 || kind == 2) {
        inset = left ? f.GetBreiteLinks() : f.GetBreiteRechts();
        if (kind == 2)
            inset -= left ? f.GetUeberschlagLinks() : f.GetUeberschlagRechts();
    }
    // The panel and the scribe share the same strip beside the carcass, so the larger one counts
    // and not their sum.
    if (left ? f.GetDoppelseiteLinks() : f.GetDoppelseiteRechts())
        inset = std::max(inset, left ? f.GetDSstaerkeL() : f.GetDSstaerkeR());
    return inset;
}

}  // namespace

// The public getters give 0 for polygon kind 1, while the functions ending in Of compute the inset
// for any kind. Choose between them by whether that exception is wanted.
double CabinetUnit::GetTopInset(Extended2DPoly* outline) const
{
    return GetPolygonKind() == 1 ? 0.0 : TopInsetOf(outline);
}

double CabinetUnit::GetBottomInset() const { return GetPolygonKind() == 1 ? 0.0 : BottomInsetOf(); }
double CabinetUnit::GetLeftInset() const { return GetPolygonKind() == 1 ? 0.0 : SideInsetOf(true); }
double CabinetUnit::GetRightInset() const { return GetPolygonKind() == 1 ? 0.0 : SideInsetOf(false); }
double CabinetUnit::GetFrontInset() const { return GetPolygonKind() == 1 ? 0.0 : FrontInsetOf(); }

double CabinetUnit::GetBackInset(bool excludeBack) const
{
    return GetPolygonKind() == 1 ? 0.0 : BackInsetOf(excludeBack);
}

// The scribe and the cover are stacked and add up; the face frame and the finished back reach up
// beside them, so they count only if they reach higher. A scribe of 60 with an overlap of 10, a
// cover of 19 and an offset of 2 give 71, and a frame distance of 40 changes nothing.
double CabinetUnit::TopInsetOf(Extended2DPoly*) const
{
    const FillingsRecord& f = *fFillingsModel->GetRecord();
    double inset = 0.0;
    if (f.GetPosition() > 0) {
        inset = f.GetBreiteOben();
        if (f.GetPosition() == 2)
            inset -= f.GetUeberschlagOben();
    }
    if (HasCover())
        inset += GetTopCoverThickness() + GetTopCoverOffset();
    if (HasFaceFrame() && HasFaceFrameTop())
        inset = std::max(inset, GetFaceFrameDistanceTop());
    if (HasFinishedBack())
        inset = std::max(inset, GetFinishedBackOverhangTop());
    return inset;
}

double CabinetUnit::BottomInsetOf() const
{
    double inset = HasPlinth() ? GetPlinthHeight() : 0.0;
    if (HasBottomCover()) {
        const double offset = GetBottomCoverOffset();
        // An offset replaces the plinth height instead of adding to it. With a plinth of 100 and a
        // cover of 19 the inset is 119 without an offset and 49 with an offset of 30. For a
        // negative offset of -10 the larger term is 9.
        inset = offset != 0 ? std::max(offset, offset + GetBottomCoverThickness()) : inset + GetBottomCoverThickness();
    }
    if (HasFaceFrame() && HasFaceFrameBottom())
        inset = std::max(inset, GetFaceFrameDistanceBottom());
    return inset;
}

// Everything here claims the same strip beside the carcass, so the widest claim wins and nothing
// is added up. A shelf overhang counts only where its board exists and has joint 'B' at that
// corner, the same condition GetCornerShelfOverhang uses.
double CabinetUnit::SideInsetOf(bool left) const
{
    double inset = SideFillingInset(*fFillingsModel->GetRecord(), left);
    if (HasTopBoard() && (left ? GetCornerKindTopLeft() : GetCornerKindTopRight()) == 'B')
        inset = std::max(inset, left ? GetShelfOverhangLeftTop() : GetShelfOverhangRightTop());
    if (HasBottomBoard() && (left ? GetCornerKindBottomLeft() : GetCornerKindBottomRight()) == 'B')
        inset = std::max(inset, left ? GetShelfOverhangLeftBottom() : GetShelfOverhangRightBottom());
    if (HasCover())
        inset = std::max(inset, left ? GetTopOverhangLeft() : GetTopOverhangRight());
    if (HasBottomCover())
        inset = std::max(inset, left ? GetBottomOverhangLeft() : GetBottomOverhangRight());
    if (HasFaceFrame() && (left ? HasFaceFrameLeft() : HasFaceFrameRight()))
        inset = std::max(inset, left ? GetFaceFrameDistanceLeft() : GetFaceFrameDistanceRight());
    if (HasFinishedBack())
        inset = std::max(inset, left ? GetFinishedBackOverhangLeft() : GetFinishedBackOverhangRight());
    return inset;
}

// Starts with how far the fronts project and raises that to whatever stands out further.
double CabinetUnit::FrontInsetOf() const
{
    const FillingsRecord& f = *fFillingsModel->GetRecord();
    double inset = HasFrontDivision() ? UnitFrontDivision::FrontProjection()(*fFrontModel) : 0.0;
    // A double panel that stands out at the front.
    if (f.GetDoppelseiteLinks())
        inset = std::max(inset, f.GetDLUeberstandVorne());
    if (f.GetDoppelseiteRechts())
        inset = std::max(inset, f.GetDRUeberstandVorne());
    // A negative distance means that the board stands out past the carcass front: -5 claims 5. A
    // positive distance means it is set back, and it cannot raise an inset of 0 or more.
    if (HasTopBoard())
        inset = std::max(inset, -GetTopDistanceFront());
    if (HasBottomBoard())
        inset = std::max(inset, -GetBottomDistanceFront());
    if (HasCover())
        inset = std::max(inset, GetTopOverhangFront());
    if (HasBottomCover())
        inset = std::max(inset, GetBottomOverhangFront());
    // The face frame lies on the carcass front.
    if (HasFaceFrame())
        inset = std::max(inset, GetMaxFrameThickness());
    return inset;
}

// With excludeBack the result is what is still needed behind the back itself, and without it the
// whole depth behind the carcass. With a back that protrudes 8 and a cover that overhangs 20, the
// whole inset is 20 and the part beyond the back is 12.
double CabinetUnit::BackInsetOf(bool excludeBack) const
{
    double v = 0.0;
    if (HasBack()) {
        // What the back takes behind the carcass (a finished back behind it too): a back in a rebate or
        // groove lies inside the sides and costs the carcass no depth.
        v = fBackModel->GetProtrusion(true);
        if (GetBackKind() == 2)
            v = std::max(v, GetBackThickness() - GetBackWidth());
    }
    double inset = excludeBack ? 0.0 : v;
    // The board distances and the cover overhang are measured from the carcass, so the depth the
    // back already fills has to come off them when the back is left out.
    const double taken = excludeBack ? v : 0.0;
    if (HasTopBoard())
        inset = std::max(inset, -GetTopDistanceBack() - taken);
    if (HasBottomBoard())
        inset = std::max(inset, -GetBottomDistanceBack() - taken);
    if (HasCover())
        inset = std::max(inset, GetTopOverhangBack() - taken);
    // A double panel that stands out at the back, last.
    const FillingsRecord& f = *fFillingsModel->GetRecord();
    if (f.GetDoppelseiteLinks())
        inset = std::max(inset, f.GetDLUeberstandHinten());
    if (f.GetDoppelseiteRechts())
        inset = std::max(inset, f.GetDRUeberstandHinten());
    return inset;
}

// Uses the functions ending in Of, so the totals are computed for polygon kind 1 too, where the
// single getters would give 0. The back is included in the depth.
void CabinetUnit::GetInsetTotals(double& height, double& width, double& depth) const
{
    height = TopInsetOf(nullptr) + BottomInsetOf();
    width = SideInsetOf(true) + SideInsetOf(false);
    depth = FrontInsetOf() + BackInsetOf(false);
}

// A flat outline holds two of the three dimensions, and its kind tells which: 0 width and depth, 1
// width and height, any other depth and height. The third comes from value, and 0 or less leaves
// it alone. Kind 1 with 600 by 720 and a value of 560 sets width 600, height 720 and depth 560.
void CabinetUnit::SetDimensionsFromOutline(Extended2DPoly& outline, double value)
{
    const double x = outline.GetPointsMaxX() - outline.GetPointsMinX();
    const double y = outline.GetPointsMaxY() - outline.GetPointsMinY();
    switch (outline.GetKind()) {
    case 0:
        SetWidth(x);
        SetDepth(y);
        if (value > 0)
            SetHeight(value);
        break;
    case 1:
        SetWidth(x);
        SetHeight(y);
        if (value > 0)
            SetDepth(value);
        break;
    default:
        SetDepth(x);
        SetHeight(y);
        if (value > 0)
            SetWidth(value);
        break;
    }
}

// Takes an inset off one side and keeps the outline and the unit's dimensions in step. A side that
// lies in the outline's plane moves edges; a side across that plane, such as 5 or 6 for kind 1,
// changes the third dimension or the z range instead.
void CabinetUnit::ApplyInset(Extended2DPoly& outline, int32_t side, double value)
{
    if (value == 0)
        return;
    const int32_t kind = outline.GetKind();
    // The order matters: the edges move first, the unit then takes its size from the moved
    // outline, and the outline gets the result back. Passing 0 leaves the dimension that the
    // outline does not show unchanged.
    auto shift = [&] {
        outline.OffsetSideEdges(side, value);
        SetDimensionsFromOutline(outline, 0);
        SetDimensions(outline, GetWidth(), GetHeight(), GetDepth());
    };
    if (kind == 0 && side == 1) {
        // Only the far end gives way here, so a smaller height is enough. Side 2 below has to move
        // the start of the range instead.
        SetHeight(GetHeight() - value);
        SetDimensions(outline, GetWidth(), GetHeight(), GetDepth());
    } else if (kind == 0 && side == 2) {
        // The range must be set while the height is still the old one. With a height of 720 and an
        // inset of 100 it runs from 100 to 720 and the height becomes 620; in the other order the
        // inset would come off twice.
        outline.SetZRange(value, GetHeight());
        SetHeight(GetHeight() - value);
    } else if (kind == 1 && side == 5) {
        SetDepth(GetDepth() - value);
        SetDimensions(outline, GetWidth(), GetHeight(), GetDepth());
    } else if (kind == 1 && side == 6) {
        outline.SetZRange(value, GetDepth());
        SetDepth(GetDepth() - value);
    } else if (kind == 2 && side == 3) {
        outline.SetZRange(value, GetWidth());
        SetWidth(GetWidth() - value);
    } else if (kind == 2 && side == 4) {
        // The left inset already moved the range's start: the right one takes from its end only.
        outline.SetZRange(outline.GetZMin(), outline.GetZMin() + GetWidth() - value);
        // With a width of 600, a left inset of 20 leaves the range 20 to 600 and a width of 580. A
        // right inset of 30 then gives 20 to 570 and a width of 550. The width is reduced after
        // the range, which was worked out from the old one.
        SetWidth(GetWidth() - value);
    } else {
        shift();
    }
}

// ---------------------------------------------------------------------------------------------------
// Other values

TXString CabinetUnit::GetColorTableFileName() const
{
    TXString name = TextFromHostString(fCarcass->GetColorTableName());
    const std::string& bytes = name.bytes();
    // The length is tested first, because for a name of fewer than four bytes the subtraction
    // would wrap around and substr would throw. An empty name thus becomes just the extension.
    if (bytes.size() < 4 || TXString(bytes.substr(bytes.size() - 4)) != TXString(".txt"))
        name += ".txt";
    return name;
}

// Compares name, dimensions and front code only, so units that differ in materials or fittings
// still count as the same. The dimensions must match exactly, without a tolerance, and both units
// need a front model once the earlier tests have passed.
bool CabinetUnit::IsSameAs(const CabinetUnit& other) const
{
    return std::strcmp(fCarcass->GetName(), other.fCarcass->GetName()) == 0 && GetWidth() == other.GetWidth() &&
           GetHeight() == other.GetHeight() && GetDepth() == other.GetDepth() &&
           UnitFrontDivision::HasSameFrontCode()(*fFrontModel, *other.fFrontModel);
}
