// What scripts/kitchen-road wrote for each sample kitchen (the fixture's roads): one drawing named after its
// script and each output made from it, and the report's summary taking its figures from the outputs it
// names; on the sample kitchen also its scribe, sink and exchange database; and a second road in a folder
// of an earlier one removes that road's files and reports only its own.

#include "HostFixture.h"

#include "KitchenRoad.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using road::FixtureFolder;
using road::FixtureReport;
using road::RoadRun;
using road::RunKitchenRoad;

namespace {

size_t NCPrograms(const fs::path& folder)
{
    size_t programs = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        programs += it->path().extension() == ".nc" && fs::file_size(it->path(), ec) > 0;
    return programs;
}

// A line of the report's summary ("cabinets:      6 (...)"), from its label.
std::string Summary(const std::string& report, const std::string& label)
{
    const size_t at = report.find("\n  " + label + ":");
    return at == std::string::npos ? std::string() : report.substr(at + 3, report.find('\n', at + 1) - at - 3);
}

class KitchenRoadOutputsTest : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(KitchenRoadOutputsTest, TheRoadWritesEveryOutputNamedAfterTheDrawingAndSumsThemUp)
{
    const std::string kitchen = GetParam();
    const fs::path out = FixtureFolder(kitchen);
    const std::string report = FixtureReport(kitchen);
    EXPECT_EQ(std::string::npos, report.find("FAILED")) << report;
    EXPECT_NE(std::string::npos, report.find("\nkitchen road: every step done")) << report;

    // One drawing, and each output made from it.
    for (const std::string& file :
         {kitchen + ".lwd", kitchen + "-dump.txt", "Lists/List (Cutting List) - " + kitchen + ".csv",
          "Lists/List (Cutting List) - " + kitchen + ".xlsx", "Lists/List (Boards) - " + kitchen + ".csv",
          "Lists/List (Edging - Total) - " + kitchen + ".csv", "Lists/List (Functional Hardware) - " + kitchen + ".csv",
          "Costing/Costing (Summary) - " + kitchen + ".csv", kitchen + " parts.csv", kitchen + "-layout.lwd",
          std::string("Project/projekt.inf"), std::string("Exchange/exchange.txt")}) {
        std::error_code ec;
        EXPECT_GT(fs::file_size(out / file, ec), 0u) << file;
    }
    const size_t programs = NCPrograms(out / "NC");
    EXPECT_GT(NCPrograms(out / "NC" / kitchen), 0u) << "no NC program under NC/" << kitchen;
    EXPECT_EQ(programs, NCPrograms(out / "NC" / kitchen)) << "NC programs outside NC/" << kitchen;

    // The summary at the end takes its figures from the outputs it names.
    EXPECT_EQ(0u, Summary(report, "NC programs").find("NC programs:   " + std::to_string(programs) + " in ")) << report;
    const std::string dump = ReadFileBytes(out / (kitchen + "-dump.txt"));
    size_t cabinets = 0;
    for (size_t at = dump.find("record=BOXX/"); at != std::string::npos; at = dump.find("record=BOXX/", at + 1))
        ++cabinets;
    EXPECT_EQ(0u, Summary(report, "cabinets").find("cabinets:      " + std::to_string(cabinets) + " ")) << report;
    // The drawing's account gives each cabinet one line under its name, with its carcass: a plug-in object
    // inside a cabinet (a framed door's frame) is no cabinet of its own, a unit without an object name
    // (drawn on a polygon) goes by its own.
    size_t cabinetLines = 0;
    const std::regex cabinetLine("\n  cabinet (\"[^\"]+\")[^:\n]*:([^\n]*(\n      [^\n]*)*)");
    for (auto line = std::sregex_iterator(report.begin(), report.end(), cabinetLine); line != std::sregex_iterator();
         ++line) {
        ++cabinetLines;
        EXPECT_NE(std::string::npos, (*line)[2].str().find("LW-KseiteL")) << (*line)[0];
    }
    EXPECT_EQ(cabinets, cabinetLines) << report;
    EXPECT_EQ(std::string::npos, report.find("\n  cabinet selected")) << report;
    const std::string costing = ReadFileBytes(out / ("Costing/Costing (Summary) - " + kitchen + ".csv"));
    std::smatch total;
    ASSERT_TRUE(std::regex_search(costing, total, std::regex("\nTotal Sales Price,,([0-9.]+),")));
    EXPECT_EQ(0u, Summary(report, "total cost").find("total cost:    " + total[1].str() + " ")) << report;
    const std::string edges = ReadFileBytes(out / ("Lists/List (Edging - Total) - " + kitchen + ".csv"));
    std::smatch edged;
    ASSERT_TRUE(std::regex_search(edges, edged, std::regex("\nTotal,,,,,([0-9.]+),")));
    char metres[32];
    std::snprintf(metres, sizeof metres, "%.2f m", std::stod(edged[1]) / 1000);
    EXPECT_EQ(0u, Summary(report, "edge metres").find(std::string("edge metres:   ") + metres)) << report;

    // The report names each file with its size and first lines, and each question with its answer.
    const std::regex partsLine("\n  " + kitchen + "/" + kitchen + " parts\\.csv \\(" +
                               std::to_string(fs::file_size(out / (kitchen + " parts.csv"))) +
                               " bytes, [1-9][0-9]* lines\\)\n      Item;Part;");
    EXPECT_TRUE(std::regex_search(report, partsLine)) << report;
    EXPECT_NE(std::string::npos, report.find("NCExport: alert [question] ")) << report;
    EXPECT_NE(std::string::npos, report.find("| answer 1 (scripted)")) << report;

    // The worktop's Object Info pane shown on the kitchen's worktop, wherever it stands in the drawing.
    std::string pane;
    for (const auto& entry : fs::directory_iterator(out / "Road"))
        if (entry.path().filename().string().find("-WorktopPane-ui.txt") != std::string::npos)
            pane = ReadFileBytes(entry.path());
    EXPECT_NE(std::string::npos, pane.find("palette \"LW Worktop\" of \"\" after preparation:")) << pane;
}

INSTANTIATE_TEST_SUITE_P(Kitchens, KitchenRoadOutputsTest, ::testing::Values("Kitchen", "Workshop", "Corner"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(KitchenRoadTest, TheSampleKitchensScribeSinkAndExchangeDatabase)
{
    const fs::path out = FixtureFolder("Kitchen");
    // "Tall 1"'s right scribe from the scribes preset "Right 40": a 19 mm board 2000 x 40, edged on its long
    // sides, in the cutting list and with its own NC program.
    const std::string cutting = ReadFileBytes(out / "Lists/List (Cutting List) - Kitchen.csv");
    EXPECT_NE(std::string::npos,
              cutting.find(",Chipboard white 19 mm,1,2000.0,40.0,19.0,Chipboard white 19 mm,KA2/KA2//, ,Tall 1,"))
        << cutting;
    bool scribeProgram = false;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(out / "NC" / "Kitchen" / "Tall 1", ec))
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
    const std::string exchange = ReadFileBytes(out / "Exchange" / "exchange.txt");
    for (const char* unit : {"Base 1 | P-1002 | 1 | ", "Wardrobe | P-1002 | 1 | "})
        EXPECT_NE(std::string::npos, exchange.find(unit)) << unit << "\n" << exchange;
}

// Every cabinet of the second kitchen is in the exchange database under the ERP's position (the road
// selects the dump's cabinets, not the sample's).
TEST(KitchenRoadTest, TheRoadTakesTheSecondKitchensOwnCabinetsAndWorktop)
{
    const fs::path out = FixtureFolder("Workshop");
    const std::string dump = ReadFileBytes(out / "Workshop-dump.txt");
    const std::string exchange = ReadFileBytes(out / "Exchange" / "exchange.txt");
    // The cabinets' unit names: the texts at 54 of their carcass records ("BOXX").
    int cabinets = 0;
    for (size_t at = dump.find("record=BOXX/"); at != std::string::npos; at = dump.find("record=BOXX/", at + 1)) {
        const size_t payload = dump.find(" payload=", at) + 9;
        std::string unit;
        for (size_t i = payload + 2 * 54; i + 1 < dump.size() && dump.compare(i, 2, "00") != 0 && unit.size() < 32; i += 2)
            unit += char(std::stoi(dump.substr(i, 2), nullptr, 16));
        ++cabinets;
        EXPECT_NE(std::string::npos, exchange.find("\n" + unit + " | P-1002 | 1 | ")) << unit << "\n" << exchange;
    }
    EXPECT_GT(cabinets, 0);
}

// A second road in the folder of an earlier one (a copy of the fixture's): the earlier run's files are gone
// (among them a program an earlier road wrote for another kitchen) and none of them is reported.
TEST(KitchenRoadTest, ASecondRoadInTheFolderReportsOnlyItsOwnFiles)
{
    TempFolder root;
    const fs::path out = root.path() / "lwuser";
    fs::copy(FixtureFolder("Kitchen"), out, fs::copy_options::recursive);
    WriteFileBytes(out / "NC" / "Old" / "stale.nc", "%stale\n");
    WriteFileBytes(out / "Road" / "written.txt", ReadFileBytes(out / "Road" / "written.txt") + "NC/Old/stale.nc\n");
    const RoadRun second = RunKitchenRoad(LW_LWHOST_PATH, out);
    ASSERT_EQ(0, second.status) << second.report;
    EXPECT_FALSE(fs::exists(out / "NC" / "Old"));
    EXPECT_EQ(std::string::npos, second.report.find("stale")) << second.report;
    EXPECT_NE(std::string::npos, second.report.find("  lwuser/Kitchen.lwd (")) << second.report;
    // The road's own files of the earlier run are not reported as this run's: each is listed once.
    EXPECT_EQ(second.report.find("  lwuser/Kitchen-dump.txt ("), second.report.rfind("  lwuser/Kitchen-dump.txt ("));
}
