// An update list file through its reader, and its first lines as build dates: every name kept is a
// non-empty line without a leading "#", and the build date order is strict (never both ways, never for
// equal texts).
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "fittings/lists/FittingsUpdateList.h"
#include "sdk/NativePath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto file = lwfuzz::ScratchFolder("lw-fittingsupdate-fuzz") / "FittingsUpdate.txt";
    LW_FUZZ_CHECK(lwfuzz::WriteInput(file, data, size));
    const TXStringArray names = ReadFittingsUpdateList(NativePath::FromNative(file.string()));
    for (size_t i = 0; i < names.GetSize(); ++i) {
        const std::string name = names.GetAt(i).bytes();
        LW_FUZZ_CHECK(!name.empty() && name[0] != '#');
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t cut = text.find('\n');
    const TXString a(text.substr(0, cut)), b(cut == std::string::npos ? std::string() : text.substr(cut + 1));
    LW_FUZZ_CHECK(!(IsEarlierBuildDate(a, b) && IsEarlierBuildDate(b, a)));
    LW_FUZZ_CHECK(!IsEarlierBuildDate(a, a));
    return 0;
}
