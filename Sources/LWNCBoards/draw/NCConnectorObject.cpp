/*
 * Turns the stored parameters of a connector object into its 2D drawing and controls which of its
 * fields the user sees. Reset reads the parameters once, passes them through the drawer's setters
 * and ends with Draw, so the setters must run before it. Draw works in the object's own
 * coordinates with the housing at the origin: bolt or groove first, then the housing, then the
 * optional second drilling and its distance dimension, and finally the X/Y distances. The widget
 * functions use the same parameter names, tied to fixed widget ids.
 */
#include "LWNCBoards/draw/NCConnectorObject.h"

#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "LWNCBoards/draw/NCConcealedHingeObject.h"
#include "LWNCBoards/draw/NCDimension.h"
#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCObjectDadoDrawer.h"
#include "LWNCBoards/draw/NCObjectDrillingDrawer.h"
#include "LWNCBoards/draw/NCObjectEvents.h"
#include "core/text/Tolerance.h"

namespace {

constexpr const char* kTypeName = "LW NC Connector";

// The point at the distance from the origin towards the side.
WorldPt Towards(int32_t side, double distance)
{
    // A code other than top, bottom or left falls through to the right. Left with a distance of 20
    // gives (-20, 0); a negative distance lands on the opposite side.
    switch (side) {
    case NCDirection::kTop: return WorldPt(0, distance);
    case NCDirection::kBottom: return WorldPt(0, -distance);
    case NCDirection::kLeft: return WorldPt(-distance, 0);
    default: return WorldPt(distance, 0);
    }
}

// Both values must be nearly zero: a drilling with diameter 0 but depth 10 still counts as
// present.
bool IsNone(double diameter, double depth) { return IsNearlyEqual(diameter, 0) && IsNearlyEqual(depth, 0); }

}  // namespace

// Members not named here keep their header defaults until the matching setter runs, so a setter
// left out draws default sizes rather than nothing.
NCObjectConnectorDrawer::NCObjectConnectorDrawer(bool hidden, int16_t thickWeight, int16_t thinWeight, bool twin)
    : fTwin(twin), fHidden(hidden), fThickWeight(thickWeight), fThinWeight(thinWeight)
{
}

void NCObjectConnectorDrawer::SetHousing(double diameter, double depth, double rotation)
{
    fDiameter = diameter;
    fDepth = depth;
    fRotation = rotation;
}

// The values are stored for a single connector too; Draw uses them only when fTwin is set.
void NCObjectConnectorDrawer::SetSecond(double distance, double diameter, double depth, int32_t side)
{
    fDrillingDistance = distance;
    fSecondDiameter = diameter;
    fSecondDepth = depth;
    fSecondSide = side;
}

void NCObjectConnectorDrawer::SetBolt(double length, double diameter, double distance, bool groove, int32_t side)
{
    fBoltLength = length;
    fBoltDiameter = diameter;
    fBoltDistance = distance;
    fGroove = groove;
    fBoltSide = side;
}

// Also derives the flags for the bolt's front dimension. fMirrorDiameter turns true here whatever
// the arguments are, and stays false if this setter is not called.
void NCObjectConnectorDrawer::SetDimensions(int32_t kind, int32_t outsideSide, int32_t secondOutsideSide,
                                            double insideAngle, double firstDistance, double secondDistance,
                                            double drillingDistance, double boltDistance, bool mirror)
{
    fDimensionKind = kind;
    fOutsideSide = outsideSide;
    fSecondOutsideSide = secondOutsideSide;
    fInsideAngle = insideAngle;
    fFirstDimensionDistance = firstDistance;
    fSecondDimensionDistance = secondDistance;
    fDistanceDimensionDistance = drillingDistance;
    fBoltDimensionDistance = boltDistance;
    // The bolt takes only an on/off switch, so inside and outside kinds both turn its dimension
    // on.
    fFrontDimensions = kind != 0;
    fMirror = mirror;
    fMirrorDiameter = true;
}

void NCObjectConnectorDrawer::Draw()
{
    const double r = fDiameter / 2;
    const WorldPt origin(0, 0);
    // The bolt or groove appears only if its distance reaches the housing's rim. With a diameter
    // of 15, r is 7.5: a distance of 20 draws it, a distance of 5 skips it.
    if (IsGreaterOrNearlyEqual(fBoltDistance, r)) {
        fBoltPosition = Towards(fBoltSide, fBoltDistance);
        if (fGroove) {
            // The groove lies along the object's x axis whatever the bolt side says.
            NCObjectDadoDrawer(fBoltLength, fBoltDiameter, true, "Right", "Right", 0).Draw();
        } else {
            // The direction passed is the one back towards the housing: with the side right and a
            // distance of 20 the bolt sits at (20, 0) and is given left. The bolt length serves as
            // the drilling depth, and the angle is 0 where the housing uses fAngle, 90.
            NCObjectDrillingDrawer bolt(fBoltPosition, fBoltDiameter, fBoltLength, 0, fThickWeight, fThinWeight,
                                        NCOppositeDirection(fBoltSide));
            bolt.SetHidden(fHidden);
            bolt.SetNoEndLines();
            bolt.SetFrontDimensions(fFrontDimensions, fMirror, fMirrorDiameter, fBoltDimensionDistance);
            // Bolt, housing and second drilling all get the same angle about the same origin, so
            // positions are computed unrotated and the group turns as one body. A different centre
            // for one of them would pull the group apart.
            bolt.SetRotation(fRotation, origin);
            bolt.SetDimensionClass(fDimensionClass);
            bolt.Draw();
        }
    }
    NCObjectDrillingDrawer housing(fPosition, fDiameter, fDepth, fAngle, fThickWeight, fThinWeight, NCDirection::kRight);
    housing.SetHidden(fHidden);
    housing.SetCutOffDistance(fBoltDistance);
    housing.SetCutOffSide(fBoltSide);
    housing.SetTopViewDimensions(fDimensionKind, fOutsideSide, fInsideAngle, fFirstDimensionDistance);
    housing.SetRotation(fRotation, origin);
    housing.SetDimensionClass(fDimensionClass);
    // The marker is dropped as soon as a bolt size or, on a twin, a second drilling size is set.
    // The test looks at the sizes, not at whether the bolt was drawn above.
    housing.SetNoMarker(!IsNone(fBoltDiameter, fBoltLength) || (fTwin && !IsNone(fSecondDiameter, fSecondDepth)));
    housing.Draw();
    if (fTwin) {
        fSecondPosition = Towards(fSecondSide, fDrillingDistance);
        NCObjectDrillingDrawer second(fSecondPosition, fSecondDiameter, fSecondDepth, 90, fThickWeight, fThinWeight,
                                      NCDirection::kRight);
        second.SetHidden(fHidden);
        second.SetTopViewDimensions(fDimensionKind, fSecondOutsideSide, fInsideAngle, fSecondDimensionDistance);
        second.SetRotation(fRotation, origin);
        second.SetDimensionClass(fDimensionClass);
        second.Draw();
        if (fDimensionKind != NCDimensionKind::kNone) {
            // Measured from the housing's rim, not its centre: r 7.5 plus a distance of 20 gives
            // 27.5. A bolt at the bottom or left makes it -27.5, and mirroring flips the sign once
            // more, back to 27.5.
            double offset = r + fDistanceDimensionDistance;
            if (fBoltSide == NCDirection::kBottom || fBoltSide == NCDirection::kLeft)
                offset = -offset;
            if (fMirror)
                offset = -offset;
            // The bolt's side decides the axis of the dimension between the two drillings. This
            // relies on the second drilling lying on the same axis as the bolt, which Reset
            // ensures by passing the opposite side.
            const bool vertical = fBoltSide == NCDirection::kTop || fBoltSide == NCDirection::kBottom;
            NCDimension distance;
            distance.InitLinear(origin, fSecondPosition, offset, WorldPt(0, 0), vertical ? 0 : 1, fDimensionClass);
            distance.DrawLinear();
        }
    }
    fXY.Draw(fPosition, fXYClass);
}

void NCConnectorObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, kTypeName);
    const NCLineWeights weights = NCParseLineGroup(p.Text("LinienGruppe"));
    // One direction places both parts: the bolt gets s, the second drilling its opposite. A bolt
    // on the right therefore puts the second drilling left of the housing.
    const int32_t s = NCParseDirection(p.Text("BolzenPosition"));
    NCObjectConnectorDrawer drawer(false, weights.main, weights.half, p.Text("VerbinderArt") == "Double");
    drawer.SetHousing(p.Real("BohrDurchmesser"), p.Real("BohrTiefe"), p.Real("RotationZ"));
    // The part layout and the machinings know the drilling distance as "BohrAbstand".
    drawer.SetSecond(p.Real("BohrAbstand"), p.Real("BohrDurchmesser2"), p.Real("Bohrtiefe2"), NCOppositeDirection(s));
    drawer.SetBolt(p.Real("BolzenLaenge"), p.Real("BolzenDurchmesser"), p.Real("VerbinderAbstand"),
                   p.Bool("VerbinderNut"), s);
    drawer.SetDimensions(NCParseDimensionKind(p.Text("Bemassung")), NCParseDirection(p.Text("AussenBemassung")),
                         NCParseDirection(p.Text("DoppelAusenBemasung")), p.Real("WinkelInnenMass"),
                         p.Real("VerbinderBemassung"), p.Real("DoppelBemassung"), p.Real("BohrabstandBemasung"),
                         p.Real("BolzenBemassung"), p.Bool("BemassungSpiegeln"));
    drawer.SetClasses(NCResolveDimensionClass(p.Text("KlasseBemassung"), p.Text("KlasseBemassungBD")),
                      NCResolveDimensionClass(p.Text("KlasseBemassungXY"), p.Text("KlasseBemassungXYBD")));
    drawer.SetXYDimensions({p.ControlPoint(), p.Bool("AbstandXEinblenden"), p.Real("AbstandX"),
                            p.Bool("AbstandYEinblenden"), p.Real("AbstandY")});
    drawer.Draw();
}

int32_t NCConnectorObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    NCWidgetSetUp steps;
    steps.property12First = true;
    // PrepareWidgets addresses these fields by number, so a changed id must be changed there as
    // well. The numbering skips 130.
    return NCInitWidgets(object, widgets, steps,
                         {{101, "ArtikelNrVerbinder"}, {102, "ArtikelNrBolzen"}, {103, "VerbinderArt"},
                          {104, "VerbinderNut"}, {105, "BohrDurchmesser"}, {106, "BohrTiefe"},
                          {107, "BohrDurchmesser2"}, {108, "Bohrtiefe2"}, {109, "BohrAbstand"},
                          {110, "BolzenPosition"}, {111, "VerbinderAbstand"}, {112, "BolzenLaenge"},
                          {113, "BolzenDurchmesser"}, {114, "RotationZ"}, {115, "PositionZ"}, {116, "LinienGruppe"},
                          {117, "Bemassung"}, {118, "WinkelInnenMass"}, {119, "AussenBemassung"},
                          {120, "VerbinderBemassung"}, {121, "BolzenBemassung"}, {122, "DoppelAusenBemasung"},
                          {123, "DoppelBemassung"}, {124, "BohrabstandBemasung"}, {125, "BemassungSpiegeln"},
                          {126, "AbstandXEinblenden"}, {127, "AbstandX"}, {128, "AbstandYEinblenden"},
                          {129, "AbstandY"}, {131, "KlasseBemassung"}, {132, "KlasseBemassungBD"},
                          {133, "KlasseBemassungXY"}, {134, "KlasseBemassungXYBD"}});
}

int32_t NCConnectorObject::PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName)
{
    // A null or empty type name falls back to this object's own type.
    const NCParameters p(object, typeName && *typeName ? typeName : kTypeName);
    const bool twin = p.Text("VerbinderArt") == "Double";
    const TXString kind = p.Text("Bemassung");
    // An empty popup reads as its first entry, "None".
    const bool any = !(kind.IsEmpty() || kind == "None"), outside = kind == "Outside";
    const bool c = NCHasControlPoint(p.ControlPoint());
    const bool showX = p.Bool("AbstandXEinblenden"), showY = p.Bool("AbstandYEinblenden");
    // The second drilling's diameter, depth and distance matter only for the twin form.
    for (int32_t id : {107, 108, 109})
        SetWidgetVisible(id, widgets, twin);
    SetWidgetVisible(118, widgets, kind == "Inside");
    SetWidgetVisible(119, widgets, outside);
    SetWidgetVisible(120, widgets, outside);
    SetWidgetVisible(121, widgets, any);
    SetWidgetVisible(122, widgets, outside && twin);
    SetWidgetVisible(123, widgets, outside && twin);
    SetWidgetVisible(124, widgets, any && twin);
    SetWidgetVisible(125, widgets, any);
    SetWidgetVisible(126, widgets, c);
    SetWidgetVisible(128, widgets, c);
    // A distance field needs a control point and its own switch. The switches above depend on the
    // control point alone, otherwise a switch turned off would vanish and could not be turned on
    // again.
    SetWidgetVisible(127, widgets, c && showX);
    SetWidgetVisible(129, widgets, c && showY);
    SetWidgetVisible(131, widgets, any);
    SetWidgetVisible(132, widgets, any && p.Text("KlasseBemassung") == "User-defined");
    const bool xyClass = c && (showX || showY);
    SetWidgetVisible(133, widgets, xyClass);
    SetWidgetVisible(134, widgets, xyClass && p.Text("KlasseBemassungXY") == "User-defined");
    return ObjectEventAnswer::kWidgetsPrepared;
}
