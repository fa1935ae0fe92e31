/*
 * Recurses once per tree level and reads a child's next sibling after its subtree, so a visit must
 * not unlink the node.
 */
#include "fronts/builders/GenericFrontTraverser.h"

#include "fronts/division/FrontNode.h"

void GenericFrontTraverser::Traverse()
{
    if (!fRoot)
        return;
    VisitNode(fRoot, fRoot->GetActiveElement());
    TraverseChildren(fRoot);
}

void GenericFrontTraverser::TraverseChildren(FrontNode* node)
{
    if (!node)
        return;
    for (FrontNode* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        VisitNode(child, child->GetActiveElement());
        if (child->GetFirstChild())
            TraverseChildren(child);
    }
}

// TraverseChildren returns on null, so an empty tree needs no test.
void GenericFrontTraverser::TraverseBelowRoot() { TraverseChildren(fRoot); }
