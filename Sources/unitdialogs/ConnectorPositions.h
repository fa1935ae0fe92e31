#pragma once
// The connector positions of a carcass: the four corners "l", "L", "r", "R" (top left, bottom left, top
// right, bottom right) and the intermediate joints "m", "s", "u", "c" of a left side, right side, top or
// bottom whose outline has more than one edge. A position is active while the boards it joins exist.

// The carcass as the carcass and stretcher pages show it; edges: how many outline edges carry each side
// code (1 top, 2 bottom, 3 left, 4 right).
struct ConnectorCarcass {
    bool topClosed = true;  // a top board, or stretchers closing the top
    bool bottom = true, left = true, right = true;
    int topEdges = 1, bottomEdges = 1, leftEdges = 1, rightEdges = 1;
};

bool IsConnectorPositionActive(char position, const ConnectorCarcass& carcass);
// The first stretcher switched on, or the last one off (states 0 absent, 1 flat, 2 turned): the top
// corners' connectors no longer fit and go.
bool StretcherToggleClearsTopCorners(int oldState, int newState, int otherState);
