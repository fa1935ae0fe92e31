/*
 * Fills a ShopNews from the table shopnewscache and answers the day and link to show for an entry.
 * Load first passes through ShouldFetch, which keeps the time stamp, then LoadAll runs the query
 * and its row processor appends one entry per row. The feed address serves as the link of last
 * resort.
 */
#include "shop/services/ShopNews.h"

#include <cstdlib>
#include <string>

#include "core/KeyValueStore.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "core/TimeStamp.h"
#include "database/SQLiteCursor.h"
#include "database/SQLiteDB.h"
#include "database/TableSpec.h"

namespace {

const char* const kFetchStampKey = "lastnewsfetcheddate";
constexpr double kDefaultRefreshSeconds = 86400;

class ShopNewsProcessor : public SQLiteCursorProcessor {
public:
    explicit ShopNewsProcessor(ShopNews& news) : fNews(news) {}
    int ProcessRow(SQLiteCursor* cursor) override
    {
        // Columns are taken by position, so the SELECT in LoadAll must keep the order date, title,
        // url, details.
        fNews.Append(ShopNewsEntry(cursor->GetText(0), cursor->GetText(1), cursor->GetText(2), cursor->GetText(3)));
        return 0;
    }

private:
    ShopNews& fNews;
};

}  // namespace

TXString FormatShopDate(const TXString& text)
{
    // "2024-05-01T10:30:00" gives "2024-05-01"; text without a "T" comes back whole.
    const size_t t = text.Find('T');
    return t == TXString::npos ? text : text.Left(t);
}

TXString ShopNewsEntry::GetDateDisplayText() const { return FormatShopDate(fDate); }

TXString GetShopNewsFeedAddress()
{
    TXString base = GetCommonString(kCommonShopPage);
    if (!base.IsEmpty() && !base.EndsWith("/"))
        base += "/";
    return base + "rss/catalog/new/store_id/1/";
}

bool ShopNews::ShouldFetch(const TXString&)
{
    KeyValueStore store;
    const int64_t now = CurrentTimeSeconds();
    const int64_t last = std::atoll(store.GetValue(kFetchStampKey).c_str());
    // With a last stamp of 1000000, a new one is written from 1086400 on, not at 1086399.
    if (now - last >= static_cast<int64_t>(kDefaultRefreshSeconds))
        store.SetValue(kFetchStampKey, TXString(std::to_string(static_cast<int32_t>(now))));
    return false;
}

void ShopNews::Load(const TXString& feedAddress)
{
    if (!ShouldFetch(feedAddress))
        ShopNewsCache::LoadAll(*this);
}

TXString ShopNews::GetEntryUrl(size_t index) const
{
    if (index < fEntries.size() && !fEntries[index]->GetUrl().IsEmpty())
        return fEntries[index]->GetUrl();
    return GetShopNewsFeedAddress();
}

void ShopNewsCache::CreateFromSpec()
{
    SQLiteDB* db = SQLiteDB::Instance();
    // An existing table keeps its rows.
    if (!IsMissing(db))
        return;
    db->Exec("CREATE TABLE shopnewscache (date TEXT, title TEXT, url, details TEXT)");
}

void ShopNewsCache::LoadAll(ShopNews& news)
{
    if (!SQLiteDB::Instance()->TableExists("shopnewscache"))
        return;
    ShopNewsProcessor processor(news);
    // The dates are compared as text, which puts the newest first for ISO dates.
    SQLiteDB::Instance()->Query("SELECT date, title, url, details FROM shopnewscache ORDER BY date DESC", processor);
}
