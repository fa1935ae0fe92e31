// The conversion of an earlier version's material files to the current columns.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../support/FuzzCheck.h"
#include "tools/LWVersionMigrators.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ColumnDefaults columns{{"Texture", "Width"}, {"None", "0"}};
  const std::string out = ConvertMaterialText(bytes, columns);

  // Every line ends in CR LF, is not empty and ends in its added columns.
  size_t start = 0;
  size_t lines = 0;
  while (start < out.size()) {
    const size_t end = out.find("\r\n", start);
    LW_FUZZ_CHECK(end != std::string::npos);
    const std::string_view line(out.data() + start, end - start);
    LW_FUZZ_CHECK(line.find_first_of("\r\n") == std::string_view::npos);
    const bool comment = line.front() == '#';
    const std::string_view suffix = comment ? "\tTexture\tWidth" : "\tNone\t0";
    LW_FUZZ_CHECK(line.size() >= suffix.size() && line.substr(line.size() - suffix.size()) == suffix);
    start = end + 2;
    ++lines;
  }
  // Never more lines than the input had bytes.
  LW_FUZZ_CHECK(lines <= size);
  return 0;
}
