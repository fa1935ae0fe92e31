// The machine template in memory: its settings as read, handed out and applied back, the sections and
// their log entries, the sort groups' headers and footers, and the outputs' markers.

#include "SingletonsFixture.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

#include "NCLogLines.h"
#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportFormat.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/programs/NCLineNumberer.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "LWNCBoards/programs/NCVariableReplacer.h"
#include "LWNCBoards/export/RoutingOutputPreferences.h"
#include "core/settings/DialogPreferences.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"
#include "core/files/ProgramFolders.h"
#include "core/files/WinFile.h"
#include "sdk/NativePath.h"

namespace {

using TestTemplate = NCMachineTemplate;

// Gives each test its own set-up program folders and a helper that turns a string into a loaded
// template. The logger is one shared instance that Load empties, so what Log() and Logged() see
// covers the last Load and whatever the test has called since then.
class NCMachineTemplateTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last, with the program folders set up and
        // released inside its lifetime. The reset before the setup drops folder state left over
        // from earlier.
        SingletonsFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        SingletonsFixture::TearDown();
    }
    // Writes the template into the Camlinker folder "Machine" and loads it.
    void Load(TestTemplate& tmpl, const std::string& text)
    {
        // The file name is fixed, so a second Load in one test writes to the same path. Companion
        // files such as a tool table must be written to "Machine" before Load is called, because
        // loading looks for them.
        const TXString path = GetCamlinkerFilePath("Machine\\t.tmpl");
        WriteFileBytes(NativePath::ToNative(path), text);
        NCExportSettings settings;
        settings.templateInfo.templateFile = path;
        settings.templateInfo.SetSubfolders("Machine");
        // Clearing just before the load makes the entries that follow belong to this template,
        // which the tests comparing whole logs depend on.
        NCLogger::Instance().Clear();
        tmpl.Load(settings);
    }
    static std::vector<std::string> Log() { return NCLogLines(); }
    static bool Logged(const std::string& text)
    {
        // The whole entry has to be equal. A longer entry that merely contains the text does not
        // count.
        for (const auto& line : Log())
            if (line == text)
                return true;
        return false;
    }
};

// Each case loads a small template and asks for one setting as text, so numbers, flags and strings
// can share one table.
TEST_F(NCMachineTemplateTest, SettingsAreReadByTheirRules)
{
    using Ask = std::function<std::string(const NCMachineTemplate&)>;
    const Ask holes = [](const NCMachineTemplate& t) { return std::to_string(t.GetMinLochreihe()); };
    const Ask feed = [](const NCMachineTemplate& t) { return std::to_string(t.Zustellung()); };
    const Ask lists = [](const NCMachineTemplate& t) { return std::to_string(t.ListsInNCCodeDirectory()); };
    // Draws the four origins as a picture: an allowed one shows its digit, a refused one a dash,
    // so "1;3" reads "1-3-". Asking for a refused origin is itself logged, which is how "Unallowed
    // part origin 2" gets into the log.
    const Ask origins = [](const NCMachineTemplate& t) {
        std::string allowed;
        for (int n = 1; n <= 4; ++n)
            allowed += t.IsPartOriginAllowed(n) ? char('0' + n) : '-';
        return allowed;
    };
    // Shows the number of entries next to the raw text. "G40  G41" with two blanks gives 2
    // entries, not 3, while the text keeps both blanks.
    const Ask radius = [](const NCMachineTemplate& t) {
        return std::to_string(t.GetRadiusKorrektur().GetSize()) + ":" + t.GetRadiusKorrekturText().bytes();
    };
    // Index 0 lies inside the two entries "L Q" and gives "L". Index 3 lies beyond them and falls
    // back to the number itself, "3".
    const Ask grain = [](const NCMachineTemplate& t) {
        return t.GetGrainText(0).bytes() + "," + t.GetGrainText(3).bytes();
    };
    const Ask production = [](const NCMachineTemplate& t) { return t.GetProductionListFileName().bytes(); };
    // Joins the keys in list order, so the table checks the order as well as the names. The two
    // pocket sections, one name being the beginning of the other, must stay separate entries.
    const Ask toolChanges = [](const NCMachineTemplate& t) {
        std::string names;
        for (size_t i = 0; i < t.GetToolChanges().GetCount(); ++i)
            names += t.GetToolChanges().Get(i).key.bytes() + "|";
        return names;
    };
    const Ask folder = [](const NCMachineTemplate& t) { return t.GetFolderNamePattern().bytes(); };
    // A null in the last column means the log is not checked, not that it must be empty. An absent
    // MINLOCHREIHE: and an empty one both give 2. In a template "ZUSTELLUNG: 0" still reads as on,
    // since the line being there counts, and "yes" does not switch LISTSINNCCODEDIRECTORY: on,
    // while "true" does. A bad entry in ALLOWEDPARTORIGINS: is logged and skipped, so "2; ;4"
    // still allows 2 and 4, and "5" alone allows nothing.
    const struct {
        const char* file;
        Ask ask;
        const char* expected;
        const char* logged;
    } cases[] = {
        {"", holes, "2", nullptr},
        {"MINLOCHREIHE:\r\n", holes, "2", nullptr},
        {"MINLOCHREIHE: 5\r\n", holes, "5", nullptr},
        {"ZUSTELLUNG: 0\r\n", feed, "1", nullptr},
        {"", feed, "0", "Setting not found: ZUSTELLUNG:"},
        {"LISTSINNCCODEDIRECTORY: yes\r\n", lists, "0", nullptr},
        {"LISTSINNCCODEDIRECTORY: true\r\n", lists, "1", nullptr},
        {"", origins, "1234", nullptr},
        {"ALLOWEDPARTORIGINS: 1;3\r\n", origins, "1-3-", "Unallowed part origin 2"},
        {"ALLOWEDPARTORIGINS: 5\r\n", origins, "----", "Entry 5 is out of range, in setting ALLOWEDPARTORIGINS"},
        {"ALLOWEDPARTORIGINS: 12\r\n", origins, "----",
         "Entry 12 is longer than one digit, in setting ALLOWEDPARTORIGINS"},
        {"ALLOWEDPARTORIGINS: 2; ;4\r\n", origins, "-2-4", "Empty entry in setting ALLOWEDPARTORIGINS"},
        {"RADIUSKORREKTUR: G40 G41 G42\r\n", radius, "3:G40 G41 G42", nullptr},
        {"RADIUSKORREKTUR: G40  G41\r\n", radius, "2:G40  G41", nullptr},
        {"GRAINDEFINITION: L Q\r\n", grain, "L,3", nullptr},
        {"PRODUKTIONSLISTEDATEI:\r\n", production, "Cutlist.txt", "Setting not found: PRODUKTIONSLISTEDATEI:"},
        {"PRODUKTIONSLISTEDATEI: PFormel[1+1].txt\r\n", production, "P2.txt",
         nullptr},
        {"BEGIN TOOLCHANGE-KREISTASCHE\r\nT1\r\nEND TOOLCHANGE-KREISTASCHE\r\n"
         "BEGIN TOOLCHANGE-KREISTASCHEHORIZONTAL\r\nT2\r\nEND TOOLCHANGE-KREISTASCHEHORIZONTAL\r\n",
         toolChanges, "TOOLCHANGE-KREISTASCHE|TOOLCHANGE-KREISTASCHEHORIZONTAL|",
         "Section not found: TOOLCHANGE-BOHRUNG_VERT"},
        {"FOLDERNAME: a/b/[?DICKE]\r\n", folder, "a\\b\\[?DICKE]", nullptr},
        {"NCFILENAMES: names.txt\r\n", folder, "", "Could not find NC Filename file named 'Machine\\names.txt'"},
        {"WERKZEUGE:\r\n", folder, "", "Required setting not found: WERKZEUGE:"},
    };
    for (const auto& c : cases) {
        TestTemplate tmpl;
        Load(tmpl, c.file);
        // The question is put before the log is searched, because some of the expected entries
        // arise from the question and not from the load.
        EXPECT_EQ(c.expected, c.ask(tmpl)) << c.file;
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged)) << c.file << " missing log: " << c.logged;
        }
    }
    // The default NC file names file is not reported when missing.
    TestTemplate tmpl;
    Load(tmpl, "");
    for (const auto& line : Log())
        EXPECT_EQ(std::string::npos, line.find("Could not find NC Filename")) << line;
    // Numbers outside 1 to 4 are refused and logged even here, where the template has no setting
    // that restricts the origins.
    EXPECT_FALSE(tmpl.IsPartOriginAllowed(0));
    EXPECT_TRUE(Logged("Unexpected part origin 0"));
    EXPECT_FALSE(tmpl.IsPartOriginAllowed(5));
    EXPECT_TRUE(Logged("Unexpected part origin 5"));
}

// Exports the settings, applies the same pairs back and exports again: both lists must agree, and
// state that the pairs do not carry must survive. A second part applies a short list to show what
// absent keys do.
TEST_F(NCMachineTemplateTest, HandedOutSettingsAppliedBackLeaveEverySettingAsRead)
{
    // The table has to exist before the load, or there would be no open tool table to compare
    // later.
    WriteFileBytes(NativePath::ToNative(GetCamlinkerFilePath("Machine\\tools.txt")), "ID\tDiameter\r\nT1\t5\r\n");
    TestTemplate tmpl;
    Load(tmpl, "RADIUSKORREKTUR: G40 G41 G42\r\nSEGMENTSTARTINDEX: 3\r\nEXTENSION: .nc\r\n"
               "OLD-FORMAT: X**NN.X\r\nUNERLAUBTE_ZEICHEN: ;:\r\nARBEITSINFODATEI: work.txt\r\n"
               "ZUSCHNITTSINFODATEI: cut.txt\r\nLISTSINNCCODEDIRECTORY: TRUE\r\nORDER: TOP FRONT\r\n"
               "ORDERSURFACE: BOHRUNG NUT\r\nPOSTLAUNCH: post\r\nFINALLAUNCH: final\r\nWERKZEUGE: tools.txt\r\n"
               "MINLOCHREIHE: 4\r\nPRGNR_START: 7\r\nPRGNR_FORMAT: %04d\r\nPRG_NAME: P[?PRGNR]\r\n"
               "LINE_NUMBER_START: 10\r\nLINE_NUMBER_INCREMENT: 5\r\nLINE_NUMBER_FORMAT: N%d\r\n"
               "FOLDERNAME: out\r\nPOLYVERTEXCOUNTER_START: 2\r\nPOLYVERTEXCOUNTER_INCREMENT: 3\r\n"
               "ZUSTELLUNG: 1\r\nMINKREISTASCHENDURCHMESSER: 12.5\r\n");
    NCTextPairList pairs;
    tmpl.ExportSettings(pairs);
    // The template above sets 25 settings and the export has one pair for each. Stopping here on a
    // different count keeps the lookups by index below meaningful.
    ASSERT_EQ(25u, pairs.GetCount());
    // The fourth setting is written OLD-FORMAT in the template but handed out as a switch named
    // DOS-FORMAT. Its value is "0" although a pattern was read, so the pattern and the switch are
    // separate things.
    EXPECT_EQ("DOS-FORMAT", pairs.Get(3).key.bytes());
    EXPECT_EQ("0", pairs.Get(3).value.bytes());
    EXPECT_EQ("tools.txt", pairs.Find("WERKZEUGE:").bytes());
    EXPECT_EQ("12.5", pairs.Find("MINKREISTASCHENDURCHMESSER:").bytes());

    tmpl.ApplySettings(pairs);
    NCTextPairList again;
    tmpl.ExportSettings(again);
    // Compares by position, so a setting that changes its place in the list shows up as well as
    // one that changes its value.
    for (size_t i = 0; i < pairs.GetCount(); ++i)
        EXPECT_EQ(pairs.Get(i).value.bytes(), again.Get(i).value.bytes()) << pairs.Get(i).key.bytes();
    // The pairs hold the switch but not the pattern, so applying them must leave the pattern from
    // the template in place.
    EXPECT_EQ("X**NN.X", tmpl.GetDosFormat().bytes());
    // ORDER: names two surfaces. Applying it again has to rebuild the groups, not append to them,
    // or there would be four.
    EXPECT_EQ(2, tmpl.GetSortGroups().GetCount());
    ASSERT_NE(nullptr, tmpl.GetTools());
    // The pair holds the bare name "tools.txt", yet the table is open after applying: the folder
    // comes from the template that was loaded before.
    EXPECT_TRUE(tmpl.GetTools()->IsOpen());

    // Empty values: MINLOCHREIHE: becomes 0, the "0" of ZUSTELLUNG: switches it off, DOS-FORMAT "1" sets it.
    NCTextPairList edits;
    // Just two keys are given. The rest count as empty, not as unchanged, so a caller that wants
    // to edit one setting has to pass the full exported list. Here "0" does switch ZUSTELLUNG:
    // off, unlike the same text in a template file.
    edits.Add("ZUSTELLUNG:", "0");
    edits.Add("DOS-FORMAT", "1");
    tmpl.ApplySettings(edits);
    EXPECT_EQ(0, tmpl.GetMinLochreihe());
    EXPECT_FALSE(tmpl.Zustellung());
    EXPECT_TRUE(tmpl.IsDosFormat());
    ASSERT_NE(nullptr, tmpl.GetTools());
    // The missing WERKZEUGE: key closes the table opened earlier. The tools object itself stays,
    // so callers get a pointer but must ask IsOpen().
    EXPECT_FALSE(tmpl.GetTools()->IsOpen());
}

// Uses the "not found" entries as a trace of what Load looks up: sections that are absent leave
// one entry each, in the order of the lookups.
TEST_F(NCMachineTemplateTest, LoadReadsEverySectionOnceInTableOrder)
{
    TestTemplate tmpl;
    Load(tmpl, "BEGIN PRGSTART\r\nstart\r\nEND PRGSTART\r\nBEGIN PRGEND\r\nend\r\nEND PRGEND\r\n");
    std::vector<std::string> expected;
    // The two sections present in the template leave no entry and are taken out of the
    // expectation. The rest follows in the order sections, tool changes, poly sections, then the
    // two single names at the end.
    for (const TXString& name : NCMachineTemplate::SectionTable())
        if (!name.EqualNoCase("PRGSTART") && !name.EqualNoCase("PRGEND"))
            expected.push_back("Section not found: " + name.bytes());
    for (const TXString& kind : NCMachineTemplate::ToolChangeKinds())
        expected.push_back("Section not found: TOOLCHANGE-" + kind.bytes());
    for (const TXString& name : NCMachineTemplate::PolySectionNames())
        expected.push_back("Section not found: " + name.bytes());
    expected.push_back("Section not found: POLYEXEC");
    expected.push_back("Section not found: POLYWSEXEC");
    std::vector<std::string> sections;
    // Missing settings are logged too, so entries are picked by how they begin; rfind with
    // position 0 tests just the start of the line.
    for (const auto& line : Log())
        if (line.rfind("Section not found: ", 0) == 0)
            sections.push_back(line);
    // Comparing whole vectors also catches a section that is read twice or out of turn.
    EXPECT_EQ(expected, sections);
    EXPECT_EQ("start", tmpl.GetSectionText("PRGSTART").bytes());
    // Section names are found regardless of case: the template has PRGEND.
    EXPECT_TRUE(tmpl.HasSection("prgend"));
    EXPECT_FALSE(tmpl.IsListTemplate());
}

// Block numbers from a loaded template: every occurrence takes the next number, left to right, and the
// numbers run on from one section of the program to the next.
TEST_F(NCMachineTemplateTest, BlockNumbersRunOnAcrossTheSectionsOfAProgram)
{
    TestTemplate tmpl;
    Load(tmpl, "LINE_NUMBER_START: 10\r\nLINE_NUMBER_INCREMENT: 10\r\n"
               "BEGIN PRGSTART\r\nN[?LINE_NUMBER] G90\r\nN[?LINE_NUMBER] G71\r\nEND PRGSTART\r\n"
               "BEGIN PRGEND\r\nN[?LINE_NUMBER] G0 Z50 N[?LINE_NUMBER] M30\r\nEND PRGEND\r\n");
    // The counter lives outside the replacers. Each section below gets a new HeaderFooterReplacer
    // and the numbers still continue, so a program has to begin with this call, made after the
    // template with its start and increment is loaded.
    ResetLineNumbers();
    const NCReplacerContext context;
    TXString start = tmpl.GetSectionText("PRGSTART");
    HeaderFooterReplacer(context).Replace(start);
    EXPECT_EQ("N10 G90\r\nN20 G71", start.bytes());
    TXString end = tmpl.GetSectionText("PRGEND");
    HeaderFooterReplacer(context).Replace(end);
    // Two placeholders on one line take two numbers: after 10 and 20 in the start section come 30
    // and 40.
    EXPECT_EQ("N30 G0 Z50 N40 M30", end.bytes());
    ResetLineNumbers();
    TXString again = tmpl.GetSectionText("PRGSTART");
    HeaderFooterReplacer(context).Replace(again);
    EXPECT_EQ("N10 G90\r\nN20 G71", again.bytes()) << "the next program starts again";
}

// Covers a section that is no longer supported, a template recognised as a list, and a template
// path that does not exist, both on a new object and on one that was loaded before.
TEST_F(NCMachineTemplateTest, LegacyListTemplateAndMissingPath)
{
    TestTemplate legacy;
    Load(legacy, "BEGIN WERKSTUECKRUECKSEITEFERTIGMASS\r\nx\r\nEND WERKSTUECKRUECKSEITEFERTIGMASS\r\n");
    EXPECT_TRUE(Logged("Unsupported legacy section WERKSTUECKRUECKSEITEFERTIGMASS in template. "
                       "Please contact Lindwerk support!"));

    TestTemplate list;
    Load(list, "EXTENSION: .TXT\r\nBEGIN PRGSTART\r\nl;list\r\nEND PRGSTART\r\n");
    // The template has the extension .TXT and a start section beginning with "l;". The plain start
    // section in the section order test is not taken for a list.
    EXPECT_TRUE(list.IsListTemplate());

    TestTemplate missing;
    NCExportSettings settings;
    settings.templateInfo.templateFile = GetCamlinkerFilePath("Nowhere\\none.tmpl");
    // This load bypasses the helper, which would write the file, so the log has to be cleared by
    // hand.
    NCLogger::Instance().Clear();
    missing.Load(settings);
    ASSERT_NE(nullptr, missing.GetTools());
    EXPECT_FALSE(missing.GetTools()->IsOpen());
    EXPECT_EQ("Worklist.txt", missing.GetWorkInfoFileName().bytes());
    EXPECT_EQ("Cutlist.txt", missing.GetCuttingInfoFileName().bytes());
    // With no file the production list is named "Worklist.txt", whereas a template that can be
    // read but leaves the setting empty gives "Cutlist.txt".
    EXPECT_EQ("Worklist.txt", missing.GetProductionListFileName().bytes());
    EXPECT_EQ(9, missing.GetStopCorner());
    // The log is compared as a whole: a missing file yields this one entry and no flood of missing
    // sections.
    EXPECT_EQ(std::vector<std::string>{"Setting not found: LISTSINNCCODEDIRECTORY:"}, Log());
    EXPECT_EQ("", NCTemplate::ReadToolFileName(settings.templateInfo.templateFile).bytes());

    // A template gone missing after one with a tool table leaves none of that table behind.
    WriteFileBytes(NativePath::ToNative(GetCamlinkerFilePath("Machine\\tools.txt")), "ID\tDiameter\r\nT1\t5\r\n");
    TestTemplate reloaded;
    Load(reloaded, "WERKZEUGE: tools.txt\r\n");
    ASSERT_NE(nullptr, reloaded.GetTools());
    ASSERT_TRUE(reloaded.GetTools()->IsOpen());
    // Loads the missing path into an object that holds an open table. Load has to reset the old
    // state even when there is nothing to read.
    reloaded.Load(settings);
    ASSERT_NE(nullptr, reloaded.GetTools());
    EXPECT_FALSE(reloaded.GetTools()->IsOpen());
    NCTextPairList pairs;
    reloaded.ExportSettings(pairs);
    // The file name must be gone as well. If it stayed, exporting and applying the settings would
    // bring back the tool table of the earlier template.
    EXPECT_EQ("", pairs.Find("WERKZEUGE:").bytes());
}

// ORDER: makes one group per surface, and each group looks for sections named after its surface,
// such as HEADER_TOP and FOOTER_TOP.
TEST_F(NCMachineTemplateTest, GroupsGetTheirHeadersAndFooters)
{
    TestTemplate tmpl;
    Load(tmpl, "ORDER: TOP FRONT\r\nBEGIN HEADER_TOP\r\nh\r\nEND HEADER_TOP\r\n"
               "BEGIN FOOTER_TOP\r\nf\r\nEND FOOTER_TOP\r\nWERKZEUGE:  tools.txt\r\n");
    const NCSortBySurfaceEntries& groups = tmpl.GetSortGroups();
    ASSERT_EQ(2, groups.GetCount());
    EXPECT_EQ("h", groups.GetAt(0)->GetHeader().bytes());
    EXPECT_EQ("f", groups.GetAt(0)->GetFooter().bytes());
    // A group without a section has an empty header but still knows the section name it looked
    // for. That absence is normal and, as the loop below checks, not logged.
    EXPECT_EQ("", groups.GetAt(1)->GetHeader().bytes());
    EXPECT_EQ("HEADER_FRONT", groups.GetAt(1)->GetHeaderSectionName().bytes());
    for (const auto& line : Log())
        EXPECT_EQ(std::string::npos, line.find("_FRONT")) << line;
    // Reads the name straight from the template file, without a loaded template, and drops both
    // blanks after the colon.
    EXPECT_EQ("tools.txt", NCTemplate::ReadToolFileName(GetCamlinkerFilePath("Machine\\t.tmpl")).bytes());

    NCSortBySurfaceEntries copy;
    // The headers travel with the groups into the caller's list, so the list can be used without
    // going back to the template for them.
    tmpl.FillSurfaceOrder(copy);
    ASSERT_EQ(2, copy.GetCount());
    EXPECT_EQ("h", copy.GetAt(0)->GetHeader().bytes());
}

TEST_F(NCMachineTemplateTest, OutputMarkersAndLineBreaks)
{
    // Message markers are cut out and logged; one without an end marker runs to the end of the
    // text. NOBREAK joins its line to the next, but one line end uses up one marker, so of two in
    // a row the first stays as text. SUPPRESSLINE drops its whole line, and a line that held
    // nothing but a message is not written either. Markers are case-sensitive, and unknown or
    // stray ones stay. CRLF, CR and LF each end a line, so "\n\r" counts as two ends, and written
    // lines end in CRLF.
    const struct {
        const char* text;
        const char* written;
        const char* logged;
    } cases[] = {
        {"A [!ERROR]M[!ENDERROR]", "A \r\n", "Error message in template: M"},
        {"[!WARNING]w[!ENDWARNING]", "", "Warning message in template: w"},
        {"A[!ERROR]e1[!ENDERROR]B[!WARNING]w1", "AB\r\n", "Warning message in template: w1"},
        {"A[!NOBREAK]\r\nB\r\n", "AB\r\n", nullptr},
        {"A[!NOBREAK][!NOBREAK]\r\n", "A[!NOBREAK]", nullptr},
        {"G1 [!SUPPRESSLINE]\r\nB", "B\r\n", nullptr},
        {"[!ERROR]e[!ENDERROR][!SUPPRESSLINE]", "", "Error message in template: e"},
        {"a [!error]x", "a [!error]x\r\n", nullptr},
        {"A[!ENDERROR][!ERROR]tail", "A[!ENDERROR]\r\n", "Error message in template: tail"},
        {"A\r\n\r\nB\r\n", "A\r\n\r\nB\r\n", nullptr},
        {"A\n\rB", "A\r\n\r\nB\r\n", nullptr},
        {"A\rB\r", "A\r\nB\r\n", nullptr},
        {"x [! y\n\n", "x [! y\r\n\r\n", nullptr},
        {"", "", nullptr},
    };
    for (const auto& c : cases) {
        // The log is emptied per case because, unlike in the settings table, a null here demands
        // that nothing was logged.
        NCLogger::Instance().Clear();
        TXString out;
        NCBearbeitungOutput::WriteLines(c.text, out);
        EXPECT_EQ(c.written, out.bytes()) << c.text;
        if (c.logged)
            EXPECT_TRUE(Logged(c.logged)) << c.text;
        else
            EXPECT_EQ(0, NCLogger::Instance().GetCount()) << c.text;
    }
}

// The flags filter the parts collected in an output by their kind. A kind set on the output as a
// whole does not filter it.
TEST_F(NCMachineTemplateTest, OutputKindFilterAndFile)
{
    RoutingOutputFlags flags;
    flags.Set(RoutingOutputFlags::kVerticalDrilling, false);
    NCBearbeitungOutput two;
    two.AddText("V");
    // Gives its kind to the text added just before, so the order of the two calls matters. Kind 1
    // is the one switched off above, and "V" is left out.
    two.AddTextKind(1);
    two.AddText("H");
    two.AddTextKind(2);
    TXString out;
    two.AppendTo(out, flags, nullptr, -1, nullptr);
    EXPECT_EQ("H\r\n", out.bytes());

    NCBearbeitungOutput single("V");
    single.SetKind(1);
    EXPECT_EQ(0, NCBearbeitungOutput().GetKind());
    out = TXString();
    // The same text with the same kind is written in spite of the flag, because it was given to
    // the constructor and marked with SetKind. AppendTo adds to its target, hence the emptied
    // string before it.
    single.AppendTo(out, flags, nullptr, -1, nullptr);
    EXPECT_EQ("V\r\n", out.bytes());

    const TXString path = NativePath::FromNative((userDir() / "out.nc").string());
    {
        WinFile file(path, kFileWrite | kFileCreate);
        EXPECT_TRUE(single.Write(file, flags, nullptr, -1, nullptr));
    }
    WinFile closed;
    // A file that was never opened makes Write return false, so the caller can tell that nothing
    // reached the disk.
    EXPECT_FALSE(single.Write(closed, flags, nullptr, -1, nullptr));
}

// Knows one kind placeholder, as the replacers of the machining kinds do.
class LengthReplacer : public NCVariableReplacer {
public:
    using NCVariableReplacer::NCVariableReplacer;
    // The fixed value 2 gives the loop test a bound that is known only through this override: "1
    // TO [?LAENGE]" has to come out as two passes.
    void ReplaceKindPlaceholders(TXString& text) override { ReplaceWithNumber(text, "[?LAENGE]", 2); }
};

TEST_F(NCMachineTemplateTest, ValuesVersionAndJobData)
{
    // Rounding goes to the nearest hundredth with halves going up, towards positive infinity:
    // 0.125 becomes 12.5 + 0.5 = 13 hundredths, "0.13", but -2.125 becomes -212.5 + 0.5 = -212,
    // "-2.12". Values that round to zero lose their sign, so -0.004 gives "0.00", while -0.006
    // rounds down to "-0.01".
    const struct {
        double value;
        const char* text;
    } numbers[] = {{2.5, "2.50"},       {0.125, "0.13"},  {-2.125, "-2.12"},  {11.999, "12.00"},
                   {0, "0.00"},         {-0.0, "0.00"},   {-0.004, "0.00"},   {-0.006, "-0.01"},
                   {0.05, "0.05"},      {-7, "-7.00"},    {1234.5, "1234.50"}, {1e12, "1000000000000.00"},
                   {-98765.4321, "-98765.43"}};
    for (const auto& n : numbers) {
        // The placeholder stands twice to show that all its occurrences are replaced, not just the
        // first.
        TXString text = "X[?V]Y[?V]";
        ReplaceWithNumber(text, "[?V]", n.value);
        EXPECT_EQ(std::string("X") + n.text + "Y" + n.text, text.bytes()) << n.value;
    }
    // Every value gets the text that "%.2f" gives its rounded value, the very large and the non-finite too.
    const auto printed = [](double value) {
        // The plain calculation that TwoDecimals has to match. Any faster way of writing a number
        // must give the same text, including how infinities and not-a-number are printed.
        const double rounded = std::floor(value * 100 + 0.5) / 100;
        // The largest finite double has 309 digits before the point, so 400 characters hold any
        // value with sign and decimals.
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.2f", rounded == 0 ? 0.0 : rounded);
        return std::string(buffer);
    };
    // Starts with large and non-finite values. The loops add a fine sweep from about -274 to 274,
    // powers of eight up to 2 to the 117th, and close neighbours of large values. One of these is
    // 9.007199254740992e13: its hundredths are 2 to the 53rd, beyond which a double no longer
    // holds every whole number.
    std::vector<double> values = {1e13 + 0.125, -9.99e14 / 100, 1e15 / 100, 1e17, -3e20,
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (int i = -20000; i <= 20000; ++i)
        values.push_back(i * 0.0137 - 0.005);
    for (int i = 0; i < 40; ++i)
        values.push_back(std::ldexp(1.2345, i * 3));
    // Around the largest values written from their hundredths.
    for (const double near : {4e13, -4e13, 4.5e13, 9.007199254740992e13})
        for (int i = -50; i <= 50; ++i)
            values.push_back(near + i * 0.00390625 + 0.001);
    for (const double v : values)
        EXPECT_EQ(printed(v), TwoDecimals(v).bytes()) << v;
    TXString text = "[?V] [?v]";
    // The inserted text contains the placeholder itself. The search goes on behind what was
    // inserted, or this would never end. The lower-case form is a different placeholder and stays.
    ReplaceWithText(text, "[?V]", "[?V][?V]");
    EXPECT_EQ("[?V][?V] [?v]", text.bytes());
    // The number is cut to 16 bits: 70000 - 65536 = 4464. The assignment inside the call yields
    // text itself, so the replacement works on the variable and not on a copy.
    ReplaceWithInteger(text = "[?I]", "[?I]", 70000);
    EXPECT_EQ("4464", text.bytes());
    // With an empty value the placeholder stays in the text, so a later replacement can still fill
    // it.
    ReplaceWithTextIfNotEmpty(text = "[?E]", "[?E]", "");
    EXPECT_EQ("[?E]", text.bytes());

    TXString version = "[?MAJORVERSION].[?MINORVERSION]";
    ReplaceDateAndVersion(version);
    EXPECT_EQ("2012.1", version.bytes());

    JobData record;
    record.Clear();
    record.SetProjectID("P-17");
    // ReplaceJobData is not given the record. It reads the document, so the data must be saved
    // there first.
    SaveJobDataToDocument(false, record, JobPositionen());
    TXString job = "[?AUFTRAG]/[?AUFTRAG_POSITION]";
    // An empty order argument means the project ID of the document is used; the call below shows
    // that a given order wins over it. The position name is written although the document has no
    // positions.
    ReplaceJobData(job, "", "Pos 1");
    EXPECT_EQ("P-17/Pos 1", job.bytes());
    ReplaceJobData(job = "[?AUFTRAG]", "Order", "");
    EXPECT_EQ("Order", job.bytes());
}

// Every job-data placeholder takes its own field of the document's job data, and the position placeholders the
// position of the workpiece's name (its quantity without the blanks around it).
TEST_F(NCMachineTemplateTest, EveryJobDataPlaceholderTakesItsOwnField)
{
    // The fields all get different values, so a placeholder tied to the wrong field cannot pass by
    // chance.
    JobData record;
    record.Clear();
    record.SetProjectID("P-17");
    record.SetProjectCommission("Comm");
    record.SetProjectConstruction("Build");
    record.SetAdministrator("Admin");
    record.SetDeliveryDate("01.02.");
    record.SetDeliveryWeek("7");
    record.SetDeliveryYear("2027");
    record.SetCustomerNumber("C9");
    record.SetCompany("Firm");
    record.SetTitle("Mrs");
    record.SetFirstName("Ann");
    record.SetLastName("Lee");
    record.SetPostalCode("12345");
    record.SetCity("Town");
    record.SetStreetName("Road 1");
    JobPositionen positions;
    // The second position is there to show that the lookup goes by name. The blanks around the
    // first quantity must not reach the output.
    for (const auto& p : {std::make_pair("Pos 1", " 3 "), std::make_pair("Pos 2", "5")}) {
        JobPosition position;
        position.SetNumber(p.first);
        position.SetDescription((std::string("Kitchen ") + p.first).c_str());
        position.SetQuantity(p.second);
        positions.Append(position);
    }
    SaveJobDataToDocument(false, record, positions);
    const struct {
        const char* placeholder;
        const char* value;
    } cases[] = {{"[?AUFTRAG]", "P-17"},
                 {"[?AUFTRAG_KOMMISSION]", "Comm"},
                 {"[?AUFTRAG_BAUVORHABEN]", "Build"},
                 {"[?AUFTRAG_SACHBEARBEITER]", "Admin"},
                 {"[?AUFTRAG_FIXTERMIN]", "01.02."},
                 {"[?AUFTRAG_LIEFERKW]", "7"},
                 {"[?AUFTRAG_LIEFERJAHR]", "2027"},
                 {"[?AUFTRAG_KUNDENR]", "C9"},
                 {"[?AUFTRAG_FIRMA]", "Firm"},
                 {"[?AUFTRAG_ANREDE]", "Mrs"},
                 {"[?AUFTRAG_VORNAME]", "Ann"},
                 {"[?AUFTRAG_NACHNAME]", "Lee"},
                 {"[?AUFTRAG_PLZ]", "12345"},
                 {"[?AUFTRAG_ORT]", "Town"},
                 {"[?AUFTRAG_STRASSE]", "Road 1"},
                 {"[?AUFTRAG_POSITION]", "Pos 1"},
                 {"[?AUFTRAG_POSITION_ANZAHL]", "3"},
                 {"[?AUFTRAG_POSITION_BEZEICHNUNG]", "Kitchen Pos 1"}};
    for (const auto& c : cases) {
        // The angle brackets make a stray blank at either end of the value visible.
        TXString text = std::string("<") + c.placeholder + ">";
        ReplaceJobData(text, "", "Pos 1");
        EXPECT_EQ(std::string("<") + c.value + ">", text.bytes()) << c.placeholder;
    }
}

// Loops are expanded in the text before it is output. One that cannot run is left as it stands and
// logged once, so the fault can be seen in the program.
TEST_F(NCMachineTemplateTest, LoopsAndTheirErrors)
{
    NCReplacerContext context;
    // Bounds that run the wrong way, as in 5 TO 1, are no error: the loop disappears and nothing
    // is logged. A step of 0, a negative step with TO and a loop of a million passes are refused.
    // In the last case the good loop before the bad one is still expanded. Counters print without
    // needless decimals: 0, 0.5, 1.
    const struct {
        const char* text;
        const char* expanded;
        bool logged;
    } cases[] = {
        {"a[FOR i = 1 TO 3 DO]<[?i]>[ENDFOR i]b", "a<1><2><3>b", false},
        {"[FOR i = 3 DOWNTO 1 DO]<[?i]>[ENDFOR i]", "<3><2><1>", false},
        {"[FOR i = 0 TO 1 STEP 0.5 DO]<[?i]>[ENDFOR i]", "<0><0.5><1>", false},
        {"[FOR i = 1 TO [?LAENGE] DO]<[?i]>[ENDFOR i]", "<1><2>", false},
        {"[FOR i = 5 TO 1 DO]<[?i]>[ENDFOR i]x", "x", false},
        {"[FOR i = 1 TO 3 STEP 0 DO]<[?i]>[ENDFOR i]", "[FOR i = 1 TO 3 STEP 0 DO]<[?i]>[ENDFOR i]", true},
        {"[FOR i = 1 TO 3 STEP -1 DO]<[?i]>[ENDFOR i]", "[FOR i = 1 TO 3 STEP -1 DO]<[?i]>[ENDFOR i]", true},
        {"[FOR i = 0 TO 1000000 DO]<[?i]>[ENDFOR i]", "[FOR i = 0 TO 1000000 DO]<[?i]>[ENDFOR i]", true},
        {"[FOR i = 1 TO 2 DO]<[?i]>[ENDFOR i]x[FOR j = 1 TO 3 STEP 0 DO]<[?j]>[ENDFOR j]y",
         "<1><2>x[FOR j = 1 TO 3 STEP 0 DO]<[?j]>[ENDFOR j]y", true},
    };
    for (const auto& c : cases) {
        // The number of entries is compared exactly, so entries from the case before must be gone.
        NCLogger::Instance().Clear();
        TXString text = c.text;
        LengthReplacer(context).Replace(text);
        EXPECT_EQ(c.expanded, text.bytes()) << c.text;
        EXPECT_EQ(c.logged ? 1 : 0, NCLogger::Instance().GetCount()) << c.text;
    }
    // Near 1e17 v + step == v: the loop ends after its 161 passes (the bounds straight and as formulas).
    for (const char* huge : {"[FOR i = 100000000000000000 TO 100000000000000160 STEP 1 DO]x[ENDFOR i]",
                             "[FOR i = Formel[100000000000000000] TO Formel[100000000000000000+160] DO]x[ENDFOR i]",
                             "[FOR i = 100000000000000160 DOWNTO 100000000000000000 DO]x[ENDFOR i]"}) {
        TXString text = huge;
        LengthReplacer(context).Replace(text);
        // Doubles near 1e17 lie 16 apart, so adding 1 gives the same value again and a loop that
        // waits for its counter to pass the bound would never finish. The number of passes has to
        // come from the bounds: 160 / 1 + 1 = 161.
        EXPECT_EQ(std::string(161, 'x'), text.bytes()) << huge;
    }
}

TEST_F(NCMachineTemplateTest, ExportFormatGroupFiles)
{
    // A BEGIN inside an open block closes that block with a log entry and starts the next; an open
    // block at the end of the file is kept and logged too. Keywords ignore case and outer blanks.
    // Values split at the first colon, so "C:\x.exp" stays whole, while "Template b.exp" without a
    // colon changes nothing. The unknown key Colour is passed over silently.
    const std::string file = "# comment\r\nBEGIN EXPORT\r\nTemplate:a.exp\r\nbegin export \r\nTemplate:C:\\x.exp\r\n"
                             "Output: D:\\Lists\\work.txt \r\nCategory: CUTTING LIST\r\nFittings: TRUE\r\n"
                             "Template b.exp\r\nEND EXPORT\r\nBEGIN EXPORT\r\nCategory: lists\r\nFittings: yes\r\n"
                             "Colour: red\r\nEND EXPORT\r\nEND EXPORT\r\nstray\r\nBEGIN EXPORT\r\nTemplate:z.exp";
    const auto path = userDir() / "f.efgroup";
    WriteFileBytes(path, file);
    NCExportFormatList list;
    NCLogger::Instance().Clear();
    NCEFProcessListFile reader(NativePath::FromNative(path.string()), list);
    // False means that something was logged, not that nothing was read: the four entries below are
    // in the list all the same.
    EXPECT_FALSE(reader.Read());
    ASSERT_EQ(4u, list.GetCount());
    EXPECT_EQ("a.exp", list.Get(0).templatePath.bytes());
    EXPECT_EQ("C:\\x.exp", list.Get(1).templatePath.bytes());
    EXPECT_EQ("D:\\Lists\\work.txt", list.Get(1).output.bytes());
    EXPECT_EQ(1, list.Get(1).category.GetValue());
    EXPECT_TRUE(list.Get(1).fittings);
    // An unknown category is logged and falls back to 0, and "yes" does not count as true. The
    // entry itself is kept and stays active.
    EXPECT_EQ(0, list.Get(2).category.GetValue());
    EXPECT_FALSE(list.Get(2).fittings);
    EXPECT_TRUE(list.Get(2).active);
    EXPECT_EQ("z.exp", list.Get(3).templatePath.bytes());
    // The order of the entries follows the file. The first and last have the same text but
    // different causes: a BEGIN inside an open block, and the end of the file.
    EXPECT_EQ((std::vector<std::string>{"\"END EXPORT\" is missing.", "EFGROUP: cannot recognize category 'lists'",
                                        "\"END EXPORT\" misses the corresponding \"BEGIN EXPORT\".",
                                        "Data occured without a \"BEGIN EXPORT\".", "\"END EXPORT\" is missing."}),
              Log());

    NCExportFormatList copy = list;
    EXPECT_EQ("Cutting List", copy.Get(1).category.GetDisplayText().bytes());
    // Lines can be parsed without a file and are appended to the list passed in. The copy grows
    // from 4 to 5 entries, and the original keeping 4 shows that the two share nothing.
    EXPECT_TRUE(NCEFProcessListFile::ParseExportFormatLines(
        TXStringArray{"BEGIN EXPORT", "Template:s.exp", "END EXPORT"}, copy));
    EXPECT_EQ(5u, copy.GetCount());
    EXPECT_EQ(4u, list.GetCount());

    NCLogger::Instance().Clear();
    NCEFProcessListFile missing(NativePath::FromNative((userDir() / "none.efgroup").string()), list);
    EXPECT_FALSE(missing.Read());
    EXPECT_EQ(std::vector<std::string>{"Could not open .efgroup file."}, Log());
}

// Checks the defaults when there is no file, then a save and reload, then how odd precision texts
// are brought to a usable value.
TEST_F(NCMachineTemplateTest, RoutingOutputPreferencesAndPrecisions)
{
    const TXString path = NativePath::FromNative((userDir() / "RoutingOutput.txt").string());
    RoutingOutputPreferences none;
    DialogPreferencesReader missing;
    // Nothing has been written to this path yet. Reading must then leave all flags on and both
    // precisions at 0.001.
    missing.Open(path);
    none.Read(missing);
    for (int i = 0; i < RoutingOutputFlags::kCount; ++i)
        EXPECT_TRUE(none.flags.IsOn(i)) << i;
    EXPECT_DOUBLE_EQ(0.001, none.polyLinePrecision.GetValue());
    EXPECT_DOUBLE_EQ(0.001, none.toolPrecision.GetValue());

    RoutingOutputPreferences saved;
    saved.flags.Set(RoutingOutputFlags::kRectangularPocket, false);
    saved.toolPrecision.SetValue(0.01);
    {
        DialogPreferencesWriter writer;
        ASSERT_EQ(0, writer.Open(path));
        saved.Write(writer);
        // The writer is closed, and its block left, before the same file is opened for reading, so
        // the reader finds the complete text.
        writer.Close();
    }
    RoutingOutputPreferences read;
    DialogPreferencesReader reader;
    reader.Open(path);
    read.Read(reader);
    // One flag was switched off before saving, so a shift by one between writing and reading would
    // show up here.
    for (int i = 0; i < RoutingOutputFlags::kCount; ++i)
        EXPECT_EQ(i != RoutingOutputFlags::kRectangularPocket, read.flags.IsOn(i)) << i;
    EXPECT_DOUBLE_EQ(0.01, read.toolPrecision.GetValue());

    // A value between two steps drops to the lower one: 0.005 gives 0.001 and 5 gives 1. A value
    // that is too small is raised, 1E-12 to 0.000000001. Text that is no number, and the texts
    // "nan" and "inf", which number parsers may accept, end at the default 0.001.
    const struct {
        const char* text;
        double selected;
    } precisions[] = {{"0.005", 0.001}, {"5", 1}, {"1E-12", 0.000000001}, {"nan", 0.001}, {"inf", 0.001},
                      {"abc", 0.001}};
    for (const auto& p : precisions) {
        {
            DialogPreferencesWriter writer;
            ASSERT_EQ(0, writer.Open(path));
            // Writes the text directly instead of going through RoutingOutputPreferences, since a
            // precision object could not hold values such as "abc".
            writer.SetText("PolyLinePrecision", p.text);
            writer.Close();
        }
        RoutingOutputPreferences prefs;
        DialogPreferencesReader r;
        r.Open(path);
        prefs.Read(r);
        EXPECT_DOUBLE_EQ(p.selected, prefs.polyLinePrecision.GetValue()) << p.text;
    }
}

} // namespace
