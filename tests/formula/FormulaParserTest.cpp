// Formulas as users write them: operators, functions, conditions and case choices, and their errors.

#include <gtest/gtest.h>

#include "FormulaFixture.h"
#include "formula/FormulaBudget.h"
#include "formula/FormulaParser.h"

namespace {

// One row of a formula table: the formula goes through a FormulaParser, and its return code,
// result text and error symbol are compared with the other fields. Rows that expect an error leave
// the result empty, as it is not compared then.
struct Case {
    const char* formula;
    const char* result;  // the result text when code is 0
    int16_t code;
    // A null pointer skips the symbol check, also for rows that expect an error.
    const char* symbol;  // the symbol text of an error, when the case names one
};

// Most tests hand a table to Check, while those on parser state, such as kept results, decimals,
// rest text or nesting, drive a FormulaParser directly. The base fixture gives a fresh singleton
// registry, so a test that compares LogTexts sees just the entries of its own formulas.
class FormulaParserTest : public FormulaFixture {
protected:
    // The tools and variables are shared by the rows of one call, so a variable set in one row can
    // be read in a later one. Both may be null, which is how the functions that need them are
    // tested without them.
    void Check(const std::vector<Case>& cases, NCTools* tools = nullptr, FormulaVariables* variables = nullptr)
    {
        for (const Case& c : cases) {
            FormulaParser parser;  // a new parser: no earlier result
            const int16_t code = parser.Evaluate(c.formula, tools, variables);
            EXPECT_EQ(code, c.code) << c.formula;
            // The result is compared on success alone, because a failed evaluation leaves the
            // parser's earlier result in place.
            if (c.code == 0) {
                EXPECT_EQ(parser.ResultText().bytes(), c.result) << c.formula;
            }
            if (c.symbol) {
                EXPECT_EQ(parser.GetSymbolText().bytes(), c.symbol) << c.formula;
            }
        }
    }
};

// The rows fix behaviour that is easy to change by accident. A branch not taken is still read but
// not judged by value: "ELSE 1/0" is harmless after a true condition, "ELSE )" is a syntax error.
// Text left over after a complete expression is ignored, so "1 2" gives 1. IF takes its first
// branch for 1 but not for 2, while "0 OR 2" is true and 256 counts as false in both NOT and AND.
TEST_F(FormulaParserTest, OperatorsConditionsAndCases)
{
    // DIV cuts towards zero and MOD takes the sign of the left number: -7 DIV 2 is -3 and -7 MOD 2
    // is -1, since -3 * 2 - 1 = -7. Operators of one level go from left to right, so 2 * 3 DIV 4
    // is 6 DIV 4 = 1. Numbers are compared without tolerance, which makes 0.1 + 0.2 = 0.3 false.
    // Texts know "=" alone, ignoring case; "<" and "<>" on them give -21. A comma is a decimal
    // sign, as in STR(3,5), so arguments are separated by semicolons.
    Check({
        {"2 + 3 * 4", "14", 0, nullptr},
        {"(2 + 3) * 4", "20", 0, nullptr},
        {"-2 * 3", "-6", 0, nullptr},
        {"10 - 2 - 3", "5", 0, nullptr},
        {"5 - -2", "7", 0, nullptr},
        {"5 - +2", "3", 0, nullptr},
        {"2 * 3 DIV 4", "1", 0, nullptr},
        {"1 < 2 AND 2 < 3", "1", 0, nullptr},
        {"1 < 2 < 3", "1", 0, nullptr},
        {"1 2", "1", 0, nullptr},
        {"1 . 2", "1", 0, nullptr},
        {"IF 1 > 0 THEN 'a' ELSE 'b'", "a", 0, nullptr},
        {"IF 2 THEN 'a' ELSE 'b'", "b", 0, nullptr},
        {"IF 0 THEN 'a'", "", 0, nullptr},
        {"IF 1 THEN 5 ELSE 1/0", "5", 0, nullptr},
        {"IF 1 THEN 5 ELSE )", "", -28, ")"},
        {"IF 'x' THEN 1", "", -21, nullptr},
        {"WENN 1 DANN 'ja' SONST 'nein'", "ja", 0, nullptr},
        {"WENN 1 'ja'", "", -28, "Unknown Symbol (218)"},
        {"CASE 2 OF 1: 'one'; 2: 'two'; OTHERWISE: 'many' END", "two", 0, nullptr},
        {"CASE 7 OF 1: 'one'; OTHERWISE: 'many' END", "many", 0, nullptr},
        {"CASE 5 OF 1: 'one'; END", "", 0, nullptr},
        {"CASE 5 OF 1: 'one' END", "", 0, nullptr},
        {"CASE 5 OF 1: 'one' END 1/0", "", 0, nullptr},
        {"CASE 'b' OF 1: 'one' END", "", -20, nullptr},
        {"CASE 'B' OF 'a': 1; 'b': 2 END", "2", 0, nullptr},
        {"IF 0 THEN CASE 1 OF 1: 2; END ELSE 3", "3", 0, nullptr},
        {"SIN 1", "", -27, "Unknown Symbol (215)"},
        {"FOO(1)", "", -24, "Identifier: (FOO)"},
        {"MAX(1;2", "", -26, "Unknown Symbol (144)"},
        {"POWER(2 3)", "", -29, "Unknown Symbol (215)"},
        {"STR(3,5)", "3.5", 0, nullptr},
        {"STR(7)", "7", 0, nullptr},
        {"", "", -28, "Unknown Symbol (144)"},
        {"#", "", -28, "Unknown Symbol (0)"},
        {"[1]", "", -28, nullptr},
        {"1/0", "", -23, nullptr},
        {"1 DIV 0", "", -23, nullptr},
        {"7 DIV 2", "3", 0, nullptr},
        {"-7 DIV 2", "-3", 0, nullptr},
        {"7 MOD (-2)", "1", 0, nullptr},
        {"7 MOD -2", "", -28, nullptr},  // a factor takes no sign
        {"-7 MOD 2", "-1", 0, nullptr},
        {"REST(7; 3)", "1", 0, nullptr},
        {"0.1 + 0.2 = 0.3", "0", 0, nullptr},
        {"'abc' = 'ABC'", "1", 0, nullptr},
        {"'a' <> 'b'", "", -21, nullptr},
        {"'a' < 'b'", "", -21, nullptr},
        {"1 = '1'", "", -20, nullptr},
        {"'a' AND 1", "", -22, nullptr},
        {"NOT 256", "1", 0, nullptr},
        {"NICHT 0", "1", 0, nullptr},
        {"256 AND 1", "0", 0, nullptr},
        {"1 OR 0.5", "1", 0, nullptr},
        {"0 OR 2", "1", 0, nullptr},
        {"0 ODER 0", "0", 0, nullptr},
        {"'a' + 'b' & 'c'", "abc", 0, nullptr},
        {"3 & 4", "4", 0, nullptr},  // two numbers are not joined: the right one stays on top
        {"TRUE + WAHR + FALSE + FALSCH", "2", 0, nullptr},
        {"TRUE", "1", 0, nullptr},
        {"FALSCH", "0", 0, nullptr},
        {"WAHR * 3 + FALSE * 5", "3", 0, nullptr},
        {"IF FALSE THEN 'a' ELSE 'b'", "b", 0, nullptr},
        {"NOT TRUE", "0", 0, nullptr},
    });
}

// Positions count from 1, and a start of 0 reads like 1. A length past the end is cut, and LINKS
// with length 0 returns the whole text. POS ignores case where FINDEN does not; both count from
// the start of the text, not from where the search began, and give 0 for no match. In the long
// FINDEN row the pattern has 300001 characters and the text 1000001, so the match starts at
// 1000001 - 300001 + 1 = 700001. ERSETZEN does not search its own replacement, so X to XX ends.
TEST_F(FormulaParserTest, FunctionsWithGermanAndEnglishNames)
{
    // Halves round upwards: -2.5 becomes -2 and 1.25 becomes 1.3. The statistics skip texts, so
    // MITTELWERT(1; 'x'; 3) is 4 / 2. VARIANZ divides by n - 1 and VARIANZEN by n: for 0, 2, 4 the
    // squares sum to 8 and VARIANZ gives 8 / 2 = 4, and a single value gives 0 instead of dividing
    // by zero. GDA takes 1000 * 2 / 5 = 400 in the first period, then 600 * 2 / 5 = 240. Function
    // names are raised to capitals for plain letters alone, so a small umlaut in the name is not
    // found.
    Check({
        {"ROUND(1.25; 1)", "1.3", 0, nullptr},
        {"RUNDEN(-2.5; 0)", "-2", 0, nullptr},
        {"ROUND(1234; -2)", "1234", 0, nullptr},
        {"MID('abcdef'; 2; 3)", "bcd", 0, nullptr},
        {"MITTE('abcdef'; 4; 10)", "def", 0, nullptr},
        {"TEIL('abcdef'; 7; 1)", "", 0, nullptr},
        {"MID('abcdef'; 0; 2)", "ab", 0, nullptr},
        {"LEFT('abc'; 5)", "abc", 0, nullptr},
        {"LINKS('abc'; 0)", "abc", 0, nullptr},
        {"RECHTS('abcdef'; 2)", "ef", 0, nullptr},
        {"LEFT(1; 1)", "", -21, nullptr},
        {"POS('B'; 'abc'; 1)", "2", 0, nullptr},
        {"SUCHEN('B'; 'abc'; 4)", "0", 0, nullptr},
        {"FINDEN('B'; 'abc'; 1)", "0", 0, nullptr},
        {"POS('b'; 'ABCb'; 3)", "4", 0, nullptr},
        {"FINDEN('C'; 'abcC'; 1)", "4", 0, nullptr},
        {"POS(''; 'abc'; 2)", "2", 0, nullptr},
        // A search reads each text once, also where the pattern almost matches everywhere.
        {"POS(WIEDERHOLEN('a'; 300000) & 'b'; WIEDERHOLEN('a'; 1000000); 1)", "0", 0, nullptr},
        {"FINDEN(WIEDERHOLEN('a'; 300000) & 'b'; WIEDERHOLEN('a'; 1000000) & 'b'; 2)", "700001", 0, nullptr},
        {"LEFTPAD('7'; '0'; 3)", "007", 0, nullptr},
        {"LPAD('12345'; '0'; 3)", "345", 0, nullptr},
        {"RIGHTPAD('ab'; '-'; 4)", "ab--", 0, nullptr},
        {"LEFTPAD(7; '0'; 3)", "", -20, nullptr},
        {"LEFTPAD('7'; '0'; 'x')", "", -21, nullptr},
        {"MAX(-5; -3)", "-3", 0, nullptr},
        {"MAX()", "0", 0, nullptr},
        {"MAX('a'; 'b')", "0", 0, nullptr},
        {"MAX(-7)", "-7", 0, nullptr},
        {"MIN()", "0", 0, nullptr},
        {"MIN('a')", "0", 0, nullptr},
        {"MIN(7)", "7", 0, nullptr},
        {"MITTELWERT(1; 'x'; 3)", "2", 0, nullptr},
        {"SUMME(1; 2; 3)", "6", 0, nullptr},
        {"PRODUKT()", "1", 0, nullptr},
        {"ANZAHL(1; 'a'; 2)", "2", 0, nullptr},
        {"STABW(5)", "0", 0, nullptr},
        {"VARIANZEN(1; 3)", "1", 0, nullptr},
        {"VARIANZ(1; 3)", "2", 0, nullptr},
        {"VARIANZ(0; 2; 4)", "4", 0, nullptr},
        {"VARIANZ(7)", "0", 0, nullptr},
        {"STABW(0; 2; 4)", "2", 0, nullptr},
        {"STABW(1; 3) * STABW(1; 3)", "2", 0, nullptr},
        {"STABWN(1; 3)", "1", 0, nullptr},
        {"STABWN(2; 4; 4; 4; 5; 5; 7; 9)", "2", 0, nullptr},
        {"VARIANZEN(2; 4; 4; 4; 5; 5; 7; 9)", "4", 0, nullptr},
        {"VARIANZEN(7)", "0", 0, nullptr},
        {"MITTELWERT()", "0", 0, nullptr},
        {"MIN(4; -2; 9)", "-2", 0, nullptr},
        {"WURZEL(16) + SQRT(-4)", "4", 0, nullptr},
        {"L\xC4NGE('abc') + STRLEN(12)", "3", 0, nullptr},
        {"L\xE4nge('abc')", "", -24, "Identifier: (L\xE4NGE)"},
        {"FAKULT\xC4T(-3.7)", "6", 0, nullptr},
        {"GANZZAHL(-2.5)", "-3", 0, nullptr},
        {"VERBINDEN('a'; 'b') & ANH\xC4NGEN('c'; 'd') & CONCAT('e'; 'f')", "abcdef", 0, nullptr},
        {"KLEIN('AbC') & GROSS('x') & GROSS2('hALLO')", "abcXHallo", 0, nullptr},
        {"WIEDERHOLEN('ab'; 3)", "ababab", 0, nullptr},
        {"WIEDERHOLEN(1; 3)", "", -20, nullptr},
        {"ERSETZEN('aXbX'; 'X'; 'XX')", "aXXbXX", 0, nullptr},
        // Inside a longer formula a text function takes its own arguments off the stack, and only those.
        {"'<' & ERSETZEN('aXb'; 'X'; 'YY') & '>'", "<aYYb>", 0, nullptr},
        {"'<' & MID('abcdef'; 2; 3) & '>'", "<bcd>", 0, nullptr},
        {"'<' & TEIL('abc'; 5; 1) & '>'", "<>", 0, nullptr},
        {"'<' & MITTE('abc'; 0; 2) & '>'", "<ab>", 0, nullptr},
        {"'<' & MID('abc'; 2; 0) & '>'", "<>", 0, nullptr},
        {"'<' & NKO(1.5; 2) & '>'", "<1.50>", 0, nullptr},
        {"'<' & WIEDERHOLEN('ab'; 2) & KLEIN('X') & '>'", "<ababx>", 0, nullptr},
        {"'<' & VERBINDEN('a'; 'b') & CHR(66) & '>'", "<abB>", 0, nullptr},
        {"'<' & LINKS('abc'; 2) & RECHTS('abc'; 2) & LEFT('abc'; 5) & '>'", "<abbcabc>", 0, nullptr},
        {"REPLACE('abc'; ''; 'x')", "abc", 0, nullptr},
        {"IDENTISCH('Ab'; 'aB')", "1", 0, nullptr},
        {"CHR(65) & ASCIIONLY('a\tb')", "Aab", 0, nullptr},
        {"NUM('12abc') + 1", "13", 0, nullptr},
        {"2 * NUM('7')", "14", 0, nullptr},
        {"NKO(1.5; 2)", "1.50", 0, nullptr},
        {"NKO('x'; 2)", "", -20, nullptr},
        {"BOOL('ja') + BOOL('Off')", "1", 0, nullptr},
        {"GRAD(PI)", "180", 0, nullptr},
        {"SINGRAD(90) + COSGRAD(0)", "2", 0, nullptr},
        {"ARCTAN2(1; 'x')", "", -20, nullptr},
        {"POWER(2; 10)", "1024", 0, nullptr},
        {"LIA(1000; 100; 0)", "0", 0, nullptr},
        {"LIA(1000; 100; 9)", "100", 0, nullptr},
        {"GDA(1000; 100; 5; 1; 2)", "400", 0, nullptr},
        {"GDA(1000; 100; 5; 2; 2)", "240", 0, nullptr},
        {"GDA(1000; 100; 5; 9; 2)", "0", 0, nullptr},
        {"LOOKUP('Table'; 'key')", "", 0, nullptr},
        {"FILLSTRING('a'; 'b'; 3)", "", -99, nullptr},
        {"UNITPROPERTYSTRING('a'; 'b')", "b", 0, nullptr},
    });
}

// Cuts to an integer saturate instead of overflowing, DIV keeps its quotient; long texts and long periods stop with an error.
TEST_F(FormulaParserTest, HugeArgumentsStayBounded)
{
    // DIV has to work beyond 32 bits: -1E10 DIV 3 is -3333333333. A million repeats pass in the
    // search rows of the test before, but 1048577, one more than 2^20, is refused with -25. For
    // MID both start and length are huge, so adding them must not wrap round to a place inside the
    // text. A negative count of decimals makes NKO use six.
    Check({
        {"1E10 DIV 1", "10000000000", 0, nullptr},
        {"-1E10 DIV 3", "-3333333333", 0, nullptr},
        {"NKO(1.5; -2)", "1.500000", 0, nullptr},
        {"NKO(1.5; -1E300)", "1.500000", 0, nullptr},
        {"WIEDERHOLEN('a'; 1E300)", "", -25, nullptr},
        {"WIEDERHOLEN('a'; 1048577)", "", -25, nullptr},
        {"LEFTPAD('a'; 'b'; 1E300)", "", -25, nullptr},
        {"LEFTPAD('a'; ''; 1E300)", "a", 0, nullptr},
        {"MID('abc'; 1E300; 1E300)", "", 0, nullptr},
        {"GDA(1000; 100; 5; 2000000; 2)", "", -21, nullptr},
        {"FAKULT\xC4T(1E300) > 0", "1", 0, nullptr},
        {"NOT 1E300", "0", 0, nullptr},
        {"SUMME(1; 2; 3) + 0", "6", 0, nullptr},
    });
    FormulaParser parser;
    ASSERT_EQ(parser.Evaluate("NKO(1.5; 99)", nullptr, nullptr), 0);
    // "1", the point and 30 digits make 32 characters.
    EXPECT_EQ(parser.ResultText().GetLength(), 32u);  // clamped to 30 decimals
    ASSERT_EQ(parser.Evaluate("1E20", nullptr, nullptr), 0);
    // 1E20 is too large for a 64-bit integer and still has to appear in full digits, without an
    // exponent.
    EXPECT_EQ(parser.ResultText().bytes(), "100000000000000000000");
}

TEST_F(FormulaParserTest, DeepNestingRaisesInsteadOfOverflowing)
{
    FormulaParser parser;
    // 150 levels are still allowed, so a lower limit would break this line.
    EXPECT_EQ(parser.Evaluate((std::string(150, '(') + "1" + std::string(150, ')')).c_str(), nullptr, nullptr), 0);
    EXPECT_EQ(parser.Evaluate((std::string(5000, '(') + "1").c_str(), nullptr, nullptr), -28);
    std::string ifs;
    for (int i = 0; i < 300; ++i)
        ifs += "IF 1 THEN ";
    // ELSE may be left out, so this chain would be a valid formula if it were shorter; the -28
    // comes from its depth and not from a missing part.
    EXPECT_EQ(parser.Evaluate((ifs + "1").c_str(), nullptr, nullptr), -28);
    std::string nots;
    for (int i = 0; i < 300; ++i)
        nots += "NOT ";
    EXPECT_EQ(parser.Evaluate((nots + "1").c_str(), nullptr, nullptr), -28);
    // The level count is left again after the error.
    EXPECT_EQ(FormulaNestingGuard::Depth(), 0);
    // The depth is not held by a parser object. A level left behind by one of the errors above
    // would count against later formulas, also those of other parsers.
    EXPECT_EQ(parser.Evaluate("((1))", nullptr, nullptr), 0);
}

TEST_F(FormulaParserTest, EveryErrorIsLoggedWithFormulaMessageAndSymbol)
{
    FormulaParser parser;
    // Gives the parser the result 3, which the two failures below must leave alone.
    ASSERT_EQ(parser.Evaluate("1 + 2", nullptr, nullptr), 0);
    EXPECT_EQ(parser.Evaluate("FOO(1)", nullptr, nullptr), -24);
    EXPECT_EQ(parser.Evaluate("7/0", nullptr, nullptr), -23);
    // A failed evaluation keeps the earlier result.
    EXPECT_EQ(parser.ResultText().bytes(), "3");
    // Compares the number and order of entries as well as their texts, so it also shows that the
    // successful "1 + 2" logged nothing. The single quote after the message belongs to the logged
    // text.
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                              "Formel[FOO(1)] - Unknown Function' - Gelesenes Symbol (Identifier: (FOO))",
                              "Formel[7/0] - Division by zero' - Gelesenes Symbol (Unknown Symbol (144))",
                          }));
    EXPECT_TRUE(NCLogger::Instance().HasErrors());
}

TEST_F(FormulaParserTest, DecimalsRoundNumbersButNotTexts)
{
    FormulaParser parser;
    // The setting stays with the parser and holds for both evaluations below.
    parser.SetDecimals(2);
    ASSERT_EQ(parser.Evaluate("10/3", nullptr, nullptr), 0);
    // The number itself is rounded, not just its text: 3.333... becomes 3.33.
    EXPECT_DOUBLE_EQ(parser.GetResultNumber(), 3.33);
    EXPECT_EQ(parser.ResultText().bytes(), "3.33");
    ASSERT_EQ(parser.Evaluate("'3.14159'", nullptr, nullptr), 0);
    // The result is a text that merely looks like a number, so its five decimals stay.
    EXPECT_EQ(parser.ResultText().bytes(), "3.14159");
}

// Evaluate stops at a semicolon outside of brackets and GetRestText gives what follows it. Here
// the first round yields 2 and leaves 'x' & 'y';  3*3, the second yields xy, and the third leaves
// nothing, which ends the loop.
TEST_F(FormulaParserTest, RestTextGivesOneResultPerFormula)
{
    FormulaParser parser;
    std::vector<std::string> results;
    TXString text = "1 + 1; 'x' & 'y';  3*3";
    while (!text.IsEmpty()) {
        // ASSERT leaves the test on an error; without it a rest that does not get shorter could
        // keep the loop running.
        ASSERT_EQ(parser.Evaluate(text, nullptr, nullptr), 0);
        results.push_back(parser.ResultText().bytes());
        text = parser.GetRestText();
        // Trimmed so that a rest of blanks alone also counts as empty.
        text.Trim();
    }
    EXPECT_EQ(results, (std::vector<std::string>{"2", "xy", "9"}));
    // The same parser has evaluated three formulas, yet holds one value: results do not pile up
    // from one call to the next.
    EXPECT_EQ(parser.GetValueCount(), 1);
}

// The short way for plain values must agree with the parser in result text and rest, and leave every
// other text to it.
TEST_F(FormulaParserTest, PlainValuesReadAsTheParserReadsThem)
{
    // The flag tells whether ReadPlainValue may answer the text itself. False does not mean a
    // wrong formula: "4*2;" and 'a' & 'b' are valid but need the parser. Exponents, a second
    // decimal sign, a missing digit before the point, a backslash or a Formel{...} inside quotes
    // are left to it as well.
    const struct {
        const char* text;
        bool plain;
    } cases[] = {
        {"30", true}, {"37.50;13", true}, {" -2.5 ; 'x'", true}, {"+ 4\t;", true}, {"1,5;2", true},
        {"007;", true}, {"-0", true}, {"-0.000", true}, {"0000.0000", true}, {"12.;", true}, {"100;", true},
        {"-0.0000004;", true}, {"0.1234565", true}, {"999999999.999999", true}, {"1000000000.5", true},
        {"9999999999.999999", true}, {"-1234567890.000001", true},
        {"123456789012345678901234567890", true}, {"0.30000000000000004441", true}, {"\r\n8\r\n", true},
        {"5;;", true}, {"'DRILL';1;2", true}, {"\"a b\" ;", true}, {"''", true},
        {"1E3;", false}, {"1.2.3", false}, {"1,2,3", false}, {"12 X;", false}, {".5", false}, {"", false},
        {"- -3", false}, {"4*2;", false}, {"3)", false}, {"2e3", false}, {"0x10", false}, {"'a' & 'b'", false},
        {"'it\\'s'", false}, {"'open", false}, {"'Formel{1+1}'", false}, {"'a'b", false},
    };
    for (const auto& c : cases) {
        TXString value;
        const char* rest = nullptr;
        // A refused text has no value or rest to compare, so the loop goes on with the next case.
        ASSERT_EQ(c.plain, FormulaParser::ReadPlainValue(c.text, value, rest)) << c.text;
        if (!c.plain)
            continue;
        FormulaParser parser;
        ASSERT_EQ(0, parser.Evaluate(c.text, nullptr, nullptr)) << c.text;
        // The expected text comes from the parser and is not written down here. Cases such as
        // "-0", "007" or "12.;" therefore follow along when the parser's number format changes,
        // and fail when just one of the two ways does.
        EXPECT_EQ(parser.ResultText().bytes(), value.bytes()) << c.text;
        EXPECT_EQ(parser.GetRestText().bytes(), rest) << c.text;
    }
    // Every number of up to six places below 1e9 has the text the parser gives it.
    for (const double x : {0.1, 0.7, 1.005, 2.675, 123.456789, 999999999.999999, 0.000001, 4503.599627}) {
        for (int places = 0; places <= 6; ++places) {
            // Printing with a fixed number of places also gives trailing zeros and rounded values:
            // 0.1 with 3 places is "0.100", 0.7 with none is "1". Values such as 1.005 and 2.675
            // have no exact binary form and so test the rounding of the last digit.
            const std::string literal = TXString::Formatted("%.*f", places, x).bytes();
            TXString value;
            const char* rest = nullptr;
            ASSERT_TRUE(FormulaParser::ReadPlainValue(literal.c_str(), value, rest)) << literal;
            FormulaParser parser;
            ASSERT_EQ(0, parser.Evaluate(literal.c_str(), nullptr, nullptr));
            EXPECT_EQ(parser.ResultText().bytes(), value.bytes()) << literal;
        }
    }
    TXString value;
    const char* rest = nullptr;
    // A null text is refused and not read.
    EXPECT_FALSE(FormulaParser::ReadPlainValue(nullptr, value, rest));
    // A spent budget makes the parser fail: the short way must not answer a value then.
    FormulaBudgetScope scope;
    // One step more than the allowance spends the budget. Keep this part last: from here on even
    // "30", accepted as plain above, is refused, and the parser fails on it too.
    ChargeFormulaWork(kFormulaExpansionSteps + 1, 0);
    EXPECT_FALSE(FormulaParser::ReadPlainValue("30", value, rest));
    EXPECT_FALSE(FormulaParser::ReadPlainValue("'x'", value, rest));
    EXPECT_NE(0, FormulaParser().Evaluate("30", nullptr, nullptr));
}

// Without a variable store the functions fail with -32; with one, an unknown name gives -31, so
// the two cases can be told apart.
TEST_F(FormulaParserTest, VariableAndListFunctions)
{
    Check({
        {"GETVARIABLE('x')", "", -32, nullptr},
        {"APPEND('l'; 1)", "", -32, nullptr},
    });
    EXPECT_EQ(GetFormulaErrorText(-32).bytes(), "Formula variables not available in the current context");
    FormulaVariables variables;
    // The rows build on each other and must stay in order. Names ignore case, so 'tools' and
    // 'Tools' are one list: 5, 5, A. APPENDUNIQUE adds neither 5 nor 'a', as 'a' equals 'A', and
    // the size stays 3. Indexes count from 0: FIND gives 2 for the third entry, and SETAT at 1
    // makes the list 5;7.5;A. POP then takes the A from the end. Reading past the end, or POP on
    // an emptied list, gives an empty text and no error.
    Check({
        {"SETVARIABLE('x'; 5)", "", 0, nullptr},
        {"GETVARIABLE('X') * 2", "10", 0, nullptr},
        {"GETVARIABLE('y')", "", -31, nullptr},
        {"SETVARIABLE(''; 1)", "", -33, nullptr},
        {"SETVARIABLE(1; 1)", "", -20, nullptr},
        {"GETSIZE('tools')", "", -31, nullptr},
        {"JOIN('tools'; ',')", "", 0, nullptr},
        {"APPEND('tools'; 5) & APPEND('Tools'; 5) & APPEND('tools'; 'A')", "", 0, nullptr},
        {"APPENDUNIQUE('tools'; 5) & APPENDUNIQUE('tools'; 'a')", "", 0, nullptr},
        {"GETSIZE('tools')", "3", 0, nullptr},
        {"FIND('tools'; 'a')", "2", 0, nullptr},
        {"GETAT('tools'; 5)", "", 0, nullptr},
        {"GETAT('tools'; 'x')", "", -21, nullptr},
        {"SETAT('tools'; 1; 7.5)", "", 0, nullptr},
        {"JOIN('tools'; ';')", "5;7.5;A", 0, nullptr},
        {"POP('tools')", "A", 0, nullptr},
        {"DELETEALL('tools')", "", 0, nullptr},
        {"POP('tools')", "", 0, nullptr},
        {"CREATEEMPTYLIST('other')", "", 0, nullptr},
        {"GETSIZE('other')", "0", 0, nullptr},
    }, nullptr, &variables);
}

TEST_F(FormulaParserTest, ToolFunctionsAskTheTableOrLogWithoutOne)
{
    // Without a table the first three calls still succeed, with 0 or an empty text, and leave a
    // log entry. The fourth fails on its argument first, so the log names the wrong type and not
    // the missing table.
    Check({
        {"NCTOOLEXISTS('V'; '8')", "0", 0, nullptr},
        {"NCTOOLID('V'; '8')", "", 0, nullptr},
        {"NCTOOLINFO('T1'; 'Speed')", "", 0, nullptr},
        {"NCTOOLID(1; '8')", "", -20, nullptr},
    });
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                              "Tool information not available in current context: NCTOOLEXISTS('V','8')",
                              "Tool information not available in current context: NCTOOLID('V','8')",
                              "Tool information not available in current context: NCTOOLINFO('T1','Speed')",
                              "Formel[NCTOOLID(1; '8')] - String expected' - Gelesenes Symbol (Unknown Symbol (144))",
                          }));
    // Emptied so that the check at the end sees just the entries of the rows below.
    NCLogger::Instance().Clear();
    TableTools tools;
    // The keys follow TableTools: type and diameter joined by "|" give the id, id and column the
    // information. The nested call thus goes from "V|8" to T8, and from "T8|Speed" to 4000.
    tools.ids["V|8"] = "T8";
    tools.infos["T8|Speed"] = "4000";
    Check({
        {"NCTOOLEXISTS('V'; '8')", "1", 0, nullptr},
        {"NCTOOLEXISTS('V'; '9')", "0", 0, nullptr},
        {"NCTOOLID('V'; '8')", "T8", 0, nullptr},
        {"NCTOOLINFO(NCTOOLID('V'; '8'); 'Speed')", "4000", 0, nullptr},
    }, &tools);
    // A tool that the table does not have, as with diameter 9, is a normal answer and is not
    // logged.
    EXPECT_TRUE(LogTexts().empty());
}

}  // namespace
