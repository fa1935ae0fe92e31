#pragma once
// The values that place a texture resource on a surface: the 410-byte mapping record stored inside
// texture records (multi-byte values big-endian when stored), and the 186-byte mapping of texture
// records up to version 200.

#include <cstddef>
#include <cstdint>

#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

#pragma pack(push, 1)
class EarlierTextureMapping {
public:
    char name[32];
    int32_t mode;
    double matrix[12];
    WorldPt offset;
    WorldPt scale;
    double rotation;
    double secondAngle;
    uint8_t byteA;
    uint8_t byteB;
    int16_t valueC;
    uint8_t setFlag;
    uint8_t padding;
};

class TextureMapping {
public:
    static constexpr size_t kMaxName = 255;

    // All zero, then the identity matrix and scale (1, 1).
    TextureMapping();
    TextureMapping(const TextureMapping& other) { *this = other; }
    // Every field but the padding byte.
    TextureMapping& operator=(const TextureMapping& other);

    void SetName(const TXString& name);
    TXString GetName() const;
    // Clears all 410 bytes.
    void Clear();
    // Between the machine's order and the stored big-endian order.
    void SwapBytes();
    void FromEarlierMapping(const EarlierTextureMapping& earlier);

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
#pragma pack(pop)

static_assert(sizeof(TextureMapping) == 410);
static_assert(sizeof(EarlierTextureMapping) == 186);
static_assert(offsetof(TextureMapping, mode) == 256 && offsetof(TextureMapping, matrix) == 260 &&
              offsetof(TextureMapping, offset) == 356 && offsetof(TextureMapping, scale) == 372 &&
              offsetof(TextureMapping, rotation) == 388 && offsetof(TextureMapping, secondAngle) == 396 &&
              offsetof(TextureMapping, byteA) == 404 && offsetof(TextureMapping, valueC) == 406 &&
              offsetof(TextureMapping, setFlag) == 408);
