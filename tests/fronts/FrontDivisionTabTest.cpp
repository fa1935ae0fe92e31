/*
 * Drives the front editor through a scripted user-interface driver and checks both the Division
 * page's controls and the node tree they change. A test lays out a front from a code and then runs
 * the modal editor; the script is queued before the dialog opens and gets the session, the editor
 * and the page. Scripts select a node first, because the page works on the selected segment, and
 * end with ok or cancel, which lets the modal call return. Laying out again replaces the tree, so
 * a root is used only until the next layout. One test needs no dialog and checks the page's
 * arithmetic by itself, and the last one compares the items of the editor and its pages with
 * stored listings.
 */
#include <gtest/gtest.h>

#include <set>

#include "TabbedLayout.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "FrontTreeFixture.h"
#include "geometry/Extended2DPoly.h"
#include "ui/Driver.h"
#include "ui/UserInterface.h"
#include "unitdialogs/fronteditor/CFELWAufteilungTab.h"
#include "unitdialogs/exchange/FAEckDlgNew.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

namespace {

using Tab = CFELWAufteilungTab;

class FrontDivisionTabTest : public FrontTreeFixture {
protected:
    // The base fixture comes first because it provides the resource folder and the host used here.
    // The favourites and the preset are written before any dialog opens, so that the editor finds
    // them; the 19 in the preset matches the divider thickness the division tests reckon with.
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        WriteFileBytes(Resources() / "Favorites" / "FrontDesignPreset.txt", "MittelseiteDicke:19\r\n");
        WriteFileBytes(Resources() / "Favorites" / "Doors" / "Flush Door.txt", "# a door\r\n");
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
    }
    // Takes things down in the reverse order of SetUp. The driver's failures must be collected
    // while it still exists, and the user interface is released before the base fixture takes the
    // host away.
    void TearDown() override
    {
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        fUi.reset();
        FrontTreeFixture::TearDown();
    }
    // The unit's front laid out from the code on an outline width x height.
    FrontNode* Layout(const char* code, double width = 1000, double height = 720)
    {
        // The outline is set up first because the unit's dimensions are taken from it, and the
        // code must be in the unit before the layout reads it.
        outline.SetRectangle(width, height, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, width, height, 560);
        unit->SetFrontCode(TXString(code), false);
        // LayoutFront gets a pointer it may write through, so it works on a copy. The fixture's
        // own outline stays as it was set, and Run hands that one to the dialog.
        Extended2DPoly copy = outline;
        EXPECT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        return Model()->GetRootNode();
    }
    // Runs the editor with the Division page current; answers the dialog's result.
    int Run(FrontNode* root, const std::function<void(ui::Session&, FrontEditDialogLW&, Tab&)>& drive)
    {
        // The script is queued before the dialog object exists, so it reaches the dialog through
        // this variable, captured by reference. It must be filled before DoModal, which is when
        // the script runs.
        FrontEditDialogLW* running = nullptr;
        fUi->driver().expect("FrontEditDialogLW", [&](ui::Session& s) {
            auto* tab = dynamic_cast<Tab*>(running->GetPage(FrontEditDialogLW::kPageDivision));
            // A failed assertion returns from the script alone, not from the test: drive is
            // skipped, so nothing is dereferenced through a null page.
            ASSERT_NE(nullptr, tab);
            drive(s, *running, *tab);
        });
        FrontEditDialogLW dialog(nullptr, nullptr, root, &outline, unit.get());
        running = &dialog;
        return int(dialog.DoModal());
    }
    // Selecting in the controller and telling the editor are two separate calls. Both are made
    // here so that the pages show the node before a script touches their controls.
    static void Select(FrontEditDialogLW& editor, FrontNode* node) { editor.GetController().SelectSegment(node, -1); editor.OnSegmentSelected(node, -1); }
    // Counts by walking the sibling links, independently of the node's own GetChildCount, so a
    // test can hold the two against each other.
    static int Children(const FrontNode* node)
    {
        int n = 0;
        for (const FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling())
            ++n;
        return n;
    }

    // The dialog is given the address of this outline, so it has to outlive the modal run; as a
    // member of the fixture it does.
    Extended2DPoly outline;
    std::unique_ptr<ui::UserInterface> fUi;
};

TEST(FrontDivisionComputations, ShorthandGridShiftCornerOffsetAndSlope)
{
    // A column and its divider take 300 + 19 = 319, which goes three times into 1000 (957). The
    // last argument is the minus sign of the shorthand and adds one column.
    EXPECT_EQ(3, Tab::ShorthandCount(1000, 19, 300, false));
    EXPECT_EQ(4, Tab::ShorthandCount(1000, 19, 300, true));
    // v + t of 0 or less, or v not positive: no shorthand; the count stops at 128.
    EXPECT_EQ(0, Tab::ShorthandCount(1000, 19, 0, false));
    // The sum decides here: 10 is a positive size, but 10 - 19 = -9 could never fill a width.
    EXPECT_EQ(0, Tab::ShorthandCount(1000, -19, 10, false));
    // NaN compares false with every number, so the size has to be tested in a way that rejects it
    // as well; otherwise it would reach the division.
    EXPECT_EQ(0, Tab::ShorthandCount(1000, 19, NAN, false));
    EXPECT_EQ(128, Tab::ShorthandCount(1e9, 0, 1, false));
    // A size wider than the space still counts as one column, not none. The page treats a count of
    // one as no division, as the shorthand test further down shows.
    EXPECT_EQ(1, Tab::ShorthandCount(100, 0, 300, false));
    // The shift follows from the remainder of distance by spacing. For 42 / 32 the remainder is
    // 10, below half of 32, and the shift is +10; for 52 / 32 it is 20, above half, and the shift
    // is 20 - 32 = -12. Exactly half, 16, still goes up. A spacing of 0 or less has no grid lines
    // and gives 0 instead of a division by zero.
    struct Shift {
        double distance, spacing, shift;
    };
    // To the nearer grid line: up by a distance up to half the spacing, else down to the line below.
    for (const Shift& c : {Shift{52, 32, -12}, Shift{42, 32, 10}, Shift{20, 32, -12}, Shift{5, 32, 5}, Shift{16, 32, 16},
                           Shift{31, 32, -1}, Shift{0, 32, 0}, Shift{42, 0, 0}, Shift{42, -32, 0}})
        EXPECT_DOUBLE_EQ(c.shift, Tab::GridShift(c.distance, c.spacing)) << c.distance << " / " << c.spacing;
    // A right-angled inner corner moves by both board thicknesses; edges in line give no offset.
    const WorldPt o = Tab::CornerOffset(WorldPt{1, 0}, WorldPt{0, -1}, 19, 16);
    // Absolute values are compared because the sign depends on the directions of the edges. The
    // first edge runs along x, so its 19 moves the corner in y; the second runs along y, so its 16
    // moves it in x.
    EXPECT_DOUBLE_EQ(16, std::fabs(o.x));
    EXPECT_DOUBLE_EQ(19, std::fabs(o.y));
    const WorldPt line = Tab::CornerOffset(WorldPt{1, 0}, WorldPt{1, 0}, 19, 16);
    // Two parallel edges have no single crossing point, so the result must be an exact zero and
    // not an infinity or NaN.
    EXPECT_EQ(0.0, line.x);
    EXPECT_EQ(0.0, line.y);
    // The formula divides by the root of 1 - c * c, which is 0 for c = 1 and c = -1; both ends are
    // answered with 0. For c = 0.5 the last check gives 8 * 0.5 / 0.866, about 4.62.
    EXPECT_EQ(0.0, Tab::SlopeCorrection(8, 1));
    EXPECT_EQ(0.0, Tab::SlopeCorrection(8, -1));
    EXPECT_NEAR(8 * 0.5 / std::sqrt(0.75), Tab::SlopeCorrection(8, 0.5), 1e-12);
}

TEST_F(FrontDivisionTabTest, QuantityPaddingEnablingAndTheDirectionOfAnUndividedNode)
{
    // No node is divided yet, so the page derives the direction from the shape: 1000 x 720 is
    // wider than high and gives 'V' with dividers. The second front, 400 x 720, gives 'H' with
    // shelves.
    FrontNode* root = Layout("", 1000, 720);
    Run(root, [&](ui::Session& s, FrontEditDialogLW& editor, Tab& tab) {
        Select(editor, root);
        EXPECT_EQ('V', tab.GetDirection()) << "wider than high";
        EXPECT_EQ(1, s.checked(Tab::kVertical));
        EXPECT_EQ(1, s.checked(Tab::kDividers));
        EXPECT_TRUE(s.visible(Tab::kDividers));
        EXPECT_FALSE(s.visible(Tab::kShelves));
        // A quantity of 1 divides nothing and leaves New and Edit disabled. With 200 they are
        // enabled, but the value list is filled with zeros only up to kMaxPositions, which the
        // loop below builds for comparison.
        s.set(Tab::kQuantity, "1");
        EXPECT_FALSE(s.enabled(Tab::kNew));
        EXPECT_FALSE(s.enabled(Tab::kEdit));
        s.set(Tab::kQuantity, "200");
        EXPECT_TRUE(s.enabled(Tab::kNew));
        std::string padded;
        for (int i = 0; i < Tab::kMaxPositions; ++i)
            padded += "0  ";
        EXPECT_EQ(padded, std::string(s.text(Tab::kValues).bytes()));
        // The three front boxes exclude each other.
        s.check(Tab::kDoor, 1);
        // Checking the drawer box must clear the door box, and the popups follow: the drawer's is
        // enabled and the door's disabled. The grid button stays off because the node has no
        // division to move.
        s.check(Tab::kDrawer, 1);
        EXPECT_EQ(0, s.checked(Tab::kDoor));
        EXPECT_TRUE(tab.GetNewDrawer());
        EXPECT_TRUE(s.enabled(Tab::kDrawerPopup));
        EXPECT_FALSE(s.enabled(Tab::kDoorPopup));
        EXPECT_FALSE(s.enabled(Tab::kGrid));
        s.cancel();
    });
    // Laid out after the first dialog has closed, since a new layout replaces the tree that dialog
    // was editing.
    FrontNode* high = Layout("", 400, 720);
    Run(high, [&](ui::Session& s, FrontEditDialogLW& editor, Tab& tab) {
        Select(editor, high);
        EXPECT_EQ('H', tab.GetDirection());
        EXPECT_EQ(1, s.checked(Tab::kShelves));
        s.cancel();
    });
}

TEST_F(FrontDivisionTabTest, NewDividesWithThePreferencesAndAsksBeforeReplacingADivision)
{
    FrontNode* root = Layout("", 1000, 720);
    Run(root, [&](ui::Session& s, FrontEditDialogLW& editor, Tab& tab) {
        Select(editor, root);
        // New is disabled below a quantity of 2, so one is entered even though the shorthand works
        // out the number of columns itself.
        s.set(Tab::kQuantity, "2");
        s.click(Tab::kVertical);
        s.click(Tab::kDividers);
        s.set(Tab::kValues, "300(");
        s.click(Tab::kNew);
        // (1000 - 2 * 19 + 19) / (300 + 19): three equal columns with inside measures.
        ASSERT_EQ(3, Children(root));
        EXPECT_EQ('g', root->GetSizeUnit());
        EXPECT_EQ('l', root->GetDimensionBasis());
        EXPECT_EQ(3, tab.GetDivisionCount());
        // The second child is examined because a divider belongs to the child that follows it. Its
        // division value is 9.5, half the divider's thickness of 19, while the first child has no
        // divider before it and keeps 0.
        const FrontNode* second = root->GetSecondChild();
        EXPECT_EQ('M', second->GetKindLetter());
        EXPECT_EQ(19.0, second->GetThickness());
        EXPECT_EQ(5, second->GetDividerPartKind().GetId());
        // The first sub-segment gets no defaults of a divider of its own.
        EXPECT_EQ(0.0, root->GetFirstChild()->GetDivisionValue(1));
        EXPECT_EQ(9.5, second->GetDivisionValue(1));
        // The divided node: dividers, fronts and popups disabled; no grid for vertical divisions.
        EXPECT_FALSE(s.enabled(Tab::kDividers));
        EXPECT_FALSE(s.enabled(Tab::kDoor));
        EXPECT_FALSE(s.enabled(Tab::kGrid));
        EXPECT_TRUE(s.enabled(Tab::kDelete));

        // New again asks; "no" keeps the division.
        alerts().QueueAnswer(0, "delete the existing divisions");
        s.set(Tab::kValues, "0 0");
        s.click(Tab::kNew);
        EXPECT_EQ(3, Children(root));
        // The answer has to be queued before the click, since New asks while it runs. An answer of
        // 1 lets it replace the division, and the minus sign makes 3 + 1 = 4 columns; the earlier
        // answer of 0 left the three in place.
        alerts().QueueAnswer(1, "delete the existing divisions");
        s.set(Tab::kValues, "300(-");
        s.click(Tab::kNew);
        EXPECT_EQ(4, Children(root)) << "one more with the minus sign";
        s.ok();
    });
}

// The shorthand "size(" fills the inside width (1000 less two sides of 19) with as many equal columns of
// that size and their dividers as fit ("size(-" one more); a size of 0 or less, or one that reads as no
// length, leaves the text as typed, which divides nothing.
TEST_F(FrontDivisionTabTest, TheShorthandFillsTheWidthOnlyWithASizeThatReads)
{
    // With n columns there are n - 1 dividers, so n * size + (n - 1) * 19 must fit into 1000 - 38
    // = 962. For 300, three take 900 + 38 = 938 and four would not fit; for 200, four take 800 +
    // 57 = 857. Two of 480 would need 960 + 19 = 979, which leaves a single column and therefore
    // no division. The rows without a division expect 'm', the unit the undivided node already
    // has.
    const struct {
        const char* typed;
        int children;
        char unit;  // the division's size unit after New
        int count;  // the page's division count
    } cases[] = {
        {"300(", 3, 'g', 3}, {"300(-", 4, 'g', 4}, {"200(", 4, 'g', 4},
        // One column is no division.
        {"480(", 0, 'm', 0}, {"1000(", 0, 'm', 0},
        {"abc(", 0, 'm', 0}, {"0(", 0, 'm', 0},   {"-50(", 0, 'm', 0}, {"(", 0, 'm', 0}, {"(-", 0, 'm', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from a newly laid out, undivided front, so New never has to ask about
        // an existing division and no earlier result carries over.
        FrontNode* root = Layout("", 1000, 720);
        Run(root, [&](ui::Session& s, FrontEditDialogLW& editor, Tab& tab) {
            Select(editor, root);
            s.set(Tab::kQuantity, "2");
            s.click(Tab::kVertical);
            s.check(Tab::kDividers, 1);
            s.set(Tab::kValues, c.typed);
            s.click(Tab::kNew);
            EXPECT_EQ(c.children, Children(root));
            EXPECT_EQ(c.unit, root->GetSizeUnit());
            EXPECT_EQ(c.count, tab.GetDivisionCount());
            s.cancel();
        });
    }
}

// Doors side by side with no divider between them: a door whose hinge edge meets the next door has nothing
// to hang on, so it hangs on its other edge, on the carcass side; a door between two others stays as it is.
// Beside a partition every door keeps the favourite's side.
TEST_F(FrontDivisionTabTest, DoorsSideBySideWithoutDividersHangOnTheEdgeThatHasABoard)
{
    // Three doors hinged 'l' become "llr": the first already hangs on the carcass side, the middle
    // one stays, and the last would meet its neighbour and turns to 'r'. Hinged 'r' it is the
    // first that turns, giving "lrr". The rows with dividers keep the favourite's side for both
    // doors.
    const struct {
        int dividers, count;
        char hinge;            // the door favourite's side
        const char* expected;  // the doors' sides from the left
    } cases[] = {
        {Tab::kNoDividers, 2, 'l', "lr"}, {Tab::kNoDividers, 2, 'r', "lr"}, {Tab::kNoDividers, 3, 'l', "llr"},
        {Tab::kNoDividers, 3, 'r', "lrr"}, {Tab::kDividers, 2, 'l', "ll"}, {Tab::kDoubleDividers, 2, 'r', "rr"},
    };
    for (const auto& c : cases) {
        // Door favourites hinged left and right (the side a number, 1 left, 2 right).
        WriteFileBytes(Resources() / "Favorites" / "Doors" / "Hinged left.txt", "Beschlagseite:1\r\n");
        // Both favourites must be on disk before the dialog opens, because the script picks them
        // from the popup by file name without the extension.
        WriteFileBytes(Resources() / "Favorites" / "Doors" / "Hinged right.txt", "Beschlagseite:2\r\n");
        FrontNode* root = Layout("", 1000, 720);
        Run(root, [&](ui::Session& s, FrontEditDialogLW& editor, Tab&) {
            Select(editor, root);
            s.set(Tab::kQuantity, std::to_string(c.count).c_str());
            s.click(Tab::kVertical);
            s.click(c.dividers);
            s.check(Tab::kDoor, 1);
            s.select(Tab::kDoorPopup, c.hinge == 'r' ? "Hinged right" : "Hinged left");
            s.click(Tab::kNew);
            std::string sides;
            // Collects the sides from left to right. A child without a door adds '-', so a missing
            // door makes the comparison fail instead of just shortening the string.
            for (const FrontNode* n = root->GetFirstChild(); n; n = n->GetNextSibling())
                sides += n->HasDoor() ? n->Door().GetHingeSide() : '-';
            EXPECT_EQ(c.expected, sides) << c.count << " doors, divider radio " << c.dividers << ", hinged " << c.hinge;
            if (c.dividers == Tab::kNoDividers && c.count == 2 && c.hinge == 'l') {
                // A door added to the row by Edit: the new last one hangs on the right side; the one before
                // it, now between two doors, stays.
                s.set(Tab::kQuantity, "3");
                // One value for each of the three columns, matching the new quantity.
                s.set(Tab::kValues, "0 0 0");
                s.click(Tab::kEdit);
                sides.clear();
                for (const FrontNode* n = root->GetFirstChild(); n; n = n->GetNextSibling())
                    sides += n->HasDoor() ? n->Door().GetHingeSide() : '-';
                // This differs from three new doors hinged 'l', which give "llr". The second door
                // was turned to 'r' while it was the last of two, and Edit does not turn it back
                // once it stands between two others.
                EXPECT_EQ("lrr", sides) << "a third door added by Edit";
            }
            s.cancel();
        });
    }
}

TEST_F(FrontDivisionTabTest, EditKeepsAsManyChildrenAsValuesAndADirectionChangeRenewsTheDividers)
{
    FrontNode* root = Layout("", 1000, 720);
    Run(root, [&](ui::Session& s, FrontEditDialogLW& editor, Tab&) {
        Select(editor, root);
        // The values are left as the page fills them; this test needs three children, not
        // particular sizes.
        s.set(Tab::kQuantity, "3");
        s.click(Tab::kVertical);
        s.click(Tab::kNew);
        ASSERT_EQ(3, Children(root));
        // The last kept child's own division goes with the surplus.
        FrontNode* second = root->GetSecondChild();
        // The second child gets a division of its own, which must disappear when it becomes the
        // last one kept.
        second->AddChild("0", Model());
        second->AddChild("0", Model());
        // The record is tied to the id of the third child, the one the next Edit removes. If the
        // record stayed behind, it would refer to a node that no longer exists.
        Fittings().Add(Record(kCodeFAUF, root->GetLastChild()->GetId(), 'l', 6));
        s.set(Tab::kQuantity, "2");
        s.set(Tab::kValues, "200 0");
        s.click(Tab::kEdit);
        // The walked count and the node's own count are both checked, so a child that was unlinked
        // but is still counted would be noticed.
        ASSERT_EQ(2, Children(root));
        EXPECT_EQ(2, root->GetChildCount());
        EXPECT_EQ(nullptr, root->GetSecondChild()->GetFirstChild());
        EXPECT_EQ(0, Fittings().GetCount()) << "the removed child's records go with it";
        EXPECT_STREQ("200", root->GetFirstChild()->GetSizeText());

        // A change of direction renews the dividers and their front-division records of kinds 0-16.
        Fittings().Add(Record(kCodeFAUF, root->GetSecondChild()->GetId(), 'l', 3));
        // Two records on the same divider tell what a renewal removes: the one of kind 3 goes with
        // the old divider, the one of kind 13 remains and is the single record found below.
        Fittings().Add(Record(kCodeFAUF, root->GetSecondChild()->GetId(), 'l', 13));
        // The divider radios of a divided node stay as they are: shelves.
        s.click(Tab::kHorizontal);
        // Edit, unlike New, changes the existing division without asking first. Both children
        // stay, but the divider between them is replaced by a shelf, so the second child's letter
        // becomes 'E'.
        s.click(Tab::kEdit);
        EXPECT_EQ('H', root->GetOrientation());
        EXPECT_EQ('E', root->GetSecondChild()->GetKindLetter());
        EXPECT_EQ(1, Fittings().GetCount());
        EXPECT_EQ(13, Fittings().GetAt(0)->GetFittingKind());
        EXPECT_TRUE(s.enabled(Tab::kGrid)) << "horizontal and divided";
        s.ok();
    });
}

TEST_F(FrontDivisionTabTest, GridWithoutHoleRowAndTheInheritedGapsAndLayers)
{
    // At 600 x 720 the front is higher than wide, so New divides it horizontally without a click
    // on the direction. The grid button needs that, as it is disabled for vertical divisions.
    FrontNode* root = Layout("", 600, 720);
    Run(root, [&](ui::Session& s, FrontEditDialogLW& editor, Tab& tab) {
        Select(editor, root);
        s.set(Tab::kQuantity, "2");
        s.click(Tab::kNew);
        ASSERT_EQ(2, Children(root));
        s.click(Tab::kGrid);
        EXPECT_STREQ("0", root->GetFirstChild()->GetSizeText()) << "nothing moves without a hole row";
        // The whole list is searched, since other alerts may stand before or after the one about
        // the drilling grid.
        bool told = false;
        for (const AlertRecord& r : alerts().Records())
            told = told || std::string(r.text.bytes()).find("drilling grid") != std::string::npos;
        EXPECT_TRUE(told);

        // Gaps of a child of a horizontal division: the first child's bottom gap is the parent's, the
        // last's top gap the parent's; between them half the middle gap.
        root->SetFrontDimensionFlag(true);
        // The five values differ, so a gap taken from the wrong place is likely to show. The first
        // child's bottom gap of 5 is taken over unchanged, and its top gap of 3 is half of the
        // middle gap, 6 / 2.
        const double gaps[5] = {2, 3, 4, 5, 6};
        root->SetFrontGaps(gaps);
        // The gaps must be set on the root before this, because selecting the child is what makes
        // the page take them over.
        Select(editor, root->GetFirstChild());
        s.check(Tab::kFrontMeasure, 1);
        EXPECT_EQ("5", std::string(s.text(Tab::kGapBottom).bytes()));
        EXPECT_EQ("3", std::string(s.text(Tab::kGapTop).bytes()));
        EXPECT_EQ(std::string(s.text(Tab::kCentres).bytes()), "Face mounted");

        const FrontDrawStyle layers = tab.GetLayers();
        // The complete set of bits is compared, so a layer that is missing and one that is added
        // both fail.
        EXPECT_EQ(6216 | 8192 | 16384 | 32768 | 65536 | 1048576, layers.bits);
        // One style object goes through all three calls on purpose. The second call has to set the
        // colour code back to 0, and the third has to bring the pen width from 3 down to 1, so
        // AdjustStyle may not rely on being given a new style.
        FrontDrawStyle style;
        tab.AdjustStyle(style, 1);
        EXPECT_EQ(1, style.colourCode);
        EXPECT_EQ(0, style.penWidth);
        tab.AdjustStyle(style, 4096);
        EXPECT_EQ(0, style.colourCode);
        EXPECT_EQ(3, style.penWidth);
        EXPECT_EQ(1, style.lineStyle);
        tab.AdjustStyle(style, 2);
        EXPECT_EQ(1, style.penWidth);
        s.cancel();
    });
}

TEST_F(FrontDivisionTabTest, ThePickedCornerAppendsItsValueAndSelectsAbsolute)
{
    FrontNode* root = Layout("", 1000, 720);
    Run(root, [&](ui::Session& s, FrontEditDialogLW& editor, Tab&) {
        Select(editor, root);
        // Equal is chosen first so that the change to Absolute after picking the corner can be
        // seen.
        s.click(Tab::kEqual);
        // The second script has to be queued before EditCorner is called, because that call opens
        // the corner dialog and comes back after it has closed.
        fUi->driver().expect("FAEckDlgNew", [&](ui::Session& corner) {
            EXPECT_FALSE(corner.visible(FAEckDlgNew::kBisecting));
            EXPECT_EQ(1, corner.checked(FAEckDlgNew::kOuter));
            // Each material side, outer or inner, has pictures of its own: each of the four differs from
            // the same picture of every other choice.
            std::set<std::string> seen[4];
            // Three sides with two faces make six choices. Each of the four picture positions has
            // its own set, and an insert that finds its text already there means that two choices
            // show the same picture.
            for (int side : {int(FAEckDlgNew::kCentre), int(FAEckDlgNew::kLeftTop), int(FAEckDlgNew::kRightBottom)})
                for (int face : {int(FAEckDlgNew::kOuter), int(FAEckDlgNew::kInner)}) {
                    corner.click(side).click(face);
                    size_t picture = 0;
                    for (const ui::DrawOp& op : corner.paint()) {
                        const std::string text = op.text.c_str();
                        // Only drawn bitmaps count as pictures, and the limit of 4 keeps the index
                        // inside the array. Too few pictures are caught by the count after the
                        // loop.
                        if (text.rfind("bitmap:", 0) == 0 && picture < 4) {
                            EXPECT_TRUE(seen[picture++].insert(text).second) << side << " " << face << ": " << text;
                        }
                    }
                    EXPECT_EQ(4u, picture);
                }
            // The loop ends on the last side with the inner face. The initial choice is restored
            // so that the value handed back is that of a centred outer corner.
            corner.click(FAEckDlgNew::kCentre).click(FAEckDlgNew::kOuter);
            corner.ok();
        });
        const Extended2DPoly o = root->GetOutline();
        // The picked point is the corner at the largest x and smallest y of an outline 1000 wide,
        // which is why 1000 turns up among the values. The check for "nan" makes sure the corner
        // calculation stayed finite.
        editor.EditCorner(WorldPt{o.GetMaxX(), o.GetMinY()});
        EXPECT_EQ(1, s.checked(Tab::kAbsolute));
        EXPECT_EQ(0, s.checked(Tab::kEqual));
        EXPECT_EQ(1, s.checked(Tab::kCentres));
        const std::string values = s.text(Tab::kValues).bytes();
        EXPECT_EQ(std::string::npos, values.find("nan")) << values;
        EXPECT_NE(std::string::npos, values.find("1000")) << values;
        s.cancel();
    });
}

TEST_F(FrontDivisionTabTest, FeetAndInchValuesWithoutSemicolonsAndAFailedLayoutLeaveNoDivision)
{
    FrontNode* root = Layout("", 1000, 720);
    Run(root, [&](ui::Session& s, FrontEditDialogLW& editor, Tab&) {
        Select(editor, root);
        s.set(Tab::kQuantity, "2");
        // Percentages over 100 cannot be laid out.
        s.click(Tab::kPercentage);
        // 60 + 60 = 120 percent is more than the whole. The layout fails, and New must take back
        // the children it had added, so the node ends up undivided and not half built.
        s.set(Tab::kValues, "60 60");
        s.click(Tab::kNew);
        bool failed = false;
        for (const AlertRecord& r : alerts().Records())
            failed = failed || std::string(r.text.bytes()).find("calculating the segments") != std::string::npos;
        EXPECT_TRUE(failed);
        EXPECT_EQ(nullptr, root->GetFirstChild());

        // Cleared so that the last alert below is sure to come from the second attempt and not
        // from the failed percentages.
        alerts().ClearRecords();
        // With feet and inches a single measure may itself contain a space, so "10 20" cannot be
        // split reliably. The page asks for another separator and divides nothing.
        host().units().units.style = 2;
        host().units().units.unitMark = "\"";
        s.set(Tab::kQuantity, "2");
        s.click(Tab::kAbsolute);
        s.set(Tab::kValues, "10 20");
        s.click(Tab::kNew);
        // An assertion and not an expectation, because back() in the next check needs at least one
        // record.
        ASSERT_FALSE(alerts().Records().empty());
        EXPECT_NE(std::string::npos, std::string(alerts().Records().back().text.bytes()).find("separate values entered in Feet"));
        EXPECT_EQ(nullptr, root->GetFirstChild());
        // The units go back to millimetres while the dialog is still open, so closing it works
        // with the same units as opening it did.
        host().units().units.style = 0;
        host().units().units.unitMark = "mm";
        s.cancel();
    });
}

// The editor's own items and each page a user reaches on a front of two doors 300 wide in a unit of 720 x
// 560 with boards of 19, the first door selected: its segment page shows its inside and front measures.
TEST_F(FrontDivisionTabTest, EachPageLooksAsPinnedOnAFrontOfTwoDoors)
{
    // Two columns of 300 fill the width of 600. On the segment page the first door's inside
    // measures are 300 - 2 * 19 = 262 by 720 - 2 * 19 = 682, while its front measures stay at the
    // full 300 x 720.
    FrontNode* root = Layout("V mm rm [1 'a'] 300 (T ba 3 NDP 2 ) : RW [2 'b'] 300 (T ba 3 NDP 2 )", 600, 720);
    // Each listing has one line per control: id, type, left, top, right and bottom, then its text
    // and state, with [x] for checked. Hidden and disabled controls are listed too, so one that
    // begins to show or loses its lock also fails. The selected segment is a door and no board, so
    // the element and material pages show the request to select a partition or shelf and hide most
    // other controls.
    const struct {
        int page;
        const char* items;
    } pages[] = {
        {FrontEditDialogLW::kPageDivision, R"(8210 static 0,0,7,7
6481 static 10,12,95,28 "Quantity:"
6482 edit 100,8,160,30 "0"
7045 button 180,8,250,32 "New" disabled
7233 button 255,8,325,32 "Edit" disabled
7707 button 330,8,405,32 "Delete" disabled
6513 static 10,42,95,58 "Divide by:"
6515 edit 100,38,405,60
11007 static 100,64,240,80 "separates values"
9178 picture 245,62,405,82
7488 button 10,90,105,110 "Equal"
7487 button 108,90,203,110 "Absolute" [x]
7492 button 206,90,306,110 "Proportional"
7491 button 309,90,409,110 "Percentage"
7489 button 10,134,28,152 [x]
7490 picture 32,120,76,164
7493 button 100,134,118,152
7494 picture 122,120,166,164
10195 button 372,126,404,158 disabled
9599 button 10,186,28,204 [x] disabled hidden
8061 picture 31,172,75,216
7545 button 100,186,118,204 disabled hidden
8058 picture 122,172,166,216
10298 button 190,186,208,204 disabled hidden
8153 picture 212,172,256,216
9955 button 280,186,298,204 disabled hidden
8063 picture 302,172,346,216
7999 button 10,238,28,256 [x]
8059 picture 32,224,76,268
9179 button 100,238,118,256
8060 picture 122,224,166,268
9954 button 190,238,208,256
8062 picture 212,224,256,268
8652 group 10,276,410,382 "Front for new segments"
7743 button 20,298,38,316 disabled
8214 picture 42,292,70,320
7755 combo 80,296,400,316 "'None'" entries 6 "'None'" disabled
7772 button 20,326,38,344 disabled
8215 picture 42,320,70,348
7791 combo 80,324,400,344 "'None'" entries 5 "'None'" disabled
7773 button 20,354,38,372 disabled
8216 picture 42,348,70,376
7792 combo 80,352,400,372 "'None'" entries 5 "'None'" disabled
9446 button 10,392,160,412 "Inside measures"
10233 button 10,414,160,434 "Centers" [x]
8697 button 10,438,160,458 "Front"
9554 picture 170,390,280,436
9523 edit 170,440,214,462 "0" disabled
9529 edit 218,440,262,462 "0" disabled
9528 edit 266,440,310,462 "0" disabled
9530 edit 314,440,358,462 "0" disabled
9420 edit 362,440,406,462 "0" disabled
7691 edit 300,392,360,414 hidden
)"},
        {FrontEditDialogLW::kPageFront, R"(7743 button 10,12,28,30 [x]
7741 button 32,8,64,34
7755 combo 72,10,407,30 "'None'" entries 6 "'None'"
7772 button 10,44,28,62
7771 button 32,40,64,66 disabled
7791 combo 72,42,407,62 "'None'" entries 5 "'None'" disabled
7773 button 10,76,28,94
7774 button 32,72,64,98 disabled
7792 combo 72,74,407,94 "'None'" entries 5 "'None'" disabled
8883 static 10,110,250,126 "Available handles in "
8887 tree 10,130,250,380
8885 picture 262,130,404,272
9910 button 10,388,130,412 "Others..."
7475 picture 262,280,322,320 hidden
6409 picture 330,280,390,320 hidden
8154 static 262,280,263,281 hidden
10872 button 262,328,280,346 [x]
10870 button 262,410,280,428
9967 edit 284,326,404,348 "0"
9969 edit 284,354,404,376 "0"
9966 edit 284,408,404,430 "0"
)"},
        {FrontEditDialogLW::kPageElement, R"(10322 static 0,0,1,1
7050 combo 10,10,210,30 "'None'" entries 1 "'None'" disabled hidden
10502 static 10,40,410,60 "Select a partition or shelf to edit its properties."
10487 picture 230,8,400,128
6617 edit 110,40,180,62 "0" disabled hidden
10451 edit 110,40,180,62 "0" disabled hidden
10469 edit 190,40,260,62 "0" hidden
6604 edit 110,68,180,90 "0" hidden
10369 edit 190,68,260,90 "0" hidden
6599 button 10,100,28,118 [x] disabled hidden
6597 button 10,124,28,142 disabled hidden
10367 button 40,100,58,118 [x] disabled hidden
10365 button 40,124,58,142 disabled hidden
6598 edit 110,96,180,118 "0" disabled hidden
6595 edit 110,122,180,144 "0" disabled hidden
10364 edit 190,122,260,144 "0" disabled hidden
10463 edit 190,96,260,118 "0" hidden
10844 edit 110,150,180,172 "0" hidden
10843 edit 190,150,260,172 "0" hidden
8338 edit 110,178,180,200 "0" disabled hidden
8339 picture 190,176,220,202
10256 button 10,210,28,228 [x] disabled hidden
10252 button 90,210,108,228 disabled hidden
10748 button 170,210,188,228 disabled hidden
10257 picture 30,200,70,240
10253 picture 110,200,150,240
10749 picture 190,200,230,240
9905 picture 30,244,70,284
9904 picture 110,244,150,284
9907 picture 190,244,230,284
10490 button 10,300,28,318 [x] hidden
10488 button 90,300,108,318 hidden
6988 picture 30,290,70,330
6987 picture 110,290,150,330
10493 picture 190,290,230,330
10492 picture 240,290,280,330
10329 button 10,340,28,358 [x] hidden
10327 button 90,340,108,358 hidden
10328 picture 30,334,70,374
10326 picture 110,334,150,374
7290 edit 260,180,300,202 "0" hidden
7292 edit 310,180,350,202 "0" hidden
7288 edit 360,180,400,202 "0" hidden
8804 picture 260,150,300,176
6920 picture 260,210,320,270
6926 picture 330,210,390,270
6923 picture 260,280,320,340
6929 picture 330,280,390,340
10869 button 330,130,362,156 hidden
7761 button 370,130,402,156 hidden
9850 button 10,390,140,414 "Construction..." hidden
9884 combo 150,390,405,410 "Door" entries 70 "Door" hidden
)"},
        {FrontEditDialogLW::kPageSegment, R"(9709 group 4,4,414,84 "Accessory"
4231 button 14,24,54,64
10235 static 64,26,404,44
10236 static 64,48,404,66
10255 group 4,90,414,220 "Element"
7279 static 14,110,404,130 "Select a segment to edit its properties." hidden
8908 button 14,110,204,130 "Back" [x] disabled
8978 button 214,110,404,130 "Grid drilling" [x] hidden
8980 button 14,136,204,156 "Groove resp. rabbet" [x] disabled
8973 button 214,136,404,156 "Top case shelf" [x] disabled
8974 button 14,162,204,182 "Bottom case shelf" [x] disabled
8982 button 214,162,404,182 "Plinth" [x] disabled
9708 group 4,226,414,306 "Part 1 / 2"
9447 static 14,246,134,264 "Inside measures:"
8686 static 140,246,210,264 "262"
10037 static 212,246,224,264 "x"
8641 static 226,246,296,264 "682"
10039 static 298,246,310,264 "x"
8642 static 312,246,382,264 "560"
8698 static 14,272,134,290 "Front:"
8685 static 140,272,210,290 "300"
10040 static 212,272,224,290 "x"
8640 static 226,272,296,290 "720"
9710 group 4,312,414,432 "Cut-out Sides"
6526 edit 14,340,84,362 "0"
6525 edit 14,372,84,394 "0"
6384 picture 120,330,280,420
10126 static 0,0,1,1
)"},
        {FrontEditDialogLW::kPageMaterial, R"(9768 group 4,4,414,74 "Board" hidden
9715 static 40,22,190,40 "Article no.:" hidden
9713 static 200,22,420,40 hidden
9733 static 40,46,190,64 "Description:" hidden
9734 static 200,46,420,64 hidden
9714 picture 14,22,34,42
9716 group 4,80,414,220 "Finish" hidden
9721 static 40,98,190,116 "Inner covering:" hidden
9722 static 200,98,420,116 hidden
9718 static 40,122,190,140 "Outer covering:" hidden
9719 static 200,122,420,140 hidden
9725 static 40,146,190,164 "Finishing step 1:" hidden
9729 static 200,146,420,164 hidden
9726 static 40,170,190,188 "Finishing step 2:" hidden
9731 static 200,170,420,188 hidden
9724 static 40,194,190,212 "Finishing step 3:" hidden
9727 static 200,194,420,212 hidden
9723 picture 14,98,34,118
9720 picture 14,122,34,142
9730 picture 14,146,34,166
9732 picture 14,170,34,190
9728 picture 14,194,34,214
9751 static 40,230,100,248 "Edge" hidden
9764 static 104,230,194,248 "Front:" hidden
9765 static 200,230,400,248 hidden
9766 picture 14,230,34,250
9752 static 40,254,100,272 "Edge" hidden
9755 static 104,254,194,272 "Back:" hidden
9756 static 200,254,400,272 hidden
9757 picture 14,254,34,274
9753 static 40,278,100,296 "Edge" hidden
9758 static 104,278,194,296 "Top:" hidden
9759 static 200,278,400,296 hidden
9760 picture 14,278,34,298
9754 static 40,302,100,320 "Edge" hidden
9761 static 104,302,194,320 "Bottom:" hidden
9762 static 200,302,400,320 hidden
9763 picture 14,302,34,322
9856 button 14,340,144,364 "Construction..." hidden
9772 static 14,10,404,30 "Select a partition or shelf to edit its properties."
9884 combo 150,340,405,360 "Door" entries 70 "Door" hidden
7062 static 0,0,1,1
)"},
        {FrontEditDialogLW::kPageFittings, R"(6574 static 0,0,1,1 hidden
10478 button 10,12,28,30 disabled
10477 button 32,8,64,34 disabled
10358 static 72,8,402,24 "No clothes rail assigned" disabled hidden
10359 static 72,26,402,42 disabled hidden
6885 button 10,56,42,82
6884 static 50,56,400,92 "No fitting assigned"
6408 static 10,98,130,114 "Offset door edges:"
6410 edit 130,96,330,118 disabled
10847 button 340,94,372,120 disabled
6888 button 10,128,42,154
6886 static 50,128,400,164 "No fitting assigned"
6409 static 10,170,130,186 "Offset door edges:"
6411 edit 130,168,330,190 disabled
10848 button 340,166,372,192 disabled
6887 button 10,200,42,226 hidden
10952 picture 10,10,70,50 hidden
10954 picture 74,10,134,50 hidden
10933 button 10,54,42,80 hidden
10934 static 46,54,146,90 "No fitting assigned" hidden
10932 edit 10,94,90,116 "0" hidden
10948 picture 11,130,71,170 hidden
10950 picture 72,130,132,170 hidden
10936 button 10,174,42,200 hidden
10938 static 46,174,146,210 "No fitting assigned" hidden
10926 edit 10,214,90,236 "0" hidden
10940 picture 150,10,260,240 hidden
10960 picture 277,10,337,50 hidden
10962 picture 339,11,399,51 hidden
10974 button 276,54,308,80 hidden
10975 static 312,54,412,90 "No fitting assigned" hidden
10973 edit 276,94,356,116 "0" hidden
10956 picture 275,131,335,171 hidden
10958 picture 338,130,398,170 hidden
10976 button 276,174,308,200 hidden
10977 static 312,174,412,210 "No fitting assigned" hidden
10968 edit 276,214,356,236 "0" hidden
6575 picture 10,10,130,90 hidden
8047 button 10,100,130,124 "Fittings..." hidden
8049 static 140,100,410,180 "No fitting assigned" hidden
6568 picture 10,10,110,70 disabled hidden
10919 button 10,76,130,100 "Connectors..." disabled hidden
10917 static 10,104,200,140 "No fitting assigned" disabled hidden
10912 edit 10,144,90,166 "0" disabled hidden
6571 picture 220,10,320,70 disabled hidden
10921 button 220,76,340,100 "Connectors..." disabled hidden
10918 static 220,104,410,140 "No fitting assigned" disabled hidden
10913 edit 220,144,300,166 "0" disabled hidden
7316 button 10,250,310,274 disabled hidden
6372 static 10,300,130,316 "Show"
10611 button 10,322,200,340 "Connectors" [x]
10602 button 10,344,200,362 "Hinges" [x]
10601 button 10,366,200,384 "Sliders" [x]
10610 button 210,322,400,340 "Clothes Rails" [x]
10605 button 210,344,400,362 "Handles/Locks" [x]
10612 button 210,366,400,384 "Filling clip" [x]
)"},
        {FrontEditDialogLW::kPageFaceFrame, R"(-1 group 4,4,414,304
8975 button 10,14,210,34 "Face frame" disabled
8280 edit 110,50,180,72 "60" disabled hidden
8327 edit 110,80,180,102 "0" disabled hidden
8334 edit 110,110,180,132 "0" disabled hidden
8286 edit 110,50,180,72 "60" disabled
8328 edit 110,80,180,102 "0" disabled
8337 edit 110,110,180,132 "0" disabled
8313 picture 220,50,380,170 disabled
8325 picture 220,50,380,170
7061 static 0,0,1,1
)"},
    };
    Run(root, [&](ui::Session& s, FrontEditDialogLW& editor, Tab&) {
        // The selection comes before any listing is taken, as it decides which controls the pages
        // show and enable.
        Select(editor, root->GetFirstChild());
        // The editor's own items are compared before the loop switches pages, because the tab
        // control's line names the current page, "Division".
        EXPECT_EQ(OwnItemLayout(*s.window()), R"(8209 static 0,0,7,7
10995 static 10,12,70,28 "Favorite:"
8696 combo 75,10,295,30 "'None'" entries 5 "'None'"
10458 button 300,8,324,32
7389 button 340,8,364,32
7318 button 368,8,392,32
10040 button 396,8,420,32 disabled
10868 button 430,8,454,32
11038 button 470,8,494,32
11039 button 498,8,522,32 disabled
11037 static 530,12,590,28 "100%"
8684 static 10,40,530,520
10883 scrollbar 532,40,548,520 disabled
8960 scrollbar 10,522,530,538 disabled
8638 tab 560,40,990,540 entries 7 "Division"
6576 group 10,548,710,632 "Description"
8998 static 20,566,700,626 "Move your pointing device over the controls to display a short help text."
8021 button 720,556,850,582 "Preferences..."
8631 button 860,552,892,584
1 button 780,604,875,630 "OK"
2 button 885,604,980,630 "Cancel"
)");
        for (const auto& p : pages) {
            SCOPED_TRACE(p.page);
            s.tab(FrontEditDialogLW::kTabs, p.page);
            // Makes sure the switch really happened before the listing is compared; otherwise a
            // page the user cannot open could still pass.
            ASSERT_EQ(s.control(FrontEditDialogLW::kTabs)->current, p.page) << "the page is not reachable";
            EXPECT_EQ(PageLayout(*s.control(FrontEditDialogLW::kTabs), size_t(p.page)), p.items);
        }
        s.cancel();
    });
}

}  // namespace
