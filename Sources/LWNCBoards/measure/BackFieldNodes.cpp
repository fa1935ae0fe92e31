#include "LWNCBoards/measure/BackFieldNodes.h"

#include "fronts/FrontNode.h"
#include "geometry/Extended2DPoly.h"

void BackFieldNodes::Setup(int32_t boardId, bool side, int32_t m, double s, double e)
{
    id = boardId;
    sideFlag = side;
    mode = m;
    start = s;
    end = e;
    fEntries.clear();
}

void BackFieldNodes::Fill(const FrontNode* root)
{
    fEntries.clear();
    if (!root)
        return;
    // Heights along a carcass board are the unit's; along a divider they start at the divider's node.
    double reference = 0;
    if (id >= 0) {
        const FrontNode* own = FindFrontNodeById(root, id);
        if (!own)
            return;
        reference = own->GetOutlineMinY();
    }
    Visit(*root, reference);
}

void BackFieldNodes::Visit(const FrontNode& node, double reference)
{
    const auto add = [&](int32_t list) {
        Entry e;
        e.node = &node;
        e.low = node.GetOutlineMinY() - reference;
        e.high = node.GetOutlineMaxY() - reference;
        e.flag = node.GetLRFlag() ? 1 : 0;
        e.list = list;
        fEntries.push_back(e);
    };
    if (id == -3 || id == -4) {
        bool touches = node.GetSideNeighbour3() == id || node.GetSideNeighbour4() == id;
        // Below a sloped top a node meets the top along its own upper edge.
        if (id == -3 && !touches && node.Outline().GetVertexCount() > 0)
            touches = node.GetOutline().ComputeBodyEdge0().GetSegmentCount() > 1;
        if (touches)
            add(0);
    } else {
        // The board is the node's left or lower neighbour: the node lies on its first face.
        if (node.GetSideNeighbour1() == id || node.GetSideNeighbour4() == id)
            add(0);
        if (node.GetSideNeighbour2() == id || node.GetSideNeighbour3() == id)
            add(1);
    }
    for (const FrontNode* child = node.GetFirstChild(); child; child = child->GetNextSibling())
        Visit(*child, reference);
}

bool BackFieldNodes::ContainsHeight(double y) const
{
    if (y < start || y > end)
        return false;
    const int32_t list = sideFlag ? 1 : 0;
    bool answer = true;
    for (const Entry& e : fEntries)
        if (e.list == list && y > e.low && y <= e.high)
            answer = e.flag != 0;
    return answer;
}

std::vector<const FrontNode*> BackFieldNodes::GetNodes(int32_t list) const
{
    std::vector<const FrontNode*> nodes;
    for (const Entry& e : fEntries)
        if (e.list == list)
            nodes.push_back(e.node);
    return nodes;
}
