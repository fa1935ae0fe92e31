// File and folder operations through the host's filing services, and zip extraction.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <minizip/zip.h>

#include "HostFixture.h"
#include "core/files/FileOperations.h"
#include "core/files/LWLogger.h"
#include "core/settings/Singleton.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

// Drives the file, folder and zip functions with real files below the fixture's user folder. Tests
// lay out their start state with WriteFileBytes or std::filesystem, turn native paths into the
// host's backslash form with Text or FolderText, call the function and look at the disk again with
// native calls. The extraction tests build their packages with WriteZip and also read LWLogger,
// where skipped and failed entries leave their reasons. That logger is one shared instance, so a
// test that looks for a reason in several cases destroys it before each of them.
class FileOperationsTest : public HostFixture {
protected:
    void SetUp() override
    {
        // The base comes first here and last in TearDown, so the registry is reset and freed while
        // the fixture's own state is still up.
        HostFixture::SetUp();
        ResetSingletonRegistry();
    }
    void TearDown() override
    {
        // Entries left in the logger would reach the next test and upset its count of skipped
        // entries.
        LWLogger::DestroyInstance();
        FreeSingletonRegistry();
        HostFixture::TearDown();
    }
    fs::path Root() { return userDir(); }
    TXString Text(const fs::path& path) { return NativePath::FromNative(path.string()); }
    // The folder form ends with a separator, so a file name can be appended to it directly; Text
    // gives the same path without one.
    TXString FolderText(const fs::path& path) { return NativePath::FolderFromNative(path.string()); }
};

struct ZipEntry {
    std::string name;
    std::string bytes;
    // Stores the entry as a Unix symbolic link; its bytes are then the path the link points to.
    bool link = false;
    bool badChecksum = false;  // stored as written, under a checksum that does not match
};

// Returns void because the ASSERT macros leave the function with a plain return. A failed ASSERT
// therefore ends only this helper, and the calling test runs on with an incomplete package. An
// existing file at the path is replaced, which lets the loops below reuse pkg.zip.
void WriteZip(const fs::path& path, const std::vector<ZipEntry>& entries)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const ZipEntry& e : entries) {
        zip_fileinfo info{};
        if (e.badChecksum) {
            // Method 0 stores the bytes uncompressed, and the raw flag (the 1) makes minizip take
            // size and checksum from the closing call instead of working them out. Without raw
            // mode the checksum would come out right and the case would test nothing.
            ASSERT_EQ(zipOpenNewFileInZip2_64(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 1, 0),
                      ZIP_OK);
            zipWriteInFileInZip(zip, e.bytes.data(), static_cast<unsigned>(e.bytes.size()));
            // The size is the true one, so the checksum is the only thing wrong with this entry.
            zipCloseFileInZipRaw64(zip, e.bytes.size(), 0x12345678);
            continue;
        }
        // The upper 16 bits of the external attributes hold the Unix mode: S_IFLNK | 0777 is
        // 0xA1FF, stored as 0xA1FF0000.
        if (e.link)
            info.external_fa = static_cast<uLong>(S_IFLNK | 0777) << 16;
        // The version value (3 << 8) | 20 names Unix as the making system; without it a reader has
        // no ground to take the external attributes as a Unix mode, and the link would pass for a
        // plain file. Negative window bits write bare deflate data without a zlib header, as the
        // zip format wants it.
        ASSERT_EQ(zipOpenNewFileInZip4_64(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                          Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                          nullptr, 0, (3 << 8) | 20, 0, 0),
                  ZIP_OK);
        zipWriteInFileInZip(zip, e.bytes.data(), static_cast<unsigned>(e.bytes.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the central directory at the end of the file. The test of truncated packages
    // relies on this place: any cut at the tail damages it.
    zipClose(zip, nullptr);
}

TEST_F(FileOperationsTest, ExistenceTestsTellFilesFromFolders)
{
    WriteFileBytes(Root() / "a" / "f.txt", "x");
    EXPECT_TRUE(FolderExists(Text(Root() / "a")));
    EXPECT_TRUE(FolderExists(FolderText(Root() / "a")));
    EXPECT_FALSE(FolderExists(Text(Root() / "a" / "f.txt")));
    EXPECT_TRUE(FileExists(Text(Root() / "a" / "f.txt")));
    EXPECT_FALSE(FileExists(Text(Root() / "a")));
    // Forward slashes count as separators.
    TXString forward = Text(Root() / "a");
    forward.ReplaceChar('\\', '/');
    EXPECT_TRUE(FolderExists(forward));
    // An empty text is no folder; it must not be taken for the current one.
    EXPECT_FALSE(FolderExists(""));
}

TEST_F(FileOperationsTest, NoHostMeansNothingExists)
{
    WriteFileBytes(Root() / "f.txt", "x");
    TXString path = Text(Root() / "f.txt");
    // The file is on disk, so only the missing host can explain the answers below. They are
    // EXPECTs on purpose: an ASSERT would leave the test before the previous host is installed
    // again.
    IHost* previous = InstallHost(nullptr);
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(FolderExists(Text(Root())));
    InstallHost(previous);
}

TEST_F(FileOperationsTest, CreateFolderPathCreatesMissingParents)
{
    fs::create_directories(Root() / "a");
    // Starts from the existing "a" and has to make both "b" and "c"; the trailing separator of the
    // folder form must not count as one more, empty step.
    EXPECT_TRUE(CreateFolderPath(FolderText(Root() / "a" / "b" / "c")));
    EXPECT_TRUE(fs::is_directory(Root() / "a" / "b" / "c"));

    // A file named "b" stands where a folder is needed, so "c" cannot be made and the call has to
    // report it.
    WriteFileBytes(Root() / "x" / "b", "file in the way");
    EXPECT_FALSE(CreateFolderPath(Text(Root() / "x" / "b" / "c")));
    EXPECT_FALSE(fs::exists(Root() / "x" / "b" / "c"));
    EXPECT_FALSE(CreateFolderPath(""));
    EXPECT_FALSE(CreateFolderPath("relative"));
    // A missing folder right under the root has no parent to create it in: not made, and said so.
    EXPECT_FALSE(CreateFolderPath("\\lw-no-such-top-folder"));
    EXPECT_FALSE(fs::exists("/lw-no-such-top-folder"));
}

// A relative path text is taken from the host's current folder and loses its "." and ".." steps; a full
// one (from the root, with a drive) and an empty one come back as given.
TEST_F(FileOperationsTest, MakeFullPathTextResolvesOnlyRelativePaths)
{
    fs::create_directories(Root() / "work" / "sub");
    // The base for relative texts is the host's current folder, not that of the process. With it
    // at "work", "sub\.\..\b.txt" goes into "sub", stays for ".", leaves again for ".." and ends
    // as work\b.txt.
    env().currentFolder = (Root() / "work").string();
    const std::string work = Text(Root() / "work").bytes();
    const struct {
        const char* path;
        // Relative results come back with backslashes even when given with "/", while "/x/../y"
        // counts as full and keeps both its slashes and its "..".
        std::string full;
    } cases[] = {
        {"sub\\a.txt", work + "\\sub\\a.txt"},
        {"sub\\.\\..\\b.txt", work + "\\b.txt"},
        {"sub/c.txt", work + "\\sub\\c.txt"},
        {"\\x\\..\\y", "\\x\\..\\y"},
        {"/x/../y", "/x/../y"},
        {"C:\\x\\..\\y", "C:\\x\\..\\y"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeFullPathText(c.path).bytes(), c.full) << c.path;
}

TEST_F(FileOperationsTest, UniqueFilePathCountsWithTwoDigits)
{
    // Both name.txt and name02.txt are taken. Counting starts at 02, so the first free name is
    // name03.txt, with the number placed before the extension.
    WriteFileBytes(Root() / "x" / "name.txt", "1");
    WriteFileBytes(Root() / "x" / "name02.txt", "2");
    EXPECT_EQ(UniqueFilePath(Text(Root() / "x" / "name.txt")).bytes(), Text(Root() / "x" / "name03.txt").bytes());
    EXPECT_EQ(UniqueFilePath(Text(Root() / "x" / "free.txt")).bytes(), Text(Root() / "x" / "free.txt").bytes());

    // The dot belongs to the parent folder here. Only the last part of the path may be searched
    // for an extension, otherwise the number would land inside "x.y". The example also shows that
    // an existing folder takes a name just as a file does.
    fs::create_directories(Root() / "x.y" / "name");
    EXPECT_EQ(UniqueFilePath(Text(Root() / "x.y" / "name")).bytes(), Text(Root() / "x.y" / "name02").bytes());

    // Nothing can be in the way in a folder that does not exist, so the path comes back unchanged.
    TXString missingFolder = Text(Root() / "nowhere" / "name.txt");
    EXPECT_EQ(UniqueFilePath(missingFolder).bytes(), missingFolder.bytes());
}

TEST_F(FileOperationsTest, CopyMoveRemoveFiles)
{
    // The explicit length 5 is needed because a std::string made from the literal alone would end
    // at the zero byte. Zero byte, CR and LF together show that the copy changes no bytes.
    WriteFileBytes(Root() / "src.bin", std::string("a\0b\r\n", 5));
    CopyFileContents(Text(Root() / "src.bin"), Text(Root() / "dst.bin"));
    EXPECT_EQ(ReadFileBytes(Root() / "dst.bin"), std::string("a\0b\r\n", 5));

    // A missing source leaves the target untouched.
    CopyFileContents(Text(Root() / "missing.bin"), Text(Root() / "dst.bin"));
    EXPECT_EQ(ReadFileBytes(Root() / "dst.bin").size(), 5u);

    MoveFileTo(Text(Root() / "dst.bin"), Text(Root() / "moved.bin"));
    EXPECT_FALSE(fs::exists(Root() / "dst.bin"));
    EXPECT_TRUE(fs::exists(Root() / "moved.bin"));
    // A move never replaces an existing file.
    WriteFileBytes(Root() / "other.bin", "other");
    MoveFileTo(Text(Root() / "other.bin"), Text(Root() / "moved.bin"));
    EXPECT_EQ(ReadFileBytes(Root() / "moved.bin"), std::string("a\0b\r\n", 5));
    // A refused move has to leave the source too, or its content would be lost.
    EXPECT_TRUE(fs::exists(Root() / "other.bin"));
    RemoveFile(Text(Root() / "moved.bin"));
    EXPECT_FALSE(fs::exists(Root() / "moved.bin"));
    // Nothing is expected of the result; removing a missing file just has to pass quietly.
    RemoveFile(Text(Root() / "missing.bin"));
}

TEST_F(FileOperationsTest, FoldersCopyAndDelete)
{
    WriteFileBytes(Root() / "src" / "sub" / "f.txt", "x");
    fs::create_directories(Root() / "dst");
    // A target that differs from the source in case only is refused, and so is an empty source.
    EXPECT_FALSE(CopyFolderOnDisk(Text(Root() / "src"), Text(Root() / "SRC"), true, ""));
    EXPECT_FALSE(CopyFolderOnDisk("", Text(Root() / "dst"), true, ""));
    EXPECT_TRUE(CopyFolderOnDisk(Text(Root() / "src"), Text(Root() / "dst"), true, "Copying files"));
    // The source folder itself goes into the target, not just its content: "src" copied to "dst"
    // gives dst/src/sub/f.txt.
    EXPECT_EQ(ReadFileBytes(Root() / "dst" / "src" / "sub" / "f.txt"), "x");

    // "dst" still holds the copied tree, so the delete has to work downwards through it, whereas
    // RemoveFolder below is given an empty folder.
    DeleteFolderOnDisk(Text(Root() / "dst"));
    EXPECT_FALSE(fs::exists(Root() / "dst"));

    CreateFolder(FolderText(Root() / "single"));
    EXPECT_TRUE(fs::is_directory(Root() / "single"));
    RemoveFolder(FolderText(Root() / "single"));
    EXPECT_FALSE(fs::exists(Root() / "single"));
}

TEST(PathParts, SplitNameAndTitle)
{
    // The same two variables serve both calls, so the second also shows that an earlier folder,
    // "C:\a\", is emptied for a bare name. The folder part keeps its separator: folder plus name
    // gives the path again.
    TXString name, folder;
    SplitPath("C:\\a\\b.txt", name, folder);
    EXPECT_EQ(folder.bytes(), "C:\\a\\");
    EXPECT_EQ(name.bytes(), "b.txt");
    SplitPath("bare.txt", name, folder);
    EXPECT_EQ(folder.bytes(), "");
    EXPECT_EQ(name.bytes(), "bare.txt");

    // A separator at the very start does not split off a name; the text comes back whole.
    EXPECT_EQ(GetFileName("\\only").bytes(), "\\only");
    EXPECT_EQ(GetFileName("C:\\x\\y.z").bytes(), "y.z");
    // Only the last extension is cut, and a dot that begins the name does not begin an extension.
    EXPECT_EQ(GetFileTitle("C:\\x\\archive.tar.gz").bytes(), "archive.tar");
    EXPECT_EQ(GetFileTitle("C:\\x\\.hidden").bytes(), ".hidden");
    EXPECT_EQ(GetFileTitle("noext").bytes(), "noext");
}

TEST_F(FileOperationsTest, ExtractZipPackageWritesBelowTheTargetOnly)
{
    fs::path target = Root() / "target";
    fs::create_directories(target);
    // Good and bad names are mixed so that each bad one must be skipped without ending the run.
    // "dir\..\..\escape2.txt" enters "dir", returns to the target and then climbs to Root, which
    // shows only if backslashes are split like slashes.
    WriteZip(Root() / "pkg.zip", {
                                      {"top.txt", "top"},
                                      {"dir/", ""},
                                      {"dir/inner.txt", "inner"},
                                      {"win\\style.txt", "back"},
                                      {"../escape.txt", "bad"},
                                      {"dir\\..\\..\\escape2.txt", "bad"},
                                      {"/abs.txt", "bad"},
                                      {"\\winabs.txt", "bad"},
                                      {"a\\one.txt", "one"},
                                      {"link", "/etc/passwd", true},
                                  });
    // An older file of the same name has to be replaced by the packaged one.
    WriteFileBytes(target / "top.txt", "old");
    // Remembered because the current folder belongs to the whole process; an extraction that
    // changed it would shift relative paths elsewhere.
    fs::path before = fs::current_path();

    // Without the extension: the ".zip" file is taken.
    ExtractZipPackage(Text(Root() / "pkg"), Text(target));

    EXPECT_EQ(fs::current_path(), before);
    EXPECT_EQ(ReadFileBytes(target / "top.txt"), "top");
    EXPECT_EQ(ReadFileBytes(target / "dir" / "inner.txt"), "inner");
    EXPECT_EQ(ReadFileBytes(target / "win" / "style.txt"), "back");
    EXPECT_FALSE(fs::exists(Root() / "escape.txt"));
    EXPECT_FALSE(fs::exists(Root() / "escape2.txt"));
    EXPECT_FALSE(fs::exists(target / "abs.txt"));
    EXPECT_FALSE(fs::exists(target / "winabs.txt")) << "absolute by a backslash";
    EXPECT_EQ(ReadFileBytes(target / "a" / "one.txt"), "one") << "a one-letter folder, a backslash after it";
    // symlink_status looks at the link itself. A plain exists would follow it and miss a link
    // whose destination is absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(target / "link")));

    int skipped = 0;
    for (int i = 0; i < LWLogger::Instance().CountEntries(); ++i)
        skipped += LWLogger::Instance().GetEntry(static_cast<size_t>(i)).GetText().Contains("skipped");
    // Two names climb out, two are absolute and one is a link: five entries, each logged once.
    EXPECT_EQ(skipped, 5);
}

TEST_F(FileOperationsTest, ExtractZipPackageDoesNotFollowLinksInTheTarget)
{
    fs::path target = Root() / "target";
    fs::path outside = Root() / "outside";
    fs::create_directories(target);
    fs::create_directories(outside);
    // The entry names look harmless; only resolving them on disk shows that "via" leads out of the
    // target. The second entry also needs a new folder "sub", so the check has to come before
    // folders are created, not just before files are written.
    fs::create_directory_symlink(outside, target / "via");
    WriteZip(Root() / "pkg.zip", {{"via/f.txt", "bad"}, {"via/sub/g.txt", "bad"}});
    ExtractZipPackage(Text(Root() / "pkg.zip"), Text(target));
    EXPECT_FALSE(fs::exists(outside / "f.txt"));
    EXPECT_FALSE(fs::exists(outside / "sub"));
}

TEST_F(FileOperationsTest, ExtractZipPackageIntoAMissingFolderExtractsNothing)
{
    WriteZip(Root() / "pkg.zip", {{"f.txt", "x"}});
    ExtractZipPackage(Text(Root() / "pkg.zip"), Text(Root() / "missing"));
    EXPECT_FALSE(fs::exists(Root() / "missing"));
    // A missing package must not bring the call down; its answer is not looked at here.
    ExtractZipPackage(Text(Root() / "nothing.zip"), Text(Root()));
}

// Searches every entry since the logger was last destroyed, so a match may stem from an earlier
// call in the same test.
bool LogMentions(const char* text)
{
    for (int i = 0; i < LWLogger::Instance().CountEntries(); ++i)
        if (LWLogger::Instance().GetEntry(static_cast<size_t>(i)).GetText().Contains(text))
            return true;
    return false;
}

// A path the check cannot resolve (a link loop in the target) is skipped like one leading outside: the
// entries after it still come out.
TEST_F(FileOperationsTest, ExtractZipPackageSkipsAnEntryUnderALinkLoopAndGoesOn)
{
    fs::path target = Root() / "target";
    fs::create_directories(target);
    // The relative link target is resolved in the link's own folder, so "loop" points at itself
    // and resolving it ends in an error instead of a path.
    fs::create_directory_symlink("loop", target / "loop");
    WriteZip(Root() / "pkg.zip", {{"loop/f.txt", "bad"}, {"after.txt", "after"}});
    // Skipping is not failing: the answer stays true although one entry was left out.
    EXPECT_TRUE(ExtractZipPackage(Text(Root() / "pkg.zip"), Text(target)));
    EXPECT_EQ(ReadFileBytes(target / "after.txt"), "after");
    EXPECT_TRUE(LogMentions("path outside the target folder"));
}

// Looks through subfolders too, since a partial file may lie beside its final place. The folder
// must exist, or the iterator throws.
bool HasTemporaryFiles(const fs::path& folder)
{
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename().string().find(".lwtmp-") != std::string::npos)
            return true;
    return false;
}

// Extraction stops at the first entry it cannot extract, says why, keeps what came before and leaves no
// partial or changed file for the failed entry.
TEST_F(FileOperationsTest, ExtractZipPackageStopsAtTheFirstEntryItCannotExtract)
{
    struct Case {
        const char* name;
        std::vector<ZipEntry> entries;
        ZipExtractionLimits limits;
        // Part of the log text that must explain the stop.
        const char* reason;
        bool oldFile;  // b.txt exists before and must keep its bytes
    };
    const ZipExtractionLimits normal;
    // In the size case a.txt takes 5 bytes and b.txt 20. The 20 alone would fit the limit of 24,
    // but the sum of 25 does not, so the limit has to count over the whole package. In the write
    // case "b.txt/" first makes a folder, which the file b.txt then cannot replace.
    const Case cases[] = {
        {"checksum", {{"a.txt", "first"}, {"b.txt", "damaged", false, true}, {"c.txt", "after"}}, normal,
         "checksum", true},
        {"size limit", {{"a.txt", "first"}, {"b.txt", std::string(20, 'x')}, {"c.txt", "after"}}, {24, 100},
         "size limit", true},
        {"write error", {{"a.txt", "first"}, {"b.txt/", ""}, {"b.txt", "file over a folder"}, {"c.txt", "after"}},
         normal, "cannot be written", false},
    };
    for (const Case& c : cases) {
        const fs::path target = Root() / "target";
        fs::remove_all(target);
        fs::create_directories(target);
        if (c.oldFile)
            WriteFileBytes(target / "b.txt", "old");
        WriteZip(Root() / "pkg.zip", c.entries);
        // A reason logged by the previous case would otherwise satisfy LogMentions for this one.
        LWLogger::DestroyInstance();

        EXPECT_FALSE(ExtractZipPackage(Text(Root() / "pkg.zip"), Text(target), c.limits)) << c.name;
        EXPECT_EQ(ReadFileBytes(target / "a.txt"), "first") << c.name;
        if (c.oldFile) {
            // The old bytes survive only if the new ones do not touch the final name until the
            // entry has proved good.
            EXPECT_EQ(ReadFileBytes(target / "b.txt"), "old") << c.name;
        }
        EXPECT_FALSE(fs::exists(target / "c.txt")) << c.name;
        EXPECT_FALSE(HasTemporaryFiles(target)) << c.name;
        EXPECT_TRUE(LogMentions(c.reason)) << c.name;
        EXPECT_TRUE(LogMentions("<b.txt>")) << c.name;
    }
}

// An entry without a name, or with one longer than the reader's name buffer, stops the extraction there
// with its reason: the entries before it come out, none after it.
TEST_F(FileOperationsTest, ExtractZipPackageStopsAtAnEntryWithoutANameOrWithAnOverlongOne)
{
    for (const std::string& name : {std::string(), std::string(1100, 'n')}) {
        const fs::path target = Root() / "target";
        fs::remove_all(target);
        fs::create_directories(target);
        WriteZip(Root() / "pkg.zip", {{"a.txt", "first"}, {name, "x"}, {"c.txt", "after"}});
        LWLogger::DestroyInstance();
        EXPECT_FALSE(ExtractZipPackage(Text(Root() / "pkg.zip"), Text(target))) << name.size();
        EXPECT_EQ(ReadFileBytes(target / "a.txt"), "first") << name.size();
        EXPECT_FALSE(fs::exists(target / "c.txt")) << name.size();
        EXPECT_TRUE(LogMentions("the entry's name is empty or too long")) << name.size();
    }
}

TEST_F(FileOperationsTest, ExtractZipPackageRefusesTruncatedAndOversizedPackages)
{
    const fs::path target = Root() / "target";
    fs::create_directories(target);
    WriteZip(Root() / "pkg.zip", {{"a.txt", std::string(300, 'a')}, {"b.txt", std::string(300, 'b')}});
    // The whole package must come out first, so that the failures below can be put down to the
    // cuts.
    EXPECT_TRUE(ExtractZipPackage(Text(Root() / "pkg.zip"), Text(target)));
    EXPECT_EQ(ReadFileBytes(target / "b.txt"), std::string(300, 'b'));
    fs::remove_all(target);
    fs::create_directories(target);

    // Cut anywhere, the package reports a failure and leaves no partial file.
    const std::string whole = ReadFileBytes(Root() / "pkg.zip");
    // Half the file loses the central directory, ten bytes less cuts into the 22-byte end record,
    // and 40 bytes end just after the first local header, which takes 30 bytes plus 5 for the name
    // "a.txt".
    for (size_t keep : {whole.size() / 2, whole.size() - 10, size_t(40)}) {
        WriteFileBytes(Root() / "cut.zip", whole.substr(0, keep));
        LWLogger::DestroyInstance();
        EXPECT_FALSE(ExtractZipPackage(Text(Root() / "cut.zip"), Text(target))) << keep;
        EXPECT_TRUE(LogMentions("stopped")) << keep;
        EXPECT_FALSE(HasTemporaryFiles(target)) << keep;
    }

    // Too many entries: nothing is extracted.
    LWLogger::DestroyInstance();
    // The second limit is the number of entries: one allowed, two present. It must be checked
    // before the first write, as the target has to be empty. The target was not cleared after the
    // cut packages, so they must have left nothing either.
    EXPECT_FALSE(ExtractZipPackage(Text(Root() / "pkg.zip"), Text(target), {uint64_t(1) << 20, 1}));
    EXPECT_TRUE(fs::is_empty(target));
    EXPECT_TRUE(LogMentions("more entries than the limit"));
}

}  // namespace
