/*
 * Checks the two line-based readers: LWDatei, which looks up and iterates tab-separated records,
 * and VirtualLineFile, which loads lines and hands special ones to overridable hooks. Each test
 * writes a small file into the data folder first and then opens it, LWDatei by its bare name and
 * VirtualLineFile by its full path. LWDatei keeps a current line that the searches and iterations
 * move and the field getters read. VirtualLineFile needs Load before its lines can be walked.
 */
#include "SettingsFixture.h"

#include <vector>

#include "core/files/LWDatei.h"
#include "core/files/VirtualLineFile.h"

namespace fs = std::filesystem;

namespace {

// Collects the key of every record it sees; stops at a given record.
class KeyCollector : public LWDateiLineProcessor {
public:
    // With the default of 0 the collector never stops, since the count is at least 1 by the time
    // it is compared.
    explicit KeyCollector(size_t stopAt = 0) : fStopAt(stopAt) {}
    int ProcessLine(LWDatei& file) override
    {
        keys.push_back(file.GetFieldText(0).bytes());
        // A nonzero result ends the iteration, and ForEachLine passes it on to its caller. The
        // record that triggers the stop has already been collected.
        return keys.size() == fStopAt ? 1 : 0;
    }
    std::vector<std::string> keys;

private:
    size_t fStopAt;
};

}  // namespace

class RecordFilesTest : public SettingsFixture {
protected:
    void Write(const char* name, const std::string& bytes) { WriteFileBytes(dataDir() / name, bytes); }
};

TEST_F(RecordFilesTest, FieldsAreSplitAtTabsAndTheDegreeByteIsMapped)
{
    Write("boards.txt", std::string("# key\tthickness\r\nOak\t18\t") + kRecordFileDegreeByte + "\r\nBeech\t12,5\r\n");
    LWDatei file("boards.txt", LWDatei::kNoIndex);
    ASSERT_TRUE(file.FindLine("Oak"));
    EXPECT_TRUE(file.GetFieldText(0).EqualExact("Oak"));
    EXPECT_EQ(18, file.GetFieldInt(1));
    EXPECT_TRUE(file.GetFieldText(2).EqualExact(std::string(1, kDegreeSign)));
    // The old text proves that a failed read clears the buffer and does not leave it alone.
    TXString field = "stale";
    EXPECT_FALSE(file.GetFieldRaw(3, field));
    EXPECT_TRUE(field.IsEmpty());
    EXPECT_EQ('\0', file.GetFieldChar(3));
    EXPECT_TRUE(file.GetField(1, field).EqualExact("18")) << "into the buffer given";
    EXPECT_TRUE(field.EqualExact("18"));

    ASSERT_TRUE(file.FindLine("Beech"));
    EXPECT_DOUBLE_EQ(12.5, file.GetFieldReal(1));
    // The integer conversion ends at the comma, so "12,5" gives 12, while the real getter takes
    // the comma as a decimal sign.
    EXPECT_EQ(12, file.GetFieldInt(1));
    // Field 0 keeps the byte; the static helpers work on any line.
    EXPECT_TRUE(LWDatei::GetFieldOfLine(TXString(1, kRecordFileDegreeByte) + "\tx", 0, field));
    EXPECT_TRUE(field.EqualExact(std::string(1, kRecordFileDegreeByte)));
    EXPECT_EQ(7, LWDatei::FieldAsInt("a\t7", 1));
    EXPECT_EQ(0, LWDatei::FieldAsInt("a", 1));
    EXPECT_EQ('k', LWDatei::FieldAsChar("a\tkg", 1));
    EXPECT_DOUBLE_EQ(2.5, LWDatei::FieldAsHostNumber("a\t2.5", 1));
    EXPECT_DOUBLE_EQ(0, LWDatei::FieldAsHostNumber("a\tabc", 1));
}

TEST_F(RecordFilesTest, KeyLookupComparesCaseOnlyWithoutTheSortedIndex)
{
    // "Oak2" stands before "Oak" so that a search by prefix would stop at the wrong record. "Ash"
    // has no tab and must still be found, with an empty field 1.
    Write("keys.txt", "Oak2\tlong\r\nOak\tshort\r\nAsh\r\nbirch\tb\r\n");
    struct Case {
        int mode;
        const char* key;
        const char* field1;  // null: not found
    };
    const Case cases[] = {
        {LWDatei::kNoIndex, "Oak", "short"},
        {LWDatei::kNoIndex, "oak", nullptr},
        {LWDatei::kNoIndex, "Oa", nullptr},
        {LWDatei::kNoIndex, "Ash", ""},
        {LWDatei::kSortedIndex, "oak", "short"},
        {LWDatei::kSortedIndex, "OAK2", "long"},
        {LWDatei::kSortedIndex, "Oa", nullptr},
        {LWDatei::kSortedIndex, "BIRCH", "b"},
        {LWDatei::kSortedIndex, "ash", ""},
        {LWDatei::kLineTable, "Oak", "short"},
    };
    for (const Case& c : cases) {
        // A new reader for each case keeps the position left by one search from affecting the
        // next.
        LWDatei file("keys.txt", c.mode);
        const bool found = file.FindLine(c.key);
        EXPECT_EQ(c.field1 != nullptr, found) << c.mode << " " << c.key;
        if (found && c.field1) {
            EXPECT_TRUE(file.GetFieldText(1).EqualExact(c.field1)) << c.mode << " " << c.key;
        }
    }
}

TEST_F(RecordFilesTest, FindNextLineVisitsRepeatedKeysAfterARewind)
{
    Write("rep.txt", "K\t1\r\nX\t2\r\nK\t3\r\n");
    LWDatei file("rep.txt", LWDatei::kNoIndex);
    // A fresh reader counts as read to its end.
    EXPECT_FALSE(file.FindNextLine("K"));
    ASSERT_TRUE(file.FindLine("K"));
    EXPECT_EQ(1, file.GetFieldInt(1));
    ASSERT_TRUE(file.FindNextLine("K"));
    EXPECT_EQ(3, file.GetFieldInt(1));
    EXPECT_FALSE(file.FindNextLine("K"));
    // The failed search also drops the current line, so the record with 3 can no longer be read
    // after it.
    EXPECT_TRUE(file.GetCurrentLine().IsEmpty());
}

TEST_F(RecordFilesTest, IterationSkipsCommentsAndStopsWhenAskedTo)
{
    Write("list.txt", "#c\r\nA\r\n\r\nB\r\nC\r\nD\r\n");
    LWDatei file("list.txt", LWDatei::kNoIndex);
    KeyCollector all;
    EXPECT_EQ(0, file.ForEachLine(all));
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "D"}), all.keys);

    KeyCollector withComments;
    // This variant hands over comment lines too, but the blank line between A and B is still left
    // out.
    EXPECT_EQ(0, file.ForEachLineAll(withComments));
    EXPECT_EQ((std::vector<std::string>{"#c", "A", "B", "C", "D"}), withComments.keys);

    KeyCollector stopAtThird(3);
    EXPECT_EQ(1, file.ForEachLine(stopAtThird));
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), stopAtThird.keys);

    KeyCollector upTo;
    file.ForEachLineUpTo(upTo, 3);
    // A limit of 3 yields two records here, A and B, not three.
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), upTo.keys);
}

TEST_F(RecordFilesTest, AFileStartingWithAnEmptyLineYieldsNoRecords)
{
    // The empty first line ends the reading, so the record A behind it is not reached. An empty
    // line further down, as in the test above, is merely skipped.
    Write("empty-first.txt", "\r\nA\r\n");
    LWDatei file("empty-first.txt", LWDatei::kNoIndex);
    KeyCollector keys;
    EXPECT_EQ(0, file.ForEachLine(keys));
    EXPECT_TRUE(keys.keys.empty());
}

TEST_F(RecordFilesTest, AMissingFileAlertsOnceAndAnswersNothing)
{
    LWDatei file("missing.txt", LWDatei::kSortedIndex);
    // The alert comes from the constructor; the lookups and the iteration below add none, as the
    // last count in this test shows.
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_NE(TXString::npos, alerts().Records()[0].text.Find("missing.txt"));
    KeyCollector keys;
    EXPECT_EQ(0, file.ForEachLine(keys));
    EXPECT_FALSE(file.FindLine("x"));
    EXPECT_TRUE(file.GetFieldText(1).IsEmpty());
    EXPECT_DOUBLE_EQ(0, file.GetFieldReal(1));

    // The false turns the alert off, so the count stays at the one raised by the first reader.
    LWDatei quiet("missing.txt", false, LWDatei::kNoIndex);
    EXPECT_EQ(1u, alerts().Records().size());
}

TEST_F(RecordFilesTest, LongLinesAreCutToTheLineLimit)
{
    // The record is 3002 characters long with its key and tab. It must still be found by its key,
    // with the line and the field each held to their own limit.
    Write("long.txt", "K\t" + std::string(3000, 'x') + "\r\n");
    LWDatei file("long.txt", LWDatei::kNoIndex);
    ASSERT_TRUE(file.FindLine("K"));
    EXPECT_LE(file.GetCurrentLine().GetLength(), LWDatei::kMaxLine);
    EXPECT_LE(file.GetFieldText(1).GetLength(), LWDatei::kMaxTextField);
}

class VirtualLineFileTest : public SettingsFixture {};

TEST_F(VirtualLineFileTest, HashCommentsAreDroppedAndOriginsKept)
{
    const fs::path file = dataDir() / "t.txt";
    WriteFileBytes(file, "#x\r\na\r\n\r\nb\r\n");
    const TXString path = Text(file);
    VirtualLineFileHashComments lines(path);
    // Constructing the object only takes the path; nothing is read until Load.
    EXPECT_FALSE(lines.IsLoaded());
    ASSERT_TRUE(lines.Load());
    // The empty line is kept here, unlike in the iteration of LWDatei.
    EXPECT_EQ((TXStringArray{"a", "", "b"}), lines.GetLines());
    ASSERT_EQ(3u, lines.GetOrigins().GetSize());
    // An origin is the line's number in the file, counted from 1, then a comma and the path. The
    // dropped comment still counts, so "a" is 2 and not 1.
    EXPECT_TRUE(Same("2," + path, lines.GetOrigins().GetAt(0)));
    EXPECT_TRUE(Same("3," + path, lines.GetOrigins().GetAt(1)));
    EXPECT_TRUE(Same("4," + path, lines.GetOrigins().GetAt(2)));

    TXString out;
    // The result is 1 for a line with text, 0 for an empty line and -1 past the end. Callers need
    // the difference between 0 and -1, because the buffer is empty in both cases.
    EXPECT_EQ(1, lines.NextLineInto(out));
    EXPECT_EQ(0, lines.NextLineInto(out));
    EXPECT_TRUE(lines.NextLine().EqualExact("b"));
    EXPECT_TRUE(lines.AtEnd());
    out = "stale";
    EXPECT_EQ(-1, lines.NextLineInto(out));
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_TRUE(lines.NextLine().IsEmpty());
    lines.Rewind();
    EXPECT_TRUE(lines.NextLine().EqualExact("a"));
}

namespace {

// Lines starting with "!" are special; "!stop" is rejected.
class SpecialLines : public VirtualLineFile {
public:
    using VirtualLineFile::VirtualLineFile;
    bool IsSpecialLine(const TXString& line) override { return line.GetAt(0) == '!'; }
    // Returning false makes Load give up at this line. The line is noted first, so a rejected one
    // shows up in the list as well.
    bool HandleSpecialLine(const TXString& line) override
    {
        handled.Append(line);
        return !line.EqualExact("!stop");
    }
    // The three hooks only count their calls, so a test can tell which stages of a load were
    // reached.
    void OnNotOpen(const TXString&) override { ++notOpen; }
    void OnBeginRead(const TXString&) override { ++begun; }
    void OnEndRead(const TXString&) override { ++ended; }
    TXStringArray handled;
    int notOpen = 0;
    int begun = 0;
    int ended = 0;
};

}  // namespace

TEST_F(VirtualLineFileTest, ARejectedSpecialLineFailsTheLoadAndKeepsEarlierLines)
{
    const fs::path file = dataDir() / "s.txt";
    // The base class has no rule for "#", so that line is ordinary text here. The lines end in a
    // bare "\n", which is accepted like "\r\n".
    WriteFileBytes(file, "#not a comment here\n!set\nx\n!stop\ny\n");
    SpecialLines lines(Text(file));
    EXPECT_FALSE(lines.Load());
    EXPECT_FALSE(lines.IsLoaded());
    // Special lines go to the hook and not into the list, and "y" is missing because reading ended
    // at "!stop".
    EXPECT_EQ((TXStringArray{"#not a comment here", "x"}), lines.GetLines());
    EXPECT_EQ((TXStringArray{"!set", "!stop"}), lines.handled);
    EXPECT_EQ(1, lines.begun);
    // The end hook runs after a rejected line too, so begin and end stay paired.
    EXPECT_EQ(1, lines.ended);
}

TEST_F(VirtualLineFileTest, AMissingFileReportsThroughItsHookOnly)
{
    SpecialLines lines(Text(dataDir() / "none.txt"));
    EXPECT_FALSE(lines.Load());
    EXPECT_EQ(1, lines.notOpen);
    // A file that cannot be opened never reaches the begin hook.
    EXPECT_EQ(0, lines.begun);
    EXPECT_TRUE(lines.GetLines().IsEmpty());
    EXPECT_TRUE(alerts().Records().empty());
}
