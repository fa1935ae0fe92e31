/*
 * Converts between a flat run of resource entries and a map keyed by type and number, and serves
 * lookups from that map. LoadFile reads the whole file into memory, has ParsePluginResourceFile
 * check and split it, and swaps the result in only once that succeeded. FormatPluginResourceFile
 * writes the layout the parser reads.
 */
#include "host/HostPluginResources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// The caller must have checked that the range lies within the text. Bytes 01 02 give 1 * 256 + 2 =
// 258; the uint8_t cast keeps a byte above 127 from sign-extending into the higher bits.
uint32_t ReadBig(std::string_view bytes, size_t at, size_t count)
{
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

void WriteBig(std::string& out, uint32_t value, size_t count)
{
    for (size_t i = count; i-- > 0;)
        out += char((value >> (8 * i)) & 0xFF);
}

constexpr size_t kHeadBytes = 10;

}  // namespace

std::optional<PluginResourceMap> ParsePluginResourceFile(std::string_view bytes)
{
    PluginResourceMap resources;
    size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < kHeadBytes)
            return std::nullopt;
        const uint32_t type = ReadBig(bytes, at, 4);
        // FF FF reads as -1, and the writer's uint16_t cast turns -1 back into FF FF.
        const auto number = int16_t(ReadBig(bytes, at + 4, 2));
        const uint32_t length = ReadBig(bytes, at + 6, 4);
        at += kHeadBytes;
        // Compared with what is left rather than by adding length to the position, so a huge count
        // cannot wrap round.
        if (length > bytes.size() - at)
            return std::nullopt;
        const auto* begin = reinterpret_cast<const uint8_t*>(bytes.data() + at);
        resources[{type, number}] = std::vector<uint8_t>(begin, begin + length);
        at += length;
    }
    return resources;
}

std::string FormatPluginResourceFile(const PluginResourceMap& resources)
{
    std::string out;
    // The map's order sorts entries by type, then number, so equal maps give equal text.
    for (const auto& [key, data] : resources) {
        WriteBig(out, key.first, 4);
        WriteBig(out, uint16_t(key.second), 2);
        WriteBig(out, uint32_t(data.size()), 4);
        out.append(reinterpret_cast<const char*>(data.data()), data.size());
    }
    return out;
}

bool HostPluginResources::GetResource(uint32_t type, int16_t number, std::vector<uint8_t>& bytes)
{
    const auto it = fResources.find({type, number});
    if (it == fResources.end())
        return false;
    bytes = it->second;
    return true;
}

bool HostPluginResources::LoadFile(const std::string& nativePath, std::string* why)
{
    const auto refuse = [why](const char* reason) {
        if (why)
            *why = reason;
        return false;
    };
    // Looked at before it is opened: opening or reading a pipe or a device may never return.
    struct stat entry{};
    if (::stat(nativePath.c_str(), &entry) != 0)
        return refuse("it cannot be read");
    if (!S_ISREG(entry.st_mode))
        return refuse("it is not a regular file");
    // The path may name something else by now: O_NONBLOCK keeps the open from waiting on a pipe,
    // and fstat checks what was really opened.
    const int handle = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return refuse("it cannot be read");
    struct stat opened{};
    if (::fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(handle);
        return refuse("it is not a regular file");
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(handle, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ::close(handle);
            if (got < 0)
                return refuse("it cannot be read");
            break;
        }
        bytes.append(buffer, size_t(got));
    }
    std::optional<PluginResourceMap> resources = ParsePluginResourceFile(bytes);
    if (!resources)
        return refuse("it is damaged");
    fResources = std::move(*resources);
    return true;
}
