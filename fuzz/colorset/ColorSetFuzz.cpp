// Colour set files: comment lines, then one texture line per slot of the part colour table.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "../support/FuzzCheck.h"
#include "core/BasicParser.h"
#include "model/PartColorTable.h"

namespace {

// One file per process, rewritten for every input.
const std::string& ScratchFile()
{
    static const std::string path = [] {
        char name[] = "/tmp/lw_colorset_fuzz_XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0)
            close(fd);
        return std::string(name);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = ScratchFile();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f)
    return 0;
  if (size > 0)
    std::fwrite(data, 1, size, f);
  std::fclose(f);

  BasicParser parser;
  if (parser.Open(TXString(path)) != 0)
    return 0;
  PartColorTable table(TXString{});
  const int32_t lines = table.ReadColorSetLines(parser);
  LW_FUZZ_CHECK(lines >= 0 && lines <= PartColorTable::kSlotCount);
  for (int32_t slot = 0; slot < PartColorTable::kSlotCount; ++slot) {
    const TextureMapping& m = table.GetTexture(slot).GetMapping();
    LW_FUZZ_CHECK(strnlen(m.name, sizeof m.name) <= TextureMapping::kMaxName);
    LW_FUZZ_CHECK(table.GetTexture(slot).GetValue() == 0);
  }
  return 0;
}
