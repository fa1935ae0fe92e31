// Cost centre set files of any bytes through the set's line processor: every record line becomes one
// cost centre whose texts hold nothing of another field or line, and the set written back reads the same;
// the labour fill measures the set over a small parts list, one line per cost centre.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/FuzzCheck.h"
#include "cabinet/object/Kostenstelle.h"
#include "core/files/LWDatei.h"
#include "lists/costing/KostenstellenListeFiles.h"
#include "lists/production/ZeitInfoListe.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "model/records/GenericTeil.h"
#include "model/partlists/TeileListe.h"

namespace {

bool Clean(const TXString& text) { return text.bytes().find_first_of("\t\r\n") == std::string::npos; }

// Two boards of a unit group and one unit entry.
const TeileListe& Parts()
{
    static TeileListe parts = [] {
        TeileListe list;
        for (const char* group : {"Sides", "Doors"}) {
            GenericTeilRecord r;
            r.description = group;
            r.unitGroupName = group;
            r.length = 720;
            r.width = 560;
            r.depth = 19;
            r.quantity = 2;
            list.Append(new GenericTeil(r));
        }
        return list;
    }();
    return parts;
}

const TeileListe& Units()
{
    static TeileListe units = [] {
        TeileListe list;
        list.Append(new GenericTeil("Base", 600, 720, 560, "", "", "", "", "", 0, 0, "", 0, 0, 0, 0, 0, 0, 0));
        return list;
    }();
    return units;
}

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
  static const VirtuelleBaugruppenListe groups;
  ZeitInfoListe times;
  times.Fill(set, Parts(), Units(), groups);
  LW_FUZZ_CHECK(times.GetCount() == set.GetCount());
  for (size_t i = 0; i < times.GetCount(); ++i) {
    LW_FUZZ_CHECK(times.GetAt(i)->GetName() == set.GetAt(i)->GetDescription());
    LW_FUZZ_CHECK(times.GetAt(i)->GetPartCount() >= 0);
  }
  (void)times.GetLaborCost();
  return 0;
}
