/*
 * Draws one drilling from its parameters and decides which of its palette fields are shown. A
 * reset reads the parameters afresh, hands them to a drawer through setters and draws at the end.
 * InitWidgets ties widget numbers to parameter names, and PrepareWidgets uses the same numbers to
 * hide fields that do not apply to the current angle, control point and dimension choices. Nothing
 * is stored here between the calls.
 */
#include "LWNCBoards/draw/NCDrillingObject.h"

#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCObjectDrillingDrawer.h"
#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "LWNCBoards/draw/NCObjectEvents.h"
#include "core/text/Tolerance.h"

namespace {

constexpr const char* kTypeName = "LW NC Drilling";

}  // namespace

void NCDrillingObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, kTypeName);
    const NCLineWeights weights = NCParseLineGroup(p.Text("LinienGruppe"));
    // The drilling sits at the object's origin, which is also the centre of the rotation set next.
    // An unknown BohrRichtung is drawn as right.
    NCObjectDrillingDrawer drawer(WorldPt(0, 0), p.Real("Durchmesser"), p.Real("BohrTiefe"), p.Real("BohrWinkel"),
                                  weights.main, weights.half, NCParseDirection(p.Text("BohrRichtung")));
    drawer.SetRotation(p.Real("RotationZ"), WorldPt(0, 0));
    drawer.SetHidden(false);
    drawer.SetTopViewDimensions(NCParseDimensionKind(p.Text("Bemassung")), NCParseDirection(p.Text("AussenBemassung")),
                                p.Real("WinkelInnenMass"), p.Real("Abstand"));
    drawer.SetFrontDimensions(p.Bool("BemasungStirnseitig"), p.Bool("TiefeSpiegeln"), p.Bool("DurchmesserSpiegeln"), 10);
    // The BD parameter counts only when the popup says "User-defined"; "Active Class" resolves to
    // an empty name.
    drawer.SetDimensionClass(NCResolveDimensionClass(p.Text("KlasseBemassung"), p.Text("KlasseBemassungBD")));
    drawer.SetXYDimensions(p.ControlPoint(), p.Bool("AbstandXEinblenden"), p.Real("AbstandX"), p.Bool("AbstandYEinblenden"),
                           p.Real("AbstandY"));
    drawer.SetXYDimensionClass(NCResolveDimensionClass(p.Text("KlasseBemassungXY"), p.Text("KlasseBemassungXYBD")));
    drawer.SetNoMarker(false);
    // Drawing comes after all the setters, since they supply what it draws.
    drawer.Draw();
}

int32_t NCDrillingObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    NCWidgetSetUp steps;
    steps.property12First = true;
    // These numbers are used again as bare literals in PrepareWidgets, so renumbering a field here
    // means changing it there too.
    return NCInitWidgets(object, widgets, steps,
                         {{101, "Durchmesser"}, {102, "BohrTiefe"}, {103, "BohrWinkel"}, {104, "BohrRichtung"},
                          {105, "RotationZ"}, {106, "PositionZ"}, {107, "LinienGruppe"}, {108, "Bemassung"},
                          {109, "BemasungStirnseitig"}, {110, "TiefeSpiegeln"}, {111, "DurchmesserSpiegeln"},
                          {112, "WinkelInnenMass"}, {113, "AussenBemassung"}, {114, "Abstand"},
                          {115, "AbstandXEinblenden"}, {116, "AbstandX"}, {117, "AbstandYEinblenden"}, {118, "AbstandY"},
                          {119, "Typ"}, {120, "TypBD"}, {121, "KlasseBemassung"}, {122, "KlasseBemassungBD"},
                          {123, "KlasseBemassungXY"}, {124, "KlasseBemassungXYBD"}, {125, "Zustellung"},
                          {126, "Bearbeitungsart"}, {127, "Einmessen"}});
}

int32_t NCDrillingObject::PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName)
{
    // A null or empty type name falls back to this object's own type.
    const NCParameters p(object, typeName && *typeName ? typeName : kTypeName);
    const double angle = p.Real("BohrWinkel");
    // The tolerance only absorbs rounding: 89.999 is neither vertical nor horizontal. An angle of
    // 45 hides both the Bemassung and the BemasungStirnseitig fields but keeps direction and Z
    // position visible.
    const bool v = IsNearlyEqualWithin(angle, 90, 1e-13), h = IsNearlyEqualWithin(angle, 0, 1e-13);
    const bool c = NCHasControlPoint(p.ControlPoint());
    const bool front = p.Bool("BemasungStirnseitig");
    const TXString kind = p.Text("Bemassung");
    const bool showX = p.Bool("AbstandXEinblenden"), showY = p.Bool("AbstandYEinblenden");
    // Visibility is set to true as well as false on each run, so a field hidden earlier comes back
    // once its condition holds.
    SetWidgetVisible(109, widgets, h);
    SetWidgetVisible(110, widgets, h && front);
    SetWidgetVisible(111, widgets, h && front);
    SetWidgetVisible(108, widgets, v);
    SetWidgetVisible(112, widgets, kind == "Inside" && v);
    SetWidgetVisible(113, widgets, kind == "Outside" && v);
    SetWidgetVisible(114, widgets, kind == "Outside" && v);
    // Without a control point there is no second point to measure to, so the X and Y distance
    // switches, their offsets and their class fields all disappear.
    SetWidgetVisible(115, widgets, c);
    SetWidgetVisible(117, widgets, c);
    SetWidgetVisible(116, widgets, c && showX);
    SetWidgetVisible(118, widgets, c && showY);
    SetWidgetVisible(104, widgets, !v);
    SetWidgetVisible(106, widgets, !v);
    // A class is offered only if some dimension can appear. A vertical drilling needs a kind other
    // than "None"; at angle 0 BemasungStirnseitig decides, and a Bemassung text left over from a
    // vertical setting is ignored.
    const bool dimensionClass = (v && !(kind == "None")) || (h && front);
    SetWidgetVisible(121, widgets, dimensionClass);
    SetWidgetVisible(122, widgets, dimensionClass && p.Text("KlasseBemassung") == "User-defined");
    // One visible distance is enough, as X and Y share the class.
    const bool xyClass = c && (showX || showY);
    SetWidgetVisible(123, widgets, xyClass);
    SetWidgetVisible(124, widgets, xyClass && p.Text("KlasseBemassungXY") == "User-defined");
    SetWidgetVisible(120, widgets, p.Text("Typ") == "User-defined");
    return ObjectEventAnswer::kWidgetsPrepared;
}
