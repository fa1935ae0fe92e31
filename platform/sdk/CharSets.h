#pragma once
// Character sets: Windows-1252 (the system set), Mac OS Roman (the host set) and UTF-8 (database and
// file names on disk). Conversions between the 8-bit sets use full 256-byte tables.

#include <cstdint>
#include <string>
#include <string_view>

namespace charsets {

// Unicode code point of a byte; the five bytes Windows-1252 leaves undefined map to U+0081 etc.,
// as the platform's conversion does.
char32_t Cp1252ToUnicode(uint8_t byte);
char32_t MacRomanToUnicode(uint8_t byte);
// The byte of a code point, or '?' when the set lacks it.
uint8_t UnicodeToCp1252(char32_t cp);
uint8_t UnicodeToMacRoman(char32_t cp);

std::string Cp1252ToUtf8(std::string_view text);
// Appends the UTF-8 form of Windows-1252 text.
void AppendCp1252AsUtf8(std::string& out, std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);
// Invalid UTF-8 sequences and characters outside Windows-1252 become '?'.
std::string Utf8ToCp1252(std::string_view text);
bool IsValidUtf8(std::string_view text);
// Decodes the UTF-8 sequence at text[i] and advances i past it; on an invalid sequence answers false and
// advances i by one byte.
bool DecodeUtf8(std::string_view text, size_t& i, char32_t& cp);

// Full-table conversions between the system set and the host set; unmappable bytes become '?'.
uint8_t Cp1252ByteToMacRoman(uint8_t byte);
uint8_t MacRomanByteToCp1252(uint8_t byte);
std::string Cp1252ToMacRoman(std::string_view text);
std::string MacRomanToCp1252(std::string_view text);
// The same into a string of the caller's, whose buffer is reused.
void MacRomanToCp1252(std::string_view text, std::string& out);

// Host-set texts (what the plug-in hands the host, e.g. worksheet cells) to and from UTF-8; every Mac
// Roman byte has a code point, so nothing is lost on the way out. Characters Mac Roman lacks become '?'.
std::string MacRomanToUtf8(std::string_view text);
std::string Utf8ToMacRoman(std::string_view text);

}  // namespace charsets
