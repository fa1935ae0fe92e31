// The host's XML reader on any bytes: a document that reads is written again, and what is written reads
// back into the same tree (every name, value and attribute, as read and in the system set) and the same
// text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "host/xml/HostXMLFile.h"

namespace {

bool SameTree(const XMLElement& a, const XMLElement& b)
{
    if (a.name.bytes() != b.name.bytes() || a.value.bytes() != b.value.bytes() ||
        a.asRead.name != b.asRead.name || a.asRead.value != b.asRead.value ||
        a.asRead.attributes != b.asRead.attributes || a.attributes.size() != b.attributes.size() ||
        a.children.size() != b.children.size())
        return false;
    for (size_t i = 0; i < a.attributes.size(); ++i)
        if (a.attributes[i].first.bytes() != b.attributes[i].first.bytes() ||
            a.attributes[i].second.bytes() != b.attributes[i].second.bytes())
            return false;
    for (size_t i = 0; i < a.children.size(); ++i)
        if (!SameTree(a.children[i], b.children[i]))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XMLElement root;
  if (!hostxml::Parse(std::string(reinterpret_cast<const char*>(data), size), root))
    return 0;
  const std::string written = hostxml::Serialize(root);
  XMLElement again;
  LW_FUZZ_CHECK(hostxml::Parse(written, again));
  LW_FUZZ_CHECK(SameTree(root, again));
  LW_FUZZ_CHECK(hostxml::Serialize(again) == written);
  return 0;
}
