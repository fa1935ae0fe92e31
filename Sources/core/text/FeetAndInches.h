#pragma once
// Lengths written in feet and inches.

#include "sdk/TXString.h"

// a'b c/d is a feet, b inches and c/d inch (',' counts as a decimal point); the result in millimetres.
// Any part may be missing ("2'", "7 1/2\"", "3/4"); a zero denominator adds nothing, and a text
// beyond the range of doubles gives 0.
double ParseFeetAndInches(const TXString& text);
