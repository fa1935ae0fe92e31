/*
 * Keeps the query in public members and the nodes found in fList. Call Setup before Fill, which
 * resets the list from those members before it walks the tree.
 */
#include "LWNCBoards/measure/BackFieldNodes.h"

void BackFieldNodes::Setup(int32_t boardId, bool side, int32_t m, double s, double e)
{
    id = boardId;
    sideFlag = side;
    mode = m;
    start = s;
    end = e;
    fList.Reset(id, sideFlag ? 1 : 0, 0, start, end);
}

void BackFieldNodes::Fill(const FrontNode* root)
{
    Clear();
    // The collecting call is not const, hence the cast; a null root leaves the list as reset.
    if (root)
        const_cast<FrontNode*>(root)->CollectDividerNeighbours(fList);
}

bool BackFieldNodes::ContainsHeight(double y) const { return fList.WantsHoleAt(y); }

std::vector<BackFieldNodes::Entry> BackFieldNodes::GetEntries() const
{
    std::vector<Entry> entries;
    // Entries of list 0 all come before those of list 1.
    for (int32_t list = 0; list < 2; ++list)
        for (const FrontNode* n : GetNodes(list))
            entries.push_back({n, list});
    return entries;
}

std::vector<const FrontNode*> BackFieldNodes::GetNodes(int32_t list) const
{
    std::vector<const FrontNode*> nodes;
    for (int i = 0; i < fList.GetCount(list); ++i)
        nodes.push_back(fList.GetAt(list, i));
    return nodes;
}
