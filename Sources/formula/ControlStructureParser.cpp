/*
 * Takes a text with a FOR loop apart into the text before it, the loop body and the text after it.
 * Parse reads the tag token by token and evaluates the start, end and step values; Split only cuts
 * the text at the tags and keeps them as written. Both begin with ResetState, so one parser can be
 * used again and holds the results of its last call. Failures go through ReportError, which keeps
 * the code and logs it. The loop itself is not run here.
 */
#include "formula/ControlStructureParser.h"

#include <cstdlib>
#include <cstring>

#include "formula/NCLogger.h"
#include "formula/FormulaText.h"

// Leaves the position at the start of the text searched for, so the caller reads that next. When
// it is not found the position stays put, and the empty result looks the same as a hit right at
// the start.
TXString ControlStructureScanner::ReadUpTo(const TXString& what)
{
    const char* from = ReadStart();
    if (!from)
        return TXString();
    const char* at = std::strstr(from, what.c_str());
    if (!at || what.IsEmpty())
        return TXString();
    SetPosition(at);
    return TXString(from, static_cast<size_t>(at - from));
}

TXString ControlStructureScanner::ReadRest()
{
    const char* from = ReadStart();
    if (!from)
        return TXString();
    const size_t length = std::strlen(from);
    SetPosition(from + length);
    return TXString(from, length);
}

// Skips one break at most, counting a carriage return with its line feed as one, so blank lines
// after it survive.
void ControlStructureScanner::SkipLineBreak()
{
    const char* at = ReadStart();
    if (!at)
        return;
    if (*at == '\r' && at[1] == '\n')
        SetPosition(at + 2);
    else if (*at == '\r' || *at == '\n')
        SetPosition(at + 1);
}

ControlStructureParser::ControlStructureParser(NCTools* tools) : fTools(tools) {}

ControlStructureParser::ControlStructureParser(const TXString& text, NCTools* tools) : fTools(tools)
{
    ResetState(text);
}

ControlStructureParser::~ControlStructureParser() = default;

TXString ControlStructureParser::GetErrorText(int16_t code)
{
    switch (code) {
    case -1: return "Number or formula expected";
    case -2: return "[ENDFOR ...] not found";
    case -3: return "')' expected";
    case -4: return "'(' expected";
    case -5: return "DO expected";
    case -6: return "TO expected";
    case -7: return "'=' expected";
    case -8: return "Identifier expected";
    case -9: return "FOR expected";
    default: return "Unknown Error";
    }
}

// The symbol table is built and sorted once and then kept for later texts.
void ControlStructureParser::ResetState(const TXString& text)
{
    fToken = 0;
    fError = 0;
    fStart = fEnd = 0;
    fStep = 1;
    fDownward = false;
    fVariable.Clear();
    fBody.Clear();
    fForTag.Clear();
    fEndForTag.Clear();
    fTextBefore.Clear();
    fTextAfter.Clear();
    if (!fTable) {
        fTable = std::make_unique<ControlStructureTable>();
        fTable->Sort();
    }
    fText = text;
    fScanner.Reset();
    fScanner.SetStringCode(kStringCode);
    fScanner.SetNumberCode(kNumberCode);
    fScanner.SetEndCode(kEndCode);
    // The scanner gets a pointer into the member's own copy of the text, not into the argument.
    // That copy must not change while scanning goes on.
    fScanner.SetText(fText.c_str(), fTable.get());
    fScanner.Advance();
}

// A later error replaces an earlier code, though both are logged. The name stays empty when the
// current token is not in the table.
void ControlStructureParser::ReportError(int16_t code)
{
    fError = code;
    TXString name;
    // The length is bounded by the array size because a name that fills the array may have no
    // terminating zero.
    if (const SymbolEntry* entry = fTable->FindById(fToken))
        name = TXString(entry->name, ::strnlen(entry->name, sizeof(entry->name)));
    LogControlStructureError(fText, GetErrorText(code), "Unbekanntes Symbol (" + name + ")");
}

// Accepts a plain number or a formula in brackets, which is expanded to text first. On an error it
// returns 0, which is also a valid value, so only the error code tells them apart.
double ControlStructureParser::ReadValue()
{
    Next();
    if (fToken == kNumberCode)
        return fScanner.NumberValue();
    if (fToken != ControlStructureTable::kFormel) {
        ReportError(kNumberOrFormulaExpected);
        return 0;
    }
    Next();
    if (fToken != ControlStructureTable::kOpenBracket) {
        ReportError(kOpenExpected);
        return 0;
    }
    const TXString formula = fScanner.ReadTextUpToToken(ControlStructureTable::kCloseBracket);
    const TXString value = ExpandFormula(formula, fTools, nullptr, -1);
    // strtod reads the leading number: "12 mm" gives 12, and a text that starts with no number
    // gives 0.
    return std::strtod(value.c_str(), nullptr);
}

// For "A[FOR i = 1 TO 3 DO]x[ENDFOR i]B" the text before is "A", the variable i, the range 1 to 3,
// the step its default 1, the body "x" and the text after "B". After a failure, the parts read so
// far stay set.
bool ControlStructureParser::Parse(const TXString& text)
{
    ResetState(text);
    fTextBefore = fScanner.ReadUpTo("[FOR");
    Next();
    if (fToken != ControlStructureTable::kOpenBracket) {
        ReportError(kForExpected);
        return false;
    }
    Next();
    if (fToken != ControlStructureTable::kFor) {
        ReportError(kForExpected);
        return false;
    }
    Next();
    // A loop variable must be a word the table does not know, so a keyword is refused here.
    if (fToken != ControlStructureTable::kUnknown) {
        ReportError(kIdentifierExpected);
        return false;
    }
    fVariable = fScanner.TokenText();
    Next();
    if (fToken != ControlStructureTable::kEquals) {
        ReportError(kEqualsExpected);
        return false;
    }
    fStart = ReadValue();
    Next();
    if (fToken == ControlStructureTable::kDownTo) {
        // Only the direction is noted; the step keeps the sign it was written with.
        fDownward = true;
    } else if (fToken != ControlStructureTable::kTo) {
        ReportError(kToExpected);
        return false;
    }
    fEnd = ReadValue();
    Next();
    if (fToken == ControlStructureTable::kStep) {
        fStep = ReadValue();
        Next();
    }
    if (fToken != ControlStructureTable::kDo) {
        ReportError(kDoExpected);
        return false;
    }
    Next();
    if (fToken != ControlStructureTable::kCloseBracket) {
        ReportError(kCloseExpected);
        return false;
    }
    fScanner.SkipLineBreak();
    // Built by joining, never with the name as a format.
    const TXString closing = "[ENDFOR " + fVariable + "]";
    const char* bodyStart = fScanner.GetPosition();
    // The closing tag must name this loop's variable exactly, so a nested loop over another
    // variable stays in the body as plain text.
    const char* at = std::strstr(bodyStart, closing.c_str());
    if (!at) {
        ReportError(kEndForNotFound);
        return false;
    }
    fBody = TXString(bodyStart, static_cast<size_t>(at - bodyStart));
    fScanner.SetPosition(at + closing.GetLength());
    fScanner.SkipLineBreak();
    fTextAfter = fScanner.ReadRest();
    // ReadValue does not stop the parse, so a bad start, end or step value shows up only here.
    return fError == 0;
}

// On success the five parts joined in order give back the input byte for byte, line breaks beside
// the tags included, which Parse would drop. Variable and range are not read and keep their reset
// values.
bool ControlStructureParser::Split(const TXString& text)
{
    ResetState(text);
    const std::string& s = fText.bytes();
    const size_t open = s.find("[FOR");
    if (open == std::string::npos) {
        ReportError(kForExpected);
        return false;
    }
    fTextBefore = TXString(s.substr(0, open));
    // Counts brackets so that a pair inside the tag does not end it: "[FOR i = 1 TO a[2] DO]"
    // closes at its last bracket.
    int depth = 0;
    size_t close = std::string::npos;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i] == '[') {
            ++depth;
        } else if (s[i] == ']' && --depth == 0) {
            close = i;
            break;
        }
    }
    // A tag that ends the text is refused as well, since neither body nor closing tag can follow.
    if (close == std::string::npos || close + 1 >= s.size()) {
        ReportError(kForExpected);
        return false;
    }
    fForTag = TXString(s.substr(open, close + 1 - open));
    const size_t end = s.find("[ENDFOR", close + 1);
    if (end == std::string::npos) {
        ReportError(kEndForNotFound);
        return false;
    }
    fBody = TXString(s.substr(close + 1, end - close - 1));
    const size_t endClose = s.find(']', end);
    if (endClose == std::string::npos) {
        ReportError(kEndForNotFound);
        return false;
    }
    fEndForTag = TXString(s.substr(end, endClose + 1 - end));
    fTextAfter = TXString(s.substr(endClose + 1));
    return true;
}
