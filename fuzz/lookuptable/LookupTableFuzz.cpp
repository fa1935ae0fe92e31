// Lookup tables read from tab-separated text files.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "geometry/LookupTable.h"
#include "sdk/NativePath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (lwfuzz::ScratchFolder("lw-lookuptable-fuzz") / "input.txt").string();
  if (!lwfuzz::WriteInput(path, data, size))
    return 0;

  LookupTable table;
  table.Load(NativePath::FromNative(path));
  std::remove(path.c_str());

  // Every entry comes from a line: never more entries than line ends plus one.
  size_t lines = 1;
  for (size_t i = 0; i < size; ++i)
    lines += data[i] == '\n' || data[i] == '\r';
  LW_FUZZ_CHECK(static_cast<size_t>(table.GetCount()) <= lines);
  for (int32_t i = 0; i < table.GetCount(); ++i) {
    LW_FUZZ_CHECK(table.GetKeyAt(i).bytes().find('\t') == std::string::npos);
    LW_FUZZ_CHECK(table.GetKeyAt(i).GetLength() + table.GetValueAt(i).GetLength() <= size);
    TXString value;
    LW_FUZZ_CHECK(table.Lookup(table.GetKeyAt(i), value));
  }
  return 0;
}
