/*
 * Converts text between the two 8-bit sets and UTF-8, with Unicode code points as the common
 * middle step. UTF-8 input goes through one strict decoder, which the converters, the validity
 * check and the public decode call share, so they agree on what is malformed. Conversions from one
 * 8-bit set straight to the other use byte tables derived once from the same code point functions,
 * so both routes give the same byte. A character without a counterpart becomes a question mark and
 * does not stop the conversion.
 */
#include "sdk/CharSets.h"

#include <array>

namespace charsets {
namespace {

// Windows-1252, bytes 0x80-0x9F (0xA0-0xFF equal Latin-1).
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Mac OS Roman, bytes 0x80-0xFF.
constexpr char32_t kMacRomanHigh[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

// One output byte for each possible input byte, so a lookup by uint8_t needs no bounds check.
struct ByteTables {
    std::array<uint8_t, 256> cp1252ToMac{};
    std::array<uint8_t, 256> macToCp1252{};
};

const ByteTables& Tables()
{
    // Built on the first call, and the language makes that initialization thread-safe. Each entry
    // goes through Unicode: Windows-1252 0xE9 is U+00E9, which stands at index 14 of the Mac
    // table, giving 0x8E.
    static const ByteTables tables = [] {
        ByteTables t;
        for (int b = 0; b < 256; ++b) {
            t.cp1252ToMac[b] = UnicodeToMacRoman(Cp1252ToUnicode(static_cast<uint8_t>(b)));
            t.macToCp1252[b] = UnicodeToCp1252(MacRomanToUnicode(static_cast<uint8_t>(b)));
        }
        return t;
    }();
    return tables;
}

// Needs i < text.size(), since the first byte is read unchecked. After a false answer cp may hold
// a partial value and must not be used.
bool DecodeUtf8Sequence(std::string_view text, size_t& i, char32_t& cp)
{
    const auto b0 = static_cast<uint8_t>(text[i]);
    size_t len = 0;
    char32_t min = 0;
    if (b0 < 0x80) { cp = b0; ++i; return true; }
    // The lead byte gives the length, its payload bits and the smallest value that needs this
    // length. C3 A9 starts with cp 3, then (3 << 6) | 0x29 gives U+00E9.
    if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; min = 0x10000; }
    else { ++i; return false; }
    if (i + len > text.size()) { ++i; return false; }
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<uint8_t>(text[i + k]);
        // Skipping just the lead byte lets the byte that broke the sequence be read afresh: C3 41
        // yields one failure, then the letter A.
        if ((b & 0xC0) != 0x80) { ++i; return false; }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms (C0 80 would decode to 0, below min 0x80), values past the Unicode
    // range and UTF-16 surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return false; }
    i += len;
    return true;
}

}  // namespace

// Picks the shortest form, as the decoder's min check demands. U+20AC takes the three-byte branch
// and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool DecodeUtf8(std::string_view text, size_t& i, char32_t& cp)
{
    return DecodeUtf8Sequence(text, i, cp);
}

char32_t Cp1252ToUnicode(uint8_t byte)
{
    return (byte >= 0x80 && byte < 0xA0) ? kCp1252High[byte - 0x80] : byte;
}

char32_t MacRomanToUnicode(uint8_t byte)
{
    return byte < 0x80 ? byte : kMacRomanHigh[byte - 0x80];
}

uint8_t UnicodeToCp1252(char32_t cp)
{
    // Code points 0x80 to 0x9F must not pass straight through, because those bytes mean other
    // characters: U+0081 is found in the table, but U+0085 is not and becomes a question mark.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<uint8_t>(cp);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == cp)
            return static_cast<uint8_t>(0x80 + i);
    return '?';
}

uint8_t UnicodeToMacRoman(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<uint8_t>(cp);
    // A linear search, costly per character; the byte-to-byte conversions avoid it through the
    // prebuilt tables.
    for (int i = 0; i < 128; ++i)
        if (kMacRomanHigh[i] == cp)
            return static_cast<uint8_t>(0x80 + i);
    return '?';
}

void AppendCp1252AsUtf8(std::string& out, std::string_view text)
{
    // Plain ASCII runs are copied whole: most texts are nothing else.
    size_t i = 0;
    while (i < text.size()) {
        size_t run = i;
        while (run < text.size() && static_cast<uint8_t>(text[run]) < 0x80)
            ++run;
        // The run is empty when two non-ASCII bytes are adjacent; the append then adds nothing.
        out.append(text.data() + i, run - i);
        if (run == text.size())
            break;
        AppendUtf8(out, Cp1252ToUnicode(static_cast<uint8_t>(text[run])));
        i = run + 1;
    }
}

namespace {

std::string EightBitToUtf8(std::string_view text, char32_t (*toUnicode)(uint8_t))
{
    std::string out;
    // An estimate to save reallocations, not a limit: a Mac Roman byte can take up to three bytes
    // in UTF-8.
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text)
        AppendUtf8(out, toUnicode(static_cast<uint8_t>(ch)));
    return out;
}

std::string Utf8ToEightBit(std::string_view text, uint8_t (*fromUnicode)(char32_t))
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        // The decoder advances i on success and failure alike, so the loop always ends. A cut-off
        // E2 82 at the end fails once per byte and gives two question marks.
        out += DecodeUtf8Sequence(text, i, cp) ? static_cast<char>(fromUnicode(cp)) : '?';
    }
    return out;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    AppendCp1252AsUtf8(out, text);
    return out;
}
std::string Utf8ToCp1252(std::string_view text) { return Utf8ToEightBit(text, UnicodeToCp1252); }
std::string MacRomanToUtf8(std::string_view text) { return EightBitToUtf8(text, MacRomanToUnicode); }
std::string Utf8ToMacRoman(std::string_view text) { return Utf8ToEightBit(text, UnicodeToMacRoman); }

// Empty text is valid, and so are embedded zero bytes.
bool IsValidUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        if (!DecodeUtf8Sequence(text, i, cp))
            return false;
    }
    return true;
}

uint8_t Cp1252ByteToMacRoman(uint8_t byte) { return Tables().cp1252ToMac[byte]; }
uint8_t MacRomanByteToCp1252(uint8_t byte) { return Tables().macToCp1252[byte]; }

std::string Cp1252ToMacRoman(std::string_view text)
{
    std::string out(text);
    // One byte maps to one byte, so the copy is rewritten in place and keeps its length.
    for (char& ch : out)
        ch = static_cast<char>(Tables().cp1252ToMac[static_cast<uint8_t>(ch)]);
    return out;
}

std::string MacRomanToCp1252(std::string_view text)
{
    std::string out;
    MacRomanToCp1252(text, out);
    return out;
}

void MacRomanToCp1252(std::string_view text, std::string& out)
{
    // Both sets are ASCII below 0x80: most texts are copied as they are.
    out.assign(text.data(), text.size());
    // Fetched once, outside the loop, so the static's initialization check is not repeated for
    // each character.
    const auto& map = Tables().macToCp1252;
    for (char& ch : out)
        if (static_cast<uint8_t>(ch) >= 0x80)
            ch = static_cast<char>(map[static_cast<uint8_t>(ch)]);
}

}  // namespace charsets
