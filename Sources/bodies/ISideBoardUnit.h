#pragma once
// What a carcass or middle side board asks of its cabinet unit while it is drawn with its notches: the
// plinth and its notch values, the outline kind, the sides run to the floor, the top closure and corner joints, and
// the notches and nodes of the unit's front tree. The unit implements it; the kernel names no model type.

#include <cstdint>

class SideNotchList;

class ISideBoardUnit {
public:
    virtual ~ISideBoardUnit() = default;

    virtual bool HasPlinth() const = 0;
    virtual double GetPlinthHeight() const = 0;
    // How deep the sides are notched at the front (back) for the plinth, and how high.
    virtual double GetPlinthNotchFront() const = 0;
    virtual double GetPlinthNotchBack() const = 0;
    virtual double GetPlinthNotchFrontHeight() const = 0;
    virtual double GetPlinthNotchBackHeight() const = 0;
    virtual int16_t GetPolygonKind() const = 0;
    // The sides run down past the plinth to the floor.
    virtual bool HasSidesToBottom() const = 0;
    virtual double GetTopClosureThickness() const = 0;
    virtual char GetCornerJointKind(char letter) const = 0;

    // Adds to the list the front (back) notch of every node of the front tree that asks for one, each
    // depth less the subtrahend; a node without a neighbour above ends its notch the allowance below its
    // top. Nothing without a front tree.
    virtual void CollectFrontTreeNotches(SideNotchList& list, bool front, double subtrahend,
                                         double topAllowance) const = 0;
    // The first termination kind of the front node with that id; false when the unit has no front tree
    // or no such node.
    virtual bool GetFrontNodeTerminationKind(int32_t id, int32_t& kind) const = 0;
};
