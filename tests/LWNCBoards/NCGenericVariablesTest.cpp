// Template variables: the variable files of a template, yes/no values and their copies, replacement of
// the placeholders, and the largest variable file of a template's variables folder.

#include "SingletonsFixture.h"

#include "LWNCBoards/export/NCGenericVariables.h"
#include "formula/NCLogger.h"
#include "core/files/ProgramFolders.h"
#include "sdk/NativePath.h"

namespace {

// Gives each test program folders of its own to write variable files into.
class NCGenericVariablesTest : public SingletonsFixture {
protected:
    // The base comes first, and the folders are reset before they are set up so that nothing from
    // an earlier test is reused. TearDown runs in the opposite order.
    void SetUp() override
    {
        SingletonsFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        SingletonsFixture::TearDown();
    }
    // A file below the Camlinker folder of the data folder.
    void WriteCamlinker(const TXString& relative, const std::string& text)
    {
        // Names use backslashes as the templates do and are turned into native paths just for
        // writing.
        WriteFileBytes(NativePath::ToNative(GetCamlinkerFilePath(relative)), text);
    }
    // Puts a whole collection into one string, name=shown value/output value{choices}, so one
    // comparison covers order, duplicates and values. Each choice is followed by a comma, which
    // makes an empty choice visible as two commas.
    static std::string Describe(const NCGenericVariables& variables)
    {
        std::string all;
        for (size_t i = 0; i < variables.GetCount(); ++i) {
            const NCGenericVariable* v = variables.Get(i);
            all += v->GetName().bytes() + "=" + v->GetValueText().bytes() + "/" + v->GetOutputValue().bytes() + "{";
            for (const TXString& choice : v->GetChoices())
                all += choice.bytes() + ",";
            all += "} ";
        }
        return all;
    }
};

TEST_F(NCGenericVariablesTest, VariableFilesDeclareTextAndYesNoVariables)
{
    // The rows cover the odd shapes a file may have: a comment line, a row without its last
    // column, a kind in small letters, a row of empty columns that declares nothing, and an empty
    // choice between two semicolons.
    WriteCamlinker("Mill\\Variables\\a.txt",
                   "# name\tlabel\tvalue\tkind\tchoices\r\n"
                   "Tiefe\tDepth\t12\t\t\r\n"
                   "Ja\tYes?\t1\tb\t\r\n"
                   "Nein\tNo?\t0\tB\r\n"
                   "Schalter\tSwitch\t0\tB\tOn[1];Off[0]\r\n"
                   "\t\t\t\t\r\n"
                   "Wahl\tChoice\tA\tT\tA;;B;\r\n");
    WriteCamlinker("Mill\\Variables\\b.txt", "Tiefe\tDepth again\t99\r\nZweit\tSecond\tz\r\n");

    NCGenericVariables variables;
    // Present before loading and absent from the expected text, so LoadInto replaces the contents
    // and does not add to them.
    variables.Add(std::make_unique<NCStringVariable>("Old", "Old", "x"));
    NCGenericVariableFiles files("Mill\\Variables", "a.txt;b.txt");
    EXPECT_EQ(2, files.LoadInto(variables));
    // Both rows named Tiefe stay, in file order. Loading does not merge equal names; the lookup
    // decides between them later.
    EXPECT_EQ("Tiefe=12/12{} Ja=Yes/1{Yes,No,} Nein=No/1{Yes,No,} Schalter=Off/1{On[1],Off[0],} "
              "Wahl=A/A{A,,B,} Tiefe=99/99{} Zweit=z/z{} ",
              Describe(variables));
    EXPECT_FALSE(variables.Get(0)->HasChoices());
    EXPECT_TRUE(variables.Get(4)->HasChoices());

    // The template works on copies: a copy holds the shown text, and a "No" still gives 0.
    NCGenericVariables copies;
    copies.Assign(variables);
    EXPECT_EQ("Tiefe=12/12{} Ja=Yes/1{Yes,No,} Nein=No/0{Yes,No,} Schalter=Off/0{On[1],Off[0],} "
              "Wahl=A/A{A,,B,} Tiefe=99/99{} Zweit=z/z{} ",
              Describe(copies));
    // The copies are separate objects, so filling in the template's values cannot change the
    // loaded ones.
    EXPECT_NE(copies.Get(0), variables.Get(0));

    EXPECT_EQ("D=12 [?TIEFE] S=0 z", copies.ReplaceAll("D=[?Tiefe] [?TIEFE] S=[?Schalter] [?Zweit]").bytes())
        << "the first of a name wins, and names keep their case";

    // An empty list reads nothing and leaves the collection empty.
    EXPECT_EQ(0, NCGenericVariableFiles("Mill\\Variables", "").LoadInto(copies));
    EXPECT_EQ(0u, copies.GetCount());
    EXPECT_EQ(0, NCLogger::Instance().GetCount());
}

TEST_F(NCGenericVariablesTest, NamesThatLeaveTheTemplateFoldersAreRefused)
{
    // Exactly where two steps up from Mill\Variables lead. The file exists, so its absence from
    // the result comes from the refusal and not from a failed read.
    WriteCamlinker("secret.txt", "Leak\tLeak\t1\r\n");
    WriteCamlinker("Mill\\Variables\\a.txt", "A\tA\t1\r\n");
    NCGenericVariables variables;
    const TXString list = "..\\..\\secret.txt;\\secret.txt;C:secret.txt;a.txt;missing.txt";
    // The result counts the names in the list, not the files read: five names, one file loaded.
    EXPECT_EQ(5, NCGenericVariableFiles("Mill\\Variables", list).LoadInto(variables));
    EXPECT_EQ("A=1/1{} ", Describe(variables));
    // One entry each for the name with parent steps, the rooted name and the name with a drive.
    // The missing file adds none.
    EXPECT_EQ(3, NCLogger::Instance().GetCount());
    EXPECT_TRUE(NCLogger::Instance().GetEntry(0).IsError());
}

// Keeps the growth of chained values bounded: the text stops below a fixed size and a single error
// is logged.
TEST_F(NCGenericVariablesTest, ChainedValuesStopAtTheSizeLimit)
{
    // Each value holds the next variable twice: thirty of them would make a text of gigabytes.
    NCGenericVariables variables;
    for (int i = 0; i < 30; ++i) {
        // V0 becomes two V1, these become four V2, and so on, which doubles the number of
        // placeholders at each turn up to 2^30. The last value names V30, which is not declared.
        const TXString next = "[?V" + TXString::FromInt(i + 1) + "]";
        variables.Add(std::make_unique<NCStringVariable>("V" + TXString::FromInt(i), "", next + next));
    }
    const TXString text = variables.ReplaceAll("[?V0]");
    EXPECT_LE(text.GetLength(), NCGenericVariables::kMaxTextBytes);
    EXPECT_NE(std::string::npos, text.bytes().find("[?V"));
    ASSERT_EQ(1, NCLogger::Instance().GetCount());
    EXPECT_TRUE(NCLogger::Instance().GetEntry(0).IsError());
}

TEST_F(NCGenericVariablesTest, EachVariableFillsTheTextAsItIsAtItsTurn)
{
    NCGenericVariables variables;
    // The order of this list is the order in which variables are filled in. The last two entries
    // have a closing bracket inside the name and an empty name.
    const char* const list[][2] = {{"A", "a[?C]"}, {"B", "[?A]"}, {"C", "c"}, {"x]y", "odd"}, {"", "empty"}};
    for (const auto& v : list)
        variables.Add(std::make_unique<NCStringVariable>(v[0], "", v[1]));
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"[?A]", "ac"},           // a value naming a later variable gets it filled
        {"[?B]", "[?A]"},         // one naming an earlier variable keeps the name
        {"[?x]y] [?x]", "odd [?x]"},
        {"[?] [?B", "empty [?B"},
        {"[?Q] [?[?C]]", "[?Q] [?c]"},
    };
    // The rows follow from one pass in list order. For the last one, C turns the inner placeholder
    // into c, and the resulting [?c] stays because no variable has that name.
    for (const auto& c : cases)
        EXPECT_EQ(c.filled, variables.ReplaceAll(c.text).bytes()) << c.text;
}

TEST_F(NCGenericVariablesTest, TheLargestVariableFileOfATemplateFolder)
{
    // A template without a Variables folder gives -1, which keeps it apart from a count.
    EXPECT_EQ(-1, VariableFilesInFolderProcessor("Mill").GetMaxVariableCount());
    WriteCamlinker("Mill\\Variables\\two.txt", "A\tA\t1\r\nB\tB\t2\r\n");
    WriteCamlinker("Mill\\Variables\\three.txt", "A\tA\t1\r\nB\tB\t2\r\n# C\r\nC\tC\t3\r\n");
    // The larger of the two counts, 2 and 3, not their sum. The comment line in the second file is
    // not counted.
    EXPECT_EQ(3, VariableFilesInFolderProcessor("Mill").GetMaxVariableCount());
}

}  // namespace
