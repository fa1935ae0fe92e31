/*
 * Takes a count of GUI objects at construction and again at destruction, and traces a line if it
 * has grown. Without an installed counter both counts are 0, so nothing is traced.
 */
#include "materials/GuiResourceCheck.h"

#include <cstdio>

#include "core/files/DebugTrace.h"

namespace {

std::function<int32_t()>& Counter()
{
    static std::function<int32_t()> counter;
    return counter;
}

}  // namespace

void GuiResourceCheck::SetObjectCounter(std::function<int32_t()> counter) { Counter() = std::move(counter); }

int32_t GuiResourceCheck::CurrentObjectCount() { return Counter() ? Counter()() : 0; }

// Counts of 120 before and 123 after report 3 leaked; an equal or smaller count after gives an
// empty text.
TXString GuiResourceCheck::FormatLeak(int32_t before, int32_t after)
{
    const int32_t difference = after - before;
    if (difference <= 0)
        return {};
    char line[160];
    std::snprintf(line, sizeof line, "------------------------------- GUI Resources leaked: %d (Before: %d After:%d) ",
                  difference, before, after);
    return line;
}

GuiResourceCheck::GuiResourceCheck() : fBefore(CurrentObjectCount()) {}

GuiResourceCheck::~GuiResourceCheck()
{
    const TXString line = FormatLeak(fBefore, CurrentObjectCount());
    if (!line.IsEmpty())
        DebugTrace("%s", line.c_str());
}
