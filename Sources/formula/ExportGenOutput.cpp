// The output pass of an export definition: the code section interpreted over the collected parts.

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/files/DebugTrace.h"
#include "core/files/LWLogger.h"
#include "core/text/LWTXString.h"
#include "core/text/MillimetreText.h"
#include "formula/ExportDataSource.h"
#include "formula/ExportFileParser.h"
#include "formula/ExportOutput.h"
#include "formula/GenericScanner.h"
#include "model/partlists/ExportPartList.h"
#include "hostobjects/records/DataRecord.h"
#include "sdk/CharSets.h"

namespace {

// Upper bound for both width and precision. It lets the fixed buffers further down hold the
// longest number: a double with 309 digits before the point and 255 after it, plus sign and point,
// takes 566 characters.
constexpr long kMaxWidth = 255;

// A conversion of a format text: literal prefix, flags, width, precision, conversion and suffix.
struct Conversion {
    std::string prefix, flags, suffix;
    // -1 means not given, which differs from 0: a precision of 0 prints no decimals, a missing one
    // leaves printf's default of six for "f".
    long width = -1, precision = -1;
    bool valid = false;
};

// Splits a format around the conversion letter found at position at, convLength letters long. It
// walks back from the letter over everything that can belong to a conversion, so the literal text
// needs no percent sign. "X=8.2f mm" gives prefix "X=", width 8, precision 2 and suffix " mm".
Conversion ParseConversion(const std::string& format, size_t at, size_t convLength)
{
    Conversion c;
    size_t start = at;
    while (start > 0 && std::strchr("0123456789.-+ #", format[start - 1]))
        --start;
    c.prefix = format.substr(0, start);
    c.suffix = format.substr(at + convLength);
    // Flags are taken first and include the zero, so "05" reads as flag 0 and width 5.
    size_t i = start;
    while (i < at && std::strchr("-+ #0", format[i]))
        c.flags += format[i++];
    // No digit is fine and leaves n as it was; false means the number went above kMaxWidth. The
    // test after each digit also keeps n from overflowing on a long run of digits.
    auto readNumber = [&](long& n) {
        if (i >= at || format[i] < '0' || format[i] > '9')
            return true;
        n = 0;
        while (i < at && format[i] >= '0' && format[i] <= '9') {
            n = n * 10 + (format[i++] - '0');
            if (n > kMaxWidth)
                return false;
        }
        return true;
    };
    if (!readNumber(c.width))
        return c;
    if (i < at && format[i] == '.') {
        ++i;
        // A point without digits after it counts as precision 0, as printf has it.
        c.precision = 0;
        if (!readNumber(c.precision))
            return c;
    }
    // Valid only when the whole run up to the letter was used up. In "5-3d" reading stops at the
    // minus sign, and the callers then write the value without any formatting.
    c.valid = i == at;
    return c;
}

// Puts the conversion back together for printf, width 8 and precision 2 with "f" giving "%8.2f".
// It does not look at valid, so callers check that before they print with the result.
std::string Spec(const Conversion& c, const char* conversion)
{
    std::string f = "%" + c.flags;
    if (c.width >= 0)
        f += std::to_string(c.width);
    if (c.precision >= 0)
        f += "." + std::to_string(c.precision);
    return f + conversion;
}

// T has to be the type the spec asks for: long for "ld", int for "d", double for "f" and const
// char* for "s". snprintf returns the length it would have needed, hence the min: a longer text is
// cut at 599 characters.
template <typename T>
void Print(std::string& out, const std::string& spec, T value)
{
    char buffer[600];
    const int n = std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
    if (n > 0)
        out.append(buffer, std::min(size_t(n), sizeof buffer - 1));
}

// "%.Nf" (no flags, no width) as printf writes it, without parsing the format each time.
void PrintFixed(std::string& out, const std::string& spec, const Conversion& c, double value)
{
    if (c.flags.empty() && c.width < 0) {
        char buffer[600];
        // to_chars has no default precision in this form, so a missing one is passed as printf's
        // 6.
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                     c.precision < 0 ? 6 : int(c.precision));
        if (r.ec == std::errc()) {
            out.append(buffer, r.ptr);
            return;
        }
    }
    Print(out, spec, value);
}

// The whole number a text begins with: "12.7" gives 12, a text without a leading number 0, and so
// does one outside the range of long. strtol never clears errno itself, so an older ERANGE would
// spoil the result without the reset.
long LeadingLong(const std::string& text)
{
    errno = 0;
    const long n = std::strtol(text.c_str(), nullptr, 10);
    return errno == ERANGE ? 0 : n;
}

}  // namespace

const TXString& ExportFileParser::TokenText() const { return fScanner->TokenText(); }

bool ExportFileParser::IsOptional(const TXString& fieldName) const
{
    for (const TXString& name : fOptional)
        if (name.EqualExact(fieldName.view()))
            return true;
    return false;
}

// The name is searched as plain text within each group's line and the first group that holds it
// wins. An empty name is turned away first because find would report it at the start of the first
// line.
int32_t ExportFileParser::FindConnectGroup(const TXString& fieldName) const
{
    if (fieldName.IsEmpty())
        return -1;
    for (size_t i = 0; i < fConnect.size(); ++i)
        if (fConnect[i].line.bytes().find(fieldName.bytes()) != std::string::npos)
            return static_cast<int32_t>(i);
    return -1;
}

// True when the field is the last one on a group's line, which is the moment the joined value gets
// written. Trailing blanks and the carriage return are cut first: in "Length Width " the name
// "Width" starts at 7 and 7 + 5 equals the trimmed size of 12.
bool ExportFileParser::EndsConnectGroup(const TXString& fieldName) const
{
    for (const ConnectGroup& group : fConnect) {
        std::string line = group.line.bytes();
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.pop_back();
        const size_t at = line.find(fieldName.bytes());
        if (at != std::string::npos && at + fieldName.GetLength() == line.size())
            return true;
    }
    return false;
}

// The group must be a valid index into fConnect. The blank goes in only when something is already
// joined, so the result never starts with a separator, and the text is cut at kMaxConnectLine
// bytes.
void ExportFileParser::AppendConnectValue(int32_t group, const TXString& value)
{
    ConnectGroup& g = fConnect[size_t(group)];
    std::string joined = g.joined.bytes();
    if (g.withSpace && !joined.empty())
        joined += ' ';
    joined += value.bytes();
    if (joined.size() > kMaxConnectLine)
        joined.resize(kMaxConnectLine);
    g.joined = TXString(joined);
}

bool ExportFileParser::WriteFieldValue(ExportOutput& output, const TXString& fieldName, const TXString& value,
                                       const TXString& format)
{
    const int32_t group = FindConnectGroup(fieldName);
    return WriteFieldValue(output, group, group >= 0 && EndsConnectGroup(fieldName), value, format);
}

// Takes a group that was already looked up, so that board fields can keep it between parts. False
// means the value was only collected and nothing was written; callers then leave out the field
// delimiter, which makes a whole group one column.
bool ExportFileParser::WriteFieldValue(ExportOutput& output, int32_t group, bool endsGroup, const TXString& value,
                                       const TXString& format)
{
    fFieldText.clear();
    if (group < 0) {
        AppendFormatted(fFieldText, value, format);
        output.Write(std::string_view(fFieldText));
        return true;
    }
    AppendConnectValue(group, value);
    if (!endsGroup)
        return false;
    // The format of the group's last field applies to the joined text; formats given with the
    // earlier fields have no effect.
    AppendFormatted(fFieldText, fConnect[size_t(group)].joined, format);
    output.Write(std::string_view(fFieldText));
    // Cleared so that the next part starts its group empty.
    fConnect[size_t(group)].joined.Clear();
    return true;
}

// What a field format asks, read once: the conversion a number takes ("ld", "d" or "f", in that order of
// precedence, for a value that is given) and the one a text takes ("s").
struct ExportFileParser::ParsedFormat {
    char numeric = 0;           // 'L', 'D', 'F' or 0
    Conversion number;          // of the numeric conversion; for 'F' read before "x0"
    std::string numberSpec;
    bool emptyForZero = false;  // "x0" follows the 'F' conversion
    bool hasText = false;
    Conversion text;
    std::string textSpec;
};

// Looks the format up by its text and parses it on the first use. The reference points into the
// cache, which may be emptied by a later call with a new format, so use it before calling this
// again.
const ExportFileParser::ParsedFormat& ExportFileParser::Parsed(const TXString& formatText) const
{
    auto found = fFormats.find(formatText.bytes());
    if (found != fFormats.end())
        return *found->second;
    const std::string& format = formatText.bytes();
    auto parsed = std::make_shared<ParsedFormat>();
    size_t at;
    // "ld" has to be tried before "d": otherwise "5ld" would be found at its d and the "5l" would
    // become literal prefix.
    if ((at = format.find("ld")) != std::string::npos) {
        parsed->numeric = 'L';
        parsed->number = ParseConversion(format, at, 2);
        parsed->numberSpec = Spec(parsed->number, "ld");
    } else if ((at = format.find('d')) != std::string::npos) {
        parsed->numeric = 'D';
        parsed->number = ParseConversion(format, at, 1);
        parsed->numberSpec = Spec(parsed->number, "d");
    } else if (format.find('f') != std::string::npos) {
        parsed->numeric = 'F';
        std::string f = format;
        const size_t x0 = f.find("x0");
        if (x0 != std::string::npos) {
            // "8.2fx0" is parsed as "8.2f" with emptyForZero set; whatever follows the "x0" is
            // dropped. If no f stands before the "x0", numberSpec stays empty and the value is
            // written as it is.
            f.resize(x0);
            parsed->emptyForZero = true;
        }
        at = f.find('f');
        if (at != std::string::npos) {
            parsed->number = ParseConversion(f, at, 1);
            parsed->numberSpec = Spec(parsed->number, "f");
        }
    }
    // Read in addition to a numeric conversion, because an empty value skips the numeric ones and
    // can still be written as text.
    if ((at = format.find('s')) != std::string::npos) {
        parsed->hasText = true;
        parsed->text = ParseConversion(format, at, 1);
        parsed->textSpec = Spec(parsed->text, "s");
    }
    // A definition has a handful of formats; the bound keeps a hostile one from growing the map.
    if (fFormats.size() > 1000)
        fFormats.clear();
    return *fFormats.emplace(format, std::move(parsed)).first->second;
}

TXString ExportFileParser::FormatValue(const TXString& value, const TXString& formatText) const
{
    std::string out;
    AppendFormatted(out, value, formatText);
    return TXString(std::move(out));
}

// Appends to out and leaves what is already there alone. The numeric conversions apply only to a
// value that is given; an empty one falls through to the text conversion or adds nothing. A
// conversion that is not valid writes the bare value, without prefix, suffix or string delimiter.
void ExportFileParser::AppendFormatted(std::string& out, const TXString& value, const TXString& formatText) const
{
    const std::string& v = value.bytes();
    // The plain text and whole-number formats most definitions use, without building a conversion.
    if (formatText.EqualExact("s")) {
        if (fStringDelimiter)
            out += fStringDelimiter;
        out += v;
        if (fStringDelimiter)
            out += fStringDelimiter;
        return;
    }
    if (formatText.EqualExact("d") && !v.empty()) {
        const long n = LeadingLong(v);
        // The clamp to 32 bits is what makes 16 characters enough: the longest result,
        // -2147483648, has 11.
        char buffer[16];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, n > INT32_MAX ? INT32_MAX : n < INT32_MIN ? INT32_MIN : n);
        out.append(buffer, r.ptr);
        return;
    }
    const ParsedFormat& format = Parsed(formatText);
    const Conversion& c = format.number;
    if (!v.empty() && format.numeric == 'L') {
        if (!c.valid) {
            out += v;
            return;
        }
        out += c.prefix;
        Print(out, format.numberSpec, LeadingLong(v));
        out += c.suffix;
        return;
    }
    if (!v.empty() && format.numeric == 'D') {
        if (!c.valid) {
            out += v;
            return;
        }
        const long n = LeadingLong(v);
        out += c.prefix;
        // "%d" reads an int, so the long is clamped and cast before it is passed; larger values
        // stop at the limit and do not wrap.
        Print(out, format.numberSpec, n > INT32_MAX ? INT32_MAX : n < INT32_MIN ? INT32_MIN : int(n));
        out += c.suffix;
        return;
    }
    if (!v.empty() && format.numeric == 'F') {
        double x;
        if (v.find(',') == std::string::npos) {
            x = std::strtod(v.c_str(), nullptr);
        } else {
            // Values may carry a decimal comma, while the conversion is given a point. The copy is
            // made only when there is a comma.
            std::string numberText = v;
            std::replace(numberText.begin(), numberText.end(), ',', '.');
            x = std::strtod(numberText.c_str(), nullptr);
        }
        // Returns before the prefix, so a zero leaves the field empty, literal text included.
        if (format.emptyForZero && std::fabs(x) < 1e-13)
            return;
        // Texts that read as infinity or not-a-number, or overflow a double, are kept as written.
        if (format.numberSpec.empty() || !c.valid || !std::isfinite(x)) {
            out += v;
            return;
        }
        // A number text exactly at a half rounds away from zero, as it reads and as the lists round it (591.85
        // is 591.8499... in binary, which printf would write 591.8 where the cutting list says 591.9).
        x += std::copysign(std::max(std::fabs(x), 1.0) * 1e-12, x);
        const size_t from = out.size();
        out += c.prefix;
        PrintFixed(out, format.numberSpec, c, x);
        out += c.suffix;
        // Only what this call added is searched, so points in earlier output stay. With format
        // ".1f" and a decimal comma, 591.85 is nudged up, printed as 591.9 and ends as 591,9.
        std::replace(out.begin() + std::ptrdiff_t(from), out.end(), '.', fDecimalPoint);
        return;
    }
    if (format.hasText) {
        const Conversion& t = format.text;
        if (!t.valid) {
            out += v;
            return;
        }
        // The delimiters enclose prefix and suffix too, and padding counts inside them: "10s" with
        // the value AB gives a delimiter, eight blanks, AB and a delimiter.
        if (fStringDelimiter)
            out += fStringDelimiter;
        out += t.prefix;
        Print(out, format.textSpec, v.c_str());
        out += t.suffix;
        if (fStringDelimiter)
            out += fStringDelimiter;
        return;
    }
    out += v;
}

TXString ExportFileParser::ReplaceChars(const TXString& text) const
{
    TXString converted = text;
    ReplaceCharsIn(converted);
    return converted;
}

// Converts to the Windows code page first, so the replacement pairs are compared with the
// converted characters. Values handed to the board field writers have already been through here; a
// second pass would read converted bytes as Mac Roman again.
void ExportFileParser::ReplaceCharsIn(TXString& text) const
{
    if (text.IsEmpty())
        return;
    // Plain ASCII with nothing to replace stays as it is.
    if (fReplace.empty() && std::all_of(text.bytes().begin(), text.bytes().end(),
                                         [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
        return;
    std::string converted = charsets::MacRomanToCp1252(text.view());
    for (char& ch : converted) {
        for (const auto& pair : fReplace) {
            // The first matching pair wins and its result is not replaced again: with the pairs a
            // to b and b to c, an "a" becomes "b".
            if (pair.first == ch) {
                ch = pair.second;
                break;
            }
        }
    }
    text = TXString(std::move(converted));
}

// Both texts are turned into document units before adding, and the sum is formatted back as a
// length. Only that last step depends on asDimension.
TXString ExportFileParser::AddFieldValues(const TXString& a, const TXString& b, bool asDimension) const
{
    const double sum = MillimetreTextToDocumentUnits(a) + MillimetreTextToDocumentUnits(b);
    return ExportPartList::FormatLength(sum, asDimension);
}

// Moves the scanner to an offset in the template; the size itself is allowed and means the
// terminating zero. A missing section has offset -1: the scanner then stays where it is and the
// message appears only once, although the statement may be met for every part.
void ExportFileParser::JumpTo(int32_t offset)
{
    if (offset < 0 || offset > static_cast<int32_t>(fTemplate.size())) {
        if (!fReportedJump) {
            fReportedJump = true;
            LWLogger::Instance().AddMessage("Export definition: a section marker is missing; the run goes on after the statement.");
        }
        return;
    }
    fScanner->SetPosition(fTemplate.c_str() + offset);
}

TXString ExportFileParser::ReadFormat()
{
    // A field without a format ends its line: the next line is the next statement, not a format.
    const char* at = fScanner->GetPosition();
    // Looks ahead without reading a token, since a token read by mistake would be the next
    // statement's keyword.
    while (at && (*at == ' ' || *at == '\t'))
        ++at;
    if (!at || *at == 0 || *at == '\r' || *at == '\n')
        return TXString();
    NextToken();
    return TokenText();
}

// The scanner must stand directly behind the field name and the value must already be converted.
// Besides a plain format it reads the form with a parenthesis: the name of another field, one
// token to skip, then the format.
void ExportFileParser::WriteBoardField(ExportDataSource& data, ExportOutput& output, const TXString& positionNumber,
                                       TXString value, const TXString& fieldName)
{
    TXString format = ReadFormat();
    if (!format.IsEmpty() && format.GetAt(0) == '(') {
        NextToken();
        // If the other field has a value, this one is emptied but still written, so the number of
        // columns stays the same.
        if (data.HasValueFor(TokenText(), positionNumber))
            value.Clear();
        NextToken();
        NextToken();
        format = TokenText();
    }
    const int32_t group = FindConnectGroup(fieldName);
    WriteBoardValue(output, fieldName, std::move(value), format, group, group >= 0 && EndsConnectGroup(fieldName));
}

void ExportFileParser::WriteBoardValue(ExportOutput& output, const TXString& fieldName, TXString value,
                                       const TXString& format, int32_t group, bool endsGroup)
{
    // Delimiters stand between fields, not after the last: with three board fields they follow the
    // first and the second. This relies on callers raising fCurrentBoardField before the field is
    // written.
    const bool delimiter = !fFieldDelimiter.empty() && fCurrentBoardField < fBoardFieldCount;
    // This name stands for fixed text: the format itself is written, without value, conversion or
    // connect group.
    if (fieldName.EqualExact("STIString")) {
        output.Write(format.c_str());
        if (delimiter)
            output.Write(fFieldDelimiter.c_str());
        return;
    }
    // The in-prefix is joined to the value before formatting, so width and string delimiter cover
    // both. An empty value gets no prefix.
    if (!value.IsEmpty() && !fInPrefixText.IsEmpty() && fieldName.EqualExact(fInPrefixField.view()))
        value = fInPrefixText + value;
    // The write has to stand first in the condition: it must run even when no delimiter is due.
    if (WriteFieldValue(output, group, endsGroup, value, format) && delimiter)
        output.Write(fFieldDelimiter.c_str());
}

int32_t ExportFileParser::ScanOffset() const
{
    const char* at = fScanner->GetPosition();
    return at && at >= fTemplate.c_str() ? int32_t(at - fTemplate.c_str()) : -1;
}

// Runs the template like a small program whose loops are jumps. For parts with the keys 1, 1, 2
// the end of the board section jumps back once for the second part, then runs on to the end of the
// position section, which jumps back for key 2. When the data has run out, the remaining
// statements are passed through up to the end statement.
int32_t ExportFileParser::GenOutput(ExportDataSource& data, int32_t openKind, const char* path, TXString* writtenPath)
{
    ExportOutput output(*this, openKind, path);
    fInPrefixField.Clear();
    fInPrefixText.Clear();
    fCurrentBoardField = 0;
    // The entries are keyed by template offset and hold connect group indexes, so they are good
    // only for the definition as it stands in this run.
    fCompiled.clear();
    StartScan();
    // The code section is read once per part: its tokens are cached for this run.
    struct CacheScope {
        GenericScanner& scanner;
        explicit CacheScope(GenericScanner& s) : scanner(s) { scanner.SetTokenCache(true); }
        ~CacheScope() { scanner.SetTokenCache(false); }
    } cacheScope(*fScanner);
    if (fCodeStart >= 0)
        JumpTo(fCodeStart);
    // Leaves before anything is written to writtenPath or fWorksheet; the scope object above still
    // switches the token cache off.
    if (!data.First())
        return kResultNoParts;

    TXString current = data.GetCurrentKey();
    // position is the key of the position being written, current the key of the part the data
    // stands on. They differ between the last part of one position and the start of the next.
    TXString position;
    if (output.IsWorksheet())
        output.SetName(TextFromHostString(data.GetValueFor("STIMoebelName", current).c_str()).c_str());
    data.SetGrainDefinition(fGrain[0], fGrain[1], fGrain[2]);

    // finished means the data has no further part, done that the end statement was read. The loop
    // goes on after finished because closing texts may still follow.
    bool finished = false, done = false, titleWritten = false;
    // Parts written since the position section began and since the last file began: a repeat or a new
    // file needs one, so that no definition loops for ever.
    int32_t walkedInPosition = 0, walkedInFile = 0;
    // Skips one token and reads the statement's argument. It overwrites fToken, so a case that
    // still needs its own keyword has to save it first.
    auto readValue = [this]() {
        NextToken();
        NextToken();
        return fToken;
    };
    // Job and position fields are followed by a delimiter each time something was written, the
    // last one included, unlike board fields.
    auto writeDelimited = [&](const TXString& fieldName, const TXString& value, const TXString& format) {
        if (WriteFieldValue(output, fieldName, value, format) && !fFieldDelimiter.empty())
            output.Write(fFieldDelimiter.c_str());
    };

    while (!done && output.GetError() == 0) {
        NextToken();
        switch (fToken) {
        case kEtPrefix: {
            if (readValue() != kEtString)
                break;
            const std::string t = ReplaceChars(TokenText()).bytes();
            if (output.IsWorksheet()) {
                size_t from = 0;
                // In a worksheet the tabs separate cells and empty pieces are skipped. For
                // "A<tab>B" from goes 0, 2, 4: A and B are written and 4 is past the size of 3,
                // which ends the loop.
                while (from <= t.size()) {
                    size_t tab = t.find('\t', from);
                    if (tab == std::string::npos)
                        tab = t.size();
                    if (tab > from)
                        output.Write(t.substr(from, tab - from).c_str());
                    from = tab + 1;
                }
                output.NextRow(1);
            } else {
                output.Write(t.c_str());
                output.Write(fRecordDelimiter.c_str());
            }
            break;
        }
        case kEtPostfix:
            if (readValue() == kEtString)
                output.Write(ReplaceChars(TokenText()).c_str());
            break;
        case kEtJobStart:
        case kEtJobEnd:
        case kEtCodeEnd:
        case kEtColumnTitleStart: break;
        case kEtJobPrefix:
        case kEtJobPostfix:
        case kEtPositionPrefix:
        case kEtPositionPostfix:
        case kEtBoardPrefix:
        case kEtBoardPostfix:
            readValue();
            output.Write(ReplaceChars(TokenText()).c_str());
            break;
        case kEtJobField:
        case kEtPositionField: {
            readValue();
            const TXString field = TokenText();
            const TXString format = ReadFormat();
            writeDelimited(field, ReplaceChars(data.GetValue(field)), format);
            break;
        }
        case kEtPositionStart:
            position = current;
            walkedInPosition = 0;
            break;
        case kEtPositionEnd:
            // Asked with the old position, as current may already belong to the next one. Only
            // then do position and the part count change over for the repeat.
            if (!finished && walkedInPosition > 0 && data.HasMorePositions(position)) {
                JumpTo(fPositionStart);
                position = current;
                walkedInPosition = 0;
            }
            break;
        case kEtBoardStart: fCurrentBoardField = 0; break;
        case kEtBoardField: {
            // Read once per run: the keyword's getter, the format and the connect group of the statement.
            const int32_t at = ScanOffset();
            auto compiled = fCompiled.find(at);
            if (compiled == fCompiled.end()) {
                CompiledField f;
                readValue();
                f.name = TokenText();
                f.format = ReadFormat();
                // The outcome of such a format depends on the position's data, so it cannot be
                // kept from one part to the next.
                f.conditional = !f.format.IsEmpty() && f.format.GetAt(0) == '(';
                f.getter = ExportDataSource::ResolvePartKeyword(f.name);
                f.group = FindConnectGroup(f.name);
                f.endsGroup = f.group >= 0 && EndsConnectGroup(f.name);
                f.end = ScanOffset();
                compiled = fCompiled.emplace(at, std::move(f)).first;
            }
            const CompiledField& f = compiled->second;
            ++fCurrentBoardField;
            TXString value = data.GetResolvedValue(f.getter, f.name, position);
            ReplaceCharsIn(value);
            if (f.conditional) {
                // Back to just behind the keyword, then over the field name again, which is where
                // WriteBoardField expects the scanner.
                JumpTo(at);
                readValue();
                WriteBoardField(data, output, position, std::move(value), f.name);
            } else {
                // For a statement already read, this skips its name and format without scanning
                // them.
                JumpTo(f.end);
                WriteBoardValue(output, f.name, std::move(value), f.format, f.group, f.endsGroup);
            }
            break;
        }
        case kEtBoardFieldNC: {
            readValue();
            const TXString field = TokenText();
            ++fCurrentBoardField;
            WriteBoardField(data, output, position, ReplaceChars(data.GetNcValue(field)), field);
            break;
        }
        case kEtBoardFieldAddition:
        case kEtBoardFieldAdditionDU: {
            // Saved now because readValue replaces fToken. The sum is then written under the first
            // field's name, which decides its connect group and in-prefix.
            const bool du = fToken == kEtBoardFieldAdditionDU;
            readValue();
            const TXString first = TokenText();
            readValue();
            const TXString second = TokenText();
            ++fCurrentBoardField;
            const TXString sum = AddFieldValues(data.GetValueFor(first, position), data.GetValueFor(second, position), du);
            WriteBoardField(data, output, position, ReplaceChars(sum), first);
            break;
        }
        case kEtBoardEnd:
            fCurrentBoardField = 0;
            output.NextRow(1);
            if (!output.IsWorksheet())
                output.Write(fRecordDelimiter.c_str());
            // A board section met after the last part still ends its record but must not move the
            // data or jump back.
            if (finished)
                break;
            ++walkedInPosition;
            ++walkedInFile;
            if (data.Next()) {
                current = data.GetCurrentKey();
                // Same position number: the board section is repeated. Otherwise the scan runs on
                // to the statements that close the position.
                if (current.EqualExact(position.view()))
                    JumpTo(fBoardStart);
            } else {
                finished = true;
            }
            break;
        case kEtSplit:
            // A new file is begun only while parts are left. The code section then starts over, so
            // its opening statements are written again at the top of that file.
            if (!finished && walkedInFile > 0) {
                output.NextFile();
                walkedInFile = 0;
                JumpTo(fCodeStart);
            }
            break;
        case kEtJobFieldPrefix:
        case kEtJobFieldPostfix:
        case kEtPositionFieldPrefix:
        case kEtPositionFieldPostfix:
        case kEtBoardFieldPrefix:
        case kEtBoardFieldPostfix:
        case kEtBoardFieldPrefixNC:
        case kEtBoardFieldPostfixNC: {
            const bool nc = fToken == kEtBoardFieldPrefixNC || fToken == kEtBoardFieldPostfixNC;
            readValue();
            const TXString field = TokenText();
            readValue();
            // The text is dropped only for an optional field without a value. Both arguments are
            // read before this is decided, so the scanner passes the statement either way.
            const bool show = (nc ? data.HasNcValue(field) : data.HasValue(field)) || !IsOptional(field);
            if (show)
                output.Write(ReplaceChars(TokenText()).c_str());
            break;
        }
        case kEtBoardFieldInPrefix: {
            readValue();
            // Nothing is written here; the pair is kept for the board fields that follow, until
            // another such statement replaces it or a new run clears it.
            fInPrefixField = TokenText();
            readValue();
            fInPrefixText = TokenText();
            break;
        }
        case kEtColumnTitleEnd:
            if (output.IsWorksheet())
                output.NextRow(1);
            else
                output.Write(fRecordDelimiter.c_str());
            // The next title row, for instance in the next file, starts without a leading
            // delimiter.
            titleWritten = false;
            break;
        case kEtColumnTitle: {
            readValue();
            const TXString t = ReplaceChars(TokenText());
            if (!output.IsWorksheet() && titleWritten)
                output.Write(fFieldDelimiter.c_str());
            output.Write(t.c_str());
            titleWritten = true;
            break;
        }
        case kEtEnd:
            output.NextFile();
            done = true;
            break;
        default:
            DebugTrace("Invalid Symbol in ExportFileParser::GenOutput!");
            // A character the scanner does not take must not be read again.
            if (fToken == 0)
                fScanner->Advance();
            break;
        }
    }
    if (writtenPath)
        *writtenPath = TXString(output.GetPath());
    fWorksheet = output.GetWorksheet();
    output.Finish();
    // Read after Finish, so that an error raised while finishing also reaches the caller.
    return output.GetError();
}
