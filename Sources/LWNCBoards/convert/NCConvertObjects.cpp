/*
 * Converts drawn objects into NC plug-in objects by kind and by the user's options, gathers them
 * in a new group and can put a workpiece rectangle around them. The commands open an undo step,
 * see to the top plan view and pass the selection on; ConvertObjectToNCMachining dispatches each
 * object and is called again for the contents of groups and extrudes. One context travels through
 * a run and collects the boxes, the common thickness and the Bezier warning, read after the last
 * object. The flags error and cannotConvert are raised but not cleared, so one failure does not
 * stop the rest.
 */
#include "LWNCBoards/convert/NCConvertObjects.h"

#include <cmath>
#include <numbers>

#include "LWNCBoards/export/NCLegacyPreferences.h"
#include "LWNCBoards/convert/NCConvertObjectsToVariousDialog.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "core/files/DebugTrace.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/Tolerance.h"
#include "geometry/OutlinePolygons.h"
#include "hostobjects/records/NCObjectKindNames.h"
#include "hostobjects/pio/PIOBase.h"
#include "hostobjects/objects/VWSelection.h"
#include "sdk/IHost.h"
#include "sdk/IHostAlerts.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostUndo.h"
#include "sdk/IShapeSizes.h"

namespace {

using namespace NCConvertChoice;

constexpr int16_t kListCommandTitles = 11061;
enum : int16_t {
    kTitleCreateMachinings = 23178, kTitleCreateContour = 23179,
    kMsgContourCannot = 23180, kMsgContourCannotAdvice = 23181, kMsgContourErrors = 23182, kMsgContourErrorsAdvice = 23183,
    kMsgCannot = 23214, kMsgCannotAdvice = 23215, kMsgErrors = 23216, kMsgErrorsAdvice = 23217,
    kMsgNoGroup = 23218, kMsgNoGroupAdvice = 23219, kMsgNoOverallGroup = 23220, kMsgNoOverallGroupAdvice = 23221,
    kMsgNoWorkpiece = 23222, kMsgNoWorkpieceAdvice = 23223,
    kMsgContourNeedsPlan = 23283, kMsgContourSwitchPlan = 23284, kMsgNeedsPlan = 23285, kMsgSwitchPlan = 23286,
    kCtlContinueContour = 23287, kCtlContinueMachinings = 23288,
    kMsgNoWorkpieceBox = 24038, kMsgNoWorkpieceBoxAdvice = 24039,
    kMsgBezier = 24051, kMsgBezierAdvice = 24052, kCtlDoNotShowAgain = 24053,
};
// NC object names of the older generation.
enum : int16_t {
    kLegacyDrilling = 21954, kLegacyMacro = 21979, kLegacyBoardFrame = 21988, kLegacyDado = 21975, kLegacyRabbet = 21972,
    kLegacySaw = 21992, kLegacyGridDrilling = 21976, kLegacyWorkpieceRectangle = 21999,
};
// The host's default-button code of the plan-view questions: the second button (Cancel) answers when no one does.
constexpr int kPlanQuestionDefault = 0;
const char* const kBezierCategory = "LWNCConvertObjects";

IHostDocument& Doc() { return Host().Document(); }

void RegisterCreated(MCObjectHandle h)
{
    if (h)
        Host().Undo().AddAfterCreation(h);
}

void RegisterChanged(MCObjectHandle h)
{
    if (h)
        Host().Undo().AddBeforeChange(h);
}

// The undo entry must precede the deletion, as it needs the living object.
void RemoveWithUndo(MCObjectHandle h)
{
    if (!h)
        return;
    Host().Undo().AddBeforeDeletion(h);
    Doc().DeleteObject(h, true);
}

// For conversions that build a new object beside the source. Those that turn the source itself
// into a contour path do not call it.
void RemoveSource(MCObjectHandle h, const NCConvertContext& context)
{
    if (!context.keepSources)
        RemoveWithUndo(h);
}

void AddBox(NCConvertContext& context, const WorldRect& box)
{
    if (!box.IsEmpty())
        context.boxes.push_back(box);
}

// A failed query gives an empty box, which AddBox then drops.
WorldRect Bounds(MCObjectHandle h)
{
    WorldRect r;
    if (!Doc().Get2DBounds(h, r))
        return WorldRect();
    return r;
}

// Null is expected: an object that was left unchanged or failed has no result to add.
void AddToContainer(MCObjectHandle object, MCObjectHandle container)
{
    if (object && container)
        Doc().AddToContainer(object, container);
}

bool IsFullCircle(double sweep) { return IsNearlyEqualWithin(std::fabs(sweep), 360, 1e-9); }

// A creator: the type by its legacy or current name, made at a point with a rotation, its parameters set,
// then reset.
struct CreatorSpec {
    const char* current;
    int16_t legacyId;  // 0: the current name always
    const char* emptyText;
    // Traced with the type name appended, hence the trailing space in the texts.
    const char* failText;
};

// Shared by the creators below. The callback runs after the creation and before ResetObject, so
// that the reset builds the object from the new parameters and not from the type's defaults.
MCObjectHandle MakeCreated(const CreatorSpec& spec, bool legacyNames, const WorldPt& at, double angle, bool& error,
                           const std::function<void(PIOHandler&)>& parameters)
{
    // An id of 0 keeps the current name even when legacyNames is set.
    const TXString name = legacyNames && spec.legacyId ? GetNCObjectString(spec.legacyId) : TXString(spec.current);
    if (name.IsEmpty()) {
        DebugTrace("%s", spec.emptyText);
        error = true;
        return nullptr;
    }
    Host().PluginObjects().SetPluginCreationMode(name, PluginCreationMode::kMode0);
    // Where the shape lies: the measurement's workpiece placement is no part of it.
    const MCObjectHandle object = Host().PluginObjects().CreatePluginObject(name, at, angle);
    PIOHandler handler(object, legacyNames);
    if (!object) {
        DebugTrace("%s%s", spec.failText, name.c_str());
        error = true;
        return nullptr;
    }
    RegisterCreated(object);
    parameters(handler);
    handler.ResetObject();
    RegisterChanged(object);
    return object;
}

// commonThickness has three states: 0 means no height yet, a positive value is the height shared
// so far, and -1 means that the heights differ. Heights of 19 and 19 leave 19, a following 16
// gives -1, and nothing changes it after that. A negative height meeting 0 also ends at -1.
void UpdateThickness(NCConvertContext& context, double h)
{
    double& t = context.commonThickness;
    if (IsNearlyEqual(t, 0) && IsGreaterOrNearlyEqual(h, 0))
        t = h;
    else if (IsClearlyLess(t, 0) || IsNearlyEqual(t, h))
        return;
    else
        t = -1;
}

// ---- per kind ----

MCObjectHandle ConvertLocusToNCMachining(MCObjectHandle locus, NCConvertContext& context, bool& error)
{
    // A locus is not turned into another type: it goes along as it is, or as a new locus at the
    // same point when the sources are kept.
    const WorldPt at = Doc().GetLocation2D(locus);
    AddBox(context, WorldRect(at.y, at.x, at.y, at.x));
    if (!context.keepSources)
        return locus;
    const MCObjectHandle copy = Doc().CreateLocus2D(at);
    if (!copy) {
        DebugTrace("Cannot duplicate locus!");
        error = true;
        return nullptr;
    }
    RegisterCreated(copy);
    return copy;
}

// The box of a rectangle read through its parameters: the four corners of the turned rectangle.
WorldRect TurnedBox(const WorldPt& origin, double length, double width, double angle)
{
    const double a = angle * std::numbers::pi / 180;
    // along runs in the direction of the length, across a quarter turn counter-clockwise from it.
    // Length 100, width 50 and angle 90 from the origin (0, 0) give x from -50 to 0 and y from 0
    // to 100.
    const WorldPt along(std::cos(a), std::sin(a)), across(-std::sin(a), std::cos(a));
    WorldRect box;
    for (const auto& [u, v] : {std::pair{0.0, 0.0}, std::pair{length, 0.0}, std::pair{length, width}, std::pair{0.0, width}})
        box.Unite(WorldPt(origin.x + along.x * u + across.x * v, origin.y + along.y * u + across.y * v));
    return box;
}

// Reads the corner, size and angle of the turned rectangle once and passes them to the creator of
// the chosen type. kUnchanged returns null without raising a flag, so the source stays where it is
// and no error is reported.
MCObjectHandle ConvertRectangleToNCMachining(MCObjectHandle rect, const NCConvertOptions& options,
                                             NCConvertContext& context, bool& error)
{
    const NCShapeParameters p = GetRectangleParameters(rect);
    if (p.failed) {
        DebugTrace("Error while trying to get the rectangle parameters");
        error = true;
        return nullptr;
    }
    if (p.length == 0 || p.width == 0) {
        DebugTrace("Degenerated rectangle");
        error = true;
        return nullptr;
    }
    const int32_t choice = options.rectangleChoice;
    if (choice == kUnchanged)
        return nullptr;
    const bool legacy = context.legacyObjectNames;
    MCObjectHandle made = nullptr;
    bool valid = true;
    switch (choice) {
    case kContour: {
        // The box is measured first because the rectangle itself becomes the path of the contour
        // and may no longer be measurable in place afterwards.
        const WorldRect box = Bounds(rect);
        made = CreateContourFromPath(rect, context, error);
        AddBox(context, box);
        return made;
    }
    case kDado: made = CreateDado(p.origin, p.length, p.width, p.angle, legacy, error); break;
    case kRabbet: made = CreateRabbet(p.origin, p.length, p.width, p.angle, legacy, error); break;
    case kMacro: made = CreateMacroObject(p.origin, p.length, p.width, p.angle, legacy, error); break;
    case kBoardFrame: made = CreateBoardFrame(p.origin, p.length, p.width, p.angle, legacy, error); break;
    // The radius -1 stands for no radius given: CreateRectangularPocket then leaves CornerRadius
    // at the type's own value.
    case kRectangularPocket: made = CreateRectangularPocket(p.origin, p.length, p.width, -1, p.angle, error); break;
    default: valid = false; error = true; break;
    }
    if (!valid)
        return nullptr;
    AddBox(context, TurnedBox(p.origin, p.length, p.width, p.angle));
    if (made)
        RemoveSource(rect, context);
    return made;
}

MCObjectHandle ConvertRoundedRectangleToNCMachining(MCObjectHandle rect, const NCConvertOptions& options,
                                                    NCConvertContext& context, bool& error)
{
    const NCShapeParameters p = GetRoundedRectangleParameters(rect);
    if (p.failed) {
        DebugTrace("Error while trying to get the rounded rectangle parameters");
        error = true;
        return nullptr;
    }
    if (p.length == 0 || p.width == 0) {
        DebugTrace("Degenerated rounded rectangle");
        error = true;
        return nullptr;
    }
    const int32_t choice = options.roundedRectangleChoice;
    if (choice == kUnchanged)
        return nullptr;
    if (choice == kContour) {
        const WorldRect box = Bounds(rect);
        MCObjectHandle made = CreateContourFromPath(rect, context, error);
        AddBox(context, box);
        return made;
    }
    // A rounded rectangle can only become a contour or a pocket; any other choice counts as an
    // error.
    if (choice != kRectangularPocket) {
        error = true;
        return nullptr;
    }
    AddBox(context, TurnedBox(p.origin, p.length, p.width, p.angle));
    // The pocket takes a single corner radius, so corners of 10 by 5 cannot be carried over. The
    // source stays.
    if (!IsNearlyEqual(p.radiusX, p.radiusY)) {
        DebugTrace("Rounded rectangle to rectangular pocket: different corner radius in X and in Y.");
        error = true;
        return nullptr;
    }
    const MCObjectHandle made = CreateRectangularPocket(p.origin, p.length, p.width, p.radiusX, p.angle, error);
    if (made)
        RemoveSource(rect, context);
    return made;
}

// Serves the full circles found by ConvertArcToNCMachining. A choice that does not fit is caught
// before AddBox, so it cannot enlarge the workpiece.
MCObjectHandle ConvertCircleToNCMachining(MCObjectHandle circle, const WorldPt& centre, double radius,
                                          const NCConvertOptions& options, NCConvertContext& context, bool& error)
{
    const int32_t choice = options.circleChoice;
    if (choice == kUnchanged)
        return nullptr;
    if (choice != kVerticalDrilling && choice != kContour && choice != kRectangularPocket) {
        error = true;
        return nullptr;
    }
    // WorldRect takes top, left, bottom, right, with top the larger y.
    AddBox(context, WorldRect(centre.y + radius, centre.x - radius, centre.y - radius, centre.x + radius));
    MCObjectHandle made = nullptr;
    if (choice == kContour)
        return ConvertCircleToContour(circle, context, error);
    // As a pocket the circle is a square whose corner radius is half its side: centre (100, 100)
    // and radius 20 give the corner (80, 80), a size of 40 by 40 and a corner radius of 20.
    if (choice == kVerticalDrilling)
        made = CreateVerticalDrilling(centre, radius, context.legacyObjectNames, error);
    else
        made = CreateRectangularPocket(WorldPt(centre.x - radius, centre.y - radius), 2 * radius, 2 * radius, radius, 0, error);
    if (made)
        RemoveSource(circle, context);
    return made;
}

// An arc follows one of two options: a full sweep uses circleChoice, anything shorter
// contourChoice, for which only a contour is possible.
MCObjectHandle ConvertArcToNCMachining(MCObjectHandle arc, const NCConvertOptions& options, NCConvertContext& context,
                                       bool& error)
{
    WorldRect box;
    double start = 0, sweep = 0;
    if (!Doc().GetArc(arc, box, start, sweep)) {
        error = true;
        return nullptr;
    }
    if (IsFullCircle(sweep)) {
        // For a full sweep the box encloses the whole circle, so its centre and half its width are
        // the circle's centre and radius.
        const WorldPt centre = box.Center();
        return ConvertCircleToNCMachining(arc, centre, std::fabs(box.Width()) / 2, options, context, error);
    }
    if (options.contourChoice == kUnchanged)
        return nullptr;
    if (options.contourChoice != kContour) {
        error = true;
        return nullptr;
    }
    // Measured now because the arc may be gone after the conversion; the box counts only if a
    // contour was made.
    const WorldRect bounds = Bounds(arc);
    MCObjectHandle made = ConvertArcSegmentToContour(arc, context, error);
    if (made)
        AddBox(context, bounds);
    return made;
}

// Polygons, polylines and NURBS curves: they differ only in the contour step.
MCObjectHandle ConvertPathObjectToNCMachining(MCObjectHandle object, const NCConvertOptions& options,
                                              NCConvertContext& context, bool& cannotConvert, bool& error)
{
    if (options.contourChoice == kUnchanged)
        return nullptr;
    if (options.contourChoice != kContour) {
        error = true;
        return nullptr;
    }
    const WorldRect box = Bounds(object);
    MCObjectHandle made = ConvertObjectToContour(object, context, cannotConvert, error);
    AddBox(context, box);
    return made;
}

MCObjectHandle ConvertLineToNCMachining(MCObjectHandle line, const NCConvertOptions& options, NCConvertContext& context,
                                        bool& error)
{
    WorldPt start, end;
    double length = 0, angle = 0;
    // GetLineParameters gives start, length and angle; the second read adds the end point, which
    // the box needs.
    if (!GetLineParameters(line, start, length, angle) || !Doc().GetLine(line, start, end)) {
        error = true;
        return nullptr;
    }
    const int32_t choice = options.lineChoice;
    if (choice == kUnchanged)
        return nullptr;
    const bool legacy = context.legacyObjectNames;
    MCObjectHandle made = nullptr;
    WorldRect box;
    box.Unite(start);
    box.Unite(end);
    switch (choice) {
    case kHorizontalDrilling: made = CreateHorizontalDrilling(start, length, angle, legacy, error); break;
    case kGridDrilling: made = CreateGridDrilling(start, length, angle, legacy, error); break;
    case kSawCut: made = CreateSawCut(start, length, angle, legacy, error); break;
    case kContour:
        // ConvertLineToContour removes the line itself, hence the early return past RemoveSource.
        AddBox(context, box);
        return ConvertLineToContour(line, context, error);
    default: error = true; return nullptr;
    }
    AddBox(context, box);
    if (made)
        RemoveSource(line, context);
    return made;
}

// Only NC polyline contours and contour trains can be converted here. They need no AddBox, because
// CreateContourFromObjectPath records their box in the context.
MCObjectHandle ConvertPluginObjectToNCMachining(MCObjectHandle object, NCConvertContext& context, bool& cannotConvert,
                                                bool& error)
{
    const TXString name = GetPluginTypeName(object);
    if (IsForbiddenContourSource(name)) {
        DebugTrace("Trying to convert forbidden PIO %s", name.c_str());
        cannotConvert = true;
        return nullptr;
    }
    // A contour train is passed on only without the legacy contour name, as
    // ConvertPluginObjectToContour would refuse it otherwise.
    if (IsNCPolylineContourName(name) || (!context.legacyContourName && IsNCContourTrainName(name)))
        return ConvertObjectToContour(object, context, cannotConvert, error);
    DebugTrace("Trying to convert unknown PIO %s", name.c_str());
    cannotConvert = true;
    return nullptr;
}

// Only the first member of the extrude is used as its profile, and as a copy, so that the extrude
// stays complete if the conversion fails. Its height, top minus bottom, goes into the common
// thickness once something was made.
MCObjectHandle ConvertExtrudeToNCMachining(MCObjectHandle extrude, MCObjectHandle targetGroup,
                                           const NCConvertOptions& options, NCConvertContext& context,
                                           bool& cannotConvert, bool& error)
{
    double bottom = 0, top = 0;
    Doc().GetExtrudeValues(extrude, bottom, top);
    const double height = top - bottom;
    const MCObjectHandle profile = Doc().FirstMember(extrude);
    if (!profile) {
        DebugTrace("No first object found in extrude!");
        error = true;
        return nullptr;
    }
    const int32_t choice = options.extrudeChoice;
    if (choice == kUnchanged)
        return nullptr;
    MCObjectHandle made = nullptr;
    if (choice == kContour) {
        const WorldRect box = Bounds(profile);
        const MCObjectHandle copy = Doc().DuplicateObject(profile);
        RegisterCreated(copy);
        made = ConvertObjectToContour(copy, context, cannotConvert, error);
        if (made) {
            AddToContainer(made, targetGroup);
            RemoveWithUndo(extrude);
            AddBox(context, box);
        } else {
            RemoveWithUndo(copy);
        }
    } else if (choice == kLikeBaseObject) {
        const MCObjectHandle copy = Doc().DuplicateObject(profile);
        RegisterCreated(copy);
        // The copy is the source of the inner conversion and has to be used up even when the
        // caller keeps its sources; otherwise it would remain beside the result. The saved setting
        // then decides about the extrude itself and must be back in place before the next object.
        const bool keep = context.keepSources;
        context.keepSources = false;
        made = ConvertObjectToNCMachining(copy, targetGroup, options, context, cannotConvert, error);
        context.keepSources = keep;
        if (!made)
            RemoveWithUndo(copy);
        else if (!keep)
            RemoveWithUndo(extrude);
    } else {
        error = true;
        return nullptr;
    }
    if (made)
        UpdateThickness(context, height);
    return made;
}

// Shows one message at most, in this order of weight: error, object that cannot be converted,
// Bezier warning. A run with errors therefore does not show the warning. Each command has its own
// key for suppressing the warning.
void Report(bool error, bool cannotConvert, const NCConvertContext& context, bool contours)
{
    if (error)
        Host().Alerts().AlertCritical(GetDialogMessageString(contours ? kMsgContourErrors : kMsgErrors),
                                      GetDialogMessageString(contours ? kMsgContourErrorsAdvice : kMsgErrorsAdvice));
    else if (cannotConvert)
        Host().Alerts().AlertCritical(GetDialogMessageString(contours ? kMsgContourCannot : kMsgCannot),
                                      GetDialogMessageString(contours ? kMsgContourCannotAdvice : kMsgCannotAdvice));
    else if (context.bezierVertexFound)
        Host().Alerts().AlertInform(GetDialogMessageString(kMsgBezier), GetDialogMessageString(kMsgBezierAdvice), false,
                                    kBezierCategory,
                                    contours ? "BezierDoNotShowAgainContour" : "BezierDoNotShowAgainVarious",
                                    GetDialogControlString(kCtlDoNotShowAgain));
}

// The command's undo step, closed on every way out.
class CommandStep {
public:
    explicit CommandStep(int16_t title)
    {
        Host().Undo().PrepareUndo(UndoKind::kCommand, GetDialogResourceString(kListCommandTitles, title));
    }
    ~CommandStep() { Host().Undo().EndOrDiscardUndoEvent(); }
    // A copy would close the same undo event a second time when destroyed.
    CommandStep(const CommandStep&) = delete;
    CommandStep& operator=(const CommandStep&) = delete;
};

std::vector<MCObjectHandle> SelectedObjects()
{
    // The handles are gathered up front, because the conversion creates and deletes objects while
    // the list is walked.
    VWSelection selection;
    std::vector<MCObjectHandle> objects;
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        objects.push_back(selection.GetAt(i).GetHandle());
    return objects;
}

}  // namespace

// Two separate preferences: machinings and contours can each be created under legacy or current
// names, independently of the other.
NCConvertContext::NCConvertContext()
    : legacyObjectNames(IsLegacyCreateNCMachinings()), legacyContourName(IsLegacyCreateNCMachiningsNCContour())
{
}

// ---- commands ----

int32_t ConvertSelectionToNCMachinings()
{
    CommandStep step(kTitleCreateMachinings);
    // Taken before the dialog and the change of view, so the objects converted are those selected
    // when the command began.
    const std::vector<MCObjectHandle> selection = SelectedObjects();
    NCConvertOptions options;
    NCConvertObjectsToVariousDialog dialog(options);
    const bool topPlan = IsTopPlanView();
    // Only the answer 1, the continue button, goes on. The command returns 1 whether or not
    // anything was converted.
    if (!topPlan && Host().Alerts().AlertQuestion(GetDialogMessageString(kMsgNeedsPlan), GetDialogMessageString(kMsgSwitchPlan),
                                                  kPlanQuestionDefault, GetDialogControlString(kCtlContinueMachinings),
                                                  GetDialogControlString(kCtlCancel), {}, {}, {}, {}, {}) != 1)
        return 1;
    if (!dialog.Run())
        return 1;
    // The view changes only after the dialog is confirmed, so cancelling there leaves it as it
    // was.
    if (!topPlan)
        SwitchToTopPlanView();
    ConvertObjectsToNCMachinings(selection, options);
    return 1;
}

int32_t ConvertSelectionToContours()
{
    CommandStep step(kTitleCreateContour);
    if (!IsTopPlanView()) {
        if (Host().Alerts().AlertQuestion(GetDialogMessageString(kMsgContourNeedsPlan),
                                          GetDialogMessageString(kMsgContourSwitchPlan), kPlanQuestionDefault,
                                          GetDialogControlString(kCtlContinueContour), GetDialogControlString(kCtlCancel),
                                          {}, {}, {}, {}, {}) != 1)
            return 1;
        SwitchToTopPlanView();
    }
    ConvertObjectsToContours(SelectedObjects());
    return 1;
}

// The group exists before the first conversion because the results are placed in it. Without it
// nothing is converted and the result stays empty.
NCConvertResult ConvertObjectsToNCMachinings(const std::vector<MCObjectHandle>& objects, const NCConvertOptions& options)
{
    NCConvertResult result;
    NCConvertContext context;
    const MCObjectHandle group = Doc().CreateGroup();
    if (!group) {
        Host().Alerts().AlertInform(GetDialogMessageString(kMsgNoGroup), GetDialogMessageString(kMsgNoGroupAdvice), false,
                                    {}, {}, {});
        return result;
    }
    RegisterCreated(group);
    result.machiningGroup = group;
    bool cannotConvert = false, error = false;
    // The returned objects can be ignored here, since the dispatcher adds them to the group
    // itself.
    for (MCObjectHandle object : objects)
        ConvertObjectToNCMachining(object, group, options, context, cannotConvert, error);
    Doc().ResetObject(group);
    RegisterChanged(group);
    Report(error, cannotConvert, context, false);
    result.cannotConvert = cannotConvert;
    result.error = error;
    // Comes last, because the workpiece is sized from the boxes and the thickness gathered over
    // all objects. It is also tried after errors, with whatever boxes exist.
    if (options.createWorkpiece)
        AddWorkpieceToMachinings(group, context, options.addX, options.addY, context.legacyObjectNames,
                                 context.commonThickness, &result);
    return result;
}

// Makes no group and no workpiece; the result carries only the two flags.
NCConvertResult ConvertObjectsToContours(const std::vector<MCObjectHandle>& objects)
{
    NCConvertResult result;
    NCConvertContext context;
    bool cannotConvert = false, error = false;
    for (MCObjectHandle object : objects)
        ConvertObjectToContour(object, context, cannotConvert, error);
    Report(error, cannotConvert, context, true);
    result.cannotConvert = cannotConvert;
    result.error = error;
    return result;
}

// Dispatches on the object type and puts the result into targetGroup. A null result is explained
// by the flags: an object left unchanged or skipped raises none, an unsupported one raises
// cannotConvert, and a failed attempt raises error.
MCObjectHandle ConvertObjectToNCMachining(MCObjectHandle object, MCObjectHandle targetGroup, const NCConvertOptions& options,
                                          NCConvertContext& context, bool& cannotConvert, bool& error)
{
    if (!object) {
        cannotConvert = true;
        return nullptr;
    }
    MCObjectHandle made = nullptr;
    switch (Doc().GetObjectType(object)) {
    case ObjectType::kNone:
    case ObjectType::kType90:
        return nullptr;
    case ObjectType::kSymbol:
    case ObjectType::kSymbolDefinition:
    case ObjectType::kWall:
        cannotConvert = true;
        return nullptr;
    case ObjectType::kOval:
        // There is no option for kOval: the object moves into the group as drawn, but its bounds
        // count for the size of the workpiece.
        AddBox(context, Bounds(object));
        made = object;
        break;
    case ObjectType::kLocus2D: made = ConvertLocusToNCMachining(object, context, error); break;
    case ObjectType::kRectangle: made = ConvertRectangleToNCMachining(object, options, context, error); break;
    case ObjectType::kRoundRect: made = ConvertRoundedRectangleToNCMachining(object, options, context, error); break;
    case ObjectType::kArc: made = ConvertArcToNCMachining(object, options, context, error); break;
    case ObjectType::kPolygon:
    case ObjectType::kPolyline:
    case ObjectType::kCurve3D: made = ConvertPathObjectToNCMachining(object, options, context, cannotConvert, error); break;
    case ObjectType::kLine: made = ConvertLineToNCMachining(object, options, context, error); break;
    case ObjectType::kGroup: made = ConvertGroupToNCMachinings(object, targetGroup, options, context, cannotConvert, error); break;
    case ObjectType::kExtrude:
        made = ConvertExtrudeToNCMachining(object, targetGroup, options, context, cannotConvert, error);
        break;
    case ObjectType::kPluginObject: made = ConvertPluginObjectToNCMachining(object, context, cannotConvert, error); break;
    default:
        // Texts, dimensions, hatches and the like go along unchanged.
        made = object;
        break;
    }
    AddToContainer(made, targetGroup);
    return made;
}

// Builds a new group for the results, so nesting is kept: inner groups come back here through
// ConvertObjectToNCMachining and land in the group made for their parent.
MCObjectHandle ConvertGroupToNCMachinings(MCObjectHandle group, MCObjectHandle targetGroup, const NCConvertOptions& options,
                                          NCConvertContext& context, bool& cannotConvert, bool& error)
{
    const MCObjectHandle made = Doc().CreateGroup();
    if (!made) {
        DebugTrace("Cannot create group!");
        error = true;
        return nullptr;
    }
    RegisterCreated(made);
    std::vector<MCObjectHandle> members;
    // The members are listed before any is converted, since a conversion can move or delete them
    // and NextObject would then follow a changed chain.
    for (MCObjectHandle m = Doc().FirstMember(group); m; m = Doc().NextObject(m))
        members.push_back(m);
    for (MCObjectHandle m : members) {
        const MCObjectHandle result = ConvertObjectToNCMachining(m, made, options, context, cannotConvert, error);
        AddToContainer(result, made);
    }
    AddToContainer(made, targetGroup);
    // The flags cover the run so far, not this group alone. Once either is up, the source group
    // stays, with the members that remain in it.
    if (!context.keepSources && !cannotConvert && !error) {
        // What was left unchanged goes along with the results, not down with the group.
        std::vector<MCObjectHandle> left;
        // Walks the group afresh, since the first list also holds members that were moved or
        // deleted in the meantime.
        for (MCObjectHandle m = Doc().FirstMember(group); m; m = Doc().NextObject(m))
            left.push_back(m);
        for (MCObjectHandle m : left) {
            RegisterChanged(m);
            Doc().AddToContainer(m, made);
        }
        RemoveWithUndo(group);
    }
    return made;
}

// ---- creators ----

WorldPt InsertionPointFromCorner(const WorldPt& corner, double width, double angle)
{
    const double a = angle * std::numbers::pi / 180;
    // Goes from the corner to the middle of the adjoining edge, half the width across the
    // direction. Width 50 at the corner (0, 0) gives (0, 25) for angle 0 and (-25, 0) for angle
    // 90.
    return WorldPt(corner.x - std::sin(a) * width / 2, corner.y + std::cos(a) * width / 2);
}

MCObjectHandle CreateVerticalDrilling(const WorldPt& centre, double radius, bool legacyNames, bool& error)
{
    static const CreatorSpec spec{"LW NC Drilling", kLegacyDrilling, "Empty name for vertical Drilling PIO",
                                  "Cannot create vertical Drilling PIO of type "};
    // The drilling types default to an angle of 0, a horizontal drilling: a circle seen from above is a vertical one.
    return MakeCreated(spec, legacyNames, centre, 0, error, [&](PIOHandler& h) {
        h.SetReal("Durchmesser", 2 * radius);
        h.SetReal("BohrWinkel", 90);
    });
}

MCObjectHandle CreateHorizontalDrilling(const WorldPt& start, double length, double angle, bool legacyNames, bool& error)
{
    static const CreatorSpec spec{"LW NC Drilling", kLegacyDrilling, "Empty name for horizontal Drilling PIO",
                                  "Cannot create horizontal Drilling PIO of type "};
    // The object itself is placed unturned; the line's direction goes into RotationZ and its
    // length becomes the drilling depth.
    return MakeCreated(spec, legacyNames, start, 0, error, [&](PIOHandler& h) {
        h.SetReal("BohrWinkel", 0);
        h.SetReal("BohrTiefe", length);
        h.SetReal("RotationZ", angle);
    });
}

MCObjectHandle CreateMacroObject(const WorldPt& corner, double length, double width, double angle, bool legacyNames, bool& error)
{
    static const CreatorSpec spec{"LW NC Macro Object", kLegacyMacro, "Empty name for NC Macro PIO",
                                  "Cannot create NC Macro PIO of type "};
    // This type is inserted at the rectangle's corner itself, unlike the board frame, the pocket
    // and the dado, which start at the middle of an edge.
    return MakeCreated(spec, legacyNames, corner, angle, error, [&](PIOHandler& h) {
        h.SetReal("LineLength", length);
        h.SetReal("BoxWidth", width);
    });
}

MCObjectHandle CreateBoardFrame(const WorldPt& corner, double length, double width, double angle, bool legacyNames, bool& error)
{
    static const CreatorSpec spec{"LW NC Board Frame", kLegacyBoardFrame, "Empty name for Board Frame PIO",
                                  "Cannot create Board Frame of type "};
    return MakeCreated(spec, legacyNames, InsertionPointFromCorner(corner, width, angle), angle, error, [&](PIOHandler& h) {
        h.SetReal("LineLength", length);
        h.SetReal("BoxWidth", width);
    });
}

MCObjectHandle CreateRectangularPocket(const WorldPt& corner, double length, double width, double cornerRadius, double angle,
                                       bool& error)
{
    static const CreatorSpec spec{"LW NC Rectangular Pocket", 0, "Empty name for Rectangular Pocket PIO",
                                  "Cannot create Rectangular Pocket PIO of type "};
    return MakeCreated(spec, false, InsertionPointFromCorner(corner, width, angle), angle, error, [&](PIOHandler& h) {
        h.SetReal("LineLength", length);
        h.SetReal("BoxWidth", width);
        // A radius of 0 is written, a negative one leaves the type's default.
        if (IsGreaterOrNearlyEqual(cornerRadius, 0))
            h.SetReal("CornerRadius", cornerRadius);
    });
}

MCObjectHandle CreateDado(const WorldPt& corner, double length, double width, double angle, bool legacyNames, bool& error)
{
    static const CreatorSpec spec{"LW NC Dado", kLegacyDado, "Empty name for Dado PIO", "Cannot create Dado PIO of type "};
    return MakeCreated(spec, legacyNames, InsertionPointFromCorner(corner, width, angle), angle, error, [&](PIOHandler& h) {
        h.SetReal("LineLength", length);
        h.SetReal("Breite", width);
        h.SetReal("AbstandVomRand", 0);
    });
}

MCObjectHandle CreateRabbet(const WorldPt& corner, double length, double width, double angle, bool legacyNames, bool& error)
{
    static const CreatorSpec spec{"LW NC Rabbet", kLegacyRabbet, "Empty name for Dado PIO", "Cannot create Dado PIO of type "};
    // Inserted at the corner, as the macro object is. A dado from the same corner starts half a
    // width further across.
    return MakeCreated(spec, legacyNames, corner, angle, error, [&](PIOHandler& h) {
        h.SetReal("LineLength", length);
        h.SetReal("Breite", width);
    });
}

MCObjectHandle CreateSawCut(const WorldPt& start, double length, double angle, bool legacyNames, bool& error)
{
    static const CreatorSpec spec{"LW NC Saw", kLegacySaw, "Empty name for Saw PIO", "Cannot create Saw PIO of type "};
    // A line has no width to pass on, so only the length is written and the other parameters keep
    // the type's defaults.
    return MakeCreated(spec, legacyNames, start, angle, error, [&](PIOHandler& h) { h.SetReal("LineLength", length); });
}

MCObjectHandle CreateGridDrilling(const WorldPt& start, double length, double angle, bool legacyNames, bool& error)
{
    static const CreatorSpec spec{"LW NC Grid Drilling", kLegacyGridDrilling, "Empty name for Grid Drilling PIO",
                                  "Cannot create Grid Drilling PIO of type "};
    return MakeCreated(spec, legacyNames, start, angle, error, [&](PIOHandler& h) { h.SetReal("LineLength", length); });
}

// The point is used as given, without a shift from a corner, so the caller must pass the middle of
// the edge at which the length starts.
MCObjectHandle CreateWorkpieceRectangle(const WorldPt& at, double length, double width, double angle, bool legacyNames,
                                        bool& error, double thickness)
{
    static const CreatorSpec spec{"LW NC Workpiece Rectangle", kLegacyWorkpieceRectangle,
                                  "Empty name for rectangular Board PIO", "Cannot create rectangular Board PIO of type "};
    return MakeCreated(spec, legacyNames, at, angle, error, [&](PIOHandler& h) {
        h.SetReal("LineLength", length);
        h.SetReal("BoxWidth", width);
        // Both 0, no height found, and -1, differing heights, leave Staerke at the type's default.
        if (IsClearlyGreater(thickness, 0))
            h.SetReal("Staerke", thickness);
    });
}

// ---- workpiece ----

WorldRect CreateWorkpieceAroundBox(const WorldRect& box, double addX, double addY)
{
    if (box.IsEmpty())
        return WorldRect();
    // Half of each allowance goes to each side. A box of x 0 to 100 and y 0 to 50 with addX 20 and
    // addY 10 becomes -10 to 110 and -5 to 55, that is 120 by 60.
    const WorldRect grown(box.top + addY / 2, box.left - addX / 2, box.bottom - addY / 2, box.right + addX / 2);
    // Negative allowances shrink the box. The same box with addX -120 gets left 60 and right 40;
    // the sides have crossed, and an empty rectangle is returned.
    if (grown.right < grown.left || grown.top < grown.bottom)
        return WorldRect();
    return grown;
}

// Unites the boxes of the run, grows the result by the allowances, makes the workpiece from it and
// then an overall group that holds the workpiece and the machinings. A failure at any step ends
// the method with machiningGroup still in place.
void AddWorkpieceToMachinings(MCObjectHandle machiningGroup, NCConvertContext& context, double addX, double addY,
                              bool legacyNames, double thickness, NCConvertResult* result)
{
    WorldRect united;
    for (const WorldRect& box : context.boxes)
        united.Unite(box);
    if (united.IsEmpty()) {
        Host().Alerts().AlertCritical(GetDialogMessageString(kMsgNoWorkpieceBox), GetDialogMessageString(kMsgNoWorkpieceBoxAdvice));
        return;
    }
    const WorldRect grown = CreateWorkpieceAroundBox(united, addX, addY);
    if (grown.IsEmpty()) {
        DebugTrace("Bounding box of the workpiece to be created is empty!");
        return;
    }
    bool error = false;
    // The insertion point is the middle of the left edge: with left -10, bottom -5 and a height of
    // 60 it is (-10, 25).
    const MCObjectHandle workpiece = CreateWorkpieceRectangle(WorldPt(grown.left, grown.bottom + grown.Height() / 2),
                                                              grown.Width(), grown.Height(), 0, legacyNames, error, thickness);
    if (!workpiece) {
        Host().Alerts().AlertCritical(GetDialogMessageString(kMsgNoWorkpiece), GetDialogMessageString(kMsgNoWorkpieceAdvice));
        return;
    }
    const MCObjectHandle overall = Doc().CreateGroup();
    if (!overall) {
        Host().Alerts().AlertCritical(GetDialogMessageString(kMsgNoOverallGroup),
                                      GetDialogMessageString(kMsgNoOverallGroupAdvice));
        return;
    }
    RegisterCreated(overall);
    Doc().AddToContainer(workpiece, overall);
    Doc().AddToContainer(machiningGroup, overall);
    Doc().ResetObject(overall);
    RegisterChanged(overall);
    // A null result is allowed. It is filled only at the end, so after an earlier return its
    // workpiece and overallGroup are as they were.
    if (result) {
        result->workpiece = workpiece;
        result->overallGroup = overall;
    }
}

// ---- parameters ----

namespace {

// Serves both shape interfaces, chosen by iid. The shape's width becomes length and its height
// becomes width, which matches TurnedBox and the creators, where the length runs along the angle.
NCShapeParameters ReadShape(MCObjectHandle rect, VWIID iid, bool rounded)
{
    NCShapeParameters p;
    const auto shape = std::static_pointer_cast<IShapeSizes>(Host().QueryInterface(iid));
    WorldPt direction;
    // The calls return 0 on success. The chain stops at the first failure, and the leading null
    // test keeps it from calling through a missing interface.
    if (!shape || shape->GetOrigin(rect, p.origin) != 0 || shape->GetDirection(rect, direction) != 0 ||
        shape->GetWidth(rect, p.length) != 0 || shape->GetHeight(rect, p.width) != 0)
        return p;
    if (rounded) {
        double dx = 0, dy = 0;
        if (shape->GetCornerDiameters(rect, dx, dy) != 0)
            return p;
        p.radiusX = dx / 2;
        p.radiusY = dy / 2;
    }
    // In degrees from -180 to 180; the direction (0, 1) gives 90.
    p.angle = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi;
    // Cleared only here, after every read has succeeded; callers must test it before they use the
    // sizes.
    p.failed = false;
    return p;
}

// The three class getters below differ only in the pair of fields they name.
void ReadClassPair(MCObjectHandle object, const char* choiceField, const char* nameField, TXString& choice, TXString& userName)
{
    const PIOBaseHandler handler(object);
    choice = handler.GetText(choiceField);
    userName = handler.GetText(nameField);
}

}  // namespace

NCShapeParameters GetRectangleParameters(MCObjectHandle rectangle) { return ReadShape(rectangle, IID_RectangleShape, false); }

NCShapeParameters GetRoundedRectangleParameters(MCObjectHandle rectangle)
{
    return ReadShape(rectangle, IID_RoundRectShape, true);
}

bool GetLineParameters(MCObjectHandle line, WorldPt& start, double& length, double& angle)
{
    WorldPt end;
    // On failure length and angle keep the caller's values.
    if (!Doc().GetLine(line, start, end))
        return false;
    const double dx = end.x - start.x, dy = end.y - start.y;
    length = std::hypot(dx, dy);
    // A line of length 0 has no direction and gets the angle 0.
    angle = length == 0 ? 0 : std::atan2(dy, dx) * 180 / std::numbers::pi;
    return true;
}

void GetDimensionClassParameters(MCObjectHandle object, TXString& choice, TXString& userName)
{
    ReadClassPair(object, "KlasseBemassung", "KlasseBemassungBD", choice, userName);
}

void GetXYDimensionClassParameters(MCObjectHandle object, TXString& choice, TXString& userName)
{
    ReadClassPair(object, "KlasseBemassungXY", "KlasseBemassungXYBD", choice, userName);
}

void GetStopClassParameters(MCObjectHandle object, TXString& choice, TXString& userName)
{
    ReadClassPair(object, "KlasseAnschlag", "KlasseAnschlagBD", choice, userName);
}
