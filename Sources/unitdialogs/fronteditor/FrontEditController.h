#pragma once
// The drawing controller of the front editor: the unit and root shown, the canvas, the fit scale and
// zoom that bring drawing lengths to picture units, the view that maps them to window pixels (the
// drawing area's left and bottom edge, margins, zoom shift and scroll offsets), the shown layers with
// their pens, the selection (a segment, or an element: the divider before a node), the hover marks and
// cursor, panning, zooming, the clipboard of segment divisions and the commands on a node. The traversers
// and drawers see its drawing part as a FrontDrawingView; the editor dialog forwards its mouse messages here.

#include <cstdint>
#include <map>
#include <memory>

#include "core/settings/FrontDrawStyle.h"
#include "dialogs/PictureViewMapping.h"
#include "fronts/drawing/FrontDrawingView.h"
#include "dialogs/PicturePainter.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class ExternalDialog;
class Extended2DPoly;
class FrontEditDialogLW;
class FrontNode;
class FrontSnapshot;
struct FrontRect;

// Cursor shapes the controller chooses (the dialog's cursor numbers).
enum FrontEditCursor : int {
    kCursorDrawing = 0,
    kCursorArrow = 1,
    kCursorPan = 2,
    kCursorDividerEnd = 7,
    kCursorDivider = 8,
    kCursorCorner = 9,
    kCursorFrontElement = 10,
    kCursorNone = 11,
};

// Drawing layers (bits of a layer set); handles, clothes rails, hinges and runners are the fittings
// layers' own bits.
enum FrontEditLayer : int32_t {
    kLayerOutlines = 1,
    kLayerFronts = 2,
    kLayerBackPanel = 4,
    kLayerSideThicknesses = 8,
    kLayerDimensions = 32,
    kLayerSegmentHighlight = 64,
    kLayerElementHighlight = 128,
    kLayerDividerEndFeedback = 256,
    kLayerHorizontalFeedback = 512,
    kLayerVerticalFeedback = 1024,
    kLayerCarcass = 2048,
    kLayerFrontOutlines = 0x1000,
    kLayerConnectors = 0x2000,
    kLayerFaceFrame = 0x20000,
    kLayerNotches = 0x40000,
    kLayerFrontSymbols = 0x80000,
    kLayerBlindFrontClips = 0x100000,
};

class FrontEditController : public PictureViewMapping, public FrontDrawingView {
public:
    // Margins of the drawing area on both axes, in pixels.
    static constexpr int kMargin = 10;
    // Scroll ranges are 16-bit.
    static constexpr int kScrollLimit = 32767;
    // Model distance to an edge of the unit within which a wheel zoom keeps that edge in place.
    static constexpr double kEdgeSnap = 60;

    FrontEditController();
    FrontEditController(const FrontEditController&) = delete;
    FrontEditController& operator=(const FrontEditController&) = delete;
    ~FrontEditController() override;

    // Zoom 1, outlines shown, the root selected, nothing hovered, the door-triangle setting read and a
    // new clipboard for the unit.
    void Init(CabinetUnit* unit, FrontNode* root, Extended2DPoly* outline = nullptr);
    // The window whose picture the canvas paints into (its paint context while it paints).
    void AttachWindow(ExternalDialog* window);
    // The view on the drawing control of the dialog (its client rectangle): fitted scale, zoom shift,
    // redraw. The dialog receives the selection and command calls; without one they are skipped.
    void AttachView(FrontEditDialogLW* dialog, const ui::Rect& drawingControl);
    FrontEditDialogLW* GetDialog() const { return fDialog; }

    CabinetUnit* GetUnit() const override { return fUnit; }
    FrontNode* GetRoot() const { return fRoot; }
    Extended2DPoly* GetOutline() const { return fOutline; }
    PicturePainter* GetCanvas() override { return &fCanvas; }
    PicturePainter* GetDialogPainter() { return &fCanvas; }

    double GetFitScale() const { return fFitScale; }
    void SetFitScale(double scale) { fFitScale = scale; }
    int GetZoom() const { return fZoom; }
    void SetZoom(int zoom) { fZoom = zoom; }
    // Both coordinates (the length) times the fit scale, then times the zoom factor.
    void ScalePoint(WorldPt& point) const override;
    void ScaleLength(double& length) const override;

    // The view: x gets the horizontal offset, y is flipped about the window row of the picture's zero.
    void SetView(double offsetX, double zeroRow, const ui::Rect& clip);
    // Maps a scaled point to window pixels.
    void ToDevice(WorldPt& point) const override { WorldToWindow(point.x, point.y); }
    void WorldToWindow(double& x, double& y) const override;
    ui::Rect GetClipRect(int32_t key) const override;

    // ---- extents, fit and zoom ----
    // The unit's front extents, normalised to (0, width, 0, height).
    void GetExtents(double& minX, double& maxX, double& minY, double& maxY) const;
    // The smaller of inner width / width and inner height / height; 0 for extents without area.
    void FitScale();
    void GetFittedSize(double& width, double& height) const;
    int GetHorizontalScrollMax() const;
    int GetVerticalScrollMax() const;
    // Zoom in stops before a scroll maximum passes the 16-bit limit; false when it did not zoom.
    bool ZoomIn();
    void ZoomOut();
    void ResetZoom();
    // Ctrl and the wheel at a client point: zoom in (delta > 0) or out, keeping the point's
    // surroundings in view and an edge within 60 model units in place.
    void ZoomAt(int delta, ui::Point point);
    void SetVerticalOffset(double pixels);
    void SetHorizontalOffset(double pixels);
    double GetVerticalOffset() const { return fVerticalOffset; }
    double GetHorizontalOffset() const { return -fHorizontalShift; }
    // The drawing area inside the margins (inclusive on all sides).
    ui::Rect GetViewRect() const;
    int GetPageSize() const;
    bool IsInView(int x, int y) const;
    // Client pixels to model units; false (and the origin) without a fitted scale.
    bool ScreenToModel(ui::Point point, WorldPt& model) const;

    // ---- layers ----
    // The shown layers (their bits); the colour, line style and width of a layer may be changed by a tab.
    void SetLayers(const FrontDrawStyle& layers);
    const FrontDrawStyle& GetLayers() const { return fLayers; }
    void SetLayerPen(int32_t bit, int32_t colourCode, int32_t lineStyle, int16_t penWidth);
    void GetLayerStyle(FrontDrawStyle& style, int32_t bit) const;
    void GetDrawStyle(FrontDrawStyle& style, int32_t bit) const;
    // Paints every layer in order into the attached window's picture.
    void Draw();

    // Read from the settings and the locale when the editor starts.
    bool IsOpeningSymbolMirrored() const override { return fMirrored; }
    void SetOpeningSymbolMirrored(bool mirrored) { fMirrored = mirrored; }

    // Windows colour values.
    // The user's colours of the editor's preferences.
    uint32_t GetActiveSegmentColour() const override;
    uint32_t GetParentSegmentColour() const override;

    // ---- selection and hits ----
    void SelectSegment(FrontNode* node, int zone);
    void SelectElement(FrontNode* node);
    void SelectEnclosingSegment();
    FrontNode* GetSelectedSegment() const { return fSelectedSegment; }
    FrontNode* GetSelectedElement() const { return fSelectedElement; }
    bool HasSelectedSegment() const { return fSelectedSegment != nullptr; }
    // The deepest node holding the model point; the root when none of its children does.
    FrontNode* FindSegmentAt(const WorldPt& point) const;
    // The node after the divider under the model point, with its side code; null when none.
    FrontNode* FindElementAt(const WorldPt& point, int& side) const;
    // 0..8 by quarters of the node's bounding box (bottom before top, left before right).
    static int GetClickZone(const FrontNode* node, const WorldPt& point);
    // The outline corner of the node nearest to the point, within 50 units and inside the root.
    bool FindNearestCorner(const FrontNode* node, const WorldPt& point, int& kind, WorldPt& corner) const;
    int GetCursorShape() const { return fCursor; }

    // ---- mouse (client pixels of the dialog) ----
    void OnLeftButtonDown(ui::Point point);
    void OnDoubleClick(ui::Point point);
    void OnContextClick(ui::Point point);
    bool OnMouseMoveInView(ui::Point point);
    void OnMouseMove(ui::Point point);
    void OnButtonUp();
    void BeginPan(ui::Point point);
    void PanTo(ui::Point point);
    void EndPan();
    void SetPanMode(bool on) { fPanMode = on; }
    bool IsPanMode() const { return fPanMode; }
    bool IsPanning() const { return fPanning; }
    void ClearHover();

    // ---- commands on a node ----
    void CopySegment(FrontNode* node);
    void CutSegment(FrontNode* node);
    // Nothing changes until something was copied or cut.
    void PasteSegment(FrontNode* node);
    void PasteSegmentFlipped(FrontNode* node);
    // After a paste: each door of the pasted subtree keeps only hinges that fit it.
    void CheckPastedHinges(FrontNode* node);
    void DeleteDivision(FrontNode* node);
    void CopySelected() { CopySegment(fSelectedSegment); }
    void CutSelected() { CutSegment(fSelectedSegment); }
    void PasteSelected() { PasteSegment(fSelectedSegment); }
    void PasteSelectedFlipped() { PasteSegmentFlipped(fSelectedSegment); }
    void DeleteSelectedDivision();
    bool CanPaste() const;
    FrontSnapshot* GetClipboard() const { return fClipboard.get(); }

    // ---- redrawing ----
    void InvalidateSegment(FrontNode* node);
    void InvalidateElement(FrontNode* node);
    void InvalidateSelection();
    void InvalidateArea(const FrontRect& rect, bool erase = true);
    void InvalidateAll();

private:
    void ReadDoorTriangleSetting();
    void UpdateView();
    void UpdateZoomShift();
    void SelectAt(ui::Point point);
    void Redraw(const ui::Rect& pixels, bool erase);
    void ApplyOffsetsToDialog();

    CabinetUnit* fUnit = nullptr;
    FrontNode* fRoot = nullptr;
    Extended2DPoly* fOutline = nullptr;
    FrontEditDialogLW* fDialog = nullptr;
    PicturePainter fCanvas;
    double fFitScale = 1;
    int fZoom = 1;
    double fOffsetX = 0;
    double fZeroRow = 0;
    ui::Rect fClip{};
    // The view: the drawing control, the zoom shift and the scroll offsets.
    ui::Rect fControl{};
    bool fHasView = false;
    double fZoomShift = 0;
    double fVerticalOffset = 0;
    double fHorizontalShift = 0;
    FrontDrawStyle fLayers;
    std::map<int32_t, FrontDrawStyle> fLayerPens;
    bool fMirrored = false;
    FrontNode* fSelectedSegment = nullptr;
    FrontNode* fSelectedElement = nullptr;
    FrontNode* fHoverNode = nullptr;
    int fHoverSide = 0;
    int fCursor = kCursorNone;
    int fCornerKind = 0;
    WorldPt fCorner{};
    bool fPanMode = false;
    bool fPanning = false;
    ui::Point fPanStart{};
    double fPanStartShift = 0;
    double fPanStartOffset = 0;
    std::unique_ptr<FrontSnapshot> fClipboard;
};
