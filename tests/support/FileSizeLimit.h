#pragma once
// Runs a piece of work as a full disk would meet it: in a forked child whose file-size limit
// (RLIMIT_FSIZE) is the given number of bytes, with SIGXFSZ ignored so that a write past the limit fails
// with an error (EFBIG) instead of ending the process.

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

// The work's answer as seen from the child: 1 when it answered true, 0 when false, -1 when the child did
// not end normally.
int RunWithFileSizeLimit(rlim_t limitBytes, const std::function<bool()>& work);

// The number of a process that has ended (a child that exited at once): no process runs under it until the
// system hands it out again, after many others.
pid_t EndedProcessId();

// Every file below the folder (relative path, bytes), to compare a folder before and after a write.
std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder);
