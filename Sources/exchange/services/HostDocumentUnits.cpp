/*
 * Asks the host for the document's units on every call, so a changed accuracy shows in the next
 * text.
 */
#include "exchange/services/HostDocumentUnits.h"

#include "core/MillimetreText.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

TXString FormatLengthNumber(double length, bool keepPoint)
{
    const DocumentUnits units = Host().Units().GetDocumentUnits();
    return DocumentUnitsToMillimetreText(length, units.storedAccuracy, units.unitsPerInch, keepPoint);
}
