#pragma once
// The headless host of a benchmark, in a folder of the process's own under the temporary directory with
// "data", "user" and "program" in it; the folder is removed at the end. Uninstalling the host is left to
// the benchmark, which knows what it set up on top of it.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "host/HeadlessHost.h"

struct BenchHost {
    std::filesystem::path root;
    std::filesystem::path data;
    HeadlessHost host;
    IHost* previous = nullptr;  // the host installed before

    explicit BenchHost(const std::string& prefix)
    {
        root = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()));
        data = root / "data";
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(root / "user");
        host.environment().programFolder = (root / "program").string() + "/";
        host.environment().userFolder = (root / "user").string() + "/";
        host.environment().currentFolder = host.environment().userFolder;
        previous = InstallHost(&host);
    }
    ~BenchHost()
    {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;
};
