/*
 * Paints an outline one side at a time and turns a click into the index of the edge that was hit.
 * The constructor scales the outline to the drawing area, and painting and hit testing both use
 * those scaled points, so a click has to arrive in the same area units. Without an outline nothing
 * is drawn or found.
 */
#include "cabinet/object/PolyView.h"

#include <cmath>

#include "core/text/ResourceStrings.h"
#include "geometry/Extended2DPoly.h"
#include "dialogs/PaintObject.h"

namespace {
constexpr int16_t kSideLabels[7] = {21727, 21718, 21545, 21628, 21698, 21606, 21504};
}  // namespace

PolyView::PolyView(ExternalDialog* dialog, const PolyDrawingArea* area, Extended2DPoly* outline)
    : fArea(area), fOutline(outline), fPaint(std::make_unique<PaintObject>(dialog, area))
{
    if (fOutline && fArea)
        fOutline->ScaleToFit(fArea->Width(), fArea->Height());
}

PolyView::~PolyView() = default;

int PolyView::FindEdge(double x, double y) const
{
    if (!fOutline)
        return -1;
    const int n = std::min<int>(fOutline->GetVertexCount(), Extended2DPoly::kMaxEdges);
    for (int i = 0; i < n; ++i) {
        const WorldPt a = fOutline->GetScaledStartPoint(i);
        const WorldPt b = fOutline->GetScaledEndPoint(i);
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        // A zero-length edge has no direction, and the distance below would divide by zero.
        if (length <= 0)
            continue;
        // Distance to the straight line through the edge, not limited to the segment.
        const double distance = std::fabs(dx * (y - a.y) - dy * (x - a.x)) / length;
        // For an edge from (0,0) to (10,0) a click at (5,3) gives |10 * 3| / 10 = 3, which is
        // within the tolerance of 4.
        if (distance <= kClickTolerance)
            return i;
    }
    return -1;
}

void PolyView::OnClick(double x, double y)
{
    const int edge = FindEdge(x, y);
    if (edge >= 0)
        BroadcastEdgeClicked(x, y, edge);
}

void PolyView::LabelDirection(const WorldPt& start, const WorldPt& end, int& dx, int& dy)
{
    // The left normal of the walk (ex, ey) is (-ey, ex), rounded to the nearest compass direction.
    const double nx = -(end.y - start.y), ny = end.x - start.x;
    const double na = std::atan2(ny, nx);
    // Rounds to the nearest multiple of 45 degrees. An edge from (0,0) to (10,10) has the normal
    // (-10,10) at 135 degrees; its cosine and sine, about -0.71 and 0.71, become -1 and 1 through
    // lround.
    const double ns = std::round(na / (M_PI / 4)) * (M_PI / 4);
    dx = static_cast<int>(std::lround(std::cos(ns)));
    dy = static_cast<int>(std::lround(std::sin(ns)));
}

void PolyView::OnPaint()
{
    if (!fOutline)
        return;
    const int n = std::min<int>(fOutline->GetVertexCount(), Extended2DPoly::kMaxEdges);
    for (int i = 0; i < n; ++i) {
        const int32_t code = fOutline->GetSideCode(i);
        switch (code) {
        case 1: fPaint->SetRed(); break;
        case 2: fPaint->SetGreen(); break;
        case 3: fPaint->SetBlue(); break;
        case 4: fPaint->SetOrange(); break;
        case 5: fPaint->SetDarkRed(); break;
        case 6: fPaint->SetDarkGreen(); break;
        default: fPaint->SetBlack(); break;
        }
        const WorldPt a = fOutline->GetScaledStartPoint(i);
        const WorldPt b = fOutline->GetScaledEndPoint(i);
        int dx = 0, dy = 0;
        LabelDirection(a, b, dx, dy);
        // Moves the label two units off the side's midpoint along each nonzero component, so a
        // diagonal direction shifts it on both axes.
        const WorldPt middle((a.x + b.x) / 2 + 2 * dx, (a.y + b.y) / 2 + 2 * dy);
        fPaint->DrawLabel(middle, GetCommonString(kSideLabels[code >= 1 && code <= 6 ? code : 0]), dy, dx);
        PaintObject::Segment segment;
        segment.start = a;
        segment.end = b;
        fPaint->DrawSegment(segment);
    }
}
