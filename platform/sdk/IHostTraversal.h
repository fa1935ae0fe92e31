#pragma once
// Selection and object traversals (codes in sdk/MCObjectHandle.h, TraversalCode).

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
};
