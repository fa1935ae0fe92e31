#include "core/TextFileComparison.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/FileOperations.h"
#include "core/WinFile.h"

namespace {

std::string Folded(const TXString& line)
{
    std::string folded(line.view());
    for (char& c : folded)
        c = FoldAZ(c);
    return folded;
}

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
    // The unused sample lines by their folded text, each queue in sample order: a file line takes the first
    // unused one equal to it. A used line stays used; an empty file line does not match it again.
    std::unordered_map<std::string, std::vector<size_t>> unused;
    unused.reserve(sampleLines.size());
    for (size_t i = sampleLines.size(); i-- > 0;)
        unused[Folded(sampleLines[i])].push_back(i);
    std::vector<bool> used(sampleLines.size(), false);
    const TXString empty;
    bool ok = true;
    for (size_t n = 0; n < fileLines.size(); ++n) {
        auto it = unused.find(Folded(fileLines[n]));
        if (it != unused.end() && !it->second.empty()) {
            used[it->second.back()] = true;
            it->second.pop_back();
            continue;
        }
        ok = false;
        // The sample line of the same number as it stands now: a used one reads as empty.
        const TXString* same = n < sampleLines.size() ? (used[n] ? &empty : &sampleLines[n]) : nullptr;
        result.differences.push_back(Locate(int32_t(n + 1), fileLines[n], same));
    }
    if (fileLines.size() != sampleLines.size()) {
        result.flags |= FileComparisonResult::kLineCountDiffers;
        result.lineCountDifference = int32_t(fileLines.size()) - int32_t(sampleLines.size());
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
