#pragma once
// The stored description of one machining that a layout step attaches to a part ("BEAR", version 205):
// a packed 872-byte record whose layout is its stored form. The cabinet measurement reads it back and
// turns it into NC machinings. Some fields are stored big-endian, others in the writer's own order, as
// the drawings written so far keep them; readers swap exactly the same fields.

#include <cstdint>

#include "hostobjects/records/DataRecord.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class DataObject;
class FittingRecord;

#pragma pack(push, 1)
class MachiningRecord : public DataRecord {
public:
    static constexpr uint32_t kTag = MakeTag('B', 'E', 'A', 'R');
    static constexpr int16_t kVersion = 205;
    static constexpr int kRecordSize = 872;
    static constexpr int kTextSize = 64;
    static constexpr int kParameterCount = 16;
    // Marks a group of machining cylinders so that the parts collector skips it.
    static constexpr uint32_t kSkipGroupTag = MakeTag('I', 'G', 'C', 'L');

    enum Offset : int {
        kItemNumber = 54, kFace = 56, kWorkpieceNumber = 58, kMachiningKind = 62, kCodeA = 64, kCodeB = 66,
        kArticleText = 68, kSecondText = 132, kThirdText = 196, kFourthText = 260, kPosition = 324,
        kFlag1 = 420, kFlag2 = 421, kPoint3D = 422, kFirstPoint = 446, kSecondPoint = 462, kFifthText = 478,
        kEndPosition = 542, kFlag3 = 638, kCode32 = 640, kParameters = 644, kCode16 = 772,
        kOwnerTransform = 774, kSideByte = 870,
    };

    MachiningRecord();
    MachiningRecord(const MachiningRecord&) = default;
    MachiningRecord& operator=(const MachiningRecord&) = default;
    ~MachiningRecord() = default;

    // Index of the connector, dowel or fitting entry (also the source part kind of a joint).
    int16_t GetItemNumber() const { return GetInt16(kItemNumber); }
    void SetItemNumber(int16_t v) { SetInt16(kItemNumber, v); }
    // The part face ('b' 1, 'o' 31, 't' 32), or the target part kind of a joint.
    int16_t GetFace() const { return GetInt16(kFace); }
    void SetFace(int16_t v) { SetInt16(kFace, v); }
    int32_t GetWorkpieceNumber() const { return GetInt32(kWorkpieceNumber); }
    void SetWorkpieceNumber(int32_t v) { SetInt32(kWorkpieceNumber, v); }
    // 0 connector drilling, 9 fitting drilling, 16 dowel drilling, 19 hole row.
    int16_t GetMachiningKind() const { return GetInt16(kMachiningKind); }
    void SetMachiningKind(int16_t v) { SetInt16(kMachiningKind, v); }
    int16_t GetCodeA() const { return GetInt16(kCodeA); }
    void SetCodeA(int16_t v) { SetInt16(kCodeA, v); }
    int16_t GetCodeB() const { return GetInt16(kCodeB); }
    void SetCodeB(int16_t v) { SetInt16(kCodeB, v); }

    // Texts keep at most 63 characters.
    TXString GetArticleText() const { return GetText(kArticleText); }
    void SetArticleText(const TXString& t) { SetText(kArticleText, t); }
    TXString GetSecondText() const { return GetText(kSecondText); }
    void SetSecondText(const TXString& t) { SetText(kSecondText, t); }
    TXString GetThirdText() const { return GetText(kThirdText); }
    void SetThirdText(const TXString& t) { SetText(kThirdText, t); }
    TXString GetFourthText() const { return GetText(kFourthText); }
    void SetFourthText(const TXString& t) { SetText(kFourthText, t); }
    TXString GetFifthText() const { return GetText(kFifthText); }
    void SetFifthText(const TXString& t) { SetText(kFifthText, t); }

    TransformMatrix GetPosition() const { return GetTransform(kPosition); }
    void SetPosition(const TransformMatrix& m) { SetTransform(kPosition, m); }
    TransformMatrix GetEndPosition() const { return GetTransform(kEndPosition); }
    void SetEndPosition(const TransformMatrix& m) { SetTransform(kEndPosition, m); }
    // The transform of the object that carries the record; set by the measurement after reading.
    TransformMatrix GetOwnerTransform() const { return GetTransform(kOwnerTransform); }
    void SetOwnerTransform(const TransformMatrix& m) { SetTransform(kOwnerTransform, m); }

    uint8_t GetFlag1() const { return fBody[kFlag1 - kHeaderSize]; }
    void SetFlag1(uint8_t v) { fBody[kFlag1 - kHeaderSize] = v; }
    uint8_t GetFlag2() const { return fBody[kFlag2 - kHeaderSize]; }
    void SetFlag2(uint8_t v) { fBody[kFlag2 - kHeaderSize] = v; }
    uint8_t GetFlag3() const { return fBody[kFlag3 - kHeaderSize]; }
    void SetFlag3(uint8_t v) { fBody[kFlag3 - kHeaderSize] = v; }

    WorldPt3 GetPoint3D() const;
    void SetPoint3D(const WorldPt3& p);
    void SetPoint3DX(double v) { SetReal(kPoint3D, v); }
    void SetPoint3DY(double v) { SetReal(kPoint3D + 8, v); }
    void SetPoint3DZ(double v) { SetReal(kPoint3D + 16, v); }
    // Stored as y, then x.
    WorldPt GetFirstPoint() const { return GetPoint(kFirstPoint); }
    void SetFirstPoint(const WorldPt& p) { SetPoint(kFirstPoint, p); }
    void SetFirstPointX(double v) { SetReal(kFirstPoint + 8, v); }
    void SetFirstPointY(double v) { SetReal(kFirstPoint, v); }
    WorldPt GetSecondPoint() const { return GetPoint(kSecondPoint); }
    void SetSecondPoint(const WorldPt& p) { SetPoint(kSecondPoint, p); }
    void SetSecondPointX(double v) { SetReal(kSecondPoint + 8, v); }
    void SetSecondPointY(double v) { SetReal(kSecondPoint, v); }

    int32_t GetCode32() const { return GetInt32(kCode32); }
    void SetCode32(int32_t v) { SetInt32(kCode32, v); }
    // Parameters 0 to 15; any other index reads 0 and writes nothing.
    double GetParameter(int index) const;
    void SetParameter(int index, double v);
    // Parameters index and index + 1.
    void SetParameters(int index, double first, double second);
    int16_t GetCode16() const { return GetInt16(kCode16); }
    void SetCode16(int16_t v) { SetInt16(kCode16, v); }
    char GetSideByte() const { return char(fBody[kSideByte - kHeaderSize]); }
    void SetSideByte(char v) { fBody[kSideByte - kHeaderSize] = uint8_t(v); }

    // Big-endian fields between the machine's order and the stored one; its own inverse.
    void SwapByteOrder();
    // Puts a stored copy into a new data object inside the parent, or inside the group, which then goes
    // into the parent marked as a machining group. Nothing without a valid parent.
    void AddToObject(MCObjectHandle parent, MCObjectHandle group = nullptr) const;
    // Reads the record stored in a data object over this one (at most its stored bytes).
    void ReadFromStored(const DataObject& object);

    // The fields by their role when the measurement places the record on a board.
    int16_t GetSourcePartKind() const { return GetItemNumber(); }
    int16_t GetTargetPartKind() const { return GetFace(); }
    int32_t GetOwnerId() const { return GetWorkpieceNumber(); }
    void SetOwnerId(int32_t id) { SetWorkpieceNumber(id); }
    bool GetFaceA() const { return GetFlag1() != 0; }
    bool GetFaceB() const { return GetFlag2() != 0; }
    WorldPt3 GetOffset() const { return GetPoint3D(); }
    int32_t GetSide() const { return GetCode32(); }
    char GetJointLetter() const { return GetSideByte(); }
    TXString GetPatternNameA() const { return GetThirdText(); }
    TXString GetPatternNameB() const { return GetFourthText(); }
    TXString GetSecondArticleText() const { return GetSecondText(); }
    int16_t GetTypeCode() const { return GetCode16(); }
    bool GetCupDowels() const { return GetFlag3() != 0; }
    // W0 to W3; A = (W1, W0) and B = (W3, W2) as plan points.
    double GetPlaneValue(int i) const { return i >= 0 && i < 4 ? GetReal(kFirstPoint + 8 * i) : 0.0; }
    WorldPt GetPointA() const { return GetFirstPoint(); }
    WorldPt GetPointB() const { return GetSecondPoint(); }
    double GetValue(int i) const { return GetParameter(i); }
    WorldPt GetPlanOffset() const { return WorldPt(GetParameter(7), GetParameter(8)); }
    void SetTransformOfObject(const TransformMatrix& m) { SetOwnerTransform(m); }

    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(this); }

private:
    TXString GetText(int offset) const;
    void SetText(int offset, const TXString& text);
    double GetReal(int offset) const;
    void SetReal(int offset, double v);
    int16_t GetInt16(int offset) const;
    void SetInt16(int offset, int16_t v);
    int32_t GetInt32(int offset) const;
    void SetInt32(int offset, int32_t v);
    TransformMatrix GetTransform(int offset) const;
    void SetTransform(int offset, const TransformMatrix& m);
    WorldPt GetPoint(int offset) const { return WorldPt(GetReal(offset + 8), GetReal(offset)); }
    void SetPoint(int offset, const WorldPt& p)
    {
        SetReal(offset, p.y);
        SetReal(offset + 8, p.x);
    }

    uint8_t fBody[kRecordSize - kHeaderSize];
};
#pragma pack(pop)

static_assert(sizeof(MachiningRecord) == MachiningRecord::kRecordSize);

// The record of a fitting's drilling (kind 9, component code "DOGP") stored in the parent or its group.
void AddFittingMachiningRecord(int32_t componentId, const TransformMatrix& placement, int16_t itemNumber,
                               const FittingRecord& fitting, uint8_t flag, MCObjectHandle parent,
                               MCObjectHandle group, bool through);
