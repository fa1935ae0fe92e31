#pragma once
// Numbers and quoted texts as the front code writes them, so that the reader takes every one back.

#include <string>

#include "sdk/TXString.h"

// "%g" (six significant digits), in fixed form where "%g" would use an exponent: the scanner would read
// "1e-05" as two tokens.
void AppendFrontCodeNumber(std::string& out, double value);
std::string FrontCodeNumber(double value);
// The text between quote marks; the reader takes quoted texts literally. A text holding the preferred
// quote mark goes between the other one; holding both, its double quotes become single ones (logged).
void AppendFrontCodeQuoted(std::string& out, const TXString& text, char preferredQuote = '"');

// A length in document units as the millimetres of the front code: five decimals at most.
class FrontCodeLengths {
public:
    // The document's stored accuracy and units per inch, fetched now.
    FrontCodeLengths();
    FrontCodeLengths(double storedAccuracy, double unitsPerInch) : fA(storedAccuracy), fU(unitsPerInch) {}
    double ToMillimetres(double value) const;
    void Append(std::string& out, double value) const { AppendFrontCodeNumber(out, ToMillimetres(value)); }

private:
    double fA = 1;
    double fU = 25.4;
};
