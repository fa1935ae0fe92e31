/*
 * Compares dividers with a reference, or copies fittings from it; the comparison stops at the
 * first hit, and a null reference makes both visits do nothing.
 */
#include "fronts/builders/DividerFittingsTraversers.h"

#include "fronts/division/FrontNode.h"

void IdenticalNodesTraverser::VisitNode(FrontNode* node, FrontElement*)
{
    if (fFound || !fReference || node == fReference || node->IsFirstChild())
        return;
    fFound = node->HasSameDividerAs(*fReference) || node->IsSameMiddleSideAs(*fReference);
}

void BeschlaegeCopyTraverser::VisitNode(FrontNode* node, FrontElement*)
{
    if (!fSource || node == fSource || node->IsFirstChild())
        return;
    node->CopyDividerFittingsFrom(fList, *fSource, fFilter);
}
