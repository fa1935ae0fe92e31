/*
 * Exercises the fittings panes and the two dialogs built on them, first as bare objects without a
 * catalogue and then through scripted sessions on a sample catalogue. A dialog test passes its
 * script to the driver before calling Run(), because the script plays while the dialog is open.
 * Run() answers true after OK and false after Cancel, and the test then inspects the FittingList
 * it owns. That list is the shared state: panes and dialogs get its address, so it is declared
 * before them and outlives them. Reopening a second dialog on the same list shows how stored
 * records come back.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "fittings/lists/AllgemeinerBeschlaegeDialog.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "fittings/connectors/DuebelDialog.h"
#include "fittings/connectors/DuebelTabView.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontNode.h"
#include "core/text/SideCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/NativePath.h"

namespace {

// Component codes. A record carries one together with an id and a side, and ChosenSides() below
// picks records by it.
constexpr uint32_t kPlin = MakeTag('P', 'L', 'I', 'N');
constexpr uint32_t kDoor = MakeTag('D', 'O', 'O', 'R');
constexpr uint32_t kTopp = MakeTag('T', 'O', 'P', 'P');
constexpr uint32_t kBack = MakeTag('B', 'A', 'C', 'K');
constexpr uint32_t kDrvv = MakeTag('D', 'R', 'V', 'V');

// ---- pane base and positions texts (no catalogue) ----

TEST(BeschlaegeTabViewTest, ComponentIdsOfBothFormsAndTheRightLeaf)
{
    FrontNode node;
    node.SetId(12);
    FittingList list;
    // The form without a list answers -6 for PLIN although the node has id 12. In the form with a
    // list the node's id wins over the code, and without a node the code decides: -5 for BACK, -1
    // for DOOR.
    EXPECT_EQ(-6, BeschlaegeTabView(nullptr, kPlin, &node, 0, 0, 7).GetComponentId());
    EXPECT_EQ(12, BeschlaegeTabView(nullptr, &list, &node, kPlin, 'f', 10).GetComponentId());
    EXPECT_EQ(-5, BeschlaegeTabView(nullptr, &list, nullptr, kBack, 'n', 1).GetComponentId());
    EXPECT_EQ(-1, BeschlaegeTabView(nullptr, &list, nullptr, kDoor, ' ', 7).GetComponentId());
    BeschlaegeTabView none;
    EXPECT_EQ('x', none.GetSide());
    EXPECT_EQ(0, none.GetDialogId());

    // The right leaf stores under the door's id + 987654321, even without a catalogue source.
    BeschlaegeTabView right(nullptr, kDoor, &node, 4, 0, 7);
    // The node's id 12 plus 987654321 gives 987654333, so the store id depends on SetId() having
    // been called before the pane is built.
    EXPECT_EQ(987654333, right.GetStoreId());
    BeschlaegeTabView listed(nullptr, &list, nullptr, kDoor, ' ', 7);
    // The call answers true here although no record is added. The result therefore says nothing
    // about whether something was stored, and the list's count has to be checked as well.
    EXPECT_TRUE(listed.AddFittingFromCatalogue(nullptr, 2, "", "", "", nullptr));
    EXPECT_EQ(0, list.GetCount()) << "an empty article id stores nothing";
    EXPECT_TRUE(listed.AddFittingFromCatalogue(nullptr, 2, "HI-110", "NB-HI110", "Nordbeschlag", nullptr));
    // ASSERT and not EXPECT, because the next line dereferences the first record and must not run
    // on an empty list.
    ASSERT_EQ(1, list.GetCount());
    EXPECT_EQ(-1, list.GetAt(0)->GetComponentId());
}

// The first position is the offset from the front, the last is the same offset negated, and the
// ones between are 0: four at 37 give "37 0 0 -37". Counts 1 and 0 both give the single offset.
// The pattern form keeps the pattern's own first and last values and refits the zeros to the
// count, so "20 0 -25" for two becomes "20 -25", while a lone "20" is mirrored to "20 -20".
TEST(PositionsTextTest, BuildAndCount)
{
    EXPECT_EQ("37 0 0 -37", BuildPositionsText(4, "37").bytes());
    EXPECT_EQ("20 -20", BuildPositionsText(2, "20").bytes());
    EXPECT_EQ("20", BuildPositionsText(1, "20").bytes());
    EXPECT_EQ("20", BuildPositionsText(0, "20").bytes());
    EXPECT_EQ("37 0 0 -37", BuildPositionsFromPattern(4, "37 0 -37").bytes());
    EXPECT_EQ("20 -25", BuildPositionsFromPattern(2, "20 0 -25").bytes());
    EXPECT_EQ("20 -20", BuildPositionsFromPattern(2, "20").bytes());
    // A number in brackets is the shortest length at which the position before it counts: "50
    // 0(800) -50" has 2 positions at 700 and 3 at exactly 800. A space before the bracket makes no
    // difference, so 250 (900) drops out at 800. An unclosed bracket makes the whole text count 0,
    // and doubled spaces add no position.
    const struct {
        const char* text;
        double length;
        int32_t count;
    } cases[] = {{"50 0(800) -50", 700, 2}, {"50 0(800) -50", 800, 3}, {"50 0(800 -50", 800, 0},
                 {"", 800, 0},               {"37", 0, 1},               {"-1000000", 0, 0},
                 {"20  0 -20", 0, 3},        {"(800) 20", 0, 2},         {"50 250 (900) -50", 800, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(c.count, CountPositionsForLength(c.text, c.length)) << c.text << " @ " << c.length;
}

TEST(DuebelFilterTest, LengthTestOfThicknessAndReserve)
{
    // For the negative thicknesses the average decides, and with reserve 0 the two depths add up
    // to the length plus 2. Length 35 gives 37 / 2 = 18.5 whether the board is 20 (18 + 19) or 18
    // (16 + 21). The average must lie strictly below the thickness without its sign, which is why
    // 34 still fails at 18 and 33 passes.
    const struct {
        double reserve, thickness, length;
        bool accepted;
    } cases[] = {
        {0, 0, 35, true},     // 0 reads as 19, a positive thickness takes every pin
        {0, 19, 80, true},    {0, -20, 35, true},  // side 18, end 19: average 18.5 below 20
        {0, -18, 35, false},  // side 16, end 21: average 18.5 not below 18
        {0, -18, 34, false},  // side 16, end 20: average 18, the thickness itself, is not below it
        {0, -18, 33, true},   // average 17.5
        {3, -20, 35, true},   {0, DuebelListBrowserView::kUnset, 200, true},
    };
    for (const auto& c : cases) {
        DuebelFilter filter("All Suppliers", "Ignore", nullptr, c.reserve, 0, c.thickness, 0);
        EXPECT_EQ(c.accepted, filter.AcceptsLength(c.length)) << c.thickness << " " << c.length;
    }
}

TEST(DuebelViewsTest, UsableOutlinesAndSideNodes)
{
    EXPECT_FALSE(DuebelDetailView::IsUsableOutline(nullptr));
    const Extended2DPoly rectangle(600, 400, 1);
    EXPECT_FALSE(DuebelDetailView::IsUsableOutline(&rectangle));
    // The top edge falls from 400 to 300 over a width of 600, which sets this outline apart from
    // the rectangle above. Each edge starts where the previous one ends and the last returns to
    // the origin, so the outline is closed.
    Extended2DPoly slanted;
    slanted.AppendEdge({0, 0}, {0, 400}, kSideLeft);
    slanted.AppendEdge({0, 400}, {600, 300}, kSideTop);
    slanted.AppendEdge({600, 300}, {600, 0}, kSideRight);
    slanted.AppendEdge({600, 0}, {0, 0}, kSideBottom);
    slanted.SetKind(1);
    EXPECT_TRUE(DuebelDetailView::IsUsableOutline(&slanted));

    DuebelDetailView detail;
    EXPECT_FALSE(detail.IsSideNode()) << "no node bound";
    // Kind M is a side node with or without the flag. F is one with the flag set, and the blank
    // kind shows that the flag alone is not enough.
    const struct {
        char letter;
        bool lFlag;
        bool side;
    } cases[] = {{'M', false, true}, {'M', true, true}, {'F', true, false}, {'K', false, false}, {' ', true, false}};
    for (const auto& c : cases) {
        FrontNode node;
        node.SetKindLetter(c.letter);
        node.SetLDivider(c.lFlag, 0);
        // ShowRecord() is what binds the node, so it has to come before IsSideNode(). The record
        // may be null: the node and the positions text are passed separately.
        detail.ShowRecord(nullptr, 2, 0, 0, &node, "20 -20");
        EXPECT_EQ(c.side, detail.IsSideNode()) << c.letter << c.lFlag;
    }
}

TEST(DuebelTabViewTest, RebindClearsTheFilterValuesAndBindsTheElement)
{
    DuebelTabView pane;
    EXPECT_EQ('x', pane.GetSide());
    EXPECT_EQ(-1, pane.GetComponentId());
    ASSERT_NE(nullptr, pane.GetSearchWatcher());
    EXPECT_EQ(0.0, pane.GetThickness());
    // Values other than 0 go in first, since the pane starts at 0 and the checks after Rebind()
    // would otherwise prove nothing.
    pane.SetReserve(3);
    pane.SetSecondValue(2);
    pane.SetThickness(16);
    // Kept for its address alone. The old watcher is compared with the new one after Rebind() and
    // is not dereferenced.
    const SearchFieldWatcher* before = pane.GetSearchWatcher();
    FrontNode node;
    node.SetId(7);
    CabinetUnit unit;
    FittingList list;
    pane.Rebind(nullptr, &node, &unit, &list, 'f', kDrvv, 2);
    EXPECT_EQ(0.0, pane.GetReserve());
    EXPECT_EQ(0.0, pane.GetSecondValue());
    EXPECT_EQ(0.0, pane.GetThickness());
    EXPECT_EQ(7, pane.GetComponentId());
    EXPECT_EQ('f', pane.GetSide());
    EXPECT_EQ(kDrvv, pane.GetComponentCode());
    EXPECT_EQ(2, pane.GetUsage());
    EXPECT_EQ(&list, pane.GetFittings());
    EXPECT_NE(before, pane.GetSearchWatcher()) << "a new search field watcher";
    // Without a node the id is -1, also for the back's code.
    pane.Rebind(nullptr, nullptr, &unit, &list, 'n', kBack, 1);
    // BeschlaegeTabView answers -5 for the same code without a node, so the two panes do not agree
    // on the id of a back.
    EXPECT_EQ(-1, pane.GetComponentId());
}

// ---- dialogs on the sample catalogue ----

class FittingsPanesTest : public FittingsCatalogueFixture {
protected:
    ui::Driver& driver() { return fUi->driver(); }
    // Builds a record as a dialog would have stored it. The arguments are passed on in another
    // order, article first. SetFromCatalogue() does not take over the side of a hinge kind, so a
    // caller that needs one must call SetSide() on the result.
    static FittingRecord Record(uint32_t code, int32_t id, char side, int16_t kind, const char* article,
                                const char* order, const char* supplier, int16_t quantity)
    {
        FittingRecord r;
        r.SetFromCatalogue(article, code, id, side, kind, order, supplier);
        r.SetQuantity(quantity);
        return r;
    }
    // Joins the side letters of one component's records in list order, so a single comparison
    // checks the letters, their order and the number of records. The result is empty when no
    // record has the code.
    static std::string ChosenSides(FittingList& list, uint32_t code)
    {
        std::string sides;
        for (int16_t i = 0; i < list.GetCount(); ++i)
            if (list.GetAt(i)->GetComponentCode() == code)
                sides += list.GetAt(i)->GetSide();
        return sides;
    }
};

TEST_F(FittingsPanesTest, ConnectorsListAllFourTablesAndChosenRowsComeBackInOrder)
{
    FittingList list;
    AllgemeinerBeschlaegeDialog first(nullptr, kTopp, nullptr);
    first.SetFittingList(&list);
    driver().expect("AllgemeinerBeschlaegeDialog", [&](ui::Session& s) {
        // Control numbers of this dialog: 11 is the type popup, 12 the supplier popup, 15 the
        // available list, 17 the chosen list, 18 Add, 19 Remove and 21 the quantity.
        s.select(11, "Connectors");
        const std::string rows = Column(first.GetAvailableView(), 0);
        // One sample article stands for each connector table. Rising offsets in the joined column
        // text mean that the tables follow one another in this order.
        const size_t co = rows.find("NB-CO15"), dowel = rows.find("NB-DO8"), socket = rows.find("NB-SO8"),
                     cap = rows.find("NB-CAP15");
        EXPECT_TRUE(co < dowel && dowel < socket && socket < cap) << rows;
        s.select(15, 0).set(21, "3").click(18);
        // The second row is added without typing a quantity. Add is enabled before the click and
        // disabled after it, because an article already chosen cannot be added again.
        s.select(15, 1);
        EXPECT_TRUE(s.enabled(18));
        s.click(18);
        EXPECT_FALSE(s.enabled(18)) << "the chosen article is in the lower list";
        s.select(11, "Sliders").select(15, 0).set(21, "2").click(18);
        s.ok();
    });
    ASSERT_TRUE(first.Run());
    ASSERT_EQ(3, list.GetCount());
    // Letters are handed out in the order of adding: CO-15 gets A, CO-S gets B and the slider gets
    // C.
    EXPECT_EQ("ABC", ChosenSides(list, kTopp));
    EXPECT_EQ(0, list.GetAt(0)->GetFittingKind());
    EXPECT_EQ(3, list.GetAt(0)->GetQuantity());
    EXPECT_EQ("CO-15", list.GetAt(0)->GetArticleId().bytes());
    // The stored supplier has a single ampersand. Doubling it is a matter of the displayed texts
    // and must not reach the record.
    EXPECT_EQ("Holm & Sohn", list.GetAt(1)->GetSupplier().bytes());
    EXPECT_EQ("CO-S", list.GetAt(1)->GetArticleId().bytes());
    EXPECT_EQ(1, list.GetAt(2)->GetFittingKind());
    EXPECT_EQ(2, list.GetAt(2)->GetQuantity());

    AllgemeinerBeschlaegeDialog again(nullptr, kTopp, nullptr);
    again.SetFittingList(&list);
    driver().expect("AllgemeinerBeschlaegeDialog", [&](ui::Session& s) {
        // The expected column is put together from the list itself, so the check is about row
        // order and does not depend on which order number the slider has.
        EXPECT_EQ(list.GetAt(0)->GetOrderNumber().bytes() + "|" + list.GetAt(1)->GetOrderNumber().bytes() + "|" +
                      list.GetAt(2)->GetOrderNumber().bytes(),
                  Column(again.GetChosenView(), 0));
        EXPECT_EQ("Connectors|Connectors|Sliders", Column(again.GetChosenView(), 4));
        s.cancel();
    });
    EXPECT_FALSE(again.Run());
    EXPECT_EQ(3, list.GetCount());
}

// The chosen list names each record's type as the type popup does: the connector family's four kinds, the
// hinge kinds with their plates, one kind each for the others, and nothing for a kind of no type.
TEST_F(FittingsPanesTest, TheChosenListNamesTheTypeOfEveryKind)
{
    // The nameless kinds sit right beside named ones: 9 follows 8 and 231 follows 230. A range
    // test such as 230 to 270 for the hinges would therefore fail here.
    const struct {
        int16_t kind;
        const char* type;
    } cases[] = {
        {0, "Connectors"}, {6, "Connectors"}, {7, "Connectors"}, {8, "Connectors"}, {9, ""},
        {1, "Sliders"},    {2, "Hinges"},     {230, "Hinges"},   {240, "Hinges"},   {250, "Hinges"},
        {260, "Hinges"},   {270, "Hinges"},   {231, ""},         {3, "Shelf studs"}, {4, "Locks"},
        {16, "Dowels"},    {5, "Miscellaneous"}, {13, ""},       {-1, ""},
    };
    FittingList list;
    std::string expected;
    // Each record needs a letter of its own within A to Z, the range the dialog shows. The
    // nineteen cases use A to S, so no more than seven can be added before the letters run out.
    char side = 'A';
    for (const auto& c : cases) {
        // The order number is the kind written as text, which lets the displayed rows be matched
        // with their cases.
        FittingRecord r = Record(kTopp, -1, side, c.kind, "X", std::to_string(c.kind).c_str(), "Nordbeschlag", 1);
        r.SetSide(side++);  // the catalogue leaves a hinge's side alone
        list.Add(r);
        // The side has already moved on at this point, so 'B' marks the first record, the one that
        // gets no separator in front.
        expected += (side == 'B' ? "" : "|") + std::to_string(c.kind) + " " + c.type;
    }
    AllgemeinerBeschlaegeDialog dialog(nullptr, kTopp, nullptr);
    dialog.SetFittingList(&list);
    driver().expect("AllgemeinerBeschlaegeDialog", [&](ui::Session& s) {
        std::string shown;
        // Both columns get a closing separator so that the last field ends like the others and
        // find() hits for it too. A kind without a type name leaves an empty field between two
        // bars, and walking both texts in step keeps it beside its order number.
        const std::string orders = Column(dialog.GetChosenView(), 0) + "|", types = Column(dialog.GetChosenView(), 4) + "|";
        for (size_t o = 0, t = 0; o < orders.size() && t < types.size();) {
            const size_t oe = orders.find('|', o), te = types.find('|', t);
            shown += (shown.empty() ? "" : "|") + orders.substr(o, oe - o) + " " + types.substr(t, te - t);
            o = oe + 1;
            t = te + 1;
        }
        EXPECT_EQ(expected, shown);
        s.cancel();
    });
    dialog.Run();
}

// A chosen fitting stored without a supplier shows the catalogue's supplier of its article; one stored with
// a supplier keeps its own, and an article the catalogue does not know shows none.
TEST_F(FittingsPanesTest, TheChosenListFillsAMissingSupplierFromTheCatalogue)
{
    FittingList list;
    list.Add(Record(kTopp, -1, 'A', 0, "CO-S", "HS-COS", "", 3));
    list.Add(Record(kTopp, -1, 'B', 1, "SL-450", "NB-SL450", "Eigenlager", 2));
    list.Add(Record(kTopp, -1, 'C', 0, "CO-NONE", "XX-1", "", 5));
    list.Add(Record(kTopp, -1, 'D', 1, "SL-Z450", "NB-SLZ450", "", 1));
    AllgemeinerBeschlaegeDialog dialog(nullptr, kTopp, nullptr);
    dialog.SetFittingList(&list);
    driver().expect("AllgemeinerBeschlaegeDialog", [&](ui::Session& s) {
        // Columns of the chosen list: 0 is the order number, 2 the supplier, 3 the quantity and 4
        // the type. The article unknown to the catalogue shows up as the empty field between the
        // two bars of column 2.
        ListBrowserView& chosen = dialog.GetChosenView();
        EXPECT_EQ("HS-COS|NB-SL450|XX-1|NB-SLZ450", Column(chosen, 0));
        // The cells hold dialog texts, with the ampersand doubled.
        EXPECT_EQ("Holm && Sohn|Eigenlager||Nordbeschlag", Column(chosen, 2));
        EXPECT_EQ("3|2|5|1", Column(chosen, 3));
        EXPECT_EQ("Connectors|Sliders|Connectors|Sliders", Column(chosen, 4));
        s.cancel();
    });
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ("", list.GetAt(0)->GetSupplier().bytes()) << "showing the supplier stores nothing";
}

// The dialog as it opens on two chosen fittings: both lists, the type and supplier popups, and the quantity
// of the chosen row the list opens on (6, not the 4 of a new fitting).
TEST_F(FittingsPanesTest, TheGeneralFittingsDialogsLook)
{
    FittingList list;
    list.Add(Record(kTopp, -1, 'A', 0, "CO-15", "NB-CO15", "Nordbeschlag", 6));
    list.Add(Record(kTopp, -1, 'B', 1, "SL-450", "NB-SL450", "Nordbeschlag", 2));
    AllgemeinerBeschlaegeDialog dialog(nullptr, kTopp, nullptr);
    dialog.SetFittingList(&list);
    driver().expect("AllgemeinerBeschlaegeDialog", [&](ui::Session& s) {
        // ItemOverlaps() reports as text, and an empty text means that no two items cover each
        // other.
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        // One item to a line: number, kind, left, top, right, bottom, then its state and text. The
        // comparison is exact, so moving an item or changing the number of rows in the sample
        // catalogue means updating this text.
        EXPECT_EQ(R"(1 button 766,677,836,699 "OK"
2 button 842,677,912,699 "Cancel"
10 static 8,8,160,24 "Available Fittings:"
11 combo 8,25,168,45 entries 7 "Connectors"
12 combo 8,46,168,66 entries 3 "All Suppliers"
13 static 182,46,270,62 "Search for:"
14 edit 272,46,512,66
15 listview 8,67,728,449 rows 15
16 static 8,450,136,466 "Chosen Fittings:"
17 listview 8,467,740,669 rows 2
18 button 742,469,812,491 "Add" disabled
19 button 742,494,812,516 "Remove"
20 static 742,517,814,533 "Quantity:"
21 edit 816,517,912,537 "6"
)",
                  ItemLayout(*s.window()));
        s.cancel();
    });
    dialog.Run();
}

TEST_F(FittingsPanesTest, CancelWritesOnlyThePreferencesAndTheTypeSurvives)
{
    FittingList list;
    list.Add(Record(kTopp, -1, 'A', 1, "SL-450", "NB-SL450", "Nordbeschlag", 2));
    const TXString prefs = GetDialogPreferencesPath("GlobalFittingsDialog.txt");
    {
        // The first dialog lives in its own scope, so it is gone before the preferences file is
        // checked and the second dialog reads it.
        AllgemeinerBeschlaegeDialog dialog(nullptr, kTopp, nullptr);
        dialog.SetFittingList(&list);
        driver().expect("AllgemeinerBeschlaegeDialog", [&](ui::Session& s) {
            s.select(11, "Hinges").select(12, "Nordbeschlag");
            // The row is removed in the dialog and then Cancel is pressed. The record must still
            // be in the list afterwards, which shows that edits reach the list on OK and not at
            // the click.
            s.select(17, 0).click(19);
            s.cancel();
        });
        dialog.Run();
    }
    EXPECT_TRUE(FileExists(prefs));
    ASSERT_EQ(1, list.GetCount());
    EXPECT_EQ('A', list.GetAt(0)->GetSide());
    AllgemeinerBeschlaegeDialog dialog(nullptr, kTopp, nullptr);
    dialog.SetFittingList(&list);
    // Kind 0 is the connectors. Leaving it out changes the choice of types, and the saved type
    // must still come back as Hinges.
    dialog.ExcludeKind(0);
    driver().expect("AllgemeinerBeschlaegeDialog", [&](ui::Session& s) {
        EXPECT_EQ("Hinges", s.text(11).bytes());
        EXPECT_EQ("Nordbeschlag", s.text(12).bytes()) << "the saved supplier survives the set-up";
        s.cancel();
    });
    dialog.Run();
}

TEST_F(FittingsPanesTest, GeneralFittingsTouchOnlyTheLettersAToZ)
{
    FittingList list;
    // Forty letters from 'A' run past 'Z': 26 are capitals and 14 lie beyond, from '[' to 'h'. One
    // of those 14 is a 'b' of kind 13, the same side as the connector added next, so side alone
    // does not tell the two apart.
    for (int i = 0; i < 40; ++i)
        list.Add(Record(kBack, -1, char('A' + i), 13, "X", "X-1", "Nordbeschlag", 1));
    list.Add(Record(kBack, -1, 'b', 0, "CO-15", "NB-CO15", "Nordbeschlag", 4));
    AllgemeinerBeschlaegeDialog dialog(nullptr, kBack, nullptr);
    dialog.SetFittingList(&list);
    driver().expect("AllgemeinerBeschlaegeDialog", [&](ui::Session& s) {
        EXPECT_EQ(26, dialog.GetChosenView().GetRowCount());
        s.select(11, "Sliders").select(15, 0);
        EXPECT_FALSE(s.enabled(18)) << "26 rows: no more letters";
        // Removes one of the 26 shown rows, so that OK really writes a change while the records
        // beyond 'Z' have to stay as they are.
        s.select(17, 0).click(19);
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    int connectors = 0, beyondZ = 0, general = 0;
    for (int16_t i = 0; i < list.GetCount(); ++i) {
        const FittingRecord& r = *list.GetAt(i);
        // This test has to come first, because 'b' is also greater than 'Z' and the connector
        // would otherwise be counted with the 14. The kind keeps the 'b' of kind 13 out of this
        // branch.
        if (r.GetSide() == 'b' && r.GetFittingKind() == 0)
            ++connectors;
        else if (r.GetSide() > 'Z')
            ++beyondZ;
        else {
            ++general;
            EXPECT_EQ(13, r.GetFittingKind()) << "a kind without a type name stays";
        }
    }
    // Of 41 records one was removed: 1 connector, 40 - 26 = 14 beyond 'Z' and 26 - 1 = 25 general
    // fittings remain.
    EXPECT_EQ(1, connectors);
    EXPECT_EQ(14, beyondZ);
    EXPECT_EQ(25, general);
}

TEST_F(FittingsPanesTest, DowelDialogStoresThePickedPinAndRemoveLeavesNone)
{
    // The folder is created first so that the file written next has a place to go.
    std::filesystem::create_directories(dataDir() / "Configurations");
    WriteData("Configurations/Miscellaneous.txt", "KorpusDuebel:1\r\nSchubkastenDuebel:4\r\nDuebelMinWand:3\r\n");
    CabinetUnit unit;
    FittingList list;
    DuebelTabView pane(&unit, &list, nullptr, kDrvv, 'f', 2);
    DuebelDialog dialog(&unit, &pane);
    // Set before Run(), since the default drill depths checked below are worked out from this
    // board thickness.
    dialog.SetSecondThickness(16);
    driver().expect("DuebelDialog", [&](ui::Session& s) {
        EXPECT_EQ("20 -20", s.text(215).bytes()) << "the drawer default";
        EXPECT_EQ(2, int(pane.GetDetailView().GetQuantity())) << "the positions decide, not SchubkastenDuebel";
        const std::string rows = Column(pane.GetListView());
        ASSERT_NE(rows.find("HS-WP835"), std::string::npos) << rows;
        // Rows are found by order number, here HS-WP835, whereas the stored record is later
        // checked by its article id WP-8x35.
        const int row = int(pane.GetListView().FindRowById("HS-WP835"));
        s.select(202, row);
        // Typing a count rewrites the positions text at once. The loop ends on 3 on purpose: that
        // count and "20 0 -20" are what OK stores and what the checks after Run() expect.
        for (const auto& [n, text] : {std::pair{1, "20"}, {2, "20 -20"}, {3, "20 0 -20"}}) {
            s.set(205, double(n));
            EXPECT_EQ(text, s.text(215).bytes());
        }
        // The side depth is the board less the allowance, 16 - 3 = 13. The end takes the rest of
        // the pin plus 2: 35 - 13 + 2 = 24.
        EXPECT_DOUBLE_EQ(13, pane.GetDetailView().GetSideDepth()) << "35 long, allowance 3, board 16";
        EXPECT_DOUBLE_EQ(24, pane.GetDetailView().GetEndDepth());
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    ASSERT_EQ(1, list.GetCount());
    const FittingRecord& pin = *list.GetAt(0);
    EXPECT_EQ("WP-8x35", pin.GetArticleId().bytes());
    EXPECT_EQ('f', pin.GetSide());
    EXPECT_EQ(3, pin.GetQuantity());
    EXPECT_EQ("20 0 -20", pin.GetPositionsText().bytes());
    EXPECT_DOUBLE_EQ(13, pin.GetSideDrillDepth());
    EXPECT_DOUBLE_EQ(24, pin.GetEndDrillDepth());
    EXPECT_DOUBLE_EQ(35, pin.GetD15());
    EXPECT_EQ("Holm & Sohn", pin.GetSupplier().bytes()) << "the list's doubled & is undone";

    // A new pane and dialog on the same list pick up the stored pin, which is why Remove (221) is
    // enabled from the start. After the click no pin is left, and OK then takes the record out of
    // the list.
    DuebelTabView again(&unit, &list, nullptr, kDrvv, 'f', 2);
    DuebelDialog second(&unit, &again);
    driver().expect("DuebelDialog", [&](ui::Session& s) {
        EXPECT_TRUE(s.enabled(221));
        s.click(221);
        EXPECT_FALSE(s.enabled(221));
        s.ok();
    });
    ASSERT_TRUE(second.Run());
    EXPECT_EQ(0, list.GetCount());
}

// The dowel dialog as it reopens on the pin it stored: the list, the pin's fields, count, positions, depths.
TEST_F(FittingsPanesTest, TheDowelDialogsLookOnAStoredPin)
{
    std::filesystem::create_directories(dataDir() / "Configurations");
    WriteData("Configurations/Miscellaneous.txt", "KorpusDuebel:1\r\nSchubkastenDuebel:4\r\nDuebelMinWand:3\r\n");
    CabinetUnit unit;
    FittingList list;
    {
        // This first run does nothing but store a pin through the dialog itself, so the layout
        // below shows a record as the dialog writes it and not one made by hand.
        DuebelTabView pane(&unit, &list, nullptr, kDrvv, 'f', 2);
        DuebelDialog dialog(&unit, &pane);
        dialog.SetSecondThickness(16);
        driver().expect("DuebelDialog", [&](ui::Session& s) {
            s.select(202, int(pane.GetListView().FindRowById("HS-WP835")));
            s.set(205, 3.0);
            s.ok();
        });
        ASSERT_TRUE(dialog.Run());
    }
    DuebelTabView pane(&unit, &list, nullptr, kDrvv, 'f', 2);
    DuebelDialog dialog(&unit, &pane);
    dialog.SetSecondThickness(16);
    driver().expect("DuebelDialog", [&](ui::Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        // The raw text starts with a line break, hence the "\n" in front of the layout.
        // Indentation shows the nesting, and an item's coordinates count from its parent: item 223
        // at 8,18 lies inside group 230, which itself starts at 655,45.
        EXPECT_EQ(R"look(
1 button 987,799,1057,821 "OK"
2 button 1063,799,1133,821 "Cancel"
100 tab 8,8,1133,791 entries 1 "Dowel"
  102 group 4,24,1121,779 "Dowel"
    201 combo 4,24,164,44 entries 4 "All Suppliers"
    203 static 166,24,390,40 "Search for:"
    204 edit 869,24,1109,44
    202 listview 4,45,652,751 rows 3
    230 group 655,45,1109,230 "Dowel"
      223 static 8,18,80,34 "Supplier:"
      224 static 8,35,104,51 "Article no.:"
      225 static 8,52,104,68 "Description:"
      226 static 194,18,418,34 "Holm && Sohn"
      231 static 438,18,438,34
      227 static 194,35,418,51 "HS-WP835"
      228 static 194,52,418,68 "Wooden pin 8 x 35"
      206 static 8,69,80,85 "Quantity:"
      205 edit 194,69,290,89 "3"
      214 static 8,90,168,106 "Connector Distances:"
      215 edit 194,90,394,110 "20 0 -20"
      236 static 8,111,128,127 "Drilling Depth:"
      216 edit 194,111,290,131 "13"
      237 static 8,132,192,148 "Drilling Depth Frontal:"
      217 edit 194,132,290,152 "24"
      221 button 256,155,326,177 "Remove"
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
    dialog.Run();
}

TEST_F(FittingsPanesTest, ACountAndPositionsHandedInWinOverTheDefaultsAndARecordOverBoth)
{
    std::filesystem::create_directories(dataDir() / "Configurations");
    WriteData("Configurations/Miscellaneous.txt", "KorpusDuebel:1\r\nSchubkastenDuebel:4\r\n");
    // Order of precedence: a stored record, then the values handed in, then the default. Where
    // count and positions disagree the positions win, so a count of 5 with "80 -80" is shown and
    // stored as 2.
    const struct {
        int16_t handedCount;
        const char* handedPositions;  // none handed in when null
        bool record;
        int shownCount;
        const char* shown;
    } cases[] = {
        {2, "80 -80", false, 2, "80 -80"},
        {5, "80 -80", false, 2, "80 -80"},  // the count follows the positions
        {2, "80 -80", true, 4, "30 0 0 -30"},
        {0, nullptr, true, 4, "30 0 0 -30"},
        {0, nullptr, false, 2, "20 -20"},  // the drawer default of the dowel dialog
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.handedPositions ? c.handedPositions : "none") +
                                  (c.record ? " with a record" : "");
        CabinetUnit unit;
        FittingList list;
        if (c.record) {
            FittingRecord stored = Record(kDrvv, -1, 'f', 16, "WP-8x35", "HS-WP835", "Holm & Sohn", 4);
            stored.SetPositionsText("30 0 0 -30");
            list.Add(stored);
        }
        DuebelTabView pane(&unit, &list, nullptr, kDrvv, 'f', 2);
        DuebelDialog dialog(&unit, &pane);
        // Handed in after the dialog is built but before Run(), so the values are in place when
        // the dialog opens.
        if (c.handedPositions)
            pane.SetCountAndDistances(c.handedCount, c.handedPositions);
        driver().expect("DuebelDialog", [&](ui::Session& s) {
            EXPECT_EQ(c.shown, s.text(215).bytes()) << label;
            EXPECT_EQ(std::to_string(c.shownCount), s.text(205).bytes()) << label;
            // With a record its pin is already chosen. Without one a pin has to be picked here, as
            // OK is expected to leave exactly one record.
            if (!c.record)
                s.select(202, int(pane.GetListView().FindRowById("HS-WP835")));
            EXPECT_EQ(c.shown, s.text(215).bytes()) << label << ": choosing the pin keeps them";
            s.ok();
        });
        ASSERT_TRUE(dialog.Run()) << label;
        ASSERT_EQ(1, list.GetCount()) << label;
        EXPECT_EQ(c.shownCount, list.GetAt(0)->GetQuantity()) << label;
        EXPECT_EQ(c.shown, list.GetAt(0)->GetPositionsText().bytes()) << label;
    }
}

TEST_F(FittingsPanesTest, SearchTextDepthCheckAndThePaneWithoutGroupBindings)
{
    // The pane built without its group's edge binding; its items keep theirs.
    struct UnboundPane : DuebelTabView {
        using DuebelTabView::DuebelTabView;
        // The dialog creates its pane through this virtual method, so overriding it swaps the
        // group's creation without touching the dialog. Item 102, the group, then has edge binding
        // 0 while the list inside it keeps 15, and the plain pane further down has 15 on both
        // counts.
        int16_t CreatePane(int32_t hostDialog) override { return CreatePaneNoBindings(hostDialog); }
    };
    CabinetUnit unit;
    FittingList list;
    FittingRecord stored = Record(kDrvv, -1, 'f', 16, "WP-8x35", "HS-WP835", "Holm & Sohn", 2);
    // Depths unlike the calculated ones, so that the fields can only have got 10 and 12 from the
    // record.
    stored.SetSideDrillDepth(10);
    stored.SetEndDrillDepth(12);
    list.Add(stored);
    UnboundPane pane(&unit, &list, nullptr, kDrvv, 'f', 2);
    DuebelDialog dialog(&unit, &pane);
    driver().expect("DuebelDialog", [&](ui::Session& s) {
        EXPECT_EQ(0, s.control(102)->edgeBinding);
        EXPECT_EQ(15, s.control(202)->edgeBinding);
        // The record's depths are shown: no difference until one is typed.
        EXPECT_FALSE(pane.DepthsDiffer());
        s.set(217, 14.0);
        EXPECT_TRUE(pane.DepthsDiffer());
        // Typing the stored value again ends the difference: DepthsDiffer() compares the numbers
        // and does not remember that a field was edited.
        s.set(217, 12.0);
        EXPECT_FALSE(pane.DepthsDiffer());

        const std::string all = Column(pane.GetListView());
        pane.ApplySearchText();
        EXPECT_EQ(all, Column(pane.GetListView())) << "an empty field changes nothing";
        // The search text is a supplier's name and appears in no order number, yet it leaves that
        // supplier's pin. The list changes when ApplySearchText() is called, so the call has to
        // follow the typing.
        s.set(204, "Nordbeschlag");
        pane.ApplySearchText();
        EXPECT_EQ("NB-WP830", Column(pane.GetListView()));
        s.cancel();
    });
    dialog.Run();

    // Without a record the depths are compared with the chosen pin's defaults.
    DuebelTabView fresh(&unit, nullptr, nullptr, kDrvv, 'f', 2);
    DuebelDialog second(&unit, &fresh);
    second.SetSecondThickness(16);
    driver().expect("DuebelDialog", [&](ui::Session& s) {
        EXPECT_EQ(15, s.control(102)->edgeBinding);
        EXPECT_FALSE(fresh.DepthsDiffer()) << "no pin chosen: the empty depths are its defaults";
        s.select(202, int(fresh.GetListView().FindRowById("HS-WP835")));
        EXPECT_FALSE(fresh.DepthsDiffer());
        // Choosing the pin filled in its defaults for a 16 board, with 13 for the side, so 12
        // counts as a difference.
        s.set(216, 12.0);
        EXPECT_TRUE(fresh.DepthsDiffer());
        s.cancel();
    });
    second.Run();
}

TEST_F(FittingsPanesTest, StoredDepthsSurviveTheFirstFillAndTypedOnesEverySelection)
{
    CabinetUnit unit;
    FittingList list;
    // For side 'x' the pane shows half of the stored quantity and doubles it again when storing: 6
    // is shown as 3, which matches the three positions, and goes back as 6.
    FittingRecord stored = Record(kDrvv, -1, 'x', 16, "WP-8x35", "HS-WP835", "Holm & Sohn", 6);
    stored.SetSideDrillDepth(10);
    stored.SetEndDrillDepth(12);
    stored.SetPositionsText("20 0 -20");
    list.Add(stored);
    DuebelTabView pane(&unit, &list, nullptr, kDrvv, 'x', 2);
    DuebelDialog dialog(&unit, &pane);
    driver().expect("DuebelDialog", [&](ui::Session& s) {
        EXPECT_EQ(3, int(pane.GetDetailView().GetQuantity())) << "side x shows half";
        EXPECT_DOUBLE_EQ(10, pane.GetDetailView().GetSideDepth());
        EXPECT_DOUBLE_EQ(12, pane.GetDetailView().GetEndDepth());
        // One depth is typed and the other comes from the record. Choosing another pin must
        // replace neither with that pin's defaults, so 15 and 12 both stay while the article
        // changes.
        s.set(216, 15.0);
        s.select(202, int(pane.GetListView().FindRowById("NB-WP830")));
        EXPECT_DOUBLE_EQ(15, pane.GetDetailView().GetSideDepth());
        EXPECT_DOUBLE_EQ(12, pane.GetDetailView().GetEndDepth());
        s.ok();
    });
    ASSERT_TRUE(dialog.Run());
    ASSERT_EQ(1, list.GetCount());
    EXPECT_EQ(6, list.GetAt(0)->GetQuantity()) << "shown halved, stored doubled";
    EXPECT_EQ("WP-8x30", list.GetAt(0)->GetArticleId().bytes());
}

TEST_F(FittingsPanesTest, DefaultDepthsOfTheJointKinds)
{
    CabinetUnit unit;
    FittingList list;
    DuebelTabView pane(&unit, &list, nullptr, kDrvv, 'f', 2);
    // Joint B on a 16 board splits the 35 pin into 13 and 24. On a 40 board, or with thickness 0,
    // it is shared evenly, and joint G shares it evenly even at 16. The total is 37 either way, 2
    // more than the pin: 13 + 24 = 18.5 + 18.5. An order number the catalogue does not have gives
    // 0 for both.
    const struct {
        int32_t joint;
        double thickness;
        const char* order;
        const char* supplier;
        double side, end;
    } cases[] = {
        {'B', 40, "HS-WP835", "Holm & Sohn", 18.5, 18.5}, {'B', 16, "HS-WP835", "Holm & Sohn", 13, 24},
        {'B', 0, "HS-WP835", "Holm & Sohn", 18.5, 18.5},  {'G', 16, "HS-WP835", "Holm & Sohn", 18.5, 18.5},
        {'G', 16, "NB-WP830", "Nordbeschlag", 31, 31},    {'B', 16, "NB-GONE", "Nordbeschlag", 0, 0},
    };
    for (const auto& c : cases) {
        // One pane serves all the cases, so both the joint kind and the thickness are set anew
        // each time and nothing carries over from the case before.
        pane.SetJointKind(c.joint);
        pane.SetSecondThickness(c.thickness);
        double side = 0, end = 0;
        pane.ComputeDefaultDepths(c.order, c.supplier, side, end);
        EXPECT_DOUBLE_EQ(c.side, side) << char(c.joint) << c.thickness << c.order;
        EXPECT_DOUBLE_EQ(c.end, end) << char(c.joint) << c.thickness << c.order;
    }
}

}  // namespace

namespace {

TEST_F(FittingsPanesTest, DowelDialogKeepsItsSupplierChoiceAndPrefersTheRecordsSupplier)
{
    // An empty file name yields the preferences folder itself. It has to exist before the first
    // dialog closes, or the supplier choice could not be saved for the second one.
    std::filesystem::create_directories(NativePath::ToNative(GetDialogPreferencesPath("")));
    FittingList list;
    {
        DuebelTabView pane(nullptr, &list, nullptr, kDrvv, 'f', 2);
        DuebelDialog dialog(nullptr, &pane);
        driver().expect("DuebelDialog", [&](ui::Session& s) {
            EXPECT_EQ("All Suppliers", s.text(201).bytes());
            // Choosing a supplier narrows the pin list straight away, and the choice is kept even
            // though the dialog ends with Cancel.
            s.select(201, "Nordbeschlag");
            EXPECT_EQ("NB-WP830", Column(pane.GetListView())) << "one supplier's pins";
            s.cancel();
        });
        EXPECT_FALSE(dialog.Run());
    }
    EXPECT_EQ(0, list.GetCount()) << "Cancel stores no pin";
    {
        DuebelTabView pane(nullptr, &list, nullptr, kDrvv, 'f', 2);
        DuebelDialog dialog(nullptr, &pane);
        driver().expect("DuebelDialog", [&](ui::Session& s) {
            EXPECT_EQ("Nordbeschlag", s.text(201).bytes());
            s.cancel();
        });
        dialog.Run();
    }
    // The record's supplier differs from the saved Nordbeschlag. Were the saved one kept, the list
    // would hold NB-WP830 alone and the record's pin would have no row to be selected in.
    list.Add(Record(kDrvv, -1, 'f', 16, "WP-8x35", "HS-WP835", "Holm & Sohn", 2));
    DuebelTabView pane(nullptr, &list, nullptr, kDrvv, 'f', 2);
    DuebelDialog dialog(nullptr, &pane);
    driver().expect("DuebelDialog", [&](ui::Session& s) {
        EXPECT_EQ("Holm && Sohn", s.text(201).bytes()) << "a saved supplier gives way to the record's";
        EXPECT_EQ(0, s.selected(202));
        s.cancel();
    });
    dialog.Run();
}

}  // namespace
