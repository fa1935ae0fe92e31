// A wall cabinet hung at its insertion height keeps its carcass there when its corners are joined by
// connectors and wooden pins and it is rebuilt: the fittings drawn in its bottom and top reach beyond the
// boards, and were measured as the carcass, lifting it by a pin's reach.

#include "HostFixture.h"

#include <limits>
#include <regex>
#include <sstream>
#include <string>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kWallCabinet = R"(place "LW KM PIO" 0 0 0 Wall-J
palette select Wall-J
palette dblclick
dialog #11217
  select 9604 "Wall unit"
  set 10473 "Wall J"
  set 7042 800
  set 9012 800
  set 10816 320
  tab 10742 2
  set 7980 1400
  click 9539
  ok
)";

class InsertionHeightJobTest : public HostFixture {};

// The lowest and highest z of the carcass sides' faces (class of "LW-KseiteL") in a dump.
std::pair<double, double> SideHeights(const std::string& dump)
{
    std::smatch classes;
    std::string sideClass;
    if (std::regex_search(dump, classes, std::regex("([0-9]+)=\"LW-KseiteL\"")))
        sideClass = classes[1];
    double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
    const std::regex face("polygon3d class=" + sideClass + " [^\n]*vertices=([^\n]*)");
    const std::regex vertex("\\([-0-9.]+,[-0-9.]+,([-0-9.]+)\\)");
    for (auto f = std::sregex_iterator(dump.begin(), dump.end(), face); f != std::sregex_iterator(); ++f) {
        const std::string vertices = (*f)[1];
        for (auto v = std::sregex_iterator(vertices.begin(), vertices.end(), vertex); v != std::sregex_iterator(); ++v) {
            lo = std::min(lo, std::stod((*v)[1]));
            hi = std::max(hi, std::stod((*v)[1]));
        }
    }
    return {lo, hi};
}

TEST_F(InsertionHeightJobTest, AWallCabinetJoinedAtItsCornersStaysAtItsInsertionHeightWhenRebuilt)
{
    struct Case {
        const char* what;
        const char* after;
    };
    const Case cases[] = {
        {"as placed", ""},
        {"joined and rebuilt",
         "script unitLoadFromPreset Wall-J 131072 \"lw:LW Resources:Favorites:Case:Kitchen joints\"\nreset all\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path script = userDir() / "wall.uiscript";
        WriteFileBytes(script, std::string(kWallCabinet) + c.after);
        HostOptions options;
        options.pluginPath = LW_PLUGIN_PATH;
        options.programFolder = LW_DATA_FOLDER;
        options.userFolder = (userDir() / "wall").string();
        options.actions = {ModuleAction::kLoad};
        options.uiScript = script.string();
        options.dumpDrawing = "-";
        std::ostringstream out, err;
        ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
        const auto [lo, hi] = SideHeights(out.str());
        EXPECT_DOUBLE_EQ(1400, lo);
        EXPECT_DOUBLE_EQ(2200, hi);
    }
}

}  // namespace
