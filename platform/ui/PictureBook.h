#pragma once
// Pictures the host draws into its own dialog items (symbol previews) are kept here by the name the item
// shows, as the host drew them then: what they show may be gone from the document by the time a dialog
// is painted into a file.

#include <functional>
#include <memory>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "ui/Win32.h"

class IHostDocument;

namespace ui {

struct PictureShape {
    struct Point2 {
        double x = 0;
        double y = 0;
    };
    std::vector<Point2> points;  // y grows upwards, in the drawing's units
    bool closed = false;
    bool filled = false;
    COLORREF pen = 0;
    COLORREF fill = 0;
    int object = -1;  // of DrawDrawingObjects: the index of the object it was drawn of
};

using VectorPicture = std::vector<PictureShape>;

// The latest picture under a name replaces an earlier one; only the most recent few are kept.
void RememberPicture(const TXString& name, VectorPicture picture);
// Null when no picture has that name.
std::shared_ptr<const VectorPicture> RememberedPicture(const TXString& name);

// The host's render mode of previews that draws edges only.
constexpr int16_t kRenderWireframe = 0;
// The render mode thumbnails of resources are drawn in: shaded faces.
constexpr int16_t kRenderThumbnail = 6;

// A symbol definition of the document by name, drawn in a standard view (front, top or plan, right
// isometric; others as plan): a wire frame in the wireframe render mode (0), shaded faces in the others.
// Empty when the document has no such symbol.
VectorPicture DrawSymbol(IHostDocument& document, const TXString& symbol, int16_t renderMode, int16_t view);

// Objects of the drawing (a layer's, plug-in objects entered) in a standard view, their faces shaded
// in the colours of their classes, nearer faces over farther ones.
struct DrawingColours {
    std::function<COLORREF(int32_t classIndex)> face;
    std::function<COLORREF(int32_t classIndex)> pen;
};
VectorPicture DrawDrawingObjects(IHostDocument& document, const std::vector<MCObjectHandle>& objects, int16_t view,
                                 const DrawingColours& colours);

}  // namespace ui
