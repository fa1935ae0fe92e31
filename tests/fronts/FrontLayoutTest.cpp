#include <gtest/gtest.h>

#include "hostobjects/records/FittingRecord.h"

#include <cmath>
#include <string>
#include <vector>

#include "FrontTreeFixture.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/HostDocumentUnits.h"
#include "core/text/FeetAndInches.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/InteriorModel.h"

namespace {

using FrontLayoutTest = FrontTreeFixture;

std::vector<double> Widths(const FrontNode& n)
{
    std::vector<double> e;
    n.GetChildExtents(e);
    return e;
}

FrontNode* Add(FrontNode* parent, const char* size, FrontAufteilungModel* model)
{
    return parent->AddChild(size, model);
}

// A door hinged on the left on the node, and two hinges that snap to the hole grid.
HingeRecordValues TwoGridHingesOnALeftDoor(FrontNode& node)
{
    node.GetDoor().SetState(1);
    node.GetDoor().SetHingeSide('l');
    HingeRecordValues record;
    record.quantity = 2;
    record.snapsToHoleGrid = true;
    return record;
}

TEST_F(FrontLayoutTest, LengthSizesShareTheSpace)
{
    struct Case {
        std::vector<std::string> sizes;
        std::vector<double> widths;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {{"300", "200", " "}, {300, 200, 100}, {"300", "200", "0"}},
        {{"300", "200"}, {300, 300}, {"300", "0"}},
        // Ten times too large: scaled by 0.1 and written back.
        {{"3000", "2000", "x"}, {300, 200, 100}, {"300", "200", "0"}},
    };
    for (const Case& c : cases) {
        FrontNode* root = MakeRoot(600, 700, 'V');
        for (const std::string& s : c.sizes)
            Add(root, s.c_str(), nullptr);
        EXPECT_TRUE(root->Layout(Model(), 0, 0, true));
        std::vector<double> w = Widths(*root);
        ASSERT_EQ(c.widths.size(), w.size());
        size_t i = 0;
        for (FrontNode* k = root->GetFirstChild(); k; k = k->GetNextSibling(), ++i) {
            EXPECT_NEAR(c.widths[i], w[i], 1e-9) << i;
            EXPECT_STREQ(c.texts[i].c_str(), k->GetSizeText()) << i;
            EXPECT_GT(k->GetId(), 0) << "the layout hands out ids";
        }
    }
}

TEST_F(FrontLayoutTest, PercentSizes)
{
    struct Case {
        const char* a;
        const char* b;
        bool result;
        double second;
    };
    const Case cases[] = {{"30", "70", true, 700}, {"30", "80", false, 0}, {"30", " ", true, 700}};
    for (const Case& c : cases) {
        FrontNode* root = MakeRoot(1000, 700, 'V');
        root->SetSizeUnit('%');
        Add(root, c.a, nullptr);
        Add(root, c.b, nullptr);
        EXPECT_EQ(c.result, root->Layout(Model(), 0, 0, true)) << c.b;
        if (c.result) {
            EXPECT_NEAR(c.second, Widths(*root)[1], 1e-9);
        }
    }
}

TEST_F(FrontLayoutTest, StackedChildrenTakeTheBottomFirstAndShareDividers)
{
    FrontNode* root = MakeRoot(600, 1000, 'H');
    root->SetLowerBoardDimension(19);
    root->SetUpperBoardDimension(22);
    root->SetDimensionBasis('l');
    FrontNode* bottom = Add(root, "300", nullptr);
    FrontNode* top = Add(root, " ", nullptr);
    top->SetDivider('F', 3, 18, 0);
    top->SetPaired(true);
    Extended2DPoly outline = root->GetOutline();
    outline.SetDepth(560);
    root->SetOutline(outline);
    EXPECT_TRUE(root->Layout(Model(), 0, 0, true));
    // Cut across their height, both keep the opening's depth (the drawer dialog's depth, the usable depth).
    EXPECT_EQ(560, bottom->GetOutline().GetDepth());
    EXPECT_EQ(560, top->GetOutline().GetDepth());
    EXPECT_EQ(19, bottom->GetLowerBoardDimension()) << "the first child stands on the bottom board";
    EXPECT_EQ(9, bottom->GetUpperBoardDimension());
    EXPECT_EQ(9, top->GetLowerBoardDimension());
    EXPECT_EQ(3, top->GetSideValue('u'));
    EXPECT_EQ(3, bottom->GetSideValue('o'));
    EXPECT_EQ(top->GetId(), bottom->GetSideNeighbour3());
    EXPECT_EQ(top->GetId(), top->GetSideNeighbour4());
    // Clear 300 plus the bottom board and half of the doubled (paired) shelf.
    EXPECT_NEAR(0, bottom->GetOutlineMinY(), 1e-9);
    EXPECT_NEAR(300 + 19 + 18, bottom->GetOutlineMaxY(), 1e-9);
    EXPECT_NEAR(1000, top->GetOutlineMaxY(), 1e-9);
}

TEST_F(FrontLayoutTest, FrontsSizedOverTheBoardsShareTheSpaceLessTheFillingTheyRunOver)
{
    // Equal shares over the fronts: a filling of kind 2 at the carcass (scribe 30 at the left, cornice 25
    // at the top) is taken off the space before it is shared, the last child takes the rest; the
    // gap at the carcass edge takes the overlap, less what the regions fell short of the fronts there.
    FillingsRecord& fillings = *unit->GetFillingsModel()->GetRecord();
    fillings.SetPosLeft(2);
    fillings.SetUeberschlagLinks(30);
    fillings.SetPosRight(1);
    fillings.SetUeberschlagRechts(40);
    fillings.SetPosition(2);
    fillings.SetUeberschlagOben(25);
    const struct {
        char orientation;
        std::vector<double> sizes;
        bool firstChild;  // the front beside the filling
        int gapIndex;
        double gap;
    } cases[] = {
        {'V', {285, 315}, true, 0, 30},
        {'H', {347.5, 372.5}, false, 2, 25 - (720 - 2 * 347.5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.orientation));
        FrontNode* root = MakeRoot(600, 720, c.orientation);
        root->SetSizeUnit('g');
        root->SetFrontDimensionFlag(true);
        FrontNode* first = Add(root, " ", nullptr);
        FrontNode* second = Add(root, " ", nullptr);
        EXPECT_TRUE(root->Layout(Model(), 0, 0, true));
        const std::vector<double> sizes = Widths(*root);
        ASSERT_EQ(2u, sizes.size());
        EXPECT_NEAR(c.sizes[0], sizes[0], 1e-9);
        EXPECT_NEAR(c.sizes[1], sizes[1], 1e-9);
        EXPECT_NEAR(c.gap, (c.firstChild ? first : second)->GetDoor().GetGap(c.gapIndex), 1e-9);
        Model()->FreeTree();
    }
}

TEST_F(FrontLayoutTest, AnLDividerCountsWithItsLValue)
{
    FrontNode* root = MakeRoot(1000, 700, 'V');
    root->SetDimensionBasis('l');
    FrontNode* a = Add(root, "400", nullptr);
    FrontNode* b = Add(root, " ", nullptr);
    b->SetDivider('M', 0, 19, 0);
    b->SetLDivider(true, 40);
    EXPECT_TRUE(root->Layout(Model(), 0, 0, true));
    EXPECT_NEAR(420, a->GetOutlineBodyWidth(), 1e-9);
    EXPECT_NEAR(580, b->GetOutlineBodyWidth(), 1e-9);
}

TEST_F(FrontLayoutTest, AShelfCutSnapsToTheHoleGridTiesUpwards)
{
    unit->SetHasHoleRow32(true);
    unit->SetGridSpacing(32);
    unit->SetGridStartOffset(0);
    unit->SetHoleRowDiameter(0);
    unit->SetHasPlinth(false);
    struct Case {
        const char* size;
        double cut;
    };
    const Case cases[] = {{"100", 96}, {"112", 128}, {"111", 96}};
    for (const Case& c : cases) {
        FrontNode* root = MakeRoot(600, 1000, 'H');
        Add(root, c.size, nullptr);
        FrontNode* shelf = Add(root, " ", nullptr);
        shelf->SetDivider('F', 0, 0, 0);
        EXPECT_TRUE(root->Layout(Model(), 0, 0, true));
        EXPECT_NEAR(c.cut, root->GetFirstChild()->GetOutlineMaxY(), 1e-9) << c.size;
    }
    // Spacing 0: the cut stays where it is.
    unit->SetGridSpacing(0);
    FrontNode* root = MakeRoot(600, 1000, 'H');
    Add(root, "100", nullptr);
    Add(root, " ", nullptr)->SetDivider('F', 0, 0, 0);
    EXPECT_TRUE(root->Layout(Model(), 0, 0, true));
    EXPECT_NEAR(100, root->GetFirstChild()->GetOutlineMaxY(), 1e-9);
    EXPECT_EQ(0, root->GetSecondChild()->GetHoleGridDistance(*unit));
}

// A polygonal unit's sides stand on its plinth and start their rows 9.5 above their foot (105.5, 137.5,
// ...); a plinth (100) lifts them only for sides down to the floor (109.5, 141.5, ...). A shelf cut and the
// hinges snapped to the grid go on the rows' lines, whichever they are.
TEST_F(FrontLayoutTest, APolygonalUnitsShelvesAndHingesTakeItsSidesRows)
{
    unit->SetHasHoleRow32(true);
    unit->SetGridSpacing(32);
    unit->SetGridStartOffset(9.5);
    unit->SetHoleRowDiameter(0);
    unit->SetPolygonKind(2);
    unit->SetHasPlinth(true);
    unit->SetPlinthHeight(100);
    unit->SetHasPlinthHoleRow(false);
    struct Case {
        bool sidesToFloor;
        double cut, hinge;
    };
    for (const Case& c : {Case{false, 137.5, 105.5}, Case{true, 141.5, 109.5}}) {
        unit->GetInteriorModel()->GetRecord()->SetHasSidesToBottom(c.sidesToFloor);
        FrontNode* root = MakeRoot(600, 1000, 'H');
        Add(root, "150", nullptr)->SetLRFlag(true);
        Add(root, " ", nullptr)->SetDivider('F', 0, 0, 0);
        EXPECT_TRUE(root->Layout(Model(), 0, 0, true));
        EXPECT_NEAR(c.cut, root->GetFirstChild()->GetOutlineMaxY(), 1e-9) << c.sidesToFloor;

        FrontNode* door = MakeRoot(500, 1000, 'V');
        HingeRecordValues record = TwoGridHingesOnALeftDoor(*door);
        record.positionsText = "100 -100";
        EXPECT_TRUE(door->ComputeHingePositions(record, *unit));
        ASSERT_EQ(2u, door->GetDoor().GetHingePositions().size());
        EXPECT_NEAR(c.hinge, door->GetDoor().GetHingePositions()[0], 1e-9) << c.sidesToFloor;
    }
}

TEST_F(FrontLayoutTest, SingleChildChainsCollapse)
{
    FrontNode* root = MakeRoot(900, 700, 'V');
    FrontNode* a = Add(root, "1", Model());
    FrontNode* b = Add(a, "1", Model());
    b->SetOrientation('H');
    b->SetSizeUnit('p');
    b->SetDimensionBasis('l');
    for (int i = 0; i < 3; ++i)
        Add(b, "1", Model());
    Fittings().Add(Record(kCodeDOOR, b->GetId(), 'l', 2));
    EXPECT_TRUE(root->Layout(Model(), 0, 0, true));
    EXPECT_EQ(3, root->CountChildren());
    EXPECT_EQ('H', root->GetOrientation());
    EXPECT_EQ('p', root->GetSizeUnit());
    EXPECT_EQ('l', root->GetDimensionBasis());
    EXPECT_EQ(root, root->GetFirstChild()->GetParent());
    EXPECT_EQ(0, Fittings().GetCount()) << "the collapsed nodes' fittings go with them";
}

// A node divided into one segment is that segment: its front and the front's records stay, now the node's.
TEST_F(FrontLayoutTest, ASingleSegmentKeepsItsFrontAndItsRecords)
{
    struct Case {
        const char* what;
        std::vector<const char*> sizes;  // the front goes on the first segment
        uint32_t code;                   // a record of the front (a hinge, a runner, clips)
        bool door, drawer, blindFront;
    };
    const Case cases[] = {
        {"a door", {"0"}, kCodeDOOR, true, false, false},
        {"a drawer", {"0"}, kCodeDRWF, false, true, false},
        {"a blind front", {"0"}, kCodeFRBL, false, false, true},
        // Too large: the second segment goes and the first is left alone.
        {"a door whose sibling did not fit", {"800", "0"}, kCodeDOOR, true, false, false},
    };
    for (const Case& c : cases) {
        Fittings().Clear();
        FrontNode* root = MakeRoot(600, 700, 'V');
        FrontNode* segment = nullptr;
        for (const char* size : c.sizes) {
            FrontNode* k = Add(root, size, Model());
            segment = segment ? segment : k;
        }
        segment->GetDoor().SetState(c.door ? 2 : 0);
        segment->GetDrawer().SetState(c.drawer ? 1 : 0);
        segment->GetBlindFront().SetState(c.blindFront ? 1 : 0);
        segment->GetDoor().SetHandleName("Bar");
        segment->GetDrawerBox().sideCount = 3;
        Fittings().Add(Record(c.code, segment->GetId(), 'l', 2));
        Fittings().Add(Record(c.code, segment->GetId() + kSecondLeafIdOffset, 'r', 2));
        EXPECT_TRUE(root->Layout(Model(), 0, 0, true)) << c.what;
        EXPECT_EQ(0, root->CountChildren()) << c.what;
        EXPECT_EQ(c.door, root->HasDoor()) << c.what;
        EXPECT_EQ(c.drawer, root->HasDrawer()) << c.what;
        EXPECT_EQ(c.blindFront, root->HasBlindFront()) << c.what;
        if (c.door) {
            EXPECT_EQ(2, root->Door().GetState()) << c.what;
            EXPECT_STREQ("Bar", root->Door().GetHandleName()) << c.what;
        }
        EXPECT_EQ(3, root->GetDrawerBox().sideCount) << c.what;
        EXPECT_EQ(1, Fittings().CountMatching(c.code, root->GetId(), FittingList::kAnySide)) << c.what;
        EXPECT_EQ(1, Fittings().CountMatching(c.code, root->GetId() + kSecondLeafIdOffset, FittingList::kAnySide))
            << c.what << ": the second leaf's";
        EXPECT_EQ(2, Fittings().GetCount()) << c.what;
    }

    // A segment without a front leaves the node's own.
    Fittings().Clear();
    FrontNode* root = MakeRoot(600, 700, 'V');
    root->GetDoor().SetState(1);
    Fittings().Add(Record(kCodeDOOR, root->GetId(), 'l', 2));
    Add(root, "0", Model());
    EXPECT_TRUE(root->Layout(Model(), 0, 0, true));
    EXPECT_TRUE(root->HasDoor());
    EXPECT_EQ(1, Fittings().CountMatching(kCodeDOOR, root->GetId(), FittingList::kAnySide));
}

TEST_F(FrontLayoutTest, ANegativeRegionAlertsAndFails)
{
    FrontNode* root = MakeRoot(600, 700, 'V');
    root->SetSizeUnit('p');
    Add(root, "1", nullptr);
    Add(root, "-3", nullptr);
    ExpectDefaultAnswers();
    EXPECT_FALSE(root->Layout(Model(), 0, 0, true));
    EXPECT_EQ(GetResourceString(12030, kMsgZeroSizeSegments), TXString(
        "Segments with size '0' will be created. These segments may result in erroneous designs."));
}

TEST_F(FrontLayoutTest, EmptyOutlinesAndMissingNeighboursStillAnswer)
{
    FrontNode* root = MakeRoot(0, 0, 'V');
    root->SetOutline(Extended2DPoly());
    Add(root, " ", nullptr);
    Add(root, " ", nullptr);
    // No space: the first child takes the rest, the second goes and the single child collapses.
    EXPECT_TRUE(root->Layout(Model(), 0, 0, true));
    EXPECT_EQ(0, root->CountChildren());
    EXPECT_EQ(2, root->GetDefaultHingeCount(nullptr));
    EXPECT_EQ(0, root->GetClearWidth());
    EXPECT_EQ(19, root->GetFrontBoardThickness(nullptr));
    root->GetFrontBody();
    root->GetLeftLeafBody();
    Extended2DPoly runOutline;
    BoxBody runBody;
    root->GetRunFrontBody(runOutline, runBody);

    // A right divider id that names no node (its node was removed).
    root = MakeRoot(900, 700, 'V');
    for (int i = 1; i <= 3; ++i) {
        FrontNode* c = Add(root, "300", nullptr);
        c->SetId(i);
        SetRect(*c, 300, 700);
        c->SetDivider(i == 1 ? ' ' : 'M', 0, 19, 0);
        c->SetPaired(i == 3);
    }
    root->LinkNeighbours();
    FrontNode* middle = root->GetSecondChild();
    middle->SetSecondSideDimension(9.5);
    root->RemoveChild(root->GetLastChild());
    int32_t t[4] = {7, 7, 7, 7};
    middle->GetSideDividerTerminations(t[0], t[1], t[2], t[3]);
    EXPECT_EQ(7, t[2]) << "no divider node on the right";
    EXPECT_EQ(9.5, middle->GetRightDividerThickness());
    EXPECT_EQ(middle, middle->FindRunEnd());
    EXPECT_EQ(middle, middle->GetRightBoundaryNode() ? nullptr : middle);
    EXPECT_EQ(300, middle->GetDividerFaceFrameInset(3, 300, false));
    EXPECT_TRUE(std::isfinite(middle->GetRunClearWidth()));
}

// A run of fronts starts at the nearest plain middle side on the left: stop sides ('L' here) are walked
// across, and a node split into a stack answers as itself, not as the last leaf of its stack.
TEST_F(FrontLayoutTest, RunStartIsTheNearestPlainMiddleSideOnTheLeft)
{
    struct Case {
        const char* dividers;  // per child: ' ' none, 'M' middle side, 'L' middle side that stops
        int stacked;           // child split into two stacked leaves, or -1
        int from;
        int expected;
    };
    const Case cases[] = {
        {" MM", -1, 2, 2}, {" ML", -1, 2, 1}, {" MLL", -1, 3, 1}, {" MLML", -1, 4, 3},
        {" ML", 1, 2, 1},  {" MML", 2, 3, 2}, {" ML", -1, 0, 0},
    };
    for (const Case& c : cases) {
        FrontNode* root = MakeRoot(1200, 700, 'V');
        std::vector<FrontNode*> children;
        for (int i = 0; c.dividers[i]; ++i) {
            FrontNode* child = Add(root, "200", nullptr);
            child->SetId(i + 1);
            child->SetDivider(c.dividers[i] == ' ' ? ' ' : 'M', 0, 19, 0);
            child->SetLDivider(c.dividers[i] == 'L', 0);
            if (i == c.stacked) {
                child->SetOrientation('H');
                Add(child, "300", nullptr)->SetId(10 * (i + 1) + 1);
                Add(child, "300", nullptr)->SetId(10 * (i + 1) + 2);
            }
            children.push_back(child);
        }
        root->LinkNeighbours();
        EXPECT_EQ(children[size_t(c.expected)], children[size_t(c.from)]->FindRunStart())
            << "\"" << c.dividers << "\" stacked " << c.stacked << " from " << c.from;
    }
}

TEST_F(FrontLayoutTest, AThousandChildrenAreLaidOutAndMirrored)
{
    FrontNode* root = MakeRoot(100000, 700, 'V');
    for (int i = 0; i < 1000; ++i)
        Add(root, "100", nullptr)->SetDivider(i == 0 ? ' ' : 'M', 0, 0, 0);
    EXPECT_TRUE(root->Layout(Model(), 0, 0, false));
    EXPECT_EQ(1000, root->CountChildren());
    FrontNode* first = root->GetFirstChild();
    FrontNode* last = root->GetLastChild();
    EXPECT_TRUE(root->MirrorVerticalDivisions(&Fittings()));
    EXPECT_EQ(last, root->GetFirstChild());
    EXPECT_EQ(first, root->GetLastChild());
}

TEST_F(FrontLayoutTest, QueriesOfSizesAndHingeCounts)
{
    FrontNode door;
    door.GetDoor().SetState(1);
    door.GetDoor().SetHingeSide('r');
    struct Case {
        double height;
        int hinges;
    };
    const Case cases[] = {{900, 2}, {901, 3}, {1601, 4}, {2001, 5}};
    for (const Case& c : cases) {
        SetRect(door, 500, c.height);
        EXPECT_EQ(c.hinges, door.GetDefaultHingeCount(nullptr)) << c.height;
    }
    // Between boards of 19 with gaps of 2 the door stands 34 higher than the opening behind it: the count
    // goes by the door (a tall door 2006 high on 2010 takes 5, where its opening of 1972 would give 4).
    door.SetUpperBoardDimension(19);
    door.SetLowerBoardDimension(19);
    door.SetFrontGap(2, 2);
    door.SetFrontGap(3, 2);
    const Case doors[] = {{899, 2}, {900, 2}, {901, 3}, {1599, 3}, {1600, 3}, {1601, 4},
                          {1999, 4}, {2000, 4}, {2001, 5}, {2006, 5}};
    for (const Case& c : doors) {
        SetRect(door, 500, c.height + 4);
        ASSERT_EQ(c.height, door.GetOutlineBodyHeight() - 4);
        EXPECT_EQ(c.hinges, door.GetDefaultHingeCount(nullptr)) << "door " << c.height;
    }
    door.GetDoor().SetHingeSide('o');
    SetRect(door, 950, 300);
    EXPECT_EQ(3, door.GetDefaultHingeCount(nullptr)) << "a top-hinged door counts its width";
    door.SetFrontGap(0, 2);
    door.SetFrontGap(1, 2);
    SetRect(door, 903, 300);
    EXPECT_EQ(2, door.GetDefaultHingeCount(nullptr)) << "a top-hinged door 899 wide";

    FrontNode* root = MakeRoot(900, 700, 'V');
    FrontNode* a = Add(root, "1", Model());
    FrontNode* b = Add(root, "1", Model());
    b->SetDivider('M', 0, 25, 0);
    b->AddChild("1", Model())->SetDivider('M', 0, 16, 0);
    EXPECT_EQ(25, root->GetThicknessOfPartKind(root, 5));
    (void)a;
}

// In its unit a door is counted by the height its front is built with: the outline less the door's own
// gaps (2 at the top and the bottom). An undivided front's node has front gaps of its own only when it is
// divided, so a door on an outline 2003 high is 1999 high and hangs on 4 hinges, not 5; one 2005 high on 5.
TEST_F(FrontLayoutTest, InItsUnitADoorIsCountedByTheHeightItIsBuiltWith)
{
    struct Case {
        double outline;
        int hinges;
    };
    for (const Case& c : {Case{904, 2}, Case{905, 3}, Case{1604, 3}, Case{1605, 4}, Case{2003, 4}, Case{2005, 5}}) {
        FrontNode* root = MakeRoot(600, c.outline, 'V');
        FrontElement& door = root->GetDoor();
        door.SetState(1);
        door.SetTypeCode('a');
        door.SetHingeSide('l');
        door.SetGapsAll(2, 2, 2, 2, 2);
        EXPECT_EQ(c.hinges, root->GetDefaultHingeCount(unit.get())) << c.outline;
    }
}

// An in-unit door's front zone, which the partitions and shelves behind it keep out of, is as deep as the door
// stands: a framed door's frame (its thickness being its panel's), a board door's board; a door laid on takes none.
TEST_F(FrontLayoutTest, AnInUnitDoorsFrontZoneIsAsDeepAsItsFrame)
{
    const struct {
        char type;
        int kind;  // 0 board, 1 classic frame, 2 modern frame
        double thickness, frame, zone;
    } cases[] = {
        {'z', 0, 19, 0, 19},
        {'z', 1, 19, 22, 22},
        {'z', 2, 16, 22, 22},
        {'a', 1, 19, 22, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " kind " << c.kind);
        FrontNode* root = MakeRoot(600, 720, 'V');
        FrontElement& door = root->GetDoor();
        door.SetState(1);
        door.SetTypeCode(c.type);
        door.SetKind(c.kind);
        door.SetThickness(c.thickness);
        door.SetFrameThickness(c.frame);
        EXPECT_DOUBLE_EQ(c.zone, root->GetFrontZoneDepth());
    }
}

// Fronts run down over a plinth set over the sides: the layout gives a sized front's bottom gap the bottom
// board less the plinth's top gap (19 - 3), once. The size the front editor shows is the front's own, so it
// takes that extra once, and none where no front was given it.
TEST_F(FrontLayoutTest, AFrontOverThePlinthShowsTheSizeItIsBuiltWith)
{
    unit->SetHasPlinth(true);
    unit->SetHasPlinthOverSides(true);
    unit->SetBottomBoardThickness(19);
    unit->SetPlinthGapTop(3);
    struct Case {
        bool sizedByFronts;
        double width, height;
    };
    // Gaps 2 left and right, 4 at the top, 5 at the bottom, 3 between the two fronts; sized by its front, the
    // first is 300 wide itself, else its opening is.
    for (const Case& c : {Case{true, 300, 720 - 4 - (5 + 16)}, Case{false, 300 - 2 - 2, 720 - 4 - 5}}) {
        FrontNode* root = MakeRoot(600, 720, 'V');
        root->SetFrontDimensionFlag(c.sizedByFronts);
        const double gaps[5] = {2, 2, 4, 5, 3};
        root->SetFrontGaps(gaps);
        FrontNode* left = Add(root, "300", Model());
        Add(root, " ", Model());
        ASSERT_TRUE(root->Layout(Model(), 0, 0, true));
        root->LinkNeighbours();
        if (!c.sizedByFronts)
            left->SetFrontGaps(gaps);
        ASSERT_EQ(-4, left->GetSideNeighbour4());
        ASSERT_NEAR(720, left->GetOutlineBodyHeight(), 1e-9);
        EXPECT_NEAR(c.width, left->GetFrontWidth(*unit), 1e-9) << c.sizedByFronts;
        EXPECT_NEAR(c.height, left->GetFrontHeight(*unit), 1e-9) << c.sizedByFronts;
    }
}

TEST_F(FrontLayoutTest, FaceFrameCorrectedTopDimension)
{
    unit->SetFaceFrameKind('H');
    unit->SetHasFaceFrameTop(true);
    unit->SetFaceFrameWidthTop(50);
    unit->SetFaceFrameDistanceTop(8);
    FrontNode* root = MakeRoot(900, 700, 'H');
    FrontNode* low = Add(root, " ", Model());
    FrontNode* high = Add(root, " ", Model());
    high->SetDivider('F', 0, 19, 0);
    root->LinkNeighbours();
    high->SetUpperBoardDimension(19);
    EXPECT_EQ(42, high->GetFaceFrameTopDimension(*unit));
    low->SetUpperBoardDimension(9.5);
    EXPECT_EQ(9.5, low->GetFaceFrameTopDimension(*unit)) << "a divider without a face frame";
}

TEST_F(FrontLayoutTest, FrontInsetsAndHingeOffset)
{
    FrontNode* root = MakeRoot(900, 700, 'V');
    FrontNode* a = Add(root, "1", Model());
    FrontNode* b = Add(root, "1", Model());
    b->SetDivider('M', 0, 19, 0);
    b->SetPaired(true);
    root->LinkNeighbours();
    for (FrontNode* n : {a, b}) {
        n->SetUpperBoardDimension(19);
        n->SetLowerBoardDimension(19);
        n->SetFirstSideDimension(10);
        n->SetSecondSideDimension(10);
        n->GetDoor().SetState(1);
        n->GetDoor().SetTypeCode('z');
        n->GetDoor().SetGapsAll(1, 2, 3, 4, 3);
    }
    FrontRect r = b->GetFrontBodyInsets();
    EXPECT_EQ(19 + 3, r.top);
    EXPECT_EQ(19 + 4, r.bottom);
    EXPECT_EQ(10 + 10 + 1, r.left) << "beside a paired divider the board counts twice";
    EXPECT_EQ(10 + 2, r.right);
    EXPECT_EQ(1.5, b->GetLeftLeafInsets().right);
    EXPECT_EQ(1.5, b->GetRightLeafInsets().left);

    a->GetDoor().SetTypeCode('a');
    r = a->GetFrontBodyInsets();
    EXPECT_EQ(3, r.top) << "a lay-on front at side values 0 counts only its gaps";
    EXPECT_EQ(1, r.left);

    FrontNode plain;
    plain.GetDoor().SetState(1);
    plain.GetDoor().SetTypeCode('a');
    plain.GetDoor().SetHingeSide('o');
    plain.GetDoor().SetGap(2, 2);
    plain.SetSideValue('o', -5);
    EXPECT_EQ(-2, plain.GetHingeEdgeOffset(3, *unit));

    double depth = 500, left = 7, right = 7;
    EXPECT_EQ(2, plain.GetDrawerDepth(depth, left, right)) << "a kind-1 outline";
    EXPECT_EQ(500, depth);
    plain.SetSFLetter('S');
    plain.SetSFValue(3, 4);
    plain.GetDrawerSideClearance();
    EXPECT_EQ(0, plain.GetSFValue(3));
}

TEST_F(FrontLayoutTest, SetupFromAUnitWithTopBoardAndRotatedTraverse)
{
    unit->SetHasTopBoard(true);
    unit->SetTopBoardThickness(19);
    unit->SetHasBottomBoard(true);
    unit->SetBottomBoardThickness(16);
    unit->SetHasFrontTraverse(true);
    unit->SetFrontTraverseRotated(true);
    unit->SetFrontTraverseDepth(80);
    unit->SetFrontTraverseRecessTop(12);
    unit->SetTopBackOffset(5);
    unit->SetBottomBackOffset(0);
    unit->SetTopDistanceFront(3);
    unit->SetDepth(560);
    FrontNode* root = MakeRoot(600, 800, 'V');
    root->SetupFromUnit(*unit);
    EXPECT_EQ(560, root->GetOutline().GetDepth()) << "the front's elevation carries the carcass depth, not its height";
    EXPECT_EQ(19, root->GetUpperBoardDimension());
    EXPECT_EQ(16, root->GetLowerBoardDimension());
    EXPECT_NEAR(800 - 12, root->GetOutlineMaxY(), 1e-9) << "lowered by the larger traverse recess";
    EXPECT_EQ(3, root->GetSideValue('o'));
}

TEST_F(FrontLayoutTest, HoleTestOutsideEveryNodeWantsAHole)
{
    FrontNode* root = MakeRoot(600, 800, 'V');
    FrontNode* a = Add(root, "1", Model());
    SetRect(*a, 300, 200);
    a->SetLRFlag(false);
    DividerNeighbourList list;
    list.Reset(-4, 0, 0, 0, 2000);
    list.Add(a, 0);
    EXPECT_FALSE(list.WantsHoleAt(100));
    EXPECT_TRUE(list.WantsHoleAt(500));
    EXPECT_FALSE(list.WantsHoleAt(2500));
}

TEST_F(FrontLayoutTest, HingePositions)
{
    struct Case {
        const char* text;
        int quantity;
        const char* normalised;
    };
    const Case cases[] = {{"100 -100", 4, "100 0 0 -100 "}, {"100 200 -100", 4, "100 200 0 -100 "}};
    for (const Case& c : cases) {
        TXString t(c.text);
        EXPECT_EQ(c.quantity, FrontNode::NormaliseFittingPositions(t, c.quantity));
        EXPECT_EQ(std::string(c.normalised), t.bytes());
    }

    FrontElement e;
    double rel[3] = {100, 0, -100}, out[3] = {100, 0, 900}, snapped[3] = {100, 0, 900}, plate[3] = {100, 0, 900};
    e.ComputeHingePositions(3, rel, out, snapped, plate, false, 32);
    ASSERT_EQ(3u, e.GetHingePositions().size());
    EXPECT_EQ(500, e.GetHingePositions()[1]);
    EXPECT_EQ(900, e.GetHingePositions()[2]);
    FrontElement none;
    none.ComputeHingePositions(0, rel, out, snapped, plate, false, 32);
    EXPECT_TRUE(none.GetHingePositions().empty());

    unit->SetHasHoleRow32(true);
    unit->SetGridSpacing(32);
    unit->SetGridStartOffset(37);
    unit->SetHasPlinth(false);
    FrontNode* root = MakeRoot(500, 1000, 'V');
    HingeRecordValues record = TwoGridHingesOnALeftDoor(*root);
    for (double firstAt : {100.0, 101.0}) {
        record.positionsText = TXString(std::to_string(firstAt) + " -100");
        EXPECT_TRUE(root->ComputeHingePositions(record, *unit));
        ASSERT_EQ(2u, root->GetDoor().GetHingePositions().size());
        EXPECT_EQ(101, root->GetDoor().GetHingePositions()[0]) << firstAt;
    }
    unit->SetGridSpacing(0);
    EXPECT_FALSE(root->ComputeHingePositions(record, *unit)) << "no grid without a spacing";

    // On a record the text is stored back; a plate without positions takes its default ends (D5, D4), so
    // its end hinges keep those distances from the door's ends, not 0.
    FittingRecord hinge;
    hinge.SetFittingKind(2);
    hinge.SetQuantity(3);
    hinge.SetPositionsText("100 -100");
    EXPECT_EQ(3, FrontNode::NormaliseFittingPositions(hinge));
    EXPECT_EQ(std::string("100 0 -100 "), hinge.GetPositionsText().bytes());
    FittingRecord mounting;
    mounting.SetFittingKind(9);
    mounting.SetQuantity(2);
    mounting.SetD5(90);
    mounting.SetD4(80);
    FittingRecord stored = mounting;
    EXPECT_EQ(2, FrontNode::NormaliseFittingPositions(stored));
    EXPECT_FALSE(stored.GetPositionsText().IsEmpty());
    unit->SetHasHoleRow32(false);
    double a = 0, b = 0;
    root->GetHingeRange(*unit, a, b, false);
    for (const FittingRecord* r : {&mounting, &stored}) {
        root->ComputeHingePositions(HingeRecordValues::OfPlate(*r, false), *unit);
        ASSERT_EQ(2u, root->GetDoor().GetHingePositions().size());
        double left = 0, right = 0, top = 0, bottom = 0;
        Model()->GetDoorEdgeDistances(*root, left, right, top, bottom);
        EXPECT_NEAR(a + bottom + 90, root->GetDoor().GetHingePositions()[0], 1e-9);
        EXPECT_NEAR(b - top - 80, root->GetDoor().GetHingePositions()[1], 1e-9);
    }
}

// A door too low for its end hinges' distances (100 from each end leave them under 64 apart, or the hole
// grid puts both on one hole): each end hinge stands in the middle of its half of the hinge edge, then on the
// grid; one the grid takes in too close goes a hole further out; a door high enough keeps the distances.
// The hinges go along the door's hinge edge, from its lower end; on a carcass of size kind 1 with a face
// frame and a plinth the door stands the plinth higher. Either leaf of a double door, and a door hinged on
// its top edge, take the same range.
TEST_F(FrontLayoutTest, TheHingeRangeRisesByThePlinthOnlyOnSidesToTheFloorOfKindOne)
{
    FrontNode* root = MakeRoot(600, 1000, 'H');
    Add(root, "300", Model());
    FrontNode* door = Add(root, " ", Model());
    ASSERT_TRUE(root->Layout(Model(), 0, 0, true));
    ASSERT_NEAR(300, door->GetOutlineMinY(), 1e-9);
    unit->SetPlinthHeight(100);
    // A face frame on the carcass front leaves the sides on the plinth and the range where it is.
    unit->SetFaceFrameKind('F');
    const struct {
        bool plinth;
        bool sidesToBottom;
        int16_t polygonKind;
        char hinge;
        int state;
        bool secondLeaf;
        double raised;
    } cases[] = {
        {true, true, 1, 'l', 1, false, 100}, {true, true, 1, 'r', 1, false, 100}, {true, true, 1, 'o', 1, false, 100},
        {true, true, 1, 'l', 2, true, 100},  {false, true, 1, 'l', 1, false, 0},  {true, false, 1, 'l', 1, false, 0},
        {true, true, 0, 'l', 1, false, 0},   {true, true, 2, 'r', 1, false, 0},   {true, true, 0, 'l', 2, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plinth << c.sidesToBottom << c.polygonKind << c.hinge << c.state);
        unit->SetHasPlinth(c.plinth);
        unit->SetHasSidesToBottom(c.sidesToBottom);
        unit->SetPolygonKind(c.polygonKind);
        door->GetDoor().SetState(c.state);
        door->GetDoor().SetHingeSide(c.hinge);
        double start = 0, end = 0;
        door->GetHingeRange(*unit, start, end, c.secondLeaf);
        EXPECT_NEAR(300 + c.raised, start, 1e-9);
        EXPECT_NEAR(1000 + c.raised, end, 1e-9);
    }
}

TEST_F(FrontLayoutTest, OnADoorTooLowForItsHingeDistancesTheHingesShareItsEdge)
{
    unit->SetHasPlinth(false);
    unit->SetGridSpacing(32);
    unit->SetGridStartOffset(37);
    HingeRecordValues record;
    record.quantity = 2;
    record.positionsText = "100 -100";
    record.snapsToHoleGrid = true;
    const struct {
        double height;
        bool grid;
        double first, last;  // from the hinge range's start; 0: the share's middles
    } cases[] = {
        {300, false, 100, -100},
        {300, true, 133, 197},  // the grid's holes 37 + 32 k: up from 102, down from 198
        {268, false, 100, -100},  // 64 apart between the gaps of 2
        {267, false, 0, 0},
        {233.67, false, 0, 0},  // 59.42 and 174.25
        {233.67, true, 69, 165},  // up from 59.42, down from 174.25, no longer both on 101
        {283.67, true, 101, 165},  // 133 up from 102 and 165 down from 181.67 were 32 apart
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << (c.grid ? " on the grid" : ""));
        unit->SetHasHoleRow32(c.grid);
        FrontNode* root = MakeRoot(500, c.height, 'V');
        root->GetDoor().SetState(1);
        root->GetDoor().SetHingeSide('l');
        root->GetDoor().SetGapsAll(2, 2, 2, 2, 0);
        double a = 0, b = 0, left = 0, right = 0, top = 0, bottom = 0;
        root->GetHingeRange(*unit, a, b, false);
        Model()->GetDoorEdgeDistances(*root, left, right, top, bottom);
        ASSERT_NEAR(c.height, b - a, 1e-9);
        EXPECT_EQ(c.grid, root->ComputeHingePositions(record, *unit));
        const std::vector<double>& at = root->GetDoor().GetHingePositions();
        ASSERT_EQ(2u, at.size());
        const double lo = a + bottom, hi = b - top, share = (hi - lo) / 2;
        if (c.first == 0) {
            EXPECT_NEAR(lo + share / 2, at[0], 1e-9);
            EXPECT_NEAR(hi - share / 2, at[1], 1e-9);
        } else if (c.grid) {
            EXPECT_NEAR(a + c.first, at[0], 1e-9);
            EXPECT_NEAR(a + c.last, at[1], 1e-9);
        } else {
            EXPECT_NEAR(lo + c.first, at[0], 1e-9);
            EXPECT_NEAR(hi + c.last, at[1], 1e-9);
        }
        EXPECT_GE(at[1] - at[0], 64) << "the hinges clear of each other";
    }
    // Where no hole further out leaves the upper hinge half a hinge's room under the hinge edge's end, it
    // stays 32 from the lower one: on a door 113 high under a top gap of 20 (hole 101 would lie past the
    // edge's end at 93), and with a 'K' plate of 20, which sets the hinges 10 off the holes, on one 125 high
    // (at 111 it would be 12 under the top).
    unit->SetHasHoleRow32(true);
    const struct {
        double height, topGap, plate;
        double first, last;  // from the hinge range's start
    } low[] = {{113, 20, 0, 37, 69}, {125, 2, 20, 47, 79}};
    for (const auto& c : low) {
        SCOPED_TRACE(testing::Message() << c.height << " high, top gap " << c.topGap << ", plate " << c.plate);
        record.plateLetter = c.plate > 0 ? 'K' : 0;
        record.plateValue = c.plate;
        FrontNode* root = MakeRoot(500, c.height, 'V');
        root->GetDoor().SetState(1);
        root->GetDoor().SetHingeSide('l');
        root->GetDoor().SetGapsAll(2, 2, c.topGap, 2, 0);
        double a = 0, b = 0, left = 0, right = 0, top = 0, bottom = 0;
        root->GetHingeRange(*unit, a, b, false);
        Model()->GetDoorEdgeDistances(*root, left, right, top, bottom);
        ASSERT_EQ(c.topGap, top);
        EXPECT_TRUE(root->ComputeHingePositions(record, *unit));
        const std::vector<double>& at = root->GetDoor().GetHingePositions();
        ASSERT_EQ(2u, at.size());
        EXPECT_NEAR(a + c.first, at[0], 1e-9);
        EXPECT_NEAR(a + c.last, at[1], 1e-9);
    }
}

// A door over drawers made without their front panel: the drawers' boxes and front pieces run close to the
// side its plates are screwed to, so no hinge stands within half a hinge's band (30) of a drawer segment. The
// hinges the drawers would take move above them, onto the grid, and share the edge above them evenly; the
// ones already clear stay (the upper end hinge), and a door with no drawer behind it keeps its own.
TEST_F(FrontLayoutTest, TheHingesOfADoorOverDrawersStandClearOfThem)
{
    unit->SetHasPlinth(false);
    unit->SetGridSpacing(32);
    unit->SetGridStartOffset(37);
    unit->SetHasHoleRow32(true);
    HingeRecordValues record;
    record.quantity = 5;
    record.positionsText = "100 0 0 0 -100";
    record.snapsToHoleGrid = true;
    const auto hinges = [&](bool drawers) {
        FrontNode* root = MakeRoot(550, 2200, 'H');
        root->GetDoor().SetState(1);
        root->GetDoor().SetHingeSide('l');
        root->GetDoor().SetGapsAll(1.5, 1.5, 1.5, 1.5, 0);
        for (const char* size : {"400", "400", "0"}) {
            FrontNode* segment = Add(root, size, Model());
            if (drawers && std::string(size) != "0")
                segment->GetDrawer().SetState(1);
        }
        EXPECT_TRUE(root->Layout(Model(), 0, 0, true));
        root->ComputeHingePositions(record, *unit);
        return root->GetDoor().GetHingePositions();
    };
    const std::vector<double> free = hinges(false), clear = hinges(true);
    ASSERT_EQ(5u, free.size());
    ASSERT_EQ(5u, clear.size());
    EXPECT_LT(free[1], 800) << "without drawers the second hinge stands where the drawers would be";
    EXPECT_NEAR(free[4], clear[4], 1e-9) << "the upper end hinge was clear";
    for (size_t i = 0; i < clear.size(); ++i) {
        EXPECT_GE(clear[i], 830 - 1e-9) << i;
        EXPECT_NEAR(0, std::fmod(clear[i] - free[4], 32), 1e-9) << i << " on the grid";
        if (i > 0) {
            EXPECT_GE(clear[i] - clear[i - 1], 256) << i << " spread over the edge above the drawers";
        }
    }
}

TEST_F(FrontLayoutTest, AHandleStripWidensTheDoorEdgeAndTheRailShortensTheHingeRange)
{
    unit->SetHasHoleRow32(false);
    unit->SetHasPlinth(false);
    FrontNode* root = MakeRoot(500, 1000, 'V');
    FrontElement& door = root->GetDoor();
    door.SetState(1);
    door.SetHingeSide('l');
    door.SetGapsAll(2, 3, 4, 5, 0);
    door.SetHandleRailFlag(true);
    door.SetHandleRotation(2, 40);
    door.SetHandleRailAngle(0);
    door.SetHandleRailPosition(7);
    double left = 0, right = 0, top = 0, bottom = 0;
    Model()->GetDoorEdgeDistances(*root, left, right, top, bottom);
    EXPECT_EQ(2, left);
    EXPECT_EQ(3, right);
    EXPECT_EQ(4 + 40, top) << "a top strip at angle 0 takes its whole width";
    EXPECT_EQ(5, bottom);

    // A rail at the bottom widens the bottom gap; with a handle the hinge range gets that width back.
    door.SetHandleRailPosition(8);
    Model()->GetDoorEdgeDistances(*root, left, right, top, bottom);
    EXPECT_EQ(5 + 40, bottom);
    HingeRecordValues record;
    record.quantity = 2;
    record.positionsText = "100 -100";
    double a = 0, b = 0;
    root->GetHingeRange(*unit, a, b, false);
    for (int handles : {0, 1}) {
        door.SetHandleCount(int16_t(handles));
        root->ComputeHingePositions(record, *unit);
        ASSERT_EQ(2u, door.GetHingePositions().size());
        EXPECT_NEAR(a + 5 + (handles ? 0 : 40) + 100, door.GetHingePositions()[0], 1e-9) << handles;
        EXPECT_NEAR(b - 4 - 100, door.GetHingePositions()[1], 1e-9) << handles;
    }
}

// On a face frame a door laid on the frame stands in its opening, over each member by its gap: its edges lie
// the members' widths less the gap in from the outline (60 - 2 here), and its hinges count from those edges,
// 100 in, not from the outline and its gaps (48 from the door's ends). A frame without its bottom rail leaves
// the door's bottom gap as it is.
TEST_F(FrontLayoutTest, OnAFaceFrameTheDoorEdgesLieOnTheFrame)
{
    unit->SetHasHoleRow32(false);
    unit->SetHasPlinth(false);
    FrontNode* root = MakeRoot(600, 720, 'V');
    FrontElement& door = root->GetDoor();
    door.SetState(1);
    door.SetTypeCode('a');
    door.SetHingeSide('l');
    door.SetGapsAll(2, 2, 2, 2, 0);
    double left = 0, right = 0, top = 0, bottom = 0;
    Model()->GetDoorEdgeDistances(*root, left, right, top, bottom);
    EXPECT_EQ(2, left) << "without a face frame";
    EXPECT_EQ(2, bottom);

    unit->SetFaceFrameKind('H');
    for (const bool bottomRail : {true, false}) {
        SCOPED_TRACE(bottomRail);
        unit->SetHasFaceFrameBottom(bottomRail);
        Model()->GetDoorEdgeDistances(*root, left, right, top, bottom);
        EXPECT_EQ(58, left);
        EXPECT_EQ(58, right);
        EXPECT_EQ(58, top);
        EXPECT_EQ(bottomRail ? 58 : 2, bottom);
        HingeRecordValues record;
        record.quantity = 2;
        record.positionsText = "100 -100";
        double a = 0, b = 0;
        root->GetHingeRange(*unit, a, b, false);
        root->ComputeHingePositions(record, *unit);
        ASSERT_EQ(2u, door.GetHingePositions().size());
        EXPECT_NEAR(a + (bottomRail ? 58 : 2) + 100, door.GetHingePositions()[0], 1e-9);
        EXPECT_NEAR(b - 58 - 100, door.GetHingePositions()[1], 1e-9);
    }
}

// Two doors one above the other on a face frame with no divider between them: each lies on the frame at the
// carcass edges and meets the other within its gap, as without a frame (it stood the divider's board off it).
TEST_F(FrontLayoutTest, OnAFaceFrameFrontsWithNothingBetweenThemMeetWithinTheirGaps)
{
    unit->SetFaceFrameKind('H');
    FrontNode* root = MakeRoot(600, 720, 'H');
    FrontNode* low = Add(root, "360", Model());
    FrontNode* high = Add(root, " ", Model());
    root->LinkNeighbours();
    for (FrontNode* n : {low, high}) {
        n->SetUpperBoardDimension(19);
        n->SetLowerBoardDimension(19);
        n->GetDoor().SetState(1);
        n->GetDoor().SetTypeCode('a');
        n->GetDoor().SetHingeSide('l');
        n->GetDoor().SetGapsAll(2, 2, 2, 2, 0);
    }
    EXPECT_TRUE(Model()->EdgeOnFaceFrame(*low, 'u'));
    EXPECT_FALSE(Model()->EdgeOnFaceFrame(*low, 'o'));
    double left = 0, right = 0, top = 0, bottom = 0;
    Model()->GetDoorEdgeDistances(*low, left, right, top, bottom);
    EXPECT_EQ(58, bottom);
    EXPECT_EQ(2, top);
    Model()->GetDoorEdgeDistances(*high, left, right, top, bottom);
    EXPECT_EQ(2, bottom);
    EXPECT_EQ(58, top);
    EXPECT_EQ(58, left);
}

// Three drawers of 300, 240 and the rest stacked in a front 700 high: rails of 100 leave the front less than the
// two fixed drawers take, so the layout gives the middle one the rest and drops the top one. The drop is kept
// on the node for the dialogs to refuse (a frame's rails of 60 leave it room; without a frame there is none
// of its making to tell).
TEST_F(FrontLayoutTest, ASegmentTheFaceFrameLeavesNoRoomIsDroppedAndFound)
{
    struct Case {
        char kind;
        double rails;
        const char* dropped;
        int children;
    };
    for (const Case& c : {Case{'N', 0, "", 3}, Case{'H', 60, "", 3}, Case{'H', 100, "Top drawer", 2}}) {
        SCOPED_TRACE(c.rails);
        unit->SetFaceFrameKind(c.kind);
        unit->SetFaceFrameWidthTop(c.rails);
        unit->SetFaceFrameWidthBottom(c.rails);
        FrontNode* root = MakeRoot(900, 700, 'H');
        const char* names[] = {"Bottom drawer", "Middle drawer", "Top drawer"};
        const char* sizes[] = {"300", "240", "0"};
        for (int i = 0; i < 3; ++i)
            Add(root, sizes[i], Model())->SetName(names[i]);
        root->Layout(Model(), 0, 0, false);
        EXPECT_EQ(c.children, root->CountChildren());
        EXPECT_EQ(c.dropped, root->GetDroppedOnFrame());
        const FrontAufteilungModel::CrampedSegment found = Model()->FindCrampedSegment(*root);
        EXPECT_EQ(c.dropped, found.dropped);
        if (*c.dropped) {
            EXPECT_EQ(root, found.node);
            EXPECT_NEAR(540, found.needs, 1e-9) << "the two fixed drawers";
            const double frame = root->GetFaceFrameAllowance('H', unit.get(), nullptr);
            EXPECT_GT(frame, 0);
            EXPECT_NEAR(700 - frame, found.width, 1e-9) << "the front inside the rails";
        }
    }
}

TEST_F(FrontLayoutTest, LengthTextsInMillimetreAndFeetDocuments)
{
    EXPECT_FALSE(DocumentIsFeetAndInch());
    EXPECT_EQ("500", FormatLengthText(500).bytes());
    TXString t("250");
    NormaliseFeetAndInchText(t);
    EXPECT_EQ("250", t.bytes());

    host().units().units.style = 2;
    host().units().units.unitMark = "\"";
    host().units().units.unitsPerInch = 1;
    EXPECT_TRUE(DocumentIsFeetAndInch());
    EXPECT_EQ("1'7.5\"", FormatLengthText(19.5).bytes());
    double length = 0;
    ASSERT_TRUE(host().units().DimensionTextToLength(FormatLengthText(19.5), length));
    EXPECT_EQ(19.5, length);

    EXPECT_NEAR(12 * 25.4 + 7.5 * 25.4, ParseFeetAndInches("1'7 1/2\""), 1e-9);
    EXPECT_NEAR(0.75 * 25.4, ParseFeetAndInches("3/4"), 1e-9);
    EXPECT_EQ(0, ParseFeetAndInches("1/0"));
}

}  // namespace

namespace {

TEST_F(FrontLayoutTest, ASideAtSixtyDegreesCountsItsSlant)
{
    // A plan outline: the left side meets the front edge at 60 degrees.
    Extended2DPoly plan;
    plan.SetKind(0);
    const double x = 500 / std::sqrt(3.0);
    plan.AppendEdge(WorldPt(0, 0), WorldPt(600, 0), 5);
    plan.AppendEdge(WorldPt(600, 0), WorldPt(600, 500), 4);
    plan.AppendEdge(WorldPt(600, 500), WorldPt(x, 500), 6);
    plan.AppendEdge(WorldPt(x, 500), WorldPt(0, 0), 3);
    plan.SetYRange(0, 700);
    plan.StoreReferencePoints();
    plan.ComputeEdgeNormals();
    ASSERT_NEAR(0.5, std::fabs(plan.CornerCosine(5, 3)), 1e-9);
    FrontNode* root = MakeRoot(600, 700, 'V');
    root->SetOutline(plan);
    root->SetFirstSideDimension(19);
    unit->SetCarcassJointKind('M');
    const double square = root->GetClearSpan(Model(), 'V');
    unit->SetCarcassJointKind('I');
    const double slanted = root->GetClearSpan(Model(), 'V');
    EXPECT_NEAR(19 / std::sqrt(0.75) - 19, square - slanted, 1e-9);
}

TEST_F(FrontLayoutTest, DividerRules)
{
    FrontNode paired;
    paired.SetPaired(true);
    paired.SetAbschlussKind1(3);
    paired.SetAbschlussKind3(3);
    paired.SetAbschlussKind2(1);
    paired.SetAbschlussKind4(4);
    paired.NormalisePairedTerminations();
    EXPECT_EQ(2, paired.GetAbschlussKind1());
    EXPECT_EQ(3, paired.GetAbschlussKind3());
    EXPECT_EQ(1, paired.GetAbschlussKind2());
    EXPECT_EQ(4, paired.GetAbschlussKind4());
    FrontNode single;
    single.SetAbschlussKind1(3);
    single.SetAbschlussKind3(3);
    single.NormalisePairedTerminations();
    EXPECT_EQ(3, single.GetAbschlussKind1());

    FrontNode* root = MakeRoot(900, 700, 'V');
    FrontNode* a = Add(root, "400", Model());
    FrontNode* b = Add(root, " ", Model());
    b->SetDivider('M', 0, 19, 0);
    ASSERT_TRUE(root->Layout(Model(), 0, 0, true));
    Fittings().Add(Record(kCodeFAUF, b->GetId(), 'l', 6));
    a->CopyDividerFittingsFrom(Fittings(), *b, nullptr);
    EXPECT_EQ(1, Fittings().GetCount()) << "a node without a divider copies nothing";
    const double before = b->GetOutlineBodyWidth();
    b->MoveDividerBy(*unit, 2000);
    EXPECT_EQ(before, b->GetOutlineBodyWidth()) << "more than the node's extent moves nothing";
    b->MoveDividerBy(*unit, 50);
    EXPECT_NEAR(before - 50, b->GetOutlineBodyWidth(), 1e-9);
}

}  // namespace
