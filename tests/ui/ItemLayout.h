#pragma once
// A dialog as a user sees it, one item a line: where it stands, what it says and what it shows
// (checked, chosen entry, disabled, hidden). A test pins a dialog's look with it, so an item that
// moves by a pixel, loses its text or its state shows in the test's diff.

#include <string>

#include "ui/Window.h"

inline std::string ItemLayout(const ui::Window& window, int depth = 0)
{
    std::string out;
    for (const auto& child : window.children) {
        const ui::Window& w = *child;
        out += std::string(2 * depth, ' ') + std::to_string(w.id) + " " + ui::KindName(w.kind) + " " +
               std::to_string(w.rect.left) + "," + std::to_string(w.rect.top) + "," +
               std::to_string(w.rect.right) + "," + std::to_string(w.rect.bottom);
        if (!w.text.bytes().empty())
            out += " \"" + w.text.bytes() + "\"";
        if (w.check != ui::BST_UNCHECKED)
            out += w.check == ui::BST_CHECKED ? " [x]" : " [-]";
        if (!w.entries.empty()) {
            out += " entries " + std::to_string(w.entries.size());
            if (w.current >= 0 && w.current < static_cast<int>(w.entries.size()))
                out += " \"" + w.entries[w.current].text.bytes() + "\"";
        }
        if (!w.rows.empty())
            out += " rows " + std::to_string(w.rows.size());
        if (!w.enabled)
            out += " disabled";
        if (!w.visible)
            out += " hidden";
        if (w.readOnly)
            out += " readonly";
        out += "\n";
        out += ItemLayout(w, depth + 1);
    }
    return out;
}
