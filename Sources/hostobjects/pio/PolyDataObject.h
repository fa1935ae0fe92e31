#pragma once
// The stored form of a board outline: the "POLY" record (version 203) kept in the payload of an "FRCL"
// data object. The record's numbers are big-endian except its last four fields (reference points,
// align flag, chosen view), which drawings hold little-endian; the caller converts the big-endian fields
// around Read and Write with SwapByteOrder.

#include <cstdint>

#include "hostobjects/records/DazizeDoroDedara.h"
#include "sdk/WorldGeometry.h"

class PolyDataObject : public DazizeDoroDedara {
public:
    static constexpr uint32_t kTag = 0x504F4C59;  // "POLY"
    static constexpr int16_t kVersion = 203;
    static constexpr int kRecordSize = 812;
    static constexpr int kEdges = 8;

    PolyDataObject();
    PolyDataObject(const PolyDataObject&) = default;
    PolyDataObject& operator=(const PolyDataObject&) = default;
    virtual ~PolyDataObject() = default;

    // From and into the stored record (at least kRecordSize bytes).
    virtual void Read(const uint8_t* record);
    virtual void Write(uint8_t* record) const;
    virtual int16_t GetVersion() const { return kVersion; }
    void ReadRecord(const uint8_t* record) { Read(record); }
    void WriteRecord(uint8_t* record) const { Write(record); }
    // Reverses the byte order of the big-endian fields; twice restores them.
    void SwapByteOrder();

    int16_t GetStoredVersion() const { return DataRecord::GetVersion(); }
    int32_t GetEdgeCount() const { return fEdgeCount; }
    void SetEdgeCount(int32_t n) { fEdgeCount = n; }
    int32_t GetKind() const { return MapView(fKind); }
    void SetKind(int32_t kind) { fKind = MapView(kind); }
    int32_t GetDeclaredKind() const { return MapView(fChosenView); }
    void SetDeclaredKind(int32_t kind) { fChosenView = MapView(kind); }
    double GetRotationAngle() const { return fAngle; }
    void SetRotationAngle(double a) { fAngle = a; }
    bool IsRotated() const { return fAlignFlag != 0; }
    void SetRotated(bool on) { fAlignFlag = on ? 1 : 0; }
    int32_t GetSideCode(int i) const;
    void SetSideCode(int i, int32_t code);
    WorldPt GetEdgeStart(int i) const;
    WorldPt GetEdgeEnd(int i) const;
    WorldPt GetSavedStart(int i) const;
    WorldPt GetSavedEnd(int i) const;
    void SetEdgeStart(int i, const WorldPt& p);
    void SetEdgeEnd(int i, const WorldPt& p);
    void SetSavedStart(int i, const WorldPt& p);
    void SetSavedEnd(int i, const WorldPt& p);
    WorldPt3 GetEdgeNormal(int i) const;
    void SetEdgeNormal(int i, double x, double y, double z);


private:
    static int32_t MapView(int32_t v) { return v >= 1 && v <= 4 ? v : 0; }
    static bool Inside(int i) { return i >= 0 && i < kEdges; }

    int32_t fEdgeCount = 0;
    int32_t fKind = 0;
    WorldPt fStart[kEdges];
    WorldPt fEnd[kEdges];
    int32_t fSideCodes[kEdges] = {};
    double fNormalX[kEdges] = {};
    double fNormalY[kEdges] = {};
    double fNormalZ[kEdges] = {};
    double fAngle = 0;
    WorldPt fSavedStart[kEdges];
    WorldPt fSavedEnd[kEdges];
    int16_t fAlignFlag = 0;
    int32_t fChosenView = 0;
};
