#pragma once
// The headless host's process table: programs started with POSIX spawn, and the one top-level window
// each shows, titled with the first line the program writes to its standard output (the rest of its
// output is read and dropped, so it never blocks on a full pipe).

#include <map>
#include <memory>
#include <mutex>

#include "sdk/HostEnvironment.h"

class HostProcesses : public IProcessControl {
public:
    ~HostProcesses() override;
    ProcessResult Start(const ProcessRequest& request) override;
    bool IsRunning(int64_t processId) override;
    bool WaitForEnd(int64_t processId, int timeoutMs) override;
    std::vector<TopLevelWindow> Windows() override;

    // The exit status of an ended process; -1 while it runs or when unknown.
    int ExitCode(int64_t processId);

    struct Process;

private:
    // Reaps the process when it has ended (blocking when asked); answers whether it has.
    bool Reap(Process& process, bool block);

    std::mutex fMutex;
    std::map<int64_t, std::shared_ptr<Process>> fProcesses;
    int64_t fNextWindow = 100;
};
