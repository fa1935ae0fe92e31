#include "core/text/LWTXString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

namespace {

char UpperByte(char ch)
{
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

}  // namespace

ptrdiff_t LWTXString::Find(size_t start, const char* needle, bool ignoreCase) const
{
    std::string what = needle ? needle : "";
    const std::string& text = bytes();
    if (what.empty())
        return static_cast<ptrdiff_t>(start);
    if (start >= text.size())
        return -1;
    if (!ignoreCase) {
        size_t at = text.find(what, start);
        return at == std::string::npos ? -1 : static_cast<ptrdiff_t>(at);
    }
    std::string upperText = text;
    std::transform(upperText.begin(), upperText.end(), upperText.begin(), UpperByte);
    std::transform(what.begin(), what.end(), what.begin(), UpperByte);
    size_t at = upperText.find(what, start);
    return at == std::string::npos ? -1 : static_cast<ptrdiff_t>(at);
}

bool LWTXString::Contains(const TXString& needle) const
{
    return Find(0, needle.c_str(), true) >= 0;
}

bool LWTXString::StartsWith(const TXString& prefix) const
{
    if (prefix.GetLength() > GetLength())
        return false;
    return Left(prefix.GetLength()) == prefix;
}

bool LWTXString::EndsWith(const TXString& suffix) const
{
    if (suffix.GetLength() > GetLength())
        return false;
    return Right(suffix.GetLength()) == suffix;
}

void LWTXString::RemovePrefix(const TXString& prefix)
{
    if (StartsWith(prefix))
        *this = LWTXString(Right(GetLength() - prefix.GetLength()));
}

void LWTXString::RemoveSuffix(const TXString& suffix)
{
    if (EndsWith(suffix))
        *this = LWTXString(Left(GetLength() - suffix.GetLength()));
}

size_t LWTXString::SetReal(double value)
{
    char buffer[400];
    std::snprintf(buffer, sizeof(buffer), "%f", value);
    std::string text = buffer;
    if (text.find_first_of(".,") != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && (text.back() == '.' || text.back() == ','))
            text.pop_back();
    }
    bytes() = text;
    return text.size();
}

LWTXStringArray LWTXString::SplitEscapedLines() const
{
    LWTXStringArray pieces;
    std::string rest = bytes();
    for (int cuts = 0; cuts < 10; ++cuts) {
        size_t at = rest.find("\\n");
        if (at == std::string::npos)
            break;
        pieces.Append(TXString(rest.substr(0, at)));
        rest.erase(0, at + 2);
    }
    pieces.Append(TXString(rest));
    return pieces;
}

LWTXStringArray LWTXString::Split(const TXString& separator, bool ignoreCase, bool keepEmpty) const
{
    return SplitString(*this, separator, ignoreCase, keepEmpty);
}

ptrdiff_t LWTXString::FindLast(size_t start, const TXString& needle) const
{
    return ::FindLast(*this, start, needle);
}

bool LWTXString::IsDecimalNumber() const
{
    int separators = 0;
    for (char ch : bytes()) {
        if (ch == '.' || ch == ',') {
            if (++separators > 1)
                return false;
        } else if (ch < '0' || ch > '9') {
            return false;
        }
    }
    return true;
}

LWTXStringArray SplitString(const TXString& text, const TXString& separator, bool ignoreCase, bool keepEmpty)
{
    LWTXStringArray pieces;
    const size_t length = text.GetLength();
    if (separator.IsEmpty()) {
        if (length > 0)
            pieces.Append(text);
        return pieces;
    }
    size_t pos = 0;
    while (pos < length) {
        size_t at = ignoreCase ? text.Find(separator.view(), pos) : text.FindExact(separator.view(), pos);
        TXString piece = at == TXString::npos ? text.Mid(pos) : text.Mid(pos, at - pos);
        if (keepEmpty || !piece.IsEmpty())
            pieces.Append(piece);
        pos = at == TXString::npos ? length : at + separator.GetLength();
    }
    return pieces;
}

LWTXStringArray SplitAtAnyOf(TXString text, const TXString& separators)
{
    LWTXStringArray pieces;
    while (!text.IsEmpty()) {
        size_t at = text.bytes().find_first_of(separators.bytes());
        TXString piece = at == std::string::npos ? text : text.Left(at);
        text = at == std::string::npos ? TXString() : text.Mid(at + 1);
        if (!piece.IsEmpty())
            pieces.Append(piece);
    }
    return pieces;
}

TXStringArray SplitLines(const TXString& text, bool keepEmpty)
{
    TXStringArray pieces;
    const std::string& s = text.bytes();
    size_t pos = 0;
    while (pos < s.size()) {
        size_t lf = s.find('\n', pos);
        size_t cr = s.find('\r', pos);
        size_t brk = std::min(lf, cr);
        std::string piece = s.substr(pos, brk == std::string::npos ? std::string::npos : brk - pos);
        if (keepEmpty || !piece.empty())
            pieces.Append(TXString(piece));
        if (brk == std::string::npos)
            break;
        pos = brk + 1;
        if (s[brk] == '\r' && pos < s.size() && s[pos] == '\n')
            ++pos;
    }
    return pieces;
}

ptrdiff_t FindLast(const TXString& text, size_t start, const TXString& needle)
{
    if (needle.IsEmpty())
        return -1;
    ptrdiff_t last = -1;
    size_t pos = start;
    while (pos <= text.GetLength()) {
        size_t at = text.FindExact(needle.view(), pos);
        if (at == TXString::npos)
            break;
        last = static_cast<ptrdiff_t>(at);
        pos = at + needle.GetLength();
    }
    return last;
}

TXString IntToText(long long value)
{
    return TXString::FromInt(value);
}

TXString RealToText(double value)
{
    char buffer[400];
    std::snprintf(buffer, sizeof(buffer), "%lf", value);
    return TXString(buffer);
}

TXString TextOrEmptyMark(const TXString& text)
{
    return text.IsEmpty() ? TXString("''") : text;
}

TXString AppendBackslash(const TXString& text)
{
    return text + "\\";
}

TXString LengthToDimensionText(double length)
{
    // Without a host formatter: the trimmed number followed by the document's unit mark.
    DocumentUnits units = Host().Units().GetDocumentUnits();
    LWTXString number;
    number.SetReal(length);
    return TXString(number) + units.unitMark;
}

TXString HostNumberText(double value)
{
    LWTXString number;
    number.SetReal(value);
    return number;
}
