#include "DatabaseFixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "core/files/ProgramFolders.h"
#include "database/tables/CatalogueReadRun.h"
#include "database/tables/DataTracker.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "host/document/HostDrawing.h"
#include "registration/Registration.h"

namespace {

// The change listener a companion module would register.
class FakeConsumer : public IDataTrackerConsumer {
public:
    void DataChanged(DataTrackerChangeKinds& kinds) override
    {
        ++calls;
        lastKinds = kinds;
    }
    int calls = 0;
    DataTrackerChangeKinds lastKinds;
};

// The custom-part module: each object's identifier is its name; it uses one more, name + "-edge".
class FakeCustomParts : public ICustomPartTracking {
public:
    void WriteToDataTracker(MCObjectHandle object) override
    {
        written.push_back(object);
        auto tracker = QueryHostInterface<IDataTracker>();
        const TXString id = Host().Document().GetObjectName(object);
        tracker->BeginObjectUpdate(id, {7});
        tracker->SetText(id, 0, "part_type", "LW Custom Part");
        tracker->EndUpdate();
    }
    void GetIdentifier(MCObjectHandle object, TXString& identifier) override
    {
        identifier = Host().Document().GetObjectName(object);
    }
    void AppendUsedIdentifiers(MCObjectHandle object, TXStringArray& identifiers) override
    {
        identifiers.Append(Host().Document().GetObjectName(object));
        identifiers.Append(Host().Document().GetObjectName(object) + "-edge");
    }
    std::vector<MCObjectHandle> written;
};

class DataTrackerTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        fTracker = AttachDataTracker();
    }
    void TearDown() override
    {
        SetDataTrackerWriter("LW Worktop", nullptr);
        SetDataTrackerWriter("LW Frame", nullptr);
        SetDataTrackerWriter("LW KM PIO", nullptr);
        SetDataTrackerIdentifierReader("LW KM PIO", nullptr);
        SetDataTrackerJobDataWriter(nullptr);
        SetDataTrackerLinksDigest(nullptr);
        DatabaseFixture::TearDown();
    }

    DataTracker& tracker() { return *fTracker; }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    std::shared_ptr<FakeConsumer> Listen()
    {
        auto consumer = std::make_shared<FakeConsumer>();
        host().RegisterInterface(IID_DataTrackerConsumer, [consumer] { return consumer; });
        return consumer;
    }
    std::string RowsOf(const std::string& uuid)
    {
        TXStringArray rows;
        db().QueryStrings("SELECT subindex || ':' || key || '=' || value FROM datatracker.datatrackertable "
                          "WHERE uuid = ? ORDER BY subindex, key",
                          rows, {TXString(uuid)});
        std::string joined;
        for (const TXString& r : rows)
            joined += (joined.empty() ? "" : "|") + r.bytes();
        return joined;
    }
    int RowCount() { return std::stoi(Value("SELECT COUNT(*) FROM datatracker.datatrackertable")); }
    void Track(const TXString& uuid, const TXString& key = "part_type", const TXString& value = "x")
    {
        tracker().BeginUpdate(uuid, {});
        tracker().SetText(uuid, 0, key, value);
        tracker().EndUpdate();
    }
    MCObjectHandle NewPlugin(const char* name, const char* objectName = nullptr)
    {
        if (!d().IsPluginTypeRegistered(name))
            d().RegisterPluginType(name, {}, nullptr);
        MCObjectHandle h = d().CreatePluginObject(name, WorldPt(0, 0), 0);
        if (objectName)
            d().SetObjectName(h, objectName);
        return h;
    }

    std::shared_ptr<DataTracker> fTracker;
};

// A process killed, or ended without its exit handlers, leaves its file in the temporary folder: the next
// process removes the files of processes that no longer run, and only those.
TEST_F(DataTrackerTest, TheFilesOfEndedProcessesLeaveTheTemporaryFolderAtStart)
{
    namespace fs = std::filesystem;
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(ended, ::waitpid(ended, nullptr, 0));
    const fs::path temp = userDir() / "other-temp";
    fs::create_directories(temp);
    const std::string endedFile = "lw-datatracker-" + std::to_string(ended) + ".sqlite";
    const std::string runningFile = "lw-datatracker-" + std::to_string(::getppid()) + ".sqlite";
    const std::vector<std::string> kept = {runningFile, "lw-datatracker-12x.sqlite", "lw-datatracker-.sqlite",
                                           "lw-datatracker-" + std::to_string(ended) + ".sqlite.txt", "notes.sqlite"};
    for (const std::string& name : kept)
        WriteFileBytes(temp / name, "x");
    WriteFileBytes(temp / endedFile, "rows of an ended process");
    // Killed amid a write: its journal beside it.
    WriteFileBytes(temp / (endedFile + "-journal"), "journal of an ended process");
    WriteFileBytes(temp / (runningFile + "-journal"), "x");
    env().tempFolder = temp.string() + "/";
    // The catalogue connection attaches the tracker anew, as each command's does.
    ::AttachDataTracker();
    EXPECT_FALSE(fs::exists(temp / endedFile));
    EXPECT_FALSE(fs::exists(temp / (endedFile + "-journal")));
    EXPECT_EQ("x", ReadFileBytes(temp / (runningFile + "-journal")));
    for (const std::string& name : kept)
        EXPECT_EQ("x", ReadFileBytes(temp / name)) << name;
    // The tracker works on.
    Track("A");
    EXPECT_EQ(1, RowCount());
}

// In a catalogue read run the values a list reads back come from one read of the object's rows; a write
// to the tracker is seen at once.
TEST_F(DataTrackerTest, AReadRunAnswersValuesAsTheTrackerHoldsThem)
{
    tracker().BeginUpdate("{A}", {});
    tracker().SetText("{A}", 0, "part_type", "Board \xe4");
    tracker().SetReal("{A}", 3, "part_length", 1.5);
    tracker().SetInt("{A}", 3, "part_count", -4);
    tracker().EndUpdate();
    const auto read = [this] {
        std::string all;
        for (const char* uuid : {"{A}", "{a}", "{B}"})
            for (int32_t subindex : {0, 3})
                for (const char* key : {"part_type", "part_length", "part_count", "nothing"}) {
                    TXString text = "stale";
                    double real = 9;
                    int32_t integer = 9;
                    all += std::to_string(tracker().GetValueText(uuid, subindex, key, text)) + text.bytes() + "," +
                           std::to_string(tracker().GetValueReal(uuid, subindex, key, real)) + std::to_string(real) +
                           "," + std::to_string(tracker().GetValueInt(uuid, subindex, key, integer)) +
                           std::to_string(integer) + ";";
                }
        return all;
    };
    const std::string outside = read();
    const CatalogueReadRun run;
    EXPECT_EQ(outside, read());
    EXPECT_EQ(outside, read());
    Track("{B}", "part_type", "new");
    tracker().BeginUpdate("{A}", {});
    tracker().SetText("{A}", 0, "part_type", "changed");
    tracker().EndUpdate();
    TXString text;
    EXPECT_EQ(0, tracker().GetValueText("{B}", 0, "part_type", text));
    EXPECT_EQ("new", text.bytes());
    EXPECT_EQ(0, tracker().GetValueText("{A}", 0, "part_type", text));
    EXPECT_EQ("changed", text.bytes());
    double real = 0;
    EXPECT_EQ(2, tracker().GetValueReal("{A}", 3, "part_length", real));
}

TEST_F(DataTrackerTest, ValuesSubindicesAndKeys)
{
    int32_t next = 0;
    tracker().GetNextSubindex("{A}", next);
    EXPECT_EQ(1, next);
    tracker().BeginUpdate("{A}", {});
    EXPECT_EQ(0, tracker().SetText("{A}", 0, "part_type", "Board"));
    EXPECT_EQ(0, tracker().SetReal("{A}", 3, "part_length", 1.5));
    EXPECT_EQ(0, tracker().SetInt("{A}", 3, "part_count", -4));
    tracker().EndUpdate();
    tracker().GetNextSubindex("{A}", next);
    EXPECT_EQ(4, next);
    tracker().GetNextSubindex("", next);
    EXPECT_EQ(1, next);

    TXString text = "stale";
    EXPECT_EQ(2, tracker().GetValueText("{A}", 1, "part_type", text));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(0, tracker().GetValueText("{A}", 0, "part_type", text));
    EXPECT_EQ("Board", text.bytes());
    EXPECT_EQ(0, tracker().GetValueText("{A}", 3, "part_length", text));
    EXPECT_EQ("1.500000", text.bytes());
    double real = 9;
    EXPECT_EQ(0, tracker().GetValueReal("{A}", 3, "part_length", real));
    EXPECT_DOUBLE_EQ(1.5, real);
    EXPECT_EQ(2, tracker().GetValueReal("{A}", 3, "nothing", real));
    EXPECT_EQ(0.0, real);
    int32_t integer = 9;
    EXPECT_EQ(0, tracker().GetValueInt("{A}", 3, "part_count", integer));
    EXPECT_EQ(-4, integer);

    EXPECT_EQ("part_edge2", tracker().MakeKey("part_edge", 2).bytes());
    EXPECT_EQ(0u, CriticalAlerts());

    // The same slot twice without a begin-update breaks the unique index: reported, nothing done.
    EXPECT_EQ(15, tracker().SetText("{A}", 0, "part_type", "Other"));
    EXPECT_EQ(1u, CriticalAlerts());
    EXPECT_EQ(0, tracker().GetValueText("{A}", 0, "part_type", text));
    EXPECT_EQ("Board", text.bytes());
}

TEST_F(DataTrackerTest, AnObjectUpdateLeavesExactlyItsNewRowsAndNotifiesOnce)
{
    Track("{OBJ}", "old_key", "old");
    Track("{OTHER}");
    auto consumer = Listen();
    EXPECT_EQ(0, tracker().BeginObjectUpdate("{OBJ}", {3, 5}));
    tracker().SetText("{OBJ}", 0, "part_type", "LW Worktop");
    tracker().SetText("{OBJ}", 1, "rout_partuuid", "{PART}");
    tracker().SetText("{OBJ}", 2, "rout_partuuid", "{PART}");
    EXPECT_EQ(0, consumer->calls);
    tracker().EndUpdate();
    EXPECT_EQ(1, consumer->calls);
    EXPECT_EQ((DataTrackerChangeKinds{3, 5}), consumer->lastKinds);

    const std::string document = GetCurrentDocumentUUID().bytes();
    ASSERT_EQ(38u, document.size());
    EXPECT_EQ("0:part_documentid=" + document + "|0:part_type=LW Worktop|1:rout_partuuid={PART}|2:rout_partuuid={PART}",
              RowsOf("{OBJ}"));
    EXPECT_EQ("0:part_type=x", RowsOf("{OTHER}"));

    TXStringArray ids;
    tracker().GetDocumentObjectUUIDs(ids);
    EXPECT_EQ((TXStringArray{"{OBJ}"}), ids);
    ids.Append("kept");
    tracker().GetRouteUUIDs("{PART}", ids);
    EXPECT_EQ((TXStringArray{"{OBJ}", "kept", "{OBJ}"}), ids);
    tracker().GetAllUUIDs(ids);
    EXPECT_EQ(2u, ids.GetSize());
    tracker().GetAllKeys(ids);
    EXPECT_EQ(3u, ids.GetSize());

    // Several objects at once: each gets its document row.
    EXPECT_EQ(0, tracker().BeginObjectsUpdate({"{X}", "{Y}"}, {1}));
    tracker().EndUpdate();
    EXPECT_EQ("0:part_documentid=" + document, RowsOf("{Y}"));
    EXPECT_EQ(15, tracker().BeginObjectsUpdate({}, {1}));
    EXPECT_EQ(15, tracker().BeginObjectUpdate("", {1}));
}

// An update's rows reach the table in batches: in the order given, a slot written twice inside the update
// still refused (reported, the first value kept), a row of an object outside the update written at once,
// and every read in the middle of the update sees what was written before it.
TEST_F(DataTrackerTest, AnUpdatesRowsLandInTheirOrderAcrossBatches)
{
    Track("{OUT}", "part_type", "before");
    tracker().BeginUpdate("{A}", {});
    std::string expected;
    for (int32_t i = 0; i < 150; ++i) {
        EXPECT_EQ(0, tracker().SetInt("{A}", i / 10, "k" + TXString::FromInt(i % 10), i));
        expected += (expected.empty() ? "" : "|") + std::to_string(i / 10) + ":k" + std::to_string(i % 10) + "=" +
                    std::to_string(i);
        if (i == 70) {
            // Read in the middle: the rows so far are there.
            int32_t value = 0;
            EXPECT_EQ(0, tracker().GetValueInt("{A}", 7, "k0", value));
            EXPECT_EQ(70, value);
            EXPECT_EQ(0u, CriticalAlerts());
            EXPECT_EQ(15, tracker().SetInt("{A}", 7, "k0", -1));
            EXPECT_EQ(1u, CriticalAlerts());
            // Outside the update: written at once, a second time refused as before.
            EXPECT_EQ(15, tracker().SetText("{OUT}", 0, "part_type", "again"));
            EXPECT_EQ(0, tracker().SetText("{OUT}", 1, "part_type", "more"));
        }
    }
    // A slot of the held rows written twice: refused at once, like any other.
    EXPECT_EQ(15, tracker().SetInt("{A}", 14, "k9", -1));
    tracker().EndUpdate();
    EXPECT_EQ(3u, CriticalAlerts());

    auto InOrder = [this](const char* uuid) {
        TXStringArray rows;
        db().QueryStrings("SELECT subindex || ':' || key || '=' || value FROM datatracker.datatrackertable "
                          "WHERE uuid = ? ORDER BY rowid",
                          rows, {TXString(uuid)});
        std::string joined;
        for (const TXString& r : rows)
            joined += (joined.empty() ? "" : "|") + r.bytes();
        return joined;
    };
    EXPECT_EQ(expected, InOrder("{A}"));
    EXPECT_EQ("0:part_type=before|1:part_type=more", InOrder("{OUT}"));

    // Updated anew, inside another update of the same object: its slots start empty again.
    tracker().BeginUpdate("{A}", {});
    EXPECT_EQ(0, tracker().SetText("{A}", 0, "k0", "outer"));
    tracker().BeginUpdate("{A}", {});
    EXPECT_EQ(0, tracker().SetText("{A}", 0, "k0", "inner"));
    tracker().EndUpdate();
    EXPECT_EQ(0, tracker().SetText("{A}", 0, "k1", "after"));
    tracker().EndUpdate();
    EXPECT_EQ("0:k0=inner|0:k1=after", InOrder("{A}"));
    EXPECT_EQ(3u, CriticalAlerts());
}

TEST_F(DataTrackerTest, DeletesNotifyOnlyWhenRowsWent)
{
    Track("{A}");
    auto consumer = Listen();
    EXPECT_EQ(0, tracker().DeleteObject("{UNKNOWN}"));
    EXPECT_EQ(0, consumer->calls);
    EXPECT_EQ(15, tracker().DeleteObject(""));
    EXPECT_EQ(15, tracker().DeleteObjects({}));
    EXPECT_EQ(0, tracker().DeleteObjects({"", "{UNKNOWN}", "{A}"}));
    EXPECT_EQ(1, consumer->calls);
    EXPECT_EQ(0, RowCount());
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(DataTrackerTest, ALongDeleteRemovesEveryChunkThatHasRows)
{
    // 1234 identifiers in three chunks; the middle one holds only untracked identifiers.
    TXStringArray ids;
    for (int i = 0; i < 1234; ++i)
        ids.Append(TXString::Formatted("{ID-%04d}", i));
    TXStringArray tracked;
    for (int i = 0; i < 1234; ++i)
        if (i < 500 || i >= 1000)
            tracked.Append(ids[size_t(i)]);
    tracker().BeginObjectsUpdate(tracked, {});
    tracker().EndUpdate();
    Track("{STAYS}");
    ASSERT_EQ(735, RowCount());

    auto consumer = Listen();
    EXPECT_EQ(0, tracker().DeleteObjects(ids));
    EXPECT_EQ(1, RowCount());
    EXPECT_EQ(1, consumer->calls);
}

TEST_F(DataTrackerTest, IdentifiersAndValuesReachTheStatementsAsValues)
{
    const TXString quoted = "{it's'; DROP TABLE x; --}";
    Track(quoted, "rout_partuuid", "a'b");
    EXPECT_TRUE(DataTrackerHasObject(quoted));
    TXStringArray ids;
    tracker().GetRouteUUIDs("a'b", ids);
    EXPECT_EQ((TXStringArray{quoted}), ids);
    EXPECT_EQ(0, tracker().DeleteObject(quoted));
    EXPECT_FALSE(DataTrackerHasObject(quoted));
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(DataTrackerTest, FreeQueries)
{
    Track("{DOC}", "part_type", "LW Document");
    tracker().BeginUpdate("{JOB}", {});
    tracker().SetText("{JOB}", 0, "jobd_projectid", "P-17");
    tracker().EndUpdate();
    EXPECT_TRUE(DataTrackerHasObject("{JOB}"));
    EXPECT_FALSE(DataTrackerHasObject("{NONE}"));
    EXPECT_TRUE(DataTrackerHasProject("P-17"));
    EXPECT_FALSE(DataTrackerHasProject("P-18"));
    TXStringArray rows{"first"};
    DataTrackerGetDocumentRows(rows);
    EXPECT_EQ((TXStringArray{"first", "{DOC}"}), rows);
}

TEST_F(DataTrackerTest, GuardsHoldBackNotificationsUntilTheirEnd)
{
    auto consumer = Listen();
    {
        DataTrackerSuspendGuard outer;
        {
            DataTrackerSuspendGuard inner;
            Track("{A}");
            Track("{B}");
        }
        EXPECT_EQ(0, consumer->calls);  // the inner end leaves the outer suspension in place
    }
    EXPECT_EQ(1, consumer->calls);
    {
        DataTrackerMuteGuard mute;
        Track("{C}");
    }
    EXPECT_EQ(1, consumer->calls);
    // Resuming does not notify by itself.
    tracker().Suspend();
    tracker().Resume();
    EXPECT_EQ(1, consumer->calls);
}

TEST_F(DataTrackerTest, GuardsAndWalkersDoNothingWithoutATracker)
{
    host().RegisterInterface(IID_DataTracker, nullptr);
    auto consumer = Listen();
    int written = 0;
    SetDataTrackerWriter("LW Worktop", [&](MCObjectHandle) { ++written; });
    NewPlugin("LW Worktop");
    {
        DataTrackerSuspendGuard guard;
    }
    ProcessCurrentDocument();
    ProcessClosedDocument();
    EXPECT_EQ(0, written);
    EXPECT_EQ(0, consumer->calls);
}

TEST_F(DataTrackerTest, TheCurrentDocumentWalkWritesOnlyWhatTheTrackerDoesNotKnow)
{
    const MCObjectHandle known = NewPlugin("LW Worktop");
    EnsureObjectUUID(known);
    Track(LWUUIDObject(known).GetUUID());
    const MCObjectHandle fresh = NewPlugin("LW Worktop");
    const MCObjectHandle group = d().CreateGroup();
    d().AddToContainer(fresh, group);
    const MCObjectHandle frame = NewPlugin("LW Frame");
    const MCObjectHandle cabinet = NewPlugin("LW KM PIO");
    const MCObjectHandle part = NewPlugin("LW Custom Part", "part-1");
    NewPlugin("LW Other");
    d().CreateGroup();

    std::vector<MCObjectHandle> worktops, cabinets;
    SetDataTrackerWriter("LW Worktop", [&](MCObjectHandle h) {
        worktops.push_back(h);
        Track(LWUUIDObject(h).GetUUID());
    });
    SetDataTrackerWriter("LW KM PIO", [&](MCObjectHandle h) { cabinets.push_back(h); });
    int jobData = 0;
    SetDataTrackerJobDataWriter([&] {
        ++jobData;
        const TXString document = GetCurrentDocumentUUID();
        tracker().BeginObjectUpdate(document, {5});
        tracker().SetText(document, 0, "part_type", "LW Document");
        tracker().EndUpdate();
    });
    auto parts = std::make_shared<FakeCustomParts>();
    host().RegisterInterface(IID_CustomPartTracking, [parts] { return parts; });
    auto consumer = Listen();

    ProcessCurrentDocument();
    EXPECT_EQ(std::vector<MCObjectHandle>{fresh}, worktops);
    EXPECT_EQ(std::vector<MCObjectHandle>{cabinet}, cabinets);
    EXPECT_EQ(std::vector<MCObjectHandle>{part}, parts->written);
    EXPECT_EQ(1, jobData);
    EXPECT_EQ(1, consumer->calls);  // once, at the end of the walk
    // The frame has no writer yet: skipped, but it carries an identifier now.
    EXPECT_TRUE(LWUUIDObject(frame).HasUUID());
    EXPECT_EQ("0:part_documentid=" + GetCurrentDocumentUUID().bytes() + "|0:part_type=LW Document",
              RowsOf(GetCurrentDocumentUUID().bytes()));

    // A second walk writes only the document's own rows again.
    ProcessCurrentDocument();
    EXPECT_EQ(1u, worktops.size());
    EXPECT_EQ(1u, parts->written.size());
    EXPECT_EQ(2, jobData);
    EXPECT_EQ(2, consumer->calls);
}

// A command run ends with its connection; the rows of objects unchanged since the last run's walk stand
// for them in the next, and every other object's rows are written as a fresh tracker would have them.
TEST_F(DataTrackerTest, TheWalkOfALaterRunWritesOnlyWhatChangedSince)
{
    const MCObjectHandle a = NewPlugin("LW Worktop", "a"), b = NewPlugin("LW Worktop", "b");
    const MCObjectHandle c = NewPlugin("LW Worktop", "c");
    std::vector<MCObjectHandle> written;
    SetDataTrackerWriter("LW Worktop", [&](MCObjectHandle h) {
        written.push_back(h);
        const TXString id = LWUUIDObject(h).GetUUID();
        tracker().BeginObjectUpdate(id, {});
        tracker().SetText(id, 0, "part_name", d().GetObjectName(h));
        tracker().EndUpdate();
    });
    const auto name = [&](MCObjectHandle h) {
        TXString value;
        tracker().GetValueText(LWUUIDObject(h).GetUUID(), 0, "part_name", value);
        return value.bytes();
    };
    const auto listed = [&] {
        TXStringArray identifiers;
        tracker().GetDocumentObjectUUIDs(identifiers);
        std::string names;
        for (const TXString& id : identifiers)
            names += (names.empty() ? "" : ",") + Value("SELECT value FROM datatracker.datatrackertable WHERE uuid = '" +
                                                         id.bytes() + "' AND key = 'part_name'");
        return names;
    };
    uint64_t links = 1;
    SetDataTrackerLinksDigest([&links] { return links; });
    const auto uuid = [](MCObjectHandle h) { return LWUUIDObject(h).GetUUID().bytes(); };
    const auto nextRun = [&] {
        DestroyAllSingletons();
        written.clear();
    };
    ProcessCurrentDocument();
    ASSERT_EQ(3u, written.size());
    const std::string gone = uuid(c);

    nextRun();
    d().SetObjectName(b, "b2");
    d().DeleteObject(c, false);
    ProcessCurrentDocument();
    EXPECT_EQ(std::vector<MCObjectHandle>{b}, written);
    EXPECT_EQ("a", name(a));
    EXPECT_EQ("b2", name(b));
    EXPECT_EQ("", RowsOf(gone));
    // The objects are listed in the order a fresh tracker would have them: the walk's, not the writes'.
    nextRun();
    d().SetObjectName(a, "a2");
    ProcessCurrentDocument();
    EXPECT_EQ(std::vector<MCObjectHandle>{a}, written);
    EXPECT_EQ("a2,b2", listed());

    // Rows written after the walk (an object's own update) are not taken for it in the next run.
    Track(LWUUIDObject(a).GetUUID(), "part_name", "stale");
    nextRun();
    ProcessCurrentDocument();
    EXPECT_EQ(std::vector<MCObjectHandle>{a}, written);
    EXPECT_EQ("a2", name(a));

    // A run that reads the tracker before any walk finds it empty, as a fresh one is.
    nextRun();
    TXStringArray all;
    tracker().GetAllUUIDs(all);
    EXPECT_EQ(0, all.GetSize());
    ProcessCurrentDocument();
    EXPECT_EQ(2u, written.size());

    // A changed settings or resource file, catalogue or part linked to a unit may change any object's rows:
    // all are written again.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"settings file", [&] { WriteFileBytes(std::filesystem::path(NativePath::ToNative(GetSettingsFolder())) / "Workshop.txt", "1"); }},
        {"catalogue", [&] { db().Exec("CREATE TABLE IF NOT EXISTS extra (a)"); db().Exec("INSERT INTO extra VALUES (1)"); }},
        {"unit links", [&] { ++links; }},
        {"rollback", [&] { db().Exec("BEGIN"); db().Exec("INSERT INTO extra VALUES (2)"); db().Rollback(); }},
    };
    for (const auto& [what, change] : changes) {
        nextRun();
        ProcessCurrentDocument();
        EXPECT_TRUE(written.empty()) << what;
        nextRun();
        change();
        DestroyAllSingletons();
        ProcessCurrentDocument();
        EXPECT_EQ(2u, written.size()) << what;
    }
}

// A writer called outside a pass (a cabinet regenerated) asks first whether the rows kept for its object
// still stand: they do while the object holds what it held, even with its members built anew, and are
// then of this run; a changed object or changed unit links have none standing.
TEST_F(DataTrackerTest, RowsKeptForAnObjectStandForItWhileItHoldsTheSame)
{
    const MCObjectHandle a = NewPlugin("LW Worktop", "a"), b = NewPlugin("LW Worktop", "b");
    d().AddToContainer(d().CreateLocus2D(WorldPt(1, 1)), a);
    SetDataTrackerWriter("LW Worktop", [&](MCObjectHandle h) {
        const TXString id = LWUUIDObject(h).GetUUID();
        tracker().BeginObjectUpdate(id, {});
        tracker().SetText(id, 0, "part_name", d().GetObjectName(h));
        tracker().EndUpdate();
    });
    uint64_t links = 1;
    SetDataTrackerLinksDigest([&links] { return links; });
    const auto id = [](MCObjectHandle h) { return LWUUIDObject(h).GetUUID(); };
    const auto name = [&](MCObjectHandle h) {
        TXString value;
        tracker().GetValueText(id(h), 0, "part_name", value);
        return value.bytes();
    };
    ProcessCurrentDocument();

    DestroyAllSingletons();
    // Its member deleted and made again alike, as a regeneration does.
    d().DeleteObject(d().FirstMember(a), false);
    d().CreateLocus2D(WorldPt(9, 9));  // elsewhere, where the member was stored
    d().AddToContainer(d().CreateLocus2D(WorldPt(1, 1)), a);
    EXPECT_TRUE(DataTrackerRowsStand(a, id(a), links));
    EXPECT_EQ("a", name(a)) << "the rows that stand are of this run";
    EXPECT_EQ("", name(b)) << "rows nothing vouched for in this run are gone, as in a fresh tracker";

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the object", [&] { d().SetObjectName(a, "a2"); }},
        {"its member", [&] { d().SetObjectName(d().FirstMember(a), "knob"); }},
        {"unit links", [&] { ++links; }},
    };
    for (const auto& [what, change] : changes) {
        DestroyAllSingletons();
        ProcessCurrentDocument();
        DestroyAllSingletons();
        change();
        EXPECT_FALSE(DataTrackerRowsStand(a, id(a), links)) << what;
    }
}

TEST_F(DataTrackerTest, TheClosedDocumentWalkRemovesTheDocumentsRowsWithoutNotifying)
{
    const MCObjectHandle worktop = NewPlugin("LW Worktop");
    EnsureObjectUUID(worktop);
    const MCObjectHandle cabinet = NewPlugin("LW KM PIO");
    NewPlugin("LW Custom Part", "part-1");
    const MCObjectHandle unnamed = NewPlugin("LW Frame");  // no identifier: none is made
    SetDataTrackerIdentifierReader("LW KM PIO", [&](MCObjectHandle h) {
        return h == cabinet ? TXString("{CABINET}") : TXString();
    });
    for (const char* id : {"{CABINET}", "part-1", "part-1-edge", "{ELSEWHERE}"})
        Track(id);
    Track(LWUUIDObject(worktop).GetUUID());
    Track(GetCurrentDocumentUUID());
    auto parts = std::make_shared<FakeCustomParts>();
    host().RegisterInterface(IID_CustomPartTracking, [parts] { return parts; });
    auto consumer = Listen();

    ProcessClosedDocument();
    EXPECT_EQ(0, consumer->calls);
    TXStringArray left;
    tracker().GetAllUUIDs(left);
    EXPECT_EQ((TXStringArray{"{ELSEWHERE}"}), left);
    EXPECT_FALSE(LWUUIDObject(unnamed).HasUUID());
    // The walk's suspension is over: later changes notify again.
    Track("{NEXT}");
    EXPECT_EQ(1, consumer->calls);
}

TEST_F(DataTrackerTest, TheRegistrationOffersTheTrackerAndItsOneConsumer)
{
    host().RegisterInterface(IID_DataTracker, nullptr);
    std::vector<PluginComponent> components;
    RegisterPluginComponents(components);
    bool listed = false;
    for (const PluginComponent& c : components)
        listed = listed || (c.kind == EComponentKind::Interface && c.name == IID_DataTracker);
    EXPECT_TRUE(listed);
    auto first = QueryHostInterface<IDataTracker>();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, QueryHostInterface<IDataTracker>());  // one instance for the host
    EXPECT_EQ(1, first->AddRef());
    EXPECT_EQ(0, first->Release());
    EXPECT_EQ(0, first->Release());  // never below 0, never deleted
    // The one consumer is the ERP exchange's export; nothing offers custom part tracking.
    EXPECT_NE(nullptr, QueryHostInterface<IDataTrackerConsumer>());
    EXPECT_EQ(nullptr, QueryHostInterface<ICustomPartTracking>());

    // Its operations run in the host it was registered with, whatever is installed at the call.
    IHost* previous = InstallHost(nullptr);
    EXPECT_EQ(0, first->BeginObjectUpdate("{R}", {}));
    first->EndUpdate();
    InstallHost(previous);
    EXPECT_EQ(GetCurrentDocumentUUID().bytes(), Value("SELECT value FROM datatracker.datatrackertable WHERE uuid = '{R}'"));
}

}  // namespace
