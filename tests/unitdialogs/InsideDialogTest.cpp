// The interior dialog on a unit and on a document preset: the document-preset switch, the corner
// queries, Cancel leaving the unit as it was and the variant's "Save".

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "TabbedLayout.h"
#include "UiFixture.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/FittingList.h"
#include "model/unit/InteriorModel.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"
#include "unitdialogs/main/CCaseTab.h"
#include "unitdialogs/interior/InsideDialogNew.h"

namespace {

using ui::Session;
using C = CCaseTab;
using D = InsideDialogNew;

// Looks up the C++ object behind the session's window in the permanent handle map and casts it
// without a check. It may be called only inside a callback whose open dialog really is an
// InsideDialogNew; the tests do so while dialog "#11206" is up.
D& Dialog(Session& s) { return *static_cast<D*>(CWnd::FromHandlePermanent(&s.dialog())); }

// Every byte the unit would store of its carcass, interior and fittings.
std::string StoredBytes(CabinetUnit& unit)
{
    // The size is passed explicitly, so zero bytes inside the record are kept and do not end the
    // string. The result is a copy: it can be taken before a dialog runs and compared afterwards.
    std::string bytes(reinterpret_cast<const char*>(unit.GetCarcassRecord()), CarcassRecord::kSize);
    bytes.append(reinterpret_cast<const char*>(unit.GetInteriorModel()->GetRecord()), InteriorRecord::kSize);
    // The fittings follow in list order, so a record added, removed, moved or altered changes the
    // string even when carcass and interior stay the same. A unit without fittings contributes
    // nothing here.
    FittingList& list = unit.GetFittings()->GetList();
    for (int16_t i = 0; i < list.GetCount(); ++i)
        bytes.append(reinterpret_cast<const char*>(list.GetAt(i)), FittingRecord::kRecordSize);
    return bytes;
}

// Gives each test fresh singletons, program folders that point at the source tree's data folder
// and one named preset, "Thick". A test that needs a different start, such as no preset folder,
// changes the files itself before it opens a dialog.
class InsideDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The path's string ends in "data", so the slash is added by hand. The folder is in place
        // before the registry and the program folders are rebuilt below.
        env().programFolder = (SourceDir() / "data").string() + "/";
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        // Written after the program folders are set up, because Favorites() resolves through them.
        // The lines are a good number (25 for the front distance), a key that no test here checks,
        // and a word where the back distance needs a number. The last one exercises the fallback
        // to the page's own value.
        WriteFileBytes(Favorites() / "Case" / "Thick.txt", "ObenAbstandVorne:25\r\nKeinSchluessel:7\r\nObenAbstandHinten:zwei\r\n");
    }
    void TearDown() override
    {
        // The folders are released first, then the singletons are destroyed, and the base fixture
        // goes last, the reverse of the order in SetUp.
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    // Converts the program's path form to one std::filesystem can use. Named presets lie in its
    // "Case" subfolder as "<name>.txt", while the default favorite is the file "Case.txt" beside
    // that folder.
    static std::filesystem::path Favorites() { return NativePath::ToNative(GetFavoritesFilePath(TXString())); }
    // Fills a fresh preference record with just the interior switch and preset name and puts it
    // into the document. Call it before the dialog opens, since the dialog's starting state is
    // what the tests read. With the switch off the name is still stored, which lets a test show
    // that the switch decides and not the name.
    static void DocumentInterior(bool on, const char* name)
    {
        DocumentPrefData prefs;
        prefs.SetSwitch(DocumentPrefData::kInterior, on);
        prefs.SetName(DocumentPrefData::kInterior, name);
        prefs.CreateInDocument();
    }
};

// Runs two dialogs: the first on an ordinary unit to learn the page's own back distance, the
// second on a unit that follows the document. The second must show 25 from the preset for the
// front, but the ordinary text for the back, where the preset holds "zwei".
TEST_F(InsideDialogTest, DocumentPresetLocksThePopupOnItsNameAndUncheckingKeepsTheValues)
{
    DocumentInterior(true, "Thick");
    CabinetUnit unit(false);
    unit.SetInteriorUsesDocumentDefaults(true);
    // Read before any dialog, so that the last check can show that the 25 loaded into the page
    // never reached the unit after Cancel.
    const double front = unit.GetTopDistanceFront();
    std::string back;
    {
        // The page's value of the back distance, without a document preset.
        CabinetUnit plain(false);
        // The callback is registered first because the run below is modal: it executes while
        // RunInsideDialog is still on the stack. It fills the captured string, which therefore has
        // its value only once that call has returned.
        driver().expect("#11206", [&](Session& s) {
            back = s.text(C::kTopBack).bytes();
            s.cancel();
        });
        RunInsideDialog(plain, nullptr);
    }
    driver().expect("#11206", [&](Session& s) {
        EXPECT_EQ("Case...", s.title().bytes());
        EXPECT_EQ(1, s.checked(D::kUseDocumentPreset));
        EXPECT_FALSE(s.enabled(D::kPresetPopup));
        EXPECT_FALSE(s.enabled(D::kPresetSave));
        EXPECT_EQ("Thick", s.text(D::kPresetPopup).bytes());
        EXPECT_EQ("25", s.text(C::kTopFront).bytes()) << "the document preset file's value";
        EXPECT_EQ(back, s.text(C::kTopBack).bytes()) << "a bad number keeps the page's value";
        // Unchecking hands the choice of preset back to the user, so popup and save button become
        // usable. It does not reload anything: the front distance still reads 25 and not the
        // unit's own value.
        s.check(D::kUseDocumentPreset, 0);
        EXPECT_TRUE(s.enabled(D::kPresetPopup));
        EXPECT_TRUE(s.enabled(D::kPresetSave));
        EXPECT_EQ("25", s.text(C::kTopFront).bytes()) << "values stay as loaded";
        s.cancel();
    });
    // False is the answer for Cancel. The box was unchecked in the dialog, yet the unit must still
    // follow the document, so the switch too is stored only by OK.
    EXPECT_FALSE(RunInsideDialog(unit, nullptr));
    EXPECT_TRUE(unit.InteriorUsesDocumentDefaults());
    EXPECT_EQ(front, unit.GetTopDistanceFront());
}

// With the document's switch off, a unit that follows the document has no preset to load, although
// the name "Thick" is stored. The popup is locked on its first entry and the values are left
// alone, whether the box was checked at opening or is checked by hand.
TEST_F(InsideDialogTest, DocumentSwitchOffShowsTheFirstEntryAndCheckingChangesNoValue)
{
    DocumentInterior(false, "Thick");
    // The first pass opens with the box already checked; the second opens unchecked and checks it
    // in the dialog. Both must end in the same state.
    for (const bool following : {true, false}) {
        CabinetUnit unit(false);
        unit.SetInteriorUsesDocumentDefaults(following);
        driver().expect("#11206", [&](Session& s) {
            // Taken before the box is touched, so the later comparison in the second pass spans
            // the click.
            const std::string shown = s.text(C::kTopFront).bytes();
            if (!following)
                s.check(D::kUseDocumentPreset, 1);
            EXPECT_FALSE(s.enabled(D::kPresetPopup)) << following;
            // The expected text comes from entry 0 of the popup itself, so the check does not
            // depend on how that entry is worded.
            EXPECT_EQ(Dialog(s).GetComboTextString(D::kPresetPopup, 0).bytes(), s.text(D::kPresetPopup).bytes());
            EXPECT_EQ(shown, s.text(C::kTopFront).bytes()) << following;
            s.ok();
        });
        EXPECT_TRUE(RunInsideDialog(unit, nullptr));
        // In the second pass the unit started with the switch off, so true here can come only from
        // OK storing the box.
        EXPECT_TRUE(unit.InteriorUsesDocumentDefaults()) << "OK stores the switch";
    }
}

// GetCornerJointKind answers with what the page holds now, GetInitialCornerKind with what the unit
// held when the dialog opened. The two must differ once a button has changed the joints.
TEST_F(InsideDialogTest, CornerQueriesAnswerThePageAndTheOpeningKinds)
{
    // Without the preset folder the popup holds only its fixed entries, and no alert comes.
    std::filesystem::remove_all(Favorites() / "Case");
    CabinetUnit unit(false);
    // Two different kinds on opposite corners, set before the dialog opens, so that an answer for
    // the wrong corner would show up.
    unit.SetCornerKindTopLeft('S');
    unit.SetCornerKindBottomRight('G');
    driver().expect("#11206", [&](Session& s) {
        D& d = Dialog(s);
        for (int i = 0; i < d.GetComboCount(D::kPresetPopup); ++i)
            EXPECT_NE("Thick", d.GetComboTextString(D::kPresetPopup, i).bytes());
        // Sets all corners on the page to 'B' without touching the remembered opening kinds, which
        // is what pulls the two queries apart below.
        s.click(C::kAllB);
        // Each row is a corner letter, its kind now and its kind at opening. Top left 'l' gives
        // 'B' now and 'S' at opening; bottom right 'R' gives 'B' and 'G'. The letters 'x', 'G' and
        // '0' name no corner, and both queries answer 'G' for them, even though the page is all
        // 'B' by then.
        for (auto [letter, now, opened] : std::vector<std::tuple<char, char, char>>{
                 {'l', 'B', 'S'}, {'R', 'B', 'G'}, {'x', 'G', 'G'}, {'G', 'G', 'G'}, {'0', 'G', 'G'}}) {
            EXPECT_EQ(now, d.GetCornerJointKind(letter)) << letter;
            EXPECT_EQ(opened, d.GetInitialCornerKind(letter)) << letter;
        }
        s.cancel();
    });
    RunInsideDialog(unit, nullptr);
}

// Applies the same edits twice to one unit, first with Cancel and then with OK. The second run
// proves that the edits do reach the unit when accepted, so the unchanged bytes after Cancel mean
// something.
TEST_F(InsideDialogTest, CancelLeavesTheStoredRecordsByteForByteAndOkStores)
{
    CabinetUnit unit(false);
    const std::string before = StoredBytes(unit);
    // Changes a distance and all corner joints on the page the dialog opens with, then visits the
    // others.
    auto edit = [](Session& s) {
        s.set(C::kTopFront, "28");
        s.click(C::kAllB);
        // Opening the remaining pages, 1 to kPageCount - 1, would expose one that writes into the
        // unit merely by being shown; after Cancel such a write would show up in the byte
        // comparison.
        for (int tab = 1; tab < D::kPageCount; ++tab)
            s.tab(D::kTabs, tab);
    };
    driver().expect("#11206", [&](Session& s) {
        edit(s);
        s.cancel();
    });
    EXPECT_FALSE(RunInsideDialogKeepingFittings(unit, nullptr));
    // Compares the whole records and not just the two edited values, so a side effect on an
    // unrelated field or on the fittings fails as well.
    EXPECT_EQ(before, StoredBytes(unit));

    driver().expect("#11206", [&](Session& s) {
        edit(s);
        s.ok();
    });
    EXPECT_TRUE(RunInsideDialogKeepingFittings(unit, nullptr));
    EXPECT_EQ(28.0, unit.GetTopDistanceFront());
    EXPECT_EQ('B', unit.GetCornerKindTopLeft());
}

TEST_F(InsideDialogTest, TheManualButtonOpensTheManualOnce)
{
    CabinetUnit unit(false);
    // Starts the count from nothing, so requests recorded before the dialog opens can't be taken
    // for the button's.
    env().shellRequests.clear();
    driver().expect("#11206", [&](Session& s) {
        s.click(D::kManualButton);
        s.cancel();
    });
    EXPECT_FALSE(RunInsideDialogKeepingFittings(unit, nullptr));
    int manuals = 0;
    // Each request that names the manual adds 1 and others add 0. A button that opened it twice
    // would give 2 and fail, while unrelated requests do no harm.
    for (const std::string& request : env().shellRequests)
        manuals += request.find("Manual.pdf") != std::string::npos;
    EXPECT_EQ(manuals, 1) << ::testing::PrintToString(env().shellRequests);
}

// The variant edits a preset file instead of a unit. Its OK button reads "Save", the controls for
// choosing or following a preset are hidden or disabled, and the values come from the named file,
// hence 25 at the start.
TEST_F(InsideDialogTest, DocumentVariantSavesThePresetFileAndLeavesTheUnit)
{
    driver().expect("#11206", [&](Session& s) {
        EXPECT_EQ("Save", s.text(ui::IDOK).bytes());
        EXPECT_FALSE(s.visible(D::kPresetSave));
        EXPECT_FALSE(s.visible(D::kUseDocumentPreset));
        EXPECT_FALSE(s.enabled(D::kPresetPopup));
        EXPECT_EQ("Thick", s.text(D::kPresetPopup).bytes());
        EXPECT_EQ("25", s.text(C::kTopFront).bytes());
        s.set(C::kTopFront, "22");
        s.ok();
    });
    // True stands for OK, and the file has been written by the time the call returns. The check
    // searches for one key because the file may hold other keys of the pages as well.
    EXPECT_TRUE(RunInsideDocPrefDialog("Thick"));
    EXPECT_NE(std::string::npos, ReadFileBytes(Favorites() / "Case" / "Thick.txt").find("ObenAbstandVorne:22"));

    // Cancel writes nothing.
    const std::string saved = ReadFileBytes(Favorites() / "Case" / "Thick.txt");
    // This run starts from the file just saved. A different number, 30, is typed, so a write on
    // Cancel could not go unnoticed in the comparison of the whole file.
    driver().expect("#11206", [&](Session& s) {
        s.set(C::kTopFront, "30");
        s.cancel();
    });
    EXPECT_FALSE(RunInsideDocPrefDialog("Thick"));
    EXPECT_EQ(saved, ReadFileBytes(Favorites() / "Case" / "Thick.txt"));

    // The last part hands a real unit to the variant and accepts at once. The values must go into
    // the preset file while the unit keeps its bytes.
    CabinetUnit unit(false);
    const std::string before = StoredBytes(unit);
    driver().expect("#11206", [&](Session& s) { s.ok(); });
    // Built directly, because RunInsideDocPrefDialog as used above takes just a name and this case
    // also passes a unit. "Default Favorite" is not saved under its own name: the text ends up in
    // "Case.txt" beside the "Case" folder.
    InsideDialogDocPref variant(GetInstalledHost(), nullptr, "Default Favorite", nullptr, &unit);
    EXPECT_EQ(ui::IDOK, variant.DoModal());
    EXPECT_EQ(before, StoredBytes(unit));
    // Only the presence of the key is checked, since the value is whatever the page showed when it
    // was accepted.
    EXPECT_NE(std::string::npos, ReadFileBytes(Favorites() / "Case.txt").find("ObenAbstandVorne:"));
}

// Every page as a user sees it on a unit of 600 x 720 x 560 whose carcass differs from a new one's: a top
// board of 22 set back 28 at the front, sides of 16 and every corner butted.
TEST_F(InsideDialogTest, EachPageLooksAsPinnedOnAUnitWithValuesOfItsOwn)
{
    // The setters below differ from a new unit where the expected texts must prove that a value
    // came from this unit. What is not set keeps its default, such as 19 for the right side and
    // the bottom board.
    CabinetUnit unit(false);
    unit.SetWidth(600);
    // Appears on the drilling page as the side height: with 'B' corners the sides stand between
    // the boards, so 720 less the top's 22 and the bottom's 19 gives 679.
    unit.SetHeight(720);
    unit.SetDepth(560);
    unit.SetTopDistanceFront(28);
    // Shown as "22" on the case page. The connector page also holds half of it, 11, in the hidden
    // distance fields of the two top corners, which belong to a different joint.
    unit.SetTopBoardThickness(22);
    // The left corners' visible connector distances are half of this, 8. The right side keeps 19,
    // so its corners show 9.5.
    unit.SetLeftSideThickness(16);
    // Checks the 'B' button on the case page and decides which of a corner's overlapping distance
    // fields and copy buttons is visible on the connector page.
    unit.SetAllCornerKinds('B');
    // Each string is the complete expected listing of one page, a line per item: id, kind, left,
    // top, right, bottom, then text in quotes, [x] if checked, and disabled or hidden where it
    // applies. The comparison is exact, so moving, adding or relabelling a control means updating
    // its line here.
    const struct {
        int page;
        const char* items;
    } pages[] = {
        {D::kCasePage, R"(8206 group 9,128,405,445 "Front view"
10323 group 420,128,754,445 "Side view"
10324 button 114,84,135,99
6585 button 171,84,192,99 [x]
8713 button 228,84,249,99
8194 button 286,84,307,99
8648 button 502,86,518,99 disabled hidden
8655 button 627,86,651,99 [x] disabled hidden
10332 button 542,86,566,99 disabled hidden
10331 button 592,86,616,99 [x] disabled hidden
10374 edit 56,162,116,182 "16"
10377 edit 297,162,357,182 "19"
10371 edit 297,218,357,238 "22"
10373 edit 297,348,357,368 "19"
10559 edit 440,162,500,182 "28"
10561 edit 440,193,500,213 "0" hidden
10548 edit 440,323,500,343 "0" hidden
10546 edit 440,353,500,373 "0"
10558 edit 675,162,735,182 "0"
10545 edit 675,353,735,373 "0"
9963 edit 56,276,116,296 "0"
10866 edit 56,317,116,337 "0"
9964 edit 297,276,357,296 "0"
10867 edit 297,317,357,337 "0"
9876 button 38,161,53,184
9887 button 360,161,375,184
9895 button 360,216,375,239
9853 button 360,346,375,369
9877 static 20,188,116,201 disabled
9890 static 297,188,396,201 disabled
9896 static 297,245,396,258 disabled
9855 static 297,375,396,388 disabled
10494 static 66,401,368,435 "The lower corners can't be changed, because the unit sides are designed flush with the floor" hidden
10325 picture 104,41,136,77
6586 picture 160,41,192,77
8715 picture 218,41,250,77
7060 static 0,0,9,11 hidden
6370 picture 160,235,250,354 hidden
10306 picture 160,224,250,235 hidden
10319 picture 160,352,250,363 hidden
10300 picture 150,235,160,354 hidden
10308 picture 250,235,260,354 hidden
10301 picture 150,224,160,235 hidden
10304 picture 150,352,160,363 hidden
10309 picture 250,224,260,235 hidden
10312 picture 250,352,260,363 hidden
10302 picture 139,224,161,235 hidden
10305 picture 139,352,161,363 hidden
10310 picture 250,224,272,235 hidden
10313 picture 251,352,273,363 hidden
8179 picture 120,236,150,286 hidden
8180 picture 261,236,291,286 hidden
8181 picture 120,325,150,353 hidden
8182 picture 261,325,291,353 hidden
8184 picture 274,224,292,235 hidden
8185 picture 276,353,294,364 hidden
8186 picture 118,172,158,222 hidden
8191 picture 250,172,292,200 hidden
8195 picture 274,41,324,85 hidden
9565 picture 20,166,34,177 hidden
9566 picture 378,166,392,177 hidden
9558 picture 378,223,392,234 hidden
9556 picture 378,353,392,364 hidden
8647 picture 466,24,558,76 hidden
8653 picture 594,28,686,77 hidden
10328 picture 532,26,564,80 hidden
10326 picture 584,26,616,80 hidden
10317 picture 532,198,644,268 hidden
10318 picture 532,268,644,338 hidden
6562 picture 532,207,644,269 hidden
6563 picture 532,266,644,328 hidden
10315 picture 541,206,637,217 hidden
10316 picture 541,317,637,328 hidden
10733 picture 532,198,565,211 hidden
10734 picture 614,198,646,211 hidden
6564 picture 532,207,565,220 hidden
6565 picture 614,207,646,220 hidden
6560 picture 539,198,635,209 hidden
6561 picture 539,327,635,338 hidden
8187 picture 506,172,670,196 hidden
8188 picture 506,341,670,365 hidden
8189 picture 506,198,532,208 hidden
8190 picture 506,329,532,339 hidden
)"},
        {D::kStretcherPage, R"(10579 edit 100,36,160,56 "0" disabled
10598 edit 100,36,160,56 "19" hidden
10581 edit 100,104,160,124 "0" disabled
10583 edit 100,133,160,153 "0" disabled
10590 edit 100,162,160,182 "19" disabled
10596 edit 100,162,160,182 "0" hidden
10585 edit 100,252,160,272 "0" disabled
10564 edit 339,36,399,56 "0" disabled
10594 edit 339,36,399,56 "19" hidden
10566 edit 339,104,399,124 "0" disabled
10568 edit 339,133,399,153 "0" disabled
10576 edit 339,162,399,182 "19" disabled
10592 edit 339,162,399,182 "0" hidden
10570 edit 339,252,399,272 "0" disabled
10684 picture 201,146,233,177 hidden
10683 picture 267,146,299,177 hidden
10261 static 339,232,455,245 "Add length:"
10260 static 48,232,160,245 "Add length:"
9579 picture 64,167,78,178 hidden
9572 picture 423,167,437,178 hidden
9587 picture 63,39,77,50 hidden
9586 picture 423,41,437,52 hidden
10685 picture 168,46,332,238 hidden
10450 static 0,0,9,11 hidden
10591 static 24,188,160,201 disabled
10589 button 82,161,97,184 disabled
10577 static 339,188,563,201 disabled
10575 button 402,161,417,184 disabled
10599 static 18,63,160,76 disabled hidden
10597 button 82,34,97,57 hidden
10595 static 339,63,545,76 disabled hidden
10593 button 402,36,417,59 hidden
)"},
        {D::kFaceFramePage, R"(100 group 10,13,758,435
8293 button 30,11,124,27 "Face frame"
8331 button 114,84,135,99 [x] disabled
8312 button 171,84,192,99 disabled
8309 button 228,84,249,99 disabled
8307 button 286,84,307,99 disabled
8330 picture 104,41,136,77 disabled
8311 picture 160,41,192,77 disabled
8308 picture 218,41,250,77 disabled
8306 picture 274,41,324,85 disabled
8281 edit 106,140,166,160 "60" disabled
8282 edit 230,140,290,160 "60" disabled
8285 edit 28,195,88,215 "60" disabled
8279 edit 28,332,88,352 "60" disabled
8278 edit 294,180,354,200 "0" disabled
8275 edit 294,348,354,368 "0" disabled
8277 edit 242,395,302,415 "0" disabled
8276 edit 87,395,147,415 "0" disabled
8334 edit 424,193,484,213 "0" disabled
8333 edit 507,193,567,213 "0" disabled hidden
8295 edit 574,140,634,160 "19" disabled
8296 static 574,122,680,135 disabled
8294 button 555,138,570,161 disabled
8322 picture 598,162,740,393 hidden
8332 picture 394,216,536,359 hidden
8323 picture 127,358,262,390 hidden
7998 static 0,0,10,11 hidden
8319 picture 143,188,243,216 disabled hidden
8321 picture 143,332,243,360 disabled hidden
8318 picture 116,216,144,331 disabled hidden
8320 picture 245,216,273,331 disabled hidden
8297 picture 116,188,144,216 hidden
8299 picture 245,188,273,216 hidden
8298 picture 116,332,144,360 hidden
8300 picture 245,332,273,360 hidden
8301 picture 116,166,143,189 hidden
8304 picture 245,166,272,189 hidden
8302 picture 90,190,117,218 hidden
8303 picture 92,332,114,360 hidden
8316 picture 110,377,124,392 hidden
8317 picture 264,377,279,392 hidden
8314 picture 276,184,291,199 hidden
8315 picture 276,351,291,366 hidden
)"},
        {D::kDrillingPage, R"(9472 edit 36,52,96,72 "0" disabled
9491 edit 36,76,96,96 "9.5" disabled
10199 edit 36,104,96,124 "32" disabled
9478 edit 36,309,96,329 "9.5" disabled hidden
9480 edit 36,341,96,361 "9.5" disabled hidden
9487 edit 36,341,96,361 "0" hidden
9490 edit 36,369,96,389 "0" hidden
9482 edit 312,106,372,126 hidden
9481 edit 303,42,363,62 "0"
9476 edit 512,289,572,309 "5" disabled
9473 edit 441,344,501,364 "12" disabled
9418 button 303,167,444,240 "Centered" disabled
9483 button 282,55,298,71 disabled
9484 button 282,32,298,47 [x] disabled
6591 static 0,0,9,11 hidden
6592 picture 104,38,276,93 hidden
6588 picture 104,94,266,308 hidden
6587 picture 104,309,266,381 hidden
6589 picture 462,84,478,160 hidden
6382 picture 16,55,30,66 hidden
6379 picture 16,81,30,92 hidden
6376 picture 370,46,384,57 hidden
6374 picture 278,309,292,320 hidden
6380 picture 278,336,292,347 hidden
6375 picture 16,312,30,323 hidden
9412 picture 122,83,148,320 hidden
9599 picture 180,83,206,320 hidden
10104 picture 238,83,264,320 hidden
9413 picture 122,320,148,361 hidden
9598 picture 180,320,206,361 hidden
10105 picture 238,320,264,361 hidden
7069 static 112,392,322,405 "Side depth: 560"
7068 static 112,413,322,426 "Side height: 679"
7070 static 112,432,322,445 "Plinth height: 0" hidden
7200 static 52,254,64,267 "0" hidden
)"},
        {D::kConnectorPage, R"(6567 static 0,0,7,7 hidden
7918 picture 20,20,110,110 hidden
7919 picture 50,60,80,70
7920 picture 30,50,41,78
9321 picture 115,30,125,40 hidden
9322 picture 127,29,137,39 hidden
9319 picture 139,30,149,40 hidden
9317 picture 151,30,161,40 hidden
6859 button 20,130,46,154
10877 static 52,130,312,166 "No fitting assigned"
9466 edit 170,80,230,100 "8"
9457 edit 170,80,230,100 "11" hidden
9456 edit 170,80,230,100 "0" hidden
7321 button 235,78,259,102
7322 button 235,78,259,102 hidden
7914 picture 20,250,110,340 hidden
7915 picture 50,290,80,300
7916 picture 30,280,41,308
9310 picture 115,260,125,270 hidden
9311 picture 127,259,137,269 hidden
9308 picture 139,260,149,270 hidden
9306 picture 151,260,161,270 hidden
6857 button 20,360,46,384
10875 static 52,360,312,396 "No fitting assigned"
9464 edit 170,310,230,330 "8"
9455 edit 170,310,230,330 "9.5" hidden
9454 edit 170,310,230,330 "0" hidden
7324 button 235,308,259,332
7325 button 235,308,259,332 hidden
7925 picture 350,20,440,110 hidden
7926 picture 380,60,410,70
7927 picture 360,50,371,78
9349 picture 445,30,455,40 hidden
9351 picture 457,30,467,40 hidden
9347 picture 469,30,479,40 hidden
9344 picture 481,30,491,40 hidden
6862 button 350,130,376,154
10881 static 382,130,642,166 "No fitting assigned"
9469 edit 500,80,560,100 "9.5"
9462 edit 500,80,560,100 "11" hidden
9460 edit 500,80,560,100 "0" hidden
7334 button 565,78,589,102
7335 button 565,78,589,102 hidden
7921 picture 350,250,440,340 hidden
7922 picture 380,290,410,300
7923 picture 360,280,371,308
9336 picture 445,260,455,270 hidden
9338 picture 457,259,467,269 hidden
9335 picture 469,260,479,270 hidden
9333 picture 481,260,491,270 hidden
6860 button 350,360,376,384
10879 static 382,360,642,396 "No fitting assigned"
9467 edit 500,310,560,330 "9.5"
9459 edit 500,310,560,330 "9.5" hidden
9458 edit 500,310,560,330 "0" hidden
7336 button 565,308,589,332
7337 button 565,308,589,332 hidden
7917 picture 20,200,60,220 hidden
9313 picture 62,200,72,210 hidden
7000 picture 74,200,84,210 hidden
6858 button 90,200,116,224 hidden
10876 static 120,200,240,224 "No fitting assigned" hidden
9465 edit 245,200,295,220 "0" hidden
7320 button 300,200,324,224 hidden
7924 picture 350,200,390,220 hidden
9340 picture 392,200,402,210 hidden
7006 picture 404,200,414,210 hidden
6861 button 420,200,446,224 hidden
10880 static 450,200,570,224 "No fitting assigned" hidden
9468 edit 575,200,625,220 "0" hidden
7333 button 630,200,654,224 hidden
7928 picture 200,170,240,190 hidden
9355 picture 242,170,252,180 hidden
7009 picture 254,170,264,180 hidden
6863 button 270,170,296,194 hidden
10882 static 300,170,420,194 "No fitting assigned" hidden
9470 edit 425,170,475,190 "0" hidden
7330 button 480,170,504,194 hidden
7913 picture 200,420,240,440 hidden
9303 picture 242,420,252,430 hidden
6997 picture 254,420,264,430 hidden
6856 button 270,420,296,444 hidden
10874 static 300,420,420,444 "No fitting assigned" hidden
9463 edit 425,420,475,440 "0" hidden
7339 button 480,420,504,444 hidden
)"},
    };
    driver().expect("#11206", [&](Session& s) {
        // Lists the dialog's own items outside the pages. It is read before anything else happens
        // because the help line is among them and still has to show its opening text.
        EXPECT_EQ(OwnItemLayout(*s.window()), R"(10741 tab 10,45,790,523 entries 5 "Case"
10080 static 14,16,66,28 "Favorite:"
9042 combo 74,14,334,34 "'None'" entries 6 "'None'"
10458 button 342,10,368,34
10871 button 382,15,565,30 "Use document preset"
6576 group 10,533,790,590 "Description"
8998 static 20,551,774,577 "Move your pointing device over the controls to display a short help text."
9041 button 10,599,32,621
1 button 630,599,705,621 "OK"
2 button 715,599,790,621 "Cancel"
)");
        // One pass per page. The trace adds the page number to a failure, since the listings alone
        // do not say which page they came from.
        for (const auto& p : pages) {
            SCOPED_TRACE(p.page);
            // The tab is switched before the listing is read, so the items are compared in the
            // state a user finds after opening that page.
            s.tab(D::kTabs, p.page);
            EXPECT_EQ(PageLayout(*s.control(D::kTabs), size_t(p.page)), p.items);
        }
        s.cancel();
    });
    // The callback cancels, so the return value carries nothing to check; all expectations sit
    // inside the callback.
    RunInsideDialog(unit, nullptr);
}

// Each control and picture of the carcass page shows its own help in the dialog's line as the pointer
// rests on it.
TEST_F(InsideDialogTest, TheCarcassPagesControlsAndPicturesShowTheirHelp)
{
    CabinetUnit unit(false);
    // Pairs a control with the text expected in the help line. A picture repeats the text of the
    // button it illustrates, as kPictureB does for kAllB, and the two pictures at each corner
    // share one text because either toggles the joint.
    const std::pair<int, const char*> cases[] = {
        {C::kAllB, "Click here to design a case with sides between tops"},
        {C::kAllS, "Click here to design a case with tops between sides"},
        {C::kAllG, "Click here to design a case with mitred sides and tops"},
        {C::kFree, "Click here to design a case with free designable corner types"},
        {C::kTopThickness, "Thickness of the top panels"},
        {C::kBottomThickness, "Thickness of the top panels"},
        {C::kLeftThickness, "Thickness of the side panels"},
        {C::kRightThickness, "Thickness of the side panels"},
        {C::kLeftSide, "Click here to switch the left side on or off"},
        {C::kRightSide, "Click here to switch the right side on or off"},
        {C::kTopBoard, "Click here to switch the upper board on or off"},
        {C::kBottomBoard, "Click here to switch the lower board on or off"},
        {C::kTopFront, "Distance from top board to front edge of the case"},
        {C::kTopBack, "Distance from top board to back edge of the case"},
        {C::kTopSetback, "Distance from top board to upper edge of the case"},
        {C::kBottomFront, "Distance from lower board to front edge of the case"},
        {C::kBottomBack, "Distance from lower board to back edge of the case"},
        {C::kBottomSetback, "Distance from lower board to lower edge of the case"},
        {C::kPictureB, "Click here to design a case with sides between tops"},
        {C::kPictureS, "Click here to design a case with tops between sides"},
        {C::kPictureG, "Click here to design a case with mitred sides and tops"},
        {C::kPictureFree, "Click here to design a case with free designable corner types"},
        {C::kCornerTL, "Click here to toggle the corner joint types."},
        {C::kEndTL, "Click here to toggle the corner joint types."},
        {C::kCornerTR, "Click here to toggle the corner joint types."},
        {C::kEndTR, "Click here to toggle the corner joint types."},
        {C::kCornerBL, "Click here to toggle the corner joint types."},
        {C::kEndBL, "Click here to toggle the corner joint types."},
        {C::kCornerBR, "Click here to toggle the corner joint types."},
        {C::kEndBR, "Click here to toggle the corner joint types."},
    };
    driver().expect("#11206", [&](Session& s) {
        // A single dialog serves the whole table. The hover comes first, since the help line shows
        // the text of the item last pointed at, and the control's id is printed with a mismatch to
        // identify the row.
        for (const auto& [control, text] : cases) {
            s.hover(control);
            EXPECT_EQ(std::string(text), s.text(D::kHelpField).bytes()) << control;
        }
        s.cancel();
    });
    RunInsideDialog(unit, nullptr);
}

}  // namespace
