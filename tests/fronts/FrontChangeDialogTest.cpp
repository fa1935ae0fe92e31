// Change Front... and its group dialogs, run as a user runs them: which groups the check boxes choose,
// what each group dialog reads from the template front and writes back on OK, and the favourites.

#include <gtest/gtest.h>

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
    EXPECT_EQ(1, e.GetSecondCode());
    EXPECT_EQ('g', e.GetTypeCode());
    EXPECT_EQ(1, e.GetKind());
    EXPECT_EQ('V', e.GetFrameType());
    EXPECT_DOUBLE_EQ(4, e.GetGap(0));
    EXPECT_STREQ("Knob-25", e.GetHandleName());
    EXPECT_EQ(0, e.GetHandlePositionType(0, 0, false, false)) << "set-up puts handle 0 at position type 0";
    EXPECT_EQ("Framed", dialog.GetFavouriteName().bytes());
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
                   "Rahmen:2\r\nRahmenTyp:G\r\nRahmenBreite:61\r\nRahmenDicke:23\r\nRahmenFill:1\r\n"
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
            {"door count", e.GetSecondCode()},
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
                                 4.5, 5.5, 21, 2, 'G', 61, 23, 1, 6.5, 9.5, 1, 17, 41, 2, 3, 5, 1, 42, 43, 7, 90};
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
        e.SetSecondCode(1);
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
    e.SetSecondCode(2);
    e.SetGap(4, 3);
    Kind kind(nullptr, nullptr, nullptr, true, &e);
    Run(kind, "FrontenTauschArtDialog", [](ui::Session& s) {
        for (int control : {Kind::kOneDoor, Kind::kTwoDoors, Kind::kHingeLeft, Kind::kHingeTop})
            EXPECT_FALSE(s.visible(control)) << control;
        s.ok();
    });
    EXPECT_EQ(2, e.GetSecondCode());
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
    modern.SetFrameValueA(60);
    // A perpendicular front's flag would have the front code write the front as one, not as a frame.
    modern.SetVertical(true);
    Frame hidden(nullptr, nullptr, nullptr, &modern);
    Run(hidden, "FrontenTauschRahmenDialog", [](ui::Session& s) {
        EXPECT_FALSE(s.visible(Frame::kClassic)) << "the classic frame is not offered";
        EXPECT_FALSE(s.visible(Frame::kModern));
        EXPECT_EQ(1, s.checked(Frame::kModern));
        EXPECT_FALSE(s.visible(Frame::kStileWidth));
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
}

// The profile of the frame pieces and the chamfer of the panel are typed in the dialog; muntins take the
// chamfer's places, and without a panel its fields are closed.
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
        // The top picture: the top runs through, the stiles' flag flips off.
        s.click(Frame::kTopPicture);
        EXPECT_EQ(1, s.checked(Frame::kTopContinuous));
        EXPECT_EQ(2486, dialog.GetFrameJointPictureTop());
        // A frame of rails only has no stiles to size.
        for (int control : {int(Frame::kStileWidth), 9891, 9892})
            EXPECT_FALSE(s.visible(control)) << control;
        EXPECT_TRUE(s.visible(Frame::kRailWidth));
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

}  // namespace
