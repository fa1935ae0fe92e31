#pragma once
// The front nodes along one board (a side, a partition, a shelf) with the heights they cover: the
// shelf-stud rows and the back fields ask which heights are open.

#include <cstdint>
#include <vector>

class FrontNode;

class BackFieldNodes {
public:
    struct Entry {
        const FrontNode* node = nullptr;
        double low = 0;
        double high = 0;
        uint8_t flag = 0;
    };

    // id: the board (a BoardId); sideFlag: which side of the board; start and end: the height range.
    void Setup(int32_t id, bool sideFlag, int32_t mode, double start, double end);
    // Lists the nodes of the tree that border the board.
    void Fill(const FrontNode* root);
    // False outside (start, end); inside, the flag of the last listed node whose range holds y, or true
    // when none holds it.
    bool ContainsHeight(double y) const;
    const std::vector<Entry>& GetEntries() const { return fEntries; }
    void Clear() { fEntries.clear(); }

    int32_t id = -1;
    bool sideFlag = false;
    int32_t mode = 0;
    double start = 0;
    double end = 0;

private:
    std::vector<Entry> fEntries;
};
