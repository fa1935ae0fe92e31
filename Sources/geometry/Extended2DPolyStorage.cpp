// Board outline: storage in the drawing as the POLY record inside an FRCL data object.
#include <algorithm>

#include "geometry/Extended2DPoly.h"
#include "hostobjects/pio/PolyDataObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr uint32_t kOutlineDataTag = MakeTag('F', 'R', 'C', 'L');
constexpr int32_t kOutlinePayloadSize = 904;

} // namespace

// The edge count is clamped to 0..kMaxEdges before it is stored and used as the loop limit, so a
// count of -1 writes an empty outline. The edge points written are the reference points;
// fStartPoints and fEndPoints are not stored.
void Extended2DPoly::WritePolyData(PolyDataObject& data) const
{
    const int n = std::clamp<int>(fEdgeCount, 0, kMaxEdges);
    data.SetEdgeCount(n);
    data.SetKind(fKind);
    data.SetDeclaredKind(fDeclaredKind);
    data.SetRotationAngle(fRotationAngle);
    data.SetRotated(fRotated);
    for (int i = 0; i < n; ++i) {
        data.SetSideCode(i, fSideCodes[i]);
        data.SetEdgeStart(i, fReferenceStartPoints[i]);
        data.SetEdgeEnd(i, fReferenceEndPoints[i]);
        data.SetSavedStart(i, fSavedStartPoints[i]);
        data.SetSavedEnd(i, fSavedEndPoints[i]);
        data.SetEdgeNormal(i, fEdgeNormals[i].x, fEdgeNormals[i].y, fEdgeNormals[i].z);
    }
}

// The stored edge points fill both the current and the reference arrays, so after a read the two
// agree. Entries at or beyond the new count keep what they held before.
void Extended2DPoly::ReadPolyData(PolyDataObject& data)
{
    fEdgeCount = std::clamp<int32_t>(data.GetEdgeCount(), 0, kMaxEdges);
    fKind = data.GetKind();
    fDeclaredKind = data.GetDeclaredKind();
    fRotationAngle = data.GetRotationAngle();
    fRotated = data.IsRotated();
    for (int i = 0; i < fEdgeCount; ++i) {
        fSideCodes[i] = data.GetSideCode(i);
        fStartPoints[i] = fReferenceStartPoints[i] = data.GetEdgeStart(i);
        fEndPoints[i] = fReferenceEndPoints[i] = data.GetEdgeEnd(i);
        fSavedStartPoints[i] = data.GetSavedStart(i);
        fSavedEndPoints[i] = data.GetSavedEnd(i);
        fEdgeNormals[i] = data.GetEdgeNormal(i);
    }
    UpdateSize();
    AlignSideEdges();
}

MCObjectHandle Extended2DPoly::CreateDataObject() const
{
    PolyDataObject data;
    WritePolyData(data);
    DataObject object(kOutlinePayloadSize, kOutlineDataTag);
    uint8_t* record = object.GetRecord();
    if (!object.GetHandle() || !record)
        return nullptr;
    // The record holds the swapped form, and ReadDataObject swaps again after reading. The two
    // must stay paired, or the numbers come back with their bytes reversed.
    data.SwapByteOrder();
    data.Write(record);
    data.SwapByteOrder();
    return object.GetHandle();
}

void Extended2DPoly::ReadDataObject(MCObjectHandle dataObject)
{
    DataObject object(kOutlinePayloadSize, dataObject);
    object.SetRecordSize(kOutlinePayloadSize);
    const uint8_t* record = object.GetRecord();
    // A data object without memory, or too small for the record, has nothing to read.
    if (!record || Host().Records().GetDataObjectSize(dataObject) < kDataObjectPrefixSize + PolyDataObject::kRecordSize)
        return;
    PolyDataObject data;
    data.Read(record);
    data.SwapByteOrder();
    ReadPolyData(data);
    // The first edge stands for the whole outline: if its saved start x is the unset marker,
    // SaveCurrentPoints runs. It has to come after ReadPolyData, which loads the current points.
    if (fSavedStartPoints[0].x == kUnsetCoord)
        SaveCurrentPoints();
}
