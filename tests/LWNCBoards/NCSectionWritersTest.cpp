// The template's section writers and the placeholder replacers of the kinds: which section a machining
// is written through, what the replacers put in, the polylines' passes and vertex counters, and the
// workpiece sections with their outline program.

#include "SingletonsFixture.h"

#include <initializer_list>
#include <cstdlib>
#include <fstream>
#include <map>
#include <new>
#include <sstream>

#include "NCLogLines.h"
#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/machinings/NCBearbeitungsTypSorter.h"
#include "LWNCBoards/machinings/NCBohrBearbeitung.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/programs/NCKindReplacers.h"
#include "LWNCBoards/machinings/NCPositionsrahmen.h"
#include "LWNCBoards/machinings/NCLinienWerkzeuge.h"
#include "LWNCBoards/machinings/NCLochreihe.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "LWNCBoards/machinings/NCNutFalzBase.h"
#include "LWNCBoards/machinings/NCPolyLine.h"
#include "LWNCBoards/machinings/NCSchraegeBohrung.h"
#include "LWNCBoards/machinings/NCFase.h"
#include "LWNCBoards/machinings/NCGehrung.h"
#include "LWNCBoards/machinings/NCHorizontalNut.h"
#include "LWNCBoards/machinings/NCRechtecktasche.h"
#include "LWNCBoards/machinings/NCSaegen.h"
#include "LWNCBoards/machinings/NCTopf.h"
#include "LWNCBoards/export/NCTextPair.h"
#include "LWNCBoards/export/NCWerkzeugIDFile.h"
#include "LWNCBoards/programs/NCWorkpieceOutputs.h"
#include "NCAllKindsBoard.h"
#include "NCTestBoards.h"
#include "HostFixture.h"
#include "core/files/ProgramFolders.h"
#include "core/files/WinFile.h"
#include "sdk/NativePath.h"

namespace {

using Sections = std::map<std::string, std::string>;

// Wraps a body in the template's BEGIN and END lines, each closed with CRLF. Section("NUT", "x")
// gives "BEGIN NUT", "x" and "END NUT" on three lines. The break after the body is added here, so
// a body that ends in its own CRLF would gain an empty last line.
std::string Section(const std::string& name, const std::string& body)
{
    return "BEGIN " + name + "\r\n" + body + "\r\nEND " + name + "\r\n";
}

// Each test loads a small template text written for it, calls one writer or replacer and compares
// the text and the log lines with literals. The logger is one shared instance, so what a test
// reads from it depends on the last Clear, which Load does at its end and many loops repeat for
// each case.
class NCSectionWritersTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first and the program folders are set up on top of it; TearDown
        // undoes the two in the opposite order. Load asks GetCamlinkerFilePath for its paths, so
        // the folders have to be set up before a test body runs.
        SingletonsFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        SingletonsFixture::TearDown();
    }
    // The template with the settings and sections given, and a tool table with vertical and horizontal
    // drills of 8 mm; the log starts empty.
    static constexpr const char* kTools = "ID\tDiameter\tValue\tType\r\nT8\t8\tV8\tV\r\nH8\t8\tH8\tH\r\nP5\t5\tP5\tB\r\n";
    // Writes the tool table and the template to disk and loads them through the ordinary export
    // settings. The settings text stands directly before the first BEGIN, so each setting line
    // must bring its own CRLF, as in "MINLOCHREIHE: 4\r\n", or it would run into the section's
    // first line. Sections is a std::map: the sections land in the file in the order of their
    // names, not in the order a test lists them.
    void Load(NCMachineTemplate& tmpl, const std::string& settings, const Sections& sections = {},
              const std::string& tools = kTools)
    {
        WriteFileBytes(NativePath::ToNative(GetCamlinkerFilePath("Machine\\tools.txt")), tools);
        // The table's name is the first setting in the text, so a template loaded here is tied to
        // the tools.txt written just above, and a test that passes its own table has its tools
        // looked up in that one.
        std::string text = "WERKZEUGE: tools.txt\r\n" + settings;
        for (const auto& s : sections)
            text += Section(s.first, s.second);
        const TXString path = GetCamlinkerFilePath("Machine\\t.tmpl");
        WriteFileBytes(NativePath::ToNative(path), text);
        NCExportSettings export_;
        export_.templateInfo.templateFile = path;
        export_.templateInfo.SetSubfolders("Machine");
        tmpl.Load(export_);
        // Cleared last, so that whatever loading logged does not count. Tests that take the first
        // "Section" line or expect no line at all rely on starting from here.
        NCLogger::Instance().Clear();
    }
    static std::vector<std::string> Log(const std::string& prefix = "") { return NCLogLines(prefix); }
    // Compares whole lines: a text that is just part of a logged line does not count as found.
    // Tests that know only part of a message use Log with a prefix and search the line themselves.
    static bool Logged(const std::string& text)
    {
        for (const auto& line : Log())
            if (line == text)
                return true;
        return false;
    }
    // Joins the texts of an output with "|", so the expected strings show how many texts were
    // written as well as what they say: two passes of a contour read "a|b", while the lines inside
    // one text keep their CRLF. An output without texts gives the empty string, and so does one
    // holding a single empty text; tests that need the difference check the writer's return value
    // too.
    static std::string Joined(const NCBearbeitungOutput& out)
    {
        std::string text;
        for (int16_t i = 0; i < out.GetTextCount(); ++i)
            text += (i ? "|" : "") + out.GetText(i).bytes();
        return text;
    }
    // Turns a chain of points into straight segments, each point ending one and starting the next,
    // so n points give n - 1 segments: (0,0), (50,0), (50,30) become two. No point or a single one
    // gives an empty list. The chain is not closed by itself; for a closed contour the first point
    // has to be repeated at the end.
    static NCPolyLineSegmentList Segments(std::initializer_list<WorldPt> points)
    {
        NCPolyLineSegmentList list;
        // Points into the initializer list's own array, which lives for the whole call, so
        // remembering an address across the rounds of the loop is sound.
        const WorldPt* previous = nullptr;
        for (const WorldPt& p : points) {
            if (previous)
                list.Append(NCPolyLineSegment(*previous, p));
            previous = &p;
        }
        return list;
    }
};

// ---- workpiece sections ----

TEST_F(NCSectionWritersTest, OutlineProgramAndDefinitionsInTheWorkpieceSection)
{
    auto board = TestBoard();
    // The first three cases have no outline to write. The placeholder's line then goes together
    // with its line break, so "A", placeholder, "B" closes up to "A", "B"; standing first in the
    // section, with no line before it, the outline placeholder stays in the text. The last case
    // asks for an outline of a board that has none of its own and gets the rectangle.
    const struct {
        const char* setting;
        const char* section;
        const char* expected;
    } cases[] = {
        {"", "A [?X]\r\n[?POLYWSEXEC]\r\nB", "A 600.00\r\nB"},
        {"", "[?POLYWSEXEC]\r\nB", "[?POLYWSEXEC]\r\nB"},
        {"", "A\r\n[?POLYDEFINITIONS]\r\nB", "A\r\nB"},
        {"CREATEPOLYGONFORRECTANGULARWS: 1\r\n", "A\r\n[?POLYWSEXEC]",
         "A\r\nFIRST 600.00\r\nBODY 600.00\r\nBODY 0.00\r\nLAST 0.00"},
    };
    // The rectangle of the 600 mm board has four sides, whose end points lie at X 600, 600, 0 and
    // 0. The first goes through POLYFIRST, the two middle ones through POLYBODY and the last
    // through POLYLAST, which is the "FIRST 600.00 ... LAST 0.00" expected.
    for (const auto& c : cases) {
        // The segment texts show the end point of each segment.
        NCMachineTemplate tmpl;
        // A position such as POLYFIRST needs its straight text and both arc texts before it is
        // used, hence the "x" entries. A rectangle has no arcs, so an "x" in the result would show
        // that a straight segment took an arc's text.
        Load(tmpl, c.setting,
             {{"WERKSTUECK", c.section}, {"POLYFIRST", "FIRST [?XEND]"}, {"POLYFIRSTCLOCKWISE", "x"},
              {"POLYFIRSTCOUNTERCLOCKWISE", "x"}, {"POLYBODY", "BODY [?XEND]"}, {"POLYBODYCLOCKWISE", "x"},
              {"POLYBODYCOUNTERCLOCKWISE", "x"}, {"POLYLAST", "LAST [?XEND]"}, {"POLYLASTCLOCKWISE", "x"},
              {"POLYLASTCOUNTERCLOCKWISE", "x"}});
        auto out = tmpl.WriteWerkstueck(*board, nullptr, nullptr, TXString());
        ASSERT_TRUE(out) << c.section;
        EXPECT_EQ(c.expected, out->GetFirstText().bytes()) << c.section;
    }
}

TEST_F(NCSectionWritersTest, BackSideFallsBackToTheWorkpieceSection)
{
    auto board = TestBoard();
    NCMachineTemplate tmpl;
    Load(tmpl, "", {{"WERKSTUECK", "plain"}});
    // The template has no back side section. The log shows the fallback nested in the first
    // attempt: the back side starts, is reported as required, the plain section starts and ends,
    // and then the back side ends. The writer still succeeds, since the plain section supplied the
    // text.
    auto out = tmpl.WriteWerkstueckRueckseite(*board, nullptr, nullptr, TXString());
    ASSERT_TRUE(out);
    EXPECT_EQ("plain", out->GetFirstText().bytes());
    EXPECT_EQ((std::vector<std::string>{"Section Start: WERKSTUECKRUECKSEITE", "Section required: WERKSTUECKRUECKSEITE",
                                        "Section Start: WERKSTUECK", "Section End: WERKSTUECK",
                                        "Section End: WERKSTUECKRUECKSEITE"}),
              Log("Section "));
    // Emptied so that the check below can be met only by the formatting writer. That one has no
    // section to fall back to: it returns no output and names the section it needed.
    NCLogger::Instance().Clear();
    EXPECT_FALSE(tmpl.WriteFormatierung(*board, nullptr, nullptr));
    EXPECT_TRUE(Logged("Section required: FORMATIERUNG"));
}

// The definitions placeholder is looked for when the template has polygon definition sections, and
// its absence is a warning, not a failure: both writers below return an output. The format writer
// goes first, while the log has no "Variable" line yet, so the empty check belongs to it alone.
TEST_F(NCSectionWritersTest, OnlyTheTestingWritersMissTheDefinitionsPlaceholder)
{
    auto board = TestBoard();
    NCMachineTemplate tmpl;
    Load(tmpl, "",
         {{"WERKSTUECK", "w"}, {"WERKSTUECKFORMAT", "f"}, {"POLYDEFBODY", "b"}, {"POLYDEFBODYCLOCKWISE", "b"},
          {"POLYDEFBODYCOUNTERCLOCKWISE", "b"}});
    // A precondition of the test: without the three POLYDEFBODY texts the template would count as
    // having no definitions, and neither writer would have a reason to log the placeholder.
    ASSERT_TRUE(tmpl.HasPolyDefSections());
    EXPECT_TRUE(tmpl.WriteWerkstueckFormat(*board, nullptr, nullptr, TXString()));
    EXPECT_TRUE(Log("Variable").empty());
    EXPECT_TRUE(tmpl.WriteWerkstueck(*board, nullptr, nullptr, TXString()));
    EXPECT_EQ((std::vector<std::string>{"Variable '[?POLYDEFINITIONS]' not found in section 'WERKSTUECK'"}),
              Log("Variable"));
}

// ---- drillings ----

TEST_F(NCSectionWritersTest, VerticalDrillingsAndPocketRouting)
{
    NCMachineTemplate tmpl;
    // The tool table has a vertical drill of 8 mm alone, and holes without a drill are routed from
    // 20 mm up. That gives the three outcomes below: 8 is drilled, 35 becomes a circular pocket,
    // and 12 has no drill and is under the minimum, so nothing is written and the writer returns
    // false.
    Load(tmpl, "MINKREISTASCHENDURCHMESSER: 20\r\n",
         {{"BOHRUNG_VERT", "V[?D] [?WERKZEUG_ID] [?TIEF]"}, {"KREISTASCHE", "P[?D] [?WERKZEUG_ID][?TOOLID]"}});
    auto board = TestBoard();
    // The written tool name "V8" is the table's Value column, not its ID "T8". For the pocket no
    // drill was found: [?TOOLID] is emptied, while [?WERKZEUG_ID] is left standing in the text,
    // which is why "P35.00 [?WERKZEUG_ID]" is the right result.
    const struct {
        double diameter;
        const char* expected;
    } cases[] = {{8, "V8.00 V8 13.00"}, {35, "P35.00 [?WERKZEUG_ID]"}, {12, ""}};
    for (const auto& c : cases) {
        NCLogger::Instance().Clear();
        NCVertikaleBohrung drilling(10, 20, c.diameter, 13, "u", 0, 0, "", false, "");
        drilling.SetWorkpiece(board.get());
        NCBearbeitungOutput out;
        EXPECT_EQ(*c.expected != 0, tmpl.WriteVerticalDrilling(drilling, nullptr, out));
        EXPECT_EQ(c.expected, Joined(out)) << c.diameter;
        // The drilling section's start is logged first whatever comes of it, even for the
        // diameters that end up as a pocket or as nothing. A reader of the log therefore finds
        // each hole under BOHRUNG_VERT with its diameter.
        EXPECT_EQ(TXString::Formatted("Section Start: BOHRUNG_VERT %.2f", c.diameter).bytes(), Log("Section").front());
    }
    // The loop clears the log at the start of each round, so this sees the lines of the last case
    // only. It works because 12 mm stands last in the table; a case added behind it would have to
    // move this check into the loop.
    EXPECT_TRUE(Logged("Pocket routing - Minimal pocket diameter is 20.000000 - Tried to use 12.000000"));

    // A through drilling writes the board's thickness and falls back to the plain section.
    NCVertikaleBohrung through(10, 20, 8, 19, "u", 0, 0, "", false, "");
    through.SetWorkpiece(board.get());
    NCBearbeitungOutput out;
    EXPECT_TRUE(tmpl.WriteThroughDrilling(through, nullptr, out));
    EXPECT_EQ("V8.00 V8 19.00", Joined(out));
}

// The sample router routes what its drills cannot make: a hole wider than its drills with its 10 mm cutter
// (through, too), a pin at an angle with its angle head, an edge groove with its saw. A hole narrower than
// its smallest pocket and without a drill is still left out and named.
// A template of the sample installation (its folder under data/, its name without ".tmpl"), loaded with
// its tool table and variables from a folder "Router".
void LoadSampleTemplate(NCMachineTemplate& tmpl, const std::string& folder, const std::string& name)
{
    const std::filesystem::path sample = SourceDir() / "data" / folder;
    const TXString path = GetCamlinkerFilePath(TXString("Router\\" + name + ".tmpl"));
    WriteFileBytes(NativePath::ToNative(path), ReadFileBytes(sample / (name + ".tmpl")));
    // Either table may be absent from a sample folder; it is then skipped, where reading it
    // unconditionally would ask for a file that is not there.
    for (const char* part : {"Tools", "Variables"})
        if (std::filesystem::exists(sample / part / (name + ".txt")))
            WriteFileBytes(NativePath::ToNative(GetCamlinkerFilePath(TXString("Router\\" + std::string(part) + "\\" + name + ".txt"))),
                           ReadFileBytes(sample / part / (name + ".txt")));
    NCExportSettings settings;
    settings.templateInfo.templateFile = path;
    settings.templateInfo.SetSubfolders("Router");
    settings.templateInfo.toolsFolder = "Router\\Tools";
    settings.templateInfo.variablesFolder = "Router\\Variables";
    tmpl.Load(settings);
}

constexpr const char* kSampleNCExport = "lindwerk/lw/LW Resources/Camlinker/NC Export";

TEST_F(NCSectionWritersTest, TheSampleRouterRoutesWhatItHasNoDrillFor)
{
    NCMachineTemplate tmpl;
    LoadSampleTemplate(tmpl, kSampleNCExport, "Sample Router");
    auto board = TestBoard();
    // The section as written, before its formulas are worked out: its first line, and where the cutter
    // (radius 5) goes round the hole's centre.
    const struct {
        double diameter;
        bool through;
        const char* first;
        const char* path;
    } holes[] = {
        {8, false, "T2 M6 S[?SPINDLE] M3", "G81 X10 Y20 Z-13 R2"},
        {24, false, "(CIRCULAR POCKET D24.00 DEPTH 13.00 WITH F10)", "G2 XFormel[10.00-24.00/2+5] Y20.00 IFormel[24.00/2-5] J0"},
        {24, true, "(CIRCULAR POCKET D24.00 THROUGH WITH F10)", "G1 Z-Formel[19.00+[?BREAKTHROUGH]]"},
        {6, false, "", ""},
    };
    for (const auto& h : holes) {
        NCLogger::Instance().Clear();
        NCVertikaleBohrung drilling(10, 20, h.diameter, 13, "u", 0, 0, "", false, "");
        drilling.SetWorkpiece(board.get());
        NCBearbeitungOutput out;
        // Whether a hole goes through is decided here by the writer called, not by the drilling:
        // the same object with depth 13 goes to either, and the through writer takes its depth
        // from the board.
        if (h.through)
            tmpl.WriteThroughDrilling(drilling, nullptr, out);
        else
            tmpl.WriteVerticalDrilling(drilling, nullptr, out);
        const std::string text = Joined(out);
        // Cuts the text at its first CR. A text without one is compared whole, so the case that
        // writes nothing compares "" with "". The search for an empty path below succeeds at
        // position 0 and therefore adds nothing for that case.
        EXPECT_EQ(h.first, text.substr(0, text.find('\r'))) << h.diameter << (h.through ? " through" : "");
        EXPECT_NE(std::string::npos, text.find(h.path)) << text;
        const std::vector<std::string> missing = Log("Drilling left out");
        // An empty first line in the table stands for a hole that is left out. Exactly one message
        // must name it, and a hole that was written must leave none, so a hole can neither vanish
        // silently nor be reported although it was cut.
        EXPECT_EQ(*h.first == 0 ? 1u : 0u, missing.size()) << h.diameter;
        if (!missing.empty()) {
            EXPECT_NE(std::string::npos, missing.front().find("vertical drilling D6 at X10 Y20")) << missing.front();
        }
    }

    // From here on the log covers the angled pin and the edge groove together, which lets the last
    // check of the test rule out a required section for either of them.
    NCLogger::Instance().Clear();
    NCSchraegeBohrung pin(WorldPt(300, 0), 8, 20, 9.5, 2, 0, "", 0, 0, "", false, 30);
    pin.SetWorkpiece(board.get());
    NCBearbeitungOutput angled;
    EXPECT_TRUE(tmpl.WriteAngledDrilling(pin, nullptr, angled));
    // A find that returns 0 means the text begins with these words, so the angle head's own
    // comment line must come first, before any movement. The tail of that line is left open.
    EXPECT_EQ(0u, Joined(angled).find("(ANGLE HEAD D8.00 DEPTH 20.00 AT 30.00 DEGREES")) << Joined(angled);
    NCHorizontalNut groove(WorldPt(0, 50), 100, 0, 4, 8, 9.5, 1, 0, "HN", 0, false);
    groove.SetWorkpiece(board.get());
    NCBearbeitungOutput edge;
    EXPECT_TRUE(tmpl.WriteHorizontalGroove(groove, nullptr, edge));
    EXPECT_EQ(0u, Joined(edge).find("(EDGE GROOVE 4.00 X 8.00")) << Joined(edge);
    EXPECT_TRUE(Log("Section required").empty());
}

// Each sample template's kind order names kinds the machinings answer to: drillings (hinge cups and
// connectors among them) first, the rows, the grooves and rabbets, and the contour that cuts the board out
// last of the named kinds.
TEST_F(NCSectionWritersTest, TheSampleTemplatesOrderTheKindsTheyName)
{
    // A strip 100 long and 8 wide, given relative to the machining's position. Rabbet and groove
    // share it and differ in their type and position, so it is the type that has to set them apart
    // in the sorting.
    const std::vector<WorldPt> strip{WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 8), WorldPt(0, 8)};
    NCPolyLineSegmentList line;
    line.Append(NCPolyLineSegment(WorldPt(10, 10), WorldPt(100, 10)));
    NCPolyLine contour(WorldPt(0, 0), line, NCPolyLineParameters());
    NCFalz rabbet(WorldPt(10, 220), 8, 10, strip, 0, NCInsertionData());
    NCNut groove(WorldPt(10, 200), 8, 10, strip, 0, NCInsertionData());
    NCLochreihe row(100, 50, 5, 13, 100, 3, int16_t(32), 10.0, 10.0);
    NCTopf cup(WorldPt(22, 300), 35, 13, 1, true, 8, 10, 45, 9.5, "HINGE", 0);
    NCVertikaleBohrung drilling(50, 60, 8, 13, "", 0, 0, "", false, "");
    // The sorter hands back pointers, so each object is known here by its address. The at()
    // further down throws for a pointer that is not one of these six, and would not quietly add an
    // empty name as operator[] does.
    const std::map<const NCBearbeitung*, std::string> names{{&contour, "contour"}, {&rabbet, "rabbet"},
                                                             {&groove, "groove"},   {&row, "row"},
                                                             {&cup, "cup"},         {&drilling, "drilling"}};
    const struct {
        const char* folder;
        const char* name;
        const char* order;
    } templates[] = {
        {kSampleNCExport, "Sample Router", "cup drilling row groove rabbet contour"},
        // Neither names rabbets: they follow the named kinds.
        {kSampleNCExport, "Deririd FXM", "cup drilling row groove contour rabbet"},
        {"AcceptanceTests/NCExportTests/Templates", "LW_VirtualNC", "cup drilling row groove contour rabbet"},
    };
    for (const auto& t : templates) {
        NCMachineTemplate tmpl;
        LoadSampleTemplate(tmpl, t.folder, t.name);
        NCBearbeitungsTypSorter sorter;
        tmpl.FillKindOrder(sorter);
        // The contour stands first and the drillings last, nearly the reverse of what the
        // templates ask for, so a sorter that left the list alone would fail each case. The cup
        // stands before the drilling here and in each expected order.
        std::vector<NCBearbeitung*> list{&contour, &rabbet, &groove, &row, &cup, &drilling};
        sorter.Sort(list);
        std::string order;
        for (const NCBearbeitung* m : list)
            order += (order.empty() ? "" : " ") + names.at(m);
        EXPECT_EQ(t.order, order) << t.name << ": " << sorter.GetOrderText().bytes();
    }
}

TEST_F(NCSectionWritersTest, HorizontalDrillingSections)
{
    // The text of a section is its own name, so the output tells which one was chosen. For a
    // drilling with a tool the angled side section is tried first, then the angled one, then the
    // side's, then the plain one; a straight drilling passes over the angled ones. Without a tool
    // the side's pocket is tried, then the plain pocket, and if the template has neither, the
    // drilling sections are used after all.
    const struct {
        bool angled;
        bool tool;
        std::vector<const char*> sections;
        const char* expected;
    } cases[] = {
        {false, true, {"BOHRUNG_HORIZONTAL", "BOHRUNG_HOR_HINTEN"}, "BOHRUNG_HOR_HINTEN"},
        {false, true, {"BOHRUNG_HORIZONTAL"}, "BOHRUNG_HORIZONTAL"},
        {true, true, {"BOHRUNG_HORIZONTAL", "BOHRUNG_HORIZONTAL_WINKEL", "BOHRUNG_HOR_HINTEN_WINKEL"},
         "BOHRUNG_HOR_HINTEN_WINKEL"},
        {true, true, {"BOHRUNG_HORIZONTAL", "BOHRUNG_HORIZONTAL_WINKEL", "BOHRUNG_HOR_HINTEN"},
         "BOHRUNG_HORIZONTAL_WINKEL"},
        {false, false, {"BOHRUNG_HORIZONTAL", "KREISTASCHEHORIZONTAL", "KREISTASCHEHORIZONTAL_HINTEN"},
         "KREISTASCHEHORIZONTAL_HINTEN"},
        {false, false, {"BOHRUNG_HORIZONTAL", "KREISTASCHEHORIZONTAL"}, "KREISTASCHEHORIZONTAL"},
        {true, false, {"BOHRUNG_HORIZONTAL", "BOHRUNG_HORIZONTAL_WINKEL"}, "BOHRUNG_HORIZONTAL_WINKEL"},
        {false, false, {"BOHRUNG_HORIZONTAL", "BOHRUNG_HORIZONTAL_WINKEL"}, "BOHRUNG_HORIZONTAL"},
    };
    auto board = TestBoard();
    for (const auto& c : cases) {
        Sections sections;
        for (const char* name : c.sections)
            sections[name] = std::string(name);
        NCMachineTemplate tmpl;
        Load(tmpl, "", sections);
        // The table has a horizontal drill of 8 mm and none of 9, which is how the tool flag
        // becomes a diameter. The side 2 is the one whose sections end in HINTEN, and an angle of
        // 30 makes the drilling count as angled.
        NCHorizontaleBohrung drilling(WorldPt(10, 0), c.tool ? 8 : 9, 20, 9.5, 2, c.angled ? 30 : 0, "", 0, 0, "",
                                      false);
        drilling.SetWorkpiece(board.get());
        // The geometry is worked out once the workpiece is set and before the writer runs; the
        // edge punches further down keep to the same order.
        drilling.ComputeGeometry(tmpl);
        NCBearbeitungOutput out;
        tmpl.WriteHorizontalDrilling(drilling, nullptr, out);
        EXPECT_EQ(c.expected, Joined(out)) << c.expected << " angled " << c.angled << " tool " << c.tool;
    }
}

TEST_F(NCSectionWritersTest, CentrePunchesAndTheirDepth)
{
    NCMachineTemplate tmpl;
    // Two depths are written side by side: [?TIEF] is the depth to use, with 0.5 standing in where
    // the punch has none, and [?REALTIEF] stays what the punch was given. A punch of depth 0 reads
    // "0.50 0.00", one of depth 2 reads "2.00 2.00".
    Load(tmpl, "",
         {{"ANKOERNUNG_VERT", "[?TIEF] [?REALTIEF] [?TOOLID]"}, {"ANKOERNUNG_HORIZONTAL", "H"},
          {"ANKOERNUNG_HOR_LINKS", "L [?SEITE] [?TIEF]"}});
    auto board = TestBoard();
    NCVertikaleAnkoernung punch(10, 10, 5, 0, "", "");
    punch.SetWorkpiece(board.get());
    NCBearbeitungOutput out;
    EXPECT_TRUE(tmpl.WriteVerticalCentrePunch(punch, nullptr, out));
    EXPECT_EQ("0.50 0.00 P5", Joined(out));
    // A depth of no more than 1e-13 either way is none: the punch's own depth stands in; anything more is kept.
    for (const auto& c : {std::make_pair(1e-13, "0.50 0.00 P5"), std::make_pair(-1e-13, "0.50 0.00 P5"),
                          std::make_pair(2.0, "2.00 2.00 P5")}) {
        NCVertikaleAnkoernung shallow(10, 10, 5, c.first, "", "");
        shallow.SetWorkpiece(board.get());
        NCBearbeitungOutput shallowOut;
        EXPECT_TRUE(tmpl.WriteVerticalCentrePunch(shallow, nullptr, shallowOut));
        EXPECT_EQ(c.second, Joined(shallowOut)) << c.first;
    }

    // Angled, from the left, without the angled side section: the plain side section.
    NCHorizontaleAnkoernung side(WorldPt(0, 50), 5, 2, 9.5, 3, 30, "");
    side.SetWorkpiece(board.get());
    side.ComputeGeometry(tmpl);
    NCBearbeitungOutput sideOut;
    EXPECT_TRUE(tmpl.WriteHorizontalCentrePunch(side, nullptr, sideOut));
    EXPECT_EQ("L links 2.00", Joined(sideOut));

    // Without a punch tool the text is written all the same, and the log names the section that went
    // without one.
    NCVertikaleAnkoernung untooled(10, 10, 3, 0, "", "");
    untooled.SetWorkpiece(board.get());
    NCBearbeitungOutput untooledOut;
    NCLogger::Instance().Clear();
    EXPECT_TRUE(tmpl.WriteVerticalCentrePunch(untooled, nullptr, untooledOut));
    // The message carries the value 3 that the punch was made with and the section's base name.
    // Exactly one such line is wanted, so the lookup may not report the same punch twice.
    EXPECT_EQ(1u, Log("Warning - Tool not found: Radius(3.0) - Type(ANKOERNUNG_VERT)").size());
    NCLogger::Instance().Clear();
    NCBearbeitungOutput sideAgain;
    EXPECT_TRUE(tmpl.WriteHorizontalCentrePunch(side, nullptr, sideAgain));
    // The table's punch P5 serves the vertical punches; a horizontal one of the same 5 mm does not
    // get it. The warning names the plain horizontal section although the text came from the left
    // side's.
    EXPECT_EQ(1u, Log("Warning - Tool not found: Radius(5.0) - Type(ANKOERNUNG_HORIZONTAL)").size());
}

// A template without the punch's section writes nothing for it and says so: the writer answers false and
// the punch gives the program no record, the log naming the section.
TEST_F(NCSectionWritersTest, ACentrePunchWithoutItsSectionIsNotWritten)
{
    // The template is given one unrelated section, so it is a working template that lacks just the
    // punches' texts. Both punches have to end the same way: false from the writer, a "Section
    // required" line, and no record from Write.
    NCMachineTemplate tmpl;
    Load(tmpl, "", {{"BOHRUNG_VERT", "V"}});
    auto board = TestBoard();
    NCVertikaleAnkoernung face(10, 10, 5, 0, "", "");
    face.SetWorkpiece(board.get());
    NCHorizontaleAnkoernung edge(WorldPt(0, 50), 5, 2, 9.5, 3, 0, "");
    edge.SetWorkpiece(board.get());
    edge.ComputeGeometry(tmpl);
    NCBearbeitungOutput out;
    EXPECT_FALSE(tmpl.WriteVerticalCentrePunch(face, nullptr, out));
    EXPECT_TRUE(Logged("Section required: ANKOERNUNG_VERT"));
    // Write is the way a machining enters a program: it returns the record to be added, and null
    // means the program gets none. The log is cleared after this, because the edge punch's checks
    // must not be met by lines the face punch left.
    EXPECT_EQ(nullptr, face.Write(tmpl, nullptr));
    NCLogger::Instance().Clear();
    EXPECT_FALSE(tmpl.WriteHorizontalCentrePunch(edge, nullptr, out));
    EXPECT_TRUE(Logged("Section required: ANKOERNUNG_HORIZONTAL"));
    EXPECT_EQ(nullptr, edge.Write(tmpl, nullptr));
    // The one output was offered to both writers. It must still be empty, so a writer that returns
    // false has not left half a text behind.
    EXPECT_EQ("", Joined(out));
}

TEST_F(NCSectionWritersTest, RowsOfHolesAgainstTheirMinimum)
{
    // An absent setting means 2.
    for (const auto& c : {std::make_pair("MINLOCHREIHE: 4\r\n", ""),
                          std::make_pair("MINLOCHREIHE: 2\r\n", "3 32.00 X V8 V8"),
                          std::make_pair("", "3 32.00 X V8 V8")}) {
        NCMachineTemplate tmpl;
        Load(tmpl, c.first, {{"LOCHREIHE", "[?ANZ_BOHRUNGEN] [?RASTER] [?DIR] [?TOOLID] [?WERKZEUG_ID]"}});
        auto board = TestBoard();
        // The board takes over the row, and the plain pointer that comes back is for looking at it
        // only; it is good as long as the board lives, which is to the end of this round.
        NCLochreihe* row = AddTo(*board, std::make_unique<NCLochreihe>(100, 50, 8, 13, 100, 3, int16_t(32), 10.0, 10.0));
        board->PrepareForExport(tmpl);
        // The hole count is what the minimum is compared with, so it is checked first: with
        // another count after the preparation the cases below would say nothing about the setting.
        ASSERT_EQ(3, row->GetHoleCount());
        NCBearbeitungOutput out;
        EXPECT_EQ(*c.second != 0, tmpl.WriteLineBoring(*row, nullptr, out));
        EXPECT_EQ(c.second, Joined(out)) << c.first;
    }
}

TEST_F(NCSectionWritersTest, ToolChangesAndTheirLookup)
{
    NCMachineTemplate tmpl;
    // The section's name is "TOOLCHANGE-" and the kind's section. The 35 mm drilling asks for
    // BOHRUNG_VERT as well, but has no drill and is routed as a pocket, so its change is taken
    // from the pocket's section, with the same unfilled [?WERKZEUG_ID] as in the pocket itself.
    Load(tmpl, "",
         {{"TOOLCHANGE-BOHRUNG_VERT", "TV [?D] [?TOOLID]"}, {"TOOLCHANGE-KREISTASCHE", "TK [?D] [?TOOLID][?WERKZEUG_ID]"}});
    // Neither drilling is placed on a workpiece: a tool change is written from the diameter and
    // the tool table alone.
    NCVertikaleBohrung found(10, 20, 8, 13, "", 0, 0, "", false, "");
    NCVertikaleBohrung missing(10, 20, 35, 13, "", 0, 0, "", false, "");
    NCBearbeitungOutput out;
    EXPECT_TRUE(tmpl.WriteToolChange(found, "BOHRUNG_VERT", nullptr, out));
    EXPECT_TRUE(tmpl.WriteToolChange(missing, "BOHRUNG_VERT", nullptr, out));
    EXPECT_EQ("TV 8.00 V8|TK 35.00 [?WERKZEUG_ID]", Joined(out));
    EXPECT_TRUE(Logged("Section Start: TOOLCHANGE-KREISTASCHE"));

    // A horizontal drilling's change names the horizontal spindle's tool, the one the drilling is written
    // with, and goes to the pocket's change only where that drilling is routed as a pocket.
    NCMachineTemplate horizontal;
    Load(horizontal, "",
         {{"TOOLCHANGE-BOHRUNG_HORIZONTAL", "TH [?D] [?TOOLID]"}, {"TOOLCHANGE-KREISTASCHEHORIZONTAL", "TKH [?D]"}},
         std::string(kTools) + "H10\t10\tH10\tH\r\n");
    // The table holds 8 mm drills for both spindles, "V8" and "H8", so the first case shows which
    // spindle was searched. 10 mm exists for the horizontal spindle only and must still be found.
    // 12 mm exists for neither, which sends the change to the horizontal pocket's section.
    for (const auto& [diameter, expected] : {std::make_pair(8.0, "TH 8.00 H8"), std::make_pair(10.0, "TH 10.00 H10"),
                                             std::make_pair(12.0, "TKH 12.00")}) {
        NCHorizontaleBohrung drilling(WorldPt(10, 0), diameter, 20, 9.5, 2, 0, "", 0, 0, "", false);
        NCBearbeitungOutput change;
        EXPECT_TRUE(horizontal.WriteToolChange(drilling, "BOHRUNG_HORIZONTAL", nullptr, change)) << diameter;
        EXPECT_EQ(expected, Joined(change)) << diameter;
    }

    // The two names differ in case alone. The lookup ignores case and takes the first entry in the
    // list, so "first" is found under either spelling and the second entry is never reached; an
    // unknown name gives null.
    NCTextPairList list;
    list.Add("TOOLCHANGE-General", "first");
    list.Add("TOOLCHANGE-GENERAL", "second");
    ASSERT_TRUE(FindToolChangeEntry(list, "toolchange-general"));
    EXPECT_EQ("first", FindToolChangeEntry(list, "TOOLCHANGE-GENERAL")->value.bytes());
    EXPECT_EQ(nullptr, FindToolChangeEntry(list, "TOOLCHANGE-NONE"));
}

TEST_F(NCSectionWritersTest, GroovesAndRabbetsChooseByPlunge)
{
    auto board = TestBoard();
    NCInsertionData plunged;
    plunged.startsInside = true;
    const std::vector<WorldPt> strip{WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 8), WorldPt(0, 8)};
    enum Writer { kGroove, kRebate, kLineGroove, kLineRebate };
    // Each section's text is its name.
    const struct {
        Writer writer;
        std::vector<const char*> sections;
        bool plunged;
        const char* expected;
        const char* log;
    } cases[] = {
        {kGroove, {"NUT"}, true, "", "Section required: NUTEINGESETZT"},
        {kGroove, {"NUTEINGESETZT"}, false, "NUTEINGESETZT", "Dado using section NUTEINGESETZT"},
        {kGroove, {"NUT", "NUTEINGESETZT"}, false, "NUT", "Processing dado (sections NUT or NUTEINGESETZT )"},
        {kGroove, {}, false, "", "Section required: NUT"},
        {kRebate, {"FALZ", "FALZEINGESETZT"}, true, "FALZEINGESETZT", "Rabbet using section FALZEINGESETZT"},
        {kRebate, {"FALZ"}, false, "FALZ", "End processing rabbet (sections FALZ or FALZEINGESETZT )"},
        {kLineGroove, {"LINIENNUT", "NUT"}, false, "LINIENNUT",
         "Processing line dado (sections LINIENNUT , NUT or NUTEINGESETZT )"},
        {kLineGroove, {"NUT", "NUTEINGESETZT"}, false, "NUT", "Line dado using section NUT"},
        {kLineGroove, {"LINIENNUT", "NUT"}, true, "", "Section required: NUTEINGESETZT"},
        {kLineGroove, {}, false, "", "Section required: LINIENNUT"},
        {kLineRebate, {"LINIENFALZ", "FALZEINGESETZT"}, true, "FALZEINGESETZT",
         "Line rabbet using section FALZEINGESETZT"},
        {kLineRebate, {"FALZ"}, false, "FALZ", "Line rabbet using section FALZ"},
    };
    for (const auto& c : cases) {
        Sections sections;
        for (const char* name : c.sections)
            sections[name] = name;
        NCMachineTemplate tmpl;
        Load(tmpl, "", sections);
        const NCInsertionData insertion = c.plunged ? plunged : NCInsertionData();
        NCBearbeitungOutput out;
        // Both machinings of a pair are built with the same strip and plunge data and only the one
        // named by the case is written, so any difference in the result comes from the kind's
        // writer.
        if (c.writer == kGroove || c.writer == kRebate) {
            NCNut groove(WorldPt(10, 10), 8, 10, strip, 0, insertion);
            NCFalz rabbet(WorldPt(10, 10), 8, 10, strip, 0, insertion);
            groove.SetWorkpiece(board.get());
            rabbet.SetWorkpiece(board.get());
            c.writer == kGroove ? tmpl.WriteGroove(groove, nullptr, out) : tmpl.WriteRebate(rabbet, nullptr, out);
        } else {
            // The line kinds carry their plunge data as the last argument of the constructor. They
            // are given by a start point, a length of 100 and an angle of 0 where the others have
            // an outline.
            NCLinienNut groove(WorldPt(10, 10), 100, 0, 8, 5, 0, 1, 0, "LN", 0, false, insertion);
            NCLinienFalz rabbet(WorldPt(10, 10), 100, 0, 8, 5, 1, "LF", 0, false, insertion);
            groove.SetWorkpiece(board.get());
            rabbet.SetWorkpiece(board.get());
            c.writer == kLineGroove ? tmpl.WriteLineGroove(groove, nullptr, out)
                                    : tmpl.WriteLineRebate(rabbet, nullptr, out);
        }
        EXPECT_EQ(c.expected, Joined(out)) << c.log;
        EXPECT_TRUE(Logged(c.log)) << c.log;
        // These four writers log in words of their own, "Dado using section ..." and the like, and
        // not with the "Section Start" lines of the drillings. Whoever reads the log for section
        // names has to look for both forms.
        EXPECT_TRUE(Log("Section Start").empty()) << c.log;
    }
    // The plunged section gets the plunge data.
    NCMachineTemplate tmpl;
    Load(tmpl, "", {{"NUTEINGESETZT", "P [?EINGESETZTSTART] [?EINSETZTMASSSTART] [?EINGESETZTENDE]"}});
    // The groove starts 25 mm inside the board and runs out at its end, since nothing else was set
    // in the plunge data: the flags come out as "Ja" and "Nein" and the length with two decimals.
    plunged.insertedLengthStart = 25;
    NCNut groove(WorldPt(10, 10), 8, 10, strip, 0, plunged);
    groove.SetWorkpiece(board.get());
    NCBearbeitungOutput out;
    tmpl.WriteGroove(groove, nullptr, out);
    EXPECT_EQ("P Ja 25.00 Nein", Joined(out));
}

// ---- replacers ----

TEST_F(NCSectionWritersTest, WorkpiecePlaceholders)
{
    NCMachineTemplate tmpl;
    Load(tmpl, "GRAINDEFINITION: Laengs Quer Keine\r\nEXTENSION: .nc\r\n");
    // The program name is set before the context is made. [?PRG_NAME] gives the bare name and
    // [?PRG_NAMEEXT] the same with the template's extension, ".nc" here with its dot already in
    // the setting.
    tmpl.SetLastProgramName("P01");
    auto board = TestBoard(600, 400, 19, true, 1);
    const NCReplacerContext context = tmpl.MakeReplacerContext();
    // The lambda refers to the board and does not copy it, so the changes made to its count and
    // its grain between the calls show in the next fill. Each call works on a fresh text.
    auto fill = [&](const char* text, const NCExportSettings* settings, const NCUnitEntry* unit = nullptr) {
        TXString t = text;
        WerkstueckReplacer(tmpl, *board, settings, unit, context).Replace(t);
        return t.bytes();
    };
    EXPECT_EQ("1 P01 P01.nc", fill("[?ANZAHL] [?PRG_NAME] [?PRG_NAMEEXT]", nullptr));
    board->SetAnzahl(3);
    const NCUnitEntry twice{"Kitchen", 2};
    // The count written is the board's own times that of the cabinet entry: 3 boards in a cabinet
    // that is built twice give 6.
    EXPECT_EQ("6", fill("[?ANZAHL]", nullptr, &twice));
    board->SetMaserrichtung(1);
    // The grain value is an index from 0 into the three words of the setting, so 1 is the second
    // word, "Quer". A value beyond the words, the 5 below, is written as the number itself and
    // does not count as running across.
    EXPECT_EQ("Quer Quer Ja 1", fill("[?GRAIN] [?MASERRICHTUNG] [?MASERRICHTUNG_QUER] [?GRAINASNUMBER]", nullptr));
    board->SetMaserrichtung(5);
    EXPECT_EQ("5 Nein 2", fill("[?GRAIN] [?MASERRICHTUNG_QUER] [?GRAINASNUMBER]", nullptr));
    // Edges left 1 and right 2 come off a formatted board, not under the global "no format" mode.
    EXPECT_EQ("597.00 393.00", fill("[?X] [?Y]", nullptr));
    NCExportSettings noFormat;
    noFormat.formattingMode = 2;
    EXPECT_EQ("600.00 2", fill("[?X] [?GLOBALFORMAT]", &noFormat));
    // Two equal edges of 2 mm, so both must come off: 600 - 2 - 2 = 596. Taking one of them off
    // would leave 598.
    auto edgesOfTwo = std::make_unique<NCWerkstueck>(600, 400, 19, NCPolyLineSegmentList(), "Side", "Side out", "MAT",
                                                     0, 0, "EL", 2, "ER", 2, "EB", 2, "EF", 2, "P2", true, false, "",
                                                     "", "", "", "", "", "U1", "P2");
    TXString x = "[?X]";
    WerkstueckReplacer(tmpl, *edgesOfTwo, nullptr, nullptr, context).Replace(x);
    EXPECT_EQ("596.00", x.bytes());
    // No export settings at all is a permitted input: the mode reads 0, the allowance 0.00, the
    // flag "Nein" and the dialog name nothing. The dot at the end of the text makes the empty name
    // visible, as it stands directly behind the blank.
    EXPECT_EQ("0 0.00 Nein .", fill("[?GLOBALFORMAT] [?GLOBALAUFMASS_X] [?GLOBALRUECKSEITEFERTIGMASS] [?NAMEINNCDIALOG].",
                                    nullptr));
    // With settings: the global back-side flag and the name the export dialog shows.
    NCExportSettings named;
    named.oppositeSideFinishedSize = true;
    named.exportName = "Kitchen";
    EXPECT_EQ("Ja Kitchen.", fill("[?GLOBALRUECKSEITEFERTIGMASS] [?NAMEINNCDIALOG].", &named));
    // An unformatted board loses its edges under the global modes 1 and 3 only; the global allowances are the
    // settings' own.
    auto plain = TestBoard(600, 400, 19, false, 1);
    for (const auto& c : {std::make_pair(0, "600.00 400.00 0 5.00 6.00"), std::make_pair(1, "597.00 393.00 1 5.00 6.00"),
                          std::make_pair(2, "600.00 400.00 2 5.00 6.00"), std::make_pair(3, "597.00 393.00 3 5.00 6.00")}) {
        NCExportSettings global;
        global.formattingMode = c.first;
        global.addLength = 5;
        global.addWidth = 6;
        TXString t = "[?X] [?Y] [?GLOBALFORMAT] [?GLOBALAUFMASS_X] [?GLOBALAUFMASS_Y]";
        WerkstueckReplacer(tmpl, *plain, &global, nullptr, context).Replace(t);
        EXPECT_EQ(c.second, t.bytes()) << "mode " << c.first;
    }
    TXString a = "[?X] [?ANZAHL]";
    TXString b = a;
    WerkstueckReplacer(tmpl, *board, nullptr, &twice, context).Replace(a);
    // The program's end section must fill its placeholders exactly as the workpiece section does,
    // the cabinet's count included, so both replacers get the same text and the results are
    // compared with each other.
    PrgEndReplacer(tmpl, *board, nullptr, &twice, context).Replace(b);
    EXPECT_EQ(a, b);

    // A covered and coated board names each covering and coating.
    NCWerkstueck covered(600, 400, 19, NCPolyLineSegmentList(), "Door", "Door", "MAT", 0, 0, "EL", 1, "ER", 1, "EB", 1,
                         "EF", 1, "P3", false, false, "IN-1", "OUT-1", "CO-1", "CO-2", "CO-3", "", "U1", "P3");
    TXString materials = "[?ART_BELAG_INNEN]/[?ART_BELAG_AUSSEN]/[?ART_BESCHICHTUNG_1]/[?ART_BESCHICHTUNG_2]/"
                         "[?ART_BESCHICHTUNG_3]/[?MATERIAL]";
    WerkstueckReplacer(tmpl, covered, nullptr, nullptr, context).Replace(materials);
    EXPECT_EQ("IN-1/OUT-1/CO-1/CO-2/CO-3/MAT", materials.bytes());
}

// Only the workpiece section's "[?X]"/"[?Y]" take the edges off a formatted board; the part placeholders of
// the raw size keep it whatever the format flag and the global mode.
TEST_F(NCSectionWritersTest, OnlyTheWorkpiecesXAndYTakeTheEdgesOff)
{
    NCMachineTemplate tmpl;
    Load(tmpl, "");
    const NCReplacerContext context = tmpl.MakeReplacerContext();
    NCExportSettings noFormat;
    noFormat.formattingMode = 2;
    NCExportSettings allFormat;
    allFormat.formattingMode = 1;
    struct Case {
        bool formatted;
        double edge;
        const NCExportSettings* settings;
        const char* x;
    };
    // Edges left 1 and right 2, back 3 and front 4 times the factor.
    const Case cases[] = {
        {true, 1, nullptr, "597.00 393.00"},    {true, 0, nullptr, "600.00 400.00"},
        {false, 1, nullptr, "600.00 400.00"},   {true, 1, &noFormat, "600.00 400.00"},
        {false, 1, &allFormat, "597.00 393.00"}, {true, 2, &allFormat, "594.00 386.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formatted ? "formatted" : "unformatted") + " edge " + std::to_string(c.edge));
        auto board = TestBoard(600, 400, 19, c.formatted, c.edge);
        TXString t = "[?X] [?Y]|[?WS_X] [?WS_Y] [?X_FERTIG] [?Y_FERTIG]";
        WerkstueckReplacer(tmpl, *board, c.settings, nullptr, context).Replace(t);
        EXPECT_EQ(std::string(c.x) + "|600.00 400.00 600.00 400.00", t.bytes());
        // The segment replacer wants a previous and a next segment as well as its own. The one
        // segment serves as all three, since the test reads just the board's size, which does not
        // depend on them.
        const NCPolyLineSegment segment(WorldPt(0, 0), WorldPt(10, 0));
        NCPolyVertexCounter counter;
        const NCInfeedPass pass;
        const TXString none;
        TXString s = "[?WS_X] [?WS_Y]";
        PolyLineSegmentReplacer(board.get(), 0, 0, segment, segment, segment, counter, 0, none, pass, none, context)
            .Replace(s);
        EXPECT_EQ("600.00 400.00", s.bytes());
    }
}

TEST_F(NCSectionWritersTest, TheProgramsCabinetEntryCountsTheWorkpiece)
{
    NCMachineTemplate tmpl;
    // The count stands in the start, the workpiece and the end section, so the cabinet entry has
    // to reach three writers. Each must multiply: 3 boards times 2 is 6 in all three places, and 3
    // again once the entry is taken away.
    Load(tmpl, "", {{"PRGSTART", "S [?ANZAHL]"}, {"WERKSTUECK", "W [?ANZAHL] [?STAERKE]"}, {"PRGEND", "E [?ANZAHL]"}});
    auto board = TestBoard();
    board->SetAnzahl(3);
    // Builds a whole program each time it is called, so the same board and template can be run
    // with and without the cabinet entry. The records come out as start, workpiece and end, since
    // the board carries no machinings.
    auto program = [&] {
        NCWorkpieceOutputs outputs;
        outputs.Build(*board, tmpl, nullptr, "P1");
        std::string text;
        for (int32_t i = 0; i < outputs.GetCount(); ++i)
            text += (i ? "|" : "") + outputs.GetFirstText(i).bytes();
        return text;
    };
    // The machining model asks for the sections by name; the entry comes from whoever exports the board.
    const NCUnitEntry unit{"Kitchen", 2};
    tmpl.SetUnitEntry(&unit);
    EXPECT_EQ("S 6|W 6 19.00|E 6", program());
    tmpl.SetUnitEntry(nullptr);
    EXPECT_EQ("S 3|W 3 19.00|E 3", program());
}

TEST_F(NCSectionWritersTest, DrillingPlaceholdersAndTheToolRule)
{
    NCMachineTemplate tmpl;
    Load(tmpl, "");
    auto board = TestBoard();
    NCVertikaleBohrung drilling(10, 20, 8, 13, "u", 2, 1.5, "kind", true, "A-1");
    drilling.SetWorkpiece(board.get());
    const NCReplacerContext context = tmpl.MakeReplacerContext();
    const char* text = "[?X] [?FX] [?ABSX] [?TOOLID]/[?WERKZEUG_ID] [?TIEF] [?ZUSTELLUNG] [?EINMESSEN] [?ARTICLENUMBER]";
    // The words a failed tool search gives back, in any mix of upper and lower case, and an empty
    // ID count as no tool: [?TOOLID] is emptied, and [?WERKZEUG_ID] stays readable in the program.
    // With a real ID both are filled with it.
    for (const char* id : {"No ID found", "no id FOUND", ""}) {
        TXString t = text;
        const TXString toolId = id;
        StandardBohrungReplacer(drilling, toolId, context).Replace(t);
        EXPECT_EQ("10.00 10.00 10.00 /[?WERKZEUG_ID] 13.00 2 Ja A-1", t.bytes()) << id;
    }
    TXString t = text;
    const TXString toolId = "T8";
    // The drilling is the same one of depth 13, but the replacer for through drillings writes the
    // board's thickness, so [?TIEF] becomes 19.00 while the rest of the line stays as it was.
    BohrungDurchgehendReplacer(drilling, toolId, context).Replace(t);
    EXPECT_EQ("10.00 10.00 10.00 T8/T8 19.00 2 Ja A-1", t.bytes());

    // From an edge stop the F and ABS places add the stop's offsets to the drilling's.
    NCVertikaleBohrung stopped = drilling;
    stopped.SetEdgeStopX(3);
    stopped.SetEdgeStopY(7);
    TXString f = "[?X] [?Y] [?FX] [?FY] [?ABSX] [?ABSY]";
    StandardBohrungReplacer(stopped, toolId, context).Replace(f);
    EXPECT_EQ("10.00 20.00 13.00 27.00 13.00 27.00", f.bytes());

    // The sixth argument sets the direction: 4 writes "Y" here, and the 3 in the test of the row's
    // minimum writes "X".
    NCLochreihe row(100, 50, 5, 13, 100, 4, int16_t(32), 10, 10);
    row.SetWorkpiece(board.get());
    TXString r = "[?DIR] [?RASTER]";
    LochreiheReplacer(row, TXString(), context).Replace(r);
    EXPECT_EQ("Y 32.00", r.bytes());
}

// Values put in order, each scanned for the placeholders after it: what a value brings along is filled
// only by a later placeholder, and every occurrence of one goes.
TEST_F(NCSectionWritersTest, DrillingValuesBringingPlaceholdersAlong)
{
    NCMachineTemplate tmpl;
    Load(tmpl, "");
    auto board = TestBoard();
    const NCReplacerContext context = tmpl.MakeReplacerContext();
    // The results follow from the order in which the values are put in. X and D are done before
    // the usage and the tool ID, so a "[?X]" that comes in with the usage stays; article number
    // and dowel values come later and are still filled. The tool ID "[?D]x[?ARTIKELNUMMER]" shows
    // both halves: "[?D]xA-1". A value that contains its own placeholder is put in once and not
    // searched again, and an opening without its closing bracket is plain text.
    const struct {
        const char* usage;
        const char* toolId;
        const char* text;
        const char* expected;
    } cases[] = {
        {"[?ARTICLENUMBER]", "T8", "[?VERWENDUNG]", "A-1"},
        {"[?X]", "T8", "[?VERWENDUNG] [?X]", "[?X] 10.00"},
        {"u", "[?D]x[?ARTIKELNUMMER]", "[?TOOLID] [?D]", "[?D]xA-1 35.00"},
        {"u", "T8", "[?[?X]] [?X][?X] [?TIEF", "[?10.00] 10.0010.00 [?TIEF"},
        {"u", "[?WERKZEUG_ID]", "[?TOOLID]|[?WERKZEUG_ID]", "[?WERKZEUG_ID]|[?WERKZEUG_ID]"},
        {"[?DUEB1]", "T8", "[?VERWENDUNG] [?DUEBELPOSITION]", "5.00 Links"},
    };
    for (const auto& c : cases) {
        NCTopf cup(WorldPt(10, 20), 35, 13, NCTopf::kLeft, true, 8, 10, 6, 5, "A-1", 0);
        // Usage and tool ID are the two texts that the cases use to bring placeholders in. They
        // come from the board's data and the tool table, not from the template, which is why the
        // order of filling matters at all.
        cup.SetUsage(c.usage);
        cup.SetWorkpiece(board.get());
        TXString t = c.text;
        TopfReplacer(cup, TXString(c.toolId), context).Replace(t);
        EXPECT_EQ(c.expected, t.bytes()) << c.text;
    }
}

// A cup's dowels are named by the side they lie on; a position that is no side names none.
TEST_F(NCSectionWritersTest, ACupsDowelPositionIsNamedBySide)
{
    NCMachineTemplate tmpl;
    Load(tmpl, "");
    auto board = TestBoard();
    const NCReplacerContext context = tmpl.MakeReplacerContext();
    const struct {
        int32_t position;
        const char* name;
    } cases[] = {{NCTopf::kLeft, "Links"}, {NCTopf::kTop, "Oben"}, {NCTopf::kRight, "Rechts"},
                 {NCTopf::kBottom, "Unten"}, {0, ""}, {9, ""}};
    for (const auto& c : cases) {
        NCTopf cup(WorldPt(10, 20), 35, 13, c.position, true, 8, 10, 6, 5, "A-1", 0);
        cup.SetWorkpiece(board.get());
        // The angle brackets enclose the value, so that a position without a name shows as "<>":
        // the placeholder has gone and nothing took its place.
        TXString t = "<[?DUEBELPOSITION]>";
        TopfReplacer(cup, TXString("T8"), context).Replace(t);
        EXPECT_EQ(std::string("<") + c.name + ">", t.bytes()) << c.position;
    }
}

TEST_F(NCSectionWritersTest, LineToolModesAndDirections)
{
    NCMachineTemplate tmpl;
    Load(tmpl, "");
    auto board = TestBoard();
    const NCReplacerContext context = tmpl.MakeReplacerContext();
    // A line from X 10 over a length of 100 at angle 0, 8 wide and 5 deep. It is one object for
    // the three modes, so what differs between the texts comes from the mode alone.
    NCLinienNut alongX(WorldPt(10, 10), 100, 0, 8, 5, 0, 1, 0, "T", 0, false, NCInsertionData());
    alongX.SetWorkpiece(board.get());
    alongX.ComputeGeometry(tmpl);
    // The mode decides which groups of placeholders are known: the general one fills neither the
    // line's start and end nor the corners, the saw's fills start and end, and the line's fills
    // both. An unknown placeholder stays in the text, and the checks look for that.
    const struct {
        NCLineToolMode mode;
        bool start;
        bool corners;
    } cases[] = {{NCLineToolMode::kGeneral, false, false},
                 {NCLineToolMode::kSaw, true, false},
                 {NCLineToolMode::kLine, true, true}};
    for (const auto& c : cases) {
        TXString t = "[?XSTART]|[?PT1X]|[?PT3Y]|[?PT1Y]|[?RICHTUNGSWINKEL]";
        LinienNutReplacer(alongX, c.mode, context).Replace(t);
        EXPECT_EQ(c.start, t.bytes().find("[?XSTART]") == std::string::npos) << int(c.mode);
        EXPECT_EQ(c.corners, t.bytes().find("[?PT1X]") == std::string::npos) << int(c.mode);
        // Searches from the last separator on, where the direction angle stands, so a 0.00 in one
        // of the coordinates before it cannot satisfy the check.
        EXPECT_NE(std::string::npos, t.bytes().find("0.00", t.bytes().rfind('|'))) << t.bytes();
        if (c.corners) {
            std::vector<std::string> parts;
            std::string rest = t.bytes();
            // Splits at "|": each round takes the piece before the separator and erases it
            // together with the separator. What is left when no separator remains is the last
            // piece, added behind the loop. The count is asserted before the pieces are used by
            // index.
            for (size_t at; (at = rest.find('|')) != std::string::npos; rest.erase(0, at + 1))
                parts.push_back(rest.substr(0, at));
            parts.push_back(rest);
            ASSERT_EQ(5u, parts.size());
            EXPECT_NE(parts[2], parts[3]) << "corner 3 and corner 1";
        }
    }
    // The values themselves: the line on y 10 from x 10 to 110, the strip 8 wide with its near edge on the line:
    // the tool's centre line half the width off it, corners 1 and 2 the edge on the line, 3 and 4 the far
    // edge (a swapped pair or a centre left on the line fails).
    {
        // The corners of a line strip run in pairs along the line: 1 and 2 are start and end on
        // the near edge at Y 10, 3 and 4 start and end on the far edge at Y 18. They do not go
        // round the strip as those of a rectangular pocket do. The tool's line lies at 10 + 8/2 =
        // 14 and the middle at X (10 + 110)/2 = 60.
        NCLinienNut strip(WorldPt(10, 10), 100, 0, 8, 5, 0, 1, 2, "T", 0, false, NCInsertionData());
        strip.SetWorkpiece(board.get());
        strip.ComputeGeometry(tmpl);
        TXString t = "[?X] [?Y] [?XE] [?YE]|[?XSTART] [?YSTART] [?XEND] [?YEND]|[?PT1X] [?PT1Y] [?PT2X] [?PT2Y]|"
                     "[?PT3X] [?PT3Y] [?PT4X] [?PT4Y]|[?MITTEX] [?MITTEY]";
        LinienNutReplacer(strip, NCLineToolMode::kLine, context).Replace(t);
        EXPECT_EQ("10.00 14.00 110.00 14.00|10.00 10.00 110.00 10.00|10.00 10.00 110.00 10.00|"
                  "10.00 18.00 110.00 18.00|60.00 14.00",
                  t.bytes());
        // The finished forms carry the workpiece offsets of their own axis, corner by corner.
        strip.SetEdgeStopX(3);
        strip.SetEdgeStopY(7);
        TXString f = "[?FPT1X] [?FPT1Y] [?FPT2X] [?FPT2Y] [?FPT3X] [?FPT3Y] [?FPT4X] [?FPT4Y]|"
                     "[?ABSPT1X] [?ABSPT1Y] [?ABSPT2X] [?ABSPT2Y] [?ABSPT3X] [?ABSPT3Y] [?ABSPT4X] [?ABSPT4Y]|"
                     "[?FXSTART] [?FYSTART] [?ABSXEND] [?ABSYEND]";
        LinienNutReplacer(strip, NCLineToolMode::kLine, context).Replace(f);
        EXPECT_EQ("13.00 17.00 113.00 17.00 13.00 25.00 113.00 25.00|"
                  "13.00 17.00 113.00 17.00 13.00 25.00 113.00 25.00|13.00 17.00 113.00 17.00",
                  f.bytes());
    }
    // The same line turned by 90 degrees. The first line's angle of 0.00 would also come out of a
    // replacer that never read the angle, and this one would not.
    NCLinienNut alongY(WorldPt(10, 10), 100, 90, 8, 5, 0, 1, 0, "T", 0, false, NCInsertionData());
    alongY.SetWorkpiece(board.get());
    alongY.ComputeGeometry(tmpl);
    TXString t = "[?RICHTUNGSWINKEL]";
    LinienNutReplacer(alongY, NCLineToolMode::kLine, context).Replace(t);
    EXPECT_EQ("90.00", t.bytes());

    // The radius-correction word of the saw's code, or the code beyond the template's words.
    tmpl.SetRadiusKorrektur("G40 G41");
    for (const auto& c : {std::make_pair(1, "G41 Ja Ja"), std::make_pair(7, "7 Ja Ja")}) {
        NCSaegen saw(WorldPt(0, 0), 600, 0, 4, 19, 0, c.first, 1, 19, false, 10, "SAW", 1, 2, 3, "4000", 0, 1, false,
                     true, 5);
        saw.SetWorkpiece(board.get());
        saw.ComputeGeometry(tmpl);
        TXString r = "[?RADIUSKORREKTUR] [?WERKZEUGKORREKTUR] [?TOOLADJUSTMENT]";
        SaegenReplacer(saw, tmpl.GetRadiusKorrektur(), context).Replace(r);
        EXPECT_EQ(c.second, r.bytes()) << c.first;
    }
    // Every saw value distinct, so that no two placeholders can trade them; the flags both ways.
    for (const bool on : {false, true}) {
        NCSaegen saw(WorldPt(0, 0), 600, 0, 4, 19, 12.5, 0, 1.5, 17, on, 10, "SAW", 2.5, 3.5, 4.5, "4000", 0, 1, false,
                     !on, 5.5);
        saw.SetWorkpiece(board.get());
        saw.ComputeGeometry(tmpl);
        TXString r = "[?GEHRUNGSWINKEL] [?RADIUSKORREKTUR] [?VORRITZTIEFE] [?SCHNITTTIEFE] [?GEGENLAUF] "
                     "[?ANFAHRTSTRECKE] [?EINTAUCHVORSCHUB] [?SCHNEIDVORSCHUB] [?RITZVORSCHUB] [?DREHZAHL] "
                     "[?WERKZEUGKORREKTUR] [?TOOLADJUSTMENT] [?SICHERHEITSABSTAND] [?SECURITYDISTANCE]";
        SaegenReplacer(saw, tmpl.GetRadiusKorrektur(), context).Replace(r);
        EXPECT_EQ(on ? "12.50 G40 1.50 17.00 Ja 10.00 2.50 3.50 4.50 4000 Nein Nein 5.50 5.50"
                     : "12.50 G40 1.50 17.00 Nein 10.00 2.50 3.50 4.50 4000 Ja Ja 5.50 5.50",
                  r.bytes());
    }
}

// The strip machinings on a board with edge stop offsets 3 in X and 7 in Y: the "F" and "ABS" forms carry the
// offset of their own axis, the plain forms none (with zero offsets the two cannot be told apart).
TEST_F(NCSectionWritersTest, StripPlaceholdersWithEdgeStopOffsets)
{
    NCMachineTemplate tmpl;
    Load(tmpl, "");
    auto board = TestBoard();
    const NCReplacerContext context = tmpl.MakeReplacerContext();
    const std::vector<WorldPt> strip{WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 8), WorldPt(0, 8)};
    // The stop is set last, after workpiece and geometry. The plain placeholders must not show it,
    // so a machining whose geometry had taken the offsets in would fail on the plain half of the
    // expected text.
    const auto place = [&](NCBearbeitung& m) {
        m.SetWorkpiece(board.get());
        m.ComputeGeometry(tmpl);
        m.SetEdgeStopX(3);
        m.SetEdgeStopY(7);
    };
    // Four groups in one text: plain, "F", "ABS" and the stop itself. The three coordinate groups
    // name the same points in the same order, so the expected values can be read against each
    // other, 3 more in X and 7 more in Y.
    const std::string points = "[?X] [?Y] [?XE] [?YE]|[?FX] [?FY] [?FXE] [?FYE]|[?ABSX] [?ABSY] [?ABSXE] [?ABSYE]|"
                               "[?KANTEANSCHLAG_X] [?KANTEANSCHLAG_Y]";

    // The strip lies at (10, 200) and is 100 x 8, so the centre line runs at Y 200 + 8/2 = 204
    // from X 10 to 110. With the stop that is 13 to 113 at Y 211, and the middle moves from 60 to
    // 63.
    NCNut groove(WorldPt(10, 200), 8, 10, strip, 0, NCInsertionData());
    place(groove);
    TXString g = points + "|[?FMITTEX] [?FMITTEY] [?ABSMIDDLEX] [?ABSMIDDLEY]";
    NutFalzReplacer(groove, context).Replace(g);
    EXPECT_EQ("10.00 204.00 110.00 204.00|13.00 211.00 113.00 211.00|13.00 211.00 113.00 211.00|3.00 7.00|"
              "63.00 211.00 63.00 211.00",
              g.bytes());

    // The same strip at the origin: its centre line is at Y 4 and, with the stop, at 11. Mitre and
    // chamfer are written along the middle of their strip as the groove is.
    NCGehrung mitre(WorldPt(0, 0), 19, 45, strip);
    place(mitre);
    TXString m = points;
    GehrungReplacer(mitre, context).Replace(m);
    EXPECT_EQ("0.00 4.00 100.00 4.00|3.00 11.00 103.00 11.00|3.00 11.00 103.00 11.00|3.00 7.00", m.bytes());

    NCFase chamfer(WorldPt(0, 400), 5, 45, strip);
    place(chamfer);
    TXString c = points;
    FaseReplacer(chamfer, context).Replace(c);
    EXPECT_EQ("0.00 404.00 100.00 404.00|3.00 411.00 103.00 411.00|3.00 411.00 103.00 411.00|3.00 7.00", c.bytes());

    // An edge groove is given by its line and not by an outline. Its Y stays at 50, with no half
    // width added, and becomes 57 with the stop.
    NCHorizontalNut edgeGroove(WorldPt(0, 50), 100, 0, 4, 8, 9.5, 1, 0, "HN", 0, false);
    place(edgeGroove);
    TXString h = points;
    HorizontalNutReplacer(edgeGroove, context).Replace(h);
    EXPECT_EQ("0.00 50.00 100.00 50.00|3.00 57.00 103.00 57.00|3.00 57.00 103.00 57.00|3.00 7.00", h.bytes());

    // The saw's cut stays on the line it was given, Y 380, although the blade is 4 wide. Its start
    // and end placeholders repeat the same points under other names, and the middle with the stop
    // is 600/2 + 3 = 303 and 380 + 7 = 387.
    NCSaegen saw(WorldPt(0, 380), 600, 0, 4, 19, 0, 1, 1, 19, false, 10, "SAW", 1, 2, 3, "4000", 0, 1, false, true, 5);
    place(saw);
    TXString w = points + "|[?XSTART] [?YSTART] [?XEND] [?YEND]|[?FXSTART] [?FYSTART] [?FXEND] [?FYEND]|"
                          "[?ABSXSTART] [?ABSYSTART] [?ABSXEND] [?ABSYEND]|[?FMITTEX] [?FMITTEY]";
    SaegenReplacer(saw, tmpl.GetRadiusKorrektur(), context).Replace(w);
    EXPECT_EQ("0.00 380.00 600.00 380.00|3.00 387.00 603.00 387.00|3.00 387.00 603.00 387.00|3.00 7.00|"
              "0.00 380.00 600.00 380.00|3.00 387.00 603.00 387.00|3.00 387.00 603.00 387.00|303.00 387.00",
              w.bytes());
}

TEST_F(NCSectionWritersTest, ALineMitreTiltedTheOtherWayCutsAsDeep)
{
    // A mitre object of -45 degrees leans the other way: its program keeps the angle and goes 10 deep, as
    // the mitre given by its outline does.
    NCMachineTemplate tmpl;
    Load(tmpl, "", {{"LINIENGEHRUNG", "LG [?TIEF] [?GEHRUNGSWINKEL]"}, {"GEHRUNG", "G [?TIEF] [?GEHRUNGSWINKEL]"}});
    auto board = TestBoard();
    // The tangent of 45 degrees is 1, so the outline 10 wide goes 10 deep. Under -45 degrees the
    // sign has to show in the angle and may not reach the depth: "10.00 -45.00" and not "-10.00
    // -45.00".
    const struct {
        double angle;
        const char* line;
        const char* outline;
    } cases[] = {{45, "LG 10.00 45.00", "G 10.00 45.00"}, {-45, "LG 10.00 -45.00", "G 10.00 -45.00"}};
    for (const auto& c : cases) {
        // The two forms of a mitre are built from different data, one from a line with a depth of
        // 10 and the other from an outline 10 wide, and run through different writers. Depth and
        // angle must agree between them for either tilt.
        NCLinienGehrung line(WorldPt(0, 0), 500, 0, 10, c.angle, 1, "T", false);
        line.SetWorkpiece(board.get());
        line.ComputeGeometry(tmpl);
        NCBearbeitungOutput lineOut;
        ASSERT_TRUE(tmpl.WriteLineMitre(line, nullptr, lineOut)) << c.angle;
        EXPECT_EQ(c.line, Joined(lineOut)) << c.angle;
        NCGehrung outline(WorldPt(0, 0), 10, c.angle, {{0, 0}, {600, 0}, {600, 10}, {0, 10}});
        outline.SetWorkpiece(board.get());
        outline.ComputeGeometry(tmpl);
        NCBearbeitungOutput outlineOut;
        ASSERT_TRUE(tmpl.WriteMitre(outline, nullptr, outlineOut)) << c.angle;
        EXPECT_EQ(c.outline, Joined(outlineOut)) << c.angle;
    }
}

TEST_F(NCSectionWritersTest, PocketPlaceholders)
{
    NCMachineTemplate tmpl;
    Load(tmpl, "");
    const NCReplacerContext context = tmpl.MakeReplacerContext();
    NCRechtecktaschenDaten data;
    data.Laenge = 100;
    data.Breite = 40;
    data.Eckradius = 3;
    data.PathOverlap = 30;
    // The stop position of the board decides to which side of its reference point the pocket
    // extends. With 1 the middle is 50 + 100/2 = 100, with 2 it is 50 - 100/2 = 0. Overlap and
    // corner radius do not depend on it, and the radius answers to both of its names.
    for (const auto& c : {std::make_pair(1, "100.00 30 3.00 3.00"), std::make_pair(2, "0.00 30 3.00 3.00")}) {
        auto board = TestBoard();
        board->SetAnschlagPosition(NCPartOrigin(c.first));
        NCRechtecktasche pocket(WorldPt(50, 20), data);
        pocket.SetWorkpiece(board.get());
        TXString t = "[?MITTEX] [?PATHOVERLAP] [?CORNERRADIUS] [?ECKRADIUS]";
        RechtecktascheReplacer(pocket, context).Replace(t);
        EXPECT_EQ(c.second, t.bytes()) << c.first;
    }
}

// Pocket, cut-out, macro and board frame on a board with edge stop offsets 3 in X and 7 in Y: every "F" and
// "ABS" value is its plain value plus the offset of its own axis; the frame's edge stop is the workpiece's.
TEST_F(NCSectionWritersTest, PocketCutOutMacroAndFramePlaceholdersWithEdgeStopOffsets)
{
    NCMachineTemplate tmpl;
    Load(tmpl, "");
    auto board = TestBoard();
    const NCReplacerContext context = tmpl.MakeReplacerContext();
    const auto place = [&](NCBearbeitung& m) {
        m.SetWorkpiece(board.get());
        m.ComputeGeometry(tmpl);
        m.SetEdgeStopX(3);
        m.SetEdgeStopY(7);
    };

    // The pocket's point (300, 200) is the middle of its left side, so the middle is 300 + 50 =
    // 350 at Y 200 and the corners lie at Y 180 and 220. They go round the pocket: (300,180),
    // (400,180), (400,220), (300,220).
    NCRechtecktaschenDaten data;
    data.Laenge = 100;
    data.Breite = 40;
    NCRechtecktasche pocket(WorldPt(300, 200), data);
    place(pocket);
    TXString p = "[?MITTEX] [?MITTEY] [?FMITTEX] [?FMITTEY] [?ABSMIDDLEX] [?ABSMIDDLEY]|"
                 "[?PT1X] [?PT1Y] [?PT3X] [?PT3Y]|[?FPT1X] [?FPT1Y] [?FPT2X] [?FPT2Y] [?FPT3X] [?FPT3Y] [?FPT4X] [?FPT4Y]|"
                 "[?ABSPT2X] [?ABSPT2Y] [?ABSPT4X] [?ABSPT4Y]|[?KANTEANSCHLAG_X] [?KANTEANSCHLAG_Y]";
    RechtecktascheReplacer(pocket, context).Replace(p);
    EXPECT_EQ("350.00 200.00 353.00 207.00 353.00 207.00|300.00 180.00 400.00 220.00|"
              "303.00 187.00 403.00 187.00 403.00 227.00 303.00 227.00|403.00 187.00 303.00 227.00|3.00 7.00",
              p.bytes());

    // The cut-out's first corner stands at X 500, and the further ones are written 500 beyond the
    // numbers given for them: 600 becomes 1100, or 1103 with the stop, and the fourth, 500,
    // becomes 1003.
    NCAusklinkung cutOut(500, 0, 500, 0, 600, 0, 600, 50, 500, 50, 0);
    place(cutOut);
    TXString a = "[?PT2X] [?PT2Y]|[?FPT1X] [?FPT1Y] [?FPT2X] [?FPT2Y] [?FPT3X] [?FPT3Y] [?FPT4X] [?FPT4Y]|"
                 "[?ABSPT3X] [?ABSPT3Y]|[?KANTEANSCHLAG_X] [?KANTEANSCHLAG_Y]";
    AusklinkungReplacer(cutOut, context).Replace(a);
    EXPECT_EQ("1100.00 0.00|503.00 7.00 1103.00 7.00 1103.00 57.00 1003.00 57.00|1103.00 57.00|3.00 7.00", a.bytes());

    // The macro is given by its lower corner (400, 200) and its size 50 x 20, so its middle is 400
    // + 25 = 425 and 200 + 10 = 210; the stop moves that to 428 and 217.
    NCMaschinenMakro macro(400, 200, 50, 20, "MAC", 0, std::array<TXString, 5>{"p1", "p2", "p3", "p4", "p5"},
                           std::array<TXString, 5>{"n1", "n2", "n3", "n4", "n5"}, 0, 50, 20);
    place(macro);
    TXString m = "[?X] [?Y] [?FX] [?FY] [?ABSX] [?ABSY]|[?MITTEX] [?MITTEY] [?FMITTEX] [?FMITTEY] [?ABSMIDDLEX] "
                 "[?ABSMIDDLEY]|[?KANTEANSCHLAG_X] [?KANTEANSCHLAG_Y]";
    MaschinenMakroReplacer(macro, context).Replace(m);
    EXPECT_EQ("400.00 200.00 403.00 207.00 403.00 207.00|425.00 210.00 428.00 217.00 428.00 217.00|3.00 7.00",
              m.bytes());

    board->PrepareForExport(tmpl);
    // Two different stops meet in this text. The coordinates are moved by the 3 and 7 set on the
    // frame, 590 + 3 = 593 and 390 + 7 = 397, while the two stop placeholders themselves show the
    // workpiece's values.
    NCPositionsrahmen frame(10, 10, 590, 390, "Frame");
    place(frame);
    TXString f = "[?X] [?Y] [?XE] [?YE] [?FX] [?FY] [?FXE] [?FYE] [?ABSX] [?ABSY] [?ABSXE] [?ABSYE]|"
                 "[?KANTEANSCHLAG_X] [?KANTEANSCHLAG_Y]";
    PositionsRahmenReplacer(frame, context).Replace(f);
    // The workpiece's edge stop: its left and front edges, 1 and 4.
    EXPECT_EQ("10.00 10.00 590.00 390.00 13.00 17.00 593.00 397.00 13.00 17.00 593.00 397.00|1.00 4.00", f.bytes());
}

TEST_F(NCSectionWritersTest, ThePositionFramesPartNameIsSpelledOutInAscii)
{
    NCMachineTemplate tmpl;
    Load(tmpl, "");
    auto board = TestBoard();
    // The bytes FC and DF are u umlaut and sharp s in Windows-1252, and are written out as "ue"
    // and "ss". A hex escape in a literal takes in every hex digit that follows it; here an "r"
    // and the end of the literal stop it, while a name going on with a letter from a to f would
    // have to be split into two literals.
    NCPositionsrahmen frame(10, 10, 590, 390, "T\xFCr gro\xDF");
    frame.SetWorkpiece(board.get());
    TXString t = "[?TEILENAME]";
    PositionsRahmenReplacer(frame, tmpl.MakeReplacerContext()).Replace(t);
    EXPECT_EQ("Tuer gross", t.bytes());
}

// ---- polylines ----

NCPolyLine MakePolyLine(const NCPolyLineSegmentList& segments, const char* tools = "T1", bool multiple = false,
                        int16_t infeed = 0)
{
    NCPolyLineParameters a;
    a.toolInfo = tools;
    a.multipleUse = multiple;
    a.infeed = infeed;
    a.startZ = 10;
    a.endZ = 10;
    a.radiusCorrection = 1;
    return NCPolyLine(WorldPt(0, 0), segments, a);
}

TEST_F(NCSectionWritersTest, PolyLineSegmentsByVertexCount)
{
    // With the start index 1 the segments count 1, 2, 3 and the highest index equals their number.
    // A contour of one segment uses the first text alone, two use first and last, and the body
    // text serves whatever lies between.
    NCMachineTemplate tmpl;
    Load(tmpl, "SEGMENTSTARTINDEX: 1\r\n",
         {{"POLYFIRST", "F[?SEGMENTINDEX] [?XNEND] [?XPEND]"}, {"POLYFIRSTCLOCKWISE", "c"},
          {"POLYFIRSTCOUNTERCLOCKWISE", "cc"}, {"POLYBODY", "B[?SEGMENTINDEX]"}, {"POLYBODYCLOCKWISE", "c"},
          {"POLYBODYCOUNTERCLOCKWISE", "cc"}, {"POLYLAST", "L[?SEGMENTINDEX] [?XNEND] [?MAXSEGMENTINDEX]"},
          {"POLYLASTCLOCKWISE", "c"}, {"POLYLASTCOUNTERCLOCKWISE", "cc"}});
    // The neighbours' end points show how the ends of the contour are handled. The last of two
    // segments ends at X 50, and so does the first, yet its [?XNEND] reads 0.00: there is no next
    // segment, and the contour is not taken to start over.
    const struct {
        NCPolyLineSegmentList segments;
        const char* expected;
    } cases[] = {
        {Segments({WorldPt(0, 0), WorldPt(50, 0)}), "F1 50.00 0.00"},
        {Segments({WorldPt(0, 0), WorldPt(50, 0), WorldPt(50, 30)}), "F1 50.00 0.00\r\nL2 0.00 2"},
        {Segments({WorldPt(0, 0), WorldPt(50, 0), WorldPt(50, 30), WorldPt(0, 30)}),
         "F1 50.00 0.00\r\nB2\r\nL3 0.00 3"},
    };
    for (const auto& c : cases) {
        NCPolyLine polyline = MakePolyLine(c.segments);
        NCBearbeitungOutput out;
        EXPECT_TRUE(tmpl.WritePolyLine(polyline, nullptr, out));
        EXPECT_EQ(c.expected, Joined(out));
    }
}

TEST_F(NCSectionWritersTest, PolyLinePassesAndTools)
{
    const Sections sections = {{"POLYFIRST", "[?TOOLID] [?ZUSTELLUNGENDZ]"}, {"POLYFIRSTCLOCKWISE", "c"},
                               {"POLYFIRSTCOUNTERCLOCKWISE", "cc"}};
    const NCPolyLineSegmentList one = Segments({WorldPt(0, 0), WorldPt(50, 0)});
    // The infeed counts in tenths: 40 is 4 mm, so a depth of 10 takes passes at 4, 8 and 10, the
    // last one cut short and not run to 12. The ZUSTELLUNG setting of 1 leaves a single pass at
    // full depth. Blanks around and between the tool names do not produce empty tools, and the
    // second tool is used only under multiple use.
    const struct {
        const char* settings;
        const char* tools;
        bool multiple;
        int16_t infeed;
        const char* expected;
    } cases[] = {
        {"", "T1", false, 40, "T1 4.00|T1 8.00|T1 10.00"},
        {"ZUSTELLUNG: 1\r\n", "T1", false, 40, "T1 10.00"},
        {"", " T1  T2 ", false, 0, "T1 10.00"},
        {"", "T1  T2", true, 0, "T1 10.00|T2 10.00"},
        {"", "", false, 0, " 10.00"},
    };
    for (const auto& c : cases) {
        NCMachineTemplate tmpl;
        Load(tmpl, c.settings, sections);
        NCPolyLine polyline = MakePolyLine(one, c.tools, c.multiple, c.infeed);
        NCBearbeitungOutput out;
        tmpl.WritePolyLine(polyline, nullptr, out);
        EXPECT_EQ(c.expected, Joined(out)) << c.settings << c.tools;
    }
}

// A worktop's joint is cut by the template's first router unless it names its tool; other contours
// without a tool stay without one.
TEST_F(NCSectionWritersTest, AWorktopJointWithoutToolTakesTheTemplatesRouter)
{
    const Sections sections = {{"POLYFIRST", "[?WERKZEUG_ID] [?ZUSTELLUNGENDZ]"}, {"POLYFIRSTCLOCKWISE", "c"},
                               {"POLYFIRSTCOUNTERCLOCKWISE", "cc"}};
    // Two routers behind the drills and the punch. The joint takes the first of them in the table,
    // F10, and is written with its ID; a tool named by the contour itself is kept. With the plain
    // table there is no router to take, and the tool's place stays empty.
    const std::string routers = std::string(kTools) + "F10\t10\t6\tF\r\nF20\t20\t7\tF\r\n";
    const struct {
        const char* method;
        const char* tools;
        std::string table;
        const char* expected;
    } cases[] = {
        {kCountertopCutMethod, "", routers, "F10 10.00"},
        {kCountertopCutMethod, "F20", routers, "F20 10.00"},
        {"", "", routers, " 10.00"},
        {kCountertopCutMethod, "", kTools, " 10.00"},
    };
    for (const auto& c : cases) {
        NCMachineTemplate tmpl;
        Load(tmpl, "", sections, c.table);
        NCPolyLine polyline = MakePolyLine(Segments({WorldPt(0, 0), WorldPt(50, 0)}), c.tools);
        // The method's text marks a contour as a worktop joint. With an empty method the same
        // contour on the same table gets no tool, so the marking alone makes the difference.
        polyline.SetMethod(c.method);
        NCBearbeitungOutput out;
        tmpl.WritePolyLine(polyline, nullptr, out);
        EXPECT_EQ(c.expected, Joined(out)) << c.method << " " << c.tools << " " << c.table;
    }
}

TEST_F(NCSectionWritersTest, PolyLineTripleWithAMissingText)
{
    NCMachineTemplate tmpl;
    // The clockwise text is left out of the template. The contour below is one straight segment
    // that would never use it, but the three texts of a position count as one: the writer returns
    // false and names the position, not the text that is lacking.
    Load(tmpl, "", {{"POLYFIRST", "f"}, {"POLYFIRSTCOUNTERCLOCKWISE", "cc"}});
    NCPolyLine polyline = MakePolyLine(Segments({WorldPt(0, 0), WorldPt(50, 0)}));
    NCBearbeitungOutput out;
    EXPECT_FALSE(tmpl.WritePolyLine(polyline, nullptr, out));
    EXPECT_TRUE(Logged("Section required: POLYFIRST"));
}

TEST_F(NCSectionWritersTest, VertexCountersAcrossWritings)
{
    NCMachineTemplate tmpl;
    // Each occurrence of the counter placeholder takes the next number, even three in one line:
    // 10, 20, 30, and 40 in the following segment. [?POLYVERTEXCOUNTERVALUE] takes none; it shows
    // what the previous writing of the same contour ended with, or -1 if there was none.
    Load(tmpl, "POLYVERTEXCOUNTER_START: 10\r\nPOLYVERTEXCOUNTER_INCREMENT: 10\r\n",
         {{"POLYFIRST", "[?POLYVERTEXCOUNTER] [?POLYVERTEXCOUNTER] [?POLYVERTEXCOUNTER]"}, {"POLYFIRSTCLOCKWISE", "c"},
          {"POLYFIRSTCOUNTERCLOCKWISE", "cc"}, {"POLYLAST", "[?POLYVERTEXCOUNTER] [?POLYVERTEXCOUNTERVALUE]"},
          {"POLYLASTCLOCKWISE", "c"}, {"POLYLASTCOUNTERCLOCKWISE", "cc"}});
    NCPolyLine polyline = MakePolyLine(Segments({WorldPt(0, 0), WorldPt(50, 0), WorldPt(50, 30)}));
    NCBearbeitungOutput first;
    tmpl.WritePolyLine(polyline, nullptr, first);
    EXPECT_EQ("10 20 30\r\n40 -1", Joined(first));
    // Writing the same contour again starts the numbers at 10 once more, but the value is now the
    // 40 that the first writing reached. This lets a later part of a program refer back to the
    // contour's last number.
    NCBearbeitungOutput second;
    tmpl.WritePolyLine(polyline, nullptr, second);
    EXPECT_EQ("10 20 30\r\n40 40", Joined(second));

    // The next workpiece's polyline at the freed address of this one starts afresh once the program is done.
    alignas(NCPolyLine) unsigned char storage[sizeof(NCPolyLine)];
    const NCPolyLineSegmentList two = Segments({WorldPt(0, 0), WorldPt(50, 0), WorldPt(50, 30)});
    auto* earlier = new (storage) NCPolyLine(MakePolyLine(two));
    NCBearbeitungOutput firstProgram;
    tmpl.WritePolyLine(*earlier, nullptr, firstProgram);
    earlier->~NCPolyLine();
    // Drops what the template remembers of contours already written. Without it the second
    // contour, found under the address of the first, would show 40 where a first writing shows -1.
    tmpl.ForgetVertexCounters();
    auto* later = new (storage) NCPolyLine(MakePolyLine(two));
    // The rest of the test says something only if both contours really have the same address, so
    // this is asserted before the second one is written.
    ASSERT_EQ(static_cast<void*>(earlier), static_cast<void*>(later));
    NCBearbeitungOutput secondProgram;
    tmpl.WritePolyLine(*later, nullptr, secondProgram);
    EXPECT_EQ("10 20 30\r\n40 -1", Joined(secondProgram));
    later->~NCPolyLine();
}

TEST_F(NCSectionWritersTest, PolyDefinitionIndexAndPolyLinePlaceholders)
{
    auto board = TestBoard();
    // Four numbers drawn, so the board's counter stands at 4. The plain index shows it as it is,
    // and the increment raises it and shows the new value. With both in one text the index is
    // filled first, hence "4 5", and the plain one alone then reads 5 and leaves the counter
    // there.
    for (int i = 0; i < 4; ++i)
        board->NextPolyDefinitionNumber();
    TXString both = "[?POLYDEFINDEX] [?POLYDEFINDEXINCREMENT]";
    ReplacePolyDefIndex(board.get(), both);
    EXPECT_EQ("4 5", both.bytes());
    TXString alone = "[?POLYDEFINDEX]";
    ReplacePolyDefIndex(board.get(), alone);
    EXPECT_EQ("5", alone.bytes());
    EXPECT_EQ(5, board->GetPolyDefinitionCounter());

    NCMachineTemplate tmpl;
    Load(tmpl, "RADIUSKORREKTUR: G40 G41\r\n");
    // Six points give five segments, and with no start index set they count from 0, so the highest
    // index is 4. The first segment runs along +X; its normal (0, -1) points to the right of the
    // direction of travel. The counter is a fresh one, so its value reads -1.
    NCPolyLine five = MakePolyLine(
        Segments({WorldPt(0, 0), WorldPt(10, 0), WorldPt(10, 10), WorldPt(0, 10), WorldPt(0, 5), WorldPt(0, 0)}));
    const NCPolyVertexCounter fresh;
    const NCInfeedPass pass;
    TXString t = "[?MAXSEGMENTINDEX] [?POLYVERTEXCOUNTERVALUE] [?RADIUSKORREKTUR] [?XNORMAL] [?YNORMAL]";
    PolyLineReplacer(five, 0, tmpl.GetRadiusKorrektur(), fresh, TXString(), pass, tmpl.MakeReplacerContext())
        .Replace(t);
    EXPECT_EQ("4 -1 G41 0.00 -1.00", t.bytes());
}

TEST_F(NCSectionWritersTest, MachiningSectionsFillThePartPlaceholdersOfTheirWorkpiece)
{
    NCMachineTemplate tmpl;
    Load(tmpl, "",
         {{"BOHRUNG_VERT", "BV [?PARTID] [?STAERKE] [?NAME]"}, {"RECHTECKTASCHE_VERT", "RT [?UNITID] [?WSSEITE]"},
          {"POLYFIRST", "PF [?PARTID] [?WS_X]"}, {"POLYFIRSTCLOCKWISE", "c"}, {"POLYFIRSTCOUNTERCLOCKWISE", "cc"}});
    auto board = TestBoard(600, 400, 19, false, 1, "OBJ", NCPolyLineSegmentList());
    NCVertikaleBohrung placed(10, 20, 8, 13, "", 0, 0, "", false, "");
    placed.SetWorkpiece(board.get());
    // Never given a workpiece. Its text must keep the placeholders as they stand, where its
    // neighbour with the same data has them filled.
    NCVertikaleBohrung loose(10, 20, 8, 13, "", 0, 0, "", false, "");
    NCRechtecktaschenDaten data;
    data.Laenge = 100;
    NCRechtecktasche pocket(WorldPt(50, 20), data);
    pocket.SetWorkpiece(board.get());
    NCPolyLine polyline = MakePolyLine(Segments({WorldPt(0, 0), WorldPt(50, 0)}));
    polyline.SetWorkpiece(board.get());
    NCBearbeitungOutput out;
    tmpl.WriteVerticalDrilling(placed, nullptr, out);
    // A machining on no workpiece leaves them for the operator to see.
    tmpl.WriteVerticalDrilling(loose, nullptr, out);
    tmpl.WriteRectangularPocket(pocket, nullptr, out);
    tmpl.WritePolyLine(polyline, nullptr, out);
    EXPECT_EQ("BV P1 19.00 Side|BV [?PARTID] [?STAERKE] [?NAME]|RT U1 F|PF P1 600.00", Joined(out));
}

// ---- one board with every kind ----

// "[?A] [?B] ..." of the names.
std::string Names(std::initializer_list<const char*> names)
{
    std::string text;
    for (const char* name : names)
        text += (text.empty() ? "[?" : " [?") + std::string(name) + "]";
    return text;
}

// Three prefixes, four corners and two axes make 24 placeholders: plain, "F" and "ABS", each from
// corner 1 to corner 4. Every one is put in with a blank before it, and the substr at the end
// takes off the first blank.
std::string Corners()
{
    std::string text;
    for (const char* pre : {"", "F", "ABS"})
        for (int i = 1; i <= 4; ++i)
            text += std::string(" [?") + pre + "PT" + std::to_string(i) + "X] [?" + pre + "PT" + std::to_string(i) + "Y]";
    return text.substr(1);
}

// The middle answers to a German and an English name in each of the three forms. Both are listed,
// so a replacer that knew one spelling alone would leave the other standing in the reference
// program.
std::string Middles()
{
    return Names({"MITTEX", "MITTEY", "MIDDLEX", "MIDDLEY", "FMITTEX", "FMITTEY", "FMIDDLEX", "FMIDDLEY", "ABSMITTEX",
                  "ABSMITTEY", "ABSMIDDLEX", "ABSMIDDLEY"});
}

// Every placeholder of each kind, and a few of the workpiece's part behind "|" in every machining section.
const std::string kPart = " | " + Names({"PARTID", "STAERKE", "WSSEITE", "NAME"});
// These strings are built at run time, before the tests, in the order in which they stand here.
// One that is put together from others, such as kDrillExtras from kDrill, has to stay below them:
// above, it would be joined from a string not yet constructed.
const std::string kStartEnd = Names({"X", "Y", "XE", "YE", "FX", "FY", "FXE", "FYE", "ABSX", "ABSY", "ABSXE", "ABSYE"});
const std::string kDrill = Names({"X", "Y", "FX", "FY", "ABSX", "ABSY", "D", "KANTEANSCHLAG_X", "KANTEANSCHLAG_Y",
                                  "TOOLID", "WERKZEUG_ID", "VERWENDUNG", "ARTIKELNUMMER", "ARTICLENUMBER"});
const std::string kDrillExtras = kDrill + " " + Names({"ZUSTELLUNG", "VORSCHUB", "BEARBEITUNGSART", "EINMESSEN", "TIEF"});
const std::string kPunch = kDrill + " " + Names({"REALTIEF", "TIEF"});
const std::string kLine =
    kStartEnd + " " +
    Names({"BREITE", "TIEF", "VERWENDUNG", "WERKZEUG_ID", "TOOLID", "LAENGE", "RICHTUNGSWINKEL"}) + " " + Middles() +
    " " +
    Names({"XSTART", "YSTART", "XEND", "YEND", "FXSTART", "FYSTART", "FXEND", "FYEND", "ABSXSTART", "ABSYSTART",
           "ABSXEND", "ABSYEND"}) +
    " " + Corners() + " " + Names({"POLYDEFINDEX", "WSSEITE", "NAME", "NAME_AUSGABE", "KANTEANSCHLAG_X", "KANTEANSCHLAG_Y"});
const std::string kStrip = Names({"X", "Y", "FX", "FY", "ABSX", "ABSY", "XE", "YE", "FXE", "FYE", "ABSXE", "ABSYE", "BREITE",
                                  "TIEF", "WINKEL", "VERWENDUNG", "POLYDEFINDEX", "KANTEANSCHLAG_X", "KANTEANSCHLAG_Y",
                                  "LAENGE", "RICHTUNGSWINKEL"}) +
                           " " + Middles();
const std::string kBevel = kStartEnd + " " +
                           Names({"BREITE", "TIEF", "GEHRUNGSWINKEL", "RICHTUNGSWINKEL", "VERWENDUNG", "POLYDEFINDEX",
                                  "WSSEITE", "NAME", "NAME_AUSGABE", "KANTEANSCHLAG_X", "KANTEANSCHLAG_Y"});
// Twelve placeholders for one segment: start and end in X and Y, each plain, "ABS" and "F". The
// tag goes in behind the axis letter and the prefix before it, so the tag "P" gives [?XPSTART],
// [?ABSXPSTART] and [?FXPSTART]; an empty tag gives the segment's own points.
std::string SegmentPoints(const char* tag)
{
    std::string text;
    for (const char* pre : {"", "ABS", "F"})
        for (const char* point : {"X%sSTART", "Y%sSTART", "X%sEND", "Y%sEND"})
            text += std::string(" [?") + pre + TXString::Formatted(point, tag).bytes() + "]";
    return text.substr(1);
}
// Own, previous and next segment in turn. The list is used in POLYFIRST, so the reference program
// shows what a contour's first segment writes for its previous one.
const std::string kSegment =
    Names({"WS_X", "WS_Y"}) + " " + SegmentPoints("") + " " + SegmentPoints("P") + " " + SegmentPoints("N") + " " +
    Names({"XCENTER", "YCENTER", "ABSXCENTER", "ABSYCENTER", "FXCENTER", "FYCENTER", "ANGLESTART", "ANGLEEND",
           "ANGLESWEEP", "ARCRADIUS", "CLOCKWISE", "SEGMENTINDEX", "POLYVERTEXCOUNTER", "ZUSTELLUNG", "WERKZEUG_ID",
           "TOOLID", "ZUSTELLUNGINITIALZ", "ZUSTELLUNGSTARTZ", "ZUSTELLUNGENDZ", "KANTEANSCHLAG_X", "KANTEANSCHLAG_Y",
           "VERWENDUNG"});
const std::string kPolyLine =
    Names({"POLYDEFINDEX", "BREITE", "STARTZ", "ENDZ", "RADIUSKORREKTUR", "MINSEGMENTINDEX", "MAXSEGMENTINDEX",
           "WERKZEUGINFO", "POLYVERTEXCOUNTERVALUE", "ANFAHRANWEISUNG", "ANFAHRANWEISUNGTYP", "ANFAHRT", "DREHZAHL",
           "VORSCHUB", "KONTURABSTAND", "EINTAUCHEN", "WERKZEUGE", "DATA", "TASCHEAUSRAEUMEN", "MEHRFACHNUTZUNG",
           "VWCLASSNAME", "METHOD", "XNORMAL", "YNORMAL"});
const std::string kWorkpiece =
    Names({"PRG_NAME", "PRG_NAMEEXT", "X", "Y", "AUFMASS_X", "AUFMASS_Y", "WSFORMAT", "WSGETRENNTFORMAT",
           "WSRUECKSEITEFERTIGMASS", "DOGETRENNTFORMAT", "GLOBALFORMAT", "GLOBALAUFMASS_X", "GLOBALAUFMASS_Y",
           "GLOBALRUECKSEITEFERTIGMASS", "DOFORMAT", "DOAUFMASS_X", "DOAUFMASS_Y", "WSPOLYGONAL", "KANTEANSCHLAG_X",
           "KANTEANSCHLAG_Y", "MASERRICHTUNG_QUER", "MASERRICHTUNG", "GRAIN", "GRAINASNUMBER", "ANZAHL",
           "FIXINGEDGERAW1", "FIXINGEDGERAW4", "ORDEREDGERAW1", "ORDEREDGERAW4", "MATERIALDESCRIPTION",
           "MATERIALBEZEICHNUNG", "FUEGEN", "AUFLAGEFERTIGHAUPTSEITE", "AUFLAGEFERTIGNEBENSEITE",
           "DORUECKSEITEFERTIGMASS", "FUEGEMASSZUGABE", "NAMEINNCDIALOG"}) +
    "\r\n" +
    Names({"UNITID", "PARTID", "BAUTEIL_NAME", "BAUTEIL_NAMEAUSGABE", "WS_X", "WS_Y", "STAERKE", "ANSCHLAG",
           "X_FERTIG", "Y_FERTIG", "WSSEITE", "NAME", "NAME_AUSGABE", "WSDREH", "IS_FORMAT", "KANTE_LINKS",
           "KANTE_RECHTS", "KANTE_HINTEN", "KANTE_VORNE", "ART_KANTE_L", "ART_KANTE_U", "BEMERKUNG", "BEZEICHNUNG",
           "MATERIAL"});

// Each section opens with a short word of its own, "BV", "LR", "TP" and so on, so that a line of
// the reference program can be traced to the section it came from. A placeholder that its kind
// does not fill stays in the text and so becomes part of the reference as well.
Sections AllKindsSections()
{
    Sections s = {
        {"PRGSTART", "%PRG [?PRG_NAME] [?ANZAHL]\r\n[?POLYDEFINITIONS]"},
        {"WERKSTUECK", "WS " + kWorkpiece + "\r\n[?POLYWSEXEC]"},
        {"PRGEND", "END [?PRG_NAMEEXT] [?X] [?ANZAHL]"},
        {"BOHRUNG_VERT", "BV " + kDrillExtras + kPart},
        {"BOHRUNG_VERT_DURCH", "BVD " + kDrillExtras + kPart},
        {"BOHRUNG_HORIZONTAL", "BH " + kDrillExtras + " " + Names({"Z", "SEITE", "ROTATIONZ", "RICHTUNGSWINKEL"}) + kPart},
        {"BOHRUNG_SCHRAEG",
         "BS " + kDrillExtras + " " + Names({"WINKEL", "RICHTUNG", "DELTAZ", "ROTATIONZ", "RICHTUNGSWINKEL"}) + kPart},
        {"ANKOERNUNG_VERT", "AV " + kPunch + kPart},
        {"ANKOERNUNG_HORIZONTAL", "AH " + kPunch + " " + Names({"Z", "SEITE", "ROTATIONZ", "RICHTUNGSWINKEL"}) + kPart},
        {"LOCHREIHE", "LR " + kDrillExtras + " " +
                          Names({"XE", "YE", "XE_HINTEN", "YE_HINTEN", "FXE", "FYE", "FXE_HINTEN", "FYE_HINTEN", "ABSXE",
                                 "ABSYE", "ABSXE_HINTEN", "ABSYE_HINTEN", "LAENGE", "RASTER", "ANZ_BOHRUNGEN", "DIR"}) +
                          kPart},
        {"VERBINDER", "VB " + kDrillExtras + " " + Names({"WINKEL", "RICHTUNGSWINKEL"}) + kPart},
        {"TOPF", "TP " + kDrillExtras + " " +
                     Names({"DUEBELPOSITION", "DUEB1", "DUEB2", "DUEB_D", "DUEB_Z", "RICHTUNGSWINKEL"}) + kPart},
        {"NUT", "NUT " + kStrip + kPart},
        {"FALZ", "FALZ " + kStrip + kPart},
        {"GEHRUNG", "GEHRUNG " + kBevel + kPart},
        {"FASE", "FASE " + kBevel + kPart},
        {"LINIENNUT", "LNUT " + kLine + " [?WINKEL]" + kPart},
        {"LINIENFALZ", "LFALZ " + kLine + " [?WINKEL]" + kPart},
        {"LINIENFASE", "LFASE " + kLine + " [?GEHRUNGSWINKEL]" + kPart},
        {"LINIENGEHRUNG", "LGEHRUNG " + kLine + " [?GEHRUNGSWINKEL]" + kPart},
        {"SAEGEN", "SAW " + kLine + " " +
                       Names({"GEHRUNGSWINKEL", "RADIUSKORREKTUR", "VORRITZTIEFE", "SCHNITTTIEFE", "GEGENLAUF",
                              "ANFAHRTSTRECKE", "EINTAUCHVORSCHUB", "SCHNEIDVORSCHUB", "RITZVORSCHUB", "DREHZAHL",
                              "WERKZEUGKORREKTUR", "TOOLADJUSTMENT", "SICHERHEITSABSTAND", "SECURITYDISTANCE"}) +
                       kPart},
        {"HORIZONTALENUT", "HN " + kStartEnd + " " +
                               Names({"Z1", "Z2", "ZMITTEL", "ZMIDDLE", "LINKSRECHTS", "LEFTRIGHT", "VERWENDUNG", "BREITE",
                                      "TIEF", "LAENGE", "WERKZEUG_ID", "TOOLID", "POLYDEFINDEX", "WSSEITE", "NAME",
                                      "NAME_AUSGABE", "RICHTUNGSWINKEL", "KANTEANSCHLAG_X", "KANTEANSCHLAG_Y"}) +
                               kPart},
        {"AUSKLINKUNG", "AK " + Corners() + " " +
                            Names({"POLYDEFINDEX", "POLYDEFINDEXINCREMENT", "KANTEANSCHLAG_X", "KANTEANSCHLAG_Y"}) + kPart},
        {"NCMACRO", "MAC " +
                        Names({"X", "Y", "FX", "FY", "ABSX", "ABSY", "LAENGE", "BREITE", "REALLAENGE", "REALBREITE",
                               "MACRONAME", "MAKRONAME", "WINKEL", "P1", "P2", "P3", "P4", "P5", "N1", "N2", "N3", "N4",
                               "N5", "KANTEANSCHLAG_X", "KANTEANSCHLAG_Y"}) +
                        " " + Middles() + kPart},
        {"POSITIONSRAHMEN",
         "PR " + kStartEnd + " " + Names({"TEILENAME", "VERWENDUNG", "KANTEANSCHLAG_X", "KANTEANSCHLAG_Y"}) + kPart},
        {"RECHTECKTASCHE_VERT", "RT " +
                                    Names({"BREITE", "LAENGE", "TIEF", "VERWENDUNG", "CORNERRADIUS", "ECKRADIUS",
                                           "PATHOVERLAP", "ZUSTELLUNG", "RICHTUNGSWINKEL", "KANTEANSCHLAG_X",
                                           "KANTEANSCHLAG_Y"}) +
                                    " " + Middles() + " [?WERKZEUG_ID] [?TOOLID] " + Corners() + kPart},
        {"TOOLCHANGE-BOHRUNG_VERT", "TC [?D] [?TOOLID] [?WERKZEUG_ID]" + kPart},
        {"TOOLCHANGE-BOHRUNG_HORIZONTAL", "TCH [?D] [?TOOLID]"},
        {"POLYFIRST", "G01 " + kSegment + kPart},
        {"POLYBODY", "G01 X[?XEND] Y[?YEND] N[?POLYVERTEXCOUNTER]"},
        {"POLYLAST", "G01 X[?XEND] Y[?YEND] N[?POLYVERTEXCOUNTER] " + kPolyLine},
    };
    // Completes the three positions of a contour with their arc texts, G02 for clockwise and G03
    // for counterclockwise. Without these entries no contour would be written at all, not even one
    // of straight segments.
    for (const char* position : {"POLYFIRST", "POLYBODY", "POLYLAST"}) {
        s[std::string(position) + "CLOCKWISE"] =
            "G02 X[?XEND] Y[?YEND] I[?XCENTER] J[?YCENTER] R[?ARCRADIUS] N[?POLYVERTEXCOUNTER]";
        s[std::string(position) + "COUNTERCLOCKWISE"] =
            "G03 X[?XEND] Y[?YEND] I[?XCENTER] J[?YCENTER] R[?ARCRADIUS] N[?POLYVERTEXCOUNTER] " +
            Names({"ABSXCENTER", "FYCENTER", "ANGLESTART", "ANGLEEND", "ANGLESWEEP", "CLOCKWISE"});
    }
    return s;
}

// Opened in binary mode, so the CRLF of the fixture arrives unchanged and can be compared byte by
// byte. A file that cannot be opened gives an empty string, which then fails the comparison; no
// error is raised here.
std::string ReadFixture(const std::string& name)
{
    std::ifstream in(SourceDir() / "tests" / "fixtures" / "nc" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(NCSectionWritersTest, AContourMeetsTheDrillingItWasDrawnTo)
{
    // A formatted board is machined from its edge stop (left edge 1, front edge 4): a drilling and a contour
    // drawn to the same point (50, 60) stand at the same place in its program, plain and finished, and so
    // does the outline's corner with the board's corner.
    Sections sections = {{"PRGSTART", "S"},
                         {"WERKSTUECK", "W\r\n[?POLYWSEXEC]"},
                         {"WERKSTUECKSYNCFORMAT", "W\r\n[?POLYWSEXEC]"},
                         {"BOHRUNG_VERT", "D [?X] [?Y] F [?FX] [?FY]"}};
    // The three turns of each position get one text, which completes the triple without making a
    // difference between straight segments and arcs.
    for (const char* turn : {"", "CLOCKWISE", "COUNTERCLOCKWISE"}) {
        sections[std::string("POLYFIRST") + turn] = "P [?XSTART] [?YSTART] F [?FXSTART] [?FYSTART]";
        sections[std::string("POLYBODY") + turn] = "B";
        sections[std::string("POLYLAST") + turn] = "L";
    }
    NCMachineTemplate tmpl;
    Load(tmpl, "CREATEPOLYGONFORRECTANGULARWS: 1\r\n", sections);
    NCPolyLineSegmentList outline;
    outline.Append(NCPolyLineSegment(WorldPt(0, 0), WorldPt(600, 0)));
    outline.Append(NCPolyLineSegment(WorldPt(600, 0), WorldPt(600, 400)));
    outline.Append(NCPolyLineSegment(WorldPt(600, 400), WorldPt(0, 400)));
    outline.Append(NCPolyLineSegment(WorldPt(0, 400), WorldPt(0, 0)));
    const NCPolyLineSegmentList none;
    // The outline is held by reference, so the cases refer to the two lists declared above and not
    // to copies; those lists have to outlive the table. For the formatted board the plain values
    // are the drawn ones less the stop, 50 - 1 = 49 and 60 - 4 = 56, and the outline's corner at
    // 0, 0 becomes -1, -4.
    const struct {
        bool formatted;
        const NCPolyLineSegmentList& outline;
        const char* program;
    } cases[] = {{true, outline, "S|W\r\nP -1.00 -4.00 F 0.00 0.00\r\nB\r\nB\r\nL|D 49.00 56.00 F 50.00 60.00|"
                                 "P 49.00 56.00 F 50.00 60.00\r\nL"},
                 // The rectangle the template asks for where the board has no outline stands as one given.
                 {true, none, "S|W\r\nP -1.00 -4.00 F 0.00 0.00\r\nB\r\nB\r\nL|D 49.00 56.00 F 50.00 60.00|"
                              "P 49.00 56.00 F 50.00 60.00\r\nL"},
                 // Unformatted, nothing takes the stop; the outline keeps its finished offsets.
                 {false, outline, "S|W\r\nP 0.00 0.00 F 1.00 4.00\r\nB\r\nB\r\nL|D 50.00 60.00 F 50.00 60.00|"
                                  "P 50.00 60.00 F 50.00 60.00\r\nL"}};
    for (const auto& c : cases) {
        auto board = TestBoard(600, 400, 19, c.formatted, 1, "P1", c.outline);
        board->SetFormatToolInfo("R10");
        board->AddMachining(std::make_unique<NCVertikaleBohrung>(50, 60, 8, 13, "", 0, 0, "", false, ""));
        NCPolyLineSegmentList contour;
        contour.Append(NCPolyLineSegment(WorldPt(50, 60), WorldPt(200, 60)));
        contour.Append(NCPolyLineSegment(WorldPt(200, 60), WorldPt(200, 100)));
        // The contour gets the same tool as the board's outline, so no tool lookup stands between
        // the drawn points and the program.
        NCPolyLineParameters router;
        router.toolInfo = "R10";
        board->AddMachining(std::make_unique<NCPolyLine>(WorldPt(0, 0), contour, router));
        // Called when the drilling and the contour are both on the board, as the preparation is
        // made for the whole board, and before the program is built from it.
        board->PrepareForExport(tmpl);
        NCWorkpieceOutputs outputs;
        outputs.Build(*board, tmpl, nullptr, "P1");
        std::string program;
        // A record can hold several texts, so the inner loop collects each one and not just the
        // first. The "|" marks the borders between texts, whichever record they belong to.
        for (int32_t i = 0; i < outputs.GetCount(); ++i)
            for (int16_t t = 0; t < outputs.GetAt(i).GetTextCount(); ++t)
                program += (program.empty() ? "" : "|") + outputs.GetAt(i).GetText(t).bytes();
        EXPECT_EQ(c.program, program) << c.formatted << " " << c.outline.GetCount() << " outline segments";
    }
}

TEST_F(NCSectionWritersTest, ReferenceProgramOfEveryKind)
{
    NCMachineTemplate tmpl;
    Load(tmpl, "GRAINDEFINITION: Laengs Quer\r\nEXTENSION: .nc\r\nRADIUSKORREKTUR: G40 G41 G42\r\n",
         AllKindsSections());
    // The board counts twice in its cabinet.
    const NCUnitEntry unit{"Kitchen", 2};
    tmpl.SetUnitEntry(&unit);
    auto board = AllKindsBoard();
    board->PrepareForExport(tmpl);
    // The preparation may log as well; clearing here limits the compared log to what building the
    // program writes.
    NCLogger::Instance().Clear();
    NCWorkpieceOutputs outputs;
    outputs.Build(*board, tmpl, nullptr, "P1");
    TXString program;
    const RoutingOutputFlags flags;
    // The records are appended one after another to a single text, as in a program file, so the
    // breaks between them are part of what is compared.
    for (int32_t i = 0; i < outputs.GetCount(); ++i)
        outputs.GetAt(i).AppendTo(program, flags, nullptr, 2, nullptr);
    std::string log;
    for (const auto& line : Log("Section "))
        log += line + "\r\n";
    // With this environment variable set, the result of this very run is written over the two
    // fixtures, and the comparisons below then read back what was just written and must agree. It
    // is meant for taking over an intended change; a run that is to test something needs the
    // variable unset, and the changed files have to be looked through by hand.
    if (std::getenv("LW_WRITE_NC_REFERENCE")) {
        WriteFileBytes(SourceDir() / "tests/fixtures/nc/all-kinds-program.txt", program.bytes());
        WriteFileBytes(SourceDir() / "tests/fixtures/nc/all-kinds-log.txt", log);
    }
    EXPECT_EQ(ReadFixture("all-kinds-program.txt"), program.bytes());
    EXPECT_EQ(ReadFixture("all-kinds-log.txt"), log);

    // The template's texts are copies: a second program is the same.
    NCLogger::Instance().Clear();
    // Forgotten so that the second program's contours start with no earlier value; a contour that
    // happened to lie at an address used before would otherwise show the last number of the first
    // program.
    tmpl.ForgetVertexCounters();
    // A new board and not the first one again, because writing changes a board: the increment
    // placeholder in the cut-out's section raises its definition counter, and a second program
    // from the same board would go on counting from there.
    auto again = AllKindsBoard();
    again->PrepareForExport(tmpl);
    NCWorkpieceOutputs second;
    second.Build(*again, tmpl, nullptr, "P1");
    TXString secondProgram;
    for (int32_t i = 0; i < second.GetCount(); ++i)
        second.GetAt(i).AppendTo(secondProgram, flags, nullptr, 2, nullptr);
    // Compared with the first program and not with the fixture, so that a template whose texts
    // were altered by filling them shows up here even if the reference itself is out of step.
    EXPECT_EQ(program.bytes(), secondProgram.bytes());
}

}  // namespace
