#include "formula/GenericScanner.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/text/ResourceStrings.h"
#include "core/text/SymbolTable.h"
#include "formula/FormulaScanner.h"

namespace {
bool IsLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
char Upper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }
}  // namespace

GenericScanner::GenericScanner(const char* text, int16_t stringCode, int16_t numberCode, int16_t endCode)
    : fStringCode(stringCode), fNumberCode(numberCode), fEndCode(endCode)
{
    SetText(text, nullptr);
}

void GenericScanner::Reset()
{
    fToken = 0;
    fNumber = 0;
    fCurrent = 0;
    fPosition = nullptr;
    fStart = nullptr;
    fPascal[0] = 0;
    fTokenText.Clear();
    fHit = -1;
    fQuotedLength = 0;
    SetTokenCache(false);
}

void GenericScanner::SetTokenCache(bool on)
{
    fCacheOn = on && fStart;
    fCache.clear();
    fCacheIndex.clear();
    fHit = -1;
    if (fCacheOn)
        fCacheIndex.assign(std::strlen(fStart) + 1, -1);
}

void GenericScanner::SetText(const char* text, const SymbolTable* table)
{
    fStart = text;
    fPosition = text ? text - 1 : nullptr;
    fCurrent = 0;
    fTable = table;
    SetTokenCache(false);
}

char GenericScanner::Advance()
{
    if (!fPosition)
        return 0;
    if (fPosition >= fStart && *fPosition == '\0')
        return 0;  // never past the end
    ++fPosition;
    fCurrent = *fPosition;
    return fCurrent;
}

void GenericScanner::SetPosition(const char* position)
{
    if (!fStart || !position)
        return;
    fPosition = position < fStart ? fStart : position;
    fCurrent = *fPosition;
}

void GenericScanner::SkipWhiteSpace()
{
    while (fCurrent == 9 || fCurrent == 10 || fCurrent == 13 || fCurrent == 32)
        Advance();
}

void GenericScanner::SetToken(int16_t code, std::string text)
{
    fToken = code;
    fHit = -1;
    const size_t n = std::min(text.size(), kPascalLength);
    fPascal[0] = static_cast<unsigned char>(n);
    std::memcpy(fPascal + 1, text.data(), n);
    fTokenText = TXString(std::move(text));
}

TXString GenericScanner::NumberText() const { return TXString::Formatted("%f", fNumber); }

TXString GenericScanner::TokenTextConverted() const
{
    TXString text = TokenText();
    ConvertTextToMacCharset(text);
    return text;
}

void GenericScanner::ReadNumber()
{
    bool framed = false;
    bool negative = false;
    if (fCurrent == '#') {
        framed = true;
        Advance();
    }
    if (fCurrent == '-') {
        negative = true;
        Advance();
    }
    std::string text;
    bool separator = false, exponent = false, hex = false, mark = false;
    for (;;) {
        const char c = Upper(fCurrent);
        bool take = false;
        if (IsDigit(c)) {
            take = true;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
            take = true;
        } else if (c == 'E' && !exponent) {
            exponent = true;
            take = true;
            if (fFrontCodeRules) {
                text += c;
                Advance();
                if (fCurrent == '-' || fCurrent == '+') {
                    text += fCurrent;
                    Advance();
                }
                continue;
            }
        } else if (c == 'X' && !hex) {
            hex = true;
            take = true;
        } else if (c == '\'' || c == '"') {
            mark = true;
            take = true;
        } else if ((c == ' ' || c == '/') && (mark || framed)) {
            take = true;
        } else if (hex && c >= 'A' && c <= 'F') {
            take = true;
        }
        if (!take)
            break;
        text += (c == ',') ? '.' : c;
        Advance();
    }
    if (framed && fCurrent == '#')
        Advance();
    double value = 0;
    if (hex) {
        const size_t x = text.find('X');
        for (size_t i = x + 1; i < text.size(); ++i) {
            const char c = text[i];
            int digit;
            if (IsDigit(c))
                digit = c - '0';
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                break;
            value = value * 16 + digit;
        }
    } else {
        value = std::strtod(text.c_str(), nullptr);
    }
    fNumber = negative ? -value : value;
    SetToken(fNumberCode, std::move(text));
}

int16_t GenericScanner::NextToken()
{
    fQuotedLength = 0;
    if (!fPosition) {
        SetToken(fEndCode, std::string());
        return fToken;
    }
    if (!fCacheOn || fPosition < fStart || size_t(fPosition - fStart) >= fCacheIndex.size())
        return ScanToken();
    const size_t offset = size_t(fPosition - fStart);
    if (const int32_t index = fCacheIndex[offset]; index >= 0) {
        const CachedToken& t = fCache[size_t(index)];
        fToken = t.code;
        fHit = index;
        if (t.number)  // a scan leaves the value of the last number for any other token
            fNumber = t.numberValue;
        fQuotedLength = t.quotedLength;
        fPosition = t.end;
        fCurrent = t.current;
        return fToken;
    }
    ScanToken();
    fCacheIndex[offset] = int32_t(fCache.size());
    fCache.push_back(CachedToken{fToken, fTokenText, fToken == fNumberCode, fNumber, fQuotedLength, fPosition, fCurrent,
                                 std::string(reinterpret_cast<const char*>(fPascal), size_t(fPascal[0]) + 1)});
    return fToken;
}

int16_t GenericScanner::ScanToken()
{
    SkipWhiteSpace();
    const char ch = fCurrent;
    const unsigned char uch = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\'') {
        std::string text;
        Advance();
        while (fCurrent != '\0' && fCurrent != ch) {
            if (fCurrent == '\\' && !fFrontCodeRules) {
                Advance();
                if (fCurrent == '\0') {
                    text += '\\';
                    break;
                }
                if (fCurrent == 'n')
                    text += '\n';
                else if (fCurrent == 'r')
                    text += '\r';
                else if (fCurrent == 't')
                    text += '\t';
                else {
                    text += '\\';
                    text += fCurrent;
                }
            } else {
                text += fCurrent;
            }
            Advance();
        }
        if (fCurrent == ch)
            Advance();
        fQuotedLength = text.size();
        SetToken(fStringCode, std::move(text));
    } else if (ch == '#' || ch == '-' || IsDigit(ch)) {
        ReadNumber();
    } else if (std::strchr("%&()*+,./:;=[]", ch) && ch != '\0') {
        std::string text(1, ch);
        const int16_t code = fTable ? fTable->Lookup(text) : 0;
        Advance();
        SetToken(code, std::move(text));
    } else if (ch == '<' || ch == '>') {
        std::string text(1, ch);
        Advance();
        if (fCurrent == '=' || (ch == '<' && fCurrent == '>')) {
            text += fCurrent;
            Advance();
        }
        const int16_t code = fTable ? fTable->Lookup(text) : 0;
        SetToken(code, std::move(text));
    } else if (IsLetter(ch) || uch == 0xA7 || IsUmlautByte(uch)) {
        std::string text(1, ch);
        Advance();
        while (text.size() < kMaxNameLength &&
               (IsLetter(fCurrent) || IsDigit(fCurrent) || fCurrent == '$' || fCurrent == '_' ||
                IsUmlautByte(static_cast<unsigned char>(fCurrent)))) {
            text += fCurrent;
            Advance();
        }
        const int16_t code = fTable ? fTable->Lookup(text) : 0;
        SetToken(code, std::move(text));
    } else if (ch == '\0') {
        SetToken(fEndCode, std::string());
    } else {
        SetToken(0, std::string(1, ch));
    }
    return fToken;
}

TXString GenericScanner::ReadTextUpToToken(int16_t code)
{
    const char* from = ReadStart();
    if (!from)
        return TXString();
    for (;;) {
        const int16_t token = NextToken();
        if (token == code)
            break;
        if (token == fEndCode || !fPosition || *ReadStart() == '\0')
            return TXString();
        if (token == 0)
            Advance();  // a character that starts no token is stepped over
    }
    size_t nameLength = 1;
    if (fTable) {
        if (const SymbolEntry* entry = fTable->FindById(code))
            nameLength = ::strnlen(entry->name, sizeof(entry->name));
    }
    const char* to = ReadStart();
    to = (static_cast<size_t>(to - from) >= nameLength) ? to - nameLength : from;
    return TXString(from, static_cast<size_t>(to - from));
}

void GenericScanner::SkipLine(TXString* line)
{
    std::string text;
    if (fPosition && fPosition < fStart)
        Advance();
    while (fPosition && fCurrent != '\0' && fCurrent != '\r' && fCurrent != '\n') {
        if (line)
            text += fCurrent;
        Advance();
    }
    if (line)
        *line = TXString(std::move(text));
}
