/*
 * Tests the accessory entries a worktop keeps as numbered auxiliary records, from storage up to
 * geometry. List objects are built on the worktop's handle and share its records, so what one
 * writes another reads; many checks use a second list for that reason. The first tests cover
 * reading, upgrading, naming and removing entries, the later ones what is derived from them:
 * mounting heights, connector records, cut-outs, placed symbols and moved points. The expected
 * heights start from the thickness of 40 set for each test.
 */
#include <gtest/gtest.h>

#include "DatabaseFixture.h"
#include "WorktopTypeFixture.h"
#include "database/tables/CountertopInsertables.h"
#include "database/tables/Suppliers.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopSegments.h"

namespace {

// A record of the older layout: 2-D points and pivot, no height, supplier, type, distances or count.
class VersionOneRecord : public VWNamedAuxObject {
public:
    // Saved under the list's own tag, so the list meets this record among its own when it reads
    // the worktop.
    VersionOneRecord(const TXString& name, const WorktopAccessoryEntry& entry)
        : VWNamedAuxObject(name, LWWorktopAccessoryList::kTag), fEntry(entry) {}
    int32_t GetVersion() override { return fVersion; }
    void SetVersion(int32_t v) { fVersion = v; }
    void Write(VWAuxObjectStreamer& s) override
    {
        // The order of the writes is the layout itself: moving one shifts every field after it for
        // the reader.
        for (const TXString& t : {fEntry.GetName(), fEntry.GetArticle(), fEntry.GetSymbol(), fEntry.GetDescription()})
            s.WriteText(t);
        // The height coordinate is dropped, so a placement of (100, 200, 0) is stored as (100,
        // 200) and has to come back with z 0.
        for (const WorldPt3* p : {&fEntry.reference, &fEntry.placement, &fEntry.lastReference, &fEntry.lastPlacement})
            s.WriteWorldPt(WorldPt(p->x, p->y));
        for (double v : {fEntry.GetWidth(), fEntry.GetLength(), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0})
            s.WriteCoord(v);
        s.WriteByte(0);
        s.WriteByte(0);
        s.WriteShort(5);
        s.WriteShort(5);
        s.WriteReal(0);
        s.WriteReal(0);
        // No count goes before the corners, so writer and reader must agree on how many there are.
        for (const WorldPt& c : fEntry.footprint)
            s.WriteWorldPt(c);
        s.WriteWorldPt(WorldPt(fEntry.localPoint.x, fEntry.localPoint.y));
    }
    // Left empty because the list under test does the reading; this class serves to save a record
    // and to find one by name.
    void Read(VWAuxObjectReader&) override {}

private:
    WorktopAccessoryEntry fEntry;
    int32_t fVersion = 1;
};

// The article doubles as the name of the symbol definition, while the symbol field names the
// cut-out template: "Sink 60" goes with the template "Sink 60-S". No height is set here.
WorktopAccessoryEntry Entry(const char* name, const char* id)
{
    WorktopAccessoryEntry e;
    e.SetName(name);
    e.SetArticle(id);
    e.SetSymbol(TXString(id) + "-S");
    e.SetWidth(500);
    e.SetLength(400);
    return e;
}

class WorktopAccessoryListTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        RegisterWorktopType(d());
        fWorktop = VWObjectHandle(d().CreatePluginObject("LW Worktop", WorldPt(0, 0), 0));
        SetWorktopThickness(fWorktop, 40);
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }

    // Reads the records anew on each call and gives the entries' own names in stored order, not
    // the numbers the records are saved under.
    std::vector<std::string> Names(LWWorktopAccessoryList& list)
    {
        WorktopAccessoryEntries entries;
        list.ReadAll(entries);
        std::vector<std::string> names;
        for (const WorktopAccessoryEntry& e : entries)
            names.push_back(e.GetName().bytes());
        return names;
    }

    // A symbol definition of that name holding a box from z 0 to the height.
    void Symbol(const char* name, double height)
    {
        MCObjectHandle definition = d().CreateSymbolDefinition(name, nullptr);
        MCObjectHandle rect = d().CreateRectangle(WorldRect(400, 0, 0, 500));
        MCObjectHandle ex = d().CreateExtrude(0, height);
        d().AddToContainer(rect, ex);
        d().AddToContainer(ex, definition);
    }

    VWObjectHandle fWorktop;
};

TEST_F(WorktopAccessoryListTest, OlderRecordsReadWithTheirSymbolsHeightAndAreRewritten)
{
    // Has to exist before the list is read: the old record carries no height, and the box from 0
    // to 160 supplies it.
    Symbol("Sink 60", 160);
    WorktopAccessoryEntry sink = Entry("Sink", "Sink 60");
    sink.placement = WorldPt3(100, 200, 0);
    LWWorktopAccessoryList list(fWorktop);
    // Stored in the current layout ahead of record "1", which is why the old sink is read as the
    // second entry.
    list.Append(Entry("Hob", "Hob 1"));
    VersionOneRecord old("1", sink);
    old.Save(fWorktop);

    WorktopAccessoryEntries read;
    list.ReadAll(read);
    ASSERT_EQ(2u, read.size());
    EXPECT_EQ(WorldPt3(100, 200, 0), read[1].placement);
    EXPECT_EQ(160, read[1].GetHeight()) << "the symbol gives the height";
    EXPECT_TRUE(list.NeedsRewrite());

    list.Upgrade();
    // A new list object, so the answers come from the stored records and not from what the first
    // list remembers of its read.
    LWWorktopAccessoryList again(fWorktop);
    WorktopAccessoryEntries upgraded;
    again.ReadAll(upgraded);
    EXPECT_FALSE(again.NeedsRewrite());
    EXPECT_EQ((std::vector<std::string>{"Hob", "Sink"}), Names(again)) << "same names, same order";
    EXPECT_EQ(160, upgraded[1].GetHeight());

    // A version the list does not know ends it there, and no rewrite removes it unread.
    VersionOneRecord future("2", sink);
    future.SetVersion(3);
    future.Save(fWorktop);
    // The tap is saved as record "3", behind the unknown "2" where reading ends, so the names
    // below do not show it.
    again.Append(Entry("Tap", "Tap 1"));
    EXPECT_EQ((std::vector<std::string>{"Hob", "Sink"}), Names(again));
    // Removing an entry rewrites the records that were read; "2" and "3" lie beyond them and must
    // survive.
    again.RemoveEntry(Entry("Hob", "Hob 1"));
    EXPECT_EQ((std::vector<std::string>{"Sink"}), Names(again));
    EXPECT_TRUE(VersionOneRecord("2", sink).Find(fWorktop).IsSet()) << "the unknown record stays";
    EXPECT_TRUE(VersionOneRecord("3", sink).Find(fWorktop).IsSet()) << "and so does the one after it";
}

TEST_F(WorktopAccessoryListTest, EntriesAreRemovedAndNamedAsTheListsSay)
{
    // The connectors list can append plain entries too, but its reading returns the connectors
    // alone: one of the three stored here.
    LWWorktopConnectorsList list(fWorktop);
    const WorktopAccessoryEntry a = Entry("A", "Sink 60"), c = Entry("C", "Hob 1");
    WorktopAccessoryEntry connector = Entry("", "Joint 65");
    list.Append(a);
    // An entry without a name is called after its number, "WorktopConnector 1"; the number is
    // later read back out of that name.
    list.AppendNumbered(connector, 1);
    list.Append(c);
    LWWorktopAccessoryList all(fWorktop);
    EXPECT_EQ((std::vector<std::string>{"A", "WorktopConnector 1", "C"}), Names(all));
    WorktopAccessoryEntries connectors;
    list.ReadAll(connectors);
    ASSERT_EQ(1u, connectors.size());
    EXPECT_EQ(1, connectors[0].GetConnectorNumber());

    // The remaining entries are rewritten in reverse: A, connector, C becomes C, A. Code that
    // relies on positions must read again afterwards.
    list.RemoveAllConnectors();
    LWWorktopAccessoryList plain(fWorktop);
    EXPECT_EQ((std::vector<std::string>{"C", "A"}), Names(plain)) << "written back from the highest name down";

    // The list is now C, A, A, and a single removal takes out both equal entries.
    plain.Append(a);
    plain.RemoveEntry(a);
    EXPECT_EQ((std::vector<std::string>{"C"}), Names(plain)) << "both entries equal to A go";

    WorktopAccessoryEntry kept = Entry("Own name", "Joint 65");
    // With -1 the entry keeps the name it has.
    list.AppendNumbered(kept, -1);
    EXPECT_EQ((std::vector<std::string>{"C", "Own name"}), Names(plain));
    EXPECT_EQ((std::vector<TXString>{"Hob 1", "Joint 65"}), plain.GetIds());
    EXPECT_EQ((std::vector<TXString>{"Hob 1-S", "Joint 65-S"}), plain.GetTemplateNames());
    EXPECT_TRUE(plain.HasEntries());
    plain.RemoveAll();
    EXPECT_FALSE(plain.HasEntries());

    // A cut's connectors are found by their whole number.
    WorktopAccessoryEntries entries;
    // Cut 1 has two connectors with J1, cuts 10 and 11 have J10. Matching on the leading digit
    // alone would join the J10 ids to cut 1 and remove those entries with it.
    for (int n : {1, 10, 11, 1})
        entries.push_back(Entry(ConnectorEntryName(n).c_str(), n == 1 ? "J1" : "J10"));
    EXPECT_EQ("J1J1", LWWorktopConnectorsList::JoinAccessoryIds(entries, 1).bytes());
    EXPECT_EQ("WorktopConnector 11", LWWorktopConnectorsList::FindConnectorNumbered(entries, 11).GetName().bytes());
    // A number nobody has gives an entry with an empty name, which the caller must test for.
    EXPECT_TRUE(LWWorktopConnectorsList::FindConnectorNumbered(entries, 3).GetName().IsEmpty());
    LWWorktopConnectorsList::RemoveConnectorsNumbered(entries, 1);
    ASSERT_EQ(2u, entries.size()) << "cuts 10 and 11 keep theirs";
    EXPECT_EQ(12, Entry("WorktopConnector 12", "J").GetConnectorNumber());
    // The name's prefix is compared with its case; -1 means the entry is no numbered connector.
    EXPECT_EQ(-1, Entry("worktopconnector 12", "J").GetConnectorNumber());
}

TEST_F(WorktopAccessoryListTest, MountingHeightFollowsTheProfiledSides)
{
    // A profile is a named group holding an outline. This one runs from y -60 to 0, so it is 60
    // high against the worktop's 40.
    MCObjectHandle group = d().CreateGroup();
    MCObjectHandle outline = d().CreatePolyline();
    for (const WorldPt& p : {WorldPt(-30, -60), WorldPt(0, -60), WorldPt(0, 0)})
        d().AddVertex(outline, p, VertexType::kCorner, 0, true);
    d().AddToContainer(outline, group);
    d().SetObjectName(group, "Edge 60");
    SetWorktopProfileName(fWorktop, "Edge 60");
    EXPECT_EQ(40, LWWorktopAccessory(fWorktop).GetMountingHeight()) << "no switch: the thickness";
    EXPECT_EQ(60, LWWorktopConnectors(fWorktop).GetMountingHeight()) << "a connector: the larger";
    // With this switch on, a plain accessory also takes the larger of thickness and profile: 60
    // over 40 here, then 80 over 60 once the thickness is raised.
    SetWorktopBoolParameter(fWorktop, true, 12);
    EXPECT_EQ(60, LWWorktopAccessory(fWorktop).GetMountingHeight()) << "profiled all round";
    SetWorktopThickness(fWorktop, 80);
    EXPECT_EQ(80, LWWorktopAccessory(fWorktop).GetMountingHeight());
}

TEST_F(WorktopAccessoryListTest, AConnectorRecordTakesItsCatalogueSupplierAndOrderNumber)
{
    Suppliers().CreateFromSpec();
    CountertopConnectors table;
    table.CreateFromSpec();
    // Both texts are longer than the 49 characters a field keeps, so the supplier and the order
    // number are each seen to be cut.
    const std::string longName(60, 'N'), longNumber(55, '7');
    db().Exec(("INSERT INTO suppliers (id, name) VALUES (4, '" + longName + "')").c_str());
    db().Exec("INSERT INTO countertopconnectors (id, supplier, type) VALUES ('J65', 4, 1)");
    db().Exec(("INSERT INTO countertopconnectors_sales (id, supplier, supplier_id) VALUES ('J65', '4', '" + longNumber +
               "')").c_str());
    for (int kind : {1035, 1003}) {
        // Each kind gets an object of its own; a shared one could carry the supplier written for
        // 1035 into the check for 1003.
        MCObjectHandle instance = d().CreateRectangle(WorldRect(1, 0, 0, 1));
        CuttingListInfo record;
        record.SetConstructionKind(kind);
        CNCInfo nc;
        // The cutting list record is attached first, since its construction kind decides whether
        // the connector's data is filled in.
        CuttingListInfo::WriteToObjectHandle(instance, record, nc);
        WriteConnectorRecord(VWObjectHandle(instance), "J65");
        CuttingListInfo read;
        CollectCuttingListInfo(instance, read, nc);
        if (kind == 1035) {
            // Cut at 50; the record's field keeps 49 and its terminator.
            EXPECT_EQ(std::string(49, 'N'), read.GetSupplier().bytes());
            EXPECT_EQ(std::string(49, '7'), read.GetOrderNumber().bytes());
        } else {
            EXPECT_TRUE(read.GetSupplier().IsEmpty()) << "another kind keeps its record";
        }
    }
}

TEST_F(WorktopAccessoryListTest, TemplatesAreCutFromTheBodyAndSymbolsPlacedIntoTheWorktop)
{
    // A sink modelled below its marker top -100, and its cut-out template.
    MCObjectHandle definition = d().CreateSymbolDefinition("Sink 60", nullptr);
    MCObjectHandle rect = d().CreateRectangle(WorldRect(500, 0, 0, 600));
    MCObjectHandle ex = d().CreateExtrude(-260, -100);
    d().AddToContainer(rect, ex);
    d().AddToContainer(ex, definition);
    MCObjectHandle templ = d().CreateGroup();
    MCObjectHandle hole = d().CreateRectangle(WorldRect(500, 0, 0, 600));
    MCObjectHandle cutter = d().CreateExtrude(-50, 50);
    d().AddToContainer(hole, cutter);
    d().AddToContainer(cutter, templ);
    // The template is found by this name, which must equal the entry's symbol field.
    d().SetObjectName(templ, "Sink 60-S");

    WorktopAccessoryEntry sink = Entry("Sink 1", "Sink 60");
    sink.modeX = 0;
    sink.modeY = 3;
    sink.localPoint = WorldPt3(1000, 50, 0);
    sink.placement = WorldPt3(1000, 50, 0);
    LWWorktopAccessoryList(fWorktop).Append(sink);

    MCObjectHandle boardRect = d().CreateRectangle(WorldRect(600, 0, 0, 3000));
    MCObjectHandle board = d().CreateExtrude(0, 40);
    d().AddToContainer(boardRect, board);
    // The body is handed over by reference and comes back as a different object: the extrude goes
    // in, a solid result with the board and the cutter as members comes out.
    VWObjectHandle body(board), profile, united;
    LWWorktopAccessory accessories(fWorktop);
    accessories.CutTemplates(body, profile, united);
    EXPECT_EQ(ObjectType::kSolidResult, body.GetType()) << "the template's solid is taken out of the body";
    EXPECT_EQ(2, body.CountMembers());

    accessories.PlaceSymbols();
    // The placed symbol carries the entry's name, not that of its definition "Sink 60".
    MCObjectHandle placed = d().GetNamedObject("Sink 1");
    ASSERT_NE(nullptr, placed);
    EXPECT_EQ(ObjectType::kSymbol, d().GetObjectType(placed));
    EXPECT_EQ(fWorktop.GetHandle(), d().ParentObject(placed));
    WorldCube box;
    ASSERT_TRUE(d().Get3DBounds(placed, box));
    EXPECT_DOUBLE_EQ(1000, box.minX);
    EXPECT_DOUBLE_EQ(50, box.minY);
    // Here the lift is 40 + 100 - 40 = 100, which brings the sink's top from -100 to 0, the
    // placement's own height.
    EXPECT_DOUBLE_EQ(0, box.maxZ) << "a sunk symbol is lifted by the mounting height + 100 - thickness";

    // Nothing of a missing template or symbol.
    LWWorktopAccessoryList(fWorktop).Append(Entry("Ghost", "Nothing"));
    // The sink is still stored, so both calls go over it again as well as over the entry that has
    // nothing to cut or place.
    accessories.CutTemplates(body, profile, united);
    accessories.PlaceSymbols();
    EXPECT_EQ(nullptr, d().GetNamedObject("Ghost"));
}

// A connector's template is lifted by half the worktop's thickness and half the connector's height: its cut
// lies where the connector's symbol lies in the joint, whatever the mounting height.
TEST_F(WorktopAccessoryListTest, AConnectorsTemplateIsCutAtHalfTheThicknessAndHalfItsHeight)
{
    // A connector 30 high below its marker top -200, and a cut-out template 10 high about its origin.
    MCObjectHandle definition = d().CreateSymbolDefinition("Joint 65", nullptr);
    MCObjectHandle rect = d().CreateRectangle(WorldRect(20, 0, 0, 150));
    MCObjectHandle ex = d().CreateExtrude(-230, -200);
    d().AddToContainer(rect, ex);
    d().AddToContainer(ex, definition);
    MCObjectHandle templ = d().CreateGroup();
    MCObjectHandle hole = d().CreateRectangle(WorldRect(20, 0, 0, 150));
    MCObjectHandle cutter = d().CreateExtrude(-5, 5);
    d().AddToContainer(hole, cutter);
    d().AddToContainer(cutter, templ);
    d().SetObjectName(templ, "Joint 65-S");
    WorktopAccessoryEntry joint = Entry("Joint 1", "Joint 65");
    joint.localPoint = WorldPt3(1000, 300, 0);
    joint.placement = WorldPt3(1000, 300, 0);
    LWWorktopAccessoryList(fWorktop).Append(joint);
    MCObjectHandle boardRect = d().CreateRectangle(WorldRect(600, 0, 0, 3000));
    MCObjectHandle board = d().CreateExtrude(0, 40);
    d().AddToContainer(boardRect, board);
    VWObjectHandle body(board), profile, united;
    LWWorktopAccessory accessories(fWorktop);
    accessories.CutTemplates(body, profile, united);
    ASSERT_EQ(ObjectType::kSolidResult, body.GetType());
    ASSERT_EQ(2, body.CountMembers());
    WorldCube box;
    // The first member is the board, the second the template's solid at the height where it was
    // cut.
    ASSERT_TRUE(d().Get3DBounds(body.GetFirstMember().GetNext().GetHandle(), box));
    EXPECT_DOUBLE_EQ(1000, box.minX);
    EXPECT_DOUBLE_EQ(300, box.minY);
    // The lift is 20 + 15 = 35, so the cutter reaching from -5 to 5 ends up between 30 and 40.
    EXPECT_DOUBLE_EQ(40 / 2 + 30 / 2 - 5, box.minZ);
    EXPECT_DOUBLE_EQ(40 / 2 + 30 / 2 + 5, box.maxZ);
}

TEST_F(WorktopAccessoryListTest, MovesAndShiftsReachEveryStoredEntry)
{
    WorktopAccessoryEntry e = Entry("Sink", "Sink 60");
    // The z of 7 shows that moves in the plane leave the height alone.
    e.reference = e.placement = e.lastReference = e.lastPlacement = e.localPoint = WorldPt3(100, 100, 7);
    e.footprint[0] = WorldPt(100, 100);
    LWWorktopAccessoryList list(fWorktop);
    // Equal entries are stored separately, not merged; checking the second one below shows that
    // the move goes past the first.
    list.WriteAll({e, e});
    // The offset is subtracted: 100 - 10 = 90 and 100 - 20 = 80.
    LWWorktopAccessory(fWorktop).MoveAll(WorldPt(10, 20));
    WorktopAccessoryEntries moved;
    list.ReadAll(moved);
    ASSERT_EQ(2u, moved.size());
    for (const WorldPt3& p : {moved[1].reference, moved[1].placement, moved[1].lastReference, moved[1].lastPlacement})
        EXPECT_EQ(WorldPt3(90, 80, 7), p);
    EXPECT_EQ(WorldPt(90, 80), moved[1].footprint[0]);
    EXPECT_EQ(WorldPt3(100, 100, 7), moved[1].localPoint) << "the pivot stays";

    // Also subtracted, but from other points: the pivot goes from 100 to 110 and the last
    // placement from 90 to 100, while the placement stays at 90.
    LWWorktopAccessory(fWorktop).ShiftAll(WorldPt(-10, 0));
    WorktopAccessoryEntries shifted;
    list.ReadAll(shifted);
    EXPECT_EQ(WorldPt3(110, 100, 7), shifted[0].localPoint);
    EXPECT_EQ(WorldPt3(100, 80, 7), shifted[0].lastPlacement);
    EXPECT_EQ(WorldPt3(90, 80, 7), shifted[0].placement);
}

}  // namespace
