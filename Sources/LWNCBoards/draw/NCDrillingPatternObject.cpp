/*
 * Builds a drilling pattern from the object's parameters: Reset fills a drawer, whose Draw hands a
 * Listener to the pattern file reader. The Listener makes the child objects at mirrored positions
 * while the file is read and keeps the unmirrored points, which the drawer mirrors itself
 * afterwards to lay out the dimensions. SetDimensions has to come before Draw, because Draw ends
 * with the dimensions. An empty name or a failed read leads to a text label instead. The widget
 * functions tie parameters to widget ids and decide which of them show.
 */
#include "LWNCBoards/draw/NCDrillingPatternObject.h"

#include <algorithm>

#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "LWNCBoards/draw/NCDimension.h"
#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCObjectEvents.h"
#include "core/files/DebugTrace.h"
#include "core/text/ResourceStrings.h"
#include "core/text/Tolerance.h"
#include "hostobjects/pio/PIOBase.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

constexpr const char* kTypeName = "LW NC Drilling Pattern";
constexpr int16_t kPatternNotFound = 24034;
constexpr int16_t kNoPatternGiven = 24035;
// The label's text starts this far right of the object's origin.
constexpr double kLabelOffset = 5;

}  // namespace

// ---- listener ----

NCObjectDrillingPatternDrawer::Listener::Listener(const TXString& patternName, bool mirrorX, bool mirrorY, bool third,
                                                  const TXString& lineGroup, bool hide3D, bool ignore3D)
    : fPatternName(patternName), fMirrorX(mirrorX), fMirrorY(mirrorY), fThird(third), fLineGroup(lineGroup),
      fHide3D(hide3D), fIgnore3D(ignore3D)
{
}

bool NCObjectDrillingPatternDrawer::Listener::OnDrilling(double x, double y, double diameter, double depth,
                                                         bool centrePunch)
{
    // The flags name the mirror axis, so fMirrorY negates x and fMirrorX negates y: with only
    // fMirrorY set, (10, 20) is placed at (-10, 20). Mirrored() applies the same rule to the
    // dimension points; the two must stay alike, or the dimensions no longer meet the drillings.
    const WorldPt at(fMirrorY ? -x : x, fMirrorX ? -y : y);
    // Kept as read, because DrawDimensions mirrors the points later and a mirrored position would
    // be flipped twice. Recording comes before the child is made, so a drilling counts for the
    // dimensions even if no child results.
    fReceived.emplace_back(WorldPt(x, y), diameter);
    MCObjectHandle child = Host().PluginObjects().CreatePluginObject(
        centrePunch ? "LW NC Center Punch" : "LW NC Drilling", at, 0);
    if (!child)
        return true;
    PIOBaseHandler p(child);
    p.SetReal("Durchmesser", diameter);
    p.SetText("LinienGruppe", fLineGroup);
    p.SetBool("Hide3D", fHide3D);
    p.SetBool("Ignore3D", fIgnore3D);
    // A pattern drills into the face: the child is drawn from above, as deep as its line says (the
    // record's defaults would make it a horizontal drilling of depth 0, a centre punch at 5 mm).
    p.SetReal("BohrWinkel", 90);
    p.SetReal("BohrTiefe", depth);
    // Comes after all the fields are set, so that the child is rebuilt from these values.
    p.ResetObject();
    return true;
}

// Only traces. The label the user sees comes from Draw, which goes by the reader's return value.
void NCObjectDrillingPatternDrawer::Listener::OnFileNotOpened()
{
    WriteDebugTrace("ERROR: could not open drilling pattern file: " + fPatternName);
}

void NCObjectDrillingPatternDrawer::Listener::OnBadLine()
{
    WriteDebugTrace("Warning: buggy drilling pattern file: " + fPatternName);
}

// ---- drawer ----

NCObjectDrillingPatternDrawer::NCObjectDrillingPatternDrawer(const TXString& patternName, bool mirrorX, bool mirrorY,
                                                             bool third, const TXString& lineGroup, bool hide3D,
                                                             bool ignore3D)
    : fPatternName(patternName), fMirrorX(mirrorX), fMirrorY(mirrorY), fThird(third), fLineGroup(lineGroup),
      fHide3D(hide3D), fIgnore3D(ignore3D)
{
}

void NCObjectDrillingPatternDrawer::SetDimensions(int32_t kind, double distance, bool showX, bool mirrorX, bool showY,
                                                  bool mirrorY, const TXString& className)
{
    fDimensionKind = kind;
    fDimensionDistance = distance;
    fShowX = showX;
    fMirrorXDimensions = mirrorX;
    fShowY = showY;
    fMirrorYDimensions = mirrorY;
    fDimensionClass = className;
}

void NCObjectDrillingPatternDrawer::DrawLabel(const TXString& text)
{
    // Drawn for an empty text too, so the object then still has a point at its origin.
    Host().Document().CreateLocus2D(WorldPt(0, 0));
    if (!text.IsEmpty())
        Host().Document().CreateText(WorldPt(kLabelOffset, 0), text);
}

WorldPt NCObjectDrillingPatternDrawer::Mirrored(const WorldPt& p) const
{
    return WorldPt(fMirrorY ? -p.x : p.x, fMirrorX ? -p.y : p.y);
}

void NCObjectDrillingPatternDrawer::Draw()
{
    if (fPatternName.IsEmpty()) {
        DrawLabel(GetResourceString(kListControlTexts, kNoPatternGiven));
        return;
    }
    // The name comes from a drawing: the reader refuses names that leave the pattern folder.
    Listener listener(fPatternName, fMirrorX, fMirrorY, fThird, fLineGroup, fHide3D, fIgnore3D);
    // The children are made during this call. The listener has to outlive it, since DrawDimensions
    // takes the points from it.
    if (!ReadDrillingPatternFile(fPatternName, &listener)) {
        WriteDebugTrace("ERROR: error during processing drilling pattern file: " + fPatternName);
        TXString label = GetResourceString(kListControlTexts, kPatternNotFound);
        // The pattern name takes the place of %s in the resource text.
        label.Replace("%s", fPatternName.bytes());
        DrawLabel(label);
        return;
    }
    DrawDimensions(listener);
}

void NCObjectDrillingPatternDrawer::DrawDimensions(const Listener& listener)
{
    // Cleared first so that a second Draw does not add the points of the first again.
    fPatternPoints.clear();
    for (size_t i = 0; i < listener.GetCount(); ++i)
        fPatternPoints.emplace_back(Mirrored(listener.GetPoint(i)), listener.GetDiameter(i));
    if (fDimensionKind != NCDimensionKind::kChain && fDimensionKind != NCDimensionKind::kBaseline)
        return;
    // The y order only settles ties in x: of several drillings at one x, the one nearest the
    // dimension line is kept, which is the highest when the line lies above and the lowest when it
    // is mirrored to below.
    if (fShowX)
        DrawRun(1, true, fMirrorXDimensions);
    // Here ties in y are settled by x: the leftmost drilling is kept while the line lies on the
    // left, the rightmost when it is mirrored to the right.
    if (fShowY)
        DrawRun(2, !fMirrorYDimensions, true);
}

// Sorts the points along the run, keeps one per coordinate, finds a line position beyond them and
// draws one dimension per remaining point after the first. The flag for the run's own axis sets
// its direction, the other one picks the winner among ties.
void NCObjectDrillingPatternDrawer::DrawRun(int axis, bool xAscending, bool yAscending)
{
    const bool alongX = axis == 1;
    const auto before = [](double a, double b, bool ascending) {
        return ascending ? IsClearlyLess(a, b) : IsClearlyGreater(a, b);
    };
    // Coordinates within the tolerance count as equal, so that rounding noise does not override
    // the order across the run.
    const auto tied = [](double a, double b) { return !IsClearlyLess(a, b) && !IsClearlyGreater(a, b); };
    std::vector<NCPatternPoint> sorted = fPatternPoints;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const NCPatternPoint& p, const NCPatternPoint& q) {
        const WorldPt a = p.GetPoint(), b = q.GetPoint();
        if (alongX)
            return tied(a.x, b.x) ? before(a.y, b.y, yAscending) : before(a.x, b.x, xAscending);
        return tied(a.y, b.y) ? before(a.x, b.x, xAscending) : before(a.y, b.y, yAscending);
    });
    // One point per distinct coordinate along the run: the first in the sorted order.
    std::vector<NCPatternPoint> points;
    for (const NCPatternPoint& p : sorted) {
        const double v = alongX ? p.GetPoint().x : p.GetPoint().y;
        const bool known = std::any_of(points.begin(), points.end(), [&](const NCPatternPoint& q) {
            return (alongX ? q.GetPoint().x : q.GetPoint().y) == v;
        });
        if (!known)
            points.push_back(p);
    }
    // A distance needs two different coordinates; a column of drillings at one x therefore gets no
    // x dimensions.
    if (points.size() < 2)
        return;
    const bool mirror = alongX ? fMirrorXDimensions : fMirrorYDimensions;
    // The coordinate across the run, c, and the line position E beyond the points' circles.
    const auto across = [&](const NCPatternPoint& p) { return alongX ? p.GetPoint().y : p.GetPoint().x; };
    double e = across(points[0]);
    for (size_t i = 1; i < points.size(); ++i) {
        const double c = across(points[i]), r = points[i].GetRadius();
        if (alongX)
            e = mirror ? std::min(e, c - r) : std::max(e, c + r);
        else
            e = mirror ? std::max(e, c + r) : std::min(e, c - r);
    }
    // The sign points away from the drillings: up for an unmirrored x run, left for an unmirrored
    // y run, the opposite way when mirrored. It has to agree with the min and max choices above.
    const double s = alongX ? (mirror ? -1 : 1) : (mirror ? 1 : -1);
    const WorldPt direction = alongX ? WorldPt(1, 0) : WorldPt(0, 1);
    const int32_t code = alongX ? 1 : 0;
    for (size_t q = 1; q < points.size(); ++q) {
        const bool chain = fDimensionKind == NCDimensionKind::kChain;
        const NCPatternPoint& from = chain ? points[q - 1] : points[0];
        // Taking off the start point's own cross coordinate puts chain dimensions on one common
        // line, whatever the height of their start points. For x with points (0, 0), (32, 0) and
        // (64, 10), diameters 5, 5 and 8 and a distance of 20, e is 14 and both chain offsets are
        // 34. A baseline run measures from the first point and moves out by one distance each
        // time: 34, then 54.
        const double offset = e - across(from) + s * (chain ? 1.0 : double(q)) * fDimensionDistance;
        NCDimension dimension;
        dimension.InitLinear(from.GetPoint(), points[q].GetPoint(), offset, direction, code, fDimensionClass);
        dimension.DrawLinear();
    }
}

// ---- object ----

void NCDrillingPatternObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, kTypeName);
    NCObjectDrillingPatternDrawer drawer(p.Text("BohrBildTyp"), p.Bool("XSpiegeln"), p.Bool("YSpiegeln"), false,
                                         p.Text("LinienGruppe"), p.Bool("Hide3D"), p.Bool("Ignore3D"));
    drawer.SetDimensions(NCParseDimensionKind(p.Text("TypBemassung")), p.Real("AbstandBemassung"),
                         p.Bool("ShowXBemassung"), p.Bool("XBemassungSpiegeln"), p.Bool("ShowYBemassung"),
                         p.Bool("YBemassungSpiegeln"),
                         NCResolveDimensionClass(p.Text("KlasseBemassung"), p.Text("KlasseBemassungBD")));
    drawer.Draw();
}

int32_t NCDrillingPatternObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    NCWidgetSetUp steps;
    steps.property12First = true;
    return NCInitWidgets(object, widgets, steps,
                         {{101, "BohrBildTyp"}, {102, "LinienGruppe"}, {103, "XSpiegeln"}, {104, "YSpiegeln"},
                          {105, "TypBemassung"}, {106, "AbstandBemassung"}, {107, "ShowXBemassung"},
                          {108, "XBemassungSpiegeln"}, {109, "ShowYBemassung"}, {110, "YBemassungSpiegeln"},
                          {111, "Typ"}, {112, "TypBD"}, {113, "KlasseBemassung"}, {114, "KlasseBemassungBD"}});
}

int32_t NCDrillingPatternObject::PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName)
{
    const NCParameters p(object, typeName && *typeName ? typeName : kTypeName);
    // An empty popup reads as its first entry, "None".
    const TXString kind = p.Text("TypBemassung");
    const bool d = !(kind.IsEmpty() || kind == "None");
    for (int32_t id : {106, 113, 107, 109})
        SetWidgetVisible(id, widgets, d);
    // The free class name matters only when the class choice is "User-defined" and dimensions are
    // on at all.
    SetWidgetVisible(114, widgets, d && p.Text("KlasseBemassung") == "User-defined");
    SetWidgetVisible(108, widgets, d && p.Bool("ShowXBemassung"));
    SetWidgetVisible(110, widgets, d && p.Bool("ShowYBemassung"));
    SetWidgetVisible(112, widgets, p.Text("Typ") == "User-defined");
    return ObjectEventAnswer::kWidgetsPrepared;
}
