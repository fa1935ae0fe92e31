#include "core/files/TextFileComparison.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <functional>

#include "core/files/FileOperations.h"
#include "core/files/WinFile.h"

namespace {

bool ReadLines(const TXString& path, std::vector<TXString>& lines)
{
    WinFile file;
    if (file.Open(path, kFileRead) != 0)
        return false;
    for (TXString line; file.ReadLine(line) >= 0;)
        lines.push_back(line);
    file.Close();
    return true;
}

// Where a line first differs from the sample line of its number, moved back to the blank before that
// word: the report points at the word that changed.
FileComparisonResult::Difference Locate(int32_t number, const TXString& line, const TXString* sampleLine)
{
    FileComparisonResult::Difference d;
    d.line = number;
    int32_t position = 0;
    if (sampleLine) {
        const std::string_view a = line.view(), b = sampleLine->view();
        const size_t shorter = std::min(a.size(), b.size());
        size_t i = 0;
        while (i < shorter && a[i] == b[i])
            ++i;
        position = i == shorter && a.size() == b.size() ? -1 : int32_t(i);
    }
    const std::string_view text = line.view();
    while (position >= 0 && (size_t(position) >= text.size() || text[size_t(position)] != ' '))
        --position;
    d.position = int16_t(std::min<int32_t>(position, INT16_MAX));
    d.character = position > 0 && size_t(position) + 1 < text.size() ? text[size_t(position) + 1] : 0;
    return d;
}

}  // namespace

bool CompareLinesWithSample(const std::vector<TXString>& fileLines, const std::vector<TXString>& sampleLines,
                            FileComparisonResult& result)
{
    // The unused sample lines by their folded text: each text leads to its first unused line, which
    // leads to the next unused line of the same text. A file line takes the first unused one equal to it; a used
    // line stays used, so an empty file line does not match it again. The folded texts share one buffer.
    constexpr uint32_t kNone = UINT32_MAX;
    const size_t count = sampleLines.size();
    size_t bytes = 0;
    for (const TXString& line : sampleLines)
        bytes += line.GetLength();
    std::string buffer;
    buffer.reserve(bytes);
    std::vector<std::string_view> folded(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = buffer.size();
        for (char c : sampleLines[i].view())
            buffer += FoldAZ(c);
        folded[i] = std::string_view(buffer.data() + at, buffer.size() - at);
    }
    // Open addressing: a slot per text holds its hash, the line that names the text and its first
    // unused line; twice as many slots as lines keeps the probes short and in few cache lines.
    struct Slot {
        size_t hash = 0;
        uint32_t key = kNone;
        uint32_t head = kNone;
    };
    size_t capacity = 16;
    while (capacity < 2 * count)
        capacity *= 2;
    std::vector<Slot> slots(capacity);
    const std::hash<std::string_view> hasher;
    const auto find = [&](std::string_view text, size_t hash) -> Slot& {
        for (size_t at = hash & (capacity - 1);; at = (at + 1) & (capacity - 1)) {
            Slot& slot = slots[at];
            if (slot.key == kNone || (slot.hash == hash && folded[slot.key] == text))
                return slot;
        }
    };
    std::vector<uint32_t> next(count, kNone);
    for (size_t i = count; i-- > 0;) {
        const size_t hash = hasher(folded[i]);
        Slot& slot = find(folded[i], hash);
        if (slot.key == kNone) {
            slot.hash = hash;
            slot.key = uint32_t(i);
        }
        next[i] = slot.head;
        slot.head = uint32_t(i);
    }
    std::vector<bool> used(count, false);
    const TXString empty;
    std::string key;
    bool ok = true;
    for (size_t n = 0; n < fileLines.size(); ++n) {
        key.assign(fileLines[n].view());
        for (char& c : key)
            c = FoldAZ(c);
        Slot& slot = find(key, hasher(key));
        if (slot.head != kNone) {
            used[slot.head] = true;
            slot.head = next[slot.head];
            continue;
        }
        ok = false;
        // The sample line of the same number as it stands now: a used one reads as empty.
        const TXString* same = n < count ? (used[n] ? &empty : &sampleLines[n]) : nullptr;
        result.differences.push_back(Locate(int32_t(n + 1), fileLines[n], same));
    }
    if (fileLines.size() != count) {
        result.flags |= FileComparisonResult::kLineCountDiffers;
        result.lineCountDifference = int32_t(fileLines.size()) - int32_t(count);
        ok = false;
    }
    return ok;
}

bool CompareWithSampleFile(const TXString& file, const TXString& sample, FileComparisonResults* results)
{
    auto result = std::make_unique<FileComparisonResult>();
    result->fileName = file;
    std::vector<TXString> sampleLines, fileLines;
    bool ok = false;
    if (!FileExists(sample) || !ReadLines(sample, sampleLines))
        result->flags |= FileComparisonResult::kSampleMissing;
    else if (!FileExists(file) || !ReadLines(file, fileLines))
        result->flags |= FileComparisonResult::kFileMissing;
    else
        ok = CompareLinesWithSample(fileLines, sampleLines, *result);
    if (!ok && results)
        results->push_back(std::move(result));
    return ok;
}
