// The unit's detail dialogs on a placed cabinet: finished top and bottom, the document presets and the
// unit picker of the "EditUnit" command.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "unitdialogs/main/DocumentPrefDialog.h"
#include "cabinet/object/EditUnitCommand.h"
#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMUIDriver.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "cabinet/object/TopDialogNew.h"
#include "core/files/FolderFiles.h"
#include "dialogs/EditDialog.h"
#include "materials/CErrorMaterialDialog.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "host/document/HostDrawing.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/MaterialManager.h"
#include "model/materials/MaterialTemplate.h"
#include "sdk/IHost.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"
#include "registration/CabinetObjectEvents.h"
#include "model/unit/FillingsModel.h"

namespace {

using ui::Session;

// Gives the live dialog object behind a driver session, found through the permanent window map by
// the session's dialog handle. The cast is unchecked and the result is dereferenced at once, so D
// must be the class of the dialog the enclosing expectation caught, and the call belongs inside
// that expectation's callback, while the dialog is open.
template <class D>
D& Dialog(Session& s)
{
    return *static_cast<D*>(CWnd::FromHandlePermanent(&s.dialog()));
}

// Runs each test against a fresh host drawing in which only the cabinet object is registered.
// Tests queue expectations on driver() first and then start the dialog or command; the queued
// callbacks act as the user while the modal call is running.
class DetailDialogsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Set before SetUpProgramFolders() below, which has to work with this folder. The trailing
        // slash makes it a folder prefix.
        env().programFolder = (SourceDir() / "data").string() + "/";
        std::vector<PluginComponent> components;
        // Only the cabinet row is filled; the other three lists of the table stay empty, so
        // nothing but the cabinet object comes from it.
        RegisterTable(RegistrationTable{{CabinetObjectRow()}, {}, {}, {}}, components);
        RegisterCabinetServices();
        RegisterDocumentDefaultsApplier();
        // Singletons and folder state left from before are dropped after the program folder has
        // been changed, and the folders are then set up anew. With the set-up first, the reset
        // would throw its result away.
        DestroyAllSingletons();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the folders and singletons of the library go while the host of
        // the base fixture still exists, and the base is torn down last.
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    hostdoc::HostDrawing& drawing() { return host().drawing(); }
    // Creates a cabinet at (x, 0), names it and resets it, so that the object has been regenerated
    // once before a test reads it. Tests with several cabinets pass different x values to keep
    // them apart. The name given here is the object's name in the drawing, which is separate from
    // the unit name set through SetUnitName().
    MCObjectHandle Place(const char* name, double x = 0)
    {
        MCObjectHandle h = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(x, 0), 0);
        EXPECT_TRUE(h);
        drawing().SetObjectName(h, name);
        drawing().ResetObject(h);
        return h;
    }
    static std::filesystem::path Favorites() { return NativePath::ToNative(GetFavoritesFilePath(TXString())); }
    // "On" means a scribe of width 1 on the left and none on the right, so the tests that use it
    // also show that a scribe on one side is enough for the scribe states to apply.
    static void SetScribes(CabinetUnit& unit, bool on)
    {
        unit.GetFillingsModel()->GetRecord()->SetPosLeft(on ? 1 : 0);
        unit.GetFillingsModel()->GetRecord()->SetPosRight(0);
    }
};

// ---- finished top and bottom ----

TEST_F(DetailDialogsTest, ScribeStatesStepByTheScribes)
{
    struct Case {
        bool scribes;
        std::vector<int> top;     // top states after each click
        std::vector<int> bottom;  // bottom states after each click
    };
    // Without scribes the top stays at 0 whatever is clicked and the bottom alternates between 3
    // and 0. With scribes the top starts at 1 and flips 2, 1, 2, while the bottom runs through 1,
    // 2, 4 and begins again at 1. The extra clicks at the end of each list are there to show the
    // wrap.
    const Case cases[] = {
        {false, {0, 0}, {3, 0, 3}},
        {true, {2, 1, 2}, {1, 2, 4, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scribes);
        CabinetUnit unit(true);
        SetScribes(unit, c.scribes);
        unit.SetHasCover(true);
        unit.SetHasBottomCover(true);
        std::vector<int> top, bottom;
        // The callback does not run here but when RunFinishedTopDialog() opens the dialog below.
        // It fills top and bottom by reference, so they can be compared after the modal call has
        // returned.
        driver().expect("#11244", [&](Session& s) {
            auto& dialog = Dialog<TopDialogNew>(s);
            EXPECT_EQ(c.scribes ? 1 : 0, dialog.GetTopScribeState());
            for (size_t i = 0; i < c.top.size(); ++i) {
                dialog.StepTopScribeState();
                top.push_back(dialog.GetTopScribeState());
            }
            for (size_t i = 0; i < c.bottom.size(); ++i) {
                dialog.StepBottomScribeState();
                bottom.push_back(dialog.GetBottomScribeState());
            }
            s.cancel();
        });
        EXPECT_FALSE(RunFinishedTopDialog(unit));
        EXPECT_EQ(c.top, top);
        EXPECT_EQ(c.bottom, bottom);
    }
}

// The top's scribe picture answers only over scribes and a finished top, the bottom's with a finished
// bottom; the description field explains the control under the pointer; Fittings... shows its icon.
TEST_F(DetailDialogsTest, ScribePicturesHelpTextsAndTheFittingsIcon)
{
    struct Case {
        bool scribes, top, bottom;
        bool topActive, bottomActive;
    };
    // The second row separates the two rules: with both panels finished but no scribes, the top
    // picture is dead and the bottom picture still answers. The third row has scribes but no
    // finished panels, and neither picture answers.
    const Case cases[] = {
        {true, true, true, true, true},
        {false, true, true, false, true},
        {true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scribes << c.top << c.bottom);
        CabinetUnit unit(true);
        SetScribes(unit, c.scribes);
        unit.SetHasCover(c.top);
        unit.SetHasBottomCover(c.bottom);
        driver().expect("#11244", [&](Session& s) {
            auto& dialog = Dialog<TopDialogNew>(s);
            EXPECT_EQ(c.topActive, dialog.IsScribePictureActive(TopDialogNew::kTopScribe));
            EXPECT_EQ(c.bottomActive, dialog.IsScribePictureActive(TopDialogNew::kBottomScribe));
            EXPECT_EQ("icon:12005", dialog.GetFittingsButton().GetIcon());
            s.cancel();
        });
        RunFinishedTopDialog(unit);
    }

    // The description texts are read from field 8998. It holds the general prompt until the first
    // hover, so the prompt has to be checked before the loop over the controls.
    CabinetUnit unit(true);
    driver().expect("#11244", [&](Session& s) {
        EXPECT_EQ("Move your pointing device over the controls to display a short help text.", s.text(8998));
        const std::pair<int, const char*> helps[] = {
            {TopDialogNew::kTopOn, "Check to activate the top panel."},
            {TopDialogNew::kTopThickness, "Thickness of top panel."},
            {TopDialogNew::kTopRight, "Overlap of top on the right."},
            {TopDialogNew::kBottomBack, "Overlap of bottom panel at the back."},
            {TopDialogNew::kBottomOffset, "Distance finished bottom from unit."},
            {TopDialogNew::kBottomScribe, "Click to adjust the bottom panel overlap to the width of cappings."},
            {TopDialogNew::kFittings, "Click to assign fittings to the current part."},
            {ui::IDOK, "Confirms your changes and closes this dialog."},
            {ui::IDCANCEL, "Discards your changes and closes this dialog."},
        };
        for (auto [control, help] : helps) {
            s.hover(control);
            EXPECT_EQ(help, s.text(8998)) << control;
        }
        s.cancel();
    });
    RunFinishedTopDialog(unit);
    // The document preference variant opens under the same dialog number as the normal dialog, so
    // the same expectation name catches it. What differs here is the text of the OK button, which
    // speaks of saving to the preferences.
    driver().expect("#11244", [&](Session& s) {
        s.hover(ui::IDOK);
        EXPECT_EQ("Saves the current configuration in document preferences and closes this dialog.", s.text(8998));
        s.cancel();
    });
    TopDialogDocPref variant(GetInstalledHost(), nullptr, "Default Favorite", &unit);
    variant.DoModal();
}

// Follows one edit from a unit without a finished top to the stored values. The left overhang of
// 40 is typed while the field is still enabled, then the step to state 2 takes over both sides, so
// 0 is stored on the left and the right while the front keeps its 12.
TEST_F(DetailDialogsTest, OkStoresTheValuesAndStateTwoZeroesTheSideOverhangs)
{
    CabinetUnit unit(true);
    SetScribes(unit, true);
    unit.SetHasCover(false);
    driver().expect("#11244", [&](Session& s) {
        EXPECT_FALSE(s.enabled(TopDialogNew::kTopThickness));
        s.check(TopDialogNew::kTopOn, 1);
        EXPECT_TRUE(s.enabled(TopDialogNew::kTopThickness));
        s.set(TopDialogNew::kTopThickness, "30");
        s.set(TopDialogNew::kTopLeft, "40");
        s.set(TopDialogNew::kTopFront, "12");
        // The step comes after the overhangs are typed on purpose: it disables the left field, and
        // the 40 already in it must not reach the unit.
        Dialog<TopDialogNew>(s).StepTopScribeState();  // 1 -> 2
        EXPECT_FALSE(s.enabled(TopDialogNew::kTopLeft));
        s.ok();
    });
    // The default material set names no board for 30: the board check asks, "Change later" goes on.
    int asked = 0;
    // The comma expression counts the question and then gives the answer. The count is checked to
    // be 1 below, as only the top's thickness was changed.
    CErrorMaterialDialog::SetRunner([&](CErrorMaterialDialog&) { return ++asked, CErrorMaterialDialog::kChangeLater; });
    EXPECT_TRUE(RunFinishedTopDialog(unit));
    // The runner is static and captures the local counter by reference, so it has to be removed
    // before this function ends; otherwise a later dialog would call into a dead stack frame.
    CErrorMaterialDialog::SetRunner({});
    EXPECT_EQ(1, asked);
    EXPECT_TRUE(unit.HasCover());
    EXPECT_EQ(30.0, unit.GetTopCoverThickness());
    EXPECT_EQ(12.0, unit.GetTopOverhangFront());
    EXPECT_EQ(0.0, unit.GetTopOverhangLeft());
    EXPECT_EQ(0.0, unit.GetTopOverhangRight());
    // State 2 is stored as one flag for each side. Both are set although the unit has a scribe on
    // the left only.
    EXPECT_TRUE(unit.HasTopWidthToPanels() && unit.HasTopWidthToPanelsR());
}

TEST_F(DetailDialogsTest, ThicknessFieldsShowTheirBoardAndMarkAThicknessTheBoardLacks)
{
    CabinetUnit unit(true);
    unit.SetHasCover(true);
    unit.SetTopCoverThickness(19);
    unit.SetBottomCoverThickness(19);
    // Both parts get a board explicitly, so the labels below have an article to show for the
    // thickness of 19 that the unit starts with.
    for (int kind : {TopDialogNew::kTopPartKind, TopDialogNew::kBottomPartKind})
        unit.GetMaterialManager()->GetEntry(int16_t(kind))->SetArticleNo("MDF-19");
    driver().expect("#11244", [&](Session& s) {
        auto& dialog = Dialog<TopDialogNew>(s);
        // Typing 22 leaves the board MDF-19 without a match, so the label turns to "Unknown" and
        // the field is marked. The return to 19 in the last row proves that the mark and the label
        // follow the current text and do not stick.
        const struct {
            const char* thickness;
            const char* label;
            bool marked;
        } cases[] = {{"19", "MDF-19", false}, {"22", "Unknown", true}, {"19", "MDF-19", false}};
        for (const auto& c : cases) {
            s.set(TopDialogNew::kTopThickness, c.thickness);
            EXPECT_EQ(c.label, s.text(TopDialogNew::kTopMaterialLabel).bytes()) << c.thickness;
            EXPECT_EQ(c.marked, dialog.IsTopThicknessUnavailable()) << c.thickness;
        }
        // The bottom's field with its own board.
        EXPECT_EQ("MDF-19", s.text(TopDialogNew::kBottomMaterialLabel).bytes());
        s.check(TopDialogNew::kBottomOn, 1);
        s.set(TopDialogNew::kBottomThickness, "22");
        EXPECT_EQ("Unknown", s.text(TopDialogNew::kBottomMaterialLabel).bytes());
        EXPECT_TRUE(dialog.IsBottomThicknessUnavailable());
        s.cancel();
    });
    EXPECT_FALSE(RunFinishedTopDialog(unit));
    EXPECT_EQ(19.0, unit.GetTopCoverThickness());
}

TEST_F(DetailDialogsTest, OkAsksForABoardOfAChangedThicknessTopFirstAndItsCancelKeepsTheDialogOpen)
{
    CabinetUnit unit(true);
    unit.SetHasCover(true);
    unit.SetHasBottomCover(true);
    unit.SetTopCoverThickness(19);
    unit.SetBottomCoverThickness(19);
    for (int kind : {TopDialogNew::kTopPartKind, TopDialogNew::kBottomPartKind})
        unit.GetMaterialManager()->GetEntry(int16_t(kind))->SetArticleNo("MDF-19");
    // In the second row the top's question is cancelled: the dialog stays and the unit keeps 19.
    // In the third the top's 22 is accepted but the bottom's 25 is cancelled, and still nothing is
    // stored, not even the 22. In the fourth both questions are passed, one with "Change later"
    // and one with OK, and the top is stored as 22.
    const struct {
        const char *top, *bottom;
        std::vector<intptr_t> answers;  // of the error dialog, in turn
        std::vector<double> asked;      // the new thickness each time it opened
        bool stays;                     // the finished-top dialog is still open after OK
    } cases[] = {
        {"19", "19", {}, {}, false},  // nothing changed: no question
        {"22", "19", {CErrorMaterialDialog::kCancel}, {22}, true},
        {"22", "25", {CErrorMaterialDialog::kOK, CErrorMaterialDialog::kCancel}, {22, 25}, true},
        {"22", "25", {CErrorMaterialDialog::kChangeLater, CErrorMaterialDialog::kOK}, {22, 25}, false},
    };
    for (const auto& c : cases) {
        std::vector<double> asked;
        size_t next = 0;
        // Hands out the prepared answers in order and records the thickness asked for. A question
        // beyond the list is answered with OK instead of reading past the end, so the surplus
        // shows up as a difference between c.asked and asked.
        CErrorMaterialDialog::SetRunner([&](CErrorMaterialDialog& d) {
            asked.push_back(d.GetNewThickness());
            return next < c.answers.size() ? c.answers[next++] : CErrorMaterialDialog::kOK;
        });
        bool stayed = false;
        driver().expect("#11244", [&](Session& s) {
            s.set(TopDialogNew::kTopThickness, c.top);
            s.set(TopDialogNew::kBottomThickness, c.bottom);
            s.ok();
            // OK does not end the dialog when a board question was cancelled. In that case the
            // dialog must be closed by hand, or the modal call would have no end.
            stayed = !s.ended();
            if (stayed)
                s.cancel();
        });
        const bool stored = RunFinishedTopDialog(unit);
        CErrorMaterialDialog::SetRunner({});
        EXPECT_EQ(c.asked, asked) << c.top << " " << c.bottom;
        EXPECT_EQ(c.stays, stayed) << c.top << " " << c.bottom;
        EXPECT_EQ(!c.stays, stored);
        EXPECT_EQ(c.stays ? 19.0 : std::stod(c.top), unit.GetTopCoverThickness());
        // All rows share one unit. Its thicknesses go back to 19 so that "changed" in the next row
        // is again measured from 19 and not from what this row stored.
        unit.SetTopCoverThickness(19);
        unit.SetBottomCoverThickness(19);
    }
}

TEST_F(DetailDialogsTest, TheDocumentPresetLocksEveryValueAndTheDocPrefSaveWritesOnlyTheFile)
{
    // The preset takes three parts: the file with thickness 40, the document record that switches
    // the top preset on and names the file, and the unit's own flag to follow the document. With
    // all three in place the dialog shows 40 and its fields are locked.
    WriteFileBytes(Favorites() / "FinishedShelves" / "Thick.txt", "Staerke:40\r\nDeckelOben:1\r\n");
    DocumentPrefData prefs;
    prefs.SetSwitch(DocumentPrefData::kTop, true);
    prefs.SetName(DocumentPrefData::kTop, "Thick");
    prefs.CreateInDocument();

    CabinetUnit unit(true);
    unit.SetTopUsesDocumentDefaults(true);
    driver().expect("#11244", [&](Session& s) {
        for (int id : {TopDialogNew::kTopOn, TopDialogNew::kTopThickness, TopDialogNew::kBottomOn,
                       TopDialogNew::kBottomBack, TopDialogNew::kPresetPopup})
            EXPECT_FALSE(s.enabled(id)) << id;
        EXPECT_EQ("40", s.text(TopDialogNew::kTopThickness));
        s.cancel();
    });
    RunFinishedTopDialog(unit);

    // This unit does not follow the document. The variant dialog is opened on the favourite
    // "Thick", so it shows the file's 40 and not the unit's thickness, and its OK writes 44 back
    // to the file alone. The unit's value is kept beforehand to prove that.
    CabinetUnit other(true);
    const double before = other.GetTopCoverThickness();
    driver().expect("#11244", [&](Session& s) {
        EXPECT_FALSE(s.visible(kControlPresetSaveButton));
        EXPECT_FALSE(s.visible(TopDialogNew::kUseDocumentPreset));
        EXPECT_EQ("40", s.text(TopDialogNew::kTopThickness));
        s.set(TopDialogNew::kTopThickness, "44");
        s.ok();
    });
    TopDialogDocPref dialog(GetInstalledHost(), nullptr, "Thick", &other);
    EXPECT_EQ(ui::IDOK, dialog.DoModal());
    EXPECT_EQ(before, other.GetTopCoverThickness()) << "the unit is not touched";
    EXPECT_NE(std::string::npos, ReadFileBytes(Favorites() / "FinishedShelves" / "Thick.txt").find("Staerke:44"));
}

// ---- document presets ----

// A load from a document without the record gives the defaults, nothing of what the object held.
TEST_F(DetailDialogsTest, ALoadWithoutTheRecordForgetsWhatTheObjectHeld)
{
    DocumentPrefData held;
    held.SetSwitch(DocumentPrefData::kDoors, true);
    held.SetName(DocumentPrefData::kDoors, "Oak");
    // CreateInDocument() was not called, so the document has no record to read. The load must
    // still overwrite the switch and the name set above.
    held.Load();
    EXPECT_FALSE(held.GetSwitch(DocumentPrefData::kDoors));
    EXPECT_EQ("", held.GetName(DocumentPrefData::kDoors));
}

TEST_F(DetailDialogsTest, WithoutDefaultsEveryRowStartsOffAndTheFirstOkCreatesTheRecord)
{
    EXPECT_FALSE(DocumentPrefData::ExistsInDocument());
    driver().expect("#11129", [&](Session& s) {
        // Every row begins with its check box off and its popup and edit button disabled. Checking
        // 7603, the top's row, must enable that row's popup 7605 and edit button 10819.
        for (const DocumentPrefDialog::Row& row : DocumentPrefDialog::Rows()) {
            EXPECT_EQ(0, s.checked(row.check)) << row.check;
            EXPECT_FALSE(s.enabled(row.combo));
            EXPECT_FALSE(s.enabled(row.edit));
        }
        s.check(7603, 1);
        EXPECT_TRUE(s.enabled(7605));
        EXPECT_TRUE(s.enabled(10819));
        s.ok();
    });
    // The command returns 1 after OK and creates the record. No name was picked in the dialog, so
    // the switched-on top row is stored with "Default Favorite".
    EXPECT_EQ(1, DocumentPresetsCommand());
    DocumentPrefData data;
    data.Load();
    EXPECT_TRUE(DocumentPrefData::ExistsInDocument());
    EXPECT_TRUE(data.GetSwitch(DocumentPrefData::kTop));
    EXPECT_EQ("Default Favorite", data.GetName(DocumentPrefData::kTop));
    EXPECT_FALSE(data.GetSwitch(DocumentPrefData::kDoors));
}

// A unit that took the document's material set takes it again when the material preset was touched.
TEST_F(DetailDialogsTest, TouchedMaterialsReachTheUnitsThatFollowTheDocumentSet)
{
    WriteFileBytes(Favorites() / "Materials" / "Walnut.txt", "SeitenArtikelNr:WAL\r\n");
    DocumentPrefData data;
    data.SetSwitch(DocumentPrefData::kMaterials, true);
    data.SetName(DocumentPrefData::kMaterials, "Walnut");
    // The record has to exist before the cabinet is placed: the unit takes the document's material
    // set as it is created, which the check for "WAL" relies on.
    data.CreateInDocument();
    const MCObjectHandle follows = Place("Follows");
    // Opens a new driver on each call, so the article comes from the object as it is stored now
    // and not from a unit loaded earlier.
    auto article = [](MCObjectHandle h) {
        KMUIDriver driver(h);
        return std::string(driver.GetUnit().GetMaterialManager()->GetEntry(0)->GetArticleNo());
    };
    ASSERT_EQ("WAL", article(follows));
    // Changing the file does not reach the unit by itself. It still reads "WAL" after a run with
    // only the top flagged, and changes to "WAL2" once the materials are flagged.
    WriteFileBytes(Favorites() / "Materials" / "Walnut.txt", "SeitenArtikelNr:WAL2\r\n");
    DocumentDefaultsChanges changes;
    changes.flags[kDocumentChangeTop] = 1;
    EXPECT_EQ(0, ApplyDocumentDefaultsToAllUnits(data, changes)) << "the materials were not touched";
    EXPECT_EQ("WAL", article(follows));
    changes.flags[kDocumentChangeMaterials] = 1;
    EXPECT_EQ(1, ApplyDocumentDefaultsToAllUnits(data, changes));
    EXPECT_EQ("WAL2", article(follows));
}

TEST_F(DetailDialogsTest, OnlyTouchedAreasReachTheUnitsThatFollowThem)
{
    const MCObjectHandle follows = Place("Follows");
    const MCObjectHandle own = Place("Own", 2000);
    // After the first regeneration, which brings the default resources.
    WriteFileBytes(Favorites() / "FinishedShelves" / "Thick.txt", "Staerke:40\r\n");
    {
        // The changed flag lives in the driver's unit until Update() writes it to the object. The
        // block ends the driver before the presets are applied, so no older copy of the unit is
        // held meanwhile.
        KMUIDriver driver(follows);
        driver.GetUnit().SetTopUsesDocumentDefaults(true);
        driver.Update();
    }
    DocumentPrefData data;
    data.SetSwitch(DocumentPrefData::kTop, true);
    data.SetName(DocumentPrefData::kTop, "Thick");
    data.CreateInDocument();
    auto thickness = [](MCObjectHandle h) {
        KMUIDriver driver(h);
        return driver.GetUnit().GetTopCoverThickness();
    };
    // The return value counts the units that were updated. With the doors flagged it is 0, since
    // neither unit follows the document's doors; with the top flagged it is 1, since only one of
    // the two follows the top.
    DocumentDefaultsChanges changes;
    changes.flags[kDocumentChangeDoors] = 1;
    EXPECT_EQ(0, ApplyDocumentDefaultsToAllUnits(data, changes)) << "the top was not touched";
    EXPECT_NE(40.0, thickness(follows));
    changes.flags[kDocumentChangeTop] = 1;
    EXPECT_EQ(1, ApplyDocumentDefaultsToAllUnits(data, changes)) << "only the unit that follows the top";
    EXPECT_EQ(40.0, thickness(follows));
    EXPECT_NE(40.0, thickness(own));
    // This flag stands for all areas at once, but it does not widen the set of units: the one that
    // follows nothing is still left out and the count stays 1.
    DocumentDefaultsChanges every;
    every.flags[kDocumentChangeEvery] = 1;
    EXPECT_EQ(1, ApplyDocumentDefaultsToAllUnits(data, every));

    // A saved preset that is the document preset updates the units through the preset base.
    WriteFileBytes(Favorites() / "FinishedShelves" / "Thick.txt", "Staerke:41\r\n");
    // The path taken when a preset is saved: the preset marks its own category, and the update
    // then reaches the units through those marks. The thickness goes from 40 to 41 without any
    // change flags being set here.
    CTopPreset preset;
    DocumentPresetMarks marks;
    preset.MarkDocumentCategory(marks);
    preset.UpdateDocumentObjects(data, marks);
    EXPECT_EQ(41.0, thickness(follows));
}

TEST_F(DetailDialogsTest, PresetFilesKeepMissingKeysAndUnknownNamesShowTheFirstEntry)
{
    // The file switches the top on and names "Gone", for which there is no preset file. It has no
    // entry for the doors, so their row 7554 stays off. The popup falls back to its first entry,
    // "A", and OK stores that shown name in place of the missing one.
    WriteFileBytes(Favorites() / "DocumentPresets.txt", "TopPreset:1\r\nTopPresetName:Gone\r\n");
    WriteFileBytes(Favorites() / "FinishedShelves" / "A.txt", "Staerke:20\r\n");
    driver().expect("#11129", [&](Session& s) {
        EXPECT_EQ(1, s.checked(7603));
        EXPECT_EQ(0, s.checked(7554));
        EXPECT_EQ(0, s.selected(7605)) << "a name without a file shows the first entry";
        EXPECT_EQ("A", s.text(7605));
        s.ok();
    });
    RunDocumentPrefDialog();
    DocumentPrefData data;
    data.Load();
    EXPECT_EQ("A", data.GetName(DocumentPrefData::kTop));
    EXPECT_TRUE(std::filesystem::is_directory(Favorites() / "Drawers")) << "missing folders are made";
}

TEST_F(DetailDialogsTest, EditOfTheTopDoorAndDrawerRowsMarksThemEvenWhenCancelled)
{
    driver().expect("#11129", [&](Session& s) {
        s.check(7603, 1);
        auto& dialog = Dialog<DocumentPrefDialog>(s);
        // Checking a row may leave a mark of its own. The marks are cleared through the const
        // accessor before each Edit, so that a 1 read afterwards can come only from the click on
        // the edit button.
        const_cast<DocumentDefaultsChanges&>(dialog.GetChanges()).flags = {};
        s.check(7554, 1);
        const_cast<DocumentDefaultsChanges&>(dialog.GetChanges()).flags = {};
        // The door defaults dialog, cancelled, marks its row as well.
        s.click(7742);
        EXPECT_EQ(1, dialog.GetChanges().flags[kDocumentChangeDoors]);
        // And the drawer defaults dialog.
        s.check(7557, 1);
        const_cast<DocumentDefaultsChanges&>(dialog.GetChanges()).flags = {};
        s.click(7808);
        EXPECT_EQ(1, dialog.GetChanges().flags[kDocumentChangeDrawers]);
        s.click(10819);
        EXPECT_EQ(1, dialog.GetChanges().flags[kDocumentChangeTop]);
        s.cancel();
    });
    // These dialogs open from inside the callback above, while the presets dialog is still
    // running. Their expectations therefore have to be queued before RunDocumentPrefDialog(), in
    // the order of the clicks: doors, drawers, top.
    driver().expect("OneDoorDialogDocPref", [](Session& door) { door.cancel(); });
    driver().expect("CDrawerDialogDocPref", [](Session& drawer) {
        EXPECT_EQ("Save", drawer.text(1));
        drawer.cancel();
    });
    driver().expect("#11244", [](Session& s) { s.cancel(); });
    RunDocumentPrefDialog();
    EXPECT_FALSE(DocumentPrefData::ExistsInDocument()) << "cancel stores nothing";
}

TEST_F(DetailDialogsTest, EditOfTheBlindFrontRowOpensItsDefaultsAndSavesOnlyTheFile)
{
    driver().expect("#11129", [&](Session& s) {
        auto& dialog = Dialog<DocumentPrefDialog>(s);
        s.check(7566, 1);
        const_cast<DocumentDefaultsChanges&>(dialog.GetChanges()).flags = {};
        s.click(7809);
        EXPECT_EQ(1, dialog.GetChanges().flags[kDocumentChangeBlindFronts]);
        s.cancel();
    });
    // The inner dialog is saved with 3 while the outer one is cancelled afterwards. The two are
    // independent: the favourite's file keeps the 3 under "Oben", and the document still gets no
    // record.
    driver().expect("BlindFrontDialogDocPref", [](Session& blind) {
        EXPECT_EQ(TXString("Save"), blind.text(1));
        blind.set(7533, "3");
        blind.ok();
    });
    RunDocumentPrefDialog();
    EXPECT_FALSE(DocumentPrefData::ExistsInDocument()) << "cancel stores nothing";
    LWDefaultsReader reader(TXString("BlindFront.txt"), false);
    ASSERT_TRUE(reader.IsLoaded()) << "the row names the default favourite";
    EXPECT_EQ(3, reader.GetDimension("Oben"));
}

// These two rows differ from the top, door and drawer rows: a cancelled defaults dialog leaves no
// mark here, and only its Save sets the change flag and writes the file.
TEST_F(DetailDialogsTest, EditOfTheInteriorAndScribesRowsOpensTheirDefaultsAndOnlySaveWritesTheFile)
{
    struct Row {
        int check, edit, change;
        const char* dialog;
        const char* file;
    };
    for (const Row& row : {Row{7570, 9040, kDocumentChangeInterior, "InsideDialogDocPref", "Case.txt"},
                           Row{7563, 8562, kDocumentChangeFillings, "FillingsDialogLWDocPref", "Scribes.txt"}}) {
        // The file may already be there before the dialog runs, so Cancel is checked against this
        // earlier state and not against a missing file.
        const bool existed = LWDefaultsReader(TXString(row.file), false).IsLoaded();
        driver().expect("#11129", [&](Session& s) {
            auto& dialog = Dialog<DocumentPrefDialog>(s);
            s.check(row.check, 1);
            const_cast<DocumentDefaultsChanges&>(dialog.GetChanges()).flags = {};
            s.click(row.edit);
            EXPECT_EQ(0, dialog.GetChanges().flags[row.change]) << row.dialog << ": Cancel";
            EXPECT_EQ(existed, LWDefaultsReader(TXString(row.file), false).IsLoaded()) << row.dialog;
            s.click(row.edit);
            EXPECT_EQ(1, dialog.GetChanges().flags[row.change]) << row.dialog << ": Save";
            s.cancel();
        });
        // Two expectations for the same dialog are used up in order: the first click on Edit meets
        // the one that cancels, the second click the one that saves.
        driver().expect(row.dialog, [](Session& d) { d.cancel(); });
        driver().expect(row.dialog, [](Session& d) {
            EXPECT_EQ(TXString("Save"), d.text(1));
            d.ok();
        });
        RunDocumentPrefDialog();
        EXPECT_TRUE(LWDefaultsReader(TXString(row.file), false).IsLoaded()) << row.dialog;
    }
    EXPECT_FALSE(DocumentPrefData::ExistsInDocument()) << "cancel stores nothing";
}

// ---- picking a unit ----

TEST_F(DetailDialogsTest, EditDialogListsPlacedUnitsOnceAndDeletes)
{
    // Two cabinets are placed under the name "Unit-1". Picking that name at the end must give the
    // first of them, whose handle is kept here.
    const MCObjectHandle a = Place("Unit-1");
    Place("Unit-1", 1000);
    const MCObjectHandle b = Place("Unit-2", 2000);
    // Answers for the two delete questions, used in this order: 2 keeps the unit, 1 deletes it.
    driver().expectAlert(2);
    driver().expectAlert(1);
    driver().expect("#11157", [&](Session& s) {
        EXPECT_FALSE(s.enabled(1));
        CTreeCtrl& tree = Dialog<EditDialog>(s).GetTree();
        for (HTREEITEM item = tree.GetChildItem(TVI_ROOT); item; item = tree.GetNextSiblingItem(item)) {
            int image = -1, selectedImage = -1;
            tree.GetItemImage(item, image, selectedImage);
            EXPECT_EQ(2, image) << "a placed unit shows as a unit: " << tree.GetItemText(item).bytes();
            EXPECT_EQ(2, selectedImage);
        }
        s.select(EditDialog::kTree, "Unit-2");
        EXPECT_TRUE(s.enabled(1));
        EXPECT_TRUE(s.enabled(EditDialog::kDelete));
        s.click(EditDialog::kDelete);  // answered 2: kept
        EXPECT_EQ(b, drawing().GetNamedObject("Unit-2"));
        // Rebuilding the tree drops the selection, so button 1 is disabled again and a new unit
        // has to be selected before OK.
        s.click(EditDialog::kDelete);  // answered 1: deleted and the tree rebuilt
        EXPECT_FALSE(s.enabled(1));
        s.select(EditDialog::kTree, "Unit-1");
        s.ok();
    });
    EXPECT_EQ(a, PickUnitToEdit());
}

// Edit Unit has no manual button, but F1 opens the manual all the same.
TEST_F(DetailDialogsTest, F1InEditUnitOpensTheManual)
{
    Place("Unit-1");
    // Requests from placing the unit or from earlier steps are removed, so the count below covers
    // this dialog alone.
    env().shellRequests.clear();
    driver().expect("#11157", [](Session& s) {
        s.key(0, ui::VK_F1);
        s.cancel();
    });
    EditDialog dialog(GetInstalledHost());
    EXPECT_EQ(ui::IDCANCEL, dialog.DoModal());
    int manuals = 0;
    // Each comparison adds 1 for a request that contains the manual's path and 0 for any other, so
    // the manual must have been asked for exactly once.
    for (const std::string& request : env().shellRequests)
        manuals += request.find("VWHelp/Lindwerk/Lindwerk Manual.pdf") != std::string::npos;
    EXPECT_EQ(1, manuals) << ::testing::PrintToString(env().shellRequests);
}

// "Duplicate" of the tree's context menu: a unit symbol copied from the chosen unit under a name of its own,
// listed beside it and pickable; a dismissed menu copies nothing.
TEST_F(DetailDialogsTest, TheContextMenuDuplicatesTheChosenUnitAsASymbolListedBesideIt)
{
    // The object is named "Unit-1" in the drawing while its unit is called "Sink". The tree lists
    // the placed cabinet by the first name, but the copy's name is built from the second, giving
    // "Sink - 2".
    const MCObjectHandle a = Place("Unit-1");
    {
        KMUIDriver named(a);
        named.GetUnit().SetUnitName("Sink");
        named.Update();
    }
    // Answers for the two context menus, used in order: 0 dismisses the first, 1 picks the first
    // item, "Duplicate", in the second.
    driver().expectMenu(0);
    driver().expectMenu(1);
    MCObjectHandle copy = nullptr;
    driver().expect("#11157", [&](Session& s) {
        s.select(EditDialog::kTree, "Unit-1");
        s.pointAt(EditDialog::kTree, 5, 5, AutomationAction::kRight);  // dismissed
        EXPECT_FALSE(drawing().GetNamedObject("Sink - 2"));
        s.pointAt(EditDialog::kTree, 5, 5, AutomationAction::kRight);
        copy = drawing().GetNamedObject("Sink - 2");
        // An ASSERT inside a callback leaves only the callback, not the test. The handle is kept
        // outside so that the picked object can be compared with it after the dialog has closed.
        ASSERT_TRUE(copy);
        CTreeCtrl& tree = Dialog<EditDialog>(s).GetTree();
        // Both start at -1, so a copy that is not found in the tree fails the checks below instead
        // of passing with a leftover value.
        int image = -1, selectedImage = -1;
        for (HTREEITEM item = tree.GetChildItem(TVI_ROOT); item; item = tree.GetNextSiblingItem(item))
            if (tree.GetItemText(item) == TXString("Sink - 2"))
                tree.GetItemImage(item, image, selectedImage);
        EXPECT_EQ(2, image) << "the copy shows as a unit";
        EXPECT_EQ(2, selectedImage);
        s.select(EditDialog::kTree, "Sink - 2");
        EXPECT_TRUE(s.enabled(1));
        s.ok();
    });
    EXPECT_EQ(copy, PickUnitToEdit());
    EXPECT_EQ(ObjectType::kSymbolDefinition, drawing().GetObjectType(copy));
    TXString name;
    EXPECT_TRUE(LoadUnitFromObject(VWObjectHandle(copy), &name));
    EXPECT_EQ(TXString("Sink - 2"), name);
    EXPECT_EQ(TXString("Sink"), KMUIDriver(a).GetUnitName()) << "the source keeps its name";
}

// The copy joins the chosen item's level, which is sorted by name as the tree sorts it (letter case aside).
TEST_F(DetailDialogsTest, ADuplicatedUnitIsSortedIntoItsLevelByNameLetterCaseAside)
{
    const MCObjectHandle a = Place("Unit-1");
    {
        KMUIDriver named(a);
        named.GetUnit().SetUnitName("apple");
        named.Update();
    }
    driver().expectMenu(1);
    driver().expect("#11157", [&](Session& s) {
        s.select(EditDialog::kTree, "Unit-1");
        s.pointAt(EditDialog::kTree, 5, 5, AutomationAction::kRight);
        ASSERT_TRUE(drawing().GetNamedObject("apple - 2"));
        CTreeCtrl& tree = Dialog<EditDialog>(s).GetTree();
        std::vector<std::string> roots;
        for (HTREEITEM i = tree.GetChildItem(TVI_ROOT); i; i = tree.GetNextSiblingItem(i))
            roots.push_back(tree.GetItemText(i).c_str());
        // The names are chosen so that the two orders differ: by character code "Unit-1" would
        // come first, because capital letters sort before small ones. With letter case aside,
        // "apple - 2" comes first.
        EXPECT_EQ((std::vector<std::string>{"apple - 2", "Unit-1"}), roots);
        s.cancel();
    });
    PickUnitToEdit();
}

// The picked unit goes to the main dialog: Cancel changes nothing, OK regenerates it; a unit picked while
// several objects are selected is edited without the one-object alert.
TEST_F(DetailDialogsTest, OneSelectedCabinetIsEditedWithoutAPickAndThePickedOneDespiteASelection)
{
    const MCObjectHandle a = Place("Unit-1");
    const MCObjectHandle b = Place("Unit-2", 2000);
    // With exactly one cabinet selected the pick returns it directly, so no expectation for the
    // picker is queued here.
    drawing().SetSelected(a, true);
    EXPECT_EQ(a, PickUnitToEdit());
    // Reads the width from the placed object, so it changes only when an edit was really stored.
    // The cancelled 700 leaves it at 600, and the confirmed 800 shows up.
    const auto width = [](MCObjectHandle h) {
        double w = 0, hgt = 0, d = 0;
        KMPIO::GetDimensions(h, w, hgt, d);
        return w;
    };
    driver().expect("MainDialogNew", [](Session& s) {
        s.set(7042, "700");
        s.cancel();
    });
    EXPECT_FALSE(RunCabinetUnitEdit(a));
    EXPECT_EQ(600.0, width(a));
    driver().expect("MainDialogNew", [](Session& s) {
        s.set(7042, "800");
        s.ok();
    });
    // The command's run has its folders, known as after the resource-path check; the object events
    // before released theirs.
    ResetProgramFolders();
    SetUpProgramFolders();
    EXPECT_EQ(1, EditUnitCommand());
    EXPECT_EQ(800.0, width(a));

    // The first cabinet is still selected, so there are now two and the command has to open the
    // picker. The second is chosen there and becomes 900 wide, while the first stays at 800.
    drawing().SetSelected(b, true);
    // Alerts up to this point are skipped, so the loop below looks only at those raised by the
    // second command.
    const size_t alertsBefore = alerts().Records().size();
    driver().expect("#11157", [](Session& s) {
        s.select(EditDialog::kTree, "Unit-2");
        s.ok();
    });
    driver().expect("MainDialogNew", [](Session& s) {
        s.set(7042, "900");
        s.ok();
    });
    ResetProgramFolders();
    SetUpProgramFolders();
    EXPECT_EQ(1, EditUnitCommand());
    for (size_t i = alertsBefore; i < alerts().Records().size(); ++i)
        EXPECT_EQ(std::string::npos, std::string(alerts().Records()[i].text.c_str()).find("multiple objects"));
    EXPECT_EQ(900.0, width(b));
    EXPECT_EQ(800.0, width(a));
}

// The document's unit symbols by folder: empty folders go, symbols without a unit are not listed, and a
// selected instance preselects its symbol. Handle mode lists the handles that fit.
TEST_F(DetailDialogsTest, TheTreeShowsUnitSymbolsByFolderAndHandlesThatFit)
{
    IHostResources& resources = Host().Resources();
    const MCObjectHandle kitchen = resources.CreateSymbolFolder("Kitchen");
    resources.CreateSymbolFolder("Empty");
    const MCObjectHandle unitSymbol = resources.CreateSymbolDefinition("Sym-A", kitchen);
    {
        // Puts a unit into the symbol definition. This is what makes "Sym-A" appear in the tree,
        // while "Plain", in the same folder, gets none and is left out.
        KMUIDriver driver(unitSymbol);
        driver.GetUnit().SetUnitName("Sym-A");
        driver.RegenerateOrUpdate();
    }
    const MCObjectHandle plain = resources.CreateSymbolDefinition("Plain", kitchen);
    const MCObjectHandle bar = resources.CreateSymbolDefinition("Bar-500", nullptr);
    const MCObjectHandle knob = resources.CreateSymbolDefinition("Knob", nullptr);
    const MCObjectHandle instance = drawing().CreateSymbol(unitSymbol, WorldPt3{0, 0, 0}, 0);
    ASSERT_TRUE(instance);
    drawing().SetSelected(instance, true);
    double barLength = 500;
    // Stands in for reading a handle from a symbol: "Bar-500" is a bar of type 1022 and the others
    // are of type 1. The unit symbol is reported as readable too, so its absence from the handle
    // list must come from its being a unit. The length is read through a reference, so a later
    // change of barLength takes effect at the next fill.
    SymbolTreeView::SetHandleReader([&](MCObjectHandle symbol, int16_t& type, double& length) {
        type = symbol == bar ? 1022 : 1;
        length = symbol == bar ? barLength : 0;
        return symbol == bar || symbol == knob || symbol == unitSymbol;
    });
    driver().expect("#11157", [&](Session& s) {
        auto& dialog = Dialog<EditDialog>(s);
        CTreeCtrl& tree = dialog.GetTree();
        std::vector<std::string> roots;
        for (HTREEITEM i = tree.GetChildItem(TVI_ROOT); i; i = tree.GetNextSiblingItem(i))
            roots.push_back(tree.GetItemText(i).c_str());
        EXPECT_EQ((std::vector<std::string>{"Kitchen"}), roots) << "no empty folder, no placed unit twice";
        const HTREEITEM folder = tree.GetChildItem(TVI_ROOT);
        ASSERT_TRUE(folder);
        EXPECT_EQ("Sym-A", std::string(tree.GetItemText(tree.GetChildItem(folder)).c_str()));
        EXPECT_FALSE(tree.GetNextSiblingItem(tree.GetChildItem(folder))) << "Plain holds no unit";
        EXPECT_EQ(unitSymbol, dialog.GetChosenUnit()) << "the selected instance's symbol is preselected";
        // Folders show closed or open as they are; symbols show as units. The help field explains the
        // control under the pointer.
        int image = -1, selectedImage = -1;
        tree.GetItemImage(tree.GetChildItem(folder), image, selectedImage);
        EXPECT_EQ(2, image);
        EXPECT_EQ(2, selectedImage);
        s.expand(EditDialog::kTree, 0, 0);
        tree.GetItemImage(folder, image, selectedImage);
        EXPECT_EQ(0, image) << "a closed folder";
        s.expand(EditDialog::kTree, 0, 1);
        tree.GetItemImage(folder, image, selectedImage);
        EXPECT_EQ(1, image) << "an open folder";
        EXPECT_EQ(1, selectedImage);
        EXPECT_EQ("Move your pointing device over the controls to display a short help text.",
                  std::string(s.text(8993).bytes()));
        for (auto [control, help] : {std::pair<int, const char*>{ui::IDCANCEL, "Click here to cancel."},
                                     {ui::IDOK, "Click here to edit the selected unit."},
                                     {EditDialog::kDelete, "Deletes the chosen unit."},
                                     {EditDialog::kTree, "Click '+' icon to open folders."}}) {
            s.hover(control);
            EXPECT_EQ(help, std::string(s.text(8993).bytes())) << control;
        }
        s.select(EditDialog::kTree, "Kitchen");
        EXPECT_FALSE(s.enabled(1)) << "a folder is no unit";
        // A double click on a unit would be a way to choose it, but on a folder it must leave the
        // dialog open, like the disabled button 1.
        s.doubleClick(EditDialog::kTree);
        EXPECT_FALSE(s.ended());

        // A symbol selected by name is shown in its opened folder; clearing the states leaves none selected.
        SymbolTreeView units(&tree);
        const TXString symbolName = "Sym-A";
        units.Fill("'All'", &symbolName, 0, true, false, 0);
        const HTREEITEM kitchenItem = units.FindItem("Kitchen"), symbolItem = units.FindItem(symbolName);
        ASSERT_TRUE(kitchenItem && symbolItem);
        EXPECT_EQ(symbolItem, tree.GetSelectedItem());
        EXPECT_TRUE(tree.IsExpanded(kitchenItem)) << "the fill reveals the symbol it selects";
        tree.Expand(kitchenItem, false);
        tree.SelectItem(kitchenItem);  // another item chosen meanwhile: the name chooses the symbol again
        units.SelectByName(symbolName);
        EXPECT_EQ(symbolItem, tree.GetSelectedItem());
        EXPECT_TRUE(tree.IsExpanded(kitchenItem)) << "selecting by name reveals the symbol";
        // Bold is set as a state that has nothing to do with selection, to show that the clearing
        // removes the selected, focused and drop marks and leaves other bits as they are.
        tree.SetItemState(symbolItem, ui::TVIS_BOLD, ui::TVIS_BOLD);
        units.ClearItemStates();
        EXPECT_EQ(0, tree.GetSelectedItem());
        EXPECT_EQ(0u, tree.GetItemState(symbolItem, ui::TVIS_SELECTED | ui::TVIS_FOCUSED | ui::TVIS_DROPHILITED));
        EXPECT_EQ(UINT(ui::TVIS_BOLD), tree.GetItemState(symbolItem, ui::TVIS_BOLD | ui::TVIS_SELECTED))
            << "the mark is no selection state";

        SymbolTreeView handles(&tree);
        handles.Fill("'All'", nullptr, 0, false, false, 1000);
        EXPECT_TRUE(handles.FindItem("Bar-500") && handles.FindItem("Knob"));
        EXPECT_FALSE(handles.FindItem("Sym-A")) << "a unit is no handle";
        // The bar is 500 long, so with the added 5 it reaches the limit of 400 and goes, while 505
        // stayed below the limit of 1000 in the fill before.
        handles.Fill("'All'", nullptr, 0, false, false, 400);
        EXPECT_FALSE(handles.FindItem("Bar-500")) << "longer than the front";
        // With the fifth argument set, bars are left out whatever the limit: 505 would fit into
        // 1000, yet only the knob remains.
        handles.Fill("'All'", nullptr, 0, false, true, 1000);
        EXPECT_FALSE(handles.FindItem("Bar-500"));
        EXPECT_TRUE(handles.FindItem("Knob"));
        // A bar handle goes when it and 5 more reach the width limit, but only for lengths inside (0.1, 1900).
        const struct {
            // For 595 the sum is 600: it is hidden at a limit of 600 and shown at 601, so reaching
            // the limit already counts. A length of 0.2 gives 5.2 against 0.1 and is hidden. At
            // 1899 the rule still applies, but 1900 is outside the open range, so the bar is shown
            // although 1905 is far beyond 600.
            double length, limit;
            bool shown;
        } bars[] = {{595, 600, false}, {595, 601, true}, {0.05, 10, true}, {0.1, 10, true},
                    {0.2, 0.1, false}, {1899, 600, false}, {1900, 600, true}, {2000, 600, true}};
        for (const auto& b : bars) {
            barLength = b.length;
            handles.Fill("'All'", nullptr, 0, false, false, b.limit);
            EXPECT_EQ(b.shown, handles.FindItem("Bar-500") != 0) << b.length << " in " << b.limit;
        }
        s.cancel();
    });
    // The instance is still the one selected unit, so this call opens nothing and the expectation
    // queued above remains. The dialog is therefore opened directly below, and that is where the
    // long callback runs.
    EXPECT_EQ(instance, PickUnitToEdit()) << "one selected unit is edited without the dialog";
    EditDialog dialog(GetInstalledHost());
    EXPECT_EQ(ui::IDCANCEL, dialog.DoModal());
    // The reader is static and refers to locals of this test, so it is removed before they go out
    // of scope.
    SymbolTreeView::SetHandleReader(nullptr);
    (void)plain;
}

}  // namespace
