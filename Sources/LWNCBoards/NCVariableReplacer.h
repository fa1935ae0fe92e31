#pragma once
// Filling the placeholders "[?NAME]" of a template text: one fixed pipeline (loop headers, loops, date
// and version, line numbers, generic variables, part and kind placeholders, macro calls) with two hooks
// for the subclasses, and the free functions that put one value into a text.

#include <cstdint>

#include "LWNCBoards/NCMachineTemplate.h"
#include "sdk/TXString.h"

class NCTemplateMacroList;
class NCWerkstueck;

// Every occurrence of the placeholder (letter case kept), left to right; the search goes on behind the
// inserted value, so a value holding its own placeholder does not loop.
void ReplaceWithText(TXString& text, const TXString& placeholder, const TXString& value);
void ReplaceWithTextIfNotEmpty(TXString& text, const TXString& placeholder, const TXString& value);
// Two decimals, rounded half up.
void ReplaceWithNumber(TXString& text, const TXString& placeholder, double value);
// The low 16 bits, signed.
void ReplaceWithInteger(TXString& text, const TXString& placeholder, int32_t value);
void ReplaceWithLongInteger(TXString& text, const TXString& placeholder, int32_t value);
void ReplaceWithJaNein(TXString& text, const TXString& placeholder, bool flag);
void ReplaceWithOneZero(TXString& text, const TXString& placeholder, bool flag);
// "[?DATE]", "[?LONGDATE]", "[?ISODATE]", "[?TIME]", "[?MAJORVERSION]", "[?MINORVERSION]".
void ReplaceDateAndVersion(TXString& text);
// The job data of the document; "[?AUFTRAG]" is the order text, or the project id when it is empty.
void ReplaceJobData(TXString& text, const TXString& orderText, const TXString& positionName);
void ReplaceListFileDefaults(TXString& text);

class NCVariableReplacer {
public:
    // Passes one loop may make; more is a loop error.
    static constexpr int kMaxLoopPasses = 100000;

    explicit NCVariableReplacer(const NCReplacerContext& context) : fContext(context) {}
    virtual ~NCVariableReplacer() = default;

    virtual void ReplaceKindPlaceholders(TXString& text) = 0;
    virtual void ReplacePartPlaceholders(TXString& /*text*/) {}

    void Replace(TXString& text);
    void ReplaceCommon(TXString& text);
    void ReplaceHeader(TXString& text);
    void ReplaceGenericVariables(TXString& text);
    void ExpandMacroCalls(TXString& text);
    void FillLoopHeaders(TXString& text);
    // A loop whose step is 0, points away from its end or would pass more than kMaxLoopPasses times is
    // a loop error: the text stays unchanged and the NC log gets one entry.
    void ExpandLoops(TXString& text);

protected:
    NCReplacerContext fContext;
};

class HeaderFooterReplacer : public NCVariableReplacer {
public:
    using NCVariableReplacer::NCVariableReplacer;
    void ReplaceKindPlaceholders(TXString& /*text*/) override {}
};
