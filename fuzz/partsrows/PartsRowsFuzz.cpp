// A part record's outline texts as the parts list reads them from the data tracker: the three point
// lists, the edge indices and the coordinate profile (one per line of the input). Any text gives at most
// eight outline points, a row whose segment lists match its points, and totals that can be asked for.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/FuzzCheck.h"
#include "model/records/GenericTeil.h"
#include "model/partlists/TeileListeReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<TXString> texts;
  size_t from = 0;
  while (texts.size() < 5) {
    const size_t end = input.find('\n', from);
    texts.emplace_back(input.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos)
      break;
    from = end + 1;
  }
  texts.resize(5);

  GenericTeilRecord record;
  record.quantity = 2;
  record.length = 600;
  record.width = 400;
  ReadPartOutline(texts[0], texts[1], texts[2], texts[3], 19, record.points);
  LW_FUZZ_CHECK(record.points.size() <= GenericTeil::kMaxPoints);
  ReadPartProfiles(texts[4], record.profiles);
  ReadPartGrooves(int32_t(size % 7) - 2, int32_t(size % 3), record.grooves);

  const GenericTeil row(record);
  const size_t n = row.GetOutlineX()->size();
  LW_FUZZ_CHECK(n == record.points.size());
  LW_FUZZ_CHECK(row.GetSegmentLengths()->size() == n && row.GetSegmentGrooves()->size() == n &&
                row.GetSegmentProfiles()->size() == n && row.GetBevelAngles()->size() == n);
  for (const int32_t flag : *row.GetSegmentProfiles())
    LW_FUZZ_CHECK(flag == 0 || flag == 1);
  LW_FUZZ_CHECK(row.GetSlantedSegmentCount() >= 0 && size_t(row.GetSlantedSegmentCount()) <= n);
  row.GetGrooveLengthTotal();
  row.GetProfileLength();
  row.HasProfile();
  return 0;
}
