#pragma once
// Loads a plug-in library with dlopen and finds its entry points. Failures are messages, never crashes.

#include <string>
#include <vector>

#include "sdk/PluginEntry.h"

class PluginLoader {
public:
    PluginLoader() = default;
    ~PluginLoader();
    PluginLoader(const PluginLoader&) = delete;
    PluginLoader& operator=(const PluginLoader&) = delete;

    // Answers false with error() set when the file is missing, is no loadable library, or lacks plugin_main.
    bool Load(const std::string& path);
    void Unload();
    bool IsLoaded() const { return fHandle != nullptr; }
    const std::string& error() const { return fError; }

    // The host's calls into the library.
    int32_t Call(int32_t action, int32_t message, int32_t* data, IHost* host) const;
    // Runs a registered command by name; -1 when the library has no such command or no command entry.
    int32_t RunCommand(const std::string& name, IHost* host) const;
    // The library's components; empty when it exports no registration entry.
    std::vector<PluginComponent> Components(IHost* host) const;

private:
    void* fHandle = nullptr;
    PluginMainFn fMain = nullptr;
    PluginRegisterFn fRegister = nullptr;
    PluginCommandFn fCommand = nullptr;
    std::string fError;
};
