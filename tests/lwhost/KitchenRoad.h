#pragma once
// Running scripts/kitchen-road as a user runs it, for tests that read what it wrote.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace road {

struct RoadRun {
    int status = -1;
    std::string report;  // standard output and error together
};

// The road with the given lwhost into `output` (the user folder of every step), on the sample installation.
inline RoadRun RunKitchenRoad(const std::string& lwhost, const std::filesystem::path& output)
{
    const std::filesystem::path road = std::filesystem::path(LW_DATA_FOLDER).parent_path() / "scripts" / "kitchen-road";
    const std::string command =
        "'" + road.string() + "' '" + lwhost + "' '" + LW_DATA_FOLDER + "' '" + output.string() + "' 2>&1";
    RoadRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        run.report.append(buffer, got);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace road
