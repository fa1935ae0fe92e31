#pragma once
// Lengths and their millimetre texts, and the tolerant decimal parser of the text files.

#include "sdk/TXString.h"

// The length in millimetres; infinite when it is too long for a double.
double DocumentUnitsToMillimetres(double value, double storedAccuracy, double unitsPerInch);
// The length in millimetres written with "%g"; unless keepPoint, the point becomes the user's decimal
// separator.
TXString DocumentUnitsToMillimetreText(double value, double storedAccuracy, double unitsPerInch, bool keepPoint = false);
// The same length to four places, trailing zeros dropped: a text a reader rounds again (an export's "%.1f")
// rounds as from the length itself, where six significant digits would have rounded it once already.
TXString DocumentUnitsToMillimetreFigure(double value, double storedAccuracy, double unitsPerInch, bool keepPoint = false);
// A length's number to four places, trailing zeros dropped, the point kept: for a cell or field whose own
// format rounds it (the lists' "%.1f" cells), so it is rounded once, from the length.
TXString LengthFigureText(double value);
// printf's "%g" (six significant digits, C rules) by the much faster number conversion of the library.
TXString GeneralNumberText(double value);
// printf's "%.Nf" (C rules) the same way: the NC programs and the formulas write thousands of numbers.
TXString FixedNumberText(double value, int decimals);
// A millimetre text ("12.5mm", "12,5") as a length in document units; an empty text reads 0.
double MillimetreTextToDocumentUnits(const TXString& text);
// Optional sign, digits, then "." or "," starting the fraction; any other character ends the number.
double ParseDecimalText(const TXString& text);
