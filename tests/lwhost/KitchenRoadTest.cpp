// scripts/kitchen-road, the main road of scripts/run: the sample kitchen drawn once and its lists, costing,
// parts export and NC programs made from it, with the report of every file written and every question
// answered; a road whose steps fail says which and ends with status 1.

#include "HostFixture.h"

#include "KitchenRoad.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <vector>
#include <regex>
#include <string>

namespace fs = std::filesystem;
using road::RoadRun;
using road::RunKitchenRoad;

namespace {

bool HasNCProgram(const fs::path& folder)
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->path().extension() == ".nc" && fs::file_size(it->path(), ec) > 0)
            return true;
    return false;
}

}  // namespace

TEST(KitchenRoadTest, TheSampleRoadWritesEveryOutputAndReportsOnlyThisRunsFiles)
{
    TempFolder root;
    const fs::path out = root.path() / "lwuser";
    const RoadRun first = RunKitchenRoad(LW_LWHOST_PATH, out);
    ASSERT_EQ(0, first.status) << first.report;
    EXPECT_EQ(std::string::npos, first.report.find("FAILED")) << first.report;

    // One drawing, and each output made from it.
    for (const char* file : {"Kitchen.lwd", "Kitchen-dump.txt", "Lists/List (Cutting List) - Kitchen.csv",
                             "Lists/List (Cutting List) - Kitchen.xlsx", "Lists/List (Boards) - Kitchen.csv",
                             "Lists/List (Edging - Total) - Kitchen.csv", "Costing/Costing (Summary) - Kitchen.csv",
                             "Kitchen parts.csv", "Kitchen-layout.lwd"})
        EXPECT_GT(fs::file_size(out / file), 0u) << file;
    EXPECT_TRUE(HasNCProgram(out / "NC")) << first.report;
    // "Tall 1"'s right scribe from the scribes preset "Right 40": a 19 mm board 2000 x 40, edged on its long
    // sides, in the cutting list and with its own NC program.
    const std::string cutting = ReadFileBytes(out / "Lists/List (Cutting List) - Kitchen.csv");
    EXPECT_NE(std::string::npos,
              cutting.find(",Chipboard white 19 mm,1,2000.0,40.0,19.0,Chipboard white 19 mm,KA1/KA1//, ,Tall 1,"))
        << cutting;
    bool scribeProgram = false;
    for (const auto& entry : fs::directory_iterator(out / "NC" / "Kitchen" / "Tall 1"))
        if (entry.path().filename().string().find("Blende-rechts") != std::string::npos)
            scribeProgram = scribeProgram || ReadFileBytes(entry.path()).find("(SIZE 40.00 X 2000.00 X 19.00 MATERIAL "
                                                                              "SP-W19") != std::string::npos;
    EXPECT_TRUE(scribeProgram) << "no NC program of the right scribe under NC/Kitchen/Tall 1";
    // The unit list marks the cabinets' scribes: only "Tall 1" has one.
    {
        std::istringstream units(ReadFileBytes(out / "Lists/List (Unit) - Kitchen.csv"));
        std::vector<std::vector<std::string>> rows;
        for (std::string line; std::getline(units, line);) {
            std::vector<std::string> cells;
            std::istringstream cellsIn(line);
            for (std::string cell; std::getline(cellsIn, cell, ',');)
                cells.push_back(cell);
            rows.push_back(cells);
        }
        size_t unitC = 0, scribeC = 0;
        std::map<std::string, std::string> scribe;
        for (const auto& row : rows) {
            const auto at = [&row](const char* name) {
                return size_t(std::find(row.begin(), row.end(), name) - row.begin());
            };
            if (at("Scribe") < row.size())
                unitC = at("Unit"), scribeC = at("Scribe");
            else if (scribeC > 0 && scribeC < row.size())
                scribe[row[unitC]] = row[scribeC];
        }
        EXPECT_EQ("X", scribe["Tall 1"]);
        EXPECT_EQ("'-", scribe["Base 1"]);
        // The six cabinets and the worktop, a unit of its own without a name.
        EXPECT_EQ(7u, scribe.size());
    }

    // The sink SK-800 set into the worktop over "Sink" by the tool "Worktop Accessories": its accessory
    // record on the worktop, its symbol at the centre click less half its size, its template cut out.
    const std::string dump = ReadFileBytes(out / "Kitchen-dump.txt");
    const size_t record = dump.find("data tag=LWAO");
    ASSERT_NE(std::string::npos, record) << "no accessory record";
    EXPECT_NE(std::string::npos, dump.substr(record, dump.find('\n', record) - record).find("534B2D383030"))
        << "the record names SK-800";
    EXPECT_NE(std::string::npos, dump.find("definition=\"SK-800\" at=(1500,5,40)"));
    const size_t sink = dump.find("symboldef \"SK-800\"");
    ASSERT_NE(std::string::npos, sink);
    EXPECT_NE(std::string::npos, dump.substr(sink, 200).find("extrude bottom=-300 top=-100"))
        << "the sink's box hangs under the worktop's top";
    // The companion's contour stands at its lower left corner, 20 in from the sink's: cut from the worktop's
    // body at 1520, 25 on its top.
    const size_t cut = dump.find("plugin matrix=1,0,0,0,1,0,0,0,1,1520,25,40 path=");
    ASSERT_NE(std::string::npos, cut) << "the companion's contour, cut from the worktop's body";
    EXPECT_NE(std::string::npos, dump.substr(cut, 600).find("polygon closed vertices=(0,0) (760,0) (760,460) (0,460)"))
        << "the cut-out is 760 x 460";
    const std::string kitchenUi = ReadFileBytes(out / "Road" / "02-Kitchen-ui.txt");
    for (const char* line : {"dialog ZubehoerAuswahlDialog \"Select accessory...\"",
                             "tool Worktop Accessories: add point (2300,255,0) -> 8"})
        EXPECT_NE(std::string::npos, kitchenUi.find(line)) << line;

    // The project export and the exchange database, each cabinet's parts in it under the ERP's position.
    EXPECT_GT(fs::file_size(out / "Project" / "projekt.inf"), 0u);
    const std::string exchange = ReadFileBytes(out / "Exchange" / "exchange.txt");
    for (const char* unit : {"Base 1 | P-1002 | 1 | ", "Wardrobe | P-1002 | 1 | "})
        EXPECT_NE(std::string::npos, exchange.find(unit)) << unit << "\n" << exchange;

    // The summary at the end takes its figures from the outputs it names.
    {
        const auto summary = [&first](const std::string& label) {
            const size_t at = first.report.find("\n  " + label + ":");
            return at == std::string::npos ? std::string()
                                           : first.report.substr(at + 3, first.report.find('\n', at + 1) - at - 3);
        };
        size_t programs = 0;
        for (const auto& entry : fs::recursive_directory_iterator(out / "NC"))
            programs += entry.path().extension() == ".nc";
        EXPECT_EQ(0u, summary("NC programs").find("NC programs:   " + std::to_string(programs) + " in "))
            << first.report;
        EXPECT_EQ(0u, summary("cabinets").find("cabinets:      6 ")) << first.report;
        const std::string costing = ReadFileBytes(out / "Costing/Costing (Summary) - Kitchen.csv");
        std::smatch total;
        ASSERT_TRUE(std::regex_search(costing, total, std::regex("\nTotal Sales Price,,([0-9.]+),")));
        EXPECT_EQ(0u, summary("total cost").find("total cost:    " + total[1].str() + " ")) << first.report;
        const std::string edges = ReadFileBytes(out / "Lists/List (Edging - Total) - Kitchen.csv");
        std::smatch edged;
        ASSERT_TRUE(std::regex_search(edges, edged, std::regex("\nTotal,,,,,([0-9.]+),")));
        char metres[32];
        std::snprintf(metres, sizeof metres, "%.2f m", std::stod(edged[1]) / 1000);
        EXPECT_EQ(0u, summary("edge metres").find(std::string("edge metres:   ") + metres)) << first.report;
    }

    // The report names each file with its size and first lines, and each question with its answer.
    const std::regex partsLine("\n  lwuser/Kitchen parts\\.csv \\(" +
                               std::to_string(fs::file_size(out / "Kitchen parts.csv")) +
                               " bytes, [1-9][0-9]* lines\\)\n      Item;Part;");
    EXPECT_TRUE(std::regex_search(first.report, partsLine)) << first.report;
    EXPECT_NE(std::string::npos, first.report.find("NCExport: alert [question] ")) << first.report;
    EXPECT_NE(std::string::npos, first.report.find("| answer 1 (scripted)")) << first.report;

    // A second road in the same folder: the earlier run's files are gone, none of them is reported.
    fs::create_directories(out / "NC" / "Old");
    {
        std::FILE* stale = std::fopen((out / "NC" / "Old" / "stale.nc").c_str(), "w");
        ASSERT_NE(nullptr, stale);
        std::fputs("%stale\n", stale);
        std::fclose(stale);
    }
    const RoadRun second = RunKitchenRoad(LW_LWHOST_PATH, out);
    ASSERT_EQ(0, second.status) << second.report;
    EXPECT_FALSE(fs::exists(out / "NC" / "Old"));
    EXPECT_EQ(std::string::npos, second.report.find("stale")) << second.report;
    EXPECT_NE(std::string::npos, second.report.find("  lwuser/Kitchen.lwd (")) << second.report;
}

TEST(KitchenRoadTest, FailingStepsAreNamedAndTheRoadEndsWithStatusOne)
{
    // An lwhost that fails every run: each step says so, the road still runs them all.
    TempFolder root;
    const RoadRun run = RunKitchenRoad("/bin/false", root.path() / "out");
    EXPECT_EQ(1, run.status) << run.report;
    for (const char* step : {"01-CheckProgramFolders: FAILED", "02-Kitchen: FAILED (lwhost exit status 1; not written: "
                                                               "Kitchen.lwd Kitchen-dump.txt)",
                             "03-CuttingListAssignment: FAILED", "07-CoveringsList: FAILED",
                             "12-PartsExport: FAILED", "14-NCExport: FAILED",
                             "15-Dynalog: FAILED (lwhost exit status 1; not written: Dynalog.lwd)",
                             "16-DynalogRebuild: FAILED", "17-FramePane: FAILED", "18-WorktopPane: FAILED",
                             "19-ProjectExport: FAILED (lwhost exit status 1; not written: Project/projekt.inf)",
                             "20-ExchangeDatabase: FAILED"})
        EXPECT_NE(std::string::npos, run.report.find(step)) << step << "\n" << run.report;
    EXPECT_NE(std::string::npos, run.report.find("kitchen road: 20 step(s) failed: 01-CheckProgramFolders"))
        << run.report;
}
