#pragma once
// The Windows edition as a numeric code (0 when no rule applies) and the service-pack text, from the
// system record the host environment supplies.

#include <cstdint>

#include "sdk/HostEnvironment.h"
#include "sdk/TXString.h"

// The edition rules as a pure function of the record.
int32_t ComputeEditionCode(const SystemInfo& info);

class LWWinSystemInfo {
public:
    // From the installed host's record.
    LWWinSystemInfo();
    explicit LWWinSystemInfo(const SystemInfo& info);
    virtual ~LWWinSystemInfo() = default;

    int32_t GetEditionCode() const { return fEditionCode; }
    uint32_t GetMajorVersion() const { return fInfo.majorVersion; }
    uint32_t GetMinorVersion() const { return fInfo.minorVersion; }
    uint32_t GetBuildNumber() const { return fInfo.buildNumber; }
    uint32_t GetPlatformId() const { return fInfo.platformId; }
    bool IsPlatformNT() const { return fInfo.platformId == 2; }
    bool IsPlatform9x() const { return fInfo.platformId == 1; }
    bool IsPlatformWin32s() const { return fInfo.platformId == 0; }
    bool Is64Bit() const;
    bool Is32Bit() const { return !Is64Bit(); }
    bool HasExtendedRecord() const { return fExtended; }
    // "%s (Build %d)\n" of the service pack (127 characters at most); empty when not computed.
    const TXString& GetServicePackText() const { return fServicePackText; }
    void GetServicePackText(TXString* destination) const
    {
        if (destination)
            *destination = fServicePackText;
    }

private:
    void Compute();

    SystemInfo fInfo;
    int32_t fEditionCode = 0;
    TXString fServicePackText;
    bool fExtended = false;
};
