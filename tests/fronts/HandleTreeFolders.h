#pragma once
// The handle pages' trees: a folder of handle symbols shows whether it is open as the user opens and
// closes it. The folder must be the tree's first node (a folder made before any symbol).

#include <gtest/gtest.h>

#include "ui/Driver.h"
#include "ui/Mfc.h"
#include "unitdialogs/fronteditor/CFELWSymbolList.h"

inline void ExpectTheFirstFolderShowsWhetherItIsOpen(ui::Session& s, const CWnd& page, int treeId,
                                                     const CFELWSymbolList& list, const char* folder)
{
    CTreeCtrl tree;
    tree.m_hWnd = page.GetDlgItem(treeId) ? page.GetDlgItem(treeId)->m_hWnd : nullptr;
    ASSERT_TRUE(tree.m_hWnd);
    const HTREEITEM item = list.FindName(folder);
    ASSERT_NE(HTREEITEM(0), item);
    int image = -1, selected = -1;
    for (const auto& [open, expected] : {std::pair<int, int>{1, CFELWSymbolList::kOpenFolderImage},
                                         {0, CFELWSymbolList::kClosedFolderImage}}) {
        s.expand(treeId, 0, open);
        ASSERT_TRUE(tree.GetItemImage(item, image, selected));
        EXPECT_EQ(expected, image) << (open ? "opened" : "closed");
        EXPECT_EQ(expected, selected) << (open ? "opened" : "closed");
    }
}
