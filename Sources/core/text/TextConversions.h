#pragma once
// Conversions of paths between the system's and the host's form, of texts between the Windows code
// page (cp1252) and UTF-8 (the catalogue database), and the general list and filter texts (list 12027).
// The optional flag, when given, is set to true: these conversions always succeed.

#include <cstdint>

#include "sdk/TXString.h"

// Paths have the same form for the host and the system here: unchanged copies.
TXString ConvertFilePath(const TXString& path, bool* ok = nullptr);
TXString ConvertFilePathFromHost(const TXString& path, bool* ok = nullptr);

// The text up to its first zero byte, converted. Characters the target lacks become "?".
TXString ConvertAnsiToUTF8(const TXString& text, bool* ok = nullptr);
TXString ConvertUTF8ToAnsi(const TXString& text, bool* ok = nullptr);

TXString GetTextString(int16_t id);
TXString GetDialogTextString(int16_t id);
