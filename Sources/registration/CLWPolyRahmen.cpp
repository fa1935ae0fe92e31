/*
 * Serves frame objects on two sides: the calls made on a frame from elsewhere, and the Object Info
 * pane and context menu through which a user reaches them. The constructor looks up the material
 * pane into fPane, MapControlNames adds the widgets of kLayout, UpdateWidgets sets their state
 * from the first selected object, and OnWidgetChange turns button clicks into actions. Clicks and
 * menu choices for editing and saving go through the ILWPolyRahmen interface that the host hands
 * over, which this class implements. Interface methods run their bodies inside RunAtHostBoundary
 * and hand back outcomes through reference parameters.
 */
#include "registration/CLWPolyRahmen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/WidgetPopupRef.h"
#include "frame/FrameCommands.h"
#include "frame/FrameParameters.h"
#include "frame/LWPolyRahmen.h"
#include "frame/LWRahmenPIO.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectList.h"
#include "materials/DocumentPreparation.h"
#include "hostobjects/objects/HostBoundary.h"
#include "sdk/IExtendedProps.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostUndo.h"

namespace {

// Widget ids of the frame pane.
namespace FramePane {
// kLayout, the constructor, UpdateWidgets and OnWidgetChange share these ids. Some of them stand
// in kLayout as plain numbers, so both places must change together: kWidth, kHeight and kPattern
// are the rows 110, 120 and 130. The separator rows share id 1, so that id can't single one of
// them out.
constexpr int32_t kSeparator = 1;
constexpr int32_t kEdit = 260;
constexpr int32_t kSaveAsSymbol = 270;
constexpr int32_t kConstruction = 290;
constexpr int32_t kMaterialSummary = 295;
constexpr int32_t kBoard = 300;
constexpr int32_t kFinishing1 = 310;
constexpr int32_t kFinishing2 = 320;
constexpr int32_t kFinishing3 = 330;
constexpr int32_t kClasses = 340;
constexpr int32_t kWidth = 110, kHeight = 120, kPattern = 130;
constexpr int32_t kFrameSection = 250;
constexpr int32_t kResizeAltPanel = 170;
constexpr int32_t kStileClass = 200, kRailClass = 205, kPanelClass = 210, kAltPanelClass = 220;
constexpr int32_t kFrontBeadClass = 230, kBackBeadClass = 240;
}  // namespace FramePane

// The texts of kCtlFrameEdit and kCtlFrameSaveAsSymbol serve the button rows of kLayout and the
// context menu alike; the second also names the undo step.
constexpr int16_t kCtlFrameEdit = 20010;
constexpr int16_t kCtlFrameSaveAsSymbol = 31456;
constexpr int16_t kCtlFrameConstruction = 32065;
constexpr int16_t kCtlClasses = 23574;
constexpr int16_t kObjectNameValue = 2;
// An absolute tolerance, whatever the size of the frame: 600 and 600.00000005 count as equal, 600
// and 600.001 do not.
constexpr double kRectangleTolerance = 1e-7;
constexpr const char* kFrameMaterialList = "FrameMaterial.txt";
constexpr const char* kFrameMaterialFolder = "FrameMaterials";

// A row that shows an object parameter gives its name and leaves the kind at 0; the other rows
// have a null name and state their kind. The ids 140, 141, 145, 150, 160, 180 and 190 are repeated
// as plain numbers in UpdateWidgets, so renumbering a row here means changing it there too.
constexpr PaneWidgetRow kLayout[] = {
    {110, "p1", 0, nullptr, 0},
    {120, "p2", 0, nullptr, 0},
    {130, "p3", 0, nullptr, 0},
    {250, "popFrameSection", 0, nullptr, 0},
    {140, "p4", 0, nullptr, 0},
    {141, "edtRail", 0, nullptr, 0},
    {145, "edtCentralStile", 0, nullptr, 0},
    {150, "p5", 0, nullptr, 0},
    {160, "edtAltPanel", 0, nullptr, 0},
    {170, "chkResizeAltPanel", 0, nullptr, 0},
    {180, "edtFrontBead", 0, nullptr, 0},
    {190, "edtBackBead", 0, nullptr, 0},
    {FramePane::kSeparator, nullptr, WidgetKind::kSeparator, "", 0},
    {280, "chkCreate2DPart", 0, nullptr, 0},
    {FramePane::kSeparator, nullptr, WidgetKind::kSeparator, "", 0},
    {FramePane::kEdit, nullptr, WidgetKind::kButton, nullptr, kCtlFrameEdit},
    {FramePane::kSaveAsSymbol, nullptr, WidgetKind::kButton, nullptr, kCtlFrameSaveAsSymbol},
    {FramePane::kConstruction, nullptr, WidgetKind::kButton, nullptr, kCtlFrameConstruction},
    {FramePane::kMaterialSummary, nullptr, WidgetKind::kSeparator, "", 0},
    {FramePane::kBoard, nullptr, WidgetKind::kKind14, "Board", 0},
    {FramePane::kFinishing1, nullptr, WidgetKind::kKind14, "Finishing1", 0},
    {FramePane::kFinishing2, nullptr, WidgetKind::kKind14, "Finishing2", 0},
    {FramePane::kFinishing3, nullptr, WidgetKind::kKind14, "Finishing3", 0},
    {FramePane::kSeparator, nullptr, WidgetKind::kSeparator, "", 0},
    {FramePane::kClasses, nullptr, WidgetKind::kKind100, nullptr, kCtlClasses},
    {200, "popStileClass", 0, nullptr, 0},
    {205, "popRailClass", 0, nullptr, 0},
    {210, "popPanelClass", 0, nullptr, 0},
    {220, "popAltPanelClass", 0, nullptr, 0},
    {230, "popFrontBeadClass", 0, nullptr, 0},
    {240, "popBackBeadClass", 0, nullptr, 0},
};

// Takes over the handles in their order with no check of its own, so what may stand in the list is
// up to the caller.
VWObjectList ListOf(const std::vector<MCObjectHandle>& objects)
{
    VWObjectList list;
    for (MCObjectHandle h : objects)
        list.Append(VWObjectHandle(h));
    return list;
}

bool Near(double a, double b) { return std::fabs(a - b) <= kRectangleTolerance; }

}  // namespace

// A free function has no GetContext to give to RunAtHostBoundary, so the caller must already have
// set up the host context that LWRahmenPIO works in.
int32_t GetPartDimensions(void*, MCObjectHandle object, FrameSizeRecord& dimensions, bool& ok)
{
    LWRahmenPIO::GetSize(VWObjectHandle(object), dimensions);
    ok = true;
    return 0;
}

// Takes the same record type that GetPartDimensions fills, so a caller can read a record, change
// it and write it back.
int32_t SetPartDimensions(void*, MCObjectHandle object, const FrameSizeRecord& dimensions, bool& ok)
{
    LWRahmenPIO::SetSize(VWObjectHandle(object), dimensions);
    ok = true;
    return 0;
}

// Works on the order of the vertices, not on angles: going round, the sides must alternate between
// the two axes. With (0,0), (600,0), (600,400), (0,400), xFirst finds x 0 = 0, y 0 = 0, x 600 =
// 600 and y 400 = 400 and answers true. Five points fail at once, even if the fifth only repeats
// the first, so duplicates have to be removed beforehand.
bool IsAxisParallelRectangle(const std::vector<WorldPt>& v)
{
    if (v.size() != 4)
        return false;
    // Vertex 1 and 4 share one coordinate, 1 and 2 the other, 2 and 3 the first, 3 and 4 the second.
    const bool xFirst = Near(v[0].x, v[3].x) && Near(v[0].y, v[1].y) && Near(v[1].x, v[2].x) && Near(v[2].y, v[3].y);
    // The same test for an outline whose first side runs along y: (0,0), (0,400), (600,400),
    // (600,0) fails xFirst, as its first two y values are 0 and 400, and passes here.
    const bool yFirst = Near(v[0].y, v[3].y) && Near(v[0].x, v[1].x) && Near(v[1].y, v[2].y) && Near(v[2].x, v[3].x);
    return xFirst || yFirst;
}

CLWPolyRahmen::CLWPolyRahmen(IHost* context) : ObjectPaneObject(context)
{
    RunAtHostBoundary(context, "The frame interface's construction", [&]() -> int32_t {
        using namespace FramePane;
        // The position in this list decides which role a widget gets. The two -1 after kBoard are
        // the places where the worktop pane passes its two covering widgets; the frame has none.
        fPane.LookUpMaterialPane(IID_FrameMaterialPane,
                                 {kConstruction, kMaterialSummary, kBoard, -1, -1, kFinishing1, kFinishing2, kFinishing3, -1, 0});
        return 0;
    });
}

int32_t CLWPolyRahmen::DeclareObjectName()
{
    return RunAtHostBoundary(GetContext(), "DeclareObjectName", [&]() -> int32_t {
        // The type's name as a length-prefixed string in 64 bytes, then the 16-bit value.
        uint8_t record[66] = {};
        // A variable of its own, because name can refer into it and is still read by the memcpy
        // below.
        const TXString typeName(kFrameObjectName);
        const std::string& name = typeName.bytes();
        // The length byte and at most 63 characters fill bytes 0 to 63, so the name can't run into
        // the value at byte 64. A name of 8 characters gives record[0] = 8, text in bytes 1 to 8
        // and zeros after it; one of 70 is cut to 63.
        const size_t length = std::min<size_t>(name.size(), 63);
        record[0] = uint8_t(length);
        std::memcpy(record + 1, name.data(), length);
        const int16_t value = kObjectNameValue;
        std::memcpy(record + 64, &value, sizeof value);
        Host().Application().SendHostRequest(FrameCommand::kFrameTypeRequest, record, sizeof record);
        return 0;
    });
}

int32_t CLWPolyRahmen::UnsupportedEvent(int32_t, int32_t, int32_t& result, int32_t)
{
    return RunAtHostBoundary(GetContext(), "UnsupportedEvent", [&]() -> int32_t {
        result = ObjectPaneAnswer::kUnsupported;
        return 0;
    });
}

int32_t CLWPolyRahmen::RunPreferencesDialog(int32_t, int32_t, int32_t& result, int16_t typeId)
{
    return RunAtHostBoundary(GetContext(), "RunPreferencesDialog", [&]() -> int32_t {
        // A document that can't be prepared counts as a cancelled dialog: the caller learns it
        // from result, while the body still returns 0.
        if (!PrepareDocument()) {
            result = ObjectPaneAnswer::kCancelled;
            return 0;
        }
        // Any answer other than kConfirmed is reported as cancelled, so the caller has just two
        // outcomes to handle here.
        result = RunFramePreferences(typeId) == FrameCommand::kConfirmed ? ObjectPaneAnswer::kConfirmed
                                                                          : ObjectPaneAnswer::kCancelled;
        return 0;
    });
}

int32_t CLWPolyRahmen::EditObjects(const std::vector<MCObjectHandle>& objects)
{
    return RunAtHostBoundary(GetContext(), "EditObjects", [&]() -> int32_t {
        EditFrameProfiles(ListOf(objects));
        return 0;
    });
}

int32_t CLWPolyRahmen::EditObject(MCObjectHandle object)
{
    return RunAtHostBoundary(GetContext(), "EditObject", [&]() -> int32_t {
        EditFrameProfilesOf(VWObjectHandle(object));
        return 0;
    });
}

int32_t CLWPolyRahmen::SaveObjectAsSymbol(MCObjectHandle object)
{
    return RunAtHostBoundary(GetContext(), "SaveObjectAsSymbol", [&]() -> int32_t {
        SaveOneFrameAsSymbol(VWObjectHandle(object));
        return 0;
    });
}

int32_t CLWPolyRahmen::SaveObjectsAsSymbols(const std::vector<MCObjectHandle>& objects)
{
    return RunAtHostBoundary(GetContext(), "SaveObjectsAsSymbols", [&]() -> int32_t {
        SaveFrameAsSymbol(ListOf(objects));
        return 0;
    });
}

int32_t CLWPolyRahmen::RegenerateObject(MCObjectHandle object)
{
    return RunAtHostBoundary(GetContext(), "RegenerateObject", [&]() -> int32_t {
        // Create may give no builder for the object; then nothing is rebuilt and the body still
        // returns 0.
        if (std::unique_ptr<LWPolyRahmen> builder = LWPolyRahmen::Create(VWObjectHandle(object)))
            builder->Regenerate();
        return 0;
    });
}

int32_t CLWPolyRahmen::IsRectangularOutline(MCObjectHandle object, bool& isRectangle)
{
    return RunAtHostBoundary(GetContext(), "IsRectangularOutline", [&]() -> int32_t {
        // A null object or one without a path ends up as an empty outline with no vertices, which
        // the rectangle test answers with false. So isRectangle is written in these cases too.
        const MCObjectHandle path = object ? Host().PluginObjects().GetPluginPath(object) : nullptr;
        VWPolyLine outline = path ? VWPolyLine(path) : VWPolyLine();
        // Must come before the vertices are counted: a rectangle with one doubled corner has five
        // and would fail the test for exactly four.
        outline.RemoveDuplicateVertices();
        std::vector<WorldPt> vertices;
        for (int16_t i = 0; i < outline.GetVertexCount(); ++i)
            vertices.push_back(outline.GetVertex(i).GetPoint());
        isRectangle = IsAxisParallelRectangle(vertices);
        return 0;
    });
}

int32_t CLWPolyRahmen::HasAlternativePanel(MCObjectHandle object, bool& hasPanel)
{
    return RunAtHostBoundary(GetContext(), "HasAlternativePanel", [&]() -> int32_t {
        // With a null object hasPanel keeps the value it came in with, so callers set it first, as
        // UpdateWidgets does with false.
        if (object)
            hasPanel = !LWRahmenPIO::GetTextParameter(VWObjectHandle(object), FrameField::kAltPanel).IsEmpty();
        return 0;
    });
}

// If the host doesn't offer IExtendedProps, the property stays unset and the body returns 0 all
// the same.
int32_t CLWPolyRahmen::InitObjectProperties(MCObjectHandle, int16_t)
{
    return RunAtHostBoundary(GetContext(), "InitObjectProperties", [&]() -> int32_t {
        // For the type: the host applies it to every frame.
        if (auto props = QueryHostInterface<IExtendedProps>())
            props->SetObjectProperty(nullptr, ObjectProperty::kResetOnUndo, true);
        return 0;
    });
}

int32_t CLWPolyRahmen::GetContextMenuEntries(MCObjectHandle, IContextMenuBuilder* entries)
{
    return RunAtHostBoundary(GetContext(), "GetContextMenuEntries", [&]() -> int32_t {
        if (!entries)
            return 0;
        // The empty entry takes position 0, which makes editing choice 1 and saving choice 2 in
        // OnContextMenuEntry. Inserting or moving an entry shifts those numbers.
        entries->AddEntry(TXString());
        entries->AddEntry(GetDialogControlString(kCtlFrameEdit));
        entries->AddEntry(GetDialogControlString(kCtlFrameSaveAsSymbol));
        return 0;
    });
}

int32_t CLWPolyRahmen::OnContextMenuEntry(MCObjectHandle object, int32_t choice)
{
    return RunAtHostBoundary(GetContext(), "OnContextMenuEntry", [&]() -> int32_t {
        if (choice == 1) {
            if (auto frames = QueryHostInterface<ILWPolyRahmen>())
                frames->EditObject(object);
        } else if (choice == 2) {
            // Undo has to be prepared before the save starts to change the document, so that the
            // step covers the whole of it.
            Host().Undo().PrepareUndo(FrameCommand::kUndoModeEdit, GetDialogControlString(kCtlFrameSaveAsSymbol));
            if (auto frames = QueryHostInterface<ILWPolyRahmen>())
                frames->SaveObjectAsSymbol(object);
        }
        return 0;
    });
}

int32_t CLWPolyRahmen::MapControlNames(MCObjectHandle object, IWidgetProvider* widgets)
{
    return RunAtHostBoundary(GetContext(), "MapControlNames", [&]() -> int32_t {
        AddPaneWidgets(object, widgets, kLayout, std::size(kLayout));
        return 0;
    });
}

int32_t CLWPolyRahmen::UpdateWidgets(IWidgetProvider* widgets)
{
    return RunAtHostBoundary(GetContext(), "UpdateWidgets", [&]() -> int32_t {
        using namespace FramePane;
        // The class lists are filled before the check for an empty selection, so they have their
        // entries even when no object is selected.
        for (int32_t id : {kStileClass, kRailClass, kPanelClass, kAltPanelClass, kFrontBeadClass, kBackBeadClass}) {
            WidgetPopupRef popup;
            popup.FindInWidgets(id, widgets);
            popup.FillWithOIPClasses();
        }
        WidgetPopupRef sections;
        sections.FindInWidgets(kFrameSection, widgets);
        // Emptied before the merge, so that the entries of an earlier refresh don't remain when
        // their files have gone from the folder.
        sections.Clear();
        sections.MergeFolderFiles(GetFramePartitionsFilePath(TXString()), true);

        const std::vector<MCObjectHandle> objects = fPane.Objects();
        // Both flags start as false and stay so without a selection or without the interface; the
        // size widgets are then hidden and kResizeAltPanel is disabled. With several frames
        // selected, the first one speaks for all.
        bool rectangle = false;
        bool panel = false;
        if (auto frames = QueryHostInterface<ILWPolyRahmen>(); frames && !objects.empty()) {
            frames->IsRectangularOutline(objects.front(), rectangle);
            frames->HasAlternativePanel(objects.front(), panel);
        }
        for (int32_t id : {kWidth, kHeight, kPattern})
            SetWidgetVisible(id, widgets, rectangle);
        SetWidgetEnabled(kResizeAltPanel, widgets, panel);
        // These rows are disabled on each refresh, whatever is selected: the pane shows their
        // values but doesn't let the user type over them.
        for (int32_t id : {140, 141, 145, 150, 160, 180, 190})
            SetWidgetEnabled(id, widgets, false);
        // From here on the parameters of the first object are read, so an empty selection has to
        // leave first.
        if (objects.empty())
            return 0;
        const VWObjectHandle first(objects.front());
        auto has = [&](int16_t field) { return !LWRahmenPIO::GetTextParameter(first, field).IsEmpty(); };
        // A class can be chosen only where the frame has the part it belongs to, that is, where
        // the parameter has a text. A central stile counts for both the stile and the rail class:
        // with only kCentralStile filled, both popups are enabled.
        SetWidgetEnabled(kStileClass, widgets, has(FrameField::kStileProfile) || has(FrameField::kCentralStile));
        SetWidgetEnabled(kRailClass, widgets, has(FrameField::kRailProfile) || has(FrameField::kCentralStile));
        SetWidgetEnabled(kPanelClass, widgets, has(FrameField::kPanel));
        SetWidgetEnabled(kAltPanelClass, widgets, has(FrameField::kAltPanel));
        SetWidgetEnabled(kFrontBeadClass, widgets, has(FrameField::kFrontBead));
        SetWidgetEnabled(kBackBeadClass, widgets, has(FrameField::kBackBead));
        return 0;
    });
}

int32_t CLWPolyRahmen::OnWidgetChange(const ObjectEventData& event, int32_t)
{
    return RunAtHostBoundary(GetContext(), "OnWidgetChange", [&]() -> int32_t {
        const std::vector<MCObjectHandle> objects = fPane.Objects();
        // Stands before the switch, so none of the actions starts in a document that could not be
        // prepared.
        if (!PrepareDocument())
            return 0;
        switch (event.message) {
        case FramePane::kEdit:
            if (auto frames = QueryHostInterface<ILWPolyRahmen>())
                frames->EditObjects(objects);
            break;
        case FramePane::kSaveAsSymbol:
            // Prepared once for the whole selection, ahead of the saving, so that several frames
            // saved by one click share one undo step.
            Host().Undo().PrepareUndo(FrameCommand::kUndoModeEdit, GetDialogControlString(kCtlFrameSaveAsSymbol));
            if (auto frames = QueryHostInterface<ILWPolyRahmen>())
                frames->SaveObjectsAsSymbols(objects);
            break;
        case FramePane::kConstruction:
            fPane.RunMaterialDialog(kFrameMaterialList, kFrameMaterialFolder);
            break;
        default: break;
        }
        return 0;
    });
}

