#pragma once
// The work one top-level expansion of formulas and counting loops in a text may do, at every nesting
// level together: steps (formula evaluations and loop passes) and bytes (formula and loop texts read,
// texts built by evaluations and text written to the result). A hostile template thus ends quickly
// whatever its loops and formulas do.

#include <cstddef>

constexpr long kFormulaExpansionSteps = 100000;
constexpr size_t kFormulaExpansionBytes = 16u * 1024 * 1024;

// The outermost scope opens a fresh budget; nested scopes share it.
class FormulaBudgetScope {
public:
    FormulaBudgetScope();
    ~FormulaBudgetScope();
    FormulaBudgetScope(const FormulaBudgetScope&) = delete;
    FormulaBudgetScope& operator=(const FormulaBudgetScope&) = delete;
};

// Takes the work from the open budget; false once it is spent (logged once). Always true when no
// expansion is open: a formula evaluated on its own is bounded by its own limits.
bool ChargeFormulaWork(long steps, size_t bytes);
bool FormulaBudgetSpent();
