#include "LWNCBoards/draw/NCConcealedHingeObject.h"

#include <cmath>

#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "LWNCBoards/draw/NCDimension.h"
#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCObjectDrillingDrawer.h"
#include "LWNCBoards/draw/NCObjectEvents.h"
#include "core/text/Tolerance.h"

namespace {

constexpr const char* kTypeName = "LW NC Concealed Hinge";
// The centre axes of hinge drillings are shorter than a plain drilling's.
constexpr double kAxisScale = 0.65;

}  // namespace

int32_t NCOppositeDirection(int32_t direction)
{
    switch (direction) {
    case NCDirection::kTop: return NCDirection::kBottom;
    case NCDirection::kBottom: return NCDirection::kTop;
    case NCDirection::kLeft: return NCDirection::kRight;
    case NCDirection::kRight: return NCDirection::kLeft;
    default: return direction;
    }
}

NCObjectHingeDrawer::NCObjectHingeDrawer(bool hidden, double angle, int16_t thickWeight, int16_t thinWeight)
    : fAngle(angle), fHidden(hidden), fThickWeight(thickWeight), fThinWeight(thinWeight)
{
}

void NCObjectHingeDrawer::SetCup(const WorldPt& position, double diameter, double depth, double edgeDistance,
                                 int32_t cupSide)
{
    fPosition = position;
    fCupDiameter = diameter;
    fCupDepth = depth;
    fEdgeDistance = edgeDistance;
    fCupSide = cupSide;
}

void NCObjectHingeDrawer::SetDowels(bool dowels, double diameter, double depth, double rowDistance, double spacing,
                                    int32_t side)
{
    fDowels = dowels;
    fDowelDiameter = diameter;
    fDowelDepth = depth;
    fRowDistance = rowDistance;
    fSpacing = spacing;
    fDowelSide = side;
}

void NCObjectHingeDrawer::SetDimensions(int32_t kind, int32_t cupSide, int32_t dowelSide, double insideAngle,
                                        double cupDistance, double dowelDistance, double positionDistance)
{
    fDimensionKind = kind;
    fCupDimensionSide = cupSide;
    fDowelDimensionSide = dowelSide;
    fInsideAngle = insideAngle;
    fCupDimensionDistance = cupDistance;
    fDowelDimensionDistance = dowelDistance;
    fPositionDimensionDistance = positionDistance;
}

void NCObjectHingeDrawer::Draw()
{
    const bool realDowels = fDowels && !(IsNearlyEqual(fDowelDiameter, 0) && IsNearlyEqual(fDowelDepth, 0));
    NCObjectDrillingDrawer cup(fPosition, fCupDiameter, fCupDepth, fAngle, fThickWeight, fThinWeight,
                               NCDirection::kRight);
    cup.SetHidden(fHidden);
    cup.SetCutOffDistance(fEdgeDistance);
    cup.SetCutOffSide(fCupSide);
    cup.SetAxisScale(kAxisScale);
    cup.SetTopViewDimensions(fDimensionKind, fCupDimensionSide, fInsideAngle, fCupDimensionDistance);
    cup.SetDimensionClass(fDimensionClass);
    cup.SetXYDimensionClass(fDimensionClass);
    // With real dowels a cup of zero size is no marker: the dowels show the hinge.
    cup.SetNoMarker(realDowels);
    cup.Draw();

    const double d = fRowDistance, a = fSpacing / 2;
    switch (fDowelSide) {
    case NCDirection::kLeft: fFirstDowel = WorldPt(-d, a); fSecondDowel = WorldPt(-d, -a); break;
    case NCDirection::kTop: fFirstDowel = WorldPt(a, d); fSecondDowel = WorldPt(-a, d); break;
    case NCDirection::kBottom: fFirstDowel = WorldPt(a, -d); fSecondDowel = WorldPt(-a, -d); break;
    default: fFirstDowel = WorldPt(d, a); fSecondDowel = WorldPt(d, -a); break;
    }
    if (fDowels) {
        for (int i = 0; i < 2; ++i) {
            NCObjectDrillingDrawer dowel(i == 0 ? fFirstDowel : fSecondDowel, fDowelDiameter, fDowelDepth, fAngle, fThickWeight, fThinWeight,
                                         NCDirection::kRight);
            dowel.SetHidden(fHidden);
            dowel.SetAxisScale(kAxisScale);
            if (i == 0)
                dowel.SetTopViewDimensions(fDimensionKind, fDowelDimensionSide, fInsideAngle, fDowelDimensionDistance);
            dowel.SetDimensionClass(fDimensionClass);
            dowel.SetXYDimensionClass(fDimensionClass);
            dowel.Draw();
        }
    }
    if (fDimensionKind != NCDimensionKind::kNone) {
        const double cupRadius = fCupDiameter / 2, dowelReach = fDowelDiameter / 2 + fRowDistance;
        const double x = IsGreaterOrNearlyEqual(dowelReach, cupRadius) ? dowelReach : cupRadius;
        double offset = x + fPositionDimensionDistance;
        if (fDowelSide == NCDirection::kBottom || fDowelSide == NCDirection::kLeft)
            offset = -offset;
        const bool vertical = fDowelSide == NCDirection::kTop || fDowelSide == NCDirection::kBottom;
        NCDimension position;
        position.InitLinear(fPosition, fFirstDowel, offset, vertical ? WorldPt(1, 0) : WorldPt(0, 1), vertical ? 0 : 1,
                            fDimensionClass);
        position.DrawLinear();
    }
    fXY.Draw(fPosition, fXYClass);
}

void NCConcealedHingeObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, kTypeName);
    const NCLineWeights weights = NCParseLineGroup(p.Text("LinienGruppe"));
    const int32_t s = NCParseDirection(p.Text("TDuebelPosition"));
    NCObjectHingeDrawer drawer(false, 90, weights.main, weights.half);
    drawer.SetCup(WorldPt(0, 0), p.Real("TopfDurchmesser"), p.Real("BohrTiefe"), p.Real("KanteTopfAbstand"),
                  NCOppositeDirection(s));
    drawer.SetDowels(p.Bool("TopfDuebel"), p.Real("TDuebelDurchmesser"), p.Real("DuebelBohrTiefe"),
                     p.Real("TDuebelAbstandTopf"), p.Real("DuebelAbstand"), s);
    const bool vertical = s == NCDirection::kTop || s == NCDirection::kBottom;
    drawer.SetDimensions(NCParseDimensionKind(p.Text("Bemassung")), NCOppositeDirection(s),
                         vertical ? NCDirection::kRight : NCDirection::kTop, p.Real("WinkelInnenMass"),
                         p.Real("TopfBemassung"), p.Real("DuebelBemassung"), p.Real("Duebel2Bemassung"));
    drawer.SetClasses(NCResolveDimensionClass(p.Text("KlasseBemassung"), p.Text("KlasseBemassungBD")),
                      NCResolveDimensionClass(p.Text("KlasseBemassungXY"), p.Text("KlasseBemassungXYBD")));
    drawer.SetXYDimensions({p.ControlPoint(), p.Bool("AbstandXBemassung"), p.Real("BemassungXAbstand"),
                            p.Bool("AbstandYBemassung"), p.Real("BemassungYAbstand")});
    drawer.Draw();
}

int32_t NCConcealedHingeObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    NCWidgetSetUp steps;
    steps.property12First = true;
    return NCInitWidgets(object, widgets, steps,
                         {{101, "ArtikelNr"}, {102, "TopfDurchmesser"}, {103, "BohrTiefe"},
                          {104, "TDuebelAbstandTopf"}, {105, "KanteTopfAbstand"}, {106, "TopfDuebel"},
                          {107, "TDuebelDurchmesser"}, {108, "DuebelBohrTiefe"}, {109, "DuebelAbstand"},
                          {110, "TDuebelPosition"}, {111, "LinienGruppe"}, {112, "Bemassung"},
                          {113, "WinkelInnenMass"}, {118, "AbstandXBemassung"}, {119, "BemassungXAbstand"},
                          {120, "AbstandYBemassung"}, {121, "BemassungYAbstand"}, {114, "TopfBemassung"},
                          {115, "DuebelBemassung"}, {116, "Duebel2Bemassung"}, {122, "KlasseBemassung"},
                          {123, "KlasseBemassungBD"}, {124, "KlasseBemassungXY"}, {125, "KlasseBemassungXYBD"}});
}

int32_t NCConcealedHingeObject::PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName)
{
    const NCParameters p(object, typeName && *typeName ? typeName : kTypeName);
    const bool c = NCHasControlPoint(p.ControlPoint());
    const bool dowels = p.Bool("TopfDuebel");
    const bool showX = p.Bool("AbstandXBemassung"), showY = p.Bool("AbstandYBemassung");
    const TXString kind = p.Text("Bemassung");
    SetWidgetVisible(107, widgets, dowels);
    SetWidgetVisible(108, widgets, dowels);
    SetWidgetVisible(113, widgets, kind == "Inside");
    SetWidgetVisible(118, widgets, c);
    SetWidgetVisible(120, widgets, c);
    SetWidgetVisible(119, widgets, c && showX);
    SetWidgetVisible(121, widgets, c && showY);
    // An empty popup reads as its first entry, "None".
    const bool dimensionClass = !(kind.IsEmpty() || kind == "None");
    SetWidgetVisible(122, widgets, dimensionClass);
    SetWidgetVisible(123, widgets, dimensionClass && p.Text("KlasseBemassung") == "User-defined");
    const bool xyClass = c && (showX || showY);
    SetWidgetVisible(124, widgets, xyClass);
    SetWidgetVisible(125, widgets, xyClass && p.Text("KlasseBemassungXY") == "User-defined");
    return ObjectEventAnswer::kWidgetsPrepared;
}
