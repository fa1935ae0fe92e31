// Door, drawer, shelf-stud and plinth fittings of a board: centre hinges and door guides become pattern
// objects, tracks, drawer box dowels, shelf studs and plinth levellers become fitting contacts in the
// collect pass, and the boards that receive them drill their half in the create pass.
#include <algorithm>
#include <cmath>
#include <utility>

#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/partlists/PartListRecord.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/Mittelscharniere.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "model/unit/PlinthModel.h"

namespace {

// The kGroup numbers are handed to RegisterMachiningPoint with each point, while the Kind
// constants below are compared with GetFittingKind. Equal values, such as 3 for shelf studs, don't
// make the two sets interchangeable.
constexpr int32_t kGroupShelfStud = 3;
constexpr int32_t kGroupDowel = 16;
constexpr int32_t kGroupPlinthGroove = 18;
constexpr int32_t kGroupHingeCup = 2;
constexpr int32_t kGroupCentreHinge = 1019;
constexpr int32_t kGroupDoorGuide = 1020;
constexpr int16_t kSliderKind = 1;
constexpr int16_t kDowelKind = 16;
constexpr int16_t kShelfStudKind = 3;

bool IsIn(int32_t v, std::initializer_list<int32_t> set) { return std::find(set.begin(), set.end(), v) != set.end(); }
// Both ends count: types b, c, d and e pass, while a, g and z do not.
bool IsFoldingDoorType(char type) { return type >= 'b' && type <= 'e'; }

// Moves a rectangle by a plan vector only when it is a proper one (right not left of left, top not below
// bottom).
void OffsetIfValid(WorldRect& r, double dx, double dy)
{
    // Equal edges still pass, so a rectangle of no width or height is moved too; only a reversed
    // one stays where it was.
    if (r.right < r.left || r.top < r.bottom)
        return;
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
}

void AddToGroup(MCObjectHandle object, MCObjectHandle group)
{
    // Without a workpiece group the object is created all the same, it just isn't put into a
    // container here.
    if (object && group)
        Host().Document().AddToContainer(object, group);
}

}  // namespace

// The part's first node id wins over the board record's reference number, and -1 means neither is
// there. Callers compare the result with kSecondLeafIdOffset to tell the two leaves of a double
// door apart.
int32_t MeasureKM::GetPartComponentId() const
{
    if (fCurrentPart && fCurrentPart->GetNodeIdCount() > 0)
        return fCurrentPart->GetNodeId(0);
    if (CurrentBoard && CurrentBoard->HasRecord())
        return CurrentBoard->GetRecord().GetPartReferenceNumber();
    return -1;
}

namespace {

// The hand of a door part: its second position code, for frame pieces their position code (2 left).
int32_t HandCode(const MeasureKM& m, const PartListRecord* part)
{
    // The board's own position code comes first, then the part's box side, and 0 when there is
    // neither.
    if (IsFramePieceKind(m.PartKind))
        return m.CurrentBoard ? m.CurrentBoard->GetPositionCode() : part ? part->GetBoxSide() : 0;
    if (part)
        return part->GetBoardPosition();
    return m.CurrentBoard && m.CurrentBoard->HasRecord() ? m.CurrentBoard->GetRecord().GetBodyRunCode() : 0;
}

// The hinge side of the door's fittings: the door's own, or for the leaves of a double door the part's.
char FittingSide(const MeasureKM& m, const PartListRecord* part)
{
    const FrontNode* node = m.CurrentNode;
    if (!node)
        return 0;
    // Only hand code 2 makes a left leaf. Any other code, including the 0 for an unknown hand,
    // counts as right.
    if (node->HasTwoDoorLeaves())
        return HandCode(m, part) == 2 ? 'l' : 'r';
    return node->GetDoor().GetHingeSide();
}

}  // namespace

// ---- doors ----

bool MeasureKM::MayPlaceOnDoorFrame(char side, bool collect) const
{
    // The limits below apply to door frame pieces only; other parts, and calls without a node, may
    // take the fitting.
    if (!IsDoorFrameKind(PartKind) || !CurrentNode)
        return true;
    const FrontElement& door = CurrentNode->GetDoor();
    // With this flag set, right-hand fittings go to the piece at position 3 and left-hand ones to
    // position 2. On a double door the piece must also belong to the matching leaf: ids from
    // kSecondLeafIdOffset up for the right, ids below it for the left. Without a current board the
    // position is 0, so both hands are refused.
    if (door.GetFrameFlagB()) {
        const int32_t position = CurrentBoard ? CurrentBoard->GetPositionCode() : 0;
        const int32_t id = GetPartComponentId();
        const bool twoLeaves = CurrentNode->HasTwoDoorLeaves();
        if (side == 'r' && (position != 3 || (twoLeaves && id < kSecondLeafIdOffset)))
            return false;
        if (side == 'l' && (position != 2 || (twoLeaves && id > kSecondLeafIdOffset - 1)))
            return false;
    }
    // Frame type 'H' still lets contacts be collected but gets no drilling of its own in the
    // create pass.
    return door.GetFrameType() != 'H' || collect;
}

// Refills DoorFittingPositions, which CreateDrillingPatterns and DrillHingeCups read, so it has to
// run before them for the same door. Without a node or unit the list stays empty and no fitting
// that follows the positions is placed.
void MeasureKM::ComputeDoorFittingPositions(const FittingRecord& fitting)
{
    DoorFittingPositions.clear();
    if (!CurrentNode || !Unit)
        return;
    // A mounting plate spreads the hinges as the placed fittings do, a 'K' plate centred on the grid line.
    HingeRecordValues values = HingeRecordValues::OfPlate(fitting, fitting.SnapsToHoleGrid());
    // Plate letter and value count only for fitting kind 9; for other kinds they are cleared so
    // that they can't influence the spread.
    if (fitting.GetFittingKind() != 9) {
        values.plateLetter = 0;
        values.plateValue = 0;
    }
    // On a detached copy: the node's door keeps the positions of its own hinges.
    FrontNode node(*CurrentNode);
    node.Detach();
    node.ComputeHingePositions(values, *Unit);
    DoorFittingPositions = node.GetDoor().GetHingePositions();
}

// Returns how many patterns were really created, which can be fewer than count. With
// followPositions, start.y is not a coordinate but the amount taken off each position: position
// 112 with start.y 12 gives y = 100. Without it, start is used as it stands.
int MeasureKM::CreateDrillingPatterns(int count, const WorldPt& start, const TXString& patternName,
                                      int32_t fittingGroup, bool followPositions, bool mirrorY)
{
    int made = 0;
    for (int i = 0; i < count; ++i) {
        WorldPt at = start;
        if (followPositions) {
            // A door with fewer positions than fittings gets a pattern per position.
            if (size_t(i) >= DoorFittingPositions.size())
                break;
            at.y = DoorFittingPositions[size_t(i)] - start.y;
        }
        // A point the part refuses to register gets no pattern, but the loop goes on to the next
        // one. Without a current part nothing is checked.
        if (fCurrentPart && !fCurrentPart->RegisterMachiningPoint(WorldPt3(at.x, at.y, 0), fittingGroup))
            continue;
        PIOCreateBohrbild pattern(at, LegacyPartLayout, 0);
        if (!pattern.Create())
            continue;
        pattern.SetIgnore3D(Ignore3D);
        pattern.SetText("BohrBildTyp", patternName);
        pattern.SetBool("YSpiegeln", mirrorY);
        pattern.SetClassName(BohrungClass);
        pattern.SetDimensionClass(BeschlagClass);
        pattern.SetBaselineDimensionType(BohrungMass);
        pattern.SetIgnoreArticleNumber(true);
        pattern.SetArticleNumber(patternName);
        pattern.SetLong("Baugruppe", fittingGroup);
        // All parameters have to be set before this call, because the reset rebuilds the object
        // from them.
        pattern.ResetObject();
        AddToGroup(pattern.GetObject(), WorkpieceGroup);
        ++made;
    }
    return made;
}

// Works in the create pass only. Each leaf gets one row of patterns, and the leaves between the
// first and the last get a second row on the opposite edge.
int MeasureKM::DrillCentreHinges(const FittingRecord& fitting, bool collect)
{
    if (collect || !CurrentNode)
        return 0;
    const FrontElement& door = CurrentNode->GetDoor();
    const char type = door.GetTypeCode();
    if (!IsFoldingDoorType(type) || !MayPlaceOnDoorFrame(FittingSide(*this, fCurrentPart), collect))
        return 0;
    // Half the gap puts the hinge axis outside the leaf: with a gap of 4 and a leaf 400 wide, x
    // becomes -2 or 402.
    const double h = door.GetGap(4) / 2;
    double d = door.GetGap(3);
    double y1 = 0, y2 = 0;
    if (Unit)
        CurrentNode->GetHingeRange(*Unit, y1, y2, GetPartComponentId() >= kSecondLeafIdOffset);
    ComputeDoorFittingPositions(fitting);
    const int n = fitting.GetQuantity();
    TXString first = fitting.GetFirstPatternName(), second = fitting.GetSecondPatternName();
    const TXString article = fitting.GetArticleId();
    // Pattern names from the table replace the fitting's own only when the article is found;
    // otherwise the names read above stay in force.
    if (!article.IsEmpty()) {
        Mittelscharniere table;
        if (table.FindById(article)) {
            first = table.GetText(Mittelscharniere::kFirstLeafPattern);
            second = table.GetText(Mittelscharniere::kSecondLeafPattern);
        }
    }
    // The leaves alternate: an odd leaf carries the other half of each hinge on its first edge.
    if (EdgeIndex % 2 != 0)
        std::swap(first, second);
    if (type == 'z')
        d += CurrentNode->GetLowerBoardDimension();
    // A negative gap would push the patterns up the leaf, so it counts as none.
    if (d < 0)
        d = 0;
    // A half's pattern is drawn from the axis into the leaf: on the leaf's far edge it is taken mirrored.
    const double x = EdgeIndex == 1 ? BoardSize.x + h : -h;
    // The y given here is the leaf's lower end, y1 plus the gap, which CreateDrillingPatterns
    // subtracts from each hinge position to get a height on the leaf.
    CreateDrillingPatterns(n, WorldPt(x, y1 + d), first, kGroupCentreHinge, true, EdgeIndex == 1);
    // The first and last leaf have a neighbour on one side only and are done. Leaf 1 has its first
    // row at the far edge, so its second goes to the near edge unmirrored; the other inner leaves
    // have it the other way round.
    if (EdgeIndex > 0 && EdgeIndex < LastEdgeIndex) {
        const double x2 = EdgeIndex == 1 ? -h : BoardSize.x + h;
        CreateDrillingPatterns(n, WorldPt(x2, y1 + d), second, kGroupCentreHinge, true, EdgeIndex != 1);
    }
    return 0;
}

// Places at most one guide per call, in the create pass and only on the first or last leaf.
int MeasureKM::DrillDoorGuides(const FittingRecord& fitting, bool collect)
{
    if (collect || !CurrentNode)
        return 0;
    const FrontElement& door = CurrentNode->GetDoor();
    const char type = door.GetTypeCode();
    if (!IsFoldingDoorType(type) || (EdgeIndex != 0 && EdgeIndex != LastEdgeIndex))
        return 0;
    const char s = FittingSide(*this, fCurrentPart);
    if (!MayPlaceOnDoorFrame(s, collect))
        return 0;
    // A guide at the hinged end of a folding door of type b or c has nothing to run in.
    const bool hingedEnd = (EdgeIndex == 0) != (s == 'r');
    if ((type == 'b' || type == 'c') && hingedEnd)
        return 0;
    // Kinds 25 and 26 are placed from the top with the first pattern; any other kind is placed
    // from the bottom with the second.
    const bool top = fitting.GetFittingKind() == 25 || fitting.GetFittingKind() == 26;
    double y1 = 0, y2 = 0;
    if (Unit)
        CurrentNode->GetHingeRange(*Unit, y1, y2, GetPartComponentId() >= kSecondLeafIdOffset);
    const double d = door.GetGap(3);
    double y;
    if (top) {
        // Counted down from the full hinge range: a range of 2000, an upper board of 19 and a top
        // distance of 10 give 1971.
        y = (y2 - y1) - CurrentNode->GetUpperBoardDimension() - fitting.GetTopDistance();
    } else {
        y = CurrentNode->GetLowerBoardDimension() + fitting.GetBottomDistance();
        // A bottom limit lower than the gap puts the guide below the leaf, and the lower board no
        // longer counts. With a gap of 3, a limit of -5 and a distance of 10, y is -13.
        if (fitting.GetBottomLimit() < -d)
            y = -d - fitting.GetBottomDistance();
    }
    const double x = s == 'r' ? BoardSize.x : 0;
    CreateDrillingPatterns(1, WorldPt(x, y), top ? fitting.GetFirstPatternName() : fitting.GetSecondPatternName(),
                           kGroupDoorGuide, false, s == 'r');
    return 0;
}

// Tracks are only collected here; the contact carries its place as a rectangle, and both of its
// points stay at their default.
int MeasureKM::AddTrackContact(const FittingRecord& fitting, bool collect)
{
    if (!collect || !CurrentNode)
        return 0;
    double w = fitting.GetTrackWidth(), b = fitting.GetTopDistance();
    // A negative top distance switches to the bottom distance and leaves a band without height.
    // Otherwise a distance of 5 and a width of 30 give a band from 5 to 35.
    if (fitting.GetTopDistance() < 0) {
        w = 0;
        b = fitting.GetBottomDistance();
    }
    WorldRect r(b + w, CurrentNode->GetOutlineMinX(), b, CurrentNode->GetOutlineMaxX());
    if (CurrentNode->GetSideNeighbour1() > 0)
        OffsetIfValid(r, -CurrentNode->GetFirstSideDimension(), 0);
    // The shift comes first, then the shortening by both sides. An outline from 0 to 1000 with
    // sides of 19 becomes 0 to 962, or -19 to 943 with a neighbour on the first side.
    r.right -= CurrentNode->GetFirstSideDimension() + CurrentNode->GetSecondSideDimension();
    AddFittingContact(fitting, WorldPt(), WorldPt(), nullptr, &r, &r, 0, 0, 0, 0, 0, fitting.GetArticleId(), 0);
    return 0;
}

// In the collect pass each hinge leaves a contact that carries its mounting plate; in the create
// pass the same positions become cups in the door. The side checks are shared, so both passes pick
// the same leaf.
int MeasureKM::DrillHingeCups(const FittingRecord& hinge, FittingRecord& mountingPlate, bool collect)
{
    if (!CurrentNode)
        return 0;
    const FrontElement& door = CurrentNode->GetDoor();
    char s = door.GetHingeSide();
    // Hinge sides 'o' and 'u' get neither cups nor contacts from this method.
    if (s == 'o' || s == 'u')
        return 0;
    if (CurrentNode->HasTwoDoorLeaves())
        s = HandCode(*this, fCurrentPart) == 2 ? 'l' : 'r';
    if (!MayPlaceOnDoorFrame(s, collect))
        return 0;
    // Only the leaf at the hinged end carries cups: the last one for 'r', the first one otherwise.
    if ((s == 'r' && EdgeIndex != LastEdgeIndex) || (s != 'r' && EdgeIndex != 0))
        return 0;
    double y1 = 0, y2 = 0;
    if (Unit)
        CurrentNode->GetHingeRange(*Unit, y1, y2, GetPartComponentId() >= kSecondLeafIdOffset);
    // This changes the caller's plate record. It has to happen before the positions are computed,
    // since they depend on the plate's grid setting.
    mountingPlate.SetT32Flag(hinge.SnapsToHoleGrid());
    ComputeDoorFittingPositions(mountingPlate);
    // The quantity is capped by the positions found, so indexing the list can't run past its end.
    const int n = std::min<int>(hinge.GetQuantity(), int(DoorFittingPositions.size()));
    const char type = door.GetTypeCode();
    const TXString label = CurrentMachiningName();
    for (int i = 0; i < n; ++i) {
        const double position = DoorFittingPositions[size_t(i)];
        if (collect) {
            const bool inFront = type == 'z' || type == 'g';
            double x = mountingPlate.GetFirstAccessoryValue() +
                       CurrentNode->GetFittingOffset(inFront ? nullptr : CurrentNode, FrontModel);
            if (type == 'a' || type == 'b')
                x -= door.GetThickness();
            double y = position;
            // Applies where the corner joint on the hinge side is of kind 'B' and there is no
            // neighbour on that side; the contact is then lowered by the bottom's thickness.
            const bool onBottom = s != 'r' ? Unit && Unit->GetCornerJointKind('L') == 'B' && CurrentNode->GetSideNeighbour1() < 0
                                           : Unit && Unit->GetCornerJointKind('R') == 'B' && CurrentNode->GetSideNeighbour2() < 0;
            if (onBottom)
                y -= UnitBottomThickness;
            AddFittingContact(hinge, WorldPt(x, y), WorldPt(x, y), &mountingPlate, nullptr, nullptr, 0, 0, 0, 0, 0, label,
                              0);
            continue;
        }
        // The edge distance runs to the rim of the cup, so half the diameter leads to its centre:
        // 4 and 35 give 21.5. For a side other than 'r' this is mirrored, to 378.5 on a leaf 400
        // wide.
        double x = hinge.GetCupEdgeDistance() + hinge.GetCupDiameter() / 2;
        if (s != 'r')
            x = BoardSize.x - x;
        // Hinge positions and the leaf have different origins; taking off the range start and the
        // gap gives the height on the leaf.
        const double y = position - y1 - door.GetGap(3);
        if (fCurrentPart &&
            !fCurrentPart->RegisterMachiningPoint(
                WorldPt3(x, y, hinge.GetCupEdgeDistance() + hinge.GetCupDiameter()), kGroupHingeCup))
            continue;
        CreateHingeCup(WorldPt(x, y), hinge, s != 'r', !CurrentNode->HasTwoDoorLeaves(), x, BoardSize.x);
    }
    return 0;
}

void MeasureKM::CreateHingeCup(const WorldPt& at, const FittingRecord& hinge, bool leftDowels, bool doorState1,
                               double edgeDistance, double boardWidth)
{
    PIOCreateTopfBohrung cup(at, LegacyPartLayout);
    if (!cup.Create())
        return;
    cup.SetIgnore3D(Ignore3D);
    if (LegacyPartLayout)
        cup.SetText("TopfPosition", "2");
    cup.SetControlPoint(at.x, at.y);
    cup.SetReal("TopfDurchmesser", hinge.GetCupDiameter());
    cup.SetReal("KanteTopfAbstand", hinge.GetCupDiameter() / 2);
    cup.SetBool("TopfDuebel", hinge.HasCupDowels());
    cup.SetReal("TDuebelDurchmesser", hinge.GetCupDowelDiameter());
    cup.SetReal("TDuebelAbstandTopf", hinge.GetCupDowelDistance());
    cup.SetReal("DuebelAbstand", hinge.GetCupDowelSpacing());
    cup.SetDrillDepth(hinge.GetCupDepth());
    cup.SetReal("DuebelBohrTiefe", hinge.GetCupDowelDepth());
    cup.SetDowelPosition(leftDowels ? "Links" : "Rechts");
    cup.SetShowDistanceX(BohrungMass);
    cup.SetBool("AbstandYBemassung", BohrungMass);
    cup.SetDistanceX(DimensionDistanceX);
    // The dimension goes to the board's nearer edge, the next cup's one step further out.
    if (CurrentBoard)
        cup.StaggerDimensionDistance(*CurrentBoard, (doorState1 ? 2 : 4) * edgeDistance, boardWidth, TextSize);
    cup.SetClassName(BohrungClass);
    cup.SetDimensionClass(BeschlagClass);
    if (BohrungMass)
        cup.SetDimensionXYClass(BeschlagPosClass);
    cup.SetIgnoreArticleNumber(true);
    cup.SetArticleNumber(hinge.GetArticleId());
    cup.ResetObject();
    AddToGroup(cup.GetObject(), WorkpieceGroup);
}

// ---- drawers ----

namespace {

// Heights of the drawer box's front and back pieces: the side height less their recesses.
double DrawerPieceHeight(const FrontNode& node, bool back)
{
    const double side = node.GetSideHeight();
    // A side height of 120 with recesses of 10 and 5 leaves a piece of 105.
    return back ? side - node.GetBackRecessTop() - node.GetBackRecessBottom()
                : side - node.GetFrontPieceRecessTop() - node.GetFrontPieceRecessBottom();
}

// n positions from first to last, evenly spread (one alone at first).
std::vector<double> Spread(int n, double first, double last)
{
    std::vector<double> out;
    // A single position must not reach the division by n - 1. Three positions from 32 to 160 are
    // 32, 96 and 160; a count of zero gives an empty list.
    for (int i = 0; i < n; ++i)
        out.push_back(n > 1 ? first + (last - first) * i / (n - 1) : first);
    return out;
}

}  // namespace

// Drills the end faces of the front or back piece in the create pass. In the collect pass it
// records where the dowels meet the drawer sides, which DrillDrawerSideDowels reads later.
int MeasureKM::DrillDrawerBoxEnds(const FittingRecord& fitting, bool collect)
{
    if (ReverseSide || fitting.GetFittingKind() == kSliderKind || fitting.GetQuantity() <= 0 || !CurrentNode)
        return 0;
    const int n = fitting.GetQuantity();
    const double w = std::fabs(BoardSize.x), l = std::fabs(BoardSize.y);
    const double D = fitting.GetDimensionA(), T = fitting.GetEndDrillDepth(), E = fitting.GetEndDistance();
    const char bottomKind = CurrentNode->GetBottomKind();
    const double base = bottomKind == 'N' ? CurrentNode->GetSBValue(2) : 0;
    double top = CurrentNode->GetSBValue(3) + base;
    const double h = DrawerPieceHeight(*CurrentNode, PartKind == 20);
    double diff = std::fabs(h - top);
    // For bottom kind 'U' both offsets vanish, so the heights on the piece and on the side are the
    // same.
    if (bottomKind == 'U')
        top = diff = 0;
    FittingRecord positions = fitting;
    const double s0 = positions.GetFirstPosition();
    const double sLast = std::fabs(positions.GetLastPosition(l));
    // F holds heights on the piece itself, G the same dowels on the drawer side, shifted by top -
    // diff. With l 150, both end distances 30, top 100 and h 110, diff is 10: two dowels sit at 40
    // and 120 on the piece and at 130 and 210 on the side.
    const std::vector<double> F = Spread(n, s0 + diff, l - sLast);
    const std::vector<double> G = Spread(n, s0 + top, l - sLast + top - diff);
    const TXString label = CurrentMachiningName();
    for (int repetition = 0; repetition < 2; ++repetition) {
        for (int j = 0; j < n; ++j) {
            if (collect) {
                const WorldPt at(PartKind == 20 ? E : w - E, G[size_t(j)]);
                AddFittingContact(fitting, at, at, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, label, 0);
                continue;
            }
            // The first run drills the end at x = w, the second the end at x = 0.
            const WorldPt at(repetition == 0 ? w : 0, F[size_t(j)]);
            if (fCurrentPart && !fCurrentPart->RegisterMachiningPoint(WorldPt3(at.x, at.y, T), kGroupDowel))
                continue;
            CreateDrilling(at, D, T, false, fitting.GetArticleId(), 0, E, repetition == 0 ? 1 : 2, BohrungMass, 0,
                           fitting.GetFittingKind());
        }
    }
    return 0;
}

// Drills the side's half of the dowels from the contacts left by DrillDrawerBoxEnds, so the
// collect pass must have run for the same unit and node. Without matching contacts nothing is
// drilled.
int MeasureKM::DrillDrawerSideDowels()
{
    if (!CurrentNode || !CurrentBoard)
        return 0;
    // Position code 2 is drilled on its reverse side, any other piece on its front side; the other
    // call returns without drilling.
    const bool left = CurrentBoard->GetPositionCode() == 2;
    if (left != ReverseSide)
        return 0;
    const int32_t nodeId = CurrentNode->GetId();
    // Index access: drilling never adds contacts.
    for (size_t i = 0; i < FittingContacts.size(); ++i) {
        const FittingContact& c = FittingContacts[i];
        if (c.UnitObject != fLastObject || c.NodeId != nodeId || !c.Fitting ||
            c.Fitting->GetFittingKind() != kDowelKind || (c.PartKind != 25 && c.PartKind != 20))
            continue;
        const FittingRecord& dowel = *c.Fitting;
        const double E = dowel.GetEndDistance();
        // On the left side the back piece (20) lands at width - E and the front piece at E; on the
        // right side it is the reverse. With E 8 and a width of 500 that is 492 and 8.
        const double x = (c.PartKind == 20) != left ? E : std::fabs(BoardSize.x) - E;
        const double y = c.StartPoint.y;
        // This is the depth into the side; the ends of the front and back pieces use
        // GetEndDrillDepth instead.
        const double depth = dowel.GetSideDrillDepth();
        if (fCurrentPart && !fCurrentPart->RegisterMachiningPoint(WorldPt3(x, y, depth), kGroupDowel))
            continue;
        CreateDrilling(WorldPt(x, y), dowel.GetDimensionA(), depth, false, dowel.GetArticleId(), 90, 0, 0,
                       BohrungMass, 0, kDowelKind);
    }
    return 0;
}

// ---- shelf studs ----

int MeasureKM::DrillShelfStuds(const FittingRecord& stud, bool collect)
{
    if (!CurrentNode)
        return 0;
    const FrontNode& node = *CurrentNode;
    // In a set-back zone the shelf stands behind the zone's board: its studs keep to the carcass rows.
    const double o = node.KeepBehindBoardSetback(node.GetFittingOffset(&node, FrontModel));
    double q = node.GetKindValue();
    // For outline kind 2, q also takes up what the first edge segment lacks to the unit's depth.
    // An edge without segments counts as length 0.
    if (node.Outline().GetKind() == 2 && Unit) {
        Extended2DPoly outline = node.Outline();
        const EdgeLine3D edge = outline.ComputeBodyEdge9();
        q += Unit->GetDepth() - (edge.GetSegmentCount() > 0 ? edge.GetSegment(0).GetLength() : 0);
    }
    if (collect) {
        if (ReverseSide)
            return 0;
        // Centres the shelf on the outline's lower edge: at 400 with a thickness of 19 the
        // rectangle below runs from 390.5 to 409.5.
        const double y = node.GetOutlineMinY() + (UnitHasFrontFaceFrame ? UnitPlinthHeight : 0) - node.GetThickness() / 2;
        const double width = fCurrentPart ? fCurrentPart->GetWidth() : BoardSize.y;
        const WorldRect r(y + node.GetThickness(), 0, y, width);
        const WorldPt at(0, y - stud.GetDimensionA());
        AddFittingContact(stud, at, at, nullptr, &r, &r, 0, o, q, 0, 0, CurrentMachiningName(),
                          0);
        return 0;
    }
    const double d = stud.GetStudDiameter(), t = stud.GetStudDepth();
    // Contacts are collected on the front side, holes are drilled on the reverse. A stud without
    // diameter or depth drills nothing.
    if (!ReverseSide || !(d > 0) || !(t > 0))
        return 0;
    const double x0 = stud.GetStudFrontDistance() - node.GetDividerEndValue() / 2;
    const double frontSetback = node.GetBoardSetback();
    // Each row keeps at least 15 from its setback: a front row at 37 with a setback of 30 moves to
    // 45.
    const double lower = std::max(UnitHoleRowFront, frontSetback + 15);
    const double upper = std::max(UnitHoleRowBack, node.GetKindValue() + 15);
    const bool split = node.GetClusterStepsBelow() + node.GetClusterStepsAbove() > 0;
    const bool middleRow = Unit && Unit->HasMiddleHoleRow();
    for (size_t i = 0; i < FittingContacts.size(); ++i) {
        FittingContact& c = FittingContacts[i];
        if (c.UnitObject != fLastObject || c.NodeId != node.GetId() || !c.Fitting ||
            c.Fitting->GetFittingKind() != kShelfStudKind)
            continue;
        int m = c.Fitting->GetQuantity();
        if (m > 6 && UnitHasHoleRow32 && middleRow) {
            // The 32-mm row with its middle row takes three studs a side.
            m = 6;
            // The record is shared through its pointer, so the reduced quantity goes into a copy
            // and other holders keep theirs. The reference taken below must follow this swap, or
            // it would still show the old record.
            auto six = std::make_shared<FittingRecord>(*c.Fitting);
            six->SetQuantity(6);
            c.Fitting = std::move(six);
        }
        const FittingRecord& fitting = *c.Fitting;
        // Each pass of the loop drills a pair, one hole at either end of the board, so six studs
        // make three rows. An odd quantity is rounded down.
        const int k = m / 2;
        double Y = BoardSize.y - lower + o;
        // The step is normally negative, leading from the front row to the back row. With a board
        // of 560, both rows at 37 and no offsets, three rows lie at 523, 280 and 37.
        const double step = k > 1 ? (upper - q - Y) / (k - 1) : 0;
        for (int j = 0; j < k; ++j) {
            // A row too close to an edge is left out, but Y still advances to the next. Only the
            // hole at x0 is registered, and it decides for the pair.
            if (Y + d < BoardSize.y && Y > d &&
                (!fCurrentPart || fCurrentPart->RegisterMachiningPoint(WorldPt3(x0, Y, d), kGroupShelfStud))) {
                // Holes of the same diameter as the unit's hole row get no dimension.
                const bool dimensioned = BohrungMass && d != UnitHoleRowDiameter;
                CreateDrilling(WorldPt(x0, Y), d, t, false, fitting.GetArticleId(), 90, 0, 0, dimensioned, 0,
                               fitting.GetFittingKind());
                CreateDrilling(WorldPt(BoardSize.x - x0, Y), d, t, false, fitting.GetArticleId(), 90, 0, 0, dimensioned,
                               0, fitting.GetFittingKind());
            }
            // Even steps are the normal case. A split cluster, or a back field at this height on a
            // 32-mm row with a middle row, uses fixed rows instead: with three rows and a middle
            // distance of 224 the example above becomes 523, 299 and 37. A split with another row
            // count goes straight to the back row.
            if (!split && (!UnitHasHoleRow32 || !BackFieldNodeList.ContainsHeight(Y) || k != 3 || !middleRow))
                Y += step;
            else if (j > 0 || (split && k != 3))
                Y = upper - q;
            else
                Y -= UnitHoleRowMiddle;
        }
    }
    return 0;
}

// ---- plinth ----

int MeasureKM::AddPlinthFittingContacts(const FittingRecord* fitting)
{
    // A missing fitting is reported as -1, whereas a unit without a plinth or outline simply adds
    // no contacts and returns 0.
    if (!fitting)
        return -1;
    PlinthModel* plinth = Unit ? Unit->GetPlinthModel() : nullptr;
    Extended2DPoly* outline = Unit ? Unit->GetOutline() : nullptr;
    if (!plinth || !outline)
        return 0;
    // Where the left side joint is of kind 'S', the contacts are moved left by that side's
    // thickness.
    const double a = Unit->GetCornerJointKind('L') == 'S' ? UnitLeftThickness : 0;
    const double d = outline->GetDepth();
    const bool backAllowance = (UnitBackKind == 2 || UnitBackKind == 3 || UnitBackKind == 7) && !Unit->IsBackInBottomBoard();
    const TXString label = CurrentMachiningName();
    // Where the plinth stands the levellers in the drawing: on the outline the unit was built on, each
    // inside it and turned along its row.
    const Extended2DPoly plan =
        fUnitBuildOutline && Unit == fOwnUnit.get() ? *fUnitBuildOutline : Unit->BuildOutline(*outline);
    WorldRect footprint;
    const std::vector<PlinthLevellerPlace> places = plinth->LevellerPlaces(plan, *fitting, &footprint);
    // Mirrored in y.
    footprint = WorldRect(-footprint.bottom, footprint.left, -footprint.top, footprint.right);
    for (const PlinthLevellerPlace& p : places) {
        const double rad = -p.turn * 3.14159265358979323846 / 180;
        const auto turn = [&](double x, double y) {
            return WorldPt(x * std::cos(rad) - y * std::sin(rad), x * std::sin(rad) + y * std::cos(rad));
        };
        WorldPt c1 = turn(footprint.left, footprint.top), c2 = turn(footprint.right, footprint.bottom);
        if (c2.x < c1.x)
            std::swap(c1, c2);
        // Turning can swap the corners, so the edges are sorted again; OffsetIfValid would leave a
        // reversed rectangle unmoved. A turn of 90 takes the corners (0, 10) and (30, -40) to (10,
        // 0) and (-40, -30), giving left -40, right 10, top 0 and bottom -30.
        WorldRect r(std::max(c1.y, c2.y), c1.x, std::min(c1.y, c2.y), c2.x);
        // The y axis is reversed too: at an outline depth of 560, a place at 60 becomes 500.
        WorldPt at(p.at.x - a, d - p.at.y);
        if (backAllowance)
            at.y -= UnitBackAllowance;
        OffsetIfValid(r, at.x, at.y);
        AddFittingContact(*fitting, at, at, nullptr, &r, &r, -p.turn, 0, 0, 0, 0, label, 0);
    }
    return 0;
}

void MeasureKM::CreatePlinthGroove()
{
    if (ReverseSide || !IsIn(PartKind, {7, 37, 38, 39}))
        return;
    PlinthModel* plinth = Unit ? Unit->GetPlinthModel() : nullptr;
    if (!plinth)
        return;
    const double W = plinth->GetFrontGrooveWidth(), T = plinth->GetFrontGrooveDepth();
    const double R = plinth->GetFrontGrooveRecess();
    if (!plinth->HasFrontGroove() || W == 0 || T == 0)
        return;
    // The registered values are the groove's width, recess and depth, not a position on the board.
    if (fCurrentPart && !fCurrentPart->RegisterMachiningPoint(WorldPt3(W, R, T), kGroupPlinthGroove))
        return;
    const PlinthRecord& record = *plinth->GetRecord();
    const int16_t c1 = record.GetPlinthCornerFrontLeft(), c2 = record.GetPlinthCornerFrontRight();
    const int16_t c3 = record.GetPlinthCornerBackLeft(), c4 = record.GetPlinthCornerBackRight();
    const auto is23 = [](int16_t c) { return c == 2 || c == 3; };
    const auto is45 = [](int16_t c) { return c == 4 || c == 5; };
    bool startInset = false, endInset = false;
    // Each plinth board looks at the corner codes at its own two ends: kinds 7 and 39 are inset at
    // codes 4 and 5, kinds 37 and 38 at codes 2 and 3. Start and end follow the board's own x
    // direction, so kind 7 starts at the front right corner.
    if (plinth->IsFrontGrooveInset()) {
        switch (PartKind) {
        case 7: startInset = is45(c2), endInset = is45(c1); break;
        case 37: startInset = is23(c1), endInset = is23(c3); break;
        case 38: startInset = is23(c4), endInset = is23(c2); break;
        default: startInset = is45(c3), endInset = is45(c4); break;
        }
    }
    const double I = plinth->GetFrontGrooveInsetRecess();
    const double L = std::fabs(BoardSize.x), B = std::fabs(BoardSize.y);
    // The recess counts from the board's upper edge. With B 100, R 10 and W 8 the groove lies
    // between 90 and 82; on a length of 800 with an inset of 20 at both ends it runs from 20 to
    // 780.
    const WorldRect groove(B - R, startInset ? I : 0, B - (R + W), L - (endInset ? I : 0));
    // The groove's outline as a closed polygon: a dado takes a path with vertices.
    IHostDocument& doc = Host().Document();
    const MCObjectHandle outline = doc.CreatePolygon();
    if (!outline)
        return;
    for (const WorldPt& corner : {WorldPt(groove.left, groove.bottom), WorldPt(groove.right, groove.bottom),
                                  WorldPt(groove.right, groove.top), WorldPt(groove.left, groove.top)})
        doc.AddVertex(outline, corner, 0, 0, true);
    doc.SetClosed(outline, true);
    PIOCreateNut dado(LegacyPartLayout);
    if (!dado.CreateAlongPath(outline)) {
        // If no dado can be made, the polygon itself stays in the workpiece group as the groove's
        // outline.
        AddToGroup(outline, WorkpieceGroup);
        return;
    }
    dado.SetIgnore3D(Ignore3D);
    dado.SetWidth(W);
    dado.SetDepth(T);
    dado.SetDistance(R);
    dado.SetStoppedAtStart(startInset);
    dado.SetStoppedAtEnd(endInset);
    dado.SetClassName(BohrungClass);
    dado.ResetObject();
    WorldRect bounds;
    // The bounds are read after the reset, when the dado has its final shape. The move brings its
    // lower left corner to that of the groove, offset by the workpiece's placement; without bounds
    // it stays where it was created.
    if (doc.Get2DBounds(dado.GetObject(), bounds))
        doc.Move2D(dado.GetObject(), groove.left + WorkpiecePlacement.x - bounds.left,
                   groove.bottom + WorkpiecePlacement.y - bounds.bottom);
    AddToGroup(dado.GetObject(), WorkpieceGroup);
}
