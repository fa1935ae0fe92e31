#pragma once
// The distinct values of a column of the rows a filter let through (the suppliers of fittings, say),
// for a filter popup, optionally headed by "All Suppliers".

#include <cstdint>

#include "core/text/LWTXStringArray.h"
#include "database/catalogue/SQLPresenter.h"

class SQLDateiValues : public SQLPresenter {
public:
    // The type is the caller's fitting type; it is kept, not read. Without noAll the list starts with
    // "All Suppliers".
    SQLDateiValues(int16_t type, bool noAll);
    ~SQLDateiValues() override = default;

    // Appends column 0 of the row as a dialog text unless an equal text (ignoring case) is there.
    void ProcessRow(SQLiteCursor* cursor) override;
    // The values sorted; a leading "All Suppliers" stays first.
    LWTXStringArray GetValues();
    int16_t GetType() const { return fType; }

private:
    int16_t fType;
    LWTXStringArray fValues;
};
