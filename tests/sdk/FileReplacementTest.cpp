#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <stdexcept>
#include <vector>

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

// In a batch a committed file takes its name only when the batch finishes: Finish syncs the written
// files once, renames them into place and syncs their folders, and answers the folder it could not sync.
TEST_F(FileReplacementTest, ABatchPutsItsFilesInPlaceWhenItFinishes)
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
        // Written twice in one batch: the later bytes win and the earlier temporary file goes.
        ASSERT_TRUE(ReplaceFileContents((File("b") / "one.nc").string(), "one again"));
        EXPECT_FALSE(fs::exists(File("a") / "new.nc"));
        EXPECT_EQ("old", ReadFileBytes(File("a") / "old.nc"));
        EXPECT_TRUE(batch.IsPending((File("a") / "new.nc").string()));
        EXPECT_FALSE(batch.IsPending((File("a") / "other.nc").string()));
        EXPECT_TRUE(batch.Finish());
        EXPECT_EQ(nullptr, FileSyncBatch::Current());
        EXPECT_FALSE(batch.IsPending((File("a") / "new.nc").string()));
        EXPECT_TRUE(batch.Finish());
    }
    EXPECT_EQ((std::map<std::string, std::string>{{"a/", ""},
                                                  {"a/new.nc", "new"},
                                                  {"a/old.nc", "replaced"},
                                                  {"b/", ""},
                                                  {"b/one.nc", "one again"}}),
              FolderSnapshot(fDir.path()));

    // A folder made at a file's name meanwhile: that file is lost and reported, the others of its folder
    // still take their names.
    {
        FileSyncBatch batch;
        ASSERT_TRUE(ReplaceFileContents((File("b") / "blocked.nc").string(), "blocked"));
        ASSERT_TRUE(ReplaceFileContents((File("b") / "two.nc").string(), "two"));
        fs::create_directories(File("b") / "blocked.nc" / "inside");
        EXPECT_FALSE(batch.Finish());
        EXPECT_EQ(File("b").string(), batch.FailedFolder());
    }
    EXPECT_EQ("two", ReadFileBytes(File("b") / "two.nc"));
    EXPECT_TRUE(fs::is_directory(File("b") / "blocked.nc"));
    fs::remove_all(File("b") / "blocked.nc");
    EXPECT_EQ(2u, FolderSnapshot(File("b")).size()) << "no temporary file is left";

    // A folder gone before the sync is reported.
    FileSyncBatch batch;
    fs::create_directories(File("gone"));
    ASSERT_TRUE(ReplaceFileContents((File("gone") / "x.nc").string(), "x"));
    fs::remove_all(File("gone"));
    EXPECT_FALSE(batch.Finish());
    EXPECT_EQ(File("gone").string(), batch.FailedFolder());
}

// Work that needs a file at its name (a command started on it) waits until the batch put it there, and
// is dropped when the file never got there.
TEST_F(FileReplacementTest, ABatchRunsWorkOnAFileOnceTheFileIsInPlace)
{
    std::vector<std::string> seen;
    const std::string target = File("p.nc").string();
    {
        FileSyncBatch batch;
        ASSERT_TRUE(ReplaceFileContents(target, "whole"));
        batch.WhenInPlace(target, [&] { seen.push_back(ReadFileBytes(target)); });
        EXPECT_TRUE(seen.empty());
        // A file the batch does not hold is in place already.
        batch.WhenInPlace(File("other.nc").string(), [&] { seen.push_back("other"); });
        EXPECT_EQ(std::vector<std::string>{"other"}, seen);
    }
    EXPECT_EQ((std::vector<std::string>{"other", "whole"}), seen);
    seen.clear();
    FileSyncBatch batch;
    fs::create_directories(File("gone"));
    const std::string lost = (File("gone") / "x.nc").string();
    ASSERT_TRUE(ReplaceFileContents(lost, "x"));
    batch.WhenInPlace(lost, [&] { seen.push_back("lost"); });
    fs::remove_all(File("gone"));
    EXPECT_FALSE(batch.Finish());
    EXPECT_TRUE(seen.empty());
}

// A batch cut short (a failed write, an exception, the process killed) leaves under a file's name either
// nothing, the earlier file, or the whole new one.
TEST_F(FileReplacementTest, ABatchCutShortLeavesNoHalfFileUnderItsName)
{
    WriteFileBytes(File("old.nc"), "old");
    const std::string whole(100000, 'w');
    // Killed mid-batch: nothing is finished, synced or removed.
    const int killed = RunWithFileSizeLimit(RLIM_INFINITY, [&] {
        FileSyncBatch batch;
        if (!ReplaceFileContents(File("first.nc").string(), whole))
            return false;
        FileReplacement replaced(File("old.nc").string());
        FileReplacement fresh(File("second.nc").string());
        if (replaced.Write(whole.substr(0, 70000)) && fresh.Write(whole.substr(0, 70000)))
            ::kill(::getpid(), SIGKILL);
        return false;
    });
    EXPECT_EQ(-1, killed);
    for (const auto& [name, bytes] : FolderSnapshot(fDir.path())) {
        if (name == "old.nc")
            EXPECT_EQ("old", bytes);
        else if (name == "first.nc")
            EXPECT_EQ(whole, bytes);
        else
            EXPECT_EQ('.', name[0]) << name << " holds " << bytes.size() << " bytes";
    }
    fs::remove_all(fDir.path());
    fs::create_directories(fDir.path());
    WriteFileBytes(File("old.nc"), "old");

    // An exception mid-batch: the file being written leaves nothing, the one committed before it is whole.
    try {
        FileSyncBatch batch;
        ASSERT_TRUE(ReplaceFileContents(File("first.nc").string(), "first"));
        FileReplacement fresh(File("third.nc").string());
        ASSERT_TRUE(fresh.Write("half"));
        throw std::runtime_error("cut");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ((std::map<std::string, std::string>{{"first.nc", "first"}, {"old.nc", "old"}}),
              FolderSnapshot(fDir.path()));
    // A write that fails (the disk full) in a batch: the earlier file stays, the new one is not there.
    const int full = RunWithFileSizeLimit(1000, [&] {
        FileSyncBatch batch;
        const bool a = ReplaceFileContents(File("old.nc").string(), whole);
        const bool b = ReplaceFileContents(File("fourth.nc").string(), whole);
        return !a && !b && batch.Finish();
    });
    EXPECT_EQ(1, full);
    EXPECT_EQ((std::map<std::string, std::string>{{"first.nc", "first"}, {"old.nc", "old"}}),
              FolderSnapshot(fDir.path()));
}

// An output replaces a link at its name, whatever the link names (a file, a read-only file, a folder,
// nothing): what the link names keeps its bytes and permissions, and the output is a new plain file.
TEST_F(FileReplacementTest, AnOutputReplacesALinkAtItsNameWhateverTheLinkNames)
{
    WriteFileBytes(File("elsewhere.txt"), "elsewhere");
    ::chmod(File("elsewhere.txt").c_str(), 0600);
    WriteFileBytes(File("locked.txt"), "locked");
    ::chmod(File("locked.txt").c_str(), 0444);
    fs::create_directories(File("folder"));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const char* named : {"elsewhere.txt", "locked.txt", "folder", "missing.txt"}) {
        SCOPED_TRACE(named);
        const fs::path output = File("output.png");
        fs::remove(output);
        fs::create_symlink(named, output);
        std::string why;
        ASSERT_TRUE(ReplaceFileContents(output.string(), "picture", &why, kReplaceLinkOptions)) << why;
        EXPECT_FALSE(fs::is_symlink(output));
        EXPECT_EQ("picture", ReadFileBytes(output));
        EXPECT_EQ(0666u & ~mask, Mode(output));
    }
    EXPECT_EQ("elsewhere", ReadFileBytes(File("elsewhere.txt")));
    EXPECT_EQ(0600u, Mode(File("elsewhere.txt")));
    EXPECT_EQ("locked", ReadFileBytes(File("locked.txt")));
    EXPECT_TRUE(fs::is_empty(File("folder")));
    EXPECT_FALSE(fs::exists(File("missing.txt")));
}

// A write killed before its rename leaves its temporary file, named with its process. The next replacement
// in that folder removes it: the temporary files of processes that no longer run, and those of older
// versions (no process in the name) once they are a day old; never a running process's, a link, a folder
// or a user's file of a like name.
TEST_F(FileReplacementTest, TheNextReplacementInAFolderRemovesTheTemporaryFilesOfKilledWrites)
{
    // A folder this process has not written into yet.
    const fs::path folder = File("drawings");
    fs::create_directories(folder);
    const std::string target = (folder / "K.lwd").string();
    WriteFileBytes(target, "saved");
    const std::string half(100000, 'h');
    EXPECT_EQ(-1, RunWithFileSizeLimit(RLIM_INFINITY, [&] {
        FileReplacement save(target);
        if (save.Write(half) && save.Write(half))
            ::kill(::getpid(), SIGKILL);
        return false;
    }));
    std::vector<std::string> killed;
    for (const auto& [name, bytes] : FolderSnapshot(folder))
        if (name.starts_with(".K.lwd.lwtmp-"))
            killed.push_back(name);
    ASSERT_EQ(1u, killed.size()) << "the killed save's temporary file";

    const std::string ended = std::to_string(EndedProcessId());
    const std::vector<std::string> stale = {".K.lwd.lwtmp-" + ended + "-7", ".Kitchen.html.lwtmp-" + ended + "-0",
                                            ".old.lwd.lwtmp-42"};
    const std::vector<std::string> kept = {
        ".K.lwd.lwtmp-" + std::to_string(::getppid()) + "-7",  // a running process's
        ".K.lwd.lwtmp-" + std::to_string(::getpid()) + "-7",   // this process's own
        ".K.lwd.lwtmp-123456",                                 // an older version's, but fresh
        "K.lwd.lwtmp-" + ended + "-7",
        ".K.lwd.lwtmp-" + ended + "-7.bak",
        ".K.lwd.lwtmp-" + ended + "-",
        ".K.lwd.lwtmp-" + ended + "-1234567",
        ".K.lwd.lwtmp-0" + ended + "-7",
        ".K.lwd.lwtmp-4294967295-7",  // no process's number
        ".K.lwd.lwtmp-install",
        ".lwtmp-" + ended + "-7",
    };
    for (const std::string& name : stale)
        WriteFileBytes(folder / name, "stale");
    for (const std::string& name : kept)
        WriteFileBytes(folder / name, "kept");
    const time_t twoDaysAgo = ::time(nullptr) - 2 * 24 * 60 * 60;
    const timespec times[2] = {{twoDaysAgo, 0}, {twoDaysAgo, 0}};
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, (folder / ".old.lwd.lwtmp-42").c_str(), times, 0));
    fs::create_symlink("K.lwd", folder / (".link.lwtmp-" + ended + "-1"));
    fs::create_directories(folder / (".folder.lwtmp-" + ended + "-1"));

    ASSERT_TRUE(ReplaceFileContents(target, "saved again"));
    EXPECT_EQ("saved again", ReadFileBytes(target));
    EXPECT_FALSE(fs::exists(folder / killed.front()));
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string& name : kept)
        EXPECT_EQ("kept", ReadFileBytes(folder / name)) << name;
    EXPECT_TRUE(fs::is_symlink(folder / (".link.lwtmp-" + ended + "-1")));
    EXPECT_TRUE(fs::is_directory(folder / (".folder.lwtmp-" + ended + "-1")));
    EXPECT_EQ(0, RemoveStaleTemporaries(folder.string()));
}
