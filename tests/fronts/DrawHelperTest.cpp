// The handle and panel draw helpers of the front-exchange dialogs, proven on a test page with their
// controls: a door element's handle loads onto both leaves and stores back, the pair's side columns are
// stored as the inner and outer edge; the panel's chamfer switches enable their edits and copy buttons.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "FrontPaintFixture.h"
#include "HandleSymbolFixture.h"
#include "dialogs/SymbolTreeView.h"
#include "fronts/builders/HandlePartRecords.h"
#include "fronts/builders/HandleSymbols.h"
#include "unitdialogs/fronteditor/CDrawHelper.h"

namespace {

// SetUp writes the template file under this same number, and HelperPage opens by it; the two have
// to agree or the page has no controls.
constexpr int kPageTemplate = 31055;

// A bare page: InitDialog reports success and sets nothing, so the states checked below come from
// the helper and from what the test enters.
class HelperPage : public ExternalDialog {
public:
    HelperPage() : ExternalDialog(nullptr, kPageTemplate) {}
    bool InitDialog() override { return true; }
};

class DrawHelperTest : public FrontPaintFixture {
protected:
    // The base fixture comes first. The template then has to be on disk before OnPage builds a
    // page, so it is written here and not in the tests.
    void SetUp() override
    {
        FrontPaintFixture::SetUp();
        ui::SetTemplateFolder(fPages.native());
        std::string text = "dialog 100 100 600 500 0 \"Helpers\"\n"
                           "1 button defpush 500 460 80 22 19954 0 \"OK\"\n"
                           "2 button push 410 460 80 22 19304 0 \"Cancel\"\n"
                           "8257 static 0 0 0 7 7 0 0\n"
                           "7749 tree tabstop 10 10 150 200 0 0\n"
                           "8883 static 0 170 10 200 16 0 0\n"
                           "8875 picture 0 170 30 100 100 0 0\n"
                           "7475 picture 0 280 30 82 42 0 0\n"
                           "6409 picture 0 280 80 60 40 0 0\n"
                           "10872 button autoradio|group 170 140 16 16 0 0\n"
                           "10870 button autoradio 170 160 16 16 0 0\n"
                           "8998 static 0 10 470 380 16 0 0\n";
        int x = 170;
        // Four pictures side by side, 30 apart: at x 170, 200, 230 and 260.
        for (int id : {10018, 10019, 10023, 10024}) {
            text += std::to_string(id) + " picture 0 " + std::to_string(x) + " 250 20 20 0 0\n";
            x += 30;
        }
        int y = 200;
        // Fourteen edits under one another from y 200 to 460; y is left at 480 for the buttons
        // that follow.
        for (int id : {9966, 9967, 9968, 9969, 9970, 10021, 9997, 9998, 9999, 10000, 10001, 10002, 10003, 10004}) {
            text += std::to_string(id) + " edit tabstop 400 " + std::to_string(y) + " 60 20 0 0\n";
            y += 20;
        }
        // Here y is raised before it is written, so the buttons stand at 504, 528, 552 and 576,
        // clear of the last edit.
        for (int id : {9986, 9987, 9989, 9991})
            text += std::to_string(id) + " button push 470 " + std::to_string(y += 24) + " 24 22 0 0\n";
        WriteFileBytes(fPages.path() / (std::to_string(kPageTemplate) + ".dlg"), text);
    }
    // Runs the steps while the page is open. The expectation has to be registered before DoModal,
    // which returns once the script has cancelled the page; the page and its helper state do not
    // outlive the call.
    void OnPage(const std::function<void(HelperPage&, ui::Session&)>& steps)
    {
        HelperPage page;
        Driver().expect("HelperPage", [&](ui::Session& s) {
            steps(page, s);
            s.cancel();
        });
        page.DoModal();
    }
    TempFolder fPages;
};

TEST_F(DrawHelperTest, AnElementsHandleLoadsOnBothLeavesAndStoresBackUnchanged)
{
    HandleSymbol("Bar", kHandlePartType, 128, 30, 10);
    HandleSymbol("Knob", kHandlePartType, 30, 10, 28);
    FrontElement e;
    e.SetState(1);
    e.SetHandleCount(1);
    e.SetHandleName("Bar");
    e.SetHandlePosition(9, 0);  // inner edge, top
    e.SetHandleRotation(0, 90);
    OnPage([&](HelperPage& page, ui::Session&) {
        CDoorHandleDrawHelper helper;
        helper.SetDialog(&page);
        helper.SetOriginControl(CDoorHandleDrawHelper::kOrigin);
        helper.SetElement(&e);
        helper.SetUnit(unit.get());
        // The stored type 9 with rotation 90 has to come out on both leaves, mirrored: position 0
        // on leaf 1 answers to position 2 on leaf 2.
        EXPECT_EQ(2, helper.GetLeaf1().GetPosition(0)->GetState()) << "leaf 1 top left, vertical";
        EXPECT_EQ(2, helper.GetLeaf2().GetPosition(2)->GetState()) << "leaf 2 top right";
        helper.StoreValues();
        // Nothing was selected in between, so storing has to give back the very type, rotation and
        // count that were loaded.
        EXPECT_EQ(9, e.GetHandlePositionType(0, 0, false, false));
        EXPECT_EQ(90, e.GetHandlePosition(0));
        EXPECT_EQ(1, e.GetHandleCount());

        // Leaf 1's positions as the pair's stored types.
        for (auto [index, type] : {std::pair{4, 14}, {7, 10}, {1, 7}, {8, 6}}) {
            // Selecting a position replaces the one before it, so the stored type follows the last
            // selection: index 4 gives 14, then index 7 gives 10, and so on.
            helper.GetLeaf1().SelectPosition(index, true);
            EXPECT_EQ(type, helper.GetStoredPositionType()) << index;
        }
        // A handle strip's letters go to slot 2; rotation and offsets stay in slot 0.
        helper.GetLeaf1().SelectPosition(7, true);
        // With the flag set, StoreValues writes the type of index 7, which is 10, to the strip's
        // own position.
        e.SetHandleRailFlag(true);
        helper.StoreValues();
        EXPECT_EQ(10, e.GetHandleRailPositionType());
        // The same element is used again below, so the flag is taken off or the knob would be
        // stored as a strip.
        e.SetHandleRailFlag(false);
    });
    // The steps above left other positions in the element; type 9 and rotation 90 are put back so
    // that the symbol is what differs from the first page.
    e.SetHandleName("Knob");
    e.SetHandlePosition(9, 0);
    e.SetHandleRotation(0, 90);
    OnPage([&](HelperPage& page, ui::Session&) {
        CDoorHandleDrawHelper helper;
        helper.SetDialog(&page);
        helper.SetElement(&e);
        helper.SetUnit(unit.get());
        helper.StoreValues();
        // Rotation 90 went in and 0 comes out, which shows that StoreValues clears it for this
        // symbol and does not merely leave it alone.
        EXPECT_EQ(0, e.GetHandlePosition(0)) << "a knob stores no rotation";
    });
}

TEST_F(DrawHelperTest, PanelChamfersEnableTheirEditsAndCopyTheLastEditedPair)
{
    using P = CDoorPanelDrawHelper;
    FrontElement e;
    e.SetThickness(19);
    OnPage([&](HelperPage& page, ui::Session& s) {
        P helper;
        helper.SetDialog(&page);
        helper.SetOriginControl(8257);
        helper.SetElement(&e);
        // No edge is on yet, so this first update has to leave the edits and the copy buttons
        // disabled.
        helper.UpdateControls();
        EXPECT_FALSE(s.enabled(P::WidthEdit(P::kLeft)));
        EXPECT_FALSE(s.enabled(P::CopyButton(P::kRight)));
        // One edge switched on enables its own two edits, 9997 and 10001, but the copy buttons of
        // all four edges.
        helper.Toggle(P::kLeft);
        EXPECT_TRUE(s.enabled(9997));
        EXPECT_TRUE(s.enabled(10001));
        for (P::Edge edge : {P::kLeft, P::kRight, P::kTop, P::kBottom})
            EXPECT_TRUE(s.enabled(P::CopyButton(edge))) << edge;
        EXPECT_EQ(1998, helper.BitmapAt(10018));
        EXPECT_EQ(1984, helper.BitmapAt(9993));
        EXPECT_EQ(1992, helper.BitmapAt(9994));

        // After editing the top, the right copy button switches the right on with the top's pair.
        helper.Toggle(P::kTop);
        // The values are typed first and OnEdited is called after them: it marks the top as the
        // pair that CopyTo takes, here 4 and 2 for the right's edits 9999 and 10003.
        s.set(9998, "4");
        s.set(10002, "2");
        helper.OnEdited(P::kTop);
        helper.CopyTo(P::kRight);
        EXPECT_TRUE(helper.IsOn(P::kRight));
        EXPECT_EQ(4, page.GetEditReal(9999));
        EXPECT_EQ(2, page.GetEditReal(10003));

        // Locked: the thickness is kept and the nine edits are disabled.
        s.set(10021, "25");
        helper.SetLocked(true);
        helper.UpdateControls();
        for (int id : {10021, 9997, 9998, 9999, 10000, 10001, 10002, 10003, 10004})
            EXPECT_FALSE(s.enabled(id)) << id;
        helper.StoreValues();
        EXPECT_EQ(19, e.GetThickness());
        // Locking holds back the thickness but not the chamfers: the three edges switched on are
        // stored, with the top's 4 also under the right.
        EXPECT_TRUE(e.HasChamferBit(0) && e.HasChamferBit(1) && e.HasChamferBit(2));
        EXPECT_EQ(4, e.GetFrontChamfer(0)) << "top width";
        EXPECT_EQ(4, e.GetFrontChamfer(6)) << "right width";
    });
}

// Each edge's hot spot and its width and height edits explain themselves by that edge.
TEST_F(DrawHelperTest, PanelChamferHelpTextsNameTheirOwnEdge)
{
    using P = CDoorPanelDrawHelper;
    FrontElement e;
    OnPage([&](HelperPage& page, ui::Session& s) {
        P helper;
        helper.SetDialog(&page);
        helper.SetElement(&e);
        // Names the static 8998 as the place where help is shown; the loop below reads the text
        // from there after hovering.
        page.SetHelpTextItem(8998, -1);
        helper.RegisterHelpTexts();
        const std::pair<P::Edge, const char*> edges[] = {
            {P::kLeft, "left"}, {P::kRight, "right"}, {P::kTop, "top"}, {P::kBottom, "bottom"}};
        for (const auto& [edge, name] : edges) {
            SCOPED_TRACE(name);
            // Hot spot, width edit and height edit of one edge share the edge's word, so a text
            // registered for a neighbouring edge fails here.
            for (int control : {P::HotSpot(edge), P::WidthEdit(edge), P::HeightEdit(edge)}) {
                s.hover(control);
                const std::string help = s.text(8998).bytes();
                EXPECT_NE(std::string::npos, help.find(name)) << control << ": " << help;
            }
        }
    });
}

}  // namespace
