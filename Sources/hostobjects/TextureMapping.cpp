/*
 * Fills, copies and converts the packed mapping record. Clear works on the whole object as raw
 * bytes, so the class must stay free of virtual functions and owning members. The copy constructor
 * goes through operator=, so a field missing there is lost in both.
 */
#include "hostobjects/TextureMapping.h"

#include <algorithm>
#include <cstring>

#include "model/services/ByteOrder.h"

TextureMapping::TextureMapping()
{
    Clear();
    // Elements 0, 4 and 8 are the diagonal of the three axis rows; the offset row, 9 to 11, stays
    // zero.
    matrix[0] = matrix[4] = matrix[8] = 1;
    scale = WorldPt(1, 1);
}

void TextureMapping::Clear() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

TextureMapping& TextureMapping::operator=(const TextureMapping& other)
{
    if (this == &other)
        return *this;
    std::memcpy(name, other.name, sizeof name);
    mode = other.mode;
    std::memcpy(matrix, other.matrix, sizeof matrix);
    offset = other.offset;
    scale = other.scale;
    rotation = other.rotation;
    secondAngle = other.secondAngle;
    byteA = other.byteA;
    byteB = other.byteB;
    valueC = other.valueC;
    setFlag = other.setFlag;
    return *this;
}

void TextureMapping::SetName(const TXString& text)
{
    // Longer text is cut to 255 bytes, which leaves the last byte for the terminator.
    const size_t n = std::min(text.GetLength(), kMaxName);
    std::memcpy(name, text.c_str(), n);
    name[n] = '\0';
}

// The bounded length keeps the read inside the array even when a loaded record has no terminator.
TXString TextureMapping::GetName() const { return TXString(name, strnlen(name, sizeof name)); }

void TextureMapping::SwapBytes()
{
    // Through the bytes: the record is packed, so its fields may not be bound to references.
    uint8_t* bytes = reinterpret_cast<uint8_t*>(this);
    for (size_t i = 0; i < 12; ++i)
        SwapBytes64(bytes + offsetof(TextureMapping, matrix) + 8 * i);
    SwapBytes32(bytes + offsetof(TextureMapping, mode));
    // Relies on offset and scale being adjacent: four doubles from byte 356 up to 388.
    for (size_t i = 0; i < 4; ++i)
        SwapBytes64(bytes + offsetof(TextureMapping, offset) + 8 * i);  // offset and scale
    SwapBytes64(bytes + offsetof(TextureMapping, rotation));
    SwapBytes64(bytes + offsetof(TextureMapping, secondAngle));
    SwapBytes16(bytes + offsetof(TextureMapping, valueC));
}

void TextureMapping::FromEarlierMapping(const EarlierTextureMapping& earlier)
{
    // An earlier name may fill all 32 bytes with no terminator, so its length is bounded and the
    // terminator is added here.
    const size_t n = strnlen(earlier.name, sizeof earlier.name);
    std::memcpy(name, earlier.name, n);
    name[n] = '\0';
    mode = earlier.mode;
    std::memcpy(matrix, earlier.matrix, sizeof matrix);
    offset = earlier.offset;
    scale = earlier.scale;
    rotation = earlier.rotation;
    secondAngle = earlier.secondAngle;
    byteA = earlier.byteA;
    byteB = earlier.byteB;
    valueC = earlier.valueC;
    setFlag = earlier.setFlag;
}
