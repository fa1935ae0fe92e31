#include <gtest/gtest.h>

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
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        WriteFileBytes(Resources() / "Favorites" / "FrontDesignPreset.txt", "MittelseiteDicke:19\r\n");
        WriteFileBytes(Resources() / "Favorites" / "Doors" / "Flush Door.txt", "# a door\r\n");
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
    }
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
        outline.SetRectangle(width, height, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, width, height, 560);
        unit->SetFrontCode(TXString(code), false);
        Extended2DPoly copy = outline;
        EXPECT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        return Model()->GetRootNode();
    }
    // Runs the editor with the Division page current; answers the dialog's result.
    int Run(FrontNode* root, const std::function<void(ui::Session&, FrontEditDialogLW&, Tab&)>& drive)
    {
        FrontEditDialogLW* running = nullptr;
        fUi->driver().expect("FrontEditDialogLW", [&](ui::Session& s) {
            auto* tab = dynamic_cast<Tab*>(running->GetPage(FrontEditDialogLW::kPageDivision));
            ASSERT_NE(nullptr, tab);
            drive(s, *running, *tab);
        });
        FrontEditDialogLW dialog(nullptr, nullptr, root, &outline, unit.get());
        running = &dialog;
        return int(dialog.DoModal());
    }
    static void Select(FrontEditDialogLW& editor, FrontNode* node) { editor.GetController().SelectSegment(node, -1); editor.OnSegmentSelected(node, -1); }
    static int Children(const FrontNode* node)
    {
        int n = 0;
        for (const FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling())
            ++n;
        return n;
    }

    Extended2DPoly outline;
    std::unique_ptr<ui::UserInterface> fUi;
};

TEST(FrontDivisionComputations, ShorthandGridShiftCornerOffsetAndSlope)
{
    EXPECT_EQ(3, Tab::ShorthandCount(1000, 19, 300, false));
    EXPECT_EQ(4, Tab::ShorthandCount(1000, 19, 300, true));
    // v + t of 0 or less, or v not positive: no shorthand; the count stops at 128.
    EXPECT_EQ(0, Tab::ShorthandCount(1000, 19, 0, false));
    EXPECT_EQ(0, Tab::ShorthandCount(1000, -19, 10, false));
    EXPECT_EQ(0, Tab::ShorthandCount(1000, 19, NAN, false));
    EXPECT_EQ(128, Tab::ShorthandCount(1e9, 0, 1, false));
    EXPECT_EQ(1, Tab::ShorthandCount(100, 0, 300, false));
    struct Shift {
        double distance, spacing, shift;
    };
    // To the nearer grid line: up by a distance up to half the spacing, else down to the line below.
    for (const Shift& c : {Shift{52, 32, -12}, Shift{42, 32, 10}, Shift{20, 32, -12}, Shift{5, 32, 5}, Shift{16, 32, 16},
                           Shift{31, 32, -1}, Shift{0, 32, 0}, Shift{42, 0, 0}, Shift{42, -32, 0}})
        EXPECT_DOUBLE_EQ(c.shift, Tab::GridShift(c.distance, c.spacing)) << c.distance << " / " << c.spacing;
    // A right-angled inner corner moves by both board thicknesses; edges in line give no offset.
    const WorldPt o = Tab::CornerOffset(WorldPt{1, 0}, WorldPt{0, -1}, 19, 16);
    EXPECT_DOUBLE_EQ(16, std::fabs(o.x));
    EXPECT_DOUBLE_EQ(19, std::fabs(o.y));
    const WorldPt line = Tab::CornerOffset(WorldPt{1, 0}, WorldPt{1, 0}, 19, 16);
    EXPECT_EQ(0.0, line.x);
    EXPECT_EQ(0.0, line.y);
    EXPECT_EQ(0.0, Tab::SlopeCorrection(8, 1));
    EXPECT_EQ(0.0, Tab::SlopeCorrection(8, -1));
    EXPECT_NEAR(8 * 0.5 / std::sqrt(0.75), Tab::SlopeCorrection(8, 0.5), 1e-12);
}

TEST_F(FrontDivisionTabTest, QuantityPaddingEnablingAndTheDirectionOfAnUndividedNode)
{
    FrontNode* root = Layout("", 1000, 720);
    Run(root, [&](ui::Session& s, FrontEditDialogLW& editor, Tab& tab) {
        Select(editor, root);
        EXPECT_EQ('V', tab.GetDirection()) << "wider than high";
        EXPECT_EQ(1, s.checked(Tab::kVertical));
        EXPECT_EQ(1, s.checked(Tab::kDividers));
        EXPECT_TRUE(s.visible(Tab::kDividers));
        EXPECT_FALSE(s.visible(Tab::kShelves));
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
        s.check(Tab::kDrawer, 1);
        EXPECT_EQ(0, s.checked(Tab::kDoor));
        EXPECT_TRUE(tab.GetNewDrawer());
        EXPECT_TRUE(s.enabled(Tab::kDrawerPopup));
        EXPECT_FALSE(s.enabled(Tab::kDoorPopup));
        EXPECT_FALSE(s.enabled(Tab::kGrid));
        s.cancel();
    });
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

TEST_F(FrontDivisionTabTest, EditKeepsAsManyChildrenAsValuesAndADirectionChangeRenewsTheDividers)
{
    FrontNode* root = Layout("", 1000, 720);
    Run(root, [&](ui::Session& s, FrontEditDialogLW& editor, Tab&) {
        Select(editor, root);
        s.set(Tab::kQuantity, "3");
        s.click(Tab::kVertical);
        s.click(Tab::kNew);
        ASSERT_EQ(3, Children(root));
        // The last kept child's own division goes with the surplus.
        FrontNode* second = root->GetSecondChild();
        second->AddChild("0", Model());
        second->AddChild("0", Model());
        Fittings().Add(Record(kCodeFAUF, root->GetLastChild()->GetId(), 'l', 6));
        s.set(Tab::kQuantity, "2");
        s.set(Tab::kValues, "200 0");
        s.click(Tab::kEdit);
        ASSERT_EQ(2, Children(root));
        EXPECT_EQ(2, root->GetChildCount());
        EXPECT_EQ(nullptr, root->GetSecondChild()->GetFirstChild());
        EXPECT_EQ(0, Fittings().GetCount()) << "the removed child's records go with it";
        EXPECT_STREQ("200", root->GetFirstChild()->GetSizeText());

        // A change of direction renews the dividers and their front-division records of kinds 0-16.
        Fittings().Add(Record(kCodeFAUF, root->GetSecondChild()->GetId(), 'l', 3));
        Fittings().Add(Record(kCodeFAUF, root->GetSecondChild()->GetId(), 'l', 13));
        // The divider radios of a divided node stay as they are: shelves.
        s.click(Tab::kHorizontal);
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
    FrontNode* root = Layout("", 600, 720);
    Run(root, [&](ui::Session& s, FrontEditDialogLW& editor, Tab& tab) {
        Select(editor, root);
        s.set(Tab::kQuantity, "2");
        s.click(Tab::kNew);
        ASSERT_EQ(2, Children(root));
        s.click(Tab::kGrid);
        EXPECT_STREQ("0", root->GetFirstChild()->GetSizeText()) << "nothing moves without a hole row";
        bool told = false;
        for (const AlertRecord& r : alerts().Records())
            told = told || std::string(r.text.bytes()).find("drilling grid") != std::string::npos;
        EXPECT_TRUE(told);

        // Gaps of a child of a horizontal division: the first child's bottom gap is the parent's, the
        // last's top gap the parent's; between them half the middle gap.
        root->SetFrontDimensionFlag(true);
        const double gaps[5] = {2, 3, 4, 5, 6};
        root->SetFrontGaps(gaps);
        Select(editor, root->GetFirstChild());
        s.check(Tab::kFrontMeasure, 1);
        EXPECT_EQ("5", std::string(s.text(Tab::kGapBottom).bytes()));
        EXPECT_EQ("3", std::string(s.text(Tab::kGapTop).bytes()));
        EXPECT_EQ(std::string(s.text(Tab::kCentres).bytes()), "Face mounted");

        const FrontDrawStyle layers = tab.GetLayers();
        EXPECT_EQ(6216 | 8192 | 16384 | 32768 | 65536 | 1048576, layers.bits);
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
        s.click(Tab::kEqual);
        fUi->driver().expect("FAEckDlgNew", [&](ui::Session& corner) {
            EXPECT_FALSE(corner.visible(FAEckDlgNew::kBisecting));
            EXPECT_EQ(1, corner.checked(FAEckDlgNew::kOuter));
            corner.ok();
        });
        const Extended2DPoly o = root->GetOutline();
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
        s.set(Tab::kValues, "60 60");
        s.click(Tab::kNew);
        bool failed = false;
        for (const AlertRecord& r : alerts().Records())
            failed = failed || std::string(r.text.bytes()).find("calculating the segments") != std::string::npos;
        EXPECT_TRUE(failed);
        EXPECT_EQ(nullptr, root->GetFirstChild());

        alerts().ClearRecords();
        host().units().units.style = 2;
        host().units().units.unitMark = "\"";
        s.set(Tab::kQuantity, "2");
        s.click(Tab::kAbsolute);
        s.set(Tab::kValues, "10 20");
        s.click(Tab::kNew);
        ASSERT_FALSE(alerts().Records().empty());
        EXPECT_NE(std::string::npos, std::string(alerts().Records().back().text.bytes()).find("separate values entered in Feet"));
        EXPECT_EQ(nullptr, root->GetFirstChild());
        host().units().units.style = 0;
        host().units().units.unitMark = "mm";
        s.cancel();
    });
}

}  // namespace
