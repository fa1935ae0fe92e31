// Mitres along the inclined edge faces of a board, and the chamfers and grip bevels of fronts.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureGrooveGeometry.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/partlists/PartListRecord.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr int32_t kEdgePathCode = 1000;
constexpr double kDegrees = 180 / M_PI;

double PolygonArea(const std::vector<WorldPt>& p)
{
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const WorldPt& q = p[i];
        const WorldPt& r = p[(i + 1) % p.size()];
        a += q.x * r.y - r.x * q.y;
    }
    return std::fabs(a) / 2;
}

bool ShareAxis(const WorldPt3& a, const WorldPt3& b)
{
    return std::fabs(a.x - b.x) < 1e-7 || std::fabs(a.y - b.y) < 1e-7;
}

}  // namespace

int MeasureKM::AddSlopedEdgeMitres()
{
    if (!CurrentBoard)
        return 0;
    const MeasureBoard& board = *CurrentBoard;
    const int n = std::min(board.GetFrontCount(), board.GetBackCount());
    if (n < 3)
        return 0;
    WorldPt centre(0, 0);
    for (int i = 0; i < n; ++i) {
        centre.x += (board.GetFrontPoint(i).x + board.GetBackPoint(i).x) / (2.0 * n);
        centre.y += (board.GetFrontPoint(i).y + board.GetBackPoint(i).y) / (2.0 * n);
    }
    // Kinds whose front face lies the other way round in their board coordinates.
    const bool negate = PartKinds::In(PartKind, {1, 53, 6, 29, 20, 11, 3, 62}) || (PartKind == 8 && UnitOutlineKind == 2) ||
                        (PartKind == 17 && board.GetPositionCode() == 2);
    IHostDocument& doc = Host().Document();
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const WorldPt3 &ui = board.GetFrontPoint(i), &uj = board.GetFrontPoint(j);
        const WorldPt3 &li = board.GetBackPoint(i), &lj = board.GetBackPoint(j);
        const WorldPt3 a(ui.x - li.x, ui.y - li.y, ui.z - li.z), b(uj.x - ui.x, uj.y - ui.y, uj.z - ui.z);
        const WorldPt3 c(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
        const double length = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
        if (length < 1e-12)
            continue;
        double w = c.z / length;
        if (negate)
            w = -w;
        // Square edge faces give 0; nearly flat ones are left alone. A face leaning the other way is taken
        // in from the board's other face: its own program cuts it there; a board with no program of that
        // face has it cut from this one, the saw tilted the other way (a negative angle).
        const bool fromOtherFace = w > 1e-9 && w <= 0.999;
        if (!(w >= -0.999 && w < -1e-9) && !fromOtherFace)
            continue;
        if (fromOtherFace && (!fCurrentPart || fCurrentPart->GetPartner()))
            continue;
        const std::vector<WorldPt> plan = {WorldPt(ui.x, ui.y), WorldPt(li.x, li.y), WorldPt(lj.x, lj.y),
                                           WorldPt(uj.x, uj.y)};
        if (PolygonArea(plan) < 1)
            continue;
        WorldPt h;
        if (ShareAxis(ui, li))
            h = WorldPt(ui.x - li.x, ui.y - li.y);
        else if (ShareAxis(uj, lj))
            h = WorldPt(uj.x - lj.x, uj.y - lj.y);
        else
            h = WorldPt((ui.x + uj.x) / 2 - (li.x + lj.x) / 2, (ui.y + uj.y) / 2 - (li.y + lj.y) / 2);
        const double hLength = std::hypot(h.x, h.y);
        const double hMax = std::max(std::fabs(h.x), std::fabs(h.y));
        if (hMax < 1e-9)
            continue;
        const double dx = std::fabs((ui.x + li.x) / 2 - (uj.x + lj.x) / 2);
        const double dy = std::fabs((ui.y + li.y) / 2 - (uj.y + lj.y) / 2);
        const bool mirror = dy < dx ? (ui.y + li.y) / 2 < centre.y : (ui.x + li.x) / 2 < centre.x;
        const double tilt = std::atan(std::fabs(ui.z - li.z) / hMax) * kDegrees;
        const double angle = fromOtherFace ? -tilt : tilt;
        const WorldPt3 key(std::max({ui.x, li.x, lj.x, uj.x}), std::max({ui.y, li.y, lj.y, uj.y}),
                           hLength + std::max(std::fabs(ui.x - uj.x), std::fabs(li.x - lj.x)));
        if (fCurrentPart && !fCurrentPart->RegisterMachiningPoint(key, kEdgePathCode))
            continue;
        MCObjectHandle polygon = MakeClosedPolygon(plan);
        if (!polygon)
            continue;
        PIOCreateGehrung mitre;
        if (!mitre.CreateAlongPath(polygon)) {
            doc.DeleteObject(polygon, false);
            continue;
        }
        mitre.SetIgnore3D(Ignore3D);
        mitre.SetWidth(hLength);
        mitre.SetAngle(angle);
        mitre.SetMirrorLength(mirror);
        PlaceEdgeMachining(mitre, WorkpieceGroup);
    }
    return 0;
}

int MeasureKM::AddFrontChamfers()
{
    const FrontElement* element = CurrentNode ? CurrentNode->GetActiveElement() : nullptr;
    if (!element)
        return -1;
    // Flag bits 0 to 3 (front face) and 4 to 7 (back face) stand for the element sides 3, 4, 1, 2 (left,
    // right, top, bottom); each side's width across the face and depth stand in the chamfer blocks at these
    // places (the blocks run top, left, bottom, right).
    static const int kSides[4] = {3, 4, 1, 2};
    static const int kValues[4] = {2, 6, 0, 4};
    // The front face's chamfers are cut from the back side's program; a front with none (a drawer front) has
    // them cut from its only one, the saw tilted the other way, as a mitre leaning toward the other face.
    const bool reverse = CurrentBoard && CurrentBoard->IsReverseSide();
    if (reverse || (fCurrentPart && !fCurrentPart->GetPartner())) {
        for (int bit = 0; bit < 4; ++bit) {
            if (!element->HasChamferBit(bit))
                continue;
            const double width = element->GetFrontChamfer(kValues[bit]);
            const double depth = element->GetFrontChamfer(kValues[bit] + 1);
            if (MCObjectHandle path = MakeEdgePath(0, kSides[bit], width))
                AddChamferOrMitre(path, depth, width, false, !reverse);
        }
        if (reverse)
            return 0;
    }
    const double thickness = element->GetThickness();
    // Grip bevels by handle-strip edge: 0 left, 1 right, 2 top, 3 bottom.
    for (int k = 0; k < 4; ++k) {
        const int side = kSides[k];
        double grip = std::fabs(std::round(element->GetHandleRailSlant(k, thickness) * 1e5) / 1e5);
        if (grip != 0) {
            if (MCObjectHandle path = MakeEdgePath(1, side, grip))
                AddChamferOrMitre(path, thickness, grip, side == 4 || side == 2);
        } else if (element->HasChamferBit(4 + k)) {
            const double width = element->GetBackChamfer(kValues[k]), depth = element->GetBackChamfer(kValues[k] + 1);
            if (MCObjectHandle path = MakeEdgePath(1, side, width))
                AddChamferOrMitre(path, depth, width, false);
        }
    }
    return 0;
}

MCObjectHandle MeasureKM::MakeEdgePath(int face, int elementSide, double width)
{
    if (width <= 0 || !CurrentBoard || elementSide < 1 || elementSide > 4)
        return nullptr;
    const bool front = face == 0;
    static const int16_t kFrontFaces[5] = {0, 2, 3, 1, 0};
    static const int16_t kBackFaces[5] = {0, 2, 3, 0, 1};
    const int16_t edgeFace = (front ? kFrontFaces : kBackFaces)[elementSide];
    std::array<WorldPt3, MeasureBoard::kMaxFacePoints> plain{}, moved{};
    // A front drawn with its chamfers has this face taken in by them: the path starts at the blank's edge,
    // the other face's.
    const int list = front != CurrentBoard->IsChamferedFront() ? 0 : 1;
    const int count = InwardEdgePoints(*CurrentBoard, list, edgeFace, 0, plain);
    InwardEdgePoints(*CurrentBoard, list, edgeFace, width, moved);
    const std::vector<int> chain = EdgeChain(plain.data(), count);
    if (chain.size() < 2)
        return nullptr;
    std::vector<WorldPt> points;
    for (int i : chain)
        points.emplace_back(moved[size_t(i)].x, moved[size_t(i)].y);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        points.emplace_back(plain[size_t(*it)].x, plain[size_t(*it)].y);
    // Registered for the part's list; a second measurement makes the path all the same.
    if (fCurrentPart)
        fCurrentPart->RegisterMachiningPoint(WorldPt3(points[0].x, points[0].y, width), kEdgePathCode);
    return MakeClosedPolygon(points);
}

void MeasureKM::AddChamferOrMitre(MCObjectHandle path, double depth, double width, bool mirror, bool fromOtherFace)
{
    if (!path)
        return;
    const double tilt = width != 0 ? std::atan(depth / width) * kDegrees : 90;
    const double angle = fromOtherFace ? -tilt : tilt;
    if (std::fabs(depth - PartThickness) > 1e-9) {
        PIOCreateFase chamfer;
        if (!chamfer.CreateAlongPath(path)) {
            Host().Document().DeleteObject(path, false);
            return;
        }
        chamfer.SetIgnore3D(Ignore3D);
        chamfer.SetWidth(width);
        chamfer.SetAngle(angle);
        PlaceEdgeMachining(chamfer, WorkpieceGroup);
        return;
    }
    // Through the whole board: a mitre.
    PIOCreateGehrung mitre;
    if (!mitre.CreateAlongPath(path)) {
        Host().Document().DeleteObject(path, false);
        return;
    }
    mitre.SetMirrorLength(mirror);
    mitre.SetWidth(width);
    mitre.SetIgnore3D(Ignore3D);
    mitre.SetAngle(angle);
    PlaceEdgeMachining(mitre, WorkpieceGroup);
}
