// Part-origin files through the board's line lookup, and the same bytes as a text-size include.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureTextSize.h"
#include "core/files/LWDatei.h"
#include "core/files/LWFileReader.h"
#include "sdk/NativePath.h"

// The bytes go through a file because both readers open by path; if it cannot be written, the
// input is skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (lwfuzz::HostFolder("lw-partorigin-fuzz") / "origins.txt").string();
  if (!lwfuzz::WriteInput(path, data, size))
    return 0;
  const TXString hostPath = NativePath::FromNative(path);
  LWDatei file;
  file.SuppressAlerts();
  if (file.Open(hostPath) == 0) {
    static const int32_t kKinds[] = {0, 3, 14, 17, 26, 33, 51, 2000};
    // One open file serves 16 lookups: eight kinds, each with reverse off and on.
    for (int32_t kind : kKinds)
      for (bool reverse : {false, true}) {
        // Reset for each lookup to 5 and 2, both within 1 to 8, so the check also holds when a
        // lookup leaves them untouched.
        std::array<int32_t, 2> sides{5, 2};
        bool flag = false;
        ReadPartOrigin(file, kind, kind == 3 || kind == 33 ? 'L' : 0, 1, 'f', reverse, sides, flag);
        // Every side stays a code of the letter table.
        LW_FUZZ_CHECK(sides[0] >= 1 && sides[0] <= 8 && sides[1] >= 1 && sides[1] <= 8);
      }
  }
  LWFileReader include;
  include.SuppressAlerts();
  // The sizes are dropped; the negative and the huge scale only have to be survived.
  if (include.Open(hostPath) == 0)
    for (double scale : {1.0, 10.0, 10.7, -3.0, 1e300})
      (void)TextSizePointsIn(include, scale);
  return 0;
}
