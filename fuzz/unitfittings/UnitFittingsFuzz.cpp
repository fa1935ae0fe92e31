// Stored fitting records of any version and content read into a unit with a small front division, then
// brought through the reading chain and cleaned of misfits: no crash, and the list stays bounded.
#include <cstddef>
#include <cstdint>

#include "../support/DrawingRecords.h"
#include "../support/FuzzCheck.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"

namespace {

// Two columns parted by a middle side, the second split by a shelf.
const char* const kFrontCode = "V % [1 'a'] 300 B [2 'b'] 300 (H % [3 'c'] 200 B [4 'd'] 200 )";
constexpr int kCopies = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lwfuzz::EmptyDrawing();
  DataObject stored = lwfuzz::NewPayloadRecord(MakeTag('F', 'R', 'C', 'L'), data, size);
  if (!stored.IsValid())
    return 0;

  CabinetUnit unit;
  unit.SetHasFrontDivision(true);
  unit.SetFrontCode(kFrontCode, false);
  UnitFittingsList& fittings = *unit.GetFittings();
  for (int i = 0; i < kCopies; ++i) {
    FittingRecord record;
    fittings.ReadRecord(stored, record, &unit);
    fittings.GetList().AddUnique(nullptr, record);
  }
  Extended2DPoly outline(600, 560, 1);
  fittings.Upgrade(fittings.GetStoredVersion(), unit, &outline);
  const int16_t afterReading = fittings.GetList().GetCount();
  // A record splits into at most four sides, and once more into two front sides.
  LW_FUZZ_CHECK(afterReading <= kCopies * 8);
  fittings.RemoveInvalidFittings(unit, &outline);
  LW_FUZZ_CHECK(fittings.GetList().GetCount() <= afterReading * 4);
  int32_t id = 0;
  for (int16_t i = 0; i < fittings.GetList().GetCount(); ++i)
    LW_FUZZ_CHECK(fittings.GetQuantityInUnit(*fittings.GetList().GetAt(i), unit, id, &outline) >= 0);
  return 0;
}
