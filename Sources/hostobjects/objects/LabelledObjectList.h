#pragma once
// Every drawing object whose cutting-list data carries a non-empty assignment text, with that text,
// collected once when the list is made.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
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
        void Forget();
        SharedWalk* fOuter = nullptr;
        TXString (*fReader)(const DataObject&) = nullptr;
        bool fWalked = false;
        std::vector<std::pair<MCObjectHandle, TXString>> fFound;
        // The objects of fFound: a deleted body is looked up here, not climbed from every entry.
        std::unordered_set<MCObjectHandle> fObjects;
    };
    // For a pass that changes objects on the way (the part layout adds workpieces and removes old output
    // layers): the open shared walks of this thread drop what they found, and the next list walks again.
    static void ForgetShared();
    // Before `container` is deleted: the open shared walks of this thread drop the objects inside it.
    static void ForgetSharedWithin(MCObjectHandle container);

    // For a pass that rebuilds one container on the way (a cabinet regenerated during the part layout):
    // while one is alive inside a shared walk, the lists made share a walk of their own; when it ends,
    // the open shared walks of this thread hold what the container holds then, in its place among the
    // rest, so the next list need not walk the whole drawing again. The rebuild must change nothing
    // outside the container.
    class RebuildWithin {
    public:
        explicit RebuildWithin(MCObjectHandle container);
        ~RebuildWithin();
        RebuildWithin(const RebuildWithin&) = delete;
        RebuildWithin& operator=(const RebuildWithin&) = delete;

    private:
        struct Place {
            SharedWalk* walk;
            bool found;   // the container held links before: `at` is where they stood
            size_t at;
            size_t size;  // the walk's links without the container's
        };
        MCObjectHandle fContainer;
        std::vector<Place> fPlaces;
        std::optional<SharedWalk> fInner;
    };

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
    // The container and everything below it (members of members), in drawing order.
    static std::vector<MCObjectHandle> Within(MCObjectHandle container);
    // The links one object carries.
    static void Collect(MCObjectHandle object, const AssignmentReader& reader,
                        std::vector<std::pair<MCObjectHandle, TXString>>& found);

    struct Entry {
        MCObjectHandle object;
        TXString text;
    };
    std::vector<std::unique_ptr<Entry>> fEntries;
};
