// The used-fittings dialog on the sample catalogue: rows merged by unit element or not, the connector and
// dowel pair shown once, the marks of unknown and undeterminable articles, the component rows of lock rods
// and runners, a right leaf's segment, deleting single fittings and handles and all of them, the
// settings, and the kitchen's sink as a user goes through it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderFiles.h"
#include "core/files/ProgramFolders.h"
#include "fittings/lists/AlleBeschlaegeDialog.h"
#include "fittings/doors/LockRecords.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/HandlePartRecords.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/unit/FittingList.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

namespace {

using Dialog = AlleBeschlaegeDialog;
// Records added with this code show the usage "Unit shelf" in the list, whichever side they have.
constexpr uint32_t kBOXX = MakeTag('B', 'O', 'X', 'X');
// Records added with this code show the usage "Door", as do the handles taken from the front code.
constexpr uint32_t kDOOR = MakeTag('D', 'O', 'O', 'R');

// Gives each test a fresh unit with an empty set-up of its own. A test puts records into the
// unit's fitting list, writes a front code for the handles, or both, then drives the dialog
// through Run and checks the list and afterwards the unit.
class UsedFittingsDialogTest : public FittingsCatalogueFixture {
protected:
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop
        // itself before it builds on the missing set-up.
        if (IsSkipped())
            return;
        // The settings test writes and reads a preferences file, so the folder for it is made
        // before a test body runs.
        CreateFolderPath(GetDialogPreferencesPath(""));
        fUnit = std::make_unique<CabinetUnit>();
        fUnit->SetFaceFrameKind('N');
    }
    // A reference to the unit's own list, not a copy: what a test adds here the dialog sees, and
    // what the dialog deletes is missing here afterwards.
    FittingList& Fittings() { return fUnit->GetFittings()->GetList(); }
    // Adds one record. In these tests kind 0 is a connector, 2 a hinge, 6 a dowel, 9 a hinge plate
    // and 20 a leveller. The order of the calls matters, because tests pick rows by index.
    void Add(uint32_t code, int32_t id, char side, int16_t kind, const char* article, const char* orderNumber,
             int16_t quantity = 1, const char* supplier = "Nordbeschlag")
    {
        FittingRecord r;
        r.SetFromCatalogue(article, code, id, side, kind, orderNumber, supplier);
        r.SetQuantity(quantity);
        Fittings().Add(r);
    }
    // Runs the dialog; the callback reads and drives it.
    bool Run(const std::function<void(ui::Session&)>& drive)
    {
        // A new dialog for each run: between two runs in one test, state passes only through the
        // unit and the stored settings. The dialog gets a plain pointer, and the fixture keeps
        // ownership of the unit.
        Dialog dialog(fUnit.get(), nullptr);
        // The callback has to be registered before the dialog runs, since Run does not come back
        // until the dialog has closed. It holds a reference to drive, which outlives that call.
        fUi->driver().expect("AlleBeschlaegeDialog", [&](ui::Session& s) { drive(s); });
        return dialog.Run();
    }
    // Each row as "article|usage|quantity|segment".
    static std::vector<std::string> Rows(ui::Session& s)
    {
        std::vector<std::string> rows;
        for (const ui::ListRow& row : s.control(Dialog::kList)->rows) {
            std::string text;
            // The separator is left out as long as the text is empty, so a row with an empty
            // article would start with its usage and not with a bar.
            for (const int16_t c : {Dialog::kArticleColumn, Dialog::kUsageColumn, Dialog::kQuantityColumn,
                                    Dialog::kSegmentColumn})
                text += (text.empty() ? "" : "|") + row.cells[size_t(c)].text.bytes();
            rows.push_back(text);
        }
        return rows;
    }
    // A tree of two doors with one handle each, written as the unit's front code.
    void TwoDoorsWithHandles()
    {
        FrontAufteilungModel* model = fUnit->GetFrontAufteilungModel();
        auto root = std::make_unique<FrontNode>();
        root->SetId(0);
        root->SetOrientation('V');
        root->SetOutline(Extended2DPoly(600, 720, 1));
        // Ownership of the root moves into the model on the next line; this pointer stays usable
        // until the tree is freed.
        FrontNode* r = root.get();
        model->SetRootNode(std::move(root));
        for (const char* size : {"300", " "}) {
            // Each door gets state, type, hinge side and one handle. The handle is known by name
            // alone, without an order number, which is why its row later reads "* Bar 160".
            FrontElement& door = r->AddChild(size, model)->GetDoor();
            door.SetState(1);
            door.SetTypeCode('a');
            door.SetHingeSide('l');
            door.SetHandleCount(1);
            door.SetHandleName("Bar 160");
        }
        TXString code;
        // The code must be written while the tree still exists, because r points into it. After
        // FreeTree the unit holds the doors as text only, and HandleCounts builds them again from
        // that text.
        r->WriteFrontCode(code, fUnit.get());
        model->FreeTree();
        model->SetFrontCode(code, false);
        fUnit->SetHasFrontDivision(true);
    }
    // Rebuilds the tree from the unit's front code and collects the handle count of each direct
    // child of the root, in order. Without a root the result is empty, so a comparison with two
    // doors fails and nothing is dereferenced.
    std::vector<int16_t> HandleCounts()
    {
        std::vector<int16_t> counts;
        FrontNode* root = fUnit->GetFrontAufteilungModel()->RebuildFrontTree(nullptr, false, false, 0);
        for (FrontNode* c = root ? root->GetFirstChild() : nullptr; c; c = c->GetNextSibling())
            counts.push_back(c->GetDoor().GetHandleCount());
        return counts;
    }

    // Owned by the fixture and made anew in SetUp, so no records or front code carry over from one
    // test to the next.
    std::unique_ptr<CabinetUnit> fUnit;
};

// The dialog as it opens on a unit's connectors, grouped by element: its list, its filters and buttons.
TEST_F(UsedFittingsDialogTest, TheDialogsLook)
{
    // Two connectors with different order numbers, hence the two rows of the list view below; the
    // second is not in the catalogue and still gets its row.
    Add(kBOXX, -1, 'l', 0, "CO-15", "NB-CO15", 2);
    Add(kBOXX, -1, 'o', 0, "CO-X", "XX-1", 1);
    Run([](ui::Session& s) {
        // An empty text means that no two controls overlap.
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        // The whole layout is compared as text, so a moved, renamed or added control shows up
        // here. "Delete Fitting" starts disabled because no row is selected, while "Delete All
        // Fittings" is enabled because there are rows.
        EXPECT_EQ(R"look(
1 button 842,586,912,608 "OK"
12 static 8,8,120,24 "Fitting group:"
13 combo 122,8,546,28 entries 8 "'All'"
14 button 548,8,736,26 "Group by unit element" [x]
15 listview 8,29,912,555 rows 2
30 button 8,556,176,578 "Delete All Fittings"
31 button 178,556,306,578 "Delete Fitting" disabled
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
}

// Checks two separate rules: grouping adds up equal fittings of one element, and a connector and
// dowel with the same order number make one row, in either order and whether grouped or not.
TEST_F(UsedFittingsDialogTest, ConnectorsMergeByElementWhenGroupedAndTheDowelOfAConnectorsOrderNumberAddsNoRow)
{
    // The same connector on two sides of the unit: grouped they make one row of 2 + 2 = 4,
    // ungrouped two rows of 2.
    Add(kBOXX, -1, 'l', 0, "CO-15", "NB-CO15", 2);
    Add(kBOXX, -1, 'r', 0, "CO-15", "NB-CO15", 2);
    // Neither article is in the catalogue: both show "? XX-1", and the dowel adds no row.
    Add(kBOXX, -1, 'o', 0, "CO-X", "XX-1", 1);
    // The four dowels are not added to the connector's quantity: the row for XX-1 stays at 1, not
    // 5.
    Add(kBOXX, -1, 'L', 6, "DW-X", "XX-1", 4);
    // The reverse: a dowel first, then a connector of its order number.
    Add(kBOXX, -1, 'R', 6, "DW-9", "XX-9", 1);
    Add(kBOXX, -1, 'u', 0, "CO-9", "XX-9", 1);
    EXPECT_TRUE(Run([](ui::Session& s) {
        EXPECT_EQ(1, s.checked(Dialog::kGroupByElement));
        EXPECT_EQ((std::vector<std::string>{"NB-CO15|Unit shelf|4|-1", "? XX-1|Unit shelf|1|-1",
                                            "? XX-9|Unit shelf|1|-1"}),
                  Rows(s));
        // Ungrouping splits the CO-15 row in two, but both pairs stay at one row each, so four
        // rows come from six records.
        s.check(Dialog::kGroupByElement, 0);
        EXPECT_EQ((std::vector<std::string>{"NB-CO15|Unit shelf|2|-1", "NB-CO15|Unit shelf|2|-1",
                                            "? XX-1|Unit shelf|1|-1", "? XX-9|Unit shelf|1|-1"}),
                  Rows(s));
        s.ok();
    }));
}

// The mark tells which text follows it: "?" stands before an order number the catalogue lacks, "*"
// before the article when there is no order number. A record without an article gives no row, even
// if it has an order number.
TEST_F(UsedFittingsDialogTest, AnArticleTheCatalogueLacksAndOneWithoutOrderNumberShowRedWithTheirTips)
{
    struct Case {
        const char* article;
        const char* orderNumber;
        const char* shown;  // null: no row
        const char* tip;    // null: black and no tip
    };
    const Case cases[] = {
        {"HI-110", "NB-HI110", "NB-HI110", nullptr},
        {"HI-999", "ZZ-1", "? ZZ-1", "This fitting is unknown."},
        {"HI-998", "", "* HI-998", "The supplier of this fitting cannot be determined."},
        {"", "ZZ-2", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Each case looks at row 0, so the record of the case before has to go first.
        Fittings().Clear();
        Add(kDOOR, 11, ' ', 2, c.article, c.orderNumber, 2);
        Run([&](ui::Session& s) {
            const std::vector<ui::ListRow>& rows = s.control(Dialog::kList)->rows;
            // Stops this callback on a wrong row count, because the checks below index the first
            // row.
            ASSERT_EQ(c.shown ? 1u : 0u, rows.size()) << c.article;
            if (c.shown) {
                const ui::ListCell& cell = rows[0].cells[Dialog::kArticleColumn];
                EXPECT_EQ(c.shown, cell.text.bytes());
                // A row with a tip is red, one without is black (0). The second line of the tip is
                // the same for both kinds of mark.
                EXPECT_EQ(c.tip ? ui::RGB(255, 0, 0) : ui::COLORREF(0), cell.textColor) << c.article;
                EXPECT_EQ(c.tip ? c.tip : "", cell.ToolTip().bytes());
                EXPECT_EQ(c.tip ? "Please check and update all fitting assignments and favorites." : "",
                          cell.ToolTipSecondary().bytes());
                EXPECT_EQ("1", rows[0].cells[Dialog::kNumberColumn].text.bytes());
            }
            s.ok();
        });
    }
}

// One record can give several rows: its own and one for each component it names. Components show
// their order numbers with the same "?" mark when the catalogue lacks them.
TEST_F(UsedFittingsDialogTest, LockRodsAndRunnersAddTheRowsOfTheirComponents)
{
    namespace lr = lockrecords;
    struct Case {
        const char* what;
        std::function<void()> add;
        std::vector<std::string> rows;
    };
    // Adds a rod that always names a left hook, an anchor and a guide; the right hook and the two
    // guide counts vary, so a case can show which of them decides about the component rows.
    const auto rod = [this](const char* hook, uint8_t guidesA, uint8_t guidesB) {
        FittingRecord r;
        r.SetFromCatalogue("ROD-1", lr::kRodCode, 11, lr::kSide, lr::kRodKind, "OR-ROD", "Nordbeschlag");
        r.SetQuantity(1);
        lr::SetRodHookRight(r, hook, "OR-H1");
        lr::SetRodHookLeft(r, "H-2", "OR-H2");
        lr::SetRodAnchor(r, "A-1", "OR-A1");
        r.SetFirstAccessoryValue(5);
        lr::SetRodGuide(r, "G-1", "OR-G1");
        r.SetRodGuideCountA(guidesA);
        r.SetRodGuideCountB(guidesB);
        Fittings().Add(r);
    };
    // In the first case the right hook "None" suppresses the other component rows too, although
    // the left hook, the anchor and three guides are set. In the second the guide row alone is
    // missing, since its count is 0 + 0.
    const Case cases[] = {
        {"a rod without hook adds no component", [&] { rod("None", 2, 1); }, {"? OR-ROD|Lockbolt|1|11"}},
        {"no guides, no guide row", [&] { rod("H-1", 0, 0); },
         {"? OR-ROD|Lockbolt|1|11", "? OR-H1|Lockbolt|1|11", "? OR-H2|Lockbolt|1|11", "? OR-A1|Lockbolt|1|11"}},
        {"the lock case's guides count against the rod's",
         [&] {
             rod("H-1", 2, 1);
             FittingRecord lockCase;
             lockCase.SetFromCatalogue("LC-1", lr::kCaseCode, 11, lr::kSide, lr::kCaseKind, "OR-LC", "Nordbeschlag");
             lockCase.SetQuantity(1);
             // The rod has 2 + 1 = 3 guides and the lock case brings 1, so the guide row shows 3 -
             // 1 = 2.
             lockCase.SetRodGuideCountA(1);
             Fittings().Add(lockCase);
         },
         {"? OR-ROD|Lockbolt|1|11", "? OR-H1|Lockbolt|1|11", "? OR-H2|Lockbolt|1|11", "? OR-A1|Lockbolt|1|11",
          "? OR-G1|Lockbolt|2|11", "? OR-LC|Lockbox|1|11"}},
        {"a lock case's keeper and collar and a barrel's key from the lock catalogue",
         [&] {
             FittingRecord lockCase;
             lockCase.SetFromCatalogue("LC-1", lr::kCaseCode, 11, lr::kSide, lr::kCaseKind, "RC-LC1", "Riegel & Co");
             lockCase.SetQuantity(1);
             lr::SetFreeKeeper(lockCase, "LKP-1", "RC-LKP1");
             // The collar is not in the catalogue and gets the "?", while the keeper set just
             // before is found and shows its order number unmarked.
             lr::SetFreeCollar(lockCase, "LR-9", "RC-LR9");
             Fittings().Add(lockCase);
             FittingRecord barrel;
             barrel.SetFromCatalogue("LB-1", lr::kBarrelCode, 11, lr::kSide, lr::kBarrelKind, "RC-LB1", "Riegel & Co");
             barrel.SetQuantity(1);
             // Only the article is given for the key; the order number RC-LK1 in the expected row
             // comes from the catalogue.
             lr::SetBarrelKey(barrel, "LK-1");
             Fittings().Add(barrel);
         },
         {"RC-LC1|Lockbox|1|11", "RC-LKP1|Lockbox|1|11", "? RC-LR9|Lockbox|1|11", "RC-LB1|Lockinsert|1|11",
          "RC-LK1|Lockinsert|1|11"}},
        {"a bracket's further pieces from its own texts",
         [&] {
             FittingRecord r;
             r.SetFromCatalogue("SB-L", MakeTag('S', 'H', 'A', 'H'), -5, ' ', 39, "HS-SBL", "Holm & Sohn");
             // The record's quantity is 2, yet its own row and those of its three further pieces
             // each show 1.
             r.SetQuantity(2);
             r.SetFirstAccessoryId("SB-R");
             r.SetAccessoryOrderNumber1("HS-SBR");
             r.SetT5("SC-L");
             r.SetAccessoryOrderNumber2("HS-SCL");
             r.SetT7("SR-1");
             r.SetAccessoryOrderNumber4("HS-SR1");
             r.SetC2(1);
             Fittings().Add(r);
         },
         {"HS-SBL|Suspension bracket|1|-5", "HS-SBR|Suspension bracket|1|-5", "HS-SCL|Suspension bracket|1|-5",
          "HS-SR1|Suspension bracket|1|-5"}},
        {"a runner's fixtures and back under their own elements",
         [&] {
             FittingRecord r;
             r.SetFromCatalogue("SL-500", MakeTag('D', 'R', 'W', 'Z'), 12, 'l', 1, "HS-SL500", "Holm & Sohn");
             // Here the record's quantity goes to the components unchanged: the slide and both
             // fixtures show 2. Each fixture has a usage text of its own, unlike the lock parts,
             // which share that of their record.
             r.SetQuantity(2);
             r.SetFirstAccessoryId("BP-1");
             r.SetAccessoryOrderNumber1("OR-BP");
             r.SetSecondAccessoryId("FF-1");
             r.SetAccessoryOrderNumber2("OR-FF");
             Fittings().Add(r);
         },
         {"HS-SL500|Slide|2|12", "? OR-BP|Slide bottom fixture|2|12", "? OR-FF|Slide front fixture|2|12"}},
        {"a runner's back alone",
         [&] {
             FittingRecord r;
             r.SetFromCatalogue("SL-500", MakeTag('D', 'R', 'W', 'Z'), 12, 'l', 1, "HS-SL500", "Holm & Sohn");
             r.SetQuantity(3);
             // With the first and second accessory left unset no fixture rows appear, only the
             // slide and its back.
             r.SetThirdAccessoryId("DB-1");
             r.SetAccessoryOrderNumber3("OR-DB");
             Fittings().Add(r);
         },
         {"HS-SL500|Slide|3|12", "? OR-DB|Slide metal back|3|12"}},
    };
    for (const Case& c : cases) {
        // The cases share one unit, so the records of the previous case are removed before the
        // next adds its own.
        Fittings().Clear();
        c.add();
        Run([&](ui::Session& s) {
            EXPECT_EQ(c.rows, Rows(s)) << c.what;
            s.ok();
        });
    }
}

// A fitting on a right leaf has the door's segment plus RightLeafIdOffset as its id. The list
// takes the offset off again, so the rows of both leaves look alike and only the records tell them
// apart.
TEST_F(UsedFittingsDialogTest, ARightLeafsFittingShowsTheDoorsSegmentAndIsDeletedAloneWhenUngrouped)
{
    // Added first so that it is row 0, the one deleted below. Its id is the offset + 4 and its row
    // shows segment 4.
    Add(kDOOR, RightLeafIdOffset + 4, ' ', 2, "HI-110", "NB-HI110", 2);
    Add(kDOOR, 4, ' ', 2, "HI-110", "NB-HI110", 2);
    // One below the offset is not a right leaf: the id 987654320 is shown as it stands.
    Add(kDOOR, RightLeafIdOffset - 1, ' ', 9, "MP-K-NB", "NB-MPK", 2);
    EXPECT_TRUE(Run([&](ui::Session& s) {
        s.check(Dialog::kGroupByElement, 0);
        EXPECT_EQ((std::vector<std::string>{"NB-HI110|Door|2|4", "NB-HI110|Door|2|4", "NB-MPK|Door|2|987654320"}),
                  Rows(s));
        // Both hinge rows have the same text, so the list cannot show which one went. The two Find
        // calls after the dialog settle that by id.
        s.select(Dialog::kList, 0);
        EXPECT_TRUE(s.enabled(Dialog::kDeleteFitting));
        s.click(Dialog::kDeleteFitting);
        EXPECT_EQ((std::vector<std::string>{"NB-HI110|Door|2|4", "NB-MPK|Door|2|987654320"}), Rows(s));
        EXPECT_FALSE(s.enabled(Dialog::kDeleteFitting)) << "the deleted row's selection goes with it";
        EXPECT_TRUE(s.enabled(Dialog::kDeleteAll));
        s.ok();
    }));
    EXPECT_EQ(nullptr, Fittings().Find(kDOOR, RightLeafIdOffset + 4, FittingList::kAnySide, 2)) << "the right leaf's";
    EXPECT_NE(nullptr, Fittings().Find(kDOOR, 4, FittingList::kAnySide, 2)) << "the left leaf's stays";
}

// Handles are not in the fitting list but in the front code, so the effect of a deletion is read
// from the doors. A grouped row stands for the handles of both doors, an ungrouped one for a
// single door's.
TEST_F(UsedFittingsDialogTest, AGroupedHandleRowClearsTheHandlesOfAllDoorsAnUngroupedOneOnlyItsNodes)
{
    struct Case {
        bool grouped;
        std::vector<std::string> rows;
        std::vector<int16_t> after;
    };
    const Case cases[] = {
        {true, {"* Bar 160|Door|2|1"}, {0, 0}},
        {false, {"* Bar 160|Door|1|3", "* Bar 160|Door|1|4"}, {0, 1}},
    };
    for (const Case& c : cases) {
        // Writes the front code again for each case, as the deletion in the case before has taken
        // handles out of it.
        TwoDoorsWithHandles();
        ASSERT_EQ((std::vector<int16_t>{1, 1}), HandleCounts());
        Run([&](ui::Session& s) {
            // Set in both cases and not left to the start value, because OK stores the box and the
            // next dialog would open with it.
            s.check(Dialog::kGroupByElement, c.grouped ? 1 : 0);
            EXPECT_EQ(c.rows, Rows(s)) << c.grouped;
            EXPECT_FALSE(s.enabled(Dialog::kDeleteFitting)) << "nothing selected";
            // Ungrouped, row 0 belongs to the first door, so the counts go from 1, 1 to 0, 1;
            // grouped, to 0, 0.
            s.select(Dialog::kList, 0);
            s.click(Dialog::kDeleteFitting);
            s.ok();
        });
        EXPECT_EQ(c.after, HandleCounts()) << c.grouped;
    }
}

// The plinth's levellers with their plate and clip: the clip's row takes the clip off the leveller record,
// the plate's row the levellers with it.
TEST_F(UsedFittingsDialogTest, ALevellersClipRowClearsTheClipAndItsPlateRowTakesTheLevellers)
{
    constexpr uint32_t kPLIN = MakeTag('P', 'L', 'I', 'N');
    // One record with a plate and a clip gives three rows, each with the record's quantity of 4.
    FittingRecord r;
    r.SetFromCatalogue("LV-100", kPLIN, -6, ' ', 20, "NB-LV100", "Nordbeschlag");
    r.SetQuantity(4);
    r.SetPlateId("LP-1");
    r.SetAccessoryOrderNumber1("NB-LP1");
    r.SetClipId("PC-1");
    r.SetAccessoryOrderNumber2("NB-PC1");
    Fittings().Add(r);
    EXPECT_TRUE(Run([](ui::Session& s) {
        EXPECT_EQ((std::vector<std::string>{"NB-LV100|Plinth|4|-6", "NB-LP1|Plinth|4|-6", "NB-PC1|Plinth|4|-6"}),
                  Rows(s));
        // The clip goes first, while there is still a record to take it from; deleting the plate's
        // row removes the whole record.
        s.select(Dialog::kList, 2);
        s.click(Dialog::kDeleteFitting);
        EXPECT_EQ((std::vector<std::string>{"NB-LV100|Plinth|4|-6", "NB-LP1|Plinth|4|-6"}), Rows(s));
        s.select(Dialog::kList, 1);
        s.click(Dialog::kDeleteFitting);
        // The leveller's row goes as well, although only the plate's row was selected.
        EXPECT_TRUE(Rows(s).empty());
        EXPECT_FALSE(s.enabled(Dialog::kDeleteAll)) << "nothing left to delete";
        s.ok();
    }));
    EXPECT_EQ(0, Fittings().GetCount());
}

// The handles come from the front code and the other two rows from the fitting list, so both
// places are checked: the list for its count, the doors for their handles.
TEST_F(UsedFittingsDialogTest, DeleteAllLeavesNoRecordAndNoHandle)
{
    TwoDoorsWithHandles();
    Add(kBOXX, -1, 'l', 0, "CO-15", "NB-CO15", 2);
    Add(MakeTag('P', 'L', 'I', 'N'), -6, ' ', 20, "LV-100", "NB-LV100", 4);
    EXPECT_TRUE(Run([](ui::Session& s) {
        // The two handles are merged by the grouping, which is on at the start: one handle row,
        // the connector and the leveller.
        EXPECT_EQ(3u, Rows(s).size());
        EXPECT_TRUE(s.enabled(Dialog::kDeleteAll));
        s.click(Dialog::kDeleteAll);
        EXPECT_TRUE(Rows(s).empty());
        EXPECT_FALSE(s.enabled(Dialog::kDeleteAll));
        s.ok();
    }));
    EXPECT_EQ(0, Fittings().GetCount());
    EXPECT_EQ((std::vector<int16_t>{0, 0}), HandleCounts());
}

TEST_F(UsedFittingsDialogTest, SettingsStartAtAllAndGroupedAreWrittenOnOkAndKeepTheGroupsPosition)
{
    TwoDoorsWithHandles();
    Add(kDOOR, 11, ' ', 2, "HI-110", "NB-HI110", 2);
    Add(kBOXX, -1, 'l', 0, "CO-15", "NB-CO15", 2);
    EXPECT_TRUE(Run([](ui::Session& s) {
        EXPECT_EQ("'All'", s.text(Dialog::kGroupPopup).bytes());
        EXPECT_EQ(1, s.checked(Dialog::kGroupByElement));
        // Without stored settings each column opens at the default width.
        for (const ui::ListColumn& column : s.control(Dialog::kList)->columns)
            EXPECT_EQ(ListBrowserView::kDefaultColumnWidth, column.width) << column.header.bytes();
        EXPECT_EQ(3u, Rows(s).size());
        s.select(Dialog::kGroupPopup, "Handles/Locks");
        EXPECT_EQ((std::vector<std::string>{"* Bar 160|Door|2|1"}), Rows(s));
        s.check(Dialog::kGroupByElement, 0);
        s.ok();
    }));
    // The fallback values, -1 and true, differ from the expected "8/0", so an entry that was not
    // written fails the check.
    const auto stored = [] {
        DialogPreferencesReader reader("AlleBeschlaegeDialog.txt");
        return std::to_string(reader.GetShort("BeschlagGruppePopupIndex", -1)) + "/" +
               std::to_string(reader.GetBool("NachVerwendungGruppieren", true));
    };
    EXPECT_EQ("8/0", stored()) << "the group's position, not its place in the popup";

    // A stored position selects its group; 7 has none and shows every kind.
    struct Case {
        const char* stored;
        const char* shown;
        size_t rows;
    };
    // Ungrouped, the unit has four rows: two handles, a hinge and a connector. Position 2 leaves
    // the hinge, 8 the two handles, and 7 shows the four.
    for (const Case& c : {Case{"2", "Hinges", 1}, Case{"8", "Handles/Locks", 2}, Case{"7", "'All'", 4}}) {
        {
            // The inner block ends the writer's life before the dialog opens and reads the same
            // settings.
            DialogPreferencesWriter writer("AlleBeschlaegeDialog.txt", true);
            writer.SetShort("BeschlagGruppePopupIndex", int16_t(std::stoi(c.stored)));
            writer.SetBool("NachVerwendungGruppieren", false);
        }
        Run([&](ui::Session& s) {
            EXPECT_EQ(c.shown, s.text(Dialog::kGroupPopup).bytes());
            EXPECT_EQ(0, s.checked(Dialog::kGroupByElement));
            EXPECT_EQ(c.rows, Rows(s).size()) << c.stored;
            s.ok();
        });
    }
}

// The kitchen's sink: 1000 wide, its double door on HI-110 hinges with MP-K-NB plates and the bar handle
// HG-128, as its front design has it. The user opens the list, narrows it to the hinges, deletes the
// hinges and confirms.
TEST_F(UsedFittingsDialogTest, TheSinksHingesDeletedFromTheListLeaveTheUnitWithoutThem)
{
    const std::string design = ReadFileBytes(programDir() / "lindwerk/lw/LW Resources/Favorites/FrontDesigns" /
                                             "Kitchen double door.txt");
    const std::string key = "FrontAufteilungCode:";
    const size_t at = design.find(key);
    // Needed before the next line, which computes its start from this position.
    ASSERT_NE(std::string::npos, at);
    // Takes the text from behind the key to the end of the line. The key has 20 characters: found
    // at 10, with the line ending at 50, it gives 50 - 10 - 20 = 20 characters from position 30.
    // If no line end follows, substr stops at the end of the file's text.
    const std::string code = design.substr(at + key.size(), design.find_first_of("\r\n", at) - at - key.size());
    // The bar handle's symbol with its part record, as the handle library brings it.
    MCObjectHandle symbol = Host().Resources().CreateSymbolDefinition("Bar-Handle-128", nullptr);
    MCObjectHandle bar = Host().Document().CreateExtrude(0, 20);
    Host().Document().AddToContainer(Host().Document().CreateRectangle(WorldRect(0, 0, -10, 128)), bar);
    Host().Document().AddToContainer(bar, symbol);
    // The front design names the handle by its symbol, Bar-Handle-128; the article HG-128 stands
    // in this record, attached to the extrude inside that symbol.
    CuttingListInfo part;
    part.SetPartType(kHandlePartType);
    part.SetArticleNo("HG-128");
    part.CreateDataObject().AttachTo(CADObject(bar));

    Extended2DPoly outline(1000, 720, 1);
    fUnit->SetDimensions(outline, 1000, 720, 560);
    fUnit->SetHasFrontDivision(true);
    fUnit->GetFrontAufteilungModel()->SetFrontCode(TXString(code), false);
    // The design's hinges and plates become the unit's records, as when the front editor took it.
    fUnit->GetFrontAufteilungModel()->RebuildFrontTree(nullptr, false, true, 0);
    // Makes sure the rebuild did create a hinge record. Without this the "no hinge" check at the
    // end would pass even if nothing had been deleted.
    ASSERT_NE(nullptr, Fittings().Find(kDOOR, -1, FittingList::kAnySide, 2));

    EXPECT_TRUE(Run([](ui::Session& s) {
        EXPECT_EQ("Used Fittings...", s.title().bytes());
        // The rows of the design before anything is filtered: four hinges, four plates and two
        // handles, found in the catalogue and so without a mark.
        EXPECT_EQ((std::vector<std::string>{"NB-HI110|Door|4|0", "NB-MPK|Door|4|0", "NB-HG128|Door|2|0"}), Rows(s));
        s.select(Dialog::kGroupPopup, "Hinges");
        // The hinge group includes the plates and leaves out the handles.
        EXPECT_EQ((std::vector<std::string>{"NB-HI110|Door|4|0", "NB-MPK|Door|4|0"}), Rows(s));
        // Row 0 of the narrowed list. Only the hinges go; their plates remain although they are in
        // the same group.
        s.select(Dialog::kList, 0);
        s.click(Dialog::kDeleteFitting);
        EXPECT_EQ((std::vector<std::string>{"NB-MPK|Door|4|0"}), Rows(s));
        s.ok();
    }));
    EXPECT_EQ(nullptr, Fittings().Find(kDOOR, -1, FittingList::kAnySide, 2)) << "no hinge";
    EXPECT_NE(nullptr, Fittings().Find(kDOOR, -1, FittingList::kAnySide, 9)) << "the plates stay";
    // Records are made from the front code when the tree is rebuilt, so the hinge must be gone
    // from the code as well, or a later rebuild would bring it back. The handle shows that the
    // rest of the design was kept.
    const std::string after = fUnit->GetFrontAufteilungModel()->GetFrontCode().bytes();
    EXPECT_EQ(std::string::npos, after.find("HI-110")) << after;
    EXPECT_NE(std::string::npos, after.find("Bar-Handle-128")) << after;
}

// Descriptions and order numbers are kept in the system character set: the list shows their umlauts as
// they are, the fitting's own and those of a bracket's further pieces alike.
TEST_F(UsedFittingsDialogTest, DescriptionsAndOrderNumbersKeepTheirUmlautsInTheList)
{
    FittingRecord r;
    r.SetFromCatalogue("SB-L", MakeTag('S', 'H', 'A', 'H'), -5, ' ', 39, "HS-SBL", "Holm & Sohn");
    // One byte per umlaut: \xE4 is the a umlaut in the Western Windows character set. A hex escape
    // takes in every hex digit that follows, so the next character must not be 0-9 or a-f; here it
    // is an n.
    r.SetDescription("Schrankaufh\xE4nger links");
    r.SetT5("SC-L");
    r.SetAccessoryOrderNumber2("HS-\xDC");
    r.SetT12("Abdeckkappe f\xFCr \xD8 35");
    Fittings().Add(r);
    Run([&](ui::Session& s) {
        const std::vector<ui::ListRow>& rows = s.control(Dialog::kList)->rows;
        // The bracket itself and its one further piece with an order number. The check guards the
        // access to rows[1].
        ASSERT_EQ(2u, rows.size());
        // Compared byte for byte, so a conversion to UTF-8 on the way to the list, which would
        // make two bytes of each umlaut, fails here.
        EXPECT_EQ("Schrankaufh\xE4nger links", rows[0].cells[Dialog::kDescriptionColumn].text.bytes());
        EXPECT_EQ("HS-\xDC", rows[1].cells[Dialog::kArticleColumn].text.bytes());
        EXPECT_EQ("Abdeckkappe f\xFCr \xD8 35", rows[1].cells[Dialog::kDescriptionColumn].text.bytes());
        s.ok();
    });
}

}  // namespace
