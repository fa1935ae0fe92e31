// The worktop accessory dialog and its connector variant, worked through the headless dialogs: the two
// layouts, the insertion point, the flush recess and its remembered state, the connector amount and
// distances.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "SampleCatalogueFixture.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostRecords.h"
#include "ui/Window.h"
#include "worktop/ConnectorZubehoerAuswahlDialog.h"
#include "worktop/ZubehoerAuswahlDialog.h"

namespace {

using D = ZubehoerAuswahlDialog;

// Each test queues a script for a dialog title with the driver, then calls Run on a dialog built
// as inserting (false) or editing (true). The script drives the controls through a session while
// Run is active and ends it with ok or cancel, which decides what Run returns. Afterwards the test
// reads the choice and, in some cases, writes it into a catalogue entry. Symbols live in the
// fixture's drawing, the symbol picker is a process-wide service, and the flush state is kept in a
// preference file, so the order of runs inside a test can matter.
class ZubehoerAuswahlDialogTest : public SampleCatalogueFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because d() reaches the drawing through its host. StartZ is
        // the contour type's single field and has to be registered before AccessorySymbols can
        // write a depth into it.
        SampleCatalogueFixture::SetUp();
        d().RegisterPluginType("LW NC Contour", {{"StartZ", RecordFieldType::kReal, "0", {}}}, nullptr);
    }
    void TearDown() override
    {
        // The picker callback is held by a service outside the fixture, so it would stay in force
        // for the next test if it were not cleared here.
        AccessoryDialogServices::ChooseCountertopSymbol().Register(nullptr);
        SampleCatalogueFixture::TearDown();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }

    // A symbol box of w x l x h, and its companion with a contour starting at depth (none for 0).
    void AccessorySymbols(const char* name, double w, double l, double h, double depth)
    {
        MCObjectHandle symbol = d().CreateSymbolDefinition(name, nullptr);
        VWObjectHandle box;
        // Length goes first and width last: a SINK of 800 x 500 x 200 becomes WorldRect(500, 0, 0,
        // 800) with height 200, which the dialog later reports as width 800 and length 500.
        box.CreateBox(WorldRect(l, 0, 0, w), h);
        d().AddToContainer(box.GetHandle(), symbol);
        // The companion is found by the "-S" suffix on the symbol's name. It is created for depth
        // 0 too, so HOB stands for a companion without a contour, not for a missing one.
        MCObjectHandle companion = d().CreateSymbolDefinition(TXString(name) + "-S", nullptr);
        if (depth > 0) {
            MCObjectHandle contour = d().CreatePluginObject("LW NC Contour", WorldPt(0, 0), 0);
            // Field numbers start at 1, so this is StartZ, the value the dialog takes as the
            // recess depth.
            d().SetRecordFieldReal(d().GetParametricRecord(contour), 1, depth);
            d().AddToContainer(contour, companion);
        }
    }
    // The picker answers this symbol.
    void ChooserAnswers(const char* name)
    {
        // The lambda keeps only the pointer, so the name must outlive the registration; the
        // callers pass string literals. Returning true means a symbol was picked, false that the
        // picker was cancelled.
        AccessoryDialogServices::ChooseCountertopSymbol().Register([name](bool, SymbolInfo& info) {
            info.SetSymbolName(name);
            return true;
        });
    }
    // A control that the layout leaves out is null, which is a different state from one that is
    // there but disabled.
    static bool Has(ui::Session& s, int id) { return s.control(id) != nullptr; }
};

TEST_F(ZubehoerAuswahlDialogTest, InsertingShowsTheInsertionPointAndEditingTheAlignment)
{
    // The script must be queued before Run, because Run does not return until the dialog has been
    // answered.
    driver().expect("Select accessory...", [](ui::Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window())) << "items that cover each other";
        EXPECT_EQ("Insertion point", s.text(D::kInsertionGroup).bytes());
        EXPECT_EQ("Origin of symbol", s.text(D::kOrigin).bytes());
        // The nine insertion point buttons have consecutive ids, so button n of the grid is
        // control 101 + n.
        for (int id = 101; id <= 109; ++id)
            EXPECT_TRUE(Has(s, id)) << id;
        for (int id : {D::kRotation, D::kXOffset, D::kYOffset, D::kFlush, D::kAlignmentGroup})
            EXPECT_FALSE(Has(s, id)) << id;
        EXPECT_TRUE(Has(s, D::kZOffset));
        EXPECT_FALSE(s.enabled(D::kZOffset)) << "no flush check box lets the depth in";
        // Control 1 is the OK button; it stays disabled while the choice has no symbol name.
        EXPECT_FALSE(s.enabled(1)) << "no symbol yet";
        EXPECT_EQ("No symbol selected", s.text(D::kSymbolName).bytes());
        s.cancel();
    });
    D insert(false);
    insert.SetAccessory(AccessoryChoice());
    EXPECT_FALSE(insert.Run());

    driver().expect("Edit accessory...", [](ui::Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window())) << "items that cover each other";
        EXPECT_EQ("Alignment", s.text(D::kAlignmentGroup).bytes());
        for (int id : {D::kRotation, D::kXOffset, D::kYOffset, D::kFlush, D::kZOffset})
            EXPECT_TRUE(Has(s, id)) << id;
        // The casts give the braced list one element type, without which the loop could not deduce
        // it from plain numbers mixed with the dialog's ids.
        for (int id : {101, 105, 109, int(D::kInsertionGroup), int(D::kOrigin)})
            EXPECT_FALSE(Has(s, id)) << id;
        EXPECT_EQ("90", s.text(D::kRotation).bytes());
        // Just the X offset is changed, so the checks after Run show both that an edit arrives in
        // the choice and that the untouched rotation of 90 survives.
        s.set(D::kXOffset, 25.0);
        s.ok();
    });
    AccessoryChoice placed;
    placed.symbolName = "SINK";
    placed.rotation = 90;
    placed.horizontal = 1;
    placed.vertical = 1;
    D edit(true);
    edit.SetAccessory(placed);
    ASSERT_TRUE(edit.Run());
    EXPECT_DOUBLE_EQ(25, edit.GetChoice()->xOffset);
    EXPECT_DOUBLE_EQ(90, edit.GetChoice()->rotation);
    WorktopAccessoryEntry record;
    // The choice carries codes 1 and 1, so a zero left in modeX shows that ApplyToAccessory did
    // not copy them while editing. The symbol is still written, with the companion's suffix added.
    record.modeX = record.modeY = 0;
    edit.ApplyToAccessory(record);
    EXPECT_EQ(0, record.modeX) << "editing leaves the codes";
    EXPECT_EQ("SINK-S", record.GetSymbol().bytes());
}

TEST_F(ZubehoerAuswahlDialogTest, TheButtonsAndTheOriginOfTheSymbolGiveTheCodes)
{
    // Buttons count from 0 along the rows of the grid. In these cases the horizontal code equals
    // the button modulo 3, while the vertical codes for the top, middle and bottom rows are 4, 1
    // and 3, so they can't be computed from the row in the same way. The symbol's own origin is 5
    // in both directions.
    const struct {
        int button;  // -1: "Origin of symbol"
        int32_t horizontal, vertical;
    } cases[] = {{0, 0, 4}, {4, 1, 1}, {8, 2, 3}, {-1, 5, 5}};
    AccessorySymbols("SINK", 800, 500, 200, 0);
    for (const auto& c : cases) {
        driver().expect("Select accessory...", [&](ui::Session& s) {
            // The origin box is set before any button is clicked, since the buttons are disabled
            // while it is checked.
            s.check(D::kOrigin, c.button < 0 ? 1 : 0);
            if (c.button >= 0) {
                s.click(101 + c.button);
                EXPECT_TRUE(s.enabled(101));
                // The choice is visible only through the button's picture, so the test looks for
                // the file name within the image path.
                EXPECT_NE(std::string::npos, s.control(101 + c.button)->image.bytes().find("selected.png"));
            } else {
                for (int id = 101; id <= 109; ++id) {
                    EXPECT_FALSE(s.enabled(id)) << id;
                    EXPECT_NE(std::string::npos, s.control(id)->image.bytes().find("empty.png")) << id;
                }
            }
            s.ok();
        });
        AccessoryChoice choice;
        choice.symbolName = "SINK";
        D dialog(false);
        dialog.SetAccessory(choice);
        ASSERT_TRUE(dialog.Run()) << c.button;
        EXPECT_EQ(c.horizontal, dialog.GetChoice()->horizontal) << c.button;
        EXPECT_EQ(c.vertical, dialog.GetChoice()->vertical) << c.button;
        // An inserting dialog does write the codes to the record, unlike the editing one. The size
        // comes from the symbol's box in the drawing, as the choice holds just a name.
        WorktopAccessoryEntry record;
        dialog.ApplyToAccessory(record);
        EXPECT_EQ(c.horizontal, record.modeX);
        EXPECT_DOUBLE_EQ(800, record.GetWidth()) << "the document symbol's size";
        EXPECT_DOUBLE_EQ(500, record.GetLength());
        EXPECT_DOUBLE_EQ(200, record.GetHeight());
    }
    // This is the reverse of the table above: codes 1 and 1 lead back to button 4, and the origin
    // codes give -1 because no button stands for them.
    EXPECT_EQ(4, ZubehoerAlignmentView::ButtonOfCodes(1, 1));
    EXPECT_EQ(-1, ZubehoerAlignmentView::ButtonOfCodes(5, 5));
}

// Three runs build on one another: the first ends with OK and stores the flush state, the second
// reads it back and cancels, and the third shows that a symbol without a recess overrides it.
TEST_F(ZubehoerAuswahlDialogTest, ARecessedCompanionSetsTheDepthAndTheFlushBoxWhichTheZTextTogglesAndTheFileKeeps)
{
    AccessorySymbols("SINK", 800, 500, 200, 20);
    AccessorySymbols("HOB", 600, 500, 50, 0);
    ChooserAnswers("SINK");
    driver().expect("Edit accessory...", [](ui::Session& s) {
        EXPECT_FALSE(s.enabled(D::kFlush)) << "no symbol, no recess";
        EXPECT_FALSE(s.enabled(1));
        // Picking SINK reads the 20 from its companion's contour into the Z field and enables the
        // flush box and OK, but does not check the box.
        s.click(D::kChoose);
        EXPECT_EQ("SINK", s.text(D::kSymbolName).bytes());
        EXPECT_EQ("20", s.text(D::kZOffset).bytes());
        EXPECT_TRUE(s.enabled(D::kFlush));
        EXPECT_TRUE(s.enabled(1));
        EXPECT_EQ(0, s.checked(D::kFlush));
        EXPECT_FALSE(s.enabled(D::kZOffset)) << "only while flush";
        // Clicking the Z label works like clicking the flush box, and the Z field becomes editable
        // with it.
        s.click(D::kZLabel);
        EXPECT_EQ(1, s.checked(D::kFlush));
        EXPECT_TRUE(s.enabled(D::kZOffset));
        s.ok();
    });
    D first(true);
    first.SetAccessory(AccessoryChoice());
    ASSERT_TRUE(first.Run());
    EXPECT_TRUE(first.GetChoice()->flush);
    EXPECT_DOUBLE_EQ(20, first.GetChoice()->zOffset);
    EXPECT_NE(std::string::npos, PreferenceFile(D::kPreferenceFile).find("Z Recess Status:"));

    // The next run starts flush from the file; a symbol without a recess clears it.
    driver().expect("Edit accessory...", [](ui::Session& s) {
        EXPECT_EQ(1, s.checked(D::kFlush));
        s.cancel();
    });
    AccessoryChoice sink;
    // The choice sets no flush value itself, so the checked box in the second run comes from the
    // file written by the first.
    sink.symbolName = "SINK";
    D second(true);
    second.SetAccessory(sink);
    EXPECT_FALSE(second.Run());
    driver().expect("Edit accessory...", [](ui::Session& s) {
        EXPECT_EQ(0, s.checked(D::kFlush));
        // With no recess the label is disabled as well, so it offers no way round the disabled
        // flush box.
        EXPECT_FALSE(s.enabled(D::kZLabel));
        s.ok();
    });
    AccessoryChoice hob;
    hob.symbolName = "HOB";
    D third(true);
    third.SetAccessory(hob);
    ASSERT_TRUE(third.Run());
    EXPECT_FALSE(third.GetChoice()->flush);
}

// With no state remembered, an accessory opens on its own recess.
TEST_F(ZubehoerAuswahlDialogTest, WithNothingRememberedAnAccessoryOpensOnItsOwnRecess)
{
    AccessorySymbols("SINK", 800, 500, 200, 20);
    // Both values of flag2 are tried, because a box that always opened checked, or always
    // unchecked, would pass with one of them.
    for (int flag : {0, 1}) {
        WorktopAccessoryEntry entry;
        entry.SetArticle("SINK");
        entry.flag2 = uint8_t(flag);
        driver().expect("Edit accessory...", [&](ui::Session& s) {
            EXPECT_EQ(flag, s.checked(D::kFlush)) << flag;
            // Cancelling stores no flush state, so the second pass also starts with nothing
            // remembered.
            s.cancel();
        });
        D dialog(true);
        dialog.SetAccessory(D::ChoiceOfEntry(entry));
        EXPECT_FALSE(dialog.Run());
    }
}

TEST_F(ZubehoerAuswahlDialogTest, CancelInThePickerOrTheDialogChangesNothing)
{
    // Returning false leaves SymbolInfo unfilled; the dialog must then keep the name it already
    // shows.
    AccessoryDialogServices::ChooseCountertopSymbol().Register([](bool, SymbolInfo&) { return false; });
    driver().expect("Select accessory...", [](ui::Session& s) {
        s.click(D::kChoose);
        EXPECT_EQ("KEEP", s.text(D::kSymbolName).bytes());
        s.cancel();
    });
    AccessoryChoice choice;
    choice.symbolName = "KEEP";
    D dialog(false);
    dialog.SetAccessory(choice);
    EXPECT_FALSE(dialog.Run());
    // The choice can still be read after a cancelled Run and holds what SetAccessory was given.
    EXPECT_EQ("KEEP", dialog.GetChoice()->symbolName.bytes());
}

TEST_F(ZubehoerAuswahlDialogTest, DistanceTextsCountTheirValuesAndFollowTheAmount)
{
    // A value may carry a second number in brackets, which is weighed against the limit. With
    // limit 0 the item "80(500)" is dropped and "80(500) 0 -80" counts 2; with limit 600 it stays
    // and the count is 3. A space before the bracket is closed up. An unclosed bracket gives 0 and
    // leaves the text as it was.
    const struct {
        const char* text;
        double limit;
        int32_t count;
        const char* normalised;
    } counts[] = {
        {"80 0 -80", 0, 3, "80 0 -80"},
        {"  80   -80 ", 0, 2, "80 -80"},
        {"80", 0, 1, "80"},
        {"", 0, 0, ""},
        {"80(500) 0 -80", 0, 2, "0 -80"},
        {"80(500) 0 -80", 600, 3, "80(500) 0 -80"},
        {"80 (500) -80", 600, 2, "80(500) -80"},
        {"80(500 -80", 600, 0, "80(500 -80"},
    };
    for (const auto& c : counts) {
        // CountDistanceValues rewrites its argument into the normalised form, so each case needs a
        // text of its own.
        TXString text(c.text);
        EXPECT_EQ(c.count, CountDistanceValues(text, c.limit)) << c.text;
        EXPECT_EQ(c.normalised, text.bytes()) << c.text;
    }
    // Only the first distance of the old text matters: it opens the new text, its negation closes
    // it, and zeros fill the gap, so amount 5 with 80 gives "80 0 0 0 -80". Amounts 0 and 1 both
    // give the first distance alone, and an empty text stays empty.
    const struct {
        int32_t amount;
        const char* text;
        const char* built;
    } builds[] = {
        {5, "80 0 -80", "80 0 0 0 -80"}, {2, "80", "80 -80"},  {3, "80", "80 0 -80"}, {1, "80 0 -80", "80"},
        {0, "80 0 -80", "80"},           {2, "-80", "-80 80"}, {2, "", ""},
        // The far end is the first distance negated: one leading minus sign goes, else one is put before it.
        {2, "--80", "--80 -80"},         {3, "8-0", "8-0 0 -8-0"},
    };
    for (const auto& b : builds)
        EXPECT_EQ(b.built, BuildDistanceText(b.amount, TXString(b.text)).bytes()) << b.amount << " " << b.text;
    const std::string capped = BuildDistanceText(100000, TXString("80 -80")).bytes();
    // Values are separated by single spaces, so the number of spaces plus one is the number of
    // values.
    EXPECT_EQ(kMaxConnectorAmount, std::count(capped.begin(), capped.end(), ' ') + 1) << "amounts stop at 99";
}

TEST_F(ZubehoerAuswahlDialogTest, TheConnectorDialogsAmountAndDistancesFollowEachOtherIntoTheEntry)
{
    using C = ConnectorZubehoerAuswahlDialog;
    ChooserAnswers("NOT-IN-TABLE");
    driver().expect("Edit accessory...", [](ui::Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window())) << "items that cover each other";
        for (int id : {int(D::kRotation), int(D::kXOffset), int(D::kYOffset), int(D::kZOffset), int(D::kFlush), 101})
            EXPECT_FALSE(Has(s, id)) << id;
        EXPECT_EQ("Amount:", s.text(C::kAmountLabel).bytes());
        EXPECT_EQ("80 0 -80", s.text(C::kDistance).bytes());
        // Typing distances recounts the amount, and typing an amount rebuilds the distances from
        // the first one. The amount goes from 3 to 5, then 1, then 2, and ends with "80 -80",
        // which is what the entry must receive.
        s.set(C::kDistance, TXString("50 0 -50"));
        EXPECT_EQ("3", s.text(C::kAmount).bytes());
        s.set(C::kAmount, 5.0);
        EXPECT_EQ("50 0 0 0 -50", s.text(C::kDistance).bytes());
        s.set(C::kDistance, TXString("80"));
        EXPECT_EQ("1", s.text(C::kAmount).bytes());
        s.set(C::kAmount, 2.0);
        EXPECT_EQ("80 -80", s.text(C::kDistance).bytes());
        s.click(D::kChoose);
        EXPECT_EQ("NOT-IN-TABLE", s.text(D::kSymbolName).bytes());
        EXPECT_EQ("", s.text(D::kDescription).bytes()) << "an article the table lacks";
        s.ok();
    });
    WorktopAccessoryEntry entry;
    entry.SetName("WorktopConnector 0");
    entry.SetArticle("WC-150");
    entry.SetChoiceText("80 0 -80");
    entry.SetChoiceNumber(3);
    // An arbitrary offset the connector dialog has no field for, set to show that storing the
    // result leaves it alone.
    entry.offsetX = 7;
    C dialog(true);
    dialog.SetAccessory(ZubehoerAuswahlDialog::ChoiceOfEntry(entry));
    ASSERT_TRUE(dialog.Run());
    // The result goes back into the entry the dialog was opened from, so fields it does not own,
    // such as the name, can be checked for survival. The symbol is derived from the new article by
    // adding "-S".
    dialog.StoreToEntry(entry);
    EXPECT_EQ("NOT-IN-TABLE", entry.GetArticle().bytes());
    EXPECT_EQ("NOT-IN-TABLE-S", entry.GetSymbol().bytes());
    EXPECT_EQ("80 -80", entry.GetChoiceText().bytes());
    EXPECT_EQ(2, entry.GetChoiceNumber());
    EXPECT_DOUBLE_EQ(7, entry.offsetX) << "the placement stays";
    EXPECT_EQ("WorktopConnector 0", entry.GetName().bytes());
}

// The two dialogs as they open on a placed accessory: the sink's alignment, and the connector's amount
// and distances, whose fields end together.
TEST_F(ZubehoerAuswahlDialogTest, TheLooksOfTheAccessoryAndTheConnectorDialogs)
{
    driver().expect("Edit accessory...", [](ui::Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        // The raw string begins with a line break after its opening bracket, hence the "\n" put
        // before the actual layout. Positions are left, top, right, bottom, and those of nested
        // controls count from their group. The flush box and the Z row appear disabled; this test
        // draws no SINK symbol with a recess.
        EXPECT_EQ(R"look(
1 button 766,586,836,608 "OK"
2 button 842,586,912,608 "Cancel"
10 group 8,8,610,67 "Symbol"
  11 button 8,18,96,40 "Choose..."
  12 static 98,18,594,34 "SINK"
  13 static 98,35,594,51
15 group 8,68,294,203 "Alignment"
  31 group 8,18,44,62
    28 button 8,18,28,36 disabled
  32 group 44,18,278,127
    16 static 8,18,80,34 "Rotation:"
    17 edit 82,18,218,38 "90"
    18 static 8,39,24,55 "X:"
    21 edit 82,39,218,59 "12"
    19 static 8,60,24,76 "Y:"
    22 edit 82,60,218,80 "-4"
    20 static 8,81,24,97 "Z:" disabled
    23 edit 82,81,218,101 "0" disabled
80 group 297,70,571,407
  81 button 8,18,124,36 "Show Preview" [x]
  82 combo 58,37,258,57 entries 9 "OpenGL"
  83 combo 58,58,258,78 entries 14 "Right Isometric"
  84 picture 8,79,258,329
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
    AccessoryChoice placed;
    placed.symbolName = "SINK";
    placed.rotation = 90;
    placed.xOffset = 12;
    placed.yOffset = -4;
    placed.horizontal = 1;
    placed.vertical = 1;
    D edit(true);
    edit.SetAccessory(placed);
    edit.Run();

    driver().expect("Edit accessory...", [](ui::Session& s) {
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        // Both edit fields end at 282, though the amount starts at 146 and the distance at 82. The
        // wider group ends at 306 instead of 294, and the preview moves with it from 297 to 309,
        // keeping a gap of 3.
        EXPECT_EQ(R"look(
1 button 766,586,836,608 "OK"
2 button 842,586,912,608 "Cancel"
10 group 8,8,610,67 "Symbol"
  11 button 8,18,96,40 "Choose..."
  12 static 98,18,594,34 "WC-150"
  13 static 98,35,594,51
15 group 8,68,306,135 "Alignment"
  26 static 8,18,64,34 "Amount:"
  27 edit 146,18,282,38 "3"
  24 static 8,39,80,55 "Distance:"
  25 edit 82,39,282,59 "70 0 -70"
80 group 309,70,583,407
  81 button 8,18,124,36 "Show Preview" [x]
  82 combo 58,37,258,57 entries 9 "OpenGL"
  83 combo 58,58,258,78 entries 14 "Right Isometric"
  84 picture 8,79,258,329
)look", "\n" + ItemLayout(*s.window()));
        s.cancel();
    });
    WorktopAccessoryEntry entry;
    entry.SetName("WorktopConnector 0");
    entry.SetArticle("WC-150");
    entry.SetChoiceText("70 0 -70");
    entry.SetChoiceNumber(3);
    ConnectorZubehoerAuswahlDialog connector(true);
    connector.SetAccessory(ZubehoerAuswahlDialog::ChoiceOfEntry(entry));
    connector.Run();
}

}  // namespace
