// The interior dialog's pages, each in a tabbed test dialog that answers the pages' questions as the
// interior dialog does: stored only by OK, presets read and written through the pages.

#include <gtest/gtest.h>

#include "InsidePagesTestFixture.h"

namespace {

using namespace inside_pages_test_shared;

TEST_F(InsidePagesTest, CaseStretchersStoreTheTopAbsentAndAPlainOutlineTheSquareCut)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    unit.SetCarcassJointKind('I');
    Extended2DPoly outline;
    outline.SetRectangle(600, 560, 0);
    ASSERT_TRUE(Run<C>(unit, [&](Session& s, C&, InsideTestDialog& d) {
        d.outline = &outline;
        d.SetStretchersUsed(true);
        EXPECT_FALSE(s.visible(C::kPlanI)) << "no oblique corners";
        s.ok();
    }));
    EXPECT_FALSE(unit.HasTopBoard());
    EXPECT_EQ('M', unit.GetCarcassJointKind());
}

TEST_F(InsidePagesTest, CaseThicknessTypedBackOpensNoDialogAndCancelKeepsTheUnit)
{
    CabinetUnit unit(false);
    unit.SetLeftSideThickness(19);
    ASSERT_TRUE(Run<C>(unit, [&](Session& s, C&, InsideTestDialog&) {
        s.set(C::kLeftThickness, "23");
        s.set(C::kLeftThickness, "19");
        s.ok();
    }));
    EXPECT_EQ(19.0, unit.GetLeftSideThickness());
    // A preset into the page: the corner letters and boards, the intermediate thickness into the unit.
    const fs::path file = fTemplates.path() / "Case.txt";
    WriteFileBytes(file, "EckeObenLinks:G\r\nHatSeiteRechts:0\r\nTraversFront:1\r\nZwischenbodenStaerke:16\r\n");
    ASSERT_FALSE(Run<C>(unit, [&](Session& s, C& page, InsideTestDialog& d) {
        LWFileReader reader;
        ASSERT_EQ(0, reader.Open(NativePath::FromNative(file.string())));
        page.ReadPreferences(reader);
        EXPECT_EQ('G', page.GetCornerKind(C::kTL));
        EXPECT_FALSE(page.HasBoard(C::kRight));
        EXPECT_TRUE(d.AreStretchersUsed());
        EXPECT_FALSE(s.visible(C::kTopThickness)) << "the stretchers close the top";
        s.cancel();
    }));
    EXPECT_TRUE(unit.HasRightSide()) << "Cancel keeps the page's values";
    EXPECT_EQ(16.0, unit.GetIntermediateBoardThickness()) << "written at once; the dialog's Cancel restores it";
}

// A thickness no board of the material's group has (its boards are 8 to 25): the board's warning picture
// opens the board dialog; while its thickness is there, the picture opens nothing.
TEST_F(InsidePagesBoardsTest, CaseWarningPictureOfAMissingThicknessOpensTheBoardDialog)
{
    const struct {
        int edit, warning;
    } boards[] = {{C::kTopThickness, C::kWarnTop},
                  {C::kBottomThickness, C::kWarnBottom},
                  {C::kLeftThickness, C::kWarnLeft},
                  {C::kRightThickness, C::kWarnRight}};
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    unit.SetHasBottomBoard(true);
    for (int16_t kind : {32, 1, 0, 31})  // top, bottom, left and right
        unit.GetMaterialManager()->GetEntry(kind)->SetArticleNo("SP-W19");
    int asked = 0;
    CErrorMaterialDialog::SetRunner([&](CErrorMaterialDialog&) { return ++asked, CErrorMaterialDialog::kChangeLater; });
    EXPECT_FALSE(Run<C>(unit, [&](Session& s, C&, InsideTestDialog&) {
        int expected = 0;
        for (const auto& b : boards) {
            SCOPED_TRACE(b.edit);
            s.set(b.edit, "19");
            s.click(b.warning);
            EXPECT_EQ(expected, asked);
            s.set(b.edit, "30");
            s.click(b.warning);
            EXPECT_EQ(++expected, asked);
        }
        s.cancel();
    }));
    CErrorMaterialDialog::SetRunner({});
}

TEST_F(ConnectorsTest, TopCornersWithoutTopOrStretchersAreInactiveAndLoseTheirRecordsOnOK)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(false);
    for (char side : {'l', 'L', 'r', 'R'})
        Fittings(unit).Add(CarcassFitting(side, 0, "CO-C"));
    ASSERT_TRUE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog&) {
        for (auto [corner, active] : {std::pair{0, false}, {1, true}, {2, false}, {3, true}}) {
            EXPECT_EQ(active, s.enabled(K::kCorners[corner].button)) << K::kCorners[corner].letter;
            EXPECT_EQ(active, s.enabled(K::kCorners[corner].label)) << K::kCorners[corner].letter;
            EXPECT_EQ(active, page.IsActive(K::kCorners[corner].letter));
        }
        s.ok();
    }));
    EXPECT_EQ(0, Count(unit, 'l'));
    EXPECT_EQ(0, Count(unit, 'r'));
    EXPECT_EQ(1, Count(unit, 'L'));
    EXPECT_EQ(1, Count(unit, 'R'));
}

TEST_F(ConnectorsTest, CornersStartInTheMiddleOfTheEnteredBoardAndShowTheirJointsFace)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    SetCorners(unit, "BSGS");
    unit.SetLeftSideThickness(16);
    unit.SetTopBoardThickness(22);
    unit.SetConnectorDistanceTopRightSideThrough(7);  // 'r' holds records: its distance stays
    unit.SetConnectorDistanceTopRightMitre(8);
    Fittings(unit).Add(CarcassFitting('r', 0, "CO-C"));
    InteriorRecord& record = *unit.GetInteriorModel()->GetRecord();
    record.SetConnectorPositionLT('o');  // 'B': shown as 'i'
    record.SetConnectorPositionRT('a');  // mitre: 'i'
    record.SetConnectorPositionLB('i');  // 'S': shown as 'o'
    ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog&) {
        EXPECT_EQ(8.0, page.GetValues().board[0]) << "'B': half the side";
        EXPECT_EQ(11.0, page.GetValues().sideThrough[0]) << "'S': half the board";
        EXPECT_EQ(8.0, page.DistanceValue('l'));
        EXPECT_EQ(8.0, page.DistanceValue('r')) << "a corner with records keeps its values";
        EXPECT_EQ(7.0, page.GetValues().sideThrough[2]);
        EXPECT_TRUE(s.visible(K::kCorners[0].editB));
        EXPECT_FALSE(s.visible(K::kCorners[0].editS));
        EXPECT_TRUE(s.visible(K::kCorners[2].editG));
        EXPECT_EQ('i', page.GetFace('l'));
        EXPECT_EQ('i', page.GetFace('r'));
        EXPECT_EQ('o', page.GetFace('L'));
        // A click on either end of a corner toggles its face; the mitre's stays 'i'.
        s.click(K::kCorners[0].hotOne);
        EXPECT_EQ('a', page.GetFace('l'));
        s.click(K::kCorners[0].hotTwo);
        EXPECT_EQ('i', page.GetFace('l'));
        s.click(K::kCorners[1].hotTwo);
        EXPECT_EQ('u', page.GetFace('L'));
        EXPECT_FALSE(page.GetHotSpot(4)->IsEnabled()) << "a mitre has one face";
        EXPECT_TRUE(page.GetHotSpot(0)->IsEnabled());
        s.cancel();
    }));
    EXPECT_EQ('o', record.GetConnectorPositionLT()) << "Cancel keeps the faces and distances";
    EXPECT_EQ('i', record.GetConnectorPositionLB());
    EXPECT_EQ(0.0, unit.GetConnectorDistanceTopLeft());
    // OK stores the page's faces, the mitre's as 'i'.
    ASSERT_TRUE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage&, InsideTestDialog&) {
        s.click(K::kCorners[1].hotOne);
        s.ok();
    }));
    EXPECT_EQ('i', record.GetConnectorPositionLT());
    EXPECT_EQ('i', record.GetConnectorPositionRT());
    EXPECT_EQ('u', record.GetConnectorPositionLB());
    EXPECT_EQ(8.0, unit.GetConnectorDistanceTopLeft());
}

// A corner's face toggles only where its board and side are there: without the top board the two top
// corners keep theirs, without the bottom board the two bottom ones.
TEST_F(ConnectorsTest, OnlyACornerWithItsBoardTogglesItsFace)
{
    const struct {
        bool top, bottom;
        const char* faces;  // after a click on each corner: top left, bottom left, top right, bottom right
    } cases[] = {
        {true, true, "aaaa"},
        {false, true, "iaia"},
        {true, false, "aiai"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.top ? "top " : "") + (c.bottom ? "bottom" : ""));
        CabinetUnit unit(false);
        unit.SetHasPlinth(false);
        SetCorners(unit, "BBBB");
        unit.SetHasTopBoard(c.top);
        unit.SetHasBottomBoard(c.bottom);
        ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog&) {
            std::string faces;
            for (int corner = 0; corner < 4; ++corner) {
                EXPECT_EQ('i', page.GetFace(K::kCorners[corner].letter));
                page.ToggleFace(K::kCorners[corner].letter);
                faces += page.GetFace(K::kCorners[corner].letter);
            }
            EXPECT_EQ(c.faces, faces);
            s.cancel();
        }));
    }
}

// Each corner has two pictures, one at either board end; a click on either toggles that corner's face
// and no other's.
TEST_F(ConnectorsTest, EachOfACornersTwoPicturesTogglesItsFace)
{
    CabinetUnit unit(false);
    unit.SetHasPlinth(false);
    SetCorners(unit, "BBBB");
    unit.SetHasTopBoard(true);
    unit.SetHasBottomBoard(true);
    ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog&) {
        const auto faces = [&] {
            std::string f;
            for (const auto& corner : K::kCorners)
                f += page.GetFace(corner.letter);
            return f;
        };
        for (int corner = 0; corner < 4; ++corner)
            for (int hot : {K::kCorners[corner].hotOne, K::kCorners[corner].hotTwo}) {
                SCOPED_TRACE(hot);
                std::string toggled = "iiii";
                toggled[size_t(corner)] = 'a';
                s.click(hot);
                EXPECT_EQ(toggled, faces());
                s.click(hot);
                EXPECT_EQ("iiii", faces());
            }
        s.cancel();
    }));
}

TEST_F(ConnectorsTest, JointsChangedOnTheCarcassPageKeepTheFacesSideOfTheBoard)
{
    // 'S' to 'B' with the connectors page not shown again: top "u" to "i", "o" to "a"; bottom "o" to
    // "i", "u" to "a".
    const struct {
        char top, bottom, storedTop, storedBottom;
    } cases[] = {{'u', 'o', 'i', 'i'}, {'o', 'u', 'a', 'a'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        CabinetUnit unit(false);
        unit.SetHasTopBoard(true);
        SetCorners(unit, "SSSS");
        InteriorRecord& record = *unit.GetInteriorModel()->GetRecord();
        record.SetConnectorPositionLT(c.top);
        record.SetConnectorPositionLB(c.bottom);
        InsideTestDialog dialog(&unit);
        dialog.makePages = {[](InsideTestDialog* d) { return new CCaseTab(d); },
                            [](InsideTestDialog* d) { return new ConnectorsPage(d); }};
        driver().expect("#" + std::to_string(kTestTemplate), [&](Session& s) {
            s.click(C::kAllB);
            s.ok();
        });
        ASSERT_EQ(ui::IDOK, dialog.DoModal());
        EXPECT_EQ(c.storedTop, record.GetConnectorPositionLT());
        EXPECT_EQ(c.storedBottom, record.GetConnectorPositionLB());
    }
}

TEST_F(ConnectorsTest, AFirstCornerChoiceCopiesToCornersOfItsJointWhereTheDowelFits)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    SetCorners(unit, "SSSB");
    unit.SetRightSideThickness(10);  // 'r' is entered through 10: the dowel does not fit
    ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog& d) {
        page.choice = {CarcassFitting(0, 0, "CO-C", 9.0), CarcassDowel(0)};
        EXPECT_TRUE(page.Choose('l'));
        EXPECT_EQ('r', page.GetCurrentPosition()) << "the last corner whose field the copies wrote";
        EXPECT_EQ(9.0, page.DistanceValue('l')) << "a different connector brings its reference dimension";
        EXPECT_EQ(2, Count(unit, 'L'));
        EXPECT_EQ(1, Count(unit, 'r')) << "the connector only";
        EXPECT_EQ(0, Count(unit, 'R')) << "another joint";
        EXPECT_EQ(9.0, page.DistanceValue('L'));
        EXPECT_GT(d.presetResets, 0) << "a choice is a change";
        // The same connector again leaves a distance typed since.
        page.SetItemDimensionOrDash(K::kCorners[0].editS, 12);
        EXPECT_TRUE(page.Choose('l'));
        EXPECT_EQ(12.0, page.DistanceValue('l'));
        EXPECT_EQ(1, Count(unit, 'r')) << "other corners hold records: nothing is copied";
        // Cancelled: nothing changes, but the position is the one worked on.
        page.answer = false;
        EXPECT_FALSE(page.Choose('R'));
        EXPECT_EQ('R', page.GetCurrentPosition());
        EXPECT_EQ(0, Count(unit, 'R'));
        s.cancel();
    }));
}

// A mitred corner is glued: the pins chosen for it would be listed and never drilled. The page takes them off,
// from the corner and from the corners the first choice is copied to, and says so; a cam without a bolt stays.
TEST_F(ConnectorsTest, PinsChosenForAMitredCornerAreTakenOffWithAMessage)
{
    const struct {
        const char* corners;
        int chosen, copied;
        bool told;
    } cases[] = {{"GGGG", 1, 1, true}, {"SSSS", 2, 2, false}, {"GSGS", 1, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corners);
        CabinetUnit unit(false);
        unit.SetHasTopBoard(true);
        SetCorners(unit, c.corners);
        const size_t before = alerts().Records().size();
        ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog&) {
            page.choice = {CarcassFitting(0, 0, "CO-C"), CarcassDowel(0)};
            EXPECT_TRUE(page.Choose('l'));
            EXPECT_EQ(c.chosen, Count(unit, 'l'));
            EXPECT_EQ(c.copied, Count(unit, 'r')) << "the corner of the same joint the choice is copied to";
            s.cancel();
        }));
        ASSERT_EQ(before + (c.told ? 1 : 0), alerts().Records().size());
        if (c.told) {
            EXPECT_TRUE(alerts().Records().back().text.Contains("mitred corner is glued"));
        }
    }
}

// The connector dialog of a top corner is given the top's distance at the back, and the back's allowance
// behind it only where the back takes one.
TEST_F(ConnectorsTest, TheConnectorDialogGetsTheTopsBackDistanceAndTheAllowanceOnlyWhereTheBackTakesIt)
{
    for (const auto& c : {std::pair{int16_t(1), "5mm"}, {int16_t(3), "17mm"}}) {
        const int16_t backKind = c.first;
        const std::string recess = c.second;
        SCOPED_TRACE(backKind);
        CabinetUnit unit(false);
        unit.SetHasTopBoard(true);
        SetCorners(unit, "SSSS");
        unit.SetHasBack(true);
        unit.SetBackKind(backKind);
        unit.SetBackWidth(12);
        unit.SetTopDistanceBack(5);
        ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog&) {
            page.choice = {CarcassFitting(0, 0, "CO-C")};
            EXPECT_TRUE(page.Choose('l'));
            EXPECT_EQ(recess, page.recessBack);
            s.cancel();
        }));
    }
}

TEST_F(ConnectorsTest, CopyButtonsCopyTheLastPositionInPlaceOfTheTargetsAndClearWithoutOne)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    SetCorners(unit, "SSBS");
    Fittings(unit).Add(CarcassFitting('L', 0, "CO-C"));
    ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog&) {
        s.click(K::kCorners[1].copyS);
        EXPECT_EQ(0, Count(unit, 'L')) << "no position used yet: the target is cleared";
        page.choice = {CarcassFitting(0, 0, "CO-D")};
        ASSERT_TRUE(page.Choose('L'));
        EXPECT_EQ(1, Count(unit, 'l'));
        EXPECT_EQ(0, Count(unit, 'r'));
        s.set(K::kCorners[1].editS, "6.5");
        EXPECT_EQ('L', page.GetCurrentPosition()) << "a corner field typed in";
        EXPECT_TRUE(s.enabled(K::kCorners[0].copyS));
        EXPECT_FALSE(s.enabled(K::kCorners[2].copyBG)) << "another joint than the current one";
        page.CopyLastUsedTo('L');
        EXPECT_EQ(1, Count(unit, 'L')) << "to itself: nothing changes";
        page.CopyLastUsedTo('r');
        EXPECT_EQ(0, Count(unit, 'r')) << "another joint: no fittings";
        EXPECT_EQ(6.5, page.DistanceValue('r')) << "but the distance";
        // A corner of the joint that holds other fittings takes the last position's in their place.
        Fittings(unit).RemoveMatching(kBOXX, FittingList::kAnyId, 'R');
        Fittings(unit).Add(CarcassFitting('R', 0, "CO-C"));
        s.set(K::kCorners[1].editS, "7");
        s.click(K::kCorners[3].copyS);
        const FittingRecord* copied = Fittings(unit).FindOfKind(kBOXX, FittingList::kAnyId, 'R', 0);
        ASSERT_NE(nullptr, copied);
        EXPECT_EQ("CO-D", copied->GetArticleId().bytes());
        EXPECT_EQ(1, Count(unit, 'R'));
        EXPECT_EQ(7.0, page.DistanceValue('R'));
        s.cancel();
    }));
}

TEST_F(ConnectorsTest, IntermediateJointsFollowTheOutlineEdges)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    Extended2DPoly two;
    two.SetRectangle(600, 560, 0);
    Extended2DPoly one = two;
    two.SetSideCode(1, 3);  // two left-side edges
    ASSERT_EQ(2, two.CountSides(3));
    Fittings(unit).Add(CarcassFitting('m', 0, "CO-C"));
    ASSERT_TRUE(RunConnectors(unit, &two, false, [&](Session& s, ConnectorsPage&, InsideTestDialog&) {
        for (int id : {6858, 10876, 9465, 7320})
            EXPECT_TRUE(s.visible(id)) << id;
        EXPECT_FALSE(s.visible(6861)) << "one right edge";
        s.ok();
    }));
    EXPECT_EQ(1, Count(unit, 'm'));
    ASSERT_EQ(1, one.CountSides(3));
    ASSERT_TRUE(RunConnectors(unit, &one, false, [&](Session& s, ConnectorsPage&, InsideTestDialog&) {
        EXPECT_FALSE(s.visible(6858));
        s.ok();
    }));
    EXPECT_EQ(0, Count(unit, 'm'));
}

// An intermediate joint joins two pieces of one board: its dowel is checked against that board, not against
// the top and the right side. A dowel of 20 needs more than 11 of the board it enters.
TEST_F(ConnectorsTest, AnIntermediateDowelIsCheckedAgainstItsOwnBoard)
{
    const struct {
        char position;
        int sideCode;
        double left, right, top, bottom;
    } cases[] = {
        {'m', 3, 19, 10, 19, 19},  // the left side takes it, the right side could not
        {'s', 4, 10, 19, 10, 19},  // the right side takes it, the top could not
        {'u', 1, 19, 10, 19, 19},  // the top takes it, the right side could not
        {'c', 2, 19, 19, 10, 19},  // the bottom takes it, the top could not
    };
    for (const auto& c : cases) {
        CabinetUnit unit(false);
        unit.SetHasTopBoard(true);
        unit.SetLeftSideThickness(c.left);
        unit.SetRightSideThickness(c.right);
        unit.SetTopBoardThickness(c.top);
        unit.SetBottomBoardThickness(c.bottom);
        Extended2DPoly outline;
        outline.SetRectangle(600, 560, 0);
        for (int i = 0; i < outline.CountVertices() && outline.CountSides(c.sideCode) < 2; ++i)
            if (outline.GetSideCode(i) != c.sideCode)
                outline.SetSideCode(i, c.sideCode);
        ASSERT_EQ(2, outline.CountSides(c.sideCode)) << c.position;
        FittingRecord dowel = CarcassFitting(c.position, 16, "PIN-20");
        dowel.SetD15(20);
        Fittings(unit).Add(dowel);
        ASSERT_TRUE(RunConnectors(unit, &outline, false, [&](Session& s, ConnectorsPage&, InsideTestDialog&) {
            EXPECT_EQ(1, Count(unit, c.position)) << c.position << ": shown";
            s.ok();
        }));
        EXPECT_EQ(1, Count(unit, c.position)) << c.position << ": stored";
    }
}

TEST_F(ConnectorsTest, TheFirstStretcherOnOrTheLastOffClearsTheTopCorners)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    auto fill = [&] {
        for (char side : {'l', 'L', 'r', 'R'})
            if (!Count(unit, side))
                Fittings(unit).Add(CarcassFitting(side, 0, "CO-C"));
    };
    fill();
    ASSERT_FALSE(RunConnectors(unit, nullptr, true, [&](Session& s, ConnectorsPage&, InsideTestDialog&) {
        s.tab(kTabs, 0);
        s.click(S::kFrontStretcher);  // the first on
        EXPECT_EQ(0, Count(unit, 'l'));
        EXPECT_EQ(0, Count(unit, 'r'));
        EXPECT_EQ(1, Count(unit, 'L'));
        fill();
        s.click(S::kBackStretcher);  // the second on: the first stays on
        EXPECT_EQ(1, Count(unit, 'l'));
        s.cancel();
    }));
}

// The user's round through the five pages on a 560 deep unit.
TEST_F(ConnectorsTest, FivePagesAsAUserFillsThem)
{
    CabinetUnit unit(false);
    GridUnit(unit);
    unit.SetHasTopBoard(true);
    InsideTestDialog dialog(&unit);
    dialog.makePages = {[](InsideTestDialog* d) { return new CCaseTab(d); },
                        [](InsideTestDialog* d) { return new CStretcherTab(d); },
                        [](InsideTestDialog* d) { return new CFaceFrameTab(d); },
                        [](InsideTestDialog* d) { return new CBoringTab(d); },
                        [](InsideTestDialog* d) { return new ConnectorsPage(d); }};
    driver().expect("#" + std::to_string(kTestTemplate), [&](Session& s) {
        s.click(C::kAllB);
        s.set(C::kTopThickness, "18");
        s.tab(kTabs, 1);
        s.click(S::kFrontStretcher);
        s.set(S::kFrontDepth, "80");
        s.tab(kTabs, 2);
        s.click(F::kOn);
        s.set(F::kWidthTop, "40").set(F::kWidthBottom, "40");
        s.tab(kTabs, 3);
        driver().expect("CErrorRasterTiefe", [&](Session& e) {
            e.click(7063);
            e.ok();
        });
        s.click(B::kWarnFrontBack);
        s.tab(kTabs, 4);
        // "l": the cam connector CO-C and its bolt in the connector dialog; the other corners of the
        // same joint get copies.
        auto& connectors = *static_cast<ConnectorsPage*>(dialog.pages[4]);
        connectors.realRan = true;
        driver().expect("VerbinderDialog", [&](Session& v) {
            auto& list = connectors.realDialog->GetConnectorPage()->GetConnectorList();
            const int16_t row = list.FindRowById("NB-COC");
            ASSERT_GE(row, 0);
            v.select(VerbinderTabView::kConnectorList, row);
            v.select(VerbinderTabView::kBoltList, 0);
            v.ok();
        });
        s.click(K::kCorners[0].button);
        s.ok();
    });
    ASSERT_EQ(ui::IDOK, dialog.DoModal());
    for (char corner : {'l', 'L', 'r', 'R'})
        EXPECT_EQ('B', unit.GetCornerJointKind(corner)) << corner;
    EXPECT_EQ(18.0, unit.GetTopBoardThickness());
    EXPECT_TRUE(unit.HasFrontTraverse());
    EXPECT_FALSE(unit.IsFrontTraverseRotated());
    EXPECT_EQ(40.0, unit.GetFaceFrameWidthTop());
    EXPECT_EQ(43.0, unit.GetHoleRowDistanceBack());
    for (char corner : {'l', 'L', 'r', 'R'}) {
        const FittingRecord* r = Fittings(unit).FindOfKind(kBOXX, FittingList::kAnyId, corner, 0);
        ASSERT_NE(nullptr, r) << corner;
        EXPECT_EQ(TXString("CO-C"), r->GetArticleId()) << corner;
        EXPECT_NE(nullptr, Fittings(unit).FindOfKind(kBOXX, FittingList::kAnyId, corner, 6)) << "its bolt " << corner;
    }
}

TEST_F(ConnectorsTest, PresetsReplaceEveryCarcassRecordAndDocumentDefaultsDisableThePage)
{
    CabinetUnit unit(false);
    unit.SetHasTopBoard(true);
    for (char side : {'l', 'R', 'm'})
        Fittings(unit).Add(CarcassFitting(side, 0, "CO-C"));
    // A cam's bolt, socket and cap and a dowel go with it: a preset without them leaves none counted undrilled.
    for (int16_t kind : {6, 7, 8, 16})
        Fittings(unit).Add(CarcassFitting('R', kind, "PART"));
    TempFolder folder;
    const fs::path file = folder.path() / "Case.txt";
    ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage& page, InsideTestDialog& d) {
        {
            LWFileWriter writer;
            ASSERT_EQ(0, writer.Open(NativePath::FromNative(file.string())));
            page.SetItemDimensionOrDash(K::kCorners[0].editS, 4.5);
            page.WritePreferences(writer);
        }
        EXPECT_NE(std::string::npos, ReadFileBytes(file).find("VerbinderAbsTLSeitenDurch")) << "the distances";
        WriteFileBytes(file, "VerbinderAbsTLSeitenDurch:5.5\r\nVerbinderPosLT:u\r\n");
        LWFileReader reader;
        ASSERT_EQ(0, reader.Open(NativePath::FromNative(file.string())));
        page.ReadPreferences(reader);
        for (char side : {'l', 'R', 'm'})
            EXPECT_EQ(0, Count(unit, side)) << side;
        EXPECT_EQ('u', page.GetFace('l'));
        d.documentDefaults = true;
        page.UpdateControls();
        for (int id : {6859, 9457, 9456, 9466, 7321, 9465, 7320})
            EXPECT_FALSE(s.enabled(id)) << id;
        s.cancel();
    }));
}

// ------------------------------------------------------------------------------------------------
// Connector faces

TEST(ConnectorFacesTest, FacesFollowTheirCornersJoint)
{
    // Joint, face, top corner: the face shown, the face stored without showing.
    const struct {
        char joint, face;
        bool top;
        char shown, stored;
    } cases[] = {
        {'B', 'u', true, 'i', 'i'},  {'B', 'o', true, 'i', 'a'},  {'B', 'o', false, 'i', 'i'},
        {'B', 'u', false, 'i', 'a'}, {'B', 'a', true, 'a', 'a'},  {'B', 'x', false, 'i', 'i'},
        {'S', 'i', true, 'o', 'u'},  {'S', 'a', true, 'o', 'o'},  {'S', 'i', false, 'o', 'o'},
        {'S', 'a', false, 'o', 'u'}, {'S', 'u', true, 'u', 'u'},  {'S', 'x', true, 'o', 'o'},
        {'G', 'a', true, 'i', 'a'},  {'G', 'u', false, 'i', 'u'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.joint) + c.face + (c.top ? " top" : " bottom"));
        EXPECT_EQ(c.shown, ShownConnectorFace(c.joint, c.face));
        EXPECT_EQ(c.stored, StoredConnectorFace(c.joint, c.face, c.top));
    }
}

// Every position over carcasses that lack one board or have a second edge on one side: a corner needs
// both its boards, a middle position two edges of its board.
TEST(ConnectorPositionsTest, EachPositionByTheBoardsAndEdgesItNeeds)
{
    const auto carcass = [](bool top, bool bottom, bool left, bool right, int edges[4]) {
        ConnectorCarcass c;
        c.topClosed = top;
        c.bottom = bottom;
        c.left = left;
        c.right = right;
        c.topEdges = edges[0];
        c.bottomEdges = edges[1];
        c.leftEdges = edges[2];
        c.rightEdges = edges[3];
        return c;
    };
    int single[4] = {1, 1, 1, 1}, doubled[4] = {2, 2, 2, 2}, topOnly[4] = {2, 1, 1, 1}, bottomOnly[4] = {1, 2, 1, 1};
    const struct {
        const char* name;
        ConnectorCarcass c;
        const char* active;  // of "lLrRmsuc"
    } cases[] = {
        {"full, one edge each", carcass(true, true, true, true, single), "lLrR"},
        {"full, two edges each", carcass(true, true, true, true, doubled), "lLrRmsuc"},
        {"two top edges", carcass(true, true, true, true, topOnly), "lLrRu"},
        {"two bottom edges", carcass(true, true, true, true, bottomOnly), "lLrRc"},
        {"open top", carcass(false, true, true, true, doubled), "LRmsc"},
        {"no bottom", carcass(true, false, true, true, doubled), "lrmsu"},
        {"no left side", carcass(true, true, false, true, doubled), "rRsuc"},
        {"no right side", carcass(true, true, true, false, doubled), "lLmuc"},
    };
    for (const auto& c : cases) {
        std::string active;
        for (char position : std::string("lLrRmsucx"))
            if (IsConnectorPositionActive(position, c.c))
                active += position;
        EXPECT_EQ(c.active, active) << c.name;
    }
}

TEST(ConnectorPositionsTest, PositionsFollowTheirBoardsAndTheFirstStretcherClearsTheTopCorners)
{
    ConnectorCarcass open;
    open.topClosed = false;
    EXPECT_FALSE(IsConnectorPositionActive('l', open)) << "no top board, no stretchers";
    EXPECT_FALSE(IsConnectorPositionActive('r', open));
    EXPECT_TRUE(IsConnectorPositionActive('L', open));
    ConnectorCarcass bent;
    bent.leftEdges = 2;
    EXPECT_TRUE(IsConnectorPositionActive('m', bent)) << "two left-side edges of code 3";
    EXPECT_FALSE(IsConnectorPositionActive('s', bent));
    bent.left = false;
    EXPECT_FALSE(IsConnectorPositionActive('m', bent));
    EXPECT_FALSE(IsConnectorPositionActive('x', bent));
    // Old, new and the other stretcher's state.
    const struct {
        int oldState, newState, other;
        bool clears;
    } toggles[] = {{0, 1, 0, true}, {2, 0, 0, true}, {1, 2, 0, false}, {0, 1, 1, false}, {1, 0, 2, false}};
    for (const auto& t : toggles)
        EXPECT_EQ(t.clears, StretcherToggleClearsTopCorners(t.oldState, t.newState, t.other))
            << t.oldState << t.newState << t.other;
    // A 19 board over a 16 side: 'B' houses in the side and enters the board, 'S' the other way round.
    const struct {
        char joint;
        double housing, entry, distance;
    } joints[] = {{'B', 16, 19, 8}, {'S', 19, 16, 9.5}, {'G', -19, -16, 9.5}};
    for (const auto& j : joints) {
        EXPECT_EQ(j.housing, ConnectorHousingThickness(j.joint, 19, 16)) << j.joint;
        EXPECT_EQ(j.entry, ConnectorEntryThickness(j.joint, 19, 16)) << j.joint;
        if (j.joint != 'G') {
            EXPECT_EQ(j.distance, DefaultCornerDistance(j.joint, 19, 16)) << j.joint;
        }
    }
}

TEST_F(InsidePagesTest, ConnectorValuesGoThroughAPresetAndBackIntoAUnit)
{
    CabinetUnit unit(false);
    unit.SetConnectorDistanceTopLeft(8);
    unit.SetConnectorDistanceBottomRightSideThrough(9.5);
    unit.SetConnectorDistanceTopRightMitre(7);
    unit.SetConnectorDistanceBottomIntra(12);
    unit.GetInteriorModel()->GetRecord()->SetConnectorPositionRT('o');
    ConnectorValues values;
    values.LoadFromUnit(unit);
    const fs::path file = fTemplates.path() / "Case.txt";
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(NativePath::FromNative(file.string())));
        values.Write(writer);
    }
    LWFileReader reader;
    ASSERT_EQ(0, reader.Open(NativePath::FromNative(file.string())));
    ConnectorValues read;
    read.Read(reader);
    CabinetUnit other(false);
    read.StoreToUnit(other);
    EXPECT_EQ(8.0, other.GetConnectorDistanceTopLeft());
    EXPECT_EQ(9.5, other.GetConnectorDistanceBottomRightSideThrough());
    EXPECT_EQ(7.0, other.GetConnectorDistanceTopRightMitre());
    EXPECT_EQ(12.0, other.GetConnectorDistanceBottomIntra());
    EXPECT_EQ('o', other.GetInteriorModel()->GetRecord()->GetConnectorPositionRT());
    // Keys the preset lacks keep the values.
    WriteFileBytes(file, "VerbinderAbstandTL:5\r\n");
    LWFileReader partial;
    ASSERT_EQ(0, partial.Open(NativePath::FromNative(file.string())));
    read.Read(partial);
    EXPECT_EQ(5.0, read.board[0]);
    EXPECT_EQ(12.0, read.intermediate[3]);
    EXPECT_EQ('o', read.faces[1]);
}

// Each of the sixteen distances with a value of its own, through a preset into another unit: none is
// lost or taken for another.
TEST_F(InsidePagesTest, EveryConnectorDistanceKeepsItsOwnValueThroughAPreset)
{
#define LW_DISTANCE(name)                                                                                      \
    {#name, [](CabinetUnit& u, double v) { u.SetConnectorDistance##name(v); },                                 \
     [](CabinetUnit& u) { return u.GetConnectorDistance##name(); }}
    const struct {
        const char* name;
        void (*set)(CabinetUnit&, double);
        double (*get)(CabinetUnit&);
    } distances[] = {
        LW_DISTANCE(TopLeft),           LW_DISTANCE(BottomLeft),           LW_DISTANCE(TopRight),
        LW_DISTANCE(BottomRight),       LW_DISTANCE(TopLeftSideThrough),   LW_DISTANCE(BottomLeftSideThrough),
        LW_DISTANCE(TopRightSideThrough), LW_DISTANCE(BottomRightSideThrough), LW_DISTANCE(TopLeftMitre),
        LW_DISTANCE(BottomLeftMitre),   LW_DISTANCE(TopRightMitre),        LW_DISTANCE(BottomRightMitre),
        LW_DISTANCE(LeftIntra),         LW_DISTANCE(RightIntra),           LW_DISTANCE(TopIntra),
        LW_DISTANCE(BottomIntra),
    };
#undef LW_DISTANCE
    CabinetUnit unit(false);
    for (size_t i = 0; i < std::size(distances); ++i)
        distances[i].set(unit, 1.5 + double(i));
    ConnectorValues values;
    values.LoadFromUnit(unit);
    const fs::path file = fTemplates.path() / "All.txt";
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(NativePath::FromNative(file.string())));
        values.Write(writer);
    }
    LWFileReader reader;
    ASSERT_EQ(0, reader.Open(NativePath::FromNative(file.string())));
    ConnectorValues read;
    read.Read(reader);
    CabinetUnit other(false);
    read.StoreToUnit(other);
    for (size_t i = 0; i < std::size(distances); ++i)
        EXPECT_EQ(1.5 + double(i), distances[i].get(other)) << distances[i].name;
}

// Every control of the connectors page explains itself in the help line, each kind of control with its
// own text: the position buttons, the labels of what is assigned, the copy buttons, the distances and
// the face pictures.
TEST_F(ConnectorsTest, EachControlShowsTheHelpTextOfItsKind)
{
    constexpr int kHelpLine = 8999;
    const char* const button = "Click to select connectors for the case.";
    const char* const label = "Shows the currently assigned connectors and bolts.";
    const char* const copy = "Click to copy the last used settings to this position.";
    const char* const distance = "Specifies the fitting distance from surface.";
    const char* const face = "Click here to change the fitting position.";
    const struct {
        std::vector<int> controls;
        const char* help;
    } kinds[] = {
        {{6859, 6858, 6857, 6861, 6862, 6863, 6860, 6856}, button},
        {{10877, 10875, 10881, 10879, 10876, 10880, 10882, 10874}, label},
        {{7321, 7324, 7334, 7336, 7322, 7325, 7335, 7337, 7320, 7333, 7330, 7339}, copy},
        {{9457, 9462, 9455, 9459, 9456, 9460, 9454, 9458, 9466, 9469, 9464, 9467}, distance},
        {{7915, 7916, 7919, 7920, 7926, 7927, 7922, 7923, 7917, 7924, 7928, 7913}, face},
    };
    // Corners of each joint kind, each showing the copy button and the distance of its kind.
    for (const char* corners : {"BBBB", "SSSS", "GGGG"}) {
        SCOPED_TRACE(corners);
        CabinetUnit unit(false);
        SetCorners(unit, corners);
        ASSERT_FALSE(RunConnectors(unit, nullptr, false, [&](Session& s, ConnectorsPage&, InsideTestDialog& d) {
            d.SetHelpTextItem(kHelpLine, -1);
            std::string shown;  // per kind, how many of its controls the page shows
            for (const auto& kind : kinds) {
                int hovered = 0;
                for (int id : kind.controls) {
                    if (!s.visible(id))
                        continue;
                    ++hovered;
                    s.hover(id);
                    EXPECT_EQ(kind.help, s.text(kHelpLine).bytes()) << id;
                }
                shown += std::to_string(hovered) + " ";
            }
            EXPECT_EQ(shown, "4 4 4 4 8 ");
            s.cancel();
        }));
    }
}

}  // namespace
