#pragma once
// Running scripts/kitchen-road as a user runs it, for tests that check the road itself, and the road's
// outputs of each sample kitchen that the test fixture "workshop-roads" (tests/workshop/CMakeLists.txt)
// makes once in the build tree, for the tests that read them.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "HostFixture.h"

namespace road {

struct RoadRun {
    int status = -1;
    std::string report;  // standard output and error together
};

// The road with the given lwhost into `output` (the user folder of every step), on the sample installation;
// the drawing script defaults to the sample kitchen's.
inline RoadRun RunKitchenRoad(const std::string& lwhost, const std::filesystem::path& output,
                              const std::filesystem::path& drawingScript = {})
{
    const std::filesystem::path road = SourceDir() / "scripts" / "kitchen-road";
    std::string command = "'" + road.string() + "' '" + lwhost + "' '" + (SourceDir() / "data").string() + "' '" +
                          output.string() + "'";
    if (!drawingScript.empty())
        command += " '" + drawingScript.string() + "'";
    command += " 2>&1";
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

// The fixture's road of a sample kitchen ("Kitchen", "Workshop", "Corner": data/Drawings/<kitchen>.uiscript): its
// output folder and its report (the road's standard output and errors), beside the folder.
inline std::filesystem::path FixtureFolder(const std::string& kitchen) { return BinaryDir() / "road" / kitchen; }
inline std::string FixtureReport(const std::string& kitchen)
{
    return ReadFileBytes(BinaryDir() / "road" / (kitchen + ".txt"));
}

}  // namespace road
