// The tool functions of the formula language answering from a template's tool table file.

#include <gtest/gtest.h>

#include "FormulaFixture.h"
#include "LWNCBoards/export/NCWerkzeugIDFile.h"
#include "formula/FormulaParser.h"
#include "sdk/NativePath.h"

namespace {

class NCToolTableFormulaTest : public FormulaFixture {};

TEST_F(NCToolTableFormulaTest, ToolFunctionsReadTheTable)
{
    WriteFileBytes(userDir() / "tools.txt",
                   "ID\tDiameter\tValue\tType\tSpeed[DE:Drehzahl]\r\n"
                   "T8\t8\tV8\tV\t4000\r\n"
                   "T35\t35\tV35\tV\t2500\r\n");
    NCWerkzeugIDFile tools(NativePath::FromNative(userDir().string()), "tools.txt");
    const struct {
        const char* formula;
        const char* result;
    } cases[] = {
        {"NCTOOLEXISTS('V'; '8')", "1"},
        {"NCTOOLEXISTS('V'; '9')", "0"},
        {"NCTOOLID('V'; '35')", "T35"},
        {"NCTOOLID('H'; '8')", "No ID found"},
        {"NCTOOLINFO(NCTOOLID('V'; '8'); 'Speed')", "4000"},
        {"NCTOOLINFO('T8'; 'Drehzahl')", ""},
    };
    for (const auto& c : cases) {
        FormulaParser parser;
        EXPECT_EQ(0, parser.Evaluate(c.formula, &tools, nullptr)) << c.formula;
        EXPECT_EQ(c.result, parser.ResultText().bytes()) << c.formula;
    }
    // The two tools that were not there are logged, one entry each.
    EXPECT_EQ(2u, LogTexts().size());
}

}  // namespace
