#pragma once
// Jobs on the sample installation (data/), run through lwhost as a user runs them.

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "JobProcess.h"
#include "RoadOutputs.h"
#include "sdk/PluginEntry.h"

// A file of the sample installation.
inline std::filesystem::path SampleFile(const std::string& relative)
{
    return std::filesystem::path(LW_DATA_FOLDER) / relative;
}

// A job of the library on the sample program folder, in the given user folder.
inline HostOptions SampleJob(const std::filesystem::path& userFolder)
{
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = userFolder.string();
    return options;
}

// The fitting records of the dump by their component code, as raw record images.
inline std::multimap<std::string, std::string> FittingRecords(const std::string& dump)
{
    const std::regex record("record=BESL/225 payload=([0-9A-F]+)");
    std::multimap<std::string, std::string> records;
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), record); it != std::sregex_iterator(); ++it) {
        const std::string hex = (*it)[1];
        std::string bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        if (bytes.size() > 26)
            records.emplace(bytes.substr(22, 4), bytes);
    }
    return records;
}

// The front codes of the drawing's cabinets, in drawing order.
inline std::vector<std::string> FrontCodes(const std::string& dump)
{
    const std::regex record("record=FACO/200 payload=([0-9A-F]+)");
    std::vector<std::string> codes;
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), record); it != std::sregex_iterator(); ++it) {
        const std::string hex = (*it)[1];
        std::string bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        const size_t start = bytes.find_first_of("VHT", 44);
        codes.push_back(start == std::string::npos ? std::string()
                                                   : bytes.substr(start, bytes.find('\0', start) - start));
    }
    return codes;
}

// How often the text holds `what`.
inline size_t CountIn(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The dump lines of one cabinet: from its plugin line to the next object at its depth.
inline std::string UnitSection(const std::string& dump, const std::string& unit)
{
    const size_t start = dump.find("plugin \"" + unit + "\"");
    if (start == std::string::npos)
        return {};
    const size_t lineStart = dump.rfind('\n', start) + 1;
    const std::string indent = dump.substr(lineStart, dump.find('#', lineStart) - lineStart);
    const size_t end = dump.find("\n" + indent + "#", start);
    return dump.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The sample kitchen (data/Drawings/Kitchen.uiscript: five cabinets, saved with all of them selected).
inline ::testing::AssertionResult MakeSampleKitchen(const std::filesystem::path& userFolder,
                                                    const std::filesystem::path& drawing)
{
    HostOptions make = SampleJob(userFolder);
    make.actions = {ModuleAction::kLoad};
    make.uiScript = SampleFile("Drawings/Kitchen.uiscript").string();
    make.saveDrawing = drawing.string();
    std::ostringstream out, err;
    if (RunHostJobApart(make, out, err) != 0)
        return ::testing::AssertionFailure() << "the sample kitchen failed:\n" << err.str() << out.str();
    return ::testing::AssertionSuccess();
}

// A UI script of the sample installation run as a user runs it, with its transcript and drawing dump.
struct SampleScriptRun {
    std::string transcript;  // from "UI transcript:"
    std::string dump;        // the output before it, the drawing dump among it
};
inline ::testing::AssertionResult RunSampleScript(const std::filesystem::path& userFolder, const std::string& script,
                                                  SampleScriptRun& run)
{
    HostOptions options = SampleJob(userFolder);
    options.actions = {ModuleAction::kLoad};
    options.uiScript = SampleFile(script).string();
    options.uiLog = "-";
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    if (RunHostJobApart(options, out, err) != 0)
        return ::testing::AssertionFailure() << script << " failed:\n" << err.str() << out.str();
    const std::string text = out.str();
    const size_t at = text.find("UI transcript:\n");
    if (at == std::string::npos)
        return ::testing::AssertionFailure() << "no transcript:\n" << text;
    run.transcript = text.substr(at);
    run.dump = text.substr(0, at);
    return ::testing::AssertionSuccess();
}

// lwhost as a separate process whose writes the file modes bind: as root, it runs without the
// capabilities that override them. Answers its exit code; its report goes into the file.
inline int RunLwhostBoundByFileModes(const std::vector<std::string>& args, const std::filesystem::path& report)
{
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0)
            for (int capability : {1 /* DAC override */, 2 /* DAC read search */, 3 /* owner */})
                prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
        if (!freopen(report.c_str(), "w", stdout) || !freopen(report.c_str(), "a", stderr))
            _exit(126);
        std::vector<char*> argv{const_cast<char*>(LW_LWHOST_PATH)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(LW_LWHOST_PATH, argv.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
