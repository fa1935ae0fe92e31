#pragma once
// The back's fittings in a back preset: the ten connector positions of the back panel and the two
// nailers (component BACK, ids -5, -7, -8), each key followed by the side letter and the position's
// suffix. Connectors, bolts, sockets, cover caps and wooden pins run through their preset loaders and
// savers position by position, the suspension brackets once for the whole back.

#include <cstdint>

class FittingList;
class LWFileReader;
class LWFileWriter;

struct BackFittingPosition {
    char side;
    int32_t componentId;
    const char* suffix;
};

// In reading and writing order.
inline constexpr BackFittingPosition kBackFittingPositions[10] = {
    {'n', -5, ""},    {'o', -5, ""},    {'t', -5, ""},   {'b', -5, ""},    {'n', -7, "NTL"},
    {'o', -7, "NTR"}, {'t', -7, "NT"},  {'n', -8, "NBL"}, {'o', -8, "NBR"}, {'b', -8, "NB"},
};

class BackFittingsPresetLoader {
public:
    BackFittingsPresetLoader(LWFileReader& reader, FittingList& list) : fReader(reader), fList(list) {}
    // Empties the ten positions, then loads what the file names for them.
    void Load();

private:
    LWFileReader& fReader;
    FittingList& fList;
};

class BackFittingsPresetSaver {
public:
    BackFittingsPresetSaver(LWFileWriter& writer, FittingList& list) : fWriter(writer), fList(list) {}
    void Save();

private:
    LWFileWriter& fWriter;
    FittingList& fList;
};
