// Tool table files through the header reading and the lookups, and the same bytes as the surface and
// kind word lists of a template.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "LWNCBoards/machinings/NCBearbeitungsTypSorter.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/machinings/NCSortBySurfaceEntries.h"
#include "LWNCBoards/export/NCWerkzeugIDFile.h"
#include "sdk/NativePath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = lwfuzz::HostFolder("lw-tooltable-fuzz").string();
  const std::string path = folder + "/tools.txt";
  if (!lwfuzz::WriteInput(path, data, size))
    return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    NCWerkzeugIDFile tools(NativePath::FromNative(folder), "tools.txt");
    const TXStringArray names = tools.GetColumnNames();
    // The lookup names are the header fields after "ID".
    LW_FUZZ_CHECK(tools.GetHeaderFields().IsEmpty() ? names.IsEmpty() : names.GetSize() + 1 == tools.GetHeaderFields().GetSize());
    const double diameters[] = {0, 5, 8, 35, -1};
    const int32_t types[] = {1, 2, 8192, 16384, 65536, 131072};
    for (double d : diameters)
      for (int32_t t : types) {
        LW_FUZZ_CHECK(!tools.FindToolId(d, t).IsEmpty());
        LW_FUZZ_CHECK(!tools.FindToolValue(d, t).IsEmpty());
      }
    tools.HasTool("", "8");
    const TXString firstId = tools.GetToolId("V", "8");
    for (const TXString& name : names)
      tools.GetToolInfo(firstId, name);
    tools.GetToolInfo(TXString(bytes.substr(0, 16)), TXString(bytes.substr(0, 8)));
  }
  NCLogger::Instance().Clear();
  std::remove(path.c_str());

  const TXString text(bytes.substr(0, 4096));
  NCSortBySurfaceEntries groups;
  groups.SetText(text);
  LW_FUZZ_CHECK(groups.GetText().bytes() == text.bytes());
  // At most one group per word, and never two equal ones.
  LW_FUZZ_CHECK(groups.GetCount() <= 7 + 1);
  for (int32_t i = 0; i < groups.GetCount(); ++i)
    for (int32_t j = i + 1; j < groups.GetCount(); ++j)
      LW_FUZZ_CHECK(!(*groups.GetAt(i) == *groups.GetAt(j)));
  NCBearbeitungsTypSorter kinds;
  kinds.SetOrder(text);
  size_t spaces = 0;
  for (char c : text.bytes())
    spaces += c == ' ';
  LW_FUZZ_CHECK(kinds.GetSize() == spaces || kinds.GetSize() == spaces + 1);
  return 0;
}
