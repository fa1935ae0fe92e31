/*
 * Evaluates formula texts by recursive descent. The scanner delivers tokens, fToken holds the one
 * not yet consumed, and the Parse methods push values on the FormulaStack and apply operators to
 * them. Binding loosens from ParseFactor through ParseProduct, ParseSum and ParseComparison to
 * ParseCondition. Errors travel as FormulaException up to Evaluate, which logs them and returns
 * their code. Quoted texts may contain "Formel{...}" parts that are expanded while the outer
 * formula is still being parsed, so nesting is counted globally and not per parser. ReadPlainValue
 * handles a lone literal without a parser.
 */
#include "formula/FormulaParser.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "formula/FormulaBudget.h"
#include "formula/NCLogger.h"
#include "formula/FormulaText.h"
#include "core/text/RoundToDecimals.h"

namespace {

int gNesting = 0;

// Arguments of the functions with a fixed count; -1 for the list functions, 0 for no function.
int ArgumentCount(int16_t token)
{
    switch (token) {
    case kFtSin: case kFtCos: case kFtTan: case kFtArcTan: case kFtArcSin: case kFtArcCos: case kFtExp:
    case kFtTrunc: case kFtAbs: case kFtSinh: case kFtCosh: case kFtTanh: case kFtChr: case kFtStrLen:
    case kFtSqrt: case kFtLower: case kFtUpper: case kFtFactorial: case kFtLn: case kFtLog10: case kFtCapitalize:
    case kFtDegrees: case kFtRadians: case kFtNum: case kFtSinGrad: case kFtCosGrad: case kFtTanGrad:
    case kFtArcSinGrad: case kFtArcCosGrad: case kFtArcTanGrad: case kFtAsciiOnly: case kFtBool:
    case kFtGetVariable: case kFtPop: case kFtDeleteAll: case kFtGetSize: case kFtCreateEmptyList:
        return 1;
    case kFtConcat: case kFtRound: case kFtPower: case kFtRest: case kFtLeft: case kFtRight: case kFtRepeat:
    case kFtIdentical: case kFtNcToolExists: case kFtNcToolInfo: case kFtNcToolId: case kFtLookup:
    case kFtUnitPropertyBoolean: case kFtUnitPropertyCoord: case kFtUnitPropertyString: case kFtNko:
    case kFtArcTan2: case kFtSetVariable: case kFtAppend: case kFtAppendUnique: case kFtGetAt:
    case kFtFindInList: case kFtJoin:
        return 2;
    case kFtMid: case kFtFillString: case kFtReplace: case kFtPos: case kFtFind: case kFtLia: case kFtLeftPad:
    case kFtRightPad: case kFtSetAt:
        return 3;
    case kFtGda:
        return 5;
    case kFtSum: case kFtAverage: case kFtProduct: case kFtCount: case kFtMax: case kFtMin: case kFtCount2:
    case kFtStdDev: case kFtStdDevN: case kFtVar: case kFtVarN:
        // The list functions take any number of arguments, which ParseListFunction counts.
        return -1;
    default:
        // kFtStr ends up here as well: its second argument is optional, so ParseFactor sends it to
        // ParseStr instead.
        return 0;
    }
}

constexpr int16_t kStringCode = kFtString;
constexpr int16_t kNumberCode = kFtNumber;
constexpr int16_t kEndCode = kFtEnd;

}  // namespace

FormulaNestingGuard::FormulaNestingGuard()
{
    // Checked before counting: when a constructor throws, the destructor does not run, and a level
    // already added would never be taken off again.
    if (gNesting >= kFormulaMaxNesting)
        throw FormulaException(kFormulaFactorExpected);
    ++gNesting;
}

FormulaNestingGuard::~FormulaNestingGuard() { --gNesting; }

int FormulaNestingGuard::Depth() { return gNesting; }

FormulaParser::FormulaParser() { Reset(); }

FormulaParser::FormulaParser(const char* text)
{
    Reset();
    fScanner.SetText(text, nullptr);
}

FormulaParser::~FormulaParser() = default;

void FormulaParser::Reset()
{
    fToken = 0;
    fStack.reset();
    // Left null so that Evaluate fetches the table on demand through CreateSymbolTable.
    fSymbolTable = nullptr;
    fValueCount = 0;
    fScanner.SetStringCode(kStringCode);
    fScanner.SetNumberCode(kNumberCode);
    fScanner.SetEndCode(kEndCode);
}

const SymbolTable* FormulaParser::CreateSymbolTable() { return &FormulaSymbolTable::Shared(); }

std::unique_ptr<FormulaStack> FormulaParser::CreateStack(NCTools* tools, FormulaVariables* variables)
{
    return std::make_unique<FormulaStack>(tools, variables);
}

// Returns 0 and sets fResult, or returns the error code and leaves fResult as it was. Exactly one
// expression is read; what follows it is not checked here. An empty or null text fails, because
// ParseFactor finds no factor.
int16_t FormulaParser::Evaluate(const char* text, NCTools* tools, FormulaVariables* variables)
{
    if (!text)
        text = "";
    if (!fSymbolTable)
        fSymbolTable = CreateSymbolTable();
    fScanner.SetText(text, fSymbolTable);
    fStack = CreateStack(tools, variables);
    try {
        fScanner.Advance();
        Next();
        ParseExpression();
    } catch (const FormulaException& e) {
        const int16_t code = e.GetCode();
        // The count has to be saved before the stack goes, since GetValueCount reports it
        // afterwards. It is capped because the stack counts in 32 bits.
        fValueCount = static_cast<int16_t>(std::min<int32_t>(fStack->Count(), INT16_MAX));
        fStack.reset();
        // A spent budget is logged once by the budget itself.
        if (code != kFormulaBudgetSpent)
            LogFormulaError(TXString(text), GetErrorText(code), GetSymbolText());
        return code;
    }
    if (FormulaStackElement* top = fStack->Top()) {
        // -1 switches rounding off; texts are never rounded.
        if (fDecimals != -1 && top->IsNumber())
            top->SetNumber(RoundToDecimals(top->GetNumber(), fDecimals));
        fResult = *top;
    }
    fValueCount = static_cast<int16_t>(std::min<int32_t>(fStack->Count(), INT16_MAX));
    fStack.reset();
    return 0;
}

TXString FormulaParser::GetRestText() const
{
    // A position that is null or lies before the text counts as nothing read, so the whole text is
    // returned.
    const char* position = fScanner.GetPosition();
    if (!position || position < fScanner.GetText())
        return fScanner.GetText() ? TXString(fScanner.GetText()) : TXString();
    return TXString(position);
}

namespace {

bool IsBlank(char ch) { return ch == 9 || ch == 10 || ch == 13 || ch == 32; }
bool IsDecimalDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Behind a value: blanks, then the separator (stepped over) or the end.
bool EndOfValue(const char* p, const char*& rest)
{
    while (IsBlank(*p))
        ++p;
    if (*p != ';' && *p != '\0')
        return false;
    // Set only on success: behind the value in "12 ;5" the rest becomes "5", and at the end of the
    // text it points to the terminating zero.
    rest = *p == ';' ? p + 1 : p;
    return true;
}

}  // namespace

// Reads a single quoted text or number that is followed by a semicolon or the end, without scanner
// or stack. False means that the value is not that plain, as with "2+3", or that the work is
// refused. On false the caller must ignore both outputs, as rest may already have been set.
bool FormulaParser::ReadPlainValue(const char* text, TXString& result, const char*& rest)
{
    // Where Evaluate would fail at its first push, it must be the one to say so.
    if (!text || FormulaBudgetSpent() || FormulaNestingGuard::Depth() >= kFormulaMaxNesting)
        return false;
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    if (*p == '\'' || *p == '"') {
        const char quote = *p;
        const char* const from = p + 1;
        const char* to = from;
        // A backslash stops the search as well, so a text with one is left to the parser.
        while (*to && *to != quote && *to != '\\')
            ++to;
        if (*to != quote)
            return false;
        const std::string_view inner(from, size_t(to - from));
        // Text with an embedded formula needs ExpandQuotedText and cannot be taken literally.
        if (inner.find("Formel{") != std::string_view::npos || !EndOfValue(to + 1, rest))
            return false;
        // The push of a text is charged as the parser charges it.
        if (!ChargeFormulaWork(0, inner.size()))
            return false;
        result = TXString(inner);
        return true;
    }
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        for (++p; IsBlank(*p);)
            ++p;
    // A digit must come first, so ".5" is not handled here. Blanks between sign and digits are
    // accepted, as in "- 5".
    if (!IsDecimalDigit(*p))
        return false;
    const char* const number = p;
    while (IsDecimalDigit(*p))
        ++p;
    const char* const integerEnd = p;
    const char* fractionEnd = p;
    // Point and comma both start the fraction, which may be empty: "3." gives "3".
    if (*p == '.' || *p == ',') {
        for (++p; IsDecimalDigit(*p);)
            ++p;
        fractionEnd = p;
    }
    if (!EndOfValue(p, rest))
        return false;
    const char* significant = number;
    // Leading zeros go, but the last integer digit stays, so "000" keeps one "0".
    while (significant + 1 < integerEnd && *significant == '0')
        ++significant;
    // Steps over the point or comma if there is one; otherwise the fraction is an empty range.
    const char* const fraction = integerEnd == fractionEnd ? integerEnd : integerEnd + 1;
    // Below 1e9 with at most six places the printed value is the literal itself: the nearest double
    // is far closer to it than half of the sixth place.
    if (integerEnd - significant <= 9 && fractionEnd - fraction <= 6) {
        // Trailing zeros go too, and the point is written only if a digit is left: "007,50"
        // becomes "7.5" and "4.00" becomes "4".
        const char* last = fractionEnd;
        while (last > fraction && last[-1] == '0')
            --last;
        std::string t;
        if (negative)
            t += '-';
        t.append(significant, integerEnd);
        if (last > fraction) {
            t += '.';
            t.append(fraction, last);
        }
        result = TXString(std::move(t));
        return true;
    }
    // The scanner reads a comma as the point.
    std::string copy(number, fractionEnd);
    if (integerEnd != fractionEnd)
        copy[size_t(integerEnd - number)] = '.';
    const double value = std::strtod(copy.c_str(), nullptr);
    // Longer numbers go through a double, so that they are printed in the form FormulaNumberText
    // gives.
    result = FormulaNumberText(negative ? -value : value);
    return true;
}

int16_t FormulaParser::GetValueCount() const
{
    // During an evaluation the live stack is counted; afterwards only the saved number remains.
    return fStack ? static_cast<int16_t>(std::min<int32_t>(fStack->Count(), INT16_MAX)) : fValueCount;
}

TXString FormulaParser::GetSymbolText() const
{
    // Names the token at which parsing stopped, for the error message of Evaluate. Tokens without
    // a case of their own appear as their number.
    switch (fToken) {
    case kFtElse: return "ELSE";
    case kFtIf: return "IF";
    case kFtThen: return "THEN";
    case kFtCase: return "CASE";
    case kFtOf: return "OF";
    case kFtEndKeyword: return "END";
    case kFtOpenParen: return "(";
    case kFtCloseParen: return ")";
    case kFtUnknownName: return "Identifier: (" + fScanner.TokenText() + ")";
    default: return TXString("Unknown Symbol (") + TXString::FromInt(fToken) + ")";
    }
}

// Checks the current token and moves past it, so callers continue with the token behind it.
void FormulaParser::Expect(int16_t token, int16_t error)
{
    if (fToken != token)
        fStack->RaiseError(error);
    Next();
}

void FormulaParser::ParseExpression()
{
    if (fToken == kFtIf)
        ParseIf();
    else if (fToken == kFtCase)
        ParseCase();
    else
        ParseCondition();
}

// AND and OR bind equally and group from the left: "1 OR 0 AND 0" is read as (1 OR 0) AND 0. The
// right side is parsed and evaluated whatever the left side gave.
void FormulaParser::ParseCondition()
{
    ParseComparison();
    while (fToken == kFtAnd || fToken == kFtOr) {
        const int16_t op = fToken;
        Next();
        ParseComparison();
        fStack->Apply(op);
    }
}

// Takes at most one comparison operator. In "1 < 2 < 3" the second one stays unread, so a chain
// needs parentheses.
void FormulaParser::ParseComparison()
{
    ParseSum();
    switch (fToken) {
    case kFtLess: case kFtLessEqual: case kFtGreater: case kFtGreaterEqual: case kFtEqual: case kFtNotEqual: {
        const int16_t op = fToken;
        Next();
        ParseSum();
        fStack->Apply(op);
        break;
    }
    default: break;
    }
}

void FormulaParser::ParseSum()
{
    int16_t sign = 0;
    if (fToken == kFtPlus || fToken == kFtMinus) {
        sign = fToken;
        Next();
    }
    ParseProduct();
    // The leading sign covers the whole first product: "-2*3" is -(2*3). A plus needs no action.
    if (sign == kFtMinus)
        fStack->Apply(kFormulaNegate);
    while (fToken == kFtPlus || fToken == kFtAmpersand || fToken == kFtMinus) {
        const int16_t op = fToken;
        Next();
        int16_t second = 0;
        // One more sign may follow the operator. "5 - -3" pushes 5 and 3, negates the 3 and
        // subtracts, which gives 8. ParseFactor takes no sign, so a negative number behind "*" has
        // to stand in parentheses.
        if (fToken == kFtPlus || fToken == kFtMinus) {
            second = fToken;
            Next();
        }
        ParseProduct();
        if (second == kFtMinus)
            fStack->Apply(kFormulaNegate);
        fStack->Apply(op);
    }
}

// Groups from the left: "12/3*2" applies the division first and gives 8.
void FormulaParser::ParseProduct()
{
    ParseFactor();
    while (fToken == kFtTimes || fToken == kFtDivide || fToken == kFtDiv || fToken == kFtMod) {
        const int16_t op = fToken;
        Next();
        ParseFactor();
        fStack->Apply(op);
    }
}

void FormulaParser::ParseFactor()
{
    // Counts each level of parentheses, function arguments and NOT, which keeps deep input from
    // exhausting the call stack.
    FormulaNestingGuard level;
    const int16_t token = fToken;
    const int count = ArgumentCount(token);
    if (token == kFtNot) {
        Next();
        // NOT takes just the next factor, so "NOT a = b" compares (NOT a) with b.
        ParseFactor();
        fStack->Apply(kFtNot);
    } else if (count > 0) {
        ParseFunction(count);
    } else if (count < 0) {
        ParseListFunction();
    } else if (token == kFtStr) {
        ParseStr();
    } else if (token == kFtPi) {
        fStack->PushNumber(3.141592653589793);
        Next();
    } else if (token == kFtTrue || token == kFtFalse) {
        fStack->PushNumber(token == kFtTrue ? 1 : 0);
        Next();
    } else if (token == kFtIf || token == kFtCase) {
        // Lets IF and CASE stand inside a larger expression or as an argument, although
        // ParseCondition does not look for them itself.
        ParseExpression();
    } else if (token == kFtOpenParen) {
        Next();
        ParseExpression();
        Expect(kFtCloseParen, kFormulaCloseParenExpected);
    } else if (token == kFtNumber) {
        fStack->PushNumber(fScanner.NumberValue());
        Next();
    } else if (token == kFtString) {
        // Formulas in the text act also in a branch that is not taken; only the push is suppressed.
        fStack->PushText(ExpandQuotedText(fScanner.TokenText()));
        Next();
    } else if (token == kFtUnknownName) {
        fStack->RaiseError(kFormulaUnknownFunction);
    } else {
        fStack->RaiseError(kFormulaFactorExpected);
    }
}

// Leaves the arguments on the stack in their written order, then applies the function to them. The
// count is exact: one too few fails at the missing semicolon, one too many at the closing
// parenthesis.
void FormulaParser::ParseFunction(int argumentCount)
{
    const int16_t op = fToken;
    Next();
    Expect(kFtOpenParen, kFormulaOpenParenExpected);
    for (int i = 0; i < argumentCount; ++i) {
        ParseCondition();
        if (i + 1 < argumentCount)
            Expect(kFtSemicolon, kFormulaSemicolonExpected);
    }
    Expect(kFtCloseParen, kFormulaCloseParenExpected);
    fStack->Apply(op);
}

void FormulaParser::ParseListFunction()
{
    const int16_t op = fToken;
    Next();
    Expect(kFtOpenParen, kFormulaOpenParenExpected);
    int32_t count = 0;
    if (fToken == kFtCloseParen) {
        Next();
    } else {
        for (;;) {
            ParseCondition();
            ++count;
            if (fToken == kFtSemicolon) {
                Next();
            } else if (fToken == kFtCloseParen) {
                Next();
                break;
            } else {
                fStack->RaiseError(kFormulaCloseParenExpected);
            }
        }
    }
    // The count goes on top of the values so that the function can tell how many belong to it:
    // three arguments a, b, c leave a, b, c, 3. An empty list pushes just 0.
    fStack->PushNumber(count);
    fStack->Apply(op);
}

void FormulaParser::ParseStr()
{
    Next();
    Expect(kFtOpenParen, kFormulaOpenParenExpected);
    ParseCondition();
    if (fToken == kFtComma) {
        Next();
        ParseCondition();
    } else {
        // An empty text stands in for the omitted argument, so that the operation has two operands
        // in both forms.
        fStack->PushText(TXString());
    }
    Expect(kFtCloseParen, kFormulaCloseParenExpected);
    fStack->Apply(kFtStr);
}

void FormulaParser::ParseIf()
{
    // Needed besides the guard in ParseFactor: a chain of ELSE IF recurses through ParseExpression
    // without a factor around it.
    FormulaNestingGuard level;
    Next();
    ParseCondition();
    // Inside a branch that is not taken the condition is parsed, but its value is not looked at.
    const bool active = fStack->IsActive();
    bool holds = false;
    if (active) {
        const FormulaStackElement* top = fStack->Top();
        // RaiseError has to leave by exception, because top is dereferenced right after it.
        if (!top)
            fStack->RaiseError(kFormulaFactorExpected);
        if (!top->IsNumber())
            fStack->RaiseError(kFormulaNumberExpected);
        // Only exactly 1 counts as true; a condition of 2 selects the ELSE branch.
        holds = top->GetNumber() == 1;
        fStack->Pop();
    }
    if (fToken != kFtThen)
        fStack->RaiseError(kFormulaFactorExpected);
    Next();
    // Both branches are parsed to keep the tokens in step, but only the chosen one may act on the
    // stack. For "IF 0 THEN 5 ELSE 7" the 5 is read while inactive and the 7 is pushed. Combining
    // with the outer state keeps an IF nested in a dead branch dead. Without ELSE a false
    // condition leaves no value.
    fStack->SetActive(active && holds);
    ParseExpression();
    fStack->SetActive(active);
    if (fToken == kFtElse) {
        Next();
        fStack->SetActive(active && !holds);
        ParseExpression();
        fStack->SetActive(active);
    }
}

void FormulaParser::SkipTo(bool untilEnd)
{
    // A character that starts no token stays unread: stop there instead of spinning on it.
    while (fToken != kFtEnd && fToken != kFtNone && fToken != (untilEnd ? kFtEndKeyword : kFtSemicolon))
        Next();
}

// Takes the selector off the stack and compares it with one label after the other. In "CASE 2 OF
// 1: 10; 2: 20; END" label 1 fails and its branch is skipped to the semicolon; label 2 matches, 20
// is pushed and the remainder is skipped to END.
void FormulaParser::ParseCase()
{
    FormulaNestingGuard level;
    Next();
    ParseCondition();
    FormulaStackElement selector;
    const bool active = fStack->IsActive();
    if (active) {
        const FormulaStackElement* top = fStack->Top();
        if (!top)
            fStack->RaiseError(kFormulaFactorExpected);
        selector = *top;
        fStack->Pop();
    }
    if (fToken != kFtOf)
        return;
    Next();
    // OTHERWISE as the first branch decides at once, so no label is compared.
    if (fToken == kFtOtherwise) {
        Next();
        if (fToken == kFtColon) {
            Next();
            ParseSum();
            if (fToken == kFtSemicolon)
                Next();
            if (fToken == kFtEndKeyword)
                Next();
            if (fToken == kFtSemicolon)
                Next();
        }
        return;
    }
    for (;;) {
        if (fToken == kFtEndKeyword) {
            Next();
            // No label matched: an empty element is pushed so that the expression still has a
            // value.
            fStack->Push(FormulaStackElement());
            return;
        }
        bool matches = false;
        if (fToken == kFtOtherwise) {
            Next();
            matches = true;
        } else {
            ParseSum();
            if (active) {
                // The label is already on the stack; the comparison replaces both with its result,
                // which is popped, so the stack is as high as before the label. While inactive, no
                // label matches.
                fStack->Push(selector);
                fStack->Apply(kFtEqual);
                const FormulaStackElement* top = fStack->Top();
                matches = top && top->IsNumber() && top->GetNumber() == 1;
                fStack->Pop();
            }
        }
        if (!matches) {
            SkipTo(false);
            // A skipped branch ends at its semicolon; without one the method returns and pushes
            // nothing.
            if (fToken != kFtSemicolon)
                return;
            Next();
            continue;
        }
        if (fToken == kFtColon) {
            Next();
            // The branch value is a sum, so a comparison or an AND in it needs parentheses.
            ParseSum();
        }
        // The branches behind the match are passed over token by token and not evaluated.
        SkipTo(true);
        if (fToken == kFtEndKeyword)
            Next();
        return;
    }
}

TXString FormulaParser::ExpandQuotedText(const TXString& text)
{
    const std::string& s = text.bytes();
    static constexpr std::string_view kMarker = "Formel{";
    if (s.find(kMarker) == std::string::npos)
        return text;
    // Each nesting level reads its quoted text again.
    fStack->Charge(s.size());
    std::string out;
    size_t pos = 0;
    for (;;) {
        // In "A Formel{1+2} B" the marker is at 2, the formula runs from 9 to the brace at 12, and
        // copying goes on at 13, giving "A 3 B".
        const size_t at = s.find(kMarker, pos);
        if (at == std::string::npos)
            break;
        const size_t from = at + kMarker.size();
        // The first closing brace ends the formula; braces are not paired.
        const size_t close = s.find('}', from);
        // Without a closing brace the formula runs to the end less its last character.
        const size_t to = close != std::string::npos ? close : (s.size() > from ? s.size() - 1 : from);
        // An empty formula ends the expansion, and the text from pos on, marker included, is
        // appended unchanged below.
        if (to <= from)
            break;
        out.append(s, pos, at - pos);
        // The inner formula gets the same tools, variables and rounding as the outer one.
        out += ExpandFormula(TXString(s.substr(from, to - from)), fStack->GetTools(), fStack->GetVariables(),
                             fDecimals)
                   .bytes();
        // Checked after each formula, so a growing result is stopped before the next one is
        // expanded.
        if (out.size() > kFormulaMaxTextLength)
            fStack->RaiseError(kFormulaStringTooLong);
        pos = close != std::string::npos ? close + 1 : s.size();
    }
    out.append(s, pos, std::string::npos);
    return TXString(std::move(out));
}
