/*
 * Parses string lists held in memory into cp1252 entries and gathers errors in a Result instead of
 * stopping at the first bad line. ReadList runs once per file and appends to the same Result;
 * SortAndCheckDuplicates must follow the last of these calls, because an id has to be unique
 * across lists. A text that fails to convert still leaves an entry with the part converted so far,
 * so the entries are fit for use only when Failed() is false. Literal stands apart and turns
 * finished bytes into C++ source.
 */
#include "StringTableLists.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "sdk/CharSets.h"

namespace stringlists {

namespace {

void Error(Result& result, const std::string& where, const std::string& message)
{
    result.errors.push_back(where + ": error: " + message);
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

std::string CodePointName(char32_t cp)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    return buf;
}

// UTF-8 text with escapes -> cp1252 bytes. Reports errors against where.
std::string ConvertText(const std::string& raw, const std::string& where, Result& result)
{
    std::string out;
    // The loop header does not advance i; each branch does: by 2 for a simple escape, by 4 for \x,
    // and inside DecodeUtf8 for a plain character. A new branch that forgets this would loop
    // forever.
    for (size_t i = 0; i < raw.size();) {
        if (raw[i] == '\\') {
            if (i + 1 >= raw.size()) {
                Error(result, where, "backslash at the end of the text (write \\\\ for a backslash)");
                return out;
            }
            const char e = raw[i + 1];
            switch (e) {
            case 't': out += '\t'; i += 2; continue;
            case 'n': out += '\n'; i += 2; continue;
            case 'r': out += '\r'; i += 2; continue;
            case '\\': out += '\\'; i += 2; continue;
            case 's': out += ' '; i += 2; continue;
            case 'x': {
                // A digit beyond the end counts as -1, so a text ending in "\x4" is reported and
                // not read out of range. For "\xE4" the digits 14 and 4 give 14 * 16 + 4 = 228.
                const int hi = i + 2 < raw.size() ? HexDigit(raw[i + 2]) : -1;
                const int lo = i + 3 < raw.size() ? HexDigit(raw[i + 3]) : -1;
                if (hi < 0 || lo < 0) {
                    Error(result, where, "\\x needs two hex digits");
                    return out;
                }
                if (hi == 0 && lo == 0) {
                    Error(result, where, "\\x00 is not allowed: texts end at a zero byte");
                    return out;
                }
                out += static_cast<char>(hi * 16 + lo);
                i += 4;
                continue;
            }
            default:
                Error(result, where, std::string("unknown escape sequence \\") + e);
                return out;
            }
        }
        char32_t cp = 0;
        const size_t at = i;
        if (!charsets::DecodeUtf8(raw, i, cp)) {
            Error(result, where, "the text is not valid UTF-8 (byte " + std::to_string(at) + ")");
            return out;
        }
        // A raw zero byte is valid UTF-8 and passes the decoder, and the \x00 check above sees
        // only the escape, so it needs its own test.
        if (cp == 0) {
            Error(result, where, "a zero byte at byte " + std::to_string(at) + ": texts end at a zero byte");
            return out;
        }
        const uint8_t byte = charsets::UnicodeToCp1252(cp);
        // The converter answers '?' for a character without a cp1252 byte, so '?' is an error
        // unless the text itself holds a question mark.
        if (byte == '?' && cp != U'?') {
            Error(result, where, "character " + CodePointName(cp) + " has no Windows-1252 byte");
            return out;
        }
        out += static_cast<char>(byte);
    }
    return out;
}

}  // namespace

// "a/12030.tsv" and "12030-part.tsv" both give 12030. "12030-.tsv" has an empty part name,
// "-5.tsv" an empty number and "abc.tsv" no digits, so these give 0.
int ListNumberOfPath(const std::string& path)
{
    const std::string name = BaseName(path);
    const size_t dot = name.rfind('.');
    std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    // A long list is kept in parts, "<list>-<part>.tsv": each part is a file of that list.
    const size_t dash = stem.find('-');
    if (dash != std::string::npos) {
        if (dash + 1 == stem.size())
            return 0;
        stem.resize(dash);
    }
    // At most nine digits keep the value at or below 999999999, which fits a 32-bit int, so atoi
    // cannot overflow.
    if (stem.empty() || stem.size() > 9 || !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::atoi(stem.c_str());
}

void ReadList(const std::string& path, std::string_view bytes, Result& result)
{
    const int list = ListNumberOfPath(path);
    if (list <= 0) {
        Error(result, path, "the file name must be the list number, as in 12030.tsv or 12030-part.tsv");
        return;
    }
    int lineNumber = 0;
    size_t at = 0;
    while (at < bytes.size()) {
        // The last line may lack its line feed; end is then bytes.size(), at becomes one more than
        // that and the loop stops.
        size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string line(bytes.substr(at, end - at));
        at = end + 1;
        ++lineNumber;
        const std::string where = path + ":" + std::to_string(lineNumber);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The mark has to go before the tests below, or a "#" comment on the first line would not
        // be recognised and an id there would fail the digit check.
        if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);  // byte-order mark
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            Error(result, where, "expected <id><TAB><text>");
            continue;
        }
        const std::string idText = line.substr(0, tab);
        // Five digits bound the value at 99999, so stoul cannot throw; 65536 to 99999 are then
        // refused by the range check that follows.
        if (idText.empty() || idText.size() > 5 ||
            !std::all_of(idText.begin(), idText.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            Error(result, where, "the id \"" + idText + "\" is not a number 0..65535");
            continue;
        }
        const unsigned long id = std::stoul(idText);
        if (id > 65535) {
            Error(result, where, "the id " + idText + " is not a number 0..65535");
            continue;
        }
        Entry entry;
        entry.id = static_cast<unsigned>(id);
        entry.list = list;
        entry.where = where;
        entry.text = ConvertText(line.substr(tab + 1), where, result);
        // The limit counts converted bytes: an "ä" takes two bytes in the UTF-8 file but one here.
        // An entry that is too long is still stored, so its id takes part in the duplicate check.
        if (entry.text.size() > kMaxTextBytes)
            Error(result, where, "the text of id " + idText + " has " + std::to_string(entry.text.size()) +
                                     " bytes in Windows-1252; at most 255 are allowed");
        result.entries.push_back(std::move(entry));
    }
}

void SortAndCheckDuplicates(Result& result)
{
    std::vector<Entry>& entries = result.entries;
    // Sorting brings equal ids side by side, and the stable sort keeps them in reading order, so
    // the error is placed at the later definition and points to the earlier one. An id defined
    // three times gives two errors, the second naming the second definition as the first.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i].id == entries[i - 1].id)
            Error(result, entries[i].where,
                  "duplicate id " + std::to_string(entries[i].id) + " (list " + std::to_string(entries[i].list) +
                      "), first defined at " + entries[i - 1].where + " (list " +
                      std::to_string(entries[i - 1].list) + ")");
}

// Octal escapes for everything that is not plain ASCII.
std::string Literal(const std::string& bytes)
{
    std::string out = "\"";
    for (char ch : bytes) {
        // Without this step a negative char would be sign-extended and printed as a long octal
        // number instead of three digits.
        const auto b = static_cast<unsigned char>(ch);
        // The question mark is escaped too, so that two in a row cannot start a trigraph.
        if (b >= 0x20 && b < 0x7F && ch != '"' && ch != '\\' && ch != '?') {
            out += ch;
        } else {
            char buf[8];
            // An octal escape ends after three digits, so a digit that follows in the text stays
            // separate: byte 1 and then "7" become \0017, read back as \001 and 7. A hex escape
            // would swallow such a digit.
            std::snprintf(buf, sizeof buf, "\\%03o", b);
            out += buf;
        }
    }
    out += '"';
    return out;
}

}  // namespace stringlists
