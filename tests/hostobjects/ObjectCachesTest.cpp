// Caches kept inside plug-in objects, insertion-point markers, object event queues and record fields.
#include "HostFixture.h"

#include <cstring>
#include <vector>

#include "hostobjects/records/VWTagObject.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/pio/InsertionPointMarkers.h"
#include "hostobjects/pio/ObjectEventQueue.h"
#include "hostobjects/records/ObjectRecordFields.h"
#include "hostobjects/pio/PIOCacheGroups.h"
#include "sdk/IHostRecords.h"

namespace {

class ObjectCachesTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // The single text field with its default "lib" is field 1 in the record field test further
        // down.
        d().RegisterPluginType("LW Frame", {{"Folder", RecordFieldType::kText, "lib"}}, nullptr);
        d().RegisterPluginType("Insertion Point Profile", {}, nullptr);
        d().RegisterPluginType("Insertion Point Panel", {}, nullptr);
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    VWObjectHandle Frame() { return VWObjectHandle(d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0)); }
    // The name saved on the group is what the searches of PIOCacheGroups go by. Two calls with one
    // name make two separate groups with equal tags.
    VWObjectHandle TaggedGroup(const VWObjectHandle& container, const char* name)
    {
        VWObjectHandle g(d().CreateGroup());
        VWTagObject(name).Save(g);
        g.AddToContainer(container);
        return g;
    }
    // Lists the members in sibling order, so a comparison with a vector checks their order as well
    // as their presence.
    std::vector<MCObjectHandle> Members(const VWObjectHandle& container)
    {
        std::vector<MCObjectHandle> out;
        for (VWObjectHandle m = container.GetFirstMember(); m.IsSet(); m = m.GetNext())
            out.push_back(m.GetHandle());
        return out;
    }
};

TEST_F(ObjectCachesTest, ContainerIsAttachedOnlyWhenAskedAndSurvivesAReset)
{
    VWObjectHandle frame = Frame();
    PIOCacheGroups groups(frame);
    // A container group is there as soon as the PIOCacheGroups is made; the frame does not refer
    // to it until AttachContainer has run.
    ASSERT_TRUE(groups.GetContainer().IsSet());
    EXPECT_EQ(d().GetAttachedGroup(frame.GetHandle()), nullptr);

    ASSERT_TRUE(groups.AttachContainer());
    EXPECT_EQ(d().GetAttachedGroup(frame.GetHandle()), groups.GetContainer().GetHandle());
    frame.Reset();
    PIOCacheGroups again(frame);
    EXPECT_EQ(again.GetContainer(), groups.GetContainer()) << "the next regeneration finds the same container";
    TaggedGroup(groups.GetContainer(), "GeometryCache");

    // The drawing file keeps it with its tagged groups.
    TempFolder folder;
    const std::string path = folder.native() + "caches.lwd";
    std::string error;
    ASSERT_TRUE(SaveDrawing(d(), path, error)) << error;
    ASSERT_TRUE(LoadDrawing(d(), path, error)) << error;
    // After loading, the frame is looked up again: the walk over the active layer stops at the
    // first plug-in object, or with an unset handle if there is none.
    frame = VWObjectHandle(d().FirstMember(d().ActiveLayer()));
    while (frame.IsSet() && !frame.IsPluginObject())
        frame = frame.GetNext();
    ASSERT_TRUE(frame.IsSet());
    PIOCacheGroups loaded(frame);
    EXPECT_TRUE(loaded.FindGeometryCacheGroup().IsSet());
    // Points groups at the loaded frame, so that the check below on the replaced container
    // concerns the one attached now.
    groups = PIOCacheGroups(frame);

    // Attaching another group replaces the first.
    VWObjectHandle other(d().CreateGroup());
    EXPECT_TRUE(d().AttachGroup(frame.GetHandle(), other.GetHandle()));
    EXPECT_EQ(d().GetAttachedGroup(frame.GetHandle()), other.GetHandle());
    // The replaced container is deleted, not just detached, so a handle to it kept elsewhere turns
    // invalid.
    EXPECT_FALSE(groups.GetContainer().IsValid());
    EXPECT_FALSE(d().AttachGroup(other.GetHandle(), frame.GetHandle())) << "only a group goes onto a plug-in object";
}

TEST_F(ObjectCachesTest, FirstTaggedGroupIsFoundAndRemoved)
{
    VWObjectHandle frame = Frame();
    PIOCacheGroups groups(frame);
    // The untagged group comes first in the container, so a search that took the first member
    // without reading its tag would fail here.
    VWObjectHandle untagged(d().CreateGroup());
    untagged.AddToContainer(groups.GetContainer());
    VWObjectHandle geometry = TaggedGroup(groups.GetContainer(), "GeometryCache");
    VWObjectHandle first = TaggedGroup(groups.GetContainer(), "SymbolInstanceCache");
    VWObjectHandle second = TaggedGroup(groups.GetContainer(), "SymbolInstanceCache");

    EXPECT_EQ(groups.FindSymbolInstanceCacheGroup(), first);
    EXPECT_EQ(groups.FindGeometryCacheGroup(), geometry);
    EXPECT_FALSE(groups.FindGroup("Nothing").IsSet());

    // One call removes one group, the first with the tag. The second then becomes the match, and
    // the other members keep their order.
    groups.RemoveSymbolInstanceCache();
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(groups.FindSymbolInstanceCacheGroup(), second);
    EXPECT_EQ(Members(groups.GetContainer()),
              (std::vector<MCObjectHandle>{untagged.GetHandle(), geometry.GetHandle(), second.GetHandle()}));
}

TEST_F(ObjectCachesTest, RebuildPlacesOneInstancePerName)
{
    // Each definition holds a point at (5, 5), which lets the offset check below tell the place of
    // an instance, (0, 0), from the place of its content.
    for (const char* name : {"Rail", "Stile"}) {
        MCObjectHandle def = d().CreateSymbolDefinition(name, nullptr);
        d().AddToContainer(d().CreateLocus2D(WorldPt(5, 5)), def);
    }
    VWObjectHandle frame = Frame();
    PIOCacheGroups groups(frame);
    // Three names but two definitions: "Missing" has none and must be passed over without leaving
    // a gap or an empty instance.
    SymbolInstanceCache cache(&groups, TXStringArray{"Rail", "Stile", "Missing"});
    ASSERT_TRUE(cache.GetGroup().IsSet());
    // The cache has its group from construction on; this call puts it into the container, where
    // the search through groups can find it.
    cache.AddToContainer();
    EXPECT_EQ(groups.FindSymbolInstanceCacheGroup(), cache.GetGroup()) << "the new group carries its tag";

    // The second round shows that Rebuild replaces the instances and does not add to them: the
    // count stays 2 where adding would give 4.
    for (int round = 0; round < 2; ++round) {
        cache.Rebuild();
        const std::vector<MCObjectHandle> members = Members(cache.GetGroup());
        ASSERT_EQ(members.size(), 2u) << "round " << round;
        EXPECT_EQ(d().GetObjectType(members[0]), ObjectType::kSymbol);
        EXPECT_EQ(d().GetObjectName(d().GetSymbolDefinition(members[1])), "Stile");
        EXPECT_EQ(VWObjectHandle(members[0]).GetMatrixOffset2D(), WorldPt(0, 0));
    }
    EXPECT_FALSE(cache.HasChanged());

    SymbolInstanceCache found(&groups, "Rail");
    EXPECT_EQ(found.GetGroup(), cache.GetGroup()) << "a later cache takes the existing group";
}

TEST_F(ObjectCachesTest, InsertionPointMarkers)
{
    // The x positions are in the order in which the markers are placed; a and b are the expected x
    // of the two points and count only when hasA or hasB is set.
    struct Case { std::vector<double> xs; bool hasA; double a; bool hasB; double b; };
    // The first marker becomes B. A later one to its left becomes A, a later one to its right
    // takes over as B. So 30 then 10 gives A at 10 and B at 30, while 10 then 30 gives B at 30 and
    // no A.
    const Case cases[] = {
        {{0}, false, 0, true, 0},
        {{0, -20}, true, -20, true, 0},
        {{30, 10}, true, 10, true, 30},
        {{10, 30}, false, 0, true, 30},  // the first B is replaced
        {{}, false, 0, false, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The counter gives each definition its own name. It has already moved on when the
        // messages print it, so the first case is reported as 1.
        MCObjectHandle def = d().CreateSymbolDefinition(TXString("Profile") + TXString(std::to_string(n++).c_str()), nullptr);
        for (double x : c.xs)
            d().AddToContainer(d().CreatePluginObject("Insertion Point Profile", WorldPt(x, 7), 0), def);
        // A marker of another kind is not looked at.
        d().AddToContainer(d().CreatePluginObject("Insertion Point Panel", WorldPt(-99, 0), 0), def);
        // The names are compared without regard to case, and one match in the list is enough: the
        // markers placed above fit the first name and not the second.
        InsertionPointMarkers found(VWObjectHandle(def), TXStringArray{"insertion point PROFILE", "Einfuegepunkt Profil"});
        EXPECT_EQ(found.HasPointA(), c.hasA) << n;
        EXPECT_EQ(found.HasPointB(), c.hasB) << n;
        if (c.hasA) {
            EXPECT_EQ(found.GetPointA(), WorldPt(c.a, 7)) << n;
        }
        if (c.hasB) {
            EXPECT_EQ(found.GetPointB(), WorldPt(c.b, 7)) << n;
        }
    }
}

TEST_F(ObjectCachesTest, MarkerOffsetsNeedBothPointsB)
{
    MCObjectHandle left = d().CreateSymbolDefinition("Left", nullptr);
    // This marker comes first and is B at x 40; the next one lies to its left and becomes A at x
    // -15.
    d().AddToContainer(d().CreatePluginObject("Insertion Point Profile", WorldPt(40, -12), 0), left);
    d().AddToContainer(d().CreatePluginObject("Insertion Point Profile", WorldPt(-15, 0), 0), left);
    MCObjectHandle right = d().CreateSymbolDefinition("Right", nullptr);
    d().AddToContainer(d().CreatePluginObject("Insertion Point Profile", WorldPt(25, 5), 0), right);
    MCObjectHandle none = d().CreateSymbolDefinition("None", nullptr);

    const TXStringArray names{"Insertion Point Profile"};
    InsertionPointMarkers a(VWObjectHandle(left), names), b(VWObjectHandle(right), names), empty(VWObjectHandle(none), names);
    // The B points lie at 40 and 25, so the offset is 40 - 25 = 15.
    EXPECT_EQ(a.OffsetOfB(b), 15);
    // This pairs B at 25 with the other profile's A at -15 and expects 25 - 15 = 10; a plain
    // difference of the two positions would be 40.
    EXPECT_EQ(b.OffsetOfBToA(a), 25 - 15);
    // The depths of the two B points are -12 and 5, and the expected result is 12 - 5 = 7, where
    // their plain difference would be -17.
    EXPECT_EQ(a.DepthDifferenceOfB(b), 12 - 5);
    // A missing point on either side gives 0, which a caller cannot tell from a true offset of 0
    // without asking HasPointB.
    EXPECT_EQ(a.OffsetOfB(empty), 0);
    EXPECT_EQ(empty.OffsetOfBToA(a), 0);
    EXPECT_EQ(empty.DepthDifferenceOfB(a), 0);
}

// A made-up handle for the queue tests, where handles serve as keys. No object stands behind it,
// so it must not be dereferenced.
MCObjectHandle Obj(int i) { return reinterpret_cast<MCObjectHandle>(static_cast<uintptr_t>(i)); }

ObjectEventBlock3 Block3(int32_t id, int16_t value)
{
    ObjectEventBlock3 b;
    std::memcpy(b.block, &id, sizeof id);
    // A second mark far behind the id: a payload cut after its first bytes would keep the id and
    // lose this one.
    b.block[200] = uint8_t(id);
    b.value = value;
    return b;
}

// The host lays a kind-3 payload out as the block and then the value.
std::vector<uint8_t> Payload3(const ObjectEventBlock3& b)
{
    std::vector<uint8_t> bytes(b.block, b.block + sizeof b.block);
    bytes.resize(bytes.size() + 2);
    // The value is copied to the place right behind the block. Copying the whole struct could
    // bring padding bytes into the payload.
    std::memcpy(bytes.data() + sizeof b.block, &b.value, 2);
    return bytes;
}

TEST(ObjectEventQueue, StoresRegisteredKindsWithTheirPayloads)
{
    ObjectEventQueue q;
    // Kind 11 is left out here. It is registered further down, to show that registering alone does
    // not make a kind storable.
    for (int32_t kind : {13, 1, 2, 3, 4, 5, 6, 7, 8, 9})
        q.RegisterKind(kind);
    const uint8_t byte = 9;
    const int32_t two[2] = {5, -6};
    EXPECT_FALSE(ObjectEventQueue().StoreEvent(Obj(1), 6, &byte, 1)) << "kind not registered";
    EXPECT_FALSE(q.StoreEvent(Obj(1), 3)) << "kind 3 without payload";
    // Kind 4 carries two 32-bit numbers, 8 bytes; 4 are offered.
    EXPECT_FALSE(q.StoreEvent(Obj(1), 4, two, 4)) << "a payload shorter than its kind's";
    q.RegisterKind(11);
    EXPECT_FALSE(q.StoreEvent(Obj(1), 11, &byte, 1)) << "a kind without a rule";
    EXPECT_TRUE(q.StoreEvent(Obj(1), 8, &byte, 1));
    // The event is found, but the byte passed with it was dropped.
    EXPECT_TRUE(q.FindEvent(Obj(1), 8)->empty()) << "kind 8 is stored bare";
    EXPECT_EQ(q.CountEvents(Obj(1)), 1u);

    // Kinds 1 and 2 keep all the bytes the host states.
    const uint8_t record[] = {1, 10, 20, 30, 40, 50};
    EXPECT_TRUE(q.StoreEvent(Obj(1), 2, record, sizeof record));
    std::vector<uint8_t> out;
    // The flag chooses the kind: true asks for kind 1, of which none is stored, false for kind 2.
    // The failed take leaves the kind 2 event in place for the next line.
    EXPECT_FALSE(q.TakeKind1Or2(Obj(1), out, true));
    EXPECT_TRUE(q.TakeKind1Or2(Obj(1), out, false));
    EXPECT_EQ(out, std::vector<uint8_t>(record, record + sizeof record));

    EXPECT_TRUE(q.StoreEvent(Obj(1), 4, two, sizeof two));
    int32_t a = 0, b = 0;
    EXPECT_TRUE(q.TakeKind4(Obj(1), a, b));
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, -6);
    EXPECT_TRUE(q.StoreEvent(Obj(1), 6, &byte, 1));
    uint8_t got = 0;
    EXPECT_TRUE(q.TakeKind6(Obj(1), got));
    EXPECT_EQ(got, 9);
    // A successful take removes the event, so asking again fails.
    EXPECT_FALSE(q.TakeKind6(Obj(1), got));

    // Kind 7 hands back its block whole, once; the bare kind 8 stored above is not it.
    uint8_t block[ObjectEventKind::kKind7BlockSize];
    // Neighbouring bytes differ, so a copy that is shifted or cut short shows up in the
    // comparison.
    for (size_t i = 0; i < sizeof block; ++i)
        block[i] = static_cast<uint8_t>(i + 1);
    EXPECT_TRUE(q.StoreEvent(Obj(1), 7, block, sizeof block));
    uint8_t taken[ObjectEventKind::kKind7BlockSize] = {};
    EXPECT_TRUE(q.TakeKind7(Obj(1), taken));
    EXPECT_EQ(0, std::memcmp(block, taken, sizeof block));
    EXPECT_FALSE(q.TakeKind7(Obj(1), taken));
    EXPECT_TRUE(q.FindEvent(Obj(1), 8)) << "the kind 8 event stays";
}

TEST(ObjectEventQueue, Kind3EventsInOrderAndById)
{
    ObjectEventQueue q;
    q.RegisterKind(3);
    const auto first = Payload3(Block3(101, 1)), second = Payload3(Block3(102, 2));
    q.StoreEvent(Obj(1), 3, first.data(), first.size());
    // An event of another object between the two of the first object: the order must hold per
    // object, and the takes below must leave this one alone.
    q.StoreEvent(Obj(2), 3, first.data(), first.size());
    q.StoreEvent(Obj(1), 3, second.data(), second.size());

    ObjectEventBlock3 out;
    // The second event does have id 102, yet the take fails because 101 comes first. Nothing is
    // removed, as the peek on the next line shows.
    EXPECT_FALSE(q.TakeKind3WithId(Obj(1), out, 102)) << "only the first event is looked at";
    EXPECT_TRUE(q.PeekKind3(Obj(1), out));
    EXPECT_EQ(out.GetId(), 101);
    EXPECT_TRUE(q.TakeKind3WithId(Obj(1), out, 101));
    EXPECT_EQ(out.value, 1);
    EXPECT_EQ(out.block[200], 101);
    EXPECT_TRUE(q.TakeKind3(Obj(1), out));
    EXPECT_EQ(out.GetId(), 102);
    EXPECT_EQ(out.value, 2);
    EXPECT_FALSE(q.TakeKind3(Obj(1), out));
    EXPECT_EQ(q.CountEvents(Obj(2)), 1u);
}

TEST(ObjectEventQueue, RemovingOneObjectKeepsTheOthers)
{
    ObjectEventQueue q;
    q.RegisterKind(8);
    q.RegisterKind(9);
    q.StoreEvent(Obj(1), 8);
    q.StoreEvent(Obj(2), 9);
    q.StoreEvent(Obj(1), 9);
    EXPECT_TRUE(q.RemoveEvent(Obj(1), 9));
    EXPECT_FALSE(q.RemoveEvent(Obj(1), 9));
    // One event of kind 8 is still left for the first object at this point, so the call has
    // something to remove.
    q.RemoveObject(Obj(1));
    EXPECT_EQ(q.CountEvents(Obj(1)), 0u);
    EXPECT_NE(q.FindEvent(Obj(2), 9), nullptr);
    q.Clear();
    EXPECT_EQ(q.CountEvents(Obj(2)), 0u);

    // Without a queue the holder takes SetChanged without effect and answers false; the mark lives
    // in the queue, not in the holder.
    CObjectEventingData data;
    data.SetChanged();
    EXPECT_FALSE(data.IsChanged()) << "no queue, no mark";
    data.CreateQueue();
    data.SetChanged();
    EXPECT_TRUE(data.GetQueue()->IsChanged());
    data.ClearChanged();
    EXPECT_FALSE(data.IsChanged());
    data.ReleaseQueue();
    EXPECT_EQ(data.GetQueue(), nullptr);
}

TEST_F(ObjectCachesTest, RecordFieldsOfPluginObjectsAndOfFormats)
{
    VWObjectHandle frame = Frame();
    // For a plug-in object the fields come from its own record, so the format name given here
    // plays no part.
    ObjectRecordFields fields(frame.GetHandle(), "ignored");
    ASSERT_NE(fields.GetRecord(), nullptr);
    // The preset text shows whether a read wrote anything. Field 1 replaces it, while field 9,
    // which does not exist, must leave the caller's text as it was.
    TXString text = "unchanged";
    fields.GetFieldText(1, text);
    EXPECT_EQ(text, "lib");
    EXPECT_TRUE(fields.SetFieldText(1, "Profiles"));
    fields.GetFieldText(1, text);
    EXPECT_EQ(text, "Profiles");
    text = "unchanged";
    fields.GetFieldText(9, text);
    EXPECT_EQ(text, "unchanged");

    MCObjectHandle format = d().CreateRecordFormat("Symbol Choice");
    d().AddRecordField(format, "File", RecordFieldType::kText, "a.lwd");
    // The point has no record of this format attached, so GetRecord is null, and reading and
    // writing go to the default values of the format itself.
    ObjectRecordFields defaults(d().CreateLocus2D(WorldPt(0, 0)), "Symbol Choice");
    EXPECT_EQ(defaults.GetRecord(), nullptr);
    defaults.GetFieldText(1, text);
    EXPECT_EQ(text, "a.lwd");
    EXPECT_TRUE(defaults.SetFieldText(1, "b.lwd"));
    EXPECT_EQ(d().GetRecordFieldDefault(format, 1), "b.lwd");
}

}  // namespace
