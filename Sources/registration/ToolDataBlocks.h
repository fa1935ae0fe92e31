#pragma once
// The data blocks a tool made in the host's memory and has not disposed of yet. A dispose takes a block
// down once (a second one for the same block does nothing), and an event with a block the tool does not
// hold (the host's memory request failed, or the block is gone) does nothing.

#include <set>

class ToolDataBlocks {
public:
    void Made(void* block)
    {
        if (block)
            fLive.insert(block);
    }
    bool Holds(void* block) const { return block && fLive.count(block) > 0; }
    // True once per made block: the caller takes it down then.
    bool Release(void* block) { return block && fLive.erase(block) > 0; }

private:
    std::set<void*> fLive;
};
