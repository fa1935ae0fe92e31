#pragma once
// The values that place a texture resource on a surface. Stored inside texture records as a 410-byte
// block (multi-byte values big-endian when stored); records up to version 200 hold an earlier 186-byte
// block with a 32-byte name. In memory the fields are naturally aligned; ToBytes and FromBytes copy the
// stored layout without changing the byte order.

#include <cstddef>
#include <cstdint>

#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class EarlierTextureMapping {
public:
    static constexpr size_t kStoredSize = 186;

    void FromBytes(const uint8_t* stored);

    char name[32] = {};
    int32_t mode = 0;
    double matrix[12] = {};
    WorldPt offset{0, 0};
    WorldPt scale{0, 0};
    double rotation = 0;
    double secondAngle = 0;
    uint8_t byteA = 0;
    uint8_t byteB = 0;
    int16_t valueC = 0;
    uint8_t setFlag = 0;
};

class TextureMapping {
public:
    static constexpr size_t kMaxName = 255;
    static constexpr size_t kStoredSize = 410;
    // Offsets of the stored block.
    static constexpr size_t kModeAt = 256;
    static constexpr size_t kMatrixAt = 260;
    static constexpr size_t kOffsetAt = 356;
    static constexpr size_t kScaleAt = 372;
    static constexpr size_t kRotationAt = 388;
    static constexpr size_t kSecondAngleAt = 396;
    static constexpr size_t kByteAAt = 404;
    static constexpr size_t kValueCAt = 406;
    static constexpr size_t kSetFlagAt = 408;

    // All zero, then the identity matrix and scale (1, 1).
    TextureMapping();
    // Plain copies, so that records holding mappings stay trivially copyable.
    TextureMapping(const TextureMapping& other) = default;
    TextureMapping& operator=(const TextureMapping& other) = default;

    void SetName(const TXString& name);
    TXString GetName() const;
    // Every field zero.
    void Clear();
    // Between the machine's order and the stored big-endian order.
    void SwapBytes();
    void FromEarlierMapping(const EarlierTextureMapping& earlier);
    void ToBytes(uint8_t* stored) const;
    void FromBytes(const uint8_t* stored);

    // "'None'" or an empty name means no texture.
    char name[kMaxName + 1];
    int32_t mode;
    double matrix[12];  // rows x axis, y axis, z axis, offset
    WorldPt offset;
    WorldPt scale;      // x is the one applied
    double rotation;    // radians
    double secondAngle;
    uint8_t byteA;
    uint8_t byteB;
    int16_t valueC;
    uint8_t setFlag;    // a texture name was read from text
    uint8_t padding;
};
