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

// The bytes eight at a time, their count first; a long run of them in four lanes side by side, so that a
// large record costs a quarter of one chain of steps.
inline void MixDigestBytes(uint64_t& h, const void* data, size_t size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    MixDigest(h, size);
    if (size >= 64) {
        uint64_t lanes[4] = {h, h ^ 0x243f6a8885a308d3ull, h ^ 0x13198a2e03707344ull, h ^ 0xa4093822299f31d0ull};
        for (; size >= 32; p += 32, size -= 32)
            for (int i = 0; i < 4; ++i) {
                uint64_t w;
                std::memcpy(&w, p + 8 * i, 8);
                // Each step is one-to-one in the lane: no later word can undo a changed one.
                lanes[i] = (lanes[i] ^ w) * 0x9e3779b97f4a7c15ull;
                lanes[i] ^= lanes[i] >> 29;
            }
        for (uint64_t lane : lanes)
            MixDigest(h, lane);
    }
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
