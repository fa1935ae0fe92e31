#pragma once
// The drawing's object slots: indexed like a vector, but an element never moves, so a reference stays good
// while others are created. Elements live in chunks that double in size (the first holds 64), so a small
// drawing stays small and a large one costs a few dozen allocations instead of one per object; chunks of
// 2 MiB and more ask the kernel for huge pages, as first touching a large drawing's memory page by page
// costs as much as reading it.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace hostdoc {

template <class T>
class SlotStore {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
    SlotStore() = default;
    SlotStore(const SlotStore&) = delete;
    SlotStore& operator=(const SlotStore&) = delete;
    ~SlotStore() { Release(); }

    size_t size() const { return fSize; }
    bool empty() const { return fSize == 0; }

    T& operator[](size_t i) { return fChunks[ChunkOf(i)][i - StartOf(ChunkOf(i))]; }
    const T& operator[](size_t i) const { return fChunks[ChunkOf(i)][i - StartOf(ChunkOf(i))]; }

    template <class... Args>
    T& emplace_back(Args&&... args)
    {
        if (fSize == fCapacity)
            Grow();
        T* p = &(*this)[fSize];
        ::new (static_cast<void*>(p)) T(std::forward<Args>(args)...);
        ++fSize;
        return *p;
    }
    void push_back(T&& v) { emplace_back(std::move(v)); }

    void pop_back() { (*this)[--fSize].~T(); }

    template <class Store, class Value>
    class Iterator {
    public:
        Iterator(Store* s, size_t i) : fStore(s), fIndex(i) {}
        Value& operator*() const { return (*fStore)[fIndex]; }
        Value* operator->() const { return &(*fStore)[fIndex]; }
        Iterator& operator++()
        {
            ++fIndex;
            return *this;
        }
        bool operator==(const Iterator& o) const { return fIndex == o.fIndex; }

    private:
        Store* fStore;
        size_t fIndex;
    };
    using iterator = Iterator<SlotStore, T>;
    using const_iterator = Iterator<const SlotStore, const T>;
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, fSize}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, fSize}; }

    void resize(size_t n)
    {
        while (fSize > n)
            pop_back();
        while (fSize < n)
            emplace_back();
    }

private:
    static constexpr unsigned kFirstBits = 6;
    static constexpr size_t kMaxChunks = 64 - kFirstBits;
    static constexpr size_t kHugePage = size_t(2) << 20;

    // Chunk 0 holds slots [0, 64); chunk c > 0 holds [64 << (c - 1), 64 << c).
    static unsigned ChunkOf(size_t i) { return unsigned(std::bit_width(i >> kFirstBits)); }
    static size_t StartOf(unsigned c) { return c ? (size_t(1) << (kFirstBits - 1 + c)) : 0; }
    static size_t LengthOf(unsigned c) { return size_t(1) << (kFirstBits - 1 + (c ? c : 1)); }

    void Grow()
    {
        const unsigned c = fCount;
        const size_t bytes = LengthOf(c) * sizeof(T);
        if (bytes >= kHugePage) {
            void* p = ::operator new(bytes, std::align_val_t(kHugePage));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
            // Only advice: without huge pages the chunk works the same.
            ::madvise(p, bytes & ~(kHugePage - 1), MADV_HUGEPAGE);
#endif
            fChunks[c] = static_cast<T*>(p);
        } else {
            fChunks[c] = static_cast<T*>(::operator new(bytes));
        }
        ++fCount;
        fCapacity = StartOf(c) + LengthOf(c);
    }

    void Release()
    {
        resize(0);
        for (unsigned c = 0; c < fCount; ++c) {
            const size_t bytes = LengthOf(c) * sizeof(T);
            if (bytes >= kHugePage)
                ::operator delete(fChunks[c], std::align_val_t(kHugePage));
            else
                ::operator delete(fChunks[c]);
        }
        fCount = 0;
        fCapacity = 0;
    }

    T* fChunks[kMaxChunks] = {};
    unsigned fCount = 0;  // chunks allocated
    size_t fSize = 0;
    size_t fCapacity = 0;
};

}  // namespace hostdoc
