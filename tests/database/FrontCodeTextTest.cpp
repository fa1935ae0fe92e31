// The words and numbers the front code is written with: a text in the quote it does not hold, a length in
// the code's millimetres.

#include <gtest/gtest.h>

#include <string>

#include "database/catalogue/FrontCodeText.h"

namespace {

TEST(FrontCodeTextTest, ATextTakesTheQuoteItDoesNotHold)
{
    const struct {
        const char* text;
        char preferred;
        const char* written;
    } cases[] = {
        {"CI 300", '"', "\"CI 300\""},
        {"CI 300", '\'', "'CI 300'"},
        {"", '"', "\"\""},
        {"12\" door", '"', "'12\" door'"},
        {"Bob's door", '\'', "\"Bob's door\""},
        {"Bob's door", '"', "\"Bob's door\""},
        // Both quotes: the double ones are written as single ones, in double quotes.
        {"Bob's 12\" door", '"', "\"Bob's 12' door\""},
        {"Bob's 12\" door", '\'', "\"Bob's 12' door\""},
    };
    for (const auto& c : cases) {
        std::string out = "X ";
        AppendFrontCodeQuoted(out, c.text, c.preferred);
        EXPECT_EQ(std::string("X ") + c.written, out) << c.text << " preferring " << c.preferred;
    }
}

TEST(FrontCodeTextTest, LengthsBecomeMillimetresOfFiveDecimalsAtMost)
{
    const struct {
        double accuracy, unitsPerInch, value, mm;
    } cases[] = {
        {1, 25.4, 300, 300},
        {1, 25.4, 0.000005, 0},           // half a hundred-thousandth, just under the rounding's half
        {1, 25.4, 0.00001, 0.00001},
        {1, 25.4, 12.345674, 12.34567},
        {1, 25.4, 12.345676, 12.34568},
        {1, 25.4, -2.5, -2.5},
        {1, 1, 2, 50.8},                  // inches
        {10, 25.4, 300, 30},              // a tenth of a millimetre stored as one
        {0, 0, 7, 7},                     // no units: millimetres
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.mm, FrontCodeLengths(c.accuracy, c.unitsPerInch).ToMillimetres(c.value), 1e-9)
            << c.value << " at " << c.accuracy << "/" << c.unitsPerInch;
}

}  // namespace
