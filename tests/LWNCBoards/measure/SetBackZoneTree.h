#pragma once
// A front tree of zones stacked full width, each set back on the one below, for the NC tests of the
// boards inside them: root, a zone (id 2) in it, a zone (id 4) in that, and in the inner zone a first
// child (id 5) and a board node (id 6) of the given letter and set-back.
#include <memory>
#include <vector>

#include "fronts/division/FrontNode.h"

struct SetBackZoneTree {
    SetBackZoneTree(double zone, double inner, char letter, double own)
    {
        root->SetId(0);
        root->AddChild("200", nullptr)->SetId(1);
        FrontNode* outer = Add(*root, 2, zone);
        outer->AddChild("150", nullptr)->SetId(3);
        FrontNode* in = Add(*outer, 4, inner);
        in->AddChild("300", nullptr)->SetId(5);
        board = Add(*in, 6, own, letter);
    }
    static FrontNode* Add(FrontNode& parent, int32_t id, double setback, char letter = 'F')
    {
        FrontNode* n = parent.AddChild(" ", nullptr);
        n->SetId(id);
        n->SetDivider(letter, setback, 19, 0);
        n->SetSideNeighbours(-1, -2, -3, -4);
        return n;
    }

    std::unique_ptr<FrontNode> root = std::make_unique<FrontNode>();
    FrontNode* board = nullptr;
};

// The set-backs the NC tests take the tree with: of the two zones and of the board's own.
struct SetBackZoneCase {
    const char* name;
    double zone, inner, own;
    double Total() const { return zone + inner + own; }
};

inline std::vector<SetBackZoneCase> SetBackZoneCases()
{
    return {{"no set-back", 0, 0, 0}, {"one zone", 50, 0, 0}, {"nested zones", 50, 30, 0},
            {"own set-back in nested zones", 50, 30, 5}};
}
