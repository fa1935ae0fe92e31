#include "HostFixture.h"

#include "host/document/HostDrawing.h"

namespace {

class DocumentResourceTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }

    // A library file with a door symbol that uses a class, a texture, a hatch, a record and another symbol.
    void WriteLibrary()
    {
        hostdoc::HostDrawing lib;
        const int32_t cls = lib.CreateClass("LW-Door");
        const int32_t oak = lib.CreateTexture("Oak");
        const int32_t cross = lib.GetResourceIndex(lib.CreateHatch("Cross"));
        MCObjectHandle info = lib.CreateRecordFormat("Info");
        lib.AddRecordField(info, "Kind", RecordFieldType::kText, "A");
        MCObjectHandle inner = lib.CreateSymbolDefinition("Knob", nullptr);
        lib.AddToContainer(lib.CreateLocus3D(WorldPt3(1, 2, 3)), inner);
        MCObjectHandle door = lib.CreateSymbolDefinition("Door", nullptr);
        MCObjectHandle panel = lib.CreateRectangle(WorldRect(700, 0, 0, 400));
        lib.SetClassIndex(panel, cls);
        lib.SetTextureRef(panel, 0, oak);
        lib.SetFillPattern(panel, int16_t(-cross));
        lib.SetRecordField(lib.AttachRecord(panel, info), 1, "Glass");
        lib.AddToContainer(panel, door);
        lib.AddToContainer(lib.CreateSymbol(inner, WorldPt3(350, 300, 0), 0), door);
        std::string error;
        std::filesystem::create_directories(programDir() / "Libraries" / "lw" / "Doors");
        ASSERT_TRUE(SaveDrawing(lib, (programDir() / "Libraries" / "lw" / "Doors" / "Doors.lwd").string(), error));
        WriteFileBytes(programDir() / "Libraries" / "lw" / "Doors" / "Readme.txt", "not a library\r\n");
    }
};

TEST_F(DocumentResourceTest, ImportingASymbolBringsWhatItUsesByName)
{
    WriteLibrary();
    d().CreateClass("Other");             // class indices differ between the files
    d().CreateTexture("Pine");            // so do resource indices
    MCObjectHandle info = d().CreateRecordFormat("Info");  // a format of that name already here, with more fields
    d().AddRecordField(info, "Kind", RecordFieldType::kText, "B");
    d().AddRecordField(info, "Extra", RecordFieldType::kText, "x");

    int32_t count = -1;
    const int32_t list = d().BuildResourceList(ObjectType::kSymbolDefinition, "lw\\Doors", count);
    ASSERT_NE(0, list);
    ASSERT_EQ(2, count) << "the text file beside the library is no resource file";
    EXPECT_EQ("Knob", d().GetResourceListName(list, 1));
    EXPECT_EQ("Door", d().GetResourceListName(list, 2));
    EXPECT_EQ("", d().GetResourceListName(list, 3));

    MCObjectHandle door = d().ImportResourceFromList(list, 2);
    ASSERT_EQ(ObjectType::kSymbolDefinition, d().GetObjectType(door));
    EXPECT_EQ(door, d().GetNamedObject("Door"));
    MCObjectHandle panel = d().FirstMember(door);
    EXPECT_EQ(d().FindClass("LW-Door"), d().GetClassIndex(panel));
    EXPECT_EQ(d().FindTexture("Oak"), d().GetTextureRef(panel, 0));
    EXPECT_EQ(-d().GetResourceIndex(d().GetNamedObject("Cross")), d().GetFillPattern(panel));
    MCObjectHandle rec = d().GetRecordOf(panel, info);
    ASSERT_NE(nullptr, rec) << "the record uses the format of that name already here";
    EXPECT_EQ("Glass", d().GetRecordField(rec, 1));
    EXPECT_EQ("x", d().GetRecordField(rec, 2));
    MCObjectHandle knob = d().GetSymbolDefinition(d().NextObject(panel));
    EXPECT_EQ(d().GetNamedObject("Knob"), knob);
    WorldCube c;
    ASSERT_TRUE(d().Get3DBounds(d().NextObject(panel), c));
    EXPECT_EQ(351, c.minX);

    EXPECT_EQ(door, d().ImportResourceFromList(list, 2)) << "already here: answered, not copied again";
    EXPECT_EQ(knob, d().ImportResourceFromList(list, 1));
    d().DisposeResourceList(list);
    EXPECT_EQ(nullptr, d().ImportResourceFromList(list, 1));

    std::string error;
    ASSERT_TRUE(SaveDrawing(d(), (userDir() / "with-door.lwd").string(), error)) << error;
    const std::string dump = DumpDrawing(d());
    ASSERT_TRUE(LoadDrawing(d(), (userDir() / "with-door.lwd").string(), error)) << error;
    EXPECT_EQ(dump, DumpDrawing(d()));
}

TEST_F(DocumentResourceTest, ListsStayInsideTheLibraryFoldersAndNamesOfOtherKindsRefuse)
{
    WriteLibrary();
    int32_t count = -1;
    for (const char* path : {"..\\..\\user", "lw\\..\\..\\..", "lw\\Missing"}) {
        const int32_t list = d().BuildResourceList(ObjectType::kSymbolDefinition, path, count);
        EXPECT_EQ(0, count) << path;
        d().DisposeResourceList(list);
    }
    const int32_t textures = d().BuildResourceList(ObjectType::kTexture, "lw\\Doors", count);
    EXPECT_EQ(1, count);
    EXPECT_EQ("Oak", d().GetResourceListName(textures, 1));

    MCObjectHandle g = d().CreateGroup();
    d().SetObjectName(g, "Door");
    const int32_t list = d().BuildResourceList(ObjectType::kSymbolDefinition, "lw\\Doors", count);
    EXPECT_EQ(nullptr, d().ImportResourceFromList(list, 2)) << "the name belongs to a group here";
    EXPECT_EQ(g, d().GetNamedObject("Door"));
}

// A library file nested as deep as a file can be lists and imports without recursion: a definition at
// the bottom of 200,000 folders, holding 200,000 nested groups.
TEST_F(DocumentResourceTest, DeepLibrariesListAndImport)
{
    constexpr int kDepth = 200000;
    {
        hostdoc::HostDrawing lib;
        MCObjectHandle folder = nullptr;
        for (int i = 0; i < kDepth; ++i)
            folder = lib.CreateSymbolFolder(TXString("F") + TXString::FromInt(i), folder);
        MCObjectHandle def = lib.CreateSymbolDefinition("Deep", folder);
        MCObjectHandle top = lib.CreateGroup();
        for (int i = 1; i < kDepth; ++i) {
            MCObjectHandle g = lib.CreateGroup();
            lib.AddToContainer(top, g);
            top = g;
        }
        ASSERT_TRUE(lib.AddToContainer(top, def));
        std::string error;
        std::filesystem::create_directories(programDir() / "Libraries" / "lw" / "Deep");
        ASSERT_TRUE(SaveDrawing(lib, (programDir() / "Libraries" / "lw" / "Deep" / "Deep.lwd").string(), error))
            << error;
    }
    int32_t count = 0;
    const int32_t list = d().BuildResourceList(ObjectType::kSymbolDefinition, "lw\\Deep", count);
    ASSERT_EQ(1, count);
    MCObjectHandle def = d().ImportResourceFromList(list, 1);
    ASSERT_EQ(ObjectType::kSymbolDefinition, d().GetObjectType(def));
    size_t groups = 0;
    for (MCObjectHandle g = d().FirstMember(def); g; g = d().FirstMember(g))
        ++groups;
    EXPECT_EQ(size_t(kDepth), groups);
    d().DisposeResourceList(list);
}

}  // namespace

namespace {

// A library file whose symbol holds a plug-in object of the type "Widget" under the library's placeholder
// copy of its format (fields "Field1" and "Field2"), its values 10 and "abc".
void WriteWidgetLibrary(const std::filesystem::path& file)
{
    hostdoc::HostDrawing lib;
    lib.RegisterPluginType("Widget", {{"Field1", RecordFieldType::kText, ""}, {"Field2", RecordFieldType::kText, ""}},
                           nullptr);
    MCObjectHandle def = lib.CreateSymbolDefinition("Widget part", nullptr);
    MCObjectHandle widget = lib.CreatePluginObject("Widget", WorldPt(0, 0), 0);
    lib.SetRecordField(lib.GetParametricRecord(widget), 1, "10");
    lib.SetRecordField(lib.GetParametricRecord(widget), 2, "abc");
    lib.AddToContainer(widget, def);
    std::string error;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(SaveDrawing(lib, file.string(), error)) << error;
}

const std::vector<PluginFieldSpec> kWidgetFields = {{"width", RecordFieldType::kCoordDisp, "600"},
                                                    {"name", RecordFieldType::kText, "x"},
                                                    {"flag", RecordFieldType::kBoolean, "True"}};

}  // namespace

// A registered plug-in type keeps its own format: a symbol imported from a library file that holds one of
// its objects under the file's placeholder fields does not bring them, and a drawing saved with them opens
// with the type's fields; the values stay field by field, the fields the copy lacked take their defaults.
TEST_F(DocumentResourceTest, APluginTypesFormatStaysItsOwnOverALibrarysPlaceholderCopy)
{
    WriteWidgetLibrary(programDir() / "Libraries" / "lw" / "Widgets" / "Widgets.lwd");
    d().RegisterPluginType("Widget", kWidgetFields, nullptr);
    auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        MCObjectHandle format = d().GetRecordFormat("Widget");
        ASSERT_NE(nullptr, format);
        ASSERT_EQ(3, d().GetRecordFieldCount(format));
        EXPECT_EQ("width", d().GetRecordFieldName(format, 1));
        EXPECT_EQ("name", d().GetRecordFieldName(format, 2));
        EXPECT_EQ("flag", d().GetRecordFieldName(format, 3));
        MCObjectHandle def = d().GetNamedObject("Widget part");
        ASSERT_NE(nullptr, def);
        MCObjectHandle record = d().GetParametricRecord(d().FirstMember(def));
        ASSERT_NE(nullptr, record);
        EXPECT_EQ("10", d().GetRecordField(record, 1));
        EXPECT_EQ("abc", d().GetRecordField(record, 2));
        EXPECT_EQ("True", d().GetRecordField(record, 3));
    };
    int32_t count = -1;
    const int32_t list = d().BuildResourceList(ObjectType::kSymbolDefinition, "lw\\Widgets", count);
    ASSERT_EQ(1, count);
    ASSERT_NE(nullptr, d().ImportResourceFromList(list, 1));
    check("imported");

    // The library file itself, saved with the placeholders, opened where the type is registered.
    std::string error;
    ASSERT_TRUE(LoadDrawing(d(), (programDir() / "Libraries" / "lw" / "Widgets" / "Widgets.lwd").string(), error))
        << error;
    check("opened");
}

// A parameter's localised name is the label its type registered; one without a label, an unknown
// parameter and a type never registered answer the parameter's name.
TEST_F(DocumentResourceTest, AParametersLocalisedNameIsItsRegisteredLabel)
{
    d().RegisterPluginType("Widget",
                           {{"width", RecordFieldType::kCoordDisp, "10", {}, "Width"},
                            {"name", RecordFieldType::kText, "x"},
                            {"flag", RecordFieldType::kBoolean, "True", {}, "Shown"}},
                           nullptr);
    const struct {
        const char *plugin, *parameter, *label;
    } cases[] = {
        {"Widget", "width", "Width"}, {"Widget", "flag", "Shown"}, {"Widget", "name", "name"},
        {"Widget", "depth", "depth"}, {"Gadget", "width", "width"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.label, d().GetLocalizedParameterName(c.plugin, c.parameter).bytes()) << c.plugin << " " << c.parameter;
}
