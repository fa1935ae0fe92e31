#include "database/tables/ShopNews.h"

#include "core/text/LocaleTexts.h"
#include "database/tables/SQLiteCursor.h"
#include "database/tables/SQLiteDB.h"

namespace {

class ShopNewsProcessor : public SQLiteCursorProcessor {
public:
    explicit ShopNewsProcessor(ShopNewsEntries& news) : fNews(news) {}
    int ProcessRow(SQLiteCursor* cursor) override
    {
        fNews.Append(ShopNewsEntry(cursor->GetText(0), cursor->GetText(1), cursor->GetText(2), cursor->GetText(3)));
        return 0;
    }

private:
    ShopNewsEntries& fNews;
};

}  // namespace

TXString FormatShopDate(const TXString& text)
{
    if (text.IsEmpty())
        return TXString();
    const size_t t = text.Find('T');
    return DateToShortDateText(t == TXString::npos ? text : text.Left(t));
}

TXString ShopNewsEntry::GetDateDisplayText() const { return FormatShopDate(fDate); }

bool ShopNewsCache::Exists()
{
    if (!SQLiteTable::Exists())
        return false;
    if (HasColumn("details"))
        return true;
    Drop();
    return false;
}

void ShopNewsCache::CreateFromSpec()
{
    SQLiteDB::Instance()->Exec("CREATE TABLE IF NOT EXISTS shopnewscache (date TEXT, title TEXT, url, details TEXT)");
}

void ShopNewsCache::Store(const ShopNewsEntries& news)
{
    SQLiteDB* db = SQLiteDB::Instance();
    db->Exec("BEGIN TRANSACTION");
    db->Exec("DELETE FROM shopnewscache");
    for (size_t i = 0; i < news.GetCount(); ++i) {
        const ShopNewsEntry& entry = news.GetAt(i);
        db->Exec("INSERT OR REPLACE INTO shopnewscache (date, title, url, details) VALUES (?, ?, ?, ?)",
                 {entry.GetDate(), entry.GetTitle(), entry.GetUrl(), entry.GetDetails()});
    }
    db->Exec("COMMIT");
}

void ShopNewsCache::LoadAll(ShopNewsEntries& news)
{
    if (!SQLiteDB::Instance()->TableExists("shopnewscache"))
        return;
    ShopNewsProcessor processor(news);
    SQLiteDB::Instance()->Query("SELECT date, title, url, details FROM shopnewscache ORDER BY date DESC", processor);
}
