// Template macros: definitions, calls evaluated as formulas, nested calls and the expansion budget.

#include "SingletonsFixture.h"

#include <algorithm>

#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCTemplateMacro.h"

namespace {

// Macro definitions are parsed from template text and calls to them are expanded, with the
// resulting text and the log checked side by side. Expanded runs a list over a copy of the text,
// then Log fetches the messages that run left behind and empties the log. A test that expands
// twice has to call Log in between, or the second count includes the first run's messages.
class NCTemplateMacroTest : public SingletonsFixture {
protected:
    // ExpandCalls changes its argument in place, so the text is copied first and the table's
    // literals stay as they are.
    static std::string Expanded(const NCTemplateMacroList& list, const char* text)
    {
        TXString t = text;
        list.ExpandCalls(t);
        return t.bytes();
    }
    static std::vector<std::string> Log()
    {
        std::vector<std::string> lines;
        const NCLogger& log = NCLogger::Instance();
        for (int32_t i = 0; i < log.GetCount(); ++i)
            lines.push_back((log.GetEntry(i).IsError() ? "E " : "I ") + log.GetEntry(i).GetText().bytes());
        NCLogger::Instance().Clear();
        return lines;
    }
};

TEST_F(NCTemplateMacroTest, DefinitionsGiveNameParametersAndBody)
{
    const NCTemplateMacro m1("BEGIN MACRO M1\r\nG0 X1\r\nG1 Y2\r\n");
    EXPECT_EQ("M1", m1.GetName().bytes());
    EXPECT_TRUE(m1.GetParameters().IsEmpty());
    EXPECT_EQ("G0 X1\r\nG1 Y2", m1.GetBody().bytes());

    // Blanks around the name and the parameters are cut, and whatever follows the closing
    // parenthesis is dropped.
    const NCTemplateMacro m2("BEGIN MACRO  M2 ( A ; B ) ignored\r\nA-B\r\n");
    EXPECT_EQ("M2", m2.GetName().bytes());
    ASSERT_EQ(2u, m2.GetParameters().GetSize());
    EXPECT_EQ("A", m2.GetParameters().GetAt(0).bytes());
    EXPECT_EQ("B", m2.GetParameters().GetAt(1).bytes());

    const NCTemplateMacro empties("BEGIN MACRO E(;X;)\r\nX\r\n");
    ASSERT_EQ(2u, empties.GetParameters().GetSize()) << "a leading ';' gives an empty name, a trailing one nothing";
    EXPECT_EQ("", empties.GetParameters().GetAt(0).bytes());

    EXPECT_TRUE(Log().empty());
    // Without the closing parenthesis the name is still read, but no parameter is taken and one
    // error is logged.
    const NCTemplateMacro open("BEGIN MACRO P(#X#\r\n#X#\r\n");
    EXPECT_EQ("P", open.GetName().bytes());
    EXPECT_TRUE(open.GetParameters().IsEmpty());
    EXPECT_EQ((std::vector<std::string>{"E Missing parenthesis/bracket for parameter list of macro: P"}), Log());
}

TEST_F(NCTemplateMacroTest, CallsAreReplacedByTheirExpansion)
{
    const NCTemplateMacroList list(TXStringArray{
        "BEGIN MACRO M1\r\nG0\r\n",
        "BEGIN MACRO M2(A;B)\r\nX=A Y=B\r\n",
        "BEGIN MACRO OUTER(#V#)\r\n(MACRO['M2';#V#;1])\r\n",
        "BEGIN MACRO m1\r\nsecond\r\n",
    });
    // The second M1 is kept and counted although Find, which ignores case, never reaches it.
    EXPECT_EQ(4u, list.GetCount());
    EXPECT_EQ("G0", list.Find("m1")->GetBody().bytes()) << "the first of a name";
    EXPECT_EQ(nullptr, list.Find("M3"));

    // Arguments are evaluated as formulas, so 4*2 arrives as 8 and 2.50 as 2.5. A missing or blank
    // last argument leaves the parameter's name in the body, while an empty one between semicolons
    // puts in nothing. OUTER fills in #V# before its inner call is expanded, which makes that call
    // MACRO['M2';7;1]. A call to an unknown macro stops the run: calls before it are expanded,
    // calls after it stay as written.
    const struct {
        const char* text;
        const char* expanded;
        std::vector<std::string> log;
    } cases[] = {
        {"no call", "no call", {}},
        {"a MACRO['m1'] b", "a G0 b", {}},
        {"MACRO[\"M2\"; 2.50 ; 3.0]", "X=2.5 Y=3", {}},
        {"MACRO['M2';4*2;'B']", "X=8 Y=B", {}},
        {"MACRO['M2';5]", "X=5 Y=B", {"I Parameter 'B' not supplied for macro 'M2'"}},
        {"MACRO['M1'] MACRO['M2';1;2]", "G0 X=1 Y=2", {}},
        {"MACRO['OUTER';7]", "(X=7 Y=1)", {}},
        {"MACRO['M1'] MACRO[M1] MACRO['M1']", "G0 MACRO[M1] MACRO['M1']", {"E Undefined Macro: "}},
        {"MACRO['M3'] MACRO['M1']", "MACRO['M3'] MACRO['M1']", {"E Undefined Macro: M3"}},
        {"MACRO['M2' ;\t 1 ;\r\n 2 \r\n ]", "X=1 Y=2", {}},
        {"MACRO['M2';'a;b';  ]", "X=a;b Y=B", {"I Parameter 'B' not supplied for macro 'M2'"}},
        {"MACRO['M2';1+;2]", "X= Y=2", {}},
        {"MACRO['M2';3;;4]", "X=3 Y=", {}},
        {"MACRO['M2';-0,50;007]", "X=-0.5 Y=7", {}},
        {"MACRO['M1'] MACRO['M1'\r\nnext", "G0 MACRO['M1'\r\nnext",
         {"E Missing parenthesis/bracket for parameter list of macro: MACRO['M1'"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expanded, Expanded(list, c.text)) << c.text;
        // The log is fetched after the expansion above, which produced it, and is empty again for
        // the next case.
        std::vector<std::string> log = Log();
        // The formula language reports an unquoted name itself.
        std::erase_if(log, [](const std::string& line) { return line.rfind("E Formel[", 0) == 0; });
        EXPECT_EQ(c.log, log) << c.text;
    }
}

TEST_F(NCTemplateMacroTest, SelfCallingMacrosStopAtTheBudget)
{
    const NCTemplateMacroList list(TXStringArray{
        "BEGIN MACRO SELF\r\nx MACRO['SELF']\r\n",
        "BEGIN MACRO PING\r\nMACRO['PONG']\r\n",
        "BEGIN MACRO PONG\r\nMACRO['PING']\r\n",
        "BEGIN MACRO WIDE(#A#)\r\n#A##A##A##A##A##A##A##A#\r\n",
    });
    const std::string self = Expanded(list, "MACRO['SELF'] tail");
    EXPECT_EQ(std::string::npos, self.find("x x", 2 * NCTemplateMacroList::kMaxExpansions));
    // Each expansion of SELF adds one x, so counting the letters counts the expansions.
    EXPECT_EQ(size_t(NCTemplateMacroList::kMaxExpansions), std::count(self.begin(), self.end(), 'x'));
    EXPECT_NE(std::string::npos, self.find("MACRO['SELF'] tail")) << "the rest stays unexpanded";
    const std::vector<std::string> log = Log();
    ASSERT_EQ(1u, log.size());
    EXPECT_EQ(0u, log[0].find("E Macro expansion limit reached")) << log[0];

    // Two expansions lead from PING through PONG back to PING, so this text relies on
    // kMaxExpansions being even; an odd limit would leave the PONG call standing.
    EXPECT_EQ("MACRO['PING']", Expanded(list, "MACRO['PING']").substr(0, 13));
    EXPECT_EQ(1u, Log().size());

    // A text that would grow past the size limit keeps its call.
    TXString big = "MACRO['WIDE';'0123456789'] " + TXString(std::string(NCTemplateMacroList::kMaxTextBytes - 40, 'f'));
    // The text is 13 bytes below kMaxTextBytes. Replacing the 26 bytes of the call with eight
    // times ten digits would add 54 and end 41 bytes above the limit.
    list.ExpandCalls(big);
    EXPECT_EQ(0u, big.Find("MACRO['WIDE'"));
    EXPECT_EQ(1u, Log().size());
    bool over = false;
    // The expansion needs 80 bytes. With a limit of 79 the body comes back unfilled and the flag
    // is set; a limit of 80 is just enough.
    EXPECT_EQ("#A##A##A##A##A##A##A##A#", list.Find("WIDE")->Expand(TXStringArray{"0123456789"}, 79, &over).bytes());
    EXPECT_TRUE(over);
    EXPECT_EQ(80u, list.Find("WIDE")->Expand(TXStringArray{"0123456789"}, 80, &over).GetLength());
    // The flag was still true from the call before, so Expand has to clear it itself when the text
    // fits.
    EXPECT_FALSE(over);
}

}  // namespace
