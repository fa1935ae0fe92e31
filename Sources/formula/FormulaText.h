#pragma once
// Formulas and counting loops inside ordinary texts: "Formel[...]" is replaced by its value, and
// "[#CFOR start ;; condition ;; step#] body [#ENDCFOR#]" repeats its body while the condition holds.

#include <cstdint>

#include "sdk/TXString.h"

class NCTools;
struct FormulaVariables;

// Work allowed to one top-level expansion: replacements and loop passes, and bytes of output (also the
// bytes of formulas and loop bodies taken in).
constexpr long kFormulaExpansionSteps = 100000;
constexpr size_t kFormulaExpansionOutput = 16u * 1024 * 1024;

// The result text, or "ERROR while evaluating formula: " with the error text and ".".
TXString ExpandFormula(const TXString& formula, NCTools* tools, FormulaVariables* variables, int16_t decimals);
TXString ExpandFormulasInText(const TXString& text, NCTools* tools, int16_t decimals, FormulaVariables* variables);
TXString ExpandCountingLoops(const TXString& text, NCTools* tools, int16_t decimals, FormulaVariables* variables);
// The text before the first "Formel{", the formula after it and the text after its "}"; false (and the
// whole text as before) when there is no marker.
bool SplitAtBraceFormula(const TXString& text, TXString& before, TXString& formula, TXString& after);
