// The XML text buffer the host's XML service writes into in parts: the first byte splits the input into
// the parts it arrives in.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "core/text/CStringXMLData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const size_t step = data[0] % 16 + 1;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  CStringXMLData buffer;
  for (size_t at = 0; at < bytes.size(); at += step)
    LW_FUZZ_CHECK(buffer.SetData(bytes.data() + at, std::min(step, bytes.size() - at)) == 0);

  // The whole input without its leading white space, however it was split.
  const size_t first = bytes.find_first_not_of(" \t\r\n");
  const std::string expected = first == std::string::npos ? std::string() : bytes.substr(first);
  LW_FUZZ_CHECK(buffer.GetText().bytes() == expected);
  LW_FUZZ_CHECK(CStringXMLData(TXString(bytes)).GetText().bytes() == expected);

  size_t length = 0;
  buffer.GetDataSize(length);
  LW_FUZZ_CHECK(length == expected.size());
  std::string copy(length / 2, '\0');
  buffer.CopyDataInto(copy.data(), copy.size());
  LW_FUZZ_CHECK(copy == expected.substr(0, copy.size()));
  return 0;
}
