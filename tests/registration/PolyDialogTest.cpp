// The side assignment editor: the assignment rules of its controller, the front check, the favourites
// and the confirmation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "cabinet/object/PolyDialog.h"
#include "core/files/FolderFiles.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "dialogs/Preset.h"
#include "geometry/Extended2DPoly.h"
#include "cabinet/object/PolyController.h"
#include "hostobjects/pio/PolyFavorite.h"
#include "cabinet/object/PolyView.h"
#include "sdk/NativePath.h"

namespace {

using ui::Session;

// A closed outline through the points, counter-clockwise, with the codes given.
Extended2DPoly Outline(const std::vector<WorldPt>& points, const std::vector<int32_t>& codes, int32_t kind = 0)
{
    Extended2DPoly outline;
    // The edge count is cleared first so that AppendEdge builds the list from nothing.
    outline.SetEdgeCount(0);
    // Edge i runs from point i to the next one, and the modulo closes the outline: with six points
    // edge 5 runs from point 5 back to point 0. codes is read without a bounds check, so it must
    // hold at least one entry for each point.
    for (size_t i = 0; i < points.size(); ++i)
        outline.AppendEdge(points[i], points[(i + 1) % points.size()], codes[i]);
    outline.SetKind(kind);
    outline.SetDeclaredKind(kind);
    // The size is worked out last, when all edges are in.
    outline.UpdateSize();
    return outline;
}

// Six edges along the x axis and back: edges 0..2 at the bottom, 3 right, 4 top, 5 left.
Extended2DPoly Six(const std::vector<int32_t>& codes)
{
    // The bottom is split into three edges of 100 each, which lets a test give one side the full
    // three segments and still have edges left for the other sides. Edge 5 closes the outline down
    // the left from (0, 100) to (0, 0).
    return Outline({{0, 0}, {100, 0}, {200, 0}, {300, 0}, {300, 100}, {0, 100}}, codes);
}

// Gives each test its own singletons and program folders, so a favourite written by one test is
// not offered in the next. Teardown mirrors the setup: the folders are released before the
// singletons go, and the base fixture ends last.
class PolyDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        DestroyAllSingletons();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    // Favourites are plain text files in this folder. Tests write them before the dialog opens, so
    // that its list can offer them.
    static std::filesystem::path Polygons() { return NativePath::ToNative(GetFavoritesFilePath("Polygons")); }
    // Returns the alerts recorded since the last ClearAlerts, with text and advice joined by " / "
    // when there is advice. It does not move the mark, so a second call returns the same alerts
    // again; call ClearAlerts before the step under test.
    std::vector<std::string> Alerts()
    {
        std::vector<std::string> texts;
        const auto& records = alerts().Records();
        for (size_t i = fSeen; i < records.size(); ++i) {
            const AlertRecord& a = records[i];
            texts.push_back(std::string(a.text.c_str()) + (a.advice.IsEmpty() ? "" : " / ") + a.advice.c_str());
        }
        return texts;
    }
    // Only moves the mark to the end; the fixture's own records stay as they are.
    void ClearAlerts() { fSeen = alerts().Records().size(); }
    size_t fSeen = 0;
    // Gives the C++ dialog behind a session, for calls the session has no words for. The cast is
    // unchecked: D must be the class of the open dialog, and the reference is good only while that
    // dialog lives.
    template <class D>
    static D& Dialog(Session& s)
    {
        return *static_cast<D*>(CWnd::FromHandlePermanent(&s.dialog()));
    }
};

// Goes through OnSideChosen edge by edge, then writes codes straight into the outline to reach
// states which OnSideChosen refuses and Validate has to catch.
TEST_F(PolyDialogTest, TheControllerKeepsTheAssignmentRules)
{
    struct Case {
        const char* what;
        std::vector<int32_t> codes;
        int edge;
        int32_t side;
        int32_t expected;     // the edge's code afterwards
        const char* message;  // the alert, or null
    };
    // In the codes 3 is left, 4 right, 5 front and 6 back, with 0 for unassigned. The refusals by
    // example: edge 3 as front would make four fronts; edge 1 as right would turn 5, 5, 5 into 5,
    // 4, 5; edge 2 as front beside an unassigned edge 1 would give 5, 0, 5. In the last case no
    // other edge is a left one, so there is nothing it would have to touch.
    const Case cases[] = {
        {"a fourth front edge", {5, 5, 5, 4, 6, 3}, 3, 5, 4,
         "A maximum of 3 segments is allowed for each side of the cabinet."},
        {"the middle of three", {5, 5, 5, 4, 6, 3}, 1, 4, 5, "Segments can't be splitted."},
        {"a non-adjacent edge", {5, 0, 0, 4, 6, 3}, 2, 5, 0,
         "The assignment cannot be used. / Please ensure unique types are only assigned to adjacent segments."},
        {"an adjacent edge", {5, 0, 0, 4, 6, 3}, 1, 5, 5, nullptr},
        {"the same side", {5, 5, 5, 4, 6, 3}, 0, 5, 5, nullptr},
        {"the first edge beside the front", {0, 5, 5, 4, 6, 3}, 0, 5, 5, nullptr},
        {"the last edge beside the left", {5, 5, 5, 4, 6, 0}, 5, 3, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearAlerts();
        // A new outline and controller for each case, so that one choice cannot influence the
        // next.
        Extended2DPoly outline = Six(c.codes);
        PolyController controller(&outline);
        struct Counter : PolyControllerListener {
            int changes = 0;
            void OnOutlineChanged() override { ++changes; }
        } counter;
        controller.AddListener(&counter);
        controller.OnSideChosen(c.edge, c.side);
        EXPECT_EQ(c.expected, outline.GetSideCode(c.edge));
        if (c.message) {
            EXPECT_EQ(std::vector<std::string>{c.message}, Alerts());
            // A refused choice is silent towards listeners: the outline has not changed, so they
            // have nothing to redraw or recheck.
            EXPECT_EQ(0, counter.changes);
        } else {
            EXPECT_TRUE(Alerts().empty());
        }
    }
    Extended2DPoly outline = Six({5, 5, 5, 4, 6, 3});
    PolyController controller(&outline);
    EXPECT_TRUE(controller.Validate(true));
    // Written past the controller, which would refuse it: edges 0 to 3 are now all front, one more
    // than a side may have.
    outline.SetSideCode(3, 5);
    ClearAlerts();
    EXPECT_FALSE(controller.Validate(true)) << "four front edges";
    EXPECT_EQ(1u, Alerts().size());
    // Back to three front edges, but edge 3 now has no side, which is enough to fail the check.
    outline.SetSideCode(3, 0);
    EXPECT_TRUE(PolyController(&outline).Validate(false) == false) << "an unassigned edge";
    controller.OnViewChanged(2);
    EXPECT_EQ(2, outline.GetKind());
    // Changing the view drops the old assignment. Counts cannot be negative, so a sum of 0 means
    // that none of the three sides has an edge left.
    EXPECT_EQ(0, outline.CountSides(5) + outline.CountSides(4) + outline.CountSides(6));
}

// Eleven listeners are offered and ten kept, so id 10 never shows up in the log. Removing id 3
// closes the gap without disturbing the order of the others.
TEST_F(PolyDialogTest, BroadcastersKeepTenListenersInOrder)
{
    struct Recorder : PolyControllerListener {
        std::vector<int>* log;
        int id;
        void OnOutlineChanged() override { log->push_back(id); }
    };
    std::vector<int> log;
    // Sized once and never grown: the broadcaster holds plain pointers into this vector, and a
    // reallocation would leave them dangling.
    std::vector<Recorder> recorders(11);
    PolyControllerBroadcaster b;
    for (int i = 0; i < 11; ++i) {
        recorders[i].log = &log;
        recorders[i].id = i;
        b.AddListener(&recorders[i]);
    }
    EXPECT_EQ(10u, b.CountListeners());
    b.RemoveListener(&recorders[3]);
    b.BroadcastOutlineChanged();
    EXPECT_EQ((std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}), log);
}

// Needs no dialog or folders, hence a plain TEST without the fixture.
TEST(ListenerListTest, AddRemoveClearAndNotifyOnACopy)
{
    struct Recorder : PolyViewListener {
        std::vector<std::string>* log = nullptr;
        std::string name;
        ListenerList* list = nullptr;  // set: removes itself when notified
        void OnEdgeClicked(double x, double y, int edge) override
        {
            // Coordinates are cut to whole numbers to keep the expected texts short: listener a
            // notified with (4, 5, 6) logs "a:4,5,6".
            log->push_back(name + ":" + std::to_string(int(x)) + "," + std::to_string(int(y)) + "," +
                           std::to_string(edge));
            if (list)
                list->Remove(this);
        }
    };
    std::vector<std::string> log;
    std::vector<Recorder> r(11);
    for (size_t i = 0; i < r.size(); ++i) {
        r[i].log = &log;
        r[i].name = std::string(1, char('a' + i));
    }

    ListenerList list;
    list.Notify(1, 2, 3);
    EXPECT_TRUE(log.empty()) << "an empty list notifies nobody";

    for (Recorder& each : r)
        list.Add(&each);
    EXPECT_EQ(10u, list.GetCount()) << "the eleventh is ignored";
    list.Clear();
    EXPECT_EQ(0u, list.GetCount());

    list.Add(&r[0]);
    list.Add(&r[1]);
    list.Add(&r[2]);
    list.Remove(&r[5]);
    EXPECT_EQ(3u, list.GetCount()) << "a listener never added changes nothing";
    list.Remove(&r[1]);
    EXPECT_EQ(2u, list.GetCount());
    list.Notify(4, 5, 6);
    EXPECT_EQ((std::vector<std::string>{"a:4,5,6", "c:4,5,6"}), log);

    // The first removes itself while notified: the second is still told, and the list keeps only it.
    log.clear();
    // The list holds a and c at this point. If Notify walked the live list, a's removal would
    // shift c into the place already visited and c could be skipped.
    r[0].list = &list;
    list.Notify(7, 8, 1);
    EXPECT_EQ((std::vector<std::string>{"a:7,8,1", "c:7,8,1"}), log);
    EXPECT_EQ(1u, list.GetCount());
}

// The label step points to the left of the edge's direction, as signs only: an edge along (10, 10)
// has its left at (-10, 10), which gives (-1, 1).
TEST_F(PolyDialogTest, TheViewFindsEdgesAndLabelsToTheLeft)
{
    struct Case {
        WorldPt a, b;
        int dx, dy;
    };
    const Case cases[] = {{{0, 0}, {10, 0}, 0, 1}, {{10, 0}, {0, 0}, 0, -1}, {{0, 0}, {0, 10}, -1, 0},
                          {{0, 10}, {0, 0}, 1, 0}, {{0, 0}, {10, 10}, -1, 1}};
    for (const Case& c : cases) {
        // Starting at 9, a value no case expects, shows up an output that LabelDirection leaves
        // unset.
        int dx = 9, dy = 9;
        PolyView::LabelDirection(c.a, c.b, dx, dy);
        EXPECT_EQ(c.dx, dx);
        EXPECT_EQ(c.dy, dy);
    }
    Extended2DPoly outline = Six({2, 2, 2, 4, 1, 3});
    // The area has the outline's own size, 300 by 100, so the points below can be read as outline
    // coordinates.
    PolyDrawingArea area(0, 0, 300, 100);
    PolyView view(nullptr, &area, &outline);
    EXPECT_EQ(0, view.FindEdge(50, 3)) << "the first edge in edge order on the line";
    // Three units beside edge 3 at x = 300 still counts as a hit, while (150, 50) below is 50 away
    // from the nearest edge and finds none.
    EXPECT_EQ(3, view.FindEdge(297, 50));
    EXPECT_EQ(-1, view.FindEdge(150, 50));
}

// A favourite is a text of one number per line: a leading number, the edge count, then one side
// code per edge.
TEST_F(PolyDialogTest, FavouritesFitTheirEdgeCountAndReadSafely)
{
    struct Case {
        const char* text;
        int32_t edges;
        bool read;
        std::vector<int32_t> codes;
    };
    // What the cases pin down, in order: codes out of range (9 and -1) are read as 0; a file for
    // six edges does not fit an outline of four; nine edges are refused even when nine are asked
    // for; a leading 5 is refused; codes missing at the end are read as 0.
    const Case cases[] = {
        {"2\r\n6\r\n1\r\n6\r\n2\r\n5\r\n9\r\n-1\r\n", 6, true, {1, 6, 2, 5, 0, 0}},
        {"2\r\n6\r\n1\r\n6\r\n2\r\n5\r\n9\r\n-1\r\n", 4, false, {}},
        {"0\r\n9\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n1\r\n2\r\n3\r\n", 9, false, {}},
        {"5\r\n4\r\n1\r\n2\r\n3\r\n4\r\n", 4, false, {}},
        {"0\r\n4\r\n5\r\n", 4, true, {5, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PolyFavorite f;
        EXPECT_EQ(c.read, ParsePolyFavorite(c.text, c.edges, f));
        if (c.read) {
            // Only the first c.edges entries are compared, as the rest of the array does not
            // belong to the outline.
            EXPECT_EQ(c.codes, std::vector<int32_t>(f.codes, f.codes + c.edges));
        }
    }
    EXPECT_EQ(8, ReadFavoriteEdgeCount("0\r\n0x8\r\n"));
    // The 1100 blanks push the 6 beyond the part of the file that is read, so no count is found
    // and the result is 0.
    EXPECT_EQ(0, ReadFavoriteEdgeCount("0\r\n" + std::string(1100, ' ') + "6\r\n")) << "past 1023 bytes";
    // A number takes its sign, after blanks and before a hexadecimal prefix.
    EXPECT_EQ(-12, ReadFavoriteNumber(" -12"));
    EXPECT_EQ(7, ReadFavoriteNumber("+7"));
    // The hexadecimal form is asked for by the second argument; the sign applies to the whole
    // number, so 0x10 becomes -16.
    EXPECT_EQ(-16, ReadFavoriteNumber("-0x10", true));
    EXPECT_EQ(0, ReadFavoriteNumber("- 3")) << "no digit after the sign";
}

TEST_F(PolyDialogTest, TheDialogOffersMatchingFavouritesAndConfirmsOnlyFourSidesWithAFront)
{
    // The codes start on the third line. Six fits the outline below, while Four has another edge
    // count and must not be offered, which is why the list has three entries and not four.
    WriteFileBytes(Polygons() / "Six.txt", "0\r\n6\r\n5\r\n5\r\n5\r\n3\r\n6\r\n4\r\n");
    WriteFileBytes(Polygons() / "Four.txt", "0\r\n4\r\n5\r\n4\r\n6\r\n3\r\n");
    // Clockwise, as the editor orders it: the three bottom edges run to -x.
    Extended2DPoly outline =
        Outline({{300, 0}, {200, 0}, {100, 0}, {0, 0}, {0, 100}, {300, 100}}, {5, 5, 5, 3, 6, 4});
    // The handler is queued first because RunPolyDialog returns only when the dialog has ended;
    // the handler runs while it is open and has to end it with ok or cancel.
    driver().expect("#11238", [&](Session& s) {
        auto& dialog = Dialog<PolyDialog>(s);
        EXPECT_EQ(3, dialog.GetComboCount(PolyDialog::kFavoriteList)) << "'None', Six, the separator";
        s.select(PolyDialog::kFavoriteList, "Six");
        EXPECT_EQ(5, outline.GetSideCode(0));
        EXPECT_EQ(4, outline.GetSideCode(5)) << "edge k from line k + 3";
        EXPECT_TRUE(outline.IsFavorite());
        EXPECT_EQ("Six-Copy", std::string(dialog.ProposeFavoriteName().c_str()));
        // Three sides only: the dialog stays open.
        for (int i = 0; i < 6; ++i)
            outline.SetSideCode(i, i < 3 ? 5 : (i == 3 ? 4 : 6));
        ClearAlerts();
        // Called on the dialog directly, after codes 5, 5, 5, 4, 6, 6 were written past its
        // controls. No edge is a left one, so confirming must fail with the alert and keep the
        // dialog open.
        dialog.OnOK();
        EXPECT_FALSE(s.ended());
        EXPECT_EQ(std::vector<std::string>{"The polygon must contain four different sides."}, Alerts());
        // Choosing the favourite again brings back all four sides, so that the dialog can now be
        // confirmed.
        s.select(PolyDialog::kFavoriteList, "Six");
        s.ok();
    });
    EXPECT_TRUE(RunPolyDialog(outline, nullptr));
}

// An L-shaped top view, clockwise: along the back wall (edge 1) and the left wall (edge 0), arms 600 deep.
Extended2DPoly Ell(const std::vector<int32_t>& codes)
{
    // Edge 2 (x = 900) and edge 5 (y = 0) are the arms' ends, each 600 long. Edges 3 and 4 meet at
    // (600, 300) and form the recess; edge 3 runs to -x and edge 4 to -y.
    return Outline({{0, 0}, {0, 900}, {900, 900}, {900, 300}, {600, 300}, {600, 0}}, codes);
}

// The side codes in edge order, so one comparison covers the whole assignment. A closed outline
// has as many edges as vertices, so the vertex count serves as the limit.
std::vector<int32_t> Codes(const Extended2DPoly& outline)
{
    std::vector<int32_t> codes;
    for (int i = 0; i < outline.GetVertexCount(); ++i)
        codes.push_back(outline.GetSideCode(i));
    return codes;
}

TEST_F(PolyDialogTest, AnLShapedUnitOpensBuildableAndAssignRefusesSidesThatDoNotMeet)
{
    // Codes a favourite may bring for another six-corner outline, or the directions alone give the L:
    // left, back, right, front, right, front.
    WriteFileBytes(Polygons() / "Split.txt", "0\r\n6\r\n3\r\n6\r\n4\r\n5\r\n4\r\n5\r\n");
    // All codes 0: the dialog has to assign the sides itself when it opens.
    Extended2DPoly outline = Ell({0, 0, 0, 0, 0, 0});
    driver().expect("#11238", [&](Session& s) {
        auto& dialog = Dialog<PolyDialog>(s);
        EXPECT_EQ((std::vector<int32_t>{6, 6, 4, 5, 5, 3}), Codes(outline))
            << "backs on the walls, fronts in the recess, the sides at the arms' ends";
        EXPECT_TRUE(s.enabled(1));
        s.select(PolyDialog::kFavoriteList, "Split");
        // ASSERT_EQ leaves only this handler on failure, not the whole test, because the handler
        // is a function of its own.
        ASSERT_EQ((std::vector<int32_t>{3, 6, 4, 5, 4, 5}), Codes(outline));
        // The front edges 3 and 5 sum to x = -300 - 600 = -900, so the quick checks behind the
        // button pass. That the right edges 2 and 4 are parted by edge 3 is found only on
        // confirming.
        EXPECT_TRUE(s.enabled(1)) << "four sides, none over three edges, the front runs left";
        ClearAlerts();
        dialog.OnOK();
        EXPECT_FALSE(s.ended());
        EXPECT_EQ(std::vector<std::string>{"The assignment cannot be used. / The right edges do not meet. Please "
                                           "assign each side only to segments that follow one another."},
                  Alerts());
        EXPECT_EQ((std::vector<int32_t>{3, 6, 4, 5, 4, 5}), Codes(outline)) << "left as the user sees it";
        // Another view and back to the top view assigns the sides anew.
        s.select(PolyDialog::kViewList, 1);
        s.select(PolyDialog::kViewList, 0);
        s.ok();
    });
    EXPECT_TRUE(RunPolyDialog(outline, nullptr));
    EXPECT_EQ((std::vector<int32_t>{6, 6, 4, 5, 5, 3}), Codes(outline));
}

// A vertex on the line of an arm's end splits it into two edges: the dialog opens with both on that side, not
// one of them a back.
TEST_F(PolyDialogTest, AnArmsEndOfTwoEdgesOpensAsOneSide)
{
    // The extra point (300, 0) cuts the end at y = 0 into edges 5 and 6, each 300 long and running
    // to -x.
    Extended2DPoly outline =
        Outline({{0, 0}, {0, 900}, {900, 900}, {900, 300}, {600, 300}, {600, 0}, {300, 0}}, {0, 0, 0, 0, 0, 0, 0});
    driver().expect("#11238", [&](Session& s) {
        EXPECT_EQ((std::vector<int32_t>{6, 6, 4, 5, 5, 3, 3}), Codes(outline));
        EXPECT_TRUE(s.enabled(1));
        s.ok();
    });
    EXPECT_TRUE(RunPolyDialog(outline, nullptr));
    EXPECT_EQ((std::vector<int32_t>{6, 6, 4, 5, 5, 3, 3}), Codes(outline));
}

TEST_F(PolyDialogTest, AFrontThatDoesNotRunLeftCannotConfirmATopView)
{
    // Clockwise: edge 1 runs to +x at the back, edge 3 to -x at the front.
    Extended2DPoly outline = Outline({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, {3, 6, 4, 5});
    driver().expect("#11238", [&](Session& s) {
        auto& dialog = Dialog<PolyDialog>(s);
        EXPECT_TRUE(dialog.IsFrontCorrect());
        EXPECT_TRUE(s.enabled(1));
        // Front and back are swapped directly in the outline, which tells the dialog nothing;
        // UpdateControls below makes it look again. Edge 1 runs from x = 0 to x = 100, so the
        // front now points the wrong way for a top view.
        outline.SetSideCode(1, 5);
        outline.SetSideCode(3, 6);
        dialog.UpdateControls();
        EXPECT_FALSE(dialog.IsFrontCorrect()) << "the front sums x = +100";
        EXPECT_FALSE(s.enabled(1));
        EXPECT_FALSE(s.enabled(PolyDialog::kSaveFavorite));
        s.cancel();
    });
    EXPECT_FALSE(RunPolyDialog(outline, nullptr));
    EXPECT_TRUE(std::filesystem::is_directory(Polygons())) << "a missing favourites folder is made";
}

// The favourite's name has 32 characters. The copy keeps the first 26, A to Z, and adds the five
// of "-Copy", 31 in all. With no favourite chosen the proposal is "Poly1".
TEST_F(PolyDialogTest, TheCopyNameKeepsTwentySixCharacters)
{
    WriteFileBytes(Polygons() / "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef.txt", "0\r\n4\r\n3\r\n6\r\n4\r\n5\r\n");
    Extended2DPoly outline = Outline({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, {3, 6, 4, 5});
    driver().expect("#11238", [&](Session& s) {
        auto& dialog = Dialog<PolyDialog>(s);
        EXPECT_EQ("Poly1", std::string(dialog.ProposeFavoriteName().c_str()));
        s.select(PolyDialog::kFavoriteList, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef");
        EXPECT_EQ("ABCDEFGHIJKLMNOPQRSTUVWXYZ-Copy", std::string(dialog.ProposeFavoriteName().c_str()));
        // The file is written at once, so cancelling the dialog afterwards does not take it back.
        dialog.SaveFavorite("Mine");
        s.cancel();
    });
    RunPolyDialog(outline, nullptr);
    EXPECT_EQ(std::string("0\r\n4\r\n") + "3\r\n6\r\n4\r\n5\r\n", ReadFileBytes(Polygons() / "Mine.txt"));
}

// Saving the outline's assignment as a favourite under the name the user types: a plain name is written and
// chosen in the list; a name with a folder in it, or longer than a file name may be, writes nothing and
// leaves the name the next copy is proposed from.
TEST_F(PolyDialogTest, SavingAFavouriteTakesOnlyAPlainNameOfAFilesLength)
{
    // Only the first name is plain. The others hold a parent folder, 256 characters, and a folder
    // with a backslash.
    std::vector<std::string> answers = {"Corner unit", "../Escaped", std::string(256, 'n'), "Sub\\Inner"};
    size_t asked = 0;
    FavouriteDialogs dialogs;
    // Stands in for the name dialog: it checks the proposal, then answers with the next name.
    // asked is raised only after the proposal has been compared, so it is 0 in the first call.
    // Returning true means that the user confirmed.
    dialogs.askSaveName = [&](const TXString& proposed, const TXString& folder, const TXString&, bool, bool,
                              TXString& name, bool& asDefault) {
        EXPECT_EQ("Polygons", folder.bytes());
        EXPECT_EQ(asked == 0 ? "Poly1" : "Corner unit-Copy", proposed.bytes()) << asked;
        name = TXString(answers[asked++]);
        asDefault = false;
        return true;
    };
    RegisterFavouriteDialogs(std::move(dialogs));
    Extended2DPoly outline = Outline({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, {3, 6, 4, 5});
    driver().expect("#11238", [&](Session& s) {
        auto& dialog = Dialog<PolyDialog>(s);
        s.select(PolyDialog::kViewList, 1).select(PolyDialog::kViewList, 0);
        ASSERT_TRUE(s.enabled(PolyDialog::kSaveFavorite));
        s.click(PolyDialog::kSaveFavorite);
        EXPECT_EQ("Corner unit", s.text(PolyDialog::kFavoriteList).bytes());
        EXPECT_EQ(3, dialog.GetComboCount(PolyDialog::kFavoriteList)) << "'None', Corner unit, the separator";
        for (size_t refused = 1; refused < answers.size(); ++refused) {
            // The same round trip through another view as before the first save. The proposal
            // still comes from "Corner unit" afterwards, so the refused name has not taken its
            // place.
            s.select(PolyDialog::kViewList, 1).select(PolyDialog::kViewList, 0);
            s.click(PolyDialog::kSaveFavorite);
            EXPECT_EQ("Corner unit-Copy", std::string(dialog.ProposeFavoriteName().c_str())) << refused;
            EXPECT_EQ(3, dialog.GetComboCount(PolyDialog::kFavoriteList)) << refused;
        }
        s.cancel();
    });
    RunPolyDialog(outline, nullptr);
    // The registered function refers to answers and asked, locals of this test, and must be gone
    // before they are.
    RegisterFavouriteDialogs(FavouriteDialogs{});
    EXPECT_EQ(answers.size(), asked);
    EXPECT_EQ(std::string("0\r\n4\r\n") + "3\r\n6\r\n4\r\n5\r\n", ReadFileBytes(Polygons() / "Corner unit.txt"));
    std::vector<std::string> files;
    // The walk includes subfolders and lists folders as entries too, so a "Sub" folder made for
    // the last name would show up here. "../Escaped" would land outside this folder and is looked
    // for separately below.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Polygons()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(std::vector<std::string>{"Corner unit.txt"}, files);
    EXPECT_FALSE(std::filesystem::exists(Polygons().parent_path() / "Escaped.txt"));
}

}  // namespace
