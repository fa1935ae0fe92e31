// Host, document and system information: version year, units, document names, Windows rules.

#include <gtest/gtest.h>

#include "HostFixture.h"
#include "core/settings/HostInformation.h"
#include "core/settings/LWWinSystemInfo.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/NativePath.h"

namespace {

// Checks what is told about the host, the document and Windows, from state set by the tests
// themselves. Tests on this fixture alter the host or environment record and call the getters,
// which read it at each call. The plain tests need no host: they fill a SystemInfo and hand it to
// the functions that make the version text, the edition code or the service pack text. A
// SystemInfo starts with defaults, version 6.2 among them, so a test sets those fields its case
// depends on.
class HostInformationTest : public HostFixture {};

TEST_F(HostInformationTest, VersionYearAndSerial)
{
    host().application().versionMajor = 17;
    // The year is the major version plus 1995 for both versions tried here. 20 would give 2015 by
    // that sum but yields an empty text, so the rule must not be stretched to every number.
    EXPECT_EQ(GetHostVersionYear().bytes(), "2012");
    host().application().versionMajor = 14;
    EXPECT_EQ(GetHostVersionYear().bytes(), "2009");
    host().application().versionMajor = 20;
    EXPECT_EQ(GetHostVersionYear().bytes(), "");
    host().application().serialNumber = "SN-1";
    EXPECT_EQ(GetHostSerialNumber().bytes(), "SN-1");
}

TEST_F(HostInformationTest, FeetAndInchUnits)
{
    DocumentUnits& units = host().units().units;
    units.style = 1;
    // With style 1 the unit mark decides: a foot mark means feet and inches, "m" does not.
    units.unitMark = "'";
    EXPECT_TRUE(IsFeetAndInchUnits());
    units.unitMark = "m";
    EXPECT_FALSE(IsFeetAndInchUnits());
    // The mark is still "m", so style 2 is enough by itself.
    units.style = 2;
    EXPECT_TRUE(IsFeetAndInchUnits());
}

TEST_F(HostInformationTest, ActiveDocumentNamesAndSibling)
{
    // Without an active document the name is empty, not an error.
    EXPECT_EQ(GetDocumentFileName().bytes(), "");
    TXString folder = NativePath::FolderFromNative(userDir().string());
    // The folder text already ends with its separator, so the name is simply appended.
    host().application().activeDocumentPath = folder + "Kitchen.vwx";
    EXPECT_EQ(GetDocumentFileName().bytes(), "Kitchen.vwx");
    EXPECT_EQ(GetDocumentFileTitle().bytes(), "Kitchen");
    auto folderId = QueryHostInterface<IFolderIdentifier>();
    // An ASSERT, as the path read next means nothing if the folder was not set.
    ASSERT_TRUE(GetDocumentFolder(*folderId));
    EXPECT_EQ(folderId->GetFullPath().bytes(), folder.bytes());
    auto file = QueryHostInterface<IFileIdentifier>();
    ASSERT_TRUE(SetDocumentSiblingFile(*file, ".plx"));
    // The suffix is added to the full file name and does not replace the extension: "Kitchen.vwx"
    // gives "Kitchen.vwx.plx".
    EXPECT_EQ(file->GetFullPath().bytes(), (folder + "Kitchen.vwx.plx").bytes());
}

TEST_F(HostInformationTest, StandardFolders)
{
    // The folder is given with a trailing slash and must come back in host form without one.
    env().standardFolders["Desktop"] = (userDir() / "Desktop").string() + "/";
    EXPECT_EQ(GetDesktopDirectory().bytes(), NativePath::FromNative((userDir() / "Desktop").string()).bytes());
    // A standard folder the environment does not list gives an empty text.
    EXPECT_EQ(GetDocumentsFolder().bytes(), "");
    // The two differ in their ending: a name can be appended straight to the temporary folder,
    // while the home folder needs a separator first.
    EXPECT_EQ(GetTempFolder().GetLast(), '\\');
    EXPECT_NE(GetHomeFolder().GetLast(), '\\');
    EXPECT_TRUE(IsWindowsPlatform());
    EXPECT_FALSE(IsMacPlatform());
}

// Sample record used by several tests. It is returned by value, so each can change its copy:
// product type 1 is a workstation, architecture 9 is amd64, and product information 48 yields
// "Professional" in the text.
SystemInfo Windows7Pro64()
{
    SystemInfo info;
    info.majorVersion = 6;
    info.minorVersion = 1;
    info.buildNumber = 7601;
    info.servicePack = "Service Pack 1";
    info.productInfo = 48;
    info.processorArchitecture = 9;
    info.productType = 1;
    return info;
}

TEST(WindowsVersionText, Examples)
{
    TXString text = "untouched";
    EXPECT_TRUE(BuildWindowsVersionText(Windows7Pro64(), text));
    EXPECT_EQ(text.bytes(), "Microsoft Windows 7 Professional Service Pack 1 (build 7601), 64-bit");

    SystemInfo win8;  // the default record: 6.2, no edition words
    EXPECT_TRUE(BuildWindowsVersionText(win8, text));
    EXPECT_EQ(text.bytes(), "Microsoft Professional (build 9200), 64-bit");

    SystemInfo xp;
    xp.majorVersion = 5;
    xp.minorVersion = 1;
    xp.buildNumber = 2600;
    xp.servicePack = "Service Pack 3";
    // The personal suite bit turns XP into the Home Edition, and architecture 0, 32-bit x86,
    // leaves out the ending ", 64-bit".
    xp.suiteMask = 0x0200;
    xp.processorArchitecture = 0;
    EXPECT_TRUE(BuildWindowsVersionText(xp, text));
    EXPECT_EQ(text.bytes(), "Microsoft Windows XP Home Edition Service Pack 3 (build 2600)");

    SystemInfo server2003;
    server2003.majorVersion = 5;
    server2003.minorVersion = 2;
    server2003.buildNumber = 3790;
    server2003.servicePack = "";
    // Product type 3 is a server; with it the suite bit 0x0002 selects "Enterprise Edition". The
    // empty service pack must leave no double blank before the build number.
    server2003.productType = 3;
    server2003.suiteMask = 0x0002;
    server2003.processorArchitecture = 0;
    EXPECT_TRUE(BuildWindowsVersionText(server2003, text));
    EXPECT_EQ(text.bytes(), "Microsoft Windows Server 2003, Enterprise Edition (build 3790)");

    SystemInfo nt4;
    nt4.majorVersion = 4;
    nt4.minorVersion = 0;
    // Filled again because the text still holds the 2003 result. A version before 2000 has to
    // answer false and leave the caller's text alone.
    text = "untouched";
    EXPECT_FALSE(BuildWindowsVersionText(nt4, text));
    EXPECT_EQ(text.bytes(), "untouched");
}

// The editions of 2000 by product type and suite, and the two of XP.
TEST(WindowsVersionText, EditionsOf2000AndXp)
{
    // Type 1 is a workstation, while 2, a domain controller, and 3 are both servers. On a server
    // the suite bits pick the edition, and 0x0002 is called "Advanced Server" here where 2003 says
    // "Enterprise Edition".
    const struct {
        uint16_t minor, productType, suite;
        const char* text;
    } cases[] = {
        {0, 1, 0, "Microsoft Windows 2000 Professional (build 2195)"},
        {0, 3, 0x0080, "Microsoft Windows 2000 Datacenter Server (build 2195)"},
        {0, 3, 0x0002, "Microsoft Windows 2000 Advanced Server (build 2195)"},
        {0, 2, 0, "Microsoft Windows 2000 Server (build 2195)"},
        {1, 1, 0, "Microsoft Windows XP Professional (build 2195)"},
        {1, 1, 0x0200, "Microsoft Windows XP Home Edition (build 2195)"},
    };
    for (const auto& c : cases) {
        SystemInfo info;
        info.majorVersion = 5;
        info.minorVersion = c.minor;
        // The same build number serves all rows, XP included, so the rows differ only by minor
        // version, product type and suite.
        info.buildNumber = 2195;
        info.servicePack = "";
        info.productType = c.productType;
        info.suiteMask = c.suite;
        info.processorArchitecture = 0;
        TXString text;
        EXPECT_TRUE(BuildWindowsVersionText(info, text)) << c.text;
        EXPECT_EQ(c.text, text.bytes());
    }
}

TEST_F(HostInformationTest, WindowsNameFallsBackBefore2000)
{
    env().systemInfo = Windows7Pro64();
    EXPECT_EQ(GetWindowsName().bytes(), "Microsoft Windows 7 Professional Service Pack 1 (build 7601), 64-bit");
    // Only the major version changes. No detailed text can be built for version 4, so the plain
    // name "Windows" stands in.
    env().systemInfo.majorVersion = 4;
    EXPECT_EQ(GetWindowsName().bytes(), "Windows");
}

TEST(EditionCode, Rules)
{
    struct Case {
        const char* what;
        uint32_t platform, major, minor;
        uint8_t productType;
        uint16_t suite, arch;
        // Tells whether the extended version record was available. If so, product type and suite
        // decide; if not, the registry's product type text has to do.
        bool extended;
        // Registry product type, compared without regard to case: the rows spell it both
        // "LanmanNT" and "LANMANNT".
        const char* productOptions;
        // Tells apart the releases of 95 and 98 by a letter after a blank: " C" makes 95 the OSR2
        // and " A" makes 98 the SE, whereas " A" on 95 changes nothing.
        const char* servicePack;
        int32_t code;
        // Stands last with a default so that only the rows about an unanswered version need to
        // name it. Such a row gives 0 even where the other fields alone would give a code, as 55
        // for the version 7 row.
        bool versionAnswered = true;
    };
    // Codes do not follow one order across versions: 2003 counts standard, enterprise, datacenter
    // as 20, 21, 22, but 2000 has 13, 15 and 14. Architecture matters next to the version: a
    // workstation on amd64 is 19 under 5.2 and 16 under 5.1. Version 6.2 has no code and gives 0.
    const Case cases[] = {
        {"Win32s", 0, 3, 10, 1, 0, 0, true, "", "", 64},
        {"95 OSR2", 1, 4, 0, 1, 0, 0, true, "", " C", 2},
        {"98 SE", 1, 4, 10, 1, 0, 0, true, "", " A", 4},
        {"ME", 1, 4, 90, 1, 0, 0, true, "", "", 5},
        {"Vista workstation", 2, 6, 0, 1, 0, 9, true, "", "", 31},
        {"Vista home x86", 2, 6, 0, 1, 0x0200, 0, true, "", "", 36},
        {"7 workstation amd64", 2, 6, 1, 1, 0, 9, true, "", "", 55},
        {"2008 R2", 2, 6, 1, 3, 0, 9, true, "", "", 9},
        {"2008 R2 enterprise", 2, 6, 1, 3, 0x0002, 9, true, "", "", 10},
        {"2008 datacenter", 2, 6, 0, 3, 0x0080, 9, true, "", "", 46},
        {"home server", 2, 5, 2, 1, 0x8000, 0, true, "", "", 54},
        {"xp x64", 2, 5, 2, 1, 0, 9, true, "", "", 19},
        {"xp pro", 2, 5, 1, 1, 0, 0, true, "", "", 18},
        {"xp home", 2, 5, 1, 1, 0x0200, 0, true, "", "", 17},
        {"xp amd64 workstation", 2, 5, 1, 1, 0, 9, true, "", "", 16},
        {"xp without the extended record", 2, 5, 1, 1, 0, 0, false, "WINNT", "", 16},
        {"2000 pro", 2, 5, 0, 1, 0, 0, true, "", "", 12},
        {"2003 web", 2, 5, 2, 3, 0x0400, 0, true, "", "", 23},
        {"2003 ia64 datacenter", 2, 5, 2, 3, 0x0080, 6, true, "", "", 26},
        {"2003 amd64 standard", 2, 5, 2, 3, 0, 9, true, "", "", 27},
        {"2000 server", 2, 5, 0, 2, 0, 0, true, "", "", 13},
        // Each server edition of a version its own code: standard, enterprise, datacenter.
        {"95", 1, 4, 0, 1, 0, 0, true, "", " A", 1},
        {"98", 1, 4, 10, 1, 0, 0, true, "", " B", 3},
        {"2003 standard", 2, 5, 2, 3, 0, 0, true, "", "", 20},
        {"2003 enterprise", 2, 5, 2, 3, 0x0002, 0, true, "", "", 21},
        {"2003 datacenter", 2, 5, 2, 3, 0x0080, 0, true, "", "", 22},
        {"2003 ia64 standard", 2, 5, 2, 3, 0, 6, true, "", "", 24},
        {"2003 ia64 enterprise", 2, 5, 2, 3, 0x0002, 6, true, "", "", 25},
        {"2003 amd64 enterprise", 2, 5, 2, 3, 0x0002, 9, true, "", "", 28},
        {"2003 amd64 datacenter", 2, 5, 2, 3, 0x0080, 9, true, "", "", 29},
        {"2000 advanced server", 2, 5, 0, 3, 0x0002, 0, true, "", "", 15},
        {"2000 datacenter", 2, 5, 0, 3, 0x0080, 0, true, "", "", 14},
        {"2008 standard", 2, 6, 0, 3, 0, 9, true, "", "", 40},
        {"2008 enterprise", 2, 6, 0, 3, 0x0002, 9, true, "", "", 42},
        {"nt4 server", 2, 4, 0, 2, 0, 0, true, "", "", 9},
        {"nt4 workstation", 2, 4, 0, 1, 0, 0, true, "", "", 8},
        {"8 workstation", 2, 6, 2, 1, 0x0100, 9, true, "", "", 0},
        {"nt4 registry lanman", 2, 4, 0, 1, 0, 0, false, "LanmanNT", "", 9},
        {"2003 registry servernt", 2, 5, 2, 1, 0, 0, false, "SERVERNT", "", 21},
        // Without the extended record the registry's product type refines the version's own code.
        {"nt4 registry winnt", 2, 4, 0, 1, 0, 0, false, "WINNT", "", 8},
        {"2000 registry winnt", 2, 5, 0, 1, 0, 0, false, "WINNT", "", 11},
        {"2003 registry lanman", 2, 5, 2, 1, 0, 0, false, "LANMANNT", "", 20},
        {"2000 registry lanman", 2, 5, 0, 1, 0, 0, false, "LANMANNT", "", 13},
        {"xp registry lanman", 2, 5, 1, 1, 0, 0, false, "LANMANNT", "", 16},
        {"2000 registry servernt", 2, 5, 0, 1, 0, 0, false, "SERVERNT", "", 15},
        {"nt4 registry servernt", 2, 4, 0, 1, 0, 0, false, "ServerNT", "", 10},
        {"xp registry servernt", 2, 5, 1, 1, 0, 0, false, "SERVERNT", "", 16},
        {"nt4 registry of no known type", 2, 4, 0, 1, 0, 0, false, "OTHER", "", 6},
        {"7 without a version answered", 2, 6, 1, 1, 0, 9, true, "", "", 0, false},
        {"Win32s without a version answered", 0, 3, 10, 1, 0, 0, true, "", "", 0, false},
    };
    for (const Case& c : cases) {
        // A new record for each row, so nothing carries over from the row before.
        SystemInfo info;
        info.platformId = c.platform;
        info.majorVersion = c.major;
        info.minorVersion = c.minor;
        info.productType = c.productType;
        info.suiteMask = c.suite;
        info.processorArchitecture = c.arch;
        info.extendedAvailable = c.extended;
        info.productOptions = c.productOptions;
        info.servicePack = c.servicePack;
        info.versionAvailable = c.versionAnswered;
        EXPECT_EQ(ComputeEditionCode(info), c.code) << c.what;
    }
}

TEST(EditionCode, ServicePackTextAndArchitecture)
{
    SystemInfo info = Windows7Pro64();
    LWWinSystemInfo sys(info);
    // The text ends with a line break, which belongs to the result and has to be kept.
    EXPECT_EQ(sys.GetServicePackText().bytes(), "Service Pack 1 (Build 7601)\n");
    EXPECT_TRUE(sys.Is64Bit());
    EXPECT_TRUE(sys.IsPlatformNT());

    SystemInfo nt4;
    nt4.majorVersion = 4;
    nt4.minorVersion = 0;
    // The build number counts only in its lower 16 bits: 0x10000 + 1381 is 66917, and 1381 is what
    // must be shown.
    nt4.buildNumber = 0x10000 + 1381;
    // Lower case on purpose, as the comparison must ignore case. Only together with the hotfix
    // flag does service pack 6 become "6a".
    nt4.servicePack = "service pack 6";
    nt4.hotfixQ246009 = true;
    EXPECT_EQ(LWWinSystemInfo(nt4).GetServicePackText().bytes(), "Service Pack 6a (Build 1381)\n");

    SystemInfo unreadable;
    // With neither the extended record nor the registry's product type to read, the text stays
    // empty, without even a build number.
    unreadable.extendedAvailable = false;
    unreadable.productOptionsReadable = false;
    EXPECT_EQ(LWWinSystemInfo(unreadable).GetServicePackText().bytes(), "");
    SystemInfo none;
    none.versionAvailable = false;
    EXPECT_EQ(LWWinSystemInfo(none).GetEditionCode(), 0);
}

}  // namespace
