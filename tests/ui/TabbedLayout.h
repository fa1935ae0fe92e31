#pragma once
// A tabbed dialog's look in parts a test can pin one by one: the dialog's own items, and each page.

#include <string>

#include "ItemLayout.h"

// The window's own items, one a line as ItemLayout writes them, without the items below them (the
// pages of a tab control).
inline std::string OwnItemLayout(const ui::Window& window)
{
    const std::string all = ItemLayout(window);
    std::string out;
    for (size_t at = 0; at < all.size();) {
        const size_t end = all.find('\n', at) + 1;
        if (all[at] != ' ')
            out += all.substr(at, end - at);
        at = end;
    }
    return out;
}

// The items of page `index` of a tab control.
inline std::string PageLayout(const ui::Window& tabs, size_t index)
{
    return index < tabs.children.size() ? ItemLayout(*tabs.children[index]) : "(no page " + std::to_string(index) + ")\n";
}
