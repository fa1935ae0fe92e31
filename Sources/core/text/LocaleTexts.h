#pragma once
// Today's date and time in the user's formats, stored dates, currency and number texts, the decimal
// separator, the user's name and the stop watches. Everything reads the host environment's locale
// profile and clock.

#include <cstdint>

#include "sdk/TXString.h"

// The user default locale identifier (primary language | sublanguage << 10).
uint32_t GetUserDefaultLCID();

// Seconds since 1970 as an unsigned decimal of the low 32 bits.
TXString CurrentTimeText();
// Milliseconds since 1601-01-01 UTC.
int64_t CurrentMilliseconds();
TXString ShortDateText();
TXString LongDateText();
// "yyyy-MM-dd".
TXString IsoDateText();
TXString TimeText();
// Formats a local time with a Windows date or time picture (d dd ddd dddd M MM MMM MMMM yy yyyy
// h hh H HH m mm s ss t tt, quoted texts kept).
TXString FormatDateTimePicture(int64_t seconds, const TXString& picture);

// "yyyy-mm-dd" (10 characters) or "yyyymmdd" (8); true for year >= 1900, month 1-12, day 1-31.
bool ParseDate(const TXString& text, int& year, int& month, int& day);
TXString DateToShortDateText(const TXString& dateText);

void CurrencyAffixes(TXString& prefix, TXString& suffix);
void CurrencyAffixesForDisplay(TXString& prefix, TXString& suffix);
// "%g" of the value in the user's currency format (29 characters at most); empty when it cannot be
// formatted (an exponent form).
TXString CurrencyText(double value);
TXString CurrencyTextForDisplay(double value);
TXString NumberText(double value);
char DecimalSeparator();
// domain\user; empty when unknown.
TXString WindowsUserName();
// WindowsUserName, or the host's serial number.
TXString UserName();

// Timing helpers; their lines go nowhere.
class ScopedStopWatch {
public:
    explicit ScopedStopWatch(const TXString& label);
    ~ScopedStopWatch();

private:
    int64_t fStart;
    TXString fLabel;
};
void StopWatchStart();
double StopWatchReport();
