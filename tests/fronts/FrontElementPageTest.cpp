#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrontTreeFixture.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/PopupMenu.h"
#include "fronts/division/EditPopups.h"
#include "ui/Driver.h"
#include "ui/UserInterface.h"
#include "unitdialogs/fronteditor/CFELWSeiteBodenTab.h"
#include "unitdialogs/fronteditor/ElementPopups.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

namespace {

using Page = CFELWSeiteBodenTab;

class FrontElementPageTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        WriteFileBytes(Resources() / "Favorites" / "FrontDesignPreset.txt",
                       "MittelseiteDicke:19\r\nFachbodenDicke:22\r\nKonstrBodenDicke:25\r\n");
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        unit->SetHasTopBoard(true);
        unit->SetHasBottomBoard(true);
    }
    void TearDown() override
    {
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        fUi.reset();
        FrontTreeFixture::TearDown();
    }
    // Two columns side by side; the right one holds a single partition 16 thick.
    FrontNode* Columns()
    {
        FrontNode* root = Boards(MakeRoot(600, 720, 'V'));
        root->AddChild("300", Model());
        root->AddChild(" ", Model())->SetDivider('M', 0, 16, 0);
        root->Layout(Model(), 0, 0, false);
        root->LinkNeighbours();
        return root;
    }
    // A fixed shelf over a bottom part that a partition divides into two columns: the partition stands
    // on the carcass bottom and its upper end meets the shelf.
    FrontNode* ShelfOverColumns(FrontNode*& shelf, FrontNode*& partition)
    {
        FrontNode* root = Boards(MakeRoot(600, 720, 'H'));
        FrontNode* bottom = root->AddChild("300", Model());
        shelf = root->AddChild(" ", Model());
        shelf->SetDivider('D', 0, 19, 0);
        bottom->SetOrientation('V');
        bottom->AddChild("300", Model());
        partition = bottom->AddChild(" ", Model());
        partition->SetDivider('M', 0, 16, 0);
        root->Layout(Model(), 0, 0, false);
        root->LinkNeighbours();
        return root;
    }
    static FrontNode* Boards(FrontNode* root)
    {
        root->SetUpperBoardDimension(19);
        root->SetLowerBoardDimension(19);
        root->SetFirstSideDimension(19);
        root->SetSecondSideDimension(19);
        return root;
    }
    // Runs the editor with the element selected (the Element page becomes current).
    void Run(FrontNode* root, FrontNode* element, const std::function<void(ui::Session&, FrontEditDialogLW&, Page&)>& drive)
    {
        FrontEditDialogLW* running = nullptr;
        fUi->driver().expect("FrontEditDialogLW", [&](ui::Session& s) {
            running->GetController().SelectElement(element);
            auto* page = dynamic_cast<Page*>(running->GetPage(FrontEditDialogLW::kPageElement));
            ASSERT_NE(nullptr, page);
            ASSERT_EQ(FrontEditDialogLW::kPageElement, running->GetCurrentIndex());
            drive(s, *running, *page);
        });
        FrontEditDialogLW dialog(nullptr, nullptr, root, &outline, unit.get());
        running = &dialog;
        dialog.DoModal();
    }
    int Count(int32_t id, char side) { return Fittings().CountMatching(kCodeFAUF, id, side); }

    Extended2DPoly outline{600, 720, 1};
    std::unique_ptr<ui::UserInterface> fUi;
};

// A sink that keeps the texts and ticks it is given.
class ListSink : public SomePopup {
public:
    explicit ListSink(std::vector<std::string>& texts) : fTexts(texts) {}
    void Clear() override { fTexts.clear(); }
    void AddEntry(const TXString& text, bool ticked) override
    {
        fTexts.push_back(std::string(text.c_str()) + (ticked ? "*" : ""));
    }

private:
    std::vector<std::string>& fTexts;
};

TEST(FrontElementKinds, IndexMappingPartKindsAndTheJointCycles)
{
    struct Case {
        bool vertical;
        int index;
        char letter;
        bool paired, stop, stretcher;
        int32_t partKind;
    };
    for (const Case& c : {Case{true, 0, ' ', true, false, false, -1}, Case{true, 1, 'M', false, false, false, 5},
                          Case{true, 2, 'M', true, false, false, 5}, Case{true, 3, 'M', false, true, false, 30},
                          Case{false, 1, 'E', true, false, false, 2}, Case{false, 2, 'D', true, false, false, 11},
                          Case{false, 3, 'D', false, true, false, 55}, Case{false, 4, 'D', true, false, true, 54}}) {
        // The paired flag given in is kept where the index leaves it.
        const Page::Kind k = Page::KindOfIndex(c.vertical, c.index, true);
        EXPECT_EQ(c.letter, k.letter) << c.index;
        EXPECT_EQ(c.paired, k.paired) << c.index;
        EXPECT_EQ(c.stop, k.stop) << c.index;
        EXPECT_EQ(c.stretcher, k.stretcher) << c.index;
        EXPECT_EQ(c.partKind, Page::PartKindOfElement(k)) << c.index;
        if (c.index > 0) {
            EXPECT_EQ(c.index, Page::IndexOfKind(k)) << c.index;
        }
    }
    // The lower-left end of a single partition with a plinth: Standard, Divides, Divides Plinth, Mitre
    // Left, Mitre Right, and round again.
    std::vector<int32_t> cycle{0};
    for (int i = 0; i < 5; ++i)
        cycle.push_back(Page::NextTermination(Page::kEndLowerLeft, cycle.back(), false, true));
    EXPECT_EQ((std::vector<int32_t>{0, 1, 4, 2, 3, 0}), cycle);
    EXPECT_EQ(0, Page::NextTermination(Page::kEndUpperLeft, 4, false, false)) << "off the cycle";
    EXPECT_EQ(2, Page::NextTermination(Page::kEndLowerLeft, 4, false, false)) << "Divides Plinth goes on";
    EXPECT_EQ(3, Page::NextTermination(Page::kEndUpperRight, 1, true, false));
    for (int32_t kind = 0; kind < 5; ++kind)
        EXPECT_EQ(kind, Page::TerminationOfText(Page::TerminationText(kind)));
    EXPECT_EQ(5, Page::TerminationOfText("Sideways"));
}

TEST(FrontNodePreferenceDefaults, EachKindTakesItsOwnFields)
{
    DividerPreferences p;
    p.thickness = 22;
    p.frontRecess = 3;
    p.backRecess = 40;
    p.stopWidth = 25;
    p.stretcherWidthV = 80;
    p.stretcherWidthH = 90;
    p.backDivision = 1;
    p.partKind = ConstructionGroupRef(11);
    p.depthDefinesRecess = true;
    p.depth = 450;
    p.shortening = 2;
    p.clusterDrilling = true;
    p.clusterAbove = 3;
    p.clusterBelow = 4;
    p.clusterSpacing = 32;
    using Apply = void (FrontNode::*)(const DividerPreferences&);
    struct Case {
        Apply apply;
        double backRecess, stopWidth, stretcherWidth, shortening;
        bool depthFlag, cluster;
    };
    for (const Case& c : {Case{&FrontNode::ApplyTraversePreferences, 40, -1, 80, -1, false, false},
                          Case{&FrontNode::ApplyLDividerPreferences, -1, 25, -1, -1, false, false},
                          Case{&FrontNode::ApplyConstructionBottomPreferences, 40, -1, -1, -1, true, false},
                          Case{&FrontNode::ApplyShelfPreferences, 40, -1, -1, 2, true, true},
                          Case{&FrontNode::ApplyMiddleSidePreferences, 40, -1, -1, 2, true, true}}) {
        FrontNode n;
        // -1 marks a field the variant leaves alone.
        n.SetKindValue(-1);
        n.SetLValue(-1);
        n.SetTRValue(1, -1);
        n.SetDividerEndValue(-1);
        (n.*c.apply)(p);
        EXPECT_EQ(22.0, n.GetThickness());
        EXPECT_EQ(3.0, n.GetDividerSideValue());
        EXPECT_EQ(1, n.GetMode());
        EXPECT_EQ(11, n.GetDividerPartKind().GetId());
        EXPECT_EQ(c.backRecess, n.GetKindValue());
        EXPECT_EQ(c.stopWidth, n.GetLValue());
        EXPECT_EQ(c.stretcherWidth, n.GetTRValue(1));
        EXPECT_EQ(c.shortening, n.GetDividerEndValue());
        EXPECT_EQ(c.depthFlag, n.GetNFlag());
        EXPECT_EQ(c.depthFlag ? 450.0 : 0.0, n.GetNValue()) << "the depth comes with its flag";
        EXPECT_EQ(c.cluster, n.GetClusterFlag());
        EXPECT_EQ(c.cluster ? 4 : 0, n.GetClusterStepsBelow());
    }
}

TEST_F(FrontElementPageTest, TheEndFillersOfferOnlyWhatTheEndMayTake)
{
    FrontNode* root = Columns();
    FrontNode* side = root->GetFirstChild()->GetNextSibling();
    std::vector<std::string> texts;
    auto fill = [&](std::unique_ptr<AbschlussPopupFiller> filler, int32_t current) {
        filler->Fill(current);
        return texts;
    };
    const std::string S = Page::TerminationText(0).c_str(), D = Page::TerminationText(1).c_str(),
                      L = Page::TerminationText(2).c_str(), R = Page::TerminationText(3).c_str(),
                      P = Page::TerminationText(4).c_str();
    using V = std::vector<std::string>;
    auto sink = [&] { return std::make_unique<ListSink>(texts); };
    // Without the end dividing, only "Standard".
    EXPECT_EQ((V{S + "*"}), fill(std::make_unique<AbschlussPopupFillerLinksUnten>(unit.get(), side, false, false, sink(), 0), 0));
    EXPECT_EQ((V{S, D, L + "*", R}), fill(std::make_unique<AbschlussPopupFillerLinksOben>(unit.get(), side, false, true, sink()), 2));
    // A double partition's upper ends never offer the wrong mitre.
    EXPECT_EQ((V{S, D, L}), fill(std::make_unique<AbschlussPopupFillerLinksOben>(unit.get(), side, true, true, sink()), 5));
    EXPECT_EQ((V{S, D, R}), fill(std::make_unique<AbschlussPopupFillerRechtsOben>(unit.get(), side, true, true, sink()), 5));
    // No "Divides Plinth" without a plinth; an upper Mitre Right takes Mitre Left from the lower end.
    unit->SetHasPlinth(false);
    EXPECT_EQ((V{S + "*", D, R}), fill(std::make_unique<AbschlussPopupFillerLinksUnten>(unit.get(), side, false, true, sink(), 3), 0));
    unit->SetHasPlinth(true);
    EXPECT_EQ((V{S, D, L, R, P + "*"}), fill(std::make_unique<AbschlussPopupFillerLinksUnten>(unit.get(), side, false, true, sink(), 0), 4));
    EXPECT_EQ((V{S + "*", D, R, P}), fill(std::make_unique<AbschlussPopupFillerRechtsUnten>(unit.get(), side, true, true, sink(), 0), 0));

    // The popup asks the unit and the node whether the end may divide: without top board and traverse,
    // a lower end offers only "Standard" too.
    unit->SetHasTopBoard(false);
    {
        AnschlussPopup menu(side, nullptr, unit.get(), kHitLowerEnd, 0, 0, 0, 0);
        fUi->driver().expectMenu(0);
        int16_t index = 0;
        TXString text;
        menu.Track(0, nullptr, index, text);
        EXPECT_LT(index, 0);
    }
}

TEST_F(FrontElementPageTest, AFixedShelfTurnedIntoNoneTakesItsFittingsAndTheMeetingEndsOfThePartition)
{
    FrontNode *shelf = nullptr, *partition = nullptr;
    FrontNode* root = ShelfOverColumns(shelf, partition);
    ASSERT_EQ(shelf->GetId(), partition->GetSideNeighbour3());
    for (char s : {'l', 'r'})
        Fittings().Add(Record(kCodeFAUF, shelf->GetId(), s, 0));
    Fittings().Add(Record(kCodeFAUF, shelf->GetId(), 'l', 3));
    for (char s : {'l', 'L'})
        Fittings().Add(Record(kCodeFAUF, partition->GetId(), s, 0));
    Fittings().Add(Record(kCodeDOOR, shelf->GetId(), 'l', 3));
    const int32_t shelfId = shelf->GetId(), partitionId = partition->GetId();
    Run(root, shelf, [&](ui::Session& s, FrontEditDialogLW&, Page& page) {
        EXPECT_EQ(2, s.selected(Page::kKind));
        s.select(Page::kKind, 0);
        EXPECT_EQ(' ', page.GetKind().letter);
        s.cancel();
    });
    EXPECT_EQ(0, Count(shelfId, FittingList::kAnySide)) << "connectors and shelf supports go";
    EXPECT_EQ(0, Count(partitionId, 'l')) << "the end that met the shelf";
    EXPECT_EQ(1, Count(partitionId, 'L')) << "the end on the carcass stays";
    EXPECT_EQ(1, Fittings().CountMatching(kCodeDOOR, shelfId, FittingList::kAnySide)) << "records of other kinds stay";
}

TEST_F(FrontElementPageTest, ASinglePartitionMadeDoubleCopiesItsEndsAndANewElementTakesThePreferenceThickness)
{
    FrontNode* root = Columns();
    FrontNode* side = root->GetFirstChild()->GetNextSibling();
    side->SetAbschlussKind(1, 3);
    side->SetAbschlussKind(2, 1);
    side->SetDividerSideValue(1e-15);
    Run(root, side, [&](ui::Session& s, FrontEditDialogLW&, Page&) {
        EXPECT_EQ(1, s.selected(Page::kKind));
        s.select(Page::kKind, 2);
        EXPECT_TRUE(side->IsPaired());
        // Mitre Right over both boards becomes Mitre Left and Mitre Right.
        EXPECT_EQ(2, side->GetAbschlussKind1());
        EXPECT_EQ(3, side->GetAbschlussKind3());
        EXPECT_EQ(1, side->GetAbschlussKind2());
        EXPECT_EQ(1, side->GetAbschlussKind4());
        EXPECT_EQ(0.0, side->GetDividerSideValue()) << "a recess within tolerance of 0 is 0";
        s.select(Page::kKind, 0);
        EXPECT_EQ(' ', side->GetKindLetter());
        s.select(Page::kKind, 1);
        EXPECT_EQ('M', side->GetKindLetter());
        EXPECT_EQ(19.0, side->GetThickness()) << "the preference thickness of a new partition";
        s.ok();
    });
}

// An adjustable shelf over a bottom part, on the unit's hole row.
class FrontShelfGridTest : public FrontElementPageTest {
protected:
    FrontNode* ShelfOnGrid(FrontNode*& shelf, FrontNode*& below)
    {
        unit->SetHasHoleRow32(true);
        unit->SetGridSpacing(32);
        FrontNode* root = Boards(MakeRoot(600, 720, 'H'));
        below = root->AddChild("300", Model());
        shelf = root->AddChild(" ", Model());
        shelf->SetDivider('E', 0, 19, 0);
        // Without the hole-row flag the layout does not snap the shelf to the grid.
        below->SetLRFlag(false);
        root->Layout(Model(), 0, 0, false);
        root->LinkNeighbours();
        return root;
    }
};

// A move by the grid lands on the grid: from a shelf 5 mm above a hole, up goes past the next hole to the
// one after it (the grid position plus a spacing), down goes to the hole below.
TEST_F(FrontShelfGridTest, MovesByTheGridLandOnTheGridFromAShelfOffIt)
{
    FrontNode *shelf = nullptr, *below = nullptr;
    FrontNode* root = ShelfOnGrid(shelf, below);
    // Raise the part below so that the shelf sits 5 mm above a hole.
    const double raise = std::fmod(shelf->GetHoleGridDistance(*unit) - 27 + 32, 32);
    below->SetSizeText(std::to_string(300 + raise).c_str());
    root->Layout(Model(), 0, 0, false);
    ASSERT_NEAR(27, shelf->GetHoleGridDistance(*unit), 1e-9);
    const double start = shelf->GetOutlineMinY();
    Run(root, shelf, [&](ui::Session& s, FrontEditDialogLW& editor, Page&) {
        // The layout may build the tree anew.
        auto moved = [&] { return editor.GetRootNode()->GetSecondChild(); };
        // Each move button shows its own arrow.
        for (const auto& [id, icon] : {std::pair{int(Page::kMoveUp), "icon:12050"}, std::pair{int(Page::kMoveDown), "icon:12013"}}) {
            std::vector<std::string> images;
            for (const ui::DrawOp& op : s.paint(id))
                if (op.kind == ui::DrawOp::EKind::Image)
                    images.push_back(op.text.bytes());
            EXPECT_EQ(std::vector<std::string>{icon}, images) << id;
        }
        s.click(Page::kMoveUp);
        EXPECT_NEAR(59, moved()->GetOutlineMinY() - start, 1e-9);
        EXPECT_NEAR(0, moved()->GetHoleGridDistance(*unit), 1e-9);
        s.click(Page::kMoveDown);
        EXPECT_NEAR(27, moved()->GetOutlineMinY() - start, 1e-9);
        EXPECT_NEAR(0, moved()->GetHoleGridDistance(*unit), 1e-9);
        s.ok();
    });
}

// Cluster holes take the place of the hole row on both faces the shelf sits between: the saved flag goes.
TEST_F(FrontShelfGridTest, ClusterDrillingSwitchesTheHoleRowOffOnBothFaces)
{
    FrontNode *shelf = nullptr, *below = nullptr;
    FrontNode* root = ShelfOnGrid(shelf, below);
    below->SetLRFlag(true);
    shelf->SetLRFlag(true);
    Run(root, shelf, [&](ui::Session& s, FrontEditDialogLW&, Page&) {
        s.click(Page::kClusterPicture);
        s.ok();
    });
    ASSERT_TRUE(shelf->GetClusterFlag());
    root->Layout(Model(), 0, 0, false);
    EXPECT_FALSE(shelf->GetLRFlag());
    EXPECT_FALSE(below->GetLRFlag());
}

TEST_F(FrontElementPageTest, ABackDivisionThatBreaksThroughReadsAsDividingForAShelf)
{
    FrontNode *shelf = nullptr, *partition = nullptr;
    FrontNode* root = ShelfOverColumns(shelf, partition);
    shelf->SetKindLetter('E');
    shelf->SetMode(2);
    Run(root, shelf, [&](ui::Session& s, FrontEditDialogLW&, Page&) {
        EXPECT_EQ(1, s.selected(Page::kKind));
        EXPECT_EQ(1, s.checked(Page::kDividesBack));
        EXPECT_EQ(0, s.checked(Page::kBreaksBack));
        EXPECT_TRUE(s.visible(Page::kShortening));
        EXPECT_FALSE(s.visible(Page::kThicknessV));
        s.ok();
    });
    EXPECT_EQ(1, shelf->GetMode());
}

TEST_F(FrontElementPageTest, TheKindMenuReloadsTheSameKindAndDeleteShowsTheParentOnTheDivisionPage)
{
    FrontNode* root = Columns();
    FrontNode* side = root->GetFirstChild()->GetNextSibling();
    Fittings().Add(Record(kCodeFAUF, side->GetId(), 'l', 0));
    const int32_t sideId = side->GetId();
    Run(root, side, [&](ui::Session& s, FrontEditDialogLW& editor, Page& page) {
        // "Single Partition" again (a menu's commands count its entries from 1): nothing of it goes.
        fUi->driver().expectMenu(EditSegmentPopup::kBaseCommandId + 2);
        page.ShowElementMenu(side, ui::Point{0, 0}, 0);
        EXPECT_EQ(1, Count(sideId, 'l'));
        EXPECT_EQ('M', side->GetKindLetter());
        // The Faceframe and Segment pages hold the element's node before it goes.
        s.tab(FrontEditDialogLW::kTabs, FrontEditDialogLW::kPageFaceFrame);
        editor.GetController().SelectElement(side);
        s.tab(FrontEditDialogLW::kTabs, FrontEditDialogLW::kPageSegment);
        editor.GetController().SelectSegment(side, -1);
        s.tab(FrontEditDialogLW::kTabs, FrontEditDialogLW::kPageElement);
        editor.GetController().SelectElement(side);
        // "Delete".
        fUi->driver().expectMenu(EditSegmentPopup::kBaseCommandId + 5);
        page.ShowElementMenu(side, ui::Point{0, 0}, 0);
        EXPECT_EQ(FrontEditDialogLW::kPageDivision, editor.GetCurrentIndex());
        EXPECT_EQ(root, editor.GetController().GetSelectedSegment());
        EXPECT_EQ(nullptr, editor.GetController().GetSelectedElement());
        EXPECT_EQ(nullptr, page.GetNode());
        EXPECT_EQ(nullptr, root->FindInTreeById(sideId)) << "the element is gone";
        EXPECT_EQ(0, Count(sideId, FittingList::kAnySide));
        for (int page : {FrontEditDialogLW::kPageFaceFrame, FrontEditDialogLW::kPageSegment})
            EXPECT_EQ(nullptr, editor.GetPage(page)->GetNode()) << page;
        s.tab(FrontEditDialogLW::kTabs, FrontEditDialogLW::kPageFaceFrame);
        s.cancel();
    });
}

TEST_F(FrontElementPageTest, AfterDeleteTheNextElementShownLeavesTheParentSegmentAsItWas)
{
    FrontNode* shelf = nullptr;
    FrontNode* partition = nullptr;
    FrontNode* root = ShelfOverColumns(shelf, partition);
    FrontNode* bottom = partition->GetParent();
    const int32_t shelfId = shelf->GetId();
    const double thickness = bottom->GetThickness();
    Run(root, partition, [&](ui::Session& s, FrontEditDialogLW& editor, Page& page) {
        // A right click in the drawing while the Division page is current: the Element page's values are
        // still the partition's.
        s.tab(FrontEditDialogLW::kTabs, FrontEditDialogLW::kPageDivision);
        fUi->driver().expectMenu(EditSegmentPopup::kBaseCommandId + 5);
        page.ShowElementMenu(partition, ui::Point{0, 0}, 0);
        ASSERT_EQ(' ', bottom->GetKindLetter());
        editor.GetController().SelectElement(root->FindInTreeById(shelfId));
        // The page held the gone partition's controls: none of them may land in the segment.
        EXPECT_EQ(' ', bottom->GetKindLetter());
        EXPECT_FALSE(bottom->IsPaired());
        EXPECT_EQ(thickness, bottom->GetThickness());
        s.cancel();
    });
}

TEST_F(FrontElementPageTest, TheEndPopupSetsTheEndAndItsPreferenceDivision)
{
    FrontNode* root = Columns();
    FrontNode* side = root->GetFirstChild()->GetNextSibling();
    unit->SetHasPlinth(true);
    Fittings().Add(Record(kCodeFAUF, side->GetId(), 'L', 0));
    Fittings().Add(Record(kCodeFAUF, side->GetId(), 'l', 0));
    Run(root, side, [&](ui::Session& s, FrontEditDialogLW&, Page& page) {
        // Standard, Divides, Mitre Left, Mitre Right, Divides Plinth: the fifth entry.
        fUi->driver().expectMenu(EditSegmentPopup::kBaseCommandId + 5);
        page.ShowElementMenu(side, ui::Point{0, 0}, kHitLowerEnd);
        EXPECT_EQ(4, side->GetAbschlussKind2());
        EXPECT_EQ(0, Count(side->GetId(), 'L')) << "the end's connectors go";
        EXPECT_EQ(1, Count(side->GetId(), 'l'));
        // The picture of the lower-left end cycles on from there.
        s.click(Page::kLowerLeft);
        EXPECT_EQ(2, side->GetAbschlussKind2());
        s.cancel();
    });
}

}  // namespace

namespace {

// The depth of an element that reaches the back is shown with the back's depth allowance; it is stored
// without it, so showing and storing again and again leaves it where it was typed.
TEST_F(FrontElementPageTest, ADepthShownWithTheBackAllowanceIsStoredWithoutIt)
{
    unit->SetHasBack(true);
    unit->SetBackKind(3);  // grooved: the allowance is its set-back and groove width
    unit->SetBackSetback(6);
    unit->SetBackWidth(4);
    ASSERT_DOUBLE_EQ(10, unit->GetBackDepthAllowance());
    FrontNode *shelf = nullptr, *partition = nullptr;
    FrontNode* root = ShelfOverColumns(shelf, partition);
    shelf->SetKindLetter('E');
    shelf->SetMode(1);
    shelf->SetNFlag(true);
    shelf->SetNValue(450);
    Run(root, shelf, [&](ui::Session& s, FrontEditDialogLW& dialog, Page&) {
        EXPECT_EQ("460", std::string(s.text(Page::kDepthH).c_str())) << "shown with the allowance";
        for (int i = 0; i < 2; ++i) {
            dialog.GetController().SelectElement(partition);
            dialog.GetController().SelectElement(shelf);
            EXPECT_EQ("460", std::string(s.text(Page::kDepthH).c_str())) << "after show and store " << i + 1;
        }
        s.ok();
    });
    EXPECT_DOUBLE_EQ(450, shelf->GetNValue());
    EXPECT_DOUBLE_EQ(shelf->GetUsableDepth(*unit) - 450, shelf->GetKindValue()) << "the back recess follows";
}

}  // namespace
