// Machine template files: settings, flags, sections and macros by the template's matching rules, the
// typed getters and the line numbers of the programs.

#include "SingletonsFixture.h"

#include <functional>

#include "LWNCBoards/programs/NCLineNumberer.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCNumberFormat.h"
#include "LWNCBoards/programs/NCTemplateFile.h"
#include "sdk/NativePath.h"

namespace {

// Each test writes a small template text to disk, opens it through an NCTemplateFile and compares
// what the lookups return. The later tests drive the line numbering, whose counter and settings
// are shared by the free functions and outlive a single call, so the order of the calls within a
// test decides the numbers expected. The log is read as well, since some wrong input is reported
// there and some is not. The last test needs no fixture and checks the replacing loop with a
// replacer of its own.
class NCTemplateFileTest : public SingletonsFixture {
protected:
    // The counter rises before it is used, so a test's files are t1.tmpl, t2.tmpl and so on, and a
    // later call never overwrites a file that a reader still has open.
    TXString Write(const std::string& text)
    {
        const auto path = userDir() / ("t" + std::to_string(++fFiles) + ".tmpl");
        WriteFileBytes(path, text);
        return NativePath::FromNative(path.string());
    }
    int fFiles = 0;
};

TEST_F(NCTemplateFileTest, LookupsFollowTheTemplateRules)
{
    using Ask = std::function<std::string(NCTemplateFile&)>;
    const Ask extension = [](NCTemplateFile& f) { return f.GetExtension().bytes(); };
    const Ask workpiece = [](NCTemplateFile& f) { return f.GetSection("WERKSTUECK").bytes(); };
    const Ask stop = [](NCTemplateFile& f) { return std::to_string(f.GetStopCorner()); };
    const Ask holes = [](NCTemplateFile& f) { return std::to_string(f.GetMinLochreihe()); };
    // Each question answers with text, so one table can hold strings and numbers. A keyword
    // matches in either case but has to start its line: the indented EXTENSION is passed over and
    // the default .lw comes back. The first of two equal lines wins. An empty MINLOCHREIHE gives
    // the default 2, whereas a value without a leading number gives 0. The corners fit a sum of
    // one value per edge: left 1, back 2, right 4, front 8, so right and hinten make 6.
    const struct {
        const char* file;
        Ask ask;
        const char* expected;
    } cases[] = {
        {"EXTENSION: .nc\r\nEXTENSION: .txt\r\n", extension, ".nc"},
        {"extension:.NC \t\r\n", extension, ".NC"},
        {"EXTENSION:\r\n", extension, ""},
        {"  EXTENSION: .nc\r\n", extension, ".lw"},
        {"BEGIN WERKSTUECK\r\nEXTENSION: .in\r\nEND WERKSTUECK\r\n", extension, ".in"},
        {"BEGIN WERKSTUECKMAIN\r\nmain\r\nEND WERKSTUECKMAIN\r\nBEGIN WERKSTUECK more words\r\nA\r\n  \r\nEND WERKSTUECK\r\n",
         workpiece, "A\r\n  "},
        {"BEGIN WERKSTUECK\r\nA\r\n \r\nB\r\nEND\r\n", workpiece, "A\r\n\r\nB"},
        {"BEGIN WERKSTUECK\r\nA\r\nB\r\n", workpiece, ""},
        {"BEGIN WERKSTUECK\r\nA\r\nEND WERKSTUECKMAIN\r\n", workpiece, "A"},
        // No name asks for no section, even beside a BEGIN line that names none.
        {"BEGIN \r\nA\r\nEND \r\n", [](NCTemplateFile& f) { return f.GetSection("").bytes(); }, ""},
        {"BEGIN MACRO B(#X#)\r\nb1\r\nEND MACRO\r\nBEGIN MACRO A\r\na1\r\n",
         [](NCTemplateFile& f) {
             // The bar marks where each macro ends. The END MACRO line is not part of the text,
             // and a macro left open runs to the end of the file, unlike a section, which comes
             // back empty when it has no END.
             std::string all;
             for (const TXString& m : f.GetMacros())
                 all += m.bytes() + "|";
             return all;
         },
         "BEGIN MACRO B(#X#)\r\nb1\r\n|BEGIN MACRO A\r\na1\r\n|"},
        {"ANSCHLAG-X: right\r\nANSCHLAG-Y: hinten\r\n", stop, "6"},
        {"ANSCHLAG-X: Links\r\nANSCHLAG-Y: vorne\r\n", stop, "9"},
        {"DESCRIPTION: x\r\n", stop, "9"},
        {"DESCRIPTION: x\r\n", holes, "2"},
        {"MINLOCHREIHE:\r\n", holes, "2"},
        {"MINLOCHREIHE: 5 holes\r\n", holes, "5"},
        {"MINLOCHREIHE: x\r\n", holes, "0"},
        {"OLD-FORMAT: ABC\r\n", [](NCTemplateFile& f) { return f.GetDosFormat().bytes(); }, "ABC"},
        {"OLD-FORMAT: ABC\r\nDOS-FORMAT\r\n", [](NCTemplateFile& f) { return f.GetDosFormat().bytes(); }, "X*****NN.X**"},
        {"VARIABLES: a.txt;b.txt\r\n", [](NCTemplateFile& f) { return f.GetValueOfLine(" no colon ").bytes(); }, "no colon"},
    };
    for (const auto& c : cases) {
        NCTemplateFile file(Write(c.file));
        ASSERT_TRUE(file.Open());
        EXPECT_EQ(c.expected, c.ask(file)) << c.file;
    }

    // The suffix is added to the path of a file just written, so the folder exists and the file
    // itself is what Open cannot find.
    NCTemplateFile missing(Write("") + "-missing");
    EXPECT_FALSE(missing.Open());
    EXPECT_FALSE(missing.IsOpen());
    // A reader that failed to open answers with the same defaults as a file lacking the lines, so
    // callers have to look at the result of Open to tell the two apart.
    EXPECT_EQ(".lw", missing.GetExtension().bytes());
    EXPECT_TRUE(missing.GetSection("WERKSTUECK").IsEmpty());
    EXPECT_FALSE(missing.HasSection("WERKSTUECK"));
    EXPECT_EQ(9, missing.GetStopCorner());
    EXPECT_EQ(0, NCLogger::Instance().GetCount()) << "the reader reports nothing itself";
}

TEST_F(NCTemplateFileTest, TheCursorContinuesFromThePreviousLookup)
{
    NCTemplateFile file(Write("BEGIN A\r\nx\r\nEND A\r\nBEGIN A\r\ny\r\nEND A\r\nSORTOUTPUTBYSTRINGS\r\n"));
    ASSERT_TRUE(file.Open());
    // The flag stands in the last line, yet the next FindLine still finds the first section:
    // FindLine searches from the top, wherever the cursor was left.
    EXPECT_TRUE(file.SortOutputByString());
    ASSERT_TRUE(file.FindLine("BEGIN A"));
    EXPECT_EQ("x", file.ReadUntil("END A").bytes());
    // ReadUntil has left the cursor behind the first END A, which is why this search meets the
    // second section and the one after it finds nothing.
    ASSERT_TRUE(file.FindLineFromCursor("BEGIN A"));
    EXPECT_EQ("y", file.ReadUntil("END A").bytes());
    EXPECT_FALSE(file.FindLineFromCursor("BEGIN A"));
    EXPECT_EQ("x", file.GetSection("a").bytes()) << "only the first section of a name counts";
    EXPECT_EQ(".tmpl", GetTemplateExtension().bytes());
    // Right 4 and front 8 make 12. In the next check the empty x word counts as left, so 1 and
    // back 2 make 3.
    EXPECT_EQ(12, StopCornerFromWords("Rechts", "Unten"));
    EXPECT_EQ(3, StopCornerFromWords("", "Back"));
}

TEST_F(NCTemplateFileTest, LineNumbersCountAcrossSectionsUntilReset)
{
    TXString fresh = "[?LINE_NUMBER] [?LINE_NUMBER] [?LINE_NUMBER]";
    // With nothing set, the count starts at 0 and goes up by 1, and each placeholder takes a
    // number of its own.
    EXPECT_EQ("0 1 2", ReplaceLineNumbers("[?LINE_NUMBER]", fresh).bytes());

    SetLineNumberStart(10);
    SetLineNumberIncrement(10);
    SetLineNumberFormat("");
    EXPECT_EQ("N10 G0\r\nN20 G1", ReplaceLineNumbers("[?LINE_NUMBER]", "N[?LINE_NUMBER] G0\r\nN[?LINE_NUMBER] G1").bytes());
    // The previous call used 10 and 20, so this one goes on with 30. The text without a
    // placeholder after it uses up nothing, as the 40 shows.
    EXPECT_EQ("30", ReplaceLineNumbers("[?LINE_NUMBER]", "[?LINE_NUMBER]").bytes());
    EXPECT_EQ("no number", ReplaceLineNumbers("[?LINE_NUMBER]", "no number").bytes());
    EXPECT_EQ("40", GetCurrentLineNumberText().bytes());
    // Reading the current number twice gives the same text; reading does not advance the counter.
    EXPECT_EQ("40", GetCurrentLineNumberText().bytes());
    ResetLineNumbers();
    // Resetting returns the counter to the start value and keeps start and increment.
    // NextValueText hands out the current number first and advances afterwards.
    EXPECT_EQ("10", GetLineNumberer().NextValueText().bytes());
    EXPECT_EQ("20", GetLineNumberer().NextValueText().bytes());
    EXPECT_EQ("10", GetLineNumberStartText().bytes());
    EXPECT_EQ("10", GetLineNumberIncrementText().bytes());

    // Setting the start also moves the counter there: one step of 1 from 32767 gives -32768, where
    // a counter left at 30 would give 31.
    SetLineNumberStart(32767);
    SetLineNumberIncrement(1);
    AdvanceLineNumber();
    EXPECT_EQ("-32768", GetCurrentLineNumberText().bytes()) << "16-bit values wrap";

    // The counter lives for one command run.
    DestroyAllSingletons();
    // The start of 32767 went with the old numberer, so the new one begins at 0 again.
    EXPECT_EQ("0", GetCurrentLineNumberText().bytes());
}

TEST_F(NCTemplateFileTest, OnlyOneWholeNumberConversionReachesPrintf)
{
    SetLineNumberStart(5);
    SetLineNumberFormat("N%04d");
    EXPECT_EQ("N0005", GetCurrentLineNumberText().bytes());
    EXPECT_EQ(0, NCLogger::Instance().GetCount());

    // A format passes if it holds exactly one whole-number conversion; %% is plain text, so
    // "%%%x%%" prints as "%5%". Flags, width, precision, h and l are allowed. A star would take a
    // further argument and %s would read the number as an address, so such formats never get the
    // value and the plain decimal text is returned.
    const struct {
        const char* format;
        bool accepted;
        const char* text;
    } formats[] = {
        {"N%04d", true, "N0005"},   {"%-5i|", true, "5    |"}, {"%%%x%%", true, "%5%"},
        {"%+.3hd", true, "+005"},   {"%lX", true, "5"},        {"%s", false, "5"},
        {"%s%n", false, "5"},       {"%d%d", false, "5"},      {"%f", false, "5"},
        {"N", false, "5"},          {"%*d", false, "5"},       {"%1000d", false, "5"},
        {"%lld", false, "5"},       {"%", false, "5"},         {"%5$d", false, "5"},
    };
    for (const auto& f : formats) {
        EXPECT_EQ(f.accepted, IsWholeNumberFormat(f.format)) << f.format;
        EXPECT_EQ(f.text, FormatWholeNumber(f.format, 5).bytes()) << f.format;
    }

    // A refused format: the decimal text stands, the log says so once for the template.
    NCLogger::Instance().Clear();
    SetLineNumberFormat("%s%n");
    // The same refused format is set again on purpose: the single log entry expected below shows
    // that the repeat is not reported.
    SetLineNumberFormat("%s%n");
    EXPECT_EQ("5", GetLineNumberer().NextValueText().bytes());
    ASSERT_EQ(1, NCLogger::Instance().GetCount());
    EXPECT_TRUE(NCLogger::Instance().GetEntry(0).IsError());
    EXPECT_NE(std::string::npos, NCLogger::Instance().GetEntry(0).GetText().bytes().find("LINE_NUMBER_FORMAT:"));
}

// A numbering replacer that answers 10, 20, ...
class Tens : public NCDynamicReplacer {
public:
    void Reset() override { fNext = 10; }
    TXString NextValueText() override
    {
        // The value is kept before the step, so the first answer is 10 and not 20.
        const int value = fNext;
        fNext += 10;
        return TXString::FromInt(value);
    }

private:
    int fNext = 10;
};

TEST(NCDynamicReplacers, EveryOccurrenceGetsItsOwnValue)
{
    Tens tens;
    TXString line = "N[?LINE] G0 [?LINE]";
    ReplaceAllOccurrences(tens, "[?LINE]", line);
    EXPECT_EQ("N10 G0 20", line.bytes());
    // Neither part matches: the first differs in case, the second lacks its closing bracket. The
    // 30 asked for below proves that only the two earlier replacements took a value.
    line = "[?line] [?LINE";
    ReplaceAllOccurrences(tens, "[?LINE]", line);
    EXPECT_EQ("[?line] [?LINE", line.bytes()) << "exact case, and the counter did not move";
    EXPECT_EQ("30", tens.NextValueText().bytes());
}

}  // namespace
