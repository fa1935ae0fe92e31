#pragma once
// Mixing words and texts into a 64-bit digest: one step for the host's object digests and for what the
// plug-in digests around them.

#include <cstdint>
#include <cstring>
#include <string_view>

inline void MixDigest(uint64_t& h, uint64_t w)
{
    h ^= w + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
}

// The bytes eight at a time, their count first.
inline void MixDigestBytes(uint64_t& h, const void* data, size_t size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    MixDigest(h, size);
    for (; size >= 8; p += 8, size -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        MixDigest(h, w);
    }
    uint64_t rest = 0;
    std::memcpy(&rest, p, size);
    MixDigest(h, rest);
}

inline void MixDigestText(uint64_t& h, std::string_view text) { MixDigestBytes(h, text.data(), text.size()); }
