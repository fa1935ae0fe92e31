#include "formula/FormulaText.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "formula/NCLogger.h"
#include "formula/FormulaParser.h"

namespace {

constexpr std::string_view kFormulaMarker = "Formel[";
constexpr std::string_view kLoopStart = "[#CFOR";
constexpr std::string_view kLoopHeaderEnd = "#]";
constexpr std::string_view kLoopEnd = "[#ENDCFOR#]";
constexpr const char* kLoopLimitText = "ERROR:Loop limit reached.";

}  // namespace

TXString QuotedFormulaText(const TXString& value)
{
    std::string out;
    out.reserve(value.bytes().size());
    for (char c : value.bytes()) {
        if (c == '\'' || c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return TXString(std::move(out));
}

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

namespace {

// Appends the text with its formulas replaced by their values. Once the budget is spent the rest of the
// text, from the formula that found it spent, stays as written.
void ExpandFormulasInto(std::string_view text, NCTools* tools, int16_t decimals, FormulaVariables* variables,
                        std::string& out)
{
    // A marker may straddle the join of a value and the text before it, never text before this call.
    const size_t base = out.size();
    // The unread text is buf[start..]; an inserted value is written into the free room before start, so
    // that it is searched again together with what follows it.
    std::string buf(text);
    size_t start = 0;
    for (;;) {
        const size_t at = buf.find(kFormulaMarker, start);
        if (at == std::string::npos)
            break;
        const size_t from = at + kFormulaMarker.size();
        const size_t close = buf.find(']', from);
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
        if (!ChargeFormulaWork(1, (at - start) + (formulaEnd - from)))
            break;
        const TXString value =
            ExpandFormula(TXString(buf.substr(from, formulaEnd - from)), tools, variables, decimals);
        if (FormulaBudgetSpent() || !ChargeFormulaWork(0, value.GetLength()))
            break;
        out.append(buf, start, at - start);
        const size_t keep = std::min<size_t>(out.size() - base, kFormulaMarker.size() - 1);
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
}

}  // namespace

TXString ExpandFormulasInText(const TXString& text, NCTools* tools, int16_t decimals, FormulaVariables* variables)
{
    FormulaBudgetScope scope;
    std::string out;
    ExpandFormulasInto(text.view(), tools, decimals, variables, out);
    return TXString(std::move(out));
}

namespace {

// The "[#ENDCFOR#]" that closes a loop whose header ends before from; npos when there is none. Each
// search goes on from where the last one stopped, so the text is read once however deep the loops nest.
size_t FindLoopEnd(std::string_view s, size_t from)
{
    constexpr size_t npos = std::string_view::npos;
    int depth = 0;
    size_t pos = from;
    size_t open = s.find(kLoopStart, pos);
    size_t end = s.find(kLoopEnd, pos);
    for (;;) {
        if (end == npos)
            return npos;
        if (open != npos && open < end) {
            const size_t header = s.find(kLoopHeaderEnd, open + kLoopStart.size());
            if (header == npos)
                return npos;
            ++depth;
            pos = header + kLoopHeaderEnd.size();
            open = s.find(kLoopStart, pos);
            if (end < pos)
                end = s.find(kLoopEnd, pos);
            continue;
        }
        if (depth == 0)
            return end;
        --depth;
        pos = end + kLoopEnd.size();
        end = s.find(kLoopEnd, pos);
        if (open != npos && open < pos)
            open = s.find(kLoopStart, pos);
    }
}

TXString Trimmed(std::string_view text)
{
    TXString t{std::string(text)};
    t.Trim();
    return t;
}

void ExpandLoopsInto(std::string_view s, NCTools* tools, int16_t decimals, FormulaVariables* variables,
                     std::string& out);

// Evaluates one part of a loop header within the budget; false, with the loop's end written, when the
// budget is spent or the part fails.
bool EvaluateLoopPart(FormulaParser& parser, const TXString& part, NCTools* tools, FormulaVariables* variables,
                      const char* errorPrefix, const char* errorSuffix, std::string& out)
{
    if (!ChargeFormulaWork(1, part.GetLength())) {
        out += kLoopLimitText;
        return false;
    }
    const int16_t code = parser.Evaluate(part, tools, variables);
    if (code == 0)
        return true;
    if (FormulaBudgetSpent())
        out += kLoopLimitText;
    else
        out += errorPrefix + FormulaParser::GetErrorText(code).bytes() + errorSuffix;
    return false;
}

void ExpandLoop(std::string_view header, std::string_view body, NCTools* tools, int16_t decimals,
                FormulaVariables* variables, std::string& out)
{
    TXString start, condition, step;
    const size_t first = header.find(";;");
    if (first != std::string::npos) {
        start = Trimmed(header.substr(0, first));
        const size_t second = header.find(";;", first + 2);
        if (second != std::string::npos) {
            condition = Trimmed(header.substr(first + 2, second - first - 2));
            step = Trimmed(header.substr(second + 2));
        }
    }
    FormulaParser parser;
    parser.SetDecimals(decimals);
    if (!EvaluateLoopPart(parser, start, tools, variables, "", "", out))
        return;
    for (;;) {
        if (!EvaluateLoopPart(parser, condition, tools, variables, "ERROR:", ".", out))
            return;
        if (!parser.GetResult().IsTrue())
            return;
        // A pass reads its body once more; what it writes is charged where it is written.
        if (!ChargeFormulaWork(1, body.size())) {
            out += kLoopLimitText;
            return;
        }
        try {
            // Nested loops count as nesting levels of the evaluation.
            FormulaNestingGuard level;
            ExpandLoopsInto(body, tools, decimals, variables, out);
        } catch (const FormulaException& e) {
            out += "ERROR:" + FormulaParser::GetErrorText(e.GetCode()).bytes() + ".";
            LogFormulaError(TXString(header), FormulaParser::GetErrorText(e.GetCode()), TXString());
            return;
        }
        if (FormulaBudgetSpent()) {
            out += kLoopLimitText;
            return;
        }
        if (!EvaluateLoopPart(parser, step, tools, variables, "ERROR:", ".", out))
            return;
    }
}

// Appends the text with its loops and formulas expanded. Nested loops write into the same result, so no
// level copies what an inner one wrote.
void ExpandLoopsInto(std::string_view s, NCTools* tools, int16_t decimals, FormulaVariables* variables,
                     std::string& out)
{
    size_t pos = 0;
    // The text after a loop is expanded here in turn, not by recursion.
    for (;;) {
        const size_t at = s.find(kLoopStart, pos);
        if (at == std::string::npos) {
            ExpandFormulasInto(s.substr(pos), tools, decimals, variables, out);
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
        ExpandFormulasInto(s.substr(pos, at - pos), tools, decimals, variables, out);
        ExpandLoop(s.substr(at + kLoopStart.size(), header - at - kLoopStart.size()),
                   s.substr(bodyStart, end - bodyStart), tools, decimals, variables, out);
        pos = end + kLoopEnd.size();
    }
}

}  // namespace

TXString ExpandCountingLoops(const TXString& text, NCTools* tools, int16_t decimals, FormulaVariables* variables)
{
    FormulaBudgetScope scope;
    std::string out;
    ExpandLoopsInto(text.view(), tools, decimals, variables, out);
    return TXString(std::move(out));
}
