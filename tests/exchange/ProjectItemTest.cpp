// Project items on drawing objects (the LWPI record, or a cabinet's unit data) and the command that
// assigns a job position to the selection through the chooser, under the mock view and the dialog.

#include <gtest/gtest.h>

#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "JobDataFixture.h"
#include "cabinet/object/KMUIDriver.h"
#include "exchange/ProjectItemChooser.h"
#include "exchange/ProjectItemObjects.h"
#include "hostobjects/objects/VWSelection.h"
#include "model/unit/BoxModel.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/UnitObjectRecords.h"

namespace {

// Every test starts with job P-17 and positions 1 to 3 in the document. The chooser's entries and
// the project ID it writes come from there.
class ProjectItemTest : public JobDataFixture {
protected:
    void SetUp() override
    {
        JobDataFixture::SetUp();
        JobData record;
        record.Clear();
        record.SetProjectID("P-17");
        JobPositionen list;
        list.Append(Position("1", "Wall Unit"));
        list.Append(Position("2", "Corner Unit"));
        list.Append(Position("3", "Utility Unit"));
        SaveJobDataToDocument(false, record, list);
    }
    // Null leaves the worktop without an item, while an empty string still writes one with an
    // empty number. The project is "OLD", not the job's P-17, so an assignment shows in both
    // halves of Item().
    MCObjectHandle Worktop(const char* position)
    {
        const MCObjectHandle h = PlaceObject("LW Worktop");
        if (position) {
            ProjectItemObject item(h);
            item.SetProjectID("OLD");
            item.SetPositionNumber(position);
            item.SaveTo(h);
        }
        return h;
    }
    // Reads the item anew from the object, so it shows what was saved. An object without an item
    // gives "/".
    static std::string Item(MCObjectHandle h)
    {
        const ProjectItemObject item(h);
        return item.GetProjectID().bytes() + "/" + item.GetPositionNumber().bytes();
    }
    // Reads the cabinet's own unit data, not the item record. "<no unit>" keeps an object without
    // unit data apart from a cabinet whose position is empty.
    static std::string CabinetPosition(MCObjectHandle h)
    {
        CarcassRecord carcass(false);
        return ReadUnitRecordsFromHandle(h, &carcass, nullptr, nullptr) ? carcass.GetJobPositionName() : "<no unit>";
    }
    void Select(std::initializer_list<MCObjectHandle> objects)
    {
        VWObjectList list;
        for (MCObjectHandle h : objects)
            list.Append(VWObjectHandle(h));
        VWSelection::SelectOnly(list);
    }
    // Runs the command; the dialog shows `entries`, `selected` is picked (by text) and confirmed.
    void RunCommand(const std::vector<std::string>& entries, int shownSelection, const char* choose)
    {
        // The handler must be registered before the command runs, since the command opens the
        // dialog and returns only after it closes. The lambda captures by value and so keeps its
        // own copy of the expected entries.
        driver().expect("ProjectItemChooserDialog", [=](ui::Session& s) {
            EXPECT_EQ("Assign Project Item...", s.title().bytes());
            EXPECT_EQ("Item:", s.text(ProjectItemChooserDialog::kLabel).bytes());
            EXPECT_EQ("Choose", s.text(1).bytes());
            EXPECT_EQ("Cancel", s.text(2).bytes());
            std::vector<std::string> shown;
            for (const auto& entry : s.control(ProjectItemChooserDialog::kEntries)->entries)
                shown.push_back(entry.text.bytes());
            EXPECT_EQ(entries, shown);
            EXPECT_EQ(shownSelection, s.selected(ProjectItemChooserDialog::kEntries));
            // Null leaves the selection as the dialog showed it, which is how the tests confirm
            // without choosing.
            if (choose)
                s.select(ProjectItemChooserDialog::kEntries, TXString(choose));
            s.ok();
        });
        // The result is 0 after a confirmed dialog, a cancelled one and a selection with nothing
        // to assign. It doesn't tell whether anything was written, so callers check the objects.
        EXPECT_EQ(0, AssignProjectItemCommand());
    }
};

// Two fixed entries come before the positions, so position index i stands at list index i + 2: "2
// - Corner Unit" is position 1 and entry 3.
const std::vector<std::string> kEntries{"None", "-", "1 - Wall Unit", "2 - Corner Unit", "3 - Utility Unit"};

// Pins the record byte by byte, because drawings keep it: a change of field order, width or byte
// order would make stored items unreadable.
TEST_F(ProjectItemTest, TheRecordHoldsVersionAndTwoLengthPrefixedTexts)
{
    const MCObjectHandle worktop = PlaceObject("LW Worktop");
    EXPECT_EQ("/", Item(worktop));
    ProjectItemObject item(worktop);
    item.SetProjectID("P-17");
    item.SetPositionNumber("3");
    item.SaveTo(worktop);
    const MCObjectHandle record = d().FindDataObject(worktop, ProjectItemObject::kTag);
    ASSERT_TRUE(record);
    // 48 + 17 = 65 bytes. The comparison below starts at byte 44 and takes 21, so it reaches
    // exactly the end of the record.
    ASSERT_EQ(48u + 4 + 4 + 4 + 4 + 1, d().GetDataObjectSize(record));
    const uint8_t* bytes = d().GetDataObjectBytes(record);
    // Numbers are four bytes, highest first, and each text follows its length without a
    // terminator. The explicit 21 is needed because the literal contains zero bytes. "\1" and "3"
    // are separate literals since "\13" would be read as one octal escape.
    EXPECT_EQ(std::string("\0\0\0\1" "\0\0\0\0" "\0\0\0\4P-17" "\0\0\0\1" "3", 21),
              std::string(reinterpret_cast<const char*>(bytes + 44), 21));
    EXPECT_EQ("P-17/3", Item(worktop));
    // Through the interface, any object's item.
    EXPECT_EQ("3", ProjectItemObject().GetPositionNumber(worktop).bytes());
    EXPECT_EQ("P-17", ProjectItemObject().GetProjectID(worktop).bytes());
    // The item lives on the stack, so Release must not delete it. The count starts at 0 and stays
    // there when released once too often.
    EXPECT_EQ(1, item.AddRef());
    EXPECT_EQ(0, item.Release());
    EXPECT_EQ(0, item.Release());
}

// A cabinet's item is a subclass that keeps the position in the unit data, where a worktop gets a
// separate record. Callers use the same ProjectItemObject methods for both.
TEST_F(ProjectItemTest, ItemsOfTheSelectionMixedPositionsAndTheCabinetsOwn)
{
    const MCObjectHandle rectangle = d().CreateRectangle(WorldRect(0, 10, 10, 0));
    const MCObjectHandle cabinet = PlaceCabinet();
    {
        VWObjectList objects;
        objects.Append(VWObjectHandle(rectangle));
        objects.Append(VWObjectHandle(cabinet));
        ProjectItemObjects items(objects);
        // The rectangle can't carry an item and is left out, so index 0 is the cabinet although it
        // was appended second.
        ASSERT_EQ(1, items.GetCount());
        ProjectItemObject* item = items.GetAt(0);
        ASSERT_NE(nullptr, dynamic_cast<LWProjectItemKMPIO*>(item));
        // The cabinet has had no item saved to it, yet it already reports the project of the
        // document's job.
        EXPECT_EQ("P-17", item->GetProjectID().bytes());
        item->SetPositionNumber("2");
        item->SaveTo(cabinet);
    }
    EXPECT_EQ("2", CabinetPosition(cabinet));
    // Saving must not add an item record beside the unit data, or the cabinet would hold two
    // positions that can disagree.
    EXPECT_FALSE(d().FindDataObject(cabinet, ProjectItemObject::kTag));
    EXPECT_EQ(0, ProjectItemObjects(VWObjectList()).GetCount());

    // Numbers that differ only in case count as equal, and an empty number against "2" counts as
    // mixed. The first element spells out std::tuple, which fixes the type the bare brace lists
    // after it are converted to.
    for (const auto& [a, b, mixed] : {std::tuple{"a1", "A1", false}, {"1", "2", true}, {"", "2", true}}) {
        VWObjectList objects;
        objects.Append(VWObjectHandle(Worktop(a)));
        objects.Append(VWObjectHandle(Worktop(b)));
        EXPECT_EQ(mixed, ProjectItemObjects(objects).HasMixedPositionNumbers()) << a << " " << b;
    }
}

// Drives model and presenter with a mock view, without a dialog. The view changes only with
// UpdateView, so each change to the model is followed by one before the view is checked.
TEST_F(ProjectItemTest, TheModelListsPositionsInNumberOrderAndSelectsTheItems)
{
    ProjectItemChooserMockView view;
    ProjectItemObject item;
    item.SetPositionNumber("2");
    ProjectItemChooserModel model;
    model.Fill(&item);
    ProjectItemChooserPresenter presenter(&model);
    presenter.SetView(&view);
    presenter.UpdateView();
    std::vector<std::string> entries;
    for (const TXString& e : view.GetChoices())
        entries.push_back(e.bytes());
    EXPECT_EQ(kEntries, entries);
    EXPECT_EQ(3, view.GetSelectedChoice());
    // The model counts positions alone, from 0, and the view counts entries. Number "2" is
    // therefore position 1 here and choice 3 above.
    EXPECT_EQ(1, model.GetPositionIndex());
    EXPECT_TRUE(presenter.IsSelectionDefinite());
    EXPECT_FALSE(model.DiffersFrom(1));

    // Adding the mixed entry doesn't select it, so SelectLastEntry has to follow. The entry lands
    // at index 5, after the five regular ones, and makes the selection indefinite: it names no
    // position to assign.
    presenter.AddMixedEntry();
    presenter.SelectLastEntry();
    presenter.UpdateView();
    EXPECT_EQ(5, view.GetSelectedChoice());
    EXPECT_EQ("---", view.GetChoices().GetAt(5).bytes());
    EXPECT_FALSE(presenter.IsSelectionDefinite());

    // Built with true, the model has four entries and a selected position without any call to
    // Fill.
    const ProjectItemChooserModel sample(true);
    EXPECT_EQ(4u, sample.GetEntries().GetSize());
    EXPECT_EQ(0, sample.GetPositionIndex());
}

TEST_F(ProjectItemTest, TheCommandAssignsWhatTheUserChoseOrWhatTheItemLacks)
{
    // A cabinet at position 2: shown selected; confirming unchanged assigns nothing.
    const MCObjectHandle cabinet = PlaceCabinet();
    {
        // The second text is the cabinet's position number. It reaches the unit only through
        // StoreAndReset, which must run before the command reads the cabinet.
        KMUIDriver unit(cabinet);
        unit.SetSecondText("2");
        unit.StoreAndReset();
    }
    Select({cabinet});
    // The preparation may have left undo entries. With the log emptied here, the check after the
    // command sees just the command's own.
    d().ClearUndoLog();
    RunCommand(kEntries, 3, nullptr);
    EXPECT_EQ("2", CabinetPosition(cabinet));
    EXPECT_TRUE(d().UndoLog().empty());

    // Position 2 gone from the job: "None" is shown, and confirming removes the cabinet's number.
    SavePositions({Position("1", "Wall Unit"), Position("3", "Utility Unit")});
    // The cabinet still holds "2", which no longer matches an entry, so index 0 is shown.
    // Confirming that differs from what the cabinet has, and so it is written, unlike the
    // unchanged confirmation above.
    RunCommand({"None", "-", "1 - Wall Unit", "3 - Utility Unit"}, 0, nullptr);
    // Empty, not "<no unit>": the number is removed and the unit data stays.
    EXPECT_EQ("", CabinetPosition(cabinet));
}

// The chooser as a user sees it on a cabinet of position 2: the label beside the list of the job's
// positions, the cabinet's chosen, the help text under the pointer on both.
TEST_F(ProjectItemTest, TheChooserAsAUserSeesItOnACabinetOfAPosition)
{
    const MCObjectHandle cabinet = PlaceCabinet();
    {
        KMUIDriver unit(cabinet);
        unit.SetSecondText("2");
        unit.StoreAndReset();
    }
    Select({cabinet});
    // Filled by reference inside the dialog handler and compared after the command returns, so
    // these must outlive the handler.
    std::string layout, overlaps, help;
    driver().expect("ProjectItemChooserDialog", [&](ui::Session& s) {
        layout = ItemLayout(*s.window());
        overlaps = ItemOverlaps(*s.window());
        for (int16_t id : {ProjectItemChooserDialog::kLabel, ProjectItemChooserDialog::kEntries})
            help += std::to_string(id) + " " + s.control(id)->helpText.bytes() + "\n";
        s.cancel();
    });
    EXPECT_EQ(0, AssignProjectItemCommand());
    // The raw string begins with a line break, which is why one is put before the layout. The five
    // entries are "None", "-" and the three positions. The label ends at 48 and the list starts at
    // 50, and the list's right edge at 370 is also that of "Cancel".
    EXPECT_EQ(R"(
1 button 224,36,294,58 "Choose"
2 button 300,36,370,58 "Cancel"
5 static 8,8,48,24 "Item:"
6 combo 50,8,370,28 entries 5 "2 - Corner Unit"
)", "\n" + layout) << layout;
    EXPECT_EQ("", overlaps);
    EXPECT_EQ("5 Choose the item to assign to the selected objects.\n"
              "6 Choose the item to assign to the selected objects.\n",
              help);
}

TEST_F(ProjectItemTest, MixedWorktopsTakeTheChosenPositionAndADashRemovesIt)
{
    const MCObjectHandle first = Worktop("1");
    const MCObjectHandle second = Worktop("2");
    const MCObjectHandle rectangle = d().CreateRectangle(WorldRect(0, 10, 10, 0));
    // The rectangle lies between the two worktops, so an object without an item must neither stop
    // the assignment nor count as a differing position.
    Select({first, rectangle, second});
    std::vector<std::string> mixed = kEntries;
    mixed.push_back("---");
    // Positions 1 and 2 differ, so "---" is added as entry 5 and preselected. Choosing a real
    // entry then applies to both worktops.
    RunCommand(mixed, 5, "3 - Utility Unit");
    // The project changes from "OLD" to the job's P-17 together with the number.
    EXPECT_EQ("P-17/3", Item(first));
    EXPECT_EQ("P-17/3", Item(second));
    // The assignment published the job data.
    TXString value;
    EXPECT_EQ(kDataTrackerOK, tracker().GetValueText(GetCurrentDocumentUUID(), 0, "jobd_projectid", value));

    // Both worktops now hold "3", so "---" is absent and entry 4 is shown. Choosing "-" removes
    // the whole record, not just its number.
    RunCommand(kEntries, 4, "-");
    EXPECT_FALSE(d().FindDataObject(first, ProjectItemObject::kTag));
    EXPECT_FALSE(d().FindDataObject(second, ProjectItemObject::kTag));
}

TEST_F(ProjectItemTest, AConfirmedTripleDashChangesNothing)
{
    // The first item's number names no position: the entry shown would otherwise be written.
    const MCObjectHandle first = Worktop("7");
    const MCObjectHandle second = Worktop("2");
    Select({first, second});
    std::vector<std::string> mixed = kEntries;
    mixed.push_back("---");
    // Confirming with "---" still selected must write nothing, so both items keep their project
    // "OLD" as well as their own numbers.
    RunCommand(mixed, 5, nullptr);
    EXPECT_EQ("OLD/7", Item(first));
    EXPECT_EQ("OLD/2", Item(second));

    // Cancelled, or nothing to assign: nothing changes and no dialog shows.
    driver().expect("ProjectItemChooserDialog", [](ui::Session& s) { s.select(ProjectItemChooserDialog::kEntries, 2).cancel(); });
    EXPECT_EQ(0, AssignProjectItemCommand());
    EXPECT_EQ("OLD/7", Item(first));
    // The rectangle is the whole selection now, and no dialog is registered with the driver for
    // this run.
    Select({d().CreateRectangle(WorldRect(0, 10, 10, 0))});
    EXPECT_EQ(0, AssignProjectItemCommand());
}

}  // namespace
