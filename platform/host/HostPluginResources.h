#pragma once
// The plug-in's resources as the headless host keeps them: set one by one, or read from the library's
// resource file. The file is a run of entries, each a four-character type, a 16-bit number and a 32-bit
// byte count (big-endian), then that many bytes; a later entry of the same type and number wins.

#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "sdk/IPluginResources.h"
#include "sdk/TXString.h"

using PluginResourceMap = std::map<std::pair<uint32_t, int16_t>, std::vector<uint8_t>>;

// Nothing when an entry's head or bytes run past the end of the text.
std::optional<PluginResourceMap> ParsePluginResourceFile(std::string_view bytes);
std::string FormatPluginResourceFile(const PluginResourceMap& resources);

class HostPluginResources : public IPluginResources {
public:
    bool GetResource(uint32_t type, int16_t number, std::vector<uint8_t>& bytes) override;
    void Set(uint32_t type, int16_t number, std::vector<uint8_t> bytes) { fResources[{type, number}] = std::move(bytes); }
    void Remove(uint32_t type, int16_t number) { fResources.erase({type, number}); }
    // Replaces what is kept by the file's resources; false (nothing changed, the reason in `why`) when it
    // is no regular file (a pipe or a device is not opened), cannot be read or is damaged.
    bool LoadFile(const std::string& nativePath, std::string* why = nullptr);

private:
    PluginResourceMap fResources;
};
