/*
 * Draws the mitre, rabbet, saw and horizontal dado objects as strips along their x axis and sets
 * up their widgets. On a reset the object's fields are copied into a small drawer, which works out
 * its rectangle from them and draws it; the horizontal dado then adds a 3D body. Drawing and
 * parameter changes depend on each other: the drawers negate the sideways shift for an inverted
 * direction, and FlipSide swaps the stored side when the direction flips, so the two cancel out
 * and the cut stays in place.
 */
#include "LWNCBoards/draw/NCStripObjects.h"

#include <algorithm>
#include <cmath>

#include "LWNCBoards/machinings/PIOPathTools.h"
#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCLineToolObjects.h"
#include "LWNCBoards/draw/NCObjectDadoDrawer.h"
#include "LWNCBoards/draw/NCObjectEvents.h"
#include "hostobjects/pio/PIOBase.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

WorldRect Spanned(const WorldPt& a, const WorldPt& b)
{
    WorldRect r;
    r.Unite(a);
    r.Unite(b);
    return r;
}

NCObjectStripDrawer StripOf(MCObjectHandle object, const char* typeName)
{
    const NCParameters p(object, typeName);
    NCObjectStripDrawer drawer;
    drawer.length = p.Real("LineLength");
    drawer.width = p.Real("Breite");
    drawer.invert = p.Bool("InvertRichtung");
    drawer.side = p.Text("Side");
    // A mitre or rabbet is cut on one side of its path, the left one unless "Right" is chosen (the NC
    // export reads it so); only the saw has a middle.
    if (std::string_view(typeName) != "LW NC Saw")
        drawer.side = LineSideCodeFromText(drawer.side, 1) == 2 ? "Right" : "Left";
    return drawer;
}

// True when the change was the direction flip; the side then changes from "Left" to "Right" or back.
bool FlipSide(PIOBaseHandler& h, int32_t parameterIndex, const char* sideField)
{
    // Only a positive index equal to that of InvertRichtung counts, so a lookup that ended with 0
    // or less can never match.
    if (!h.IsValid() || parameterIndex <= 0 || parameterIndex != h.GetFieldIndex("InvertRichtung"))
        return false;
    // A side that the swap leaves unchanged is not written back, but the answer is still true,
    // because the direction did change.
    const TXString side = h.GetText(sideField), swapped = NCSwappedSide(side);
    if (!(swapped == side))
        h.SetText(sideField, swapped);
    return true;
}

// Program variable 590 and extended property 18 first, as every line tool.
constexpr NCWidgetSetUp kLineToolSetUp{false, true, true, false};

}  // namespace

WorldRect NCObjectStripDrawer::Strip() const
{
    // The strip lies beside the axis: a width of 10 on the left spans y from 0 to 10. Inverted,
    // the same side spans -10 to 0, and with the side swapped to "Right" as well it is 0 to 10
    // again. Any other side text centres it, from -5 to 5.
    double o = side == "Right" ? -width / 2 : side == "Left" ? width / 2 : 0;
    if (invert)
        o = -o;
    return Spanned(WorldPt(0, -width / 2 + o), WorldPt(length, width / 2 + o));
}

void NCObjectStripDrawer::Draw() const { NCDrawLineToolStrip(Strip(), invert); }

WorldRect NCObjectHorizontalDadoDrawer::Groove() const
{
    // In plan the strip is as wide as the groove is deep; the width appears only in the 3D body.
    // Any side text but "Right" counts as the positive side.
    double y = horizontalSide == "Right" ? -depth : depth;
    if (invert)
        y = -y;
    return Spanned(WorldPt(0, 0), WorldPt(length, y));
}

double NCObjectHorizontalDadoDrawer::Height() const
{
    // The older objects' "Up" and "Down" read as the NC export reads them.
    switch (HorizontalEdgeCodeFromText(edge)) {
    case 1: return 2 * edgeDistance;
    case 2: return 0;
    default: return edgeDistance;
    }
}

void NCObjectHorizontalDadoDrawer::Draw2D() const { NCDrawLineToolStrip(Groove(), invert); }

void NCObjectHorizontalDadoDrawer::Draw3D() const
{
    if (ignore3D)
        return;
    IHostDocument& doc = Host().Document();
    if (hide3D) {
        doc.CreateLocus3D(WorldPt3(0, 0, 0));
        return;
    }
    // The fields read from the object are finite, but the arithmetic may not stay so: doubling a
    // distance of 1e308 in Height overflows to infinity.
    const double top = -Height(), bottom = top - width / 2;
    // A height beyond the doubles makes no body.
    if (!std::isfinite(top) || !std::isfinite(bottom))
        return;
    MCObjectHandle profile = NCDrawRectOrLine(Groove());
    if (!profile)
        return;
    MCObjectHandle body = doc.CreateExtrude(std::min(top, bottom), std::max(top, bottom));
    // The profile becomes part of the body. If that fails it is deleted, so that no loose outline
    // is left on top of the 2D strip.
    if (!body || !doc.AddToContainer(profile, body))
        doc.DeleteObject(profile, false);
}

// The strip uses only length, width, side and direction, so a change of Winkel or Werkzeug leaves
// the drawing as it is.
void NCMitreObject::Reset(MCObjectHandle object) { StripOf(object, "LW NC Mitre").Draw(); }

int32_t NCMitreObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    return NCInitWidgets(object, widgets, kLineToolSetUp,
                         {{101, "LineLength"}, {102, "Breite"}, {103, "Winkel"}, {104, "Side"}, {105, "Werkzeug"},
                          {106, "InvertRichtung"}});
}

int32_t NCMitreObject::OnParameterChanged(MCObjectHandle object, int32_t parameterIndex)
{
    PIOBaseHandler h(object);
    FlipSide(h, parameterIndex, "Side");
    return 0;
}

void NCRabbetObject::Reset(MCObjectHandle object) { StripOf(object, "LW NC Rabbet").Draw(); }

int32_t NCRabbetObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    return NCInitWidgets(object, widgets, kLineToolSetUp,
                         {{101, "LineLength"}, {102, "Breite"}, {103, "Tiefe"}, {104, "Side"}, {105, "InvertRichtung"},
                          {106, "EingesetztStart"}, {107, "EingesetztEnde"}});
}

int32_t NCRabbetObject::OnParameterChanged(MCObjectHandle object, int32_t parameterIndex)
{
    PIOBaseHandler h(object);
    // With the direction reversed the start becomes the end, so the two flags change places to
    // stay at the same physical ends.
    if (FlipSide(h, parameterIndex, "Side"))
        h.SwapBools("EingesetztStart", "EingesetztEnde");
    return 0;
}

void NCSawObject::Reset(MCObjectHandle object) { StripOf(object, "LW NC Saw").Draw(); }

int32_t NCSawObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    return NCInitWidgets(object, widgets, kLineToolSetUp,
                         {{101, "LineLength"}, {102, "Breite"}, {103, "Tiefe"}, {104, "Winkel"}, {105, "Radiuskorrektur"},
                          {106, "VorritzTiefe"}, {107, "Gegenlauf"}, {108, "Anfahrtstrecke"}, {109, "Werkzeug"},
                          {110, "Drehzahl"}, {111, "Side"}, {112, "InvertRichtung"}});
}

int32_t NCSawObject::OnParameterChanged(MCObjectHandle object, int32_t parameterIndex)
{
    // A saw on the path ("Middle") has no side to keep.
    PIOBaseHandler h(object);
    FlipSide(h, parameterIndex, "Side");
    return 0;
}

void NCHorizontalDadoObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, "LW NC Horizontal Dado");
    NCObjectHorizontalDadoDrawer drawer;
    drawer.length = p.Real("LineLength");
    drawer.width = p.Real("Breite");
    drawer.depth = p.Real("Tiefe");
    drawer.invert = p.Bool("InvertRichtung");
    drawer.horizontalSide = p.Text("HorizontalSide");
    drawer.edge = p.Text("Kante");
    drawer.edgeDistance = p.Real("AbstandVomRand");
    drawer.hide3D = p.Bool("Hide3D");
    drawer.ignore3D = p.Bool("Ignore3D");
    drawer.Draw2D();
    drawer.Draw3D();
}

int32_t NCHorizontalDadoObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    return NCInitWidgets(object, widgets, kLineToolSetUp,
                         {{101, "LineLength"}, {102, "Breite"}, {103, "Tiefe"}, {104, "HorizontalSide"},
                          {105, "AbstandVomRand"}, {106, "Kante"}, {107, "Werkzeug"}, {108, "InvertRichtung"}});
}

int32_t NCHorizontalDadoObject::OnParameterChanged(MCObjectHandle object, int32_t parameterIndex)
{
    PIOBaseHandler h(object);
    // This kind keeps its side in HorizontalSide; Groove negates its shift for an inverted
    // direction just as Strip does.
    FlipSide(h, parameterIndex, "HorizontalSide");
    return 0;
}
