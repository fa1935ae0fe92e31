#pragma once
// Filling the placeholders "[?NAME]" of a template text: one fixed pipeline (loop headers, loops, date
// and version, line numbers, generic variables, part and kind placeholders, macro calls) with two hooks
// for the subclasses, and the free functions that put one value into a text.

#include <cstdint>

#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "sdk/TXString.h"

class BestellNummerSearcher;
class NCTemplateMacroList;
class NCWerkstueck;
struct StoppedEndOptions;
using NCInsertionData = StoppedEndOptions;

// Every occurrence of the placeholder (letter case kept), left to right; the search goes on behind the
// inserted value, so a value holding its own placeholder does not loop.
void ReplaceWithText(TXString& text, const TXString& placeholder, const TXString& value);
void ReplaceWithTextIfNotEmpty(TXString& text, const TXString& placeholder, const TXString& value);
// Two decimals, rounded half up; "0.00" for a value that rounds to 0 from below.
TXString TwoDecimals(double value);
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
// The name, and its order number from the catalogue; the catalogue is asked only when the text holds the
// order-number placeholder, and an unknown name is its own order number.
void ReplaceMaterialAndOrderNumber(TXString& text, const TXString& name, const TXString& namePlaceholder,
                                   const TXString& orderNumberPlaceholder, const BestellNummerSearcher& catalogue);
// The ten placeholders of an inserted (plunged) groove or rabbet.
void ReplacePlungePlaceholders(TXString& text, const NCInsertionData& plunge);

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

// The placeholders of the workpiece and its part; the base of every machining's replacer.
class UnitPartIDReplacer : public NCVariableReplacer {
public:
    UnitPartIDReplacer(const NCWerkstueck& workpiece, const NCReplacerContext& context)
        : NCVariableReplacer(context), fWorkpiece(&workpiece)
    {
    }
    // A machining not placed on a workpiece leaves the part placeholders in the text.
    UnitPartIDReplacer(const NCWerkstueck* workpiece, const NCReplacerContext& context)
        : NCVariableReplacer(context), fWorkpiece(workpiece)
    {
    }
    void ReplacePartPlaceholders(TXString& text) override;
    const NCWerkstueck* GetWorkpiece() const { return fWorkpiece; }

protected:
    const NCWerkstueck* fWorkpiece;
};
