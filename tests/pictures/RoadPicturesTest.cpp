// The pictures and the page of each sample kitchen's road, looked at as a person would: every hole of
// every NC program at its place in the board's picture, every cabinet at its place in the plan, and the
// page opened in headless Chromium with every picture and link there and the kitchen's figures on it.

#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "KitchenRoad.h"
#include "ui/BoardPictures.h"
#include "ui/BoardProgram.h"

namespace fs = std::filesystem;

namespace {

const char* const kKitchens[] = {"Kitchen", "Workshop"};

struct Point {
    double x, y;
};

// The holes of a program as its text puts them, read here on its own: a drilling's "G81 X Y", the
// repeats of a grid ("G91 X32 L8" after it), an edge drilling's "G0 X Y Z" after its "(DRILL FROM ...)".
std::vector<Point> HolesOf(const std::string& text)
{
    static const std::regex drill(R"(^G81 X(-?[0-9.]+) Y(-?[0-9.]+))");
    static const std::regex repeat(R"(^G91 (?:X(-?[0-9.]+) ?)?(?:Y(-?[0-9.]+) ?)?L([0-9]+))");
    static const std::regex edge(R"(^G0 X(-?[0-9.]+) Y(-?[0-9.]+) Z)");
    std::vector<Point> holes;
    std::istringstream lines(text);
    bool afterDrill = false, edgeNext = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::smatch m;
        if (std::regex_search(line, m, drill)) {
            holes.push_back({std::stod(m[1]), std::stod(m[2])});
            afterDrill = true;
            continue;
        }
        if (afterDrill && std::regex_search(line, m, repeat)) {
            const Point first = holes.back();
            const double dx = m[1].matched ? std::stod(m[1]) : 0, dy = m[2].matched ? std::stod(m[2]) : 0;
            for (int k = 1; k <= std::stoi(m[3]); ++k)
                holes.push_back({first.x + dx * k, first.y + dy * k});
        } else if (edgeNext && std::regex_search(line, m, edge)) {
            holes.push_back({std::stod(m[1]), std::stod(m[2])});
        }
        afterDrill = false;
        edgeNext = line.rfind("(DRILL FROM ", 0) == 0 || (edgeNext && line.rfind("T", 0) == 0);
    }
    return holes;
}

class Picture {
public:
    explicit Picture(const fs::path& png) : fImage(cairo_image_surface_create_from_png(png.c_str())) {}
    ~Picture() { cairo_surface_destroy(fImage); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool Ok() const { return cairo_surface_status(fImage) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(fImage); }
    int Height() const { return cairo_image_surface_get_height(fImage); }
    uint32_t At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= Width() || y >= Height())
            return 0xffffff;
        const unsigned char* row = cairo_image_surface_get_data(fImage) + size_t(y) * size_t(cairo_image_surface_get_stride(fImage));
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xffffff;
    }
    bool IsMark(int x, int y) const
    {
        const uint32_t mark = (uint32_t(ui::kHoleCentreMark[0]) << 16) | (uint32_t(ui::kHoleCentreMark[1]) << 8) |
                              ui::kHoleCentreMark[2];
        return At(x, y) == mark;
    }

private:
    cairo_surface_t* fImage;
};

// What is wrong with the picture of the program's text: each hole whose centre mark is not within one
// pixel of where the program puts it.
std::vector<std::string> HoleFaults(const std::string& text, const fs::path& png)
{
    std::vector<std::string> faults;
    const Picture picture(png);
    if (!picture.Ok())
        return {png.string() + ": no picture"};
    const ui::ProgramPictureLayout layout = ui::LayOutProgramPicture(ui::ReadBoardProgram(text));
    if (picture.Width() != layout.width || picture.Height() != layout.height)
        faults.push_back("the picture is " + std::to_string(picture.Width()) + " x " + std::to_string(picture.Height()) +
                         ", the program's layout " + std::to_string(layout.width) + " x " + std::to_string(layout.height));
    for (const Point& hole : HolesOf(text)) {
        const double px = layout.PixelX(hole.x), py = layout.PixelY(hole.y);
        bool found = false;
        // A whole 3 x 3 mark whose middle is within a pixel of the hole's centre.
        for (int cy = int(std::floor(py)) - 1; cy <= int(std::floor(py)) + 1 && !found; ++cy)
            for (int cx = int(std::floor(px)) - 1; cx <= int(std::floor(px)) + 1 && !found; ++cx) {
                if (std::abs(cx + 0.5 - px) > 1 || std::abs(cy + 0.5 - py) > 1)
                    continue;
                bool whole = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        whole = whole && picture.IsMark(cx + dx, cy + dy);
                found = whole;
            }
        if (!found) {
            char what[160];
            std::snprintf(what, sizeof what, "hole X%g Y%g: no centre mark within a pixel of (%.1f, %.1f)", hole.x, hole.y,
                          px, py);
            faults.push_back(what);
        }
    }
    return faults;
}

std::vector<fs::path> ProgramsOf(const std::string& kitchen)
{
    std::vector<fs::path> programs;
    const fs::path nc = road::FixtureFolder(kitchen) / "NC";
    for (const auto& entry : fs::recursive_directory_iterator(nc))
        if (entry.is_regular_file() && entry.path().extension() == ".nc")
            programs.push_back(entry.path());
    std::sort(programs.begin(), programs.end());
    return programs;
}

fs::path Beside(const fs::path& program, const char* extension)
{
    fs::path p = program;
    return p.replace_extension(extension);
}

}  // namespace

TEST(RoadPicturesTest, EveryHoleOfEveryProgramIsAtItsPlaceInTheBoardsPicture)
{
    for (const char* kitchen : kKitchens) {
        SCOPED_TRACE(kitchen);
        const std::vector<fs::path> programs = ProgramsOf(kitchen);
        ASSERT_GT(programs.size(), 50u);
        size_t holes = 0;
        for (const fs::path& program : programs) {
            const std::string text = ReadFileBytes(program);
            ASSERT_TRUE(fs::exists(Beside(program, ".svg"))) << program;
            EXPECT_GT(fs::file_size(Beside(program, ".svg")), 1000u) << program;
            for (const std::string& fault : HoleFaults(text, Beside(program, ".png")))
                ADD_FAILURE() << program.string() << ": " << fault;
            holes += HolesOf(text).size();
        }
        // The kitchens drill: a check of no holes would pass on anything.
        EXPECT_GT(holes, 20 * programs.size() / 10) << holes;
    }
}

TEST(RoadPicturesTest, AHoleMovedInItsProgramIsNoLongerWhereThePictureShowsIt)
{
    for (const fs::path& program : ProgramsOf("Kitchen")) {
        std::string text = ReadFileBytes(program);
        const size_t at = text.find("\nG81 X");
        if (at == std::string::npos)
            continue;
        ASSERT_TRUE(HoleFaults(text, Beside(program, ".png")).empty()) << program;
        // The first drilling 5 mm further along X, and then a tenth of a pixel: the first is seen, the
        // second is within the pixel the check allows.
        const size_t number = at + 6, end = text.find(' ', number);
        const double x = std::stod(text.substr(number, end - number));
        const double scale = ui::LayOutProgramPicture(ui::ReadBoardProgram(text)).scale;
        std::string moved = text;
        moved.replace(number, end - number, std::to_string(x + 5));
        const std::vector<std::string> faults = HoleFaults(moved, Beside(program, ".png"));
        ASSERT_EQ(faults.size(), 1u) << program;
        EXPECT_NE(faults[0].find("hole X" + [&] {
            char t[32];
            std::snprintf(t, sizeof t, "%g", x + 5);
            return std::string(t);
        }()), std::string::npos) << faults[0];
        std::string nudged = text;
        nudged.replace(number, end - number, std::to_string(x + 0.1 / scale));
        EXPECT_TRUE(HoleFaults(nudged, Beside(program, ".png")).empty()) << program;
        return;
    }
    FAIL() << "no program of the kitchen drills";
}

TEST(RoadPicturesTest, ThePlanShowsEachCabinetAtItsDrawnPlace)
{
    // Each named plug-in object on the layer with a carcass record, at its matrix in the drawing's dump.
    // An object at the origin unturned has no matrix in the dump.
    static const std::regex plugin(R"re(^    #[0-9]+ plugin "([^"]+)"(?:.* matrix=([-0-9.e,]+))?)re");
    static const std::regex view(R"((^|\n)view plan size ([0-9]+) x ([0-9]+) scale ([0-9.]+) origin ([-0-9.]+) ([-0-9.]+))");
    for (const char* kitchen : kKitchens) {
        SCOPED_TRACE(kitchen);
        const fs::path folder = road::FixtureFolder(kitchen);
        std::istringstream dump(ReadFileBytes(folder / (std::string(kitchen) + "-dump.txt")));
        std::map<std::string, std::vector<double>> cabinets;
        std::string current;
        for (std::string line; std::getline(dump, line);) {
            std::smatch m;
            if (std::regex_search(line, m, plugin)) {
                current = m[1];
                std::vector<double> v;
                std::stringstream numbers(m[2].matched ? m[2].str() : std::string("1,0,0,0,1,0,0,0,1,0,0,0"));
                for (std::string n; std::getline(numbers, n, ',');)
                    v.push_back(std::stod(n));
                if (v.size() == 12)
                    cabinets[current] = v;
            } else if (line.rfind("    #", 0) == 0) {
                current.clear();
            } else if (!current.empty() && line.find("record=BOXX/") != std::string::npos) {
                cabinets[current].push_back(1);  // marked a cabinet
                current.clear();
            }
        }
        std::erase_if(cabinets, [](const auto& c) { return c.second.size() != 13; });
        ASSERT_GE(cabinets.size(), 6u);

        const std::string index = ReadFileBytes(folder / "Pictures" / "pictures.txt");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(index, m, view)) << index;
        const double scale = std::stod(m[4]), left = std::stod(m[5]), bottom = std::stod(m[6]);
        const Picture plan(folder / "Pictures" / "plan.png");
        ASSERT_TRUE(plan.Ok());
        EXPECT_EQ(plan.Width(), std::stoi(m[2]));
        for (const auto& [name, v] : cabinets) {
            SCOPED_TRACE(name);
            EXPECT_NE(index.find("label \"" + name + "\""), std::string::npos) << index;
            // A point 30 in from the cabinet's left side and 100 behind its front, placed as the cabinet
            // is, lies on what the plan paints; and so does a point 30 in from its right side... the
            // cabinet's own frame has x along its width and y to its back.
            const double lx = 30, ly = 100;
            const double x = v[9] + lx * v[0] + ly * v[3], y = v[10] + lx * v[1] + ly * v[4];
            const int px = int(left + x * scale), py = int(bottom - y * scale);
            EXPECT_NE(plan.At(px, py), 0xffffffu) << "nothing painted at (" << x << ", " << y << "), pixel " << px << ", " << py;
        }
    }
}

namespace {

// Each named top-level plug-in object of the dump: the world z range of its side walls (its 3-D polygons
// of class 2, raised by its matrix, which only turns about z) and its x.
struct Height {
    double x = 0, bottom = 1e300, top = -1e300;
};

std::map<std::string, Height> SideHeights(const std::string& dumpText)
{
    static const std::regex object(R"re(^    #[0-9]+ (\w+)(?: "([^"]+)")?)re");
    static const std::regex matrix(R"(matrix=([-0-9.e,]+))");
    static const std::regex vertex(R"(\([-0-9.e]+,[-0-9.e]+,([-0-9.e]+)\))");
    std::map<std::string, Height> out;
    std::istringstream dump(dumpText);
    std::string current;
    double z0 = 0;
    for (std::string line; std::getline(dump, line);) {
        std::smatch m;
        if (std::regex_search(line, m, object)) {
            current = m[1] == "plugin" ? m[2].str() : std::string();
            z0 = 0;
            double x0 = 0;
            if (std::regex_search(line, m, matrix)) {
                std::vector<double> v;
                std::stringstream numbers(m[1].str());
                for (std::string n; std::getline(numbers, n, ',');)
                    v.push_back(std::stod(n));
                if (v.size() == 12)
                    x0 = v[9], z0 = v[11];
            }
            if (!current.empty())
                out[current].x = x0;
        } else if (!current.empty() && line.find("polygon3d class=2 ") != std::string::npos) {
            Height& h = out[current];
            for (std::sregex_iterator i(line.begin(), line.end(), vertex), end; i != end; ++i) {
                const double z = z0 + std::stod((*i)[1]);
                h.bottom = std::min(h.bottom, z);
                h.top = std::max(h.top, z);
            }
        }
    }
    return out;
}

struct KindHeight {
    const char* kitchen;
    const char* cabinet;
    double bottom, top;  // of its sides: a 100 plinth below the base and tall units
};

// Base and tall units on the floor, the wall unit at its insertion height with its top meeting the tall
// unit's.
const KindHeight kKindHeights[] = {
    {"Kitchen", "Base-1", 100, 820},  {"Kitchen", "Sink", 100, 820},   {"Kitchen", "Wall-1", 1380, 2100},
    {"Kitchen", "Tall-1", 100, 2100}, {"Kitchen", "Wardrobe", 100, 2100}, {"Workshop", "Tall", 100, 2200},
    {"Workshop", "Door-Left", 100, 880},
};

}  // namespace

TEST(RoadPicturesTest, TheDrawingPutsEachKindOfCabinetAtItsHeight)
{
    std::map<std::string, std::map<std::string, Height>> kitchens;
    for (const KindHeight& k : kKindHeights) {
        SCOPED_TRACE(std::string(k.kitchen) + " " + k.cabinet);
        if (!kitchens.count(k.kitchen))
            kitchens[k.kitchen] = SideHeights(ReadFileBytes(road::FixtureFolder(k.kitchen) / (std::string(k.kitchen) + "-dump.txt")));
        const auto& heights = kitchens[k.kitchen];
        const auto found = heights.find(k.cabinet);
        ASSERT_NE(found, heights.end());
        EXPECT_NEAR(found->second.bottom, k.bottom, 0.01);
        EXPECT_NEAR(found->second.top, k.top, 0.01);
    }
    // The kitchen's worktop (the unnamed plug-in object, a 40 mm extrude) lies on the base units' tops.
    const std::string dump = ReadFileBytes(road::FixtureFolder("Kitchen") / "Kitchen-dump.txt");
    static const std::regex worktop(R"re(\n    #[0-9]+ plugin selected matrix=[-0-9.e,]+,([-0-9.e]+) path=[^\n]*\n(?:      [^\n]*\n)*?        #[0-9]+ extrude bottom=0 top=40)re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(dump, m, worktop));
    EXPECT_NEAR(std::stod(m[1]), 820, 0.01);
}

TEST(RoadPicturesTest, TheFrontShowsEachCabinetAtItsHeight)
{
    static const std::regex view(R"((^|\n)view front size ([0-9]+) x ([0-9]+) scale ([0-9.]+) origin ([-0-9.]+) ([-0-9.]+))");
    std::map<std::string, std::map<std::string, Height>> kitchens;
    for (const KindHeight& k : kKindHeights) {
        SCOPED_TRACE(std::string(k.kitchen) + " " + k.cabinet);
        const fs::path folder = road::FixtureFolder(k.kitchen);
        if (!kitchens.count(k.kitchen))
            kitchens[k.kitchen] = SideHeights(ReadFileBytes(folder / (std::string(k.kitchen) + "-dump.txt")));
        const auto& heights = kitchens[k.kitchen];
        const std::string index = ReadFileBytes(folder / "Pictures" / "pictures.txt");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(index, m, view)) << index;
        const double scale = std::stod(m[4]), left = std::stod(m[5]), floor = std::stod(m[6]);
        const Picture front(folder / "Pictures" / "front.png");
        ASSERT_TRUE(front.Ok());
        ASSERT_EQ(front.Height(), std::stoi(m[3]));
        const double x = heights.at(k.cabinet).x + 10;  // in its left side
        // Painted 30 above the bottom of its sides and 30 below their top; under a wall unit the wall is
        // bare down to the worktop.
        for (const double z : {k.bottom + 30, k.top - 30}) {
            const int px = int(left + x * scale), py = int(floor - z * scale);
            EXPECT_NE(front.At(px, py), 0xffffffu) << "nothing painted at x " << x << ", z " << z << ", pixel " << px << ", " << py;
        }
        if (k.bottom > 1000) {
            const double z = k.bottom - 30;
            const int px = int(left + x * scale), py = int(floor - z * scale);
            EXPECT_EQ(front.At(px, py), 0xffffffu) << "painted at x " << x << ", z " << z << ", pixel " << px << ", " << py;
        }
    }
}

namespace {

std::string Chromium()
{
    for (const char* name : {"chromium", "chromium-browser"}) {
        const std::string probe = std::string("command -v ") + name + " >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0)
            return name;
    }
    return {};
}

std::string Decoded(const std::string& link)
{
    std::string out;
    for (size_t i = 0; i < link.size(); ++i) {
        if (link[i] == '%' && i + 2 < link.size()) {
            out += char(std::stoi(link.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += link[i];
        }
    }
    return out;
}

std::string Unescaped(std::string text)
{
    for (const auto& [entity, c] : std::vector<std::pair<std::string, std::string>>{
             {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#x27;", "'"}})
        for (size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, entity.size(), c);
    return text;
}

}  // namespace

TEST(RoadPicturesTest, EachKitchensPageOpensInABrowserWithEveryPictureLinkAndFigure)
{
    const std::string chromium = Chromium();
    if (chromium.empty())
        GTEST_SKIP() << "chromium is not installed (scripts/setup-deps installs it): the pages are not opened";
    for (const char* kitchen : kKitchens) {
        SCOPED_TRACE(kitchen);
        const fs::path folder = road::FixtureFolder(kitchen);
        const fs::path page = folder / (std::string(kitchen) + ".html");
        ASSERT_TRUE(fs::exists(page));
        const std::string html = ReadFileBytes(page);
        EXPECT_EQ(html.find("<script"), std::string::npos);
        EXPECT_EQ(html.find("http:"), std::string::npos);
        EXPECT_EQ(html.find("https:"), std::string::npos);

        // Every picture and link is a file of the folder, every picture one a browser can show.
        static const std::regex reference(R"re((src|href)="([^"]*)")re");
        size_t pictures = 0, links = 0;
        std::set<std::string> seen;
        for (auto it = std::sregex_iterator(html.begin(), html.end(), reference); it != std::sregex_iterator(); ++it) {
            const std::string target = Decoded(Unescaped((*it)[2]));
            if (target.empty() || target[0] == '#' || !seen.insert(target).second)
                continue;
            const fs::path file = folder / target;
            EXPECT_TRUE(fs::is_regular_file(file) || fs::is_directory(file)) << target;
            if ((*it)[1] == "src") {
                ++pictures;
                const Picture picture(file);
                EXPECT_TRUE(picture.Ok() && picture.Width() > 100) << target;
            } else {
                ++links;
            }
        }
        EXPECT_GT(pictures, 3 + ProgramsOf(kitchen).size() - 1);
        EXPECT_GT(links, pictures);

        // The page as Chromium reads it, and a screenshot of it.
        TempFolder profile;
        const fs::path dom = profile.path() / "dom.html", shot = profile.path() / "page.png";
        const std::string flags = " --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking"
                                  " --disable-component-update --disable-sync --user-data-dir='" +
                                  (profile.path() / "user").string() + "'" + (::geteuid() == 0 ? " --no-sandbox" : "");
        const std::string url = "'file://" + page.string() + "'";
        ASSERT_EQ(std::system((chromium + flags + " --dump-dom " + url + " > '" + dom.string() + "' 2>/dev/null").c_str()), 0);
        ASSERT_EQ(std::system((chromium + flags + " --window-size=1400,2000 --screenshot='" + shot.string() + "' " + url +
                               " >/dev/null 2>&1").c_str()), 0);
        const Picture screenshot(shot);
        ASSERT_TRUE(screenshot.Ok());
        EXPECT_EQ(screenshot.Width(), 1400);
        // The screenshot shows the pictures: the plan's boards are not the page's white.
        size_t painted = 0;
        for (int y = 0; y < screenshot.Height(); y += 4)
            for (int x = 0; x < screenshot.Width(); x += 4)
                painted += screenshot.At(x, y) != 0xffffff;
        EXPECT_GT(painted, size_t(screenshot.Width() * screenshot.Height() / 16 / 20));
        const std::string text = Unescaped(ReadFileBytes(dom));

        // Every unit of the unit list by its name, and every figure of the road's summary.
        std::istringstream units(ReadFileBytes(folder / "Lists" / ("List (Unit) - " + std::string(kitchen) + ".csv")));
        size_t named = 0;
        for (std::string line; std::getline(units, line);) {
            std::smatch m;
            if (std::regex_search(line, m, std::regex(R"(^[0-9]+,([^,]+),)"))) {
                EXPECT_NE(text.find(">" + m[1].str() + "<"), std::string::npos) << m[1];
                ++named;
            }
        }
        EXPECT_GE(named, 6u);
        std::istringstream report(road::FixtureReport(kitchen));
        bool inSummary = false;
        size_t figures = 0;
        for (std::string line; std::getline(report, line);) {
            if (line == "summary:") {
                inSummary = true;
                continue;
            }
            if (inSummary && line.empty())
                break;
            std::smatch m;
            if (inSummary && std::regex_search(line, m, std::regex(R"(^  [a-zA-Z ]+:\s+(.*)$)"))) {
                EXPECT_NE(text.find(m[1].str()), std::string::npos) << m[1];
                ++figures;
            }
        }
        EXPECT_EQ(figures, 7u);
    }
}
