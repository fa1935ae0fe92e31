#include <gtest/gtest.h>

#include "DialogsFixture.h"
#include "dialogs/LeakingDialog.h"
#include "dialogs/PicturesDialog.h"

using namespace ui;

class SmallDialogsTest : public DialogsFixture {};

TEST_F(SmallDialogsTest, PicturesDialogShowsTheAlignmentViewAndKeepsThePick)
{
    driver().expect("PicturesDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Alignment");
        EXPECT_EQ(s.text(1), "OK");
        EXPECT_EQ(s.text(2), "Cancel");
        EXPECT_FALSE(s.control(10)->style & 1);  // no title, no frame
        EXPECT_NE(s.control(11)->image.Find("selected"), TXString::npos);
        s.click(19);
        EXPECT_NE(s.control(19)->image.Find("selected"), TXString::npos);
        EXPECT_EQ(s.control(11)->image.Find("selected"), TXString::npos);
        s.ok();
    });
    PicturesDialog dialog;
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(dialog.GetView().GetPickedPosition(), 8);
}

TEST_F(SmallDialogsTest, TwoIconButtonsTheSecondFlat)
{
    LeakingDialog dialog(nullptr);
    driver().expect("LeakingDialog", [&](Session& s) {
        EXPECT_NE(s.control(LeakingDialog::kFirstButton), nullptr);
        EXPECT_EQ(dialog.GetFirstButton().GetIcon(), "icon:12005");
        EXPECT_EQ(dialog.GetSecondButton().GetIcon(), "icon:12039");
        EXPECT_FALSE(dialog.GetFirstButton().IsToolbarLook());
        EXPECT_TRUE(dialog.GetSecondButton().IsToolbarLook());
        s.ok();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}
