/*
 * Places the symbols and writes the machining records for a carcass's joints, hinge plates, runner
 * holes and hole rows. Joints are worked through by letter: the fittings are loaded, the joint's
 * edges and thicknesses set up, positions spread along the edge, and for each position frames are
 * computed, a symbol placed and a record attached to the receiving board. Most of this passes
 * through members, such as the edge vectors of the last sampled point, so the steps must keep
 * their order. Joint and runner steps append markers to the unit's left and right lists, which the
 * hole rows are laid out against, so the rows come after them. The joint step also sets the
 * rotation mode and the group that the plate and row steps read.
 */
#include "cabinet/regeneration/CarcassFittingsBuilder.h"
#include "cabinet/regeneration/ValueHelpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cabinet/regeneration/BackConnectorLayout.h"
#include "cabinet/regeneration/BottomTopBuilder.h"
#include "cabinet/regeneration/TraverseBuilder.h"
#include "database/tables/Auszuege.h"
#include "fittings/lists/DrillingPatternFile.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "core/files/LWLogger.h"
#include "core/settings/UnitPreferences.h"
#include "fronts/builders/FrontFittingsPlacer.h"
#include "fronts/builders/LeftSideBuilder.h"
#include "fronts/builders/RightSideBuilder.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/HoleRowBuilder.h"
#include "geometry/HoleRowPositions.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/objects/LibraryImport.h"
#include "hostobjects/records/MachiningRecord.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/FittingList.h"
#include "model/records/HoleRowValues.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// The first tag selects the joint entries of the fitting list, while the other two are written
// into machining records as the component code. Changing one group does not carry over to the
// other.
constexpr uint32_t kJointCode = MakeTag('B', 'O', 'X', 'X');
constexpr uint32_t kConnectorCode = MakeTag('V', 'E', 'R', 'B');
constexpr uint32_t kDowelCode = MakeTag('D', 'U', 'E', 'B');
// These kinds pick the records in LoadJointFittings. The dowel's kind is also written out as the
// machining kind of its record, so its value reaches further than the lookup.
constexpr int16_t kConnectorKind = 0, kBoltKind = 6, kCapKind = 7, kSocketKind = 8, kDowelKind = 16;
constexpr int16_t kMountingPlateKind = 9;
constexpr int16_t kConnectorLibrary = 15, kHingeLibrary = 18;
constexpr int32_t kConnectorClassEntry = 71;
constexpr double kPi = 3.14159265358979323846;
// Part kinds of the boards that receive the drillings.
constexpr int16_t kLeftSide = 0, kBottomBoard = 1, kFrontStretcher = 26, kRightSide = 31, kTopBoard = 32,
                  kBackStretcher = 41;

IHostDocument& Doc() { return Host().Document(); }

// The direction of (u, v) in degrees, from -180 to 180. Angle(0, 5) is 90 and Angle(-3, 0) is 180.
// A zero vector gives 0, so a missing segment direction still yields a usable angle.
double Angle(double u, double v) { return u == 0 && v == 0 ? 0.0 : std::atan2(v, u) * 180.0 / kPi; }
// Exchanges y and z, and applied twice gives the vector back. SampleJoint uses it on its two
// points but leaves the edge vectors fT, fA, fN and fM in the edge's own order, so formulas that
// mix the two pair one's z with the other's y.
WorldPt3 Swap(const WorldPt3& v) { return WorldPt3(v.x, v.z, v.y); }
WorldPt3 Mul(const WorldPt3& v, double s) { return WorldPt3(v.x * s, v.y * s, v.z * s); }
double Length(const WorldPt3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
WorldPt3 Add(const WorldPt3& a, const WorldPt3& b) { return WorldPt3(a.x + b.x, a.y + b.y, a.z + b.z); }
// A vector no longer than 1e-12 comes back unchanged instead of being divided, so a zero vector
// stays zero and brings no infinite coordinates into a frame.
WorldPt3 Unit(const WorldPt3& v)
{
    const double l = Length(v);
    return l > 1e-12 ? Mul(v, 1 / l) : v;
}
// The back kinds for which the back allowance depends on whether the back enters the top or bottom
// board. The 5 that BuildJointFittings uses for a unit without a back is not among them.
bool IsBackLetIn(int32_t kind) { return kind == 2 || kind == 3 || kind == 7; }

}  // namespace

CarcassFittingsBuilder::CarcassFittingsBuilder(CabinetUnit* unit) : fUnit(unit)
{
    // Until SampleJoint fills them, the four edge vectors hold 1e100 in each coordinate, which
    // cannot pass for a unit direction.
    const WorldPt3 unset(1e100, 1e100, 1e100);
    fT = fA = fN = fM = unset;
}

// ---------------------------------------------------------------------------------------------------
// Joints

void CarcassFittingsBuilder::BuildJointFittings(const Extended2DPoly& outline, MCObjectHandle unitGroup)
{
    if (!fUnit || !fUnit->GetFittings())
        return;
    // Keeps the address of the caller's outline, not a copy, so the outline must live as long as
    // the member is used.
    fOutline = &outline;
    fGroup = unitGroup;
    // The edges are filled from a copy, which leaves the caller's outline as it was passed in.
    // fUnitBody has to be filled before the first joint is placed, since mitred corners and inner
    // joints take their directions from its edges.
    Extended2DPoly copy = outline;
    copy.FillBodyEdges(fUnitBody);
    fCentrePins = GetCenterPins();
    // HoleRowsOfSide reads this member without setting it, so the mode found here also decides how
    // the hole rows are laid out.
    fRotationMode = fUnit->GetRotationMode();

    fBackKind = fUnit->HasBack() ? fUnit->GetBackKind() : 5;
    const BackRecord* back = fUnit->GetBackModel() ? fUnit->GetBackModel()->GetRecord() : nullptr;
    // The starting allowance for both top pieces. With a back of a let-in kind it counts only if
    // the back record says the back enters the top board. Without a back record it is 0 for those
    // kinds.
    double saved = fUnit->GetBackDepthAllowance();
    if (IsBackLetIn(fBackKind) && !(back && back->IsBackInTopBoard()))
        saved = 0;

    TraverseBuilder* top = fUnit->GetTraverseBuilder();
    // Each letter loads its own fittings, which replace the records and names of the letter
    // before, so the placing of one letter has to finish before the next is loaded.
    for (char letter : {'l', 'r'}) {
        if (!top || !LoadJointFittings(letter))
            continue;
        double scratch = 0;
        if (top->HasFrontPiece()) {
            // Starts again from the saved value for each piece, because ComputeTopBackAllowance
            // changes the member in place and SetUpJoint may set it to 0 for a turned stretcher.
            fBackAllowance = saved;
            ComputeTopBackAllowance(fBackAllowance, scratch, true);
            PlaceJointFittings(letter, 0);
        }
        if (top->HasBackPiece()) {
            fBackAllowance = saved;
            ComputeTopBackAllowance(fBackAllowance, scratch, false);
            PlaceJointFittings(letter, 1);
        }
    }

    fBackAllowance = fUnit->GetBackDepthAllowance();
    // A let-in back counts at the bottom only when it enters the bottom board, less the board's
    // distance from the back: 20 with a distance of 8 leaves 12. One computation serves both
    // letters, since SetUpJoint zeroes the member only for turned stretchers and some inner
    // joints.
    if (IsBackLetIn(fBackKind))
        fBackAllowance = back && back->IsBackInBottomBoard() ? fBackAllowance - fUnit->GetBottomDistanceBack() : 0;
    if (fUnit->GetBottomTopBuilder() && fUnit->HasBottomBoard())
        for (char letter : {'L', 'R'})
            if (LoadJointFittings(letter))
                PlaceJointFittings(letter, 0);

    // A side of three pieces has two seams. The size is cast to int before the subtraction, so an
    // empty list gives -1, which the count test below skips, instead of wrapping to a huge
    // unsigned number.
    const int leftSeams = fUnit->HasLeftSide() && fUnit->GetLeftSideBuilder()
                              ? int(fUnit->GetLeftSideBuilder()->GetPieceObjects().size()) - 1
                              : 0;
    // The right side's handles hold each piece and then its last one again.
    const int rightSeams = fUnit->HasRightSide() && fUnit->GetRightSideBuilder()
                               ? int(fUnit->GetRightSideBuilder()->GetPartHandles().size()) - 2
                               : 0;
    const int topSeams = top ? top->GetInnerJointCount() : 0;
    const std::pair<char, int> seams[] = {{'m', leftSeams}, {'s', rightSeams}, {'u', topSeams}};
    // The seams come last and are numbered from 0, seam i lying between pieces i and i + 1. A
    // letter without seams is not loaded at all.
    for (const auto& [letter, count] : seams)
        if (count > 0 && LoadJointFittings(letter))
            for (int i = 0; i < count; ++i)
                PlaceJointFittings(letter, i);
}

// Adjusts the allowance for one top piece. In a unit with traverses the front piece gets 0, and
// the back traverse gets the allowance less its recess if the back enters the top board, else 0:
// 30 with a recess of 10 gives 20. A full top is adjusted only for the let-in back kinds. In the
// remaining cases the value passed in stands.
void CarcassFittingsBuilder::ComputeTopBackAllowance(double& allowance, double& scratch, bool frontPiece) const
{
    // For a back traverse, scratch keeps the reduced value even where the allowance itself becomes
    // 0. The calls in BuildJointFittings do not use it afterwards.
    scratch = allowance;
    const BackRecord* back = fUnit->GetBackModel() ? fUnit->GetBackModel()->GetRecord() : nullptr;
    const bool letIntoTop = back && back->IsBackInTopBoard();
    if (fUnit->HasAnyTraverse()) {
        if (frontPiece) {
            allowance = scratch = 0;
        } else if (fUnit->HasBackTraverse()) {
            scratch = allowance - fUnit->GetBackTraverseRecessBack();
            allowance = letIntoTop ? scratch : 0;
        }
    } else if (IsBackLetIn(fBackKind)) {
        allowance = letIntoTop ? allowance - fUnit->GetTopDistanceBack() : 0;
    }
}

// Fetches the five fitting records of one joint letter and their symbol names. The result is true
// when a connector or a dowel is named; bolts, sockets and caps alone do not make a joint worth
// placing, because they are placed along with a connector.
bool CarcassFittingsBuilder::LoadJointFittings(char letter)
{
    FittingList& list = fUnit->GetFittings()->GetList();
    fDowel = list.Find(kJointCode, -1, letter, kDowelKind);
    fConnector = list.Find(kJointCode, -1, letter, kConnectorKind);
    fBolt = list.Find(kJointCode, -1, letter, kBoltKind);
    fSocket = list.Find(kJointCode, -1, letter, kSocketKind);
    fCap = list.Find(kJointCode, -1, letter, kCapKind);
    // The reset matters for the second bolt: the other five names are assigned again below in
    // either case, but fSecondBoltName is written only when there is a bolt record and would
    // otherwise keep the previous letter's name.
    for (TXString* n : {&fConnectorName, &fDowelName, &fBoltName, &fSecondBoltName, &fSocketName, &fCapName})
        *n = TXString();
    auto nameOf = [](const FittingRecord* record) { return record ? record->GetT16() : TXString(); };
    fDowelName = nameOf(fDowel);
    fConnectorName = nameOf(fConnector);
    fBoltName = nameOf(fBolt);
    fSocketName = nameOf(fSocket);
    fCapName = nameOf(fCap);
    if (fBolt)
        fSecondBoltName = fBolt->GetT17();
    // The results are not used here. The calls fill the definition cache, so a missing symbol is
    // logged once, before placing begins, and not at each position.
    for (const TXString* n : {&fConnectorName, &fDowelName, &fBoltName, &fSocketName, &fCapName})
        if (!n->IsEmpty() && !n->EqualNoCase("IGNORE"))
            Definition(kConnectorLibrary, *n);
    // The marker "no second bolt" in any letter case, as it is placed below.
    if (!fSecondBoltName.IsEmpty() && !fSecondBoltName.EqualNoCase("UNKNOWN")) {
        fLookedUp.insert(fSecondBoltName.bytes());
        Definition(kConnectorLibrary, fSecondBoltName);
    }
    return !(fConnectorName.IsEmpty() && fDowelName.IsEmpty());
}

// Fills the members that describe one joint: its edge and the partner's edge, thicknesses, item
// number, corner kind, mirroring and extent. For 'l' and 'r' index 0 is the front piece and 1 the
// back piece; for 'm', 's' and 'u' it is the seam. It returns false when the builder, the seam or
// an edge with length is missing.
bool CarcassFittingsBuilder::SetUpJoint(char letter, int index)
{
    // One builder goes through many joints, so the flags start from false here. The cases below
    // only set the ones that apply to them.
    fInnerJoint = false;
    fMirrored = fBottom = false;
    fStretcherRotated = fFrontStretcher = false;
    fJointAngle = 0;
    TraverseBuilder* top = fUnit->GetTraverseBuilder();
    BottomTopBuilder* bottom = fUnit->GetBottomTopBuilder();
    switch (letter) {
    case 'l':
    case 'r':
        if (!top)
            return false;
        fJointEdge = letter == 'l' ? top->GetLeftEnd(index, fPartnerEdge, fJointAngle)
                                   : top->GetRightEnd(index, fPartnerEdge, fJointAngle);
        fBoardThickness = fUnit->GetTopBoardThickness();
        fSideThickness = letter == 'l' ? fUnit->GetLeftSideThickness() : fUnit->GetRightSideThickness();
        fMirrored = letter == 'r';
        fItemNumber = kTopBoard;
        break;
    case 'L':
    case 'R':
        if (!bottom)
            return false;
        fJointEdge = letter == 'L' ? bottom->GetLeftEnd(fPartnerEdge, fJointAngle)
                                   : bottom->GetRightEnd(fPartnerEdge, fJointAngle);
        fBoardThickness = fUnit->GetBottomBoardThickness();
        fSideThickness = letter == 'L' ? fUnit->GetLeftSideThickness() : fUnit->GetRightSideThickness();
        fMirrored = letter == 'R';
        fBottom = true;
        fItemNumber = kBottomBoard;
        break;
    case 'm': {
        const LeftSideBuilder* side = fUnit->GetLeftSideBuilder();
        // The index is tested against both edge lists, since the seam needs the joint's edge from
        // one and the partner's from the other.
        if (!side || index >= int(side->GetEdgeLinesB().size()) || index >= int(side->GetEdgeLinesA().size()))
            return false;
        fJointEdge = side->GetEdgeLinesB()[size_t(index)];
        fPartnerEdge = side->GetEdgeLinesA()[size_t(index)];
        fBoardThickness = fSideThickness = fUnit->GetLeftSideThickness();
        fItemNumber = kLeftSide;
        fInnerJoint = fMirrored = true;
        break;
    }
    case 's': {
        const RightSideBuilder* side = fUnit->GetRightSideBuilder();
        if (!side || index >= int(side->GetFirstEdgePairs().size()) ||
            index >= int(side->GetSecondEdgePairs().size()))
            return false;
        fJointEdge = side->GetFirstEdgePairs()[size_t(index)];
        fPartnerEdge = side->GetSecondEdgePairs()[size_t(index)];
        fBoardThickness = fSideThickness = fUnit->GetRightSideThickness();
        fItemNumber = kRightSide;
        fInnerJoint = fMirrored = true;
        break;
    }
    case 'u':
        if (!top)
            return false;
        top->GetInnerJointEdges(index, fJointEdge, fPartnerEdge);
        fBoardThickness = fSideThickness = fUnit->GetTopBoardThickness();
        fItemNumber = kTopBoard;
        fInnerJoint = true;
        break;
    default:
        return false;
    }
    // Inner joints are treated as mitres. Their position letter 'x' matches none of the
    // comparisons with 'a', 'i', 'o' and 'u' further down, so no corner-side rule applies to them.
    fCornerKind = fInnerJoint ? 'G' : fUnit->GetCornerJointKind(letter);
    fConnectorPosition = fInnerJoint ? 'x' : fUnit->GetCornerFittingSide(letter);
    // When a mitre's two edges differ in length by more than 1, the angle the builder gave is
    // replaced by the direction between the edges' start points. The bottom board's vector is
    // reversed first, so that (-10, -10) at the bottom and (10, 10) at the top both give 45
    // degrees.
    if (!fInnerJoint && fCornerKind == 'G' && fJointEdge.GetSegmentCount() > 0 && fPartnerEdge.GetSegmentCount() > 0 &&
        std::fabs(fJointEdge.GetLength() - fPartnerEdge.GetLength()) > 1) {
        WorldPt3 v = fJointEdge.GetStartPoint() - fPartnerEdge.GetStartPoint();
        if (fBottom)
            v = WorldPt3(-v.x, -v.y, -v.z);
        fJointAngle = Angle(v.x, v.y);
    }
    // Has to follow the switch, which entered the full top's thickness and item number. A front or
    // back traverse replaces them with its own, and a turned one also changes the direction in
    // which the extent is measured below.
    if (letter == 'l' || letter == 'r') {
        if (index == 0 && fUnit->HasFrontTraverse()) {
            fFrontStretcher = true;
            fStretcherRotated = fUnit->IsFrontTraverseRotated();
            fBoardThickness = fUnit->GetFrontTraverseThickness();
            fItemNumber = kFrontStretcher;
        } else if (index == 1 && fUnit->HasBackTraverse()) {
            fStretcherRotated = fUnit->IsBackTraverseRotated();
            fBoardThickness = fUnit->GetBackTraverseThickness();
            fItemNumber = kBackStretcher;
        }
    }
    if (fJointEdge.GetSegmentCount() == 0)
        return false;
    // The extent is measured in z. A turned stretcher, and an inner joint in rotation mode 0, are
    // measured in y instead and lose the back allowance that Positions would take off their end.
    fJointStart = fJointEdge.GetMinZ();
    fJointEnd = fJointEdge.GetMaxZ();
    if (fStretcherRotated || (fRotationMode == 0 && fInnerJoint)) {
        fJointStart = fJointEdge.GetMinY();
        fJointEnd = fJointEdge.GetMaxY();
        fBackAllowance = 0;
    }
    // The length runs along the edge and can exceed the extent: an edge going 30 in x and 40 in z
    // is 50 long but has an extent of 40. SampleJoint measures by this length.
    fJointLength = fJointEdge.GetLength();
    return fJointLength > 0;
}

void CarcassFittingsBuilder::PlaceJointFittings(char letter, int index)
{
    const bool ready = SetUpJoint(letter, index);
    // The observer is told of each joint tried, also one that SetUpJoint refused, which is why the
    // call comes before the test of ready.
    if (fObserver)
        fObserver(fObserverContext, letter, index, fItemNumber, fBackAllowance);
    if (!ready)
        return;
    if (!fDowelName.IsEmpty())
        PlaceDowels(letter, index);
    if (!fConnectorName.IsEmpty())
        PlaceConnectors(letter, index);
}

// Finds the piece on one side of a seam: index i is the piece before seam i, and i + 1 the one
// after it. Letters of corner joints, negative indexes and indexes past the end of a side's list
// give null.
MCObjectHandle CarcassFittingsBuilder::GetJointPieceObject(char letter, int index) const
{
    if (index < 0)
        return nullptr;
    switch (letter) {
    case 'm': {
        const LeftSideBuilder* side = fUnit->GetLeftSideBuilder();
        return side && index < int(side->GetPieceObjects().size()) ? side->GetPieceObjects()[size_t(index)] : nullptr;
    }
    case 's': {
        const RightSideBuilder* side = fUnit->GetRightSideBuilder();
        return side && index < int(side->GetPartHandles().size()) ? side->GetPartHandles()[size_t(index)] : nullptr;
    }
    case 'u': return fUnit->GetTraverseBuilder() ? fUnit->GetTraverseBuilder()->GetInnerPieceObject(index) : nullptr;
    default: return nullptr;
    }
}

// Chooses the object that carries the machining record. An inner joint takes the piece by index. A
// corner in rotation mode 2 takes the piece whose segment number SampleJoint found, and falls back
// to the left or right part when there is no such piece.
MCObjectHandle CarcassFittingsBuilder::ReceivingBoard(char letter, int index, int segment) const
{
    if (fInnerJoint)
        return GetJointPieceObject(letter, index);
    const bool left = letter == 'l' || letter == 'L';
    if (fBottom) {
        // The builder is used without a test here and for the top below. This relies on SetUpJoint
        // having refused the joint when that builder is missing.
        BottomTopBuilder* bottom = fUnit->GetBottomTopBuilder();
        if (fRotationMode == 2 && segment >= 0 && segment < int(bottom->GetRunPieces().size()))
            return bottom->GetRunPieces()[size_t(segment)];
        return bottom->GetPart(left);
    }
    TraverseBuilder* top = fUnit->GetTraverseBuilder();
    if (fRotationMode == 2 && segment >= 0 && top->GetInnerPieceObject(segment))
        return top->GetInnerPieceObject(segment);
    return top->GetPart(left, index);
}

bool CarcassFittingsBuilder::Positions(FittingRecord& record, double& start, double& end,
                                       std::vector<double>& positions)
{
    // Turns the record's first and last positions into joint coordinates. A last position above 0
    // counts from the joint's start; 0 or less counts back from its end, less the back allowance.
    // With start 0, length 560, last -50 and allowance 20 the end is 490.
    start = record.GetFirstPosition() + fJointStart;
    const double last = record.GetLastPosition(fJointLength);
    end = last > 0 ? last + fJointStart : last + fJointStart + fJointLength - fBackAllowance;
    int count = record.GetQuantity();
    positions.clear();
    // A result other than 0 and an empty list are both reported as failure, and the caller then
    // leaves the fitting out for this joint.
    return record.ComputePositions(positions, start, end, false, &count, fJointLength) == 0 && !positions.empty();
}

double CarcassFittingsBuilder::PartnerLead() const
{
    // Straight parallel edges: the partner's point across from the joint's lies as far along the joint,
    // which differs from its distance along the partner where the partner starts further on (the lower
    // face of a board whose front is mitred): taken at the same distance the fitting's axis leaned with
    // the mitre and put the bolt holes off the cams' passages.
    if (fJointEdge.GetSegmentCount() != 1 || fPartnerEdge.GetSegmentCount() != 1)
        return 0;
    const WorldPt3 js = fJointEdge.GetStartPoint(), ps = fPartnerEdge.GetStartPoint();
    const WorldPt3 u = Unit(fJointEdge.GetEndPoint() - js), v = Unit(fPartnerEdge.GetEndPoint() - ps);
    // Edges that are not parallel in the same direction get no lead, since a shift along one would
    // not keep the two points opposite each other.
    if (u.x * v.x + u.y * v.y + u.z * v.z < 1 - 1e-9)
        return 0;
    // With both edges along z, the joint starting at 0 and the partner at 18, the lead is -18: the
    // joint's point at distance 100 faces the partner's point at distance 82.
    const WorldPt3 lead = js - ps;
    return lead.x * u.x + lead.y * u.y + lead.z * u.z;
}

// Takes a position in joint coordinates and returns the partner's point p, the joint's point q and
// the joint edge's segment. It also leaves that edge's vectors in fT, fA, fN and fM, so they
// belong to the latest position and must be used before the next call.
bool CarcassFittingsBuilder::SampleJoint(double x, WorldPt3& p, WorldPt3& q, int& segment)
{
    const double d = x - fJointStart;
    // A position off the joint would drill beside the board.
    if (d < -0.01 || d > fJointLength + 0.01) {
        LWLogger::Instance().AddFormatted("Carcass joint fitting at %.1f lies off its joint edge of %.1f: left out",
                                          d, fJointLength);
        return false;
    }
    WorldPt3 t, a, n, m;
    // The partner's vectors go into locals and are dropped. The second call fills the members,
    // which must describe the joint edge and not its partner.
    const WorldPt3 partner = fPartnerEdge.GetPointAtDistance(d + PartnerLead(), t, a, n, m);
    segment = -1;
    const WorldPt3 joint = fJointEdge.GetPointAtDistance(d, fT, fA, fN, fM, &segment);
    if (!partner.IsSet() || !joint.IsSet())
        return false;
    // The board's face beside the joint edge lies along it: a normal leaning along the edge is a mitred
    // front's, met where the edge starts, which would deepen the pins as if the joint were slanted.
    const WorldPt3 run = Unit(fT);
    // Takes out of the normal the part that runs along the edge and stretches the rest to length
    // 1. With the edge along z, a normal of (0, 0.6, 0.8) has 0.8 along it and becomes (0, 1, 0).
    // If nothing is left across the edge, the normal stays as it was.
    const double along = fN.x * run.x + fN.y * run.y + fN.z * run.z;
    const WorldPt3 across(fN.x - along * run.x, fN.y - along * run.y, fN.z - along * run.z);
    if (std::fabs(along) > 1e-6 && Length(across) > 1e-6)
        fN = Mul(across, 1 / Length(across));
    p = Swap(partner);
    q = Swap(joint);
    return true;
}

MCObjectHandle CarcassFittingsBuilder::Definition(int16_t library, const TXString& name)
{
    // Library and name together form the key, so one name may stand for different symbols in two
    // libraries.
    const std::string key = std::to_string(library) + ":" + name.bytes();
    auto found = fDefinitions.find(key);
    if (found == fDefinitions.end()) {
        MCObjectHandle definition = GetLibraryResource(library, name);
        // A resource of another type is treated as missing. The null is cached too, so the search
        // and the log entry happen once for each key.
        if (definition && Doc().GetObjectType(definition) != ObjectType::kSymbolDefinition)
            definition = nullptr;
        if (!definition)
            LWLogger::Instance().AddFormatted("Fitting symbol \"%s\" is in no library: its drilling is kept",
                                              name.bytes().c_str());
        found = fDefinitions.emplace(key, definition).first;
    }
    return found->second;
}

// Creates the named symbol at the origin and then gives it the whole frame. An empty name,
// "IGNORE" or a missing definition leaves placed null, and FinishConnectorSymbol still receives
// the point and whether a locus is wanted in its place.
MCObjectHandle CarcassFittingsBuilder::Place(const TXString& name, const TransformMatrix& m, bool locusWhenMissing)
{
    MCObjectHandle placed = nullptr;
    if (!name.IsEmpty() && !name.EqualNoCase("IGNORE")) {
        if (MCObjectHandle definition = Definition(kConnectorLibrary, name))
            placed = Doc().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
        if (placed)
            Doc().SetMatrix(placed, SnappedToWhole(m));
    }
    return FinishConnectorSymbol(placed, m.Offset(), locusWhenMissing, fClassIndex);
}

HoleRowPositions& CarcassFittingsBuilder::SideList(bool left) const
{
    // Returns the unit's own list by reference. Markers appended through it are therefore there
    // when the hole rows of that side are built.
    return left ? fUnit->GetLeftSidePositions() : fUnit->GetRightSidePositions();
}

void CarcassFittingsBuilder::AddMarker(const WorldPt3& position, bool flag)
{
    // Records the place of a joint fitting for the hole rows, with an extent of 20 to each side.
    // The flag makes the marker's extent be ignored. Which side's list it enters follows from
    // fMirrored.
    FittingMarker marker;
    marker.position = position;
    marker.extent = WorldRect(20, -20, -20, 20);
    marker.ignoreExtent = flag ? 1 : 0;
    SideList(!fMirrored).Append(marker);
}

// ---------------------------------------------------------------------------------------------------
// Frames of the joint drillings

namespace {

TransformMatrix Turned(const TransformMatrix& m, char axis, double degrees)
{
    // The turn is applied after m and about the axis through the origin, so an offset already in m
    // swings with it. The frame code below depends on this when it sets an offset first and turns
    // afterwards.
    switch (axis) {
    case 'x': return m.Then(TransformMatrix::RotationX(degrees));
    case 'y': return m.Then(TransformMatrix::RotationY(degrees));
    default: return m.Then(TransformMatrix::RotationZ(degrees));
    }
}

// Turned about the axis through a point.
TransformMatrix TurnedAround(const TransformMatrix& m, char axis, double degrees, const WorldPt3& point)
{
    // Moves the point to the origin, turns there and moves back, so the given point itself stays
    // where it was.
    const TransformMatrix there = m.Then(TransformMatrix::Translation(-point.x, -point.y, -point.z));
    return Turned(there, axis, degrees).Then(TransformMatrix::Translation(point.x, point.y, point.z));
}

// The leg of a right triangle with hypotenuse |e| and the other leg t; 0 when there is none.
double LegLength(const WorldPt3& e, double t)
{
    // A vector of length 5 and a leg of 3 give 4. With a leg of 6 the difference is negative and
    // the result is 0 instead of a failed square root.
    const double r = e.x * e.x + e.y * e.y + e.z * e.z - t * t;
    return r > 0 ? std::sqrt(r) : 0;
}
double Normalized180(double a)
{
    // Brings an angle above -180 and up to 180: 270 becomes -90, and -180 becomes 180. The sign
    // can then tell to which side one direction lies of another.
    while (a > 180)
        a -= 360;
    while (a <= -180)
        a += 360;
    return a;
}
// A segment's direction from its start to its end (reversed: end to start); zero when there is none.
WorldPt3 SegmentDirection(const EdgeLine3D& e, int i, bool reversed = false)
{
    // Callers ask for segment + 1 at the last seam, and for -1 when no segment was found. Both get
    // a zero direction, which has the angle 0 and no effect in a cross product.
    if (i < 0 || i >= e.GetSegmentCount())
        return WorldPt3(0, 0, 0);
    const Segment3D s = e.GetSegment(i);
    const WorldPt3 d = Unit(s.GetEnd() - s.GetStart());
    return reversed ? Mul(d, -1) : d;
}

}  // namespace

// The edge of fUnitBody that follows an inner joint's seams, by letter and rotation mode.
// ComputeConnectorFrames picks its own edge for 'u', so a change to the last line here does not
// reach that choice.
int CarcassFittingsBuilder::InnerBodyEdge(char letter) const
{
    if (letter == 'm')
        return fRotationMode == 0 ? 8 : 2;
    if (letter == 's')
        return fRotationMode == 0 ? 10 : 3;
    return fRotationMode == 2 ? 10 : 0;
}

// Works out where one dowel lies relative to its joint point, before mirroring. f1 with offset v1
// is the frame of the symbol, f2 with v2 that of the drilling. The depth comes in as the pin's end
// depth and grows where a slanted board needs a deeper hole. c is the dowel's distance across the
// board.
void CarcassFittingsBuilder::ComputeDowelFrames(char letter, const WorldPt3& p, const WorldPt3& q, double c,
                                                DowelFrames& f)
{
    const double dimA = fDowel->GetPinDimensionA();
    const double dimB = fDowel->GetPinLength();
    const WorldPt3 a = fA, n = fN, m = fM;
    WorldPt3 b = a;
    // In rotation mode 0 the axis is reduced to plus or minus x. At a 'B' corner mirroring decides
    // the sign, elsewhere the sign of the edge's own axis does.
    if (fRotationMode == 0)
        b = WorldPt3((fCornerKind == 'B' ? fMirrored : a.x < 0) ? -1 : 1, 0, 0);
    auto across = [&](double h, bool& ok) {
        // l is the cross product of the axis and the normal in plan, which for unit vectors is the
        // sine of the angle between them. A distance h across the board thus becomes h / l along
        // it: 9 at l = 0.5 is 18. If the two are nearly parallel, the result is 0 and ok turns
        // false.
        const double l = -b.y * n.x + b.x * n.y;
        ok = std::fabs(l) > 1e-9;
        return ok ? h / l : 0.0;
    };
    bool ok = true;
    if (fCornerKind == 'B') {
        const double l = -b.y * n.x + b.x * n.y;
        // Position 'i' counts the distance from the side's other face: with a side of 19 and c =
        // 8, h is 11.
        double h = fConnectorPosition == 'i' ? fSideThickness - c : c;
        const double r = across(h, ok);
        f.v1 = f.v2 = WorldPt3(fBottom ? b.x * r : -b.x * r, 0, fMirrored ? -b.y * r : b.y * r);
        f.f1 = Turned(f.f1, 'y', 270);
        if (a.y < -0.001)
            h = fBoardThickness - h;
        if (fRotationMode != 2 && ok) {
            // The extra depth a slanted hole needs: with h = 8 and l = 0.8 the way is 10, and the
            // root of 100 - 64 adds 6. At a right angle it is 0, and the max catches a difference
            // that rounding makes slightly negative.
            f.x1 = std::sqrt(std::max(0.0, h * h / (l * l) - h * h));
            f.depth += f.x1;
        }
    } else if (fCornerKind == 'G') {
        WorldPt3 v = q - p;
        // The two sides of a mitre turn in opposite directions. At a joint angle of 45, 'l' and
        // 'R' turn by -45, and 'r' and 'L' by 45.
        double tau = (letter == 'l' || letter == 'R') ? fJointAngle - 90 : 90 - fJointAngle;
        const WorldPt3 pivot(dimB - f.depth, 0, dimA / 2);
        WorldPt e(n.x, n.y), g(v.x, v.z);
        // An inner joint has no angle from a builder, so its turn comes from the vector between
        // the two edges. The plane in which that vector is read changes with the letter and the
        // rotation mode.
        if (fInnerJoint) {
            tau = 90 - Angle(g.x, g.y);
            if (letter == 'u') {
                tau = Angle(g.x, g.y) + 270;
                e = WorldPt(a.x, a.y);
            }
            if (letter == 'u' && fRotationMode == 2) {
                e = WorldPt(m.y, m.z);
                g = WorldPt(v.z, v.y);
                tau = 90;
                f.f1 = TurnedAround(f.f1, 'z', 180 - Angle(g.x, g.y), pivot);
                f.f2 = TurnedAround(f.f2, 'z', 180 - Angle(g.x, g.y), pivot);
            } else if (fRotationMode == 0) {
                e = WorldPt(m.x, m.z);
                g = WorldPt(v.x, v.y);
                f.f1 = TurnedAround(f.f1, 'z', 180 - Angle(g.x, g.y), pivot);
                f.f2 = TurnedAround(f.f2, 'z', 180 - Angle(g.x, g.y), pivot);
            }
        }
        // Tells to which side the seam opens, from the sign of the product of e and g. On an open
        // joint the distance is counted from the other edge: with 26 between the edges and a
        // distance of 8, c becomes 18.
        fJointOpen = e.x * g.x + e.y * g.y > 0;
        const double lv = Length(v);
        if (fJointOpen)
            c = lv - fUnit->GetCornerConnectorDistance(letter, char(fCornerKind));
        if (!(fInnerJoint && fRotationMode == 0)) {
            f.f1 = TurnedAround(f.f1, 'y', tau, pivot);
            f.f2 = TurnedAround(f.f2, 'y', tau, pivot);
        }
        // What remains of v after c: 18 of 26 for c = 8, or 8 for c = 18. Edges that coincide have
        // no length to divide by, so v is taken as it is.
        const WorldPt3 w1 = lv > 1e-12 ? v - Mul(v, c / lv) : v;
        WorldPt3 w;
        if (fInnerJoint && fRotationMode == 2) {
            f.v2 = WorldPt3(w1.x, w1.z, -w1.y);
            w = WorldPt3(0, -w1.y, w1.z);
        } else if (fInnerJoint && fRotationMode == 0) {
            f.v2 = WorldPt3(-w1.y, -w1.x, w1.z);
            w = WorldPt3(w1.x, -w1.y, 0);
        } else {
            f.v2 = WorldPt3(fMirrored ? w1.x : -w1.x, w1.y, fBottom ? -w1.z : w1.z);
            w = WorldPt3(-w1.z, 0, w1.x);
        }
        // The two offsets differ by the part of the pin that is not in its end hole, laid along
        // the direction w. A pin of 30 with a depth of 10 separates them by 20.
        const WorldPt3 u = Mul(Unit(w), dimB - f.depth);
        f.v1 = Add(f.v2, WorldPt3(fBottom ? -u.x : u.x, u.y, fMirrored ? u.z : -u.z));
    } else if (fStretcherRotated) {
        // A front stretcher counts c from its far face unless the position is 'o', and a back
        // stretcher does so only for 'o'. With a thickness of 19 and c = 8 the distance is 11 or
        // 8.
        const double h = fFrontStretcher != (fConnectorPosition == 'o') ? fBoardThickness - c : c;
        const double y = fMirrored ? h : -h;
        f.v2 = WorldPt3(0, y, 0);
        f.v1 = WorldPt3(fMirrored ? f.depth : f.depth - dimB, y, 0);
    } else {
        // When the reduced axis points against the mirroring, the pin's ends change places: of a
        // length of 30, a depth of 10 becomes 20. This has to come before v1 is computed from the
        // depth.
        if (fRotationMode == 0 && fMirrored != (b.x < 0))
            f.depth = dimB - f.depth;
        const double l = -b.y * n.x + b.x * n.y;
        // A top board counts c from its far face unless the position is 'o', a bottom board only
        // when it is 'o'. For a thickness of 19 and c = 8, a top board gives 11 and with 'o' 8.
        const double h = (fConnectorPosition == 'o') != !fBottom ? fBoardThickness - c : c;
        const double r = across(h, ok);
        f.v2 = WorldPt3(fBottom ? n.x * r : -n.x * r, 0, fMirrored ? -n.y * r : n.y * r);
        f.v1 = fMirrored ? Add(f.v2, Mul(WorldPt3(b.x, 0, b.y), -f.depth))
                         : Add(f.v2, Mul(WorldPt3(b.x, 0, -b.y), f.depth - dimB));
        if (fRotationMode != 2 && ok) {
            // The slant's extra depth is taken from the rest of the thickness, g, on the other
            // side of the dowel. It goes to x2, while a 'B' corner uses x1, and the record passes
            // the two on separately.
            const double g = fBoardThickness - h;
            f.x2 = std::sqrt(std::max(0.0, g * g / (l * l) - g * g));
            f.depth += f.x2;
        }
    }
    if (!ok)
        LWLogger::Instance().AddFormatted("Dowel of joint '%c' has no direction across the joint: placed at its start",
                                          letter);
}

// Turns the dowel to the slope of the boards at 'B' and 'S' corners. Other corner kinds return
// early, as mitres have already been turned about the pin's pivot in ComputeDowelFrames.
void CarcassFittingsBuilder::TurnDowelFrames(DowelFrames& f) const
{
    if (fCornerKind == 'B') {
        const double drop = fBottom ? fDowel->GetPinLength() - fDowel->GetPinEndDepth() : fDowel->GetPinEndDepth();
        f.f1.SetOffset(Add(f.f1.Offset(), WorldPt3(0, 0, -drop)));
        const double angle = 90 - Angle(fN.x, fN.y);
        f.f1 = Turned(f.f1, 'y', fBottom != !fMirrored ? -angle : angle);
    } else if (fCornerKind == 'S') {
        const double angle = Angle(fA.x, fA.y);
        f.f1 = Turned(f.f1, 'y', fBottom != fMirrored ? -angle : angle);
    } else {
        return;
    }
    // The turned offset moves into v1 and the frame keeps the rotation alone. Copied to f2, it
    // gives symbol and drilling the same direction, so that from here on they differ only by v1
    // and v2.
    f.v1 = Add(f.v1, f.f1.Offset());
    f.f1.SetOffset(WorldPt3(0, 0, 0));
    f.f2 = f.f1;
}

void CarcassFittingsBuilder::MirrorDowelFrames(DowelFrames& f) const
{
    // The offsets go in before the half turns, so they are turned along with the frames. That is
    // why v1 and v2 are computed for the unmirrored case. A mirrored dowel in a top board gets
    // both turns.
    f.f1.SetOffset(Add(f.f1.Offset(), f.v1));
    f.f2.SetOffset(Add(f.f2.Offset(), f.v2));
    for (TransformMatrix* m : {&f.f1, &f.f2}) {
        if (fMirrored)
            *m = Turned(*m, 'z', 180);
        if (!fBottom)
            *m = Turned(*m, 'x', 180);
    }
}

void CarcassFittingsBuilder::AlignDowelFrames(DowelFrames& f) const
{
    for (TransformMatrix* m : {&f.f1, &f.f2}) {
        // Follows the joint edge where it does not run straight along z. An edge along z has the
        // angle 90, so its turn is 0. At a 'B' corner in mode 0 the offset is stretched instead: x
        // = 8 with fT.z = 0.8 becomes 10.
        if (fRotationMode == 0) {
            if (fCornerKind == 'B') {
                if (std::fabs(fT.z) > 1e-9) {
                    WorldPt3 o = m->Offset();
                    o.x /= fT.z;
                    m->SetOffset(o);
                }
            } else {
                *m = Turned(*m, 'z', (fStretcherRotated ? Angle(fT.x, fT.y) : Angle(fT.x, fT.z)) - 90);
            }
        } else if (fRotationMode == 2) {
            *m = Turned(*m, 'x', 90 - Angle(fT.y, fT.z));
        }
    }
}

// Places the dowels of the joint set up last, and for each of them attaches a drilling record and
// a marker for the hole rows. Without a record or without positions nothing is placed.
void CarcassFittingsBuilder::PlaceDowels(char letter, int index)
{
    if (!fDowel)
        return;
    double start = 0, end = 0;
    std::vector<double> positions;
    if (!Positions(*fDowel, start, end, positions))
        return;
    double c = fUnit->GetCornerConnectorDistance(letter, char(fCornerKind));
    // The dowel moves to the middle of the board when the unit centres its pins, or when its
    // dimension A is not below the distance: 8 at a distance of 8 in a board of 19 goes to 9.5.
    // Mitres keep the given distance.
    if ((fCentrePins || fDowel->GetPinDimensionA() >= c) && fCornerKind != 'G')
        c = (fCornerKind == 'B' ? fSideThickness : fBoardThickness) / 2;
    for (double pos : positions) {
        WorldPt3 p, q;
        int segment = -1;
        // A negative position counts back from the joint's end: -32 with an end of 490 is 458. The
        // others count from the start.
        if (!SampleJoint(pos + (pos < 0 ? end : start), p, q, segment))
            continue;
        DowelFrames f;
        // A new frame set with a fresh depth for each position, because ComputeDowelFrames adds to
        // the depth and the addition must not build up from dowel to dowel.
        f.depth = fDowel->GetPinEndDepth();
        // The order matters. The first step works around the joint point as origin, the next three
        // turn the frames about that origin, and q is added last. Added earlier, q would be swung
        // around by the turns.
        ComputeDowelFrames(letter, p, q, c, f);
        TurnDowelFrames(f);
        MirrorDowelFrames(f);
        AlignDowelFrames(f);
        f.f1.SetOffset(Add(f.f1.Offset(), q));
        f.f2.SetOffset(Add(f.f2.Offset(), q));
        if (!IsFiniteMatrix(f.f1) || !IsFiniteMatrix(f.f2))
            continue;
        // If no symbol came of it, an empty name is placed at the drilling's frame with a locus
        // asked for, so that the record still has an object to refer to.
        MCObjectHandle dowel = Place(fDowelName, f.f1, false);
        if (!dowel)
            dowel = Place(TXString(), f.f2, true);

        MachiningRecord record;
        record.SetComponentId(fBottom ? -4 : -3);
        record.SetComponentCode(kDowelCode);
        record.SetItemNumber(fItemNumber);
        // An inner joint names its own board as the face. At a corner it is the side the board
        // meets, with the same numbers as kRightSide and kLeftSide.
        record.SetFace(fInnerJoint ? fItemNumber : fMirrored ? 31 : 0);
        record.SetMachiningKind(kDowelKind);
        record.SetCodeA(6);
        record.SetCodeB(6);
        record.SetArticleText(fDowel->GetArticleId());
        record.SetPosition(SnappedToWhole(f.f2));
        const bool marked = fConnectorPosition == 'a' || (fConnectorPosition == 'u' && fBottom) ||
                            (fConnectorPosition == 'o' && !fBottom);
        if (!fInnerJoint && marked) {
            record.SetFlag2(fCornerKind == 'B' ? 1 : 0);
            record.SetFlag1(fCornerKind == 'S' ? 1 : 0);
        } else if (fInnerJoint && fRotationMode == 2) {
            record.SetFlag1(fJointOpen ? 1 : 0);
            record.SetFlag2(fJointOpen ? 1 : 0);
        }
        // Runs after the general flags on purpose, since a turned stretcher replaces flag 1 by the
        // same choice of face that placed its dowel.
        if (fStretcherRotated)
            record.SetFlag1(fFrontStretcher != (fConnectorPosition == 'o') ? 1 : 0);
        record.SetPoint3DX(f.depth);
        record.SetPoint3DY(fDowel->GetPinSideDepth());
        record.SetPoint3DZ(fDowel->GetPinDimensionA());
        record.SetCode32(letter);
        // The slant's added depths, already contained in the depth written above as point 3's x.
        // An 'S' corner fills x2 and a 'B' corner x1.
        record.SetParameter(0, f.x2);
        record.SetParameter(1, f.x1);
        record.AddToObject(ReceivingBoard(letter, index, segment), dowel);
        AddMarker(f.f2.Offset(), std::fabs(fN.z) > 0.01);
    }
}

// Builds the connector's frame g and the bolt frames h and i for one drilling. Each starts at the
// origin, is turned for corner, mirroring and rotation mode, and is then moved to the joint point.
// It reads fBolt, fConnector and the edge vectors, so PlaceConnectors must have tested the records
// and sampled the joint first.
void CarcassFittingsBuilder::ComputeConnectorFrames(char letter, int drilling, const ConnectorGeometry& c,
                                                    TransformMatrix& g, TransformMatrix& h, TransformMatrix& i) const
{
    const WorldPt3 a = c.axis, n = fN, t = fT, d = c.direction, e = c.vector;
    const double u = c.shift, depth = c.boltDepth;
    const char type = fConnector->GetSecondAccessorySecondLetter();
    const double boltCount = fBolt->GetD29();
    const bool twoSided = fBolt->GetFirstAccessoryLetter() != 0;
    const char position = char(fConnectorPosition);
    g = h = i = TransformMatrix();

    // The bolt frames.
    const double w = Angle(n.x, n.y);
    // The turn by which a slanted board differs from a square one, with opposite signs on the two
    // sides. For a normal at 80 degrees 'L' gets 10 and 'R' -10. Inner joints get 0.
    const double letterTurn = letter == 'L' ? 90 - w : letter == 'R' ? w - 90 : letter == 'l' ? w + 90
                              : letter == 'r'                          ? -(w + 90)
                                                                       : 0;
    const double beta = Angle(a.x, a.y);
    const double directionTurn = fMirrored ? 180 - beta : beta;
    double jointTurn = 0;
    if (fCornerKind == 'B') {
        h = Turned(h, 'y', 270);
        if (boltCount > 1) {
            i = Turned(h, 'y', directionTurn);
            h = Turned(h, 'y', letterTurn);
        }
    } else if (fCornerKind == 'G') {
        WorldPt3 e1, e2;
        if (!fInnerJoint) {
            // e1 and e2 are the directions of the two boards that meet in the mitre. At a corner
            // they come from two edges of the unit body, at an inner joint from neighbouring
            // segments of one edge.
            const EdgeLine3D first = fUnitBody.GetEdgeLine(fBottom ? (fMirrored ? 3 : 2) : (fMirrored ? 3 : 2));
            e1 = fBottom ? SegmentDirection(first, 0) : SegmentDirection(first, first.GetSegmentCount() - 1, true);
            const EdgeLine3D second = fUnitBody.GetEdgeLine(fBottom ? 1 : 0);
            e2 = fMirrored ? SegmentDirection(second, second.GetSegmentCount() - 1) : SegmentDirection(second, 0);
        } else {
            const int x = letter == 'u' ? (fRotationMode == 2 ? 8 : 0) : InnerBodyEdge(letter);
            const EdgeLine3D edge = fUnitBody.GetEdgeLine(x);
            e2 = SegmentDirection(edge, c.segment, letter == 'u');
            e1 = SegmentDirection(edge, c.segment + 1);
        }
        // The angles are read in the plane in which the pieces bend: x and z in mode 0, x and y in
        // mode 1, otherwise y and z.
        double w1 = 0, w2 = 0;
        if (fRotationMode == 0) {
            w1 = Angle(e1.x, e1.z) + 180;
            w2 = Angle(e2.x, e2.z);
        } else if (fRotationMode == 1) {
            w1 = 180 - Angle(e1.x, e1.y);
            w2 = Angle(e2.x, e2.y);
        } else {
            w1 = Angle(e1.y, e1.z) + 90;
            w2 = Angle(e2.y, e2.z) - 90;
        }
        const char about = fRotationMode == 0 ? 'z' : 'y';
        i = Turned(h, about, w1);
        h = Turned(h, about, fMirrored ? -w2 : w2);
        // The first drilling follows the direction of one board and the second that of the other.
        // The choice is kept for the last turn of the connector frame.
        jointTurn = drilling == 0 ? w2 : w1;
    } else if (!fStretcherRotated && boltCount > 1) {
        i = Turned(h, 'y', letterTurn);
        if (!twoSided)
            h = Turned(h, 'y', directionTurn);
    }
    if (fStretcherRotated)
        h = Turned(h, 'x', fFrontStretcher != fMirrored ? 270 : 90);
    if (fMirrored) {
        h = Turned(h, 'z', 180);
        if (!twoSided)
            i = Turned(i, 'z', 180);
    }
    if (!fBottom && !(fInnerJoint && fRotationMode == 2)) {
        h = Turned(h, 'x', 180);
        i = Turned(i, 'x', 180);
    }
    if (fRotationMode == 0 && !fInnerJoint)
        h = Turned(h, 'z', Angle(t.x, t.z) - 90);
    if (fRotationMode == 2) {
        for (TransformMatrix* m : {&h, &i})
            *m = fInnerJoint ? Turned(*m, 'z', 90) : Turned(*m, 'x', 90 - Angle(t.y, t.z));
    }

    // The connector frame: a local offset by corner kind and connector type, then its turns.
    WorldPt3 l(0, 0, 0);
    // The turns are collected while the offset l is still being chosen, and applied in this order
    // once it is set. Each one swings the offset too, so exchanging two of them moves the
    // connector as well as turning it.
    std::vector<std::pair<char, double>> turns;
    const bool lowerSide = (position == 'o' && fBottom) || (position == 'u' && !fBottom);
    if (fStretcherRotated) {
        l = WorldPt3(depth, (position == 'o') != fFrontStretcher ? (fMirrored ? -fBoardThickness : fBoardThickness) : 0,
                     0);
        turns.emplace_back('x', fFrontStretcher != fMirrored ? 270 : 90);
        if (position == 'o')
            turns.emplace_back('x', 180);
    } else if (fCornerKind == 'B') {
        if (type == 'S') {
            const double v = position == 'i' ? e.x : -fSideThickness - e.x;
            // The last coordinate follows the board's slant across its thickness. An axis without
            // an x part would divide by 0 and gives 0 instead.
            l = WorldPt3(v, 0, std::fabs(a.x) > 1e-9 ? (-fBoardThickness - v * a.y) / std::fabs(a.x) : 0);
            turns.emplace_back('y', 270);
        } else if (type == 'E') {
            turns.emplace_back('x', 180);
            turns.emplace_back('y', 270);
        } else {
            l = WorldPt3(position == 'i' ? fSideThickness : 0, 0, depth);
            // Only the side to which the joint direction leans matters here: the shift is added
            // for a positive difference and taken off otherwise. Adding 360 keeps the sign right
            // across the half turn, so -200 counts as 160.
            double delta = Angle(d.x, d.z) - Angle(-n.y, n.x);
            if (delta < -180)
                delta += 360;
            l.z += delta > 0 ? u : -u;
            turns.emplace_back('y', 90);
            turns.emplace_back('x', 180);
        }
        if (position == 'a')
            turns.emplace_back('z', 180);
    } else if (fCornerKind == 'G') {
        const double th = fBoardThickness;
        if (letter == 'u' && fRotationMode == 2) {
            l = drilling == 0 ? WorldPt3(0, depth - u, th) : WorldPt3(0, u - depth, th);
        } else {
            l = letter == 'm'                  ? WorldPt3(depth - u, 0, th)
                : letter == 's' || letter == 'u' ? WorldPt3(depth - u, 0, -th)
                                                 : WorldPt3(depth + u, 0, th);
            if (letter == 's' || letter == 'u')
                turns.emplace_back('x', 180);
            // The second drilling enters the other board, so outside the inner joints of mode 0
            // the offset's x and z change places and the frame turns by 90. At a corner, a depth
            // of 24, a shift of 4 and a thickness of 19 give (28, 0, 19), then (19, 0, 28).
            if (drilling == 1 || (fInnerJoint && fRotationMode == 0)) {
                if (fInnerJoint && fRotationMode == 0)
                    l = WorldPt3(drilling == 1 ? -l.x : l.x, l.z, 0);
                else
                    std::swap(l.x, l.z);
                turns.emplace_back('y', 90);
            }
        }
    } else {
        if (type == 'S') {
            const double ez = lowerSide ? e.z : -e.z;
            const double ax = std::fabs(a.x * n.y) > 1e-9 ? -fSideThickness / std::fabs(a.x * n.y) : 0;
            const double ny = std::fabs(n.y) > 1e-9 ? n.x / std::fabs(n.y) : 0;
            l = WorldPt3(ax + (ny + a.y) * (fMirrored ? -e.z : e.z), 0, fMirrored ? -a.x * ez : a.x * ez);
        } else if (type == 'D' || type == 'P') {
            l = WorldPt3(-depth, 0, e.z);
        } else {
            l = WorldPt3(depth, 0, lowerSide ? fBoardThickness : 0);
        }
        if (boltCount > 1 && type != 'S') {
            const double delta = Normalized180(Angle(d.x, d.z) - Angle(-a.y, a.x));
            l.x += delta < 0 ? u : -u;
        }
    }
    g.SetOffset(l);
    for (const auto& [axis, angle] : turns)
        g = Turned(g, axis, angle);
    if (!fStretcherRotated && !(fInnerJoint && fRotationMode == 2) &&
        ((fCornerKind == 'S' && position == 'u') || ((fCornerKind == 'B' || fCornerKind == 'G') && !fBottom)))
        g = Turned(g, 'x', 180);
    // On an edge that slants in plan the connector moves along with its depth: for t.x = 0.6, t.z
    // = 0.8 and a depth of 24 it shifts by 18 in y. An edge with almost no z part is left out, as
    // the quotient would grow without limit.
    if (fRotationMode == 0 && !fInnerJoint && std::fabs(t.z) > 0.001) {
        WorldPt3 o = g.Offset();
        o.y += t.x / t.z * depth;
        g.SetOffset(o);
    }
    if (fMirrored)
        g = Turned(g, 'z', 180);
    if (fRotationMode == 0)
        g = Turned(g, 'z', Angle(t.x, t.z) - 90);
    if (fRotationMode == 2 && !fInnerJoint)
        g = Turned(g, 'x', 90 - Angle(t.y, t.z));
    if (fCornerKind == 'G') {
        const char about = !fInnerJoint ? 'y' : fRotationMode == 0 ? 'z' : fRotationMode == 2 ? 'x' : 'y';
        double angle = 0;
        if (drilling == 0)
            angle = fInnerJoint && fRotationMode == 0 ? jointTurn + 180 : -jointTurn;
        else if (fInnerJoint)
            angle = fRotationMode == 2 ? -jointTurn : fRotationMode == 0 ? jointTurn : jointTurn - (fBottom ? 90 : 270);
        else
            angle = jointTurn - (fBottom ? 90 : 270);
        g = Turned(g, about, angle);
    } else if (boltCount != 0) {
        double angle = 0;
        if (fCornerKind == 'B') {
            angle = boltCount > 1 ? letterTurn : w;
            if (letter == 'l' || letter == 'R')
                angle = -angle;
        } else {
            angle = fMirrored ? 180 - beta : -beta;
        }
        g = Turned(g, 'y', angle);
    }

    // Into the joint point.
    g.SetOffset(Add(g.Offset(), c.point));
    h.SetOffset(Add(h.Offset(), c.point));
    // The second bolt takes the position of the first and drops any offset of its own; the two
    // differ in their turns. PlaceConnectors gives it another position at plain corners.
    i.SetOffset(h.Offset());
}

// Places connectors, bolts, sockets and caps along the joint set up last. A bolt record is needed
// as well as a connector, because depth, number of drillings and record values are read from it.
void CarcassFittingsBuilder::PlaceConnectors(char letter, int index)
{
    if (!fBolt || !fConnector)
        return;
    const bool twoSided = fBolt->GetFirstAccessoryLetter() != 0;
    if (fCornerKind == 'G' && !twoSided)
        return;
    double start = 0, end = 0;
    std::vector<double> positions;
    if (!Positions(*fConnector, start, end, positions))
        return;
    const double axisOffset = fUnit->GetCornerConnectorDistance(letter, char(fCornerKind));
    const double boltDepth = fBolt->GetD17();
    const char type = fConnector->GetSecondAccessorySecondLetter();
    for (double pos : positions) {
        WorldPt3 p, q;
        int segment = -1;
        // Zero and positive positions count from the start and negative ones from the end, as for
        // the dowels.
        if (!SampleJoint(pos + (pos >= 0 ? start : end), p, q, segment))
            continue;
        ConnectorGeometry geo;
        geo.point = q;
        geo.segment = segment;
        geo.boltDepth = boltDepth;
        const WorldPt3 d = Unit(p - q);
        geo.direction = d;
        // The joint axis: the edge's own at the corners, the unit body's seam edge at the inner joints.
        WorldPt3 a = fA;
        if (fInnerJoint)
            a = SegmentDirection(fUnitBody.GetEdgeLine(InnerBodyEdge(letter)), segment, true);
        geo.axis = a;
        // The cross product of the joint direction and the axis in plan. Dividing by it turns a
        // distance across the board into one along the joint direction. d comes from the swapped
        // points and a from the edge, hence d.z goes with a.y. Nearly parallel directions would
        // blow the distance up, so the factor is then 1.
        double k = fRotationMode == 0 ? d.y * a.x - d.x * a.z : d.z * a.x - d.x * a.y;
        if (letter == 'u' && fRotationMode == 2)
            k = d.z * a.z - d.y * a.y;
        if (std::fabs(k) < 0.001)
            k = 1;
        // The axis' distances from the two faces: with a thickness of 19 and an offset of 8 they
        // are 8 and 11. The position letters tested below exchange them.
        double t1 = axisOffset;
        double t2 = (fCornerKind == 'B' ? fSideThickness : fBoardThickness) - axisOffset;
        if ((fConnectorPosition == 'o' && !fBottom) || (fConnectorPosition == 'u' && fBottom))
            std::swap(t1, t2);
        double kB = 0;
        if (fCornerKind == 'B') {
            kB = d.z * fN.x - d.x * fN.y;
            // No direction across the corner: the lower bound of the general factor.
            if (std::fabs(kB) < 0.001)
                kB = 1;
            const WorldPt3 o = Mul(d, axisOffset / std::fabs(kB));
            const double ny = std::fabs(fN.y) > 1e-9 ? fSideThickness / std::fabs(fN.y) : fSideThickness;
            geo.vector = WorldPt3(fMirrored ? ny + o.x : ny - o.x, o.y, fBottom ? -o.z : o.z);
            geo.shift = LegLength(geo.vector, t2);
        } else {
            // With t2 = 12 and k = 0.8 the way along d is 15. If the whole of it stays in the
            // vector, the shift is the root of 225 - 144, which is 9.
            const WorldPt3 o = Mul(d, t2 / std::fabs(k));
            geo.vector = WorldPt3(fMirrored ? -o.x : o.x, fRotationMode == 0 ? o.y : 0, fBottom ? o.z : -o.z);
            geo.shift = LegLength(geo.vector, t2);
            if (fInnerJoint) {
                geo.vector.y = -geo.vector.y;
                if (letter == 'u' && fRotationMode == 2) {
                    geo.vector = WorldPt3(o.y, 0, o.z);
                    geo.shift = LegLength(geo.vector, t2);
                }
                const WorldPt3 next =
                    SegmentDirection(fUnitBody.GetEdgeLine(InnerBodyEdge(letter)), segment + 1, true);
                // The sign shows which way the run bends after this seam and decides the direction
                // of the shift. Past the last segment the next direction is zero, so the product
                // is 0 and the shift stays positive.
                double cross = a.x * next.y - a.y * next.x;
                if (letter == 's')
                    cross = -cross;
                if (cross > 0)
                    geo.shift = -geo.shift;
            }
        }
        // A two-sided bolt is drilled from both boards: every position twice, at the corners too (a mitre's
        // connectors need one).
        for (int drilling = 0; drilling < (twoSided ? 2 : 1); ++drilling) {
            TransformMatrix g, h, second;
            ComputeConnectorFrames(letter, drilling, geo, g, h, second);
            // The board that takes the bolt drills it at the second frame: on the connector's axis, in from the
            // joint point across the board (the middle of the board when the unit gives no axis offset), not
            // on the joint edge itself, which put the side's bolt holes on the side's end.
            if (fCornerKind != 'B' && fCornerKind != 'G' && !fStretcherRotated) {
                const double axis = axisOffset > 0 ? axisOffset : fBoardThickness / 2;
                second.SetOffset(Add(geo.point, Mul(d, axis / std::fabs(k))));
            }
            // Coordinates that are not finite end this position, the second drilling included,
            // before a symbol or record exists for it.
            if (!IsFiniteMatrix(g) || !IsFiniteMatrix(h) || !IsFiniteMatrix(second))
                break;

            MCObjectHandle connector = nullptr;
            const bool connectorNamed = !fConnectorName.IsEmpty() && !fConnectorName.EqualNoCase("IGNORE");
            if (connectorNamed)
                connector = Place(fConnectorName, g, true);
            MachiningRecord record;
            record.SetComponentId(fBottom ? -4 : -3);
            record.SetComponentCode(kConnectorCode);
            record.SetItemNumber(fItemNumber);
            record.SetFace(fMirrored ? 31 : 0);
            record.SetMachiningKind(0);
            const int16_t bolted = twoSided ? 3 : fSocket ? 5 : 4;
            // The two codes change places with the corner: at 'B' the bolt's code goes into A,
            // elsewhere into B. A two-sided bolt at an inner joint writes 0 into B.
            record.SetCodeA(fCornerKind == 'B' ? bolted : 3);
            record.SetCodeB(fInnerJoint && twoSided ? 0 : fCornerKind == 'B' ? 3 : bolted);
            record.SetArticleText(fConnector->GetArticleId());
            // The socket's article takes precedence over the bolt's where the joint has a socket.
            record.SetSecondText(fSocket ? fSocket->GetArticleId() : fBolt->GetArticleId());
            record.SetPosition(SnappedToWhole(g));
            record.SetEndPosition(SnappedToWhole(second));
            const bool marked = fConnectorPosition == 'a' || (fConnectorPosition == 'u' && fBottom) ||
                                (fConnectorPosition == 'o' && !fBottom);
            if (marked) {
                record.SetFlag2(fCornerKind == 'B' ? 1 : 0);
                record.SetFlag1(fCornerKind == 'S' ? 1 : 0);
            }
            record.SetFirstPointY(fConnector->GetD21());
            record.SetFirstPointX(boltDepth);
            record.SetSecondPointY(fConnector->GetD22());
            record.SetSecondPointX(fConnector->GetD23());
            record.SetFlag3(fCornerKind == 'B' ? 1 : 0);
            record.SetCode32(letter);
            record.SetParameter(0, fConnector->GetD24());
            record.SetParameter(1, fConnector->GetD20());
            record.SetParameter(2, fBolt->GetD27());
            // The board that takes the bolt drills it from values 3 and 6 (diameter, depth): the bolt's own
            // drilling, as the part layout's joint values read it, not its connector distance and full length,
            // which drilled a 24 mm hole through the side.
            record.SetParameter(3, fBolt->GetD26());
            record.SetParameter(4, fBolt->GetD27());
            record.SetParameter(5, fBolt->GetD26());
            record.SetParameter(6, fBolt->GetD25());
            // Carries the slant factor only when no connector symbol is named; with a named symbol
            // the value is 0. A 'B' corner uses its own factor kB.
            record.SetParameter(7, connectorNamed ? 0.0 : std::fabs(fCornerKind == 'B' ? kB : k));
            // Used in rotation mode 0 only. The division is defined because k was replaced by 1
            // wherever it came near 0.
            record.SetParameter(8, fRotationMode == 0 ? (fInnerJoint || fCornerKind == 'B' ? d.z : d.x) *
                                                            (fBottom ? t1 : t2) / k
                                                      : 0.0);
            record.SetCode16(twoSided && fInnerJoint && drilling == 1 ? -1 : fSocket ? 8 : 6);
            record.SetSideByte(type);

            if (!fCapName.IsEmpty())
                if (MCObjectHandle cap = Place(fCapName, g, false))
                    Doc().AddToContainer(cap, fGroup);
            MCObjectHandle lastBolt = nullptr;
            // Bolts and sockets are placed once per position, with the first drilling. The second
            // drilling adds its connector, cap and record.
            if (drilling == 0) {
                if (!fBoltName.IsEmpty() && !fBoltName.EqualNoCase("IGNORE")) {
                    lastBolt = Place(fBoltName, h, true);
                    if (lastBolt)
                        Doc().AddToContainer(lastBolt, fGroup);
                }
                if (!fSecondBoltName.IsEmpty() && !fSecondBoltName.EqualNoCase("UNKNOWN") &&
                    !fSecondBoltName.EqualNoCase("IGNORE")) {
                    // From here on h is the second bolt's frame, moved back along its own first
                    // axis by the bolt's D30. The socket and the marker below use that h. Without
                    // a named second bolt they stay at the first bolt.
                    h = second;
                    lastBolt = Place(fSecondBoltName, h, false);
                    if (lastBolt)
                        Doc().AddToContainer(lastBolt, fGroup);
                    h.SetOffset(h.Offset() - Mul(h.Axis(0), fBolt->GetD30()));
                }
                if (!fSocketName.IsEmpty())
                    if (MCObjectHandle socket = Place(fSocketName, h, false))
                        Doc().AddToContainer(socket, fGroup);
            }
            // At an inner joint the two drillings belong to the pieces on either side of the seam:
            // seam 0 writes to piece 0 and then to piece 1. The record refers to the connector or,
            // without one, to the last bolt placed.
            record.AddToObject(ReceivingBoard(letter, fInnerJoint ? index + drilling : index, segment), connector ? connector : lastBolt);
            if (!twoSided)
                AddMarker(h.Offset(), fRotationMode == 2 && std::fabs(fN.z) > 0.01);
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Mounting plates and hole rows

void CarcassFittingsBuilder::BuildMountingPlates()
{
    if (!fUnit)
        return;
    PlatesOfSide(true);
    PlatesOfSide(false);
}

// Sets a hinge plate for each plate marker of one side. The plate's drilling follows the side's
// face, while the symbol may stand off it on a packing, a slant block or a wedge, so the two
// frames are kept apart.
void CarcassFittingsBuilder::PlatesOfSide(bool left)
{
    HoleRowPositions& list = SideList(left);
    list.SortMarkers();
    const BoxBody body = left ? (fUnit->GetLeftSideBuilder() ? fUnit->GetLeftSideBuilder()->GetPieceBody(0) : BoxBody())
                              : (fUnit->GetRightSideBuilder() ? fUnit->GetRightSideBuilder()->GetPieceBody(0) : BoxBody());
    const EdgeLine3D edge = body.GetEdgeLine(left ? 3 : 2);
    if (edge.GetSegmentCount() == 0)
        return;
    const EdgeLine3D across = body.GetEdgeLine(left ? 10 : 8);
    if (across.GetSegmentCount() == 0)
        return;
    const Segment3D s = across.GetSegment(0);
    const WorldPt3 v = left ? s.GetStart() - s.GetEnd() : s.GetEnd() - s.GetStart();
    // The side's direction in plan, as a turn away from a square side. Square sides come out at a
    // multiple of 180 degrees, so the absolute cosine tells below how far the side slants.
    const double plateAngle = Angle(v.x, v.z) + (left ? 90 : -90);
    // The plate's offset lies behind the front, where the hinge arm reaches and the front hole row runs: on a
    // side slanted in plan (a cut corner) that is farther along the side's face than on a square one.
    const double slant = std::cos(plateAngle * kPi / 180);
    // An offset of 37 on a side turned by 30 degrees becomes 37 / 0.866, about 42.7 along the
    // face. At a cosine of 0.1 or less the factor stays 1, as it would grow beyond any useful
    // length.
    const double alongFace = std::fabs(slant) > 0.1 ? 1 / std::fabs(slant) : 1;
    // The builder is used without a test here, which relies on a side without one having returned
    // above for want of an edge.
    MCObjectHandle sideObject = left ? fUnit->GetLeftSideBuilder()->GetPart() : fUnit->GetRightSideBuilder()->GetPart();
    const WorldPt3 start = edge.GetStartPoint();
    // A square side mitred at its front starts the edge the plates are set along (its inner face's) the mitre's
    // depth behind the carcass front, which the plates' offsets count from.
    double mitre = 0;
    if (std::fabs(slant) > 0.999) {
        BoxBody bounds = body;
        bounds.UpdateBounds();
        // If the edge starts at z = 18 and the body at 0, the mitre is 18, and a plate offset of
        // 37 lies 19 behind the edge's start. The max keeps an edge in front of the body's bounds
        // from adding to the offset.
        mitre = std::max(0.0, start.z - bounds.GetMinZ());
    }
    for (const FittingMarker& item : list.GetMarkers()) {
        if (item.kind != kMountingPlateKind || !item.fitting)
            continue;
        TransformMatrix frame = left ? TransformMatrix() : TransformMatrix::RotationY(180);
        // The offset is set before the turn, so it swings into the direction of the face. The
        // start point is added afterwards and must not be turned.
        frame.SetOffset(WorldPt3(0, (item.plateOffset - mitre) * alongFace, 0));
        frame = frame.Then(TransformMatrix::RotationZ(plateAngle));
        // Goes over from the side's coordinates, with the height in y, to the drawing's, with the
        // height in z. The height itself comes from the marker and not from the edge.
        const WorldPt3 position = WorldPt3(start.x, start.z, item.position.z) + frame.Offset();
        frame.SetOffset(position);
        frame = SnappedToWhole(frame);
        // On a packing (a square side behind a face frame's member) the plate stands forward of the side's
        // face; its holes stay drilled in the side, the packing fixed through them.
        double packing = std::fabs(slant) > 0.999 ? item.packing : 0;
        const WorldPt3 inward(left ? 1 : -1, 0, 0);
        TransformMatrix onPacking = frame;
        onPacking.SetOffset(frame.Offset() + WorldPt3(inward.x * packing, 0, 0));
        WorldPt3 locus = position + WorldPt3(inward.x * packing, 0, 0);
        // On a side flaring outward in plan the face lies beyond the door's edge where the hinge's arm reaches:
        // the plate stands square to the door where a square side's face would (a side thickness in from the
        // slanted side's outer corner at the front), on a block cut to the slant, fixed through the plate's
        // holes in the side.
        if (item.onSlantBlock && std::fabs(slant) > 0.1 && std::fabs(slant) <= 0.999) {
            const double thickness = left ? fUnit->GetLeftSideThickness() : fUnit->GetRightSideThickness();
            // For a left side of 19 with a cosine of 0.95 the square face lies 19 * (1 / 0.95 -
            // 1), about 1, outside the edge's start. A right side has it the other way round.
            const double square = start.x + (left ? -1 : 1) * thickness * (1 / std::fabs(slant) - 1);
            const double block = (square - frame.Offset().x) * inward.x;
            // If the face already reaches as far in as the square plate or further, no block is
            // needed and the plate stays on the face.
            if (block > 0) {
                // Rounds the plate's turn to the nearest half turn, so that it stands square to
                // the door: 12 degrees becomes 0 and 170 becomes 180.
                onPacking = (left ? TransformMatrix() : TransformMatrix::RotationY(180))
                                .Then(TransformMatrix::RotationZ(180 * std::round(plateAngle / 180)));
                onPacking.SetOffset(WorldPt3(square, frame.Offset().y, frame.Offset().z));
                locus = WorldPt3(square, position.y, position.z);
                packing = block;
            }
        }
        // On a side leaning inward further than its hinge is made for, the plate stands on a wedge that turns it
        // to the hinge's angle, its thin end toward the front, its centre at the front row's depth as on the
        // face; the plate's holes are drilled in the face under it.
        TransformMatrix drilled = frame;
        // A wedge is used only on a slanted side and never together with a slant block, since both
        // would set the plate's frame.
        if (item.wedge > 0 && !item.onSlantBlock && std::fabs(slant) > 0.1 && std::fabs(slant) <= 0.999)
            PlateOnWedge(item.wedge, item.fitting->GetD22(), plateAngle, left, drilled, onPacking, locus);
        const TXString name = item.fitting->GetT16();
        MCObjectHandle placed = nullptr;
        if (MCObjectHandle definition = name.IsEmpty() ? nullptr : Definition(kHingeLibrary, name))
            placed = Doc().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
        if (placed)
            Doc().SetMatrix(placed, onPacking);
        else
            placed = Doc().CreateLocus3D(locus);
        // The class is looked up for the first plate that needs it and then kept. 0 means it has
        // not been looked up yet.
        if (fClassIndex == 0)
            fClassIndex = DediroVedodir::Instance()->GetClassID(kConnectorClassEntry, true);
        if (placed && fClassIndex > 0)
            Doc().SetClassIndex(placed, fClassIndex);
        // The record gets the frame on the side's face and not the symbol's, so packing, block or
        // wedge do not move the holes off the board.
        AddFittingMachiningRecord(left ? -1 : -2, drilled, 0, *item.fitting, 0, sideObject, placed,
                                  item.secondCode != 0);
        PlaceHingePlatePacking(frame.Offset(), inward, packing, item.fitting->GetD22(), fGroup);
    }
}

// Moves the plate onto a wedge and shifts its drilling along the face to match. drilled comes in
// as the frame on the face, while onWedge and locus are replaced. Without a positive plate length
// the three stay as they were.
void CarcassFittingsBuilder::PlateOnWedge(double wedge, double length, double plateAngle, bool left,
                                          TransformMatrix& drilled, TransformMatrix& onWedge, WorldPt3& locus)
{
    // The thickness of the wedge's thin end.
    constexpr double kThinEnd = 2;
    if (!(length > 0))
        return;
    const double rad = plateAngle * kPi / 180;
    // At a plate angle of 0 the face runs along (0, 1) and inward is (1, 0). On the other side
    // inward is reversed so that it points into the carcass.
    const WorldPt3 along(-std::sin(rad), std::cos(rad), 0);
    WorldPt3 inward(along.y, -along.x, 0);
    if (inward.x * (left ? 1 : -1) < 0)
        inward = WorldPt3(-inward.x, -inward.y, 0);
    // Turned toward the door: the plate's run leans further over the front.
    double turn = wedge;
    const auto turned = [&](double degrees) {
        const double t = degrees * kPi / 180;
        return WorldPt3(along.x * std::cos(t) - along.y * std::sin(t), along.x * std::sin(t) + along.y * std::cos(t), 0);
    };
    // Tries both turns and keeps the one that leans further sideways. With a face leaning by 10
    // degrees and a wedge of 5, the plate ends at 15 and not at 5.
    if (std::fabs(turned(-turn).x) > std::fabs(turned(turn).x))
        turn = -turn;
    const WorldPt3 run = turned(turn);
    // The wedge's thickness under the plate's centre: for a length of 50 and a wedge of 5 degrees
    // it is 2 + 25 * 0.087, about 4.2.
    const double middle = kThinEnd + length / 2 * std::sin(wedge * kPi / 180);
    // Along the face so far back that the plate's centre, lifted off it, keeps the front row's depth.
    const double back = std::fabs(along.y) > 1e-6 ? -inward.y * middle / along.y : 0;
    // Going back along the face by this much cancels the y part of the lift, so the centre keeps
    // the depth the plate had on the face. The holes go to the foot, straight under the centre.
    const WorldPt3 foot = drilled.Offset() + Mul(along, back);
    const WorldPt3 centre = foot + Mul(inward, middle);
    drilled.SetOffset(foot);
    onWedge = drilled;
    // The offset is cleared before the turn, because otherwise the plate would swing about the
    // origin instead of turning in place.
    onWedge.SetOffset(WorldPt3(0, 0, 0));
    onWedge = onWedge.Then(TransformMatrix::RotationZ(turn));
    onWedge.SetOffset(centre);
    locus = centre;
    // In plan: its face on the side from under the plate's front end to under its back end, and the plate's.
    std::vector<WorldPt> plan;
    for (const double end : {-length / 2, length / 2}) {
        const WorldPt3 top = centre + Mul(run, end);
        const WorldPt3 under = foot + Mul(along, (top.x - foot.x) * along.x + (top.y - foot.y) * along.y);
        // Each pair goes into the middle of the list. After both ends the order is under front,
        // under back, top back, top front, which runs around the outline without crossing itself.
        plan.insert(plan.begin() + long(plan.size() / 2), {WorldPt(under.x, under.y), WorldPt(top.x, top.y)});
    }
    PlaceHingePlateWedge(plan, centre.z - length / 2, centre.z + length / 2, fGroup);
}

namespace {

// The holes of a drilling pattern that go into the board (centre punches do not).
class PatternHoles : public NCDrillingPatternFileListener {
public:
    bool OnDrilling(double x, double y, double diameter, double, bool centrePunch) override
    {
        if (!centrePunch && diameter > 0)
            holes.push_back(WorldPt3(x, y, diameter));
        return true;
    }
    void OnFileNotOpened() override {}
    void OnBadLine() override {}
    std::vector<WorldPt3> holes;  // x along the side's height, y behind the front row, z the diameter
};

}  // namespace

void CarcassFittingsBuilder::MarkRunnerHoles()
{
    FrontAufteilungModel* model = fUnit ? fUnit->GetFrontAufteilungModel() : nullptr;
    if (!model || !model->GetRootNode() || !fUnit->GetFittings() || !fUnit->HasHoleRow32())
        return;
    // The tree walk hands its callback a plain pointer, so the lambda captures nothing and gets
    // both objects through this struct. It lives on the stack and is valid for the duration of the
    // walk.
    struct Context {
        CarcassFittingsBuilder* self;
        FrontAufteilungModel* model;
    } context{this, model};
    model->GetRootNode()->WalkTree(
        [](FrontNode* node, void* data) {
            auto& c = *static_cast<Context*>(data);
            // Nodes without a drawer or a runner line have no runner height to measure the pattern
            // from and are passed over.
            if (!node || !node->HasDrawer() || !node->HasRunnerLine())
                return;
            const FittingRecord* runner = c.self->fUnit->GetFittings()->GetList().FindNth(kCodeDRWZ, node->GetId(), 0, '*');
            if (!runner || runner->GetArticleId().IsEmpty())
                return;
            TXString tablePattern;
            Auszuege runners;
            if (runners.FindById(runner->GetArticleId()))
                tablePattern = runners.GetText(Auszuege::kSidePattern);
            PatternHoles pattern;
            ReadDrillingPatternFile(RunnerSidePatternName(tablePattern, runner->GetArticleId()), &pattern);
            const double rowRadius = c.self->fUnit->GetHoleRowDiameter() / 2;
            for (const WorldPt3& hole : pattern.holes) {
                FittingMarker marker;
                marker.kind = HoleRowPositions::kFittingHole;
                // The pattern's x counts up from the runner line and its y is the depth: with the
                // line at 300, a hole at x = 32 comes to a height of 332.
                marker.position = WorldPt3(0, hole.y, node->GetRunnerLine() + hole.x);
                // The sum of both radii, the distance at which a row hole would just touch this
                // one. For two holes of 5 it is 5.
                marker.value = hole.z / 2 + rowRadius;
                // The runner on each side of the drawer: a carcass side, or the middle side beside it.
                for (const char side : {'l', 'r'}) {
                    // A neighbour of 0 or more is a middle side in the front tree and gets the
                    // marker through the model. A negative one means that the drawer runs against
                    // the carcass side itself.
                    const int32_t neighbour = side == 'r' ? node->GetSideNeighbour2() : node->GetSideNeighbour1();
                    if (neighbour >= 0)
                        c.model->AddNodeFittingMarker(neighbour, side == 'r', marker);
                    else
                        c.self->SideList(side == 'l').Append(marker);
                }
            }
        },
        &context);
}

void CarcassFittingsBuilder::BuildHoleRows()
{
    if (!fUnit || !fUnit->HasHoleRow32())
        return;
    if (fUnit->HasLeftSide() && fUnit->GetLeftSideBuilder())
        HoleRowsOfSide(true);
    if (fUnit->HasRightSide() && fUnit->GetRightSideBuilder())
        HoleRowsOfSide(false);
}

// Bars the heights at which a row hole would meet a board or a seam. It has to run before
// LayoutHoles, as the barred ranges are held by the row builder and do not remove holes already
// laid.
void CarcassFittingsBuilder::KeepRowBetweenBoards(HoleRowBuilder& rows, bool left, int pieces, bool stacked) const
{
    // The side's ends, over all its pieces (the side bodies carry the height in y).
    double low = 1e100, high = -1e100;
    std::vector<double> seams;
    for (const auto& [i, body] : SidePiecesWithBodies(left, pieces)) {
        // For pieces one above the other, the lower end of each piece after the first is a seam.
        if (i > 0 && stacked)
            seams.push_back(body.GetMinY());
        low = std::min(low, body.GetMinY());
        high = std::max(high, body.GetMaxY());
    }
    if (!(high > low))
        return;
    // A row hole keeps one hole's diameter from the faces of the boards it runs between, and the preset's
    // end distance from the side's upper end (the start distance is the grid's first hole).
    const double d = fUnit->GetHoleRowDiameter();
    // A hole on a seam would break out of both pieces' ends.
    for (const double seam : seams)
        rows.KeepClear(seam - d, seam + d);
    const double below = std::max(0.0, left ? fUnit->GetBottomInsetLeft() : fUnit->GetBottomInsetRight());
    if (fUnit->HasBottomBoard() && fUnit->GetCornerJointKind(left ? 'L' : 'R') != 'B') {
        // With low = 0, an inset of 100, an offset of 19 and a hole of 5 the range up to 124 is
        // barred. With a plinth row and a board of 19 it begins at 95, so holes lower down remain.
        const double top = low + below + fUnit->GetBottomBackOffsetWithBoard();
        // With a row into the plinth the holes below the bottom board stay.
        const double from = below > 0 && fUnit->HasPlinthHoleRow() ? top - fUnit->GetBottomBoardThickness() - d : low;
        rows.KeepClear(from, top + d);
    } else {
        rows.KeepClear(low, low + d);
    }
    // Under a top over the sides the side's end is the top's joint, the closure's thickness deep into the
    // side, as the top stands in its end when the sides run through.
    double top = high;
    // For a side ending at 720, a closure of 19 and a back offset of 25 the boundary is 695, or
    // 701 at a 'B' corner. The barred range begins a hole's diameter below it or at the grid's end
    // distance from the side's end, whichever is lower.
    if (fUnit->GetTopClosureThickness() > 0)
        top -= fUnit->GetCornerJointKind(left ? 'l' : 'r') == 'B'
                   ? fUnit->GetTopClosureThickness()
                   : std::max(fUnit->GetTopClosureThickness(), fUnit->GetTopBackOffsetWithBoard());
    // Beyond the side's end too: a body fitted to a top board on the side reaches above it.
    rows.KeepClear(std::min(top - d, high - fUnit->GetGridEndOffset()), high + 2 * fUnit->GetGridSpacing());
}

std::vector<std::pair<int, BoxBody>> CarcassFittingsBuilder::SidePiecesWithBodies(bool left, int pieces) const
{
    // Each body keeps the number of its piece, because pieces without height are left out and the
    // position in the list would no longer match.
    std::vector<std::pair<int, BoxBody>> built;
    // A side builder keeps the bodies of its first three pieces.
    for (int i = 0; i < pieces && i < 3; ++i) {
        BoxBody body = left ? fUnit->GetLeftSideBuilder()->GetPieceBody(i) : fUnit->GetRightSideBuilder()->GetPieceBody(i);
        body.UpdateBounds();
        if (body.GetMaxY() > body.GetMinY())
            built.emplace_back(i, body);
    }
    return built;
}

// Lays out the front, back and middle rows of one side, piece by piece. The markers collected so
// far go into the row builder, which is why joints, plates and runners have to come first if the
// rows are to take account of them.
void CarcassFittingsBuilder::HoleRowsOfSide(bool left)
{
    const LeftSideBuilder* leftSide = fUnit->GetLeftSideBuilder();
    const RightSideBuilder* rightSide = fUnit->GetRightSideBuilder();
    const int pieces = left ? int(leftSide->GetPieceObjects().size()) : int(rightSide->GetPartHandles().size());
    HoleRowPositions& list = SideList(left);
    list.SortMarkers();
    const EdgeLine3D e = left ? leftSide->GetInnerEdge() : rightSide->GetReferenceEdge();
    if (e.GetSegmentCount() == 0)
        return;
    HoleRowUnitValues values = GetHoleRowUnitValues(*fUnit);
    values.rotationMode = fRotationMode;
    // The side pieces' bodies, as the front tree's boards, carry the height in y.
    values.frontTreeFrame = true;
    HoleRowBuilder rows(list.GetMarkers(), values);
    double frontPosition = 0, backFactor = 0, f = 0, b = 0;
    rows.GetSideRowDistances(e, false, frontPosition, backFactor, f, b);
    const double length = e.GetLength();
    // Gives the segment of the row edge at a distance from its start. For pieces that follow one
    // another in depth this is also the number of the piece.
    auto pieceAt = [&e](double d) {
        WorldPt3 t, v0, v1, v2;
        int index = -1;
        e.GetPointAtDistance(d, t, v0, v1, v2, &index);
        return index;
    };
    // Pieces that follow one another in depth each hold a segment of the row edge; pieces one above the
    // other (where the front outline's side bends) each run the whole depth and take every row. The right
    // side lists its last piece twice: only pieces with a body count.
    const int built = int(SidePiecesWithBodies(left, pieces).size());
    // Two pieces on an edge of one segment are stacked; two pieces on an edge of two segments
    // follow one another in depth.
    const bool stacked = built > 1 && e.GetSegmentCount() < built;
    const char corner = left ? 'l' : 'r';
    KeepRowBetweenBoards(rows, left, pieces, stacked);
    for (int i = 0; i < pieces && i < 3; ++i) {
        BoxBody body = left ? leftSide->GetPieceBody(i) : rightSide->GetPieceBody(i);
        // The body is a local copy, so the inset shortens the rows laid out here and leaves the
        // side itself alone.
        if (fUnit->GetCornerJointKind(corner) != 'S')
            body.InsetFace0(fRotationMode, fUnit->GetTopClosureThickness());
        const EdgeLine3D run = body.GetEdgeLine(left ? 9 : 11);
        WorldPt3 direction(0, 0, 0);
        if (run.GetSegmentCount() > 0) {
            const Segment3D s = run.GetSegment(0);
            direction = left ? s.GetStart() - s.GetEnd() : s.GetEnd() - s.GetStart();
            const double l = Length(direction);
            if (l > 0)
                direction = Mul(direction, 1 / l);
        }
        MCObjectHandle piece = left ? leftSide->GetPieceObjects()[size_t(i)] : rightSide->GetPartHandles()[size_t(i)];
        rows.SetRowSettings(left ? kLeftSide : kRightSide, 0, piece, direction);
        // A failure ends the whole side: the remaining pieces get no rows either.
        if (!rows.PlaceRowOnBody(body, false, false))
            return;
        const EdgeLine3D frontRow = body.GetEdgeLine(left ? 3 : 2), backRow = body.GetEdgeLine(left ? 7 : 6);
        if (frontRow.GetSegmentCount() > 0 && backRow.GetSegmentCount() > 0)
            rows.SetFrontRow(frontRow.GetStartPoint().z, backRow.GetStartPoint().z - frontRow.GetStartPoint().z);
        // A row is drilled in the piece that holds its distance along the edge, the front row at f
        // and the back row at the length less b. Stacked pieces take both.
        if (stacked || pieceAt(f) == i)
            rows.LayoutHoles(body.GetEdgeLine(left ? 3 : 2));
        if (stacked || pieceAt(length - b) == i)
            rows.LayoutHoles(body.GetEdgeLine(left ? 7 : 6));
        if (!fUnit->HasMiddleHoleRow())
            continue;
        const double m = fUnit->GetHoleRowDistanceMiddle();
        // A middle distance that would bring the hole to or past the end of the edge gives no
        // middle row. Negative distances, counted from the back, pass this test by themselves.
        if (!(fUnit->GetHoleRowDiameter() + m < length))
            continue;
        if (fRotationMode == 2) {
            if (m >= 0) {
                // Moves a face of the body to the middle row's place, so this has to follow the
                // front and back rows, which read the same body. A distance of 0 uses half the
                // length of edge 11.
                body.OffsetFace4(fRotationMode, m == 0 ? body.GetEdgeLine(11).GetLength() / 2 : m);
                rows.LayoutHoles(body.GetEdgeLine(left ? 3 : 2));
            } else {
                body.OffsetFace5(fRotationMode, -m);
                rows.LayoutHoles(body.GetEdgeLine(left ? 7 : 6));
            }
            continue;
        }
        // As the NC program drills it: past the front row, in front of the back row for a distance below
        // 0, halfway between the two for 0 (not at the side's back edge).
        const double at = m > 0 ? m + f : m < 0 ? length - b + m : (f + length - b) / 2;
        WorldPt3 t, v0, v1, v2;
        int index = -1;
        const WorldPt3 point = e.GetPointAtDistance(at, t, v0, v1, v2, &index);
        if ((!stacked && index != i) || !point.IsSet())
            continue;
        EdgeLine3D middle;
        middle.SetSegmentCount(1);
        if (stacked) {
            // The piece's front row moved back to the middle row's depth: on its own face, leaning with it.
            const EdgeLine3D own = body.GetEdgeLine(left ? 3 : 2);
            if (own.GetSegmentCount() == 0)
                continue;
            const Segment3D s = own.GetSegment(0);
            // Moves the line in depth alone, so that it keeps the height and the lean of the
            // piece's own front edge.
            const WorldPt3 back(0, 0, point.z - s.GetStart().z);
            middle.SetSegment(0, Segment3D(s.GetStart() + back, s.GetEnd() + back));
        } else {
            // An upright line at the row's point, from the lower end of edge 11 to the height of
            // edge 10 on this piece.
            middle.SetSegment(0, Segment3D(WorldPt3(point.x, body.GetEdgeLine(11).GetMinY(), point.z),
                                           WorldPt3(point.x, body.GetEdgeLine(10).GetMinY(), point.z)));
        }
        rows.LayoutHoles(middle);
    }
}
