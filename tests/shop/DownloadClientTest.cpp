#include <gtest/gtest.h>

#include <chrono>

#include "HostFixture.h"
#include "LoopbackHttpServer.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"
#include "shop/DownloadClient.h"
#include "shop/ShopNodeAttributes.h"

namespace {

LoopbackHttpServer::Reply Answer(std::string status, std::string body = {}, std::string location = {})
{
    LoopbackHttpServer::Reply reply;
    reply.statusLine = std::move(status);
    reply.body = std::move(body);
    reply.location = std::move(location);
    return reply;
}

class DownloadClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fSaved = GetDownloadLimits();
        GetDownloadLimits().timeoutSeconds = 1;
    }
    void TearDown() override { GetDownloadLimits() = fSaved; }
    TXString url(const std::string& path) { return TXString(server.Address() + path); }

    LoopbackHttpServer server;
    DownloadLimits fSaved;
};

}  // namespace

TEST_F(DownloadClientTest, URLExistsFailsOnlyOnTheNotFoundReasonPhrase)
{
    server.Set("/ok", Answer("HTTP/1.1 200 OK"));
    server.Set("/gone", Answer("HTTP/1.1 404 Gone"));
    server.Set("/lower", Answer("HTTP/1.1 404 not FOUND"));
    server.Set("/moved", Answer("HTTP/1.1 302 Found", "", "/missing"));
    const std::vector<std::pair<std::string, bool>> cases = {
        {"/ok", true}, {"/missing", false}, {"/lower", false}, {"/gone", true}, {"/moved", false}};
    for (const auto& [path, exists] : cases)
        EXPECT_EQ(exists, URLExists(url(path))) << path;
    EXPECT_EQ("HEAD /ok HTTP/1.1", server.Requests().front());
    EXPECT_EQ("libcurl-agent/1.0", server.LastHeader("User-Agent"));
    // Nothing listens on port 1 of the loopback address: an unreachable server passes the check.
    EXPECT_TRUE(URLExists("http://127.0.0.1:1/x"));
}

TEST_F(DownloadClientTest, DownloadsWholeBodiesWithinTheLimits)
{
    std::string big;
    for (int i = 0; big.size() < 300000; ++i)
        big += std::to_string(i) + ",";
    server.Set("/big", Answer("HTTP/1.1 200 OK", big));
    EXPECT_EQ(big, DownloadUrl(url("/big")).bytes());

    GetDownloadLimits().maxReplyBytes = 1000;
    std::string failure;
    EXPECT_TRUE(DownloadUrl(url("/big"), &failure).IsEmpty());
    EXPECT_NE(std::string::npos, failure.find("over the size limit")) << failure;
    GetDownloadLimits().maxReplyBytes = fSaved.maxReplyBytes;

    // Six hops are one too many.
    for (int i = 0; i < 6; ++i)
        server.Set("/hop" + std::to_string(i), Answer("HTTP/1.1 302 Found", "", "/hop" + std::to_string(i + 1)));
    server.Set("/hop6", Answer("HTTP/1.1 200 OK", "end"));
    EXPECT_EQ("end", DownloadUrl(url("/hop1")).bytes());
    EXPECT_TRUE(DownloadUrl(url("/hop0")).IsEmpty());
}

TEST_F(DownloadClientTest, AnErrorStatusOrACutReplyIsAFailedDownload)
{
    LoopbackHttpServer::Reply cut = Answer("HTTP/1.1 200 OK", "<list><node>");
    cut.announcedLength = 5000;
    const struct {
        const char* path;
        LoopbackHttpServer::Reply reply;
        const char* failure;
    } cases[] = {
        {"/error", Answer("HTTP/1.1 500 Internal Server Error", "<html>server error</html>"), "status 500"},
        {"/bad", Answer("HTTP/1.1 400 Bad Request"), "status 400"},
        {"/teapot", Answer("HTTP/1.1 418 I'm a teapot", "short and stout"), "status 418"},
        {"/cut", cut, "cut short: 12 of 5000"},
        {"/moved", Answer("HTTP/1.1 302 Found", "", "/error"), "status 500"},
    };
    for (const auto& c : cases) {
        server.Set(c.path, c.reply);
        std::string failure;
        EXPECT_TRUE(DownloadUrl(url(c.path), &failure).IsEmpty()) << c.path;
        EXPECT_NE(std::string::npos, failure.find(c.failure)) << c.path << ": " << failure;
        // The error page never reaches the sink.
        StringDownloadResult sink;
        EXPECT_FALSE(DownloadToResult(url(c.path), sink)) << c.path;
        if (std::string(c.failure).find("status") != std::string::npos) {
            EXPECT_TRUE(sink.GetText().IsEmpty()) << c.path;
        }
    }
    // A whole reply, and an empty one, are downloads; the failure text is cleared.
    server.Set("/empty", Answer("HTTP/1.1 200 OK"));
    server.Set("/whole", Answer("HTTP/1.1 200 OK", "all of it"));
    std::string failure = "left over";
    EXPECT_EQ("all of it", DownloadUrl(url("/whole"), &failure).bytes());
    EXPECT_TRUE(failure.empty());
    StringDownloadResult sink;
    EXPECT_TRUE(DownloadToResult(url("/empty"), sink, &failure)) << failure;
    EXPECT_TRUE(failure.empty());
}

TEST_F(DownloadClientTest, ASilentServerEndsAtTheTimeOut)
{
    LoopbackHttpServer::Reply silent;
    silent.silent = true;
    server.Set("/silent", silent);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(DownloadUrl(url("/silent")).IsEmpty());
    EXPECT_TRUE(URLExists(url("/silent")));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(DownloadClientTest, ASinkThatAsksToStopIsToldOnce)
{
    struct Stopping : StringDownloadResult {
        bool ShouldAbort() override { return true; }
        void SetAborted() override { ++aborted; }
        int aborted = 0;
    };
    struct Failing : Stopping {
        bool ShouldAbort() override { return false; }
    };
    server.Set("/x", Answer("HTTP/1.1 200 OK", std::string(100000, 'x')));
    Stopping stopping;
    std::string failure;
    EXPECT_FALSE(DownloadToResult(url("/x"), stopping, &failure));
    EXPECT_EQ(1, stopping.aborted);
    EXPECT_EQ("stopped by the receiver", failure);
    Failing failing;
    EXPECT_FALSE(DownloadToResult("http://127.0.0.1:1/x", failing, &failure));
    EXPECT_EQ(0, failing.aborted);
    EXPECT_FALSE(failure.empty());
}

TEST(EscapeURLTest, EscapesAllButLettersAndDigits)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"Abc123", "Abc123"}, {"a b&c", "a%20b%26c"}};
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(escaped, EscapeURL(TXString(text)).bytes());
}

TEST(ShopNodeAttributesTest, ReadsNonEmptyAttributesOverCopiedPairs)
{
    LWDictionary<TXString, TXString> base;
    base.Add("mode", "full");
    base.Add("type", "7");
    ShopNodeAttributes attributes(base);
    ASSERT_EQ(2, attributes.GetCount());
    XMLElement element("item");
    element.SetAttribute("mode", "");
    element.SetAttribute("type", "9");
    element.SetAttribute("supplier", "88");
    attributes.ReadAttributes(element);
    ASSERT_EQ(3, attributes.GetCount());
    EXPECT_EQ("mode", attributes.GetKeyAt(0).bytes());
    EXPECT_EQ("full", attributes.GetValueAt(0).bytes());
    EXPECT_EQ("9", attributes.GetValueAt(1).bytes());
    EXPECT_EQ("supplier", attributes.GetKeyAt(2).bytes());
    EXPECT_EQ("full", base.GetValueAt(0).bytes());

    ShopNodeAttributes english, german;
    english.SetLanguage("eng");
    german.SetLanguage("DEU");
    ASSERT_EQ(2, english.GetCount());
    EXPECT_EQ("eng", english.GetValueAt(0).bytes());
    EXPECT_EQ("default", english.GetValueAt(1).bytes());
    EXPECT_EQ(1, german.GetCount());
}

namespace fs = std::filesystem;

// Transfers that need the host: its environment's credential and its file services.
class HostedDownloadTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        fSaved = GetDownloadLimits();
        GetDownloadLimits().timeoutSeconds = 1;
    }
    void TearDown() override
    {
        GetDownloadLimits() = fSaved;
        HostFixture::TearDown();
    }
    TXString url(const std::string& path) { return TXString(server.Address() + path); }
    static LoopbackHttpServer::Reply Answer(std::string status, std::string body = {}, std::string location = {})
    {
        LoopbackHttpServer::Reply reply;
        reply.statusLine = std::move(status);
        reply.body = std::move(body);
        reply.location = std::move(location);
        return reply;
    }

    LoopbackHttpServer server;
    DownloadLimits fSaved;
};

TEST_F(HostedDownloadTest, TheCredentialGoesWithEveryRequestButNeverToAnotherHost)
{
    env().downloadCredential = "lwshopdl:0123456789";
    const std::string otherHost = "http://localhost:" + server.Address().substr(server.Address().rfind(':') + 1);
    server.Set("/here", Answer("HTTP/1.1 200 OK", "here"));
    server.Set("/away", Answer("HTTP/1.1 302 Found", "", otherHost + "/here"));
    EXPECT_TRUE(URLExists(url("/here")));
    EXPECT_EQ("here", DownloadUrl(url("/here")).bytes());
    EXPECT_EQ("here", DownloadUrl(url("/away")).bytes());
    const std::vector<std::string> sent = server.Authorizations();
    ASSERT_EQ(4u, sent.size());
    const std::string basic = "Basic bHdzaG9wZGw6MDEyMzQ1Njc4OQ==";
    EXPECT_EQ(basic, sent[0]);
    EXPECT_EQ(basic, sent[1]);
    EXPECT_EQ(basic, sent[2]);
    EXPECT_EQ("", sent[3]) << "the redirect led to another host name";
    EXPECT_EQ("here", DownloadUrl(TXString(otherHost + "/here")).bytes()) << "plain http to localhost is loopback";
}

TEST_F(HostedDownloadTest, AFileMayExceedItsAnnouncedSizeOnlyByTheMarginAndStopsWhenItStalls)
{
    const fs::path folder = userDir() / "downloads";
    const TXString path = NativePath::FromNative((folder / "sub" / "file.zip").string());
    std::string body(200000, 'b');
    server.Set("/file", Answer("HTTP/1.1 200 OK", body));
    std::string failure;
    EXPECT_FALSE(DownloadToFile(url("/file"), path, 200000, nullptr, &failure)) << "not cancelled";
    EXPECT_EQ("", failure) << "the folder is made and the whole file arrives, past the text limit too";
    EXPECT_EQ(body, ReadFileBytes(folder / "sub" / "file.zip"));

    GetDownloadLimits().fileExtraBytes = 1000;
    EXPECT_FALSE(DownloadToFile(url("/file"), path, 100000, nullptr, &failure));
    EXPECT_NE(std::string::npos, failure.find("over the size limit")) << failure;

    LoopbackHttpServer::Reply silent;
    silent.silent = true;
    server.Set("/stalled", silent);
    GetDownloadLimits().fileLowSpeedSeconds = 1;
    EXPECT_FALSE(DownloadToFile(url("/stalled"), path, 10, nullptr, &failure));
    EXPECT_FALSE(failure.empty());
}
