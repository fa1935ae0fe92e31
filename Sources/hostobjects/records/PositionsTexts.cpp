/*
 * Turns the texts that place fittings along an edge into coordinates, and converts them between
 * stored millimetres and the units a dialog shows. For a layout, the text first loses the entries
 * whose length condition fails, which also settles the number of pieces; only then are automatic
 * entries spread between the fixed ones. The dialog route works on text alone: split, convert the
 * lengths, join again. Nothing is kept between calls, and the document's unit settings are read
 * anew for each conversion.
 */
#include "hostobjects/records/PositionsTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/text/LWTXString.h"
#include "core/text/MillimetreText.h"
#include "core/settings/HostDocumentUnits.h"
#include "hostobjects/records/FittingRecord.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

namespace {

// Display texts are rounded lengths: they go back to whole millimetres with the exact inch.
constexpr double kMillimetresPerInch = 25.4;

std::vector<std::string> Entries(const std::string& text)
{
    std::vector<std::string> entries;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i > start)
            entries.emplace_back(text, start, i - start);
    }
    return entries;
}

TXString Number(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value + 0.0);  // never "-0"
    return TXString(buffer);
}

}  // namespace

// The last distance comes in positive and is negated here: 50, 50 and a count of 4 give "50 0 0
// -50 ". Both ends are written even for a count below 2.
TXString BuildEndPositionsText(double first, double last, int count)
{
    TXString text = Number("%g ", first);
    // No record has more pieces than its 16-bit quantity holds.
    count = std::min(count, 32767);
    for (int i = 2; i < count; ++i)
        text += "0 ";
    text += Number("%g ", -last);
    return text;
}

TXString CutPositionsText(const TXString& text, size_t maxLength)
{
    const std::string& s = text.bytes();
    if (s.size() <= maxLength)
        return text;
    // Cut after the last separator that the kept part reaches, so no entry is cut in two.
    size_t keep = maxLength;
    const auto separator = [](char c) { return c == ' ' || c == ';'; };
    // With "100 200 300" a limit of 7 stops at a blank and keeps "100 200", while 6 falls inside
    // 200 and steps back to "100 ". A first entry longer than the limit leaves an empty text.
    if (!separator(s[keep])) {
        while (keep > 0 && !separator(s[keep - 1]))
            --keep;
    }
    return TXString(s.substr(0, keep));
}

// Copies what lies before a conditional entry as it is, then the entry without its parentheses if
// the condition holds. For "100 250(600) -100" a length of 500 leaves 100 and -100 and answers 2;
// a length of 600 just meets the condition, keeps 250 and answers 3.
int FilterPositionsByLength(TXString& text, double length)
{
    const std::string& s = text.bytes();
    if (s.find(' ') == std::string::npos) {
        if (s.empty())
            return 0;
        return std::strtol(s.c_str(), nullptr, 10) >= -999999 ? 1 : 0;
    }
    std::string kept;
    size_t at = 0;
    if (s[0] != '(') {
        for (;;) {
            const size_t open = s.find('(', at);
            if (open == std::string::npos)
                break;
            // The entry in front of "(" (blanks between them belong to the condition) starts after the last
            // blank before it; a first entry has none.
            size_t end = open;
            while (end > at && s[end - 1] == ' ')
                --end;
            size_t entry = end;
            while (entry > at && s[entry - 1] != ' ')
                --entry;
            kept.append(s, at, entry - at);
            const size_t close = s.find(')', open + 1);
            if (close == std::string::npos)
                return 0;
            const double condition = std::strtod(s.substr(open + 1, close - open - 1).c_str(), nullptr);
            if (condition <= length)
                kept.append(s, entry, end - entry);
            at = close + 1;
        }
    }
    kept.append(s, std::min(at, s.size()), std::string::npos);
    text = TXString(kept);
    return int(Entries(kept).size());
}

// The caller's n stands unless the text has a condition, since dropped entries change how many
// pieces there are. An n of 0 or an empty text answers -1.
int PreparePositions(TXString& text, double length, int* countOut, int& n)
{
    if (text.bytes().find('(') != std::string::npos)
        n = FilterPositionsByLength(text, length);
    if (countOut)
        *countOut = n;
    return n > 0 && !text.IsEmpty() ? 0 : -1;
}

// Works with distances from the first and last piece: the ends are pinned, fixed entries taken
// over and runs of automatic ones divided evenly. With first 100, last 700 and "100 0 0 -100" the
// results are 0, 200, 400 and -0.000001, which stand at 100, 300, 500 and just short of 700.
int DistributePositions(std::vector<double>& values, const TXString& text, double first, double last, bool mirror,
                        int n)
{
    if (n <= 0)
        return 0;
    n = std::min(n, 32767);
    const std::vector<std::string> entries = Entries(text.bytes());
    values.assign(size_t(n), 0.0);
    for (size_t i = 0; i < size_t(n) && i < entries.size(); ++i)
        values[i] = MillimetreTextToDocumentUnits(TXString(entries[i]));
    // Seen from the other end, the order turns round and start distances become end distances:
    // "100 0 -200" becomes 200, 0, -100.
    if (mirror) {
        std::reverse(values.begin(), values.end());
        for (double& v : values)
            v = -v;
    }
    const double from = std::fabs(values[0]), to = std::fabs(values[size_t(n) - 1]);
    std::vector<double> s(size_t(n), 0.0);
    // Fixed entries are rebased to the end pieces: after a first entry of 100, one of 250 becomes
    // 150. An entry that comes out as 0 is treated as automatic below.
    for (size_t i = 0; i < size_t(n); ++i)
        s[i] = values[i] > 0 ? values[i] - from : values[i] < 0 ? values[i] + to : 0.0;
    values[0] = 0;
    // The sign tells which end a value counts from, so the last piece takes a tiny negative value;
    // a plain 0 would put it at first.
    values[size_t(n) - 1] = -0.000001;
    const double span = last - first;
    double previous = 0;
    int i = 1;
    while (i < n - 1) {
        if (s[size_t(i)] != 0) {
            values[size_t(i)] = previous = s[size_t(i)];
            ++i;
            continue;
        }
        // If no fixed entry follows, the run ends at the last piece: 0 when the previous value
        // counts from the end, else the whole span.
        double next = previous < 0 ? 0 : span;
        int j = i + 1;
        for (; j < n - 1; ++j)
            if (s[size_t(j)] != 0) {
                next = s[size_t(j)];
                break;
            }
        // A step from a start-based value to an end-based one needs the span to bring both to one
        // scale: span 600, previous 0 and next -200 give a gap of 400, so a single automatic piece
        // lands at 200.
        const double gap = next < 0 && previous >= 0 ? span + next - previous : next - previous;
        const double step = gap / double(j - i + 1);
        int k = i;
        for (; k < n - 1 && s[size_t(k)] == 0; ++k)
            values[size_t(k)] = values[size_t(k) - 1] + step;
        i = k;
    }
    // A lone piece with an automatic entry goes to the middle of the span, replacing the value
    // just set for the last piece.
    if (n == 1 && from == 0)
        values[0] = span / 2;
    return 0;
}

// Neighbours are compared in pairs, so holes chain: with a diameter of 10, positions 0, 8 and 16
// become one hole at 8. The tolerance keeps holes apart that just touch, since a spacing of
// 9.999999 is not below 9.9999.
std::vector<double> JoinMeetingHoles(std::vector<double> positions, double diameter)
{
    // The last of a joint's positions stands a millionth short of its end.
    constexpr double kTolerance = 1e-4;
    std::sort(positions.begin(), positions.end());
    std::vector<double> holes;
    size_t i = 0;
    while (i < positions.size()) {
        // A hole takes every next position whose hole would run into the last one's.
        size_t j = i + 1;
        while (j < positions.size() && positions[j] - positions[j - 1] < diameter - kTolerance)
            ++j;
        double sum = 0;
        for (size_t k = i; k < j; ++k)
            sum += positions[k];
        holes.push_back(sum / double(j - i));
        i = j;
    }
    return holes;
}

// The split leaves the ")" on a condition, and that shows which pieces belong to the entry before
// them: "250(600) 0" gives 250, 600) and 0.
TXString FormatPositionsForDisplay(const TXString& text)
{
    const LWTXStringArray pieces = SplitAtAnyOf(text, "( ");
    const bool feetAndInch = DocumentIsFeetAndInch();
    TXString out;
    for (size_t i = 0; i < pieces.GetSize(); ++i) {
        out += DisplayLengthText(pieces.GetAt(i), false, 1.0);
        if (i + 1 < pieces.GetSize() && pieces.GetAt(i + 1).Contains(")")) {
            TXString condition = pieces.GetAt(i + 1);
            condition.Truncate(condition.bytes().find(')'));
            const TXString converted = DisplayLengthText(condition, false, 1.0);
            out += "(";
            out += converted;
            if (converted.GetLast() != ')')
                out += ")";
            ++i;
        }
        // Must match the separator that DisplayPositionsToMillimetres looks for, or a shown text
        // could not be read back.
        if (i + 1 < pieces.GetSize())
            out += feetAndInch ? "; " : " ";
    }
    return out;
}

TXString PositionsToDisplay(const TXString& text)
{
    TXString work = text;
    work.ReplaceChar(',', '.');
    work = FormatPositionsForDisplay(work);
    work.ReplaceChar('.', ',');
    return work;
}

TXString DisplayPositionsToMillimetres(const TXString& text)
{
    const std::string separators = DocumentIsFeetAndInch() ? ";()" : " ()";
    const char separator = separators[0];
    const DocumentUnits units = Host().Units().GetDocumentUnits();
    // A document in centimetres has 2.54 units per inch, so the factor is 10; without a positive
    // unit value the lengths pass unscaled.
    const double toMillimetres = units.unitsPerInch > 0 ? kMillimetresPerInch / units.unitsPerInch : 1.0;
    std::string rest = text.bytes();
    std::string out;
    while (!rest.empty()) {
        if (rest[0] == separator) {
            rest.erase(0, 1);
            continue;
        }
        const size_t end = rest.find_first_of(separators);
        TXString piece(rest.substr(0, end));
        piece.Trim(" ");
        if (!piece.IsEmpty()) {
            double length = 0;
            Host().Units().DimensionTextToLength(piece, length);
            LWTXString number;
            number.SetReal(length * toMillimetres);
            if (end != std::string::npos && rest[end] == ')') {
                out += "(" + number.bytes() + ")";
            } else {
                if (!out.empty())
                    out += separator;
                out += number.bytes();
            }
        }
        if (end == std::string::npos)
            break;
        rest.erase(0, end + 1);
    }
    return TXString(out);
}

TXString PositionsFromDisplay(const TXString& text)
{
    TXString work = text;
    work.ReplaceChar(',', '.');
    work = DisplayPositionsToMillimetres(work);
    work.ReplaceChar('.', ',');
    work.ReplaceChar(';', ' ');
    return work;
}

// Later sources overrule earlier ones: 80 from both ends, then the record's two distances if
// neither is 0, then its own text, whatever the count. A count of 3 without a record gives "80 0
// -80".
TXString DefaultPositionsForDisplay(const FittingRecord* record, int count)
{
    const auto build = [count](double first, double last) {
        TXString text = Number("%g", first);
        for (int i = 2; i < count; ++i)
            text += " 0";
        text += Number(" %g", -last);
        return text;
    };
    TXString text = build(80, 80);
    if (record) {
        if (record->GetD5() != 0 && record->GetD4() != 0)
            text = build(record->GetD5(), record->GetD4());
        const TXString own = record->GetPositionsText();
        if (!own.IsEmpty())
            text = own;
    }
    return text;
}

bool LayoutPositionsAlongLength(std::vector<double>& positions, const TXString& text, double length, double first,
                                double last, int count)
{
    positions.clear();
    TXString work = text;
    int n = count > 0 ? count : int(Entries(work.bytes()).size());
    if (work.IsEmpty() || PreparePositions(work, length, nullptr, n) != 0)
        return false;
    DistributePositions(positions, work, first, last, false, n);
    return !positions.empty();
}

// A bolt with either end position set keeps its text, and so does a single bolt. A quantity of 3
// gets "50 0 -50", its closing blank trimmed.
void GiveCamlessBoltPositions(FittingRecord& bolt, double length)
{
    if (bolt.GetQuantity() <= 1 || bolt.GetFirstPosition() != 0 || bolt.GetLastPosition(length) != 0)
        return;
    TXString text = BuildEndPositionsText(kCamlessBoltEndDistance, kCamlessBoltEndDistance, bolt.GetQuantity());
    text.TrimRight(" ");
    bolt.SetPositionsText(text);
}
