// Zip extraction of any bytes: nothing appears outside the target folder, nothing goes through a link in
// it, and no temporary file stays behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "core/files/FileOperations.h"
#include "core/settings/Singleton.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Root() { return lwfuzz::ScratchFolder("lwfuzz-zip"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path root = Root();
  const fs::path target = root / "target";
  const fs::path outside = root / "outside";
  const fs::path package = root / "package.zip";
  // Leftovers of an earlier input would count as output of this one, so both folders start empty.
  fs::remove_all(target);
  fs::remove_all(outside);
  fs::create_directories(target);
  fs::create_directories(outside);
  // A link in the target that an entry may try to write through.
  fs::create_directory_symlink(outside, target / "via");
  lwfuzz::WriteInput(package, data, size);

  ZipExtractionLimits limits;
  // 1 << 20 is 1048576 bytes over all entries together, the figure that the sum at the end is held
  // against.
  limits.maxTotalBytes = 1 << 20;
  limits.maxEntries = 64;
  // What the call reports is ignored: a refused package is as good as an extracted one, and only
  // the state of the folders is judged.
  ExtractZipPackage(NativePath::FromNative(package.string()), NativePath::FromNative(target.string()), limits);

  size_t rootEntries = 0;
  for (const auto& entry : fs::directory_iterator(root)) {
    ++rootEntries;
    const std::string name = entry.path().filename().string();
    LW_FUZZ_CHECK(name == "target" || name == "outside" || name == "package.zip");
  }
  // Names in a folder are unique, so three entries that passed the name check mean that each of
  // the three is still there.
  LW_FUZZ_CHECK(rootEntries == 3);
  LW_FUZZ_CHECK(fs::is_empty(outside));
  LW_FUZZ_CHECK(fs::is_symlink(target / "via"));
  uint64_t bytes = 0;
  for (auto it = fs::recursive_directory_iterator(target); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& path = it->path();
    // With position 0, rfind matches a prefix only: ".lwzip1" fails the check, "a.lwzip" passes.
    LW_FUZZ_CHECK(path.filename().string().rfind(".lwzip", 0) != 0);
    if (it->is_symlink()) {
      LW_FUZZ_CHECK(path == target / "via");
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) bytes += it->file_size();
  }
  LW_FUZZ_CHECK(bytes <= limits.maxTotalBytes);
  // The fuzzer calls this function again in the same process, so singletons go before the next
  // input.
  DestroyAllSingletons();
  return 0;
}
