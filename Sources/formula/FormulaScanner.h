#pragma once
// The lexical layer of the formula language: reads the caller's NUL-terminated text in place and
// delivers one token at a time.

#include <cstdint>

#include "sdk/TXString.h"

class SymbolTable;

class FormulaScanner {
public:
    FormulaScanner() = default;
    FormulaScanner(const char* text, int16_t stringCode, int16_t numberCode, int16_t endCode);

    // The read position stands before the first character: call Advance once before NextToken.
    void SetText(const char* text, const SymbolTable* table);
    void SetStringCode(int16_t code) { fStringCode = code; }
    void SetNumberCode(int16_t code) { fNumberCode = code; }
    void SetEndCode(int16_t code) { fEndCode = code; }
    void Reset();

    void Advance();
    int16_t NextToken();
    int16_t CurrentToken() const { return fToken; }
    const TXString& TokenText() const { return fTokenText; }
    double NumberValue() const { return fNumber; }
    const char* GetText() const { return fStart; }
    const char* GetPosition() const { return fPosition; }

private:
    int16_t Lookup(const TXString& name) const;

    int16_t fToken = 0;
    TXString fTokenText;
    double fNumber = 0;
    char fCurrent = 0;
    const char* fPosition = nullptr;
    const char* fStart = nullptr;
    const SymbolTable* fTable = nullptr;
    int16_t fStringCode = 0;
    int16_t fNumberCode = 0;
    int16_t fEndCode = 0;
};

// Letters that start or continue a name: the six German umlauts in the Windows Latin-1 code page.
inline bool IsUmlautByte(unsigned char ch)
{
    return ch == 0xC4 || ch == 0xD6 || ch == 0xDC || ch == 0xE4 || ch == 0xF6 || ch == 0xFC;
}
