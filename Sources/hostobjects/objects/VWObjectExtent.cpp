#include "hostobjects/objects/VWObjectExtent.h"

#include "sdk/CharSets.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "hostobjects/records/NCWorkpieceNames.h"
#include "hostobjects/pio/PIOWerkstueck.h"
#include "core/text/StringIds.h"
#include "core/text/Tolerance.h"
#include "hostobjects/pio/ObjectUtilities.h"
#include "hostobjects/objects/PolygonInfo.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IShapeSizes.h"
#include "hostobjects/pio/WorktopServices.h"

namespace {

constexpr double kTight = 1e-13;
constexpr int16_t kType38 = 38;
constexpr const char* kTaperedExtrude = "Tapered Extrude";
constexpr const char* kExtrudeAlongPath = kExtrudeAlongPathType;
constexpr const char* kWorktop = "LW Worktop";

bool IsHostExtrusionName(const TXString& name) { return name == kTaperedExtrude || name == kExtrudeAlongPath; }

}  // namespace

VWObjectExtent::VWObjectExtent(MCObjectHandle object) : fObject(object) { Measure(); }

VWObjectExtent::VWObjectExtent(const VWObjectHandle& object) : fObject(object) { Measure(); }

bool VWObjectExtent::IsMeasurable(const VWObjectHandle& object)
{
    if (!object.IsSet())
        return false;
    switch (object.GetType()) {
    case 2: case 3: case 4: case 5: case 6: case 9: case 11: case 13: case 15: case 17: case 21: case 24:
    case 25: case 38: case 40: case 68: case 84: case 95:
        return true;
    case ObjectType::kPluginObject: {
        const TXString name = object.GetPluginName();
        return !name.IsEmpty() && (IsHostExtrusionName(name) || IsNCWorkpieceName(name));
    }
    default:
        return false;
    }
}

void VWObjectExtent::Measure()
{
    fType = fObject.GetType();
    switch (fType) {
    case ObjectType::kLine: {
        WorldPt a(0, 0), b(0, 0);
        Host().Document().GetLine(fObject.GetHandle(), a, b);
        fSize = WorldPt3(std::hypot(b.x - a.x, b.y - a.y), 0, 0);
        fKind = k2D;
        break;
    }
    case ObjectType::kRectangle:
    case ObjectType::kRoundRect:
    case ObjectType::kOval:
        MeasureShape(fType);
        break;
    case ObjectType::kPolygon: {
        const PolygonInfoVW2D reader(fObject);
        fSize = reader.GetExtent();
        fEstimated = reader.IsExtentFromBounds();
        fKind = k2D;
        break;
    }
    case ObjectType::kArc:
        MeasureArc();
        break;
    case ObjectType::kLocus3D:
        fKind = k3D;
        break;
    case ObjectType::kLocus2D:
        fKind = k2D;
        break;
    case ObjectType::kGroup:
        MeasureGroup();
        break;
    case ObjectType::kSymbol:
        MeasureSymbol();
        break;
    case ObjectType::kPolyline:
        Use2DBox();
        fEstimated = true;
        fKind = k2D;
        break;
    case ObjectType::kExtrude:
    case kType38:
    case ObjectType::kSolid:
        UseOwnCube();
        fKind = k3D;
        break;
    case ObjectType::kMesh:
        UseOwnCube();
        fEstimated = true;
        fKind = k3D;
        break;
    case ObjectType::kPolygon3D: {
        const PolygonInfoVW3D reader(fObject);
        fSize = reader.GetExtent();
        fEstimated = reader.IsExtentFromBounds();
        if (IsNearlyEqualWithin(fSize.z, 0.0, kTight)) {
            fKind = k2D;
        } else {
            fKind = k3D;
            fEstimated = true;
        }
        break;
    }
    case ObjectType::kWall: {
        WorldPt start(0, 0), end(0, 0);
        double width = 0;
        double h[4] = {0, 0, 0, 0};
        Host().Document().GetWall(fObject.GetHandle(), start, end, width, h);
        fSize = WorldPt3(std::hypot(end.x - start.x, end.y - start.y), width,
                         std::min(h[0], h[2]) - std::min(h[1], h[3]));
        fKind = k3D;
        break;
    }
    case ObjectType::kSolidResult:
        UsePlacedCube();
        fKind = k3D;
        break;
    case ObjectType::kPluginObject:
        MeasurePluginObject();
        break;
    default:
        fKind = kUnknown;
        break;
    }
}

void VWObjectExtent::Use2DBox()
{
    WorldRect box;
    // A box the host cannot give (an empty group) counts as empty.
    if (!Host().Document().Get2DBounds(fObject.GetHandle(), box) || box.IsEmpty() || box.bottom > box.top ||
        box.left > box.right) {
        fSize = WorldPt3(0, 0, 0);
        fEstimated = true;
        return;
    }
    fSize = WorldPt3(box.Width(), box.Height(), 0);
}

void VWObjectExtent::UseCube(const WorldCube& cube, bool own)
{
    if (cube.IsEmpty()) {
        fSize = WorldPt3(0, 0, 0);
        fEstimated = true;
        return;
    }
    fSize = WorldPt3(cube.maxX - cube.minX, cube.maxY - cube.minY, cube.maxZ - cube.minZ);
    if (own) {
        fOwnCube = cube;
        fHasOwnCube = true;
    }
}

void VWObjectExtent::UseOwnCube() { UseCube(fObject.GetLocalBounds3D(), true); }

void VWObjectExtent::UsePlacedCube()
{
    WorldCube cube;
    Host().Document().Get3DBounds(fObject.GetHandle(), cube);
    UseCube(cube, true);
}

void VWObjectExtent::MeasureShape(int16_t type)
{
    const VWIID iid = type == ObjectType::kRectangle   ? IID_RectangleShape
                      : type == ObjectType::kRoundRect ? IID_RoundRectShape
                                                       : IID_OvalShape;
    fKind = k2D;
    const std::shared_ptr<IShapeSizes> shape = std::static_pointer_cast<IShapeSizes>(Host().QueryInterface(iid));
    double first = 0;
    double second = 0;
    if (shape && shape->GetHeight(fObject.GetHandle(), first) == 0 && shape->GetWidth(fObject.GetHandle(), second) == 0) {
        fSize = WorldPt3(second, first, 0);
        return;
    }
    fSize = WorldPt3(0, 0, 0);
    fEstimated = true;
}

void VWObjectExtent::MeasureArc()
{
    fKind = k2D;
    WorldRect box;
    double start = 0;
    double sweep = 0;
    if (Host().Document().GetArc(fObject.GetHandle(), box, start, sweep)) {
        const double radiusX = std::abs(box.Width()) / 2;
        const double radiusY = std::abs(box.Height()) / 2;
        if (IsNearlyEqualWithin(sweep, 360.0, kTight) && radiusX == radiusY) {
            fSize = WorldPt3(2 * radiusX, 2 * radiusX, 0);
            return;
        }
    }
    Use2DBox();
    fEstimated = true;
}

void VWObjectExtent::MeasureGroup()
{
    bool estimated = false;
    bool all2D = true;
    for (VWObjectHandle m = fObject.GetFirstMember(); m.IsValid(); m = m.GetNext()) {
        const VWObjectExtent nested(m);
        if (nested.fEstimated || !nested.IsKnown())
            estimated = true;
        if (!nested.Is2D())
            all2D = false;
    }
    fEstimated = estimated;
    if (all2D) {
        Use2DBox();
        fKind = k2D;
    } else {
        UseOwnCube();
        fKind = k3D;
    }
}

void VWObjectExtent::MeasureSymbol()
{
    const VWObjectHandle definition = fObject.GetSymbolDefinition();
    if (definition.IsSet() && Host().Document().SymbolDefinitionHas3D(definition.GetHandle())) {
        UseOwnCube();
        fKind = k3D;
        return;
    }
    fKind = k2D;
    MCObjectHandle instance = definition.IsSet()
                                  ? Host().Document().CreateSymbol(definition.GetHandle(), WorldPt3(0, 0, 0), 0)
                                  : nullptr;
    WorldRect box(0, 0, 0, 0);
    if (instance) {
        Host().Document().Get2DBounds(instance, box);
        Host().Document().DeleteObject(instance, false);
    }
    fSize = WorldPt3(box.Width(), box.Height(), 0);
}

void VWObjectExtent::MeasurePluginObject()
{
    const TXString name = fObject.GetPluginName();
    if (name.IsEmpty()) {
        fKind = kUnknown;
        return;
    }
    fKind = k3D;
    if (IsHostExtrusionName(name)) {
        UseOwnCube();
        return;
    }
    if (name.EqualExact(kWorktop)) {
        WorldPt footprint(0, 0);
        if (GetWorktopFootprint(fObject, footprint))
            fSize = WorldPt3(footprint.x, footprint.y, 0);
        else
            UseOwnCube();
        double thickness = 0;
        GetWorktopFirstParameter(fObject, thickness);
        fSize.z = thickness;
        return;
    }
    if (IsNCWorkpieceName(name)) {
        const PIOWerkstueck workpiece(fObject.GetHandle(), true);
        fSize = WorldPt3(workpiece.GetWidth(), workpiece.GetLength(), workpiece.GetThickness());
        return;
    }
    fKind = kUnknown;
}

TXString VWObjectExtent::GetObjectKindNameConverted(const VWObjectHandle& object)
{
    return TXString(charsets::Cp1252ToMacRoman(GetObjectKindName(object).view()));
}

TXString VWObjectExtent::GetObjectKindName(const VWObjectHandle& object)
{
    TXString name;
    switch (object.GetType()) {
    case ObjectType::kRectangle: name = GetObjectText(kObjectRectangle); break;
    case ObjectType::kPolygon: name = GetObjectText(kObjectPolygon); break;
    case ObjectType::kRoundRect: name = GetObjectText(kObjectRoundedRectangle); break;
    case ObjectType::kLine: name = GetObjectText(kObjectLine); break;
    case ObjectType::kArc: name = GetObjectText(kObjectCircleOrArc); break;
    case ObjectType::kLocus3D: name = GetObjectText(kObjectLocus3D); break;
    case ObjectType::kGroup: name = GetObjectText(kObjectGroup); break;
    case ObjectType::kLocus2D: name = GetObjectText(kObjectLocus2D); break;
    case ObjectType::kPolyline: name = GetObjectText(kObjectPolyline); break;
    case ObjectType::kPolygon3D: name = GetObjectText(kObjectPolygon3D); break;
    case ObjectType::kMesh: name = GetObjectText(kObjectMesh); break;
    case ObjectType::kWall: name = GetObjectText(kObjectWall); break;
    case ObjectType::kSolid: name = GetObjectText(kObjectSolid); break;
    case ObjectType::kOval: name = GetObjectText(kObjectOval); break;
    case ObjectType::kSymbol:
        name = object.GetSymbolDefinition().GetName();
        if (name.IsEmpty())
            name = GetObjectText(kObjectUnknownSymbol);
        break;
    case ObjectType::kExtrude: {
        const int16_t profile = object.GetFirstMember().GetType();
        name = GetObjectText(profile == ObjectType::kRectangle ? kObjectExtrudeRectangle
                             : profile == ObjectType::kPolygon ? kObjectExtrudePolygon
                                                               : kObjectExtrude);
        break;
    }
    case ObjectType::kPluginObject: {
        const TXString plugin = object.GetPluginName();
        if (plugin.EqualExact(kWorktop)) {
            name = GetObjectText(kObjectWorkTop);
        } else if (plugin.IsEmpty()) {
            name = GetObjectText(kObjectUnknownPlugin);
        } else {
            name = Host().PluginObjects().GetLocalizedPluginName(plugin);
            if (name.IsEmpty())
                name = plugin;
        }
        break;
    }
    default:
        name = GetObjectText(kObjectOther);
        break;
    }
    if (name.IsEmpty())
        name = "INTERNAL ERROR: UNKNOWN TYPE";
    return name;
}

void VWGeometryKindProbe::Probe(bool& has2D, bool& has3D) const
{
    switch (fObject.GetType()) {
    case 2: case 3: case 4: case 5: case 6: case 8: case 10: case 12: case 14: case 17: case 21:
        has2D = true;
        break;
    case 9: case 24: case 25: case 38: case 40: case 71: case 84: case 111: case 113: case 114:
        has3D = true;
        break;
    case ObjectType::kGroup:
    case ObjectType::kSymbolDefinition:
    case ObjectType::kPluginObject:
        for (VWObjectHandle m = fObject.GetFirstMember(); m.IsSet() && !has2D; m = m.GetNext()) {
            VWGeometryKindProbe nested;
            nested.SetObject(m);
            nested.Probe(has2D, has3D);
        }
        break;
    default:
        break;
    }
}
