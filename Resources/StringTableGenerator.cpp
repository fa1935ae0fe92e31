// Build-time tool: compiles the string table lists (Resources/strings/<list>.tsv) into a C++ source.
//
// Usage: lw_stringgen <output.cpp> <list.tsv>...
//
// Input format (UTF-8), one entry per line:
//     <id><TAB><text>
// - <id> is a decimal string number 0..65535; the file name (without ".tsv") is the list number.
// - Empty lines and lines starting with "#" are ignored. A CR before the line end is dropped.
// - Everything after the first TAB is the text, taken as written (leading and trailing blanks stay).
// - Escape sequences in the text:
//       \t  tab          \n  line feed      \r  carriage return
//       \\  backslash    \s  a blank (for a text that must end with blanks)
//       \xHH  the cp1252 byte HH (two hex digits, not 00), for bytes that have no visible form
//   Any other backslash sequence is an error.
//
// The build fails (exit code 1, message "file:line: error: ...") when:
// - an id appears twice, in the same list or in two lists (texts are looked up by id alone);
// - a text holds a character Windows-1252 cannot hold, or is not valid UTF-8;
// - a text is longer than 255 bytes after conversion to Windows-1252;
// - a line is malformed (no TAB, bad id, bad escape).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sdk/CharSets.h"

namespace {

constexpr size_t kMaxTextBytes = 255;

struct Entry {
    unsigned id = 0;
    int list = 0;
    std::string text;  // cp1252 bytes
    std::string where; // file:line
};

bool gFailed = false;

void Error(const std::string& where, const std::string& message)
{
    std::cerr << where << ": error: " << message << "\n";
    gFailed = true;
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
std::string ConvertText(const std::string& raw, const std::string& where)
{
    std::string out;
    for (size_t i = 0; i < raw.size();) {
        if (raw[i] == '\\') {
            if (i + 1 >= raw.size()) {
                Error(where, "backslash at the end of the text (write \\\\ for a backslash)");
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
                const int hi = i + 2 < raw.size() ? HexDigit(raw[i + 2]) : -1;
                const int lo = i + 3 < raw.size() ? HexDigit(raw[i + 3]) : -1;
                if (hi < 0 || lo < 0) {
                    Error(where, "\\x needs two hex digits");
                    return out;
                }
                if (hi == 0 && lo == 0) {
                    Error(where, "\\x00 is not allowed: texts end at a zero byte");
                    return out;
                }
                out += static_cast<char>(hi * 16 + lo);
                i += 4;
                continue;
            }
            default:
                Error(where, std::string("unknown escape sequence \\") + e);
                return out;
            }
        }
        char32_t cp = 0;
        const size_t at = i;
        if (!charsets::DecodeUtf8(raw, i, cp)) {
            Error(where, "the text is not valid UTF-8 (byte " + std::to_string(at) + ")");
            return out;
        }
        const uint8_t byte = charsets::UnicodeToCp1252(cp);
        if (byte == '?' && cp != U'?') {
            Error(where, "character " + CodePointName(cp) + " has no Windows-1252 byte");
            return out;
        }
        out += static_cast<char>(byte);
    }
    return out;
}

void ReadList(const std::string& path, std::vector<Entry>& entries)
{
    const std::string name = BaseName(path);
    const size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    char* end = nullptr;
    const long list = std::strtol(stem.c_str(), &end, 10);
    if (stem.empty() || *end != '\0' || list <= 0) {
        Error(path, "the file name must be the list number, as in 12030.tsv");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Error(path, "cannot be read");
        return;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string where = path + ":" + std::to_string(lineNumber);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);  // byte-order mark
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            Error(where, "expected <id><TAB><text>");
            continue;
        }
        const std::string idText = line.substr(0, tab);
        if (idText.empty() || idText.size() > 5 || !std::all_of(idText.begin(), idText.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            Error(where, "the id \"" + idText + "\" is not a number 0..65535");
            continue;
        }
        const unsigned long id = std::stoul(idText);
        if (id > 65535) {
            Error(where, "the id " + idText + " is not a number 0..65535");
            continue;
        }
        Entry entry;
        entry.id = static_cast<unsigned>(id);
        entry.list = static_cast<int>(list);
        entry.where = where;
        entry.text = ConvertText(line.substr(tab + 1), where);
        if (entry.text.size() > kMaxTextBytes)
            Error(where, "the text of id " + idText + " has " + std::to_string(entry.text.size()) +
                             " bytes in Windows-1252; at most 255 are allowed");
        entries.push_back(std::move(entry));
    }
}

// A C++ string literal of arbitrary bytes; octal escapes for everything that is not plain ASCII.
std::string Literal(const std::string& bytes)
{
    std::string out = "\"";
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x20 && b < 0x7F && ch != '"' && ch != '\\' && ch != '?') {
            out += ch;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", b);
            out += buf;
        }
    }
    out += '"';
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: lw_stringgen <output.cpp> <list.tsv>...\n";
        return 2;
    }
    const std::string output = argv[1];
    std::vector<std::string> inputs(argv + 2, argv + argc);
    std::sort(inputs.begin(), inputs.end());

    std::vector<Entry> entries;
    for (const std::string& input : inputs)
        ReadList(input, entries);

    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i].id == entries[i - 1].id)
            Error(entries[i].where, "duplicate id " + std::to_string(entries[i].id) + " (list " +
                                        std::to_string(entries[i].list) + "), first defined at " +
                                        entries[i - 1].where + " (list " + std::to_string(entries[i - 1].list) +
                                        ")");
    if (gFailed) {
        std::cerr << "string table: generation failed\n";
        return 1;
    }

    std::ostringstream src;
    src << "// Generated by lw_stringgen from Resources/strings/*.tsv. Do not edit.\n"
        << "#include \"resources/StringTable.h\"\n\n"
        << "namespace stringtable {\n\n";
    if (entries.empty()) {
        src << "const StringEntry* const kEntries = nullptr;\n";
    } else {
        src << "static const StringEntry kEntryArray[] = {\n";
        for (const Entry& e : entries)
            src << "    {" << e.id << ", " << e.list << ", " << e.text.size() << ", " << Literal(e.text) << "},\n";
        src << "};\n"
            << "const StringEntry* const kEntries = kEntryArray;\n";
    }
    src << "const size_t kEntryCount = " << entries.size() << ";\n\n"
        << "}  // namespace stringtable\n";

    // Rewrite only when the content changed, so dependants are not rebuilt for nothing.
    const std::string text = src.str();
    {
        std::ifstream old(output, std::ios::binary);
        std::ostringstream oldText;
        oldText << old.rdbuf();
        if (old && oldText.str() == text)
            return 0;
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::cerr << output << ": error: cannot be written\n";
        return 1;
    }
    return 0;
}
