/*
 * Turns attribute texts of the exchange file into finite numbers and cuts a placed article to
 * length with them. Numbers are read through BXFNumber, so a value just read is finite, and
 * BXFFinite is left to catch the sums, lengths and matrices computed later. Read fills the record;
 * Draw then sets a box on the cut point, repeats the article's turns on it and subtracts it.
 */
#include "exchange/dynalog/BXFPoint.h"

#include <cmath>
#include <cstdlib>

#include "exchange/dynalog/BXFRouting.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

double BXFNumber(const TXString& text)
{
    const double value = std::atof(text.c_str());
    return std::isfinite(value) ? value : 0;
}

bool BXFFinite(double value) { return std::isfinite(value); }

bool BXFFinite(const WorldPt3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool BXFFinite(const TransformMatrix& m)
{
    for (double v : m.v)
        if (!std::isfinite(v))
            return false;
    return true;
}

uint32_t BXFReferenceFlag(const TXString& text) { return text == "A" ? 0 : 1; }

void BXFPoint::Read(const XMLElement& element)
{
    x = BXFNumber(element.GetAttribute("X"));
    y = BXFNumber(element.GetAttribute("Y"));
    z = BXFNumber(element.GetAttribute("Z"));
    relative = BXFReferenceFlag(element.GetAttribute("Bezug"));
}

void AppendBXFPoint(BXFPoints& points, const XMLElement& element)
{
    BXFPoint point;
    point.Read(element);
    points.push_back(point);
}

void BXFAblaengen::Read(const XMLElement& element)
{
    // Only the sum is kept, as the edge of the cutting box: 20, 0 and 30 give 50. Draw checks it
    // for overflow.
    fReference = BXFNumber(element.GetAttribute("ReferenzX"));
    fReference += BXFNumber(element.GetAttribute("ReferenzY"));
    fReference += BXFNumber(element.GetAttribute("ReferenzZ"));
    fLength = BXFPoint(BXFNumber(element.GetAttribute("LaengeX")), BXFNumber(element.GetAttribute("LaengeY")),
                       BXFNumber(element.GetAttribute("LaengeZ")));
}

bool BXFAblaengen::Draw(MCObjectHandle& article, const TransformMatrix& placement, const BXFPoint& fittingPosition,
                        double fittingAngleX, double fittingAngleY, double fittingAngleZ, double angleX,
                        double angleY, double angleZ) const
{
    const double r = fReference;
    BXFPoint v = fLength;
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero length gives a zero direction, for which MakeOrientationMatrix leaves the box
    // unturned.
    BXFPoint d = length > 0 ? BXFPoint(v.x / length, v.y / length, v.z / length) : BXFPoint();
    // A cut along +y is made from the other side.
    constexpr double kPointTolerance = 1e-9;
    if (std::fabs(d.x) < kPointTolerance && std::fabs(d.y - 1) < kPointTolerance && std::fabs(d.z) < kPointTolerance) {
        // Direction and vector flip together: with LaengeY 500 the cut point lies at origin.y -
        // 500 and the box extends from there toward -y.
        d = BXFPoint(-d.x, -d.y, -d.z);
        v = BXFPoint(-v.x, -v.y, -v.z);
    }
    const WorldPt3 origin = placement.Offset();
    const BXFPoint cut(origin.x + v.x, origin.y + v.y, origin.z + v.z);
    if (!BXFFinite(r) || !BXFFinite(length) || !BXFFinite(cut.ToWorld()))
        return false;
    MCObjectHandle box = BXFExtrude(Host().Document().CreateRectangle(WorldRect(r / 2, -r / 2, -r / 2, r / 2)), 0, r);
    // Getting no box is not an overflow, so the article stays whole and the answer is true.
    if (!box)
        return true;
    const VWObjectHandle cutter(box);
    cutter.SetMatrix(MakeOrientationMatrix(d, cut));
    // First the turn about the article's origin, then the one about the fitting position;
    // rotations about different points do not commute.
    cutter.Rotate3D(angleX, angleY, angleZ, origin);
    cutter.Rotate3D(fittingAngleX, fittingAngleY, fittingAngleZ, fittingPosition.ToWorld());
    // The turns can overflow too; the box is not yet subtracted, so it has to be deleted here.
    if (!BXFFinite(cutter.GetMatrix())) {
        Host().Document().DeleteObject(box, false);
        return false;
    }
    BXFSubtract(article, box);
    return true;
}
