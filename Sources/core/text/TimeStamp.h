#pragma once
// A point in time as seconds since 1970-01-01 00:00 UTC, read and written as "y-m-d h:m:ss" in local
// time (the host environment's UTC offset).

#include <cstdint>
#include <stdexcept>

#include "sdk/TXString.h"

// Calendar fields of local time.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int weekday = 4;  // 0 Sunday
};

// Local time: the environment's UTC offset, never the process time zone.
LocalDateTime ToLocalDateTime(int64_t seconds);
// Fields out of their ranges roll over as the C library's conversion does.
int64_t FromLocalDateTime(const LocalDateTime& fields);
// The current time of the host environment's clock, in seconds.
int64_t CurrentTimeSeconds();

class TimeStamp {
public:
    // Thrown for a field out of range.
    class Failure : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    TimeStamp() = default;
    explicit TimeStamp(int64_t seconds) : fTime(seconds) {}
    // Throws Failure when a field breaks its range (year >= 1900, month 1-12, day 1-31, hour 0-23,
    // minute and second 0-59).
    explicit TimeStamp(const TXString& dateTimeText) { ParseText(dateTimeText); }
    virtual ~TimeStamp() = default;

    void ParseText(const TXString& dateTimeText);
    void Decrement() { --fTime; }
    void Increment() { ++fTime; }
    // "2012-3-7 9:5:03": only the second has two digits.
    TXString ToText() const;
    int64_t GetTime() const { return fTime; }

private:
    int64_t fTime = 0;
};
