#include <gtest/gtest.h>

#include <memory>

#include "DialogsFixture.h"
#include "ItemLayout.h"
#include "dialogs/RowEditDialog.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

using namespace ui;

class RowEditDialogTest : public DialogsFixture {};

TEST_F(RowEditDialogTest, OneLabelledFieldPerRowAndTheEditedTextsAfterOK)
{
    driver().expect("RowEditDialog", [](Session& s) {
        EXPECT_EQ(s.title(), "Edit Entry ...");
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 72,57,142,79 "OK"
2 button 148,57,218,79 "Cancel"
10 static 8,8,48,24 "Name:"
11 edit 58,8,218,28 "Door"
12 static 8,29,56,45 "Width:"
13 edit 58,29,218,49 "600"
)");
        EXPECT_EQ(s.text(1), "OK");
        EXPECT_EQ(s.text(2), "Cancel");
        EXPECT_EQ(s.text(10), "Name:");
        EXPECT_EQ(s.text(11), "Door");
        EXPECT_EQ(s.text(12), "Width:");
        EXPECT_EQ(s.text(13), "600");
        // Every value field starts at the same x, right of its label.
        EXPECT_EQ(s.control(11)->rect.left, s.control(13)->rect.left);
        EXPECT_GT(s.control(11)->rect.left, s.control(10)->rect.right);
        EXPECT_GT(s.control(12)->rect.top, s.control(10)->rect.top);
        s.set(13, "450").ok();
    });
    RowEditDialog dialog("Edit Entry ...", TXStringArray{"Name", "Width"}, TXStringArray{"Door", "600"});
    GenericEditDialogAbstract& editor = dialog;
    EXPECT_TRUE(editor.Run());
    EXPECT_EQ(editor.GetValues(), (TXStringArray{"Door", "450"}));
}

TEST_F(RowEditDialogTest, MoreValuesThanLabelsShowsOneRowPerLabelAndKeepsTheOtherValues)
{
    driver().expect("RowEditDialog", [](Session& s) {
        EXPECT_NE(s.control(13), nullptr);
        EXPECT_EQ(s.control(14), nullptr);
        EXPECT_EQ(s.control(15), nullptr);
        s.set(11, "a2").ok();
    });
    RowEditDialog dialog("Edit", TXStringArray{"A", "B"}, TXStringArray{"a", "b", "c"});
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(dialog.GetValues(), (TXStringArray{"a2", "b", "c"}));
}

TEST_F(RowEditDialogTest, CancelKeepsTheValuesGiven)
{
    driver().expect("RowEditDialog", [](Session& s) { s.set(11, "changed").cancel(); });
    // Deleted through the interface, as list views do.
    std::unique_ptr<GenericEditDialogAbstract> editor =
        std::make_unique<RowEditDialog>("Edit", TXStringArray{"A", "B"}, TXStringArray{"a", "b"});
    EXPECT_FALSE(editor->Run());
    EXPECT_EQ(editor->GetValues(), (TXStringArray{"a", "b"}));
}

TEST_F(RowEditDialogTest, ProtectedVariantShowsTheKeyAsTextAndGivesItBackUnchanged)
{
    driver().expect("RowEditProtectedDialog", [](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 64,53,134,75 "OK"
2 button 140,53,210,75 "Cancel"
10 static 8,8,40,24 "Key:"
11 static 50,8,90,24 "K-100"
12 static 8,25,48,41 "Name:"
13 edit 50,25,210,45 "Board"
)");
        EXPECT_EQ(s.control(11)->kind, EKind::Static);
        EXPECT_EQ(s.text(11), "K-100");
        EXPECT_EQ(s.control(13)->kind, EKind::Edit);
        s.set(13, "Shelf").ok();
    });
    RowEditProtectedDialog dialog("Edit Entry ...", TXStringArray{"Key", "Name"}, TXStringArray{"K-100", "Board"});
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(dialog.GetValues(), (TXStringArray{"K-100", "Shelf"}));
}

TEST_F(RowEditDialogTest, WideningWidensTheValueFieldsButTheDialogKeepsItsHeight)
{
    RowEditDialog dialog("Edit", TXStringArray{"A", "B"}, TXStringArray{"a", "b"});
    driver().expect("RowEditDialog", [&](Session& s) {
        Window& d = s.dialog();
        const Rect before = d.rect;
        const int fieldWidth = s.control(11)->rect.Width();
        const int labelWidth = s.control(10)->rect.Width();
        Host().LayoutDialogs().SetSize(dialog.GetDialogId(), static_cast<int16_t>(before.Width() + 200),
                                       static_cast<int16_t>(before.Height() + 300));
        EXPECT_EQ(d.rect.Width(), before.Width() + 200);
        EXPECT_EQ(d.rect.Height(), before.Height());
        EXPECT_EQ(s.control(11)->rect.Width(), fieldWidth + 200);
        EXPECT_EQ(s.control(13)->rect.Width(), fieldWidth + 200);
        EXPECT_EQ(s.control(10)->rect.Width(), labelWidth);
        s.cancel();
    });
    EXPECT_FALSE(dialog.Run());
}
