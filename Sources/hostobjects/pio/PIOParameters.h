#pragma once
// Copies of single plug-in object parameter values kept on the object as named records (tag LWPA, one
// record per value, named after the parameter), so a regeneration can compare them with the current
// values; and the path points of a path plug-in object kept the same way ("LWPolyPoint%d").

#include <cstdint>

#include "hostobjects/objects/VWAuxObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class PIOBooleanParameter : public VWNamedAuxObject {
public:
    explicit PIOBooleanParameter(const TXString& name) : VWNamedAuxObject(name) {}
    PIOBooleanParameter(const TXString& name, bool value) : VWNamedAuxObject(name), fValue(value) {}
    void Write(VWAuxObjectStreamer& s) override { s.WriteByte(fValue ? 1 : 0); }
    void Read(VWAuxObjectReader& r) override { fValue = r.ReadByte() != 0; }
    TXString GetValueText() override { return TXString::FromInt(fValue ? 1 : 0); }
    bool fValue = false;
};

class PIOLongParameter : public VWNamedAuxObject {
public:
    explicit PIOLongParameter(const TXString& name) : VWNamedAuxObject(name) {}
    PIOLongParameter(const TXString& name, int32_t value) : VWNamedAuxObject(name), fValue(value) {}
    void Write(VWAuxObjectStreamer& s) override { s.WriteLong(fValue); }
    void Read(VWAuxObjectReader& r) override { fValue = r.ReadLong(); }
    TXString GetValueText() override { return TXString::FromInt(fValue); }
    int32_t fValue = 0;
};

class PIORealParameter : public VWNamedAuxObject {
public:
    explicit PIORealParameter(const TXString& name) : VWNamedAuxObject(name) {}
    PIORealParameter(const TXString& name, double value) : VWNamedAuxObject(name), fValue(value) {}
    void Write(VWAuxObjectStreamer& s) override { s.WriteReal(fValue); }
    void Read(VWAuxObjectReader& r) override { fValue = r.ReadReal(); }
    // The host's plain number text with 8 decimals.
    TXString GetValueText() override { return TXString::FromDouble(fValue, 8); }
    double fValue = 0.0;
};

// A length in document units. Made from a name alone it is unset until loaded.
class PIOCoordParameter : public VWNamedAuxObject {
public:
    explicit PIOCoordParameter(const TXString& name) : VWNamedAuxObject(name) {}
    PIOCoordParameter(const TXString& name, double value) : VWNamedAuxObject(name), fValue(value) {}
    void Write(VWAuxObjectStreamer& s) override { s.WriteCoord(fValue); }
    void Read(VWAuxObjectReader& r) override { fValue = r.ReadCoord(); }
    TXString GetValueText() override { return FormatReal(fValue); }
    double fValue = kUnsetCoord;
};

class PIOStringParameter : public VWNamedAuxObject {
public:
    explicit PIOStringParameter(const TXString& name) : VWNamedAuxObject(name) {}
    PIOStringParameter(const TXString& name, const TXString& value) : VWNamedAuxObject(name), fValue(value) {}
    void Write(VWAuxObjectStreamer& s) override { s.WriteText(fValue); }
    void Read(VWAuxObjectReader& r) override { r.ReadText(fValue); }
    TXString GetValueText() override { return fValue; }
    TXString fValue;
};

class PIOWorldPtParameter : public VWNamedAuxObject {
public:
    explicit PIOWorldPtParameter(const TXString& name) : VWNamedAuxObject(name) {}
    PIOWorldPtParameter(const TXString& name, const WorldPt& value) : VWNamedAuxObject(name), fValue(value) {}
    // x before y, whatever the point's memory order.
    void Write(VWAuxObjectStreamer& s) override { s.WriteCoord(fValue.x); s.WriteCoord(fValue.y); }
    void Read(VWAuxObjectReader& r) override { fValue.x = r.ReadCoord(); fValue.y = r.ReadCoord(); }
    TXString GetValueText() override { return FormatReal(fValue.x) + ";" + FormatReal(fValue.y); }
    WorldPt fValue;
};

class PIOWorldPt3Parameter : public VWNamedAuxObject {
public:
    explicit PIOWorldPt3Parameter(const TXString& name) : VWNamedAuxObject(name) {}
    PIOWorldPt3Parameter(const TXString& name, const WorldPt3& value) : VWNamedAuxObject(name), fValue(value) {}
    void Write(VWAuxObjectStreamer& s) override { s.WriteWorldPt3(fValue); }
    // A record cut short leaves the point as it was (unset when made from a name).
    void Read(VWAuxObjectReader& r) override
    {
        const WorldPt3 read = r.ReadWorldPt3();
        if (!r.Overran())
            fValue = read;
    }
    TXString GetValueText() override
    {
        return FormatReal(fValue.x) + ";" + FormatReal(fValue.y) + ";" + FormatReal(fValue.z);
    }
    virtual WorldPt3 GetPoint() { return fValue; }
    WorldPt3 fValue;
};

// The stored path points of a path plug-in object: every vertex, so that a first corner dragged alone or a
// point taken away counts as a change of the path.
class PIOPathPoints {
public:
    explicit PIOPathPoints(const VWObjectHandle& object) : fObject(object) {}

    void SavePathPoints() const;
    bool PathPointsChanged() const;
    bool HasPathPoints() const;
    static TXString PathPointName(int index);

private:
    VWObjectHandle fObject;
};

// The texts of a plug-in object's parameters 1..n kept on the object (one string record per parameter,
// named "LWParameter " and the field's name), so that a regeneration can tell which one changed.
void CachePluginParameters(const VWObjectHandle& object);
// The name of the first parameter whose text differs from its kept copy (a parameter never kept
// differs); empty when none differs or the object has no parameters.
TXString FindChangedPluginParameter(const VWObjectHandle& object);
