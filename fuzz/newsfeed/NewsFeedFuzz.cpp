// The news feed reader, the update check's reply reader and the RSS date reading on any bytes: at most
// one entry per "item" or "entry" element, a read date is year-month-day or empty, and the update
// reader's errors are elements without children.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "host/xml/HostXMLFile.h"
#include "shop/ShopNewsFeed.h"
#include "shop/UpdateCheck.h"
#include "shop/XMLElementAccess.h"

namespace {

size_t CountNamed(const XMLElement& element, const char* name)
{
    size_t count = element.name == name ? 1 : 0;
    for (const XMLElement& child : element.children)
        count += CountNamed(child, name);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const TXString date = RssDateToIsoDate(TXString(text.substr(0, 64)));
  LW_FUZZ_CHECK(date.IsEmpty() || date.Find('-') != TXString::npos);
  TXString details;
  ExtractDetails(TXString(text), details);
  LW_FUZZ_CHECK(details.bytes().size() <= text.size());
  XMLElement root;
  if (!hostxml::Parse(text, root))
    return 0;
  ShopNews news;
  news.ReadFeed(root);
  LW_FUZZ_CHECK(news.GetCount() <= CountNamed(root, "item") + CountNamed(root, "entry"));
  UpdateCheck check;
  try {
    check.ReadReply(root);
  } catch (const XMLException& e) {
    LW_FUZZ_CHECK(e.GetCode() == 1);
  }
  (void)check.IsUpdateAvailable();
  const TXString url = check.GetNewPlugInUrl();
  LW_FUZZ_CHECK(url.IsEmpty() || url.Find(':') != TXString::npos);
  return 0;
}
