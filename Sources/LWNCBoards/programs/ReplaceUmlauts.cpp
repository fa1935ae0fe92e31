/*
 * Spells out special letters by running over the bytes once for each table row whose byte occurs.
 */
#include "LWNCBoards/programs/ReplaceUmlauts.h"

#include <string>

namespace {

struct UmlautReplacement {
    unsigned char byte;
    const char* text;
};

// Windows (Latin-1) bytes first, then the Mac Roman ones.
constexpr UmlautReplacement kReplacements[] = {
    {0xC4, "Ae"}, {0xD6, "Oe"}, {0xDC, "Ue"}, {0xE4, "ae"}, {0xF6, "oe"}, {0xFC, "ue"},
    {0xDF, "ss"}, {0xAD, "Eur"}, {0x80, "Ae"}, {0x85, "Oe"}, {0x86, "Ue"}, {0x8A, "ae"},
    {0x9A, "oe"}, {0x9F, "ue"}, {0xA7, "ss"}, {0xDB, "Eur"},
};

}  // namespace

// The rows cannot disturb each other: every searched byte is 0x80 or higher, while the inserted
// text is ASCII.
TXString ReplaceUmlauts(const TXString& text)
{
    std::string bytes = text.bytes();
    for (const UmlautReplacement& r : kReplacements) {
        // Where char is signed, comparing with the unsigned table value directly would never
        // match.
        const char byte = static_cast<char>(r.byte);
        if (bytes.find(byte) == std::string::npos)
            continue;
        std::string out;
        out.reserve(bytes.size() + 8);
        for (char c : bytes) {
            if (c == byte)
                out += r.text;
            else
                out += c;
        }
        bytes.swap(out);
    }
    return TXString(bytes);
}
