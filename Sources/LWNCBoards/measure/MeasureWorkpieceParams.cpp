// The workpiece's parameters and label: its type code, the values of its cutting-list record and part
// record, the edges at its left, right, upper and lower side and its part origin.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/machinings/NCPolyLineParameters.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/partlists/PartListRecord.h"
#include "model/jobdata/JobData.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CuttingListInfo.h"
#include "hostobjects/records/DataRecord.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

bool In(int32_t v, std::initializer_list<int32_t> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// The plan box of n points.
template <typename Point>
WorldRect PlanBox(int n, Point point)
{
    WorldRect box;
    for (int i = 0; i < n; ++i)
        box.Unite(WorldPt(point(i).x, point(i).y));
    return box;
}

// The code of a part kind; "+ side" kinds take the side letter of the position code after it.
struct TypeCode {
    int32_t kind;
    const char* code;
    bool side;
};

constexpr TypeCode kTypeCodes[] = {
    {0, "KSL", false},      {1, "KBU", false},      {2, "FB", false},        {3, "DOOR", false},
    {5, "MS", false},       {6, "DECK", false},     {7, "SOCK", true},       {8, "RW", false},
    {9, "BLEN", true},      {10, "DBLS", true},     {11, "ZB", false},       {13, "DOORF", false},
    {14, "DOORS", false},   {15, "DOORR", false},   {16, "DRAWFR", false},   {17, "DRAWZ", false},
    {18, "DRAWFU", false},  {19, "DRAWBO", false},  {20, "DRAWBA", false},   {22, "ZB2", false},
    {23, "MS2", false},     {24, "DOORF2", false},  {25, "DRAWV", false},    {26, "TRA", false},
    {27, "RWAUF", true},    {28, "RWAB", false},    {29, "STPL", false},     {30, "SL", false},
    {31, "KSR", false},     {32, "KBO", false},     {33, "DOORR", false},    {34, "BLEN", true},
    {35, "BLEN", true},     {36, "DBLS", true},     {37, "SOCK", true},      {38, "SOCK", true},
    {39, "SOCK", true},     {40, "SOCK", true},     {41, "TRA", false},      {42, "RWAUF", true},
    {43, "FACEFRH", false}, {44, "DRAWR", false},   {45, "DRAWR", false},    {46, "DRAWF", false},
    {47, "DRAWS", false},   {48, "KBLENL", false},  {49, "KBLENR", false},   {50, "KBLENH", false},
    {51, "BLENLL", false},  {52, "BLENLR", false},  {53, "BLENLT", false},   {54, "TRM", false},
    {55, "SL", false},      {56, "FACEFRV", false}, {57, "FRONTFRH", false}, {58, "FRONTFRV", false},
    {62, "FRONTBL", false}, {63, "FRONTBLR", false}, {64, "FRONTBLR", false}, {65, "FRONTBLF", false},
};

}  // namespace

// ---- type codes ----

TXString MeasureKM::PartTypeCode(int32_t kind, int32_t positionCode, int32_t partNumber)
{
    TXString code;
    for (const TypeCode& t : kTypeCodes)
        if (t.kind == kind) {
            code = t.code;
            if (t.side && positionCode >= 0 && positionCode <= 5)
                code += TXString("OULRVH"[positionCode]);
            break;
        }
    return code + TXString::Formatted("-%d", int(partNumber));
}

void MeasureKM::NumberPartsWithinUnits(const std::vector<PartListRecord*>& parts)
{
    std::map<int32_t, int32_t> last;
    for (PartListRecord* part : parts) {
        if (!part)
            continue;
        int32_t& number = last[part->GetUnitId()];
        if (part->HasTwinSource() && part->GetTwinSource()->GetPartNumber() > 0)
            part->SetPartNumber(part->GetTwinSource()->GetPartNumber());
        else if (part->GetPartNumber() <= 0)
            part->SetPartNumber(++number);
        else
            number = std::max(number, part->GetPartNumber());
    }
}

TXString MeasureKM::GetPartTypeCode() const
{
    const int32_t positionCode = CurrentBoard ? CurrentBoard->GetPositionCode() : 0;
    return PartTypeCode(PartKind, positionCode, fCurrentPart ? fCurrentPart->GetPartNumber() : 0);
}

// ---- edges ----

std::array<int, 4> MeasureKM::WorkpieceEdgeIndices(const EdgeChoice& e)
{
    const int32_t k = e.kind;
    const bool r = e.reverse;
    const int32_t pv = e.positionValue;
    auto pick = [](bool b, int x, int y) { return b ? x : y; };
    if (In(k, {1, 2, 32}))
        return {2, 3, pick(r, 0, 1), pick(r, 1, 0)};
    if (k == 3) {
        const char c = e.doorLetter;
        std::array<int, 4> i = {c == 'l' ? 1 : c == 'r' ? 0 : 3, c == 'r' ? 1 : c == 'l' ? 0 : 2,
                                c == 'o' ? 0 : c == 'u' ? 1 : 2, c == 'u' ? 0 : c == 'o' ? 1 : 3};
        if (r)
            std::swap(i[0], i[1]);
        return i;
    }
    if (In(k, {6, 29, 53}))
        return {pick(r, 3, 2), pick(r, 2, 3), 1, 0};
    // A scribe's and a cornice side's edges as the lists number them (1 and 2 along the listed length): the
    // board is laid across its length, so these take the sides along y, the ends the sides along x. A top
    // scribe mitred at its ends (position code 4) is laid from its right end.
    if (k == 35)
        return {pick(r, 1, 0), pick(r, 0, 1), pick(e.positionCode == 4, 2, 3), pick(e.positionCode == 4, 3, 2)};
    if (k == 48 || k == 49)
        return {pick(r, 2, 3), pick(r, 3, 2), 0, 1};
    if (In(k, {7, 37, 38, 39, 40})) {
        const bool b = In(k, {37, 39, 40}) != r;
        return {pick(b, 2, 3), pick(b, 3, 2), 0, 1};
    }
    if (k == 9 || k == 34)
        return {pick(r, 0, 1), pick(r, 1, 0), 3, 2};
    // A back and a finished back are laid with their listed length along x: edges 1 and 2 take the sides along x.
    if (k == 8 || k == 28)
        return {pick(r, 3, 2), pick(r, 2, 3), 0, 1};
    if (In(k, {11, 17, 19, 20, 25, 27, 42})) {
        const bool p = k != 20 && ((k == 11 || k == 19 || (k == 17 && pv == 2)) != r);
        const bool f = (k == 17 && pv == 3) || In(k, {25, 27, 42});
        return {pick(f, 3, 2), pick(f, 2, 3), pick(p, 1, 0), pick(p, 0, 1)};
    }
    if (k == 16)
        return {pick(r, 2, 3), pick(r, 3, 2), 0, 1};
    // A blind front is laid as a door, from its right front corner: its edge 1 (its left) on the right, 3 (its
    // top) at the far side.
    if (k == 62)
        return {pick(r, 0, 1), pick(r, 1, 0), 2, 3};
    if (k == 43 || k == 57) {
        const bool b = (pv == 1 && e.firstNodeId < 1) != r;
        return {3, 2, pick(b, 1, 0), pick(b, 0, 1)};
    }
    if (k == 56 || k == 58) {
        const bool b = (pv == 2) != r;
        return {pick(b, 1, 0), pick(b, 0, 1), 2, 3};
    }
    bool b;
    if (k == 51 && e.positionCode != 0)
        b = !r;
    else if (k == 5)
        b = false;  // a partition's other face is laid with its front on the same side as its own
    else {
        const bool flag = In(k, {36, 26, 41}) || (k == 52 && e.positionCode == 0) ||
                          (In(k, {64, 45, 33}) && pv == 3) || (In(k, {63, 44, 15}) && pv == 0);
        b = flag != r;
    }
    return {pick(b, 1, 0), pick(b, 0, 1), 2, 3};
}

std::array<int, 4> MeasureKM::EdgesAlongListedLength(const std::array<int, 4>& index, double boxX, double boxY,
                                                     double length, double width)
{
    if (boxX <= 0 || boxY <= 0 || length <= 0 || width <= 0)
        return index;
    // Further than this from either fit, the box is not the listed piece's: the kind's guess stands.
    constexpr double kFit = 10;
    const double alongX = std::fabs(boxX - length) + std::fabs(boxY - width);
    const double alongY = std::fabs(boxY - length) + std::fabs(boxX - width);
    if (std::fabs(alongX - alongY) < 1 || std::min(alongX, alongY) > kFit)
        return index;
    // Edges 1 and 2 (indices 0 and 1) on the left and right lie along y.
    const bool kindAlongY = index[0] <= 1;
    if (kindAlongY == (alongY < alongX))
        return index;
    // A quarter turn anticlockwise: what the kind puts on the left comes to the lower side, the lower to the
    // right, the right to the upper, the upper to the left.
    return {index[2], index[3], index[1], index[0]};
}

char MeasureKM::DoorLetter(const MeasureBoard& board) const
{
    if (!CurrentNode)
        return 'l';
    const FrontElement& door = CurrentNode->GetDoor();
    if (door.GetState() == 2) {
        // The leaf: the frame pieces carry it in their first position value, the doors in the second.
        int32_t value = board.GetPositionCode();
        if (fCurrentPart)
            value = IsFramePieceKind(PartKind) ? fCurrentPart->GetBoxSide() : fCurrentPart->GetBoardPosition();
        return value == 2 ? 'l' : 'r';
    }
    // A door over a front corner hangs as two leaves, the first hinged left, the second right.
    if (door.GetState() == 1 && CurrentNode->HasDoorOverFrontCorner())
        return GetPartComponentId() >= kSecondLeafIdOffset ? 'r' : 'l';
    if (door.GetState() == 1)
        return door.GetHingeSide();
    return 'l';
}

std::array<int, 4> MeasureKM::SideEdgeIndices(const MeasureBoard& board, double boxX, double boxY) const
{
    EdgeChoice choice;
    choice.kind = PartKind;
    choice.reverse = ReverseSide;
    choice.doorLetter = DoorLetter(board);
    choice.positionCode = board.GetPositionCode();
    choice.positionValue = fCurrentPart ? fCurrentPart->GetBoxSide() : board.GetPositionCode();
    choice.firstNodeId = fCurrentPart && fCurrentPart->GetNodeIdCount() > 0 ? fCurrentPart->GetNodeId(0)
                                                                             : board.GetRecord().GetPartReferenceNumber();
    const std::array<int, 4> index = WorkpieceEdgeIndices(choice);
    if (!fCurrentPart)
        return index;
    // Grain across lists the length and width exchanged, the edges numbered as before: 1 and 2 lie
    // along the width it lists.
    const bool across = fCurrentPart->GetGrain() == 1;
    const double length = fCurrentPart->GetLength(), width = fCurrentPart->GetWidth();
    return EdgesAlongListedLength(index, boxX, boxY, across ? width : length, across ? length : width);
}

void MeasureKM::SetWorkpieceEdges(PIOCreateWerkStueck& workpiece, const MeasureBoard& board)
{
    const int n = board.GetOutlineCount();
    const WorldRect box = PlanBox(n, [&](int i) { return board.GetOutlinePoint(i); });
    const bool hasBox = n >= 3;
    std::array<int, 4> index = SideEdgeIndices(board, hasBox ? box.Width() : 0, hasBox ? box.Height() : 0);
    // A flap's program is measured from the part origin at its far edge, which mirrors its ends laid left and
    // right: each takes the other's edge. An upright leaf's edge 1 (the material dialog's "Hinged:") is its
    // hinged edge as its kind lays it, where its cups are.
    if (PartKind == 3 && (DoorLetter(board) == 'o' || DoorLetter(board) == 'u'))
        std::swap(index[0], index[1]);
    const CuttingListInfo& record = board.GetRecord();
    static const char kSides[] = {'L', 'R', 'O', 'U'};
    for (size_t i = 0; i < 4; ++i) {
        const double thickness = record.GetEdgeThickness(index[i] + 1);
        workpiece.SetSideEdge(kSides[i], record.GetEdge(index[i] + 1), thickness);
        if (fCurrentPart)
            fCurrentPart->SetNCEdgeThickness(int(i), thickness);
    }
}

namespace {

// Where the edge faces of a measured board lie on the laid board: per face the side (0 left, 1 right, 2
// upper, 3 lower, in the order of the edge indices) of its first segment, -1 none; and whether each face
// lies on one side of its own.
struct FaceSides {
    std::array<int, 4> side{-1, -1, -1, -1};
    bool own = true;
};

FaceSides SidesOfFaces(const MeasureBoard& board, const WorldRect& box)
{
    FaceSides f;
    const int n = board.GetFrontCount();
    const WorldPt middle = box.Center();
    for (int16_t face = 0; face < 4; ++face)
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            if (!board.GetFrontAdjacency(i).Has(face) || !board.GetFrontAdjacency(j).Has(face))
                continue;
            const WorldPt3 a = board.GetFrontPoint(i), b = board.GetFrontPoint(j);
            const double dx = std::fabs(b.x - a.x), dy = std::fabs(b.y - a.y);
            const WorldPt mid((a.x + b.x) / 2, (a.y + b.y) / 2);
            // A segment at 45 degrees (a face frame member's mitred end) lies on the side it is nearer, as a
            // share of the box.
            const bool upright = std::fabs(dx - dy) > 0.01 * std::max(dx, dy)
                                     ? dx < dy
                                     : std::fabs(mid.x - middle.x) * box.Height() > std::fabs(mid.y - middle.y) * box.Width();
            int side;
            if (upright)
                side = mid.x < middle.x ? 0 : 1;
            else
                side = mid.y > middle.y ? 2 : 3;
            int& first = f.side[size_t(face)];
            if (first < 0)
                first = side;
            f.own = f.own && first == side;
        }
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = 0; b < a; ++b)
            f.own = f.own && (f.side[a] < 0 || f.side[a] != f.side[b]);
    return f;
}

// The record indices of the left, right, upper and lower edge of a board laid in its box: the measurement's,
// or for a board measured on its own its kind's, edges 1 and 2 along alongOneTwo, the way both faces' box
// lies (a board mitred all round has one face smaller than listed both ways, the other as listed).
std::array<int, 4> LaidEdgeIndices(const MeasureBoard& board, const MeasureKM* measure, const WorldRect& frontBox,
                                   double alongOneTwo, double alongThreeFour)
{
    if (measure)
        return measure->SideEdgeIndices(board, frontBox.Width(), frontBox.Height());
    WorldRect box = frontBox;
    for (int i = 0; i < board.GetBackCount(); ++i)
        box.Unite(WorldPt(board.GetBackPoint(i).x, board.GetBackPoint(i).y));
    const CuttingListInfo& record = board.GetRecord();
    MeasureKM::EdgeChoice choice;
    choice.kind = board.GetKind() == 2000 ? record.GetSourcePartKind() : board.GetKind();
    choice.reverse = board.IsReverseSide();
    choice.positionCode = choice.positionValue = board.GetPositionCode();
    choice.firstNodeId = record.GetPartReferenceNumber();
    return MeasureKM::EdgesAlongListedLength(MeasureKM::WorkpieceEdgeIndices(choice), box.Width(), box.Height(),
                                             alongOneTwo, alongThreeFour);
}

}  // namespace

std::array<int, 4> MeasureKM::EdgesByFace(const MeasureBoard& board, const MeasureKM* measure, double alongOneTwo,
                                          double alongThreeFour)
{
    std::array<int, 4> byFace{-1, -1, -1, -1};
    const int n = board.GetFrontCount();
    if (n < 3)
        return byFace;
    const WorldRect box = PlanBox(n, [&](int i) { return board.GetFrontPoint(i); });
    const FaceSides sides = SidesOfFaces(board, box);
    const std::array<int, 4> index = LaidEdgeIndices(board, measure, box, alongOneTwo, alongThreeFour);
    // A board whose edge faces do not each lie on a side of their own (an L-shaped shelf, whose front and
    // back turn the corner) keeps its body's order, which is its kind's.
    for (size_t face = 0; face < 4; ++face)
        if (sides.side[face] >= 0)
            byFace[face] = sides.own ? index[size_t(sides.side[face])] : int(face);
    return byFace;
}

std::array<double, 4> MeasureKM::BandsByFace(const MeasureBoard& board, const MeasureKM* measure, double alongOneTwo,
                                             double alongThreeFour)
{
    // Each face takes the band of the edge it is named, all its segments alike (a face turning a corner too).
    std::array<double, 4> byFace{};
    const std::array<int, 4> edges = EdgesByFace(board, measure, alongOneTwo, alongThreeFour);
    for (size_t face = 0; face < 4; ++face)
        if (edges[face] >= 0)
            byFace[face] = board.GetRecord().GetEdgeThickness(edges[face] + 1);
    return byFace;
}

void MeasureKM::MoveOutlineInByBands(MeasureBoard& board)
{
    if (board.GetFrontCount() < 3 || !board.LoadPartInfo(nullptr))
        return;
    board.ApplyEdgeThicknesses(BandsByFace(board, this, 0, 0));
}

void MeasureKM::CreateOutlineContour(MeasureBoard& board, const WorldPt& start, double thickness)
{
    // The router cuts through the board onto the spoilboard, as a through hole goes.
    constexpr double kBreakthrough = 1, kCutterWidth = 10;
    if (!WorkpieceGroup || board.OutlineIsRectangle())
        return;
    // Kind 2 measured the outline less its bands already.
    std::array<double, 4> bands{};
    if (MeasureKind != 2 && board.LoadPartInfo(nullptr))
        bands = BandsByFace(board, this, 0, 0);
    const std::vector<WorldPt> cut = board.CutOutline(bands);
    if (cut.size() < 3)
        return;
    IHostDocument& doc = Host().Document();
    const MCObjectHandle path = doc.CreatePolygon();
    if (!path)
        return;
    double twiceArea = 0;
    for (size_t i = 0; i < cut.size(); ++i) {
        const WorldPt &a = cut[i], &b = cut[(i + 1) % cut.size()];
        twiceArea += a.x * b.y - b.x * a.y;
        doc.AddVertex(path, WorldPt(a.x - start.x, a.y - start.y), 0, 0, true);
    }
    doc.SetClosed(path, true);
    PIOCreateKonturzug contour(LegacyPartLayout);
    const MCObjectHandle object = contour.CreateAlongPath(path);
    if (!object) {
        doc.DeleteObject(path, false);
        return;
    }
    NCPolyLineParameters p;
    p.width = kCutterWidth;
    p.startZ = p.endZ = thickness + kBreakthrough;
    // The cutter runs outside the board: on the right of a path running anticlockwise.
    p.radiusCorrection = twiceArea > 0 ? 2 : 1;
    contour.SetContourParameters(p);
    contour.SetText("Method", kBoardOutlineMethod);
    contour.SetClassName(BohrungClass);
    doc.ResetObject(object);
    doc.AddToContainer(object, WorkpieceGroup);
}

// ---- parameters ----

char MeasureKM::SetWorkpiecePartOrigin(const MeasureBoard& board, PIOCreateWerkStueck& workpiece)
{
    const char corner = board.GetPartOrigin();
    if (corner)
        workpiece.SetPartOrigin(corner);
    else
        workpiece.SetStopSymbolNone();
    return corner;
}

char MeasureKM::SetWorkpieceParameters(PIOCreateWerkStueck& workpiece, MeasureBoard& board)
{
    const CuttingListInfo& record = board.GetRecord();
    workpiece.SetPosition(record.GetPosition());
    workpiece.SetIgnore3D(Ignore3D);
    JobData job;
    workpiece.SetOrder(job.GetProjectID());
    // The part record's third size; a record without sizes leaves it to the cutting-list record.
    const double partThickness = fCurrentPart ? fCurrentPart->GetDepth() : 0;
    workpiece.SetThickness(partThickness > 0 ? partThickness : record.GetThickness());

    workpiece.SetGrainAcross(record.GetGrain() == 1);
    if (fCurrentPart) {
        const NCFormatierungSpec& formatting = fCurrentPart->GetFormattingSpec();
        workpiece.SetFormatted(formatting.GetFormatieren());
        workpiece.SetFormattedSeparately(formatting.GetGetrenntFormatieren());
        workpiece.SetJointing(formatting.GetFertigungFuegen());
        workpiece.SetAllowanceX(formatting.GetZugabeLaenge());
        workpiece.SetAllowanceY(formatting.GetZugabeBreite());
        workpiece.SetJointingAdd(formatting.GetFertigungFuegenmass());
        workpiece.SetBackFinished(fCurrentPart->GetMacroSpec(1).GetFinishedSize());
        workpiece.SetRoutingMainSide(fCurrentPart->GetMacroSpec(0).GetFinishedSize());
    }

    for (int edge = 1; edge <= 4; ++edge)
        workpiece.SetEdgeThickness(edge, record.GetEdgeThickness(edge));
    SetWorkpieceEdges(workpiece, board);

    workpiece.SetPartName(board.GetName());
    // The part list's board: its group's of the part's thickness, as the lists have it.
    const TXString article = fCurrentPart ? fCurrentPart->GetItemId() : record.GetArticleNo();
    workpiece.SetMaterial(article);
    workpiece.SetCoveringInside(record.GetCovering1());
    workpiece.SetCoveringOutside(record.GetCovering2());
    workpiece.SetLaminate(1, record.GetLaminate1());
    workpiece.SetLaminate(2, record.GetLaminate2());
    workpiece.SetLaminate(3, record.GetLaminate3());

    TXString remark = record.GetRemark();
    if (IsDoorKind(PartKind) && CurrentNode) {
        char letter = CurrentNode->GetDoor().GetHingeSide();
        if (CurrentNode->HasTwoDoorLeaves())
            letter = DoorLetter(board);
        // The frame pieces' placement test as the door fittings take it (a frame of type 'H' passes).
        if (!IsFramePieceKind(PartKind) || MayPlaceOnDoorFrame(letter, true))
            remark = TXString("T") + TXString(letter ? letter : ' ') + " " + remark;
    }
    workpiece.SetRemark(remark);

    workpiece.SetObjectId(WorkpieceName);
    workpiece.SetCount(1);
    workpiece.SetUnitId(UnitIdText);
    if (fCurrentPart)
        workpiece.SetPartId(fCurrentPart->GetPartId());
    if (!BemassClass.IsEmpty())
        workpiece.SetDimensionClass(BemassClass);
    workpiece.SetUsedPartOrigin(PartOrigin);

    // The workpiece carries its board's record; the parts-list dialog's mark does not go with it.
    if (MCObjectHandle object = workpiece.GetObject()) {
        CuttingListInfo copy(record);
        copy.SetAutoUpdate(false);
        if (fCurrentPart) {
            copy.SetArticleNo(article.c_str());
            copy.SetMaterialName(fCurrentPart->GetDescription().c_str());
        }
        DataObject data = copy.CreateDataObject();
        if (data.IsValid())
            data.AttachTo(CADObject(object));
    }
    return SetWorkpiecePartOrigin(board, workpiece);
}

// ---- label ----

int32_t MeasureKM::SetWorkpieceLabel(PIOCreateWerkStueck& workpiece, const MeasureBoard& board)
{
    const int32_t number = fCurrentPart ? fCurrentPart->GetPartNumber() : 0;
    const TXString name = board.GetName() + TXString::Formatted("-%d", int(number));
    workpiece.SetLabel(name + " / " + (fCurrentPart ? fCurrentPart->GetItemId() : board.GetRecord().GetArticleNo()));
    if (workpiece.GetObject())
        workpiece.SetOutputName(name);
    workpiece.SetLabelDistance(-LabelOffset);
    workpiece.SetLabelShown(true);
    workpiece.SetAngleShown(MeasureWinkel);
    workpiece.SetAngleDistance(100);
    workpiece.SetDimensionType(BemassungInnen);
    workpiece.SetDimensionLineDistance(LabelDistance);
    workpiece.ResetObject();
    return 0;
}

void MeasureKM::SetWorkpieceLabel(MCObjectHandle workpieceObject)
{
    if (!CurrentBoard)
        return;
    PIOCreateWerkStueck workpiece(workpieceObject, LegacyPartLayout);
    SetWorkpieceLabel(workpiece, *CurrentBoard);
}
