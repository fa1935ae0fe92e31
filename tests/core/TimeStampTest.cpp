// Time stamps, dates and locale texts over a fixed clock and UTC offset.

#include <gtest/gtest.h>

#include "HostFixture.h"
#include "core/text/LocaleTexts.h"
#include "core/text/TimeStamp.h"

namespace {

class TimeStampTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        env().locale.utcOffsetMinutes = 60;
        // 2012-03-07 08:05:03 UTC, 09:05:03 local.
        env().clock = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1331107503)); };
    }
};

TEST_F(TimeStampTest, TextRoundTripAndStepping)
{
    TimeStamp stamp(TXString("2012-01-01 0:0:00"));
    stamp.Decrement();
    EXPECT_EQ(stamp.ToText().bytes(), "2011-12-31 23:59:59");
    stamp.Increment();
    EXPECT_EQ(stamp.ToText().bytes(), "2012-1-1 0:0:00");
    EXPECT_EQ(TimeStamp(TXString("2012-03-07 10:30:00")).ToText().bytes(), "2012-3-7 10:30:00");
    EXPECT_EQ(TimeStamp(TXString("2012-03-07 10:05:07")).ToText().bytes(), "2012-3-7 10:5:07");
    // The held time is UTC: local 1970-01-01 01:00 is second 0.
    EXPECT_EQ(TimeStamp(TXString("1970-01-01 01:00:00")).GetTime(), 0);
    // A day past the month's end rolls over.
    EXPECT_EQ(TimeStamp(TXString("2012-02-30 12:00:00")).ToText().bytes(), "2012-3-1 12:0:00");
}

// Seconds to the local calendar and back across the calendar's turns: leap days of the four-year, century
// and four-century rules, the days either side of them, a time before 1970, and the weekday of each.
TEST_F(TimeStampTest, CalendarDaysAcrossLeapYearsAndCenturies)
{
    const struct {
        int64_t seconds;
        const char* text;  // local time, UTC + 1 h
        int weekday;
    } cases[] = {
        {-2203894800, "1900-3-1 0:0:00", 4},      {-3601, "1969-12-31 23:59:59", 3},
        {951802200, "2000-2-29 6:30:00", 2},      {1078056000, "2004-2-29 13:0:00", 0},
        {1078095600, "2004-3-1 0:0:00", 1},       {4107535200, "2100-2-28 23:0:00", 0},
        {4107542523, "2100-3-1 1:2:03", 1},       {13574602800, "2400-2-29 12:0:00", 2},
        {13600998000, "2400-12-31 0:0:00", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeStamp(c.seconds).ToText().bytes(), c.text);
        EXPECT_EQ(ToLocalDateTime(c.seconds).weekday, c.weekday);
        EXPECT_EQ(TimeStamp(TXString(c.text)).GetTime(), c.seconds);
    }
}

TEST_F(TimeStampTest, FieldsOutOfRangeFail)
{
    for (const char* bad : {"1899-01-01 0:0:00", "2012-13-01 0:0:00", "2012-1-32 0:0:00", "2012-1-1 24:0:00",
                            "2012-1-1 0:60:00", "", "garbage", "2012-1- 10:5:00", "2012-- 10:5:00"})
        EXPECT_THROW(TimeStamp(TXString(bad)), TimeStamp::Failure) << bad;
}

TEST_F(TimeStampTest, TodayInTheUserFormats)
{
    EXPECT_EQ(ShortDateText().bytes(), "07.03.2012");
    EXPECT_EQ(LongDateText().bytes(), "Mittwoch, 7. M\xE4rz 2012");
    EXPECT_EQ(IsoDateText().bytes(), "2012-03-07");
    EXPECT_EQ(TimeText().bytes(), "09:05:03");
    EXPECT_EQ(CurrentTimeText().bytes(), "1331107503");
    EXPECT_EQ(CurrentMilliseconds(), 1331107503000LL + 11644473600000LL);
    EXPECT_EQ(FormatDateTimePicture(0, "h:mm tt 'at' yy").bytes(), "1:00 AM at 70");
}

TEST_F(TimeStampTest, StoredDates)
{
    int y, m, d;
    EXPECT_TRUE(ParseDate("2012-02-30", y, m, d));
    EXPECT_EQ(DateToShortDateText("2012-02-30").bytes(), "01.03.2012");
    EXPECT_TRUE(ParseDate("20120305", y, m, d));
    EXPECT_EQ(m, 3);
    EXPECT_FALSE(ParseDate("2012-3-5", y, m, d));
    EXPECT_EQ(m, -3);
    EXPECT_FALSE(ParseDate("12-3-5", y, m, d));
    EXPECT_EQ(DateToShortDateText("").bytes(), "");
}

// Each picture letter by its run: one letter the number as it is, two padded to two digits, three and four
// the short and long names of the user's locale (the year: two letters its last two digits).
TEST_F(TimeStampTest, PictureLettersByTheirRun)
{
    const int64_t at = TimeStamp(TXString("2012-3-7 9:5:03")).GetTime();
    const struct {
        const char* picture;
        const char* text;
    } cases[] = {
        {"d|dd|ddd|dddd", "7|07|Mi|Mittwoch"}, {"M|MM|MMM|MMMM", "3|03|M\xE4r|M\xE4rz"},
        {"y|yy|yyy|yyyy", "12|12|2012|2012"},  {"H|HH|m|mm|s|ss", "9|09|5|05|3|03"},
        {"t|tt|h|hh", "A|AM|9|09"},            {"yyyy-MM-dd HH:mm:ss", "2012-03-07 09:05:03"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, FormatDateTimePicture(at, c.picture).bytes()) << c.picture;
    // A year of one digit after its century: one letter unpadded, two padded.
    const int64_t early = TimeStamp(TXString("2007-3-7 9:5:03")).GetTime();
    EXPECT_EQ("7|07|2007", FormatDateTimePicture(early, "y|yy|yyyy").bytes());
}

// The twelve-hour clock: midnight and noon are 12, the hours after noon count from 1 again.
TEST_F(TimeStampTest, TwelveHourClockPictures)
{
    const struct {
        int hour;
        const char* text;
    } cases[] = {{0, "12 12 AM A 00"}, {1, "1 01 AM A 01"}, {9, "9 09 AM A 09"}, {11, "11 11 AM A 11"},
                 {12, "12 12 PM P 12"}, {13, "1 01 PM P 13"}, {23, "11 11 PM P 23"}};
    for (const auto& c : cases) {
        LocalDateTime f;
        f.year = 2012;
        f.month = 3;
        f.day = 7;
        f.hour = c.hour;
        EXPECT_EQ(FormatDateTimePicture(FromLocalDateTime(f), "h hh tt t HH").bytes(), c.text) << c.hour;
    }
}

// A stored date is read only within its fields' bounds, each bound itself a date.
TEST_F(TimeStampTest, StoredDatesWithinTheirBounds)
{
    const struct {
        const char* text;
        bool read;
    } cases[] = {{"1900-01-01", true},  {"1899-12-31", false}, {"2012-01-01", true}, {"2012-01-00", false},
                 {"2012-12-31", true},  {"2012-12-32", false}, {"2012-00-10", false}, {"2012-13-10", false},
                 {"19000101", true},    {"20121231", true},    {"20120100", false}};
    for (const auto& c : cases) {
        int y, m, d;
        EXPECT_EQ(ParseDate(c.text, y, m, d), c.read) << c.text;
    }
}

TEST_F(TimeStampTest, CurrencyAndNumbers)
{
    env().locale.currencySymbol = "\x80";
    env().locale.decimalSeparator = ',';
    env().locale.thousandsSeparator = '.';
    TXString prefix, suffix;
    for (int code : {0, 1, 2, 3}) {
        env().locale.currencyPositiveFormat = code;
        CurrencyAffixes(prefix, suffix);
        const char* expectPrefix[] = {"\x80", "", "\x80 ", ""};
        const char* expectSuffix[] = {"", "\x80", "", " \x80"};
        EXPECT_EQ(prefix.bytes(), expectPrefix[code]);
        EXPECT_EQ(suffix.bytes(), expectSuffix[code]);
    }
    EXPECT_EQ(CurrencyText(1234.567).bytes(), "1.234,57 \x80");
    EXPECT_EQ(CurrencyText(1000000).bytes(), "");
    EXPECT_EQ(NumberText(-1234.5).bytes(), "-1.234,50");
    EXPECT_EQ(DecimalSeparator(), ',');
    env().locale.decimalSeparator = '\0';
    EXPECT_EQ(DecimalSeparator(), '.');
}

TEST_F(TimeStampTest, StopWatchCountsWholeSeconds)
{
    using namespace std::chrono;
    env().clock = [] { return system_clock::time_point(milliseconds(10900)); };
    StopWatchStart();
    env().clock = [] { return system_clock::time_point(milliseconds(11100)); };
    EXPECT_EQ(StopWatchReport(), 1.0);
}

TEST_F(TimeStampTest, UserNames)
{
    env().userDomain = "OFFICE";
    env().userName = "anna";
    EXPECT_EQ(UserName().bytes(), "OFFICE\\anna");
    // A name of the domain and the user longer than 511 characters keeps its first 511.
    env().userName = std::string(600, 'n');
    EXPECT_EQ(UserName().bytes(), "OFFICE\\" + std::string(504, 'n'));
    env().userDomain = "";
    env().userName = std::string(511, 'n');
    EXPECT_EQ(UserName().bytes(), std::string(511, 'n'));
    env().userName = "";
    host().application().serialNumber = "SN-7";
    EXPECT_EQ(UserName().bytes(), "SN-7");
}

}  // namespace
