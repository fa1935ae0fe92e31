// The clip layer and the back-panel layer of the front picture, painted into the recording canvas.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrontPaintFixture.h"
#include "fittings/lists/BlendenClipseDrawer.h"
#include "dialogs/PicturePainter.h"
#include "materials/RueckwandDrawer.h"

namespace {

using ui::DrawOp;

std::vector<DrawOp> Polygons(const std::vector<DrawOp>& ops)
{
    std::vector<DrawOp> out;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
                 [](const DrawOp& op) { return op.kind == DrawOp::EKind::Polygon; });
    return out;
}

// Remembers every component id the layer looked up; starts with a clip count the lookup must reset.
class ClipLookups : public BlendenClipseDrawer {
public:
    ClipLookups(FrontNode* root, FrontEditController* controller, CabinetUnit* unit, FrontDrawStyle* style)
        : BlendenClipseDrawer(root, controller, unit, style)
    {
        fClipCount = 3;
        fSecondClipValue = 4;
    }
    void SetClipCount(double count) { fClipCount = count; }
    std::vector<int64_t> ids;

protected:
    void LookUp(int64_t componentId) override
    {
        ids.push_back(componentId);
        BlendenClipseDrawer::LookUp(componentId);
    }
};

class AccessoryLayersTest : public FrontPaintFixture {};

TEST_F(AccessoryLayersTest, ClipLayerLooksUpEachBlindFrontAndDrawsNothing)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    root->SetId(12);
    FrontDrawStyle style = Style(1048576);
    root->GetBlindFront().SetState(1);
    root->GetDoor().SetState(1);
    root->GetDrawer().SetState(1);

    // Without a clip record the values stay; with one for node 12 they are reset.
    std::vector<int64_t> ids;
    auto run = [&](double& count, double& second) {
        return Paint([&] {
            ClipLookups layer(root, &controller, unit.get(), &style);
            layer.Traverse();
            ids = layer.ids;
            count = layer.GetClipCount();
            second = layer.GetSecondClipValue();
        });
    };
    double count = 0, second = 0;
    EXPECT_TRUE(run(count, second).empty());
    EXPECT_EQ(3, count);
    Fittings().Add(Record(MakeTag('B', 'L', 'E', 'N'), 12, 'l', 33));
    const auto ops = run(count, second);
    EXPECT_TRUE(ops.empty()) << Describe(ops) << "no door, drawer or blind front is drawn";
    EXPECT_EQ(0, count);
    EXPECT_EQ(0, second);
    EXPECT_EQ((std::vector<int64_t>{12, 12 + 987654321}), ids);

    // A divided blind front: each half with the id and the second id.
    root->GetBlindFront().SetState(2);
    root->GetDoor().SetState(0);
    run(count, second);
    EXPECT_EQ((std::vector<int64_t>{12, 12 + 987654321, 12, 12 + 987654321}), ids);
}

TEST_F(AccessoryLayersTest, ClipSymbolIsABarWithOneSquarePerClip)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontDrawStyle style = Style(1048576);
    auto symbol = [&](double count) {
        return Lines(Paint([&] {
            ClipLookups layer(root, &controller, unit.get(), &style);
            layer.SetClipCount(count);
            layer.DrawClipSymbol(WorldPt(100, 200));
        }));
    };
    EXPECT_EQ((std::vector<std::string>{"99,200-101,200"}), symbol(0));
    const std::vector<std::string> two = symbol(2);
    ASSERT_EQ(9u, two.size());
    EXPECT_EQ("99,200-101,200", two[0]);
    EXPECT_EQ((std::vector<std::string>{"99,199-101,199", "101,199-101,201", "101,201-99,201", "99,201-99,199"}),
              std::vector<std::string>(two.begin() + 1, two.begin() + 5));
    EXPECT_EQ("98,198-102,198", two[5]);
    EXPECT_EQ("98,202-98,198", two[8]);
}

TEST_F(AccessoryLayersTest, BackPanelBandsLieInsideTheBoardsOfEachLeaf)
{
    FrontNode* root = MakeFrontRoot(300, 400, 'V');
    root->SetFirstSideDimension(10);
    root->SetSecondSideDimension(10);
    root->SetUpperBoardDimension(20);
    root->SetLowerBoardDimension(30);
    controller.SetFitScale(2);
    FrontDrawStyle style = Style(4, 4);
    ui::COLORREF after = 0;
    auto draw = [&] {
        return Polygons(Paint([&] {
            controller.GetCanvas()->SetFillColour(ui::RGB(9, 9, 9));
            RueckwandDrawer layer(root, &controller, &style);
            layer.Traverse();
            after = controller.GetCanvas()->GetFillColour();
        }));
    };
    const auto bands = draw();
    ASSERT_EQ(4u, bands.size());
    EXPECT_EQ(ui::RGB(9, 9, 9), after);
    for (const DrawOp& band : bands)
        EXPECT_EQ(ui::COLORREF(65280), band.color) << "the mode colour of colour code 4";
    // World lengths are doubled on the way to the window, and so is the band width 9.5: 19 in the world,
    // 38 pixels. First side, second side, bottom, top.
    EXPECT_EQ((ui::Rect{20, 240, 58, 940}), bands[0].rect) << Describe(bands);
    EXPECT_EQ((ui::Rect{542, 240, 580, 940}), bands[1].rect);
    EXPECT_EQ((ui::Rect{20, 902, 580, 940}), bands[2].rect);
    EXPECT_EQ((ui::Rect{20, 240, 580, 278}), bands[3].rect);

    // Without the construction boards the bands start at the outline.
    root->SetKBOFlag(false);
    root->SetKBUFlag(false);
    const auto open = draw();
    ASSERT_EQ(4u, open.size());
    EXPECT_EQ((ui::Rect{20, 200, 580, 238}), open[3].rect) << Describe(open);

    root->SetElementFlag(false);
    EXPECT_TRUE(draw().empty()) << "no back panel, no band";
}

TEST_F(AccessoryLayersTest, BackPanelBandsSkipNeighboursThatCarryTheBackPanelThrough)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontNode* left = root->AddChild("300", nullptr);
    FrontNode* right = root->AddChild(" ", nullptr);
    right->SetDivider('M', 0, 20, 0);
    ASSERT_TRUE(root->Layout(Model(), 0, 0, false));
    ASSERT_EQ(right->GetId(), left->GetSideNeighbour2());
    FrontDrawStyle style = Style(4, 0);
    auto draw = [&] {
        return Polygons(Paint([&] {
            RueckwandDrawer layer(root, &controller, &style);
            layer.Traverse();
        }));
    };
    // The divided root draws nothing; each leaf has no band on the side of a divider of mode 0.
    right->SetMode(0);
    const auto plain = draw();
    ASSERT_EQ(6u, plain.size()) << Describe(plain);
    for (const DrawOp& band : plain)
        EXPECT_EQ(ui::COLORREF(255), band.color);

    right->SetMode(1);
    const auto divided = draw();
    ASSERT_EQ(8u, divided.size()) << Describe(divided);
    // The left leaf's second band lies against the divider; a paired divider counts twice.
    const DrawOp single = divided[1];
    right->SetPaired(true);
    const auto paired = draw();
    ASSERT_EQ(8u, paired.size());
    const int t = static_cast<int>(right->GetFirstSideDimension() + 0.5);
    ASSERT_GT(t, 0);
    EXPECT_EQ(single.rect.left - t, paired[1].rect.left) << Describe(divided) << Describe(paired);
    EXPECT_EQ(single.rect.right - t, paired[1].rect.right);
}

}  // namespace
