// The placeholders of a text found in one pass: what is there, what merely looks alike, and a new scan.

#include <gtest/gtest.h>

#include <string>

#include "LWNCBoards/programs/PlaceholdersInText.h"

namespace {

TEST(PlaceholdersInTextTest, FoundExactlyWhenTheTextHoldsThem)
{
    // A name of 67 characters and one of 3 share their length modulo 64.
    const std::string longName = "[?" + std::string(64, 'L') + "]";
    const struct {
        const char* text;
        const char* asked;
        bool found;
    } cases[] = {
        {"G0 [?X] [?YE]", "[?X]", true},     {"G0 [?X] [?YE]", "[?YE]", true},
        {"G0 [?X] [?YE]", "[?Y]", false},    {"G0 [?X] [?YE]", "[?XE]", false},
        {"[?[?X]]", "[?X]", true},           {"[?[?X]]", "[?[?X]", true},
        {"[?X", "[?X]", false},              {"", "[?X]", false},
        {"[?]", "[?]", true},                {"[?]", longName.c_str(), false},
        {"x[?]", "[?]", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.found, PlaceholdersInText(TXString(c.text)).Has(c.asked)) << c.text << " " << c.asked;

    // The views point into the text: it lives as long as they are asked.
    const TXString text(longName + " [?A]");
    PlaceholdersInText present(text);
    EXPECT_TRUE(present.Has(longName));
    EXPECT_FALSE(present.Has("[?]"));
    EXPECT_TRUE(present.HasName(std::string(64, 'L')));
    EXPECT_TRUE(present.HasName("A"));
    EXPECT_FALSE(present.HasName("B"));

    // More names than are kept inline, then a scan of another text forgets them.
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += "[?N" + std::to_string(i) + "]";
    const TXString manyText(many);
    present.Scan(manyText);
    EXPECT_TRUE(present.Has("[?N39]"));
    EXPECT_TRUE(present.HasName("N0"));
    EXPECT_FALSE(present.Has("[?A]"));
    const TXString none("no names");
    present.Scan(none);
    EXPECT_FALSE(present.Has("[?N39]"));
    EXPECT_TRUE(present.IsEmpty());
}

}  // namespace
