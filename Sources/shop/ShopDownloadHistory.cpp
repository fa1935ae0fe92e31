#include "shop/ShopDownloadHistory.h"

#include "core/text/LocaleTexts.h"
#include "core/text/TimeStamp.h"
#include "database/tables/SQLTableList.h"
#include "shop/DownloadPackage.h"

namespace {

// The later of the two dates, compared as texts ignoring case.
TXString PackageDate(const DownloadPackage& package)
{
    return package.GetUpdatedAt().CompareNoCase(package.GetOrderedAt().view()) > 0 ? package.GetUpdatedAt()
                                                                                    : package.GetOrderedAt();
}

long Count(const TXString& sql, const SQLParams& params)
{
    TXString value;
    SQLiteDB::Instance()->QueryValue(sql, value, params);
    return value.IsEmpty() ? 0 : static_cast<long>(value.atoi());
}

}  // namespace

bool ShopDownloadHistory::Exists()
{
    SQLiteDB* db = SQLiteDB::Instance();
    if (!db->TableExists(GetTableName()))
        return false;
    if (Count("SELECT count(*) FROM pragma_table_info('shopdownloads') WHERE name = 'user'", {}) > 0)
        return true;
    Drop();
    return false;
}

void ShopDownloadHistory::CreateFromSpec()
{
    SQLiteDB::Instance()->Exec("CREATE TABLE IF NOT EXISTS " + GetTableName() +
                               " (user TEXT, package_name TEXT, hash TEXT, date TEXT, state TEXT)");
}

bool ShopDownloadHistory::NeedsDownload(const DownloadPackage& package)
{
    if (!Exists())
        CreateFromSpec();
    const SQLParams key = {UserName(), package.GetHash(), package.GetShopName()};
    const TXString rows = "FROM shopdownloads WHERE user = ? AND hash = ? AND package_name = ?";
    if (Count("SELECT count(*) " + rows, key) == 0)
        return true;
    if (Count("SELECT count(*) " + rows + " AND state <> '8'", key) != 0)
        return true;
    SQLParams withDate = key;
    withDate.emplace_back(package.GetUpdatedAt());
    return Count("SELECT count(*) " + rows + " AND date < ?", withDate) != 0;
}

void ShopDownloadHistory::RecordDownload(const DownloadPackage& package)
{
    if (package.GetState() == 1)
        return;
    if (!Exists())
        CreateFromSpec();
    SQLiteDB* db = SQLiteDB::Instance();
    const SQLParams key = {UserName(), package.GetHash(), package.GetShopName()};
    const TXString rows = "DELETE FROM shopdownloads WHERE user = ? AND hash = ? AND package_name = ?";
    if (package.IsInstalled()) {
        db->Exec(rows + " AND state <> '8'", key);
        SQLParams withDate = key;
        withDate.emplace_back(package.GetUpdatedAt());
        db->Exec(rows + " AND state = '8' AND date < ?", withDate);
    }
    db->Exec("INSERT INTO shopdownloads (user, package_name, hash, date, state) VALUES (?, ?, ?, ?, ?)",
             {UserName(), package.GetShopName(), package.GetHash(), PackageDate(package),
              TXString::FromInt(package.GetState())});
}

TXString ShopDownloadHistory::GetResumeDate()
{
    if (!Exists())
        return TXString();
    SQLiteDB* db = SQLiteDB::Instance();
    TXString date;
    db->QueryValue("SELECT date FROM shopdownloads WHERE user = ? AND state <> '8' ORDER BY date ASC LIMIT 1", date,
                   {UserName()});
    if (date.IsEmpty()) {
        db->QueryValue("SELECT date FROM shopdownloads WHERE user = ? ORDER BY date DESC LIMIT 1", date, {UserName()});
        return date;
    }
    try {
        TimeStamp stamp(date);
        stamp.Decrement();
        // Every number without leading zeros, the second too.
        const LocalDateTime f = ToLocalDateTime(stamp.GetTime());
        return TXString::Formatted("%d-%d-%d %d:%d:%d", f.year, f.month, f.day, f.hour, f.minute, f.second);
    } catch (const TimeStamp::Failure&) {
        // A date the server sent in another form goes back as it is.
        return date;
    }
}

void RegisterShopTableClasses()
{
    RegisterSQLTableClass("shopdownloads", [] { return static_cast<SQLiteTable*>(new ShopDownloadHistory); });
}
