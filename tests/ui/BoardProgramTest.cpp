// A board's NC program read back from its text, and its picture: the holes' centres where the program
// puts them, to the pixel.

#include <gtest/gtest.h>

#ifdef LW_HAVE_CAIRO
#include <cairo.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "sdk/CharSets.h"
#include "ui/BoardPictures.h"
#include "ui/BoardProgram.h"
#ifdef LW_HAVE_CAIRO
#include "ui/CairoFiles.h"
#endif

using namespace ui;
namespace fs = std::filesystem;

namespace {

// The sample router's title and one line of each kind of machining it writes.
constexpr const char* kProgram = R"(%016_LW-KseiteL
(SAMPLE ROUTER - Sample - Router 1)
G90 G71
(WORKPIECE LW-KseiteL P25-SP-W19 UNIT Tall 1)
(SIZE 720.00 X 560.00 X 19.00 MATERIAL SP-W19 GRAIN along COUNT 2)
(EDGES LEFT= RIGHT=EB-W2 FRONT=EB-W2 BACK=)
T1 M6 S6000 M3
G81 X41.5 Y37 Z-12 R2 F2000 (D5.00)
T2 M6 S6000 M3
G81 X362.00 Y40.00 Z-20 R2 F2000 (D8.00 THROUGH)
T3 M6 S6000 M3
G81 X100 Y500 Z-2 R2 F2000 (PUNCH D2.50)
(GRID 3 X 32.00)
T1 M6 S6000 M3
G81 X73.50 Y523.00 Z-12.00 R2 T1
G91 X32.00 L2
G90
(DRILL FROM rechts D8.00 DEPTH 34.00 AT Z9.50)
T4 M6 S6000 M3
G0 X720.00 Y50.00 Z9.50
G0 Z50
(GROOVE 8.00 X 8.00)
G0 X9.00 Y450.00
G1 Z-8.00
G1 X9.00 Y0.00
G0 Z5
(POCKET 60 X 20 RADIUS 5 DEPTH 10)
G0 X300 Y300
G1 Z-10
G0 Z5
(CONTOUR F10 Z-43.00)
G0 X20.00 Y0.00
G1 Z-43.00 G42
G2 X0.00 Y20.00 I20.00 J20.00
G1 X0.00 Y100.00 G40
G0 Z5
G0 Z50
M30
(END 016_LW-KseiteL.nc)
)";

}  // namespace

TEST(BoardProgramTest, ReadsTheTitleAndEveryMachining)
{
    const BoardProgram p = ReadBoardProgram(kProgram);
    EXPECT_EQ(p.name, "016_LW-KseiteL");
    EXPECT_EQ(p.part, "LW-KseiteL");
    EXPECT_EQ(p.partId, "P25-SP-W19");
    EXPECT_EQ(p.unit, "Tall 1");
    EXPECT_FALSE(p.backSide);
    EXPECT_DOUBLE_EQ(p.length, 720);
    EXPECT_DOUBLE_EQ(p.width, 560);
    EXPECT_DOUBLE_EQ(p.thickness, 19);
    EXPECT_EQ(p.material, "SP-W19");
    EXPECT_EQ(p.grain, "along");
    EXPECT_EQ(p.count, 2);
    ASSERT_TRUE(p.edgesKnown);
    EXPECT_EQ(p.edges[0], "");
    EXPECT_EQ(p.edges[1], "EB-W2");
    EXPECT_EQ(p.edges[2], "EB-W2");
    EXPECT_EQ(p.edges[3], "");

    struct Hole {
        ProgramHole::Kind kind;
        double x, y, diameter, depth;
        char edge;
    };
    const Hole expected[] = {
        {ProgramHole::Kind::kBlind, 41.5, 37, 5, 12, 0},
        {ProgramHole::Kind::kThrough, 362, 40, 8, 20, 0},
        {ProgramHole::Kind::kPunch, 100, 500, 2.5, 2, 0},
        // The grid's holes take the diameter the program gave its tool.
        {ProgramHole::Kind::kBlind, 73.5, 523, 5, 12, 0},
        {ProgramHole::Kind::kBlind, 105.5, 523, 5, 12, 0},
        {ProgramHole::Kind::kBlind, 137.5, 523, 5, 12, 0},
        {ProgramHole::Kind::kEdge, 720, 50, 8, 34, 'R'},
    };
    ASSERT_EQ(p.holes.size(), std::size(expected));
    for (size_t i = 0; i < p.holes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.holes[i].kind, expected[i].kind);
        EXPECT_DOUBLE_EQ(p.holes[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(p.holes[i].y, expected[i].y);
        EXPECT_DOUBLE_EQ(p.holes[i].diameter, expected[i].diameter);
        EXPECT_DOUBLE_EQ(p.holes[i].depth, expected[i].depth);
        EXPECT_EQ(p.holes[i].edge, expected[i].edge);
    }

    ASSERT_EQ(p.paths.size(), 3u);
    EXPECT_EQ(p.paths[0].kind, "GROOVE");
    EXPECT_DOUBLE_EQ(p.paths[0].width, 8);
    EXPECT_DOUBLE_EQ(p.paths[0].depth, 8);
    ASSERT_EQ(p.paths[0].points.size(), 2u);
    EXPECT_DOUBLE_EQ(p.paths[0].points[0].y, 450);
    EXPECT_DOUBLE_EQ(p.paths[0].points[1].y, 0);
    EXPECT_EQ(p.paths[1].kind, "POCKET");
    ASSERT_EQ(p.paths[1].points.size(), 5u);
    EXPECT_DOUBLE_EQ(p.paths[1].points[0].x, 270);
    EXPECT_DOUBLE_EQ(p.paths[1].points[0].y, 290);
    EXPECT_DOUBLE_EQ(p.paths[1].points[2].x, 330);
    EXPECT_DOUBLE_EQ(p.paths[1].points[2].y, 310);
    // The arc round its named centre (20, 20), clockwise from (20, 0) to (0, 20): through the corner's side.
    const ProgramPath& contour = p.paths[2];
    EXPECT_EQ(contour.kind, "CONTOUR");
    EXPECT_DOUBLE_EQ(contour.depth, 43);
    ASSERT_GE(contour.points.size(), 4u);
    EXPECT_DOUBLE_EQ(contour.points.back().y, 100);
    for (const ProgramPoint& q : contour.points)
        if (q.y <= 20) {
            EXPECT_NEAR(std::hypot(q.x - 20, q.y - 20), 20, 1e-9);
        }
    EXPECT_LT(contour.points[contour.points.size() / 2].x, 10);  // the arc bulges to the corner
    EXPECT_TRUE(p.unread.empty());
}

TEST(BoardProgramTest, BackSideAndProgramsWithoutEdgesOrTitle)
{
    const BoardProgram back = ReadBoardProgram("%005_LW-KbodenT\n(BACK SIDE OF LW-KbodenT P4-SP-W19 UNIT Base 1)\n"
                                               "(SIZE 562.00 X 560.00 X 19.00 MATERIAL SP-W19 GRAIN along COUNT 1)\n");
    EXPECT_TRUE(back.backSide);
    EXPECT_EQ(back.part, "LW-KbodenT");
    EXPECT_EQ(back.partId, "P4-SP-W19");
    EXPECT_EQ(back.unit, "Base 1");
    EXPECT_FALSE(back.edgesKnown);
    // A worktop's part has no number: its name is all the words before UNIT.
    const BoardProgram worktop = ReadBoardProgram("(WORKPIECE Worktop 1  UNIT Worktop 1)\n");
    EXPECT_EQ(worktop.part, "Worktop 1");
    EXPECT_EQ(worktop.partId, "");
    // Text that is no program reads as an empty one, its moves without a cut kept as unread lines.
    const BoardProgram junk = ReadBoardProgram("G1 X10 Y10\n(SIZE a X b)\nG81 Xnan Y1e999\n\n");
    EXPECT_EQ(junk.length, 0);
    EXPECT_EQ(junk.unread, std::vector<int>{1});
    ASSERT_EQ(junk.holes.size(), 1u);
    EXPECT_EQ(junk.holes[0].unplaced, "Xnan Yinf");
    EXPECT_FALSE(OnBoard(junk, junk.holes[0]));
}

namespace {

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The program's SVG picture alone.
std::string SvgOf(const BoardProgram& p)
{
    const fs::path file = fs::temp_directory_path() / ("lw-board-svg-" + std::to_string(::getpid()) + ".svg");
    std::string error;
    EXPECT_TRUE(WriteProgramPicture(p, "", file.string(), error)) << error;
    std::string svg = ReadAll(file);
    fs::remove(file);
    return svg;
}

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

constexpr const char* kSmallBoard = "%001_Board\n(SIZE 100.00 X 50.00 X 19.00 MATERIAL M GRAIN along COUNT 1)\n";

}  // namespace

// A number too far to place (beyond 1e9, infinite, not a number) is no absent number: the machining is
// not drawn where the tool last stood, on the board, but beside it, counted off the board and named with
// its line in the title.
TEST(BoardProgramTest, MachiningsAtNumbersOutOfReachAreOffTheBoardAndNamed)
{
    const struct {
        const char* what;
        const char* lines;  // after the board's title, from line 3
        const char* unplaced;
        int side;  // where it is put: 1 past the board's far edge, -1 before its origin, 0 where it is
    } cases[] = {
        {"far on both axes", "G81 X1e308 Y1e308 Z-5 R2 F1 (D5.00)\n", "X1e+308 Y1e+308", 1},
        {"infinite", "G81 Xinf Y10 Z-5 R2 F1 (D5.00)\n", "Xinf", 1},
        {"far the other way", "G81 X-2e9 Y10 Z-5 R2 F1 (D5.00)\n", "X-2e+09", -1},
        {"not a number", "G81 Xnan Y10 Z-5 R2 F1 (D5.00)\n", "Xnan", 1},
        {"a diameter out of reach", "G81 X10 Y10 Z-5 R2 F1 (D1e308)\n", "D1e+308", 0},
        {"a depth out of reach", "G81 X10 Y10 Z-1e308 R2 F1 (D5.00)\n", "Z-1e+308", 0},
        {"an infinite depth", "G81 X10 Y10 Z-inf R2 F1 (D5.00)\n", "Z-inf", 0},
        {"repeats that run out of reach", "G81 X10 Y10 Z-5 R2 F1 (D5.00)\nG91 X1e305 L1\nG90\n", "X1e+305", 1},
        {"an edge drilling", "(DRILL FROM rechts D8.00 DEPTH 34.00 AT Z9.50)\nG0 Xinf Y20 Z9.5\n", "Xinf", 1},
        {"a contour at a depth out of reach", "(CONTOUR F10 Z-10)\nG0 X10 Y10\nG1 Z-1e308\nG1 X20 Y10\nG0 Z5\n", "Z-1e+308", 1},
        {"a contour through them", "(CONTOUR F10 Z-10)\nG0 X10 Y10\nG1 Z-10\nG1 X1e308 Y10\nG1 Xnan Y40\nG1 X10 Y40\nG0 Z5\n",
         "X1e+308 Xnan", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BoardProgram p = ReadBoardProgram(std::string(kSmallBoard) + c.lines + "M30\n");
        EXPECT_EQ(p.damage, "");
        // The machining out of reach is the last of its kind; a repeat's first hole stands on the board.
        const bool path = !p.paths.empty();
        ASSERT_FALSE(path ? p.paths.empty() : p.holes.empty());
        const std::string& unplaced = path ? p.paths.back().unplaced : p.holes.back().unplaced;
        EXPECT_EQ(unplaced, c.unplaced);
        EXPECT_FALSE(path ? OnBoard(p, p.paths.back()) : OnBoard(p, p.holes.back()));
        if (!path) {
            const ProgramHole& h = p.holes.back();
            EXPECT_TRUE(std::isfinite(h.x) && std::isfinite(h.y) && std::isfinite(h.diameter));
            if (c.side == 1) {
                EXPECT_GT(h.x, p.length);
            } else if (c.side == -1) {
                EXPECT_LT(h.x, 0);
            } else {
                EXPECT_EQ(h.x, 10);
                EXPECT_TRUE(c.unplaced[0] == 'Z' ? h.depth == 0 : h.diameter == 0);
            }
        }
        const std::string svg = SvgOf(p);
        const size_t off = path ? 1 : p.holes.size() - (std::string(c.what).find("repeats") == 0 ? 1 : 0);
        EXPECT_NE(svg.find(">" + std::to_string(off) + (off == 1 ? " machining" : " machinings") + " off the board</text>"),
                  std::string::npos)
            << svg.substr(0, 2000);
        const int line = path ? p.paths.back().line : p.holes.back().line;
        EXPECT_NE(svg.find(">out of reach: line " + std::to_string(line) + " " + c.unplaced), std::string::npos)
            << svg.substr(0, 2000);
    }
}

// A file that is no whole program (empty, random bytes, one cut short) is named with why, and gets no
// picture, not even one left from an earlier painting; the others are painted.
TEST(BoardProgramTest, AProgramThatDoesNotReadIsNamedWithItsReasonAndGetsNoPicture)
{
    const fs::path folder = fs::temp_directory_path() / ("lw-board-damaged-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string bytes(3000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    const std::string program = kProgram;
    const struct {
        const char* file;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty.nc", "", "the file is empty"},
        {"blank.nc", " \r\n\n", "the file is empty"},
        {"random.nc", bytes, "it is no program's text (a byte 0 at byte "},
        {"cut.nc", program.substr(0, program.size() / 2), "it has no program end (M30): cut short, or no NC program"},
    };
    for (const auto& c : cases) {
        std::ofstream(folder / c.file, std::ios::binary) << c.text;
        // A picture of the program as it was.
        std::ofstream(fs::path(folder / c.file).replace_extension(".png"), std::ios::binary) << "old";
        std::ofstream(fs::path(folder / c.file).replace_extension(".svg"), std::ios::binary) << "old";
    }
    std::ofstream(folder / "whole.nc", std::ios::binary) << kProgram;
    const ProgramPicturesDone done = WriteProgramPictures(folder.string());
    EXPECT_EQ(done.programs, 1);
    EXPECT_TRUE(fs::exists(folder / "whole.svg"));
    ASSERT_EQ(done.errors.size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string named = (folder / c.file).string() + ": " + c.reason;
        EXPECT_TRUE(std::any_of(done.errors.begin(), done.errors.end(),
                                [&](const std::string& e) { return e.rfind(named, 0) == 0; }))
            << done.errors.front();
        EXPECT_FALSE(fs::exists(fs::path(folder / c.file).replace_extension(".png")));
        EXPECT_FALSE(fs::exists(fs::path(folder / c.file).replace_extension(".svg")));
        EXPECT_EQ(ReadBoardProgram(c.text).damage.rfind(c.reason, 0), 0u);
    }
    fs::remove_all(folder);
}

// Drillings written one by one are kept up to the same bound as repeated ones, and paths' points up to
// theirs: the rest are counted, and the title says how many were left out.
TEST(BoardProgramTest, DrillingsAndPathsPastTheirBoundAreCountedNotKept)
{
    std::string text = kSmallBoard;
    for (int i = 0; i < 8; ++i)
        text += "G81 X" + std::to_string(5 + 10 * i) + " Y10 Z-5 R2 F1 (D5.00)\n";
    // The ninth drilling, then 4 repeats of which one is room for.
    text += "G81 X5 Y30 Z-5 R2 F1 (D5.00)\nG91 X10 L4\nG90\n";
    // Drillings one by one and repeats of one left out.
    text += "G81 X5 Y40 Z-5 R2 F1 (D5.00)\nG81 X15 Y40 Z-5 R2 F1 (D5.00)\nG91 X10 L2\nG90\n";
    text += "(DRILL FROM rechts D8.00 DEPTH 34.00 AT Z9.50)\nG0 X100 Y20 Z9.5\nG0 Z50\n";
    // A contour of 8 points, a pocket of 5 that has no room, another contour whose points have none.
    text += "(CONTOUR F10 Z-10)\nG0 X0 Y0\nG1 Z-10\n";
    for (int i = 1; i < 8; ++i)
        text += "G1 X" + std::to_string(10 * i) + " Y" + std::to_string(i % 2 * 5) + "\n";
    text += "G0 Z5\n(POCKET 20 X 10 RADIUS 5 DEPTH 5)\nG0 X50 Y25\nG1 Z-5\nG0 Z5\n";
    text += "(CONTOUR F10 Z-10)\nG0 X0 Y50\nG1 Z-10\nG1 X20 Y50\nG2 X40 Y50 I30 J50\nG0 Z5\n";
    text += "(CONTOUR F10 Z-10)\nG0 X0 Y45\nG1 Z-10\nG1 X20 Y45\nG0 Z5\nG1 X30 Y30\nM30\n";
    const BoardProgram p = ReadBoardProgram(text, {10, 10});
    EXPECT_EQ(p.damage, "");
    ASSERT_EQ(p.holes.size(), 10u);
    EXPECT_EQ(p.holes[9].x, 15);  // the first repeat
    EXPECT_EQ(p.holesLeftOut, 3 + 2 + 2 + 1);
    ASSERT_EQ(p.paths.size(), 2u);
    EXPECT_EQ(p.paths[0].points.size(), 8u);
    // The last contour's start and its first line, then the arc's points and its end.
    ASSERT_EQ(p.paths[1].points.size(), 2u);
    // The pocket's 5; the arc's 24 between its ends and its end; the last contour's start and line.
    EXPECT_EQ(p.pointsLeftOut, 5 + 25 + 2);
    // A move out of the board is unread still; the lines of a contour left out are not.
    EXPECT_EQ(p.unread.size(), 1u);
    const std::string svg = SvgOf(p);
    EXPECT_NE(svg.find(">8 drillings past the first 10 not painted</text>"), std::string::npos) << svg.substr(0, 2000);
    EXPECT_NE(svg.find(" points of paths past the first 10 not painted</text>"), std::string::npos) << svg.substr(0, 2000);
    EXPECT_EQ(Occurrences(svg.substr(svg.find("class=\"centres\"")), "h3v3h-3z"), 10u);
}

// A program holds the Windows character set, as the export writes it; its title reaches the picture, whose
// texts are UTF-8 (an SVG says so), converted.
TEST(BoardProgramTest, TheTitleIsReadInTheProgramsCharacterSet)
{
    const BoardProgram p = ReadBoardProgram("%027_Fachb\xF6" "den\n(WORKPIECE Fachboden P0-EI-19 UNIT Sp\xFC" "le links)\n"
                                            "(SIZE 360 X 500 X 19 MATERIAL Ei\xDF" "e GRAIN along COUNT 1)\n"
                                            "(EDGES LEFT=K\xE4nte RIGHT= FRONT= BACK=)\n");
    EXPECT_EQ(p.name, "027_Fachb\u00f6den");
    EXPECT_EQ(p.unit, "Sp\u00fcle links");
    EXPECT_EQ(p.material, "Ei\u00dfe");
    EXPECT_EQ(p.edges[0], "K\u00e4nte");
#ifdef LW_HAVE_CAIRO
    const fs::path file = fs::temp_directory_path() / ("lw-board-title-" + std::to_string(::getpid()) + ".svg");
    std::string error;
    ASSERT_TRUE(WriteProgramPicture(p, "", file.string(), error)) << error;
    std::ifstream in(file, std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::error_code ignored;
    fs::remove(file, ignored);
    EXPECT_NE(svg.find("unit Sp\u00fcle links"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("Sp\xFC"), std::string::npos);
#endif
}

TEST(BoardProgramTest, MachiningsOffTheBoard)
{
    BoardProgram p = ReadBoardProgram("(SIZE 100.00 X 50.00 X 19.00 MATERIAL M GRAIN along COUNT 1)\n"
                                      "G81 X100 Y50 Z-5 R2 F1 (D5.00)\nG81 X120 Y-3 Z-5 R2 F1 (D5.00)\n");
    ASSERT_EQ(p.holes.size(), 2u);
    EXPECT_TRUE(OnBoard(p, p.holes[0].x, p.holes[0].y));
    EXPECT_FALSE(OnBoard(p, p.holes[1].x, p.holes[1].y));
    // The picture takes in the hole off the board.
    const ProgramPictureLayout layout = LayOutProgramPicture(p);
    EXPECT_GT(layout.PixelX(120), layout.PixelX(100));
    EXPECT_LT(layout.PixelX(122.5), layout.width);
    EXPECT_LT(layout.PixelY(-5.5), layout.height);
}

// A face drilling as deep as its board or deeper goes through it, whatever its comment calls it: it is
// painted and counted as a through hole.
TEST(BoardProgramTest, AFaceDrillingAsDeepAsItsBoardGoesThrough)
{
    const struct {
        const char* line;
        ProgramHole::Kind kind;
    } cases[] = {
        {"G81 X10 Y10 Z-25 R2 F1 (D5.00)\n", ProgramHole::Kind::kThrough},
        {"G81 X10 Y10 Z-19 R2 F1 (D5.00)\n", ProgramHole::Kind::kThrough},
        {"G81 X10 Y10 Z25 R2 F1 (D5.00)\n", ProgramHole::Kind::kThrough},
        {"G81 X10 Y10 Z-18.9 R2 F1 (D5.00)\n", ProgramHole::Kind::kBlind},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const BoardProgram p = ReadBoardProgram(std::string(kSmallBoard) + c.line + "M30\n");
        ASSERT_EQ(p.holes.size(), 1u);
        EXPECT_EQ(p.holes[0].kind, c.kind);
        EXPECT_TRUE(OnBoard(p, p.holes[0]));
        const bool through = c.kind == ProgramHole::Kind::kThrough;
        EXPECT_NE(SvgOf(p).find(through ? "0 blind drillings, 1 through" : "1 blind drilling, 0 through"),
                  std::string::npos);
    }
}

#ifdef LW_HAVE_CAIRO
TEST(BoardProgramTest, ThePictureMarksEachHoleCentreAtItsPixel)
{
    const BoardProgram p = ReadBoardProgram(kProgram);
    const fs::path folder = fs::temp_directory_path() / ("lw-board-picture-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string png = (folder / "board.png").string(), svg = (folder / "board.svg").string();
    std::string error;
    ASSERT_TRUE(WriteProgramPicture(p, png, svg, error)) << error;
    EXPECT_GT(fs::file_size(svg), 1000u);
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    const ProgramPictureLayout layout = LayOutProgramPicture(p);
    ASSERT_EQ(cairo_image_surface_get_width(image), layout.width);
    ASSERT_EQ(cairo_image_surface_get_height(image), layout.height);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    auto isMark = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= layout.width || y >= layout.height)
            return false;
        const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride) + size_t(x) * 4);
        return ((pixel >> 16) & 0xff) == kHoleCentreMark[0] && ((pixel >> 8) & 0xff) == kHoleCentreMark[1] &&
               (pixel & 0xff) == kHoleCentreMark[2];
    };
    for (const ProgramHole& h : p.holes) {
        const double px = layout.PixelX(h.x), py = layout.PixelY(h.y);
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = int(py) - 4; y <= int(py) + 4; ++y)
            for (int x = int(px) - 4; x <= int(px) + 4; ++x)
                if (isMark(x, y)) {
                    sx += x + 0.5;
                    sy += y + 0.5;
                    ++n;
                }
        ASSERT_EQ(n, 9) << "hole at X" << h.x << " Y" << h.y;
        EXPECT_NEAR(sx / n, px, 1.0) << "hole at X" << h.x << " Y" << h.y;
        EXPECT_NEAR(sy / n, py, 1.0) << "hole at X" << h.x << " Y" << h.y;
    }
    // Nothing else has the marks' colour.
    int marks = 0;
    for (int y = 0; y < layout.height; ++y)
        for (int x = 0; x < layout.width; ++x)
            marks += isMark(x, y);
    EXPECT_EQ(marks, 9 * static_cast<int>(p.holes.size()));
    cairo_surface_destroy(image);
    fs::remove_all(folder);
}
#endif

#ifdef LW_HAVE_CAIRO
// The folder's programs are painted on several threads at once; each picture is the one its program
// gives painted alone, titles and labels too, however the threads meet in the fonts.
TEST(BoardProgramTest, ProgramsPaintedSideBySideAreEachTheirOwnPicture)
{
    const fs::path folder = fs::temp_directory_path() / ("lw-board-pictures-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "Base 1");
    // Enough for eight painters, as many as a run starts.
    constexpr int kPrograms = 64;
    std::vector<std::string> texts;
    for (int i = 0; i < kPrograms; ++i) {
        // Each board of its own size and name, so that no two pictures are alike.
        std::string text = kProgram;
        const std::string name = "%016_LW-KseiteL", size = "720.00 X 560.00";
        text.replace(text.find(name), name.size(), "%0" + std::to_string(10 + i) + "_LW-Board");
        text.replace(text.find(size), size.size(), std::to_string(400 + 7 * i) + ".00 X " + std::to_string(300 + 5 * i) + ".00");
        texts.push_back(text);
        std::ofstream(folder / "Base 1" / ("P" + std::to_string(10 + i) + ".nc"), std::ios::binary) << text;
    }
    const ProgramPicturesDone done = WriteProgramPictures(folder.string());
    EXPECT_TRUE(done.errors.empty()) << done.errors.front();
    EXPECT_EQ(done.programs, kPrograms);
    const auto contents = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (int i = 0; i < kPrograms; ++i) {
        const fs::path file = folder / "Base 1" / ("P" + std::to_string(10 + i));
        const fs::path alone = folder / ("alone-" + std::to_string(i));
        std::string error;
        ASSERT_TRUE(WriteProgramPicture(ReadBoardProgram(texts[size_t(i)]), alone.string() + ".png", alone.string() + ".svg", error))
            << error;
        EXPECT_TRUE(contents(file.string() + ".png") == contents(alone.string() + ".png")) << file;
        EXPECT_EQ(contents(file.string() + ".svg"), contents(alone.string() + ".svg")) << file;
    }
    fs::remove_all(folder);
}
#endif

#ifdef LW_HAVE_CAIRO
// The labels are painted from the painter's own faces, never through cairo's fonts: each is the text cairo
// shows in the same font to the pixel, upright ones too.
TEST(BoardProgramTest, ALabelPaintedFromThePaintersOwnFaceIsTheTextCairoShows)
{
    struct Case {
        const char* text;
        double size;
        bool bold, upright;
        double x = 10.3, y = 400.6;
    };
    const Case cases[] = {
        {"016_LW-KseiteL", 15, true, false},
        {"720.00 x 560.00 x 19.00 mm, SP-W19, grain along, 2 pieces", 12, false, false},
        {"edge EB-W2", 10, false, true},
        {"GROOVE 8 deep 8 \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F \xE2\x80\x94 \xE2\x88\x85", 9, false, false},
        {"12", 8, false, false},
        {"AVA To Yo", 11, true, true},
        // A hair short of half a pixel: cairo shows it from the pixel above.
        {"12", 8, false, false, 20.4999999, 300.4999999},
        {"edge EB-W2", 10, false, true, 20.4999999, 300.4999999},
    };
    constexpr int kSide = 420;
    const auto paint = [&](const Case& c, bool own, PictureFonts& fonts) {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide);
        cairo_t* cr = cairo_create(image);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        bool laid = true;
        if (own) {
            laid = fonts.PaintText(cr, c.x, c.y, c.text, c.size, c.bold, c.upright);
        } else {
            cairo_translate(cr, c.x, c.y);
            if (c.upright)
                cairo_rotate(cr, -M_PI / 2);
            cairo_select_font_face(cr, kPictureFont, CAIRO_FONT_SLANT_NORMAL,
                                   c.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, c.size);
            cairo_move_to(cr, 0, 0);
            cairo_show_text(cr, c.text);
        }
        cairo_destroy(cr);
        cairo_surface_flush(image);
        std::vector<int> ink(size_t(kSide) * kSide);
        const unsigned char* data = cairo_image_surface_get_data(image);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                ink[size_t(y) * kSide + size_t(x)] = 255 - data[size_t(y) * size_t(cairo_image_surface_get_stride(image)) + size_t(x) * 4];
        cairo_surface_destroy(image);
        return std::make_pair(laid, ink);
    };
    PictureFonts fonts;
    for (const Case& c : cases) {
        const auto [laid, painted] = paint(c, true, fonts);
        if (!laid)
            GTEST_SKIP() << "no FreeType face of the picture font on this machine";
        const std::vector<int> shown = paint(c, false, fonts).second;
        size_t differs = 0;
        for (size_t i = 0; i < shown.size(); ++i)
            differs += shown[i] != painted[i];
        EXPECT_EQ(differs, 0u) << c.text;
    }
}
#endif

#ifdef LW_HAVE_CAIRO
// A machine out of threads refuses the second painter: the pictures are painted all the same, the rest of
// them by the thread that asked, and the program does not end.
TEST(BoardProgramTest, AThreadThatCannotStartLeavesItsProgramsToTheCallingThread)
{
    const fs::path folder = fs::temp_directory_path() / ("lw-board-threads-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    constexpr int kPrograms = 40;
    for (int i = 0; i < kPrograms; ++i)
        std::ofstream(folder / ("P" + std::to_string(10 + i) + ".nc"), std::ios::binary) << kProgram;
    static int starts;
    starts = 0;
    SetPaintThreadStart([](std::function<void()> work) {
        if (++starts > 1)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(work));
    });
    const ProgramPicturesDone done = WriteProgramPictures(folder.string());
    SetPaintThreadStart(nullptr);
    EXPECT_GE(starts, 2);
    EXPECT_TRUE(done.errors.empty()) << done.errors.front();
    EXPECT_EQ(done.programs, kPrograms);
    for (int i = 0; i < kPrograms; ++i) {
        const fs::path png = folder / ("P" + std::to_string(10 + i) + ".png");
        EXPECT_GT(fs::exists(png) ? fs::file_size(png) : 0u, 0u) << png;
    }
    fs::remove_all(folder);
}
#endif


#ifdef LW_HAVE_CAIRO
// A link named like a program's picture is replaced, not written through: the file it names elsewhere
// keeps its bytes and the picture is a plain file.
TEST(BoardProgramTest, APictureReplacesALinkOfItsNameAndLeavesWhatTheLinkNames)
{
    const fs::path folder = fs::temp_directory_path() / ("lw-board-links-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "NC" / "Base 1");
    std::ofstream(folder / "NC" / "Base 1" / "P10.nc", std::ios::binary) << kProgram;
    std::ofstream(folder / "elsewhere.txt", std::ios::binary) << "elsewhere";
    for (const char* picture : {"P10.png", "P10.svg"})
        fs::create_symlink(folder / "elsewhere.txt", folder / "NC" / "Base 1" / picture);
    const ProgramPicturesDone done = WriteProgramPictures((folder / "NC").string());
    EXPECT_TRUE(done.errors.empty()) << done.errors.front();
    EXPECT_EQ(1, done.programs);
    std::ifstream in(folder / "elsewhere.txt", std::ios::binary);
    EXPECT_EQ("elsewhere", std::string(std::istreambuf_iterator<char>(in), {}));
    for (const char* picture : {"P10.png", "P10.svg"}) {
        const fs::path file = folder / "NC" / "Base 1" / picture;
        EXPECT_FALSE(fs::is_symlink(file)) << picture;
        EXPECT_GT(fs::is_regular_file(file) ? fs::file_size(file) : 0u, 100u) << picture;
    }
    fs::remove_all(folder);
}
#endif

// A cabinet's name typed with control characters reaches its programs' titles as it is, and the programs
// are written in Windows-1252: the SVG stays XML (no control character, UTF-8 only), the characters shown
// as U+FFFD and the code page's letters as themselves; the PNG is painted whole.
TEST(BoardProgramTest, ControlCharactersAndTheExportsCodePageLeaveTheSvgWellFormed)
{
    const std::string text = std::string(kProgram)
                                 .replace(std::string(kProgram).find("UNIT Tall 1"), 11, "UNIT K\xFC" "che\x01\x07\x1b 1")
                                 .replace(0, 15, "%016_LW-\x1b[31mred");
    const BoardProgram p = ReadBoardProgram(text);
    ASSERT_EQ(p.unit, "K\xC3\xBC" "che\x01\x07\x1b 1") << "read from the code page into UTF-8";
    const std::string svg = SvgOf(p);
    EXPECT_TRUE(charsets::IsValidUtf8(svg));
    for (size_t i = 0; i < svg.size(); ++i) {
        const auto c = static_cast<unsigned char>(svg[i]);
        EXPECT_TRUE(c >= 0x20 || c == '\n') << "control character " << int(c) << " at byte " << i;
    }
    EXPECT_NE(svg.find("unit K\xC3\xBC" "che\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD 1</text>"), std::string::npos) << svg.substr(0, 1500);
    EXPECT_NE(svg.find(">016_LW-\xEF\xBF\xBD[31mred</text>"), std::string::npos) << svg.substr(0, 1500);
}
