#pragma once
// Data the library keeps on drawing objects: tagged, named and versioned records in the host's
// auxiliary data objects, with big-endian serialisation.
//
// Stored layout of one record (the contents of one data object):
//   0   44 bytes  the host's own prefix (never read or written here)
//   44  4         version, signed, big-endian
//   48  4         name length n, big-endian
//   52  n         name bytes, no terminator
//   52+n          the subclass's fields as its Write streams them

#include <cstdint>

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"
#include "sdk/WorldGeometry.h"

using OSType = uint32_t;

class VWAuxObjectStreamer {
public:
    virtual ~VWAuxObjectStreamer() = default;
    virtual void WriteCoord(double value) = 0;
    virtual void WriteShort(int16_t value) = 0;
    virtual void WriteLong(int32_t value) = 0;
    virtual void WriteText(const TXString& text) = 0;
    virtual void WriteReal(double value) = 0;
    virtual void WriteByte(uint8_t value) = 0;
    virtual void WriteShort2(int16_t value) = 0;
    virtual void WriteBlock(const void* bytes, int32_t length) = 0;

    void WriteWorldPt(const WorldPt& p) { WriteCoord(p.x); WriteCoord(p.y); }
    void WriteWorldPt3(const WorldPt3& p) { WriteCoord(p.x); WriteCoord(p.y); WriteCoord(p.z); }
    void WriteMatrix(const TransformMatrix& m);
    int32_t WriteTextArray(const TXStringArray& texts);
};

class VWAuxObjectSizer : public VWAuxObjectStreamer {
public:
    void WriteCoord(double) override { fSize += 8; }
    void WriteShort(int16_t) override { fSize += 2; }
    void WriteLong(int32_t) override { fSize += 4; }
    void WriteText(const TXString& text) override { fSize += 4 + int32_t(text.GetLength()); }
    void WriteReal(double) override { fSize += 8; }
    void WriteByte(uint8_t) override { fSize += 1; }
    void WriteShort2(int16_t) override { fSize += 2; }
    // The writer streams no bytes for a negative length: count none either, or it would overrun the record.
    void WriteBlock(const void*, int32_t length) override { fSize += 4 + (length > 0 ? length : 0); }
    int32_t GetSize() const { return fSize; }

private:
    int32_t fSize = 0;
};

// Writes at a position and advances it; the caller sized the memory with a sizer.
class VWAuxObjectWriter : public VWAuxObjectStreamer {
public:
    VWAuxObjectWriter() = default;
    explicit VWAuxObjectWriter(uint8_t* position) : fPosition(position) {}
    void WriteCoord(double value) override;
    void WriteShort(int16_t value) override;
    void WriteLong(int32_t value) override;
    void WriteText(const TXString& text) override;
    void WriteReal(double value) override { WriteCoord(value); }
    void WriteByte(uint8_t value) override;
    void WriteShort2(int16_t value) override { WriteShort(value); }
    void WriteBlock(const void* bytes, int32_t length) override;
    uint8_t* GetPosition() const { return fPosition; }

private:
    uint8_t* fPosition = nullptr;
};

// Reads from a position up to an end; a read past the end yields zero or empty and marks the reader.
class VWAuxObjectReader {
public:
    VWAuxObjectReader(const uint8_t* position, const uint8_t* end, int32_t version)
        : fPosition(position), fEnd(end), fVersion(version) {}
    double ReadCoord();
    int16_t ReadShort();
    int32_t ReadLong();
    void ReadText(TXString& text);
    double ReadReal() { return ReadCoord(); }
    uint8_t ReadByte();
    bool ReadBool() { return ReadByte() != 0; }
    int16_t ReadShort2() { return ReadShort(); }
    // Reads the stored length and then at most `capacity` bytes into the buffer; answers the stored length.
    int32_t ReadBlock(void* buffer, int32_t capacity);
    WorldPt ReadWorldPt();
    WorldPt3 ReadWorldPt3();
    TransformMatrix ReadMatrix();
    int32_t ReadTextArray(TXStringArray& texts);
    int32_t GetVersion() const { return fVersion; }
    bool Overran() const { return fOverran; }
    // The bytes not read yet.
    size_t Remaining() const { return fPosition && fEnd > fPosition ? size_t(fEnd - fPosition) : 0; }

private:
    bool Take(size_t n, const uint8_t*& at);
    const uint8_t* fPosition;
    const uint8_t* fEnd;
    int32_t fVersion;
    bool fOverran = false;
};

class VWAuxObject {
public:
    VWAuxObject() = default;
    explicit VWAuxObject(OSType tag) : fTag(tag) {}
    virtual ~VWAuxObject() = default;
    virtual void Write(VWAuxObjectStreamer& streamer) = 0;
    virtual void Read(VWAuxObjectReader& reader) = 0;
    OSType GetTag() const { return fTag; }
    static int32_t GetHeaderSize() { return 48; }

protected:
    OSType fTag = 0;
};

class VWNamedAuxObject : public VWAuxObject {
public:
    static constexpr OSType kParameterTag = MakeTag('L', 'W', 'P', 'A');

    VWNamedAuxObject() = default;
    explicit VWNamedAuxObject(OSType tag) : VWAuxObject(tag) {}
    VWNamedAuxObject(const TXString& name, OSType tag) : VWAuxObject(tag), fName(name) {}
    explicit VWNamedAuxObject(const TXString& name) : VWAuxObject(kParameterTag), fName(name) {}

    virtual TXString GetValueText() { return {}; }
    virtual int32_t GetVersion() { return 1; }

    const TXString& GetName() const { return fName; }
    void SetName(const TXString& name) { fName = name; }

    VWObjectHandle Find(const VWObjectHandle& object) const;
    bool Exists(const VWObjectHandle& object, OSType tag) const;
    void Load(const VWObjectHandle& object);
    void LoadFromRecord(const VWObjectHandle& record);
    void ReadFromRecord(const VWObjectHandle& record);
    void Save(const VWObjectHandle& object);
    void RemoveFrom(const VWObjectHandle& object) const;
    void WriteNew(const VWObjectHandle& object);
    void WriteInto(const VWObjectHandle& record);
    int32_t GetContentSize();
    int32_t GetTotalSize() { return GetHeaderSize() + GetContentSize(); }
    // Inside another record's block: the version at offset 44 (big-endian), the stream from offset 48.
    // Nothing is written when the block (of `available` bytes) cannot hold it all.
    bool WriteEmbedded(uint8_t* block, size_t available);
    // The stream from offset 44 when the stored version is 0 or less; reads stop at `end`.
    void ReadEmbedded(const uint8_t* block, const uint8_t* end);
    static TXString FormatReal(double value);

private:
    VWObjectHandle FindWithTag(const VWObjectHandle& object, OSType tag) const;
    bool NameMatches(MCObjectHandle record) const;

    TXString fName;
};
