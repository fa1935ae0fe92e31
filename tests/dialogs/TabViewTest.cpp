/*
 * The base tab view is tested without a window: its default ids, the owner it keeps and the item
 * reference it hands to its event handler.
 */
#include <gtest/gtest.h>

#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/TabView.h"

namespace {

struct Owner : LayoutManagerDialog {
    int32_t CreateLayout() override { return 0; }
};

}  // namespace

TEST(TabView, BaseKeepsItsOwnerAndPassesTheItemReference)
{
    TabView pane;
    EXPECT_EQ(pane.GetDialogId(), -1);
    EXPECT_EQ(pane.CreatePane(7), -1);
    Owner owner;
    pane.SetDialog(&owner);
    pane.SetDialog(nullptr);  // keeps the owner
    EXPECT_EQ(pane.GetDialog(), &owner);

    struct Recording : TabView {
        void HandleEvent(int32_t& item) override { seen = &item; }
        int32_t* seen = nullptr;
    } recording;
    int32_t item = 42;
    recording.DispatchEvent(item, 0);
    // Equal addresses show that the handler gets the caller's own variable, not a copy.
    EXPECT_EQ(recording.seen, &item);
}
