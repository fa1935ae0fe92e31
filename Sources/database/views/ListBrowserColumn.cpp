/*
 * Reads a column's text from a record by value index, from the plain, sales or technical fields.
 */
#include "database/views/ListBrowserColumn.h"

#include "core/files/LWDatei.h"
#include "core/files/MaterialFiles.h"

TXString ListBrowserColumn::GetText(LWDatei& record) { return record.GetFieldText(fValueIndex); }

TXString ListBrowserSalesColumn::GetText(LWDatei& record)
{
    // The cast gives null for other record kinds, which then show an empty text.
    auto* file = dynamic_cast<LWTechSalesDatei*>(&record);
    return file ? file->GetSalesFieldText(fValueIndex) : TXString();
}

TXString ListBrowserTechColumn::GetText(LWDatei& record)
{
    auto* file = dynamic_cast<LWTechSalesDatei*>(&record);
    return file ? file->GetTechFieldText(fValueIndex) : TXString();
}
