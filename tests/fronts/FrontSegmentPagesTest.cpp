// The Faceframe, Segment and Material pages of the front editor.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrontTreeFixture.h"
#include "core/files/FileOperations.h"
#include "database/catalogue/FrontSymbolInfo.h"
#include "fronts/division/EditPopups.h"
#include "model/materials/MaterialTemplate.h"
#include "model/unit/UnitGroupManager.h"
#include "ui/Driver.h"
#include "ui/UserInterface.h"
#include "unitdialogs/fronteditor/CFELWFaceFrameTab.h"
#include "unitdialogs/fronteditor/CFELWFrontTab.h"
#include "unitdialogs/fronteditor/CFELWMaterialTab.h"
#include "unitdialogs/fronteditor/CFELWRueckwandTab.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"
#include "unitdialogs/fronteditor/FrontSymbolChooser.h"

namespace {

class FrontSegmentPagesTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        WriteFileBytes(Resources() / "Favorites" / "FrontDesignPreset.txt",
                       "HoriFaceFrameBreite:45\r\nHoriFaceFrameVersatz:2\r\nVertFaceFrameBreite:35\r\n"
                       "VertFaceFrameVersatz:3\r\nVertFaceFrameZugabe:4\r\n");
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        PrepareCabinet(outline);
        unit->SetHasTopBoard(true);
        unit->SetHasBottomBoard(true);
        FrontSymbolChooser::Choose().Register(
            [this](FrontSymbolInfo& symbol, double height, double width, double depth, double outlineDepth) {
                ++choices;
                asked = {height, width, depth, outlineDepth};
                if (!chosen)
                    return false;
                symbol = *chosen;
                askedDepth = depth;
                return true;
            });
    }
    void TearDown() override
    {
        FrontSymbolChooser::Choose().Register(nullptr);
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        fUi.reset();
        FrontTreeFixture::TearDown();
    }
    // Two columns; the right one's partition is double, its second board divides the plinth below.
    FrontNode* Columns()
    {
        FrontNode* root = MakeRoot(600, 720, 'V');
        root->SetUpperBoardDimension(19);
        root->SetLowerBoardDimension(19);
        root->SetFirstSideDimension(19);
        root->SetSecondSideDimension(19);
        root->AddChild("300", Model());
        FrontNode* right = root->AddChild(" ", Model());
        right->SetDivider('M', 0, 16, 0);
        right->SetPaired(true);
        right->SetAbschlussKind(4, 4);
        root->Layout(Model(), 0, 0, false);
        root->LinkNeighbours();
        return root;
    }
    // Runs the editor on the page; the driver acts once it is current.
    int Run(FrontNode* root, int page, const std::function<void(ui::Session&, FrontEditDialogLW&)>& drive)
    {
        FrontEditDialogLW* running = nullptr;
        fUi->driver().expect("FrontEditDialogLW", [&](ui::Session& s) {
            s.tab(FrontEditDialogLW::kTabs, page);
            drive(s, *running);
        });
        FrontEditDialogLW dialog(nullptr, nullptr, root, &outline, unit.get());
        running = &dialog;
        return int(dialog.DoModal());
    }

    Extended2DPoly outline;
    std::unique_ptr<ui::UserInterface> fUi;
    std::unique_ptr<FrontSymbolInfo> chosen;
    int choices = 0;
    double askedDepth = 0;
    // The sizes the last choice filtered the catalogue by: height, width, depth, outline depth.
    std::vector<double> asked;
};

using Face = CFELWFaceFrameTab;
using Segment = CFELWRueckwandTab;
using Material = CFELWMaterialTab;

TEST_F(FrontSegmentPagesTest, TheFaceFramePieceFollowsTheUnitThePresetAndTheOrientation)
{
    FrontNode* root = Columns();
    FrontNode* side = root->GetFirstChild()->GetNextSibling();
    side->SetFaceFrameFlag(true);
    unit->SetFaceFrameKind('N');
    Run(root, FrontEditDialogLW::kPageFaceFrame, [&](ui::Session& s, FrontEditDialogLW& editor) {
        editor.GetController().SelectElement(side);
        EXPECT_FALSE(s.enabled(Face::kFaceFrame)) << "a unit without face frame";
        EXPECT_EQ(0, s.checked(Face::kFaceFrame));
        s.cancel();
    });
    unit->SetFaceFrameKind('A');
    Run(root, FrontEditDialogLW::kPageFaceFrame, [&](ui::Session& s, FrontEditDialogLW& editor) {
        // A first child holds no divider: nothing to edit.
        editor.GetController().SelectElement(root->GetFirstChild());
        EXPECT_FALSE(s.enabled(Face::kFaceFrame));
        editor.GetController().SelectElement(side);
        EXPECT_EQ(1, s.checked(Face::kFaceFrame));
        // A piece never set shows the preset's values of both orientations; only the vertical ones show.
        EXPECT_EQ("35", std::string(s.text(Face::kWidthV).c_str()));
        EXPECT_EQ("45", std::string(s.text(Face::kWidthH).c_str()));
        EXPECT_TRUE(s.visible(Face::kWidthV));
        EXPECT_FALSE(s.visible(Face::kWidthH));
        // The allowance waits for the next store; leaving the width stores.
        s.set(Face::kAllowanceV, "7");
        EXPECT_EQ(0.0, side->GetFaceFrameValue(3));
        s.set(Face::kWidthV, "40");
        s.click(Face::kOffsetV);
        s.ok();
    });
    EXPECT_EQ(40.0, side->GetFaceFrameValue(1));
    EXPECT_EQ(3.0, side->GetFaceFrameValue(2));
    EXPECT_EQ(7.0, side->GetFaceFrameValue(3));
}

TEST_F(FrontSegmentPagesTest, TheSegmentPageEmptiesForADividerAndFollowsBackKindAndPlinth)
{
    FrontNode* root = Columns();
    FrontNode* left = root->GetFirstChild();
    FrontNode* right = left->GetNextSibling();
    unit->SetHasBack(true);
    unit->SetBackKind(4);
    unit->SetHasPlinth(true);
    unit->SetCornerKindTopRight('G');
    right->SetRWNFFlag(true);
    Run(root, FrontEditDialogLW::kPageSegment, [&](ui::Session& s, FrontEditDialogLW& editor) {
        editor.GetController().SelectSegment(right, -1);
        EXPECT_FALSE(s.visible(Segment::kHint));
        EXPECT_FALSE(s.enabled(Segment::kGroove)) << "a back of kind 4 takes no groove";
        auto* page = dynamic_cast<Segment*>(editor.GetPage(FrontEditDialogLW::kPageSegment));
        ASSERT_NE(nullptr, page);
        EXPECT_FALSE(page->HasGroove());
        // Right of the double partition whose second board divides the plinth.
        EXPECT_TRUE(s.enabled(Segment::kPlinth));
        EXPECT_EQ("Part 2 / 2", std::string(s.text(Segment::kPartGroup).c_str()));
        EXPECT_FALSE(s.enabled(Segment::kTopBoard)) << "no divider beside it divides at the top";
        // The notches of a rectangular front are shown, and kept from editing beside a mitred corner.
        EXPECT_TRUE(s.visible(Segment::kNotch1));
        EXPECT_FALSE(s.enabled(Segment::kNotch1));
        // A divider empties the page.
        editor.GetController().SelectElement(right);
        s.tab(FrontEditDialogLW::kTabs, FrontEditDialogLW::kPageSegment);
        EXPECT_TRUE(s.visible(Segment::kHint));
        EXPECT_FALSE(s.visible(Segment::kBack));
        s.ok();
    });
}

// The top board, bottom board and plinth set on a segment at the carcass also reach the column it stands in
// (the carcass's boards are cut by the root's children), never the division beside the column.
TEST_F(FrontSegmentPagesTest, TheBoardsOfASegmentAtTheCarcassReachItsColumnOnly)
{
    unit->SetHasPlinth(true);
    struct Case {
        int control;
        bool lower;  // the segment below the shelf, else the one above it
        bool (FrontNode::*flag)() const;
    };
    const Case cases[] = {
        {Segment::kTopBoard, false, &FrontNode::GetKBOFlag},
        {Segment::kBottomBoard, true, &FrontNode::GetKBUFlag},
        {Segment::kPlinth, true, &FrontNode::GetSOCKFlag},
    };
    for (const Case& c : cases) {
        // The left column of Columns() stacked with a shelf; the partition divides the top too.
        FrontNode* root = Columns();
        FrontNode* column = root->GetFirstChild();
        FrontNode* right = column->GetNextSibling();
        right->SetAbschlussKind(3, 1);
        column->SetOrientation('H');
        FrontNode* below = column->AddChild("300", Model());
        FrontNode* above = column->AddChild(" ", Model());
        above->SetDivider('E', 0, 19, 0);
        root->Layout(Model(), 0, 0, false);
        root->LinkNeighbours();
        FrontNode* segment = c.lower ? below : above;
        // The flags start set on every node; the page clears the chosen one.
        ASSERT_TRUE((root->*c.flag)() && (column->*c.flag)() && (segment->*c.flag)()) << c.control;
        Run(root, FrontEditDialogLW::kPageSegment, [&](ui::Session& s, FrontEditDialogLW& editor) {
            editor.GetController().SelectSegment(segment, -1);
            EXPECT_EQ(1, s.checked(c.control)) << c.control;
            EXPECT_TRUE(s.enabled(c.control)) << c.control;
            s.click(c.control);
            s.ok();
        });
        EXPECT_FALSE((segment->*c.flag)()) << c.control;
        EXPECT_FALSE((column->*c.flag)()) << c.control;
        EXPECT_TRUE((root->*c.flag)()) << c.control;
        EXPECT_TRUE((right->*c.flag)()) << c.control;
        EXPECT_TRUE(((c.lower ? above : below)->*c.flag)()) << c.control;
        // The column's own line of the front code says it.
        TXString text;
        root->WriteFrontCode(text, unit.get());
        const std::string code = text.bytes();
        const char* word = c.control == Segment::kTopBoard ? "KBO" : c.control == Segment::kPlinth ? "SOCK" : "KBU";
        const std::string columnLine = std::string(word) + "0";
        const size_t columnId = code.find("[" + std::to_string(column->GetId()) + " ");
        const size_t header = code.rfind("AKH ", columnId);
        ASSERT_NE(std::string::npos, header) << code;
        EXPECT_NE(std::string::npos, code.substr(header, columnId - header).find(columnLine))
            << c.control << ": " << code;
    }
}

// Only the backs set in a groove or a grooved rebate (kinds 2, 3 and 7) keep the segment's groove.
TEST_F(FrontSegmentPagesTest, TheGrooveIsKeptForTheBackKindsThatSitInAGroove)
{
    for (int16_t kind = 0; kind <= 9; ++kind) {
        SCOPED_TRACE(kind);
        const bool grooved = kind == 2 || kind == 3 || kind == 7;
        FrontNode* root = Columns();
        FrontNode* right = root->GetFirstChild()->GetNextSibling();
        unit->SetHasBack(true);
        unit->SetBackKind(kind);
        right->SetRWNFFlag(true);
        Run(root, FrontEditDialogLW::kPageSegment, [&](ui::Session& s, FrontEditDialogLW& editor) {
            editor.GetController().SelectSegment(right, -1);
            // The box only shows here the groove the back gives the segment: it is not the user's to choose.
            EXPECT_FALSE(s.enabled(Segment::kGroove));
            auto* page = dynamic_cast<Segment*>(editor.GetPage(FrontEditDialogLW::kPageSegment));
            ASSERT_NE(nullptr, page);
            EXPECT_EQ(grooved, page->HasGroove());
            s.cancel();
        });
    }
}

// A drawer takes the segment's hole row: the Segment page's box is cleared too, so its store after OK
// does not set the flag again.
TEST_F(FrontSegmentPagesTest, ADrawerSwitchedOnLeavesTheSegmentWithoutItsHoleRowAfterOk)
{
    unit->SetHasHoleRow32(true);
    FrontNode* root = Columns();
    FrontNode* left = root->GetFirstChild();
    left->SetLRFlag(true);
    Run(root, FrontEditDialogLW::kPageSegment, [&](ui::Session& s, FrontEditDialogLW& editor) {
        editor.GetController().SelectSegment(left, -1);
        EXPECT_TRUE(s.checked(Segment::kGridDrilling));
        s.tab(FrontEditDialogLW::kTabs, FrontEditDialogLW::kPageFront);
        s.click(CFELWFrontTab::kDrawer);
        s.tab(FrontEditDialogLW::kTabs, FrontEditDialogLW::kPageSegment);
        EXPECT_FALSE(s.checked(Segment::kGridDrilling));
        s.ok();
    });
    EXPECT_TRUE(left->HasDrawer());
    EXPECT_FALSE(left->GetLRFlag());
}

// The notches are taken as typed, negative ones included, and shown again as they were stored.
TEST_F(FrontSegmentPagesTest, NotchesAreStoredAndShownAsTyped)
{
    for (const char* typed : {"-5", "0", "5"}) {
        FrontNode* root = Columns();
        FrontNode* left = root->GetFirstChild();
        const double value = std::stod(typed);
        Run(root, FrontEditDialogLW::kPageSegment, [&](ui::Session& s, FrontEditDialogLW& editor) {
            editor.GetController().SelectSegment(left, -1);
            s.set(Segment::kNotch1, typed).set(Segment::kNotch2, typed);
            s.ok();
        });
        EXPECT_EQ(value, left->GetAKV()) << typed;
        EXPECT_EQ(value, left->GetAKH()) << typed;
        // Reopened and confirmed untouched: what is shown reads back to the same value.
        Run(root, FrontEditDialogLW::kPageSegment, [&](ui::Session& s, FrontEditDialogLW& editor) {
            editor.GetController().SelectSegment(left, -1);
            EXPECT_NE("-", std::string(s.text(Segment::kNotch1).c_str())) << typed;
            s.ok();
        });
        EXPECT_EQ(value, left->GetAKV()) << typed;
        EXPECT_EQ(value, left->GetAKH()) << typed;
    }
}

TEST_F(FrontSegmentPagesTest, AnInsertedSymbolAsDeepAsTheSegmentTakesItsBack)
{
    FrontNode* root = Columns();
    FrontNode* right = root->GetFirstChild()->GetNextSibling();
    unit->SetHasBack(true);
    unit->SetBackKind(2);
    const double usable = right->GetUsableDepth(*unit);
    FrontSymbolInfo::Values values;
    values.minDepth = usable;
    chosen = std::make_unique<FrontSymbolInfo>("Appliances", "Ovens.lib", values);
    chosen->SetSymbolName("Oven 60");
    // A cancelled choice changes nothing.
    Run(root, FrontEditDialogLW::kPageSegment, [&](ui::Session& s, FrontEditDialogLW& editor) {
        editor.GetController().SelectSegment(right, -1);
        auto stash = std::move(chosen);
        s.click(Segment::kSymbolButton);
        chosen = std::move(stash);
        EXPECT_EQ(1, choices);
        EXPECT_TRUE(right->GetElementFlag());
        EXPECT_FALSE(right->HasSymbol());
        s.click(Segment::kSymbolButton);
        EXPECT_EQ(usable, askedDepth);
        EXPECT_EQ(right->GetClearHeight(), asked[0]) << "the page offers what fits the segment";
        EXPECT_EQ("Oven 60", std::string(s.text(Segment::kSymbolName).c_str()));
        EXPECT_EQ("Appliances / Ovens.lib", std::string(s.text(Segment::kSymbolPlace).c_str()));
        EXPECT_FALSE(right->GetElementFlag()) << "the segment's back panel goes";
        EXPECT_TRUE(right->HasSymbol());
        // The dividers and boards around the segment are marked, and nothing else.
        std::vector<const FrontNode*> around;
        for (int32_t id : {right->GetSideNeighbour1(), right->GetSideNeighbour2(), right->GetSideNeighbour3(),
                           right->GetSideNeighbour4()})
            if (const FrontNode* n = id > 0 ? Model()->FindNode(id) : nullptr)
                around.push_back(n);
        ASSERT_FALSE(around.empty());
        for (const FrontNode* n : {root, root->GetFirstChild(), right}) {
            const bool neighbour = std::find(around.begin(), around.end(), n) != around.end();
            EXPECT_EQ(neighbour ? 1 : 0, n->GetMarker()) << n->GetId();
        }
        s.ok();
    });
    EXPECT_TRUE(unit->HasBack()) << "a sub-segment keeps the unit's back";

    // The node menu's "Insert Symbol" (its tenth entry) runs the same choice on the Segment page.
    FrontNode* left = root->GetFirstChild();
    Run(root, FrontEditDialogLW::kPageDivision, [&](ui::Session& s, FrontEditDialogLW& editor) {
        fUi->driver().expectMenu(EditSegmentPopup::kBaseCommandId + 10);
        editor.ShowSegmentMenu(left, ui::Point{0, 0});
        EXPECT_EQ(FrontEditDialogLW::kPageSegment, editor.GetCurrentIndex());
        EXPECT_EQ(3, choices);
        EXPECT_EQ((std::vector<double>{-1, -1, -1, -1}), asked) << "the menu offers every insertable";
        EXPECT_TRUE(left->HasSymbol());
        s.cancel();
    });

    // In the root the unit's back goes, at OK only.
    FrontNode* single = MakeRoot(600, 720, 'V');
    single->Layout(Model(), 0, 0, false);
    Run(single, FrontEditDialogLW::kPageSegment, [&](ui::Session& s, FrontEditDialogLW& editor) {
        editor.GetController().SelectSegment(single, -1);
        s.click(Segment::kSymbolButton);
        s.cancel();
    });
    EXPECT_TRUE(unit->HasBack());
    Run(single, FrontEditDialogLW::kPageSegment, [&](ui::Session& s, FrontEditDialogLW& editor) {
        editor.GetController().SelectSegment(single, -1);
        s.click(Segment::kSymbolButton);
        s.ok();
    });
    EXPECT_FALSE(unit->HasBack());
}

TEST_F(FrontSegmentPagesTest, TheMaterialPageShowsTheGroupsMaterialAndDashesForEmptyTexts)
{
    FrontNode* root = Columns();
    FrontNode* right = root->GetFirstChild()->GetNextSibling();
    right->SetDividerPartKind(ConstructionGroupRef(5));
    MaterialTemplate* partition = unit->GetPartMaterial(5);
    ASSERT_NE(nullptr, partition);
    partition->SetArticleNo("PB-19");
    partition->SetCovering1(" ");
    Run(root, FrontEditDialogLW::kPageMaterial, [&](ui::Session& s, FrontEditDialogLW& editor) {
        EXPECT_TRUE(s.visible(Material::kHint)) << "nothing selected";
        EXPECT_FALSE(s.visible(Material::kArticle));
        editor.GetController().SelectElement(right);
        EXPECT_FALSE(s.visible(Material::kHint));
        EXPECT_EQ("PB-19", std::string(s.text(Material::kArticle).c_str()));
        EXPECT_EQ(Material::kNoValue, std::string(s.text(Material::kCovering1).c_str()));
        EXPECT_FALSE(s.visible(Material::kPopup));
        s.cancel();
    });
    // A custom group whose file is missing: dashes, and the file is made.
    ASSERT_FALSE(FileExists(UnitGroupManager::GetGroupFilePath("Oak carcass")));
    right->SetDividerPartKind(ConstructionGroupRef(ConstructionGroupRef::kUserNamed, "Oak carcass", false));
    Run(root, FrontEditDialogLW::kPageMaterial, [&](ui::Session& s, FrontEditDialogLW& editor) {
        editor.GetController().SelectElement(right);
        EXPECT_EQ(Material::kNoValue, std::string(s.text(Material::kArticle).c_str()));
        EXPECT_EQ(Material::kNoValue, std::string(s.text(Material::kEdge4).c_str()));
        s.cancel();
    });
    EXPECT_TRUE(FileExists(UnitGroupManager::GetGroupFilePath("Oak carcass")));
}

}  // namespace
