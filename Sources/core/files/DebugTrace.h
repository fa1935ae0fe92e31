#pragma once
// Debug trace output. WriteDebugTrace goes to the debugger output and, when the host offers it, to its
// trace interface; DebugTrace, DebugInfo and DebugError are the hooks code all over the library calls
// with a printf-style format, and they write nowhere.

#include <cstdarg>

#include "sdk/TXString.h"

void WriteDebugTrace(const TXString& text);
// Formats into at most 4096 bytes (a longer result is cut), then WriteDebugTrace. The format always
// comes from code, never from data.
void WriteDebugTraceFormat(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

void DebugTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
void DebugInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void DebugError(const char* format, ...) __attribute__((format(printf, 1, 2)));
