#include "core/text/PascalStrings.h"

#include <algorithm>
#include <cstring>

unsigned char* CopyPascalString(unsigned char* dst, const unsigned char* src)
{
    std::memmove(dst, src, static_cast<size_t>(src[0]) + 1);
    return dst;
}

unsigned char* CopyPascalStringBounded(unsigned char* dst, const unsigned char* src, int16_t maximum)
{
    size_t count = maximum < 0 ? 0 : std::min<size_t>(src[0], static_cast<size_t>(maximum));
    std::memmove(dst + 1, src + 1, count);
    dst[0] = static_cast<unsigned char>(count);
    return dst;
}

unsigned char* AppendPascalString(unsigned char* dst, const unsigned char* src)
{
    size_t count = std::min<size_t>(src[0], 255u - dst[0]);
    std::memmove(dst + 1 + dst[0], src + 1, count);
    dst[0] = static_cast<unsigned char>(dst[0] + count);
    return dst;
}

unsigned char* AppendPascalCount(unsigned char* dst, const unsigned char* src, size_t count)
{
    size_t n = std::min<size_t>(src[0], count);
    std::memmove(dst + 1 + dst[0], src + 1, n);
    dst[0] = static_cast<unsigned char>(dst[0] + n);
    return dst;
}

int ComparePascalStrings(const unsigned char* a, const unsigned char* b)
{
    size_t common = std::min(a[0], b[0]);
    for (size_t i = 1; i <= common; ++i) {
        if (a[i] > b[i])
            return 1;
        if (a[i] < b[i])
            return -1;
    }
    return static_cast<int>(a[0]) - static_cast<int>(b[0]);
}

int ComparePascalToCString(const unsigned char* a, const char* b)
{
    unsigned char converted[256];
    CopyCString255(converted, b);
    return ComparePascalStrings(a, converted);
}

char* PascalToCString(char* dst, const unsigned char* src)
{
    size_t n = src[0] == 255 ? 0 : src[0];
    std::memmove(dst, src + 1, n);
    dst[n] = '\0';
    return dst;
}

char* PascalToCStringBounded(char* dst, const unsigned char* src, size_t bufferSize)
{
    if (bufferSize == 0)
        return dst;
    size_t n = src[0] < bufferSize ? src[0] : bufferSize - 1;
    std::memmove(dst, src + 1, n);
    dst[n] = '\0';
    return dst;
}

unsigned char* CopyCString255(unsigned char* dst, const char* src)
{
    size_t n = src ? strnlen(src, 255) : 0;
    if (n > 0)
        std::memmove(dst + 1, src, n);
    dst[0] = static_cast<unsigned char>(n);
    return dst;
}

unsigned char* CToPascalStringBounded(unsigned char* dst, const char* src, size_t maximum)
{
    size_t n = src ? std::min(std::strlen(src), maximum % 256) : 0;
    if (n > 0)
        std::memmove(dst + 1, src, n);
    dst[0] = static_cast<unsigned char>(n);
    return dst;
}

char* PascalToCStringInPlace(unsigned char* buffer)
{
    size_t n = buffer[0];
    std::memmove(buffer, buffer + 1, n);
    buffer[n] = '\0';
    return reinterpret_cast<char*>(buffer);
}

unsigned char* CToPascalStringInPlace(char* buffer)
{
    size_t n = strnlen(buffer, 255);
    std::memmove(buffer + 1, buffer, n);
    auto* out = reinterpret_cast<unsigned char*>(buffer);
    out[0] = static_cast<unsigned char>(n);
    return out;
}

void PascalToUpper(unsigned char* buffer)
{
    for (size_t i = 1; i <= buffer[0]; ++i)
        if (buffer[i] >= 'a' && buffer[i] <= 'z')
            buffer[i] = static_cast<unsigned char>(buffer[i] - 'a' + 'A');
}

void PascalToLower(unsigned char* buffer)
{
    for (size_t i = 1; i <= buffer[0]; ++i)
        if (buffer[i] >= 'A' && buffer[i] <= 'Z')
            buffer[i] = static_cast<unsigned char>(buffer[i] - 'A' + 'a');
}

void PascalCapitalize(unsigned char* buffer)
{
    PascalToLower(buffer);
    if (buffer[0] > 0 && buffer[1] >= 'a' && buffer[1] <= 'z')
        buffer[1] = static_cast<unsigned char>(buffer[1] - 'a' + 'A');
}

char* CopyCString(char* dst, const char* src, size_t bufferSize)
{
    if (!dst || bufferSize == 0)
        return dst;
    if (!src) {
        dst[0] = '\0';
        return dst;
    }
    size_t n = strnlen(src, bufferSize);
    if (n >= bufferSize) {
        std::memmove(dst, src, bufferSize - 1);
        dst[bufferSize - 1] = '\0';
    } else {
        std::memmove(dst, src, n + 1);
    }
    return dst;
}

char* CopyCStringField(char* dst, const char* src, size_t fieldSize)
{
    CopyCString(dst, src, fieldSize);
    if (dst && fieldSize > 0) {
        const size_t n = std::strlen(dst);
        std::memset(dst + n, 0, fieldSize - n);
    }
    return dst;
}

char* AppendChar(char* dst, char ch)
{
    size_t n = std::strlen(dst);
    dst[n] = ch;
    dst[n + 1] = '\0';
    return dst;
}
