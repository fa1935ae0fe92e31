#pragma once
// The evaluation stack of one formula evaluation, the error object of the language, and the variables
// a caller hands to an evaluation.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "formula/NCFormulaListVariables.h"
#include "core/text/LWDictionary.h"
#include "formula/FormulaStackElement.h"

class NCTools;

// Error codes of an evaluation.
enum EFormulaError : int16_t {
    kFormulaOK = 0,
    kFormulaStringExpected = -20,
    kFormulaNumberExpected = -21,
    kFormulaBooleanExpected = -22,
    kFormulaDivisionByZero = -23,
    kFormulaUnknownFunction = -24,
    kFormulaStringTooLong = -25,
    kFormulaCloseParenExpected = -26,
    kFormulaOpenParenExpected = -27,
    kFormulaFactorExpected = -28,
    kFormulaSemicolonExpected = -29,
    kFormulaVariableNotFound = -31,
    kFormulaNoVariables = -32,
    kFormulaEmptyKey = -33,
    // The work of the expansion in progress is spent (see FormulaBudget.h); the budget has logged it.
    kFormulaBudgetSpent = -34,
    kFormulaNotImplemented = -99,
};

class FormulaException {
public:
    explicit FormulaException(int16_t code) : fCode(code) {}
    int16_t GetCode() const { return fCode; }

private:
    int16_t fCode;
};

// The text of an error code; "Unknown Error # " and the code for one without a text.
TXString GetFormulaErrorText(int16_t code);

// The variables and list variables the NC template engine keeps for one export.
struct FormulaVariables {
    LWDictionary<TXString, FormulaStackElement> variables;
    NCFormulaListVariables lists;

    bool Contains(const TXString& name) const { return variables.Find(name) >= 0; }
    FormulaStackElement Get(const TXString& name) const;
    void Set(const TXString& name, const FormulaStackElement& value) { variables.GetOrAdd(name) = value; }
};

// Texts built by an evaluation stay below this size (-25 beyond).
constexpr size_t kFormulaMaxTextLength = 1024 * 1024;

class FormulaStack {
public:
    FormulaStack(NCTools* tools, FormulaVariables* variables) : fTools(tools), fVariables(variables) {}
    virtual ~FormulaStack() = default;

    void Push(const FormulaStackElement& element);
    void PushNumber(double number) { Push(FormulaStackElement(number)); }
    void PushText(const TXString& text) { Push(FormulaStackElement(text)); }
    void Pop();
    FormulaStackElement* Top();
    // 1 is the top; null when the stack holds fewer.
    FormulaStackElement* GetArgument(int n);
    double PopNumber();
    TXString PopText();
    int32_t Count() const { return static_cast<int32_t>(fElements.size()); }
    void SetActive(bool active) { fActive = active; }
    bool IsActive() const { return fActive; }
    NCTools* GetTools() const { return fTools; }
    FormulaVariables* GetVariables() const { return fVariables; }

    virtual void Apply(int16_t operation);
    [[noreturn]] void RaiseError(int16_t code) const { throw FormulaException(code); }
    // Takes work from the open expansion budget; raises kFormulaBudgetSpent once it is spent.
    void Charge(size_t bytes) const;

private:
    void ApplyOperator(int16_t op);
    void ApplyListFunction(int16_t op);
    void ApplyVariableFunction(int16_t op);
    void ApplyToolFunction(int16_t op);
    // Replaces the n arguments on top by the value.
    void Replace(int n, const FormulaStackElement& value);
    void PopArguments(int n);

    std::vector<FormulaStackElement> fElements;
    NCTools* fTools;
    FormulaVariables* fVariables;
    bool fActive = true;
};

// Negation of the top value: the parser's own operation, without a table entry.
constexpr int16_t kFormulaNegate = -1;

// A number cut toward zero to a 32-bit integer, saturating at the limits; NaN gives 0.
int32_t CutToInt32(double value);
