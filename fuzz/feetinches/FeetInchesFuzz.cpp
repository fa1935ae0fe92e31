// Size texts in feet and inches, as a front tree's size texts carry them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "core/text/FeetAndInches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double mm = ParseFeetAndInches(TXString(text));
    // Numbers too long for a double end the text, so the sum stays finite.
    LW_FUZZ_CHECK(std::isfinite(mm));
    return 0;
}
