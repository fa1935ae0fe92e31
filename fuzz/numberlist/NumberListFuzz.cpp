// Texts of blank-separated numbers, as the frame's section texts carry them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "core/text/NumberList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t blanks = 0;
    for (char c : text)
        blanks += c == ' ';
    const NumberList list{TXString(text)};
    LW_FUZZ_CHECK(list.GetCount() == blanks + 1);
    for (double v : list.Values())
        LW_FUZZ_CHECK(std::isfinite(v));
    return 0;
}
