/*
 * Holds a text in one malloc'ed block that grows on demand. The stored length counts the
 * terminating NUL, so an empty buffer has length 1 and the NUL sits at length minus one; the
 * editing methods keep this true. They reserve room before they write, and growing may move the
 * block, so pointers from GetText or GetTextAt hold only until the next change. Search methods
 * return byte offsets, with -1 for no hit, which the range methods turn into copies owned by the
 * caller.
 */
#include "formula/CodeBuffer.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

CodeBuffer::CodeBuffer()
{
    Reserve(kInitialCapacity);
    fText[0] = 0;
}

// Null counts as an empty text. The block is made to fit, so "abc" gets 4 bytes.
CodeBuffer::CodeBuffer(const char* text)
{
    const size_t n = text ? std::strlen(text) : 0;
    Reserve(n + 1);
    if (n)
        std::memcpy(fText, text, n);
    fText[n] = 0;
    fLength = static_cast<int32_t>(n + 1);
}

CodeBuffer::~CodeBuffer() { std::free(fText); }

CodeBuffer* CodeBuffer::Clone(const CodeBuffer& other) { return new CodeBuffer(other.GetText()); }

void CodeBuffer::Reserve(size_t needed)
{
    if (fText && needed <= static_cast<size_t>(fCapacity))
        return;
    // Lengths and offsets are 32-bit signed, so a larger block could not be described.
    if (needed > static_cast<size_t>(INT32_MAX))
        throw std::bad_alloc();
    size_t capacity = fCapacity > 0 ? static_cast<size_t>(fCapacity) : 0;
    if (capacity == 0)
        capacity = needed;
    // From 4 bytes, a need of 9 gives 16. Above half the limit doubling would overflow, so the
    // exact need is taken.
    while (capacity < needed)
        capacity = capacity > static_cast<size_t>(INT32_MAX) / 2 ? needed : capacity * 2;
    // The result goes into its own pointer first: when realloc fails, the old block is still held
    // by the buffer and gets freed by the destructor.
    char* grown = static_cast<char*>(std::realloc(fText, capacity));
    if (!grown)
        throw std::bad_alloc();
    fText = grown;
    fCapacity = static_cast<int32_t>(capacity);
}

void CodeBuffer::Append(const char* text)
{
    if (!text)
        return;
    const size_t n = std::strlen(text);
    Reserve(static_cast<size_t>(fLength) + n);
    // Starts on the old NUL and copies the new one along. With "ab" (length 3), adding "cd" writes
    // at offset 2 and gives length 5.
    std::memcpy(fText + fLength - 1, text, n + 1);
    fLength += static_cast<int32_t>(n);
}

void CodeBuffer::AppendChar(char ch)
{
    Reserve(static_cast<size_t>(fLength) + 1);
    fText[fLength - 1] = ch;
    fText[fLength] = 0;
    ++fLength;
}

// Replaces the first occurrence only. In "abcd", "bc" by "xyz" moves the 2 tail bytes, "d" and the
// NUL, from offset 3 to 4, and the length goes from 5 to 6. A null replacement deletes.
bool CodeBuffer::Replace(const char* searched, const char* replacement)
{
    if (!searched || !*searched)
        return false;
    const int32_t at = Find(searched);
    if (at < 0)
        return false;
    const size_t s = std::strlen(searched);
    const size_t r = replacement ? std::strlen(replacement) : 0;
    const size_t newLength = static_cast<size_t>(fLength) + r - s;
    Reserve(newLength);
    // The tail through the NUL moves to its new place; memmove copes with the overlap either way.
    std::memmove(fText + at + r, fText + at + s, static_cast<size_t>(fLength) - static_cast<size_t>(at) - s);
    if (r)
        std::memcpy(fText + at, replacement, r);
    fLength = static_cast<int32_t>(newLength);
    return true;
}

void CodeBuffer::ReplaceAll(const char* searched, const char* replacement)
{
    if (!searched || !*searched || (replacement && std::strstr(replacement, searched)))
        return;
    // Each round searches from the start again, so a match formed by joining is replaced too:
    // removing "ab" from "aabb" leaves "ab", then nothing.
    while (Replace(searched, replacement)) {
    }
}

int32_t CodeBuffer::FindFrom(const char* text, int32_t start) const
{
    if (!text || start < 0 || start >= fLength)
        return -1;
    const char* hit = std::strstr(fText + start, text);
    return hit ? static_cast<int32_t>(hit - fText) : -1;
}

int32_t CodeBuffer::FindChar(char ch, int32_t start) const
{
    // strchr would find the terminator when asked for 0, so that character is refused.
    if (start < 0 || start >= fLength || ch == 0)
        return -1;
    const char* hit = std::strchr(fText + start, ch);
    return hit ? static_cast<int32_t>(hit - fText) : -1;
}

const char* CodeBuffer::GetTextAt(int32_t offset) const
{
    return offset >= 0 && offset < fLength ? fText + offset : nullptr;
}

char* CodeBuffer::CopyRange(int32_t from, int32_t to) const
{
    if (from < 0 || from >= fLength || to >= fLength || to < from)
        return nullptr;
    const size_t n = static_cast<size_t>(to - from) + 1;
    // Taken from malloc, so the caller releases it with free or FreeAndClear, not with delete.
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, fText + from, n);
    copy[n] = 0;
    return copy;
}

CodeBuffer* CodeBuffer::Mid(int32_t from, int32_t to) const
{
    char* range = CopyRange(from, to);
    CodeBuffer* result = new CodeBuffer(range ? range : "");
    std::free(range);
    return result;
}

// The result includes the searched text: in "a[b]c", from 1 through "]" gives "[b]".
CodeBuffer* CodeBuffer::MidThrough(int32_t from, const char* text) const
{
    const int32_t at = FindFrom(text, from);
    if (at < 0 || !text || !*text)
        return new CodeBuffer("");
    return Mid(from, at + static_cast<int32_t>(std::strlen(text)) - 1);
}

char CodeBuffer::GetChar(int32_t offset) const { return offset >= 0 && offset < fLength ? fText[offset] : 0; }

void CodeBuffer::SetChar(int32_t offset, char ch)
{
    // The NUL stays: a character set there would run the text into the free block.
    if (IsTextOffset(offset) && ch != 0)
        fText[offset] = ch;
}

void CodeBuffer::DeleteChar(int32_t offset)
{
    if (!IsTextOffset(offset))
        return;
    // The bytes moved include the NUL, so the text stays terminated.
    std::memmove(fText + offset, fText + offset + 1, static_cast<size_t>(fLength - offset - 1));
    --fLength;
}

// Adds a line feed after a carriage return that has none, also at the end of the text, where the
// next byte is the NUL. Existing pairs and single line feeds stay as they are.
void CodeBuffer::NormalizeLineEnds()
{
    std::string out;
    out.reserve(static_cast<size_t>(fLength) + 16);
    for (int32_t i = 0; i < fLength - 1; ++i) {
        out += fText[i];
        if (fText[i] == '\r' && fText[i + 1] != '\n')
            out += '\n';
    }
    Reserve(out.size() + 1);
    std::memcpy(fText, out.c_str(), out.size() + 1);
    fLength = static_cast<int32_t>(out.size() + 1);
}

// Clears the caller's pointer as well, so a second call does nothing.
void DeleteCodeBuffer(CodeBuffer** buffer)
{
    if (buffer && *buffer) {
        delete *buffer;
        *buffer = nullptr;
    }
}

void FreeAndClear(char** text)
{
    if (text && *text) {
        std::free(*text);
        *text = nullptr;
    }
}
