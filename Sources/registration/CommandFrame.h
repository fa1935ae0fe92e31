#pragma once
// The frame every command of the library runs in: a fresh singleton registry and program-folders
// record, the command, then the folders released and every singleton of the run destroyed. Singletons
// made outside any run (by the host's notices) are not the run's: they stay, listed in their registry.

#include <cstdint>
#include <functional>

enum class EFolderSetUp {
    BeforeCommand,  // the frame sets the folders up before the command runs
    ByCommand,      // the command runs its own folder check
};

// Inside a running frame the command runs in that frame: nothing is reset or released around it.
int32_t RunInCommandFrame(EFolderSetUp folders, const std::function<int32_t()>& command);
bool IsCommandFrameRunning();

// Registers the hooks through which the base reaches the subsystems above it (the exchange database
// attached to the catalogue connection, the catalogue database opened by the folder check).
void InstallLibraryHooks();
