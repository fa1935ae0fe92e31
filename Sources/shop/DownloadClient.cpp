#include "shop/DownloadClient.h"

#include <string_view>

#include <curl/curl.h>

#include <algorithm>
#include <string>

#include "core/files/FileOperations.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "dialogs/VWProgressDialog.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"

namespace {

const char* const kAgent = "libcurl-agent/1.0";

struct Transfer {
    DownloadResult* sink = nullptr;
    size_t received = 0;
    bool overLimit = false;
    CURL* curl = nullptr;
    long errorStatus = 0;  // a status of 400 or more: the body is the server's error page
    size_t maxBytes = 0;
};

// A reply status of 400 or more makes the transfer a failure before any of its body reaches the sink.
bool RefusesErrorPage(Transfer& transfer)
{
    long status = 0;
    if (!transfer.curl || curl_easy_getinfo(transfer.curl, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status < 400)
        return false;
    transfer.errorStatus = status;
    return true;
}

size_t DownloadWriteCallback(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t length = size * count;
    if (RefusesErrorPage(*transfer))
        return 0;  // ends the transfer with a write error
    if (transfer->received + length > transfer->maxBytes) {
        transfer->overLimit = true;
        return 0;  // ends the transfer with a write error
    }
    transfer->received += length;
    transfer->sink->Write(data, length);
    return length;
}

int DownloadProgressCallback(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer*>(user)->sink->ShouldAbort() ? 1 : 0;
}

bool IsLoopbackHttp(const TXString& url)
{
    CURLU* parsed = curl_url();
    bool loopback = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            const std::string h = host;
            loopback = std::string(scheme) == "http" &&
                       (h == "127.0.0.1" || h == "localhost" || h == "[::1]");
        }
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return loopback;
}

// The options every request shares: protocols, certificate check, limits, credential and agent. A file
// transfer has no overall time-out: it stops when it stalls.
CURL* NewHandle(const TXString& url, Transfer& transfer, bool fileTransfer = false)
{
    curl_global_init(CURL_GLOBAL_ALL);
    CURL* curl = curl_easy_init();
    if (!curl)
        return nullptr;
    const DownloadLimits& limits = GetDownloadLimits();
    if (transfer.maxBytes == 0)
        transfer.maxBytes = limits.maxReplyBytes;
    const char* protocols = IsLoopbackHttp(url) ? "http" : "https";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DownloadWriteCallback);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
    if (fileTransfer) {
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.timeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.fileLowSpeedBytes);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.fileLowSpeedSeconds);
    } else {
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.timeoutSeconds);
    }
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kAgent);
    // The credential goes only where the protocols above allow (https, or the loopback address), and
    // never to another host on a redirect.
    const TXString credential = GetDownloadCredential();
    if (!credential.IsEmpty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(curl, CURLOPT_USERPWD, credential.c_str());
        curl_easy_setopt(curl, CURLOPT_UNRESTRICTED_AUTH, 0L);
    }
    return curl;
}

}  // namespace

DownloadLimits& GetDownloadLimits()
{
    static DownloadLimits limits;
    return limits;
}

TXString EscapeURL(const TXString& text)
{
    curl_global_init(CURL_GLOBAL_ALL);
    CURL* curl = curl_easy_init();
    if (!curl)
        return TXString();
    TXString result;
    if (char* escaped = curl_easy_escape(curl, text.c_str(), 0)) {
        result = escaped;
        curl_free(escaped);
    }
    curl_easy_cleanup(curl);
    return result;
}

bool URLExists(const TXString& url)
{
    StringDownloadResult headers;
    Transfer transfer{&headers};
    CURL* curl = NewHandle(url, transfer);
    if (!curl)
        return true;
    curl_easy_setopt(curl, CURLOPT_HEADER, 1L);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return !headers.GetText().Contains("404 Not found");
}

namespace {

constexpr std::string_view kOverLimit = "the reply is over the size limit of ";

bool Download(const TXString& url, DownloadResult& sink, std::string* failure, size_t maxBytes, bool fileTransfer)
{
    const auto fail = [&](const std::string& why) {
        if (failure)
            *failure = why;
        return false;
    };
    if (failure)
        failure->clear();
    Transfer transfer{&sink};
    transfer.maxBytes = maxBytes;
    CURL* curl = NewHandle(url, transfer, fileTransfer);
    if (!curl)
        return fail("the transfer could not be set up");
    transfer.curl = curl;
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, DownloadProgressCallback);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    const CURLcode code = curl_easy_perform(curl);
    // A reply without a body reaches no write: its status is read here.
    RefusesErrorPage(transfer);
    curl_off_t announced = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    curl_easy_cleanup(curl);
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        sink.SetAborted();
        return fail("stopped by the receiver");
    }
    if (transfer.errorStatus)
        return fail("the server answered status " + std::to_string(transfer.errorStatus));
    if (transfer.overLimit || code == CURLE_FILESIZE_EXCEEDED)
        return fail(std::string(kOverLimit) + std::to_string(transfer.maxBytes) + " bytes");
    if (code == CURLE_PARTIAL_FILE || (code == CURLE_OK && announced >= 0 && transfer.received < static_cast<size_t>(announced)))
        return fail("the reply was cut short: " + std::to_string(transfer.received) + " of " +
                    std::to_string(announced) + " announced bytes");
    if (code != CURLE_OK)
        return fail(curl_easy_strerror(code));
    return true;
}

}  // namespace

bool DownloadToResult(const TXString& url, DownloadResult& sink, std::string* failure)
{
    return Download(url, sink, failure, 0, false);
}

TXString DownloadUrl(const TXString& url, std::string* failure)
{
    StringDownloadResult text;
    if (!DownloadToResult(url, text, failure))
        return TXString();
    return text.GetText();
}

bool IsOverLimitFailure(const std::string& failure) { return failure.rfind(kOverLimit, 0) == 0; }

TXString GetDownloadCredential()
{
    return Host().Environment().downloadCredential;
}

// FileDownloadResult -----------------------------------------------------------------------------------

FileDownloadResult::FileDownloadResult(WinFile& file, int64_t total, VWProgressDialog* dialog)
    : fFile(file), fTotal(total), fDialog(dialog), fLabel(GetControlString(kCtlDownloadKBytes))
{
}

bool FileDownloadResult::Write(const char* data, size_t length)
{
    fReceived += static_cast<int64_t>(length);
    if (fDialog) {
        const int64_t step = fTotal > 65535 ? fTotal / 65535 : 1;
        fPending += static_cast<int64_t>(length);
        if (fPending >= step) {
            fDialog->AdvanceMeterAndRefresh(static_cast<int16_t>(std::min<int64_t>(fPending / step, 32767)));
            fPending %= step;
        }
        // The label is filled by hand: a resource text is never used as a format.
        std::string text = (fLabel.IsEmpty() ? TXString("%d / %d KBytes") : fLabel).bytes();
        for (const int64_t value : {fReceived / 1024, fTotal / 1024}) {
            const size_t at = text.find("%d");
            if (at != std::string::npos)
                text.replace(at, 2, std::to_string(value));
        }
        fDialog->SetTopText(TXString(text));
    }
    fFile.Write(data, static_cast<int32_t>(length));
    if (fFile.Failed())
        fWriteFailed = true;
    return !fWriteFailed;
}

bool FileDownloadResult::ShouldAbort()
{
    return fWriteFailed || (fDialog && fDialog->HasUserCancelled());
}

bool DownloadToFile(const TXString& url, const TXString& path, int64_t expectedSize, VWProgressDialog* dialog,
                    std::string* failure)
{
    std::string why;
    const size_t at = path.ReverseFind('\\');
    if (at != TXString::npos) {
        const TXString folder = path.Left(at);
        if (!folder.IsEmpty() && !FolderExists(folder))
            CreateFolderPath(folder);
    }
    auto file = OpenWinFileChecked(path, kFileWrite | kFileCreate);
    bool cancelled = false;
    if (!file) {
        why = "the file could not be created";
    } else {
        FileDownloadResult sink(*file, expectedSize, dialog);
        const uint64_t announced = expectedSize > 0 ? static_cast<uint64_t>(expectedSize) : 0;
        const uint64_t limit = std::min<uint64_t>(announced + GetDownloadLimits().fileExtraBytes, kMaxFileBytes);
        Download(url, sink, &why, static_cast<size_t>(limit), true);
        file->Close();
        if (sink.WriteFailed() || file->Failed())
            why = "the file could not be written";
        else
            cancelled = sink.WasAborted();
    }
    if (failure)
        *failure = cancelled ? std::string() : why;
    return cancelled;
}
