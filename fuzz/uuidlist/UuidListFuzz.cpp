// The document's identifier list (LWUD) as drawings store it: the whole record, host prefix included.
#include <cstddef>
#include <cstdint>

#include "../support/FuzzCheck.h"
#include "hostobjects/records/LWUUIDManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<UuidValue> values = ReadUuidListRecord(data, size);
  const size_t expected = size < LWUUIDManager::kHeaderSize ? 0 : (size - LWUUIDManager::kHeaderSize) / LWUUIDManager::kSlotSize;
  LW_FUZZ_CHECK(values.size() == expected);

  // Whatever was read writes back in text form and reads back the same.
  const std::vector<uint8_t> contents = FormatUuidListRecord(values);
  LW_FUZZ_CHECK(contents.size() == 4 + LWUUIDManager::kSlotSize * values.size());
  std::vector<uint8_t> record(kDataObjectPrefixSize, 0);
  record.insert(record.end(), contents.begin(), contents.end());
  LW_FUZZ_CHECK(ReadUuidListRecord(record.data(), record.size()) == values);
  return 0;
}
