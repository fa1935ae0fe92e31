/*
 * Parses the text of a cell formula into a tree, writes the tree in workbook syntax and calculates
 * its value. The nodes lie in one vector and refer to their operands by index, with operands
 * stored before the node that uses them. The parser fills that vector, and the writer and the
 * evaluator walk it recursively from the root, which is why the parser limits the tree's height. A
 * failed parse leaves no nodes and a root of -1, a state the other functions accept. Number
 * reading is shared by the parser, the evaluator and callers outside.
 */
#include "host/document/WorksheetFormula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace wsformula {
namespace {

// A recursive descent parser with one method per level of precedence: Expression for + and -, Term
// for * and /, Unary for signs, Primary for the rest. Each returns the index of the node it made,
// or -1, which the callers pass up. Two limits apply: `depth` bounds the parser's own recursion,
// and fTooHigh marks a tree too high for the later recursive walks.
class Parser {
public:
    Parser(std::string_view text, Formula& out) : fText(text), fOut(out) {}

    bool Run()
    {
        fOut.nodes.clear();
        const int32_t root = Expression(0);
        Skip();
        // The whole text must be used up: "1+2)" yields a valid sum but leaves the bracket over,
        // so it is refused.
        if (root < 0 || fPos != fText.size() || fTooHigh)
            return false;
        fOut.root = root;
        return true;
    }

private:
    void Skip()
    {
        while (fPos < fText.size() && (fText[fPos] == ' ' || fText[fPos] == '\t'))
            ++fPos;
    }
    bool Accept(char c)
    {
        Skip();
        if (fPos < fText.size() && fText[fPos] == c) {
            ++fPos;
            return true;
        }
        return false;
    }
    int32_t Add(Node node)
    {
        // Operands must already be in the vector, since a node's height is taken from theirs. A
        // long chain such as 1+1+1 is read in a loop and hardly deepens the parser's recursion,
        // yet each step puts the tree one level higher, so height needs its own check.
        for (int32_t a : node.args)
            node.height = std::max(node.height, fOut.nodes[size_t(a)].height + 1);
        if (node.height > kMaxHeight)
            fTooHigh = true;
        fOut.nodes.push_back(std::move(node));
        return int32_t(fOut.nodes.size() - 1);
    }
    int32_t Binary(Node::Kind kind, int32_t left, int32_t right)
    {
        Node n;
        n.kind = kind;
        n.args = {left, right};
        return Add(std::move(n));
    }

    int32_t Expression(int depth)
    {
        if (depth > kMaxDepth)
            return -1;
        // The result so far becomes the left operand of the next operator, so 10-4-3 is (10-4)-3 =
        // 3.
        int32_t left = Term(depth + 1);
        while (left >= 0 && !fTooHigh) {
            if (Accept('+'))
                left = Join(Node::kAdd, left, Term(depth + 1));
            else if (Accept('-'))
                left = Join(Node::kSub, left, Term(depth + 1));
            else
                break;
        }
        return left;
    }
    // A missing or unreadable right operand, as in "1+", makes the whole expression fail.
    int32_t Join(Node::Kind kind, int32_t left, int32_t right) { return right < 0 ? -1 : Binary(kind, left, right); }

    int32_t Term(int depth)
    {
        int32_t left = Unary(depth + 1);
        while (left >= 0 && !fTooHigh) {
            if (Accept('*'))
                left = Join(Node::kMul, left, Unary(depth + 1));
            else if (Accept('/'))
                left = Join(Node::kDiv, left, Unary(depth + 1));
            else
                break;
        }
        return left;
    }

    int32_t Unary(int depth)
    {
        if (depth > kMaxDepth)
            return -1;
        // A sign binds tighter than * and /, and signs may be stacked: --2 is a negation of a
        // negation. Each sign costs one level of depth, so a long run of them is refused before it
        // can exhaust the stack.
        for (char sign : {'-', '+'})
            if (Accept(sign)) {
                const int32_t operand = Unary(depth + 1);
                if (operand < 0)
                    return -1;
                Node n;
                n.kind = sign == '-' ? Node::kNeg : Node::kPlus;
                n.args = {operand};
                return Add(std::move(n));
            }
        return Primary(depth + 1);
    }

    int32_t Primary(int depth)
    {
        if (depth > kMaxDepth)
            return -1;
        Skip();
        if (fPos >= fText.size())
            return -1;
        const char c = fText[fPos];
        // Parentheses get a node of their own, which lets Emit write them back where they stood
        // without working out precedence.
        if (c == '(') {
            ++fPos;
            const int32_t inner = Expression(depth + 1);
            if (inner < 0 || !Accept(')'))
                return -1;
            Node n;
            n.kind = Node::kParen;
            n.args = {inner};
            return Add(std::move(n));
        }
        if (c == '\'')
            return Text();
        // A reference whose cell was removed.
        if (fText.substr(fPos, 5) == "#REF!") {
            fPos += 5;
            Node n;
            n.kind = Node::kBadRef;
            return Add(std::move(n));
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.')
            return Number();
        if (std::isalpha(static_cast<unsigned char>(c)))
            return Name(depth);
        return -1;
    }

    // Reads a text between apostrophes, in which a doubled one stands for itself: 'it''s' gives
    // it's. A text without its closing apostrophe fails.
    int32_t Text()
    {
        ++fPos;
        Node n;
        n.kind = Node::kText;
        for (;;) {
            if (fPos >= fText.size())
                return -1;
            const char c = fText[fPos++];
            if (c == '\'') {
                if (fPos < fText.size() && fText[fPos] == '\'') {
                    n.text += '\'';
                    ++fPos;
                    continue;
                }
                break;
            }
            n.text += c;
        }
        return Add(std::move(n));
    }

    int32_t Number()
    {
        size_t end = fPos;
        while (end < fText.size() && (std::isdigit(static_cast<unsigned char>(fText[end])) || fText[end] == '.')) {
            // ".." is a range, never part of a number.
            if (fText[end] == '.' && end + 1 < fText.size() && fText[end + 1] == '.')
                break;
            ++end;
        }
        // The exponent is taken only if a digit follows it. In "2e" the number ends before the e,
        // and the leftover letter then makes the parse fail.
        if (end < fText.size() && (fText[end] == 'e' || fText[end] == 'E')) {
            size_t e = end + 1;
            if (e < fText.size() && (fText[e] == '+' || fText[e] == '-'))
                ++e;
            if (e < fText.size() && std::isdigit(static_cast<unsigned char>(fText[e]))) {
                while (e < fText.size() && std::isdigit(static_cast<unsigned char>(fText[e])))
                    ++e;
                end = e;
            }
        }
        Node n;
        n.kind = Node::kNumber;
        // The scan above lets several points through; ReadNumber is what refuses 1.2.3.
        if (!ReadNumber(fText.substr(fPos, end - fPos), n.number))
            return -1;
        fPos = end;
        return Add(std::move(n));
    }

    // A cell reference at fPos: letters then digits. Answers false when the text there is not one.
    bool Reference(Node& n)
    {
        size_t p = fPos;
        std::string letters, digits;
        while (p < fText.size() && std::isalpha(static_cast<unsigned char>(fText[p])))
            letters += char(std::toupper(static_cast<unsigned char>(fText[p++])));
        while (p < fText.size() && std::isdigit(static_cast<unsigned char>(fText[p])))
            digits += fText[p++];
        // fPos has not moved yet, so the caller still stands at the start of the word.
        if (letters.empty() || digits.empty())
            return false;
        fPos = p;
        n.kind = Node::kRef;
        // Checked before the conversion, so neither the column sum nor atoi can overflow. A
        // reference that has the right form but lies past the limits does not fail the parse: it
        // becomes a bad reference and calculates to #REF!.
        if (letters.size() > 3 || digits.size() > 7) {
            n.kind = Node::kBadRef;
            return true;
        }
        // Letters count in base 26 with A as 1, so AB is 1 * 26 + 2 = 28. ColumnName does the
        // reverse.
        int32_t column = 0;
        for (char l : letters)
            column = column * 26 + (l - 'A' + 1);
        const int32_t row = std::atoi(digits.c_str());
        if (row < 1 || row > WorksheetLimits::kMaxRows || column > WorksheetLimits::kMaxColumns)
            n.kind = Node::kBadRef;
        n.row = row;
        n.column = column;
        return true;
    }

    int32_t Name(int depth)
    {
        const size_t start = fPos;
        size_t p = fPos;
        while (p < fText.size() && std::isalpha(static_cast<unsigned char>(fText[p])))
            ++p;
        std::string word(fText.substr(start, p - start));
        for (char& ch : word)
            ch = char(std::toupper(static_cast<unsigned char>(ch)));
        // Looks ahead past blanks for a bracket without moving fPos, because Reference below must
        // start at the first letter.
        size_t q = p;
        while (q < fText.size() && (fText[q] == ' ' || fText[q] == '\t'))
            ++q;
        if (q < fText.size() && fText[q] == '(') {
            Node n;
            // The word is in upper case by now, so sum( works too. Any other function name fails
            // the parse, and the workbook export then keeps the formula as text.
            if (word == "SUM")
                n.kind = Node::kSum;
            else if (word == "ROUND")
                n.kind = Node::kRound;
            else
                return -1;
            fPos = q + 1;
            // An empty argument list is accepted here, so SUM() is valid and gives 0; ROUND is
            // held to one or two arguments below.
            if (!Accept(')')) {
                do {
                    const int32_t arg = Expression(depth + 1);
                    if (arg < 0)
                        return -1;
                    n.args.push_back(arg);
                } while (Accept(',') || Accept(';'));
                if (!Accept(')'))
                    return -1;
            }
            if (n.kind == Node::kRound && (n.args.empty() || n.args.size() > 2))
                return -1;
            return Add(std::move(n));
        }
        Node first;
        if (!Reference(first))
            return -1;
        // The two dots must follow the first reference directly, and the second reference must
        // follow them without a blank.
        if (fPos + 1 < fText.size() && fText[fPos] == '.' && fText[fPos + 1] == '.') {
            fPos += 2;
            Node last;
            if (!Reference(last))
                return -1;
            // One bad end spoils the range as a whole.
            if (first.kind == Node::kBadRef || last.kind == Node::kBadRef) {
                first.kind = Node::kBadRef;
                return Add(std::move(first));
            }
            Node range;
            range.kind = Node::kRange;
            // The corners are sorted, so B3..A1 becomes the range A1 to B3, and the evaluator can
            // count upwards from the first corner.
            range.row = std::min(first.row, last.row);
            range.lastRow = std::max(first.row, last.row);
            range.column = std::min(first.column, last.column);
            range.lastColumn = std::max(first.column, last.column);
            return Add(std::move(range));
        }
        return Add(std::move(first));
    }

    std::string_view fText;
    Formula& fOut;
    size_t fPos = 0;
    bool fTooHigh = false;
};

// 15 significant digits write 0.1 as 0.1, without the tail of its binary form.
std::string NumberText(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

std::string Cell(int32_t row, int32_t column) { return ColumnName(column) + std::to_string(row); }

// Appends node i and its operands to `out` as infix text. Brackets around an operation come from
// kParen nodes alone, so the tree must hold one wherever grouping matters.
void Emit(const Formula& f, int32_t i, std::string& out)
{
    const Node& n = f.nodes[size_t(i)];
    switch (n.kind) {
    case Node::kNumber: out += NumberText(n.number); break;
    // Workbook formulas put texts in double quotes and double any quote inside: a text of 5" is
    // written as "5""".
    case Node::kText:
        out += '"';
        for (char c : n.text) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
        break;
    case Node::kRef: out += Cell(n.row, n.column); break;
    case Node::kBadRef: out += "#REF!"; break;
    case Node::kRange: out += Cell(n.row, n.column) + ":" + Cell(n.lastRow, n.lastColumn); break;
    case Node::kParen: out += '('; Emit(f, n.args[0], out); out += ')'; break;
    case Node::kNeg: out += '-'; Emit(f, n.args[0], out); break;
    case Node::kPlus: out += '+'; Emit(f, n.args[0], out); break;
    case Node::kAdd: case Node::kSub: case Node::kMul: case Node::kDiv:
        Emit(f, n.args[0], out);
        out += n.kind == Node::kAdd ? '+' : n.kind == Node::kSub ? '-' : n.kind == Node::kMul ? '*' : '/';
        Emit(f, n.args[1], out);
        break;
    case Node::kSum: case Node::kRound:
        out += n.kind == Node::kSum ? "SUM(" : "ROUND(";
        for (size_t a = 0; a < n.args.size(); ++a) {
            if (a)
                out += ", ";
            Emit(f, n.args[a], out);
        }
        // The workbook's ROUND needs its second argument, which may be left out here: ROUND(A1) is
        // written as ROUND(A1, 0).
        if (n.kind == Node::kRound && n.args.size() == 1)
            out += ", 0";
        out += ')';
        break;
    }
}

WorksheetValue Error(const char* text)
{
    WorksheetValue v;
    v.kind = WorksheetValue::kError;
    v.text = text;
    return v;
}

WorksheetValue Number(double d)
{
    WorksheetValue v;
    v.kind = WorksheetValue::kNumber;
    v.number = d;
    return v;
}

// A value as a number: texts that read as one count, other texts and empty cells are 0.
double AsNumber(const WorksheetValue& v)
{
    if (v.kind == WorksheetValue::kNumber)
        return v.number;
    double d = 0;
    if (v.kind == WorksheetValue::kText && ReadNumber(v.text.view(), d))
        return d;
    return 0;
}

// Calculates one formula. It holds references to the formula and to the caller's functions, so it
// must not outlive the call that made it. An error value met on the way is returned at once and
// becomes the result.
struct Evaluator {
    const Formula& f;
    const CellValue& cell;
    const InSheet& inSheet;
    const StoredColumns& stored;

    WorksheetValue Eval(int32_t i)
    {
        const Node& n = f.nodes[size_t(i)];
        switch (n.kind) {
        case Node::kNumber: return Number(n.number);
        case Node::kText: {
            WorksheetValue v;
            v.kind = WorksheetValue::kText;
            v.text = TXString(n.text);
            return v;
        }
        case Node::kBadRef: return Error("#REF!");
        case Node::kRef: {
            // A reference within the general limits may still lie outside this sheet. An empty
            // cell counts as 0, so a formula that just points at one shows 0.
            if (!inSheet(n.row, n.column))
                return Error("#REF!");
            WorksheetValue v = cell(n.row, n.column);
            return v.kind == WorksheetValue::kEmpty ? Number(0) : v;
        }
        // A range has a value only as a direct argument of SUM, which handles it before reaching
        // here. ROUND(A1..A3) and even SUM((A1..A3)) end in #VALUE!.
        case Node::kRange: return Error("#VALUE!");
        // The value passes through unchanged, so a text stays a text, whereas kNeg turns it into a
        // number.
        case Node::kParen: case Node::kPlus: return Eval(n.args[0]);
        case Node::kNeg: {
            const WorksheetValue v = Eval(n.args[0]);
            return v.kind == WorksheetValue::kError ? v : Number(-AsNumber(v));
        }
        case Node::kAdd: case Node::kSub: case Node::kMul: case Node::kDiv: {
            // The left operand is checked first, so its error is the one shown when both sides
            // fail.
            const WorksheetValue a = Eval(n.args[0]);
            if (a.kind == WorksheetValue::kError)
                return a;
            const WorksheetValue b = Eval(n.args[1]);
            if (b.kind == WorksheetValue::kError)
                return b;
            const double x = AsNumber(a), y = AsNumber(b);
            switch (n.kind) {
            case Node::kAdd: return Number(x + y);
            case Node::kSub: return Number(x - y);
            case Node::kMul: return Number(x * y);
            default: return y == 0 ? Error("#DIV/0!") : Number(x / y);
            }
        }
        case Node::kSum: {
            double sum = 0;
            for (int32_t a : n.args) {
                const Node& arg = f.nodes[size_t(a)];
                if (arg.kind == Node::kRange) {
                    // The corners are sorted, so if both lie in the sheet, every cell between them
                    // does too.
                    if (!inSheet(arg.row, arg.column) || !inSheet(arg.lastRow, arg.lastColumn))
                        return Error("#REF!");
                    // With `stored` given, each row is read up to its last stored cell, as those
                    // beyond are empty and add nothing. A range 26 columns wide over a row of 3
                    // stored cells reads at most 3.
                    for (int32_t r = arg.row; r <= arg.lastRow; ++r)
                        for (int32_t c = arg.column, last = stored ? std::min(arg.lastColumn, stored(r)) : arg.lastColumn;
                             c <= last; ++c) {
                            const WorksheetValue v = cell(r, c);
                            if (v.kind == WorksheetValue::kError)
                                return v;
                            // Texts in a range are skipped, as spreadsheets do.
                            if (v.kind == WorksheetValue::kNumber)
                                sum += v.number;
                        }
                    continue;
                }
                // Unlike a text in a range, a text given as its own argument counts if it reads as
                // a number: SUM('5', 2) is 7.
                const WorksheetValue v = Eval(a);
                if (v.kind == WorksheetValue::kError)
                    return v;
                sum += AsNumber(v);
            }
            return Number(sum);
        }
        case Node::kRound: {
            const WorksheetValue v = Eval(n.args[0]);
            if (v.kind == WorksheetValue::kError)
                return v;
            double digits = 0;
            if (n.args.size() > 1) {
                const WorksheetValue d = Eval(n.args[1]);
                if (d.kind == WorksheetValue::kError)
                    return d;
                // The fraction of the digit count is cut off, so 2.7 means 2. Negative counts
                // round to the left of the point: -2 rounds to hundreds.
                digits = std::trunc(AsNumber(d));
            }
            // Keeps the power of ten within 1e-15 to 1e15. fmin and fmax also replace a NaN count
            // by a limit, which std::min and std::max need not do.
            digits = std::fmax(-15, std::fmin(15, digits));
            const double scale = std::pow(10.0, digits);
            const double x = AsNumber(v);
            // The scaled value as 15 significant digits write it, as spreadsheets round: a sum of cents
            // that binary arithmetic holds a hair under a half still rounds up.
            char written[32];
            // 1.005 * 100 is held as 100.49999999999999; 15 digits write it as 100.5, which rounds
            // to 101 and gives 1.01. snprintf and strtod follow the same locale, so the decimal
            // sign agrees.
            std::snprintf(written, sizeof written, "%.15g", x * scale);
            const double r = std::round(std::strtod(written, nullptr)) / scale;
            // Scaling can overflow: for 1e300 and 15 digits the product is infinite, and the value
            // is returned unrounded.
            return Number(std::isfinite(r) ? r : x);
        }
        }
        return Error("#VALUE!");
    }
};

}  // namespace

bool Parse(std::string_view body, Formula& out)
{
    Parser p(body, out);
    // A parse may fail after nodes were added; they are cleared so that no half-built tree is left
    // to the caller.
    if (!p.Run()) {
        out.nodes.clear();
        out.root = -1;
        return false;
    }
    return true;
}

std::string ToXlsx(const Formula& formula)
{
    std::string out;
    if (formula.root >= 0)
        Emit(formula, formula.root, out);
    return out;
}

bool IsPlainText(const Formula& formula, std::string& text)
{
    // The root itself must be the text: ='Total' qualifies, =('Total') has a kParen root and does
    // not. `text` is left alone when the answer is false.
    if (formula.root < 0 || formula.nodes[size_t(formula.root)].kind != Node::kText)
        return false;
    text = formula.nodes[size_t(formula.root)].text;
    return true;
}

WorksheetValue Evaluate(const Formula& formula, const CellValue& cell, const InSheet& inSheet,
                        const StoredColumns& stored)
{
    if (formula.root < 0)
        return Error("#VALUE!");
    Evaluator e{formula, cell, inSheet, stored};
    WorksheetValue v = e.Eval(formula.root);
    // Overflow is tested once, on the final result: 1e308*10 becomes infinite and is shown as
    // #NUM!.
    if (v.kind == WorksheetValue::kNumber && !std::isfinite(v.number))
        return Error("#NUM!");
    return v;
}

// Accepts an optional sign, digits with at most one point and an optional exponent, and nothing
// else, not even blanks around them. `value` is set only on success. Checking the form first keeps
// out words such as inf and nan, which from_chars would read.
bool ReadNumber(std::string_view text, double& value)
{
    size_t p = 0;
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        ++p;
    size_t digits = 0;
    while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) { ++p; ++digits; }
    if (p < text.size() && text[p] == '.') {
        ++p;
        while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) { ++p; ++digits; }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not. It
    // also means `text` is not empty when its first character is read below.
    if (!digits)
        return false;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        size_t e = p + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-'))
            ++e;
        size_t expDigits = 0;
        while (e < text.size() && std::isdigit(static_cast<unsigned char>(text[e]))) { ++e; ++expDigits; }
        if (!expDigits)
            return false;
        p = e;
    }
    if (p != text.size() || p > 400)
        return false;
    // from_chars keeps the C rules whatever the process locale.
    const size_t from = text[0] == '+' ? 1 : 0;
    double d = 0;
    // from_chars takes no leading plus, hence the offset. A number beyond the range of a double,
    // such as 1e999, is reported as an error and refused.
    const auto [end, ec] = std::from_chars(text.data() + from, text.data() + text.size(), d);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(d))
        return false;
    value = d;
    return true;
}

// Builds the letters from the right. There is no zero digit, so 1 is subtracted before each
// division: 28 gives B and leaves 1, which gives A, hence AB, while 26 gives Z and leaves 0. A
// column below 1 gives an empty name.
std::string ColumnName(int32_t column)
{
    std::string name;
    while (column > 0) {
        const int32_t k = (column - 1) % 26;
        name.insert(name.begin(), char('A' + k));
        column = (column - 1) / 26;
    }
    return name;
}

}  // namespace wsformula
