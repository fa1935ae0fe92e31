#pragma once
// The shop's news feed (RSS 2.0 or Atom): read into news entries, kept in the news cache. Loading reads
// the cache: the feed is fetched only when the user asks ("Check now"), never unasked.

#include "database/tables/ShopNews.h"

struct XMLElement;

class ShopNews : public ShopNewsEntries {
public:
    // The cache; a due fetch only stamps its time (nothing goes to the network unasked).
    void Load(const TXString& feedAddress);
    // Always false; stamps the fetch time when a fetch is due and the update check is on.
    bool ShouldFetch(const TXString& feedAddress);
    // Downloads and reads the feed, appending entries; false when no feed was read.
    bool Fetch(const TXString& feedAddress);
    // Fetch, and only when a feed was read, the cache replaced by it.
    void FetchAndStore(const TXString& feedAddress);
    void ReadFeed(const XMLElement& root);
    void ReadChannel(const XMLElement& channel);
    void ReadEntry(const XMLElement& entry);
    // The entry's link, the feed address when it has none (or one that is no web address) or the index
    // is out of range.
    TXString GetEntryUrl(size_t index) const;
};

// The shop server's news feed; empty without a shop server.
TXString GetShopNewsFeedAddress();
// Seconds between fetches: "NewsRefresh" of Miscellaneous.txt, else 86400.
double GetNewsRefreshInterval();
// "Tue, 15 Dec 2026 13:14:13 +0000" as "2026-12-15"; the weekday may be missing and the day have one
// digit. An unknown month gives "2026--15"; text without day, month and year gives empty text.
TXString RssDateToIsoDate(const TXString& rssDate);
// "Jan".."Dec" (any case) as "01".."12"; empty for anything else.
TXString MonthNumberText(const TXString& month);
// The text between the first "<details>" and the first "</details>" after it; details unchanged
// otherwise.
void ExtractDetails(const TXString& description, TXString& details);
