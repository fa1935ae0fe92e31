#pragma once
// An NC export is whole or recognisably not: while it writes, the folder of its programs holds a marker
// naming its process, removed only once every program stands at its name. A folder that keeps the marker
// after its process ended holds an export stopped part way (killed, or failed): its programs are
// incomplete. The kitchen page reads the marker too.

#include <vector>

#include "sdk/TXString.h"

// The marker's name in the folder of an export's programs.
inline constexpr const char* kUnfinishedExportMarker = "Export not finished.txt";

// Puts the marker into the folder (a host path ending in "\") at once, before any program of the export's
// files takes its name; false with the reason when it cannot be written.
bool MarkExportUnfinished(const TXString& folder, std::string& why);
// Removes the marker: every program of the export stands at its name.
void MarkExportFinished(const TXString& folder);
// The folders of unfinished exports in the export folder (itself and the folders in it), each but those of
// an export still running; the temporary files their stopped writes left there and below are removed, and
// in a folder without a marker those of a marker that never took its name.
std::vector<TXString> FindUnfinishedExports(const TXString& exportFolder);
// What a user is told of them: empty for none.
TXString UnfinishedExportsText(const std::vector<TXString>& folders);
