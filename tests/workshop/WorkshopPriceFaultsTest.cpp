// Each price rule of the workshop's check fails where the workshop would refuse the lists: a copy of the
// sample kitchen's road with one output changed as a fault would change it (a list, the costing, the parts
// export or an NC program), and the rule names the output and the value of the fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "HostFixture.h"
#include "KitchenRoad.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;

namespace {

// Runs the price rule of the given name on the workshop and returns its findings as printed text.
// The tests look up a rule by name and compare texts, so neither needs to know how a finding is
// built. A name that no price rule carries gives an empty set, the same result as a rule that
// finds nothing.
std::set<std::string> Findings(const workshop::Workshop& w, const std::string& rule)
{
    // A set keeps the texts sorted, which std::set_difference below requires, and folds findings
    // that print alike into one.
    std::set<std::string> found;
    for (const workshop::Rule& r : workshop::PriceRules())
        if (rule == r.name)
            for (const workshop::Finding& f : r.check(w)) {
                std::ostringstream s;
                s << f;
                found.insert(s.str());
            }
    return found;
}

}  // namespace

// Reads the unchanged road once, then for each case copies the road, changes one output in the
// copy, reads the copy as a workshop and runs the case's rule on both. A case passes when the copy
// has a finding the sample lacks and that one finding holds both the expected place and the
// expected value.
TEST(WorkshopPriceFaultsTest, EachRuleNamesTheOutputAndValueOfAFault)
{
    const fs::path road = road::FixtureFolder("Kitchen");
    const workshop::Workshop sample = workshop::Workshop::Read(road, "Kitchen", SourceDir() / "data");
    const std::string list = "Lists/List (Functional Hardware) - Kitchen.csv",
                      material = "Costing/Costing (Material) - Kitchen.csv",
                      summary = "Costing/Costing (Summary) - Kitchen.csv";
    // Each fault: the output, a pattern of its lines and what the fault makes of every match: of its group
    // when it has one, else of the whole match (empty: gone).
    const struct {
        // Must equal the name of a rule in PriceRules(); with another name both finding sets stay
        // empty and the case fails.
        const char* rule;
        const char* fault;
        std::string file;  // below the road's folder
        // Searched in the text of the whole file, not line by line, so the patterns use [^\n]* to
        // keep a match within one line. At most the first group counts; a second one would be
        // ignored.
        const char* pattern;
        // Put in literally, without $1 references. An empty group () inserts instead of replacing:
        // "Material Purchase Cost,,()[0-9]" with "1" turns a cost of 250.00 into 1250.00. The
        // hinge row stays consistent in itself, from 21 x 2.10 = 44.10 to 20 x 2.10 = 42.00, so
        // its count is what differs from the drawing.
        const char* faulty;
        const char* where;  // the finding's cabinet and output
        const char* value;  // a text of the finding's value
    } cases[] = {
        {"FittingsListEqualsFittingsPlaced", "a hinge too few in the fittings list", list,
         ",NB-HI110,Hinge 110 degrees,Nordbeschlag,[^,]*,(21,piece,2.10,44.10)", "20,piece,2.10,42.00",
         "Base 1, List (Functional Hardware) - Kitchen.csv", "HI-110: 20 pieces listed, 21 placed in the cabinets"},
        {"FittingsListEqualsFittingsPlaced", "a listed total that is not its pieces at their price", list,
         ",NB-HG128,[^\\n]*,piece,3.80,(41.80)", "42.00", "List (Functional Hardware) - Kitchen.csv",
         "HG-128: total 42.00 of 11 at 3.80"},
        {"FittingsListEqualsFittingsPlaced", "a cabinet's cam connectors missing from the parts export",
         "Kitchen parts.csv", "[^\\n]*;\"Base 1\";[^\\n]*;\"CO-15\";[^\\n]*\\n", "", "Base 1, Kitchen parts.csv",
         "CO-15: placed in the drawing, not in the parts export"},
        {"FittingsListEqualsFittingsPlaced", "the loose shelf's studs missing from its cabinet in the parts export",
         "Kitchen parts.csv", "[^\\n]*;\"Base 1\";[^\\n]*;\"SS-5\";[^\\n]*\\n", "", "Base 1, Kitchen parts.csv",
         "SS-5: placed in the drawing, not in the parts export"},
        {"FittingsListEqualsFittingsPlaced", "the worktop's sink missing from the parts export", "Kitchen parts.csv",
         "[^\\n]*;\"Worktop 1\";[^\\n]*;\"SK-800\";[^\\n]*\\n", "", "Worktop 1, Kitchen parts.csv",
         "SK-800: 1 set into the worktop, 0 in the parts export"},
        {"EveryPatternedFittingDrilled", "a clothes rail bearing's screw hole left out of the board above",
         "NC/Kitchen/Wardrobe/099_LW-KbodenT.nc", "G81 X12 Y264 Z-10 R2 F2000 \\(D3.00\\)\\r?\\n", "", "Wardrobe",
         "2 CRB-T counted; their pattern CRB-T-Top drilled 1 times"},
        {"FittingsListEqualsFittingsPlaced", "a hinge's cup not drilled", "NC/Kitchen/Base 1/015_LW-Tuer.nc",
         "G81 X116.5 Y22.5 Z-12.5 R2 F2000 \\(D35.00\\)\\r?\\n", "", "Base 1, NC/Kitchen/Base 1",
         "1 cups drilled for 2 hinges placed on the doors"},
        {"CapsPlacedAreOrdered", "a cap's hole left out of the back stepped into rebates",
         "NC/Kitchen/Wall 1/091_LW-Rueckwand.nc", "G81 X685 Y33 Z-2 R2 F2000 \\(D12.00\\)\\r?\\n", "",
         "Wall 1, suspension caps, Wall 1/091_LW-Rueckwand.nc", "33 from the back's edge, sits in no hole of the back"},
        {"PricesFromTheCatalogue", "a costing price that is not the catalogue's", material,
         "HI-110,Hinge 110 degrees,21,piece,0.00,21,piece,(2.10),", "2.30", "Costing (Material) - Kitchen.csv",
         "HI-110 priced 2.30 where its catalogue row (HingesSales.txt) has 2.10"},
        {"PricesFromTheCatalogue", "a costing markup that is not the catalogue's", material,
         "EB-W2,ABS white 2 mm,[^\\n]*,0.85,[0-9.]+,(25.00),", "30.00", "Costing (Material) - Kitchen.csv",
         "EB-W2 marked up 30.00 % where its catalogue row has 25 %"},
        {"PricesFromTheCatalogue", "a fittings list price that is not the catalogue's", list,
         ",NB-CO15,Cam connector 15,Nordbeschlag,[^,]*,24,piece,(0.45),", "0.40",
         "List (Functional Hardware) - Kitchen.csv", "CO-15 priced 0.40 where its catalogue row (ConnectorsSales.txt) has 0.45"},
        {"PricesFromTheCatalogue", "a fittings list row of another article's description", list,
         ",NB-HI110,(Hinge 110 degrees),", "Hinge 155 degrees", "List (Functional Hardware) - Kitchen.csv",
         "HI-110 \"Hinge 155 degrees\" of Nordbeschlag where its catalogue row has \"Hinge 110 degrees\""},
        {"CostingSummaryEqualsItsSheets", "a markup a cent off its percentage", summary,
         "Markup - Sales,5.00,[0-9]+\\.([0-9]{2})", "98", "Costing (Summary) - Kitchen.csv",
         "Markup - Sales: "},
        {"CostingSummaryEqualsItsSheets", "a purchase cost that is not its sheet's total", summary,
         "Material Purchase Cost,,()[0-9]", "1", "Costing (Summary) - Kitchen.csv",
         "Material Purchase Cost: 1"},
        {"CostingSummaryEqualsItsSheets", "a material line that its subtotal does not add", material,
         "EB-W2,ABS white 2 mm,[^\\n]*,0.85,()[0-9]+\\.", "1", "Costing (Material) - Kitchen.csv",
         "of lines adding up to 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + ": " + c.fault);
        // A fresh copy per case, so that the faults do not add up and the road itself stays as the
        // sample was read.
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "Kitchen");
        const fs::path file = copy.path() / c.file;
        const std::string text = ReadFileBytes(file);
        const std::regex pattern(c.pattern);
        // A pattern that matches nothing would leave the copy unchanged, and the case would then
        // fail as if the rule had missed the fault. The assertion is fatal: it ends the test, and
        // the cases after it do not run.
        ASSERT_TRUE(std::regex_search(text, pattern)) << "the road wrote no line of " << c.pattern << " in\n" << text;
        std::string faulty;
        size_t from = 0;
        for (auto m = std::sregex_iterator(text.begin(), text.end(), pattern); m != std::sregex_iterator(); ++m) {
            // The match's size counts the whole match as entry 0, so a size above 1 means the
            // pattern has a group. Positions count from the start of the text, not from the
            // previous match, and so can be compared with from.
            const size_t at = size_t(m->size() > 1 ? m->position(1) : m->position(0));
            const size_t length = size_t(m->size() > 1 ? m->length(1) : m->length(0));
            faulty += text.substr(from, at - from) + c.faulty;
            // Continues behind the replaced part, not behind the whole match: what the pattern
            // matched after its group is still copied, by the next round or by the tail below.
            from = at + length;
        }
        WriteFileBytes(file, faulty + text.substr(from));

        // Findings the sample already has under this rule are taken off below, so they cannot pass
        // for the fault's own.
        const std::set<std::string> before = Findings(sample, c.rule);
        const std::set<std::string> after =
            Findings(workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data"), c.rule);
        std::vector<std::string> added;
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
        // Both texts have to stand in the same finding; the place in one and the value in another
        // do not count.
        const bool named = std::any_of(added.begin(), added.end(), [&](const std::string& f) {
            return f.find(c.where) != std::string::npos && f.find(c.value) != std::string::npos;
        });
        std::ostringstream shown;
        for (const std::string& f : added)
            shown << "\n  " << f;
        // Not fatal, so the remaining cases still run; the message lists what the rule newly found
        // instead.
        EXPECT_TRUE(named) << "no finding of " << c.where << ": " << c.value << "; new findings:" << shown.str();
    }
}

// A handle strip along a blind front's edge is a symbol on the front, as a handle is: in the parts export
// under its cabinet, no fitting record names it. Any other article there that no record names is a fault.
TEST(WorkshopPriceFaultsTest, AHandleStripIsPlacedAsAHandleIs)
{
    // Adds one row to the parts export under Base 1 and checks whether the rule reports it as an
    // article that no fitting record names.
    const fs::path road = road::FixtureFolder("Kitchen");
    // The rows go in after Base 1's door (whose lock stands in place of a handle).
    const std::string handle =
        "\"1\";26;\"Door\";\"Base 1\";\"Chipboard white 19 mm\";\"SP-W19\";716,0;596,0;19,0;1;\"along\";\"EB-W2\";\"EB-W2\";"
        "\"EB-W2\";\"EB-W2\";;\"P1-SP-W19\";\"1\";\"yes\"";
    const struct {
        const char* row;
        // Whether the rule must report the row. The rail bearing is the counter-case: without it,
        // a rule that reported no unnamed article at all would pass.
        bool found;
    } cases[] = {
        {"\"1\";99;\"Handle Strip\";\"Base 1\";\"Handle profile 2500\";\"HP-2500\";446,0;30,0;20,0;1;\"along\";\"\";\"\";"
         "\"\";\"\";;\"P0-HP-2500\";\"1\";\"none\"",
         false},
        {"\"1\";99;\"Rail bearing\";\"Base 1\";\"Clothes rail bearing top\";\"CRB-T\";0,0;0,0;0,0;1;\"along\";\"\";"
         "\"\";\"\";\"\";;\"P0-CRB-T\";\"1\";\"none\"",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        TempFolder copy;
        workshop::CopyRoad(road, copy.path(), "Kitchen");
        const fs::path parts = copy.path() / "Kitchen parts.csv";
        std::string text = ReadFileBytes(parts);
        const size_t at = text.find(handle);
        ASSERT_NE(std::string::npos, at) << "the road exported no such door row";
        // The door row is matched without its line end, so the new row goes in as line end plus
        // row and takes over the line end that already followed. The file's own kind is used:
        // "door\r\n" becomes "door\r\nrow\r\n".
        text.insert(at + handle.size(), std::string(text.find("\r\n") != std::string::npos ? "\r\n" : "\n") + c.row);
        WriteFileBytes(parts, text);
        // Unlike the test above, this takes the copy's findings as they are, without subtracting
        // the sample's. The strip's case therefore also needs the road to have no such finding for
        // Base 1 to begin with.
        const std::set<std::string> found =
            Findings(workshop::Workshop::Read(copy.path(), "Kitchen", SourceDir() / "data"), "FittingsListEqualsFittingsPlaced");
        const bool unnamed = std::any_of(found.begin(), found.end(), [](const std::string& f) {
            // rfind from position 0 tests for a prefix: the finding has to begin with this cabinet
            // and this output.
            return f.rfind("Base 1, Kitchen parts.csv, ", 0) == 0 &&
                   f.find("in the parts export, no fitting of the cabinet names it") != std::string::npos;
        });
        std::ostringstream shown;
        for (const std::string& f : found)
            shown << "\n  " << f;
        EXPECT_EQ(c.found, unnamed) << shown.str();
    }
}
