/*
 * Checks how symbol definitions are listed, renamed, outlined, measured, placed and processed.
 * Tests build definitions and content in the fixture's drawing, run the class under test on the
 * handles, then mostly read the outcome back from that drawing. The drawing is shared state, so a
 * view, name or option set earlier in a test decides what a later call in it returns.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "cabinet/object/DocumentSymbols.h"
#include "geometry/OutlinePolygons.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostClasses.h"

namespace {

class DocumentSymbolsTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }

    // Builds a closed rectangle 10 wide and 5 high with its lower left corner at the origin. The
    // unequal sides let a test tell width from height.
    MCObjectHandle Square(MCObjectHandle container)
    {
        MCObjectHandle p = d().CreatePolygon();
        for (WorldPt pt : {WorldPt(0, 0), WorldPt(10, 0), WorldPt(10, 5), WorldPt(0, 5)})
            d().AddVertex(p, pt, VertexType::kCorner, 0, true);
        d().SetClosed(p, true);
        d().AddToContainer(p, container);
        return p;
    }
    MCObjectHandle Extrude(MCObjectHandle container)
    {
        MCObjectHandle e = d().CreateExtrude(0, 3);
        d().AddToContainer(e, container);
        return e;
    }
    // Counts direct children only. A null node gives 0, the same as a node without children, so a
    // caller that must tell them apart checks the pointer first.
    static int Children(const OutlineNode* node)
    {
        int n = 0;
        for (const OutlineNode* c = node ? node->GetFirstChild() : nullptr; c; c = c->GetNext())
            ++n;
        return n;
    }
};

// Records which resources reach it and creates a class on each call, so a test can see that
// processing ran and what became of its side effect. The class interface is held by reference and
// must outlive the processor.
class CountingProcessor : public CADResourceProcessor {
public:
    explicit CountingProcessor(IHostClasses& classes) : fClasses(classes) {}
    void ProcessResource(MCObjectHandle resource, int32_t, int32_t) override
    {
        fSeen.push_back(resource);
        fClasses.CreateClass("Brought-In");
    }
    IHostClasses& fClasses;
    std::vector<MCObjectHandle> fSeen;
};

}  // namespace

TEST_F(DocumentSymbolsTest, ResourcesAreNumberedFromOne)
{
    MCObjectHandle a = d().CreateSymbolDefinition("A", nullptr);
    MCObjectHandle b = d().CreateSymbolDefinition("B", nullptr);
    CDocumentResourceList list;
    EXPECT_EQ(list.GetResource(1), nullptr);  // nothing listed yet
    list.BuildSymbolList();
    ASSERT_EQ(list.GetCount(), 2);
    // With two definitions the valid numbers are 1 and 2; the numbers on both sides of that range
    // give null.
    const struct { int16_t index; MCObjectHandle expected; } cases[] = {{0, nullptr}, {-1, nullptr}, {1, a}, {2, b}, {3, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(list.GetResource(c.index), c.expected) << c.index;
}

TEST_F(DocumentSymbolsTest, NameClashGuardSkipsTakenCandidatesAndRestores)
{
    MCObjectHandle holder = d().CreateSymbolDefinition("Door", nullptr);
    MCObjectHandle taken = d().CreateSymbolDefinition("Door-1", nullptr);
    {
        // Door-1 is already in use, so the guard moves the holder on to Door-2. The inner block
        // ends the guard's life, which is what gives the name back.
        NameClashGuard guard("Door");
        EXPECT_TRUE(guard.MovedAside());
        EXPECT_EQ(d().GetObjectName(holder), TXString("Door-2"));
        EXPECT_EQ(d().GetNamedObject("Door"), nullptr);
        EXPECT_EQ(d().GetObjectName(taken), TXString("Door-1"));
    }
    EXPECT_EQ(d().GetObjectName(holder), TXString("Door"));

    NameClashGuard none("Nobody");
    EXPECT_FALSE(none.MovedAside());

    // An import under the name keeps it; the old definition stays aside.
    MCObjectHandle imported = nullptr;
    {
        // While the guard lives, the name is free for a new definition. When it ends, Door is
        // taken again, so the holder is not renamed back.
        NameClashGuard guard("Door");
        imported = d().CreateSymbolDefinition("Door", nullptr);
    }
    EXPECT_EQ(d().GetObjectName(imported), TXString("Door"));
    EXPECT_EQ(d().GetObjectName(holder), TXString("Door-2"));
}

TEST_F(DocumentSymbolsTest, OutlineFollowsContentAndView)
{
    MCObjectHandle flat = d().CreateSymbolDefinition("Flat", nullptr);
    MCObjectHandle group = d().CreateGroup();
    d().AddToContainer(group, flat);
    Square(group);
    d().AddToContainer(d().CreateText(WorldPt(0, 0), "no outline"), group);

    // A group of a polygon and an object without an outline holds one child.
    std::unique_ptr<OutlineNode> outline = DocumentSymbolDefinition(flat).BuildOutline();
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(Children(outline.get()), 1);
    const OutlineNode* groupNode = outline->GetFirstChild();
    ASSERT_TRUE(groupNode->IsGroup());
    ASSERT_EQ(Children(groupNode), 1);
    EXPECT_EQ(groupNode->GetFirstChild()->GetPoints().size(), 5u);  // closed: first vertex repeated

    // Mixed content: the 2-D outline in the plan view; in another view the 3-D one, where an extrude
    // the host cannot convert is left out.
    MCObjectHandle mixed = d().CreateSymbolDefinition("Mixed", nullptr);
    Square(mixed);
    Extrude(mixed);
    SwitchToTopPlanView();
    ASSERT_TRUE(IsTopPlanView());
    EXPECT_EQ(Children(DocumentSymbolDefinition(mixed).BuildOutline().get()), 1);
    // Only the layer's view changes between the two calls for this definition, so the outline has
    // to be chosen from the view at each call.
    d().SetLayerViewCode(d().ActiveLayer(), StandardView::kRightIsometric);
    ASSERT_FALSE(IsTopPlanView());
    EXPECT_EQ(Children(DocumentSymbolDefinition(mixed).BuildOutline().get()), 0);
    // Only 2-D content gives the 2-D outline in every view.
    EXPECT_EQ(Children(DocumentSymbolDefinition(flat).BuildOutline().get()), 1);
}

TEST_F(DocumentSymbolsTest, ExtentIsWidthAndHeightOfTheUntransformedDefinition)
{
    MCObjectHandle def = d().CreateSymbolDefinition("Box", nullptr);
    // The rectangle becomes the extrude's profile. The expected extent starts at 0, 0 and runs 10
    // to the right and 3 down: 10 is the profile's width, 3 the extrusion, and the profile's 5
    // does not appear. Had the quarter turn counted, the width would be 5.
    Square(Extrude(def));
    d().SetMatrix(def, TransformMatrix::RotationZ(90));
    const WorldRect r = DocumentSymbolDefinition(def).GetExtent();
    EXPECT_DOUBLE_EQ(r.left, 0);
    EXPECT_DOUBLE_EQ(r.top, 0);
    EXPECT_DOUBLE_EQ(r.right, 10);
    EXPECT_DOUBLE_EQ(r.bottom, -3);
    TransformMatrix kept;
    ASSERT_TRUE(d().GetMatrix(def, kept));
    EXPECT_NEAR(kept.v[1], 1, 1e-9);  // the rotation is back
}

TEST_F(DocumentSymbolsTest, PlaceGivesUnselectedInstanceOrMemberCopies)
{
    MCObjectHandle def = d().CreateSymbolDefinition("Chair", nullptr);
    Square(def);
    DocumentSymbolDefinition symbol(def);
    MCObjectHandle placed = symbol.Place(WorldPt(100, 50), 0);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(d().GetObjectType(placed), ObjectType::kSymbol);
    EXPECT_EQ(d().ParentObject(placed), d().ActiveLayer());
    EXPECT_FALSE(d().IsSelected(placed));
    EXPECT_EQ(symbol.GetDisplayName(), TXString("Chair"));

    ObjectVariable asGroup;
    asGroup.kind = ObjectVariable::kBool;
    asGroup.boolValue = true;
    // The option is set after the symbol object was made, so Place has to look it up when called.
    // The result is then the polygon itself, its corner moved from 0, 0 to 100, 50.
    d().SetObjectVariable(def, SymbolDefinitionVariable::kInsertAsGroup, asGroup);
    MCObjectHandle copy = symbol.Place(WorldPt(100, 50), 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(d().GetObjectType(copy), ObjectType::kPolygon);
    WorldRect bounds;
    ASSERT_TRUE(d().Get2DBounds(copy, bounds));
    EXPECT_DOUBLE_EQ(bounds.left, 100);
    EXPECT_DOUBLE_EQ(bounds.bottom, 50);
}

TEST_F(DocumentSymbolsTest, ProcessedResourceLeavesNoNewClass)
{
    MCObjectHandle def = d().CreateSymbolDefinition("A", nullptr);
    DocumentResourceList list;
    list.RefreshSymbolList();
    ASSERT_EQ(list.GetCount(), 1);
    CountingProcessor processor(d());
    // One call of the three is valid, so exactly one handle reaches the processor. The class
    // created during that call must be gone afterwards, hence the -1 from FindClass.
    list.ProcessResource(1, &processor, 0, 0);
    list.ProcessResource(1, &processor, -1, 0);  // refused
    list.ProcessResource(2, &processor, 0, 0);   // no such entry
    ASSERT_EQ(processor.fSeen.size(), 1u);
    EXPECT_EQ(processor.fSeen[0], def);
    EXPECT_EQ(d().FindClass("Brought-In"), -1);
}
