// Outline texts of the symbol roller's cache file: "P" point lists and "[" "]" groups.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "hostobjects/objects/OutlineNode.h"

namespace {

bool AllFinite(const OutlineNode* node)
{
    for (; node; node = node->GetNext()) {
        for (const WorldPt3& p : node->GetPoints())
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                return false;
        if (!AllFinite(node->GetFirstChild()))
            return false;
    }
    return true;
}

// "%g" writes an exponent with "+" for large and "-" for tiny values; the grammar reads no "+".
bool Plain(double v) { return v == 0 || (std::fabs(v) < 1e6 && std::fabs(v) >= 1e-4); }

bool AllPlain(const OutlineNode* node)
{
    for (; node; node = node->GetNext()) {
        for (const WorldPt3& p : node->GetPoints())
            if (!Plain(p.x) || !Plain(p.y) || !Plain(p.z))
                return false;
        if (!AllPlain(node->GetFirstChild()))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TXString text(reinterpret_cast<const char*>(data), size);
  ObjectOutlineSpec spec(text);
  const std::unique_ptr<OutlineNode> tree = spec.Parse();
  if (!tree)
    return 0;
  LW_FUZZ_CHECK(tree->GetNext() == nullptr);

  // The origin always lies inside the bounds.
  WorldRect box;
  tree->Bounds(box);
  if (AllFinite(tree.get())) {
    LW_FUZZ_CHECK(box.left <= 0 && box.right >= 0 && box.bottom <= 0 && box.top >= 0);
  }
  if (AllFinite(tree.get()) && AllPlain(tree.get())) {
    // The written text reads back to itself.
    const TXString once = tree->ToText();
    ObjectOutlineSpec again(once);
    const std::unique_ptr<OutlineNode> reread = again.Parse();
    LW_FUZZ_CHECK(reread != nullptr);
    LW_FUZZ_CHECK(reread->ToText().bytes() == once.bytes());
  }
  return 0;
}
