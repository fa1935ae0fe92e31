#pragma once
// The small values of a DYNALOG exchange file: a point element (corner, position, direction or vertex)
// and an article's cut-to-length record. Both read themselves from one element's attributes.

#include <vector>

#include "sdk/IXMLFile.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

// The leading number of a text as the C library converts it: a decimal comma ends the number ("1,5"
// reads 1), no number reads 0. A value that is no finite number (an overflow, "inf", "nan") reads 0 too,
// so no later step computes with it.
double BXFNumber(const TXString& text);
// Whether every value is a finite number: a sum or a length of finite numbers can still overflow, and
// the body or article it belongs to is then left out.
bool BXFFinite(double value);
bool BXFFinite(const WorldPt3& p);
bool BXFFinite(const TransformMatrix& m);
// 0 when the text is "A" (case ignored), else 1 (also for an empty or missing one).
uint32_t BXFReferenceFlag(const TXString& text);

struct BXFPoint {
    double x = 0;
    double y = 0;
    double z = 0;
    uint32_t relative = 0;

    BXFPoint() = default;
    BXFPoint(double inX, double inY, double inZ) : x(inX), y(inY), z(inZ) {}
    // "X", "Y", "Z" and "Bezug".
    void Read(const XMLElement& element);
    WorldPt3 ToWorld() const { return WorldPt3(x, y, z); }
};

using BXFPoints = std::vector<BXFPoint>;
void AppendBXFPoint(BXFPoints& points, const XMLElement& element);

class BXFAblaengen {
public:
    // The sum of "ReferenzX", "ReferenzY", "ReferenzZ" and the vector "LaengeX/Y/Z".
    void Read(const XMLElement& element);
    double GetReference() const { return fReference; }
    const BXFPoint& GetLength() const { return fLength; }

    // Cuts the placed article to length: a box of edge `reference` standing on the cut point, placed
    // and turned as the article was, is subtracted from it; `article` becomes the result when the host
    // gives one. False, nothing cut, when the cut's numbers overflow.
    bool Draw(MCObjectHandle& article, const TransformMatrix& placement, const BXFPoint& fittingPosition,
              double fittingAngleX, double fittingAngleY, double fittingAngleZ, double angleX, double angleY,
              double angleZ) const;

private:
    double fReference = 0;
    BXFPoint fLength;
};
