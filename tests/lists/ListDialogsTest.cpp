// The settings dialogs of the production lists, run under the callback driver: their layouts, the
// settings files they read and write, the choices of their popups, the sort popups, the template chooser
// and what they hand to the list builders.

#include <gtest/gtest.h>

#include "ListDialogsTestFixture.h"

namespace {

using namespace list_dialogs_test_shared;

// ---------------------------------------------------------------------------------------------------
// The cutting list: layout, choices, settings file and record

TEST_F(ListDialogsTest, CuttingListShowsItsChoicesAndWritesItsKeys)
{
    // Two cabinets with different names give the dialog its per-unit box, item 27. The ampersand
    // in the first name has to reach the name field unchanged, since an edit field shows it as
    // typed, whereas popup entries double it.
    Unit("{A}", "Base & 60", 560);
    Unit("{B}", "Wall 60", 300);
    // A group is offered under its file name without the extension, so this file becomes the entry
    // "Fronts". The settings store it as "fronts", which makes the lookup depend on ignoring case.
    WriteFileBytes(GroupsDir() / "Fronts.txt", "Doors\r\n");
    // Two of the four names contain the cutting list's prefix "LWST-", one of them in the middle
    // and in lower case. "LWTR-Boards" carries the prefix of another list and has to stay out of
    // the popup.
    Worksheets({"LWST-A", "Other", "Copy of lwst-a", "LWTR-Boards"});
    // ShowWorksheets and ListSort3 are absent here, so the dialog has to supply their defaults,
    // and both keys must appear in the file once OK has written it.
    WriteSettings("dP_CuttingList.txt", "ListName:Stored\r\nListUnitGroup:fronts\r\nListTemplate:copy of LWST-A\r\n"
                                        "OverwriteWorksheets:0\r\nListSort1:Description\r\nListSort2:Item No.\r\n"
                                        "PerUnitList:1\r\n");
    // The handler has to be registered before Run(), because it plays the user while the dialog is
    // open: its checks run inside Run(), and its closing ok() or cancel() decides what Run()
    // returns.
    driver().expect("AVStuecklisteDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Cutting List");
        EXPECT_EQ(s.text(1), "OK");
        EXPECT_EQ(s.text(2), "Cancel");
        const std::map<int, std::string> texts = {
            {10, "Name:"},          {12, "Unit group:"}, {14, "Template:"},       {16, ""},
            {17, "Others..."},      {18, "Worksheet"},   {19, "Overwrite worksheets"}, {20, "Show worksheets"},
            {21, "Sort by:"},       {23, "And by:"},     {25, "And by:"},         {27, "One list for each cabinet"}};
        // ASSERT_TRUE leaves just the handler, not the test, so a missing item also skips the
        // closing ok() further down. It guards the text lookup after it.
        for (const auto& [id, text] : texts) {
            ASSERT_TRUE(s.control(id)) << id;
            EXPECT_EQ(s.text(id).bytes(), text) << id;
        }
        // The per-unit box is the last item. This dialog has no supplier row; in the dialogs that
        // have one, two more items push the numbers after it up by two, and the box of a list with
        // three sort keys is then 29.
        EXPECT_FALSE(s.control(28));
        // The name field, the popups and the button line up left and right; the sort labels end together.
        for (int id : {13, 15, 17}) {
            EXPECT_EQ(s.control(id)->rect.left, s.control(11)->rect.left) << id;
            EXPECT_EQ(s.control(id)->rect.right, s.control(11)->rect.right) << id;
        }
        EXPECT_EQ(s.control(18)->rect.right, s.control(11)->rect.right);
        EXPECT_EQ(s.control(21)->rect.right, s.control(23)->rect.right);
        EXPECT_EQ(s.control(22)->rect.left, s.control(24)->rect.left);
        // The stored "ListName:Stored" is passed over while the drawing has units. The text is
        // compared with a single ampersand, so a doubled one would fail here.
        EXPECT_EQ(s.text(11).bytes(), "Base & 60") << "the first unit, not the stored name";
        // "All Unit parts" and the separator "-" are fixed entries in front of the groups, so the
        // first group has index 2.
        EXPECT_EQ(Choices(s, 13), (Strings{"All Unit parts", "-", "Fronts"}));
        EXPECT_EQ(Shown(s, 13), "Fronts");
        EXPECT_EQ(Choices(s, 15), (Strings{"LWST-A", "Copy of lwst-a"})) << "the prefix anywhere, any case";
        EXPECT_EQ(Shown(s, 15), "Copy of lwst-a");
        // The first sort popup offers the full set of keys, even those that rows 2 and 3 could
        // show. Each later popup leaves out the keys taken before it.
        EXPECT_EQ(Choices(s, 22), (Strings{"None", "Item No.", "Order-No.", "Description", "Thickness/Length/Width",
                                           "Thickness/Width/Length"}));
        // Row 1 holds "Description", so row 2 has 6 - 1 = 5 entries. Row 3 also loses "Item No."
        // and has 4.
        EXPECT_EQ(Choices(s, 24), (Strings{"None", "Item No.", "Order-No.", "Thickness/Length/Width",
                                           "Thickness/Width/Length"}));
        EXPECT_EQ(Choices(s, 26), (Strings{"None", "Order-No.", "Thickness/Length/Width", "Thickness/Width/Length"}));
        EXPECT_EQ(Shown(s, 24), "Item No.");
        EXPECT_EQ(Shown(s, 26), "None");
        // Row 3 shows "None" and is enabled all the same. A row's own "None" does not disable it;
        // "None" in the first row does that to the rows after it.
        EXPECT_TRUE(s.enabled(25) && s.enabled(26));
        EXPECT_EQ(s.checked(19), 0);
        EXPECT_EQ(s.checked(20), 1) << "a missing key gives its default";
        EXPECT_EQ(s.checked(27), 1);
        EXPECT_TRUE(s.enabled(1));
        // Both changes differ from what the dialog opened with, so the file and the record checked
        // below can hold these values only if they were taken from the controls on OK.
        s.set(11, "Kitchen & Co");
        s.select(15, "LWST-A");
        s.ok();
    });
    AVStuecklisteDialog dialog;
    ASSERT_TRUE(dialog.Run());
    // The whole file is compared, so the order of the keys counts as well. The group is written in
    // the popup's spelling, "Fronts" instead of the stored "fronts", and the two absent keys now
    // stand there with their defaults.
    EXPECT_EQ(Settings("dP_CuttingList.txt"),
              "ListName:Kitchen & Co\r\nListUnitGroup:Fronts\r\nListTemplate:LWST-A\r\nOverwriteWorksheets:0\r\n"
              "ShowWorksheets:1\r\nListSort1:Description\r\nListSort2:Item No.\r\nListSort3:None\r\nPerUnitList:1\r\n");
    // The record is filled before the call with a value the dialog has no control for.
    // GetListSettings must write just the fields its dialog knows and leave the others as the
    // caller set them.
    ListSettings settings;
    settings.supplier = "kept";
    dialog.GetListSettings(settings);
    EXPECT_EQ(settings.name.bytes(), "Kitchen & Co");
    EXPECT_EQ(settings.unitGroup.bytes(), "Fronts");
    EXPECT_EQ(settings.templateName.bytes(), "LWST-A");
    EXPECT_EQ(settings.supplier.bytes(), "kept") << "the cutting list has no supplier";
    EXPECT_EQ(settings.sort1.bytes(), "Description");
    EXPECT_EQ(settings.sort3.bytes(), "None");
    EXPECT_TRUE(!settings.overwrite && settings.show && settings.perUnit);
}

// ---------------------------------------------------------------------------------------------------
// Sort popups, suppliers, no template; Cancel writes nothing

TEST_F(ListDialogsTest, SortPopupsKeepTheirKeysApartAndDisableLaterRows)
{
    // The three keys are distinct and valid for this list, so each row opens on its stored key.
    // The supplier "Gone" is in no catalogue row and has to fall back to the first entry.
    WriteSettings("dP_BoardsList.txt", "ListSort1:Description\r\nListSort2:Item No.\r\nListSort3:Order-No.\r\n"
                                       "ListSupplier:Gone\r\n");
    // The supplier row takes items 14 and 15, which moves the template popup to 17 and the three
    // sort popups to 24, 26 and 28.
    driver().expect("AVTraegermateriallisteDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Boards");
        EXPECT_EQ(s.text(14), "Supplier:");
        EXPECT_EQ(Choices(s, 15), (Strings{"All", "-"})) << "no catalogue rows";
        EXPECT_EQ(Shown(s, 15), "All");
        EXPECT_TRUE(Choices(s, 17).empty());
        // OK depends on a template being chosen. The drawing has no worksheet with this list's
        // prefix, so the popup is empty and there is nothing to choose.
        EXPECT_FALSE(s.enabled(1)) << "no template worksheet";
        EXPECT_EQ(s.text(11), "") << "no units";
        EXPECT_FALSE(s.control(29)) << "no units: no per-unit box";

        // Row 1 takes the key row 2 showed: row 2 falls back to "None"; row 3 keeps its enabling.
        s.select(24, "Item No.");
        // "Description", given up by row 1, is offered again, and "Item No." is gone. "Order-No."
        // stays in the list although row 3 shows it: a row leaves out the keys of the rows before
        // it, not those after it.
        EXPECT_EQ(Choices(s, 26), (Strings{"None", "Order-No.", "Description", "Thickness/Length/Width",
                                           "Thickness/Width/Length"}));
        EXPECT_EQ(Shown(s, 26), "None");
        EXPECT_EQ(Shown(s, 28), "Order-No.");
        EXPECT_TRUE(s.enabled(27) && s.enabled(28));
        // Row 1 "None": rows 2 and 3 disabled, their selections kept.
        s.select(24, "None");
        EXPECT_FALSE(s.enabled(25) || s.enabled(26) || s.enabled(27) || s.enabled(28));
        // The disabled rows keep their keys instead of being reset, so choosing a key in row 1
        // again can bring the earlier order back. The same kept keys are what OK writes in the
        // second half of this test.
        EXPECT_EQ(Shown(s, 28), "Order-No.");
        s.cancel();
    });
    AVTraegermateriallisteDialog boards;
    EXPECT_FALSE(boards.Run());
    // Row 1 stood on "None" when the dialog was cancelled, so a file written by mistake would
    // contain this line. The stored file begins with "ListSort1:Description".
    EXPECT_EQ(Settings("dP_BoardsList.txt").find("ListSort1:None"), std::string::npos) << "cancel writes nothing";

    // The same course with OK: the disabled rows are written as they stand.
    WriteSettings("dP_EdgeSingleList.txt", "ListSort1:Description\r\nListSort2:Item No.\r\nListSort3:Order-No.\r\n");
    // One worksheet with the prefix "LWKE-" is enough: it is selected without a stored template,
    // which is why OK is enabled below without further input.
    Worksheets({"LWKE-Edges"});
    driver().expect("AVKantenlisteEinzelnDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Edging (Single) List");
        EXPECT_TRUE(s.enabled(1));
        s.select(24, "None");
        s.ok();
    });
    AVKantenlisteEinzelnDialog edges;
    ASSERT_TRUE(edges.Run());
    // With row 1 on "None", rows 2 and 3 are still written with "Item No." and "Order-No.". The
    // name is empty because there are no units, and the keys missing from the stored file appear
    // with their defaults.
    EXPECT_EQ(Settings("dP_EdgeSingleList.txt"),
              "ListName:\r\nListUnitGroup:All Unit parts\r\nListSupplier:All\r\nListTemplate:LWKE-Edges\r\n"
              "OverwriteWorksheets:1\r\nShowWorksheets:1\r\nListSort1:None\r\nListSort2:Item No.\r\n"
              "ListSort3:Order-No.\r\nPerUnitList:0\r\n");
    // The record too receives the second key although the first is "None", so code that reads the
    // record must look at sort1 before it uses the later keys.
    ListSettings settings;
    edges.GetListSettings(settings);
    EXPECT_EQ(settings.supplier.bytes(), "All");
    EXPECT_EQ(settings.sort2.bytes(), "Item No.");
}

TEST_F(ListDialogsTest, SuppliersOfTheKindsCatalogueOnceEach)
{
    ResetSQLTableClasses();
    RegisterMaterialTableClasses();
    SQLiteDB& db = *SQLiteDB::Instance();
    // Exec returns 0 on success. Both tables are emptied first, so that the popups can contain no
    // supplier except those inserted below.
    ASSERT_EQ(db.Exec("DELETE FROM boards"), 0);
    ASSERT_EQ(db.Exec("DELETE FROM edgebandings"), 0);
    // "Holm" and "HOLM" differ in case alone and must give one entry, in the spelling of the first
    // row. With "Nord" that makes two suppliers from three rows.
    ASSERT_EQ(db.Exec("INSERT INTO boards (id, supplier) VALUES ('B1', 'Holm'), ('B2', 'HOLM'), ('B3', 'Nord')"),
              0);
    ASSERT_EQ(db.Exec("INSERT INTO edgebandings (id, supplier) VALUES ('E1', 'Kante & Co')"), 0);
    // The boards dialog reads the supplier column of the boards table. "Kante & Co" exists in the
    // edgebandings table and must not turn up here.
    driver().expect("AVTraegermateriallisteDialog", [](Session& s) {
        EXPECT_EQ(Choices(s, 15), (Strings{"All", "-", "Holm", "Nord"}));
        s.cancel();
    });
    AVTraegermateriallisteDialog boards;
    boards.Run();
    // The file holds the supplier with a single ampersand, as the catalogue does. The stored text
    // therefore has to be compared with the catalogue's text and not with the doubled one the
    // popup shows.
    WriteSettings("dP_EdgeTotalList.txt", "ListSupplier:Kante & Co\r\n");
    driver().expect("AVKantenlisteLFMDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Edging (Total) List");
        // In Windows dialog texts a single ampersand marks the next character as the access key
        // and is not drawn; doubled, it shows as one.
        EXPECT_EQ(Choices(s, 15), (Strings{"All", "-", "Kante && Co"})) << "shown as a dialog text";
        // Index 2 follows the fixed entries "All" at 0 and "-" at 1. A comparison with the shown
        // text would have found no match and selected 0.
        EXPECT_EQ(s.selected(15), 2);
        s.cancel();
    });
    AVKantenlisteLFMDialog edges;
    edges.Run();
    // The dialog keeps the plain supplier names beside the shown entries at the same indexes, so
    // entry 2 can be handed on without undoing the doubling.
    EXPECT_EQ(edges.GetSupplierChoices().GetAt(2).bytes(), "Kante & Co") << "kept as chosen";
}

TEST_F(ListDialogsTest, IndexOfAStoredChoiceIsTheLastEqualEntry)
{
    // The comparison ignores case and the last match wins: "FRONTS" equals entries 2 and 3 and
    // gives 3. A text that is not in the list, and an empty one, give 0.
    const TXStringArray list{"All Unit parts", "-", "Fronts", "fronts"};
    struct Case {
        const char* text;
        int16_t index;
    };
    for (const Case& c : {Case{"FRONTS", 3}, Case{"All Unit parts", 0}, Case{"Removed", 0}, Case{"", 0}})
        EXPECT_EQ(AVDialog::IndexOfChoice(list, c.text), c.index) << c.text;
    // An empty list gives 0 as well. A caller cannot tell a match at the first entry from no
    // match, and must not use the result as an index without knowing that the list has entries.
    EXPECT_EQ(AVDialog::IndexOfChoice(TXStringArray(), "x"), 0);
}

// ---------------------------------------------------------------------------------------------------
// The reduced and the differing dialogs

// Two equal cabinets are one entry of the list but two cabinets: a list per cabinet is offered for them
// (its box 16); one cabinet alone has none.
TEST_F(ListDialogsTest, MaterialsRequiredHasNoWorksheetGroupAndAPerUnitBoxForTwoEqualCabinets)
{
    Unit("{A}", "Base 60", 560);
    Unit("{B}", "base 60", 560);  // equal but for case: one entry, two cabinets
    // The group has no file, and this dialog has no template row, so "ListTemplate:x" is a key it
    // does not use. It must neither disturb the reading nor be written back.
    WriteSettings("dP_MaterialsRequiredList.txt", "ListUnitGroup:Removed\r\nPerUnitList:1\r\nListTemplate:x\r\n");
    driver().expect("AVMaterialbedarfDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Materials Required");
        // Without a template row and without a worksheet group, the overwrite box follows directly
        // after the unit group popup as item 14.
        EXPECT_EQ(s.text(14), "Overwrite worksheets");
        for (int id : {15, 17, 18, 20})
            EXPECT_FALSE(s.control(id)) << id;
        EXPECT_TRUE(s.control(16)) << "a list per cabinet for the two";
        EXPECT_EQ(Shown(s, 13), "All Unit parts") << "a removed group selects the first entry";
        // The two cabinets share one entry, and the name shows the spelling of the first of them.
        EXPECT_EQ(s.text(11), "Base 60");
        EXPECT_TRUE(s.enabled(1));
        s.ok();
    });
    AVMaterialbedarfDialog dialog;
    ASSERT_TRUE(dialog.Run());
    // OK replaces the file with this dialog's own keys: the stored template line is gone, and the
    // removed group has become the entry that was shown in its place.
    EXPECT_EQ(Settings("dP_MaterialsRequiredList.txt"),
              "ListName:Base 60\r\nListUnitGroup:All Unit parts\r\nOverwriteWorksheets:1\r\nPerUnitList:1\r\n");
    ListSettings settings;
    dialog.GetListSettings(settings);
    // Template, sort key and the show switch have no control here, so they keep what a newly made
    // record holds: empty texts and false.
    EXPECT_TRUE(settings.templateName.IsEmpty() && settings.sort1.IsEmpty() && !settings.show && settings.perUnit);
    EXPECT_EQ(settings.unitGroup.bytes(), "All Unit parts");
}

TEST_F(ListDialogsTest, OneCabinetHasNoPerUnitBox)
{
    Unit("{A}", "Base 60", 560);
    // The stored 1 comes from a time with more cabinets, as far as the dialog is concerned. With
    // one cabinet the box is missing, and the stored value must not take effect unseen.
    WriteSettings("dP_MaterialsRequiredList.txt", "PerUnitList:1\r\n");
    driver().expect("AVMaterialbedarfDialog", [](Session& s) {
        EXPECT_FALSE(s.control(16));
        s.ok();
    });
    AVMaterialbedarfDialog dialog;
    ASSERT_TRUE(dialog.Run());
    ListSettings settings;
    dialog.GetListSettings(settings);
    // Without the box the switch counts as off, whatever the file said. Otherwise a single cabinet
    // would be listed per unit with no control to turn that off.
    EXPECT_FALSE(settings.perUnit);
}

TEST_F(ListDialogsTest, FittingsHaveTwoSortKeysAndIgnoreAThird)
{
    Unit("{A}", "Base 60", 560);
    Unit("{B}", "Base 60", 300);  // another depth: two units
    Worksheets({"LWBS-Fittings"});
    // Rows 1 and 2 store the same key. Row 2 does not offer the key row 1 has taken, so it opens
    // on "None". The third key belongs to a row that this list does not have.
    WriteSettings("dP_FunctionalHardwareList.txt", "ListSort1:Supplier\r\nListSort2:Supplier\r\nListSort3:Item No.\r\n");
    driver().expect("AVBeschlaglisteDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Functional Hardware");
        // This list has its own short set of keys: three entries in row 1, and two in row 2 once
        // "Supplier" is taken.
        EXPECT_EQ(Choices(s, 24), (Strings{"None", "Item No.", "Supplier"}));
        EXPECT_EQ(Choices(s, 26), (Strings{"None", "Item No."}));
        EXPECT_EQ(Shown(s, 26), "None");
        // With two sort rows instead of three, the per-unit box moves from item 29 to 27 and
        // nothing follows it.
        EXPECT_FALSE(s.control(28));
        EXPECT_EQ(s.text(27), "One list for each cabinet");
        EXPECT_EQ(Choices(s, 15), (Strings{"All", "-"}));
        s.check(27, 1);
        s.ok();
    });
    AVBeschlaglisteDialog dialog;
    ASSERT_TRUE(dialog.Run());
    // No ListSort3 line is written, so the stored third key disappears with the first OK.
    // ListSort2 has changed from the duplicate "Supplier" to "None".
    EXPECT_EQ(Settings("dP_FunctionalHardwareList.txt"),
              "ListName:Base 60\r\nListUnitGroup:All Unit parts\r\nListSupplier:All\r\nListTemplate:LWBS-Fittings\r\n"
              "OverwriteWorksheets:1\r\nShowWorksheets:1\r\nListSort1:Supplier\r\nListSort2:None\r\nPerUnitList:1\r\n");
    ListSettings settings;
    dialog.GetListSettings(settings);
    EXPECT_TRUE(settings.perUnit);
    EXPECT_TRUE(settings.sort3.IsEmpty());
}

TEST_F(ListDialogsTest, UnitListOnlyNamesTemplateAndSwitches)
{
    Worksheets({"LWMO-Units"});
    // This list has neither unit group nor sort keys. The template popup is item 13 and its button
    // 15, and the dialog ends with the show switch, item 18.
    driver().expect("AVMoebellisteDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Unit");
        EXPECT_EQ(s.text(12), "Template:");
        EXPECT_EQ(s.text(15), "Others...");
        EXPECT_EQ(s.text(16), "Worksheet");
        EXPECT_FALSE(s.control(19));
        s.check(18, 0);
        s.ok();
    });
    AVMoebellisteDialog dialog;
    ASSERT_TRUE(dialog.Run());
    // The unticked show switch is written as 0, and there are no lines for unit group, supplier,
    // sort keys or per-unit lists.
    EXPECT_EQ(Settings("dP_UnitList.txt"),
              "ListName:\r\nListTemplate:LWMO-Units\r\nOverwriteWorksheets:1\r\nShowWorksheets:0\r\n");
}

TEST_F(ListDialogsTest, InstructionsKeepBasisAndHideLaborTime)
{
    WriteFileBytes(CostDir() / "Shop.txt", "Saw\t1\r\n");
    WriteFileBytes(CostDir() / "Bench.txt", "Edge\t1\r\n");
    // The stored basis has no file, and HideLaborTime is absent. The stored name stays unused even
    // without units: the field opens empty.
    WriteSettings("dP_InstructionList.txt", "ListName:Old\r\nListBasis:Removed\r\nShowWorksheets:0\r\n");
    driver().expect("AVArbeitsanweisungenDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Instructions");
        EXPECT_EQ(s.text(12), "Costing basis (labor):");
        EXPECT_EQ(s.text(19), "Hide labor time = 0");
        EXPECT_FALSE(s.control(20)) << "no units";
        EXPECT_EQ(s.text(11), "");
        // The number of entries is checked but not their order. The choice below is made by name,
        // so it works whichever of the two sets comes first.
        EXPECT_EQ(Choices(s, 13).size(), 2u);
        EXPECT_EQ(s.selected(13), 0) << "a removed cost centre selects the first";
        EXPECT_EQ(s.checked(19), 1) << "absent: on";
        EXPECT_EQ(s.checked(18), 0);
        EXPECT_TRUE(s.enabled(1));
        s.select(13, "Bench");
        s.ok();
    });
    AVArbeitsanweisungenDialog dialog;
    ASSERT_TRUE(dialog.Run());
    // The basis has its own key between name and unit group, and HideLaborTime is written although
    // it was absent before. There is no template line.
    EXPECT_EQ(Settings("dP_InstructionList.txt"),
              "ListName:\r\nListBasis:Bench\r\nListUnitGroup:All Unit parts\r\nOverwriteWorksheets:1\r\n"
              "ShowWorksheets:0\r\nHideLaborTime:1\r\nPerUnitList:0\r\n");
    ListSettings settings;
    // The instructions have no template control, so a template already in the record has to
    // survive the call, as the supplier does with the cutting list.
    settings.templateName = "kept";
    dialog.GetListSettings(settings);
    EXPECT_EQ(settings.GetBasis().bytes(), "Bench");
    EXPECT_TRUE(settings.GetHideLaborTime());
    EXPECT_EQ(settings.templateName.bytes(), "kept");
    EXPECT_TRUE(settings.overwrite && !settings.show && !settings.perUnit);
}

// ---------------------------------------------------------------------------------------------------
// "Others...": the template library

TEST_F(ListDialogsTest, OthersImportsATemplateOrEmptiesIt)
{
    // The browser is set on the class and not on one dialog, so both dialogs of this test use it
    // when their "Others..." button is clicked.
    AVDialog::SetTemplateLibraryBrowser(&ChooseConfiguredResource);
    driver().expect("AVStuecklisteDialog", [&](Session& s) {
        EXPECT_FALSE(s.enabled(1));
        // The click opens the browser and returns after it has closed, so the browser's handler
        // has to be registered before the click, from inside the running handler. That is why the
        // outer handler captures by reference.
        driver().expect("MopsenDialog", [](Session& b) { b.cancel(); });
        s.click(17);
        EXPECT_TRUE(Choices(s, 15).empty());
        EXPECT_FALSE(s.enabled(1)) << "a cancelled browser keeps OK disabled";
        // A second handler is registered for the second click, since each click opens a browser of
        // its own. This one chooses a template where the first one cancelled.
        driver().expect("MopsenDialog", [](Session& b) {
            // A row without cells adds an empty name instead of being skipped. That keeps the
            // index in this vector equal to the row's index in the browser's list, which select()
            // needs below.
            const Strings rows = [&] {
                Strings names;
                for (const ListRow& row : b.control(12)->rows)
                    names.push_back(row.cells.empty() ? std::string() : row.cells[0].text.bytes());
                return names;
            }();
            int chosen = -1;
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i] == "LWST-Cutting list")
                    chosen = int(i);
            // If the template is missing, chosen is still -1. The assertion then leaves the
            // handler before select() gets that index, and prints the rows that were offered.
            ASSERT_GE(chosen, 0) << ::testing::PrintToString(rows);
            b.select(12, chosen).ok();
        });
        s.click(17);
        // The imported template is in the popup and selected at once, so OK becomes enabled
        // without a separate choice by the user.
        EXPECT_EQ(Shown(s, 15), "LWST-Cutting list");
        EXPECT_TRUE(s.enabled(1));
        s.ok();
    });
    AVStuecklisteDialog dialog;
    ASSERT_TRUE(dialog.Run());
    ListSettings settings;
    dialog.GetListSettings(settings);
    EXPECT_EQ(settings.templateName.bytes(), "LWST-Cutting list");

    // The unit list's configuration names the template library too: its browser offers "LWMO-Units".
    driver().expect("AVMoebellisteDialog", [&](Session& s) {
        // The same course for a dialog with other item numbers: here the button is 15 and the
        // popup 13. The cell check comes first in the condition because cells[0] may not be read
        // from an empty row.
        driver().expect("MopsenDialog", [](Session& b) {
            int chosen = -1;
            for (size_t i = 0; i < b.control(12)->rows.size(); ++i)
                if (!b.control(12)->rows[i].cells.empty() && b.control(12)->rows[i].cells[0].text.bytes() == "LWMO-Units")
                    chosen = int(i);
            ASSERT_GE(chosen, 0);
            b.select(12, chosen).ok();
        });
        s.click(15);
        EXPECT_EQ(Shown(s, 13), "LWMO-Units");
        // Cancelling after the import makes Run() return false, although the popup already showed
        // the new template.
        s.cancel();
    });
    AVMoebellisteDialog units;
    EXPECT_FALSE(units.Run());
    alerts().ClearRecords();
}

// ---------------------------------------------------------------------------------------------------
// The commands open the dialogs

TEST_F(ListDialogsTest, ListCommandsOpenTheirDialogs)
{
    PrepareListCommand();
    // The cancelled command has to leave the drawing as it was. That is checked at the end, where
    // no sheet of the cutting list may be among the worksheets.
    driver().expect("AVStuecklisteDialog", [](Session& s) { s.cancel(); });
    RunCuttingListCommand();
    driver().expect("AVMaterialbedarfDialog", [](Session& s) { s.ok(); });
    RunMaterialsRequiredCommand();
    Strings sheets;
    for (MCObjectHandle h : Host().Document().GetWorksheets())
        sheets.push_back(Host().Document().GetObjectName(h).bytes());
    // The complete list of worksheets is compared, so an extra sheet fails as well as a missing
    // one. The name joins the kind of list with "Base 60", the name the dialog proposed.
    EXPECT_EQ(sheets, Strings{"List (Materials Required) - Base 60"});
}

// No item of a list dialog, nor of any page of one, covers another.
TEST_F(ListDialogsTest, NoItemOfAListDialogCoversAnother)
{
    // Each entry pairs the class name the driver waits for with a function that makes the dialog
    // and runs it. The temporary dialog lives until the end of its expression, which covers the
    // whole run.
    const struct {
        const char* name;
        std::function<void()> run;
    } dialogs[] = {{"AVStuecklisteDialog", [] { AVStuecklisteDialog().Run(); }},
                   {"AVMaterialbedarfDialog", [] { AVMaterialbedarfDialog().Run(); }},
                   {"AVBeschlaglisteDialog", [] { AVBeschlaglisteDialog().Run(); }},
                   {"AVMoebellisteDialog", [] { AVMoebellisteDialog().Run(); }},
                   {"AVArbeitsanweisungenDialog", [] { AVArbeitsanweisungenDialog().Run(); }},
                   {"KalkulationDialog", [] { KalkulationDialog().Run(); }},
                   {"AVUnterlagenDialog", [] { AVUnterlagenDialog().Run(); }},
                   {"BaugruppenVerwaltenDialog", [] { BaugruppenVerwaltenDialog().Run(); }},
                   {"AVVoreinstellungenDialog", [] {
                        ProductionPreferencesEdit edit;
                        RunProductionPreferencesDialog(edit);
                    }}};
    for (const auto& d : dialogs) {
        // The checks stand inside the handler and would be skipped without a sound if the dialog
        // did not open. The flag turns that into a failure.
        bool opened = false;
        driver().expect(d.name, [&](Session& s) {
            opened = true;
            // The overlaps come back as text, empty if there are none, so a failure names the
            // items concerned.
            EXPECT_EQ("", ItemOverlaps(*s.window())) << d.name;
            s.cancel();
        });
        d.run();
        EXPECT_TRUE(opened) << d.name;
        // Alerts recorded while one dialog ran are dropped here, so they do not pile up into the
        // next pass.
        alerts().ClearRecords();
    }
}

// Each list dialog as it opens on stored settings that differ from its defaults: where its items stand,
// what they say and which entries and boxes the settings chose.
TEST_F(ListDialogsTest, EachListDialogsLook)
{
    // The units, groups, cost centre files and worksheets are set up once for the whole table. Two
    // cabinets are needed for the per-unit boxes that the expected layouts show.
    Unit("{A}", "Base 60", 560);
    Unit("{B}", "Wall 60", 300);
    WriteFileBytes(GroupsDir() / "Fronts.txt", "Doors\r\n");
    // An empty file is still a cost centre set; the popup takes its entries from the file names.
    WriteFileBytes(CostDir() / "Shop.txt", "");
    WriteFileBytes(CostDir() / "Site.txt", "");
    // Each prefix has two templates. Most list dialogs below store the one ending in "-B", since a
    // popup that ignored its stored value would show the first entry, "-A", and so be noticed.
    Worksheets({"LWST-A", "LWST-B", "LWTR-A", "LWTR-B", "LWBS-A", "LWBS-B", "LWKE-A", "LWKE-B", "LWKL-A", "LWKL-B",
                "LWMO-A", "LWMO-B", "LWMB-A", "LWMB-B", "LWAN-A", "LWAN-B"});
    // These keys are given to each list dialog, including those that have no control for some of
    // them; such keys must be ignored. The fittings do not know the key "Description": their row 1
    // opens on "None", and row 2 keeps "Item No." but is disabled.
    const std::string common = "ListName:Stored\r\nListUnitGroup:Fronts\r\nOverwriteWorksheets:0\r\nShowWorksheets:0\r\n"
                               "PerUnitList:1\r\nListSort1:Description\r\nListSort2:Item No.\r\n";
    const struct Case {
        const char* name;
        // An empty name means that the dialog gets no settings file, as with the last entry of the
        // table.
        const char* file;
        // A std::string and not a pointer, because several entries are built with common + "...".
        // A pointer into that temporary would be invalid after the table is initialised.
        std::string settings;
        std::function<void()> run;
        // One line per item: number, kind, left,top,right,bottom, the text, then "[x]" for ticked
        // and "disabled" where it applies. Items indented under a group are measured from the
        // group's corner, so item 19 at 8,18 in the group at 8,94 stands at 16,112 in the dialog.
        // Popups give the number of entries and the shown one. One more row moves what follows
        // down by 21: OK stands at 247 in the cutting list and at 268 in the boards list, which
        // has the supplier row.
        const char* look;
    } cases[] = {
        {"AVStuecklisteDialog", "dP_CuttingList.txt", common + "ListTemplate:LWST-B\r\n", [] { AVStuecklisteDialog().Run(); },
         R"look(
1 button 224,247,294,269 "OK"
2 button 300,247,370,269 "Cancel"
10 static 8,8,160,24 "Name:"
11 edit 162,8,370,28 "Base 60"
12 static 8,29,160,45 "Unit group:"
13 combo 162,29,370,49 entries 3 "Fronts"
14 static 8,50,160,66 "Template:"
15 combo 162,50,370,70 entries 2 "LWST-B"
16 static 8,71,160,87
17 button 162,71,370,93 "Others..."
18 group 8,94,370,220 "Worksheet"
  19 button 8,18,188,36 "Overwrite worksheets"
  20 button 8,37,148,55 "Show worksheets"
  21 static 8,56,72,72 "Sort by:"
  22 combo 74,56,258,76 entries 6 "Description"
  23 static 16,77,72,93 "And by:"
  24 combo 74,77,258,97 entries 5 "Item No."
  25 static 16,98,72,114 "And by:"
  26 combo 74,98,258,118 entries 4 "None"
27 button 8,221,228,239 "One list for each cabinet" [x]
)look"},
        {"AVTraegermateriallisteDialog", "dP_BoardsList.txt", common + "ListTemplate:LWTR-B\r\n", [] { AVTraegermateriallisteDialog().Run(); },
         R"look(
1 button 224,268,294,290 "OK"
2 button 300,268,370,290 "Cancel"
10 static 8,8,160,24 "Name:"
11 edit 162,8,370,28 "Base 60"
12 static 8,29,160,45 "Unit group:"
13 combo 162,29,370,49 entries 3 "Fronts"
14 static 8,50,160,66 "Supplier:"
15 combo 162,50,370,70 entries 2 "All"
16 static 8,71,160,87 "Template:"
17 combo 162,71,370,91 entries 2 "LWTR-B"
18 static 8,92,160,108
19 button 162,92,370,114 "Others..."
20 group 8,115,370,241 "Worksheet"
  21 button 8,18,188,36 "Overwrite worksheets"
  22 button 8,37,148,55 "Show worksheets"
  23 static 8,56,72,72 "Sort by:"
  24 combo 74,56,258,76 entries 6 "Description"
  25 static 16,77,72,93 "And by:"
  26 combo 74,77,258,97 entries 5 "Item No."
  27 static 16,98,72,114 "And by:"
  28 combo 74,98,258,118 entries 4 "None"
29 button 8,242,228,260 "One list for each cabinet" [x]
)look"},
        {"AVBeschlaglisteDialog", "dP_FunctionalHardwareList.txt", common + "ListTemplate:LWBS-B\r\n", [] { AVBeschlaglisteDialog().Run(); },
         R"look(
1 button 224,247,294,269 "OK"
2 button 300,247,370,269 "Cancel"
10 static 8,8,160,24 "Name:"
11 edit 162,8,370,28 "Base 60"
12 static 8,29,160,45 "Unit group:"
13 combo 162,29,370,49 entries 3 "Fronts"
14 static 8,50,160,66 "Supplier:"
15 combo 162,50,370,70 entries 2 "All"
16 static 8,71,160,87 "Template:"
17 combo 162,71,370,91 entries 2 "LWBS-B"
18 static 8,92,160,108
19 button 162,92,370,114 "Others..."
20 group 8,115,370,220 "Worksheet"
  21 button 8,18,188,36 "Overwrite worksheets"
  22 button 8,37,148,55 "Show worksheets"
  23 static 8,56,72,72 "Sort by:"
  24 combo 74,56,258,76 entries 3 "None"
  25 static 16,77,72,93 "And by:" disabled
  26 combo 74,77,258,97 entries 3 "Item No." disabled
27 button 8,221,228,239 "One list for each cabinet" [x]
)look"},
        {"AVKantenlisteEinzelnDialog", "dP_EdgeSingleList.txt", common + "ListTemplate:LWKE-B\r\n", [] { AVKantenlisteEinzelnDialog().Run(); },
         R"look(
1 button 224,268,294,290 "OK"
2 button 300,268,370,290 "Cancel"
10 static 8,8,160,24 "Name:"
11 edit 162,8,370,28 "Base 60"
12 static 8,29,160,45 "Unit group:"
13 combo 162,29,370,49 entries 3 "Fronts"
14 static 8,50,160,66 "Supplier:"
15 combo 162,50,370,70 entries 2 "All"
16 static 8,71,160,87 "Template:"
17 combo 162,71,370,91 entries 2 "LWKE-B"
18 static 8,92,160,108
19 button 162,92,370,114 "Others..."
20 group 8,115,370,241 "Worksheet"
  21 button 8,18,188,36 "Overwrite worksheets"
  22 button 8,37,148,55 "Show worksheets"
  23 static 8,56,72,72 "Sort by:"
  24 combo 74,56,258,76 entries 6 "Description"
  25 static 16,77,72,93 "And by:"
  26 combo 74,77,258,97 entries 5 "Item No."
  27 static 16,98,72,114 "And by:"
  28 combo 74,98,258,118 entries 4 "None"
29 button 8,242,228,260 "One list for each cabinet" [x]
)look"},
        {"AVKantenlisteLFMDialog", "dP_EdgeTotalList.txt", common + "ListTemplate:LWKL-B\r\n", [] { AVKantenlisteLFMDialog().Run(); },
         R"look(
1 button 224,268,294,290 "OK"
2 button 300,268,370,290 "Cancel"
10 static 8,8,160,24 "Name:"
11 edit 162,8,370,28 "Base 60"
12 static 8,29,160,45 "Unit group:"
13 combo 162,29,370,49 entries 3 "Fronts"
14 static 8,50,160,66 "Supplier:"
15 combo 162,50,370,70 entries 2 "All"
16 static 8,71,160,87 "Template:"
17 combo 162,71,370,91 entries 2 "LWKL-B"
18 static 8,92,160,108
19 button 162,92,370,114 "Others..."
20 group 8,115,370,241 "Worksheet"
  21 button 8,18,188,36 "Overwrite worksheets"
  22 button 8,37,148,55 "Show worksheets"
  23 static 8,56,72,72 "Sort by:"
  24 combo 74,56,258,76 entries 6 "Description"
  25 static 16,77,72,93 "And by:"
  26 combo 74,77,258,97 entries 5 "Item No."
  27 static 16,98,72,114 "And by:"
  28 combo 74,98,258,118 entries 4 "None"
29 button 8,242,228,260 "One list for each cabinet" [x]
)look"},
        {"AVMoebellisteDialog", "dP_UnitList.txt", common + "ListTemplate:LWMO-B\r\n", [] { AVMoebellisteDialog().Run(); },
         R"look(
1 button 224,144,294,166 "OK"
2 button 300,144,370,166 "Cancel"
10 static 8,8,160,24 "Name:"
11 edit 162,8,370,28 "Base 60"
12 static 8,29,160,45 "Template:"
13 combo 162,29,370,49 entries 2 "LWMO-B"
14 static 8,50,160,66
15 button 162,50,370,72 "Others..."
16 group 8,73,370,136 "Worksheet"
  17 button 8,18,188,36 "Overwrite worksheets"
  18 button 8,37,148,55 "Show worksheets"
)look"},
        {"AVMaterialbedarfDialog", "dP_MaterialsRequiredList.txt", common + "ListTemplate:LWMB-B\r\n", [] { AVMaterialbedarfDialog().Run(); },
         R"look(
1 button 224,95,294,117 "OK"
2 button 300,95,370,117 "Cancel"
10 static 8,8,160,24 "Name:"
11 edit 162,8,370,28 "Base 60"
12 static 8,29,160,45 "Unit group:"
13 combo 162,29,370,49 entries 3 "Fronts"
14 button 8,50,188,68 "Overwrite worksheets"
16 button 8,69,228,87 "One list for each cabinet" [x]
)look"},
        {"AVArbeitsanweisungenDialog", "dP_InstructionList.txt", common + "ListBasis:Site\r\n", [] { AVArbeitsanweisungenDialog().Run(); },
         R"look(
1 button 320,180,390,202 "OK"
2 button 396,180,466,202 "Cancel"
10 static 8,8,48,24 "Name:"
11 edit 186,8,466,28 "Base 60"
12 static 8,29,184,45 "Costing basis (labor):"
13 combo 186,29,466,49 entries 2 "Site"
14 static 8,50,96,66 "Unit group:"
15 combo 186,50,466,70 entries 3 "Fronts"
16 group 8,71,466,153 "Worksheet"
  17 button 8,18,188,36 "Overwrite worksheets"
  18 button 8,37,148,55 "Show worksheets"
  19 button 8,56,180,74 "Hide labor time = 0" [x]
20 button 8,154,228,172 "One list for each cabinet" [x]
)look"},
        {"KalkulationDialog", "Costing.txt", "CostingName:Stored\r\nCostingBasis:Site\r\nCostingUnitGroup:Fronts\r\nWarn:1\r\nSeparateCosting:1\r\n", [] { KalkulationDialog().Run(); },
         R"look(
1 button 310,361,398,383 "Calculate"
2 button 404,361,474,383 "Cancel"
10 static 8,8,168,24 "Name:"
11 edit 170,8,474,28 "Base 60"
12 static 8,29,168,45 "Costing basis (labor):"
13 combo 170,29,450,49 entries 2 "Site"
14 static 8,50,168,66 "Unit group:"
15 combo 170,50,450,70 entries 3 "Fronts"
16 group 170,71,392,334 "Worksheets"
  17 button 8,18,188,36 "Overwrite worksheets" [x]
  18 button 8,41,172,59 "Calculate material" [x]
  19 static 8,60,40,76
  20 button 42,60,166,78 "Show material" [x]
  21 static 8,79,40,95
  22 button 42,79,174,97 "Show subtotals" [x]
  23 static 8,98,40,114
  24 static 42,98,202,114 "Missing material:"
  25 static 8,115,40,131
  26 button 42,115,94,133 "Warn"
  27 static 8,134,40,150
  28 button 42,134,118,152 "Include" [x]
  29 button 8,157,148,175 "Calculate labor" [x]
  30 static 8,176,40,192
  31 button 42,176,142,194 "Show labor" [x]
  32 static 8,195,40,211
  33 button 42,195,214,213 "Hide labor time = 0" [x]
  34 button 8,218,172,236 "Calculate overview" [x]
  35 static 8,237,40,253
  36 button 42,237,166,255 "Show overview" [x]
37 button 8,335,212,353 "Separate costing / unit" [x]
)look"},
        {"AVUnterlagenDialog", "dP_AllDocuments.txt", "ListName:Stored\r\nCuttingListTemplate:LWST-B\r\nCostingBasis:Site\r\nCreateCoveringsList:0\r\nCreateUnitList:0\r\nPerUnitList:1\r\nShowWorksheets:0\r\n", [] { AVUnterlagenDialog().Run(); },
         R"look(
1 button 342,403,412,425 "OK"
2 button 418,403,488,425 "Cancel"
10 static 8,8,168,24 "Name:"
11 edit 170,8,434,28 "Base 60"
12 group 8,29,488,338 "Documents"
  13 button 8,18,124,36 "Cutting List" [x]
  14 combo 190,18,374,38 entries 2 "LWST-B"
  15 button 376,18,464,40 "Others..."
  16 button 8,43,76,61 "Boards" [x]
  17 combo 190,43,374,63 entries 2 "LWTR-A"
  18 button 376,43,464,65 "Others..."
  19 button 8,68,100,86 "Coverings"
  20 combo 190,68,374,88 disabled
  21 button 376,68,464,90 "Others..." disabled
  22 button 8,93,180,111 "Functional Hardware" [x]
  23 combo 190,93,374,113 entries 2 "LWBS-A"
  24 button 376,93,464,115 "Others..."
  25 button 8,118,188,136 "Edging (Single) List" [x]
  26 combo 190,118,374,138 entries 2 "LWKE-A"
  27 button 376,118,464,140 "Others..."
  28 button 8,143,180,161 "Edging (Total) List" [x]
  29 combo 190,143,374,163 entries 2 "LWKL-A"
  30 button 376,143,464,165 "Others..."
  31 button 8,168,100,186 "Unit List"
  32 combo 190,168,374,188 entries 2 "LWMO-A" disabled
  33 button 376,168,464,190 "Others..." disabled
  34 button 8,193,124,211 "Instructions" [x]
  35 combo 190,193,374,213 entries 2 "Shop"
  36 button 8,216,172,234 "Materials Required" [x]
  37 button 8,237,84,255 "Costing" [x]
  38 combo 190,237,374,257 entries 2 "Site"
  39 static 8,258,40,274
  40 button 42,258,158,276 "Show Costing" [x]
  41 button 8,279,68,297 "Quote" [x]
  42 combo 190,279,374,299 entries 2 "LWAN-A"
  43 button 376,279,464,301 "Others..."
44 button 8,339,188,357 "Overwrite worksheets" [x]
45 button 8,358,148,376 "Show worksheets"
46 button 8,377,260,395 "One document for each cabinet" [x]
)look"},
        {"BaugruppenVerwaltenDialog", "", "", [] { BaugruppenVerwaltenDialog().Run(); },
         R"look(
1 button 766,971,836,993 "OK"
2 button 842,971,912,993 "Cancel"
10 group 8,8,912,286
  11 listview 8,18,808,220 rows 1
  12 button 8,221,78,243 "Add"
  13 button 80,221,168,243 "Duplicate" disabled
  14 button 170,221,240,243 "Delete" disabled
  15 static 8,250,104,266 "Description:" disabled
  16 edit 106,250,266,270 disabled
17 group 8,287,472,929 "Unit"
  18 listview 8,18,368,634 rows 71 disabled
19 group 474,287,850,929 "Functional hardware"
  20 listview 8,18,368,634 rows 34 disabled
21 static 8,930,168,946
22 static 8,947,168,963
)look"},
    };
    for (const Case& c : cases) {
        // Written immediately before the dialog runs, because the dialog reads its file when it
        // opens.
        if (*c.file)
            WriteSettings(c.file, c.settings);
        bool opened = false;
        driver().expect(c.name, [&](Session& s) {
            opened = true;
            EXPECT_EQ("", ItemOverlaps(*s.window())) << c.name;
            // The raw strings of the table start with a line break after the opening parenthesis,
            // so the same break is put in front of the actual layout. Without it no case could
            // match.
            EXPECT_EQ(c.look, "\n" + ItemLayout(*s.window())) << c.name;
            // Cancel leaves the settings files as they are, so a case cannot change what a later
            // one opens on.
            s.cancel();
        });
        c.run();
        EXPECT_TRUE(opened) << c.name;
        alerts().ClearRecords();
    }
}

// ---------------------------------------------------------------------------------------------------
// Article records

TEST(AVArtikelInfoTest, MarkFollowsTheFirstArticleId)
{
    // The first argument is the article id. Without one the record has no mark, whatever the other
    // fields hold.
    AVArtikelInfo info(TXString(), "Oak", "O-1", "Supplier", 12.5, 2, "KA1");
    EXPECT_TRUE(info.GetMark().IsEmpty());
    info.SetArticleId("B1");
    EXPECT_EQ(info.GetMark().bytes(), "X");
    // The mark goes one way: setting an id brings it, and taking the id away does not remove it.
    // It tells that the record has had an id, not that it has one now.
    info.SetArticleId(TXString());
    EXPECT_EQ(info.GetMark().bytes(), "X") << "an empty id keeps the mark";
    // An id passed to the constructor sets the mark just as SetArticleId does.
    EXPECT_EQ(AVArtikelInfo("E1", "", "", "", 0, 0, "BE2").GetMark().bytes(), "X");

    AVArtikelInfoListe list;
    // The three records share the id "A" and differ in their code. All three must be kept, in the
    // order they were appended: the list does not merge equal ids.
    for (const char* code : {"KA1", "KA2", "BS1"})
        list.Append(new AVArtikelInfo("A", "", "", "", 0, 0, code));
    ASSERT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(list.GetAt(2)->GetCode().bytes(), "BS1");
    // An index equal to the count gives a null pointer instead of reading past the end, so a
    // caller may use null as the sign to stop.
    EXPECT_EQ(list.GetAt(3), nullptr);
}

// ---------------------------------------------------------------------------------------------------
// The costing settings dialog

TEST_F(ListDialogsTest, CostingDialogReadsItsFileAndOffersSetsAndGroups)
{
    Unit("{A}", "Base 60", 560);
    // 25 groups and the two fixed entries make the 27 expected below. The numbers are padded to
    // two digits.
    for (int i = 0; i < 25; ++i)
        WriteFileBytes(GroupsDir() / TXString::Formatted("Group %02d.txt", i).bytes(), "Doors\r\n");
    WriteFileBytes(CostDir() / "Shop.txt", "");
    // The two names differ in case alone, and the check for two entries below needs both files
    // side by side. The stored "shop" equals both of them.
    WriteFileBytes(CostDir() / "SHOP.txt", "");
    // Four kinds of stored value meet here: a basis matching two entries, a group without a file,
    // a switch for a control that one unit does not get, and a key with an empty value.
    WriteSettings("Costing.txt", "CostingName:Stored\r\nCostingBasis:shop\r\nCostingUnitGroup:Gone\r\nWarn:1\r\n"
                                 "SeparateCosting:1\r\nShowLabor:\r\n");
    driver().expect("KalkulationDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Costing");
        EXPECT_EQ(s.text(1), "Calculate");
        EXPECT_EQ(s.text(11).bytes(), "Base 60") << "the first unit, not the stored name";
        const Strings basis = Choices(s, 13);
        ASSERT_EQ(basis.size(), 2u);
        // The last equal entry wins, as in IndexOfChoice. Comparing with basis[1] holds whichever
        // of the two spellings the popup lists second.
        EXPECT_EQ(Shown(s, 13), basis[1]) << "the later of two names equal but for case";
        const Strings groups = Choices(s, 15);
        ASSERT_EQ(groups.size(), 27u) << "every group, as the lists offer them";
        EXPECT_EQ(groups[0], "All Unit parts");
        EXPECT_EQ(groups[1], "-");
        EXPECT_EQ(Shown(s, 15), "All Unit parts") << "a group no longer there";
        // The key's name and its meaning are opposite: "Warn:1" ticks "Include", item 28, and
        // leaves the "Warn" button, item 26, off. Reading the key as the state of the button with
        // that name would reverse the costing.
        EXPECT_EQ(s.checked(28), 1) << "\"Warn\" holds the state of \"Include\"";
        EXPECT_EQ(s.checked(26), 0);
        EXPECT_EQ(s.checked(31), 1) << "an empty value gives the default";
        EXPECT_FALSE(s.control(37)) << "one unit: no separate costing";
        EXPECT_EQ(s.control(11)->rect.left, s.control(13)->rect.left);
        // The two buttons exclude each other: choosing "Warn" takes "Include" off without a click
        // on it.
        s.click(26);
        EXPECT_EQ(s.checked(28), 0);
        s.set(11, "Kitchen");
        s.ok();
    });
    KalkulationDialog dialog;
    ASSERT_TRUE(dialog.Run());
    const std::string written = Settings("Costing.txt");
    EXPECT_NE(written.find("CostingName:Kitchen\r\n"), std::string::npos);
    EXPECT_NE(written.find("CostingUnitGroup:All Unit parts\r\n"), std::string::npos);
    // "Warn" was chosen, and therefore 0 is written. SeparateCosting has changed from the stored 1
    // to 0 because its box was not offered for one unit.
    EXPECT_NE(written.find("Warn:0\r\n"), std::string::npos);
    EXPECT_NE(written.find("SeparateCosting:0\r\n"), std::string::npos);
    // The dialog object still holds its values after it has closed, and the settings are copied
    // from there and not read back from the file.
    CostingSettings settings;
    settings.CopyFromDialog(dialog);
    EXPECT_EQ(settings.name.bytes(), "Kitchen");
    EXPECT_FALSE(settings.warn);
    EXPECT_FALSE(settings.separateCosting);
    EXPECT_TRUE(settings.calculateLabor && settings.overwrite);
}

// The two buttons through the builder to the material sheet: "Include" lists a covering the catalogue does
// not price at 3 pieces and nothing, "Warn" names it in "Missing materials" and leaves it off the sheet.
TEST_F(ListDialogsTest, CostingButtonsListOrReportTheUnpricedParts)
{
    Unit("{A}", "Base 60", 560);
    struct Case {
        int button;
        bool listed;
    };
    // Item 28 is "Include" and 26 is "Warn". Each pass goes the whole way from the click through
    // the settings to the sheet.
    for (const Case c : {Case{28, true}, Case{26, false}}) {
        SCOPED_TRACE(c.button);
        driver().expect("KalkulationDialog", [&](Session& s) {
            // The name becomes part of the sheet's name, and the sheet is looked up as "Costing
            // (Material) - Kitchen" below.
            s.set(11, "Kitchen");
            s.click(c.button);
            s.ok();
        });
        KalkulationDialog dialog;
        ASSERT_TRUE(dialog.Run());
        CostingSettings settings;
        settings.CopyFromDialog(dialog);
        int reports = 0;
        // The report is expected for "Warn" alone. It opens while the sheet is built, so its
        // handler must be registered before BuildMaterialCostSheet and stay valid until then; it
        // counts through a reference to reports.
        if (!c.listed)
            driver().expect("MaterialNotFoundDialog", [&](Session& s) {
                ++reports;
                // The number of rows is asserted before the first one is read, since an empty list
                // has no rows[0].
                ASSERT_EQ(s.control(MaterialNotFoundDialog::kList)->rows.size(), 1u);
                EXPECT_EQ(s.control(MaterialNotFoundDialog::kList)->rows[0].cells[0].text.bytes(), "HPL-A");
                s.ok();
            });
        TeileListe parts;
        // One covering "HPL-A" with a count of 3, which is the number expected in column 3 of the
        // sheet. The list of parts is made anew in each pass.
        parts.Append(new Belag("HPL-A", 700, 500, 0.8, 3, "Door", "Base 60", 600, 720, 560, 0, 0, 0, 0, ""));
        MaterialInfoListen lines;
        BuildMaterialCostSheet(lines, settings, parts, WorkshopPreferences(), "", "");
        EXPECT_EQ(reports, c.listed ? 0 : 1);
        // Both passes use the same sheet name. If the sheet of the first pass were left standing,
        // its "HPL-A" row would be found again in the second, where none may be.
        const MCObjectHandle sheet = Host().Document().GetNamedObject("Costing (Material) - Kitchen");
        ASSERT_TRUE(sheet);
        int found = 0;
        // The scan covers the first 40 rows and counts the matches instead of stopping at one, so
        // a part listed twice fails too. Column 1 holds the id, 3 the count and 9 the price.
        for (int32_t row = 1; row <= 40; ++row)
            if (Host().Document().GetWorksheetCellValue(sheet, row, 1).text.bytes() == "HPL-A") {
                ++found;
                EXPECT_EQ(Host().Document().GetWorksheetCellValue(sheet, row, 3).number, 3);
                EXPECT_EQ(Host().Document().GetWorksheetCellValue(sheet, row, 9).number, 0) << "no price";
            }
        EXPECT_EQ(found, c.listed ? 1 : 0);
    }
}

// Past twenty groups a stored group is still offered and stays chosen: a costing of every part in its
// place would be a different costing.
TEST_F(ListDialogsTest, CostingDialogKeepsAStoredGroupPastTheTwentieth)
{
    Unit("{A}", "Base 60", 560);
    for (int i = 0; i < 25; ++i)
        WriteFileBytes(GroupsDir() / TXString::Formatted("Group %02d.txt", i).bytes(), "Doors\r\n");
    WriteFileBytes(CostDir() / "Shop.txt", "");
    // "Group 23" is the 24th of the 25 groups, beyond a limit of twenty. If the popup ended there,
    // the stored group would not be found and "All Unit parts" would be selected.
    WriteSettings("Costing.txt", "CostingBasis:Shop\r\nCostingUnitGroup:Group 23\r\n");
    driver().expect("KalkulationDialog", [](Session& s) {
        EXPECT_EQ(Shown(s, 15), "Group 23");
        s.ok();
    });
    KalkulationDialog dialog;
    ASSERT_TRUE(dialog.Run());
    // OK without any change has to write the same group back. A lost selection would otherwise
    // overwrite the stored choice for good.
    EXPECT_NE(Settings("Costing.txt").find("CostingUnitGroup:Group 23\r\n"), std::string::npos);
}

TEST_F(ListDialogsTest, CostingDialogEnablesTheRowsOfItsSwitches)
{
    Unit("{A}", "Base 60", 560);
    Unit("{B}", "Wall 60", 300);
    // There is no settings file, so the switches open on their defaults: separate costing off,
    // labor, material and overview on.
    driver().expect("KalkulationDialog", [](Session& s) {
        EXPECT_TRUE(s.control(37)) << "two units: separate costing offered";
        EXPECT_EQ(s.checked(37), 0);
        EXPECT_TRUE(Choices(s, 13).empty()) << "no cost centre sets";
        EXPECT_TRUE(s.enabled(34) && s.enabled(36));
        // Switching labor off disables its own rows and also unticks and disables the overview,
        // which in turn disables "Show overview". The material rows do not depend on it.
        s.click(29);
        EXPECT_FALSE(s.enabled(31) || s.enabled(33));
        EXPECT_EQ(s.checked(34), 0);
        EXPECT_FALSE(s.enabled(34) || s.enabled(36));
        EXPECT_TRUE(s.enabled(20)) << "the material rows stay";
        s.click(29);
        EXPECT_TRUE(s.enabled(31) && s.enabled(34));
        // Switching labor back on enables the overview but does not tick it again, so its
        // dependent row, item 36, stays disabled until the user ticks 34.
        EXPECT_EQ(s.checked(34), 0) << "the overview stays unchecked";
        EXPECT_FALSE(s.enabled(36));
        s.click(18);
        EXPECT_FALSE(s.enabled(19) || s.enabled(20) || s.enabled(24) || s.enabled(26) || s.enabled(28));
        s.cancel();
    });
    KalkulationDialog dialog;
    EXPECT_FALSE(dialog.Run());
    // "(none)" is the text Settings() gives when there is no file. The clicks before Cancel must
    // not have created one.
    EXPECT_EQ(Settings("Costing.txt"), "(none)") << "Cancel writes nothing";
}

// ---------------------------------------------------------------------------------------------------
// The all-documents dialog

TEST_F(ListDialogsTest, AllDocumentsNeedsATemplateForEveryTickedDocument)
{
    Unit("{A}", "Base 60", 560);
    WriteFileBytes(CostDir() / "Shop.txt", "");
    // The documents with a worksheet template. For each, the popup is the box number plus 1 and
    // the "Others..." button plus 2, which the loop below relies on. 34 and 37 choose a cost
    // centre set instead, and 36 has no popup.
    const int templated[] = {13, 16, 19, 22, 25, 28, 31, 41};
    driver().expect("AVUnterlagenDialog", [&](Session& s) {
        EXPECT_EQ(s.title(), "Create All Documents");
        EXPECT_EQ(s.text(11).bytes(), "Base 60");
        // Without a settings file every document and switch is ticked, including the overwrite and
        // show boxes 44 and 45.
        for (int box : {13, 16, 19, 22, 25, 28, 31, 34, 36, 37, 40, 41, 44, 45})
            EXPECT_EQ(s.checked(box), 1) << "no file: item " << box << " ticked";
        EXPECT_FALSE(s.control(46)) << "one unit: no per-unit box";
        EXPECT_FALSE(s.enabled(1)) << "no templates in the drawing";
        for (int box : templated) {
            EXPECT_TRUE(s.enabled(box + 1) && s.enabled(box + 2));
            s.click(box);
            EXPECT_FALSE(s.enabled(box + 1) || s.enabled(box + 2)) << box;
        }
        // OK requires a template for each ticked document and not for the others. Instructions,
        // materials required and costing are still ticked here and do not hold it back.
        EXPECT_TRUE(s.enabled(1)) << "every document without a template unticked";
        EXPECT_EQ(s.control(14)->rect.left, s.control(35)->rect.left);
        EXPECT_EQ(s.control(35)->rect.left, s.control(42)->rect.left);
        EXPECT_EQ(s.control(15)->rect.left, s.control(43)->rect.left);
        // Unticking the costing disables its basis and "Show Costing" but leaves the latter's
        // tick, so the state is kept for the next time.
        s.click(37);
        EXPECT_FALSE(s.enabled(38) || s.enabled(40)) << "costing unticked";
        EXPECT_EQ(s.checked(40), 1);
        s.set(11, "Kitchen");
        s.ok();
    });
    AVUnterlagenDialog dialog;
    ASSERT_TRUE(dialog.Run());
    const std::string written = Settings("dP_AllDocuments.txt");
    // Position 0 means that the name is the first line of the file, not merely somewhere in it.
    EXPECT_EQ(written.find("ListName:Kitchen\r\n"), 0u) << written;
    EXPECT_NE(written.find("InstructionListBasis:Shop\r\n"), std::string::npos);
    EXPECT_NE(written.find("CreateCosting:0\r\nShowCosting:1\r\nCreateQuote:0\r\n"), std::string::npos)
        << "a disabled Show Costing is written as it stands";
    EXPECT_NE(written.find("PerUnitList:0\r\n"), std::string::npos);
    // The record combines both states: "Show Costing" is handed on as showMaterial and showLabor
    // although the costing is unticked, and calculateMaterial follows the unticked box. A user of
    // the record has to check createCosting first.
    AllDocumentsSettings settings;
    dialog.FillAllDocumentsSettings(settings);
    EXPECT_FALSE(settings.createCosting || settings.createCuttingList || settings.createQuote);
    EXPECT_TRUE(settings.createWorkInstructions && settings.createMaterialsRequired);
    EXPECT_TRUE(settings.costing.showMaterial && settings.costing.showLabor) << "show costing handed on";
    EXPECT_FALSE(settings.costing.calculateMaterial);
    EXPECT_EQ(settings.workInstructions.basis.bytes(), "Shop");
    // This dialog has no unit group popup, so the lists receive "All Unit parts" from it.
    EXPECT_EQ(settings.materialsRequired.unitGroup.bytes(), "All Unit parts");
}

TEST_F(ListDialogsTest, AllDocumentsSelectsStoredChoicesAndBringsTemplatesIn)
{
    Unit("{A}", "Base 60", 560);
    Unit("{B}", "Wall 60", 300);
    // Two cutting list templates and one for boards. The last name has no template prefix; a list
    // created earlier must not be offered as a template.
    Worksheets({"LWST-Cutting", "lwst-short", "LWTR-Boards", "List (Boards) - Old"});
    WriteFileBytes(CostDir() / "Shop.txt", "");
    WriteFileBytes(CostDir() / "Site.txt", "");
    // Six documents are switched off, which leaves the cutting list, boards, instructions,
    // materials required and costing. Boards and instructions store choices that do not exist, and
    // ShowWorksheets holds a text that is neither 0 nor 1.
    WriteSettings("dP_AllDocuments.txt", "ListName:Stored\r\nCuttingListTemplate:LWST-SHORT\r\n"
                                         "BoardsListTemplate:Gone\r\nCostingBasis:site\r\nInstructionListBasis:x\r\n"
                                         "CreateCoveringsList:0\r\nCreateFunctionalHardwareList:0\r\n"
                                         "CreateEdgeSingleList:0\r\nCreateEdgeTotalList:0\r\nCreateUnitList:0\r\n"
                                         "CreateQuote:0\r\nPerUnitList:1\r\nShowWorksheets:zz\r\n");
    std::vector<std::string> configs;
    // Stands in for the template browser: it records which configuration was asked for, and an
    // empty result means that nothing was chosen. The worksheet is created before its name is
    // returned, so the popup, filled from the drawing's worksheets, can find and select it.
    AVDialog::SetTemplateLibraryBrowser([&](const TXString& config) {
        configs.push_back(config.bytes());
        if (config == "MOTemplatesMOConfig.txt")
            return TXString();
        Host().Document().CreateWorksheet("LWTR-Imported", 2, 2);
        return TXString("LWTR-Imported");
    });
    driver().expect("AVUnterlagenDialog", [&](Session& s) {
        EXPECT_EQ(Choices(s, 14), (Strings{"LWST-Cutting", "lwst-short"})) << "the prefix in any case";
        EXPECT_EQ(Shown(s, 14), "lwst-short");
        // "Gone" is not in the list, so the first entry takes its place. The same rule gives
        // "Shop" for the instructions' basis "x" below.
        EXPECT_EQ(Shown(s, 17), "LWTR-Boards") << "a template no longer there";
        EXPECT_EQ(Shown(s, 38), "Site");
        EXPECT_EQ(Shown(s, 35), "Shop");
        EXPECT_EQ(s.checked(46), 1) << "two units: the stored per-unit switch";
        EXPECT_EQ(s.checked(45), 1) << "a value that is no flag gives the default";
        EXPECT_TRUE(s.enabled(1));
        // The button belongs to the boards row, 16 to 18. The popup is filled again and moves to
        // the imported template, away from the one shown before.
        s.click(18);
        EXPECT_EQ(Choices(s, 17), (Strings{"LWTR-Boards", "LWTR-Imported"}));
        EXPECT_EQ(Shown(s, 17), "LWTR-Imported");
        // Ticking the unit list brings in a document without a template, which disables OK. The
        // cancelled browser changes nothing, and the second click on 31 takes the document out
        // again, so that ok() can follow.
        s.click(31);
        EXPECT_FALSE(s.enabled(1)) << "the unit list has no template";
        s.click(33);
        EXPECT_FALSE(s.enabled(1)) << "nothing chosen";
        s.click(31);
        s.ok();
    });
    AVUnterlagenDialog dialog;
    ASSERT_TRUE(dialog.Run());
    // One call for each click on an "Others..." button, in that order. Opening the dialog and
    // ticking a document must not call the browser by themselves.
    EXPECT_EQ(configs, (std::vector<std::string>{"MOTemplatesTRConfig.txt", "MOTemplatesMOConfig.txt"}));
    AllDocumentsSettings settings;
    dialog.FillAllDocumentsSettings(settings);
    EXPECT_EQ(settings.boardsList.templateName.bytes(), "LWTR-Imported");
    EXPECT_EQ(settings.cuttingList.templateName.bytes(), "lwst-short");
    EXPECT_EQ(settings.costing.basis.bytes(), "Site");
    // The one per-unit box reaches the common settings, each list checked here and the costing,
    // where it is called separateCosting.
    EXPECT_TRUE(settings.base.perUnit && settings.cuttingList.perUnit && settings.costing.separateCosting);
    // Sort keys and suppliers have no controls in this dialog, so the lists receive the neutral
    // values "None" and "All" and not the choices stored by the single list dialogs.
    EXPECT_EQ(settings.cuttingList.sort1.bytes(), "None");
    EXPECT_EQ(settings.boardsList.supplier.bytes(), "All");
    const std::string written = Settings("dP_AllDocuments.txt");
    EXPECT_NE(written.find("BoardsListTemplate:LWTR-Imported\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("PerUnitList:1\r\n"), std::string::npos);
}

}  // namespace
