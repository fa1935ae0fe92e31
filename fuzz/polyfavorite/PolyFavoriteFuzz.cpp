// Side-assignment favourite files as users keep them: any bytes, for outlines of every edge count.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../support/FuzzCheck.h"
#include "hostobjects/pio/PolyFavorite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)ReadFavoriteEdgeCount(text);
  for (int32_t edges = 0; edges <= 9; ++edges) {
    PolyFavorite read;
    if (!ParsePolyFavorite(text, edges, read))
      continue;
    LW_FUZZ_CHECK(edges <= PolyFavorite::kMaxEdges && read.edgeCount == edges);
    LW_FUZZ_CHECK(read.view >= 0 && read.view <= 4);
    for (int32_t i = 0; i < PolyFavorite::kMaxEdges; ++i)
      LW_FUZZ_CHECK(read.codes[i] >= 0 && read.codes[i] <= 6);
    // What was read writes and reads back the same.
    PolyFavorite again;
    LW_FUZZ_CHECK(ParsePolyFavorite(FormatPolyFavorite(read), edges, again));
    for (int32_t i = 0; i < edges; ++i)
      LW_FUZZ_CHECK(again.codes[i] == read.codes[i]);
  }
  return 0;
}
