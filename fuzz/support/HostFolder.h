#pragma once
// The headless host for targets whose readers resolve files through it.
#include <filesystem>
#include <string>

#include "ScratchFile.h"
#include "host/HeadlessHost.h"

namespace lwfuzz {

// The scratch folder (named on the first call), with a host installed for the rest of the process that
// has it as its user and current folder.
inline const std::filesystem::path& HostFolder(const char* prefix)
{
    // Never destroyed: the host stays installed until the process ends.
    static const HeadlessHost* host = [prefix] {
        const std::string folder = ScratchFolder(prefix).string() + "/";
        auto* h = new HeadlessHost;
        h->Environment().userFolder = folder;
        h->Environment().currentFolder = folder;
        InstallHost(h);
        return h;
    }();
    (void)host;
    return ScratchFolder(prefix);
}

}  // namespace lwfuzz
