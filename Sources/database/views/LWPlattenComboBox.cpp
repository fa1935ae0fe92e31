/*
 * Fills a combo box with the boards of a table by passing each row to a filler that checks the
 * thickness.
 */
#include "database/views/LWPlattenComboBox.h"

#include "database/tables/SQLiteTable.h"
#include "core/text/Tolerance.h"

namespace {
constexpr int16_t kThicknessColumn = 2;
}  // namespace

void LWPlattenComboBox::FillFromBoards(SQLiteTable& table, double thickness, bool all)
{
    LWPlattenComboBoxFiller filler(*this, thickness, all, 0);
    table.SelectAll(filler);
}

int LWPlattenComboBoxFiller::ProcessRow(SQLiteCursor* cursor)
{
    if (!cursor)
        return 0;
    // A wanted thickness near 0 means no restriction. The comparison has a tolerance because both
    // values are floating point.
    if (fAll || IsNearlyEqual(fThickness, 0) || IsNearlyEqual(cursor->GetDouble(kThicknessColumn), fThickness))
        fTarget.AddEntry(cursor->GetText(fColumn));  // the dialog shows the catalogue's own text
    return 0;
}
