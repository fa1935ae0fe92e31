// The code-page conversions at the boundaries of the database, file names and the host.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../support/FuzzCheck.h"
#include "sdk/CharSets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Every system-set text has a UTF-8 form that converts back to the same bytes.
  std::string utf8 = charsets::Cp1252ToUtf8(bytes);
  LW_FUZZ_CHECK(charsets::IsValidUtf8(utf8));
  LW_FUZZ_CHECK(charsets::Utf8ToCp1252(utf8) == bytes);

  // Outside UTF-8 never yields more characters than bytes.
  std::string back = charsets::Utf8ToCp1252(bytes);
  LW_FUZZ_CHECK(back.size() <= bytes.size());

  // Every host-set text (worksheet cells) has a UTF-8 form that converts back to the same bytes.
  LW_FUZZ_CHECK(charsets::Utf8ToMacRoman(charsets::MacRomanToUtf8(bytes)) == bytes);
  LW_FUZZ_CHECK(charsets::Utf8ToMacRoman(bytes).size() <= bytes.size());

  // The host set conversions keep one byte per character.
  LW_FUZZ_CHECK(charsets::Cp1252ToMacRoman(bytes).size() == bytes.size());
  LW_FUZZ_CHECK(charsets::MacRomanToCp1252(bytes).size() == bytes.size());

  size_t i = 0;
  char32_t cp = 0;
  while (i < bytes.size()) {
    size_t before = i;
    charsets::DecodeUtf8(bytes, i, cp);
    LW_FUZZ_CHECK(i > before && i <= bytes.size());
  }
  return 0;
}
