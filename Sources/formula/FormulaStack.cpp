/*
 * Holds the operands of a formula and computes its operators and functions on them. Apply finds
 * the arguments on top of the stack, the first one deepest, and hands operators, list, variable
 * and tool functions to their own methods; Replace then swaps the arguments for the result. An
 * inactive stack ignores Push, Pop and Apply. Text lengths and longer loops are charged to a work
 * budget, and a failed check ends in RaiseError. The code behind such a check uses the operands as
 * already verified, so RaiseError must not return.
 */
#include "formula/FormulaStack.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/text/MillimetreText.h"
#include "formula/NCLogger.h"
#include "formula/NCTools.h"
#include "formula/FormulaBudget.h"
#include "formula/FormulaSymbolTable.h"
#include "formula/MockLookupTables.h"

namespace {

constexpr double kPi = 3.141592653589793;



// Stands in for an argument that is not on the stack, so that code holding references needs no
// null checks.
const FormulaStackElement kMissing;

bool BothNumbers(const FormulaStackElement& l, const FormulaStackElement& r) { return l.IsNumber() && r.IsNumber(); }
bool BothTexts(const FormulaStackElement& l, const FormulaStackElement& r) { return l.IsText() && r.IsText(); }
// The truth test of AND, OR and NOT: the number is cut to an integer and only its lowest eight
// bits count. So 0.5 and 256 are false, while 1, 257 and -1 are true.
bool LowByteSet(double v) { return (static_cast<uint32_t>(CutToInt32(v)) & 0xFFu) != 0; }

// Position (0-based) of what in where at or after from; npos when absent. Linear in both lengths (the
// two-way search of memmem), so a long text and a long pattern cost no more than reading them.
size_t FindText(const std::string& where, const std::string& what, size_t from, bool ignoreCase)
{
    // Testing from first keeps the subtraction from wrapping below zero.
    if (from > where.size() || what.size() > where.size() - from)
        return std::string::npos;
    if (what.empty())
        return from;
    std::string foldedWhere, foldedWhat;
    const std::string* w = &where;
    const std::string* p = &what;
    if (ignoreCase) {
        foldedWhere.assign(where, from, std::string::npos);
        foldedWhat = what;
        for (char& c : foldedWhere)
            c = FoldAZ(c);
        for (char& c : foldedWhat)
            c = FoldAZ(c);
        w = &foldedWhere;
        p = &foldedWhat;
    }
    // The folded copy already begins at from, the original text does not. Either way the match is
    // measured from the place where the search began, and from is added back at the end. With
    // "xABab", "ab" and from 1, the folded copy is "abab", the match lies at 0 and the result is
    // 1.
    const size_t offset = ignoreCase ? 0 : from;
    const void* at = ::memmem(w->data() + offset, w->size() - offset, p->data(), p->size());
    if (!at)
        return std::string::npos;
    return from + static_cast<size_t>(static_cast<const char*>(at) - (w->data() + offset));
}

// The bytes of unit repeated until they make length bytes, from its start; built by doubling.
std::string RepeatHead(const std::string& unit, size_t length)
{
    std::string out;
    if (unit.empty() || length == 0)
        return out;
    out.reserve(length);
    out.append(unit, 0, std::min(unit.size(), length));
    // For "abc" and length 8 the text grows from "abc" to "abcabc" and then takes only the 2 bytes
    // still needed: "abcabcab". An empty unit would never grow, hence the early return above.
    while (out.size() < length)
        out.append(out, 0, std::min(out.size(), length - out.size()));
    return out;
}

// The same, aligned to the end of the repetition.
std::string RepeatTail(const std::string& unit, size_t length)
{
    if (unit.empty() || length == 0)
        return std::string();
    // Rotates the unit so that a repetition started at its head ends on a whole unit. For "abc"
    // and length 5, offset is (3 - 2) % 3 = 1, the rotated unit is "bca" and the result "bcabc".
    // The outer modulo turns an offset of a full unit into 0.
    const size_t offset = (unit.size() - length % unit.size()) % unit.size();
    return RepeatHead(unit.substr(offset) + unit.substr(0, offset), length);
}

}  // namespace

// Converting a double outside the 32-bit range to an integer is undefined in C++, so NaN becomes 0
// and values beyond the range stop at its ends. Others lose their fraction toward zero: 2.9 gives
// 2 and -2.9 gives -2.
int32_t CutToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Codes without a text of their own, such as -30, get the generic text with the number appended.
TXString GetFormulaErrorText(int16_t code)
{
    switch (code) {
    case -20: return "String expected";
    case -21: return "Number expected";
    case -22: return "Boolean expected";
    case -23: return "Division by zero";
    case -24: return "Unknown Function";
    case -25: return "String too long";
    case -26: return "')' expected";
    case -27: return "'(' expected";
    case -28: return "Function/Literal expected";
    case -29: return "';' expected";
    case -31: return "Formula variable not found";
    case -32: return "Formula variables not available in the current context";
    case -33: return "Key is empty";
    case -34: return "Loop limit reached";
    default: return TXString("Unknown Error # ") + TXString::FromInt(code);
    }
}

FormulaStackElement FormulaVariables::Get(const TXString& name) const
{
    FormulaStackElement value;
    variables.Lookup(name, value);
    return value;
}

// Has to come before the work it pays for, so that a refused charge stops the evaluation before
// the memory or time is spent.
void FormulaStack::Charge(size_t bytes) const
{
    if (!ChargeFormulaWork(0, bytes))
        RaiseError(kFormulaBudgetSpent);
}

// A number has no text to pay for, a text costs its length. On an inactive stack the element is
// dropped without a charge.
void FormulaStack::Push(const FormulaStackElement& element)
{
    if (fActive) {
        Charge(element.GetTextLength());
        fElements.push_back(element);
    }
}

void FormulaStack::Pop()
{
    if (fActive && !fElements.empty())
        fElements.pop_back();
}

// The pointer leads into the stack itself, so it must not be used after the element has been
// popped or another one pushed.
FormulaStackElement* FormulaStack::Top() { return fElements.empty() ? nullptr : &fElements.back(); }

// Counts from the top, starting at 1: with three elements, 1 gives the last one pushed and 3 the
// first. Anything outside the stack gives null, which callers have to handle.
FormulaStackElement* FormulaStack::GetArgument(int n)
{
    if (n < 1 || static_cast<size_t>(n) > fElements.size())
        return nullptr;
    return &fElements[fElements.size() - static_cast<size_t>(n)];
}

// Gives 0 on an inactive or empty stack, so a caller cannot tell that from a real 0.
double FormulaStack::PopNumber()
{
    if (!fActive)
        return 0;
    const FormulaStackElement* top = Top();
    const double value = top ? top->GetNumber() : 0;
    Pop();
    return value;
}

// Converts a number to text on the way out; an inactive or empty stack gives an empty text.
TXString FormulaStack::PopText()
{
    if (!fActive)
        return TXString();
    const FormulaStackElement* top = Top();
    TXString text = top ? top->ToText() : TXString();
    Pop();
    return text;
}

// Stops quietly when fewer than n elements are left. Unlike Pop it does not look at fActive, and
// neither does Replace: both count on Apply having returned early on an inactive stack.
void FormulaStack::PopArguments(int n)
{
    for (int i = 0; i < n && !fElements.empty(); ++i)
        fElements.pop_back();
}

void FormulaStack::Replace(int n, const FormulaStackElement& value)
{
    // Every value built is charged: texts by their length. Copy first: the value may be one of the arguments.
    Charge(value.GetTextLength());
    const FormulaStackElement result = value;
    PopArguments(n);
    fElements.push_back(result);
}

namespace {
// A text of exactly kFormulaMaxTextLength bytes is still allowed. Where the final length can be
// computed, the check runs before the text is built.
void CheckLength(const FormulaStack& stack, size_t length)
{
    if (length > kFormulaMaxTextLength)
        stack.RaiseError(kFormulaStringTooLong);
}
}  // namespace

void FormulaStack::Apply(int16_t op)
{
    if (!fActive)
        return;
    // The index counts in written order, GetArgument from the top: arg(3, 1) is GetArgument(3) and
    // arg(3, 3) is GetArgument(1). The references point into the stack, so nothing may be read
    // through them once Replace has run.
    auto arg = [this](int count, int index) -> const FormulaStackElement& {
        // a1 of count arguments lies deepest.
        const FormulaStackElement* e = GetArgument(count - index + 1);
        return e ? *e : kMissing;
    };
    auto number = [](double v) { return FormulaStackElement(v); };
    auto text = [](std::string v) { return FormulaStackElement(TXString(std::move(v))); };

    switch (op) {
    case kFormulaNegate:
        Replace(1, number(-arg(1, 1).GetNumber()));
        return;
    case kFtTimes: case kFtDivide: case kFtPlus: case kFtMinus: case kFtAmpersand: case kFtConcat: case kFtDiv:
    case kFtMod: case kFtEqual: case kFtNotEqual: case kFtLess: case kFtLessEqual: case kFtGreater:
    case kFtGreaterEqual: case kFtAnd: case kFtOr: case kFtRest: case kFtPower: case kFtRound:
        ApplyOperator(op);
        return;
    case kFtNot:
        Replace(1, number(LowByteSet(arg(1, 1).GetNumber()) ? 0 : 1));
        return;
    case kFtSin: case kFtCos: case kFtTan: case kFtArcTan: case kFtArcSin: case kFtArcCos: case kFtExp:
    case kFtTrunc: case kFtAbs: case kFtSinh: case kFtCosh: case kFtTanh: case kFtSqrt: case kFtLn: case kFtLog10:
    case kFtDegrees: case kFtRadians: case kFtSinGrad: case kFtCosGrad: case kFtTanGrad: case kFtArcSinGrad:
    case kFtArcCosGrad: case kFtArcTanGrad: case kFtFactorial: {
        const double x = arg(1, 1).GetNumber();
        double r = 0;
        switch (op) {
        case kFtSin: r = std::sin(x); break;
        case kFtCos: r = std::cos(x); break;
        case kFtTan: r = std::tan(x); break;
        case kFtArcTan: r = std::atan(x); break;
        case kFtArcSin: r = std::asin(x); break;
        case kFtArcCos: r = std::acos(x); break;
        case kFtExp: r = std::exp(x); break;
        // Rounds down and not toward zero: -1.5 gives -2, whereas kFtDiv cuts toward zero.
        case kFtTrunc: r = std::floor(x); break;
        case kFtAbs: r = std::fabs(x); break;
        case kFtSinh: r = std::sinh(x); break;
        case kFtCosh: r = std::cosh(x); break;
        case kFtTanh: r = std::tanh(x); break;
        // A negative operand gives 0 instead of NaN.
        case kFtSqrt: r = x < 0 ? 0 : std::sqrt(x); break;
        case kFtLn: r = std::log(x); break;
        case kFtLog10: r = std::log10(x); break;
        case kFtDegrees: r = x * 180 / kPi; break;
        case kFtRadians: r = x * kPi / 180; break;
        case kFtSinGrad: r = std::sin(x * kPi / 180); break;
        case kFtCosGrad: r = std::cos(x * kPi / 180); break;
        case kFtTanGrad: r = std::tan(x * kPi / 180); break;
        case kFtArcSinGrad: r = std::asin(x) * 180 / kPi; break;
        case kFtArcCosGrad: r = std::acos(x) * 180 / kPi; break;
        case kFtArcTanGrad: r = std::atan(x) * 180 / kPi; break;
        case kFtFactorial: {
            // Sign and fraction are dropped, so -3.7 counts as 3 and gives 6. The negated
            // comparison also catches NaN, which counts as 0 and gives 1; everything above 100 is
            // computed as 100, which keeps the loop short and the result within a double.
            double n = std::floor(std::fabs(x));
            if (!(n <= 100))
                n = std::isnan(n) ? 0 : 100;
            r = 1;
            for (int i = 2; i <= static_cast<int>(n); ++i)
                r *= i;
            break;
        }
        }
        Replace(1, number(r));
        return;
    }
    // The first argument is the y coordinate and the second the x coordinate, in the order
    // std::atan2 takes them.
    case kFtArcTan2: {
        const FormulaStackElement& a = arg(2, 1);
        const FormulaStackElement& b = arg(2, 2);
        if (!BothNumbers(a, b))
            RaiseError(kFormulaStringExpected);
        Replace(2, number(std::atan2(a.GetNumber(), b.GetNumber())));
        return;
    }
    case kFtStrLen:
        Replace(1, number(static_cast<double>(arg(1, 1).GetTextLength())));
        return;
    case kFtLower: case kFtUpper: case kFtCapitalize: {
        const FormulaStackElement& a = arg(1, 1);
        // A number stays on the stack as it is. Returning without Replace is possible here because
        // one argument stands for one result.
        if (!a.IsText())
            return;
        TXString t = a.GetText();
        if (op == kFtUpper) {
            t.MakeUpper();
        } else {
            t.MakeLower();
            // All letters were lowered just before, so only the first byte has to be raised:
            // "hELLO wORLD" becomes "Hello world". A first byte outside a to z stays as it is.
            if (op == kFtCapitalize && !t.IsEmpty()) {
                const char c = t.GetAt(0);
                if (c >= 'a' && c <= 'z')
                    t.SetAt(0, static_cast<char>(c - 'a' + 'A'));
            }
        }
        Replace(1, FormulaStackElement(t));
        return;
    }
    case kFtChr: {
        const FormulaStackElement& a = arg(1, 1);
        if (!a.IsNumber())
            return;
        // Only the low byte of the number survives the cast: 65 and 321 (256 + 65) both give "A".
        Replace(1, text(std::string(1, static_cast<char>(CutToInt32(a.GetNumber())))));
        return;
    }
    case kFtLeft: case kFtRight: {
        const FormulaStackElement& a = arg(2, 1);
        const FormulaStackElement& b = arg(2, 2);
        if (!a.IsText() || !b.IsNumber())
            RaiseError(kFormulaNumberExpected);
        const int32_t n = CutToInt32(b.GetNumber());
        const std::string& s = a.Text().bytes();
        // A count of zero or less, or one beyond the length, gives the whole text: both 0 and 9 on
        // "abc" return "abc".
        if (n <= 0 || static_cast<size_t>(n) > s.size()) {
            Replace(2, a);
            return;
        }
        Replace(2, text(op == kFtLeft ? s.substr(0, static_cast<size_t>(n)) : s.substr(s.size() - static_cast<size_t>(n))));
        return;
    }
    case kFtMid: {
        const FormulaStackElement& a = arg(3, 1);
        const FormulaStackElement& b = arg(3, 2);
        const FormulaStackElement& c = arg(3, 3);
        if (!a.IsText() || !b.IsNumber() || !c.IsNumber())
            RaiseError(kFormulaNumberExpected);
        int32_t from = CutToInt32(b.GetNumber());
        const int32_t count = CutToInt32(c.GetNumber());
        // A start before the text counts as 1, without shortening the count.
        if (from < 1)
            from = 1;
        const std::string& s = a.Text().bytes();
        if (static_cast<size_t>(from) > s.size() || count <= 0) {
            Replace(3, text(std::string()));
            return;
        }
        // substr stops at the end of the text, so the count may reach beyond it: "abcdef" from 5
        // with count 10 gives "ef".
        Replace(3, text(s.substr(static_cast<size_t>(from - 1), static_cast<size_t>(count))));
        return;
    }
    // The first argument is the text to look for, the second the one searched. kFtPos ignores
    // case, kFtFind does not.
    case kFtPos: case kFtFind: {
        const FormulaStackElement& a = arg(3, 1);
        const FormulaStackElement& b = arg(3, 2);
        const FormulaStackElement& c = arg(3, 3);
        if (!a.IsText() || !b.IsText() || !c.IsNumber())
            RaiseError(kFormulaNumberExpected);
        int32_t from = CutToInt32(c.GetNumber());
        if (from < 1)
            from = 1;
        const std::string& where = b.Text().bytes();
        double result = 0;
        // Positions are 1-based outside and 0-based in FindText, which leaves 0 free for "not
        // found". Looking for "b" in "abab" from 3 searches from index 2, finds index 3 and gives
        // 4. A start behind the end gives 0 even for an empty pattern.
        if (static_cast<size_t>(from) <= where.size()) {
            const size_t at = FindText(where, a.Text().bytes(), static_cast<size_t>(from - 1), op == kFtPos);
            if (at != std::string::npos)
                result = static_cast<double>(at + 1);
        }
        Replace(3, number(result));
        return;
    }
    case kFtReplace: {
        const FormulaStackElement& a = arg(3, 1);
        const FormulaStackElement& b = arg(3, 2);
        const FormulaStackElement& c = arg(3, 3);
        if (!a.IsText() || !b.IsText() || !c.IsText())
            RaiseError(kFormulaStringExpected);
        const std::string& s = a.Text().bytes();
        const std::string& what = b.Text().bytes();
        const std::string& with = c.Text().bytes();
        // An empty pattern matches everywhere without moving pos forward, so the loop below would
        // not end.
        if (what.empty()) {
            Replace(3, a);
            return;
        }
        std::string out;
        size_t pos = 0;
        for (;;) {
            const size_t at = s.find(what, pos);
            if (at == std::string::npos)
                break;
            out.append(s, pos, at - pos);
            out += with;
            // Checked after each replacement, so that a long replacement text stops early and not
            // only once the whole result has been built.
            CheckLength(*this, out.size());
            // Continues behind the match and never inside the inserted text: replacing "aa" by "b"
            // in "aaa" gives "ba".
            pos = at + what.size();
        }
        out.append(s, pos, std::string::npos);
        CheckLength(*this, out.size());
        Replace(3, text(std::move(out)));
        return;
    }
    case kFtRepeat: {
        const FormulaStackElement& a = arg(2, 1);
        const FormulaStackElement& b = arg(2, 2);
        if (!b.IsNumber())
            RaiseError(kFormulaNumberExpected);
        if (!a.IsText())
            RaiseError(kFormulaStringExpected);
        const int32_t n = CutToInt32(b.GetNumber());
        if (n <= 0) {
            Replace(2, text(std::string()));
            return;
        }
        const size_t unit = a.GetTextLength();
        // The length is checked before RepeatHead reserves memory for it.
        CheckLength(*this, unit * static_cast<size_t>(n));
        Replace(2, text(RepeatHead(a.Text().bytes(), unit * static_cast<size_t>(n))));
        return;
    }
    case kFtLeftPad: case kFtRightPad: {
        const FormulaStackElement& a = arg(3, 1);
        const FormulaStackElement& b = arg(3, 2);
        const FormulaStackElement& c = arg(3, 3);
        if (!c.IsNumber())
            RaiseError(kFormulaNumberExpected);
        if (!a.IsText() || !b.IsText())
            RaiseError(kFormulaStringExpected);
        const int32_t n = CutToInt32(c.GetNumber());
        const std::string& s = a.Text().bytes();
        const std::string& pad = b.Text().bytes();
        if (n <= 0) {
            Replace(3, text(std::string()));
            return;
        }
        // With a padding of at least one byte whole is never below n, so the result has exactly n
        // bytes. With an empty padding whole is the length of the text, and length cannot ask for
        // bytes that nothing could fill.
        const size_t whole = static_cast<size_t>(n) * pad.size() + s.size();
        const size_t length = std::min(static_cast<size_t>(n), whole);
        CheckLength(*this, length);
        std::string out;
        // Padding on the left keeps the end of a text that is too long: "12345" to 3 gives "345".
        // A short text is filled so that the padding ends on a whole unit: "x" with "ab" to 4
        // gives "babx".
        if (op == kFtLeftPad) {
            // The last n bytes of the padding repeated n times followed by the text.
            if (length <= s.size())
                out = s.substr(s.size() - length);
            else
                out = RepeatTail(pad, length - s.size()) + s;
        } else {
            // Padding on the right keeps the start instead: "12345" to 3 gives "123", and "x" with
            // "ab" to 4 gives "xaba".
            if (length <= s.size())
                out = s.substr(0, length);
            else
                out = s + RepeatHead(pad, length - s.size());
        }
        Replace(3, text(std::move(out)));
        return;
    }
    case kFtAsciiOnly: {
        std::string out;
        for (char ch : arg(1, 1).Text().bytes()) {
            const unsigned char u = static_cast<unsigned char>(ch);
            // Keeps the printable ASCII range, blank to tilde. Control characters and bytes from
            // 127 up, umlauts among them, are dropped.
            if (u >= 32 && u < 127)
                out += ch;
        }
        Replace(1, text(std::move(out)));
        return;
    }
    case kFtIdentical: {
        const FormulaStackElement& a = arg(2, 1);
        const FormulaStackElement& b = arg(2, 2);
        if (!BothTexts(a, b))
            RaiseError(kFormulaStringExpected);
        Replace(2, number(a.Text().EqualNoCase(b.Text().view()) ? 1 : 0));
        return;
    }
    case kFtStr: {
        // Two values are expected here. The upper one is dropped unread, and the one below it is
        // converted on a copy and put back.
        PopArguments(1);
        FormulaStackElement a = arg(1, 1);
        a.ConvertToText();
        Replace(1, a);
        return;
    }
    case kFtNum: {
        FormulaStackElement a = arg(1, 1);
        a.ConvertToNumber();
        Replace(1, a);
        return;
    }
    case kFtNko: {
        const FormulaStackElement& a = arg(2, 1);
        const FormulaStackElement& b = arg(2, 2);
        if (!BothNumbers(a, b))
            RaiseError(kFormulaStringExpected);
        // A negative count is the C format's missing precision, 6 decimals; a large one stops at 30.
        const int32_t asked = CutToInt32(b.GetNumber());
        const int decimals = asked < 0 ? 6 : std::min(asked, 30);
        Replace(2, text(FixedNumberText(a.GetNumber(), decimals).bytes()));
        return;
    }
    case kFtBool:
        Replace(1, number(arg(1, 1).IsTrue() ? 1 : 0));
        return;
    case kFtSum: case kFtAverage: case kFtProduct: case kFtCount: case kFtMax: case kFtMin: case kFtCount2:
    case kFtStdDev: case kFtStdDevN: case kFtVar: case kFtVarN:
        ApplyListFunction(op);
        return;
    case kFtLia: {
        const FormulaStackElement& cost = arg(3, 1);
        const FormulaStackElement& salvage = arg(3, 2);
        const FormulaStackElement& life = arg(3, 3);
        if (!cost.IsNumber() || !salvage.IsNumber() || !life.IsNumber())
            RaiseError(kFormulaNumberExpected);
        const double l = life.GetNumber();
        // Spreads the loss in value evenly: (1000 - 100) / 5 gives 180 per period. A life of 0
        // gives 0 instead of a division by zero.
        Replace(3, number(l == 0 ? 0 : (cost.GetNumber() - salvage.GetNumber()) / l));
        return;
    }
    case kFtGda: {
        for (int i = 1; i <= 5; ++i)
            if (!arg(5, i).IsNumber())
                RaiseError(kFormulaNumberExpected);
        const double cost = arg(5, 1).GetNumber();
        const double salvage = arg(5, 2).GetNumber();
        const double life = arg(5, 3).GetNumber();
        const double period = arg(5, 4).GetNumber();
        const double factor = arg(5, 5).GetNumber();
        // The definition recurses once per period: walk the chain upward instead, within a bound.
        if (!(period <= 1000000.0))
            RaiseError(kFormulaNumberExpected);
        double d = 0;
        if (period > 0) {
            // The chain starts at the fraction of the period, or at 1 for a whole number, and
            // climbs in steps of 1: period 3 visits 1, 2, 3 and period 2.5 visits 0.5, 1.5, 2.5. A
            // period of zero or less skips all this and gives 0.
            double start = period - std::floor(period);
            if (start <= 0)
                start = 1;
            const long steps = std::lround(period - start);
            // One unit per step is charged before the loop starts, as a large period costs time
            // without building any text.
            Charge(static_cast<size_t>(std::max(steps, 0L)));
            double l = 0;
            for (long k = 0; k <= steps; ++k) {
                const double h = start + static_cast<double>(k);
                if (h > life) {
                    d = 0;
                } else {
                    // l is the amount carried over from the step before. Earlier steps pass on the
                    // running total l + g, the last one returns g alone. With cost 1000, salvage
                    // 100, life 5, factor 2 and period 2, the first step gives 2 * 1000 / 5 = 400,
                    // the second 2 * 600 / 5 = 240, which is the result.
                    const double g = factor * (cost - l) / life;
                    if (h == life || cost - g < salvage)
                        d = cost - l - salvage;
                    else
                        d = (k == steps) ? g : l + g;
                }
                l = d;
            }
        }
        Replace(5, number(d));
        return;
    }
    case kFtSetVariable: case kFtGetVariable: case kFtCreateEmptyList: case kFtAppend: case kFtAppendUnique:
    case kFtPop: case kFtDeleteAll: case kFtGetSize: case kFtGetAt: case kFtSetAt: case kFtFindInList: case kFtJoin:
        ApplyVariableFunction(op);
        return;
    case kFtNcToolExists: case kFtNcToolId: case kFtNcToolInfo: case kFtLookup:
        ApplyToolFunction(op);
        return;
    case kFtUnitPropertyBoolean: case kFtUnitPropertyCoord: case kFtUnitPropertyString:
        return;  // computes nothing; both arguments stay
    default:
        RaiseError(kFormulaNotImplemented);
    }
}

// Handles the operators with two operands, the left one lying below the right one. The order of
// the blocks matters: logic, joining and text comparison come first, because everything behind
// them accepts numbers only.
void FormulaStack::ApplyOperator(int16_t op)
{
    const FormulaStackElement* lp = GetArgument(2);
    const FormulaStackElement* rp = GetArgument(1);
    const FormulaStackElement& l = lp ? *lp : kMissing;
    const FormulaStackElement& r = rp ? *rp : kMissing;

    if (op == kFtAnd || op == kFtOr) {
        if (!BothNumbers(l, r))
            RaiseError(kFormulaBooleanExpected);
        const bool a = LowByteSet(l.GetNumber());
        const bool b = LowByteSet(r.GetNumber());
        Replace(2, FormulaStackElement(op == kFtAnd ? (a && b ? 1.0 : 0.0) : (a || b ? 1.0 : 0.0)));
        return;
    }
    // A plus sign joins as soon as one side is not a number, so two texts are joined just as with
    // the ampersand. Two numbers fall through to the addition below.
    if (op == kFtAmpersand || op == kFtConcat || (op == kFtPlus && !BothNumbers(l, r))) {
        // Joins two texts; other pairs stay as they are.
        if (!BothTexts(l, r))
            return;
        CheckLength(*this, l.GetTextLength() + r.GetTextLength());
        FormulaStackElement joined = l;
        joined.AppendText(r);
        Replace(2, joined);
        return;
    }
    if (op == kFtEqual && !BothNumbers(l, r)) {
        if (!BothTexts(l, r))
            RaiseError(kFormulaStringExpected);
        // Texts are compared without regard to case. This is the only comparison open to texts;
        // the others raise an error for them further down.
        Replace(2, FormulaStackElement(l.Text().EqualNoCase(r.Text().view()) ? 1.0 : 0.0));
        return;
    }
    if (!BothNumbers(l, r))
        RaiseError(kFormulaNumberExpected);
    const double a = l.GetNumber();
    const double b = r.GetNumber();
    double v = 0;
    switch (op) {
    case kFtTimes: v = a * b; break;
    case kFtDivide:
        if (b == 0)
            RaiseError(kFormulaDivisionByZero);
        v = a / b;
        break;
    case kFtPlus: v = a + b; break;
    case kFtMinus: v = a - b; break;
    case kFtDiv:
        if (b == 0)
            RaiseError(kFormulaDivisionByZero);
        // Cut toward zero in doubles: a quotient beyond 32 bits keeps its value.
        v = std::trunc(a / b);
        break;
    // std::fmod keeps the sign of the left operand: -7 and 3 give -1.
    case kFtMod: case kFtRest: v = std::fmod(a, b); break;
    case kFtEqual: v = a == b; break;
    case kFtNotEqual: v = a != b; break;
    case kFtLess: v = a < b; break;
    case kFtLessEqual: v = a <= b; break;
    case kFtGreater: v = a > b; break;
    case kFtGreaterEqual: v = a >= b; break;
    case kFtPower: v = std::pow(a, b); break;
    case kFtRound: {
        // Shifts the wanted decimals before the point, rounds and shifts back; a negative count is
        // taken as 0. Halves go up, also below zero: 2.25 with 1 decimal gives 2.3, and -2.5 with
        // 0 decimals gives -2.
        const double s = std::pow(10.0, b < 0 ? 0 : b);
        v = std::floor(a * s + 0.5) / s;
        break;
    }
    default: RaiseError(kFormulaNotImplemented);
    }
    Replace(2, FormulaStackElement(v));
}

// Expects the number of values on top and the values themselves below it. All statistics are
// gathered in one pass while the values are popped, and op only selects which of them goes back on
// the stack.
void FormulaStack::ApplyListFunction(int16_t op)
{
    const FormulaStackElement* top = Top();
    int32_t count = top ? CutToInt32(top->GetNumber()) : 0;
    Pop();
    // The count is itself a value from the stack, so it is limited to what really lies there; the
    // loop calls back() and pop_back() without further checks.
    count = std::clamp(count, 0, Count());
    double sum = 0, squares = 0, product = 1, max = 0, min = 0;
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        const FormulaStackElement& e = fElements.back();
        // Texts are removed but not counted. The values 2, "x" and 4 give n = 2, sum 6 and average
        // 3.
        if (e.IsNumber()) {
            const double x = e.GetNumber();
            // The first number sets both limits. Without the test for n == 0 the starting 0 would
            // win over a list of negative numbers.
            if (n == 0 || x > max)
                max = x;
            if (n == 0 || x < min)
                min = x;
            sum += x;
            squares += x * x;
            product *= x;
            ++n;
        }
        fElements.pop_back();
    }
    double r = 0;
    const double dn = n;
    // n times the sum of squares minus the square of the sum, which needs no second pass. For 2
    // and 4 it is 2 * 20 - 36 = 4, so kFtVar gives 4 / (2 * 1) = 2 and kFtVarN gives 4 / (2 * 2) =
    // 1.
    const double spread = dn * squares - sum * sum;
    switch (op) {
    case kFtSum: r = sum; break;
    case kFtAverage: r = n ? sum / dn : 0; break;
    case kFtProduct: r = product; break;
    case kFtCount: case kFtCount2: r = dn; break;
    case kFtMax: r = n ? max : 0; break;
    case kFtMin: r = n ? min : 0; break;
    // Below two numbers these four give 0; for one number dn - 1 would make the divisor 0.
    case kFtStdDev: r = n < 2 ? 0 : std::sqrt(spread / (dn * (dn - 1))); break;
    case kFtStdDevN: r = n < 2 ? 0 : std::sqrt(spread / (dn * dn)); break;
    case kFtVar: r = n < 2 ? 0 : spread / (dn * (dn - 1)); break;
    case kFtVarN: r = n < 2 ? 0 : spread / (dn * dn); break;
    }
    fElements.push_back(FormulaStackElement(r));
}

void FormulaStack::ApplyVariableFunction(int16_t op)
{
    // Number of arguments of the function. It decides where the name lies and how many elements
    // Replace removes, so a function that takes more than the name needs its case here.
    int args = 1;
    switch (op) {
    case kFtSetVariable: case kFtAppend: case kFtAppendUnique: case kFtGetAt: case kFtFindInList: case kFtJoin:
        args = 2;
        break;
    case kFtSetAt: args = 3; break;
    default: break;
    }
    if (!fVariables)
        RaiseError(kFormulaNoVariables);
    // The name is the first argument and therefore the deepest one.
    const FormulaStackElement* np = GetArgument(args);
    if (!np || !np->IsText())
        RaiseError(kFormulaStringExpected);
    const TXString name = np->GetText();
    if (name.IsEmpty())
        RaiseError(kFormulaEmptyKey);
    const FormulaStackElement* a2p = args >= 2 ? GetArgument(args - 1) : nullptr;
    // Copies and not references, so the values do not depend on the stack while the lists are
    // changed.
    const FormulaStackElement a2 = a2p ? *a2p : FormulaStackElement();
    const FormulaStackElement* a3p = args >= 3 ? GetArgument(1) : nullptr;
    const FormulaStackElement a3 = a3p ? *a3p : FormulaStackElement();
    NCFormulaListVariables& lists = fVariables->lists;
    // Names are looked up one by one, and a list's values compared or joined one by one.
    Charge(static_cast<size_t>(fVariables->variables.GetCount()) + static_cast<size_t>(lists.GetCount()));
    if (op == kFtAppendUnique || op == kFtFindInList || op == kFtJoin)
        Charge(static_cast<size_t>(lists.GetSize(name)));
    // For functions that need an existing list. kFtAppend and kFtAppendUnique go to the list
    // without this test, and kFtJoin gives an empty text when there is none.
    auto requireList = [&] {
        if (!lists.FindList(name))
            RaiseError(kFormulaVariableNotFound);
    };
    // Functions that only change something leave this default element as their result, so every
    // call still puts one value in place of its arguments.
    FormulaStackElement result;
    switch (op) {
    case kFtSetVariable: fVariables->Set(name, a2); break;
    case kFtGetVariable:
        if (!fVariables->Contains(name))
            RaiseError(kFormulaVariableNotFound);
        result = fVariables->Get(name);
        break;
    case kFtCreateEmptyList: lists.CreateEmptyList(name); break;
    case kFtAppend: lists.Append(name, a2); break;
    case kFtAppendUnique: lists.AppendUnique(name, a2); break;
    case kFtPop: requireList(); result = lists.Pop(name); break;
    case kFtDeleteAll: requireList(); lists.DeleteAll(name); break;
    case kFtGetSize: requireList(); result.SetNumber(lists.GetSize(name)); break;
    case kFtGetAt:
        requireList();
        if (!a2.IsNumber())
            RaiseError(kFormulaNumberExpected);
        result = lists.GetAt(name, CutToInt32(a2.GetNumber()));
        break;
    case kFtSetAt:
        requireList();
        if (!a2.IsNumber())
            RaiseError(kFormulaNumberExpected);
        lists.SetAt(name, CutToInt32(a2.GetNumber()), a3);
        break;
    case kFtFindInList: requireList(); result.SetNumber(lists.Find(name, a2)); break;
    case kFtJoin: {
        const FormulaStackElementList* list = lists.FindList(name);
        const TXString joined = list ? list->Join(a2, kFormulaMaxTextLength) : TXString();
        CheckLength(*this, joined.GetLength());
        result.SetText(joined);
        break;
    }
    }
    // Runs last, after the change has been made: an error raised by the checks above leaves the
    // arguments on the stack.
    Replace(args, result);
}

// Takes two texts and replaces them by one result. kFtLookup is answered from MockLookupTables and
// works without fTools; the other three ask fTools.
void FormulaStack::ApplyToolFunction(int16_t op)
{
    const FormulaStackElement* ap = GetArgument(2);
    const FormulaStackElement* bp = GetArgument(1);
    if (!ap || !bp || !ap->IsText() || !bp->IsText())
        RaiseError(kFormulaStringExpected);
    const TXString a = ap->GetText();
    const TXString b = bp->GetText();
    FormulaStackElement result;
    if (op == kFtLookup) {
        result.SetText(MockLookupTables::Instance().Lookup(a, b));
    } else if (!fTools) {
        // Missing tools are no error for the formula: the call is logged with its name and both
        // arguments, and evaluation goes on with 0 for kFtNcToolExists or an empty text for the
        // other two.
        const char* name = op == kFtNcToolExists ? "NCTOOLEXISTS('" : op == kFtNcToolId ? "NCTOOLID('" : "NCTOOLINFO('";
        LogToolInfoUnavailable(name + a + "','" + b + "')");
        if (op == kFtNcToolExists)
            result.SetNumber(0);
        else
            result.SetText(TXString());
    } else if (op == kFtNcToolExists) {
        result.SetNumber(fTools->HasTool(a, b) ? 1 : 0);
    } else if (op == kFtNcToolId) {
        result.SetText(fTools->GetToolId(a, b));
    } else {
        result.SetText(fTools->GetToolInfo(a, b));
    }
    Replace(2, result);
}
