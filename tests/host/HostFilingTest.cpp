// The headless host's filing services: identifiers, folder walks and raw files.

#include <gtest/gtest.h>

#include "HostFixture.h"
#include "host/HostUnits.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderContentListener.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IRawFile.h"
#include "sdk/NativePath.h"

namespace {

class HostFilingTest : public HostFixture {
protected:
    TXString Text(const std::filesystem::path& p) { return NativePath::FromNative(p.string()); }
};

// Records the names it is handed; stops at a given name.
class Collector : public IFolderContentListener {
public:
    std::vector<std::string> names;
    // Left empty it stops nothing, since each recorded name starts with "D:" or "F:".
    std::string stopAt;
    int OnFolder(IFolderIdentifier& folder) override { return Note("D:" + folder.GetName().bytes()); }
    int OnFile(IFileIdentifier& file) override { return Note("F:" + file.GetFileName().bytes()); }

private:
    // The name is stored before it is compared, so the entry that stops the walk is still in the
    // list.
    int Note(const std::string& name)
    {
        names.push_back(name);
        return name == stopAt ? kFolderContentStop : kFolderContentContinue;
    }
};

TEST_F(HostFilingTest, IdentifiersNeedFullPaths)
{
    auto folder = QueryHostInterface<IFolderIdentifier>();
    auto file = QueryHostInterface<IFileIdentifier>();
    ASSERT_TRUE(folder && file);
    EXPECT_FALSE(folder->Set("relative\\dir"));
    EXPECT_FALSE(file->Set(""));
    EXPECT_TRUE(folder->Set(Text(userDir())));
    EXPECT_EQ(folder->GetFullPath().GetLast(), '\\');
    EXPECT_TRUE(folder->ExistsOnDisk());
    // The file need not exist to be named. Its title loses only the last extension: "a.b.txt"
    // gives "a.b".
    EXPECT_TRUE(file->Set(*folder, "a.b.txt"));
    EXPECT_FALSE(file->ExistsOnDisk());
    EXPECT_EQ(file->GetFileTitle().bytes(), "a.b");
}

TEST_F(HostFilingTest, EnumerateSortedRecursiveAndStoppable)
{
    WriteFileBytes(userDir() / "w" / "b.txt", "");
    WriteFileBytes(userDir() / "w" / "a" / "inner.txt", "");
    auto folder = QueryHostInterface<IFolderIdentifier>();
    folder->Set(Text(userDir() / "w"));
    Collector flat;
    EXPECT_EQ(folder->EnumerateContents(flat, false), kFolderContentContinue);
    EXPECT_EQ(flat.names, (std::vector<std::string>{"D:a", "F:b.txt"}));
    Collector deep;
    deep.stopAt = "F:inner.txt";
    // The walk enters "a" before it reaches "b.txt". The stop inside the subfolder ends the outer
    // walk too, so "F:b.txt" is missing from the names.
    EXPECT_EQ(folder->EnumerateContents(deep, true), kFolderContentStop);
    EXPECT_EQ(deep.names, (std::vector<std::string>{"D:a", "F:inner.txt"}));
}

TEST_F(HostFilingTest, RawFileWritesAndReadsBytes)
{
    auto file = QueryHostInterface<IFileIdentifier>();
    file->Set(Text(userDir() / "raw.bin"));
    auto raw = QueryHostInterface<IRawFile>();
    ASSERT_EQ(raw->Open(*file, ERawFileMode::WriteCreate), kFilingOK);
    // The explicit length 4 keeps the zero byte, which a plain C string would end at. Position -1
    // on the newly created file puts the bytes at its start, as the read below shows.
    EXPECT_EQ(raw->Write(-1, std::string("ab\0c", 4)), kFilingOK);
    raw->Close();
    ASSERT_EQ(raw->Open(*file, ERawFileMode::Read), kFilingOK);
    EXPECT_EQ(raw->GetSize(), 4);
    std::string bytes;
    // Asking for 10 bytes from offset 1 of a 4-byte file yields the 3 that remain: a short read,
    // not a failure.
    EXPECT_EQ(raw->Read(1, 10, bytes), 3u);
    EXPECT_EQ(bytes, std::string("b\0c", 3));
    raw->Close();
    file->Set(Text(userDir() / "missing.bin"));
    // Opening for reading does not create the file, so a missing one is an error.
    EXPECT_NE(raw->Open(*file, ERawFileMode::Read), kFilingOK);
}

TEST(HostUnitsTest, DimensionTexts)
{
    HostUnits units;
    // Shared by all cases on purpose: after "1\"" leaves 25.4 here, the refused "x" must set it
    // back to 0 to pass.
    double length = 0;
    struct Case { const char* text; bool ok; double mm; };
    // A bare number counts as millimetres, and point and comma both mark decimals. Blanks around
    // the number are accepted and the sign is kept, so " -1 m" gives -1000.
    for (const Case& c : {Case{"12.5", true, 12.5}, Case{"12,5mm", true, 12.5}, Case{"3cm", true, 30},
                          Case{" -1 m", true, -1000}, Case{"1\"", true, 25.4}, Case{"x", false, 0},
                          Case{"5 furlongs", false, 0}, Case{"", false, 0}}) {
        EXPECT_EQ(units.DimensionTextToLength(c.text, length), c.ok) << c.text;
        EXPECT_NEAR(length, c.mm, 1e-9) << c.text;
    }
}

}  // namespace
