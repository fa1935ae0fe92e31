#pragma once
// Draws the fronts of a unit: for every node its drawer, blind front and door, each as the outline of a
// freshly built front body, framed fronts with their frame members and filling. The hooks split a node's
// fronts into one call per element kind and leaf; subclasses replace hooks and keep the walk.

#include "bodies/BoxBody.h"
#include "fronts/builders/FrontTraverser.h"

class FrontDrawer : public FrontTraverser {
public:
    FrontDrawer(FrontNode* root, FrontDrawingView* controller, FrontDrawStyle* style)
        : FrontTraverser(root, controller, style)
    {
    }

    void VisitNode(FrontNode* node, FrontElement* element) override;

    // The mode is the node's outline kind, the mode of every face move; no hook changes its body.
    virtual void DrawElement(const FrontElement* element, const BoxBody* body, int mode);
    virtual void OnDrawer(FrontNode* node, const BoxBody* body, int mode);
    virtual void OnDoor(FrontNode* node, const BoxBody* body, int mode);
    virtual void OnSecondDoorLeaf(FrontNode* node, const BoxBody* body, int mode);
    virtual void OnTwoLeafFront(FrontNode* node, const BoxBody* body, int mode);
    virtual void DrawFrame(const FrontElement* element, const BoxBody* body, int mode);
    virtual void DrawPanel(const FrontElement* element, const BoxBody* body, int mode);
    virtual void OnBlindFront(FrontNode* node, const BoxBody* body, int mode);
    virtual void OnBlindFrontSecond(FrontNode* node, const BoxBody* body, int mode);

protected:
    // Lines joining the corners of two front faces: bottom left, top left, top right, bottom right.
    void DrawCornerLines(const BoxBody& outer, const BoxBody& inner);
};
