#pragma once
#include <string>

// Copies the whole file. The destination is written beside itself and renamed into place, so a failed
// copy leaves an earlier destination file as it was.
bool CopyWholeFile(const std::string& source, const std::string& destination);

// The file a symbolic link at `path` names, else `path` itself.
std::string FollowLinks(const std::string& path);
// A new, empty file beside `path` (same folder) for writing it by replacement; empty when none can be made.
std::string MakeSiblingTempFile(const std::string& path);
// Gives the temporary file the mode of the file it replaces (or the default for a new file) and renames it
// over `path`; removes it on failure.
bool ReplaceWithTempFile(const std::string& temp, const std::string& path);
