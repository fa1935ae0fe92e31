#pragma once
// lwhost's job run in a process of its own, as lwhost runs one job per process. The library stays mapped
// once loaded (the host keeps its interface objects), so what one job leaves in it (singletons made
// outside a command, the folders and the log it set up) would meet the next job of the same test binary.

#include <functional>
#include <iosfwd>
#include <string>

#include "HostJob.h"

// RunHostJob in a child process: the same exit code and output; a child that dies by a signal answers 128
// plus the signal, with a line on err.
int RunHostJobApart(const HostOptions& options, std::ostream& out, std::ostream& err);
// The same, and afterwards, still in the child, the text what() answers (for what the job left in the
// test's own listeners) is handed back in answer.
int RunHostJobApart(const HostOptions& options, std::ostream& out, std::ostream& err,
                    const std::function<std::string()>& what, std::string& answer);
