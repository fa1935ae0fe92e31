// The symbol roller's cache file of any bytes: every symbol it answers has sound bounds and an outline
// that parses, whatever the lines around it hold.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "catalogue/SymbolRollerCache.h"
#include "hostobjects/objects/OutlineNode.h"
#include "sdk/IHost.h"

// Writes the input as the cache file of one library below the scratch folder, reads it back and
// checks each symbol in the callback, which also counts them for a limit drawn from the input's
// newlines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Comes first because this call installs the host whose program folder is set next.
    const std::filesystem::path& root = lwfuzz::HostFolder("rollercache");
    Host().Environment().programFolder = root.string() + "/";
    const std::filesystem::path folder = root / "Libraries" / "Fuzz";
    std::filesystem::create_directories(folder);
    {
        // The block closes the stream, so the bytes are flushed before the reader runs.
        std::ofstream out(folder / SymbolRollerCache::kFileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    int symbols = 0;
    SymbolRollerCache("Fuzz").Read([&symbols](const TXString& name, const TXString& outline, const WorldRect& bounds,
                                              const TXString& identifier) {
        ++symbols;
        LW_FUZZ_CHECK(!bounds.IsEmpty());
        // The origin lies within the bounds or on their edge.
        LW_FUZZ_CHECK(bounds.left <= 0 && bounds.right >= 0 && bounds.bottom <= 0 && bounds.top >= 0);
        LW_FUZZ_CHECK(outline.IsEmpty() || ObjectOutlineSpec(outline).Parse() != nullptr);
        LW_FUZZ_CHECK(name.Find(':') == TXString::npos);
        LW_FUZZ_CHECK(identifier.GetLength() == 38);
    });
    size_t lines = 0;
    for (size_t i = 0; i < size; ++i)
        lines += data[i] == '\n';
    // Integer division: 5 newlines allow 6 / 3 + 1 = 3 symbols, an empty input 1.
    LW_FUZZ_CHECK(size_t(symbols) <= (lines + 1) / 3 + 1);
    return 0;
}
