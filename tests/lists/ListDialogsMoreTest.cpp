// The settings dialogs of the production lists, run under the callback driver: their layouts, the
// settings files they read and write, the choices of their popups, the sort popups, the template chooser
// and what they hand to the list builders.

#include <gtest/gtest.h>

#include "ListDialogsTestFixture.h"

namespace {

using namespace list_dialogs_test_shared;

// Runs the settings dialogs of the production lists through scripted sessions and checks what they
// show, return and store. A session callback is handed over before the dialog opens, either with
// driver().expect and the dialog's name or through the Run helper; it clicks, types and checks,
// then ends the dialog with ok or cancel. Stored settings have to be written before that, because
// the dialogs read them on opening. Answers for font and folder choosers are queued as well and
// used up in the order the choosers open. After the run, the tests look at the dialog's results,
// the settings files and the recorded alerts.
TEST_F(ListDialogsTest, AllDocumentsNeedsACostCentreSetAndCancelWritesNothing)
{
    PrepareListCommand();
    // Eight template sheets, the same number that is counted at the end to show that Cancel added
    // no worksheet.
    Worksheets({"LWST-a", "LWTR-a", "LWBE-a", "LWBS-a", "LWKE-a", "LWKL-a", "LWMO-a", "LWAN-a"});
    driver().expect("AVUnterlagenDialog", [](Session& s) {
        // No cost centre file was written, so both popups are empty and item 1, the OK button, is
        // locked. Clicking item 34 alone doesn't free it; OK opens up only after item 37 is
        // clicked too.
        EXPECT_TRUE(Choices(s, 35).empty() && Choices(s, 38).empty()) << "no cost centre sets";
        EXPECT_FALSE(s.enabled(1)) << "instructions and costing need a set";
        s.click(34);
        EXPECT_FALSE(s.enabled(1));
        s.click(37);
        EXPECT_TRUE(s.enabled(1)) << "every template there, nothing to price";
        s.cancel();
    });
    AllDocumentsResults results;
    // A name set beforehand shows that Cancel leaves the caller's results alone, which an empty
    // name could not.
    results.name = "Before";
    RunAllDocumentsCommand(results);
    EXPECT_EQ(results.name.bytes(), "Before");
    EXPECT_EQ(Settings("dP_AllDocuments.txt"), "(none)");
    EXPECT_EQ(Host().Document().GetWorksheets().size(), 8u) << "no document made";
}

TEST_F(ListDialogsTest, CostCentreManagerShowsACostCentreAndItsSampleCalculation)
{
    // The fields are split by tabs: name, setup time, setup time per part, cost per hour, labour
    // time, unit, basis and target. The decimal comma in 0,5 is read as 0.5.
    WriteFileBytes(CostDir() / "Standard.txt", "Saw\t10\t0,5\t60\t2\tm2\tparts\tAll except Door\r\n");
    // A set file without content still gets its row in the list. Selecting it raises the one alert
    // that is checked after the run.
    WriteFileBytes(CostDir() / "Empty.txt", "");
    driver().expect("KostenstellenVerwaltenDialog", [&](Session& s) {
        EXPECT_EQ(s.title(), "Edit cost centers...");
        EXPECT_EQ("", ItemOverlaps(*s.window())) << "items that cover each other";
        // Opened with nothing chosen, only a new set can be made.
        const std::pair<int, bool> opening[] = {{KVD::kSetAdd, true},         {1, true},
                                                {KVD::kSetDuplicate, false},  {KVD::kSetDelete, false},
                                                {KVD::kSetNameField, false},  {KVD::kCostList, false},
                                                {KVD::kCostAdd, false},       {KVD::kCostDuplicate, false},
                                                {KVD::kCostDelete, false},    {KVD::kNameField, false}};
        // Item 1 is OK, which is open from the start, as is the button that adds a set. Everything
        // that acts on a chosen set or cost centre waits for a selection.
        for (const auto& [id, on] : opening)
            EXPECT_EQ(on, s.enabled(id)) << id;
        ASSERT_EQ(s.control(KVD::kSetList)->rows.size(), 2u);
        // The order of the two sets in the list is not assumed: row 0 is taken if it has the
        // wanted name, else row 1.
        s.select(KVD::kSetList, Cell(s, KVD::kSetList, 0, 0) == "Empty" ? 0 : 1);
        EXPECT_TRUE(s.control(KVD::kCostList)->rows.empty()) << "an unreadable set stays empty";
        s.select(KVD::kSetList, Cell(s, KVD::kSetList, 0, 0) == "Standard" ? 0 : 1);
        EXPECT_EQ(s.text(KVD::kSetNameField).bytes(), "Standard");
        const Window* costs = s.control(KVD::kCostList);
        ASSERT_EQ(costs->columns.size(), 4u);
        EXPECT_EQ(costs->columns[0].width, 90) << "no preference file: three columns of 90";
        EXPECT_EQ(costs->columns[2].width, 90);
        EXPECT_EQ(costs->columns[3].width, 55);
        EXPECT_FALSE(s.enabled(KVD::kNameField));
        // The search is pinned to position 0, so the text has to begin with 0. Column 8 of the
        // sample holds a row's minutes and column 12 its cost; row 3 is the total.
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(s.text(SampleItem(row, 8)).bytes().rfind("0", 0), 0u) << "nothing selected: 0 min";
        EXPECT_EQ(s.text(SampleItem(3, 12)).bytes().find("0.00"), 0u) << s.text(SampleItem(3, 12)).bytes();
        EXPECT_EQ(Cell(s, KVD::kCostList, 0, 2), "All except Door");
        s.select(KVD::kCostList, 0);
        EXPECT_EQ(s.text(KVD::kNameField).bytes(), "Saw");
        // The stored target "All except Door" is split over two popups, the mode and the group.
        // The list column keeps showing it in one piece.
        EXPECT_EQ(Shown(s, KVD::kModePopup), "for all except");
        EXPECT_EQ(Shown(s, KVD::kTargetPopup), "Door");
        // The sample is worked out again as soon as a number is entered. At 60 EUR an hour a
        // minute costs 1 EUR, so 54 minutes also give 54.00 EUR.
        s.set(KVD::kPartsInput, 8.0).set(KVD::kQuantityInput, 20.0);
        EXPECT_EQ(s.text(SampleItem(3, 8)).bytes(), "54.00 min") << "10 + 0.5 x 8 + 2 x 20";
        EXPECT_NE(s.text(SampleItem(3, 12)).bytes().find("54.00"), std::string::npos);
        EXPECT_EQ(s.text(SampleItem(2, 6)).bytes(), "m2");
        // The sample calculation's grid, row by row.
        const auto grid = [&](int row) {
            // Joins the texts of one row with bars. Empty cells stay visible as bars next to each
            // other, and a leading bar means that the sign column is empty.
            std::string line;
            for (int c = 0; c < KVD::kSampleColumns; ++c)
                line += (c ? "|" : "") + s.text(SampleItem(row, c)).bytes();
            return line;
        };
        // Each time at 60 EUR an hour: 10 min, 8 parts of 0.5 min, 20 m2 of 2 min.
        const char* const rows[] = {"|Setup Time|=|10.00 min||||=|10.00 min|*|60.00 EUR|=|10.00 EUR",
                                    "+|Setup Time (Part)|=|0.50 min|*|8|Parts|=|4.00 min|*|60.00 EUR|=|4.00 EUR",
                                    "+|Labor Time|=|2.00 min|*|20|m2|=|40.00 min|*|60.00 EUR|=|40.00 EUR",
                                    "||||||Total|=|54.00 min|*|60.00 EUR|=|54.00 EUR"};
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(rows[row], grid(row)) << row;
        // The labels' column holds "Setup Time (Part)" whole (the host draws 8 pixels a character), and the
        // next column starts where it ends, under the cells above.
        const std::string partLabel = s.text(SampleItem(1, 1)).bytes();
        EXPECT_EQ(partLabel, "Setup Time (Part)");
        const Window* label = s.control(SampleItem(1, 1));
        // The label has 17 characters, so at 8 pixels each the column must be at least 136 pixels
        // wide.
        EXPECT_GE(label->rect.right - label->rect.left, int(partLabel.size()) * 8);
        EXPECT_GE(s.control(SampleItem(1, 2))->rect.left, label->rect.left + int(partLabel.size()) * 8);
        for (int row = 1; row < 4; ++row)
            EXPECT_EQ(s.control(SampleItem(row, 2))->rect.left, s.control(SampleItem(0, 2))->rect.left) << row;

        // The basis "per unit" leaves nothing to choose: unit, target and mode jump to fixed
        // values and are locked. The list row still shows m2 and "All except Door" until another
        // field is edited; entering the setup time then carries all of it into the row.
        s.select(KVD::kApplyToPopup, "per unit");
        EXPECT_EQ(Shown(s, KVD::kUnitPopup), "piece");
        EXPECT_EQ(Shown(s, KVD::kTargetPopup), "All Unit parts");
        EXPECT_EQ(Shown(s, KVD::kModePopup), "for");
        EXPECT_FALSE(s.enabled(KVD::kUnitPopup) || s.enabled(KVD::kTargetPopup) || s.enabled(KVD::kModePopup));
        EXPECT_EQ(Cell(s, KVD::kCostList, 0, 3), "m2") << "taken with the next change";
        EXPECT_EQ(Cell(s, KVD::kCostList, 0, 2), "All except Door");
        s.set(KVD::kSetupField, 12.0);
        EXPECT_EQ(Cell(s, KVD::kCostList, 0, 3), "piece");
        EXPECT_EQ(Cell(s, KVD::kCostList, 0, 2), "All Unit parts");
        // These values are typed before the duplicate is made, so the copy has to carry them. That
        // is checked after the run on the second cost centre.
        s.set(KVD::kSetupPartField, 0.75).set(KVD::kLaborField, 3.0).set(KVD::kCostPerHourField, 45.0);

        // A copy goes into the row after its original here and becomes the selected one, so the
        // fields now edit the copy.
        s.click(KVD::kCostDuplicate);
        EXPECT_EQ(Cell(s, KVD::kCostList, 1, 0), "Saw - Copy");
        EXPECT_EQ(s.selectedRows(KVD::kCostList), std::vector<int>{1});
        s.click(KVD::kCostAdd);
        EXPECT_EQ(Cell(s, KVD::kCostList, 2, 0), "Add");
        EXPECT_EQ(Shown(s, KVD::kApplyToPopup), "parts");
        EXPECT_EQ(Shown(s, KVD::kUnitPopup), "m2");
        // The added cost centre is selected in row 2, the last. Once it is gone no row moves up
        // into its place, so the selection steps back to row 1.
        s.click(KVD::kCostDelete);
        EXPECT_EQ(s.selectedRows(KVD::kCostList), std::vector<int>{1}) << "the row before the removed last one";
        EXPECT_EQ(s.text(KVD::kNameField).bytes(), "Saw - Copy");
        s.ok();
    });
    KostenstellenVerwaltenDialog dialog;
    ASSERT_TRUE(dialog.Run());
    // One alert in the whole session, from selecting the empty set. Saving and the readable set
    // add none.
    ASSERT_EQ(alerts().Records().size(), 1u);
    EXPECT_NE(alerts().Records()[0].text.bytes().find("Error accessing"), std::string::npos);
    alerts().ClearRecords();
    ASSERT_EQ(dialog.GetSets().size(), 2u);
    // Again the set is found by the name it was loaded under, since its position is not assumed.
    const KostenstellenListe& set = *dialog.GetSets()[dialog.GetSets()[0].originalName == "Standard" ? 0 : 1].set;
    // Saw and its copy are left; the cost centre added last was deleted in the session.
    ASSERT_EQ(set.GetCount(), 2u);
    // Each time and the rate as typed into the first cost centre's fields.
    EXPECT_EQ(set.GetAt(0)->GetSetupTime(), 12);
    EXPECT_EQ(set.GetAt(0)->GetSetupTimePerPart(), 0.75);
    EXPECT_EQ(set.GetAt(0)->GetLabourTime(), 3);
    EXPECT_EQ(set.GetAt(0)->GetCostPerHour(), 45);
    EXPECT_EQ(set.GetAt(0)->GetBasis().bytes(), "per unit");
    EXPECT_EQ(set.GetAt(1)->GetSetupTimePerPart(), 0.75) << "the copy made after the typing";
    // The column widths are written when the dialog ends with OK. Before this run there was no
    // such file, which is why the columns opened at their default widths.
    EXPECT_NE(Settings("CostCenterDialogPreferences.txt").find("NumColumns:4"), std::string::npos);
}

// The target popup offers the groups of the cost centre's own basis: fittings for the functional
// hardware, boards and accessories else.
TEST_F(ListDialogsTest, CostCentreManagerOffersTheTargetsOfEachCostCentresBasis)
{
    // The names come from the program's own group lists and are not spelled out, so the file and
    // the popup agree whatever those lists contain.
    const std::string fitting = GetFittingConstructionGroupNames().GetAt(1).bytes();
    const std::string board = GetBoardConstructionGroupNames().GetAt(2).bytes();
    WriteFileBytes(CostDir() / "Standard.txt", "Saw\t1\t0\t60\t0\tpiece\tparts\t" + board +
                                                   "\r\nHinge\t1\t0\t60\t0\tpiece\tall functional hardware\t" +
                                                   fitting + "\r\n");
    driver().expect("KostenstellenVerwaltenDialog", [&](Session& s) {
        ASSERT_FALSE(Choices(s, KVD::kTargetPopup).empty()) << "offered before any cost centre is chosen";
        EXPECT_EQ(Shown(s, KVD::kTargetPopup), "All Unit parts");
        s.select(KVD::kSetList, 0);
        // Reads the popup's choices anew on each call, since they are filled again whenever
        // another cost centre is selected.
        auto offers = [&](const std::string& name) {
            const Strings choices = Choices(s, KVD::kTargetPopup);
            return std::find(choices.begin(), choices.end(), name) != choices.end();
        };
        // Goes from fittings to boards and back, so the refill is checked in both directions. Row
        // 1 is selected first, straight from the opening state in which no cost centre was chosen.
        for (int row : {1, 0, 1}) {
            s.select(KVD::kCostList, row);
            const bool hardware = Cell(s, KVD::kCostList, row, 0) == "Hinge";
            EXPECT_EQ(Shown(s, KVD::kTargetPopup), hardware ? fitting : board) << row;
            EXPECT_EQ(hardware, offers(fitting)) << row;
            EXPECT_EQ(!hardware, offers(board)) << row;
        }
        s.cancel();
    });
    KostenstellenVerwaltenDialog dialog;
    EXPECT_FALSE(dialog.Run());
}

// The set in the list's first row can be deleted like any other.
TEST_F(ListDialogsTest, CostCentreManagerDeletesTheSetOfTheFirstRow)
{
    WriteFileBytes(CostDir() / "Standard.txt", "Saw\t1\t0\t60\t0\tpiece\tparts\tAll Unit parts\r\n");
    WriteFileBytes(CostDir() / "Site.txt", "Fit\t1\t0\t60\t0\tpiece\tper unit\tAll Unit parts\r\n");
    // Kept outside the callback, because the names read in the session are compared again with the
    // dialog's results after it has closed.
    std::string first, second;
    driver().expect("KostenstellenVerwaltenDialog", [&](Session& s) {
        first = Cell(s, KVD::kSetList, 0, 0);
        second = Cell(s, KVD::kSetList, 1, 0);
        s.select(KVD::kSetList, 0);
        s.click(KVD::kSetDelete);
        // A failed ASSERT in a callback returns from the callback alone, not from the test.
        ASSERT_EQ(s.control(KVD::kSetList)->rows.size(), 1u);
        EXPECT_EQ(Cell(s, KVD::kSetList, 0, 0), second);
        s.ok();
    });
    KostenstellenVerwaltenDialog dialog;
    ASSERT_TRUE(dialog.Run());
    ASSERT_EQ(dialog.GetSets().size(), 1u);
    EXPECT_EQ(dialog.GetSets()[0].originalName.bytes(), second);
    // The dialog hands deletions over as names next to the sets that remain. A deleted set must
    // therefore show up here and be missing from GetSets.
    ASSERT_EQ(dialog.GetDeletedSetNames().GetSize(), 1u);
    EXPECT_EQ(dialog.GetDeletedSetNames().GetAt(0).bytes(), first);
}

TEST_F(ListDialogsTest, CostCentreManagerRefusesNamesThatWouldShareAFile)
{
    WriteFileBytes(CostDir() / "Standard.txt", "Saw\t1\t0\t60\t0\tpiece\tparts\tAll Unit parts\r\n");
    WriteFileBytes(CostDir() / "Site.txt", "Fit\t1\t0\t60\t0\tpiece\tper unit\tAll Unit parts\r\n");
    driver().expect("KostenstellenVerwaltenDialog", [&](Session& s) {
        s.select(KVD::kSetList, 0);
        const std::string first = s.text(KVD::kSetNameField).bytes();
        // Takes the name of whichever set is not in row 0 and writes it in capitals. If "Site" is
        // first the new name is "STANDARD", which must still clash with "Standard", as names are
        // compared without regard to case.
        const std::string other = first == "Standard" ? "SITE" : "STANDARD";
        s.set(KVD::kSetNameField, TXString(other));
        EXPECT_FALSE(s.enabled(1));
        EXPECT_EQ(s.text(KVD::kMessage1).bytes(), "This name for the cost center set already exists.");
        EXPECT_EQ(s.text(KVD::kMessage2).bytes(), "Please choose another name.");
        s.set(KVD::kSetNameField, "Workshop");
        EXPECT_TRUE(s.enabled(1));
        EXPECT_TRUE(s.text(KVD::kMessage1).IsEmpty());
        // The set is called Workshop by now, yet the name it was loaded under still counts as
        // taken, even for the set itself.
        s.set(KVD::kSetNameField, TXString(first));
        EXPECT_FALSE(s.enabled(1)) << "its own former name";
        // Goes back to an accepted name first, so that the next refusal comes from the slash and
        // not from the previous case.
        s.set(KVD::kSetNameField, "Workshop");
        s.set(KVD::kSetNameField, "a/b");
        EXPECT_FALSE(s.enabled(1)) << "no file name";
        s.set(KVD::kSetNameField, "Workshop");

        // New sets all start as "Add". The first is accepted; the second clashes with it and locks
        // OK until it gets a name of its own.
        s.click(KVD::kSetAdd);
        EXPECT_EQ(s.text(KVD::kSetNameField).bytes(), "Add");
        EXPECT_TRUE(s.enabled(1));
        s.click(KVD::kSetAdd);
        EXPECT_FALSE(s.enabled(1)) << "two sets named Add";
        EXPECT_FALSE(s.text(KVD::kMessage1).IsEmpty());
        s.set(KVD::kSetNameField, "Extra");
        EXPECT_TRUE(s.enabled(1));

        // Four rows: Workshop, the other loaded set, Add and Extra. After row 1 is deleted, Add
        // moves up to row 1 and Extra to row 2, which is why row 2 is duplicated below.
        const int rows = int(s.control(KVD::kSetList)->rows.size());
        ASSERT_EQ(rows, 4);
        s.select(KVD::kSetList, 1);
        const std::string removed = s.text(KVD::kSetNameField).bytes();
        s.click(KVD::kSetDelete);
        EXPECT_EQ(s.selectedRows(KVD::kSetList), std::vector<int>{1}) << "the row that moves up";
        // The fields must follow the selection after a deletion; otherwise the next typing would
        // go to a set that is no longer listed.
        EXPECT_EQ(s.text(KVD::kSetNameField).bytes(), Cell(s, KVD::kSetList, 1, 0)) << "the selection step";
        s.select(KVD::kSetList, 2);
        s.click(KVD::kSetDuplicate);
        EXPECT_EQ(s.text(KVD::kSetNameField).bytes(), "Extra - Copy");
        s.ok();
    });
    KostenstellenVerwaltenDialog dialog;
    ASSERT_TRUE(dialog.Run());
    std::vector<std::string> names;
    // Writes each set as the name it was loaded under, then its present name. A set made in the
    // dialog has the same name on both sides, as in "Extra - Copy>Extra - Copy".
    for (const CostCentreSetEdit& e : dialog.GetSets())
        names.push_back(e.originalName.bytes() + ">" + e.set->GetName().bytes());
    ASSERT_EQ(names.size(), 4u);
    // Only the part from the bracket on is compared, because the loaded name depends on which set
    // stood in row 0.
    EXPECT_EQ(names[0].substr(names[0].find('>')), ">Workshop");
    EXPECT_EQ(names[3], "Extra - Copy>Extra - Copy");
    EXPECT_EQ(dialog.GetDeletedSetNames().GetSize(), 1u);
}

TEST_F(ListDialogsTest, UnitGroupManagerTicksKindsAndRefusesTakenNames)
{
    const TXStringArray boards = GetBoardConstructionGroupNames();
    const TXStringArray fittings = GetFittingConstructionGroupNames();
    // Board kinds up to index 5 and fitting kinds up to index 1 are used below, so the lists have
    // to be longer than that.
    ASSERT_GT(boards.GetSize(), 5u);
    ASSERT_GT(fittings.GetSize(), 1u);
    WriteFileBytes(GroupsDir() / "Fronts.txt", boards[3].bytes() + "\r\n" + fittings[1].bytes() + "\r\n");
    driver().expect("BaugruppenVerwaltenDialog", [&](Session& s) {
        EXPECT_EQ(s.title(), "Edit unit groups...");
        ASSERT_EQ(s.control(BVD::kBoardList)->rows.size(), boards.GetSize());
        EXPECT_EQ(s.control(BVD::kGroupList)->columns[0].width, 90) << "no preference file";
        // With no group chosen the member list and Delete are locked, while Add stays open.
        EXPECT_FALSE(s.enabled(BVD::kBoardList) || s.enabled(BVD::kDeleteButton));
        EXPECT_TRUE(s.enabled(BVD::kAddButton));
        s.select(BVD::kGroupList, 0);
        EXPECT_EQ(s.text(BVD::kNameField).bytes(), "Fronts");
        EXPECT_EQ(Members(s, BVD::kBoardList), std::vector<std::string>{boards[3].bytes()});
        EXPECT_EQ(Members(s, BVD::kFittingList), std::vector<std::string>{fittings[1].bytes()});

        // Only the case differs from the group's own name, and that is enough to refuse it.
        // Members and Add are locked until the name is changed, but OK stays open.
        s.set(BVD::kNameField, "FRONTS");
        EXPECT_EQ(s.text(BVD::kMessage1).bytes(), "This name for the unit group already exists.");
        EXPECT_FALSE(s.enabled(BVD::kBoardList) || s.enabled(BVD::kAddButton));
        EXPECT_TRUE(s.enabled(1)) << "a refused name does not block OK";
        // MakeUpper changes the string it is called on, so it works on a copy and the list of
        // kinds stays as it was. Names of board kinds are taken as well, not just those of other
        // groups.
        TXString capitals = boards[1];
        s.set(BVD::kNameField, capitals.MakeUpper());
        EXPECT_FALSE(s.enabled(BVD::kBoardList)) << "a board kind's name in capitals";
        s.set(BVD::kNameField, "Doors");
        EXPECT_TRUE(s.text(BVD::kMessage1).IsEmpty());
        EXPECT_EQ(Cell(s, BVD::kGroupList, 0, 0), "Doors");

        // Ticks rebuild the members in list order: boards, then fittings.
        s.cell(BVD::kFittingList, 0, 0);
        s.cell(BVD::kBoardList, 5, 0);
        // The file had ticked board 3, so this click takes it out again. Starting from board 3 and
        // fitting 1, the three clicks leave board 5, fitting 0 and fitting 1, the order checked
        // after OK.
        s.cell(BVD::kBoardList, 3, 0);

        s.click(BVD::kDuplicateButton);
        EXPECT_EQ(s.text(BVD::kNameField).bytes(), "Doors - Copy");
        EXPECT_EQ(Members(s, BVD::kBoardList), std::vector<std::string>{boards[5].bytes()}) << "the copy's members";
        EXPECT_FALSE(s.enabled(BVD::kAddButton)) << "the copy's name is reported as taken";
        // The copy's reported name keeps Add locked, so another group has to be selected before a
        // new one can be made.
        s.select(BVD::kGroupList, 0);
        s.click(BVD::kAddButton);
        EXPECT_EQ(s.text(BVD::kNameField).bytes(), "New unit group");
        EXPECT_FALSE(s.text(BVD::kMessage1).IsEmpty()) << "a new group's name is reported as taken";
        EXPECT_TRUE(Members(s, BVD::kBoardList).empty());
        EXPECT_TRUE(s.enabled(1));
        // The rows are now Doors, Doors - Copy and New unit group. Adding once more gives a second
        // New unit group in row 3, and two listed groups with one name do lock OK, unlike a
        // refused name that was merely typed.
        s.select(BVD::kGroupList, 0);
        s.click(BVD::kAddButton);
        EXPECT_FALSE(s.enabled(1)) << "two groups named New unit group";
        EXPECT_EQ(s.selectedRows(BVD::kGroupList), std::vector<int>{3});
        EXPECT_FALSE(s.enabled(BVD::kDeleteButton)) << "until the group is selected again";
        // Delete opens up only with a fresh selection. Removing row 3, the last, moves the
        // selection back to row 2 and leaves one New unit group, so OK is free again.
        s.select(BVD::kGroupList, 3);
        s.click(BVD::kDeleteButton);
        EXPECT_EQ(s.selectedRows(BVD::kGroupList), std::vector<int>{2}) << "the row before the last";
        EXPECT_EQ(s.text(BVD::kNameField).bytes(), "New unit group");
        EXPECT_TRUE(s.enabled(1));
        // Row 0 is the group loaded from Fronts.txt, renamed to Doors in this session. The copy
        // made from it moves up and is the first group in the results.
        s.select(BVD::kGroupList, 0);
        s.click(BVD::kDeleteButton);
        EXPECT_EQ(s.text(BVD::kNameField).bytes(), "Doors - Copy") << "the row that moves up";
        s.ok();
    });
    BaugruppenVerwaltenDialog dialog;
    ASSERT_TRUE(dialog.Run());
    const auto& groups = dialog.GetGroups();
    // Doors - Copy and one New unit group are left of the four that were listed at most.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].GetDisplayName().bytes(), "Doors - Copy");
    ASSERT_EQ(groups[0].GetMembers().GetSize(), 3u);
    EXPECT_EQ(groups[0].GetAt(0).bytes(), boards[5].bytes());
    EXPECT_EQ(groups[0].GetAt(1).bytes(), fittings[0].bytes());
    EXPECT_EQ(groups[0].GetAt(2).bytes(), fittings[1].bytes());
    const TXStringArray removed = dialog.GetRemovedNames();
    // Both deletions are reported in the order they were made: the added group first, then the
    // loaded one. The latter goes by the name of its file, since no file is called Doors.
    ASSERT_EQ(removed.GetSize(), 2u);
    EXPECT_EQ(removed[1].bytes(), "Fronts") << "renamed, then removed: its loaded name";
    EXPECT_NE(Settings("EditUnitGroupsDialogPreferencesFile.txt").find("NumColumns:1"), std::string::npos);
}

TEST_F(ListDialogsTest, UnitGroupAndCostCentreCommandsWriteNothingOnCancel)
{
    InstallListDialogs();
    WriteFileBytes(GroupsDir() / "Fronts.txt", "Door\r\n");
    WriteFileBytes(CostDir() / "Standard.txt", "Saw\t1\t0\t60\t0\tpiece\tparts\tAll Unit parts\r\n");
    // Item 11 is the list and item 14 its Delete button, with the same numbers in both managers.
    // The entry is really deleted in the session, so the untouched files show that Cancel drops
    // the change.
    driver().expect("BaugruppenVerwaltenDialog", [](Session& s) { s.select(11, 0).click(14).cancel(); });
    RunVirtualUnitGroupsCommand();
    driver().expect("KostenstellenVerwaltenDialog", [](Session& s) { s.select(11, 0).click(14).cancel(); });
    RunCostCentersCommand();
    EXPECT_EQ(ReadFileBytes(GroupsDir() / "Fronts.txt"), "Door\r\n");
    EXPECT_TRUE(fs::exists(CostDir() / "Standard.txt"));
    EXPECT_EQ(Settings("EditUnitGroupsDialogPreferencesFile.txt"), "(none)");

    driver().expect("BaugruppenVerwaltenDialog", [](Session& s) {
        // Adds a group, names it and ticks the first board kind. On OK the command writes a file
        // named after the group, with one member on each line.
        s.click(12).set(16, "Carcass").cell(18, 0, 0).ok();
    });
    RunVirtualUnitGroupsCommand();
    EXPECT_EQ(ReadFileBytes(GroupsDir() / "Carcass.txt"), GetBoardConstructionGroupNames()[0].bytes() + "\r\n");
}

TEST_F(PreferencesDialogTest, NumbersShowAndStoreInTheirUnits)
{
    WritePreferences("Column Width:\t1.25\r\nBoard Length Add:\t10\r\nList Font:\tArial\r\nList Font Size:\t9\r\n");
    ProductionPreferencesEdit edit;
    ASSERT_TRUE(Run(
        [](Session& s) {
            // The file keeps the column width as a factor and the field shows it in percent: 1.25
            // appears as 125, and 90 typed below is stored as 0.9.
            EXPECT_EQ("125", s.text(kWorksheetField + Worksheet::kColumnWidth).bytes());
            EXPECT_EQ("Arial", s.text(kWorksheetField + Worksheet::kListFont).bytes());
            // The font fields only display; a font is changed through its Edit button.
            EXPECT_FALSE(s.enabled(kWorksheetField + Worksheet::kListFont));
            EXPECT_FALSE(s.enabled(kWorksheetField + Worksheet::kHeaderFontSize));
            s.tab(Pages::kTabControl, 2).set(kWorksheetField + Worksheet::kColumnWidth, "90");
            // Widths are whole pixels and the fraction is cut off towards zero: 640.7 becomes 640
            // and -5.9 becomes -5, where rounding would give 641 and -6. No smallest size is
            // enforced on the way.
            s.tab(Pages::kTabControl, 4).set(kDisplayWidth, "640.7").set(kDisplayWidth + 1, "-5.9");
            s.tab(Pages::kTabControl, 0).set(kAddFirst + 2, "12.5");
            s.ok();
        },
        edit));
    const WorkshopPreferences& p = edit.preferences;
    EXPECT_DOUBLE_EQ(0.9, p.GetColumnWidth());
    EXPECT_EQ(640, p.GetCostingMaterialWidth());
    EXPECT_EQ(-5, p.GetCostingLaborWidth());
    EXPECT_DOUBLE_EQ(12.5, p.GetCoveringLengthAdd());
    // Not touched in the session, so it must come back as stored. The covering length beside it
    // was changed on the same page.
    EXPECT_DOUBLE_EQ(10, p.GetBoardLengthAdd());
    // What the file lacks starts at 0 and off; the texts it lacks stay empty.
    EXPECT_EQ(0, p.GetHeaderFontSize());
    EXPECT_DOUBLE_EQ(0, p.GetCupDistance());
    EXPECT_FALSE(p.GetAutoImport());
    EXPECT_EQ("", p.GetHeaderFont().bytes());
    EXPECT_EQ(9, p.GetListFontSize());
}

// Each page of the preferences dialog as it opens on stored preferences: its items, their texts and states.
TEST_F(PreferencesDialogTest, EachPagesLook)
{
    WritePreferences("Column Width:\t1.25\r\nBoard Length Add:\t10\r\nList Font:\tArial\r\nList Font Size:\t9\r\n"
                     "Cup Distance:\t4.5\r\nAuto Import:\t1\r\n");
    // One text for each page, in the order of the tabs. A line holds the item number, its kind,
    // the left, top, right and bottom edges, its text in quotes, and marks such as disabled. An
    // item without text has no quotes. The raw strings begin with a line break, so the comparison
    // puts one in front of the layout.
    const char* const pages[] = {
        R"look(
1100 static 4,24,4,40
1101 static 6,41,110,57 "Board Length:"
1120 edit 136,41,232,61 "10"
1102 static 6,62,102,78 "Board Width:"
1121 edit 136,62,232,82 "0"
1103 static 6,83,134,99 "Covering Length:"
1122 edit 136,83,232,103 "0"
1104 static 6,104,126,120 "Covering Width:"
1123 edit 136,104,232,124 "0"
1105 static 6,125,118,141 "Edging Length:"
1124 edit 136,125,232,145 "0"
)look",
        R"look(
1200 static 4,24,4,40
1201 static 6,41,150,57 "Provision:"
1220 edit 152,41,216,61 "0"
1240 static 218,41,234,57 "%"
1202 static 6,62,150,78 "Administration:"
1221 edit 152,62,216,82 "0"
1241 static 218,62,234,78 "%"
1203 static 6,83,150,99 "Risk/Profit:"
1222 edit 152,83,216,103 "0"
1242 static 218,83,234,99 "%"
1204 static 6,104,150,120 "Sales:"
1223 edit 152,104,216,124 "0"
1243 static 218,104,234,120 "%"
1205 static 6,125,150,141 "Cash Discount:"
1224 edit 152,125,216,145 "0"
1244 static 218,125,234,141 "%"
1206 static 6,146,150,162 "Discount:"
1225 edit 152,146,216,166 "0"
1245 static 218,146,234,162 "%"
1207 static 6,167,150,183 "VAT/Sales Tax:"
1226 edit 152,167,216,187 "0"
1246 static 218,167,234,183 "%"
1208 static 6,188,150,204 "Labor Indirect Cost:"
1227 edit 152,188,216,208 "0"
1247 static 218,188,234,204 "%"
)look",
        R"look(
1300 static 4,24,4,40
1301 static 6,41,222,57 "Materials Line Spacing:"
1320 edit 224,41,384,61 "0"
1302 static 6,62,222,78 "List Font:"
1321 edit 224,62,432,82 "Arial" disabled
1303 static 6,83,222,99 "List Font Size:"
1322 edit 224,83,384,103 "9" disabled
1342 button 386,83,458,105 "Edit..."
1304 static 6,106,222,122 "Column Header Font:"
1323 edit 224,106,432,126 disabled
1305 static 6,127,222,143 "Column Header Font size:"
1324 edit 224,127,384,147 "0" disabled
1344 button 386,127,458,149 "Edit..."
1306 static 6,150,222,166 "Header font:"
1325 edit 224,150,432,170 disabled
1307 static 6,171,222,187 "Header font size:"
1326 edit 224,171,384,191 "0" disabled
1346 button 386,171,458,193 "Edit..."
1308 static 6,194,222,210 "Column Width:"
1327 edit 224,194,464,214 "125"
1360 static 466,194,482,210 "%"
)look",
        R"look(
1400 static 4,24,4,40
1401 static 6,41,278,57 "Size 1 (Finished Size):"
1420 edit 280,41,584,61
1402 static 6,62,278,78 "Size 2 (Size 1 minus Edge Banding):"
1421 edit 280,62,584,82
1403 static 6,83,278,99 "Size 3 (Size 2 plus Addition):"
1422 edit 280,83,584,103
1404 static 6,104,278,120 "Size 4 (Size 1 plus Addition):"
1423 edit 280,104,584,124
1405 static 6,125,278,141 "Size used for Materials Required:"
1424 combo 280,125,440,145 entries 4
)look",
        R"look(
1500 static 4,24,4,40
1501 static 6,41,182,57 "Worksheet size:"
1502 static 184,41,264,57 "Height"
1503 static 266,41,282,57
1504 static 284,41,364,57 "Width"
1540 static 6,58,182,74 "Costing (Material)"
1520 edit 184,58,264,78 "0"
1541 static 266,58,282,74 "x"
1530 edit 284,58,364,78 "0"
1542 static 366,58,446,74 "Pixel"
1543 static 448,58,640,74 "Min. size: 100x100"
1544 static 6,79,182,95 "Costing (Labor)"
1521 edit 184,79,264,99 "0"
1545 static 266,79,282,95 "x"
1531 edit 284,79,364,99 "0"
1546 static 366,79,446,95 "Pixel"
1547 static 448,79,640,95 "Min. size: 100x100"
1548 static 6,100,182,116 "Costing (Summary)"
1522 edit 184,100,264,120 "0"
1549 static 266,100,282,116 "x"
1532 edit 284,100,364,120 "0"
1550 static 366,100,446,116 "Pixel"
1551 static 448,100,640,116 "Min. size: 100x100"
1552 static 6,121,182,137 "List (Cutting List)"
1523 edit 184,121,264,141 "0"
1553 static 266,121,282,137 "x"
1533 edit 284,121,364,141 "0"
1554 static 366,121,446,137 "Pixel"
1555 static 448,121,640,137 "Min. size: 100x100"
)look",
        nullptr,  // the folders page: its own test below, its folders read as names
        R"look(
1700 static 4,24,4,40
1701 static 6,41,174,57 "Default Cup Distance:"
1720 edit 176,41,272,61 "4.5"
)look",
    };
    ProductionPreferencesEdit edit;
    Run(
        [&](Session& s) {
            EXPECT_EQ("", ItemOverlaps(*s.window()));
            const Window* tab = s.control(Pages::kTabControl);
            ASSERT_TRUE(tab);
            // Stops at the shorter of the two, so neither the pages nor the texts are read past
            // their end.
            for (size_t i = 0; i < tab->children.size() && i < std::size(pages); ++i) {
                // Every page is brought to the front before its layout is read, including the one
                // that is then left out.
                s.tab(Pages::kTabControl, int(i));
                if (pages[i]) {
                    EXPECT_EQ(pages[i], "\n" + ItemLayout(*tab->children[i])) << "page " << i;
                }
            }
            s.cancel();
        },
        edit);
}

// The folders page as a user sees it on stored folders and switches none of which is the default: the
// import row enabled by its switch, the profacto row by the export's; the user folder shows as <user>.
TEST_F(PreferencesDialogTest, TheFoldersPageAsAUserSeesItOnStoredFolders)
{
    // The import from profacto is off and the export on, so an enabled database row can only come
    // from the export switch.
    WritePreferences("AutoImport:\t1\r\nProfactoImport:\t0\r\nProfactoExport:\t1\r\n");
    // These two folders are kept in small settings files of their own, apart from the preferences
    // that hold the switches.
    WriteFileBytes(userDir() / "settings" / "Dialogs" / "Autoimport.txt", "AutoImportPath:X:\\Drop\r\n");
    WriteFileBytes(userDir() / "settings" / "Dialogs" / "ProfactoDatabase.txt", "WindowsDatabasePath:P:\\Erp\r\n");
    const std::string user = NativePath::FolderFromNative(userDir().string()).bytes();
    // Filled in the session and compared after it, once the folder that differs from machine to
    // machine has been replaced.
    std::string look;
    ProductionPreferencesEdit edit;
    Run(
        [&](Session& s) {
            s.tab(Pages::kTabControl, 5);
            look = ItemLayout(*s.control(Pages::kTabControl)->children[5]);
            s.cancel();
        },
        edit);
    // Replaces every occurrence of the user folder. The loop ends because the text put in doesn't
    // contain that folder.
    for (size_t at; (at = look.find(user)) != std::string::npos;)
        look.replace(at, user.size(), "<user>\\");
    EXPECT_EQ(R"look(
1600 static 4,24,4,40
1601 static 6,41,406,57 "The configuration data is located in the folder:"
1602 edit 6,58,590,158 "<user>\data\"
1603 button 592,58,680,80 "Choose..."
1604 button 6,163,170,181 "Import master data" [x]
1605 static 8,182,408,198 "Import of master data uses the following folder:"
1606 edit 8,199,576,299 "X:\Drop\"
1607 button 578,199,666,221 "Choose..."
1608 button 6,304,226,322 "Import data from profacto"
1609 button 6,323,210,341 "Export data to profacto" [x]
1610 edit 8,342,576,442 "P:\Erp"
1611 button 578,342,666,364 "Choose..."
1613 static 6,447,478,463 "Vectorworks has to be restarted for changes to take effect."
)look", "\n" + look);
}

// The construction page shows the stored cup distance and stores the one entered, in millimetres.
TEST_F(PreferencesDialogTest, TheCupDistanceShowsAndStores)
{
    constexpr int kCupDistanceField = 1720;
    // Without an entered value the dialog is only opened and confirmed, so 4.5 must survive being
    // shown and read back. The last case has no stored distance: the field starts at 0 and still
    // takes 3.2.
    const struct {
        const char *stored, *shown, *entered;
        double kept;
    } cases[] = {{"Cup Distance:\t4.5\r\n", "4.5", nullptr, 4.5},
                 {"Cup Distance:\t4.5\r\n", "4.5", "6", 6},
                 {"", "0", "3.2", 3.2}};
    for (const auto& c : cases) {
        WritePreferences(c.stored);
        ProductionPreferencesEdit edit;
        ASSERT_TRUE(Run(
            [&](Session& s) {
                s.tab(Pages::kTabControl, 6);
                EXPECT_EQ(c.shown, s.text(kCupDistanceField).bytes());
                if (c.entered)
                    s.set(kCupDistanceField, c.entered);
                s.ok();
            },
            edit));
        EXPECT_DOUBLE_EQ(c.kept, edit.preferences.GetCupDistance()) << c.stored << (c.entered ? c.entered : "");
    }
}

TEST_F(PreferencesDialogTest, FontsChangeOnlyThroughTheFontDialogsAnswer)
{
    WritePreferences("List Font:\tArial\r\nList Font Size:\t9\r\nHeader Font:\tArial\r\nHeader Font Size:\t12\r\n");
    // Each Edit button is numbered like its size field but counted from 1340, so size field 1322
    // goes with button 1342.
    const int listButton = 1340 + Worksheet::kListFontSize, headerButton = 1340 + Worksheet::kHeaderFontSize,
              columnButton = 1340 + Worksheet::kColumnHeaderFontSize;
    // The answers are used in the order the buttons are clicked: the list font gets the first, the
    // header font the cancelled one and the column header font the one with size 0.
    driver().expectFont("DejaVu Sans", 10);
    driver().expectFont("", 0);             // cancelled
    driver().expectFont("DejaVu Sans", 0);  // size 0
    ProductionPreferencesEdit edit;
    ASSERT_TRUE(Run(
        [&](Session& s) {
            s.tab(Pages::kTabControl, 2).click(listButton).click(headerButton).click(columnButton);
            s.ok();
        },
        edit));
    EXPECT_EQ("DejaVu Sans", edit.preferences.GetListFont().bytes());
    EXPECT_EQ(10, edit.preferences.GetListFontSize()) << "the way back through millimetres keeps the point";
    // The cancelled dialog changes neither name nor size.
    EXPECT_EQ("Arial", edit.preferences.GetHeaderFont().bytes());
    EXPECT_EQ(12, edit.preferences.GetHeaderFontSize());
    // The third answer did name a font, but with size 0 nothing of it is taken over, so the field
    // stays as empty as it was stored.
    EXPECT_EQ("", edit.preferences.GetColumnHeaderFont().bytes());
    bool shown = false;
    // The font dialog has to open on the font in the record. The transcript is searched for Arial
    // at 9 points, the list font before its change.
    for (const std::string& line : driver().Transcript())
        shown = shown || line.find("font dialog \"Arial\" 9 pt") != std::string::npos;
    EXPECT_TRUE(shown) << "the transcript names the record's font and size";
}

TEST_F(PreferencesDialogTest, RenamingASizeKeepsTheChosenOne)
{
    // The chosen size is stored as a number counted from 1, so 3 stands for C. The title fields
    // and GetSizeTitle count from 0, so index 1 below is the second size, B.
    WritePreferences("Size1:\tA\r\nSize2:\tB\r\nSize3:\tC\r\nSize4:\tD\r\nSize For Materials Required:\t3\r\n");
    ProductionPreferencesEdit edit;
    ASSERT_TRUE(Run(
        [](Session& s) {
            s.tab(Pages::kTabControl, 3).set(kSizeField + 1, "Net size");
            // The popup takes the new title while it is being typed. Filling it again must not
            // move the choice, which is why C is checked next.
            EXPECT_EQ(Strings({"A", "Net size", "C", "D"}), Choices(s, kSizePopup));
            EXPECT_EQ("C", Shown(s, kSizePopup));
            s.ok();
        },
        edit));
    EXPECT_EQ(3, edit.preferences.GetSizeForMaterialsRequired()) << "the size's number, as the lists read it";
    EXPECT_EQ("Net size", edit.preferences.GetSizeTitle(1).bytes());
}

TEST_F(PreferencesDialogTest, FoldersFollowTheirSwitchesAndChoosers)
{
    WritePreferences("AutoImport:\t0\r\nProfactoImport:\t0\r\nProfactoExport:\t0\r\n");
    WriteFileBytes(userDir() / "settings" / "Dialogs" / "Autoimport.txt", "AutoImportPath:X:\\Drop\r\n");
    const std::string stored = NativePath::FolderFromNative((userDir() / "data").string()).bytes();
    // The three answers go to the configuration, import and profacto choosers, in the order their
    // buttons are clicked below.
    driver().expectFolder("C:\\Picked");
    driver().expectFolder("D:\\Import");
    driver().expectFolder("");  // the profacto chooser cancelled
    ProductionPreferencesEdit edit;
    ASSERT_TRUE(Run(
        [&](Session& s) {
            s.tab(Pages::kTabControl, 5);
            // All three switches are stored as off, so the rows that depend on them open locked
            // although an import folder is stored.
            EXPECT_FALSE(s.enabled(Item(Settings::kImportField)));
            EXPECT_FALSE(s.enabled(Item(Settings::kImportChoose)));
            EXPECT_FALSE(s.enabled(Item(Settings::kProfactoField)));
            EXPECT_FALSE(s.visible(Item(Settings::kMigrateButton)) && s.control(Item(Settings::kMigrateButton)));
            s.check(Item(Settings::kProfactoExportBox), 1);
            EXPECT_TRUE(s.enabled(Item(Settings::kProfactoChoose)));
            // A typed folder is not where the chooser starts.
            s.set(Item(Settings::kConfigurationField), "Q:\\Typed").click(Item(Settings::kConfigurationChoose));
            // The box has to be ticked before its Choose button can be used. Unticking it
            // afterwards locks the row again but keeps the chosen folder.
            s.check(Item(Settings::kAutoImportBox), 1).click(Item(Settings::kImportChoose));
            s.check(Item(Settings::kAutoImportBox), 0);
            s.set(Item(Settings::kProfactoField), "R:\\Typed").click(Item(Settings::kProfactoChoose));
            s.ok();
        },
        edit));
    // A chosen folder comes back with a closing backslash, while the typed R:\Typed further down
    // is returned just as it was entered.
    EXPECT_EQ("C:\\Picked\\", edit.resourceFolder.bytes());
    EXPECT_EQ("D:\\Import\\", edit.autoImportFolder.bytes()) << "a disabled folder is still returned";
    EXPECT_EQ("R:\\Typed", edit.profactoDatabasePath.bytes()) << "a cancelled chooser keeps the folder";
    EXPECT_FALSE(edit.preferences.GetAutoImport());
    EXPECT_TRUE(edit.preferences.GetProfactoExport());
    std::vector<std::string> starts;
    // Picks the start folder out of every chooser line of the transcript. The word searched for
    // has nine characters with its two spaces, so adding 9 lands on the folder's opening quote.
    for (const std::string& line : driver().Transcript())
        if (line.rfind("folder chooser", 0) == 0)
            starts.push_back(line.substr(line.find(" default ") + 9));
    ASSERT_EQ(3u, starts.size());
    EXPECT_EQ("\"R:\\Typed\\\"", starts[2]) << "the profacto chooser starts in the typed folder";
    // The configuration chooser started in the folder in use, not in Q:\Typed, which had just been
    // typed into the field.
    EXPECT_NE(std::string::npos, starts[0].find(stored)) << starts[0];
    EXPECT_EQ("\"C:\\Picked\\\"", starts[1]) << "the import chooser starts in the configuration folder too";
}

TEST_F(PreferencesDialogTest, RestartNoteFollowsTheProfactoFieldOrTheMigrationButton)
{
    // One run without an earlier version and one with it, since the item above the note differs.
    for (const bool earlier : {false, true}) {
        int migrations = 0;
        // The first function decides whether the migration button is made, the second counts how
        // often it is used.
        Settings::SetEarlierVersionMigration([earlier] { return earlier; }, [&] { ++migrations; });
        ProductionPreferencesEdit edit;
        Run(
            [&](Session& s) {
                s.tab(Pages::kTabControl, 5);
                Window* note = s.control(Item(Settings::kRestartNote));
                Window* above = s.control(Item(earlier ? Settings::kMigrateButton : Settings::kProfactoField));
                ASSERT_TRUE(note && above);
                // The button must be missing exactly when there is no earlier version.
                EXPECT_EQ(nullptr == s.control(Item(Settings::kMigrateButton)), !earlier);
                // The note starts 1 to 8 pixels below the last item above it. On the
                // stored-folders page the field ends at 442 and the note starts at 447, a gap of
                // 5.
                EXPECT_GT(note->rect.top, above->rect.bottom);
                EXPECT_LE(note->rect.top, above->rect.bottom + 8);
                if (earlier)
                    s.click(Item(Settings::kMigrateButton));
                s.cancel();
            },
            edit);
        // The click migrates at once, so the count is 1 even though the dialog is then cancelled.
        EXPECT_EQ(earlier ? 1 : 0, migrations);
    }
}

TEST_F(PreferencesDialogTest, WithoutAPreferencesFileTheDialogOpensAfterTheReadersAlert)
{
    // No preferences are written first, which is the point here. The reader reports the file by
    // name in a single alert, and the dialog opens all the same with its numbers at 0 and its
    // switches off.
    ProductionPreferencesEdit edit;
    ASSERT_TRUE(Run([](Session& s) { s.ok(); }, edit));
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_NE(std::string::npos, alerts().Records()[0].text.bytes().find("WorkshopPreferences.txt"))
        << alerts().Records()[0].text.bytes();
    EXPECT_EQ(0, edit.preferences.GetListFontSize());
    EXPECT_DOUBLE_EQ(0, edit.preferences.GetColumnWidth());
    EXPECT_FALSE(edit.preferences.GetProfactoImport());
}

TEST_F(PreferencesDialogTest, DatabaseButtonOpensTheDropTablesDialog)
{
    Tracker();
    ProductionPreferencesEdit edit;
    EXPECT_TRUE(Run(
        [this](Session& s) {
            // The inner dialog's session is queued while the outer one is running, just before the
            // click that opens it. Its Cancel ends the inner dialog alone, and the outer one goes
            // on to OK.
            driver().expect("DropSQLTablesDialog", [](Session& d) { d.cancel(); });
            s.click(Pages::kDatabaseButton).ok();
        },
        edit)) << "the preferences stay open after the database tools";
}

TEST_F(PreferencesDialogTest, CommandStoresOnOKAndNothingOnCancel)
{
    InstallListDialogs();
    WritePreferences("Board Length Add:\t4\r\n");
    WriteSettings("Autoimport.txt", "AutoImportPath:X:\\Old\r\n");
    const std::string before = ReadFileBytes(PreferencesFile());
    // The same edits, ended with Cancel, then with OK; the folder chosen with a trailing separator.
    const auto run = [this](bool ok) {
        // Every run opens the import chooser once and uses up one answer, so the answer is queued
        // again for each run.
        driver().expectFolder("D:\\Imp\\");
        driver().expect("AVVoreinstellungenDialog", [ok](Session& s) {
            s.tab(Pages::kTabControl, 0).set(kAddFirst, "10");
            // The tick comes first, as the Choose button is locked while the import is off.
            s.tab(Pages::kTabControl, 5).check(Item(Settings::kAutoImportBox), 1).click(Item(Settings::kImportChoose));
            ok ? s.ok() : s.cancel();
        });
        RunProductionPreferencesCommand();
    };
    // Cancel goes first, while both files still hold what was written above. After an OK there
    // would be nothing original left to compare with.
    run(false);
    EXPECT_EQ(before, ReadFileBytes(PreferencesFile()));
    EXPECT_EQ("AutoImportPath:X:\\Old\r\n", Settings("Autoimport.txt"));

    run(true);
    // Numbers are written with six decimals, so the 10 typed into the field is stored as
    // 10.000000.
    EXPECT_NE(std::string::npos, ReadFileBytes(PreferencesFile()).find("Board Length Add:\t10.000000"));
    EXPECT_NE(std::string::npos, ReadFileBytes(PreferencesFile()).find("AutoImport:\t1"));
    // The chooser answered with a closing backslash; the settings file keeps the folder without
    // it.
    EXPECT_EQ("AutoImportPath:D:\\Imp\r\n", Settings("Autoimport.txt"));
    // Takes the dialog runner away again, so that it doesn't stay in place for later tests.
    SetProductionPreferencesDialogRunner({});
}

TEST_F(ListDialogsTest, InsertionPointIsTheClickedCorner)
{
    const struct {
        int start;
        std::vector<int> clicks;
        bool ok;
        int result;
        bool answer;
    } cases[] = {
        {2, {16}, false, 2, false},      // Cancel keeps the caller's index
        {2, {16}, true, 7, true},        // item 16 is the right, back, bottom corner
        {5, {22, 26}, true, 5, true},    // edges change nothing
        {3, {}, true, 3, true},          // OK without a click
    };
    for (const auto& c : cases) {
        // A copy for each case, because the dialog works on the caller's variable and the starting
        // value is needed for the checks.
        int32_t point = c.start;
        driver().expect("UnitInsertionPointDialog", [&](Session& s) {
            EXPECT_EQ("Change Insertion Point", s.title().bytes());
            for (int item : c.clicks)
                s.click(item);
            // The corner expected to be marked: clicking item 16 moves it to index 7, while the
            // edge items 22 and 26 or no click at all leave the start. Index and item number don't
            // run side by side, so the items are looked up in kCornerItems.
            const int chosen = c.clicks.empty() || c.clicks[0] != 16 ? c.start : 7;
            for (int i = 0; i < UnitInsertionPointDialog::kCornerCount; ++i) {
                // The mark is part of the picture's path. Exactly one corner shows the selected
                // picture and all others the unselected one.
                const std::string image = Image(s, UnitInsertionPointDialog::kCornerItems[i]);
                EXPECT_NE(std::string::npos, image.find(i == chosen ? "\\selected\\" : "\\unselected\\")) << image;
            }
            EXPECT_NE(std::string::npos, Image(s, 16).find("cubecorners\\")) << Image(s, 16);
            EXPECT_NE(std::string::npos, Image(s, 16).find("CubeRightBackBottom.png"));
            EXPECT_NE(std::string::npos, Image(s, 22).find("\\between\\position23.png")) << Image(s, 22);
            // The oblique view: each column 16 pixels closer than the grid (32 + 2), each row 7 (32 + 1).
            Window* a = s.control(11);
            Window* b = s.control(12);
            Window* d = s.control(15);
            ASSERT_TRUE(a && b && d);
            EXPECT_EQ(32, a->rect.right - a->rect.left);
            // An edge item lies between two corners, so neighbouring corners are two columns or
            // two rows apart. That makes 2 x 18 = 36 pixels across and 2 x 26 = 52 pixels down.
            EXPECT_EQ(2 * (34 - 16), b->rect.left - a->rect.left);
            EXPECT_EQ(2 * (33 - 7), d->rect.top - a->rect.top);
            if (c.ok)
                s.ok();
            else
                s.cancel();
        });
        // Cancel is answered with false and must leave the index alone; the first case clicks a
        // corner before it cancels and still returns 2.
        EXPECT_EQ(c.answer, RunInsertionPointDialog(point));
        EXPECT_EQ(c.result, point);
    }
}

// The insertion point dialog as it opens on the caller's corner 5; the cost centre manager on a cost
// centre's first cost.
TEST_F(ListDialogsTest, TheLooksOfTheInsertionPointDialogAndTheCostCentreManager)
{
    int32_t point = 5;
    driver().expect("UnitInsertionPointDialog", [&](Session& s) {
        EXPECT_EQ(R"look(
1 button 46,147,116,169 "OK"
2 button 122,147,192,169 "Cancel"
11 picture 33,22,65,54
19 picture 51,22,83,54
12 picture 69,22,101,54
20 picture 87,22,119,54
21 picture 33,48,65,80
13 picture 51,48,83,80
22 picture 69,48,101,80
14 picture 87,48,119,80
15 picture 33,74,65,106
23 picture 51,74,83,106
16 picture 69,74,101,106
24 picture 87,74,119,106
25 picture 33,100,65,132
17 picture 51,100,83,132
26 picture 69,100,101,132
18 picture 87,100,119,132
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
    RunInsertionPointDialog(point);

    WriteFileBytes(CostDir() / "Standard.txt", "Saw\t10\t0,5\t60\t2\tm2\tparts\tAll except Door\r\n");
    driver().expect("KostenstellenVerwaltenDialog", [&](Session& s) {
        // With one set and one cost centre in the file, row 0 is certain in both lists. The set
        // has to be selected first, since that fills the list of cost centres.
        s.select(KVD::kSetList, 0).select(KVD::kCostList, 0);
        // Items inside a group are indented, and their positions count from the group's corner.
        // The sample opens with 1 part and a quantity of 1, which gives 10 + 0.5 x 1 + 2 x 1 =
        // 12.50 min and, at 60 EUR an hour, 12.50 EUR.
        EXPECT_EQ(R"look(
1 button 912,586,982,608 "OK"
2 button 988,586,1058,608 "Cancel"
10 group 8,8,312,340 "Cost center sets"
  11 listview 8,18,248,220 rows 1
  12 button 8,221,78,243 "Add"
  13 button 80,221,168,243 "Duplicate"
  14 button 170,221,240,243 "Delete"
  15 group 8,244,296,324
    16 static 8,18,104,34 "Description:"
    17 edit 106,18,266,38 "Standard"
    18 static 8,39,280,55
    19 static 8,56,280,72
20 group 314,8,1058,551 "Cost center"
  21 listview 8,18,648,220 rows 1
  22 button 8,221,78,243 "Add"
  23 button 80,221,168,243 "Duplicate"
  24 button 170,221,240,243 "Delete"
  25 group 8,244,610,416
    26 static 8,18,152,34 "Description:"
    27 edit 154,18,594,38 "Saw"
    28 static 8,39,152,55 "Apply to:"
    29 combo 154,39,346,59 entries 31 "parts"
    30 static 8,60,152,76 "Evaluate:"
    31 combo 154,60,266,80 entries 2 "for all except"
    32 combo 268,60,460,80 entries 77 "Door"
    33 static 8,81,152,97 "Setup time:"
    34 edit 154,81,234,101 "10"
    35 static 236,81,260,97 "min"
    36 static 8,102,152,118 "Setup time (Part):"
    37 edit 154,102,234,122 "0.5"
    38 static 236,102,260,118 "min"
    39 static 8,123,152,139 "Labor Time:"
    40 edit 154,123,234,143 "2"
    41 static 236,123,284,139 "min / "
    42 combo 286,123,366,143 entries 13 "m2"
    43 static 8,144,152,160 "Cost/h:"
    44 edit 154,144,234,164 "60"
    45 static 236,144,260,160 "EUR"
  46 group 8,417,736,535 "Sample Calculation:"
    50 static 8,18,24,34
    51 static 26,18,170,34 "Setup Time"
    52 static 172,18,188,34 "="
    53 static 190,18,254,34 "10.00 min"
    54 static 256,18,272,34
    55 static 274,18,330,34
    56 static 332,18,396,34
    57 static 398,18,414,34 "="
    58 static 416,18,512,34 "10.00 min"
    59 static 514,18,530,34 "*"
    60 static 532,18,612,34 "60.00 EUR"
    61 static 614,18,630,34 "="
    62 static 632,18,712,34 "10.00 EUR"
    63 static 8,35,24,51 "+"
    64 static 26,35,170,51 "Setup Time (Part)"
    65 static 172,35,188,51 "="
    66 static 190,35,254,51 "0.50 min"
    67 static 256,35,272,51 "*"
    68 edit 274,35,322,55 "1"
    69 static 332,35,396,51 "Parts"
    70 static 398,35,414,51 "="
    71 static 416,35,512,51 "0.50 min"
    72 static 514,35,530,51 "*"
    73 static 532,35,612,51 "60.00 EUR"
    74 static 614,35,630,51 "="
    75 static 632,35,712,51 "0.50 EUR"
    76 static 8,56,24,72 "+"
    77 static 26,56,170,72 "Labor Time"
    78 static 172,56,188,72 "="
    79 static 190,56,254,72 "2.00 min"
    80 static 256,56,272,72 "*"
    81 edit 274,56,322,76 "1"
    82 static 332,56,396,72 "m2"
    83 static 398,56,414,72 "="
    84 static 416,56,512,72 "2.00 min"
    85 static 514,56,530,72 "*"
    86 static 532,56,612,72 "60.00 EUR"
    87 static 614,56,630,72 "="
    88 static 632,56,712,72 "2.00 EUR"
    49 static 8,77,688,93 "-------------------------------------------------------------------------------------"
    89 static 8,94,24,110
    90 static 26,94,170,110
    91 static 172,94,188,110
    92 static 190,94,254,110
    93 static 256,94,272,110
    94 static 274,94,330,110
    95 static 332,94,396,110 "Total"
    96 static 398,94,414,110 "="
    97 static 416,94,512,110 "12.50 min"
    98 static 514,94,530,110 "*"
    99 static 532,94,612,110 "60.00 EUR"
    100 static 614,94,630,110 "="
    101 static 632,94,712,110 "12.50 EUR"
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
    // The answer isn't looked at, as this session is cancelled and serves only to read the layout.
    KostenstellenVerwaltenDialog().Run();
}

}  // namespace
