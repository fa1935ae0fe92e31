// Formulas and counting loops inside texts, with the bounds that stop texts that never end.

#include <gtest/gtest.h>

#include "FormulaFixture.h"
#include "formula/FormulaParser.h"
#include "formula/FormulaText.h"

namespace {

class FormulaTextTest : public FormulaFixture {
protected:
    std::string Text(const std::string& text, FormulaVariables* variables = nullptr)
    {
        return ExpandFormulasInText(TXString(text), nullptr, -1, variables).bytes();
    }
    std::string Loops(const std::string& text, FormulaVariables* variables = nullptr)
    {
        return ExpandCountingLoops(TXString(text), nullptr, -1, variables).bytes();
    }
    static constexpr const char* kHeader =
        "[#CFOR SETVARIABLE('i'; 1) ;; GETVARIABLE('i') <= 3 ;; SETVARIABLE('i'; GETVARIABLE('i') + 1)#]";
};

TEST_F(FormulaTextTest, FormulasInText)
{
    const struct {
        const char* text;
        const char* expanded;
    } cases[] = {
        {"Breite Formel[2*3] mm", "Breite 6 mm"},
        {"Formel[1/0]", "ERROR while evaluating formula: Division by zero."},
        {"a Formel[2*3", "a ERROR while evaluating formula: Function/Literal expected."},
        {"Formel[", "ERROR while evaluating formula: Function/Literal expected."},
        {"x Formel[1", "x ERROR while evaluating formula: Function/Literal expected."},
        {"no markers [#ENDCFOR#]", "no markers [#ENDCFOR#]"},
        {"Formel[1]Formel[2]", "12"},
        {"formel[1]", "formel[1]"},
        // A value that holds a marker is expanded in turn, also across the join.
        {"Formel['Formel' & '[3+4]']", "7"},
        {"ForFormel['mel[5]']", "5"},
        {"Formel['Formel{1+1}']", "2"},
        {"Formel['Formel{}x']", "Formel{}x"},
        {"Formel['a Formel{2*5} b Formel{STR(3)}']", "a 10 b 3"},
        // Without a closing brace the formula runs to the end less its last character.
        {"Formel['Formel{12']", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.text), c.expanded) << c.text;
    TXString before, formula, after;
    EXPECT_TRUE(SplitAtBraceFormula(TXString("a Formel{1+2} b"), before, formula, after));
    EXPECT_EQ(before.bytes() + "|" + formula.bytes() + "|" + after.bytes(), "a |1+2| b");
    EXPECT_TRUE(SplitAtBraceFormula(TXString("Formel{12"), before, formula, after));
    EXPECT_EQ(formula.bytes(), "1");
    EXPECT_FALSE(SplitAtBraceFormula(TXString("none"), before, formula, after));
}

TEST_F(FormulaTextTest, CountingLoops)
{
    FormulaVariables variables;
    EXPECT_EQ(Loops(std::string(kHeader) + "x[#ENDCFOR#]", &variables), "xxx");
    EXPECT_EQ(Loops(std::string(kHeader) + "<Formel[GETVARIABLE('i')]>[#ENDCFOR#] after Formel[1+1]", &variables),
              "<1><2><3> after 2");
    EXPECT_EQ(Loops("Formel[2*2] " + std::string(kHeader) + "x[#ENDCFOR#]", &variables), "4 xxx");
    EXPECT_EQ(Loops("[#CFOR SETVARIABLE('i'; 1) ;; 0 ;; 1#]x[#ENDCFOR#]", &variables), "");
    // Nested loops: the inner loop runs once per pass of the outer one.
    const std::string nested =
        "[#CFOR SETVARIABLE('a'; 0) ;; GETVARIABLE('a') < 2 ;; SETVARIABLE('a'; GETVARIABLE('a') + 1)#]"
        "[#CFOR SETVARIABLE('b'; 0) ;; GETVARIABLE('b') < 3 ;; SETVARIABLE('b'; GETVARIABLE('b') + 1)#]"
        "Formel[GETVARIABLE('a')]Formel[GETVARIABLE('b')] [#ENDCFOR#]|[#ENDCFOR#]";
    EXPECT_EQ(Loops(nested, &variables), "00 01 02 |10 11 12 |");
    EXPECT_EQ(Loops("[#CFOR 1 ;; #]x[#ENDCFOR#]", &variables), "ERROR:Function/Literal expected.");
    // The header ends at its "#]": a body that begins with ";;" gives it no step.
    EXPECT_EQ(Loops("[#CFOR SETVARIABLE('i'; 1) ;; GETVARIABLE('i') < 3#];; SETVARIABLE('i'; 9)[#ENDCFOR#]", &variables),
              "ERROR:Function/Literal expected.");
    EXPECT_EQ(Loops("[#CFOR 1#]x[#ENDCFOR#]", &variables), "Function/Literal expected");
    EXPECT_EQ(Loops("[#CFOR 1 ;; 1/0 ;; 1#]x[#ENDCFOR#]", &variables), "ERROR:Division by zero.");
    EXPECT_EQ(Loops("[#CFOR 1 ;; 1 ;; FOO#]x[#ENDCFOR#]", &variables), "xERROR:Unknown Function.");
    EXPECT_EQ(Loops("a [#CFOR 1 ;; 1 ;; 1", &variables), "ERROR: CFOR not ended.");
    EXPECT_EQ(Loops("a [#CFOR 1 ;; 1 ;; 1#] x", &variables), "ERROR: Unbalanced CFOR/ENDCFOR tags.");
    EXPECT_EQ(Loops("[#CFOR 1;;0;;1#][#ENDCFOR#] then [#CFOR", &variables), "ERROR: CFOR not ended.");
    EXPECT_EQ(Loops("[#CFOR 1;;0;;1#][#CFOR 1;;0;;1#][#ENDCFOR#]", &variables), "ERROR: Unbalanced CFOR/ENDCFOR tags.");
    EXPECT_EQ(Loops("[#CFOR 1;;0;;1#][#CFOR 1;;0;;1#]x[#ENDCFOR#]y[#ENDCFOR#]z", &variables), "z");
}

TEST_F(FormulaTextTest, LoopsWithoutEndStopAtTheBudget)
{
    FormulaVariables variables;
    // The start, then per pass the condition, the body and the step each take a step of the budget.
    const std::string endless = Loops("[#CFOR 1 ;; 1 ;; 1#]x[#ENDCFOR#] rest", &variables);
    const size_t passes = kFormulaExpansionSteps / 3;
    EXPECT_EQ(endless, std::string(passes, 'x') + "ERROR:Loop limit reached. rest");
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"ERROR:Loop limit reached."});

    NCLogger::Instance().Clear();
    // A value that reproduces its own marker: after the budget the rest stays as written.
    variables.Set("s", FormulaStackElement(TXString("Formel[GETVARIABLE('s')]")));
    EXPECT_EQ(Text("a Formel[GETVARIABLE('s')] b", &variables), "a Formel[GETVARIABLE('s')] b");
    variables.Set("s", FormulaStackElement(TXString("xFormel[GETVARIABLE('s')]")));
    const std::string grow = Text("Formel[GETVARIABLE('s')]", &variables);
    EXPECT_EQ(grow, std::string(kFormulaExpansionSteps, 'x') + "Formel[GETVARIABLE('s')]");
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{"ERROR:Loop limit reached.", "ERROR:Loop limit reached."}));

    // Each top-level expansion has a budget of its own.
    NCLogger::Instance().Clear();
    EXPECT_EQ(Text("Formel[1+1]"), "2");
    EXPECT_TRUE(LogTexts().empty());
}

TEST_F(FormulaTextTest, OneBudgetBoundsTheWorkOfEveryLevel)
{
    const std::string limit = "ERROR:Loop limit reached.";
    auto repeated = [](const std::string& unit, size_t count) {
        std::string out;
        for (size_t i = 0; i < count; ++i)
            out += unit;
        return out;
    };
    // The inner loop fails at once on every pass of the outer one: its evaluations are charged as well.
    FormulaVariables variables;
    const std::string failing = Loops("[#CFOR 1;;1;;1#][#CFOR x#][#ENDCFOR#][#ENDCFOR#]", &variables);
    const std::string error = "Function/Literal expected";
    ASSERT_GT(failing.size(), limit.size());
    const size_t passes = (failing.size() - limit.size()) / error.size();
    EXPECT_EQ(failing, repeated(error, passes) + limit);
    EXPECT_EQ(passes, static_cast<size_t>(kFormulaExpansionSteps / 4));
    EXPECT_EQ(LogTexts().back(), limit);

    // Endless loops nested 175 deep share one budget; each level ends in the limit, which is logged once.
    NCLogger::Instance().Clear();
    const std::string nested = Loops(repeated("[#CFOR 1;;1;;1#]", 175) + "x" + repeated("[#ENDCFOR#]", 175));
    const size_t xs = nested.size() - 175 * limit.size();
    EXPECT_EQ(nested, std::string(xs, 'x') + repeated(limit, 175));
    EXPECT_GT(xs, 0u);
    EXPECT_LT(xs, static_cast<size_t>(kFormulaExpansionSteps));
    EXPECT_EQ(LogTexts(), std::vector<std::string>{limit});

    // Long texts built by the parts of a loop are charged by their bytes.
    NCLogger::Instance().Clear();
    EXPECT_EQ(Loops("[#CFOR 1;;1;;WIEDERHOLEN('x'; 1000000)#][#ENDCFOR#]"), limit);
    const std::string written = Loops("[#CFOR 1;;1;;1#]Formel[WIEDERHOLEN('ab'; 500000)][#ENDCFOR#]");
    EXPECT_LE(written.size(), kFormulaExpansionBytes);
    ASSERT_GT(written.size(), 1000000u);
    EXPECT_EQ(written.substr(0, 6), "ababab");
    EXPECT_EQ(written.substr(written.size() - limit.size()), limit);
    // A formula cut short by the budget stays as written.
    const std::string text = Text(repeated("Formel[STRLEN(WIEDERHOLEN('x'; 1000000))]", 20));
    EXPECT_EQ(text, repeated("1000000", 16) + repeated("Formel[STRLEN(WIEDERHOLEN('x'; 1000000))]", 4));
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{limit, limit, limit}));
}

// The bytes a text is charged: the text before a formula, the formula and its value; and the value with
// the six characters before it once more, searched again for a marker it completes. A text charged
// the whole budget is expanded whole; one byte more leaves its last formula as written.
TEST_F(FormulaTextTest, TheByteBudgetEndsAtItsLastByte)
{
    // The "y"s, "1" and its value; the six "y"s and the value "1" again, then "2" and its value.
    const size_t charged = 1 + 1 + 6 + 1 + 1 + 1;
    const size_t fits = kFormulaExpansionBytes - charged;
    for (const size_t ys : {fits, fits + 1}) {
        SCOPED_TRACE(ys - fits);
        NCLogger::Instance().Clear();
        const std::string expanded = Text(std::string(ys, 'y') + "Formel[1]Formel[2]");
        ASSERT_GE(expanded.size(), ys);
        EXPECT_EQ(std::string(ys, 'y'), expanded.substr(0, ys));
        EXPECT_EQ(ys == fits ? "12" : "1Formel[2]", expanded.substr(ys));
        EXPECT_EQ(ys == fits ? 0u : 1u, LogTexts().size());
    }
}

TEST_F(FormulaTextTest, DeeplyNestedLoopsStopAtTheNestingBound)
{
    // Each level runs once: the inner loop's step clears k, and so ends the outer loop as well.
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "[#CFOR SETVARIABLE('k'; 1);;GETVARIABLE('k') = 1;;SETVARIABLE('k'; 0)#]";
    text += "x";
    for (int i = 0; i < 300; ++i)
        text += "[#ENDCFOR#]";
    FormulaVariables variables;
    const std::string expanded = Loops(text, &variables);
    EXPECT_NE(expanded.find("Function/Literal expected"), std::string::npos);
    EXPECT_EQ(FormulaNestingGuard::Depth(), 0);
}

TEST_F(FormulaTextTest, ExpandFormulaHandsOverToolsVariablesAndDecimals)
{
    FormulaVariables variables;
    variables.Set("w", FormulaStackElement(2.0));
    TableTools tools;
    tools.ids["H|5"] = "T5";
    EXPECT_EQ(ExpandFormula("GETVARIABLE('w') / 3", &tools, &variables, 2).bytes(), "0.67");
    EXPECT_EQ(ExpandFormulasInText("Formel[NCTOOLID('H'; '5')] Formel[1/3]", &tools, 1, nullptr).bytes(), "T5 0.3");
    EXPECT_EQ(ExpandFormula("'Formel{10/4}'", nullptr, nullptr, 0).bytes(), "3");
}

}  // namespace
