#pragma once
// The keys a settings file carried over from the last version lacks: the entries of the new version's
// key/value file whose keys the last version's file does not hold, written beside the new file so that
// they can be added by hand. Keys compare without regard to case.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/TXString.h"

// One "key:value" line, both parts trimmed.
struct KeyValueEntry {
    TXString key;
    TXString value;
    TXString ToLine() const { return key + ":" + value; }
};

// The entries of one file in file order, duplicates kept.
class KeyValueList {
public:
    KeyValueList() = default;
    explicit KeyValueList(const TXString& path) { ReadFromFile(path); }

    // Appends an entry for every line that holds a ":" and does not start with "#"; a file that cannot
    // be read adds nothing.
    void ReadFromFile(const TXString& path);
    void ReadFromText(std::string_view text);
    // Replaces the file with one line per entry; false when it could not be written.
    bool WriteToFile(const TXString& path) const;
    std::string ToText() const;

    bool ContainsKey(const TXString& key) const;
    // Appends a copy of every entry of this list whose key `other` lacks, in this list's order.
    void CollectMissing(const KeyValueList& other, KeyValueList& out) const;
    void Trace() const;

    void Append(KeyValueEntry entry) { fEntries.push_back(std::make_unique<KeyValueEntry>(std::move(entry))); }
    size_t Count() const { return fEntries.size(); }
    const KeyValueEntry& At(size_t index) const { return *fEntries[index]; }

private:
    std::vector<std::unique_ptr<KeyValueEntry>> fEntries;
};

// The difference file of a new version's file: ".txt" (any case) at the end of the name gives way to
// "Diff.txt"; a name without it gets "Diff.txt" appended whole.
TXString DifferenceReportPath(const TXString& newVersionPath);
// Writes the entries of the new file that the last one lacks into the difference file. Nothing happens
// when either file is missing; when nothing is missing an older difference file is removed, so that no
// stale report stands beside a current file.
void WriteDifferenceReport(const TXString& lastVersionPath, const TXString& newVersionPath);
