// The string-table generator's list parsing: any bytes as a list file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../support/FuzzCheck.h"
#include "StringTableLists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  stringlists::Result result;
  stringlists::ReadList("12030.tsv", bytes, result);
  stringlists::SortAndCheckDuplicates(result);
  if (result.Failed()) {
    for (const std::string& error : result.errors)
      LW_FUZZ_CHECK(error.rfind("12030.tsv", 0) == 0);
    return 0;
  }
  // What the build accepts is what the table can hold: short texts without a zero byte, each id once.
  for (size_t i = 0; i < result.entries.size(); ++i) {
    const stringlists::Entry& entry = result.entries[i];
    LW_FUZZ_CHECK(entry.text.size() <= stringlists::kMaxTextBytes);
    LW_FUZZ_CHECK(entry.text.find('\0') == std::string::npos);
    LW_FUZZ_CHECK(entry.id <= 65535);
    LW_FUZZ_CHECK(i == 0 || result.entries[i - 1].id < entry.id);
    const std::string literal = stringlists::Literal(entry.text);
    LW_FUZZ_CHECK(literal.size() >= 2 && literal.front() == '"' && literal.back() == '"');
  }
  return 0;
}
