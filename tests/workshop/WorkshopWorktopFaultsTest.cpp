// Each worktop rule of the workshop check fails where the workshop would find the fault: a copy of the
// second kitchen's road (its corner worktop sawn into two pieces, the sink on one of them, three connectors on
// the joint) with one output changed as the fault would change it, and the rule names the worktop, the
// piece or article and the output.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "HostFixture.h"
#include "KitchenRoad.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;

namespace {

// Returns the printed findings of the one worktop rule whose name equals `rule`. A name that
// matches no rule gives an empty set, so a misspelt name in a case passes the check on the sample
// road and fails only at the search for the new finding.
std::set<std::string> Findings(const workshop::Workshop& w, const std::string& rule)
{
    std::set<std::string> found;
    for (const workshop::Rule& r : workshop::WorktopRules())
        if (rule == r.name)
            for (const workshop::Finding& f : r.check(w)) {
                // The finding is compared as its operator<< prints it, so one expected text can
                // run across the worktop, the piece, the output and the message.
                std::ostringstream s;
                s << f;
                found.insert(s.str());
            }
    return found;
}

// The outputs the worktop rules read.
void CopyRoad(const fs::path& from, const fs::path& to, const std::string& kitchen)
{
    // fs::copy_file throws when the target exists, so `to` must not hold an earlier copy. A case
    // can change only a file copied here: the dump, the parts file, or one below the three
    // folders.
    fs::copy_file(from / (kitchen + "-dump.txt"), to / (kitchen + "-dump.txt"));
    fs::copy_file(from / (kitchen + " parts.csv"), to / (kitchen + " parts.csv"));
    for (const char* folder : {"Lists", "Costing", "NC"})
        fs::copy(from / folder, to / folder, fs::copy_options::recursive);
}

// Fills in only the kitchen and the two folders and reads nothing. The sample and a changed copy
// differ in `folder` alone, so a difference in their findings comes from the files on disk.
workshop::Workshop Outputs(const fs::path& folder)
{
    workshop::Workshop w;
    w.kitchen = "Workshop";
    w.folder = folder;
    w.programFolder = SourceDir() / "data";
    return w;
}

}  // namespace

// Each case copies the road, changes one line of one file, runs the rule on the untouched road,
// where it must find nothing, and then on the copy, where it must report the change.
TEST(WorkshopWorktopFaultsTest, EachRuleNamesTheWorktopAndWhatIsMissing)
{
    const fs::path road = road::FixtureFolder("Workshop");
    // Each fault: the first line of the output that holds `line`, with `from` in it replaced by `to`, or
    // the line gone when `from` is empty.
    const struct {
        // Must equal a name in WorktopRules() exactly, as Findings compares the whole text.
        const char* rule;
        const char* fault;
        const char* file;  // below the road's folder
        // Searched in the whole file, so it may cover part of a line or run over a line end. Only
        // the line where the match begins is changed: for the cut-out, the CONTOUR line goes and
        // the G0 line after it stays.
        const char* line;
        const char* from;
        // Not used when `from` is empty. An empty `to` with a filled `from` removes just that
        // text: the joint's cut loses its F10 but keeps its line.
        const char* to;
        // The numbers follow from the change. Three connectors with two pockets each make 6, and
        // one G81 line less leaves 5. A pocket moved to x 2935.85 lies 3006.86 - 2935.85 = 71.01
        // from the joint while its twin stays at 65. A D35 pocket at y -40 is 10 from the front
        // edge at y -50, less than its radius of 17.5.
        const char* value;  // a text of the new finding
    } cases[] = {
        {"WorktopPieceIsABoard", "a piece left out of the cutting list", "Lists/List (Cutting List) - Workshop.csv",
         "1050.0,650.0,40.0", "", "", "(1050 x 650), cutting list"},
        {"WorktopPieceIsABoard", "a piece cut at another length", "Workshop parts.csv", "1050,0;650,0", "1050,0",
         "1100,0", "(1050 x 650), Workshop parts.csv"},
        {"WorktopPieceHasItsProgram", "a piece's program missing", "NC/Workshop/Worktop/002_Worktop 1.nc",
         "(SIZE 1050.00", "1050.00", "1000.00", "(1050 x 650), NC/Workshop/Worktop"},
        {"WorktopInTheUnitList", "the worktop listed as wide as its right end's x", "Lists/List (Unit) - Workshop.csv",
         ",Worktop 1,3150,", "3150", "3650", "Worktop 1, unit list, List (Unit) row 16: listed 3650 x 1050; the worktop's outline is 3150 x 1050"},
        {"WorktopCutOutsMilled", "the sink's cut-out not milled", "NC/Workshop/Worktop/001_Worktop 1.nc",
         "(CONTOUR F10 Z-43.00)\r\nG0 X1986.86", "", "", "0 cut-outs 760 x 460 milled for 1 SK-800"},
        {"WorktopJointPockets", "a connector's pocket not drilled", "NC/Workshop/Worktop/002_Worktop 1.nc",
         "G81 X725", "", "", "joint connectors, NC/Workshop/Worktop: 5 pockets D35 drilled; its connectors hold 6"},
        {"WorktopJointPockets", "a pocket off its piece", "NC/Workshop/Worktop/002_Worktop 1.nc", "G81 X725",
         "X725", "X1125", "002_Worktop 1.nc, D35 at x 1125"},
        {"WorktopContoursNameARouter", "the joint's cut naming no tool", "NC/Workshop/Worktop/001_Worktop 1.nc",
         "(CONTOUR F10", "F10", "", "001_Worktop 1.nc, (CONTOUR  Z-43.00): a contour naming no tool"},
        {"WorktopContoursNameARouter", "a contour naming a drill", "NC/Workshop/Worktop/001_Worktop 1.nc",
         "(CONTOUR F10", "F10", "D10", "a contour naming D10, no router of the tool table"},
        {"WorktopFittingsListed", "a connector too few ordered", "Lists/List (Functional Hardware) - Workshop.csv",
         "HS-WC150", ",3,piece,", ",2,piece,", "WC-150, fittings list HS-WC150: 2 pieces listed; the worktops hold 3"},
        {"WorktopFittingsListed", "the sink not ordered", "Lists/List (Functional Hardware) - Workshop.csv",
         "HS-SK800", "", "", "SK-800, fittings list HS-SK800: 0 pieces listed; the worktops hold 1"},
        {"WorktopFittingsCosted", "the sink not costed", "Costing/Costing (Material) - Workshop.csv", "SK-800,Sink",
         "", "", "SK-800, material costing SK-800: 0 pieces costed; the worktops hold 1"},
        // The joint runs from the inner corner (3000, -50) along its bisector, turns at (3006.86, -43.14) and
        // goes on to the back edge beside the cut (3000, -50)-(3000, 600); its connectors stand on it at y
        // 30, 275 and 520, their pockets 65 either side.
        {"WorktopPiecesMeetOnTheirCuts", "a connector beside the joint", "Workshop-dump.txt",
         "symbol \"WorktopConnector 0\"", "at=(3006.857864376274,", "at=(3000.84,",
         "connector at (3000.84, 30), drawing: 6.02 off the joint (3006.86, -43.14)-(3006.86, 600)"},
        {"WorktopPiecesMeetOnTheirCuts", "a connector turned on the joint", "Workshop-dump.txt",
         "symbol \"WorktopConnector 0\"", "angle=0 ", "angle=-0.6 ",
         "connector at (3006.86, 30), drawing: turned 0.6 degrees from square across the joint"},
        {"WorktopPiecesMeetOnTheirCuts", "a pocket farther from the joint than its twin", "Workshop-dump.txt",
         "plugin matrix=1,0,0,0,1,0,0,0,1,2941.857864376274,30,", "2941.857864376274", "2935.85",
         "connector at (3006.86, 30), drawing: its pockets 71.01 and 65"},
        {"WorktopPiecesMeetOnTheirCuts", "a pocket at the front edge", "Workshop-dump.txt",
         "plugin matrix=1,0,0,0,1,0,0,0,1,2941.857864376274,30,", ",30,40", ",-40,40",
         "pocket D35 at (2941.86, -40), drawing: breaks out of its piece: its centre 10 from the piece's edge"},
        {"WorktopPiecesMeetOnTheirCuts", "a piece split askew", "Workshop-dump.txt", "(500,600) (3006.857864376274,600)",
         "(3006.857864376274,600)", "(3026.857864376274,600)",
         "joint (3026.86, 600)-(3006.86, -43.14), drawing: the pieces meet on none of the worktop's cuts: cut 0 runs "
         "(3000, -50)-(3000, 600)"},
        {"WorktopPiecesMeetOnTheirCuts", "the cut stored where the worktop was not cut", "Workshop-dump.txt",
         "data tag=LWWS", "3040A77000", "3040A80000", "cut 0 (3072, -50)-(3000, 600), drawing: the pieces do not meet on it"},
    };
    const workshop::Workshop sample = Outputs(road);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + ": " + c.fault);
        // Made inside the loop, so each case starts from the unchanged road and faults do not add
        // up.
        TempFolder copy;
        CopyRoad(road, copy.path(), "Workshop");
        const fs::path file = copy.path() / c.file;
        // The text must keep the file's own line ends: the search text of the cut-out case
        // contains \r\n and would not be found otherwise.
        std::string text = ReadFileBytes(file);
        const size_t at = text.find(c.line);
        // An ASSERT leaves the whole test, so the cases after this one do not run; the EXPECT
        // checks further down let the loop go on.
        ASSERT_NE(std::string::npos, at) << "the road wrote no such line in " << c.file << ":\n" << text;
        // Widens the match to its whole line, line end included, so that a removed line leaves no
        // blank one behind. In "ab\ncd\n" with the match at 3, begin is 3 and end is 6. The first
        // line begins at 0, and a last line without a line end stops at the text's size.
        const size_t begin = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
        const size_t end = text.find('\n', at) == std::string::npos ? text.size() : text.find('\n', at) + 1;
        std::string line = text.substr(begin, end - begin);
        if (std::string(c.from).empty()) {
            line.clear();
        } else {
            // Takes the first occurrence in the whole line, not just within the matched text:
            // HS-WC150 finds the line, and ",3,piece," is replaced further along it.
            const size_t f = line.find(c.from);
            ASSERT_NE(std::string::npos, f) << line;
            line.replace(f, std::strlen(c.from), c.to);
        }
        text.replace(begin, end - begin, line);
        WriteFileBytes(file, text);

        // Run on the unchanged road for each case; without it, a finding the road already had
        // could pass for the effect of the fault.
        const std::set<std::string> before = Findings(sample, c.rule);
        // The message is evaluated only when the check fails, so begin() is never dereferenced on
        // an empty set.
        EXPECT_TRUE(before.empty()) << "the road's own outputs fail " << c.rule << ": " << *before.begin();
        const std::set<std::string> after = Findings(Outputs(copy.path()), c.rule);
        std::ostringstream shown;
        for (const std::string& f : after)
            shown << "\n  " << f;
        // One finding with the text is enough, since a single change may raise others as well.
        // They are all listed if none matches.
        const bool named = std::any_of(after.begin(), after.end(),
                                       [&](const std::string& f) { return f.find(c.value) != std::string::npos; });
        EXPECT_TRUE(named) << "no finding with \"" << c.value << "\"; findings:" << shown.str();
    }
}
