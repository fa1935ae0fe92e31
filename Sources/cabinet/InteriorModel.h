#pragma once
// The interior of a cabinet unit: set-backs of the top and bottom boards, stretchers, carcass corner
// joints, connector and dowel distances, hole rows and the face frame. One 768-byte record (tag INTR),
// stored big-endian; fields are reached by their stored offsets, since the packed layout leaves the
// doubles unaligned.

#include <cstdint>
#include <cstring>

#include "model/UnitModelBase.h"
#include "model/services/DataRecord.h"

class DataObject;

// name, type, stored offset, default
#define LW_INTERIOR_DOUBLES(X)                                                                                \
    X(TopBackOffset, 56, 0.0) X(TopDistanceFront, 64, 0.0) X(TopIntermediateBoardValue1, 74, 0.0)              \
    X(TopIntermediateBoardValue2, 82, 0.0) X(BottomBackOffset, 92, 0.0) X(BottomDistanceFront, 100, 0.0)       \
    X(BottomIntermediateBoardValue1, 110, 0.0) X(BottomIntermediateBoardValue2, 118, 0.0)                      \
    X(IntermediateBoardThickness, 126, 19.0) X(TopIntermediateBoardValue3, 200, 0.0)                           \
    X(BottomIntermediateBoardValue3, 208, 0.0) X(TopDistanceBack, 216, 0.0) X(BottomDistanceBack, 224, 0.0)    \
    X(FrontTraverseThickness, 266, 19.0) X(FrontTraverseDepth, 274, 0.0) X(FrontTraverseRecessFront, 282, 0.0) \
    X(FrontTraverseRecessTop, 290, 0.0) X(BackTraverseThickness, 302, 19.0) X(BackTraverseDepth, 310, 0.0)     \
    X(BackTraverseRecessBack, 318, 0.0) X(BackTraverseRecessTop, 326, 0.0) X(HoleRowDistanceFront, 336, 0.0)  \
    X(HoleRowDistanceMiddle, 344, 0.0) X(HoleRowDistanceBack, 352, 0.0) X(BackTraverseLength, 362, 0.0)        \
    X(FrontTraverseLength, 370, 0.0) X(HoleRowDrillDepth, 378, 12.0) X(ConnectorDistanceTopLeft, 390, 0.0)     \
    X(ConnectorDistanceBottomLeft, 398, 0.0) X(ConnectorDistanceTopRight, 406, 0.0)                            \
    X(ConnectorDistanceBottomRight, 414, 0.0) X(ConnectorDistanceTopLeftSideThrough, 424, 0.0)                 \
    X(ConnectorDistanceBottomLeftSideThrough, 432, 0.0) X(ConnectorDistanceTopRightSideThrough, 440, 0.0)      \
    X(ConnectorDistanceBottomRightSideThrough, 448, 0.0) X(ConnectorDistanceTopLeftMitre, 456, 0.0)            \
    X(ConnectorDistanceBottomLeftMitre, 464, 0.0) X(ConnectorDistanceTopRightMitre, 472, 0.0)                  \
    X(ConnectorDistanceBottomRightMitre, 480, 0.0) X(ConnectorDistanceLeftIntra, 488, 0.0)                     \
    X(ConnectorDistanceRightIntra, 496, 0.0) X(ConnectorDistanceTopIntra, 504, 0.0)                            \
    X(ConnectorDistanceBottomIntra, 512, 0.0) X(FaceFrameThicknessV, 522, 19.0) X(FaceFrameWidthTop, 530, 60.0) \
    X(FaceFrameWidthLeft, 538, 60.0) X(FaceFrameWidthRight, 546, 60.0) X(FaceFrameWidthBottom, 554, 60.0)      \
    X(FaceFrameAllowance, 562, 0.0) X(HoleRowDiameter, 576, 5.0) X(ConnectorDistanceFront, 672, 10.0)          \
    X(ConnectorDistanceBack, 680, 10.0) X(DowelDistanceFront, 688, 10.0) X(DowelDistanceBack, 696, 10.0)       \
    X(FaceFrameDistanceTop, 712, 0.0) X(FaceFrameDistanceLeft, 720, 0.0) X(FaceFrameDistanceRight, 728, 0.0)   \
    X(FaceFrameDistanceBottom, 736, 0.0) X(FaceFrameThicknessH, 744, 0.0) X(FrontFrameThicknessV, 752, 0.0)    \
    X(FrontFrameThicknessH, 760, 0.0)

#define LW_INTERIOR_FLAGS(X)                                                                                  \
    X(HasTopIntermediateBoard, 72, 0) X(HasBottomIntermediateBoard, 108, 0) X(HasSidesToBottom, 263, 0)         \
    X(HasFrontTraverse, 264, 0) X(HasBackTraverse, 300, 0) X(HasMiddleHoleRow, 360, 0) X(HasBackHoleRow, 361, 0) \
    X(UsesDocumentDefaults, 422, 0) X(IsFrontTraverseRotated, 570, 0) X(IsBackTraverseRotated, 571, 0)          \
    X(HasFaceFrameTop, 704, 1) X(HasFaceFrameBottom, 705, 1) X(HasFaceFrameLeft, 706, 1)                        \
    X(HasFaceFrameRight, 707, 1)

#define LW_INTERIOR_LETTERS(X)                                                                                \
    X(SideJointKind, 262, ' ') X(CornerKindBottomLeft, 386, 'S') X(CornerKindTopLeft, 387, 'S')                 \
    X(CornerKindBottomRight, 388, 'S') X(CornerKindTopRight, 389, 'S') X(FaceFrameKind, 520, 'N')               \
    X(ConnectorPositionLT, 572, 'i') X(ConnectorPositionLB, 573, 'i') X(ConnectorPositionRT, 574, 'i')          \
    X(ConnectorPositionRB, 575, 'i') X(FaceFrameCornerTopLeft, 708, 'H') X(FaceFrameCornerTopRight, 709, 'H')   \
    X(FaceFrameCornerBottomLeft, 710, 'H') X(FaceFrameCornerBottomRight, 711, 'H')

#pragma pack(push, 1)
class InteriorRecord : public DataRecord {
public:
    static constexpr int32_t kSize = 768;
    static constexpr int16_t kVersion = 218;
    static constexpr uint32_t kTag = MakeTag('I', 'N', 'T', 'R');

    InteriorRecord();

    void SwapByteOrder();
    // Bytes a stored record of the current header version holds.
    int32_t GetStoredSize() const;
    void Mirror();

#define LW_DOUBLE_ACCESS(Name, at, def) \
    double Get##Name() const { return GetDouble(at); } \
    void Set##Name(double v) { SetDouble(at, v); }
#define LW_FLAG_ACCESS(Name, at, def) \
    bool Name() const { return Byte(at) != 0; } \
    void Set##Name(bool v) { SetByte(at, v ? 1 : 0); }
#define LW_LETTER_ACCESS(Name, at, def) \
    char Get##Name() const { return char(Byte(at)); } \
    void Set##Name(char v) { SetByte(at, uint8_t(v)); }
    LW_INTERIOR_DOUBLES(LW_DOUBLE_ACCESS)
    LW_INTERIOR_FLAGS(LW_FLAG_ACCESS)
    LW_INTERIOR_LETTERS(LW_LETTER_ACCESS)
#undef LW_DOUBLE_ACCESS
#undef LW_FLAG_ACCESS
#undef LW_LETTER_ACCESS

    double GetDouble(size_t at) const
    {
        double v;
        std::memcpy(&v, Address(at), sizeof v);
        return v;
    }
    void SetDouble(size_t at, double v) { std::memcpy(Address(at), &v, sizeof v); }
    uint8_t Byte(size_t at) const { return *Address(at); }
    void SetByte(size_t at, uint8_t v) { *Address(at) = v; }

private:
    const uint8_t* Address(size_t at) const { return reinterpret_cast<const uint8_t*>(this) + at; }
    uint8_t* Address(size_t at) { return reinterpret_cast<uint8_t*>(this) + at; }

    uint8_t fBody[kSize - kHeaderSize];
};
#pragma pack(pop)

static_assert(sizeof(InteriorRecord) == InteriorRecord::kSize);

// The model answers no property ids and loads no presets yet; both come with the cabinet object.
class InteriorModel : public UnitModelBase {
public:
    InteriorModel(CabinetUnit* unit, bool loadDefaults);
    ~InteriorModel() override;

    InteriorRecord* GetRecord() { return &fRecord; }
    const InteriorRecord* GetRecord() const { return &fRecord; }
    // A stored record: the bytes its version holds; the rest keeps its values.
    void ReadRecord(DataObject& object);
    void Mirror() { fRecord.Mirror(); }
    bool HasPart(int16_t) const { return false; }

    void SetProperty(int32_t, bool) override {}
    void SetProperty(int32_t, const TXString&) override {}
    void SetProperty(int32_t, double) override {}
    void SetProperty(int32_t, int16_t) override {}
    void SetProperty(int32_t, char) override {}
    void GetProperty(int32_t, bool&) override {}
    void GetProperty(int32_t, TXString&) override {}
    void GetProperty(int32_t, double&) override {}
    void GetProperty(int32_t, int16_t&) override {}
    void GetProperty(int32_t, char&) override {}
    void LoadFromPreset(const TXString&, CabinetUnit*) override {}
    uint32_t GetTag() override { return InteriorRecord::kTag; }
    std::optional<DataObject> CreateDataObject() override;

private:
    CabinetUnit* fUnit;
    InteriorRecord fRecord;
};
