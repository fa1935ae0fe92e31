#pragma once
// A depth-first walk of a front tree that hands every node with its active element to one visit.
// Pre-order: a node before its children, children in sibling order. A traverser owns nothing.

class FrontElement;
class FrontNode;

class GenericFrontTraverser {
public:
    GenericFrontTraverser(FrontNode* root, bool mirroredSymbols) : fRoot(root), fMirroredSymbols(mirroredSymbols) {}
    virtual ~GenericFrontTraverser() = default;
    GenericFrontTraverser(const GenericFrontTraverser&) = delete;
    GenericFrontTraverser& operator=(const GenericFrontTraverser&) = delete;

    // The root, then its subtree.
    virtual void Traverse();
    // The node's children and their subtrees; a child's first child is read after its visit, so
    // children a visit adds are walked in the same pass.
    virtual void TraverseChildren(FrontNode* node);
    // Every node but the root.
    virtual void TraverseBelowRoot();
    virtual void VisitNode(FrontNode* node, FrontElement* element) = 0;

    FrontNode* GetRoot() const { return fRoot; }
    bool AreSymbolsMirrored() const { return fMirroredSymbols; }

protected:
    FrontNode* fRoot;
    bool fMirroredSymbols;
};
