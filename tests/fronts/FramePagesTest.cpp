// The Frame pages of the door, drawer and blind-front dialogs driven as a user drives them: the classic
// radios, the type pictures, the muntin and panel fields, the mitred outer profile and the preset popups.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "FrontTreeFixture.h"
#include "core/files/FolderFiles.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "geometry/Extended2DPoly.h"
#include "materials/MaterialTableRows.h"
#include "model/unit/MaterialManager.h"
#include "model/materials/MaterialTemplate.h"
#include "ui/Driver.h"
#include "ui/TGSDialog.h"
#include "ui/UserInterface.h"
#include "unitdialogs/frontpanels/BlindFrontDialog.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"
#include "unitdialogs/frontpanels/FrameTabPage.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"

namespace {

using namespace frametab;

class FramePagesTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        PrepareFramePages();
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, 600, 720, 560);
        unit->SetFrontCode(TXString("V mm rm [1 'a'] 300 (T ba 3 NDP 2 ) : RW [2 'b'] 300 (T ba 3 NDP 2 )"), false);
        Extended2DPoly copy = outline;
        EXPECT_TRUE(Model()->LayoutFront(unit.get(), &copy, 0));
        node = Model()->GetRootNode()->GetFirstChild();
        ASSERT_NE(nullptr, node);
        FrontElement& d = node->GetDoor();
        d.SetState(1);
        d.SetTypeCode('a');
        d.SetHingeSide('l');
        d.SetOpeningAngle1(90);
    }
    void TearDown() override
    {
        env().modifierKeys.shift = false;
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        fUi.reset();
        FrontTreeFixture::TearDown();
    }
    // A classic frame of the given type on the element, 60 wide, 22 thick, with a panel.
    static void MakeClassic(FrontElement& e, char type)
    {
        e.SetKind(1);
        e.SetFrameType(type);
        e.SetFrameFlagA(true);
        e.SetFrameFlagB(true);
        e.SetFrameValueA(60);
        e.SetFrameValueB(60);
        e.SetFrameThickness(22);
        e.SetHasFilling(true);
    }
    // The node's door, or its blind front in place of the door.
    FrontElement& Front(bool blind)
    {
        if (!blind)
            return node->GetDoor();
        node->GetDoor().SetState(0);
        FrontElement& e = node->GetBlindFront();
        e.SetState(1);
        e.SetSecondCode(0);
        return e;
    }
    // Runs the door dialog on its Frame page; tick: the door-count picture is clicked first, which frames
    // a plain door.
    // toFramePage false: the frame page's tab is disabled (an unframed door), a user cannot open it.
    int RunDoor(const std::function<void(ui::Session&)>& drive, bool tick = false, bool toFramePage = true)
    {
        fUi->driver().expect("OneDoorDialogNew", [&](ui::Session& s) {
            if (tick)
                s.pointAt(7500, 5, 5);
            if (toFramePage)
                s.tab(OneDoorDialogNew::kTabs, OneDoorDialogNew::kPageFrame);
            drive(s);
        });
        Extended2DPoly copy = outline;
        OneDoorDialogNew dialog(nullptr, nullptr, &copy, node, unit.get());
        return int(dialog.DoModal());
    }
    int RunBlindFront(const std::function<void(ui::Session&)>& drive)
    {
        fUi->driver().expect("BlindFrontDialog", [&](ui::Session& s) {
            s.tab(BlindFrontDialog::kTabs, BlindFrontDialog::kPageFrame);
            drive(s);
        });
        Extended2DPoly copy = outline;
        BlindFrontDialog dialog(nullptr, nullptr, &copy, node, unit.get());
        return int(dialog.DoModal());
    }
    int RunDrawer(const std::function<void(ui::Session&)>& drive)
    {
        fUi->driver().expect("CDrawerDialog", [&](ui::Session& s) {
            s.tab(CDrawerDialog::kTabs, CDrawerDialog::kPageFrame);
            drive(s);
        });
        CDrawerDialog dialog(nullptr, nullptr, unit.get(), node);
        return int(dialog.DoModal());
    }
    // The bitmaps the page paints now.
    static std::string Painted(ui::Session& s)
    {
        std::string drawn;
        for (const ui::DrawOp& op : s.paint())
            drawn += std::string(op.text.c_str()) + "\n";
        return drawn;
    }
    static bool Paints(ui::Session& s, int bitmap)
    {
        return Painted(s).find("bitmap:" + std::to_string(bitmap) + " ") != std::string::npos;
    }
    static bool Shows(ui::Session& s, std::initializer_list<int> ids)
    {
        for (int id : ids)
            if (!s.visible(id))
                return false;
        return true;
    }
    static bool Hides(ui::Session& s, std::initializer_list<int> ids)
    {
        for (int id : ids)
            if (s.visible(id))
                return false;
        return true;
    }

    Extended2DPoly outline;
    std::unique_ptr<ui::UserInterface> fUi;
    FrontNode* node = nullptr;
};

TEST(FramePagePictures, LargePicturesPieceIconsAndTheLayouts)
{
    const FrameTabLayout& door = FrameTabLayoutOf(FrameTabFront::kDoor);
    const FrameTabLayout& drawer = FrameTabLayoutOf(FrameTabFront::kDrawer);
    FrameTabValues both, railsOnly, stilesOnly;
    railsOnly.stileFlag = 0;
    stilesOnly.railFlag = 0;
    const struct {
        const FrameTabLayout& layout;
        bool classic;
        const FrameTabValues& values;
        int h, v;
    } pictures[] = {
        {door, false, railsOnly, 1974, 1975},  {door, true, both, 2485, 2487},   {door, true, railsOnly, 2486, 2487},
        {door, true, stilesOnly, 2485, 2488},  {drawer, true, railsOnly, 2490, 2491},
        {drawer, true, stilesOnly, 2489, 2492}, {drawer, false, both, 2332, 2333},
    };
    for (const auto& c : pictures) {
        EXPECT_EQ(c.h, HPictureOf(c.layout, c.classic, c.values)) << c.h;
        EXPECT_EQ(c.v, VPictureOf(c.layout, c.classic, c.values)) << c.v;
    }
    const struct {
        const FrameTabLayout& layout;
        char type;
        bool railsOnly, stilesOnly;
        int stile, rail, bracket;
    } icons[] = {
        {door, 'G', false, false, 20076, 20075, 20080}, {door, 'H', true, false, 0, 20073, 20081},
        {door, 'H', false, false, 20077, 20072, 20080}, {door, 'V', false, true, 20074, 0, 20082},
        {drawer, 'H', true, false, 0, 20087, 20081},     {drawer, 'V', false, false, 20090, 20089, 20080},
    };
    for (const auto& c : icons) {
        const FrameTabPieceIcons got = PieceIconsOf(c.layout, c.type, c.railsOnly, c.stilesOnly);
        EXPECT_EQ(c.stile, got.stile) << c.type;
        EXPECT_EQ(c.rail, got.rail) << c.type;
        EXPECT_EQ(c.bracket, got.bracket) << c.type;
    }
    const FrameTabLayout& blind = FrameTabLayoutOf(FrameTabFront::kBlindFront);
    EXPECT_EQ(67, blind.popupGroups[2]) << "the blind front's center stiles";
    EXPECT_EQ(69, door.popupGroups[2]);
    EXPECT_EQ(8227, blind.vHotSpot) << "the whole large V picture";
    EXPECT_EQ(8225, door.vHotSpot);
}

TEST_F(FramePagesTest, AnUnframedDoorShowsTheModernHalfAndShiftShowsBothRadios)
{
    node->GetDoor().SetKind(0);
    node->GetDoor().SetFrameType(0);
    // Shift held while the page loads: both radios, neither checked (the page of an unframed door is not
    // reachable, so its controls are asked directly).
    env().modifierKeys.shift = true;
    EXPECT_EQ(1, RunDoor([&](ui::Session& s) {
        for (int radio : {10146, 10166}) {
            EXPECT_TRUE(s.control(radio)->visible) << radio;
            EXPECT_EQ(0, s.control(radio)->check) << radio;
        }
        EXPECT_TRUE(s.control(10147)->visible) << "the modern half";
        s.ok();
    }, false, false));
    EXPECT_EQ(0, node->Door().GetFrameType()) << "no kind picked: the frame page writes nothing";
    env().modifierKeys.shift = false;
    node->GetDoor().SetKind(0);
    EXPECT_EQ(1, RunDoor(
                     [&](ui::Session& s) {
                         EXPECT_EQ(1, s.checked(kTypeG)) << "an unset type shows as mitred";
                         EXPECT_TRUE(Hides(s, {10146, 10166}));
                         EXPECT_EQ(1, s.checked(10166));
                         EXPECT_TRUE(Shows(s, {10147, 10091, 8611}));
                         EXPECT_TRUE(Hides(s, {kStileWidth, kFrameThickness, kPanelOn, kFramePresetPopup}));
                         s.ok();
                     },
                     true));
    EXPECT_EQ(2, node->Door().GetKind()) << "ticking the frame box gives a modern frame";
}

// The large H picture switches a classic H frame between rails and stiles and rails only; the V picture
// with H checked turns to a V frame with its rails; the G picture gives both members.
// A framed door whose dialog is OK'd without its Frame page opened keeps its frame: the page shows the
// door's values when the dialog opens, so that the OK reads them back and not its empty fields.
TEST_F(FramePagesTest, AnOkWithoutTheFramePageKeepsTheFrame)
{
    FrontElement& door = node->GetDoor();
    MakeClassic(door, 'H');
    door.SetThickness(16);
    door.SetFrameValueE(6);
    door.SetFrameValueF(10);
    EXPECT_EQ(ui::IDOK, RunDoor([](ui::Session& s) { s.ok(); }, false, false));
    EXPECT_EQ(1, door.GetKind());
    EXPECT_EQ('H', char(door.GetFrameType()));
    EXPECT_EQ(60.0, door.GetFrameValueA());
    EXPECT_EQ(60.0, door.GetFrameValueB());
    EXPECT_EQ(22.0, door.GetFrameThickness());
    EXPECT_EQ(16.0, door.GetThickness());
    EXPECT_EQ(6.0, door.GetFrameValueE());
    EXPECT_EQ(10.0, door.GetFrameValueF());
    EXPECT_TRUE(door.HasFilling());
}

TEST_F(FramePagesTest, TypePicturesOfAClassicDoorSetTheTypeAndItsMembers)
{
    MakeClassic(node->GetDoor(), 'H');
    EXPECT_EQ(1, RunDoor([&](ui::Session& s) {
        EXPECT_TRUE(Shows(s, {10146, 10166})) << "a classic frame shows the radios";
        EXPECT_EQ(1, s.checked(10146));
        EXPECT_TRUE(Shows(s, {kStileWidth, kStileButton, kStilePopup, kRailWidth, kFrameThickness}));
        EXPECT_FALSE(s.visible(10147)) << "the modern half hides";
        s.hover(kFrameThickness);
        EXPECT_EQ(TXString("Thickness of frame piece."), s.text(OneDoorDialogNew::kHelpField));
        s.pointAt(8194, 5, 5);
        EXPECT_TRUE(Hides(s, {kStileWidth, kStileButton, kStilePopup})) << "rails only";
        for (int bitmap : {2486, 20073, 20081})
            EXPECT_TRUE(Paints(s, bitmap)) << bitmap;
        EXPECT_FALSE(Paints(s, 2485));
        EXPECT_TRUE(Shows(s, {kRailWidth, kRailButton}));
        s.pointAt(8194, 5, 5);
        EXPECT_TRUE(s.visible(kStileWidth)) << "a second click brings the stiles back";
        s.pointAt(8194, 5, 5);
        s.ok();
    }));
    EXPECT_EQ('H', node->Door().GetFrameType());
    EXPECT_FALSE(node->Door().GetFrameFlagB()) << "stile flag";
    EXPECT_TRUE(node->Door().GetFrameFlagA()) << "rail flag";
    EXPECT_EQ(1, node->Door().GetKind());

    EXPECT_EQ(1, RunDoor([&](ui::Session& s) {
        EXPECT_EQ(1, s.checked(kTypeH));
        s.pointAt(8225, 5, 5);
        EXPECT_EQ(1, s.checked(kTypeV));
        EXPECT_TRUE(Shows(s, {kStileWidth, kRailWidth}));
        s.ok();
    }));
    EXPECT_EQ('V', node->Door().GetFrameType());
    EXPECT_TRUE(node->Door().GetFrameFlagA() && node->Door().GetFrameFlagB());

    node->GetDoor().SetFrameFlagA(false);
    EXPECT_EQ(1, RunDoor([&](ui::Session& s) {
        EXPECT_FALSE(s.visible(kRailWidth)) << "stiles only";
        s.pointAt(8199, 5, 5);
        EXPECT_EQ(1, s.checked(kTypeG));
        s.ok();
    }));
    EXPECT_EQ('G', node->Door().GetFrameType());
    EXPECT_TRUE(node->Door().GetFrameFlagA() && node->Door().GetFrameFlagB());
}

// Muntins take the places of the two profile heights; without a panel the panel and muntin fields are
// disabled, and the flag is stored all the same.
TEST_F(FramePagesTest, MuntinsReplaceTheProfileHeightsAndNoPanelDisablesItsFields)
{
    MakeClassic(node->GetDoor(), 'V');
    EXPECT_EQ(1, RunDoor([&](ui::Session& s) {
        EXPECT_TRUE(Shows(s, {kProfileHeight1, kProfileHeight2, kProfileOffset, kProfileWidth}));
        EXPECT_TRUE(Hides(s, {kMuntinWidth, kMuntinThickness}));
        EXPECT_TRUE(Paints(s, 1977));
        s.click(kMuntinsOn);
        EXPECT_TRUE(Paints(s, 1976));
        EXPECT_TRUE(Shows(s, {kMuntinWidth, kMuntinThickness, kMuntinButton}));
        EXPECT_TRUE(Hides(s, {kProfileHeight1, kProfileHeight2, kProfileOffset, kProfileWidth}));
        EXPECT_TRUE(s.enabled(kHorizontalMuntins));
        s.set(kHorizontalMuntins, "2");
        s.click(kPanelOn);
        for (int id : {kFillPresetPopup, kMuntinsOn, kGrooveDepth, kMuntinWidth, kPanelThickness, kPanelOffset,
                       kHorizontalMuntins, kMuntinThickness})
            EXPECT_FALSE(s.enabled(id)) << id;
        EXPECT_TRUE(s.enabled(kStileWidth));
        s.ok();
    }));
    const FrontElement& e = node->Door();
    EXPECT_FALSE(e.HasFilling());
    EXPECT_TRUE(e.HasBars());
    EXPECT_EQ(2, e.GetHorizontalBarCount());
}

// A front mitred with the unit shows outer profile width 0 and the frame thickness as its height.
TEST_F(FramePagesTest, AMitredDoorAndBlindFrontFollowTheFrameThickness)
{
    for (bool blind : {false, true}) {
        SCOPED_TRACE(blind ? "blind front" : "door");
        FrontElement& e = Front(blind);
        MakeClassic(e, 'G');
        e.SetTypeCode('g');
        e.SetPanelValue(3, 7);
        auto drive = [&](ui::Session& s) {
            EXPECT_EQ(TGSDialog::FormatLength(0), s.text(kOuterWidth));
            EXPECT_EQ(TGSDialog::FormatLength(22), s.text(kOuterHeight));
            EXPECT_FALSE(s.enabled(kOuterHeight));
            s.set(kFrameThickness, "19");
            EXPECT_EQ(TGSDialog::FormatLength(19), s.text(kOuterHeight));
            s.ok();
        };
        EXPECT_EQ(1, blind ? RunBlindFront(drive) : RunDoor(drive));
        EXPECT_EQ(0, e.GetPanelValue(3)) << "outer profile width";
        EXPECT_EQ(19, e.GetPanelValue(1)) << "outer profile height";
        EXPECT_EQ(19, e.GetFrameThickness());
    }
}

// The blind front's V picture takes clicks anywhere on its large place, the door's only on the small one;
// the blind front's center stiles take their own group.
TEST_F(FramePagesTest, TheBlindFrontsVPictureReactsOnItsWholePlace)
{
    for (bool blind : {false, true}) {
        SCOPED_TRACE(blind ? "blind front" : "door");
        FrontElement& e = Front(blind);
        MakeClassic(e, 'H');
        auto drive = [&](ui::Session& s) {
            // The modern frame's center-stile popup lists the front's own group.
            EXPECT_EQ(TXString(blind ? "Blind front style" : "Door style"), s.control(8614)->entries.at(0).text);
            s.pointAt(8227, 1, 1);
            EXPECT_EQ(blind ? 1 : 0, s.checked(kTypeV));
            s.ok();
        };
        EXPECT_EQ(1, blind ? RunBlindFront(drive) : RunDoor(drive));
        EXPECT_EQ(blind ? 'V' : 'H', e.GetFrameType());
    }
}

// The drawer page has its own pictures: its large H picture drops the stiles of a classic drawer front.
TEST_F(FramePagesTest, TheDrawersLargeHPictureDropsItsStiles)
{
    node->GetDoor().SetState(0);
    GiveRunner(*node);
    FrontElement& e = node->GetDrawer();
    e.SetState(1);
    e.SetTypeCode('a');
    MakeClassic(e, 'H');
    EXPECT_EQ(1, RunDrawer([&](ui::Session& s) {
        EXPECT_TRUE(Shows(s, {10145, 10165, kStileWidth}));
        s.hover(kMuntinsOn);
        EXPECT_EQ(TXString("Activates the muntins."), s.text(CDrawerDialog::kHelpField)) << "the drawer's own text";
        s.pointAt(7695, 5, 5);
        EXPECT_FALSE(s.visible(kStileWidth));
        s.ok();
    }));
    EXPECT_EQ(1, e.GetKind());
    EXPECT_FALSE(e.GetFrameFlagB());
    EXPECT_TRUE(e.GetFrameFlagA());
}

// A missing preset folder is reported when the popups fill; they keep their fixed entries and the page
// works on. A profile chosen in the popup shows on the page.
TEST_F(FramePagesTest, PresetPopupsReportAMissingFolderAndLoadAProfile)
{
    std::filesystem::remove_all(Resources() / "Favorites" / "FrameProfile");
    WriteFileBytes(Resources() / "Favorites" / "FillProfile" / "Deep.txt",
                   "RahmenNuttiefeFill:12\r\nFillProfilWidth:25\r\n");
    MakeClassic(node->GetDoor(), 'V');
    alerts().ClearRecords();
    EXPECT_EQ(1, RunDoor([&](ui::Session& s) {
        const auto& fill = s.control(kFillPresetPopup)->entries;
        ASSERT_GT(fill.size(), 1u);
        EXPECT_EQ(TXString("Deep"), fill[1].text);
        EXPECT_EQ(fill.size() - 1, s.control(kFramePresetPopup)->entries.size()) << "only the fixed entries";
        s.select(kFillPresetPopup, "Deep");
        EXPECT_EQ(TXString("12"), s.text(kGrooveDepth));
        s.ok();
    }));
    int shown = 0;
    for (const AlertRecord& alert : alerts().Records())
        shown += alert.text.bytes().find("A folder inside the resources could not be found:") == 0 &&
                 alert.text.bytes().find("FrameProfile") != std::string::npos;
    EXPECT_EQ(1, shown);
    EXPECT_TRUE(std::filesystem::is_directory(Resources() / "Favorites" / "FrameProfile")) << "made for saving";
    EXPECT_EQ(12, node->Door().GetFrameValueF());
    EXPECT_EQ(25, node->Door().GetPanelValue(7));
}

// A frame profile chosen on the door page keeps what was typed where the profile has no key; the drawer
// page applies the profile to the values it loaded, so what was typed goes.
TEST_F(FramePagesTest, AFrameProfileTakesTypedValuesOnTheDoorButNotOnTheDrawer)
{
    WriteFileBytes(Resources() / "Favorites" / "FrameProfile" / "Partial.txt", "RahmenTyp:V\r\n");
    for (bool drawer : {false, true}) {
        SCOPED_TRACE(drawer ? "drawer" : "door");
        FrontElement& e = drawer ? node->GetDrawer() : node->GetDoor();
        if (drawer) {
            node->GetDoor().SetState(0);
            e.SetState(1);
            e.SetTypeCode('a');
            GiveRunner(*node);
        }
        MakeClassic(e, 'H');
        auto drive = [&](ui::Session& s) {
            s.set(kStileWidth, "77");
            s.select(kFramePresetPopup, "Partial");
            EXPECT_EQ(1, s.checked(kTypeV));
            EXPECT_EQ(TGSDialog::FormatLength(drawer ? 60 : 77), s.text(kStileWidth));
            s.ok();
        };
        EXPECT_EQ(1, drawer ? RunDrawer(drive) : RunDoor(drive));
        EXPECT_EQ(drawer ? 60 : 77, e.GetFrameValueA());
    }
}

// The sample catalogue's boards, for the frame thickness check.
class FramePagesBoardsTest : public FramePagesTest {
protected:
    void SetUp() override
    {
        FramePagesTest::SetUp();
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        env().programFolder = (SourceDir() / "data").string() + "/";
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        ResetSQLTableClasses();
        RegisterMaterialTableClasses();
        SQLiteDB::Instance();
    }
    void TearDown() override
    {
        FramePagesTest::TearDown();
        ResetSQLTableClasses();
    }
};

// A frame thickness the stile group's board does not come in shows the warning of the classic frame, and
// only then does the warning take a click.
TEST_F(FramePagesBoardsTest, AFrameThicknessWithoutBoardShowsTheWarning)
{
    unit->GetMaterialManager()->GetEntry(33)->SetArticleNo("SP-W19");
    MakeClassic(node->GetDoor(), 'V');
    node->GetDoor().SetFrameThickness(19);
    EXPECT_EQ(1, RunDoor([&](ui::Session& s) {
        EXPECT_FALSE(Paints(s, 2438)) << "19 is the board's thickness";
        s.pointAt(kFrameWarning, 2, 2);
        s.set(kFrameThickness, "23");
        EXPECT_TRUE(Paints(s, 2438));
        // A click on the warning offers the board-thickness dialog.
        fUi->driver().expect("#11153", [](ui::Session& board) { board.cancel(); });
        s.pointAt(kFrameWarning, 2, 2);
        s.ok();
    }));
}

// The frame thickness goes to the unit's material set only when it changed, and only for a framed door.
TEST_F(FramePagesBoardsTest, TheMaterialSetFollowsAChangedFrameThicknessOfAFramedDoor)
{
    const struct {
        const char* typed;
        bool unframe;
        const char* article;
    } cases[] = {
        {"16", false, "SP-W16"},
        {"19", false, "SP-W25"},  // as stored: no update, the set keeps its board
        {"16", true, "SP-W25"},   // the door made plain again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        MaterialTemplate* entry = unit->GetMaterialManager()->GetEntry(33);
        entry->SetArticleNo("SP-W25");
        MakeClassic(node->GetDoor(), 'V');
        node->GetDoor().SetFrameThickness(19);
        EXPECT_EQ(1, RunDoor([&](ui::Session& s) {
            s.set(kFrameThickness, c.typed);
            if (c.unframe) {
                s.tab(OneDoorDialogNew::kTabs, OneDoorDialogNew::kPageDoor);
                s.pointAt(7500, 5, 5);
            }
            s.ok();
        }));
        EXPECT_EQ(std::string(c.article), std::string(entry->GetArticleNo()));
    }
}

}  // namespace
