/*
 * Two dialogs run modally while a callback registered beforehand plays the user: it compares the
 * window's items with an expected layout text, works the controls and ends the dialog. What the
 * dialog returns and keeps is checked after the modal call has come back.
 */
#include <gtest/gtest.h>

#include "DialogsFixture.h"
#include "ItemLayout.h"
#include "dialogs/LeakingDialog.h"
#include "dialogs/PicturesDialog.h"

using namespace ui;

class SmallDialogsTest : public DialogsFixture {};

TEST_F(SmallDialogsTest, PicturesDialogShowsTheAlignmentViewAndKeepsThePick)
{
    driver().expect("PicturesDialog", [](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 46,99,116,121 "OK"
2 button 122,99,192,121 "Cancel"
10 group 8,8,81,91
  11 picture 8,18,27,37
  12 picture 27,18,46,37
  13 picture 46,18,65,37
  14 picture 8,37,27,56
  15 picture 27,37,46,56
  16 picture 46,37,65,56
  17 picture 8,56,27,75
  18 picture 27,56,46,75
  19 picture 46,56,65,75
)");
        EXPECT_EQ(s.title(), "Alignment");
        EXPECT_EQ(s.text(1), "OK");
        EXPECT_EQ(s.text(2), "Cancel");
        EXPECT_FALSE(s.control(10)->style & 1);  // no title, no frame
        EXPECT_NE(s.control(11)->image.Find("selected"), TXString::npos);
        // Picture ids start at 11, so item 19 is position 19 - 11 = 8, the value read after the
        // run. The pick is exclusive: item 11, marked at the start, must lose its mark.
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
    // Built before the callback, which reads its button objects through a reference.
    LeakingDialog dialog(nullptr);
    driver().expect("LeakingDialog", [&](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 110,76,190,98 "OK"
6853 button 10,10,50,50
9853 button 60,10,100,50
)");
        EXPECT_NE(s.control(LeakingDialog::kFirstButton), nullptr);
        EXPECT_EQ(dialog.GetFirstButton().GetIcon(), "icon:12005");
        EXPECT_EQ(dialog.GetSecondButton().GetIcon(), "icon:12039");
        EXPECT_FALSE(dialog.GetFirstButton().IsToolbarLook());
        EXPECT_TRUE(dialog.GetSecondButton().IsToolbarLook());
        s.ok();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}
