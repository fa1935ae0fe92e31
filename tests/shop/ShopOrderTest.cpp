// The order road against a shop on the loopback address: the request address, the password check, the
// download history, the reply document, the terms, the login and the order run with its packages.

#include "DialogsFixture.h"
#include "DialogLook.h"
#include "LoopbackHttpServer.h"
#include "ShopTestFiles.h"

#include "database/tables/KeyValueStore.h"
#include "core/text/LocaleTexts.h"
#include "core/text/MD5Digest.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "sdk/NativePath.h"
#include "shop/DownloadClient.h"
#include "shop/DownloadPackageList.h"
#include "shop/ShopButtonBar.h"
#include "shop/ShopClient.h"
#include "shop/ShopDownloadHistory.h"
#include "shop/ShopLogin.h"
#include "shop/ShopTerms.h"
#include "shop/ShopUser.h"
#include "hostobjects/objects/SymbolInfo.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

// Name and password joined by a colon, the form HTTP Basic authentication encodes. The order test
// compares the encoded text with what the server received and looks for the password part in the
// log.
const char* const kCredential = "lwshopdl:0123456789";
// The last six characters are digits the password test uses as its salt, so a change here has to
// be made there too.
const char* const kSerial = "SER-ABC123456";

// Of every byte (a text digest stops at the first NUL).
std::string Md5(const std::string& bytes)
{
    // The result is in small hex digits. Tests that need capitals turn it round with MakeUpper.
    MD5Context context;
    MD5Init(context);
    MD5Update(context, bytes.data(), bytes.size());
    MD5Final(context);
    TXString hex;
    AppendDigestHex(context.digest, hex);
    return hex.bytes();
}

// What the shop says about one package in its reply. Serve fills it from a real archive; tests of
// failures write false or missing values into it.
struct Package {
    std::string name, url, md5, orderedAt, updatedAt;
    size_t size = 0;
};

// The values go in without escaping. The extra markup is placed between the password check and the
// download list, which lets a test add status texts, terms or mere padding. The status code is
// fixed at 0, so refusals are written by hand.
std::string Reply(const std::vector<Package>& packages, const std::string& pwcheck, const std::string& extra = "")
{
    std::string xml = "<?xml version=\"1.0\"?>\n<reply version=\"1\"><status_code>0</status_code><pwcheck>" + pwcheck +
                      "</pwcheck>" + extra + "<download>";
    for (const Package& p : packages)
        xml += "<package><name>" + p.name + "</name><description>about " + p.name + "</description><size>" +
               std::to_string(p.size) + "</size><url>" + p.url + "</url><md5>" + p.md5 + "</md5><ordered_at>" +
               p.orderedAt + "</ordered_at><updated_at>" + p.updatedAt + "</updated_at><version>3</version></package>";
    return xml + "</download></reply>\n";
}

// A well-formed reply whose elements nest `levels` deep.
std::string Nested(size_t levels)
{
    // Each level costs seven characters, three to open and four to close, so 40,000 levels with
    // the declaration make 280,022 characters. That is small for a reply, yet very deep.
    std::string xml = "<?xml version=\"1.0\"?>\n";
    for (size_t i = 0; i < levels; ++i)
        xml += "<a>";
    for (size_t i = 0; i < levels; ++i)
        xml += "</a>";
    return xml;
}

// Sets only the body and leaves the other fields at the server's defaults. Tests change the status
// line or the announced length on the result.
LoopbackHttpServer::Reply Ok(std::string body)
{
    LoopbackHttpServer::Reply reply;
    reply.body = std::move(body);
    return reply;
}

// Runs the order road against a server inside the test process. The server's address is written
// into the program's settings file, so the tested functions find the shop as they would for a
// user, and the server keeps the requests for later checks.
class ShopOrderTest : public DialogsFixture {
protected:
    void SetUp() override
    {
        fs::create_directories(programDir());
        fs::copy(SourceDir() / "data", programDir(), fs::copy_options::recursive);
        DialogsFixture::SetUp();
        // The shop's tables are registered after the reset, which would remove them, and before
        // the database is opened, so the history table is known from the start.
        ResetSQLTableClasses();
        RegisterShopTableClasses();
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        SQLiteDB::Instance();
        // The limits are one object shared by the whole process and are handed out by reference.
        // They are kept here so that TearDown can put them back for the tests that follow.
        fSavedLimits = GetDownloadLimits();
        // Two seconds keep the tests with silent or missing answers short.
        GetDownloadLimits().timeoutSeconds = 2;
        env().downloadCredential = kCredential;
        host().application().serialNumber = kSerial;
        // Host version 16 is what the order address turns into the year 2011.
        host().application().versionMajor = 16;
        SetShopServer(server.Address() + "/");
    }
    // Restores the limits and destroys the singletons before the base fixture takes its folders
    // down; the database must be closed by then.
    void TearDown() override
    {
        GetDownloadLimits() = fSavedLimits;
        DestroyAllSingletons();
        ResetSQLTableClasses();
        DialogsFixture::TearDown();
    }

    // Changes one entry of the settings file and keeps the rest. An entry already there is left
    // out of the copy, so repeated calls leave a single ShopServer line, always at the end.
    void SetShopServer(const std::string& address)
    {
        const fs::path misc = NativePath::ToNative(GetConfigurationsFilePath("Miscellaneous.txt"));
        std::string kept, line;
        std::istringstream in(ReadFileBytes(misc));
        // getline removes only the line feed. The carriage return stays in the line, so adding
        // "\n" again restores the original line end.
        while (std::getline(in, line))
            if (line.rfind("ShopServer:", 0) != 0)
                kept += line + "\n";
        WriteFileBytes(misc, kept + "ShopServer:" + address + "\r\n");
    }
    std::string Url(const std::string& path) { return server.Address() + path; }
    // The sample package as an archive, served at the path.
    // A padding of incompressible bytes makes an archive that takes many blocks to arrive.
    Package Serve(const std::string& name, const std::string& path, const std::string& updatedAt = "2012-05-03 09:07:05",
                  size_t padding = 0)
    {
        // The archive is kept in the served folder after it is published, so a test can read it
        // again, for example to send only its beginning.
        const fs::path zip = userDir() / "served" / (name + ".zip");
        Files files = ReadFolder(SourceDir() / "data" / "Shop" / "Packages" / "Hinges", "Hinges");
        if (padding) {
            std::string bytes(padding, '\0');
            // A fixed start value makes the same bytes in each run. The three shifts below mix it
            // into numbers without a pattern, which zip cannot shrink, so the archive really stays
            // about as large as the padding.
            uint32_t x = 2463534242u;
            for (char& c : bytes) {
                x ^= x << 13, x ^= x >> 17, x ^= x << 5;
                c = static_cast<char>(x);
            }
            files["Hinges/padding.bin"] = bytes;
        }
        // The same name can be served twice in a test, with a newer date. The old archive is
        // removed so that the second one is written afresh.
        fs::remove(zip);
        WriteZip(zip, files);
        const std::string bytes = ReadFileBytes(zip);
        server.Set(path, Ok(bytes));
        // Checksum and size are taken from the finished archive, so the package passes the
        // download checks unless a test alters them.
        return {name, Url(path), Md5(bytes), "2012-01-01 10:00:00", updatedAt, bytes.size()};
    }
    // A user with the fixed test address. An empty password stands for the remembered login, which
    // is checked against the stored digest instead.
    static ShopUser User(const std::string& password, bool remember = false)
    {
        ShopUser user;
        user.Set("anna@example.org", TXString(password), remember);
        return user;
    }
    std::string History()
    {
        TXStringArray rows;
        // Sorted by rowid, the order of insertion. A row that was replaced therefore moves to the
        // end, which shows that the old one was deleted and a new one written.
        SQLiteDB::Instance()->QueryStrings(
            "SELECT user || '|' || package_name || '|' || date || '|' || state FROM shopdownloads ORDER BY rowid", rows);
        std::string text;
        for (const TXString& row : rows)
            text += row.bytes() + ";";
        return text;
    }
    std::string LogText(DownloadPackageList& list)
    {
        // The lines are flushed first, and only the file of this list is read, so logs of other
        // runs in the same test do not mix in.
        list.GetShopLog().Flush();
        return ReadFileBytes(userDir() / "lw" / "Data" / "Logs" / list.GetShopLog().GetFileName().bytes());
    }
    // Accepts the report that follows an order run.
    void ExpectReport() { driver().expect("*", [](Session& s) { s.ok(); }); }

    // Belongs to the fixture, so each test starts with no paths and no recorded requests.
    LoopbackHttpServer server;
    DownloadLimits fSavedLimits;
};

}  // namespace

TEST_F(ShopOrderTest, TheOrderAddressCarriesTheAccountTheHostYearAndTheResumeDate)
{
    // The @ of the address has to arrive as %40. The text ends behind "version=", so the same
    // start serves for both host versions below.
    const std::string base = server.Address() + "/ordersgf3.php?mail=anna%40example.org&version=";
    EXPECT_EQ(base + "2011", BuildShopUrl(User("pw"), "ordersgf3.php").bytes());
    host().application().versionMajor = 20;
    // For host version 20 the value behind "version=" is empty, but the parameter itself is still
    // sent.
    EXPECT_EQ(base, BuildShopUrl(User("pw"), "ordersgf3.php").bytes());
    EXPECT_EQ(std::string::npos, BuildShopUrl(User("secret"), "ordersgf3.php").bytes().find("secret"));

    // An incomplete row goes back one second; newer complete rows do not matter.
    host().application().versionMajor = 16;
    // The table has to exist before rows are inserted directly.
    ShopDownloadHistory().CreateFromSpec();
    // State 3 marks a cancelled download and 8 a completed one. Only the first makes the shop list
    // something again.
    SQLiteDB::Instance()->Exec("INSERT INTO shopdownloads VALUES (?, 'A', 'h', '2012-05-03 09:07:05', '3')", {UserName()});
    SQLiteDB::Instance()->Exec("INSERT INTO shopdownloads VALUES (?, 'B', 'h', '2013-01-01 00:00:00', '8')", {UserName()});
    // 09:07:05 less one second is 9:7:4, written without leading zeros. The blank becomes %20 and
    // the colons %3A. The completed row of 2013 is newer but does not move the date.
    EXPECT_EQ(base + "2011&date=2012-5-3%209%3A7%3A4", BuildShopUrl(User("pw"), "ordersgf3.php").bytes());

    // Without a shop server nothing is sent.
    SetShopServer("");
    EXPECT_TRUE(BuildShopUrl(User("pw"), "ordersgf3.php").IsEmpty());
}

TEST_F(ShopOrderTest, PasswordChecks)
{
    const std::string salt = "123456";  // the serial number's last six characters
    // The check text is either the digest of the password alone or a digest and a salt separated
    // by a colon, where the digest covers the salt followed by the password. The adjacent literals
    // "s4lt" "pass" are one string to the compiler. Three parts or an empty text are refused even
    // for the right password.
    const struct {
        const char* what;
        std::string check;
        std::string password;
        bool remember;
        bool valid;
    } cases[] = {
        {"one part", Md5("pass"), "pass", false, true},
        {"one part, capitals", TXString(Md5("pass")).MakeUpper().bytes(), "pass", false, true},
        {"one part, wrong", Md5("pass"), "other", false, false},
        {"salt first", Md5("s4lt" "pass") + ":s4lt", "pass", false, true},
        {"salt last is wrong", Md5("pass" "s4lt") + ":s4lt", "pass", false, false},
        {"three parts", Md5("pass") + ":a:b", "pass", false, false},
        {"empty check", "", "pass", false, false},
    };
    for (const auto& c : cases) {
        // Starts each case without a remembered digest, so that a result cannot come from the
        // login of the case before.
        RemoveShopPasswordHash();
        EXPECT_EQ(c.valid, User(c.password, c.remember).CheckPassword(TXString(c.check))) << c.what;
        EXPECT_FALSE(HasShopPasswordHash()) << c.what << ": remember off stores nothing";
    }

    // Remember on stores the salted digest of the check text, never the password; the remembered login
    // (empty password) then passes against the same check text only.
    const std::string check = Md5("s4lt" "pass") + ":s4lt";
    EXPECT_TRUE(User("pass", true).CheckPassword(TXString(check)));
    // What is kept is the digest of the shop's whole check text followed by the installation's
    // salt. The password itself does not enter it directly, and a new check text from the shop
    // makes the stored digest useless.
    EXPECT_EQ(Md5(check + salt), GetShopPasswordHash().bytes());
    EXPECT_TRUE(User("", false).CheckPassword(TXString(check)));
    EXPECT_FALSE(User("", false).CheckPassword(TXString(Md5("new"))));
    EXPECT_FALSE(User("", false).CheckPassword(""));
    // Another serial number gives another salt, so a digest copied from one installation does not
    // open the shop on a second one.
    host().application().serialNumber = "SER-OTHER1";
    EXPECT_FALSE(User("", false).CheckPassword(TXString(check))) << "another installation";

    // The salt is the serial number's last six characters, or the whole of a shorter one.
    for (const auto& [serial, expected] : {std::pair{"1234567", "234567"}, {"123456", "123456"}, {"12345", "12345"},
                                           {"AB-XYZ-654321", "654321"}}) {
        // "1234567" gives "234567", while the five characters of "12345" are used whole. The
        // stored digest is removed before each login, so the comparison sees the one just written.
        host().application().serialNumber = serial;
        RemoveShopPasswordHash();
        EXPECT_TRUE(User("pass", true).CheckPassword(TXString(check))) << serial;
        EXPECT_EQ(Md5(check + expected), GetShopPasswordHash().bytes()) << serial;
    }

    // Any number of asterisks counts as the placeholder, but one other character makes the text a
    // real password.
    EXPECT_TRUE(IsPasswordPlaceholder("********"));
    EXPECT_TRUE(IsPasswordPlaceholder("*"));
    EXPECT_FALSE(IsPasswordPlaceholder("*a*"));
}

TEST_F(ShopOrderTest, TheHistoryDecidesWhatIsDownloadedAndKeepsOneCompletedRow)
{
    ShopDownloadHistory history;
    history.CreateFromSpec();
    DownloadFolder folder;
    // Writes a row for the current account directly, so the states can be tested without running a
    // download.
    const auto record = [&](const char* updatedAt, const char* state) {
        SQLiteDB::Instance()->Exec("INSERT INTO shopdownloads VALUES (?, 'Hinges', 'abc', ?, ?)",
                                   {UserName(), updatedAt, state});
    };
    // The offered date equals the one recorded below. The history compares these two dates to see
    // whether the shop has something newer.
    DownloadPackage offered(folder, "Hinges", "", 10, "u", "abc", "2012-01-01 10:00:00", "2012-05-03 09:07:05", nullptr);

    EXPECT_TRUE(history.NeedsDownload(offered)) << "never recorded";
    // The row is completed and newer than the offer, yet it must not count, since the history is
    // kept per account.
    SQLiteDB::Instance()->Exec("INSERT INTO shopdownloads VALUES ('OTHER\\user', 'Hinges', 'abc', '2013-01-01 00:00:00', '8')");
    EXPECT_TRUE(history.NeedsDownload(offered)) << "recorded for another account only";
    record("2012-05-03 09:07:05", "3");
    EXPECT_TRUE(history.NeedsDownload(offered)) << "a cancelled row";
    // An incomplete row sets the date one second back, so that the shop lists the package of that
    // very second again.
    EXPECT_EQ("2012-5-3 9:7:4", history.GetResumeDate().bytes());

    record("2012-05-03 09:07:05", "8");
    // With the cancelled row gone only the completed one is left, and the package is no longer
    // needed.
    SQLiteDB::Instance()->Exec("DELETE FROM shopdownloads WHERE state = '3'");
    EXPECT_FALSE(history.NeedsDownload(offered)) << "completed";
    // Without incomplete rows there is nothing to fetch again, so the date is passed on as it was
    // stored, with its leading zeros.
    EXPECT_EQ("2012-05-03 09:07:05", history.GetResumeDate().bytes()) << "only completed rows: the newest, unchanged";

    DownloadPackage updated(folder, "Hinges", "", 10, "u", "abc", "2012-01-01 10:00:00", "2012-06-01 08:00:00", nullptr);
    EXPECT_TRUE(history.NeedsDownload(updated)) << "updated on the server after completion";

    // A package never touched in a run is not recorded.
    const std::string before = History();
    // This package was never started. Recording it would otherwise mark something the user did not
    // get.
    DownloadPackage untouched(folder);
    history.RecordDownload(untouched);
    EXPECT_EQ(before, History());
}

TEST_F(ShopOrderTest, AnOldHistoryWithoutTheUserColumnIsDroppedAndMadeAgain)
{
    SQLiteDB::Instance()->Exec("DROP TABLE IF EXISTS shopdownloads");
    // The earlier shape of the table, without the column for the account. Rows in it cannot be
    // assigned to anybody.
    SQLiteDB::Instance()->Exec("CREATE TABLE shopdownloads (package_name TEXT, hash TEXT, date TEXT, state TEXT)");
    SQLiteDB::Instance()->Exec("INSERT INTO shopdownloads VALUES ('Old', 'h', 'd', '8')");
    ShopDownloadHistory history;
    // The question itself does the work: Exists finds the column missing, drops the table and
    // answers false. The next line confirms that the table is gone.
    EXPECT_FALSE(history.Exists());
    EXPECT_FALSE(SQLiteDB::Instance()->TableExists("shopdownloads"));
    SQLTableList list;
    list.AppendTable("shopdownloads");
    // CreateMissingTables asks for the table, does not find it and makes it in the present shape.
    // The old row is not carried over, so the history is empty.
    list.CreateMissingTables();
    EXPECT_TRUE(history.Exists());
    EXPECT_EQ("", History());
}

TEST_F(ShopOrderTest, TheReplyDocumentAndItsFailures)
{
    // Small letters on purpose, since the nodes name their language in capitals and still have to
    // match.
    env().locale.hostLanguage = "eng";
    // Covers the choice among several texts: names and modes in either case, a text in the host's
    // language, a default, and two licences in the same language, of which the first counts.
    const std::string texts =
        "<STATUS_DESCRIPTION language=\"DEU\">Hallo</STATUS_DESCRIPTION>"
        "<status_description language=\"ENG\">Hello</status_description>"
        "<status_description mode=\"default\">Default</status_description>"
        "<status_advice mode=\"DEFAULT\">Advice</status_advice>"
        "<license language=\"ENG\">first</license><license language=\"ENG\">second</license>"
        "<timestamp>1</timestamp><version>2</version><other/>";
    server.Set("/reply", Ok(Reply({{"P", "u", "", "a", "b", 5}}, "secretcheck", texts)));
    {
        DownloadPackageList list;
        list.ReadList(TXString(Url("/reply")));
        ASSERT_EQ(1u, list.GetPackageCount());
        EXPECT_EQ("P", list.GetPackage(0).GetName().bytes());
        // Reading the list starts nothing; the packages wait in their first state until the run is
        // ordered.
        EXPECT_EQ(DownloadPackage::kNew, list.GetPackage(0).GetState());
        TXString description, advice;
        list.GetStatusTexts(description, advice);
        EXPECT_EQ("Hello", description.bytes());
        EXPECT_EQ("Advice", advice.bytes());
        EXPECT_EQ("first", list.GetLicenseNodes().GetFirst().bytes());
        // The language is changed after the reply was read. The nodes keep all their texts and
        // choose at each question, so the answer changes at once.
        env().locale.hostLanguage = "ITA";
        EXPECT_EQ("Default", list.GetStatusNodes().GetFirst().bytes()) << "no node in the language";
        EXPECT_EQ("", list.GetLicenseNodes().GetFirst().bytes()) << "no default node";
        list.PrintList();
        const std::string log = LogText(list);
        // Unknown nodes are reported by name and do not stop the reading, so a reply with
        // additional elements still works. The check below shows that "timestamp" is passed over
        // silently.
        for (const char* line : {"Unknown node <version>", "Unknown node <other>", "<status_code>0", "Parsing <package>",
                                 "<url> = <u>", "Password Check: "})
            EXPECT_NE(std::string::npos, log.find(line)) << line << "\n" << log;
        EXPECT_EQ(std::string::npos, log.find("timestamp"));
        // The log may be sent to others, so the line for the password check is written without its
        // value.
        EXPECT_EQ(std::string::npos, log.find("secretcheck")) << "the check value is never logged";
    }

    // A status that is no number reads as 0, and a status of 7 is no error to ReadList, which only
    // reads. In the case of the empty package the one before it stays in the list, although the
    // reading ends with code 3.
    const struct {
        const char* what;
        std::string body;
        int code;  // 0: no exception
        size_t packages;
        int status;
    } cases[] = {
        {"letters in the status", "<r><STATUS_CODE>ab</STATUS_CODE></r>", 0, 0, 0},
        {"status read in capitals", "<r><Status_Code>7</Status_Code><download/></r>", 0, 0, 7},
        {"root without children", "<r></r>", 3, 0, 0},
        {"package without children", "<r><download><package><name>A</name></package><package/></download></r>", 3, 1, 0},
        {"not XML", "<html>oops", 3, 0, 0},
        {"nested deeper than the reader takes", Nested(40000), 3, 0, 0},
    };
    for (const auto& c : cases) {
        server.Set("/case", Ok(c.body));
        // A fresh list for each case, so that packages or a status from the one before cannot
        // remain.
        DownloadPackageList list;
        int code = 0;
        try {
            list.ReadList(TXString(Url("/case")));
        } catch (const DownloadPackageListException& e) {
            code = e.GetCode();
        }
        EXPECT_EQ(c.code, code) << c.what;
        EXPECT_EQ(c.packages, list.GetPackageCount()) << c.what;
        EXPECT_EQ(c.status, list.GetStatusCode()) << c.what;
    }

    // A missing address or a server error page is code 1, an oversize reply its own code: neither is
    // taken for a refused password.
    LoopbackHttpServer::Reply error = Ok("<html><body><p>Internal error</p></body></html>");
    // The page is well-formed markup, so only the status line tells that it is not a reply.
    error.statusLine = "HTTP/1.1 500 Internal Server Error";
    server.Set("/error", error);
    // Two megabytes of text and the tags around them, more than a reply may have by default.
    server.Set("/big", Ok("<r><x>" + std::string(2 * 1024 * 1024, 'x') + "</x></r>"));
    const struct {
        const char* path;
        int code;
    } failures[] = {{"/missing", 1}, {"/error", 1}, {"/big", kReplyTooLargeError}};
    // These go through CheckOrders, which reads the reply and then judges status and password. The
    // failures must come out with their own codes before any password is compared.
    for (const auto& f : failures) {
        DownloadPackageList list;
        int code = 0;
        try {
            list.CheckOrders(TXString(Url(f.path)), User("pw"));
        } catch (const DownloadPackageListException& e) {
            code = e.GetCode();
        }
        EXPECT_EQ(f.code, code) << f.path;
    }
    // The password check fits, so the exception can only come from the status.
    server.Set("/refused", Ok("<r><status_code>1</status_code><pwcheck>" + Md5("pw") + "</pwcheck></r>"));
    DownloadPackageList refused;
    EXPECT_THROW(refused.CheckOrders(TXString(Url("/refused")), User("pw")), DownloadPackageListException)
        << "status 1 fails before the password is compared";
}

TEST_F(ShopOrderTest, ACancelDuringTheSecondDownloadCancelsTheRestAndTheHistoryKeepsWhatCompleted)
{
    // The second archive is large, so that the cancel comes while it arrives.
    std::vector<Package> packages = {Serve("One", "/p/one.zip"), Serve("Two", "/p/two.zip", "2012-05-03 09:07:05", 3 << 20),
                                     Serve("Three", "/p/three.zip")};
    // All three packages are in one reply, and the password fits, so the run reaches the downloads
    // without a login dialog.
    server.Set("/ordersgf3.php", Ok(Reply(packages, Md5("pw"))));

    // One entry per download: the first runs through, the second is cancelled at its first step.
    // The third needs none, as it is not started after the cancel.
    driver().expectProgressCancel(-1);
    driver().expectProgressCancel(1);
    ExpectReport();
    DownloadPackageList list;
    bool done = false;
    // A cancel is no failure of the order itself: the call answers true, the run counts as done
    // and the list has no error code. What happened shows only in the package states.
    EXPECT_TRUE(DownloadShopOrders(User("pw"), false, done, list));
    EXPECT_TRUE(done);
    EXPECT_EQ(0, list.GetErrorCode());
    ASSERT_EQ(3u, list.GetPackageCount());
    EXPECT_EQ(DownloadPackage::kCleanedUp, list.GetPackage(0).GetState());
    EXPECT_EQ(DownloadPackage::kCancelled, list.GetPackage(1).GetState());
    EXPECT_EQ(DownloadPackage::kCancelled, list.GetPackage(2).GetState());

    const std::vector<std::string> requests = server.Requests();
    const auto count = [&](const std::string& line) { return std::count(requests.begin(), requests.end(), line); };
    // Addresses are checked with HEAD for the whole list before the first archive is fetched,
    // which is why the third package appears here although it was never downloaded.
    EXPECT_EQ(1, count("HEAD /p/three.zip HTTP/1.1"));
    EXPECT_EQ(0, count("GET /p/three.zip HTTP/1.1")) << "the third is only checked for its address";
    EXPECT_EQ(1, count("GET /p/one.zip HTTP/1.1"));
    EXPECT_EQ(1, count("GET /ordersgf3.php?mail=anna%40example.org&version=2011 HTTP/1.1"));
    const std::string expected = "Basic " + std::string("bHdzaG9wZGw6MDEyMzQ1Njc4OQ==");
    for (const std::string& authorization : server.Authorizations())
        EXPECT_EQ(expected, authorization) << "every request carries the credential";

    const std::string user = UserName().bytes();
    // The cancelled packages are recorded as well, with state 3. Without these rows the next order
    // would not know how far to go back.
    EXPECT_EQ(user + "|One|2012-05-03 09:07:05|8;" + user + "|Two|2012-05-03 09:07:05|3;" + user +
                  "|Three|2012-05-03 09:07:05|3;",
              History());
    const std::string log = LogText(list);
    for (const char* name : {"One", "Two"})
        EXPECT_NE(std::string::npos, log.find(std::string("Downloading ") + name + " to <")) << name << "\n" << log;
    EXPECT_EQ(std::string::npos, log.find("pwcheck"));
    EXPECT_EQ(std::string::npos, log.find(Md5("pw")));
    EXPECT_EQ(std::string::npos, log.find("0123456789")) << "the credential is never logged";

    // The next order resumes one second before the cancelled ones and brings only them; a completion
    // leaves one completed row per package.
    ExpectReport();
    // The progress answers are used up by now, so this run is not cancelled.
    DownloadPackageList again;
    DownloadShopOrders(User("pw"), false, done, again);
    // The server sends the same three packages again. The first is completed in the history and
    // therefore stays untouched.
    EXPECT_EQ(DownloadPackage::kNew, again.GetPackage(0).GetState());
    EXPECT_EQ(DownloadPackage::kCleanedUp, again.GetPackage(1).GetState());
    EXPECT_EQ(DownloadPackage::kCleanedUp, again.GetPackage(2).GetState());
    const std::vector<std::string> later = server.Requests();
    EXPECT_EQ(1, std::count(later.begin(), later.end(),
                            "GET /ordersgf3.php?mail=anna%40example.org&version=2011&date=2012-5-3%209%3A7%3A4 HTTP/1.1"));
    // Still one row per package: the cancelled rows gave way to completed ones.
    EXPECT_EQ(user + "|One|2012-05-03 09:07:05|8;" + user + "|Two|2012-05-03 09:07:05|8;" + user +
                  "|Three|2012-05-03 09:07:05|8;",
              History());

    // A moved "updated_at" brings the package again; its new completion replaces the older row.
    packages[0] = Serve("One", "/p/one.zip", "2012-07-01 12:00:00");
    server.Set("/ordersgf3.php", Ok(Reply(packages, Md5("pw"))));
    ExpectReport();
    DownloadPackageList third;
    DownloadShopOrders(User("pw"), false, done, third);
    EXPECT_EQ(DownloadPackage::kCleanedUp, third.GetPackage(0).GetState());
    EXPECT_EQ(DownloadPackage::kNew, third.GetPackage(1).GetState());
    // The new row for One stands last, because the old row was removed and the new one added at
    // the end.
    EXPECT_EQ(user + "|Two|2012-05-03 09:07:05|8;" + user + "|Three|2012-05-03 09:07:05|8;" + user +
                  "|One|2012-07-01 12:00:00|8;",
              History());
}

TEST_F(ShopOrderTest, BadArchivesFailWithTheirStateAndLeaveNothing)
{
    // Four ways to fail in a single run. Unlike the local road, a failed download does not cancel
    // the packages behind it, so each of them reaches its own state.
    Package wrong = Serve("Wrong", "/p/wrong.zip");
    wrong.md5 = Md5("something else");
    Package cut = Serve("Cut", "/p/cut.zip");
    // The server announces the full length but sends only the first 100 bytes, so the client can
    // see that the archive is incomplete.
    LoopbackHttpServer::Reply cutReply = Ok(ReadFileBytes(userDir() / "served" / "Cut.zip").substr(0, 100));
    cutReply.announcedLength = static_cast<long long>(cut.size);
    server.Set("/p/cut.zip", cutReply);
    // Nothing is served at this path, which makes the server answer 404.
    Package gone{"Gone", Url("/p/gone.zip"), "", "a", "b", 10};
    Package stalled{"Stalled", Url("/p/stalled.zip"), "", "a", "b", 10};
    LoopbackHttpServer::Reply silent;
    // The server takes the request and does not answer it, so only the client's own limit can end
    // the wait.
    silent.silent = true;
    server.Set("/p/stalled.zip", silent);
    // One second without enough data ends a download, which keeps this test short.
    GetDownloadLimits().fileLowSpeedSeconds = 1;
    server.Set("/ordersgf3.php", Ok(Reply({wrong, cut, gone, stalled}, Md5("pw"))));
    ExpectReport();
    DownloadPackageList list;
    bool done = false;
    DownloadShopOrders(User("pw"), false, done, list);
    ASSERT_EQ(4u, list.GetPackageCount());
    // This archive arrived whole and failed at its checksum, so it is one state further than the
    // three that never arrived completely.
    EXPECT_EQ(DownloadPackage::kDownloaded, list.GetPackage(0).GetState()) << "checksum mismatch";
    EXPECT_EQ(DownloadPackage::kProcessing, list.GetPackage(1).GetState()) << "cut short";
    EXPECT_EQ(DownloadPackage::kProcessing, list.GetPackage(2).GetState()) << "404";
    EXPECT_EQ(DownloadPackage::kProcessing, list.GetPackage(3).GetState()) << "stalled";
    EXPECT_FALSE(fs::exists(userDir() / "Libraries" / "lw" / "Hinges")) << "nothing half-installed";
    // With the error code a missing folder simply gives no entries.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(userDir() / "lw" / "Data" / "Downloads", ec))
        EXPECT_NE(0u, entry.path().filename().string().rfind("Shop-", 0)) << "no download folder is left";
}

TEST_F(ShopOrderTest, TermsAreAskedOncePerVersion)
{
    server.Set("/terms.txt", Ok("The terms."));
    // The reply names the address of the terms and their checksum. The client compares the
    // checksum with the one last accepted and fetches the text only if they differ.
    const std::string terms = "<license mode=\"DEFAULT\">" + Url("/terms.txt") + "</license><license_md5 mode=\"DEFAULT\">" +
                              Md5("The terms.") + "</license_md5>";
    server.Set("/ordersgf3.php", Ok(Reply({Serve("One", "/p/one.zip")}, Md5("pw"), terms)));

    // Refused: code 5, nothing downloaded, the old checksum stays.
    KeyValueStore().SetValue(UserName() + ".shoplicensemd5", "old");
    driver().expect("ShopLicenseDialog", [](Session& s) {
        EXPECT_FALSE(s.enabled(1)) << "Accept starts disabled";
        EXPECT_EQ("The terms.", s.text(ShopLicenseDialog::kTermsText).bytes());
        s.cancel();
    });
    DownloadPackageList refused;
    bool done = false;
    DownloadShopOrders(User("pw"), false, done, refused);
    // Code 5 tells the refused terms apart from errors of connection, reply or password.
    EXPECT_EQ(5, refused.GetErrorCode());
    EXPECT_EQ(DownloadPackage::kNew, refused.GetPackage(0).GetState());
    EXPECT_EQ("old", GetAcceptedShopTermsChecksum().bytes());

    driver().expect("ShopLicenseDialog", [](Session& s) {
        // The box is what enables Accept, so it has to be ticked before the dialog can be
        // confirmed.
        s.check(ShopLicenseDialog::kAcceptBox, 1);
        EXPECT_TRUE(s.enabled(1));
        s.ok();
    });
    // Accepting stores the checksum. The following call queues no dialog, so it only succeeds if
    // that value is found and compared without regard to case.
    EXPECT_TRUE(AcceptShopTerms(TXString(Url("/terms.txt")), TXString(Md5("The terms."))));
    // Accepted before, the checksum in other case: no dialog.
    EXPECT_TRUE(AcceptShopTerms(TXString(Url("/terms.txt")), TXString(Md5("The terms.")).MakeUpper()));
    // No terms to show count as accepted.
    EXPECT_TRUE(AcceptShopTerms(TXString(Url("/none.txt")), "x"));
}

// The terms as the shop serves them, Accept waiting for the box.
TEST_F(ShopOrderTest, TheTermsDialogAsAUserSeesIt)
{
    // The line break is part of the text, so the layout below shows the edit field on two lines.
    server.Set("/terms.txt", Ok("The terms.\nSecond line."));
    DialogLook look;
    ExpectLook(driver(), "ShopLicenseDialog", look);
    // Looking at the dialog does not accept anything, so the call answers false.
    EXPECT_FALSE(AcceptShopTerms(TXString(Url("/terms.txt")), TXString(Md5("The terms.\nSecond line."))));
    EXPECT_EQ(R"(
1 button 460,435,530,457 "Accept" disabled
2 button 536,435,648,457 "Don't accept"
10 edit 8,8,648,408 "The terms.
Second line."
11 button 8,409,372,427 "I accept the terms of the license agreement"
)", "\n" + look.layout) << look.layout;
    EXPECT_EQ("", look.overlaps);
}

// Both logins as a user sees them on a stored account: the address filled in, the redownload offered.
TEST_F(ShopOrderTest, TheLoginDialogsAsAUserSeesThemOnAStoredAccount)
{
    // A stored address, a stored digest and the preference to remember are set up together; they
    // make the dialog show the placeholder, the ticked box and the offer to download again.
    SetShopUser("anna@example.org");
    SetShopPasswordHash("digest");
    WritePreferenceFile("ShopAuthenticate.txt", "RememberPassword:1\r\n");
    DialogLook look;
    ExpectLook(driver(), "ShopAuthenticateDialog", look);
    ShopAuthenticateDialog().Run();
    // The password field shows eight asterisks whatever the digest is, so neither its value nor
    // the length of the password can be read from it.
    EXPECT_EQ(R"(
1 button 266,97,336,119 "OK"
2 button 342,97,412,119 "Cancel"
5 static 8,8,64,24 "E-Mail:"
6 edit 82,8,322,28 "anna@example.org"
7 static 8,29,80,45 "Password:"
8 edit 82,29,322,49 "********"
12 button 8,50,164,68 "Remember password" [x]
13 button 8,71,412,89 "Re-download products already purchased from shop"
)", "\n" + look.layout) << look.layout;
    EXPECT_EQ("", look.overlaps);

    ExpectLook(driver(), "ShopAuthenticateDialog2", look);
    EXPECT_FALSE(LoginAndLoadShopOrders());
    // The same account in the other login dialog, with its own control numbers and with a line for
    // a forgotten password.
    EXPECT_EQ(R"(
1 button 122,150,197,172 "OK"
2 button 206,150,281,172 "Cancel"
4244 static 10,15,79,28 "E-Mail:"
7821 edit 84,11,281,31 "anna@example.org"
4245 static 10,41,79,54 "Password:"
7822 edit 84,37,281,57 "********"
4246 static 84,63,267,76 "Forgot Password?"
7080 button 84,85,267,101 "Remember password" [x]
7081 button 10,120,280,136 "Re-download products already purchased from shop"
)", "\n" + look.layout) << look.layout;
    EXPECT_EQ("", look.overlaps);
}

TEST_F(ShopOrderTest, AWrongPasswordShowsTheErrorAndTheLoginAgain)
{
    // The reply lists no packages, so a login that passes ends in a report without anything new.
    server.Set("/ordersgf3.php", Ok(Reply({}, Md5("R1ghtPw"))));
    // Cancel at once answers false.
    driver().expect("ShopAuthenticateDialog2", [](Session& s) { s.cancel(); });
    EXPECT_FALSE(LoginAndLoadShopOrders());

    driver().expect("ShopAuthenticateDialog2", [](Session& s) {
        // Downloading again makes sense only for a known account, so the box is hidden until an
        // address is stored. OK waits for both fields.
        EXPECT_FALSE(s.visible(ShopAuthenticateDialog2::kRedownload)) << "no account stored yet";
        EXPECT_FALSE(s.enabled(1));
        s.set(ShopAuthenticateDialog2::kEmail, "anna@example.org");
        s.set(ShopAuthenticateDialog2::kPassword, "Wr0ngPw");
        s.ok();
    });
    driver().expect("*", [](Session& s) { s.ok(); });  // the password error
    driver().expect("ShopAuthenticateDialog2", [](Session& s) {
        // The address typed at the failed attempt was kept, so only the password has to be entered
        // again, and the box to download again is now shown.
        EXPECT_EQ("anna@example.org", s.text(ShopAuthenticateDialog2::kEmail).bytes());
        EXPECT_TRUE(s.visible(ShopAuthenticateDialog2::kRedownload));
        s.set(ShopAuthenticateDialog2::kPassword, "R1ghtPw");
        s.check(ShopAuthenticateDialog2::kRemember, 1);
        s.ok();
    });
    ExpectReport();  // nothing new
    EXPECT_TRUE(LoginAndLoadShopOrders());
    // The remember box was ticked, so address and digest are kept for the next login.
    EXPECT_EQ("anna@example.org", GetShopUser().bytes());
    EXPECT_TRUE(HasShopPasswordHash());

    // The remembered login: the placeholder is shown and stands for the digest; re-download empties the
    // history and brings the package again.
    server.Set("/ordersgf3.php", Ok(Reply({Serve("One", "/p/one.zip")}, Md5("R1ghtPw"))));
    // The first run fetches the package because it is new. In the second it would be skipped as
    // completed, but the ticked box empties the history, which makes two requests in all.
    for (int run = 0; run < 2; ++run) {
        driver().expect("ShopAuthenticateDialog2", [run](Session& s) {
            EXPECT_EQ("********", s.text(ShopAuthenticateDialog2::kPassword).bytes());
            if (run == 1)
                s.check(ShopAuthenticateDialog2::kRedownload, 1);
            s.ok();
        });
        ExpectReport();
        EXPECT_TRUE(LoginAndLoadShopOrders());
    }
    const std::vector<std::string> requests = server.Requests();
    EXPECT_EQ(2, std::count(requests.begin(), requests.end(), "GET /p/one.zip HTTP/1.1"));
    // The transcript records what was done in the dialogs. Neither the wrong nor the right
    // password may appear in it.
    const std::vector<std::string> transcript = driver().Transcript();
    for (const std::string& line : transcript) {
        EXPECT_EQ(std::string::npos, line.find("Wr0ngPw")) << line;
        EXPECT_EQ(std::string::npos, line.find("R1ghtPw")) << line;
    }
}

TEST_F(ShopOrderTest, AnOrderReplyOverTheSizeLimitIsToldAsSuchNotAsAWrongPassword)
{
    const DownloadLimits saved = GetDownloadLimits();
    // The padding alone has 4,096 characters, so with its tags the reply is sure to pass the
    // limit, although its password check would fit.
    GetDownloadLimits().maxReplyBytes = 4096;
    server.Set("/ordersgf3.php", Ok(Reply({}, Md5("R1ghtPw"), "<pad>" + std::string(4096, 'x') + "</pad>")));
    driver().expect("ShopAuthenticateDialog2", [](Session& s) {
        s.set(ShopAuthenticateDialog2::kEmail, "anna@example.org");
        s.set(ShopAuthenticateDialog2::kPassword, "R1ghtPw");
        s.ok();
    });
    driver().expect("LWMessageDialog", [](Session& s) {
        // The password was right, so the message has to name the size. Asking for the password
        // again without this reason would mislead the user.
        EXPECT_EQ("The reply of the plankett store was too large to be read.", s.text(11).bytes());
        EXPECT_EQ("Please contact plankett support.", s.text(12).bytes());
        s.ok();
    });
    // After the message the login comes up once more; it is cancelled to end the loop.
    driver().expect("ShopAuthenticateDialog2", [](Session& s) { s.cancel(); });
    LoginAndLoadShopOrders();
    GetDownloadLimits() = saved;
}

// What the order run's log file says of a reply that did not arrive, beside the message the user sees.
TEST_F(ShopOrderTest, AFailedOrderReplyIsLoggedWithItsReason)
{
    LoopbackHttpServer::Reply error = Ok("<html><body><p>Internal error</p></body></html>");
    error.statusLine = "HTTP/1.1 500 Internal Server Error";
    // For each case the sentence shown to the user and the line written to the log. The first is
    // general, the second gives the limit or the status needed to find the cause.
    const struct {
        const char* what;
        LoopbackHttpServer::Reply reply;
        const char* message;
        const char* logged;
    } cases[] = {
        {"over the size limit", Ok(Reply({}, Md5("R1ghtPw"), "<pad>" + std::string(4096, 'x') + "</pad>")),
         "The reply of the plankett store was too large to be read.",
         "Download failed: the reply is over the size limit of 4096 bytes"},
        {"an error page", error, "A connection to the plankett store could not be established.",
         "Download failed: the server answered status 500"},
    };
    const DownloadLimits saved = GetDownloadLimits();
    GetDownloadLimits().maxReplyBytes = 4096;
    const fs::path logs = userDir() / "lw" / "Data" / "Logs";
    for (const auto& c : cases) {
        std::error_code ec;
        // The old logs are removed, so that a line found afterwards belongs to this case. The
        // folder may not exist yet at the first one, hence the error code.
        fs::remove_all(logs, ec);
        server.Set("/ordersgf3.php", c.reply);
        driver().expect("ShopAuthenticateDialog2", [](Session& s) {
            s.set(ShopAuthenticateDialog2::kEmail, "anna@example.org");
            s.set(ShopAuthenticateDialog2::kPassword, "R1ghtPw");
            s.ok();
        });
        // Taken out of the dialog and compared after the run, where the name of the case can be
        // added to the failure.
        std::string shown;
        driver().expect("LWMessageDialog", [&](Session& s) {
            shown = s.text(11).bytes();
            s.ok();
        });
        driver().expect("ShopAuthenticateDialog2", [](Session& s) { s.cancel(); });
        LoginAndLoadShopOrders();
        EXPECT_EQ(c.message, shown) << c.what;
        std::string log;
        // The file's full name is not known here, so the files are found by the prefix.
        for (const auto& entry : fs::directory_iterator(logs, ec))
            if (entry.path().filename().string().rfind("LWShop-", 0) == 0)
                log += ReadFileBytes(entry.path());
        EXPECT_NE(std::string::npos, log.find(c.logged)) << c.what << "\n" << log << "\nshown: " << shown;
    }
    GetDownloadLimits() = saved;
}

TEST_F(ShopOrderTest, AnOrderReplyThatDoesNotReadIsToldAsSuchNotAsAWrongPassword)
{
    // Under the size limit, but nested 40,000 levels deep: the reader refuses it.
    const std::string deep = Nested(40000);
    // Makes sure that the size limit is not what stops this reply; only then does the test say
    // something about its depth.
    ASSERT_LT(deep.size(), GetDownloadLimits().maxReplyBytes);
    server.Set("/ordersgf3.php", Ok(deep));
    driver().expect("ShopAuthenticateDialog2", [](Session& s) {
        s.set(ShopAuthenticateDialog2::kEmail, "anna@example.org");
        s.set(ShopAuthenticateDialog2::kPassword, "R1ghtPw");
        s.ok();
    });
    driver().expect("LWMessageDialog", [](Session& s) {
        // This is the message for a reply that cannot be read. The advice below it is the same as
        // for one that is too large.
        EXPECT_EQ("Error parsing installation commands.", s.text(11).bytes());
        EXPECT_EQ("Please contact plankett support.", s.text(12).bytes());
        s.ok();
    });
    driver().expect("ShopAuthenticateDialog2", [](Session& s) { s.cancel(); });
    LoginAndLoadShopOrders();
}

// OK follows what is typed: an address and a password typed allow it, the placeholder is no password.
TEST_F(ShopOrderTest, TheLayoutLoginsOKFollowsTheTypedFields)
{
    // One entry typed into one field, and whether OK is to be enabled right after it.
    struct Step {
        int field;
        const char* text;
        bool ok;
    };
    // The steps build on each other, since the fields keep their values. The address alone is not
    // enough; the asterisks do not count, as no digest is stored here; the password completes the
    // pair. Emptying the address takes OK away, and a single letter brings it back, so its form is
    // not checked.
    const Step steps[] = {
        {ShopAuthenticateDialog::kEmail, "anna@example.org", false},
        {ShopAuthenticateDialog::kPassword, "********", false},
        {ShopAuthenticateDialog::kPassword, "T0pSecret", true},
        {ShopAuthenticateDialog::kEmail, "", false},
        {ShopAuthenticateDialog::kEmail, "a", true},
    };
    // The states are noted inside the dialog and compared as one list afterwards, so a failure
    // shows the whole sequence.
    std::vector<std::string> seen, expected;
    driver().expect("ShopAuthenticateDialog", [&](Session& s) {
        seen.push_back(std::string("open ") + (s.enabled(1) ? "OK" : "no OK"));
        for (const Step& step : steps) {
            s.set(step.field, step.text);
            seen.push_back(std::string(step.text) + (s.enabled(1) ? " OK" : " no OK"));
        }
        s.cancel();
    });
    ShopAuthenticateDialog().Run();
    expected.push_back("open no OK");
    for (const Step& step : steps)
        expected.push_back(std::string(step.text) + (step.ok ? " OK" : " no OK"));
    EXPECT_EQ(expected, seen);
}

TEST_F(ShopOrderTest, TheLayoutLoginRemembersOnlyWithRememberOn)
{
    // The same stored account as in the test of the layouts, so the dialog opens with address and
    // placeholder filled in.
    SetShopUser("anna@example.org");
    SetShopPasswordHash("digest");
    WritePreferenceFile("ShopAuthenticate.txt", "RememberPassword:1\r\n");
    // Remember on and the placeholder untouched: the remembered login, nothing removed.
    driver().expect("ShopAuthenticateDialog", [](Session& s) {
        EXPECT_EQ("anna@example.org", s.text(ShopAuthenticateDialog::kEmail).bytes());
        EXPECT_EQ("********", s.text(ShopAuthenticateDialog::kPassword).bytes());
        EXPECT_TRUE(s.automation().Controls().size() > 0);
        s.check(ShopAuthenticateDialog::kRedownload, 1);
        s.ok();
    });
    ShopAuthenticateDialog remembered;
    ASSERT_TRUE(remembered.Run());
    ShopUser user;
    remembered.GetShopUser(user);
    // The untouched placeholder is turned into an empty password, which tells CheckPassword to use
    // the stored digest. The asterisks themselves must not be passed on as a password.
    EXPECT_EQ("", user.GetPassword().bytes());
    EXPECT_TRUE(remembered.WantsRedownload());
    EXPECT_TRUE(HasShopPasswordHash());

    // Remember off: the address and the digest are both removed; the typed password never shows.
    driver().expect("ShopAuthenticateDialog", [](Session& s) {
        s.set(ShopAuthenticateDialog::kPassword, "T0pSecret");
        // Looks through the controls' states while the password is in its field, since automation
        // could read them at this moment.
        for (const AutomationControl& control : s.automation().Controls())
            EXPECT_EQ(std::string::npos, control.state.find("T0pSecret")) << control.state;
        s.check(ShopAuthenticateDialog::kRemember, 0);
        s.ok();
    });
    ShopAuthenticateDialog typed;
    ASSERT_TRUE(typed.Run());
    typed.GetShopUser(user);
    // The password goes to the user object for this login only; the checks that follow show that
    // nothing of the account is kept.
    EXPECT_EQ("T0pSecret", user.GetPassword().bytes());
    EXPECT_EQ("", GetShopUser().bytes());
    EXPECT_FALSE(HasShopPasswordHash());
    // The choice itself is remembered even when the account is not, so the box is off the next
    // time.
    EXPECT_EQ("RememberPassword:0\r\n", PreferenceFile("ShopAuthenticate.txt"));
    for (const std::string& line : driver().Transcript())
        EXPECT_EQ(std::string::npos, line.find("T0pSecret")) << line;
}
