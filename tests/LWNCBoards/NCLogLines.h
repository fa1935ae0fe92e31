#pragma once
// The NC log's entries as text, for the tests to look into.

#include <string>
#include <vector>

#include "formula/NCLogger.h"

// The entries' texts that start with the prefix, in order.
inline std::vector<std::string> NCLogLines(const std::string& prefix = "")
{
    std::vector<std::string> lines;
    const NCLogger& log = NCLogger::Instance();
    for (int32_t i = 0; i < log.GetCount(); ++i) {
        const std::string line = log.GetEntry(i).GetText().bytes();
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    }
    return lines;
}
