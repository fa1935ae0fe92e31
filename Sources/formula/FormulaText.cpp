#include "formula/FormulaText.h"

#include <string>
#include <string_view>

#include "LWNCBoards/NCLogger.h"
#include "formula/FormulaParser.h"

namespace {

constexpr std::string_view kFormulaMarker = "Formel[";
constexpr std::string_view kLoopStart = "[#CFOR";
constexpr std::string_view kLoopHeaderEnd = "#]";
constexpr std::string_view kLoopEnd = "[#ENDCFOR#]";
constexpr const char* kLoopLimitText = "ERROR:Loop limit reached.";

// The budget of the expansion in progress; the outermost expansion opens and closes it.
struct Budget {
    int scopes = 0;
    long steps = 0;
    size_t bytes = 0;  // text taken in by replacements and loop passes
    bool exhausted = false;
};
Budget gBudget;

class BudgetScope {
public:
    BudgetScope()
    {
        if (gBudget.scopes++ == 0) {
            gBudget.steps = 0;
            gBudget.bytes = 0;
            gBudget.exhausted = false;
        }
    }
    ~BudgetScope() { --gBudget.scopes; }
    BudgetScope(const BudgetScope&) = delete;
    BudgetScope& operator=(const BudgetScope&) = delete;
};

void Exhaust()
{
    if (!gBudget.exhausted) {
        gBudget.exhausted = true;
        LogMessage(TXString(kLoopLimitText));
    }
}

// One replacement or loop pass that takes in length bytes of text; false once the budget is spent.
// Counting the text taken in as well bounds the work of a long body repeated many times.
bool TakeStep(size_t outputSoFar, size_t length)
{
    if (gBudget.exhausted)
        return false;
    gBudget.bytes += length;
    if (++gBudget.steps > kFormulaExpansionSteps || outputSoFar > kFormulaExpansionOutput ||
        gBudget.bytes > kFormulaExpansionOutput) {
        Exhaust();
        return false;
    }
    return true;
}

}  // namespace

TXString ExpandFormula(const TXString& formula, NCTools* tools, FormulaVariables* variables, int16_t decimals)
{
    FormulaParser parser;
    parser.SetDecimals(decimals);
    const int16_t code = parser.Evaluate(formula, tools, variables);
    if (code != 0)
        return "ERROR while evaluating formula: " + FormulaParser::GetErrorText(code) + ".";
    return parser.ResultText();
}

bool SplitAtBraceFormula(const TXString& text, TXString& before, TXString& formula, TXString& after)
{
    const std::string& s = text.bytes();
    const size_t at = s.find("Formel{");
    if (at == std::string::npos) {
        before = text;
        formula.Clear();
        after.Clear();
        return false;
    }
    const size_t from = at + 7;
    const size_t close = s.find('}', from);
    before = TXString(s.substr(0, at));
    if (close == std::string::npos) {
        formula = TXString(s.size() > from + 1 ? s.substr(from, s.size() - 1 - from) : std::string());
        after.Clear();
    } else {
        formula = TXString(s.substr(from, close - from));
        after = TXString(s.substr(close + 1));
    }
    return true;
}

TXString ExpandFormulasInText(const TXString& text, NCTools* tools, int16_t decimals, FormulaVariables* variables)
{
    BudgetScope scope;
    // The unread text is buf[start..]; an inserted value is written into the free room before start, so
    // that it is searched again together with what follows it.
    std::string buf = text.bytes();
    size_t start = 0;
    std::string out;
    for (;;) {
        const size_t at = buf.find(kFormulaMarker, start);
        if (at == std::string::npos)
            break;
        const size_t from = at + kFormulaMarker.size();
        const size_t close = buf.find(']', from);
        if (!TakeStep(out.size() + (buf.size() - start), (close == std::string::npos ? buf.size() : close) - from))
            break;
        size_t formulaEnd;
        size_t next;
        if (close != std::string::npos) {
            formulaEnd = close;
            next = close + 1;
        } else {
            // Runs to the end less the last character; a marker at the very end has an empty formula.
            formulaEnd = buf.size() > from ? buf.size() - 1 : from;
            next = buf.size();
        }
        out.append(buf, start, at - start);
        const TXString value =
            ExpandFormula(TXString(buf.substr(from, formulaEnd - from)), tools, variables, decimals);
        // A marker may straddle the join: search again from six bytes before the value.
        const size_t keep = std::min<size_t>(out.size(), kFormulaMarker.size() - 1);
        std::string prefix = out.substr(out.size() - keep) + value.bytes();
        out.resize(out.size() - keep);
        if (prefix.size() <= next) {
            start = next - prefix.size();
            buf.replace(start, prefix.size(), prefix);
        } else {
            std::string rebuilt;
            rebuilt.reserve(prefix.size() + (buf.size() - next) * 2);
            rebuilt.assign(buf.size() - next, '\0');  // room for later values
            const size_t room = rebuilt.size();
            rebuilt += prefix;
            rebuilt.append(buf, next, std::string::npos);
            buf.swap(rebuilt);
            start = room;
        }
    }
    out.append(buf, start, std::string::npos);
    return TXString(std::move(out));
}

namespace {

// The "[#ENDCFOR#]" that closes a loop whose header ends before from; npos when there is none.
size_t FindLoopEnd(const std::string& s, size_t from)
{
    int depth = 0;
    size_t pos = from;
    size_t open = s.find(kLoopStart, pos);
    for (;;) {
        const size_t end = s.find(kLoopEnd, pos);
        if (end == std::string::npos)
            return std::string::npos;
        if (open != std::string::npos && open < pos)
            open = s.find(kLoopStart, pos);
        if (open == std::string::npos) {
            size_t cur = end;
            for (; depth > 0; --depth) {
                cur = s.find(kLoopEnd, cur + kLoopEnd.size());
                if (cur == std::string::npos)
                    return std::string::npos;
            }
            return cur;
        }
        if (end < open) {
            if (depth == 0)
                return end;
            --depth;
            pos = end + kLoopEnd.size();
            continue;
        }
        const size_t header = s.find(kLoopHeaderEnd, open + kLoopStart.size());
        if (header == std::string::npos)
            return std::string::npos;
        ++depth;
        pos = header + kLoopHeaderEnd.size();
    }
}

TXString Trimmed(std::string_view text)
{
    TXString t{std::string(text)};
    t.Trim();
    return t;
}

void ExpandLoop(const std::string& header, const TXString& body, NCTools* tools, int16_t decimals,
                FormulaVariables* variables, std::string& out)
{
    TXString start, condition, step;
    const size_t first = header.find(";;");
    if (first != std::string::npos) {
        start = Trimmed(std::string_view(header).substr(0, first));
        const size_t second = header.find(";;", first + 2);
        if (second != std::string::npos) {
            condition = Trimmed(std::string_view(header).substr(first + 2, second - first - 2));
            step = Trimmed(std::string_view(header).substr(second + 2));
        }
    }
    FormulaParser parser;
    parser.SetDecimals(decimals);
    int16_t code = parser.Evaluate(start, tools, variables);
    if (code != 0) {
        out += FormulaParser::GetErrorText(code).bytes();
        return;
    }
    for (;;) {
        code = parser.Evaluate(condition, tools, variables);
        if (code != 0) {
            out += "ERROR:" + FormulaParser::GetErrorText(code).bytes() + ".";
            return;
        }
        if (!parser.GetResult().IsTrue())
            return;
        if (!TakeStep(out.size(), body.GetLength())) {
            out += kLoopLimitText;
            return;
        }
        try {
            // Nested loops count as nesting levels of the evaluation.
            FormulaNestingGuard level;
            out += ExpandCountingLoops(body, tools, decimals, variables).bytes();
        } catch (const FormulaException& e) {
            out += "ERROR:" + FormulaParser::GetErrorText(e.GetCode()).bytes() + ".";
            LogFormulaError(TXString(header), FormulaParser::GetErrorText(e.GetCode()), TXString());
            return;
        }
        code = parser.Evaluate(step, tools, variables);
        if (code != 0) {
            out += "ERROR:" + FormulaParser::GetErrorText(code).bytes() + ".";
            return;
        }
    }
}

}  // namespace

TXString ExpandCountingLoops(const TXString& text, NCTools* tools, int16_t decimals, FormulaVariables* variables)
{
    BudgetScope scope;
    const std::string& s = text.bytes();
    std::string out;
    size_t pos = 0;
    // The text after a loop is expanded here in turn, not by recursion.
    for (;;) {
        const size_t at = s.find(kLoopStart, pos);
        if (at == std::string::npos) {
            out += ExpandFormulasInText(TXString(s.substr(pos)), tools, decimals, variables).bytes();
            break;
        }
        const size_t header = s.find(kLoopHeaderEnd, at + kLoopStart.size());
        if (header == std::string::npos) {
            out += "ERROR: CFOR not ended.";
            break;
        }
        const size_t bodyStart = header + kLoopHeaderEnd.size();
        const size_t end = FindLoopEnd(s, bodyStart);
        if (end == std::string::npos) {
            out += "ERROR: Unbalanced CFOR/ENDCFOR tags.";
            break;
        }
        out += ExpandFormulasInText(TXString(s.substr(pos, at - pos)), tools, decimals, variables).bytes();
        ExpandLoop(s.substr(at + kLoopStart.size(), header - at - kLoopStart.size()),
                   TXString(s.substr(bodyStart, end - bodyStart)), tools, decimals, variables, out);
        pos = end + kLoopEnd.size();
    }
    return TXString(std::move(out));
}
