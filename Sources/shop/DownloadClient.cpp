#include "shop/DownloadClient.h"

#include <curl/curl.h>

#include <string>

namespace {

const char* const kAgent = "libcurl-agent/1.0";

struct Transfer {
    DownloadResult* sink = nullptr;
    size_t received = 0;
    bool overLimit = false;
    CURL* curl = nullptr;
    long errorStatus = 0;  // a status of 400 or more: the body is the server's error page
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
    if (transfer->received + length > GetDownloadLimits().maxReplyBytes) {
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

// The options every request shares: protocols, certificate check, limits and agent.
CURL* NewHandle(const TXString& url, Transfer& transfer)
{
    curl_global_init(CURL_GLOBAL_ALL);
    CURL* curl = curl_easy_init();
    if (!curl)
        return nullptr;
    const DownloadLimits& limits = GetDownloadLimits();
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
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxReplyBytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kAgent);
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

bool DownloadToResult(const TXString& url, DownloadResult& sink, std::string* failure)
{
    const auto fail = [&](const std::string& why) {
        if (failure)
            *failure = why;
        return false;
    };
    if (failure)
        failure->clear();
    Transfer transfer{&sink};
    CURL* curl = NewHandle(url, transfer);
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
        return fail("the reply is over the size limit of " + std::to_string(GetDownloadLimits().maxReplyBytes) + " bytes");
    if (code == CURLE_PARTIAL_FILE || (code == CURLE_OK && announced >= 0 && transfer.received < static_cast<size_t>(announced)))
        return fail("the reply was cut short: " + std::to_string(transfer.received) + " of " +
                    std::to_string(announced) + " announced bytes");
    if (code != CURLE_OK)
        return fail(curl_easy_strerror(code));
    return true;
}

TXString DownloadUrl(const TXString& url, std::string* failure)
{
    StringDownloadResult text;
    if (!DownloadToResult(url, text, failure))
        return TXString();
    return text.GetText();
}
