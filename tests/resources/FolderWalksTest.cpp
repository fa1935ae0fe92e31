/*
 * Tests the folder walks on real files below the user folder, with the listing order controlled
 * through the environment. A walk asks the host for a folder's entries, the host hands each one to
 * a listener, and the listener passes names on to a processor. The recording classes keep those
 * names in order, so that a test can compare the whole sequence. The last test covers the similar
 * walk over the members of a drawing container.
 */
#include "HostFixture.h"

#include <algorithm>

#include "core/files/FolderWalks.h"
#include "host/document/HostDrawing.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/NativePath.h"

namespace {

TXString Text(const std::filesystem::path& p)
{
    return NativePath::FolderFromNative(p.string());
}

// Records what the walk hands over, in order.
class RecordingFiles : public FilesInFolderProcessor {
public:
    void ProcessFileName(const char* name) override { calls.push_back(name); }
    std::vector<std::string> calls;
};

class RecordingFolders : public FoldersInFolderProcessor {
public:
    void ProcessFolderName(const TXString& name) override { calls.push_back(name.bytes()); }
    std::vector<std::string> calls;
};

// The environment's hooks decide what the host lists, so the results do not depend on the file
// system's own order.
class FolderWalksTest : public HostFixture {
protected:
    // w/ holds b.txt, A.txt, .profile, Hidden.txt (marked hidden) and the sub-folder Sub with one file; the
    // host lists them in the order given here, not sorted.
    TXString MakeFolder()
    {
        const auto w = userDir() / "w";
        for (const char* name : {"b.txt", "A.txt", ".profile", "Hidden.txt", "Sub/inner.txt"})
            WriteFileBytes(w / name, "x");
        env().hiddenEntries.insert((w / "Hidden.txt").string());
        env().entryOrder = [](const std::string&, std::vector<std::string>& names) {
            const std::vector<std::string> order = {"Sub", "b.txt", ".profile", "Hidden.txt", "A.txt", "inner.txt"};
            // Names sort by their position in the list above; a name not listed there would come
            // last.
            std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
                return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
            });
        };
        return Text(w);
    }
};

TEST_F(FolderWalksTest, FilesComeInHostOrderOrSortedWithoutTheSkippedOnes)
{
    const TXString folder = MakeFolder();
    RecordingFiles sorted;
    sorted.ProcessFolder(folder, 1);
    // Mode 1 sorts and drops the extension, mode 2 keeps both the host's order and the full name.
    // The sub-folder, the dot file and the hidden file are left out either way.
    EXPECT_EQ(sorted.calls, (std::vector<std::string>{"A", "b"}));
    RecordingFiles asListed;
    asListed.ProcessFolder(folder, 2);
    EXPECT_EQ(asListed.calls, (std::vector<std::string>{"b.txt", "A.txt"}));
    asListed.calls.clear();
    asListed.ProcessFolder(folder + "Sub\\", 2);
    EXPECT_EQ(asListed.calls, (std::vector<std::string>{"inner.txt"})) << "one object walks several folders in turn";

    RecordingFolders folders;
    folders.ProcessFolder(folder);
    EXPECT_EQ(folders.calls, (std::vector<std::string>{"Sub"}));
}

TEST_F(FolderWalksTest, CollectCountAndNameByIndex)
{
    const TXString folder = MakeFolder();
    TXStringArray names{"kept"};
    // Mode 1 drops the extension here as well but does not sort, so b stays before A. A maximum of
    // 0 means no limit, and names already in the array stay in front.
    CollectFileNames(folder, names, 1, 0);
    EXPECT_EQ(names, (TXStringArray{"kept", "b", "A"})) << "appended in host order, without extensions";
    TXStringArray first;
    CollectFileNames(folder, first, 2, 1);
    EXPECT_EQ(first, (TXStringArray{"b.txt"})) << "the maximum stops the walk";

    EXPECT_EQ(2, CountFiles(folder)) << "the sub-folder, the dot file and the hidden file are not counted";
    EXPECT_EQ(0, CountFiles(folder + "Missing\\"));

    const struct {
        int32_t index;
        int mode;
        const char* name;
    } cases[] = {{0, 2, "b.txt"}, {1, 2, "A.txt"}, {1, 1, "A"}, {2, 2, ""}, {-1, 2, ""}};
    // Indexes count from 0 over the files that are not skipped. With two such files, index 2 is
    // past the end, and like -1 it gives an empty name.
    for (const auto& c : cases)
        EXPECT_EQ(c.name, GetFileNameAt(folder, c.index, c.mode).bytes()) << c.index << "/" << c.mode;
}

TEST_F(FolderWalksTest, AFileThatVanishesDuringTheWalkIsAnErrorForItselfOnly)
{
    const auto w = userDir() / "v";
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        WriteFileBytes(w / name, "x");
    // The host read the folder; then b.txt goes before its turn comes.
    env().entryOrder = [&](const std::string&, std::vector<std::string>&) { std::filesystem::remove(w / "b.txt"); };
    TXStringArray names;
    // The names were listed before b.txt went, so the walk still reaches it, fails on that entry
    // alone and goes on to c.txt.
    CollectFileNames(Text(w), names, 2, 0);
    EXPECT_EQ(names, (TXStringArray{"a.txt", "c.txt"}));

    RecordingFiles none;
    // The listener is called by hand to see its answer for the missing file: an error, with
    // nothing passed on to the processor.
    FolderContentProcessorListener listener(none);
    auto gone = QueryHostInterface<IFileIdentifier>();
    gone->Set(Text(w) + "b.txt");
    EXPECT_EQ(kFolderContentError, listener.OnFile(*gone));
    EXPECT_TRUE(none.calls.empty());
}

TEST_F(FolderWalksTest, MissingFolderWalksNothing)
{
    RecordingFiles files;
    EXPECT_FALSE(WalkFolder(files, Text(userDir() / "nowhere"), false));
    EXPECT_FALSE(WalkFolder(files, "relative\\folder\\", false));
    // The folder path is kept as given, even though the walk was refused.
    EXPECT_EQ(files.GetFolderPath(), "relative\\folder\\");
}

// The host side: a recursive walk lists a link to a folder but does not enter it, and an error answer for
// one entry does not end the walk.
class Collector : public IFolderContentListener {
public:
    int OnFolder(IFolderIdentifier& folder) override
    {
        names.push_back("D:" + folder.GetName().bytes());
        return kFolderContentContinue;
    }
    int OnFile(IFileIdentifier& file) override
    {
        names.push_back("F:" + file.GetFileName().bytes());
        // The error for a.txt comes early in the walk, so that the entries after it show that the
        // walk goes on.
        return file.GetFileName().EqualExact("a.txt") ? kFolderContentError : kFolderContentContinue;
    }
    std::vector<std::string> names;
};

TEST_F(FolderWalksTest, HostWalkSkipsLinksToFoldersAndGoesOnAfterAnError)
{
    const auto w = userDir() / "r";
    WriteFileBytes(w / "a.txt", "");
    WriteFileBytes(w / "d" / "b.txt", "");
    // The link leads back to the folder being walked, so a walk that entered it would go round in
    // circles.
    std::filesystem::create_directory_symlink(w, w / "d" / "up");
    auto folder = QueryHostInterface<IFolderIdentifier>();
    ASSERT_TRUE(folder->Set(Text(w)));
    Collector c;
    // The whole walk answers with continue; the error for a.txt does not reach the caller. "D:up"
    // comes last, with nothing listed beneath it.
    EXPECT_EQ(kFolderContentContinue, folder->EnumerateContents(c, true));
    EXPECT_EQ(c.names, (std::vector<std::string>{"F:a.txt", "D:d", "F:b.txt", "D:up"}));
}

// The user data must point to a vector of exactly this type, since the cast cannot check it.
void CountMember(MCObjectHandle member, IHost* context, void* userData)
{
    auto* seen = static_cast<std::vector<std::pair<MCObjectHandle, IHost*>>*>(userData);
    seen->emplace_back(member, context);
}

TEST_F(FolderWalksTest, ForEachMemberVisitsMembersInOrderWithTheHostContext)
{
    hostdoc::HostDrawing& d = host().drawing();
    MCObjectHandle group = d.CreateGroup();
    std::vector<MCObjectHandle> members;
    for (int i = 0; i < 3; ++i) {
        members.push_back(d.CreateLocus2D(WorldPt(i, i)));
        d.AddToContainer(members.back(), group);
    }
    std::vector<std::pair<MCObjectHandle, IHost*>> seen;
    ForEachMember(group, CountMember, &seen);
    ASSERT_EQ(3u, seen.size());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(members[i], seen[i].first);
        // The callback gets the host as its context although the caller never passes one.
        EXPECT_EQ(&host(), seen[i].second);
    }
    seen.clear();
    // Without a container there are no members, and the callback is not called.
    ForEachMember(nullptr, CountMember, &seen);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
