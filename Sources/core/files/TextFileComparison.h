#pragma once
// A written text file compared with a sample of what it should hold, line by line: every line of the file
// must match a line of the sample (letter case ignored, wherever it stands there, each sample line used
// once), and both must hold as many lines. What differs is kept per file for a report.

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/TXString.h"

struct FileComparisonResult {
    enum : int32_t { kLineCountDiffers = 1, kSampleMissing = 2, kFileMissing = 4 };
    // A line of the file that matched no line of the sample.
    struct Difference {
        int32_t line = 0;      // from 1
        int16_t position = 0;  // the blank before the first differing word, -1 when there is none
        char character = 0;    // the character after that blank, 0 when the position is not above 0
    };

    TXString fileName;  // the compared file's path
    int32_t flags = 0;
    int32_t lineCountDifference = 0;  // file lines minus sample lines, with kLineCountDiffers
    std::vector<Difference> differences;

    bool IsOk() const { return flags == 0 && differences.empty(); }
};

using FileComparisonResults = std::vector<std::unique_ptr<FileComparisonResult>>;

// True when both files exist and the file matches the sample; the result of a failed comparison is
// appended to the list when one is given. Lines are read as the line reader reads them (at most 2047
// characters, the rest cut).
bool CompareWithSampleFile(const TXString& file, const TXString& sample, FileComparisonResults* results);
// The same on lines already read.
bool CompareLinesWithSample(const std::vector<TXString>& fileLines, const std::vector<TXString>& sampleLines,
                            FileComparisonResult& result);
