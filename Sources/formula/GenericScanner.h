#pragma once
// The tokenizer shared by the loop headers of machine templates, the export templates and the front
// code. Reads the owner's NUL-terminated text in place; the owner gives the keyword table and the codes
// of quoted texts, numbers and the end.

#include <cstdint>
#include <string>
#include <deque>
#include <vector>

#include "sdk/TXString.h"

class SymbolTable;

class GenericScanner {
public:
    static constexpr size_t kMaxNameLength = 30;
    static constexpr size_t kPascalLength = 255;

    GenericScanner() = default;
    GenericScanner(const char* text, int16_t stringCode, int16_t numberCode, int16_t endCode);
    virtual ~GenericScanner() = default;

    void Reset();
    // The read position stands before the first character: call Advance once before the first token.
    void SetText(const char* text, const SymbolTable* table);
    void SetStringCode(int16_t code) { fStringCode = code; }
    void SetNumberCode(int16_t code) { fNumberCode = code; }
    void SetEndCode(int16_t code) { fEndCode = code; }
    // Front code: quoted texts are taken literally (no backslash escapes) and a number takes a sign
    // after its exponent mark.
    void SetFrontCodeRules(bool on) { fFrontCodeRules = on; }

    char Advance();
    const char* GetPosition() const { return fPosition; }
    // The character at the new position becomes current.
    void SetPosition(const char* position);
    const char* GetText() const { return fStart; }
    void SkipWhiteSpace();
    int16_t NextToken();
    // For texts read over and over (an export's code per part): each token is read once and then
    // taken from a cache by its position. The text must stay unchanged while the cache is on;
    // turning it off or giving a new text empties it.
    void SetTokenCache(bool on);
    int16_t CurrentToken() const { return fToken; }
    double NumberValue() const { return fNumber; }
    TXString NumberText() const;
    // Length byte, then at most 255 bytes of the token text.
    const unsigned char* PascalToken() const
    {
        return fHit >= 0 ? reinterpret_cast<const unsigned char*>(fCache[size_t(fHit)].pascal.data()) : fPascal;
    }
    // The whole token: a quoted text or a number of any length is kept.
    const TXString& TokenText() const { return fHit >= 0 ? fCache[size_t(fHit)].text : fTokenText; }
    TXString TokenTextConverted() const;
    size_t QuotedLength() const { return fQuotedLength; }
    TXString ReadTextUpToToken(int16_t code);
    // The characters up to the next CR or LF, which stays unread; into line when one is given.
    void SkipLine(TXString* line);

protected:
    char Current() const { return fCurrent; }
    const SymbolTable* Table() const { return fTable; }
    // The read position, clamped to the start of the text before the first Advance.
    const char* ReadStart() const { return fPosition && fPosition >= fStart ? fPosition : fStart; }

private:
    void SetToken(int16_t code, std::string text);
    int16_t ScanToken();
    void ReadNumber();

    int16_t fToken = 0;
    unsigned char fPascal[kPascalLength + 1] = {};
    TXString fTokenText;
    size_t fQuotedLength = 0;
    double fNumber = 0;
    char fCurrent = 0;
    const char* fPosition = nullptr;
    const char* fStart = nullptr;
    const SymbolTable* fTable = nullptr;
    int16_t fStringCode = 0;
    int16_t fNumberCode = 0;
    int16_t fEndCode = 0;
    bool fFrontCodeRules = false;
    struct CachedToken {
        int16_t code;
        TXString text;
        bool number;
        double numberValue;
        size_t quotedLength;
        const char* end;
        char current;
        std::string pascal;  // length byte, then at most 255 bytes
    };
    bool fCacheOn = false;
    std::vector<int32_t> fCacheIndex;  // by offset in the text: index in fCache, or -1
    std::deque<CachedToken> fCache;  // a deque: a token text handed out stays where it is
    int32_t fHit = -1;  // the current token is this cached one
};
