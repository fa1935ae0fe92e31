#pragma once
// One key/value text file held in memory: keyed lookups ("key:value" lines, key at a line start, case
// ignored, first line wins), umlaut fallbacks, in-memory edits and line iteration.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/TXString.h"

class BasicParser {
public:
    // Longest value of the result buffers and the getters (a 256-byte buffer).
    static constexpr size_t kMaxValue = 255;
    // Longest search text (prefix + key + ":").
    static constexpr size_t kMaxSearchText = 259;
    // Room an in-memory edit may add to the text.
    static constexpr size_t kSpareBytes = 16384;

    BasicParser() = default;
    virtual ~BasicParser() = default;
    BasicParser(const BasicParser&) = delete;
    BasicParser& operator=(const BasicParser&) = delete;

    // 0 or -1.
    int32_t Open(const TXString& path);
    int32_t ReadFile(const TXString& path);
    int32_t Reload();
    bool IsLoaded() const { return fLoaded; }

    // Plain lookup, no fallbacks. The value runs to the line end (stopAtLineEnd) or to the end of the
    // text, cut to maxLength characters.
    bool FindValue(const TXString& key, TXString& out, bool stopAtLineEnd = true, const TXString& prefix = TXString(),
                   size_t maxLength = kMaxValue);
    // FindValue, then the umlaut key, then the umlaut key in the host character set.
    TXString& GetValue(const TXString& key, TXString& out, bool stopAtLineEnd = true, size_t maxLength = kMaxValue);
    bool HasKey(const TXString& key);
    // The value in one of the two result buffers; valid until the next lookup into the same buffer.
    const char* GetValuePtr(const TXString& key, bool withFallbacks);
    TXString& GetValueInto(const TXString& key, TXString& out, bool withFallbacks);
    char GetFirstChar(const TXString& key);
    char GetFirstCharDefault(const TXString& key, const TXString& defaultText);
    static TXString MakeUmlautKey(const TXString& key);

    // Edits the text in memory; 0 or -1 (nothing loaded, or the text would outgrow its spare room).
    int32_t SetValue(const TXString& key, const TXString& value);
    // Replaces the existing file at the stored path with the text; -1 (noted in the run log, the file as it
    // was) when it cannot.
    int32_t Save();

    int32_t CountLines();
    int32_t GetLineWidth() { CountLines(); return fLineWidth; }
    bool BuildLineTable();
    bool BuildSortedIndex();
    void SetUseIndex(bool use) { fUseIndex = use; }
    // The n-th line (from 0) that does not start with "#".
    bool GetLineAt(int32_t n, TXString& out);

    void Rewind();
    bool ReadLine(TXString& out);
    bool AtEnd() const;
    int32_t GetLineNumber() const { return fLineNumber; }

    // The text as loaded (or the line table once built).
    const std::string& GetText() const { return fText; }
    TXString GetPath() const { return fPath; }
    size_t GetTextLength() const { return fText.size(); }

    static bool IsBlankOrComment(const char* line);
    static bool IsNotComment(const char* line);
    static void RemoveQuotes(TXString& text);

protected:
    bool fAlertOnFailure = true;

private:
    void DropText();
    bool FindInSlots(const std::string& search, TXString& out, size_t maxLength);
    bool ScanText(const std::string& search, TXString& out, bool stopAtLineEnd, size_t maxLength);

    std::string fFirstResult;
    std::string fSecondResult;
    size_t fCursor = 0;
    bool fCursorSet = false;
    bool fAtEnd = true;
    int32_t fLineNumber = 0;
    int32_t fLineCount = -1;
    int32_t fLineWidth = -1;
    bool fLineTable = false;
    bool fSortedIndex = false;
    bool fLoaded = false;
    std::string fText;
    size_t fCapacity = 0;  // bytes read + spare room
    std::vector<std::string> fSlots;
    TXString fPath;
    bool fUseIndex = false;
};
