#pragma once
#include <ostream>
#include <string>

// Copies the whole file. The destination is replaced whole (see ReplacementFile), so a failed copy leaves
// an earlier destination file as it was; the reason goes to `err`.
bool CopyWholeFile(const std::string& source, const std::string& destination, std::ostream& err);

// The file a symbolic link at `path` names, else `path` itself.
std::string FollowLinks(const std::string& path);
