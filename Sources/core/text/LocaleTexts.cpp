#include "core/text/LocaleTexts.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/settings/HostInformation.h"
#include "core/text/ResourceStrings.h"
#include "core/text/TimeStamp.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"

namespace {

const LocaleProfile& Locale()
{
    return Host().Environment().locale;
}

// Digits of a number text with grouping and the locale's separators; empty for an exponent form.
TXString LocaleNumber(double value, int digits)
{
    char g[64];
    std::snprintf(g, sizeof(g), "%g", value);
    std::string general = g;
    if (general.find_first_of("eEni") != std::string::npos)
        return TXString();
    double parsed = TXString(general).atof();
    char fixed[400];
    std::snprintf(fixed, sizeof(fixed), "%.*f", digits < 0 ? 0 : digits, std::fabs(parsed));
    std::string text = fixed;
    size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    std::string grouped;
    const char thousands = Locale().thousandsSeparator;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0 && thousands)
            grouped += thousands;
        grouped += whole[i];
    }
    if (!fraction.empty()) {
        grouped += DecimalSeparator();
        grouped += fraction;
    }
    return TXString(grouped);
}

TXString Pad2(int value)
{
    return TXString::Formatted("%02d", value);
}

}  // namespace

TXString FormatDateTimePicture(int64_t seconds, const TXString& picture)
{
    const LocalDateTime f = ToLocalDateTime(seconds);
    const LocaleProfile& locale = Locale();
    const std::string& p = picture.bytes();
    TXString out;
    size_t i = 0;
    while (i < p.size()) {
        char ch = p[i];
        if (ch == '\'') {
            size_t end = p.find('\'', i + 1);
            out += TXString(p.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1));
            i = end == std::string::npos ? p.size() : end + 1;
            continue;
        }
        size_t run = 1;
        while (i + run < p.size() && p[i + run] == ch)
            ++run;
        switch (ch) {
        case 'd':
            if (run == 1) out << f.day;
            else if (run == 2) out += Pad2(f.day);
            else if (run == 3) out += locale.dayNames[static_cast<size_t>(f.weekday)].Left(2);
            else out += locale.dayNames[static_cast<size_t>(f.weekday)];
            break;
        case 'M':
            if (run == 1) out << f.month;
            else if (run == 2) out += Pad2(f.month);
            else if (run == 3) out += locale.monthNames[static_cast<size_t>(f.month - 1)].Left(3);
            else out += locale.monthNames[static_cast<size_t>(f.month - 1)];
            break;
        case 'y':
            if (run <= 2) out += run == 1 ? TXString::FromInt(f.year % 100) : Pad2(f.year % 100);
            else out += TXString::Formatted("%04d", f.year);
            break;
        case 'h': {
            int h12 = f.hour % 12 == 0 ? 12 : f.hour % 12;
            out += run == 1 ? TXString::FromInt(h12) : Pad2(h12);
            break;
        }
        case 'H': out += run == 1 ? TXString::FromInt(f.hour) : Pad2(f.hour); break;
        case 'm': out += run == 1 ? TXString::FromInt(f.minute) : Pad2(f.minute); break;
        case 's': out += run == 1 ? TXString::FromInt(f.second) : Pad2(f.second); break;
        case 't': out += run == 1 ? TXString(f.hour < 12 ? "A" : "P") : TXString(f.hour < 12 ? "AM" : "PM"); break;
        default: out += TXString(run, ch); break;
        }
        i += run;
    }
    return out;
}

TXString CurrentTimeText()
{
    uint32_t low = static_cast<uint32_t>(CurrentTimeSeconds() & 0xFFFFFFFF);
    return TXString::Formatted("%lu", static_cast<unsigned long>(low));
}

int64_t CurrentMilliseconds()
{
    auto now = Host().Environment().Now();
    int64_t unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return unixMs + 11644473600000LL;
}

uint32_t GetUserDefaultLCID() { return Locale().userDefaultLocale; }

TXString ShortDateText() { return FormatDateTimePicture(CurrentTimeSeconds(), Locale().shortDatePattern); }
TXString LongDateText() { return FormatDateTimePicture(CurrentTimeSeconds(), Locale().longDatePattern); }
TXString IsoDateText() { return FormatDateTimePicture(CurrentTimeSeconds(), "yyyy-MM-dd"); }
TXString TimeText() { return FormatDateTimePicture(CurrentTimeSeconds(), Locale().timePattern); }

bool ParseDate(const TXString& text, int& year, int& month, int& day)
{
    year = month = day = 0;
    if (text.GetLength() == 10) {
        year = static_cast<int>(text.Mid(0, 4).atoi());
        month = static_cast<int>(text.Mid(5, 2).atoi());
        day = static_cast<int>(text.Right(2).atoi());
    } else if (text.GetLength() == 8) {
        year = static_cast<int>(text.Mid(0, 4).atoi());
        month = static_cast<int>(text.Mid(4, 2).atoi());
        day = static_cast<int>(text.Right(2).atoi());
    }
    return year >= 1900 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

TXString DateToShortDateText(const TXString& dateText)
{
    int year, month, day;
    if (dateText.IsEmpty() || !ParseDate(dateText, year, month, day))
        return TXString();
    LocalDateTime f;
    f.year = year;
    f.month = month;
    f.day = day;
    return FormatDateTimePicture(FromLocalDateTime(f), Locale().shortDatePattern);
}

void CurrencyAffixes(TXString& prefix, TXString& suffix)
{
    TXString symbol = Locale().currencySymbol.Left(9);
    int code = Locale().currencyPositiveFormat;
    TXString separator = code > 1 ? TXString(" ") : TXString();
    prefix.Clear();
    suffix.Clear();
    if (code == 0 || code == 2)
        prefix = symbol + separator;
    else
        suffix = separator + symbol;
}

void CurrencyAffixesForDisplay(TXString& prefix, TXString& suffix)
{
    CurrencyAffixes(prefix, suffix);
    ToDialogText(prefix);
    ToDialogText(suffix);
}

TXString CurrencyText(double value)
{
    TXString number = LocaleNumber(value, Locale().currencyDigits);
    if (number.IsEmpty())
        return number;
    TXString prefix, suffix;
    CurrencyAffixes(prefix, suffix);
    TXString text = (value < 0 ? TXString("-") : TXString()) + prefix + number + suffix;
    // The system formats into 30 bytes: a longer text fails.
    return text.GetLength() > 29 ? TXString() : text;
}

TXString CurrencyTextForDisplay(double value)
{
    TXString text = CurrencyText(value);
    ToDialogText(text);
    return text;
}

TXString NumberText(double value)
{
    TXString number = LocaleNumber(value, Locale().numberDigits);
    if (number.IsEmpty())
        return number;
    TXString text = (value < 0 ? TXString("-") : TXString()) + number;
    return text.GetLength() > 29 ? TXString() : text;
}

char DecimalSeparator()
{
    char separator = Locale().decimalSeparator;
    return separator ? separator : '.';
}

TXString WindowsUserName()
{
    const HostEnvironment& env = Host().Environment();
    if (env.userName.IsEmpty())
        return TXString();
    TXString name = env.userDomain.IsEmpty() ? env.userName : env.userDomain + "\\" + env.userName;
    name.Truncate(511);
    return name;
}

TXString UserName()
{
    TXString name = WindowsUserName();
    return name.IsEmpty() ? GetHostSerialNumber() : name;
}

namespace {
int64_t gStopWatchSeconds = 0;
int64_t gStopWatchMilliseconds = 0;
}  // namespace

ScopedStopWatch::ScopedStopWatch(const TXString& label) : fStart(CurrentTimeSeconds()), fLabel(label) {}

ScopedStopWatch::~ScopedStopWatch()
{
    // The measured line goes nowhere: timing changes nothing a user or a file can see.
    (void)(CurrentTimeSeconds() - fStart);
}

void StopWatchStart()
{
    gStopWatchSeconds = CurrentTimeSeconds();
    gStopWatchMilliseconds = CurrentMilliseconds();
}

double StopWatchReport()
{
    // The milliseconds line goes nowhere; the answer is the difference of the whole-second clock readings.
    (void)(CurrentMilliseconds() - gStopWatchMilliseconds);
    return static_cast<double>(CurrentTimeSeconds() - gStopWatchSeconds);
}
