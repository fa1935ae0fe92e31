#include "LWNCBoards/measure/BackFieldNodes.h"

void BackFieldNodes::Setup(int32_t boardId, bool side, int32_t m, double s, double e)
{
    id = boardId;
    sideFlag = side;
    mode = m;
    start = s;
    end = e;
    fEntries.clear();
}

void BackFieldNodes::Fill(const FrontNode*)
{
    // The nodes along the board are listed by the node set-up; until then the range is open.
}

bool BackFieldNodes::ContainsHeight(double y) const
{
    if (y < start || y > end)
        return false;
    bool answer = true;
    for (const Entry& e : fEntries)
        if (y >= e.low && y <= e.high)
            answer = e.flag != 0;
    return answer;
}
