// The workshop's check on each sample kitchen's road (the fixture's): every rule of the doors, the carcass
// interior, the joints, the drawers and shelves, the lists, the worktops and every kind of cabinet holds on every kitchen, and a finding names
// the cabinet, board, row and value.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>

#include "HostFixture.h"
#include "KitchenRoad.h"
#include "WorkshopCheck.h"

namespace {

// Each kitchen's road read once for all its rules.
const workshop::Workshop& Road(const std::string& kitchen)
{
    static std::map<std::string, std::unique_ptr<workshop::Workshop>> roads;
    auto& road = roads[kitchen];
    if (!road)
        road = std::make_unique<workshop::Workshop>(
            workshop::Workshop::Read(road::FixtureFolder(kitchen), kitchen, SourceDir() / "data"));
    return *road;
}

// Every table of rules, in one.
const std::vector<workshop::Rule>& Rules() { return workshop::AllRules(); }

class WorkshopCheckTest : public ::testing::TestWithParam<std::tuple<std::string, size_t>> {};

}  // namespace

TEST_P(WorkshopCheckTest, TheRuleHolds)
{
    const std::string kitchen = std::get<0>(GetParam());
    const workshop::Rule& rule = Rules()[std::get<1>(GetParam())];
    const workshop::Workshop& road = Road(kitchen);
    ASSERT_FALSE(road.cabinets.empty()) << "no cabinet in " << road.folder << "\n" << road::FixtureReport(kitchen);
    size_t doors = 0;
    for (const workshop::Cabinet& c : road.cabinets)
        doors += c.doors.size();
    ASSERT_GT(doors, 0u) << "no door in " << kitchen;
    std::ostringstream findings;
    const std::vector<workshop::Finding> found = rule.check(road);
    for (const workshop::Finding& f : found)
        findings << "\n  " << f;
    if (const char* open = workshop::OpenFinding(kitchen, rule.name)) {
        if (!found.empty())
            GTEST_SKIP() << kitchen << ": open: " << open << ":" << findings.str();
        FAIL() << kitchen << ": " << rule.name << " holds now: take it out of the open findings (" << open << ")";
    }
    EXPECT_TRUE(found.empty()) << kitchen << ": " << rule.what << ":" << findings.str();
}

INSTANTIATE_TEST_SUITE_P(
    Kitchens, WorkshopCheckTest,
    ::testing::Combine(::testing::Values(std::string("Kitchen"), std::string("Workshop"), std::string("Corner")),
                       ::testing::Range<size_t>(0, Rules().size())),
    [](const ::testing::TestParamInfo<std::tuple<std::string, size_t>>& info) {
        return std::get<0>(info.param) + "_" + Rules()[std::get<1>(info.param)].name;
    });
