#pragma once
// The walks behind the copy of a divider's fittings to every like divider of the front: whether the
// front has a like divider at all, and the copy itself. First children carry no divider and are passed.

#include "fronts/builders/GenericFrontTraverser.h"

class BeschlagFilter;
class FittingList;

// Found when a divider other than the reference is alike in kind, thickness and ends, or is a middle side
// of the same thickness and L flag.
class IdenticalNodesTraverser : public GenericFrontTraverser {
public:
    IdenticalNodesTraverser(FrontNode* root, const FrontNode* reference)
        : GenericFrontTraverser(root, false), fReference(reference) {}
    void VisitNode(FrontNode* node, FrontElement* element) override;
    bool Found() const { return fFound; }

private:
    const FrontNode* fReference;
    bool fFound = false;
};

// Every other divider takes the source's fittings that the filter accepts, as far as it is like the source.
class BeschlaegeCopyTraverser : public GenericFrontTraverser {
public:
    BeschlaegeCopyTraverser(FrontNode* root, const FrontNode* source, FittingList& list, const BeschlagFilter* filter)
        : GenericFrontTraverser(root, false), fSource(source), fList(list), fFilter(filter) {}
    void VisitNode(FrontNode* node, FrontElement* element) override;

private:
    const FrontNode* fSource;
    FittingList& fList;
    const BeschlagFilter* fFilter;
};
