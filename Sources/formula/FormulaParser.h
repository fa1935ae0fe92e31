#pragma once
// Reads one formula and evaluates it while reading: literals are pushed as soon as they are read and
// every operator or function is applied as soon as its operands are on the stack.

#include <cstdint>
#include <memory>

#include "formula/FormulaScanner.h"
#include "formula/FormulaStack.h"
#include "formula/FormulaSymbolTable.h"

class NCTools;

// Nesting levels of one evaluation, counted across parser recursion, formulas in quoted texts and
// nested counting loops.
constexpr int kFormulaMaxNesting = 200;

// Raises -28 beyond kFormulaMaxNesting levels; the level is left again on every way out.
class FormulaNestingGuard {
public:
    FormulaNestingGuard();
    ~FormulaNestingGuard();
    FormulaNestingGuard(const FormulaNestingGuard&) = delete;
    FormulaNestingGuard& operator=(const FormulaNestingGuard&) = delete;
    static int Depth();
};

class FormulaParser {
public:
    FormulaParser();
    explicit FormulaParser(const char* text);
    virtual ~FormulaParser();

    // 0 or an error code; the text is read in place and must stay unchanged during the call.
    virtual int16_t Evaluate(const char* text, NCTools* tools, FormulaVariables* variables);
    int16_t Evaluate(const TXString& text, NCTools* tools, FormulaVariables* variables)
    {
        return Evaluate(text.c_str(), tools, variables);
    }
    virtual void Reset();

    // 0 to 15, or -1 for no rounding.
    void SetDecimals(int16_t decimals) { fDecimals = decimals; }
    int16_t GetDecimals() const { return fDecimals; }
    void GetResultText(TXString& text) const { text = fResult.ToText(); }
    TXString ResultText() const { return fResult.ToText(); }
    double GetResultNumber() const { return fResult.GetNumber(); }
    const FormulaStackElement& GetResult() const { return fResult; }
    TXString GetRestText() const;
    // For a text that is one plain value and then only blanks before a ';' or the end: a number (blanks,
    // an optional sign, digits with at most one '.' or ',' and digits) or a quoted text without '\\' and
    // formulas. True with the result text Evaluate would give and where its rest text starts; false for
    // every other text, which Evaluate must read.
    static bool ReadPlainValue(const char* text, TXString& result, const char*& rest);
    int16_t GetValueCount() const;
    static TXString GetErrorText(int16_t code) { return GetFormulaErrorText(code); }
    TXString GetSymbolText() const;

protected:
    virtual const SymbolTable* CreateSymbolTable();
    virtual std::unique_ptr<FormulaStack> CreateStack(NCTools* tools, FormulaVariables* variables);
    virtual void ParseFactor();

private:
    void Next() { fToken = fScanner.NextToken(); }
    void Expect(int16_t token, int16_t error);
    void ParseExpression();
    void ParseCondition();
    void ParseComparison();
    void ParseSum();
    void ParseProduct();
    void ParseIf();
    void ParseCase();
    void ParseFunction(int argumentCount);
    void ParseListFunction();
    void ParseStr();
    void SkipTo(bool untilEnd);
    TXString ExpandQuotedText(const TXString& text);

    int16_t fToken = 0;
    std::unique_ptr<FormulaStack> fStack;
    FormulaStackElement fResult;
    FormulaScanner fScanner;
    const SymbolTable* fSymbolTable = nullptr;
    int16_t fValueCount = 0;
    int16_t fDecimals = -1;
};
