#pragma once
// Keyword table of the small languages (front code, formulas, export templates): words mapped to 16-bit
// symbol ids, kept as one block of fixed-width entries that is sorted once and searched by halving.

#include <cstdint>
#include <memory>
#include <string_view>

struct SymbolEntry {
    char name[32];  // NUL-terminated, at most 31 characters, rest zero
    int16_t id;
};

class SymbolTable {
public:
    static constexpr size_t kMaxNameLength = sizeof(SymbolEntry::name) - 1;

    SymbolTable() = default;
    virtual ~SymbolTable() = default;

    // Allocates GetSymbolCount entries; a subclass calls this first, then sets its own entries.
    virtual void Fill();
    virtual int16_t GetUnknownId() const { return 0; }
    virtual int16_t GetSymbolCount() const { return 0; }

    // A larger count takes a new zero-filled block; a smaller one keeps the block and its contents.
    void Allocate(int16_t count);
    // An index outside the table is ignored; a longer name is cut to 31 characters.
    void SetEntry(int16_t index, std::string_view name, int16_t id);
    // By name, A-Z folded onto a-z, other bytes by their unsigned value.
    void Sort();
    // Valid after Sort. The id of the word, else GetUnknownId.
    int16_t Lookup(std::string_view word) const;
    int16_t LookupChar(char ch) const { return Lookup(std::string_view(&ch, 1)); }
    // The first entry in table order that holds the id; null when none does.
    const SymbolEntry* FindById(int16_t id) const;

    int16_t GetCount() const { return fCount; }
    const SymbolEntry* GetEntry(int16_t index) const;

    SymbolTable(const SymbolTable&) = delete;
    SymbolTable& operator=(const SymbolTable&) = delete;

private:
    std::unique_ptr<SymbolEntry[]> fEntries;
    int16_t fCount = 0;
    int16_t fCapacity = 0;
};

// The words of the counting loops of the export templates.
class ControlStructureTable : public SymbolTable {
public:
    enum : int16_t {
        kFor = 1, kTo = 2, kDo = 3, kEndFor = 4, kEquals = 5, kOpenBracket = 6, kCloseBracket = 7,
        kDownTo = 8, kStep = 9, kFormel = 10, kUnknown = 13,
    };
    ControlStructureTable();
    int16_t GetUnknownId() const override { return kUnknown; }
    int16_t GetSymbolCount() const override { return 10; }
};
