#include "LWNCBoards/draw/NCCenterPunchObject.h"

#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCObjectDrillingSymbolDrawer.h"
#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "LWNCBoards/draw/NCObjectEvents.h"
#include "core/text/Tolerance.h"

namespace {

constexpr const char* kTypeName = "LW NC Center Punch";

}  // namespace

void NCCenterPunchObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, kTypeName);
    const NCLineWeights weights = NCParseLineGroup(p.Text("LinienGruppe"));
    NCObjectDrillingSymbolDrawer drawer(WorldPt(0, 0), p.Real("Durchmesser"), p.Real("BohrWinkel"), weights.main,
                                        weights.half, NCParseDirection(p.Text("BohrRichtung")));
    drawer.SetDimensions(p.ControlPoint(), p.Bool("AbstandXEinblenden"), p.Real("AbstandX"), p.Bool("AbstandYEinblenden"),
                         p.Real("AbstandY"));
    drawer.SetClass(NCResolveDimensionClass(p.Text("KlasseBemassungXY"), p.Text("KlasseBemassungXYBD")));
    drawer.DefaultTheDiameter();
    drawer.Draw();
}

int32_t NCCenterPunchObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    NCWidgetSetUp steps;
    steps.property12First = true;
    return NCInitWidgets(object, widgets, steps,
                         {{101, "Durchmesser"}, {102, "BohrWinkel"}, {103, "BohrRichtung"}, {104, "RotationZ"},
                          {105, "PositionZ"}, {106, "LinienGruppe"}, {107, "AbstandXEinblenden"}, {108, "AbstandX"},
                          {109, "AbstandYEinblenden"}, {110, "AbstandY"}, {111, "Typ"}, {112, "TypBD"},
                          {113, "KlasseBemassungXY"}, {114, "KlasseBemassungXYBD"}});
}

int32_t NCCenterPunchObject::PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName)
{
    const NCParameters p(object, typeName && *typeName ? typeName : kTypeName);
    const bool control = NCHasControlPoint(p.ControlPoint());
    const bool showX = p.Bool("AbstandXEinblenden"), showY = p.Bool("AbstandYEinblenden");
    const bool perpendicular = IsNearlyEqualWithin(p.Real("BohrWinkel"), 90, 1e-13);
    SetWidgetVisible(107, widgets, control);
    SetWidgetVisible(109, widgets, control);
    SetWidgetVisible(108, widgets, control && showX);
    SetWidgetVisible(110, widgets, control && showY);
    SetWidgetVisible(103, widgets, !perpendicular);
    SetWidgetVisible(105, widgets, !perpendicular);
    const bool classShown = control && (showX || showY);
    SetWidgetVisible(113, widgets, classShown);
    SetWidgetVisible(114, widgets, classShown && p.Text("KlasseBemassungXY") == "User-defined");
    SetWidgetVisible(112, widgets, p.Text("Typ") == "User-defined");
    return ObjectEventAnswer::kWidgetsPrepared;
}
