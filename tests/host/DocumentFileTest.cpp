/*
 * Checks drawings saved as SQLite files: complete round trips, repeatable file bytes, refused
 * files and failing saves. Drawings are built through HostDrawing, and DumpDrawing is the measure
 * of whether two of them are equal. Files that no save writes are made by editing the bytes or the
 * tables of a good one. An edit normally trips the checksum first, so Unseal() removes it when a
 * test wants to reach the checks behind it. A refused load must leave the dump of the open drawing
 * as it was.
 */
#include "HostFixture.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <random>

#include "host/document/HostDrawing.h"

namespace {

class DocumentFileTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    std::string File(const char* name) const { return (userDir() / name).string(); }

    // Runs SQL on a saved file, to build what no save writes.
    static void Exec(const std::string& file, const std::string& sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(file.c_str(), &db));
        char* msg = nullptr;
        // SQLite allocates the message on an error, and the caller has to free it; freeing a null
        // pointer does nothing. EXPECT is used here and not ASSERT, so that a failing statement
        // still reaches the calls that free the message and close the file.
        EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg)) << sql << ": " << (msg ? msg : "");
        sqlite3_free(msg);
        sqlite3_close(db);
    }

    // A file edited behind the save's back, as a file written before drawings carried their checksum.
    static void Unseal(const std::string& file) { Exec(file, "DELETE FROM meta WHERE key='checksum'"); }

    // Save, load into a fresh drawing, compare the dumps; a second save writes the same bytes. Answers
    // the dump.
    std::string ExpectRoundTrip(const std::string& what)
    {
        const std::string before = DumpDrawing(d());
        std::string error;
        // ASSERT would return without a value and does not compile in a function that returns a
        // string. A failure therefore only records itself and the steps after it still run.
        EXPECT_TRUE(SaveDrawing(d(), File("trip.lwd"), error)) << what << ": " << error;
        d().Clear();
        EXPECT_TRUE(LoadDrawing(d(), File("trip.lwd"), error)) << what << ": " << error;
        EXPECT_EQ(before, DumpDrawing(d())) << what;
        // This save starts from the loaded drawing. Equal bytes show more than equal dumps do: the
        // load also kept the stored details that a dump leaves out.
        EXPECT_TRUE(SaveDrawing(d(), File("again.lwd"), error)) << what << ": " << error;
        EXPECT_EQ(ReadFileBytes(userDir() / "trip.lwd"), ReadFileBytes(userDir() / "again.lwd")) << what;
        return before;
    }

    // One of every kind, with records, classes, textures, selection, matrices and auxiliary data.
    void BuildEveryKind()
    {
        // The type has to be registered before an object of it is created further down. Its
        // callback draws a rectangle, which the ResetObject() call on that object sets off. The
        // parameters are numbered from 1, so Name is field 2.
        d().RegisterPluginType("LW Frame", {{"Width", RecordFieldType::kCoordDisp, "600"},
                                            {"Name", RecordFieldType::kText, "x"}},
                               [this](MCObjectHandle) { d().CreateRectangle(WorldRect(1, 0, 0, 1)); });
        const int32_t cls = d().CreateClass("LW-Carcass");
        d().CreateClass("Spare");
        d().SetActiveClass(cls);
        MCObjectHandle second = d().CreateLayer("Second");
        d().SetLayerViewCode(second, StandardView::kTopPlan);
        d().SetLayerRotation(second, 12.5);
        const int32_t oak = d().CreateTexture("Oak");
        d().CreateHatch("Cross");
        d().CreateResourceContainer("Woods");
        d().CreateWorksheetObject("Costs");

        MCObjectHandle g = d().CreateGroup();
        // The quotes here, the umlaut and tab in the text below, and the single byte \x80 in a
        // record field cover text that needs escaping or is not plain ASCII.
        d().SetObjectName(g, "Unit \"1\"");
        for (MCObjectHandle h : {d().CreateLine(WorldPt(0, 0), WorldPt(5, 5)),
                                 d().CreateRectangle(WorldRect(10, 0, 0, 20)), d().CreateOval(WorldRect(4, 0, 0, 4)),
                                 d().CreateArc(WorldRect(2, -2, -2, 2), 30, 120),
                                 d().CreateText(WorldPt(1, 1), "Höhe\t"), d().CreateLocus2D(WorldPt(3, 4)),
                                 d().CreateLocus3D(WorldPt3(1, 2, 3))})
            d().AddToContainer(h, g);
        MCObjectHandle poly = d().CreatePolyline();
        d().AddVertex(poly, WorldPt(0, 0), VertexType::kCorner, 0, true);
        d().AddVertex(poly, WorldPt(10, 0), VertexType::kArc, 3.25, true);
        // The last vertex repeats the first although the polyline is also closed. Both facts have
        // to come back, without the doubled point being dropped.
        d().AddVertex(poly, WorldPt(0, 0), VertexType::kCorner, 0, true);
        d().SetClosed(poly, true);
        MCObjectHandle p3 = d().Create3DPolygon();
        d().Add3DVertex(p3, WorldPt3(0, 0, 0), true);
        d().Add3DVertex(p3, WorldPt3(0, 1, 2), true);
        d().SetColors(p3, ObjectColors{1, 2, 3, 4});
        d().SetFillPattern(p3, -7);
        d().SetAttributeByClass(p3, ClassAttribute::kPen, true);
        d().SetTextureRef(p3, 0, oak);
        ObjectVariable v;
        v.kind = ObjectVariable::kReal;
        // 0.1 has no exact binary form, so a store that rounds it to a few digits would bring back
        // another number.
        v.realValue = 0.1;
        d().SetObjectVariable(p3, 544, v);
        // The variable is used again with its old real value still in it; the kind says which of
        // the values counts.
        v.kind = ObjectVariable::kText;
        v.text = "t";
        d().SetObjectVariable(p3, 7, v);
        d().SetSelected(p3, true);

        MCObjectHandle a = d().CreateRectangle(WorldRect(100, 0, 0, 100));
        MCObjectHandle ea = d().CreateExtrude(0, 50);
        d().AddToContainer(a, ea);
        MCObjectHandle b = d().CreateRectangle(WorldRect(120, -10, -10, 30));
        // This block reaches beyond the first one to the left, above and below, and from -5 to 60
        // against its 0 to 50 in height. The subtraction therefore cuts away everything up to x =
        // 30.
        MCObjectHandle eb = d().CreateExtrude(-5, 60);
        d().AddToContainer(b, eb);
        MCObjectHandle solid = nullptr;
        d().SolidOperation(ea, eb, SolidOperation::kSubtract, solid);

        const double heights[4] = {2400, 0, 2100, -0.5};
        d().CreateWall(WorldPt(0, 0), WorldPt(3000, 100), 115, heights);
        d().CreateSegmentCurve3D({{{0, 0, 0}, {10, 0, 5}}, {{10, 0, 5}, {10, 20, 5}}});
        d().CreateSurface3D({{0, 0, 0}, {30, 0, 0}, {30, 0, 40}});
        d().CreateMesh({{0, 0, 0}, {1, 2, 3}});
        WorldCube cube;
        cube.Unite(WorldPt3(0, 0, 0));
        cube.Unite(WorldPt3(10, 20, 30));
        d().CreateSolidBox(cube);

        MCObjectHandle folder = d().CreateSymbolFolder("Doors", nullptr);
        MCObjectHandle def = d().CreateSymbolDefinition("Door-1", folder);
        MCObjectHandle inDef = d().CreateRectangle(WorldRect(1, 0, 0, 1));
        d().AddToContainer(inDef, def);
        MCObjectHandle sym = d().CreateSymbol(def, WorldPt3(5, 6, 7), 30);
        // The symbol has to be the first object to reach this layer, because a test reads it back
        // as the layer's first member. New objects go to the active layer and follow after it.
        d().SetActiveLayer(second);
        d().AddToContainer(sym, second);

        MCObjectHandle pio = d().CreatePluginObject("LW Frame", WorldPt(1, 2), 45);
        d().ResetObject(pio);
        MCObjectHandle path = d().CreatePolygon();
        d().AddVertex(path, WorldPt(0, 0), 0, 0, true);
        d().SetPluginPath(pio, path);
        d().SetRecordField(d().GetParametricRecord(pio), 2, "Front \x80");

        MCObjectHandle fmt = d().CreateRecordFormat("Info");
        d().AddRecordField(fmt, "Kind", RecordFieldType::kPopup, "A");
        d().SetRecordFieldChoices(fmt, 1, {"A", "B"});
        d().SetRecordField(d().AttachRecord(g, fmt), 1, "B");
        MCObjectHandle data = d().NewDataObject(g, MakeTag('L', 'W', 'P', 'A'), 60);
        // The bytes from 44 to 59 get a pattern, starting with 44 * 7 = 308, which is 52 as a
        // byte. The flipped-bit test builds the same 16 bytes to find them in the saved file, so
        // the two loops have to stay alike.
        for (int i = 44; i < 60; ++i)
            d().GetDataObjectBytes(data)[i] = uint8_t(i * 7);
        d().NewDataObject(pio, MakeTag('H', 'A', 'V', 'P'), 44);
        MCObjectHandle cache = d().CreateGroup();
        d().AttachAux(cache, pio);
        // The plug-in object already has an attached group. The profile group is a second one, and
        // a load must not take one for the other.
        MCObjectHandle profiles = d().CreateGroup();
        MCObjectHandle side = d().CreatePolygon();
        d().AddVertex(side, WorldPt(0, 0), 0, 0, true);
        d().AddVertex(side, WorldPt(100, 0), 0, 0, true);
        d().AddToContainer(side, profiles);
        d().SetPluginProfileGroup(pio, profiles);
        MCObjectHandle sweepPath = d().Create3DPolygon();
        d().Add3DVertex(sweepPath, WorldPt3(0, 0, 0), true);
        d().Add3DVertex(sweepPath, WorldPt3(100, 0, 0), true);
        MCObjectHandle section = d().CreatePolygon();
        for (const WorldPt& p : {WorldPt(-10, -5), WorldPt(0, -5), WorldPt(0, 0)})
            d().AddVertex(section, p, VertexType::kCorner, 0, true);
        // The path is set as the object's path, while the section is put in as a member. The path
        // runs along x from 0 to 100; the section's x of -10 to 0 becomes y and its y of -5 to 0
        // becomes z, which gives the box (0,-10,-5)-(100,0,0) in the dump.
        MCObjectHandle sweep = d().CreatePluginObject(kExtrudeAlongPathType, WorldPt(0, 0), 0);
        d().SetPluginPath(sweep, sweepPath);
        d().AddToContainer(section, sweep);
        // Data can also hang on the document itself and not on a drawn object, so the header has
        // to be saved with what it carries.
        d().NewDataObject(d().DocumentHeader(), MakeTag('L', 'W', 'U', 'D'), 48);
        d().DeleteObject(d().CreateGroup(), true);  // a tombstone must not be saved
        // Free symbol names are probed by creating and deleting definitions: their indices stay used.
        for (int i = 0; i < 20; ++i)
            d().DeleteObject(d().CreateSymbolDefinition("Probe", nullptr), true);
    }
};

TEST_F(DocumentFileTest, EveryKindSurvivesSaveAndLoadWithAnIdenticalDump)
{
    BuildEveryKind();
    const std::string before = DumpDrawing(d());
    // The search includes the spaces around a kind, so that polyline does not pass for line or
    // symboldef for symbol.
    for (const char* kind : {"line", "rectangle", "oval", "arc", "text", "locus2d", "locus3d", "polyline", "polygon3d",
                             "extrude", "solid", "symbolfolder", "symboldef", "symbol", "plugin", "format", "record",
                             "data", "texture", "hatch", "worksheet", "layer", "group", "wall", "curve3d",
                             "surface3d", "mesh", "solidbox"})
        EXPECT_NE(std::string::npos, before.find(std::string(" ") + kind + " ")) << kind;
    MCObjectHandle old = d().GetNamedObject("Oak");
    // The definition is followed by twenty probes that each used up an index before they were
    // deleted, so the next free one is 21 further on.
    const int32_t nextIndex = d().GetResourceIndex(d().GetNamedObject("Door-1")) + 21;
    std::string error;
    ASSERT_TRUE(SaveDrawing(d(), File("a.lwd"), error)) << error;
    d().Clear();
    ASSERT_TRUE(LoadDrawing(d(), File("a.lwd"), error)) << error;
    EXPECT_EQ(before, DumpDrawing(d()));
    EXPECT_EQ(0, d().GetObjectType(old)) << "load rebuilds handles; old ones are stale";

    // The loaded drawing works: names, textures, records and plug-in objects are live again.
    EXPECT_EQ(1, d().FindTexture("oak"));
    MCObjectHandle sym = d().FirstMember(d().GetNamedObject("Second"));
    EXPECT_EQ(d().GetNamedObject("Door-1"), d().GetSymbolDefinition(sym));
    std::vector<MCObjectHandle> pios;
    // The frame was created before the sweep, and the checks below rely on meeting it first, as
    // pios[0].
    d().Traverse(TraversalCode::kEverything, [&](MCObjectHandle h) {
        if (d().GetObjectType(h) == ObjectType::kPluginObject)
            pios.push_back(h);
        return false;
    });
    ASSERT_EQ(2u, pios.size()) << "the frame and the sweep";
    EXPECT_EQ("Front \x80", d().GetRecordField(d().GetParametricRecord(pios[0]), 2));
    EXPECT_EQ(ObjectType::kPolygon, d().GetObjectType(d().GetPluginPath(pios[0])));
    // The profile group comes back apart from the attached group, with its polygon member.
    const MCObjectHandle profiles = d().GetPluginProfileGroup(pios[0]);
    ASSERT_NE(nullptr, profiles);
    EXPECT_NE(profiles, d().GetAttachedGroup(pios[0]));
    EXPECT_EQ(ObjectType::kPolygon, d().GetObjectType(d().FirstMember(profiles)));
    EXPECT_NE(std::string::npos, before.find(" profile\n")) << "the dump marks the profile group";
    EXPECT_NE(std::string::npos, before.find(" sweep=(0,-10,-5)-(100,0,0)")) << "a sweep shows its solid's box";
    EXPECT_EQ(1u, d().SelectedObjects().size());

    ASSERT_TRUE(SaveDrawing(d(), File("b.lwd"), error)) << error;
    EXPECT_EQ(ReadFileBytes(userDir() / "a.lwd"), ReadFileBytes(userDir() / "b.lwd")) << "saving is deterministic";
    // The deleted probes are not in the file. The next index must therefore be known from the file
    // itself; counting on from the loaded resources would give a lower number.
    EXPECT_EQ(nextIndex, d().CreateTexture("Ash")) << "resource indices are not reused after a load";
}

TEST_F(DocumentFileTest, ForeignAndDamagedFilesAreRefusedAndChangeNothing)
{
    BuildEveryKind();
    std::string error;
    ASSERT_TRUE(SaveDrawing(d(), File("good.lwd"), error)) << error;
    const std::string good = ReadFileBytes(userDir() / "good.lwd");

    std::string damaged = good;
    // The first 4096 bytes, SQLite's own header among them, stay whole, so the file still looks
    // like a database at its start. After that, one byte in 97 is changed.
    for (size_t i = 4096; i < damaged.size(); i += 97)
        damaged[i] = char(damaged[i] ^ 0x5A);
    WriteFileBytes(userDir() / "damaged.lwd", damaged);
    WriteFileBytes(userDir() / "text.lwd", "just some text, not a drawing\r\n");
    // The header of a file cut in half still speaks of its full size, so the load must fail
    // although the first pages are good.
    WriteFileBytes(userDir() / "truncated.lwd", good.substr(0, good.size() / 2));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(File("foreign.db").c_str(), &db));
        // This is a sound database that holds something else. It must be turned down for its
        // missing drawing header and not as unreadable.
        sqlite3_exec(db, "CREATE TABLE articles(id INTEGER, name TEXT); INSERT INTO articles VALUES(1,'x');", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    }
    WriteFileBytes(userDir() / "newer.lwd", good);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(File("newer.lwd").c_str(), &db));
        // Nothing but the version entry changes, so the reason given has to be the version, with
        // its number in it.
        sqlite3_exec(db, "UPDATE meta SET value='99' WHERE key='version'", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    const std::string dump = DumpDrawing(d());
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {{"damaged.lwd", "not a drawing"},   {"text.lwd", "not a drawing"},
                 {"truncated.lwd", "not a drawing"}, {"foreign.db", "no drawing header"},
                 {"newer.lwd", "version 99"},        {"missing.lwd", "no drawing file"}};
    for (const Case& c : cases) {
        // Without this, a reason left over from the case before could satisfy the check when a
        // load fails without giving one.
        error.clear();
        EXPECT_FALSE(LoadDrawing(d(), File(c.file), error)) << c.file;
        EXPECT_NE(std::string::npos, error.find(c.message)) << c.file << ": " << error;
        EXPECT_EQ(dump, DumpDrawing(d())) << c.file << " changed the open drawing";
    }
    // A refused database is still a database afterwards. SQLite's header string is 16 bytes with
    // its closing zero, so the length is given; otherwise the string would end before that zero.
    EXPECT_EQ(ReadFileBytes(userDir() / "foreign.db").substr(0, 16), std::string("SQLite format 3\0", 16));
}

// One flipped bit anywhere: the drawing is refused with its reason, or (a bit the rows do not use) opens
// as it was saved; a file is never changed by opening it. A file written before drawings carried their
// checksum still opens.
TEST_F(DocumentFileTest, AFlippedBitIsRefusedAndAFileWithoutChecksumStillOpens)
{
    BuildEveryKind();
    const std::string dump = DumpDrawing(d());
    std::string error;
    ASSERT_TRUE(SaveDrawing(d(), File("good.lwd"), error)) << error;
    const std::string good = ReadFileBytes(userDir() / "good.lwd");
    // A bit of a data object's payload (bytes 44 to 59 of the one built with i * 7), which SQLite's own
    // checks cannot see.
    std::string payload;
    for (int i = 44; i < 60; ++i)
        payload += char(uint8_t(i * 7));
    // The search needs the 16 bytes to stand in one piece in the file. If the storage ever split
    // or packed them, the next check would stop the test.
    const size_t inPayload = good.find(payload);
    ASSERT_NE(std::string::npos, inPayload);

    // A position counts bits from the start of the file: this is bit 5 of the fourth payload byte.
    // It stays first in the list, because the loop expects the checksum message for the first
    // entry.
    std::vector<size_t> bits{(inPayload + 3) * 8 + 5};
    // Thirty more positions are spread over the file by a fixed rule, so a failure can be
    // repeated. For i = 1 the position is 7919 * 8 + 1, bit 1 of byte 7919, before the remainder
    // keeps it within the file.
    for (size_t i = 0; i < 30; ++i)
        bits.push_back((i * 7919 * 8 + i) % (good.size() * 8));
    size_t refused = 0;
    for (const size_t bit : bits) {
        std::string damaged = good;
        // The quotient picks the byte and the remainder the bit. The % binds tighter than the
        // shift, so bit 13 changes byte 1 with the mask 1 << 5.
        damaged[bit / 8] = char(damaged[bit / 8] ^ (1 << bit % 8));
        WriteFileBytes(userDir() / "flipped.lwd", damaged);
        // A new drawing for each flip, so that an accepted file is compared on its own and the
        // drawing of the fixture stays untouched.
        hostdoc::HostDrawing other;
        error.clear();
        if (LoadDrawing(other, File("flipped.lwd"), error)) {
            EXPECT_EQ(dump, DumpDrawing(other)) << "bit " << bit << " opened with changed records";
        } else {
            ++refused;
            EXPECT_TRUE(error.find("damaged") != std::string::npos || error.find("not a drawing") != std::string::npos)
                << "bit " << bit << ": " << error;
        }
        EXPECT_EQ(damaged, ReadFileBytes(userDir() / "flipped.lwd")) << "bit " << bit;
        if (bit == bits.front()) {
            EXPECT_NE(std::string::npos, error.find("do not match the checksum")) << error;
        }
    }
    // The payload bit alone would make one refusal, so at least one of the spread positions must
    // have been refused too.
    EXPECT_GT(refused, 1u);

    WriteFileBytes(userDir() / "old.lwd", good);
    Unseal(File("old.lwd"));
    d().Clear();
    ASSERT_TRUE(LoadDrawing(d(), File("old.lwd"), error)) << error;
    EXPECT_EQ(dump, DumpDrawing(d()));
}

TEST_F(DocumentFileTest, AFailedSaveLeavesThePreviousFileIntact)
{
    d().CreateGroup();
    std::string error;
    ASSERT_TRUE(SaveDrawing(d(), File("keep.lwd"), error)) << error;
    const std::string previous = ReadFileBytes(userDir() / "keep.lwd");

    // Grow the drawing beyond what the process may write, so the save fails half-way.
    MCObjectHandle g = d().CreateGroup();
    // The data object takes 4 MiB, sixteen times the 256 KiB that a file may reach under the limit
    // set below.
    d().NewDataObject(g, MakeTag('B', 'I', 'G', '!'), 4 << 20);
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 256 * 1024;
    // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
    // limit fails with an error that the save can report.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = SaveDrawing(d(), File("keep.lwd"), error);
    // The limit holds for the whole process, so it is lifted before the checks, which may write as
    // well. Only the soft limit was lowered, and a process may raise that again up to the hard
    // one.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_NE(std::string::npos, error.find("cannot save")) << error;
    EXPECT_EQ(previous, ReadFileBytes(userDir() / "keep.lwd"));
    size_t files = 0;
    // A name counts when it starts with keep.lwd, so a temporary file named after the target is
    // found as well as the drawing itself.
    for (auto& e : std::filesystem::directory_iterator(userDir()))
        files += e.path().filename().string().rfind("keep.lwd", 0) == 0;
    EXPECT_EQ(1u, files) << "no temporary file is left behind";

    EXPECT_FALSE(SaveDrawing(d(), userDir().string(), error)) << "a folder is not a drawing file";
}

// Files whose object graph breaks the rules the drawing keeps are refused with the reason; the old
// loader took them, then dumped without end, or saved an object twice so that the next open failed.
TEST_F(DocumentFileTest, GraphsNoSaveWritesAreRefused)
{
    d().RegisterPluginType("LW Frame", {}, nullptr);
    MCObjectHandle group = d().CreateGroup();
    d().AddToContainer(d().CreateRectangle(WorldRect(1, 0, 0, 1)), group);
    // Two plug-in objects, each with a path of its own, let the cases below give one object's path
    // to the other.
    for (int i = 0; i < 2; ++i) {
        MCObjectHandle path = d().CreatePolygon();
        d().AddVertex(path, WorldPt(0, 0), 0, 0, true);
        d().SetPluginPath(d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0), path);
    }
    d().CreateLayer("Second");
    std::string error;
    ASSERT_TRUE(SaveDrawing(d(), File("good.lwd"), error)) << error;
    const std::string good = ReadFileBytes(userDir() / "good.lwd");
    // Ids in the saved file: the first and last object of a kind.
    auto id = [](const char* which, int16_t type) {
        return std::string("(SELECT ") + which + "(id) FROM objects WHERE type=" + std::to_string(type) + ")";
    };
    const std::string p1 = id("MIN", ObjectType::kPluginObject), p2 = id("MAX", ObjectType::kPluginObject);
    const std::string path1 = id("MIN", ObjectType::kPolygon), group1 = id("MIN", ObjectType::kGroup);
    const std::string layer1 = id("MIN", ObjectType::kLayer), layer2 = id("MAX", ObjectType::kLayer);
    // Copies the whole property block of the first plug-in object, and with it the reference to
    // its path. Applied to the second, it makes two objects claim one path.
    const std::string takePath1 = "props=(SELECT props FROM objects WHERE id=" + p1 + ")";

    // In these statements parent names the container and owner the object that an auxiliary object
    // hangs on. Setting parent to 0 takes the object out of its container. Each case breaks one
    // rule of the graph and lists a part of the reason the load has to give.
    const struct Case {
        const char* what;
        std::string sql;
        const char* message;
    } cases[] = {
        {"path inside its plug-in object", "UPDATE objects SET parent=" + p1 + " WHERE id=" + path1,
         "is also in a container"},
        {"named path on a layer", "UPDATE objects SET parent=" + layer1 + ", name='Path' WHERE id=" + path1,
         "is also in a container"},
        {"unnamed path on a layer", "UPDATE objects SET parent=" + layer1 + " WHERE id=" + path1,
         "is also in a container"},
        {"two plug-in objects share a path", "UPDATE objects SET " + takePath1 + " WHERE id=" + p2, "share a path"},
        {"a path holds a plug-in object whose path it is",
         "UPDATE objects SET parent=0, owner=" + path1 + ", " + takePath1 + " WHERE id=" + p2, "share a path"},
        {"a path holds a member", "UPDATE objects SET parent=" + path1 + " WHERE id=" + p2, "cannot be a member"},
        {"an object in no container", "UPDATE objects SET parent=0 WHERE id=" + id("MIN", ObjectType::kRectangle),
         "is in no container"},
        {"a layer inside a group", "UPDATE objects SET parent=" + group1 + " WHERE id=" + layer2, "cannot be a member"},
        {"a layer as an auxiliary object", "UPDATE objects SET parent=0, owner=" + group1 + " WHERE id=" + layer2,
         "cannot be an auxiliary object"},
    };
    const std::string dump = DumpDrawing(d());
    for (const Case& c : cases) {
        // Each case starts again from the bytes of the good file, so the edits do not add up.
        WriteFileBytes(userDir() / "bad.lwd", good);
        Exec(File("bad.lwd"), c.sql);
        // The saved checksum finds the edit first; without one (a file written before it) the graph's
        // own checks refuse it.
        for (const bool sealed : {true, false}) {
            // The second pass removes the checksum from the same edited file, so the edit itself
            // is still in it.
            if (!sealed)
                Unseal(File("bad.lwd"));
            error.clear();
            EXPECT_FALSE(LoadDrawing(d(), File("bad.lwd"), error)) << c.what;
            EXPECT_NE(std::string::npos, error.find(sealed ? "do not match the checksum" : c.message))
                << c.what << ": " << error;
            EXPECT_EQ(dump, DumpDrawing(d())) << c.what;
        }
    }
}

// A path belongs to its plug-in object alone: moving it into a container or under an object it holds is
// refused, so a save writes it once and never makes a cycle.
TEST_F(DocumentFileTest, APathStaysWithItsPluginObjectAndIsSavedOnce)
{
    d().RegisterPluginType("LW Frame", {}, nullptr);
    MCObjectHandle layer = d().ActiveLayer();
    MCObjectHandle pio = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    MCObjectHandle path = d().CreatePolygon();
    d().AddVertex(path, WorldPt(0, 0), 0, 0, true);
    ASSERT_TRUE(d().SetPluginPath(pio, path));
    d().SetObjectName(path, "Path");

    EXPECT_FALSE(d().AddToContainer(path, layer));
    EXPECT_FALSE(d().AttachAux(path, d().CreateGroup()));
    EXPECT_FALSE(d().AttachAux(pio, path)) << "the plug-in object would hang below its own path";
    // A path has no parent: it is reached through its plug-in object and not through a container.
    EXPECT_EQ(nullptr, d().ParentObject(path));
    EXPECT_EQ(path, d().GetPluginPath(pio));

    // Two plug-in objects, each below the other's path, would form a loop.
    MCObjectHandle other = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    MCObjectHandle otherPath = d().CreatePolygon();
    ASSERT_TRUE(d().SetPluginPath(other, otherPath));
    MCObjectHandle inner = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    ASSERT_TRUE(d().AttachAux(inner, path));
    // Setting a path that another object holds moves it. The earlier holder is left without one,
    // so the path never has two.
    ASSERT_TRUE(d().SetPluginPath(inner, otherPath)) << "taken from the other plug-in object";
    EXPECT_EQ(nullptr, d().GetPluginPath(other));
    MCObjectHandle innerOfOther = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    ASSERT_TRUE(d().AttachAux(innerOfOther, otherPath));
    // The loop would run from path to inner, which hangs below it, then to otherPath, which inner
    // now holds, then to innerOfOther below that, and back to path.
    EXPECT_FALSE(d().SetPluginPath(innerOfOther, path));

    MCObjectHandle copy = d().DuplicateObject(pio);
    ASSERT_NE(nullptr, d().GetPluginPath(copy));
    // A copy of a plug-in object gets its own copy of the path. Sharing the original would break
    // the rule of one holder, and the saved file would be refused.
    EXPECT_NE(path, d().GetPluginPath(copy));
    EXPECT_FALSE(d().AddToContainer(d().GetPluginPath(copy), layer));

    ExpectRoundTrip("paths");
    ExpectRoundTrip("paths, saved twice");
    // The round trips rebuilt the handles, so the path is looked up by its name.
    EXPECT_NE(nullptr, d().GetNamedObject("Path"));
}

// Nesting as deep as a drawing makes it saves, loads and dumps: nothing walks the tree by recursion.
TEST_F(DocumentFileTest, TwoHundredThousandNestedGroupsSaveLoadAndDump)
{
    // One stack frame per level would use up an ordinary stack long before this depth, so a
    // recursive walk would crash here and not merely run slowly.
    constexpr int kDepth = 200000;
    MCObjectHandle top = d().CreateGroup();
    for (int i = 1; i < kDepth; ++i) {
        MCObjectHandle g = d().CreateGroup();
        // The nest grows from the inside out: the new group takes in the outermost one so far, and
        // top is the outermost after each turn.
        ASSERT_TRUE(d().AddToContainer(top, g));
        top = g;
    }
    // The rectangle goes into the third group from the outside. It is the only object in the nest
    // with an extent, so it alone sets the bounds checked below.
    d().AddToContainer(d().CreateRectangle(WorldRect(1, 0, 0, 1)), d().FirstMember(d().FirstMember(top)));
    const std::string dump = ExpectRoundTrip("deep");
    EXPECT_NE(std::string::npos, dump.find("[" + std::to_string(kDepth + 1) + "] #"))
        << "the deepest line says its depth";
    // This allows 200 bytes for each level. Indenting each line by one character per level would
    // add some 200000 * 200000 / 2 characters, far beyond that.
    EXPECT_LT(dump.size(), size_t(kDepth) * 200) << "indentation does not grow with depth";

    // The model's own walks: moves, bounds, traversal, duplication and deletion.
    MCObjectHandle outer = d().FirstMember(d().ActiveLayer());
    d().Move2D(outer, 10, 0);
    WorldCube bounds;
    ASSERT_TRUE(d().Get3DBounds(outer, bounds));
    // The rectangle runs from 0 to 1 both ways. The move of 10 reaches it through the nest and
    // puts its left side at 10, while its top stays at 1.
    EXPECT_EQ(10, bounds.minX);
    EXPECT_EQ(1, bounds.maxY);
    size_t groups = 0;
    d().Traverse(TraversalCode::kEverything, [&](MCObjectHandle h) {
        groups += d().GetObjectType(h) == ObjectType::kGroup;
        return false;
    });
    EXPECT_EQ(size_t(kDepth), groups);
    MCObjectHandle copy = d().DuplicateObject(outer);
    ASSERT_NE(nullptr, copy);
    d().DeleteObject(outer, false);
    EXPECT_EQ(copy, d().FirstMember(d().ActiveLayer()));
    // The deletion took the outer group and left the copy as the last object on the layer, so the
    // two share nothing.
    EXPECT_EQ(nullptr, d().NextObject(copy));
}

// A coordinate is stored when any of its bits differs from a fresh object's: -0 comes back as -0.
TEST_F(DocumentFileTest, NegativeZeroComesBackAsItWent)
{
    // -0.0 == 0.0 is true, so a save that left out values equal to the default would drop the
    // sign, and the load would bring back +0.
    d().CreateRectangle(WorldRect(-0.0, -0.0, -0.0, -0.0));
    d().CreateLocus3D(WorldPt3(-0.0, -0.0, -0.0));
    d().CreateExtrude(-0.0, -0.0);
    d().SetLayerRotation(d().ActiveLayer(), -0.0);
    const std::string dump = ExpectRoundTrip("negative zero");
    EXPECT_NE(std::string::npos, dump.find("box=(-0,-0,-0,-0)")) << dump;
    EXPECT_NE(std::string::npos, dump.find("at=(-0,-0,-0)")) << dump;
    EXPECT_NE(std::string::npos, dump.find("bottom=-0 top=-0")) << dump;
    EXPECT_NE(std::string::npos, dump.find("rotation=-0")) << dump;
}

TEST_F(DocumentFileTest, ATextureByClassIsKeptSavedAndDumped)
{
    const MCObjectHandle box = d().CreateRectangle(WorldRect(0, 0, 10, 10));
    d().SetTextureRef(box, 1, kTextureByClass);
    d().SetTextureRef(box, 2, -2);
    EXPECT_EQ(kTextureByClass, d().GetTextureRef(box, 1));
    // Of the two negative values only kTextureByClass is kept as it is; -2 is taken as no texture
    // and reads 0.
    EXPECT_EQ(0, d().GetTextureRef(box, 2)) << "no other negative reference";
    const std::string dump = ExpectRoundTrip("texture by class");
    EXPECT_NE(std::string::npos, dump.find("texture[1]=-1")) << dump;
}

// Drawings built by random sequences of the operations that move objects round-trip exactly.
TEST_F(DocumentFileTest, RandomlyBuiltDrawingsRoundTrip)
{
    // The seed is the only source of chance and it is part of the failure message, so a failing
    // drawing can be built again. The standard fixes the numbers that mt19937 gives for a seed.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        d().Clear();
        d().RegisterPluginType("LW Frame", {}, nullptr);
        std::mt19937 rng(seed);
        auto pick = [&](size_t n) { return size_t(rng() % n); };
        std::vector<MCObjectHandle> objects{d().ActiveLayer()};
        // The list also keeps handles of deleted objects and starts with the layer, so senseless
        // pairs come up often. The drawing has to refuse those itself, which is why the results of
        // the moves below are not checked.
        auto any = [&] { return objects[pick(objects.size())]; };
        for (int step = 0; step < 400; ++step) {
            switch (pick(12)) {
            case 0: objects.push_back(d().CreateGroup()); break;
            // The corners mix -0.0, 0.0 and a NaN. A NaN is not equal even to itself, so a
            // comparison of the numbers would fail here; the round trip compares dumps and file
            // bytes.
            case 1: objects.push_back(d().CreateRectangle(WorldRect(-0.0, double(step), 0.0, std::nan("")))); break;
            case 2: {
                MCObjectHandle p = pick(2) ? d().CreatePolygon() : d().Create3DPolygon();
                d().AddVertex(p, WorldPt(step, -0.0), 0, 0, true);
                objects.push_back(p);
                break;
            }
            case 3: objects.push_back(d().CreatePluginObject("LW Frame", WorldPt(step, 0), step)); break;
            case 4: d().AddToContainer(any(), any()); break;
            case 5: d().AttachAux(any(), any()); break;
            case 6: d().SetPluginPath(any(), any()); break;
            case 7: objects.push_back(d().DuplicateObject(any())); break;
            case 8: d().DeleteObject(any(), false); break;
            case 9: d().SetObjectName(any(), TXString::FromInt(int32_t(pick(50)))); break;
            // The sizes run from 44 to 51 bytes, so lengths that are no multiple of 4 or 8 are
            // covered too.
            case 10: d().NewDataObject(any(), MakeTag('L', 'W', 'R', 'T'), 44 + pick(8)); break;
            case 11:
                if (pick(4) == 0)
                    d().SetActiveLayer(d().CreateLayer(TXString("L") + TXString::FromInt(step)));
                else
                    objects.push_back(d().CreateExtrude(-0.0, step));
                break;
            }
        }
        // The round trip makes the collected handles stale. They are not used again, since the
        // next seed starts with a new list.
        ExpectRoundTrip("seed " + std::to_string(seed));
    }
}

// A sheet's declared size costs nothing until its rows are used: forty sheets of the largest size load
// at once. Entries far down or right make every row or cell before them, so what a sheet's entries make
// is measured before the sheet is: cells in the last column of many rows, just above what a drawing's
// worksheets may take, are refused with the reason and change nothing.
TEST_F(DocumentFileTest, WorksheetsTakeMemoryForTheirEntriesNotTheirDeclaredSize)
{
    std::vector<MCObjectHandle> sheets;
    for (int i = 0; i < 40; ++i) {
        sheets.push_back(d().CreateWorksheet(TXString("Sheet ") + TXString::FromInt(i), WorksheetLimits::kMaxRows, 16));
        ASSERT_TRUE(sheets.back());
        // One cell in the first row is the only content, while the sheet declares the largest
        // number of rows.
        d().SetWorksheetCell(sheets.back(), 1, 1, "x");
    }
    const std::string dump = ExpectRoundTrip("forty sheets of the largest size");
    // Forty sheets have to fit into 64 KiB, which leaves about 1.6 KiB for each and no room for
    // empty rows.
    EXPECT_LT(ReadFileBytes(userDir() / "trip.lwd").size(), size_t(64 * 1024));
    for (MCObjectHandle h = d().FirstMember(d().ResourceRoot()); h; h = d().NextObject(h))
        if (const hostdoc::Worksheet* sheet = d().SheetOf(h)) {
            EXPECT_EQ(1, sheet->UsedRows());
        }
    EXPECT_NE(std::string::npos, dump.find("rows=1048576 columns=16"));

    // Far cells: one cell a row in column 1, then moved to the last column in the file.
    d().Clear();
    // A cell in the last column takes kMaxColumns cells for its row. The quotient is the number of
    // such rows that fit into 256 MiB; since it is rounded down, one more already goes over, and
    // the 2 leaves a row to spare. The product is built in 64 bits so that it cannot overflow.
    const int32_t rows = int32_t((uint64_t(256) << 20) / (uint64_t(WorksheetLimits::kMaxColumns) * sizeof(hostdoc::SheetCell))) + 2;
    MCObjectHandle far = d().CreateWorksheet("Far", rows, WorksheetLimits::kMaxColumns);
    // In column 1 the cells take little memory, so the sheet can be built and saved before the
    // file is changed.
    for (int32_t r = 1; r <= rows; ++r)
        d().SetWorksheetCell(far, r, 1, "C");
    std::string error;
    ASSERT_TRUE(SaveDrawing(d(), File("far.lwd"), error)) << error;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(File("far.lwd").c_str(), &db));
        sqlite3_stmt* st = nullptr;
        // The names are stored as blobs. SQLite does not treat a text as equal to a blob with the
        // same bytes, so the name has to be cast to find the row.
        ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, "SELECT props FROM objects WHERE name=CAST('Far' AS BLOB)", -1, &st, nullptr));
        ASSERT_EQ(SQLITE_ROW, sqlite3_step(st));
        // The pointer from SQLite is valid only until the statement is stepped again or finalized,
        // so the bytes are copied into the string first.
        std::string props(static_cast<const char*>(sqlite3_column_blob(st, 0)), size_t(sqlite3_column_bytes(st, 0)));
        sqlite3_finalize(st);
        // A cell entry: row, column, then its content's length and bytes.
        const std::string column1("\x01\0\0\0\x01\0\0\0C", 9), last("\x00\x40\0\0\x01\0\0\0C", 9);
        int moved = 0;
        // Old and new bytes have the same length, so the other entries and lengths in the block
        // stay where they are. The column number has its low byte first: 00 40 00 00 is 0x4000, or
        // 16384.
        for (size_t at = props.find(column1); at != std::string::npos; at = props.find(column1, at + 1), ++moved)
            props.replace(at, last.size(), last);
        // One change for each row shows that the pattern matched the cell entries and nothing
        // else.
        EXPECT_EQ(rows, moved);
        ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, "UPDATE objects SET props=? WHERE name=CAST('Far' AS BLOB)", -1, &st, nullptr));
        // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so props must stay
        // alive and unchanged until the statement has run.
        sqlite3_bind_blob(st, 1, props.data(), int(props.size()), SQLITE_STATIC);
        EXPECT_EQ(SQLITE_DONE, sqlite3_step(st));
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    // With the checksum still in place the load would stop at the edit and never measure the
    // sheet.
    Unseal(File("far.lwd"));
    d().Clear();
    const std::string empty = DumpDrawing(d());
    EXPECT_FALSE(LoadDrawing(d(), File("far.lwd"), error));
    EXPECT_NE(std::string::npos, error.find("MiB a drawing's worksheets may take")) << error;
    EXPECT_EQ(empty, DumpDrawing(d()));
}

// Saving through a link writes the link's target and keeps the target's permissions.
TEST_F(DocumentFileTest, SavingThroughALinkKeepsTheLinkAndTheFileMode)
{
    namespace fs = std::filesystem;
    std::string error;
    fs::create_directories(userDir() / "store");
    ASSERT_TRUE(SaveDrawing(d(), (userDir() / "store" / "real.lwd").string(), error)) << error;
    ASSERT_EQ(0, ::chmod((userDir() / "store" / "real.lwd").c_str(), 0600));
    // A relative target is resolved from the folder of the link, so it reads store/real.lwd and
    // not a path from the working folder. The second link points at this one, and the third names
    // a file that does not exist yet.
    fs::create_symlink("store/real.lwd", userDir() / "link.lwd");
    fs::create_symlink("link.lwd", userDir() / "link2.lwd");
    fs::create_symlink("store/new.lwd", userDir() / "dangling.lwd");

    d().CreateLayer("Saved through the links");
    // The save has to follow two links to reach real.lwd. Stopping after one would replace
    // link.lwd with a plain file.
    ASSERT_TRUE(SaveDrawing(d(), File("link2.lwd"), error)) << error;
    ASSERT_TRUE(SaveDrawing(d(), File("dangling.lwd"), error)) << error;
    EXPECT_TRUE(fs::is_symlink(userDir() / "link.lwd"));
    EXPECT_TRUE(fs::is_symlink(userDir() / "link2.lwd"));
    EXPECT_TRUE(fs::is_symlink(userDir() / "dangling.lwd"));
    // symlink_status does not follow links, so this shows that new.lwd itself is a regular file,
    // created where the dangling link pointed.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(userDir() / "store" / "new.lwd")));
    struct stat st {};
    ASSERT_EQ(0, ::stat((userDir() / "store" / "real.lwd").c_str(), &st));
    // The mode also holds the file type; the mask keeps the permission bits and the three special
    // ones.
    EXPECT_EQ(0600u, st.st_mode & 07777u);
    // The target is now read-only. Putting a new file in its place needs write permission for the
    // folder and not for the file, so the save succeeds, and the new file must take over the mode
    // 0444.
    ASSERT_EQ(0, ::chmod((userDir() / "store" / "real.lwd").c_str(), 0444));
    ASSERT_TRUE(SaveDrawing(d(), File("link.lwd"), error)) << "the folder decides, as before: " << error;
    ASSERT_EQ(0, ::stat((userDir() / "store" / "real.lwd").c_str(), &st));
    EXPECT_EQ(0444u, st.st_mode & 07777u);

    d().Clear();
    ASSERT_TRUE(LoadDrawing(d(), File("link.lwd"), error)) << error;
    // The layer was created after the first save to real.lwd, so finding it shows that the later
    // saves reached that file through the links.
    EXPECT_NE(nullptr, d().GetNamedObject("Saved through the links"));
    size_t files = 0;
    for (auto& e : fs::directory_iterator(userDir() / "store"))
        files += !e.path().filename().empty();
    EXPECT_EQ(2u, files) << "the links' targets and no temporary file";
}

}  // namespace
