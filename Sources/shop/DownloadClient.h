#pragma once
// Blocking HTTP transfers, one easy handle per call. https is checked against the system's certificates;
// plain http is allowed only to the loopback address. Every transfer ends after the time-out and stops
// at the reply size limit; at most five redirects are followed. Every request carries the download
// credential (basic authentication), which a redirect never takes to another host.

#include <cstddef>
#include <cstdint>
#include <memory>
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

class VWProgressDialog;
class WinFile;

// Appends the reply to an open file and drives a progress dialog: its meter counts at most 65535 steps,
// its top text shows the kilobytes received of the total. The dialog's cancel stops the transfer; so
// does a failed write, which is no cancel.
class FileDownloadResult : public DownloadResult {
public:
    FileDownloadResult(WinFile& file, int64_t total, VWProgressDialog* dialog);
    bool Write(const char* data, size_t length) override;
    bool ShouldAbort() override;
    bool WasAborted() override { return fAborted; }
    void SetAborted() override { fAborted = true; }
    bool WriteFailed() const { return fWriteFailed; }
    int64_t GetReceived() const { return fReceived; }

private:
    WinFile& fFile;
    int64_t fTotal;
    VWProgressDialog* fDialog;
    int64_t fReceived = 0;
    int64_t fPending = 0;
    TXString fLabel;
    bool fAborted = false;
    bool fWriteFailed = false;
};

struct DownloadLimits {
    long timeoutSeconds = 10;
    size_t maxReplyBytes = 1024 * 1024;
    long maxRedirects = 5;
    // A package file may exceed its announced size by this much (never past kMaxFileBytes); it stops
    // when less than fileLowSpeedBytes a second arrive for fileLowSpeedSeconds, in place of the time-out.
    size_t fileExtraBytes = 64 * 1024;
    long fileLowSpeedBytes = 1024;
    long fileLowSpeedSeconds = 30;
};
constexpr uint64_t kMaxFileBytes = 2ull * 1024 * 1024 * 1024;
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
// Whether a failure reason says the reply was over the size limit.
bool IsOverLimitFailure(const std::string& failure);
// Fetches the address into a new file at the path (its folder made when missing), with the expected size
// and the dialog (may be null). True when the user cancelled. A transfer that failed otherwise answers
// false with the reason in failure (empty after a whole download); the caller removes the file.
bool DownloadToFile(const TXString& url, const TXString& path, int64_t expectedSize, VWProgressDialog* dialog,
                    std::string* failure = nullptr);

// The download credential the shop's download server expects, as "user:password"; a setting of the
// installation (the host environment's), never written anywhere.
TXString GetDownloadCredential();
