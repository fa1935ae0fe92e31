// Each rule of a unit's shell fails where the workshop would refuse the outputs: a copy of a fixture's road
// with its drawing changed as a fault would change it (a leaf narrowed off its neighbour, a side standing out
// of the back, a drawer's box run into a hinge plate), and the rule's new finding names the cabinet and the
// value of the fault.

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

TEST(WorkshopCloseFaultsTest, EachRuleNamesTheCabinetAndValueOfAFault)
{
    // Each fault: the kitchen whose road it is planted in, the texts of its drawing dump and what the fault
    // makes of them (every place of each). The finding must start with the cabinet and hold the value, and
    // the road as written must not have it.
    const struct {
        const char* rule;
        const char* fault;
        const char* kitchen;
        std::vector<std::pair<const char*, const char*>> texts;
        const char* named;
        const char* value;
    } cases[] = {
        {"FrontsCloseTheFront", "a leaf of a double door narrowed 18.5 off its twin", "Kitchen",
         {{"(398.5,-19.5,", "(380,-19.5,"}, {"(398.5,-0.5,", "(380,-0.5,"}}, "Wardrobe",
         "its right edge at x 380 lies open 21.5 to door 2 from z 119 to 2081"},
        {"EveryBoardWithinTheDrawnOutline", "a side standing 16 out of the unit's back", "Kitchen",
         {{"(0,552,100) (0,552,820) (19,552,820) (19,552,100)", "(0,576,100) (0,576,820) (19,576,820) (19,576,100)"}},
         "Base 1", "back to y 576, the unit 560 deep: 16 behind its outline"},
        {"EveryBoardWithinTheDrawnOutline", "a top standing over the unit's height", "Kitchen",
         {{"(19,0,801) (19,0,820) (581,0,820) (581,0,801)", "(19,0,801) (19,0,830) (581,0,830) (581,0,801)"}},
         "Base 1", "up to z 830, the unit 720 high from 100"},
        {"FaceFrameOnTheCarcassFront", "a face frame's stile drawn back into the side's front end", "FaceFrameFlap",
         {{"vertices=(0,-19,1400) (0,-19,1980) (60,-19,1920) (60,-19,1460)",
           "vertices=(0,19,1400) (0,19,1980) (60,19,1920) (60,19,1460)"}},
         "Wall 1", "runs 19 into LW-KseiteL"},
        {"GroovedBackSitsInItsGrooves", "a grooved back narrowed to stand 1 off the left side", "GroovedBackKind",
         {{"(10,", "(20,"}}, "Base 1", "its left edge at x 20 stands 1 off the board's face at 19"},
        {"DrawersClearTheHingePlates", "a hinge plate moved down beside the lower drawer", "DrawersBehindADoor",
         {{"locus3d class=15 at=(19,37,957.5)", "locus3d class=15 at=(19,37,221.5)"}}, "Tall 1",
         "runs into door 1's plate MP-K-NB at z 221.5 (x 19 to 28, z 195.5 to 247.5)"},
        {"DrawersClearTheHingePlates", "a spacer run forward beside the plate over it", "DrawersOnSpacers",
         {{"(19,63,631)", "(19,0,631)"}, {"(19,63,676)", "(19,0,676)"}, {"(28,63,676)", "(28,0,676)"},
          {"(28,63,631)", "(28,0,631)"}},
         "Base 3", "its LW-Auszug from x 19 to 28, z 631 to 676 runs into door 1's plate MP-K-NB at z 701.5"},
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

        // The findings of the cabinet that hold the fault's value, on the road as written and on the copy.
        const auto of = [&](const fs::path& folder) {
            std::vector<std::string> found;
            for (const std::string& f : workshop::FindingTexts(
                     workshop::CloseRules(), workshop::Workshop::Read(folder, c.kitchen, SourceDir() / "data"), c.rule))
                if (f.rfind(std::string(c.named) + ", ", 0) == 0 && f.find(c.value) != std::string::npos)
                    found.push_back(f);
            return found;
        };
        EXPECT_TRUE(of(road).empty()) << "the road already has it";
        EXPECT_FALSE(of(copy.path()).empty()) << "no finding of " << c.named << ": " << c.value;
    }
}

TEST(WorkshopCloseFaultsTest, AGroovedBacksGrooveMovedOrMadeNarrowInASideProgramHoldsItNoMore)
{
    // The left side's program of the grooved back's unit: its groove moved 15 toward the front, or cut 6 wide
    // for the back of 8.
    const struct {
        const char* fault;
        const char* from;
        const char* to;
    } cases[] = {{"moved", "Y615.00", "Y600.00"}, {"narrow", "(GROOVE 10.00 X 10.00)", "(GROOVE 6.00 X 10.00)"}};
    const fs::path road = road::FixtureFolder("GroovedBackKind");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "GroovedBackKind");
        const fs::path program = copy.path() / "NC/GroovedBackKind/Base 1/002_LW-KseiteL.nc";
        std::string text = ReadFileBytes(program);
        ASSERT_NE(std::string::npos, text.find(c.from)) << "the side's program has no " << c.from;
        for (size_t at = text.find(c.from); at != std::string::npos; at = text.find(c.from, at + 1))
            text.replace(at, std::string(c.from).size(), c.to);
        WriteFileBytes(program, text);
        const auto of = [](const fs::path& folder) {
            return workshop::FindingTexts(workshop::CloseRules(),
                                          workshop::Workshop::Read(folder, "GroovedBackKind", SourceDir() / "data"),
                                          "GroovedBackSitsInItsGrooves");
        };
        EXPECT_TRUE(of(road).empty());
        const std::set<std::string> found = of(copy.path());
        ASSERT_EQ(1u, found.size());
        EXPECT_EQ(0u, found.begin()->rfind("Base 1, LW-Rueckwand", 0)) << *found.begin();
        EXPECT_NE(std::string::npos,
                  found.begin()->find("Base 1/002_LW-KseiteL.nc: its left edge runs 9 into LW-KseiteL"))
            << *found.begin();
    }
}

TEST(WorkshopCloseFaultsTest, SpacersDrawnAreListed)
{
    // Base 1's fittings list with one of its two spacers dropped.
    const fs::path road = road::FixtureFolder("DrawersOnSpacers");
    TempFolder copy;
    workshop::CopyRoad(road, copy.path(), "DrawersOnSpacers");
    const fs::path list = copy.path() / "Lists/Cabinets/List (Functional Hardware) - Base 1.csv";
    std::string text = ReadFileBytes(list);
    const std::string was = "NB-DS9,Runner spacer 9,Nordbeschlag,Base 1,2,piece";
    const size_t at = text.find(was);
    ASSERT_NE(std::string::npos, at) << "Base 1 lists no spacers";
    text.replace(at, was.size(), "NB-DS9,Runner spacer 9,Nordbeschlag,Base 1,1,piece");
    WriteFileBytes(list, text);
    const auto of = [](const fs::path& folder) {
        return workshop::FindingTexts(workshop::CloseRules(),
                                      workshop::Workshop::Read(folder, "DrawersOnSpacers", SourceDir() / "data"),
                                      "DrawersClearTheHingePlates");
    };
    EXPECT_TRUE(of(road).empty());
    const std::set<std::string> found = of(copy.path());
    EXPECT_EQ(1u, found.size());
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const std::string& f) {
        return f.rfind("Base 1, ", 0) == 0 && f.find("MI-DS9: 2 runner spacers drawn, 1 listed") != std::string::npos;
    })) << (found.empty() ? std::string("no finding") : *found.begin());
}

// A spacer is screwed to the carcass side: Base 1's lowest left spacer (x 19 to 28, 450 long from the front)
// drawn 150 out, as a drawer drawn out would take it, stands before the cabinet's front.
TEST(WorkshopCloseFaultsTest, ASpacerDrawnOutWithItsDrawerIsFound)
{
    const fs::path road = road::FixtureFolder("DrawersOnSpacers");
    TempFolder copy;
    workshop::CopyRoad(road, copy.path(), "DrawersOnSpacers");
    const fs::path dump = copy.path() / "DrawersOnSpacers-dump.txt";
    std::string text = ReadFileBytes(dump);
    const size_t face = text.find("vertices=(19,0,119) (19,0,164) (28,0,164) (28,0,119)");
    ASSERT_NE(std::string::npos, face) << "Base 1 has no spacer at the front of x 19 to 28";
    // The spacer's faces, from its front face to the next slide's group.
    const size_t from = face, to = text.find("group class=23 fill=0", face);
    ASSERT_NE(std::string::npos, from);
    std::string group = text.substr(from, to - from);
    for (const auto& [was, is] : {std::pair<std::string, std::string>{",0,", ",-150,"}, {",450,", ",300,"}})
        for (size_t at = group.find(was); at != std::string::npos; at = group.find(was, at + is.size()))
            group.replace(at, was.size(), is);
    WriteFileBytes(dump, text.replace(from, to - from, group));
    const auto of = [](const fs::path& folder) {
        return workshop::FindingTexts(workshop::DrawerRules(),
                                      workshop::Workshop::Read(folder, "DrawersOnSpacers", SourceDir() / "data"),
                                      "RunnersPlacedAndDrilled");
    };
    EXPECT_TRUE(of(road).empty());
    const std::set<std::string> found = of(copy.path());
    ASSERT_EQ(1u, found.size());
    EXPECT_NE(std::string::npos, found.begin()->find("Base 1, drawer 1, ")) << *found.begin();
    EXPECT_NE(std::string::npos,
              found.begin()->find("the left spacer drawn from y -150 to 300, before the cabinet's front at y 0"))
        << *found.begin();
}

TEST(WorkshopCloseFaultsTest, ATopsBackGrooveStoppedInItsProgramIsNoLongerTheOneDrawn)
{
    // The top's program of the grooved back's unit stops its groove half way, while the drawing shows it the whole
    // width of the board.
    const fs::path road = road::FixtureFolder("GroovedBackKind");
    TempFolder copy;
    workshop::CopyRoad(road, copy.path(), "GroovedBackKind");
    const fs::path program = copy.path() / "NC/GroovedBackKind/Base 1/004_LW-KbodenT.nc";
    std::string text = ReadFileBytes(program);
    const std::string from = "G1 X0.00 Y615.00", to = "G1 X131.00 Y615.00";
    const size_t at = text.find(from);
    ASSERT_NE(std::string::npos, at) << "the top's program has no " << from;
    WriteFileBytes(program, text.replace(at, from.size(), to));
    const auto of = [](const fs::path& folder) {
        return workshop::FindingTexts(workshop::CloseRules(),
                                      workshop::Workshop::Read(folder, "GroovedBackKind", SourceDir() / "data"),
                                      "BackGrooveDrawnAsCut");
    };
    EXPECT_TRUE(of(road).empty());
    const std::set<std::string> found = of(copy.path());
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ("Base 1, Base 1/004_LW-KbodenT.nc, LW-KbodenT: its program cuts a groove 10 wide from x 131 to 262 of "
              "262, the drawing shows it from x 0 to 262",
              *found.begin());
}
