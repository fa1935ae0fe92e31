// The fittings of the front division in the user jobs, run through lwhost as a user runs them: the
// plates, pins and lock of data/Drawings/Fronts.uiscript and the studs of the sample kitchen's tall
// cabinet, each listed in the drawing dump by its machining record's component and kind.

#include "HostFixture.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class FrontFittingsJobTest : public HostFixture {
protected:
    std::string RunJob(const fs::path& script, const std::string& name)
    {
        HostOptions options;
        options.pluginPath = LW_PLUGIN_PATH;
        options.programFolder = LW_DATA_FOLDER;
        options.userFolder = (userDir() / name).string();
        options.actions = {ModuleAction::kLoad};
        options.uiScript = script.string();
        options.uiLog = (userDir() / (name + ".log")).string();
        options.dumpDrawing = "-";
        std::ostringstream out, err;
        EXPECT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
        return out.str();
    }
};

size_t Count(const std::string& text, const std::string& what) { return CountIn(text, what); }

TEST_F(FrontFittingsJobTest, PlatesBesideTheHingesPinsInTheDrawerBoxAndALockInsteadOfAHandle)
{
    const std::string dump = RunJob(fs::path(LW_DATA_FOLDER) / "Drawings" / "Fronts.uiscript", "fronts");
    const std::string k = UnitSection(dump, "Unit-K"), l = UnitSection(dump, "Unit-L");
    ASSERT_FALSE(k.empty()) << dump;
    ASSERT_FALSE(l.empty()) << dump;
    // The door hinged on the middle side: two cups in the door, two plates on the side beside it.
    EXPECT_EQ(2u, Count(k, "code=DOBN kind=2"));
    EXPECT_EQ(2u, Count(k, "code=DOGP kind=9"));
    // Two pins at each end of the drawer box's front joints.
    EXPECT_EQ(4u, Count(k, "code=DUEB kind=16"));
    EXPECT_EQ(8u, Count(k, "code=VERB kind=0")) << "the connectors stay";
    // The middle side's rows on both faces; the plates are on the grid, so their holes stay in the rows.
    EXPECT_GE(Count(k, " kind=19"), 5u);
    // The drawer without a handle: its lock case and keeper from the lock library, each with its record.
    EXPECT_EQ(2u, Count(l, "code=SHKA kind=36"));
    EXPECT_EQ(1u, Count(l, "definition=\"LC-1-SYM\""));
    EXPECT_EQ(1u, Count(l, "definition=\"LKP-1-SYM\""));
    EXPECT_EQ(0u, Count(l, "Bar-Handle-128"));
    EXPECT_EQ(0u, Count(dump, "code=SHKA") - Count(l, "code=SHKA")) << "no other front has a lock";
}

TEST_F(FrontFittingsJobTest, TheTallKitchenCabinetsShelfStandsOnFourStuds)
{
    const std::string dump = RunJob(fs::path(LW_DATA_FOLDER) / "Drawings" / "Kitchen.uiscript", "kitchen");
    EXPECT_EQ(4u, Count(dump, "code=BOTR kind=3")) << "two studs at each end";
    const std::string tall = UnitSection(dump, "Tall-1");
    EXPECT_EQ(4u, Count(tall, "code=BOTR kind=3")) << dump.substr(0, 2000);
}

// Three doors 187 high, one above the other, whose favourite puts its 148 bar upright 60 from the top: the bar
// would reach 21 past the door's lower edge over the next door. Each is centred on its door instead.
TEST_F(FrontFittingsJobTest, AHandleLongerThanItsOffsetLeavesRoomForIsCentredOnItsDoor)
{
    const fs::path script = fs::path(LW_DATA_FOLDER).parent_path() / "tests" / "workshop" / "regressions" /
                            "ShortDoorsLongHandle.uiscript";
    // The wall unit of the three doors; the kitchen's other unit has bars of its own.
    const std::string dump = UnitSection(RunJob(script, "short-doors"), "Wall-1");
    ASSERT_FALSE(dump.empty());
    const std::regex at(R"(definition="Bar-Handle-128" at=\(([-0-9.]+),([-0-9.]+),([-0-9.]+)\))");
    std::vector<double> heights;
    for (auto i = std::sregex_iterator(dump.begin(), dump.end(), at); i != std::sregex_iterator(); ++i) {
        EXPECT_DOUBLE_EQ(258.5, std::stod((*i)[1])) << "40 in from the leaf's free edge";
        heights.push_back(std::stod((*i)[3]));
    }
    std::sort(heights.begin(), heights.end());
    // The doors stand from 1401.5, 1591.5 and 1781.5, each 187 high: the bars start 19.5 above their lower edges.
    EXPECT_EQ((std::vector<double>{1421, 1611, 1801}), heights) << dump.substr(0, 3000);
}

}  // namespace
