#pragma once
// The node outlines of the front editor's picture: one body edge of every visited node, edge 1 for a
// node that stands for a horizontal divider ('H'), else edge 2.

#include "fronts/builders/FrontTraverser.h"

class PolygonDrawer : public FrontTraverser {
public:
    using FrontTraverser::FrontTraverser;
    ~PolygonDrawer() override = default;

    void VisitNode(FrontNode* node, FrontElement* element) override;
};
