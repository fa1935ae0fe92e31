#pragma once
// The download history (catalogue table "shopdownloads"): per local account, which versions of the shop's
// packages were processed and how far, whether a package offered needs downloading, and the date the
// order requests resume from.

#include "database/tables/SQLiteTable.h"

class DownloadPackage;

class ShopDownloadHistory : public SQLiteTable {
public:
    ShopDownloadHistory() : SQLiteTable("shopdownloads") {}

    // A table of an older layout, without the column "user", is dropped and counts as missing.
    bool Exists() override;
    void CreateAndImport() override { CreateFromSpec(); }
    void CreateFromSpec() override;

    bool NeedsDownload(const DownloadPackage& package);
    // A package never touched in the run (state 1) is not recorded.
    void RecordDownload(const DownloadPackage& package);
    // One second before the oldest incomplete row, else the newest row's date; empty without rows.
    TXString GetResumeDate();
};

// The shop's catalogue table classes for the table lists.
void RegisterShopTableClasses();
