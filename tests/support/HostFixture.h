#pragma once
// A temporary program folder and user folder (never the real home) with the headless host installed.
// A question that nothing answered fails the test at teardown; answer it with alerts().QueueAnswer or
// declare it with ExpectDefaultAnswers().

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/HeadlessHost.h"

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return fPath; }
    // The native path with a trailing "/".
    std::string native() const { return fPath.string() + "/"; }

private:
    std::filesystem::path fPath;
};

// Writes bytes exactly as given (no newline translation); creates parent folders.
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFileBytes(const std::filesystem::path& path);
// A user folder after its first start given a data folder of its own: its lw/LW Resources moved to
// "Shop Data" beside lw, which LWResourcePath.txt then names (the settings stay in lw/Data). Answers the
// new data folder.
std::filesystem::path MoveDataFolderAside(const std::filesystem::path& userFolder);

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HeadlessHost& host() { return *fHost; }
    HostAlerts& alerts() { return fHost->alerts(); }
    HostEnvironment& env() { return fHost->environment(); }
    std::filesystem::path programDir() const { return fRoot.path() / "program"; }
    std::filesystem::path userDir() const { return fRoot.path() / "user"; }
    // Questions answered by default are fine for this test.
    void ExpectDefaultAnswers() { fAllowDefaultAnswers = true; }

private:
    TempFolder fRoot;
    std::unique_ptr<HeadlessHost> fHost;
    IHost* fPrevious = nullptr;
    bool fAllowDefaultAnswers = false;
};

// The source tree (for fixtures and resources); set by the build for every test.
std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();
