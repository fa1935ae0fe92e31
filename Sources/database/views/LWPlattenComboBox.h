#pragma once
// A combo box of boards filled from the rows of a catalogue table: the entry text is column 0, the
// board thickness column 2.

#include <cstdint>

#include "database/tables/SQLiteCursor.h"
#include "dialogs/LWComboBox.h"

class SQLiteTable;

class LWPlattenComboBox : public LWComboBox {
public:
    LWPlattenComboBox() = default;
    LWPlattenComboBox(int16_t id, int16_t controlId, int16_t value, ExternalDialog* page)
        : LWComboBox(id, controlId, value, page)
    {
    }
    // Rows whose thickness equals the wanted one; every row for thickness 0 or with all set.
    virtual void FillFromBoards(SQLiteTable& table, double thickness, bool all);
};

class LWPlattenComboBoxFiller : public SQLiteCursorProcessor {
public:
    LWPlattenComboBoxFiller(LWComboBoxBase& target, double thickness, bool all, int16_t column)
        : fThickness(thickness), fAll(all), fTarget(target), fColumn(column)
    {
    }
    int ProcessRow(SQLiteCursor* cursor) override;

private:
    double fThickness;
    bool fAll;
    LWComboBoxBase& fTarget;
    int16_t fColumn;
};
