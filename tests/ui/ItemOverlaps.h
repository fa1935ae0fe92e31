#pragma once
// Items of a dialog that cover one another, a fault a user sees at once whatever laid them out.

#include <string>

#include "ui/Window.h"

// The pairs of items of one window (and of the windows below it) that cover each other, as "id/id ";
// the pages of a tab control stand one over the other by design, their items are walked.
inline std::string ItemOverlaps(const ui::Window& window)
{
    std::string found;
    for (size_t i = 0; i < window.children.size(); ++i) {
        const ui::Window& a = *window.children[i];
        found += ItemOverlaps(a);
        for (size_t j = i + 1; j < window.children.size(); ++j) {
            const ui::Window& b = *window.children[j];
            if (a.rect.IsEmpty() || b.rect.IsEmpty() || window.kind == ui::EKind::TabControl)
                continue;
            if (a.rect.left < b.rect.right && b.rect.left < a.rect.right && a.rect.top < b.rect.bottom &&
                b.rect.top < a.rect.bottom)
                found += std::to_string(a.id) + "/" + std::to_string(b.id) + " ";
        }
    }
    return found;
}
