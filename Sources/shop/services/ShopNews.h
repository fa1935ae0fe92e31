#pragma once
// The shop's news: entries kept in the table "shopnewscache" of the catalogue database, read by the
// news pane of the symbol chooser.

#include <memory>
#include <vector>

#include "database/SQLiteTable.h"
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

class ShopNews {
public:
    // Reads the cache; a fetch from the feed is never due in this build (the fetch time is stamped).
    void Load(const TXString& feedAddress);
    bool ShouldFetch(const TXString& feedAddress);
    void Append(const ShopNewsEntry& entry) { fEntries.push_back(std::make_unique<ShopNewsEntry>(entry)); }
    size_t GetCount() const { return fEntries.size(); }
    const ShopNewsEntry& GetAt(size_t index) const { return *fEntries.at(index); }
    // The entry's link, the feed address when it has none or the index is out of range.
    TXString GetEntryUrl(size_t index) const;

private:
    std::vector<std::unique_ptr<ShopNewsEntry>> fEntries;
};

class ShopNewsCache : public SQLiteTable {
public:
    ShopNewsCache() : SQLiteTable("shopnewscache") {}
    void CreateAndImport() override { CreateFromSpec(); }
    void CreateFromSpec() override;
    // Newest date first.
    static void LoadAll(ShopNews& news);
};

TXString GetShopNewsFeedAddress();
// The part before the first "T" (an ISO date of a time stamp).
TXString FormatShopDate(const TXString& text);
