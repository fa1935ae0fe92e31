/*
 * Wraps host object handles so that groups, symbols, polygons and attached data records can be
 * built and edited through the host's services. Each wrapper holds only a handle, and copies refer
 * to the same host object. Constructors create the host object and store its handle, unless a null
 * handle is asked for or the input is rejected, so callers test validity before relying on it.
 * Data records hang off an owner as auxiliary objects and carry a prefix before the payload, which
 * the size and address calculations here must both account for.
 */
#include "hostobjects/objects/CADObject.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/text/PlaneGeometry.h"
#include "core/text/Tolerance.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }
IHostRecords& Records() { return Host().Records(); }

bool NearlyEqual3(const WorldPt3& a, const WorldPt3& b)
{
    return IsNearlyEqual(a.x, b.x) && IsNearlyEqual(a.y, b.y) && IsNearlyEqual(a.z, b.z);
}

// The host reports the size with the prefix included, while a DataObject keeps the payload size
// alone, so the prefix is subtracted here. The creating constructor of DataObject adds it back.
DataObject WrapData(MCObjectHandle h)
{
    if (!h)
        return DataObject();
    return DataObject(int32_t(Records().GetDataObjectSize(h)) - int32_t(kDataObjectPrefixSize), h);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// CADObject

int16_t CADObject::GetType() const { return fHandle ? Doc().GetObjectType(fHandle) : 0; }

bool CADObject::IsSymbolDefinitionOrPlugin() const
{
    const int16_t t = GetType();
    return t == ObjectType::kSymbolDefinition || t == ObjectType::kPluginObject;
}

bool CADObject::IsSymbolOrPlugin() const
{
    const int16_t t = GetType();
    return t == ObjectType::kSymbol || t == ObjectType::kPluginObject;
}

// The host answers 0 on success, which becomes true here.
bool CADObject::SetName(const TXString& name) { return Doc().SetObjectName(fHandle, name) == 0; }
TXString CADObject::GetName() const { return Doc().GetObjectName(fHandle); }
void CADObject::SetClass(int32_t classId) { Doc().SetClassIndex(fHandle, classId); }

void CADObject::SetClass(const TXString& className)
{
    // An empty name leaves the object in its present class instead of creating a nameless one.
    if (!fHandle || className.IsEmpty())
        return;
    int32_t index = Host().Classes().FindClass(className);
    // A class that doesn't exist yet is created on first use; if that fails too, the object's
    // class stays unchanged.
    if (index < 0)
        index = Host().Classes().CreateClass(className);
    if (index >= 0)
        SetClass(index);
}
void CADObject::GetMatrix(TransformMatrix& matrix) const { Doc().GetMatrix(fHandle, matrix); }
void CADObject::SetMatrix(const TransformMatrix& matrix) { Doc().SetMatrix(fHandle, matrix); }

void CADObject::Reset()
{
    if (fHandle)
        VWObjectHandle(fHandle).Reset();
}

// The stored handle isn't cleared, so this wrapper and its copies must not be used for the object
// afterwards.
void CADObject::Delete()
{
    if (fHandle)
        VWObjectHandle(fHandle).Delete(true);
}

CADObject CADObject::GetFirstMember() const { return CADObject(GetFirstMemberHandle()); }
MCObjectHandle CADObject::GetFirstMemberHandle() const { return fHandle ? Doc().FirstMember(fHandle) : nullptr; }
CADObject CADObject::GetNextObject(const CADObject& object) const { return CADObject(Doc().NextObject(object.fHandle)); }

int CADObject::CountMembers() const
{
    int n = 0;
    // Only direct members with a type above 0 count; a nested group counts as one.
    for (MCObjectHandle m = GetFirstMemberHandle(); m; m = Doc().NextObject(m))
        if (Doc().GetObjectType(m) > 0)
            ++n;
    return n;
}

void CADObject::DeleteMembers()
{
    MCObjectHandle m = GetFirstMemberHandle();
    while (m) {
        // The successor is fetched first, because a deleted member can no longer be asked for it.
        MCObjectHandle next = Doc().NextObject(m);
        VWObjectHandle(m).Delete(true);
        m = next;
    }
}

void CADObject::AddMember(MCObjectHandle h)
{
    if (h)
        Doc().AddToContainer(h, fHandle);
}

void CADObject::AttachTo(const CADObject& owner) { Records().AttachAux(fHandle, owner.fHandle); }

DataObject CADObject::AddDataObject(uint32_t tag, int32_t payloadSize)
{
    DataObject data(payloadSize, tag);
    data.AttachTo(*this);
    return data;
}

DataObject CADObject::GetDataObject(uint32_t tag) const
{
    return fHandle ? WrapData(Records().FindDataObject(fHandle, tag)) : DataObject();
}

// The search starts at the object after the current one, so the same record isn't found again. To
// remove records during such a walk, fetch the next one before removing the current one.
DataObject CADObject::GetNextDataObject(const DataObject& current, uint32_t tag) const
{
    MCObjectHandle next = Doc().NextObject(current.GetHandle());
    return next ? WrapData(Records().FindDataObjectFrom(next, tag)) : DataObject();
}

bool CADObject::HasDataObject(uint32_t tag) const { return GetDataObject(tag).IsValid(); }

void CADObject::RemoveDataObject(const DataObject& data)
{
    // A record attached to another object is left alone, so a stray DataObject can't delete
    // somebody else's data.
    if (!data.IsValid() || Records().AuxOwner(data.GetHandle()) != fHandle)
        return;
    Records().DetachAux(data.GetHandle());
    Doc().DeleteObject(data.GetHandle(), true);
}

// Removes every record with the tag and also every record with the marker tag, whichever tag was
// asked for.
void CADObject::RemoveDataObjects(uint32_t tag)
{
    for (uint32_t t : {tag, kMarkerTag}) {
        while (HasDataObject(t)) {
            DataObject d = GetDataObject(t);
            RemoveDataObject(d);
            if (GetDataObject(t).GetHandle() == d.GetHandle())
                break;  // the host refused: do not spin
        }
    }
}

// Returns the full number of vertices, even beyond the capacity, but writes no more than capacity
// points. With capacity 4 and a polygon of 6 vertices it stores 4 and returns 6, so callers must
// limit the result before reading the array. Groups are searched recursively; types other than 3D
// polygon and group add nothing.
int CADObject::GetVertices(int capacity, WorldPt3* points) const
{
    int count = 0;
    const int16_t t = GetType();
    if (t == ObjectType::kPolygon3D) {
        const int n = Doc().GetVertexCount(fHandle);
        // The host numbers vertices from 1, the array from 0.
        for (int i = 1; i <= n; ++i) {
            if (count < capacity) {
                WorldPt3 p(0, 0, 0);
                Doc().Get3DVertex(fHandle, int16_t(i), p);
                points[count] = p;
            }
            ++count;
        }
    } else if (t == ObjectType::kGroup) {
        for (CADObject m = GetFirstMember(); m.IsValid(); m = GetNextObject(m)) {
            // Once the array is full the room is 0, and the remaining members are still counted
            // but write nothing.
            const int room = capacity - count;
            count += m.GetVertices(room > 0 ? room : 0, room > 0 ? points + count : points);
        }
    }
    return count;
}

// Compacts the array in place, keeping the first point of each distinct x and y and the original
// order. z is not compared: (0,0,0), (0,0,5), (1,0,0) becomes (0,0,0), (1,0,0), and 2 is returned.
// Entries past the returned count are leftovers.
int CADObject::CollectDistinctVertices(int capacity, WorldPt3* points) const
{
    const int n = std::min(GetVertices(capacity, points), capacity);
    std::vector<WorldPt3> list;
    for (int i = 0; i < n; ++i) {
        const double kx = (points[i].x + 500) / 1000, ky = (points[i].y + 500) / 1000;
        bool seen = false;
        for (const WorldPt3& q : list)
            if ((q.x + 500) / 1000 == kx && (q.y + 500) / 1000 == ky) {
                seen = true;
                break;
            }
        if (!seen)
            list.push_back(points[i]);
    }
    for (size_t i = 0; i < list.size(); ++i)
        points[i] = list[i];
    return int(list.size());
}

// Cross product of the edges from the second vertex to the third and to the first. The corners
// (0,0,0), (1,0,0), (1,1,0) give (0,0,1), so counter-clockwise order seen from +z points to +z.
// The result isn't scaled to unit length, and it is zero when the three vertices lie on one line.
WorldPt3 CADObject::GetFaceNormal() const
{
    WorldPt3 p[3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (int16_t i = 0; i < 3; ++i)
        Doc().Get3DVertex(fHandle, int16_t(i + 1), p[i]);
    const WorldPt3 a = p[2] - p[1], b = p[0] - p[1];
    return WorldPt3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

void CADObject::Add3DVertex(const WorldPt3& point) { Doc().Add3DVertex(fHandle, point, true); }

void CADObject::SetPolyClosed(bool closed)
{
    Doc().SetClosed(fHandle, closed);
    // Closing also hands the line weight over to the object's class.
    Doc().SetAttributeByClass(fHandle, ClassAttribute::kLineWeight, true);
}

void CADObject::SetColours(const ObjectColors& colors) { Doc().SetColors(fHandle, colors); }

// Deletes members that don't belong to a flat outline, working through nested groups from the
// inside out. Polylines, polygons, rectangles and texts survive unless removeAll is set. Plug-in
// objects other than "LW Frame" survive in both cases, and so does a group that still holds one.
// The first parameter is only passed on to the recursion.
void CADObject::StripToOutline(int16_t ignored, bool removeAll)
{
    MCObjectHandle m = GetFirstMemberHandle();
    while (m) {
        // Taken before the member may be deleted below.
        MCObjectHandle next = Doc().NextObject(m);
        const int16_t t = Doc().GetObjectType(m);
        if (t == ObjectType::kGroup) {
            CADObject group(m);
            group.StripToOutline(ignored, removeAll);
            // Tested after the recursion, so a group emptied by it, or empty from the start, goes
            // as well.
            if (!group.GetFirstMemberHandle())
                group.Delete();
        } else if (t == ObjectType::kPluginObject) {
            if (VWObjectHandle::IsPluginObjectNamed(m, "LW Frame"))
                CADObject(m).Delete();
        } else if (removeAll || (t != ObjectType::kPolyline && t != ObjectType::kPolygon &&
                                 t != ObjectType::kRectangle && t != ObjectType::kText)) {
            CADObject(m).Delete();
        }
        m = next;
    }
}

// ---------------------------------------------------------------------------------------------------
// CADObjectGroup

CADObjectGroup::CADObjectGroup(bool nullHandle)
{
    if (!nullHandle)
        fHandle = Doc().CreateGroup();
}

void CADObjectGroup::AddObjectEx(const CADObject& object, bool asLoci, const TXString& className)
{
    if (!object.IsValid())
        return;
    CADObject o = object;
    o.SetClass(className);
    // The class is already set by name, and -1 tells the other overload to leave it alone.
    AddObjectEx(o, asLoci, -1);
}

// Moves the object itself into the group, or with asLoci puts a 3D locus at each distinct vertex
// and deletes the object. A negative classId keeps the object's class.
void CADObjectGroup::AddObjectEx(const CADObject& object, bool asLoci, int32_t classId)
{
    if (!object.IsValid())
        return;
    CADObject o = object;
    if (classId >= 0)
        o.SetClass(classId);
    if (!asLoci) {
        AddMember(o.GetHandle());
        return;
    }
    WorldPt3 points[256];
    // GetVertices may return more than the array holds, so the count is limited to the 256 points
    // stored.
    const int n = std::min(o.GetVertices(256, points), 256);
    for (int i = 0; i < n; ++i) {
        // Of nearly equal points only the last gets a locus: A, B, A yields loci at B and then A.
        bool later = false;
        for (int j = i + 1; j < n && !later; ++j)
            later = NearlyEqual3(points[i], points[j]);
        if (later)
            continue;
        AddMember(Doc().CreateLocus3D(points[i]));
    }
    o.Delete();
}

// ---------------------------------------------------------------------------------------------------
// CADSymbol

CADSymbol::CADSymbol(char* name)
{
    // The caller's buffer is rewritten when the name is taken, so it must have room for
    // kNameBufferSize bytes and afterwards holds the name that was tried.
    if (!IsSymbolNameFree(name))
        MakeUniqueSymbolName(name);
    fHandle = Host().Resources().CreateSymbolDefinition(name, nullptr);
    if (fHandle) {
        ObjectVariable v;
        v.kind = ObjectVariable::kLong;
        v.longValue = 4;
        Doc().SetObjectVariable(fHandle, ObjectVariableSelector::kSymbolKind, v);
    }
}

int16_t CADSymbol::CollectFrameObjects(std::vector<MCObjectHandle>& list) const
{
    VWObjectHandle(fHandle).CollectPluginObjectsNamed("LW Frame", list, "");
    // The size of the whole list, not the number of objects this call found.
    return int16_t(list.size());
}

// Finds out by trial: a definition is created under the name and deleted at once. This touches the
// document, and any failure to create counts as not free.
bool CADSymbol::IsSymbolNameFree(const char* name)
{
    MCObjectHandle h = Host().Resources().CreateSymbolDefinition(name, nullptr);
    if (!h)
        return false;
    Doc().DeleteObject(h, true);
    return true;
}

// Cuts the name at its last hyphen and copies what follows into suffix, which must hold
// kNameBufferSize bytes. "Beam-A-7" becomes "Beam-A" and "7"; a name without a hyphen stays whole
// and gets "0".
void CADSymbol::SplitNumberSuffix(char* name, char* suffix)
{
    const size_t len = std::strlen(name);
    for (size_t i = len; i-- > 0;) {
        if (name[i] == '-') {
            std::snprintf(suffix, kNameBufferSize, "%s", name + i + 1);
            name[i] = '\0';
            return;
        }
    }
    std::strcpy(suffix, "0");
}

// "Beam-7" becomes "Beam-8" and "Beam" becomes "Beam-1". Text after the last hyphen that isn't a
// number reads as 0 and is replaced, so "Beam-A" also becomes "Beam-1".
void CADSymbol::IncrementNumberSuffix(char* name)
{
    char suffix[kNameBufferSize];
    SplitNumberSuffix(name, suffix);
    errno = 0;
    long n = std::strtol(suffix, nullptr, 10);
    // A suffix too large for a long is no number to count on (and n + 1 would overflow).
    if (errno == ERANGE || n == LONG_MAX)
        n = 0;
    char number[32];
    std::snprintf(number, sizeof number, "-%ld", n + 1);
    // The name stays inside its 255-character buffer.
    const size_t len = std::strlen(name), add = std::strlen(number);
    // The name gives way, not the number, so counting still changes the result when the buffer is
    // full.
    if (len + add >= kNameBufferSize)
        name[kNameBufferSize - 1 - add] = '\0';
    std::strcat(name, number);
}

void CADSymbol::MakeUniqueSymbolName(char* name)
{
    // A name the host can never take (too long for a symbol) would loop for ever: give up after a bound.
    for (int tries = 0; tries < 100000; ++tries) {
        // Each try counts on from the one before, so gaps are filled from the starting number
        // upwards. The given name itself is never tested; callers do that first.
        IncrementNumberSuffix(name);
        if (IsSymbolNameFree(name))
            return;
    }
}

// The char version edits in place, so it works on a full-size buffer and the result is copied
// back.
void CADSymbol::MakeUniqueSymbolName(TXString& name)
{
    char buffer[kNameBufferSize];
    std::snprintf(buffer, sizeof buffer, "%s", name.c_str());
    MakeUniqueSymbolName(buffer);
    name = buffer;
}

// ---------------------------------------------------------------------------------------------------
// TwoDPoly, TwoDRectangle, ThreeDPoly

TwoDPoly::TwoDPoly(bool nullHandle)
{
    if (!nullHandle)
        fHandle = Doc().CreatePolygon();
}

int16_t TwoDPoly::GetVertexCount() const { return Doc().GetVertexCount(fHandle); }

WorldPt TwoDPoly::GetVertex(int16_t index) const { return VWObjectHandle(fHandle).GetVertexPoint(index); }

void TwoDPoly::AddVertex(const WorldPt& point) { Doc().AddVertex(fHandle, point, VertexType::kCorner, 0, true); }

void TwoDPoly::SetClosed(bool closed) { Doc().SetClosed(fHandle, closed); }

int16_t TwoDPoly::RebuildCleaned(bool keepCollinear)
{
    std::vector<WorldPt> list;
    const int n = GetVertexCount();
    for (int i = 1; i <= n; ++i)
        list.push_back(GetVertex(int16_t(i)));
    CleanPointList(list, keepCollinear);
    // The cleaned outline goes into a new polygon, which this wrapper refers to from here on. The
    // old polygon isn't deleted here, so a caller that still needs it must keep its handle
    // beforehand.
    fHandle = Doc().CreatePolygon();
    for (const WorldPt& p : list)
        AddVertex(p);
    SetClosed(true);
    return int16_t(list.size());
}

TwoDRectangle::TwoDRectangle(bool nullHandle)
{
    if (!nullHandle)
        fHandle = Doc().CreateRectangle(WorldRect(0, 0, 0, 0));
}

TwoDRectangle::TwoDRectangle(double left, double top, double right, double bottom)
{
    // WorldRect takes top, left, bottom, right, unlike this constructor's own order.
    fHandle = Doc().CreateRectangle(WorldRect(top, left, bottom, right));
}

ThreeDPoly::ThreeDPoly(bool nullHandle)
{
    if (!nullHandle)
        fHandle = Doc().Create3DPolygon();
}

ThreeDPoly::ThreeDPoly(const WorldPt3& p1, const WorldPt3& p2, const WorldPt3& p3, const WorldPt3& p4,
                       const ObjectColors& colors, TextureMapping* mapping, BodyReferenceFrame* frame)
{
    const WorldPt3 c[4] = {p1, p2, p3, p4};
    // Counts the differing pairs among the six possible ones. One coinciding pair leaves 5, a
    // triangle, which is accepted. Two separate coinciding pairs leave 4 and three equal corners
    // leave 3; neither encloses an area, so no polygon is created.
    int differing = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (!NearlyEqual3(c[i], c[j]))
                ++differing;
    if (differing < 5)
        return;
    fHandle = Doc().Create3DPolygon();
    for (const WorldPt3& p : c)
        Add3DVertex(p);
    SetPolyClosed(true);
    SetColours(colors);
    if (mapping)
        ApplyTextureMapping(mapping, frame);
}

ThreeDPoly::ThreeDPoly(const WorldPt3& p1, const WorldPt3& p2, const WorldPt3& p3, const WorldPt3& p4,
                       const WorldPt3& p5, const WorldPt3& p6, const ObjectColors& colors,
                       TextureMapping* mapping, BodyReferenceFrame* frame)
{
    // Unlike the four-corner form, this one doesn't test for coinciding corners.
    fHandle = Doc().Create3DPolygon();
    for (const WorldPt3* p : {&p1, &p2, &p3, &p4, &p5, &p6})
        Add3DVertex(*p);
    SetPolyClosed(true);
    SetColours(colors);
    if (mapping)
        ApplyTextureMapping(mapping, frame);
}

// ---------------------------------------------------------------------------------------------------
// DataObject

DataObject::DataObject(int32_t recordSize, uint32_t tag) : fSize(recordSize)
{
    // recordSize is the payload alone and may be 0; a negative size creates no host object.
    if (recordSize >= 0)
        fHandle = Records().CreateDataObject(tag, size_t(recordSize) + kDataObjectPrefixSize);
}

uint8_t* DataObject::GetRecord() const
{
    // The payload starts after the prefix; null is passed on as null, never offset into a false
    // address.
    uint8_t* bytes = fHandle ? Records().GetDataObjectBytes(fHandle) : nullptr;
    return bytes ? bytes + kDataObjectPrefixSize : nullptr;
}
