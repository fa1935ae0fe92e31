// The Datanorm article file of the handle tools: the split of a line and the article number table over
// any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../support/FuzzCheck.h"
#include "tools/HandleConversionTools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // The three fields are pieces of the line, never longer together than it.
  TXString f0, f1, f2;
  SplitDatanormLine(text, f0, f1, f2);
  LW_FUZZ_CHECK(f0.GetLength() + f1.GetLength() + f2.GetLength() <= size);
  LW_FUZZ_CHECK(text.substr(0, f0.GetLength()) == f0.view());

  // The table holds at most its entries of at most their width, each found again (the first of equals).
  const int32_t filled = LoadDatanormArticleNumbersFromText(text);
  LW_FUZZ_CHECK(filled >= 0 && filled <= kDatanormMaxArticles);
  const auto lines = DatanormLines(text);
  for (int32_t n = 1; n <= filled && n < 64; ++n) {
    const std::string_view line = lines[size_t(n)];
    const std::string_view number = line.substr(0, line.find('\t')).substr(0, kDatanormArticleWidth);
    const int32_t found = FindDatanormArticle(TXString(number));
    LW_FUZZ_CHECK(found >= 1 && found <= n);
  }

  // A price is formed or refused, never longer than its digits and a comma.
  TXString price(f2);
  const size_t before = price.GetLength();
  if (FormatEuroPrice(price))
    LW_FUZZ_CHECK(price.GetLength() == before - 1);
  return 0;
}
