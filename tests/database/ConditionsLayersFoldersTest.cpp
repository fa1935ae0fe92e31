/*
 * Checks helpers that build SQL OR conditions from value lists, tell whether objects lie on a
 * named layer, and create missing folders. The condition tests run without a host and compare the
 * SQL text with the values bound to it. The others use HostFixture, one with a drawing of nested
 * groups, the other with real folders under userDir().
 */
#include "HostFixture.h"

#include <filesystem>

#include "core/files/CreateFolderIfMissing.h"
#include "database/views/ObjectsOnLayer.h"
#include "database/tables/OrConditions.h"
#include "host/document/HostDrawing.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/NativePath.h"

namespace {

TEST(OrConditionsTest, ValuesAreBoundAndEmptyOnesLeftOut)
{
    // Placeholders and values must stay in step: the empty second entry adds neither, so three
    // inputs leave two of each. The arguments 0 and 0 take in the whole list.
    const SQLCondition c = BuildOrCondition({"a'b", "", "c"}, 0, 0, "uuid");
    EXPECT_EQ(" WHERE uuid = ? OR uuid = ?", c.text.bytes());
    ASSERT_EQ(2u, c.values.size());
    EXPECT_EQ("a'b", c.values[0].text.bytes());  // the quote stays as it is: it is a value, not SQL text
    EXPECT_EQ("c", c.values[1].text.bytes());

    // Here the two numbers narrow the list, so only one of three values gets a placeholder.
    EXPECT_EQ(" WHERE k = ?", BuildOrCondition({"x", "y", "z"}, 1, 2, "k").text.bytes());
    EXPECT_TRUE(BuildOrCondition({"", ""}, 0, 0, "k").IsEmpty());
}

TEST(OrConditionsTest, LongListsComeInChunks)
{
    TXStringArray values;
    for (int i = 0; i < 1234; ++i)
        values.Append(TXString::FromInt(i));
    std::vector<SQLCondition> conditions;
    // 1234 values at 500 per chunk give 500, 500 and 234, so the third condition starts with value
    // 1000.
    BuildOrConditions(conditions, values, "uuid", 500);
    ASSERT_EQ(3u, conditions.size());
    const size_t sizes[] = {500, 500, 234};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sizes[i], conditions[i].values.size());
        EXPECT_EQ(0u, conditions[i].text.bytes().find(" WHERE uuid = ?"));
    }
    EXPECT_EQ("1000", conditions[2].values[0].text.bytes());

    // A chunk of only empty values gives no condition; an empty list none at all.
    TXStringArray gaps{"a", "", "", "b"};
    conditions.clear();
    // A chunk size of 1 cuts the four entries into four chunks, two of them empty.
    BuildOrConditions(conditions, gaps, "k", 1);
    EXPECT_EQ(2u, conditions.size());
    conditions.clear();
    BuildOrConditions(conditions, TXStringArray(), "k", 500);
    EXPECT_TRUE(conditions.empty());
}

class ObjectsOnLayerTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
};

TEST_F(ObjectsOnLayerTest, ObjectsAreFoundThroughTheirContainers)
{
    const MCObjectHandle floor = d().CreateLayer("Floor");
    const MCObjectHandle walls = d().CreateLayer("Walls");
    // New objects go to the active layer, so the order of these calls puts the groups on Floor and
    // the later rectangle on Walls.
    d().SetActiveLayer(floor);
    const MCObjectHandle outer = d().CreateGroup();
    const MCObjectHandle inner = d().CreateGroup();
    d().AddToContainer(inner, outer);
    const MCObjectHandle nested = d().CreateRectangle(WorldRect(0, 10, 10, 0));
    d().AddToContainer(nested, inner);
    d().SetActiveLayer(walls);
    const MCObjectHandle other = d().CreateRectangle(WorldRect(0, 10, 10, 0));

    VWObjectList list;
    list.Append(other);
    EXPECT_FALSE(IsAnyObjectOnLayer(list, "Floor"));
    list.Append(nested);
    // One hit is enough: nested sits two groups deep and reaches its layer through inner and
    // outer.
    EXPECT_TRUE(IsAnyObjectOnLayer(list, "Floor"));
    EXPECT_TRUE(IsAnyObjectOnLayer(list, "fLOOR"));
    EXPECT_FALSE(IsAnyObjectOnLayer(list, "Roof"));
    EXPECT_FALSE(IsAnyObjectOnLayer(VWObjectList(), "Floor"));
    // A name that some other object bears is no layer of the list's objects.
    d().SetObjectName(other, "Marker");
    EXPECT_FALSE(IsAnyObjectOnLayer(list, "Marker"));
}

class CreateFolderTest : public HostFixture {};

TEST_F(CreateFolderTest, MissingFoldersAreCreatedAndExistingOnesLeftAlone)
{
    const std::filesystem::path missing = userDir() / "made";
    const std::filesystem::path existing = userDir() / "there";
    std::filesystem::create_directories(existing);
    // The file is the witness: it would be gone if an existing folder were deleted and made anew.
    WriteFileBytes(existing / "keep.txt", "kept");

    auto folder = QueryHostInterface<IFolderIdentifier>();
    ASSERT_NE(nullptr, folder);
    ASSERT_TRUE(folder->Set(NativePath::FolderFromNative(missing.string())));
    CreateFolderOnDiskIfMissing(*folder);
    EXPECT_TRUE(std::filesystem::is_directory(missing));

    ASSERT_TRUE(folder->Set(NativePath::FolderFromNative(existing.string())));
    CreateFolderOnDiskIfMissing(*folder);
    CreateFolderIfMissing(NativePath::FolderFromNative(existing.string()));
    EXPECT_EQ("kept", ReadFileBytes(existing / "keep.txt"));
}

}  // namespace
