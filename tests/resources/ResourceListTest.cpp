/*
 * Runs resource lists against library drawings, either the sample installation's or small ones
 * written by the fixture. A list built with an owner looks through its folder for one resource
 * kind after another, tells the owner which preview to preset, and leaves out entries the current
 * drawing already has. Index files supply the values for the entry names. Since the filter looks
 * at the drawing, objects put there before a list is built or refiltered change its content.
 */
#include "HostFixture.h"

#include "catalogue/MopsenDialog.h"
#include "core/files/CADResourceList.h"
#include "host/document/HostDrawing.h"

namespace {

// Records the preset calls in order, so a test can see which kind the list settled on and whether
// it was built again.
class Owner : public CADResourceListOwner {
public:
    void PresetPreview3D() override { presets.push_back("3D"); }
    void PresetPreviewTexture() override { presets.push_back("texture"); }
    void PresetPreview2D() override { presets.push_back("2D"); }
    void PresetPreviewKind18() override { presets.push_back("18"); }
    std::vector<std::string> presets;
};

// Reads the names by index up to GetCount, so the result shows the count as the list currently
// knows it, even when that count is out of date.
std::vector<std::string> Entries(const CADResourceList& list)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        names.push_back(list.GetName(i).bytes());
    return names;
}

class ResourceListTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }

    // The sample installation: the program tree of data/ with its generated libraries, and its sample user
    // tree copied into the user folder.
    void UseSampleInstallation()
    {
        env().programFolder = (SourceDir() / "data").string() + "/";
        // Copying the user tree lets tests write into the user folder without changing the
        // sources.
        std::filesystem::copy(SourceDir() / "data" / "sample-user", userDir(), std::filesystem::copy_options::recursive);
    }

    // Builds the library in a drawing of its own, so its symbols do not enter the current
    // document, where the filter would take them out. ASSERT_TRUE leaves this helper alone on
    // failure; the calling test goes on.
    void WriteLibrary(const std::string& folder, const std::vector<std::string>& symbols, bool texture = false)
    {
        hostdoc::HostDrawing lib;
        for (const std::string& s : symbols)
            lib.AddToContainer(lib.CreateLocus2D(WorldPt(0, 0)), lib.CreateSymbolDefinition(TXString(s), nullptr));
        if (texture)
            lib.CreateTexture("Oak");
        std::string error;
        std::filesystem::create_directories(programDir() / "Libraries" / "lw" / folder);
        ASSERT_TRUE(SaveDrawing(lib, (programDir() / "Libraries" / "lw" / folder / "Lib.lwd").string(), error)) << error;
    }
};

TEST_F(ResourceListTest, SampleInstallationListsEachFolderWithItsIndexValues)
{
    UseSampleInstallation();
    Owner owner;
    CADResourceList doors(&owner, "Doors", "lw");
    EXPECT_EQ(ObjectType::kSymbolDefinition, doors.GetKind());
    EXPECT_EQ(Entries(doors), (std::vector<std::string>{"Door-450", "Door-600", "Glass-Door-600"}));
    EXPECT_EQ(owner.presets, (std::vector<std::string>{"3D"}));
    // The folder is kept as root and folder joined by a backslash, the form the constructor by
    // kind takes as its single argument.
    EXPECT_EQ("lw\\Doors", doors.GetCurrentFolder().bytes());
    EXPECT_EQ("Glass door 600 mm", doors.GetValue("Glass-Door-600", "Description").bytes());
    EXPECT_EQ("LW-D450", doors.GetValue("Door-450", "SupplierID").bytes());

    CADResourceList handles(&owner, "Handles", "lw");
    EXPECT_EQ(Entries(handles), (std::vector<std::string>{"Bar-Handle-128", "Bar-Handle-160", "Knob-30"}));
    EXPECT_EQ("Bar handle 128 mm, brushed", handles.GetValue("Bar-Handle-128", "Description").bytes())
        << "the user's index file shadows the package's";
    EXPECT_FALSE(handles.HasKey("Bar-Handle-160")) << "the package file of that name is not loaded at all";

    // An imported entry survives save and load of the drawing.
    MCObjectHandle knob = handles.GetEntryObject(2);
    ASSERT_EQ(ObjectType::kSymbolDefinition, d().GetObjectType(knob));
    std::string error;
    const std::string path = (userDir() / "drawing.lwd").string();
    ASSERT_TRUE(SaveDrawing(d(), path, error)) << error;
    ASSERT_TRUE(LoadDrawing(d(), path, error)) << error;
    // The drawing was loaded anew, so the definition is looked up by name instead of through the
    // handle obtained before.
    MCObjectHandle loaded = d().GetNamedObject("Knob-30");
    ASSERT_EQ(ObjectType::kSymbolDefinition, d().GetObjectType(loaded));
    WorldCube box;
    // The extrude is the definition's second member, hence the step from the first member to the
    // next object. Its width of 30 shows that the geometry survived too, not just the name.
    ASSERT_TRUE(d().Get3DBounds(d().NextObject(d().FirstMember(loaded)), box)) << "the box's extrude";
    EXPECT_EQ(30, box.maxX - box.minX);

    // The knob is in the document now: a refilter takes it out.
    handles.RefilterAll();
    EXPECT_EQ(Entries(handles), (std::vector<std::string>{"Bar-Handle-128", "Bar-Handle-160"}));
}

TEST_F(ResourceListTest, EntriesNamedDashOrAlreadyInTheDocumentAreTakenOut)
{
    WriteLibrary("Mixed", {"-", "Shelf", "Rail"});
    MCObjectHandle def = d().CreateSymbolDefinition("Shelf", nullptr);
    d().AddToContainer(d().CreateLocus2D(WorldPt(0, 0)), def);
    // A group named like a library symbol separates the two filters. The one used on building
    // compares symbol definitions and keeps Rail; RefilterAll accepts an object of any kind and
    // drops it.
    MCObjectHandle group = d().CreateGroup();
    d().SetObjectName(group, "Rail");

    Owner owner;
    CADResourceList list(&owner, "Mixed", "lw");
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"Rail"})) << "a group named Rail is no symbol definition";
    list.RefilterAll();
    EXPECT_EQ(0, list.GetCount()) << "refiltered with any kind, the group's name takes Rail out";

    // Both entries are filtered out, "-" by its name and Shelf by the document's definition. The
    // kind search ends without a list, so the id is -1, and reading entry 0 must give null and an
    // empty name.
    WriteLibrary("Taken", {"-", "Shelf"});
    CADResourceList taken(&owner, "Taken", "lw");
    EXPECT_EQ(-1, taken.GetListId());
    EXPECT_EQ(0, taken.GetCount());
    EXPECT_EQ(nullptr, taken.GetEntryObject(0));
    EXPECT_EQ("", taken.GetName(0).bytes());
}

TEST_F(ResourceListTest, KindsAreTriedInTurnAndTexturesNeedTheRenderingModule)
{
    // The library has no symbols, so the attempt with symbol definitions finds nothing and the
    // search moves on to textures. The owner hears of the texture preset alone, not of the failed
    // attempt.
    WriteLibrary("Textures", {}, true);
    Owner owner;
    CADResourceList textures(&owner, "Textures", "lw");
    EXPECT_EQ(ObjectType::kTexture, textures.GetKind());
    EXPECT_EQ(Entries(textures), (std::vector<std::string>{"Oak"}));
    EXPECT_EQ(owner.presets, (std::vector<std::string>{"texture"}));

    // The same folder is read again with the module switched off, so the module is the one
    // difference that leaves the list empty.
    host().application().renderingModuleAvailable = false;
    CADResourceList without(&owner, "Textures", "lw");
    EXPECT_EQ(-1, without.GetListId());
    EXPECT_EQ(0, without.GetCount());

    // No such folder exists, so all the kinds fail. The list keeps the last kind tried, and the
    // owner's latest preset is 3D.
    CADResourceList empty(&owner, "Nowhere", "lw");
    EXPECT_EQ(ObjectType::kLibraryResource115, empty.GetKind()) << "the kind of the last attempt";
    EXPECT_EQ(owner.presets.back(), "3D");
}

TEST_F(ResourceListTest, EntriesCanBeRemovedAndTheFolderIsKeptWithAnOwnerOnly)
{
    WriteLibrary("Parts", {"A", "B", "C"});
    Owner owner;
    CADResourceList list(&owner, "Parts", "lw");
    // Removes B from the host's list at once, while the cached count stays 3 until RefreshCount
    // reads it again.
    list.RemoveEntry(1);
    EXPECT_EQ(3, list.GetCount()) << "the count follows the host list only when refreshed";
    list.RefreshCount();
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"A", "C"}));
    list.SetFolder("parts", "lw");
    // The one preset dates from construction; a rebuild would have added a second.
    EXPECT_EQ(owner.presets.size(), 1u) << "the same folder (case ignored) rebuilds nothing";

    CADResourceList unowned(nullptr, "Parts", "lw");
    EXPECT_EQ(-1, unowned.GetListId()) << "without an owner only the index files are loaded";
    EXPECT_TRUE(unowned.GetCurrentFolder().IsEmpty());

    CADResourceList byKind(ObjectType::kSymbolDefinition, "lw\\Parts");
    // B is back in a new list, so RemoveEntry changed the earlier list and not the library file.
    EXPECT_EQ(Entries(byKind), (std::vector<std::string>{"A", "B", "C"}));
}

}  // namespace
