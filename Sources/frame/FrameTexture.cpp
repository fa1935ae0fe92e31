/*
 * Keeps the texture settings of one frame part as a named record on an object. The setters fill
 * fBody from a texture mapping, colours or angles, and Write and Read carry it to and from the
 * stream. The fields are stored without tags, so both methods must list them in the same order
 * with the same widths.
 */
#include "frame/FrameTexture.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/text/ResourceStrings.h"

namespace {

constexpr int16_t kFrameTextsList = 12011;

// The kind letter and the index form the record's name: 'A' and 3 give "A3".
TXString RecordName(char kind, int16_t index) { return TXString(std::string(1, kind)) + TXString::FromInt(index); }

}  // namespace

FrameTexture::FrameTexture(char kind, int16_t index) : VWNamedAuxObject(RecordName(kind, index), kTag) {}

void FrameTexture::Write(VWAuxObjectStreamer& s)
{
    s.WriteText(fBody.textureName);
    s.WriteLong(fBody.textureReference);
    for (double v : fBody.matrix.v)
        s.WriteReal(v);
    s.WriteWorldPt(fBody.offset);
    s.WriteWorldPt(fBody.scale);
    s.WriteReal(fBody.value1);
    s.WriteReal(fBody.value2);
    s.WriteByte(fBody.flag1 ? 1 : 0);
    s.WriteByte(fBody.flag2 ? 1 : 0);
    s.WriteShort(fBody.kind);
    s.WriteByte(fBody.flag3 ? 1 : 0);
    for (int16_t angle : fBody.angles)
        s.WriteShort(angle);
    s.WriteByte(fBody.keep ? 1 : 0);
    s.WriteByte(fBody.rail ? 1 : 0);
}

void FrameTexture::Read(VWAuxObjectReader& r)
{
    // Read into a separate body, so a record that ends early leaves the present values untouched.
    Body read;
    r.ReadText(read.textureName);
    // The stream may hold a longer name than SetTextureName lets through, so the same limit is
    // applied here.
    if (read.textureName.GetLength() > kMaxNameLength)
        read.textureName = TXString(read.textureName.bytes().substr(0, kMaxNameLength));
    read.textureReference = r.ReadLong();
    for (double& v : read.matrix.v)
        v = r.ReadReal();
    read.offset = r.ReadWorldPt();
    read.scale = r.ReadWorldPt();
    read.value1 = r.ReadReal();
    read.value2 = r.ReadReal();
    read.flag1 = r.ReadBool();
    read.flag2 = r.ReadBool();
    read.kind = r.ReadShort();
    read.flag3 = r.ReadBool();
    for (int16_t& angle : read.angles)
        angle = r.ReadShort();
    read.keep = r.ReadBool();
    read.rail = r.ReadBool();
    if (!r.Overran())
        fBody = read;
}

void FrameTexture::SetTextureName(const TXString& name)
{
    fBody.textureName = name.GetLength() > kMaxNameLength ? TXString(name.bytes().substr(0, kMaxNameLength)) : name;
}

TXString FrameTexture::GetTrimmedTextureName() const
{
    const std::string& text = fBody.textureName.bytes();
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // Only spaces are trimmed. For "  Oak " first is 2 and the last letter is at 4, so 4 - 2 + 1 =
    // 3 characters are kept.
    return TXString(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

void FrameTexture::SetMapping(const TextureMapping& m)
{
    // Goes through the setter so that the length limit holds; the angles, keep and rail are not
    // touched by a mapping.
    SetTextureName(m.GetName());
    fBody.textureReference = m.mode;
    std::copy(std::begin(m.matrix), std::end(m.matrix), fBody.matrix.v.begin());
    fBody.offset = m.offset;
    fBody.scale = m.scale;
    fBody.value1 = m.rotation;
    fBody.value2 = m.secondAngle;
    fBody.flag1 = m.byteA != 0;
    fBody.flag2 = m.byteB != 0;
    fBody.kind = m.valueC;
    fBody.flag3 = m.setFlag != 0;
}

void FrameTexture::SetColourIndices(const ObjectColors& c)
{
    // The colours go into the same array that SetMappingAngles fills, so the later of the two
    // calls wins.
    fBody.angles[0] = int16_t(c.penFore);
    fBody.angles[1] = int16_t(c.penBack);
    fBody.angles[2] = int16_t(c.fillFore);
    fBody.angles[3] = int16_t(c.fillBack);
}

void FrameTexture::SetMappingAngles(uint32_t first, uint32_t second)
{
    const uint32_t words[2] = {first, second};
    // The bits are copied unconverted: on a little-endian machine a first word of 0x00020001 gives
    // angles[0] = 1 and angles[1] = 2.
    std::memcpy(fBody.angles, words, sizeof fBody.angles);
}

bool FrameTexture::Exists(const VWObjectHandle& object, char kind, int16_t index)
{
    // A temporary record is enough for the search, as it carries the name and tag to look for.
    return FrameTexture(kind, index).Find(object).IsSet();
}

TXString LoadFrameString(int16_t id) { return GetResourceString(kFrameTextsList, id); }
