#pragma once
// The shop's news entries and their cache, the table "shopnewscache" of the catalogue database, which
// the news pane of the symbol chooser reads. The feed itself is read by shop/ShopNewsFeed.h.

#include <memory>
#include <vector>

#include "database/tables/SQLiteTable.h"
#include "sdk/TXString.h"

class ShopNewsEntry {
public:
    ShopNewsEntry() = default;
    ShopNewsEntry(const TXString& date, const TXString& title, const TXString& url, const TXString& details)
        : fDate(date), fTitle(title), fUrl(url), fDetails(details) {}
    TXString GetDate() const { return fDate; }
    TXString GetTitle() const { return fTitle; }
    TXString GetUrl() const { return fUrl; }
    TXString GetDetails() const { return fDetails; }
    TXString GetDateDisplayText() const;

private:
    TXString fDate;
    TXString fTitle;
    TXString fUrl;
    TXString fDetails;
};

// News entries in the order they were added.
class ShopNewsEntries {
public:
    virtual ~ShopNewsEntries() = default;
    void Append(const ShopNewsEntry& entry) { fEntries.push_back(std::make_unique<ShopNewsEntry>(entry)); }
    size_t GetCount() const { return fEntries.size(); }
    const ShopNewsEntry& GetAt(size_t index) const { return *fEntries.at(index); }

private:
    std::vector<std::unique_ptr<ShopNewsEntry>> fEntries;
};

class ShopNewsCache : public SQLiteTable {
public:
    ShopNewsCache() : SQLiteTable("shopnewscache") {}
    // A table of an older layout without "details" is dropped, so it is made anew.
    bool Exists() override;
    void CreateAndImport() override { CreateFromSpec(); }
    void CreateFromSpec() override;
    // Replaces every row by the entries, in one transaction.
    static void Store(const ShopNewsEntries& news);
    // Appends the rows, newest date first.
    static void LoadAll(ShopNewsEntries& news);
};

// The part before the first "T" (an ISO date of a time stamp) in the user's short date form; empty when
// it is no date.
TXString FormatShopDate(const TXString& text);
