// A tall cabinet divided into three doors on the front editor's Division page gets two fixed shelves with
// the front-design preset's connectors at both ends: the part layout and the NC export drill every one of
// them into the shelves and into the sides, on the shelves' axes.

#include "HostFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "NCPrograms.h"
#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

// The cabinet placed, its case favourite "Tall unit" (2000 high, 560 deep, 32 mm rows), and on the Division
// page its whole front divided horizontally into three sections with fixed shelves, each with a door.
constexpr const char* kTallCabinet = R"(place "LW KM PIO" 0 0 0 Tall-D
palette select Tall-D
palette dblclick
dialog #11217
  select 9604 "Tall unit"
  set 10473 "Tall D"
  set 7042 600
  click 9539
  ok
dialog #11197
  click 7489
  click 9179
  set 6482 3
  check 7743 1
  select 7755 "Flush Door"
  click 7045
  ok
)";

// A wall cabinet 800 wide, 800 high and 320 deep (its boards 312, before its face-fixed back) whose front is
// divided on the Division page into two columns by a partition (vertical, dividers), each with a door.
constexpr const char* kDividedWallCabinet = R"(place "LW KM PIO" 0 0 0 Wall-D
palette select Wall-D
palette dblclick
dialog #11217
  select 9604 "Wall unit"
  set 10473 "Wall D"
  set 7042 800
  set 9012 800
  set 10816 320
  click 9539
  ok
dialog #11197
  set 6482 2
  click 7493
  click 9599
  check 7743 1
  select 7755 "Two hinges"
  click 7045
  ok
)";

// The same cabinet whose partition, picked in the drawing, runs through the bottom and the top ("Divides"
// from the popup of each of its ends), so that each is two boards ending at it.
constexpr const char* kThroughWallCabinet = R"(place "LW KM PIO" 0 0 0 Wall-D
palette select Wall-D
palette dblclick
dialog #11217
  select 9604 "Wall unit"
  set 10473 "Wall D"
  set 7042 800
  set 9012 800
  set 10816 320
  click 9539
  ok
dialog #11197
  set 6482 2
  click 7493
  click 9599
  check 7743 1
  select 7755 "Two hinges"
  click 7045
  point 8684 240 240
  point 8684 240 460 right
  point 8684 240 16 right
  ok
menu 30002
menu 30002
)";

// A base cabinet on the plinth "Kick 100" (the document presets') in two columns whose partition runs down
// through the bottom into the plinth ("Divides Plinth" from its lower end's popup).
constexpr const char* kPlinthCabinet = R"(command DocumentPresets
dialog #11129
  check 7599 1
  select 7601 "Kick 100"
  ok
place "LW KM PIO" 0 0 0 Base-D
palette select Base-D
palette dblclick
dialog #11217
  set 10473 "Base D"
  click 9539
  ok
dialog #11197
  set 6482 2
  click 7493
  click 9599
  check 7743 1
  select 7755 "Flush Door"
  click 7045
  point 8684 202 240
  point 8684 202 458 right
  ok
menu 30005
)";

class FixedShelvesJobTest : public HostFixture {
protected:
    // The programs of the cabinet's boards, by file name.
    ::testing::AssertionResult Export(std::map<std::string, road::Program>& programs,
                                      const fs::path& programFolder = LW_DATA_FOLDER, std::string* exportReport = nullptr,
                                      const char* cabinet = kTallCabinet, const char* unit = "Tall D")
    {
        const fs::path user = userDir() / "user";
        const auto SampleJob = [&](const fs::path& folder) {
            HostOptions options = ::SampleJob(folder);
            options.programFolder = programFolder.string();
            return options;
        };
        HostOptions check = SampleJob(user);
        check.commands = {"CheckProgramFolders"};
        check.uiDefault = "ok";
        HostOptions draw = SampleJob(user);
        draw.actions = {ModuleAction::kLoad};
        WriteFileBytes(userDir() / "Tall.uiscript", cabinet);
        draw.uiScript = (userDir() / "Tall.uiscript").string();
        draw.saveDrawing = (userDir() / "Tall.lwd").string();
        draw.dumpDrawing = (userDir() / "Tall-dump.txt").string();
        HostOptions layout = SampleJob(user);
        layout.openDrawing = draw.saveDrawing;
        layout.commands = {"PartLayout"};
        layout.uiScript = SampleFile("PartLayout.uiscript").string();
        layout.saveDrawing = (userDir() / "Tall-parts.lwd").string();
        // The sample export of the kitchen's units, for the one unit of this drawing.
        std::string units = ReadFileBytes(SampleFile("NCExportUnits.uiscript"));
        const size_t rows = units.find("rows 38 0 1 2 3 4 5");
        if (rows == std::string::npos)
            return ::testing::AssertionFailure() << "the sample export script names no unit rows";
        units.replace(rows, std::string("rows 38 0 1 2 3 4 5").size(), "rows 38 0");
        WriteFileBytes(userDir() / "Export.uiscript", units);
        HostOptions exportJob = SampleJob(user);
        exportJob.openDrawing = layout.saveDrawing;
        exportJob.commands = {"NCExport"};
        exportJob.uiScript = (userDir() / "Export.uiscript").string();
        for (HostOptions* job : {&check, &draw, &layout, &exportJob}) {
            if (job == &exportJob)
                fs::create_directories(user / "NC");
            std::ostringstream out, err;
            // An export asked for its report may fail: the caller reads why.
            const bool failed = RunHostJobApart(*job, out, err) != 0;
            if (job == &exportJob && exportReport)
                *exportReport = out.str();
            else if (failed)
                return ::testing::AssertionFailure() << err.str() << out.str();
        }
        const fs::path folder = user / "NC" / "Kitchen" / unit;
        if (!fs::is_directory(folder))
            return ::testing::AssertionFailure() << "no programs in " << folder;
        for (const auto& entry : fs::directory_iterator(folder))
            programs.emplace(entry.path().filename().string(), road::ReadProgram(entry.path()));
        return ::testing::AssertionSuccess();
    }
    // A copy of the sample installation whose front-design preset joins the shelves with the DO-S8 bolts
    // screwed into SO-8 sockets, with no cam.
    fs::path SocketsProgramFolder()
    {
        return EditedProgramFolder({"VerbinderArtikelNr", "VerbinderAnzahl"},
                                   {{"BolzenAnzahllKBL", "MuffenArtikelNrlKBL:SO-8\r\nMuffenAnzahllKBL:2\r\n"},
                                    {"BolzenAnzahlrKBR", "MuffenArtikelNrrKBR:SO-8\r\nMuffenAnzahlrKBR:2\r\n"}});
    }
    // A copy of the sample installation whose front-design preset leaves out the lines that begin with one of
    // `dropped` and adds text after the line that begins with each key of `added`.
    fs::path EditedProgramFolder(const std::vector<std::string>& dropped,
                                 const std::map<std::string, std::string>& added)
    {
        const fs::path program = userDir() / "program";
        fs::copy(LW_DATA_FOLDER, program, fs::copy_options::recursive);
        const fs::path presetFile = program / "lindwerk/lw/LW Resources/Favorites/FrontDesignPreset.txt";
        std::string preset = ReadFileBytes(presetFile), edited;
        std::istringstream lines(preset);
        for (std::string line; std::getline(lines, line);) {
            if (std::any_of(dropped.begin(), dropped.end(), [&](const std::string& d) { return line.rfind(d, 0) == 0; }))
                continue;
            edited += line + "\n";
            for (const auto& [after, text] : added)
                if (line.rfind(after, 0) == 0)
                    edited += text;
        }
        WriteFileBytes(presetFile, edited);
        return program;
    }
};

}  // namespace

// Each fixed shelf (562 x 552, between the 19 mm sides: the 560 drawn less the face-fixed back behind them)
// hangs on two CO-15 cams at each end on DO-S8 bolts:
// the shelf's underside takes the four housings, 24 in from its ends and 50 from the front and the back, and
// its ends the bolts' passages to them, 8 across and 34 deep; each side takes the four bolts' holes, 5
// across and 8 deep, on the shelves' axes (the sections divide the 2000 carcass in three); no hole of a
// side meets its 32 mm rows.
TEST_F(FixedShelvesJobTest, TheDivisionPagesFixedShelvesAreJoinedToBothSides)
{
    std::map<std::string, road::Program> programs;
    ASSERT_TRUE(Export(programs));
    int shelves = 0, sides = 0;
    for (const auto& [file, p] : programs) {
        for (const auto& [a, b] : road::Meeting(p))
            ADD_FAILURE() << file << ": two holes run into each other: " << a.line << " and " << b.line;
        if (file.find("Konstruktionsboden") != std::string::npos) {
            std::vector<std::pair<double, double>> housings, passages;
            for (const road::Hole& h : p.holes)
                if (h.diameter == 15)
                    housings.emplace_back(std::min(h.x, p.x - h.x), std::min(h.y, p.y - h.y));
            for (const road::EdgeHole& e : p.edges) {
                EXPECT_EQ(8, e.diameter) << file;
                EXPECT_EQ(34, e.depth) << file;
                passages.emplace_back(e.x, std::min(e.y, p.y - e.y));
            }
            if (housings.empty() && passages.empty())
                continue;  // the shelf's face without fittings
            ++shelves;
            const std::vector<std::pair<double, double>> corners(4, {24, 50});
            EXPECT_EQ(corners, housings) << p.text;
            ASSERT_EQ(4u, passages.size()) << p.text;
            EXPECT_EQ(2, std::count_if(passages.begin(), passages.end(), [](const auto& e) { return e.first == 0; }))
                << "two passages from each end\n" << p.text;
        }
        if (file.find("Kseite") != std::string::npos) {
            ++sides;
            std::map<double, std::vector<double>> bolts;  // by height, across the depth
            for (const road::Hole& h : p.holes)
                if (!h.grid) {
                    EXPECT_EQ(5, h.diameter) << file << ": " << h.line;
                    EXPECT_EQ(8, h.depth) << file << ": " << h.line;
                    bolts[h.x].push_back(h.y);
                }
            ASSERT_EQ(2u, bolts.size()) << p.text;
            const double axes[2] = {2000.0 / 3, 4000.0 / 3};
            int k = 0;
            for (auto& [x, ys] : bolts) {
                EXPECT_NEAR(axes[k++], x, 0.01) << p.text;
                std::sort(ys.begin(), ys.end());
                EXPECT_EQ((std::vector<double>{50, 502}), ys) << file << " at " << x;
            }
        }
    }
    EXPECT_EQ(2, shelves);
    EXPECT_EQ(2, sides);
}

// The same shelves joined by the preset's DO-S8 bolts screwed into SO-8 sockets, with no cam: each bolt's
// end lies in the shelf's end, its hole 5 across and 24 deep (how far the catalogue says it reaches into the
// board), on the shelf's axis; each socket in the side's face, 10 across and 10 deep, where the bolt meets
// it. Nothing is housed in the shelf's face.
TEST_F(FixedShelvesJobTest, BoltsIntoSocketsWithoutACamAreDrilledInTheShelfsEndsAndTheSides)
{
    const fs::path program = SocketsProgramFolder();
    std::map<std::string, road::Program> programs;
    ASSERT_TRUE(Export(programs, program));
    int shelves = 0, sides = 0;
    for (const auto& [file, p] : programs) {
        for (const auto& [a, b] : road::Meeting(p))
            ADD_FAILURE() << file << ": two holes run into each other: " << a.line << " and " << b.line;
        if (file.find("Konstruktionsboden") != std::string::npos) {
            for (const road::Hole& h : p.holes)
                ADD_FAILURE() << file << ": a face hole in a shelf joined without cams: " << h.line;
            if (p.edges.empty())
                continue;
            ++shelves;
            std::vector<double> along;
            for (const road::EdgeHole& e : p.edges) {
                EXPECT_EQ(5, e.diameter) << file;
                EXPECT_EQ(24, e.depth) << file;
                along.push_back(std::min(e.y, p.y - e.y));
            }
            EXPECT_EQ(4u, along.size()) << p.text;
        }
        if (file.find("Kseite") != std::string::npos) {
            ++sides;
            std::map<double, std::vector<double>> sockets;
            for (const road::Hole& h : p.holes)
                if (!h.grid) {
                    EXPECT_EQ(10, h.diameter) << file << ": " << h.line;
                    EXPECT_EQ(10, h.depth) << file << ": " << h.line;
                    sockets[h.x].push_back(h.y);
                }
            ASSERT_EQ(2u, sockets.size()) << p.text;
            const double axes[2] = {2000.0 / 3, 4000.0 / 3};
            int k = 0;
            for (auto& [x, ys] : sockets) {
                EXPECT_NEAR(axes[k++], x, 0.01) << p.text;
                EXPECT_EQ(2u, ys.size()) << file << " at " << x;
            }
        }
    }
    EXPECT_EQ(2, shelves);
    EXPECT_EQ(2, sides);
}

// A drilling whose diameter has no tool in the machine's tool list cannot be made: the sockets' 10 mm holes
// on a router without its 10 mm drill. The export leaves them out of the programs, and its log names each
// one with its program and its diameter under "Errors", so the export reports errors.
// The partition running through the bottom and the top on the same bolts into sockets: the four boards
// ending at it (373 long each: 800 less the two 19 mm sides and the 16 mm partition, halved) take the
// bolts' holes into their ends, 5 across and 24 deep, 50 from the front and from the back; the partition,
// now 800 long, takes a socket for each bolt, 10 across and 10 deep, in the face the bolt comes to (both
// faces alike at each place), in the joint: half the 19 mm board in from its end. Its 32 mm rows keep
// clear of the bottom's and the top's joints as the carcass sides' rows do, holes at the same heights.
TEST_F(FixedShelvesJobTest, APartitionRunningThroughTheBottomAndTopHasItsBoltsInTheirEndsAndItsSocketsInTheJoints)
{
    std::map<std::string, road::Program> programs;
    ASSERT_TRUE(Export(programs, LW_DATA_FOLDER, nullptr, kThroughWallCabinet, "Wall D"));
    std::map<bool, std::vector<std::pair<double, double>>> sockets;  // by face: along the length, the depth
    std::map<std::string, std::pair<double, double>> rows;           // each side's first and last row hole
    int boards = 0, sides = 0;
    for (const auto& [file, p] : programs) {
        for (const auto& [a, b] : road::Meeting(p))
            ADD_FAILURE() << file << ": two holes run into each other: " << a.line << " and " << b.line;
        if (file.find("Mittelwand") != std::string::npos || file.find("Kseite") != std::string::npos)
            for (const road::Hole& h : p.holes)
                if (h.grid) {
                    auto& row = rows.emplace(file, std::make_pair(h.x, h.x)).first->second;
                    row = {std::min(row.first, h.x), std::max(row.second, h.x)};
                }
        if (file.find("Kseite") != std::string::npos) {
            ++sides;
            EXPECT_EQ(800, p.x) << file << ": the side stays whole under the divided top";
        }
        if (file.find("Mittelwand") != std::string::npos) {
            EXPECT_EQ(800, p.x) << file;
            EXPECT_TRUE(p.edges.empty()) << file << ": no bolt enters the partition's ends";
            for (const road::Hole& h : p.holes)
                if (h.diameter == 10) {
                    EXPECT_EQ(10, h.depth) << file << ": " << h.line;
                    sockets[p.backSide].emplace_back(h.x, h.y);
                }
        }
        if (file.find("KbodenB") == std::string::npos && file.find("KbodenT") == std::string::npos)
            continue;
        ++boards;
        EXPECT_EQ(373, p.x) << file;
        std::vector<double> along;
        for (const road::EdgeHole& e : p.edges) {
            EXPECT_EQ(5, e.diameter) << file << " at " << e.x << "," << e.y;
            EXPECT_EQ(24, e.depth) << file << " at " << e.x << "," << e.y;
            along.push_back(e.y);
        }
        std::sort(along.begin(), along.end());
        EXPECT_EQ((std::vector<double>{50, 262}), along) << file;
        std::set<double> ends;
        for (const road::EdgeHole& e : p.edges)
            ends.insert(e.x);
        EXPECT_EQ(1u, ends.size()) << file << ": both at the end meeting the partition";
        EXPECT_TRUE(ends.empty() || *ends.begin() == 0 || *ends.begin() == p.x) << file;
    }
    EXPECT_EQ(4, boards) << "the bottom and the top each in two";
    EXPECT_EQ(2, sides) << "one board on each side, no second one at the partition";
    for (bool back : {false, true}) {
        std::sort(sockets[back].begin(), sockets[back].end());
        EXPECT_EQ((std::vector<std::pair<double, double>>{{9.5, 50}, {9.5, 262}, {790.5, 50}, {790.5, 262}}),
                  sockets[back])
            << (back ? "the partition's back side" : "the partition's face");
    }
    // The sides and the partition are 800 long, the bottom and the top 19 thick: the rows run from the first
    // grid place a hole clear of the bottom (9.5 + 32) to the last one clear of the top, on both sides alike:
    // each side one board past the divided top, not cut short under it, with none built at the partition.
    EXPECT_EQ(4u, rows.size()) << "both faces of the partition and each side's inner face";
    for (const auto& [file, row] : rows) {
        EXPECT_EQ(41.5, row.first) << file;
        EXPECT_EQ(745.5, row.second) << file;
    }

    // In the drawing each bolt and each socket at the partition's ends (50 and 262 deep) lies in its joint:
    // half into the 19 mm bottom (1380 to 1399 above the floor) or the top (2161 to 2180).
    const std::string dump = ReadFileBytes(userDir() / "Tall-dump.txt");
    const std::regex locus(R"(locus3d class=\d+ at=\(([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\))");
    std::vector<double> heights;
    for (auto m = std::sregex_iterator(dump.begin(), dump.end(), locus); m != std::sregex_iterator(); ++m) {
        const double x = std::stod((*m)[1]), y = std::stod((*m)[2]), z = std::stod((*m)[3]);
        if (x > 370 && x < 440 && (std::fabs(y - 50) < 0.01 || std::fabs(y - 262) < 0.01))
            heights.push_back(z);
    }
    EXPECT_EQ(16u, heights.size()) << "a bolt and a socket for each of the four boards' two places";
    for (double z : heights)
        EXPECT_TRUE(std::fabs(z - 1389.5) < 0.01 || std::fabs(z - 2170.5) < 0.01) << "at " << z;

    // Across: at each place a socket in each face of the partition (392 and 408), and each board's bolt in
    // its own end, within its 24 mm drilling: the left boards' short of 392, the right boards' past 408.
    // The record after each point names its article: the DO-S8 bolt or the SO-8 socket.
    std::map<std::pair<double, double>, std::vector<double>> bolts, socketsAcross;  // by depth and height
    std::istringstream lines(dump);
    std::smatch at;
    double x = 0, y = 0, z = 0;
    bool open = false;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, at, locus)) {
            x = std::stod(at[1]), y = std::stod(at[2]), z = std::stod(at[3]);
            open = x > 360 && x < 440 && (std::fabs(y - 50) < 0.01 || std::fabs(y - 262) < 0.01);
            continue;
        }
        if (!open || line.find("tag=BEAR") == std::string::npos)
            continue;
        const std::pair<double, double> place(std::round(y), z);
        if (line.find("444F2D5338") != std::string::npos)  // "DO-S8"
            bolts[place].push_back(x);
        else if (line.find("534F2D38") != std::string::npos)  // "SO-8"
            socketsAcross[place].push_back(x);
        open = false;
    }
    EXPECT_EQ(4u, bolts.size()) << "two depths at the bottom and at the top";
    for (auto& [place, xs] : bolts) {
        std::sort(xs.begin(), xs.end());
        const std::string where = std::to_string(place.first) + " deep at " + std::to_string(place.second);
        ASSERT_EQ(2u, xs.size()) << where;
        EXPECT_TRUE(xs[0] >= 392 - 24 && xs[0] < 392) << where << ": the left board's bolt at " << xs[0];
        EXPECT_TRUE(xs[1] > 408 && xs[1] <= 408 + 24) << where << ": the right board's bolt at " << xs[1];
        std::vector<double>& faces = socketsAcross[place];
        std::sort(faces.begin(), faces.end());
        EXPECT_EQ((std::vector<double>{392, 408}), faces) << where;
    }
}

// Down into the plinth: the partition reaches the floor (801 long: the 720 carcass less the 19 mm top, and
// the 100 mm plinth), the two bottom boards take the bolts in their ends and the partition a socket for
// each, in the face its bolt comes to, 100 + 9.5 up from its lower end, in the bottom's joint, where the
// drawing has them too (the bottom 100 to 119 above the floor, on the plinth), each bolt in its own board's end.
TEST_F(FixedShelvesJobTest, APartitionDownIntoThePlinthHasItsSocketsInTheBottomsJoint)
{
    std::map<std::string, road::Program> programs;
    ASSERT_TRUE(Export(programs, LW_DATA_FOLDER, nullptr, kPlinthCabinet, "Base D"));
    std::map<bool, std::vector<double>> sockets;  // by face
    std::map<std::string, double> rowStarts;
    int boltEnds = 0;
    for (const auto& [file, p] : programs) {
        if (file.find("Mittelwand") != std::string::npos) {
            EXPECT_EQ(801, p.x) << file;
            for (const road::Hole& h : p.holes) {
                if (h.diameter == 10 && h.x < 400)
                    sockets[p.backSide].push_back(h.x);
                if (h.grid) {
                    double& start = rowStarts.emplace(file, h.x).first->second;
                    start = std::min(start, h.x);
                }
            }
        }
        if (file.find("KbodenB") != std::string::npos)
            for (const road::EdgeHole& e : p.edges)
                boltEnds += e.diameter == 5 && e.depth == 24 ? 1 : 0;
    }
    EXPECT_EQ((std::vector<double>{109.5, 109.5}), sockets[false]) << "a socket for each right board's bolt";
    EXPECT_EQ((std::vector<double>{109.5, 109.5}), sockets[true]) << "a socket for each left board's bolt";
    // Its rows start as the sides' do, a hole clear above the bottom: 100 + 9.5 + 32 up from its lower end.
    EXPECT_EQ(2u, rowStarts.size()) << "a row on each face";
    for (const auto& [file, start] : rowStarts)
        EXPECT_EQ(141.5, start) << file;
    EXPECT_EQ(4, boltEnds) << "two bolts in the end of each bottom board";
    const std::string dump = ReadFileBytes(userDir() / "Tall-dump.txt");
    const std::regex locus(R"(locus3d class=\d+ at=\(([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\))");
    int lower = 0;
    std::map<std::string, int> across;
    for (auto m = std::sregex_iterator(dump.begin(), dump.end(), locus); m != std::sregex_iterator(); ++m) {
        const double x = std::stod((*m)[1]), y = std::stod((*m)[2]), z = std::stod((*m)[3]);
        if (x > 260 && x < 340 && (std::fabs(y - 50) < 0.01 || std::fabs(y - 502) < 0.01) && z < 360) {
            ++lower;
            EXPECT_NEAR(109.5, z, 0.01) << "at " << x << "," << y;
            // The partition's faces at 292 and 308: a socket in each, each bolt in its own board's end.
            ++across[x < 292 ? "left board" : x == 292 ? "left face" : x == 308 ? "right face"
                                                    : x > 308 ? "right board" : "inside the partition"];
        }
    }
    EXPECT_EQ(8, lower) << "a bolt and a socket for each bottom board's two places";
    EXPECT_EQ((std::map<std::string, int>{{"left board", 2}, {"left face", 2}, {"right board", 2}, {"right face", 2}}),
              across);
}

TEST_F(FixedShelvesJobTest, ADrillingWithNoToolIsAnErrorOfTheExportNamingItsProgram)
{
    const fs::path program = SocketsProgramFolder();
    const fs::path tools = program / "lindwerk/lw/LW Resources/Camlinker/NC Export/Tools/Sample Router.txt";
    std::string list = ReadFileBytes(tools);
    const size_t drill10 = list.find("D10\t10\t");
    ASSERT_NE(std::string::npos, drill10) << list;
    list.erase(drill10, list.find('\n', drill10) + 1 - drill10);
    WriteFileBytes(tools, list);

    std::map<std::string, road::Program> programs;
    std::string report;
    ASSERT_TRUE(Export(programs, program, &report));
    std::vector<std::string> sides;
    for (const auto& [file, p] : programs)
        if (file.find("Kseite") != std::string::npos) {
            sides.push_back(file);
            for (const road::Hole& h : p.holes)
                EXPECT_NE(10, h.diameter) << file << ": " << h.line;
        }
    ASSERT_EQ(2u, sides.size());
    EXPECT_NE(std::string::npos, report.find("command NCExport: result 0")) << report;
    const std::string log = ReadFileBytes(userDir() / "user" / "LWNCLog.txt");
    const size_t errors = log.find("Errors\r\n======\r\n"), output = log.find("Output log\r\n");
    ASSERT_NE(std::string::npos, errors) << log;
    ASSERT_NE(std::string::npos, output) << log;
    const std::string listed = log.substr(errors, output - errors);
    for (const std::string& side : sides) {
        int named = 0;
        std::istringstream in(listed);
        for (std::string line; std::getline(in, line);)
            if (line.find(side.substr(0, side.size() - 3)) != std::string::npos && line.find("D10") != std::string::npos)
                ++named;
        EXPECT_EQ(4, named) << side << ": the four sockets of its two shelves\n" << listed;
    }
    EXPECT_NE(std::string::npos, report.find("Errors in NC-Export (check LWNCLog.txt).")) << report;
    EXPECT_EQ(std::string::npos, report.find("Export successful.")) << report;
}

// The shelves joined by two WP-8x35 wooden pins at each end in place of the cams and bolts: each pin's end
// lies in the shelf's end, 8 across and as deep as the preset's end depth, and its hole in the side's face,
// 8 across and the preset's side depth, on the shelf's axis.
TEST_F(FixedShelvesJobTest, WoodenPinsAreDrilledInTheShelfsEndsAndTheSides)
{
    const fs::path program = EditedProgramFolder(
        {"VerbinderArtikelNr", "VerbinderAnzahl", "BolzenArtikelNr", "BolzenAnzahl"},
        {{"VerbinderPositionlKBL", "DuebelArtikelNrlKBL:WP-8x35\r\nDuebelAnzahllKBL:2\r\nDuebelAbslKBL:50 -50\r\n"
                                   "DuebelBohrtiefeSeitelKBL:12\r\nDuebelBohrtiefeStirnlKBL:22\r\n"},
         {"VerbinderPositionrKBR", "DuebelArtikelNrrKBR:WP-8x35\r\nDuebelAnzahlrKBR:2\r\nDuebelAbsrKBR:50 -50\r\n"
                                   "DuebelBohrtiefeSeiterKBR:12\r\nDuebelBohrtiefeStirnrKBR:22\r\n"}});
    std::map<std::string, road::Program> programs;
    ASSERT_TRUE(Export(programs, program));
    int shelves = 0, sides = 0;
    for (const auto& [file, p] : programs) {
        for (const auto& [a, b] : road::Meeting(p))
            ADD_FAILURE() << file << ": two holes run into each other: " << a.line << " and " << b.line;
        if (file.find("Konstruktionsboden") != std::string::npos) {
            for (const road::Hole& h : p.holes)
                ADD_FAILURE() << file << ": a face hole in a shelf joined by pins: " << h.line;
            if (p.edges.empty())
                continue;
            ++shelves;
            std::vector<double> along;
            for (const road::EdgeHole& e : p.edges) {
                EXPECT_EQ(8, e.diameter) << file;
                EXPECT_EQ(22, e.depth) << file;
                along.push_back(std::min(e.y, p.y - e.y));
            }
            EXPECT_EQ(4u, along.size()) << p.text;
        }
        if (file.find("Kseite") != std::string::npos) {
            ++sides;
            std::map<double, std::vector<double>> pins;
            for (const road::Hole& h : p.holes)
                if (!h.grid) {
                    EXPECT_EQ(8, h.diameter) << file << ": " << h.line;
                    EXPECT_EQ(12, h.depth) << file << ": " << h.line;
                    pins[h.x].push_back(h.y);
                }
            ASSERT_EQ(2u, pins.size()) << p.text;
            const double axes[2] = {2000.0 / 3, 4000.0 / 3};
            int k = 0;
            for (auto& [x, ys] : pins) {
                EXPECT_NEAR(axes[k++], x, 0.01) << p.text;
                EXPECT_EQ(2u, ys.size()) << file << " at " << x;
            }
        }
    }
    EXPECT_EQ(2, shelves);
    EXPECT_EQ(2, sides);
}

// A partition between the bottom and the top, joined at each end by the preset's two DO-S8 bolts screwed
// into SO-8 sockets with no cam: each end of the partition takes its bolts' holes, 5 across and 24 deep (how
// far the catalogue says the bolt reaches into the board), 50 from the front and from the back; the bottom's
// and the top's inner faces take the sockets' holes, 10 across and 10 deep, where the bolts meet them (the
// same places along the joint) and across within the partition's footprint (800 wide with 19 mm sides, the
// partition 16 thick in the middle: from 373 to 389 on the 762 board).
TEST_F(FixedShelvesJobTest, APartitionsBoltsIntoSocketsAreDrilledInItsEndsAndInTheBottomAndTop)
{
    std::map<std::string, road::Program> programs;
    ASSERT_TRUE(Export(programs, LW_DATA_FOLDER, nullptr, kDividedWallCabinet, "Wall D"));
    std::vector<double> ends[2], sockets[2];  // along the depth: the partition's x 0 and 762 ends; bottom, top
    int partitions = 0;
    for (const auto& [file, p] : programs) {
        for (const auto& [a, b] : road::Meeting(p))
            ADD_FAILURE() << file << ": two holes run into each other: " << a.line << " and " << b.line;
        if (file.find("Mittelwand") != std::string::npos) {
            ++partitions;
            for (const road::EdgeHole& e : p.edges) {
                EXPECT_EQ(5, e.diameter) << file << " at " << e.x << "," << e.y;
                EXPECT_EQ(24, e.depth) << file << " at " << e.x << "," << e.y;
                ASSERT_TRUE(e.x == 0 || e.x == p.x) << file << " at " << e.x << "," << e.y;
                ends[e.x == 0 ? 0 : 1].push_back(e.y);
            }
        }
        const bool bottom = file.find("KbodenB") != std::string::npos, top = file.find("KbodenT") != std::string::npos;
        if (bottom || top)
            for (const road::Hole& h : p.holes)
                if (h.diameter == 10) {
                    EXPECT_EQ(10, h.depth) << file << ": " << h.line;
                    EXPECT_TRUE(h.x > 373 && h.x < 389) << file << ": " << h.line;
                    sockets[bottom ? 0 : 1].push_back(h.y);
                }
    }
    EXPECT_EQ(2, partitions);
    const std::vector<double> along = {50, 262};
    for (int k = 0; k < 2; ++k) {
        std::sort(ends[k].begin(), ends[k].end());
        std::sort(sockets[k].begin(), sockets[k].end());
        EXPECT_EQ(along, ends[k]) << "the partition's end at " << (k == 0 ? "x 0" : "x 762");
        EXPECT_EQ(along, sockets[k]) << (k == 0 ? "the bottom" : "the top");
    }
}
