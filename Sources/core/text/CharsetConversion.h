#pragma once

#include <string>
#include <string_view>
// In-place conversion between Windows-1252 and Mac OS Roman by the host's full tables (a byte the other
// set lacks becomes '?'). Each byte up to the zero byte is looked up once (no chains).

// Windows to Mac. Answers 0.
int ConvertBytesToMacCharset(char* text);
// Mac to Windows. Answers 0.
int ConvertBytesToWindowsCharset(char* text);
// The text up to its zero byte copied into out and converted as ConvertBytesToMacCharset does, with the
// byte `what` read as `with` before it is converted: one pass where a copy, a replace and a conversion
// would take three.
void CopyBytesToMacCharset(std::string_view text, std::string& out, char what, char with);
