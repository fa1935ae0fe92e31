/*
 * Runs the drawing pane of a front editor: it fits a tree of nodes into a control, zooms and
 * scrolls it, paints it layer by layer and turns mouse input into selection, hover feedback and
 * panning. Init supplies the unit and the tree and AttachView then supplies dialog and control, in
 * that order, because Init clears the dialog. Model lengths pass through ScalePoint and then
 * WorldToWindow; ScreenToModel goes the other way for the mouse. Changes to zoom or offsets end in
 * UpdateView and a redraw request, so the painting itself happens later in Draw. Segment and
 * divider element are alternative selections, and commands on the tree report back through the
 * dialog's NodeChanged.
 */
#include "unitdialogs/fronteditor/FrontEditController.h"

#include "fronts/drawing/VerbinderDrawer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/files/FolderFiles.h"
#include "core/text/LocaleTexts.h"
#include "fittings/doors/BaenderRemover.h"
#include "fittings/lists/BlendenClipseDrawer.h"
#include "model/unit/FittingList.h"
#include "fittings/lists/FittingsDrawers.h"
#include "fittings/lists/FrontSnapshot.h"
#include "fronts/drawing/FaceFrameDrawer.h"
#include "fronts/drawing/FeedbackDrawers.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/drawing/FrontDrawer.h"
#include "fronts/builders/FrontFaceFrameDrawerLW.h"
#include "fronts/drawing/FrontKorpusDrawer.h"
#include "fronts/division/FrontNode.h"
#include "fronts/drawing/FrontOutlineDrawer.h"
#include "fronts/drawing/FrontSymbolDrawer.h"
#include "fronts/drawing/HighlightDrawers.h"
#include "fronts/drawing/MasseDrawer.h"
#include "fronts/drawing/PolygonDrawer.h"
#include "fronts/drawing/SeitenStaerkenDrawer.h"
#include "geometry/Extended2DPoly.h"
#include "materials/RueckwandDrawer.h"
#include "model/records/BoundaryThicknesses.h"
#include "model/records/UnitKeys.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

namespace {

constexpr const char* kKeyDoorTriangle = "DoorTriangle";
// A corner is found within this model distance of the mouse.
constexpr double kCornerReach = 50;
// The notches: the drawer's fill mode and the pen.
constexpr int kNotchFillMode = 6;
constexpr int16_t kNotchPenWidth = 6;

const ModifierKeys& Keys() { return Host().Environment().modifierKeys; }

// Null when there is no unit or the unit has no fittings, so callers that need the list must test
// it.
FittingList* ListOf(CabinetUnit* unit) { return unit && unit->GetFittings() ? &unit->GetFittings()->GetList() : nullptr; }

// The lower bound wins when the range is inverted: Clamp(5, 0, -1) gives 0. Scroll offsets
// therefore do not go below zero.
double Clamp(double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

// The canvas starts without a window; AttachWindow puts a painter bound to the real one in its
// place.
FrontEditController::FrontEditController()
    : fCanvas(nullptr, this, 0)
{
}

FrontEditController::~FrontEditController() = default;

// Starts a session on a unit with zoom 1, no offsets, the root selected and just the outline layer
// switched on. The pointers are stored as given, so unit, tree and outline must outlive their use
// here. With fDialog null, the redraw requests do nothing until AttachView has run.
void FrontEditController::Init(CabinetUnit* unit, FrontNode* root, Extended2DPoly* outline)
{
    fUnit = unit;
    fRoot = root;
    fOutline = outline;
    fZoom = 1;
    fLayers = FrontDrawStyle(kLayerOutlines);
    fPanMode = fPanning = false;
    fSelectedSegment = root;
    fSelectedElement = nullptr;
    fDialog = nullptr;
    fHoverNode = nullptr;
    fHoverSide = 0;
    fVerticalOffset = fHorizontalShift = fZoomShift = 0;
    ReadDoorTriangleSetting();
    fClipboard = std::make_unique<FrontSnapshot>(unit);
}

// A settings file that does not load counts as false, which leaves the decision to the user's
// locale.
void FrontEditController::ReadDoorTriangleSetting()
{
    bool fromFile = false;
    LWConfigurationsReader reader(kFileMiscellaneous, false);
    if (reader.IsLoaded())
        fromFile = reader.GetBoolDefault(kKeyDoorTriangle, false);
    // The file can switch the triangles on anywhere, never off where they are the custom.
    fMirrored = fromFile || IsNorthAmericanLocale(GetUserDefaultLCID());
}

void FrontEditController::AttachWindow(ExternalDialog* window) { fCanvas = PicturePainter(window, this, 0); }

// The order matters: FitScale needs the control rectangle and the root, UpdateZoomShift needs the
// fitted scale, and InvalidateAll does nothing before both fHasView and fDialog are set.
void FrontEditController::AttachView(FrontEditDialogLW* dialog, const ui::Rect& drawingControl)
{
    fDialog = dialog;
    fControl = drawingControl;
    fHasView = true;
    AttachWindow(dialog);
    FitScale();
    UpdateZoomShift();
    InvalidateAll();
}

// ---------------------------------------------------------------------------------------------
// Scale and view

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

// Expects values that are already scaled. Model y grows upwards and window y downwards, hence the
// subtraction: with the zero row at 500, a scaled y of 150 lands on row 350.
void FrontEditController::WorldToWindow(double& x, double& y) const
{
    x = x + fOffsetX;
    y = fZeroRow - y;
}

ui::Rect FrontEditController::GetClipRect(int32_t) const { return fClip; }

// Folds margins, zoom shift and scroll offsets into the one origin that WorldToWindow uses. It has
// to run after a change to any of them, or drawing and ScreenToModel would disagree about where a
// point lies.
void FrontEditController::UpdateView()
{
    if (!fHasView)
        return;
    SetView(fControl.left + kMargin + fHorizontalShift, fControl.bottom - kMargin + fZoomShift - fVerticalOffset,
            GetViewRect());
}

void FrontEditController::UpdateZoomShift()
{
    double width = 0, height = 0;
    GetFittedSize(width, height);
    // Moves the zero row down by the height gained through zooming, so that a vertical offset of 0
    // shows the top of the drawing. With a fitted height of 400 and zoom 3 the shift is 800: the
    // top lies 1200 above the zero row, which is again 400 above the unshifted one.
    fZoomShift = (fZoom - 1) * height;
    UpdateView();
}

// Returns a size rather than a position: both minimums come back as 0 and the maximums hold width
// and height. Bounds of -100 to 500 give 0 and 600. Without a root or vertices all four are 0,
// which FitScale turns into a scale of 0.
void FrontEditController::GetExtents(double& minX, double& maxX, double& minY, double& maxY) const
{
    minX = maxX = minY = maxY = 0;
    if (!fRoot)
        return;
    Extended2DPoly outline = fRoot->GetOutline();
    if (outline.GetVertexCount() <= 0)
        return;
    const EdgeLine3D right = outline.ComputeBodyEdge(3), left = outline.ComputeBodyEdge(2);
    const EdgeLine3D top = outline.ComputeBodyEdge(0), bottom = outline.ComputeBodyEdge(1);
    maxX = right.GetSegmentCount() ? right.GetMaxX() : 0;
    minX = left.GetSegmentCount() ? left.GetMinX() : 0;
    maxY = top.GetSegmentCount() ? top.GetMaxY() : 0;
    minY = bottom.GetSegmentCount() ? bottom.GetMinY() : 0;
    // For this outline kind the stated width is a lower limit for maxX, and the left bound is
    // fixed at 0 whatever the left edge says.
    if (outline.GetKind() == 0) {
        if (maxX - minX < outline.GetWidth())
            maxX = outline.GetWidth();
        minX = 0;
    }
    if (fUnit) {
        if (fUnit->GetPolygonKind() == 2) {
            minX = std::min(minX, 0.0);
            minY = std::min(minY, 0.0);
        }
        if (fUnit->GetTopBackOffset() != 0)
            maxY += fUnit->GetTopBackOffset();
        if (fUnit->GetBottomBackOffset() != 0)
            minY = 0;
    }
    // The bounds are put in order before the subtraction, so the sizes cannot come out negative.
    if (maxX < minX)
        std::swap(maxX, minX);
    if (maxY < minY)
        std::swap(maxY, minY);
    maxX -= minX;
    maxY -= minY;
    minX = minY = 0;
}

// The smaller ratio wins, so the whole drawing fits in both directions. An inner area of 500 by
// 400 and extents of 1000 by 500 give ratios 0.5 and 0.8, hence a scale of 0.5.
void FrontEditController::FitScale()
{
    double minX, maxX, minY, maxY;
    GetExtents(minX, maxX, minY, maxY);
    const double innerWidth = fControl.Width() - 2 * kMargin;
    const double innerHeight = fControl.Height() - 2 * kMargin;
    // Extents without area give no scale: nothing is drawn and every hit finds the root.
    if (maxX <= 0 || maxY <= 0 || innerWidth <= 0 || innerHeight <= 0)
        fFitScale = 0;
    else
        fFitScale = std::min(innerWidth / maxX, innerHeight / maxY);
}

// The size in pixels at zoom 1; the scroll ranges and the zoom shift are built on it.
void FrontEditController::GetFittedSize(double& width, double& height) const
{
    double minX, maxX, minY, maxY;
    GetExtents(minX, maxX, minY, maxY);
    width = maxX * fFitScale;
    height = maxY * fFitScale;
}

// The part of the zoomed drawing that exceeds its fitted width: 0 at zoom 1, and 800 for a fitted
// width of 400 at zoom 3.
int FrontEditController::GetHorizontalScrollMax() const
{
    double width, height;
    GetFittedSize(width, height);
    return int((fZoom - 1) * width);
}

int FrontEditController::GetVerticalScrollMax() const
{
    double width, height;
    GetFittedSize(width, height);
    return int((fZoom - 1) * height);
}

ui::Rect FrontEditController::GetViewRect() const
{
    return ui::Rect{fControl.left + kMargin, fControl.top + kMargin, fControl.right - kMargin,
                    fControl.bottom + 1 - kMargin};
}

// The inner height of the control, held at 0 when the margins are larger than the control.
int FrontEditController::GetPageSize() const { return std::max(0, fControl.Height() - 2 * kMargin); }

bool FrontEditController::IsInView(int x, int y) const
{
    const ui::Rect r = GetViewRect();
    return fHasView && x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// Undoes UpdateView's offsets first and the scaling second, the reverse of drawing. Without a
// usable scale it returns false and leaves the model point at (0, 0), so callers must check the
// result before a hit test.
bool FrontEditController::ScreenToModel(ui::Point point, WorldPt& model) const
{
    model = WorldPt{0, 0};
    if (fFitScale <= 0 || fZoom <= 0)
        return false;
    const double x = point.x - (fControl.left + kMargin) - fHorizontalShift;
    const double y = (fControl.bottom - kMargin) + fZoomShift - fVerticalOffset - point.y;
    model.x = x / fZoom / fFitScale;
    model.y = y / fZoom / fFitScale;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Zoom and offsets

bool FrontEditController::ZoomIn()
{
    double width, height;
    GetFittedSize(width, height);
    // The next zoom's scroll maximum, zoom x fitted size, must stay a 16-bit range.
    if (fZoom * width > kScrollLimit || fZoom * height > kScrollLimit)
        return false;
    ++fZoom;
    UpdateZoomShift();
    InvalidateAll();
    return true;
}

// Zoom 1 is the floor. Above it the scroll ranges shrink with each step, so both offsets are
// clamped again to keep the view on the drawing.
void FrontEditController::ZoomOut()
{
    if (fZoom <= 1)
        return;
    --fZoom;
    if (fZoom == 1) {
        fVerticalOffset = fHorizontalShift = 0;
        if (fDialog)
            fDialog->ResetScrollBars();
    } else {
        fVerticalOffset = Clamp(fVerticalOffset, 0, GetVerticalScrollMax());
        // The horizontal shift is stored as the negated scroll offset, zero or below, so it is
        // negated on the way into the clamp and again on the way out.
        fHorizontalShift = -Clamp(-fHorizontalShift, 0, GetHorizontalScrollMax());
    }
    UpdateZoomShift();
    InvalidateAll();
}

void FrontEditController::ResetZoom()
{
    fZoom = 1;
    fVerticalOffset = fHorizontalShift = 0;
    UpdateZoomShift();
    InvalidateAll();
}

void FrontEditController::ZoomAt(int delta, ui::Point point)
{
    WorldPt m;
    // The model point has to be read before the zoom changes, because the mapping depends on fZoom
    // and on the offsets.
    const bool known = ScreenToModel(point, m);
    if (delta > 0)
        ZoomIn();
    else
        ZoomOut();
    const ui::Rect r = GetViewRect();
    // Scrolls in proportion to the mouse's distance from the view's top left corner. Going from
    // zoom 1 to 2 with the mouse 100 pixels from the left, that spot moves to 200 and an offset of
    // 100 brings it back under the mouse. At zoom 1 both offsets are 0.
    double dx = std::fabs(double(r.left - point.x)) * (fZoom - 1);
    double dy = std::fabs(double(r.top - point.y)) * (fZoom - 1);
    if (known) {
        double minX, width, minY, height;
        GetExtents(minX, width, minY, height);
        // Near an edge of the drawing the view goes right up to that edge. The vertical cases look
        // swapped because model y grows upwards: the top edge means offset 0 and the bottom edge
        // the scroll maximum.
        if (m.x <= kEdgeSnap)
            dx = 0;
        if (width - kEdgeSnap <= m.x && m.x <= width)
            dx = GetHorizontalScrollMax();
        if (height - kEdgeSnap <= m.y && m.y <= height)
            dy = 0;
        if (m.y <= kEdgeSnap)
            dy = GetVerticalScrollMax();
    }
    SetHorizontalOffset(dx);
    SetVerticalOffset(dy);
    ApplyOffsetsToDialog();
}

void FrontEditController::SetVerticalOffset(double pixels)
{
    fVerticalOffset = Clamp(pixels, 0, GetVerticalScrollMax());
    UpdateView();
    InvalidateAll();
}

// The offset counts pixels scrolled to the right, so the drawing moves left: an offset of 120 is
// stored as a shift of -120.
void FrontEditController::SetHorizontalOffset(double pixels)
{
    fHorizontalShift = -Clamp(pixels, 0, GetHorizontalScrollMax());
    UpdateView();
    InvalidateAll();
}

void FrontEditController::ApplyOffsetsToDialog()
{
    if (fDialog)
        fDialog->SetScrollPositions(int(GetHorizontalOffset()), int(fVerticalOffset));
}

// ---------------------------------------------------------------------------------------------
// Layers and drawing

void FrontEditController::SetLayers(const FrontDrawStyle& layers)
{
    fLayers = layers;
    InvalidateAll();
}

// Stores the pen for one layer bit and replaces an earlier one. It asks for no redraw, so the new
// pen shows at the next paint.
void FrontEditController::SetLayerPen(int32_t bit, int32_t colourCode, int32_t lineStyle, int16_t penWidth)
{
    FrontDrawStyle& pen = fLayerPens[bit];
    pen.colourCode = colourCode;
    pen.lineStyle = lineStyle;
    pen.penWidth = penWidth;
}

// Starts from a default style so that nothing of a previous layer remains. The bit and the visible
// flag are written last, since the stored pen does not carry them.
void FrontEditController::GetLayerStyle(FrontDrawStyle& style, int32_t bit) const
{
    style = FrontDrawStyle();
    if (const auto it = fLayerPens.find(bit); it != fLayerPens.end())
        style = it->second;
    style.bits = bit;
    style.visible = fLayers.Matches(bit);
}

// The dialog has the first say on a layer's style; the pens stored here serve when there is no
// dialog or it declines.
void FrontEditController::GetDrawStyle(FrontDrawStyle& style, int32_t bit) const
{
    if (fDialog && fDialog->GetLayerStyle(style, bit))
        return;
    GetLayerStyle(style, bit);
}

void FrontEditController::Draw()
{
    if (!fRoot || fFitScale <= 0)
        return;
    // One style object serves all drawers, and each call of styled() overwrites it. A drawer must
    // therefore finish before the next style is requested.
    FrontDrawStyle style;
    auto styled = [&](int32_t bit) -> FrontDrawStyle* {
        GetDrawStyle(style, bit);
        return &style;
    };
    auto shown = [&](int32_t bit) { return fLayers.Matches(bit); };
    FittingList* list = ListOf(fUnit);

    // The highlight is painted first, so that the carcass lines and the layers after it come out
    // on top.
    if (fSelectedSegment) {
        HighlightNodeDrawer d(fRoot, fSelectedSegment, this, styled(kLayerSegmentHighlight));
        d.TraverseBelowRoot();
    }
    // The carcass parts are not tested with shown(); their drawers get a style that carries the
    // layer's visible flag. Which parts are drawn depends on the boards and sides the unit has,
    // and a traverse alone is enough for the top.
    if (fUnit) {
        if (fUnit->HasTopBoard() || fUnit->HasAnyTraverse()) {
            FrontBodenObenDrawerLW d(this, styled(kLayerCarcass), fRoot);
            d.Draw(fUnit->GetCornerKindTopLeft(), fUnit->GetCornerKindTopRight());
        }
        if (fUnit->HasBottomBoard()) {
            FrontBodenUntenDrawerLW d(this, styled(kLayerCarcass), fRoot);
            d.Draw(fUnit->GetCornerKindBottomLeft(), fUnit->GetCornerKindBottomRight());
        }
        if (fUnit->HasLeftSide()) {
            FrontSeiteLinksDrawerLW d(this, styled(kLayerCarcass), fRoot);
            d.Draw(fUnit->GetCornerKindBottomLeft(), fUnit->GetCornerKindTopLeft());
        }
        if (fUnit->HasRightSide()) {
            FrontSeiteRechtsDrawerLW d(this, styled(kLayerCarcass), fRoot);
            d.Draw(fUnit->GetCornerKindBottomRight(), fUnit->GetCornerKindTopRight());
        }
    }
    if (shown(kLayerSideThicknesses)) {
        SeitenStaerkenDrawer d(fRoot, this, styled(kLayerSideThicknesses));
        d.TraverseBelowRoot();  // the root is the carcass opening
    }
    if (shown(kLayerOutlines)) {
        PolygonDrawer d(fRoot, this, styled(kLayerOutlines));
        d.TraverseBelowRoot();  // the root is the carcass opening
    }
    if (shown(kLayerFronts)) {
        FrontDrawer d(fRoot, this, styled(kLayerFronts));
        d.Traverse();
    }
    if (shown(kLayerFrontOutlines)) {
        FrontOutlineDrawer d(fRoot, this, styled(kLayerFrontOutlines));
        d.Traverse();
    }
    if (shown(kLayerHandles)) {
        GriffeDrawer d(fRoot, this, list, styled(kLayerHandles));
        d.Traverse();
    }
    if (shown(kLayerFrontSymbols)) {
        FrontSymbolDrawer d(fRoot, this, styled(kLayerFrontSymbols));
        d.Traverse();
    }
    // The dialog supplies the highlighter for a selected divider and may return none, in which
    // case nothing is drawn here.
    if (fSelectedElement && fDialog)
        if (std::unique_ptr<FrontTraverser> d = fDialog->CreateElementHighlighter(fRoot, fSelectedElement, this))
            d->TraverseBelowRoot();
    if (shown(kLayerBackPanel)) {
        RueckwandDrawer d(fRoot, this, styled(kLayerBackPanel));
        d.Traverse();
    }
    if (shown(kLayerDimensions)) {
        MasseDrawer d(fRoot, this, styled(kLayerDimensions));
        d.Traverse();
    }
    if (shown(kLayerConnectors) && list) {
        VerbinderDrawer d(fRoot, this, list, styled(kLayerConnectors));
        d.TraverseChildren(fRoot);
    }
    if (shown(kLayerHinges)) {
        BaenderDrawer d(fRoot, this, fUnit, styled(kLayerHinges));
        d.Traverse();
    }
    if (shown(kLayerBlindFrontClips)) {
        BlendenClipseDrawer d(fRoot, this, fUnit, styled(kLayerBlindFrontClips));
        d.Traverse();
    }
    if (shown(kLayerRunners)) {
        AuszuegeDrawer d(fRoot, this, list, styled(kLayerRunners));
        d.TraverseChildren(fRoot);
    }
    if (shown(kLayerClothesRails)) {
        SchrankrohreDrawer d(fRoot, this, list, styled(kLayerClothesRails));
        d.Traverse();
    }
    if (shown(kLayerFaceFrame) && fUnit) {
        BoundaryThicknesses widths, distances;
        widths.Set(fUnit->GetFaceFrameWidthTop(), fUnit->GetFaceFrameWidthBottom(), fUnit->GetFaceFrameWidthLeft(),
                   fUnit->GetFaceFrameWidthRight(), 0, 0);
        distances.Set(fUnit->GetFaceFrameDistanceTop(), fUnit->GetFaceFrameDistanceBottom(),
                      fUnit->GetFaceFrameDistanceLeft(), fUnit->GetFaceFrameDistanceRight(), 0, 0);
        // Kind 'N' skips just the outer frame; the FaceFrameDrawer below still runs over the tree
        // with the same widths and distances.
        if (fUnit->GetFaceFrameKind() != 'N') {
            FrontFaceFrameDrawerLW d(this, styled(kLayerFaceFrame), fRoot, widths, distances, fUnit->HasFaceFrameLeft(),
                                     fUnit->HasFaceFrameTop(), fUnit->HasFaceFrameRight(), fUnit->HasFaceFrameBottom());
            d.Draw(fUnit->GetFaceFrameKind());
        }
        FaceFrameDrawer d(fRoot, this, styled(kLayerFaceFrame), widths, distances);
        d.TraverseBelowRoot();  // the root is the carcass opening
    }
    if (fUnit && fUnit->GetOutline() && fUnit->IsOutlineRectangular()) {
        FrontDrawStyle* notches = styled(kLayerNotches);
        // The overrides change the local style only, so the pens in fLayerPens keep their values.
        // For this drawer the colour field carries the fill mode.
        notches->penWidth = kNotchPenWidth;
        notches->colourCode = kNotchFillMode;
        AusklinkungenDrawer d(fRoot, this, notches);
        d.Traverse();
    }
}

uint32_t FrontEditController::GetActiveSegmentColour() const { return FELWPreferences::Instance()->FarbeAktivesSegment; }

uint32_t FrontEditController::GetParentSegmentColour() const { return FELWPreferences::Instance()->FarbeVaterSegment; }

// ---------------------------------------------------------------------------------------------
// Hits and selection

FrontNode* FrontEditController::FindSegmentAt(const WorldPt& point) const
{
    return fRoot ? fRoot->FindNodeAt(point) : nullptr;
}

// Finds the divider under a point, represented by the node that follows it. A node without a
// previous sibling has no divider before it and is no hit. The side tells callers whether the band
// or one of the ends was met.
FrontNode* FrontEditController::FindElementAt(const WorldPt& point, int& side) const
{
    side = 0;
    if (!fRoot)
        return nullptr;
    FrontNode* node = fDialog ? fDialog->FindElementAt(fRoot, point, side) : fRoot->FindDividerAt(point, side);
    if (!node || !node->GetPreviousSibling())
        return nullptr;
    // An end that meets a neighbouring node, not the carcass, is part of the divider itself.
    if ((side == kHitUpperEnd || side == kHitUpperEndLeft || side == kHitUpperEndRight) && node->GetSideNeighbour3() >= 0)
        side = kHitBand;
    if ((side == kHitLowerEnd || side == kHitLowerEndLeft || side == kHitLowerEndRight) && node->GetSideNeighbour4() >= 0)
        side = kHitBand;
    return node;
}

// Divides the extents into outer quarters and a middle half in each direction. Zones run clockwise
// from 0 at the top left to 7 at the middle left, with 8 in the centre. In a node 400 wide and 800
// high at the origin, (50, 700) gives column 0 and row 2, so zone 0. A null node gives -1, and a
// coordinate outside the extents counts as middle.
int FrontEditController::GetClickZone(const FrontNode* node, const WorldPt& point)
{
    if (!node)
        return -1;
    const FrontRect r = node->GetExtents();
    const double width = r.right - r.left, height = r.top - r.bottom;
    int column = 1, row = 1;  // 0 left/bottom, 1 middle, 2 right/top
    if (r.left <= point.x && point.x <= r.left + width / 4)
        column = 0;
    else if (r.left + 3 * width / 4 <= point.x && point.x <= r.right)
        column = 2;
    if (r.bottom <= point.y && point.y <= r.bottom + height / 4)
        row = 0;
    else if (r.bottom + 3 * height / 4 <= point.y && point.y <= r.top)
        row = 2;
    static const int kZones[3][3] = {{6, 5, 4}, {7, 8, 3}, {0, 1, 2}};
    return kZones[row][column];
}

bool FrontEditController::FindNearestCorner(const FrontNode* node, const WorldPt& point, int& kind, WorldPt& corner) const
{
    kind = 2;
    if (!node || !fRoot)
        return false;
    Extended2DPoly outline = node->GetOutline();
    const int n = outline.GetVertexCount();
    if (n <= 0)
        return false;
    outline.OrderEdges();
    corner = outline.GetStartPoint(0);
    // The extra 1 lets the first vertex pass the strict comparison below, so that kind is set for
    // it as well. Of two equally near corners the earlier one stays.
    double best = std::hypot(corner.x - point.x, corner.y - point.y) + 1;
    for (int i = 0; i < n; ++i) {
        const WorldPt p = outline.GetStartPoint(i);
        const double d = std::hypot(p.x - point.x, p.y - point.y);
        if (d < best) {
            best = d;
            corner = p;
            kind = 0;
        }
    }
    // The point must also lie within the root, so a corner is not picked up from outside the
    // drawing. The corner argument is written even when the result is false.
    return best < kCornerReach && fRoot->ContainsPoint(point);
}

// Drops a selected element, as only one of the two may be set. A null node is allowed and clears
// the selection, which the dialog is told too. The old selection's area is not redrawn here: a
// caller that jumps elsewhere must call InvalidateSelection first.
void FrontEditController::SelectSegment(FrontNode* node, int zone)
{
    fSelectedSegment = node;
    fSelectedElement = nullptr;
    if (fDialog)
        fDialog->OnSegmentSelected(node, zone);
    if (node) {
        InvalidateSegment(node);
        if (node->GetParent())
            InvalidateSegment(node->GetParent());
    }
}

// Leaves fSelectedSegment alone, so callers clear it beforehand. Otherwise DeleteSelectedDivision,
// which prefers the segment, would act on the wrong node.
void FrontEditController::SelectElement(FrontNode* node)
{
    if (!node)
        return;
    fSelectedElement = node;
    if (fDialog)
        fDialog->OnElementSelected(node);
    InvalidateElement(node);
}

// Climbs one level per call; at the root, which has no parent, it selects the root again.
void FrontEditController::SelectEnclosingSegment()
{
    if (!fSelectedSegment)
        return;
    FrontNode* node = fSelectedSegment->GetParent() ? fSelectedSegment->GetParent() : fSelectedSegment;
    SelectSegment(node, -1);
}

// ---------------------------------------------------------------------------------------------
// Mouse

void FrontEditController::OnLeftButtonDown(ui::Point point)
{
    const ModifierKeys& keys = Keys();
    // Control with option is tested before selection, because SelectAt would take option alone as
    // a step up to the parent. The pan mode stays on until the button is released.
    if (keys.control && keys.option)
        fPanMode = true;
    if (fPanMode) {
        BeginPan(point);
        return;
    }
    SelectAt(point);
}

// The modifier cases come first, as each replaces the ordinary hit test: option climbs to the
// parent, control edits a corner of an outline that is not rectangular, and control with shift
// reports a new zone without changing the segment. A divider takes precedence over the segment
// beneath it.
void FrontEditController::SelectAt(ui::Point point)
{
    const ModifierKeys& keys = Keys();
    if (keys.option && fSelectedSegment) {
        SelectEnclosingSegment();
        return;
    }
    if (fRoot && !fRoot->IsOutlineRectangular() && keys.control && !keys.shift && fSelectedSegment) {
        // Passes on the corner stored during mouse movement; the click does not search for one
        // itself.
        if (fDialog)
            fDialog->EditCorner(fCorner);
        return;
    }
    WorldPt m;
    const bool known = ScreenToModel(point, m);
    if (keys.control && keys.shift) {
        if (fSelectedSegment)
            SelectSegment(fSelectedSegment, known ? GetClickZone(fSelectedSegment, m) : -1);
        return;
    }
    // Must run while the old selection is still set, since the areas to repaint are taken from it.
    InvalidateSelection();
    if (!known) {
        // No scale: every hit finds the root.
        SelectSegment(fRoot, -1);
        return;
    }
    FrontNode* segment = FindSegmentAt(m);
    int side = 0;
    FrontNode* element = FindElementAt(m, side);
    fSelectedSegment = segment;
    if (element) {
        fSelectedSegment = nullptr;
        SelectElement(element);
    } else {
        SelectSegment(segment, GetClickZone(segment, m));
    }
}

// Goes through the single click first, so the action applies to whatever that click has selected.
void FrontEditController::OnDoubleClick(ui::Point point)
{
    OnLeftButtonDown(point);
    if (!fDialog)
        return;
    if (fSelectedElement)
        fDialog->ToggleElementTab();
    else if (fSelectedSegment)
        fDialog->ShowSegmentProperties(fSelectedSegment);
}

void FrontEditController::OnContextClick(ui::Point point)
{
    WorldPt m;
    if (!ScreenToModel(point, m)) {
        if (fDialog && fRoot)
            fDialog->ShowSegmentMenu(fSelectedSegment ? fSelectedSegment : fRoot, point);
        return;
    }
    FrontNode* segment = FindSegmentAt(m);
    int side = 0;
    if (FrontNode* element = FindElementAt(m, side)) {
        // A divider that is already selected stays as it is, which avoids a needless repaint and
        // notice to the dialog before the menu opens.
        if (element != fSelectedElement) {
            InvalidateSelection();
            fSelectedSegment = nullptr;
            SelectElement(element);
        }
        if (fDialog)
            fDialog->ShowElementMenu(element, point, side);
        return;
    }
    if (!segment)
        return;
    // If the selected segment encloses the hit one, the menu is for the selected one. Otherwise a
    // right click inside a selected parent would address the small child under the mouse.
    if (fSelectedSegment)
        for (FrontNode* up = segment->GetParent(); up; up = up->GetParent())
            if (up == fSelectedSegment) {
                segment = fSelectedSegment;
                break;
            }
    if (fDialog)
        fDialog->ShowSegmentMenu(segment, point);
}

// Panning is handled before the view test, so a drag goes on when the mouse leaves the view. The
// result tells whether a divider is hovered.
bool FrontEditController::OnMouseMoveInView(ui::Point point)
{
    if (fPanning) {
        PanTo(point);
        return false;
    }
    if (!IsInView(point.x, point.y))
        return false;
    OnMouseMove(point);
    return fHoverNode != nullptr;
}

// The node's area is invalidated before the pointer is dropped, because that repaint is what
// removes the feedback drawn over it.
void FrontEditController::ClearHover()
{
    if (fHoverNode)
        InvalidateElement(fHoverNode);
    fHoverNode = nullptr;
    fHoverSide = 0;
}

void FrontEditController::OnMouseMove(ui::Point point)
{
    WorldPt m;
    const bool known = ScreenToModel(point, m);
    int side = 0;
    FrontNode* element = known ? FindElementAt(m, side) : nullptr;
    // Moving from one part of a divider to another changes the feedback, so the old one is erased
    // even if the node stays the same.
    if (fHoverSide != 0 && fHoverSide != side) {
        if (fHoverNode)
            InvalidateElement(fHoverNode);
        fHoverNode = nullptr;
        fHoverSide = 0;
    }
    if (fHoverNode && fHoverNode != element)
        ClearHover();
    if (element) {
        fHoverNode = element;
        fHoverSide = side;
        // Relies on the end hits forming one run of values between these two constants. An end
        // that FindElementAt has turned into kHitBand gets the divider feedback instead.
        if (side >= kHitUpperEnd && side <= kHitLowerEndRight) {
            FrontDrawStyle style;
            GetDrawStyle(style, kLayerDividerEndFeedback);
            AnschlussFeedbackDrawer d(element, side, this, &style);
            d.Draw();
            fCursor = kCursorDividerEnd;
        } else {
            // The parent's orientation decides how its children are divided, and so which divider
            // feedback is wanted. With neither 'H' nor 'V' the plain drawing cursor is used and no
            // feedback is drawn.
            const char orientation = element->GetParent() ? element->GetParent()->GetOrientation() : 0;
            fCursor = orientation == 'H' || orientation == 'V' ? kCursorDivider : kCursorDrawing;
            if (fDialog && (orientation == 'H' || orientation == 'V')) {
                std::unique_ptr<FeedbackDrawer> d = orientation == 'H'
                                                        ? fDialog->CreateHorizontalDividerFeedback(fRoot, element, this)
                                                        : fDialog->CreateVerticalDividerFeedback(fRoot, element, this);
                if (d)
                    d->DrawFeedback();
            }
        }
    } else {
        const FrontNode* node = fSelectedSegment ? fSelectedSegment : fRoot;
        // The corner found here is kept in fCorner for a later control click in SelectAt.
        if (known && fRoot && !fRoot->IsOutlineRectangular() && FindNearestCorner(node, m, fCornerKind, fCorner)) {
            fCursor = kCursorCorner;
        } else if (known && fDialog && fDialog->IsFrontTabCurrent() && fSelectedSegment &&
                   fSelectedSegment->ContainsPoint(m) && fSelectedSegment->HasAnyElement()) {
            fCursor = kCursorFrontElement;
        } else {
            fCursor = kCursorDrawing;
        }
    }
    if (fDialog)
        fDialog->SetEditorCursor(fCursor);
}

void FrontEditController::OnButtonUp()
{
    if (fPanMode)
        EndPan();
}

// Records mouse position and offsets once. PanTo measures from this start instead of from the last
// move, so clamping at an edge leaves no drift when the mouse comes back.
void FrontEditController::BeginPan(ui::Point point)
{
    fPanning = true;
    fPanStart = point;
    fPanStartShift = GetHorizontalOffset();
    fPanStartOffset = fVerticalOffset;
    fCursor = kCursorPan;
    if (fDialog)
        fDialog->SetEditorCursor(fCursor);
}

void FrontEditController::PanTo(ui::Point point)
{
    if (!fPanning) {
        fCursor = kCursorArrow;
        return;
    }
    fCursor = kCursorPan;
    if (point.x == fPanStart.x && point.y == fPanStart.y)
        return;
    // The drawing follows the mouse, so the offset falls as the mouse moves right: starting at
    // 100, a drag of 30 to the right gives 70.
    SetHorizontalOffset(fPanStartShift - (point.x - fPanStart.x));
    SetVerticalOffset(fPanStartOffset - (point.y - fPanStart.y));
    ApplyOffsetsToDialog();
}

void FrontEditController::EndPan()
{
    fPanMode = fPanning = false;
    fCursor = kCursorArrow;
    if (fDialog)
        fDialog->SetEditorCursor(fCursor);
}

// ---------------------------------------------------------------------------------------------
// Commands

bool FrontEditController::CanPaste() const { return fClipboard && fClipboard->HasContent(); }

// The tree is unchanged, so the dialog only refreshes its controls; cutting and pasting report a
// changed node instead.
void FrontEditController::CopySegment(FrontNode* node)
{
    if (!node || !fClipboard)
        return;
    fClipboard->Take(node);
    if (fDialog)
        fDialog->UpdateControls();
}

void FrontEditController::CutSegment(FrontNode* node)
{
    if (!node || !fClipboard)
        return;
    fClipboard->TakeAndClear(node);
    if (fDialog)
        fDialog->NodeChanged(node);
}

void FrontEditController::PasteSegment(FrontNode* node)
{
    // A failed restore ends here, without a hinge check or a notice to the dialog.
    if (!node || !CanPaste() || !fClipboard->RestoreMode0(node))
        return;
    // The hinges are adjusted before NodeChanged, so the dialog reacts to the final state of the
    // pasted doors.
    CheckPastedHinges(node);
    if (fDialog)
        fDialog->NodeChanged(node);
}

// Differs from PasteSegment in the restore mode alone; hinge check and notice are the same.
void FrontEditController::PasteSegmentFlipped(FrontNode* node)
{
    if (!node || !CanPaste() || !fClipboard->RestoreMode1(node))
        return;
    CheckPastedHinges(node);
    if (fDialog)
        fDialog->NodeChanged(node);
}

void FrontEditController::CheckPastedHinges(FrontNode* node)
{
    // The pasted doors may sit in another opening than the copied ones: hinges that no longer fit go, and
    // those on the automatic count take the count of their new height.
    FittingList* list = ListOf(fUnit);
    if (!node || !fUnit || !list)
        return;
    BaenderRemover::UpdateTreeHinges(node, fUnit, list);
}

void FrontEditController::DeleteDivision(FrontNode* node)
{
    if (!node)
        return;
    // Both pointers are compared before DeleteChildren, because asking for the parent needs a node
    // that still exists.
    if (fSelectedElement && fSelectedElement->GetParent() == node)
        fSelectedElement = nullptr;
    if (fHoverNode && fHoverNode->GetParent() == node)
        fHoverNode = nullptr;
    node->DeleteChildren(ListOf(fUnit));
    if (fDialog)
        fDialog->NodeChanged(node);
}

void FrontEditController::DeleteSelectedDivision()
{
    // With a divider selected, the division below its node is removed. The node itself stays, so
    // its parent can still be asked for afterwards.
    FrontNode* node = fSelectedSegment ? fSelectedSegment : fSelectedElement;
    if (!node)
        return;
    DeleteDivision(node);
    if (node->GetParent())
        InvalidateSegment(node->GetParent());
}

// ---------------------------------------------------------------------------------------------
// Redrawing

void FrontEditController::InvalidateArea(const FrontRect& rect, bool erase)
{
    if (!fHasView || !fDialog)
        return;
    // The y axis flips on the way to the window, so minimum and maximum are taken again from the
    // converted corners. Rounding outwards plus a few pixels covers pen width at the edges: x from
    // 10.2 to 20.4 gives 9 to 24.
    WorldPt a{rect.left, rect.top}, b{rect.right, rect.bottom};
    ScalePoint(a);
    ScalePoint(b);
    ToDevice(a);
    ToDevice(b);
    ui::Rect pixels{int(std::floor(std::min(a.x, b.x))) - 1, int(std::floor(std::min(a.y, b.y))) - 1,
                    int(std::ceil(std::max(a.x, b.x))) + 3, int(std::ceil(std::max(a.y, b.y))) + 2};
    Redraw(pixels, erase);
}

// Uses fDialog without a test, so callers must check it first. The area is cut to the view, and a
// request that lies wholly outside it is dropped.
void FrontEditController::Redraw(const ui::Rect& pixels, bool erase)
{
    const ui::Rect view = GetViewRect();
    const ui::Rect clipped{std::max(pixels.left, view.left), std::max(pixels.top, view.top),
                           std::min(pixels.right, view.right + 1), std::min(pixels.bottom, view.bottom + 1)};
    if (clipped.IsEmpty())
        return;
    fDialog->InvalidateView(clipped, erase);
}

void FrontEditController::InvalidateAll()
{
    if (fHasView && fDialog)
        Redraw(GetViewRect(), true);
}

void FrontEditController::InvalidateSegment(FrontNode* node)
{
    if (node)
        InvalidateArea(node->GetExtents(), true);
}

void FrontEditController::InvalidateElement(FrontNode* node)
{
    if (!node)
        return;
    // The divider lies between this node and its previous sibling, so the union of both is
    // repainted. With siblings at 0 to 400 and 420 to 800, the result spans 0 to 800 and includes
    // the gap. An empty rectangle is left out, as its coordinates would stretch the union.
    FrontRect r = node->GetExtents();
    if (const FrontNode* previous = node->GetPreviousSibling()) {
        const FrontRect p = previous->GetExtents();
        const bool emptyR = r.left == r.right && r.top == r.bottom;
        const bool emptyP = p.left == p.right && p.top == p.bottom;
        if (emptyR) {
            r = p;
        } else if (!emptyP) {
            r.left = std::min(r.left, p.left);
            r.bottom = std::min(r.bottom, p.bottom);
            r.right = std::max(r.right, p.right);
            r.top = std::max(r.top, p.top);
        }
    }
    InvalidateArea(r, true);
}

void FrontEditController::InvalidateSelection()
{
    if (fSelectedSegment) {
        InvalidateSegment(fSelectedSegment);
        if (fSelectedSegment->GetParent())
            InvalidateSegment(fSelectedSegment->GetParent());
    }
    if (fSelectedElement)
        InvalidateElement(fSelectedElement);
}
