#include "sdk/TXString.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace {

bool EqualFolded(const char* a, const char* b, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (FoldAZ(a[i]) != FoldAZ(b[i]))
            return false;
    return true;
}

}  // namespace

bool TXString::EqualNoCase(std::string_view other) const
{
    return fBytes.size() == other.size() && EqualFolded(fBytes.data(), other.data(), other.size());
}

int TXString::CompareNoCase(std::string_view other) const
{
    const size_t n = std::min(fBytes.size(), other.size());
    for (size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(FoldAZ(fBytes[i]));
        const auto b = static_cast<unsigned char>(FoldAZ(other[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    return fBytes.size() == other.size() ? 0 : (fBytes.size() < other.size() ? -1 : 1);
}

int TXString::CompareExact(std::string_view other) const
{
    const int r = std::string_view(fBytes).compare(other);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

size_t TXString::Find(std::string_view what, size_t from) const
{
    if (what.size() > fBytes.size())
        return npos;
    for (size_t i = from; i + what.size() <= fBytes.size(); ++i)
        if (EqualFolded(fBytes.data() + i, what.data(), what.size()))
            return i;
    return npos;
}

size_t TXString::Find(char ch, size_t from) const
{
    return Find(std::string_view(&ch, 1), from);
}

size_t TXString::ReverseFind(std::string_view what) const
{
    if (what.size() > fBytes.size())
        return npos;
    for (size_t i = fBytes.size() - what.size() + 1; i-- > 0;)
        if (EqualFolded(fBytes.data() + i, what.data(), what.size()))
            return i;
    return npos;
}

size_t TXString::ReverseFind(char ch) const
{
    return ReverseFind(std::string_view(&ch, 1));
}

size_t TXString::FindExact(std::string_view what, size_t from) const
{
    return fBytes.find(what, from);
}

size_t TXString::ReverseFindExact(std::string_view what) const
{
    return fBytes.rfind(what);
}

bool TXString::BeginsWith(std::string_view prefix) const
{
    return prefix.size() <= fBytes.size() && EqualFolded(fBytes.data(), prefix.data(), prefix.size());
}

bool TXString::EndsWith(std::string_view suffix) const
{
    return suffix.size() <= fBytes.size() &&
           EqualFolded(fBytes.data() + fBytes.size() - suffix.size(), suffix.data(), suffix.size());
}

TXString TXString::Right(size_t count) const
{
    if (count >= fBytes.size())
        return *this;
    return fBytes.substr(fBytes.size() - count);
}

TXString TXString::Mid(size_t from, size_t count) const
{
    if (from >= fBytes.size())
        return TXString();
    return fBytes.substr(from, count);
}

TXString& TXString::Insert(size_t at, std::string_view what)
{
    fBytes.insert(std::min(at, fBytes.size()), what);
    return *this;
}

TXString& TXString::Delete(size_t at, size_t count)
{
    if (at < fBytes.size())
        fBytes.erase(at, count);
    return *this;
}

size_t TXString::Replace(std::string_view what, std::string_view with)
{
    if (what.empty())
        return 0;
    size_t count = 0;
    for (size_t at = Find(what); at != npos; at = Find(what, at + with.size())) {
        fBytes.replace(at, what.size(), with);
        ++count;
    }
    return count;
}

size_t TXString::ReplaceExact(std::string_view what, std::string_view with)
{
    if (what.empty())
        return 0;
    size_t count = 0;
    for (size_t at = fBytes.find(what); at != npos; at = fBytes.find(what, at + with.size())) {
        fBytes.replace(at, what.size(), with);
        ++count;
    }
    return count;
}

size_t TXString::ReplaceChar(char what, char with)
{
    size_t count = 0;
    for (char& ch : fBytes)
        if (ch == what) {
            ch = with;
            ++count;
        }
    return count;
}

TXString& TXString::TrimLeft(std::string_view chars)
{
    const size_t first = fBytes.find_first_not_of(chars);
    fBytes.erase(0, first == npos ? fBytes.size() : first);
    return *this;
}

TXString& TXString::TrimRight(std::string_view chars)
{
    const size_t last = fBytes.find_last_not_of(chars);
    fBytes.erase(last == npos ? 0 : last + 1);
    return *this;
}

TXString& TXString::MakeUpper()
{
    for (char& ch : fBytes)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return *this;
}

TXString& TXString::MakeLower()
{
    for (char& ch : fBytes)
        ch = FoldAZ(ch);
    return *this;
}

TXString& TXString::operator<<(int value) { return *this += FromInt(value); }
TXString& TXString::operator<<(long value) { return *this += FromInt(value); }
TXString& TXString::operator<<(long long value) { return *this += FromInt(value); }
TXString& TXString::operator<<(unsigned value) { return *this += FromUInt(value); }
TXString& TXString::operator<<(unsigned long value) { return *this += FromUInt(value); }
TXString& TXString::operator<<(unsigned long long value) { return *this += FromUInt(value); }
TXString& TXString::operator<<(double value) { return *this += FromDouble(value); }

TXString TXString::FromInt(long long value)
{
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return TXString(buf, static_cast<size_t>(res.ptr - buf));
}

TXString TXString::FromUInt(unsigned long long value)
{
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return TXString(buf, static_cast<size_t>(res.ptr - buf));
}

TXString TXString::FromDouble(double value, int precision)
{
    char buf[400];
    std::to_chars_result res = precision < 0
        ? std::to_chars(buf, buf + sizeof buf, value)
        : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
    if (res.ec != std::errc())
        return TXString();
    return TXString(buf, static_cast<size_t>(res.ptr - buf));
}

namespace {

// printf follows LC_NUMERIC; number texts must not, so formatting runs under the C locale of this thread.
class CNumericScope {
public:
    CNumericScope()
    {
        static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        if (cLocale)
            fPrevious = ::uselocale(cLocale);
    }
    ~CNumericScope()
    {
        if (fPrevious)
            ::uselocale(fPrevious);
    }
    CNumericScope(const CNumericScope&) = delete;
    CNumericScope& operator=(const CNumericScope&) = delete;

private:
    locale_t fPrevious = static_cast<locale_t>(0);
};

}  // namespace

TXString TXString::Formatted(const char* format, ...)
{
    CNumericScope cNumbers;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // Most texts fit the stack buffer: one formatting pass instead of measuring first.
    char small[256];
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    std::string out;
    if (n > 0 && static_cast<size_t>(n) < sizeof small) {
        out.assign(small, static_cast<size_t>(n));
    } else if (n > 0) {
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<size_t>(n));
    }
    va_end(args);
    return TXString(std::move(out));
}

namespace {

const char* SkipSpace(const char* p, const char* end)
{
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n'))
        ++p;
    return p;
}

// Skips white space and one "+"; a "+" followed by "-" is no number, so the sign is left for
// from_chars to reject.
const char* SkipSpaceAndPlus(const char* p, const char* end)
{
    p = SkipSpace(p, end);
    if (p < end && *p == '+' && (p + 1 == end || p[1] != '-'))
        ++p;
    return p;
}

}  // namespace

bool TXString::ToInt(long long& value) const
{
    const char* end = fBytes.data() + fBytes.size();
    const char* p = SkipSpaceAndPlus(fBytes.data(), end);
    long long v = 0;
    auto res = std::from_chars(p, end, v);
    if (res.ec != std::errc() || SkipSpace(res.ptr, end) != end)
        return false;
    value = v;
    return true;
}

bool TXString::ToDouble(double& value) const
{
    const char* end = fBytes.data() + fBytes.size();
    const char* p = SkipSpaceAndPlus(fBytes.data(), end);
    double v = 0;
    auto res = std::from_chars(p, end, v);
    if (res.ec != std::errc() || SkipSpace(res.ptr, end) != end)
        return false;
    value = v;
    return true;
}

namespace {

// The C conversions read every form they know (hex, inf, nan, overflow to the largest value) but follow
// LC_NUMERIC; texts must be read with the C rules whatever the process locale.
locale_t CNumericLocale()
{
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return cLocale;
}

}  // namespace

long long TXString::atoi() const
{
    const locale_t c = CNumericLocale();
    return c ? ::strtoll_l(fBytes.c_str(), nullptr, 10, c) : std::strtoll(fBytes.c_str(), nullptr, 10);
}

double TXString::atof() const
{
    const locale_t c = CNumericLocale();
    return c ? ::strtod_l(fBytes.c_str(), nullptr, c) : std::strtod(fBytes.c_str(), nullptr);
}
