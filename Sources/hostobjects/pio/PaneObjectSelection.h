#pragma once
// The objects an object info pane works on: the pane's own object, or the objects selected with it
// when the pane edits several at once.

#include <array>
#include <cstdint>

#include "hostobjects/objects/VWObjectList.h"

// The two objects a pane event names: the one the event is for and the one the pane shows.
struct PaneEventObjects {
    MCObjectHandle eventObject = nullptr;
    MCObjectHandle paneObject = nullptr;
};

class PaneObjectSelection {
public:
    using Flags = std::array<uint8_t, 6>;
    // Flag 1: the pane works on several objects; flag 2 overrides it (the pane's own object only).
    static constexpr size_t kSeveralObjects = 0;
    static constexpr size_t kOwnObjectOnly = 1;

    // Keeps the handle and the flags the host gave with it, and the selection as it is now.
    void SetObjects(const VWObjectHandle& pane, const Flags& flags);
    // The flags stay.
    void Reset();

    void CollectInto(VWObjectList& objects) const;
    // An event naming one object twice is about that object alone.
    void CollectForEvent(VWObjectList& objects, const PaneEventObjects& event) const;
    bool HasObjects() const { return fPane.IsSet() || !fObjects.IsEmpty(); }
    bool UsesList() const { return fFlags[kSeveralObjects] && !fFlags[kOwnObjectOnly]; }

private:
    VWObjectList fObjects;
    VWObjectHandle fPane;
    Flags fFlags{};
};
