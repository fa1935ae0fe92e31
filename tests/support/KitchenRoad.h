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

// A word of a shell command, quoted so that the shell takes it as it is.
inline std::string ShellWord(const std::string& text)
{
    std::string word = "'";
    for (char c : text)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// A shell command's exit status and its standard output (add "2>&1" for its errors too).
inline RoadRun RunShellCommand(const std::string& command)
{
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

// The road with the given lwhost into `output` (the user folder of every step), on the sample installation;
// the drawing script defaults to the sample kitchen's.
inline RoadRun RunKitchenRoad(const std::string& lwhost, const std::filesystem::path& output,
                              const std::filesystem::path& drawingScript = {})
{
    std::string command = ShellWord((SourceDir() / "scripts" / "kitchen-road").string()) + " " + ShellWord(lwhost) +
                          " " + ShellWord((SourceDir() / "data").string()) + " " + ShellWord(output.string());
    if (!drawingScript.empty())
        command += " " + ShellWord(drawingScript.string());
    return RunShellCommand(command + " 2>&1");
}

// The fixture's road of a sample kitchen ("Kitchen", "Workshop", "Corner": data/Drawings/<kitchen>.uiscript): its
// output folder and its report (the road's standard output and errors), beside the folder.
inline std::filesystem::path FixtureFolder(const std::string& kitchen) { return BinaryDir() / "road" / kitchen; }
inline std::string FixtureReport(const std::string& kitchen)
{
    return ReadFileBytes(BinaryDir() / "road" / (kitchen + ".txt"));
}

}  // namespace road
