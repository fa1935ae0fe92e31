// The back dialog's connector page: which edges take connectors, choosing, spreading and copying the
// back's fitting records, the position pictures, the heights that follow the rebates, and the page's
// preset keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"
#include "ui/Canvas.h"
#include "unitdialogs/back/BackDialogNew.h"
#include "model/unit/BackModel.h"
#include "unitdialogs/back/CBackBoringTab.h"
#include "unitdialogs/back/CBackTab.h"

namespace {

using ui::Session;
using P = CBackBoringTab::Position;
// The page's records are found by this code, a component id and a side letter. The ids are -5 for
// the back panel, -7 for the top nailer and -8 for the bottom one; the letters are n left, o
// right, t top and b bottom.
constexpr uint32_t kBack = MakeTag('B', 'A', 'C', 'K');

// Makes a record for one edge. Kind 0 is used for connectors, 6 and 16 for the bolts and dowels
// beside them. Without an order number the page has to find one in the catalogue.
FittingRecord BackFitting(int32_t id, char side, int16_t kind, const char* article, const char* orderNumber = "")
{
    FittingRecord r;
    r.SetComponentCode(kBack);
    r.SetComponentId(id);
    r.SetSide(side);
    r.SetFittingKind(kind);
    r.SetArticleId(article);
    r.SetOrderNumber(orderNumber);
    // The labels show this quantity in front of the order number, as in "(2x) A-1".
    r.SetQuantity(2);
    return r;
}

// A page whose connector dialog answers OK with the connector the test names.
class ScriptedConnectorPage : public CBackBoringTab {
public:
    using CBackBoringTab::CBackBoringTab;
    // Takes the place of the modal connector dialog, so a test using this page needs no
    // expectation for that dialog. Like an OK it changes the unit's list directly and returns
    // true.
    bool RunConnectorDialog(Position position) override
    {
        ++runs;
        const PositionInfo& info = kPositions[position];
        FittingList& list = GetBackDialog()->GetCabinetUnit()->GetFittings()->GetList();
        // Clears every kind of record on this edge first, so the edge holds exactly one record
        // after each run, however often the button is clicked.
        list.RemoveMatching(kBack, info.id, info.side);
        FittingRecord r = BackFitting(info.id, info.side, 0, "CO-15", orderNumber);
        // D28 carries the connector's height, which the page is expected to show in the edge's
        // field.
        r.SetD28(zValue);
        list.Add(r);
        return true;
    }
    // Tests change this and zValue between clicks to play the user choosing another connector.
    const char* orderNumber = "A-1";
    double zValue = 11;
    int runs = 0;
};

// Runs the real back dialog with the scripted page in it, by overriding only the step that creates
// the connector page.
class ScriptedBackDialog : public BackDialogNew {
public:
    using BackDialogNew::BackDialogNew;
    void CreateConnectorPage() override
    {
        // Both pointers name the same page: the base class works with fConnectorPage, while page
        // keeps the scripted type so that tests reach orderNumber, zValue and runs.
        fConnectorPage = page = new ScriptedConnectorPage(this);
        AddTab(kConnectorPage, fConnectorPage);
        fConnectorPage->Create(CBackBoringTab::kTemplate, &fTabs);
        fTabs.AddPage(fConnectorPage, "Connectors", -1);
    }
    ScriptedConnectorPage* page = nullptr;
};

class BackConnectorPageTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The folder is named before SetUpProgramFolders runs. The slash is added by hand because
        // a path joined this way ends without one.
        env().programFolder = (SourceDir() / "data").string() + "/";
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    // Undoes SetUp in reverse: folders and singletons go first, while the host of the base fixture
    // still exists.
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    static std::filesystem::path Favorites() { return NativePath::ToNative(GetFavoritesFilePath(TXString())); }
    // The cast is not checked, so this helper and Page may be used only in sessions of the back
    // dialog, "#11104".
    static BackDialogNew& Dialog(Session& s) { return *static_cast<BackDialogNew*>(CWnd::FromHandlePermanent(&s.dialog())); }
    static CBackBoringTab& Page(Session& s) { return *Dialog(s).GetConnectorPage(); }
    // A unit with all four carcass boards 19 thick and no depths.
    static void Carcass(CabinetUnit& unit, int16_t kind)
    {
        // Everything that decides whether an edge takes connectors gets a known value here, so a
        // test states only what differs from 19 thick boards, no rebates and no nailers.
        unit.SetBackKind(kind);
        unit.SetTopBoardThickness(19);
        unit.SetBottomBoardThickness(19);
        unit.SetLeftSideThickness(19);
        unit.SetRightSideThickness(19);
        unit.SetBackRebateTop(0);
        unit.SetBackRebateBottom(0);
        unit.SetBackRebateLeft(0);
        unit.SetBackRebateRight(0);
        unit.SetBackInTopBoard(false);
        unit.SetBackInBottomBoard(false);
        unit.SetNailerStrips(false, false);
    }
    // This is the unit's live list and not a copy, so a test can watch the page add and remove
    // records while the dialog is still open.
    static FittingList& Fittings(CabinetUnit& unit) { return unit.GetFittings()->GetList(); }
};

// What counts as overlap depends on the kind of back. For kind 1 it is the board left beside the
// rebate: 19 - 13 = 6 is enough, 19 - 14 = 5 is not. On the left edge of kind 2 it is the depth
// itself, so 6 passes and 5 fails. Kinds 3 and 7 take none at the sides, and kind 4 takes one at
// the top only without any depth.
TEST_F(BackConnectorPageTest, AnEdgeTakesConnectorsOnlyWithEnoughOfItsBoardLeft)
{
    // The captured flag matters for the top and bottom edges alone; the side cases leave it false
    // and the switch below does not read it.
    struct Case {
        int16_t kind;
        P position;
        double depth;
        bool captured;
        bool connectable;
    };
    // Minimum overlap 6, boards 19.
    const Case cases[] = {
        {1, P::kBackLeft, 13, false, true},   {1, P::kBackLeft, 14, false, false},
        {3, P::kBackLeft, 0, false, false},   {7, P::kBackRight, 0, false, false},
        {3, P::kBackTop, 13, false, true},    {3, P::kBackTop, 0, true, false},
        {4, P::kBackTop, 0, false, true},     {4, P::kBackTop, 1, false, false},
        {2, P::kBackLeft, 6, false, true},    {2, P::kBackLeft, 5, false, false},
        {2, P::kBackBottom, 13, false, true}, {2, P::kBackBottom, 6, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " position " << int(c.position) << " depth " << c.depth);
        CabinetUnit unit(false);
        Carcass(unit, c.kind);
        switch (c.position) {
        case P::kBackLeft: unit.SetBackRebateLeft(c.depth); break;
        case P::kBackRight: unit.SetBackRebateRight(c.depth); break;
        case P::kBackTop: unit.SetBackRebateTop(c.depth), unit.SetBackInTopBoard(c.captured); break;
        default: unit.SetBackRebateBottom(c.depth), unit.SetBackInBottomBoard(c.captured); break;
        }
        const CBackBoringTab::PositionInfo& info = CBackBoringTab::kPositions[c.position];
        // The edge starts with a connector, so that its removal, or its survival, can be seen.
        Fittings(unit).Add(BackFitting(-5, info.side, 0, "CO-15"));
        // The dialog is modal, so the session is registered first and runs inside RunBackDialog.
        // The references it captures are still alive then.
        driver().expect("#11104", [&](Session& s) {
            s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
            EXPECT_EQ(6.0, Page(s).GetMinScrewOverlap());
            EXPECT_EQ(c.connectable, Page(s).IsEdgeConnectable(c.position));
            EXPECT_EQ(c.connectable, s.enabled(info.button));
            EXPECT_EQ(c.connectable, Fittings(unit).HasMatching(kBack, -5, info.side)) << "an impossible edge loses its fittings";
            s.cancel();
        });
        RunBackDialog(unit, nullptr);
    }
}

TEST_F(BackConnectorPageTest, ADepthTooDeepForTheOverlapRemovesTheEdgesFittingsWhenShown)
{
    CabinetUnit unit(false);
    Carcass(unit, 1);
    // The limit exactly: 19 - 13 leaves the 6 that are needed, and the 14 typed later leaves only
    // 5.
    unit.SetBackRebateLeft(13);
    Fittings(unit).Add(BackFitting(-5, 'n', 0, "CO-15"));
    driver().expect("#11104", [&](Session& s) {
        EXPECT_TRUE(Page(s).IsEdgeConnectable(P::kBackLeft));
        s.set(CBackTab::kDepthLeft, "14");
        // Reading the typed depth does not touch the fittings yet. The record goes only when the
        // connector page is shown, so a depth corrected before that costs nothing.
        Dialog(s).ReadControls();
        EXPECT_TRUE(Fittings(unit).HasMatching(kBack, -5, 'n'));
        s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
        EXPECT_FALSE(Fittings(unit).HasMatching(kBack, -5, 'n'));
        EXPECT_FALSE(s.enabled(6868));
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

// Spreading depends on the other edges being empty. The first click finds only the left edge
// filled and copies its records, the second finds the others filled and leaves them alone.
TEST_F(BackConnectorPageTest, AFirstChoiceSpreadsToEveryConnectableEdgeAndALaterOneDoesNot)
{
    CabinetUnit unit(false);
    Carcass(unit, 1);
    // Without a bottom board the back has no bottom edge to join, so the records may spread to
    // three edges only.
    unit.SetHasBottomBoard(false);
    unit.SetNailerStrips(true, true);
    Fittings(unit).Add(BackFitting(-5, 'n', 0, "CO-15"));
    // A second record of another kind on the same edge shows that the whole set is copied and not
    // just the connector.
    Fittings(unit).Add(BackFitting(-5, 'n', 6, "DO-S8"));
    driver().expect("#11104", [&](Session& s) {
        s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
        // Each opening of the connector dialog uses up one expectation, so this has to be called
        // again before every choice. The strict driver fails the test for one too few or too many.
        const auto cancelConnectors = [this] { driver().expect("VerbinderDialog", [](Session& c) { c.cancel(); }); };
        cancelConnectors();
        s.click(6868);  // back left: the connector dialog answers Cancel, the records spread all the same
        for (char side : {'n', 'o', 't'})
            EXPECT_EQ(2, Fittings(unit).CountMatching(kBack, -5, side)) << side;
        EXPECT_FALSE(Fittings(unit).HasMatching(kBack, -5, 'b')) << "no bottom board";
        EXPECT_EQ("(2x) NB-CO15", s.text(10516).bytes()) << "the right edge's label: the catalogue order number";
        cancelConnectors();
        s.click(6872);  // the top edge: the others have fittings
        // Still three edges with two records each, 3 x 2 = 6, so the second choice added nothing.
        EXPECT_EQ(6, Fittings(unit).CountMatching(kBack, -5, FittingList::kAnySide));

        // Face-fixed backs take no nailer connectors; grooved ones do.
        EXPECT_FALSE(Page(s).IsNailerPositionAvailable(P::kBottomNailerBottom));
        // The kind of back is changed on its own page while the dialog stays open, and the
        // availability of the nailers must follow at once.
        s.tab(BackDialogNew::kTabs, BackDialogNew::kBackPage);
        s.click(CBackTab::kGrooved);
        EXPECT_TRUE(Page(s).IsNailerPositionAvailable(P::kBottomNailerBottom));
        // A record on the top nailer's top edge, which the next choice is to carry over to the
        // bottom nailer.
        Fittings(unit).Add(BackFitting(-7, 't', 16, "PIN-8"));
        cancelConnectors();
        Page(s).ChooseFittings(P::kTopNailerTop);
        // The copy is mirrored: top edge of the top nailer to bottom edge of the bottom nailer,
        // with side t becoming b and id -7 becoming -8.
        EXPECT_EQ(1, Fittings(unit).CountMatching(kBack, -8, 'b')) << "the empty bottom nailer's bottom edge";
        cancelConnectors();
        Page(s).ChooseFittings(P::kTopNailerTop);
        EXPECT_EQ(1, Fittings(unit).CountMatching(kBack, -8, 'b')) << "no longer empty";
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

TEST_F(BackConnectorPageTest, PicturesToggleTheirLetterAndTheCopyButtonsCopyTheLastFitting)
{
    CabinetUnit unit(false);
    Carcass(unit, 1);
    Fittings(unit).Add(BackFitting(-5, 'n', 0, "CO-15"));
    // The right edge holds a different article, so the test can tell a copy that replaces from one
    // that adds.
    Fittings(unit).Add(BackFitting(-5, 'o', 0, "CO-S"));
    driver().expect("#11104", [&](Session& s) {
        s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
        const CBackBoringTab::PositionInfo& left = CBackBoringTab::kPositions[P::kBackLeft];
        const CBackBoringTab::PositionInfo& right = CBackBoringTab::kPositions[P::kBackRight];
        EXPECT_FALSE(s.enabled(right.copyA)) << "no last fitting yet";
        s.set(left.editA, "8");
        // The click turns the letter from i to a and leaves the left edge as the last fitting, the
        // source of the copy buttons.
        s.click(left.picture);
        EXPECT_EQ('a', Page(s).GetLetter(P::kBackLeft));
        EXPECT_TRUE(s.enabled(right.copyA));
        // Source and target are the same edge here. A copy that clears its target before reading
        // the source would lose the record, and one that only adds would double it.
        s.click(left.copyA);  // onto the last fitting's own position
        EXPECT_EQ(1, Fittings(unit).CountMatching(kBack, -5, 'n'));

        s.click(right.copyA);
        EXPECT_EQ("CO-15", Fittings(unit).FindNth(kBack, -5, 0, 'o')->GetArticleId().bytes());
        // The copy took the place of the former CO-S record; had it been added, the count would be
        // 2.
        EXPECT_EQ(1, Fittings(unit).CountMatching(kBack, -5, 'o'));
        EXPECT_EQ('a', Page(s).GetLetter(P::kBackRight));
        // The copy brings the height and the letter along with the records.
        EXPECT_EQ("8", s.text(right.editA));

        s.click(left.picture);
        EXPECT_EQ('i', Page(s).GetLetter(P::kBackLeft)) << "twice gives the letter back";
        s.ok();
    });
    EXPECT_TRUE(RunBackDialog(unit, nullptr));
    const BackRecord& record = *unit.GetBackModel()->GetRecord();
    // The record numbers the sides from 1: 1 is the left edge and 2 the right one. The left letter
    // was turned back to i, while the right keeps the a it got by copying.
    EXPECT_EQ('i', record.GetConnectorPosition(1));
    EXPECT_EQ('a', record.GetConnectorPosition(2));
    EXPECT_EQ(8.0, record.GetConnectorZMeasure(2));
}

// Each position's arrow shows which face takes the connector: the other letter turns it round, to the
// opposite arrow of the same pair, on the back panel's edges and on the nailers', in both layouts of each
// (a back of kind 4, nailers recessed behind and beside the boards they overlap).
TEST_F(BackConnectorPageTest, EachPositionsArrowTurnsRoundWithItsLetter)
{
    // The arrow pictures by pairs that point opposite ways.
    const std::set<std::pair<int, int>> opposite = {{22115, 22116}, {22117, 22118}, {22119, 22120}, {22121, 22122}};
    // Kind 1 without recesses gives one layout of the page, kind 4 with recesses of -5 the other,
    // for the back's edges and the nailers alike.
    for (const std::pair<int, double>& layout : {std::pair{1, 0.0}, std::pair{4, -5.0}}) {
        const int kind = layout.first;
        const double recess = layout.second;
        SCOPED_TRACE(kind);
        CabinetUnit unit(false);
        Carcass(unit, int16_t(kind));
        unit.SetNailerStrips(true, true);
        unit.SetTopNailerRecessTop(recess);
        unit.SetTopNailerRecessBack(recess);
        unit.SetTopNailerRecessLeft(recess);
        unit.SetTopNailerRecessRight(recess);
        unit.SetBottomNailerRecessBottom(recess);
        unit.SetBottomNailerRecessBack(recess);
        unit.SetBottomNailerRecessLeft(recess);
        unit.SetBottomNailerRecessRight(recess);
        driver().expect("#11104", [&](Session& s) {
            s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
            CBackBoringTab& page = Page(s);
            for (int p = 0; p < CBackBoringTab::kPositionCount; ++p)
                EXPECT_EQ(kind == 4, p <= P::kBackBottom ? kind == 4 : page.UsesOverlapLayout(P(p))) << p;
            // Each position that shows a letter draws its picture, then its arrow.
            auto drawn = [&](size_t which, std::vector<ui::Rect>* places = nullptr) {
                // Drawing onto a recording canvas gives the list of drawing steps, from which the
                // images can be read without comparing pixels.
                ui::RecordingCanvas canvas;
                CDC dc(&canvas);
                page.Draw(&dc);
                std::vector<int> images;
                std::vector<ui::Rect> rects;
                for (const ui::DrawOp& op : canvas.TakeOps())
                    if (op.kind == ui::DrawOp::EKind::Image) {
                        // The picture's number is read out of the step's text, starting at its
                        // first digit.
                        images.push_back(std::atoi(op.text.bytes().c_str() + op.text.bytes().find_first_of("0123456789")));
                        rects.push_back(op.rect);
                    }
                std::vector<int> result;
                // Images come in pairs, the picture and then the arrow, so starting at 0 and
                // stepping by 2 gives the pictures and starting at 1 the arrows.
                for (size_t i = which; i < images.size(); i += 2) {
                    result.push_back(images[i]);
                    if (places)
                        places->push_back(rects[i]);
                }
                return result;
            };
            std::vector<ui::Rect> placesBefore, placesAfter;
            const std::vector<int> before = drawn(1, &placesBefore), picturesBefore = drawn(0);
            // The loops below use the index as the position. If one position drew nothing, every
            // later index would be off by one, so the test stops here.
            ASSERT_EQ(size_t(CBackBoringTab::kPositionCount), before.size()) << "every position shows a letter";
            for (int p = 0; p < CBackBoringTab::kPositionCount; ++p)
                page.TogglePosition(P(p));
            const std::vector<int> after = drawn(1, &placesAfter), picturesAfter = drawn(0);
            ASSERT_EQ(before.size(), after.size());
            ASSERT_EQ(picturesBefore.size(), picturesAfter.size());
            for (size_t p = 0; p < before.size(); ++p) {
                // The set stores the smaller number first, so the two arrows are sorted before the
                // lookup: 22116 followed by 22115 is looked up as 22115, 22116.
                EXPECT_TRUE(opposite.count({std::min(before[p], after[p]), std::max(before[p], after[p])}))
                    << "position " << p << ": " << before[p] << " then " << after[p];
                // The position's picture shows the other face too, and the arrow stands on that face's side.
                EXPECT_NE(picturesBefore[p], picturesAfter[p]) << "position " << p;
                // Moving in one direction is enough; only an arrow with both the same left and the
                // same top has stayed in place.
                EXPECT_FALSE(placesBefore[p].left == placesAfter[p].left && placesBefore[p].top == placesAfter[p].top)
                    << "position " << p << ": the arrow stays where it was";
            }
            s.cancel();
        });
        RunBackDialog(unit, nullptr);
    }
}

TEST_F(BackConnectorPageTest, DividersInTheFrontDisableTheBackPositionsButNotTheNailers)
{
    CabinetUnit unit(false);
    Carcass(unit, 3);
    unit.SetNailerStrips(true, true);
    ASSERT_NE(nullptr, unit.GetFrontAufteilungModel());
    auto root = std::make_unique<FrontNode>();
    root->SetOrientation('V');
    // The model takes ownership of the root in the next step, so this plain pointer is kept for
    // adding children and is good only while the model keeps that root.
    FrontNode* r = root.get();
    unit.GetFrontAufteilungModel()->SetRootNode(std::move(root));
    // Two children are needed, since GetSecondChild is used below without a check.
    for (int i = 0; i < 2; ++i)
        r->AddChild("1", unit.GetFrontAufteilungModel());
    unit.SetHasFrontDivision(true);
    // Mode 0 of the second child leaves the top edge available, and mode 1 makes it unavailable.
    // The nailer's button has to stay enabled in both.
    for (int mode : {0, 1}) {
        r->GetSecondChild()->SetMode(mode);
        driver().expect("#11104", [&](Session& s) {
            s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
            EXPECT_EQ(mode == 0, s.enabled(CBackBoringTab::kPositions[P::kBackTop].button));
            EXPECT_TRUE(s.enabled(CBackBoringTab::kPositions[P::kTopNailerTop].button));
            s.cancel();
        });
        RunBackDialog(unit, nullptr);
    }
}

TEST_F(BackConnectorPageTest, HeightsFollowTheRebatesButASideWithConnectorsKeepsItsNumber)
{
    CabinetUnit unit(false);
    Carcass(unit, 3);
    // Only the top edge has a connector, which is what must protect its height when the kind of
    // back changes; the bottom edge serves as the comparison.
    Fittings(unit).Add(BackFitting(-5, 't', 0, "CO-15"));
    driver().expect("#11104", [&](Session& s) {
        const CBackBoringTab::PositionInfo& top = CBackBoringTab::kPositions[P::kBackTop];
        s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
        s.set(top.editA, "7");
        s.tab(BackDialogNew::kTabs, BackDialogNew::kBackPage);
        s.click(CBackTab::kFreeStanding);
        s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
        // Each position has two height fields, editA and editB, one for each layout. Seeing editB
        // shows that the page has switched.
        EXPECT_TRUE(s.visible(top.editB)) << "free-standing: the other layout";
        EXPECT_EQ(7.0, Page(s).GetHeight(P::kBackTop));
        // The bottom edge has no connector, and its height is 6 after the change, while the 7
        // typed at the top has survived.
        EXPECT_EQ(6.0, Page(s).GetHeight(P::kBackBottom));
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

TEST_F(BackConnectorPageTest, AnotherConnectorBringsItsHeightTheSameOneKeepsTheTypedHeight)
{
    CabinetUnit unit(false);
    Carcass(unit, 1);
    driver().expect("#11104", [&](Session& s) {
        // This cast holds only because the test builds a ScriptedBackDialog itself at the end
        // instead of calling RunBackDialog.
        auto& dialog = static_cast<ScriptedBackDialog&>(Dialog(s));
        const CBackBoringTab::PositionInfo& left = CBackBoringTab::kPositions[P::kBackLeft];
        s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
        s.click(left.button);
        // The first choice finds no earlier order number, so the connector's own height of 11 goes
        // into the field.
        EXPECT_EQ("11", s.text(left.editA));
        EXPECT_EQ("(2x) A-1", s.text(left.label).bytes());
        EXPECT_TRUE(s.enabled(CBackBoringTab::kPositions[P::kBackRight].copyA));
        // One record on each of the four edges, since all the others were empty at the first
        // choice.
        EXPECT_EQ(4, Fittings(unit).CountMatching(kBack, -5, FittingList::kAnySide)) << "spread";
        s.set(left.editA, "9");
        s.click(left.button);
        // The connector still offers 11, but with an unchanged order number the typed 9 wins.
        EXPECT_EQ("9", s.text(left.editA)) << "the same order number";
        dialog.page->orderNumber = "a-1";
        s.click(left.button);
        EXPECT_EQ("9", s.text(left.editA)) << "case does not count";
        dialog.page->orderNumber = "B-2";
        // The height changes together with the order number. Because the number is new, the 12
        // replaces the typed 9.
        dialog.page->zValue = 12;
        s.click(left.button);
        EXPECT_EQ("12", s.text(left.editA));
        // Every click opened the dialog, so the 9 was not kept merely because a choice had been
        // skipped.
        EXPECT_EQ(4, dialog.page->runs);
        s.cancel();
    });
    ScriptedBackDialog dialog(GetInstalledHost(), nullptr, nullptr, &unit);
    dialog.DoModal();
}

TEST_F(BackConnectorPageTest, PresetKeysOfThePositions)
{
    CabinetUnit unit(false);
    Carcass(unit, 1);
    std::filesystem::create_directories(Favorites() / "Backs");
    {
        // The preset names only a few keys, one of them with the unknown letter x, to show what
        // the page does with missing and invalid values.
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(TXString((Favorites() / "Backs" / "Sparse.txt").string())));
        writer.WriteInt("Art", 1);
        writer.WriteCharValue("ConnectorPositionTop", 'x');
        writer.WriteCharValue("NBConnectorPositionBottom", 'a');
        writer.WriteText("BoltArtNrt", "DO-S8");
        writer.WriteInt("BoltCountt", 3);
        ASSERT_TRUE(writer.Close());
    }
    const std::filesystem::path saved = userDir() / "saved.txt";
    driver().expect("#11104", [&](Session& s) {
        BackDialogNew& d = Dialog(s);
        CBackBoringTab& page = Page(s);
        d.GetPreset().LoadPreset("Sparse");
        for (int p = 0; p < CBackBoringTab::kPositionCount; ++p) {
            // Only the bottom nailer's bottom edge has a valid letter in the file. The x at the
            // top and all missing letters end up as i, and missing heights as 6.
            EXPECT_EQ(p == P::kBottomNailerBottom ? 'a' : 'i', page.GetLetter(P(p))) << p;
            EXPECT_EQ(6.0, page.GetHeight(P(p))) << p;
        }
        // The preset gave an article and a count for the top edge, and loading made a record of
        // them. The ASSERT protects the lines below from a null pointer.
        const FittingRecord* bolt = Fittings(unit).FindNth(kBack, -5, 0, 't');
        ASSERT_NE(nullptr, bolt);
        EXPECT_EQ("NB-DO8", bolt->GetOrderNumber().bytes()) << "filled from the catalogue";
        EXPECT_EQ("Nordbeschlag", bolt->GetSupplier().bytes());

        Fittings(unit).Add(BackFitting(-5, 't', 0, "CO-15"));
        s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
        s.set(CBackBoringTab::kPositions[P::kBackTop].editA, "4.5");
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(TXString(saved.string())));
        d.GetPreset().WriteValues(writer);
        ASSERT_TRUE(writer.Close());
        // The bolt is record 0 of the top edge, so the connector added after it is record 1.
        // Writing the preset has passed the typed 4.5 on to it.
        EXPECT_EQ(4.5, Fittings(unit).FindNth(kBack, -5, 1, 't')->GetD28()) << "the connector carries the edge's height";
        // Cancel does not affect the preset file, which was written and closed during the session
        // and is read after it.
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
    LWFileReader reader(TXString(saved.string()), false);
    // The defaults passed to the reader, 0 and a blank, differ from the expected values, so a key
    // missing from the file cannot pass unnoticed.
    EXPECT_EQ(4.5, reader.GetDimensionDefault("ConnectorZMeasureTop", 0));
    EXPECT_EQ('a', reader.GetCharDefault("NBConnectorPositionBottom", ' '));
    EXPECT_EQ('i', reader.GetCharDefault("ConnectorPositionTop", ' '));
    EXPECT_EQ(6.0, reader.GetDimensionDefault("SchraubenMinAufschlag", 0));
    EXPECT_EQ("DO-S8", reader.GetText("BoltArtNrt").bytes());
}

TEST_F(BackConnectorPageTest, TheConnectorDialogGetsTheJointAndTheBackPanelsCountsOfTheSide)
{
    CabinetUnit unit(false);
    Carcass(unit, 1);
    // Width, height and thicknesses all differ, so a mix-up shows: the left edge must report 720
    // and boards of 22 and 8, the top edge 600.
    unit.SetWidth(600);
    unit.SetHeight(720);
    unit.SetLeftSideThickness(22);
    unit.SetBackThickness(8);
    unit.SetNailerStrips(true, false);
    FittingRecord dowel = BackFitting(-5, 'n', 16, "PIN-8");
    // Three dowels at positions of their own differ from the two that an edge without dowel
    // records reports.
    dowel.SetQuantity(3);
    dowel.SetPositionsText("50 -50");
    Fittings(unit).Add(dowel);
    driver().expect("#11104", [&](Session& s) {
        const CBackBoringTab::ConnectorJoint left = Page(s).PrepareConnectorDialog(P::kBackLeft);
        EXPECT_EQ(720.0, left.edgeLength);
        EXPECT_EQ(22.0, left.firstThickness);
        EXPECT_EQ(8.0, left.secondThickness);
        EXPECT_EQ(3, left.dowelCount);
        EXPECT_EQ("50 -50", left.dowelPositions.bytes());
        // The left edge has no connector record, so the count of 2 and the positions "80 -80" are
        // what the page offers by itself.
        EXPECT_EQ(2, left.connectorCount);
        EXPECT_EQ("80 -80", left.connectorPositions.bytes());
        const CBackBoringTab::ConnectorJoint top = Page(s).PrepareConnectorDialog(P::kBackTop);
        EXPECT_EQ(600.0, top.edgeLength);
        EXPECT_EQ(2, top.dowelCount);
        const CBackBoringTab::ConnectorJoint nailer = Page(s).PrepareConnectorDialog(P::kTopNailerLeft);
        // A nailer's joint has no edge length, yet it takes the dowel count from the back panel's
        // records of the same side, here the 3 on the left.
        EXPECT_EQ(0.0, nailer.edgeLength);
        EXPECT_EQ(3, nailer.dowelCount) << "the back panel's records of the side";
        EXPECT_EQ(1, nailer.backKind);
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

TEST_F(BackConnectorPageTest, TheSuspensionButtonAsksWhetherABracketFitsAndChangesNothing)
{
    CabinetUnit unit(false);
    Carcass(unit, 3);
    // The space behind the back starts at 10, less than the 15 the bracket needs. The 20 typed
    // later is enough, and the button follows when the page is shown again.
    unit.SetBackSetback(10);
    FittingRecord bracket;
    bracket.SetComponentCode(MakeTag('S', 'H', 'A', 'H'));
    bracket.SetComponentId(-5);
    bracket.SetSide(' ');
    bracket.SetFittingKind(39);
    bracket.SetD4(15);  // the depth it needs behind the back
    Fittings(unit).Add(bracket);
    driver().expect("#11104", [&](Session& s) {
        s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
        EXPECT_FALSE(s.enabled(CBackBoringTab::kSuspensionButton));
        s.tab(BackDialogNew::kTabs, BackDialogNew::kBackPage);
        s.set(CBackTab::kSetback, "20");
        s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
        EXPECT_TRUE(s.enabled(CBackBoringTab::kSuspensionButton));
        EXPECT_EQ("No suspension brackets assigned", s.text(CBackBoringTab::kSuspensionText).bytes());
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
    // The bracket added by the test is still the only record, so asking whether it fits left the
    // list as it was.
    EXPECT_EQ(1, Fittings(unit).GetCount());

    // A top nailer alone rules the brackets out, and the page then shows a text of its own.
    unit.SetNailerStrips(true, false);
    driver().expect("#11104", [&](Session& s) {
        s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
        EXPECT_FALSE(s.enabled(CBackBoringTab::kSuspensionButton));
        EXPECT_EQ("Nailers assigned, no suspension brackets available", s.text(CBackBoringTab::kSuspensionText).bytes());
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
    EXPECT_TRUE(unit.HasTopNailer()) << "Cancel: the bracket check never ran";
}

TEST_F(BackConnectorPageTest, TheMinimumOverlapComesFromTheDefaultFavoriteAndIsSixWithoutIt)
{
    const std::filesystem::path favorite = Favorites() / "Back.txt";
    // Removing a file that is not there does no harm, so the test starts without the favorite
    // whatever the folder held before.
    std::filesystem::remove(favorite);
    CabinetUnit unit(false);
    Carcass(unit, 1);
    driver().expect("#11104", [&](Session& s) {
        EXPECT_EQ(6.0, Page(s).GetMinScrewOverlap());
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
    bool reported = false;
    // Other alerts may have been recorded as well, so all are searched for the one that names the
    // file.
    for (const auto& alert : alerts().Records())
        reported = reported || (alert.text.Contains("Error accessing <") && alert.text.Contains("Back.txt"));
    EXPECT_TRUE(reported);

    std::filesystem::create_directories(Favorites());
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(TXString(favorite.string())));
        writer.WriteDimension("SchraubenMinAufschlag", 8);
        ASSERT_TRUE(writer.Close());
    }
    // A rebate of 12 leaves 7, which would pass with the fallback of 6 and fails only with the 8
    // from the file. The check thus proves that the value is used and not just read.
    unit.SetBackRebateLeft(12);
    driver().expect("#11104", [&](Session& s) {
        EXPECT_EQ(8.0, Page(s).GetMinScrewOverlap());
        EXPECT_FALSE(Page(s).IsEdgeConnectable(P::kBackLeft)) << "19 - 12 leaves 7";
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
}

// A height counts from the face the letter names; a free-standing back whose edge stands proud of the board
// measures it below that face, so a negative height is shown and kept like any other.
TEST_F(BackConnectorPageTest, HeightsAreShownAndKeptAsTypedNegativeOnesToo)
{
    // Zero is tested beside the negative height because it must be kept as a typed number and not
    // be replaced by the usual 6.
    for (const double height : {-5.0, 0.0, 5.0}) {
        SCOPED_TRACE(height);
        CabinetUnit unit(false);
        Carcass(unit, 4);
        // The same reference is read again after the dialog has closed, so the test relies on OK
        // writing into this record and not putting a new one in its place.
        BackRecord& record = *unit.GetBackModel()->GetRecord();
        for (int side = 1; side <= 4; ++side)
            record.SetConnectorZMeasure(side, height);
        // True names the top nailer and false the bottom one; side 1 is left and side 4 bottom,
        // matching the nailer positions checked below.
        record.SetNailerZMeasure(true, 1, height);
        record.SetNailerZMeasure(false, 4, height);
        const std::string shown = height == -5 ? "-5" : height == 0 ? "0" : "5";
        driver().expect("#11104", [&](Session& s) {
            s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
            for (P p : {P::kBackLeft, P::kBackBottom, P::kTopNailerLeft, P::kBottomNailerBottom}) {
                // Both fields must hold the height, whichever layout is showing.
                EXPECT_EQ(shown, s.text(CBackBoringTab::kPositions[p].editA).bytes()) << p;
                EXPECT_EQ(shown, s.text(CBackBoringTab::kPositions[p].editB).bytes()) << p;
            }
            // Leaving the page reads its fields.
            s.tab(BackDialogNew::kTabs, BackDialogNew::kBackPage);
            // Coming back fills the fields again from what was just read, so OK stores heights
            // that have been through the text once.
            s.tab(BackDialogNew::kTabs, BackDialogNew::kConnectorPage);
            s.ok();
        });
        EXPECT_TRUE(RunBackDialog(unit, nullptr));
        for (int side = 1; side <= 4; ++side)
            EXPECT_EQ(height, record.GetConnectorZMeasure(side)) << side;
        EXPECT_EQ(height, record.GetNailerZMeasure(true, 1));
        EXPECT_EQ(height, record.GetNailerZMeasure(false, 4));
    }
}

}  // namespace
