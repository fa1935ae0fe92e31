#pragma once
// A board's NC program read back from its text, so that its picture shows what the machine is told:
// the title comments of the program's template ("(WORKPIECE ...)", "(SIZE ...)", "(EDGES ...)"), every
// drilling, grid, edge drilling, pocket and the paths of grooves, rabbets, saw cuts and contours. Lines it
// does not understand are kept with their number; a text that is no whole program (empty, not text, cut
// short) is read as far as it goes and says why it is none. The program is in the Windows character set;
// its texts read here are UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct ProgramPoint {
    double x = 0;
    double y = 0;
};

struct ProgramHole {
    enum class Kind { kBlind, kThrough, kPunch, kEdge };
    Kind kind = Kind::kBlind;
    double x = 0;  // the centre in the program's axes; an edge drilling's point on its edge
    double y = 0;
    double diameter = 0;  // 0 when the program does not say
    double depth = 0;
    char edge = 0;           // an edge drilling's edge: 'L' (x = 0), 'R' (x = length), 'F' (y = 0), 'B' (y = width)
    bool otherFace = false;  // drilled from the face the program does not machine
    bool connector = false;
    int line = 0;  // the program line that drills it
    // Its numbers no picture can place (infinite, not a number, beyond 1e9), as "X1e+308 Dnan"; empty when
    // it has none. Such a drilling is put beside the board, off it, its diameter not drawn.
    std::string unplaced;
};

struct ProgramPath {
    std::string kind;  // "GROOVE", "RABBET", "CONTOUR", "POCKET", "SAW", ...: the comment that opens it
    double width = 0;  // the cut's width (a groove's, a rabbet's, the pocket's length); 0 when unknown
    double height = 0; // a pocket's width
    double depth = 0;
    std::vector<ProgramPoint> points;
    int line = 0;
    std::string unplaced;  // as a hole's: its points that no picture can place are put beside the board
};

struct BoardProgram {
    std::string name;      // "%NAME"
    std::string part;      // the part's name, its number (id) and its unit
    std::string partId;
    std::string unit;
    bool backSide = false;  // "(BACK SIDE OF ...)": the board lies on its face
    double length = 0;      // the program's x
    double width = 0;       // the program's y
    double thickness = 0;
    std::string material;
    std::string grain;
    int count = 0;
    // The edge bands' articles: left (x = 0), right, front (y = 0), back; empty: no band.
    std::string edges[4];
    bool edgesKnown = false;
    std::vector<ProgramHole> holes;
    std::vector<ProgramPath> paths;
    std::vector<int> unread;  // lines of motion it could not place
    // Drillings and paths' points past the most a picture takes, counted and not kept.
    double holesLeftOut = 0;
    double pointsLeftOut = 0;
    // Why the text is no whole program ("the file is empty", ...); empty when it is one.
    std::string damage;
};

// The most drillings a program keeps, written one by one or as repeats (a board takes some hundred), and
// the most points of its paths: a text that asks for millions gets the first ones and the rest counted.
struct ProgramLimits {
    size_t holes = 100000;
    size_t points = 100000;
};

BoardProgram ReadBoardProgram(std::string_view text, const ProgramLimits& limits = ProgramLimits());

// Whether a point lies on the board (its edges included, to a hundredth); a machining, whether it lies on
// it whole (one with unplaced numbers never does).
bool OnBoard(const BoardProgram& program, double x, double y);
bool OnBoard(const BoardProgram& program, const ProgramHole& hole);
bool OnBoard(const BoardProgram& program, const ProgramPath& path);

}  // namespace ui
