/*
 * Offers worktop objects to the host: creating them from the selection, rebuilding them, setting
 * their default classes and running their Object Info pane. The constructor looks up the material
 * pane into fPane; MapControlNames then adds the widgets of kLayout and hides the material ones,
 * and UpdateWidgets shows, hides or enables widgets by the shape of the first selected worktop.
 * OnWidgetChange reads the selection from fPane and passes it to the action behind the clicked
 * button. The geometry questions and the rebuilding itself are left to the worktop functions and
 * classes called here.
 */
#include "registration/CLWWorktop.h"

#include <iterator>

#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "core/text/ResourceStrings.h"
#include "bodies/IClassesManager.h"
#include "core/text/StringIds.h"
#include "dialogs/WidgetPopupRef.h"
#include "hostobjects/objects/VWObjectList.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "materials/DocumentPreparation.h"
#include "hostobjects/objects/HostBoundary.h"
#include "sdk/IExtendedProps.h"
#include "sdk/IHost.h"
#include "sdk/IHostPluginObjects.h"
#include "worktop/LWWorktop.h"
#include "worktop/LWWorktopDimension.h"
#include "worktop/WorktopCreation.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopQueries.h"

namespace {

// Widget ids of the worktop pane.
namespace WorktopPane {
// The pane's methods find widgets by these ids, so they must agree with kLayout, where kUnitName
// and kJoint appear as the plain numbers 180 and 270.
constexpr int32_t kSeparator = 1;
constexpr int32_t kProfile = 300;
constexpr int32_t kDeriveParts = 310;
constexpr int32_t kConstruction = 320;
constexpr int32_t kMaterialSummary = 330;
constexpr int32_t kBoard = 340;
constexpr int32_t kCovering1 = 350, kCovering2 = 360;
constexpr int32_t kFinishing1 = 370, kFinishing2 = 380, kFinishing3 = 390;
constexpr int32_t kClasses = 400;
constexpr int32_t kProfileClass = 250, kBoardClass = 260, kPlanPartClass = 280;
constexpr int32_t kUnitName = 180;
constexpr int32_t kJoint = 270;
}  // namespace WorktopPane

constexpr int16_t kCtlProfile = 31542;
constexpr int16_t kCtlWorktopDeriveParts = 31662;
constexpr int16_t kCtlWorktopConstruction = 32064;
constexpr int16_t kCtlClasses = 23573;
// The side code UpdateWidgets asks for before it enables the joint widget on a worktop without
// free geometry.
constexpr int16_t kAllEdges = 15;
constexpr const char* kWorktopMaterialList = "WorktopMaterial.txt";
constexpr const char* kWorktopMaterialFolder = "WorktopMaterials";

// The ids and the parameter numbers don't run in step: 110 is p16, 120 is p1, 130 is p2 and 270 is
// p15. UpdateWidgets switches rows by id, so look up the parameter here before changing one of its
// lists.
constexpr PaneWidgetRow kLayout[] = {
    {110, "p16", 0, nullptr, 0}, {120, "p1", 0, nullptr, 0}, {130, "p2", 0, nullptr, 0}, {140, "p3", 0, nullptr, 0},
    {150, "p4", 0, nullptr, 0}, {160, "p5", 0, nullptr, 0}, {170, "p6", 0, nullptr, 0}, {180, "p7", 0, nullptr, 0},
    {190, "p8", 0, nullptr, 0}, {200, "p9", 0, nullptr, 0}, {210, "p10", 0, nullptr, 0}, {220, "p11", 0, nullptr, 0},
    {230, "p12", 0, nullptr, 0}, {270, "p15", 0, nullptr, 0},
    {WorktopPane::kSeparator, nullptr, WidgetKind::kSeparator, nullptr, 0},
    {240, "p18", 0, nullptr, 0},
    {WorktopPane::kSeparator, nullptr, WidgetKind::kSeparator, nullptr, 0},
    {WorktopPane::kProfile, nullptr, WidgetKind::kButton, nullptr, kCtlProfile},
    {WorktopPane::kDeriveParts, nullptr, WidgetKind::kButton, nullptr, kCtlWorktopDeriveParts},
    {WorktopPane::kConstruction, nullptr, WidgetKind::kButton, nullptr, kCtlWorktopConstruction},
    {WorktopPane::kMaterialSummary, nullptr, WidgetKind::kKind100, nullptr, 0},
    {WorktopPane::kBoard, nullptr, WidgetKind::kKind14, nullptr, 32067},
    {WorktopPane::kCovering1, nullptr, WidgetKind::kKind14, nullptr, 32068},
    {WorktopPane::kCovering2, nullptr, WidgetKind::kKind14, nullptr, 32069},
    {WorktopPane::kFinishing1, nullptr, WidgetKind::kKind14, nullptr, 32070},
    {WorktopPane::kFinishing2, nullptr, WidgetKind::kKind14, nullptr, 32071},
    {WorktopPane::kFinishing3, nullptr, WidgetKind::kKind14, nullptr, 32072},
    {WorktopPane::kSeparator, nullptr, WidgetKind::kSeparator, nullptr, 0},
    {WorktopPane::kClasses, nullptr, WidgetKind::kKind100, nullptr, kCtlClasses},
    {WorktopPane::kBoardClass, "p14", 0, nullptr, 0},
    {WorktopPane::kProfileClass, "p13", 0, nullptr, 0},
    {WorktopPane::kPlanPartClass, "p17", 0, nullptr, 0},
};

// The material widgets, laid out but hidden until the material pane shows them.
constexpr int32_t kMaterialWidgets[] = {WorktopPane::kMaterialSummary, WorktopPane::kBoard, WorktopPane::kCovering1,
                                        WorktopPane::kCovering2, WorktopPane::kFinishing1, WorktopPane::kFinishing2,
                                        WorktopPane::kFinishing3};

}  // namespace

CLWWorktop::CLWWorktop(IHost* context) : ObjectPaneObject(context)
{
    RunAtHostBoundary(context, "The worktop interface's construction", [&]() -> int32_t {
        using namespace WorktopPane;
        // The order gives each widget its role in the material pane. Unlike the frame, the worktop
        // fills both covering places, and -1 marks a place without a widget.
        fPane.LookUpMaterialPane(IID_WorktopMaterialPane, {kConstruction, kMaterialSummary, kBoard, kCovering1, kCovering2,
                                                           kFinishing1, kFinishing2, kFinishing3, -1, 0});
        return 0;
    });
}

int32_t CLWWorktop::CreateWorktopCommand()
{
    return RunAtHostBoundary(GetContext(), "CreateWorktopCommand", [&]() -> int32_t {
        CreateWorktopFromSelection();
        return 0;
    });
}

int32_t CLWWorktop::InitObjectProperties(MCObjectHandle, int16_t)
{
    return RunAtHostBoundary(GetContext(), "InitObjectProperties", [&]() -> int32_t {
        // For the type: the host applies them to every worktop.
        IHostPluginObjects& objects = Host().PluginObjects();
        // The null object stands for the type as a whole, so no single worktop is needed at this
        // point.
        objects.SetObjectProperty(nullptr, ObjectProperty::kResetOnUndo, 0);
        objects.SetObjectProperty(nullptr, ObjectProperty::kProperty14, 1);
        return 0;
    });
}

int32_t CLWWorktop::RegenerateObject(MCObjectHandle object, int32_t)
{
    return RunAtHostBoundary(GetContext(), "RegenerateObject", [&]() -> int32_t {
        // Without a prepared document the worktop stays as it is and the body returns 0. Otherwise
        // it returns the answer of Regenerate itself, so a nonzero value comes from there.
        if (!PrepareDocument())
            return 0;
        return CreateWorktopForObject(VWObjectHandle(object))->Regenerate();
    });
}

int32_t CLWWorktop::SetDefaultClasses(MCObjectHandle object, MCObjectHandle parameterRecord)
{
    return RunAtHostBoundary(GetContext(), "SetDefaultClasses", [&]() -> int32_t {
        LWWorktop(VWObjectHandle(object)).SetDefaultClasses(parameterRecord);
        return 0;
    });
}

int32_t CLWWorktop::MapControlNames(MCObjectHandle object, IWidgetProvider* widgets)
{
    return RunAtHostBoundary(GetContext(), "MapControlNames", [&]() -> int32_t {
        if (!widgets)
            return 0;
        // The widgets must be added before the loop below, which finds them by id to hide them.
        // kConstruction is not among the hidden ones: UpdateWidgets decides on it.
        AddPaneWidgets(object, widgets, kLayout, std::size(kLayout));
        for (int32_t id : kMaterialWidgets)
            SetWidgetVisible(id, widgets, false);
        return 0;
    });
}

int32_t CLWWorktop::UpdateWidgets(IWidgetProvider* widgets)
{
    return RunAtHostBoundary(GetContext(), "UpdateWidgets", [&]() -> int32_t {
        using namespace WorktopPane;
        const std::vector<MCObjectHandle> objects = fPane.Objects();
        VWObjectHandle worktop;
        // Only the first selected object is looked at. If it is no worktop, the pane behaves as if
        // nothing were selected, even when a worktop follows it in the selection.
        if (!objects.empty() && IsWorktop(VWObjectHandle(objects.front())))
            worktop = VWObjectHandle(objects.front());
        const bool has = worktop.IsSet();
        const struct {
            int32_t id;
            int16_t defaultClass;
        } classPopups[] = {{kProfileClass, kClassWorktopProfile}, {kBoardClass, kClassWorktopBoard},
                           {kPlanPartClass, kClassWorktop2DPart}};
        for (const auto& c : classPopups) {
            WidgetPopupRef popup;
            popup.FindInWidgets(c.id, widgets);
            popup.FillWithOIPClassNames();
            // With no worktop there is no class to show, so the popup is offered the default class
            // name from the string list as well.
            if (!has)
                popup.AddText(GetClassListString(c.defaultClass));
        }
        // The unit name can be edited only while no worktop is selected; the profile, construction
        // and part buttons work the other way round and appear only with one.
        SetWidgetEnabled(kUnitName, widgets, !has);
        SetWidgetVisible(kProfile, widgets, has);
        SetWidgetVisible(kConstruction, widgets, has);
        if (has) {
            // Free means both that side geometry exists and that there are more than three
            // vertices. It swaps two groups of rows: p2 to p5 and p8 to p11 show when it holds, p6
            // and p12 when it doesn't. Without a worktop neither group is touched.
            const bool free = HasWorktopSideGeometry(worktop) && HasMoreThanThreeVertices(worktop);
            for (int32_t id : {130, 140, 150, 160, 190, 200, 210, 220})
                SetWidgetVisible(id, widgets, free);
            for (int32_t id : {170, 230})
                SetWidgetVisible(id, widgets, !free);
            const int16_t code = GetWorktopSideCode(worktop);
            // A free shape needs just some side code, any other shape the full one. Code 3 enables
            // the joint widget only when free, 15 enables it in both cases and 0 in neither.
            SetWidgetEnabled(kJoint, widgets, (code != 0 && free) || (!free && code == kAllEdges));
            bool joint = false;
            // A failed read counts as no joint, whatever the call left in the variable, and so
            // disables the profile class.
            if (!GetWorktopFlag15(worktop, joint))
                joint = false;
            SetWidgetEnabled(kProfileClass, widgets, joint);
        }
        SetWidgetVisible(kDeriveParts, widgets, has);
        return 0;
    });
}

int32_t CLWWorktop::OnWidgetChange(const ObjectEventData& event, int32_t)
{
    return RunAtHostBoundary(GetContext(), "OnWidgetChange", [&]() -> int32_t {
        const std::vector<MCObjectHandle> objects = fPane.Objects();
        switch (event.message) {
        // The handles are wrapped in the order of the selection and not filtered here, so
        // ChooseWorktopProfile receives all selected objects.
        case WorktopPane::kProfile: {
            std::vector<VWObjectHandle> worktops;
            for (MCObjectHandle h : objects)
                worktops.emplace_back(h);
            ChooseWorktopProfile(worktops);
            break;
        }
        case WorktopPane::kDeriveParts: {
            VWObjectList list;
            for (MCObjectHandle h : objects)
                list.Append(VWObjectHandle(h));
            // The layout object lives only for this call; the selection reaches it through the
            // list alone.
            LWWorktopDimension().RunPartLayout(list);
            break;
        }
        case WorktopPane::kConstruction:
            // fPane carries the selection and the widget ids from the constructor, so only the
            // list and folder names are passed.
            fPane.RunMaterialDialog(kWorktopMaterialList, kWorktopMaterialFolder);
            break;
        default: break;
        }
        return 0;
    });
}

