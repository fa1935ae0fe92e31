#include "shop/ShopNewsFeed.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/CStringXMLData.h"
#include "core/files/FolderFiles.h"
#include "database/tables/KeyValueStore.h"
#include "core/text/TimeStamp.h"
#include "sdk/IHost.h"
#include "sdk/IXMLFile.h"
#include "shop/DownloadClient.h"
#include "shop/ShopSettings.h"
#include "shop/UpdatePreferences.h"

namespace {

const char* const kFetchStampKey = "lastnewsfetcheddate";
constexpr double kDefaultRefreshSeconds = 86400;

// The time of the last fetch: seconds since 1970, the low 32 bits.
void StampFetchTime(KeyValueStore& store, int64_t now)
{
    store.SetValue(kFetchStampKey, TXString(std::to_string(static_cast<int32_t>(now))));
}

// Element names compare ignoring case (the host text's comparison).
bool NameIs(const XMLElement& element, const char* name) { return element.name == name; }

}  // namespace

TXString GetShopNewsFeedAddress()
{
    const TXString server = GetShopServerAddress();
    return server.IsEmpty() ? TXString() : server + "rss/catalog/new/store_id/1/";
}

double GetNewsRefreshInterval()
{
    LWConfigurationsReader misc("Miscellaneous.txt", false);
    return misc.GetReal("NewsRefresh", kDefaultRefreshSeconds);
}

bool ShopNews::ShouldFetch(const TXString&)
{
    KeyValueStore store;
    const TXString stamp = store.GetValue(kFetchStampKey);
    const int64_t now = CurrentTimeSeconds();
    const bool due = stamp.IsEmpty() || GetNewsRefreshInterval() < double(now - std::atoi(stamp.c_str()));
    if (due && IsCheckForUpdatesActive())
        StampFetchTime(store, now);
    return false;
}

void ShopNews::Load(const TXString& feedAddress)
{
    if (ShouldFetch(feedAddress)) {
        if (Fetch(feedAddress))
            ShopNewsCache::Store(*this);
    } else {
        ShopNewsCache::LoadAll(*this);
    }
}

bool ShopNews::Fetch(const TXString& feedAddress)
{
    if (feedAddress.IsEmpty())
        return false;
    const TXString text = DownloadUrl(feedAddress);
    if (text.IsEmpty())
        return false;
    CStringXMLData data(text);
    auto xml = QueryHostInterface<IXMLFile>();
    XMLElement root;
    if (!xml || xml->ReadBuffer(data, root) != 0)
        return false;
    ReadFeed(root);
    return true;
}

void ShopNews::FetchAndStore(const TXString& feedAddress)
{
    // A failed fetch keeps the cache as it was.
    if (Fetch(feedAddress)) {
        ShopNewsCache::Store(*this);
        KeyValueStore store;
        StampFetchTime(store, CurrentTimeSeconds());
    }
}

void ShopNews::ReadFeed(const XMLElement& root)
{
    for (const XMLElement& child : root.children) {
        if (NameIs(child, "channel"))
            ReadChannel(child);
        else if (NameIs(child, "entry"))
            ReadEntry(child);
    }
}

void ShopNews::ReadChannel(const XMLElement& channel)
{
    for (const XMLElement& child : channel.children)
        if (NameIs(child, "item"))
            ReadEntry(child);
}

void ShopNews::ReadEntry(const XMLElement& entry)
{
    if (entry.children.empty())
        return;
    TXString date, title, url, details;
    for (const XMLElement& child : entry.children) {
        if (NameIs(child, "title")) {
            title = child.value;
        } else if (NameIs(child, "published")) {
            date = child.value;
        } else if (NameIs(child, "pubDate")) {
            date = RssDateToIsoDate(child.value);
        } else if (NameIs(child, "link")) {
            url = child.GetAttribute("href");
            if (url.IsEmpty())
                url = child.value;
        } else if (NameIs(child, "description")) {
            ExtractDetails(child.value, details);
        }
    }
    Append(ShopNewsEntry(date, title, url, details));
}

TXString ShopNews::GetEntryUrl(size_t index) const
{
    if (index < GetCount() && IsWebAddress(GetAt(index).GetUrl()))
        return GetAt(index).GetUrl();
    return GetShopNewsFeedAddress();
}

TXString MonthNumberText(const TXString& month)
{
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i) {
        if (month.EqualNoCase(kMonths[i])) {
            char text[8];
            std::snprintf(text, sizeof text, "%02d", i + 1);
            return TXString(text);
        }
    }
    return TXString();
}

TXString RssDateToIsoDate(const TXString& rssDate)
{
    // Read by its fields, not by fixed positions: "Mon, 7 Mar 2011" and "07 Mar 2011" are one date.
    std::string text = rssDate.bytes();
    for (char& c : text)
        if (c == ',')
            c = ' ';
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word && words.size() < 4;)
        words.push_back(word);
    if (!words.empty() && !words[0].empty() && !std::isdigit(static_cast<unsigned char>(words[0][0])))
        words.erase(words.begin());
    if (words.size() < 3)
        return TXString();
    std::string day = words[0];
    if (day.size() == 1)
        day = "0" + day;
    return TXString(words[2]) + "-" + MonthNumberText(TXString(words[1])) + "-" + TXString(day);
}

void ExtractDetails(const TXString& description, TXString& details)
{
    const std::string& text = description.bytes();
    const size_t open = text.find("<details>");
    const size_t close = text.find("</details>");
    if (open == std::string::npos || close == std::string::npos || open >= close)
        return;
    const size_t start = open + 9;
    details = TXString(text.substr(start, close >= start ? close - start : 0));
}
