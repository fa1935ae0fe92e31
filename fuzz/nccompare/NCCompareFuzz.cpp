// A written program against its sample and the report of what differs; the program's lines also as the
// group-setting texts of a test group, applied to a template.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "LWNCBoards/export/NCContainerExport.h"
#include "LWNCBoards/export/NCExportAcceptanceTest.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "core/files/TextFileComparison.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/NativePath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1)
    return 0;
  const std::filesystem::path folder = lwfuzz::HostFolder("lw-nccompare-fuzz");
  // The first byte splits the rest: the output file, then the sample.
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t split = rest.size() * data[0] / 255;
  const std::string output = rest.substr(0, split), sample = rest.substr(split);
  if (!lwfuzz::WriteInput((folder / "out.vnc").string(), reinterpret_cast<const uint8_t*>(output.data()), output.size()) ||
      !lwfuzz::WriteInput((folder / "out Muster.vnc").string(), reinterpret_cast<const uint8_t*>(sample.data()),
                          sample.size()))
    return 0;
  const TXString out = NativePath::FromNative((folder / "out.vnc").string());
  const TXString muster = NativePath::FromNative((folder / "out Muster.vnc").string());
  FileComparisonResults results;
  const bool same = CompareWithSampleFile(out, muster, &results);
  LW_FUZZ_CHECK(same == results.empty());
  for (const auto& r : results) {
    LW_FUZZ_CHECK(!r->IsOk());
    for (const auto& d : r->differences)
      LW_FUZZ_CHECK(d.line >= 1 && d.position >= -1);
  }
  // A file always matches itself.
  LW_FUZZ_CHECK(CompareWithSampleFile(out, out, nullptr));
  WriteComparisonReport(NativePath::FromNative((folder / "Errors.txt").string()), {}, results);

  // The output's lines as the text objects of a group.
  IHostDocument& doc = Host().Document();
  MCObjectHandle group = doc.CreateGroup();
  size_t from = 0;
  for (int n = 0; n < 32 && from <= output.size(); ++n) {
    size_t end = output.find('\n', from);
    if (end == std::string::npos)
      end = output.size();
    doc.AddToContainer(doc.CreateText(WorldPt(0, 0), TXString(output.substr(from, end - from))), group);
    from = end + 1;
  }
  NCMachineTemplate tmpl;
  tmpl.SetAcceptanceTestFolder(NativePath::FolderFromNative(folder.string()));
  const NCContainerExport container(group);
  for (const char* key : {"ORDER:", "WERKZEUGE:", "PRG_NAME:", "ANSCHLAG-X:"})
    (void)container.GetGroupSetting(key);
  container.ApplyGroupSettings(tmpl);
  doc.DeleteObject(group, false);
  return 0;
}
