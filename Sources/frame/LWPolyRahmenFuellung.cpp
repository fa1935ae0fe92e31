/*
 * Builds the solid panel that fills one frame field. Build finds or imports the panel symbol, has
 * the builder inset the field's contour from the frame markers to the panel markers, and passes
 * that outline, with a smaller centre polygon, to the builder to be made solid. The result is then
 * stood upright, shifted in depth, finished and named. The builder and the segment are held by
 * reference, so both must outlive this object.
 */
#include "frame/LWPolyRahmenFuellung.h"

#include <cmath>

#include "core/text/StringIds.h"
#include "frame/FrameObjectUtilities.h"
#include "frame/LWPolyRahmen.h"
#include "frame/LWRahmenPIO.h"
#include "frame/RahmenSegment.h"
#include "hostobjects/records/KindNames.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

VWObjectHandle Named(const TXString& name)
{
    return name.IsEmpty() ? VWObjectHandle() : VWObjectHandle(Doc().GetNamedObject(name));
}

double Width2D(const VWObjectHandle& object)
{
    WorldRect r;
    return object.IsSet() && Doc().Get2DBounds(object.GetHandle(), r) ? r.Width() : 0;
}

double Height2D(const VWObjectHandle& object)
{
    WorldRect r;
    return object.IsSet() && Doc().Get2DBounds(object.GetHandle(), r) ? r.Height() : 0;
}

}  // namespace

LWPolyRahmenFuellung::LWPolyRahmenFuellung(LWPolyRahmen& builder, RahmenSegment& segment, const TXString& profileName,
                                           const TXString& panelName)
    : fPanelName(panelName), fProfileName(profileName), fBuilder(builder), fSegment(segment),
      fFrameMarker(Named(profileName), GetInsertionPointNames(kKindInsertionPointFrame)),
      fPanelMarker(Named(panelName), GetInsertionPointNames(kKindInsertionPointPanel))
{
}

VWPolyLine LWPolyRahmenFuellung::OffsetPoly(const VWPolyLine& polyline, double distance)
{
    VWPolyLine copy(polyline);
    copy.RemoveDuplicateVertices();
    // Fixing the orientation before the offset makes the sign of the distance mean the same side,
    // whichever way round the polygon was drawn.
    copy.MakeClockwiseByArea();
    copy.Offset(-distance);
    return copy;
}

double LWPolyRahmenFuellung::GetDepthOffset() const
{
    return fPanelMarker.HasPointB() && fFrameMarker.HasPointB() ? fPanelMarker.DepthDifferenceOfB(fFrameMarker) : 0;
}

double LWPolyRahmenFuellung::GetPanelInset() const { return LWRahmenPIO::GetPanelInset(fBuilder.GetFrameObject()); }

VWObjectHandle LWPolyRahmenFuellung::Build(const VWPolyLine& contour)
{
    VWObjectHandle symbol = Named(fPanelName);
    if (!symbol.IsSet())
        symbol = VWObjectHandle(LWRahmenPIO::ImportStandardPanelResource(fPanelName));
    VWObjectHandle panel;
    const VWObjectHandle shape = symbol.IsSet() ? FindFirstDrawable(symbol) : VWObjectHandle();
    const VWPolyLine outline =
        fBuilder.InsetContourToInsert(contour, fSegment.GetEdgeProfiles(), symbol, kKindInsertionPointFrame, kKindInsertionPointPanel);
    if (contour.GetVertexCount() > 0 && symbol.IsSet() && shape.IsSet() && fBuilder.IsOutlineLargeEnoughFor(outline, shape)) {
        const double w = Width2D(shape), h = Height2D(shape);
        // The two minus signs cancel: with a band 30 wide, OffsetPoly gets -30 and calls
        // Offset(30).
        const VWPolyLine centre = OffsetPoly(outline, -w);
        if (outline.GetVertexCount() > 2 && centre.GetVertexCount() > 2)
            panel = fBuilder.MakePanelSolid(outline, centre, shape, h);
    }
    if (panel.IsSet()) {
        // The turn brings the solid's thickness from z onto the y axis, so the depth shift below
        // has to follow it.
        panel.RotateAboutX(90, WorldPt3(0, 0, 0));
        const double depth = GetDepthOffset();
        if (std::isfinite(depth))
            panel.Move3D(0, depth, 0);
        fBuilder.FinishPanel(panel);
    }
    if (!panel.IsSet()) {
        // Every failure above ends here, before a panel name is requested from the builder.
        fBuilder.DrawPlaceholderFor(contour);
        return {};
    }
    panel.SetName(fBuilder.NextPanelName());
    return panel;
}
