// Model records as a drawing stores them: the carcass record read from any payload, and a part-kind
// reference kept inside a record.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "../support/FuzzCheck.h"
#include "host/HeadlessHost.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/CADObject.h"
#include "model/CarcassRecord.h"
#include "model/ConstructionGroups.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static HeadlessHost* host = [] {
    auto* h = new HeadlessHost;
    InstallHost(h);
    return h;
  }();
  host->drawing().Clear();

  const uint32_t frcl = MakeTag('F', 'R', 'C', 'L');
  MCObjectHandle object = Host().Records().CreateDataObject(frcl, kDataObjectPrefixSize + size);
  if (!object)
    return 0;
  if (size > 0)
    std::memcpy(Host().Records().GetDataObjectBytes(object) + kDataObjectPrefixSize, data, size);
  DataObject wrapper(int32_t(size), object);

  CarcassRecord record;
  record.ReadFromObject(wrapper);
  LW_FUZZ_CHECK(record.GetVersion() == CarcassRecord::kVersion);

  // Written and read again, the record is the same.
  DataObject copy(CarcassRecord::kSize, frcl);
  record.SwapByteOrder();
  record.WriteToObject(copy, 0);
  record.SwapByteOrder();
  CarcassRecord again;
  again.ReadFromObject(copy);
  LW_FUZZ_CHECK(std::memcmp(&record, &again, sizeof record) == 0);

  if (size >= sizeof(StoredConstructionGroupRef)) {
    StoredConstructionGroupRef stored;
    std::memcpy(&stored, data, sizeof stored);
    ConstructionGroupRef value;
    value.FromStored(stored);
    value.SwapBytes();
    LW_FUZZ_CHECK(value.GetName().GetLength() <= sizeof stored.name);
  }
  return 0;
}
