// Cutting-list information on drawn objects: the menu command's checks and the assignment dialog
// driven on rectangles and solids as a user would.

#include <gtest/gtest.h>

#include "CuttingListAssignmentTestFixture.h"

namespace {

using namespace cutting_list_assignment_test_shared;

// Drives the Units page through a scripted dialog. The handler given to driver().expect() is
// queued and runs when a dialog of that name opens, so it must be in place before
// AssignCuttingListInfoToSelection() is called. The first run checks linking, unlinking and what
// OK stores; the later runs feed stored modes back in through the preference file.
TEST_F(CuttingListAssignmentTest, LinkingPagePreviewsAUnitAndKeepsItsModes)
{
    Cabinet("Base 1", "{UNIT-A}");
    Cabinet("Base 2", "{UNIT-B}");
    const MCObjectHandle shelf = Rectangle(0, 0, 600, 400);
    const std::string file = D::PreferenceFileName();
    // Modes left by an earlier run would be read when the dialog opens. With the file gone the
    // pages start from their defaults, and the expected render mode 0 and view 10 depend on that.
    std::filesystem::remove(DialogsDir() / file);
    const std::string kShown = "symbol \"LWPREVIEW1\" render mode 0 view 10";
    Select({shelf});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("Preview of the unit which the part was assigned.", s.control(D::kUnitPreview)->helpText.bytes());
        // The preview stays empty until a unit is linked, so the page is checked once before the
        // click on a cell of column 0 makes the link.
        s.tab(D::kTabControl, 3);
        EXPECT_EQ("", s.control(D::kUnitPreview)->image.bytes()) << "nothing linked";
        s.cell(D::kUnitList, 1, 0);
        EXPECT_EQ(kShown, s.control(D::kUnitPreview)->image.bytes()) << "the linked unit";
        // Unticked, the preview follows the selected row; Ctrl-click unlinks and clears it.
        s.click(D::kPreviewLinked);
        // Column 1 of the row is clicked here, not column 0 as for linking, so the row is merely
        // selected. The preview text holds the symbol and the two modes but no unit name, so it
        // reads the same for either cabinet.
        s.cell(D::kUnitList, 0, 1);
        EXPECT_EQ(kShown, s.control(D::kUnitPreview)->image.bytes());
        s.hold(AutomationAction::kControl);
        s.cell(D::kUnitList, 0, 1);
        // The held key stays in force for later actions until it is released, so leaving it down
        // would turn the following clicks into Ctrl-clicks as well.
        s.hold(0);
        EXPECT_EQ("", s.control(D::kUnitPreview)->image.bytes());
        s.click(D::kPreviewLinked);
        // Popups are set by entry index but store a host code. Entry 1 of the render modes is
        // written as RenderMode:2 and entry 4 of the views as ViewMode:7, which the preference
        // file is checked for below.
        s.select(D::kUnitRenderMode, 1);
        s.select(D::kUnitView, 4);
        s.ok();
    });
    // The command returns true when the dialog ends with OK and false when it ends with Cancel.
    // The tests use this result to tell the two endings apart.
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    EXPECT_FALSE(doc().GetNamedObject("LWPREVIEW1")) << "the preview's symbol is gone again";
    const std::string written = PreferenceFile(file);
    // The line end belongs to each key, so that a longer number starting with the same digit does
    // not match. The two column counts are expected although the script never touches the columns:
    // OK writes the list layouts along with the modes.
    for (const char* key : {"RenderMode:2\r\n", "ViewMode:7\r\n", "ZuordnenNumColumns:5\r\n", "BeschlaegeNumColumns:4\r\n"})
        EXPECT_NE(std::string::npos, written.find(key)) << key << written;

    // Stored modes come back; a view no entry offers falls back to 10.
    const struct {
        // The two modes fall back separately. In the first case render mode 6 is kept while view
        // 99 becomes 10; in the second, render mode 1 is shown as 0 while view 5 is kept.
        const char *stored, *shown;
    } cases[] = {{"RenderMode:6\r\nViewMode:99\r\n", "render mode 6 view 10"},
                 {"RenderMode:1\r\nViewMode:5\r\n", "render mode 0 view 5"}};
    for (const auto& c : cases) {
        const char* const stored = c.stored;
        const char* const shown = c.shown;
        // The file has to be in place before the command runs, because the dialog takes its
        // starting modes from it.
        WritePreferenceFile(file, stored);
        Select({shelf});
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            s.tab(D::kTabControl, 3);
            s.cell(D::kUnitList, 0, 0);
            EXPECT_EQ(std::string("symbol \"LWPREVIEW1\" ") + shown, s.control(D::kUnitPreview)->image.bytes()) << stored;
            s.cancel();
        });
        EXPECT_FALSE(AssignCuttingListInfoToSelection());
    }
}

// Each entry of the four preview popups shows its own host code, wireframe (code 0) among them, from stored
// modes no entry of the case is.
TEST_F(CuttingListAssignmentTest, EveryPreviewPopupEntryShowsItsCode)
{
    // The unit preview needs a unit to show, so one cabinet is drawn for the cases that work on
    // the Units page. The Object page previews the selected shelf itself.
    Cabinet("Base 1", "{UNIT-A}");
    const MCObjectHandle shelf = Rectangle(0, 0, 600, 400);
    const std::string file = D::PreferenceFileName();
    // The unit flag chooses the page, the preview control and the preference keys. A case changes
    // one popup, so the other mode in its expected text stays at the stored value, 6 for the
    // render mode or 5 for the view.
    const struct {
        int16_t item, index;
        bool unit;
        const char* shown;
    } cases[] = {{D::kRenderMode, 0, false, "render mode 0 view 5"},
                 {D::kRenderMode, 1, false, "render mode 2 view 5"},
                 {D::kRenderMode, 8, false, "render mode 11 view 5"},
                 {D::kViewMode, 0, false, "render mode 6 view 3"},
                 {D::kViewMode, 13, false, "render mode 6 view 16"},
                 {D::kUnitRenderMode, 0, true, "render mode 0 view 5"},
                 {D::kUnitRenderMode, 7, true, "render mode 18 view 5"},
                 {D::kUnitView, 0, true, "render mode 6 view 3"},
                 {D::kUnitView, 13, true, "render mode 6 view 16"}};
    for (const auto& c : cases) {
        // Written anew for each case, because OK in the previous round has stored the modes chosen
        // there. Both key pairs are set, so the start is the same on either page.
        WritePreferenceFile(file, "ObjectListRenderMode:6\r\nObjectListViewMode:5\r\nRenderMode:6\r\nViewMode:5\r\n");
        Select({shelf});
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            const int16_t preview = c.unit ? D::kUnitPreview : D::kPreview;
            // Without a linked unit the preview on this page is empty, so the first row is linked
            // before the stored modes can be seen.
            if (c.unit) {
                s.tab(D::kTabControl, 3);
                s.cell(D::kUnitList, 0, 0);
            }
            const std::string symbol = c.unit ? "symbol \"LWPREVIEW1\" " : "symbol \"LWPREVIEW2\" ";
            // Checking the stored modes first proves that the text seen after the choice comes
            // from the choice. This works because no case expects mode 6 together with view 5.
            EXPECT_EQ(symbol + "render mode 6 view 5", s.control(preview)->image.bytes()) << "the stored modes";
            s.select(c.item, c.index);
            EXPECT_EQ(symbol + c.shown, s.control(preview)->image.bytes()) << c.item << " entry " << c.index;
            s.ok();
        });
        EXPECT_TRUE(AssignCuttingListInfoToSelection());
        // What was shown is what the next dialog starts from.
        const std::string render = std::string(c.shown).substr(12, std::string(c.shown).find(" view") - 12);
        // The codes are cut out of the expected text. "render mode " has 12 characters, so "render
        // mode 11 view 5" gives "11" up to " view", and the 5 characters of "view " are skipped to
        // reach the "5".
        const std::string view = std::string(c.shown).substr(std::string(c.shown).find("view ") + 5);
        // The unit page's key RenderMode is also the tail of ObjectListRenderMode. Requiring a
        // line break in front keeps a search for the former from matching the latter.
        const std::string prefix = c.unit ? "\n" : "ObjectList";
        // The added line break lets a key on the very first line of the file be found by the
        // search with "\n" in front.
        const std::string written = "\n" + PreferenceFile(file);
        EXPECT_NE(std::string::npos, written.find(prefix + "RenderMode:" + render + "\r\n")) << written;
        EXPECT_NE(std::string::npos, written.find(prefix + "ViewMode:" + view + "\r\n")) << written;
    }
}

// Opens the dialog on a plain rectangle, on a group with an informed member and on an empty group,
// and checks both message lines. The icon is expected exactly when the first line has text, and it
// must come back after a visit to another page.
TEST_F(CuttingListAssignmentTest, ObjectPageMessageLinesAndTheirIcon)
{
    const char* const kUnknown = "The dimensions of the object could not be determined.";
    const char* const kGroupHolds = "The group contains objects with individual cutting list information assigned.";
    // One member gets a record and the other none, while the group itself has none. That is the
    // state which brings up the message about individually assigned information.
    CADObjectGroup informed;
    const MCObjectHandle member = Rectangle(0, 0, 100, 200);
    CuttingListInfo record;
    CNCInfo nc;
    WriteCuttingListInfo(CADObject(member), record, nc);
    informed.AddHandle(member);
    informed.AddHandle(Rectangle(500, 0, 100, 200));
    // A group without members has no extent to measure, so its dimensions cannot be determined.
    CADObjectGroup empty;
    const struct {
        MCObjectHandle object;
        const char *first, *second;
    } cases[] = {{Rectangle(0, 0, 300, 800), "", ""},
                 {informed.GetHandle(), kGroupHolds, ""},
                 {empty.GetHandle(), kUnknown, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Select({c.object});
        // A group whose member alone is informed offers to move the record: keep it.
        if (c.object == informed.GetHandle())
            driver().expectAlert(0, "");
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            EXPECT_EQ(c.first, s.text(D::kMessage).bytes());
            EXPECT_EQ(c.second, s.text(D::kMessage2).bytes());
            // The first character of an empty C string is its terminating zero, so *c.first != 0
            // means that a message is expected. The plain rectangle therefore expects no icon and
            // the two groups expect one.
            EXPECT_EQ(*c.first != 0, s.visible(D::kMessageIcon));
            s.tab(D::kTabControl, 1);
            EXPECT_FALSE(s.visible(D::kMessageIcon)) << "only under the Object pane";
            // Going back to page 0 shows that the icon was hidden for the other page, not dropped:
            // it is visible again when there is a message.
            s.tab(D::kTabControl, 0);
            EXPECT_EQ(*c.first != 0, s.visible(D::kMessageIcon));
            s.cancel();
        });
        EXPECT_FALSE(AssignCuttingListInfoToSelection());
    }
}

// Runs the same rectangle through the ways a part gets its kind: from its description, from the
// popup, or neither, which leaves kind 12, the free part. Later steps reuse the record left by the
// loop, so the order of the blocks matters.
TEST_F(CuttingListAssignmentTest, PartKindByDescriptionOrChosenAndTheGrain)
{
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    // With automatic assignment on, the description is compared with the kinds' names regardless
    // of case, so "adj. shelf" gives kind 2. With it off the popup decides: "Fixed shelf" gives 11
    // although the description names no kind, and the separator "-" is no kind, so the part stays
    // at 12.
    const struct {
        const char* name;
        const char* description;
        bool automatic;
        const char* chosen;  // the popup entry with automatic assignment off
        int16_t kind;
        const char* article;
    } cases[] = {
        {"no kind has the description", "Oak veneered 19 mm", true, nullptr, 12, "EI-1"},
        {"the description names a kind, other case", "adj. shelf", true, nullptr, 2, "EI-2"},
        {"chosen by hand", "Oak veneered 19 mm", false, "Fixed shelf", 11, "EI-3"},
        {"the separator", "Oak veneered 19 mm", false, "-", 12, "EI-4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The article stands on the part beforehand: typed, it would be looked up in the catalogue.
        CuttingListInfo before;
        before.SetArticleNo(c.article);
        before.SetMaterialGroup("EI");
        CNCInfo noNC;
        // The record of the previous round is removed first, so that the part carries just the one
        // with this round's article.
        RemoveCuttingListRecords(CADObject(part));
        WriteCuttingListInfo(CADObject(part), before, noNC);
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
            // The box is operated only when its state differs from what the case needs. The popup
            // must then be enabled exactly when automatic assignment is off.
            if (s.checked(D::kAutoPartKind) != (c.automatic ? 1 : 0))
                s.check(D::kAutoPartKind, c.automatic ? 1 : 0);
            EXPECT_EQ(!c.automatic, s.enabled(D::kPartKind));
            s.set(D::kDescription, TXString(c.description));
            if (c.chosen)
                s.select(D::kPartKind, TXString(c.chosen));
            s.select(D::kGrain, "Across");
            s.ok();
        });
        Select({part});
        EXPECT_TRUE(AssignCuttingListInfoToSelection());
        CuttingListInfo record;
        ASSERT_TRUE(Record(part, record));
        EXPECT_EQ(c.kind, record.GetPartType());
        EXPECT_EQ(c.automatic, record.GetAutoAssignPartKind());
        // The page shows the grain as a word while the record holds a character: "Across" is
        // stored as '1'. The last block of this test checks the way back, from the stored
        // character to the word.
        EXPECT_EQ('1', record.GetGrainCharacter());
        if (c.kind == 12) {
            EXPECT_EQ(c.article, record.GetOrderNumber().bytes()) << "a free part orders its board by its article";
        }
        // The class is checked for the first case alone: automatic assignment that finds no kind.
        // There the drawn object itself is moved to the class, not just its record changed.
        if (c.automatic && c.kind == 12) {
            EXPECT_EQ(DediroVedodir::Instance()->GetClassID(98, true), doc().GetClassIndex(part));
        }
    }

    // A free part found by its description orders its board by its article.
    {
        // Starts from the record the separator case left behind, kind 12 with automatic assignment
        // off, and turns the assignment on again. The description still names no kind, so the part
        // has to stay free while the new article becomes its order number.
        CuttingListInfo shown;
        ASSERT_TRUE(Record(part, shown));
        shown.SetArticleNo("EI-19");
        shown.SetMaterialGroup("EI");
        shown.SetAutoAssignPartKind(true);
        CNCInfo none;
        RemoveCuttingListRecords(CADObject(part));
        WriteCuttingListInfo(CADObject(part), shown, none);
        driver().expect("StuecklisteZuweisenDialog", [&](Session& s) { s.ok(); });
        Select({part});
        EXPECT_TRUE(AssignCuttingListInfoToSelection());
        ASSERT_TRUE(Record(part, shown));
        EXPECT_EQ(12, shown.GetPartType());
        EXPECT_EQ("EI-19", shown.GetOrderNumber().bytes());
    }

    // A kind of the user's own that the popup does not list is added to show it.
    CuttingListInfo own;
    ASSERT_TRUE(Record(part, own));
    // Kinds of the user's own share the number -99, so only the custom name tells one from
    // another. Both must survive opening the dialog and closing it with OK.
    own.SetPartType(-99);
    own.SetCustomKindName("Bench seat");
    own.SetAutoAssignPartKind(false);
    CNCInfo nc;
    RemoveCuttingListRecords(CADObject(part));
    WriteCuttingListInfo(CADObject(part), own, nc);
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("Bench seat", s.text(D::kPartKind).bytes());
        EXPECT_EQ("Across", s.text(D::kGrain).bytes());
        s.ok();
    });
    Select({part});
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    ASSERT_TRUE(Record(part, own));
    EXPECT_EQ(-99, own.GetPartType());
    EXPECT_EQ("Bench seat", own.GetCustomKindName().bytes());
}

// A favourite is shown on the Object page as a stored record is: its choice to follow the object or not
// switches "Update dimensions automatically", the sizes on the page and the typed thickness staying.
TEST_F(CuttingListAssignmentTest, AFavouriteBringsItsChoiceToFollowTheObject)
{
    // Selectable favourites lie in this folder. The default favourite is a single file one level
    // above it, which is why it is written through parent_path().
    const std::filesystem::path folder = userDir() / "lw" / "LW Resources" / "Favorites" / "MiscPartMaterials";
    std::filesystem::create_directories(folder);
    WriteFileBytes(folder / "Fixed.txt", "STIName:Fixed shelf\r\nAutoUpdate:0\r\n");
    WriteFileBytes(folder / "Following.txt", "STIName:Following shelf\r\nAutoUpdate:1\r\n");
    // Written without the choice, as the sample's default favourite is: the page's choice stands.
    WriteFileBytes(folder / "Plain.txt", "STIName:Plain shelf\r\n");
    WriteFileBytes(folder.parent_path() / "MiscPartMaterial.txt", "STIName:Part\r\n");
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("Part", s.text(D::kDescription).bytes());
        EXPECT_EQ(1, s.checked(D::kAutoDimensions)) << "a new part follows its object";
        // The rectangle supplies a length and a width only, so the thickness is typed. It then
        // serves as the value that choosing a favourite must not disturb.
        s.set(D::kThickness, 19.0);
        s.select(D::kFavorites, "Fixed");
        EXPECT_EQ(0, s.checked(D::kAutoDimensions)) << "the favourite's sizes are typed ones";
        s.select(D::kFavorites, "Plain");
        EXPECT_EQ("Plain shelf", s.text(D::kDescription).bytes());
        EXPECT_EQ(0, s.checked(D::kAutoDimensions));
        EXPECT_TRUE(s.enabled(D::kLength));
        EXPECT_EQ(600, Number(s, D::kLength));
        EXPECT_EQ(400, Number(s, D::kWidth));
        EXPECT_EQ(19, Number(s, D::kThickness));
        // Following the object again locks the length field. The rectangle has not changed, so the
        // length is 600 as before, and the typed 19 stays because the flat object has no thickness
        // to offer.
        s.select(D::kFavorites, "Following");
        EXPECT_EQ(1, s.checked(D::kAutoDimensions));
        EXPECT_FALSE(s.enabled(D::kLength));
        EXPECT_EQ(600, Number(s, D::kLength));
        EXPECT_EQ(19, Number(s, D::kThickness));
        // The last choice before OK decides what is stored, so the fixed favourite is chosen again
        // and the record must not follow the object.
        s.select(D::kFavorites, "Fixed");
        s.ok();
    });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(part, record));
    EXPECT_FALSE(record.GetAutoUpdate());
    EXPECT_EQ(600, record.GetLength());
    EXPECT_EQ(19, record.GetThickness());
}

// Walks the favourites popup in one dialog: listing, loading, choosing again, a file that has
// vanished, and saving. The steps build on each other, since what a choice does depends on the
// favourite chosen before it, and the alerts are counted at the end over the whole run.
TEST_F(CuttingListAssignmentTest, FavouritesAreChosenLoadedOnceAndSaved)
{
    namespace fs = std::filesystem;
    const fs::path favorites = userDir() / "lw" / "LW Resources" / "Favorites";
    const fs::path folder = favorites / "MiscPartMaterials";
    fs::create_directories(folder);
    WriteFileBytes(folder / "Oak.txt", "STIName:Oak shelf\r\nSTIBemerkung:oiled\r\n");
    // This file and the next lie among the favourites but must not appear in the popup. Its
    // expected entries name just Oak, shown without the extension.
    WriteFileBytes(folder / "CLIFront.txt", "STIName:not listed\r\n");
    WriteFileBytes(folder / "STLI1.txt", "STIName:not listed\r\n");
    WriteFileBytes(favorites / "MiscPartMaterial.txt", "STIName:Loose part\r\n");
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        std::vector<std::string> entries;
        for (const auto& e : s.control(D::kFavorites)->entries)
            entries.push_back(e.text.bytes());
        // The comparison covers the order too: the entry for no favourite, the files of the
        // folder, a separator, then the default favourite.
        EXPECT_EQ((std::vector<std::string>{"'None'", "Oak", "-", "Default Favorite"}), entries);
        // No record: the default favourite is on the pages.
        EXPECT_EQ("Loose part", s.text(D::kDescription).bytes());
        s.select(D::kFavorites, "Oak");
        EXPECT_EQ("Oak shelf", s.text(D::kDescription).bytes());
        EXPECT_EQ("oiled", s.text(D::kComment).bytes());
        // Chosen again, the favourite is not read again; after the default favourite it is.
        s.set(D::kDescription, TXString("typed"));
        s.select(D::kFavorites, "Oak");
        EXPECT_EQ("typed", s.text(D::kDescription).bytes());
        s.select(D::kFavorites, "Default Favorite");
        EXPECT_EQ("Loose part", s.text(D::kDescription).bytes());
        s.select(D::kFavorites, "Oak");
        EXPECT_EQ("Oak shelf", s.text(D::kDescription).bytes());
        // A favourite gone since the popup was filled: the alert, the pages as they were.
        fs::remove(folder / "Oak.txt");
        // Oak is the current choice at this point, and choosing it again would not read the file.
        // Going to the default favourite first forces the read that has to fail, and also explains
        // why "Loose part" is on the page afterwards.
        s.select(D::kFavorites, "Default Favorite");
        s.select(D::kFavorites, "Oak");
        EXPECT_EQ("Loose part", s.text(D::kDescription).bytes());
        // Saved under a name; a name that would leave the folder is refused.
        s.click(D::kSaveFavorite);
        // Each click opens a save dialog of its own. The two handlers queued below for
        // MatSaveDialog answer them in turn.
        s.click(D::kSaveFavorite);
        s.cancel();
    });
    driver().expect("MatSaveDialog", [](Session& s) { s.set(9771, "Shelf white").ok(); });
    // The save dialog takes the backslash out and says so; the name left still climbs, and is refused
    // while the dialog is open.
    driver().expect("MatSaveDialog", [](Session& s) {
        // Two alerts arise here. The first OK takes out the backslash, leaving "..up", and the
        // second OK refuses that name because of its two dots. The dialog stays open both times,
        // so the script has to cancel it.
        s.set(9771, "..\\up").ok();
        EXPECT_FALSE(s.ended());
        EXPECT_EQ("..up", s.text(9771).bytes());
        s.ok();
        EXPECT_FALSE(s.ended());
        s.cancel();
    });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    // One alert for the favourite that could not be loaded and two for the refused name make
    // three. The indexes used below rely on this order.
    ASSERT_EQ(3u, alerts().Records().size());
    const std::string loadAlert = alerts().Records()[0].text.bytes();
    EXPECT_EQ(0u, loadAlert.find("The favorite file \"")) << loadAlert;
    EXPECT_NE(std::string::npos, loadAlert.find(" \\ MiscPartMaterials \\ Oak.txt\" could not be loaded.")) << loadAlert;
    for (size_t i : {1, 2})
        EXPECT_EQ("The name cannot be used as a file name.", alerts().Records()[i].text.bytes());
    // The saved file holds what was on the page at that moment. The failed load had left the
    // default favourite's text there, so "Loose part" is expected and not "Oak shelf".
    EXPECT_NE(std::string::npos, ReadFileBytes(folder / "Shelf white.txt").find("STIName:Loose part"));
    EXPECT_FALSE(fs::exists(favorites / "up.txt"));
    EXPECT_FALSE(fs::exists(folder / "..up.txt"));
    // Cancel holds back the object's record but does not undo the favourite: "Shelf white.txt" has
    // already been written by the save dialog.
    EXPECT_FALSE(HasCuttingListRecord(part)) << "Cancel writes nothing";

    // Without a default favourite an object without a record shows the pages' own defaults, silently.
    fs::remove(favorites / "MiscPartMaterial.txt");
    // The alerts of the first run must be cleared, or the check that this run stays silent would
    // count them.
    alerts().ClearRecords();
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("", s.text(D::kDescription).bytes());
        s.cancel();
    });
    Select({part});
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    EXPECT_TRUE(alerts().Records().empty());
}

// A favourite file is written in the Windows character set: the pages show its umlauts as written, and the
// part's record keeps them in the set records are kept in (o umlaut 0xF6 as 0x9A).
TEST_F(CuttingListAssignmentTest, AFavouritesTextsAreTakenInTheRecordsCharacterSet)
{
    const std::filesystem::path folder = userDir() / "lw" / "LW Resources" / "Favorites" / "MiscPartMaterials";
    std::filesystem::create_directories(folder);
    // A hexadecimal escape in a string literal takes in as many hex digits as follow it. The
    // letters after the codes here, n and l, are no hex digits and so end the escapes; a letter
    // from a to f in that place would change the byte.
    WriteFileBytes(folder / "Oak.txt", "STIName:Gr\xFCn\r\nSTIBemerkung:ge\xF6lt\r\n");
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.select(D::kFavorites, "Oak");
        EXPECT_EQ("Gr\xFCn", s.text(D::kDescription).bytes());
        EXPECT_EQ("ge\xF6lt", s.text(D::kComment).bytes());
        s.ok();
    });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(part, record));
    EXPECT_EQ("ge\x9Alt", record.GetRemark().bytes());
}

// Tries names the save dialog must refuse, then two it must accept, and finally checks the
// folder's contents. The accepted name is also loaded back, so the way from save to popup to file
// is covered in one go.
TEST_F(CuttingListAssignmentTest, AFavouriteNameTheListCouldNotShowOrReadBackIsRefusedWithAMessage)
{
    namespace fs = std::filesystem;
    const fs::path folder = userDir() / "lw" / "LW Resources" / "Favorites" / "MiscPartMaterials";
    fs::create_directories(folder);
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    Select({part});
    // The names are refused for different reasons: a leading dot, a Windows device name in any
    // case and with or without an extension, a dot or blank at the end, two dots in a row, a
    // control character, or nothing but blanks. "Shelf .txt" belongs here because a blank is left
    // at the end once its extension is taken off.
    const char* const refused[] = {".hidden", "CON", "con.txt", "Nul", "AUX.sh", "LPT1", "com9.txt", "name.",
                                   "a..b", "tab\there", " ", "   ", "Shelf ", "Shelf .txt"};
    // Filled inside the dialog's handler but checked after the command has returned, so it has to
    // live outside the handler.
    std::vector<std::string> listed;
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.set(D::kDescription, TXString("Saved part"));
        s.click(D::kSaveFavorite);
        for (const auto& e : s.control(D::kFavorites)->entries)
            listed.push_back(e.text.bytes());
        // A favourite that is already chosen is not read again. Choosing 'None' first makes
        // "evil.sh" a fresh choice, and the typed text in between shows that the description
        // afterwards comes from the file.
        s.select(D::kFavorites, "'None'");
        s.set(D::kDescription, TXString("typed"));
        s.select(D::kFavorites, "evil.sh");
        EXPECT_EQ("Saved part", s.text(D::kDescription).bytes()) << "the saved favourite reads back";
        s.click(D::kSaveFavorite);
        s.cancel();
    });
    driver().expect("MatSaveDialog", [&](Session& s) {
        for (const char* name : refused) {
            // The count is taken anew for each name, so exactly one alert per refusal is required.
            // Since a refusal leaves the dialog open, the whole list is tried in a single dialog.
            // A failing ASSERT here leaves the handler, not the test.
            const size_t before = alerts().Records().size();
            s.set(9771, name).ok();
            EXPECT_FALSE(s.ended()) << name;
            ASSERT_EQ(before + 1, alerts().Records().size()) << name;
            EXPECT_EQ("The name cannot be used as a file name.", alerts().Records().back().text.bytes()) << name;
        }
        // A name with a dot gets its ".txt" like any other; one that has it keeps it.
        s.set(9771, "evil.sh").ok();
    });
    // The extension is not doubled: the name is stored as "Shelf.txt", whereas "evil.sh" becomes
    // "evil.sh.txt".
    driver().expect("MatSaveDialog", [](Session& s) { s.set(9771, "Shelf.txt").ok(); });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    EXPECT_NE(std::string::npos, ReadFileBytes(folder / "evil.sh.txt").find("STIName:Saved part"));
    EXPECT_TRUE(fs::exists(folder / "Shelf.txt"));
    EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), "evil.sh"));
    // The order in which a directory is iterated is unspecified, so the names go into a set before
    // the comparison. Comparing the full contents also proves that no refused name has left a file
    // behind.
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.insert(entry.path().filename().string());
    EXPECT_EQ((std::set<std::string>{"evil.sh.txt", "Shelf.txt"}), files);
}

// Each picker's list and buttons carry their own help texts, the unit groups' and the descriptions'.
TEST_F(CuttingListAssignmentTest, EachPickersItemsHaveTheirHelpTexts)
{
    using P = StuecklisteZuweisenHilfsDialogBasis;
    // The control numbers come from the base class both pickers share, with 1 as the button that
    // chooses and 2 as the one that closes. The same numbers carry different texts in each dialog,
    // hence a table for each.
    const std::pair<int, const char*> groups[] = {
        {P::kList, "List of unit groups, which you can choose from."},
        {1, "Click here to choose the selected custom unit."},
        {2, "Click here to close the dialog."},
        {P::kAdd, "Adds a new unit group to the list."},
        {P::kDelete, "Deletes a unit group from the list."},
    };
    const std::pair<int, const char*> descriptions[] = {
        {P::kList, "List of descriptions, which you can choose from."},
        {1, "Click here to choose the selected description."},
        {2, "Click here to close the dialog."},
        {P::kAdd, "Adds a new description to the list of permanent descriptions."},
        {P::kDelete, "Deletes the selected description from the list of permanent descriptions."},
    };
    // Builds a handler for either table. The returned lambda keeps a reference to the table, so
    // the table must still exist when the dialog runs; both are locals of the test and the dialogs
    // run before it ends.
    const auto expectHelps = [](const auto& helps) {
        return [&helps](Session& s) {
            for (const auto& [id, text] : helps)
                EXPECT_EQ(text, s.control(id)->helpText.bytes()) << id;
            s.cancel();
        };
    };
    driver().expect("StuecklisteZuweisenHilfsBaugruppeDialog", expectHelps(groups));
    // The picker is run directly, without the assignment dialog around it. Run() gives false
    // because the handler cancels.
    EXPECT_FALSE(StuecklisteZuweisenHilfsBaugruppeDialog(TXString()).Run());
    driver().expect("StuecklisteZuweisenHilfsBezeichnungDialog", expectHelps(descriptions));
    EXPECT_FALSE(StuecklisteZuweisenHilfsBezeichnungDialog(TXString()).Run());
}

// Opens the description picker three times from one assignment dialog. The expectations are queued
// in the order in which the dialogs and alerts come up, with the editing dialogs and questions of
// the second picker before the third picker, so a step added to one handler needs its expectation
// at the matching place.
TEST_F(CuttingListAssignmentTest, DescriptionPickerListsCurrentOwnAndBuiltInDescriptions)
{
    using P = StuecklisteZuweisenHilfsBezeichnungDialog;
    namespace fs = std::filesystem;
    const fs::path file = userDir() / "lw" / "LW Resources" / "Settings" / "PermanentDescriptions.txt";
    fs::create_directories(file.parent_path());
    // The line starting with # is a comment and not a description, so the picker must not list it.
    // It is lost once the picker rewrites the file.
    WriteFileBytes(file, "# kept until the first change\r\nShelf\r\nTop\r\n");
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    Select({part});
    // Joins the text and the origin of a row as "text|origin", so that one comparison covers both
    // cells.
    const auto rows = [](Session& s) {
        std::vector<std::string> texts;
        for (const auto& r : s.control(P::kList)->rows)
            texts.push_back(r.cells[0].text.bytes() + "|" + r.cells[1].text.bytes());
        return texts;
    };
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.set(D::kDescription, TXString("Shelf"));
        s.click(D::kDescriptionPicker);
        EXPECT_EQ("", s.text(D::kDescription).bytes()) << "OK without a row gives an empty text";
        // The first picker has emptied the field. The text is set again because the second
        // picker's first row, the current description, is taken from it.
        s.set(D::kDescription, TXString("Shelf"));
        s.click(D::kDescriptionPicker);
        EXPECT_EQ("Adj. shelf", s.text(D::kDescription).bytes());
        s.click(D::kDescriptionPicker);
        EXPECT_EQ("Adj. shelf", s.text(D::kDescription).bytes()) << "the first row, the current description, chosen";
        s.cancel();
    });
    driver().expect("StuecklisteZuweisenHilfsBezeichnungDialog", [&](Session& s) {
        const std::vector<std::string> all = rows(s);
        // The rows are indexed just below, and the next picker reads up to index 3, so a shorter
        // list has to stop the handler here.
        ASSERT_GE(all.size(), 4u);
        // The current entry that is also the user's is listed twice.
        EXPECT_EQ("Shelf|Current description", all[0]);
        EXPECT_EQ("Shelf|Custom description", all[1]);
        EXPECT_EQ("Top|Custom description", all[2]);
        EXPECT_NE(all.end(), std::find(all.begin(), all.end(), "Adj. shelf|Built-in description"));
        EXPECT_TRUE(s.selectedRows(P::kList).empty());
        s.ok();
    });
    driver().expect("StuecklisteZuweisenHilfsBezeichnungDialog", [&](Session& s) {
        // An entry there in another case is not added again, but selected.
        s.click(P::kAdd);
        // The entry typed is " shelf " with blanks around it, yet it matches "Shelf": blanks at
        // the ends and case do not count. The first match is row 0, the current description, and
        // that is the row selected.
        EXPECT_EQ(std::vector<int>{0}, s.selectedRows(P::kList));
        EXPECT_EQ(std::string::npos, ReadFileBytes(file).find("shelf\r\n"));
        // A new one is appended; the file is written anew, without its comment.
        s.click(P::kAdd);
        EXPECT_EQ("Plinth board|Custom description", rows(s)[3]);
        EXPECT_EQ("Shelf\r\nTop\r\nPlinth board\r\n", ReadFileBytes(file));
        // A built-in description is not removed.
        s.select(P::kList, "Adj. shelf");
        // The question is still asked for a built-in description and is answered with yes by the
        // queue below. The file must be unchanged nevertheless.
        s.click(P::kDelete);
        EXPECT_EQ("Shelf\r\nTop\r\nPlinth board\r\n", ReadFileBytes(file));
        s.select(P::kList, "Top");
        s.click(P::kDelete);
        EXPECT_EQ("Shelf\r\nPlinth board\r\n", ReadFileBytes(file));
        s.select(P::kList, "Adj. shelf");
        s.ok();
    });
    driver().expect("RowEditDialog", [](Session& s) { s.set(11, TXString(" shelf ")).ok(); });
    driver().expect("RowEditDialog", [](Session& s) { s.set(11, TXString("Plinth board")).ok(); });
    driver().expectAlert(1, "Do you want to remove entry \"Adj. shelf\" ?");
    driver().expectAlert(1, "Do you want to remove entry \"Top\" ?");
    driver().expect("StuecklisteZuweisenHilfsBezeichnungDialog", [&](Session& s) {
        EXPECT_EQ("Adj. shelf|Current description", rows(s)[0]);
        s.select(P::kList, 0);
        s.ok();
    });
    // Removes the picker's own preference file, so that finding it after the run proves it was
    // written by this run.
    std::filesystem::remove(DialogsDir() / "StuecklisteZuweisenHilfsBezeichnungDialog.txt");
    // The assignment dialog is cancelled, so the command gives false. The pickers had been closed
    // with OK before that, and their changes to files do not depend on it.
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    // The picker keeps its size and list layout, written on OK.
    EXPECT_NE(std::string::npos, PreferenceFile("StuecklisteZuweisenHilfsBezeichnungDialog.txt").find("ListNumColumns:2\r\n"));
}

// Each unit group of the user's own is a file in the CustomComponents folder, and the picker adds
// and deletes these files. The run starts with Bench, adds Seat, deletes Bench and chooses Seat,
// which then has to reach the part's record.
TEST_F(CuttingListAssignmentTest, UnitGroupPickerAddsDeletesAndChoosesTheUsersKinds)
{
    using P = StuecklisteZuweisenHilfsBaugruppeDialog;
    namespace fs = std::filesystem;
    const fs::path folder = userDir() / "lw" / "LW Resources" / "Settings" / "CustomComponents";
    fs::create_directories(folder);
    // The file is empty: its name alone makes the kind.
    WriteFileBytes(folder / "Bench.txt", "");
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        // The popup is disabled while kinds are assigned automatically, so this has to be switched
        // off before an entry can be chosen.
        s.check(D::kAutoPartKind, 0);
        s.select(D::kPartKind, "Bench");
        s.click(D::kPartKindPicker);
        EXPECT_EQ("Seat", s.text(D::kPartKind).bytes()) << "the new kind is in the popup and chosen";
        s.ok();
    });
    driver().expect("StuecklisteZuweisenHilfsBaugruppeDialog", [&](Session& s) {
        const auto& rows = s.control(P::kList)->rows;
        ASSERT_GE(rows.size(), 3u);
        // Bench appears twice, first as the current unit group and then as one of the user's own.
        // Deleting row 1 further down therefore means the custom entry, as the text of its
        // question confirms.
        EXPECT_EQ("Bench", rows[0].cells[0].text.bytes());
        EXPECT_EQ("Current unit group", rows[0].cells[1].text.bytes());
        EXPECT_EQ("Custom unit group", rows[1].cells[1].text.bytes());
        // Delete without a row does nothing; a built-in row's kind has no file to delete.
        s.click(P::kDelete);
        s.select(P::kList, "Adj. shelf");
        s.click(P::kDelete);
        s.click(P::kAdd);
        EXPECT_TRUE(fs::exists(folder / "Seat.txt"));
        // The picker selects the group it has just added. Its place in the list is not assumed;
        // the selected index is used to look up the row.
        const std::vector<int> chosen = s.selectedRows(P::kList);
        ASSERT_EQ(1u, chosen.size());
        EXPECT_EQ("Seat", s.control(P::kList)->rows[size_t(chosen[0])].cells[0].text.bytes());
        s.select(P::kList, 1);
        s.click(P::kDelete);
        EXPECT_FALSE(fs::exists(folder / "Bench.txt"));
        s.select(P::kList, "Seat");
        s.ok();
    });
    // These three come up in the order of the clicks: the question for the built-in group, the
    // dialog that names the new one, the question for Bench. Both questions are answered with yes,
    // so the built-in group stays for lack of a file and not because of the answer.
    driver().expectAlert(1, "Do you really want to delete the custom unit group 'Adj. shelf'?");
    driver().expect("CreateCustomUnitGroupDialog", [](Session& s) { s.set(5, TXString("Seat")).ok(); });
    driver().expectAlert(1, "Do you really want to delete the custom unit group 'Bench'?");
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(part, record));
    EXPECT_EQ(-99, record.GetPartType());
    EXPECT_EQ("Seat", record.GetCustomKindName().bytes());
}

// A part of a kind of the user's own that the popup lists already opens on that entry, listed once.
TEST_F(CuttingListAssignmentTest, AnOwnKindThePopupListsOpensOnItsOneEntry)
{
    namespace fs = std::filesystem;
    const fs::path folder = userDir() / "lw" / "LW Resources" / "Settings" / "CustomComponents";
    fs::create_directories(folder);
    WriteFileBytes(folder / "Bench.txt", "");
    WriteFileBytes(folder / "Seat.txt", "");
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    // Counts the popup entries with exactly this text, so that a kind listed twice shows up as 2.
    const auto entries = [](Session& s, const char* text) {
        int n = 0;
        for (const auto& e : s.control(D::kPartKind)->entries)
            n += e.text.bytes() == text ? 1 : 0;
        return n;
    };
    size_t listed = 0;
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        // Remembers the popup's length while the part has no kind of its own yet. The same length
        // on reopening shows that no entry was added for the stored kind, unlike for a kind the
        // popup does not know.
        listed = s.control(D::kPartKind)->entries.size();
        s.check(D::kAutoPartKind, 0);
        s.select(D::kPartKind, "Seat");
        s.ok();
    });
    ASSERT_TRUE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(part, record));
    ASSERT_EQ("Seat", record.GetCustomKindName().bytes());
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        EXPECT_EQ("Seat", s.text(D::kPartKind).bytes());
        EXPECT_EQ(listed, s.control(D::kPartKind)->entries.size()) << "nothing added";
        EXPECT_EQ(1, entries(s, "Seat"));
        EXPECT_EQ(1, entries(s, "Bench"));
        s.cancel();
    });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
}

// Uses the fixture with a catalogue, because the results come from looking up articles:
// thicknesses for edges, and article and description for the board. What the pages hold at the end
// is then compared with the stored record.
TEST_F(CuttingListAssignmentCatalogueTest, FinishPageEdgesTakeTheirThicknessFromTheCatalogue)
{
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.tab(D::kTabControl, 1);
        // A known article brings its thickness, so 0 becomes 2. Clearing the article resets the
        // thickness from 2 to 0. An article the catalogue lacks leaves the typed 1.5 alone.
        const struct {
            const char* name;
            const char* article;
            double before, after;
        } cases[] = {
            {"an edge banding of 2", "EB-W2", 0, 2},
            {"cleared", "", 2, 0},
            {"an article the catalogue lacks", "XX-9", 1.5, 1.5},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The thickness is set before the article, since setting the article triggers the
            // lookup that may replace it. In the other order the typed value would win and the
            // lookup would not be seen.
            s.set(D::kEdge1Thickness, c.before);
            s.set(D::kEdge1, TXString(c.article));
            EXPECT_EQ(c.after, Number(s, D::kEdge1Thickness));
        }
        // The board from the chooser; its description follows.
        s.tab(D::kTabControl, 0);
        s.click(D::kArticleChooser);
        EXPECT_EQ("EI-19", s.text(D::kArticle).bytes());
        EXPECT_EQ("Oak veneered 19 mm", s.text(D::kDescription).bytes());
        s.tab(D::kTabControl, 1);
        s.set(D::kEdge2, TXString("EB-EI"));
        s.set(D::kInnerCovering, TXString("HPL-W"));
        s.set(D::kFinish1, TXString("Oil"));
        s.ok();
    });
    // The chooser's list is narrowed by the search text, and a double click on the first remaining
    // row chooses it and closes the dialog without a separate OK.
    driver().expect("PlattenAuswahlDialog", [](Session& s) {
        s.set(12, "Oak veneered 19");
        s.doubleClick(11, 0);
    });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    CuttingListInfo record;
    ASSERT_TRUE(Record(part, record));
    EXPECT_EQ("EI-19", record.GetArticleNo().bytes());
    // The last case of the loop is still on the page when OK is given, so the unknown article and
    // its typed 1.5 are what the first edge is stored with. The second edge's thickness of 1 was
    // never typed; it came from the catalogue.
    EXPECT_EQ("XX-9", record.GetEdge(1).bytes());
    EXPECT_EQ(1.5, record.GetEdgeThickness(1));
    EXPECT_EQ("EB-EI", record.GetEdge(2).bytes());
    EXPECT_EQ(1, record.GetEdgeThickness(2));
    EXPECT_EQ("HPL-W", record.GetCovering1().bytes());
    EXPECT_EQ("Oil", record.GetLaminate(1).bytes());
}

// Follows an object's fittings from the record to the page and back: shown, one deleted, written
// by OK, and then kept or rewritten by "Apply to All". The steps share one part, which goes from
// three fittings to two and finally to one.
TEST_F(CuttingListAssignmentCatalogueTest, FittingsPageListsDeletesAndWritesBackTheObjectsFittings)
{
    const MCObjectHandle part = Rectangle(0, 0, 600, 400);
    CuttingListInfo own;
    CNCInfo nc;
    WriteCuttingListInfo(CADObject(part), own, nc);
    FittingList fittings;
    const struct {
        const char* article;
        const char* description;
        int16_t quantity;
    } rows[] = {{"HG-128", "Bar handle", 2}, {"SL-500", "Runner pair", 1}, {"UNKNOWN-1", "No table has it", 4}};
    for (const auto& r : rows) {
        FittingRecord f;
        f.SetArticleId(r.article);
        f.SetDescription(r.description);
        f.SetQuantity(r.quantity);
        fittings.Add(f);
    }
    WriteAssignedFittings(part, fittings);
    // Written alone, the fittings leave the object's other records where they are.
    const auto count = [&](uint32_t tag) {
        int n = 0;
        const CADObject owner(part);
        for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
             d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag))
            n += ReadRecordTag(d) == tag ? 1 : 0;
        return n;
    };
    EXPECT_EQ(3, count(FittingRecord::kTag));
    EXPECT_EQ(1, count(CuttingListInfo::kTag));
    Select({part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.tab(D::kTabControl, 2);
        const auto& list = s.control(D::kFittingsList)->rows;
        ASSERT_EQ(3u, list.size());
        EXPECT_EQ("Runner pair", list[1].cells[1].text.bytes());
        EXPECT_EQ("Nordbeschlag", list[0].cells[2].text.bytes()) << "the catalogue's supplier of the article";
        EXPECT_EQ("", list[2].cells[2].text.bytes()) << "no supplier for an article no table knows";
        EXPECT_EQ("4", list[2].cells[3].text.bytes());
        // The Delete button depends on a selected row, so it is disabled until one is chosen.
        EXPECT_FALSE(s.enabled(D::kDeleteFitting));
        s.select(D::kFittingsList, 1);
        EXPECT_TRUE(s.enabled(D::kDeleteFitting));
        s.click(D::kDeleteFitting);
        EXPECT_EQ(2u, s.control(D::kFittingsList)->rows.size());
        // A double click opens the dialog for editing the fitting, answered by the handler queued
        // below. It is cancelled there, so the list is written back as it stands.
        s.doubleClick(D::kFittingsList, 0);
        s.ok();
    });
    driver().expect("AllgemeinerBeschlaegeDialog", [](Session& s) { s.cancel(); });
    EXPECT_TRUE(AssignCuttingListInfoToSelection());
    EXPECT_EQ(2, count(FittingRecord::kTag));
    EXPECT_EQ(1, count(CuttingListInfo::kTag));
    FittingList back;
    ReadAssignedFittings(part, back);
    ASSERT_EQ(2, back.GetCount());
    // The middle fitting was deleted, so the first and third remain, in their old order. The
    // article that no table knows is kept like the other.
    EXPECT_EQ("HG-128", back.GetAt(0)->GetArticleId().bytes());
    EXPECT_EQ("UNKNOWN-1", back.GetAt(1)->GetArticleId().bytes());

    // "Apply to All" from another object rewrites the part's record and keeps its fittings.
    const MCObjectHandle other = Rectangle(1000, 0, 300, 300);
    // The page shows the first object of the selection, and "Apply to All" carries its record to
    // the others. With the other rectangle in front, its empty fittings list must not replace the
    // part's two.
    Select({other, part});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.set(D::kComment, TXString("applied"));
        s.click(D::kApplyToAll);
        s.cancel();
    });
    // False, as the dialog ended with Cancel. The records were already written by the button,
    // which is why the part is read again below and must show the new comment.
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    CuttingListInfo applied;
    ASSERT_TRUE(Record(part, applied));
    EXPECT_EQ("applied", applied.GetRemark().bytes());
    EXPECT_EQ(2, count(FittingRecord::kTag));

    // "Apply to All" on the part itself writes the Fittings page's list to it, as OK would: a fitting deleted
    // on the page stays deleted after Cancel, with the rest of the applied record.
    Select({part, other});
    driver().expect("StuecklisteZuweisenDialog", [&](Session& s) {
        s.tab(D::kTabControl, 2);
        s.select(D::kFittingsList, 0);
        s.click(D::kDeleteFitting);
        s.set(D::kComment, TXString("applied again"));
        s.click(D::kApplyToAll);
        s.cancel();
    });
    EXPECT_FALSE(AssignCuttingListInfoToSelection());
    ASSERT_TRUE(Record(part, applied));
    EXPECT_EQ("applied again", applied.GetRemark().bytes());
    FittingList after;
    ReadAssignedFittings(part, after);
    // Row 0, HG-128, was deleted before the button was clicked, so of the two fittings just the
    // one with the unknown article is left.
    ASSERT_EQ(1, after.GetCount());
    EXPECT_EQ("UNKNOWN-1", after.GetAt(0)->GetArticleId().bytes());
}

}  // namespace
