#pragma once
// Selection and object traversals (codes in sdk/MCObjectHandle.h, TraversalCode).

#include <cstdint>
#include <functional>
#include <vector>

#include "sdk/MCObjectHandle.h"

class IHostTraversal {
public:
    virtual ~IHostTraversal() = default;
    // Calls the visitor for each object the code reaches, in drawing order; a visitor answering true stops
    // the walk. Objects the visitor deletes are skipped when they were still ahead.
    virtual void Traverse(int16_t /*code*/, const std::function<bool(MCObjectHandle)>& /*visitor*/) {}
    virtual std::vector<MCObjectHandle> SelectedObjects() { return {}; }
    virtual void DeselectAll() {}
    // The host's "Select All": every object of the active layer, and nothing else, becomes selected.
    virtual void SelectAll() {}
    // A digest of everything the drawing stores of the object that its data could be made from: its own
    // values, its members and auxiliary objects, and what they refer to (definitions, formats, resources,
    // class names), and the containers it lies in; of the document header, its values and records without the
    // layers. Two equal digests of one object mean nothing of it
    // changed between them. False when the host keeps no such digest (a null object asks whether it does).
    virtual bool ContentDigest(MCObjectHandle /*object*/, uint64_t& /*digest*/) { return false; }
};
