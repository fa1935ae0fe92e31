// Path placeholders: both forms over random texts and sets. The input is lines: the first is the text,
// the others "name=value" entries of the set. Values may hold placeholders of later entries, whose
// expansion multiplies the length: the sizes are kept small so that a run stays in memory.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>

#include "../support/FuzzCheck.h"
#include "cabinet/object/PathPlaceholders.h"

namespace {
constexpr size_t kMaxText = 256;
constexpr size_t kMaxLine = 48;
constexpr int32_t kMaxEntries = 4;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t end = input.find('\n');
    const TXString text(input.substr(0, std::min(end, kMaxText)));
    PlaceholderSet set;
    // Each entry replaces patterns of at least two bytes by its value: the text grows at most by the factor
    // value length + 1 per entry.
    double bound = double(text.GetLength()) + 1;
    while (end != std::string::npos && set.GetCount() < kMaxEntries) {
        const size_t start = end + 1;
        end = input.find('\n', start);
        const std::string line = input.substr(start, std::min(end == std::string::npos ? std::string::npos : end - start, kMaxLine));
        const size_t eq = line.find('=');
        set.Add(TXString(line.substr(0, eq)), eq == std::string::npos ? TXString() : TXString(line.substr(eq + 1)));
        bound *= double(eq == std::string::npos ? 0 : line.size() - eq - 1) + 1;
    }
    const TXString bracket = ExpandBracketPlaceholders(set, text);
    LW_FUZZ_CHECK(double(bracket.GetLength()) <= bound);
    const TXString percent = ExpandPercentPlaceholders(set, text);
    LW_FUZZ_CHECK(double(percent.GetLength()) <= bound);
    // Without entries only "%%" changes.
    if (set.GetCount() == 0)
        LW_FUZZ_CHECK(ExpandBracketPlaceholders(set, text).EqualExact(text.view()));
    return 0;
}
