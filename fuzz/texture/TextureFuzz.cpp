// Texture lines of settings and preset files: "[prefix]key:" and 24 tab-separated fields.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "core/text/BasicParser.h"
#include "model/unit/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (lwfuzz::ScratchFolder("lw_texture_fuzz") / "input").string();
  if (!lwfuzz::WriteInput(path, data, size))
    return 0;

  BasicParser parser;
  if (parser.Open(TXString(path)) != 0)
    return 0;
  Texture texture;
  const bool found = texture.ReadFromFile(parser, "Texture", "Front");
  const TextureMapping& m = texture.GetMapping();
  LW_FUZZ_CHECK(strnlen(m.name, sizeof m.name) <= TextureMapping::kMaxName);
  if (!found) {
    LW_FUZZ_CHECK(m.setFlag == 0 && texture.GetName().IsEmpty());
    return 0;
  }
  if (m.setFlag) {
    // Both scale values come from one field ("nan" included); zero became 1.
    const double sx = m.scale.x, sy = m.scale.y;
    LW_FUZZ_CHECK(std::memcmp(&sx, &sy, sizeof sx) == 0 && sx != 0);
    for (int row = 0; row < 3; ++row) {
      const double* r = m.matrix + 3 * row;
      const double squared = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
      LW_FUZZ_CHECK(squared >= 0.1 && squared <= 10);
    }
    // The text form reads back to the same kind, name and keep flag.
    TXString line;
    texture.ToText(line);
    Texture again;
    again.FromText(line);
    LW_FUZZ_CHECK(again.GetKind() == texture.GetKind());
    LW_FUZZ_CHECK(again.GetName().EqualExact(texture.GetName().view()) || texture.GetName().IsEmpty());
    LW_FUZZ_CHECK(again.IsKept() == texture.IsKept());
  }
  return 0;
}
