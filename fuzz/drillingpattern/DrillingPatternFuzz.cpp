// Drilling-pattern files through a recording listener.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "fittings/DrillingPatternFile.h"
#include "sdk/NativePath.h"

namespace {

struct Listener : NCDrillingPatternFileListener {
    size_t drillings = 0;
    size_t bad = 0;
    size_t missing = 0;
    bool OnDrilling(double, double, double diameter, double depth, bool punch) override
    {
        // A centre punch is one of the two punch forms or a line marked by a negative index.
        LW_FUZZ_CHECK(!punch || depth == CentrePunchDepth() || IsCentrePunch(diameter, depth));
        ++drillings;
        return true;
    }
    void OnFileNotOpened() override { ++missing; }
    void OnBadLine() override { ++bad; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (lwfuzz::HostFolder("lw-drillingpattern-fuzz") / "pattern.txt").string();
  if (!lwfuzz::WriteInput(path, data, size))
    return 0;
  Listener listener;
  Listener withRows;
  withRows.AddDiameterDepth(8, 12);
  withRows.AddDiameterDepth(35, 13);
  const bool read = ReadDrillingPatternPath(NativePath::FromNative(path), &listener);
  ReadDrillingPatternPath(NativePath::FromNative(path), &withRows);
  // A file that cannot be read (an empty one) is reported once and delivers nothing.
  LW_FUZZ_CHECK(read == (listener.missing == 0));
  LW_FUZZ_CHECK(listener.missing <= 1 && (read || listener.drillings + listener.bad == 0));
  std::remove(path.c_str());

  // Every call comes from one line.
  size_t lines = 1;
  for (size_t i = 0; i < size; ++i)
    lines += data[i] == '\n' || data[i] == '\r';
  LW_FUZZ_CHECK(listener.drillings + listener.bad <= lines);
  LW_FUZZ_CHECK(listener.drillings == withRows.drillings);
  return 0;
}
