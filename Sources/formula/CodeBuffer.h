#pragma once
// A growable NUL-terminated text: the clipboard output of an export run collects its text here. Offsets
// count bytes from the start of the text.

#include <cstddef>
#include <cstdint>

class CodeBuffer {
public:
    static constexpr int32_t kInitialCapacity = 1024;

    CodeBuffer();
    explicit CodeBuffer(const char* text);
    virtual ~CodeBuffer();
    CodeBuffer(const CodeBuffer&) = delete;
    CodeBuffer& operator=(const CodeBuffer&) = delete;

    static CodeBuffer* Clone(const CodeBuffer& other);

    void Append(const char* text);
    void AppendChar(char ch);
    bool Replace(const char* searched, const char* replacement);
    // The replacement must not contain the searched text (it would never end); such a call replaces
    // nothing.
    void ReplaceAll(const char* searched, const char* replacement);
    int32_t Find(const char* text) const { return FindFrom(text, 0); }
    int32_t FindFrom(const char* text, int32_t start) const;
    int32_t FindChar(char ch, int32_t start) const;
    const char* GetText() const { return fText; }
    const char* GetTextAt(int32_t offset) const;
    // A malloc'ed copy of the bytes from..to (inclusive); null for a range outside the text.
    char* CopyRange(int32_t from, int32_t to) const;
    // A refused range gives an empty buffer.
    CodeBuffer* Mid(int32_t from, int32_t to) const;
    // Empty when the text does not occur at or after from.
    CodeBuffer* MidThrough(int32_t from, const char* text) const;
    CodeBuffer* MidToEnd(int32_t from) const { return Mid(from, fLength - 2); }
    char GetChar(int32_t offset) const;
    void SetChar(int32_t offset, char ch);
    void DeleteChar(int32_t offset);
    void NormalizeLineEnds();

    // Bytes in use with the terminating NUL, and bytes allocated.
    int32_t GetLength() const { return fLength; }
    int32_t GetCapacity() const { return fCapacity; }

private:
    // Room for at least needed bytes; the block doubles, so appending piece by piece stays linear.
    void Reserve(size_t needed);
    bool IsTextOffset(int32_t offset) const { return offset >= 0 && offset < fLength - 1; }

    char* fText = nullptr;
    int32_t fLength = 1;
    int32_t fCapacity = 0;
};

void DeleteCodeBuffer(CodeBuffer** buffer);
void FreeAndClear(char** text);
