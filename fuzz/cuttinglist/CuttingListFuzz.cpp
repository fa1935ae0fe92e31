// Records a drawing keeps on part objects: the cutting-list record of any stored version and the NC
// information record, read from any payload.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../support/DrawingRecords.h"
#include "../support/FuzzCheck.h"
#include "model/partlists/CNCInfo.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/partlists/CuttingListInfo.h"

namespace {

// Every text field ends inside its width.
void CheckTexts(const CuttingListInfo& r)
{
    LW_FUZZ_CHECK(r.GetMaterialName().GetLength() < CuttingListInfo::kShortText);
    LW_FUZZ_CHECK(r.GetPosition().GetLength() < CuttingListInfo::kPositionWidth);
    LW_FUZZ_CHECK(r.GetSupplier().GetLength() < CuttingListInfo::kShortText);
    LW_FUZZ_CHECK(r.Bytes()[CuttingListInfo::kRemark + CuttingListInfo::kLongText - 1] == 0);
    LW_FUZZ_CHECK(r.Bytes()[CuttingListInfo::kAssignmentName + CuttingListInfo::kAssignmentWidth - 1] == 0);
}

// The stored payload: reals compare by their bits, so a NaN read from the bytes compares equal to itself.
std::vector<uint8_t> Payload(CNCInfo& info)
{
    VWAuxObjectSizer sizer;
    info.Write(sizer);
    std::vector<uint8_t> bytes(size_t(sizer.GetSize()));
    VWAuxObjectWriter writer(bytes.data());
    info.Write(writer);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HeadlessHost& host = lwfuzz::EmptyDrawing();

  DataObject wrapper = lwfuzz::NewPayloadRecord(CuttingListInfo::kObjectTag, data, size);
  if (!wrapper.IsValid())
    return 0;

  CuttingListInfo record;
  record.ReadFromObject(wrapper);
  LW_FUZZ_CHECK(record.GetVersion() == CuttingListInfo::kVersion);
  CheckTexts(record);

  // Written and read again, the record is the same.
  DataObject copy = record.CreateDataObject();
  if (copy.IsValid()) {
    CuttingListInfo again;
    again.ReadFromObject(copy);
    LW_FUZZ_CHECK(std::memcmp(record.Bytes(), again.Bytes(), CuttingListInfo::kSize) == 0);
  }

  // The same bytes as the payload of an NC information record: read, written, read again.
  MCObjectHandle group = host.drawing().CreateGroup();
  lwfuzz::AttachPayloadObject(group, CNCInfo::kTag, data, size);
  CNCInfo info;
  info.Load(VWObjectHandle(group));
  LW_FUZZ_CHECK(info.GetFrontMacro().GetRawParameterNames().GetSize() <= size);
  info.Save(VWObjectHandle(group));
  CNCInfo back;
  back.Load(VWObjectHandle(group));
  LW_FUZZ_CHECK(Payload(back) == Payload(info));
  return 0;
}
