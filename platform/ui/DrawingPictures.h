#pragma once
// Pictures of the drawing as the host shows it: a plan from above, a front elevation and a right
// isometric view, painted from the drawing's 3-D objects (plug-in objects entered) with hidden faces
// covered by nearer ones, each named object labelled; as PNG and SVG into a folder:
//   plan.png/.svg, front.png/.svg, isometric.png/.svg
//   pictures.txt: per view its scale and where the drawing's origin is, per named object its box
//                 in the drawing and its label's place in each picture (pixels), or "unseen" where
//                 it paints nothing; each name in double quotes, a '"' or '\' in it escaped with '\',
//                 its control characters shown as U+FFFD (as in the pictures)

#include <string>
#include <vector>

class IHostDocument;
class IHostClasses;

namespace ui {

struct DrawingPicturesDone {
    std::vector<std::string> written;
    std::vector<std::string> errors;
    int objects = 0;  // named objects labelled
};

// A label in a picture: its middle, in pixels (y grows downwards), and the width of what its object
// covers there, which the label is fitted to (0: any).
struct PlacedLabel {
    std::string name;
    double x = 0, y = 0;
    double room = 0;
};
// The rows labels stack in.
constexpr double kLabelStep = 16;
// Each label, in their order, moved down past those before it that its text would overlap. False when
// one found no free place within its bound of moves: it keeps its last place, over another.
bool StackLabels(std::vector<PlacedLabel>& labels);

// The drawing's name titles the pictures.
DrawingPicturesDone WriteDrawingPictures(IHostDocument& document, IHostClasses& classes, const std::string& folder,
                                         const std::string& drawing);

}  // namespace ui
