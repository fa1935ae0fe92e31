#pragma once
// Small named settings in the catalogue database (table "keyvaluestore"), per Windows user where the key
// begins with the user's name. Keys and values reach SQLite only as bound values.

#include "database/tables/SQLiteTable.h"

class KeyValueStore : public SQLiteTable {
public:
    KeyValueStore() : SQLiteTable("keyvaluestore") {}

    // The table has no data file: creating it is all.
    void CreateAndImport() override { CreateFromSpec(); }
    // Carries the current user's shop user and password hash over from the attached database of that name.
    void CopyFromLastVersion(const TXString& previousName) override;
    void CreateFromSpec() override;

    // The value of a key; from the attached database of that name when one is given. Empty when there is
    // none or it cannot be read; nothing is reported.
    TXString GetValue(const TXString& key, const TXString& databaseName = TXString());
    bool HasKey(const TXString& key);
    void SetValue(const TXString& key, const TXString& value);
    void RemoveKey(const TXString& key);
};

TXString GetShopUser(const TXString& databaseName = TXString());
void SetShopUser(const TXString& value);
void RemoveShopUser();
TXString GetShopPasswordHash(const TXString& databaseName = TXString());
void SetShopPasswordHash(const TXString& value);
bool HasShopPasswordHash();
void RemoveShopPasswordHash();
TXString GetFittingsUpdate();
void SetFittingsUpdate(const TXString& value);
