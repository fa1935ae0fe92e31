/*
 * Decides from plain carcass values which connector positions exist and which thicknesses and
 * distance go with a joint code.
 */
#include "unitdialogs/ConnectorPositions.h"

#include <algorithm>

bool IsConnectorPositionActive(char position, const ConnectorCarcass& c)
{
    switch (position) {
    case 'l': return c.left && c.topClosed;
    case 'L': return c.left && c.bottom;
    case 'r': return c.right && c.topClosed;
    case 'R': return c.right && c.bottom;
    case 'm': return c.left && c.leftEdges > 1;
    case 's': return c.right && c.rightEdges > 1;
    case 'u': return c.topClosed && c.topEdges > 1;
    case 'c': return c.bottom && c.bottomEdges > 1;
    default: return false;
    }
}

bool StretcherToggleClearsTopCorners(int oldState, int newState, int otherState)
{
    // Going from 0 to 1 while the other is 0 gives true; turning 1 into 2 gives false.
    const bool wasOn = oldState != 0, isOn = newState != 0;
    return otherState == 0 && wasOn != isOn;
}

double ConnectorHousingThickness(char joint, double board, double side)
{
    // Any other joint code gives minus the larger thickness: board 19 and side 16 give -19.
    return joint == 'B' ? side : joint == 'S' ? board : -std::max(board, side);
}

double ConnectorEntryThickness(char joint, double board, double side)
{
    return joint == 'B' ? board : joint == 'S' ? side : -std::min(board, side);
}

double DefaultCornerDistance(char joint, double board, double side)
{
    return joint == 'B' ? side / 2 : board / 2;
}
