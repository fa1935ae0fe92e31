// The output pass of export definitions: the code buffer, the export output, field formatting, the
// interpreted code section and the keyword values.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <sstream>

#include "FileSizeLimit.h"
#include "FormulaFixture.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/files/WinFile.h"
#include "database/tables/SQLTableList.h"
#include "model/jobdata/JobData.h"
#include "formula/CodeBuffer.h"
#include "formula/ExportDataSource.h"
#include "formula/ExportFileParser.h"
#include "formula/ExportOutput.h"
#include "host/HostChoosers.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/ConstructionGroups.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CuttingListInfo.h"
#include "hostobjects/records/LWUUIDManager.h"
#include "model/partlists/ExportPartList.h"
#include "model/partlists/NCMacroSpec.h"
#include "model/partlists/PartListRecord.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/NativePath.h"
#include "sdk/OutsideLibrary.h"

namespace {

struct PartSpec {
    const char* position;
    const char* description;
    double length, width;
    int32_t grain = 0;
};

std::unique_ptr<ExportPartList> MakeList(const std::vector<PartSpec>& specs)
{
    auto list = std::make_unique<ExportPartList>();
    for (const PartSpec& s : specs) {
        PartListRecord part;
        part.SetPosition(s.position);
        part.SetDescription(s.description);
        part.SetDimensions(s.length, s.width, 19);
        part.SetGrain(s.grain);
        part.SetBoardCount(1);
        part.SetUnitGroup(0);
        list->AddPart(part);
    }
    return list;
}

class ExportOutputTest : public FormulaFixture {
protected:
    void SetUp() override
    {
        FormulaFixture::SetUp();
        ResetProgramFolders();
        const TXString user = NativePath::FolderFromNative(env().userFolder);
        std::filesystem::create_directories(userDir() / "data");
        std::filesystem::create_directories(userDir() / "settings");
        StoreProgramFolders(user + "data", user + "settings\\", false, true);
        // The catalogue import at the first article lookup makes the import log table alone.
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
    }
    void TearDown() override
    {
        ResetSQLTableClasses();
        ReleaseProgramFolders();
        FormulaFixture::TearDown();
    }
    std::unique_ptr<ExportFileParser> Load(const std::string& text)
    {
        const std::filesystem::path path = userDir() / "data" / "test.ef";
        WriteFileBytes(path, text);
        WinFile file(NativePath::FromNative(path.string()), kFileRead);
        auto parser = std::make_unique<ExportFileParser>(file);
        parser->ParseSettings();
        return parser;
    }
    TXString Native(const std::string& name) { return NativePath::FromNative((userDir() / name).string()); }
    // The definition run over the parts into the clipboard; the clipboard's text.
    std::string RunToClipboard(const std::string& definition, const std::vector<PartSpec>& parts, int32_t* result = nullptr)
    {
        auto parser = Load("OUTPUT = CLIPBOARD\n" + definition);
        ExportDataSource data(parser.get());
        data.SetPartList(MakeList(parts));
        env().clipboardBlock = std::string("(untouched)", 12);
        const int32_t r = parser->GenOutput(data, ExportOutput::kAsk, nullptr, nullptr);
        if (result)
            *result = r;
        return env().ClipboardText();
    }
};

const std::vector<PartSpec> kThreeParts = {{"1", "Side", 720, 560}, {"1", "Bottom", 564, 560}, {"2", "Door", 716, 596}};

TEST_F(ExportOutputTest, CodeBufferEditsRangesAndLineEnds)
{
    CodeBuffer empty;
    EXPECT_EQ(empty.GetLength(), 1);
    EXPECT_EQ(empty.GetCapacity(), 1024);
    // An empty buffer reads and copies as an empty text; a character outside the text reads as NUL.
    EXPECT_STREQ(empty.GetText(), "");
    EXPECT_EQ(empty.GetChar(0), 0);
    std::unique_ptr<CodeBuffer> copy(CodeBuffer::Clone(empty));
    EXPECT_STREQ(copy->GetText(), "");
    CodeBuffer b("ABCDEFGHIJKLMNOPQ");
    b.Append("RSTUVWXYZ");
    EXPECT_STREQ(b.GetText(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(b.GetLength(), 27);
    EXPECT_EQ(b.GetChar(25), 'Z');
    EXPECT_EQ(b.GetChar(26), 0);
    EXPECT_EQ(b.GetChar(27), 0);
    EXPECT_EQ(b.GetChar(-1), 0);
    std::unique_ptr<CodeBuffer> rest(b.MidToEnd(10)), mid(b.Mid(10, 15)), through(b.MidThrough(10, "STU"));
    EXPECT_STREQ(rest->GetText(), "KLMNOPQRSTUVWXYZ");
    EXPECT_STREQ(mid->GetText(), "KLMNOP");
    EXPECT_STREQ(through->GetText(), "KLMNOPQRSTU");
    std::unique_ptr<CodeBuffer> refused(b.Mid(5, 3)), missing(b.MidThrough(0, "abc"));
    EXPECT_STREQ(refused->GetText(), "");
    EXPECT_STREQ(missing->GetText(), "");
    EXPECT_EQ(b.CopyRange(5, 3), nullptr);
    EXPECT_EQ(b.Find("xyz"), -1);
    EXPECT_EQ(b.FindFrom("A", 27), -1);
    EXPECT_EQ(b.FindChar('K', 0), 10);

    ASSERT_TRUE(b.Replace("FGHIJ", "$"));
    EXPECT_STREQ(b.GetText(), "ABCDE$KLMNOPQRSTUVWXYZ");
    ASSERT_TRUE(b.Replace("$", "FGHIJ"));
    ASSERT_TRUE(b.Replace("Z", "12345"));
    EXPECT_STREQ(b.GetText(), "ABCDEFGHIJKLMNOPQRSTUVWXY12345");
    ASSERT_TRUE(b.Replace("12345", "Z"));
    EXPECT_STREQ(b.GetText(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(b.GetLength(), 27);
    b.DeleteChar(0);
    b.SetChar(0, 'b');
    b.SetChar(25, 'x');  // the NUL stays
    EXPECT_STREQ(b.GetText(), "bCDEFGHIJKLMNOPQRSTUVWXYZ");

    // No replacement deletes what was found, once or everywhere.
    CodeBuffer cut("one, two, three");
    ASSERT_TRUE(cut.Replace(", ", nullptr));
    EXPECT_STREQ(cut.GetText(), "onetwo, three");
    cut.ReplaceAll("e", nullptr);
    EXPECT_STREQ(cut.GetText(), "ontwo, thr");
    EXPECT_EQ(cut.GetLength(), 11);

    CodeBuffer lines("a\rb\rc\r\nd\ne\r");
    lines.NormalizeLineEnds();
    EXPECT_STREQ(lines.GetText(), "a\r\nb\r\nc\r\nd\ne\r\n");
    CodeBuffer chars("ab");
    chars.AppendChar('c');
    chars.AppendChar('d');
    EXPECT_STREQ(chars.GetText(), "abcd");
    EXPECT_EQ(chars.GetLength(), 5);
    CodeBuffer loop("aa");
    loop.ReplaceAll("a", "ba");  // would never end: refused
    EXPECT_STREQ(loop.GetText(), "aa");

    CodeBuffer grown;
    for (int i = 0; i < 1000; ++i)
        grown.Append("0123456789");
    EXPECT_EQ(grown.GetLength(), 10001);
    EXPECT_GE(grown.GetCapacity(), 10001);
}

TEST_F(ExportOutputTest, NumberedFileNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Liste.txt", "Liste1.txt"}, {"Liste1.txt", "Liste2.txt"}, {"Liste9.txt", "Liste10.txt"},
        {"a.b.txt", "a1.b.txt"},     {"007.txt", "8.txt"},         {"liste", "liste1"},
        {"export.txt", "export1.txt"}, {"x99999999999999999999.txt", "x100000000000000000000.txt"},
    };
    for (const auto& [from, to] : cases)
        EXPECT_EQ(NextNumberedName(from), to) << from;
    EXPECT_EQ(NextNumberedName(std::string(255, 'n')).size(), 255u);
}

TEST_F(ExportOutputTest, FilesDialogsWorksheetsAndClipboard)
{
    // A name with a folder is opened directly; indentation puts blanks before the text.
    {
        const TXString path = Native("direct.txt");
        auto parser = Load("OUTPUT = FILE\n");
        parser->SetOutputName(path);
        ExportOutput out(*parser, ExportOutput::kAsk, nullptr);
        out.WriteIndented("END\r\n", 3);
        EXPECT_EQ(out.NextRow(1), -1);
        EXPECT_EQ(out.GetError(), 0);
        EXPECT_EQ(std::string(out.GetPath()), path.bytes());
        out.NextFile();
        EXPECT_EQ(ReadFileBytes(userDir() / "direct.txt"), "   END\r\n");
        EXPECT_EQ(std::string(out.GetName()), NextNumberedName(path.bytes()));
    }
    // No folder: the save dialog, proposed in the folder of the path; cancelled it leaves 2 and no file.
    {
        auto parser = Load("OUTPUT = FILE \"Corpora\"\nEXTENSION = csv\n");
        ExportOutput out(*parser, ExportOutput::kAsk, (Native("sub") + "\\old.csv").c_str());
        out.Write("x");
        out.Write("y");
        EXPECT_EQ(out.GetError(), ExportOutput::kErrorCancelled);
        ASSERT_EQ(host().choosers().Records().size(), 1u);  // asked once
        EXPECT_EQ(host().choosers().Records()[0].defaultName.bytes(), "Corpora");
        EXPECT_EQ(host().choosers().Records()[0].defaultFolder.bytes(), (Native("sub") + "\\").bytes());
    }
    {
        auto parser = Load("OUTPUT = FILE \"parts.csv\"\n");
        host().choosers().QueueAnswer(Native("chosen.csv"));
        ExportOutput out(*parser, ExportOutput::kAsk, nullptr);
        out.Write("a;b\n");
        EXPECT_EQ(out.GetError(), 0);
        EXPECT_EQ(std::string(out.GetPath()), Native("chosen.csv").bytes());
        out.Finish();
    }
    EXPECT_EQ(ReadFileBytes(userDir() / "chosen.csv"), "a;b\n");

    // The clipboard gets everything at NextFile, nothing before.
    {
        auto parser = Load("OUTPUT = CLIP\n");
        ExportOutput out(*parser, ExportOutput::kAsk, nullptr);
        env().clipboardBlock = std::string("before", 7);
        out.Write("one ");
        out.Write("two");
        EXPECT_EQ(env().ClipboardText(), "before");
        out.NextFile();
        EXPECT_EQ(env().ClipboardText(), "one two");
    }
    // Worksheet rows: 1,1 and 1,2, then row 2; the move from row 8 to 9 grows the sheet to 9 rows.
    {
        auto parser = Load("OUTPUT = SHEET\nCODESTART\nBOARDFIELD = a\nBOARDFIELD = b\n");
        ExportOutput out(*parser, ExportOutput::kAsk, nullptr);
        out.SetName("Kitchen");
        out.Write("a");
        out.Write("b");
        EXPECT_EQ(out.NextRow(1), 2);
        out.Write("c");
        ASSERT_NE(out.GetWorksheet(), nullptr);
        EXPECT_EQ(Host().Document().GetObjectName(out.GetWorksheet()).bytes(), "Cut List - Kitchen");
        for (int row = 2; row < 8; ++row)
            out.NextRow(1);
        EXPECT_EQ(out.GetRowCount(), 8);
        EXPECT_EQ(out.NextRow(1), 9);
        EXPECT_EQ(out.GetRowCount(), 9);
        out.Write("last");
        EXPECT_EQ(out.GetError(), 0);
    }
    // Past row 32767 every row still lands below the one before, none lost: the sheet grows by one row at
    // its end each time.
    {
        auto parser = Load("OUTPUT = SHEET\nCODESTART\nBOARDFIELD = a\n");
        ExportOutput out(*parser, ExportOutput::kAsk, nullptr);
        out.SetName("Long");
        const int32_t last = 32770;
        out.Write("r1");
        for (int32_t row = 2; row <= last; ++row) {
            ASSERT_EQ(out.NextRow(1), row);
            out.Write(("r" + std::to_string(row)).c_str());
        }
        EXPECT_EQ(out.GetRowCount(), last);
        int32_t rows = 0, columns = 0;
        ASSERT_TRUE(Host().Document().GetWorksheetSize(out.GetWorksheet(), rows, columns));
        EXPECT_EQ(rows, last);
        for (int32_t row : {1, 2, 32766, 32767, 32768, 32769, 32770})
            EXPECT_EQ(Host().Document().GetWorksheetCellFormula(out.GetWorksheet(), row, 1).bytes(),
                      "r" + std::to_string(row)) << row;
        EXPECT_EQ(out.GetError(), 0);
    }
    // A worksheet the host does not make is error 6: here the name is taken already.
    {
        auto parser = Load("OUTPUT = SHEET\n");
        ExportOutput out(*parser, ExportOutput::kAsk, nullptr);
        out.SetName("Kitchen");
        out.Write("a");
        EXPECT_EQ(out.GetError(), ExportOutput::kErrorNotOpened);
    }
}

TEST_F(ExportOutputTest, AFailedFileWriteIsAnErrorAndKeepsTheEarlierFile)
{
    namespace fs = std::filesystem;
    const fs::path file = userDir() / "kept.csv";
    {
        std::ofstream earlier(file, std::ios::binary);
        earlier << "earlier";
    }
    // A full disk met by the temporary file: error 7 at the end, the earlier file whole, nothing left over.
    const int result = RunWithFileSizeLimit(100, [&] {
        auto parser = Load("OUTPUT = FILE\n");
        parser->SetOutputName(Native("kept.csv"));
        ExportOutput out(*parser, ExportOutput::kAsk, nullptr);
        out.Write(std::string(500, 'x').c_str());
        out.Finish();
        return out.GetError() == ExportOutput::kErrorFile;
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ReadFileBytes(file), "earlier");
    for (const auto& entry : fs::directory_iterator(userDir()))
        EXPECT_EQ(entry.path().filename().string().find(".lwtmp"), std::string::npos) << entry.path();
    // An output that ends without Finish (an error on the way) replaces nothing.
    {
        auto parser = Load("OUTPUT = FILE\n");
        parser->SetOutputName(Native("kept.csv"));
        ExportOutput out(*parser, ExportOutput::kAsk, nullptr);
        out.Write("half");
    }
    EXPECT_EQ(ReadFileBytes(file), "earlier");
}

// A path over the export's 255 bytes, given or as the output's name, is no path cut short: the output fails,
// the run log says why, and no file is written at the cut path.
TEST_F(ExportOutputTest, APathOverTheBoundFailsAndSaysWhy)
{
    namespace fs = std::filesystem;
    const fs::path folder = userDir() / std::string(150, 'f');
    fs::create_directories(folder);
    const TXString path = NativePath::FromNative((folder / (std::string(120, 'p') + ".csv")).string());
    ASSERT_GT(path.GetLength(), ExportOutput::kMaxPath);
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given ? "given" : "named");
        const int32_t logged = LWLogger::Instance().CountEntries();
        auto parser = Load("OUTPUT = FILE\n");
        if (!given)
            parser->SetOutputName(path);
        ExportOutput out(*parser, given ? ExportOutput::kGivenPath : ExportOutput::kAsk, given ? path.c_str() : nullptr);
        EXPECT_FALSE(out.Open());
        EXPECT_EQ(out.GetError(), ExportOutput::kErrorNotOpened);
        out.Finish();
        EXPECT_TRUE(fs::is_empty(folder));
        std::string log;
        for (int32_t i = logged; i < LWLogger::Instance().CountEntries(); ++i)
            log += LWLogger::Instance().GetEntry(size_t(i)).GetText().bytes() + "\n";
        EXPECT_NE(log.find("The export file could not be written: its path is " + std::to_string(path.GetLength()) +
                           " bytes, more than 255: " + path.bytes()),
                  std::string::npos)
            << log;
    }
}

TEST_F(ExportOutputTest, FormatValue)
{
    auto parser = Load("DECPOINT = \",\"\nSTRINGS = '\"'\n");
    auto plain = Load("DECPOINT = \".\"\n");
    const struct {
        const ExportFileParser* parser;
        const char* value;
        const char* format;
        const char* expected;
    } cases[] = {
        {plain.get(), "0", "8.2fx0", ""},
        {plain.get(), "0.00000000000001", "8.2fx0", ""},
        {plain.get(), "12,5", "8.2fx0", "   12.50"},
        {parser.get(), "1234.5", ".2f", "1234,50"},
        {parser.get(), "1234.5", "d", "1234"},
        {parser.get(), "42abc", "5ld", "   42"},
        {parser.get(), "Side", "-10s", "\"Side      \""},
        {plain.get(), "Side", "<%s>", "<%Side>"},
        {plain.get(), "Side", "s%n", "Side%n"},        // the rest is literal text, never a conversion
        {plain.get(), "Side", "999s", "Side"},         // width above 255
        {plain.get(), "7", "1.2.3f", "7"},
        {plain.get(), "Side", "", "Side"},
        {plain.get(), "", "8.2f", ""},
        {plain.get(), "", "3s", "   "},
        {plain.get(), "5", "x=%d mm", "x=%5 mm"},
        {plain.get(), "1e400", ".1f", "1e400"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.parser->FormatValue(c.value, c.format).bytes(), c.expected) << c.value << " " << c.format;
}

TEST_F(ExportOutputTest, GenOutputCases)
{
    const struct {
        const char* name;
        std::string definition;
        const char* expected;
    } cases[] = {
        {"all parts by position",
         "FIELDDELIMITER = \";\"\nCODESTART\nPREFIX = \"head\"\nPOSITIONSTART\nPOSITIONPREFIX = \"P\"\n"
         "BOARDSTART\nBOARDFIELD = STIPositionNummer s\nBOARDFIELD = STIName s\nBOARDEND\nPOSITIONEND\n"
         "POSTFIX = \"end\"\nCODEEND\n",
         "head\nP1;Side\n1;Bottom\nP2;Door\nend"},
        {"no POSITIONSTART writes the first part only",
         "CODESTART\nBOARDSTART\nBOARDFIELD = STIName s\nBOARDEND\nCODEEND\n", "Side\n"},
        {"x0 of 0 leaves the field empty, the delimiter stays",
         "FIELDDELIMITER = \";\"\nCODESTART\nBOARDSTART\nBOARDFIELD = NutBreite \"8.2fx0\"\nBOARDFIELD = STIName s\n"
         "BOARDEND\nCODEEND\n",
         ";Side\n"},
        {"CONNECT joins with a blank, one delimiter",
         "FIELDDELIMITER = \";\"\nCONNECT = STITeileNummer STIName\nCODESTART\nPOSITIONSTART\nBOARDSTART\n"
         "BOARDFIELD = STITeileNummer s\nBOARDFIELD = STIName s\nBOARDFIELD = STIAnzahl d\nBOARDEND\nPOSITIONEND\n",
         "0 Side;1\n0 Bottom;1\n0 Door;1\n"},
        {"CONNECTNOSPACE joins without",
         "CONNECTNOSPACE = STIPositionNummer STIName\nCODESTART\nBOARDSTART\nBOARDFIELD = STIPositionNummer s\n"
         "BOARDFIELD = STIName s\nBOARDEND\n",
         "1Side\n"},
        {"STIString writes its format", "FIELDDELIMITER = TAB\nCODESTART\nBOARDSTART\nBOARDFIELD = STIString \";\"\n"
                                        "BOARDFIELD = STIName s\nBOARDEND\n",
         ";\tSide\n"},
        {"column titles", "FIELDDELIMITER = \";\"\nCODESTART\nColumnTitleStart\nColumnTitle = \"A\"\nColumnTitle = \"B\"\n"
                          "ColumnTitleEnd\n",
         "A;B\n"},
        {"statements after CODEEND run", "CODESTART\nCODEEND\nPOSTFIX = \"after\"\n", "after"},
        {"optional prefix only with a value",
         "OPTIONAL = STIBemerkung\nCODESTART\nBOARDSTART\nBOARDFIELDPREFIX = STIBemerkung = \"[\"\n"
         "BOARDFIELDPREFIX = STIName = \"<\"\nBOARDFIELD = STIName s\nBOARDEND\n",
         "<Side\n"},
        {"a field not declared optional shows its prefix without a value",
         "OPTIONAL = STIBemerkung\nCODESTART\nBOARDSTART\nBOARDFIELDPREFIX = STIKante1 = \"{\"\n"
         "BOARDFIELDPOSTFIX = STIBemerkung = \"]\"\nBOARDFIELD = STIName s\nBOARDEND\n",
         "{Side\n"},
        {"conditional field", "CODESTART\nBOARDSTART\nBOARDFIELD = STIName ( STIBemerkung ) s\nBOARDFIELD = STIName ( "
                              "NutBreite ) s\nBOARDEND\n",
         "Side\t\n"},
        {"in-prefix text", "CODESTART\nBOARDSTART\nBOARDFIELDINPREFIX = STIName = \"#\"\nBOARDFIELD = STIName s\nBOARDEND\n",
         "#Side\n"},
        {"a position's own fields", "FIELDDELIMITER = \";\"\nCODESTART\nPOSITIONSTART\nPOSITIONFIELD = STIPositionNummer s\n"
                                    "POSITIONPOSTFIX = \"|\"\nBOARDSTART\nBOARDFIELD = STIName s\nBOARDEND\nPOSITIONEND\n",
         "1;|Side\nBottom\n2;|Door\n"},
        {"a loop without a board section ends",
         "CODESTART\nPOSITIONSTART\nPOSITIONPREFIX = \"p\"\nPOSITIONEND\n", "p"},
        {"a job's prefix", "CODESTART\nJOBSTART\nJOBPREFIX = \"J\"\nJOBEND\nPOSTFIX = \"x\"\n", "Jx"},
        {"SPLIT before a board section makes no files", "CODESTART\nSPLIT\nPOSTFIX = \"x\"\n", "x"},
        {"unknown statements are skipped", "CODESTART\nNAME = \"n\"\n123 'q'\n&\nPOSTFIX = \"ok\"\n", "ok"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunToClipboard(c.definition, kThreeParts), c.expected) << c.name;

    // Positions of one board each: every one is walked, the last with the parts' end.
    EXPECT_EQ(RunToClipboard(cases[0].definition, {{"1", "Side", 720, 560}, {"2", "Door", 716, 596}, {"3", "Top", 600, 560}}),
              "head\nP1;Side\nP2;Door\nP3;Top\nend");

    int32_t result = -1;
    EXPECT_EQ(RunToClipboard("CODESTART\nPOSTFIX = \"x\"\n", {}, &result), "(untouched)");
    EXPECT_EQ(result, ExportFileParser::kResultNoParts);
}

// A size field's format rounds the part's size itself, as the cutting list's cell does: the value the
// definition gets keeps its places, so that "%.1f" never rounds a size already cut to six digits.
TEST_F(ExportOutputTest, SizeFieldsRoundTheSizeOnce)
{
    const std::string definition = "FIELDDELIMITER = \";\"\nCODESTART\nPOSITIONSTART\nBOARDSTART\n"
                                   "BOARDFIELD = STILaenge \".1f\"\nBOARDFIELD = STIBreite \".1f\"\n"
                                   "BOARDFIELD = STIBreite s\nBOARDEND\nPOSITIONEND\n";
    // Each width as six digits would have rounded it (571.55, 1234.55, 1000.05) lies above the tenth's half.
    const struct {
        double length, width;
        const char* expected;
    } cases[] = {
        {720, 571.5504, "720.0;571.6;571.5504\n"},
        {1234.551, 1234.551, "1234.6;1234.6;1234.551\n"},
        {2400.000001, 1000.0501, "2400.0;1000.1;1000.0501\n"},
        {564, 19, "564.0;19.0;19\n"},
        // A size at a tenth's half rounds up, as the cutting list rounds it (591.85 is 591.8499... in binary).
        {716, 591.85, "716.0;591.9;591.85\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunToClipboard(definition, {{"1", "Side", c.length, c.width}}), c.expected) << c.width;
}

TEST_F(ExportOutputTest, SplitRepeatsTheHeadersInNumberedFiles)
{
    const TXString path = Native("split.txt");
    auto parser = Load("OUTPUT = FILE\nCODESTART\nPREFIX = \"head\"\nPOSITIONSTART\nBOARDSTART\nBOARDFIELD = STIName s\n"
                       "BOARDEND\nSPLIT\nPOSITIONEND\n");
    parser->SetOutputName(path);
    ExportDataSource data(parser.get());
    data.SetPartList(MakeList(kThreeParts));
    TXString written;
    EXPECT_EQ(parser->GenOutput(data, ExportOutput::kAsk, nullptr, &written), 0);
    EXPECT_EQ(ReadFileBytes(userDir() / "split.txt"), "head\nSide\nBottom\n");
    EXPECT_EQ(ReadFileBytes(userDir() / "split1.txt"), "head\nDoor\n");
    EXPECT_FALSE(std::filesystem::exists(userDir() / "split2.txt"));
}

TEST_F(ExportOutputTest, WorksheetPrefixWithTabsFillsOneRow)
{
    auto parser = Load("OUTPUT = SHEET\nFIELDDELIMITER = NONE\nCODESTART\nPREFIX = \"A\t\tB\t\"\nPOSITIONSTART\n"
                       "BOARDSTART\nBOARDFIELD = STIName s\nBOARDFIELD = STIAnzahl d\nBOARDEND\nPOSITIONEND\n");
    ExportDataSource data(parser.get());
    data.SetPartList(MakeList(kThreeParts));
    ASSERT_EQ(parser->GenOutput(data, ExportOutput::kAsk, nullptr, nullptr), 0);
    ASSERT_NE(parser->GetWorksheet(), nullptr);
    const std::string dump = DumpDrawing(host().drawing());
    EXPECT_NE(dump.find("worksheet \"Cut List - Side\" rows=8 columns=2 cell[1,1]=\"A\" cell[1,2]=\"B\" "
                        "cell[2,1]=\"Side\" cell[2,2]=\"1\" cell[3,1]=\"Bottom\""),
              std::string::npos)
        << dump;
}

TEST_F(ExportOutputTest, WorksheetFieldsThatLookLikeFormulasStayTexts)
{
    auto parser = Load("OUTPUT = SHEET\nFIELDDELIMITER = NONE\nCODESTART\nPOSITIONSTART\n"
                       "BOARDSTART\nBOARDFIELD = STIName s\nBOARDFIELD = STIAnzahl d\nBOARDEND\nPOSITIONEND\n");
    ExportDataSource data(parser.get());
    data.SetPartList(MakeList({{"1", "=1+2", 720, 560}}));
    ASSERT_EQ(parser->GenOutput(data, ExportOutput::kAsk, nullptr, nullptr), 0);
    const MCObjectHandle sheet = parser->GetWorksheet();
    ASSERT_NE(sheet, nullptr);
    const WorksheetValue name = host().drawing().GetWorksheetCellValue(sheet, 1, 1);
    EXPECT_EQ(WorksheetValue::kText, name.kind);
    EXPECT_EQ("=1+2", name.text.bytes());
    EXPECT_EQ(WorksheetValue::kNumber, host().drawing().GetWorksheetCellValue(sheet, 1, 2).kind);
}

TEST_F(ExportOutputTest, Keywords)
{
    // 5 March 2024, noon UTC: the same date in every time zone of the build machines.
    env().clock = [] { return std::chrono::system_clock::from_time_t(1709640000); };
    env().userFolder = env().userFolder;
    ExportDataSource fresh;
    EXPECT_FALSE(fresh.First());
    EXPECT_EQ(fresh.GetValue("LaufendeNummer").bytes(), "1");
    EXPECT_EQ(fresh.GetValue("ConsecutiveNumber").bytes(), "1");
    EXPECT_EQ(fresh.GetValue("aktdatum").bytes(), "05.03.2024");
    EXPECT_EQ(fresh.GetValue("ISODATE").bytes(), "2024-03-05");
    EXPECT_EQ(fresh.GetUnitGroup(), -1);
    EXPECT_EQ(fresh.GetBoardCount(), 0);
    EXPECT_FALSE(fresh.HasMorePositions("1"));
    bool found = true;
    EXPECT_EQ(fresh.GetKeywordValue("NoSuchWord", TXString(), found).bytes(), "");
    EXPECT_FALSE(found);
    EXPECT_FALSE(fresh.HasValueFor("NoSuchWord", TXString()));
    EXPECT_FALSE(fresh.GetJobKeywordValue("STIJobFirma", found).IsEmpty() && found);  // no job record

    ExportDataSource data;
    data.GetWorkshopPreferences().SetEdgingLengthAdd(2.5);
    auto list = MakeList({{"1", "Side", 720, 560, 1}, {"2", "Door", 716, 596, 5}, {"3", "Top", 564, 560, 2}});
    PartListRecord* side = list->GetPart(0);
    side->SetGrooveSide(2);
    side->SetGrooveDouble('b');
    side->SetNodeIds({5, -1, 7});
    side->SetEdge3("ABS", 2);
    side->SetUnitGroup(12);
    side->SetBoxSide(7);
    side->AddSegmentPoint(2, WorldPt3{0, 0, 0});
    side->AddSegmentPoint(2, WorldPt3{100, 0, 0});
    side->AddSegmentPoint(2, WorldPt3{100, 50, 0});
    // The door's outline is its first segment: the point counts name their segment.
    PartListRecord* door = list->GetPart(1);
    door->AddSegmentPoint(0, WorldPt3{0, 0, 0});
    door->AddSegmentPoint(0, WorldPt3{716, 0, 0});
    list->GetPart(2)->SetCovering2("Cov");
    list->GetPart(2)->SetLaminate(1, "Lam");
    // Every edge and laminate of the top its own, so that each numbered keyword reads its own.
    PartListRecord* top = list->GetPart(2);
    top->SetEdge1("E1", 0.4);
    top->SetEdge2("E2", 1);
    top->SetEdge3("E3", 2);
    top->SetEdge4("E4", 3);
    for (int i : {0, 2, 3, 4, 5})
        top->SetLaminate(i, "L" + std::to_string(i + 1));
    // Its outline runs right, up, left and down; each corner's two side codes (edge plus one) share the next
    // corner's first.
    for (const WorldPt3& p : {WorldPt3{0, 0, 0}, WorldPt3{100, 0, 0}, WorldPt3{100, 50, 0}, WorldPt3{0, 50, 0}})
        top->AddSegmentPoint(2, p);
    for (int i = 0; i < 4; ++i) {
        top->SetEdgeIndex(i, 2, i + 1);
        top->SetEdgeIndex(i, 3, (i + 1) % 4 + 1);
    }
    data.SetPartList(std::move(list));
    data.SetGrainDefinition("along", "", "across");
    // A keyword resolved once per run answers as the resolution chain does, part by part.
    PartListRecord bare;
    for (PartListRecord* part : {data.GetPartList()->GetPart(0), data.GetPartList()->GetPart(1),
                                 data.GetPartList()->GetPart(2), &bare}) {
        data.SetCurrentPart(part);
        for (const char* name : ResolvedPartKeywordNames()) {
            const ExportDataSource::PartGetter getter = ExportDataSource::ResolvePartKeyword(name);
            ASSERT_NE(getter, nullptr) << name;
            EXPECT_EQ(getter(data, *part).bytes(), data.GetValue(name).bytes()) << name;
        }
    }
    EXPECT_EQ(ExportDataSource::ResolvePartKeyword("stiname"), nullptr);  // other spellings take the chain
    ASSERT_TRUE(data.First());
    const std::pair<const char*, const char*> sideCases[] = {
        {"NutFalzL", "2"}, {"NutFalzO", "0"}, {"NutFalzX", "0"}, {"fNodeID", "5, 7"}, {"PolyPktX1", "0"},
        {"PolyPktX4", ""}, {"PolyPktX0", ""}, {"GehrungDX3", "100"}, {"GehrungDY2", "50"}, {"STIPlattenTyp", "1"},
        {"STIBRPlatte", "Material"}, {"BoxSide", ""}, {"Grain", "1"}, {"MaserrichtungQuer", "1"},
        {"STIRealLaenge", "560"}, {"STILaenge", "720"}, {"STIName", "Side"}, {"stiname", "Side"},
        {"nutfalzL", ""}, {"EdgeAddition", "2.5"}, {"STIPositionNummer", "1"}, {"STIAnzahl", "1"},
        {"STIKante3", "ABS"}, {"stikante3", "ABS"}, {"STIKantendicke3", "2"}, {"STIKantendicke5", ""},
        {"STIKante0", ""}, {"STIMoebelXMM", "720"}, {"STIMoebelyMM", "560"}, {"STIMoebelWMM", ""},
        {"STILaminate2", ""}, {"STILaminate7", ""},
    };
    for (const auto& [name, expected] : sideCases)
        EXPECT_EQ(data.GetValue(name).bytes(), expected) << name;
    EXPECT_TRUE(data.HasMorePositions("2"));
    EXPECT_FALSE(data.HasMorePositions("3"));

    ASSERT_TRUE(data.Next());
    EXPECT_EQ(data.GetValue("NumSegmentPts").bytes(), "2");
    EXPECT_EQ(data.GetValue("NumSegmentPts3").bytes(), "0");
    EXPECT_EQ(data.GetValue("Grain").bytes(), "### internal error (grain)");
    EXPECT_EQ(data.GetValue("STIBRPlatte").bytes(), "Platte");
    data.GetPartKeywordValue("MaserrichtungQuer", TXString(), found);
    EXPECT_FALSE(found);
    ASSERT_TRUE(data.Next());
    EXPECT_EQ(data.GetValue("Grain").bytes(), "across");
    EXPECT_EQ(data.GetValue("MaserrichtungQuer").bytes(), "0");
    EXPECT_EQ(data.GetValue("STIPlattenTyp").bytes(), "3");
    EXPECT_EQ(data.GetValue("STILaminate2").bytes(), "Lam");
    const std::pair<const char*, const char*> topCases[] = {
        {"STIKante1", "E1"}, {"STIKante4", "E4"}, {"STIKantendicke1", "0.4"}, {"STIKantendicke2", "1"},
        {"STIKantendicke3", "2"}, {"STIKantendicke4", "3"}, {"STILaminate1", "L1"}, {"STILaminate3", "L3"},
        {"STILaminate6", "L6"}, {"STIKantendickeH", "1"}, {"STIKantendickeL", "2"}, {"STIKantendickeV", "3"},
        {"STIKantendickeR", "0.4"}, {"STIKanteV", "E4"}, {"STIKanteL", "E3"}, {"STIKantendickeVL", "0"},
        {"STIKantendickeA", "0"},  // a letter that names no direction: no edge, as a direction without one
    };
    for (const auto& [name, expected] : topCases)
        EXPECT_EQ(data.GetValue(name).bytes(), expected) << name;
    EXPECT_FALSE(data.Next());
    EXPECT_EQ(data.GetConsecutiveNumber(), 4);
    data.SetCurrentPart(&bare);
    EXPECT_EQ(data.GetValue("fNodeID").bytes(), "-1");

    // The groove keyword of each side letter answers for its own side only: 2 for a double groove, else 1.
    const std::pair<int16_t, char> sides[] = {{0, 'O'}, {1, 'U'}, {2, 'L'}, {3, 'R'}};
    for (const auto& [code, letter] : sides)
        for (char grooveDouble : {'b', 'e'}) {
            bare.SetGrooveSide(code);
            bare.SetGrooveDouble(grooveDouble);
            for (const auto& asked : sides) {
                const std::string name = std::string("NutFalz") + asked.second;
                const char* expected = asked.second != letter ? "0" : grooveDouble == 'b' ? "2" : "1";
                EXPECT_EQ(expected, data.GetValue(name.c_str()).bytes()) << name << " of side " << code;
            }
        }
}

// A definition may end right at its code section's marker: the section is empty, not missing.
// The program and variable keywords read the main side's macro, or with "H" the opposite side's: its
// name, and its n-th parameter's name or value (none below 1 or beyond its count).
TEST_F(ExportOutputTest, TheProgramKeywordsReadTheMainOrTheOppositeSidesMacro)
{
    NCMacroSpec main, opposite;
    main.SetName("Main");
    main.AddParameter("A", "10");
    main.AddParameter("B", "20");
    opposite.SetName("Back");
    opposite.AddParameter("X", "7");
    PartListRecord part;
    part.SetMacroSpec(0, main);
    part.SetMacroSpec(1, opposite);
    ExportDataSource data;
    data.SetCurrentPart(&part);
    const std::pair<const char*, const char*> cases[] = {
        {"CNCProgramName", "Main"},      {"CNCProgramNameV", "Main"},     {"CNCProgramNameH", "Back"},
        {"cncprogramnameH", "Back"},     {"CNCVariableNameV1", "A"},      {"CNCVariableNameV2", "B"},
        {"CNCVariableValueV2", "20"},    {"CNCVariableNameH1", "X"},      {"CNCVariableValueH1", "7"},
        {"CNCVariableValueH2", ""},      {"CNCVariableValueV3", ""},      {"CNCVariableNameV0", ""},
        {"CNCVariableNameV", ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(expected, data.GetValue(name).bytes()) << name;
}

TEST_F(ExportOutputTest, ADefinitionEndingAtItsCodeStartHasNoMissingMarker)
{
    for (const char* definition : {"CODESTART", "POSTFIX = \"x\"\nCODESTART", "CODESTART\nSPLIT\nCODESTART"}) {
        EXPECT_EQ("(untouched)", RunToClipboard(definition, kThreeParts)) << definition;
        for (int32_t i = 0; i < LWLogger::Instance().CountEntries(); ++i)
            EXPECT_EQ(std::string::npos,
                      LWLogger::Instance().GetEntry(size_t(i)).GetText().bytes().find("section marker is missing"))
                << definition;
    }
}

// The export's column "NC program" says "none" for each part the part layout makes no workpiece of.
TEST_F(ExportOutputTest, ThePartsWithoutAProgramAreMarkedNone)
{
    const struct {
        const char* what;
        int32_t kind;
        const char *article, *description, *mark;
    } cases[] = {
        {"a door panel on its board", 13, "EI-19", "Oak veneered 19 mm", "yes"},
        {"a door panel without a board of its thickness", 13, "", "No board of 4 mm for EI-19", "none"},
        {"an article with a description of that start", 13, "EI-19", "No board of 4 mm for EI-19", "yes"},
        {"a front bead", 59, "EI-10", "Oak veneered 10 mm", "none"},
        {"a bought-in part", 2000, "HG-128", "Bar handle", "yes"},
    };
    ExportDataSource data;
    for (const auto& c : cases) {
        PartListRecord part;
        part.SetUnitGroup(c.kind);
        part.SetItemId(c.article);
        part.SetDescription(c.description);
        data.SetCurrentPart(&part);
        EXPECT_EQ(c.mark, data.GetValue("STINCProgram").bytes()) << c.what;
    }
}

// The edge keywords with a corner designator read the edge of the corner's side code, as the cut contour
// stores it: the record's edge plus one, 0 where a corner and the next share none.
TEST_F(ExportOutputTest, EdgeKeywordsByCornerReadTheEdgeOfItsSideCode)
{
    // A board 100 x 50, its edges from corner 0 running H (the front), L, V, R; the front and the back are
    // its edges 1 and 2, the ends 3 and 4, each band named and as thick as its number.
    PartListRecord part;
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 50), WorldPt(0, 50)})
        for (int list = 0; list < 3; ++list)
            part.AddSegmentPoint(list, WorldPt3(p.x, p.y, 0));
    const int edgeAfter[4] = {0, 2, 1, 3};  // the record edge from each corner to the next
    for (int i = 0; i < 4; ++i) {
        const int before = edgeAfter[(i + 3) % 4], after = edgeAfter[i];
        part.SetEdgeIndex(i, 0, before);
        part.SetEdgeIndex(i, 1, after);
        part.SetEdgeIndex(i, 2, before + 1);
        part.SetEdgeIndex(i, 3, after + 1);
    }
    part.SetEdge1("E1", 1);
    part.SetEdge2("E2", 2);
    part.SetEdge3("E3", 3);
    part.SetEdge4("E4", 4);
    ExportDataSource data;
    data.SetCurrentPart(&part);
    const std::pair<const char*, const char*> cases[] = {
        {"STIKanteH", "E1"},      {"STIKanteV", "E2"},      {"STIKanteL", "E3"},      {"STIKanteR", "E4"},
        {"STIKantendickeH", "1"}, {"STIKantendickeR", "4"}, {"PolySideH", "1"},       {"ObjSideR", "4"},
        {"STIKanteVL", ""},       {"STIKantendickeVL", "0"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(expected, data.GetValue(name).bytes()) << name;
    // A right-hand door's corner reads its edges 1 and 2 the other way round.
    part.SetUnitGroup(3);
    part.SetBoardPosition(3);
    EXPECT_EQ("E2", data.GetValue("STIKanteH").bytes());
    EXPECT_EQ("E3", data.GetValue("STIKanteL").bytes());
}

// The keywords that read a source of their own: the object-UUID registry, the mitre at a corner, the
// profile kind and the chain of names a part's unit is known by.
TEST_F(ExportOutputTest, KeywordsFromTheirSources)
{
    LWUUIDManager::NewUUID();
    const UuidValue second = LWUUIDManager::NewUUID();
    const std::string secondIndex = std::to_string(LWUUIDManager::IndexOf(second));
    UuidValue unregistered;
    unregistered.Generate();
    auto list = std::make_unique<ExportPartList>();
    const char* const names[] = {"Base 1", "Base 2", ""};
    const std::string ids[] = {second.ToString().bytes(), unregistered.ToString().bytes(), ""};
    for (int i = 0; i < 3; ++i) {
        CarcassRecord carcass;
        carcass.SetName(names[i]);
        carcass.SetUnitId(ids[i].c_str());
        list->AddUnitData(carcass);
    }
    // A 45-degree mitre on the front edge, through a board of 19.
    PartListRecord mitred;
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 50), WorldPt(0, 50)}) {
        mitred.AddSegmentPoint(0, WorldPt3(p.x, p.y, 0));
        mitred.AddSegmentPoint(1, WorldPt3(p.x, p.y == 0 ? -19 : p.y, 19));
        mitred.AddSegmentPoint(2, WorldPt3(p.x, p.y, 0));
    }
    mitred.SetBaseDimensions(100, 50, 19);
    mitred.SetUnitId(1);
    list->AddPart(mitred);
    list->GetPart(0)->SetUnitId(1);
    ExportDataSource data;
    PartListRecord* part = list->GetPart(0);
    data.SetPartList(std::move(list));
    data.SetCurrentPart(part);

    EXPECT_EQ(secondIndex, "2");
    EXPECT_EQ(data.GetValue("stiuuidindex").bytes(), secondIndex);
    const std::pair<const char*, const char*> mitreCases[] = {
        {"GehrungsWinkel1", "45"}, {"GehrungsBreite1", "19"}, {"GehrungsGegenWinkel1", "45"},
        {"GehrungsWinkel2", "0"}, {"GehrungsBreite2", "0"}, {"GehrungsGegenWinkel2", "90"},
        {"GehrungsWinkel5", ""}, {"GehrungsWinkelH", "45"}, {"gehrungsWinkel1", ""},
    };
    for (const auto& [name, expected] : mitreCases)
        EXPECT_EQ(data.GetValue(name).bytes(), expected) << name;

    // Profile values answer by the profile kind alone.
    for (int i = 0; i < 12; ++i)
        part->SetProfileRawValue(i, 10 + i);
    struct ProfileCase {
        int32_t kind;
        const char *chamfer, *frame;
    };
    for (const ProfileCase& c : {ProfileCase{3, "12", ""}, ProfileCase{1, "", "11"}, ProfileCase{0, "", ""},
                                 ProfileCase{12, "", ""}}) {
        part->SetProfileKind(c.kind);
        EXPECT_EQ(data.GetValue("FaseBL").bytes(), c.chamfer) << c.kind;
        EXPECT_EQ(data.GetValue("RahmenAussenBreite").bytes(), c.frame) << c.kind;
    }

    // The unit's name, the cabinet name, the article id, the description: the first that is not empty.
    part->SetCabinetName("Cabinet");
    part->SetArticleId("Article");
    part->SetDescription("Side");
    struct NameCase {
        int32_t unit;
        bool cabinet, article;
        const char* name;
        std::string index;
    };
    const NameCase nameCases[] = {
        {1, true, true, "Base 1", secondIndex},  {3, true, true, "Cabinet", ""}, {0, true, true, "Cabinet", ""},
        {0, false, true, "Article", ""}, {0, false, false, "Side", ""},   {2, true, true, "Base 2", ""},
        {7, false, false, "Side", ""},
    };
    for (const NameCase& c : nameCases) {
        part->SetUnitId(c.unit);
        if (!c.cabinet)
            part->SetCabinetName("");
        if (!c.article)
            part->SetArticleId("");
        EXPECT_EQ(data.GetValue("STIMoebelName").bytes(), c.name) << c.unit;
        EXPECT_EQ(data.GetValue("STIUUIDIndex").bytes(), c.index) << c.unit;
    }
    // Without a list the part's own names answer.
    ExportDataSource bare;
    PartListRecord loose;
    loose.SetCabinetName("Loose");
    loose.SetUnitId(1);
    bare.SetCurrentPart(&loose);
    EXPECT_EQ(bare.GetValue("STIMoebelName").bytes(), "Loose");
    EXPECT_EQ(bare.GetValue("STIUUIDIndex").bytes(), "");
}

TEST_F(ExportOutputTest, JobKeywords)
{
    ExportDataSource without;
    bool found = true;
    without.GetJobKeywordValue("STIJobFirma", found);
    EXPECT_FALSE(found);

    JobData job;
    job.Clear();
    job.SetCompany("Carpentry Ltd");
    IHostRecords& records = Host().Records();
    const MCObjectHandle record = records.NewDataObject(records.DocumentHeader(), JobData::kTag, JobData::kSize);
    ASSERT_NE(record, nullptr);
    std::memcpy(records.GetDataObjectBytes(record) + kDataObjectPrefixSize, job.GetImage() + kDataObjectPrefixSize,
                JobData::kSize - kDataObjectPrefixSize);
    for (const char* number : {"2", "1"}) {
        JobPosition position;
        position.SetNumber(number);
        position.SetDescription(number[0] == '1' ? "Kitchen wall" : "Island");
        position.SetQuantity("2");
        const MCObjectHandle h = records.NewDataObject(record, JobPosition::kTag, JobPosition::kSize);
        std::memcpy(records.GetDataObjectBytes(h) + kDataObjectPrefixSize, position.GetImage() + kDataObjectPrefixSize,
                    JobPosition::kSize - kDataObjectPrefixSize);
    }

    ExportDataSource with;
    EXPECT_EQ(with.GetValue("STIJobFirma").bytes(), "Carpentry Ltd");  // no current part needed
    with.SetPartList(MakeList(kThreeParts));
    ASSERT_TRUE(with.First());
    EXPECT_EQ(with.GetValue("PositionName").bytes(), "Kitchen wall");
    EXPECT_EQ(with.GetValue("STIPositionAnzahl").bytes(), "2");
    EXPECT_EQ(with.GetJobKeywordValue("STIPositionNummer", found).bytes(), "1");
    EXPECT_EQ(with.GetPositionName().bytes(), "Kitchen wall");
}


// ---- the project export ----

struct ProjectPart {
    const char* position;
    int32_t kind;
    double length = 600, width = 400;
};

// The part's outline a 600 x 400 rectangle on both faces (19 apart), with the edge indexes of its corners
// on the first and the second face.
void SetRectangleOutline(PartListRecord& p, const std::array<int32_t, 4>& firstFace, const std::array<int32_t, 4>& secondFace)
{
    for (const WorldPt3& c : {WorldPt3{0, 0, 0}, WorldPt3{600, 0, 0}, WorldPt3{600, 400, 0}, WorldPt3{0, 400, 0}})
        p.AddSegmentPoint(0, c);
    for (const WorldPt3& c : {WorldPt3{0, 0, -19}, WorldPt3{600, 0, -19}, WorldPt3{600, 400, -19}, WorldPt3{0, 400, -19}})
        p.AddSegmentPoint(1, c);
    for (int corner = 0; corner < 4; ++corner) {
        p.SetEdgeIndex(corner, 0, firstFace[size_t(corner)]);
        p.SetEdgeIndex(corner, 1, secondFace[size_t(corner)]);
    }
}

std::unique_ptr<ExportPartList> MakeProjectList(const std::vector<ProjectPart>& specs)
{
    auto list = std::make_unique<ExportPartList>();
    for (const ProjectPart& s : specs) {
        PartListRecord part;
        part.SetPosition(s.position);
        part.SetDescription("Part");
        part.SetDimensions(s.length, s.width, 19);
        // Cut before banding: 2 mm edges at both ends of its length, 1 mm along its width.
        part.SetCuttingLength(s.length - 4);
        part.SetCuttingWidth(s.width - 2);
        part.SetBoardCount(1);
        part.SetUnitGroup(s.kind);
        list->AddPart(part);
    }
    return list;
}

class ProjectExportTest : public ExportOutputTest {
protected:
    // The project written over the parts with projekt.inf chosen in the folder "proj"; the result.
    int32_t WriteProject(std::unique_ptr<ExportPartList> list, ExportFileParser** parserOut = nullptr)
    {
        std::filesystem::create_directories(userDir() / "proj");
        fParser = Load("OUTPUT = DLL \"Corpora\"\n");
        fParser->SetDefaultPath(Native("old") + "\\x.csv");
        host().choosers().QueueAnswer(Native("proj/projekt.inf"));
        ExportDataSource data(fParser.get());
        data.SetPartList(std::move(list));
        const int32_t result = fParser->WriteProject(data);
        EXPECT_EQ(fParser->GetIndentLevel(), 0);
        if (parserOut)
            *parserOut = fParser.get();
        return result;
    }
    std::string File(const std::string& name) { return ReadFileBytes(userDir() / "proj" / name); }
    bool Exists(const std::string& name) { return std::filesystem::exists(userDir() / "proj" / name); }
    std::unique_ptr<ExportFileParser> fParser;
};

TEST_F(ProjectExportTest, FilesPerPositionAndTheMaterialListFrame)
{
    env().clock = [] { return std::chrono::system_clock::from_time_t(1709640000); };
    ExportFileParser* parser = nullptr;
    // Position 1: two boards (two blocks), the second joined by a part of kind 17; position 2: kind 21.
    ASSERT_EQ(WriteProject(MakeProjectList({{"1", 0}, {"1", 5}, {"1", 17}, {"2", 21}}), &parser), 0);
    EXPECT_EQ(host().choosers().Records().back().defaultName.bytes(), "Corpora");
    EXPECT_EQ(host().choosers().Records().back().defaultFolder.bytes(), (Native("old") + "\\").bytes());
    EXPECT_EQ(File("projekt.inf"), "[DATUM]\r\nErstellt=05.03.2024\r\nBearbeitet=05.03.2024\r\n\r\n[BROUSE]\r\nInfo=\r\n");
    for (const char* name : {"1.txt", "1.BMP", "1.MOX", "2.txt", "2.BMP", "2.MOX"})
        EXPECT_TRUE(Exists(name)) << name;
    EXPECT_EQ(parser->GetOutputName().bytes(), Native("proj/2.MOX").bytes());
    EXPECT_EQ(File("1.txt"), "Part\r\nBxHxT=600mm x 400mm x 19mm\r\n");
    EXPECT_EQ(File("1.BMP"), "");  // no picture of the outside program installed

    const std::string one = File("1.MOX");
    // A board's object: its finished and cut sizes, then its outline's two blocks, each block closed. A part
    // without outline points is the rectangle of its sizes, the cut one centred in the finished one.
    const auto rectangle = [](double x0, double y0, double x1, double y1) {
        const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        std::string s;
        for (int i = 0; i < 4; ++i)
            s += "     BEGIN Segment\r\n      Nummer=" + std::to_string(i) + "\r\n" +
                 std::string(TXString::Formatted("      P1=%.2f %.2f\r\n      P2=%.2f %.2f\r\n", corners[i][0],
                                                 corners[i][1], corners[(i + 1) % 4][0], corners[(i + 1) % 4][1])
                                 .bytes()) +
                 "      Winkel=0.00 grad\r\n      Verlauf=Gerade\r\n     END\r\n";
        return s;
    };
    EXPECT_NE(one.find("  BEGIN Objekt\r\n   Klasse=Platte\r\n   Verwendung=" + GetConstructionGroupName(0).bytes() +
                       "\r\n   BEGIN Dimension\r\n    BEGIN Fertig\r\n     Laenge=600\r\n     Breite=400\r\n    END\r\n"
                       "    BEGIN Zuschnitt\r\n     Laenge=596mm\r\n     Breite=398mm\r\n    END\r\n   END\r\n"
                       "   BEGIN Randkurven\r\n    Verlauf=Rechteck\r\n    BEGIN Fertig\r\n" +
                       rectangle(0, 0, 600, 400) + "    END\r\n    BEGIN Zuschnitt\r\n" + rectangle(2, 1, 598, 399) +
                       "    END\r\n   END\r\n   BEGIN Material\r\n"),
              std::string::npos)
        << one;
    size_t blocks = 0;
    for (size_t at = one.find(" BEGIN Block\r\n"); at != std::string::npos; at = one.find(" BEGIN Block\r\n", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 2u);
    const size_t second = one.rfind(" BEGIN Block\r\n");
    EXPECT_NE(one.find("  BEGIN Objekt", one.find("  BEGIN Objekt", second) + 1), std::string::npos);
    EXPECT_EQ(File("2.MOX"),
              "BEGIN Materialliste\r\nName=\r\nErstellt=05.03.2024\r\n"
              " BEGIN Block\r\n"
              "  Typ=einfach\r\n  Verwendung=" + GetConstructionGroupName(21).bytes() + "\r\n  Notiz=\r\n"
              "  BEGIN Objekt\r\n"
              "   Klasse=Sonstiges\r\n   Verwendung=" + GetConstructionGroupName(21).bytes() + "\r\n"
              "   BEGIN Material\r\n"
              "     BEGIN Platte\r\n"
              "      Info=\r\n      Staerke=19\r\n      BEGIN Artikel\r\n"
              "       Kennung=Platte\r\n       Bezeichnung=\r\n       Text=Part\r\n       Laenge=600\r\n"
              "       Breite=400\r\n       Staerke=19\r\n       Einheit=m2\r\n       Menge=0.24 m2\r\n"
              "      END\r\n"
              "     END\r\n"
              "   END\r\n"
              "  END\r\n"
              " END\r\n"
              "END\r\n");
}

// A block joins the complex parts that follow it within its position only: the next position's runner
// (kind 1001) and drawer box side (17) open its own list, not the end of the previous one.
TEST_F(ProjectExportTest, ABlockEndsAtItsPosition)
{
    ASSERT_EQ(WriteProject(MakeProjectList({{"1", 0}, {"1", 1012}, {"2", 1001}, {"2", 17}, {"2", 0}})), 0);
    const auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    const std::string one = File("1.MOX"), two = File("2.MOX");
    EXPECT_EQ(count(one, "  BEGIN Objekt\r\n"), 2u) << one;
    EXPECT_EQ(count(two, "  BEGIN Objekt\r\n"), 3u) << two;
    EXPECT_EQ(count(two, " BEGIN Block\r\n"), 2u) << "the runner and the box side in one block, the board in its own";
}

// Each part's construction group decides its block type, its object class, whether it is dimensioned and
// its article: a board, or for the runners, hinges and handles (1000 to 1003) theirs alone.
TEST_F(ProjectExportTest, TheGroupOfAPartGivesItsTypeClassAndDimensions)
{
    const struct {
        long kind;
        bool complex, other, dimensioned;
        const char* article = "Platte";
    } kinds[] = {
        {0, false, false, true},     {12, false, true, true},    {15, false, false, true},
        {16, true, false, true},     {18, true, true, true},     {20, true, false, true},
        {21, false, true, false},    {25, true, false, true},    {26, false, false, true},
        {73, false, false, true},    {74, false, false, false},  {999, false, false, false},
        {1000, false, true, false, "Auszug"}, {1001, true, true, false, "Auszug"}, {1002, false, true, false, "Band"},
        {1003, false, false, false, "Griff"}, {1004, false, false, false}, {1006, false, true, false},
        {1007, false, true, false},  {1008, false, false, false},
    };
    std::vector<std::string> positions;
    for (size_t i = 0; i < std::size(kinds); ++i)
        positions.push_back(std::to_string(i + 1));
    std::vector<ProjectPart> parts;
    for (size_t i = 0; i < std::size(kinds); ++i)
        parts.push_back({positions[i].c_str(), int32_t(kinds[i].kind)});
    ASSERT_EQ(WriteProject(MakeProjectList(parts)), 0);
    for (size_t i = 0; i < std::size(kinds); ++i) {
        const auto& k = kinds[i];
        const std::string mox = File(std::to_string(i + 1) + ".MOX");
        EXPECT_NE(mox.find(k.complex ? "  Typ=komplex\r\n" : "  Typ=einfach\r\n"), std::string::npos) << k.kind;
        EXPECT_NE(mox.find(k.other ? "   Klasse=Sonstiges\r\n" : "   Klasse=Platte\r\n"), std::string::npos) << k.kind;
        EXPECT_EQ(k.dimensioned, mox.find("BEGIN Dimension\r\n") != std::string::npos) << k.kind;
        EXPECT_EQ(k.dimensioned, mox.find("BEGIN Randkurven\r\n") != std::string::npos) << k.kind;
        std::string articles;
        for (const char* article : {"Platte", "Band", "Griff", "Auszug"})
            if (mox.find(std::string(" BEGIN ") + article + "\r\n") != std::string::npos)
                articles += article;
        EXPECT_EQ(k.article, articles) << k.kind;
    }
}

TEST_F(ProjectExportTest, PositionKeysBecomeSafeDistinctFileNames)
{
    ASSERT_EQ(WriteProject(MakeProjectList({{"123456789", 0}, {"123456780", 0}, {"", 0}, {"a/../b", 0}})), 0);
    for (const char* name : {"12345678.txt", "123456~1.txt", "Pos .txt", "a____b.txt", "a____b.MOX"})
        EXPECT_TRUE(Exists(name)) << name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(userDir() / "proj"), {}), 13);
}

TEST_F(ProjectExportTest, FailuresGiveMinusOne)
{
    // The save dialog cancelled: no position files.
    std::filesystem::create_directories(userDir() / "proj");
    auto parser = Load("OUTPUT = DLL \"Corpora\"\n");
    ExportDataSource data(parser.get());
    data.SetPartList(MakeProjectList({{"1", 0}}));
    EXPECT_EQ(parser->WriteProject(data), -1);
    EXPECT_FALSE(Exists("1.MOX"));
    // No parts: nothing written.
    EXPECT_EQ(WriteProject(std::make_unique<ExportPartList>()), -1);
    EXPECT_FALSE(Exists("projekt.inf"));
}

TEST_F(ProjectExportTest, OutlineEdgesAndArticles)
{
    auto list = MakeProjectList({{"1", 0}});
    PartListRecord& p = *list->GetPart(0);
    // Segment 0 lies on edge 2, segment 1 matches nowhere (keeps 2), segment 2 says 7 (becomes 0).
    SetRectangleOutline(p, {2, 2, 7, 7}, {10, 11, 12, 13});
    p.SetEdge3("ABS", 0.4);
    p.SetCovering1("CovDown");
    p.SetCovering2("CovUp");
    p.SetLaminate(3, "Lam4");
    ASSERT_EQ(WriteProject(std::move(list)), 0);
    const std::string mox = File("1.MOX");
    auto has = [&](const std::string& text) { return mox.find(text) != std::string::npos; };
    EXPECT_TRUE(has("    Verlauf=Rechteck\r\n"));
    EXPECT_TRUE(has("      Nummer=3\r\n      P1=0.00 400.00\r\n      P2=0.00 0.00\r\n      Winkel=0.00 grad\r\n"));
    EXPECT_TRUE(has("      Nummer=0\r\n      Zuordnung=oben/links\r\n      Lage=quer-rechts\r\n"));
    EXPECT_TRUE(has("      Nummer=1\r\n      Zuordnung=oben/links\r\n"));
    EXPECT_TRUE(has("      Nummer=2\r\n      Zuordnung=vorn/links\r\n"));
    EXPECT_TRUE(has("       Staerke=0.4 mm\r\n       Verlauf=Gerade\r\n       BEGIN Artikel\r\n"
                    "        Kennung=Kante\r\n        Bezeichnung=ABS\r\n        Text=\r\n        Laenge=600\r\n"
                    "        Ueberstand=0 mm\r\n        Staerke=0.4 mm\r\n        Einheit=m\r\n        Menge=0.6 m\r\n"));
    // Each covering is an article of its own, the lower one first (the surfaces name their faces too, so the
    // place alone does not tell a covering block from a surface's).
    const size_t down = mox.find("Verwendung=unten\r\n"), up = mox.find("Verwendung=oben\r\n");
    EXPECT_LT(down, up);
    EXPECT_NE(up, std::string::npos);
    auto covering = [&](const std::string& name) {
        const size_t at = mox.find("Bezeichnung=" + name + "\r\n");
        const size_t kind = at == std::string::npos ? at : mox.rfind("Kennung=", at);
        return kind != std::string::npos && mox.compare(kind, 15, "Kennung=Belag\r\n") == 0 ? at : std::string::npos;
    };
    const size_t downName = covering("CovDown"), upName = covering("CovUp");
    EXPECT_NE(downName, std::string::npos);
    EXPECT_NE(upName, std::string::npos);
    EXPECT_LT(downName, upName);
    // STILaminate4 alone: one pair of surface articles, the upper face first, each with the part's length
    // and width.
    size_t surfaces = 0;
    for (size_t at = mox.find("Kennung=Oberflaeche"); at != std::string::npos; at = mox.find("Kennung=Oberflaeche", at + 1))
        ++surfaces;
    EXPECT_EQ(surfaces, 2u);
    std::string pair;
    for (const char* face : {"oben", "unten"})
        pair += std::string("       Info=\r\n       Zuordnung=") + face + "\r\n       Lage=" + face +
                "\r\n       BEGIN Artikel\r\n        Kennung=Oberflaeche\r\n        Bezeichnung=Lam4\r\n"
                "        Text=\r\n        Laenge=600\r\n        Breite=400\r\n        Einheit=dm3\r\n"
                "        Menge=0 dm3\r\n       END\r\n";
    EXPECT_TRUE(has("BEGIN Oberflaeche\r\n" + pair + "     END\r\n")) << mox;
    // A finished and a cut size in the dimension, a finished and a cut outline: two of each.
    for (const char* outline : {"BEGIN Fertig\r\n", "BEGIN Zuschnitt\r\n"}) {
        size_t blocks = 0;
        for (size_t at = mox.find(outline); at != std::string::npos; at = mox.find(outline, at + 1))
            ++blocks;
        EXPECT_EQ(blocks, 2u) << outline;
    }
}

// A segment's edge is the index its two corners share on the first face, else the one they share on the
// second face; a segment whose corners share none keeps the edge before it.
TEST_F(ProjectExportTest, ASegmentsEdgeIsTheIndexItsCornersShareOnEitherFace)
{
    auto list = MakeProjectList({{"1", 0}});
    SetRectangleOutline(*list->GetPart(0), {5, 6, 5, 6}, {1, 1, 3, 3});
    ASSERT_EQ(WriteProject(std::move(list)), 0);
    const std::string mox = File("1.MOX");
    const struct {
        int segment;
        const char* assignment;
        const char* place;
    } cases[] = {
        {0, "hinten/rechts", "laengs-hinten"},  // corner 1's second face with corner 0's
        {1, "hinten/rechts", "laengs-hinten"},  // none shared: segment 0's edge
        {2, "unten/rechts", "quer-links"},      // corner 3's second face with corner 2's
        {3, "unten/rechts", "quer-links"},
    };
    for (const auto& c : cases)
        EXPECT_NE(mox.find("      Nummer=" + std::to_string(c.segment) + "\r\n      Zuordnung=" + c.assignment +
                           "\r\n      Lage=" + c.place + "\r\n      BEGIN Kante\r\n"),
                  std::string::npos)
            << c.segment << "\n" << mox;
}

// The segments of a finished or cut contour, in order: their starts, ends and tilts.
struct ContourSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, angle = -1;
};
std::vector<ContourSegment> ContourSegments(const std::string& mox, const char* block)
{
    const size_t from = mox.find(std::string("BEGIN ") + block, mox.find("BEGIN Randkurven"));
    const size_t to = mox.find(block[0] == 'F' ? "BEGIN Zuschnitt" : "BEGIN Material", from);
    std::vector<ContourSegment> segments;
    if (from == std::string::npos)
        return segments;
    std::istringstream in(mox.substr(from, to - from));
    std::string line;
    while (std::getline(in, line)) {
        ContourSegment s;
        if (std::sscanf(line.c_str(), " P1=%lf %lf", &s.x1, &s.y1) == 2)
            segments.push_back(s);
        else if (segments.empty())
            continue;
        else if (std::sscanf(line.c_str(), " P2=%lf %lf", &s.x2, &s.y2) == 2)
            segments.back().x2 = s.x2, segments.back().y2 = s.y2;
        else if (std::sscanf(line.c_str(), " Winkel=%lf", &s.angle) == 1)
            segments.back().angle = s.angle;
    }
    return segments;
}

// A segment's tilt is its own side face's: a corner where the next edge is mitred puts the other face's
// corner along the segment as well, which tilts no face. A board 600 x 400, mitred 45 degrees at both ends,
// bevelled 8 on 19 along y 0 and square along y 400.
TEST_F(ProjectExportTest, ASegmentsAngleIsTheTiltOfItsOwnSideFace)
{
    auto list = MakeProjectList({{"1", 0}});
    PartListRecord& p = *list->GetPart(0);
    for (const WorldPt3& c : {WorldPt3{0, 0, 0}, WorldPt3{600, 0, 0}, WorldPt3{600, 400, 0}, WorldPt3{0, 400, 0}})
        p.AddSegmentPoint(0, c);
    for (const WorldPt3& c : {WorldPt3{19, 8, -19}, WorldPt3{581, 8, -19}, WorldPt3{581, 400, -19}, WorldPt3{19, 400, -19}})
        p.AddSegmentPoint(1, c);
    for (int corner = 0; corner < 4; ++corner)
        p.SetCutPoint(0, corner, p.GetSegmentPoint(0, corner)), p.SetCutPoint(1, corner, p.GetSegmentPoint(1, corner));
    ASSERT_EQ(WriteProject(std::move(list)), 0);
    const std::string mox = File("1.MOX");
    for (const char* block : {"Fertig", "Zuschnitt"}) {
        const std::vector<ContourSegment> segments = ContourSegments(mox, block);
        ASSERT_EQ(segments.size(), 4u) << block << "\n" << mox;
        const double tilts[] = {22.83, 45, 0, 45};  // the bevel, the right end, the square edge, the left end
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(segments[i].angle, tilts[i], 0.005) << block << " segment " << i;
    }
}

// A door of 600 x 400 x 19 standing in the drawing: its six faces in the kernel's order (main faces,
// top, bottom, left, right as the door reads them) and its cutting-list record, edge 1 banded 2 mm.
MCObjectHandle MakeDoorBody()
{
    IHostDocument& doc = Host().Document();
    const WorldPt3 faces[6][4] = {
        {{0, 0, 0}, {600, 0, 0}, {600, 0, 400}, {0, 0, 400}},
        {{0, 19, 0}, {600, 19, 0}, {600, 19, 400}, {0, 19, 400}},
        {{0, 0, 400}, {600, 0, 400}, {600, 19, 400}, {0, 19, 400}},
        {{0, 0, 0}, {600, 0, 0}, {600, 19, 0}, {0, 19, 0}},
        {{0, 0, 0}, {0, 19, 0}, {0, 19, 400}, {0, 0, 400}},
        {{600, 0, 0}, {600, 19, 0}, {600, 19, 400}, {600, 0, 400}},
    };
    MCObjectHandle group = doc.CreateGroup();
    for (const auto& face : faces) {
        MCObjectHandle p = doc.Create3DPolygon();
        for (const WorldPt3& v : face)
            doc.Add3DVertex(p, v, true);
        doc.AddToContainer(p, group);
    }
    CuttingListInfo record;
    record.SetPartType(3);
    record.SetEdge(1, "ABS");
    record.SetEdgeThicknesses(2, 0, 0, 0);
    DataObject data = record.CreateDataObject();
    data.AttachTo(CADObject(group));
    return group;
}

TEST_F(ProjectExportTest, AMeasuredBoardsOutlineAndItsCutContour)
{
    CuttingListCollector collector;
    collector.SetContourFlag(true);
    const MCObjectHandle door = MakeDoorBody();
    CuttingListInfo record;
    DataObject stored = CADObject(door).GetDataObject(CuttingListInfo::kObjectTag);
    ASSERT_TRUE(stored.IsValid());
    record.ReadFromObject(stored);
    PartListRecord part;
    collector.FillExportPart(door, record, nullptr, part, nullptr, -1, "");
    ASSERT_EQ(4, part.GetPointCount(0));
    ASSERT_EQ(4, part.GetPointCount(1));
    EXPECT_EQ(4, part.GetPointCount(2));
    EXPECT_EQ(1, part.GetPolygonBlock(0));
    EXPECT_EQ(3, part.GetPolygonBlock(2)) << "edge 1 is banded";
    EXPECT_EQ(2, part.GetPolygonBlock(3)) << "edge 2 lies on the outline unbanded";

    part.SetPosition("1");
    part.SetDescription("Door");
    auto list = std::make_unique<ExportPartList>();
    list->AddPart(part);
    ASSERT_EQ(WriteProject(std::move(list)), 0);
    const std::string mox = File("1.MOX");
    auto has = [&](const std::string& text) { return mox.find(text) != std::string::npos; };
    EXPECT_TRUE(has("    Verlauf=Rechteck\r\n")) << mox;
    const size_t finished = mox.find("BEGIN Fertig", mox.find("BEGIN Randkurven"));
    const size_t cut = mox.find("BEGIN Zuschnitt", finished);
    ASSERT_NE(cut, std::string::npos);
    const std::string finishedBlock = mox.substr(finished, cut - finished);
    const std::string cutBlock = mox.substr(cut, mox.find("BEGIN Material", cut) - cut);
    // The finished outline spans 600 by 400; the cut contour loses the banding of edge 1.
    EXPECT_NE(finishedBlock.find("600.00"), std::string::npos);
    EXPECT_NE(finishedBlock.find("400.00"), std::string::npos);
    EXPECT_EQ(cutBlock.find("400.00"), std::string::npos) << cutBlock;
    EXPECT_NE(cutBlock.find("398.00"), std::string::npos) << cutBlock;
    EXPECT_NE(cutBlock.find("600.00"), std::string::npos);
    // The banded edge's article runs along the 600 side.
    EXPECT_TRUE(has("Bezeichnung=ABS\r\n        Text=\r\n        Laenge=600\r\n")) << mox;
}

// A top 600 x 400 x 19 mitred to both sides, its back edge bevelled to a back 8 thick: its outer face
// 600 x 400, its inner one 562 x 392, its front (z 400) square. The faces in the kernel's order, the outer
// or the inner main face first; no banding.
MCObjectHandle MakeMitredBody(bool innerFirst)
{
    IHostDocument& doc = Host().Document();
    const WorldPt3 outer[4] = {{0, 0, 0}, {600, 0, 0}, {600, 0, 400}, {0, 0, 400}};
    const WorldPt3 inner[4] = {{19, 19, 8}, {581, 19, 8}, {581, 19, 400}, {19, 19, 400}};
    const std::array<WorldPt3, 4> faces[6] = {
        {outer[0], outer[1], outer[2], outer[3]}, {inner[0], inner[1], inner[2], inner[3]},
        {outer[3], outer[2], inner[2], inner[3]}, {outer[0], outer[1], inner[1], inner[0]},
        {outer[0], inner[0], inner[3], outer[3]}, {outer[1], inner[1], inner[2], outer[2]},
    };
    MCObjectHandle group = doc.CreateGroup();
    for (int f = 0; f < 6; ++f) {
        MCObjectHandle p = doc.Create3DPolygon();
        for (const WorldPt3& v : faces[f < 2 && innerFirst ? 1 - f : f])
            doc.Add3DVertex(p, v, true);
        doc.AddToContainer(p, group);
    }
    CuttingListInfo record;
    record.SetPartType(3);
    DataObject data = record.CreateDataObject();
    data.AttachTo(CADObject(group));
    return group;
}

// The contour of a mitred board is its outer face's, the size the lists give it, whichever face the body
// lists first, and each edge tilts as it is cut: 45 at the mitred ends, 22.83 at the bevel, 0 at the front.
TEST_F(ProjectExportTest, AMitredBoardsContourIsItsLargerFaceWithEachEdgesTilt)
{
    for (const bool innerFirst : {false, true}) {
        CuttingListCollector collector;
        collector.SetContourFlag(true);
        const MCObjectHandle top = MakeMitredBody(innerFirst);
        CuttingListInfo record;
        DataObject stored = CADObject(top).GetDataObject(CuttingListInfo::kObjectTag);
        ASSERT_TRUE(stored.IsValid());
        record.ReadFromObject(stored);
        PartListRecord part;
        collector.FillExportPart(top, record, nullptr, part, nullptr, -1, "");
        ASSERT_EQ(4, part.GetPointCount(0)) << innerFirst;
        part.SetPosition("1");
        part.SetDescription("Top");
        auto list = std::make_unique<ExportPartList>();
        list->AddPart(part);
        ASSERT_EQ(WriteProject(std::move(list)), 0);
        const std::string mox = File("1.MOX");
        for (const char* block : {"Fertig", "Zuschnitt"}) {
            double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
            std::multiset<std::pair<double, double>> tilts;  // (the segment's length, its tilt)
            for (const ContourSegment& s : ContourSegments(mox, block)) {
                x0 = std::min(x0, s.x1), x1 = std::max(x1, s.x1), y0 = std::min(y0, s.y1), y1 = std::max(y1, s.y1);
                tilts.insert({std::round(std::hypot(s.x2 - s.x1, s.y2 - s.y1)), std::round(s.angle * 100) / 100});
            }
            // The measure may lay the board either way; its outer face spans 600 by 400 all the same.
            EXPECT_NEAR(std::max(x1 - x0, y1 - y0), 600, 0.01) << block << " inner first " << innerFirst << "\n" << mox;
            EXPECT_NEAR(std::min(x1 - x0, y1 - y0), 400, 0.01) << block << " inner first " << innerFirst;
            EXPECT_EQ(tilts, (std::multiset<std::pair<double, double>>{{400, 45}, {400, 45}, {600, 0}, {600, 22.83}}))
                << block << " inner first " << innerFirst << "\n" << mox;
        }
    }
}

TEST(ParsePoint3, ReadsAtMostThreeNumbersInsideTheText)
{
    const std::pair<const char*, WorldPt3> cases[] = {
        {"", {0, 0, 0}}, {"1.5\t-2\t3", {1.5, -2, 3}}, {"7", {7, 0, 0}}, {"x\t2", {0, 2, 0}},
        {"1\t2\t3\t4\t5", {1, 2, 3}}, {"1e999\t2", {0, 2, 0}}, {"4,5\t1", {4, 1, 0}},
    };
    for (const auto& [text, expected] : cases) {
        const WorldPt3 p = ParsePoint3(text);
        EXPECT_EQ(p.x, expected.x) << text;
        EXPECT_EQ(p.y, expected.y) << text;
        EXPECT_EQ(p.z, expected.z) << text;
    }
}

// ---- the library export, against a recording stand-in of the production program's library ----

std::vector<std::string> gLibraryCalls;
int32_t gRefusedPart = -1;  // the part (counted from 0) the stand-in refuses
int32_t gPartsSeen = 0;

int32_t StandInInit(const char* text)
{
    gLibraryCalls.push_back(std::string("InitDLL ") + text);
    return -1;
}
int32_t StandInShowJob(const char* job)
{
    gLibraryCalls.push_back(std::string("ShowAuftrag ") + job);
    return -1;
}
int32_t StandInPosition(const char* job, const char* position, const char* name, int32_t flag, double quantity,
                        const char* size, const char* record)
{
    gLibraryCalls.push_back(std::string("WriteAufPos ") + job + "|" + position + "|" + name + "|" +
                            std::to_string(flag) + "|" + std::to_string(quantity) + "|" + size + "|" + record);
    return 1;
}
int32_t StandInPart(const char* job, const char* position, const char* article, int32_t, double quantity,
                    const char* size, const char* record)
{
    gLibraryCalls.push_back(std::string("WritePosition ") + job + "|" + position + "|" + article + "|" +
                            std::to_string(quantity) + "|" + size + "|" + record);
    return gPartsSeen++ == gRefusedPart ? 0 : 1;
}
void StandInFree() { gLibraryCalls.push_back("FreeDLL"); }

class StandInLibrary : public OutsideLibrary {
public:
    explicit StandInLibrary(std::string missing) : fMissing(std::move(missing)) {}
    void* Function(const char* name) override
    {
        const std::string n = name;
        if (n == fMissing)
            return nullptr;
        if (n == "InitDLL") return reinterpret_cast<void*>(&StandInInit);
        if (n == "ShowAuftrag") return reinterpret_cast<void*>(&StandInShowJob);
        if (n == "WriteAufPos") return reinterpret_cast<void*>(&StandInPosition);
        if (n == "WritePosition") return reinterpret_cast<void*>(&StandInPart);
        if (n == "FreeDLL") return reinterpret_cast<void*>(&StandInFree);
        return nullptr;
    }

private:
    std::string fMissing;
};

class LibraryExportTest : public ExportOutputTest {
protected:
    void TearDown() override
    {
        OutsideLibraries::SetLoader(nullptr);
        ExportOutputTest::TearDown();
    }
    int32_t Run(std::unique_ptr<ExportPartList> list, const std::string& missing = std::string(), bool loads = true)
    {
        gLibraryCalls.clear();
        gPartsSeen = 0;
        OutsideLibraries::SetLoader([missing, loads](const std::string& name) -> std::unique_ptr<OutsideLibrary> {
            gLibraryCalls.push_back("load " + name);
            return loads ? std::make_unique<StandInLibrary>(missing) : nullptr;
        });
        auto parser = Load("OUTPUT = DLL \"HokuBase\" \"Mandant 1\"\n");
        ExportDataSource data(parser.get());
        data.SetPartList(std::move(list));
        return parser->ExportThroughDll(data);
    }
};

TEST_F(LibraryExportTest, OneHeaderPerPositionAndOneRecordPerPart)
{
    gRefusedPart = -1;
    auto list = MakeProjectList({{"1", 0}, {"1", 0}, {"1", 0}, {"007", 0}, {"007", 0}});
    list->GetPart(0)->SetEdge1("ABS", 0);
    list->GetPart(0)->SetEdge3("", 2);
    list->GetPart(0)->SetCovering1("Cov");
    ASSERT_EQ(Run(std::move(list)), 0);
    std::vector<std::string> kinds;
    for (const std::string& c : gLibraryCalls)
        kinds.push_back(c.substr(0, c.find(' ')));
    EXPECT_EQ(kinds, (std::vector<std::string>{"load", "InitDLL", "ShowAuftrag", "WriteAufPos", "WritePosition",
                                               "WritePosition", "WritePosition", "WriteAufPos", "WritePosition",
                                               "WritePosition", "FreeDLL"}));
    EXPECT_EQ(gLibraryCalls[0], "load Cadbks32.dll");
    EXPECT_EQ(gLibraryCalls[1], "InitDLL Mandant 1");
    EXPECT_EQ(gLibraryCalls[3], "WriteAufPos |1|Part|-1|1.000000|600mm;400mm;19mm|");
    // Edge 1 goes to profile 2; edge 3 without an article gives no entries, whatever its thickness.
    EXPECT_EQ(gLibraryCalls[4], "WritePosition |1||1.000000|600;400;19|$Name1=Part|;$PRFID2=ABS|;$PRFTHK2=0|;"
                                "$PRFLEN2=600|;$PRFHGT2=19|;$SURFTID=Cov|;$SURFTLEN=600|;$SURFTWIDTH=400|;");
    EXPECT_EQ(gLibraryCalls[7].substr(0, 15), "WriteAufPos |7|");  // "007" is sent as 7, once
}

// A part with every group of the record: each in its place, the edges with their profile numbers and the
// lengths of their sides, the coverings and laminates with the part's length and width.
TEST_F(LibraryExportTest, APartsRecordHoldsEveryGroupItHasAValueFor)
{
    gRefusedPart = -1;
    auto list = MakeProjectList({{"1", 0}});
    PartListRecord& part = *list->GetPart(0);
    part.SetComment("Note");
    part.SetEdge1("E1", 1);
    part.SetEdge2("E2", 2);
    part.SetEdge3("E3", 3);
    part.SetEdge4("E4", 0.5);
    part.SetCovering1("C1");
    part.SetCovering2("C2");
    part.SetLaminate(0, "L1");
    part.SetLaminate(1, "L2");
    ASSERT_EQ(Run(std::move(list)), 0);
    ASSERT_GE(gLibraryCalls.size(), 5u);
    EXPECT_EQ(gLibraryCalls[4],
              "WritePosition |1||1.000000|600;400;19|$TEXT1=Note|;$Name1=Part|;"
              "$PRFID2=E1|;$PRFTHK2=1|;$PRFLEN2=600|;$PRFHGT2=19|;$PRFID1=E2|;$PRFTHK1=2|;$PRFLEN1=600|;$PRFHGT1=19|;"
              "$PRFID3=E3|;$PRFTHK3=3|;$PRFLEN3=400|;$PRFHGT3=19|;$PRFID4=E4|;$PRFTHK4=0.5|;$PRFLEN4=400|;$PRFHGT4=19|;"
              "$SURFTID=C1|;$SURFTLEN=600|;$SURFTWIDTH=400|;$SURFBID=C2|;$SURFBLEN=600|;$SURFBWIDTH=400|;"
              "$BESOBID=L1|;$BESOBLEN=600|;$BESOBWIDTH=400|;$BESUNID=L2|;$BESUNLEN=600|;$BESUNWIDTH=400|;");
}

// Positions whose numbers read alike are still positions of their own; letter case makes none.
TEST_F(LibraryExportTest, EveryPositionTextGetsItsOwnHeader)
{
    gRefusedPart = -1;
    ASSERT_EQ(Run(MakeProjectList({{"1a", 0}, {"1b", 0}, {"1B", 0}, {"A", 0}, {"B", 0}, {"007", 0}, {"7", 0}})), 0);
    std::vector<std::string> headers;
    for (const std::string& c : gLibraryCalls)
        if (c.rfind("WriteAufPos ", 0) == 0)
            headers.push_back(c.substr(12, c.find('|', 13) - 12));
    EXPECT_EQ(headers, (std::vector<std::string>{"|1", "|1", "|0", "|0", "|7", "|7"}));
}

TEST_F(LibraryExportTest, RefusalsAndMissingPiecesGiveMinusOne)
{
    gRefusedPart = 1;
    EXPECT_EQ(Run(MakeProjectList({{"1", 0}, {"1", 0}, {"1", 0}})), -1);
    EXPECT_EQ(gPartsSeen, 3);  // the rest is still sent
    EXPECT_EQ(gLibraryCalls.back(), "FreeDLL");
    gRefusedPart = -1;
    EXPECT_EQ(Run(MakeProjectList({{"1", 0}}), "WriteAufPos"), -1);
    EXPECT_EQ(gLibraryCalls, std::vector<std::string>{"load Cadbks32.dll"});  // nothing called
    EXPECT_EQ(Run(MakeProjectList({{"1", 0}}), std::string(), false), -1);
    EXPECT_EQ(Run(std::make_unique<ExportPartList>()), -1);
    EXPECT_TRUE(gLibraryCalls.empty());  // no parts: not even loaded
}

}  // namespace
