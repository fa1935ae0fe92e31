#pragma once
// The side menu of the polygon editor: the user names the side (top, bottom, left, right, front, back)
// of an edge. The sides offered depend on the view the polygon shows the cabinet from and on the edge's
// direction. Side numbers are the board outline's side codes.

#include <cstdint>

#include "core/text/SideCodes.h"

class CWnd;

// Views as the polygon editor numbers them.
enum ESideMenuView : int16_t { kSideViewTop = 0, kSideViewFront = 1, kSideViewRight = 2, kSideViewLeft = 3, kSideViewBack = 4 };

// Tracks the menu at the screen position; the chosen command goes to the window. An angle above 360
// offers every side of the view.
void ShowSideMenu(int32_t screenX, int32_t screenY, int16_t viewKind, CWnd* window, double angle);
// The side number a menu command stands for; 0 for any other command.
int16_t SideOfMenuCommand(int32_t command);
