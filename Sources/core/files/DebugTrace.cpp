/*
 * Sends a line of text to the host's debug output, closed with CR LF, and then to the trace
 * interface when the host answers one. The formatting variant builds its text in a fixed stack
 * buffer first; the three printf-style hooks discard their arguments.
 */
#include "core/files/DebugTrace.h"

#include <cstdio>

#include "sdk/HostEnvironment.h"
#include "sdk/IDebugTraceOutput.h"
#include "sdk/IHost.h"

namespace {
constexpr size_t kTraceBufferSize = 4096;
}

void WriteDebugTrace(const TXString& text)
{
    Host().Environment().WriteDebugOutput(text.bytes() + "\r\n");
    if (std::shared_ptr<IDebugTraceOutput> output = QueryHostInterface<IDebugTraceOutput>())
        output->Write(IDebugTraceOutput::kTraceCode, 0, text.c_str());
}

void WriteDebugTraceFormat(const char* format, va_list args)
{
    char buffer[kTraceBufferSize];
    // vsnprintf cuts and terminates where vsprintf would run past the buffer.
    if (std::vsnprintf(buffer, sizeof(buffer), format, args) < 0)
        buffer[0] = '\0';
    WriteDebugTrace(TXString(buffer));
}

void DebugTrace(const char*, ...) {}
void DebugInfo(const char*, ...) {}
void DebugError(const char*, ...) {}
