/*
 * Holds what drawing the front needs: scale, view, layer pens and segment colours. A point is
 * first multiplied by fit scale and zoom, then shifted and flipped into window pixels, so
 * ScalePoint has to come before WorldToWindow.
 */
#include "unitdialogs/FrontEditController.h"

namespace {

constexpr uint32_t kActiveSegmentColour = ui::RGB(163, 163, 163);
constexpr uint32_t kParentSegmentColour = ui::RGB(195, 195, 195);

}  // namespace

FrontEditController::FrontEditController()
    : fCanvas(nullptr, this, 0), fActiveSegmentColour(kActiveSegmentColour), fParentSegmentColour(kParentSegmentColour)
{
}

// Resets zoom and layers; fit scale, view and pens stay as they were set before.
void FrontEditController::Init(CabinetUnit* unit, FrontNode* root)
{
    fUnit = unit;
    fRoot = root;
    fZoom = 1;
    fLayers = FrontDrawStyle();
    fLayers.bits = 1;
}

// Assigns into the member, so a pointer from GetCanvas stays valid.
void FrontEditController::AttachWindow(ExternalDialog* window) { fCanvas = PicturePainter(window, this, 0); }

void FrontEditController::ScalePoint(WorldPt& point) const
{
    point.x = point.x * fFitScale * fZoom;
    point.y = point.y * fFitScale * fZoom;
}

void FrontEditController::ScaleLength(double& length) const { length = length * fFitScale * fZoom; }

void FrontEditController::SetView(double offsetX, double zeroRow, const ui::Rect& clip)
{
    fOffsetX = offsetX;
    fZeroRow = zeroRow;
    fClip = clip;
}

void FrontEditController::WorldToWindow(double& x, double& y) const
{
    x = x + fOffsetX;
    // With the zero row at 300, a height of 40 lands on row 260.
    y = fZeroRow - y;
}

ui::Rect FrontEditController::GetClipRect(int32_t) const { return fClip; }

void FrontEditController::SetLayerPen(int32_t bit, int32_t colourCode, int32_t lineStyle, int16_t penWidth)
{
    FrontDrawStyle& pen = fLayerPens[bit];
    pen.colourCode = colourCode;
    pen.lineStyle = lineStyle;
    pen.penWidth = penWidth;
}

void FrontEditController::GetLayerStyle(FrontDrawStyle& style, int32_t bit) const
{
    style = FrontDrawStyle();
    if (const auto it = fLayerPens.find(bit); it != fLayerPens.end())
        style = it->second;
    // Set last, so these two win over a stored pen.
    style.bits = bit;
    style.visible = fLayers.Shows(bit);
}

void FrontEditController::SetSegmentColours(uint32_t active, uint32_t parent)
{
    fActiveSegmentColour = active;
    fParentSegmentColour = parent;
}
