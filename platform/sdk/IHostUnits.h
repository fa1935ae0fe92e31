#pragma once
// The document's units and the host's dimension texts.

#include <cstdint>

#include "sdk/TXString.h"

// What the host's units record of the active document tells.
struct DocumentUnits {
    // The record's style field: 2 or more means feet and inches.
    int16_t style = 0;
    // The unit mark shown behind dimension texts, such as "mm", "cm", "m", "\"" or "'".
    TXString unitMark = "mm";
    // Document units per inch (25.4 for millimetres).
    double unitsPerInch = 25.4;
    // The accuracy lengths are stored with, as a factor (1 for whole document units).
    double storedAccuracy = 1.0;
};

// Whether the units record shows feet and inches (style 2 or more, or a foot or inch mark).
inline bool IsFeetAndInchStyle(const DocumentUnits& units)
{
    return units.style >= 2 || units.unitMark == "'" || units.unitMark == "\"";
}

class IHostUnits {
public:
    virtual ~IHostUnits() = default;
    virtual DocumentUnits GetDocumentUnits() { return DocumentUnits{}; }
    // Reads a dimension text ("12.5", "12,5mm", "3cm", "2\"", "1'") into a length in document units; a
    // number without a mark is in the document's unit. False when the text is not a dimension.
    virtual bool DimensionTextToLength(const TXString& /*text*/, double& length) { length = 0; return false; }
    // A length in document units as the document's dimension text, the inverse of DimensionTextToLength:
    // feet and inches as F'I", otherwise the number in the document's unit without a mark.
    virtual TXString LengthToDimensionText(double length);
    // The document's four unit values; the first scales stored lengths to script lengths (0: none).
    virtual void GetUnitValues(double values[4]) { values[0] = values[1] = values[2] = values[3] = 0; }
};
