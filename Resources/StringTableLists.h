#pragma once
// The parsing half of the string-table generator: string lists (UTF-8 "<id><TAB><text>" lines) into
// cp1252 entries, with every error as "file:line: message". No files are read here, so the rules can be
// tried on any bytes.

#include <string>
#include <string_view>
#include <vector>

namespace stringlists {

constexpr size_t kMaxTextBytes = 255;

struct Entry {
    unsigned id = 0;
    int list = 0;
    std::string text;   // cp1252 bytes
    std::string where;  // file:line
};

struct Result {
    std::vector<Entry> entries;
    std::vector<std::string> errors;  // "where: error: message"
    bool Failed() const { return !errors.empty(); }
};

// The list number of a list file: its name without folder and extension, a positive decimal number;
// 0 when the name is not one.
int ListNumberOfPath(const std::string& path);

// Reads the bytes of one list file (path names it in errors) into result.
void ReadList(const std::string& path, std::string_view bytes, Result& result);

// After every list is read: sorts the entries by id and reports each id defined twice.
void SortAndCheckDuplicates(Result& result);

// A C++ string literal of arbitrary bytes.
std::string Literal(const std::string& bytes);

}  // namespace stringlists
