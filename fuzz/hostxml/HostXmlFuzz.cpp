// The host's XML reader on any bytes: a document that reads is written again, and what is written reads
// back into the same tree (every name, value and attribute, as read and in the system set) and the same
// text. The element readers run over every element of the tree. A tree read is never deeper than the
// reader's bound, and holds no more text than the input's length and what the bound lets entities add.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "host/xml/HostXMLFile.h"
#include "sdk/IXMLFile.h"
#include "shop/XMLElementAccess.h"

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

size_t Depth(const XMLElement& element)
{
    size_t deepest = 0;
    for (const XMLElement& child : element.children)
        deepest = std::max(deepest, Depth(child));
    return deepest + 1;
}

size_t TextLength(const XMLElement& element)
{
    size_t length = element.asRead.value.size();
    for (const auto& [name, value] : element.asRead.attributes)
        length += value.size();
    for (const XMLElement& child : element.children)
        length += TextLength(child);
    return length;
}

// Every reader over every element: a child it finds is one of the element's own children, by that name.
void ReadAll(const XMLElement& element)
{
    (void)ReadInt(&element);
    (void)ReadReal(&element);
    (void)ReadBool(&element);
    for (const auto& [name, value] : element.attributes) {
        (void)ReadBoolAttribute(&element, name);
        for (const XMLElement& child : element.children) {
            const XMLElement* found = FindChildElement(&element, child.name, name, value);
            LW_FUZZ_CHECK(!found || (found >= element.children.data() &&
                                     found < element.children.data() + element.children.size() &&
                                     found->name == child.name));
        }
    }
    for (const XMLElement& child : element.children) {
        const XMLElement* found = FindChildElement(&element, child.name);
        LW_FUZZ_CHECK(found && found->name == child.name);
        ReadAll(child);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XMLElement root;
  if (!hostxml::Parse(std::string(reinterpret_cast<const char*>(data), size), root))
    return 0;
  LW_FUZZ_CHECK(Depth(root) <= size_t(kXMLMaxDepth));
  // UTF-8 takes at most three bytes for a character the parser counts as one.
  LW_FUZZ_CHECK(TextLength(root) <= 3 * (size + kXMLMaxAddedText));
  const std::string written = hostxml::Serialize(root);
  XMLElement again;
  LW_FUZZ_CHECK(hostxml::Parse(written, again));
  LW_FUZZ_CHECK(SameTree(root, again));
  LW_FUZZ_CHECK(hostxml::Serialize(again) == written);
  ReadAll(root);
  return 0;
}
