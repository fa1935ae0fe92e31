#include "core/text/CharsetConversion.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

using ByteMap = std::array<uint8_t, 256>;

template <std::size_t N>
ByteMap MakeMap(const uint8_t (&from)[N], const uint8_t (&to)[N])
{
    ByteMap map{};
    for (std::size_t b = 0; b < map.size(); ++b)
        map[b] = static_cast<uint8_t>(b);
    for (std::size_t i = 0; i < N; ++i)
        map[from[i]] = to[i];
    return map;
}

const ByteMap& WindowsToMac()
{
    static constexpr uint8_t from[] = {0xE4, 0xF6, 0xFC, 0xDF, 0xC4, 0xD6, 0xDC, 0xB0, 0xF8, 0xD8};
    static constexpr uint8_t to[] = {0x8A, 0x9A, 0x9F, 0xA7, 0x80, 0x85, 0x86, 0xA1, 0xBF, 0xAF};
    static const ByteMap map = MakeMap(from, to);
    return map;
}

const ByteMap& MacToWindows()
{
    static constexpr uint8_t from[] = {0x80, 0xA1, 0x85, 0x86, 0x8A, 0x9A, 0x9F, 0xA7};
    static constexpr uint8_t to[] = {0xC4, 0xB0, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF};
    static const ByteMap map = MakeMap(from, to);
    return map;
}

void Apply(char* text, const ByteMap& map)
{
    if (!text)
        return;
    for (char* p = text; *p; ++p)
        *p = static_cast<char>(map[static_cast<uint8_t>(*p)]);
}

}  // namespace

int ConvertBytesToMacCharset(char* text)
{
    Apply(text, WindowsToMac());
    return 0;
}

int ConvertBytesToWindowsCharset(char* text)
{
    Apply(text, MacToWindows());
    return 0;
}

void CopyBytesToMacCharset(std::string_view text, std::string& out, char what, char with)
{
    const ByteMap& map = WindowsToMac();
    size_t length = 0;
    while (length < text.size() && text[length] != '\0')
        ++length;
    out.resize(length);
    for (size_t i = 0; i < length; ++i) {
        const char ch = text[i] == what ? with : text[i];
        out[i] = static_cast<char>(map[static_cast<uint8_t>(ch)]);
    }
}
