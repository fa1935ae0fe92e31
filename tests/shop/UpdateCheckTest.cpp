// The update check, its preference values and dialog, the shop's news feed and the poll for new
// downloads, against a shop and an update server on the loopback address.

#include "DialogsFixture.h"
#include "DialogLook.h"
#include "LoopbackHttpServer.h"

#include "database/tables/KeyValueStore.h"
#include "core/text/MD5Digest.h"
#include "core/files/ProgramFolders.h"
#include "core/files/LWLogger.h"
#include "core/settings/Singleton.h"
#include "core/settings/StartupUpdateCheck.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "dialogs/LWMessageDialog.h"
#include "hostobjects/objects/VWResourceNames.h"
#include "core/text/LocaleTexts.h"
#include "sdk/NativePath.h"
#include "shop/ShopClient.h"
#include "shop/ShopDownloadHistory.h"
#include "shop/ShopLogin.h"
#include "shop/ShopNewsFeed.h"
#include "shop/UpdateCheck.h"
#include "shop/UpdatePreferences.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

// The update tests put their replies under this path, so the check has to ask for exactly this one
// below the UpdateServer address. Its VW2012 matches the current major the first test expects for
// host version 17.
const char* const kUpdatePath = "/onlineupdate/VectorWorks/VW2012/plankett.xml";

// Only the body is set; the other members of the reply keep the defaults of
// LoopbackHttpServer::Reply.
LoopbackHttpServer::Reply Ok(std::string body)
{
    LoopbackHttpServer::Reply reply;
    reply.body = std::move(body);
    return reply;
}

// Each node the check reads is marked DEFAULT, the one taken when no node for the host's language
// is there. The trailing "other" node shows that an unknown element does no harm.
std::string UpdateReply(const std::string& major, const std::string& minor, const std::string& build,
                        const std::string& extra = "")
{
    return "<?xml version=\"1.0\"?><update version=\"1\"><majorVersion mode=\"DEFAULT\">" + major +
           "</majorVersion><minorVersion mode=\"DEFAULT\">" + minor + "</minorVersion><buildNo mode=\"DEFAULT\">" + build +
           "</buildNo><updateNecessaryMsg mode=\"DEFAULT\">A new version is there.</updateNecessaryMsg>"
           "<updateNecessaryAdvice mode=\"DEFAULT\">Download it.</updateNecessaryAdvice>"
           "<noUpdateNecessaryMsg mode=\"DEFAULT\">Up to date.</noUpdateNecessaryMsg>"
           "<newPlugInUrl mode=\"DEFAULT\">https://www.example.com/new</newPlugInUrl>" +
           extra + "<other>ignored</other></update>";
}

// Gives each test its own copy of the program data, freshly registered shop tables and a loopback
// server that both server settings point to. The server is a member, so it outlives TearDown and
// is still there while the singletons are destroyed.
class UpdateCheckTest : public DialogsFixture {
protected:
    void SetUp() override
    {
        // The data is copied before the base SetUp, so the program folder is already filled when
        // the host is installed on it.
        fs::create_directories(programDir());
        fs::copy(SourceDir() / "data", programDir(), fs::copy_options::recursive);
        DialogsFixture::SetUp();
        // The list is emptied and filled before SQLiteDB::Instance() is called below, so the
        // database meets exactly the shop's table classes and none left by an earlier test.
        ResetSQLTableClasses();
        RegisterShopTableClasses();
        // GTEST_SKIP returns from SetUp and the test body is not run, but TearDown still is, so
        // the table classes registered above are removed in this case too.
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        SQLiteDB::Instance();
        env().downloadCredential = "lwshop:test";
        // The check reports host version 17 as 2012, which is the major number the replies are
        // compared with.
        host().application().versionMajor = 17;
        SetServers(server.Address() + "/");
    }
    void TearDown() override
    {
        // This flag is global to the process and some tests set it; cleared here, it cannot make a
        // check due in the next test.
        StartupUpdateCheckPending = false;
        // The singletons go while the host is still installed, since the base TearDown takes the
        // host away.
        DestroyAllSingletons();
        ResetSQLTableClasses();
        DialogsFixture::TearDown();
    }
    // Writes the whole settings file anew, so a second call replaces the addresses and drops
    // earlier extra lines. Each line is "Name:value" with CR LF, and extra has to bring its own
    // line end, as in "NewsRefresh:1e12\r\n". An empty address leaves both settings present but
    // without a server.
    void SetServers(const std::string& address, const std::string& extra = "")
    {
        const fs::path misc = NativePath::ToNative(GetConfigurationsFilePath("Miscellaneous.txt"));
        WriteFileBytes(misc, "ShopServer:" + address + "\r\nUpdateServer:" + address + "\r\n" + extra);
    }
    // The hex digest in the form the shop's replies carry in their pwcheck node.
    static std::string Md5(const std::string& text) { return MD5HexDigest(TXString(text)).bytes(); }
    // Reads the stored text directly under "user.name", past the preference functions, so a test
    // sees what was really written and not a default put in for a missing value.
    std::string Value(const std::string& name) { return KeyValueStore().GetValue(UserName() + "." + name.c_str()).bytes(); }

    LoopbackHttpServer server;
};

}  // namespace

TEST_F(UpdateCheckTest, TheRemoteVersionDecides)
{
    // Major is compared first, then minor, then build, against the running 2012.1. So 2013.0.0 is
    // newer although its other numbers are lower, 2012.0.9 is older in spite of its build, and
    // with 2012.1 equal, build 1 is an update and build 0 is not. A major that is no number gives
    // no update.
    const struct {
        const char* major;
        const char* minor;
        const char* build;
        bool update;
    } cases[] = {{"2012", "1", "1", true}, {"2013", "0", "0", true}, {"2012", "0", "9", false},
                 {"2012", "1", "0", false}, {"x", "1", "9", false}};
    for (const auto& c : cases) {
        server.Set(kUpdatePath, Ok(UpdateReply(c.major, c.minor, c.build)));
        UpdateCheck check;
        check.Load();
        EXPECT_EQ(2012, check.fCurrentMajor);
        EXPECT_EQ(1, check.fCurrentMinor);
        EXPECT_EQ(c.update, check.IsUpdateAvailable()) << c.major << "." << c.minor << "." << c.build;
        // The address is read from the reply whether or not an update is available.
        EXPECT_EQ("https://www.example.com/new", check.GetNewPlugInUrl().bytes());
    }
    // The node of the host's language wins over the DEFAULT one; another scheme gives no address.
    TXString language, variant;
    GetHostLanguage(language, variant);
    // The DEFAULT major equals the running one, so the update found here can only come from the
    // 2014 node.
    server.Set(kUpdatePath, Ok("<r><majorVersion mode=\"DEFAULT\">2012</majorVersion><majorVersion language=\"" +
                               language.bytes() +
                               "\">2014</majorVersion><newPlugInUrl mode=\"DEFAULT\">file:///etc/passwd</newPlugInUrl></r>"));
    UpdateCheck languages;
    languages.Load();
    EXPECT_TRUE(languages.IsUpdateAvailable());
    EXPECT_EQ("", languages.GetNewPlugInUrl().bytes());
    // An address that is refused does not make the reply as a whole unreadable.
    EXPECT_FALSE(languages.ReplyUnreadable());
    // Not XML, or not a reply: nothing read, no update, and marked as unreadable.
    for (const char* body : {"", "no xml", "<r/>"}) {
        // The last body is well-formed XML but has none of the expected nodes, and it counts as
        // unreadable just as the first two do. Each round uses a new UpdateCheck, so nothing is
        // carried over from the round before.
        server.Set(kUpdatePath, Ok(body));
        UpdateCheck none;
        none.Load();
        EXPECT_FALSE(none.IsUpdateAvailable()) << body;
        EXPECT_EQ("", none.GetNoUpdateMessage().bytes());
        EXPECT_TRUE(none.ReplyUnreadable()) << body;
    }
}

TEST_F(UpdateCheckTest, CheckNowWithAReplyThatDoesNotReadSaysSoOnce)
{
    // Nested far deeper than the reader takes: one alert and a log line, not the empty "up to date" message.
    std::string deep;
    for (int i = 0; i < 40000; ++i)
        deep += "<a>";
    server.Set(kUpdatePath, Ok(deep));
    // The script is queued before the call, because the alert is opened and answered inside
    // CheckForUpdateInteractively().
    driver().expect("LWMessageDialog", [](Session& s) {
        EXPECT_EQ("The reply of the update server could not be read.", s.text(LWMessageDialog::kMainText).bytes());
        EXPECT_EQ("Please contact plankett support.", s.text(LWMessageDialog::kSecondText).bytes());
        s.ok();
    });
    CheckForUpdateInteractively();
    EXPECT_EQ(0u, driver().PendingExpectations()) << "the alert was shown";
    int logged = 0;
    // The matching lines are counted, not just looked for, so a second entry for the same reply
    // would fail the test as well.
    for (int32_t i = 0; i < LWLogger::Instance().CountEntries(); ++i)
        logged += LWLogger::Instance().GetEntry(size_t(i)).GetText().bytes().find("Update check: the reply of") !=
                  std::string::npos;
    EXPECT_EQ(1, logged);
}

TEST_F(UpdateCheckTest, NothingGoesToTheNetworkUnasked)
{
    // Everything speaks for a check: the preference is missing and so counts as on, a start-up
    // request is pending for frequency 0, and a last check at "1" lies far back for 1 and 4. Even
    // so no request may reach the server.
    StartupUpdateCheckPending = true;
    for (int16_t frequency : {0, 1, 4}) {
        SetUpdateFrequency(frequency);
        SetLastCheckForUpdates("1");
        CheckForUpdatesIfDue();
    }
    // The news feed is held to the same rule: loading it from its configured address makes no
    // request either.
    ShopNews news;
    news.Load(GetShopNewsFeedAddress());
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(UpdateCheckTest, PreferenceValuesAndTheFrequencyTest)
{
    EXPECT_TRUE(IsCheckForUpdatesActive()) << "missing counts as on";
    EXPECT_EQ(0, GetUpdateFrequency());
    SetCheckForUpdatesActive(false);
    EXPECT_FALSE(IsCheckForUpdatesActive());
    EXPECT_EQ("0", Value("checkforupdatesactive"));
    // Frequency 0: once per start-up request.
    StartupUpdateCheckPending = true;
    // Frequency 0 looks at the pending flag and not at the time: with 0 seconds elapsed the check
    // is due, and that answer uses up the flag, so the next call says no even after 1e9 seconds.
    EXPECT_TRUE(IsUpdateDueByFrequency(0));
    EXPECT_FALSE(IsUpdateDueByFrequency(1e9));
    // The limits are in seconds: 86400 is one day, 604800 seven, 1209600 fourteen and 2592000
    // thirty. The limit itself is already due, one second less is not. A code outside the known
    // ones, here 7, is not due however long ago the last check was.
    const struct {
        int16_t code;
        double elapsed;
        bool due;
    } cases[] = {{1, 86399, false}, {1, 86400, true}, {2, 604800, true},  {2, 604799, false},
                 {3, 1209600, true}, {4, 2592000, true}, {4, 2591999, false}, {7, 1e9, false}};
    for (const auto& c : cases) {
        SetUpdateFrequency(c.code);
        EXPECT_EQ(c.due, IsUpdateDueByFrequency(c.elapsed)) << c.code << " after " << c.elapsed;
    }
    // Another user keeps values of their own.
    env().userName = "other";
    // The keys contain the user name, so the "0" and the frequency stored above are not found for
    // this user and the defaults return.
    EXPECT_TRUE(IsCheckForUpdatesActive());
    EXPECT_EQ(0, GetUpdateFrequency());
}

TEST_F(UpdateCheckTest, ThePreferencesDialogStoresWhatChanged)
{
    // Unticked: "0", frequency and time kept.
    SetUpdateFrequency(2);
    SetLastCheckForUpdates("100");
    driver().expect("ShopUpdatePreferencesDialog", [](Session& s) {
        EXPECT_TRUE(s.enabled(ShopUpdatePreferencesDialog::kFrequency));
        // The frequency list follows the check box at once, while the dialog is still open.
        s.check(ShopUpdatePreferencesDialog::kActive, 0);
        EXPECT_FALSE(s.enabled(ShopUpdatePreferencesDialog::kFrequency));
        s.ok();
    });
    EXPECT_TRUE(RunShopUpdatePreferencesDialog());
    EXPECT_EQ("0", Value("checkforupdatesactive"));
    EXPECT_EQ("2", Value("updatefrequency"));
    // Switching the check off does not stamp the time; "100" is a marker that any write would
    // replace.
    EXPECT_EQ("100", Value("lastcheckforupdates"));
    // Ticked again: the time is stamped. Ticked with the same frequency after that: nothing changes.
    driver().expect("ShopUpdatePreferencesDialog", [](Session& s) {
        s.check(ShopUpdatePreferencesDialog::kActive, 1);
        s.ok();
    });
    EXPECT_TRUE(RunShopUpdatePreferencesDialog());
    const std::string stamped = Value("lastcheckforupdates");
    EXPECT_NE("100", stamped);
    // A new marker, since the dialog run before has just stamped the time; it shows whether a
    // plain OK writes anything.
    SetLastCheckForUpdates("200");
    driver().expect("ShopUpdatePreferencesDialog", [](Session& s) { s.ok(); });
    EXPECT_TRUE(RunShopUpdatePreferencesDialog());
    EXPECT_EQ("200", Value("lastcheckforupdates"));
    // A new frequency stamps the time; Cancel stores nothing.
    driver().expect("ShopUpdatePreferencesDialog", [](Session& s) {
        // The selected entry is stored as the frequency code, so selecting 4 gives "4" below.
        s.select(ShopUpdatePreferencesDialog::kFrequency, 4);
        s.ok();
    });
    EXPECT_TRUE(RunShopUpdatePreferencesDialog());
    EXPECT_EQ("4", Value("updatefrequency"));
    EXPECT_NE("200", Value("lastcheckforupdates"));
    driver().expect("ShopUpdatePreferencesDialog", [](Session& s) {
        s.check(ShopUpdatePreferencesDialog::kActive, 0);
        s.cancel();
    });
    EXPECT_FALSE(RunShopUpdatePreferencesDialog());
    // Still "1" from the earlier run, although the box was unticked before Cancel.
    EXPECT_EQ("1", Value("checkforupdatesactive"));
}

// Opened on stored preferences other than the defaults: the check off, its frequency shown disabled.
TEST_F(UpdateCheckTest, ThePreferencesDialogAsAUserSeesItOnStoredPreferences)
{
    // The preferences are stored through a first run of the dialog, so the second one opens on
    // them instead of being changed while open.
    SetUpdateFrequency(4);
    driver().expect("ShopUpdatePreferencesDialog", [](Session& s) {
        s.check(ShopUpdatePreferencesDialog::kActive, 0);
        s.ok();
    });
    ASSERT_TRUE(RunShopUpdatePreferencesDialog());
    DialogLook look;
    ExpectLook(driver(), "ShopUpdatePreferencesDialog", look);
    RunShopUpdatePreferencesDialog();
    // Each line gives control number, kind, left, top, right and bottom, then the text. The raw
    // string starts with a line break, hence the "\n" put before the layout. Frequency 4 shows as
    // "Monthly", and the list is disabled because the check is off.
    EXPECT_EQ(R"(
1 button 235,57,305,79 "OK"
2 button 311,57,381,79 "Cancel"
10 button 8,8,164,26 "Check for Updates"
11 combo 11,27,291,47 entries 5 "Monthly" disabled
12 button 293,27,381,49 "Check now"
)", "\n" + look.layout) << look.layout;
    EXPECT_EQ("", look.overlaps);
}

TEST_F(UpdateCheckTest, CheckNowWithTheServerUnreachable)
{
    SetServers("");
    // The message with empty texts and no link, then the poll: no stored user, so the login.
    driver().expect("ShopUpdatePreferencesDialog", [](Session& s) {
        // The click runs the whole check, so the message and the login scripted below are answered
        // before the cancel in the next line closes this dialog.
        s.click(ShopUpdatePreferencesDialog::kCheckNow);
        s.cancel();
    });
    driver().expect("LWMessageDialog", [](Session& s) {
        EXPECT_EQ("", s.text(LWMessageDialog::kMainText).bytes());
        // The link line may be missing or empty; either way no link is offered.
        EXPECT_TRUE(!s.control(LWMessageDialog::kLinkLine) || s.text(LWMessageDialog::kLinkLine).IsEmpty()) << "no link";
        s.ok();
    });
    driver().expect("ShopAuthenticateDialog2", [](Session& s) { s.cancel(); });
    EXPECT_FALSE(RunShopUpdatePreferencesDialog());
}

TEST_F(UpdateCheckTest, FeedsAreReadIntoEntries)
{
    // The details markers are escaped inside the description, so they arrive as text and are
    // searched for after the XML is read. The empty item at the end gives no entry.
    const std::string rss =
        "<rss version=\"2.0\"><channel><title>Shop</title>"
        "<item><title>Hinges</title><link>https://shop.example.com/hinges</link><pubDate>Mon, 07 Mar 2011 10:00:00 GMT</pubDate>"
        "<description>Intro &lt;details&gt;New hinge set&lt;/details&gt;</description></item>"
        "<item><title>Knobs</title><pubDate>Tue, 1 DEC 2026 09:00:00 +0000</pubDate><description>no markers</description></item>"
        "<item/></channel></rss>";
    const std::string atom =
        "<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title>A</title><published>2011-03-07T10:00:00Z</published>"
        "<link href=\"https://shop.example.com/a\">text</link></entry>"
        "<entry><title>B</title><link>https://shop.example.com/b</link></entry></feed>";
    server.Set("/rss.xml", Ok(rss));
    server.Set("/atom.xml", Ok(atom));
    ShopNews news;
    // Fetch appends to what is already there: entries 0 and 1 come from the RSS feed, 2 and 3 from
    // the Atom feed.
    ASSERT_TRUE(news.Fetch(TXString(server.Address() + "/rss.xml")));
    ASSERT_TRUE(news.Fetch(TXString(server.Address() + "/atom.xml")));
    ASSERT_EQ(4u, news.GetCount());
    EXPECT_EQ("2011-03-07", news.GetAt(0).GetDate().bytes());
    EXPECT_EQ("New hinge set", news.GetAt(0).GetDetails().bytes());
    EXPECT_EQ("2026-12-01", news.GetAt(1).GetDate().bytes());
    EXPECT_EQ("", news.GetAt(1).GetDetails().bytes());
    // A date of an Atom entry is kept as it came; only the RSS form is turned into year-month-day.
    EXPECT_EQ("2011-03-07T10:00:00Z", news.GetAt(2).GetDate().bytes());
    EXPECT_EQ("https://shop.example.com/a", news.GetAt(2).GetUrl().bytes()) << "href wins over the text";
    EXPECT_EQ("https://shop.example.com/b", news.GetAt(3).GetUrl().bytes());
    // The replacement is the configured feed address, not the address this entry was fetched from.
    EXPECT_EQ(GetShopNewsFeedAddress(), news.GetEntryUrl(1)) << "no link: the feed";

    // The weekday may be missing and a one-digit day is padded, so "7 Mar 2011" gives
    // "2011-03-07". An unknown month leaves its place empty, as in "2026--15", and a text without
    // a date gives an empty result.
    const struct {
        const char* in;
        const char* out;
    } dates[] = {{"Tue, 15 Dec 2026 13:14:13 +0000", "2026-12-15"}, {"Mon, 7 Mar 2011 10:00:00 GMT", "2011-03-07"},
                 {"15 Dec 2026", "2026-12-15"},  {"Tue, 15 Foo 2026", "2026--15"}, {"garbage", ""}, {"", ""}};
    for (const auto& d : dates)
        EXPECT_EQ(d.out, RssDateToIsoDate(d.in).bytes()) << d.in;
    EXPECT_EQ("12", MonthNumberText("DEC").bytes());
    EXPECT_EQ("", MonthNumberText("Dez").bytes());
    // With the end marker before the start marker nothing is extracted, and the caller's text
    // stays untouched instead of being cleared.
    TXString details = "kept";
    ExtractDetails("</details> then <details>", details);
    EXPECT_EQ("kept", details.bytes());
}

TEST_F(UpdateCheckTest, TheCacheKeepsTheLastFeedNewestFirst)
{
    ShopNews fetched;
    // Added out of order on purpose: loading sorts by date, newest first, and the two entries of
    // the same day keep the order in which they were added.
    fetched.Append(ShopNewsEntry("2011-03-07", "Old", "", ""));
    fetched.Append(ShopNewsEntry("2026-12-01", "New", "", ""));
    fetched.Append(ShopNewsEntry("2026-12-01", "Same day", "", ""));
    ShopNewsCache::Store(fetched);
    ShopNews loaded;
    ShopNewsCache::LoadAll(loaded);
    ASSERT_EQ(3u, loaded.GetCount());
    EXPECT_EQ("New", loaded.GetAt(0).GetTitle().bytes());
    EXPECT_EQ("Same day", loaded.GetAt(1).GetTitle().bytes());
    EXPECT_EQ("Old", loaded.GetAt(2).GetTitle().bytes());
    // A failed fetch keeps the cache.
    ShopNews failed;
    // No reply is set for this path, so the fetch fails and the three stored entries must survive
    // it.
    failed.FetchAndStore(TXString(server.Address() + "/missing.xml"));
    ShopNews again;
    ShopNewsCache::LoadAll(again);
    EXPECT_EQ(3u, again.GetCount());
    // A table of an older layout is dropped and made anew.
    SQLiteDB* db = SQLiteDB::Instance();
    db->Exec("DROP TABLE shopnewscache");
    db->Exec("CREATE TABLE shopnewscache (date TEXT, title TEXT, url)");
    ShopNewsCache cache;
    // Exists() answers for the layout as well as the name: a table called shopnewscache is there,
    // yet the answer is false until it is created from the specification.
    EXPECT_FALSE(cache.Exists());
    cache.CreateFromSpec();
    EXPECT_TRUE(cache.Exists());
}

TEST_F(UpdateCheckTest, TheFetchTimeIsStampedOnlyWhenDueAndOn)
{
    KeyValueStore store;
    ShopNews news;
    SetCheckForUpdatesActive(false);
    // ShouldFetch answers false in every case here, so the stored time is what tells them apart:
    // none while the check is off, a new one when it is on and due. The key has no user name
    // before it, unlike the update preferences.
    EXPECT_FALSE(news.ShouldFetch("x"));
    EXPECT_EQ("", store.GetValue("lastnewsfetcheddate").bytes());
    SetCheckForUpdatesActive(true);
    EXPECT_FALSE(news.ShouldFetch("x"));
    const std::string stamp = store.GetValue("lastnewsfetcheddate").bytes();
    EXPECT_FALSE(stamp.empty());
    store.SetValue("lastnewsfetcheddate", "1");
    // The file is written whole, so the server addresses are given again along with the long
    // refresh interval.
    SetServers(server.Address() + "/", "NewsRefresh:1e12\r\n");
    EXPECT_FALSE(news.ShouldFetch("x"));
    EXPECT_EQ("1", store.GetValue("lastnewsfetcheddate").bytes()) << "not due with a long refresh";
    EXPECT_EQ(1e12, GetNewsRefreshInterval());
}

TEST_F(UpdateCheckTest, ThePollOffersNewDownloads)
{
    // Quiet without a stored user: nothing at all; interactive: the login.
    bool pending = true;
    // Pending is already true here, and even so the quiet poll sends nothing as long as no user is
    // stored.
    PollShopOrdersQuietly(pending);
    EXPECT_TRUE(server.Requests().empty());
    driver().expect("ShopAuthenticateDialog2", [](Session& s) { s.cancel(); });
    PollShopOrders(false, pending);

    SetShopUser("anna@example.org");
    const std::string package = "<download><package><name>P</name><url>" + server.Address() +
                                "/p.zip</url><md5>00</md5><updated_at>2012-05-03 09:07:05</updated_at></package></download>";
    server.Set("/pollgf3.php", Ok("<reply><status_code>0</status_code><pwcheck>" + Md5("pw") +
                                  "</pwcheck><status_description mode=\"DEFAULT\">Two new packages.</status_description>" +
                                  package + "</reply>"));
    // The offer, declined.
    driver().expect("LWMessageDialog", [](Session& s) {
        EXPECT_EQ("Two new packages.", s.text(LWMessageDialog::kMainText).bytes());
        EXPECT_EQ("Download & installation...", s.text(1).bytes());
        s.cancel();
    });
    // Set back to false so that the true below can only come from the poll; declining the offer
    // leaves the downloads pending.
    pending = false;
    PollShopOrdersQuietly(pending);
    EXPECT_TRUE(pending);
    // Accepted: the order download with the remembered login, whose check fails, goes to the login.
    server.Set("/ordersgf3.php", Ok("<reply><status_code>0</status_code><pwcheck>" + Md5("pw") + "</pwcheck></reply>"));
    // OK leads straight from the offer to the order download inside the same poll, so the login is
    // scripted before the call too.
    driver().expect("LWMessageDialog", [](Session& s) { s.ok(); });
    driver().expect("ShopAuthenticateDialog2", [](Session& s) { s.cancel(); });
    PollShopOrdersQuietly(pending);
    // Without a description nothing is offered.
    server.Set("/pollgf3.php", Ok("<reply><status_code>0</status_code>" + package + "</reply>"));
    PollShopOrdersQuietly(pending);
    EXPECT_TRUE(pending);
    // "pw" is the text whose digest the replies carry; it must not appear in any request recorded
    // during the test.
    for (const std::string& request : server.Requests())
        EXPECT_EQ(std::string::npos, request.find("pw")) << request;
}
