// File objects: open modes, line reading with its replacements, CR LF writers, failures as results.

#include <gtest/gtest.h>

#include "HostFixture.h"
#include "core/files/WinFile.h"
#include "sdk/NativePath.h"
#include "sdk/TXStringArray.h"

namespace {

class FileObjectsTest : public HostFixture {
protected:
    std::filesystem::path Native(const char* name) { return userDir() / name; }
    TXString Text(const char* name) { return NativePath::FromNative(Native(name).string()); }

    // Every line of the file as ReadLine answers it, with its counts.
    std::vector<std::pair<std::string, int32_t>> ReadAll(const std::string& bytes)
    {
        WriteFileBytes(Native("in.txt"), bytes);
        WinFile file(Text("in.txt"), kFileRead);
        EXPECT_TRUE(file.IsOpen());
        std::vector<std::pair<std::string, int32_t>> lines;
        for (int guard = 0; guard < 100; ++guard) {
            TXString line;
            int32_t count = file.ReadLine(line);
            lines.emplace_back(line.bytes(), count);
            if (count < 0)
                break;
        }
        return lines;
    }
};

using Lines = std::vector<std::pair<std::string, int32_t>>;

TEST_F(FileObjectsTest, ReadLineSplitsAtCrLfCrOrLf)
{
    EXPECT_EQ(ReadAll("A\r\n\r\nB"), (Lines{{"A", 2}, {"", 1}, {"B", 1}, {"", -1}}));
    EXPECT_EQ(ReadAll("A\rB\nC"), (Lines{{"A", 2}, {"B", 2}, {"C", 1}, {"", -1}}));
    EXPECT_EQ(ReadAll(""), (Lines{{"", -1}}));
    // The first character of the next line survives the line end, also a tab or a high byte.
    EXPECT_EQ(ReadAll("x\r\n\tY\r\n\xE9z\r\n"), (Lines{{"x", 2}, {"\tY", 3}, {"\xE9z", 3}, {"", -1}}));
}

// A buffer of one byte holds only the end of its text: the line is passed over, the next read whole.
TEST_F(FileObjectsTest, ALineTooLongForItsBufferIsCutAndPassed)
{
    WriteFileBytes(Native("in.txt"), "abc\r\ndef\r\n");
    WinFile file(Text("in.txt"), kFileRead);
    ASSERT_TRUE(file.IsOpen());
    char buffer[3] = {'x', 'x', 'x'};
    EXPECT_EQ(file.ReadLine(buffer, 1), 1);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(file.ReadLine(buffer, 3), 3) << "two characters kept and the line end";
    EXPECT_EQ(std::string(buffer), "de");
}

TEST_F(FileObjectsTest, ReadLineReplacesOldMacUmlauts)
{
    Lines lines = ReadAll("\x8A\x9A\x9F\xA7\x85\x86\x80\r\n");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].first, "\xE4\xF6\xFC\xDF\xD6\xDC" "A");
}

TEST_F(FileObjectsTest, OverlongLineIsCutAndTheRestDropped)
{
    Lines lines = ReadAll(std::string(3000, 'a') + "\r\nnext\r\n");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, std::string(2047, 'a'));
    EXPECT_EQ(lines[0].second, 2047);
    EXPECT_EQ(lines[1].first, "next");
}

TEST_F(FileObjectsTest, PrepareReadMakesEofRightBeforeReading)
{
    WriteFileBytes(Native("empty.txt"), "");
    WriteFileBytes(Native("full.txt"), "x");
    WinFile empty(Text("empty.txt"), kFileRead);
    WinFile full(Text("full.txt"), kFileRead);
    empty.PrepareRead();
    full.PrepareRead();
    EXPECT_TRUE(empty.IsEOF());
    EXPECT_FALSE(full.IsEOF());
}

TEST_F(FileObjectsTest, ModesCreateEmptyKeepAndRequireExistence)
{
    WriteFileBytes(Native("f.txt"), "old");
    {
        auto file = OpenWinFile(Text("f.txt"), kFileWrite | kFileCreate | kFileKeepContents);
        ASSERT_TRUE(file->IsOpen());
        EXPECT_EQ(file->GetLength(), 3);
    }
    EXPECT_EQ(ReadFileBytes(Native("f.txt")), "old");
    {
        auto file = OpenWinFile(Text("f.txt"), kFileCreate);
        ASSERT_TRUE(file->IsOpen());
    }
    EXPECT_EQ(ReadFileBytes(Native("f.txt")), "");

    WinFile missing;
    EXPECT_EQ(missing.Open(Text("missing.txt"), kFileWrite), -1);
    EXPECT_EQ(missing.GetOpenMode(), 0);
    EXPECT_EQ(OpenWinFileChecked(Text("missing.txt"), kFileRead), nullptr);
    EXPECT_FALSE(OpenWinFileQuiet(Text("missing.txt"), kFileRead)->IsOpen());
    EXPECT_FALSE(std::filesystem::exists(Native("missing.txt")));
}

TEST_F(FileObjectsTest, AccessPrecedence)
{
    WriteFileBytes(Native("f.txt"), "abc");
    // 1|2 writes only: reading answers nothing.
    WinFile writeOnly(Text("f.txt"), kFileRead | kFileWrite);
    char buffer[4] = {};
    EXPECT_EQ(writeOnly.Read(buffer, 3), 0);
    writeOnly.Close();
    // 2|4 reads and writes.
    WinFile both(Text("f.txt"), kFileWrite | kFileReadWrite);
    EXPECT_EQ(both.Read(buffer, 3), 3);
    both.Write("d", 1);
    both.Close();
    EXPECT_EQ(ReadFileBytes(Native("f.txt")), "abcd");
}

TEST_F(FileObjectsTest, WritersEndLinesWithCrLf)
{
    {
        auto file = OpenWinFile(Text("out.txt"), kFileWrite | kFileCreate);
        file->WriteLine(TXString("one"));
        file->Write(TXString("t"));
        file->WriteLine(TXString("wo"));
        EXPECT_EQ(file->WriteLines(TXStringArray{"a", "", "b"}), 3);
        EXPECT_EQ(file->WriteLines(TXStringArray{}), 0);
    }
    EXPECT_EQ(ReadFileBytes(Native("out.txt")), "one\r\ntwo\r\na\r\n\r\nb\r\n");
}

TEST_F(FileObjectsTest, ClosedFileAnswersFailureValues)
{
    WinFile file;
    char buffer[4];
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetLength(), -1);
    EXPECT_EQ(file.Read(buffer, 4), 0);
    EXPECT_EQ(file.SeekToEnd(), 0);
    file.Write("x", 1);
    file.Delete();
    TXString line;
    EXPECT_LT(file.ReadLine(line), 0);
}

TEST_F(FileObjectsTest, DeleteRemovesTheOpenFile)
{
    WriteFileBytes(Native("gone.txt"), "x");
    WinFile file(Text("gone.txt"), kFileRead);
    file.Delete();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(Native("gone.txt")));
}

TEST(FileErrorText, CauseTable)
{
    EXPECT_EQ(GetFileErrorText(0), TXString("No Error"));
    EXPECT_EQ(GetFileErrorText(5), TXString("Access denied"));
    EXPECT_EQ(GetFileErrorText(14), TXString("End of file"));
    EXPECT_EQ(GetFileErrorText(99), TXString("General Error"));
}

}  // namespace
