#pragma once
// The FOR loops of machine templates: "[FOR name = start TO|DOWNTO end [STEP step] DO]", the body lines
// and "[ENDFOR name]". Finds the first loop of a text and delivers its parts; the template engine
// repeats the body.

#include <cstdint>
#include <memory>

#include "core/text/SymbolTable.h"
#include "formula/GenericScanner.h"

class NCTools;

class ControlStructureScanner : public GenericScanner {
public:
    // The raw text up to the next occurrence (with case), which becomes the read position; empty and
    // the position unchanged when there is none.
    TXString ReadUpTo(const TXString& what);
    TXString ReadRest();
    void SkipLineBreak();
};

class ControlStructureParser {
public:
    enum : int16_t {
        kNumberOrFormulaExpected = -1, kEndForNotFound = -2, kCloseExpected = -3, kOpenExpected = -4,
        kDoExpected = -5, kToExpected = -6, kEqualsExpected = -7, kIdentifierExpected = -8, kForExpected = -9,
    };
    enum : int16_t { kStringCode = 11, kNumberCode = 12, kEndCode = 14 };

    explicit ControlStructureParser(NCTools* tools = nullptr);
    ControlStructureParser(const TXString& text, NCTools* tools);
    virtual ~ControlStructureParser();

    static bool ContainsLoop(const TXString& text) { return text.FindExact("[FOR") != TXString::npos; }
    // True when no error was reported.
    bool Parse(const TXString& text);
    bool Split(const TXString& text);

    const TXString& GetTextBefore() const { return fTextBefore; }
    const TXString& GetLoopVariable() const { return fVariable; }
    double GetStart() const { return fStart; }
    double GetEnd() const { return fEnd; }
    double GetStep() const { return fStep; }
    bool IsDownward() const { return fDownward; }
    const TXString& GetBody() const { return fBody; }
    const TXString& GetForTag() const { return fForTag; }
    const TXString& GetEndForTag() const { return fEndForTag; }
    const TXString& GetTextAfter() const { return fTextAfter; }
    static TXString GetErrorText(int16_t code);
    int16_t GetErrorCode() const { return fError; }

private:
    void ResetState(const TXString& text);
    void Next() { fToken = fScanner.NextToken(); }
    void ReportError(int16_t code);
    double ReadValue();

    int16_t fToken = 0;
    int16_t fError = 0;
    ControlStructureScanner fScanner;
    std::unique_ptr<ControlStructureTable> fTable;
    double fStart = 0;
    double fEnd = 0;
    double fStep = 1;
    bool fDownward = false;
    TXString fVariable, fBody, fForTag, fEndForTag, fTextBefore, fTextAfter;
    NCTools* fTools;
    TXString fText;  // the text being parsed; the scanner reads it in place
};
