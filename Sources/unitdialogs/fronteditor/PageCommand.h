#pragma once
// A control notification of a page's helper: the page that owns the helper maps it in its message map.

#include <functional>

struct PanelCommand {
    int control, code;
    std::function<void()> action;
};
