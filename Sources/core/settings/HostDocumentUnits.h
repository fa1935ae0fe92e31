#pragma once
// Length texts in the document's units.

#include <cstddef>

#include "sdk/TXString.h"

// The plain number text of a length (millimetres, written with the document's stored accuracy); unless
// keepPoint, the point becomes the user's decimal separator.
TXString FormatLengthNumber(double length, bool keepPoint);
// The same length to four places (no six-digit cut): the number of a field a reader formats again.
TXString FormatLengthFigure(double length, bool keepPoint);

// Fields of the document's units record.
double DocumentStoredAccuracy();
double DocumentUnitsPerInch();

// True when the document shows lengths in feet and inches.
bool DocumentIsFeetAndInch();
// A length in document units as the document's length text.
TXString FormatLengthText(double value);
// A number text rewritten in place as the document's length text.
void NormaliseLengthText(TXString& text);
// In a feet-and-inch document, a length text rewritten through the document's length format; any other
// document leaves it as it is.
void NormaliseFeetAndInchText(TXString& text);
// A length text written in another unit system (the stored feet-and-inch flag and stored accuracy) as the
// document's length text; unchanged when both equal the document's.
TXString ConvertStoredLengthText(const TXString& text, bool storedFeetAndInch, double storedScale);
// A length text (a feet-and-inch text, else millimetres times scale) as the document's length text.
TXString DisplayLengthText(const TXString& text, bool sourceIsFeetAndInch, double scale);

// The buffer's millimetre text rewritten as the document's length text, terminator included. A text that
// does not fit the buffer's size leaves the buffer as it was and answers false.
bool MillimetreTextToDimensionTextInPlace(char* buffer, size_t size);
// In a feet-and-inch document the buffer's number rewritten as the document's length text (false, the
// buffer as it was, when that does not fit); any other document leaves the buffer byte for byte.
bool NumberTextToFeetAndInchTextInPlace(char* buffer, size_t size);
