// The shared tokenizer and the FOR loops of machine templates.

#include <gtest/gtest.h>

#include <algorithm>

#include "FormulaFixture.h"
#include "formula/ControlStructureParser.h"
#include "formula/GenericScanner.h"

namespace {

struct Token {
    int code;
    std::string text;
    double number;
};

// The end token is stored too, so a text of three tokens gives a vector of four, and a last code
// of 14 shows that the whole text was read.
std::vector<Token> Tokens(const std::string& text, const SymbolTable* table = nullptr)
{
    // The checks below show what the three codes mark: 11 is a quoted text, 12 a number and 14 the
    // end of the text.
    GenericScanner scanner(nullptr, 11, 12, 14);
    scanner.SetText(text.c_str(), table);
    scanner.Advance();
    std::vector<Token> tokens;
    // The bound is needed because a character that starts no token stays in place; reading until
    // the end token would then never finish.
    for (int i = 0; i < 10; ++i) {
        const int code = scanner.NextToken();
        tokens.push_back({code, scanner.TokenText().bytes(), scanner.NumberValue()});
        if (code == 14)
            break;
    }
    return tokens;
}

TEST(GenericScannerTest, NumbersNamesAndTexts)
{
    // The sign goes into the value and not into the token text, and a lone minus is a number with
    // empty text and value 0. A decimal comma becomes a point and hexadecimal letters become
    // capitals: 0xa9 gives 10*16+9 = 169. For feet and inches and for dates the value is just the
    // leading number, 5 and 12 here.
    const struct {
        const char* text;
        const char* tokenText;
        double value;
    } numbers[] = {
        {"-5", "5", -5}, {"- ", "", 0}, {"-12.5", "12.5", -12.5}, {"3,5", "3.5", 3.5}, {"1E3", "1E3", 1000},
        {"0X1F", "0X1F", 31}, {"0x1f", "0X1F", 31}, {"0XAF", "0XAF", 175}, {"0xa9", "0XA9", 169}, {"5'6 1/2\"", "5'6 1/2\"", 5}, {"#12/05/2008#", "12/05/2008", 12},
    };
    for (const auto& n : numbers) {
        const std::vector<Token> t = Tokens(n.text);
        ASSERT_GE(t.size(), 2u) << n.text;
        EXPECT_EQ(t[0].code, 12) << n.text;
        EXPECT_EQ(t[0].text, n.tokenText) << n.text;
        EXPECT_EQ(t[0].number, n.value) << n.text;
        EXPECT_EQ(t[1].code, 14) << n.text;
    }
    std::vector<Token> t = Tokens("1.5.3");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].number, 1.5);
    EXPECT_EQ(t[1].text, ".");
    EXPECT_EQ(t[2].number, 3);

    // Digits, underscore and dollar sign belong to a name. A name is cut at 30 characters and the
    // rest reads as a further name, so 35 letters give 30 and 5.
    t = Tokens("ABC_1$ " + std::string(35, 'n'));
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, "ABC_1$");
    EXPECT_EQ(t[1].text.size(), 30u);
    EXPECT_EQ(t[2].text.size(), 5u);

    // Of the three escapes only \n is replaced by its character. An unknown one such as \q keeps
    // its backslash, and an escaped quote does not end the text but keeps its backslash too.
    t = Tokens("'a\\nb' \"c\\qd\" 'e\\'f'");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, "a\nb");
    EXPECT_EQ(t[1].text, "c\\qd");
    EXPECT_EQ(t[2].text, "e\\'f");

    // Long texts and numbers are kept whole; the length-prefixed token holds the first 255 bytes.
    GenericScanner scanner(nullptr, 11, 12, 14);
    const std::string quoted = "'" + std::string(3000, 'q') + "' " + std::string(50, '7');
    scanner.SetText(quoted.c_str(), nullptr);
    scanner.Advance();
    EXPECT_EQ(scanner.NextToken(), 11);
    EXPECT_EQ(scanner.TokenText().GetLength(), 3000u);
    EXPECT_EQ(scanner.PascalToken()[0], 255);
    EXPECT_EQ(scanner.NextToken(), 12);
    EXPECT_EQ(scanner.TokenText().GetLength(), 50u);

    // Tabs, line ends of either kind and blanks part tokens; other control characters start no token.
    t = Tokens("a\r\n\tb \r\rc\n");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, "a");
    EXPECT_EQ(t[1].text, "b");
    EXPECT_EQ(t[2].text, "c");
    EXPECT_EQ(t[3].code, 14);
    // The last literal is in two pieces because a hexadecimal escape takes every hex digit that
    // follows and would swallow the a.
    for (const char* other : {"\va", "\fa", "\x0E" "a"})
        EXPECT_EQ(Tokens(other)[0].code, 0) << int(other[0]);

    // A character that starts no token is not consumed.
    t = Tokens("?");
    EXPECT_EQ(t.size(), 10u);
    EXPECT_EQ(t[9].code, 0);
    EXPECT_EQ(Tokens("'open").back().code, 14);
}

TEST(GenericScannerTest, CachedTokensReadAsScannedOnes)
{
    // Read twice over with the cache on, jumping back to the start as a repeated section does: every
    // token, number, quoted length and position is the one a plain scan gives.
    ControlStructureTable table;
    table.Sort();
    const std::string text = "FOR i = 1 TO 'x\\ty' -2,5 [ " + std::string(40, 'n') + " ] ?";
    auto scan = [&](bool cached) {
        GenericScanner scanner(nullptr, 11, 12, 14);
        scanner.SetText(text.c_str(), &table);
        scanner.SetTokenCache(cached);
        scanner.Advance();
        const char* start = scanner.GetPosition();
        std::vector<std::string> seen;
        for (int pass = 0; pass < 2; ++pass) {
            scanner.SetPosition(start);
            // Fourteen reads go past the tokens before the question mark and then meet it
            // repeatedly, so an unconsumed character is compared as well.
            for (int i = 0; i < 14; ++i) {
                const int code = scanner.NextToken();
                seen.push_back(std::to_string(code) + "|" + scanner.TokenText().bytes() + "|" +
                               std::to_string(scanner.NumberValue()) + "|" + std::to_string(scanner.QuotedLength()) +
                               "|" + std::to_string(scanner.GetPosition() - text.c_str()) + "|" +
                               std::string(reinterpret_cast<const char*>(scanner.PascalToken() + 1),
                                           scanner.PascalToken()[0]));
            }
        }
        return seen;
    };
    const std::vector<std::string> plain = scan(false);
    EXPECT_EQ(scan(true), plain);
    // The quoted length is the text's between the quotes, and 0 for every token that is no quoted text.
    const struct {
        const char* token;  // code and text
        const char* quoted;
    } lengths[] = {{"11|x\ty|", "3"}, {"12|2.5|", "0"}, {"12|1|", "0"}};
    // The search is by prefix, since rfind from position 0 can match only there. The quoted text
    // is written with four characters, but its \t counts as one tab, which makes the length 3.
    for (const auto& l : lengths) {
        const auto at = std::find_if(plain.begin(), plain.end(), [&](const std::string& s) { return s.rfind(l.token, 0) == 0; });
        ASSERT_NE(at, plain.end()) << l.token;
        // code|text|number|quoted length|...
        size_t field = 0;
        // Each round moves behind the next bar. For a record starting 12|2.5|-2.500000|0| the
        // third round ends at the 0, which is the quoted length.
        for (int bar = 0; bar < 3; ++bar)
            field = at->find('|', field) + 1;
        EXPECT_EQ(at->substr(field, at->find('|', field) - field), l.quoted) << *at;
    }
}

TEST(GenericScannerTest, RawTextBetweenTokens)
{
    ControlStructureTable table;
    table.Sort();
    GenericScanner scanner(nullptr, 11, 12, 14);
    const char* text = "a*(b+1)] c";
    scanner.SetText(text, &table);
    scanner.Advance();
    EXPECT_EQ(scanner.ReadTextUpToToken(ControlStructureTable::kCloseBracket).bytes(), "a*(b+1)");
    // The bracket is at offset 7 and the position is 8, one behind it. Asking for the same bracket
    // again gives an empty text and not the rest of the line.
    EXPECT_EQ(scanner.GetPosition(), text + 8);
    EXPECT_EQ(scanner.ReadTextUpToToken(ControlStructureTable::kCloseBracket).bytes(), "");

    // Before the first Advance, and with "]" as the very first character, nothing outside is read.
    scanner.SetText("]x", &table);
    EXPECT_EQ(scanner.ReadTextUpToToken(ControlStructureTable::kCloseBracket).bytes(), "");
    scanner.SetText("]x", &table);
    scanner.Advance();
    EXPECT_EQ(scanner.ReadTextUpToToken(ControlStructureTable::kCloseBracket).bytes(), "");
    scanner.SetText("?? ]", &table);
    scanner.Advance();
    EXPECT_EQ(scanner.ReadTextUpToToken(ControlStructureTable::kCloseBracket).bytes(), "?? ");

    scanner.SetText("first line\r\nsecond", &table);
    scanner.Advance();
    TXString line;
    // The line comes without its line end, and the position stays on the carriage return instead
    // of moving to the second line.
    scanner.SkipLine(&line);
    EXPECT_EQ(line.bytes(), "first line");
    EXPECT_EQ(*scanner.GetPosition(), '\r');
}

class TemplateLoopTest : public FormulaFixture {};

TEST_F(TemplateLoopTest, ParseDeliversTheFirstLoop)
{
    ControlStructureParser parser;
    // The line break behind each of the two tags belongs to the tag: the body starts at X and
    // nothing is left after the loop. Without STEP the step is 1.
    EXPECT_TRUE(parser.Parse("[FOR i = 1 TO 3 DO]\r\nX[i]\r\n[ENDFOR i]\r\n"));
    EXPECT_EQ(parser.GetTextBefore().bytes(), "");
    EXPECT_EQ(parser.GetLoopVariable().bytes(), "i");
    EXPECT_EQ(parser.GetStart(), 1);
    EXPECT_EQ(parser.GetEnd(), 3);
    EXPECT_EQ(parser.GetStep(), 1);
    EXPECT_FALSE(parser.IsDownward());
    EXPECT_EQ(parser.GetBody().bytes(), "X[i]\r\n");
    EXPECT_EQ(parser.GetTextAfter().bytes(), "");

    // Only the first loop is taken apart; the second stays unread in the text after, ready for
    // another Parse. The direction comes from DOWNTO, and the step keeps its positive sign.
    EXPECT_TRUE(parser.Parse("head\n[FOR k = 10 DOWNTO 0 STEP 2.5 DO]\nb\n[ENDFOR k]\n[FOR j = 1 TO 2 DO]\nc\n[ENDFOR j]\n"));
    EXPECT_EQ(parser.GetTextBefore().bytes(), "head\n");
    EXPECT_TRUE(parser.IsDownward());
    EXPECT_EQ(parser.GetStep(), 2.5);
    EXPECT_EQ(parser.GetTextAfter().bytes(), "[FOR j = 1 TO 2 DO]\nc\n[ENDFOR j]\n");

    EXPECT_TRUE(parser.Parse("[FOR i = 5 TO 1 STEP -1 DO]\n[ENDFOR i]"));
    EXPECT_EQ(parser.GetStep(), -1);
    EXPECT_TRUE(parser.Parse("[FOR i = 1 TO 3 STEP 0 DO]\n[ENDFOR i]"));
    EXPECT_EQ(parser.GetStep(), 0);  // delivered as read

    EXPECT_TRUE(parser.Parse("[FOR i = Formel[2*3] TO 8 DO]\n[ENDFOR i]"));
    EXPECT_EQ(parser.GetStart(), 6);
    EXPECT_EQ(parser.GetEnd(), 8);

    // An inner loop stays in the body with its tags, since ENDFOR n does not close the loop over
    // o.
    EXPECT_TRUE(parser.Parse("[FOR o = 1 TO 2 DO]\n[FOR n = 1 TO 3 DO]\nx\n[ENDFOR n]\n[ENDFOR o]\n"));
    EXPECT_EQ(parser.GetBody().bytes(), "[FOR n = 1 TO 3 DO]\nx\n[ENDFOR n]\n");
    // A one-character token without a table entry reads as a name; the closing tag is joined, not formatted.
    EXPECT_TRUE(parser.Parse("[FOR % = 1 TO 2 DO]\nx\n[ENDFOR %]"));
    EXPECT_EQ(parser.GetBody().bytes(), "x\n");
    EXPECT_TRUE(LogTexts().empty());
    EXPECT_TRUE(ControlStructureParser::ContainsLoop("a [FOR"));
    EXPECT_FALSE(ControlStructureParser::ContainsLoop("a [for"));
}

TEST_F(TemplateLoopTest, ErrorsAreLoggedWithTheWholeText)
{
    ControlStructureParser parser;
    // The bounds were read before the missing DO was noticed, so they keep their values after the
    // failure while the body stays empty.
    EXPECT_FALSE(parser.Parse("[FOR i = 1 TO 3]\nx\n[ENDFOR i]"));
    EXPECT_EQ(parser.GetErrorCode(), -5);
    EXPECT_EQ(parser.GetStart(), 1);
    EXPECT_EQ(parser.GetEnd(), 3);
    EXPECT_EQ(parser.GetBody().bytes(), "");
    EXPECT_EQ(LogTexts(), std::vector<std::string>{
                              "FOR[[FOR i = 1 TO 3]\nx\n[ENDFOR i]] - DO expected' - Gelesenes Symbol (Unbekanntes Symbol (]))"});

    // The code tells which part was missing or wrong: -2 an ENDFOR that names another variable, -6
    // the word TO, -7 the equals sign, -8 the variable and -9 the loop itself.
    const struct {
        const char* text;
        int16_t code;
        const char* symbol;
    } cases[] = {
        {"[FOR i = 1 TO 3 DO]\nx\n[ENDFOR j]", -2, "Unbekanntes Symbol (])"},
        {"[FOR i = 1 TO 3 DO x", -3, "Unbekanntes Symbol ()"},
        {"[FOR i = Formel 2 TO 3 DO]\n[ENDFOR i]", -4, "Unbekanntes Symbol ()"},
        {"[FOR i = 1 UNTIL 3 DO]", -6, "Unbekanntes Symbol ()"},
        {"[FOR i 1 TO 3 DO]", -7, "Unbekanntes Symbol ()"},
        {"[FOR 1 = 1 TO 3 DO]", -8, "Unbekanntes Symbol ()"},
        {"no loop", -9, "Unbekanntes Symbol ()"},
        {"[FOR i = 'a' TO 3 DO]\n[ENDFOR i]", -1, "Unbekanntes Symbol ()"},
    };
    for (const auto& c : cases) {
        NCLogger::Instance().Clear();
        EXPECT_FALSE(parser.Parse(c.text)) << c.text;
        EXPECT_EQ(parser.GetErrorCode(), c.code) << c.text;
        ASSERT_FALSE(LogTexts().empty()) << c.text;
        const std::string expected = std::string("FOR[") + c.text + "] - " +
                                     ControlStructureParser::GetErrorText(c.code).bytes() + "' - Gelesenes Symbol (" +
                                     c.symbol + ")";
        // Just the last entry is compared, so entries written earlier in the same Parse do not
        // matter.
        EXPECT_EQ(LogTexts().back(), expected) << c.text;
    }
    EXPECT_EQ(ControlStructureParser::GetErrorText(-42).bytes(), "Unknown Error");
    // A formula that fails gives the value 0 and is logged by the formula language.
    NCLogger::Instance().Clear();
    EXPECT_TRUE(parser.Parse("[FOR i = Formel[1/0] TO 3 DO]\n[ENDFOR i]"));
    EXPECT_EQ(parser.GetStart(), 0);
    EXPECT_EQ(LogTexts().size(), 1u);
}

TEST_F(TemplateLoopTest, SplitFindsTagsWithoutReadingThem)
{
    ControlStructureParser parser;
    // Brackets are counted, so the inner pairs of Formel[[x]] do not end the FOR tag. The names
    // are not compared: ENDFOR k closes the loop over i here, where Parse reports -2 for such a
    // pair.
    EXPECT_TRUE(parser.Split("a[FOR i = Formel[[x]] TO 3 DO]body[ENDFOR k]rest"));
    EXPECT_EQ(parser.GetTextBefore().bytes(), "a");
    EXPECT_EQ(parser.GetForTag().bytes(), "[FOR i = Formel[[x]] TO 3 DO]");
    EXPECT_EQ(parser.GetBody().bytes(), "body");
    EXPECT_EQ(parser.GetEndForTag().bytes(), "[ENDFOR k]");
    EXPECT_EQ(parser.GetTextAfter().bytes(), "rest");
    // A FOR tag that ends the text counts as no loop, -9. With a character behind it the missing
    // end tag is reported instead, -2, as is an ENDFOR tag without its closing bracket.
    EXPECT_FALSE(parser.Split("[FOR i = 1 TO 2 DO]"));
    EXPECT_EQ(parser.GetErrorCode(), -9);
    EXPECT_FALSE(parser.Split("[FOR i = 1 TO 2 DO]x"));
    EXPECT_EQ(parser.GetErrorCode(), -2);
    EXPECT_FALSE(parser.Split("[FOR i = 1 TO 2 DO]x[ENDFOR i"));
    EXPECT_EQ(parser.GetErrorCode(), -2);
    // The second bracket opens a level that is never closed, so the FOR tag has no end and the
    // text holds no loop.
    EXPECT_FALSE(parser.Split("[FOR [ x"));
    EXPECT_EQ(parser.GetErrorCode(), -9);
}

}  // namespace
