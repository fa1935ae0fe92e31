// Drawing files: whatever loads saves to a file that loads again to the same drawing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/FuzzCheck.h"
#include "host/document/HostDrawing.h"

namespace {

// One private folder per process; a plain array, so the exit handler can still read it.
char gFolder[4096];

std::filesystem::path Folder()
{
    static const bool made = [] {
        const std::string pattern = (std::filesystem::temp_directory_path() / "lw-fuzz-drawing-XXXXXX").string();
        LW_FUZZ_CHECK(pattern.size() < sizeof gFolder);
        std::memcpy(gFolder, pattern.c_str(), pattern.size() + 1);
        LW_FUZZ_CHECK(::mkdtemp(gFolder) != nullptr);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(gFolder, ec);
        });
        return true;
    }();
    (void)made;
    return gFolder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string in = (Folder() / "in.lwd").string(), out = (Folder() / "out.lwd").string();
    {
        std::ofstream file(in, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        LW_FUZZ_CHECK(file.good());
    }
    hostdoc::HostDrawing first;
    std::string error;
    if (!LoadDrawing(first, in, error)) {
        LW_FUZZ_CHECK(!error.empty());
        return 0;
    }
    const std::string dump = DumpDrawing(first);
    // A drawing that loaded always saves, and its own file loads back to the same tree.
    LW_FUZZ_CHECK(SaveDrawing(first, out, error));
    hostdoc::HostDrawing second;
    LW_FUZZ_CHECK(LoadDrawing(second, out, error));
    LW_FUZZ_CHECK(DumpDrawing(second) == dump);
    return 0;
}
