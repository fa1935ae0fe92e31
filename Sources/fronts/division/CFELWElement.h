#pragma once
// The three edge lines with which the front drawers show a dividing board or a face-frame member of a
// front node: its reference edge (the node's lower body edge, the division line) and the two faces one
// thickness to either side of it. The variants differ only in where the sizes come from.

#include "bodies/EdgeLine3D.h"
#include "model/records/BoundaryThicknesses.h"

class FrontNode;

class CFELWElement {
public:
    // Three empty edge lines; does not compute.
    explicit CFELWElement(FrontNode* node) : fNode(node) {}
    virtual ~CFELWElement() = default;

    virtual void Compute();
    virtual double GetThickness(const FrontNode* node) const;
    virtual double GetLeftSize(const FrontNode* node) const;
    virtual double GetRightSize(const FrontNode* node) const;
    virtual double GetDepthOffset(const FrontNode* node) const;

    const EdgeLine3D& GetReferenceEdge() const { return fReference; }
    const EdgeLine3D& GetUpperEdge() const { return fUpper; }
    const EdgeLine3D& GetLowerEdge() const { return fLower; }
    // In the element's order: 1 the reference edge, 2 the upper, 3 the lower edge.
    const EdgeLine3D& GetEdgeLine1() const { return fReference; }
    const EdgeLine3D& GetEdgeLine2() const { return fUpper; }
    const EdgeLine3D& GetEdgeLine3() const { return fLower; }
    FrontNode* GetNode() const { return fNode; }

protected:
    EdgeLine3D fReference;
    EdgeLine3D fUpper;
    EdgeLine3D fLower;
    FrontNode* fNode;
};

// A shelf or construction bottom.
class CFELWBoden : public CFELWElement {
public:
    explicit CFELWBoden(FrontNode* node) : CFELWElement(node) { Compute(); }
};

// A face-frame member: the unit's face-frame sizes in place of the board dimensions, moved by the node's
// face-frame offset.
class CFELWFaceFrame : public CFELWElement {
public:
    CFELWFaceFrame(FrontNode* node, const BoundaryThicknesses& sizes) : CFELWElement(node), fSizes(sizes) { Compute(); }

    double GetThickness(const FrontNode* node) const override;
    double GetLeftSize(const FrontNode* node) const override;
    double GetRightSize(const FrontNode* node) const override;
    double GetDepthOffset(const FrontNode* node) const override;

private:
    BoundaryThicknesses fSizes;
};
