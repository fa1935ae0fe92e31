#pragma once
// The host's raw file: reads and writes the bytes of a file named by a file identifier.

#include <cstdint>
#include <string>

#include "sdk/VWUnknown.h"

class IFileIdentifier;

constexpr VWIID IID_RawFile = "{B88D157C-3796-11DB-9C35-00508D5E9851}";

enum class ERawFileMode { Read, WriteCreate, ReadWriteKeep };

class IRawFile : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_RawFile;
    // 0 on success.
    // WriteCreate replaces the file as one step when it is closed; until then the file stays as it was.
    virtual int Open(const IFileIdentifier& file, ERawFileMode mode) = 0;
    // 0 on success; for WriteCreate, not 0 when the file could not be replaced (it is then left as it was).
    virtual int Close() = 0;
    virtual int64_t GetSize() const = 0;
    // Reads up to count bytes from the position; answers how many were read (0 at the end or on error).
    virtual size_t Read(int64_t position, size_t count, std::string& bytes) = 0;
    // Writes at the position (-1 appends); answers 0 on success.
    virtual int Write(int64_t position, const std::string& bytes) = 0;
};
