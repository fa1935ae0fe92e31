/*
 * Makes names of unknown encoding fit to be written into a picture or an index line. PictureText
 * settles the encoding and replaces what cannot be shown; QuotedName runs on its result, so
 * escaping works on valid UTF-8.
 */
#include "ui/PictureText.h"

#include "sdk/CharSets.h"

namespace ui {

namespace {

// Control characters, and the two XML leaves out besides.
bool Unshowable(char32_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0xFFFE || c == 0xFFFF; }

}  // namespace

std::string PictureText(std::string_view bytes)
{
    bool plain = true;
    // Printable ASCII is the same in both encodings and returns unchanged. A byte above 0x7f fails
    // one of the two tests whether char is signed or not.
    for (char c : bytes)
        plain = plain && c >= 0x20 && c < 0x7f;
    if (plain)
        return std::string(bytes);
    const std::string utf8 = charsets::IsValidUtf8(bytes) ? std::string(bytes) : charsets::Cp1252ToUtf8(bytes);
    std::string shown;
    shown.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const size_t start = i;
        char32_t c = 0;
        // Moves i past the character; start keeps where it began, so its bytes can be copied as
        // they are.
        charsets::DecodeUtf8(utf8, i, c);
        if (Unshowable(c))
            charsets::AppendUtf8(shown, 0xFFFD);
        else
            shown.append(utf8, start, i - start);
    }
    return shown;
}

std::string QuotedName(std::string_view name)
{
    std::string quoted = "\"";
    for (char c : PictureText(name)) {
        // Comparing single bytes is enough: in UTF-8 no byte of a longer character equals an ASCII
        // one.
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace ui
