// The document listener as the host tells it of switched and closed drawings, the document identity,
// the host preference guard, and the script functions on the catalogue and the library browser.

#include "DatabaseFixture.h"

#include <memory>

#include "cabinet/object/DocumentChangedStateListener.h"
#include "cabinet/object/UnitPluginLibrary.h"
#include "catalogue/CatalogueScriptFunctions.h"
#include "host/document/HostDrawing.h"

namespace {

// A probe for the singleton registry: it sets the caller's flag while it exists and clears it in
// its destructor, so a test can see when the registry destroys it. It keeps only a reference, so
// the flag must outlive the object.
class DocumentCache : public Singleton {
public:
    explicit DocumentCache(bool& alive) : fAlive(alive)
    {
        fAlive = true;
        RegisterSingleton(this);
    }
    ~DocumentCache() override { fAlive = false; }
    // Nothing to reset: no static pointer to the instance is kept.
    void ClearInstance() override {}
    EDocumentRank GetDocumentRank() const override { return kDocumentRankClassAssignments; }

private:
    bool& fAlive;
};

class DocumentListenerTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        fTracker = AttachDataTracker();
        // The script functions read the workshop preferences first.
        WriteData("Settings/WorkshopPreferences.txt", "Discount:\t0\r\n");
        // Added anew for each test, after the tracker and the preferences file are in place; the
        // first test relies on this being the drawing's one update support.
        host().drawing().AddUpdateSupport(std::make_shared<DocumentChangedStateListener>());
    }
    std::shared_ptr<DataTracker> fTracker;
};

// Gives the position of a function in the plugin table, which is what RunUnitPluginFunction takes,
// so the tests don't depend on the table's order. An unknown name gives -1, which the callers pass
// on unchecked.
int Index(const char* name)
{
    const auto& table = UnitPluginFunctionTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name)
            return int(i);
    return -1;
}

TEST_F(DocumentListenerTest, ASwitchOrACloseDropsTheDocumentCachesAndOtherCodesDoNothing)
{
    const auto& supports = host().drawing().UpdateSupports();
    ASSERT_EQ(supports.size(), 1u);
    EXPECT_EQ(supports[0].codes, (std::vector<uint32_t>{DocumentNotification::kCurrentChanged, DocumentNotification::kClosed}));

    bool alive = false;
    // No pointer is kept and nothing here deletes it: the constructor registers the object, and
    // the listener's reaction to a notification has to end it.
    new DocumentCache(alive);
    EXPECT_EQ(host().SendDocumentNotification(MakeTag('D', 'O', 'C', 'X')), 0);
    EXPECT_TRUE(alive);
    EXPECT_EQ(host().SendDocumentNotification(DocumentNotification::kCurrentChanged), 1);
    EXPECT_FALSE(alive);
    // The first cache is gone by now. A second one sets the flag to true again, so the last check
    // can only pass through the close notification.
    new DocumentCache(alive);
    EXPECT_EQ(host().SendDocumentNotification(DocumentNotification::kClosed), 1);
    EXPECT_FALSE(alive);
}

TEST_F(DocumentListenerTest, TheIdentityIsMadeOnceAndStaysTheSame)
{
    TXString first, second;
    EXPECT_EQ(GetDocumentUUIDEntry(&host(), first), 0);
    EXPECT_FALSE(first.IsEmpty());
    GetDocumentUUIDEntry(&host(), second);
    EXPECT_EQ(first.bytes(), second.bytes());
}

TEST_F(DocumentListenerTest, TheGuardRestoresBothPreferencesWhateverHappenedBetween)
{
    HostApplication& application = host().application();
    application.preferences[HostPreference::kInteractivePreferenceA] = 3;
    application.preferences[HostPreference::kInteractivePreferenceB] = 4;
    {
        HostPreferenceGuard guard(21, 38);
        EXPECT_EQ(application.preferences[HostPreference::kInteractivePreferenceA], 21);
        EXPECT_EQ(application.preferences[HostPreference::kInteractivePreferenceB], 38);
        // Changed behind the guard's back: its end must write back the saved 4, whatever value it
        // finds.
        application.SetPreference(HostPreference::kInteractivePreferenceB, 99);
    }
    EXPECT_EQ(application.preferences[HostPreference::kInteractivePreferenceA], 3);
    EXPECT_EQ(application.preferences[HostPreference::kInteractivePreferenceB], 4);
    // The last recorded change carries B's saved 4, so the guard restores B after A and writes
    // nothing later.
    EXPECT_EQ(application.preferenceChanges.back(), (std::pair<int16_t, int16_t>{251, 4}));
}

TEST_F(DocumentListenerTest, ScriptSqlRunsOneStatementOnly)
{
    ScriptArgTable one;
    // Blanks and empty statements after the first one don't count as a second statement, so the
    // table is made.
    one.Arg(0).SetString("CREATE TABLE scripted (x);  ;");
    RunUnitPluginFunction(Index("plDoSQL"), one);
    EXPECT_TRUE(db().TableExists("scripted"));
    ScriptArgTable chained;
    // The whole text is refused before its first part runs: the count stays 0 and the table
    // remains. The single alert comes from here, as the script above raised none.
    chained.Arg(0).SetString("INSERT INTO scripted VALUES (1); DROP TABLE scripted");
    RunUnitPluginFunction(Index("plDoSQL"), chained);
    EXPECT_TRUE(db().TableExists("scripted"));
    EXPECT_EQ(Value("SELECT count(*) FROM scripted"), "0");
    EXPECT_EQ(CriticalAlerts(), 1u);
}

TEST_F(DocumentListenerTest, ImportResourcesRunsTheBrowserOfItsKindOnly)
{
    RegisterCatalogueScriptFunctions();
    ScriptArgTable none;
    none.Arg(0).SetInteger(5);
    none.Arg(1).SetBoolean(true);
    RunUnitPluginFunction(Index("lwImportResources"), none);
    // Must be empty here, so that the one record found below belongs to the second call.
    EXPECT_TRUE(alerts().Records().empty());
    ScriptArgTable hatches;
    hatches.Arg(0).SetInteger(4);
    hatches.Arg(1).SetBoolean(false);
    RunUnitPluginFunction(Index("lwImportResources"), hatches);
    ASSERT_EQ(alerts().Records().size(), 1u);  // no hatch library here: the kind's message pair
    EXPECT_EQ(alerts().Records()[0].text, "No Hatch Libraries available.");
    // Takes the handler out again so that it doesn't stay set after this test.
    SetUnitPluginHandler("lwImportResources", nullptr);
}

}  // namespace
