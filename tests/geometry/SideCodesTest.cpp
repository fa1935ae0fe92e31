/*
 * Checks the letters kept for the six sides of a body, the table that turns a face number into a
 * side, and the popup menu that offers sides. In the table 6 stands for no side; reading such a
 * side gives 'P' and writing to it is dropped. The menu tests run a modal dialog: the driver's
 * script is queued first, then the dialog runs, and the transcript and received commands are read
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "geometry/SideCodes.h"
#include "model/records/BoundaryKinds.h"
#include "ui/DialogTemplate.h"
#include "ui/Mfc.h"

namespace {

TEST(BoundaryKindsTest, SidesOutsideZeroToFiveReadAbsentAndAreNotStored)
{
    BoundaryKinds kinds('I');
    EXPECT_EQ(kinds.GetKind(6), 'P');
    EXPECT_EQ(kinds.GetKind(-1), 'P');
    EXPECT_EQ(kinds.GetSecondaryKind(6), 'P');
    for (int16_t side = 0; side < 6; ++side) {
        EXPECT_EQ(kinds.GetKind(side), 'I');
        EXPECT_EQ(kinds.GetSecondaryKind(side), 'M') << "secondary kinds start as M";
    }
    kinds.SetKind(6, 'M');
    kinds.SetKind(-1, 'M');
    kinds.SetSecondaryKind(6, 'I');
    for (int16_t side = 0; side < 6; ++side)
        EXPECT_EQ(kinds.GetKind(side), 'I');

    // Side indices follow the record's order: top, bottom, left, right, front, back.
    const char letters[] = "ABCDEF";
    for (int16_t side = 0; side < 6; ++side)
        kinds.SetKind(side, letters[side]);
    EXPECT_EQ(kinds.GetTopKind(), 'A');
    EXPECT_EQ(kinds.GetRightKind(), 'D');
    EXPECT_EQ(kinds.GetBackKind(), 'F');
    kinds.SetAllSecondaryKinds('P');
    kinds.SetSecondaryKind(4, 'I');
    const BoundaryKinds copy = kinds;
    EXPECT_EQ(copy.GetKind(4), 'E');
    EXPECT_EQ(copy.GetSecondaryKind(4), 'I');
    EXPECT_EQ(copy.GetSecondaryKind(5), 'P');
}

TEST(BoundaryKindsTest, FacesMapToSidesByLayoutAndDirection)
{
    struct Case {
        int16_t layout, direction, face, side;
    };
    // Read {2, 10, 5, 2} as layout 2, direction 10, face 5, side 2. A 6 at the end means no side:
    // faces 6 and -1 are out of range, while 1/4 and 3/1 are not in the table.
    const Case cases[] = {
        {0, 9, 6, 6},  {1, 4, 0, 6}, {2, 10, 5, 2}, {0, 1, 0, 4},  {0, 1, 5, 1}, {0, 5, 1, 4},
        {0, 8, 2, 4},  {1, 0, 2, 1}, {1, 1, 3, 3},  {1, 2, 0, 3},  {1, 3, 0, 1}, {2, 2, 4, 3},
        {2, 6, 0, 5},  {2, 9, 3, 5}, {3, 1, 0, 6},  {0, 1, -1, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoundaryKinds::MapFaceToSide(c.layout, c.direction, c.face), c.side)
            << c.layout << "/" << c.direction << "/" << c.face;

    BoundaryKinds kinds('M');
    kinds.SetKindOfFace(2, 10, 5, 'I');  // face 5 is side 2, the left one
    EXPECT_EQ(kinds.GetLeftKind(), 'I');
    EXPECT_EQ(kinds.GetKindOfFace(2, 10, 5), 'I');
    kinds.SetKindOfFace(1, 4, 0, 'I');  // no such layout: nothing stored
    EXPECT_EQ(kinds.GetKindOfFace(1, 4, 0), 'P');
    for (int16_t side = 0; side < 6; ++side)
        EXPECT_EQ(kinds.GetKind(side), side == 2 ? 'I' : 'M');
}

// Every face of every layout and direction the table knows, and the combinations next to them it does not.
TEST(BoundaryKindsTest, EveryFaceOfEveryKnownLayoutAndDirectionHasItsSide)
{
    // Each row is a permutation of 0 ... 5, so no two faces share a side, and the face pairs 0/1,
    // 2/3 and 4/5 land on opposite sides: for 0/8 these are left and right, front and back, top
    // and bottom.
    const struct {
        int16_t layout, direction;
        int16_t sides[6];
    } rows[] = {
        {0, 1, {4, 5, 2, 3, 0, 1}},  {0, 5, {5, 4, 2, 3, 0, 1}},  {0, 8, {2, 3, 4, 5, 0, 1}},
        {0, 9, {3, 2, 4, 5, 0, 1}},  {1, 0, {2, 3, 1, 0, 4, 5}},  {1, 1, {0, 1, 2, 3, 4, 5}},
        {1, 2, {3, 2, 1, 0, 4, 5}},  {1, 3, {1, 0, 2, 3, 4, 5}},  {2, 2, {4, 5, 1, 0, 3, 2}},
        {2, 6, {5, 4, 1, 0, 3, 2}},  {2, 9, {0, 1, 4, 5, 3, 2}},  {2, 10, {1, 0, 4, 5, 3, 2}},
    };
    for (const auto& r : rows)
        for (int16_t face = 0; face < 6; ++face)
            EXPECT_EQ(BoundaryKinds::MapFaceToSide(r.layout, r.direction, face), r.sides[face])
                << r.layout << "/" << r.direction << "/" << face;
    // A direction counts only together with its layout: 1 is known for layouts 0 and 1 but not for
    // 2.
    for (const auto& [layout, direction] : std::vector<std::pair<int16_t, int16_t>>{{0, 0}, {0, 2}, {1, 4}, {2, 1}, {2, 11}, {3, 2}})
        for (int16_t face = 0; face < 6; ++face)
            EXPECT_EQ(BoundaryKinds::MapFaceToSide(layout, direction, face), 6) << layout << "/" << direction << "/" << face;
}

TEST(BoundaryKindsTest, LocalSidesOfABodyRunUseTheSameTable)
{
    // Construction type 2, guide ring 9: local sides 0 ... 5 are sides 0, 1, 4, 5, 3, 2.
    SideCodes codes('P');
    codes.SetMappedCode(2, 9, 4, 'I');  // the near face of the run is side 3
    EXPECT_EQ(codes.GetRightKind(), 'I');
    EXPECT_EQ(codes.GetMappedCode(2, 9, 4), 'I');
    EXPECT_EQ(SideCodes::MapSide(2, 9, 5), BoundaryKinds::MapFaceToSide(2, 9, 5));
    // Values beyond 16 bits name nothing rather than wrapping onto a side.
    EXPECT_EQ(SideCodes::MapSide(1, 1, 65538), 6);
    // Cut to 16 bits, 65537 is 1, and 1/1 maps local side 2 to side 2; the 6 shows that the layout
    // is not narrowed first.
    EXPECT_EQ(SideCodes::MapSide(65537, 1, 2), 6);
    // Wrapped to 16 bits this index would be side 3 and would overwrite the 'I' stored above.
    codes.SetSide(65536 + 3, 'M');
    EXPECT_EQ(codes.GetSide(3), 'I');
    EXPECT_EQ(codes.GetSide(65536 + 3), 'P');
    EXPECT_EQ(codes.GetSecondaryCode(65536), 'P');
    EXPECT_EQ(SideCodes().GetSide(0), 'P') << "a default record holds 'P'";
}

TEST(SideMenuCommands, CommandsStandForSideNumbers)
{
    // Answers count from 1 in the record's order, 1 for top up to 6 for back, one more than the
    // BoundaryKinds index, which leaves 0 for no side. Different ids can name the same side: 103
    // and 203 are both left, 3.
    const std::pair<int, int> sides[] = {{101, 5}, {303, 5}, {102, 6}, {304, 6}, {103, 3}, {203, 3}, {104, 4},
                                         {204, 4}, {201, 1}, {301, 1}, {202, 2}, {302, 2}, {105, 0}, {0, 0}};
    for (const auto& [command, side] : sides)
        EXPECT_EQ(SideOfMenuCommand(command), side) << command;
}

class SideProbe : public CDialog {
public:
    SideProbe() : CDialog(33101)
    {
        BeginMessageMap();
        // The range takes in the ids of all three menu groups; the OK button's id 1 lies outside
        // it, so closing the dialog adds no entry.
        OnCommandRange(101, 304, 0, [this](int id) { commands.push_back(id); });
    }
    std::vector<int> commands;
};

class SideMenuTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Read before the folder is replaced, so that TearDown can put the old one back.
        fSaved = ui::TemplateFolder();
        WriteFileBytes(fTemplates.path() / "33101.dlg", "dialog 50 50 300 200 0 \"Edge side\"\n"
                                                        "1 button defpush 210 170 80 22 0 0 \"OK\"\n");
        ui::SetTemplateFolder(fTemplates.native());
    }
    void TearDown() override
    {
        ui::SetTemplateFolder(fSaved);
        UiFixture::TearDown();
    }
    // Shows the menu from a dialog, chooses the command, and answers the menu the driver saw and the
    // commands that reached the dialog.
    std::pair<std::string, std::vector<int>> Show(int16_t view, double angle, int choose)
    {
        driver().expectMenu(choose);
        driver().expect("SideProbe", [view, angle](ui::Session& s) {
            // The dialog itself is passed as the menu's window, so the chosen command arrives at
            // its range handler. ok() then closes the dialog and lets DoModal return.
            ShowSideMenu(120, 80, view, CWnd::FromHandlePermanent(&s.dialog()), angle);
            s.ok();
        });
        SideProbe dialog;
        dialog.DoModal();
        std::string menu;
        // Later matches overwrite earlier ones, so the newest menu line wins if the transcript
        // still holds those of earlier calls.
        for (const std::string& line : driver().Transcript())
            if (line.rfind("popup menu:", 0) == 0)
                menu = line;
        return {menu, dialog.commands};
    }

private:
    TempFolder fTemplates;
    std::string fSaved;
};

TEST_F(SideMenuTest, TheEdgeAngleNarrowsTheSidesOffered)
{
    struct Case {
        int16_t view;
        double angle;
        int choose;
        const char* menu;
    };
    // In view 0 each quarter turn offers one side (0 left, 90 front, 180 right, -90 back), and an
    // angle between two of them offers both: 90.5 gives front and right. The angles beyond a half
    // turn, 400 and 1000, offer all four. Views 1 and 4 use the 2xx ids, views 2 and 3 the 3xx
    // ids.
    const Case cases[] = {
        {0, 0, 103, "popup menu: [103 \"left\"]"},
        {0, 90, 101, "popup menu: [101 \"front\"]"},
        {0, 90.5, 104, "popup menu: [101 \"front\"] [104 \"right\"]"},
        {0, -89.5, 103, "popup menu: [102 \"back\"] [103 \"left\"]"},
        {0, 180, 104, "popup menu: [104 \"right\"]"},
        {0, -90, 102, "popup menu: [102 \"back\"]"},
        {0, 400, 102, "popup menu: [101 \"front\"] [102 \"back\"] [103 \"left\"] [104 \"right\"]"},
        {1, 1000, 202, "popup menu: [201 \"top\"] [202 \"bottom\"] [203 \"left\"] [204 \"right\"]"},
        {4, 45, 202, "popup menu: [202 \"bottom\"] [203 \"left\"]"},
        {3, -135, 301, "popup menu: [301 \"top\"] [304 \"back\"]"},
        {2, 1000, 303, "popup menu: [301 \"top\"] [302 \"bottom\"] [303 \"front\"] [304 \"back\"]"},
    };
    for (const Case& c : cases) {
        const auto [menu, commands] = Show(c.view, c.angle, c.choose);
        EXPECT_EQ(menu, c.menu) << c.view << " " << c.angle;
        EXPECT_EQ(commands, std::vector<int>{c.choose}) << "the chosen command reaches the window";
    }
}

TEST_F(SideMenuTest, UnknownViewsOfferNothing)
{
    // With no items there is nothing for the scripted 101 to pick, and the transcript line is the
    // bare prefix.
    const auto [menu, commands] = Show(5, 1000, 101);
    EXPECT_EQ(menu, "popup menu:");
    EXPECT_TRUE(commands.empty());
}

}  // namespace
