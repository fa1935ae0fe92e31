// The per-unit and per-board values the aspects read, the dispatch of a board's aspects in the two
// passes, and the fittings, front node and size of the board being measured.
#include <algorithm>
#include <cmath>

#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "LWNCBoards/measure/WorkpiecePlacement.h"
#include "bodies/BoxBody.h"
#include "model/partlists/PartListRecord.h"
#include "core/files/LWLogger.h"
#include "model/unit/BackModel.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "fronts/builders/HandleSymbols.h"
#include "geometry/Extended2DPoly.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/PartColorTable.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Fitting kinds the dispatch tells apart.
constexpr int16_t kConnector = 0;
constexpr int16_t kSlider = 1;
constexpr int16_t kShelfStud = 3;
constexpr int16_t kConnectorDowel = 6;
constexpr int16_t kConnectorSocket = 8;
constexpr int16_t kWoodenPin = 16;
constexpr int16_t kLeveller = 20;

constexpr uint32_t kCodePLIN = MakeTag('P', 'L', 'I', 'N');
// The plinth's fittings hang on this component id.
constexpr int32_t kPlinthComponentId = -6;
// The side letters of the plinth's pin records.
constexpr char kPlinthCornerPinSide = 'i', kPlinthSidePinSide = 'f';

bool IsIn(int32_t v, std::initializer_list<int32_t> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

WorldPt3 Direction(const Segment3D& s) { return s.GetUnitDirection(); }

double Dot(const WorldPt3& a, const WorldPt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

WorldPt Normalised(double x, double y)
{
    const double length = std::hypot(x, y);
    return length > 0 ? WorldPt(x / length, y / length) : WorldPt(0, 0);
}

int32_t ClampSegment(int32_t i) { return std::clamp(i, 0, 2); }

// The unit body's edges whose segment directions BodyEdgePoints keeps, in its group order.
constexpr int kEdgeGroups[6] = {2, 3, 8, 10, 1, 0};

// Main and vertical edge of the unit body for a board's edge group.
struct EdgePair {
    int main;
    int vertical;
};
constexpr EdgePair kEdgeOfGroup[4] = {{2, 9}, {3, 11}, {0, 8}, {1, 9}};

int32_t EdgeGroupOfKind(int32_t kind)
{
    switch (kind) {
    case 0: return 0;
    case 31: return 1;
    case 26:
    case 32:
    case 41: return 2;
    case 1: return 3;
    default: return -1;
    }
}

// The handle of the element is a flat profile (a grip strip), which is drilled from the front.
}  // namespace

bool HasFlatHandle(const FrontElement* element)
{
    if (!element)
        return false;
    const char* name = element->GetHandleName();
    if (!name || !*name)
        return false;
    return SymbolExtent(TXString(name)).IsFlat();
}

void GetWorkpiecePlacement(WorldPt& out) { out = WorkpiecePlacement; }

void SetWorkpiecePlacement(const WorldPt& placement) { WorkpiecePlacement = placement; }

void OffsetIfValid(WorldRect& rect, const WorldPt& vector)
{
    if (rect.IsEmpty() || rect.right < rect.left || rect.top < rect.bottom)
        return;
    rect.left += vector.x;
    rect.right += vector.x;
    rect.top += vector.y;
    rect.bottom += vector.y;
}

bool IsEqualOrNearlyEqual(double a, double b)
{
    if (a == b)
        return true;
    return std::fabs(a - b) <= 1e-13 * std::max(std::fabs(a), std::fabs(b));
}

// ---- unit values ----

void MeasureKM::SetUpUnit(CabinetUnit* unit)
{
    Unit = unit;
    if (!unit)
        return;
    FrontModel = unit->GetFrontAufteilungModel();
    FrontRoot = unit->GetFrontNode();

    UnitHasPlinth = unit->HasPlinth();
    // Sides that run down past the plinth measure their heights from the floor.
    UnitHasFrontFaceFrame = UnitHasPlinth && unit->HasSidesToBottom();
    UnitHasPlinthHoleRow = UnitHasFrontFaceFrame && unit->HasPlinthHoleRow();
    UnitPlinthHeight = UnitHasPlinth ? unit->GetPlinthHeight() : 0;
    if (unit->HasBack()) {
        UnitBackKind = unit->GetBackKind();
        UnitBackAllowance = unit->GetBackDepthAllowance();
    } else {
        UnitBackKind = 5;
        UnitBackAllowance = 0;
    }
    UnitFrontEmpty = !(FrontRoot && FrontRoot->CountDividers() > 0);

    // A unit without a spacing keeps the 32 mm grid.
    if (unit->GetGridSpacing() > 0)
        GridSpacing = unit->GetGridSpacing();
    const double quarter = GridSpacing * GridSpacing / 4;
    if (quarter > BaseplateGridBoringOffsetSq)
        BaseplateGridBoringOffsetSq = quarter + 0.01;
    UnitGridStartOffset = unit->GetGridStartOffset();
    UnitGridEndOffset = unit->GetGridEndOffset();
    UnitHasHoleRow32 = unit->HasHoleRow32();
    UnitHoleRowDepth = unit->GetHoleRowDrillDepth();
    UnitHoleRowDiameter = unit->GetHoleRowDiameter();
    if (UnitHoleRowDiameter < 0 || UnitHoleRowDiameter > unit->GetLeftSideThickness())
        UnitHoleRowDiameter = 2 * DefaultHoleRadius;
    UnitHoleRowFront = unit->GetHoleRowDistanceFront();
    UnitHoleRowBack = unit->GetHoleRowDistanceBack();
    UnitHoleRowMiddle = unit->GetHoleRowDistanceMiddle();
    const double depth = unit->GetDepth();
    if (UnitHoleRowMiddle == 0)
        UnitHoleRowMiddle = (depth - UnitHoleRowFront - UnitHoleRowBack) / 2;
    else if (UnitHoleRowMiddle < 0)
        UnitHoleRowMiddle = UnitHoleRowMiddle + depth - UnitHoleRowBack - UnitHoleRowFront;

    UnitBottomThickness = unit->HasBottomBoard() ? unit->GetBottomBoardThickness() : 0;
    UnitTopThickness = unit->HasTopBoard() ? unit->GetTopBoardThickness() : 0;
    UnitLeftThickness = unit->HasLeftSide() ? unit->GetLeftSideThickness() : 0;
    UnitRightThickness = unit->HasRightSide() ? unit->GetRightSideThickness() : 0;
    // A mitre's direction, the horizontal board's thickness first: a joint its distance along the mitre
    // lies that distance times x below the horizontal board's inner face.
    CornerTopLeft = Normalised(UnitTopThickness, UnitLeftThickness);
    CornerBottomLeft = Normalised(UnitBottomThickness, UnitLeftThickness);
    CornerTopRight = Normalised(UnitTopThickness, UnitRightThickness);
    CornerBottomRight = Normalised(UnitBottomThickness, UnitRightThickness);

    BodyEdgePoints.fill(WorldPt3(0, 0, 0));
    BodyEdgePointCounts.fill(0);
    CornerCosines.fill(0);
    UnitOutline = nullptr;
    UnitBody = nullptr;
    UnitOutlineKind = 0;
    if (Extended2DPoly* outline = unit->GetOutline()) {
        UnitOutlineCopy = std::make_unique<Extended2DPoly>(*outline);
        UnitBodyCopy = std::make_unique<BoxBody>();
        UnitOutlineCopy->FillBodyEdges(*UnitBodyCopy);
        UnitOutline = UnitOutlineCopy.get();
        UnitBody = UnitBodyCopy.get();
        UnitOutlineKind = UnitOutline->GetKind();
        const auto fillGroup = [&](int group, int edgeIndex) {
            const EdgeLine3D edge = UnitBody->GetEdgeLine(edgeIndex);
            const int n = std::min(3, int(edge.GetSegmentCount()));
            for (int i = 0; i < n; ++i)
                BodyEdgePoints[size_t(3 * group + i)] = Direction(edge.GetSegment(i));
            BodyEdgePointCounts[size_t(group)] = n;
        };
        for (int g = 0; g < 6; ++g)
            fillGroup(g, kEdgeGroups[g]);
        fillGroup(6, UnitOutlineKind == 2 ? 7 : 4);
        const auto first = [&](int group) { return BodyEdgePoints[size_t(3 * group)]; };
        const auto last = [&](int group) {
            return BodyEdgePoints[size_t(3 * group + std::max(0, BodyEdgePointCounts[size_t(group)] - 1))];
        };
        // Groups: 0 edge 2 (left), 1 edge 3 (right), 4 edge 1 (bottom), 5 edge 0 (top).
        CornerCosines[0] = Dot(first(4), first(0));
        CornerCosines[1] = Dot(last(4), first(1));
        CornerCosines[2] = Dot(last(0), first(5));
        CornerCosines[3] = Dot(last(5), last(1));
    }

    ResetSyntheticFittings();

    if (PartColorTable* table = unit->GetPartColorTable())
        table->SetFlag(unit->GetColorTableOption() ? 1 : 0);
}

void MeasureKM::ResetSyntheticFittings()
{
    ShelfStudFitting = FittingRecord();
    ShelfStudFitting.SetArticleId(TXString());
    ShelfStudFitting.SetFittingKind(kShelfStud);
    ShelfStudFitting.SetQuantity(4);
    ShelfStudFitting.SetD14(UnitHoleRowDiameter / 2);
    ShelfStudFitting.SetD20(UnitHoleRowDiameter);
    SideFitting = FittingRecord();
    SideFitting.SetFittingKind(kConnector);
    SideFitting.SetQuantity(0);
}

// ---- board values ----

void MeasureKM::SetUpBoardValues()
{
    if (!CurrentBoard)
        return;
    MeasureBoard& board = *CurrentBoard;
    board.LoadRecord();
    // The board's front node: the part entry's first node id, else the record's own.
    const int32_t recordNodeId = board.HasRecord() ? board.GetRecord().GetPartReferenceNumber() : -1;
    CurrentNodeId = fCurrentPart && fCurrentPart->GetNodeIdCount() > 0 ? fCurrentPart->GetNodeId(0) : recordNodeId;
    if (CurrentNodeId >= kSecondLeafIdOffset)
        CurrentNodeId -= kSecondLeafIdOffset;
    CurrentNode = FindFrontNode(CurrentNodeId);
    board.LoadPartInfo(fPartOriginFile.get(), DoorLetterOfNode(CurrentNode, recordNodeId));
    const CuttingListInfo& record = board.GetRecord();
    PartKind = board.GetKind();
    if (PartKind == 2000)
        PartKind = record.GetSourcePartKind();
    PartThickness = Unit ? Unit->GetPartThickness(int16_t(PartKind)) : record.GetThickness();

    EdgeIndex = board.HasRecord() ? record.GetPieceNumber() : 0;
    LastEdgeIndex = board.HasRecord() ? record.GetPiecesMinusOne() : 0;
    // An angled door spans as many segments of the front as its element says.
    if (PartKind == 3 || PartKind == 33)
        if (const FrontNode* node = FindFrontNode(recordNodeId); node) {
            const char type = node->GetDoor().GetTypeCode();
            if (type >= 'b' && type <= 'e')
                LastEdgeIndex = node->GetDoor().GetSecondCode() - 1;
        }
    if (CurrentNode && IsDoorKind(PartKind))
        board.SetDoorVariantCode(CurrentNode->GetDoor().GetHingeSide());

    EdgeGroup = EdgeGroupOfKind(PartKind);
    BodyRangeStart = BodyRangeEnd = PartRangeStart = PartRangeEnd = 0;
    ShelfRangeStart = ShelfRangeEnd = VerticalRangeStart = VerticalRangeEnd = 0;
    PartEdgeAngle = 0;
    if (EdgeGroup >= 0 && UnitBody) {
        const EdgePair edges = kEdgeOfGroup[EdgeGroup];
        const EdgeLine3D main = UnitBody->GetEdgeLine(edges.main);
        const EdgeLine3D vertical = UnitBody->GetEdgeLine(edges.vertical);
        const Segment3D m = main.GetSegment(ClampSegment(EdgeIndex));
        const Segment3D v = vertical.GetSegment(ClampSegment(EdgeIndex));
        const WorldPt3 ms = m.GetStart(), me = m.GetEnd(), vs = v.GetStart(), ve = v.GetEnd();
        BodyRangeStart = std::min(ms.x, me.x);
        BodyRangeEnd = std::max(ms.x, me.x);
        PartRangeStart = BodyRangeStart;
        PartRangeEnd = BodyRangeEnd;
        if (IsHorizontalCarcassKind(PartKind) && board.HasRecord()) {
            const WorldCube cube = record.GetBoundingCube();
            if (!cube.IsEmpty()) {
                PartRangeStart = cube.minX;
                PartRangeEnd = cube.maxX;
            }
        }
        ShelfRangeStart = std::min(ms.y, me.y);
        ShelfRangeEnd = std::max(ms.y, me.y);
        if (IsSideKind(PartKind) && UnitOutlineKind != 1 && main.GetSegmentCount() > 0) {
            const double a = main.GetStartPoint().y, b = main.GetEndPoint().y;
            ShelfRangeStart = std::min(a, b);
            ShelfRangeEnd = std::max(a, b);
        }
        VerticalRangeStart = std::min(vs.z, ve.z);
        VerticalRangeEnd = std::max(vs.z, ve.z);
        const double dz = ve.z - vs.z, dy = ve.y - vs.y;
        PartEdgeAngle = dz == 0 && dy == 0 ? 0 : std::atan2(dz, dy) * 180 / kPi;
        EdgeCornerPoints[size_t(3 * EdgeGroup + ClampSegment(EdgeIndex))] =
            WorldPt3(BodyRangeEnd - BodyRangeStart, ShelfRangeEnd - ShelfRangeStart, VerticalRangeEnd - VerticalRangeStart);
    }

    // The cutting-list record keeps no rabbet edges of a back: the part entry carries them, taken from the
    // stepped edges of the unit's back.
    if (PartKind == 8 && fCurrentPart) {
        if (BackModel* back = Unit ? Unit->GetBackModel() : nullptr)
            fCurrentPart->SetBackEdgeMask(uint8_t(back->ComputeSteppedEdges() & 0x0f));
        else
            LWLogger::Instance().AddMessage(TXString("A back without its back settings: its edges get no rabbets."));
    }
    BackEdgeMask = PartKind == 8 && fCurrentPart ? fCurrentPart->GetBackEdgeMask() : 0;

    ReverseSide = board.IsReverseSide();
    SideMirrored = false;
    if (PartKind == 31 || PartKind == 32 || (PartKind == 17 && board.GetPositionCode() == 2)) {
        ReverseSide = !ReverseSide;
        SideMirrored = true;
    }
    BoardReverseSide = ReverseSide != SideMirrored;
}

// ---- fittings, front node and size of the part ----

void MeasureKM::ComputeBoardSize()
{
    BoardSize = WorldPt3(0, 0, 0);
    if (!CurrentBoard)
        return;
    double lowX = 1e100, highX = -1e100, lowY = 1e100, highY = -1e100;
    const auto add = [&](const WorldPt3& p) {
        lowX = std::min(lowX, p.x);
        highX = std::max(highX, p.x);
        lowY = std::min(lowY, p.y);
        highY = std::max(highY, p.y);
    };
    for (int i = 0; i < CurrentBoard->GetFrontCount(); ++i)
        add(CurrentBoard->GetFrontPoint(i));
    for (int i = 0; i < CurrentBoard->GetBackCount(); ++i)
        add(CurrentBoard->GetBackPoint(i));
    if (lowX <= highX)
        BoardSize = WorldPt3(highX - lowX, highY - lowY, 0);
}

bool MeasureKM::SelectPartNode()
{
    PartitionPaired = PartitionFromRight = false;
    PartitionLowerTermination = PartitionUpperTermination = 0;
    CurrentNode = nullptr;
    if (!FrontModel || CurrentNodeId < 0)
        return false;
    CurrentNode = FindFrontNode(CurrentNodeId);
    if (!CurrentNode)
        return true;
    if (PartKind != 5)
        return false;
    PartitionPaired = CurrentNode->IsPaired();
    PartitionFromRight = PartitionPaired && CurrentBoard && CurrentBoard->GetSecondPositionCode() == 3;
    PartitionUpperTermination = PartitionFromRight ? CurrentNode->GetAbschlussKind3() : CurrentNode->GetAbschlussKind1();
    PartitionLowerTermination = PartitionFromRight ? CurrentNode->GetAbschlussKind4() : CurrentNode->GetAbschlussKind2();
    return PartitionPaired && ReverseSide == PartitionFromRight;
}

void MeasureKM::SetupNodeRange()
{
    BackFieldNodeList.Setup(-1, true, 0, 0, 0);
    if (!FrontModel || !Unit)
        return;
    int32_t id = -1;
    bool side = true;
    switch (PartKind) {
    case 0: id = -1, side = false; break;
    case 1: id = -4, side = false; break;
    case 5:
    case 11:
    case 23:
        id = fCurrentPart && fCurrentPart->GetNodeIdCount() > 0 ? fCurrentPart->GetNodeId(0) : CurrentNodeId;
        side = CurrentBoard && CurrentBoard->IsReverseSide();
        break;
    case 31: id = -2, side = true; break;
    case 32: id = -3, side = false; break;
    default: break;
    }
    double start = UnitGridStartOffset;
    if (id >= 0)
        if (const FrontNode* node = FindFrontNode(id))
            start -= node->GetOutlineMinY();
    BackFieldNodeList.Setup(id, side, 0, start, Unit->GetHeight() - UnitGridEndOffset);
    BackFieldNodeList.Fill(FrontModel->GetRootNode());
}

int MeasureKM::CollectPartFittings(std::vector<const FittingRecord*>& items, int index, bool ends)
{
    items.clear();
    UnitFittingsList* fittings = Unit ? Unit->GetFittings() : nullptr;
    if (!fittings)
        return -1;
    FittingList& list = fittings->GetList();
    const auto addMatching = [&](uint32_t code, int32_t id, char side, int16_t kind) {
        const int16_t n = list.CountMatching(code, id, side);
        for (int16_t i = 0; i < n && int(items.size()) < kMaxPartFittings; ++i)
            if (const FittingRecord* r = list.FindNth(code, id, i, side); r && (kind < 0 || r->GetFittingKind() == kind))
                items.push_back(r);
    };

    uint32_t code = GetConstructionGroupOwnerCode(PartKind);
    if (IsShelfKind(PartKind) || PartKind == 30 || PartKind == 55)
        code = kCodeFAUF;
    if (PartKind == 8 && !UnitFrontEmpty)
        return 0;
    if (PartKind == 1 && ReverseSide)
        addMatching(kCodePLIN, kPlinthComponentId, ' ', -1);
    // Carcass boards, backs and nailers meet their fittings as synthetic fittings and contacts.
    if (IsHorizontalCarcassKind(PartKind) || IsSideKind(PartKind) || IsBackKind(PartKind) || IsNailerKind(PartKind))
        return int(items.size());

    const int32_t id = fCurrentPart && index < fCurrentPart->GetNodeIdCount() ? fCurrentPart->GetNodeId(index)
                                                                              : CurrentNodeId;
    char side = ' ';
    if (id < 0 && IsPlinthKind(PartKind)) {
        // The plinth's pins: those joining its pieces, then those joining it to the carcass sides.
        addMatching(code, kPlinthComponentId, kPlinthCornerPinSide, -1);
        addMatching(code, kPlinthComponentId, kPlinthSidePinSide, -1);
        return int(items.size());
    }
    if (id >= 0) {
        // A drawer box side takes the node's fittings only from a node with a kind letter of its own.
        if (PartKind == 17 && (!CurrentNode || CurrentNode->GetKindLetter() == 0))
            return 0;
        if (PartKind == 20) {
            addMatching(code, id, side, kSlider);
            return int(items.size());
        }
        if (PartKind == 25)
            return 0;
        if (PartKind == 5) {
            code = FittingList::kAnyCode;
            const int32_t second = CurrentBoard ? CurrentBoard->GetSecondPositionCode() : 0;
            side = second == 3 ? 'R' : 'L';
        }
    }
    addMatching(code, id, side, -1);
    if (side == 'L' || side == 'R')
        addMatching(code, id, side == 'L' ? 'l' : 'r', -1);
    // A fixed shelf, stretcher or stop is joined at its two ends: the node's connectors and pins of its
    // left ('l') and right ('r') end meet the boards there.
    if (ends && id >= 0 && (PartKind == 11 || PartKind == 54 || PartKind == 55))
        for (const char end : {'l', 'r'})
            addMatching(code, id, end, -1);
    return int(items.size());
}

// ---- dispatch ----

int MeasureKM::MeasurePart(Pass pass, const WorldPt& placement)
{
    const bool collect = pass == Pass::Collect;
    const bool create = !collect;
    const auto ran = [this](const char* aspect) {
        if (DispatchLog)
            DispatchLog->push_back(aspect);
    };

    ComputeBoardSize();
    WorldPt p = placement;
    if (std::fabs(p.x) > std::fabs(BoardSize.x) + std::fabs(BoardSize.y))
        p.x = -BoardSize.x;
    if (std::fabs(p.y) > std::fabs(BoardSize.x) + std::fabs(BoardSize.y))
        p.y = -BoardSize.y;
    WorkpiecePlacement = p;

    // Panels without fittings.
    if (IsScribeKind(PartKind) || IsFillingFrameKind(PartKind) || IsFinishedKind(PartKind) ||
        IsFinishedSideKind(PartKind) || IsFrameKind(PartKind) || IsTopFillingKind(PartKind) || PartKind == 18) {
        if (create) {
            ran("AddSlopedEdgeMitres");
            AddSlopedEdgeMitres();
        }
        return 0;
    }

    if (collect) {
        ran("CollectMachiningRecords");
        CollectMachiningRecords();
    } else {
        ran("PlaceMachiningRecords");
        PlaceMachiningRecords();
    }

    // A board that is not a plain rectangle gets no further NC objects (its contacts still count), but for a
    // bottom: the plates of the levellers standing under it and its joints are drilled on its outline as on
    // a rectangular bottom. The unit has no rotation mode of its own: it is 0.
    const int32_t listedKind = fCurrentPart ? fCurrentPart->GetUnitGroup() : PartKind;
    if (create && CurrentBoard && CurrentBoard->GetFrontCount() != 4 && !IsIn(listedKind, {0, 31, 5, 3, 15, 33, 1}) &&
        !IsScribeKind(listedKind) && !IsFillingFrameKind(listedKind) && !IsFinishedSideKind(listedKind) &&
        !IsFrameKind(listedKind) && !IsTopFillingKind(listedKind))
        return 0;

    // The stretchers read their own thickness or depth as the top's: only while this board is measured.
    struct KeepTopThickness {
        double& value;
        double saved;
        ~KeepTopThickness() { value = saved; }
    } keepTop{UnitTopThickness, UnitTopThickness};
    const bool lying = CurrentBoard && CurrentBoard->HasRecord() &&
                       IsFrontOrBackLetter(char(CurrentBoard->GetRecord().GetListLetter()));
    if (Unit && PartKind == 26)
        UnitTopThickness = lying ? Unit->GetFrontTraverseDepth() : Unit->GetFrontTraverseThickness();
    else if (Unit && PartKind == 41)
        UnitTopThickness = lying ? Unit->GetBackTraverseDepth() : Unit->GetBackTraverseThickness();

    // A part without a list of nodes has the one node of its record (or none).
    const int nodeCount =
        !fCurrentPart || fCurrentPart->GetNodeIdCount() == 0 || fCurrentPart->GetNodeId(0) < 0
            ? 1
            : fCurrentPart->GetNodeIdCount();
    const int32_t recordNodeId =
        CurrentBoard && CurrentBoard->HasRecord() ? CurrentBoard->GetRecord().GetPartReferenceNumber() : -1;
    ran("SetupNodeRange");
    SetupNodeRange();

    std::vector<const FittingRecord*> fittings;
    for (int i = 0; i < nodeCount; ++i) {
        CurrentNodeId = fCurrentPart && fCurrentPart->GetNodeIdCount() > 0 ? fCurrentPart->GetNodeId(i) : recordNodeId;
        if (SelectPartNode())
            continue;
        CollectPartFittings(fittings, i, collect);
        if (fittings.empty()) {
            if (PartKind == 2)
                fittings.push_back(&ShelfStudFitting);
            if (IsHorizontalCarcassKind(PartKind) || IsSideKind(PartKind) || IsShelfKind(PartKind) || PartKind == 5)
                fittings.push_back(&SideFitting);
        }

        // Doors: only the first node of a door part is handled.
        if (IsIn(PartKind, {3, 15, 33})) {
            if (!ReverseSide)
                for (const FittingRecord* f : fittings) {
                    const int16_t k = f->GetFittingKind();
                    if (k == 21 || k == 22) {
                        ran("DrillCentreHinges");
                        DrillCentreHinges(*f, collect);
                    } else if (k >= 25 && k <= 28) {
                        ran("DrillDoorGuides");
                        DrillDoorGuides(*f, collect);
                    } else if (k == 23 || k == 24) {
                        ran("AddTrackContact");
                        AddTrackContact(*f, collect);
                    }
                }
            break;
        }
        if (PartKind == 13 || PartKind == 14)
            break;

        // The drawer box side's bottom groove, from the node's drawer box.
        if (PartKind == 17 && fCurrentPart && CurrentBoard && CurrentNode &&
            ReverseSide != (CurrentBoard->GetPositionCode() == 2) && CurrentNode->GetBottomKind() == 'N') {
            // The groove's lower edge lies at the bottom's recess above the side's lower edge.
            const double width = CurrentNode->GetBottomGrooveWidth();
            if (width > 0)
                fCurrentPart->SetDrawerBottomGroove(CurrentNode->GetBottomGrooveDepth(), width,
                                                    CurrentNode->GetBottomRecess());
        }

        for (const FittingRecord* f : fittings) {
            switch (f->GetFittingKind()) {
            case kWoodenPin:
                if ((create || SideMirrored != !ReverseSide || PartKind == 5 || PartKind == 8 || IsNailerKind(PartKind)) &&
                    (PartKind < 13 || IsTraverseKind(PartKind) || IsPlinthKind(PartKind) || PartKind == 31 ||
                     PartKind == 32 || IsStopKind(PartKind) || PartKind == 54 || IsNailerKind(PartKind))) {
                    ran("MeasureConnectorsAndPins");
                    MeasureConnectorsAndPins(f, nullptr, collect);
                }
                break;
            case kSlider:
                if (!ReverseSide) {
                    if (collect && (PartKind == 19 || (IsIn(PartKind, {16, 44, 45}) && CurrentNode && CurrentNode->HasDrawer()))) {
                        ran("AddSlideContact");
                        AddSlideContact(*f);
                    } else if (create && PartKind == 16 && !f->GetSecondAccessoryId().IsEmpty()) {
                        ran("AddSliderPatternsOnFront");
                        AddSliderPatternsOnFront(*f);
                    }
                } else if (create && PartKind == 20) {
                    ran("AddSliderPatternsOnBack");
                    AddSliderPatternsOnBack(*f);
                }
                break;
            case kLeveller:
                if (collect) {
                    ran("AddPlinthFittingContacts");
                    AddPlinthFittingContacts(f);
                }
                break;
            case kShelfStud:
                if ((create || !ReverseSide) && PartKind < 13) {
                    ran("DrillShelfStuds");
                    DrillShelfStuds(*f, collect);
                }
                break;
            case kConnector:
            case kConnectorDowel: {
                const int16_t other = f->GetFittingKind() == kConnector ? kConnectorDowel : kConnector;
                const FittingRecord* partner = nullptr;
                for (const FittingRecord* g : fittings)
                    if (g->GetFittingKind() == other && g->GetSide() == f->GetSide()) {
                        partner = g;
                        break;
                    }
                const FittingRecord* connector = f->GetFittingKind() == kConnector ? f : partner;
                const FittingRecord* dowel = f->GetFittingKind() == kConnector ? partner : f;
                if (connector && (PartKind < 13 || IsTraverseKind(PartKind) || IsSideKind(PartKind) ||
                                  IsHorizontalCarcassKind(PartKind) || IsStopKind(PartKind) || PartKind == 54 ||
                                  IsNailerKind(PartKind))) {
                    ran("MeasureConnectorsAndPins");
                    MeasureConnectorsAndPins(connector, dowel, collect);
                } else if (!connector &&
                           ((collect && IsIn(PartKind, {11, 54, 55}) && (f->GetSide() == 'l' || f->GetSide() == 'r')) ||
                            (PartKind == 5 && IsIn(f->GetSide(), {'l', 'L', 'r', 'R'})))) {
                    // A bolt with no cam at an end of a fixed board: its own record drills the board's end; the
                    // contact carries it, with the socket it screws into, to the side's face. At a partition's
                    // end the contact drills both halves: the bolt's hole into the partition's end and the
                    // socket's in the bottom's, top's or shelf's face.
                    const FittingRecord* socket = nullptr;
                    for (const FittingRecord* g : fittings)
                        if (g->GetFittingKind() == kConnectorSocket && g->GetSide() == f->GetSide()) {
                            socket = g;
                            break;
                        }
                    ran("MeasureConnectorsAndPins");
                    MeasureConnectorsAndPins(f, socket, collect);
                }
                break;
            }
            default: break;
            }
        }

        // The side's hole row and the runners' patterns beside drawers: also without the 32-mm hole row,
        // whose own drillings DrillSideHoleRow leaves out then.
        if (create && (PartKind == 5 || (IsSideKind(PartKind) && ReverseSide != (PartKind == 0)))) {
            ran("DrillSideHoleRow");
            DrillSideHoleRow();
        }
        if ((PartKind == 25 || PartKind == 20) && !fittings.empty()) {
            ran("DrillDrawerBoxEnds");
            DrillDrawerBoxEnds(*fittings.front(), collect);
        }
        if (create) {
            if (IsHorizontalCarcassKind(PartKind) || IsSideKind(PartKind) || PartKind == 5 || IsShelfKind(PartKind)) {
                ran("DrillBoardJoints");
                DrillBoardJoints();
            } else if (PartKind == 17) {
                ran("DrillDrawerSideDowels");
                DrillDrawerSideDowels();
            }
        }
    }
    if (collect)
        return 0;

    // Edges and grooves.
    if (PartKind == 5 || IsSideKind(PartKind) || IsHorizontalCarcassKind(PartKind) || IsShelfKind(PartKind) ||
        IsPlinthKind(PartKind)) {
        if (!IsPlinthKind(PartKind)) {
            ran("AddJointPositionFrames");
            AddJointPositionFrames();
        }
        ran("AddSlopedEdgeMitres");
        AddSlopedEdgeMitres();
    }
    // A drawer front's bevels are its chamfers (below), but a mitred one's are mitres on the carcass's edges;
    // a door's or blind front's are mitres unless it is drawn with chamfers.
    const FrontElement* element = CurrentNode ? CurrentNode->GetActiveElement() : nullptr;
    const bool mitredDrawerFront = PartKind == 16 && element && element->GetTypeCode() == 'g';
    const bool chamferedFront = CurrentBoard && CurrentBoard->IsChamferedFront();
    if (IsTopFillingKind(PartKind) || IsIn(PartKind, {20, 25, 17, 8}) || (IsIn(PartKind, {3, 62}) && !chamferedFront) ||
        mitredDrawerFront) {
        ran("AddSlopedEdgeMitres");
        AddSlopedEdgeMitres();
    }
    if (IsIn(PartKind, {16, 3, 62})) {
        ran("AddFrontChamfers");
        AddFrontChamfers();
    }
    // The rabbets go on the reverse entry; a back measured without one takes them on its only entry.
    if (PartKind == 8 && BackEdgeMask != 0 && (ReverseSide || (fCurrentPart && !fCurrentPart->GetPartner()))) {
        ran("AddBackPanelRabbets");
        AddBackPanelRabbets();
    }
    // A front's frame member takes its panel in a groove, cut on the member's one entry (its main one of two).
    if (IsFramePieceKind(PartKind) && !FrameOfCurrentBoard() &&
        (!ReverseSide || (fCurrentPart && !fCurrentPart->GetPartner()))) {
        ran("AddPanelGroove");
        AddPanelGroove();
    }
    if (IsSideKind(PartKind) || PartKind == 5) {
        ran("AddNotchCutOuts");
        AddNotchCutOuts();
    }
    const bool mergedFace = CurrentBoard && CurrentBoard->GetMergedFace() != 0;
    if (IsSideKind(PartKind) || IsHorizontalCarcassKind(PartKind) ||
        ((PartKind == 5 || IsShelfKind(PartKind)) && mergedFace)) {
        double angle = 0;
        if (UnitOutlineKind == 0) {
            const int32_t n = BodyEdgePointCounts[6];
            const WorldPt3 q = BodyEdgePoints[size_t(18 + ((PartKind == 31 || PartKind == 32) && n > 0 ? n - 1 : 0))];
            const int32_t e = ClampSegment(EdgeIndex);
            WorldPt3 v(1, 0, 0);
            switch (PartKind) {
            case 0: v = BodyEdgePoints[size_t(6 + e)]; break;
            case 1: v = BodyEdgePoints[size_t(12 + e)]; break;
            case 31: v = BodyEdgePoints[size_t(9 + e)]; break;
            case 32: v = BodyEdgePoints[size_t(15 + e)]; break;
            default: break;
            }
            angle = (std::atan2(v.x, v.z) - std::atan2(q.z, q.x)) * 180 / kPi;
        }
        bool groove = true;
        if (PartKind == 5 && PartitionPaired && CurrentBoard && PartitionFromRight == CurrentBoard->IsReverseSide())
            groove = false;
        if (PartKind == 54 && (!CurrentBoard || CurrentBoard->GetSecondPositionCode() != 5))
            groove = false;
        if (PartKind == 41 && ReverseSide == !lying)
            groove = false;
        if (groove) {
            ran("AddBackGroove");
            AddBackGroove(angle);
        }
    }
    if (IsIn(PartKind, {20, 25, 17})) {
        bool main = !ReverseSide;
        if (PartKind == 17)
            main = !ReverseSide != (CurrentBoard && CurrentBoard->GetPositionCode() == 2);
        if (main) {
            ran("AddBackGroove");
            AddBackGroove(0);
        } else if (fCurrentPart && fCurrentPart->GetDrawerBottomGrooveWidth() > 0) {
            ran("AddDrawerBottomGroove");
            AddDrawerBottomGroove();
        }
    }
    if (IsPlinthKind(PartKind) && PartKind != 40 && !ReverseSide) {
        ran("CreatePlinthGroove");
        CreatePlinthGroove();
    }

    // Handles.
    if (!CurrentNode)
        return 0;
    bool outside = HandleBoringFromOutside != !ReverseSide;
    if (IsIn(PartKind, {46, 13, 65}))
        outside = !outside;
    const FrontElement* active = CurrentNode->GetActiveElement();
    if (HasFlatHandle(active))
        outside = !ReverseSide;
    if (!outside)
        return 0;
    // Of a folding door's leaves only the first is drawn with the handle.
    const char doorType = CurrentNode->HasDoor() ? CurrentNode->GetDoor().GetTypeCode() : 0;
    const bool handlelessLeaf = doorType >= 'b' && doorType <= 'e' && EdgeIndex > 0;
    if ((CurrentNode->HasDoor() || CurrentNode->HasBlindFront()) && active && active->GetHandleCount() > 0 &&
        (IsBlindFrontKind(PartKind) || (IsDoorKind(PartKind) && !handlelessLeaf))) {
        bool framePart = false, horizontal = false;
        if (PartKind == 15 || PartKind == 63)
            framePart = horizontal = true;
        else if (IsIn(PartKind, {33, 13, 64, 65}))
            framePart = true;
        // A frame object's members are no boards of the front: the handles drawn beside it go to the
        // member under them.
        if (FrameOfCurrentBoard()) {
            ran("AddFrameMemberHandleDrillings");
            AddFrameMemberHandleDrillings(active);
        } else {
            ran("AddHandleDrilling");
            AddHandleDrilling(CurrentNode, active, framePart, horizontal, 0);
        }
    }
    const FrontElement& drawer = CurrentNode->GetDrawer();
    if (CurrentNode->HasDrawer() && drawer.GetHandleCount() > 0 && (IsDrawerFrontKind(PartKind) || PartKind == 25)) {
        // A frame object's members, as a door's: each drills the handles over it only.
        if (IsIn(PartKind, {44, 45, 46}) && FrameOfCurrentBoard()) {
            ran("AddFrameMemberHandleDrillings");
            AddFrameMemberHandleDrillings(&drawer);
        } else if (IsIn(PartKind, {44, 45, 46})) {
            ran("AddHandleDrilling");
            AddHandleDrilling(CurrentNode, &drawer, true, PartKind == 44, 0);
        }
        // A drawer without a front of its own carries its handles on its box front piece.
        if (PartKind == (drawer.GetTypeCode() != 'o' ? 16 : 25)) {
            ran("AddHandleDrilling");
            AddHandleDrilling(CurrentNode, &drawer, false, false, 0);
        }
    }
    return 0;
}
