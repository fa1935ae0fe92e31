/*
 * Reads a contour object's parameters into settings, draws its path from them and keeps dependent
 * parameters consistent when the user edits one. Reset only reads and draws, while the button and
 * parameter handlers write parameters back and, in some cases, reset the object. The radius
 * correction, the running direction and the inner or outer side of the approach and exit depend on
 * each other, and OnParameterChanged links them through RunsCounterClockwise. The widget functions
 * set up the fields and disable those that have no effect in the current state.
 */
#include "LWNCBoards/draw/NCContourObject.h"

#include <algorithm>

#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "LWNCBoards/draw/NCObjectEvents.h"
#include "core/text/ResourceStrings.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

constexpr const char* kTypeName = "LW NC Contour";

// The captions of the start-vertex buttons.
constexpr int16_t kButtonCaptionList = 12033;
constexpr int16_t kNextCaption = 23333;
constexpr int16_t kPreviousCaption = 23334;

// Gives null for a null object or when no host is installed; callers treat that as a contour
// without a path.
MCObjectHandle PathOf(MCObjectHandle object)
{
    IHost* host = GetInstalledHost();
    return object && host ? host->PluginObjects().GetPluginPath(object) : nullptr;
}

int32_t CorrectionCode(const TXString& text)
{
    if (text == "Left")
        return NCRadiusCorrection::kLeft;
    if (text == "Right")
        return NCRadiusCorrection::kRight;
    return NCRadiusCorrection::kNone;
}

// Only a positive index can match, so a change reported with index 0 belongs to no name.
bool IsChanged(const PIOBaseHandler& h, int32_t parameterIndex, const char* name)
{
    const int16_t index = h.GetFieldIndex(name);
    return index > 0 && index == parameterIndex;
}

}  // namespace

namespace NCContourObject {

// From 2 upwards even codes are inner and odd ones outer: "Quarterarc" with "Inner" gives 6. A
// side other than "Inner", also an empty one, reads as outer, and an unknown instruction gives 0,
// no lead. PrepareWidgets relies on the arcs being the codes above 3.
int16_t ParseApproachKind(const TXString& instruction, const TXString& side)
{
    const bool inner = side == "Inner";
    if (instruction == "Polyline")
        return 1;
    if (instruction == "Parallel")
        return inner ? 2 : 3;
    if (instruction == "Semicircle")
        return inner ? 4 : 5;
    if (instruction == "Quarterarc")
        return inner ? 6 : 7;
    return 0;
}

NCContourSettings ReadSettings(MCObjectHandle object)
{
    const NCParameters p(object, kTypeName);
    NCContourSettings s;
    s.width = p.Real("Breite");
    s.radiusCorrection = CorrectionCode(p.Text("Radiuskorrektur"));
    s.invert = p.Bool("InvertRichtung");
    s.approachKind = ParseApproachKind(p.Text("AnfahrAnweisung"), p.Text("AnfahrAnweisungTyp"));
    s.approachLength = p.Real("Anfahrt");
    s.exitKind = ParseApproachKind(p.Text("AbfahrAnweisung"), p.Text("AbfahrAnweisungTyp"));
    s.exitLength = p.Real("Abfahrt");
    s.showRadiusCorrection = p.Bool("ShowRadiuskorrektur");
    s.showDirection = p.Bool("ShowRichtung");
    s.markSize = p.Real("GroesseRichtung");
    // Only the lower limit is set here; FindStartIndex clamps the upper one once the vertices are
    // known.
    s.startIndex = std::max<int32_t>(1, p.Long("PolyStartPtIndex"));
    s.hide3D = p.Bool("Hide3D");
    s.ignore3D = p.Bool("Ignore3D");
    return s;
}

// The direction after inversion: the path's own direction, flipped when "InvertRichtung" is set.
// An object without a path counts as counter-clockwise before the flip.
bool RunsCounterClockwise(MCObjectHandle object)
{
    const MCObjectHandle path = PathOf(object);
    const bool ccw = path ? !VWPolyLine(path).IsClockwiseByArea() : true;
    return PIOBaseHandler(object).GetBool("InvertRichtung") ? !ccw : ccw;
}

void Reset(MCObjectHandle object)
{
    const NCContourSettings settings = ReadSettings(object);
    if (const MCObjectHandle path = PathOf(object))
        DrawPath(path, settings);
    else
        // Members are drawn in the object's own coordinates: its origin is its position.
        Host().Document().CreateLocus2D(WorldPt(0, 0));
}

int32_t InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    NCWidgetSetUp steps;
    steps.variable590 = true;
    steps.property18 = true;
    steps.property12After = true;
    NCInitWidgets(object, widgets, steps,
                  {{0, "WerkzeugInfo"}, {1, "Breite"}, {2, "Radiuskorrektur"}, {3, "InvertRichtung"},
                   {4, "AnfahrAnweisung"}, {5, "AnfahrAnweisungTyp"}, {6, "Anfahrt"}, {7, "Eintauchen"},
                   {8, "AbfahrAnweisung"}, {9, "AbfahrAnweisungTyp"}, {10, "Abfahrt"}, {11, "Daten"}, {12, "StartZ"},
                   {13, "EndZ"}, {14, "Zustellung"}, {15, "Konturabstand"}, {16, "Vorschub"}, {17, "Drehzahl"},
                   {18, "ShowRadiuskorrektur"}, {19, "ShowRichtung"}, {20, "GroesseRichtung"},
                   {21, "PolyStartPtIndex"}});
    if (!widgets)
        return 0;
    // The buttons are appended between the two groups of parameters, directly after the start
    // index they change.
    AppendObjectButton(object, kNextButton, GetResourceString(kButtonCaptionList, kNextCaption));
    AppendObjectButton(object, kPreviousButton, GetResourceString(kButtonCaptionList, kPreviousCaption));
    for (const auto& [id, parameter] : {std::pair<int32_t, const char*>{24, "TascheAusraeumen"},
                                        {25, "Ablaufnummer"}, {26, "Method"}})
        widgets->AddParameterWidget(id, parameter);
    return 0;
}

int32_t PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName)
{
    const NCParameters p(object, typeName && *typeName ? typeName : kTypeName);
    const bool pocket = p.Bool("TascheAusraeumen");
    const bool noCorrection = CorrectionCode(p.Text("Radiuskorrektur")) == NCRadiusCorrection::kNone;
    // Only the arcs have a side to choose.
    const int16_t approach = ParseApproachKind(p.Text("AnfahrAnweisung"), {});
    const int16_t exit = ParseApproachKind(p.Text("AbfahrAnweisung"), {});
    const MCObjectHandle path = p.HasObject() ? PathOf(object) : nullptr;
    const bool closed = path && Host().Document().IsClosed(path);
    // The side can be chosen only while there is no radius correction, because OnParameterChanged
    // derives it from a correction of left or right.
    SetWidgetEnabled(5, widgets, approach > 3 && !pocket && noCorrection);
    SetWidgetEnabled(9, widgets, exit > 3 && !pocket && noCorrection);
    SetWidgetEnabled(7, widgets, approach != 0 && !pocket);
    for (int32_t id : {2, 4, 8})
        SetWidgetEnabled(id, widgets, !pocket);
    // DrawPath applies the start index to closed paths only, so stepping it on an open one would
    // change nothing.
    SetWidgetEnabled(kNextButton, widgets, closed);
    SetWidgetEnabled(kPreviousButton, widgets, closed);
    SetWidgetEnabled(20, widgets, p.Bool("ShowRichtung"));
    return ObjectEventAnswer::kWidgetsPrepared;
}

void MoveStartPoint(MCObjectHandle object, int32_t step)
{
    PIOBaseHandler h(object);
    const MCObjectHandle path = PathOf(object);
    const int64_t n = path ? Host().Document().GetVertexCount(path) : 0;
    // Without vertices there is nothing to step round.
    if (n <= 0)
        return;
    // Computed in 64 bits so that adding the step cannot overflow. With four vertices, 4 plus 1
    // wraps to 1 and 1 minus 1 wraps to 4; a stored 9 also ends at 1 on the next step.
    int64_t index = int64_t(h.GetLong("PolyStartPtIndex")) + step;
    if (index <= 0)
        index = n;
    else if (index > n)
        index = 1;
    h.SetLong("PolyStartPtIndex", int32_t(index));
    h.ResetObject();
}

int32_t OnButton(MCObjectHandle object, int32_t widgetId)
{
    if (!object)
        return 0;
    if (widgetId == kNextButton)
        MoveStartPoint(object, 1);
    else if (widgetId == kPreviousButton)
        MoveStartPoint(object, -1);
    return 0;
}

int32_t OnParameterChanged(MCObjectHandle object, int32_t parameterIndex)
{
    PIOBaseHandler h(object);
    if (!h.IsValid())
        return 0;
    // Running the path the other way swaps its left and right, so the correction is exchanged to
    // keep the tool on the same side of the contour.
    if (IsChanged(h, parameterIndex, "InvertRichtung")) {
        const TXString correction = h.GetText("Radiuskorrektur");
        if (correction == "Left" || correction == "Right")
            h.SetText("Radiuskorrektur", correction == "Left" ? "Right" : "Left");
        h.ResetObject();
    } else if (IsChanged(h, parameterIndex, "Radiuskorrektur")) {
        const int32_t correction = CorrectionCode(h.GetText("Radiuskorrektur"));
        if (correction == NCRadiusCorrection::kNone)
            return 0;
        // The inside of a counter-clockwise contour lies on its left. Counter-clockwise with left
        // gives true != true, so inner; with right it gives outer. Clockwise turns both around.
        const bool outer = RunsCounterClockwise(object) != (correction == NCRadiusCorrection::kLeft);
        h.SetText("AnfahrAnweisungTyp", outer ? "Outer" : "Inner");
        h.SetText("AbfahrAnweisungTyp", outer ? "Outer" : "Inner");
        h.ResetObject();
    } else if (IsChanged(h, parameterIndex, "AnfahrAnweisung")) {
        // Without an approach the flag is cleared, matching PrepareWidgets, which disables its
        // field in that state.
        if (ParseApproachKind(h.GetText("AnfahrAnweisung"), {}) == 0)
            h.SetBool("Eintauchen", false);
    } else if (IsChanged(h, parameterIndex, "TascheAusraeumen")) {
        // Turning the option off leaves the presets below as they are; earlier values are not
        // restored.
        if (!h.GetBool("TascheAusraeumen"))
            return 0;
        h.SetBool("Eintauchen", false);
        // Chooses the side facing the inside of the contour: left when it runs counter-clockwise,
        // right otherwise. "InvertRichtung" is already taken into account.
        h.SetText("Radiuskorrektur", RunsCounterClockwise(object) ? "Left" : "Right");
        // ParseApproachKind gives 0 for "Corner", so the path is drawn without a lead-in, and the
        // same goes for the exit. PrepareWidgets disables the fields preset here while the option
        // is on.
        h.SetText("AnfahrAnweisung", "Corner");
        h.SetText("AbfahrAnweisung", "Corner");
        h.SetText("AnfahrAnweisungTyp", "Inner");
        h.SetText("AbfahrAnweisungTyp", "Inner");
    }
    return 0;
}

}  // namespace NCContourObject
