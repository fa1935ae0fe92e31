/*
 * Checks that a printf format holds exactly one whole-number conversion, and prints a number with
 * it. Both public functions share one check, which also reports the length modifier so that
 * snprintf gets an argument of the type the format expects. An empty or refused format gives the
 * plain decimal number.
 */
#include "LWNCBoards/programs/NCNumberFormat.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

enum class Length { kNone, kShort, kLong };

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Up to three digits; false for more.
bool SkipDigits(const std::string& text, size_t& i)
{
    size_t count = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++count;
    }
    return count <= 3;
}

// length is meaningful only when this answers true. "%%" is literal text, so "100%% %04d" passes
// with one conversion, while "%d-%d" fails because printf would read a second argument nobody
// passes.
bool Check(const std::string& text, Length& length)
{
    int conversions = 0;
    length = Length::kNone;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        ++i;
        if (i < text.size() && text[i] == '%')
            continue;
        while (i < text.size() && std::strchr("-+ #0", text[i]) && text[i] != '\0')
            ++i;
        if (!SkipDigits(text, i))
            return false;
        if (i < text.size() && text[i] == '.') {
            ++i;
            if (!SkipDigits(text, i))
                return false;
        }
        // At most one modifier letter is taken: in "%lld" the second l then fails as a conversion
        // letter.
        if (i < text.size() && (text[i] == 'h' || text[i] == 'l')) {
            length = text[i] == 'h' ? Length::kShort : Length::kLong;
            ++i;
        }
        // strchr also matches its terminating NUL, hence the separate test.
        if (i >= text.size() || !std::strchr("diuoxX", text[i]) || text[i] == '\0')
            return false;
        ++conversions;
    }
    // A NUL inside the text would end the format early for printf.
    return conversions == 1 && text.find('\0') == std::string::npos;
}

}  // namespace

bool IsWholeNumberFormat(const TXString& format)
{
    Length length;
    return Check(format.bytes(), length);
}

TXString FormatWholeNumber(const TXString& format, long value)
{
    Length length;
    if (format.IsEmpty() || !Check(format.bytes(), length))
        return TXString::FromInt(value);
    char buffer[64];
    const char* f = format.c_str();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    auto print = [&](char* out, size_t size) {
        switch (length) {
        case Length::kShort: return std::snprintf(out, size, f, static_cast<int>(static_cast<short>(value)));
        case Length::kLong: return std::snprintf(out, size, f, value);
        default: return std::snprintf(out, size, f, static_cast<int>(value));
        }
    };
#pragma GCC diagnostic pop
    const int needed = print(buffer, sizeof buffer);
    if (needed < 0)
        return TXString::FromInt(value);
    if (static_cast<size_t>(needed) < sizeof buffer)
        return TXString(buffer, static_cast<size_t>(needed));
    // snprintf needs room for its closing NUL, which the resize drops again; "%0100d" with 7 comes
    // here with needed at 100.
    std::string text(static_cast<size_t>(needed) + 1, '\0');
    print(text.data(), text.size());
    text.resize(static_cast<size_t>(needed));
    return TXString(std::move(text));
}
