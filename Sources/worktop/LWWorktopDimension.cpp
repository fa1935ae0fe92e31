/*
 * Draws the selected worktops as workpieces with their machinings on a separate part layer, one
 * row per worktop, ready for dimensioning and NC output. Both entry ways, the one with the dialog
 * and the registered one without, read the settings, replace the part layer and then lay out
 * worktop after worktop. For each worktop the edges, the layout angle, the rotation centre and the
 * saw-cut pieces are worked out first, because the drawing of either side relies on them as shared
 * state. A side is then built in one group: workpieces, accessory machinings, split into pieces,
 * placed, turned and arranged. Only the row offset carries over from one worktop to the next.
 */
#include "worktop/LWWorktopDimension.h"

#include <algorithm>
#include <cmath>

#include "bodies/IClassesManager.h"
#include "cabinet/object/DimensionDlg.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/LWDatei.h"
#include "core/text/PlaneGeometry.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "geometry/VWPolyLine.h"
#include "geometry/VWPolyLine3D.h"
#include "hostobjects/pio/PIOBase.h"
#include "hostobjects/objects/VWSelection.h"
#include "database/views/ObjectsOnLayer.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "LWNCBoards/export/NCLegacyPreferences.h"
#include "LWNCBoards/machinings/PIODrillings.h"
#include "LWNCBoards/machinings/PIOPathTools.h"
#include "LWNCBoards/machinings/XPIOPolyLine.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/MeasurementProgressDialog.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "formula/NCLogger.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostTraversal.h"
#include "ui/Win32.h"
#include "worktop/LWWorktop.h"
#include "worktop/WorktopCuttingList.h"
#include "worktop/AccessorySymbolPair.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopAccessoryPlacement.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopPieces.h"
#include "worktop/WorktopSawCache.h"
#include "worktop/WorktopQueries.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

ObjectVariable LongVariable(int32_t v)
{
    ObjectVariable o;
    o.kind = ObjectVariable::kLong;
    o.longValue = v;
    return o;
}

ObjectVariable RealVariable(double v)
{
    ObjectVariable o;
    o.kind = ObjectVariable::kReal;
    o.realValue = v;
    return o;
}

MCObjectHandle FindPartLayer()
{
    const MCObjectHandle h = Doc().GetNamedObject(LWWorktopDimension::GetPartLayerName());
    return h && Doc().GetObjectType(h) == ObjectType::kLayer ? h : nullptr;
}

// A single worktop is enough; CreatePartLayout asks this before it replaces the part layer.
bool HasWorktop(const VWObjectList& selection)
{
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        if (IsWorktop(selection.GetAt(i)))
            return true;
    return false;
}

void DeleteLayerWithContents(MCObjectHandle layer)
{
    for (MCObjectHandle m = Doc().FirstMember(layer); m;) {
        // The successor is fetched before the delete, since a deleted member can no longer lead to
        // the next one.
        const MCObjectHandle next = Doc().NextObject(m);
        Doc().DeleteObject(m, false);
        m = next;
    }
    IHostClasses& classes = Host().Classes();
    // The active layer is moved to another layer before the delete, so that the document is not
    // left drawing on a layer that is gone. The first layer found that is not the doomed one is
    // taken.
    if (classes.ActiveLayer() == layer)
        for (MCObjectHandle other = classes.FirstLayer(); other; other = Doc().NextObject(other))
            if (other != layer) {
                classes.SetActiveLayer(other);
                break;
            }
    Doc().DeleteObject(layer, false);
}

// Makes the class known with the attributes of its kind, then puts the object into it.
void AssignKnownClass(MCObjectHandle object, const TXString& name, int32_t kind)
{
    // Without a class name the object stays in the class it has, and no nameless class is created.
    if (name.IsEmpty())
        return;
    if (const auto manager = QueryHostInterface<IClassesManager>()) {
        manager->CreateNamedClass(name, kind);
        manager->AssignClassByName(object, name);
    }
}

constexpr int32_t kWorkpieceClassKind = 10;
constexpr int32_t kDrillingClassKind = 12;
constexpr int32_t kFittingClassKind = 13;
constexpr int32_t kFittingPositionClassKind = 14;
constexpr double kTolerance = 1e-7;
constexpr const char* kWorkpieceTypes[] = {"LW NC Workpiece Polygon", "Board (Part)"};
constexpr const char* kContourTypes[] = {"LW NC Contour", "NC contour"};
constexpr const char* kDadoTypes[] = {"LW NC Dado", "Dado"};
constexpr const char* kSlashMethod = "Slash";
// Marks a joint's contour until the side drawing is split into pieces.
constexpr int32_t kJointSequence = 99999;
constexpr double kCountertopCutTestDistance = 150.0;

// Null handles and objects that are not plug-in objects are answered with false before any name is
// compared, so callers may pass each member of a group unfiltered.
bool IsNamedAnyOf(MCObjectHandle h, std::initializer_list<const char*> names)
{
    if (!h || Doc().GetObjectType(h) != ObjectType::kPluginObject)
        return false;
    for (const char* name : names)
        if (VWObjectHandle::IsPluginObjectNamed(h, name))
            return true;
    return false;
}

bool IsWorkpiece(MCObjectHandle h) { return IsNamedAnyOf(h, {kWorkpieceTypes[0], kWorkpieceTypes[1]}); }

// The plug-in objects inside a template object, through the groups it holds.
void CollectPluginMembers(MCObjectHandle container, std::vector<MCObjectHandle>& out)
{
    // Groups are entered in place, so the result keeps the drawing order. A plug-in object is
    // taken as a whole: its own members are not searched.
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
        const int16_t type = Doc().GetObjectType(m);
        if (type == ObjectType::kPluginObject)
            out.push_back(m);
        else if (type == ObjectType::kGroup)
            CollectPluginMembers(m, out);
    }
}

// What one accessory's template holds: blind non-slash contours of an entry with its distance, drillings
// through, from above and from below (not through).
struct TemplateContent {
    bool blindContour = false;
    bool throughDrilling = false;
    bool blindFromAbove = false;
    bool blindFromBelow = false;
};

// Sums up a template for the decision whether a second side is needed. A missing template leaves
// all four flags false, so such an accessory asks for no side. The flags only ever turn on while
// the members are walked, so one matching member is enough, whatever follows it.
TemplateContent ReadTemplate(const WorktopAccessoryEntry& entry)
{
    TemplateContent content;
    const MCObjectHandle holder = Doc().GetNamedObject(entry.GetSymbol());
    if (!holder)
        return content;
    std::vector<MCObjectHandle> members;
    // The named object may itself be the contour or drilling; it is then judged along with what it
    // contains.
    if (Doc().GetObjectType(holder) == ObjectType::kPluginObject)
        members.push_back(holder);
    CollectPluginMembers(holder, members);
    for (MCObjectHandle m : members) {
        if (IsNamedAnyOf(m, {kContourTypes[0], kContourTypes[1]})) {
            const PIOBaseHandler contour(m);
            // A through contour is stored with a depth of -1 and so fails this test. Both ends
            // must be deeper than zero, so a contour that rises to the surface at one end does not
            // count as blind.
            const bool blind = contour.GetReal("StartZ") > kTolerance && contour.GetReal("EndZ") > kTolerance;
            const bool slash = contour.GetText("Method") == "Slash";
            content.blindContour = content.blindContour || (blind && !slash && entry.flag2 != 0);
        } else if (IsNamedAnyOf(m, {"LW NC Countertop Drilling", "LW NC Drilling", "Drilling (Distance)"})) {
            const PIOCountertopDrilling drilling(m);
            // The depth -1 is the mark for a drilling right through, not a measure.
            const bool through = drilling.GetDepth() == -1;
            content.throughDrilling = content.throughDrilling || through;
            content.blindFromAbove = content.blindFromAbove || (!through && !drilling.IsFromBelow());
            content.blindFromBelow = content.blindFromBelow || (!through && drilling.IsFromBelow());
        }
    }
    return content;
}

// The first real parameter is the thickness; SetWorkpieceParameters gives the same value to the
// workpiece, so machining depths and workpiece agree.
double WorktopThickness(const VWObjectHandle& object)
{
    WorktopParameterSet parameters;
    ReadWorktopParameters(object, parameters);
    return parameters.reals[0];
}

// A host polyline of the vertices in their order, arcs kept.
MCObjectHandle PolylineInOrder(const VWPolyLine& vertices, bool closed)
{
    // The caller owns the new polyline: it must hand it to a plug-in object or delete it. The
    // reset after closing lets the host rebuild it with the closing edge.
    const MCObjectHandle h = vertices.CreateHostPolylineAppended();
    if (!h)
        return nullptr;
    Doc().SetClosed(h, closed);
    Doc().ResetObject(h);
    return h;
}

WorktopAccessoryEntries AccessoriesOf(const VWObjectHandle& object)
{
    WorktopAccessoryEntries entries;
    LWWorktopAccessoryList(object).ReadAll(entries);
    return entries;
}

// Compares corners without regard to starting point or direction, because the outline from the
// splitting may begin at another corner. A piece with more or fewer than four vertices is rejected
// at once.
bool SameVertices(const VWPolyLine& piece, const WorldPt (&box)[4])
{
    if (piece.GetVertexCount() != 4)
        return false;
    for (int16_t i = 0; i < 4; ++i) {
        bool found = false;
        for (const WorldPt& c : box)
            found = found || PointsEqualWithin(piece.GetVertexPoint(i), c, kTolerance);
        if (!found)
            return false;
    }
    return true;
}

}  // namespace

// Says whether the accessories need the upper side drawn. Through drillings count only when the
// machine works from above, since they are made from that side. LayoutWorktop asks with fromBelow
// true, so there only a blind contour or a blind drilling from above brings up the second side.
bool LWWorktopDimension::UpperSideHasMachinings(const WorktopAccessoryEntries& entries, bool fromBelow)
{
    for (const WorktopAccessoryEntry& entry : entries) {
        const TemplateContent c = ReadTemplate(entry);
        if (c.blindContour || c.blindFromAbove || (c.throughDrilling && !fromBelow))
            return true;
    }
    return false;
}

// The counterpart for the lower side. LayoutWorktop asks with fromBelow false, so a template with
// nothing but through drillings does not bring up the lower side, while one blind drilling from
// below does.
bool LWWorktopDimension::LowerSideHasMachinings(const WorktopAccessoryEntries& entries, bool fromBelow)
{
    for (const WorktopAccessoryEntry& entry : entries) {
        const TemplateContent c = ReadTemplate(entry);
        if ((c.throughDrilling && fromBelow) || c.blindFromBelow)
            return true;
    }
    return false;
}

// The two legacy switches are read once per layout object and decide type names and field words
// later, so the objects of one run share one naming.
LWWorktopDimension::LWWorktopDimension()
    : fLegacyNames(IsLegacyCountertopPartLayout()), fLegacyContours(IsLegacyCountertopPartLayoutNCContour())
{
}

LWWorktopDimension::~LWWorktopDimension() = default;

// The localised text is also the layer's identity: the old layer is found, the new one created and
// the selection checked by this name. If the text changes, a layer made under the former name is
// no longer recognised.
TXString LWWorktopDimension::GetPartLayerName() { return GetDialogControlString(kCtlWorktopPartLayer); }

bool LWWorktopDimension::SelectionOnPartLayer(const VWObjectList& selection)
{
    return IsAnyObjectOnLayer(selection, GetPartLayerName());
}

void LWWorktopDimension::RunPartLayout(const VWObjectList& selection)
{
    // Refused before anything is deleted: the layer is replaced only after OK.
    if (SelectionOnPartLayer(selection)) {
        ShowInformAlert(GetDialogControlString(kCtlPartLayoutOnPartLayer),
                        GetDialogControlString(kCtlPartLayoutMoveObjects));
        return;
    }
    WorktopDimensionDialog dialog;
    // Leaving the dialog without OK returns before the layer is touched, so the earlier layout
    // stays.
    if (dialog.DoModal() != ui::IDOK)
        return;
    // The settings come after the dialog and before the layer, because PreparePartLayer already
    // uses the layer scale. The active layer is handed over while it is still the user's, as a
    // later conversion of an old worktop has to go back to it.
    ReadSettings();
    PreparePartLayer(Host().Classes().ActiveLayer());
    LayoutSelection(selection);
}

void LWWorktopDimension::RunPartLayout()
{
    VWObjectList selection;
    for (MCObjectHandle h : Host().Traversal().SelectedObjects())
        selection.Append(VWObjectHandle(h));
    RunPartLayout(selection);
}

// Runs without a dialog. A selection without a worktop ends here, before PreparePartLayer would
// delete the existing layout. The caller reads the settings first, as RunWorktopPartLayout does.
void LWWorktopDimension::CreatePartLayout(const VWObjectList& selection, MCObjectHandle layer)
{
    if (!HasWorktop(selection))
        return;
    PreparePartLayer(layer);
    LayoutSelection(selection);
}

// Each value falls back to what the member holds, so a missing key or an unreadable preferences
// record leaves the defaults in force. The scale check at the end is written as "not greater than
// zero", so a value that is not a number also becomes 10.
void LWWorktopDimension::ReadSettings()
{
    DialogPreferencesReader reader(GetNameString(kNamePartLayoutSettings));
    if (!reader.IsLoaded())
        return;
    fShowAngles = reader.GetBool("MeasureWinkel", fShowAngles);
    fDimensionInside = reader.GetBool("BemassungInnen", fDimensionInside);
    fLayerScale = reader.GetReal("BemassStab", fLayerScale);
    fPartOrigin = reader.GetText("PartOrigin", fPartOrigin);
    fStopAtFront = reader.GetBool("AnschlagVorne", fStopAtFront);
    fMeasureClass = reader.GetText("MeasureClass", fMeasureClass);
    fDimensionClass = reader.GetText("BemassClass", fDimensionClass);
    fDimensionDrillings = reader.GetBool("BohrungMass", fDimensionDrillings);
    fDrillingClass = reader.GetText("BohrungClass", fDrillingClass);
    fFittingClass = reader.GetText("BeschlagClass", fFittingClass);
    fFittingPositionClass = reader.GetText("BeschlagPosClass", fFittingPositionClass);
    fMachiningsFromBelow = reader.GetBool("MachiningsFromBelow", fMachiningsFromBelow);
    // A scale of zero or less would make an unusable layer.
    if (!(fLayerScale > 0))
        fLayerScale = 10.0;
}

// Replaces the part layer: the old one goes first, because the new one takes the same name. If the
// layer can't be created, fPartLayer stays null and LayoutSelection does nothing. The layer passed
// in is kept for LayoutWorktop.
void LWWorktopDimension::PreparePartLayer(MCObjectHandle layer)
{
    fPreviousLayer = layer;
    if (const MCObjectHandle old = FindPartLayer())
        DeleteLayerWithContents(old);
    fPartLayer = Host().Classes().CreateLayer(GetPartLayerName());
    if (!fPartLayer)
        return;
    Doc().SetObjectVariable(fPartLayer, LayerVariable::kScale, RealVariable(fLayerScale));
    Doc().SetObjectVariable(fPartLayer, LayerVariable::kDrawingMode, LongVariable(6));
    Doc().SetObjectVariable(fPartLayer, LayerVariable::kProperty153, LongVariable(-1));
    Host().Classes().SetActiveLayer(fPartLayer);
}

void LWWorktopDimension::LayoutSelection(const VWObjectList& selection)
{
    if (!fPartLayer)
        return;
    // The worktops are counted ahead so that the progress text runs over them alone: with five
    // selected objects of which three are worktops it reads 1/3, 2/3, 3/3.
    int32_t total = 0;
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        total += IsWorktop(selection.GetAt(i)) ? 1 : 0;
    MeasurementProgressDialog progress(kCtlDerivingParts, true);
    progress.SetMaximum(total);
    int32_t n = 0;
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        const VWObjectHandle object = selection.GetAt(i);
        if (!IsWorktop(object))
            continue;
        progress.SetFirstLine(TXString::Formatted("%s %d/%d", GetCommonString(kCommonWorktop).c_str(), int(++n), int(total)));
        progress.Refresh();
        progress.Advance(1);
        LayoutWorktop(object);
    }
    progress.Close();
}

// Prepares the shared state for one worktop, draws its sides and clears that state again. The
// order matters: the edges are needed for the layout angle and for the splitting, and the rotation
// centre, angle and pieces must stand before DrawSide is called.
void LWWorktopDimension::LayoutWorktop(const VWObjectHandle& object)
{
    // A worktop still keeping its sides as the four polygons of its profile group is converted first, by
    // its regeneration on its own layer.
    if (HasProfileEdgePolygons(Host().PluginObjects().GetPluginProfileGroup(object.GetHandle()))) {
        // The reset rebuilds the worktop, so its own layer has to be active meanwhile; the part
        // layer is made active again right after, for the drawing that follows.
        if (fPreviousLayer)
            Host().Classes().SetActiveLayer(fPreviousLayer);
        VWObjectHandle(object).Reset();
        Host().Classes().SetActiveLayer(fPartLayer);
    }
    fUpperAngles.clear();
    fLowerAngles.clear();
    // The edges are read only after a possible conversion above, since that reset may change what
    // they are built from.
    fEdges = std::make_unique<LWWorktopEdges>(object);
    fEdges->Update();
    fLayoutAngle = GetWorktopFrontAngle(object, fEdges.get());
    const WorldCube bounds = object.Get3DBounds();
    const WorldPt location = object.GetLocation2D();
    const WorldPt3 centre = bounds.Center();
    // The pivot is the centre of the worktop's bounds measured from its location, with x one more.
    // Bounds centred on (1500, 300) with the location at (1000, 0) give (501, 300). Workpieces,
    // joint contours and accessories are turned about this same point, which keeps them in
    // register.
    fRotationCentre = WorldPt3(centre.x - location.x + 1, centre.y - location.y, centre.z);
    ReadPieces(object);
    // The side the machine works from first; the other one only when the accessories machine it.
    const WorktopAccessoryEntries accessories = AccessoriesOf(object);
    if (fMachiningsFromBelow) {
        // The first side must be drawn with drawnFirst set: PlaceSide then records
        // fFirstSideBounds, and the second side is placed against them.
        DrawSide(object, kWorktopLowerSide, true);
        if (UpperSideHasMachinings(accessories, true))
            DrawSide(object, kWorktopUpperSide, false);
    } else {
        DrawSide(object, kWorktopUpperSide, true);
        if (LowerSideHasMachinings(accessories, false))
            DrawSide(object, kWorktopLowerSide, false);
    }
    // The next worktop's row starts lower by the height of the side drawn last plus the gap: a
    // side 600 high with a gap of 250 moves the row down by 850.
    fRowOffset += fLastSideHeight + kWorktopLayoutGap;
    // Within one worktop the second side's pieces go on from where the first side's ended; only a
    // new worktop starts at the left again.
    fXOffset = 0;
    fEdges.reset();
    fPieceOutlines.clear();
    fJointZones.clear();
    fJointArcs.clear();
}

// The accessories' machinings for one side: each accessory's contours, drillings and (below) dados at
// their places in its template, the accessory's group moved by its shift, placed at its pivot and turned
// with the accessory and the worktop; then copied into the side drawing.
void LWWorktopDimension::AddAccessoryMachinings(const VWObjectHandle& object, int side, MCObjectHandle group)
{
    const double t = WorktopThickness(object);
    const bool lower = side == kWorktopLowerSide;
    for (const WorktopAccessoryEntry& source : AccessoriesOf(object)) {
        const MCObjectHandle holder = Doc().GetNamedObject(source.GetSymbol());
        if (!holder)
            continue;
        // A temporary group in the template's coordinates, so that the accessory's machinings can
        // be shifted, placed and turned together.
        const MCObjectHandle accessory = Doc().CreateGroup();
        if (!accessory)
            continue;
        std::vector<MCObjectHandle> members;
        CollectPluginMembers(holder, members);
        CopyTemplateContours(members, source, side, t, accessory);
        const bool anyDrilling = CopyTemplateDrillings(members, source, side, t, accessory);
        if (lower)
            CopyTemplateDados(members, source, accessory);
        // The changes for the mirrored side go into a copy, while the source entry keeps its own
        // values. A local point of (800, 100) with a rotation of 30 becomes (-800, 100) with -30,
        // and the worktop's turn changes its sign too. The modes 0 and 2 trade places; other modes
        // stay as they are.
        WorktopAccessoryEntry entry = source;
        double turn = fLayoutAngle;
        if (lower) {
            if (entry.modeX == 0)
                entry.modeX = 2;
            else if (entry.modeX == 2)
                entry.modeX = 0;
            entry.localPoint.x = -entry.localPoint.x;
            entry.rotation = -entry.rotation;
            turn = -turn;
        }
        Doc().Move2D(accessory, entry.shiftX, entry.shiftY);
        VWObjectHandle placed(accessory);
        PlaceAccessorySymbol(placed, entry, entry.localPoint, false);
        if (lower && entry.modeX == 5 && anyDrilling)
            Doc().Move2D(accessory, -source.GetWidth(), 0);
        // Two turns in this order: first the accessory about its own place, which includes the
        // shift made above, then with the whole worktop about the rotation centre. The other way
        // round, the first pivot would no longer be where the accessory stands.
        Doc().RotateInPlan(accessory, WorldPt(entry.localPoint.x + entry.shiftX, entry.localPoint.y + entry.shiftY),
                           entry.rotation);
        Doc().RotateInPlan(accessory, WorldPt(fRotationCentre.x, fRotationCentre.y), turn);
        // Copies go into the side drawing while the originals stay put, so the walk from member to
        // member is not broken. The temporary group is deleted with the originals afterwards.
        for (MCObjectHandle m = Doc().FirstMember(accessory); m; m = Doc().NextObject(m))
            if (const MCObjectHandle copy = Doc().DuplicateObject(m))
                Doc().AddToContainer(copy, group);
        Doc().DeleteObject(accessory, false);
    }
}

// A template's contours for one side: slash cuts on the lower side (half through from each face), blind
// pockets of an entry with a distance on the upper side, through cuts on the side the machine works from.
void LWWorktopDimension::CopyTemplateContours(const std::vector<MCObjectHandle>& members,
                                              const WorktopAccessoryEntry& entry, int side, double t,
                                              MCObjectHandle accessory) const
{
    const bool lower = side == kWorktopLowerSide;
    const double width = entry.GetWidth();
    for (MCObjectHandle m : members) {
        if (!IsNamedAnyOf(m, {kContourTypes[0], kContourTypes[1]}))
            continue;
        const NCPolyLineParameters p = XPIOPolyLine(m, true).GetParameters();
        const bool blind = p.startZ > kTolerance && p.endZ > kTolerance;
        const bool slash = p.method == kSlashMethod;
        // A through contour belongs to the side the machine works from: the upper one when working
        // from above, the lower one when working from below. Slash cuts go to the lower side and
        // blind pockets to the upper one, whichever side is machined first.
        const bool bySide = lower ? slash || (fMachiningsFromBelow && !blind)
                                  : (blind && !slash) || (!fMachiningsFromBelow && !slash);
        // A blind contour, slash cuts included, is left out when the entry's flag2 is zero;
        // ReadTemplate applies the same flag when it looks for blind pockets.
        if (!bySide || (blind && entry.flag2 == 0))
            continue;
        const MCObjectHandle sourcePath = Host().PluginObjects().GetPluginPath(m);
        if (!sourcePath)
            continue;
        VWPolyLine vertices(sourcePath);
        const bool mirrored = lower && fMachiningsFromBelow;
        if (mirrored)
            vertices.MirrorAcrossYAxis();
        const MCObjectHandle path = PolylineInOrder(vertices, mirrored || Doc().IsClosed(sourcePath));
        if (!path)
            continue;
        // Mirroring across the Y axis puts a path from x 0 to 500 at -500 to 0. Moving it right by
        // its own width brings it back to 0 to 500, so the template position added below still
        // fits.
        if (mirrored && !slash) {
            WorldRect r;
            if (Doc().Get2DBounds(path, r))
                Doc().Move2D(path, r.Width(), 0);
        }
        PIOCreateKonturzug contour(fLegacyContours);
        const MCObjectHandle h = contour.CreateAlongPath(path);
        if (!h) {
            // A path that no contour took over is deleted, or it would remain loose in the
            // drawing.
            Doc().DeleteObject(path, false);
            continue;
        }
        ApplyDrillingClass(h);
        contour.SetContourParameters(p);
        const WorldPt at = Doc().GetLocation2D(m);
        if (slash) {
            contour.SetText("WerkzeugInfo", "SlashWKZ");
            contour.SetText("AnfahrAnweisung", "Polyline");
            contour.SetReal("Anfahrt", 50);
            contour.SetLong("Ablaufnummer", 2);
            contour.SetText("Method", kSlashMethod);
            // The depth is halfway between the template's depth and the thickness: 20 in a worktop
            // of 40 gives 20 / 2 + 40 / 2 = 30.
            contour.SetReal("StartZ", p.startZ / 2 + t / 2);
            contour.SetReal("EndZ", p.endZ / 2 + t / 2);
            Doc().ResetObject(h);
            // Seen from below, the template is mirrored within its width: at a width of 800 a
            // contour at x 100 lands at 700.
            Doc().Move2D(h, lower ? width - at.x : at.x, at.y);
        } else {
            // A depth of -1 at both ends means right through and becomes thickness plus 3, so a
            // worktop of 40 is cut 43 deep and the tool passes the far face. A blind contour takes
            // its depth from the entry's value3 instead of from the template. Any other contour
            // keeps the depths copied with the parameters.
            if (std::fabs(p.startZ + 1) <= kTolerance && std::fabs(p.endZ + 1) <= kTolerance) {
                contour.SetReal("StartZ", t + 3);
                contour.SetReal("EndZ", t + 3);
            } else if (blind) {
                contour.SetReal("StartZ", entry.value3);
                contour.SetReal("EndZ", entry.value3);
            }
            contour.SetBool("InvertRichtung", fMachiningsFromBelow);
            Doc().ResetObject(h);
            Doc().Move2D(h, at.x, at.y);
        }
        Doc().AddToContainer(h, accessory);
    }
}

// A template's drillings for one side: blind ones on the side they are drilled from, through ones on the
// side the machine works from. Answers whether the template holds a drilling at all.
bool LWWorktopDimension::CopyTemplateDrillings(const std::vector<MCObjectHandle>& members,
                                               const WorktopAccessoryEntry& entry, int side, double t,
                                               MCObjectHandle accessory) const
{
    const bool lower = side == kWorktopLowerSide;
    const bool connector = AccessorySymbolPair(entry.GetArticle()).IsConnectorSymbol();
    const double width = entry.GetWidth();
    bool anyDrilling = false;
    for (MCObjectHandle m : members) {
        if (!IsNamedAnyOf(m, {"LW NC Countertop Drilling", "LW NC Drilling", "Drilling (Distance)"}))
            continue;
        // Set before the test for the side, so the answer holds for the template as a whole even
        // when no drilling is taken for this side. AddAccessoryMachinings needs it for the extra
        // move in mode 5.
        anyDrilling = true;
        const PIOCountertopDrilling drilling(m);
        const bool through = drilling.GetDepth() == -1, below = drilling.IsFromBelow();
        // A blind drilling goes to the face it is drilled from. On the lower side through
        // drillings are added when the machine works from below.
        const bool taken = lower ? (!through && below) || (fMachiningsFromBelow && through)
                                 : (!through && !below) || (!fMachiningsFromBelow && !below);
        if (!taken)
            continue;
        PIOCreateBohrung created(fLegacyNames);
        const MCObjectHandle h = created.Create();
        if (!h)
            continue;
        created.SetFromCountertopDrilling(drilling);
        // For a connector, the drilling ends halfway between the template's depth and the
        // thickness: 30 deep in a worktop of 40 gives 35.
        if (connector)
            created.SetReal("BohrTiefe", drilling.GetDepth() / 2 + t / 2);
        Doc().ResetObject(h);
        if (fDimensionDrillings) {
            // The field values are words of the plug-in object itself, so they follow the naming
            // it was created with: the German ones for the legacy type, the English ones
            // otherwise.
            created.SetText("Bemassung", fLegacyNames ? TXString("Innen") : TXString("Inside"));
            created.SetBool("AbstandXEinblenden", true);
            created.SetBool("AbstandYEinblenden", true);
            ApplyDrillingClass(h);
            if (const auto manager = QueryHostInterface<IClassesManager>()) {
                // Both classes are created before their names are written into the fields below,
                // so that the drilling refers to classes the document has.
                manager->CreateNamedClass(fFittingClass, kFittingClassKind);
                manager->CreateNamedClass(fFittingPositionClass, kFittingPositionClassKind);
            }
            const TXString userDefined = fLegacyNames ? TXString("Benutzerdefiniert") : TXString("User-defined");
            created.SetText("KlasseBemassung", userDefined);
            created.SetText("KlasseBemassungBD", fFittingClass);
            created.SetText("KlasseBemassungXY", userDefined);
            created.SetText("KlasseBemassungXYBD", fFittingPositionClass);
        }
        // It stands at the origin, whatever placement the cabinets' layout before it left to the creator.
        const WorldPt created0 = Doc().GetLocation2D(h);
        const WorldPt at = Doc().GetLocation2D(m);
        // The move is the difference between the wanted and the present place, so the result does
        // not depend on where the drilling was created. On the lower side x is mirrored within the
        // template's width.
        Doc().Move2D(h, (lower ? width - at.x : at.x) - created0.x, at.y - created0.y);
        Doc().AddToContainer(h, accessory);
    }
    return anyDrilling;
}

// A template's dados, cut from below: each centred on the origin, then at its mirrored place in the
// template, ending where its source starts.
void LWWorktopDimension::CopyTemplateDados(const std::vector<MCObjectHandle>& members,
                                           const WorktopAccessoryEntry& entry, MCObjectHandle accessory) const
{
    for (MCObjectHandle m : members) {
        if (!IsNamedAnyOf(m, {kDadoTypes[0], kDadoTypes[1]}))
            continue;
        const PIOLinienWerkzeugBase source(m);
        // A line tool read by its length, not the path kind of a measured groove.
        PIOCreateNut dado(fLegacyNames);
        if (!fLegacyNames)
            dado.SetTypeName(kDadoTypes[0]);
        dado.SetInsertionPoint(WorldPt(0, 0));
        const MCObjectHandle h = dado.Create();
        if (!h)
            continue;
        // A new dado has no geometry yet: it goes to the origin by its location, whatever placement the
        // cabinets' layout before it left to the creator.
        WorldCube box;
        // Bounds that can be read are centred on the origin; without them the location serves
        // instead. This has to happen before the source's parameters are copied, because the
        // length they bring would shift the centre.
        if (Doc().Get3DBounds(h, box) && !box.IsEmpty()) {
            const WorldPt3 c = box.Center();
            Doc().Move2D(h, -c.x, -c.y);
        } else {
            const WorldPt created0 = Doc().GetLocation2D(h);
            Doc().Move2D(h, -created0.x, -created0.y);
        }
        dado.SetFromLineTool(source);
        Doc().ResetObject(h);
        const WorldPt at = Doc().GetLocation2D(m);
        // The start is mirrored within the template's width and then drawn back by the length.
        // With a width of 800, a dado at x 100 that is 300 long goes to 700 and then to 400, so it
        // covers 400 to 700, the mirror image of 100 to 400.
        Doc().Move2D(h, entry.GetWidth() - at.x, at.y);
        Doc().Move2D(h, -source.GetLineLength(), 0);
        Doc().AddToContainer(h, accessory);
    }
}

// Used for contours as well as drillings. When drillings are not dimensioned, the object keeps the
// class it was created in.
void LWWorktopDimension::ApplyDrillingClass(MCObjectHandle object) const
{
    if (fDimensionDrillings)
        AssignKnownClass(object, fDrillingClass, kDrillingClassKind);
}

// Fills the piece data from the worktop's stored saw cuts. Without a cut record the piece list
// stays empty, and DrawSide then makes one workpiece of the whole outline. The edges must already
// exist, as the splitting works on them.
void LWWorktopDimension::ReadPieces(const VWObjectHandle& object)
{
    WorktopSawCache cache(object);
    cache.LoadAll();
    fHasSawCuts = cache.HasRecord();
    fLastCutLine = VWPolyLine();
    // Coordinates far outside a drawing, so that no real piece can match the corner box. This and
    // the empty cut line are set before the early return, or a worktop without cuts would still
    // see the values of the one before it.
    for (WorldPt& c : fJointCornerBox)
        c = WorldPt(1e100, 1e100);
    if (!fHasSawCuts)
        return;
    WorktopSawCuts cuts;
    cache.CopyCutsTo(cuts);
    WorktopPieces pieces(object, fEdges.get(), false);
    // The splitting comes first: joint zones, joint arcs and the corner box are all derived from
    // the pieces it delivers, and the last cut line is asked for after it.
    pieces.SplitByCuts(fPieceOutlines, cuts);
    WorktopPieces::CollectJointZones(fPieceOutlines, fJointZones);
    pieces.CollectJointArcs(fPieceOutlines, fJointArcs);
    fLastCutLine = pieces.GetLastCutLine();
    WorktopPieces::JointCornerBox(fPieceOutlines, fJointCornerBox);
}

// True when the last cut runs along one edge of the outline instead of across the worktop. Either
// may be the longer one: on an edge from (0, 0) to (3000, 0), a cut from x 500 to 900 lies within
// the edge, and a cut from -100 to 3100 contains it. Without a cut line or an outline the answer
// is false.
bool LWWorktopDimension::LastCutAlongOutline() const
{
    if (fLastCutLine.GetVertexCount() < 2 || !fEdges->GetOutline())
        return false;
    const VWPolyLine outline(*fEdges->GetOutline());
    const WorldPt a = fLastCutLine.GetVertexPoint(0), b = fLastCutLine.GetVertexPoint(1);
    const int16_t n = outline.GetVertexCount();
    for (int16_t i = 0; i < n; ++i) {
        // The remainder leads from the last vertex back to the first, so the closing edge is
        // tested too.
        const WorldPt r = outline.GetVertexPoint(i), q = outline.GetVertexPoint(int16_t((i + 1) % n));
        if ((OnSegmentWithin(a, r, q, kTolerance) && OnSegmentWithin(b, r, q, kTolerance)) ||
            (OnSegmentWithin(r, a, b, kTolerance) && OnSegmentWithin(q, a, b, kTolerance)))
            return true;
    }
    return false;
}

bool LWWorktopDimension::IsJointCornerBox(const VWPolyLine& piece) const { return SameVertices(piece, fJointCornerBox); }

// Makes the workpieces of one side in the order of fPieceOutlines. SplitIntoPieces and TurnPieces
// pair workpieces, outlines and angles by position, so this order has to be kept.
void LWWorktopDimension::MakePieceWorkpieces(const VWObjectHandle& object, int side, MCObjectHandle group)
{
    std::vector<double>& angles = side == kWorktopUpperSide ? fUpperAngles : fLowerAngles;
    VWPolyLine front;
    if (const VWPolyLine3D* edge = fEdges->GetFrontEdge())
        front = VWPolyLine(*edge);
    const int machined = fMachiningsFromBelow ? kWorktopLowerSide : kWorktopUpperSide;
    for (size_t i = 0; i < fPieceOutlines.size(); ++i) {
        const VWPolyLine& piece = *fPieceOutlines[i];
        // An angle is stored for each piece before its kind is decided; TurnPieces picks it up
        // later by index.
        angles.push_back(PieceAngle(front, piece));
        const VWPolyLine zone = i < fJointZones.size() ? *fJointZones[i] : VWPolyLine();
        // A piece with an arc vertex and a joint zone is a joint piece. A piece without arcs, or
        // without a zone, becomes a workpiece with its own outline.
        if (!(piece.HasArcVertex() && zone.GetVertexCount() > 0)) {
            MakeWorkpiece(object, piece, side, group);
            continue;
        }
        // A joint piece: its joint zone is its workpiece; the joint's contours are the machined side's.
        if (side == machined || !LastCutAlongOutline() || !IsJointCornerBox(piece))
            MakeWorkpiece(object, zone, side, group);
        // Each joint piece adds a full set of the joint's contours, one per joint arc.
        // SplitIntoPieces counts on this when it hands them out in sets.
        if (side == machined)
            AddJointContours(side, group);
    }
}

// A plug-in object's path where it lies: under the object's matrix (its location and turn).
VWPolyLine LWWorktopDimension::PlacedPath(MCObjectHandle object)
{
    const MCObjectHandle path = Host().PluginObjects().GetPluginPath(object);
    VWPolyLine placed = path ? VWPolyLine(path) : VWPolyLine();
    TransformMatrix matrix;
    if (Doc().GetMatrix(object, matrix)) {
        for (int16_t i = 0; i < placed.GetVertexCount(); ++i)
            placed.SetVertexPoint(i, matrix.TransformPoint(placed.GetVertexPoint(i)));
    } else {
        // Without a matrix only the location is applied: subtracting the negated location adds it
        // to each vertex, and a turn is not taken into account.
        const WorldPt at = Doc().GetLocation2D(object);
        placed.SubtractVector(WorldPt(-at.x, -at.y));
    }
    return placed;
}

// The corners of a dado's plan bounds; a dado the host draws nothing for is its line, from its location
// along its turn for its length.
VWPolyLine LWWorktopDimension::DadoBox(MCObjectHandle dado)
{
    WorldRect r;
    // An inverted rectangle counts as no bounds and leads to the line below. That line may have
    // two points only, which is enough for the test whether it lies within a workpiece.
    if (Doc().Get2DBounds(dado, r) && r.right >= r.left)
        return VWPolyLine(std::vector<WorldPt>{WorldPt(r.left, r.top), WorldPt(r.right, r.top),
                                               WorldPt(r.right, r.bottom), WorldPt(r.left, r.bottom)});
    const double length = PIOBaseHandler(dado).GetReal("LineLength");
    TransformMatrix matrix;
    if (!Doc().GetMatrix(dado, matrix)) {
        const WorldPt at = Doc().GetLocation2D(dado);
        return VWPolyLine(std::vector<WorldPt>{at, WorldPt(at.x + length, at.y)});
    }
    return VWPolyLine(std::vector<WorldPt>{matrix.TransformPoint(WorldPt(0, 0)), matrix.TransformPoint(WorldPt(length, 0))});
}

// The radius correction of a cut along a joint: the tool runs on the left when the point 150 right of
// the chord's middle lies inside the piece, so that it cuts along the piece's outside.
TXString LWWorktopDimension::CountertopCutCorrection(const VWPolyLine& path, const VWPolyLine& piece)
{
    const int16_t n = path.GetVertexCount();
    // A path too short for a direction, here fewer than two vertices and below a chord of no
    // length, gets "Right" as its default.
    if (n < 2)
        return "Right";
    const WorldPt p = path.GetVertexPoint(0), q = path.GetVertexPoint(int16_t(n - 1));
    const double dx = q.x - p.x, dy = q.y - p.y, length = std::hypot(dx, dy);
    if (length <= kTolerance)
        return "Right";
    // The unit normal to the right of the direction of travel. A path from (0, 0) to (600, 0) has
    // the normal (0, -1) and the test point (300, -150): a piece below the line contains it and
    // gives "Left", a piece above it does not and gives "Right". For a curved path only its end
    // points count.
    const WorldPt normal(dy / length, -dx / length);
    const WorldPt test(p.x + dx / 2 + kCountertopCutTestDistance * normal.x,
                       p.y + dy / 2 + kCountertopCutTestDistance * normal.y);
    return piece.ContainsPoint(test) ? "Left" : "Right";
}

// A piece's outline where its workpiece lies in the side drawing.
VWPolyLine LWWorktopDimension::PieceInDrawing(const VWPolyLine& piece, int side) const
{
    // Mirrors first and turns second, with the same sign and pivot as MakeWorkpiece.
    // SplitIntoPieces compares the result with objects already drawn, so a change to one of the
    // two methods has to be made in the other as well.
    VWPolyLine m(piece);
    if (side == kWorktopLowerSide)
        m.MirrorAcrossYAxis();
    m.RotateAbout(side == kWorktopLowerSide ? -fLayoutAngle : fLayoutAngle, WorldPt(fRotationCentre.x, fRotationCentre.y));
    return m;
}

// The joint's contours of a joint piece on the machined side, marked by their sequence number until their
// parameters are set after the splitting.
void LWWorktopDimension::AddJointContours(int side, MCObjectHandle group) const
{
    const bool lower = side == kWorktopLowerSide;
    const double turn = lower ? -fLayoutAngle : fLayoutAngle;
    for (const auto& arc : fJointArcs) {
        VWPolyLine copy(*arc);
        if (lower)
            copy.MirrorAcrossYAxis();
        // The direction of the path decides on which side the tool runs; CountertopCutCorrection
        // later works from the drawn path, so it sees the reversed one.
        if (!fMachiningsFromBelow)
            copy.Reverse();
        MCObjectHandle path = PolylineInOrder(copy, false);
        if (!path)
            continue;
        path = Doc().RotateInPlan(path, WorldPt(fRotationCentre.x, fRotationCentre.y), turn);
        PIOCreateKonturzug contour(fLegacyContours);
        const MCObjectHandle h = contour.CreateAlongPath(path);
        if (!h) {
            Doc().DeleteObject(path, false);
            continue;
        }
        // This number tells the joint's contours from the accessories' ones until
        // SetJointContourParameters replaces it by 1. Direction and correction are hidden until
        // then.
        contour.SetLong("Ablaufnummer", kJointSequence);
        contour.SetBool("ShowRichtung", false);
        contour.SetBool("ShowRadiuskorrektur", false);
        Doc().ResetObject(h);
        ApplyDrillingClass(h);
        Doc().SetFillPattern(h, 0);
        Doc().AddToContainer(h, group);
    }
}

// The joints' contours get their cutting parameters: through the worktop, parallel in and out.
void LWWorktopDimension::SetJointContourParameters(const VWObjectHandle& object, MCObjectHandle group) const
{
    // Has to run after SplitIntoPieces, which recognises the joint's contours by the number that
    // is replaced here. The members are collected through the groups, because the contours may by
    // then lie in the groups of their pieces.
    const double t = WorktopThickness(object);
    std::vector<MCObjectHandle> members;
    CollectPluginMembers(group, members);
    for (MCObjectHandle m : members) {
        if (!IsNamedAnyOf(m, {kContourTypes[0], kContourTypes[1]}))
            continue;
        PIOCreateKonturzug contour(m, fLegacyContours);
        if (contour.GetLong("Ablaufnummer") != kJointSequence)
            continue;
        contour.SetLong("Ablaufnummer", 1);
        Doc().ResetObject(m);
        contour.SetBool("ShowRichtung", true);
        contour.SetBool("ShowRadiuskorrektur", true);
        // As with the accessories' through cuts, the depth goes 3 beyond the thickness.
        contour.SetReal("StartZ", t + 3);
        contour.SetReal("EndZ", t + 3);
        contour.SetText("AnfahrAnweisung", NormaliseApproachText(fLegacyContours, "Parallel", true));
        contour.SetText("AbfahrAnweisung", NormaliseApproachText(fLegacyContours, "Parallel", false));
        contour.SetLong("Zustellung", 0);
        Doc().ResetObject(m);
    }
}

// Each workpiece of the side drawing in a group of its own with what lies on it: the joint's contours
// (made countertop cuts) on its piece, the other machinings on both its piece and its workpiece.
void LWWorktopDimension::SplitIntoPieces(MCObjectHandle group, int side) const
{
    // The members are sorted into lists before anything is moved, since taking an object out of
    // the group during the walk would lose the way to the next one.
    std::vector<MCObjectHandle> workpieces, joints, contours, drillings, dados;
    for (MCObjectHandle m = Doc().FirstMember(group); m; m = Doc().NextObject(m)) {
        if (IsWorkpiece(m))
            workpieces.push_back(m);
        else if (IsNamedAnyOf(m, {kContourTypes[0], kContourTypes[1]}))
            (PIOBaseHandler(m).GetLong("Ablaufnummer") == kJointSequence ? joints : contours).push_back(m);
        else if (IsNamedAnyOf(m, {"LW NC Drilling", "Drilling (Distance)"}))
            drillings.push_back(m);
        else if (IsNamedAnyOf(m, {kDadoTypes[0], kDadoTypes[1]}))
            dados.push_back(m);
    }
    // With fewer than two workpieces there is nothing to separate, and the members stay directly
    // in the side's group.
    if (workpieces.size() < 2)
        return;
    const size_t arcs = fJointArcs.size();
    for (size_t j = 0; j < workpieces.size(); ++j) {
        const MCObjectHandle piece = Doc().CreateGroup();
        if (!piece)
            continue;
        // Two outlines for the tests: h is the workpiece as it lies in the drawing, m the piece as
        // the saw cuts left it. They differ for a joint piece, whose workpiece is its joint zone.
        const VWPolyLine h = PlacedPath(workpieces[j]);
        const VWPolyLine m = j < fPieceOutlines.size() ? PieceInDrawing(*fPieceOutlines[j], side) : VWPolyLine();
        Doc().AddToContainer(workpieces[j], piece);
        // The joint's contours lie in the list in sets, one set for each joint piece, with one
        // contour per arc. Only the first set is tried on this piece.
        if (arcs > 0 && joints.size() >= arcs) {
            bool moved = false;
            for (size_t k = 0; k < arcs; ++k) {
                const VWPolyLine path = PlacedPath(joints[k]);
                if (!path.HasAllVerticesIn(m))
                    continue;
                PIOCreateKonturzug cut(joints[k], fLegacyContours);
                // The correction is worked out against this piece, since the same line has its
                // material on the left for one neighbour and on the right for the other.
                cut.SetText("Radiuskorrektur", CountertopCutCorrection(path, m));
                cut.SetText("Method", kCountertopCutMethod);
                Doc().ResetObject(joints[k]);
                Doc().AddToContainer(joints[k], piece);
                moved = true;
            }
            // The whole set is dropped once one of its contours has found its piece, so that the
            // next joint piece starts with its own set. If none fitted, the set waits for a later
            // piece.
            if (moved)
                joints.erase(joints.begin(), joints.begin() + std::ptrdiff_t(arcs));
        }
        for (MCObjectHandle& c : contours) {
            if (!c)
                continue;
            const VWPolyLine path = PlacedPath(c);
            if (path.HasAllVerticesIn(m) && path.HasAllVerticesIn(h)) {
                Doc().AddToContainer(c, piece);
                // An object that has found its piece is set to null in the list, so a later piece
                // whose outline also touches it can't claim it again. Drillings and dados are
                // treated alike.
                c = nullptr;
            }
        }
        for (MCObjectHandle& d : drillings) {
            const WorldPt at = d ? Doc().GetLocation2D(d) : WorldPt();
            // A drilling is judged by its location, and a point on the outline counts as inside.
            // One on the border of two pieces therefore goes to the first of them.
            if (d && m.ContainsPointOrOnOutline(at) && h.ContainsPointOrOnOutline(at)) {
                Doc().AddToContainer(d, piece);
                d = nullptr;
            }
        }
        for (MCObjectHandle& d : dados) {
            if (!d)
                continue;
            const VWPolyLine box = DadoBox(d);
            // A dado is measured against the workpiece alone: its whole box and its starting point
            // must lie there. One that reaches over a joint fits neither neighbour and is dealt
            // with after the loop.
            if (box.HasAllVerticesIn(h) && h.ContainsPointOrOnOutline(Doc().GetLocation2D(d))) {
                Doc().AddToContainer(d, piece);
                d = nullptr;
            }
        }
        Doc().AddToContainer(piece, group);
    }
    // A dado on no single piece would be cut across a joint: it is left out and named in the NC log.
    for (MCObjectHandle d : dados) {
        if (!d)
            continue;
        const WorldPt at = Doc().GetLocation2D(d);
        LogMessage(TXString::Formatted("%s: the dado at (%.1f, %.1f) lies on no piece of the worktop and is left out.",
                                       GetPartLayerName().c_str(), at.x, at.y));
        Doc().DeleteObject(d, false);
    }
}

// Each piece turned by its own angle about its workpiece, at the left bound it had.
void LWWorktopDimension::TurnPieces(MCObjectHandle group, int side) const
{
    const std::vector<double>& angles = side == kWorktopUpperSide ? fUpperAngles : fLowerAngles;
    size_t i = 0;
    for (MCObjectHandle g = Doc().FirstMember(group); g; g = Doc().NextObject(g)) {
        if (Doc().GetObjectType(g) != ObjectType::kGroup)
            continue;
        // The index is counted before the bounds are read, so a group without bounds is skipped
        // without shifting the angles of the groups after it.
        const size_t index = i++;
        WorldRect before;
        if (!Doc().Get2DBounds(g, before))
            continue;
        MCObjectHandle workpiece = nullptr;
        int count = 0;
        for (MCObjectHandle m = Doc().FirstMember(g); m; m = Doc().NextObject(m))
            if (IsWorkpiece(m))
                workpiece = m, ++count;
        // Only a group with exactly one workpiece is turned, because that workpiece's location is
        // the pivot and its stop has to turn along.
        if (count == 1 && index < angles.size()) {
            // The drawing already stands turned by the layout angle, so only the difference is
            // left. A piece angle of 90 at a layout angle of 0 turns the piece by 90; at a layout
            // angle of 90 it stays as it is. On the mirrored lower side the turn goes the other
            // way.
            double a = angles[index];
            if (std::fabs(fLayoutAngle) > kTolerance)
                a -= fLayoutAngle;
            Doc().RotateInPlan(g, Doc().GetLocation2D(workpiece), side == kWorktopLowerSide ? -a : a);
            PIOCreateWerkStueck(workpiece, fLegacyNames)
                .SetText("AnschlagPosition", TurnedStopPosition(StopPosition(fPartOrigin, side), a, side));
            Doc().ResetObject(workpiece);
        }
        WorldRect after;
        // Turning about the workpiece's location shifts the left bound, so the piece is moved back
        // to the one it had.
        if (Doc().Get2DBounds(g, after))
            Doc().Move2D(g, before.left - after.left, 0);
    }
}

// The pieces side by side from the row's start, each 250 right of the one before.
void LWWorktopDimension::ArrangePieces(MCObjectHandle group)
{
    std::vector<MCObjectHandle> pieces;
    for (MCObjectHandle m = Doc().FirstMember(group); m; m = Doc().NextObject(m))
        if (Doc().GetObjectType(m) == ObjectType::kGroup)
            pieces.push_back(m);
    // A side that was not split is arranged as one piece, the group itself.
    if (pieces.empty())
        pieces.push_back(group);
    double right = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        WorldRect r;
        if (Doc().Get2DBounds(pieces[k], r))
            Doc().Move2D(pieces[k], -r.left, -r.top);
        // Each piece was first brought to the origin by its top left corner. With a gap of 250 and
        // fXOffset at 0, pieces 1000 and 800 wide lie at 250 to 1250 and 1500 to 2300; fXOffset
        // ends at 2300, and the worktop's second side starts at 2550.
        Doc().Move2D(pieces[k], (k == 0 ? fXOffset : right) + kWorktopLayoutGap, -fRowOffset);
        if (Doc().Get2DBounds(pieces[k], r))
            right = r.right;
        fXOffset = right;
    }
    if (pieces.size() < 2)
        return;
    for (MCObjectHandle piece : pieces) {
        // The pieces are moved onto the layer before their common group is deleted, or they would
        // go with it.
        Doc().AddToContainer(piece, fPartLayer);
        Doc().ResetObject(piece);
    }
    Doc().DeleteObject(group, false);
}

// Builds one side from start to end. The steps depend on each other: accessories must be there
// before the splitting, the splitting needs the joint contours still marked, and placing comes
// before the turning and arranging of the single pieces.
void LWWorktopDimension::DrawSide(const VWObjectHandle& object, int side, bool drawnFirst)
{
    const MCObjectHandle group = Doc().CreateGroup();
    if (!group)
        return;
    // The lower side is drawn as a mirror image across the Y axis, so its pivot is mirrored as
    // well. The change lasts for the rest of this worktop; LayoutWorktop sets the centre anew for
    // the next one.
    if (side == kWorktopLowerSide && !fMachiningsFromBelow)
        fRotationCentre.x = -fRotationCentre.x;
    if (!fPieceOutlines.empty()) {
        MakePieceWorkpieces(object, side, group);
    } else if (fEdges->GetOutline()) {
        VWPolyLine outline(*fEdges->GetOutline());
        MakeWorkpiece(object, outline, side, group);
    }
    AddAccessoryMachinings(object, side, group);
    if (fHasSawCuts)
        SplitIntoPieces(group, side);
    SetJointContourParameters(object, group);
    PlaceSide(group, drawnFirst);
    if (side == kWorktopUpperSide && fLayoutAngle != 0)
        Doc().Move2D(group, kWorktopLayoutGap, 0);
    if (fHasSawCuts)
        TurnPieces(group, side);
    Doc().AddToContainer(group, fPartLayer);
    Doc().ResetObject(group);
    WorldRect r;
    // Measured before ArrangePieces, which deletes the group once the pieces are on the layer.
    // LayoutWorktop takes the height for the next row.
    fLastSideHeight = Doc().Get2DBounds(group, r) ? r.Height() : 0;
    if (fHasSawCuts)
        ArrangePieces(group);
}

// Makes one workpiece from an outline in the worktop's own coordinates and adds it to the side's
// group. The outline passed in is left alone; the mirroring and turning are done on a copy.
void LWWorktopDimension::MakeWorkpiece(const VWObjectHandle& object, const VWPolyLine& outline, int side,
                                       MCObjectHandle group)
{
    VWPolyLine copy(outline);
    if (side == kWorktopLowerSide)
        copy.MirrorAcrossYAxis();
    const double turn = side == kWorktopLowerSide ? -fLayoutAngle : fLayoutAngle;
    const WorldPt pivot(fRotationCentre.x, fRotationCentre.y);
    MCObjectHandle path = copy.CreateHostObject(true);
    if (!path)
        return;
    path = Doc().RotateInPlan(path, pivot, turn);
    // The vertex copy follows the host path through the same turn, only to give the width and
    // height. PlaceSide uses the height of the workpiece made last when the stop is at the back.
    copy.RotateAbout(turn, pivot);
    fLastWorkpieceWidth = copy.GetWidth();
    fLastWorkpieceHeight = copy.GetHeight();
    PIOCreateWerkStueck workpiece(fLegacyNames);
    const MCObjectHandle created = workpiece.CreateAlongPath(path);
    if (!created) {
        // No workpiece took the path over, so it is removed here.
        Doc().DeleteObject(path, false);
        return;
    }
    SetWorkpieceParameters(object, created, side);
    Doc().AddToContainer(created, group);
}

// Fills a new workpiece from the worktop's parameters, the layout settings and the worktop's first
// cutting-list record. The closing reset makes the host redraw it with the values set.
void LWWorktopDimension::SetWorkpieceParameters(const VWObjectHandle& object, MCObjectHandle created, int side) const
{
    PIOCreateWerkStueck workpiece(created, fLegacyNames);
    workpiece.SetStopSymbolNone();
    Doc().ResetObject(created);
    WorktopParameterSet parameters;
    ReadWorktopParameters(object, parameters);
    workpiece.SetThickness(parameters.reals[0]);
    workpiece.SetPartName(parameters.unitName);
    // The programs' unit is the worktop's unit, as the lists name it.
    workpiece.SetUnitId(parameters.unitName);
    workpiece.SetLabel(TXString("LW-") + GetDialogControlString(kCtlWorktopLabel) +
                       GetDialogControlString(side == kWorktopUpperSide ? kCtlWorktopUpperSide : kCtlWorktopLowerSide));
    workpiece.SetLabelShown(true);
    workpiece.SetDimensionType(fDimensionInside);
    workpiece.SetStopSymbolCustom();
    workpiece.SetAngleShown(fShowAngles);
    AssignKnownClass(created, fMeasureClass, kWorkpieceClassKind);
    workpiece.SetText("KlasseBemassung", fLegacyNames ? TXString("Benutzerdefiniert") : TXString("User-defined"));
    workpiece.SetText("KlasseBemassungBD", fDimensionClass);
    // The stop for an unturned piece; TurnPieces overwrites it when it turns the piece.
    workpiece.SetText("AnschlagPosition", StopPosition(fPartOrigin, side));
    CuttingListInfo record;
    CNCInfo nc;
    // Without a cutting-list record, material, coverings, laminates and edges stay as the new
    // workpiece has them.
    if (ReadFirstCuttingListInfo(object.GetHandle(), record, nc)) {
        workpiece.SetMaterial(record.GetArticleNo());
        workpiece.SetCoveringInside(record.GetCovering1());
        workpiece.SetCoveringOutside(record.GetCovering2());
        workpiece.SetLaminate(1, record.GetLaminate1());
        workpiece.SetLaminate(2, record.GetLaminate2());
        workpiece.SetLaminate(3, record.GetLaminate3());
        // The letters stand in the order of the record's edges: edge 1 goes to 'L', 2 to 'R', 3 to
        // 'O' and 4 to 'U'. Reordering them would put edges on the wrong sides.
        const char sides[4] = {'L', 'R', 'O', 'U'};
        for (int edge = 1; edge <= 4; ++edge) {
            workpiece.SetSideEdge(sides[edge - 1], record.GetEdge(edge), record.GetEdgeThickness(edge));
            workpiece.SetEdgeThickness(edge, record.GetEdgeThickness(edge));
        }
        // The workpiece carries the worktop's records as a board's workpiece carries its board's.
        CuttingListInfo::WriteToObjectHandle(created, record, nc);
    }
    Doc().ResetObject(created);
}

// Reads the corner of the stop, "1" to "4", from the part origin's file. A missing file, a missing
// line "72" or an unknown value all give "1".
TXString LWWorktopDimension::StopPosition(const TXString& partOrigin, int side)
{
    // A name that is not a plain file name opens nothing.
    const TXString path = MeasureKM::PartOriginFilePath(partOrigin);
    if (path.IsEmpty())
        return "1";
    LWDatei file(path, false, LWDatei::kNoIndex);
    if (!file.IsLoaded() || !file.FindLine("72"))
        return "1";
    // The line holds one value per side, field 2 for the upper and field 1 for the lower. Only its
    // first two letters count, so a value beginning with "HR" gives "3".
    const TXString value = file.GetFieldText(side == kWorktopUpperSide ? 2 : 1);
    const std::string_view v = value.view();
    if (v.rfind("VL", 0) == 0)
        return "1";
    if (v.rfind("VR", 0) == 0)
        return "2";
    if (v.rfind("HR", 0) == 0)
        return "3";
    if (v.rfind("HL", 0) == 0)
        return "4";
    return "1";
}

// Finds the first front segment on which a whole edge of the piece lies and returns 180 less its
// direction. A segment from (0, 0) to (3000, 0) is read backwards as 180 degrees and gives 0; one
// from (0, 0) to (0, 1000) is read as -90 and gives 270. A piece that touches no front segment
// gives 0.
double LWWorktopDimension::PieceAngle(const VWPolyLine& frontEdge, const VWPolyLine& piece)
{
    constexpr double kOnSegment = 1e-7;
    const int16_t n = piece.GetVertexCount();
    for (int16_t s = 0; s + 1 < frontEdge.GetVertexCount(); ++s) {
        const WorldPt a = frontEdge.GetVertexPoint(s), b = frontEdge.GetVertexPoint(int16_t(s + 1));
        for (int16_t j = 0; j < n; ++j) {
            const WorldPt p = piece.GetVertexPoint(j), q = piece.GetVertexPoint(int16_t((j + 1) % n));
            // The segment's own direction, taken as the layout angle takes the front's (from its second
            // vertex to its first): a piece along the worktop's front is not turned, whichever way round
            // its vertices run.
            if (OnSegmentWithin(p, a, b, kOnSegment) && OnSegmentWithin(q, a, b, kOnSegment)) {
                const double dx = a.x - b.x, dy = a.y - b.y;
                return 180 - (dx == 0 && dy == 0 ? 0 : std::atan2(dy, dx) * 180 / M_PI);
            }
        }
    }
    return 0;
}

// Moves the stop along with a turned piece, so that it stays at the same corner of the material.
// On the upper side "1" turned by 90 becomes "4"; on the mirrored lower side the same turn makes
// it "2".
TXString LWWorktopDimension::TurnedStopPosition(const TXString& stop, double a, int side)
{
    constexpr double kTolerance = 1e-7;
    const auto within = [&](double low, double high) { return a >= low - kTolerance && a <= high + kTolerance; };
    // Without a turn the stop stays, and so does a text that is not a single digit from 1 to 4.
    if (std::fabs(a) <= kTolerance || stop.GetLength() != 1)
        return stop;
    const char c = stop.view()[0];
    if (c < '1' || c > '4')
        return stop;
    // Back one corner ("1" to "4") or on one ("1" to "2").
    const TXString back(std::string(1, char('1' + (c - '1' + 3) % 4)));
    const TXString on(std::string(1, char('1' + (c - '1' + 1) % 4)));
    if (side == kWorktopUpperSide) {
        // Up to 90 degrees goes back one corner; negative angles and those from 270 to 360 go on
        // one. Angles between 90 and 270 keep the stop. A zero angle has already left above, so
        // the shared limit at 0 is no conflict.
        if (within(0, 90))
            return back;
        if (a <= kTolerance || within(270, 360))
            return on;
        return stop;
    }
    // The mirrored side swaps the two directions. Exactly -90 is caught here first and goes back
    // one corner; only smaller angles reach the test below.
    if (within(270, 360) || within(-90, 0))
        return back;
    if (within(0, 90) || a <= -90 + kTolerance)
        return on;
    return stop;
}

void LWWorktopDimension::PlaceSide(MCObjectHandle group, bool drawnFirst)
{
    WorldRect r;
    const WorldPt pivot(fRotationCentre.x, fRotationCentre.y);
    // The worktop's path lies where the worktop stands; its drawing starts at the origin so that the rows
    // below follow from rowOffset alone.
    if (drawnFirst && Doc().Get2DBounds(group, r))
        Doc().Move2D(group, -r.left, -r.top);
    if (drawnFirst) {
        // With the stop at the back the drawing is turned by half a turn, then moved right until
        // no part lies left of zero, and down by the workpiece's height.
        if (!fStopAtFront) {
            Doc().RotateInPlan(group, pivot, 180);
            const double l = Doc().Get2DBounds(group, r) && r.left < 0 ? r.left : 0;
            Doc().Move2D(group, -l, -fLastWorkpieceHeight);
        }
        // The smallest x among the members' locations, but not above zero: the group moves right
        // only when a location is negative.
        double m = 0;
        for (MCObjectHandle h = Doc().FirstMember(group); h; h = Doc().NextObject(h))
            m = std::min(m, Doc().GetLocation2D(h).x);
        Doc().Move2D(group, -m, -fRowOffset);
        // The second side takes its place from these bounds. If the group has none, the start of
        // the row stands in for them.
        if (!Doc().Get2DBounds(group, fFirstSideBounds))
            fFirstSideBounds = WorldRect(-fRowOffset, 0, -fRowOffset, 0);
        return;
    }
    // The other side 250 right of the first in the same row (turned in place when the stop is at the
    // back): this host keeps the worktop's path where the worktop stands, so the letter's moves from the
    // rotation centre would lay it over the first side.
    if (!fStopAtFront && Doc().Get2DBounds(group, r))
        Doc().RotateInPlan(group, WorldPt((r.left + r.right) / 2, (r.top + r.bottom) / 2), 180);
    // Lines up the tops and leaves the gap between the sides: when the first side ends at x 3000
    // and the gap is 250, this one starts at 3250.
    if (Doc().Get2DBounds(group, r))
        Doc().Move2D(group, fFirstSideBounds.right + kWorktopLayoutGap - r.left, fFirstSideBounds.top - r.top);
}

// The layout as a registered operation: it takes the stored settings and shows no settings dialog.
// The layer passed in is the one LayoutWorktop returns to for converting an old worktop. A new
// layout object for each run starts the rows afresh.
void RunWorktopPartLayout(const VWObjectList& selection, MCObjectHandle layer)
{
    LWWorktopDimension dimension;
    dimension.ReadSettings();
    dimension.CreatePartLayout(selection, layer);
}

void RegisterWorktopPartLayout() { WorktopPartLayout().Register(RunWorktopPartLayout); }
