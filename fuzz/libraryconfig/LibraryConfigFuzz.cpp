// Library configuration files: each line's first field is a library folder; a folder that would leave
// the library folders is refused. The worktop profile folder is the first entry, or the built-in one
// when that would leave them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../support/FuzzCheck.h"
#include "core/files/LibraryConfig.h"
#include "core/files/LWDatei.h"
#include "worktop/WorktopProfiles.h"

namespace {

bool LeavesTheLibraries(std::string_view path) {
  if (!path.empty() && (path[0] == '/' || path[0] == '\\'))
    return true;
  if (path.size() >= 2 && path[1] == ':')
    return true;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos)
      end = path.size();
    if (path.substr(start, end - start) == "..")
      return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  MopsenConfigFile file;
  MopsenConfigFiller filler;
  size_t start = 0;
  while (start <= bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos)
      end = bytes.size();
    file.SetCurrentLine(bytes.substr(start, std::min<size_t>(end - start, LWDatei::kMaxLine)));
    filler.ProcessLine(file);
    start = end + 1;
  }
  const LWTXStringArray& entries = filler.GetEntries();
  for (size_t i = 0; i < entries.GetSize(); ++i) {
    const TXString& entry = entries.GetAt(i);
    // One field of one line; each entry once.
    LW_FUZZ_CHECK(entry.view().find_first_of("\t\r\n") == std::string_view::npos);
    for (size_t j = 0; j < i; ++j)
      LW_FUZZ_CHECK(!(entries.GetAt(j) == entry));
    LW_FUZZ_CHECK(IsSafeLibraryPath(entry) == !LeavesTheLibraries(entry.view()));
  }
  const TXString builtIn = BuiltInWorktopProfileFolder();
  const TXString folder = SelectProfileFolder(entries, builtIn);
  if (entries.IsEmpty() || LeavesTheLibraries(entries.GetAt(0).view()))
    LW_FUZZ_CHECK(folder.EqualExact(builtIn.view()));
  else
    LW_FUZZ_CHECK(folder.EqualExact(entries.GetAt(0).view()));
  return 0;
}
