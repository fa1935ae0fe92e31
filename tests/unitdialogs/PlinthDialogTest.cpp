// The plinth dialog on a unit: the corner rules of the plinth page, the plan's clicks, the kick panel,
// notches and the grid check, OK and Cancel, presets and the document preset variant; the fittings page's
// groove and pins.

#include <gtest/gtest.h>

#include <string>

#include "TabbedLayout.h"
#include "UiFixture.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "model/unit/FittingList.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/NativePath.h"
#include "unitdialogs/plinth/PlinthDialogLW.h"
#include "unitdialogs/plinth/PlinthFittingsTab.h"
#include "model/unit/PlinthModel.h"
#include "unitdialogs/plinth/PlinthPlinthTab.h"

namespace {

using ui::Session;
using Tab = PlinthPlinthTab;
using Fit = PlinthFittingsTab;
// The code under which the plinth's fittings are filed in the unit's list; the pins are added and
// counted by it.
constexpr uint32_t kPlin = PlinthModel::kComponentCode;

// Gets the dialog object behind the session's window. The cast is unchecked, so it is meant for
// scripts queued under "#11233".
PlinthDialogLW& Dialog(Session& s) { return *static_cast<PlinthDialogLW*>(CWnd::FromHandlePermanent(&s.dialog())); }

// ---- corner rules (no dialog) ----

TEST(PlinthCornerRulesTest, NormalisingAndCyclingFollowTheBuiltPieces)
{
    // (state, side built, front/back built) -> state
    const struct {
        // The first three values are the input, the last two the state expected from the front
        // rule and from the back rule.
        int16_t state;
        bool side, piece;
        int16_t front, back;
    } cases[] = {
        {1, false, true, 4, 4},  // a side taken off: the front or back piece runs on
        {5, false, true, 5, 5},  {1, false, false, 0, 0},  // neither piece: no corner
        {3, true, true, 4, 3},   // a front corner never keeps 3
        {0, true, true, 1, 1},   {4, true, false, 2, 2},  // only the side: it runs on
    };
    // Each input goes through both rules, because they can differ: state 3 with side and piece
    // built becomes 4 at the front but stays 3 at the back.
    for (const auto& c : cases) {
        EXPECT_EQ(c.front, Tab::NormalizeFrontCorner(c.state, c.side, c.piece)) << c.state << c.side << c.piece;
        EXPECT_EQ(c.back, Tab::NormalizeBackCorner(c.state, c.side, c.piece)) << c.state << c.side << c.piece;
    }
    // One click on a front corner: take the next state, then normalise it. The flag says whether
    // the side is built; the front piece is always there.
    auto cycleFront = [](int16_t s, bool side) { return Tab::NormalizeFrontCorner(Tab::NextCornerState(s), side, true); };
    // With both pieces and a start at 1 the clicks give 2, 4 (3 is not kept at the front), 5, then
    // 1 and 2 again: "24512". Without the side, a start at 4 only swaps between 5 and 4: "5454".
    std::string both, frontOnly;
    for (int16_t s = 1, i = 0; i < 5; ++i)
        both += std::to_string(s = cycleFront(s, true));
    for (int16_t s = 4, i = 0; i < 4; ++i)
        frontOnly += std::to_string(s = cycleFront(s, false));
    EXPECT_EQ("24512", both);
    EXPECT_EQ("5454", frontOnly);
    // A bitmap of 0 means no picture, the answer for a state past the last one, 5.
    EXPECT_EQ(0, Tab::CornerBitmap(0, 6));
    EXPECT_EQ(22024, Tab::CornerBitmap(3, 2));
    // The first and last corner and state have their pictures; one past either end has none.
    const struct {
        // Corners run from 0 to 3 and states from 0 to 5. The last four rows step just outside
        // each end and expect 0.
        int corner;
        int16_t state;
        int bitmap;
    } edges[] = {{0, 0, 2059}, {0, 5, 2062}, {3, 0, 1814}, {3, 5, 1813}, {1, 3, 2048},
                 {-1, 0, 0},   {4, 0, 0},    {0, -1, 0},   {3, 6, 0}};
    for (const auto& e : edges)
        EXPECT_EQ(e.bitmap, Tab::CornerBitmap(e.corner, e.state)) << e.corner << " " << e.state;
}

// Sets up the program folders and singletons afresh for each test and offers helpers to build a
// unit with a full plinth.
class PlinthDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        // The registry and the folders are reset first, so nothing an earlier test left behind is
        // used when the folders are set up again.
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        // Folders before singletons, and the base fixture last.
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    // The root under which the tests write favourites: Plinth.txt directly in it, the named ones
    // in its Plinths folder.
    static std::filesystem::path Favorites() { return NativePath::ToNative(GetFavoritesFilePath(TXString())); }
    // A unit with all four pieces, mitred corners, height 100 and 19 mm boards.
    static void FourPieces(CabinetUnit& unit)
    {
        unit.SetHasPlinthBuildFront(true);
        unit.SetHasPlinthBuildBack(true);
        unit.SetHasPlinthBuildLeft(true);
        unit.SetHasPlinthBuildRight(true);
        // The setters are called through member pointers, which puts all four corners on state 1,
        // the mitre. The corner tests count their clicks from there.
        for (auto set : {&CabinetUnit::SetPlinthCornerFrontLeft, &CabinetUnit::SetPlinthCornerFrontRight,
                         &CabinetUnit::SetPlinthCornerBackLeft, &CabinetUnit::SetPlinthCornerBackRight})
            (unit.*set)(1);
        unit.SetPlinthHeight(100);
        // Includes the centre pieces, although the unit has none yet, so the page shows 19 in all
        // five thickness boxes.
        for (auto set : {&CabinetUnit::SetPlinthThicknessFront, &CabinetUnit::SetPlinthThicknessBack,
                         &CabinetUnit::SetPlinthThicknessLeft, &CabinetUnit::SetPlinthThicknessRight,
                         &CabinetUnit::SetPlinthThicknessCentre})
            (unit.*set)(19);
    }
    // Files a pin under the plinth's code with component id -6; the tests count with the same code
    // and id, so the three have to stay in step.
    static void AddPin(CabinetUnit& unit, char side)
    {
        FittingRecord pin;
        pin.SetFromCatalogue("WP-8x35", kPlin, -6, side, 16, "", "");
        unit.GetFittings()->GetList().Add(pin);
    }
};

TEST_F(PlinthDialogTest, ThePagesAreTitledPlinthAndFittingsAndThePlinthPageHasTheFocus)
{
    CabinetUnit unit(false);
    driver().expect("#11233", [&](Session& s) {
        std::string titles;
        // Each title ends with a bar, so one comparison checks the titles, their order and their
        // number.
        for (const auto& e : s.control(PlinthDialogLW::kTabs)->entries)
            titles += e.text.bytes() + "|";
        EXPECT_EQ("Plinth|Fittings|", titles);
        EXPECT_EQ(int(Tab::kThicknessFront), Dialog(s).GetPlinthPage()->GetFocusedItemId())
            << "the plinth page opens on the front's thickness";
        s.cancel();
    });
    // RunPlinthDialog returns true for OK and false for Cancel. The script is queued first because
    // the call returns only after the dialog has closed.
    EXPECT_FALSE(RunPlinthDialog(unit, nullptr));
}

TEST_F(PlinthDialogTest, PlanClicksChangePiecesAndCornersAndOnlyOkStoresThem)
{
    CabinetUnit unit(false);
    FourPieces(unit);
    driver().expect("#11233", [&](Session& s) {
        // Removing the left piece changes both corners it touched: state 1 without a side becomes
        // 4, at the front and at the back.
        s.click(Tab::kPieceLeft);
        PlinthPlinthTab& page = *Dialog(s).GetPlinthPage();
        EXPECT_FALSE(page.IsLeftBuilt());
        EXPECT_EQ(4, page.GetCorner(Tab::kFL)) << "the front piece runs on";
        EXPECT_EQ(4, page.GetCorner(Tab::kBL));
        // The first click goes from 1 to 2; the second would reach 3, which the front rule turns
        // into 4.
        s.click(Tab::kCornerFrontRight).click(Tab::kCornerFrontRight);
        EXPECT_EQ(4, page.GetCorner(Tab::kFR)) << "1, 2, then 4: never 3 at the front";
        // A pending edit at the time of Cancel, so that the checks on the unit below can prove
        // nothing was written.
        s.set(Tab::kHeight, "120");
        s.cancel();
    });
    EXPECT_FALSE(RunPlinthDialog(unit, nullptr));
    EXPECT_TRUE(unit.HasPlinthBuildLeft());
    EXPECT_EQ(100.0, unit.GetPlinthHeight());

    // The same unit again with OK. It still has all four pieces at height 100, because the first
    // run was cancelled.
    driver().expect("#11233", [&](Session& s) {
        s.click(Tab::kPieceRight);
        s.set(Tab::kHeight, "120");
        s.ok();
    });
    EXPECT_TRUE(RunPlinthDialog(unit, nullptr));
    EXPECT_FALSE(unit.HasPlinthBuildRight());
    // The back right corner was never clicked. It went from 1 to 4 because its side was removed,
    // and OK stores that too.
    EXPECT_EQ(4, unit.GetPlinthCornerBackRight());
    EXPECT_EQ(120.0, unit.GetPlinthHeight());
}

TEST_F(PlinthDialogTest, KickPanelNotchesAndGridFollowTheSidesToTheFloor)
{
    CabinetUnit unit(false);
    FourPieces(unit);
    // Sides can reach the floor only with both bottom corners 'S', so these two lines are needed
    // for the flag set next to count.
    unit.SetCornerKindBottomLeft('S');
    unit.SetCornerKindBottomRight('S');
    unit.SetHasSidesToBottom(true);
    unit.SetHasHoleRow32(true);
    unit.SetHasPlinthHoleRow(true);
    unit.SetGridStartOffset(9.5);
    // Half of this board enters the grid sum in the script, so changing the 19 shifts the expected
    // 96.
    unit.SetBottomBoardThickness(19);
    Extended2DPoly outline(600, 560, 1);
    // Stops the test here if the outline is not the plain rectangle the rest relies on.
    ASSERT_TRUE(outline.IsRectangular());
    driver().expect("#11233", [&](Session& s) {
        PlinthPlinthTab& page = *Dialog(s).GetPlinthPage();
        // 19 / 2 + 100 - 9.5 = 100 misses the 32 grid by 4: the lower correction gives 96.
        EXPECT_FALSE(page.GridCheck());
        // The grid warning opens a second dialog from within the click, so its script has to be
        // queued before the click below.
        driver().expect("CErrorRasterBodenUnten", [](Session& e) {
            // 100 lies between the grid steps 96 and 128: 28 up or 4 down. The script picks the
            // other button, and the height goes from 100 to 96.
            EXPECT_EQ(e.text(7076), "Move board 28 upward");
            e.click(7077);
            e.ok();
        });
        s.click(Tab::kGridWarning);
        EXPECT_EQ("96", s.text(Tab::kHeight));
        // 19 / 2 + 96 - 9.5 = 96, which is 3 * 32, so the check passes now.
        EXPECT_TRUE(page.GridCheck());

        // Clicking the picture works like the option beside it. A full kick panel forces both
        // front corners to 5, whatever they were, and locks the front set-back.
        s.click(Tab::kFullKickPicture);
        EXPECT_EQ(1, s.checked(Tab::kFullKick));
        EXPECT_EQ(5, page.GetCorner(Tab::kFL));
        EXPECT_EQ(5, page.GetCorner(Tab::kFR));
        EXPECT_FALSE(s.enabled(Tab::kSetbackFront));
        // A notch depth without a height is no notch.
        s.set(Tab::kNotchFrontDepth, "15").set(Tab::kNotchFrontHeight, "0");
        // The back gets both values and is the counterpart to the front: only this notch reaches
        // the unit.
        s.set(Tab::kNotchBackDepth, "20").set(Tab::kNotchBackHeight, "30");
        s.ok();
    });
    EXPECT_TRUE(RunPlinthDialog(unit, &outline));
    EXPECT_TRUE(unit.HasPlinthOverSides());
    EXPECT_EQ(96.0, unit.GetPlinthHeight());
    EXPECT_EQ(0.0, unit.GetPlinthNotchFront());
    EXPECT_EQ(20.0, unit.GetPlinthNotchBack());
    EXPECT_EQ(30.0, unit.GetPlinthNotchBackHeight());

    // Second run on the unit just stored, so it starts with a full kick panel and a back notch of
    // 20 by 30 that have to disappear.
    driver().expect("#11233", [&](Session& s) {
        // Taking the sides off the floor switches the kick panel back to none and locks it along
        // with the notches.
        s.click(Tab::kSidesToFloor);
        for (int id : {Tab::kFullKick, Tab::kNoFullKick, Tab::kNotchBackDepth})
            EXPECT_FALSE(s.enabled(id)) << id;
        EXPECT_EQ(1, s.checked(Tab::kNoFullKick));
        EXPECT_TRUE(Dialog(s).GetPlinthPage()->GridCheck()) << "no grid without sides to the floor";
        s.ok();
    });
    EXPECT_TRUE(RunPlinthDialog(unit, &outline));
    EXPECT_FALSE(unit.HasSidesToBottom());
    EXPECT_FALSE(unit.HasPlinthOverSides());
    // The notch boxes were locked, not emptied by the user; OK still clears the stored 20 and 30,
    // since notches need sides that reach the floor.
    EXPECT_EQ(0.0, unit.GetPlinthNotchBack());
    EXPECT_EQ(0.0, unit.GetPlinthNotchBackHeight());
}

// A notch is its depth and its height: a depth without a height is stored as no notch at all, at the
// front and at the back alike, and each height is stored as typed.
TEST_F(PlinthDialogTest, ANotchDepthWithoutAHeightIsNoNotchAtEitherEnd)
{
    // The strings are what the user types, the numbers what the unit must hold after OK.
    const struct {
        const char *frontDepth, *frontHeight, *backDepth, *backHeight;
        double front, frontHeight2, back, backHeight2;
    } cases[] = {
        {"15", "0", "20", "30", 0, 0, 20, 30},
        {"15", "40", "20", "0", 15, 40, 0, 0},
        {"15", "40", "20", "30", 15, 40, 20, 30},
        {"15", "0", "20", "0", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Names the two typed heights in a failure message, which is enough to tell the four cases
        // apart.
        SCOPED_TRACE(std::string(c.frontHeight) + " " + c.backHeight);
        // A new unit for each case, so a notch stored by the case before cannot pass for this
        // one's result.
        CabinetUnit unit(false);
        FourPieces(unit);
        unit.SetCornerKindBottomLeft('S');
        unit.SetCornerKindBottomRight('S');
        unit.SetHasSidesToBottom(true);
        // The outline is passed to the dialog below because the notches are judged by it; without
        // one they are stored as they stand.
        Extended2DPoly outline(600, 560, 1);
        driver().expect("#11233", [&](Session& s) {
            s.set(Tab::kNotchFrontDepth, c.frontDepth).set(Tab::kNotchFrontHeight, c.frontHeight);
            s.set(Tab::kNotchBackDepth, c.backDepth).set(Tab::kNotchBackHeight, c.backHeight);
            s.ok();
        });
        EXPECT_TRUE(RunPlinthDialog(unit, &outline));
        // In the first case "15" with height "0" gives 0 and 0 at the front, while 20 and 30 at
        // the back are kept, so one end does not affect the other.
        EXPECT_EQ(c.front, unit.GetPlinthNotchFront());
        EXPECT_EQ(c.frontHeight2, unit.GetPlinthNotchFrontHeight());
        EXPECT_EQ(c.back, unit.GetPlinthNotchBack());
        EXPECT_EQ(c.backHeight2, unit.GetPlinthNotchBackHeight());
    }
}

TEST_F(PlinthDialogTest, NegativeSetbacksAndGapsAreShownAndKeptOnOk)
{
    // A plinth standing out in front of the case (a negative set-back) must survive an OK on the page.
    CabinetUnit unit(false);
    FourPieces(unit);
    // Negative, zero and positive set-backs are mixed, so a box that drops the sign or clamps at 0
    // shows up either in the text or after OK.
    unit.SetPlinthSetbackFront(-10);
    unit.SetPlinthSetbackLeft(-5);
    unit.SetPlinthSetbackRight(0);
    unit.SetPlinthSetbackBack(20);
    unit.SetPlinthGapBottom(-3);
    driver().expect("#11233", [&](Session& s) {
        EXPECT_EQ("-10", s.text(Tab::kSetbackFront));
        EXPECT_EQ("-5", s.text(Tab::kSetbackLeft));
        EXPECT_EQ("0", s.text(Tab::kSetbackRight));
        EXPECT_EQ("20", s.text(Tab::kSetbackBack));
        EXPECT_EQ("-3", s.text(Tab::kGapBottom));
        // No box is touched: the values make the whole round from unit to text and back.
        s.ok();
    });
    EXPECT_TRUE(RunPlinthDialog(unit, nullptr));
    EXPECT_EQ(-10.0, unit.GetPlinthSetbackFront());
    EXPECT_EQ(-5.0, unit.GetPlinthSetbackLeft());
    EXPECT_EQ(20.0, unit.GetPlinthSetbackBack());
    EXPECT_EQ(-3.0, unit.GetPlinthGapBottom());
}

TEST_F(PlinthDialogTest, SidesToTheFloorNeedBothBottomCornersStraight)
{
    CabinetUnit unit(false);
    FourPieces(unit);
    // One corner that is not 'S' is enough. The unit still asks for sides to the floor, and the
    // dialog has to overrule it.
    unit.SetCornerKindBottomLeft('G');
    unit.SetCornerKindBottomRight('S');
    unit.SetHasSidesToBottom(true);
    driver().expect("#11233", [&](Session& s) {
        EXPECT_FALSE(Dialog(s).IsSidesToFloor());
        EXPECT_TRUE(Dialog(s).GetPlinthPage()->IsSidesToFloorUnavailable());
        // The click must have no effect, since the choice is unavailable while the left corner is
        // 'G'.
        s.click(Tab::kSidesToFloor);
        EXPECT_FALSE(Dialog(s).IsSidesToFloor()) << "the picture cannot be clicked";
        s.cancel();
    });
    RunPlinthDialog(unit, nullptr);
}

TEST_F(PlinthDialogTest, HasPlinthWithoutPieces)
{
    CabinetUnit unit(false);
    FourPieces(unit);
    // With no front, back or side piece left, only the sides, the supports or a leveller can still
    // make a plinth.
    for (auto set : {&CabinetUnit::SetHasPlinthBuildFront, &CabinetUnit::SetHasPlinthBuildBack,
                     &CabinetUnit::SetHasPlinthBuildLeft, &CabinetUnit::SetHasPlinthBuildRight})
        (unit.*set)(false);
    unit.SetCornerKindBottomLeft('S');
    unit.SetCornerKindBottomRight('S');
    const struct {
        // Sides to the floor count only with a height above 0: {true, 100} is a plinth and {true,
        // 0} is not. Two centre supports or one leveller are enough by themselves.
        bool sides;
        double height;
        int16_t supports;
        bool leveller;
        bool expected;
    } cases[] = {{false, 100, 0, false, false}, {true, 100, 0, false, true}, {true, 0, 0, false, false},
                 {false, 100, 2, false, true},  {false, 100, 0, true, true}};
    for (const auto& c : cases) {
        unit.SetHasSidesToBottom(c.sides);
        unit.SetPlinthHeight(c.height);
        unit.SetPlinthCentreCount(c.supports);
        // The unit is reused, so the list is emptied and every input set again; otherwise a
        // leveller could carry over into a later case.
        unit.GetFittings()->GetList().Clear();
        if (c.leveller) {
            FittingRecord leveller;
            // Filed under the same code and id as the pins, but with a blank side.
            leveller.SetFromCatalogue("LV-100", kPlin, -6, ' ', 20, "", "");
            unit.GetFittings()->GetList().Add(leveller);
        }
        driver().expect("#11233", [&](Session& s) {
            EXPECT_EQ(c.expected, Dialog(s).HasPlinth()) << c.sides << " " << c.height << " " << c.supports;
            s.cancel();
        });
        RunPlinthDialog(unit, nullptr);
    }
}

TEST_F(PlinthDialogTest, PresetsSetThePopupBackOnAChangeAndReadOneThicknessForAll)
{
    // Written before the dialog opens. The thickness key has no letter at its end and stands for
    // all pieces, unlike the keys ending in F, B, L, R and C that the dialog writes.
    WriteFileBytes(Favorites() / "Plinths" / "Thick.txt", "Plattenstaerke:22\r\nHoehe:80\r\n");
    CabinetUnit unit(false);
    FourPieces(unit);
    driver().expect("#11233", [&](Session& s) {
        s.select(PlinthDialogLW::kPresetPopup, "Thick");
        PlinthDialogLW& d = Dialog(s);
        // The four pieces and the centre all started at 19, so 22 everywhere shows that the single
        // key reached each of them.
        for (double t : {d.GetFrontThickness(), d.GetBackThickness(), d.GetLeftThickness(), d.GetRightThickness(),
                         d.GetPlinthPage()->GetCentreThickness()})
            EXPECT_EQ(22.0, t);
        EXPECT_EQ("80", s.text(Tab::kHeight));
        EXPECT_EQ("Thick", s.text(PlinthDialogLW::kPresetPopup));
        // Loading the preset left its name selected; only this change by the user moves the popup
        // to entry 0, 'None'.
        s.click(Tab::kPieceBack);
        EXPECT_EQ(0, s.selected(PlinthDialogLW::kPresetPopup)) << "a change selects 'None'";
        s.cancel();
    });
    RunPlinthDialog(unit, nullptr);
}

TEST_F(PlinthDialogTest, DocumentPresetLocksTheDialogAndTheVariantWritesOnlyItsFile)
{
    // Two files with different heights, 70 and 55, so the height shown tells which of them was
    // read.
    WriteFileBytes(Favorites() / "Plinth.txt", "Hoehe:70\r\n");
    WriteFileBytes(Favorites() / "Plinths" / "Default Favorite.txt", "Hoehe:55\r\n");
    DocumentPrefData prefs;
    // The document's settings are stored before the dialog opens, and the unit is then told to
    // follow them.
    prefs.SetSwitch(DocumentPrefData::kPlinths, true);
    prefs.SetName(DocumentPrefData::kPlinths, "Default Favorite");
    prefs.CreateInDocument();

    CabinetUnit unit(false);
    FourPieces(unit);
    unit.SetPlinthUsesDocumentDefaults(true);
    driver().expect("#11233", [&](Session& s) {
        EXPECT_EQ(1, s.checked(PlinthDialogLW::kUseDocumentPreset));
        EXPECT_FALSE(s.enabled(PlinthDialogLW::kPresetPopup));
        EXPECT_FALSE(s.enabled(PlinthDialogLW::kPresetSave));
        EXPECT_EQ("70", s.text(Tab::kHeight)) << "the default favourite is Plinth.txt";
        // A sample from different parts of the page; each has to be locked while the document's
        // preset is in use.
        for (int id : {int(Tab::kHeight), int(Tab::kSetbackLeft), int(Tab::kCentreCount)})
            EXPECT_FALSE(s.enabled(id)) << id;
        // The lock reaches the second page as well.
        s.tab(PlinthDialogLW::kTabs, 1);
        EXPECT_FALSE(s.enabled(Fit::kLegs));
        s.cancel();
    });
    RunPlinthDialog(unit, nullptr);
    // The dialog showed 70 from the preset, but after Cancel the unit still has its own 100.
    EXPECT_EQ(100.0, unit.GetPlinthHeight());

    const std::filesystem::path kick = Favorites() / "Plinths" / "Kick.txt";
    WriteFileBytes(kick, "Hoehe:90\r\n");
    // The second variant edits a preset file instead of a unit: the controls for saving and for
    // the document preset are hidden, and the preset's own name stays selected.
    driver().expect("#11233", [&](Session& s) {
        EXPECT_FALSE(s.visible(PlinthDialogLW::kPresetSave));
        EXPECT_FALSE(s.visible(PlinthDialogLW::kUseDocumentPreset));
        EXPECT_EQ("90", s.text(Tab::kHeight));
        EXPECT_EQ("Kick", s.text(PlinthDialogLW::kPresetPopup).bytes());
        // In the unit's dialog a change would select 'None'. Here the name has to stay, because OK
        // writes to the file of that name.
        s.set(Tab::kHeight, "110");
        s.set(Tab::kSetbackLeft, "3");
        EXPECT_EQ("Kick", s.text(PlinthDialogLW::kPresetPopup).bytes()) << "a change keeps the preset's name";
        EXPECT_FALSE(s.enabled(PlinthDialogLW::kPresetPopup));
        s.cancel();
    });
    EXPECT_FALSE(RunPlinthDocPrefDialog("Kick"));
    // Compared byte for byte: after Cancel the file has not been rewritten at all.
    EXPECT_EQ("Hoehe:90\r\n", ReadFileBytes(kick));
    // The same edit, now with OK, so the difference in the file comes from the button alone.
    driver().expect("#11233", [&](Session& s) {
        s.set(Tab::kHeight, "110");
        s.ok();
    });
    EXPECT_TRUE(RunPlinthDocPrefDialog("Kick"));
    // Only the new height is looked for, because OK writes the other keys of the dialog as well.
    EXPECT_NE(std::string::npos, ReadFileBytes(kick).find("Hoehe:110"));
    // The name is cut to what a preset name may hold.
    PlinthDialogLWDocPref longName(nullptr, nullptr, TXString(std::string(300, 'x').c_str()), &unit);
    // 300 characters go in and 255 stay. The dialog is only constructed here, never opened.
    EXPECT_EQ(255u, longName.GetPresetName().bytes().size());
}

// The plinth page's favourite keeps every value of the page: a favourite read into the document
// preferences' dialog is written back key for key as it was read.
TEST_F(PlinthDialogTest, EveryPlinthPageValueOfAFavouriteIsReadAndWrittenBack)
{
    // Almost every number differs from its neighbours, so two keys swapped in reading or writing
    // would show. The thickness keys are left out on purpose.
    const std::string favourite =
        "RuecksprungRechts:11\r\nRuecksprungLinks:12\r\nRuecksprungVorne:13\r\nRuecksprungHinten:14\r\n"
        "Hoehe:115\r\nBodenSenkrecht:1\r\nSidesToBottom:1\r\nCornerFrontLeft:2\r\nCornerFrontRight:4\r\n"
        "CornerBackLeft:1\r\nCornerBackRight:3\r\nBuildFront:1\r\nBuildLeft:1\r\nBuildRight:1\r\nBuildBack:1\r\n"
        "GapLeft:5\r\nGapRight:6\r\nGapTop:7\r\nGapBottom:8\r\nPlinthOverSides:1\r\nCenterCnt:3\r\n"
        "AusklinkungVorne:20\r\nAusklinkungHinten:25\r\nAusklinkungVorneHoehe:80\r\nAusklinkungHintenHoehe:85\r\n"
        "CenterShrink:9\r\n";
    const std::filesystem::path path = Favorites() / "Plinths" / "Every.txt";
    WriteFileBytes(path, favourite);
    CabinetUnit unit(false);
    FourPieces(unit);
    // The script presses OK at once, so any difference in the file comes from reading and writing
    // alone.
    driver().expect("#11233", [&](Session& s) { s.ok(); });
    EXPECT_TRUE(RunPlinthDocPrefDialog("Every"));
    // The page's keys lead the file, each with the value read; the favourite names no thickness, so the
    // new unit's stand (its front 0); with the sides to the floor the front corners read 5. With no
    // outline to judge them by the notches are the favourite's, not 0.
    const std::string written = ReadFileBytes(path);
    // Cut at the first key of the fittings page, which the dialog writes after the plinth page's.
    // The corners read as 2 and 4 come back as 5 because the favourite sets PlinthOverSides.
    EXPECT_EQ(written.substr(0, written.find("WoodenPin")),
              "RuecksprungRechts:11\r\nRuecksprungLinks:12\r\nRuecksprungVorne:13\r\nRuecksprungHinten:14\r\n"
              "Hoehe:115\r\nPlattenstaerkeF:0\r\nPlattenstaerkeB:19\r\nPlattenstaerkeL:19\r\nPlattenstaerkeR:19\r\n"
              "PlattenstaerkeC:19\r\nBodenSenkrecht:1\r\nSidesToBottom:1\r\nCornerFrontLeft:5\r\nCornerFrontRight:5\r\n"
              "CornerBackLeft:1\r\nCornerBackRight:3\r\nBuildFront:1\r\nBuildLeft:1\r\nBuildRight:1\r\nBuildBack:1\r\n"
              "GapLeft:5\r\nGapRight:6\r\nGapTop:7\r\nGapBottom:8\r\nPlinthOverSides:1\r\nCenterCnt:3\r\n"
              "AusklinkungVorne:20\r\nAusklinkungHinten:25\r\nAusklinkungVorneHoehe:80\r\nAusklinkungHintenHoehe:85\r\n"
              "CenterShrink:9\r\n");
}

// A favourite's count of centre pieces is held to what the page can keep: none below zero, the most a
// short holds above it.
TEST_F(PlinthDialogTest, AFavouritesCentreCountIsHeldToWhatThePageKeeps)
{
    // Read value first, kept value second: 40000 is past the most a short holds and becomes 32767,
    // -3 becomes 0, and 32767 and 4 pass unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"40000", "32767"}, {"32767", "32767"}, {"-3", "0"}, {"4", "4"}};
    CabinetUnit unit(false);
    FourPieces(unit);
    const std::filesystem::path path = Favorites() / "Plinths" / "Count.txt";
    for (const auto& [read, kept] : cases) {
        // Rewritten for each case, because the run before stored its own result in the same file.
        WriteFileBytes(path, std::string("Hoehe:100\r\nCenterCnt:") + read + "\r\n");
        driver().expect("#11233", [&](Session& s) { s.ok(); });
        EXPECT_TRUE(RunPlinthDocPrefDialog("Count"));
        // Searched with the line breaks on both sides, so the whole line has to match and a longer
        // number that begins the same way does not.
        EXPECT_NE(std::string::npos, ReadFileBytes(path).find(std::string("\r\nCenterCnt:") + kept + "\r\n"))
            << read << ": " << ReadFileBytes(path);
    }
}

TEST_F(PlinthDialogTest, GrooveCyclesAndPinsGoWhereTheyNoLongerFit)
{
    CabinetUnit unit(false);
    FourPieces(unit);
    unit.SetCornerKindBottomLeft('S');
    unit.SetCornerKindBottomRight('S');
    unit.SetHasSidesToBottom(true);
    // One pin for the corners ('i') and one for the sides ('f'), each to be removed by a different
    // cause.
    AddPin(unit, 'i');
    AddPin(unit, 'f');
    // The unit's live list: the counts below see the pins vanish while the dialog is still open,
    // before OK.
    FittingList& list = unit.GetFittings()->GetList();
    driver().expect("#11233", [&](Session& s) {
        PlinthFittingsTab& fittings = *Dialog(s).GetFittingsPage();
        // All four corners mitred: no corner pins.
        s.tab(PlinthDialogLW::kTabs, 1);
        EXPECT_FALSE(s.enabled(Fit::kCornerPins));
        EXPECT_TRUE(s.enabled(Fit::kSidePins));
        // Mitred corners leave no place for corner pins, so showing the page has already removed
        // that one; the side pin stays while the sides reach the floor.
        EXPECT_EQ(0, list.CountMatching(kPlin, -6, 'i'));
        EXPECT_EQ(1, list.CountMatching(kPlin, -6, 'f'));
        std::string states;
        // Each state is read before the click, so four rounds give 2, 0, 1, 2. The fourth click
        // leaves the state at 0, the plain groove.
        for (int i = 0; i < 4; ++i) {
            states += std::to_string(fittings.GetGrooveState());
            // The depth can be edited in both groove states and is locked only when there is no
            // groove.
            EXPECT_EQ(fittings.GetGrooveState() != Fit::kNoGroove, s.enabled(Fit::kGrooveDepth));
            s.click(Fit::kGroovePicture);
        }
        EXPECT_EQ("2012", states) << "none, groove, inset, none";
        // From 0 to 1, the inset groove, which also brings up the box for its distance.
        s.click(Fit::kGroovePicture);
        EXPECT_EQ(Fit::kInsetGroove, fittings.GetGrooveState());
        EXPECT_TRUE(s.visible(Fit::kInsetDistance));
        // The sides no longer reach the floor: the side pins go as the fittings page shows again.
        s.tab(PlinthDialogLW::kTabs, 0);
        // Changed on the other page: the fittings page acts on it only when it is shown again,
        // hence the tab switches around it.
        s.click(Tab::kSidesToFloor);
        s.tab(PlinthDialogLW::kTabs, 1);
        EXPECT_EQ(0, list.CountMatching(kPlin, -6, 'f'));
        EXPECT_FALSE(s.enabled(Fit::kSidePins));
        s.ok();
    });
    EXPECT_TRUE(RunPlinthDialog(unit, nullptr));
    // An ASSERT, because the two checks after it dereference the model.
    ASSERT_TRUE(unit.GetPlinthModel());
    // An inset groove is stored as two flags, the groove itself and its being inset, and both have
    // to be set.
    EXPECT_TRUE(unit.GetPlinthModel()->GetRecord()->FrontHasGroove());
    EXPECT_TRUE(unit.GetPlinthModel()->GetRecord()->IsFrontGrooveInset());
}

// Both pages as a user sees them on a unit whose plinth differs from a new one's: four pieces of 19 on a
// plinth of 100, set back and standing out, a gap below and a pin on the fittings page.
TEST_F(PlinthDialogTest, BothPagesLookAsPinnedOnAUnitWithAPlinthOfItsOwn)
{
    CabinetUnit unit(false);
    FourPieces(unit);
    // Four different set-backs, so each box in the pinned layout can be traced to its side: 20 at
    // the back, -10 at the front, -5 on the left and 7 on the right.
    unit.SetPlinthSetbackFront(-10);
    unit.SetPlinthSetbackLeft(-5);
    unit.SetPlinthSetbackBack(20);
    unit.SetPlinthSetbackRight(7);
    // Shows as "-3" in a locked box, since the gap boxes are disabled on this unit.
    unit.SetPlinthGapBottom(-3);
    AddPin(unit, 'f');
    // The tab's index and the items expected on that page, one per line with number, kind, place,
    // text and state.
    const struct {
        int page;
        const char* items;
    } pages[] = {
        {0, R"(10745 group 10,3,340,303 "Parts"
7278 static 20,14,320,26 "Click on parts to change design"
10352 static 20,40,27,47 hidden
10017 picture 60,50,280,250
10016 picture 20,270,36,286
10012 picture 100,100,160,140
10013 picture 80,78,260,222
6625 picture 82,60,262,76
8621 picture 82,224,262,240
9433 picture 64,78,80,222
10223 picture 264,78,280,222
7355 picture 62,60,78,76
7367 picture 264,60,280,76
7362 picture 62,224,78,240
7374 picture 264,224,280,240
10014 picture 300,60,316,76
10009 picture 300,80,316,96
10008 picture 300,100,316,116
10007 picture 300,120,316,136
10011 picture 300,190,316,206
6681 edit 140,30,200,48 "20"
8679 edit 140,262,200,280 "-10"
9440 edit 12,150,56,168 "-5"
10230 edit 284,150,328,168 "7"
6374 picture 350,20,370,40
8989 edit 380,20,440,38 "100"
8268 edit 380,50,440,68 "19"
9853 button 445,48,460,69
9855 static 465,52,585,64 disabled
9573 picture 350,50,370,70
8271 edit 380,75,440,93 "19"
9864 button 445,73,460,94
9865 static 465,77,585,89 disabled
9578 picture 350,75,370,95
8272 edit 380,100,440,118 "19"
9876 button 445,98,460,119
9877 static 465,102,585,114 disabled
9569 picture 350,100,370,120
8274 edit 380,125,440,143 "19"
9888 button 445,123,460,144
9889 static 465,127,585,139 disabled
9585 picture 350,125,370,145
8269 edit 380,150,440,168 "19" disabled
9857 button 445,148,460,169 disabled
9858 static 465,152,585,164 disabled
9575 picture 350,150,370,170
7224 static 350,180,470,192 "No. center supports:"
7223 edit 480,178,520,196 "0"
7227 picture 350,205,410,235
7226 edit 420,210,480,228 "2" disabled
9903 picture 20,315,80,355
9902 button 85,330,99,342 disabled
9973 picture 110,315,170,355
9972 button 175,330,189,342 [x] disabled
9419 group 200,310,400,390 "Gap"
8821 edit 210,325,260,343 "0" disabled
8806 edit 210,355,260,373 "-3" disabled
8811 edit 300,325,350,343 "0" disabled
8817 edit 300,355,350,373 "0" disabled
6977 picture 420,315,480,355
6978 button 485,330,499,342 [x]
6983 picture 500,315,560,355
6984 button 565,330,579,342
10351 picture 20,400,140,460
6529 edit 150,400,200,418 "0" disabled
6527 edit 150,425,200,443 "0" disabled
6531 edit 210,400,260,418 "0" disabled
6528 edit 210,425,260,443 "0" disabled
)"},
        {1, R"(6567 static 20,20,27,27 hidden
10017 picture 20,20,300,260
10012 picture 40,40,300,240
10013 picture 60,60,280,220
6625 picture 62,40,282,58
8621 picture 62,222,282,240
9433 picture 42,60,60,220
10223 picture 284,60,302,220
7355 picture 40,40,58,58
7367 picture 284,40,302,58
7362 picture 40,222,58,240
7374 picture 284,222,302,240
10621 picture 70,200,84,214
10624 picture 258,200,272,214
10620 picture 70,64,84,78
10623 picture 258,64,272,78
10619 picture 164,130,178,144
10622 picture 165,200,179,214
10617 picture 20,250,60,260
10618 picture 240,250,280,260
10615 picture 286,38,296,78
10616 picture 286,181,296,221
10346 edit 250,265,300,283 "26" disabled
10345 edit 40,265,90,283 "14" disabled
10344 edit 302,190,336,208 "9" disabled
10343 edit 302,50,336,68 "39" disabled
6841 button 340,20,450,44 "Wooden pins..." disabled
6845 static 460,24,585,60 "No fitting assigned"
6839 button 340,70,450,94 "Wooden pins..." disabled
6844 static 460,74,585,110 "No fitting assigned"
6840 button 340,120,450,144 "Legs..."
10342 static 340,155,400,167 "Front:"
10058 static 405,155,585,181 "No fitting assigned"
10337 static 340,185,400,197 "Center:"
10015 static 405,185,585,211 "No fitting assigned"
10338 static 340,215,400,227 "Back:"
10005 static 405,215,585,241 "No fitting assigned"
8663 picture 20,300,100,360
8660 picture 20,300,100,310
8661 picture 20,350,100,360
10347 picture 120,300,200,380
8656 edit 220,300,270,318 "50" hidden
8659 edit 220,330,270,348 "0" hidden
8664 edit 300,300,350,318 "5" disabled
8657 edit 300,330,350,348 "5" disabled
)"},
    };
    driver().expect("#11233", [&](Session& s) {
        // Only the dialog's own items are compared here. Those on the tab pages come separately
        // below, so a failure points at the dialog or at one page.
        EXPECT_EQ(OwnItemLayout(*s.window()), R"(10743 tab 10,45,614,599 entries 2 "Plinth"
10080 static 14,16,66,28 "Favorite:"
10068 combo 74,14,334,34 "'None'" entries 5 "'None'"
10458 button 342,10,368,34
10871 button 382,15,565,30 "Use document preset"
6576 group 10,609,614,666 "Description"
8998 static 20,627,598,653 "Move your pointing device over the controls to display a short help text."
10060 button 10,675,32,697
6853 button 50,675,148,697 "Fittings..."
1 button 456,675,531,697 "OK"
2 button 540,675,615,697 "Cancel"
)");
        for (const auto& p : pages) {
            SCOPED_TRACE(p.page);
            // The page is brought up before it is read, so its items are compared in the state
            // they have while showing.
            s.tab(PlinthDialogLW::kTabs, p.page);
            EXPECT_EQ(PageLayout(*s.control(PlinthDialogLW::kTabs), size_t(p.page)), p.items);
        }
        s.cancel();
    });
    RunPlinthDialog(unit, nullptr);
}

// The plinth page's pictures as it paints them on that unit: each bitmap where it stands, so a picture
// that changes or moves shows here.
TEST_F(PlinthDialogTest, ThePlinthPagePaintsItsPicturesAsPinned)
{
    CabinetUnit unit(false);
    FourPieces(unit);
    // Without the left piece and with a front right corner of state 2 the plan is not symmetric,
    // so pictures mixed up between left and right would be noticed.
    unit.SetHasPlinthBuildLeft(false);
    unit.SetPlinthCornerFrontRight(2);
    std::string drawn;
    driver().expect("#11233", [&](Session& s) {
        // Keeps only the paint steps whose text begins with "bitmap:". The number up to the next
        // blank is joined with the left and top edge, for example "1787@71,104".
        for (const ui::DrawOp& op : s.paint()) {
            const std::string text = op.text.c_str();
            if (text.rfind("bitmap:", 0) == 0)
                drawn += text.substr(7, text.find(' ') - 7) + "@" + std::to_string(op.rect.left) + "," +
                         std::to_string(op.rect.top) + "\n";
        }
        s.cancel();
    });
    // The script cancels and the result does not matter; the painting was collected while the
    // dialog was open.
    RunPlinthDialog(unit, nullptr);
    // The line break in front matches the one after the opening of the raw string. The lines stand
    // in painting order, so a changed order fails as well.
    EXPECT_EQ("\n" + drawn, R"(
1787@71,104
1819@91,126
1790@73,86
1799@73,250
1802@55,104
1803@255,104
2061@53,86
1794@255,86
22028@255,250
1812@53,250
18149@11,341
18150@101,341
20092@291,86
1820@291,106
2076@291,126
1821@291,146
2077@291,216
1789@51,76
1788@11,296
31382@341,231
18165@411,341
18166@491,341
)");
}

// The document preset variant as a user sees it: its own title, "Save" for OK, and the dialog's texts.
TEST_F(PlinthDialogTest, TheDocumentPresetVariantLooksAsPinned)
{
    driver().expect("#11233", [&](Session& s) {
        // Title and items are compared as one text. Against the unit's dialog the places are the
        // same, but the popup is locked, the preset button and the document preset option are
        // hidden, and OK reads "Save".
        EXPECT_EQ(s.title().bytes() + "\n" + OwnItemLayout(*s.window()), R"(Plinth...
10743 tab 10,45,614,599 entries 2 "Plinth"
10080 static 14,16,66,28 "Favorite:"
10068 combo 74,14,334,34 "'None'" entries 5 "'None'" disabled
10458 button 342,10,368,34 hidden
10871 button 382,15,565,30 "Use document preset" hidden
6576 group 10,609,614,666 "Description"
8998 static 20,627,598,653 "Move your pointing device over the controls to display a short help text."
10060 button 10,675,32,697
6853 button 50,675,148,697 "Fittings..."
1 button 456,675,531,697 "Save"
2 button 540,675,615,697 "Cancel"
)");
        s.cancel();
    });
    // Cancelled, so the call returns false.
    EXPECT_FALSE(RunPlinthDocPrefDialog("Kick"));
}

}  // namespace
