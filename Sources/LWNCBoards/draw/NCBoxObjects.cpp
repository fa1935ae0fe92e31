#include "LWNCBoards/draw/NCBoxObjects.h"

#include <cmath>

#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCObjectEvents.h"
#include "dialogs/WidgetPopupRef.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr double kStartCircleRadius = 15;
// The macro's outline and start circle: the document's dash style -1.
constexpr int16_t kMacroLineStyle = -1;
constexpr int16_t kBoxWeight = 28;
constexpr double kMillimetresPerPoint = 25.4 / 72;

void Outline(MCObjectHandle object)
{
    NCSetLineStyle(object, kMacroLineStyle, 0);
    NCSetNoFill(object);
}

}  // namespace

void NCObjectMacroDrawer::Draw() const
{
    const WorldRect box(width, 0, 0, length);
    Outline(NCDrawRectOrLine(box));
    // A size of 0 or below would make a text nobody can read.
    if (showText && textSize > 0)
        NCDrawCenteredText(box, name, textSize * kMillimetresPerPoint);
    Outline(NCDrawCircle(WorldPt(0, 0), kStartCircleRadius));
}

void NCMacroObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, "LW NC Macro Object");
    NCObjectMacroDrawer drawer;
    drawer.length = p.Real("LineLength");
    drawer.width = p.Real("BoxWidth");
    drawer.showText = p.Bool("ShowText");
    drawer.name = p.Text("NameMakro");
    drawer.textSize = p.Real("TextSize");
    drawer.Draw();
}

int32_t NCMacroObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    return NCInitWidgets(object, widgets, NCWidgetSetUp{},
                         {{101, "LineLength"}, {102, "BoxWidth"}, {103, "NameMakro"}, {104, "Name1"}, {105, "P1"},
                          {106, "Name2"}, {107, "P2"}, {108, "Name3"}, {109, "P3"}, {110, "Name4"}, {111, "P4"},
                          {112, "Name5"}, {113, "P5"}, {114, "ShowText"}, {115, "TextSize"}});
}

void NCRectangularPocketObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, "LW NC Rectangular Pocket");
    const double width = p.Real("BoxWidth");
    // A negative radius, or one too large to double, gives square corners.
    double diameter = 2 * p.Real("CornerRadius");
    if (!(diameter > 0) || !std::isfinite(diameter))
        diameter = 0;
    Host().Document().CreateRoundRect(WorldPt(0, -width / 2), WorldPt(1, 0), p.Real("LineLength"), width, diameter,
                                      diameter);
}

int32_t NCRectangularPocketObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    return NCInitWidgets(object, widgets, NCWidgetSetUp{},
                         {{101, "LineLength"}, {102, "BoxWidth"}, {103, "CornerRadius"}, {104, "Depth"},
                          {105, "Zustellung"}, {106, "PathOverlap"}, {107, "Werkzeug"}});
}

void NCBoxObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, "LW NC Box");
    const double length = p.Real("LineLength"), width = p.Real("BoxWidth");
    NCSetLineStyle(NCDrawRectOrLine(WorldRect(width / 2, 0, -width / 2, length)), 0, kBoxWeight);
}

int32_t NCBoxObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    NCWidgetSetUp steps;
    steps.property12First = true;
    return NCInitWidgets(object, widgets, steps, {{101, "LineLength"}, {102, "BoxWidth"}, {103, "KlasseBemassung"}});
}

int32_t NCBoxObject::PrepareWidgets(MCObjectHandle, IWidgetProvider* widgets, const char*)
{
    WidgetPopupRef classes;
    classes.FindInProvider(103, widgets);
    classes.FillWithTexts(MyVWClassesList());
    return ObjectEventAnswer::kWidgetsPrepared;
}
