#include "sdk/HostEnvironment.h"

#include <random>

// No default launcher: a lambda bound to this object would outlive it in copies. StartProcess records
// the request itself when no launcher is set.
HostEnvironment::HostEnvironment() = default;

std::array<uint8_t, 16> HostEnvironment::NewUuid() const
{
    if (uuidSource)
        return uuidSource();
    static std::mt19937_64 engine{std::random_device{}()};
    std::array<uint8_t, 16> id{};
    for (size_t i = 0; i < id.size(); i += 8) {
        uint64_t r = engine();
        for (size_t k = 0; k < 8; ++k)
            id[i + k] = static_cast<uint8_t>(r >> (8 * k));
    }
    id[6] = static_cast<uint8_t>((id[6] & 0x0F) | 0x40);  // version 4
    id[8] = static_cast<uint8_t>((id[8] & 0x3F) | 0x80);  // variant
    return id;
}

ProcessResult HostEnvironment::StartProcess(const ProcessRequest& request)
{
    if (processLauncher)
        return processLauncher(request);
    processRequests.push_back(request);
    ProcessResult result;
    result.recorded = true;
    return result;
}

std::string HostEnvironment::StandardFolder(const std::string& name) const
{
    auto it = standardFolders.find(name);
    return it == standardFolders.end() ? std::string() : it->second;
}

void HostEnvironment::WriteDebugOutput(std::string_view text)
{
    debugOutput.append(text);
    if (debugListener)
        debugListener(text);
}
