#include <gtest/gtest.h>

#include <string>

#include "tools/WorktopRegressionTest.h"

namespace {

TEST(WorktopDumpComparisonTest, LinesMatchAnywhereOnceEachAndDifferencesNameTheirWord)
{
    const std::string sample =
        "Pathvertex: X=0.00, Y=0.00, Z=40.00\r\nPathvertex: X=10.00, Y=0.00, Z=40.00\r\n"
        "Pathvertex: X=10.00, Y=5.00, Z=40.00\r\n\r\nKante 0:Vordere Kante\r\n";
    struct Case {
        const char* what;
        std::string dump;
        bool match;
        const char* report;
    } cases[] = {
        {"the same lines in another order", 
         "Kante 0:vordere kante\r\nPathvertex: X=10.00, Y=5.00, Z=40.00\r\n\r\nPathvertex: X=0.00, Y=0.00, Z=40.00\r\n"
         "Pathvertex: X=10.00, Y=0.00, Z=40.00\r\n",
         true, ""},
        {"a Y that differs", 
         "Pathvertex: X=0.00, Y=0.00, Z=40.00\r\nPathvertex: X=10.00, Y=0.00, Z=40.00\r\n"
         "Pathvertex: X=10.00, Y=6.00, Z=40.00\r\n\r\nKante 0:Vordere Kante\r\n",
         false, "3Y"},
        {"one extra line", sample + "Kante 1:Hintere Kante\r\n", false, "Anzahl Zeilen unterschiedlich 1 6"},
        // An empty extra line matches a used-up line: only the count tells.
        {"an extra empty line", sample + "\r\n", false, "Anzahl Zeilen unterschiedlich 1 "},
        {"a line less and one changed", 
         "Pathvertex: X=0.00, Y=0.00, Z=41.00\r\nPathvertex: X=10.00, Y=0.00, Z=40.00\r\n\r\nKante 0:Vordere Kante\r\n",
         false, "Anzahl Zeilen unterschiedlich -1 1Z"},
    };
    for (const Case& c : cases) {
        ComparisonResult result;
        EXPECT_EQ(CompareTexts(c.dump, sample, result), c.match) << c.what;
        EXPECT_EQ(result.ReportText().bytes(), c.report) << c.what;
    }
    ComparisonResult missing;
    missing.dumpMissing = missing.sampleMissing = true;
    EXPECT_EQ(missing.ReportText().bytes(), "Testdatei nicht gefunden.");
    missing.dumpMissing = false;
    EXPECT_EQ(missing.ReportText().bytes(), "Musterdatei nicht gefunden");
}

TEST(WorktopDumpComparisonTest, OnlyLayersNamingAnOperationAreCases)
{
    for (const char* name : {"Create 1", "Edit Add 2", "Edit Clip", "Create and Edit Add"})
        EXPECT_TRUE(IsWorktopTestLayerName(name)) << name;
    for (const char* name : {"Layer-1", "create 1", "Edit", "Edit add"})
        EXPECT_FALSE(IsWorktopTestLayerName(name)) << name;
}

}  // namespace
