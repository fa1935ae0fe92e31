/*
 * Puts a named texture on a 3-D polygon and sets how it lies there. ApplyTextureMapping applies
 * the texture by name first, then fetches the placement object that belongs to it and writes mode,
 * offset, scale and rotation there before resetting it. An optional frame can turn the texture
 * relative to the polygon's first edge. The caller's mapping and frame are updated on the way.
 */
#include <cmath>

#include "hostobjects/objects/BodyReferenceFrame.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/TextureMapping.h"
#include "hostobjects/records/ZURuraveVivazazu.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr double kPi = 3.141592653589793;

double Length(const WorldPt3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Degrees between two directions; 0 when either has no length.
double AngleBetween(const WorldPt3& a, const WorldPt3& b)
{
    const double la = Length(a), lb = Length(b);
    if (la == 0 || lb == 0)
        return 0;
    const double c = (a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb);
    // Rounding can push the cosine slightly past 1 or -1, where acos gives no number, hence the
    // clamp.
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) * 180 / kPi;
}

bool SpansPlane(const WorldPt3& a, const WorldPt3& b)
{
    // The cross product vanishes for parallel directions, which span only a line.
    const WorldPt3 cross(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    return Length(a) != 0 && Length(b) != 0 && Length(cross) != 0;
}

ObjectVariable RealVariable(double value)
{
    ObjectVariable v;
    v.kind = ObjectVariable::kReal;
    v.realValue = value;
    return v;
}

}  // namespace

void ThreeDPoly::ApplyTextureMapping(TextureMapping* mapping, BodyReferenceFrame* frame)
{
    if (!mapping || mapping->name[0] == '\0')
        return;
    // The name for no texture returns before the object is touched, so its present texture stays.
    if (mapping->GetName() == GetCommonString(kCommonNone2)) {
        mapping->setFlag = 0;
        return;
    }
    // Set before the texture is applied, so the frame gets its flag even when a later step returns
    // early.
    if (frame)
        frame->planeFlag = SpansPlane(frame->second - frame->origin, frame->first - frame->origin) ? 1 : 0;

    IHostDocument& doc = Host().Document();
    // The reference is zeroed first, and a failed ApplyTexture returns without restoring the
    // former one.
    doc.SetTextureRef(fHandle, 0, 0);
    if (!ZURuraveVivazazu::GetInstance()->ApplyTexture(fHandle, mapping->GetName(), 0))
        return;
    // The corrected scale is written back to the caller's mapping, even if no placement object is
    // found.
    if (mapping->scale.x == 0)
        mapping->scale.x = 1;
    const MCObjectHandle placement = doc.GetTextureMappingObject(fHandle, 0);
    if (!placement)
        return;

    ObjectVariable mode;
    mode.kind = ObjectVariable::kLong;
    mode.longValue = mapping->mode;
    doc.SetObjectVariable(placement, TextureMappingVariable::kMode, mode);
    // The mapping's own offset is not applied.
    ObjectVariable offset;
    offset.kind = ObjectVariable::kPoint;
    offset.pointValue = WorldPt(0, 0);
    doc.SetObjectVariable(placement, TextureMappingVariable::kOffset, offset);
    // A value that is not a number is outside every range too.
    if (!(mapping->scale.x >= 0.0001 && mapping->scale.x <= 10000))
        mapping->scale.x = 1;
    doc.SetObjectVariable(placement, TextureMappingVariable::kScale, RealVariable(mapping->scale.x));

    // Rotation is corrected in a local copy, so the mapping keeps its own value.
    double rotation = mapping->rotation;
    if (!(rotation >= -10000 && rotation <= 10000))
        rotation = 0;
    if (frame && frame->alignFlag) {
        WorldPt3 first(0, 0, 0), second(0, 0, 0);
        doc.Get3DVertex(fHandle, 1, first);
        doc.Get3DVertex(fHandle, 2, second);
        // A first edge at right angles to the frame's first direction adds nothing; at 120 degrees
        // it adds 30 degrees, about 0.524 radians.
        rotation += (AngleBetween(frame->first - frame->origin, second - first) - 90) * kPi / 180;
    }
    // The limit is just over one full turn, 2 pi being about 6.283; a larger angle is dropped to
    // 0, not wrapped.
    if (!(rotation >= -6.3 && rotation <= 6.3))
        rotation = 0;
    doc.SetObjectVariable(placement, TextureMappingVariable::kRotation, RealVariable(rotation));
    doc.ResetObject(placement);
}
