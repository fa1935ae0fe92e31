// Material entries as a drawing stores them (one carrier per entry, NC info behind the record), as entry
// objects on fronts and frames ("LWFM") and material files, all read from any input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "../support/DrawingRecords.h"
#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "core/files/LWFileReader.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/Texture.h"
#include "model/unit/UnitGroup.h"
#include "model/materials/UnitGroupsFilter.h"
#include "model/unit/MaterialManager.h"
#include "materials/MaterialTemplateObject.h"
#include "sdk/IHostRecords.h"
#include "sdk/NativePath.h"

namespace {

void CheckTexts(const MaterialTemplate& e)
{
    LW_FUZZ_CHECK(std::strlen(e.GetArticleNo()) < size_t(MaterialTemplate::kWideText));
    LW_FUZZ_CHECK(std::strlen(e.GetHatch()) < size_t(MaterialTemplate::kWideText));
    LW_FUZZ_CHECK(std::strlen(e.GetRemark()) < size_t(MaterialTemplate::kLongText));
    LW_FUZZ_CHECK(std::strlen(e.GetLaminate6()) < size_t(MaterialTemplate::kLaminateText));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lwfuzz::EmptyDrawing();

  // A stored carrier: read, written and read again, the entry is the same.
  const uint32_t frcl = MakeTag('F', 'R', 'C', 'L');
  DataObject carrier = lwfuzz::NewPayloadRecord(frcl, data, size);
  if (!carrier.IsValid())
    return 0;
  MaterialManager set(false);
  set.ReadEntryFromObject(carrier, nullptr);
  for (int16_t kind = 0; kind <= 71; ++kind) {
    MaterialTemplate* e = set.GetEntry(kind);
    if (!e)
      continue;
    LW_FUZZ_CHECK(e->GetVersion() == MaterialTemplate::kVersion);
    CheckTexts(*e);
  }
  if (size >= size_t(MaterialTemplate::kPartKindAt + 2)) {
    const int16_t kind = int16_t((data[MaterialTemplate::kPartKindAt] << 8) | data[MaterialTemplate::kPartKindAt + 1]);
    if (MaterialTemplate* e = set.GetEntry(kind)) {
      std::optional<DataObject> copy = set.CreateEntryObject(kind);
      LW_FUZZ_CHECK(copy && copy->IsValid());
      MaterialManager again(false);
      again.ReadEntryFromObject(*copy, nullptr);
      const MaterialTemplate* r = again.GetEntry(kind);
      LW_FUZZ_CHECK(std::memcmp(e->RecordBytes(), r->RecordBytes(), MaterialTemplate::kSize) == 0);
      LW_FUZZ_CHECK(!(e->GetNCInfo() != r->GetNCInfo()));
    }
  }

  // An entry object: what it reads, written back and read again, is the same.
  {
    const MCObjectHandle owner = Host().Document().CreateGroup();
    if (lwfuzz::AttachPayloadObject(owner, MaterialTemplateObject::kTag, data, size)) {
      MaterialTemplateObject read('U', MaterialTemplate());
      read.LoadFromRecord(VWObjectHandle(Host().Records().FindDataObject(owner, MaterialTemplateObject::kTag)));
      CheckTexts(read);
      const MCObjectHandle other = Host().Document().CreateGroup();
      read.Save(VWObjectHandle(other));
      MaterialTemplateObject again('U', MaterialTemplate());
      again.SetName(read.GetName());
      again.Load(VWObjectHandle(other));
      uint8_t a[MaterialTemplate::kBodySize], b[MaterialTemplate::kBodySize];
      read.CopyBodyTo(a);
      again.CopyBodyTo(b);
      LW_FUZZ_CHECK(std::memcmp(a, b, sizeof a) == 0);
    }
  }

  // A material file.
  const std::string path = (lwfuzz::ScratchFolder("lw-materials-fuzz") / "input.txt").string();
  if (!lwfuzz::WriteInput(path, data, size))
    return 0;
  LWFileReader reader(NativePath::FromNative(path), false);
  std::remove(path.c_str());
  if (!reader.IsLoaded())
    return 0;
  reader.SetUseIndex(true);
  MaterialManager fromFile(false);
  fromFile.Read(reader);
  LW_FUZZ_CHECK(std::strlen(fromFile.GetDescription()) < size_t(MaterialManager::kDescriptionSize));
  for (int16_t kind = 0; kind <= 71; ++kind)
    if (const MaterialTemplate* e = fromFile.GetEntry(kind))
      CheckTexts(*e);

  // The same file as the exchange dialog reads it, group by group under each group's key: part kinds
  // and a custom group.
  for (int32_t kind : {0, 3, 8, 72, -1}) {
    UnitGroup group = kind >= 0 ? UnitGroup(ConstructionGroupRef(kind), nullptr) : UnitGroup(TXString("Oak fronts"), nullptr);
    const bool found = group.ReadSettingsWithKey(reader);
    CheckTexts(group.GetMaterial());
    LW_FUZZ_CHECK(!found || group.GetMaterial().GetArticleNo()[0] != '\0');
    for (int t = 0; t < 3; ++t)
      LW_FUZZ_CHECK(group.GetTexture(t).GetName().GetLength() < Texture::kMaxFileValue);
  }

  // As a custom group's file (no key prefix), and as a filter file.
  UnitGroup custom(TXString("Oak fronts"), nullptr);
  custom.ReadSettings(reader);
  CheckTexts(custom.GetMaterial());
  for (int face = 0; face < 6; ++face)
    LW_FUZZ_CHECK(custom.GetAppearance().GetStoredTexture(face).GetName() ==
                  custom.GetTexture(face < 2 ? face : 2).GetMapping().GetName());
  const std::vector<int32_t> ids = ParseFilterLines(std::string(reinterpret_cast<const char*>(data), size));
  LW_FUZZ_CHECK(ids.size() * 2 <= size + 1);
  return 0;
}
