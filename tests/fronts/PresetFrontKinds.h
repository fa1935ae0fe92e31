#pragma once
// The front types a door, drawer or blind-front preset can hold, and what each page must read from them.

#include <vector>

// Every front page reads a preset's front type alike: without "UsePIO" (0) a classic frame whatever
// "Rahmen" says, 110 ('n') a classic and 106 ('j') a modern frame, an unknown number none.
struct PresetFrontKind {
    const char* usePIO;  // the line, or "" when the file has none
    int stored;
    int kind;
};
inline std::vector<PresetFrontKind> PresetFrontKinds()
{
    std::vector<PresetFrontKind> cases;
    for (const char* use : {"", "UsePIO:1\r\n", "UsePIO:0\r\n"})
        for (int stored : {0, 1, 2, 3, 106, 110, 77}) {
            const bool off = use[0] && use[7] == '0';
            const int kind = off || stored == 110 ? 1 : stored == 106 ? 2 : stored <= 3 ? stored : 0;
            cases.push_back({use, stored, kind});
        }
    return cases;
}
