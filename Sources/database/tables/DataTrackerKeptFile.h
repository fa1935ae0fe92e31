#pragma once
// The file a process keeps its tracker rows in, in the temporary folder, one per process.

#include <string>

// This process's file in `tempFolder`; the files that processes no longer running left there (killed, or
// ended without their exit handlers) are removed first, once per folder.
std::string DataTrackerKeptRowsFile(const std::string& tempFolder);
