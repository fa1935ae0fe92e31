// The information texts of "SupplierInfo.txt": lines separated by backslash and n.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "database/catalogue/SupplierInfoText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TXStringArray lines;
  SplitSupplierInfoText(TXString(bytes), lines);
  LW_FUZZ_CHECK(lines.GetSize() >= 1 && lines.GetSize() <= kMaxSupplierInfoSplits + 1);

  // The lines joined by their separators give the text back.
  std::string joined;
  for (size_t i = 0; i < lines.GetSize(); ++i)
    joined += (i ? "\\n" : "") + lines.GetAt(i).bytes();
  LW_FUZZ_CHECK(joined == bytes);
  for (size_t i = 0; i + 1 < lines.GetSize(); ++i)
    LW_FUZZ_CHECK(lines.GetAt(i).bytes().find("\\n") == std::string::npos);
  return 0;
}
