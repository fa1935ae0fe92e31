/*
 * Looks up two descriptions by id in their catalogue tables and joins them with the given
 * accessory text, in the order runner, accessory, drawer side.
 */
#include "database/catalogue/RunnerCombinedText.h"

#include <memory>

#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteSalesTable.h"

namespace {

TXString DescriptionOf(const char* tableName, const TXString& id)
{
    if (id.IsEmpty())
        return TXString();
    std::unique_ptr<SQLiteTable> table(MakeSQLTable(tableName));
    // The cast also gives null for a null table, so one test covers a missing table and one of
    // another class.
    auto* sales = dynamic_cast<SQLiteSalesTable*>(table.get());
    if (!sales || !sales->FindById(id))
        return TXString();
    return sales->GetDescription();
}

void Join(TXString& text, const TXString& part)
{
    if (part.IsEmpty())
        return;
    if (!text.IsEmpty())
        text += " ";
    text += part;
}

}  // namespace

TXString BuildRunnerCombinedText(const TXString& articleId, const TXString& accessoryText,
                                 const TXString& secondAccessoryId)
{
    TXString text;
    Join(text, DescriptionOf("sliders", articleId));
    Join(text, accessoryText);
    Join(text, DescriptionOf("drawerprofiles", secondAccessoryId));
    return text;
}
