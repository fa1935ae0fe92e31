/*
 * Checks front nodes as records, the door, drawer and blind front elements they carry, and the
 * fittings tied to them by component code and id. Plain record tests build nodes without a model,
 * while those on the fixture use its root, fitting list and resource folder. Edits of the tree,
 * such as mirroring or deleting, are checked on the nodes and on the fitting list together, since
 * a record finds its node by id alone. The runtime instance's source node slots and the registered
 * profile resolver outlive a single test, so whatever is put there must be gone again before the
 * object it refers to dies. The tables at the end place a handle on a framed door and compare
 * letters, angle and offsets.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrontTreeFixture.h"
#include "model/fittings/BeschlagFilter.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontElementProfiles.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"

namespace {

using FrontNodeTest = FrontTreeFixture;

TEST(FrontNodeRecordTest, FreshNodeAndIds)
{
    FrontNode n;
    EXPECT_EQ(-1, n.GetId());
    EXPECT_EQ(0, n.GetSideNeighbour1());
    EXPECT_EQ(0, n.GetSideNeighbour4());
    EXPECT_EQ(' ', n.GetKindLetter());
    EXPECT_EQ('V', n.GetOrientation());
    EXPECT_EQ('m', n.GetSizeUnit());
    EXPECT_EQ('r', n.GetDimensionBasis());
    EXPECT_TRUE(n.GetElementFlag() && n.GetKBOFlag() && n.GetKBUFlag() && n.GetSOCKFlag() && n.GetLRFlag());
    EXPECT_FALSE(n.GetGFlag() || n.IsPaired() || n.GetLFlag() || n.GetFaceFrameFlag() || n.UsesDocumentDefaults());
    EXPECT_EQ(-1, n.GetDividerPartKind().GetId());
    EXPECT_EQ(0, n.GetChildCount());
    EXPECT_EQ(nullptr, n.GetFirstChild());
    EXPECT_EQ(nullptr, n.GetActiveElement());

    n.SetId(7);
    EXPECT_EQ(0, n.GetSideNeighbour1()) << "an id other than 0 keeps the divider ids";
    // Id 0 gives the four sides the ids -1 to -4, the same ones LinkNeighbours hands to children
    // at the root's outer edges.
    n.SetId(0);
    EXPECT_EQ(-1, n.GetSideNeighbour1());
    EXPECT_EQ(-2, n.GetSideNeighbour2());
    EXPECT_EQ(-3, n.GetSideNeighbour3());
    EXPECT_EQ(-4, n.GetSideNeighbour4());

    // The text field holds 15 characters: of the 20 given the last five are cut off, with no error
    // reported.
    n.SetSizeText("12345678901234567890");
    EXPECT_STREQ("123456789012345", n.GetSizeText());

    // Out-of-range indexes read 0 and write nothing.
    n.SetFrontGap(7, 5);
    n.SetDivisionValue(-1, 5);
    EXPECT_EQ(0, n.GetFrontGap(7));
    EXPECT_EQ(0, n.GetDivisionValue(9));
    EXPECT_EQ(0, n.GetFaceFrameValue(4));
}

TEST(FrontNodeRecordTest, ActiveElementAndDivisionEntries)
{
    FrontNode n;
    n.GetDrawer().SetState(1);
    n.GetBlindFront().SetState(1);
    // When several elements are present the drawer goes before the blind front, and the door,
    // added next with state 2, goes before both.
    EXPECT_EQ(&n.GetDrawer(), n.GetActiveElement());
    n.GetDoor().SetState(2);
    EXPECT_EQ(&n.GetDoor(), n.GetActiveElement());

    n.SetKindLetter('M');
    n.SetLDivider(true, 30);
    // Each entry tells its own index, with value 10 * i and code 'a' + i. Code 'c' therefore
    // points to entry 2, and value 30 to entry 3.
    for (int i = 0; i < 7; ++i) {
        n.SetDivisionValue(i, 10.0 * i);
        n.SetDivisionCode(i, 'a' + i);
    }
    EXPECT_EQ('c', n.GetDivisionCodeForSide('r')) << "the L flag takes the code of entry 2";
    EXPECT_EQ(30, n.GetDivisionValueForSide('r')) << "the value getter ignores the L flag";
}

TEST(FrontNodeRecordTest, CopyStartsDetached)
{
    FrontNode parent;
    FrontNode* child = parent.AddChild("100", nullptr);
    // The child gets a parent, a child of its own and a door, so the copy has links to leave
    // behind and an element to keep. A parent deletes its children, so a copy sharing them would
    // have them deleted twice.
    child->AddChild("1", nullptr);
    child->GetDoor().SetState(1);
    FrontNode copy(*child);
    EXPECT_EQ(nullptr, copy.GetFirstChild());
    EXPECT_EQ(nullptr, copy.GetNextSibling());
    EXPECT_EQ(0, copy.GetChildCount());
    EXPECT_TRUE(copy.HasDoor());
}

TEST(FrontNodeRecordTest, LargeAndDeepTreesAreDestroyedWithoutRecursion)
{
    auto wide = std::make_unique<FrontNode>();
    FrontNode* last = nullptr;
    for (int i = 0; i < 100000; ++i) {
        // The nodes are linked by hand, with the tail kept in a variable so that each step costs
        // the same. They pass into the ownership of the parent, and nothing here deletes them
        // singly.
        auto* c = new FrontNode;
        c->SetParent(wide.get());
        if (last)
            last->SetNextSibling(c);
        else
            wide->SetFirstChild(c);
        last = c;
    }
    EXPECT_EQ(100000, wide->CountChildren());
    wide.reset();

    // One node per level, 100000 deep: a destructor calling itself for each level would use up the
    // stack. DeleteChildren takes null here because there is no fitting list to tidy.
    auto deep = std::make_unique<FrontNode>();
    FrontNode* n = deep.get();
    for (int i = 0; i < 100000; ++i)
        n = n->AddChild("1", nullptr);
    deep->DeleteChildren(nullptr);
    EXPECT_EQ(nullptr, deep->GetFirstChild());
}

// How far up a drawer box's front and back pieces stand: over a bottom set in ('N', 'F') by the bottom's
// groove values when the piece's flag is set, else by the piece's own value; over a bottom under the pieces by
// the bottom's thickness, and its overhang too for an 'L' joint, unless the piece's own value reaches as far;
// never below the caller's least.
TEST(FrontNodeRecordTest, DrawerBoxPiecesStandOnTheirBottomJoint)
{
    // An expected value of -1 stands for the piece's own height over the bottom, 24 for the front
    // piece and 26 for the back, which is filled in inside the loop.
    struct Case {
        char joint, runner;
        bool flag;
        double own;  // SB6 for the front piece, SB7 for the back
        double least;
        double expected;
    };
    // The sums use the values set below: 12, 8 and 10 in slots 1 to 3. An 'L' joint gives 12 + 8 =
    // 20 while the own value is under 12; at 12 it reaches the bottom's thickness and the caller's
    // least of 3 remains. A flagged 'N' adds slot 1 to slot 2 for runner 'Z', giving 20, but slot
    // 3 for 'S', giving 18.
    const Case cases[] = {
        {'L', 'S', false, 5, 0, 12 + 8},   {'l', 'S', false, 5, 0, 12 + 8},  {'G', 'S', false, 5, 0, 12},
        {'L', 'S', false, 12, 3, 3},       {'L', 'S', false, 11, 0, 20},     {'G', 'S', false, 5, 30, 30},
        {'N', 'Z', true, 5, 0, 8 + 12},    {'N', 'S', true, 5, 0, 8 + 10},   {'F', 'z', true, 5, 0, 8 + 12},
        {'N', 'S', false, 5, 0, -1},       {'f', 'S', false, 5, 40, 40},
    };
    for (const Case& c : cases) {
        // Front and back pieces follow the same table and differ just in the slots they read:
        // value 6 and flag 1 for the front, value 7 and flag 2 for the back.
        for (const bool back : {false, true}) {
            FrontNode n;
            n.SetSBLetter(c.joint);
            n.SetSFLetter(c.runner);
            // The seven values are zeroed first, so that no default of a fresh node gets into the
            // sums.
            for (int i = 1; i <= 7; ++i)
                n.SetSBValue(i, 0);
            n.SetSBValue(1, 12);
            n.SetSBValue(2, 8);
            n.SetSBValue(3, 10);
            n.SetSBValue(back ? 7 : 6, c.own);
            n.SetSBFlag(back ? 2 : 1, c.flag);
            n.SetSVValue(2, 24);  // the front piece's own height over the bottom
            n.SetSRValue(2, 26);  // the back piece's
            const double own = back ? 26 : 24;
            const double expected = c.expected < 0 ? own : c.expected;
            const double got = back ? FrontAufteilungModel::GetBackLowerOffset(&n, c.least)
                                    : FrontAufteilungModel::GetFrontPieceLowerOffset(&n, c.least);
            EXPECT_EQ(expected, got) << c.joint << " " << c.runner << " flag " << c.flag << " own " << c.own
                                     << (back ? " back" : " front");
        }
    }
    // Without a node there is nothing to add up, and the caller's least comes back unchanged.
    EXPECT_EQ(7, FrontAufteilungModel::GetBackLowerOffset(nullptr, 7));
    EXPECT_EQ(7, FrontAufteilungModel::GetFrontPieceLowerOffset(nullptr, 7));
}

TEST(FrontElementTest, FreshResetAndPositionTypes)
{
    FrontElement e;
    EXPECT_EQ(0, e.GetState());
    EXPECT_EQ(0, e.GetTypeCode());
    EXPECT_EQ(0, e.GetFrameType());
    EXPECT_EQ(-1, e.GetFrontMaterialId());
    EXPECT_EQ(-1, e.GetConstructionGroup(9).GetId());
    EXPECT_TRUE(e.GetAltFillingFlag());
    // A fresh element has zeros for its letters; Reset(true) fills in the starting letters, among
    // them 'm' for both handles.
    e.Reset(true);
    EXPECT_EQ('a', e.GetTypeCode());
    EXPECT_EQ('r', e.GetHingeSide());
    EXPECT_EQ('G', e.GetFrameType());
    EXPECT_EQ('m', e.GetHandleHorizontalLetter(0));
    EXPECT_EQ('m', e.GetHandleHorizontalLetter(1));

    e.SetHandleHorizontalLetter(0, 'a');
    e.SetHandleVerticalLetter(0, 'm');
    // The same two letters give 13, 4 or 1 depending on the second argument, so the type cannot be
    // worked out from the letters alone.
    EXPECT_EQ(13, e.GetHandlePositionType(0, 0, false, false));
    EXPECT_EQ(4, e.GetHandlePositionType(0, 4, false, false));
    EXPECT_EQ(1, e.GetHandlePositionType(0, 2, false, false));
    e.SetHandleHorizontalLetter(0, 'l');
    e.SetHandleVerticalLetter(0, 'o');
    // The last two flags count as well: 'l' with 'o' gives 3 when the first is set, and 0 as soon
    // as the second is set too.
    EXPECT_EQ(3, e.GetHandlePositionType(0, 0, true, false));
    EXPECT_EQ(0, e.GetHandlePositionType(0, 0, true, true));
    e.SetHandleHorizontalLetter(0, 'm');
    EXPECT_EQ(7, e.GetHandlePositionType(0, 0, true, false));

    // The other direction: a position number is turned back into the two letters of the slot named
    // second, here slot 1.
    e.SetHandlePosition(18, 1);
    EXPECT_EQ('l', e.GetHandleHorizontalLetter(1));
    EXPECT_EQ('0', e.GetHandleVerticalLetter(1));
    e.SetHandlePosition(19, 1);
    EXPECT_EQ('l', e.GetHandleHorizontalLetter(1));
    EXPECT_EQ(0, e.GetHandlePosition(9)) << "a slot out of range reads 0";

    EXPECT_TRUE(e.UsesPartKind(16));
    EXPECT_FALSE(e.UsesPartKind(66));
    // The part kinds follow the element's kind: 16 was in use a moment ago and is not with kind 2.
    e.SetKind(2);
    EXPECT_FALSE(e.UsesPartKind(16));
}

TEST(FrontElementTest, DesignHandleAndAssign)
{
    FrontElement source;
    source.SetFrameType('G');
    // Type 'G' does not arrive as 'G': the flags for the rails decide what the target gets, 'V'
    // while flag B is on and 'H' once it is off.
    source.SetFrameFlagB(true);
    FrontElement target;
    target.CopyDesignFrom(source, false);
    EXPECT_EQ('V', target.GetFrameType()) << "cross rail not continuous";
    source.SetFrameFlagB(false);
    target.CopyDesignFrom(source, false);
    EXPECT_EQ('H', target.GetFrameType()) << "neither rail continuous";

    FrontElement noName;
    noName.SetHandleCount(2);
    // The source has no handle name, which counts as having no handle: the two handles set before
    // must go, instead of staying behind without a name.
    noName.CopyHandleFrom(source, false, true);
    EXPECT_EQ(0, noName.GetHandleCount());
    EXPECT_STREQ("", noName.GetHandleName());

    FrontElement withHinges;
    withHinges.AddHingePosition(100);
    withHinges.AddHingePosition(800);
    FrontElement reused;
    // The second Assign meets an element that already has two hinges. Appending would make four.
    reused.Assign(withHinges);
    reused.Assign(withHinges);
    EXPECT_EQ(2u, reused.GetHingePositions().size()) << "assigning again replaces the hinges";

    // A filling name is cut to 62 characters, so the 80 given here lose their last 18.
    std::string longText(80, 'x');
    reused.SetFillingName(longText.c_str());
    EXPECT_EQ(62u, std::string(reused.GetFillingName()).size());
}

TEST_F(FrontNodeTest, AKnobGivenToAStripFrontLeavesTheStripsSlot)
{
    // No symbol in this run is a handle profile: the knob is none.
    ExpectDefaultAnswers();
    FrontElement knob;
    knob.SetHandleName("Knob-25");
    knob.SetHandleCount(1);
    knob.SetHandlePosition(7, 0);
    knob.SetHandlePositionValue(0, 40);
    // Both ways of copying are tried, since the strip flag has to go even when no more than the
    // name is taken over.
    for (bool nameOnly : {false, true}) {
        FrontElement strip;
        strip.SetHandleName("HP-2500");
        strip.SetHandleCount(1);
        strip.SetHandleRailFlag(true);
        strip.SetHandlePosition(7, 0);
        strip.SetHandlePositionValue(0, 40);
        // The strip's slot holds 0 and the ordinary one 40, so the offset read at the end tells
        // which slot is in use. With the flag still on it would read 0.
        strip.SetHandleRailVerticalOffset(0);
        strip.CopyHandleFrom(knob, false, nameOnly);
        EXPECT_STREQ("Knob-25", strip.GetHandleName());
        // Left on, the knob would be written, drawn and drilled in the strip's slot, at the front's edge.
        EXPECT_FALSE(strip.GetHandleRailFlag()) << "name only " << nameOnly;
        EXPECT_EQ(40, strip.GetHandleVerticalOffset(0));
    }
}

TEST_F(FrontNodeTest, HandleFittingOfADrawerWithoutDoor)
{
    // No catalogue in this run: the record is made all the same.
    ExpectDefaultAnswers();
    FrontNode n;
    n.SetId(4);
    // With no drawer present there is no record at all, so a caller has to allow for null.
    EXPECT_EQ(nullptr, n.GetDrawer().MakeHandleFitting(n));
    n.GetDrawer().SetState(1);
    n.GetDrawer().SetHandleCount(2);
    n.GetDrawer().SetHandleName("H-128");
    auto record = n.GetDrawer().MakeHandleFitting(n);
    ASSERT_NE(nullptr, record);
    // Code and id together tie the record to its node: the drawer front's code and the node's id
    // 4. The quantity is the handle count of 2.
    EXPECT_EQ(kCodeDRWF, record->GetComponentCode());
    EXPECT_EQ(4, record->GetComponentId());
    EXPECT_EQ(2, record->GetQuantity());
    EXPECT_EQ(15, record->GetFittingKind()) << "a handle without a flat symbol";
    EXPECT_EQ("H-128", record->GetArticleId().bytes());
}

TEST_F(FrontNodeTest, ADestroyedNodeLeavesTheRuntimeSlots)
{
    auto root = std::make_unique<FrontNode>();
    FrontNode* child = root->AddChild("1", nullptr);
    RezevaVozazezOdoziderezi* env = RezevaVozazezOdoziderezi::Instance();
    // One slot points at the child and the other at the root, so both the node destroyed directly
    // and the one deleted along with it must clear their slot. The instance lives on and would
    // otherwise keep pointers to freed nodes.
    env->SetDoorSourceNode(child);
    env->SetBlindFrontSourceNode(root.get());
    root.reset();
    EXPECT_EQ(nullptr, env->GetDoorSourceNode());
    EXPECT_EQ(nullptr, env->GetBlindFrontSourceNode());
}

// A drawer added in the front editor takes the last drawer read as its model: its kind, gaps, thickness and
// opening, and its box's values.
TEST_F(FrontNodeTest, AnAddedDrawerTakesTheLastDrawerReadAsItsModel)
{
    FrontNode source;
    FrontElement& model = source.GetDrawer();
    model.SetState(1);
    model.SetTypeCode('z');
    // The gaps run from 2 to 6 with no value twice, so two gaps swapped in copying would show.
    for (int i = 0; i < 5; ++i)
        model.SetGap(i, 2 + i);
    model.SetThickness(22);
    model.SetDrawerOpening(35);
    // The box's values belong to the node and not to its drawer element. Copying the element alone
    // would miss them.
    source.SetSBValue(1, 16);
    source.SetSZValue(3, 7);
    ASSERT_TRUE(source.HasDrawer());
    RezevaVozazezOdoziderezi::Instance()->SetFrontSourceNode(&source);
    FrontNode added;
    added.AddDrawer(*unit);
    // The slot holds a pointer to a local node in an instance shared with other tests, so it is
    // taken back right after the call that needs it.
    RezevaVozazezOdoziderezi::Instance()->SetFrontSourceNode(nullptr);
    const FrontElement& drawer = added.GetDrawer();
    EXPECT_EQ(1, drawer.GetState());
    EXPECT_EQ('z', drawer.GetTypeCode());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(2 + i, drawer.GetGap(i)) << i;
    EXPECT_EQ(22, drawer.GetThickness());
    EXPECT_EQ(35, drawer.GetDrawerOpening());
    EXPECT_EQ(16, added.GetSBValue(1));
    EXPECT_EQ(7, added.GetSZValue(3));
}

// Door.txt read over an element as a door favourite: the keys it names, the letter of its type's code, and
// the element's own value for every key it lacks.
TEST_F(FrontNodeTest, DoorDefaultsKeepWhatTheFileLacks)
{
    FrontElement e;
    e.SetGap(1, 7);
    // The first load runs before the file is written and must leave the gap of 7 alone.
    e.LoadDoorDefaults();
    EXPECT_EQ(7, e.GetGap(1)) << "no preset file changes nothing";
    int resolved = 0;
    // The callback counts how often the profiles are resolved. It refers to a local variable, so
    // it has to be unregistered before the test ends.
    FrontElementProfiles::Resolve().Register([&](FrontElement&) { ++resolved; });
    // These values are set so that a load which reset the element first would be noticed: the file
    // names neither the setback nor the frame's kind.
    e.SetKind(1);
    e.SetSetback(4);
    e.SetFrameValueB(55);
    e.SetOpeningAngle2(30);
    // RahmenBreite reaches the first frame value, so the 55 in the second has to survive.
    // Oeffnung2winkel replaces the 30 set above, and Griffe with Griff2 makes a count of two
    // handles.
    WriteFileBytes(Resources() / "Favorites" / "Door.txt",
                   "RahmenBreite:60\r\nRahmenDicke:22\r\nRahmenTyp:V\r\nLinks:2\r\nTuerenTyp:122\r\n"
                   "TuerenStaerke:19\r\nTuer2Offen:1\r\nOeffnungswinkel:90\r\nOeffnung2winkel:45\r\n"
                   "Griffe:1\r\nGriff2:1\r\nGriffName:Knob-25\r\nPlacement2:7\r\n");
    e.LoadDoorDefaults();
    EXPECT_EQ(60, e.GetFrameValueA());
    EXPECT_EQ(22, e.GetFrameThickness());
    EXPECT_EQ('V', e.GetFrameType());
    EXPECT_EQ(2, e.GetGap(0));
    EXPECT_EQ(7, e.GetGap(1)) << "a gap the file lacks";
    EXPECT_EQ('z', e.GetTypeCode()) << "122 is the letter's code";
    EXPECT_EQ(19, e.GetThickness());
    EXPECT_EQ(1, e.GetKind()) << "no \"Rahmen\" keeps the frame";
    EXPECT_EQ(4, e.GetSetback());
    EXPECT_EQ(55, e.GetFrameValueB()) << "the cross rail's own width";
    EXPECT_EQ(45, e.GetOpeningAngle2()) << "door 2's own angle";
    EXPECT_EQ(2, e.GetHandleCount()) << "the second handle";
    EXPECT_STREQ("Knob-25", e.GetHandleName());
    EXPECT_EQ(1, resolved) << "the frame's profiles";
    // Registering null removes the callback, which would otherwise write to a counter that no
    // longer exists.
    FrontElementProfiles::Resolve().Register(nullptr);
}

TEST_F(FrontNodeTest, LinkNeighboursOfASideBySideRoot)
{
    FrontNode* root = MakeRoot(900, 700, 'V');
    for (int i = 1; i <= 3; ++i)
        root->AddChild("1", nullptr)->SetId(i);
    root->LinkNeighbours();
    FrontNode* c1 = root->GetFirstChild();
    FrontNode* c2 = c1->GetNextSibling();
    FrontNode* c3 = c2->GetNextSibling();
    EXPECT_EQ(-1, c1->GetSideNeighbour1());
    // A divider carries the id of the node to its right: the one between c1 and c2 reads 2 both as
    // c1's right side and as c2's left. The outer sides keep -1 and -2.
    EXPECT_EQ(2, c1->GetSideNeighbour2());
    EXPECT_EQ(2, c2->GetSideNeighbour1());
    EXPECT_EQ(3, c2->GetSideNeighbour2());
    EXPECT_EQ(3, c3->GetSideNeighbour1());
    EXPECT_EQ(-2, c3->GetSideNeighbour2());
    // The columns stand side by side with nothing above or below them, so each one reaches the
    // root's edges -3 and -4.
    for (FrontNode* c : {c1, c2, c3}) {
        EXPECT_EQ(-3, c->GetSideNeighbour3());
        EXPECT_EQ(-4, c->GetSideNeighbour4());
    }
    // Walks: WalkTree leaves the node's own siblings out; searches reach the whole tree.
    int visited = 0;
    c2->WalkTree([](FrontNode*, void* p) { ++*static_cast<int*>(p); }, &visited);
    EXPECT_EQ(1, visited);
    EXPECT_EQ(c3, c1->FindInTreeById(3));
    // A side id such as -2 names an edge and not a node, so the search finds nothing.
    EXPECT_EQ(nullptr, FindFrontNodeById(root, -2));
}

TEST_F(FrontNodeTest, GFrontsMarkTheCarcassSegmentsBehindThem)
{
    FrontNode* root = MakeRoot(600, 720, 'V');
    for (int i = 1; i <= 2; ++i)
        root->AddChild("1", nullptr)->SetId(i);
    root->LinkNeighbours();
    FrontNode* left = root->GetFirstChild();
    FrontNode* right = left->GetNextSibling();
    left->SetOutline(Extended2DPoly(300, 720, 1));
    // The left column: a framed 'g' door; the right one a 'g' blind front of a plain board, its outline
    // 300 .. 600 wide but 20 short of the carcass top's segment.
    FrontElement& door = left->GetDoor();
    door.SetState(1);
    door.SetTypeCode('g');
    door.SetKind(1);
    door.SetFrameThickness(22);
    door.SetThickness(19);
    // A new outline starts at the origin, so start and end of each edge are moved 300 to the right
    // to put it over the right column.
    Extended2DPoly shifted(300, 700, 1);
    for (int i = 0; i < shifted.GetVertexCount(); ++i) {
        shifted.SetStartPoint(i, shifted.GetStartPoint(i) + WorldPt(300, 0));
        shifted.SetEndPoint(i, shifted.GetEndPoint(i) + WorldPt(300, 0));
    }
    right->SetOutline(shifted);
    FrontElement& blind = right->GetBlindFront();
    blind.SetState(1);
    blind.SetTypeCode('g');
    blind.SetThickness(16);

    CarcassSegmentList l, r, o, b;
    l.AddSpan(0, 720, false, false, false);
    r.AddSpan(0, 720, false, false, false);
    // The top has a span that just misses the left column's width, 0 to 280, beside the exact one,
    // 0 to 300. That shows a mere overlap is not enough.
    o.AddSpan(0, 280, false, false, false);
    o.AddSpan(0, 300, false, false, false);
    o.AddSpan(300, 600, false, false, false);
    b.AddSpan(0, 600, false, false, false);
    root->MarkGFrontCarcassSegments(l, r, o, b);
    EXPECT_TRUE(l.GetSpan(0).valueSet);
    EXPECT_EQ(22, l.GetSpan(0).value) << "the frame thickness of a framed front";
    // The blind front has no frame, so its board thickness of 16 counts. Its outline is 700 high
    // against a side of 720, and the side is marked all the same.
    EXPECT_EQ(16, r.GetSpan(0).value);
    EXPECT_FALSE(o.GetSpan(0).valueSet) << "only the segment of exactly the node's width";
    EXPECT_EQ(22, o.GetSpan(1).value);
    EXPECT_EQ(16, o.GetSpan(2).value);
    EXPECT_FALSE(b.GetSpan(0).valueSet) << "no bottom segment of either column's width";
}

TEST_F(FrontNodeTest, RemovingAChildMergesItIntoItsPredecessor)
{
    FrontNode* root = MakeRoot(1000, 700, 'V');
    const double widths[3] = {300, 200, 500};
    for (double w : widths)
        SetRect(*root->AddChild("1", nullptr), w, 700);
    // The first child takes over the room of the second, 300 + 200 = 500, and the former third
    // child moves up with its own 500.
    root->RemoveChild(root->GetSecondChild());
    ASSERT_EQ(2, root->CountChildren());
    EXPECT_STREQ("500", root->GetFirstChild()->GetSizeText());
    EXPECT_STREQ("500", root->GetSecondChild()->GetSizeText());
    root->RemoveChild(root->GetSecondChild());
    // The one child left fills the root. Its size becomes \"0\" with unit 'm' and not the sum of
    // 1000.
    EXPECT_STREQ("0", root->GetFirstChild()->GetSizeText());
    EXPECT_EQ('m', root->GetSizeUnit());
}

TEST_F(FrontNodeTest, MirroringMovesDividersWithTheirFittings)
{
    FrontNode* root = MakeRoot(900, 700, 'V');
    FrontNode* a = root->AddChild("1", Model());
    FrontNode* b = root->AddChild("1", Model());
    FrontNode* c = root->AddChild("1", Model());
    b->SetDivider('M', 0, 19, 1);
    c->SetDivider('M', 0, 25, 2);
    c->SetPaired(true);
    // The fitting belongs to the divider of 25 between b and c, which c holds for now, and it is
    // filed under c's id.
    Fittings().Add(Record(kCodeFAUF, c->GetId(), 'L', 6));
    EXPECT_TRUE(root->MirrorVerticalDivisions(&Fittings()));
    EXPECT_EQ(c, root->GetFirstChild());
    EXPECT_EQ(b, c->GetNextSibling());
    EXPECT_EQ(a, b->GetNextSibling());
    // After the turn the order is c, b, a. The divider between c and b is now held by b, and the
    // one between b and a by a, so thickness, pairing and fittings must each move to another node.
    EXPECT_EQ(25, b->GetThickness());
    EXPECT_TRUE(b->IsPaired());
    EXPECT_EQ(19, a->GetThickness());
    EXPECT_EQ('M', a->GetKindLetter());
    FittingRecord* moved = Fittings().Find(kCodeFAUF, b->GetId(), FittingList::kAnySide, FittingList::kAnyKind);
    ASSERT_NE(nullptr, moved);
    EXPECT_EQ('R', moved->GetSide()) << "a paired divider's fittings change sides";
}

TEST_F(FrontNodeTest, CopyDividerSwapsFaceCodesOfPlainEnds)
{
    FrontNode source, target;
    source.SetDivisionCode(1, 'l');
    source.SetAbschlussKind1(0);
    source.CopyDividerTo(target, nullptr);
    // A plain end, kind 0, turns the face code from 'l' to 'r'. With kind 2 the code is taken as
    // it is, which also overwrites the 'r' left in the target by the first copy.
    EXPECT_EQ('r', target.GetDivisionCode(1));
    source.SetAbschlussKind1(2);
    source.CopyDividerTo(target, nullptr);
    EXPECT_EQ('l', target.GetDivisionCode(1));
}

TEST_F(FrontNodeTest, DeletingChildrenRemovesExactlyTheirElementFittings)
{
    FrontNode* root = MakeRoot(900, 700, 'V');
    FrontNode* child = root->AddChild("1", Model());
    FrontNode* grandChild = child->AddChild("1", Model());
    // The id is read now because the node is gone once the children are deleted, while the checks
    // and records still need it.
    const int32_t id = grandChild->GetId();
    for (uint32_t code : {kCodeDOOR, kCodeDRWF, kCodeDRWZ, kCodeDRWV, kCodeDRVV, kCodeDRVH, kCodeSHKA, kCodeSHEI,
                          kCodeSHST, kCodeFRBL})
        Fittings().Add(Record(code, id, 'l', 2));
    // Of the records under the divider code, kinds 13 and 14 go with the element and kind 6 stays.
    // Of 14 records in the list 12 are removed; the other one left belongs to id 99, which is no
    // node deleted here.
    Fittings().Add(Record(kCodeFAUF, id, 'l', 13));
    Fittings().Add(Record(kCodeFAUF, id, 'r', 14));
    Fittings().Add(Record(kCodeFAUF, id, 'l', 6));
    Fittings().Add(Record(kCodeDOOR, 99, 'l', 2));
    root->DeleteChildren(&Fittings());
    EXPECT_EQ(0, root->GetChildCount());
    ASSERT_EQ(2, Fittings().GetCount());
    EXPECT_EQ(6, Fittings().GetAt(0)->GetFittingKind());
    EXPECT_EQ(99, Fittings().GetAt(1)->GetComponentId());
}

// Lets every record through except kind 99, so that a copy through the filter can be told from a
// plain copy.
struct AcceptAll : BeschlagFilter {
    bool Accepts(const FittingRecord& r) const override { return r.GetFittingKind() != 99; }
};

TEST_F(FrontNodeTest, NodeFittingOperationsOfTheList)
{
    FrontNode* root = MakeRoot(900, 700, 'V');
    FrontNode* first = root->AddChild("1", Model());
    FrontNode* second = root->AddChild("1", Model());
    second->SetDivider('M', 0, 19, 0);
    const FittingRecord connector = Record(kCodeFAUF, first->GetId(), 'l', 0);
    EXPECT_EQ(0, Fittings().AddChecked(first, connector)) << "a first child holds no divider";
    FittingRecord onSecond = Record(kCodeFAUF, second->GetId(), 'l', 0);
    EXPECT_EQ(1, Fittings().AddChecked(second, onSecond));
    EXPECT_EQ(nullptr, Fittings().AddUnique(second, onSecond)) << "the same record again";
    // A second record that the filter refuses: node 50 must end up with one copy and not two.
    Fittings().Add(Record(kCodeFAUF, second->GetId(), 'r', 99));

    Fittings().ReplaceNodeFittings(50, second->GetId(), nullptr);
    EXPECT_EQ(0, Fittings().CountMatching(kCodeFAUF, 50, '*')) << "no filter copies nothing";
    AcceptAll filter;
    Fittings().ReplaceNodeFittings(50, second->GetId(), &filter);
    EXPECT_EQ(1, Fittings().CountMatching(kCodeFAUF, 50, '*'));
    // Copies the records on side 'l' of the second node to id 51 and files them there under side
    // 'R'.
    Fittings().ReplaceNodeFittingsOfSide(51, 'R', second->GetId(), 'l', &filter);
    ASSERT_NE(nullptr, Fittings().Find(kCodeFAUF, 51, 'R', 0));

    Fittings().Add(Record(kCodeSHKA, 7, 'l', 5));
    // The locks of a second door leaf are filed under the node's id plus an offset. Removing by
    // the plain id 7 has to take both records.
    Fittings().Add(Record(kCodeSHST, 7 + kSecondLeafIdOffset, 'l', 5));
    EXPECT_EQ(2, Fittings().RemoveLockFittings(7));
    FittingRecord text = Record(kCodeFAUF, 8, 'l', 13);
    text.SetOrderNumber("X-1");
    Fittings().Add(text);
    Fittings().Add(Record(kCodeFAUF, 8, 'l', 13));
    // Two records agree in code, id and kind and differ in the order number, so the text must
    // decide which one goes.
    EXPECT_EQ(1, Fittings().RemoveByText(kCodeFAUF, 8, 13, '*', "X-1"));
    // Copying to 50 and 51 must leave the second node's own records in place.
    EXPECT_NE(nullptr, Fittings().FindNth(kCodeFAUF, second->GetId(), 1, '*'));
}

}  // namespace

// A door made framed takes its handle onto the stile it opens at: a bar upright down the stile's middle as
// far below the rail as it stood below the door's edge, a knob in the middle of the stile; a pair's go to
// the inner stiles; a flap hung at its top or bottom has its handle along the middle of the rail it opens at,
// centred; a handle strip and a height from the floor keep what they have.
TEST(FrontElementTest, AFramedDoorsHandleGoesOntoTheStileItOpensAt)
{
    // The fields up to fromFloor describe the handle before the call, and the rest is what must
    // come out. With stile and rail 60 wide a bar goes to 60 / 2 = 30 across and 60 + 60 = 120
    // along; a knob of 25 goes to (60 - 25) / 2 = 17.5 across. A flap's handle moves to the side
    // opposite its hinges, 'o' to 'u' or back.
    const struct {
        const char* what;
        char hinge;
        int16_t state;
        char vertical;
        bool knob, strip, fromFloor;
        char column, row;
        double angle, across, along;
    } cases[] = {
        {"bar, hinged left", 'l', 0, 'o', false, false, false, 'r', 'o', 90, 30, 60 + 60},
        {"bar, hinged right, bottom", 'r', 0, 'u', false, false, false, 'l', 'u', 90, 30, 60 + 60},
        {"bar at the middle", 'l', 0, 'm', false, false, false, 'r', 'm', 90, 30, 60},
        {"bar from the floor", 'l', 0, 'o', false, false, true, 'r', 'o', 90, 30, 60},
        {"knob", 'l', 0, 'o', true, false, false, 'r', 'm', 0, (60 - 25) / 2.0, 0},
        {"pair", 'l', 2, 'o', false, false, false, 'i', 'o', 90, 30, 60 + 60},
        {"flap hung at the top", 'o', 0, 'o', false, false, false, 'm', 'u', 0, 0, 30},
        {"flap hung at the bottom", 'u', 0, 'm', false, false, false, 'm', 'o', 0, 0, 30},
        {"knob on a flap", 'u', 0, 'o', true, false, false, 'm', 'o', 0, 0, 30},
        {"flap's bar from the floor", 'u', 0, 'o', false, false, true, 'a', 'o', 0, 40, 60},
        {"handle strip", 'l', 0, 'o', false, true, false, 'a', 'o', 0, 40, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FrontElement e;
        e.Reset(true);
        e.SetHingeSide(c.hinge);
        e.SetState(c.state);
        e.SetHandleCount(1);
        // Column 'a', 40 across and 60 along are starting values that a placed handle does not
        // keep together, so the cases that must change nothing can be told from the others.
        e.SetHandleHorizontalLetter(0, 'a');
        e.SetHandleVerticalLetter(0, c.vertical);
        e.SetHandleHorizontalOffset(0, 40);
        e.SetHandlePositionValue(0, 60);
        e.SetHandleRotation(0, 0);
        e.SetHandleFromFloor(0, c.fromFloor);
        e.SetHandleRailFlag(c.strip);
        e.PlaceHandleOnOpeningStile(60, 60, c.knob, 25);
        EXPECT_EQ(c.column, e.GetHandleHorizontalLetter(0));
        EXPECT_EQ(c.row, e.GetHandleVerticalLetter(0));
        // The angle is read back through GetHandlePosition: 90 for an upright bar, 0 for the
        // handles that are not turned.
        EXPECT_DOUBLE_EQ(c.angle, e.GetHandlePosition(0));
        EXPECT_DOUBLE_EQ(c.across, e.GetHandleHorizontalOffset(0));
        EXPECT_DOUBLE_EQ(c.along, e.GetHandleVerticalOffset(0));
    }
}

// The bar's end stands as far below the rail as it stood below the door's edge, yet 10 at least: a door
// whose handle sat at its edge (or beyond) would have its holes' rims on the rail's joint. On a door too low
// for the bar there (148 long, 338.5 high, rails 70: its far end 60.5 from the other edge, its hole on that
// rail's joint) it comes back toward its edge until its far end is 10 clear of the other rail, yet no nearer
// its own rail than 10; a bar at the bottom alike.
TEST(FrontElementTest, AFramedDoorsBarStandsClearOfTheRailsJoint)
{
    // The bar starts at the rail plus the old distance, at least 10: 60 + 4 becomes 70. On the
    // door 338.5 high it must end by 338.5 - 70 - 10 = 258.5, so it starts at 258.5 - 148 = 110.5.
    // Where 10 cannot be kept at both ends it is centred: (300 - 148) / 2 = 76, and 51 on a door
    // of 250. At 308 both ends have exactly 10, giving 80. A height of 0 sets no limit.
    const struct {
        double rail, fromEdge, length, height, along;
        char row = 'o';
    } cases[] = {{60, 60, 0, 0, 120},          {60, 10, 0, 0, 70},       {60, 4, 0, 0, 70},
                 {60, 0, 0, 0, 70},            {60, -8, 0, 0, 70},       {70, 0, 0, 0, 80},
                 {70, 25, 0, 0, 95},           {70, 60, 148, 365.5, 130}, {70, 60, 148, 338.5, 110.5},
                 {70, 60, 148, 338.5, 110.5, 'u'}, {70, 0, 148, 300, 76},  {70, 60, 148, 250, 51},
                 {70, 60, 148, 295.5, 73.75, 'u'}, {70, 60, 148, 308, 80},
                 {70, 60, 148, 0, 130}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rail " << c.rail << ", " << c.fromEdge << " from the edge " << c.row
                                          << ", bar " << c.length << " on a door " << c.height << " high");
        FrontElement e;
        e.Reset(true);
        e.SetHingeSide('l');
        e.SetHandleCount(1);
        e.SetHandleVerticalLetter(0, c.row);
        e.SetHandlePositionValue(0, c.fromEdge);
        e.SetHandleRotation(0, 0);
        e.PlaceHandleOnOpeningStile(c.rail, c.rail, false, c.length, c.height);
        EXPECT_EQ(c.row, e.GetHandleVerticalLetter(0));
        EXPECT_DOUBLE_EQ(c.along, e.GetHandleVerticalOffset(0));
        // Placed again (a later change of the hanging) it stays.
        e.PlaceHandleOnOpeningStile(c.rail, c.rail, false, c.length, c.height);
        // The offset now counts from the edge past the rail. Adding the rail again would make 120
        // into 180 in the first row, so the second call must recognise a bar already placed.
        EXPECT_DOUBLE_EQ(c.along, e.GetHandleVerticalOffset(0));
    }
}
