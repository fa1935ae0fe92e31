#pragma once
// The traversers through which the unit's numeric front properties reach every door or drawer of the
// current front tree: the hinge side, the opening value of doors and the pull-out distance of drawers.

#include <cstdint>

#include "fronts/builders/GenericFrontTraverser.h"

class HingedSideTraverser : public GenericFrontTraverser {
public:
    // Code 2 right, 3 top, 4 bottom, any other left.
    HingedSideTraverser(FrontNode* root, int32_t code) : GenericFrontTraverser(root, false), fCode(code) {}
    void VisitNode(FrontNode* node, FrontElement* element) override;
    static char HingeSideOfCode(int32_t code);

private:
    int32_t fCode;
};

class DoorOpeningTraverser : public GenericFrontTraverser {
public:
    DoorOpeningTraverser(FrontNode* root, int32_t value) : GenericFrontTraverser(root, false), fValue(value) {}
    void VisitNode(FrontNode* node, FrontElement* element) override;

private:
    int32_t fValue;
};

class DrawerOpeningTraverser : public GenericFrontTraverser {
public:
    DrawerOpeningTraverser(FrontNode* root, double value) : GenericFrontTraverser(root, false), fValue(value) {}
    void VisitNode(FrontNode* node, FrontElement* element) override;

private:
    double fValue;
};
