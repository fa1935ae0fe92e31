#pragma once
// Blocking HTTP transfers, one easy handle per call. https is checked against the system's certificates;
// plain http is allowed only to the loopback address. Every transfer ends after the time-out and stops
// at the reply size limit; at most five redirects are followed.

#include <cstddef>
#include <string>

#include "sdk/TXString.h"

// The receiver of one transfer.
class DownloadResult {
public:
    virtual ~DownloadResult() = default;
    virtual bool Write(const char* data, size_t length) = 0;
    virtual bool ShouldAbort() = 0;
    virtual bool WasAborted() = 0;
    virtual void SetAborted() = 0;
};

class StringDownloadResult : public DownloadResult {
public:
    bool Write(const char* data, size_t length) override
    {
        fText.bytes().append(data, length);
        return true;
    }
    bool ShouldAbort() override { return false; }
    bool WasAborted() override { return false; }
    void SetAborted() override {}
    // Cut at the first NUL byte, as a text.
    TXString GetText() const { return TXString(fText.c_str()); }

private:
    TXString fText;
};

struct DownloadLimits {
    long timeoutSeconds = 10;
    size_t maxReplyBytes = 1024 * 1024;
    long maxRedirects = 5;
};
// The limits every transfer uses; tests shorten the time-out.
DownloadLimits& GetDownloadLimits();

TXString EscapeURL(const TXString& text);
// False only when the reply headers hold "404 Not found" (any case); an unreachable server passes.
bool URLExists(const TXString& url);
// True when the whole reply arrived. A reply with a status of 400 or more (none of its body reaches the
// sink), one shorter than its announced length, over the size limit, stopped or not received at all is
// a failed download: false, with the reason in failure when given. The sink keeps what arrived; the
// caller discards it on failure.
bool DownloadToResult(const TXString& url, DownloadResult& sink, std::string* failure = nullptr);
// The body of a GET as text; empty when the download failed (the reason in failure when given).
TXString DownloadUrl(const TXString& url, std::string* failure = nullptr);
