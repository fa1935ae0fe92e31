#pragma once
// Menu identifiers carry a time-based UUID in the byte order of its textual form.
#include <array>
#include <cstdint>
#include <string>

using Uuid = std::array<uint8_t, 16>;

Uuid NewSequentialUuid();
// Upper-case 8-4-4-4-12 text.
std::string FormatUuid(const Uuid& uuid);
