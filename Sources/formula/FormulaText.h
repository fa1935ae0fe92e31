#pragma once
// Formulas and counting loops inside ordinary texts: "Formel[...]" is replaced by its value, and
// "[#CFOR start ;; condition ;; step#] body [#ENDCFOR#]" repeats its body while the condition holds.

#include <cstdint>

#include "formula/FormulaBudget.h"
#include "sdk/TXString.h"

class NCTools;
struct FormulaVariables;

// A value as it stands inside a quoted text of a formula: a backslash before each quote and backslash, so
// that the value reads back as it is and never ends the text it is put into.
TXString QuotedFormulaText(const TXString& value);
// The result text, or "ERROR while evaluating formula: " with the error text and ".".
TXString ExpandFormula(const TXString& formula, NCTools* tools, FormulaVariables* variables, int16_t decimals);
// Each top-level call has the work of kFormulaExpansionSteps and kFormulaExpansionBytes. Past it a
// formula stays as written and a loop ends in "ERROR:Loop limit reached."; the log says so once.
TXString ExpandFormulasInText(const TXString& text, NCTools* tools, int16_t decimals, FormulaVariables* variables);
TXString ExpandCountingLoops(const TXString& text, NCTools* tools, int16_t decimals, FormulaVariables* variables);
// The text before the first "Formel{", the formula after it and the text after its "}"; false (and the
// whole text as before) when there is no marker.
bool SplitAtBraceFormula(const TXString& text, TXString& before, TXString& formula, TXString& after);
