// Colour set files: comment lines, then one texture line per slot of the part colour table.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "core/text/BasicParser.h"
#include "model/unit/PartColorTable.h"

// The input goes through a scratch file because the parser opens a path; a file that cannot be
// written or opened ends the run without a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (lwfuzz::ScratchFolder("lw_colorset_fuzz") / "input").string();
  if (!lwfuzz::WriteInput(path, data, size))
    return 0;

  BasicParser parser;
  if (parser.Open(TXString(path)) != 0)
    return 0;
  PartColorTable table(TXString{});
  const int32_t lines = table.ReadColorSetLines(parser);
  LW_FUZZ_CHECK(lines >= 0 && lines <= PartColorTable::kSlotCount);
  // Slots beyond the lines read are checked too, so a short file must leave them valid.
  for (int32_t slot = 0; slot < PartColorTable::kSlotCount; ++slot) {
    const TextureMapping& m = table.GetTexture(slot).GetMapping();
    // strnlen stops at the array's end, so a name without a terminator is not read past it.
    LW_FUZZ_CHECK(strnlen(m.name, sizeof m.name) <= TextureMapping::kMaxName);
    LW_FUZZ_CHECK(table.GetTexture(slot).GetValue() == 0);
  }
  return 0;
}
