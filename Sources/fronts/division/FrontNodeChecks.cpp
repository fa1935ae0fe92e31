// Checks that fittings and materials ask of a front node: hinge collisions behind a door, whether and
// where a lock fits, whether a subtree uses a part kind; and two conversions of a node's elements.

#include <cctype>
#include <cmath>
#include <initializer_list>

#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr double kSlopeLimit = 0.0001;

template <class F>
void ForSubtree(FrontNode* node, F f)
{
    node->WalkTree([](FrontNode* n, void* context) { (*static_cast<F*>(context))(n); }, &f);
}

bool IsIn(int k, std::initializer_list<int> kinds)
{
    for (int x : kinds)
        if (x == k)
            return true;
    return false;
}

int SideNumberOfHingeSide(char c)
{
    switch (c) {
    case 'l': return 1;
    case 'r': return 2;
    case 'o': return 3;
    case 'u': return 4;
    default: return 0;
    }
}

// Whether a drawer's box band [bottom, top] is asked at all, and that band.
bool DrawerBand(const FrontNode& n, double& bottom, double& top)
{
    bottom = n.GetOutlineMinY() + n.GetLowerBoardDimension();
    top = bottom + n.GetSZValue(2) + n.GetSZAlternativeValue();
    const auto sbRule = [&]() {
        if (n.GetSBValue(5) > 0)
            bottom += n.GetSZValue(2) + n.GetSBValue(2) - n.GetSBValue(5);
    };
    switch (n.GetSFLetter()) {
    case ' ':
    case 'I': return false;
    case 'N': bottom += n.GetSZValue(2); break;
    case 'Z':
        bottom -= n.GetSZValue(3) + 1;
        sbRule();
        break;
    case 'S':
        bottom -= 1;
        sbRule();
        break;
    default: sbRule(); break;
    }
    return true;
}

}  // namespace

int32_t FrontNode::FindHingeCollision(double centre, double length, double depthLimit, double reach,
                                      CabinetUnit& unit)
{
    const double lower = centre - length / 2, upper = centre + length / 2;
    if (unit.HasFrontTraverse() && unit.IsFrontTraverseRotated() && unit.GetFrontTraverseRecessFront() < reach &&
        upper >= GetRoot()->GetOutlineMaxY() - unit.GetFrontTraverseDepth())
        return -1;
    const char h = Door().GetHingeSide();
    const double mountX = h == 'l' ? GetOutlineMinX() + GetLinkedSize() + reach
                                   : GetOutlineMaxX() - GetRightLinkedSize() - reach;
    int32_t result = 0;
    FrontNode* door = this;
    ForSubtree(this, [&](FrontNode* n) {
        if (n->IsHorizontalDivider() && n->GetDividerSideValue() <= depthLimit) {
            const double y = n->GetOutlineMinY();
            double bottom = y - n->GetThickness() / 2, top = y + n->GetThickness() / 2;
            if (n->IsShelf() && n->GetClusterFlag()) {
                const double end = bottom;
                top = end + n->GetClusterStepsAbove() * unit.GetGridSpacing();
                bottom = end - (n->GetClusterStepsBelow() * unit.GetGridSpacing() + unit.GetHoleRowDiameter());
            }
            if (lower <= top && upper >= bottom)
                result = n->GetId();
        }
        if (n != door && n->IsMiddleSide() && n->GetDividerSideValue() <= depthLimit && lower <= n->GetOutlineMaxY() &&
            upper >= n->GetOutlineMinY()) {
            if ((h == 'l' && n->GetOutlineMinX() - n->GetLinkedSize() <= mountX) ||
                (h == 'r' && n->GetOutlineMinX() + n->GetRightLinkedSize() >= mountX))
                result = n->GetId();
        }
        const FrontElement* active = n->GetActiveElement();
        if (n->HasDrawer() && n->GetDividerSideValue() + (active ? active->GetSetback() : 0) <= depthLimit) {
            double bottom = 0, top = 0;
            if (DrawerBand(*n, bottom, top) && lower <= top && upper >= bottom) {
                if ((h == 'l' && n->GetOutlineMinX() + n->GetLinkedSize() <= mountX) ||
                    (h == 'r' && n->GetOutlineMaxX() - n->GetRightLinkedSize() >= mountX))
                    result = n->GetId();
            }
        }
    });
    return result;
}

bool FrontNode::IsHingePositionInConflict(double position, double plateReach, double hingeLength, double hingeDepth,
                                          FittingList* /*list*/, CabinetUnit* unit)
{
    return unit && FindHingeCollision(position, hingeLength, hingeDepth, plateReach, *unit) != 0;
}

char FrontNode::GetRunnerType() const
{
    return char(std::toupper(static_cast<unsigned char>(GetSFLetter())));
}

int FrontNode::GetLockPlacement(char t, int s, bool faceFrame, bool* topSloped, bool* bottomSloped)
{
    int r = t == 'a' || t == 'z' ? 1 : 0;
    if (faceFrame)
        r = t == 'a' ? 2 : 0;
    if (r != 0) {
        if (HasDoor()) {
            if (s != 1 && s != 2)
                r = 0;
        } else {
            r = HasDrawer() ? 2 : 0;
        }
    }
    if (r == 0)
        return 0;
    Extended2DPoly outline = GetOutline();
    const int kind = outline.GetKind();
    if (kind == 1 && HasDoor()) {
        const EdgeLine3D e = outline.ComputeBodyEdge(s == 1 ? 3 : 2);
        if (e.GetSegmentCount() != 1 || std::fabs(e.GetSegmentDirection(0).x) > kSlopeLimit)
            r = 0;
        if (r != 0 && topSloped && bottomSloped) {
            const auto sloped = [&](int edge) {
                const EdgeLine3D b = outline.ComputeBodyEdge(edge);
                const WorldPt3 d = s == 1 ? b.GetReverseDirectionAt(-1) : b.GetSegmentDirection(0);
                return std::fabs(d.y) > kSlopeLimit;
            };
            *bottomSloped = sloped(1);
            *topSloped = sloped(0);
        }
    } else if (kind == 0 && HasDoor()) {
        const EdgeLine3D e = outline.ComputeBodyEdge(s == 1 ? 10 : 8);
        const EdgeLine3D top = outline.ComputeBodyEdge(0);
        const WorldPt3 v = s == 1 ? top.GetDirectionAt(-1) : top.GetSegmentDirection(0);
        const WorldPt3 d = e.GetSegmentDirection(0);
        if (std::fabs(d.x * v.x + d.y * v.y + d.z * v.z) > kSlopeLimit)
            r = 0;
    } else {
        const EdgeLine3D e = outline.ComputeBodyEdge(3);
        if (e.GetSegmentCount() != 1 || std::fabs(e.GetSegmentDirection(0).z) > kSlopeLimit)
            r = 2;
    }
    return r;
}

int FrontNode::GetFrontLockPlacement(bool faceFrame, bool* topSloped, bool* bottomSloped)
{
    if (!HasDoor() && !HasDrawer())
        return 0;
    const FrontElement* active = GetActiveElement();
    const char t = active ? active->GetTypeCode() : 0;
    const int s = HasDrawer() ? 4 : SideNumberOfHingeSide(active ? active->GetHingeSide() : 0);
    return GetLockPlacement(t, s, faceFrame, topSloped, bottomSloped);
}

namespace {

// The node's plain front board of the kind, as UsesPartKind finds it: the door before the drawer before
// the blind front.
FrontElement* FrontBoardOfKind(FrontNode& n, int kind)
{
    FrontElement* e = nullptr;
    if (n.HasDoor())
        e = kind == 3 ? &n.GetDoor() : nullptr;
    else if (n.HasDrawer())
        e = kind == 16 ? &n.GetDrawer() : nullptr;
    else if (n.HasBlindFront())
        e = kind == 62 ? &n.GetBlindFront() : nullptr;
    return e && e->UsesPartKind(kind) ? e : nullptr;
}

}  // namespace

double FrontNode::GetFrontBoardThicknessOfKind(int kind)
{
    double found = 0;
    ForSubtree(this, [&](FrontNode* n) {
        if (found != 0)
            return;
        if (const FrontElement* e = FrontBoardOfKind(*n, kind))
            found = e->GetThickness();
    });
    return found;
}

bool FrontNode::SetFrontBoardThicknessOfKind(int kind, double thickness)
{
    bool changed = false;
    ForSubtree(this, [&](FrontNode* n) {
        FrontElement* e = FrontBoardOfKind(*n, kind);
        if (e && e->GetThickness() != thickness) {
            e->SetThickness(thickness);
            changed = true;
        }
    });
    return changed;
}

bool FrontNode::UsesPartKind(int k)
{
    bool r = false;
    if (HasDoor())
        r = IsIn(k, {3, 13, 14, 15, 24, 33}) && Door().UsesPartKind(k);
    else if (HasDrawer())
        r = IsIn(k, {16, 44, 45, 46, 47}) && Drawer().UsesPartKind(k);
    else if (HasBlindFront())
        r = IsIn(k, {62, 63, 64, 65}) && BlindFront().UsesPartKind(k);
    if (!r) {
        const FrontElement* active = GetActiveElement();
        const FrontElement* s = active && active->GetKind() == 2 ? active : nullptr;
        const char parent = fParent ? fParent->fOrientation : 0;
        switch (k) {
        case 2:
        case 22:
        case 5:
        case 23: r = IsSameConstructionGroup(fDividerPartKind, ConstructionGroupRef(k)); break;
        case 11: r = IsConstructionBottom(); break;
        case 13:
        case 46:
        case 65: r = s && s->GetFillingName()[0] != 0; break;
        case 17:
        case 18:
        case 19:
        case 20: r = HasDrawer(); break;
        case 25: r = HasDrawer() && GetDrawerSideCount() == 4; break;
        case 30: r = IsMiddleSide() && GetLFlag(); break;
        case 54: r = IsConstructionBottom() && GetTRFlag(); break;
        case 55: r = IsHorizontalDivider() && GetLFlag(); break;
        case 57: r = GetFaceFrameFlag() && parent == 'H'; break;
        case 58: r = GetFaceFrameFlag() && parent == 'V'; break;
        case 59: r = s && s->GetFrontBeadName()[0] != 0; break;
        case 60: r = s && s->GetBackBeadName()[0] != 0; break;
        case 61: r = s && s->GetAltFillingName()[0] != 0; break;
        default: break;
        }
    }
    for (FrontNode* c = fFirstChild; c && !r; c = c->fNextSibling)
        r = c->UsesPartKind(k);
    return r;
}

void FrontNode::MakeFrontsTypeG()
{
    const auto makeG = [](FrontElement& e) {
        e.SetTypeCode('g');
        for (int i = 0; i < 4; ++i)
            e.SetGap(i, 0);
    };
    if (HasDoor())
        makeG(GetDoor());
    if (HasDrawer())
        makeG(GetDrawer());
}

void FrontNode::MoveDoorToBlindFront(bool flag)
{
    if (!flag)
        return;
    GetBlindFront().Assign(Door());
    GetDoor().SetState(0);
}
