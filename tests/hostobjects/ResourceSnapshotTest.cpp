/*
 * Checks that resources added to a drawing after a certain moment can be removed while the older
 * ones stay. A snapshot does this by scope: its destructor deletes what appeared during its
 * lifetime. A list of names taken before an import does it on request, and only for resources that
 * a given object uses. Both depend on being built after the old resources and before the new ones.
 * The tests look the survivors up by name in the fixture's drawing.
 */
#include "HostFixture.h"

#include "host/document/HostDrawing.h"
#include "hostobjects/objects/VWResourceList.h"
#include "hostobjects/objects/VWResourceNames.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostResources.h"

namespace {

class ResourceSnapshotTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    bool Exists(const char* name) { return d().GetNamedObject(name) != nullptr; }
};

}  // namespace

TEST_F(ResourceSnapshotTest, SnapshotRemovesOnlyWhatCameLater)
{
    MCObjectHandle folder = d().CreateSymbolFolder("Kitchen", nullptr);
    d().CreateSymbolDefinition("Old Chair", folder);
    d().CreateHatch("Old Hatch");
    d().CreateTexture("Old Oak");
    d().CreateClass("Old Class");
    {
        const VWResourceSnapshot untouched;
    }
    EXPECT_TRUE(Exists("Old Chair") && Exists("Old Hatch") && Exists("Old Oak"));
    EXPECT_NE(-1, d().FindClass("Old Class")) << "a snapshot dropped at once deletes nothing";
    {
        // The closing brace of this block triggers the deletion. "New Chair" goes into a folder
        // that existed before and "New Table" into none, so both places are covered.
        const VWResourceSnapshot snapshot;
        d().CreateSymbolDefinition("New Chair", folder);
        d().CreateSymbolDefinition("New Table", nullptr);
        d().CreateHatch("New Hatch");
        d().CreateTexture("New Oak");
        d().CreateClass("New Class");
    }
    for (const char* name : {"New Chair", "New Table", "New Hatch", "New Oak"})
        EXPECT_FALSE(Exists(name)) << name;
    // FindClass answers -1 for an unknown name, so classes are checked by index and not through
    // Exists.
    EXPECT_EQ(-1, d().FindClass("New Class"));
    for (const char* name : {"Old Chair", "Old Hatch", "Old Oak"})
        EXPECT_TRUE(Exists(name)) << name;
    EXPECT_NE(-1, d().FindClass("Old Class"));
}

TEST_F(ResourceSnapshotTest, FoldersAreWalkedByTheListButNotByTheNames)
{
    MCObjectHandle folder = d().CreateSymbolFolder("Kitchen", nullptr);
    MCObjectHandle inFolder = d().CreateSymbolDefinition("Sink", folder);
    MCObjectHandle top = d().CreateSymbolDefinition("Stool", nullptr);
    const VWSymbolDefinitionList list;
    EXPECT_TRUE(list.Contains(inFolder));
    EXPECT_TRUE(list.Contains(top));
    const VWSymbolDefinitions names;
    // Only "Stool" is counted, because "Sink" lies inside the folder, which the names do not
    // enter.
    EXPECT_EQ(1, names.GetSize());
    EXPECT_EQ("Stool", names.GetAt(0));
}

TEST_F(ResourceSnapshotTest, AnImportedObjectTakesOnlyItsNewResourcesAlong)
{
    d().CreateSymbolDefinition("Chair", nullptr);
    // A symbol the drawing files in a folder is the drawing's too.
    d().CreateSymbolDefinition("Stool", d().CreateSymbolFolder("Seats", nullptr));
    const int32_t oldOak = d().CreateTexture("Oak");
    MCObjectHandle oldHatch = d().CreateHatch("Brick");
    // Has to stand between the old resources and the imported ones: whatever it does not hold
    // counts as new later.
    const VWResourceNames before;

    // What an import brings: a profile group holding an instance of a known and of a new symbol,
    // members that use an old and a new texture and hatch (the old ones named in another case).
    MCObjectHandle newDef = d().CreateSymbolDefinition("Profile 40", nullptr);
    const int32_t newTexture = d().CreateTexture("Walnut");
    MCObjectHandle newHatch = d().CreateHatch("Tiles");
    MCObjectHandle member = d().CreateRectangle(WorldRect(1, 0, 0, 1));
    // The new texture and hatch hang on a member of the symbol definition, not on the profile, so
    // they are found only by following the instance into its definition.
    d().AddToContainer(member, newDef);
    d().SetTextureRef(member, 1, newTexture);
    // A hatch is referred to by its negated resource index, narrowed to the 16 bits of a fill
    // pattern.
    d().SetFillPattern(member, static_cast<int16_t>(-d().GetResourceIndex(newHatch)));

    MCObjectHandle profile = d().CreateGroup();
    for (MCObjectHandle s : {d().CreateSymbol(d().GetNamedObject("CHAIR"), WorldPt3(0, 0, 0), 0),
                             d().CreateSymbol(d().GetNamedObject("Stool"), WorldPt3(0, 0, 0), 0),
                             d().CreateSymbol(newDef, WorldPt3(0, 0, 0), 0)})
        d().AddToContainer(s, profile);
    MCObjectHandle plain = d().CreateRectangle(WorldRect(1, 0, 0, 1));
    d().AddToContainer(plain, profile);
    // This member uses the old texture and hatch directly, so a removal of everything the profile
    // uses would wrongly take "Oak" and "Brick".
    d().SetTextureRef(plain, 0, oldOak);
    d().SetFillPattern(plain, static_cast<int16_t>(-d().GetResourceIndex(oldHatch)));

    // The profile is the starting point for finding the resources, so it is deleted only after
    // this call.
    before.RemoveResourcesOf(profile);
    d().DeleteObject(profile, true);

    EXPECT_TRUE(Exists("Chair"));
    EXPECT_TRUE(Exists("Stool")) << "a symbol of a folder";
    EXPECT_TRUE(Exists("Oak"));
    EXPECT_TRUE(Exists("Brick"));
    EXPECT_FALSE(Exists("Profile 40"));
    EXPECT_FALSE(Exists("Walnut"));
    EXPECT_FALSE(Exists("Tiles"));
}
