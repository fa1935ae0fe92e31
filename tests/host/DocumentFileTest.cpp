#include "HostFixture.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "host/document/HostDrawing.h"

namespace {

class DocumentFileTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    std::string File(const char* name) const { return (userDir() / name).string(); }

    // One of every kind, with records, classes, textures, selection, matrices and auxiliary data.
    void BuildEveryKind()
    {
        d().RegisterPluginType("LW Frame", {{"Width", RecordFieldType::kCoordDisp, "600"},
                                            {"Name", RecordFieldType::kText, "x"}},
                               [this](MCObjectHandle) { d().CreateRectangle(WorldRect(1, 0, 0, 1)); });
        const int32_t cls = d().CreateClass("LW-Carcass");
        d().CreateClass("Spare");
        d().SetActiveClass(cls);
        MCObjectHandle second = d().CreateLayer("Second");
        d().SetLayerViewCode(second, 6);
        d().SetLayerRotation(second, 12.5);
        const int32_t oak = d().CreateTexture("Oak");
        d().CreateHatch("Cross");
        d().CreateResourceContainer("Woods");
        d().CreateWorksheetObject("Costs");

        MCObjectHandle g = d().CreateGroup();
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
        v.realValue = 0.1;
        d().SetObjectVariable(p3, 544, v);
        v.kind = ObjectVariable::kText;
        v.text = "t";
        d().SetObjectVariable(p3, 7, v);
        d().SetSelected(p3, true);

        MCObjectHandle a = d().CreateRectangle(WorldRect(100, 0, 0, 100));
        MCObjectHandle ea = d().CreateExtrude(0, 50);
        d().AddToContainer(a, ea);
        MCObjectHandle b = d().CreateRectangle(WorldRect(120, -10, -10, 30));
        MCObjectHandle eb = d().CreateExtrude(-5, 60);
        d().AddToContainer(b, eb);
        MCObjectHandle solid = nullptr;
        d().SolidOperation(ea, eb, SolidOperation::kSubtract, solid);

        MCObjectHandle folder = d().CreateSymbolFolder("Doors", nullptr);
        MCObjectHandle def = d().CreateSymbolDefinition("Door-1", folder);
        MCObjectHandle inDef = d().CreateRectangle(WorldRect(1, 0, 0, 1));
        d().AddToContainer(inDef, def);
        MCObjectHandle sym = d().CreateSymbol(def, WorldPt3(5, 6, 7), 30);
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
        for (int i = 44; i < 60; ++i)
            d().GetDataObjectBytes(data)[i] = uint8_t(i * 7);
        d().NewDataObject(pio, MakeTag('H', 'A', 'V', 'P'), 44);
        MCObjectHandle cache = d().CreateGroup();
        d().AttachAux(cache, pio);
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
    for (const char* kind : {"line", "rectangle", "oval", "arc", "text", "locus2d", "locus3d", "polyline", "polygon3d",
                             "extrude", "solid", "symbolfolder", "symboldef", "symbol", "plugin", "format", "record",
                             "data", "texture", "hatch", "worksheet", "layer", "group"})
        EXPECT_NE(std::string::npos, before.find(std::string(" ") + kind + " ")) << kind;
    MCObjectHandle old = d().GetNamedObject("Oak");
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
    d().Traverse(TraversalCode::kEverything, [&](MCObjectHandle h) {
        if (d().GetObjectType(h) == ObjectType::kPluginObject)
            pios.push_back(h);
        return false;
    });
    ASSERT_EQ(1u, pios.size());
    EXPECT_EQ("Front \x80", d().GetRecordField(d().GetParametricRecord(pios[0]), 2));
    EXPECT_EQ(ObjectType::kPolygon, d().GetObjectType(d().GetPluginPath(pios[0])));
    EXPECT_EQ(1u, d().SelectedObjects().size());

    ASSERT_TRUE(SaveDrawing(d(), File("b.lwd"), error)) << error;
    EXPECT_EQ(ReadFileBytes(userDir() / "a.lwd"), ReadFileBytes(userDir() / "b.lwd")) << "saving is deterministic";
    EXPECT_EQ(nextIndex, d().CreateTexture("Ash")) << "resource indices are not reused after a load";
}

TEST_F(DocumentFileTest, ForeignAndDamagedFilesAreRefusedAndChangeNothing)
{
    BuildEveryKind();
    std::string error;
    ASSERT_TRUE(SaveDrawing(d(), File("good.lwd"), error)) << error;
    const std::string good = ReadFileBytes(userDir() / "good.lwd");

    std::string damaged = good;
    for (size_t i = 4096; i < damaged.size(); i += 97)
        damaged[i] = char(damaged[i] ^ 0x5A);
    WriteFileBytes(userDir() / "damaged.lwd", damaged);
    WriteFileBytes(userDir() / "text.lwd", "just some text, not a drawing\r\n");
    WriteFileBytes(userDir() / "truncated.lwd", good.substr(0, good.size() / 2));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(File("foreign.db").c_str(), &db));
        sqlite3_exec(db, "CREATE TABLE articles(id INTEGER, name TEXT); INSERT INTO articles VALUES(1,'x');", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    }
    WriteFileBytes(userDir() / "newer.lwd", good);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(File("newer.lwd").c_str(), &db));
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
        error.clear();
        EXPECT_FALSE(LoadDrawing(d(), File(c.file), error)) << c.file;
        EXPECT_NE(std::string::npos, error.find(c.message)) << c.file << ": " << error;
        EXPECT_EQ(dump, DumpDrawing(d())) << c.file << " changed the open drawing";
    }
    EXPECT_EQ(ReadFileBytes(userDir() / "foreign.db").substr(0, 16), std::string("SQLite format 3\0", 16));
}

TEST_F(DocumentFileTest, AFailedSaveLeavesThePreviousFileIntact)
{
    d().CreateGroup();
    std::string error;
    ASSERT_TRUE(SaveDrawing(d(), File("keep.lwd"), error)) << error;
    const std::string previous = ReadFileBytes(userDir() / "keep.lwd");

    // Grow the drawing beyond what the process may write, so the save fails half-way.
    MCObjectHandle g = d().CreateGroup();
    d().NewDataObject(g, MakeTag('B', 'I', 'G', '!'), 4 << 20);
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 256 * 1024;
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = SaveDrawing(d(), File("keep.lwd"), error);
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_NE(std::string::npos, error.find("cannot save")) << error;
    EXPECT_EQ(previous, ReadFileBytes(userDir() / "keep.lwd"));
    size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(userDir()))
        files += e.path().filename().string().rfind("keep.lwd", 0) == 0;
    EXPECT_EQ(1u, files) << "no temporary file is left behind";

    EXPECT_FALSE(SaveDrawing(d(), userDir().string(), error)) << "a folder is not a drawing file";
}

}  // namespace
