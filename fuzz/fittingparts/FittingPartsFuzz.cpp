// A fitting record read from a drawing's cabinet object and turned into the parts of a cutting-list
// export: the main part and every accessory its texts name, whatever the bytes hold.
#include <cstddef>
#include <cstdint>

#include "../support/DrawingRecords.h"
#include "../support/FuzzCheck.h"
#include "hostobjects/records/FittingRecord.h"
#include "host/document/HostDrawing.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/partlists/ExportPartList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MCObjectHandle cabinet = lwfuzz::EmptyDrawing().drawing().CreateGroup();
  if (!lwfuzz::AttachPayloadObject(cabinet, MakeTag('F', 'R', 'C', 'L'), data, size))
    return 0;

  CuttingListCollector collector;
  ExportPartList list;
  list.SetIncludeAccessories(true);
  char position[CuttingListCollector::kPositionBufferSize] = {};
  collector.AddFittingPartsOfUnit(cabinet, list, position, -1, "");
  // A fitting gives at most its main part (two bolts or brackets) and eleven accessories.
  LW_FUZZ_CHECK(list.GetPartCount() <= 16);
  for (int32_t i = 0; i < list.GetPartCount(); ++i)
    LW_FUZZ_CHECK(list.GetPart(i)->GetItemId().GetLength() < 64);
  return 0;
}
