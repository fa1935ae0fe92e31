#include "core/settings/LWWinSystemInfo.h"

#include "sdk/IHost.h"

namespace {

constexpr uint16_t kSuiteEnterprise = 0x0002;
constexpr uint16_t kSuiteDatacenter = 0x0080;
constexpr uint16_t kSuitePersonal = 0x0200;
constexpr uint16_t kSuiteBlade = 0x0400;
constexpr uint16_t kSuiteHomeServer = 0x8000;
constexpr uint16_t kArchitectureIA64 = 6;
constexpr uint16_t kArchitectureAMD64 = 9;

}  // namespace

int32_t ComputeEditionCode(const SystemInfo& info)
{
    if (!info.versionAvailable)
        return 0;
    const uint32_t major = info.majorVersion;
    const uint32_t minor = info.minorVersion;
    const uint16_t suite = info.suiteMask;
    const uint16_t arch = info.processorArchitecture;
    const bool workstation = info.productType == 1;
    int32_t code = 0;
    if (info.platformId == 0)
        return 64;
    if (info.platformId == 1) {
        char mark = info.servicePack.GetAt(1);
        if (major == 4 && minor == 0)
            return (mark == 'C' || mark == 'B') ? 2 : 1;
        if (major == 4 && minor == 10)
            return mark == 'A' ? 4 : 3;
        if (major == 4 && minor == 90)
            return 5;
        return 0;
    }
    if (info.platformId != 2)
        return 0;

    if (major == 6 && minor == 0)
        code = workstation ? 31 : 40;
    else if (major == 6 && minor == 1)
        code = workstation ? 55 : 53;
    else if (major == 5 && minor == 2 && suite == kSuiteHomeServer)
        code = 54;
    else if (major == 5 && minor == 2 && workstation && arch == kArchitectureAMD64)
        code = 19;
    else if (major == 5 && minor == 1)
        code = 16;
    else if (major == 5 && minor == 0)
        code = 11;
    else if (major <= 4)
        code = 6;

    if (info.extendedAvailable) {
        if (workstation && arch != kArchitectureAMD64) {
            if (major == 4)
                code = 8;
            else if (major == 5 && minor == 1)
                code = (suite & kSuitePersonal) ? 17 : 18;
            else if (major == 5 && minor == 0 && !(suite & kSuitePersonal))
                code = 12;
            else if (major == 6 && (suite & kSuitePersonal))
                code = 36;
        }
        if (info.productType == 2 || info.productType == 3) {
            const bool datacenter = suite & kSuiteDatacenter;
            const bool enterprise = suite & kSuiteEnterprise;
            if (major == 6 && minor == 0)
                code = datacenter ? 46 : (enterprise ? 42 : 40);
            else if (major == 5 && minor == 2 && arch == kArchitectureIA64)
                code = datacenter ? 26 : (enterprise ? 25 : 24);
            else if (major == 5 && minor == 2 && arch == kArchitectureAMD64)
                code = datacenter ? 29 : (enterprise ? 28 : 27);
            else if (major == 5 && minor == 2)
                code = datacenter ? 22 : (enterprise ? 21 : (suite == kSuiteBlade ? 23 : 20));
            else if (major == 5 && minor == 0)
                code = datacenter ? 14 : (enterprise ? 15 : 13);
            else
                code = enterprise ? 10 : 9;
        }
    } else if (info.productOptionsReadable) {
        const TXString& type = info.productOptions.Left(80);
        if (type == "WINNT") {
            if (major <= 4)
                code = 8;
        } else if (type == "LANMANNT") {
            if (major == 5 && minor == 2)
                code = 20;
            else if (major == 5 && minor == 0)
                code = 13;
            else if (major <= 4)
                code = 9;
        } else if (type == "SERVERNT") {
            if (major == 5 && minor == 2)
                code = 21;
            else if (major == 5 && minor == 0)
                code = 15;
            else if (major <= 4)
                code = 10;
        }
    }
    return code;
}

LWWinSystemInfo::LWWinSystemInfo() : LWWinSystemInfo(Host().Environment().systemInfo) {}

LWWinSystemInfo::LWWinSystemInfo(const SystemInfo& info) : fInfo(info)
{
    Compute();
}

bool LWWinSystemInfo::Is64Bit() const
{
    uint16_t arch = fInfo.processorArchitecture;
    return arch == 6 || arch == 7 || arch == 9;
}

void LWWinSystemInfo::Compute()
{
    fEditionCode = 0;
    fServicePackText.Clear();
    if (!fInfo.versionAvailable)
        return;
    fExtended = fInfo.extendedAvailable;
    fEditionCode = ComputeEditionCode(fInfo);
    // Without the extended record the rules read the registry; when it cannot be read, stop here.
    if (!fExtended && !fInfo.productOptionsReadable)
        return;
    if (fInfo.platformId != 2)
        return;
    unsigned build = fInfo.buildNumber & 0xFFFF;
    TXString text;
    if (fInfo.majorVersion == 4 && fInfo.servicePack == "Service Pack 6" && fInfo.hotfixQ246009)
        text = TXString::Formatted("Service Pack 6a (Build %u)\n", build);
    else
        text = TXString::Formatted("%s (Build %u)\n", fInfo.servicePack.c_str(), build);
    text.Truncate(127);
    fServicePackText = text;
}
