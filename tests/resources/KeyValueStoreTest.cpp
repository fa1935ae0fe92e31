/*
 * Exercises the key/value table through the general store and through the helper functions for the
 * shop login and the fittings update. The fixture creates the table before each test, and the
 * helpers reach the same rows as the store. Login keys contain the current Windows user's name, so
 * changing the name in the environment changes which rows the helpers see. Further tests attach
 * other databases for the copy, and drop the table to make a write fail.
 */
#include "../database/DatabaseFixture.h"

#include "database/tables/KeyValueStore.h"
#include "core/text/LocaleTexts.h"

namespace {

// Builds the key under which a user's own value is stored: for user "anna" and "shopuser" it gives
// "anna.shopuser". The copy test needs it to write rows the login helpers will find.
TXString UserNameKey(const char* name)
{
    return UserName() + "." + name;
}

class KeyValueStoreTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the table is created in the database it
        // prepares.
        DatabaseFixture::SetUp();
        KeyValueStore().CreateAndImport();
    }
    // Every text the user or the logs could see.
    std::string Reported()
    {
        // Gathers three sources into one text: the alerts with their advice, the database's log
        // and the application log. A search in the result covers them all.
        std::string all;
        for (const AlertRecord& r : alerts().Records())
            all += r.text.bytes() + "|" + r.advice.bytes() + "\n";
        for (const TXString& line : db().GetLog())
            all += line.bytes() + "\n";
        LWLogger& log = LWLogger::Instance();
        for (int32_t i = 0; i < log.CountEntries(); ++i)
            all += log.GetEntry(static_cast<size_t>(i)).GetText().bytes() + "\n";
        return all;
    }
};

TEST_F(KeyValueStoreTest, ValuesRoundTripWithApostrophesAndOneRowPerKey)
{
    KeyValueStore store;
    store.SetValue("it's", "O'Brien's \"value\"");
    EXPECT_EQ("O'Brien's \"value\"", store.GetValue("it's").bytes());
    store.SetValue("k", "first");
    store.SetValue("k", "second");
    EXPECT_EQ("second", store.GetValue("k").bytes());
    // The second SetValue must replace the row; a plain insert would leave two rows for "k".
    EXPECT_EQ("1", Value("SELECT count(*) FROM keyvaluestore WHERE key = 'k'"));
    store.SetValue("empty", "");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ("0", Value("SELECT value IS NULL FROM keyvaluestore WHERE key = 'empty'")) << "an empty text, not NULL";

    SetFittingsUpdate("2");
    // This key differs from the one behind SetFittingsUpdate by case alone. Writing and then
    // removing it must leave the stored "2" untouched.
    store.SetValue("FittingsUpdate", "other");
    EXPECT_EQ("2", GetFittingsUpdate().bytes()) << "keys compare case-sensitively";
    store.RemoveKey("FittingsUpdate");
    store.RemoveKey("never there");
    EXPECT_EQ("2", GetFittingsUpdate().bytes());

    // A missing key and a stored empty text both read as "", so HasKey is what tells them apart.
    EXPECT_EQ("", store.GetValue("missing").bytes());
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(0u, CriticalAlerts()) << "a missing key is no error";
}

TEST_F(KeyValueStoreTest, EachWindowsUserKeepsTheirOwnShopLogin)
{
    env().userName = "anna";
    SetShopUser("anna@shop");
    SetShopPasswordHash("hash-a");
    env().userName = "ben";
    // Nothing is stored under ben's name yet, so anna's login must not show through.
    EXPECT_EQ("", GetShopUser().bytes());
    EXPECT_FALSE(HasShopPasswordHash());
    SetShopUser("ben@shop");
    env().userName = "anna";
    EXPECT_EQ("anna@shop", GetShopUser().bytes());
    EXPECT_EQ("hash-a", GetShopPasswordHash().bytes());
    RemoveShopPasswordHash();
    EXPECT_FALSE(HasShopPasswordHash());
    RemoveShopUser();
    env().userName = "ben";
    // Removing anna's user and hash must leave ben's row in place.
    EXPECT_EQ("ben@shop", GetShopUser().bytes());
}

TEST_F(KeyValueStoreTest, CopyFromLastVersionTakesTheCurrentUsersLoginOrEmptyValues)
{
    // A previous-version database with the table, and one without.
    const TXString withTable = DataPath("previous.db");
    const TXString withoutTable = DataPath("older.db");
    ASSERT_EQ(0, db().Attach(withTable, "prev"));
    db().Exec("CREATE TABLE prev.keyvaluestore (key TEXT, value TEXT)");
    // The keys are bound as parameters and carry the current user's name, because the copy looks
    // for that user's rows.
    db().Exec("INSERT INTO prev.keyvaluestore VALUES (?, 'me@shop'), (?, 'h1')",
              {UserNameKey("shopuser"), UserNameKey("shoppasswordhash")});
    ASSERT_EQ(0, db().Attach(withoutTable, "old"));

    KeyValueStore store;
    store.CopyFromLastVersion("prev");
    EXPECT_EQ("me@shop", GetShopUser().bytes());
    EXPECT_EQ("h1", GetShopPasswordHash().bytes());
    EXPECT_EQ("me@shop", GetShopUser("prev").bytes());

    // The attached database has no such table. The copy still writes both keys with empty values,
    // replacing "me@shop" and "h1" from the copy before, and raises no critical alert.
    store.CopyFromLastVersion("old");
    EXPECT_TRUE(store.HasKey(UserNameKey("shopuser")));
    EXPECT_EQ("", GetShopUser().bytes());
    EXPECT_EQ("", GetShopPasswordHash().bytes());

    // The database name is the one outside text in the statement: anything but a plain name reads nothing.
    for (const char* name : {"prev.keyvaluestore --", "prev\" ; DROP TABLE keyvaluestore; --", "a b"})
        EXPECT_EQ("", store.GetValue(UserNameKey("shopuser"), name).bytes()) << name;
    EXPECT_EQ("1", Value("SELECT count(*) FROM sqlite_master WHERE name = 'keyvaluestore'"));
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(KeyValueStoreTest, ThePasswordHashIsNeverReported)
{
    db().Exec("DROP TABLE keyvaluestore");
    // Clearing here makes the later count cover the failing write alone, not the DROP statement.
    alerts().ClearRecords();
    SetShopPasswordHash("secret-hash-value");
    EXPECT_GT(CriticalAlerts(), 0u) << "the failing write is reported";
    EXPECT_EQ(std::string::npos, Reported().find("secret-hash-value")) << Reported();
}

}  // namespace
