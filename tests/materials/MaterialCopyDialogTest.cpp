// The material copy dialog: which rows it enables, what its column buttons tick and what OK copies.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ItemLayout.h"
#include "DialogsFixture.h"
#include "core/settings/Singleton.h"
#include "materials/MatChangeDlg.h"
#include "model/unit/CabinetUnit.h"
#include "model/materials/MaterialTemplate.h"

using namespace ui;

namespace {

// The kinds whose thickness the unit itself holds.
constexpr int16_t kLeftSide = 0, kBottom = 1, kBack = 8, kRightSide = 31, kTop = 32;

// The pointer from FindRow is dereferenced without a test, so kind must be one the dialog has a
// row for, as the five constants above do.
const MatChangeDlg::Row& RowOf(int16_t kind) { return *MatChangeDlg::FindRow(kind); }

// Holds a unit whose left side is the source of each copy. The source fills only the first
// covering and first edge, while the other parts hold old values in the second covering, first
// laminate and third edge. A copied empty field therefore shows as a cleared one, and an untouched
// column as a kept old value.
class MaterialCopyDialogTest : public DialogsFixture {
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        // Comes before the unit is built, and TearDown undoes the two in the opposite order.
        ResetSingletonRegistry();
        fUnit = std::make_unique<CabinetUnit>();
        // These three share the thickness 19 exactly, so their rows can be ticked by hand. The
        // left side is among them because the source has a row of its own in the dialog.
        for (int16_t kind : {kLeftSide, kBottom, kRightSide})
            fUnit->SetPartThickness(kind, 19);
        fUnit->SetPartThickness(kBack, 8);
        // Prints as "19" in the dialog but is not equal to 19. The layout below shows the top unit
        // shelf with "19" and disabled boxes, so a comparison of the displayed texts, or one with
        // a tolerance of 0.00001, would fail the test.
        fUnit->SetPartThickness(kTop, 19.000001);
        // A reference to the unit's own entry, not a copy: what is set here is what the dialog
        // reads when Run hands it the same entry.
        MaterialTemplate& source = *fUnit->GetPartMaterial(kLeftSide);
        source.SetPartKind(kLeftSide);
        source.SetArticleNo("SP-W19");
        // The dialog displays this name, but no column copies it; the field table of
        // CopyMaterialColumnTest lists it under -1.
        source.SetMaterialName("Chipboard white");
        source.SetCovering1("HPL-W");
        source.SetCovering1Description("HPL white");
        source.SetEdge1("EB-W2");
        source.SetEdgeThickness1(2);
        // The left side is left out, since writing the old values there would overwrite the
        // source's article.
        for (int16_t kind : {kBottom, kBack, kTop, kRightSide}) {
            MaterialTemplate& target = *fUnit->GetPartMaterial(kind);
            target.SetArticleNo("MDF-19");
            // The source has no second covering, so ticking the covering column has to empty this
            // text. The third edge below plays the same part for the edge column, and the laminate
            // has to survive as long as no finish box is ticked.
            target.SetCovering2("old covering");
            target.SetLaminate1("old finish");
            target.SetEdge3("old edge");
        }
    }
    void TearDown() override
    {
        // Without this the unit would live until the fixture's destructor, which runs after
        // TearDown, and so outlast the singletons destroyed on the next line.
        fUnit.reset();
        DestroyAllSingletons();
        DialogsFixture::TearDown();
    }
    // Opens the dialog on the left side's material, lets act operate it and returns true only if
    // it was closed with OK. The act runs while the dialog is open and has to end by closing it
    // with ok() or cancel(); the effect on the unit is checked after Run returns.
    bool Run(const std::function<void(Session&)>& act)
    {
        // Has to be registered before DoModal, which does not return until the dialog is closed.
        driver().expect("MatChangeDlg", act);
        MatChangeDlg dialog(&host(), *fUnit, *fUnit->GetPartMaterial(kLeftSide));
        return dialog.DoModal() == IDOK;
    }
    // Gives the entry inside the unit, so a read after Run sees what the dialog copied, and a
    // write before Run changes what it will show.
    MaterialTemplate& Part(int16_t kind) { return *fUnit->GetPartMaterial(kind); }

    // Built anew in SetUp for each test, so copies made by one test never reach the next.
    std::unique_ptr<CabinetUnit> fUnit;
};

TEST_F(MaterialCopyDialogTest, RowsOfOtherThicknessAreDisabledButTheColumnButtonsTickThem)
{
    // The act first checks the freshly opened dialog, then the column buttons, and leaves a known
    // set of ticks for OK. The loop after Run checks what those ticks copied.
    EXPECT_TRUE(Run([](Session& s) {
        // One line per control: number, kind, rectangle, text and state. The added "\n" matches
        // the line break that follows the opening of the raw string. Each part takes six lines, 18
        // units below the part before: its label, the four boxes at 200, 260, 320 and 380, and its
        // thickness at 440. The 31 parts run from 158 to 698. The stretcher and the finished side
        // also show 19 and are enabled, though SetUp gives them no thickness under a kind of their
        // own.
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
6733 edit 20,10,140,30 "SP-W19" readonly
6734 edit 150,10,400,30 "Chipboard white" readonly
6735 edit 410,10,470,30 "19" readonly
7384 edit 20,36,140,56 "HPL-W" readonly
7387 edit 150,36,270,56 "'None'" readonly
9425 edit 20,62,140,82 "'None'" readonly
9428 edit 150,62,270,82 "'None'" readonly
9431 edit 280,62,400,82 "'None'" readonly
7934 edit 20,88,140,108 "EB-W2" readonly
7940 edit 150,88,270,108 "'None'" readonly
7946 edit 280,88,400,108 "'None'" readonly
7952 edit 410,88,530,108 "'None'" readonly
10840 static 200,120,260,136 "Board"
6772 static 260,120,320,136 "Covering"
6837 static 320,120,380,136 "Finishing"
9294 static 380,120,440,136 "Edges"
9552 static 200,136,216,152 hidden
9531 static 260,136,276,152 hidden
9533 static 320,136,336,152 hidden
9547 static 380,136,396,152 hidden
9559 static 0,0,7,7 hidden
6576 static 0,0,7,7 "Description" hidden
10519 button 218,136,236,152
10521 button 278,136,296,152
10523 button 338,136,356,152
10522 button 398,136,416,152
7274 button 236,136,254,152
7275 button 296,136,314,152
7277 button 356,136,374,152
7276 button 416,136,434,152
6765 static 20,158,190,174 "Top unit shelf"
6731 button 200,158,216,174 disabled
6802 button 260,158,276,174 disabled
6835 button 320,158,336,174 disabled
9291 button 380,158,396,174 disabled
10809 static 440,158,520,174 "19"
6737 static 20,176,190,192 "Bottom unit shelf"
6702 button 200,176,216,192
6774 button 260,176,276,192
6807 button 320,176,336,192
9262 button 380,176,396,192
10781 static 440,176,520,192 "19"
6736 static 20,194,190,210 "Left unit side"
6701 button 200,194,216,210
6773 button 260,194,276,210
6806 button 320,194,336,210
9261 button 380,194,396,210
10780 static 440,194,520,210 "19"
6764 static 20,212,190,228 "Right unit side"
6730 button 200,212,216,228
6801 button 260,212,276,228
6834 button 320,212,336,228
9290 button 380,212,396,228
10808 static 440,212,520,228 "19"
6759 static 20,230,190,246 "Stretcher front/back"
6725 button 200,230,216,246
6796 button 260,230,276,246
6829 button 320,230,336,246
9285 button 380,230,396,246
10803 static 440,230,520,246 "19"
6738 static 20,248,190,264 "Adj. Shelf"
6703 button 200,248,216,264 disabled
6775 button 260,248,276,264 disabled
6808 button 320,248,336,264 disabled
9263 button 380,248,396,264 disabled
10782 static 440,248,520,264 "0"
6740 static 20,266,190,282 "Fixed shelf"
6711 button 200,266,216,282 disabled
6783 button 260,266,276,282 disabled
6816 button 320,266,336,282 disabled
9271 button 380,266,396,282 disabled
10790 static 440,266,520,282 "0"
6739 static 20,284,190,300 "Partition"
6705 button 200,284,216,300 disabled
6777 button 260,284,276,300 disabled
6810 button 320,284,336,300 disabled
9265 button 380,284,396,300 disabled
10784 static 440,284,520,300 "0"
6760 static 20,302,190,318 "Nailer"
6726 button 200,302,216,318 disabled
6797 button 260,302,276,318 disabled
6830 button 320,302,336,318 disabled
9286 button 380,302,396,318 disabled
10804 static 440,302,520,318 "0"
6756 static 20,320,190,336 "Partition 2"
6721 button 200,320,216,336 disabled
6793 button 260,320,276,336 disabled
6826 button 320,320,336,336 disabled
9281 button 380,320,396,336 disabled
10800 static 440,320,520,336 "0"
6757 static 20,338,190,354 "Panel 2"
6723 button 200,338,216,354 disabled
6794 button 260,338,276,354 disabled
6827 button 320,338,336,354 disabled
9282 button 380,338,396,354 disabled
10801 static 440,338,520,354 "0"
6742 static 20,356,190,372 "Plinth"
6707 button 200,356,216,372 disabled
6779 button 260,356,276,372 disabled
6812 button 320,356,336,372 disabled
9267 button 380,356,396,372 disabled
10786 static 440,356,520,372 "0"
6744 static 20,374,190,390 "Back"
6708 button 200,374,216,390 disabled
6780 button 260,374,276,390 disabled
6813 button 320,374,336,390 disabled
9268 button 380,374,396,390 disabled
10787 static 440,374,520,390 "8"
6763 static 20,392,190,408 "Stop"
6729 button 200,392,216,408 disabled
6800 button 260,392,276,408 disabled
6833 button 320,392,336,408 disabled
9289 button 380,392,396,408 disabled
10807 static 440,392,520,408 "0"
6762 static 20,410,190,426 "Finished Bottom"
6728 button 200,410,216,426 disabled
6799 button 260,410,276,426 disabled
6832 button 320,410,336,426 disabled
9288 button 380,410,396,426 disabled
10806 static 440,410,520,426 "25"
6741 static 20,428,190,444 "Scribes"
6709 button 200,428,216,444 disabled
6781 button 260,428,276,444 disabled
6814 button 320,428,336,444 disabled
9269 button 380,428,396,444 disabled
10788 static 440,428,520,444 "0"
6745 static 20,446,190,462 "Finished side"
6710 button 200,446,216,462
6782 button 260,446,276,462
6815 button 320,446,336,462
9270 button 380,446,396,462
10789 static 440,446,520,462 "19"
6743 static 20,464,190,480 "Finished top"
6706 button 200,464,216,480 disabled
6778 button 260,464,276,480 disabled
6811 button 320,464,336,480 disabled
9266 button 380,464,396,480 disabled
10785 static 440,464,520,480 "25"
6761 static 20,482,190,498 "Finished Back"
6727 button 200,482,216,498 disabled
6798 button 260,482,276,498 disabled
6831 button 320,482,336,498 disabled
9287 button 380,482,396,498 disabled
10805 static 440,482,520,498 "0"
6746 static 20,500,190,516 "Door"
6704 button 200,500,216,516 disabled
6776 button 260,500,276,516 disabled
6809 button 320,500,336,516 disabled
9264 button 380,500,396,516 disabled
10783 static 440,500,520,516 "0"
6766 static 20,518,190,534 "Door frame ver."
6732 button 200,518,216,534 disabled
6803 button 260,518,276,534 disabled
6836 button 320,518,336,534 disabled
9292 button 380,518,396,534 disabled
10810 static 440,518,520,534 "0"
6749 static 20,536,190,552 "Door frame hor."
6714 button 200,536,216,552 disabled
6786 button 260,536,276,552 disabled
6819 button 320,536,336,552 disabled
9274 button 380,536,396,552 disabled
10793 static 440,536,520,552 "0"
6747 static 20,554,190,570 "Door panel"
6712 button 200,554,216,570 disabled
6784 button 260,554,276,570 disabled
6817 button 320,554,336,570 disabled
9272 button 380,554,396,570 disabled
10791 static 440,554,520,570 "0"
6748 static 20,572,190,588 "Door muntins"
6713 button 200,572,216,588 disabled
6785 button 260,572,276,588 disabled
6818 button 320,572,336,588 disabled
9273 button 380,572,396,588 disabled
10792 static 440,572,520,588 "0"
6758 static 20,590,190,606 "Drawer box front"
6724 button 200,590,216,606 disabled
6795 button 260,590,276,606 disabled
6828 button 320,590,336,606 disabled
9284 button 380,590,396,606 disabled
10802 static 440,590,520,606 "0"
6750 static 20,608,190,624 "Drawer front"
6715 button 200,608,216,624 disabled
6787 button 260,608,276,624 disabled
6820 button 320,608,336,624 disabled
9275 button 380,608,396,624 disabled
10794 static 440,608,520,624 "0"
6755 static 20,626,190,642 "Shelf 2"
6720 button 200,626,216,642 disabled
6792 button 260,626,276,642 disabled
6825 button 320,626,336,642 disabled
9280 button 380,626,396,642 disabled
10799 static 440,626,520,642 "0"
6751 static 20,644,190,660 "Drawer box side"
6716 button 200,644,216,660 disabled
6788 button 260,644,276,660 disabled
6821 button 320,644,336,660 disabled
9276 button 380,644,396,660 disabled
10795 static 440,644,520,660 "0"
6753 static 20,662,190,678 "Drawer box bottom"
6718 button 200,662,216,678 disabled
6790 button 260,662,276,678 disabled
6823 button 320,662,336,678 disabled
9278 button 380,662,396,678 disabled
10797 static 440,662,520,678 "0"
6754 static 20,680,190,696 "Drawer box back"
6719 button 200,680,216,696 disabled
6791 button 260,680,276,696 disabled
6824 button 320,680,336,696 disabled
9279 button 380,680,396,696 disabled
10798 static 440,680,520,696 "0"
6752 static 20,698,190,714 "Drawer slide"
6717 button 200,698,216,714 disabled
6789 button 260,698,276,714 disabled
6822 button 320,698,336,714 disabled
9277 button 380,698,396,714 disabled
10796 static 440,698,520,714 "0"
8998 static 20,724,460,754 "Move your pointing device over the controls to display a short help text."
9735 button 470,724,502,756
1 button 380,762,460,784 "Copy"
2 button 470,762,550,784 "Cancel"
)");
        EXPECT_EQ("Copy Materials...", s.title().bytes());
        EXPECT_EQ("Copy", s.text(IDOK).bytes());
        EXPECT_EQ("SP-W19", s.text(MatChangeDlg::kSourceArticle).bytes());
        // An empty source text is displayed as 'None', quotes included. That is display only: the
        // checks after Run expect the copied field to be empty.
        EXPECT_EQ("'None'", s.text(7387).bytes());  // covering 2
        EXPECT_EQ("'None'", s.text(9425).bytes());  // finish 1
        EXPECT_EQ("EB-W2", s.text(7934).bytes());
        EXPECT_EQ("Left unit side", s.text(RowOf(kLeftSide).labelItem).bytes());
        // The back (8) and the top (19.000001: not equal) are disabled; the bottom (19) enabled.
        EXPECT_EQ("19", s.text(RowOf(kBottom).thicknessItem).bytes());
        // The top's row shows this same text and is still disabled, so the displayed thickness
        // does not tell which rows can be ticked.
        EXPECT_EQ("19", s.text(MatChangeDlg::kSourceThickness).bytes());
        // All four boxes of a row follow the thickness, not just the board's, although the
        // covering, finish and edge buttons pay no heed to it.
        for (int box : RowOf(kBack).boxes)
            EXPECT_FALSE(s.enabled(box));
        for (int box : RowOf(kTop).boxes)
            EXPECT_FALSE(s.enabled(box));
        for (int box : RowOf(kBottom).boxes)
            EXPECT_TRUE(s.enabled(box));

        // The board button ticks exactly the rows of the source's thickness.
        s.click(MatChangeDlg::kSelectBoards);
        // Compares each tick with the enabled state of its own box, so the loop covers every row
        // without listing thicknesses: by the layout above, five rows give 1 and the others 0.
        for (const MatChangeDlg::Row& row : MatChangeDlg::kRows)
            EXPECT_EQ(s.enabled(row.boxes[MatChangeDlg::kBoard]) ? 1 : 0, s.checked(row.boxes[MatChangeDlg::kBoard]))
                << row.partKind;
        // The loop above would also pass if enabling and ticking were wrong in the same way; these
        // checks name the expected rows outright. The source's own row is ticked like the others.
        for (int16_t kind : {kLeftSide, kBottom, kRightSide})
            EXPECT_EQ(1, s.checked(RowOf(kind).boxes[MatChangeDlg::kBoard])) << kind;
        EXPECT_EQ(0, s.checked(RowOf(kTop).boxes[MatChangeDlg::kBoard]));
        EXPECT_EQ(0, s.checked(RowOf(kBack).boxes[MatChangeDlg::kBoard]));
        // Clears the board column again, which is why the boards are selected a second time before
        // OK.
        s.click(MatChangeDlg::kDeselectBoards);
        EXPECT_EQ(0, s.checked(RowOf(kBottom).boxes[MatChangeDlg::kBoard]));

        // The covering and edge buttons tick every row, disabled ones too.
        s.click(MatChangeDlg::kSelectCoverings).click(MatChangeDlg::kSelectEdges);
        // The back's boxes are disabled, so a user could not tick this one by hand; only the
        // column button reaches it.
        EXPECT_EQ(1, s.checked(RowOf(kBack).boxes[MatChangeDlg::kCovering]));
        EXPECT_EQ(1, s.checked(RowOf(kTop).boxes[MatChangeDlg::kEdge]));
        // Selecting and then deselecting has to leave the finish column as if it had never been
        // used, which the "old finish" check after Run confirms.
        s.click(MatChangeDlg::kSelectFinishes).click(MatChangeDlg::kDeselectFinishes);
        // Without this second click no article would be copied, and the bottom and right side
        // would still hold MDF-19.
        s.click(MatChangeDlg::kSelectBoards);
        // At this point the coverings and edges are ticked in all rows, the boards in the rows of
        // thickness 19, and the finishes nowhere.
        s.ok();
    }));
    // Coverings and edges everywhere, the board only where the thickness is the source's; the finish
    // untouched. Empty source texts are copied as empty, not as "'None'".
    for (int16_t kind : {kBottom, kBack, kTop, kRightSide}) {
        const MaterialTemplate& part = Part(kind);
        EXPECT_EQ("HPL-W", std::string(part.GetCovering1())) << kind;
        // Replaces "old covering": a ticked column copies its empty fields too, rather than
        // keeping what the target had.
        EXPECT_EQ("", std::string(part.GetCovering2())) << kind;
        EXPECT_EQ("HPL white", std::string(part.GetCovering1Description())) << kind;
        EXPECT_EQ("EB-W2", std::string(part.GetEdge1())) << kind;
        EXPECT_EQ("", std::string(part.GetEdge3())) << kind;
        EXPECT_EQ(2.0, part.GetEdgeThickness1()) << kind;
        EXPECT_EQ("old finish", std::string(part.GetLaminate1())) << kind;
        // The comparisons bind tighter than the conditional, so both kinds select MDF-19. The
        // bottom (1) expects SP-W19; the top (32) keeps MDF-19 because its board box was never
        // ticked, though its coverings and edges were copied.
        EXPECT_EQ(kind == kBack || kind == kTop ? "MDF-19" : "SP-W19", std::string(part.GetArticleNo())) << kind;
    }
    // The source's own row copied onto itself.
    EXPECT_EQ("SP-W19", std::string(Part(kLeftSide).GetArticleNo()));
    // Copying an entry onto itself must not lose its texts, which clearing the target before
    // reading the source would do.
    EXPECT_EQ("EB-W2", std::string(Part(kLeftSide).GetEdge1()));
}

// Each row is labelled with its part, top to bottom.
TEST_F(MaterialCopyDialogTest, EachRowIsLabelledWithItsPart)
{
    // Written out rather than taken from the dialog's table, so a row that is moved, dropped or
    // given another label in that table fails the test. The order is that of the screen, where
    // "Shelf 2" stands between the drawer parts.
    const std::vector<std::string> expected = {
        "Top unit shelf",   "Bottom unit shelf", "Left unit side", "Right unit side",  "Stretcher front/back",
        "Adj. Shelf",       "Fixed shelf",       "Partition",      "Nailer",           "Partition 2",
        "Panel 2",          "Plinth",            "Back",           "Stop",             "Finished Bottom",
        "Scribes",          "Finished side",     "Finished top",   "Finished Back",    "Door",
        "Door frame ver.",  "Door frame hor.",   "Door panel",     "Door muntins",     "Drawer box front",
        "Drawer front",     "Shelf 2",           "Drawer box side", "Drawer box bottom", "Drawer box back",
        "Drawer slide"};
    // Capturing by reference is sound because the act runs before Run returns. The result is
    // ignored: the act cancels, so it would be false.
    Run([&](Session& s) {
        std::vector<std::string> labels;
        // The walk follows the table's order but reads each text from the open dialog, so it
        // checks the table and the labels together.
        for (const MatChangeDlg::Row& row : MatChangeDlg::kRows)
            labels.push_back(s.text(row.labelItem).bytes());
        // Comparing whole vectors checks the number of rows as well as their texts and order.
        EXPECT_EQ(expected, labels);
        s.cancel();
    });
}

// Opens the dialog twice on the same unit. The cancelled run comes first, while the parts still
// hold what SetUp gave them; the second run ticks single boxes, not whole columns.
TEST_F(MaterialCopyDialogTest, CancelCopiesNothingAndLongTextsAreCutToTheirFields)
{
    // Every entry byte for byte as before.
    const auto bodies = [&] {
        // The bodies of all rows' materials, joined in table order, kBodySize bytes each. A change
        // in any field of a body shows up, not only in those the other checks read.
        std::vector<uint8_t> all;
        for (const MatChangeDlg::Row& row : MatChangeDlg::kRows) {
            uint8_t block[MaterialTemplate::kBodySize];
            // The unit needs a material for each row's kind, since Part dereferences the pointer
            // it gets.
            Part(row.partKind).CopyBodyTo(block);
            all.insert(all.end(), block, block + MaterialTemplate::kBodySize);
        }
        return all;
    };
    const std::vector<uint8_t> before = bodies();
    // False is the expected result, as the dialog is closed with Cancel.
    EXPECT_FALSE(Run([](Session& s) {
        // The ticks are set before cancelling so that there is something to copy: with OK, the
        // bottom's second covering would turn from "old covering" to empty.
        s.click(MatChangeDlg::kSelectCoverings).click(MatChangeDlg::kSelectEdges).cancel();
    }));
    // The vectors are compared inside EXPECT_TRUE, so a failure reports a plain false and not a
    // dump of the bytes.
    EXPECT_TRUE(before == bodies());
    // Makes sure the equal snapshots hold the values from SetUp, and were not both taken from
    // emptied parts.
    EXPECT_EQ("old covering", std::string(Part(kBottom).GetCovering2()));

    // Has to be longer than both fields under test, or nothing would be cut and the expectations
    // below would not hold.
    const std::string longText(80, 'x');
    // Set after the cancelled run, because the left side is part of the snapshot and a change here
    // would make the bodies differ.
    Part(kLeftSide).SetLaminate1(longText);
    Part(kLeftSide).SetCovering2(longText);
    EXPECT_TRUE(Run([](Session& s) {
        // Ticks two boxes of one enabled row directly. The two columns cover fields of different
        // size constants, the laminate's and the wide text's.
        s.check(RowOf(kBottom).boxes[MatChangeDlg::kFinish]).check(RowOf(kBottom).boxes[MatChangeDlg::kCovering]);
        s.ok();
    }));
    // A field of n characters keeps n - 1 of the 80, the last place being left for the end of the
    // string.
    EXPECT_EQ(std::string(MaterialTemplate::kLaminateText - 1, 'x'), std::string(Part(kBottom).GetLaminate1()));
    EXPECT_EQ(std::string(MaterialTemplate::kWideText - 1, 'x'), std::string(Part(kBottom).GetCovering2()));
}


// Each column copies all its fields and no other: the board its article, the coverings both names and
// descriptions, the finishes three layers, the edges all four codes and thicknesses.
TEST(CopyMaterialColumnTest, EachColumnCopiesItsFieldsOnly)
{
    // One material field for the table below: its name for failure messages, the column expected
    // to copy it, and a setter and getter that hide whether it holds text or a number.
    struct Field {
        const char* name;
        // -1 marks a field that no column copies. The loop below starts at kBoard and never
        // reaches that value.
        int column;
        std::function<void(MaterialTemplate&, int)> set;
        // Returns text for number fields too, so one comparison serves the whole table.
        std::function<std::string(const MaterialTemplate&)> get;
    };
// The name is turned into a string for the messages and pasted onto Set and Get, so ArticleNo
// yields SetArticleNo and GetArticleNo. The number v is stored as its digits.
#define TEXT_FIELD(NAME, COLUMN)                                                                      \
    Field{#NAME, COLUMN, [](MaterialTemplate& m, int v) { m.Set##NAME(std::to_string(v).c_str()); }, \
          [](const MaterialTemplate& m) { return std::string(m.Get##NAME()); }}
// The cast to int drops the fraction: without it a thickness of 15 would read "15.000000" and not
// match the expected "15".
#define NUMBER_FIELD(NAME, COLUMN)                                                                          \
    Field{#NAME, COLUMN, [](MaterialTemplate& m, int v) { m.Set##NAME(v); },                               \
          [](const MaterialTemplate& m) { return std::to_string(static_cast<int>(m.Get##NAME())); }}
    // A field's position sets its test values: the 18 fields get 1 to 18 in the source and 101 to
    // 118 in the target. No value occurs twice, so a field copied into the wrong place is noticed.
    // MaterialName and Laminate4 have to stay as they are whatever the column.
    const std::vector<Field> fields = {
        TEXT_FIELD(ArticleNo, MatChangeDlg::kBoard),          TEXT_FIELD(MaterialName, -1),
        TEXT_FIELD(Covering1, MatChangeDlg::kCovering),       TEXT_FIELD(Covering2, MatChangeDlg::kCovering),
        TEXT_FIELD(Covering1Description, MatChangeDlg::kCovering),
        TEXT_FIELD(Covering2Description, MatChangeDlg::kCovering),
        TEXT_FIELD(Laminate1, MatChangeDlg::kFinish),         TEXT_FIELD(Laminate2, MatChangeDlg::kFinish),
        TEXT_FIELD(Laminate3, MatChangeDlg::kFinish),         TEXT_FIELD(Laminate4, -1),
        TEXT_FIELD(Edge1, MatChangeDlg::kEdge),               TEXT_FIELD(Edge2, MatChangeDlg::kEdge),
        TEXT_FIELD(Edge3, MatChangeDlg::kEdge),               TEXT_FIELD(Edge4, MatChangeDlg::kEdge),
        NUMBER_FIELD(EdgeThickness1, MatChangeDlg::kEdge),    NUMBER_FIELD(EdgeThickness2, MatChangeDlg::kEdge),
        NUMBER_FIELD(EdgeThickness3, MatChangeDlg::kEdge),    NUMBER_FIELD(EdgeThickness4, MatChangeDlg::kEdge),
    };
#undef TEXT_FIELD
#undef NUMBER_FIELD
    // The upper bound is included on purpose of the check: kColumnCount is not a column any field
    // is listed under, so in that last pass the target must keep all its values.
    for (int column = MatChangeDlg::kBoard; column <= MatChangeDlg::kColumnCount; ++column) {
        // New objects for each column, so that what one pass copied cannot hide a fault in the
        // next.
        MaterialTemplate source, target;
        for (size_t i = 0; i < fields.size(); ++i) {
            // Counting from 1 keeps 0 out of the values, so a number that was never set cannot
            // pass for a copied one.
            fields[i].set(source, static_cast<int>(i) + 1);
            fields[i].set(target, static_cast<int>(i) + 101);
        }
        CopyMaterialColumn(source, target, column);
        for (size_t i = 0; i < fields.size(); ++i) {
            // Covering1 is at index 2: for the covering column it must read 3, the source's value,
            // and for any other column 103, its own.
            const int from = fields[i].column == column ? static_cast<int>(i) + 1 : static_cast<int>(i) + 101;
            EXPECT_EQ(std::to_string(from), fields[i].get(target)) << fields[i].name << " column " << column;
            // The source must come out of the copy unchanged, which would fail if the fields were
            // swapped or moved.
            EXPECT_EQ(std::to_string(i + 1), fields[i].get(source)) << fields[i].name << " column " << column;
        }
    }
}

}  // namespace
