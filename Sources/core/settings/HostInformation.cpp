#include "core/settings/HostInformation.h"

#include "sdk/HostEnvironment.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostUnits.h"
#include "sdk/NativePath.h"

namespace {

constexpr uint16_t kSuiteEnterprise = 0x0002;
constexpr uint16_t kSuiteDatacenter = 0x0080;
constexpr uint16_t kSuitePersonal = 0x0200;
constexpr uint16_t kSuiteBlade = 0x0400;
constexpr uint16_t kSuiteComputeServer = 0x4000;
constexpr uint16_t kSuiteStorageServer = 0x2000;
constexpr uint16_t kSuiteHomeServer = 0x8000;
constexpr uint16_t kArchitectureX86 = 0;
constexpr uint16_t kArchitectureIA64 = 6;
constexpr uint16_t kArchitectureAMD64 = 9;
constexpr uint8_t kWorkstation = 1;

// The version text is built in a 256-byte buffer: at most 255 characters.
void Append(TXString& text, const char* part)
{
    text += part;
    text.Truncate(255);
}

const char* ProductText(uint32_t product)
{
    switch (product) {
    case 1: return "Ultimate Edition";
    case 2: return "Home Basic Edition";
    case 3: return "Home Premium Edition";
    case 4: return "Enterprise Edition";
    case 6: return "Business Edition";
    case 7: return "Standard Edition";
    case 8: return "Datacenter Edition";
    case 9: return "Small Business Server";
    case 10: return "Enterprise Edition";
    case 11: return "Starter Edition";
    case 12: return "Datacenter Edition (core installation)";
    case 13: return "Standard Edition (core installation)";
    case 14: return "Enterprise Edition (core installation)";
    case 15: return "Enterprise Edition for Itanium-based Systems";
    case 17: return "Web Server Edition";
    case 18: return "Cluster Server Edition";
    case 25: return "Small Business Server Premium Edition";
    case 48: return "Professional";
    default: return "";
    }
}

std::shared_ptr<IFileIdentifier> ActiveDocumentFile()
{
    TXString path = Host().Application().GetActiveDocumentPath();
    if (path.IsEmpty())
        return nullptr;
    auto file = QueryHostInterface<IFileIdentifier>();
    if (!file || !file->Set(path))
        return nullptr;
    return file;
}

TXString StandardFolderText(const std::string& native, bool keepTrailing)
{
    if (native.empty())
        return TXString();
    TXString text = NativePath::FromNative(native);
    // The system answers into a 260-byte buffer.
    text.Truncate(259);
    if (keepTrailing) {
        if (text.GetLast() != '\\')
            text += '\\';
    } else {
        while (text.GetLength() > 1 && text.GetLast() == '\\')
            text.Truncate(text.GetLength() - 1);
    }
    return text;
}

TXString StandardFolder(const char* name)
{
    return StandardFolderText(Host().Environment().StandardFolder(name), false);
}

}  // namespace

TXString GetHostVersionYear()
{
    int major = Host().Application().GetVersionMajor();
    if (major < 14 || major > 19)
        return TXString();
    return TXString::FromInt(1995 + major);
}

TXString GetHostSerialNumber()
{
    return Host().Application().GetSerialNumber();
}

bool IsFeetAndInchUnits()
{
    DocumentUnits units = Host().Units().GetDocumentUnits();
    char mark = units.unitMark.GetAt(0);
    return units.style >= 2 || mark == '\'' || mark == '"';
}

bool GetDocumentFolder(IFolderIdentifier& folder)
{
    auto file = ActiveDocumentFile();
    return file && file->GetFolder(folder);
}

bool SetDocumentSiblingFile(IFileIdentifier& file, const TXString& suffix)
{
    auto folder = QueryHostInterface<IFolderIdentifier>();
    if (!folder || !GetDocumentFolder(*folder))
        return false;
    return file.Set(*folder, GetDocumentFileName() + suffix);
}

TXString GetDocumentFileName()
{
    auto file = ActiveDocumentFile();
    return file ? file->GetFileName() : TXString();
}

TXString GetDocumentFileTitle()
{
    auto file = ActiveDocumentFile();
    return file ? file->GetFileTitle() : TXString();
}

bool BuildWindowsVersionText(const SystemInfo& info, TXString& text)
{
    if (!info.versionAvailable || !info.extendedAvailable)
        return false;
    if (info.platformId != 2 || info.majorVersion <= 4)
        return false;
    const bool workstation = info.productType == kWorkstation;
    const uint16_t suite = info.suiteMask;
    const uint16_t arch = info.processorArchitecture;
    TXString out = "Microsoft ";
    if (info.majorVersion == 6) {
        if (info.minorVersion == 0)
            Append(out, workstation ? "Windows Vista " : "Windows Server 2008 ");
        else if (info.minorVersion == 1)
            Append(out, workstation ? "Windows 7 " : "Windows Server 2008 R2 ");
        Append(out, ProductText(info.productInfo));
    }
    if (info.majorVersion == 5 && info.minorVersion == 2) {
        if (suite & kSuiteStorageServer)
            Append(out, "Windows Storage Server 2003");
        else if (suite & kSuiteHomeServer)
            Append(out, "Windows Home Server");
        else if (workstation && arch == kArchitectureAMD64)
            Append(out, "Windows XP Professional x64 Edition");
        else
            Append(out, "Windows Server 2003, ");
        if (!workstation) {
            if (arch == kArchitectureIA64) {
                if (suite & kSuiteDatacenter)
                    Append(out, "Datacenter Edition for Itanium-based Systems");
                else if (suite & kSuiteEnterprise)
                    Append(out, "Enterprise Edition for Itanium-based Systems");
            } else if (arch == kArchitectureAMD64) {
                if (suite & kSuiteDatacenter)
                    Append(out, "Datacenter x64 Edition");
                else if (suite & kSuiteEnterprise)
                    Append(out, "Enterprise x64 Edition");
                else
                    Append(out, "Standard x64 Edition");
            } else {
                if (suite & kSuiteComputeServer)
                    Append(out, "Compute Cluster Edition");
                else if (suite & kSuiteDatacenter)
                    Append(out, "Datacenter Edition");
                else if (suite & kSuiteEnterprise)
                    Append(out, "Enterprise Edition");
                else if (suite & kSuiteBlade)
                    Append(out, "Web Edition");
                else
                    Append(out, "Standard Edition");
            }
        }
    }
    if (info.majorVersion == 5 && info.minorVersion == 1) {
        Append(out, "Windows XP ");
        Append(out, (suite & kSuitePersonal) ? "Home Edition" : "Professional");
    }
    if (info.majorVersion == 5 && info.minorVersion == 0) {
        Append(out, "Windows 2000 ");
        if (workstation)
            Append(out, "Professional");
        else if (suite & kSuiteDatacenter)
            Append(out, "Datacenter Server");
        else if (suite & kSuiteEnterprise)
            Append(out, "Advanced Server");
        else
            Append(out, "Server");
    }
    if (!info.servicePack.IsEmpty()) {
        Append(out, " ");
        Append(out, info.servicePack.c_str());
    }
    Append(out, TXString::Formatted(" (build %u)", info.buildNumber).c_str());
    if (info.majorVersion > 5) {
        if (arch == kArchitectureAMD64)
            Append(out, ", 64-bit");
        else if (arch == kArchitectureX86)
            Append(out, ", 32-bit");
    }
    text = out;
    return true;
}

bool GetWindowsVersionText(TXString& text)
{
    return BuildWindowsVersionText(Host().Environment().systemInfo, text);
}

TXString GetWindowsName()
{
    TXString text;
    return GetWindowsVersionText(text) ? text : TXString("Windows");
}

TXString GetDesktopDirectory() { return StandardFolder("Desktop"); }
TXString GetDesktopFolderPath() { return StandardFolder("Desktop"); }
TXString GetDocumentsFolder() { return StandardFolder("Documents"); }
TXString GetAppDataFolder() { return StandardFolder("AppData"); }
TXString GetProgramFilesFolder() { return StandardFolder("ProgramFiles"); }
TXString GetCommonDocumentsFolder() { return StandardFolder("CommonDocuments"); }
TXString GetHomeFolder() { return StandardFolderText(Host().Environment().homeFolder, false); }
TXString GetTempFolder() { return StandardFolderText(Host().Environment().tempFolder, true); }
