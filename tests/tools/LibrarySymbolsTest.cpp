#include <gtest/gtest.h>

#include "HostFixture.h"
#include "tools/SymbolRollerFolder.h"
#include "host/document/HostDrawing.h"
#include "tools/LibrarySymbols.h"

namespace {

class NullOwner : public CADResourceListOwner {
public:
    void PresetPreview3D() override {}
    void PresetPreviewTexture() override {}
    void PresetPreview2D() override {}
    void PresetPreviewKind18() override {}
};

class Visitor : public CADResourceProcessor {
public:
    void ProcessResource(MCObjectHandle resource, int32_t first, int32_t second) override
    {
        seen.push_back(Host().Document().GetObjectName(resource));
        numbers.push_back(first * 1000 + second);
    }
    std::vector<TXString> seen;
    std::vector<int32_t> numbers;
};

class LibrarySymbolsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        SetSymbolRollerLibraryFolderSource([] { return TXString("Roller"); });
    }
    void TearDown() override
    {
        SetSymbolRollerLibraryFolderSource(nullptr);
        HostFixture::TearDown();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }

    // A library file whose symbols each hold a square and use a class of their own.
    void WriteLibrary(const std::string& folder, const std::vector<std::string>& symbols)
    {
        hostdoc::HostDrawing lib;
        for (const std::string& s : symbols) {
            MCObjectHandle def = lib.CreateSymbolDefinition(TXString(s), nullptr);
            MCObjectHandle rect = lib.CreateRectangle(WorldRect(5, 0, 0, 10));
            lib.AddToContainer(rect, def);
            lib.SetClassIndex(rect, lib.CreateClass(TXString(s + "-Class")));
        }
        std::string error;
        std::filesystem::create_directories(programDir() / "Libraries" / folder);
        ASSERT_TRUE(SaveDrawing(lib, (programDir() / "Libraries" / folder / "Lib.lwd").string(), error)) << error;
    }
};

}  // namespace

TEST_F(LibrarySymbolsTest, PlacementImportsIntoTheRollerFolder)
{
    WriteLibrary("Roller", {"Chair", "Table"});
    LibrarySymbolDefinition chair("chair", "", WorldRect(), "ID-7");
    EXPECT_EQ(chair.GetHandle(), nullptr);
    MCObjectHandle placed = chair.Place(WorldPt(20, 30), 0);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(d().GetObjectType(placed), ObjectType::kSymbol);
    EXPECT_FALSE(d().IsSelected(placed));
    EXPECT_EQ(d().ParentObject(placed), d().ActiveLayer());
    MCObjectHandle definition = chair.GetHandle();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(d().GetSymbolDefinition(placed), definition);
    MCObjectHandle folder = d().GetNamedObject("SymbolRoller");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(d().ParentObject(definition), folder);
    EXPECT_EQ(chair.GetDisplayName(), TXString("ID-7"));

    LibrarySymbolDefinition missing("Sofa", "", WorldRect(), "");
    EXPECT_EQ(missing.Place(WorldPt(0, 0), 0), nullptr);
}

TEST_F(LibrarySymbolsTest, TheImportKeepsTheLibraryNameAndTheDocumentsObjectIsSetAside)
{
    WriteLibrary("Roller", {"Chair"});
    MCObjectHandle own = d().CreateSymbolDefinition("Chair", nullptr);
    LibrarySymbolDefinition chair("Chair", "", WorldRect(), "");
    ASSERT_NE(chair.Place(WorldPt(0, 0), 0), nullptr);
    EXPECT_NE(chair.GetHandle(), own);
    EXPECT_EQ(d().GetObjectName(chair.GetHandle()), TXString("Chair"));
    EXPECT_EQ(d().GetObjectName(own), TXString("Chair-1"));
}

TEST_F(LibrarySymbolsTest, BoundsComeFromTheOutlineOnce)
{
    LibrarySymbolDefinition given("A", "P(0; 0; 0)(4; 2; 0)", WorldRect(9, 0, 0, 9), "");
    EXPECT_DOUBLE_EQ(given.GetExtent().right, 9);

    LibrarySymbolDefinition computed("A", "P(0; 0; 0)(4; 2; 0)", WorldRect(), "");
    const WorldRect first = computed.GetExtent();
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_DOUBLE_EQ(first.right - first.left, 4);
    std::unique_ptr<AbstractSymbolDefinition> copy(computed.Clone());
    EXPECT_EQ(copy->GetExtent().right, first.right);
    EXPECT_EQ(computed.GetExtent().right, first.right);
    ASSERT_NE(computed.BuildOutline(), nullptr);

    SymbolDescriptionStore store;
    LibrarySymbolDefinition(TXString(std::string(80, 'n')), "", WorldRect(), TXString(std::string(60, 't')))
        .FillDescription(store);
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0].name.GetLength(), SymbolDescription::kNameMax);
    EXPECT_EQ(store[0].libraryText.GetLength(), SymbolDescription::kTextMax);
}

TEST_F(LibrarySymbolsTest, VisitedResourceLeavesNothingBehind)
{
    WriteLibrary("lw/Shelves", {"Shelf"});
    NullOwner owner;
    LibraryResourceList list(&owner, "Shelves", true);
    ASSERT_EQ(list.GetCount(), 1);
    Visitor visitor;
    list.ProcessResource(1, &visitor, 2, 3);
    list.ProcessResource(1, &visitor, -1, 3);  // imported, not visited
    list.ProcessResource(2, &visitor, 0, 0);   // no such entry
    ASSERT_EQ(visitor.seen.size(), 1u);
    EXPECT_EQ(visitor.seen[0], TXString("Shelf"));
    EXPECT_EQ(visitor.numbers[0], 2003);
    EXPECT_EQ(d().GetNamedObject("Shelf"), nullptr);
    EXPECT_EQ(d().FindClass("Shelf-Class"), -1);
}

TEST_F(LibrarySymbolsTest, PreviewHandsTheHostTheNamedEntry)
{
    WriteLibrary("Roller", {"Chair", "Table"});
    LibrarySymbolDefinition("table", "", WorldRect(), "").ShowInHost(11, 9);
    LibrarySymbolDefinition("Sofa", "", WorldRect(), "").ShowInHost(11, 9);
    EXPECT_EQ(d().PreviewedListEntries(), std::vector<std::string>{"Table 11 9"});
    EXPECT_EQ(d().GetNamedObject("Table"), nullptr) << "a preview imports nothing";
}
