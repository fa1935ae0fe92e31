/*
 * Makes time-based UUIDs with libuuid and formats UUIDs as text, byte by byte in storage order.
 */
#include "SequentialUuid.h"

#include <uuid/uuid.h>

Uuid NewSequentialUuid()
{
    // libuuid already stores the fields big-endian, as the textual form reads.
    uuid_t raw;
    uuid_generate_time(raw);
    Uuid uuid;
    for (size_t i = 0; i < uuid.size(); ++i)
        uuid[i] = raw[i];
    return uuid;
}

std::string FormatUuid(const Uuid& uuid)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < uuid.size(); ++i) {
        text += digits[uuid[i] >> 4];
        text += digits[uuid[i] & 0xF];
        // Hyphens follow bytes 4, 6, 8 and 10; with 32 digits that fills the 36 reserved
        // characters.
        if (i == 3 || i == 5 || i == 7 || i == 9)
            text += '-';
    }
    return text;
}
