/*
 * Reads and writes single settings by key in one key/value table of the catalogue database. The
 * free functions at the end each build a temporary KeyValueStore and go through GetValue, SetValue
 * or RemoveKey, so no state is kept between calls. The shop settings pass through UserKey and
 * differ per user, while the fittings update entry has one plain key shared by all users.
 */
#include "database/tables/KeyValueStore.h"

#include "core/text/LocaleTexts.h"

namespace {

// Keys of one Windows user: "<user>.<name>", the user evaluated at each call.
TXString UserKey(const char* name)
{
    return UserName() + "." + name;
}

}  // namespace

void KeyValueStore::CreateFromSpec()
{
    // The unique index on key backs up SetValue, which decides between update and insert itself: a
    // second row for one key is refused.
    const TXString table = QuotedName();
    if (table.IsEmpty())
        return;
    SQLiteDB* db = SQLiteDB::Instance();
    db->Exec("CREATE TABLE IF NOT EXISTS " + table + " (key TEXT, value TEXT)");
    db->Exec("CREATE UNIQUE INDEX IF NOT EXISTS " + QuoteSQLIdentifier(GetTableName() + "_index") + " ON " + table +
             " (key)");
}

void KeyValueStore::CopyFromLastVersion(const TXString& previousName)
{
    // Each getter reads from the attached database and each setter writes to the current one. A
    // value absent there arrives as empty text and is stored as such.
    SetShopUser(GetShopUser(previousName));
    SetShopPasswordHash(GetShopPasswordHash(previousName));
}

TXString KeyValueStore::GetValue(const TXString& key, const TXString& databaseName)
{
    TXString table = QuoteSQLTableName(GetTableName());
    if (!databaseName.IsEmpty()) {
        // The attached database's name is the one outside text in the statement: it must be a plain name.
        if (!IsValidSQLIdentifier(databaseName))
            return TXString();
        table = QuoteSQLIdentifier(databaseName) + "." + table;
    }
    TXString value;
    if (!table.IsEmpty())
        SQLiteDB::Instance()->QueryValue("SELECT value FROM " + table + " WHERE key = ?", value, {key});
    return value;
}

bool KeyValueStore::HasKey(const TXString& key)
{
    // Counting rows tells a key stored with an empty value from a missing one, which GetValue
    // cannot do.
    const TXString table = QuoteSQLTableName(GetTableName());
    TXString count;
    if (!table.IsEmpty())
        SQLiteDB::Instance()->QueryValue("SELECT count(*) FROM " + table + " WHERE key = ?", count, {key});
    return !count.IsEmpty() && count.atoi() > 0;
}

void KeyValueStore::SetValue(const TXString& key, const TXString& value)
{
    const TXString table = QuotedName();
    if (table.IsEmpty())
        return;
    if (HasKey(key))
        SQLiteDB::Instance()->Exec("UPDATE " + table + " SET value = ? WHERE key = ?", {value, key});
    else
        SQLiteDB::Instance()->Exec("INSERT INTO " + table + " (key, value) VALUES (?, ?)", {key, value});
}

void KeyValueStore::RemoveKey(const TXString& key)
{
    const TXString table = QuotedName();
    if (!table.IsEmpty())
        SQLiteDB::Instance()->Exec("DELETE FROM " + table + " WHERE key = ?", {key});
}

TXString GetShopUser(const TXString& databaseName) { return KeyValueStore().GetValue(UserKey("shopuser"), databaseName); }
void SetShopUser(const TXString& value) { KeyValueStore().SetValue(UserKey("shopuser"), value); }
void RemoveShopUser() { KeyValueStore().RemoveKey(UserKey("shopuser")); }

TXString GetShopPasswordHash(const TXString& databaseName)
{
    return KeyValueStore().GetValue(UserKey("shoppasswordhash"), databaseName);
}
void SetShopPasswordHash(const TXString& value) { KeyValueStore().SetValue(UserKey("shoppasswordhash"), value); }
// Tests the value, not the key, so a stored empty hash counts as none.
bool HasShopPasswordHash() { return !GetShopPasswordHash().IsEmpty(); }
void RemoveShopPasswordHash() { KeyValueStore().RemoveKey(UserKey("shoppasswordhash")); }

TXString GetFittingsUpdate() { return KeyValueStore().GetValue("fittingsupdate"); }
void SetFittingsUpdate(const TXString& value) { KeyValueStore().SetValue("fittingsupdate", value); }
