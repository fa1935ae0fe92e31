#include "LWNCBoards/draw/NCCountertopDrillingObject.h"

#include "LWNCBoards/draw/NCDrawOperations.h"
#include "LWNCBoards/draw/NCObjectDrillingDrawer.h"
#include "LWNCBoards/draw/NCObjectEvents.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr const char* kTypeName = "LW NC Countertop Drilling";
// The thick weight of line group "0.7": a worktop drilling has no line group of its own.
constexpr int16_t kWeight = 28;
// The host's hatch of a drilling made from the underside.
constexpr int16_t kBelowFillPattern = 5;
// A centre punch without a diameter still shows a cross this long.
constexpr double kDefaultCrossHalfLength = 5;

void DrawLine(const WorldPt& a, const WorldPt& b, bool dashed, int16_t weight)
{
    NCSetLineStyle(Host().Document().CreateLine(a, b), dashed ? NCLineStyle::kHidden : 0, weight);
}

}  // namespace

void NCCountertopDrillingObject::Reset(MCObjectHandle object)
{
    const NCParameters p(object, kTypeName);
    // Only "FromAbove" is from above: an unknown side is treated as the underside, as the NC export does.
    const bool below = !(p.Text("DrillingSide") == "FromAbove");
    DrawSymbol(WorldPt(0, 0), p.Real("Durchmesser"), p.Real("BohrTiefe"), below, kWeight);
}

int32_t NCCountertopDrillingObject::InitWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    return NCInitWidgets(object, widgets, NCWidgetSetUp{}, {{101, "Durchmesser"}, {102, "BohrTiefe"}, {103, "DrillingSide"}});
}

void NCCountertopDrillingObject::DrawSymbol(const WorldPt& c, double d, double depth, bool below, int16_t weight)
{
    if (NCIsCentrePunch(d, depth)) {
        DrawCrossMark(c, d == 0 ? kDefaultCrossHalfLength : d, below, weight);
        return;
    }
    IHostDocument& doc = Host().Document();
    MCObjectHandle circle = NCDrawCircle(c, d / 2);
    NCSetLineStyle(circle, 0, weight);
    if (below)
        doc.SetFillPattern(circle, kBelowFillPattern);
    else
        NCSetNoFill(circle);
    const double r = d / 2;
    DrawLine(c + WorldPt(-d, 0), c + WorldPt(-r, 0), below, weight);
    DrawLine(c + WorldPt(r, 0), c + WorldPt(d, 0), below, weight);
    DrawLine(c + WorldPt(0, -d), c + WorldPt(0, -r), below, weight);
    DrawLine(c + WorldPt(0, r), c + WorldPt(0, d), below, weight);
}

void NCCountertopDrillingObject::DrawCrossMark(const WorldPt& c, double r, bool below, int16_t weight)
{
    DrawLine(c + WorldPt(-r, 0), c + WorldPt(r, 0), below, weight);
    DrawLine(c + WorldPt(0, -r), c + WorldPt(0, r), below, weight);
}
