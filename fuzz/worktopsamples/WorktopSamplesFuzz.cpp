// A worktop dump against its sample file. The first two bytes give the length of the dump; a length past
// the input takes all of it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../support/FuzzCheck.h"
#include "tools/WorktopRegressionTest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2)
    return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  const size_t told = size_t(data[0]) << 8 | data[1];
  const std::string_view dump = bytes.substr(0, told < bytes.size() ? told : bytes.size());
  const std::string_view sample = bytes.substr(dump.size());
  ComparisonResult result;
  const bool match = CompareTexts(dump, sample, result);
  LW_FUZZ_CHECK(match == (result.differences.empty() && result.lineCountDifference == 0));
  int32_t previous = 0;
  for (const ComparisonResult::Difference& d : result.differences) {
    LW_FUZZ_CHECK(d.line > previous);
    previous = d.line;
  }
  // A text always matches itself.
  ComparisonResult same;
  LW_FUZZ_CHECK(CompareTexts(dump, dump, same));
  return 0;
}
