#pragma once
// Host memory: the partition the entry frame opens and the memory callbacks (selectors 503 and 504).

#include <cstddef>
#include <string_view>

class IHostMemory {
public:
    virtual ~IHostMemory() = default;
    // Opens (or finds) a named partition; false when the host has none.
    virtual bool OpenPartition(std::string_view /*name*/) { return false; }
    // Zero-filled block, or null.
    virtual void* Allocate(size_t /*bytes*/) { return nullptr; }
    virtual void Free(void* /*block*/) {}
};
