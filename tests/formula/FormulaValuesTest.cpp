// The formula scanner's tokens, and the values, lists and stack of an evaluation.

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "FormulaFixture.h"
#include "formula/FormulaScanner.h"
#include "formula/FormulaStack.h"
#include "formula/FormulaStackElement.h"
#include "formula/FormulaSymbolTable.h"

namespace {

// The codes of every token up to the end (at most 20), and the token texts.
std::vector<int> Codes(const char* text, std::vector<std::string>* texts = nullptr, std::vector<double>* numbers = nullptr)
{
    FormulaScanner scanner(nullptr, 218, 215, 144);
    scanner.SetText(text, &FormulaSymbolTable::Shared());
    scanner.Advance();
    std::vector<int> codes;
    for (int i = 0; i < 20; ++i) {
        const int code = scanner.NextToken();
        codes.push_back(code);
        if (texts)
            texts->push_back(scanner.TokenText().bytes());
        if (numbers)
            numbers->push_back(scanner.NumberValue());
        if (code == 144)
            break;
    }
    return codes;
}

TEST(FormulaScannerTest, TokensOfTheLanguage)
{
    std::vector<std::string> texts;
    EXPECT_EQ(Codes("  sin(1)", &texts), (std::vector<int>{9, 201, 215, 202, 144}));
    EXPECT_EQ(texts[0], "SIN");
    EXPECT_EQ(Codes("L\xE4nge"), (std::vector<int>{200, 144}));
    EXPECT_EQ(Codes("L\xC4NGE"), (std::vector<int>{101, 144}));
    std::vector<double> numbers;
    EXPECT_EQ(Codes("3,5", nullptr, &numbers), (std::vector<int>{215, 144}));
    EXPECT_EQ(numbers[0], 3.5);
    EXPECT_EQ(Codes("3 ,5"), (std::vector<int>{215, 207, 215, 144}));
    numbers.clear();
    EXPECT_EQ(Codes("1.2.3", nullptr, &numbers), (std::vector<int>{215, 208, 215, 144}));
    EXPECT_EQ(numbers[0], 1.2);
    texts.clear();
    EXPECT_EQ(Codes("1e3", &texts), (std::vector<int>{215, 200, 144}));
    EXPECT_EQ(texts[1], "E3");
    numbers.clear();
    EXPECT_EQ(Codes("1E5 2E 1E-5", nullptr, &numbers), (std::vector<int>{215, 215, 215, 205, 215, 144}));
    EXPECT_EQ(numbers[0], 100000);
    EXPECT_EQ(numbers[1], 2);
    texts.clear();
    EXPECT_EQ(Codes("'it\\'s' \"a", &texts), (std::vector<int>{218, 218, 144}));
    EXPECT_EQ(texts[0], "it's");
    EXPECT_EQ(texts[1], "a");
    EXPECT_EQ(Codes("'ab\\"), (std::vector<int>{218, 144}));
    EXPECT_EQ(Codes("<> <= >= =<"), (std::vector<int>{217, 211, 213, 216, 212, 144}));
    EXPECT_EQ(Codes(""), (std::vector<int>{144}));
    // The section sign starts a name but does not continue one.
    EXPECT_EQ(Codes("\xA7x$_1 \xA7\xA7"), (std::vector<int>{200, 200, 200, 144}));
    // A character that starts no token stays unread, on every call.
    EXPECT_EQ(Codes("#"), std::vector<int>(20, 0));
    // A number of any length is kept whole.
    numbers.clear();
    Codes((std::string(40, '1') + ".5").c_str(), nullptr, &numbers);
    EXPECT_DOUBLE_EQ(numbers[0], 1.1111111111111111e39);
}

TEST(FormulaScannerTest, TableHoldsEveryName)
{
    const FormulaSymbolTable& table = FormulaSymbolTable::Shared();
    EXPECT_EQ(table.GetCount(), 141);
    EXPECT_EQ(table.Lookup("anh\xC4ngen"), 18);
    EXPECT_EQ(table.Lookup("otherwise"), 152);
    EXPECT_EQ(table.Lookup("JOIN"), 175);
    EXPECT_EQ(table.Lookup("NOSUCH"), 200);
    EXPECT_EQ(table.Lookup(std::string(40, 'A')), 200);
}

TEST(FormulaValuesTest, TextAndTruthOfValues)
{
    struct { double number; const char* text; } numbers[] = {
        {100, "100"}, {0.5, "0.5"}, {-2, "-2"}, {2.125, "2.125"}, {2.5, "2.5"}, {3, "3"},
        {1.0 / 3, "0.333333"}, {0.0000001, "0"}, {-0.0000001, "-0"}, {1e20, "100000000000000000000"},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(FormulaStackElement(n.number).ToText().bytes(), n.text) << n.number;
    EXPECT_TRUE(FormulaStackElement(TXString("JA")).IsTrue());
    EXPECT_FALSE(FormulaStackElement(TXString("Off")).IsTrue());
    EXPECT_TRUE(FormulaStackElement(TXString("x")).IsTrue());
    EXPECT_FALSE(FormulaStackElement(TXString("")).IsTrue());
    EXPECT_FALSE(FormulaStackElement(0.00000005).IsTrue());
    EXPECT_FALSE(FormulaStackElement().IsTrue());
    FormulaStackElement e(TXString("12.5mm"));
    e.ConvertToNumber();
    EXPECT_EQ(e.GetNumber(), 12.5);
    EXPECT_TRUE(e.GetText().IsEmpty());
    e.ConvertToText();
    EXPECT_EQ(e.GetText().bytes(), "12.5");
    EXPECT_EQ(e.GetNumber(), 0);
    EXPECT_EQ(GetFormulaErrorText(-30).bytes(), "Unknown Error # -30");
    EXPECT_EQ(GetFormulaErrorText(-99).bytes(), "Unknown Error # -99");
}

// A number's text is "%f" without its trailing zeros and point, for any number: the sized form (the
// buffer as long as the call says) is the reference.
TEST(FormulaValuesTest, NumberTextIsPrintfWithoutTrailingZeros)
{
    const auto reference = [](double value) {
        std::string text(size_t(std::snprintf(nullptr, 0, "%f", value)), '\0');
        std::snprintf(text.data(), text.size() + 1, "%f", value);
        while (text.size() > 1 && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
        return text;
    };
    std::vector<double> values = {0.0, -0.0, 1e-7, -1e-7, 5e-7, 0.5, 1, -1, 10, 100, 0.1 + 0.2, 1e15, -1e15, 1e17,
                                  9.999999999e40, 1e50, -1e50, 1e300, -1.7976931348623157e308, 4.9e-324,
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()};
    for (int i = -40000; i <= 40000; ++i)
        values.push_back(i * 0.0137);
    for (double v = 1e-8; v < 1e308; v *= 7.3)
        values.push_back(v), values.push_back(-v);
    for (const double v : values)
        EXPECT_EQ(reference(v), FormulaNumberText(v).bytes()) << v;
    EXPECT_EQ("0", FormulaNumberText(0).bytes());
    EXPECT_EQ("-2.5", FormulaNumberText(-2.5).bytes());
    EXPECT_EQ("inf", FormulaNumberText(std::numeric_limits<double>::infinity()).bytes());
}

TEST(FormulaValuesTest, ListsFindJoinAndCopy)
{
    FormulaStackElementList list;
    list.Append(FormulaStackElement(TXString("abc")));
    list.Append(FormulaStackElement(TXString("1")));
    list.Append(FormulaStackElement(0.1 + 0.2));
    EXPECT_EQ(list.Find(FormulaStackElement(TXString("ABC"))), 0);
    EXPECT_EQ(list.Find(FormulaStackElement(1.0)), -1);
    EXPECT_EQ(list.Find(FormulaStackElement(0.3)), 2);
    EXPECT_EQ(list.Join(FormulaStackElement(TXString("|"))).bytes(), "abc|1|0.3");
    FormulaStackElementList copy(list);
    list.Clear();
    EXPECT_EQ(copy.GetCount(), 3);
    EXPECT_EQ(list.RemoveLast().ToText().bytes(), "");
    EXPECT_TRUE(list.RemoveLast().IsUndefined());
    EXPECT_EQ(copy.GetAt(3), nullptr);
}

TEST(FormulaValuesTest, InactiveStackIgnoresPushPopAndOperations)
{
    FormulaStack stack(nullptr, nullptr);
    stack.PushNumber(4);
    stack.SetActive(false);
    stack.PushNumber(5);
    EXPECT_EQ(stack.Count(), 1);
    EXPECT_EQ(stack.PopNumber(), 0);
    EXPECT_EQ(stack.Count(), 1);
    stack.Apply(kFtSqrt);
    stack.Apply(999);  // nothing, not even the error of an unknown code
    stack.SetActive(true);
    EXPECT_EQ(stack.GetArgument(2), nullptr);
    EXPECT_EQ(stack.PopNumber(), 4);
    EXPECT_EQ(stack.Top(), nullptr);
    EXPECT_THROW(stack.Apply(999), FormulaException);
}

}  // namespace

#include "core/text/RoundToDecimals.h"

namespace {

TEST(RoundToDecimalsTest, HalvesGoUpAndDecimalsStayInTheTable)
{
    EXPECT_EQ(RoundToDecimals(2.5, 0), 3);
    EXPECT_EQ(RoundToDecimals(-2.5, 0), -2);
    EXPECT_DOUBLE_EQ(RoundToDecimals(10.0 / 3, 2), 3.33);
    EXPECT_DOUBLE_EQ(RoundToDecimals(1.23456, 15), 1.23456);
    EXPECT_EQ(RoundToDecimals(1.5, -3), 2);  // taken as 0
    EXPECT_DOUBLE_EQ(RoundToDecimals(0.25, 40), 0.25);  // taken as 15
}

}  // namespace
