#pragma once
// Number formats that templates give as C formats (line numbers, program numbers). A template is
// outside text: only a format with exactly one whole-number conversion ever reaches printf.

#include "sdk/TXString.h"

// Exactly one conversion: "%", flags of "-+ #0", a width and a precision of at most three digits each,
// an optional "h" or "l", and one of d i u o x X; every other "%" is part of a "%%".
bool IsWholeNumberFormat(const TXString& format);
// The value through the format; the decimal text when the format is empty or not a whole-number one.
TXString FormatWholeNumber(const TXString& format, long value);
