#include <gtest/gtest.h>

#include "DialogsFixture.h"
#include "dialogs/PopupMenu.h"

using namespace ui;

using PopupMenuTest = DialogsFixture;

TEST_F(PopupMenuTest, IndicesCountTextEntriesOnly)
{
    CPopupMenu menu(30000, 14003);
    ASSERT_NE(menu.GetPopup(), nullptr);
    EXPECT_EQ(menu.GetPopup()->GetMenuItemCount(), 0);  // the placeholder is gone
    menu.AppendEntry("Move", false);
    menu.AppendSeparator();
    menu.AppendEntry("Delete", true);
    menu.AppendEntry("Split", false);
    EXPECT_EQ(menu.GetLastCommandId(), 30003);

    int16_t index = 0;
    TXString text;
    driver().expectMenu(30002);
    menu.Track(0, nullptr, index, text);
    EXPECT_EQ(index, 1);  // the separator does not count
    EXPECT_EQ(text, "Delete");
    EXPECT_NE(TranscriptText().find("popup menu: [30001 \"Move\"] [-] [30002 \"Delete\" checked] [30003 \"Split\"]"),
              std::string::npos)
        << TranscriptText();

    driver().expectMenu(0);
    menu.Track(0, nullptr, index, text);
    EXPECT_EQ(index, -30001);
    EXPECT_TRUE(text.IsEmpty());

    // Two menus with the same base number their entries alike.
    CPopupMenu other(30000, 14004);
    other.AppendEntry("First", false);
    EXPECT_EQ(other.GetLastCommandId(), 30001);
}

TEST_F(PopupMenuTest, FolderEntriesAndTheMenuResources)
{
    const auto folder = userDir() / "menu";
    std::filesystem::create_directories(folder);
    WriteFileBytes(folder / "b.txt", "");
    WriteFileBytes(folder / "a.csv", "");
    CPopupMenu menu(100, 14009);
    menu.AppendFolderEntries(NativePath::FromNative(folder.string()));
    int16_t index = 0;
    TXString text;
    driver().expectMenu(102);
    menu.Track(0, nullptr, index, text);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(text, "b");

    for (int id : {14001, 14002, 14003, 14004, 14009}) {
        CMenu resource;
        EXPECT_TRUE(resource.LoadMenu(id)) << id;
        ASSERT_NE(resource.GetSubMenu(0), nullptr) << id;
        EXPECT_EQ(resource.GetSubMenu(0)->GetMenuItemCount(), 1) << id;
    }
    CMenu missing;
    EXPECT_FALSE(missing.LoadMenu(4711));
}
