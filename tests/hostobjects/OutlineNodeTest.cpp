#include "HostFixture.h"

#include <cstring>

#include "host/document/HostDrawing.h"
#include "hostobjects/objects/OutlineNode.h"
#include "core/text/ByteOrder.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostTools.h"

namespace {

class OutlineNodeTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Gives the owner the data object by which the search tells a unit from a plain rectangle. The
    // 64 payload bytes begin after the prefix, and the first four take the BOXX tag with its bytes
    // swapped. Writing at offset 0 instead would overwrite the prefix.
    void CarcassRecord(MCObjectHandle owner)
    {
        MCObjectHandle data = d().NewDataObject(owner, MakeTag('F', 'R', 'C', 'L'), kDataObjectPrefixSize + 64);
        const uint32_t stored = SwapBytes32Value(MakeTag('B', 'O', 'X', 'X'));
        std::memcpy(d().GetDataObjectBytes(data) + kDataObjectPrefixSize, &stored, 4);
    }
};

// Keeps each feedback line as a pair of end points in drawing order. The host holds only a pointer
// to it, so it has to be taken off the host before it goes out of scope.
struct LineRecorder : IHostTools {
    void DrawFeedbackLine(const WorldPt3& a, const WorldPt3& b) override { lines.push_back({a, b}); }
    std::vector<std::pair<WorldPt3, WorldPt3>> lines;
};

// Only the key and the outline count for the cache.
struct RollerObject : AbstractSymbolRollerObject {
    TXString GetKey() const override { return name; }
    std::unique_ptr<OutlineNode> GetOutlineSpec() const override
    {
        // Counts the parses, so a test can tell a cache hit from a rebuild. The method is const,
        // hence the mutable counter.
        ++built;
        return ObjectOutlineSpec(outline).Parse();
    }
    TXString GetName() const override { return name; }
    AbstractSymbolRollerObject* CloneAt(const WorldPt3&) const override { return nullptr; }
    void AppendRecord(SymbolRollerObjectRecords&) const override {}
    MCObjectHandle Place() override { return nullptr; }
    void Remove() override {}
    void Finish() override {}
    double GetDirectionAngle() const override { return 0; }
    WorldRect GetBounds() const override { return {}; }
    AbstractSymbolDefinition* GetDefinition() const override { return nullptr; }
    bool HasDefinition() const override { return false; }
    WorldPt3 GetEndOffset() const override { return {}; }
    void AddToThumbnailPopup(int32_t, int16_t) const override {}
    TXString name;
    TXString outline;
    mutable int built = 0;
};

}  // namespace

TEST_F(OutlineNodeTest, TextsParseToTrees)
{
    std::unique_ptr<OutlineNode> group = ObjectOutlineSpec("[P(1; 2; 3) P(4; 5) ]").Parse();
    ASSERT_TRUE(group && group->IsGroup());
    const OutlineNode* first = group->GetFirstChild();
    ASSERT_TRUE(first && first->GetNext() && !first->GetNext()->GetNext());
    EXPECT_EQ((std::vector<WorldPt3>{{1, 2, 3}}), first->GetPoints());
    EXPECT_EQ((std::vector<WorldPt3>{{4, 5, 0}}), first->GetNext()->GetPoints()) << "a point without z lies at 0";
    EXPECT_EQ("[P(1; 2; 3) P(4; 5; 0) ] ", group->ToText());

    struct Case {
        const char* text;
        // A later point takes its missing coordinates from the point before it: (7) after (15; -2;
        // 0.25) reads as (7; -2; 0.25). An unclosed point is still accepted, an unknown leading
        // letter gives no tree, and a number with a plus sign in front reads as 0. Writing back
        // puts a space after every point and every closing bracket.
        const char* read;  // as written back; empty for no tree
    } cases[] = {
        {"P(1; 2; 3) X(4; 5; 6)", "P(1; 2; 3) "},
        {"P(1.5e1; -2; .25)(7)", "P(15; -2; 0.25) (7; -2; 0.25) "},
        {"P(1; 2", "P(1; 2; 0) "},
        {"Q(1; 2; 3)", ""},
        {"", ""},
        {"[[P(1;1;1)] P(2;2;2)]", "[[P(1; 1; 1) ] P(2; 2; 2) ] "},
        {"P(1.5e+07; 2e-03; +1)", "P(1.5e+07; 0.002; 0) "},  // what ToText writes for large values reads back
    };
    for (const Case& c : cases) {
        std::unique_ptr<OutlineNode> tree = ObjectOutlineSpec(c.text).Parse();
        EXPECT_EQ(c.read, tree ? tree->ToText().bytes() : std::string()) << c.text;
    }
}

TEST_F(OutlineNodeTest, BoundsAlwaysHoldTheOrigin)
{
    const SymbolBoundsCache rect(100, 50);
    // The rectangle hangs down from the origin, x from 0 to 100 and y from 0 to -50, and the first
    // corner is repeated to close it.
    EXPECT_EQ("P(0; 0; 0) (100.000000; 0; 0) (100.000000; -50.000000; 0) (0; -50.000000; 0) (0; 0; 0)",
              rect.GetText());
    // Starts away from the origin to show that the bounds replace the rectangle passed in; merging
    // with it would leave top at 1.
    WorldRect box(1, 1, 1, 1);
    rect.GetBounds(box);
    EXPECT_EQ(WorldRect(0, 0, -50, 100).left, box.left);
    EXPECT_EQ(100, box.right);
    EXPECT_EQ(0, box.top);
    EXPECT_EQ(-50, box.bottom);

    WorldRect single(9, 9, 9, 9);
    // The lone point (10, 10) gives a box from 0 to 10 both ways, because the origin is always
    // counted in.
    ObjectOutlineSpec("P(10; 10; 0)").GetBounds(single);
    EXPECT_EQ(0, single.left);
    EXPECT_EQ(10, single.right);
    EXPECT_EQ(10, single.top);
    EXPECT_EQ(0, single.bottom);

    WorldRect untouched(9, 8, 7, 6);
    // Text that yields no tree must leave the caller's rectangle as it was, so the caller cannot
    // take the result as bounds without knowing that.
    ObjectOutlineSpec("no outline").GetBounds(untouched);
    EXPECT_EQ(9, untouched.top);
    EXPECT_EQ(6, untouched.right);
}

TEST_F(OutlineNodeTest, ClosedPolygonRepeatsItsFirstVertex)
{
    MCObjectHandle p = d().CreatePolygon();
    for (const WorldPt& pt : {WorldPt(0, 0), WorldPt(4, 0), WorldPt(4, 3), WorldPt(0, 3)})
        d().AddVertex(p, pt, VertexType::kCorner, 0, true);
    d().SetClosed(p, true);
    std::unique_ptr<OutlineNode> leaf = OutlineNode::NewLeaf();
    leaf->FillFromObject(p);
    // Four polygon vertices become five points, because a leaf has no closed flag to rely on here
    // and the closing edge needs its end point spelled out.
    ASSERT_EQ(5u, leaf->GetPoints().size());
    EXPECT_EQ(leaf->GetPoints().front(), leaf->GetPoints().back());
    EXPECT_EQ(WorldPt3(4, 3, 0), leaf->GetPoints()[2]);
}

TEST_F(OutlineNodeTest, CacheRebuildsOnANewKeyAndDrawsUnderSavedSettings)
{
    RollerObject roller;
    roller.name = "Chair";
    roller.outline = "P(0; 0; 0) (10; 0; 0) (10; 5; 0)";
    ObjectCache cache;
    cache.Init();
    cache.Refresh(roller);
    roller.name = "CHAIR";
    cache.Refresh(roller);
    EXPECT_EQ(1, roller.built) << "keys are compared ignoring case";
    ObjectCache copy;
    cache.CopyTo(copy);
    // Compares the pointers: copying shares the tree and does not clone it.
    EXPECT_EQ(cache.GetTree(), copy.GetTree());

    LineRecorder recorder;
    host().SetTools(&recorder);
    // Gives the setting a known value before drawing, so the check after Draw can tell that it was
    // put back.
    host().Application().SetProgramVariable(250, 3);
    host().Application().SetProgramVariable(260, 4);
    // Three points give two lines, with no closing one. The first ends at (10, 0), which a turn of
    // 90 degrees takes to (0, 10) and the offset to (100, 210). Applying the offset before the
    // turn would land elsewhere.
    cache.Draw(WorldPt(100, 200), 90);
    host().SetTools(nullptr);
    ASSERT_EQ(2u, recorder.lines.size());
    EXPECT_NEAR(100, recorder.lines[0].second.x, 1e-9);
    EXPECT_NEAR(210, recorder.lines[0].second.y, 1e-9) << "turned about the offset";
    int32_t value = 0;
    host().Application().GetProgramVariable(250, value);
    EXPECT_EQ(3, value);

    roller.name = "Table";
    roller.outline = "";
    // The new key forces a rebuild, and the empty outline parses to nothing, so the old tree is
    // dropped from this cache alone.
    cache.Refresh(roller);
    EXPECT_EQ(nullptr, cache.GetTree());
    EXPECT_NE(nullptr, copy.GetTree()) << "a copy keeps the tree it shares";
    cache.Release();
}

TEST_F(OutlineNodeTest, UnitsAreFoundInsideSymbolsFramesAndWorktops)
{
    MCObjectHandle unit = d().CreateRectangle(WorldRect(1, 0, 0, 1));
    CarcassRecord(unit);
    MCObjectHandle definition = d().CreateSymbolDefinition("Unit Row", nullptr);
    MCObjectHandle plain = d().CreateRectangle(WorldRect(1, 0, 0, 1));
    // The plain rectangle goes in ahead of the unit, so the search has to pass over a member that
    // does not match.
    d().AddToContainer(plain, definition);
    d().AddToContainer(unit, definition);
    MCObjectHandle instance = d().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);

    MCObjectHandle found = nullptr;
    EXPECT_TRUE(FindUnitOrFrame(instance, found));
    // The result is the member inside the definition, not the symbol instance the search began
    // with.
    EXPECT_EQ(unit, found);

    // Objects of these two plug-in types are searched through their contents, and the inner
    // rectangle is what comes back.
    for (const char* name : {"LW Frame", "LW Worktop"}) {
        d().RegisterPluginType(name, {}, nullptr);
        MCObjectHandle holder = d().CreatePluginObject(name, WorldPt(0, 0), 0);
        MCObjectHandle inner = d().CreateRectangle(WorldRect(1, 0, 0, 1));
        CarcassRecord(inner);
        d().AddToContainer(inner, holder);
        found = nullptr;
        EXPECT_TRUE(FindUnitOrFrame(holder, found)) << name;
        EXPECT_EQ(inner, found) << name;
    }
    MCObjectHandle group = d().CreateGroup();
    d().AddToContainer(d().CreateRectangle(WorldRect(1, 0, 0, 1)), group);
    EXPECT_FALSE(IsUnitOrFrame(group));
    EXPECT_FALSE(IsUnitOrFrame(nullptr));
    found = nullptr;
    // Takes the first object of a list and walks on from there; the unit is the second member.
    EXPECT_TRUE(FindUnitInList(d().FirstMember(definition), found));
    EXPECT_EQ(unit, found);
}
