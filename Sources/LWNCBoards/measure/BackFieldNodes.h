#pragma once
// The front nodes along one board (a side, a partition, a shelf, the bottom or the top), collected by
// the front tree's divider neighbour list: the shelf-stud rows ask which heights of the board's hole row
// are open, the back fields which nodes border the board on each of its faces.

#include <cstdint>
#include <vector>

#include "fronts/division/FrontNode.h"

class BackFieldNodes {
public:
    struct Entry {
        const FrontNode* node = nullptr;
        // 0: the node lies on the board's first face (its left or lower neighbour is the board), 1: on
        // the other one. The bottom and the top list their nodes under 0.
        int32_t list = 0;
    };

    // id: the board (a BoardId); sideFlag: which face of the board (the list ContainsHeight reads);
    // start and end: the height range.
    void Setup(int32_t id, bool sideFlag, int32_t mode, double start, double end);
    // Lists the nodes of the tree that border the board, in the order of a walk from the root.
    void Fill(const FrontNode* root);
    // False outside (start, end); inside, the flag of the last listed node of the side's list whose
    // range holds y, or true when none holds it.
    bool ContainsHeight(double y) const;
    std::vector<Entry> GetEntries() const;
    // The nodes of one list (0 or 1), in the order they were listed.
    std::vector<const FrontNode*> GetNodes(int32_t list) const;
    void Clear() { Setup(id, sideFlag, mode, start, end); }

    int32_t id = -1;
    bool sideFlag = false;
    int32_t mode = 0;
    double start = 0;
    double end = 0;

private:
    // The hole test keeps the reference height it computes first.
    mutable DividerNeighbourList fList;
};
