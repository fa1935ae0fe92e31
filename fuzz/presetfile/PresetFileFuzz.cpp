// Preset (favourite) files: key/value text files read back into dialogs, among them the cutting-list
// assignment's favourites, whose board is looked up on the sample catalogue by group and thickness.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "../support/CatalogueFolder.h"
#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "core/files/LWFileReader.h"
#include "fronts/division/FrontElement.h"
#include "lists/cutting/CuttingListAssignment.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/NativePath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (lwfuzz::CatalogueFolder("lw-presetfile-fuzz") / "input.txt").string();
  if (!lwfuzz::WriteInput(path, data, size))
    return 0;

  LWFileReader reader(NativePath::FromNative(path), false);
  std::remove(path.c_str());
  if (!reader.IsLoaded())
    return 0;
  reader.ReadStoredAccuracy();
  reader.ReadUnitsPerInch();
  reader.ReadIsFeetAndInch();
  // The keys the preset classes read: texts, numbers, switches and lengths.
  for (const char* key : {"Width", "DoorPreset", "DoorPresetName", "IsFeetAndInch", "fUnitsPerInch", "StilePopupValue",
                          "ResizeAltPanel", "ObenAbstandVorne", "SeitenstrL", "Lochreihe32", "EckeObenLinks", ""}) {
    const TXString text = reader.GetText(key);
    LW_FUZZ_CHECK(text.GetLength() <= size);
    LW_FUZZ_CHECK(reader.GetValue255(key).GetLength() <= 255);
    reader.GetInt(key);
    reader.GetBoolDefault(key, false);
    reader.GetDimensionDefault(key, 0.0);
    reader.GetReal(key, 0.0);
  }
  // A door preset into a front element, gaps and all, and its element kind: whatever the file says, the
  // kind stays one the element knows when the file names none of the others.
  FrontElement element;
  element.ReadDoorPresetKeys(reader, true);
  int objectFront = 0;
  int32_t kind = 0;
  ReadDoorFrontType(reader, objectFront, kind);
  LW_FUZZ_CHECK(objectFront == 0 || objectFront == 1);
  LW_FUZZ_CHECK(element.GetHandleCount() >= 0 && element.GetHandleCount() <= 2);
  LW_FUZZ_CHECK(std::string("szgcbeida").find(element.GetTypeCode()) != std::string::npos || element.GetTypeCode() == 0);
  // An assignment favourite on a 19 mm part: the board found, or the article kept, fits its field.
  CuttingListInfo favourite;
  favourite.SetThickness(19);
  favourite.ReadPresetKeys(reader, false);
  favourite.ConvertTextsToMacCharset();
  ResolveFavoriteBoard(favourite);
  LW_FUZZ_CHECK(favourite.GetArticleNo().GetLength() <= CuttingListInfo::kShortText);
  LW_FUZZ_CHECK(favourite.GetMaterialGroup().GetLength() <= CuttingListInfo::kShortText);
  LW_FUZZ_CHECK(favourite.GetThickness() == 19);
  return 0;
}
