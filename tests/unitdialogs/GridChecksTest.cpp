// The drilling-grid rules, their error dialogs and the corrections the checkers apply.

#include <gtest/gtest.h>

#include <string>

#include "ItemLayout.h"
#include "UiFixture.h"
#include "unitdialogs/fronteditor/GridCheckers.h"
#include "unitdialogs/exchange/ErrorRasterDialogs.h"

using ui::Session;

namespace {

// The values a carcass page or plinth dialog would take.
struct Target : IGridCorrectionTarget {
    // Every value starts at -1, which no correction in these tests produces, so a field still at
    // -1 shows that its setter was not called. Zero would not work as the marker, because 0 is a
    // real result for the bottom setback.
    double height = -1, topSetback = -1, plinth = -1, bottomSetback = -1, gridStart = -1, depth = -1, front = -1,
           back = -1;
    // Counted rather than flagged, so a test can demand exactly one refresh per applied
    // correction.
    int refreshed = 0;
    void SetGridHeight(double v) override { height = v; }
    void SetTopSetback(double v) override { topSetback = v; }
    void SetPlinthHeight(double v) override { plinth = v; }
    void SetBottomSetback(double v) override { bottomSetback = v; }
    void SetGridStart(double v) override { gridStart = v; }
    void SetDepth(double v) override { depth = v; }
    void SetFrontDistance(double v) override { front = v; }
    void SetBackDistance(double v) override { back = v; }
    void Refresh() override { ++refreshed; }
};

// Adds nothing to the base fixture; it gives these tests their own suite name while they inherit
// driver(), which plays the user's part in each dialog.
class GridChecksTest : public UiFixture {};

// The first argument of each Fill switches the hole rows. The same out-of-grid values are checked
// with it off and then on, so only the switch can explain the changed verdicts of the first three
// rules.
TEST_F(GridChecksTest, WithHoleRowsOffOnlyTheCentredBottomRuleCanFail)
{
    RasterBodenObenChecker top;
    top.Fill(false, true, 3, 19, 700, 0, 9.5, 32, 'S', 'S');
    RasterBodenUntenChecker bottom;
    bottom.Fill(false, true, 101, 9.5, 19);
    RasterVorneHintenChecker rows;
    rows.Fill(false, 555, 37, 37);
    RasterBodenUntenMittigChecker centred;
    // The first drilling lies 9.5 - 3 = 6.5 above the board's lower edge, while half of the 19
    // board is 9.5, so the board is not centred. This fails even with hole rows off.
    centred.Fill(false, false, 9.5, 3, 19, 'S', 'S');
    EXPECT_TRUE(top.IsOnGrid());
    EXPECT_TRUE(bottom.IsOnGrid());
    EXPECT_TRUE(rows.IsOnGrid());
    EXPECT_FALSE(centred.IsOnGrid());
    // The centred rule follows the plinth rows and the corner kind.
    centred.Fill(false, true, 9.5, 3, 19, 'S', 'S');
    EXPECT_TRUE(centred.IsOnGrid());
    // Hole rows are on and the second flag is off again, so the 'B' corner alone lifts the rule
    // here. Reusing the checker also shows that Fill replaces the earlier inputs.
    centred.Fill(true, false, 9.5, 3, 19, 'B', 'S');
    EXPECT_TRUE(centred.IsOnGrid());

    // The same values with hole rows on.
    top.Fill(true, true, 3, 19, 700, 0, 9.5, 32, 'S', 'S');
    // 9.5 + 101 - 9.5 = 101, which is 5 past the grid line at 96.
    bottom.Fill(true, true, 101, 9.5, 19);
    // 555 - 37 - 37 = 481, which is 1 past 15 * 32 = 480.
    rows.Fill(true, 555, 37, 37);
    EXPECT_FALSE(top.IsOnGrid());
    EXPECT_FALSE(bottom.IsOnGrid());
    EXPECT_FALSE(rows.IsOnGrid());
}

// The two deviations have different meanings. For the bottom board it is the excess over the grid
// line below; for the rows it is the signed amount to add to the depth to reach the nearest
// multiple of 32.
TEST_F(GridChecksTest, DeviationsAndValuesOnATenthMillimetreStep)
{
    RasterBodenUntenChecker bottom;
    bottom.Fill(true, true, 100, 9.5, 19);
    // Half the thickness plus the plinth, less the first drilling, is 9.5 + 100 - 9.5 = 100, and
    // 100 - 96 = 4.
    EXPECT_DOUBLE_EQ(bottom.GetDeviation(), 4);
    RasterVorneHintenChecker rows;
    rows.Fill(true, 570, 37, 37);  // 570 - 74 leaves exactly half the grid
    // 496 lies 16 from both 480 and 512. The tie goes downward, hence -16 and not 16.
    EXPECT_DOUBLE_EQ(rows.GetDeviation(), -16);
    rows.Fill(true, 560, 37, 37);
    EXPECT_DOUBLE_EQ(rows.GetDeviation(), -6);
    rows.Fill(true, 574, 37, 37);
    // 574 - 74 = 500 is 20 past 480 but only 12 short of 512, so the sign turns positive.
    EXPECT_DOUBLE_EQ(rows.GetDeviation(), 12);

    // On the grid in decimal, off by a binary rounding: the rules hold.
    rows.Fill(true, 556.3, 37.1, 39.2);
    // 556.3 - 37.1 - 39.2 is 480 in decimal, but none of the three has an exact binary form. A
    // remainder compared with exactly zero could reject it, so the rule needs a tolerance.
    EXPECT_TRUE(rows.IsOnGrid()) << rows.GetDeviation();
    bottom.Fill(true, true, 96.3, 9.6, 18.6);  // 9.3 + 96.3 - 9.6 = 96
    EXPECT_TRUE(bottom.IsOnGrid()) << bottom.GetDeviation();
    RasterBodenObenChecker top;
    // Below, 9.9 - 0.3 = 9.6. Above, 691.5 - 9.9 = 681.6, and taking off 21 * 32 = 672 leaves 9.6
    // too.
    top.Fill(true, true, 0.3, 18.6, 691.5, 0, 9.9, 32, 'S', 'S');  // 9.6 on both sides
    EXPECT_TRUE(top.IsOnGrid());
    RasterBodenUntenMittigChecker centred;
    // 9.6 - 0.3 = 9.3, half of 18.6.
    centred.Fill(true, false, 9.6, 0.3, 18.6, 'S', 'S');
    EXPECT_TRUE(centred.IsOnGrid());
}

TEST_F(GridChecksTest, TheTopBoardDialogComputesItsCorrections)
{
    struct Case {
        double height, distance, correction, move;
    };
    // For 720, 720 - 9.5 = 710.5 leaves 6.5 after 22 steps of 32; the height lacks 9.5 - 6.5 = 3,
    // and the board move is the rest of the step, 29. The second height leaves 12, already more
    // than 9.5, so the height must grow by 9.5 + 32 - 12 = 29.5 while the board moves just 2.5.
    // Correction and move add up to 32 in both cases.
    for (const Case& c : {Case{720, 6.5, 3, 29}, Case{9.5 + 12 + 32 * 20, 12, 29.5, 2.5}}) {
        CErrorRasterBodenOben dialog(nullptr, nullptr, 19, 0, c.height, 9.5, 32);
        EXPECT_DOUBLE_EQ(dialog.GetTopDistance(), c.distance);
        EXPECT_DOUBLE_EQ(dialog.GetHeightCorrection(), c.correction);
        EXPECT_DOUBLE_EQ(dialog.GetTopBoardMove(), c.move);
    }
    CErrorRasterBodenOben dialog(nullptr, nullptr, 19, 0, 720, 9.5, 32);
    // The script is registered before DoModal, since a modal call returns only after something has
    // closed the dialog.
    driver().expect("CErrorRasterBodenOben", [](Session& s) {
        EXPECT_EQ(s.title(), "Unit height not compatible with 32mm grid");
        EXPECT_EQ(s.checked(7074), 1);
        // The extra height option 9180 belongs to the top board choice, so it stays disabled until
        // 7065 is clicked.
        EXPECT_FALSE(s.enabled(9180));
        s.click(7065);
        EXPECT_TRUE(s.enabled(9180));
        s.check(9180, 1);
        s.ok();
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_FALSE(dialog.IsHeightChosen());
    EXPECT_TRUE(dialog.IsTopBoardChosen());
    EXPECT_TRUE(dialog.IsHeightAdjustChecked());
    // The extra correction equals the plain height correction for 720, 9.5 - 6.5 = 3.
    EXPECT_DOUBLE_EQ(dialog.GetExtraHeightCorrection(), 3);
}

TEST_F(GridChecksTest, TheDialogsShowTheirAmountsAndCancelLeavesEveryChoiceFalse)
{
    {
        // The dialog shows the amount it is given, here 6, and does not derive it from the 100,
        // for which the checker finds 4. The upward amount is the rest of the step, 32 - 6 = 26.
        CErrorRasterBodenUnten dialog(nullptr, nullptr, 19, 9.5, 100, 6);
        driver().expect("CErrorRasterBodenUnten", [](Session& s) {
            EXPECT_EQ(s.text(7077), "Move board 6 downward");
            EXPECT_EQ(s.text(7076), "Move board 26 upward");
            s.cancel();
        });
        EXPECT_EQ(dialog.DoModal(), 2);
        // One answer is already selected when the dialog opens, so the getters must depend on OK
        // and not just on the radio state.
        EXPECT_FALSE(dialog.IsMoveDownChosen() || dialog.IsMoveUpChosen());
    }
    {
        CErrorRasterTiefe dialog(nullptr, nullptr, 560, -6, 37, 37, 523);
        // Deepening the unit and moving the front row act in opposite directions, so the front
        // move is the deviation with its sign reversed.
        EXPECT_DOUBLE_EQ(dialog.GetFrontMove(), 6);
        EXPECT_DOUBLE_EQ(dialog.GetBackMove(), -6);
        driver().expect("CErrorRasterTiefe", [](Session& s) {
            EXPECT_EQ(s.text(7075), "Change Unit Depth (560) to 554");
            EXPECT_EQ(s.checked(7075), 1);
            EXPECT_EQ(s.text(CErrorRasterTiefe::kExplanation),
                      "Distance of front/back drillings is not compatible with the drilling grid.");
            s.cancel();
        });
        dialog.DoModal();
        EXPECT_FALSE(dialog.IsDepthChosen() || dialog.IsFrontChosen() || dialog.IsBackChosen());
        CErrorRasterTiefe twenty(nullptr, nullptr, 574, 12, 37, 37, 537);
        EXPECT_DOUBLE_EQ(twenty.GetFrontMove(), -12);
    }
    {
        CErrorRasterBodenUntenMittig dialog(nullptr, nullptr, 19, 3, 9.5);
        // Centring needs 9.5 between the lower edge and the first drilling. Keeping the drilling
        // at 9.5 gives a setback of 0; keeping the setback at 3 gives a drilling at 12.5.
        EXPECT_DOUBLE_EQ(dialog.GetBottomSetbackProposal(), 0);
        EXPECT_DOUBLE_EQ(dialog.GetGridStartProposal(), 12.5);
        driver().expect("CErrorRasterBodenUntenMittig", [](Session& s) { s.cancel(); });
        dialog.DoModal();
        EXPECT_FALSE(dialog.IsMoveBoardChosen() || dialog.IsSetFirstDrillingChosen());
    }
    {
        CErrorRasterBodenOben dialog(nullptr, nullptr, 19, 0, 720, 9.5, 32);
        driver().expect("CErrorRasterBodenOben", [](Session& s) { s.cancel(); });
        dialog.DoModal();
        EXPECT_FALSE(dialog.IsHeightChosen() || dialog.IsTopBoardChosen() || dialog.IsHeightAdjustChecked());
    }
}

TEST_F(GridChecksTest, TheCheckersApplyTheChosenCorrection)
{
    // Bottom board over the plinth: 100 - 4 = 96 downward, 32 - 4 + 100 = 128 upward.
    for (auto [radio, expected] : {std::pair<int, double>{7077, 96}, {7076, 128}}) {
        Target target;
        RasterBodenUntenSockelDialogChecker checker(target);
        checker.Fill(true, true, 100, 9.5, 19);
        // The init-capture copies the structured binding, because before C++20 a lambda may not
        // capture such a name directly.
        driver().expect("CErrorRasterBodenUnten", [radio = radio](Session& s) {
            s.click(radio);
            s.ok();
        });
        EXPECT_TRUE(checker.ShowError(nullptr));
        EXPECT_DOUBLE_EQ(target.plinth, expected);
        EXPECT_EQ(target.refreshed, 1);
    }
    // Front and back rows, D 560 with F = B = 37: depth 554, front 43 or back 43; each fixes the rule.
    struct Case {
        int radio;
        double depth, front, back;
    };
    // Each answer brings the row spacing to 480: 554 - 37 - 37, 560 - 43 - 37 or 560 - 37 - 43.
    // The expected values also show that the checker writes all three fields, handing the unchosen
    // ones back unchanged instead of leaving them at -1.
    for (const Case& c : {Case{7075, 554, 37, 37}, Case{7064, 560, 43, 37}, Case{7063, 560, 37, 43}}) {
        Target target;
        RasterVorneHintenKorpusDialogChecker checker(target);
        checker.Fill(true, 560, 37, 37);
        driver().expect("CErrorRasterTiefe", [&](Session& s) {
            s.click(c.radio);
            s.ok();
        });
        EXPECT_TRUE(checker.ShowError(nullptr));
        EXPECT_DOUBLE_EQ(target.depth, c.depth);
        EXPECT_DOUBLE_EQ(target.front, c.front);
        EXPECT_DOUBLE_EQ(target.back, c.back);
        // A fresh checker takes the corrected values, so the correction is held against the rule
        // itself and not only against the table.
        RasterVorneHintenChecker again;
        again.Fill(true, target.depth, target.front, target.back);
        EXPECT_TRUE(again.IsOnGrid());
    }
    // The centred bottom: either choice makes the rule hold.
    for (int radio : {7066, 7067}) {
        Target target;
        RasterBodenUntenMittigKorpusDialogChecker checker(target);
        checker.Fill(true, false, 9.5, 3, 19, 'S', 'S');
        driver().expect("CErrorRasterBodenUntenMittig", [radio](Session& s) {
            s.click(radio);
            s.ok();
        });
        EXPECT_TRUE(checker.ShowError(nullptr));
        RasterBodenUntenMittigChecker again;
        // A field still at -1 falls back to its input. The test must be >= 0, because answer 7066
        // sets the setback to 0, and > 0 would wrongly restore the 3. The results are 9.5 - 0 and
        // 12.5 - 3, both 9.5.
        again.Fill(true, false, target.gridStart >= 0 ? target.gridStart : 9.5,
                   target.bottomSetback >= 0 ? target.bottomSetback : 3, 19, 'S', 'S');
        EXPECT_TRUE(again.IsOnGrid()) << radio;
    }
    // Cancel changes nothing.
    Target target;
    RasterBodenUntenSockelDialogChecker checker(target);
    checker.Fill(true, true, 100, 9.5, 19);
    driver().expect("CErrorRasterBodenUnten", [](Session& s) { s.cancel(); });
    EXPECT_FALSE(checker.ShowError(nullptr));
    EXPECT_DOUBLE_EQ(target.plinth, -1);
}

// Each error dialog as a user sees it: its amounts in its texts, the first answer chosen.
TEST_F(GridChecksTest, EachErrorDialogLooksAsPinned)
{
    // Generic because the four dialogs have different types. The layout is read inside the script,
    // while the window is open, and the cancel then lets DoModal return; capturing items by
    // reference works because the script runs within that call.
    const auto look = [this](const char* name, auto& dialog) {
        std::string items;
        driver().expect(name, [&](Session& s) {
            items = ItemLayout(*s.window());
            s.cancel();
        });
        dialog.DoModal();
        return items;
    };
    CErrorRasterBodenOben top(nullptr, nullptr, 19, 0, 720, 9.5, 32);
    CErrorRasterBodenUnten bottom(nullptr, nullptr, 19, 9.5, 100, 6);
    CErrorRasterTiefe depth(nullptr, nullptr, 560, -6, 37, 37, 523);
    CErrorRasterBodenUntenMittig centred(nullptr, nullptr, 19, 3, 9.5);
    // Each line holds the control id, kind, rectangle, text and any state, with [x] for a checked
    // button. Hidden controls are listed as well, so a change in wording, position, order or
    // visibility breaks the comparison. The raw string's line breaks count, including the last.
    EXPECT_EQ(look("CErrorRasterBodenOben", top), R"(1 button 248,183,298,197 "OK"
2 button 305,183,355,197 "Cancel"
7903 static 0,0,7,7 hidden
7200 static 7,189,15,197 "29" hidden
10084 picture 7,7,28,27 hidden
7909 picture 241,15,355,60 hidden
6382 picture 199,15,208,22 hidden
10354 picture 177,88,252,133 hidden
10357 picture 39,80,114,133 hidden
10355 picture 224,90,252,133 hidden
10356 picture 224,88,252,133 hidden
9180 button 261,106,352,116 "Adjust unit height" disabled
6425 static 212,14,237,22 "6.5"
7074 button 39,142,158,152 "Adjust unit height 3" [x]
7065 button 176,142,347,152 "Top board 29"
7902 static 37,7,187,62 "Due to 32 grid, the top board is not centered on the topmost drilling. Thickness of top board is 19, distance of topmost drilling to upper edge of board should be 9.5."
7987 static 51,153,83,161 "increase"
10985 static 188,153,260,161 "decrease"
)");
    EXPECT_EQ(look("CErrorRasterBodenUnten", bottom), R"(1 button 124,89,174,103 "OK"
2 button 182,89,232,103 "Cancel"
7904 static 0,0,7,7 hidden
7200 static 7,95,15,103 "6" hidden
10084 picture 7,7,28,27 hidden
7902 static 37,7,232,33 "The bottom board is not placed properly in 32mm grid."
7077 button 37,42,232,52 "Move board 6 downward" [x]
7076 button 37,60,232,70 "Move board 26 upward"
)");
    EXPECT_EQ(look("CErrorRasterTiefe", depth), R"(7075 button 43,32,198,42 "Change Unit Depth (560) to 554" [x]
7064 button 43,46,200,56 "Move front drillings by 6"
7063 button 43,60,201,70 "Move back borings by -6"
1 button 206,81,256,95 "OK"
2 button 263,81,313,95 "Cancel"
7910 picture 211,10,313,65 hidden
7911 static 0,0,7,7 hidden
6358 static 43,10,176,28 "Distance of front/back drillings is not compatible with the drilling grid."
7200 static 7,87,15,95 "-6" hidden
10084 picture 7,7,28,27 hidden
)");
    // The amount in 7066 is the proposed setback less the current one, 0 - 3 = -3.
    EXPECT_EQ(look("CErrorRasterBodenUntenMittig", centred), R"(1 button 248,113,298,127 "OK"
2 button 305,113,355,127 "Cancel"
7904 static 0,0,7,7 hidden
7200 static 7,119,15,127 "9.5" hidden
10084 picture 7,7,28,27 hidden
7912 picture 241,15,355,60 hidden
6381 picture 199,54,208,61 hidden
6445 static 212,53,237,61 "9.5"
7902 static 37,7,187,62 "Due to drilling grid, the bottom board is not centered on the bottommost drilling. Thickness of bottom board is 19, distance of bottommost drilling to lower edge of board should be 9.5."
7067 button 37,71,265,81 "Set first drilling to 12.5" [x]
7066 button 37,87,264,97 "Move bottom board -3 downward"
)");
}

}  // namespace
