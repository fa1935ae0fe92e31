/*
 * Cuts a formula text into tokens, always holding the first unread character in fCurrent.
 * NextToken skips blanks, picks the kind of token from that character and leaves fCurrent just
 * behind the token. Texts and numbers return the codes the caller has set, while signs and names
 * get theirs from the symbol table. The order of calls is SetText, one Advance, then NextToken for
 * each token; the token's text or number must be read before the next token replaces it.
 */
#include "formula/FormulaScanner.h"

#include <cstdlib>
#include <string>

#include "core/text/SymbolTable.h"

namespace {
bool IsAsciiLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
}  // namespace

// Attaches no symbol table, so Lookup gives 0 for signs and names until SetText supplies one.
FormulaScanner::FormulaScanner(const char* text, int16_t stringCode, int16_t numberCode, int16_t endCode)
    : fStringCode(stringCode), fNumberCode(numberCode), fEndCode(endCode)
{
    fStart = text;
    fPosition = text ? text - 1 : nullptr;
}

void FormulaScanner::SetText(const char* text, const SymbolTable* table)
{
    fStart = text;
    // Before the first character; Advance never reads there.
    fPosition = text ? text - 1 : nullptr;
    fTable = table;
    fCurrent = 0;
}

// Keeps the table and the three codes. The null position makes NextToken return the end code until
// SetText is called again.
void FormulaScanner::Reset()
{
    fToken = 0;
    fCurrent = 0;
    fNumber = 0;
    fPosition = nullptr;
    fStart = nullptr;
}

void FormulaScanner::Advance()
{
    if (!fPosition)
        return;
    // Never step past the terminating NUL.
    if (fPosition >= fStart && *fPosition == '\0')
        return;
    ++fPosition;
    fCurrent = *fPosition;
}

int16_t FormulaScanner::Lookup(const TXString& name) const
{
    return fTable ? fTable->Lookup(name.view()) : 0;
}

int16_t FormulaScanner::NextToken()
{
    // Covers a null text and a missing first Advance: the position still lies before the text, and
    // fCurrent holds nothing read from it.
    if (!fPosition || fPosition < fStart) {
        fToken = fEndCode;
        return fToken;
    }
    while (fCurrent == 9 || fCurrent == 10 || fCurrent == 13 || fCurrent == 32)
        Advance();

    const char ch = fCurrent;
    const unsigned char uch = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\'') {
        fToken = fStringCode;
        std::string text;
        Advance();
        while (fCurrent != '\0' && fCurrent != ch) {
            // A backslash takes the next character literally, so a quote behind it does not end
            // the text.
            if (fCurrent == '\\') {
                Advance();
                if (fCurrent == '\0')
                    break;
            }
            text += fCurrent;
            Advance();
        }
        if (fCurrent == ch)
            Advance();
        fTokenText = TXString(std::move(text));
    } else if (IsDigit(ch)) {
        fToken = fNumberCode;
        std::string text;
        bool separator = false;
        bool exponent = false;
        for (;;) {
            const char c = fCurrent;
            if (IsDigit(c)) {
                // A comma counts as a decimal point: 2,5 is collected as 2.5. A second separator
                // ends the number and starts the next token.
                text += c;
            } else if ((c == '.' || c == ',') && !separator) {
                separator = true;
                text += '.';
            } else if (c == 'E' && !exponent) {
                exponent = true;
                text += c;
            } else {
                break;
            }
            Advance();
        }
        fTokenText = TXString(text);
        fNumber = std::strtod(text.c_str(), nullptr);
    } else if (ch == '&' || ch == '(' || ch == ')' || ch == '*' || ch == '+' || ch == ',' || ch == '-' || ch == '.' ||
               ch == '/' || ch == ':' || ch == ';' || ch == '=' || ch == '[' || ch == ']') {
        fTokenText = TXString(ch);
        fToken = Lookup(fTokenText);
        Advance();
    } else if (ch == '<') {
        Advance();
        if (fCurrent == '=' || fCurrent == '>') {
            fTokenText = TXString(std::string{'<', fCurrent});
            Advance();
        } else {
            fTokenText = TXString("<");
        }
        fToken = Lookup(fTokenText);
    } else if (ch == '>') {
        Advance();
        if (fCurrent == '=') {
            fTokenText = TXString(">=");
            Advance();
        } else {
            fTokenText = TXString(">");
        }
        fToken = Lookup(fTokenText);
    } else if (IsAsciiLetter(ch) || uch == 0xA7 || IsUmlautByte(uch)) {
        std::string text(1, ch);
        Advance();
        while (IsAsciiLetter(fCurrent) || IsDigit(fCurrent) || fCurrent == '$' || fCurrent == '_' ||
               IsUmlautByte(static_cast<unsigned char>(fCurrent))) {
            text += fCurrent;
            Advance();
        }
        fTokenText = TXString(std::move(text));
        fTokenText.MakeUpper();
        fToken = Lookup(fTokenText);
    } else if (ch == '\0') {
        fToken = fEndCode;
    } else {
        // The character is not consumed, so another call returns 0 again; the caller has to stop
        // here.
        fToken = 0;
    }
    return fToken;
}
