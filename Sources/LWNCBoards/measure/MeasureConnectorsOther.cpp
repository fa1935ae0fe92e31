// Connectors and wooden pins of plinth boards, backs and nailers. The partitions' half of their joints is
// in MeasurePartitionJoints.cpp.
#include <algorithm>
#include <cmath>
#include <vector>

#include "LWNCBoards/measure/ConnectorObjects.h"
#include "LWNCBoards/measure/JointValues.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/partlists/PartListRecord.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/PositionsTexts.h"
#include "core/files/LWLogger.h"
#include "core/text/Tolerance.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "model/unit/BackModel.h"
#include "model/unit/PlinthModel.h"

namespace {

constexpr int16_t kPinKind = 16;
constexpr int16_t kConnectorKind = 0;

// The pieces of a record over an edge from first to last: each offset from first, or from last when it
// is negative.
std::vector<double> PiecePositions(FittingRecord& record, double first, double last, double length)
{
    std::vector<double> offsets;
    int count = record.GetQuantity();
    if (count <= 0 || record.ComputePositions(offsets, first, last, false, &count, length) != 0)
        return {};
    std::vector<double> positions;
    positions.reserve(offsets.size());
    for (double e : offsets)
        positions.push_back(e < 0 ? last + e : first + e);
    return positions;
}

}  // namespace

// ---- drilling data shared by the connector routines ----

void FillConnectorDrillData(JointDrillData& data, const FittingRecord* fitting, const FittingRecord* companion,
                            bool edgeHalf)
{
    data = JointDrillData{};
    data.Fill(fitting, companion, edgeHalf);
}

bool SameArticle(const FittingRecord* a, const FittingRecord* b)
{
    return a && b && a->GetArticleId().EqualNoCase(b->GetArticleId().view());
}

MCObjectHandle CreateConnectorObject(MeasureKM& m, const ConnectorObjectValues& v)
{
    PIOCreateVerbinderBohrung connector(v.at, m.LegacyPartLayout, v.angle);
    if (!connector.Create())
        return nullptr;
    connector.SetIgnore3D(m.Ignore3D);
    connector.SetControlPoint(v.at.x, v.at.y);
    if (m.LegacyPartLayout)
        connector.SetText("VerbinderPosition", "2");
    const bool twin = !IsNearlyEqual(v.diameter2, 0);
    connector.SetText("VerbinderArt", m.LegacyPartLayout ? (twin ? "Doppelzapfen" : "Einzelzapfen")
                                                         : (twin ? "Double" : "Single"));
    connector.SetReal("BohrDurchmesser", v.diameter);
    connector.SetReal("BohrDurchmesser2", v.diameter2);
    connector.SetDrillDepth(v.depth);
    connector.SetReal("Bohrtiefe2", v.depth2);
    connector.SetReal("BohrAbstand", v.drillSpacing);
    static const char* const kCurrent[] = {"", "Left", "Right", "Top", "Bottom"};
    static const char* const kOlder[] = {"", "Links", "Rechts", "Oben", "Unten"};
    if (v.boltPosition >= 1 && v.boltPosition <= 4)
        connector.SetText("BolzenPosition", m.LegacyPartLayout ? kOlder[v.boltPosition] : kCurrent[v.boltPosition]);
    connector.SetReal("VerbinderAbstand", v.connectorSpacing);
    double boltDiameter = v.boltDiameter, boltLength = v.boltLength;
    m.GetBoltPassage(v.article, boltDiameter, boltLength);
    connector.SetReal("BolzenLaenge", boltLength);
    connector.SetReal("BolzenDurchmesser", boltDiameter);
    connector.SetReal("PositionZ", v.positionZ);
    connector.SetDimensioned(v.dimensioned);
    if (v.showDistanceX) {
        connector.SetShowDistanceX(true);
        connector.SetDistanceX(v.distanceX);
    }
    if (v.showDistanceY)
        connector.SetBool(m.LegacyPartLayout ? "AbstandYBemassung" : "AbstandYEinblenden", true);
    if (v.staggerY && m.CurrentBoard)
        connector.StaggerDimensionDistance(*m.CurrentBoard, v.twiceX, v.boardLength, m.TextSize);
    if (v.positionClass) {
        connector.SetText("KlasseBemassungXY", m.LegacyPartLayout ? "Benutzerdefiniert" : "User-defined");
        connector.SetText("KlasseBemassungXYBD", m.BeschlagPosClass);
    }
    connector.SetClassName(m.BohrungClass);
    connector.SetDimensionClass(m.BeschlagClass);
    connector.SetIgnoreArticleNumber(true);
    connector.SetText("ArtikelNrVerbinder", v.article);
    if (!v.boltArticle.IsEmpty())
        connector.SetText("ArtikelNrBolzen", v.boltArticle);
    connector.ResetObject();
    if (m.WorkpieceGroup)
        Host().Document().AddToContainer(connector.GetObject(), m.WorkpieceGroup);
    return connector.GetObject();
}

bool RegisterJointPoint(MeasureKM& m, const WorldPt3& point, int32_t code)
{
    PartListRecord* part = m.CurrentPartRecord();
    return !part || part->RegisterMachiningPoint(point, code);
}

// ---- plinth pins ----

char MeasureKM::PlinthCornerLetter(int32_t cornerKind)
{
    switch (cornerKind) {
    case 0: return 'x';
    case 1: return 'M';
    case 2:
    case 3: return 'I';
    default: return 'P';
    }
}

char MeasureKM::PlinthCornerLetterOpposite(int32_t cornerKind)
{
    const char letter = PlinthCornerLetter(cornerKind);
    return letter == 'I' ? 'P' : letter == 'P' ? 'I' : letter;
}

int MeasureKM::MeasurePlinthPins(const FittingRecord* fitting, bool collect)
{
    if (!fitting)
        return 0;
    if (fitting->GetSide() == 'i')
        return DrillPlinthCornerPins(fitting, collect);
    PlinthModel* model = Unit ? Unit->GetPlinthModel() : nullptr;
    if (!model)
        return 0;
    const PlinthRecord& r = *model->GetRecord();
    FittingRecord pin = *fitting;
    const double diameter = pin.GetPinDimensionA();
    const double depth = pin.GetPinEndDepth();
    const double z = r.GetWoodenPinFrontZMeasure();
    const double length = std::fabs(BoardSize.x);
    const double width = std::fabs(BoardSize.y);

    const double first = pin.GetFirstPosition();
    double last = pin.GetLastPosition(width);
    if (last < 0)
        last += width;
    // Rows whose holes would meet are drilled as one, as the drawing places them.
    const std::vector<double> positions = JoinMeetingHoles(PiecePositions(pin, first, last, width), diameter);

    const double x0 = PartKind == 7 ? r.GetPlinthSetbackFront()
                                    : (Unit ? Unit->GetDepth() : 0) - r.GetPlinthSetbackBack() -
                                          r.GetPlinthThicknessBack();
    const WorldRect area(r.GetPlinthHeight(), x0, 0, x0 + r.GetPlinthThicknessFront());
    const bool overSides = r.HasPlinthOverSides();
    const TXString label = CurrentMachiningName();

    for (int end = 0; end < 2; ++end) {
        const double gap = end == 0 ? r.GetPlinthGapLeft() : r.GetPlinthGapRight();
        const double side = end == 0 ? UnitLeftThickness : UnitRightThickness;
        // The half of the side the pin sits under.
        const double q = (side - std::max(0.0, gap)) / 2;
        for (double y : positions) {
            if (overSides && q - 2.9999 < diameter / 2)
                continue;
            if (collect) {
                AddFittingContact(pin, WorldPt(x0, y), WorldPt(x0, y), nullptr, overSides ? nullptr : &area,
                                  overSides ? nullptr : &area, 0, 0, 0, 0, 0, label, 0);
                continue;
            }
            const int direction = end == 0 ? 2 : 1;
            const double inset = q - std::min(0.0, gap);
            const WorldPt at(overSides ? (end == 0 ? inset : length - inset) : (end == 0 ? 0 : length), y);
            // A pin the board cannot hold is left out.
            if (IsOutsidePart(at, BoardSize))
                continue;
            CreateDrilling(at, diameter, depth, false, pin.GetArticleId(), overSides ? 90 : 0, overSides ? 0 : z,
                           direction, BohrungMass, 0, pin.GetFittingKind());
        }
    }
    return 0;
}

namespace {

// Whether a plinth piece's end (0 at x = 0, 1 at its length) is an end of the whole run: a polygonal
// plinth's front is built as one run of pieces from left to right (its end 0 the right one), a side as one
// from the back to the front (the left side's end 0 its front, the right side's its back); the pieces' inner
// ends meet on the outline's corners, where no other piece butts against them.
bool InPlinthRun(MCObjectHandle board)
{
    IHostDocument& doc = Host().Document();
    const MCObjectHandle run = board ? doc.ParentObject(board) : nullptr;
    return run && doc.FirstMember(run) != doc.LastMember(run);
}

bool IsEndOfPlinthRun(MCObjectHandle board, int32_t kind, int end)
{
    if (!InPlinthRun(board))
        return true;
    IHostDocument& doc = Host().Document();
    const MCObjectHandle run = doc.ParentObject(board);
    // The end at the run's last piece: the front's right, the left side's front, the right side's front.
    const bool towardsLast = kind == 38 ? end == 1 : end == 0;
    return towardsLast ? doc.LastMember(run) == board : doc.FirstMember(run) == board;
}

}  // namespace

int MeasureKM::DrillPlinthCornerPins(const FittingRecord* fitting, bool collect)
{
    if (!fitting)
        return 0;
    if (collect) {
        if (PartKind == 40 && CurrentBoard && CurrentBoard->HasRecord()) {
            // A centre plinth is met once per pin record: its offset is listed once.
            std::vector<double>& list = PlinthCentrePositions[fLastObject];
            const double offset = CurrentBoard->GetRecord().GetJointOffset();
            if (std::none_of(list.begin(), list.end(), [&](double v) { return IsNearlyEqual(v, offset); }))
                list.push_back(offset);
        }
        return 0;
    }
    PlinthModel* model = Unit ? Unit->GetPlinthModel() : nullptr;
    if (!model)
        return 0;
    const PlinthRecord& r = *model->GetRecord();
    char c0 = 'x', c1 = 'x';
    double o0 = 0, o1 = 0;
    int32_t k = 0, K = 0;
    switch (PartKind) {
    case 7:
        k = r.HasPlinthBuildRight() ? r.GetPlinthCornerFrontRight() : 0;
        o0 = k == 5 ? r.GetPlinthSetbackRight() : 0;
        c0 = PlinthCornerLetter(k);
        K = k = r.HasPlinthBuildLeft() ? r.GetPlinthCornerFrontLeft() : 0;
        o1 = k == 5 ? r.GetPlinthSetbackLeft() : 0;
        c1 = PlinthCornerLetter(k);
        break;
    case 37:
        k = r.HasPlinthBuildFront() ? r.GetPlinthCornerFrontLeft() : 0;
        o0 = k == 3 ? r.GetPlinthSetbackLeft() : 0;
        c0 = PlinthCornerLetterOpposite(k);
        k = r.HasPlinthBuildBack() ? r.GetPlinthCornerBackLeft() : 0;
        o1 = k == 3 ? r.GetPlinthSetbackBack() : 0;
        c1 = PlinthCornerLetterOpposite(k);
        break;
    case 38:
        k = r.HasPlinthBuildBack() ? r.GetPlinthCornerBackRight() : 0;
        o0 = k == 3 ? r.GetPlinthSetbackBack() : 0;
        c0 = PlinthCornerLetterOpposite(k);
        k = r.HasPlinthBuildFront() ? r.GetPlinthCornerFrontRight() : 0;
        o1 = k == 3 ? r.GetPlinthSetbackRight() : 0;
        c1 = PlinthCornerLetterOpposite(k);
        break;
    case 39:
        K = k = r.HasPlinthBuildLeft() ? r.GetPlinthCornerBackLeft() : 0;
        o0 = k == 5 ? r.GetPlinthSetbackLeft() : 0;
        c0 = PlinthCornerLetter(k);
        k = r.HasPlinthBuildRight() ? r.GetPlinthCornerBackRight() : 0;
        o1 = k == 5 ? r.GetPlinthSetbackRight() : 0;
        c1 = PlinthCornerLetter(k);
        break;
    case 40:
        c0 = r.HasPlinthBuildFront() ? 'I' : 'x';
        c1 = r.HasPlinthBuildBack() ? 'I' : 'x';
        break;
    default: return 0;
    }

    FittingRecord pin = *fitting;
    const double length = std::fabs(BoardSize.x);
    const double width = std::fabs(BoardSize.y);
    const double z = r.GetWoodenPinPlinthZMeasure();
    // A centre plinth is shorter than the plinth at its foot: its pins are laid out over the plinth's
    // height and moved down by that, so that they meet those of the front and back plinth.
    const double height = PartKind == 40 && r.GetPlinthHeight() > width ? r.GetPlinthHeight() : width;
    const double first = pin.GetFirstPosition();
    const double last = height - std::fabs(pin.GetLastPosition(height));
    std::vector<double> positions = JoinMeetingHoles(PiecePositions(pin, first, last, height), pin.GetPinDimensionA());
    for (double& y : positions)
        y -= height - width;
    const TXString article = pin.GetArticleId();
    const int16_t kind = pin.GetFittingKind();

    auto drill = [&](double x, double y, double depth, double angle, int direction) {
        // A pin the board cannot hold is left out; two pin records of one corner make one drilling.
        if (IsOutsidePart(WorldPt(x, y), BoardSize) || !RegisterJointPoint(*this, WorldPt3(x, y, z), kind))
            return;
        CreateDrilling(WorldPt(x, y), pin.GetPinDimensionA(), depth, false, article, angle, z, direction, BohrungMass,
                       0, kind);
    };
    const char letters[2] = {c0, c1};
    const double offsets[2] = {o0, o1};
    for (int end = 0; end < 2; ++end) {
        const char c = letters[end];
        if (c == 'x')
            continue;
        // Two pieces of a polygonal plinth's front, back or side meet on the mitre: no pin there, as the
        // drawing places none.
        if (PartKind != 40 && CurrentBoard && !IsEndOfPlinthRun(CurrentBoard->GetBoardObject(), PartKind, end))
            continue;
        // A pin straight into a mitred end would cross its partner's at right angles.
        if (c == 'M') {
            LWLogger::Instance().AddMessage(TXString::Formatted(
                "%s: a mitred plinth corner gets no wooden pins.", CurrentBoard ? CurrentBoard->GetName().c_str() : ""));
            continue;
        }
        const bool face = c == 'P';
        double x = end == 0 ? 0 : length;
        if (face)
            x += (end == 0 ? 1 : -1) * (offsets[end] + z);
        for (double y : positions)
            drill(x, y, face ? pin.GetPinSideDepth() : pin.GetPinEndDepth(), face ? 90 : 0, end == 0 ? 2 : 1);
    }

    if (PartKind == 7 || PartKind == 39) {
        const double b = K == 5 ? 0
                         : (K == 2 || K == 3) ? r.GetPlinthSetbackLeft() + r.GetPlinthThicknessLeft()
                                              : 0;
        // A piece of a polygonal run takes the supports whose whole end it carries, measured where they meet
        // it in the unit; the run's other pieces lie elsewhere along the plan.
        const bool inRun = CurrentBoard && InPlinthRun(CurrentBoard->GetBoardObject());
        WorldPt3 low, high;
        const bool placed = inRun && BoardExtentInUnit(low, high);
        const double thickC = r.GetPlinthThicknessCentre();
        const auto found = PlinthCentrePositions.find(fLastObject);
        if (found != PlinthCentrePositions.end()) {
            const std::vector<double>& centres = found->second;
            for (auto it = centres.rbegin(); it != centres.rend(); ++it) {
                const double c = *it;
                double x = PartKind == 7 ? b + (length - c - z) : c + z - b;
                if (inRun) {
                    constexpr double kOnPiece = 0.01;
                    if (!placed || c < low.x - kOnPiece || c + thickC > high.x + kOnPiece)
                        continue;
                    x = UnitToBoard(WorldPt3(c + z, (low.y + high.y) / 2, (low.z + high.z) / 2)).x;
                }
                for (double y : positions)
                    drill(x, y, pin.GetPinSideDepth(), 90, 0);
            }
        }
    }
    return 0;
}

// ---- backs and nailers ----

namespace {

// The thickness of the carcass board a back or nailer edge meets; 0 when there is none.
double JointBoardThickness(const MeasureKM& m, char letter)
{
    switch (letter) {
    case 't': {
        double t = m.UnitTopThickness;
        if (m.Unit && m.Unit->HasBackTraverse()) {
            const char orientation = m.CurrentBoard && m.CurrentBoard->HasRecord()
                                         ? char(m.CurrentBoard->GetRecord().GetListLetter())
                                         : 0;
            const bool lying = orientation >= 'a' && orientation <= 'z';
            t = lying ? m.Unit->GetBackTraverseDepth() : m.Unit->GetBackTraverseThickness();
        }
        return t;
    }
    case 'b': return m.UnitBottomThickness;
    case 'n': return m.UnitLeftThickness;
    case 'o': return m.UnitRightThickness;
    default: return 0;
    }
}

}  // namespace

int MeasureKM::MeasureBackConnectors(const FittingRecord* fitting, const FittingRecord* companion, bool collect)
{
    if (!fitting)
        return -1;
    const char letter = fitting->GetSide();
    if (IsNearlyEqual(JointBoardThickness(*this, letter), 0))
        return -1;
    BackModel* back = Unit ? Unit->GetBackModel() : nullptr;
    if (!back)
        return -1;
    const char joint = back->GetConnectorPosition(letter, int16_t(PartKind));
    const bool fromOutside = joint == 'a' && UnitBackKind == 4;
    if (ReverseSide != fromOutside)
        return -1;

    const bool connector = fitting->GetFittingKind() == kConnectorKind;
    const bool edge = UnitBackKind == 4;
    JointDrillData data;
    FillConnectorDrillData(data, fitting, companion, edge);
    double diameter = data.diameter, depth = data.depth;
    if (edge && !connector) {
        diameter = data.boltValue;
        depth = data.boltLength;
    } else if (!edge && connector && !companion) {
        // No bolt: the connector's own hole in the face.
        diameter = JointValues::PinDiameter(*fitting);
        depth = JointValues::PinSideDepth(*fitting);
    }
    double across = back->GetConnectorZMeasure(letter, int16_t(PartKind));
    double positionZ = 0;
    const double angle = edge ? 0 : 90;
    if (edge) {
        positionZ = across;
        across = 0;
    }
    if (!collect && joint == 'i') {
        // Measured from the other face: across the back's rabbet or the board it is let into.
        const int16_t kind = back->GetKind();
        const BackRecord& r = *back->GetRecord();
        const double edgeValue = back->GetEdgeGap(letter, int16_t(PartKind));
        double t = 0, u = 0;
        switch (letter) {
        case 'b':
            if (kind == 1) {
                t = UnitBottomThickness;
                u = edgeValue;
            } else if (kind == 4 || r.IsBackInBottomBoard()) {
                t = back->GetRebateDepth('b');
                u = edgeValue;
            } else {
                t = UnitBottomThickness;
                u = back->GetRebateDepth('b');
            }
            break;
        case 'n':
            t = kind == 1 ? UnitLeftThickness : back->GetRebateDepth('n');
            u = kind == 1 ? back->GetRebateDepth('n') : edgeValue;
            break;
        case 'o':
            t = kind == 1 ? UnitRightThickness : back->GetRebateDepth('o');
            u = kind == 1 ? back->GetRebateDepth('o') : edgeValue;
            break;
        case 't':
            if (kind == 1) {
                t = UnitTopThickness;
                u = back->GetRebateDepth('t');
            } else if (kind == 4 || r.IsBackInTopBoard()) {
                t = back->GetRebateDepth('t');
                u = edgeValue;
            } else {
                t = Unit ? Unit->GetTopClosureThickness() : 0;
                u = back->GetRebateDepth('t');
            }
            break;
        default: break;
        }
        across = t - u - across;
    }
    ConnectorObjectValues values;
    values.diameter = diameter;
    values.depth = depth;
    values.diameter2 = connector ? data.diameter2 : 0;
    values.depth2 = connector ? data.depth2 : 0;
    values.drillSpacing = connector ? data.drillSpacing : 0;
    values.connectorSpacing = data.connectorSpacing;
    values.boltLength = data.boltLength;
    values.boltDiameter = data.boltValue;
    return DrillEdgeJoint(*this, *fitting, companion, collect, letter, across, positionZ, angle, connector, values);
}

int MeasureKM::MeasureNailerConnectors(const FittingRecord* fitting, const FittingRecord* companion, bool collect)
{
    if (!fitting)
        return -1;
    const char letter = fitting->GetSide();
    if (IsNearlyEqual(JointBoardThickness(*this, letter), 0))
        return -1;
    BackModel* back = Unit ? Unit->GetBackModel() : nullptr;
    if (!back || (PartKind != 27 && PartKind != 42))
        return -1;
    const int16_t nailerKind = back->GetNailerJointMode(letter, int16_t(PartKind));
    const char joint = back->GetConnectorPosition(letter, int16_t(PartKind));
    if (nailerKind == 4 ? ReverseSide != (joint == 'i') : !ReverseSide)
        return -1;

    const bool edge = nailerKind == 4;
    JointDrillData data;
    FillConnectorDrillData(data, fitting, companion, edge);
    double diameter = data.diameter, depth = data.depth;
    const bool pin = fitting->GetFittingKind() == kPinKind;
    if (pin && edge) {
        diameter = data.boltValue;
        depth = data.boltLength;
    }
    // Only a connector's values make a connector object; a pin is always a drilling.
    const bool connector = !pin && (!IsNearlyEqual(diameter, 0) || !IsNearlyEqual(data.diameter2, 0) ||
                                    !IsNearlyEqual(data.boltValue, 0) || !IsNearlyEqual(depth, 0) ||
                                    !IsNearlyEqual(data.depth2, 0) || !IsNearlyEqual(data.boltLength, 0));
    ConnectorObjectValues values;
    values.diameter = diameter;
    values.depth = depth;
    values.diameter2 = data.diameter2;
    values.depth2 = data.depth2;
    values.drillSpacing = data.drillSpacing;
    values.connectorSpacing = data.connectorSpacing;
    values.boltLength = data.boltLength;
    values.boltDiameter = data.boltValue;
    const double across = edge ? 0 : back->GetConnectorZMeasure(letter, int16_t(PartKind));
    const double positionZ = edge ? back->GetConnectorZMeasure(letter, int16_t(PartKind)) : 0;
    return DrillEdgeJoint(*this, *fitting, companion, collect, letter, across, positionZ, edge ? 0 : 90, connector,
                          values);
}

void MeasureKM::EdgeJointSpan(char letter, double edgeLength, double& start, double& end) const
{
    start = 0;
    end = edgeLength;
    WorldPt3 low, high;
    if ((letter != 'b' && letter != 't' && letter != 'n' && letter != 'o') || !Unit || !BoardExtentInUnit(low, high))
        return;
    WorldPt3 p, q;
    if (letter == 'b' || letter == 't') {
        const bool bottom = letter == 'b';
        // A board through a corner ('B') runs under the side or over it, else it ends at the side.
        const double from = Unit->GetCornerJointKind(bottom ? 'L' : 'l') == 'B' ? 0 : UnitLeftThickness;
        const double to =
            Unit->GetWidth() - (Unit->GetCornerJointKind(bottom ? 'R' : 'r') == 'B' ? 0 : UnitRightThickness);
        const double z = bottom ? low.z : high.z;
        p = UnitToBoard(WorldPt3(from, low.y, z)), q = UnitToBoard(WorldPt3(to, low.y, z));
    } else {
        const bool left = letter == 'n';
        // A side stands on a bottom through its corner and ends under a top through its corner, else it runs
        // past them; down to the floor past the plinth with a face frame.
        const double from = UnitHasFrontFaceFrame ? -UnitPlinthHeight
                            : Unit->GetCornerJointKind(left ? 'L' : 'R') == 'B' ? UnitBottomThickness
                                                                               : 0;
        const double to = Unit->GetHeight() - (Unit->GetCornerJointKind(left ? 'l' : 'r') == 'B' ? UnitTopThickness : 0);
        const double x = left ? low.x : high.x;
        p = UnitToBoard(WorldPt3(x, low.y, from)), q = UnitToBoard(WorldPt3(x, low.y, to));
    }
    // The edge's own axis of the board is the one the two ends differ along.
    const bool alongY = std::fabs(q.y - p.y) > std::fabs(q.x - p.x);
    double a = alongY ? p.y : p.x, b = alongY ? q.y : q.x;
    if (a > b)
        std::swap(a, b);
    a = std::clamp(a, 0.0, edgeLength);
    b = std::clamp(b, 0.0, edgeLength);
    if (b - a > 1)
        start = a, end = b;
}

int DrillEdgeJoint(MeasureKM& m, const FittingRecord& fitting, const FittingRecord* companion, bool collect,
                   char letter, double across, double positionZ, double angle, bool connector,
                   ConnectorObjectValues values)
{
    const double length = std::fabs(m.BoardSize.x);
    const double width = std::fabs(m.BoardSize.y);
    // Along the bottom and top edges the positions run over the length, along the sides over the width.
    const bool alongX = letter == 'b' || letter == 't';
    const double edgeLength = alongX ? length : width;
    // The record's distances count from the ends of the board met, not from the back's own edge ends.
    double start = 0, end = edgeLength;
    m.EdgeJointSpan(letter, edgeLength, start, end);
    const double span = end - start;
    FittingRecord record = fitting;
    double first = record.GetFirstPosition();
    first = first < 0 ? end + first : start + first;
    double last = record.GetLastPosition(span);
    last = last < 0 ? end + last : start + last;
    const std::vector<double> positions = PiecePositions(record, first, last, span);
    int code = 0;
    switch (letter) {
    case 'b': code = connector ? 4 : 3; break;
    case 't': code = connector ? 3 : 4; break;
    case 'n': code = connector ? 1 : 2; break;
    case 'o': code = connector ? 2 : 1; break;
    default: return -1;
    }
    const TXString label = m.CurrentMachiningName();
    const TXString article = companion ? companion->GetArticleId() : fitting.GetArticleId();
    for (double p : positions) {
        WorldPt at;
        switch (letter) {
        case 'b': at = WorldPt(p, across); break;
        case 't': at = WorldPt(p, width - across); break;
        case 'n': at = WorldPt(across, p); break;
        default: at = WorldPt(length - across, p); break;
        }
        if (collect) {
            m.AddFittingContact(fitting, at, at, companion, nullptr, nullptr, 0, 0, 0, 0, 0, label, letter);
            continue;
        }
        if (IsOutsidePart(at, m.BoardSize) ||
            !RegisterJointPoint(m, WorldPt3(at.x, at.y, values.depth / 32 + values.diameter), fitting.GetFittingKind()))
            continue;
        if (connector) {
            values.at = at;
            values.positionZ = positionZ;
            values.boltPosition = code;
            values.dimensioned = m.BohrungMass && !IsNearlyEqual(values.diameter, m.UnitHoleRowDiameter);
            values.article = fitting.GetArticleId();
            values.boltArticle = companion ? companion->GetArticleId() : TXString();
            CreateConnectorObject(m, values);
        } else {
            m.CreateDrilling(at, values.diameter, values.depth, false, article, angle, positionZ, code,
                             m.BohrungMass && !IsNearlyEqual(values.diameter, m.UnitHoleRowDiameter), 0,
                             fitting.GetFittingKind());
        }
    }
    return 0;
}
