#pragma once
// Every drawing object whose cutting-list data carries a non-empty assignment text, with that text,
// collected once when the list is made.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class DataObject;

class LabelledObjectList {
public:
    // The assignment text of one cutting-list record carried by a data object; the reader belongs to the
    // cutting-list record's own code, which the base cannot see.
    using AssignmentReader = std::function<TXString(const DataObject&)>;

    // Walks every object of the document; without a reader nothing is collected.
    explicit LabelledObjectList(const AssignmentReader& reader);
    ~LabelledObjectList();
    LabelledObjectList(const LabelledObjectList&) = delete;
    LabelledObjectList& operator=(const LabelledObjectList&) = delete;

    int32_t GetCount() const { return int32_t(fEntries.size()); }
    // Null outside the list.
    MCObjectHandle GetObject(int32_t index) const;
    // Empty outside the list.
    TXString GetText(int32_t index) const;

private:
    struct Entry {
        MCObjectHandle object;
        TXString text;
    };
    std::vector<std::unique_ptr<Entry>> fEntries;
};
