#pragma once
// A fixed list of at most ten listener references.

#include <array>
#include <cstddef>
#include <cstdint>

class ListenerSlots {
public:
    static constexpr int32_t kMaxSlots = 10;
    using Reference = void*;

    void Clear() { fCount = 0; }
    // Ignored once ten are stored.
    void Add(Reference reference);
    // The first equal slot goes; the later ones move forward.
    void Remove(Reference reference);
    int32_t GetCount() const { return fCount; }
    Reference Get(int32_t index) const { return fSlots[size_t(index)]; }

private:
    std::array<Reference, kMaxSlots> fSlots{};
    int32_t fCount = 0;
};
