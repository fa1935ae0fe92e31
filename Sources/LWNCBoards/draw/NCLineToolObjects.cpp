/*
 * Draws the board frame, chamfer and dado objects and handles their parameter events. Each Reset
 * reads the parameters and passes them to a short-lived drawer; chamfer and dado share the strip
 * and arrow helpers, while the frame draws its own dashed box and label. When the direction flag
 * changes, OnParameterChanged rewrites the side parameters, so that the following drawing, which
 * negates the offset for an inverted direction, lands in the same place.
 */
#include "LWNCBoards/draw/NCLineToolObjects.h"

#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCObjectDadoDrawer.h"
#include "LWNCBoards/draw/NCObjectEvents.h"
#include "core/text/ResourceStrings.h"
#include "core/text/Tolerance.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

constexpr const char* kBoardFrameType = "LW NC Board Frame";
constexpr const char* kChamferType = "LW NC Chamfer";
constexpr const char* kDadoType = "LW NC Dado";

// The construction-group abbreviations in the common texts.
constexpr int16_t kGroupLabelList = 12020;
constexpr int16_t kLabelKPB = 23172;
constexpr int16_t kLabelKSB = 23173;
constexpr int16_t kLabelFB = 23174;
constexpr int16_t kLabelKPS = 23175;
constexpr int16_t kLabelMS = 23176;
constexpr int16_t kLabelMP = 23177;

// Falls back to 1 when there is no host, no active layer or no real-valued scale, so the frame's
// label then gets the largest text size.
double ActiveLayerScale()
{
    IHost* host = GetInstalledHost();
    MCObjectHandle layer = host ? host->Classes().ActiveLayer() : nullptr;
    if (!layer)
        return 1;
    const ObjectVariable v = host->Document().GetObjectVariable(layer, LayerVariable::kScale);
    return v.kind == ObjectVariable::kReal ? v.realValue : 1;
}

// The parameter the event names, when the object has it.
bool IsChanged(MCObjectHandle object, int32_t parameterIndex, const char* name)
{
    const int16_t index = PIOBaseHandler(object).GetFieldIndex(name);
    // The index must be positive as well as equal, so an object without the parameter does not
    // match an event that carries 0 or a negative index.
    return index > 0 && index == parameterIndex;
}

}  // namespace

TXString NCSwappedSide(const TXString& side)
{
    if (side == "Left")
        return "Right";
    if (side == "Right")
        return "Left";
    return side;
}

// ---- board frame ----

TXString NCConstructionGroupLabel(int32_t group)
{
    int16_t id = 0;
    // Some codes share a label: 0 with 31, and 1 with 32.
    switch (group) {
    case 0:
    case 31: id = kLabelKPS; break;
    case 1:
    case 32: id = kLabelKPB; break;
    case 2: id = kLabelFB; break;
    case 5: id = kLabelMS; break;
    case 11: id = kLabelKSB; break;
    case 1008: id = kLabelMP; break;
    default: return {};
    }
    return GetResourceString(kGroupLabelList, id);
}

// Steps down with the scale: 1 gives 12, 0.5 gives 10, 0.1 gives 8 and 0.05 gives 3. The small
// allowance keeps a scale that rounding left just under a limit in the upper step. The limits have
// to be tested from the largest down.
double NCBoardFrameTextSize(double s)
{
    if (s >= 1.0 - 1e-13)
        return 12;
    if (s >= 0.2 - 1e-13)
        return 10;
    if (s >= 0.1 - 1e-13)
        return 8;
    return 3;
}

void NCObjectBoardFrameDrawer::Draw(double textSize) const
{
    // The corners are given as top, left, bottom, right, so the box is centred on the x axis and
    // starts at the origin.
    const WorldRect box(fWidth / 2, 0, -fWidth / 2, fLength);
    if (MCObjectHandle drawn = NCDrawRectOrLine(box)) {
        NCSetLineStyle(drawn, NCLineStyle::kDash10, 0);
        NCSetNoFill(drawn);
    }
    // Independent of the box: the label is drawn even if no rectangle came back.
    if (fShowLabel)
        NCDrawCenteredText(box, NCConstructionGroupLabel(fGroup), textSize);
}

void NCBoardFrameObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, kBoardFrameType);
    NCObjectBoardFrameDrawer(p.Real("LineLength"), p.Real("BoxWidth"), p.Bool("ShowBaugruppe"), p.Long("Baugruppe"))
        .Draw(NCBoardFrameTextSize(ActiveLayerScale()));
}

int32_t NCBoardFrameObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    return NCInitWidgets(object, widgets, NCWidgetSetUp{},
                         {{101, "LineLength"}, {102, "BoxWidth"}, {103, "Teilename"}});
}

// ---- chamfer ----

WorldPt NCObjectChamferDrawer::Offset() const
{
    // Half the width puts one edge of the strip on the x axis: width 10 and "Right" give -5, a
    // strip from 0 down to -10. Any side other than "Left" or "Right" leaves it centred. With the
    // direction inverted and the side swapped to "Left", 5 is negated to -5, the same strip.
    double y = 0;
    if (fSide == "Right")
        y = -fWidth / 2;
    else if (fSide == "Left")
        y = fWidth / 2;
    return fInvert ? WorldPt(0, -y) : WorldPt(0, y);
}

WorldRect NCObjectChamferDrawer::Strip() const { return NCLineToolStrip(fLength, fWidth, Offset()); }

MCObjectHandle NCObjectChamferDrawer::Draw() const { return NCDrawLineToolStrip(Strip(), fInvert); }

void NCChamferObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, kChamferType);
    NCObjectChamferDrawer(p.Real("LineLength"), p.Real("Breite"), p.Bool("InvertRichtung"), p.Text("Side")).Draw();
}

namespace {

NCWidgetSetUp LineToolSetUp()
{
    NCWidgetSetUp steps;
    steps.variable590 = true;
    steps.property18 = true;
    return steps;
}

}  // namespace

int32_t NCChamferObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    return NCInitWidgets(object, widgets, LineToolSetUp(),
                         {{101, "LineLength"}, {102, "Breite"}, {103, "Winkel"}, {104, "Side"}, {105, "Werkzeug"},
                          {106, "InvertRichtung"}});
}

// Swaps the side only and leaves the direction flag alone. A second call restores the first state,
// so it must run exactly once per change of the flag.
void NCChamferObject::SwapSide(MCObjectHandle object)
{
    PIOBaseHandler h(object);
    h.SetText("Side", NCSwappedSide(h.GetText("Side")));
}

int32_t NCChamferObject::OnParameterChanged(MCObjectHandle object, int32_t parameterIndex)
{
    if (IsChanged(object, parameterIndex, "InvertRichtung"))
        SwapSide(object);
    return 0;
}

// ---- dado ----

void NCDadoObject::Reset(MCObjectHandle object)
{
    // A groove the part measurement lays along a path is outlined by a copy of that path (the host shows
    // no path itself).
    if (MCObjectHandle path = object ? Host().PluginObjects().GetPluginPath(object) : nullptr) {
        NCDrawPathCopy(path);
        return;
    }
    // Reached only without a path; the strip is then built from the length and side parameters.
    const NCParameters p(object, kDadoType);
    NCObjectDadoDrawer(p.Real("LineLength"), p.Real("Breite"), p.Bool("InvertRichtung"), p.Text("Side"),
                       p.Text("Kante"), p.Real("AbstandVomRand"))
        .Draw();
}

int32_t NCDadoObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    return NCInitWidgets(object, widgets, LineToolSetUp(),
                         {{101, "LineLength"}, {102, "Breite"}, {103, "Tiefe"}, {104, "Side"},
                          {105, "AbstandVomRand"}, {106, "Kante"}, {107, "InvertRichtung"}, {108, "EingesetztStart"},
                          {109, "EingesetztEnde"}});
}

// Side and edge have to change together, because the offset combines both and is negated as a
// whole. "Middle" has no opposite and stays.
void NCDadoObject::SwapSides(MCObjectHandle object)
{
    PIOBaseHandler h(object);
    h.SetText("Side", NCSwappedSide(h.GetText("Side")));
    const TXString edge = h.GetText("Kante");
    if (!(edge == "Middle"))
        h.SetText("Kante", NCSwappedSide(edge));
    // The inverted direction exchanges the start and end of the groove, so these two flags change
    // places to stay with their physical ends.
    h.SwapBools("EingesetztStart", "EingesetztEnde");
}

int32_t NCDadoObject::OnParameterChanged(MCObjectHandle object, int32_t parameterIndex)
{
    if (IsChanged(object, parameterIndex, "InvertRichtung"))
        SwapSides(object);
    return 0;
}
