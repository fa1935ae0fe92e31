// Two key/value files (the last and the new version) and the report of the keys the last one lacks. The
// first two bytes give the length of the last version's text; a length past the input takes all of it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../support/FuzzCheck.h"
#include "tools/KeyValueDiff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2)
    return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  const size_t told = size_t(data[0]) << 8 | data[1];
  const size_t split = told < bytes.size() ? told : bytes.size();
  KeyValueList last, current, missing;
  last.ReadFromText(bytes.substr(0, split));
  current.ReadFromText(bytes.substr(split));
  current.CollectMissing(last, missing);
  LW_FUZZ_CHECK(missing.Count() <= current.Count());
  for (size_t i = 0; i < missing.Count(); ++i) {
    const KeyValueEntry& entry = missing.At(i);
    LW_FUZZ_CHECK(current.ContainsKey(entry.key) && !last.ContainsKey(entry.key));
    LW_FUZZ_CHECK(entry.key.Find('\n') == TXString::npos && entry.value.Find('\r') == TXString::npos);
  }
  // The report reads back as the entries it was written from, but for keys that start with "#": written
  // in the first column they read as comments.
  KeyValueList again, readable;
  again.ReadFromText(missing.ToText());
  for (size_t i = 0; i < missing.Count(); ++i)
    if (missing.At(i).key.GetAt(0) != '#')
      readable.Append(missing.At(i));
  LW_FUZZ_CHECK(again.ToText() == readable.ToText());
  return 0;
}
