// The machining records of the boards: collected from every measured board in the first pass, placed
// on each board they lie on in the second, and turned into NC objects in its workpiece group.
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/files/LWLogger.h"
#include "fittings/lists/DrillingPatternFile.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "geometry/Extended2DPoly.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/partlists/PartListRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "model/unit/SuspensionBrackets.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/BackModel.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/FrameObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kPartitionKind = 5;
// A connector symbol's record (machining kind 0) and the code that drills the connector itself.
constexpr int32_t kConnectorRecordKind = 0;
constexpr int16_t kRecordConnectorCode = 3;

bool IsIn(int32_t v, std::initializer_list<int32_t> set)
{
    for (int32_t s : set)
        if (s == v)
            return true;
    return false;
}
bool IsBottomTopKind(int32_t k) { return IsHorizontalCarcassKind(k); }
double DirectionAngle(double x, double y) { return x == 0 && y == 0 ? 0 : std::atan2(y, x) * 180 / kPi; }

WorldPt3 Rows(const TransformMatrix& m, int row) { return m.Axis(row); }
void SetRow(TransformMatrix& m, int row, const WorldPt3& p)
{
    m.v[size_t(3 * row)] = p.x;
    m.v[size_t(3 * row + 1)] = p.y;
    m.v[size_t(3 * row + 2)] = p.z;
}
void SwapRows(TransformMatrix& m, int a, int b)
{
    const WorldPt3 t = Rows(m, a);
    SetRow(m, a, Rows(m, b));
    SetRow(m, b, t);
}
// The fixed rotations, applied after the transform.
void Apply(TransformMatrix& m, const TransformMatrix& r)
{
    const WorldPt3 offset = m.Offset();
    m = m.Then(r);
    m.SetOffset(offset);
}
const TransformMatrix& Rotation(int which)
{
    static const TransformMatrix kRotations[4] = {TransformMatrix::RotationZ(90), TransformMatrix::RotationX(180),
                                                  TransformMatrix::RotationY(180), TransformMatrix::RotationZ(270)};
    return kRotations[which];
}

// Whether a hinge cup's fixings lie on its left in the board. The record's first axis points from the hinge
// edge into the leaf, so turned into the board it shows the side away from that edge, whichever way the
// board is laid out (a frame's stile drawn open lies the other way round from a closed one); a record whose
// axis runs across the board's x says nothing, and its hinge side decides, as a door's board lies seen
// from behind.
bool HingeFixingsLeft(const MachiningRecord& record)
{
    const double inward = record.GetPosition().Axis(0).x;
    if (std::fabs(inward) > 0.5)
        return inward < 0;
    return record.GetSide() == 'l';
}

// Where a cup's fixings lie from it: in from the hinge edge, toward the leaf's inside. A flap's hinge turns
// about the depth (a side's turns only in plan): its cups by the top (bottom) edge, along the board's x, have
// them below (above) the cup.
TXString HingeFixingsText(const MachiningRecord& record)
{
    const double down = record.GetPosition().Axis(0).z;
    if (std::fabs(down) > 0.5)
        return down < 0 ? "Unten" : "Oben";
    return HingeFixingsLeft(record) ? "Links" : "Rechts";
}

// The three axis rows turned by the board's rotation; the translation unset until oriented.
TransformMatrix RotateIntoBoard(const TransformMatrix& t, const TransformMatrix& board)
{
    TransformMatrix r;
    for (int i = 0; i < 3; ++i)
        SetRow(r, i, board.TransformVector(Rows(t, i)));
    r.SetOffset(WorldPt3(1e100, 1e100, 1e100));
    return r;
}

// A handle of a framed front that its panel carries (as the handle drilling gives it to the panel): one
// in the middle, or beside the middle or above and below it where the frame's rails or stiles are not
// continuous, for either leaf of a pair.
bool HandleOnPanel(const FrontElement& e)
{
    for (int i = 0; i < e.GetHandleCount(); ++i)
        for (int hinge : {0, 3, 4}) {
            const int type = e.GetHandleRailFlag() ? e.GetHandlePositionType(2, hinge, false, false)
                                                   : e.GetHandlePositionType(i, hinge, false, false);
            if (PanelCarriesHandle(e, type))
                return true;
        }
    return false;
}

bool InsidePolygon(const WorldPt& q, const WorldPt* points, int n)
{
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const WorldPt& p0 = points[(i + n - 1) % n];
        const WorldPt& p1 = points[i];
        const WorldPt& a = p0.x <= p1.x ? p0 : p1;
        const WorldPt& b = p0.x <= p1.x ? p1 : p0;
        if (q.x >= a.x && q.x < b.x && (b.y - a.y) * (q.x - a.x) > (q.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

}  // namespace

int32_t MeasureKM::CurrentPartId() const { return fCurrentPart ? fCurrentPartIndex : 0; }

// ---- collecting ----

int MeasureKM::CollectMachiningRecords()
{
    if (!CurrentBoard || CurrentBoard->IsReverseSide())
        return 0;
    IHostDocument& doc = Host().Document();
    const MCObjectHandle board = CurrentBoard->GetBoardObject();
    const MCObjectHandle parent = doc.ParentObject(board);
    for (MCObjectHandle h = board; h && doc.ParentObject(h) == parent; h = doc.NextObject(h))
        if (HasCuttingListRecord(h)) {
            CollectRecordsOfObject(h);
            break;
        }
    // A frame object's leaf keeps its records beside the frame, in the leaf's group.
    if (const MCObjectHandle frame = FrameOfCurrentBoard()) {
        bool seen = false;
        for (const auto& entry : fFrameOfRecord)
            seen = seen || entry.second == frame;
        const MCObjectHandle leaf = doc.ParentObject(frame);
        for (MCObjectHandle m = leaf && !seen ? doc.FirstMember(leaf) : nullptr; m; m = doc.NextObject(m))
            if (m != frame && Host().Records().FindDataObject(m, MachiningRecord::kTag)) {
                const size_t before = MachiningRecords.size();
                AddMachiningRecord(m);
                if (MachiningRecords.size() > before)
                    fFrameOfRecord[before] = frame;
            }
    }
    return int(MachiningRecords.size());
}

MCObjectHandle MeasureKM::FrameOfCurrentBoard() const
{
    if (!CurrentBoard)
        return nullptr;
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle h = doc.ParentObject(CurrentBoard->GetBoardObject()); h; h = doc.ParentObject(h)) {
        if (IsFramePluginObject(h))
            return h;
        if (doc.GetObjectType(h) != ObjectType::kGroup)
            return nullptr;
    }
    return nullptr;
}

void MeasureKM::CollectRecordsOfObject(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    if (Host().Records().FindDataObject(object, MachiningRecord::kTag)) {
        AddMachiningRecord(object);
        return;
    }
    for (MCObjectHandle m = doc.FirstMember(object); m; m = doc.NextObject(m)) {
        if (doc.GetObjectType(m) == ObjectType::kGroup)
            CollectRecordsOfObject(m);
        else if (Host().Records().FindDataObject(m, MachiningRecord::kTag))
            AddMachiningRecord(m);
    }
}

void MeasureKM::AddMachiningRecord(MCObjectHandle object)
{
    IHostRecords& records = Host().Records();
    const MCObjectHandle data = records.FindDataObject(object, MachiningRecord::kTag);
    if (!data || records.GetDataObjectSize(data) <= size_t(kDataObjectPrefixSize))
        return;
    MachiningRecord record;
    record.ReadFromStored(DataObject(MachiningRecord::kRecordSize, data));
    record.SetOwnerId(CurrentPartId());
    if (UnitOutlineRotated) {
        record.SetPosition(record.GetPosition().Then(UnitRotation));
        record.SetEndPosition(record.GetEndPosition().Then(UnitRotation));
    }
    if (IsIn(record.GetMachiningKind(), {0, 16, 14, 19, 3, 2, 9, 33, 39, 36, 38})) {
        TransformMatrix m;
        if (Host().Document().GetMatrix(object, m))
            record.SetTransformOfObject(m);
    }
    AppendMachiningRecord(record);
}

void MeasureKM::AppendMachiningRecord(const MachiningRecord& record)
{
    // The list is not bound to a 16-bit count.
    fRecordsByUnit[fLastObject].push_back(MachiningRecords.size());
    MachiningRecords.push_back(record);
}

void MeasureKM::ClearMachiningRecords()
{
    MachiningRecords.clear();
    fRecordsByUnit.clear();
    fFrameOfRecord.clear();
}

bool MeasureKM::NeedsReverseSide(const PartListRecord& part, MCObjectHandle unitObject)
{
    constexpr int16_t kBottomKind = 1, kLevellerKind = 20;
    // Where a front node's handles are drilled, in a mark of its node.
    constexpr int16_t kHandlesOnFront = -10, kHandlesOnDrawerFront = -11, kHandlesOnBoxFront = -12,
                      kHandlesOnPanel = -13, kHandlesOnDrawerPanel = -14;
    IHostDocument& doc = Host().Document();
    const auto boardOf = [&](MCObjectHandle h) {
        for (; h && doc.GetObjectType(h) != ObjectType::kLayer; h = doc.ParentObject(h))
            if (HasCuttingListRecord(h))
                return h;
        return MCObjectHandle(nullptr);
    };
    const MCObjectHandle board = boardOf(part.GetSourceObject());
    if (!board || !unitObject)
        return false;
    auto found = fReverseFaceMarks.find(unitObject);
    if (found == fReverseFaceMarks.end()) {
        std::vector<ReverseFaceMark> marks;
        IHostRecords& records = Host().Records();
        const std::function<void(MCObjectHandle)> scan = [&](MCObjectHandle object) {
            for (MCObjectHandle m = doc.FirstMember(object); m; m = doc.NextObject(m)) {
                const MCObjectHandle data = records.FindDataObject(m, MachiningRecord::kTag);
                if (!data) {
                    if (doc.GetObjectType(m) != ObjectType::kSymbol)
                        scan(m);
                    continue;
                }
                if (records.GetDataObjectSize(data) <= size_t(kDataObjectPrefixSize))
                    continue;
                MachiningRecord record;
                record.ReadFromStored(DataObject(MachiningRecord::kRecordSize, data));
                const MCObjectHandle carrier = boardOf(m);
                if (record.GetCodeA() != 0 && record.GetFaceA())
                    marks.push_back({carrier, -1});
                // A record meant for no kind in particular cannot name its board before it is placed.
                if (record.GetCodeB() != 0 && record.GetFaceB() && record.GetTargetPartKind() != -2)
                    marks.push_back({carrier, record.GetTargetPartKind()});
            }
        };
        scan(unitObject);
        // A unit on levellers whose plates are screwed on by a pattern drills the plates into its bottom's
        // underside.
        CabinetUnit unit(false);
        Extended2DPoly outline;
        const bool loaded = unit.LoadFromObject(&outline, CADObject(unitObject), false, true);
        if (loaded && unit.GetFittings() && unit.HasPlinthLevellers()) {
            const FittingRecord* levellers =
                unit.GetFittings()->GetList().Find(MakeTag('P', 'L', 'I', 'N'), -6, ' ', kLevellerKind);
            TXString pattern = levellers ? levellers->GetPlateText() : TXString();
            pattern.Trim();
            if (!pattern.IsEmpty())
                marks.push_back({nullptr, kBottomKind});
        }
        // The dispatch drills a front's handles on its reverse side when drilling from outside, and a framed
        // front's panel its handles on its reverse side when drilling from inside: without that entry the
        // handle holes were drilled nowhere.
        struct HandleMarks {
            std::vector<ReverseFaceMark>* marks;
            bool fromOutside;
        } handleMarks{&marks, HandleBoringFromOutside};
        if (loaded)
            if (FrontAufteilungModel* model = unit.GetFrontAufteilungModel())
                if (FrontNode* root = model->RebuildFrontTree(&outline, false, false, 0))
                    root->WalkTree(
                        [](FrontNode* node, void* out) {
                            const HandleMarks& m = *static_cast<HandleMarks*>(out);
                            const auto drilled = [](const FrontElement* e) {
                                return e && e->GetHandleCount() > 0 && !HasFlatHandle(e);
                            };
                            const FrontElement* front =
                                node->HasDoor() || node->HasBlindFront() ? node->GetActiveElement() : nullptr;
                            const FrontElement* drawer = node->HasDrawer() ? &node->GetDrawer() : nullptr;
                            if (m.fromOutside) {
                                if (drilled(front))
                                    m.marks->push_back({nullptr, kHandlesOnFront, node->GetId()});
                                // A drawer without a front of its own carries its handles on its box front piece.
                                if (drilled(drawer))
                                    m.marks->push_back({nullptr,
                                                        drawer->GetTypeCode() == 'o' ? kHandlesOnBoxFront
                                                                                     : kHandlesOnDrawerFront,
                                                        node->GetId()});
                                return;
                            }
                            for (const FrontElement* e : {front, drawer})
                                if (drilled(e) && e->GetKind() == 1 && HandleOnPanel(*e))
                                    m.marks->push_back(
                                        {nullptr, e == drawer ? kHandlesOnDrawerPanel : kHandlesOnPanel, node->GetId()});
                        },
                        &handleMarks);
        found = fReverseFaceMarks.emplace(unitObject, std::move(marks)).first;
    }
    const int32_t kind = part.GetUnitGroup();
    // The boards whose handles the dispatch drills on their reverse side when drilling from outside (a
    // panel's on its main side), by where the node's handles are.
    const auto carries = [kind](int16_t where) {
        switch (where) {
        case kHandlesOnFront: return PartKinds::In(kind, {3, 14, 15, 24, 33, 62, 63, 64});
        case kHandlesOnDrawerFront: return PartKinds::In(kind, {16, 44, 45});
        case kHandlesOnBoxFront: return kind == 25;
        case kHandlesOnPanel: return kind == 13 || kind == 65;
        case kHandlesOnDrawerPanel: return kind == 46;
        default: return false;
        }
    };
    const bool handleBoard = PartKinds::In(kind, {3, 13, 14, 15, 24, 33, 62, 63, 64, 65, 16, 44, 45, 46, 25});
    int32_t node = part.GetNodeIdCount() > 0 ? part.GetNodeId(0) : -1;
    if (handleBoard && node < 0) {
        CuttingListInfo record;
        CNCInfo nc;
        if (ReadFirstCuttingListInfo(board, record, nc))
            node = record.GetPartReferenceNumber();
    }
    if (node >= kSecondLeafIdOffset)
        node -= kSecondLeafIdOffset;
    for (const ReverseFaceMark& mark : found->second) {
        if (mark.handleNode >= 0) {
            if (mark.handleNode == node && carries(mark.target))
                return true;
            continue;
        }
        if (mark.target < 0 ? mark.board == board
                            : mark.board != board && TargetAcceptsKind(mark.target, part.GetUnitGroup()))
            return true;
    }
    return false;
}

// ---- placing ----

bool MeasureKM::TargetAcceptsKind(int16_t target, int32_t kind)
{
    switch (target) {
    case 900: return IsIn(kind, {0, 31, 5, 23});
    case 901: return IsIn(kind, {2, 11, 1, 32, 26, 41, 54});
    case 902: return kind == 3;
    case 903: return kind == 8;
    case 904: return IsIn(kind, {2, 11, 1, 32, 26, 41, 54, 0, 31});
    default: return target >= 905 ? kind < 1000 : target == kind;
    }
}

bool MeasureKM::AcceptsRecord(const MachiningRecord& record, bool own) const
{
    if ((own ? record.GetCodeA() : record.GetCodeB()) == 0)
        return false;
    if (!own && record.GetTargetPartKind() != -2) {
        // A partition takes a joint only from the front node it borders on that side.
        if (PartKind == 5 && (record.GetMachiningKind() == 0 || record.GetMachiningKind() == 16) &&
            !IsPlinthKind(record.GetSourcePartKind())) {
            const FrontNode* node = FindFrontNode(record.GetComponentId());
            if (!node)
                return false;
            const int32_t neighbour = RecordSide == 'r' ? node->GetSideNeighbour2() : node->GetSideNeighbour1();
            if (neighbour != CurrentNodeId)
                return false;
        }
        // A box without a front piece is pinned to its drawer front; a framed front takes the pins in the
        // member behind the box's side.
        const bool framedDrawerFront = record.GetMachiningKind() == 16 && record.GetTargetPartKind() == 16 &&
                                       IsFramePieceKind(PartKind) && IsDrawerFrontKind(PartKind);
        if (!TargetAcceptsKind(record.GetTargetPartKind(), PartKind) && !framedDrawerFront)
            return false;
    }
    return (own ? record.GetFaceA() : record.GetFaceB()) == BoardReverseSide;
}

int MeasureKM::SelectReferenceFace(int32_t k, const MachiningRecord& record) const
{
    const int32_t s = record.GetSourcePartKind();
    const int32_t m = record.GetMachiningKind();
    const bool a = record.GetFaceA(), b = record.GetFaceB();
    if (m == 0) {
        if ((s == 42 || s == 27) && (k == 42 || k == 27))
            return a ? 1 : 0;
        if (k == 1 || k == 32)
            return (s == 5 || IsNailerKind(s)) ? (b ? 1 : 0) : (a ? 1 : 0);
        if (k == 26 || k == 41)
            return a ? 0 : 1;
        if (k == 31)
            return b ? 0 : 1;
        if (k == 0)
            return b ? 1 : 0;
        if (k == 11 && s == 5)
            return b ? 1 : 0;
        if (k == 11 || k == 54)
            return a ? 1 : 0;
        if (k == 5)
            return (s == 11 || s == 54) ? (b ? 1 : 0) : (a ? 1 : 0);
    }
    if (m == 16) {
        // A stretcher turned to lie flat takes its dowels on the face it then shows.
        if (k == 26 && Unit && Unit->IsFrontTraverseRotated())
            return 1;
        if (k == 41 && Unit && Unit->IsBackTraverseRotated())
            return 0;
        if (k == 26 || k == 41)
            return s == 5 ? (b ? 0 : 1) : (a ? 0 : 1);
        if (k == 5)
            return s == 5 ? (a ? 1 : 0) : (b ? 1 : 0);
        if (IsPlinthKind(k))
            return (k == 39 || k == 37) ? 0 : 1;
        if (k == 16 || k == 25 || (IsFramePieceKind(k) && IsDrawerFrontKind(k)))
            return 1;
    }
    if ((m == 19 || m == 9) && s == 5)
        return a ? 1 : 0;
    if (m == 3 && PartKind == 2)
        return 1;
    const FrontNode* node = (k == 2 || k == 11 || k == 54 || k == 5) ? FindFrontNode(record.GetComponentId()) : nullptr;
    if ((k == 2 || k == 11 || k == 54) && node && node->GetSideNeighbour3() == CurrentNodeId)
        return 1;
    // A door's stiles and rails are machined on the door's back, as the door is.
    if (IsIn(k, {3, 16, 26, 31, 62}) || IsDoorFrameKind(k))
        return 1;
    if (k == 5)
        return ((node && node->GetSideNeighbour1() != CurrentNodeId) || (m == 14 && a)) ? 1 : 0;
    return (m == 16 && k == 17 && (record.GetSide() == 2 || record.GetSide() == 4)) ? 1 : 0;
}

void MeasureKM::OrientMachining(MachiningRecord& record, const WorldPt3& point) const
{
    TransformMatrix p = record.GetPosition();
    const int32_t k = PartKind;
    const int32_t m = record.GetMachiningKind();
    if (k == 0 || k == 31) {
        if (m == 14 || m == 39) {
            SwapRows(p, 0, 2);
            SwapRows(p, 0, 1);
        } else if (m == 16) {
            SwapRows(p, 0, 2);
        } else if (m == 33 || m == 36) {
            SwapRows(p, 0, 2);
            Apply(p, Rotation(3));
        } else if (m == 38) {
            SwapRows(p, 1, 0);
            SwapRows(p, 0, 2);
            if (k == 31)
                Apply(p, Rotation(1));
        }
    } else if ((k == 1 || k == 32 || k == 2 || k == 11) && m == 14) {
        Apply(p, Rotation(0));
    } else if (((k == 1 || k == 32) && (m == 33 || m == 36)) || ((k == 26 || k == 41) && m == 33)) {
        SwapRows(p, 0, 2);
        Apply(p, Rotation(3));
    } else if ((k == 2 || k == 11) && m == 33) {
        SwapRows(p, 0, 2);
        Apply(p, Rotation(3));
    } else if (k == 3 && m == 38) {
        SwapRows(p, 1, 2);
    } else if (k == 3) {
        for (int r = 0; r < 3; ++r) {
            const WorldPt3 row = Rows(p, r);
            SetRow(p, r, WorldPt3(row.x, row.z, row.y));
        }
        SwapRows(p, 1, 2);
        for (int r = 1; r < 3; ++r) {
            const WorldPt3 row = Rows(p, r);
            SetRow(p, r, WorldPt3(-row.x, -row.y, -row.z));
        }
    } else if (k == 5 && m == 14) {
        SwapRows(p, 0, 2);
        SwapRows(p, 0, 1);
    } else if (k == 5) {
        SwapRows(p, 0, 2);
        Apply(p, Rotation(3));
        if (BoardReverseSide)
            Apply(p, Rotation(1));
    } else if (k == 8 && m == 39) {
        SwapRows(p, 1, 2);
        if (record.GetSourcePartKind() == 0)
            Apply(p, Rotation(2));
    } else if (k == 54 && m == 33) {
        SwapRows(p, 0, 2);
        Apply(p, Rotation(0));
    } else if (k == 62) {
        SwapRows(p, 1, 2);
    }
    p.SetOffset(point);
    record.SetPosition(p);
    TransformMatrix e = record.GetEndPosition();
    e.SetOffset(point);
    record.SetEndPosition(e);
}

bool MeasureKM::IsInsideBoardOutline(const WorldPt3& point) const
{
    const MeasureBoard* board = CurrentBoard;
    const int n = board ? board->GetOutlineCount() : 0;
    if (n < 3)
        return false;
    WorldPt c(0, 0);
    std::vector<WorldPt> outline;
    for (int i = 0; i < n; ++i) {
        const WorldPt3& p = board->GetOutlinePoint(i);
        outline.emplace_back(p.x, p.y);
        c.x += p.x / n;
        c.y += p.y / n;
    }
    WorldPt q(point.x + (c.x - point.x) / 10000, point.y + (c.y - point.y) / 10000);
    // An in-unit front stands its gaps inside the opening its records were placed for.
    const FrontElement* front = CurrentNode ? CurrentNode->GetActiveElement() : nullptr;
    if (IsIn(PartKind, {62, 3, 16}) && front && front->GetTypeCode() == 'z') {
        const double dx = std::max(front->GetGap(0), front->GetGap(1)), dy = std::max(front->GetGap(2), front->GetGap(3));
        q.x += q.x > c.x ? -dx : dx;
        q.y += q.y > c.y ? -dy : dy;
    }
    return InsidePolygon(q, outline.data(), n);
}

bool MeasureKM::IsOnBoardEdge(const WorldPt3& point) const
{
    const MeasureBoard* board = CurrentBoard;
    const int n = board ? board->GetOutlineCount() : 0;
    if (n < 3)
        return false;
    for (int i = 0; i < n; ++i) {
        const WorldPt3& o = board->GetOutlinePoint(i);
        if (std::fabs(o.x - point.x) < 1e-9 && std::fabs(o.y - point.y) < 1e-9)
            return true;
    }
    // A board lying in plan has flat edge quadrilaterals: a point on an outline edge lies on its edge.
    for (int i = 0; i < n; ++i) {
        const WorldPt3& a = board->GetOutlinePoint((i + n - 1) % n);
        const WorldPt3& b = board->GetOutlinePoint(i);
        const double ex = b.x - a.x, ey = b.y - a.y, length2 = ex * ex + ey * ey;
        if (length2 <= 0)
            continue;
        const double t = ((point.x - a.x) * ex + (point.y - a.y) * ey) / length2;
        const double cross = (point.x - a.x) * ey - (point.y - a.y) * ex;
        if (t >= 0 && t <= 1 && cross * cross <= 1e-12 * length2)
            return true;
    }
    const int faces = std::min(board->GetFrontCount(), board->GetBackCount());
    for (int i = 0; i < faces; ++i) {
        const int j = (i + faces - 1) % faces;
        const WorldPt quad[4] = {WorldPt(board->GetFrontPoint(i).x, board->GetFrontPoint(i).y),
                                 WorldPt(board->GetFrontPoint(j).x, board->GetFrontPoint(j).y),
                                 WorldPt(board->GetBackPoint(j).x, board->GetBackPoint(j).y),
                                 WorldPt(board->GetBackPoint(i).x, board->GetBackPoint(i).y)};
        if (InsidePolygon(WorldPt(point.x, point.y), quad, 4))
            return true;
    }
    return false;
}

bool MeasureKM::AcrossIsWidth() const
{
    // A stretcher lying flat is crossed by its width from one main face of the record to the other.
    if (PartKind == 54)
        return UnitOutlineKind == 0;
    if (PartKind == 26)
        return UnitOutlineKind == 0 && Unit && Unit->IsFrontTraverseRotated();
    return PartKind == 41 && Unit && Unit->IsBackTraverseRotated();
}

namespace {

// Where a drilling pattern's hole at (x, y) lies when its record stands at p: the position's plan rotation,
// then its plan translation. A board turned over about its long axis (a right side seen from its own face)
// shows the plan mirrored: the pattern's y keeps its way, so that a pattern drills both sides alike instead
// of turned upside down on one.
WorldPt PatternHoleAt(const TransformMatrix& p, double x, double y)
{
    const double angle = DirectionAngle(p.v[0], p.v[1]) * kPi / 180;
    if (p.v[0] * p.v[4] - p.v[1] * p.v[3] < 0)
        y = -y;
    return WorldPt(x * std::cos(angle) - y * std::sin(angle) + p.v[9], x * std::sin(angle) + y * std::cos(angle) + p.v[10]);
}

// The holes a pattern drills at a record's position.
class PatternHolesListener : public NCDrillingPatternFileListener {
public:
    explicit PatternHolesListener(const TransformMatrix& position) : fPosition(position) {}
    bool OnDrilling(double x, double y, double, double, bool) override
    {
        fHoles.push_back(PatternHoleAt(fPosition, x, y));
        return true;
    }
    void OnFileNotOpened() override {}
    void OnBadLine() override {}
    const std::vector<WorldPt>& Holes() const { return fHoles; }

private:
    TransformMatrix fPosition;
    std::vector<WorldPt> fHoles;
};

}  // namespace

bool MeasureKM::PatternFallsOnBoard(const MachiningRecord& placed) const
{
    TXString name = placed.GetSourcePartKind() == PartKind ? placed.GetPatternNameA() : placed.GetPatternNameB();
    name.Trim();
    if (name.IsEmpty() || name.EqualNoCase("IGNORE"))
        return false;
    PatternHolesListener listener(placed.GetPosition());
    ReadDrillingPatternFile(name, &listener);
    const std::vector<WorldPt>& holes = listener.Holes();
    return !holes.empty() && std::all_of(holes.begin(), holes.end(), [this](const WorldPt& h) {
        return IsInsideBoardOutline(WorldPt3(h.x, h.y, 0));
    });
}

int MeasureKM::PlaceMachiningRecords()
{
    if (!CurrentBoard || !fCurrentPart)
        return 0;
    const MeasureBoard& board = *CurrentBoard;
    const TransformMatrix& t = board.GetCurrentTransform();
    const double thickness = fCurrentPart->GetDepth();
    int placed = 0;
    const auto unit = fRecordsByUnit.find(fLastObject);
    if (unit == fRecordsByUnit.end())
        return 0;
    const MCObjectHandle frame = FrameOfCurrentBoard();
    // Index access: placing creates objects but never grows the list.
    for (size_t i : unit->second) {
        const MachiningRecord& record = MachiningRecords[i];
        const auto frameRecord = fFrameOfRecord.find(i);
        if (frameRecord != fFrameOfRecord.end() && frameRecord->second != frame)
            continue;
        const bool own = record.GetOwnerId() == CurrentPartId() || frameRecord != fFrameOfRecord.end();
        RecordIsOwn = own;
        RecordSide = record.GetSide();
        if (!AcceptsRecord(record, own))
            continue;
        // A partition's own cams at its ends, and the bolts of a fixed shelf or stretcher that ends on it, are
        // drilled from the joints' contacts, which know the boards at each end; the connector symbol's record
        // would drill each a second time, off the joint where the drawing's symbol stands apart from it.
        if (PartKind == kPartitionKind && record.GetMachiningKind() == kConnectorRecordKind &&
            record.GetCodeA() == kRecordConnectorCode &&
            (own ? record.GetSourcePartKind() == kPartitionKind : IsIn(record.GetSourcePartKind(), {11, 54})))
            continue;
        WorldPt3 o = t.Offset();
        // A back panel's shifted origin holds for the record that sets it only. A suspension bracket's
        // record lies on the carcass's back plane: its caps, and their holes, sit on the back's inner face,
        // the depth allowance in front of it (a back in rebates; a face-fixed back has none).
        if (!own && record.GetTargetPartKind() != -2 && PartKind == 8 && record.GetCodeB() == 1)
            o.z += record.GetMachiningKind() == kSuspensionBracketKind ? -record.GetOffset().z : record.GetOffset().z;
        const int face = SelectReferenceFace(PartKind, record);
        const WorldPt3 r = face == 0 ? board.GetFrontPoint(0) : board.GetBackPoint(0);
        WorldPt3 l = record.GetPosition().Offset();
        const char joint = record.GetJointLetter();
        const bool jointEnd = joint == 'S' || joint == 'D' || joint == 'P';
        if (record.GetMachiningKind() == 0 && (jointEnd || own != (record.GetCodeA() == 3)))
            l = record.GetEndPosition().Offset();
        const WorldPt3 p = t.TransformVector(l) + o;
        WorldPt3 test = p;
        if (own && record.GetMachiningKind() == 3 && PartKind == 2)
            test = p + record.GetOffset();
        double d = std::fabs(test.z - r.z);
        MachiningRecord copy = record;
        copy.SetPosition(RotateIntoBoard(record.GetPosition(), t));
        copy.SetEndPosition(RotateIntoBoard(record.GetEndPosition(), t));
        OrientMachining(copy, p);
        // A suspension bracket stands at a side's inner face, where a back between the sides (in grooves
        // shallower than its gap, or butted) stops short: its caps' holes, inward of it, still fall on the back.
        const bool bracketOnBack = PartKind == 8 && record.GetMachiningKind() == kSuspensionBracketKind &&
                                   (own ? record.GetCodeA() : record.GetCodeB()) == 1 && PatternFallsOnBoard(copy);
        const bool onFace = d < 0.02 && (IsInsideBoardOutline(test) || bracketOnBack);
        const bool onEdge = d - 0.1 <= thickness && IsOnBoardEdge(test);
        if (!onFace && !onEdge)
            continue;
        if (record.GetMachiningKind() == 0 && own != (record.GetCodeA() != 3))
            d = std::fabs((t.TransformVector(record.GetEndPosition().Offset()) + o).z - r.z);
        const bool faceFlag = own ? record.GetFaceA() : record.GetFaceB();
        if (!(record.GetMachiningKind() == 0 && PartKind == 11 && own) && PartKind != 5 && faceFlag)
            d = (AcrossIsWidth() ? fCurrentPart->GetWidth() : thickness) - d;
        CreateRecordObjects(copy, d);
        ++placed;
    }
    return placed;
}

// ---- NC objects ----

MCObjectHandle MeasureKM::CreateDrilling(const WorldPt& at, double diameter, double depth, bool forcePunch,
                                         const TXString& article, double angle, double positionZ, int direction,
                                         bool dimensioned, double rotationZ, int typeCode, MCObjectHandle group)
{
    PIOCreateBohrungAnkoernung drilling(at, diameter, depth, forcePunch, LegacyPartLayout);
    if (!drilling.Create())
        return nullptr;
    if (!drilling.SetDrillingParameters(article, angle, positionZ, direction, dimensioned, rotationZ, typeCode,
                                        DrillingClasses())) {
        drilling.DeleteObject();
        return nullptr;
    }
    drilling.ResetObject();
    MCObjectHandle container = group ? group : WorkpieceGroup;
    if (container)
        Host().Document().AddToContainer(drilling.GetObject(), container);
    return drilling.GetObject();
}

MCObjectHandle MeasureKM::CreatePlateHole(const WorldPt& at, double diameter, double depth, bool punch,
                                          const TXString& article, bool dimensioned, int typeCode, bool showX,
                                          bool showY, double length)
{
    PIOCreateBohrungAnkoernung drilling(at, diameter, depth, punch, LegacyPartLayout);
    if (!drilling.Create())
        return nullptr;
    if (!drilling.SetDrillingParameters(article, 90, 0, 0, dimensioned, 0, typeCode, DrillingClasses())) {
        drilling.DeleteObject();
        return nullptr;
    }
    drilling.SetShowDistanceX(showX);
    drilling.SetShowDistanceY(showY);
    // A punch without its y distance takes no dimension place.
    if (CurrentBoard && (showY || !punch))
        drilling.StaggerDimensionDistance(*CurrentBoard, 2 * at.x, length, TextSize);
    drilling.ResetObject();
    if (WorkpieceGroup)
        Host().Document().AddToContainer(drilling.GetObject(), WorkpieceGroup);
    return drilling.GetObject();
}

void MeasureKM::CreateRecordObjects(const MachiningRecord& record, double depth)
{
    const bool own = RecordIsOwn;
    const int16_t code = own ? record.GetCodeA() : record.GetCodeB();
    TXString name;
    if (own && record.GetCodeA() == 1)
        name = record.GetPatternNameA();
    else if (!own && record.GetCodeB() == 1)
        name = record.GetPatternNameB();
    if (code == 1) {
        name.Trim();
        if (name.IsEmpty() || name.EqualNoCase("IGNORE"))
            return;
    }
    const WorldPt3 position = record.GetPosition().Offset();
    double k = 0;
    if (code == 7)
        k = record.GetValue(0) + record.GetValue(1) / 100;
    else if (code == 4 || code == 5)
        k = record.GetValue(3) + record.GetValue(6) / 100;
    else if (code == 3)
        k = record.GetValue(5) + record.GetValue(2) / 100;
    // The same machining at the same point is made once per part.
    const TXString label = code == 1 ? name : TXString::FromInt(record.GetMachiningKind());
    if (fCurrentPart && !fCurrentPart->RegisterLabelledPoint(WorldPt3(position.x, position.y, k), label))
        return;
    if (own && record.GetCodeA() == 8)
        return CreateRecordHingeCup(record);
    if (own && (record.GetCodeA() == 9 || record.GetCodeA() == 10))
        return CreateMountingPlateDrillings(record);
    switch (code) {
    case 7: return CreateRecordLineBoring(record);
    case 1: return CreateRecordDrillingPattern(record);
    case 2: return CreateRecordCutOut(record);
    case 3: return CreateRecordConnector(record, own, depth);
    case 4:
    case 5: return CreateRecordAngledDrilling(record);
    case 6: return CreateRecordHorizontalDrilling(record, depth);
    default: return;
    }
}

namespace {

class BearbeitungBohrbildListener : public NCDrillingPatternFileListener {
public:
    BearbeitungBohrbildListener(const MachiningRecord& record, MeasureKM& measure, int32_t partKind)
        : fRecord(record), fMeasure(measure), fIsSourceBoard(partKind == record.GetSourcePartKind())
    {
    }
    bool OnDrilling(double x, double y, double diameter, double depth, bool centrePunch) override
    {
        const WorldPt at = PatternHoleAt(fRecord.GetPosition(), x, y);
        if (!fGroup)
            fGroup = Host().Document().CreateGroup();
        fMeasure.CreateDrilling(at, diameter, depth, centrePunch,
                                fIsSourceBoard ? fRecord.GetArticleText() : fRecord.GetSecondArticleText(), 90, 0, 0,
                                fMeasure.BohrungMass, 0, fRecord.GetMachiningKind(), fGroup);
        return true;
    }
    void OnFileNotOpened() override { fMissing = true; }
    void OnBadLine() override {}
    MCObjectHandle GetGroup() const { return fGroup; }
    bool IsMissing() const { return fMissing; }

private:
    const MachiningRecord& fRecord;
    MeasureKM& fMeasure;
    bool fIsSourceBoard;
    MCObjectHandle fGroup = nullptr;
    bool fMissing = false;
};

}  // namespace

void MeasureKM::CreateRecordDrillingPattern(const MachiningRecord& record)
{
    TXString name = record.GetSourcePartKind() == PartKind ? record.GetPatternNameA() : record.GetPatternNameB();
    name.Trim();
    if (name.IsEmpty() || name.EqualNoCase("IGNORE"))
        return;
    BearbeitungBohrbildListener listener(record, *this, PartKind);
    // The reader refuses names that would leave the patterns folder.
    ReadDrillingPatternFile(name, &listener);
    if (listener.IsMissing()) {
        // The fitting's catalogue row names a pattern the installation lacks: the board would go to the
        // machine without the fitting's holes, so the user is told which pattern and fitting.
        const TXString article =
            record.GetSourcePartKind() == PartKind ? record.GetArticleText() : record.GetSecondArticleText();
        LWLogger::Instance().AddFormatted(
            "Drilling pattern \"%s\" of %s is not in the drilling patterns folder: the board gets none of its holes",
            name.bytes().c_str(), article.IsEmpty() ? "a fitting" : article.bytes().c_str());
        LogMissingDrillingPatternFile(DrillingPatternFilePath(name));
    }
    if (listener.GetGroup() && WorkpieceGroup)
        Host().Document().AddToContainer(listener.GetGroup(), WorkpieceGroup);
}

void MeasureKM::CreateRecordCutOut(const MachiningRecord& record)
{
    const WorldPt3 p = record.GetPosition().Offset();
    const WorldPt a = record.GetPointA(), b = record.GetPointB();
    const bool left = record.GetSourcePartKind() == 0;
    const WorldPt at(p.x + (left ? -a.x : a.x), p.y + a.y);
    const WorldPt s(a.x + b.x, a.y + b.y);
    const double sx = left ? s.x : -s.x;
    PIOCreateAusklinkung cutOut(at, LegacyPartLayout);
    if (!cutOut.Create())
        return;
    cutOut.SetIgnore3D(Ignore3D);
    const double corners[8] = {0, 0, sx, 0, sx, -s.y, 0, -s.y};
    static const char* const kNames[8] = {"Point01X", "Point01Y", "Point02X", "Point02Y",
                                          "Point03X", "Point03Y", "Point04X", "Point04Y"};
    for (int i = 0; i < 8; ++i)
        cutOut.SetReal(kNames[i], corners[i]);
    cutOut.ResetObject();
    if (WorkpieceGroup)
        Host().Document().AddToContainer(cutOut.GetObject(), WorkpieceGroup);
}

void MeasureKM::CreateRecordAngledDrilling(const MachiningRecord& record)
{
    const WorldPt3 end = record.GetEndPosition().Offset();
    double a = 90;
    int direction = 0;
    if (record.GetJointLetter() == 'S') {
        const WorldPt3 row = record.GetPosition().Axis(0);
        const bool xz = IsBottomTopKind(PartKind) || ((PartKind == 0 || PartKind == 31) && record.GetSourcePartKind() == 8);
        a = xz ? DirectionAngle(row.x, row.z) : DirectionAngle(row.y, row.z);
        if (PartKind == 0 || PartKind == 31)
            direction = a < 90 ? 4 : 3;
        else if (PartKind == 32)
            direction = a < 90 ? 1 : 2;
        if (a > 90)
            a = 180 - a;
    }
    double diameter = record.GetValue(3), depth = record.GetValue(6);
    const WorldPt at(end.x, end.y);
    // A connector's record carries its bolt's connector distance and reach there, not a drilling: the bolt
    // is set in the hole of its catalogue row, never in a hole as wide as the cam's distance.
    if (record.GetMachiningKind() == kConnectorRecordKind && record.GetCodeA() == kRecordConnectorCode) {
        diameter = record.GetValue(5);
        depth = record.GetValue(2);
        GetBoltDrilling(record.GetSecondArticleText(), diameter, depth);
    }
    CreateDrilling(at, diameter, depth, false, record.GetSecondArticleText(), a, 0, direction,
                   BohrungMass, 0, record.GetTypeCode());
}

void MeasureKM::CreateRecordLineBoring(const MachiningRecord& record)
{
    const WorldPt3 p = record.GetPosition().Offset();
    const double start = p.y - record.GetValue(4);
    // The row object stands at its first hole: the export counts "Start" and "LineLength" from the
    // object's own point, so measured from the board's edge they would move the row by its start again.
    PIOCreateLochreihe row(WorldPt(p.x, start), LegacyPartLayout, 90);
    if (!row.Create())
        return;
    row.SetIgnore3D(Ignore3D);
    row.SetLineLength(record.GetValue(2));
    row.SetReal("Durchmesser", record.GetValue(0));
    row.SetDrillDepth(record.GetValue(1));
    row.SetReal("Raster", record.GetValue(3));
    if (LegacyPartLayout)
        row.SetBoxWidth(p.x);
    row.SetReal("Start", 0);
    row.SetReal("Ende", 1);
    row.SetClassName(BohrungClass);
    row.SetDimensionClass(BeschlagClass);
    if (BohrungMass)
        row.SetDimensionXYClass(BeschlagPosClass);
    row.ResetObject();
    if (WorkpieceGroup)
        Host().Document().AddToContainer(row.GetObject(), WorkpieceGroup);
}

void MeasureKM::CreateRecordHingeCup(const MachiningRecord& record)
{
    const WorldPt3 p = record.GetPosition().Offset();
    PIOCreateTopfBohrung cup(WorldPt(p.x, p.y), LegacyPartLayout);
    if (!cup.Create())
        return;
    cup.SetIgnore3D(Ignore3D);
    if (LegacyPartLayout)
        cup.SetText("TopfPosition", "2");
    cup.SetControlPoint(p.x, p.y);
    cup.SetReal("TopfDurchmesser", record.GetValue(1));
    cup.SetReal("KanteTopfAbstand", record.GetValue(1) / 2);
    cup.SetBool("TopfDuebel", record.GetCupDowels());
    cup.SetReal("TDuebelDurchmesser", record.GetValue(2));
    cup.SetReal("TDuebelAbstandTopf", record.GetValue(3));
    cup.SetReal("DuebelAbstand", record.GetValue(4));
    cup.SetDrillDepth(record.GetValue(5));
    cup.SetReal("DuebelBohrTiefe", record.GetValue(6));
    cup.SetDowelPosition(HingeFixingsText(record));
    cup.SetShowDistanceX(BohrungMass);
    cup.SetBool("AbstandYBemassung", BohrungMass);
    cup.SetDistanceX(DimensionDistanceX);
    cup.SetClassName(BohrungClass);
    cup.SetDimensionClass(BeschlagClass);
    if (BohrungMass)
        cup.SetDimensionXYClass(BeschlagPosClass);
    cup.SetIgnoreArticleNumber(true);
    cup.SetArticleNumber(record.GetArticleText());
    cup.ResetObject();
    if (WorkpieceGroup)
        Host().Document().AddToContainer(cup.GetObject(), WorkpieceGroup);
}

void MeasureKM::CreateMountingPlateDrillings(const MachiningRecord& record)
{
    const WorldPt3 p3 = record.GetPosition().Offset();
    const WorldPt p(p3.x, p3.y);
    const double d = record.GetValue(0), spacing = record.GetValue(1), depth = record.GetValue(2);
    const bool cross = record.GetJointLetter() == 'K';
    const bool code10 = record.GetCodeA() == 10;
    // A cross plate's two holes lie along the hinge's axis (the plate's z): up a side, along the board under a
    // flap hinged at its top.
    const WorldPt3 axis = record.GetPosition().Axis(2);
    const bool alongX = cross && std::fabs(axis.x) > std::fabs(axis.y);
    const TXString article = record.GetSecondArticleText();
    const double length = std::fabs(BoardSize.x);
    if (code10) {
        CreatePlateHole(p, 5.0, 0, true, article, BohrungMass, record.GetTypeCode(), BohrungMass, BohrungMass, length);
        // The hole row already has these holes.
        if (UnitHoleRowDepth - depth > -0.1 && std::fabs(UnitHoleRowDiameter - d) < 0.01)
            return;
    }
    const bool dimensioned = BohrungMass && d != UnitHoleRowDiameter;
    const WorldPt q = alongX ? WorldPt(spacing / 2, 0) : cross ? WorldPt(0, spacing / 2) : WorldPt(0, 0);
    CreatePlateHole(WorldPt(p.x - q.x, p.y - q.y), d, depth, false, article, dimensioned, record.GetTypeCode(),
                    BohrungMass, BohrungMass, length);
    WorldPt second;
    if (cross) {
        if (MountingplateCenterpunch && !code10)
            CreatePlateHole(p, d, 0, true, article, false, record.GetMachiningKind(), false, false, length);
        second = alongX ? WorldPt(p.x + spacing / 2, p.y) : WorldPt(p.x, p.y + spacing / 2);
    } else {
        second = WorldPt(p.x + (ReverseSide ? -spacing : spacing), p.y);
    }
    // A plate whose holes the catalogue puts closer than a hole's diameter would be drilled twice at one
    // place: its one hole is drilled once, and the user told.
    if (std::hypot(second.x - (p.x - q.x), second.y - (p.y - q.y)) < std::max(d, 0.01)) {
        LWLogger::Instance().AddFormatted(
            "Mounting plate %s has its two holes %.1f apart: drilled once; its catalogue row's distance is wrong",
            record.GetArticleText().bytes().c_str(), std::hypot(second.x - (p.x - q.x), second.y - (p.y - q.y)));
        return;
    }
    // The second hole shares the first one's x distance.
    CreatePlateHole(second, d, depth, false, article, dimensioned, record.GetMachiningKind(), false, BohrungMass,
                    length);
}

void MeasureKM::CreateRecordConnector(const MachiningRecord& record, bool own, double depth)
{
    const TransformMatrix& position = record.GetPosition();
    WorldPt3 p3 = position.Offset();
    double q = DirectionAngle(position.v[0], position.v[1]);
    const int32_t s = record.GetSourcePartKind();
    const int side = RecordSide;
    const bool inner = side == 'c' || side == 'm' || side == 's' || side == 'u';
    const char joint = record.GetJointLetter();
    if ((PartKind == 8 || IsNailerKind(PartKind)) && (side == 't' || side == 'b'))
        q += 180;
    if ((PartKind == 0 || PartKind == 31) && joint != 'S' && !inner)
        q += 180;
    if (inner && record.GetCodeA() == 3 && record.GetCodeB() == 0) {
        const bool bottomTop = IsBottomTopKind(PartKind);
        if (!(UnitOutlineKind == 1 && bottomTop)) {
            if (record.GetTypeCode() != -1)
                q = std::fmod(q + (bottomTop ? 270 : 180), 360);
            else if (UnitOutlineKind == 2)
                q = std::fmod(q + 90, 360);
        } else if (record.GetTypeCode() == -1) {
            q += 180;
        }
    }
    if (record.GetCodeA() == 3 && record.GetCodeB() == 3 && !own) {
        q = DirectionAngle(position.v[6], position.v[7]) + 180;
        p3.y += (side == 'l' || side == 'r') ? -record.GetPlaneValue(1) : record.GetPlaneValue(1);
    }
    if (s == 5 && PartKind == 5) {
        const double second = DirectionAngle(position.v[3], position.v[4]);
        if (UnitOutlineKind == 2 && side == 'l') {
            q = second;
            if (record.GetFaceA())
                q = q >= 45 ? 180 - q : -q;
            else if (q > -134.9999)
                q += 180;
        } else {
            q = second + (record.GetFaceA() ? 0 : 180);
        }
    } else if (s == 30 && PartKind == 30) {
        q = DirectionAngle(position.v[3], position.v[4]) + (side == 'L' ? 180 : 0);
    } else if (s == 26 || s == 41) {
        q = std::fmod(q + 180, 360);
    }
    if (q < -45)
        q += 360;
    const double w0 = record.GetPlaneValue(0);
    // A connector from a back or nailer turns round unless the back stands free at that side.
    bool flip = false;
    if (s == 8 || IsNailerKind(s)) {
        const BackModel* back = Unit ? Unit->GetBackModel() : nullptr;
        flip = !back || back->GetJointMode(char(side), int16_t(s)) != BackRecord::kFreeStanding;
    }
    if (w0 == 0)
        flip = (flip != !(PartKind == 0 || PartKind == 31)) || joint == 'D' || joint == 'P';
    if (flip)
        q = std::fmod(q + 180, 360);
    int direction = 1;
    if (q > 45 && q <= 135) {
        direction = 3;
        q -= 90;
    } else if (q > 135 && q <= 225) {
        direction = 2;
        q -= 180;
    } else if (q > 225 && q <= 315) {
        direction = 4;
        q -= 270;
    }
    const WorldPt offset = record.GetPlanOffset();
    const double l = std::hypot(offset.x, offset.y);
    const WorldPt p(p3.x, p3.y);
    if (w0 != 0) {
        PIOCreateVerbinderBohrung connector(p, LegacyPartLayout, q);
        if (!connector.Create())
            return;
        connector.SetIgnore3D(Ignore3D);
        connector.SetControlPoint(p.x + l, p.y);
        if (LegacyPartLayout)
            connector.SetText("VerbinderPosition", "2");
        connector.SetReal("BohrDurchmesser", w0);
        const bool twin = std::fabs(record.GetPlaneValue(2)) > 0.001;
        connector.SetText("VerbinderArt", LegacyPartLayout ? (twin ? "Doppelzapfen" : "Einzelzapfen")
                                                                      : (twin ? "Double" : "Single"));
        connector.SetReal("BohrDurchmesser2", record.GetPlaneValue(2));
        connector.SetDrillDepth(record.GetPlaneValue(3));
        connector.SetReal("Bohrtiefe2", record.GetValue(0));
        connector.SetReal("BohrAbstand", record.GetValue(1) + l);
        connector.SetReal("PositionZ", depth);
        static const char* const kCurrent[] = {"", "Left", "Right", "Top", "Bottom"};
        static const char* const kOlder[] = {"", "Links", "Rechts", "Oben", "Unten"};
        connector.SetText("BolzenPosition", LegacyPartLayout ? kOlder[direction] : kCurrent[direction]);
        connector.SetReal("VerbinderAbstand", record.GetPlaneValue(1) + l);
        double boltDiameter = record.GetValue(5), boltLength = record.GetValue(2) + l;
        GetBoltPassage(record.GetArticleText(), boltDiameter, boltLength);
        connector.SetReal("BolzenLaenge", boltLength);
        connector.SetReal("BolzenDurchmesser", boltDiameter);
        connector.SetDimensioned(BohrungMass && w0 != UnitHoleRowDiameter);
        // Each x the board has not dimensioned yet gets its distance once.
        if (CurrentBoard &&
            AddDimensionValue(CurrentBoard->DimensionedX, CurrentBoard->DimensionedXCount, p.x) > 0) {
            connector.SetShowDistanceX(BohrungMass);
            connector.SetDistanceX(2 * TextSize);
        }
        connector.SetClassName(BohrungClass);
        connector.SetDimensionClass(BeschlagClass);
        connector.SetIgnoreArticleNumber(true);
        connector.SetText("ArtikelNrVerbinder", record.GetArticleText());
        connector.SetText("ArtikelNrBolzen", record.GetSecondArticleText());
        connector.ResetObject();
        if (WorkpieceGroup)
            Host().Document().AddToContainer(connector.GetObject(), WorkpieceGroup);
        return;
    }
    const double sign = direction == 1 || direction == 4 ? 1 : -1;
    CreateDrilling(WorldPt(p.x + sign * offset.x, p.y + sign * offset.y), record.GetValue(5), record.GetValue(2) + l,
                   false, record.GetArticleText(), 0, depth, direction, BohrungMass, q, record.GetMachiningKind());
}
