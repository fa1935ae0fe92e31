/*
 * Moves texture placement values between memory and two stored block layouts. FromBytes and
 * ToBytes copy raw bytes, so values read from a big-endian block need SwapBytes afterwards and
 * values to be stored need it beforehand. An earlier block is loaded into its own class first and
 * carried over field by field with FromEarlierMapping, which keeps the byte order it finds.
 */
#include "hostobjects/objects/TextureMapping.h"

#include <algorithm>
#include <cstring>

#include "core/text/ByteOrder.h"

namespace {

// A stored point is y then x, as the host lays points out.
void PointFromBytes(WorldPt& p, const uint8_t* at)
{
    // Copying bytes avoids an unaligned read: stored positions such as 132 or 356 are not
    // multiples of 8.
    std::memcpy(&p.y, at, 8);
    std::memcpy(&p.x, at + 8, 8);
}

void PointToBytes(const WorldPt& p, uint8_t* at)
{
    std::memcpy(at, &p.y, 8);
    std::memcpy(at + 8, &p.x, 8);
}

}  // namespace

void EarlierTextureMapping::FromBytes(const uint8_t* stored)
{
    // The name may fill all 32 bytes without a terminator. The other fields follow without gaps:
    // the matrix starts at 36 and takes 12 * 8 bytes, so the first point is at 132.
    std::memcpy(name, stored, sizeof name);
    std::memcpy(&mode, stored + 32, 4);
    std::memcpy(matrix, stored + 36, sizeof matrix);
    PointFromBytes(offset, stored + 132);
    PointFromBytes(scale, stored + 148);
    std::memcpy(&rotation, stored + 164, 8);
    std::memcpy(&secondAngle, stored + 172, 8);
    byteA = stored[180];
    byteB = stored[181];
    std::memcpy(&valueC, stored + 182, 2);
    setFlag = stored[184];
}

TextureMapping::TextureMapping()
{
    Clear();
    // With three numbers to a row, 0, 4 and 8 are the diagonal of the axes; the offset row, 9 to
    // 11, stays zero.
    matrix[0] = matrix[4] = matrix[8] = 1;
    scale = WorldPt(1, 1);
}

void TextureMapping::Clear()
{
    std::memset(name, 0, sizeof name);
    mode = 0;
    std::fill(std::begin(matrix), std::end(matrix), 0.0);
    offset = WorldPt(0, 0);
    scale = WorldPt(0, 0);
    rotation = secondAngle = 0;
    byteA = byteB = 0;
    valueC = 0;
    setFlag = padding = 0;
}

void TextureMapping::SetName(const TXString& text)
{
    // Longer text is cut to 255 bytes so that the terminator still fits.
    const size_t n = std::min(text.GetLength(), kMaxName);
    std::memcpy(name, text.c_str(), n);
    name[n] = '\0';
}

TXString TextureMapping::GetName() const { return TXString(name, strnlen(name, sizeof name)); }

void TextureMapping::SwapBytes()
{
    // The name and the single-byte fields have no byte order and are left alone.
    for (double& v : matrix)
        SwapBytes64(&v);
    SwapBytes32(&mode);
    SwapWorldPt(&offset);
    SwapWorldPt(&scale);
    SwapBytes64(&rotation);
    SwapBytes64(&secondAngle);
    SwapBytes16(&valueC);
}

void TextureMapping::FromEarlierMapping(const EarlierTextureMapping& earlier)
{
    // The bounded search copes with a name that has no terminator; at most 32 bytes are copied, so
    // the terminator set below lands at index 32 or earlier.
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

void TextureMapping::ToBytes(uint8_t* stored) const
{
    std::memcpy(stored, name, sizeof name);
    std::memcpy(stored + kModeAt, &mode, 4);
    std::memcpy(stored + kMatrixAt, matrix, sizeof matrix);
    PointToBytes(offset, stored + kOffsetAt);
    PointToBytes(scale, stored + kScaleAt);
    std::memcpy(stored + kRotationAt, &rotation, 8);
    std::memcpy(stored + kSecondAngleAt, &secondAngle, 8);
    stored[kByteAAt] = byteA;
    stored[kByteAAt + 1] = byteB;
    std::memcpy(stored + kValueCAt, &valueC, 2);
    stored[kSetFlagAt] = setFlag;
    stored[kSetFlagAt + 1] = padding;
}

void TextureMapping::FromBytes(const uint8_t* stored)
{
    std::memcpy(name, stored, sizeof name);
    // Ends the name inside the array whatever the block held in its last name byte.
    name[kMaxName] = '\0';
    std::memcpy(&mode, stored + kModeAt, 4);
    std::memcpy(matrix, stored + kMatrixAt, sizeof matrix);
    PointFromBytes(offset, stored + kOffsetAt);
    PointFromBytes(scale, stored + kScaleAt);
    std::memcpy(&rotation, stored + kRotationAt, 8);
    std::memcpy(&secondAngle, stored + kSecondAngleAt, 8);
    byteA = stored[kByteAAt];
    byteB = stored[kByteAAt + 1];
    std::memcpy(&valueC, stored + kValueCAt, 2);
    setFlag = stored[kSetFlagAt];
    padding = stored[kSetFlagAt + 1];
}
