/*
 * Reads the objects of a drawing container and builds from them one board with its machinings. The
 * search goes depth first through groups and symbols to the first workpiece object; the members
 * are then walked again and plug-in objects turned into machinings by their type name. Finding the
 * board must come first, because CreateNCWorkpiece stores its origin in fOrigin and the machinings
 * are placed relative to it. Symbols are read through temporary placed copies that are deleted
 * afterwards, while fDefinitions holds the definitions currently open, so that a symbol nested in
 * itself ends the descent.
 */
#include "LWNCBoards/machinings/NCMachiningCollector.h"

#include <array>
#include <cmath>

#include "LWNCBoards/machinings/NCAusklinkung.h"
#include "LWNCBoards/machinings/NCBohrBearbeitung.h"
#include "LWNCBoards/machinings/NCBohrbild.h"
#include "LWNCBoards/machinings/NCContourSegments.h"
#include "LWNCBoards/machinings/NCFase.h"
#include "LWNCBoards/machinings/NCGehrung.h"
#include "LWNCBoards/machinings/NCHorizontalNut.h"
#include "LWNCBoards/machinings/NCLinienWerkzeuge.h"
#include "LWNCBoards/machinings/NCLochreihe.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/machinings/NCMaschinenMakro.h"
#include "LWNCBoards/machinings/NCNutFalzBase.h"
#include "LWNCBoards/machinings/NCPartOrigin.h"
#include "LWNCBoards/machinings/NCPolyLineDecomposer.h"
#include "LWNCBoards/machinings/NCPositionsrahmen.h"
#include "LWNCBoards/machinings/NCRechtecktasche.h"
#include "LWNCBoards/machinings/NCSaegen.h"
#include "LWNCBoards/machinings/NCSchraegeBohrung.h"
#include "LWNCBoards/machinings/NCTopf.h"
#include "LWNCBoards/machinings/NCVerbinder.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "LWNCBoards/machinings/WorkpieceNCData.h"
#include "hostobjects/records/NCObjectKindNames.h"
#include "LWNCBoards/machinings/PIODrillings.h"
#include "LWNCBoards/machinings/PIOOtherObjects.h"
#include "LWNCBoards/machinings/PIOPathTools.h"
#include "hostobjects/pio/PIOWerkstueck.h"
#include "LWNCBoards/machinings/XPIOPolyLine.h"
#include "core/text/Tolerance.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// Used for angles in degrees. It absorbs rounding noise only: 90.000001 does not count as 90.
constexpr double kTolerance = 1e-13;

bool Equal(double a, double b) { return IsNearlyEqualWithin(a, b, kTolerance); }

// Deletes a temporary group on every way out.
class TemporaryGroup {
public:
    explicit TemporaryGroup(MCObjectHandle group) : fGroup(group) {}
    // A null group or a host that is already gone leaves nothing to delete.
    ~TemporaryGroup()
    {
        if (fGroup && GetInstalledHost())
            Host().Document().DeleteObject(fGroup, false);
    }
    // Two owners of one handle would delete the same group twice.
    TemporaryGroup(const TemporaryGroup&) = delete;
    TemporaryGroup& operator=(const TemporaryGroup&) = delete;
    MCObjectHandle Get() const { return fGroup; }

private:
    MCObjectHandle fGroup;
};

// Copies of the holder's members into a new group, turned about the drawing origin and moved.
MCObjectHandle CopyMembersPlaced(MCObjectHandle holder, double angle, const WorldPt& position)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle group = doc.CreateGroup();
    // Without a holder the empty group is still handed back, and the caller has to delete it.
    if (!group || !holder)
        return group;
    // The handles are gathered before anything is duplicated, so that new objects in the document
    // cannot disturb the walk along the member chain.
    std::vector<MCObjectHandle> members;
    for (MCObjectHandle m = doc.FirstMember(holder); m; m = doc.NextObject(m))
        members.push_back(m);
    for (MCObjectHandle m : members) {
        MCObjectHandle copy = doc.DuplicateObject(m);
        if (!copy)
            continue;
        // A copy that does not get into the group would stay loose in the drawing, out of reach of
        // TemporaryGroup, so it is deleted here.
        if (!doc.AddToContainer(copy, group)) {
            doc.DeleteObject(copy, false);
            continue;
        }
        // The turn is about (0, 0) and therefore comes before the move. A point at (10, 0) turned
        // by 180 and moved by (100, 50) lands at (90, 50); moved first, it would end at (-110,
        // -50). The handle that the rotation returns replaces the old one for the move.
        if (!Equal(angle, 0))
            copy = doc.RotateInPlan(copy, WorldPt(0, 0), angle);
        doc.Move2D(copy, position.x, position.y);
    }
    return group;
}

// The row direction of a grid drilling at a right angle: 0 degrees +x (3), 180 -x (1), 90 +y (2), -90 -y (4).
int32_t GridAxisCode(double angle)
{
    if (Equal(angle, 0))
        return 3;
    if (Equal(angle, 180) || Equal(angle, -180))
        return 1;
    if (Equal(angle, 90))
        return 2;
    if (Equal(angle, -90))
        return 4;
    // Zero means that the row lies along no axis, for example at 45 degrees; the caller uses it as
    // false.
    return 0;
}

}  // namespace

NCMachiningCollector::NCMachiningCollector(MCObjectHandle container) : fContainer(container) {}

// Opens a symbol's definition for reading and refuses one that is already open. If A contains B
// and B contains A, the inner A is refused and the recursion ends. The same symbol placed twice
// side by side is read twice, because the first reading has been closed by then. A call that
// returned true must be matched by LeaveDefinition, otherwise later instances of the symbol are
// skipped.
bool NCMachiningCollector::EnterDefinition(MCObjectHandle symbol)
{
    MCObjectHandle definition = Host().Document().GetSymbolDefinition(symbol);
    if (!definition)
        return false;
    for (MCObjectHandle d : fDefinitions)
        if (d == definition)
            return false;
    fDefinitions.push_back(definition);
    return true;
}

// The members come from the shared definition, the rotation and position from this instance. The
// result is a new group in the document, which callers put into a TemporaryGroup.
MCObjectHandle NCMachiningCollector::CopySymbolContentsPlaced(MCObjectHandle symbol)
{
    const PIOSymbolInstanz instance(symbol, true);
    return CopyMembersPlaced(Host().Document().GetSymbolDefinition(symbol), instance.GetRotationDegrees(),
                             instance.GetBaseInsertionPoint());
}

// Unlike a symbol, the object holds its members itself, so it supplies both the contents and the
// placement.
MCObjectHandle NCMachiningCollector::CopyContentsPlaced(MCObjectHandle object)
{
    const PIOSymbolInstanz placed(object, true);
    return CopyMembersPlaced(object, placed.GetRotationDegrees(), placed.GetBaseInsertionPoint());
}

std::unique_ptr<NCWerkstueck> NCMachiningCollector::BuildWorkpiece() { return BuildWorkpieceOf(fContainer); }

// Gives null when there is no object, no host or no workpiece object inside; machinings are
// collected only once a board was found.
std::unique_ptr<NCWerkstueck> NCMachiningCollector::BuildWorkpieceOf(MCObjectHandle object)
{
    if (!object || !GetInstalledHost())
        return nullptr;
    IHostDocument& doc = Host().Document();
    // A symbol is read as the placed copy of its definition, so that its workpiece and its machinings lie
    // where the instance puts them.
    if (doc.GetObjectType(object) == ObjectType::kSymbol) {
        if (!EnterDefinition(object))
            return nullptr;
        // One copy serves both steps, so the origin and the machinings are measured in the same
        // placement. The group is deleted when this block ends, before the caller gets the board,
        // so the board must not depend on handles into it.
        TemporaryGroup placed(CopySymbolContentsPlaced(object));
        std::unique_ptr<NCWerkstueck> workpiece = FindWorkpiece(placed.Get());
        if (workpiece)
            CollectMachinings(*workpiece, placed.Get());
        LeaveDefinition();
        return workpiece;
    }
    std::unique_ptr<NCWerkstueck> workpiece = FindWorkpiece(object);
    if (workpiece)
        CollectMachinings(*workpiece, object);
    return workpiece;
}

// Takes the first workpiece object in member order, going into a group or symbol before looking at
// the next member. Further workpiece objects are ignored. A null object stands for the container.
std::unique_ptr<NCWerkstueck> NCMachiningCollector::FindWorkpiece(MCObjectHandle object)
{
    if (!object)
        object = fContainer;
    if (!object || !GetInstalledHost())
        return nullptr;
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(object); m; m = doc.NextObject(m)) {
        const int16_t type = doc.GetObjectType(m);
        if (type == ObjectType::kPluginObject && IsNCWorkpieceObject(m))
            return CreateNCWorkpiece(m);
        std::unique_ptr<NCWerkstueck> found;
        if (type == ObjectType::kSymbol) {
            // A refused symbol is passed over, and the search goes on with the next member.
            if (!EnterDefinition(m))
                continue;
            // Symbols nested in the copy were turned and moved along with it, so the placements of
            // several levels add up.
            TemporaryGroup placed(CopySymbolContentsPlaced(m));
            found = FindWorkpiece(placed.Get());
            LeaveDefinition();
        } else if (type == ObjectType::kGroup) {
            // Group members are read where they are, without a placed copy.
            found = FindWorkpiece(m);
        }
        if (found)
            return found;
    }
    return nullptr;
}

// Reads the board's plug-in object and its cutting list record into a new NCWerkstueck. As a side
// effect it sets fOrigin, from which CollectPluginObject measures positions, so a later call for
// another board changes the reference point.
std::unique_ptr<NCWerkstueck> NCMachiningCollector::CreateNCWorkpiece(MCObjectHandle object)
{
    const WorkpieceNCData data(object);
    const PIOWerkstueck w(object, true);
    fOrigin = w.GetOrigin();

    // Stays empty when the plug-in has no outline object.
    NCPolyLineSegmentList outline;
    if (MCObjectHandle path = w.GetOutlineObject())
        NCPolyLineDecomposer().Decompose(outline, path);
    outline.MoveToOrigin();

    // Allowances count only for a board that is sized.
    const bool sized = w.IsFormatted() || w.IsFormattedSeparately();
    // If neither of the two format flags is set, both allowances are passed as 0 whatever the
    // plug-in holds.
    auto workpiece = std::make_unique<NCWerkstueck>(
        w.GetWidth(), w.GetLength(), w.GetThickness(), outline, w.GetPartName(), w.GetPartNameOutput(),
        w.GetPartMaterial(), sized ? w.GetAllowanceX() : 0, sized ? w.GetAllowanceY() : 0, w.GetEdgeArticleLeft(),
        w.GetEdgeThicknessLeft(), w.GetEdgeArticleRight(), w.GetEdgeThicknessRight(), w.GetEdgeArticleTop(),
        w.GetEdgeThicknessTop(), w.GetEdgeArticleBottom(), w.GetEdgeThicknessBottom(), w.GetObjectId(),
        w.IsFormatted(), w.IsFormattedSeparately(), w.GetCoveringInside(), w.GetCoveringOutside(), w.GetFinishing1(),
        w.GetFinishing2(), w.GetFinishing3(), w.GetRemark(), w.GetUnitId(), w.GetPartId());
    workpiece->SetDrehung(w.GetRotationDegrees());
    workpiece->SetAuftrag(w.GetOrder());
    workpiece->SetPosition(w.GetPosition());
    workpiece->SetAnzahl(w.GetQuantity());
    workpiece->SetFormatToolInfo(w.GetToolInfo());
    // The stop corner is turned with the board before it is stored. The hole rows later ask it for
    // MirrorsX and MirrorsY, so an unturned corner would mirror them on the wrong axis of a
    // rotated board.
    NCPartOrigin stop(w.GetStopCornerCode());
    stop.Rotate(w.GetRotationDegrees());
    workpiece->SetAnschlagPosition(stop);
    workpiece->SetFormatRadiusCorrectionFromDirection(w.IsOutlineClockwise());
    workpiece->SetBezeichnungWS(w.GetWorkpieceLabel());
    // A first value from the plug-in; a cutting list record replaces it further down.
    workpiece->SetMaserrichtung(w.IsGrainAcross() ? 1 : 0);
    workpiece->SetJointing(w.GetJointing());
    workpiece->SetJointingAdd(w.GetJointingAdd());
    workpiece->SetRoutingMainSide(w.GetRoutingMainSide());
    // Both back side settings are filled from the same plug-in value.
    workpiece->SetRueckseiteFertig(w.GetBackFinished());
    workpiece->SetWsRueckseiteFertigmass(w.GetBackFinished());
    workpiece->SetUsedPartOrigin(w.GetUsedPartOrigin());

    const CuttingListInfo& record = data.GetCuttingListInfo();
    workpiece->SetZuschnitt(record.GetNCCuttingValues(), data.HasCuttingListInfo());
    // Has to come after the plug-in's grain was set, so that the record wins when there is one.
    if (data.HasCuttingListInfo())
        workpiece->SetMaserrichtung(NCWerkstueck::GrainCode(record.GetGrainCharacter()));
    return workpiece;
}

void NCMachiningCollector::CollectMachinings(NCWerkstueck& workpiece, MCObjectHandle object)
{
    CollectMembers(object ? object : fContainer, workpiece);
}

// Members are handled in document order, which is also the order in which their machinings are
// added to the board.
void NCMachiningCollector::CollectMembers(MCObjectHandle object, NCWerkstueck& workpiece)
{
    if (!object || !GetInstalledHost())
        return;
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(object); m; m = doc.NextObject(m))
        CollectObject(m, workpiece);
}

// Ownership passes to the workpiece. The raw pointer is taken before the move, since the
// unique_ptr is empty afterwards, and it is valid only as long as the workpiece keeps the
// machining.
NCBearbeitung* NCMachiningCollector::Append(NCWerkstueck& workpiece, std::unique_ptr<NCBearbeitung> machining)
{
    NCBearbeitung* added = machining.get();
    workpiece.AddMachining(std::move(machining));
    return added;
}

// Only a plug-in object can yield a pointer. Groups and symbols return null even when they added
// several machinings, so null does not mean that nothing was collected.
NCBearbeitung* NCMachiningCollector::CollectObject(MCObjectHandle object, NCWerkstueck& workpiece)
{
    if (!object || !GetInstalledHost())
        return nullptr;
    IHostDocument& doc = Host().Document();
    switch (doc.GetObjectType(object)) {
    case ObjectType::kPluginObject:
        return CollectPluginObject(object, workpiece);
    case ObjectType::kGroup:
        CollectMembers(object, workpiece);
        return nullptr;
    case ObjectType::kSymbol: {
        if (!EnterDefinition(object))
            return nullptr;
        {
            // The inner block deletes the placed copy before the definition is closed.
            TemporaryGroup placed(CopySymbolContentsPlaced(object));
            CollectMembers(placed.Get(), workpiece);
        }
        LeaveDefinition();
        return nullptr;
    }
    case ObjectType::kPolygon:
    case ObjectType::kPolyline: {
        WorldRect box;
        // A polygon without usable bounds still adds a rectangle, with its four sides at 0.
        if (!doc.Get2DBounds(object, box) || box.right < box.left || box.top < box.bottom)
            box = WorldRect(0, 0, 0, 0);
        workpiece.AddSyncRectangle(box);
        return nullptr;
    }
    default:
        return nullptr;
    }
}

// Picks the machining by the plug-in's type name; the first matching test wins. The result points
// to the added machining and is null for unknown types, countertop drillings and multi-drillings,
// whose members are added singly.
NCBearbeitung* NCMachiningCollector::CollectPluginObject(MCObjectHandle object, NCWerkstueck& ws)
{
    const TXString kind = GetPluginTypeName(object);
    // Drawing positions become positions on the board: with the origin at (1000, 400), an object
    // at (1250, 430) gives (250, 30).
    auto relative = [this](const PIOBase& w) { return w.GetBaseInsertionPoint() - fOrigin; };

    if (IsNCDrillingName(kind)) {
        const PIOBohrung w(object, true);
        const WorldPt p = relative(w);
        const double angle = w.GetRotationDegrees() + w.GetRotationZ();
        // The drilling angle chooses the class: 0 drills into the edge, 90 into the face, and a
        // value between, such as 45, makes a slanted drilling that also receives the angle itself.
        if (Equal(w.GetDrillingAngle(), 0))
            return Append(ws, std::make_unique<NCHorizontaleBohrung>(
                                  p, w.GetDiameter(), w.GetDepth(), w.GetPositionZ(), w.GetDirectionCode(), angle,
                                  w.GetType(), w.GetInfeed(), 0.0, w.GetMachiningKind(), w.GetMeasureIn()));
        if (!Equal(w.GetDrillingAngle(), 90))
            return Append(ws, std::make_unique<NCSchraegeBohrung>(
                                  p, w.GetDiameter(), w.GetDepth(), w.GetPositionZ(), w.GetDirectionCode(), angle,
                                  w.GetType(), w.GetInfeed(), 0.0, w.GetMachiningKind(), w.GetMeasureIn(),
                                  w.GetDrillingAngle()));
        // The face drilling needs neither height, direction nor rotation, but is the only one of
        // the three to receive the article number.
        return Append(ws, std::make_unique<NCVertikaleBohrung>(p.x, p.y, w.GetDiameter(), w.GetDepth(), w.GetType(),
                                                                w.GetInfeed(), 0.0, w.GetMachiningKind(),
                                                                w.GetMeasureIn(), w.GetArticleNumber()));
    }
    if (IsNCConnectorName(kind)) {
        const PIOVerbinder w(object, true);
        auto m = std::make_unique<NCVerbinder>(relative(w), w.GetDiameter(), w.GetDepth(), w.GetConnectorDistance(),
                                               w.GetBoltSide(), w.GetBoltDiameter(), w.GetBoltLength(),
                                               w.GetPositionZ(), w.IsDoublePin(), w.GetDiameter2(), w.GetDepth2(),
                                               w.GetDrillingDistance(), w.GetTotalRotation());
        // The article numbers are set while m still owns the connector; Append leaves it empty.
        m->SetArticleNumber(w.GetConnectorArticleNumber());
        m->SetBoltArticleNumber(w.GetBoltArticleNumber());
        return Append(ws, std::move(m));
    }
    if (IsNCConcealedHingeName(kind)) {
        const PIOTopf w(object, true);
        return Append(ws, std::make_unique<NCTopf>(relative(w), w.GetCupDiameter(), w.GetCupDepth(),
                                                   w.GetDowelSide(), w.HasDowels(), w.GetDowelDiameter(),
                                                   w.GetDowelDepth(), w.GetDowelDistanceFromCup(),
                                                   w.GetDowelDistance(), w.GetArticleNumber(),
                                                   w.GetRotationDegrees()));
    }
    if (IsNCGridDrillingName(kind)) {
        const PIOLochreihe w(object, true);
        const WorldPt p = relative(w);
        const double angle = w.GetRotationDegrees();
        // The pitch is a whole number of millimetres.
        const auto pitch = int16_t(std::trunc(w.GetPitch()));
        // Right angles give a row along an axis, which the template may write as one line boring;
        // 30 degrees gives code 0 and falls through to the row at any angle. Because the pitch was
        // cut to a whole number, 32.7 drills at 32, and 0.9 becomes 0, for which CountRowHoles
        // gives no holes.
        if (const int32_t axis = GridAxisCode(angle))
            return Append(ws, std::make_unique<NCLochreihe>(p.x, p.y, w.GetDiameter(), w.GetDepth(),
                                                            w.GetRowLength(), axis, pitch, w.GetStart(), w.GetEnd()));
        return Append(ws, std::make_unique<NCGridDrillingAnyDirection>(p, angle, w.GetDiameter(), w.GetDepth(),
                                                                       w.GetRowLength(), pitch, w.GetStart(),
                                                                       w.GetEnd()));
    }
    if (IsNCMultiDrillingName(kind)) {
        // The drillings inside are read from a placed copy, so their insertion points are drawing
        // positions and fOrigin can be subtracted as for the others.
        TemporaryGroup placed(CopyContentsPlaced(object));
        CollectMembers(placed.Get(), ws);
        return nullptr;
    }
    if (IsNCDadoName(kind)) {
        const PIONut w(object, true);
        return Append(ws, std::make_unique<NCNut>(relative(w), w.GetWidth(), w.GetDepth(), w.GetPathPoints(), 0.0,
                                                  w.GetStoppedEndOptions()));
    }
    if (IsNCLineDadoName(kind)) {
        const PIOLinienNut w(object, true);
        // The distance from the edge becomes the offset, the side code the side and the edge code
        // the alignment. The 0.0 is the groove angle.
        return Append(ws, std::make_unique<NCLinienNut>(relative(w), w.GetLineLength(), w.GetRotationDegrees(),
                                                        w.GetWidth(), w.GetDepth(), w.GetDistanceFromEdge(),
                                                        w.GetSideCode(), w.GetEdgeCode(), w.GetTool(), 0.0,
                                                        w.GetInvertDirection(), w.GetStoppedEndOptions()));
    }
    if (IsNCHorizontalDadoName(kind)) {
        const PIOHorizontalNut w(object, true);
        // Takes the same values as the line groove except for the stopped end options.
        return Append(ws, std::make_unique<NCHorizontalNut>(relative(w), w.GetLineLength(), w.GetRotationDegrees(),
                                                            w.GetWidth(), w.GetDepth(), w.GetDistanceFromEdge(),
                                                            w.GetSideCode(), w.GetEdgeCode(), w.GetTool(), 0.0,
                                                            w.GetInvertDirection()));
    }
    if (IsNCRabbetName(kind)) {
        const PIOFalz w(object, true);
        return Append(ws, std::make_unique<NCFalz>(relative(w), w.GetWidth(), w.GetDepth(), w.GetPathPoints(), 0.0,
                                                   w.GetStoppedEndOptions()));
    }
    if (IsNCLineRabbetName(kind)) {
        const PIOLinienFalz w(object, true);
        // A rabbet has no distance from an edge and no alignment; the 0.0 is its rabbet angle.
        return Append(ws, std::make_unique<NCLinienFalz>(relative(w), w.GetLineLength(), w.GetRotationDegrees(),
                                                         w.GetWidth(), w.GetDepth(), w.GetSideCode(), w.GetTool(),
                                                         0.0, w.GetInvertDirection(),
                                                         w.GetStoppedEndOptions()));
    }
    if (IsNCDrillingPatternName(kind)) {
        const PIOBohrbild w(object, true);
        const WorldPt p = relative(w);
        return Append(ws, std::make_unique<NCBohrbild>(p.x, p.y, w.GetRotationDegrees(), w.GetMirrorY(),
                                                       w.GetPatternFileName(), w.GetPatternType(),
                                                       w.GetConstructionGroup(), w.GetArticleNumber()));
    }
    if (IsNCBoardFrameName(kind)) {
        const PIOPositionsrahmen w(object, true);
        WorldRect box;
        const bool valid = GetInstalledHost() && Host().Document().Get2DBounds(object, box) &&
                           box.right >= box.left && box.top >= box.bottom;
        // A frame without valid bounds is still added, with its part name and size 0.
        if (!valid)
            return Append(ws, std::make_unique<NCPositionsrahmen>(0, 0, 0, 0, w.GetPartName()));
        // The bounds are drawing coordinates, so both corners are shifted: a box from (1000, 400)
        // to (1600, 800) with the origin at (1000, 400) becomes (0, 0) to (600, 400).
        return Append(ws, std::make_unique<NCPositionsrahmen>(box.left - fOrigin.x, box.bottom - fOrigin.y,
                                                              box.right - fOrigin.x, box.top - fOrigin.y,
                                                              w.GetPartName()));
    }
    if (IsNCMitreName(kind)) {
        const PIOGehrung w(object, true);
        return Append(ws, std::make_unique<NCGehrung>(relative(w), w.GetWidth(), w.GetAngle(), w.GetPathPoints()));
    }
    if (IsNCLineMitreName(kind)) {
        const PIOLinienGehrung w(object, true);
        // Two angles are passed: the plug-in's rotation gives the direction of the line, GetAngle
        // the tool angle.
        return Append(ws, std::make_unique<NCLinienGehrung>(relative(w), w.GetLineLength(), w.GetRotationDegrees(),
                                                            w.GetWidth(), w.GetAngle(), w.GetSideCode(), w.GetTool(),
                                                            w.GetInvertDirection()));
    }
    if (IsNCChamferName(kind)) {
        const PIOFase w(object, true);
        return Append(ws, std::make_unique<NCFase>(relative(w), w.GetWidth(), w.GetAngle(), w.GetPathPoints()));
    }
    if (IsNCLineChamferName(kind)) {
        const PIOLinienFase w(object, true);
        return Append(ws, std::make_unique<NCLinienFase>(relative(w), w.GetLineLength(), w.GetRotationDegrees(),
                                                         w.GetWidth(), w.GetAngle(), w.GetSideCode(), w.GetTool(),
                                                         w.GetInvertDirection()));
    }
    if (IsNCContourName(kind)) {
        const XPIOPolyLine w(object, true);
        const WorldPt p = relative(w);
        // The segments arrive unturned and are first rotated, then shifted to the position on the
        // board. Shifting first would swing the shift round with the contour.
        NCPolyLineSegmentList segments = GetContourSegmentsUnturned(w);
        segments.Rotate(w.GetRotationDegrees());
        segments.Translate(p);
        return Append(ws, std::make_unique<NCPolyLine>(p, segments, w.GetParameters()));
    }
    if (IsNCMacroName(kind)) {
        const PIOMaschinenMakro w(object, true);
        const WorldPt p = relative(w);
        return Append(ws, std::make_unique<NCMaschinenMakro>(
                              p.x, p.y, w.GetExtentX(), w.GetExtentY(), w.GetMacroName(), w.GetRotationDegrees(),
                              w.GetParameters(), w.GetParameterNames(), w.GetRotationRadians(), w.GetLength(),
                              w.GetWidth()));
    }
    if (IsNCCenterPunchName(kind)) {
        const XPIOAnkoernung w(object, true);
        const WorldPt p = relative(w);
        // Two cases only: any drilling angle other than 0 gives a vertical punch mark.
        if (Equal(w.GetDrillingAngle(), 0))
            return Append(ws, std::make_unique<NCHorizontaleAnkoernung>(p, w.GetDiameter(), w.GetDepth(),
                                                                        w.GetPositionZ(), w.GetDirectionCode(),
                                                                        w.GetRotationZ(), w.GetType()));
        return Append(ws, std::make_unique<NCVertikaleAnkoernung>(p.x, p.y, w.GetDiameter(), w.GetDepth(), w.GetType(),
                                                                   w.GetArticleNumber()));
    }
    if (IsNCCutOutName(kind)) {
        const PIOAusklinkung w(object, true);
        const WorldPt p = relative(w);
        // Only the insertion point is made relative to the board; the four corner points are
        // passed as the plug-in holds them.
        return Append(ws, std::make_unique<NCAusklinkung>(p.x, p.y, w.GetPoint01X(), w.GetPoint01Y(), w.GetPoint02X(),
                                                          w.GetPoint02Y(), w.GetPoint03X(), w.GetPoint03Y(),
                                                          w.GetPoint04X(), w.GetPoint04Y(), w.GetRotationDegrees()));
    }
    if (IsNCSawName(kind)) {
        const PIOSaegen w(object, true);
        return Append(ws, std::make_unique<NCSaegen>(
                              relative(w), w.GetLineLength(), w.GetRotationDegrees(), w.GetWidth(), w.GetDepth(),
                              w.GetAngle(), w.GetRadiusCorrection(), w.GetScoringDepth(), w.GetCutDepth(),
                              w.GetCounterRotating(), w.GetApproachDistance(), w.GetTool(), w.GetPlungeFeed(),
                              w.GetCuttingFeed(), w.GetScoringFeed(), w.GetSpeed(), w.GetOffset(), w.GetSideCode(),
                              w.GetInvertDirection(), w.GetToolCorrection(), w.GetSafetyDistance()));
    }
    if (IsNCRectangularPocketName(kind)) {
        const PIORechtecktasche w(object, true);
        const PocketParameters q = w.GetParameters();
        NCRechtecktaschenDaten d;
        d.Laenge = q.length;
        d.Breite = q.width;
        d.Eckradius = q.cornerRadius;
        d.Tiefe = q.depth;
        d.PathOverlap = q.pathOverlap;
        d.Zustellung = q.infeed;
        d.Werkzeug = q.tool;
        // The rotation travels in degrees and in radians; a change to one has to be made to the
        // other as well.
        d.Winkel = q.rotationDegrees;
        d.WinkelRad = q.rotationRadians;
        return Append(ws, std::make_unique<NCRechtecktasche>(relative(w), d));
    }
    // Recognised just to leave a log line, since unknown types end below without one.
    if (IsNCCountertopDrillingName(kind)) {
        LogMessage(TXString("Objects of type '") + "LW NC Countertop Drilling" + "' are not supported in NC-Export");
        return nullptr;
    }
    return nullptr;
}

// Finds the board without collecting its machinings and returns its id, or an empty text when
// there is none. The search builds a full workpiece, so fOrigin is set here too.
TXString NCMachiningCollector::GetWorkpieceObjectID()
{
    if (!fContainer || !GetInstalledHost())
        return {};
    std::unique_ptr<NCWerkstueck> workpiece;
    if (Host().Document().GetObjectType(fContainer) == ObjectType::kSymbol) {
        if (!EnterDefinition(fContainer))
            return {};
        TemporaryGroup placed(CopySymbolContentsPlaced(fContainer));
        workpiece = FindWorkpiece(placed.Get());
        // The definition is closed again, so that a later BuildWorkpiece on the same collector can
        // open it.
        LeaveDefinition();
    } else {
        workpiece = FindWorkpiece(fContainer);
    }
    return workpiece ? workpiece->GetObjektID() : TXString();
}
