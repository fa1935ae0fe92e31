#pragma once
// Pictures of boards as their NC programs machine them, painted with cairo into PNG and SVG files beside
// the programs: the board to scale with its edge bands, the origin and the axes, every drilling as a
// circle of its diameter, the paths of grooves, rabbets, pockets, saw cuts and contours, and a title.
// Machinings off the board are red.

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ui/BoardProgram.h"

namespace ui {

// Where the board's points are in the picture: x to the right, y upwards, as the program's axes.
struct ProgramPictureLayout {
    double scale = 1;  // pixels per millimetre
    double left = 0;   // the pixel of the program's x = 0
    double bottom = 0; // the pixel row of the program's y = 0
    int width = 0;
    int height = 0;
    double PixelX(double x) const { return left + x * scale; }
    double PixelY(double y) const { return bottom - y * scale; }
};
ProgramPictureLayout LayOutProgramPicture(const BoardProgram& program);

// Each hole's centre is marked by a 3 x 3 square of this colour, drawn without smoothing and used for
// nothing else, so that a reader of the picture finds the centre to the pixel.
constexpr unsigned char kHoleCentreMark[3] = {255, 0, 255};

// Writes the program's picture to the PNG and SVG files (an empty path: that one is not written); false
// with the reason when one cannot be written or the build has no cairo.
bool WriteProgramPicture(const BoardProgram& program, const std::string& pngPath, const std::string& svgPath,
                         std::string& error);

// The program's picture as PNG and SVG bytes (a null one is not painted), its labels in the painter's own
// fonts (null: this thread's); false with the reason when the build has no cairo.
class PictureFonts;
bool PaintProgramPicture(const BoardProgram& program, std::string* png, std::string* svg, std::string& error,
                         PictureFonts* fonts = nullptr);

// Every program file (".nc") below the folder, its pictures beside it as <program>.png and <program>.svg.
struct ProgramPicturesDone {
    int programs = 0;
    int offBoard = 0;  // programs with machinings off their board
    std::vector<std::string> errors;
};
ProgramPicturesDone WriteProgramPictures(const std::string& folder);
// How WriteProgramPictures starts a painting thread (null: a std::thread); a test starts them as a machine
// out of threads does.
using PaintThreadStart = std::thread (*)(std::function<void()> work);
void SetPaintThreadStart(PaintThreadStart start);

}  // namespace ui
