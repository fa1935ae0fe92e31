// The shop's reply reader and the per-language choice of its texts on any bytes that read as XML: one
// package per "package" element at most, every error an element without children, and a chosen text is
// always the text of one of the document's elements; bytes that do not read as XML are an unreadable reply.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "host/xml/HostXMLFile.h"
#include "shop/DownloadPackageList.h"
#include "shop/XMLElementAccess.h"

namespace {

size_t CountNamed(const XMLElement& element, const char* name)
{
    size_t count = element.name == name ? 1 : 0;
    for (const XMLElement& child : element.children)
        count += CountNamed(child, name);
    return count;
}

bool IsSomeValue(const XMLElement& element, const TXString& text)
{
    if (element.value.EqualExact(text.view()))
        return true;
    for (const XMLElement& child : element.children)
        if (IsSomeValue(child, text))
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lwfuzz::HostFolder("lw-fuzz-shopreply");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  XMLElement root;
  if (!hostxml::Parse(bytes, root)) {
    // A reply that does not read is told as unreadable, never read as a reply without a password.
    DownloadPackageList unread;
    int code = 0;
    try {
      unread.ReadReplyText(TXString(bytes));
    } catch (const DownloadPackageListException& e) {
      code = e.GetCode();
    }
    LW_FUZZ_CHECK(code == 3);
    LW_FUZZ_CHECK(unread.GetPackageCount() == 0);
    return 0;
  }
  DownloadPackageList list;
  try {
    list.ReadReply(root, nullptr);
  } catch (const XMLException& e) {
    LW_FUZZ_CHECK(e.GetCode() == 1);
  }
  LW_FUZZ_CHECK(list.GetPackageCount() <= CountNamed(root, "package"));
  TXString description, advice;
  list.GetStatusTexts(description, advice);
  const TXString terms = list.GetLicenseNodes().GetFirst();
  const TXString* chosen[] = {&description, &advice, &terms};
  for (const TXString* text : chosen)
    LW_FUZZ_CHECK(text->IsEmpty() || IsSomeValue(root, *text));
  for (size_t i = 0; i < list.GetPackageCount(); ++i)
    LW_FUZZ_CHECK(list.GetPackage(i).GetState() == DownloadPackage::kNew);
  return 0;
}
