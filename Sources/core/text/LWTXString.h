#pragma once
// String utilities over TXString: LWTXString adds searches, prefix and suffix handling, number texts and
// splitting; free functions split, search and format texts.

#include <cstddef>

#include "core/text/LWTXStringArray.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class LWTXString : public TXString {
public:
    LWTXString() = default;
    LWTXString(const TXString& text) : TXString(text) {}
    LWTXString(const char* text) : TXString(text) {}
    virtual ~LWTXString() = default;
    LWTXString(const LWTXString&) = default;
    LWTXString& operator=(const LWTXString&) = default;

    using TXString::Find;
    // Position in the whole text or -1; an empty needle is found at start.
    ptrdiff_t Find(size_t start, const char* needle, bool ignoreCase) const;
    bool Contains(const TXString& needle) const;
    bool StartsWith(const TXString& prefix) const;
    bool EndsWith(const TXString& suffix) const;
    void RemovePrefix(const TXString& prefix);
    void RemoveSuffix(const TXString& suffix);
    // "%f" with trailing zeros (and a trailing separator) removed; answers the new length.
    size_t SetReal(double value);
    LWTXStringArray SplitEscapedLines() const;
    LWTXStringArray Split(const TXString& separator, bool ignoreCase, bool keepEmpty) const;
    ptrdiff_t FindLast(size_t start, const TXString& needle) const;
    // Only digits, "." and "," with at most one "." or ","; the empty text counts.
    bool IsDecimalNumber() const;
};

LWTXStringArray SplitString(const TXString& text, const TXString& separator, bool ignoreCase, bool keepEmpty);
LWTXStringArray SplitAtAnyOf(TXString text, const TXString& separators);
TXStringArray SplitLines(const TXString& text, bool keepEmpty);
ptrdiff_t FindLast(const TXString& text, size_t start, const TXString& needle);
TXString IntToText(long long value);
TXString RealToText(double value);
TXString TextOrEmptyMark(const TXString& text);
TXString AppendBackslash(const TXString& text);
// The host's dimension text of a length in document units.
TXString LengthToDimensionText(double length);
TXString HostNumberText(double value);
