#include <gtest/gtest.h>

#include "DialogsFixture.h"
#include "ItemLayout.h"
#include "dialogs/AlignmentView.h"
#include "dialogs/HostFolders.h"
#include "dialogs/LWMessageDialog.h"
#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/VWProgressDialog.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostResourceFiles.h"

using namespace ui;

namespace {

class AlignDialog : public LayoutManagerDialog {
public:
    explicit AlignDialog(const TXString& title) : fTitle(title) {}
    int32_t CreateLayout() override
    {
        fDialogId = Host().LayoutDialogs().CreateLayout("Align", false, "OK", "Cancel");
        view.CreateItems(fDialogId, 100, fTitle);
        Host().LayoutDialogs().SetFirstLayoutItem(fDialogId, 100);
        return fDialogId;
    }
    void InitItems() override
    {
        view.Setup(*this);
        view.ShowSelection(*this);
    }
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override
    {
        LayoutManagerDialog::DispatchEvent(context, item, data);
        view.HandleEvent(*this, item, data);
    }
    AlignmentView view{100};
    TXString fTitle;
};

std::vector<std::string> Pictures(Session& s)
{
    std::vector<std::string> names;
    for (int id = 101; id <= 109; ++id) {
        std::string path = s.control(id)->image.bytes();
        const size_t slash = path.rfind('/');
        names.push_back(path.substr(slash + 1, path.size() - slash - 5));
    }
    return names;
}

}  // namespace

class WidgetsTest : public DialogsFixture {};

TEST_F(WidgetsTest, AlignmentPicturesFollowTheClickedCell)
{
    driver().expect("AlignDialog", [&](Session& s) {
        EXPECT_EQ(Pictures(s), (std::vector<std::string>{"selected", "ml", "empty", "mo", "lo", "empty", "empty",
                                                          "empty", "empty"}));
        EXPECT_EQ(s.control(101)->image, GetHostFolder(0) + "lindwerk/Media/align/selected.png");
        EXPECT_TRUE(s.control(100)->style & 1);  // a title gives a frame
        EXPECT_NE(s.control(105)->helpText.Find("Click here to select symbols"), TXString::npos);
        // The nine pictures touch in three rows of three.
        EXPECT_EQ(s.control(102)->rect.left, s.control(101)->rect.right);
        EXPECT_EQ(s.control(104)->rect.top, s.control(101)->rect.bottom);
        s.click(105);
        EXPECT_EQ(Pictures(s), (std::vector<std::string>{"ru", "mu", "lu", "mr", "selected", "ml", "ro", "mo", "lo"}));
        s.click(1);  // not a picture: nothing changes (OK ends the dialog)
    });
    AlignDialog dialog("Insertion point");
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(dialog.view.GetPickedPosition(), 4);

    // The whole table is one rule.
    const char* expected[9][9] = {
        {"selected", "ml", "empty", "mo", "lo", "empty", "empty", "empty", "empty"},
        {"mr", "selected", "ml", "ro", "mo", "lo", "empty", "empty", "empty"},
        {"empty", "mr", "selected", "empty", "ro", "mo", "empty", "empty", "empty"},
        {"mu", "lu", "empty", "selected", "ml", "empty", "mo", "lo", "empty"},
        {"ru", "mu", "lu", "mr", "selected", "ml", "ro", "mo", "lo"},
        {"empty", "ru", "mu", "empty", "mr", "selected", "empty", "ro", "mo"},
        {"empty", "empty", "empty", "mu", "lu", "empty", "selected", "ml", "empty"},
        {"empty", "empty", "empty", "ru", "mu", "lu", "mr", "selected", "ml"},
        {"empty", "empty", "empty", "empty", "ru", "mu", "empty", "mr", "selected"},
    };
    for (int s = 0; s < 9; ++s)
        for (int p = 0; p < 9; ++p)
            EXPECT_STREQ(AlignmentView::PictureName(p, s), expected[s][p]) << "picked " << s << " cell " << p;
}

TEST_F(WidgetsTest, AlignmentGroupWithoutTitleHasNoFrame)
{
    driver().expect("AlignDialog", [](Session& s) {
        EXPECT_FALSE(s.control(100)->style & 1);
        s.cancel();
    });
    AlignDialog dialog("");
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ(dialog.view.GetPickedPosition(), 0);
}

TEST_F(WidgetsTest, MessageDialogForms)
{
    const std::string longLink = "https://example.com/" + std::string(28, 'a');  // 48 characters
    const struct {
        const char* second;
        std::string link;
        bool hasSecond;
        bool hasLink;
        bool clickable;
        std::string shown;
    } cases[] = {
        {"Second", "", true, false, false, ""},
        {"", "https://example.com/update", false, true, true, "https://example.com/update"},
        {"", "", false, true, false, ""},
        {"Second", longLink.substr(0, 47), true, true, true, longLink.substr(0, 47)},
        {"Second", longLink, true, true, true, longLink.substr(0, 47) + "..."},
    };
    for (const auto& c : cases) {
        driver().expect("LWMessageDialog", [&](Session& s) {
            EXPECT_EQ(s.control(12) != nullptr, c.hasSecond);
            if (&c == &cases[4]) {
                EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 404,72,474,94 "OK"
10 picture 8,8,56,56
11 static 58,8,474,24 "Main"
12 static 58,29,474,45 "Second"
13 static 58,48,474,64 "https://example.com/aaaaaaaaaaaaaaaaaaaaaaaaaaa..."
)");
            }
            EXPECT_EQ(s.control(13) != nullptr, c.hasLink);
            if (c.hasLink) {
                EXPECT_EQ(s.text(13), c.shown);
                EXPECT_EQ(s.control(13)->clickable, c.clickable);
                // Directly below the last text line.
                EXPECT_EQ(s.control(13)->rect.top, s.control(c.hasSecond ? 12 : 11)->rect.bottom + 1 + 2);
                if (c.clickable)
                    s.click(13);
            }
            EXPECT_EQ(s.control(10)->rect.Width(), 48);
            EXPECT_EQ(s.control(2), nullptr);  // no cancel button
            s.ok();
        });
        env().shellRequests.clear();
        LWMessageDialog dialog("Main", c.second, TXString(c.link), "OK", "", "plankett48x48.png");
        EXPECT_TRUE(dialog.Run());
        if (c.clickable)
            EXPECT_EQ(env().shellRequests, std::vector<std::string>{c.link});
        else
            EXPECT_TRUE(env().shellRequests.empty());
    }
}

TEST_F(WidgetsTest, MessageFunctionsUseTheirPictures)
{
    WriteFileBytes(userDir() / "lw" / "Media" / "plankettalert48x48.png", "png");
    driver().expect("LWMessageDialog", [&](Session& s) {
        EXPECT_NE(s.control(10)->image.Find("plankettalert48x48.png"), TXString::npos);
        EXPECT_NE(s.control(10)->image.Find("Media"), TXString::npos);  // found in the user's media folder
        s.ok();
    });
    ShowAlertMessage("Careful", "Really");
    driver().expect("LWMessageDialog", [&](Session& s) {
        EXPECT_EQ(s.control(10)->image, "plankettinform48x48.png");  // found nowhere: the bare name
        EXPECT_EQ(s.text(1), "OK");
        s.ok();
    });
    ShowInfoMessage("Info", "");
}

TEST_F(WidgetsTest, ProgressRunsToTheEndWithoutTheHostInterfaceAndReportsCancel)
{
    // Without the interface (no user interface installed) a loop runs to its end.
    userInterface().Uninstall();
    {
        VWProgressDialog progress;
        EXPECT_FALSE(progress.IsAvailable());
        EXPECT_EQ(progress.Open("Import"), 0);
        int steps = 0;
        for (int i = 0; i < 5 && !progress.HasUserCancelled(); ++i, ++steps)
            progress.AdvanceMeterAndRefresh(1);
        EXPECT_EQ(steps, 5);
    }
    userInterface().Install(host());
    driver().expectProgressCancel(4);
    VWProgressDialog progress;
    ASSERT_TRUE(progress.IsAvailable());
    progress.Open("Import");
    progress.SetCanCancel(true);
    progress.SetMeterMaximum(10);
    int steps = 0;
    for (int i = 1; i <= 10; ++i) {
        progress.SetBottomText(TXString::Formatted("%d/%d", i, 10));
        progress.AdvanceMeterAndRefresh(1);
        ++steps;
        bool cancelled = false;
        progress.QueryUserCancelled(cancelled);
        if (cancelled)
            break;
    }
    progress.Close();
    EXPECT_EQ(steps, 2);  // open 1, each step 2 refreshes
    EXPECT_NE(TranscriptText().find("progress \"Import\" closed: meter 2/10"), std::string::npos) << TranscriptText();
}

TEST_F(WidgetsTest, ProgressMeterFillsToItsMaximum)
{
    VWProgressDialog progress;
    progress.Open("Fill");
    progress.SetMeterMaximum(3);
    for (int i = 0; i < 3; ++i)
        progress.AdvanceMeterAndRefresh(1);
    progress.Close();
    EXPECT_NE(TranscriptText().find("meter 3/3"), std::string::npos) << TranscriptText();
}

TEST_F(WidgetsTest, ResourceFileScopeRestoresTheCurrentFile)
{
    auto files = QueryHostInterface<IHostResourceFiles>();
    ASSERT_TRUE(files);
    WriteFileBytes(programDir() / "Extra.qtr", "res");
    const TXString path = NativePath::FromNative(programDir().string() + "/Extra");
    const int16_t before = files->GetCurrentFile();
    {
        ResourceFileScope scope(path);
        EXPECT_NE(scope.GetOpenedFile(), -1);
        EXPECT_EQ(files->GetCurrentFile(), scope.GetOpenedFile());
    }
    EXPECT_EQ(files->GetCurrentFile(), before);
    {
        ResourceFileScope nothing;  // restores nothing
        files->UseFile(0);
    }
    EXPECT_EQ(files->GetCurrentFile(), 0);
    const int16_t other = files->OpenFile(path + ".qtr", 0);
    {
        ResourceFileScope scope;
        scope.Use(-1);  // saves the current file, changes nothing
        EXPECT_EQ(files->GetCurrentFile(), other);
        scope.Restore();
        EXPECT_EQ(files->GetCurrentFile(), other);
    }
}
