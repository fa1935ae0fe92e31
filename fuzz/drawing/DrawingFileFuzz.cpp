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
#include "../support/ScratchFile.h"
#include "host/document/HostDrawing.h"

namespace {

std::filesystem::path Folder() { return lwfuzz::ScratchFolder("lw-fuzz-drawing"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string in = (Folder() / "in.lwd").string(), out = (Folder() / "out.lwd").string();
    LW_FUZZ_CHECK(lwfuzz::WriteInput(in, data, size));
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
