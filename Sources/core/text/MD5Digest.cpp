#include "core/text/MD5Digest.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "sdk/IHost.h"
#include "sdk/IRawFile.h"

namespace {

constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                            5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                            4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                            6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

inline uint32_t RotateLeft(uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

struct F { static uint32_t Of(uint32_t x, uint32_t y, uint32_t z) { return z ^ (x & (y ^ z)); } };
struct G { static uint32_t Of(uint32_t x, uint32_t y, uint32_t z) { return y ^ (z & (x ^ y)); } };
struct H { static uint32_t Of(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; } };
struct I { static uint32_t Of(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); } };

template <class Round>
inline void Step(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t input, int shift)
{
    a = b + RotateLeft(a + Round::Of(b, c, d) + input, shift);
}

// The 64 steps written out: the registers rotate by naming, not by moves.
void Transform(uint32_t state[4], const uint8_t block[64])
{
    uint32_t m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 | uint32_t(block[i * 4 + 2]) << 16 |
               uint32_t(block[i * 4 + 3]) << 24;
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    Step<F>(a, b, c, d, m[0] + kSine[0], kShift[0]);
    Step<F>(d, a, b, c, m[1] + kSine[1], kShift[1]);
    Step<F>(c, d, a, b, m[2] + kSine[2], kShift[2]);
    Step<F>(b, c, d, a, m[3] + kSine[3], kShift[3]);
    Step<F>(a, b, c, d, m[4] + kSine[4], kShift[4]);
    Step<F>(d, a, b, c, m[5] + kSine[5], kShift[5]);
    Step<F>(c, d, a, b, m[6] + kSine[6], kShift[6]);
    Step<F>(b, c, d, a, m[7] + kSine[7], kShift[7]);
    Step<F>(a, b, c, d, m[8] + kSine[8], kShift[8]);
    Step<F>(d, a, b, c, m[9] + kSine[9], kShift[9]);
    Step<F>(c, d, a, b, m[10] + kSine[10], kShift[10]);
    Step<F>(b, c, d, a, m[11] + kSine[11], kShift[11]);
    Step<F>(a, b, c, d, m[12] + kSine[12], kShift[12]);
    Step<F>(d, a, b, c, m[13] + kSine[13], kShift[13]);
    Step<F>(c, d, a, b, m[14] + kSine[14], kShift[14]);
    Step<F>(b, c, d, a, m[15] + kSine[15], kShift[15]);
    Step<G>(a, b, c, d, m[1] + kSine[16], kShift[16]);
    Step<G>(d, a, b, c, m[6] + kSine[17], kShift[17]);
    Step<G>(c, d, a, b, m[11] + kSine[18], kShift[18]);
    Step<G>(b, c, d, a, m[0] + kSine[19], kShift[19]);
    Step<G>(a, b, c, d, m[5] + kSine[20], kShift[20]);
    Step<G>(d, a, b, c, m[10] + kSine[21], kShift[21]);
    Step<G>(c, d, a, b, m[15] + kSine[22], kShift[22]);
    Step<G>(b, c, d, a, m[4] + kSine[23], kShift[23]);
    Step<G>(a, b, c, d, m[9] + kSine[24], kShift[24]);
    Step<G>(d, a, b, c, m[14] + kSine[25], kShift[25]);
    Step<G>(c, d, a, b, m[3] + kSine[26], kShift[26]);
    Step<G>(b, c, d, a, m[8] + kSine[27], kShift[27]);
    Step<G>(a, b, c, d, m[13] + kSine[28], kShift[28]);
    Step<G>(d, a, b, c, m[2] + kSine[29], kShift[29]);
    Step<G>(c, d, a, b, m[7] + kSine[30], kShift[30]);
    Step<G>(b, c, d, a, m[12] + kSine[31], kShift[31]);
    Step<H>(a, b, c, d, m[5] + kSine[32], kShift[32]);
    Step<H>(d, a, b, c, m[8] + kSine[33], kShift[33]);
    Step<H>(c, d, a, b, m[11] + kSine[34], kShift[34]);
    Step<H>(b, c, d, a, m[14] + kSine[35], kShift[35]);
    Step<H>(a, b, c, d, m[1] + kSine[36], kShift[36]);
    Step<H>(d, a, b, c, m[4] + kSine[37], kShift[37]);
    Step<H>(c, d, a, b, m[7] + kSine[38], kShift[38]);
    Step<H>(b, c, d, a, m[10] + kSine[39], kShift[39]);
    Step<H>(a, b, c, d, m[13] + kSine[40], kShift[40]);
    Step<H>(d, a, b, c, m[0] + kSine[41], kShift[41]);
    Step<H>(c, d, a, b, m[3] + kSine[42], kShift[42]);
    Step<H>(b, c, d, a, m[6] + kSine[43], kShift[43]);
    Step<H>(a, b, c, d, m[9] + kSine[44], kShift[44]);
    Step<H>(d, a, b, c, m[12] + kSine[45], kShift[45]);
    Step<H>(c, d, a, b, m[15] + kSine[46], kShift[46]);
    Step<H>(b, c, d, a, m[2] + kSine[47], kShift[47]);
    Step<I>(a, b, c, d, m[0] + kSine[48], kShift[48]);
    Step<I>(d, a, b, c, m[7] + kSine[49], kShift[49]);
    Step<I>(c, d, a, b, m[14] + kSine[50], kShift[50]);
    Step<I>(b, c, d, a, m[5] + kSine[51], kShift[51]);
    Step<I>(a, b, c, d, m[12] + kSine[52], kShift[52]);
    Step<I>(d, a, b, c, m[3] + kSine[53], kShift[53]);
    Step<I>(c, d, a, b, m[10] + kSine[54], kShift[54]);
    Step<I>(b, c, d, a, m[1] + kSine[55], kShift[55]);
    Step<I>(a, b, c, d, m[8] + kSine[56], kShift[56]);
    Step<I>(d, a, b, c, m[15] + kSine[57], kShift[57]);
    Step<I>(c, d, a, b, m[6] + kSine[58], kShift[58]);
    Step<I>(b, c, d, a, m[13] + kSine[59], kShift[59]);
    Step<I>(a, b, c, d, m[4] + kSine[60], kShift[60]);
    Step<I>(d, a, b, c, m[11] + kSine[61], kShift[61]);
    Step<I>(c, d, a, b, m[2] + kSine[62], kShift[62]);
    Step<I>(b, c, d, a, m[9] + kSine[63], kShift[63]);
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

constexpr size_t kFileBlock = 1024;

}  // namespace

void MD5Init(MD5Context& context)
{
    context = MD5Context();
    context.state[0] = 0x67452301;
    context.state[1] = 0xefcdab89;
    context.state[2] = 0x98badcfe;
    context.state[3] = 0x10325476;
}

void MD5Update(MD5Context& context, const void* bytes, size_t length)
{
    const auto* input = static_cast<const uint8_t*>(bytes);
    size_t used = (context.count[0] >> 3) & 63;
    const uint64_t bits = (uint64_t(context.count[1]) << 32 | context.count[0]) + uint64_t(length) * 8;
    context.count[0] = uint32_t(bits);
    context.count[1] = uint32_t(bits >> 32);
    if (used) {
        const size_t take = std::min(length, 64 - used);
        std::memcpy(context.buffer + used, input, take);
        input += take;
        length -= take;
        if (used + take < 64)
            return;
        Transform(context.state, context.buffer);
    }
    for (; length >= 64; input += 64, length -= 64)
        Transform(context.state, input);
    std::memcpy(context.buffer, input, length);
}

void MD5Final(MD5Context& context)
{
    uint8_t length[8];
    for (int i = 0; i < 4; ++i) {
        length[i] = uint8_t(context.count[0] >> (8 * i));
        length[i + 4] = uint8_t(context.count[1] >> (8 * i));
    }
    const size_t used = (context.count[0] >> 3) & 63;
    static const uint8_t padding[64] = {0x80};
    MD5Update(context, padding, used < 56 ? 56 - used : 120 - used);
    MD5Update(context, length, 8);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            context.digest[i * 4 + j] = uint8_t(context.state[i] >> (8 * j));
}

void AppendDigestHex(const uint8_t digest[16], TXString& out)
{
    static const char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
}

TXString MD5HexDigest(const TXString& text)
{
    MD5Context context;
    MD5Init(context);
    MD5Update(context, text.c_str(), std::strlen(text.c_str()));
    MD5Final(context);
    TXString hex;
    AppendDigestHex(context.digest, hex);
    return hex;
}

TXString MD5FileDigest(const IFileIdentifier& file)
{
    auto raw = QueryHostInterface<IRawFile>();
    if (!raw || raw->Open(file, ERawFileMode::Read) != 0)
        return TXString();
    MD5Context context;
    MD5Init(context);
    const int64_t size = raw->GetSize();
    std::string block;
    for (int64_t at = 0; at < size;) {
        const size_t want = size_t(std::min<int64_t>(int64_t(kFileBlock), size - at));
        const size_t got = raw->Read(at, want, block);
        if (got == 0)
            break;
        MD5Update(context, block.data(), got);
        at += int64_t(got);
    }
    MD5Final(context);
    raw->Close();
    TXString hex;
    AppendDigestHex(context.digest, hex);
    return hex;
}
