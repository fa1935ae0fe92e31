// A board's NC program read back from its text, and its picture: the holes' centres where the program
// puts them, to the pixel.

#include <gtest/gtest.h>

#ifdef LW_HAVE_CAIRO
#include <cairo.h>
#endif
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "ui/BoardPictures.h"
#include "ui/BoardProgram.h"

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
    EXPECT_EQ(junk.holes[0].x, 10);  // unreadable numbers leave the tool where it was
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
    constexpr int kPrograms = 48;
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

