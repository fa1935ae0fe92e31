// The cabinet object's detail commands: a confirmed edit carried to the other selected cabinets, a
// cancelled one writing nothing, the one-object commands refusing a multiple selection.

#include <gtest/gtest.h>

#include "unitdialogs/back/CBackTab.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "cabinet/object/CabinetCommands.h"
#include "cabinet/object/EditUnitCommand.h"
#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMPIOPreferencesDialog.h"
#include "cabinet/object/KMUIDriver.h"
#include "cabinet/object/UnitDialogs.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "model/unit/InteriorModel.h"
#include "model/records/UnitObjectRecords.h"
#include "registration/CabinetObjectEvents.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHostRecords.h"
#include "sdk/IPluginObjectEvents.h"
#include "sdk/NativePath.h"
#include "unitdialogs/plinth/PlinthDialogLW.h"
#include "unitdialogs/plinth/PlinthPlinthTab.h"
#include "unitdialogs/main/UnitDialogsRegistration.h"
#include "registration/Registration.h"

using ui::Session;

namespace {

constexpr int32_t kFaceFrame = 1;  // interior property: front face frame

// Each test starts with the cabinet object and its services registered and the program folders
// known. A test then places cabinets, selects them, tells the dialog driver what to do, runs one
// command and reads the units back through a new KMUIDriver or as stored bytes.
class CabinetCommandsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        std::vector<PluginComponent> components;
        // Only the cabinet's row is registered, and the other lists of the table stay empty. The
        // component list is local, so nothing in the fixture uses it after SetUp.
        RegisterTable(RegistrationTable{{CabinetObjectRow()}, {}, {}, {}}, components);
        RegisterCabinetServices();
        // The reset comes before the set-up, so no folder state of an earlier test is carried
        // over. UseFolders() repeats the same pair later in a test.
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        // The dialogs a test put in the place of the real ones go: the next test opens the real ones.
        RegisterUnitDialogs();
        // The folders go before the base fixture is torn down, the reverse of the order in SetUp.
        ReleaseProgramFolders();
        UiFixture::TearDown();
    }
    hostdoc::HostDrawing& drawing() { return host().drawing(); }
    // The folders of a command run (each host event's run releases them when it ends): a menu command
    // called here finds them known, as after the resource-path check.
    void UseFolders()
    {
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    // Places an unturned cabinet at (x, 0). The name given is the drawing object's; a test that
    // compares the unit's own name writes that one with SetUnitName. The reset is a host event, so
    // the program folders are released afterwards: a test that then calls a menu command's
    // function directly needs UseFolders() first.
    MCObjectHandle Place(const char* name, double x = 0)
    {
        MCObjectHandle h = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(x, 0), 0);
        drawing().SetObjectName(h, name);
        drawing().ResetObject(h);
        return h;
    }
    void Select(const std::vector<MCObjectHandle>& objects)
    {
        // Clearing first makes the selection exactly the given list, whatever an earlier step left
        // selected.
        drawing().DeselectAll();
        for (MCObjectHandle h : objects)
            drawing().SetSelected(h, true);
    }
    // Every unit record of the object, in list order, as stored.
    static std::vector<std::vector<uint8_t>> Records(MCObjectHandle h)
    {
        // The bytes are copied out, so a result taken before a command can still be compared after
        // the command has rewritten the records.
        const CADObject object(h);
        std::vector<std::vector<uint8_t>> out;
        for (DataObject d = object.GetDataObject(UnitRecordTags::kRecordObject); d.IsValid();
             d = object.GetNextDataObject(d, UnitRecordTags::kRecordObject)) {
            // The host's size includes a prefix that is not part of the record, so it is taken off
            // before that many bytes are copied from GetRecord().
            const size_t size = Host().Records().GetDataObjectSize(d.GetHandle()) - kDataObjectPrefixSize;
            out.emplace_back(d.GetRecord(), d.GetRecord() + size);
        }
        return out;
    }
    // Counts over all the alerts recorded so far, so a test that raises the same alert several
    // times must compare the count before and after each one.
    size_t AlertsContaining(const char* text)
    {
        size_t n = 0;
        for (const AlertRecord& r : alerts().Records())
            n += std::string(r.text.c_str()).find(text) != std::string::npos;
        return n;
    }
    // An interior dialog that changes the carcass, the interior and the side fittings, then ends so.
    static void RegisterInteriorDialog(bool confirm)
    {
        // The function registered here is run in the dialog's place, after this method has
        // returned, so it holds its own copy of confirm. It changes the unit before it answers:
        // with false, the command is left with an altered unit that it must not write.
        UnitDialogs::EditInterior().Register([confirm](CabinetUnit& unit, Extended2DPoly&) {
            unit.SetBottomBoardThickness(25);
            unit.SetHasHoleRow32(true);
            unit.GetInteriorModel()->SetProperty(kFaceFrame, true);
            FittingRecord shelfPin;
            // The 0, -3, 'l' and 3 are what the tests later look this fitting up by, in Find(0,
            // -3, 'l', 3) and CountMatching(0, -3, 'l').
            shelfPin.SetFromCatalogue("SP-5", 0, -3, 'l', 3, "", "");
            unit.GetFittings()->GetList().Add(shelfPin);
            return confirm;
        });
    }
};

TEST_F(CabinetCommandsTest, TheInteriorReachesTheOtherSelectedCabinetsWhoKeepTheirNamesAndSizes)
{
    const MCObjectHandle first = Place("Unit-1");
    const MCObjectHandle second = Place("Unit-2", 2000);
    const MCObjectHandle third = Place("Unit-3", 4000);
    // A size of its own for the third cabinet: if sizes were carried along with the interior, it
    // would end at 600 wide and 560 deep instead of 450 and 500.
    KMPIO::SetDimensions(third, 450, 720, 500);
    drawing().ResetObject(third);
    // Never selected, this cabinet shows that the command keeps to the selection.
    const MCObjectHandle outside = Place("Unit-4", 6000);
    for (MCObjectHandle h : {first, second, third}) {
        KMUIDriver named(h);
        named.GetUnit().SetUnitName(drawing().GetObjectName(h).c_str());
        // The others' own interior fittings give way to the edited unit's.
        if (h != first) {
            FittingRecord old;
            // The same place and kind as the dialog's SP-5, with another article. If the old list
            // were kept, the count below would be 2; if the new pin were dropped for it, the
            // article would still be SP-OLD.
            old.SetFromCatalogue("SP-OLD", 0, -3, 'l', 3, "", "");
            named.GetUnit().GetFittings()->GetList().Add(old);
        }
        // The changes so far are in the driver's copy of the unit; Update() stores them on the
        // object, where the command finds them.
        named.Update();
    }
    Select({first, second, third});
    RegisterInteriorDialog(true);

    // Only the first cabinet is handed over; the command takes the others from the drawing's
    // selection.
    EXPECT_EQ(kCabinetCommandDone, EditCabinetInterior(first));
    struct Expect {
        MCObjectHandle h;
        const char* name;
        double width;
        double depth;
    };
    for (const Expect& e : {Expect{first, "Unit-1", 600, 560}, Expect{second, "Unit-2", 600, 560},
                            Expect{third, "Unit-3", 450, 500}}) {
        // A new driver reads the unit from the object, so the checks see what was stored and not
        // what the dialog held in memory.
        KMUIDriver d(e.h);
        EXPECT_EQ(25.0, d.GetUnit().GetBottomBoardThickness()) << e.name;
        EXPECT_TRUE(d.GetUnit().HasHoleRow32()) << e.name;
        bool faceFrame = false;
        d.GetUnit().GetInteriorModel()->GetProperty(kFaceFrame, faceFrame);
        EXPECT_TRUE(faceFrame) << e.name;
        EXPECT_EQ(1, d.GetUnit().GetFittings()->GetList().CountMatching(0, -3, 'l')) << e.name;
        // A missing fitting is reported by the count above; the condition here only keeps a null
        // result from being used.
        if (const FittingRecord* pin = d.GetUnit().GetFittings()->GetList().Find(0, -3, 'l', 3)) {
            EXPECT_EQ("SP-5", std::string(pin->GetArticleId().bytes())) << e.name;
        }
        EXPECT_EQ(TXString(e.name), d.GetUnitName());
        double w = 0, h = 0, dep = 0;
        d.GetDimensions(w, h, dep);
        EXPECT_EQ(e.width, w) << e.name;
        EXPECT_EQ(e.depth, dep) << e.name;
        // The command must leave the selection as it found it.
        EXPECT_TRUE(drawing().IsSelected(e.h)) << e.name;
    }
    KMUIDriver untouched(outside);
    EXPECT_NE(25.0, untouched.GetUnit().GetBottomBoardThickness());
}

// Four ways to end without a confirmation: a dialog that changes the unit and answers no, no
// dialog function at all, the fillings dialog cancelled, and the plinth dialog cancelled after a
// click.
TEST_F(CabinetCommandsTest, ACancelledOrMissingDialogLeavesEverySelectedCabinetByteForByte)
{
    const MCObjectHandle first = Place("Unit-1");
    const MCObjectHandle second = Place("Unit-2", 2000);
    Select({first, second});
    const auto before1 = Records(first), before2 = Records(second);

    RegisterInteriorDialog(false);
    EXPECT_EQ(kCabinetCommandCancelled, EditCabinetInterior(first));
    // An empty function stands for a dialog that is not there. The command answers cancelled, the
    // same as for a dialog the user closes.
    UnitDialogs::EditInterior().Register({});
    EXPECT_EQ(kCabinetCommandCancelled, EditCabinetInterior(first));
    // The driver must be told of a dialog before the command that opens it runs, since the command
    // returns only when the dialog has ended.
    driver().expect("FillingsDialogLW", [](Session& s) { s.cancel(); });
    EXPECT_EQ(kCabinetCommandCancelled, EditCabinetFillings(first));

    driver().expect("#11233", [](Session& p) {
        // The click gives the dialog a change to lose, so the comparison of bytes does not pass
        // just because nothing was edited.
        p.click(PlinthPlinthTab::kSidesToFloor);
        p.cancel();
    });
    EXPECT_EQ(kCabinetCommandCancelled, EditCabinetPlinth(first));
    EXPECT_TRUE(Records(first) == before1);
    EXPECT_TRUE(Records(second) == before2);
}

TEST_F(CabinetCommandsTest, ThePlinthDialogsOkCarriesThePlinthToTheSecondCabinet)
{
    const MCObjectHandle first = Place("Unit-1");
    const MCObjectHandle second = Place("Unit-2", 2000);
    Select({first, second});
    // Read from the second cabinet, whose dialog is never opened: a different value afterwards can
    // only have been carried over from the first.
    const bool sidesBefore = KMUIDriver(second).GetUnit().HasSidesToBottom();
    driver().expect("#11233", [](Session& p) {
        p.click(PlinthPlinthTab::kSidesToFloor);
        p.ok();
    });
    EXPECT_EQ(kCabinetCommandDone, EditCabinetPlinth(first));
    EXPECT_NE(sidesBefore, KMUIDriver(second).GetUnit().HasSidesToBottom());
    // Changed is not enough: the second cabinet must also have the same value as the first.
    EXPECT_EQ(KMUIDriver(first).GetUnit().HasSidesToBottom(), KMUIDriver(second).GetUnit().HasSidesToBottom());
}

// The command's OK decides whether the cabinets have a plinth at all: pieces on a cabinet without one
// build it, a plinth emptied of every piece is switched off, on the other selected cabinet alike.
TEST_F(CabinetCommandsTest, ThePlinthCommandsOkSwitchesThePlinthOnAndOff)
{
    const MCObjectHandle first = Place("Unit-1");
    const MCObjectHandle second = Place("Unit-2", 2000);
    // Both cabinets begin with no plinth but with the front piece marked to be built, 100 high.
    // The back, left and right pieces are off and the centre count is 0, so the front is the only
    // piece.
    for (MCObjectHandle h : {first, second}) {
        KMUIDriver d(h);
        CabinetUnit& u = d.GetUnit();
        u.SetHasPlinth(false);
        u.SetHasSidesToBottom(false);
        u.SetPlinthCentreCount(0);
        u.SetPlinthHeight(100);
        u.SetHasPlinthBuildFront(true);
        u.SetHasPlinthBuildBack(false);
        u.SetHasPlinthBuildLeft(false);
        u.SetHasPlinthBuildRight(false);
        d.Update();
    }
    constexpr int16_t kPlinthFront = 7;
    // Without this check the later one for the front piece would pass on a cabinet that had it
    // from the start.
    ASSERT_FALSE(KMUIDriver(first).GetUnit().HasPartOfKind(kPlinthFront));
    Select({first, second});
    // OK with nothing touched: the front piece's mark alone is enough for the command to switch
    // the plinth on.
    driver().expect("#11233", [](Session& p) { p.ok(); });
    EXPECT_EQ(kCabinetCommandDone, EditCabinetPlinth(first));
    for (MCObjectHandle h : {first, second}) {
        EXPECT_TRUE(KMUIDriver(h).GetUnit().HasPlinth());
        EXPECT_TRUE(KMUIDriver(h).GetUnit().HasPartOfKind(kPlinthFront)) << "the front piece is built";
    }

    Select({first, second});
    driver().expect("#11233", [](Session& p) {
        // The front is the only piece set, so this click leaves the plinth with none and OK
        // switches it off.
        p.click(PlinthPlinthTab::kPieceFront);
        p.ok();
    });
    EXPECT_EQ(kCabinetCommandDone, EditCabinetPlinth(first));
    for (MCObjectHandle h : {first, second}) {
        EXPECT_FALSE(KMUIDriver(h).GetUnit().HasPlinth());
        EXPECT_FALSE(KMUIDriver(h).GetUnit().HasPartOfKind(kPlinthFront));
    }
}

// The back command takes the has-back flag from its dialog, each way, and carries it to the other cabinet.
TEST_F(CabinetCommandsTest, TheBackDialogsOkSwitchesTheHasBackFlag)
{
    const MCObjectHandle first = Place("Unit-1");
    const MCObjectHandle second = Place("Unit-2", 2000);
    Select({first, second});
    // The second pass starts from the state the first one left, so where the click did change the
    // flag, the next pass takes it the other way.
    for (int pass = 0; pass < 2; ++pass) {
        const bool before = KMUIDriver(first).GetUnit().HasBack();
        driver().expect("#11104", [](Session& s) {
            s.click(CBackTab::kHasBack);
            s.ok();
        });
        EXPECT_EQ(kCabinetCommandDone, EditCabinetBack(first));
        KMUIDriver after(first);
        const CabinetUnit& unit = after.GetUnit();
        // Switching the back off does not always make HasBack() false: it stays true while the
        // unit has a top nailer, a bottom nailer or a finished back. A unit with only a top nailer
        // is expected to answer true, one with none of the three false.
        if (before)
            EXPECT_EQ(unit.HasTopNailer() || unit.HasBottomNailer() || unit.HasFinishedBack(), unit.HasBack()) << pass;
        else
            EXPECT_TRUE(unit.HasBack()) << pass;
        EXPECT_EQ(unit.HasBack(), KMUIDriver(second).GetUnit().HasBack()) << pass;
    }
}

// A door's hinge and plate whose node is gone go once the main dialog or a detail dialog on the unit is
// confirmed.
TEST_F(CabinetCommandsTest, ConfirmedDialogsDropTheFittingsOfElementsThatAreGone)
{
    const uint32_t door = MakeTag('D', 'O', 'O', 'R');
    // Each case pairs the dialog the driver waits for with the call that opens it. The three calls
    // differ in what they take and return, so each is wrapped and checks its own answer.
    const struct {
        const char* dialog;
        std::function<void(MCObjectHandle)> run;
    } cases[] = {
        {"MainDialogNew", [this](MCObjectHandle) {
             // EditUnitCommand() takes no handle and works on the selection. It is called directly
             // here, after a placement that released the folders, so they are set up again first.
             UseFolders();
             EXPECT_EQ(1, EditUnitCommand());
         }},
        {"#11104", [](MCObjectHandle h) { EXPECT_EQ(kCabinetCommandDone, EditCabinetBack(h)); }},
        {"#11233", [](MCObjectHandle h) { EXPECT_EQ(kCabinetCommandDone, EditCabinetPlinth(h)); }},
    };
    for (const auto& c : cases) {
        const MCObjectHandle unit = Place(c.dialog);
        {
            KMUIDriver d(unit);
            // Kind 2 is the hinge and kind 9 its plate. Both are tied to door 77, which the placed
            // unit does not have.
            for (int16_t kind : {2, 9}) {
                FittingRecord r;
                r.SetFromCatalogue(kind == 2 ? "HI-110" : "MP-K", door, 77, ' ', kind, "", "");
                d.GetUnit().GetFittings()->GetList().Add(r);
            }
            d.Update();
        }
        // Storing the unit must keep both fittings, or their absence at the end would prove
        // nothing about the dialog. They were added with a blank side and are found here with '*'.
        ASSERT_EQ(2, KMUIDriver(unit).GetUnit().GetFittings()->GetList().CountMatching(door, 77, '*')) << c.dialog;
        Select({unit});
        // Confirmed without any edit: OK by itself has to drop the two fittings.
        driver().expect(c.dialog, [](Session& s) { s.ok(); });
        c.run(unit);
        EXPECT_EQ(0, KMUIDriver(unit).GetUnit().GetFittings()->GetList().CountMatching(door, 77, '*')) << c.dialog;
    }
}

TEST_F(CabinetCommandsTest, OneObjectCommandsAlertOnASelectionOfTwoAndChangeNothing)
{
    const MCObjectHandle first = Place("Unit-1");
    const MCObjectHandle second = Place("Unit-2", 2000);
    Select({first, second});
    const auto before = Records(first);
    using Command = int (*)(MCObjectHandle);
    // All five share one signature, so one loop can hold each of them to the same refusal.
    const Command commands[] = {&EditCabinetFronts, &EditCabinetOutline, &EditCabinetFittings, &CreateCabinetSymbol,
                                &ReplaceCabinetFromLibrary};
    for (Command command : commands) {
        // Alerts add up over the loop, so each command is checked for exactly one more than before
        // it ran.
        const size_t alertsBefore = AlertsContaining("multiple objects");
        EXPECT_EQ(kCabinetCommandCancelled, command(first));
        EXPECT_EQ(alertsBefore + 1, AlertsContaining("multiple objects"));
    }
    EXPECT_TRUE(Records(first) == before);
}

// "Load..." runs the cabinet library browser; without a library, or nothing chosen, the unit stays as it was.
TEST_F(CabinetCommandsTest, ReplacingFromTheLibraryWithNothingChosenChangesNothing)
{
    const MCObjectHandle unit = Place("Unit-1");
    Select({unit});
    const auto before = Records(unit);
    EXPECT_EQ(kCabinetCommandCancelled, ReplaceCabinetFromLibrary(unit));
    // Exactly one alert: the command reports the lack of a library once and then ends as
    // cancelled.
    EXPECT_EQ(1u, AlertsContaining("No Libraries available")) << "the sample installs no cabinet library";
    EXPECT_TRUE(Records(unit) == before);
}

TEST_F(CabinetCommandsTest, DeriveInARotatedPlanViewAlertsAndOpensNothing)
{
    const MCObjectHandle unit = Place("Unit-1");
    Select({unit});
    // Set after the cabinet is placed and selected, so the rotation is in force only for the
    // command.
    host().application().preferences[HostPreference::kPlanRotation] = 1;
    EXPECT_EQ(kCabinetCommandCancelled, DeriveCabinetParts(unit));
    EXPECT_EQ(1u, AlertsContaining("rotated top/plan views"));
}

// "Derive Parts..." confirmed lays the unit's parts out on a layer of their own and answers done to the
// host's run; cancelled, it answers not done and the drawing keeps its layer.
TEST_F(CabinetCommandsTest, ThePartLayoutMenuCommandAnswersWhetherThePartsWereLaidOut)
{
    const MCObjectHandle unit = Place("Unit-1");
    // Cancelled first, while the drawing still has its original active layer; the confirmed pass
    // then starts from an unchanged drawing.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        Select({unit});
        const TXString before = drawing().GetObjectName(drawing().ActiveLayer());
        driver().expect("#11251", [&](ui::Session& s) { confirm ? s.ok() : s.cancel(); });
        // Run by its registered name and not called as a function, so the answer is the one the
        // host gets, and UseFolders() is not needed here.
        EXPECT_EQ(confirm ? 1 : 0, RunRegisteredCommand("PartLayout"));
        const TXString after = drawing().GetObjectName(drawing().ActiveLayer());
        // One comparison covers both passes: the active layer's name must differ when the dialog
        // was confirmed and be the same when it was cancelled.
        EXPECT_EQ(confirm, after != before) << after.bytes();
    }
}

// The "EditUnit" menu command records its undo step as the palette's edit does.
TEST_F(CabinetCommandsTest, TheEditUnitMenuCommandRecordsOneUndoStep)
{
    const MCObjectHandle unit = Place("Unit-1");
    Select({unit});
    // Placing the cabinet may leave undo records of its own; with the log cleared, the first
    // record found below comes from the command.
    drawing().ClearUndoLog();
    driver().expect("MainDialogNew", [](Session& s) {
        s.set(7042, "800");
        s.ok();
    });
    UseFolders();
    EXPECT_EQ(1, EditUnitCommand());
    const std::vector<UndoRecord> undo = drawing().UndoLog();
    // An assertion and not an expectation, because front() on an empty list is undefined.
    ASSERT_FALSE(undo.empty());
    EXPECT_EQ(undo.front().stepKind, UndoKind::kObjectEdit);
}

// "EditUnitPolygon" opens the polygon editor on the selected cabinet's outline, in one undo step.
TEST_F(CabinetCommandsTest, TheEditUnitPolygonMenuCommandOpensThePolygonEditor)
{
    const MCObjectHandle unit = Place("Unit-1");
    Select({unit});
    const auto before = Records(unit);
    drawing().ClearUndoLog();
    driver().expect("PolyDialog", [](Session& s) { s.cancel(); });
    UseFolders();
    // Cancelled, the command answers 0 and the stored records stay as they were.
    EXPECT_EQ(0, EditUnitPolygonCommand());
    EXPECT_TRUE(Records(unit) == before);
    // Confirmed with the outline as it was: the command still answers 1, since the answer follows
    // the dialog's OK and not whether anything differs.
    driver().expect("PolyDialog", [](Session& s) { s.ok(); });
    UseFolders();
    EXPECT_EQ(1, EditUnitPolygonCommand());
    const std::vector<UndoRecord> undo = drawing().UndoLog();
    ASSERT_FALSE(undo.empty());
    EXPECT_EQ(undo.front().stepKind, UndoKind::kObjectEdit);
}

}  // namespace

namespace {

// Adds access to the defaults of the cabinet's parameter record, which the preferences dialog
// shows and writes. The tests use field 1 for the name, 2 for the width and 4 for the depth.
class CabinetPreferencesTest : public CabinetCommandsTest {
protected:
    MCObjectHandle Format() { return Host().Records().GetRecordFormat(kCabinetObjectName); }
    TXString Default(int16_t index) { return Host().Records().GetRecordFieldDefault(Format(), index); }
};

TEST_F(CabinetPreferencesTest, WithoutACabinetTheDefaultFavouriteGivesTheDefaultsEvenOnCancel)
{
    using P = KMPIOPreferencesDialog;
    // The file is written while the folders from SetUp are still known, before the placement below
    // releases them. The name has a trailing blank that must be gone in the dialog, and the bare
    // sizes must come out with their unit: 610 is shown as 610mm.
    WriteFileBytes(NativePath::ToNative(GetFavoritesFilePath("Main.txt")),
                   "Name: Wall unit \r\nBreite:610\r\nHoehe:720\r\nTiefe:350\r\nPolyIst:1\r\nEinfuegepunkt:2\r\n");
    // The type is known to the document, but it holds no cabinet.
    drawing().DeleteObject(Place("Unit-1"), false);
    UseFolders();
    driver().expect("KMPIOPreferencesDialog", [](Session& s) {
        EXPECT_EQ("Wall unit", s.text(P::kName));
        EXPECT_EQ("610mm", s.text(P::kWidth));
        EXPECT_EQ("720mm", s.text(P::kHeight));
        EXPECT_EQ("350mm", s.text(P::kDepth));
        // This width is typed and then cancelled, so it must not reach the defaults: they keep the
        // favourite's 610mm, not 900.
        s.set(P::kWidth, "900");
        s.cancel();
    });
    EXPECT_EQ(ObjectEventAnswer::kPreferencesCancel, RunCabinetPreferences());
    EXPECT_EQ(TXString("610mm"), Default(2));
    EXPECT_EQ(TXString("350mm"), Default(4));
    EXPECT_EQ(TXString("Wall unit"), Default(1));
}

TEST_F(CabinetPreferencesTest, WithACabinetTheParameterDefaultsAreShownAndWrittenBackAsRead)
{
    using P = KMPIOPreferencesDialog;
    Place("Unit-1");
    struct Case {
        const char* sizeMode;
        const char* written;
    };
    // The size mode is written back in lower case: "A" becomes "a", while "k" stays as it is.
    for (const Case& c : {Case{"A", "a"}, Case{"k", "k"}}) {
        Host().Records().SetRecordFieldDefault(Format(), 5, c.sizeMode);
        Host().Records().SetRecordFieldDefault(Format(), 6, "3");
        Host().Records().SetRecordFieldDefault(Format(), 2, "450");
        driver().expect("KMPIOPreferencesDialog", [](Session& s) {
            // The default is shown as stored, with no unit added, unlike the sizes taken from a
            // favourite.
            EXPECT_EQ("450", s.text(P::kWidth));
            s.set(P::kWidth, "500");
            s.ok();
        });
        EXPECT_EQ(ObjectEventAnswer::kPreferencesOK, RunCabinetPreferences());
        EXPECT_EQ(TXString("500"), Default(2));
        EXPECT_EQ(TXString(c.written), Default(5)) << c.sizeMode;
        // Compared as a number, so the field may come back in another notation than the "3" that
        // was put in.
        EXPECT_EQ(3.0, std::stod(Default(6).c_str()));
    }
}

}  // namespace

namespace {

TEST_F(CabinetCommandsTest, RewritingTheFittingRecordsLeavesOnePerFitting)
{
    const MCObjectHandle unit = Place("Unit-1");
    const auto fittingRecords = [&] {
        size_t n = 0;
        // A fitting's record is known by its first four bytes; the size is checked first so that a
        // shorter record is not read past its end.
        for (const std::vector<uint8_t>& r : Records(unit))
            n += r.size() >= 4 && std::memcmp(r.data(), "BESL", 4) == 0;
        return n;
    };
    KMUIDriver d(unit);
    FittingRecord pin;
    pin.SetFromCatalogue("SP-5", 0, -3, 'l', 3, "", "");
    d.GetUnit().GetFittings()->GetList().Add(pin);
    // The expected number includes the fittings the unit already had, not only the pin just added.
    const size_t fittings = size_t(d.GetUnit().GetFittings()->GetList().GetCount());
    // The second round shows that a rewrite replaces the records: if it added to them, one fitting
    // would have two records after it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(d.RewriteFittingRecords());
        EXPECT_EQ(fittings, fittingRecords());
    }
    // Read back by a new driver, the records must give the same number of fittings as the list
    // they were written from.
    EXPECT_EQ(fittings, size_t(KMUIDriver(unit).GetUnit().GetFittings()->GetList().GetCount()));
}

}  // namespace

namespace {

// A unit file: ".txt" is added to a bare name; a file that is no preset leaves the unit and logs once.
TEST_F(CabinetCommandsTest, AUnitFileIsReadAsAPresetAndOneThatIsNoneChangesNothing)
{
    // Taken before the placement: a host event's run releases the folders when it ends.
    const TXString favourites = GetFavoritesFilePath(TXString());
    const std::filesystem::path folder = NativePath::ToNative(favourites);
    WriteFileBytes(folder / "Kitchen.txt", "Hoehe:100\r\n");
    // Another value than in the .txt file of the same name: reading 150 shows that a name with an
    // extension is opened as given, and reading 100 that a bare name got ".txt".
    WriteFileBytes(folder / "Kitchen.dat", "Hoehe:150\r\n");
    // The length is given because the text has a zero byte in it: 8 characters of "Hoehe:90" and 3
    // more bytes make 11. Without it the string would end at the zero and the file would hold a
    // proper line.
    WriteFileBytes(folder / "Binary.txt", std::string("Hoehe:90\0\x01\x02", 11));
    // The key is a known one, but its line of 20000 digits is too long to be accepted as a preset.
    WriteFileBytes(folder / "Long.txt", "Hoehe:" + std::string(20000, '9') + "\r\n");
    WriteFileBytes(folder / "NoKeys.txt", "just text\r\nno keys here\r\n");
    const MCObjectHandle unit = Place("Unit-1");
    struct Case {
        const char* name;
        bool read;
        double plinthHeight;  // 0: as before
    };
    // "Missing" has no file written for it and must fare like the files that are no preset.
    for (const Case& c : {Case{"Kitchen", true, 100}, Case{"Kitchen.dat", true, 150}, Case{"Binary", false, 0},
                          Case{"Long", false, 0}, Case{"NoKeys", false, 0}, Case{"Missing", false, 0}}) {
        KMUIDriver d(unit);
        const double before = d.GetUnit().GetPlinthHeight();
        // The log is shared and keeps its entries, so each case looks only at how many it added:
        // none for a file that was read, one for a file that was refused.
        const int32_t logBefore = LWLogger::Instance().CountEntries();
        EXPECT_EQ(c.read, d.LoadFromUnitFile(favourites + c.name)) << c.name;
        EXPECT_EQ(c.read ? c.plinthHeight : before, d.GetUnit().GetPlinthHeight()) << c.name;
        EXPECT_EQ(c.read ? 0 : 1, LWLogger::Instance().CountEntries() - logBefore) << c.name;
    }
}

}  // namespace
