#pragma once

#include <array>

class CabinetUnit;
class LWFileReader;
class LWFileWriter;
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

// The thickness of the board that houses a position's connector and of the one it enters, from the
// horizontal board's and the side's thickness: for 'B' the side houses it, for 'S' the board; a mitre or
// an intermediate joint gives the larger (housing) and the smaller (entry) of the two, negated.
double ConnectorHousingThickness(char joint, double board, double side);
double ConnectorEntryThickness(char joint, double board, double side);
// A corner without fittings starts with its connector in the middle of the board it enters: half the
// side for 'B', half the board for 'S'.
double DefaultCornerDistance(char joint, double board, double side);

// The connectors page's values: per corner (top left, bottom left, top right, bottom right) a distance
// from the board surface for each joint kind, one per intermediate joint (left, right, top, bottom), and
// the housing face of each corner (top left, top right, bottom left, bottom right).
struct ConnectorValues {
    std::array<double, 4> board{}, sideThrough{}, mitre{}, intermediate{};
    std::array<char, 4> faces{'i', 'i', 'i', 'i'};

    void LoadFromUnit(CabinetUnit& unit);
    void StoreToUnit(CabinetUnit& unit) const;
    // Missing keys keep the current values.
    void Read(LWFileReader& reader);
    void Write(LWFileWriter& writer) const;
};
