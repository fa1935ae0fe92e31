// Export definitions: loading, the settings pass and the remembered default path.

#include <gtest/gtest.h>

#include "FormulaFixture.h"
#include "core/files/LWLogger.h"
#include "core/text/LocaleTexts.h"
#include "core/files/ProgramFolders.h"
#include "core/files/WinFile.h"
#include "formula/ExportFileParser.h"
#include "sdk/NativePath.h"

namespace {

// Gives each test its own data and settings folders below the user folder of the base fixture.
// Definitions go through a real file, so reading the text is tested along with parsing it.
class ExportDefinitionTest : public FormulaFixture {
protected:
    void SetUp() override
    {
        FormulaFixture::SetUp();
        // Folders are reset before new ones are stored, and the base fixture must already be set
        // up, since its user folder is the root of both.
        ResetProgramFolders();
        const TXString user = NativePath::FolderFromNative(env().userFolder);
        std::filesystem::create_directories(userDir() / "data");
        std::filesystem::create_directories(userDir() / "settings");
        StoreProgramFolders(user + "data", user + "settings\\", false, true);
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        FormulaFixture::TearDown();
    }
    // A parser of the definition text, settings read.
    std::unique_ptr<ExportFileParser> Load(const std::string& text)
    {
        const std::filesystem::path path = userDir() / "data" / "test.ef";
        WriteFileBytes(path, text);
        WinFile file(NativePath::FromNative(path.string()), kFileRead);
        auto parser = std::make_unique<ExportFileParser>(file);
        // The constructor has taken in the text and closed the file, so ParseSettings works from
        // memory. That is why a test can hold two parsers although each call overwrites the same
        // test.ef.
        EXPECT_FALSE(file.IsOpen());
        parser->ParseSettings();
        return parser;
    }
};

TEST_F(ExportDefinitionTest, EverySetting)
{
    auto p = Load("# a comment\r\n"
                  "\r\n"
                  "NAME = \"Cutting list\"\r\n"
                  "OUTPUT = FILE \"parts.csv\"\r\n"
                  "FIELDDELIMITER = \";\"\r\n"
                  "RECORDDELIMITER = SYSTEM\r\n"
                  "STRINGS = '\"'\r\n"
                  "REPLACECHAR = 228 \"a\"\r\n"
                  "REPLACECHAR = \"\xF6\" \"o\"\r\n"
                  "REPLACECHAR = x \"o\"\r\n"
                  "DECPOINT = \",\"\r\n"
                  "COLLECTBOARDS = POSITION\r\n"
                  "OPTIONAL = Edge\r\n"
                  "OPTIONAL = \"Grain\"\r\n"
                  "CONNECT = Width Length\r\n"
                  "CONNECTNOSPACE = A B\r\n"
                  "DefaultPath = \"C:\\\\Export\"\r\n"
                  "EXTENSION = csv\r\n"
                  "FILEFILTER = \"CSV files\"\r\n"
                  "BaugruppeBeschlagID = F1\r\n"
                  "BaugruppePlatteID = \"B1\"\r\n"
                  "GrainDefinition = \"none\" 1 x\r\n"
                  "CODESTART\r\n"
                  "  JOBSTART\r\n"
                  "  PREFIX = \"x\" NAME = \"not a setting\"\r\n"
                  "  POSITIONSTART\r\n"
                  "    BOARDSTART\r\n"
                  "      BOARDFIELD = Width\r\n"
                  "      BOARDFIELDNC = Depth\r\n"
                  "      BOARDFIELDADDITION = Length 2 3\r\n"
                  "    BOARDEND\r\n"
                  "  POSITIONEND\r\n"
                  "  JOBEND\r\n"
                  "CODEEND\r\n"
                  "BOARDFIELD = Outside\r\n");
    // Between CODESTART and CODEEND, NAME is template text, so the second one must not replace
    // this value.
    EXPECT_EQ(p->GetName().bytes(), "Cutting list");
    EXPECT_EQ(p->GetOutputKind(), 'F');
    EXPECT_EQ(p->GetOutputName().bytes(), "parts.csv");
    EXPECT_EQ(p->GetFieldDelimiter(), ";");
    EXPECT_EQ(p->GetRecordDelimiter(), "\r\n");
    EXPECT_EQ(p->GetStringDelimiter(), '"');
    ASSERT_EQ(p->GetReplaceCount(), 2u);  // the pair with an unreadable half is not added
    // The character to replace may be a number or a quoted character: 228 is E4 in hexadecimal.
    EXPECT_EQ(p->GetReplacePair(0), std::make_pair('\xE4', 'a'));
    EXPECT_EQ(p->GetReplacePair(1), std::make_pair('\xF6', 'o'));
    EXPECT_EQ(p->GetDecimalPoint(), ',');
    EXPECT_EQ(p->GetCollectMode(), 'P');
    ASSERT_EQ(p->GetOptionalFields().size(), 2u);
    EXPECT_EQ(p->GetOptionalFields()[1].bytes(), "Grain");
    ASSERT_EQ(p->GetConnectGroups().size(), 2u);
    // The rest of the line after the equals sign is kept as it stands, leading blank included.
    EXPECT_EQ(p->GetConnectGroups()[0].line.bytes(), " Width Length");
    EXPECT_TRUE(p->GetConnectGroups()[0].withSpace);
    EXPECT_FALSE(p->GetConnectGroups()[1].withSpace);
    // Both sides are C++ literals, so file and result each hold two backslashes: the parser does
    // not undo escapes.
    EXPECT_EQ(p->GetDefaultPath().bytes(), "C:\\\\Export");
    EXPECT_EQ(p->GetExtension().bytes(), ".csv");
    EXPECT_EQ(p->GetFileFilter().bytes(), "CSV files");
    EXPECT_EQ(p->GetFittingGroupID().bytes(), "F1");
    EXPECT_EQ(p->GetBoardGroupID().bytes(), "B1");
    EXPECT_EQ(p->GetGrainText(0).bytes(), "none");
    // A bare number is accepted like a quoted text, while the bare x in third place gives an empty
    // one.
    EXPECT_EQ(p->GetGrainText(1).bytes(), "1");
    EXPECT_EQ(p->GetGrainText(2).bytes(), "");
    // Three fields in the board section and one behind CODEEND make 4; the NC and ADDITION forms
    // count like the plain one.
    EXPECT_EQ(p->GetBoardFieldCount(), 4);  // also the one outside the board section
    const std::string& text = p->GetTemplateText();
    EXPECT_EQ(text.find('#'), std::string::npos);
    // The position is that of the first word behind the marker, past line break and indentation. A
    // code start that was not found is -1, which the cast turns into a huge offset, and substr
    // then throws instead of returning a wrong piece.
    EXPECT_EQ(text.substr(static_cast<size_t>(p->GetCodeStart()), 8), "JOBSTART");
    EXPECT_EQ(text.substr(static_cast<size_t>(p->GetPositionStart()), 10), "BOARDSTART");
    EXPECT_EQ(text.substr(static_cast<size_t>(p->GetBoardStart()), 10), "BOARDFIELD");
}

TEST_F(ExportDefinitionTest, ValueForms)
{
    // Keywords ignore case, and a field delimiter is cut to three characters, so "abcdef" gives
    // "abc". An unknown quoted record delimiter falls back to LF, but nein gives none. A value
    // must stand on the line of its setting: FILE without a name does not take "x" from the NAME
    // line below. The clipboard ignores a name, while DLL takes a name and an extension. Setting
    // words inside quotes have no effect.
    const struct {
        const char* line;
        std::string fieldDelimiter;
        std::string recordDelimiter;
        char kind;
        const char* outputName;
        const char* extension;
    } cases[] = {
        {"FIELDDELIMITER = NONE", "", "\n", 'F', "output.stl", ""},
        {"fieldDelimiter = space", " ", "\n", 'F', "output.stl", ""},
        {"FIELDDELIMITER = \"abcdef\"", "abc", "\n", 'F', "output.stl", ""},
        {"RECORDDELIMITER = CR", "\t", "\r", 'F', "output.stl", ""},
        {"RECORDDELIMITER = \"x\"", "\t", "\n", 'F', "output.stl", ""},
        {"RECORDDELIMITER = nein", "\t", "", 'F', "output.stl", ""},
        {"OUTPUT = FILE\nNAME = \"x\"", "\t", "\n", 'F', "output.stl", ""},
        {"Output = Clipboard \"name.txt\"", "\t", "\n", 'C', "output.stl", ""},
        {"OUTPUT = SHEET", "\t", "\n", 'S', "output.stl", ""},
        {"OUTPUT = DLL \"hokubase\" \"hbx\"", "\t", "\n", 'D', "hokubase", "hbx"},
        {"EXTENSION = . csv", "\t", "\n", 'F', "output.stl", ".csv"},
        {"EXTENSION = \".csv\"", "\t", "\n", 'F', "output.stl", ".csv"},
        {"NAME = \"FIELDDELIMITER = NONE\"", "\t", "\n", 'F', "output.stl", ""},
    };
    // All five values are checked for every line, so a setting that disturbs another one is
    // caught.
    for (const auto& c : cases) {
        auto p = Load(c.line);
        EXPECT_EQ(p->GetFieldDelimiter(), c.fieldDelimiter) << c.line;
        EXPECT_EQ(p->GetRecordDelimiter(), c.recordDelimiter) << c.line;
        EXPECT_EQ(p->GetOutputKind(), c.kind) << c.line;
        EXPECT_EQ(p->GetOutputName().bytes(), c.outputName) << c.line;
        EXPECT_EQ(p->GetExtension().bytes(), c.extension) << c.line;
    }
    EXPECT_EQ(Load("STRINGS = NONE")->GetStringDelimiter(), 0);
    EXPECT_EQ(Load("STRINGSDELIMITER = Quote")->GetStringDelimiter(), 'Q');
    EXPECT_EQ(Load("COLLECTBOARDS = alle")->GetCollectMode(), 'A');
    // The mode is the first letter in upper case, and an unknown word is not refused. Code that
    // uses the mode has to cope with letters such as X.
    EXPECT_EQ(Load("COLLECTBOARDS = Xyz")->GetCollectMode(), 'X');
}

TEST_F(ExportDefinitionTest, CommentOnlyDefinitionKeepsTheDefaults)
{
    auto p = Load("# only\n\n#comments\r\n");
    EXPECT_TRUE(p->GetTemplateText().empty());
    EXPECT_EQ(p->GetOutputName().bytes(), "output.stl");
    EXPECT_EQ(p->GetOutputKind(), 'F');
    EXPECT_EQ(p->GetFieldDelimiter(), "\t");
    EXPECT_EQ(p->GetRecordDelimiter(), "\n");
    EXPECT_EQ(p->GetStringDelimiter(), 0);
    // The default follows the locale, so it is compared with the same function and not with a
    // fixed character.
    EXPECT_EQ(p->GetDecimalPoint(), DecimalSeparator());
    EXPECT_EQ(p->GetCollectMode(), 'N');
    EXPECT_EQ(p->GetBoardFieldCount(), 0);
    // A missing code section gives -1, since 0 would be a valid position in the text.
    EXPECT_EQ(p->GetCodeStart(), -1);

    // A parser without a file reads nothing.
    ExportFileParser empty;
    EXPECT_EQ(empty.ParseSettings(), 0);
    WinFile missing;
    ExportFileParser fromClosed(missing);
    EXPECT_EQ(fromClosed.ParseSettings(), 0);
}

TEST_F(ExportDefinitionTest, ListsPastTheirLimitsAreCutWithOneRunLogLine)
{
    // The remainder keeps each number within one byte, so all 300 lines are readable pairs and the
    // limit is what cuts them, not a bad number.
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "REPLACECHAR = " + std::to_string(i % 256) + " 'x'\n";
    for (int i = 0; i < 70; ++i)
        text += "OPTIONAL = F" + std::to_string(i) + "\n";
    for (int i = 0; i < 12; ++i)
        text += "CONNECT = A B\n";
    auto p = Load(text);
    EXPECT_EQ(p->GetReplaceCount(), 256u);
    EXPECT_EQ(p->GetOptionalFields().size(), 60u);
    EXPECT_EQ(p->GetConnectGroups().size(), 10u);
    // One line for each of the three lists, not one for each entry cut, which would be 44 + 10 + 2
    // = 56.
    EXPECT_EQ(LWLogger::Instance().CountEntries(), 3);
}

TEST_F(ExportDefinitionTest, DefaultPathWrittenAndReadBack)
{
    // The definition's folder is dropped, so definitions of the same file name in different
    // folders share one remembered path.
    EXPECT_EQ(GetExportPreferencesName("C:\\Data\\ExportDefinitions\\Parts.ef").bytes(), "ExportDefinitions\\Parts.ef");
    EXPECT_EQ(GetExportPreferencesName("Parts.ef").bytes(), "ExportDefinitions\\Parts.ef");
    auto p = Load("DefaultPath = \"D:\\\\Out\"");
    const TXString name = GetExportPreferencesName("Parts.ef");
    p->ReadDefaultPath(name);  // no remembered file: the definition's own path stays
    EXPECT_EQ(p->GetDefaultPath().bytes(), "D:\\\\Out");
    p->WriteDefaultPath(name, "E:\\Remembered");
    // The path holds a colon of its own, so reading it back has to split the line at the first
    // one.
    EXPECT_EQ(ReadFileBytes(userDir() / "settings" / "Dialogs" / "ExportDefinitions" / "Parts.ef"),
              "DefaultPath:E:\\Remembered\r\n");
    // A new parser starts again from the definition's own path, so the value expected below must
    // come from the remembered file and win over it.
    auto q = Load("DefaultPath = \"D:\\\\Out\"");
    q->ReadDefaultPath(name);
    EXPECT_EQ(q->GetDefaultPath().bytes(), "E:\\Remembered");
}

}  // namespace
