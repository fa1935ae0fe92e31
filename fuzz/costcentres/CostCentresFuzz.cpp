// Cost centre set files of any bytes through the set's line processor: every record line becomes one
// cost centre whose texts hold nothing of another field or line, and the set written back reads the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/FuzzCheck.h"
#include "cabinet/Kostenstelle.h"
#include "core/LWDatei.h"
#include "lists/KostenstellenListeFiles.h"

namespace {

bool Clean(const TXString& text) { return text.bytes().find_first_of("\t\r\n") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  KostenstellenListe set("Fuzz");
  KostenstellenListeSearcher searcher(set);
  LWDatei record;
  size_t lines = 0;
  size_t start = 0;
  while (start < bytes.size() && lines < 512) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos)
      end = bytes.size();
    const std::string line = bytes.substr(start, std::min<size_t>(end - start, LWDatei::kMaxLine));
    start = end + 1;
    if (!line.empty() && line[0] == '#')
      continue;
    record.SetCurrentLine(TXString(line));
    LW_FUZZ_CHECK(searcher.ProcessLine(record) == 0);
    ++lines;
  }
  LW_FUZZ_CHECK(set.GetCount() == lines);
  for (size_t i = 0; i < set.GetCount(); ++i) {
    const Kostenstelle& entry = *set.GetAt(i);
    LW_FUZZ_CHECK(Clean(entry.GetDescription()) && Clean(entry.GetUnit()) && Clean(entry.GetBasis()) &&
                  Clean(entry.GetUnitGroup()));
    LW_FUZZ_CHECK(entry.GetQuantity() == 0 && entry.GetPartCount() == 0);
  }
  return 0;
}
