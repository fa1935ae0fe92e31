#pragma once
// The system's 128-bit identifier: sixteen bytes kept in text order, written as
// {8-4-4-4-12} upper-case hexadecimal digits. Stored drawings and exchange files keep the text form.

#include <array>
#include <cstdint>

#include "sdk/HostEnvironment.h"
#include "sdk/TXString.h"

class UuidValue {
public:
    static constexpr size_t kTextLength = 38;

    UuidValue() = default;

    // A new value from the host's sequential identifier; answers it.
    UuidValue& Generate();
    // The sequential identifier's fields in text order: the first three high byte first, then the eight
    // bytes as they come.
    static UuidValue FromSequential(const HostEnvironment::SequentialUuid& id);
    // The same value for the same text (its MD5 digest, marked as a name-based value): for objects that
    // are rebuilt under one owner and must keep their identifier from one build to the next.
    static UuidValue FromName(const TXString& name);
    // The sixteen digit pairs of a text of the text form (digits of either case, a non-digit reads 0);
    // a new value when the text is not of that form. Answers the value.
    UuidValue& Parse(const TXString& text);
    // Whether a text is of the text form (Parse reads it rather than making a new value).
    static bool IsTextForm(const TXString& text);
    TXString ToString() const;
    // Four integers of four bytes each, the lowest-numbered byte least significant.
    void ToIntegers(int32_t& a, int32_t& b, int32_t& c, int32_t& d) const;

    bool operator==(const UuidValue& other) const { return fBytes == other.fBytes; }
    bool operator!=(const UuidValue& other) const { return fBytes != other.fBytes; }

    const std::array<uint8_t, 16>& GetBytes() const { return fBytes; }

private:
    std::array<uint8_t, 16> fBytes{};
};

char HexDigitOfNibble(uint8_t nibble);
TXString ByteToHexText(uint8_t byte);
// 0 for a character that is no hexadecimal digit.
uint8_t HexDigitValue(char ch);
uint8_t HexPairToByte(char high, char low);
