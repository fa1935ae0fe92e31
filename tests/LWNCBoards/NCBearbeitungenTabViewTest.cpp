// The routings page of the NC export dialog, hosted in a tab dialog of the test's own and driven through
// the callback driver: its check boxes and precision popups and its preference file.

#include <filesystem>

#include "UiFixture.h"

#include "LWNCBoards/export/NCBearbeitungenTabView.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "dialogs/LayoutManagerDialog.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/NativePath.h"

using namespace ui;

namespace {

// A tab dialog with the routings page as its only page.
class RoutingsHostDialog : public LayoutManagerDialog {
public:
    static constexpr int16_t kTabs = 10;
    static constexpr int16_t kPage = 12;

    // The pane gets its dialog here, before any layout exists. Its stored preferences count from
    // construction on: the tests read flags and precisions from a pane whose dialog has not run.
    RoutingsHostDialog() : pane(kPage, nullptr) { pane.SetDialog(this); }
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        // The order matters: the dialog gives the id that the other calls need, the tab control
        // must exist before a page can join it, and the pane is created before it is added.
        fDialogId = L.CreateLayout("NC Export", false, "OK", "Cancel");
        L.CreateTabControl(fDialogId, kTabs);
        L.SetFirstLayoutItem(fDialogId, kTabs);
        pane.CreatePane(fDialogId);
        pane.AddToTabControl(fDialogId, kTabs, kPage);
        return fDialogId;
    }
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override
    {
        // The base class goes first because item is passed by reference and may come back changed;
        // the checks below use the value it leaves.
        LayoutManagerDialog::DispatchEvent(context, item, data);
        if (item == kSetupEvent) {
            pane.LoadValues();
            pane.SetHelpTexts();
        } else if (item == 1) {
            // Item 1 is OK. Cancel has no branch here, so leaving that way does not save the page.
            pane.SaveValues();
        }
    }

    NCBearbeitungenTabView pane;
};

class NCBearbeitungenTabViewTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Singletons and folders start fresh after the host fixture is up. TearDown runs the other
        // way round, so the folders and singletons go while the host still exists.
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    std::filesystem::path PreferenceFile()
    {
        return NativePath::ToNative(GetDialogPreferencesPath(NCBearbeitungenTabView::kPreferenceFile));
    }
};

constexpr int16_t kRectangularPockets = 106;
// This is a row in the popup, not a value: row 3 stands for 0.001 and row 0 for 1.
constexpr int kPrecision0001 = 3;

TEST_F(NCBearbeitungenTabViewTest, UncheckedKindIsRememberedAndLeftOut)
{
    RoutingsHostDialog first;
    // The steps are queued before Run, because Run returns only after the dialog has closed. The
    // driver finds them by the dialog's class name.
    driver().expect("RoutingsHostDialog", [](Session& s) {
        EXPECT_EQ("Export these routings:", s.text(NCBearbeitungenTabView::kIntro).bytes());
        EXPECT_EQ("Rectangular Pockets", s.text(kRectangularPockets).bytes());
        // A flag without a check box gives 0 and is passed over, so the loop may cover the whole
        // range of flags.
        for (int flag = 0; flag < NCMachiningSwitches::kCount; ++flag)
            if (int16_t box = NCBearbeitungenTabView::GetCheckBox(flag)) {
                EXPECT_EQ(1, s.checked(box)) << box;
            }
        EXPECT_EQ(kPrecision0001, s.selected(NCBearbeitungenTabView::kPolyLinePopup));
        EXPECT_EQ(kPrecision0001, s.selected(NCBearbeitungenTabView::kToolPopup));
        EXPECT_EQ("Click here to output rectangular pockets.", s.control(kRectangularPockets)->helpText.bytes());
        s.check(kRectangularPockets, 0).select(NCBearbeitungenTabView::kToolPopup, 0).ok();
    });
    EXPECT_TRUE(first.Run());
    const std::string prefs = ReadFileBytes(PreferenceFile());
    EXPECT_NE(std::string::npos, prefs.find("Rechtecktasche:0")) << prefs;
    // The file holds the precision itself and not the popup row: row 0 was selected, yet 1 is
    // written.
    EXPECT_NE(std::string::npos, prefs.find("ToolPrecision:1\r\n")) << prefs;

    RoutingsHostDialog second;
    // Read before Run, so the values can come from nowhere but the preference file that the first
    // dialog wrote.
    const RoutingOutputFlags& flags = second.pane.GetRoutingOutputFlags();
    EXPECT_FALSE(flags.IsOn(NCMachiningSwitches::kRectangularPocket));
    EXPECT_TRUE(flags.IsOn(NCMachiningSwitches::kAngledDrilling));
    EXPECT_TRUE(flags.IsOn(NCMachiningSwitches::kVerticalDrilling));
    EXPECT_EQ(1.0, second.pane.GetToolPrecision().GetValue());
    driver().expect("RoutingsHostDialog", [](Session& s) {
        EXPECT_EQ(0, s.checked(kRectangularPockets));
        EXPECT_EQ(0, s.selected(NCBearbeitungenTabView::kToolPopup));
        s.cancel();
    });
    EXPECT_FALSE(second.Run());
}

TEST_F(NCBearbeitungenTabViewTest, PrecisionTextsSelectTheirRows)
{
    // A value between two rows takes the next finer one, so 0.005 gives 0.001. Values beyond the
    // ends take the end rows: 5 gives 1 and 1E-12 gives 0.000000001. Text that is no usable number
    // leaves the 0.01 set by the older key in the line before it.
    const struct {
        const char* text;
        double value;
    } cases[] = {{"0.005", 0.001}, {"5", 1}, {"1E-12", 0.000000001}, {"nan", 0.01}, {"x", 0.01}};
    for (const auto& c : cases) {
        // No dialog has saved anything yet, so the folder may not exist when the file is written
        // by hand.
        std::filesystem::create_directories(PreferenceFile().parent_path());
        WriteFileBytes(PreferenceFile(), std::string("PolyGenauigkeit:0.01\r\nPolyLinePrecision:") + c.text + "\r\n");
        RoutingsHostDialog dialog;
        EXPECT_DOUBLE_EQ(c.value, dialog.pane.GetPolyLinePrecision().GetValue()) << c.text;
        // Neither line names the tool precision, so it must keep its default whatever the contour
        // text says.
        EXPECT_DOUBLE_EQ(0.001, dialog.pane.GetToolPrecision().GetValue()) << c.text;
    }
}

} // namespace
