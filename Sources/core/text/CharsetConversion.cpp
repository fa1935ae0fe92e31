#include "core/text/CharsetConversion.h"

#include <cstddef>
#include <cstdint>

#include "sdk/CharSets.h"

namespace {

// The host's own tables: a text crosses between the sets once, each letter to its letter, whatever the
// language ("\xE9" to "\x8E", not only the German letters).
void Apply(char* text, uint8_t (*map)(uint8_t))
{
    if (!text)
        return;
    for (char* p = text; *p; ++p)
        *p = static_cast<char>(map(static_cast<uint8_t>(*p)));
}

}  // namespace

int ConvertBytesToMacCharset(char* text)
{
    Apply(text, charsets::Cp1252ByteToMacRoman);
    return 0;
}

int ConvertBytesToWindowsCharset(char* text)
{
    Apply(text, charsets::MacRomanByteToCp1252);
    return 0;
}

void CopyBytesToMacCharset(std::string_view text, std::string& out, char what, char with)
{
    size_t length = 0;
    while (length < text.size() && text[length] != '\0')
        ++length;
    out.resize(length);
    for (size_t i = 0; i < length; ++i) {
        const char ch = text[i] == what ? with : text[i];
        out[i] = static_cast<char>(charsets::Cp1252ByteToMacRoman(static_cast<uint8_t>(ch)));
    }
}
