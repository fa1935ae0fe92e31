#pragma once

#include <string>
#include <string_view>
// In-place conversion of the German letters and a few signs between Windows-1252 and Mac OS Roman.
// Each byte up to the zero byte is looked up once (no chains); bytes outside the table stay.

// Windows to Mac: a/o/u umlauts, sharp s, A/O/U umlauts, degree sign, o/O with stroke. Answers 0.
int ConvertBytesToMacCharset(char* text);
// Mac to Windows: the umlauts, sharp s and the degree sign (the letters with stroke stay). Answers 0.
int ConvertBytesToWindowsCharset(char* text);
// The text up to its zero byte copied into out and converted as ConvertBytesToMacCharset does, with the
// byte `what` read as `with` before it is converted: one pass where a copy, a replace and a conversion
// would take three.
void CopyBytesToMacCharset(std::string_view text, std::string& out, char what, char with);
