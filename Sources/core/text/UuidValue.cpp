#include "core/text/UuidValue.h"

#include <cstring>

#include "core/text/MD5Digest.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"

namespace {

// Where the digit pair of each byte starts in the text form.
constexpr size_t kPairPositions[16] = {1, 3, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 29, 31, 33, 35};
constexpr size_t kDashPositions[4] = {9, 14, 19, 24};

bool IsTextForm(const std::string& text)
{
    if (text.size() != UuidValue::kTextLength || text.front() != '{' || text.back() != '}')
        return false;
    for (size_t p : kDashPositions)
        if (text[p] != '-')
            return false;
    return true;
}

}  // namespace

char HexDigitOfNibble(uint8_t nibble)
{
    nibble &= 0x0F;
    return static_cast<char>(nibble < 10 ? '0' + nibble : 'A' + (nibble - 10));
}

TXString ByteToHexText(uint8_t byte)
{
    const char digits[2] = {HexDigitOfNibble(static_cast<uint8_t>(byte >> 4)), HexDigitOfNibble(byte)};
    return TXString(digits, 2);
}

uint8_t HexDigitValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return static_cast<uint8_t>(ch - '0');
    if (ch >= 'A' && ch <= 'F')
        return static_cast<uint8_t>(ch - 'A' + 10);
    if (ch >= 'a' && ch <= 'f')
        return static_cast<uint8_t>(ch - 'a' + 10);
    return 0;
}

uint8_t HexPairToByte(char high, char low)
{
    return static_cast<uint8_t>(16 * HexDigitValue(high) + HexDigitValue(low));
}

UuidValue& UuidValue::Generate()
{
    *this = FromSequential(Host().Environment().NewSequentialUuid());
    return *this;
}

UuidValue UuidValue::FromSequential(const HostEnvironment::SequentialUuid& id)
{
    UuidValue v;
    for (size_t k = 0; k < 4; ++k)
        v.fBytes[k] = uint8_t(id.data1 >> (24 - 8 * k));
    v.fBytes[4] = uint8_t(id.data2 >> 8);
    v.fBytes[5] = uint8_t(id.data2);
    v.fBytes[6] = uint8_t(id.data3 >> 8);
    v.fBytes[7] = uint8_t(id.data3);
    for (size_t k = 0; k < 8; ++k)
        v.fBytes[8 + k] = id.data4[k];
    return v;
}

UuidValue UuidValue::FromName(const TXString& name)
{
    MD5Context context;
    MD5Init(context);
    MD5Update(context, name.c_str(), std::strlen(name.c_str()));
    MD5Final(context);
    UuidValue v;
    for (size_t k = 0; k < v.fBytes.size(); ++k)
        v.fBytes[k] = context.digest[k];
    v.fBytes[6] = uint8_t((v.fBytes[6] & 0x0F) | 0x30);
    v.fBytes[8] = uint8_t((v.fBytes[8] & 0x3F) | 0x80);
    return v;
}

bool UuidValue::IsTextForm(const TXString& text) { return ::IsTextForm(text.bytes()); }

UuidValue& UuidValue::Parse(const TXString& text)
{
    const std::string& bytes = text.bytes();
    if (!IsTextForm(bytes))
        return Generate();
    for (size_t i = 0; i < fBytes.size(); ++i)
        fBytes[i] = HexPairToByte(bytes[kPairPositions[i]], bytes[kPairPositions[i] + 1]);
    return *this;
}

TXString UuidValue::ToString() const
{
    std::string text = "{";
    for (size_t i = 0; i < fBytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += ByteToHexText(fBytes[i]).bytes();
    }
    text += '}';
    return TXString(std::move(text));
}

void UuidValue::ToIntegers(int32_t& a, int32_t& b, int32_t& c, int32_t& d) const
{
    auto word = [this](size_t first) {
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k)
            v |= static_cast<uint32_t>(fBytes[first + k]) << (8 * k);
        return static_cast<int32_t>(v);
    };
    a = word(0);
    b = word(4);
    c = word(8);
    d = word(12);
}
