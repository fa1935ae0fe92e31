#pragma once
// The drawing controller of the front editor, as far as the traversers and drawers rely on it: the unit
// and root shown, the canvas, the fit scale and zoom that bring drawing lengths to picture units, the
// view that maps them to window pixels, the shown layers with their pens, the mirrored opening symbols
// and the segment colours. Start-up, the mouse and the drawing pass belong to the editor dialog.

#include <cstdint>
#include <map>

#include "core/FrontDrawStyle.h"
#include "dialogs/PictureViewMapping.h"
#include "hostobjects/PicturePainter.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class ExternalDialog;
class FrontNode;

class FrontEditController : public PictureViewMapping {
public:
    FrontEditController();
    FrontEditController(const FrontEditController&) = delete;
    FrontEditController& operator=(const FrontEditController&) = delete;
    ~FrontEditController() override = default;

    void Init(CabinetUnit* unit, FrontNode* root);
    // The window whose picture the canvas paints into (its paint context while it paints).
    void AttachWindow(ExternalDialog* window);

    CabinetUnit* GetUnit() const { return fUnit; }
    FrontNode* GetRoot() const { return fRoot; }
    PicturePainter* GetCanvas() { return &fCanvas; }

    double GetFitScale() const { return fFitScale; }
    void SetFitScale(double scale) { fFitScale = scale; }
    int GetZoom() const { return fZoom; }
    void SetZoom(int zoom) { fZoom = zoom; }
    // Both coordinates (the length) times the fit scale, then times the zoom factor.
    void ScalePoint(WorldPt& point) const;
    void ScaleLength(double& length) const;

    // The view: x gets the horizontal offset, y is flipped about the window row of the picture's zero.
    void SetView(double offsetX, double zeroRow, const ui::Rect& clip);
    // Maps a scaled point to window pixels.
    void ToDevice(WorldPt& point) const { WorldToWindow(point.x, point.y); }
    void WorldToWindow(double& x, double& y) const override;
    ui::Rect GetClipRect(int32_t key) const override;

    // The shown layers (their bits); the colour, line style and width of a layer may be changed by a tab.
    void SetLayers(const FrontDrawStyle& layers) { fLayers = layers; }
    const FrontDrawStyle& GetLayers() const { return fLayers; }
    void SetLayerPen(int32_t bit, int32_t colourCode, int32_t lineStyle, int16_t penWidth);
    void GetLayerStyle(FrontDrawStyle& style, int32_t bit) const;

    bool IsOpeningSymbolMirrored() const { return fMirrored; }
    void SetOpeningSymbolMirrored(bool mirrored) { fMirrored = mirrored; }

    // Windows colour values.
    uint32_t GetActiveSegmentColour() const { return fActiveSegmentColour; }
    uint32_t GetParentSegmentColour() const { return fParentSegmentColour; }
    void SetSegmentColours(uint32_t active, uint32_t parent);

private:
    CabinetUnit* fUnit = nullptr;
    FrontNode* fRoot = nullptr;
    PicturePainter fCanvas;
    double fFitScale = 1;
    int fZoom = 1;
    double fOffsetX = 0;
    double fZeroRow = 0;
    ui::Rect fClip{};
    FrontDrawStyle fLayers;
    std::map<int32_t, FrontDrawStyle> fLayerPens;
    bool fMirrored = false;
    uint32_t fActiveSegmentColour;
    uint32_t fParentSegmentColour;
};
