// The supplier's tab-separated handle lists (name in the third column, value in the fourth).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../support/FuzzCheck.h"
#include "tools/SupplierLibraryScripts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto table = ParseHandleTable(text);
  for (const auto& [name, value] : table) {
    // A name and its value are whole columns of one line: no tab, no line end, the name not empty.
    LW_FUZZ_CHECK(!name.IsEmpty());
    LW_FUZZ_CHECK(name.Find('\t') == TXString::npos && value.Find('\t') == TXString::npos);
    LW_FUZZ_CHECK(name.Find('\n') == TXString::npos && value.Find('\r') == TXString::npos);
  }
  return 0;
}
