#pragma once
// Workpieces for the machining tests: edge thicknesses left 1, right 2, back 3, front 4 (times the
// factor), so that each allowance shows which edge it came from.

#include <memory>

#include "LWNCBoards/machinings/NCWerkstueck.h"

inline std::unique_ptr<NCWerkstueck> TestBoard(double x = 600, double y = 400, double thickness = 19,
                                               bool formatted = false, double edge = 1, const char* id = "P1",
                                               const NCPolyLineSegmentList& outline = NCPolyLineSegmentList())
{
    return std::make_unique<NCWerkstueck>(x, y, thickness, outline, "Side", "Side out", "MAT", 3, 4, "EL", edge,
                                          "ER", 2 * edge, "EB", 3 * edge, "EF", 4 * edge, id, formatted, false, "",
                                          "", "", "", "", "", "U1", "P1");
}

// Adds the machining to the board and answers it, still typed.
template <class T>
T* AddTo(NCWerkstueck& board, std::unique_ptr<T> m)
{
    T* raw = m.get();
    board.AddMachining(std::move(m));
    return raw;
}
