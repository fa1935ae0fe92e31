#pragma once
// The compiled string table: texts in Windows-1252 by string number. Lists only group the texts;
// a text is found by its number alone.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace stringtable {

struct StringEntry {
    uint16_t id;
    uint16_t list;
    uint16_t length;
    const char* bytes;
};

// Generated from Resources/strings/*.tsv, sorted by id.
extern const StringEntry* const kEntries;
extern const size_t kEntryCount;

// The text of a string number (cp1252 bytes); empty when the table has none.
std::string_view Lookup(uint16_t id);
// The list a string number belongs to, 0 when the table has none.
uint16_t ListOf(uint16_t id);

// Tests only: a text that stands in for the table's entry of id (any length), until cleared.
void SetOverride(uint16_t id, std::string bytes);
void ClearOverrides();

}  // namespace stringtable
