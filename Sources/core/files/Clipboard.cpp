/*
 * Moves plain text between callers that use Windows-1252 bytes and the host's clipboard block,
 * which holds UTF-8 with a closing NUL. Both reading functions go through one helper, so the size
 * reported and the bytes copied come from the same conversion.
 */
#include "core/files/Clipboard.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "sdk/CharSets.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"

namespace {
// The host keeps UTF-8; the library's texts are Windows-1252, so the block is measured in those bytes.
bool ClipboardBlock(std::string& block)
{
    const std::string& held = Host().Environment().clipboardBlock;
    if (held.empty())
        return false;
    block = charsets::Utf8ToCp1252(Host().Environment().ClipboardText());
    block.push_back('\0');
    return true;
}
}

int16_t SetClipboardText(const char* text)
{
    std::string block = charsets::Cp1252ToUtf8(text ? std::string_view(text) : std::string_view());
    block.push_back('\0');
    Host().Environment().PutClipboardBlock(std::move(block));
    return 1;
}

int16_t GetClipboardText(char* buffer, size_t size)
{
    std::string block;
    if (!ClipboardBlock(block))
        return 0;
    if (size == 0 || !buffer)
        return 1;
    const size_t n = std::min(block.size(), size - 1);
    std::memcpy(buffer, block.data(), n);
    buffer[n] = '\0';
    return 1;
}

int16_t GetClipboardTextSize(size_t& size)
{
    std::string block;
    if (!ClipboardBlock(block))
        return 0;
    // Counted after the conversion: a held "ä" is two bytes in UTF-8 but one here, so the answer
    // is 2 with the NUL.
    size = block.size();
    return 1;
}
