#pragma once
// The plug-in's own resources in the host's resource manager, looked up by a four-character type (first
// character in the high byte) and a 16-bit number. The caller gets a copy of the bytes, so nothing is
// held or released afterwards.

#include <cstdint>
#include <vector>

#include "sdk/VWUnknown.h"

class IPluginResources : public IVWUnknown {
public:
    static constexpr VWIID kIID = "{1A257E03-CE67-49CA-8529-809176A2DA81}";
    // False when the plug-in has no such resource.
    virtual bool GetResource(uint32_t type, int16_t number, std::vector<uint8_t>& bytes) = 0;
};

// The four characters as a resource type.
constexpr uint32_t ResourceType(const char (&code)[5])
{
    return uint32_t(uint8_t(code[0])) << 24 | uint32_t(uint8_t(code[1])) << 16 | uint32_t(uint8_t(code[2])) << 8 |
           uint32_t(uint8_t(code[3]));
}
