/*
 * Handlers that read a script's arguments by position from one table, act on the drawing object
 * named there and write results back into the same table. Object handles pass through ObjectArg
 * first. With an unusable one a handler mostly returns early and the script's result variables
 * keep their values, but TgHasDataObject answers false and the polyline functions hand back null.
 * Data block handlers share one layout of host prefix, version and bytes, and find a block by the
 * tag that DataBlockTag makes from the script's text. Steps that replace, remove or overwrite
 * something are announced to the undo system before the change, new objects after their creation.
 */
#include "cabinet/object/DrawingObjectScriptFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "cabinet/object/UnitPluginFunctions.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "materials/DocumentPreparation.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostUndo.h"
#include "sdk/WorldGeometry.h"

namespace UnitPluginFunctions {

namespace {

// Payload offsets of a script data block: the host's prefix, the version, then the script's bytes.
constexpr size_t kVersionOffset = kDataObjectPrefixSize;
// Script bytes start four bytes after the version's offset. FindBlock uses the same number as the
// smallest size a readable block may have.
constexpr size_t kDataOffset = kVersionOffset + sizeof(int32_t);

// Answers null for a null handle and also for one whose object type is kNone, so callers need a
// single null test.
MCObjectHandle ObjectArg(const ScriptArgTable& args, size_t position)
{
    const MCObjectHandle h = args.Arg(position).GetHandle();
    return h && Host().Document().GetObjectType(h) != ObjectType::kNone ? h : nullptr;
}

// The block of the object in argument 0 with the tag text in argument 1. A block too short to hold
// a version counts as not found, which lets callers read the version and subtract kDataOffset from
// the size without further checks.
MCObjectHandle FindBlock(const ScriptArgTable& args)
{
    const MCObjectHandle h = ObjectArg(args, 0);
    if (!h)
        return nullptr;
    const MCObjectHandle block = Host().Records().FindDataObject(h, DataBlockTag(TextArg(args, 1).c_str()));
    return block && Host().Records().GetDataObjectSize(block) >= kDataOffset ? block : nullptr;
}

// Expects a block that FindBlock has accepted. The bytes are copied rather than read through an
// int32_t pointer, because nothing here guarantees their alignment.
int32_t BlockVersion(MCObjectHandle block)
{
    int32_t version = 0;
    std::memcpy(&version, Host().Records().GetDataObjectBytes(block) + kVersionOffset, sizeof version);
    return version;
}

// The undo entry has to come first, while the object still carries its old matrix.
void SetTransform(MCObjectHandle h, const TransformMatrix& m)
{
    Host().Undo().AddBeforeChange(h);
    Host().Document().SetMatrix(h, m);
}

// The polyline in pathObj made anew from `edit`'s vertices, then closed as asked; an object without
// vertices stays and pathObj is null. With `dropLast` the last vertex (a lead's end marker) is left out
// of the new object, which stays open.
void ReplacePolyline(ScriptArgTable& args, bool closed, const std::function<void(VWPolyLine&)>& edit,
                     bool dropLast = false)
{
    PrepareDocument();
    const MCObjectHandle old = ObjectArg(args, 0);
    MCObjectHandle made = nullptr;
    if (old && Host().Document().GetVertexCount(old) > 0) {
        VWPolyLine poly;
        poly.AppendFromHostObject(old);
        edit(poly);
        // Announced while the old object still exists; ReplaceHostObject puts the new one in its
        // place.
        Host().Undo().AddBeforeDeletion(old);
        made = poly.ReplaceHostObject(old, dropLast);
        if (made) {
            if (!dropLast)
                Host().Document().SetClosed(made, closed);
            Host().Undo().AddAfterCreation(made);
        }
    }
    // Written on every path, since the script's old handle no longer stands for the contour once
    // it has been replaced.
    args.Arg(0).SetHandle(made);
}

}  // namespace

// The new contour is closed according to the script's flag in argument 1; the old object's own
// state is not consulted.
void KmInvertPoly(ScriptArgTable& args)
{
    ReplacePolyline(args, args.Arg(1).GetBoolean(), [](VWPolyLine& poly) { poly.Reverse(); });
}

// The start moves one vertex on for a closed contour; the result is always closed.
void KmRenumberPoly(ScriptArgTable& args)
{
    const bool closed = args.Arg(1).GetBoolean();
    ReplacePolyline(args, true, [&](VWPolyLine& poly) {
        if (closed)
            poly.RotateForward();
    });
}

// Lead-in and lead-out of an NC contour. The result is open: a closed contour entered along an arc
// (kinds 4 to 7) and left without a lead-out gets the end marker, which the writer leaves out; closing
// that contour would run back over its lead-in.
void KmAnfahrtErzeugen(ScriptArgTable& args)
{
    const double in = args.Arg(1).GetReal(), out = args.Arg(3).GetReal();
    const int16_t inKind = args.Arg(2).GetInteger(), outKind = args.Arg(4).GetInteger();
    const bool closed = args.Arg(5).GetBoolean(), clockwise = args.Arg(6).GetBoolean();
    ReplacePolyline(
        args, false,
        [&](VWPolyLine& poly) {
            // The end marker must be added last, because dropLast leaves out whichever vertex is
            // last. NeedsEndMarker below gets the same four values as AddEndMarker, so the two
            // decisions agree; if they differed, a real contour point would be lost or the marker
            // would be drawn.
            poly.AddLeadIn(in, inKind, closed, clockwise);
            poly.AddLeadOut(in, inKind, out, outKind, closed, clockwise);
            poly.AddEndMarker(in, inKind, outKind, closed);
        },
        VWPolyLine::NeedsEndMarker(in, inKind, outKind, closed));
}

// Shorter texts leave the upper bytes 0: "AB" gives 0x41 | 0x42 << 8 = 0x4241, and a null or empty
// text gives 0. The cast to uint8_t keeps characters above 127 from being sign-extended into the
// other bytes.
uint32_t DataBlockTag(const char* type)
{
    uint32_t tag = 0;
    for (size_t i = 0; i < 4 && type && type[i]; ++i)
        tag |= uint32_t(uint8_t(type[i])) << (8 * i);
    return tag;
}

// Arguments 1 to 3 are the angles about x, y and z, 4 to 6 the centre. The turn is added to the
// object's present matrix, so two equal calls turn it twice; three zero angles instead drop the
// rotation and keep the offset.
void TgSet3DRot(ScriptArgTable& args)
{
    const MCObjectHandle h = ObjectArg(args, 0);
    if (!h)
        return;
    TransformMatrix current;
    Host().Document().GetMatrix(h, current);
    const double ax = args.Arg(1).GetReal(), ay = args.Arg(2).GetReal(), az = args.Arg(3).GetReal();
    TransformMatrix next;
    if (ax == 0 && ay == 0 && az == 0) {
        // Turned back to unrotated, in place.
        next.SetOffset(current.Offset());
    } else {
        // The centre is moved to the origin, the turns follow in the order x, y, z, and the last
        // step moves it back. A point at the centre therefore stays where it is. Changing the
        // order of the turns gives another orientation as soon as two angles are non-zero.
        const double cx = args.Arg(4).GetReal(), cy = args.Arg(5).GetReal(), cz = args.Arg(6).GetReal();
        const TransformMatrix about = TransformMatrix::Translation(-cx, -cy, -cz)
                                          .Then(TransformMatrix::RotationX(ax))
                                          .Then(TransformMatrix::RotationY(ay))
                                          .Then(TransformMatrix::RotationZ(az))
                                          .Then(TransformMatrix::Translation(cx, cy, cz));
        next = current.Then(about);
    }
    SetTransform(h, next);
}

// Arguments 1 to 9 fill the nine non-offset entries in order. The result is applied after the
// object's present matrix and does not replace it.
void TgSetEntityMatrix(ScriptArgTable& args)
{
    const MCObjectHandle h = ObjectArg(args, 0);
    if (!h)
        return;
    TransformMatrix m;
    for (size_t i = 0; i < 9; ++i)
        m.v[i] = args.Arg(i + 1).GetReal();
    // The given matrix brings no shift of its own; the object's existing offset enters through
    // `current`.
    m.SetOffset(WorldPt3(0, 0, 0));
    TransformMatrix current;
    Host().Document().GetMatrix(h, current);
    SetTransform(h, current.Then(m));
}

// Any diagonal entry other than exactly 1 counts: a scaled object is rotated too.
void TgIsRotated(ScriptArgTable& args)
{
    const MCObjectHandle h = ObjectArg(args, 0);
    if (!h)
        return;
    TransformMatrix m;
    Host().Document().GetMatrix(h, m);
    // The diagonal is enough to detect a turn: a quarter turn about z leaves v[8] at 1 but takes
    // v[0] and v[4] to about 0, so the answer is true.
    args.Arg(1).SetBoolean(!(m.v[0] == 1 && m.v[4] == 1 && m.v[8] == 1));
}

// Stores the script's bytes under a tag, replacing a block that already has it. The size is tested
// before anything is touched, so a refused call leaves the earlier block in place: 32000 bytes are
// accepted, 32001 are not.
void TgAddDataObject(ScriptArgTable& args)
{
    const MCObjectHandle h = ObjectArg(args, 0);
    const size_t n = args.Arg(3).GetDynLength();
    if (!h || n > kMaxDataBlockBytes)
        return;
    IHostRecords& records = Host().Records();
    const uint32_t tag = DataBlockTag(TextArg(args, 1).c_str());
    // The old block goes first, so that a later search for the tag finds the new one. It is
    // detached from its object before it is deleted.
    if (const MCObjectHandle old = records.FindDataObject(h, tag)) {
        Host().Undo().AddBeforeDeletion(old);
        records.DetachAux(old);
        Host().Document().DeleteObject(old, true);
    }
    const MCObjectHandle block = records.NewDataObject(h, tag, kDataOffset + n);
    if (!block)
        return;
    Host().Undo().AddAfterCreation(block);
    uint8_t* bytes = records.GetDataObjectBytes(block);
    const int32_t version = args.Arg(2).GetLongInt();
    std::memcpy(bytes + kVersionOffset, &version, sizeof version);
    // memcpy needs a valid source pointer even for a length of 0, so empty data skips the copy and
    // the block ends after its version.
    if (n)
        std::memcpy(bytes + kDataOffset, args.Arg(3).GetDynChars(), n);
}

void TgGetDataObject(ScriptArgTable& args)
{
    const MCObjectHandle block = FindBlock(args);
    if (!block)
        return;
    // The handed-out block lives until the next call, as the host's memory block would until the script
    // disposes of it.
    static std::string handedOut;
    // Cannot wrap below zero, because FindBlock only returns blocks of at least kDataOffset bytes.
    // The length is passed on explicitly, so zero bytes inside the data survive.
    const size_t n = Host().Records().GetDataObjectSize(block) - kDataOffset;
    handedOut.assign(reinterpret_cast<const char*>(Host().Records().GetDataObjectBytes(block) + kDataOffset), n);
    args.Arg(2).SetLongInt(BlockVersion(block));
    args.Arg(3).SetDynChars(handedOut.data(), n);
}

// Same sequence as when TgAddDataObject replaces a block: undo entry, detach, delete. An absent
// tag changes nothing.
void TgRemoveDataObject(ScriptArgTable& args)
{
    const MCObjectHandle h = ObjectArg(args, 0);
    if (!h)
        return;
    if (const MCObjectHandle block = Host().Records().FindDataObject(h, DataBlockTag(TextArg(args, 1).c_str()))) {
        Host().Undo().AddBeforeDeletion(block);
        Host().Records().DetachAux(block);
        Host().Document().DeleteObject(block, true);
    }
}

// Searches without FindBlock's size test, so a block too short for a version is reported as
// present although the reading functions skip it.
void TgHasDataObject(ScriptArgTable& args)
{
    const MCObjectHandle h = ObjectArg(args, 0);
    args.Arg(2).SetBoolean(h && Host().Records().FindDataObject(h, DataBlockTag(TextArg(args, 1).c_str())));
}

void TgGetDataObjectVersion(ScriptArgTable& args)
{
    if (const MCObjectHandle block = FindBlock(args))
        args.Arg(2).SetLongInt(BlockVersion(block));
}

// Overwrites the four version bytes in place; the script's data behind them and the block's size
// stay as they are. Without a block nothing is created.
void TgSetDataObjectVersion(ScriptArgTable& args)
{
    const MCObjectHandle block = FindBlock(args);
    if (!block)
        return;
    Host().Undo().AddBeforeChange(block);
    const int32_t version = args.Arg(2).GetLongInt();
    std::memcpy(Host().Records().GetDataObjectBytes(block) + kVersionOffset, &version, sizeof version);
}

// Nothing in these handlers turns redrawing on again by itself, so a script that calls this must
// also call TgResumeRedraw.
void TgSuspendRedraw(ScriptArgTable&) { Host().Document().SetRedrawSuspended(true); }

void TgResumeRedraw(ScriptArgTable&) { Host().Document().SetRedrawSuspended(false); }

void TgResetObject(ScriptArgTable& args)
{
    if (const MCObjectHandle h = ObjectArg(args, 0))
        Host().Document().ResetObject(h);
}

// The stored radius; an automatic (0) radius at an arc vertex is the largest corner arc whose tangent
// points stay on both legs (a leg to an arc neighbour ends half way).
void TgArcPointRadius(ScriptArgTable& args)
{
    const MCObjectHandle h = ObjectArg(args, 0);
    if (!h)
        return;
    IHostDocument& doc = Host().Document();
    const int16_t count = doc.GetVertexCount(h);
    // Vertex numbers start at 1.
    const int16_t index = args.Arg(1).GetInteger();
    if (index < 1 || index > count)
        return;
    WorldPt v;
    int16_t type = 0;
    double radius = 0;
    if (!doc.GetVertex(h, index, v, type, radius))
        return;
    // Written before the automatic case is examined, so other vertex types, fixed radii and
    // corners with a leg of zero length answer the stored value.
    args.Arg(2).SetReal(radius);
    if (type != VertexType::kArc || radius != 0)
        return;
    auto legEnd = [&](int16_t n) {
        WorldPt p;
        int16_t t = 0;
        double r = 0;
        doc.GetVertex(h, n, p, t, r);
        return t == VertexType::kArc ? WorldPt((p.x + v.x) / 2, (p.y + v.y) / 2) : p;
    };
    // Neighbours wrap round the ends: vertex 1 has the last vertex before it, and the last has
    // vertex 1 after it.
    const WorldPt a = legEnd(index == 1 ? count : int16_t(index - 1));
    const WorldPt b = legEnd(index == count ? 1 : int16_t(index + 1));
    const double dx = a.x - v.x, dy = a.y - v.y, ex = b.x - v.x, ey = b.y - v.y;
    const double dl = std::hypot(dx, dy), el = std::hypot(ex, ey);
    if (dl == 0 || el == 0)
        return;
    // Rounding can push the quotient slightly beyond 1 or -1, where acos would give NaN.
    const double angle = std::acos(std::clamp((dx * ex + dy * ey) / (dl * el), -1.0, 1.0));
    // The tangent points of a corner arc lie radius / tan(angle / 2) from the vertex, and the
    // shorter leg limits that distance. Legs of 10 and 6 at a right angle give 6 * tan(45°) = 6.
    args.Arg(2).SetReal(std::min(dl, el) * std::tan(angle / 2));
}

void TgGetArcInfo(ScriptArgTable& args)
{
    const MCObjectHandle h = ObjectArg(args, 0);
    WorldRect box;
    double start = 0, sweep = 0;
    if (!h || !Host().Document().GetArc(h, box, start, sweep))
        return;
    // Centre and radii come from the bounding box, with top above bottom: left 0, right 10, top 6,
    // bottom 2 give the centre (5, 4) and the radii 5 and 2.
    const double values[] = {start, sweep, (box.left + box.right) / 2, (box.top + box.bottom) / 2,
                             (box.right - box.left) / 2, (box.top - box.bottom) / 2};
    for (size_t i = 0; i < 6; ++i)
        args.Arg(i + 1).SetReal(values[i]);
}

void TgAddExtrudePathToGroup(ScriptArgTable& args)
{
    const MCObjectHandle path = ObjectArg(args, 0), profile = ObjectArg(args, 1);
    if (!path || !profile || path == profile)
        return;
    IHostDocument& doc = Host().Document();
    const MCObjectHandle group = doc.CreateGroup();
    if (!group)
        return;
    VWObjectHandle sweep(profile);
    sweep.ExtrudeAlongPath(VWObjectHandle(path));
    // The object's type after the call tells whether the sweep worked. If not, the group, still
    // empty, is removed again.
    if (!sweep.IsPluginObjectNamed(kExtrudeAlongPathType)) {
        doc.DeleteObject(group, false);
        return;
    }
    // Reset once on its own and again inside the group; the group follows last, when its content
    // is up to date.
    doc.ResetObject(sweep.GetHandle());
    doc.AddToContainer(sweep.GetHandle(), group);
    doc.ResetObject(sweep.GetHandle());
    doc.ResetObject(group);
    Host().Undo().AddAfterCreation(group);
}

// The dimension look: solid lines, no fill, pen 2 on 0 and fill 0 on 4, the look switch off, then shown.
void TgSetBemassungAttribute(ScriptArgTable& args)
{
    const MCObjectHandle h = ObjectArg(args, 0);
    if (!h)
        return;
    IHostDocument& doc = Host().Document();
    doc.SetLineStyle(h, 0);
    doc.SetFillPattern(h, 0);
    ObjectColors colours;
    colours.fillFore = 0;
    colours.fillBack = 4;
    colours.penFore = 2;
    colours.penBack = 0;
    doc.SetColors(h, colours);
    ObjectVariable off;
    off.kind = ObjectVariable::kLong;
    off.longValue = 0;
    doc.SetObjectVariable(h, DimensionLookVariable::kLookSwitch, off);
    // Comes after all the attributes, so that the object is rebuilt with the complete look.
    doc.ResetObject(h);
}

}  // namespace UnitPluginFunctions
