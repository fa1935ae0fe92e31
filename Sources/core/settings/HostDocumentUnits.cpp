#include "core/settings/HostDocumentUnits.h"

#include "core/settings/HostInformation.h"
#include "core/text/MillimetreText.h"
#include "core/text/FeetAndInches.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

#include <cstring>

namespace {

// Copies the text with its terminator when it fits; the buffer stays as it was otherwise.
bool CopyIntoBuffer(const TXString& text, char* buffer, size_t size)
{
    if (!buffer || text.GetLength() >= size)
        return false;
    std::memcpy(buffer, text.c_str(), text.GetLength() + 1);
    return true;
}

}  // namespace

TXString FormatLengthNumber(double length, bool keepPoint)
{
    const DocumentUnits units = Host().Units().GetDocumentUnits();
    return DocumentUnitsToMillimetreText(length, units.storedAccuracy, units.unitsPerInch, keepPoint);
}

TXString FormatLengthFigure(double length, bool keepPoint)
{
    const DocumentUnits units = Host().Units().GetDocumentUnits();
    return DocumentUnitsToMillimetreFigure(length, units.storedAccuracy, units.unitsPerInch, keepPoint);
}

double DocumentStoredAccuracy() { return Host().Units().GetDocumentUnits().storedAccuracy; }

double DocumentUnitsPerInch() { return Host().Units().GetDocumentUnits().unitsPerInch; }

bool DocumentIsFeetAndInch() { return IsFeetAndInchUnits(); }

TXString FormatLengthText(double value) { return Host().Units().LengthToDimensionText(value); }

void NormaliseLengthText(TXString& text) { text = FormatLengthText(ParseDecimalText(text)); }

void NormaliseFeetAndInchText(TXString& text)
{
    if (!DocumentIsFeetAndInch())
        return;
    double length = 0;
    if (Host().Units().DimensionTextToLength(text, length))
        text = FormatLengthText(length);
}

TXString ConvertStoredLengthText(const TXString& text, bool storedFeetAndInch, double storedScale)
{
    const DocumentUnits units = Host().Units().GetDocumentUnits();
    const bool feetAndInch = IsFeetAndInchStyle(units);
    if (storedFeetAndInch == feetAndInch && storedScale == units.storedAccuracy)
        return text;
    double value = 0;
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

bool MillimetreTextToDimensionTextInPlace(char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return false;
    const TXString millimetres(buffer, strnlen(buffer, size));
    return CopyIntoBuffer(FormatLengthText(MillimetreTextToDocumentUnits(millimetres)), buffer, size);
}

bool NumberTextToFeetAndInchTextInPlace(char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return false;
    if (!DocumentIsFeetAndInch())
        return true;
    TXString text(buffer, strnlen(buffer, size));
    NormaliseLengthText(text);
    return CopyIntoBuffer(text, buffer, size);
}
