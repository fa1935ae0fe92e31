#pragma once
// What a test pins of a dialog: its items one a line, and the pairs of them that cover each other.

#include <string>

#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "ui/Driver.h"

struct DialogLook {
    std::string layout;
    std::string overlaps;
};

// The next dialog of the name is looked at as it opens, then closed: OK where it has no Cancel.
inline void ExpectLook(ui::Driver& driver, const char* name, DialogLook& look, bool ok = false)
{
    driver.expect(name, [&look, ok](ui::Session& s) {
        look.layout = ItemLayout(*s.window());
        look.overlaps = ItemOverlaps(*s.window());
        if (ok)
            s.ok();
        else
            s.cancel();
    });
}
