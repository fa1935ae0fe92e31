#pragma once
// What one part kind of a cabinet unit is made of: board, edges, coverings, laminates, grain, NC settings,
// edge codes and the per-field locks. A 1392-byte record (tag MTPL, version 206) in the machine's order,
// stored big-endian, plus the lock set and the NC info, which live beside the record.

#include <cstdint>
#include <cstring>

#include "model/partlists/CNCInfo.h"
#include "hostobjects/records/DazizeDoroDedara.h"
#include "sdk/TXString.h"

class LWFileReader;
class LWFileWriter;

// A named set of byte flags: the entry's locks, and a unit group's field selection.
class NamedByteArray {
public:
    static constexpr int16_t kFlagCount = 20;
    static constexpr size_t kFixedSize = 276;

    NamedByteArray() { Reset(); }
    void Reset();
    const TXString& GetName() const { return fName; }
    void SetName(const TXString& name) { fName = name; }
    // 0 for an index the set does not hold.
    uint8_t GetFlag(int16_t index) const;
    void SetFlag(int16_t index, uint8_t value);
    int16_t GetCount() const { return int16_t(fCount); }
    // The name in 256 bytes (cut to 255 characters), then one byte per flag.
    void ToFixed(uint8_t fixed[kFixedSize]) const;
    void FromFixed(const uint8_t fixed[kFixedSize]);

private:
    int16_t fFlags[kFlagCount] = {};
    int32_t fCount = kFlagCount;
    TXString fName;
};

class MaterialTemplate : public DazizeDoroDedara {
public:
    static constexpr uint32_t kTag = MakeTag('M', 'T', 'P', 'L');
    static constexpr int16_t kVersion = 206;
    static constexpr int32_t kSize = 1392;
    static constexpr int32_t kBodySize = kSize - kHeaderSize;
    // Records of this version and later carry the locks.
    static constexpr int16_t kFirstLockVersion = 203;
    static constexpr uint32_t kUnfilledCode = MakeTag('*', '*', '*', '*');

    // Field offsets from the start of the record, and text widths (terminator included).
    enum : int32_t {
        kArticleNoAt = 54, kMaterialNameAt = 104, kEdge1At = 154, kEdgeThickness1At = 354, kCovering1At = 386,
        kCovering2At = 436, kRemarkAt = 486, kGrainAt = 741, kPartKindAt = 742, kCNCProgramAt = 744,
        kCNCLengthAt = 999, kCNCWidthAt = 1000, kCNCThicknessAt = 1001, kLaminate1At = 1002, kAllowanceAt = 1074,
        kLaminate4At = 1082, kCovering1DescriptionAt = 1154, kCovering2DescriptionAt = 1204,
        kFromDefaultsAt = 1254, kLockBytesAt = 1255, kMaterialGroupAt = 1275, kHatchAt = 1325, kReservedAt = 1375,
        kOrderEdgeCover1At = 1376, kFixingEdge1At = 1384
    };
    static constexpr int32_t kWideText = 50;
    static constexpr int32_t kLongText = 255;
    static constexpr int32_t kLaminateText = 24;

    MaterialTemplate();
    MaterialTemplate(const MaterialTemplate& other);
    // Field by field; the tag, version and component id of the target stay, the reserved byte is not copied.
    MaterialTemplate& operator=(const MaterialTemplate& other);
    ~MaterialTemplate() = default;

    // Every default; the lock set, the packed locks and the reserved byte stay.
    void Clear();

#define LW_MTPL_TEXT(Name, at, width)                                          \
    const char* Get##Name() const { return Text(at); }                         \
    void Get##Name(char* buffer) const { std::memcpy(buffer, Text(at), width); } \
    void Set##Name(const TXString& text) { SetText(at, width, text); }
    LW_MTPL_TEXT(ArticleNo, kArticleNoAt, kWideText)
    LW_MTPL_TEXT(MaterialName, kMaterialNameAt, kWideText)
    LW_MTPL_TEXT(Edge1, kEdge1At, kWideText)
    LW_MTPL_TEXT(Edge2, kEdge1At + 50, kWideText)
    LW_MTPL_TEXT(Edge3, kEdge1At + 100, kWideText)
    LW_MTPL_TEXT(Edge4, kEdge1At + 150, kWideText)
    LW_MTPL_TEXT(Covering1, kCovering1At, kWideText)
    LW_MTPL_TEXT(Covering2, kCovering2At, kWideText)
    LW_MTPL_TEXT(Covering1Description, kCovering1DescriptionAt, kWideText)
    LW_MTPL_TEXT(Covering2Description, kCovering2DescriptionAt, kWideText)
    LW_MTPL_TEXT(Remark, kRemarkAt, kLongText)
    LW_MTPL_TEXT(CNCProgram, kCNCProgramAt, kLongText)
    LW_MTPL_TEXT(Laminate1, kLaminate1At, kLaminateText)
    LW_MTPL_TEXT(Laminate2, kLaminate1At + 24, kLaminateText)
    LW_MTPL_TEXT(Laminate3, kLaminate1At + 48, kLaminateText)
    LW_MTPL_TEXT(Laminate4, kLaminate4At, kLaminateText)
    LW_MTPL_TEXT(Laminate5, kLaminate4At + 24, kLaminateText)
    LW_MTPL_TEXT(Laminate6, kLaminate4At + 48, kLaminateText)
    LW_MTPL_TEXT(Hatch, kHatchAt, kWideText)
#undef LW_MTPL_TEXT

#define LW_MTPL_NUMBER(Name, Type, at)                           \
    Type Get##Name() const { return Number<Type>(at); }         \
    void Set##Name(Type value) { SetNumber<Type>(at, value); }
    LW_MTPL_NUMBER(EdgeThickness1, double, kEdgeThickness1At)
    LW_MTPL_NUMBER(EdgeThickness2, double, kEdgeThickness1At + 8)
    LW_MTPL_NUMBER(EdgeThickness3, double, kEdgeThickness1At + 16)
    LW_MTPL_NUMBER(EdgeThickness4, double, kEdgeThickness1At + 24)
    LW_MTPL_NUMBER(Allowance, double, kAllowanceAt)
    LW_MTPL_NUMBER(PartKind, int16_t, kPartKindAt)
    LW_MTPL_NUMBER(OrderEdgeCover1, int16_t, kOrderEdgeCover1At)
    LW_MTPL_NUMBER(OrderEdgeCover2, int16_t, kOrderEdgeCover1At + 2)
    LW_MTPL_NUMBER(OrderEdgeCover3, int16_t, kOrderEdgeCover1At + 4)
    LW_MTPL_NUMBER(OrderEdgeCover4, int16_t, kOrderEdgeCover1At + 6)
#undef LW_MTPL_NUMBER

#define LW_MTPL_FLAG(Getter, Setter, at) \
    bool Getter() const { return Byte(at) != 0; } \
    void Setter(bool value) { SetByte(at, value ? 1 : 0); }
    LW_MTPL_FLAG(GetCNCLength, SetCNCLength, kCNCLengthAt)
    LW_MTPL_FLAG(GetCNCWidth, SetCNCWidth, kCNCWidthAt)
    LW_MTPL_FLAG(GetCNCThickness, SetCNCThickness, kCNCThicknessAt)
    LW_MTPL_FLAG(IsFromDefaults, SetFromDefaults, kFromDefaultsAt)
#undef LW_MTPL_FLAG

    // Fixing codes are character codes: only the low byte is kept, as a signed character.
    int16_t GetFixingEdge(int edge) const { return Number<int16_t>(FixingAt(edge)); }
    void SetFixingEdge(int edge, int16_t code) { SetNumber<int16_t>(FixingAt(edge), int16_t(int8_t(code & 0xFF))); }
    int16_t GetFixingEdge1() const { return GetFixingEdge(1); }
    int16_t GetFixingEdge2() const { return GetFixingEdge(2); }
    int16_t GetFixingEdge3() const { return GetFixingEdge(3); }
    int16_t GetFixingEdge4() const { return GetFixingEdge(4); }
    void SetFixingEdge1(int16_t code) { SetFixingEdge(1, code); }
    void SetFixingEdge2(int16_t code) { SetFixingEdge(2, code); }
    void SetFixingEdge3(int16_t code) { SetFixingEdge(3, code); }
    void SetFixingEdge4(int16_t code) { SetFixingEdge(4, code); }

    // 0 none, 1 along, 2 other, -1 not set.
    int16_t GetGrain() const { return GrainOfCode(char(Byte(kGrainAt))); }
    void SetGrain(int16_t value) { SetByte(kGrainAt, uint8_t(CodeOfGrain(value))); }
    static int16_t GrainOfCode(char code);
    static char CodeOfGrain(int16_t value);

    const NamedByteArray& GetLockedValues() const { return fLocks; }
    NamedByteArray& GetLockedValues() { return fLocks; }
    void SetLockedValues(const NamedByteArray& locks) { fLocks = locks; }
    bool IsHatchLocked() const { return fLocks.GetFlag(19) != 0; }
    void SetHatchLocked(bool locked) { fLocks.SetFlag(19, locked ? 1 : 0); }
    CNCInfo GetNCInfo() const { return fNCInfo; }
    CNCInfo& NCInfo() { return fNCInfo; }
    void SetNCInfo(const CNCInfo& info) { fNCInfo = info; }

    // Edges 1..4; any other number counts as 1. Thickness locks stay where they are.
    void SwapEdges(int a, int b);
    // Between the machine's order and the stored big-endian order; twice restores the entry.
    void SwapByteOrder();
    void PackLockedValues();
    void UnpackLockedValues();
    // Ends every text field inside its width: a stored record may hold texts without their terminator.
    void TerminateTexts();
    void CopyBodyTo(uint8_t block[kBodySize]) const;
    void CopyBodyFrom(const uint8_t block[kBodySize]);

    void WriteToFile(LWFileWriter& writer, const TXString& prefix);
    // True when the article number read is not empty.
    bool ReadFromFile(LWFileReader& reader, const TXString& prefix);
    void ReadLockedValues(LWFileReader& reader, const TXString& prefix);
    // Marks in the entry's NC info the values in which the two differ.
    void MarkNCInfoDifferences(const CNCInfo& first, const CNCInfo& second) { fNCInfo.MarkDifferences(first, second); }

    // The thickness of the entry's board in the boards table; the default for a board it does not hold.
    double GetBoardThickness(double defaultValue) const;
    // Takes from `source` the fields the selection names and the entry's own locks leave open (selection 18:
    // the board of the selection's group with this board's thickness; laminates 4 to 6 always, the grain
    // unless the source's is not set).
    void ApplyGroupMaterial(const MaterialTemplate& source, const NamedByteArray& selection);
    // The textures of the two faces (finishes before the covering before the board) and of the edges (the
    // first edge that is set, else the board), imported into the drawing where it lacks them.
    TXString GetCovering1Texture() const;
    TXString GetCovering2Texture() const;
    TXString GetEdgeTexture() const;

    void WriteNCInfo(LWFileWriter& writer, const TXString& prefix) const { fNCInfo.WriteKeys(writer, prefix); }
    void ReadNCInfo(LWFileReader& reader, const TXString& prefix) { fNCInfo.ReadKeys(reader, prefix); }

    // The whole record (header and body), for storing it.
    const uint8_t* RecordBytes() const { return reinterpret_cast<const uint8_t*>(static_cast<const DataRecord*>(this)); }
    uint8_t* RecordBytes() { return reinterpret_cast<uint8_t*>(static_cast<DataRecord*>(this)); }

    uint8_t Byte(int32_t at) const { return fBody[at - kHeaderSize]; }
    void SetByte(int32_t at, uint8_t value) { fBody[at - kHeaderSize] = value; }

private:
    const char* Text(int32_t at) const { return reinterpret_cast<const char*>(fBody + (at - kHeaderSize)); }
    void SetText(int32_t at, int32_t width, const TXString& text);
    template <typename T>
    T Number(int32_t at) const
    {
        T v;
        std::memcpy(&v, fBody + (at - kHeaderSize), sizeof v);
        return v;
    }
    template <typename T>
    void SetNumber(int32_t at, T v) { std::memcpy(fBody + (at - kHeaderSize), &v, sizeof v); }
    static int32_t FixingAt(int edge) { return kFixingEdge1At + 2 * ((edge < 1 || edge > 4 ? 1 : edge) - 1); }

    uint8_t fBody[kBodySize];
    NamedByteArray fLocks;
    CNCInfo fNCInfo;
};
