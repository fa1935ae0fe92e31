#pragma once
// In-place conversion of the German letters and a few signs between Windows-1252 and Mac OS Roman.
// Each byte up to the zero byte is looked up once (no chains); bytes outside the table stay.

// Windows to Mac: a/o/u umlauts, sharp s, A/O/U umlauts, degree sign, o/O with stroke. Answers 0.
int ConvertBytesToMacCharset(char* text);
// Mac to Windows: the umlauts, sharp s and the degree sign (the letters with stroke stay). Answers 0.
int ConvertBytesToWindowsCharset(char* text);
