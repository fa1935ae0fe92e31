// The user job data/ShopDownload.uiscript against the sample shop lwshopd, run as scripts/run --shop
// runs it: the login, the terms, both packages installed and reported; a second visit brings nothing.

#include "HostFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "JobProcess.h"

namespace fs = std::filesystem;

namespace {

// lwshopd on the sample shop folder, stopped with the test.
class SampleShop {
public:
    // Starts the server by fork and exec, then waits in the parent until the server's port number
    // can be read from portFile. Port() still answers 0 when none came in time, so a caller has to
    // check it before using the shop.
    SampleShop(const fs::path& portFile, const fs::path& logFile, const char* replies = "Replies")
    {
        fPid = fork();
        if (fPid == 0) {
            const std::string root = (fs::path(LW_DATA_FOLDER) / "Shop").string();
            const std::string port = portFile.string();
            // The redirected stdout outlives the exec, so the server's output lands in logFile,
            // which the test reads as the list of requests. The child leaves through _exit so that
            // it neither runs the exit handlers nor flushes the stdio buffers copied from the test
            // process.
            if (!freopen(logFile.c_str(), "w", stdout))
                _exit(127);
            // Returns only when the exec failed. The argument list is variadic, so its end has to
            // be a null of pointer type, hence the cast.
            execl(LW_LWSHOPD_PATH, "lwshopd", "--root", root.c_str(), "--replies", replies, "--port-file", port.c_str(),
                  "--lifetime", "120", static_cast<char*>(nullptr));
            _exit(127);
        }
        // At most 100 rounds of 50 ms, about 5 seconds of sleeping. Text without a number leaves
        // fPort at 0 and the loop goes on; the first number other than 0 ends it.
        for (int i = 0; i < 100 && fPort == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::istringstream(ReadFileBytes(portFile)) >> fPort;
        }
    }
    ~SampleShop()
    {
        // After a failed fork fPid is -1, and kill with -1 would signal every process the user may
        // signal. The waitpid reaps the child, so the server has ended when the destructor
        // returns.
        if (fPid > 0) {
            kill(fPid, SIGTERM);
            waitpid(fPid, nullptr, 0);
        }
    }
    int Port() const { return fPort; }

private:
    pid_t fPid = -1;
    int fPort = 0;
};

// The status line the shop answers to a request without any credential.
std::string StatusWithoutCredential(int port)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    std::string reply;
    if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET /Hinges.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        // With MSG_NOSIGNAL a connection already closed by the server gives an error here instead
        // of a SIGPIPE that would end the test process.
        send(s, request.data(), request.size(), MSG_NOSIGNAL);
        char buffer[256];
        const ssize_t n = recv(s, buffer, sizeof buffer, 0);
        if (n > 0)
            reply.assign(buffer, static_cast<size_t>(n));
    }
    close(s);
    // An empty reply, from a failed connect or receive, stays empty. A reply without a line end
    // comes back whole, since find then gives npos.
    return reply.substr(0, reply.find("\r\n"));
}

// Sets the shop's credential in the environment for the length of each test and puts the earlier
// state back afterwards. The server forked by SampleShop inherits that environment, so it has to
// be started after SetUp.
class ShopDownloadJobTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        const char* saved = std::getenv("LW_SHOP_CREDENTIAL");
        // Copied before the setenv below, which may invalidate the pointer from getenv. The flag
        // keeps a variable set to empty apart from one not set at all, so that TearDown can
        // restore either.
        fSavedCredential = saved ? saved : "";
        fHadCredential = saved != nullptr;
        setenv("LW_SHOP_CREDENTIAL", "lwshop:sample-2012", 1);
    }
    void TearDown() override
    {
        if (fHadCredential)
            setenv("LW_SHOP_CREDENTIAL", fSavedCredential.c_str(), 1);
        else
            unsetenv("LW_SHOP_CREDENTIAL");
        HostFixture::TearDown();
    }
    HostOptions Options(const fs::path& user)
    {
        HostOptions options;
        options.pluginPath = LW_PLUGIN_PATH;
        options.programFolder = LW_DATA_FOLDER;
        options.userFolder = user.string();
        return options;
    }
    // Points the user's shop and update servers at the sample shop.
    static void PointAt(const fs::path& user, int port)
    {
        // The settings file must already hold both keys, so the test runs CheckProgramFolders on
        // this user folder first. Other lines stay as they are.
        const fs::path misc = user / "lw" / "LW Resources" / "Configurations" / "Miscellaneous.txt";
        std::string settings = ReadFileBytes(misc);
        for (const char* key : {"ShopServer:", "UpdateServer:"}) {
            const size_t at = settings.find(key);
            ASSERT_NE(std::string::npos, at) << key;
            // The replaced range runs from the key up to the line feed, which stays, and takes in
            // the old carriage return; the new text therefore ends with its own. The key is
            // written back too, so a later call can find it and switch to another port.
            settings.replace(at, settings.find('\n', at) - at,
                             std::string(key) + "http://127.0.0.1:" + std::to_string(port) + "/\r");
        }
        WriteFileBytes(misc, settings);
    }
    std::string fSavedCredential;
    bool fHadCredential = false;
};

TEST_F(ShopDownloadJobTest, PackagesComeOnceAndTheUpdateCheckOffersTheNextOne)
{
    ASSERT_TRUE(fs::exists(fs::path(LW_DATA_FOLDER) / "Shop" / "Handles.zip")) << "the build zips the sample packages";
    // One user folder serves all the jobs below, and what each leaves there is what the next
    // builds on: settings, accepted terms, installed packages, remembered login and news.
    const fs::path user = userDir() / "shop";
    HostOptions check = Options(user);
    check.commands = {"CheckProgramFolders"};
    check.uiDefault = "ok";
    std::ostringstream out0, err0;
    ASSERT_EQ(RunHostJobApart(check, out0, err0), 0) << err0.str() << out0.str();

    SampleShop shop(userDir() / "port", userDir() / "lwshopd.log");
    ASSERT_NE(0, shop.Port()) << ReadFileBytes(userDir() / "lwshopd.log");
    // The shop refuses a request without a login, so the packages found later were not simply free
    // to fetch.
    EXPECT_EQ("HTTP/1.1 401 Unauthorized", StatusWithoutCredential(shop.Port()));
    PointAt(user, shop.Port());

    std::string logs[2];
    const char* const scripts[2] = {"ShopDownload.uiscript", "ShopDownloadAgain.uiscript"};
    // The order matters: the second visit expects no terms dialog and no downloads because the
    // first one has been there.
    for (int visit = 0; visit < 2; ++visit) {
        HostOptions run = Options(user);
        run.uiScript = (fs::path(LW_DATA_FOLDER) / scripts[visit]).string();
        run.uiLog = (userDir() / ("visit" + std::to_string(visit) + ".log")).string();
        std::ostringstream out, err;
        ASSERT_EQ(RunHostJobApart(run, out, err), 0) << err.str() << out.str() << ReadFileBytes(run.uiLog);
        logs[visit] = ReadFileBytes(run.uiLog);
    }
    EXPECT_NE(logs[0].find("dialog ShopLicenseDialog"), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find("row 0 \"Hinges\" \"Cup hinges of Scharnierwerk\""), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find("row 1 \"Handles\" \"Knobs and bow handles of Griffwerk\""), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find("\"KN-30\" \"Knob 30\""), std::string::npos) << "the chooser lists the new symbols\n" << logs[0];
    EXPECT_EQ(logs[1].find("dialog ShopLicenseDialog"), std::string::npos) << "terms accepted before\n" << logs[1];
    EXPECT_NE(logs[1].find("No new downloads available for your account."), std::string::npos) << logs[1];
    for (const std::string& log : logs)
        EXPECT_EQ(log.find("Tischler2012"), std::string::npos) << "a typed password never reaches the transcript";

    const fs::path libraries = user / "Libraries" / "lw";
    EXPECT_TRUE(fs::exists(libraries / "Hinges" / "Scharnierwerk" / "Hinges.lwd"));
    EXPECT_TRUE(fs::exists(libraries / "Handles" / "Griffwerk" / "Handles.lwd"));
    const std::string requests = ReadFileBytes(userDir() / "lwshopd.log");
    EXPECT_NE(requests.find("GET /Handles.zip"), std::string::npos) << requests;
    // First and last position agree when there is exactly one request, but also when there is none
    // (both npos), which the check before rules out. The log covers both visits.
    EXPECT_EQ(requests.find("GET /Handles.zip"), requests.rfind("GET /Handles.zip")) << "downloaded once\n" << requests;

    // The account buys a third package; the update check from the chooser finds a newer plug-in, offers the
    // package, downloads it with the remembered login and fetches the news, which the next chooser shows.
    SampleShop later(userDir() / "port-later", userDir() / "lwshopd-later.log", "Later");
    // The first shop keeps running until the test ends, so this one has its own port file and log;
    // an old port file could hand out the first shop's port.
    ASSERT_NE(0, later.Port()) << ReadFileBytes(userDir() / "lwshopd-later.log");
    PointAt(user, later.Port());
    HostOptions update = Options(user);
    update.uiScript = (fs::path(LW_DATA_FOLDER) / "CheckForUpdates.uiscript").string();
    update.uiLog = (userDir() / "check.log").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(update, out, err), 0) << err.str() << out.str() << ReadFileBytes(update.uiLog);
    const std::string log = ReadFileBytes(update.uiLog);
    EXPECT_NE(log.find("static 13 \"https://www.example.com/plankett/2012.1.1/\""), std::string::npos) << log;
    // The transcript keeps the button's window text, whose "&&" the button shows as one "&".
    EXPECT_NE(log.find("button 1 \"Download && installation...\""), std::string::npos) << log;
    EXPECT_NE(log.find("'Lights / LED strips of Lichtwerk'"), std::string::npos) << log;
    EXPECT_EQ(log.find("dialog ShopAuthenticateDialog2"), std::string::npos) << "the remembered login\n" << log;
    EXPECT_TRUE(fs::exists(libraries / "Lights" / "Lichtwerk" / "Lights.lwd"));
    // No script this time: dialogs are answered with cancel, and the transcript shows the news
    // left by the update job.
    HostOptions next = Options(user);
    next.uiDefault = "cancel";
    next.uiLog = (userDir() / "news.log").string();
    std::ostringstream out2, err2;
    ASSERT_EQ(RunHostJobApart(next, out2, err2), 0) << err2.str() << out2.str();
    const std::string news = ReadFileBytes(next.uiLog);
    EXPECT_NE(news.find("\"LED strips 600 and 900\""), std::string::npos) << news;
    EXPECT_NE(news.find("\"Hinges 110 and 170\""), std::string::npos) << news;
    EXPECT_EQ(news.find("Racks 150 to 450"), std::string::npos) << "three rows, then ...\n" << news;
    EXPECT_NE(news.find("\"...\""), std::string::npos) << news;
}

}  // namespace
