// Model records as a drawing stores them: the carcass record and the unit's other sub-model records read
// from any payload, the front code record, the unit's text records, a unit group, and a part-kind reference
// kept inside a record, a machining record, the two vertex lists of auxiliary objects, material entry
// records, a worktop accessory entry of either stored version, the NC segment cache and a frame's section
// copy, segment vertices, member texture records and stored path points.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

#include "../support/DrawingRecords.h"
#include "../support/FuzzCheck.h"
#include "LWNCBoards/draw/NCBoardSegmentCache.h"
#include "hostobjects/records/MachiningRecord.h"
#include "hostobjects/pio/PIOParameters.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/UnitGroup.h"
#include "model/unit/InteriorModel.h"
#include "model/unit/TopModel.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/drawing/SegmentVertices.h"
#include "frame/FrameSectionRecords.h"
#include "frame/FrameTexture.h"
#include "hostobjects/objects/VWAuxObject.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "materials/MaterialTemplateObject.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/records/UnitObjectRecords.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/BackModel.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/PlinthModel.h"

namespace {

// Read from the payload, a model's record is at the current version; written and read again it is the same.
template <typename Model, typename Read>
void CheckModel(const DataObject& payload, Read read)
{
    Model model(nullptr, false);
    DataObject wrapper = payload;
    read(model, wrapper);
    auto* record = model.GetRecord();
    LW_FUZZ_CHECK(record->GetVersion() == std::remove_pointer_t<decltype(record)>::kVersion);
    std::optional<DataObject> copy = model.CreateDataObject();
    if (!copy)
        return;
    Model again(nullptr, false);
    read(again, *copy);
    LW_FUZZ_CHECK(std::memcmp(record, again.GetRecord(), sizeof *record) == 0);
}

// The bytes a record streams.
template <typename Record>
std::vector<uint8_t> Streamed(Record& record)
{
    VWAuxObjectSizer sizer;
    record.Write(sizer);
    std::vector<uint8_t> bytes(size_t(sizer.GetSize()));
    VWAuxObjectWriter writer(bytes.data());
    record.Write(writer);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lwfuzz::EmptyDrawing();

  const uint32_t frcl = MakeTag('F', 'R', 'C', 'L');
  DataObject wrapper = lwfuzz::NewPayloadRecord(frcl, data, size);
  if (!wrapper.IsValid())
    return 0;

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

  const auto readRecord = [](auto& model, DataObject& object) { model.ReadRecord(object); };
  const auto readFromDataObject = [](auto& model, DataObject& object) { model.ReadFromDataObject(object); };
  CheckModel<InteriorModel>(wrapper, readRecord);
  CheckModel<TopModel>(wrapper, readRecord);
  CheckModel<PlinthModel>(wrapper, readRecord);
  CheckModel<BackModel>(wrapper, readFromDataObject);
  CheckModel<FillingsModel>(wrapper, readFromDataObject);

  FrontAufteilungModel front(nullptr, false);
  DataObject frontWrapper = wrapper;
  front.ReadRecord(frontWrapper);
  LW_FUZZ_CHECK(front.GetRecord()->GetVersion() == FrontDivisionRecord::kVersion);
  LW_FUZZ_CHECK(front.GetFrontCode().GetLength() < FrontDivisionRecord::kCodeSize);
  front.ReadFrontCodeRecord(wrapper);
  // The text never runs past the payload behind the header.
  LW_FUZZ_CHECK(front.GetFrontCode().GetLength() + DataRecord::kHeaderSize <= std::max<size_t>(size, DataRecord::kHeaderSize));

  UnitFittingsList fittings;
  FittingRecord fitting;
  DataObject fittingWrapper = wrapper;
  fittings.ReadRecord(fittingWrapper, fitting, nullptr);
  LW_FUZZ_CHECK(fitting.GetVersion() == FittingRecord::kVersion);
  if (std::optional<DataObject> copy = UnitFittingsList::WriteRecord(fitting)) {
    FittingRecord again;
    fittings.ReadRecord(*copy, again, nullptr);
    LW_FUZZ_CHECK(std::memcmp(fitting.Bytes(), again.Bytes(), FittingRecord::kRecordSize) == 0);
  }

  // A machining record reads only what the payload holds: the rest keeps a fresh record's values; stored
  // into an object and read again it is the same.
  {
    const uint32_t bear = MachiningRecord::kTag;
    DataObject bearWrapper = lwfuzz::NewPayloadRecord(bear, data, size);
    if (bearWrapper.IsValid()) {
      MachiningRecord machining;
      machining.ReadFromStored(bearWrapper);
      const MachiningRecord fresh;
      // Past the payload and the one field it may end in.
      const size_t untouched = std::min<size_t>(size + 8, MachiningRecord::kRecordSize);
      LW_FUZZ_CHECK(std::memcmp(machining.Bytes() + untouched, fresh.Bytes() + untouched,
                                MachiningRecord::kRecordSize - untouched) == 0);
      const CADObject parent(Host().Document().CreateGroup());
      machining.AddToObject(parent.GetHandle());
      DataObject stored = parent.GetDataObject(bear);
      if (stored.IsValid()) {
        MachiningRecord again;
        again.ReadFromStored(stored);
        LW_FUZZ_CHECK(std::memcmp(machining.Bytes() + DataRecord::kHeaderSize, again.Bytes() + DataRecord::kHeaderSize,
                                  MachiningRecord::kRecordSize - DataRecord::kHeaderSize) == 0);
      }
      Host().Document().DeleteObject(parent.GetHandle(), false);
    }
  }

  // A text record never reads past its block: keys and values together are shorter than the payload.
  static CabinetUnit* unit = new CabinetUnit;
  unit->ClearFrameSections();
  unit->SetUnitIdFormula(TXString());
  DataObject textWrapper = wrapper;
  unit->ReadTextRecord(textWrapper);
  size_t textLength = 0;
  for (size_t i = 0; i < unit->GetFrameSectionKeys().GetSize(); ++i)
    textLength += unit->GetFrameSectionKeys().GetAt(i).GetLength() + 2 + unit->GetFrameSectionValues().GetAt(i).GetLength();
  TXString formula;
  textLength += unit->GetUnitIdFormula(formula).GetLength();
  LW_FUZZ_CHECK(textLength + DataRecord::kHeaderSize <= std::max<size_t>(size, DataRecord::kHeaderSize));

  // A unit group of any layout reads as the current one and keeps its name through a write.
  UnitGroup group;
  group.ReadFromDataObject(wrapper, nullptr);
  LW_FUZZ_CHECK(group.GetVersion() == UnitGroup::kVersion);
  LW_FUZZ_CHECK(group.GetName().GetLength() < sizeof(StoredConstructionGroupRef{}.name));
  DataObject groupCopy = group.CreateDataObject();
  if (groupCopy.IsValid()) {
    UnitGroup again;
    again.ReadFromDataObject(groupCopy, nullptr);
    LW_FUZZ_CHECK(again.GetName() == group.GetName());
  }

  // The vertex lists read only what the data holds; written and read again they are the same.
  {
    VWAuxObjectReader reader(data, data + size, 1);
    SegmentVertices points;
    points.Read(reader);
    LW_FUZZ_CHECK(size_t(points.GetCount()) * 16 + 2 <= std::max<size_t>(size, 2));
    VWAuxObjectSizer sizer;
    points.Write(sizer);
    std::vector<uint8_t> bytes(size_t(sizer.GetSize()));
    VWAuxObjectWriter writer(bytes.data());
    points.Write(writer);
    VWAuxObjectReader again(bytes.data(), bytes.data() + bytes.size(), 1);
    SegmentVertices back;
    back.Read(again);
    LW_FUZZ_CHECK(back.GetCount() == points.GetCount());
    for (int16_t i = 0; i < back.GetCount(); ++i) {
      const WorldPt a = back.GetPoint(i), b = points.GetPoint(i);
      LW_FUZZ_CHECK(std::memcmp(&a, &b, sizeof a) == 0);
    }

    // The NC segment cache holds exactly the vertices its count names, or none.
    VWAuxObjectReader cacheReader(data, data + size, 1);
    NCBoardSegmentCache cache;
    cache.Read(cacheReader);
    LW_FUZZ_CHECK(!cache.HasVertices() || size_t(cache.Vertices().GetCount()) * NCBoardSegmentCache::kVertexBytes + 2 == size);

    VWAuxObjectReader listReader(data, data + size, 1);
    ValuedVertexList list;
    list.Read(listReader);
    LW_FUZZ_CHECK(size_t(list.GetCount()) * 25 + 2 <= std::max<size_t>(size, 2));
    VWAuxObjectSizer listSizer;
    list.Write(listSizer);
    std::vector<uint8_t> listBytes(size_t(listSizer.GetSize()));
    VWAuxObjectWriter listWriter(listBytes.data());
    list.Write(listWriter);
    VWAuxObjectReader listAgain(listBytes.data(), listBytes.data() + listBytes.size(), 1);
    ValuedVertexList listBack;
    listBack.Read(listAgain);
    LW_FUZZ_CHECK(listBack.GetCount() == list.GetCount());
  }

  // A worktop accessory entry of either version reads only what the data holds; written and read again it
  // streams the same bytes.
  for (int32_t version : {1, 2}) {
    VWAuxObjectReader reader(data, data + size, version);
    WorktopAccessoryEntry entry;
    entry.Read(reader);
    const size_t texts = entry.GetName().GetLength() + entry.GetArticle().GetLength() + entry.GetSymbol().GetLength() +
                         entry.GetDescription().GetLength() + entry.GetSupplier().GetLength() +
                         entry.GetType().GetLength() + entry.GetChoiceText().GetLength();
    LW_FUZZ_CHECK(texts <= size);
    const auto stream = [](const WorktopAccessoryEntry& e) { return Streamed(e); };
    const std::vector<uint8_t> bytes = stream(entry);
    VWAuxObjectReader again(bytes.data(), bytes.data() + bytes.size(), 2);
    WorktopAccessoryEntry back;
    back.Read(again);
    LW_FUZZ_CHECK(!again.Overran());
    LW_FUZZ_CHECK(stream(back) == bytes);
  }

  // Material entry records of any length and with any stored sizes: one that is shorter than an entry reads
  // as absent; the list takes only whole ones, and removing them takes exactly those.
  {
    const CADObject owner(Host().Document().CreateGroup());
    lwfuzz::AttachPayloadObject(owner.GetHandle(), MaterialTemplateObject::kTag, data, size);
    lwfuzz::AttachPayloadObject(owner.GetHandle(), MaterialTemplateObject::kTag, data, size / 2);
    MaterialTemplateObjectList list(VWObjectHandle(owner.GetHandle()), std::string_view("UAuF"));
    const size_t whole = size_t(MaterialTemplateObject('U', MaterialTemplate()).GetTotalSize());
    LW_FUZZ_CHECK(list.GetCount() <= 4);
    LW_FUZZ_CHECK(list.GetCount() == 0 || kDataObjectPrefixSize + size >= whole);
    for (int32_t i = 0; i < list.GetCount(); ++i)
      LW_FUZZ_CHECK(std::strlen(list.GetAt(i)->GetArticleNo()) < MaterialTemplate::kWideText);
    list.RemoveAllFrom(VWObjectHandle(owner.GetHandle()));
    list.DeleteAll();
    Host().Document().DeleteObject(owner.GetHandle(), false);
  }

  // A frame's section copy ("LWFS") and segment vertices ("LWFC") read only what the data holds; written
  // and read again they stream the same bytes.
  {
    const auto stream = [](VWAuxObject& record) { return Streamed(record); };
    VWAuxObjectReader reader(data, data + size, 1);
    LWFrameSectionCache section;
    section.Read(reader);
    TXString text, name;
    section.GetSectionText(text);
    section.GetSectionName(name);
    LW_FUZZ_CHECK(text.GetLength() + name.GetLength() <= size);
    const std::vector<uint8_t> bytes = stream(section);
    VWAuxObjectReader again(bytes.data(), bytes.data() + bytes.size(), 1);
    LWFrameSectionCache back;
    back.Read(again);
    LW_FUZZ_CHECK(!again.Overran());
    LW_FUZZ_CHECK(stream(back) == bytes);

    VWAuxObjectReader vertexReader(data, data + size, 1);
    FrameSegmentCache vertices{VWObjectHandle()};
    vertices.Read(vertexReader);
    const std::vector<uint8_t> vertexBytes = stream(vertices);
    LW_FUZZ_CHECK(vertexBytes.size() <= std::max<size_t>(size, 2));
    VWAuxObjectReader vertexAgain(vertexBytes.data(), vertexBytes.data() + vertexBytes.size(), 1);
    FrameSegmentCache vertexBack{VWObjectHandle()};
    vertexBack.Read(vertexAgain);
    LW_FUZZ_CHECK(stream(vertexBack) == vertexBytes);
  }

  // A member texture record ("LWFT") keeps at most 255 characters of its name; one cut short reads as
  // absent (its defaults); written and read again it streams the same bytes.
  {
    VWAuxObjectReader reader(data, data + size, 1);
    FrameTexture texture('F', 0);
    texture.Read(reader);
    LW_FUZZ_CHECK(texture.GetTextureName().GetLength() <= FrameTexture::kMaxNameLength);
    if (reader.Overran()) {
      LW_FUZZ_CHECK(texture.GetTextureName().IsEmpty() && !texture.GetRailFlag() && !texture.GetKeepFlag());
      for (int16_t angle : texture.GetMappingAngles())
        LW_FUZZ_CHECK(angle == FrameTexture::kUnsetAngle);
    }
    const std::vector<uint8_t> bytes = Streamed(texture);
    VWAuxObjectReader again(bytes.data(), bytes.data() + bytes.size(), 1);
    FrameTexture back('F', 0);
    back.Read(again);
    LW_FUZZ_CHECK(!again.Overran());
    LW_FUZZ_CHECK(Streamed(back) == bytes);
  }

  // A stored path point ("LWPolyPoint<i>") cut short stays unset.
  {
    VWAuxObjectReader reader(data, data + size, 1);
    PIOWorldPt3Parameter point(PIOPathPoints::PathPointName(1));
    point.Read(reader);
    LW_FUZZ_CHECK(!reader.Overran() || !point.GetPoint().IsSet());
  }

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
