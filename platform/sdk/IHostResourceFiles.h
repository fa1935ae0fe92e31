#pragma once
// The host's resource files: one of them is the current file that resource lookups search first.

#include <cstdint>

#include "sdk/TXString.h"
#include "sdk/VWUnknown.h"

constexpr VWIID IID_ResourceFiles = "{CAFEFEEC-3793-11DB-9C35-00508D5E9851}";

class IHostResourceFiles : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_ResourceFiles;
    // References are 16-bit; -1 is none.
    virtual int16_t GetCurrentFile() = 0;
    // Opens the file at a full path text (mode 0: read); -1 when it cannot be opened.
    virtual int16_t OpenFile(const TXString& path, int16_t mode) = 0;
    virtual void CloseFile(int16_t reference) = 0;
    virtual void UseFile(int16_t reference) = 0;
};
