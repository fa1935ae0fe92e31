#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "FileSizeLimit.h"
#include "HostFixture.h"
#include "sdk/FileReplacement.h"

namespace {

namespace fs = std::filesystem;

class FileReplacementTest : public ::testing::Test {
protected:
    fs::path File(const char* name) const { return fDir.path() / name; }
    static mode_t Mode(const fs::path& path)
    {
        struct stat st{};
        ::lstat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    TempFolder fDir;
};

}  // namespace

TEST_F(FileReplacementTest, ReplacesWholeKeepsPermissionsAndLinksAndLeavesNoTemporaryFile)
{
    const fs::path target = File("settings.txt");
    WriteFileBytes(target, "old contents that are longer");
    ::chmod(target.c_str(), 0640);
    // Larger than the gathering buffer, so the bytes also go to the system directly.
    const std::string big(200000, 'x');
    ASSERT_TRUE(ReplaceFileContents(target.string(), "new"));
    EXPECT_EQ("new", ReadFileBytes(target));
    EXPECT_EQ(0640u, Mode(target));
    {
        FileReplacement replacement(target.string());
        ASSERT_TRUE(replacement.Write("a") && replacement.Write(big) && replacement.Write("b"));
        ASSERT_TRUE(replacement.Commit());
    }
    EXPECT_EQ("a" + big + "b", ReadFileBytes(target));

    // A link is followed and stays a link, unless the writer asks to replace the link itself.
    fs::create_symlink("settings.txt", File("link.txt"));
    ASSERT_TRUE(ReplaceFileContents(File("link.txt").string(), "through the link"));
    EXPECT_TRUE(fs::is_symlink(File("link.txt")));
    EXPECT_EQ("through the link", ReadFileBytes(target));
    FileReplacement own(File("link.txt").string(), FileReplacement::Options{.followLinks = false, .keepMode = false});
    ASSERT_TRUE(own.Write("own") && own.Commit());
    EXPECT_FALSE(fs::is_symlink(File("link.txt")));
    EXPECT_EQ("through the link", ReadFileBytes(target));

    EXPECT_EQ((std::map<std::string, std::string>{{"link.txt", "own"}, {"settings.txt", "through the link"}}),
              FolderSnapshot(fDir.path()));
}

TEST_F(FileReplacementTest, AnAbandonedOrFailedReplacementLeavesTheTargetAsItWas)
{
    const fs::path target = File("keep.txt");
    WriteFileBytes(target, "earlier");
    const auto before = FolderSnapshot(fDir.path());
    {
        FileReplacement dropped(target.string());
        dropped.Write("never committed");
    }
    EXPECT_EQ(before, FolderSnapshot(fDir.path()));

    fs::create_directory(File("folder"));
    FileReplacement onFolder(File("folder").string());
    EXPECT_FALSE(onFolder.IsOpen());
    EXPECT_FALSE(onFolder.Commit());
    EXPECT_FALSE(onFolder.Error().empty());
    std::string why;
    EXPECT_FALSE(ReplaceFileContents((fDir.path() / "missing" / "x.txt").string(), "x", &why));
    EXPECT_FALSE(why.empty());
    // Below a plain file: no folder to write into, even for root; the file stays as it was.
    why.clear();
    EXPECT_FALSE(ReplaceFileContents((target / "x.txt").string(), "x", &why));
    EXPECT_NE(std::string::npos, why.find("the temporary file cannot be created")) << why;
    fs::remove(File("folder"));

    // Writes that fail at once, at the last flush, or past the gathering buffer.
    for (const rlim_t limit : {rlim_t{0}, rlim_t{300}, rlim_t{100000}}) {
        for (const size_t size : {size_t{200}, size_t{1000}, size_t{300000}}) {
            if (size <= limit)
                continue;
            const int result = RunWithFileSizeLimit(limit, [&] {
                FileReplacement replacement(target.string());
                replacement.Write(std::string(size, 'n'));
                return !replacement.Commit() && !replacement.Error().empty();
            });
            EXPECT_EQ(1, result) << limit << " " << size;
            EXPECT_EQ(before, FolderSnapshot(fDir.path())) << limit << " " << size;
        }
    }
}

// In a batch every file is in place once committed, as outside one; Finish syncs the folders it wrote
// into and answers the one it could not sync.
TEST_F(FileReplacementTest, ABatchCommitsAtOnceAndSyncsItsFoldersWhenItFinishes)
{
    fs::create_directories(File("a"));
    WriteFileBytes(File("a") / "old.nc", "old");
    {
        FileSyncBatch batch;
        EXPECT_EQ(&batch, FileSyncBatch::Current());
        ASSERT_TRUE(ReplaceFileContents((File("a") / "new.nc").string(), "new"));
        ASSERT_TRUE(ReplaceFileContents((File("a") / "old.nc").string(), "replaced"));
        fs::create_directories(File("b"));
        ASSERT_TRUE(ReplaceFileContents((File("b") / "one.nc").string(), "one"));
        EXPECT_EQ("new", ReadFileBytes(File("a") / "new.nc"));
        EXPECT_EQ("replaced", ReadFileBytes(File("a") / "old.nc"));
        EXPECT_TRUE(batch.Finish());
        EXPECT_EQ(nullptr, FileSyncBatch::Current());
        EXPECT_TRUE(batch.Finish());
    }
    EXPECT_EQ((std::map<std::string, std::string>{
                  {"a/", ""}, {"a/new.nc", "new"}, {"a/old.nc", "replaced"}, {"b/", ""}, {"b/one.nc", "one"}}),
              FolderSnapshot(fDir.path()));

    // A folder gone before the sync is reported.
    FileSyncBatch batch;
    fs::create_directories(File("gone"));
    ASSERT_TRUE(ReplaceFileContents((File("gone") / "x.nc").string(), "x"));
    fs::remove_all(File("gone"));
    EXPECT_FALSE(batch.Finish());
    EXPECT_EQ(File("gone").string(), batch.FailedFolder());
}

TEST_F(FileReplacementTest, ABatchWritesANewFileInPlaceAndRemovesItWhenItFails)
{
    FileSyncBatch batch;
    {
        // Written at its own name, no temporary file beside it; abandoned, nothing is left.
        FileReplacement replacement(File("new.nc").string());
        ASSERT_TRUE(replacement.IsOpen());
        EXPECT_EQ(replacement.TargetPath(), replacement.TemporaryPath());
        ASSERT_TRUE(replacement.Write("half"));
        EXPECT_EQ((std::map<std::string, std::string>{{"new.nc", ""}}), FolderSnapshot(fDir.path()));
    }
    EXPECT_EQ((std::map<std::string, std::string>{}), FolderSnapshot(fDir.path()));
    {
        FileReplacement replacement(File("new.nc").string());
        ASSERT_TRUE(replacement.Write("whole") && replacement.Commit());
    }
    // A file that exists is still replaced through a temporary file: left unfinished, it stays as it was.
    {
        FileReplacement replacement(File("new.nc").string());
        EXPECT_NE(replacement.TargetPath(), replacement.TemporaryPath());
        ASSERT_TRUE(replacement.Write("other"));
    }
    EXPECT_EQ((std::map<std::string, std::string>{{"new.nc", "whole"}}), FolderSnapshot(fDir.path()));
    // A folder that is not there fails as outside a batch.
    FileReplacement missing(File("nowhere/x.nc").string());
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(missing.Error().empty());
    EXPECT_TRUE(batch.Finish());
}
