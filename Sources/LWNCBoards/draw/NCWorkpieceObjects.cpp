/*
 * Redraws the polygon and rectangle workpieces from their parameters and manages their widgets in
 * the object info palette. A reset reads the settings both kinds share, then draws stop symbol,
 * outline, label and dimensions in the object's own coordinates, which is why the label has to
 * undo the object's rotation. The widget ids tie the rest together: InitWidgets assigns them by
 * counting through lists of names, and PrepareWidgets shows, hides and enables widgets by those
 * same numbers. Inserting a name in a list therefore shifts the ids behind it and calls for
 * changes in the preparing functions.
 */
#include "LWNCBoards/draw/NCWorkpieceObjects.h"

#include <cmath>

#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "LWNCBoards/draw/NCObjectEvents.h"
#include "LWNCBoards/draw/NCWorkpieceDimensions.h"
#include "core/files/DebugTrace.h"
#include "core/text/Tolerance.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

// Also the type under which the parameters are looked up when the caller passes no type name.
constexpr const char* kPolygonType = "LW NC Workpiece Polygon";
constexpr const char* kRectangleType = "LW NC Workpiece Rectangle";
// Tight on purpose of the grid test: a workpiece turned by 90.001 degrees already counts as off
// the grid.
constexpr double kAngleTolerance = 1e-13;
// The label's distance from its corner along the outline, in drawing units.
constexpr double kLabelInset = 40;

IHostDocument& Doc() { return Host().Document(); }

bool IsAngle(double r, double a) { return IsNearlyEqualWithin(r, a, kAngleTolerance); }

// The stop, label and class settings both kinds read.
struct Common {
    TXString stopKind;
    double stopWidth = 0;
    TXString stopPosition;
    TXString symbolName;
    bool label = false;
    TXString labelText;
    double labelDistance = 0;
    double rotation = 0;
    TXString dimensionClass;
    TXString stopClass;

    explicit Common(const NCParameters& p)
        : stopKind(p.Text("AnschlagSymbolTyp")), stopWidth(p.Real("AnschlagBreite")),
          stopPosition(p.Text("AnschlagPosition")), symbolName(p.Text("PosSymbol")),
          label(p.Bool("BezeichnungEinblende")), labelText(p.Text("BezeichnungWS")),
          labelDistance(p.Real("BezeichnungAbstand")), rotation(p.Rotation()),
          dimensionClass(NCResolveDimensionClass(p.Text("KlasseBemassung"), p.Text("KlasseBemassungBD"))),
          stopClass(NCResolveDimensionClass(p.Text("KlasseAnschlag"), p.Text("KlasseAnschlagBD")))
    {
    }

    // The parameter holds a full width while the symbols take a radius: a width of 20 gives radius
    // 10. A custom symbol gets the radius only for its fallback circle. Any other kind, such as
    // "None", draws nothing.
    void DrawStop(MCObjectHandle object, const WorldPt& corner) const
    {
        if (stopKind == "Custom")
            NCDrawCustomStopSymbol(object, corner, symbolName, stopPosition, stopWidth / 2, stopClass);
        else if (stopKind == "Standard")
            NCDrawStandardStopSymbol(object, corner, stopWidth / 2, stopClass);
    }
};

// Widgets 103 to 145 of both kinds, in id order.
void AddCommonWidgets(IWidgetProvider* widgets)
{
    // The position in the list fixes the id: the first name gets 103, "Formatiert" as the
    // sixteenth 118, the last 145. PrepareCommon uses these numbers directly, so new names may not
    // be slipped in between.
    static const char* const kNames[] = {
        "Staerke", "ZugabeX", "ZugabeY", "StaerkeKante1", "StaerkeKante2", "StaerkeKante3", "StaerkeKante4",
        "StaerkeKanteL", "StaerkeKanteR", "StaerkeKanteO", "StaerkeKanteU", "BauteilName", "BauteilNameAusgabe",
        "BauteilMaterial", "Anzahl", "Formatiert", "GetrenntFormatiert", "ObjektID", "ArtNrKanteL", "ArtNrKanteR",
        "ArtNrKanteO", "ArtNrKanteU", "ArtNrBelagInnen", "ArtNrBelagAussen", "ArtNrBeschichtung1",
        "ArtNrBeschichtung2", "ArtNrBeschichtung3", "Bemerkung", "Vorderkante", "Auftrag", "Position",
        "WerkzeugInfo", "MaserrichtungQuer", "AnschlagSymbolTyp", "AnschlagBreite", "AnschlagPosition", "PosSymbol",
        "UnitID", "PartID", "Jointing", "JointingAdd", "RoutingMainSide", "RueckseiteFertig"};
    int32_t id = 103;
    for (const char* name : kNames)
        widgets->AddParameterWidget(id++, name);
}

// Ids 156 to 163, for both kinds. The gap from 146 to 155 belongs to the dimension widgets: 146 to
// 151 for the rectangle, 152 to 155 for the polygon.
void AddLabelWidgets(IWidgetProvider* widgets)
{
    int32_t id = 156;
    for (const char* name : {"BezeichnungEinblende", "BezeichnungWS", "BezeichnungAbstand", "KlasseAnschlag",
                             "KlasseAnschlagBD", "KlasseBemassung", "KlasseBemassungBD", "ShowAll"})
        widgets->AddParameterWidget(id++, name);
}

// The common set-up only; the null provider and the empty list leave adding the widgets to
// InitWidgets, which continues with its own provider.
void SetUp(MCObjectHandle object)
{
    NCWidgetSetUp steps;
    steps.property12First = true;
    NCInitWidgets(object, nullptr, steps, {});
}

// Sets the state of the widgets both kinds have; the PrepareWidgets functions add the rules for
// their own dimension widgets afterwards.
void PrepareCommon(const NCParameters& p, IWidgetProvider* w)
{
    const TXString stop = p.Text("AnschlagSymbolTyp");
    const bool all = p.Bool("ShowAll");
    // 119 is "GetrenntFormatiert", which is shown only together with a set "Formatiert".
    SetWidgetVisible(119, w, p.Bool("Formatiert"));
    // Position (138) and class (159) apply to both sorts of stop symbol, the symbol name (139)
    // only to "Custom" and the width widget (137) only to "Standard".
    SetWidgetVisible(138, w, !(stop == "None"));
    SetWidgetVisible(159, w, !(stop == "None"));
    SetWidgetVisible(139, w, stop == "Custom");
    SetWidgetVisible(137, w, stop == "Standard");
    // Edge thicknesses, article numbers, remark, front edge and the unit and part ids appear only
    // with "ShowAll".
    for (int32_t id : {110, 111, 112, 113, 121, 122, 123, 124, 125, 126, 127, 128, 129, 131, 130, 140, 141})
        SetWidgetVisible(id, w, all);
    const bool label = p.Bool("BezeichnungEinblende");
    SetWidgetVisible(157, w, label);
    SetWidgetVisible(158, w, label);
    // The second class field is shown only when there is a stop symbol and its class choice is
    // "User-defined".
    SetWidgetVisible(160, w, !(stop == "None") && p.Text("KlasseAnschlag") == "User-defined");
    // These widgets are locked while "ShowBearbeitungen3D" is set. Ids missing from the list, such
    // as 103 and the label's 156 to 158, keep their enabled state here.
    const bool enabled = !p.Bool("ShowBearbeitungen3D");
    for (int32_t id : {104, 105, 110, 111, 112, 113, 106, 107, 108, 109, 114, 115, 116, 117, 118, 119, 120, 132, 133,
                       134, 121, 122, 123, 124, 125, 126, 127, 128, 129, 140, 141, 136, 137, 138, 139, 135, 142, 143,
                       144, 145, 159, 160, 161, 162, 163})
        SetWidgetEnabled(id, w, enabled);
}

// Treats a null and an empty type name alike.
const char* TypeOr(const char* typeName, const char* fallback) { return typeName && *typeName ? typeName : fallback; }

}  // namespace

// The numbers run counter-clockwise from the bottom left. For a rectangle from (0, -150) to (600,
// 150) position "3" gives (600, 150). The comparison is exact, so a text with an added blank ends
// at (0, 0).
WorldPt NCStopCorner(const WorldRect& r, const TXString& position)
{
    if (r.IsEmpty())
        return WorldPt(0, 0);
    if (position.EqualExact("1"))
        return WorldPt(r.left, r.bottom);
    if (position.EqualExact("2"))
        return WorldPt(r.right, r.bottom);
    if (position.EqualExact("3"))
        return WorldPt(r.right, r.top);
    if (position.EqualExact("4"))
        return WorldPt(r.left, r.top);
    return WorldPt(0, 0);
}

// The object is not used: the circle is only drawn and given its class, whereas a custom symbol is
// also put into the object's container.
void NCDrawStandardStopSymbol(MCObjectHandle, const WorldPt& at, double radius, const TXString& className)
{
    NCAssignClass(NCDrawCircle(at, radius), className);
}

void NCDrawCustomStopSymbol(MCObjectHandle object, const WorldPt& at, const TXString& baseName, const TXString& position,
                            double radius, const TXString& className)
{
    TXString name;
    // Position "3" with the base name "Stop" gives "Stop-3". Any other position leaves the name
    // empty, and then neither a symbol nor the fallback circle is drawn.
    for (const char* p : {"1", "2", "3", "4"})
        if (position.EqualExact(p))
            name = baseName + "-" + p;
    if (name.IsEmpty())
        return;
    // Only the document's own definitions: nothing is read from a file.
    MCObjectHandle definition = Doc().GetNamedObject(name);
    // The name may belong to an object of another type, so the type is checked before an instance
    // is created.
    MCObjectHandle symbol = definition && Doc().GetObjectType(definition) == ObjectType::kSymbolDefinition
                                ? Doc().CreateSymbol(definition, WorldPt3(at.x, at.y, 0), 0)
                                : nullptr;
    if (symbol) {
        NCAssignClass(symbol, className);
        // The object may be null; the symbol then stays where the host created it.
        if (object)
            Doc().AddToContainer(symbol, object);
        return;
    }
    WriteDebugTrace("Symbol " + name + " could not be placed!");
    NCDrawStandardStopSymbol(object, at, radius, className);
}

// Returns null for an empty text, so callers must check before they turn or colour the result.
MCObjectHandle NCCreateLabelText(const WorldPt& at, const TXString& text)
{
    return text.IsEmpty() ? nullptr : Doc().CreateText(at, text);
}

// Keeps the label upright and near the lower left corner as seen in the drawing, whichever quarter
// turn the object has. The anchor is in object coordinates, so the corner changes with the
// rotation, and the text is turned back by the same angle. At 90 degrees the object's top left
// corner is the lower left one in the drawing: the label goes there, turned by -90.
void NCDrawWorkpieceLabel(const WorldRect& b, bool show, double d, const TXString& text, double rotation)
{
    if (!show || b.IsEmpty())
        return;
    // fmod keeps the sign of the rotation: 450 becomes 90 and -450 becomes -90. That is why each
    // quarter turn below is tested in its positive and its negative form.
    const double r = std::fmod(rotation, 360);
    WorldPt anchor;
    double angle = 0;
    bool red = false;
    if (IsAngle(r, 0)) {
        anchor = WorldPt(b.left - kLabelInset, b.bottom - d);
    } else if (IsAngle(r, 90) || IsAngle(r, -270)) {
        anchor = WorldPt(b.left - d, b.top + kLabelInset);
        angle = -90;
    } else if (IsAngle(r, 180) || IsAngle(r, -180)) {
        anchor = WorldPt(b.right + kLabelInset, b.top + d);
        angle = 180;
    } else if (IsAngle(r, -90) || IsAngle(r, 270)) {
        anchor = WorldPt(b.right + d, b.bottom - kLabelInset);
        angle = 90;
    } else {
        // Off the grid no corner suits: at 30 degrees the text sits in the centre, turned by -30,
        // and is red as a warning like the outline.
        anchor = b.Center();
        angle = -r;
        red = true;
    }
    MCObjectHandle label = NCCreateLabelText(anchor, text);
    if (!label)
        return;
    if (angle != 0)
        Doc().RotateInPlan(label, anchor, angle);
    if (red)
        NCSetPenRed(label);
}

// Force marks the object whatever its rotation; the polygon uses it for outlines with curve
// vertices.
void NCMarkIfRotatedOffGrid(MCObjectHandle object, double rotation, bool force)
{
    const double r = std::fmod(rotation, 360);
    bool onGrid = false;
    // The multiples of 90 that fmod can return, in both signs; 360 itself never occurs, as it
    // becomes 0.
    for (double a : {0.0, 90.0, -270.0, 180.0, -180.0, -90.0, 270.0})
        onGrid = onGrid || IsAngle(r, a);
    if (force || !onGrid)
        NCSetPenRed(object);
}

// ---- polygon ----

void NCWorkpiecePolygonObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, kPolygonType);
    const Common c(p);
    // Without a path the outline and the dimensions are left out, while the parameters are still
    // read and the stop symbol is still drawn.
    MCObjectHandle path = object ? Host().PluginObjects().GetPluginPath(object) : nullptr;
    // The path's bounds in the object's own coordinates, from its vertices.
    WorldRect bounds;
    for (int16_t i = 1, n = path ? Doc().GetVertexCount(path) : 0; i <= n; ++i) {
        WorldPt pt;
        int16_t type = 0;
        double radius = 0;
        if (Doc().GetVertex(path, i, pt, type, radius))
            bounds.Unite(pt);
    }
    c.DrawStop(object, NCStopCorner(bounds, c.stopPosition));
    if (path) {
        // Cleared when the path has curve vertices, which then forces the red mark below.
        bool plain = true;
        MCObjectHandle outline = NCDrawPathCopy(path, &plain);
        if (!outline) {
            WriteDebugTrace("Cannot create polyline! ..\\Sources\\LWNCBoards\\NCBoardPolygonDrawer");
        } else {
            // An open path is thus shown as a closed outline, in line with the dimensions, which
            // also join the last vertex to the first.
            Doc().SetClosed(outline, true);
            NCMarkIfRotatedOffGrid(outline, c.rotation, !plain);
        }
    }
    NCDrawWorkpieceLabel(bounds, c.label, c.labelDistance, c.labelText, c.rotation);
    NCWorkpieceDimensions dimensions;
    dimensions.kind = NCParseDimensionKind(p.Text("BemassungTyp"));
    dimensions.distance = p.Real("BemassungAbstand");
    dimensions.showAngles = p.Bool("WinkelEinblenden");
    dimensions.angleRadius = p.Real("WinkelAbstand");
    dimensions.className = c.dimensionClass;
    // The same corner as the stop symbol's, so that a rectangular outline is dimensioned along the
    // two edges meeting at the symbol.
    dimensions.stopCorner = NCStopCorner(bounds, c.stopPosition);
    NCDrawPolygonWorkpieceDimensions(path, dimensions);
}

int32_t NCWorkpiecePolygonObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    // Runs even without a provider; only the adding of widgets depends on one.
    SetUp(object);
    if (!widgets)
        return 0;
    AddCommonWidgets(widgets);
    // Starts at 152, behind the rectangle's dimension ids, so the two kinds never use one number
    // for different parameters.
    int32_t id = 152;
    for (const char* name : {"BemassungTyp", "BemassungAbstand", "WinkelEinblenden", "WinkelAbstand"})
        widgets->AddParameterWidget(id++, name);
    AddLabelWidgets(widgets);
    return 0;
}

int32_t NCWorkpiecePolygonObject::PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName)
{
    const NCParameters p(object, TypeOr(typeName, kPolygonType));
    PrepareCommon(p, widgets);
    const bool dimensioned = !(p.Text("BemassungTyp") == "None");
    // 153 is the dimension distance, 161 the class choice and 155 the angle's radius, which
    // follows its own switch and not the dimension kind.
    SetWidgetVisible(153, widgets, dimensioned);
    SetWidgetVisible(161, widgets, dimensioned);
    SetWidgetVisible(155, widgets, p.Bool("WinkelEinblenden"));
    SetWidgetVisible(162, widgets, dimensioned && p.Text("KlasseBemassung") == "User-defined");
    return ObjectEventAnswer::kWidgetsPrepared;
}

// ---- rectangle ----

void NCWorkpieceRectangleObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, kRectangleType);
    const Common c(p);
    const double l = p.Real("LineLength"), w = p.Real("BoxWidth");
    // The arguments are top, left, bottom, right: width 300 and length 600 give 150, 0, -150, 600.
    // The object's line is thus the centre line of the workpiece, which the rectangle dimensions
    // rely on.
    const WorldRect rect(w / 2, 0, -w / 2, l);
    c.DrawStop(object, NCStopCorner(rect, c.stopPosition));
    if (MCObjectHandle outline = NCDrawRectOrLine(rect)) {
        // A rectangle has no curve vertices, so only the rotation can turn it red.
        NCMarkIfRotatedOffGrid(outline, c.rotation, false);
    }
    NCDrawWorkpieceLabel(rect, c.label, c.labelDistance, c.labelText, c.rotation);
    // Length and width have their own kind, side and distance but share one class.
    NCWorkpieceDimensions x, y;
    x.kind = NCParseDimensionKind(p.Text("BemassungXTyp"));
    x.mirror = p.Bool("BemassungXSpiegeln");
    x.distance = p.Real("BemassungXAbstand");
    x.className = c.dimensionClass;
    y.kind = NCParseDimensionKind(p.Text("BemassungYTyp"));
    y.mirror = p.Bool("BemassungYSpiegeln");
    y.distance = p.Real("BemassungYAbstand");
    y.className = c.dimensionClass;
    NCDrawRectangleWorkpieceDimensions(rect, x, y);
}

int32_t NCWorkpieceRectangleObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    SetUp(object);
    if (!widgets)
        return 0;
    widgets->AddParameterWidget(101, "LineLength");
    widgets->AddParameterWidget(102, "BoxWidth");
    AddCommonWidgets(widgets);
    int32_t id = 146;
    for (const char* name : {"BemassungXTyp", "BemassungXSpiegeln", "BemassungXAbstand", "BemassungYTyp",
                             "BemassungYSpiegeln", "BemassungYAbstand"})
        widgets->AddParameterWidget(id++, name);
    AddLabelWidgets(widgets);
    return 0;
}

int32_t NCWorkpieceRectangleObject::PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName)
{
    const NCParameters p(object, TypeOr(typeName, kRectangleType));
    PrepareCommon(p, widgets);
    const bool x = !(p.Text("BemassungXTyp") == "None"), y = !(p.Text("BemassungYTyp") == "None");
    SetWidgetVisible(147, widgets, x);
    SetWidgetVisible(148, widgets, x);
    SetWidgetVisible(150, widgets, y);
    SetWidgetVisible(151, widgets, y);
    // The class widgets serve both dimensions, so they stay visible as long as one of the two is
    // not "None".
    SetWidgetVisible(161, widgets, x || y);
    SetWidgetVisible(162, widgets, (x || y) && p.Text("KlasseBemassung") == "User-defined");
    const bool enabled = !p.Bool("ShowBearbeitungen3D");
    // Length and width exist only for this kind, so they are locked here and not in PrepareCommon.
    SetWidgetEnabled(101, widgets, enabled);
    SetWidgetEnabled(102, widgets, enabled);
    return ObjectEventAnswer::kWidgetsPrepared;
}
