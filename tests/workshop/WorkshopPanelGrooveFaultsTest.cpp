// The rule of a frame member's panel groove fails where the member's program would not take the panel the drawing
// lets into it: a hinge stile 60 wide and 154.5 long, 22 thick, with a panel's 9 mm tongue 10 into its inner edge
// at its inner face, and its program's groove changed as a fault would change it.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "WorkshopCheck.h"

namespace {

// A box's six faces.
std::vector<std::vector<workshop::Point>> Faces(double x0, double x1, double y0, double y1, double z0, double z1)
{
    using P = workshop::Point;
    // Each face lists its corners in turn round the rim, because Clipped joins every point to the
    // next and the last to the first. Swapping two corners would make a crossed outline and change
    // what is cut from it.
    return {{P{x0, y0, z0}, P{x1, y0, z0}, P{x1, y0, z1}, P{x0, y0, z1}},
            {P{x0, y1, z0}, P{x1, y1, z0}, P{x1, y1, z1}, P{x0, y1, z1}},
            {P{x0, y0, z0}, P{x0, y1, z0}, P{x0, y1, z1}, P{x0, y0, z1}},
            {P{x1, y0, z0}, P{x1, y1, z0}, P{x1, y1, z1}, P{x1, y0, z1}},
            {P{x0, y0, z0}, P{x1, y0, z0}, P{x1, y1, z0}, P{x0, y1, z0}},
            {P{x0, y0, z1}, P{x1, y0, z1}, P{x1, y1, z1}, P{x0, y1, z1}}};
}

// The box is grown from the faces, so the two agree: AskedOfPanel measures the member by its box
// but the panel by its faces. The board gets no program here; Findings sets the stile's.
workshop::Board BoardOf(const std::string& className, double x0, double x1, double y0, double y1, double z0,
                        double z1)
{
    workshop::Board b;
    b.className = className;
    b.faces = Faces(x0, x1, y0, y1, z0, z1);
    for (const auto& f : b.faces)
        for (const workshop::Point& p : f)
            b.box.Add(p);
    return b;
}

// The stile's findings with its program's text after the SIZE line.
std::set<std::string> Findings(const std::string& machinings, bool cups,
                               const char* rule = "FrameMemberGroovedForItsPanel")
{
    workshop::Workshop w;
    // The boards below must carry these mapped names, or the groove rule passes over them as
    // neither member nor panel.
    w.classes = {{"Tuer-Rahmen-aufrecht", "LW-Tuer-Rahmen-aufrecht"}, {"Tuer-Fuellung", "LW-Tuer-Fuellung"}};
    road::Program p;
    p.unit = "Wall 1", p.file = "001_LW-Tuer-Rahmen-aufrecht.nc";
    // These sizes match the stile's box: 61.5 - 1.5 = 60 across and 1616 - 1461.5 = 154.5 along.
    // OffAsked compares them before the groove's depth and place, so a mismatch would hide the
    // fault under test.
    p.x = 60, p.y = 154.5, p.thickness = 22;
    p.text = "%001\r\n(WORKPIECE LW-Tuer-Rahmen-aufrecht P1-EI-22 UNIT Wall 1)\r\n"
             "(SIZE 60.00 X 154.50 X 22.00 MATERIAL EI-22 GRAIN along COUNT 1)\r\n" +
             machinings;
    // The cups' mean is x 22.5. The edge at 0 is 22.5 away, under half the 60 width, and is
    // refused; the edge at 60 is 37.5 away and passes.
    if (cups)
        for (double y : {28.0, 92.0})
            p.drillings.push_back({22.5, y, 12.5, 35, false, "T3", "G81 (D35.00)", 0});
    workshop::Cabinet c;
    c.name = "Wall 1";
    c.programs = {p};
    // The stile stands at x 1.5 to 61.5 before the carcass (y from -22.5 to -0.5); the panel's tongue, 9 thick at
    // the frame's inner face, runs on past the stile's ends into the rails.
    c.boards.push_back(BoardOf("LW-Tuer-Rahmen-aufrecht", 1.5, 61.5, -22.5, -0.5, 1461.5, 1616));
    // The overlap gives the groove asked: 61.5 - 51.5 = 10 deep, and from y -9.5 to -0.5, which is
    // 0 to 9 from the inner face.
    c.boards.push_back(BoardOf("LW-Tuer-Fuellung", 51.5, 648.5, -9.5, -0.5, 1451.5, 1626));
    w.cabinets = {c};
    // Set only after the copy into w, so the stile points at the program w holds and not at the
    // one in c. The stile must stay the first board, and programs must not grow afterwards, or the
    // pointer would dangle.
    w.cabinets.front().boards.front().program = &w.cabinets.front().programs.front();
    return workshop::FindingTexts(workshop::PanelGrooveRules(), w, rule);
}

}  // namespace

TEST(WorkshopPanelGrooveFaultsTest, AFrameMembersProgramNotGroovedForItsPanelIsNamed)
{
    // Z is the groove's centre: 4.5 less and plus half of 9 gives 0 to 9.
    const std::string groove = "(EDGE GROOVE 9.00 X 10.00 AT Z4.50 TOOL )\r\nG0 X60.00 Y0.00 Z4.50\r\nG1 X60.00 Y154.50\r\n";
    const std::set<std::string> sound = Findings(groove, true);
    EXPECT_TRUE(sound.empty()) << *sound.begin();
    // Without cups the program may lay the stile from either edge.
    const std::set<std::string> otherEdge =
        Findings("(EDGE GROOVE 9.00 X 10.00 AT Z4.50 TOOL )\r\nG0 X0.00 Y154.50 Z4.50\r\nG1 X0.00 Y0.00\r\n", false);
    // This groove runs from 154.5 down to 0; OffAsked orders the ends itself, so the direction
    // does not matter.
    EXPECT_TRUE(otherEdge.empty()) << *otherEdge.begin();
    // OffAsked returns the first mismatch it meets, so each groove here is wrong in one way that
    // its value names. A groove 4 wide centred at 4.5, for instance, spans 2.5 to 6.5.
    const struct {
        const char* fault;
        std::string machinings;
        const char* value;
    } cases[] = {
        {"no groove", "", "line 3: (SIZE 60.00 X 154.50 X 22.00 MATERIAL EI-22 GRAIN along COUNT 1): no edge groove: "
                          "the panel reaches 10 into its edge, 0 to 9 from its inner face, from 0 to 154.5 along it"},
        {"too shallow", "(EDGE GROOVE 9.00 X 6.00 AT Z4.50 TOOL )\r\nG0 X60.00 Y0.00 Z4.50\r\nG1 X60.00 Y154.50\r\n",
         "line 4: (EDGE GROOVE 9.00 X 6.00 AT Z4.50 TOOL ): its edge groove 6 deep"},
        {"from the show face", "(EDGE GROOVE 9.00 X 10.00 AT Z17.50 TOOL )\r\nG0 X60.00 Y0.00 Z17.50\r\nG1 X60.00 Y154.50\r\n",
         "its edge groove 13 to 22 from the face"},
        {"too narrow for the tongue", "(EDGE GROOVE 4.00 X 10.00 AT Z4.50 TOOL )\r\nG0 X60.00 Y0.00 Z4.50\r\nG1 X60.00 Y154.50\r\n",
         "its edge groove 2.5 to 6.5 from the face"},
        {"stopped short", groove.substr(0, groove.rfind("Y154.50")) + "Y100.00\r\n", "its edge groove from 0 to 100 along it"},
        {"in the outer edge, by the cups", "(EDGE GROOVE 9.00 X 10.00 AT Z4.50 TOOL )\r\nG0 X0.00 Y0.00 Z4.50\r\nG1 X0.00 Y154.50\r\n",
         "in the edge its hinge cups are by (at 22.5), the outer one"},
        {"along an end", "(EDGE GROOVE 9.00 X 10.00 AT Z4.50 TOOL )\r\nG0 X0.00 Y0.00 Z4.50\r\nG1 X60.00 Y0.00\r\n",
         "runs along an edge 60 long of the member 154.5 long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::set<std::string> after = Findings(c.machinings, true);
        std::ostringstream shown;
        for (const std::string& f : after)
            shown << "\n  " << f;
        // The value may stand anywhere in the text, as some cases give only its middle, but the
        // cabinet and program must open it.
        EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const std::string& f) {
            return f.rfind("Wall 1, Wall 1/001_LW-Tuer-Rahmen-aufrecht.nc, ", 0) == 0 &&
                   f.find(c.value) != std::string::npos;
        })) << "no finding: " << c.value << "; findings:" << shown.str();
    }
}

TEST(WorkshopPanelGrooveFaultsTest, ACutOfNoSizeIsNamed)
{
    const std::string sound = "(EDGE GROOVE 9.00 X 10.00 AT Z4.50 TOOL )\r\nG0 X60.00 Y0.00 Z4.50\r\nG1 X60.00 Y154.50\r\n"
                              "(MITRE 19.00 X 19.00 AT 45.00 DEGREES, SAW TILTED TOWARD 0.00)\r\n"
                              "(POCKET 30.00 X 12.00 RADIUS 4.00 DEPTH 5.00)\r\n";
    const std::set<std::string> held = Findings(sound, true, "EveryCutOfASize");
    EXPECT_TRUE(held.empty()) << *held.begin();
    // One size not above zero is enough, whether width or depth, and the chamfer's -3 shows that a
    // negative one counts too.
    const struct {
        std::string cut, value;
    } cases[] = {
        {"(EDGE GROOVE 0.00 X 0.00 AT Z0.00 TOOL )", "line 4: (EDGE GROOVE 0.00 X 0.00 AT Z0.00 TOOL ): an edge groove of no size"},
        {"(GROOVE 8.00 X 0.00)", "(GROOVE 8.00 X 0.00): a groove of no size"},
        {"(RABBET 0.00 X 10.00)", "(RABBET 0.00 X 10.00): a rabbet of no size"},
        {"(MITRE 19.00 X 0.00 AT 45.00 DEGREES, SAW TILTED TOWARD 0.00)", "a mitre of no size"},
        {"(CHAMFER 3.00 X -3.00 AT 45.00 DEGREES)", "a chamfer of no size"},
        {"(POCKET 0.00 X 12.00 RADIUS 4.00 DEPTH 5.00)", "a pocket of no size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        const std::set<std::string> found = Findings(c.cut + "\r\n" + sound, true, "EveryCutOfASize");
        // This must stop the test on failure, since the lines below dereference the first finding.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found.begin()->rfind("Wall 1, Wall 1/001_LW-Tuer-Rahmen-aufrecht.nc, ", 0), 0u) << *found.begin();
        EXPECT_NE(found.begin()->find(c.value), std::string::npos) << *found.begin();
    }
}
