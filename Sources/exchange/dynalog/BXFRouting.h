#pragma once
// The machinings of a DYNALOG body: drillings, grooves and rabbets, and rounded edges. Each cuts its
// own shape out of the body's solid; the body applies them in reading order, so later cuts work on the
// result of earlier ones.

#include "exchange/dynalog/BXFPoint.h"

// A frame whose third axis is `direction` and whose second is perpendicular to it and to the reference
// vector (1, 0, 0), or (0, -1, 0) when the direction runs along x; the identity rotation when no frame can
// be built. The origin is the given point.
TransformMatrix MakeOrientationMatrix(const BXFPoint& direction, const BXFPoint& origin);

// An extrude between the heights holding the profile; null (the profile deleted) when the host gives
// either no object.
MCObjectHandle BXFExtrude(MCObjectHandle profile, double bottom, double top);
// body := body minus cutter, when the host gives a result; else the cutter goes and the body stays.
void BXFSubtract(MCObjectHandle& body, MCObjectHandle cutter);

class BXFRouting {
public:
    virtual ~BXFRouting() = default;
    // body: the body's solid, replaced by the result of the cut when the host gives one. first corner:
    // the body's position; second corner: a cuboid's opposite corner, (0, 0, 0) for a prism; outline: a
    // prism's vertices (empty for a cuboid); height: the body's height. False, nothing made, when a sum
    // or length of the cut's numbers overflows.
    virtual bool Apply(MCObjectHandle& body, const BXFPoint& firstCorner, const BXFPoint& secondCorner,
                       const BXFPoints& outline, double height) const = 0;
};

class BXFBoring : public BXFRouting {
public:
    void Set(const BXFPoint& position, const BXFPoint& orientation, double depth, double radius);
    bool Apply(MCObjectHandle& body, const BXFPoint& firstCorner, const BXFPoint& secondCorner,
               const BXFPoints& outline, double height) const override;

private:
    BXFPoint fPosition, fOrientation;
    double fDepth = 0, fRadius = 0;
};

// A groove ("Nut") or rabbet ("Falz"): from the position toward the second point, 2 * radius wide,
// reaching the depth along the orientation.
class BXFDado : public BXFRouting {
public:
    void Set(const BXFPoint& position, const BXFPoint& orientation, const BXFPoint& secondPoint, double depth,
             double radius);
    bool Apply(MCObjectHandle& body, const BXFPoint& firstCorner, const BXFPoint& secondCorner,
               const BXFPoints& outline, double height) const override;
    // The cutter's placement (also used by the tests).
    TransformMatrix Placement(const BXFPoint& firstCorner) const;

private:
    BXFPoint fPosition, fOrientation, fSecondPoint;
    double fDepth = 0, fRadius = 0;
};

// A rounded edge between the body corners named by two letters ("Kante").
class BXFFillet : public BXFRouting {
public:
    // "Kante" (two letters at least, else none) and "Radius".
    void Read(const XMLElement& element);
    bool Apply(MCObjectHandle& body, const BXFPoint& firstCorner, const BXFPoint& secondCorner,
               const BXFPoints& outline, double height) const override;

    const TXString& GetFirstLetter() const { return fFirst; }
    const TXString& GetSecondLetter() const { return fSecond; }
    double GetRadius() const { return fRadius; }

    // Corner points and side directions by letter; also used by the tests. A side runs to the next letter's
    // point; on a prism the last top vertex's side closes the top ring.
    static WorldPt3 GetCuboidCorner(const TXString& letter, const BXFPoint& c1, const BXFPoint& c2, double height);
    static WorldPt3 GetPolygonVertex(const TXString& letter, const BXFPoints& outline, double height);
    static WorldPt3 GetCuboidSideDirection(const TXString& letter, const BXFPoint& c1, const BXFPoint& c2,
                                           double height);
    static WorldPt3 GetPolygonSideDirection(const TXString& letter, const BXFPoints& outline, double height);
    // The edge's start, end and side vector after the replacement of a side along the edge.
    void Edge(const BXFPoint& c1, const BXFPoint& c2, const BXFPoints& outline, double height, WorldPt3& p1,
              WorldPt3& p2, WorldPt3& side) const;
    // The cutter's placement: origin at the edge's start, third axis along the edge (also used by the tests).
    TransformMatrix Placement(const BXFPoint& c1, const BXFPoint& c2, const BXFPoints& outline, double height) const;

private:
    bool IsUpperLetter(const BXFPoints& outline) const;

    TXString fFirst, fSecond;
    double fRadius = 0;
};
