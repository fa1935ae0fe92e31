#pragma once
// Every drawing object whose cutting-list data carries a non-empty assignment text, with that text,
// collected once when the list is made.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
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

    // While one is open on this thread, the lists made with one plain reader function walk the document
    // once and share what that walk found. For a pass that changes no object's cutting-list data, such as
    // the data tracker learning a drawing's cabinets one by one: each of them makes a list, and a walk of
    // the whole drawing for each cabinet made the pass grow with the square of the drawing.
    class SharedWalk {
    public:
        SharedWalk();
        ~SharedWalk();
        SharedWalk(const SharedWalk&) = delete;
        SharedWalk& operator=(const SharedWalk&) = delete;
        // Whether one is open on this thread (a walk opened inside it would hide what it found).
        static bool Open();

    private:
        friend class LabelledObjectList;
        SharedWalk* fOuter = nullptr;
        TXString (*fReader)(const DataObject&) = nullptr;
        bool fWalked = false;
        std::vector<std::pair<MCObjectHandle, TXString>> fFound;
    };
    // For a pass that changes objects on the way (the part layout adds workpieces and removes old output
    // layers): the open shared walks of this thread drop what they found, and the next list walks again.
    static void ForgetShared();
    // Before `container` is deleted: the open shared walks of this thread drop the objects inside it.
    static void ForgetSharedWithin(MCObjectHandle container);

    ~LabelledObjectList();
    LabelledObjectList(const LabelledObjectList&) = delete;
    LabelledObjectList& operator=(const LabelledObjectList&) = delete;

    int32_t GetCount() const { return int32_t(fEntries.size()); }
    // Null outside the list.
    MCObjectHandle GetObject(int32_t index) const;
    // Empty outside the list.
    TXString GetText(int32_t index) const;

private:
    void Walk(const AssignmentReader& reader);

    struct Entry {
        MCObjectHandle object;
        TXString text;
    };
    std::vector<std::unique_ptr<Entry>> fEntries;
};
