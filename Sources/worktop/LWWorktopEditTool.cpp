/*
 * Runs the interactive tool that inserts, deletes and edits a worktop's accessories by mouse
 * clicks. Between the host's calls the mode, the chosen accessory, the current worktop and its
 * accessory list live in the block behind fData, and the current worktop is taken from the
 * selection again and again. Clicks settle worktop and position first; completion then opens an
 * undo event and hands over to inserting, deleting or editing, which write the worktop's list,
 * read it back and reset the worktop. While the tool works the drawing plane sits at the worktop's
 * top, so activation has to save the user's plane before anything moves it.
 */
#include "worktop/LWWorktopEditTool.h"

#include <cmath>
#include <new>

#include "core/text/CommandTitles.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/CountertopInsertables.h"
#include "database/tables/Suppliers.h"
#include "frame/FrameHostServices.h"
#include "geometry/OutlinePolygons.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/LibraryImport.h"
#include "hostobjects/objects/SymbolInfo.h"
#include "hostobjects/objects/VWSelection.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTools.h"
#include "sdk/IHostTraversal.h"
#include "sdk/IHostUndo.h"
#include "worktop/LWWorktop.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopAccessoryPlacement.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopQueries.h"
#include "worktop/ZubehoerAuswahlDialog.h"

namespace {

// The value of the mode bar is used as the mode without translation, so the order of the images
// has to match the mode constants.
constexpr const char* kModeImages[] = {
    "lindwerk/Frontend/MBB_EditWorktop_Insert.png",
    "lindwerk/Frontend/MBB_EditWorktop_InsertReference.png",
    "lindwerk/Frontend/MBB_EditWorktop_Delete.png",
    "lindwerk/Frontend/MBB_EditWorktop_Edit.png",
};
constexpr const char* kOptionsImage = "Vectorworks/ModeViewBar/Options.png";
constexpr int32_t kModeGroup = 1;
// The default accessory when the settings name none.
constexpr const char* kDefaultSupplier = "1";
// The library file "1" names the ids of the symbol types and suppliers tables, not names.
constexpr const char* kLibraryById = "1";
// The preview box is drawn with the host's interactive setting at this value.
constexpr int16_t kPreviewDrawingValue = 21;

IHostTools& Tools() { return Host().Tools(); }
IHostDocument& Doc() { return Host().Document(); }

TXString Text(int16_t id) { return GetDialogControlString(id); }

WorldPt Plan(const WorldPt3& p) { return WorldPt(p.x, p.y); }

// Both axes must be placed by symbol; an entry with only one such axis counts as not placed by
// symbol.
bool BySymbol(const WorktopAccessoryEntry& e)
{
    return e.modeX == WorktopAccessoryEntry::kModeBySymbol && e.modeY == WorktopAccessoryEntry::kModeBySymbol;
}

// An empty or unknown name yields a default cube, so callers test IsEmpty before they use the
// numbers.
WorldCube SymbolBoundsOf(const TXString& name)
{
    const VWObjectHandle symbol(name.IsEmpty() ? nullptr : Doc().GetNamedObject(name));
    return symbol.IsSet() ? symbol.Get3DBounds() : WorldCube();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The block

WorktopEditToolData* LWWorktopEditTool::CreateData(void* block)
{
    // The data is constructed inside memory the caller supplies, so no allocation happens here and
    // a null block gives null data.
    if (!block)
        return nullptr;
    return new (block) WorktopEditToolData();
}

// Counterpart of CreateData: the destructor is called by hand because the memory belongs to the
// caller and must not be deleted here. The pointer is set to null, so a second call returns at
// once.
void LWWorktopEditTool::DisposeData(WorktopEditToolData*& data)
{
    if (!data)
        return;
    data->accessories.clear();
    data->~WorktopEditToolData();
    data = nullptr;
    // The remembered mode and accessory last from one activation to the next, but not beyond the
    // disposal of the block. By now the data is destroyed, so the reset must not read fData.
    if (HasProgramFolders())
        ResetSettingsFile();
}

void LWWorktopEditTool::RefreshToolDisplay() { Tools().ToolSettingsChanged(); }

// ---------------------------------------------------------------------------------------------
// Settings

void LWWorktopEditTool::LoadSettings()
{
    // The present value is passed along with each key as the fallback, so the data should hold
    // sensible values before this runs.
    DialogPreferencesReader reader(kSettingsFile);
    WorktopAccessoryEntry& a = fData->accessory;
    fData->mode = reader.GetShort("ButtonClicked", fData->mode);
    a.SetArticle(reader.GetText("Accessory", a.GetArticle()));
    a.SetSymbol(reader.GetText("AccessoryTemplet", a.GetSymbol()));
    a.SetDescription(reader.GetText("AccessoryDescription", a.GetDescription()));
    a.SetWidth(reader.GetDimension("AccessoryWidth", a.GetWidth()));
    a.SetLength(reader.GetDimension("AccessoryLength", a.GetLength()));
    a.SetHeight(reader.GetDimension("AccessoryHeight", a.GetHeight()));
    a.SetSupplier(reader.GetText("AccessorySupplier", a.GetSupplier()));
    a.SetType(reader.GetText("AccessoryType", a.GetType()));
    // A stored mode outside the range would select no case in EnterMode and leave the flags unset.
    // The check relies on kInsert being the lowest and kEdit the highest mode value.
    if (fData->mode < WorktopEditToolData::kInsert || fData->mode > WorktopEditToolData::kEdit)
        fData->mode = WorktopEditToolData::kInsert;
}

// Uses the same keys as LoadSettings and ResetSettingsFile; a key added to one of the three
// belongs in the other two as well.
void LWWorktopEditTool::SaveSettings() const
{
    const WorktopAccessoryEntry& a = fData->accessory;
    DialogPreferencesWriter writer(kSettingsFile, true);
    writer.SetShort("ButtonClicked", fData->mode);
    writer.SetText("Accessory", a.GetArticle());
    writer.SetText("AccessoryTemplet", a.GetSymbol());
    writer.SetText("AccessoryDescription", a.GetDescription());
    writer.SetDimension("AccessoryWidth", a.GetWidth());
    writer.SetDimension("AccessoryLength", a.GetLength());
    writer.SetDimension("AccessoryHeight", a.GetHeight());
    writer.SetText("AccessorySupplier", a.GetSupplier());
    writer.SetText("AccessoryType", a.GetType());
}

// Writes constants only and leaves the article empty, which is the state in which
// ApplyDefaultAccessory fills in the default at the next activation.
void LWWorktopEditTool::ResetSettingsFile()
{
    DialogPreferencesWriter writer(kSettingsFile, true);
    writer.SetShort("ButtonClicked", WorktopEditToolData::kInsert);
    for (const char* key : {"Accessory", "AccessoryTemplet", "AccessoryDescription"})
        writer.SetText(key, TXString());
    for (const char* key : {"AccessoryWidth", "AccessoryLength", "AccessoryHeight"})
        writer.SetInt(key, 0);
    for (const char* key : {"AccessorySupplier", "AccessoryType"})
        writer.SetText(key, TXString());
}

// An accessory remembered from the settings wins; the default is filled in only while the article
// is empty. It has to run after LoadSettings for that reason.
void LWWorktopEditTool::ApplyDefaultAccessory()
{
    WorktopAccessoryEntry& a = fData->accessory;
    if (!a.GetArticle().IsEmpty())
        return;
    const WorktopAccessoryEntry fresh = WorktopAccessoryEntry::NewWorktopAccessory();
    a.SetArticle(fresh.GetArticle());
    // The suffix must agree with the one ImportAccessorySymbols uses for its second symbol, so
    // article "X" goes with the symbol "X-S".
    a.SetSymbol(fresh.GetArticle() + "-S");
    a.SetSupplier(kDefaultSupplier);
    a.SetType(fresh.GetType());
    CountertopInsertables table;
    // The description comes from the database, not from the fresh entry; an article the table does
    // not know gets an empty text.
    a.SetDescription(table.FindById(a.GetArticle()) ? table.GetDescription() : TXString());
    a.SetWidth(fresh.GetWidth());
    a.SetLength(fresh.GetLength());
    a.SetHeight(fresh.GetHeight());
}

// An accessory needs two symbols, the one named after the article and the one with "-S". The
// result is true only if both imports succeed, and the second is not tried when the first fails.
bool LWWorktopEditTool::ImportAccessorySymbols()
{
    const WorktopAccessoryEntry& a = fData->accessory;
    if (a.GetArticle().IsEmpty())
        return false;
    SymbolInfo info(a.GetType(), a.GetSupplier());
    info.SetSymbolName(a.GetArticle());
    if (info.GetFile() == kLibraryById) {
        info.SetFolder(SymbolTypes().GetNameById(a.GetType()));
        info.SetFile(Suppliers().GetNameById(a.GetSupplier()));
    }
    return ImportChosenSymbol(info, TXString()) && ImportChosenSymbol(info, "-S");
}

// ---------------------------------------------------------------------------------------------
// Worktop and plane

void LWWorktopEditTool::TakeSelectedWorktop() { fData->currentWorktop = GetFirstSelectedWorktop(); }

// The list is emptied first, so without a worktop it ends up empty instead of keeping the entries
// of the previous one. Indexes into it are void after this call.
void LWWorktopEditTool::ReadAccessories()
{
    fData->accessories.clear();
    if (fData->currentWorktop.IsSet())
        LWWorktopAccessoryList(fData->currentWorktop).ReadAll(fData->accessories);
}

// The order matters: the data is reset first, then the selection decides the worktop, and the list
// comes last because it is read from that worktop.
void LWWorktopEditTool::ResetData()
{
    fData->Reset();
    TakeSelectedWorktop();
    if (fData->currentWorktop.IsSet())
        ResetWorktopIfComplete(fData->currentWorktop);
    ReadAccessories();
}

// Only the height of the plane follows the worktop; the origin stays at 0, 0 in plan. Without a
// current worktop the plane is left where it is.
void LWWorktopEditTool::SetPlaneToWorktopTop() const
{
    if (fData->currentWorktop.IsSet())
        Doc().SetPlaneOrigin(WorldPt3(0, 0, GetWorktopTopHeight(fData->currentWorktop)));
}

void LWWorktopEditTool::RestorePlane() const
{
    if (!fData->currentWorktop.IsSet())
        return;
    const WorldPt3* p = fData->savedPlane;
    WritePlaneState(FourPoints3D(p[0], p[1], p[2], p[3]));
}

// Tests the last tool point in plan against the worktop's outline, whose border counts as inside.
// Without a tool point the answer is false.
bool LWWorktopEditTool::IsClickOnWorktop(const VWObjectHandle& worktop) const
{
    if (!worktop.IsSet())
        return false;
    // Noted before the edges are updated and selected again at the end, because the tool finds its
    // current worktop through the selection.
    const VWObjectHandle selected = VWSelection::GetFirstSelected();
    WorldPt click(0, 0);
    const int32_t count = Tools().GetToolPointCount();
    const bool clicked = count > 0 && Tools().GetToolPoint2D(count - 1, click);
    LWWorktopEdges edges(worktop);
    edges.Update();
    bool inside = false;
    if (const VWPolyLine3D* outline = edges.GetOutline()) {
        // The outline is in the worktop's own coordinates and the click in those of the drawing,
        // so a copy is transformed; the outline held by the edges stays as it is.
        VWPolyLine3D mapped(*outline);
        mapped.Transform(worktop.GetMatrix());
        VWPolyLine plan;
        for (int16_t i = 0; i < mapped.GetVertexCount(); ++i)
            plan.AddVertex(Plan(mapped.GetVertexPoint(i)));
        inside = clicked && plan.ContainsPointOrOnOutline(click);
    } else {
        // A worktop without sides: its plan bounds.
        WorldRect r;
        inside = clicked && Doc().Get2DBounds(worktop.GetHandle(), r) && click.x >= r.left && click.x <= r.right &&
                 click.y >= r.bottom && click.y <= r.top;
    }
    if (selected.IsSet())
        Doc().SetSelected(selected.GetHandle(), true);
    return inside;
}

// The new worktop also has to become the selected one: the next callback takes the current worktop
// from the selection again and would otherwise lose this choice. It must be set before the list is
// read and the plane moved, as both start from it.
void LWWorktopEditTool::MakeCurrent(const VWObjectHandle& worktop)
{
    fData->currentWorktop = worktop;
    ReadAccessories();
    SetPlaneToWorktopTop();
    Host().Traversal().DeselectAll();
    Doc().SetSelected(worktop.GetHandle(), true);
    fData->currentWorktop = worktop;
}

// The selected worktop stays current unless the click really lies on a different one. The worktop
// under the cursor is only the last one passed over, hence the test of the click itself.
void LWWorktopEditTool::PickWorktop()
{
    TakeSelectedWorktop();
    const VWObjectHandle under = fData->worktopUnderCursor;
    const bool onUnder = under.IsSet() && IsClickOnWorktop(under);
    if (!fData->currentWorktop.IsSet()) {
        if (onUnder)
            MakeCurrent(under);
    } else if (onUnder && under.GetHandle() != fData->currentWorktop.GetHandle()) {
        MakeCurrent(under);
    }
}

// The handle is cleared after the deletion, so the method can be called from several places in a
// row without deleting twice.
void LWWorktopEditTool::DeleteReferenceMarker()
{
    if (fData->referenceMarker)
        Doc().DeleteObject(fData->referenceMarker, false);
    fData->referenceMarker = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Activation and modes

void LWWorktopEditTool::Activate(bool restore)
{
    // With restore set, the tool resumes with the data it had: only the plane, the mode bar and
    // the help text are built up again.
    if (!restore) {
        FourPoints3D plane;
        // The plane has to be read before SetPlaneToWorktopTop below moves it, since RestorePlane
        // writes these four points back.
        ReadPlaneState(plane);
        for (int i = 0; i < 4; ++i)
            fData->savedPlane[i] = plane.Get(i);
        RefreshToolDisplay();
        ResetData();
        LoadSettings();
        ApplyDefaultAccessory();
        if (!ImportAccessorySymbols()) {
            // The default or remembered accessory is not in the libraries: the dialog comes at the first click.
            ResetData();
        }
        // Comes after the import because the offset is measured on the symbol, which must be in
        // the drawing by then.
        UpdateReferenceOffset();
    }
    SetPlaneToWorktopTop();
    TXStringArray images;
    for (const char* image : kModeImages)
        images.Append(image);
    Tools().AddModeGroup(TXString(), images, fData->mode);
    Tools().AddModeImageButton(kOptionsImage);
    if (!restore) {
        Tools().SetModeValue(kModeGroup, fData->mode);
        EnterMode(fData->mode);
    }
    // The restored mode's own message, not always the insert one.
    ShowModeHelp();
}

// pickMode is tested first because entering the delete or edit mode leaves referenceMode as it
// was.
void LWWorktopEditTool::ShowModeHelp() const
{
    int16_t text = kCtlAccessoryInsertHelp;
    if (fData->pickMode)
        text = fData->deleteMode ? kCtlAccessoryDeleteHelp : kCtlAccessoryEditHelp;
    else if (fData->referenceMode)
        text = kCtlAccessoryReferenceHelp;
    Tools().SetHelpText(Text(text));
}

void LWWorktopEditTool::Deactivate(bool restore)
{
    // The user's plane comes back before the data that holds it goes.
    RestorePlane();
    // A temporary deactivation keeps data and marker so that Activate can resume. On a final one
    // the settings are saved before Clear, as they are taken from the data it empties.
    if (!restore) {
        SaveSettings();
        DeleteReferenceMarker();
        fData->Clear();
    }
}

// Translates the mode into the flags the other methods test: pickMode for deleting and editing,
// referenceMode for placing with two points. deleteMode has a meaning only while pickMode is set.
// An unknown mode changes nothing.
void LWWorktopEditTool::EnterMode(int16_t mode)
{
    switch (mode) {
    case WorktopEditToolData::kInsert:
        Tools().ClearToolPoints();
        DeleteReferenceMarker();
        fData->referenceMode = fData->pickMode = false;
        fData->accessory.ResetPlacement();
        fData->mode = mode;
        Tools().SetHelpText(Text(kCtlAccessoryInsertHelp));
        break;
    case WorktopEditToolData::kInsertByReference:
        fData->referenceMode = true;
        fData->accessory.ResetPlacement();
        fData->pickMode = false;
        fData->mode = mode;
        Tools().SetHelpText(Text(kCtlAccessoryReferenceHelp));
        break;
    case WorktopEditToolData::kDelete:
    case WorktopEditToolData::kEdit:
        fData->pickMode = true;
        Tools().ClearToolPoints();
        DeleteReferenceMarker();
        fData->deleteMode = mode == WorktopEditToolData::kDelete;
        fData->mode = mode;
        Tools().SetHelpText(Text(fData->deleteMode ? kCtlAccessoryDeleteHelp : kCtlAccessoryEditHelp));
        break;
    default: break;
    }
}

// Kind 1 is a change in the mode group and kind 2 a press on the options button; other kinds have
// no further effect.
void LWWorktopEditTool::ModeBarEvent(int32_t kind)
{
    TakeSelectedWorktop();
    // Cleared before the branch so that the options dialog opens as for inserting. For deleting
    // and editing, EnterMode sets it again.
    fData->pickMode = false;
    if (kind == 1) {
        EnterMode(int16_t(Tools().GetModeValue(kModeGroup)));
        return;
    }
    if (kind != 2)
        return;
    Tools().ClearToolPoints();
    DeleteReferenceMarker();
    fData->accessory.ResetPlacement();
    RunOptionsDialog();
    // The mode still tells where the tool came from, although pickMode has been cleared above.
    const int16_t mode = fData->mode;
    // From deleting or editing the tool goes back to inserting, the mode its bar then shows: a pick left
    // on behind the insert button would take away the accessory the next click meant to place.
    if (mode == WorktopEditToolData::kEdit || mode == WorktopEditToolData::kDelete) {
        Tools().SetModeValue(kModeGroup, WorktopEditToolData::kInsert);
        EnterMode(WorktopEditToolData::kInsert);
    }
}

// Cancelling leaves accessory and offset unchanged. Plane and tool display are set again in either
// case.
void LWWorktopEditTool::RunOptionsDialog()
{
    if (RunAccessoryDialog(&fData->accessory, fData->pickMode))
        UpdateReferenceOffset(&fData->accessory);
    SetPlaneToWorktopTop();
    RefreshToolDisplay();
}

// The entry is written only after OK, so callers can rely on an unchanged entry when the result is
// false.
bool LWWorktopEditTool::RunAccessoryDialog(WorktopAccessoryEntry* accessory, bool pick)
{
    if (!accessory)
        return false;
    ZubehoerAuswahlDialog dialog(pick);
    dialog.SetAccessory(ZubehoerAuswahlDialog::ChoiceOfEntry(*accessory));
    if (!dialog.Run())
        return false;
    dialog.ApplyToAccessory(*accessory);
    return true;
}

// The offset is the lower left corner of the symbol's bounds, taken separately for each axis
// placed by symbol. A symbol from -300 to 300 in x and from -250 to 250 in y gives (-300, -250)
// when both axes are. It starts at zero, so an empty name or a missing symbol leaves no offset
// from an earlier accessory.
void LWWorktopEditTool::UpdateReferenceOffset(const WorktopAccessoryEntry* replacement)
{
    fData->referenceOffset = WorldPt(0, 0);
    const TXString name = replacement ? replacement->GetArticle() : fData->accessory.GetArticle();
    if (name.IsEmpty())
        return;
    const WorldCube bounds = SymbolBoundsOf(name);
    if (bounds.IsEmpty())
        return;
    if (fData->accessory.modeX == WorktopAccessoryEntry::kModeBySymbol)
        fData->referenceOffset.x = bounds.minX;
    if (fData->accessory.modeY == WorktopAccessoryEntry::kModeBySymbol)
        fData->referenceOffset.y = bounds.minY;
}

// ---------------------------------------------------------------------------------------------
// Clicks

int32_t LWWorktopEditTool::AddPoint()
{
    // The count already includes the new click. The method answers with kRefuseClick, with
    // kActionComplete when the action can run, or with 0 to wait for more.
    const int32_t count = Tools().GetToolPointCount();
    // A refused click leaves the data as it was.
    const VWObjectHandle worktopBefore = fData->currentWorktop;
    const WorktopAccessoryEntries accessoriesBefore = fData->accessories;
    const auto refuse = [&] {
        fData->currentWorktop = worktopBefore;
        fData->accessories = accessoriesBefore;
        return kRefuseClick;
    };
    // Only the first click may change the worktop; a later one belongs to the placement already
    // begun.
    if (count == 1)
        PickWorktop();
    const VWObjectHandle worktop = fData->currentWorktop;
    if (!worktop.IsSet()) {
        ShowInformMessagePair(kMsgSawNoWorktop, kMsgSawSelectOneWorktop);
        return refuse();
    }
    // The second click of a plain insertion only gives the direction, so it may lie beside the
    // worktop. The other clicks have to hit it.
    const bool directionClick = count == 2 && !fData->referenceMode;
    if (!directionClick && !IsClickOnWorktop(worktop))
        return refuse();
    // Switched on only once the click has passed the checks above; RemovePoint and Complete switch
    // it off again.
    HostVariable460On();
    WorldPt3 click{0, 0, 0};
    Tools().GetToolPoint(count - 1, click);
    WorktopAccessoryEntry& a = fData->accessory;
    int32_t status = 0;
    if (fData->pickMode) {
        if (count == 1) {
            status = kActionComplete;
            DeleteReferenceMarker();
        }
    } else if (fData->referenceMode) {
        if (count == 1) {
            if (a.GetArticle().IsEmpty())
                RunOptionsDialog();
            // In this mode the first click is the reference point and the second the placement, so
            // the two points are set separately.
            a.reference = click;
            fData->firstClickTaken = true;
            WorldPt at(0, 0);
            Tools().GetCurrentToolPoint2D(at);
            fData->referenceMarker = Doc().CreateLocus2D(at);
            // The marker is deselected so that the selection, from which the current worktop is
            // taken, does not come to include it.
            if (fData->referenceMarker)
                Doc().SetSelected(fData->referenceMarker, false);
        } else if (count == 2) {
            a.placement = click;
            fData->secondClickTaken = true;
        }
    } else {
        // Noted before the dialog runs, because the dialog may fill in the article and this click
        // must still count as the one that opened it.
        const bool noAccessory = a.GetArticle().IsEmpty();
        if (count == 1) {
            // One click sets both points and both flags, after which the preview stands at this
            // point and only turns with the cursor.
            a.reference = a.placement = click;
            fData->firstClickTaken = fData->secondClickTaken = true;
        }
        if (noAccessory) {
            RunOptionsDialog();
            // The click that opened the dialog places nothing.
            fData->firstClickTaken = fData->secondClickTaken = false;
            a.reference = a.placement = WorldPt3(0, 0, 0);
            // With the point taken back, the next click is again the first one and places the
            // accessory chosen in the dialog.
            Tools().PopLastToolPoint();
        } else if (count == 2) {
            status = kActionComplete;
        }
    }
    return status;
}

void LWWorktopEditTool::RemovePoint()
{
    HostVariable460Off();
    TakeSelectedWorktop();
    if (fData->pickMode)
        return;
    // The host drops the point once this returns: the clicks left are one fewer.
    const int32_t left = Tools().GetToolPointCount() - 1;
    WorktopAccessoryEntry& a = fData->accessory;
    // After two clicks the count is 2 and one is left: the placement goes while reference point
    // and marker stay. Taking back the first click as well leaves 0 and removes these too.
    if (fData->referenceMode) {
        if (left <= 0) {
            DeleteReferenceMarker();
            fData->firstClickTaken = false;
            a.reference = a.lastReference = WorldPt3(0, 0, 0);
        } else if (left == 1) {
            fData->secondClickTaken = false;
            a.placement = a.lastPlacement = WorldPt3(0, 0, 0);
        }
    } else {
        // The first click had set everything at once here, so taking back any click drops the
        // whole placement.
        fData->firstClickTaken = fData->secondClickTaken = false;
        a.reference = a.placement = a.lastReference = a.lastPlacement = WorldPt3(0, 0, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Drawing and cursor

WorldPt3 LWWorktopEditTool::Cursor() const
{
    WorldPt3 p{0, 0, 0};
    Tools().GetCurrentToolPoint(p);
    return p;
}

// The direction from the placement point to the cursor, in degrees counterclockwise from the x
// axis: placement (100, 100) and cursor (100, 300) give atan2(200, 0), which is 90. It is 0 before
// the first click and while the cursor rests on the point, where no direction exists.
double LWWorktopEditTool::CursorAngle() const
{
    if (!fData->firstClickTaken)
        return 0;
    const WorldPt3 c = Cursor(), p = fData->accessory.placement;
    if (std::fabs(c.x - p.x) < 1e-9 && std::fabs(c.y - p.y) < 1e-9)
        return 0;
    return std::atan2(c.y - p.y, c.x - p.x) * 180.0 / M_PI;
}

void LWWorktopEditTool::DrawPreviewBox(const WorldPt3& at, double angle) const
{
    WorktopAccessoryEntry box(fData->accessory);
    WorldPt3 p = at;
    // The offset moves the box to the corner of the symbol's bounds; UpdateReferenceOffset must
    // have run for the present accessory before this.
    if (BySymbol(box)) {
        p.x += fData->referenceOffset.x;
        p.y += fData->referenceOffset.y;
    }
    box.placement = p;
    WorldPt3 c[4];
    for (WorldPt3& corner : c)
        corner = p;
    ComputeAccessoryCorners(box, p, angle, c);
    const WorldCube bounds = SymbolBoundsOf(box.GetArticle());
    // The upper face lies at the middle of the symbol's height range, counted from the point. With
    // bounds from -40 to 0, a point at 900 and an accessory height of 40, the top is 880 and the
    // bottom 840. Without a symbol the top is the point itself.
    const double top = p.z + (bounds.IsEmpty() ? 0 : (bounds.minZ + bounds.maxZ) / 2);
    const double bottom = top - box.GetHeight();
    const auto at3 = [](const WorldPt3& q, double z) { return WorldPt3(q.x, q.y, z); };
    // Upper face 1, 2, 4, 3 and the lower one under it, in the order the box edges are drawn.
    const WorldPt3 points[8] = {at3(c[0], top),    at3(c[1], top),    at3(c[3], top),    at3(c[2], top),
                                at3(c[3], bottom), at3(c[0], bottom), at3(c[1], bottom), at3(c[2], bottom)};
    IHostApplication& app = Host().Application();
    int16_t before = 0;
    // The old value is noted so that the setting can be put back after drawing. If it cannot be
    // read it is not changed either, since there would be nothing to restore.
    const bool hasSetting = app.GetPreference(HostPreference::kInteractivePreferenceA, before);
    if (hasSetting)
        app.SetPreference(HostPreference::kInteractivePreferenceA, kPreviewDrawingValue);
    DrawBoxEdges(points);
    if (hasSetting)
        app.SetPreference(HostPreference::kInteractivePreferenceA, before);
}

void LWWorktopEditTool::Draw()
{
    TakeSelectedWorktop();
    // Without an accessory there is no box to show.
    if (fData->pickMode || (fData->referenceMode && !fData->firstClickTaken) || fData->accessory.GetArticle().IsEmpty())
        return;
    // Once both points are set the box stands still and turns towards the cursor. Before that,
    // also between the two clicks of the reference mode, it hangs unturned on the cursor.
    if (fData->firstClickTaken && fData->secondClickTaken)
        DrawPreviewBox(fData->accessory.placement, CursorAngle());
    else
        DrawPreviewBox(Cursor(), 0);
}

void LWWorktopEditTool::PlacedCorners(const WorktopAccessoryEntry& entry, WorldPt3 (&corners)[4]) const
{
    // Where the worktop's regeneration puts the symbol: at the entry's pivot and shift in the worktop's own
    // coordinates, turned by the entry's angle less the worktop's, then with the worktop into the drawing.
    WorktopAccessoryEntry placed(entry);
    // The shift is added in the worktop's own axes: a local point (500, 300) with a shift of (20,
    // 0) gives the pivot (520, 300), whatever the worktop's turn in the drawing.
    WorldPt3 pivot(entry.localPoint.x + entry.shiftX, entry.localPoint.y + entry.shiftY, 0);
    if (BySymbol(entry)) {
        const WorldCube bounds = SymbolBoundsOf(entry.GetArticle());
        if (!bounds.IsEmpty()) {
            pivot.x += bounds.minX;
            pivot.y += bounds.minY;
        }
    }
    placed.placement = pivot;
    for (WorldPt3& corner : corners)
        corner = pivot;
    // An entry at 90 degrees on a worktop turned by 30 is computed at 60 here; the matrix below
    // adds the worktop's turn again.
    ComputeAccessoryCorners(placed, pivot, entry.rotation - entry.secondAngle, corners);
    const TransformMatrix matrix = fData->currentWorktop.GetMatrix();
    // The height is set to 0 before the transformation, so the corners serve for plan tests; a
    // caller that draws sets its own heights.
    for (WorldPt3& corner : corners)
        corner = matrix.TransformPoint(WorldPt3(corner.x, corner.y, 0));
}

// Returns the position in fData->accessories, or -1 without a worktop or a hit. Where accessories
// overlap, the one earlier in the list wins. The position holds only until the list is read again.
int32_t LWWorktopEditTool::FindAccessoryAtCursor() const
{
    if (!fData->currentWorktop.IsSet())
        return -1;
    const WorldPt3 cursor = Cursor();
    for (size_t i = 0; i < fData->accessories.size(); ++i) {
        WorldPt3 c[4];
        PlacedCorners(fData->accessories[i], c);
        VWPolyLine outline;
        for (const WorldPt3& corner : c)
            outline.AddVertex(Plan(corner));
        if (outline.ContainsPointOrOnOutline(Plan(cursor)))
            return int32_t(i);
    }
    return -1;
}

bool LWWorktopEditTool::HighlightAccessory() const
{
    int32_t on = 0;
    if (!fData->pickMode || !Host().Application().GetProgramVariable(kHighlightSetting, on) || !on)
        return false;
    const int32_t index = FindAccessoryAtCursor();
    // Connectors are passed over here as they are in DeleteAccessory and EditAccessory, so nothing
    // is highlighted that a click would not act on.
    if (index < 0 || IsConnectorAccessory(fData->accessories[size_t(index)]))
        return false;
    const WorktopAccessoryEntry& e = fData->accessories[size_t(index)];
    const VWObjectHandle worktop = fData->currentWorktop;
    const double thickness = GetWorktopThickness(worktop);
    const double top = GetWorktopTopHeight(worktop);
    const WorldCube bounds = SymbolBoundsOf(e.GetArticle());
    // t is the height of the box's upper face relative to the worktop's top. In the general case
    // it is the middle of the symbol's height range, as in the preview.
    double t = bounds.IsEmpty() ? 0 : (bounds.minZ + bounds.maxZ) / 2;
    // Two upper bounds select a special height. At -100 the box hangs under the worktop: with a
    // top of 900 and a thickness of 40 its upper face is at 860. At -200 it stands on the
    // underside's level: a symbol from -230 to -200 gives 30 - 40 = -10, so the upper face is at
    // 890 and, with an accessory height of 30, the lower one at 860.
    if (!bounds.IsEmpty() && std::fabs(bounds.maxZ + 100) < 1e-6)
        t = -thickness;
    else if (!bounds.IsEmpty() && std::fabs(bounds.maxZ + 200) < 1e-6)
        t = bounds.maxZ - bounds.minZ - thickness;
    const double upper = top + t, lower = upper - e.GetHeight();
    WorldPt3 c[4];
    PlacedCorners(e, c);
    const auto at = [](const WorldPt3& q, double z) { return WorldPt3(q.x, q.y, z); };
    // Upper face 1, 2, 4, 3 and the lower one under it, in the order the box edges are drawn.
    const WorldPt3 points[8] = {at(c[0], upper), at(c[1], upper), at(c[3], upper), at(c[2], upper),
                                at(c[3], lower), at(c[0], lower), at(c[1], lower), at(c[2], lower)};
    DrawBoxEdges(points);
    return true;
}

int32_t LWWorktopEditTool::GetCursor()
{
    const VWObjectHandle under(Tools().ObjectUnderCursor());
    if (IsWorktop(under)) {
        // Kept when the cursor moves off the worktop again, which is why PickWorktop tests the
        // click before it uses this.
        fData->worktopUnderCursor = under;
        // The plane follows the worktop under the cursor even before it is current, so that a
        // first click on it is taken at the height of its top.
        Doc().SetPlaneOrigin(WorldPt3(0, 0, GetWorktopTopHeight(under)));
    }
    int32_t cursor = fData->pickMode ? kCursorPick : kCursorPlace;
    TakeSelectedWorktop();
    // The special cursor appears only when a box was really drawn, so both signs go together.
    if (HighlightAccessory())
        cursor = kCursorOverAccessory;
    Tools().SetToolCursor(cursor);
    return cursor;
}

// Deleting and editing do not complete through this status; there the answer of AddPoint to the
// first click does it.
int32_t LWWorktopEditTool::GetStatus() const
{
    const int32_t count = Tools().GetToolPointCount();
    return !fData->pickMode && (count == 1 || count == 2) ? kActionComplete : 0;
}

// ---------------------------------------------------------------------------------------------
// The action

void LWWorktopEditTool::InsertAccessory(const VWObjectHandle& worktop)
{
    // Without its placing clicks (a second completion, a dialog's click) or an accessory (a cancelled
    // dialog) there is nothing to place.
    if (!fData->firstClickTaken || fData->accessory.GetArticle().IsEmpty())
        return;
    // The worktop is recorded before its list is touched, since undo has to bring back the earlier
    // state.
    Host().Undo().AddBeforeChange(worktop.GetHandle());
    WorktopAccessoryEntry& a = fData->accessory;
    // The angle is taken from where the cursor is on completion, the same source the preview uses,
    // so the accessory is placed as it was last shown.
    const double angle = CursorAngle();
    a.rotation = angle;
    WorldPt3 corners[4];
    for (WorldPt3& corner : corners)
        corner = a.placement;
    ComputeAccessoryCornersOrdered(a, a.placement, angle, corners);
    // The origin is worked out with the entries present so far; the new accessory joins the list
    // only afterwards.
    const WorldPt3 origin = GetAccessoryOrigin(worktop, fData->accessories);
    a.ApplyTransform(Plan(origin), Plan(origin), angle, GetObjectRotationAngle(worktop));
    // The list is written first, then read back so that the data matches it, and the worktop is
    // reset last.
    LWWorktopAccessoryList(worktop).Append(a);
    ReadAccessories();
    VWObjectHandle(worktop).Reset();
}

// A click beside the accessories or on a connector changes nothing, and the undo event opened by
// Complete is then dropped.
void LWWorktopEditTool::DeleteAccessory(const VWObjectHandle& worktop)
{
    const int32_t index = FindAccessoryAtCursor();
    if (index < 0 || IsConnectorAccessory(fData->accessories[size_t(index)]))
        return;
    Host().Undo().AddBeforeChange(worktop.GetHandle());
    LWWorktopAccessoryList(worktop).RemoveEntry(fData->accessories[size_t(index)]);
    ReadAccessories();
    VWObjectHandle(worktop).Reset();
}

void LWWorktopEditTool::EditAccessory(const VWObjectHandle& worktop)
{
    const int32_t index = FindAccessoryAtCursor();
    if (index < 0 || IsConnectorAccessory(fData->accessories[size_t(index)]))
        return;
    // The dialog works on the second copy while the first keeps the old state, which is needed
    // both to detect a change and to move the entry relative to its former reference.
    const WorktopAccessoryEntry before(fData->accessories[size_t(index)]);
    WorktopAccessoryEntry after(before);
    if (RunAccessoryDialog(&after, true))
        UpdateReferenceOffset(&after);
    SetPlaneToWorktopTop();
    // A cancelled dialog leaves both copies alike. The check stands before the undo record, so the
    // worktop is neither recorded nor reset for nothing.
    if (!AccessoryChanged(&before, &after))
        return;
    Host().Undo().AddBeforeChange(worktop.GetHandle());
    WorldPt3 at = after.placement;
    if (BySymbol(after)) {
        at.x += fData->referenceOffset.x;
        at.y += fData->referenceOffset.y;
    }
    WorldPt3 corners[4];
    for (WorldPt3& corner : corners)
        corner = at;
    ComputeAccessoryCornersOrdered(after, at, after.rotation, corners);
    after.MoveWithReference(&before);
    // The position in the list serves as the key the entry is saved under, so the index must come
    // from a list that has not changed since FindAccessoryAtCursor.
    LWWorktopAccessoryList(worktop).SaveAs(after, TXString::FromInt(index));
    fData->accessories[size_t(index)] = after;
    ReadAccessories();
    VWObjectHandle(worktop).Reset();
}

void LWWorktopEditTool::Complete()
{
    HostVariable460Off();
    // Without a selected worktop the method leaves before an undo event is opened, so none is left
    // pending.
    TakeSelectedWorktop();
    const VWObjectHandle worktop = fData->currentWorktop;
    if (!worktop.IsSet())
        return;
    IHostUndo& undo = Host().Undo();
    // The event must be open before the three actions below, because they add the worktop to it.
    undo.PrepareUndo(UndoKind::kObjectEdit, GetDialogCommandTitleString(kTitleEditWorktop));
    if (!fData->pickMode) {
        InsertAccessory(worktop);
        DeleteReferenceMarker();
        fData->accessory.ResetPlacement();
        // The flags are cleared whether or not something was placed. A second completion without
        // new clicks then finds firstClickTaken false and InsertAccessory returns at once.
        fData->firstClickTaken = fData->secondClickTaken = false;
    } else if (fData->deleteMode) {
        DeleteAccessory(worktop);
    } else {
        EditAccessory(worktop);
    }
    // A step in which nothing happened leaves no trace.
    undo.EndOrDiscardUndoEvent();
}
