// Outline records as drawings hold them: any bytes, cut or padded to the record's size.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "../support/FuzzCheck.h"
#include "core/settings/Singleton.h"
#include "hostobjects/pio/PolyDataObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t record[PolyDataObject::kRecordSize] = {};
  std::memcpy(record, data, size < sizeof record ? size : sizeof record);

  PolyDataObject read;
  read.Read(record);
  read.SwapByteOrder();
  LW_FUZZ_CHECK(read.GetStoredVersion() == PolyDataObject::kVersion);
  const int32_t n = read.GetEdgeCount();
  const int32_t used = n < 0 ? 0 : (n > PolyDataObject::kEdges ? PolyDataObject::kEdges : n);
  LW_FUZZ_CHECK(read.GetKind() >= 0 && read.GetKind() <= 4);
  LW_FUZZ_CHECK(read.GetDeclaredKind() >= 0 && read.GetDeclaredKind() <= 4);
  for (int i = 0; i < PolyDataObject::kEdges; ++i) {
    LW_FUZZ_CHECK(read.GetSideCode(i) >= 0 && read.GetSideCode(i) <= 6);
    if (i >= used) {
      // Slots past the count are cleared.
      LW_FUZZ_CHECK(read.GetEdgeStart(i) == WorldPt(0, 0) && read.GetSideCode(i) == 0);
    }
  }

  // What was read writes and reads back to the same fields.
  uint8_t again[PolyDataObject::kRecordSize] = {};
  PolyDataObject copy = read;
  copy.SwapByteOrder();
  copy.Write(again);
  PolyDataObject back;
  back.Read(again);
  back.SwapByteOrder();
  LW_FUZZ_CHECK(back.GetEdgeCount() == read.GetEdgeCount());
  for (int i = 0; i < used; ++i) {
    const WorldPt a = back.GetSavedEnd(i), b = read.GetSavedEnd(i);
    LW_FUZZ_CHECK(std::memcmp(&a, &b, sizeof a) == 0);
  }
  DestroyAllSingletons();
  return 0;
}
