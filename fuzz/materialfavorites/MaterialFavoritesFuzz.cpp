// Material favourite files as users keep them: any bytes read into the chooser's values.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "core/files/LWFileReader.h"
#include "materials/MaterialDialogFavorites.h"
#include "sdk/NativePath.h"

// Passes the input through a scratch file and a file reader into fresh dialog values, then checks
// the limits these must keep for any bytes. Input that cannot be written or loaded ends the run
// unchecked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (lwfuzz::ScratchFolder("lw-materialfavorites-fuzz") / "input.txt").string();
  if (!lwfuzz::WriteInput(path, data, size))
    return 0;
  LWFileReader reader(NativePath::FromNative(path), false);
  // Removed before the load check so the early return leaves no file behind; from here on the
  // reader must not need the path.
  std::remove(path.c_str());
  if (!reader.IsLoaded())
    return 0;
  MaterialDialogValues values;
  ReadMaterialFavorite(reader, values);
  // Every text is bounded to its field, every thickness finite.
  for (const TXString* t : {&values.description, &values.board, &values.covering1, &values.covering2,
                            &values.laminate1, &values.laminate2, &values.laminate3, &values.note, &values.edge})
    LW_FUZZ_CHECK(t->GetLength() <= 255);
  for (const TextureChoice& c : values.textures)
    LW_FUZZ_CHECK(c.texture.GetLength() <= 255);
  // Fails on NaN as well as on either infinity; negative or huge finite thicknesses pass.
  for (double d : {values.boardThickness, values.covering1Thickness, values.covering2Thickness, values.edgeThickness})
    LW_FUZZ_CHECK(std::isfinite(d));
  return 0;
}
