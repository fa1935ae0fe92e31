#pragma once
// The notches of one edge face of a carcass or middle side: the plinth notch of its unit and the notches
// its front tree asks for, duplicates merged, sorted by start along the board.

#include <cstdint>
#include <vector>

class ISideBoardUnit;

struct SideNotch {
    double depth = 0;
    double start = 0;
    double end = 0;
};

// Sort order of notches: negative, 0 or positive as x starts before, with or after y.
int CompareNotchStarts(const SideNotch& x, const SideNotch& y);

class SideNotchList {
public:
    static constexpr int kFront = 5;  // cut into face 4
    static constexpr int kBack = 6;   // cut into face 5

    // Side reference: -2 the right carcass side, below 1 the left one, else the front node of a middle side.
    SideNotchList(const ISideBoardUnit& unit, int sideCode, int partKind, int sideReference);

    // Gathers the notches, each depth less a; b is the top allowance of nodes with nothing above.
    int16_t Collect(double a, double b);
    // Depths of 0 or less are not kept; a notch with the start and end of a kept one deepens it.
    void AddNotch(const SideNotch& notch);
    // Each notch cut to the board's length lo .. hi (a node's notch runs from its outline, which may reach
    // past a side standing on a board); a notch left with no length goes.
    void ClipTo(double lo, double hi);

    int GetCount() const { return int(fNotches.size()); }
    // Null outside the list.
    const SideNotch* GetNotch(int index) const;
    int GetSideCode() const { return fSideCode; }
    int GetPartKind() const { return fPartKind; }
    int GetSideReference() const { return fSideReference; }
    // Minus the plinth height for a carcass side of a side-view outline with a plinth and no face frame.
    double GetPlinthShift(int sideReference) const;

private:
    const ISideBoardUnit& fUnit;
    int fSideCode;
    int fPartKind;
    int fSideReference;
    std::vector<SideNotch> fNotches;
};
