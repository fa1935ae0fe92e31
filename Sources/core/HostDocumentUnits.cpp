/*
 * Converts between lengths and their text in the document's units. The units come from the host at
 * the time of the call, so the same length can give different text once the document's units
 * change. Functions that rewrite text parse it to a number first and then format it through
 * FormatLengthText.
 */
#include "core/HostDocumentUnits.h"

#include "core/HostInformation.h"
#include "core/MillimetreText.h"
#include "core/FeetAndInches.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

TXString FormatLengthNumber(double length, bool keepPoint)
{
    const DocumentUnits units = Host().Units().GetDocumentUnits();
    return DocumentUnitsToMillimetreText(length, units.storedAccuracy, units.unitsPerInch, keepPoint);
}

bool DocumentIsFeetAndInch() { return IsFeetAndInchUnits(); }

TXString FormatLengthText(double value) { return Host().Units().LengthToDimensionText(value); }

void NormaliseLengthText(TXString& text) { text = FormatLengthText(ParseDecimalText(text)); }

void NormaliseFeetAndInchText(TXString& text)
{
    if (!DocumentIsFeetAndInch())
        return;
    double length = 0;
    // Text the host cannot parse stays as it was.
    if (Host().Units().DimensionTextToLength(text, length))
        text = FormatLengthText(length);
}

TXString ConvertStoredLengthText(const TXString& text, bool storedFeetAndInch, double storedScale)
{
    const DocumentUnits units = Host().Units().GetDocumentUnits();
    const bool feetAndInch = IsFeetAndInchStyle(units);
    // With equal style and scale the text goes back untouched, avoiding a parse and rounding.
    if (storedFeetAndInch == feetAndInch && storedScale == units.storedAccuracy)
        return text;
    double value = 0;
    // Decimal text is scaled: "10" with storedScale 0.5 gives 5.
    if (storedFeetAndInch && !feetAndInch)
        value = ParseFeetAndInches(text);
    else
        value = ParseDecimalText(text) * storedScale;
    return FormatLengthText(value);
}

TXString DisplayLengthText(const TXString& text, bool sourceIsFeetAndInch, double scale)
{
    double length = 0;
    if (sourceIsFeetAndInch)
        Host().Units().DimensionTextToLength(text, length);
    else
        length = MillimetreTextToDocumentUnits(text) * scale;
    return FormatLengthText(length);
}
