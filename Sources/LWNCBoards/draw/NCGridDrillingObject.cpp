/*
 * Draws a row of drillings along the x axis at a fixed pitch and then dimensions the row. Reset
 * copies the parameters into a drawer, and Draw works out the positions, draws each drilling and
 * notes the first, second and last of them for DrawRowDimensions. The setters have to run before
 * Draw, which otherwise uses the member defaults. A pitch or length that gives no usable row
 * leaves two loci and the row dimensions.
 */
#include "LWNCBoards/draw/NCGridDrillingObject.h"

#include <cmath>

#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "LWNCBoards/draw/NCDimension.h"
#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCObjectDrillingDrawer.h"
#include "LWNCBoards/draw/NCObjectEvents.h"
#include "core/files/DebugTrace.h"
#include "core/text/Tolerance.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr const char* kTypeName = "LW NC Grid Drilling";

}  // namespace

NCObjectGridDrillingDrawer::NCObjectGridDrillingDrawer(double length, double diameter, double pitch, double start,
                                                       double end, bool mirror, bool hidden, int16_t mainWeight,
                                                       int16_t halfWeight)
    : fLength(length), fDiameter(diameter), fPitch(pitch), fStart(start), fEnd(end), fMirror(mirror), fHidden(hidden),
      fMainWeight(mainWeight), fHalfWeight(halfWeight)
{
}

void NCObjectGridDrillingDrawer::SetDimensions(int32_t kind, double insideAngle, bool outside, double outsideDistance,
                                               double pitchOffset, double startOffset, double endOffset)
{
    fDimensionKind = kind;
    fInsideAngle = insideAngle;
    // The side is used twice: for the dimensions of the first drilling, and as the sign of the row
    // dimensions' offset.
    fSide = outside ? 2 : 1;
    fOutsideDistance = outsideDistance;
    fPitchOffset = pitchOffset;
    fStartOffset = startOffset;
    fEndOffset = endOffset;
}

void NCObjectGridDrillingDrawer::Draw()
{
    // Reset on each call, because the branch without a row goes on to dimension these points. All
    // three then lie at the origin, so one of the two end dimensions spans the whole length.
    fFirst = fSecond = fLast = WorldPt(0, 0);
    bool grid = IsClearlyGreater(fPitch, 0);
    double a = fStart, b = fLength - fEnd;
    // Mirroring swaps the ends, so the row starts at the far one and runs towards x = 0. The
    // leftover that does not fill a pitch then lies at the near end.
    if (fMirror)
        std::swap(a, b);
    if (grid) {
        // A row that never ends or would hold millions of drillings is drawn as one without a pitch.
        const bool finite = std::isfinite(fLength) && std::isfinite(fPitch) && std::isfinite(fStart) && std::isfinite(fEnd);
        // The finite check is needed beside the count, since a comparison with NaN is false and
        // would let the row through. The absolute value covers rows that run downwards.
        if (!finite || std::fabs(b - a) / fPitch > kMostDrillings) {
            WriteDebugTrace("Grid drilling not drawn: length, pitch, start or end out of range");
            grid = false;
        }
    }
    if (!grid) {
        Host().Document().CreateLocus2D(WorldPt(0, 0));
        Host().Document().CreateLocus2D(WorldPt(fLength, 0));
        DrawRowDimensions();
        return;
    }
    const double d = b - a;
    // Pulls b back to the last whole pitch. With length 100, start and end 10 and pitch 32, d is
    // 80, the remainder 16 and b becomes 74: drillings at 10, 42 and 74. fmod keeps the sign of d,
    // so the mirrored row from 90 to 10 ends at 26, with drillings at 90, 58 and 26.
    b = a + (d - std::fmod(d, fPitch));
    const bool up = IsLessOrNearlyEqual(a, b);
    int count = 0;
    const double step = up ? fPitch : -fPitch;
    // The tolerant comparison keeps the last drilling when the repeated additions have carried x
    // slightly past b.
    for (double x = a; up ? IsLessOrNearlyEqual(x, b) : IsGreaterOrNearlyEqual(x, b); x += step) {
        ++count;
        NCObjectDrillingDrawer drilling(WorldPt(x, 0), fDiameter, fDepth, 90, fMainWeight, fHalfWeight,
                                        NCDirection::kRight);
        drilling.SetNoMarker(false);
        drilling.SetHidden(fHidden);
        drilling.SetDimensionClass(fDimensionClass);
        // Only the first drilling carries its own dimensions, as all drillings of the row are
        // equal.
        if (count == 1)
            drilling.SetTopViewDimensions(fDimensionKind, fSide, fInsideAngle, fOutsideDistance);
        drilling.Draw();
        if (count == 1)
            fFirst = WorldPt(x, 0);
        if (count == 2)
            fSecond = WorldPt(x, 0);
        fLast = WorldPt(x, 0);
        // Positions too large for the pitch to move them end the row.
        if (x + step == x)
            break;
    }
    DrawRowDimensions();
}

void NCObjectGridDrillingDrawer::DrawRowDimensions() const
{
    if (fDimensionKind == NCDimensionKind::kNone)
        return;
    // The row's start follows the mirroring, so that the start dimension still runs from the end
    // where the first drilling was placed.
    const WorldPt rowStart = fMirror ? WorldPt(fLength, 0) : WorldPt(0, 0);
    const WorldPt rowEnd = fMirror ? WorldPt(0, 0) : WorldPt(fLength, 0);
    const auto draw = [&](const WorldPt& from, const WorldPt& to, double given) {
        // The given distance counts from the rim of the drillings: diameter 5 and a distance of 20
        // give 22.5 from the row's axis, negated for side 1.
        const double offset = fDiameter / 2 + given;
        NCDimension dimension;
        dimension.InitLinear(from, to, fSide == 1 ? -offset : offset, WorldPt(0, 0), 1, fDimensionClass);
        dimension.DrawLinear();
    };
    draw(rowStart, fFirst, fStartOffset);
    draw(fLast, rowEnd, fEndOffset);
    draw(fFirst, fSecond, fPitchOffset);
}

void NCGridDrillingObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, kTypeName);
    const NCLineWeights weights = NCParseLineGroup(p.Text("LinienGruppe"));
    NCObjectGridDrillingDrawer drawer(p.Real("LineLength"), p.Real("Durchmesser"), p.Real("Raster"), p.Real("Start"),
                                      p.Real("Ende"), p.Bool("LaengeSpiegeln"), false, weights.main, weights.half);
    drawer.SetDimensions(NCParseDimensionKind(p.Text("Bemassung")), p.Real("WinkelInnenMass"),
                         p.Bool("AussenBemassung"), p.Real("Abstand"), p.Real("RasterBemassung"),
                         p.Real("StartBemassung"), p.Real("EndBemassung"));
    drawer.SetDimensionClass(NCResolveDimensionClass(p.Text("KlasseBemassung"), p.Text("KlasseBemassungBD")));
    drawer.SetDepth(p.Real("BohrTiefe"));
    drawer.Draw();
}

int32_t NCGridDrillingObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    NCWidgetSetUp steps;
    steps.property12First = true;
    return NCInitWidgets(object, widgets, steps,
                         {{101, "LineLength"}, {102, "LinienGruppe"}, {103, "Durchmesser"}, {104, "BohrTiefe"},
                          {105, "Raster"}, {106, "Start"}, {107, "Ende"}, {108, "LaengeSpiegeln"}, {109, "Bemassung"},
                          {110, "WinkelInnenMass"}, {111, "AussenBemassung"}, {112, "Abstand"},
                          {113, "RasterBemassung"}, {114, "StartBemassung"}, {115, "EndBemassung"},
                          {116, "AbstandYBemassung"}, {117, "BemassungYAbstand"}, {118, "KlasseBemassung"},
                          {119, "KlasseBemassungBD"}});
}

int32_t NCGridDrillingObject::PrepareWidgets(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName)
{
    const NCParameters p(object, typeName && *typeName ? typeName : kTypeName);
    const TXString kind = p.Text("Bemassung");
    // An empty popup reads as its first entry, "None".
    const bool n = !(kind.IsEmpty() || kind == "None");
    // The inside angle and the outside distance each belong to one kind only, so at most one of
    // the two shows.
    SetWidgetVisible(110, widgets, kind == "Inside");
    SetWidgetVisible(112, widgets, kind == "Outside");
    for (int32_t id : {111, 113, 114, 115, 118})
        SetWidgetVisible(id, widgets, n);
    SetWidgetVisible(119, widgets, n && p.Text("KlasseBemassung") == "User-defined");
    // Hidden whatever the parameters say, though InitWidgets ties 116 and 117 to parameters.
    for (int32_t id : {116, 117, 120, 121})
        SetWidgetVisible(id, widgets, false);
    return ObjectEventAnswer::kWidgetsPrepared;
}
