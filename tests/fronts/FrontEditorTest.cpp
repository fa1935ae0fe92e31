/*
 * Exercises the front editor in two ways: directly on a FrontEditController, with pixel positions
 * and zoom, and through a modal FrontEditDialogLW whose clicks, keys and choices come from a
 * scripted ui::Driver session. Tests build a tree of FrontNodes, mostly by parsing a front code
 * through the unit, then act on it and read back the tree, the fitting records, the selection or
 * the alerts. The fixture holds the 600 x 720 outline and the user interface that these steps
 * share. A driver expectation has to be registered before the call that opens the dialog or menu,
 * because that call runs the callback before it returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrontTreeFixture.h"
#include "fittings/lists/FrontSnapshot.h"
#include "fronts/division/EditPopups.h"
#include "core/text/ResourceStrings.h"
#include "fronts/division/FrontElement.h"
#include "geometry/Extended2DPoly.h"
#include "ui/Driver.h"
#include "ui/UserInterface.h"
#include "unitdialogs/fronteditor/CFELWDialogTab.h"
#include "unitdialogs/fronteditor/CFELWFrontTab.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"
#include "unitdialogs/fronteditor/FrontEditController.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

namespace {

// Two columns of a 600 x 720 front: the left 300 wide with a door, the right one empty.
constexpr const char* kTwoColumns = "V mm rm RW RW [1 'Left'] 300 : RW RW [2 'Right'] 0";

// Adds a scripted user interface and a rectangular outline to the tree fixture. Nodes belong to
// the model, so the raw FrontNode pointers in the tests are borrowed and must not be deleted.
class FrontEditorTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first: host() and unit, used below, come from it.
        FrontTreeFixture::SetUp();
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, 600, 720, 560);
    }
    void TearDown() override
    {
        // Finish hands back the driver's complaints as text, and turning them into test failures
        // makes an unmet expectation visible even if the test body passed. It must be read before
        // the interface is destroyed, and the interface goes before the base fixture, the reverse
        // of SetUp.
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        fUi.reset();
        FrontTreeFixture::TearDown();
    }

    // The unit's front laid out from the code; the model owns the tree.
    FrontNode* Layout(const char* code)
    {
        unit->SetFrontCode(TXString(code), false);
        // LayoutFront takes a pointer to a polygon it may write to. Handing it a copy keeps the
        // fixture's outline as SetUp made it, so that Attach and RunEditor can still use it
        // afterwards.
        Extended2DPoly copy = outline;
        // A non-fatal check: on a failed layout the test is marked as failed but goes on with
        // whatever root the model has.
        EXPECT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        return Model()->GetRootNode();
    }
    // The controller on a drawing control of 620 x 740 pixels at the origin: scale 1, the unit's
    // bottom-left corner at pixel (10, 730).
    void Attach(FrontEditController& c, FrontNode* root, const ui::Rect& control = ui::Rect{0, 0, 620, 740})
    {
        // The unit and tree are set before the view, since the fit scale depends on both the
        // outline and the control. Here 620 - 600 and 740 - 720 leave 20 pixels, a margin of 10 on
        // each side, hence the scale of 1 that the pixel sums in the tests rely on.
        c.Init(unit.get(), root, &outline);
        c.AttachView(nullptr, control);
    }
    static std::string Code(FrontNode* node, CabinetUnit* unit)
    {
        TXString code;
        node->WriteFrontCode(code, unit);
        return code.c_str();
    }
    // Runs the editor on the root with the callback driving it; answers the dialog's result.
    int RunEditor(FrontNode* root, const std::function<void(ui::Session&, FrontEditDialogLW&)>& drive)
    {
        // The callback needs the dialog, but the expectation must exist before DoModal runs. The
        // pointer is therefore captured by reference while still null and filled in once the
        // dialog is constructed. Captured by value it would stay null. The references stay valid
        // because DoModal returns before this function does.
        FrontEditDialogLW* running = nullptr;
        fUi->driver().expect("FrontEditDialogLW", [&](ui::Session& s) { drive(s, *running); });
        FrontEditDialogLW dialog(nullptr, nullptr, root, &outline, unit.get());
        running = &dialog;
        // The tests read 1 as closed by OK and 2 as closed by Cancel.
        return int(dialog.DoModal());
    }
    ui::Driver& Driver() { return fUi->driver(); }

    Extended2DPoly outline;

private:
    std::unique_ptr<ui::UserInterface> fUi;
};

// On a node of 400 x 800 the quarter lines lie at x 100 and 300 and at y 200 and 600. Zones run
// clockwise from 0 at the top left to 7 at the middle left, with 8 in the centre. A point exactly
// on a line belongs to the outer zone: x 100 gives 7, while 100.01 already gives 8. Since y grows
// upwards, (0, 0) is the bottom left, zone 6.
TEST_F(FrontEditorTest, ClickZonesTakeTheQuarterLinesIntoTheOuterColumnsAndRows)
{
    FrontNode* root = MakeRoot(400, 800, 'V');
    struct Case {
        double x, y;
        int zone;
    };
    for (const Case& c : {Case{100, 400, 7}, Case{100.01, 400, 8}, Case{300, 400, 3}, Case{200, 200, 5},
                          Case{200, 600, 1}, Case{0, 0, 6}, Case{400, 800, 2}, Case{0, 800, 0}, Case{400, 0, 4}})
        EXPECT_EQ(c.zone, FrontEditController::GetClickZone(root, WorldPt{c.x, c.y})) << c.x << "," << c.y;
    // Without a node there is no zone, and -1 cannot be mistaken for the top left zone 0.
    EXPECT_EQ(-1, FrontEditController::GetClickZone(nullptr, WorldPt{0, 0}));
}

TEST_F(FrontEditorTest, FitScaleZoomAndViewMapping)
{
    FrontNode* root = Layout(kTwoColumns);
    FrontEditController c;
    Attach(c, root);
    EXPECT_DOUBLE_EQ(1.0, c.GetFitScale());
    EXPECT_EQ(0, c.GetHorizontalScrollMax());
    // The unit's top-left corner stays in place at zoom 3 with offsets 0.
    WorldPt topLeft{0, 720};
    // Both calls change the point in place and build on each other: ScalePoint applies the scale,
    // then ToDevice turns the result into pixels. For (0, 720) at scale 1 the pixel is (10, 730 -
    // 720) = (10, 10).
    c.ScalePoint(topLeft);
    c.ToDevice(topLeft);
    EXPECT_DOUBLE_EQ(10, topLeft.x);
    EXPECT_DOUBLE_EQ(10, topLeft.y);
    EXPECT_TRUE(c.ZoomIn());
    EXPECT_TRUE(c.ZoomIn());
    EXPECT_EQ(3, c.GetZoom());
    // The scroll range is the part of the enlarged drawing beyond its fitted size, (zoom - 1) x
    // the fitted size: 2 x 600 = 1200 across and 2 x 720 = 1440 down.
    EXPECT_EQ(1200, c.GetHorizontalScrollMax());
    EXPECT_EQ(1440, c.GetVerticalScrollMax());
    WorldPt zoomed{0, 720};
    c.ScalePoint(zoomed);
    c.ToDevice(zoomed);
    EXPECT_DOUBLE_EQ(10, zoomed.x);
    EXPECT_DOUBLE_EQ(10, zoomed.y);
    WorldPt m;
    // The way back from pixel to model. Pixel x 460 lies 450 from the view's corner, and 450 / 3
    // gives 150. Pixel y 10 is the top edge, so y is 720. ASSERT stops here on failure, as m would
    // hold nothing worth comparing.
    ASSERT_TRUE(c.ScreenToModel(ui::Point{10 + 150 * 3, 10}, m));
    EXPECT_DOUBLE_EQ(150, m.x);
    EXPECT_DOUBLE_EQ(720, m.y);

    // Back at 1 the offsets are 0; zoom out at 1 changes nothing.
    c.SetHorizontalOffset(300);
    c.SetVerticalOffset(200);
    // Three calls from zoom 3: the first two lead to 2 and 1, the third is the one that must
    // change nothing. The offsets set above would lie outside the empty scroll range at zoom 1, so
    // they have to be dropped on the way.
    c.ZoomOut();
    c.ZoomOut();
    c.ZoomOut();
    EXPECT_EQ(1, c.GetZoom());
    EXPECT_EQ(0, c.GetHorizontalOffset());
    EXPECT_EQ(0, c.GetVerticalOffset());
}

TEST_F(FrontEditorTest, ZoomInStopsBeforeTheScrollRangePassesSixteenBits)
{
    FrontNode* root = Layout(kTwoColumns);
    FrontEditController c;
    Attach(c, root);
    // Fitted height 720 pixels: zoom 46 gives 45 x 720 = 32400, zoom 47 would give 33120.
    while (c.ZoomIn()) {
    }
    EXPECT_EQ(46, c.GetZoom());
    EXPECT_LE(c.GetVerticalScrollMax(), FrontEditController::kScrollLimit);
    EXPECT_EQ(32400, c.GetVerticalScrollMax());
}

TEST_F(FrontEditorTest, ExtentsFitOutlinesOffTheOriginAndNarrowKindZeroOnes)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    FrontEditController c;
    Attach(c, root);
    double minX, maxX, minY, maxY;

    // An outline from y 100 to 500 is fitted by its own height.
    Extended2DPoly raised;
    raised.SetRectangle(600, 400, 1);
    // An edge carries its own start and end point, so both are moved by 100. Moving one of them
    // alone would leave the edges disconnected.
    for (int i = 0; i < raised.GetVertexCount(); ++i) {
        raised.SetStartPoint(i, WorldPt{raised.GetStartPoint(i).x, raised.GetStartPoint(i).y + 100});
        raised.SetEndPoint(i, WorldPt{raised.GetEndPoint(i).x, raised.GetEndPoint(i).y + 100});
    }
    root->SetOutline(raised);
    c.GetExtents(minX, maxX, minY, maxY);
    EXPECT_DOUBLE_EQ(600, maxX);
    // The extents are measured from the outline's own bottom edge: a top at 500 less a bottom at
    // 100 gives 400, and the minimum is 0 rather than 100.
    EXPECT_DOUBLE_EQ(400, maxY);
    EXPECT_DOUBLE_EQ(0, minY);
    c.FitScale();
    // The smaller ratio wins so that both directions fit: the width allows 600 / 600 = 1 and the
    // height 720 / 400 = 1.8, so the scale is 1.
    EXPECT_DOUBLE_EQ(std::min(600.0 / 600, 720.0 / 400), c.GetFitScale());

    // A kind-0 outline narrower than its stored width takes the stored width.
    Extended2DPoly plan(200, 400, 0);
    // The constructor gave a width of 200. The stored width of 800 is the larger one and has to
    // show up as the horizontal extent.
    plan.SetWidth(800);
    root->SetOutline(plan);
    c.GetExtents(minX, maxX, minY, maxY);
    EXPECT_DOUBLE_EQ(800, maxX);

    // Without area: no scale, nothing drawn, every hit the root.
    root->SetOutline(Extended2DPoly(0, 400, 1));
    c.FitScale();
    EXPECT_EQ(0, c.GetFitScale());
    WorldPt m;
    // With a scale of 0 a pixel has no model point, because the mapping would have to divide by
    // the scale. The false result tells callers not to use m.
    EXPECT_FALSE(c.ScreenToModel(ui::Point{50, 50}, m));
    // Clears the selection first, since the root was selected from the start and the check after
    // the click would otherwise prove nothing.
    c.SelectSegment(nullptr, -1);
    c.OnLeftButtonDown(ui::Point{50, 50});
    EXPECT_EQ(root, c.GetSelectedSegment());
    // An outline without corners finds none.
    int kind = 0;
    WorldPt corner;
    root->SetOutline(Extended2DPoly(600, 720, 1));
    EXPECT_TRUE(c.FindNearestCorner(root, WorldPt{10, 10}, kind, corner));
    EXPECT_EQ(0, kind);
    root->SetOutline(Extended2DPoly());
    EXPECT_FALSE(c.FindNearestCorner(root, WorldPt{0, 0}, kind, corner));
}

// Follows one selection through plain clicks and clicks with Alt held. A segment and a divider are
// separate selections: a divider is reached through the segment after it, so clicking the middle
// side yields the right column as element and no segment.
TEST_F(FrontEditorTest, ClicksSelectSegmentsAndDividersAndAltClimbsToTheRoot)
{
    FrontNode* root = Layout(kTwoColumns);
    FrontNode* left = root->GetFirstChild();
    FrontNode* right = root->GetSecondChild();
    FrontEditController c;
    Attach(c, root);
    EXPECT_EQ(root, c.GetSelectedSegment()) << "the root is selected at first";
    // Pixel = (10 + x, 730 - y) at scale 1.
    auto at = [](double x, double y) { return ui::Point{int(10 + x), int(730 - y)}; };
    c.OnLeftButtonDown(at(100, 360));
    EXPECT_EQ(left, c.GetSelectedSegment());
    c.OnLeftButtonDown(at(500, 360));
    EXPECT_EQ(right, c.GetSelectedSegment());

    // The middle side before the right column: the element only.
    const double divider = right->GetExtents().left - 5;
    c.OnLeftButtonDown(at(divider, 360));
    EXPECT_EQ(nullptr, c.GetSelectedSegment());
    EXPECT_EQ(right, c.GetSelectedElement());
    // Alt with no segment selected acts as a plain click.
    env().modifierKeys.option = true;
    c.OnLeftButtonDown(at(100, 360));
    EXPECT_EQ(left, c.GetSelectedSegment());
    c.OnLeftButtonDown(at(100, 360));
    EXPECT_EQ(root, c.GetSelectedSegment());
    c.OnLeftButtonDown(at(100, 360));
    EXPECT_EQ(root, c.GetSelectedSegment()) << "not above the root";
    env().modifierKeys.option = false;
}

TEST_F(FrontEditorTest, CtrlWheelNearTheLeftAndTopEdgesKeepsThoseOffsetsZero)
{
    FrontNode* root = Layout(kTwoColumns);
    FrontEditController c;
    Attach(c, root);
    // 40 units from the left and from the top edge.
    c.ZoomAt(120, ui::Point{10 + 40, 730 - 680});
    EXPECT_EQ(2, c.GetZoom());
    EXPECT_EQ(0, c.GetHorizontalOffset());
    EXPECT_EQ(0, c.GetVerticalOffset());
    // In the middle the point's distance to the view's corner is scrolled.
    c.ResetZoom();
    c.ZoomAt(120, ui::Point{10 + 300, 730 - 360});
    // The pixel lies 310 - 10 = 300 from the view's left edge. At zoom 2 the model point there
    // moves to 600, and scrolling by 300 puts it back under the pointer. Down the view it is 370 -
    // 10 = 360 in the same way.
    EXPECT_EQ(300, c.GetHorizontalOffset());
    EXPECT_EQ(360, c.GetVerticalOffset());
}

// Covers three pairings of locale and file. United States English (0x0409) mirrors the symbol even
// if the file says 0. German (0x0407) does so when the file says 1 and not when the file is
// missing. Init is called again after a change because the setting is taken up there.
TEST_F(FrontEditorTest, DoorTrianglesFollowTheLocaleAndTheFile)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    WriteFileBytes(Configurations() / "Miscellaneous.txt", "DoorTriangle:0\r\n");
    env().locale.userDefaultLocale = 0x0409;
    FrontEditController c;
    c.Init(unit.get(), root);
    EXPECT_TRUE(c.IsOpeningSymbolMirrored()) << "the file cannot switch them off in the United States";
    env().locale.userDefaultLocale = 0x0407;
    std::filesystem::remove(Configurations() / "Miscellaneous.txt");
    c.Init(unit.get(), root);
    EXPECT_FALSE(c.IsOpeningSymbolMirrored());
    WriteFileBytes(Configurations() / "Miscellaneous.txt", "DoorTriangle:1\r\n");
    c.Init(unit.get(), root);
    EXPECT_TRUE(c.IsOpeningSymbolMirrored());
}

TEST_F(FrontEditorTest, TheSnapshotRestoresCodeAndRecordsAndLeavesOthers)
{
    FrontNode* root = Layout(kTwoColumns);
    FrontNode* left = root->GetFirstChild();
    // Gives the left column two rows of its own, so that the snapshot has divisions to restore as
    // well as records.
    left->AddChild("300", Model());
    left->SetOrientation('H');
    left->AddChild(" ", Model());
    root->LinkNeighbours();
    FittingList& list = Fittings();
    list.Add(Record(kCodeFAUF, left->GetFirstChild()->GetId(), 'l', 3));
    // No node in this tree has the id 999. The record stands for fittings elsewhere, which taking
    // and restoring must leave alone.
    list.Add(Record(kCodeFAUF, 999, 'l', 3));
    const std::string before = Code(left, unit.get());

    FrontSnapshot snapshot(unit.get());
    EXPECT_FALSE(snapshot.RestoreMode0(left)) << "nothing taken: nothing changes";
    EXPECT_EQ(before, Code(left, unit.get()));
    EXPECT_EQ(1, snapshot.TakeAndClear(left));
    EXPECT_EQ(0, left->GetChildCount());
    EXPECT_EQ(1, list.CountMatching(kCodeFAUF, 999, 'l')) << "records of other nodes stay";
    // Restoring twice from one snapshot shows that it is not used up, and that the second pass
    // replaces the record instead of adding another. The total after the loop must therefore still
    // be 2. The first child is looked up again in each pass because clearing and restoring
    // rebuilds the children.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(snapshot.RestoreMode0(left));
        EXPECT_EQ(2, left->GetChildCount());
        EXPECT_EQ(1, list.CountMatching(kCodeFAUF, left->GetFirstChild()->GetId(), 'l')) << pass;
        EXPECT_EQ(1, list.CountMatching(kCodeFAUF, 999, 'l'));
    }
    EXPECT_EQ(2, list.GetCount());
}

// Records the front code does not carry (a lock, a bought-in drawer part) come back with the segment:
// cut and pasted into its place, and copied into the other column onto the nodes read there.
TEST_F(FrontEditorTest, CutAndPasteBringBackTheRecordsTheFrontCodeDoesNotCarry)
{
    FrontNode* root = Layout(kTwoColumns);
    FrontNode* left = root->GetFirstChild();
    FrontNode* right = root->GetSecondChild();
    left->AddChild("300", Model());
    left->SetOrientation('H');
    left->AddChild(" ", Model());
    root->LinkNeighbours();
    FittingList& list = Fittings();
    // Kept as a number because the cut removes the child nodes. It is compared further down with
    // the id of the pasted copy.
    const int32_t upperId = left->GetSecondChild()->GetId();
    list.Add(Record(kCodeSHKA, left->GetFirstChild()->GetId(), ' ', 36));
    list.Add(Record(kCodeDRWZ, upperId, ' ', 2));
    // This record hangs on the column itself, not on one of its rows, so the paste has to restore
    // the segment's own records as well as those of its children.
    list.Add(Record(kCodeSHKA, left->GetId(), ' ', 36));
    FrontEditController c;
    Attach(c, root);

    c.CutSegment(left);
    EXPECT_EQ(0, list.GetCount()) << "the cut takes the records with it";
    c.PasteSegment(left);
    ASSERT_EQ(2, left->GetChildCount());
    // Counts three records for a column: the lock on its lower row, the drawer part on its upper
    // row and the lock on the column itself. It reads the ids at the time of the call, so it works
    // on rebuilt children and on either column; both rows must exist.
    auto holds = [&](FrontNode* column) {
        const int32_t lower = column->GetFirstChild()->GetId(), upper = column->GetSecondChild()->GetId();
        return std::vector<int16_t>{list.CountMatching(kCodeSHKA, lower, ' '), list.CountMatching(kCodeDRWZ, upper, ' '),
                                    list.CountMatching(kCodeSHKA, column->GetId(), ' ')};
    };
    EXPECT_EQ((std::vector<int16_t>{1, 1, 1}), holds(left));
    EXPECT_EQ(3, list.GetCount());

    c.CopySegment(left);
    c.PasteSegment(right);
    ASSERT_EQ(2, right->GetChildCount());
    // The copied row has an id of its own, so its record must be written under the new id. Under
    // the old one it would count for the left column a second time.
    EXPECT_NE(upperId, right->GetSecondChild()->GetId());
    EXPECT_EQ((std::vector<int16_t>{1, 1, 1}), holds(right));
    EXPECT_EQ((std::vector<int16_t>{1, 1, 1}), holds(left)) << "the copied column keeps its own";
    // Three records for each of the two columns. The total would give away strays left under ids
    // that holds does not look at.
    EXPECT_EQ(6, list.GetCount());
}

TEST_F(FrontEditorTest, CopyAndPasteDivideTheOtherColumnAlikeAndShiftMirrorsDoors)
{
    FrontNode* root = Layout(kTwoColumns);
    FrontNode* left = root->GetFirstChild();
    FrontNode* right = root->GetSecondChild();
    left->GetDoor().SetState(1);
    left->GetDoor().SetHingeSide('l');
    FrontEditController c;
    Attach(c, root);
    EXPECT_FALSE(c.CanPaste());
    c.PasteSegment(right);
    EXPECT_FALSE(right->HasDoor()) << "an empty clipboard pastes nothing";
    c.CopySegment(left);
    EXPECT_TRUE(c.CanPaste());
    c.PasteSegment(right);
    EXPECT_TRUE(right->HasDoor());
    EXPECT_EQ('l', right->GetDoor().GetHingeSide());
    EXPECT_EQ(2, right->GetId()) << "the target keeps its place in the tree";
    // The clipboard still holds the door hinged on 'l' and a plain paste does not empty it. The
    // flipped paste swaps the side to 'r'.
    c.PasteSegmentFlipped(right);
    EXPECT_EQ('r', right->GetDoor().GetHingeSide());
    // Cutting takes the door along with the divisions, while the node itself stays in the tree.
    c.CutSegment(left);
    EXPECT_FALSE(left->HasDoor());
}

// The division page edits the divider in front of a segment. The root and a first child have none,
// so just the second column can be edited.
TEST_F(FrontEditorTest, PagesStoreBeforeTheNextNodeAndEditOnlyElements)
{
    FrontNode* root = Layout(kTwoColumns);
    RunEditor(root, [&](ui::Session& s, FrontEditDialogLW& editor) {
        CFELWDialogTab* page = editor.GetPage(FrontEditDialogLW::kPageDivision);
        // In a callback, ASSERT leaves the callback alone and not the test, which is why the
        // lambda returns nothing.
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(root, page->GetNode());
        EXPECT_FALSE(page->CanEditNode()) << "the root";
        editor.GetController().SelectSegment(root->GetFirstChild(), -1);
        EXPECT_FALSE(page->CanEditNode()) << "a first child";
        editor.GetController().SelectSegment(root->GetSecondChild(), -1);
        EXPECT_TRUE(page->CanEditNode());
        // A side page shows no segments.
        CFELWDialogTab* element = editor.GetPage(FrontEditDialogLW::kPageElement);
        s.tab(FrontEditDialogLW::kTabs, FrontEditDialogLW::kPageElement);
        EXPECT_EQ(nullptr, element->GetNode());
        s.cancel();
    });
}

TEST_F(FrontEditorTest, TheEditorZoomsSelectsCopiesAndPastes)
{
    FrontNode* root = Layout(kTwoColumns);
    root->GetFirstChild()->GetDoor().SetState(1);
    const int result = RunEditor(root, [&](ui::Session& s, FrontEditDialogLW& editor) {
        EXPECT_EQ(s.title(), "Front Design...");
        EXPECT_EQ(s.text(FrontEditDialogLW::kZoomLabel), "100%");
        EXPECT_FALSE(s.enabled(FrontEditDialogLW::kZoomOut));
        EXPECT_FALSE(s.enabled(FrontEditDialogLW::kVerticalBar));
        EXPECT_FALSE(s.enabled(FrontEditDialogLW::kPaste)) << "nothing copied yet";
        s.click(FrontEditDialogLW::kZoomIn);
        s.click(FrontEditDialogLW::kZoomIn);
        EXPECT_EQ(s.text(FrontEditDialogLW::kZoomLabel), "300%");
        EXPECT_TRUE(s.enabled(FrontEditDialogLW::kZoomOut));
        EXPECT_TRUE(s.enabled(FrontEditDialogLW::kHorizontalBar));
        // Moving the bar must reach the controller's offset. The two zoom-out clicks below then
        // have to bring that offset back to 0.
        s.select(FrontEditDialogLW::kHorizontalBar, 40);
        EXPECT_EQ(40, editor.GetController().GetHorizontalOffset());
        s.click(FrontEditDialogLW::kZoomOut);
        s.click(FrontEditDialogLW::kZoomOut);
        EXPECT_EQ(s.text(FrontEditDialogLW::kZoomLabel), "100%");
        EXPECT_EQ(0, editor.GetController().GetHorizontalOffset());

        // The drawing's client rectangle starts at the control 8684.
        FrontEditController& c = editor.GetController();
        // Read after the zoom is back at 100%, because the conversion below allows for neither
        // zoom nor scrolling.
        const ui::Rect view = c.GetViewRect();
        const double scale = c.GetFitScale();
        // The control's size is the dialog's own, so positions come from the current view and
        // scale instead of fixed pixels. The rectangle's bottom lies one past its last row, hence
        // the - 1, and + 0.5 rounds to the nearest pixel.
        auto at = [&](double x, double y) {
            return ui::Point{int(view.left + x * scale + 0.5), int(view.bottom - 1 - y * scale + 0.5)};
        };
        const ui::Point left = at(100, 360), right = at(500, 360);
        s.clickAt(left.x, left.y);
        EXPECT_EQ(root->GetFirstChild(), c.GetSelectedSegment());
        s.click(FrontEditDialogLW::kCopy);
        s.clickAt(right.x, right.y);
        EXPECT_EQ(root->GetSecondChild(), c.GetSelectedSegment());
        EXPECT_TRUE(s.enabled(FrontEditDialogLW::kPaste));
        s.click(FrontEditDialogLW::kPaste);
        s.ok();
    });
    EXPECT_EQ(1, result);
    // Read after the dialog is gone: the pasted door has to be in the tree that the model owns,
    // not just in the editor.
    EXPECT_TRUE(root->GetSecondChild()->HasDoor());
}

}  // namespace

namespace {

TEST_F(FrontEditorTest, OkIsRefusedWhileASegmentIsTooNarrowForItsDrawerAndTheSegmentIsShown)
{
    // The right column takes what the left one leaves: 40 of the 600, too little for a drawer whose side
    // runners take 12.5 and whose box sides 19 on each side.
    FrontNode* root = Layout("V mm rm RW RW [1 'Left'] 560 : RW RW [2 'Right'] 0");
    FrontNode* right = root->GetSecondChild();
    FrontElement& drawer = right->GetDrawer();
    drawer.SetState(1);
    drawer.SetTypeCode('a');
    drawer.SetThickness(19);
    right->SetSFLetter('S');
    // With the sides of 19 set above, the needed width is 2 x (12.5 + 19) = 63, the number the
    // message has to name.
    right->SetSFValue(2, 12.5);
    // A drawer without a runner is refused as well. Giving it one leaves the width as the reason
    // tested here.
    GiveRunner(*right);
    alerts().ClearRecords();
    EXPECT_EQ(2, RunEditor(root, [&](ui::Session& s, FrontEditDialogLW& editor) {
        s.ok();
        EXPECT_FALSE(s.ended()) << "a drawer with no room for its box is refused";
        EXPECT_EQ(right, editor.GetController().GetSelectedSegment()) << "the segment is shown";
        s.cancel();
    }));
    // The editor's own alert among those of the test's bare user folder.
    std::vector<const AlertRecord*> told;
    for (const AlertRecord& a : alerts().Records())
        if (std::string(a.text.bytes()).find("The segment") == 0)
            told.push_back(&a);
    ASSERT_EQ(1u, told.size());
    EXPECT_EQ("The segment 'Right' is 2 wide between its boards: too narrow for its drawer, whose runners and box "
              "sides take 63.",
              told[0]->text.bytes());
    EXPECT_EQ("Please make the unit wider, or change the division or the front design.", told[0]->advice.bytes());

    // Given the room, the same drawer is taken.
    root->GetFirstChild()->SetSizeText("300");
    alerts().ClearRecords();
    EXPECT_EQ(1, RunEditor(root, [&](ui::Session& s, FrontEditDialogLW&) { s.ok(); }));
    for (const AlertRecord& a : alerts().Records())
        EXPECT_NE(0u, std::string(a.text.bytes()).find("The segment")) << a.text.bytes();
}

}  // namespace

namespace {

TEST_F(FrontEditorTest, OkIsRefusedForADoorOverDrawersWithFrontsOfTheirOwn)
{
    // The whole front's door kept while its segment is divided into two drawers with lay-on fronts: their
    // fronts would stand in the door's plane.
    FrontNode* root = Layout("H mm rm RW RW [1 'Lower'] 360 : RW RW [2 'Upper'] 0");
    root->SetName("Whole");
    root->GetDoor().SetState(1);
    for (FrontNode* child = root->GetFirstChild(); child; child = child->GetNextSibling()) {
        FrontElement& drawer = child->GetDrawer();
        drawer.SetState(1);
        drawer.SetTypeCode('a');
        drawer.SetThickness(19);
        // Both drawers have their runners, so the door on the root is what remains to be refused.
        GiveRunner(*child);
    }
    // Collects the editor's segment alerts as "text | advice", leaving out others by their opening
    // words. It returns copies, so it can be called again after the records are cleared.
    const auto told = [&] {
        std::vector<std::string> texts;
        for (const AlertRecord& a : alerts().Records())
            if (std::string(a.text.bytes()).find("The segment") == 0)
                texts.push_back(std::string(a.text.bytes()) + " | " + a.advice.bytes());
        return texts;
    };
    alerts().ClearRecords();
    EXPECT_EQ(2, RunEditor(root, [&](ui::Session& s, FrontEditDialogLW& editor) {
        s.ok();
        EXPECT_FALSE(s.ended()) << "drawer fronts in the door's plane are refused";
        EXPECT_EQ(root, editor.GetController().GetSelectedSegment()) << "the door's segment is shown";
        s.cancel();
    }));
    EXPECT_EQ(std::vector<std::string>{"The segment 'Whole' keeps its door over drawers with fronts of their own: "
                                       "their fronts would stand in the door's plane. | Please take the door off "
                                       "the segment, or give its drawers no front of their own."},
              told());

    // Without the door the drawers are taken.
    root->GetDoor().SetState(0);
    alerts().ClearRecords();
    EXPECT_EQ(1, RunEditor(root, [&](ui::Session& s, FrontEditDialogLW&) { s.ok(); }));
    EXPECT_TRUE(told().empty());
}

TEST_F(FrontEditorTest, AFavouriteWithNothingSelectedReplacesTheRootsDivisionAndSelectsIt)
{
    const std::filesystem::path designs = Resources() / "Favorites" / "FrontDesigns";
    // The designs are on disk before the editor opens, and its list names them by file name
    // without the extension.
    std::filesystem::create_directories(designs);
    WriteFileBytes(designs / "Three rows.txt",
                   "fStoredAccuracy:1\r\nfUnitsPerInch:25.4\r\nIsFeetAndInch:0\r\n"
                   "FrontAufteilungCode:H mm rm RW RW [1 'Bottom'] 200 : RW RW [2 'Middle'] 200 : RW RW [3 'Top'] 0\r\n");
    WriteFileBytes(designs / "Broken.txt", "FrontAufteilungCode:H mm rm ( ( (\r\n");
    FrontNode* root = Layout(kTwoColumns);
    RunEditor(root, [&](ui::Session& s, FrontEditDialogLW& editor) {
        // A code the parser refuses builds nothing: the tree stays.
        s.select(FrontEditDialogLW::kFavorites, "Broken");
        EXPECT_EQ('V', root->GetOrientation());
        EXPECT_EQ(2, root->GetChildCount());
        // With no segment selected the favourite has no target of its own, so it falls back to the
        // root. Its three rows replace the two columns and the orientation turns from 'V' to 'H'.
        editor.GetController().SelectSegment(nullptr, -1);
        s.select(FrontEditDialogLW::kFavorites, "Three rows");
        EXPECT_EQ(root, editor.GetController().GetSelectedSegment());
        s.ok();
    });
    EXPECT_EQ('H', root->GetOrientation());
    EXPECT_EQ(3, root->GetChildCount());
    TXString code;
    root->WriteFrontCode(code, unit.get());
    EXPECT_NE(std::string(code.c_str()).find("'Middle'"), std::string::npos) << code.c_str();
}

}  // namespace

namespace {

TEST_F(FrontEditorTest, ARightClickInAChildOfTheSelectedSegmentOpensTheSelectedOnesMenu)
{
    FrontNode* root = Layout(kTwoColumns);
    FrontNode* left = root->GetFirstChild();
    left->SetOrientation('H');
    left->AddChild("300", Model());
    left->AddChild(" ", Model());
    // The new rows have no position until the tree is laid out again, and the click below needs
    // them in place.
    root->Layout(Model(), 0, 0, false);
    RunEditor(root, [&](ui::Session& s, FrontEditDialogLW& editor) {
        FrontEditController& c = editor.GetController();
        const ui::Rect view = c.GetViewRect();
        const double scale = c.GetFitScale();
        // The model point (100, 100) lies in the lower row of the left column, which is 300 high.
        // The hit would thus be a child of the selected segment.
        const ui::Point inLowerChild{int(view.left + 100 * scale), int(view.bottom - 1 - 100 * scale)};
        c.SelectSegment(left, -1);
        // The menu's "Copy" (its second entry): the selected segment's divisions reach the clipboard.
        Driver().expectMenu(EditNodePopup::kBaseCommandId + 2);
        c.OnContextClick(inLowerChild);
        EXPECT_EQ(left, c.GetSelectedSegment()) << "a right click does not change the selection";
        ASSERT_TRUE(c.CanPaste());
        // The saved id tells the two possible sources apart: it has to be that of the selected
        // column, not of the row under the pointer.
        EXPECT_EQ(left->GetId(), c.GetClipboard()->GetSavedNodeId());
        s.cancel();
    });
}

// An end zone counts as an end of the divider just where it is free. Here the lower row is divided
// into columns and the shelf's segment lies above it, so a hit in the upper end zone is reported
// as the band of the middle side.
TEST_F(FrontEditorTest, AMiddleSideEndBesideANodeReadsAsTheSideItself)
{
    // A shelf row over two columns: the middle side's upper end meets the shelf's node.
    FrontNode* root = MakeRoot(600, 720, 'H');
    root->SetUpperBoardDimension(19);
    root->SetLowerBoardDimension(19);
    root->SetFirstSideDimension(19);
    root->SetSecondSideDimension(19);
    FrontNode* bottom = root->AddChild("300", Model());
    root->AddChild(" ", Model())->SetDivider('B', 0, 19, 0);
    bottom->SetOrientation('V');
    bottom->AddChild("300", Model());
    FrontNode* right = bottom->AddChild(" ", Model());
    right->SetDivider('M', 0, 19, 0);
    root->Layout(Model(), 0, 0, false);
    root->LinkNeighbours();
    FrontEditController c;
    Attach(c, root);
    auto centre = [](const FrontRect& r) { return WorldPt{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
    int side = -1;
    EXPECT_EQ(right, c.FindElementAt(centre(right->GetUpperEndZone(0)), side));
    EXPECT_EQ(kHitBand, side) << "beside the node above";
}

// The pointer moving over the end of a middle side shows the end's cursor; moving on within the same end
// repaints nothing (the element is repainted only when the pointer leaves it or another of its parts).
TEST_F(FrontEditorTest, MovingOnWithinAMiddleSidesEndRepaintsNothing)
{
    FrontNode* root = Layout(kTwoColumns);
    FrontNode* right = root->GetSecondChild();
    RunEditor(root, [&](ui::Session& s, FrontEditDialogLW& d) {
        FrontEditController& c = d.GetController();
        // The view's pixels map linearly to the model.
        WorldPt a, b;
        ASSERT_TRUE(c.ScreenToModel(ui::Point{100, 100}, a));
        ASSERT_TRUE(c.ScreenToModel(ui::Point{200, 200}, b));
        // Inverts ScreenToModel by interpolating between two sampled pixels. If pixels 100 and 200
        // stand for x 90 and 190, then x 140 gives 100 + 50 * 100 / 100 = 150. For y the model
        // falls as pixels rise, so both differences are negative and the quotient still comes out
        // right. It needs two samples that differ in x and in y.
        const auto pixel = [&](const WorldPt& m) {
            return ui::Point{int(std::lround(100 + (m.x - a.x) * 100 / (b.x - a.x))),
                             int(std::lround(100 + (m.y - a.y) * 100 / (b.y - a.y)))};
        };
        const FrontRect zone = right->GetUpperEndZone(0);
        const ui::Point end = pixel(WorldPt{(zone.left + zone.right) / 2, (zone.top + zone.bottom) / 2});
        s.hoverAt(end.x, end.y);
        EXPECT_EQ(kCursorDividerEnd, c.GetCursorShape());
        // Entering the end may have repainted the element. Clearing the list leaves just what the
        // next move causes.
        s.dialog().invalidations.clear();
        s.hoverAt(end.x + 1, end.y);
        EXPECT_EQ(kCursorDividerEnd, c.GetCursorShape()) << "still the same end";
        EXPECT_TRUE(s.dialog().invalidations.empty()) << s.dialog().invalidations.size();
        s.hoverAt(pixel(WorldPt{100, 360}).x, pixel(WorldPt{100, 360}).y);
        EXPECT_FALSE(s.dialog().invalidations.empty()) << "leaving the end repaints the element";
        s.cancel();
    });
}

TEST_F(FrontEditorTest, APageWithoutFrontsStillGetsTheCarcassBoards)
{
    FrontNode* root = Layout(kTwoColumns);
    auto shapes = [&](bool carcass) {
        unit->SetHasTopBoard(carcass);
        unit->SetHasBottomBoard(carcass);
        unit->SetHasLeftSide(carcass);
        unit->SetHasRightSide(carcass);
        size_t count = 0;
        RunEditor(root, [&](ui::Session& s, FrontEditDialogLW& editor) {
            EXPECT_FALSE(editor.GetController().GetLayers().Matches(kLayerFronts)) << "the base page shows outlines";
            count = s.paint().size();
            s.cancel();
        });
        return count;
    };
    // The two calls may be evaluated in either order. That does no harm, as each sets all four
    // carcass flags itself before it opens the editor. Comparing the counts avoids tying the test
    // to an exact number of shapes.
    EXPECT_GT(shapes(true), shapes(false));
}

}  // namespace

namespace {

TEST_F(FrontEditorTest, ScrollKeysMoveTheBarsByLinePageAndToTheEnds)
{
    FrontNode* root = Layout(kTwoColumns);
    RunEditor(root, [&](ui::Session& s, FrontEditDialogLW& editor) {
        FrontEditController& c = editor.GetController();
        // At zoom 1 the range is empty and the keys would have nothing to move. One step gives a
        // range as long as the fitted height.
        s.click(FrontEditDialogLW::kZoomIn);
        const int bar = FrontEditDialogLW::kVerticalBar;
        s.key(bar, ui::VK_END);
        EXPECT_EQ(c.GetVerticalScrollMax(), c.GetVerticalOffset());
        s.key(bar, ui::VK_UP);
        EXPECT_EQ(c.GetVerticalScrollMax() - FrontEditDialogLW::kLineStep, c.GetVerticalOffset());
        s.key(bar, ui::VK_HOME);
        EXPECT_EQ(0, c.GetVerticalOffset());
        s.key(bar, ui::VK_NEXT);
        // A page down from the top stops at the end of the range if a page is longer than that.
        EXPECT_EQ(std::min(c.GetPageSize(), c.GetVerticalScrollMax()), c.GetVerticalOffset());
        s.cancel();
    });
}

TEST_F(FrontEditorTest, PointingLinesAreCheckedWhenTheScriptIsRead)
{
    struct Case {
        const char* line;
        const char* error;  // empty: accepted
    };
    for (const Case& c : {Case{"point 8684 10 20 double", ""}, Case{"point 8684 10 20 sideways", "unknown button"},
                          Case{"drag 8684 1 2 3 4 right", "unknown button"}, Case{"wheel 8684 5 5 -120", ""},
                          Case{"hold shift ctrl", ""}, Case{"hold none", ""}, Case{"hold meta", "unknown key"}}) {
        // A new driver for each line, so that no script or error is carried over from the line
        // before. No dialog is opened: a wrong button or key must be found by parsing alone.
        ui::Driver driver;
        std::string error;
        const bool ok = driver.ParseScript(std::string("dialog #11197\n  ") + c.line + "\n", error);
        EXPECT_EQ(std::string(c.error).empty(), ok) << c.line << ": " << error;
        // For accepted lines the expected text is empty, and find on an empty string succeeds
        // whatever error holds. Those cases rest on the check of ok above.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << ": " << error;
    }
}

}  // namespace

namespace {

// A drawer whose values came from a favourite or default that names no runner: the editor's OK refuses it with
// its Box page's message for its runner kind, and takes it on its runner or in a box bought in with one.
TEST_F(FrontEditorTest, OkIsRefusedForADrawerWithoutARunnerOfItsKind)
{
    // Each row gives the upper drawer's kind, the runner it receives and the message expected. A
    // runner alone is not enough: kind 'N' is refused on an 'S' runner, while 'Z' accepts one with
    // the letter 'I'.
    const struct {
        const char* drawer;
        char kind;
        char runner;           // the runner's mounting letter, 0 for none
        bool boughtInWithRunner;
        int16_t message;       // 0: taken
    } cases[] = {
        {"side runner, none", 'S', 0, false, 18463},
        {"under the box, none", 'U', 0, false, 18463},
        {"in the sides' grooves, none", 'N', 0, false, 18310},
        {"in the sides' grooves on a side runner", 'N', 'S', false, 18310},
        {"on steel sides, none", 'Z', 0, false, 18358},
        {"side runner on its runner", 'S', 'S', false, 0},
        {"on steel sides on the older letter", 'Z', 'I', false, 0},
        {"a box bought in with its runner", 'S', 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawer);
        FrontNode* root = Layout("H mm rm RW RW [1 'Lower'] 360 : RW RW [2 'Upper'] 0");
        FrontNode* upper = root->GetSecondChild();
        // The fitting list outlives a case, so records from the previous one are removed before
        // the new tree is filled.
        Fittings().Clear();
        for (FrontNode* child = root->GetFirstChild(); child; child = child->GetNextSibling()) {
            // The lower drawer is of kind 'S' and has its runner in all cases, which leaves the
            // upper one as the possible cause of a refusal.
            MakeDrawer(*child, child == upper ? c.kind : 'S');
            if (child != upper)
                GiveRunner(*child);
        }
        if (c.runner)
            GiveRunner(*upper, c.runner);
        upper->SetDrawerP(2, c.boughtInWithRunner ? 1 : 0);
        upper->SetDrawerP(3, c.boughtInWithRunner ? 1 : 0);
        alerts().ClearRecords();
        const int result = RunEditor(root, [&](ui::Session& s, FrontEditDialogLW& editor) {
            s.ok();
            // For an accepted drawer OK has already closed the editor, so there is nothing left to
            // cancel.
            if (!c.message)
                return;
            EXPECT_FALSE(s.ended()) << "a drawer without its runner is refused";
            EXPECT_EQ(upper, editor.GetController().GetSelectedSegment()) << "the drawer's segment is shown";
            s.cancel();
        });
        EXPECT_EQ(c.message ? 2 : 1, result);
        int told = 0;
        // The conditional applies to the whole && expression. With message 0 no text is looked up
        // and nothing is counted; the dialog's result of 1 then shows that the drawer was taken.
        for (const AlertRecord& a : alerts().Records())
            told += c.message && a.text == GetMessageString(c.message) ? 1 : 0;
        EXPECT_EQ(c.message ? 1 : 0, told);
    }
}

}  // namespace

namespace {

// A drawer front set into the carcass (its segment's recess 19 for a front 19 thick) given a favourite of a
// front 22 thick, on the front page or in its drawer dialog: its recess follows, the face flush with the
// carcass, the box and dividers behind the thicker front. A front laid on the carcass (recess 0) keeps it.
TEST_F(FrontEditorTest, ASetInDrawerFrontMadeThickerStaysFlush)
{
    // The favourite's runner is looked up in a catalogue this run lacks; that report is no concern here.
    ExpectDefaultAnswers();
    WriteFileBytes(Resources() / "Favorites" / "Drawers" / "Thick.txt",
                   "SchubladenTyp:a\r\nFrontStaerke:22\r\nAuszugArtikelNr:R-1\r\n");
    // The recess follows the thickness where the two were equal: 19 for a front of 19 becomes 22
    // for a front of 22. A recess of 0 stays 0 although the front grows by the same 3.
    const struct {
        const char* way;
        bool inDialog;
        double recess, after;  // the segment's recess before and after
    } cases[] = {
        {"the front page's favourite, set in", false, 19, 22},
        {"the drawer dialog's favourite, set in", true, 19, 22},
        {"the front page's favourite, laid on", false, 0, 0},
        {"the drawer dialog's favourite, laid on", true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Laid out anew for each case, as the one before left the upper drawer with a front of 22.
        FrontNode* root = Layout("H mm rm RW RW [1 'Lower'] 360 : RW RW [2 'Upper'] 0");
        FrontNode* upper = root->GetSecondChild();
        Fittings().Clear();
        for (FrontNode* child = root->GetFirstChild(); child; child = child->GetNextSibling()) {
            MakeDrawer(*child, 'S');
            child->GetDrawer().SetThickness(19);
            child->SetDividerSideValue(c.recess);
            GiveRunner(*child);
        }
        EXPECT_EQ(1, RunEditor(root, [&](ui::Session& s, FrontEditDialogLW& editor) {
            // The upper segment is selected before the page is changed, so that the favourite goes
            // to it and not to the root, which the editor selects on opening.
            editor.GetController().SelectSegment(upper, -1);
            s.tab(FrontEditDialogLW::kTabs, FrontEditDialogLW::kPageFront);
            if (c.inDialog) {
                // Registered before the button is clicked, because the click opens the drawer
                // dialog inside the editor and returns after it has closed.
                Driver().expect("CDrawerDialog", [](ui::Session& d) {
                    d.select(CDrawerDialog::kPresetPopup, "Thick");
                    d.ok();
                });
                s.click(CFELWFrontTab::kDrawerButton);
            } else
                s.select(CFELWFrontTab::kDrawerPopup, "Thick");
            s.ok();
        }));
        EXPECT_EQ(22, upper->GetDrawer().GetThickness());
        EXPECT_EQ(c.after, upper->GetDividerSideValue());
        EXPECT_EQ(c.recess, root->GetFirstChild()->GetDividerSideValue()) << "the other drawer is not changed";
    }
}

}  // namespace
