// A UI script's `point` into the front editor's drawing selects the segment under it whatever the cabinet's
// size: each cabinet of the table is drawn through its main dialog and the editor, the point of one of its
// segments is worked out as docs/fronts.md tells a script author (the front fitted into the drawing inside
// 10-pixel margins, its bottom-left corner at pixel (10, 470) of control 8684, y upwards), and the door or
// drawer dialog opened from the Front page must edit that segment and no other.

#include "HostFixture.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "SampleJobs.h"

namespace {

class FrontEditorPointJobTest : public HostFixture {};

// The pixel of control 8684 at a front point (x from the front's left, y up from its bottom) at zoom
// 100%, as "Pointing into the front editor's drawing" in docs/fronts.md has it.
struct Pixel {
    long x, y;
};
Pixel DrawingPixel(double width, double height, double x, double y)
{
    const double scale = std::min(500 / width, 460 / height);
    return {std::lround(10 + x * scale), std::lround(470 - y * scale)};
}

struct Case {
    const char* name;
    const char* favourite;  // of the main dialog
    double width, height;
    // The editor's lines that make the fronts; the point follows them in the same run, or with `again`
    // in the editor opened again from the main dialog.
    std::string layout;
    bool again;
    double x, y;  // the middle of the segment pointed at
    int segment;  // its number in the front code
    bool drawer;
};

// The Division page: n segments, horizontal with fixed shelves or without, or vertical with dividers,
// each with a new door or drawer.
std::string Divide(int n, const char* direction, const char* front)
{
    return "set 6482 " + std::to_string(n) + "\n  " + direction + "\n  check " + front + " 1\n  click 7045";
}
constexpr const char* kShelves = "click 7489\n  click 9179";
constexpr const char* kNoShelves = "click 7489\n  click 9954";
constexpr const char* kDividers = "click 7493\n  click 9599";
constexpr const char* kDoor = "7743";
constexpr const char* kDrawer = "7772";

const std::vector<Case>& Cases()
{
    // The drawer under a door, the door over a drawer, the right of three columns, the middle of three
    // doors, the second of four drawers from the top, a tall cabinet's drawer under two doors.
    static const std::vector<Case> cases = {
        {"Narrow", "Base unit", 400, 720, "select 8696 \"Door over drawer\"", true, 200, 100, 1, true},
        {"Wide", "Base unit", 900, 720, "select 8696 \"Door over drawer\"", true, 450, 460, 2, false},
        {"Columns", "Base unit", 1200, 720, Divide(3, kDividers, kDoor), false, 1000, 360, 3, false},
        {"Doors", "Tall unit", 600, 2000, Divide(3, kShelves, kDoor), false, 300, 1000, 2, false},
        {"Drawers", "Base unit", 600, 720, Divide(4, kNoShelves, kDrawer), false, 300, 450, 3, true},
        {"Tall", "Tall unit", 450, 2000, "select 8696 \"Kitchen two doors over drawer\"", true, 225, 125, 1,
         true},
    };
    return cases;
}

// The cabinet drawn through its main dialog and the editor, then the point and the Front page's door or
// drawer dialog, where the left gap becomes 7.
std::string Script(const Case& c)
{
    const Pixel p = DrawingPixel(c.width, c.height, c.x, c.y);
    std::ostringstream s;
    s << "place \"LW KM PIO\" 0 0 0 " << c.name << "\npalette select " << c.name
      << "\npalette dblclick\ndialog #11217\n  select 9604 \"" << c.favourite << "\"\n  set 7042 " << c.width
      << "\n  set 9012 " << c.height << "\n  click 9539\n  ok\ndialog #11197\n  " << c.layout << "\n";
    if (c.again)
        s << "  ok\npalette dblclick\ndialog #11217\n  click 9539\n  ok\ndialog #11197\n";
    s << "  point 8684 " << p.x << " " << p.y << "\n  tab 8638 1\n  click " << (c.drawer ? 7771 : 7741) << "\n  ok\n"
      << (c.drawer ? "dialog #11141\n  set 8811 7\n  ok\n" : "dialog #11229\n  set 7531 7\n  ok\n");
    return s.str();
}

// The segments of a front code by their numbers: each from its "[n 'name']" to the next one.
std::vector<std::pair<int, std::string>> Segments(const std::string& code)
{
    const std::regex header("\\[([0-9]+) '[^']*'\\]");
    std::vector<std::pair<int, std::string>> segments;
    std::vector<std::pair<int, size_t>> starts;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), header); it != std::sregex_iterator(); ++it)
        starts.emplace_back(std::stoi((*it)[1]), size_t(it->position()));
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t end = i + 1 < starts.size() ? starts[i + 1].second : code.size();
        segments.emplace_back(starts[i].first, code.substr(starts[i].second, end - starts[i].second));
    }
    return segments;
}

// The transcript's failure lines (a click on a disabled "Door..." after a point that missed, a dialog that
// never opened).
std::string Failures(const std::string& log)
{
    std::istringstream lines(log);
    std::string line, failures;
    while (std::getline(lines, line))
        if (line.find("FAILURE") != std::string::npos)
            failures += line + "\n";
    return failures;
}

TEST_F(FrontEditorPointJobTest, APointAtASegmentsMiddleOpensThatSegmentsDialogForEveryCabinetSize)
{
    // The left gap of 7 of the door or drawer front is in the front code of the segment pointed at, and
    // in no other segment's.
    const std::regex gap("\\) 1 (li |re )?7 ");
    for (const Case& c : Cases()) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(int(c.width)) + " x " + std::to_string(int(c.height)));
        const std::filesystem::path script = userDir() / (std::string(c.name) + ".uiscript");
        WriteFileBytes(script, Script(c));
        HostOptions options = SampleJob(userDir() / c.name);
        options.actions = {ModuleAction::kLoad};
        options.uiScript = script.string();
        options.uiLog = (userDir() / (std::string(c.name) + ".log")).string();
        options.dumpDrawing = "-";
        std::ostringstream out, err;
        EXPECT_EQ(0, RunHostJobApart(options, out, err)) << err.str() << Failures(ReadFileBytes(options.uiLog));
        const std::vector<std::string> codes = FrontCodes(out.str());
        ASSERT_EQ(1u, codes.size()) << out.str();
        std::vector<int> edited;
        for (const auto& [number, text] : Segments(codes[0]))
            if (std::regex_search(text, gap))
                edited.push_back(number);
        EXPECT_EQ(std::vector<int>{c.segment}, edited) << codes[0];
    }
}

}  // namespace
