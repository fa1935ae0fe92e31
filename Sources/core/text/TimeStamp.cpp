/*
 * Converts between UTC seconds and local calendar fields, and between those and text. Going to
 * local time adds the host's offset and splits the sum into days and a rest; going back does the
 * reverse and subtracts the offset. Calendar dates pass through a day count from 1970-01-01, which
 * may be negative. Parsing and formatting both use these two conversions, so they share the same
 * offset.
 */
#include "core/text/TimeStamp.h"

#include <chrono>

#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (any month value is normalised first).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // Carries whole years out of the month: month 13 becomes January of the next year, month 0
    // December of the year before.
    y += (m - 1) >= 0 ? (m - 1) / 12 : -((12 - m) / 12);
    m = ((m - 1) % 12 + 12) % 12 + 1;
    // Years are counted from March, so the leap day falls at the end of a year; January and
    // February belong to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years. For 1970-01-01 the era is 4 and doe is 135080, so
    // 584388 + 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years and 400-year eras.
void CivilFromDays(int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March as 0, so 10 and 11 are January and February, for which the next
    // line adds the year back.
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(yoe + era * 400 + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

int64_t FloorDiv(int64_t a, int64_t b)
{
    // Rounds down where plain division rounds towards zero. One second before 1970 gives day -1
    // and a rest of 86399, which is 23:59:59.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int64_t OffsetSeconds()
{
    return static_cast<int64_t>(Host().Environment().locale.utcOffsetMinutes) * 60;
}

// The decimal number at the start of a field (an empty field or no digits read 0).
int FieldValue(const TXString& field)
{
    return static_cast<int>(field.atoi());
}

}  // namespace

LocalDateTime ToLocalDateTime(int64_t seconds)
{
    int64_t local = seconds + OffsetSeconds();
    int64_t days = FloorDiv(local, 86400);
    int64_t rest = local - days * 86400;
    LocalDateTime fields;
    CivilFromDays(days, fields.year, fields.month, fields.day);
    fields.hour = static_cast<int>(rest / 3600);
    fields.minute = static_cast<int>(rest % 3600 / 60);
    fields.second = static_cast<int>(rest % 60);
    // days % 7 lies between -6 and 6, and adding 11 keeps it positive: day 0 gives 4, day -1 gives
    // 3.
    fields.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return fields;
}

int64_t FromLocalDateTime(const LocalDateTime& f)
{
    // Counting on from the first of the month lets a day beyond its end roll over: 30 February
    // 2011 becomes 2 March.
    int64_t days = DaysFromCivil(f.year, f.month, 1) + (f.day - 1);
    return days * 86400 + static_cast<int64_t>(f.hour) * 3600 + static_cast<int64_t>(f.minute) * 60 + f.second -
           OffsetSeconds();
}

int64_t CurrentTimeSeconds()
{
    auto now = Host().Environment().Now();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

void TimeStamp::ParseText(const TXString& text)
{
    const std::string& s = text.bytes();
    // Each separator is searched only after the one before it, so a missing one makes all that
    // follow missing too. Their fields then read 0: a date without a time means midnight, while a
    // missing month or day fails the range check.
    size_t dash1 = s.find('-');
    size_t dash2 = dash1 == std::string::npos ? std::string::npos : s.find('-', dash1 + 1);
    size_t blank = dash2 == std::string::npos ? std::string::npos : s.find(' ', dash2 + 1);
    size_t colon1 = blank == std::string::npos ? std::string::npos : s.find(':', blank + 1);
    size_t colon2 = colon1 == std::string::npos ? std::string::npos : s.find(':', colon1 + 1);
    size_t lastColon = s.rfind(':');
    auto part = [&](size_t from, size_t to) {
        if (from == std::string::npos)
            return TXString();
        return TXString(s.substr(from, to == std::string::npos ? std::string::npos : to - from));
    };
    LocalDateTime f;
    f.year = FieldValue(part(0, dash1));
    f.month = FieldValue(dash1 == std::string::npos ? TXString() : part(dash1 + 1, dash2));
    f.day = FieldValue(dash2 == std::string::npos ? TXString() : part(dash2 + 1, blank));
    f.hour = FieldValue(blank == std::string::npos ? TXString() : part(blank + 1, colon1));
    f.minute = FieldValue(colon1 == std::string::npos ? TXString() : part(colon1 + 1, colon2));
    f.second = FieldValue(lastColon == std::string::npos ? TXString() : part(lastColon + 1, std::string::npos));
    if (f.year < 1900 || f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31 || f.hour < 0 || f.hour > 23 ||
        f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59)
        throw Failure("date-time field out of range");
    // Reached only when all fields pass, so a failed parse leaves the previous time in place.
    fTime = FromLocalDateTime(f);
}

TXString TimeStamp::ToText() const
{
    LocalDateTime f = ToLocalDateTime(fTime);
    return TXString::Formatted("%d-%d-%d %d:%d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
}
