// The install specification reader on any bytes that read as XML: items are made, nothing is installed.
// Every item it makes comes back the same when written as an element and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "host/xml/HostXMLFile.h"
#include "shop/InstallSpecReader.h"
#include "shop/XMLElementAccess.h"

namespace {

size_t CountElements(const XMLElement& element)
{
    size_t count = 1;
    for (const XMLElement& child : element.children)
        count += CountElements(child);
    return count;
}

// The same keys with the same values. Their order differs when an item takes its group's attributes: the
// group's come first, while an element read again gives them in the reader's order of names.
bool SameAttributes(const ShopNodeAttributes& a, const ShopNodeAttributes& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i) {
        TXString value;
        if (!b.Lookup(a.GetKeyAt(i), value) || !value.EqualExact(a.GetValueAt(i).view()))
            return false;
    }
    return true;
}

void RoundTrip(const InstallItem& item)
{
    XMLElement root("package");
    XMLElement& install = root.AddChild("install");
    item.WriteToXML(install);
    InstallItems items;
    ChangeItems changes;
    InstallSpecReader reader(items, changes, nullptr);
    const bool empty = item.GetName().IsEmpty() && item.GetDestination().IsEmpty();
    try {
        reader.Read(root);
    } catch (const XMLException&) {
        LW_FUZZ_CHECK(empty);
        return;
    }
    LW_FUZZ_CHECK(!empty);
    LW_FUZZ_CHECK(items.GetCount() == 1);
    const InstallItem& again = items.GetAt(0);
    LW_FUZZ_CHECK(again.GetName().EqualExact(item.GetName().view()));
    LW_FUZZ_CHECK(again.GetDestination().EqualExact(item.GetDestination().view()));
    LW_FUZZ_CHECK(SameAttributes(again.GetAttributes(), item.GetAttributes()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XMLElement root;
  if (!hostxml::Parse(std::string(reinterpret_cast<const char*>(data), size), root))
    return 0;
  InstallItems items;
  ChangeItems changes;
  InstallSpecReader reader(items, changes, nullptr);
  try {
    reader.Read(root);
  } catch (const XMLException& e) {
    LW_FUZZ_CHECK(e.GetCode() == 1);
  }
  // At most one item or change per element of the document.
  LW_FUZZ_CHECK(items.GetCount() + changes.GetCount() < CountElements(root));
  for (size_t i = 0; i < items.GetCount(); ++i) {
    const InstallItem& item = items.GetAt(i);
    for (int32_t a = 0; a < item.GetAttributes().GetCount(); ++a)
      LW_FUZZ_CHECK(!item.GetAttributes().GetValueAt(a).IsEmpty());
    RoundTrip(item);
  }
  for (size_t i = 0; i < changes.GetCount(); ++i)
    LW_FUZZ_CHECK(changes.GetAt(i).GetTarget().Find('/') == TXString::npos);
  return 0;
}
