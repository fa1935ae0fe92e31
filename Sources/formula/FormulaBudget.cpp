/*
 * Keeps one global tally of formula work, which the outermost scope resets and ChargeFormulaWork
 * adds to. Crossing either limit sets a flag that refuses every further charge until a new
 * outermost scope opens.
 */
#include "formula/FormulaBudget.h"

#include "formula/NCLogger.h"

namespace {

struct Budget {
    int scopes = 0;
    long steps = 0;
    size_t bytes = 0;
    bool spent = false;
};
Budget gBudget;

}  // namespace

FormulaBudgetScope::FormulaBudgetScope()
{
    if (gBudget.scopes++ == 0) {
        gBudget.steps = 0;
        gBudget.bytes = 0;
        gBudget.spent = false;
    }
}

FormulaBudgetScope::~FormulaBudgetScope() { --gBudget.scopes; }

bool ChargeFormulaWork(long steps, size_t bytes)
{
    if (gBudget.scopes == 0)
        return true;
    if (gBudget.spent)
        return false;
    gBudget.steps += steps;
    gBudget.bytes += bytes;
    // The limits themselves are still allowed: step 100000 passes, step 100001 is refused.
    if (gBudget.steps > kFormulaExpansionSteps || gBudget.bytes > kFormulaExpansionBytes) {
        gBudget.spent = true;
        LogMessage(TXString("ERROR:Loop limit reached."));
        return false;
    }
    return true;
}

bool FormulaBudgetSpent() { return gBudget.scopes > 0 && gBudget.spent; }
