// Each rule of where a unit stands fails where a fault would put it: a copy of a fixture's road with its drawing
// changed as the fault would change it, and the rule's finding names the cabinet and the value of the fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "HostFixture.h"
#include "KitchenRoad.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;

TEST(WorkshopPlaceFaultsTest, EachRuleNamesTheCabinetAndValueOfAFault)
{
    const struct {
        const char* rule;
        const char* fault;
        const char* kitchen;
        std::vector<std::pair<const char*, const char*>> texts;
        const char* named;
        const char* value;
    } cases[] = {
        // A unit whose boards stay where its left front corner was while its object stands at its right front one.
        {"UnitStandsAtItsInsertionPoint", "a unit placed by its right front corner drawn from its left", "Kitchen",
         {{"1=\"Base 1\" 2=\"600\" 3=\"720\" 4=\"560\" 5=\"k\" 6=\"4\"", "1=\"Base 1\" 2=\"600\" 3=\"720\" 4=\"560\" 5=\"k\" 6=\"6\""}},
         "Base 1", "(corner 6, right front) 600 across and 0 deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + ": " + c.fault);
        const fs::path road = road::FixtureFolder(c.kitchen);
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), c.kitchen);
        const fs::path file = copy.path() / (std::string(c.kitchen) + "-dump.txt");
        std::string text = ReadFileBytes(file);
        for (const auto& [from, to] : c.texts) {
            const std::string was = from, is = to;
            size_t at = text.find(was);
            ASSERT_NE(std::string::npos, at) << "the road drew no " << was;
            for (; at != std::string::npos; at = text.find(was, at + is.size()))
                text.replace(at, was.size(), is);
        }
        WriteFileBytes(file, text);
        const auto of = [&](const fs::path& folder) {
            std::vector<std::string> found;
            for (const std::string& f : workshop::FindingTexts(
                     workshop::PlaceRules(), workshop::Workshop::Read(folder, c.kitchen, SourceDir() / "data"), c.rule))
                if (f.rfind(std::string(c.named) + ", ", 0) == 0 && f.find(c.value) != std::string::npos)
                    found.push_back(f);
            return found;
        };
        EXPECT_TRUE(of(road).empty()) << "the road already has it";
        EXPECT_FALSE(of(copy.path()).empty()) << "no finding of " << c.named << ": " << c.value;
    }
}

TEST(WorkshopPlaceFaultsTest, AFrontInsertableOutsideItsUnitIsNamedWithItsPlace)
{
    // Base 1 of the sample kitchen (600 wide at x 0) given the waste bin WB-60 in its column, then where a unit
    // placed at x 650 once drew it: its place in the column less the unit's x.
    const fs::path road = road::FixtureFolder("Kitchen");
    workshop::Workshop w = workshop::Workshop::Read(road, "Kitchen", SourceDir() / "data");
    auto base = std::find_if(w.cabinets.begin(), w.cabinets.end(), [](const auto& c) { return c.name == "Base 1"; });
    ASSERT_NE(w.cabinets.end(), base);
    const auto of = [&] {
        return workshop::FindingTexts(workshop::PlaceRules(), w, "FrontInsertableWithinItsUnit");
    };
    base->symbols.push_back({"WB-60", {20.5, 20, 119}});
    EXPECT_TRUE(of().empty());
    base->symbols.back().at.x = 20.5 - 650;
    const std::set<std::string> found = of();
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ("Base 1, WB-60, drawing: placed at x -629.5 of the unit's frame, its carcass from 0 to 600: outside its unit",
              *found.begin());
}

TEST(WorkshopPlaceFaultsTest, APolygonUnitMovedOffItsDrawnOutlineIsNamedWithTheGap)
{
    // The corner unit of the corner kitchen as a unit on a polygon once stood: moved 19 forward off its back wall,
    // its doors 19.5 before the drawn front.
    const fs::path road = road::FixtureFolder("Corner");
    workshop::Workshop w = workshop::Workshop::Read(road, "Corner", SourceDir() / "data");
    auto corner = std::find_if(w.cabinets.begin(), w.cabinets.end(), [](const auto& c) { return c.name == "Corner"; });
    ASSERT_NE(w.cabinets.end(), corner);
    const auto of = [&] { return workshop::FindingTexts(workshop::PlaceRules(), w, "PolygonUnitOnItsDrawnOutline"); };
    EXPECT_TRUE(of().empty());
    for (auto& b : corner->boards)
        if (!b.box.Empty())
            b.box.min[1] -= 19, b.box.max[1] -= 19;
    const std::set<std::string> found = of();
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ("Corner, outline, drawing: its back's back face at y 881, the drawn back at 900: 19 off its wall",
              *found.begin());
}
