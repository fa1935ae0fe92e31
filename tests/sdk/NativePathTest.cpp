#include "HostFixture.h"

#include <filesystem>

#include "sdk/HostEnvironment.h"
#include "sdk/NativePath.h"

namespace {

class NativePathTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        root = fDir.native();
        std::filesystem::create_directories(fDir.path() / "Data" / "Sub");
        WriteFileBytes(fDir.path() / "Data" / "Sub" / "File.TXT", "x");
    }
    TempFolder fDir;
    std::string root;  // ends with "/"
};

TEST_F(NativePathTest, SeparatorsAndTrailingSeparator)
{
    EXPECT_EQ(root + "Data/Sub/File.TXT", NativePath::ToNative(TXString(root + "Data\\Sub\\File.TXT")));
    EXPECT_EQ(root + "Data/Sub/File.TXT", NativePath::ToNative(TXString(root + "Data/Sub\\File.TXT")));
    EXPECT_EQ(root + "Data/Sub/", NativePath::ToNative(TXString(root + "Data\\Sub\\")));
    EXPECT_EQ(root + "Data/", NativePath::ToNative(TXString(root + "Data\\Sub\\..\\.\\")));
    EXPECT_EQ("/", NativePath::ToNative("\\"));
    EXPECT_EQ("", NativePath::ToNative(""));
}

TEST_F(NativePathTest, ExistingNamesMatchIgnoringCaseNewNamesStayAsWritten)
{
    EXPECT_EQ(root + "Data/Sub/File.TXT", NativePath::ToNative(TXString(root + "DATA\\sub\\file.txt")));
    EXPECT_EQ(root + "Data/Sub/New File.txt", NativePath::ToNative(TXString(root + "data\\SUB\\New File.txt")));
    EXPECT_EQ(root + "Data/NewFolder/Inner/", NativePath::ToNative(TXString(root + "data\\NewFolder\\Inner\\")));
    // A folder spelled as it is, a name in another case.
    EXPECT_EQ(root + "Data/Sub/File.TXT", NativePath::ToNative(TXString(root + "Data\\Sub\\FILE.txt")));
    EXPECT_EQ(root + "Data/Sub/File.TXT", NativePath::ToNative("Sub\\file.txt", root + "Data/"));
    EXPECT_EQ(root + "Data/Sub/New/", NativePath::ToNative(TXString(root + "Data\\Sub\\New\\")));
    // The exact spelling wins over another case variant.
    WriteFileBytes(fDir.path() / "Data" / "Sub" / "file.txt", "y");
    EXPECT_EQ(root + "Data/Sub/file.txt", NativePath::ToNative(TXString(root + "Data\\Sub\\file.txt")));
    EXPECT_EQ(root + "Data/Sub/File.TXT", NativePath::ToNative(TXString(root + "Data\\Sub\\File.TXT")));
}

// A scope reads a folder once: what was there before is still matched ignoring case, and a new name
// matched once is the spelling a later case variant gets, as the file made under it would answer.
TEST_F(NativePathTest, AListingScopeMatchesAsTheFolderWouldAnswer)
{
    const std::string sub = root + "Data\\Sub\\";
    NativePath::FolderListingScope scope;
    EXPECT_EQ(root + "Data/Sub/File.TXT", NativePath::ToNative(TXString(sub + "file.txt")));
    EXPECT_EQ(root + "Data/Sub/Program.nc", NativePath::ToNative(TXString(sub + "Program.nc")));
    WriteFileBytes(fDir.path() / "Data" / "Sub" / "Program.nc", "p");
    EXPECT_EQ(root + "Data/Sub/Program.nc", NativePath::ToNative(TXString(sub + "PROGRAM.NC")));
    // A remembered spelling whose file is gone is no longer answered.
    std::filesystem::remove(fDir.path() / "Data" / "Sub" / "Program.nc");
    EXPECT_EQ(root + "Data/Sub/PROGRAM.NC", NativePath::ToNative(TXString(sub + "PROGRAM.NC")));
    // A folder that does not exist yet: the files made in it are found by their case variants.
    EXPECT_EQ(root + "Data/New/A.nc", NativePath::ToNative(TXString(root + "Data\\New\\A.nc")));
    std::filesystem::create_directories(fDir.path() / "Data" / "New");
    WriteFileBytes(fDir.path() / "Data" / "New" / "A.nc", "a");
    EXPECT_EQ(root + "Data/New/A.nc", NativePath::ToNative(TXString(root + "data\\new\\a.NC")));
}

TEST_F(NativePathTest, Cp1252NamesBecomeUtf8OnDiskAndBack)
{
    const std::string nativeName = root + "Data/Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC.txt";
    const TXString text = TXString(root + "Data\\Gr\xF6\xDF" "e \x80.txt");
    EXPECT_EQ(nativeName, NativePath::ToNative(text));
    WriteFileBytes(nativeName, "z");
    EXPECT_TRUE(std::filesystem::exists(NativePath::ToNative(text)));
    EXPECT_TRUE(NativePath::FromNative(nativeName).EqualExact(
        (NativePath::FromNative(root) + "Data\\Gr\xF6\xDF" "e \x80.txt").view()));
    // Umlauts are not folded: "Ö" does not find "ö".
    EXPECT_EQ(root + "Data/GR\xC3\x96\xC3\x9F" "E \xE2\x82\xAC.txt",
              NativePath::ToNative(TXString(root + "Data\\GR\xD6\xDF" "E \x80.txt")));
    EXPECT_TRUE(NativePath::FolderFromNative(root + "Data").EqualExact(
        NativePath::FromNative(root).bytes() + "Data\\"));
    EXPECT_TRUE(NativePath::FolderFromNative(root).EqualExact(NativePath::FromNative(root).view()));
}

TEST_F(NativePathTest, RelativeTextsStartAtTheVirtualCurrentFolder)
{
    env().currentFolder = root + "Data";  // without "/": still a folder
    EXPECT_EQ(root + "Data/Sub/File.TXT", NativePath::ToNative("sub\\file.txt"));
    EXPECT_EQ(root + "Data/Sub/File.TXT", NativePath::ToNative(".\\Sub\\File.TXT"));
    EXPECT_EQ(root + "Other.txt", NativePath::ToNative("..\\Other.txt"));
    // An explicit folder beats the host's.
    EXPECT_EQ(root + "Data/Sub/x", NativePath::ToNative("x", root + "Data/Sub/"));
}

TEST_F(NativePathTest, DrivePrefixIsDroppedAndAnyOtherColonIsALetterOfAName)
{
    const TXString withoutSlash = TXString(root.substr(1) + "Data\\Sub\\File.TXT");
    EXPECT_EQ(root + "Data/Sub/File.TXT", NativePath::ToNative("C:\\" + withoutSlash));
    EXPECT_EQ(root + "Data/Sub/File.TXT", NativePath::ToNative("d:/" + withoutSlash));
    EXPECT_EQ("/", NativePath::ToNative("C:"));
    EXPECT_EQ("/", NativePath::ToNative("C:\\"));
    // Without a separator after it, "x:" starts a name of the current folder ("x:y parts.csv").
    EXPECT_EQ(root + "x:y parts.csv", NativePath::ToNative("x:y parts.csv", root));
    EXPECT_EQ(root + "Data/Smith: kitchen/", NativePath::ToNative("Data\\Smith: kitchen\\", root));
    EXPECT_EQ(root + "NC/C:", NativePath::ToNative("NC\\C:", root));
    for (const char* full : {"\\x", "/x", "C:", "c:\\x", "Z:/x"})
        EXPECT_TRUE(NativePath::IsFullPathText(full)) << full;
    for (const char* relative : {"", "x", "x:y parts.csv", "Smith: kitchen", "NC/C:", ":", "1:\\x", "\xC9:\\x"})
        EXPECT_FALSE(NativePath::IsFullPathText(relative)) << relative;
}

TEST(NativePathNormalize, FoldsDotsWithoutLeavingTheRoot)
{
    EXPECT_EQ("/a/c", NativePath::Normalize("/a/b/../c"));
    EXPECT_EQ("/", NativePath::Normalize("/../.."));
    EXPECT_EQ("../x", NativePath::Normalize("a/../../x"));
    EXPECT_EQ("a/", NativePath::Normalize("a/./b/../"));
    EXPECT_EQ(".", NativePath::Normalize("a/.."));
    EXPECT_EQ("/a/b", NativePath::Normalize("//a///b"));
}

}  // namespace
