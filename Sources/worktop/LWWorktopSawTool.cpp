/*
 * Drives an interactive tool that saws worktops along a line, given by two clicks or finished at
 * one, and edits or deletes the connectors and cuts already there. The handlers for host events
 * load the working members from the tool's data block, act on them and store them back, so a
 * change made without SaveState is lost at the next event. Clicks are checked against frames
 * around corners and edges, become a first and a second point, and Complete turns these into a
 * stored cut with connectors inside one undo event. Clicks and previews are in drawing coordinates
 * while stored cuts are in the worktop's own, so the worktop's matrix stands between them.
 */
#include "worktop/LWWorktopSawTool.h"

#include <cmath>
#include <new>

#include "core/settings/DialogPreferences.h"
#include "core/text/Tolerance.h"
#include "core/text/PlaneGeometry.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/CommandTitles.h"
#include "frame/FrameHostServices.h"
#include "geometry/OutlinePolygons.h"
#include "hostobjects/objects/LibraryImport.h"
#include "hostobjects/objects/SymbolInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTools.h"
#include "sdk/IHostTraversal.h"
#include "sdk/IHostUndo.h"
#include "worktop/LWWorktop.h"
#include "worktop/LWWorktopSawPreferencesDialog.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopAccessoryPlacement.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopPieces.h"
#include "worktop/WorktopQueries.h"
#include "worktop/WorktopSawServices.h"

namespace {

// The order follows the mode buttons, which count from 1: OnModeEvent takes button 3 as delete and
// button 4 as edit. Moving an icon here means changing the cases there.
constexpr const char* kModeIcons[] = {
    "lindwerk/Frontend/SliceWorktopGuidedMode.png",
    "lindwerk/Frontend/SliceWorktopExpertMode.png",
    "lindwerk/Frontend/SliceWorktopDelete.png",
    "lindwerk/Frontend/MBB_EditWorktop_Edit.png",
};
constexpr const char* kOptionsIcon = "Vectorworks/ModeViewBar/Options.png";
constexpr int32_t kModeGroup = 1;
constexpr int16_t kPreviewFaceA = 21;
constexpr int16_t kPreviewFaceB = 38;
// Serves plan distances and also the comparison of angles in degrees in GuidedEndFromVertex.
constexpr double kTolerance = 1e-7;
// Largest difference allowed in a single matrix entry before a worktop counts as moved. Turn and
// shift entries share it.
constexpr double kSamePlace = 1e-6;

IHostTools& Tools() { return Host().Tools(); }
IHostDocument& Doc() { return Host().Document(); }

// Most tests of clicks against sides and cuts run in plan, so that a point on the top face and one
// on the bottom face count as the same place.
WorldPt Plan(const WorldPt3& p) { return WorldPt(p.x, p.y); }

// The signed turn in degrees from direction a to direction b, in -180..180.
double TurnFrom(double a, double b)
{
    // std::remainder rounds to the nearest whole turn, which takes out the jump at 180 degrees.
    // From 179 to -179 the difference is -358 and the result is 2.
    return std::remainder(b - a, 360.0);
}

WorldPt3 Raised(const WorldPt3& p, double d) { return WorldPt3(p.x, p.y, p.z + d); }

WorldPt3 TurnAbout(const WorldPt3& p, const WorldPt3& centre, double degrees)
{
    // A positive angle turns counter-clockwise in plan and the height stays: (1, 0) turned by 90
    // about the origin becomes (0, 1).
    const double a = degrees * M_PI / 180.0;
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    return WorldPt3(centre.x + dx * std::cos(a) - dy * std::sin(a), centre.y + dx * std::sin(a) + dy * std::cos(a),
                    p.z);
}

bool SameMatrix(const TransformMatrix& a, const TransformMatrix& b)
{
    for (size_t i = 0; i < a.v.size(); ++i)
        if (std::fabs(a.v[i] - b.v[i]) > kSamePlace)
            return false;
    return true;
}

int16_t CutNumberOf(const TXString& name)
{
    const std::string text = name.bytes();
    // Just one to five digits go on to std::stoi, so it gets no text it would throw on. "12" gives
    // 12, while an empty text or "12a" gives -1.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return int16_t(std::stoi(text));
}

// Both ends of the cut on one outline segment, or both ends of a segment on the cut.
bool RunsAlongOutline(const WorktopSawCut& cut, const VWPolyLine3D* outline)
{
    if (!outline)
        return false;
    // Cut and outline must be in the same coordinates; PlaceConnectorsOnLastCut passes both in
    // those of the worktop.
    const int16_t n = outline->GetVertexCount();
    const WorldPt s = Plan(cut.start), e = Plan(cut.end);
    for (int16_t i = 0; i < n; ++i) {
        const WorldPt a = Plan(outline->GetVertexPoint(i));
        // The modulo joins the last vertex to the first, so the closing side is tested as well.
        const WorldPt b = Plan(outline->GetVertexPoint(int16_t((i + 1) % n)));
        // A doubled vertex makes a side of no length. Without this skip, a cut that merely passes
        // through that vertex would meet the second condition below.
        if (PointsNearlyEqual(a, b, kTolerance))
            continue;
        if ((OnSegmentWithin(s, a, b, kTolerance) && OnSegmentWithin(e, a, b, kTolerance)) ||
            (OnSegmentWithin(a, s, e, kTolerance) && OnSegmentWithin(b, s, e, kTolerance)))
            return true;
    }
    return false;
}

// Reads the cuts afresh and returns them by value. A caller that changes them has to store them
// itself, as ApplyCut does through ReplaceCuts and SaveAll.
WorktopSawCuts LoadCuts(const VWObjectHandle& worktop)
{
    WorktopSawCache cache(worktop);
    cache.LoadAll();
    return cache.GetCuts();
}

}  // namespace

WorktopSawToolData* LWWorktopSawTool::CreateToolData(void* block)
{
    if (!block)
        return nullptr;
    // The object is built inside the caller's memory, so it must be ended by an explicit
    // destructor call and not by delete; DisposeToolData does so.
    auto* data = new (block) WorktopSawToolData();
    data->Reset();
    return data;
}

void LWWorktopSawTool::DisposeToolData(WorktopSawToolData*& data)
{
    if (data) {
        // The preview is deleted first, because the frames that know it are read from the data
        // that is about to be destroyed.
        WorktopClickFrameHandler frames;
        frames.LoadFrom(*data);
        frames.DeletePreview();
        data->Dispose();
        // Matches the placement new of CreateToolData: the object ends here, but its memory is not
        // freed. Setting the reference to null keeps the caller from using it again.
        data->~WorktopSawToolData();
        data = nullptr;
    }
    // Disposing also overwrites the settings that SetDown wrote, so they last from one activation
    // to the next but not beyond the tool data.
    if (HasProgramFolders())
        ResetPreferencesFile();
}

// Replaces the members with the block's contents. Whatever writes to the block directly, such as
// Reset or TakeWorktopGeometry, needs this call afterwards before the members are used.
void LWWorktopSawTool::LoadState()
{
    fFrames.LoadFrom(*fData);
    LoadConnectorSettings(fConnector, *fData);
    fModeButton = fData->modeButton;
    fFirstPoint = fData->firstPoint;
    fSecondPoint = fData->secondPoint;
    fFirstPointSet = fData->firstPointSet != 0;
    fCutMode = fData->sawMode;
    fHitIndex = fData->firstCornerFrame;
    for (int i = 0; i < 4; ++i)
        fSavedPlane[i] = fData->workingPlane[i];
    fData->GetSnapObjects(fTemporary);
    fConnectors.Assign(fData->GetConnectorEntries());
}

// The counterpart of LoadState. Handlers that return early after changing members call it on that
// path too.
void LWWorktopSawTool::SaveState()
{
    fFrames.StoreTo(*fData);
    StoreConnectorSettings(fConnector, *fData);
    fData->modeButton = fModeButton;
    fData->firstPoint = fFirstPoint;
    fData->secondPoint = fSecondPoint;
    fData->firstPointSet = fFirstPointSet ? 1 : 0;
    fData->sawMode = fCutMode;
    fData->firstCornerFrame = fHitIndex;
    for (int i = 0; i < 4; ++i)
        fData->workingPlane[i] = fSavedPlane[i];
    fData->SetSnapObjects(fTemporary);
    fData->SetConnectorEntries(fConnectors.ToEntries());
    fData->secondPointSet = fSecondPointSet ? 1 : 0;
}

// Sets members only. They reach the data block with the next SaveState; a LoadState before that
// puts the block's points back in their place.
void LWWorktopSawTool::SetPoints(const WorldPt3& first, const WorldPt3& second)
{
    fFirstPoint = first;
    fSecondPoint = second;
    fFirstPointSet = fSecondPointSet = true;
}

TXString LWWorktopSawTool::BuildSawHelpText(int16_t cutMode, bool firstPointSet)
{
    // Guided and expert cutting take two steps and so have two texts each; edit and delete need
    // one click and ignore the first point. An unknown mode clears the help.
    switch (cutMode) {
    case WorktopSawToolData::kGuided:
        return GetDialogControlString(firstPointSet ? kCtlSawGuidedNextHelp : kCtlSawGuidedHelp);
    case WorktopSawToolData::kExpert:
        return GetDialogControlString(firstPointSet ? kCtlSawExpertNextHelp : kCtlSawExpertHelp);
    case WorktopSawToolData::kEdit: return GetDialogControlString(kCtlSawEditHelp);
    case WorktopSawToolData::kDelete: return GetDialogControlString(kCtlSawDeleteHelp);
    default: return TXString();
    }
}

void LWWorktopSawTool::ShowHelp() const { Tools().SetHelpText(BuildSawHelpText(fCutMode, fFirstPointSet)); }

void LWWorktopSawTool::SelectWorktop() const
{
    if (Worktop().IsSet())
        Doc().SetSelected(Worktop().GetHandle(), true);
}

void LWWorktopSawTool::SetUp(int16_t restore)
{
    LoadState();
    // Zero starts afresh with a reset block. With another value the stored state is kept, and only
    // the plane, the mode bar and the help are set again.
    if (restore == 0) {
        fData->Reset();
        if (Worktop().IsSet()) {
            fData->TakeWorktopGeometry(Worktop(), false);
            // The geometry was written to the block, so the members are loaded a second time
            // before the frames are built from them.
            LoadState();
            fFrames.BuildFrames();
            SelectWorktop();
        } else {
            LoadState();
        }
        HostVariable460On();
        // The current plane must be read before PlaceWorkingPlane below moves it, since SetDown
        // writes these four points back.
        FourPoints3D plane;
        ReadPlaneState(plane);
        for (int i = 0; i < 4; ++i)
            fSavedPlane[i] = plane.Get(i);
        ReadPreferences();
        if (fConnector.articleNumber.IsEmpty())
            SetConnectorDefaults(fConnector);
        // Comes after the defaults because the import returns at once while the article number is
        // empty.
        ImportConnectorSymbol();
        ReadConnectors(fConnectors);
    }
    // Needed on both ways in, as SetDown puts the former plane back whatever its argument.
    PlaceWorkingPlane();
    const TXStringArray icons = [] {
        TXStringArray a;
        for (const char* icon : kModeIcons)
            a.Append(icon);
        return a;
    }();
    Tools().AddModeGroup(TXString(), icons, fModeButton);
    Tools().AddModeImageButton(kOptionsIcon);
    Tools().SetModeValue(kModeGroup, fModeButton);
    ShowHelp();
    SaveState();
}

void LWWorktopSawTool::SetDown(int16_t restore)
{
    LoadState();
    // The plane is restored at every set-down, whereas preferences, the host variable and the
    // temporary objects are dealt with only when restore is 0.
    WritePlaneState(FourPoints3D(fSavedPlane[0], fSavedPlane[1], fSavedPlane[2], fSavedPlane[3]));
    if (restore == 0) {
        WritePreferences();
        HostVariable460Off();
        // Must run before SaveState, so that the emptied list goes into the block and not the
        // handles of deleted objects.
        RemoveTemporaryObjects();
    }
    SaveState();
}

void LWWorktopSawTool::PlaceWorkingPlane() const
{
    // The plane's origin lies at the height of the worktop's top, or at 0 when no worktop is set.
    const double z = Worktop().IsSet() ? GetWorktopTopHeight(Worktop()) : 0;
    Doc().SetPlaneOrigin(WorldPt3(0, 0, z));
}

void LWWorktopSawTool::SetCutMode(int16_t cutMode, int16_t button)
{
    fCutMode = cutMode;
    // The help text depends on fCutMode, so the mode is set first.
    ShowHelp();
    fModeButton = button;
}

void LWWorktopSawTool::ClearPoints()
{
    // The host's points and the two flags have to go together: OnPointAdded counts the host's
    // points, while the preview and the help go by fFirstPointSet.
    Tools().ClearToolPoints();
    fFirstPointSet = fSecondPointSet = false;
}

void LWWorktopSawTool::OnModeEvent(int32_t eventType)
{
    LoadState();
    // Event 1 is a change of the mode button, event 2 a press of the options button, which leaves
    // the mode alone until the dialog is confirmed.
    if (eventType == 1) {
        switch (Tools().GetModeValue(kModeGroup)) {
        case 1: SetCutMode(WorktopSawToolData::kGuided, 1); break;
        case 2: SetCutMode(WorktopSawToolData::kExpert, 2); break;
        case 3:
            SetCutMode(WorktopSawToolData::kDelete, 3);
            // Delete and edit work with a single click, so a cut already begun is dropped.
            // Switching between guided and expert keeps the first point.
            ClearPoints();
            break;
        case 4:
            SetCutMode(WorktopSawToolData::kEdit, 4);
            ClearPoints();
            break;
        default: break;
        }
    } else if (eventType == 2) {
        RunPreferencesDialog();
    }
    SaveState();
}

void LWWorktopSawTool::RunPreferencesDialog()
{
    LWWorktopSawPreferencesDialog dialog;
    dialog.SetValues(fConnector.articleNumber, fConnector.distances, fConnector.quantity, fConnector.description);
    // Cancelling leaves both the connector settings and the mode as they were.
    if (!dialog.Run())
        return;
    fConnector.articleNumber = dialog.GetSymbolName();
    fConnector.distances = dialog.GetDistances();
    fConnector.quantity = dialog.GetQuantity();
    fConnector.description = dialog.GetDescription();
    // Without a chosen symbol the dialog knows no library: the tool keeps its own.
    if (!dialog.GetLibraryFile().IsEmpty() || !dialog.GetLibraryFolder().IsEmpty()) {
        fConnector.supplier = dialog.GetLibraryFile();
        fConnector.type = dialog.GetLibraryFolder();
    }
    // After confirming in delete or edit mode the tool goes to guided cutting, where the new
    // settings take effect on the next cut.
    if (fModeButton != 1 && fModeButton != 2)
        SetCutMode(WorktopSawToolData::kGuided, 1);
}

void LWWorktopSawTool::ReadPreferences()
{
    // The present member goes along with each key, so Reset and LoadState have to run before this.
    // The keys must stay the same here, in WritePreferences and in ResetPreferencesFile.
    DialogPreferencesReader reader(kPreferenceFile);
    fModeButton = reader.GetShort("ButtonClicked", fModeButton);
    fCutMode = reader.GetShort("SawCutMode", fCutMode);
    fConnector.articleNumber = reader.GetText("Connector", fConnector.articleNumber);
    fConnector.description = reader.GetText("ConnectorDescription", fConnector.description);
    fConnector.distances = reader.GetText("ConnectorDistance", fConnector.distances);
    fConnector.quantity = reader.GetInt("ConnectorQuantity", fConnector.quantity);
    fConnector.supplier = reader.GetText("ConnectorSupplier", fConnector.supplier);
    fConnector.type = reader.GetText("ConnectorType", fConnector.type);
}

void LWWorktopSawTool::WritePreferences() const
{
    DialogPreferencesWriter writer(kPreferenceFile, true);
    writer.SetShort("ButtonClicked", fModeButton);
    writer.SetShort("SawCutMode", fCutMode);
    writer.SetText("Connector", fConnector.articleNumber);
    writer.SetText("ConnectorDescription", fConnector.description);
    writer.SetText("ConnectorDistance", fConnector.distances);
    writer.SetInt("ConnectorQuantity", fConnector.quantity);
    writer.SetText("ConnectorSupplier", fConnector.supplier);
    writer.SetText("ConnectorType", fConnector.type);
}

void LWWorktopSawTool::ResetPreferencesFile()
{
    // Called while the tool data is being disposed of, so it writes constants and uses no member.
    DialogPreferencesWriter writer(kPreferenceFile, true);
    writer.SetShort("ButtonClicked", 1);
    writer.SetShort("SawCutMode", 0);
    for (const char* key : {"Connector", "ConnectorDescription", "ConnectorDistance", "ConnectorQuantity",
                            "ConnectorSupplier", "ConnectorType"})
        writer.SetText(key, TXString());
}

void LWWorktopSawTool::ImportConnectorSymbol() const
{
    if (fConnector.articleNumber.IsEmpty())
        return;
    // The folder of the library is kept in type and its file in supplier, as RunPreferencesDialog
    // stores them; the order of the two arguments depends on that.
    SymbolInfo info(fConnector.type, fConnector.supplier);
    info.SetSymbolName(fConnector.articleNumber);
    // Two symbols are imported for one article, with the same SymbolInfo: this one and the one
    // asked for with "-S".
    ImportChosenSymbol(info, TXString());
    ImportChosenSymbol(info, "-S");
}

WorldPt3 LWWorktopSawTool::CursorPoint() const
{
    WorldPt3 p{0, 0, 0};
    Tools().GetCurrentToolPoint(p);
    return p;
}

VWObjectHandle LWWorktopSawTool::WorktopUnderCursor() const
{
    const VWObjectHandle object(Tools().ObjectUnderCursor());
    // Other objects under the cursor count as nothing, so callers need only test whether the
    // handle is set.
    return IsWorktop(object) ? object : VWObjectHandle();
}

int32_t LWWorktopSawTool::GetCursor()
{
    LoadState();
    const VWObjectHandle under = WorktopUnderCursor();
    if (under.IsSet()) {
        ResetWorktopIfComplete(under);
        // The host asks for the cursor again and again. The flag keeps a worktop from getting
        // another temporary polygon each time.
        if (!WorktopSnapGeometryCache(under).IsSnapGeometryShown())
            PrepareSnapGeometry(under);
    }
    int32_t cursor = kCursorCut;
    // Only edit and delete look for a cut under the cursor; the cutting modes show one cursor
    // everywhere.
    if (fCutMode == WorktopSawToolData::kEdit || fCutMode == WorktopSawToolData::kDelete)
        cursor = IsCursorOverCut() ? kCursorOverCut : kCursorPick;
    Tools().SetToolCursor(cursor);
    SaveState();
    return cursor;
}

bool LWWorktopSawTool::IsSliceable(const VWObjectHandle& worktop) const
{
    return IsWorktop(worktop) && HasWorktopSideGeometry(worktop);
}

bool LWWorktopSawTool::WorktopMoved() const
{
    // Compares the live matrix with the one kept in the block. OnMouseMove stores the new matrix
    // when they differ, so one move is handled once.
    return Worktop().IsSet() && !SameMatrix(Worktop().GetMatrix(), fData->GetMatrix());
}

void LWWorktopSawTool::ChooseWorktopOnFirstClick()
{
    // Only the first click may choose a worktop; the second belongs to the worktop already chosen,
    // even if it lands on another.
    if (Tools().GetToolPointCount() != 1)
        return;
    fData->SetWorktop(VWObjectHandle());
    const VWObjectHandle under = WorktopUnderCursor();
    // Clicking the current worktop again changes nothing, which spares the reset and rebuild in
    // MakeCurrentWorktop.
    if (under.IsSet() && under.GetHandle() != Worktop().GetHandle())
        MakeCurrentWorktop(under);
}

void LWWorktopSawTool::MakeCurrentWorktop(const VWObjectHandle& worktop)
{
    // The connector settings belong to the tool, not to the worktop: they stay.
    const WorktopConnectorSettings connector = fConnector;
    const int16_t cutMode = fCutMode, button = fModeButton;
    // Reset also clears what belongs to the tool's whole run. Without this copy SetDown could not
    // give the user's plane back.
    WorldPt3 plane[4];
    for (int i = 0; i < 4; ++i)
        plane[i] = fSavedPlane[i];
    // These handles must outlive the change of worktop, or RemoveTemporaryObjects could no longer
    // delete the polygons made for earlier ones.
    const std::vector<MCObjectHandle> temporary = fTemporary;
    fData->Reset();
    fData->SetWorktop(worktop);
    fData->TakeWorktopGeometry(worktop, true);
    // Overwrites the members, so the copies taken above are put back after it and not before.
    LoadState();
    fConnector = connector;
    fCutMode = cutMode;
    fModeButton = button;
    for (int i = 0; i < 4; ++i)
        fSavedPlane[i] = plane[i];
    fTemporary = temporary;
    fFrames.BuildFrames();
    Host().Traversal().DeselectAll();
    Doc().SetSelected(worktop.GetHandle(), true);
    fData->SetWorktop(worktop);
    PlaceWorkingPlane();
    // An unset handle stands for the current worktop here.
    PrepareSnapGeometry(VWObjectHandle());
    HostVariable460On();
    Doc().SetSelected(worktop.GetHandle(), true);
}

void LWWorktopSawTool::PrepareSnapGeometry(const VWObjectHandle& worktop)
{
    const VWObjectHandle w = worktop.IsSet() ? worktop : Worktop();
    if (!w.IsSet())
        return;
    // Noted before a polygon is created, so that the worktop's selection can be set again at the
    // end.
    const bool selected = Worktop().IsSet() && Doc().IsSelected(Worktop().GetHandle());
    LWWorktopEdges edges(w);
    edges.Update();
    if (const VWPolyLine3D* outline = edges.GetOutline()) {
        // The outline is in the worktop's own coordinates. A copy is moved into the drawing, so
        // the outline held by edges stays as it is.
        VWPolyLine3D mapped(*outline);
        mapped.Transform(w.GetMatrix());
        // The new polygon is recorded at once, because fTemporary is the list by which it is
        // deleted later.
        if (MCObjectHandle polygon = mapped.CreateHostPolygon(true))
            fTemporary.push_back(polygon);
        WorktopSnapGeometryCache(w).SetSnapGeometryShown(true);
    }
    if (selected) {
        Doc().SetSelected(Worktop().GetHandle(), true);
        fData->SetWorktop(Worktop());
    }
}

void LWWorktopSawTool::RemoveTemporaryObjects()
{
    for (MCObjectHandle object : fTemporary)
        Doc().DeleteObject(object, false);
    fTemporary.clear();
    // Worktops are gathered first and changed after the traversal, so nothing is altered while the
    // drawing is being walked.
    std::vector<VWObjectHandle> shown;
    Host().Traversal().Traverse(TraversalCode::kDrawingAndSymbols, [&](MCObjectHandle h) {
        const VWObjectHandle object(h);
        if (IsWorktop(object) && WorktopSnapGeometryCache(object).IsSnapGeometryShown())
            shown.push_back(object);
        return false;
    });
    // Once the polygons are gone the flags must go too, or GetCursor would take the snap geometry
    // as present and not make it again.
    for (const VWObjectHandle& object : shown)
        WorktopSnapGeometryCache(object).SetSnapGeometryShown(false);
}

int32_t LWWorktopSawTool::OnPointAdded()
{
    LoadState();
    ChooseWorktopOnFirstClick();
    const VWObjectHandle worktop = Worktop();
    // A missing or unsuitable worktop ends the attempt: the host's points are cleared as well, so
    // the next click counts as a first one.
    if (!worktop.IsSet() || !IsSliceable(worktop)) {
        if (worktop.IsSet())
            ShowInformMessagePair(kMsgSawOneEdge, kMsgSawCreateOnUnits);
        else
            ShowInformMessagePair(kMsgSawNoWorktop, kMsgSawSelectOneWorktop);
        ClearPoints();
        SaveState();
        return ToolAnswer::kNone;
    }
    // One click is enough here. Complete looks up the cut under the cursor itself and needs no
    // stored point.
    if (fCutMode == WorktopSawToolData::kEdit || fCutMode == WorktopSawToolData::kDelete) {
        SaveState();
        return kActionComplete;
    }
    int32_t answer = ToolAnswer::kNone;
    const int32_t count = Tools().GetToolPointCount();
    WorldPt3 point{0, 0, 0}, target{0, 0, 0};
    Tools().GetToolPoint(count - 1, point);
    if (count == 1) {
        // AcceptClickPoint also moves point onto the vertex when it lies in a corner frame. A
        // refused click changes none of the stored points or flags.
        if (AcceptClickPoint(point, target)) {
            fFirstPoint = target;
            fFirstPointSet = true;
            // Remembers which corner was hit; GuidedEndFromVertex later uses it to find the two
            // sides that meet there.
            fHitIndex = fFrames.CornerFrameIndex(target);
            WorldPt3 far = target;
            fFrames.ComputeCutLine(target, far);
            fFrames.PreviewFirstCut();
        } else {
            answer = ToolAnswer::kRefuseClick;
        }
    } else if (count == 2) {
        if (AcceptClickPoint(point, target)) {
            fSecondPoint = target;
            fSecondPointSet = true;
            if (fCutMode == WorktopSawToolData::kGuided) {
                WorldPt3 end = fSecondPoint;
                // In guided mode the second click steers the cut and the end is computed. From a
                // corner the cursor's direction decides; from an edge the plan distance between
                // the clicks gives the length, so clicks 300 and 400 apart in x and y give 500. If
                // no end is found, the clicked point stays.
                const bool found = fFrames.IsInCornerFrame(fFirstPoint)
                                       ? GuidedEndFromVertex(end, point, fFirstPoint)
                                       : GuidedEndFromEdge(end, PointDistance(Plan(fFirstPoint), Plan(point)));
                if (found)
                    fSecondPoint = end;
            }
            fFrames.DeletePreview();
            answer = kActionComplete;
        } else {
            answer = ToolAnswer::kRefuseClick;
        }
    }
    ShowHelp();
    SaveState();
    return answer;
}

void LWWorktopSawTool::OnPointRemoved()
{
    LoadState();
    fData->SetWorktop(VWObjectHandle());
    if (Worktop().IsSet()) {
        // The host tells of the pop before the point goes.
        const int32_t left = Tools().GetToolPointCount() - 1;
        // With two points the count left is 1 and only the second flag falls; with one point it is
        // 0 and the cut starts over with fresh frames and no hit corner.
        if (left <= 0) {
            fFirstPointSet = false;
            fHitIndex = -1;
            fFrames.BuildFrames();
            fFrames.DeletePreview();
        } else if (left == 1) {
            fSecondPointSet = false;
        }
        SelectWorktop();
    }
    ShowHelp();
    SaveState();
}

bool LWWorktopSawTool::AcceptClickPoint(WorldPt3& point, WorldPt3& target)
{
    // Snapping comes before the test, so both parameters leave with the snapped position. A point
    // in neither kind of frame is refused.
    SnapToVertex(point);
    target = point;
    return fFrames.IsInCornerFrame(point) || fFrames.IsInEdgeFrame(point);
}

void LWWorktopSawTool::SnapToVertex(WorldPt3& point) const
{
    if (fFrames.IsInCornerFrame(point))
        point = fFrames.SnapCornerPoint(point);
}

double LWWorktopSawTool::DirectionAngle(const WorldPt3& a, const WorldPt3& b)
{
    // The arguments are swapped on the way: callers name the far point first and the origin
    // second, as in DirectionAngle(cursor, start). The :: is needed because the member of the same
    // name hides the free function.
    return ::DirectionAngle(Plan(b), Plan(a));
}

bool LWWorktopSawTool::GuidedEndFromVertex(WorldPt3& end, const WorldPt3& cursor, const WorldPt3& start)
{
    if (!fFrames.IsInCornerFrame(start))
        return false;
    // e is the default end that belongs to the corner. It is the answer inside the cone and the
    // fallback wherever a side gives no better one.
    WorldPt3 e = start;
    fFrames.CornerCut(start, e, fHitIndex);
    // The cursor's turn from the default direction, within -180..180: raw angles jump at due west, and a
    // default near it would lose the half of its cone across the jump.
    const double turn = TurnFrom(DirectionAngle(e, start), DirectionAngle(cursor, start));
    // The limit itself still belongs to the cone, and within it the cursor has no influence on the
    // end.
    if (IsLessOrNearlyEqual(std::fabs(turn), kGuidedCone)) {
        end = e;
        return true;
    }
    // Counter-clockwise of the cone lies the side that ends at the vertex, clockwise the one that starts there.
    int32_t i = fHitIndex;
    // Side i starts at vertex i, so the side ending there has the index before, wrapping at 0.
    // With four sides and corner 0, a positive turn picks side 3 and a negative one side 0.
    if (turn > 0)
        i = fHitIndex <= 0 ? fFrames.EdgeCount() - 1 : fHitIndex - 1;
    const VWPolyLine3D edge = fFrames.EdgePath(i);
    // Only a straight side with exactly two points can be followed; for another path the default
    // end is used.
    if (edge.GetVertexCount() != 2) {
        end = e;
        return true;
    }
    // The sides are in drawing coordinates already.
    const WorldPt3 t0 = edge.GetVertexPoint(0), t1 = edge.GetVertexPoint(1);
    const double a01 = DirectionAngle(t1, t0), a10 = DirectionAngle(t0, t1);
    // Both directions are taken, because the side may run towards the start or away from it.
    const double ac = DirectionAngle(cursor, start), ar = DirectionAngle(start, cursor);
    auto same = [](double x, double y) { return std::fabs(x - y) <= kTolerance; };
    // With the cursor on the side itself the cut runs the whole side, to the end that is not the
    // start. For a side from (0, 0) to (600, 0), a start at (0, 0) and the cursor at (200, 0), the
    // end is (600, 0).
    if (OnSegmentWithin(Plan(cursor), Plan(t0), Plan(t1), kTolerance)) {
        if (same(a01, ac) || same(a01, ar))
            end = PointsNearlyEqual(Plan(t0), Plan(start), kTolerance) ? t1 : t0;
        else if (same(a10, ac) || same(a10, ar))
            end = PointsNearlyEqual(Plan(t1), Plan(start), kTolerance) ? t0 : t1;
        else
            end = e;
        return true;
    }
    // Off the side, the cursor only decides which side is used; the length is the default one.
    fFrames.EdgeCut(start, end, i, WorktopClickFrameHandler::kDefaultCutLength);
    return true;
}

bool LWWorktopSawTool::GuidedEndFromEdge(WorldPt3& end, double length)
{
    // Works from fFirstPoint, which must be set before the call. When that point is in no edge
    // frame, end is left untouched.
    const int32_t index = fFrames.EdgeFrameIndex(fFirstPoint);
    if (index < 0)
        return false;
    fFrames.EdgeCut(fFirstPoint, end, index, length);
    return true;
}

int32_t LWWorktopSawTool::OnFinishAtPoint()
{
    const int32_t count = Tools().GetToolPointCount();
    // Finishing needs a point to work from; with another count the state is not even loaded.
    if (count != 1 && count != 2)
        return ToolAnswer::kNone;
    LoadState();
    WorldPt3 p{0, 0, 0};
    Tools().GetToolPoint(count - 1, p);
    SnapToVertex(p);
    // The last point given becomes both start and end, even when two points exist, and the guided
    // rules below then work out an end.
    fFirstPoint = fSecondPoint = p;
    fFirstPointSet = fSecondPointSet = true;
    fHitIndex = fFrames.CornerFrameIndex(p);
    // In expert mode the two points stay equal, which ApplyCut later refuses as a cut of no
    // length.
    if (fCutMode == WorktopSawToolData::kGuided) {
        WorldPt3 end = p;
        if (fFrames.IsInCornerFrame(p) ? GuidedEndFromVertex(end, p, fFirstPoint)
                                        : fFrames.IsInEdgeFrame(p) &&
                                              GuidedEndFromEdge(end, WorktopClickFrameHandler::kDefaultCutLength))
            fSecondPoint = end;
    }
    SaveState();
    return kActionComplete;
}

void LWWorktopSawTool::OnMouseMove()
{
    LoadState();
    if (WorktopMoved()) {
        // The matrix is stored first, then the geometry is taken again and loaded, since the
        // frames would otherwise still lie where the worktop was before.
        fData->SetMatrix(Worktop().GetMatrix());
        fData->TakeWorktopGeometry(Worktop(), true);
        LoadState();
        fFrames.BuildFrames();
        fConnectors.Clear();
        ReadConnectors(fConnectors);
        SelectWorktop();
    }
    ShowHelp();
    if ((fCutMode == WorktopSawToolData::kGuided || fCutMode == WorktopSawToolData::kExpert) && Worktop().IsSet()) {
        const WorldPt3 cursor = CursorPoint();
        const VWObjectHandle under(Tools().ObjectUnderCursor());
        fFrames.HighlightEdge(cursor);
        const bool onFrames = fFrames.IsInCornerFrame(cursor) || fFrames.IsInEdgeFrame(cursor);
        const bool onePoint = Tools().GetToolPointCount() == 1;
        // Before the first click a preview appears only over a frame of the current worktop. After
        // it the preview follows the cursor anywhere.
        if (onePoint || (under.GetHandle() == Worktop().GetHandle() && onFrames)) {
            WorldPt3 computed = cursor;
            // Has to precede the call of CutAngle below, which asks the same frames for the angle.
            fFrames.ComputeCutLine(cursor, computed);
            DrawPreview(cursor, computed, fFrames.CutAngle());
        }
    } else {
        HighlightCutUnderCursor();
    }
    SaveState();
}

void LWWorktopSawTool::DrawPreview(const WorldPt3& hover, const WorldPt3& computed, double snapAngle)
{
    PlaceWorkingPlane();
    // Without a first point the hovered position itself is shown as the start of a possible cut.
    if (!fFirstPointSet) {
        DrawCutFace(hover, computed);
        return;
    }
    const double a = DirectionAngle(hover, fFirstPoint);
    if (fCutMode == WorktopSawToolData::kGuided)
        DrawGuidedPreview(hover, fFirstPoint);
    else
        DrawExpertPreview(fFirstPoint, a, snapAngle);
}

// Uses the same two functions as the clicks, so the preview follows the rules of the real cut,
// except that from an edge it shows the default length. A start in neither frame draws nothing.
void LWWorktopSawTool::DrawGuidedPreview(const WorldPt3& cursor, const WorldPt3& start)
{
    WorldPt3 end = start;
    bool found = false;
    if (fFrames.IsInCornerFrame(start))
        found = GuidedEndFromVertex(end, cursor, start);
    else if (fFrames.IsInEdgeFrame(start))
        found = GuidedEndFromEdge(end, WorktopClickFrameHandler::kDefaultCutLength);
    if (found)
        DrawCutFace(start, end);
}

void LWWorktopSawTool::DrawExpertPreview(const WorldPt3& start, double a, double b) const
{
    const double z = start.z, d = PreviewDepth(start);
    const double length = WorktopClickFrameHandler::kDefaultCutLength;
    // A standing rectangle is set up along +y at the start and turned afterwards. The corners are
    // listed so that a line from start through all four closes the outline.
    WorldPt3 c[4] = {WorldPt3(start.x, start.y + length, z), WorldPt3(start.x, start.y + length, z + d),
                     WorldPt3(start.x, start.y, z + d), WorldPt3(start.x, start.y, z)};
    for (WorldPt3& p : c) {
        p = TurnAbout(p, start, -b);
        // For a nonzero a the two turns add up to a - 90, which brings the side along +y, itself
        // at 90 degrees, to the angle a. With a = 30 and b = 50 the turns are -50 and -10,
        // together -60, and 90 - 60 is 30.
        if (a != 0)
            p = TurnAbout(p, start, b + a - 90);
    }
    DrawOutline(start, c[0], c[1], c[2], c[3]);
}

void LWWorktopSawTool::DrawCutFace(const WorldPt3& p, const WorldPt3& q) const
{
    IHostApplication& app = Host().Application();
    int16_t savedA = 0, savedB = 0;
    // The results tell whether there was a value to save; only then is the preference written back
    // after drawing.
    const bool hadA = app.GetPreference(HostPreference::kInteractivePreferenceA, savedA);
    const bool hadB = app.GetPreference(HostPreference::kInteractivePreferenceB, savedB);
    app.SetPreference(HostPreference::kInteractivePreferenceA, kPreviewFaceA);
    app.SetPreference(HostPreference::kInteractivePreferenceB, kPreviewFaceB);
    const double d = PreviewDepth(p);
    // The face stands on the line from p to q, and p is given again as the fifth point to close
    // it.
    DrawOutline(p, q, Raised(q, d), Raised(p, d), p);
    if (hadA)
        app.SetPreference(HostPreference::kInteractivePreferenceA, savedA);
    if (hadB)
        app.SetPreference(HostPreference::kInteractivePreferenceB, savedB);
}

void LWWorktopSawTool::DrawOutline(const WorldPt3& p1, const WorldPt3& p2, const WorldPt3& p3, const WorldPt3& p4,
                                   const WorldPt3& p5)
{
    IHostTools& tools = Tools();
    // In an unrotated view a single line is enough, because the upright face seen from above falls
    // onto its lower edge.
    if (!tools.IsViewRotated()) {
        tools.DrawFeedbackLine(p1, p2);
        return;
    }
    tools.DrawFeedbackLine3D(p1, p2);
    tools.DrawFeedbackLine3D(p2, p3);
    tools.DrawFeedbackLine3D(p3, p4);
    tools.DrawFeedbackLine3D(p4, p5);
}

double LWWorktopSawTool::PreviewDepth(const WorldPt3& p) const
{
    const double h = fData->GetThickness();
    const double dz = p.z - fData->GetOriginZ();
    // The face must reach through the worktop from whichever side p lies on. With a thickness of
    // 38 and an origin at 0, a point at height 38 gets -38 and one at height 0 gets 38.
    return dz != 0 && dz == h ? -h : h;
}

void LWWorktopSawTool::CutCorners(const WorktopSawCut& cut, WorldPt3 (&corners)[4]) const
{
    // s is the unit direction of the cut and n its normal to the left; w is half the connector's
    // width and h its height.
    WorldPt s = NormalizedPoint(Plan(cut.end) - Plan(cut.start));
    const WorldPt n(-s.y, s.x);
    double w = 0, h = 0;
    // The cut's name is its number, and the connector with that number names the symbol to
    // measure. The search uses fConnectors as last read, not the worktop's records.
    const TXString symbol = LWWorktopConnectorsList::FindConnectorNumbered(fConnectors.ToEntries(),
                                                                             CutNumberOf(cut.name))
                                .GetArticle();
    // Without a symbol, a named object or a bounding box, w and h stay 0 and the four corners fall
    // onto the cut's line.
    if (MCObjectHandle object = symbol.IsEmpty() ? nullptr : Doc().GetNamedObject(symbol)) {
        WorldCube box;
        if (Doc().Get3DBounds(object, box) && !box.IsEmpty()) {
            w = (box.maxX - box.minX) / 2;
            h = box.maxZ - box.minZ;
        }
    }
    const TransformMatrix m = Worktop().IsSet() ? Worktop().GetMatrix() : TransformMatrix();
    // Order: start left, start right, end left, end right. A cut from (0, 0) to (100, 0) with a
    // symbol 20 wide and 30 high gives (0, 10), (0, -10), (100, 10) and (100, -10), all at height
    // 30, before the worktop's matrix is applied.
    const WorldPt3 raw[4] = {WorldPt3(cut.start.x + n.x * w, cut.start.y + n.y * w, h),
                             WorldPt3(cut.start.x - n.x * w, cut.start.y - n.y * w, h),
                             WorldPt3(cut.end.x + n.x * w, cut.end.y + n.y * w, h),
                             WorldPt3(cut.end.x - n.x * w, cut.end.y - n.y * w, h)};
    for (int i = 0; i < 4; ++i)
        corners[i] = m.TransformPoint(raw[i]);
}

std::vector<WorldPt3> LWWorktopSawTool::CutFootprint(const WorktopSawCut& cut) const
{
    WorldPt3 c[4];
    CutCorners(cut, c);
    // The last two corners change places so that the points run round the rectangle; in the order
    // of CutCorners its sides would cross.
    return {c[0], c[1], c[3], c[2]};
}

TXString LWWorktopSawTool::CutNameUnderCursor() const
{
    if (!Worktop().IsSet())
        return TXString();
    const WorldPt cursor = Plan(CursorPoint());
    // Where footprints overlap, the cut stored first is the one found.
    for (const WorktopSawCut& cut : LoadCuts(Worktop())) {
        // Points 0 and 2 are opposite corners. At zero width they are the cut's start and end, and
        // otherwise their diagonal lies inside the footprint, so the line test below adds nothing
        // there.
        const std::vector<WorldPt3> footprint = CutFootprint(cut);
        // A cut whose connector symbol is missing has no width: a point on its line still finds it.
        if (PolygonHoldsPoint(footprint, cursor, true) ||
            OnSegmentWithin(cursor, Plan(footprint[0]), Plan(footprint[2]), kTolerance))
            return cut.name;
    }
    return TXString();
}

bool LWWorktopSawTool::IsCursorOverCut() const { return !CutNameUnderCursor().IsEmpty(); }

void LWWorktopSawTool::HighlightCutUnderCursor() const
{
    if ((fCutMode != WorktopSawToolData::kEdit && fCutMode != WorktopSawToolData::kDelete) || !IsCursorOverCut())
        return;
    const TXString name = CutNameUnderCursor();
    for (const WorktopSawCut& cut : LoadCuts(Worktop())) {
        if (cut.name != name)
            continue;
        WorldPt3 c[4];
        CutCorners(cut, c);
        // The upper four points follow CutCorners, but the lowered ones come in the order 2, 0, 1,
        // 3. DrawBoxEdges gets them by position, so keep both orders.
        const WorldPt3 points[8] = {c[0], c[1], c[2], c[3], Raised(c[2], -kHighlightDepth), Raised(c[0], -kHighlightDepth),
                                    Raised(c[1], -kHighlightDepth), Raised(c[3], -kHighlightDepth)};
        DrawBoxEdges(points);
        return;
    }
}

void LWWorktopSawTool::Complete()
{
    LoadState();
    // A click beside every cut in the edit or delete mode changes nothing and leaves no undo step.
    const bool picking = fCutMode == WorktopSawToolData::kEdit || fCutMode == WorktopSawToolData::kDelete;
    if (picking && CutNameUnderCursor().IsEmpty()) {
        SaveState();
        return;
    }
    IHostUndo& undo = Host().Undo();
    // The undo event is opened and the worktop registered before the first change, so that its
    // former state is the one recorded.
    undo.PrepareUndo(UndoKind::kObjectEdit, GetDialogCommandTitleString(kTitleSliceWorktop));
    if (Worktop().IsSet())
        undo.AddBeforeChange(Worktop().GetHandle());
    fData->SetWorktop(VWObjectHandle());
    const VWObjectHandle worktop = Worktop();
    if (fCutMode == WorktopSawToolData::kGuided || fCutMode == WorktopSawToolData::kExpert) {
        // The second point's flag is never loaded back: the block's copy says whether it was set.
        if (worktop.IsSet() && fFirstPointSet && fData->secondPointSet) {
            if (IsSliceable(worktop)) {
                // A cut of no length is none: the last stored cut must not take its connectors again.
                if (ApplyCut()) {
                    // The new cut is already stored at this point. The connectors follow and are
                    // read back, because CutCorners takes the symbol for a cut from fConnectors.
                    RegenerateWorktop();
                    PlaceConnectorsOnLastCut();
                    ReadConnectors(fConnectors);
                }
            } else {
                ShowInformMessagePair(kMsgSawOneEdge, kMsgSawCreateOnUnits);
            }
        }
        // Cleared whether or not a cut was made, so that points from a refused attempt cannot slip
        // into the next one.
        fFirstPointSet = fSecondPointSet = false;
        fData->secondPointSet = 0;
        fHitIndex = -1;
    } else if (fCutMode == WorktopSawToolData::kEdit) {
        EditCut(CutNameUnderCursor());
    } else if (fCutMode == WorktopSawToolData::kDelete) {
        DeleteCut(CutNameUnderCursor());
    }
    // A step in which nothing happened leaves no trace.
    undo.EndOrDiscardUndoEvent();
    ShowHelp();
    SaveState();
}

bool LWWorktopSawTool::ApplyCut()
{
    const VWObjectHandle worktop = Worktop();
    // Both clicks on one point make no cut.
    if (PointsNearlyEqual(Plan(fFirstPoint), Plan(fSecondPoint), kTolerance))
        return false;
    // Stored cuts are in the worktop's own coordinates.
    const TransformMatrix inverse = worktop.GetMatrix().Inverse();
    // Start and end are turned back with the inverse matrix and flattened to height 0, so a cut is
    // a line in the worktop's own plan.
    WorldPt3 start = inverse.TransformPoint(fFirstPoint), end = inverse.TransformPoint(fSecondPoint);
    start.z = end.z = 0;
    LWWorktopEdges edges(worktop);
    edges.Update();
    WorktopPieces processor(worktop, &edges, false);
    WorktopSawCut fresh;
    fresh.start = start;
    fresh.end = end;
    // SplitByCuts works on this copy, which leaves fresh as it was clicked.
    WorktopSawCuts one{fresh};
    VWPolyLineList scratch;
    processor.SplitByCuts(scratch, one);
    WorktopSawCache cache(worktop);
    // Stored for the moment so that the cut receives a name and stands last among the loaded cuts.
    cache.AddCut(fresh);
    WorktopSawCuts cuts = LoadCuts(worktop);
    if (!cuts.empty()) {
        const TXString name = cuts.back().name;
        // The processed copy takes the place of the last cut but keeps the name just given, and
        // the search for dependent cuts below sees it in that form.
        cuts.back() = one.front();
        cuts.back().name = name;
    }
    processor.RemoveDependentCuts(cuts);
    // Takes the new cut out again, leaving only older cuts to be rewritten and numbered. If one of
    // three older cuts was dropped as dependent, two are saved here and the new one is added after
    // them as the third.
    if (!cuts.empty())
        cuts.pop_back();
    WorktopSawCache rewrite(worktop);
    // The old records go before the shortened list is saved, so that a dropped cut does not remain
    // among them.
    rewrite.RemoveAllRecords();
    rewrite.ReplaceCuts(cuts);
    rewrite.Renumber();
    rewrite.SaveAll();
    // The clicked line is stored, not the processed copy. It must be the last cut, since
    // PlaceConnectorsOnLastCut takes cuts.back().
    WorktopSawCache(worktop).AddCut(fresh);
    return true;
}

void LWWorktopSawTool::PlaceConnectorsOnLastCut()
{
    const VWObjectHandle worktop = Worktop();
    const WorktopSawCuts cuts = LoadCuts(worktop);
    if (cuts.empty())
        return;
    LWWorktopEdges edges(worktop);
    edges.Update();
    WorktopPieces processor(worktop, &edges, false);
    // The index of the last cut, counted from 0, also serves as its connectors' number: with three
    // cuts it is 2.
    const int16_t n = int16_t(cuts.size() - 1);
    WorktopPieces::ConnectorSettings settings;
    settings.articleId = fConnector.articleNumber;
    settings.distances = fConnector.distances;
    settings.quantity = int16_t(fConnector.quantity);
    WorktopAccessoryEntries placed;
    processor.PlaceConnectorsOnCut(cuts, cuts.back(), n, settings, placed);
    // A cut that runs along the outline joins no two pieces, so its connectors are worked out but
    // not stored.
    if (!RunsAlongOutline(cuts.back(), edges.GetOutline()))
        LWWorktopConnectorsList(worktop).AppendAllNumbered(placed, n);
    RegenerateWorktop();
    fData->SetWorktop(worktop);
    SelectWorktop();
}

void LWWorktopSawTool::ReadConnectors(ContourRecordList& array) const
{
    // Cleared before the worktop is tested, so that without one the list ends up empty and does
    // not keep another worktop's connectors.
    array.Clear();
    if (!Worktop().IsSet())
        return;
    WorktopAccessoryEntries entries;
    LWWorktopConnectorsList(Worktop()).ReadAll(entries);
    array.Assign(entries);
}

void LWWorktopSawTool::RegenerateWorktop() const
{
    if (Worktop().IsSet())
        VWObjectHandle(Worktop()).Reset();
}

void LWWorktopSawTool::EditCut(const TXString& name)
{
    if (!IsCursorOverCut() || name.IsEmpty())
        return;
    ContourRecordList array;
    ReadConnectors(array);
    // Kept beside the edited copy so that the two can be compared after the dialog.
    const WorktopAccessoryEntry unchanged =
        LWWorktopConnectorsList::FindConnectorNumbered(array.ToEntries(), CutNumberOf(name));
    WorktopAccessoryEntry edited = unchanged;
    // The dialog is a registered service. If none is registered the call is skipped and the step
    // ends without a change.
    const bool ok = WorktopSawServices::RunAccessoryDialog().IsRegistered() &&
                    WorktopSawServices::RunAccessoryDialog()(edited, true);
    // Confirming without a change writes nothing, so Complete can discard its undo event.
    if (ok && AccessoryChanged(&unchanged, &edited)) {
        ApplyConnectorEdit(Worktop(), edited);
        ReadConnectors(fConnectors);
        RegenerateWorktop();
    }
    PlaceWorkingPlane();
}

void LWWorktopSawTool::ApplyConnectorEdit(const VWObjectHandle& worktop, const WorktopAccessoryEntry& edited)
{
    LWWorktopConnectorsList list(worktop);
    WorktopAccessoryEntries entries;
    // All connectors are read before RemoveAllConnectors below, because the list is written back
    // from these entries.
    list.ReadAll(entries);
    const int16_t number = edited.GetConnectorNumber();
    // The edited entry replaces every connector entry with its number, so one pass through the
    // dialog applies to the whole cut. Entries with other names or numbers stay as read.
    for (WorktopAccessoryEntry& e : entries)
        if (IsConnectorEntryName(e.GetName()) && e.GetConnectorNumber() == number)
            e = edited;
    LWWorktopEdges edges(worktop);
    edges.Update();
    WorktopPieces processor(worktop, &edges, false);
    WorktopSawCuts cuts = LoadCuts(worktop);
    // Goes over the entries with the present cuts after the replacement, so that what is written
    // back already reflects the edit.
    processor.PlaceJointConnectors(cuts, entries);
    list.RemoveAllConnectors();
    // The entries may belong to several cuts, so -1 is passed where PlaceConnectorsOnLastCut gives
    // the number of its one cut.
    list.AppendAllNumbered(entries, -1);
}

void LWWorktopSawTool::DeleteCut(const TXString& name)
{
    const VWObjectHandle worktop = Worktop();
    WorktopSawCache cache(worktop);
    cache.LoadAll();
    // Nothing is written unless there are cuts, a name was given and the cursor is still over a
    // cut.
    if (cache.GetCuts().empty() || !IsCursorOverCut() || name.IsEmpty())
        return;
    ContourRecordList array;
    ReadConnectors(array);
    WorktopAccessoryEntries connectors = array.ToEntries();
    // The connectors are handed over together with the name, and the list that comes back replaces
    // the stored one. Cut and connectors have to change together because they are matched by
    // number.
    cache.RemoveCutNamed(name, connectors);
    LWWorktopConnectorsList list(worktop);
    list.RemoveAllConnectors();
    list.AppendAllNumbered(connectors, -1);
    RegenerateWorktop();
}
