#pragma once
// MD5 digests (RFC 1321) for the shop's login and the package installer's integrity check. Not a
// protection: nothing relies on MD5 against a deliberate change.

#include <cstddef>
#include <cstdint>

#include "sdk/TXString.h"

class IFileIdentifier;

struct MD5Context {
    uint32_t count[2] = {0, 0};  // bits of input, low word first
    uint32_t state[4] = {0, 0, 0, 0};
    uint8_t buffer[64] = {};
    uint8_t digest[16] = {};
};

void MD5Init(MD5Context& context);
void MD5Update(MD5Context& context, const void* bytes, size_t length);
void MD5Final(MD5Context& context);

// 32 lowercase hexadecimal digits of the digest of the text's bytes (up to its first NUL).
TXString MD5HexDigest(const TXString& text);
void AppendDigestHex(const uint8_t digest[16], TXString& out);
// The digest of a file's bytes; empty when the file cannot be opened.
TXString MD5FileDigest(const IFileIdentifier& file);
