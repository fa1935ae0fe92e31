// The unit main dialog on a placed cabinet: its captions, switches, pages and the edit command that
// carries a change to the equal units of the drawing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TabbedLayout.h"
#include "ui/TGSDialog.h"
#include "UiFixture.h"
#include "materials/CErrorMaterialDialog.h"
#include "cabinet/object/EditCabinetUnit.h"
#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMUIDriver.h"
#include "unitdialogs/main/MainDialogNew.h"
#include "unitdialogs/main/MainDialogTabs.h"
#include "cabinet/object/PolyDialog.h"
#include "cabinet/object/TopDialogNew.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "model/unit/FittingList.h"
#include "geometry/Extended2DPoly.h"
#include "host/document/HostDrawing.h"
#include "model/unit/CabinetUnit.h"
#include "registration/CabinetObjectEvents.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"
#include "unitdialogs/plinth/PlinthDialogLW.h"
#include "unitdialogs/interior/CBoringTab.h"
#include "unitdialogs/main/CCaseTab.h"
#include "unitdialogs/scribes/FillingsDialogLW.h"
#include "unitdialogs/interior/InsideDialogNew.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/InteriorModel.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"
#include "unitdialogs/plinth/PlinthFittingsTab.h"
#include "model/unit/PlinthModel.h"
#include "unitdialogs/plinth/PlinthPlinthTab.h"

using ui::Session;

namespace {

// Component tag of the fittings that belong to the unit's back. A test adds a fitting under this
// tag and counts it again to see whether the dialog has removed it.
constexpr uint32_t kBack = MakeTag('B', 'A', 'C', 'K');

// Fixture for the whole dialog path. A test places a cabinet in the fixture's drawing, reads it
// into a KMUIDriver and runs the dialog on the driver's outline and unit. It then checks the
// driver for what the dialog stored, or the drawing when the edit went through EditCabinetUnit.
class MainDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the steps in between, which use
        // env() and the host, run while it stands.
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        std::vector<PluginComponent> components;
        // The table carries the cabinet object's row and leaves its other three lists empty. Place
        // depends on this registration, as it creates the object by kCabinetObjectName.
        RegisterTable(RegistrationTable{{CabinetObjectRow()}, {}, {}, {}}, components);
        RegisterCabinetServices();
    }
    // The folders of a command run (each host event's run releases them when it ends).
    void UseProgramFolders()
    {
        // The reset makes repeated calls within one test start afresh. The switches test needs
        // that: it calls this once per round, after it has written a configuration file into the
        // user folder.
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        // Runs for every test, including those that did not call UseProgramFolders, and comes
        // before the base tear-down.
        ReleaseProgramFolders();
        UiFixture::TearDown();
    }

    hostdoc::HostDrawing& drawing() { return host().drawing(); }

    // Puts a cabinet at (x, 0) without rotation, names it and then resets it, so the object is
    // generated before a test reads it. The tests rely on the size it gets by default: 600 wide,
    // 720 high and 560 deep.
    MCObjectHandle Place(const char* name, double x = 0)
    {
        MCObjectHandle h = drawing().CreatePluginObject(kCabinetObjectName, WorldPt(x, 0), 0);
        drawing().SetObjectName(h, name);
        drawing().ResetObject(h);
        return h;
    }
    // Text of one field of the object's parametric record, read from the drawing and not from a
    // driver. The tests use index 2 for the width and index 3 for the height.
    TXString Field(MCObjectHandle h, int16_t index)
    {
        return drawing().GetRecordField(drawing().GetParametricRecord(h), index);
    }
    // The object's place is the translation part of its matrix. Tests compare it before and after
    // a dialog run to see whether the object moved.
    WorldPt3 Offset(MCObjectHandle h)
    {
        TransformMatrix m;
        drawing().GetMatrix(h, m);
        return m.Offset();
    }
    // Runs the main dialog on a driver of the object with the given flags and the script's actions.
    int RunDialog(KMUIDriver& d, bool editMode, bool existing, const std::function<void(Session&)>& act,
                  bool* next = nullptr)
    {
        // The dialog gets the addresses of the driver's own outline and unit, not copies. That is
        // why a test can look at d after the call, and even from inside the script while the
        // dialog is still open.
        MainDialogNew dialog(nullptr, nullptr, d.GetObjectHandle(), &d.GetOutline(), &d.GetUnit());
        dialog.SetEditMode(editMode);
        dialog.SetExistingObject(existing);
        // The caption of the second button follows the same flag as the existing object. In edit
        // mode without an existing object it therefore still reads "Create & Next".
        dialog.SetChangeAllCaption(existing);
        // The script has to be registered before DoModal, because DoModal runs it and returns once
        // the script has ended the dialog.
        driver().expect("MainDialogNew", act);
        // 1 stands for OK and 2 for Cancel. "Change all" also gives 1, so a caller that must tell
        // it from OK passes next and gets the second result there.
        const int result = int(dialog.DoModal());
        if (next)
            *next = dialog.WasNextPressed();
        return result;
    }
};

TEST_F(MainDialogTest, TheCaptionsFollowCreateChangeAndForeignObjects)
{
    const MCObjectHandle unit = Place("Unit-1");
    struct Case {
        bool editMode, existing;
        const char* ok;
        bool nextVisible, nextEnabled;
        const char* next;
    };
    // Three states: creating, changing an existing unit, and editing an object that does not count
    // as existing. In the last one the second button is visible but disabled. The title stays
    // "Create Unit..." in all three.
    for (const Case& c : {Case{false, false, "Create", false, false, "Create & Next"},
                          Case{true, true, "Change", true, true, "Change all"},
                          Case{true, false, "Change", true, false, "Create & Next"}}) {
        KMUIDriver d(unit);
        RunDialog(d, c.editMode, c.existing, [&](Session& s) {
            EXPECT_EQ(s.title(), "Create Unit...");
            EXPECT_EQ(s.text(1), c.ok);
            EXPECT_EQ(s.visible(9651), c.nextVisible);
            EXPECT_EQ(s.enabled(9651), c.nextEnabled);
            EXPECT_EQ(s.text(9651), c.next);
            s.cancel();
        });
    }
    // "Change all" ends the dialog as OK does, with the second result set.
    KMUIDriver d(unit);
    bool next = false;
    // The result is 1 as for OK, so WasNextPressed is what tells the two buttons apart.
    EXPECT_EQ(RunDialog(d, true, true, [](Session& s) { s.click(9651); }, &next), 1);
    EXPECT_TRUE(next);
}

TEST_F(MainDialogTest, TheSwitchesRemoveBackFittingsAtOnceClearTheCoversAndShiftKeepsTheFormulas)
{
    const MCObjectHandle unit = Place("Unit-1");
    // The formulas file is in place before the loop sets up the program folders. Without Shift, OK
    // takes the unit's formula from this file, so "KEPT" is lost; with Shift held it stays.
    WriteFileBytes(userDir() / "lw" / "LW Resources" / "Configurations" / "IDFormulas.txt",
                   "UnitID:'[?UNITNAME]'\r\nPartID:'[?PARTNO]'\r\n");
    for (bool shift : {false, true}) {
        UseProgramFolders();
        KMUIDriver d(unit);
        CabinetUnit& u = d.GetUnit();
        FittingRecord back;
        // Tag, id -5 and side 't' are the three values CountMatching is asked for below. A record
        // that differed in one of them would give a count of 0 from the start and prove nothing.
        back.SetComponentCode(kBack);
        back.SetComponentId(-5);
        back.SetSide('t');
        FittingList& list = u.GetFittings()->GetList();
        list.Add(back);
        u.SetHasCover(true);
        u.SetHasBottomCover(true);
        u.SetUnitIdFormula("KEPT");
        // Shift is set just before the dialog runs and cleared right after, so the key state does
        // not leak into the next round.
        env().modifierKeys.shift = shift;
        RunDialog(d, true, true, [&](Session& s) {
            s.check(10242, 0);
            // The box takes the fitting out of the unit's list when it is clicked, without waiting
            // for OK. The list is held by reference, so the script sees the change while the
            // dialog is open.
            EXPECT_EQ(list.CountMatching(kBack, -5, 't'), 0);  // before OK
            EXPECT_FALSE(s.enabled(9545));
            EXPECT_EQ(s.checked(7695), 1);
            s.check(7695, 0);
            EXPECT_TRUE(s.enabled(9541));  // the unit still has its covers until OK
            s.ok();
        });
        env().modifierKeys.shift = false;
        EXPECT_FALSE(u.HasBack());
        EXPECT_FALSE(u.HasCover());
        EXPECT_FALSE(u.HasBottomCover());
        TXString formula;
        // The flag is itself the expected value: the formula must still be "KEPT" in the round
        // with Shift and must be something else in the round without it.
        EXPECT_EQ(u.GetUnitIdFormula(formula).EqualExact("KEPT"), shift) << formula.c_str();
    }
}

TEST_F(MainDialogTest, TheCabinetPageLocksFixedSizesShowsTheCaseBitmapsAndChecksNameAndSlides)
{
    const MCObjectHandle unit = Place("Unit-1");
    RegisterImageSize("bitmap:2341", 10, 10);
    RegisterImageSize("bitmap:2342", 10, 10);
    RegisterImageSize("bitmap:2340", 10, 10);
    {
        // A non-rectangular side outline (kind 1) fixes width and height.
        KMUIDriver d(unit);
        d.GetOutline().SetKind(1);
        // Built by hand instead of through RunDialog, because RunDialog does not call
        // SetNonRectangularOutline, and that setting is under test here.
        MainDialogNew dialog(nullptr, nullptr, unit, &d.GetOutline(), &d.GetUnit());
        dialog.SetEditMode(true);
        dialog.SetNonRectangularOutline(true);
        driver().expect("MainDialogNew", [](Session& s) {
            // Width (7042) and height (9012) are locked because the side outline fixes them. The
            // depth (10816) is free, since such an outline says nothing about it.
            EXPECT_FALSE(s.enabled(7042));
            EXPECT_FALSE(s.enabled(9012));
            EXPECT_TRUE(s.enabled(10816));
            EXPECT_EQ(s.checked(9181), 1);
            // The texts of all paint operations are joined, so the search does not depend on
            // drawing order and a failure prints everything that was painted.
            std::string ops;
            for (const ui::DrawOp& op : s.paint())
                ops += std::string(op.text.c_str()) + "\n";
            for (const char* bitmap : {"bitmap:2341", "bitmap:2342", "bitmap:2340"})
                EXPECT_NE(ops.find(bitmap), std::string::npos) << bitmap << "\n" << ops;
            s.cancel();
        });
        EXPECT_EQ(dialog.DoModal(), 2);
    }
    // 70 characters are over the limit of 63 that the message below names, so the same text serves
    // for the accepted and the refused case.
    const std::string longName(70, 'N');
    {
        // Edit mode takes a long name; creating refuses it and stays open.
        KMUIDriver d(unit);
        RunDialog(d, true, true, [&](Session& s) {
            s.set(10473, TXString(longName));
            s.ok();
        });
        KMUIDriver c(unit);
        RunDialog(c, false, false, [&](Session& s) {
            s.set(10473, TXString(longName));
            s.ok();
            // A refused OK leaves the dialog running, so the script has to end it itself with
            // Cancel for DoModal to return.
            EXPECT_FALSE(s.ended());
            s.cancel();
        });
        EXPECT_NE(TranscriptText().find("The maximum length for a symbol name is 63 characters."), std::string::npos)
            << TranscriptText();
    }
    {
        // A drawer slide longer than the usable depth keeps the dialog open.
        KMUIDriver d(unit);
        FittingRecord slide;
        // A slide of 600 cannot fit into a unit that is 560 deep in all, whatever part of the
        // depth is usable. The check therefore has to refuse OK even though no field was changed.
        slide.SetComponentCode(MakeTag('F', 'R', 'O', 'N'));
        slide.SetFittingKind(1);
        slide.SetD1(600);
        d.GetUnit().GetFittings()->GetList().Add(slide);
        RunDialog(d, true, true, [](Session& s) {
            s.ok();
            EXPECT_FALSE(s.ended());
            s.cancel();
        });
        EXPECT_NE(TranscriptText().find("The given slide is too long"), std::string::npos);
    }
}

TEST_F(MainDialogTest, TheInsertionPointPageMovesTheObjectSoThatTheUnitStaysAndThePlanPageStoresFontSize12)
{
    const MCObjectHandle unit = Place("Unit-1");
    {
        KMUIDriver d(unit);
        // The start corner is set on the driver's unit before the dialog opens, because the move
        // on OK is worked out from the old corner to the new one.
        d.GetUnit().SetInsertionPoint(5);
        const WorldPt3 before = Offset(unit);
        RunDialog(d, true, true, [](Session& s) {
            s.tab(10742, 2);
            s.click(9024);
            s.tab(10742, 3);
            // A font size of 0 is typed on purpose: OK must store 12 in its place.
            s.set(10480, "0");
            s.ok();
        });
        const WorldPt3 after = Offset(unit);
        // From corner 5 to corner 2 the origin goes by the full width, depth and height (600,
        // -560, 720), that is to the opposite corner of the box. The object moves by this much so
        // that the unit drawn from its new corner stays where it was.
        EXPECT_DOUBLE_EQ(after.x - before.x, 600);
        EXPECT_DOUBLE_EQ(after.y - before.y, -560);
        EXPECT_DOUBLE_EQ(after.z - before.z, 720);
        EXPECT_EQ(d.GetUnit().GetInsertionPoint(), 2);
        EXPECT_EQ(d.GetUnit().GetText2DSize(), 12);
    }
    {
        // A unit inserted below its level shows its height and keeps it through OK.
        KMUIDriver d(unit);
        d.GetUnit().SetInsertionHeight(-120);
        RunDialog(d, true, true, [](Session& s) {
            s.tab(10742, 2);
            EXPECT_EQ("-120", s.text(CInsertionPointTab::kHeightEdit).bytes());
            s.ok();
        });
        EXPECT_DOUBLE_EQ(-120, d.GetUnit().GetInsertionHeight());
    }
    {
        // Back to the first corner before OK: nothing moves.
        KMUIDriver d(unit);
        d.GetUnit().SetInsertionPoint(5);
        const WorldPt3 before = Offset(unit);
        // Two clicks that lead back to the start must leave the exact offset. The move thus
        // depends on the corner chosen when OK is pressed and not on each click along the way.
        RunDialog(d, true, true, [](Session& s) {
            s.tab(10742, 2);
            s.click(9024);
            s.click(9019);
            s.ok();
        });
        const WorldPt3 after = Offset(unit);
        EXPECT_DOUBLE_EQ(after.x, before.x);
        EXPECT_DOUBLE_EQ(after.y, before.y);
        EXPECT_DOUBLE_EQ(after.z, before.z);
    }
}

// A name stands in the name edit as it is and comes back unchanged on OK, however often the dialog is
// opened: an edit is no label, so its "&" is not doubled, and it holds the system character set, as the
// name does, so a German letter is not converted on the way in.
TEST_F(MainDialogTest, ANameIsShownAndKeptAsItIs)
{
    // The escapes write single bytes, and the checks compare bytes, so a conversion to another
    // encoding in either direction would show. The "&" in the first name covers the doubling that
    // labels need.
    for (const char* kept : {"Spuele & Herd", "Sp\xFCle links", "\xC4\xD6\xDC\xDF \xB0"}) {
        KMUIDriver d(Place("Unit-1"));
        d.GetUnit().SetUnitName(kept);
        // The second run opens on what the first one stored. A change made on the way in or out
        // would add up and show here, even if the first run looked right.
        for (int run = 0; run < 2; ++run) {
            RunDialog(d, true, true, [&](Session& s) {
                EXPECT_EQ(s.text(10473).bytes(), kept) << run;
                s.ok();
            });
            char name[64] = {};
            d.GetUnit().GetUnitName(name);
            EXPECT_STREQ(name, kept) << run;
        }
    }
}

// A name longer than the unit keeps is cut to its 62 characters; a blank the cut leaves at the end goes.
TEST_F(MainDialogTest, ALongNameIsCutWithoutABlankAtTheEnd)
{
    // Three cuts at 62 characters. 60 letters, a blank and "A" make exactly 62 and end in a
    // letter, so nothing more goes. 61 letters and a blank leave 61. 59 letters and three of the
    // four blanks leave 59, so every blank at the end goes and not just one.
    const std::string words = std::string(60, 'N') + " A tail";
    struct Case {
        std::string typed;
        std::string stored;
    };
    for (const Case& c : {Case{words, words.substr(0, 62)}, Case{std::string(61, 'N') + " tail", std::string(61, 'N')},
                          Case{std::string(59, 'N') + "    tail", std::string(59, 'N')}}) {
        KMUIDriver d(Place("Unit-1"));
        // Edit mode is needed here. The typed names have 66 or 67 characters, and creating a unit
        // would refuse them instead of cutting them.
        RunDialog(d, true, true, [&](Session& s) {
            s.set(10473, TXString(c.typed));
            s.ok();
        });
        char name[64] = {};
        d.GetUnit().GetUnitName(name);
        EXPECT_EQ(std::string(name), c.stored) << c.typed;
    }
}

TEST_F(MainDialogTest, OkSwitchesAnOlderUnitToItsPartColours)
{
    KMUIDriver d(Place("Unit-1"));
    // Both flags are switched off to give the state of an older unit. A plain OK without any other
    // change must turn them on.
    d.GetUnit().SetColorTableOption(false);
    d.GetUnit().SetUsesPartColors(false);
    RunDialog(d, true, true, [](Session& s) { s.ok(); });
    EXPECT_TRUE(d.GetUnit().GetColorTableOption());
    EXPECT_TRUE(d.GetUnit().UsesPartColors());
}

TEST_F(MainDialogTest, EditCabinetUnitRegeneratesOnOkWritesNothingOnCancelAndChangeAllReachesEqualUnits)
{
    const MCObjectHandle edited = Place("Unit-1");
    const MCObjectHandle equal = Place("Unit-2", 2000);
    const MCObjectHandle deeper = Place("Unit-3", 4000);
    // This unit differs from the other two in its depth alone, 500 instead of 560. Its width is
    // still 600, so it shows that one differing size is enough to be left out of "Change all".
    KMPIO::SetDimensions(deeper, 600, 720, 500);
    drawing().ResetObject(deeper);
    drawing().DeselectAll();
    // Only the edited unit is selected. The equal unit is reached later although it is not part of
    // the selection.
    drawing().SetSelected(edited, true);

    driver().expect("MainDialogNew", [](Session& s) {
        s.set(7042, "700");
        s.cancel();
    });
    // The width typed before Cancel must not reach the drawing: the record still holds 600.
    EXPECT_EQ(EditCabinetUnit(edited), kEditUnitCancelled);
    EXPECT_EQ(Field(edited, 2), "600");

    driver().expect("MainDialogNew", [](Session& s) {
        s.set(7042, "800");
        s.ok();
    });
    EXPECT_EQ(EditCabinetUnit(edited), kEditUnitChanged);
    EXPECT_EQ(Field(edited, 2), "800");
    EXPECT_EQ(Field(equal, 2), "600");  // OK alone carries nothing

    // The equal unit is now the one 600 wide: make the edited one equal again first.
    driver().expect("MainDialogNew", [](Session& s) {
        s.set(7042, "600");
        s.ok();
    });
    EditCabinetUnit(edited);
    driver().expect("MainDialogNew", [](Session& s) {
        s.set(7042, "900");
        s.click(9651);
    });
    // Equality has to be judged on the edited unit as it was before the dialog, 600 wide like its
    // neighbour. Measured on the new width of 900, no other unit would match.
    EXPECT_EQ(EditCabinetUnit(edited), kEditUnitChangedAll);
    EXPECT_EQ(Field(edited, 2), "900");
    EXPECT_EQ(Field(equal, 2), "900");
    EXPECT_EQ(Field(deeper, 2), "600");
    double w = 0, h = 0, dep = 0;
    // The width is also read through KMPIO, so the dimensions it reports are checked along with
    // the text in the parametric record.
    KMPIO::GetDimensions(equal, w, h, dep);
    EXPECT_DOUBLE_EQ(w, 900);
}

// Every record the object carries, by tag and bytes, in order.
std::vector<std::pair<uint32_t, std::string>> RecordsOf(MCObjectHandle object)
{
    std::vector<std::pair<uint32_t, std::string>> records;
    IHostRecords& host = Host().Records();
    // The records hang on the object as a chain of auxiliary objects. Walking it in order lets two
    // snapshots be compared index by index, so a record that was added, lost or moved shows as
    // well.
    for (MCObjectHandle aux = host.FirstAuxObject(object); aux; aux = Host().Document().NextObject(aux)) {
        // A record without data gives a null pointer, which must not be passed to the string
        // constructor; it is listed with its tag and an empty string.
        const uint8_t* bytes = host.GetDataObjectBytes(aux);
        records.emplace_back(host.GetDataObjectTag(aux),
                             bytes ? std::string(reinterpret_cast<const char*>(bytes), host.GetDataObjectSize(aux))
                                   : std::string());
    }
    return records;
}

TXString PositionOf(MCObjectHandle object)
{
    TXString position;
    KMPIO::GetProperty(object, 8388614, position);
    return position;
}

// A unit's position that is no job position of the document ("7"), or one only in another case ("a1"), is
// what the project page shows, and OK without a change stores every record of the unit as it was.
TEST_F(MainDialogTest, AnUnchangedOkKeepsEveryRecordAndThePositionNumber)
{
    UseProgramFolders();
    JobPositionen positions;
    for (const char* number : {"A1", "B2"}) {
        JobPosition p;
        p.SetNumber(number);
        p.SetDescription("Item");
        positions.Append(p);
    }
    struct Case {
        const char* position;
        bool jobPositions;
        int shown;  // popup entry: 0 "'None'", 1 and 2 the job's positions, 3 the unit's own
    };
    // Where the expected entries come from: without job positions the list is "'None'" and "7", so
    // "7" is entry 1. With A1 and B2 in the job it comes after them as entry 3. "a1" is shown as
    // entry 1, the job's A1, but must be stored unchanged as "a1". No position at all selects
    // entry 0.
    for (const Case c : {Case{"7", false, 1}, Case{"7", true, 3}, Case{"a1", true, 1}, Case{"", true, 0}}) {
        SCOPED_TRACE(c.position);
        // Saved anew in every round, because the first case needs a document without job positions
        // and the later ones need both.
        SaveJobDataToDocument(false, JobData(), c.jobPositions ? positions : JobPositionen());
        const MCObjectHandle unit = Place("Unit-1");
        KMPIO::SetProperty(unit, 8388614, TXString(c.position));
        // A size no edit shows to its last digit.
        KMPIO::SetDimensions(unit, 600.123456789, 720, 560.0625);
        // An edit shows such a value rounded. If OK wrote the shown text back, the stored bytes
        // would change, and the comparison below would find it.
        KMPIO::SetProperty(unit, 8388612, 1380.0123456);
        drawing().ResetObject(unit);
        drawing().DeselectAll();
        drawing().SetSelected(unit, true);
        // Taken after the reset, so that whatever regenerating the object writes is already part
        // of the snapshot and is not mistaken for a change by the dialog.
        const auto before = RecordsOf(unit);
        driver().expect("MainDialogNew", [&](Session& s) {
            s.tab(10742, 1);
            EXPECT_EQ(c.shown, s.selected(CProjectTab::kPositions));
            s.ok();
        });
        // OK reports a change even when nothing was edited. What is tested is that the records are
        // the same afterwards, not that the edit is skipped.
        ASSERT_EQ(EditCabinetUnit(unit), kEditUnitChanged);
        EXPECT_EQ(c.position, PositionOf(unit).bytes());
        const auto after = RecordsOf(unit);
        // The loop uses one index for both lists, so the number of records has to agree before it
        // starts.
        ASSERT_EQ(before.size(), after.size());
        for (size_t i = 0; i < before.size(); ++i) {
            const std::string& was = before[i].second;
            const std::string& is = after[i].second;
            size_t at = 0;
            // Finds the first differing byte for the failure message only. When one record is the
            // beginning of the other, this is the length of the shorter one.
            while (at < std::min(was.size(), is.size()) && was[at] == is[at])
                ++at;
            EXPECT_TRUE(before[i] == after[i]) << "record " << i << " differs from its byte " << at;
        }
        // "'None'" chosen clears it.
        driver().expect("MainDialogNew", [](Session& s) {
            s.tab(10742, 1);
            s.select(CProjectTab::kPositions, 0);
            s.ok();
        });
        EditCabinetUnit(unit);
        EXPECT_EQ("", PositionOf(unit).bytes());
        // The unit is removed so that the next round places its own "Unit-1" in the drawing.
        drawing().DeleteObject(unit, false);
    }
    // A new unit's class, the document favourite's, goes: the whole field, not its first byte only.
    KMUIDriver created(Place("Unit-2"));
    // Checks the starting point: if the new unit had no class, the empty field below would prove
    // nothing.
    ASSERT_STREQ("Base units", created.GetUnit().GetUnitClassName());
    RunDialog(created, false, false, [](Session& s) { s.ok(); });
    // The string is built with its length of 63, so it does not stop at the first zero byte.
    // Clearing just the first character would leave the rest of "Base units" behind and fail here.
    EXPECT_EQ(std::string(63, '\0'), std::string(created.GetUnit().GetUnitClassName(), 63));
}

// "Change all": the equal units take the change and keep their own identifiers, positions and places.
TEST_F(MainDialogTest, ChangeAllKeepsEachUnitsIdentifierPositionAndPlace)
{
    const MCObjectHandle edited = Place("Unit-1");
    const MCObjectHandle equal = Place("Unit-2", 2000);
    // The two units get different positions, and the second one a height of its own as well. They
    // must still count as equal, or "Change all" would not reach the second unit at all.
    KMPIO::SetProperty(edited, 8388614, TXString("1"));
    KMPIO::SetProperty(equal, 8388614, TXString("2"));
    KMPIO::SetProperty(equal, 8388612, 300.0);
    drawing().ResetObject(equal);
    drawing().DeselectAll();
    drawing().SetSelected(edited, true);
    // Each call reads the object through a new driver, so the identifier comes from the drawing
    // and not from an earlier copy.
    auto idOf = [](MCObjectHandle h) { return KMUIDriver(h).GetUnit().GetCarcassRecord()->GetUnitId(); };
    const std::string editedId = idOf(edited), equalId = idOf(equal);
    // The identifiers must differ at the start. Otherwise copying the edited unit's identifier to
    // the other one would go unnoticed.
    ASSERT_NE(editedId, equalId);
    driver().expect("MainDialogNew", [](Session& s) {
        s.set(9012, "900");
        s.click(9651);
    });
    ASSERT_EQ(EditCabinetUnit(edited), kEditUnitChangedAll);
    // The new height has arrived, so the checks that follow are about values deliberately kept
    // back and not about a unit that was missed.
    EXPECT_EQ(Field(equal, 3), "900");
    EXPECT_EQ(equalId, idOf(equal));
    EXPECT_EQ(editedId, idOf(edited));
    EXPECT_EQ("2", PositionOf(equal).bytes());
    double height = 0;
    KMPIO::GetProperty(equal, 8388612, height);
    EXPECT_EQ(300.0, height);
    EXPECT_EQ(2000.0, Offset(equal).x);

    // A position and an insertion corner chosen in the dialog reach the equal unit, which moves as the
    // edited one does, so that it stays where it stood.
    const WorldPt3 editedAt = Offset(edited), equalAt = Offset(equal);
    driver().expect("MainDialogNew", [](Session& s) {
        s.tab(10742, 2);
        s.click(CInsertionPointTab::kButtons[2]);
        s.click(9651);
    });
    ASSERT_EQ(EditCabinetUnit(edited), kEditUnitChangedAll);
    const WorldPt3 moved = Offset(edited) - editedAt;
    // Makes sure that there was a move. With a shift of zero the two comparisons below would hold
    // even if the equal unit had been forgotten.
    EXPECT_NE(0.0, moved.x);
    EXPECT_EQ(equalAt.x + moved.x, Offset(equal).x);
    EXPECT_EQ(equalAt.z + moved.z, Offset(equal).z);
    int16_t corner = 0;
    KMPIO::GetProperty(equal, 8388610, corner);
    // Button 2 of the page stores corner 2. The equal unit must get the corner together with the
    // shift: one without the other would displace it.
    EXPECT_EQ(2, corner);
    EXPECT_EQ(equalId, idOf(equal));
}

}  // namespace

namespace {

std::vector<int32_t> SideCodes(const Extended2DPoly& outline)
{
    // The codes in vertex order are enough to recognise a rotated outline, as the tests rotate the
    // codes and leave the points alone.
    std::vector<int32_t> codes;
    for (int32_t i = 0; i < outline.GetVertexCount(); ++i)
        codes.push_back(outline.GetSideCode(i));
    return codes;
}

// "Top/Bottom..." edits the unit's finished top; "Shape..." edits the outline in place, and a cancelled
// edit leaves it as it was.
TEST_F(MainDialogTest, TopAndShapeOpenTheirDialogsAndACancelledShapeRestoresTheOutline)
{
    UseProgramFolders();
    KMUIDriver d(Place("Unit-1"));
    const std::vector<int32_t> codes = SideCodes(d.GetOutline());
    // The expected result of one rotation is worked out on a copy, so the unit's outline is
    // untouched when the dialog opens.
    Extended2DPoly once(d.GetOutline());
    once.RotateSideCodesRight();
    const std::vector<int32_t> rotated = SideCodes(once);
    // If all sides had the same code, a rotation would change nothing and the checks below could
    // not tell a restored outline from a rotated one.
    ASSERT_NE(codes, rotated);
    EXPECT_EQ(1, RunDialog(d, true, true, [&](Session& s) {
        // An inner dialog's script is registered from within the outer one, just before the click
        // that opens it. The click comes back once the inner dialog has ended, so its effect can
        // be checked on the next line.
        driver().expect("#11244", [](Session& t) {
            t.check(TopDialogNew::kTopOn, 1);
            t.set(TopDialogNew::kTopThickness, "30");
            t.ok();
        });
        EXPECT_FALSE(s.enabled(MainDialogNew::kTopBottomButton));
        s.check(MainDialogNew::kTopBottom, 1);
        // No board of 30 in the unit's material set: its question on OK is answered "Change later".
        CErrorMaterialDialog::SetRunner([](CErrorMaterialDialog&) { return CErrorMaterialDialog::kChangeLater; });
        s.click(MainDialogNew::kTopBottomButton);
        // The runner is taken away right after the click, so it answers this one question and none
        // that a later step may raise.
        CErrorMaterialDialog::SetRunner({});
        EXPECT_EQ(1, s.checked(MainDialogNew::kTopBottom));
        EXPECT_TRUE(s.enabled(MainDialogNew::kTopBottomButton));

        driver().expect("#11238", [](Session& t) {
            t.click(PolyDialog::kRotateForward);
            t.cancel();
        });
        s.click(MainDialogNew::kShapeButton);
        // The editor works on the unit's own outline, so Cancel has to undo the rotation that was
        // already made there.
        EXPECT_EQ(codes, SideCodes(d.GetOutline()));
        driver().expect("#11238", [](Session& t) {
            t.click(PolyDialog::kRotateForward);
            t.ok();
        });
        s.click(MainDialogNew::kShapeButton);
        // One rotation from the start and not two: the cancelled one has left nothing behind.
        EXPECT_EQ(rotated, SideCodes(d.GetOutline()));
        s.ok();
    }));
    EXPECT_TRUE(d.GetUnit().HasCover());
    EXPECT_EQ(30.0, d.GetUnit().GetTopCoverThickness());
}

// F1 opens the manual once wherever the focus is: on the dialog, in a page's field, in the front editor
// opened from it (which hands the key to no second dialog); so does the manual button.
TEST_F(MainDialogTest, F1AndTheManualButtonOpenTheManualOnce)
{
    UseProgramFolders();
    KMUIDriver d(Place("Unit-1"));
    // Counts the requests that name the manual. The count runs on through the whole script, so
    // each step must raise it by exactly one; a key handled by two dialogs would raise it by two.
    const auto manuals = [this] {
        int count = 0;
        for (const std::string& request : env().shellRequests)
            count += request.find("VWHelp/Lindwerk/Lindwerk Manual.pdf") != std::string::npos;
        return count;
    };
    env().shellRequests.clear();
    RunDialog(d, true, true, [&](Session& s) {
        // Control 0 sends the key to the dialog itself and not to one of its fields.
        s.key(0, ui::VK_F1);
        EXPECT_EQ(manuals(), 1) << "F1 on the dialog";
        s.key(CCabinetTab::kDepth, ui::VK_F1);
        EXPECT_EQ(manuals(), 2) << "F1 in the cabinet page's depth";
        s.click(MainDialogNew::kManualButton);
        EXPECT_EQ(manuals(), 3) << "the manual button";
        driver().expect("FrontEditDialogLW", [&](Session& t) {
            t.key(0, ui::VK_F1);
            EXPECT_EQ(manuals(), 4) << "F1 in the front editor";
            t.key(FrontEditDialogLW::kDrawing, ui::VK_F1);
            EXPECT_EQ(manuals(), 5) << "F1 on the front editor's drawing";
            t.cancel();
        });
        s.check(MainDialogNew::kFrontDivision, 1);
        s.click(MainDialogNew::kFrontButton);
        s.cancel();
    });
    // Counted once more after everything has closed, so a request made while the dialogs end would
    // show. The failure text lists all requests.
    EXPECT_EQ(manuals(), 5) << ::testing::PrintToString(env().shellRequests);
}

// The side editor's "Export polygon" puts the outline into the drawing at the cabinet once the edit is
// over, even a cancelled one, which changes the cabinet itself in nothing.
TEST_F(MainDialogTest, AnExportedOutlineIsDrawnAtTheCabinetAfterTheEdit)
{
    UseProgramFolders();
    const MCObjectHandle object = Place("Unit-1", 1000);
    drawing().DeselectAll();
    drawing().SetSelected(object, true);
    // Collects the polygons of the active layer in drawing order. It runs once before any export
    // to make sure that the layer holds none, so the one found later must be the exported outline.
    const auto polygons = [&] {
        std::vector<MCObjectHandle> found;
        for (MCObjectHandle h = drawing().FirstMember(drawing().ActiveLayer()); h; h = drawing().NextObject(h))
            if (drawing().GetObjectType(h) == ObjectType::kPolygon)
                found.push_back(h);
        return found;
    };
    ASSERT_TRUE(polygons().empty());
    driver().expect("MainDialogNew", [&](Session& s) {
        // Both the shape editor and the main dialog are cancelled after the export. The polygon
        // must be drawn all the same, while the width of 700 typed afterwards must reach neither
        // the cabinet nor the polygon.
        driver().expect("#11238", [](Session& t) {
            t.click(PolyDialog::kExport);
            t.cancel();
        });
        s.click(MainDialogNew::kShapeButton);
        s.set(7042, "700");
        s.cancel();
    });
    EXPECT_EQ(EditCabinetUnit(object), kEditUnitCancelled);
    EXPECT_EQ(Field(object, 2), "600");
    const std::vector<MCObjectHandle> drawn = polygons();
    ASSERT_EQ(1u, drawn.size());
    EXPECT_TRUE(drawing().IsClosed(drawn[0]));
    ASSERT_EQ(4, drawing().GetVertexCount(drawn[0]));
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    // Vertices count from 1 here. Only the extremes are kept, so the check does not depend on the
    // vertex at which the outline starts or on its direction.
    for (int16_t i = 1; i <= 4; ++i) {
        WorldPt p;
        int16_t type = 0;
        double radius = 0;
        ASSERT_TRUE(drawing().GetVertex(drawn[0], i, p, type, radius));
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The front outline, 600 wide and 720 high, from the cabinet's location.
    EXPECT_DOUBLE_EQ(1000, minX);
    // 1000 from the cabinet's location plus the width of 600. The front view lies flat in the
    // drawing, so the height of 720 runs along y.
    EXPECT_DOUBLE_EQ(1600, maxX);
    EXPECT_DOUBLE_EQ(0, minY);
    EXPECT_DOUBLE_EQ(720, maxY);

    // Without the export nothing is drawn.
    driver().expect("MainDialogNew", [](Session& s) { s.ok(); });
    EXPECT_EQ(EditCabinetUnit(object), kEditUnitChanged);
    // Still the one polygon of the first edit: an export request is used up by the edit in which
    // it was made.
    EXPECT_EQ(1u, polygons().size());
}

TEST_F(MainDialogTest, AFavouriteLackingAKeyTurnsItsBoxOffAndTheProjectPageHintsAtMissingJobData)
{
    const MCObjectHandle unit = Place("Unit-1");
    UseProgramFolders();
    // "HatSockel" is missing: the plinth box goes off; the others are read as written.
    WriteFileBytes(userDir() / "lw" / "LW Resources" / "Favorites" / "Main" / "Tall.txt",
                   "FrontAufteilung:1\r\nHatRueckseite:1\r\nHatDeckel:0\r\nHatBlenden:0\r\nBreite:450\r\n");
    KMUIDriver d(unit);
    // The plinth's corner pins go with it, as when its box is clicked off.
    constexpr uint32_t kPlin = PlinthModel::kComponentCode;
    FittingRecord pin;
    // The record carries the plinth's code, id -6 and side 'f', the three values counted after OK.
    pin.SetFromCatalogue("WP-8x35", kPlin, -6, 'f', 16, "", "");
    FittingList& list = d.GetUnit().GetFittings()->GetList();
    list.Add(pin);
    RunDialog(d, true, true, [](Session& s) {
        // The box has to be on at first, so that its going off can be put down to the favourite.
        EXPECT_EQ(s.checked(10614), 1);
        s.select(9604, "Tall");
        EXPECT_EQ(s.checked(10614), 0);
        EXPECT_EQ(s.checked(10242), 1);
        EXPECT_FALSE(s.enabled(9546));
        EXPECT_EQ(s.text(7042), "450");
        // No job data in the document: the hint and a disabled popup holding only "'None'".
        s.tab(10742, 1);
        EXPECT_TRUE(s.visible(9136));
        EXPECT_FALSE(s.enabled(9147));
        EXPECT_EQ(s.text(9147), "'None'");
        s.ok();
    });
    EXPECT_FALSE(d.GetUnit().HasPlinth());
    EXPECT_EQ(0, list.CountMatching(kPlin, -6, 'f'));
    EXPECT_DOUBLE_EQ(d.GetUnit().GetWidth(), 450);
}

// A unit drawn on a polygon in plan keeps the width and depth of its outline when a favourite of a
// rectangular unit is chosen: only the height, which the outline does not fix, is taken.
TEST_F(MainDialogTest, AFavouriteLeavesTheSizesAPolygonOutlineFixes)
{
    const MCObjectHandle unit = Place("Unit-1");
    UseProgramFolders();
    WriteFileBytes(userDir() / "lw" / "LW Resources" / "Favorites" / "Main" / "Wall.txt",
                   "Breite:600\r\nHoehe:720\r\nTiefe:350\r\n");
    KMUIDriver d(unit);
    d.GetOutline().SetKind(0);
    // The expected texts go through the dialog's own number format, so they compare equal to what
    // the edits show.
    const std::string width = TGSDialog::FormatLength(d.GetUnit().GetWidth()).c_str(),
                      depth = TGSDialog::FormatLength(d.GetUnit().GetDepth()).c_str();
    // The unit's depth must differ from the favourite's 350, or the check could not tell a kept
    // depth from one that was taken over.
    ASSERT_NE(depth, "350");
    MainDialogNew dialog(nullptr, nullptr, unit, &d.GetOutline(), &d.GetUnit());
    dialog.SetEditMode(true);
    // The flag tells the dialog that the outline fixes sizes; kind 0, set above, is the polygon in
    // plan, which fixes width and depth and leaves the height free.
    dialog.SetNonRectangularOutline(true);
    driver().expect("MainDialogNew", [&](Session& s) {
        s.select(9604, "Wall");
        EXPECT_EQ(s.text(7042), width);
        EXPECT_EQ(s.text(10816), depth);
        EXPECT_EQ(s.text(9012), "720");
        s.cancel();
    });
    EXPECT_EQ(dialog.DoModal(), 2);
}

TEST_F(MainDialogTest, TheUnitClassListAddsANameOnlyWhenItIsNotThereAsAWholeWord)
{
    UseProgramFolders();
    const auto file = userDir() / "lw" / "LW Resources" / "Settings" / "UnitClasses.txt";
    EXPECT_FALSE(AddUnitClassName("Kitchen"));  // no file: logged, nothing made
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(LWLogger::Instance().GetEntry(size_t(LWLogger::Instance().CountEntries() - 1)).GetText(),
              "ERROR: File not found");

    WriteFileBytes(file, "Kitchen\r\nWallUnit\r\n");
    // A name that is already there also gives true, without a second line. The result therefore
    // means that the name is in the list, not that it was added.
    EXPECT_TRUE(AddUnitClassName("Kitchen"));
    EXPECT_TRUE(AddUnitClassName("Wall"));  // inside "WallUnit" only
    EXPECT_TRUE(AddUnitClassName("Unit"));
    // "Kitchen" is still there once, and the two new names follow in the order of the calls, each
    // with its own line end.
    EXPECT_EQ(ReadFileBytes(file), "Kitchen\r\nWallUnit\r\nWall\r\nUnit\r\n");
}

}  // namespace

namespace {

TEST_F(MainDialogTest, TheDepthWarningOpensTheGridDialogAndItsCorrectionReachesTheUnitAndThePage)
{
    const MCObjectHandle unit = Place("Unit-1");
    KMUIDriver d(unit);
    CabinetUnit& u = d.GetUnit();
    // The grid is 32. With 37 kept free at the front and at the back, 555 leaves 481, which is 15
    // times 32 and 1 over. A depth of 554 leaves 480 and fits exactly, which is the correction the
    // dialog offers.
    u.SetHasHoleRow32(true);
    u.SetHoleRowDistanceFront(37);
    u.SetHoleRowDistanceBack(37);
    u.SetDepth(555);  // 555 - 74 leaves 1 over the grid
    RunDialog(d, true, true, [this](Session& s) {
        EXPECT_EQ(s.text(10816), "555");
        driver().expect("CErrorRasterTiefe", [](Session& e) {
            EXPECT_EQ(e.text(7075), "Change Unit Depth (555) to 554");
            e.ok();
        });
        s.click(6378);
        // The page shows the corrected depth as soon as the grid dialog closes. The last check
        // then confirms that OK stores it in the unit.
        EXPECT_EQ(s.text(10816), "554");
        s.ok();
    });
    EXPECT_DOUBLE_EQ(u.GetDepth(), 554);
}

TEST_F(MainDialogTest, FrontRunsTheEditorOkStoresItsCodeCancelPutsTheFittingsBack)
{
    const MCObjectHandle h = Place("Unit-1");
    KMUIDriver d(h);
    CabinetUnit& u = d.GetUnit();
    u.SetHasFrontDivision(true);
    // The quoted names serve as marks: whether 'Left' is still in the code tells whether the old
    // front has survived.
    u.SetFrontCode("V mm rm RW RW [1 'Left'] 300 : RW RW [2 'Right'] 0", false);
    FittingList& list = u.GetFittings()->GetList();
    const int16_t before = list.GetCount();
    RunDialog(d, true, true, [&](Session& s) {
        // Cancel: what the editor did to the fittings goes again, the code stays.
        driver().expect("FrontEditDialogLW", [&](Session& e) {
            // The script adds a record to the unit's list itself, in place of a change the editor
            // would make to the fittings. Cancel must bring the list back to its earlier length.
            list.Add(FittingRecord());
            e.cancel();
        });
        s.click(MainDialogNew::kFrontButton);
        EXPECT_EQ(before, list.GetCount());
        EXPECT_NE(std::string(u.GetFrontCode().c_str()).find("'Left'"), std::string::npos);
        // OK: the code of the edited tree (the root's division cut) is the unit's.
        driver().expect("FrontEditDialogLW", [&](Session& e) {
            e.click(FrontEditDialogLW::kCut);
            e.ok();
        });
        s.click(MainDialogNew::kFrontButton);
        EXPECT_EQ(std::string(u.GetFrontCode().c_str()).find("'Left'"), std::string::npos) << u.GetFrontCode().c_str();
        s.cancel();
    });

    // A front that cannot be laid out asks; any answer but OK gives the default front.
    u.SetFrontCode("V % rm RW RW [1 'a'] 80 : RW RW [2 'b'] 80", false);
    RunDialog(d, true, true, [&](Session& s) {
        // The alert is answered with 0, which is not OK. No script for the front editor is
        // registered, as the default front is set without opening it.
        driver().expectAlert(0, "Click cancel to delete the existing front design.");
        s.click(MainDialogNew::kFrontButton);
        EXPECT_EQ("H gl 50 B 50", std::string(u.GetFrontCode().c_str()));
        s.cancel();
    });
}

// A height typed in the dialog is the front's height in the editor: a segment that fits only the new
// height is kept (on the old 720 the editor would cut it off and write the front without it).
TEST_F(MainDialogTest, FrontIsLaidOutOnTheHeightTypedInTheDialog)
{
    const MCObjectHandle h = Place("Unit-1");
    KMUIDriver d(h);
    CabinetUnit& u = d.GetUnit();
    u.SetHasFrontDivision(true);
    u.SetFrontCode("H mm rm RW RW [1 'Low'] 250 : RW RW [2 'Middle'] 800 : RW RW [3 'High'] 0", false);
    RunDialog(d, true, true, [&](Session& s) {
        // The height is typed but not yet confirmed with OK. The front button has to pass it on,
        // because 250 and 800 together need 1050, more than the old 720 but well within 2000.
        s.set(CCabinetTab::kHeight, "2000");
        driver().expect("FrontEditDialogLW", [](Session& e) { e.ok(); });
        s.click(MainDialogNew::kFrontButton);
        s.ok();
    });
    const std::string code = u.GetFrontCode().c_str();
    EXPECT_NE(code.find("'Middle'] 800"), std::string::npos) << code;
    EXPECT_NE(code.find("'High'"), std::string::npos) << code;
    EXPECT_DOUBLE_EQ(2000, u.GetHeight());
}

TEST_F(MainDialogTest, PlinthCancelPutsBackThePinsAndLevellersItsFittingsPageChangedAtOnce)
{
    const MCObjectHandle h = Place("Unit-1");
    KMUIDriver d(h);
    CabinetUnit& u = d.GetUnit();
    u.SetHasPlinth(true);
    // The starting state of the plinth: the sides reach the floor, and a pin and a levelling foot
    // are in the list. Each edit below then has something to change and Cancel something to put
    // back.
    u.SetCornerKindBottomLeft('S');
    u.SetCornerKindBottomRight('S');
    u.SetHasSidesToBottom(true);
    u.SetHasPlinthBuildFront(true);
    FittingList& list = u.GetFittings()->GetList();
    constexpr uint32_t kPlin = PlinthModel::kComponentCode;
    FittingRecord pin;
    pin.SetFromCatalogue("WP-8x35", kPlin, -6, 'f', 16, "", "");
    list.Add(pin);
    FittingRecord leveller;
    // Same code and id as the pin, but with a blank as its side and a size of 20. These values are
    // what Find is given later, so they must stay in step.
    leveller.SetFromCatalogue("LV-100", kPlin, -6, ' ', 20, "", "");
    leveller.SetQuantity(2);
    leveller.SetLevellerDistanceFront(40);
    list.Add(leveller);
    // The same edits run twice, first ended with Cancel and then with OK. Their checks inside the
    // dialog hold the second time only if Cancel has really put everything back.
    auto editPlinth = [&](Session& p) {
        // Sides off the floor: the side pins go as the fittings page shows; a new distance reaches the
        // leveller record as its field is left.
        p.click(PlinthPlinthTab::kSidesToFloor);
        p.tab(PlinthDialogLW::kTabs, 1);
        EXPECT_EQ(0, list.CountMatching(kPlin, -6, 'f'));
        p.set(PlinthFittingsTab::kDistanceFront, "55");
        // Moving on to the next field is what makes the page store the distance typed before it,
        // so this line has to come before the check of the 55.
        p.set(PlinthFittingsTab::kDistanceRight, "12");
        EXPECT_EQ(55.0, list.Find(kPlin, -6, ' ', 20)->GetLevellerDistanceFront());
    };
    RunDialog(d, true, true, [&](Session& s) {
        driver().expect("#11233", [&](Session& p) {
            editPlinth(p);
            p.cancel();
        });
        s.click(MainDialogNew::kPlinthButton);
        EXPECT_EQ(1, list.CountMatching(kPlin, -6, 'f'));
        EXPECT_EQ(40.0, list.Find(kPlin, -6, ' ', 20)->GetLevellerDistanceFront());
        // The second run clicks the same switch again, so it has to start from "on" once more to
        // end at "off".
        EXPECT_TRUE(u.HasSidesToBottom());
        driver().expect("#11233", [&](Session& p) {
            editPlinth(p);
            p.ok();
        });
        s.click(MainDialogNew::kPlinthButton);
        EXPECT_EQ(0, list.CountMatching(kPlin, -6, 'f'));
        EXPECT_EQ(55.0, list.Find(kPlin, -6, ' ', 20)->GetLevellerDistanceFront());
        EXPECT_FALSE(u.HasSidesToBottom());
        s.cancel();
    });
}

// Every byte the unit stores of its carcass, interior and fittings.
std::string CaseBytes(CabinetUnit& unit)
{
    // Strings the raw records together with their full sizes: carcass, interior, then the fittings
    // in list order. Comparing them also finds changes in fields that no control shows, and
    // fittings that were added, lost or reordered.
    std::string bytes(reinterpret_cast<const char*>(unit.GetCarcassRecord()), CarcassRecord::kSize);
    bytes.append(reinterpret_cast<const char*>(unit.GetInteriorModel()->GetRecord()), InteriorRecord::kSize);
    FittingList& list = unit.GetFittings()->GetList();
    for (int16_t i = 0; i < list.GetCount(); ++i)
        bytes.append(reinterpret_cast<const char*>(list.GetAt(i)), FittingRecord::kRecordSize);
    return bytes;
}

TEST_F(MainDialogTest, CaseCancelLeavesTheUnitOkShowsTheNewDepthAndScribesAndFittingsOpenTheirDialogs)
{
    UseProgramFolders();
    KMUIDriver d(Place("Unit-1"));
    CabinetUnit& u = d.GetUnit();
    RunDialog(d, true, true, [&](Session& s) {
        // The button stores the main dialog's values first: the snapshot is taken after one such store.
        driver().expect("#11206", [&](Session& c) { c.cancel(); });
        s.click(MainDialogNew::kCaseButton);
        // An edited unit keeps its furniture class, which no control shows.
        EXPECT_STREQ("Base units", u.GetUnitClassName());
        // The first click above has already stored the page's values in the unit, so a second
        // click changes nothing by itself. Any difference found later comes from the case dialog.
        const std::string before = CaseBytes(u);
        const std::string depth = s.text(CCabinetTab::kDepth).bytes();
        driver().expect("#11206", [&](Session& c) {
            // Changes are made in three places before Cancel: on the case page, on the drilling
            // page and directly in the fitting list. The byte comparison thus covers carcass,
            // interior and fittings at once.
            c.click(CCaseTab::kAllB);
            c.tab(InsideDialogNew::kTabs, InsideDialogNew::kDrillingPage);
            c.click(CBoringTab::kGridLeft);
            // As the connectors page does, a carcass fitting changes at once.
            FittingRecord connector;
            connector.SetFromCatalogue("CO-15", MakeTag('B', 'O', 'X', 'X'), -1, 'l', 0, "", "");
            u.GetFittings()->GetList().Add(connector);
            c.tab(InsideDialogNew::kTabs, InsideDialogNew::kConnectorPage);
            c.cancel();
        });
        s.click(MainDialogNew::kCaseButton);
        EXPECT_EQ(before, CaseBytes(u)) << "byte for byte";
        EXPECT_EQ(depth, s.text(CCabinetTab::kDepth).bytes());

        const double deeper = u.GetDepth() + 40;
        driver().expect("#11206", [&](Session& c) {
            c.tab(InsideDialogNew::kTabs, InsideDialogNew::kDrillingPage);
            // Gets from the session's window back to the dialog object. FromHandlePermanent
            // returns only objects already attached to a window and creates no temporary one, so
            // the cast meets the real dialog.
            auto& dialog = *static_cast<InsideDialogNew*>(CWnd::FromHandlePermanent(&c.dialog()));
            static_cast<CBoringTab*>(dialog.GetPage(InsideDialogNew::kDrillingPage))->SetDepth(deeper);
            c.ok();
        });
        s.click(MainDialogNew::kCaseButton);
        // The case dialog's OK changes the unit at once, before the main dialog is closed, and the
        // depth edit has to follow. Otherwise the main dialog would still show the old depth.
        EXPECT_EQ(deeper, u.GetDepth());
        EXPECT_EQ(TXString::Formatted("%g", deeper).bytes(), s.text(CCabinetTab::kDepth).bytes());

        // The scripts do nothing but cancel, so these flags are the proof that each dialog did
        // open.
        bool scribes = false, fittings = false;
        driver().expect("#11184", [&](Session& c) {
            scribes = true;
            c.cancel();
        });
        // The box comes first, because the scribes button is disabled as long as it is off.
        s.check(MainDialogNew::kScribes, 1);
        s.click(MainDialogNew::kScribesButton);
        driver().expect("AlleBeschlaegeDialog", [&](Session& c) {
            fittings = true;
            c.cancel();
        });
        s.click(MainDialogNew::kFittingsButton);
        EXPECT_TRUE(scribes);
        EXPECT_TRUE(fittings);
        s.cancel();
    });
}

// Needs no fixture, as it works on an outline alone, without drawing or dialog.
TEST(ShapeEditingMode, FollowsTheOutlinesDeclaredKindAndChoosesTheEditorsView)
{
    // Each row gives the declared kind, the editing mode and the view. For the known kinds the
    // view has the same number as the kind; kind 9, which is not one of them, is handled like kind
    // 1.
    for (auto [kind, mode, view] : std::vector<std::tuple<int, int, int>>{
             {0, 7, 0}, {2, 6, 2}, {3, 5, 3}, {4, 4, 4}, {1, 3, 1}, {9, 3, 1}}) {
        Extended2DPoly outline;
        outline.SetDeclaredKind(kind);
        EXPECT_EQ(mode, outline.GetDeclaredKindCode()) << kind;
        EXPECT_EQ(view, PolyDialog::ViewOfEditingMode(mode)) << kind;
    }
}

TEST_F(MainDialogTest, ProjectIdShowsTheKeptPositionAfterOkAndCancelLeavesThePage)
{
    KMUIDriver d(Place("Unit-1"));
    UseProgramFolders();
    // Writes the given list as the document's positions in place of the earlier one. The lists are
    // passed unsorted, so the order seen in the popup is the page's own.
    auto save = [](std::vector<std::pair<const char*, const char*>> numbered) {
        JobPositionen positions;
        for (auto [number, name] : numbered) {
            JobPosition p;
            p.SetNumber(number);
            p.SetDescription(name);
            positions.Append(p);
        }
        SaveJobDataToDocument(false, JobData(), positions);
    };
    save({{"20", "Sink"}, {"10", "Hob"}});
    bool confirm = false;
    // Stands in for the job data dialog. It changes the document every time and returns confirm,
    // so the first click acts as a Cancel and the later ones as OK. It refers to locals of this
    // test and is therefore removed at the end.
    SetJobDataDialogRunner([&] {
        // The dialog adds a position that sorts first.
        save({{"20", "Sink"}, {"10", "Hob"}, {"05", "Tall"}});
        return confirm;
    });
    RunDialog(d, true, true, [&](Session& s) {
        s.tab(10742, 1);
        s.select(CProjectTab::kPositions, "20 - Sink");
        s.click(CProjectTab::kJobDataButton);
        EXPECT_EQ("20 - Sink", s.text(CProjectTab::kPositions).bytes());
        // Sorted by number, the list is "'None'", 10, 20, so 20 is entry 2. The document already
        // holds 05 as well, but after Cancel the page does not read it again.
        EXPECT_EQ(2, s.selected(CProjectTab::kPositions)) << "Cancel leaves the page";
        confirm = true;
        s.click(CProjectTab::kJobDataButton);
        EXPECT_EQ("20 - Sink", s.text(CProjectTab::kPositions).bytes()) << "the kept position";
        // With 05 in front, the same position is now entry 3. The page must find it again by its
        // number; keeping the old index would select 10.
        EXPECT_EQ(3, s.selected(CProjectTab::kPositions)) << "behind the new first position";
        // "'None'" stays chosen across the job data dialog, and OK stores no position.
        s.select(CProjectTab::kPositions, 0);
        s.click(CProjectTab::kJobDataButton);
        EXPECT_EQ(0, s.selected(CProjectTab::kPositions)) << "not the unit's stored position";
        s.cancel();
    });
    // The unit now has a stored position, so the page has something it could wrongly fall back to
    // after the job data dialog, once "'None'" is chosen.
    d.GetUnit().SetJobPositionName("20");
    RunDialog(d, true, true, [&](Session& s) {
        s.tab(10742, 1);
        ASSERT_EQ(3, s.selected(CProjectTab::kPositions)) << "the stored position";
        s.select(CProjectTab::kPositions, 0);
        s.click(CProjectTab::kJobDataButton);
        s.ok();
    });
    EXPECT_STREQ("", d.GetUnit().GetJobPositionName());
    SetJobDataDialogRunner(nullptr);
}

// Every page as a user sees it on a unit whose size and name differ from a new one's.
TEST_F(MainDialogTest, EachPageLooksAsPinnedOnAUnitOfItsOwn)
{
    const MCObjectHandle unit = Place("Sink-2");
    KMUIDriver d(unit);
    // Sizes and name differ from those of a new unit, so a page that showed defaults instead of
    // the unit's values would fail.
    d.GetUnit().SetWidth(640);
    d.GetUnit().SetHeight(700);
    d.GetUnit().SetDepth(540);
    d.GetUnit().SetUnitName("Sink 60");
    // One expected picture for each tab, in tab order. A line gives a control's id, kind, left,
    // top, right and bottom, then its text and state, such as [x] for a checked box. The texts are
    // compared whole, so a control moved by one unit or listed in another order fails too.
    const char* pages[] = {
        R"(10474 static 10,14,80,30 "Name:"
10473 edit 85,10,345,32 "Sink 60"
10860 static 10,42,490,60 "Sink 60"
9704 static 10,72,110,88 "Dimensions:"
9181 button 120,70,220,88 "Base" [x]
6385 button 230,70,330,88 "Overall"
6594 picture 10,110,74,158
7042 edit 85,122,205,144 "640"
8959 picture 10,170,74,218
9012 edit 85,182,205,204 "700"
6377 picture 215,184,231,200
10729 picture 10,230,74,278
10816 edit 85,242,205,264 "540"
6378 picture 215,244,231,260
)",
        R"(10083 button 10,8,130,32 "Project ID:"
9138 edit 140,10,290,30 readonly
6770 static 10,40,120,56 "Construction:"
9103 edit 140,38,490,58 readonly
9299 static 10,64,120,80 "Project:"
9128 edit 140,62,490,82 readonly
10455 static 10,88,120,104 "In charge:"
9150 edit 140,86,490,106 readonly
8598 static 10,112,120,128 "Delivery date:"
9123 edit 140,110,240,130 readonly
9448 static 250,112,330,128 "Week/Year:"
9132 edit 335,110,405,130 readonly
9131 edit 410,110,490,130 readonly
9410 static 10,136,120,152 "Customer no.:"
9130 edit 140,134,290,154 readonly
8575 static 10,160,120,176 "Company:"
9121 edit 140,158,490,178 readonly
6468 static 10,184,120,200 "Salutation:"
9101 edit 140,182,240,202 readonly
11000 static 10,208,120,224 "First name:"
9155 edit 140,206,290,226 readonly
9926 static 300,208,370,224 "Last name:"
9134 edit 375,206,490,226 readonly
6450 static 10,232,120,248 "Address:"
9153 edit 140,230,490,250 readonly
10026 static 10,256,120,272 "ZIP:"
9144 edit 140,254,220,274 readonly
9977 static 230,256,270,272 "City:"
9142 edit 275,254,490,274 readonly
10078 static 10,288,120,304 "Item:"
9147 combo 140,284,490,304 "'None'" entries 1 "'None'" disabled
9136 static 300,8,490,32 "No project details have been entered yet. Please use the above button to do this right now."
)",
        R"(9027 picture 100,20,400,240
9022 picture 20,250,60,290
9023 button 120,70,138,88
9017 button 200,30,218,48
9024 button 330,70,348,88
9018 button 400,30,418,48
9025 button 120,200,138,218 [x]
9019 button 200,160,218,178
9026 button 330,200,348,218
9020 button 400,160,418,178
7980 edit 100,262,220,284 "0"
)",
        R"(10688 button 10,10,370,30 "Generate 2D component for Top/Plan view" [x]
9935 button 10,36,210,56 "Include name" [x]
9297 static 10,66,70,82 "Class:"
9298 combo 75,62,325,82 "LW-2D" entries 8 "LW-2D"
10479 static 10,96,90,112 "Font Size:"
10480 edit 95,92,155,114 "12"
6350 picture 180,130,420,290
6351 button 186,136,204,154
9005 static 206,136,296,152
6352 button 396,136,414,154
9006 static 306,136,392,152
6353 button 291,202,309,220
9909 static 250,222,370,238
6356 button 186,266,204,284 [x]
11001 static 206,266,296,282 "Sink 60"
6357 button 396,266,414,284
11002 static 306,266,392,282
)",
    };
    RunDialog(d, true, true, [&](Session& s) {
        // Covers the controls of the dialog itself; those on the pages are compared one page at a
        // time further down.
        EXPECT_EQ(OwnItemLayout(*s.window()), R"(10080 static 10,14,70,30 "Favorite:"
9604 combo 75,10,295,30 "'None'" entries 5 "'None'"
10458 button 300,8,324,32
8619 button 10,50,30,70 [x]
9539 button 34,44,184,76 "Front..."
10242 button 10,86,30,106 [x]
9545 button 34,80,184,112 "Back..."
10614 button 10,122,30,142 [x]
9546 button 34,116,184,148 "Plinth..."
7695 button 10,158,30,178
9541 button 34,152,184,184 "Top/Bottom..." disabled
6932 button 10,194,30,214
9540 button 34,188,184,220 "Scribes..." disabled
9542 button 34,224,184,256 "Case..."
9544 button 34,260,184,292 "Shape..."
9563 button 34,296,184,328 "Construction..."
7119 button 34,332,184,364 "Textures..."
6457 button 34,368,184,400 "Fittings..."
10742 tab 200,44,710,404 entries 4 "Cabinet"
6576 group 10,412,620,502 "Description"
8999 static 20,432,610,496 "Move your pointing device over the controls to display a short help text."
9603 button 630,420,662,452
9651 button 380,516,500,542 "Change all"
1 button 510,516,605,542 "Change"
2 button 615,516,710,542 "Cancel"
)");
        ui::Window& tabs = *s.control(MainDialogNew::kTabs);
        // The number of tabs must match the expected pictures before the loop, which goes by the
        // tabs and uses the same index for the array.
        ASSERT_EQ(tabs.entries.size(), std::size(pages));
        for (size_t page = 0; page < tabs.entries.size(); ++page) {
            SCOPED_TRACE(page);
            s.tab(MainDialogNew::kTabs, int(page));
            // Stops here if the tab did not change, as the layout of a page that is not shown
            // would only give a misleading difference.
            ASSERT_EQ(tabs.current, int(page)) << "the page is not reachable";
            EXPECT_EQ(PageLayout(tabs, page), pages[page]);
        }
        s.cancel();
    });
}

}  // namespace
