/*
 * Builds the popup menu of sides for an edge and translates the chosen command back to a side
 * number. ShowSideMenu picks a table by view, keeps the items that fit the edge's angle and lets
 * the menu send its command to the window. SideOfMenuCommand is the way back, so the command
 * numbers in the tables and in its switch must stay in step.
 */
#include "geometry/SideCodes.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "ui/Mfc.h"

namespace {

// The command is the number sent to the window; text is the id of the common string shown.
struct SideMenuItem {
    int32_t command;
    int16_t text;
};

// Per view kind, the four items in menu order.
constexpr SideMenuItem kTopViewItems[4] = {
    {101, kCommonFront}, {102, kCommonBack}, {103, kCommonLeft}, {104, kCommonRight}};
constexpr SideMenuItem kFrontBackViewItems[4] = {
    {201, kCommonTop}, {202, kCommonBottom}, {203, kCommonLeft}, {204, kCommonRight}};
constexpr SideMenuItem kSideViewItems[4] = {
    {301, kCommonTop}, {302, kCommonBottom}, {303, kCommonFront}, {304, kCommonBack}};

// Whether item k (0 to 3) suits an edge with that direction angle.
bool ItemFits(int k, int16_t viewKind, double a)
{
    if (a > 360)
        return true;
    const bool upper = 0 < a && a < 180;
    const bool lower = -180 < a && a < 0;
    // Angles are in degrees from -180 to 180. In the top view 45 fits items 0 and 2, while in the
    // other views it fits items 1 and 2. At exactly 90 only the first of these remains, and at 180
    // only item 3 fits.
    switch (k) {
    case 0: return viewKind == kSideViewTop ? upper : lower;
    case 1: return viewKind == kSideViewTop ? lower : upper;
    case 2: return -90 < a && a < 90;
    default: return (90 < a && a <= 180) || a < -90;
    }
}

TXString WithoutLeadingBlanks(const TXString& text)
{
    const std::string& bytes = text.bytes();
    const size_t start = bytes.find_first_not_of(" \t");
    // Text of blanks alone has no start; substr would throw for npos, so an empty string is
    // returned.
    return start == std::string::npos ? TXString() : TXString(bytes.substr(start));
}

}  // namespace

void ShowSideMenu(int32_t screenX, int32_t screenY, int16_t viewKind, CWnd* window, double angle)
{
    CMenu menu;
    menu.CreatePopupMenu();
    const SideMenuItem* items = nullptr;
    switch (viewKind) {
    case kSideViewTop: items = kTopViewItems; break;
    case kSideViewFront:
    case kSideViewBack: items = kFrontBackViewItems; break;
    case kSideViewRight:
    case kSideViewLeft: items = kSideViewItems; break;
    // An unknown view leaves items null, and the menu is tracked without entries.
    default: break;
    }
    if (items)
        for (int k = 0; k < 4; ++k)
            if (ItemFits(k, viewKind, angle))
                menu.AppendMenu(MF_STRING, items[k].command, WithoutLeadingBlanks(GetCommonString(items[k].text)));
    // Tracked with the left button, which needs no flag.
    menu.TrackPopupMenu(TPM_LEFTALIGN, screenX, screenY, window);
}

// Several commands lead to one side because each view has its own number range: 101 from the top
// view and 303 from a side view both mean front. An item added to a table needs its case here, or
// its command yields 0.
int16_t SideOfMenuCommand(int32_t command)
{
    switch (command) {
    case 201: case 301: return kSideTop;
    case 202: case 302: return kSideBottom;
    case 103: case 203: return kSideLeft;
    case 104: case 204: return kSideRight;
    case 101: case 303: return kSideFront;
    case 102: case 304: return kSideBack;
    default: return 0;
    }
}
