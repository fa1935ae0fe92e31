#pragma once
// Expands the part records of one unit into what the parts consume: edge bands, coverings, finishes and
// the board material of a board part, the fitting of a fitting part, the bought-in part. Every row gets the
// unit's name and outer sizes from the unit's own row.

#include <cstdint>

#include "sdk/TXString.h"

class IDataTracker;
class Teil;
class TeileListe;

class PartRecordExpander {
public:
    // None of the arguments is owned; the list owns the rows appended to it.
    PartRecordExpander(const TXString& unitName, TeileListe* list, const Teil* unit, IDataTracker* source);

    // Appends the rows derived from one part record; nothing without a source, unit row, list or name.
    void ExpandRow(int32_t row);

    TXString GetText(const char* key, int32_t row) const;
    double GetReal(const char* key, int32_t row) const;
    int32_t GetInt(const char* key, int32_t row) const;

private:
    TXString fUnitName;
    TeileListe* fList;
    const Teil* fUnit;
    IDataTracker* fSource;
};
