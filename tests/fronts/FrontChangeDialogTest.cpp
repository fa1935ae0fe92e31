// Change Front... and its group dialogs, run as a user runs them: which groups the check boxes choose,
// what each group dialog reads from the template front and writes back on OK, and the favourites.

#include <gtest/gtest.h>

#include "ItemLayout.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "FrontTreeFixture.h"
#include "cabinet/object/FrontChangeSettings.h"
#include "fronts/division/FrontElement.h"
#include "fronts/builders/HandleDefinition.h"
#include "host/document/HostDrawing.h"
#include "ui/Driver.h"
#include "ui/UserInterface.h"
#include "unitdialogs/exchange/FrontChangeDlgNew.h"
#include "unitdialogs/exchange/FrontExchangeDialogs.h"

namespace {

using D = FrontChangeDlgNew;
using Kind = FrontenTauschArtDialog;
using Gap = FrontenTauschLuftDialog;
using Opening = FrontenTauschOpenDialog;
using Handle = FrontenTauschGriffDialog;
using Board = FrontenTauschPlatteDialog;
using Frame = FrontenTauschRahmenDialog;

class FrontChangeDialogTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        WriteFileBytes(Resources() / "Favorites" / "Doors" / "Framed.txt",
                       "AnzahlTueren:1\r\nTuerenTyp:3\r\nRahmen:1\r\nRahmenTyp:V\r\nLinks:4\r\nGriffe:1\r\n"
                       "GriffName:Knob-25\r\n");
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
    }
    void TearDown() override
    {
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        fUi.reset();
        FrontTreeFixture::TearDown();
    }
    ui::Driver& Driver() { return fUi->driver(); }
    // Runs the dialog on a template with the callback's actions; answers whether it ended with OK.
    template <class Dialog>
    bool Run(Dialog& dialog, const char* name, const std::function<void(ui::Session&)>& act)
    {
        Driver().expect(name, act);
        return dialog.DoModal() == ui::IDOK;
    }
    bool RunChange(D& dialog, const std::function<void(ui::Session&)>& act) { return Run(dialog, "FrontChangeDlgNew", act); }

    std::unique_ptr<ui::UserInterface> fUi;
};

TEST_F(FrontChangeDialogTest, TheBoxesChooseTheGroupsAndBoardAndFrameExcludeEachOther)
{
    D dialog(nullptr, nullptr, nullptr, nullptr);
    // The modern frame's sections, which its dialog's OK asks for.
    dialog.GetTemplateElement()->SetStileName("Stile 70");
    EXPECT_TRUE(RunChange(dialog, [&](ui::Session& s) {
        EXPECT_EQ("Change Front...", s.title().bytes());
        EXPECT_EQ(1, s.checked(D::kAllFronts));
        EXPECT_FALSE(s.enabled(ui::IDOK)) << "no group chosen";
        for (int button : {D::kBoardButton, D::kFrameButton, D::kGapButton, D::kOpeningButton, D::kHandleButton,
                           D::kKindButton})
            EXPECT_FALSE(s.enabled(button)) << button;
        s.check(D::kBoardCheck, 1);
        EXPECT_TRUE(s.enabled(ui::IDOK));
        EXPECT_TRUE(s.enabled(D::kBoardButton));
        s.check(D::kFrameCheck, 1);
        EXPECT_EQ(0, s.checked(D::kBoardCheck));
        EXPECT_FALSE(s.enabled(D::kBoardButton));
        s.check(D::kBoardCheck, 1);
        EXPECT_EQ(0, s.checked(D::kFrameCheck));
        // The frame is changed in its dialog, but only the gaps are chosen.
        s.check(D::kBoardCheck, 0);
        s.check(D::kFrameCheck, 1);
        Driver().expect("FrontenTauschRahmenDialog", [](ui::Session& f) { f.ok(); });
        s.click(D::kFrameButton);
        s.check(D::kFrameCheck, 0);
        s.check(D::kGapCheck, 1);
        s.click(D::kDoorFronts);
        s.ok();
    }));
    FrontChangeSettings settings;
    dialog.FillSettings(settings);
    EXPECT_TRUE(settings.changeGaps);
    EXPECT_FALSE(settings.changeFrame || settings.changeBoard || settings.changeKind || settings.changeHandle ||
                 settings.changeOpening);
    EXPECT_TRUE(settings.applyToDoors);
    EXPECT_FALSE(settings.applyToDrawers || settings.applyToBlindFronts);
    EXPECT_EQ(dialog.GetTemplateElement(), settings.templateElement);
    EXPECT_EQ(2, settings.templateElement->GetKind()) << "the frame stays in the template";
}

TEST_F(FrontChangeDialogTest, KeepHandlePlacementStartsCheckedOnlyTheFirstTime)
{
    D dialog(nullptr, nullptr, nullptr, nullptr);
    RunChange(dialog, [&](ui::Session& s) {
        s.check(D::kHandleCheck, 1);
        Driver().expect("FrontenTauschGriffDialog", [](ui::Session& h) {
            EXPECT_EQ(1, h.checked(Handle::kKeepPlacement));
            h.ok();
        });
        s.click(D::kHandleButton);
        Driver().expect("FrontenTauschGriffDialog", [](ui::Session& h) {
            EXPECT_EQ(0, h.checked(Handle::kKeepPlacement));
            h.ok();
        });
        s.click(D::kHandleButton);
        s.ok();
    });
    EXPECT_FALSE(dialog.KeepHandlePlacement()) << "the value confirmed last";
}

TEST_F(FrontChangeDialogTest, AFavouriteFillsTheTemplateAndResetsTheKindChoice)
{
    D dialog(nullptr, nullptr, nullptr, nullptr);
    RunChange(dialog, [&](ui::Session& s) {
        s.click(D::kDrawerFronts);
        s.select(D::kFavorites, TXString("Framed"));
        EXPECT_EQ(1, s.checked(D::kAllFronts));
        EXPECT_EQ(0, s.checked(D::kDrawerFronts));
        EXPECT_EQ("Framed", s.text(D::kFavorites).bytes());
        s.select(D::kFavorites, TXString("'None'"));
        s.cancel();
    });
    const FrontElement& e = *dialog.GetTemplateElement();
    EXPECT_EQ(1, e.GetState());
    EXPECT_EQ('g', e.GetTypeCode());
    EXPECT_EQ(1, e.GetKind());
    EXPECT_EQ('V', e.GetFrameType());
    EXPECT_DOUBLE_EQ(4, e.GetGap(0));
    EXPECT_STREQ("Knob-25", e.GetHandleName());
    EXPECT_EQ(0, e.GetHandlePositionType(0, 0, false, false)) << "set-up puts handle 0 at position type 0";
    EXPECT_EQ("Framed", dialog.GetFavouriteName().bytes());
}

// A framed favourite's TuerenStaerke is its frame's: the template's panel takes the favourite's panel thickness
// (or its group's board), as a door given the favourite does; it took 22 and the Frame group cut a panel 22
// thick as its frame, from no board.
TEST_F(FrontChangeDialogTest, AFramedFavouritesPanelTakesItsOwnThickness)
{
    WriteFileBytes(Resources() / "Favorites" / "Doors" / "Classic 22.txt",
                   "AnzahlTueren:1\r\nRahmen:1\r\nRahmenFill:1\r\nRahmenBreite:60\r\nRahmenDicke:22\r\n"
                   "TuerenStaerke:22\r\nStaerkeFuellung::8\r\n");
    D dialog(nullptr, nullptr, nullptr, unit.get());
    RunChange(dialog, [&](ui::Session& s) {
        s.select(D::kFavorites, TXString("Classic 22"));
        s.cancel();
    });
    const FrontElement& e = *dialog.GetTemplateElement();
    EXPECT_EQ(1, e.GetKind());
    EXPECT_DOUBLE_EQ(22, e.GetFrameThickness());
    EXPECT_DOUBLE_EQ(8, e.GetThickness());
    EXPECT_DOUBLE_EQ(60, e.GetFrameValueB()) << "no rail width named: rails as wide as the stiles";
}

// The drawer opening comes from the opening dialog alone: a favourite read afterwards names none and keeps it.
TEST_F(FrontChangeDialogTest, TheDrawerOpeningConfirmedStaysThroughAFavourite)
{
    D dialog(nullptr, nullptr, nullptr, nullptr);
    RunChange(dialog, [&](ui::Session& s) {
        s.check(D::kOpeningCheck, 1);
        Driver().expect("FrontenTauschOpenDialog", [](ui::Session& o) {
            o.set(Opening::kDrawerOpening, TXString("350"));
            o.ok();
        });
        s.click(D::kOpeningButton);
        s.select(D::kFavorites, TXString("Framed"));
        s.ok();
    });
    FrontChangeSettings settings;
    dialog.FillSettings(settings);
    EXPECT_TRUE(settings.changeOpening);
    EXPECT_DOUBLE_EQ(350, settings.drawerOpening);
}

TEST_F(FrontChangeDialogTest, AFavouritesHandlePlacementIsKept)
{
    // Set-up starts handle 0 at position type 0; a favourite's "Placement" then sets it (top middle, 7),
    // so that a handle change without "Keep handle placement" takes the favourite's place.
    WriteFileBytes(Resources() / "Favorites" / "Doors" / "Top knob.txt",
                   "AnzahlTueren:1\r\nGriffe:1\r\nGriffName:Knob-25\r\nPlacement:7\r\n");
    D dialog(nullptr, nullptr, nullptr, nullptr);
    RunChange(dialog, [&](ui::Session& s) {
        EXPECT_EQ(0, dialog.GetTemplateElement()->GetHandlePositionType(0, 0, false, false));
        s.select(D::kFavorites, TXString("Top knob"));
        s.cancel();
    });
    EXPECT_EQ(7, dialog.GetTemplateElement()->GetHandlePositionType(0, 0, false, false));
}

// Every key of a door favourite reaches its own field of the template, each with a value of its own; the
// hinge side's number gives its letter and a door not open keeps the template's angle.
TEST_F(FrontChangeDialogTest, EachKeyOfAFavouriteFillsItsFieldOfTheTemplate)
{
    WriteFileBytes(Resources() / "Favorites" / "Doors" / "Every key.txt",
                   "AnzahlTueren:3\r\nTuerenTyp:1\r\nTuer1Offen:1\r\nOeffnungswinkel:75\r\nBeschlagseite:2\r\n"
                   "Links:1.5\r\nRechts:2.5\r\nOben:3.5\r\nUnten:4.5\r\nMitte:5.5\r\nTuerenStaerke:21\r\n"
                   "Rahmen:2\r\nRahmenTyp:G\r\nRahmenBreite:61\r\nRahmenDicke:23\r\nRahmenQuerBreite:62\r\n"
                   "RahmenZugabe:4\r\nRahmenFill:1\r\n"
                   "RahmenVersatzFill:6.5\r\nRahmenNuttiefeFill:9.5\r\nRahmenSteg:1\r\nRahmenStegDicke:17\r\n"
                   "RahmenStegBreite:41\r\nRahmenStegHoriz:2\r\nRahmenStegVert:3\r\n"
                   "FasenBreiteOU:11\r\nFasenHoeheOU:12\r\nFasenBreiteLR:13\r\nFasenHoeheLR:14\r\n"
                   "FasenBreiteU:15\r\nFasenHoeheU:16\r\nFasenBreiteR:17\r\nFasenHoeheR:18\r\nFasenCode:5\r\n"
                   "FillProfilVersatz:31\r\nFillProfilHeight1:32\r\nFillProfilHeight2:33\r\nFillProfilWidth:34\r\n"
                   "RahmenProfilWidthOut:35\r\nRahmenProfilHeightOut:36\r\nRahmenProfilWidthIn:37\r\n"
                   "RahmenProfilHeightIn:38\r\nGriffe:1\r\nGriffName:Bar-128\r\nDistanceX:42\r\n"
                   "DistanceY:43\r\nPlacement:7\r\nGriffAngle:90\r\n");
    for (const auto& [number, letter] : {std::pair{1, 'l'}, {3, 'o'}, {4, 'u'}, {9, 'l'}})
        WriteFileBytes(Resources() / "Favorites" / "Doors" / ("Hinged " + std::to_string(number) + ".txt"),
                       "AnzahlTueren:1\r\nBeschlagseite:" + std::to_string(number) + "\r\n");
    D dialog(nullptr, nullptr, nullptr, nullptr);
    const FrontElement& e = *dialog.GetTemplateElement();
    const double closedAngle = e.GetOpeningAngle2();
    RunChange(dialog, [&](ui::Session& s) {
        s.select(D::kFavorites, TXString("Every key"));
        const std::pair<const char*, double> fields[] = {
            {"door count", e.GetState()},
            {"type", e.GetTypeCode()},
            {"first leaf's angle", e.GetOpeningAngle1()},
            {"second leaf's angle", e.GetOpeningAngle2()},
            {"hinge side", e.GetHingeSide()},
            {"left gap", e.GetGap(0)},
            {"right gap", e.GetGap(1)},
            {"top gap", e.GetGap(2)},
            {"bottom gap", e.GetGap(3)},
            {"middle gap", e.GetGap(4)},
            {"thickness", e.GetThickness()},
            {"frame kind", e.GetKind()},
            {"joint", e.GetFrameType()},
            {"frame width", e.GetFrameValueA()},
            {"frame thickness", e.GetFrameThickness()},
            {"rail width", e.GetFrameValueB()},
            {"rail thickness", e.GetFrameValueC()},
            {"addition to length", e.GetFrameValueD()},
            {"filling", e.HasFilling()},
            {"filling offset", e.GetFrameValueE()},
            {"groove depth", e.GetFrameValueF()},
            {"bars", e.HasBars()},
            {"bar thickness", e.GetBarThickness()},
            {"bar width", e.GetBarWidth()},
            {"horizontal bars", e.GetHorizontalBarCount()},
            {"vertical bars", e.GetVerticalBarCount()},
            {"chamfer code", e.GetChamferCode()},
            {"handles", e.GetHandleCount()},
            {"handle x", e.GetHandleHorizontalOffset(0)},
            {"handle y", e.GetHandleVerticalOffset(0)},
            {"placement", e.GetHandlePositionType(0, 0, false, false)},
            {"handle angle", e.GetHandlePosition(0)},
        };
        const double wanted[] = {3,  double(FrontElement::DoorTypeLetter(1)), 75, closedAngle, 'r', 1.5, 2.5, 3.5,
                                 4.5, 5.5, 21, 2, 'G', 61, 23, 62, 23, 4, 1, 6.5, 9.5, 1, 17, 41, 2, 3, 5, 1, 42, 43, 7, 90};
        static_assert(std::size(wanted) == std::size(fields));
        for (size_t i = 0; i < std::size(fields); ++i)
            EXPECT_EQ(wanted[i], fields[i].second) << fields[i].first;
        // The profile's values in the element's order A to H.
        const double profile[8] = {38, 36, 37, 35, 31, 32, 33, 34};
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(11 + i, e.GetFrontChamfer(i)) << "chamfer " << i;
            EXPECT_EQ(profile[i], e.GetPanelValue(i)) << "profile " << i;
        }
        EXPECT_STREQ("Bar-128", e.GetHandleName());
        for (const auto& [number, letter] : {std::pair{1, 'l'}, {3, 'o'}, {4, 'u'}, {9, 'l'}}) {
            s.select(D::kFavorites, TXString(("Hinged " + std::to_string(number)).c_str()));
            EXPECT_EQ(letter, e.GetHingeSide()) << number;
        }
        s.cancel();
    });
}

TEST_F(FrontChangeDialogTest, TheKindDialogShowsAndWritesTheConstructionLetter)
{
    const struct {
        char letter;
        int checked;  // 0: none
        char written;
    } cases[] = {{'a', Kind::kFaceMounted, 'a'}, {'g', Kind::kMitred, 'g'}, {'z', Kind::kInUnit, 'z'},
                 {'s', Kind::kFaceMounted, 'a'}, {'c', 0, 'g'}, {'d', 0, 'g'}};
    for (const auto& c : cases) {
        FrontElement e;
        e.SetTypeCode(c.letter);
        e.SetState(1);
        Kind dialog(nullptr, nullptr, nullptr, false, &e);
        Run(dialog, "FrontenTauschArtDialog", [&](ui::Session& s) {
            for (int radio : {Kind::kFaceMounted, Kind::kInUnit, Kind::kMitred})
                EXPECT_EQ(radio == c.checked ? 1 : 0, s.checked(radio)) << c.letter << " " << radio;
            EXPECT_EQ(1, s.checked(Kind::kHingeLeft)) << "a hinge letter of 0";
            s.ok();
        });
        EXPECT_EQ(c.written, e.GetTypeCode()) << c.letter;
        EXPECT_EQ('l', e.GetHingeSide());
    }
}

TEST_F(FrontChangeDialogTest, ForDrawerFrontsTheDoorControlsAreHiddenButStillWritten)
{
    FrontElement e;
    e.SetState(2);
    e.SetGap(4, 3);
    Kind kind(nullptr, nullptr, nullptr, true, &e);
    Run(kind, "FrontenTauschArtDialog", [](ui::Session& s) {
        for (int control : {Kind::kOneDoor, Kind::kTwoDoors, Kind::kHingeLeft, Kind::kHingeTop})
            EXPECT_FALSE(s.visible(control)) << control;
        s.ok();
    });
    EXPECT_EQ(2, e.GetState());
    Gap gap(nullptr, nullptr, nullptr, true, &e);
    Run(gap, "FrontenTauschLuftDialog", [](ui::Session& s) {
        EXPECT_FALSE(s.visible(Gap::kCentre));
        s.set(Gap::kLeft, TXString("2.5"));
        s.set(Gap::kTop, TXString("abc"));
        s.ok();
    });
    EXPECT_DOUBLE_EQ(2.5, e.GetGap(0));
    EXPECT_DOUBLE_EQ(0, e.GetGap(2)) << "a text that does not read";
    EXPECT_DOUBLE_EQ(3, e.GetGap(4)) << "the centre gap written all the same";
}

// The gaps go to the fronts as the door page keeps them: a negative gap widens the front past its line.
TEST_F(FrontChangeDialogTest, GapsAreShownAndKeptAsTypedNegativeOnesToo)
{
    for (const double gap : {-5.0, 0.0, 5.0}) {
        SCOPED_TRACE(gap);
        FrontElement e;
        for (int i = 0; i < 5; ++i)
            e.SetGap(i, gap);
        const std::string shown = gap == -5 ? "-5" : gap == 0 ? "0" : "5";
        Gap dialog(nullptr, nullptr, nullptr, false, &e);
        Run(dialog, "FrontenTauschLuftDialog", [&](ui::Session& s) {
            for (int field : {Gap::kLeft, Gap::kRight, Gap::kTop, Gap::kBottom, Gap::kCentre})
                EXPECT_EQ(shown, s.text(field).bytes()) << field;
            s.ok();
        });
        for (int i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ(gap, e.GetGap(i)) << i;
    }
}

TEST_F(FrontChangeDialogTest, DecliningTheMitreQuestionKeepsTheConstruction)
{
    FrontElement e;
    e.SetTypeCode('a');
    Kind dialog(nullptr, nullptr, nullptr, false, &e);
    Driver().expectAlert(0);
    Run(dialog, "FrontenTauschArtDialog", [](ui::Session& s) {
        s.click(Kind::kMitred);
        EXPECT_EQ(1, s.checked(Kind::kFaceMounted));
        EXPECT_EQ(0, s.checked(Kind::kMitred));
        s.ok();
    });
    EXPECT_EQ('a', e.GetTypeCode());
}

TEST_F(FrontChangeDialogTest, TheOpeningPictureFollowsTheAngleAndTheAngleStoresWholeDegrees)
{
    const struct {
        long angle;
        int one, two;
    } cases[] = {{0, 1963, 1961}, {181, 1963, 1961}, {30, 1962, 1960}, {31, 2092, 2073}, {90, 2093, 2074},
                 {180, 2096, 2079}, {-5, 1963, 1961}, {1, 1962, 1960}, {60, 2092, 2073}, {61, 2093, 2074},
                 {91, 2094, 2075}, {120, 2094, 2075}, {121, 2095, 2078}, {150, 2095, 2078}, {151, 2096, 2079}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.one, Opening::AngleBitmap(c.angle, false)) << c.angle;
        EXPECT_EQ(c.two, Opening::AngleBitmap(c.angle, true)) << c.angle;
    }
    FrontElement e;
    e.SetOpeningAngle1(45);
    Opening dialog(nullptr, nullptr, nullptr, &e);
    Run(dialog, "FrontenTauschOpenDialog", [](ui::Session& s) {
        EXPECT_EQ("45", s.text(Opening::kAngle).bytes());
        const ui::Window* slider = s.control(Opening::kSlider);
        ASSERT_NE(nullptr, slider);
        EXPECT_EQ("0..180/30", std::to_string(slider->minimum) + ".." + std::to_string(slider->maximum) + "/" +
                                   std::to_string(slider->tickFrequency))
            << "a tick every 30 degrees";
        s.select(Opening::kSlider, 90);
        EXPECT_EQ("90", s.text(Opening::kAngle).bytes());
        s.set(Opening::kAngle, TXString("90.7"));
        s.set(Opening::kDrawerOpening, TXString("350"));
        s.ok();
    });
    EXPECT_DOUBLE_EQ(90, e.GetOpeningAngle1());
    EXPECT_DOUBLE_EQ(90, e.GetOpeningAngle2());
    EXPECT_DOUBLE_EQ(350, dialog.GetDrawerOpening());
}

TEST_F(FrontChangeDialogTest, TheBoardDialogMakesABoardFrontWithItsMaterial)
{
    FrontElement framed;
    framed.SetKind(1);
    framed.SetThickness(19);
    Board board(nullptr, nullptr, nullptr, &framed);
    Run(board, "FrontenTauschPlatteDialog", [&](ui::Session& s) {
        EXPECT_EQ("Front", s.text(Board::kMaterial).bytes());
        EXPECT_EQ(-1, board.GetLastChamferField());
        // The back's right side chamfered and its pair changed, then the front's top button takes it.
        EXPECT_FALSE(s.enabled(8948));
        s.click(8957);
        s.set(8948, TXString("4"));
        s.set(8952, TXString("2"));
        EXPECT_EQ(8948, board.GetLastChamferField());
        s.click(10018);
        s.click(9987);
        EXPECT_EQ("4", s.text(9998).bytes());
        EXPECT_EQ("2", s.text(10002).bytes());
        s.ok();
    });
    EXPECT_DOUBLE_EQ(4, framed.GetFrontChamfer(0)) << "the front's top width";
    EXPECT_DOUBLE_EQ(2, framed.GetFrontChamfer(1));
    EXPECT_DOUBLE_EQ(4, framed.GetBackChamfer(6)) << "the back's right width";
    EXPECT_EQ(0, framed.GetKind());
    EXPECT_DOUBLE_EQ(19, framed.GetThickness());
    EXPECT_EQ(-1, framed.GetFrontMaterialId());
    EXPECT_EQ("Front", framed.GetFrontMaterial().GetName().bytes());

    ConstructionGroupRef named(ConstructionGroupRef::kUserNamed);
    named.SetName("Oak panel");
    EXPECT_EQ("Oak panel", Board::StartMaterial(named).GetName().bytes());

    // A user-named material is shown and kept; without a unit there are no unit groups to choose from.
    FrontElement oak;
    oak.SetFrontMaterial(named);
    Board kept(nullptr, nullptr, nullptr, &oak);
    Run(kept, "FrontenTauschPlatteDialog", [&](ui::Session& s) {
        EXPECT_EQ("Oak panel", s.text(Board::kMaterial).bytes());
        EXPECT_FALSE(s.enabled(Board::kMaterialButton));
        s.ok();
    });
    EXPECT_TRUE(oak.GetFrontMaterial().IsUserNamed());
    EXPECT_EQ("Oak panel", oak.GetFrontMaterial().GetName().bytes());

    // With the unit, "Construction..." offers the unit groups (the dialog itself: the material tests).
    FrontElement plain;
    Board withUnit(nullptr, nullptr, unit.get(), &plain);
    Run(withUnit, "FrontenTauschPlatteDialog", [&](ui::Session& s) {
        EXPECT_TRUE(s.enabled(Board::kMaterialButton));
        EXPECT_EQ("Construction...", s.text(Board::kMaterialButton).bytes());
        s.ok();
    });
    EXPECT_EQ("Front", plain.GetFrontMaterial().GetName().bytes());
}

TEST_F(FrontChangeDialogTest, EachSideButtonOfTheBoardDialogPutsTheLastChamferOnItsOwnSide)
{
    // The back's right pair is the one edited; each button copies it onto its side of its face only. A
    // button works while another side of its face is switched on: the back's right is, on the front the
    // picture of another side switches one on (its sizes stay 0).
    const struct {
        int button;
        int picture;  // 0: none
        bool back;
        int index;    // of the pair's width among the element's sizes: top, left, bottom, right
    } cases[] = {
        {9987, 10018, false, 0}, {9991, 10018, false, 4}, {9986, 10019, false, 2}, {9989, 10018, false, 6},
        {8939, 0, true, 0},      {8941, 0, true, 4},      {8938, 0, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        FrontElement e;
        e.SetThickness(19);
        Board board(nullptr, nullptr, nullptr, &e);
        Run(board, "FrontenTauschPlatteDialog", [&](ui::Session& s) {
            s.click(8957);
            s.set(8948, TXString("4"));
            s.set(8952, TXString("2"));
            if (c.picture)
                s.click(c.picture);
            s.click(c.button);
            s.ok();
        });
        for (int i = 0; i < 8; i += 2) {
            SCOPED_TRACE(i);
            const bool target = i == c.index;
            EXPECT_DOUBLE_EQ(e.GetFrontChamfer(i), !c.back && target ? 4 : 0);
            EXPECT_DOUBLE_EQ(e.GetFrontChamfer(i + 1), !c.back && target ? 2 : 0);
            const bool edited = i == 6;
            EXPECT_DOUBLE_EQ(e.GetBackChamfer(i), (c.back && target) || edited ? 4 : 0);
            EXPECT_DOUBLE_EQ(e.GetBackChamfer(i + 1), (c.back && target) || edited ? 2 : 0);
        }
    }
}

// The last pair typed is the one a side button copies, whichever edge of the back it was typed on.
TEST_F(FrontChangeDialogTest, TheBacksSideButtonsCopyThePairTypedLast)
{
    const struct {
        int picture;        // the edge's switch
        int width, height;  // its pair
        int index;          // of its width among the element's sizes
    } typed[] = {{8955, 8947, 8951, 0}, {8958, 8949, 8953, 4}, {8957, 8948, 8952, 6}};
    for (const auto& t : typed) {
        SCOPED_TRACE(t.width);
        FrontElement e;
        e.SetThickness(19);
        Board board(nullptr, nullptr, nullptr, &e);
        Run(board, "FrontenTauschPlatteDialog", [&](ui::Session& s) {
            s.click(t.picture);
            s.set(t.width, TXString("4"));
            s.set(t.height, TXString("2"));
            s.click(8938);  // the left edge's button
            s.ok();
        });
        for (int index : {t.index, 2}) {
            EXPECT_DOUBLE_EQ(4, e.GetBackChamfer(index)) << index;
            EXPECT_DOUBLE_EQ(2, e.GetBackChamfer(index + 1)) << index;
        }
    }
}

// Where both frames are offered (a classic template, or any with Shift held), the modern frame can be chosen
// where frame sections are installed, or where the template has its sections already.
TEST_F(FrontChangeDialogTest, TheModernFrameIsOfferedWithInstalledSectionsOrTheTemplatesOwn)
{
    const auto modernEnabled = [&](int kind, bool shift) {
        FrontElement e;
        e.SetKind(kind);
        env().modifierKeys.shift = shift;
        Frame dialog(nullptr, nullptr, nullptr, &e);
        env().modifierKeys.shift = false;
        bool enabled = false;
        Run(dialog, "FrontenTauschRahmenDialog", [&](ui::Session& s) {
            EXPECT_TRUE(s.visible(Frame::kModern)) << kind;
            enabled = s.enabled(Frame::kModern);
            s.cancel();
        });
        return enabled;
    };
    EXPECT_FALSE(modernEnabled(1, false)) << "no sections installed";
    EXPECT_FALSE(modernEnabled(0, true));
    EXPECT_TRUE(modernEnabled(2, true)) << "the template's own sections";

    // A stile library in its default folder.
    hostdoc::HostDrawing library;
    library.AddToContainer(library.CreateRectangle(WorldRect(20, 0, 0, 60)),
                           library.CreateSymbolDefinition("Eckig 60x20", library.CreateSymbolFolder("Stiles+Rails", nullptr)));
    const std::filesystem::path file = programDir() / "Libraries" / "lw" / "Rahmenfriese" / "Friese" / "Friese.lwd";
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    ASSERT_TRUE(SaveDrawing(library, file.string(), error)) << error;
    EXPECT_TRUE(modernEnabled(1, false)) << "sections installed";
    EXPECT_TRUE(modernEnabled(0, true));
}

TEST_F(FrontChangeDialogTest, TheFrameDialogWritesTheClassicFrameOrKeepsItsValuesForTheModernOne)
{
    FrontElement modern;
    modern.SetKind(2);
    modern.SetStileName("Stile 70");
    modern.SetFrameValueA(60);
    // A perpendicular front's flag would have the front code write the front as one, not as a frame.
    modern.SetVertical(true);
    Frame hidden(nullptr, nullptr, nullptr, &modern);
    Run(hidden, "FrontenTauschRahmenDialog", [](ui::Session& s) {
        EXPECT_FALSE(s.visible(Frame::kClassic)) << "the classic frame is not offered";
        EXPECT_FALSE(s.visible(Frame::kModern));
        EXPECT_EQ(1, s.checked(Frame::kModern));
        // The classic frame's controls go with it, the preset popups' save buttons too.
        for (int control : {int(Frame::kStileWidth), int(Frame::kWidthsLabel), int(Frame::kRailWidthLabel),
                            int(Frame::kPanelGroup), int(Frame::kFramePresets), int(Frame::kFrameSave),
                            int(Frame::kFillPresets), int(Frame::kFillSave)})
            EXPECT_FALSE(s.visible(control)) << control;
        s.ok();
    });
    EXPECT_EQ(2, modern.GetKind());
    EXPECT_DOUBLE_EQ(60, modern.GetFrameValueA()) << "the classic values stay";
    EXPECT_FALSE(modern.IsVertical());

    FrontElement classic;
    classic.SetKind(1);
    classic.SetHasFilling(true);
    Frame dialog(nullptr, nullptr, nullptr, &classic);
    Run(dialog, "FrontenTauschRahmenDialog", [](ui::Session& s) {
        EXPECT_EQ(1, s.checked(Frame::kMitred)) << "a joint letter of 0 opens mitred";
        EXPECT_FALSE(s.visible(Frame::kMuntinWidth));
        s.check(Frame::kMuntins, 1);
        EXPECT_TRUE(s.visible(Frame::kMuntinWidth));
        s.set(Frame::kStileWidth, TXString("70"));
        s.set(Frame::kMuntinWidth, TXString("x"));
        s.click(Frame::kSidesContinuous);
        s.ok();
    });
    EXPECT_EQ(1, classic.GetKind());
    EXPECT_EQ('V', classic.GetFrameType());
    EXPECT_DOUBLE_EQ(70, classic.GetFrameValueA());
    EXPECT_TRUE(classic.HasBars());
    EXPECT_DOUBLE_EQ(0, classic.GetBarWidth());
    EXPECT_TRUE(classic.GetFrameFlagA() && classic.GetFrameFlagB()) << "both continuity flags start set";

    // A butt-jointed frame keeps one continuity flag alone as it is (a mitred one has both).
    for (const bool rails : {true, false}) {
        FrontElement one;
        one.SetKind(1);
        one.SetFrameType('V');
        one.SetFrameFlagA(rails);
        one.SetFrameFlagB(!rails);
        Frame kept(nullptr, nullptr, nullptr, &one);
        Run(kept, "FrontenTauschRahmenDialog", [](ui::Session& s) { s.ok(); });
        EXPECT_EQ(rails, one.GetFrameFlagA() != 0) << rails;
        EXPECT_EQ(!rails, one.GetFrameFlagB() != 0) << rails;
    }
}

// The profile of the frame pieces and the chamfer of the panel are typed in the dialog; muntins take the
// chamfer's places, and without a panel its fields are closed.
// Every field, preset popup and picture of the classic frame explains itself in the description field.
TEST_F(FrontChangeDialogTest, TheFrameDialogsFieldsShowTheirHelp)
{
    FrontElement e;
    e.SetKind(1);
    e.SetHasFilling(true);
    e.SetHasBars(true);
    Frame dialog(nullptr, nullptr, nullptr, &e);
    const std::pair<int, const char*> cases[] = {
        {Frame::kFramePresets, "Select one of the saved defaults for the frame profile."},
        {Frame::kFrameSave, "Saves the current configuration for the frame profile as a default setting."},
        {Frame::kStileWidth, "Width of frame piece."},
        {Frame::kRailWidth, "Width of frame piece."},
        {Frame::kJointPicture1, "Width of frame piece."},
        {Frame::kJointPicture2, "Width of frame piece."},
        {Frame::kFrameThickness, "Thickness of frame piece."},
        {Frame::kAddition, "Add length"},
        {Frame::kPanel, "Activates the frame panel for the frame."},
        {Frame::kFillPresets, "Select one of the saved defaults for the frame panel."},
        {Frame::kFillSave, "Saves the current configuration for the frame panel as a default setting."},
        {Frame::kHorizontalMuntins, "Number of horizontal muntins."},
        {Frame::kVerticalMuntins, "Number of vertical muntins."},
        {Frame::kPanelOffset, "Distance between top edge of frame to top edge of panel."},
        {Frame::kMuntinWidth, "Width of muntin."},
        {Frame::kMitred, "Frame pieces are mitred."},
    };
    Run(dialog, "FrontenTauschRahmenDialog", [&](ui::Session& s) {
        for (const auto& [control, text] : cases) {
            s.hover(control);
            EXPECT_EQ(std::string(text), s.text(Frame::kHelpField).bytes()) << control;
        }
        s.cancel();
    });
}

TEST_F(FrontChangeDialogTest, TheFrameDialogEditsTheProfileAndTheChamferOfTheClassicFrame)
{
    FrontElement classic;
    classic.SetKind(1);
    classic.SetHasFilling(true);
    for (int i = 0; i < 8; ++i)
        classic.SetPanelValue(i, 1 + i);
    // Control, element panel value it edits (inner height A, outer height B, inner width C, outer width D,
    // then the panel's gap E, panel to chamfer F, chamfer height G, chamfer width H).
    const std::pair<int, int> fields[] = {{10169, 0}, {10170, 1}, {10173, 2}, {10174, 3},
                                          {8519, 4},  {8512, 5},  {8514, 6},  {8516, 7}};
    const int chamfer[] = {8519, 8512, 8514, 8516};
    Frame dialog(nullptr, nullptr, nullptr, &classic);
    Run(dialog, "FrontenTauschRahmenDialog", [&](ui::Session& s) {
        for (const auto& [control, index] : fields) {
            EXPECT_TRUE(s.visible(control)) << control;
            EXPECT_EQ(std::to_string(1 + index), s.text(control).bytes()) << control;
        }
        s.check(Frame::kMuntins, 1);
        for (int control : chamfer)
            EXPECT_FALSE(s.visible(control)) << control << ": muntins take the chamfer's places";
        EXPECT_TRUE(s.visible(Frame::kMuntinWidth));
        s.check(Frame::kMuntins, 0);
        s.check(Frame::kPanel, 0);
        for (int control : {8519, 8512, 8514, 8516, int(Frame::kMuntins), int(Frame::kGrooveDepth)})
            EXPECT_FALSE(s.enabled(control)) << control << ": no panel";
        EXPECT_TRUE(s.enabled(10174)) << "the frame's profile stays";
        s.check(Frame::kPanel, 1);
        for (const auto& [control, index] : fields)
            s.set(control, TXString(std::to_string(20 + index).c_str()));
        s.ok();
    });
    for (const auto& [control, index] : fields)
        EXPECT_DOUBLE_EQ(20 + index, classic.GetPanelValue(index)) << control;

    // The modern frame shows none of them.
    FrontElement modern;
    modern.SetKind(2);
    Frame hidden(nullptr, nullptr, nullptr, &modern);
    Run(hidden, "FrontenTauschRahmenDialog", [&](ui::Session& s) {
        for (const auto& [control, index] : fields)
            EXPECT_FALSE(s.visible(control)) << control;
        s.ok();
    });
}

TEST_F(FrontChangeDialogTest, TheFrameMaterialsShowTheirGroupsAndKeepAUserNamedOne)
{
    FrontElement classic;
    classic.SetKind(1);
    classic.SetHasFilling(true);
    ConstructionGroupRef oak(ConstructionGroupRef::kUserNamed);
    oak.SetName("Oak stiles");
    classic.SetConstructionGroup(4, oak);
    Frame dialog(nullptr, nullptr, nullptr, &classic);
    Run(dialog, "FrontenTauschRahmenDialog", [](ui::Session& s) {
        const struct {
            int popup;
            const char* shown;
        } popups[] = {{9867, "Panel"}, {9892, "Oak stiles"}, {9886, "Frame hor."}};
        for (const auto& p : popups) {
            EXPECT_EQ(p.shown, s.text(p.popup).bytes()) << p.popup;
            EXPECT_TRUE(s.enabled(p.popup)) << p.popup;
        }
        EXPECT_FALSE(s.visible(9894)) << "the muntins' only with muntins";
        EXPECT_FALSE(s.enabled(9866)) << "no unit to choose the groups of";
        EXPECT_EQ("Construction...", s.text(9891).bytes());
        s.check(Frame::kPanel, 0);
        EXPECT_FALSE(s.enabled(9867)) << "the panel's only with a panel";
        EXPECT_TRUE(s.enabled(9892));
        s.check(Frame::kPanel, 1);
        s.check(Frame::kMuntins, 1);
        EXPECT_EQ("Muntins", s.text(9894).bytes());
        s.ok();
    });
    EXPECT_EQ("Oak stiles", classic.GetConstructionGroup(4).GetName().bytes());
    EXPECT_TRUE(classic.GetConstructionGroup(4).IsUserNamed());
    EXPECT_EQ("Panel", classic.GetConstructionGroup(2).GetName().bytes());
    EXPECT_EQ("Frame hor.", classic.GetConstructionGroup(3).GetName().bytes());
    EXPECT_EQ("Muntins", classic.GetConstructionGroup(1).GetName().bytes());
}

TEST_F(FrontChangeDialogTest, TheJointPicturesChooseTheJointAndShowItsBitmaps)
{
    // The joint bitmaps by letter and joint pictures, as the schematic draws them.
    const struct {
        char joint;
        int top, sides;
        std::array<int, 3> bitmaps;
    } cases[] = {
        {'G', 2485, 2487, {20075, 20076, 20080}}, {'H', 2485, 2487, {20072, 20077, 20080}},
        {'H', 2486, 2487, {20073, 0, 20081}},     {'V', 2485, 2487, {20078, 20079, 20080}},
        {'V', 2485, 2488, {0, 20074, 20082}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bitmaps, Frame::JointBitmaps(c.joint, c.top, c.sides)) << c.joint << " " << c.top << " " << c.sides;

    FrontElement classic;
    classic.SetKind(1);
    classic.SetFrameType('G');
    Frame dialog(nullptr, nullptr, nullptr, &classic);
    Run(dialog, "FrontenTauschRahmenDialog", [&](ui::Session& s) {
        EXPECT_EQ(2485, dialog.GetFrameJointPictureTop()) << "both pieces run through at the start";
        EXPECT_EQ(2487, dialog.GetFrameJointPictureSides());
        // The widths' label over both widths; its stand-in over the rail width waits for a frame of rails only.
        EXPECT_TRUE(s.visible(Frame::kWidthsLabel));
        EXPECT_EQ("Stile/Rail", s.text(Frame::kWidthsLabel).bytes());
        EXPECT_FALSE(s.visible(Frame::kRailWidthLabel));
        EXPECT_TRUE(s.visible(Frame::kPanelGroup));
        // The top picture: the top runs through, the stiles' flag flips off.
        s.click(Frame::kTopPicture);
        EXPECT_EQ(1, s.checked(Frame::kTopContinuous));
        EXPECT_EQ(2486, dialog.GetFrameJointPictureTop());
        // A frame of rails only has no stiles to size.
        for (int control : {int(Frame::kStileWidth), int(Frame::kWidthsLabel), 9891, 9892})
            EXPECT_FALSE(s.visible(control)) << control;
        EXPECT_TRUE(s.visible(Frame::kRailWidth));
        EXPECT_TRUE(s.visible(Frame::kRailWidthLabel));
        EXPECT_EQ("Stile/Rail", s.text(Frame::kRailWidthLabel).bytes());
        // The sides picture: the sides run through, both flags on again but the rails' flipped.
        s.click(Frame::kModernSidesPicture);
        EXPECT_EQ(1, s.checked(Frame::kSidesContinuous));
        EXPECT_EQ(2488, dialog.GetFrameJointPictureSides());
        for (int control : {int(Frame::kRailWidth), 9885, 9886})
            EXPECT_FALSE(s.visible(control)) << control << ": stiles only";
        EXPECT_TRUE(s.visible(Frame::kStileWidth));
        s.click(Frame::kMitredPicture);
        EXPECT_EQ(1, s.checked(Frame::kMitred));
        EXPECT_EQ(0, s.checked(Frame::kSidesContinuous));
        s.ok();
    });
    EXPECT_EQ('G', classic.GetFrameType());
}

// The classic frame's panel picture shows the muntins as their box says, and their own picture only with them.
TEST_F(FrontChangeDialogTest, TheFramePicturesShowTheMuntinsAsTheirBoxSays)
{
    FrontElement classic;
    classic.SetKind(1);
    classic.SetFrameType('G');
    Frame dialog(nullptr, nullptr, nullptr, &classic);
    Run(dialog, "FrontenTauschRahmenDialog", [&](ui::Session& s) {
        const auto drawn = [&] {
            std::string text;
            for (const ui::DrawOp& op : s.paint())
                text += std::string(op.text.c_str()) + "\n";
            return text;
        };
        if (!s.checked(Frame::kPanel))
            s.click(Frame::kPanel);  // muntins divide a panel
        ASSERT_EQ(0, s.checked(Frame::kMuntins));
        for (bool muntins : {false, true}) {
            SCOPED_TRACE(muntins);
            if (muntins)
                s.click(Frame::kMuntins);
            const std::string text = drawn();
            EXPECT_NE(std::string::npos, text.find(muntins ? "bitmap:1976 " : "bitmap:1977 ")) << text;
            EXPECT_EQ(std::string::npos, text.find(muntins ? "bitmap:1977 " : "bitmap:1976 "));
            EXPECT_EQ(muntins, text.find("bitmap:20091 ") != std::string::npos) << "the muntins' own picture";
        }
        s.cancel();
    });
}

TEST_F(FrontChangeDialogTest, TheModernFrameShowsAndKeepsTheTemplatesSections)
{
    FrontElement modern;
    modern.SetKind(2);
    modern.SetStileName("Stile 20");
    modern.SetRailName("Rail 20");
    Frame dialog(nullptr, nullptr, nullptr, &modern);
    Run(dialog, "FrontenTauschRahmenDialog", [&](ui::Session& s) {
        EXPECT_EQ("Stile 20", dialog.GetPreview().GetStileName().bytes());
        EXPECT_TRUE(s.visible(Frame::kSectionsButton)) << "the modern frame's sections";
        EXPECT_TRUE(s.enabled(Frame::kModern)) << "the template has its sections";
        // The sections' popups: stile, rail, centre stile, panel, alternative panel, front and back bead.
        const std::pair<int, const char*> names[] = {{8611, "Frame vert."}, {8613, "Frame hor."},
                                                     {8614, "Center stile vert."}, {8702, "Panel"},
                                                     {6459, "Alternative panel"}, {8838, "Front Bead"},
                                                     {8832, "Back Bead"}};
        for (const auto& [popup, name] : names)
            EXPECT_EQ(name, s.text(popup).bytes()) << popup;
        s.ok();
    });
    EXPECT_EQ(2, modern.GetKind());
    EXPECT_STREQ("Stile 20", modern.GetStileName());
    EXPECT_STREQ("Rail 20", modern.GetRailName());
}

// The modern frame takes its joint from the radios and pictures once its sections name a partition.
TEST_F(FrontChangeDialogTest, TheModernFramesJointWaitsForAPartition)
{
    for (const char* partition : {"", "Grid 2"}) {
        FrontElement modern;
        modern.SetKind(2);
        modern.SetFrameType('G');
        modern.SetDivisionName(partition);
        modern.SetStileName("Stile 70");
        const bool chosen = *partition != 0;
        Frame dialog(nullptr, nullptr, nullptr, &modern);
        Run(dialog, "FrontenTauschRahmenDialog", [&](ui::Session& s) {
            for (int radio : {int(Frame::kMitred), int(Frame::kTopContinuous), int(Frame::kSidesContinuous)}) {
                EXPECT_TRUE(s.visible(radio)) << radio;
                EXPECT_EQ(chosen, s.enabled(radio)) << radio << " " << partition;
            }
            s.click(Frame::kModernSidesPicture);
            EXPECT_EQ(chosen ? 1 : 0, s.checked(Frame::kSidesContinuous)) << partition;
            s.ok();
        });
        EXPECT_EQ(chosen ? 'V' : 'G', modern.GetFrameType()) << partition;
    }
}

TEST_F(FrontChangeDialogTest, ShiftOffersTheClassicFrameAndTheModernFrameRunsBothPiecesThrough)
{
    FrontElement e;
    e.SetKind(2);
    e.SetFrameFlagA(true);
    env().modifierKeys.shift = true;
    Frame dialog(nullptr, nullptr, nullptr, &e);
    env().modifierKeys.shift = false;
    Run(dialog, "FrontenTauschRahmenDialog", [](ui::Session& s) {
        EXPECT_TRUE(s.visible(Frame::kClassic));
        EXPECT_TRUE(s.visible(Frame::kModern));
        s.click(Frame::kClassic);
        s.click(Frame::kTopContinuous);
        s.click(Frame::kModern);
        s.click(Frame::kClassic);
        s.ok();
    });
    EXPECT_EQ(1, e.GetKind());
    EXPECT_EQ('H', e.GetFrameType());
    EXPECT_TRUE(e.GetFrameFlagA() && e.GetFrameFlagB()) << "the modern frame set both";
}

TEST_F(FrontChangeDialogTest, TheFramePresetsReadTheirKeysIntoTheDialog)
{
    WriteFileBytes(Resources() / "Favorites" / "FrameProfile" / "Odd.txt", "RahmenTyp:X\r\nRahmenDicke:18\r\n");
    WriteFileBytes(Resources() / "Favorites" / "FillProfile" / "Plain.txt", "RahmenFill:1\r\nRahmenStegBreite:9\r\n");
    FrontElement e;
    e.SetKind(1);
    e.SetFrameType('G');
    e.SetFrameValueA(70);
    e.SetHasBars(true);
    // The panel preset is offered only for a front with a panel.
    e.SetHasFilling(true);
    Frame dialog(nullptr, nullptr, nullptr, &e);
    Run(dialog, "FrontenTauschRahmenDialog", [](ui::Session& s) {
        EXPECT_FALSE(s.enabled(Frame::kFrameSave));
        EXPECT_FALSE(s.enabled(Frame::kFillSave));
        s.select(Frame::kFramePresets, TXString("Odd"));
        EXPECT_EQ(1, s.checked(Frame::kSidesContinuous)) << "an unknown joint letter reads 'V'";
        EXPECT_EQ("0", s.text(Frame::kStileWidth).bytes()) << "a width the profile lacks is 0";
        EXPECT_EQ("18", s.text(Frame::kFrameThickness).bytes());
        s.select(Frame::kFillPresets, TXString("Plain"));
        EXPECT_EQ(1, s.checked(Frame::kMuntins)) << "the panel preset names no muntins: they stay";
        EXPECT_EQ(1, s.checked(Frame::kPanel));
        EXPECT_EQ("9", s.text(Frame::kMuntinWidth).bytes());
        s.ok();
    });
    EXPECT_EQ('V', e.GetFrameType());
    EXPECT_DOUBLE_EQ(0, e.GetFrameValueA());
    EXPECT_DOUBLE_EQ(18, e.GetFrameThickness());
    EXPECT_TRUE(e.HasBars());
    EXPECT_TRUE(e.HasFilling());
}

// A frame profile favourite brings the modern frame's sections with its profile: chosen on the classic
// frame and the modern one taken then, OK writes the favourite's sections, not the template's old ones.
TEST_F(FrontChangeDialogTest, AFrameProfileFavouriteBringsTheModernFramesSections)
{
    WriteFileBytes(Resources() / "Favorites" / "FrameProfile" / "Modern.txt",
                   "RahmenDicke:20\r\nRahmenLaengsName:Stile 70\r\nRahmenQuerName:Rail 60\r\nFuellungName:Panel A\r\n");
    FrontElement e;
    e.SetKind(2);
    e.SetStileName("Old stile");
    e.SetRailName("Old rail");
    // A modern frame, with the classic one offered (Shift held as the dialog opens) to reach the favourites.
    env().modifierKeys.shift = true;
    Frame dialog(nullptr, nullptr, nullptr, &e);
    env().modifierKeys.shift = false;
    Run(dialog, "FrontenTauschRahmenDialog", [&](ui::Session& s) {
        s.click(Frame::kClassic);
        s.select(Frame::kFramePresets, TXString("Modern"));
        EXPECT_EQ("Stile 70", dialog.GetPreview().GetStileName().bytes()) << "the preview shows the favourite's";
        s.click(Frame::kModern);
        s.ok();
    });
    EXPECT_EQ(2, e.GetKind());
    EXPECT_STREQ("Stile 70", e.GetStileName());
    EXPECT_STREQ("Rail 60", e.GetRailName());
    EXPECT_STREQ("Panel A", e.GetFillingName());
}

// A modern frame is its sections: OK without a stile or rail tells so and keeps the dialog open, the template
// untouched (it became a frame object that found no profile: a door 0 thick without cups, drawer boxes 0
// thick); once the sections are there the frame takes their profile's thickness.
TEST_F(FrontChangeDialogTest, AModernFrameWithoutItsSectionsIsRefused)
{
    FrontElement e;
    e.SetThickness(19);
    Frame dialog(nullptr, nullptr, nullptr, &e);
    const bool confirmed = Run(dialog, "FrontenTauschRahmenDialog", [&](ui::Session& s) {
        alerts().ClearRecords();
        s.ok();
        ASSERT_EQ(1u, alerts().Records().size());
        EXPECT_NE(std::string::npos, alerts().Records()[0].text.bytes().find("modern frame"));
        s.cancel();
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(0, e.GetKind());
    EXPECT_DOUBLE_EQ(19, e.GetThickness());
}

// The template goes to doors, drawers and blind fronts alike, each taking the generic groups as its own
// part kinds: a preset saved from a door or a drawer page must not pin its front's kinds on the others.
TEST_F(FrontChangeDialogTest, TheFramePresetsKeepTheGroupsGenericAndAUserNamedOne)
{
    const struct {
        const char* page;
        int panel, muntins, rails, stiles;
    } cases[] = {{"door", 13, 14, 15, 33}, {"drawer", 46, 47, 44, 45}, {"blind front", 65, 14, 63, 64}};
    for (const auto& c : cases) {
        WriteFileBytes(Resources() / "Favorites" / "FrameProfile" / "Saved.txt",
                       "RahmenDicke:19\r\nRahmenQuerMaterialIndex:" + std::to_string(c.rails) +
                           "\r\nRahmenLaengsMaterialIndex:" + std::to_string(c.stiles) + "\r\n");
        WriteFileBytes(Resources() / "Favorites" / "FillProfile" / "Saved.txt",
                       "RahmenFill:1\r\nFillMaterialIndex:" + std::to_string(c.panel) +
                           "\r\nSprossenMaterialIndex:-99\r\nSprossenMaterialName:Oak bars\r\n");
        FrontElement e;
        e.SetKind(1);
        e.SetHasFilling(true);
        e.SetHasBars(true);
        Frame dialog(nullptr, nullptr, nullptr, &e);
        Run(dialog, "FrontenTauschRahmenDialog", [](ui::Session& s) {
            s.select(Frame::kFramePresets, TXString("Saved"));
            s.select(Frame::kFillPresets, TXString("Saved"));
            s.ok();
        });
        EXPECT_DOUBLE_EQ(19, e.GetFrameThickness()) << c.page;
        EXPECT_EQ("Panel", e.GetConstructionGroup(2).GetName().bytes()) << c.page;
        EXPECT_EQ("Frame hor.", e.GetConstructionGroup(3).GetName().bytes()) << c.page;
        EXPECT_EQ("Frame vert.", e.GetConstructionGroup(4).GetName().bytes()) << c.page;
        EXPECT_TRUE(e.GetConstructionGroup(1).IsUserNamed()) << c.page;
        EXPECT_EQ("Oak bars", e.GetConstructionGroup(1).GetName().bytes()) << c.page;
    }
}

TEST_F(FrontChangeDialogTest, KeepHandlePlacementLeavesThePositionPicturesWithoutEffect)
{
    FrontElement e;
    e.SetHandleCount(1);
    e.SetHandlePosition(7, 0);  // leaf 1's top
    Handle dialog(nullptr, nullptr, nullptr, &e);
    dialog.SetKeepPlacement(true);
    auto& leaf1 = dialog.GetHelper().GetLeaf1();
    auto& leaf2 = dialog.GetHelper().GetLeaf2();
    Run(dialog, "FrontenTauschGriffDialog", [&](ui::Session& s) {
        EXPECT_EQ(1, leaf1.GetSelectedIndex()) << "the template's position";
        s.click(Handle::kDoor1Pictures[8]);
        EXPECT_EQ(1, leaf1.GetSelectedIndex()) << "kept";
        s.check(Handle::kKeepPlacement, 0);
        // A click on door 2 chooses its position there and the mirrored one on door 1, as a pair has it.
        const int mirrored = MirrorHandleIndex(2);
        const int16_t before[3] = {leaf1.GetPositionBitmap('N', 1), leaf1.GetPositionBitmap('N', mirrored),
                                   leaf2.GetPositionBitmap('N', 2)};
        s.click(Handle::kDoor2Pictures[2]);
        EXPECT_EQ(2, leaf2.GetSelectedIndex());
        EXPECT_EQ(mirrored, leaf1.GetSelectedIndex());
        EXPECT_NE(before[0], leaf1.GetPositionBitmap('N', 1)) << "no longer chosen";
        EXPECT_NE(before[1], leaf1.GetPositionBitmap('N', mirrored)) << "chosen now";
        EXPECT_NE(before[2], leaf2.GetPositionBitmap('N', 2)) << "door 2's position";
        s.ok();
    });
    EXPECT_FALSE(dialog.GetKeepPlacement());
    EXPECT_EQ(1, e.GetHandleCount());
    EXPECT_EQ(9, e.GetHandlePositionType(0, 0, false, false)) << "the pair's inner edge at the top";
}

// Change Front... and each group dialog as a user sees it, on a template whose values differ from a new
// front's: an in-unit door hinged right opening to 110 degrees, gaps of 1 to 5, a board of 22 and a classic
// frame 60 wide and 22 thick with a panel.
TEST_F(FrontChangeDialogTest, EachDialogLooksAsPinnedOnATemplateOfItsOwn)
{
    FrontElement e;
    e.SetTypeCode('z');
    e.SetHingeSide('r');
    e.SetState(1);
    e.SetOpeningAngle1(110);
    for (int i = 0; i < 5; ++i)
        e.SetGap(i, i + 1);
    e.SetThickness(22);
    FrontElement classic = e;
    classic.SetKind(1);
    classic.SetFrameType('H');
    classic.SetFrameFlagA(true);
    classic.SetFrameFlagB(true);
    classic.SetFrameValueA(60);
    classic.SetFrameValueB(60);
    classic.SetFrameThickness(22);
    classic.SetHasFilling(true);
    const auto look = [this](auto& dialog, const char* name) {
        std::string items;
        Run(dialog, name, [&](ui::Session& s) {
            items = ItemLayout(*s.window());
            s.cancel();
        });
        return items;
    };
    D change(nullptr, nullptr, nullptr, nullptr);
    Kind kind(nullptr, nullptr, nullptr, false, &e);
    Gap gap(nullptr, nullptr, nullptr, false, &e);
    Opening opening(nullptr, nullptr, nullptr, &e);
    Handle handle(nullptr, nullptr, nullptr, &e);
    Board board(nullptr, nullptr, nullptr, &e);
    Frame frame(nullptr, nullptr, nullptr, &classic);
    EXPECT_EQ(look(change, "FrontChangeDlgNew"), R"(10080 static 10,14,80,30 "Favorite:"
8695 combo 85,10,335,30 entries 6
8207 static 10,44,17,51
8244 button 14,120,34,136 [x]
8255 button 124,120,144,136
8256 button 234,120,254,136
8257 button 344,120,364,136
8241 picture 14,44,114,116
8262 picture 124,44,224,116
8263 picture 234,44,334,116
8264 picture 344,44,444,116
8243 button 14,150,34,170
8242 button 40,146,170,174 "Type" disabled
8248 button 14,182,34,202
8247 button 40,178,170,206 "Handle" disabled
8250 button 14,214,34,234
8249 button 40,210,170,238 "Gap" disabled
8252 button 244,150,264,170
8251 button 270,146,400,174 "Opening" disabled
8246 button 244,182,264,202
8245 button 270,178,400,206 "Frame" disabled
8254 button 244,214,264,234
8253 button 270,210,400,238 "Board" disabled
6576 group 10,250,350,330 "Description"
8998 static 18,268,342,326 "Move your pointing device over the controls to display a short help text."
8623 button 360,258,392,290
1 button 360,346,460,372 "Change" disabled
2 button 360,380,460,406 "Cancel"
)");
    EXPECT_EQ(look(kind, "FrontenTauschArtDialog"), R"(8240 static 10,10,17,17
7499 button 14,96,34,112 [x]
7501 button 124,96,144,112
7500 picture 14,10,114,90
7502 picture 124,10,224,90
7511 button 14,206,34,222
7520 button 124,206,144,222 [x]
7527 button 234,206,254,222
7512 picture 14,120,114,200
7521 picture 124,120,224,200
7528 picture 234,120,334,200
7505 button 360,30,380,46
7509 button 440,70,460,86 [x]
7506 button 400,10,420,26
7510 button 400,110,420,126
7508 picture 380,30,440,110
7083 static 14,236,454,256 "Make sure that assigned hinges are compatible with the chosen design."
6576 group 10,262,350,342 "Description"
8998 static 18,280,342,338 "Move your pointing device over the controls to display a short help text."
8623 button 360,270,392,302
1 button 360,330,460,356 "OK"
2 button 360,364,460,390 "Cancel"
)");
    EXPECT_EQ(look(gap, "FrontenTauschLuftDialog"), R"(8813 static 10,14,90,30 "Left:"
8811 edit 95,10,175,32 "1"
8819 static 10,44,90,60 "Right:"
8817 edit 95,40,175,62 "2"
8823 static 10,74,90,90 "Top:"
8821 edit 95,70,175,92 "3"
8808 static 10,104,90,120 "Bottom:"
8806 edit 95,100,175,122 "4"
8816 static 10,134,90,150 "Center:"
8815 edit 95,130,175,152 "5"
6576 group 10,170,270,250 "Description"
8998 static 18,188,262,246 "Move your pointing device over the controls to display a short help text."
8623 button 280,178,312,210
1 button 320,230,410,256 "OK"
2 button 320,264,410,290 "Cancel"
)");
    EXPECT_EQ(look(opening, "FrontenTauschOpenDialog"), R"(8258 static 10,10,17,17
7538 picture 10,10,130,110
7537 edit 140,40,200,62 "110"
10349 slider 10,116,210,142
7668 picture 220,10,340,110
7785 edit 220,116,300,138 "0"
6576 group 10,160,270,240 "Description"
8998 static 18,178,262,236 "Move your pointing device over the controls to display a short help text."
8623 button 280,168,312,200
1 button 320,260,410,286 "OK"
2 button 320,294,410,320 "Cancel"
)");
    EXPECT_EQ(look(handle, "FrontenTauschGriffDialog"), R"(8883 static 10,10,250,26 "Available handles in "
7749 tree 10,30,250,230
9910 button 10,236,130,260 "Others..."
8872 button 10,270,250,290 "Keep handle placement"
8257 static 270,10,277,17
8875 picture 470,30,590,150
7467 picture 270,30,290,50
7473 picture 310,30,330,50
7480 picture 350,30,370,50
7478 picture 350,70,370,90
7482 picture 350,110,370,130
7484 picture 310,110,330,130
7469 picture 270,110,290,130
7465 picture 270,70,290,90
7471 picture 310,70,330,90
7468 picture 380,30,400,50
7474 picture 410,30,430,50
7481 picture 440,30,460,50
7479 picture 440,70,460,90
7483 picture 440,110,460,130
7485 picture 410,110,430,130
7470 picture 380,110,400,130
7466 picture 380,70,400,90
7472 picture 410,70,430,90
10872 button 350,160,370,176 [x]
10870 button 350,220,370,236
9967 edit 270,160,340,182 "0"
9966 edit 270,220,340,242 "0.5" disabled
7475 picture 470,160,530,220
6409 picture 540,160,580,220
9969 edit 270,190,340,212 "0"
6576 group 10,300,450,380 "Description"
8998 static 18,318,442,376 "Move your pointing device over the controls to display a short help text."
8623 button 460,310,492,342
1 button 490,370,590,396 "OK"
2 button 490,404,590,430 "Cancel"
)");
    EXPECT_EQ(look(board, "FrontenTauschPlatteDialog"), R"(8259 static 10,10,17,17
10022 picture 10,10,130,110
10021 edit 140,20,220,42 "22"
9884 combo 140,54,340,74 "Front" entries 1 "Front"
9853 button 140,84,260,108 "Construction..." disabled
8368 group 10,120,350,350 "Front"
10020 picture 20,140,56,176
10018 picture 60,140,96,176
10023 picture 100,140,136,176
10019 picture 140,140,176,176
10024 picture 180,140,216,176
7524 picture 20,180,56,216
7522 picture 60,180,96,216
7523 picture 100,180,136,216
7525 picture 140,180,176,216
9993 picture 180,180,216,216
9995 picture 20,220,56,256
9994 picture 60,220,96,256
9996 picture 100,220,136,256
9998 edit 20,270,90,292 "0" disabled
10002 edit 100,270,170,292 "0" disabled
10000 edit 180,270,250,292 "0" disabled
10004 edit 260,270,330,292 "0" disabled
9997 edit 20,296,90,318 "0" disabled
10001 edit 100,296,170,318 "0" disabled
9999 edit 180,296,250,318 "0" disabled
10003 edit 260,296,330,318 "0" disabled
9987 button 20,330,52,354 disabled
9991 button 60,330,92,354 disabled
9986 button 100,330,132,354 disabled
9989 button 140,330,172,354 disabled
8367 group 370,120,710,350 "Back"
8956 picture 380,140,416,176
8954 picture 420,140,456,176
8957 picture 460,140,496,176
8955 picture 500,140,536,176
8958 picture 540,140,576,176
8914 picture 380,180,416,216
8912 picture 420,180,456,216
8913 picture 460,180,496,216
8915 picture 500,180,536,216
8942 picture 540,180,576,216
8944 picture 380,220,416,256
8943 picture 420,220,456,256
8945 picture 460,220,496,256
8947 edit 380,270,450,292 "0" disabled
8951 edit 460,270,530,292 "0" disabled
8949 edit 540,270,610,292 "0" disabled
8953 edit 620,270,690,292 "0" disabled
8946 edit 380,296,450,318 "0" disabled
8950 edit 460,296,530,318 "0" disabled
8948 edit 540,296,610,318 "0" disabled
8952 edit 620,296,690,318 "0" disabled
8939 button 380,330,412,354 disabled
8941 button 420,330,452,354 disabled
8938 button 460,330,492,354 disabled
8940 button 500,330,532,354 disabled
6576 group 10,360,410,440 "Description"
8998 static 18,378,402,436 "Move your pointing device over the controls to display a short help text."
8623 button 420,368,452,400
1 button 610,400,710,426 "OK"
2 button 610,434,710,460 "Cancel"
)");
    EXPECT_EQ(look(frame, "FrontenTauschRahmenDialog"), R"(10146 button 10,10,160,30 "Classic Frame" [x]
10166 button 170,10,320,30 "Modern Frame" disabled
8200 button 10,40,30,56
8193 button 40,40,60,56 [x]
8226 button 70,40,90,56
8609 static 10,54,160,68 "Stile/Rail"
8616 static 90,54,160,68 "Stile/Rail" hidden
8217 edit 10,70,80,92 "60"
8222 edit 90,70,160,92 "60"
8221 edit 170,70,240,92 "22"
11041 edit 250,70,320,92 "0"
11042 static 250,54,335,68 "Add to Length:"
10154 edit 10,100,80,122 "22"
10189 edit 90,100,160,122 "0"
10152 edit 170,100,240,122 "0"
10627 group 5,125,335,190
10141 button 10,130,160,150 "Panel" [x]
8203 button 170,130,320,150 "Muntins"
8204 edit 10,160,60,182 "0" disabled
8229 edit 70,160,120,182 "0" disabled
10177 edit 130,160,200,182 "0" hidden
10180 edit 210,160,280,182 "0" hidden
8514 edit 130,160,200,182 "0"
8512 edit 210,160,280,182 "0"
8365 static 10,334,160,348 "Chamfer"
10174 edit 10,350,80,372 "0"
10170 edit 90,350,160,372 "0"
10173 edit 170,350,240,372 "0"
10169 edit 250,350,320,372 "0"
8519 edit 10,380,80,402 "0"
8516 edit 90,380,160,402 "0"
9867 combo 340,40,440,60 "Panel" entries 1 "Panel"
9866 button 445,38,515,62 "Construction..." disabled
9894 combo 340,70,440,90 "Muntins" entries 1 "Muntins" hidden
9893 button 445,68,515,92 "Construction..." disabled hidden
9892 combo 340,100,440,120 "Frame vert." entries 1 "Frame vert."
9891 button 445,98,515,122 "Construction..." disabled
9886 combo 340,130,440,150 "Frame hor." entries 1 "Frame hor."
9885 button 445,128,515,152 "Construction..." disabled
10172 combo 10,200,210,220 "'None'" entries 5 "'None'"
10176 button 215,198,241,222 disabled
8521 combo 250,200,450,220 "'None'" entries 5 "'None'"
8537 button 455,198,481,222 disabled
6576 group 10,250,370,330 "Description"
8998 static 18,268,362,326 "Move your pointing device over the controls to display a short help text."
8260 button 380,258,412,290
8261 static 530,10,537,17
8199 picture 530,20,570,60
8192 picture 575,20,615,60
8225 picture 620,20,660,60
8194 picture 575,65,615,105
8227 picture 620,65,660,105
8216 picture 530,110,610,190
8196 picture 615,110,695,190
8228 picture 530,195,610,275
8205 picture 615,195,655,235
8230 picture 660,195,700,235
8220 picture 530,280,580,330
8223 picture 585,280,635,330
8224 picture 640,280,690,330
10091 picture 10,425,74,489 hidden
10092 static 10,492,74,508 hidden
10088 picture 80,425,144,489 hidden
10087 static 80,492,144,508 hidden
8611 combo 80,512,144,532 "Frame vert." entries 1 "Frame vert." hidden
10089 picture 150,425,214,489 hidden
10090 static 150,492,214,508 hidden
8613 combo 150,512,214,532 "Frame hor." entries 1 "Frame hor." hidden
10093 picture 220,425,284,489 hidden
10094 static 220,492,284,508 hidden
8614 combo 220,512,284,532 "Center stile vert." entries 1 "Center stile vert." hidden
8711 picture 290,425,354,489 hidden
8708 static 290,492,354,508 hidden
8702 combo 290,512,354,532 "Panel" entries 1 "Panel" hidden
6463 picture 360,425,424,489 hidden
6462 static 360,492,424,508 hidden
6459 combo 360,512,424,532 "Alternative panel" entries 1 "Alternative panel" hidden
8842 picture 430,425,494,489 hidden
8841 static 430,492,494,508 hidden
8838 combo 430,512,494,532 "Front Bead" entries 1 "Front Bead" hidden
8836 picture 500,425,564,489 hidden
8835 static 500,492,564,508 hidden
8832 combo 500,512,564,532 "Back Bead" entries 1 "Back Bead" hidden
10147 button 580,425,700,449 "Choose..." hidden
1 button 620,346,710,372 "OK"
2 button 620,380,710,406 "Cancel"
)");
}

}  // namespace
