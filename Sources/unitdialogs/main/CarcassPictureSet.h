#pragma once
// The front view of a carcass in the back and interior dialogs: which bitmap each board, corner and
// board end shows, from the boards present, the corner letters ('B' the board runs over the side, 'S'
// the side runs through, 'G' mitre) and, for the back's production page, the inset ends.

#include <array>

class CabinetUnit;

class CarcassPictureSet {
public:
    // Corners and board ends are indexed top left, bottom left, top right, bottom right.
    enum Corner { kTopLeft, kBottomLeft, kTopRight, kBottomRight };
    using Ids = std::array<int, 4>;
    struct Groups {
        Ids boards;         // top, bottom, left, right
        Ids mitres;         // mitre corner beside a side
        Ids mitresAlone;    // mitre corner without a side
        Ids boardEnds;      // end of a board that runs through
        Ids sideThrough;    // the side runs through
        Ids insetCorners;   // a side-through corner whose groove end is inset
        Ids insetEnds;      // a board end whose groove end is inset
    };
    // What the drawing reads from the unit (the stretchers flag is fixed at construction).
    struct Inputs {
        bool topClosed = true, bottom = true, left = true, right = true;
        char corners[4] = {'S', 'S', 'S', 'S'};
        bool inset[4] = {};
    };
    static constexpr int kNone = 0;

    CarcassPictureSet(bool stretchers, const Groups& groups) : fStretchers(stretchers), fGroups(groups) {}

    static Inputs ReadUnit(const CabinetUnit& unit);
    // The unit has a front or a back stretcher (either one rotated counts).
    static bool HasStretchers(const CabinetUnit& unit);

    int TopBoard(const Inputs& in) const;
    int BottomBoard(const Inputs& in) const;
    int Side(const Inputs& in, bool left) const;
    int CornerPicture(const Inputs& in, Corner corner) const;
    int BoardEnd(const Inputs& in, Corner corner) const;

private:
    bool fStretchers;
    Groups fGroups;
};
