/*
 * Draws a four-cornered notch from an object's point parameters and sets up its palette fields. A
 * reset copies the eight coordinates into a drawer, where the array position is the machining
 * order, and then draws it. The outline, start circle and arrowhead become separate host objects,
 * and nothing is kept between calls.
 */
#include "LWNCBoards/draw/NCCutOutObject.h"

#include <cstdio>

#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCObjectEvents.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr const char* kTypeName = "LW NC Cut Out";
constexpr double kStartCircleRadius = 15;
constexpr double kArrowSize = 10;

}  // namespace

void NCObjectCutOutDrawer::Draw() const
{
    IHostDocument& doc = Host().Document();
    if (MCObjectHandle outline = doc.CreatePolygon()) {
        for (const WorldPt& p : corners)
            doc.AddVertex(outline, p, 0, 0, true);
        doc.SetClosed(outline, true);
        NCSetNoFill(outline);
    }
    NCDrawCircle(corners[0], kStartCircleRadius);
    // A first edge from (0, 0) to (100, 0) puts the arrow's base at (50, 10) and (50, -10) and its
    // tip at (60, 0). If both corners coincide, the arrowhead shrinks to a point.
    const NCArrowPoints a = NCGetMidArrowPoints(corners[0], corners[1], false, kArrowSize);
    NCSetNoFill(NCDrawTriangle(a.p1, a.p2, a.p3));
}

void NCCutOutObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, kTypeName);
    NCObjectCutOutDrawer drawer;
    for (size_t i = 0; i < drawer.corners.size(); ++i) {
        // Room for any count the compiler can see, so that no name is ever cut short.
        char x[32], y[32];
        // The names count from 1 with two digits, so index 0 reads Point01X.
        std::snprintf(x, sizeof x, "Point%02zuX", i + 1);
        std::snprintf(y, sizeof y, "Point%02zuY", i + 1);
        drawer.corners[i] = WorldPt(p.Real(x), p.Real(y));
    }
    drawer.Draw();
}

int32_t NCCutOutObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    NCWidgetSetUp steps;
    steps.property12First = true;
    return NCInitWidgets(object, widgets, steps,
                         {{101, "Point01X"}, {102, "Point01Y"}, {103, "Point02X"}, {104, "Point02Y"}, {105, "Point03X"},
                          {106, "Point03Y"}, {107, "Point04X"}, {108, "Point04Y"}, {109, "Tiefe"}});
}

int32_t NCCutOutObject::PrepareWidgets(MCObjectHandle, IWidgetProvider* widgets, const char*)
{
    // Widgets 101 and 102 are Point01X and Point01Y in InitWidgets; the numbers must stay in step.
    SetWidgetEnabled(101, widgets, false);
    SetWidgetEnabled(102, widgets, false);
    return ObjectEventAnswer::kWidgetsPrepared;
}
