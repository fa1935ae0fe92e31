// The material dialog of a unit on the sample catalogue: the board picture's codes, the catalogue pickers,
// the material page with its thickness questions, the unit-group lists and the dialog's OK and Cancel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "SampleCatalogueFixture.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "model/materials/MultiUnitGroup.h"
#include "materials/CreateCustomUnitGroupDialog.h"
#include "materials/EdgePicture.h"
#include "materials/LabelledValueList.h"
#include "materials/MatMaterialTab.h"
#include "materials/MaterialAuswahlDialog.h"
#include "materials/MaterialDialogLW.h"
#include "model/unit/MaterialManager.h"
#include "materials/MaterialTableRows.h"
#include "materials/UnitGroupsViewAdapter.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontNode.h"
#include "sdk/IHost.h"
#include "sdk/IHostResources.h"

using namespace ui;
using namespace EdgePicture;
namespace fs = std::filesystem;

namespace {

// ---- the picture's codes ----

TEST(EdgePictureCodes, CyclesAndTheCornerRules)
{
    // One click per case, as the code before and the code after it. Three clicks bring an edge
    // back to where it began, 0 to 1, 1 to 2 and 2 to 0, and the differing code -1 enters this
    // ring at 0, so a click on edges that differ gives them one common code.
    struct Cycle {
        int32_t before, after;
    };
    for (const Cycle c : {Cycle{2, 0}, {0, 1}, {1, 2}, {-1, 0}}) {
        int32_t code = c.before;
        CycleEdgeCode(code);
        EXPECT_EQ(c.after, code) << "edge " << c.before;
    }
    // Grain codes run through the same ring as the edge codes but in a function of their own, so
    // this second table is needed: a change to one ring would not show up in the cases of the
    // other.
    for (const Cycle c : {Cycle{0, 1}, {1, 2}, {2, 0}, {-1, 0}}) {
        int32_t code = c.before;
        CycleGrainCode(code);
        EXPECT_EQ(c.after, code) << "grain " << c.before;
    }
    // Corner clicks: two uncovered edges run I, E, mitre, I; two covered ones I, E, mitre; one of each
    // alternates I and E (a mitre gives way on the first click); an edge without banding changes nothing.
    struct Clicks {
        // Here q is the code of the side edge and r that of the end edge beside the corner. The
        // list in after holds the code expected after each click in turn, so its length sets the
        // number of clicks.
        int32_t q, r, start;
        std::vector<int32_t> after;
    };
    for (const Clicks& c : {Clicks{0, 0, 1, {2, 5, 1}}, {1, 1, 3, {4, 5, 3}}, {0, 1, 5, {4, 1, 4}},
                            {1, 0, 5, {3, 2, 3}}, {2, 0, 1, {1}}, {0, 0, 0, {0}}}) {
        // The corner code is carried from click to click and not reset, so the cases check the
        // order of the cycle. After a wrong step the later expectations of that case can fail too,
        // and the first failure is the one to look at.
        int32_t p = c.start;
        for (int32_t expected : c.after) {
            CycleCornerCode(p, c.q, c.r);
            EXPECT_EQ(expected, p) << "q " << c.q << " r " << c.r << " from " << c.start;
        }
    }
    // Adjusting after an edge changed: the dashed form follows the covered edge; one edge without banding
    // leaves I or E of the banded one, both without banding 'P'; a differing corner without the flag; a
    // plain corner takes a form of its two edges only when they are alike.
    struct Adjust {
        // The last argument of the function under test is kept as a column, because it decides
        // cases whose three codes are otherwise equal. A corner -1 between a differing side edge
        // and a covered end edge stays -1 without the flag, while the full table at the end of the
        // file expects 4 with it.
        int32_t p, q, r;
        bool fromDiffering;
        int32_t after;
    };
    for (const Adjust& a : {Adjust{1, 1, 0, true, 3}, {3, 0, 1, true, 1}, {4, 1, 0, true, 2}, {2, 0, 1, true, 4},
                            {5, 2, 0, true, 2}, {5, 0, 2, true, 1}, {5, 2, 2, true, 0}, {0, 2, 2, true, 0},
                            {-1, 0, 0, false, 2}, {-1, 1, 1, false, -1}, {-1, 1, 1, true, -1}, {0, 1, 1, true, 4},
                            {0, 0, 0, true, 2}, {0, 1, 0, true, 0}, {0, 0, 1, true, 0},
                            // A differing corner beside a differing edge: E when the other edge is
                            // uncovered, I when the side edge is; left differing otherwise.
                            {-1, -1, 0, false, 2}, {-1, 0, -1, false, 1}, {-1, -1, 1, false, -1},
                            {-1, 1, -1, false, -1}, {-1, 0, 1, false, -1}, {-1, -1, -1, false, -1}}) {
        int32_t p = a.p;
        AdjustCornerCode(p, a.q, a.r, a.fromDiffering);
        EXPECT_EQ(a.after, p) << a.p << " q " << a.q << " r " << a.r;
    }
}

// The letter does not say whether its edge is covered, so loading takes two steps: the letter
// gives a code, then the adjustment picks the form that fits the two edges. Writing back drops
// that form again: codes 1 and 4 here return as the plain letters 'I' and 'E'.
TEST(EdgePictureCodes, LettersAndGrainRoundTrip)
{
    // A stored 'I' at a corner whose side edge is uncovered and end edge covered comes back as 'I'; an
    // 'E' there takes the dashed form.
    int32_t corner = CornerLetterToCode('I', 0);
    AdjustCornerCode(corner, 0, 1, false);
    EXPECT_EQ(1, corner);
    EXPECT_EQ('I', CornerCodeToLetter(corner));
    corner = CornerLetterToCode('E', 0);
    AdjustCornerCode(corner, 0, 1, false);
    EXPECT_EQ(4, corner);
    EXPECT_EQ('E', CornerCodeToLetter(corner));
    // Two special letters: 'x' gives the differing code -1 and comes back from it, and a letter
    // that is no known corner form, here 'Q', falls to 0 and not to the differing code.
    EXPECT_EQ(-1, CornerLetterToCode('x', 1));
    EXPECT_EQ(0, CornerLetterToCode('Q', 1));
    EXPECT_EQ('x', CornerCodeToLetter(-1));
    // 'J' reads straight and is stored as '1'; an unknown character as '2'; differing as '9'.
    EXPECT_EQ('1', GrainCodeToChar(GrainCharToCode('J')));
    EXPECT_EQ('2', GrainCodeToChar(GrainCharToCode('q')));
    EXPECT_EQ('9', GrainCodeToChar(GrainCharToCode('9')));
    EXPECT_EQ('0', GrainCodeToChar(GrainCharToCode('n')));
    // Differing edges draw their grey pictures.
    EdgePictureLayout layout;
    // The code -1 has pictures of its own for strips and corners. A code beyond the known range, 7
    // here, still gets a picture, and it is not the one for differing edges, so a bad code cannot
    // be mistaken for a mixed selection.
    EXPECT_EQ(31363, layout.GetBitmap(EdgePictureLayout::kTopStrip, -1));
    EXPECT_EQ(31365, layout.GetCornerBitmap(1, -1));
    EXPECT_EQ(31321, layout.GetBitmap(EdgePictureLayout::kTopStrip, 7));
}

TEST(MaterialUsageTexts, LabelsPerValueIgnoringCase)
{
    // Values are grouped without regard to case and keep the spelling that came first: "W" and "w"
    // share one entry with the labels ED1 and ED3, and its text shows "W". The blank and the empty
    // value add no entry, so five calls leave two.
    LabelledValueList list;
    list.Add("W", "ED1");
    list.Add("B", "ED2");
    list.Add("w", "ED3");
    list.Add(" ", "ED4");
    list.Add("", "ED4");
    EXPECT_EQ("ED1, ED3: WED2: B", list.GetText().bytes());
    ASSERT_EQ(2u, list.GetCount());
    // Looking up "b" finds the entry added as "B", at index 1 because entries keep the order in
    // which they were first added.
    EXPECT_EQ(1, list.Find("b"));
    EXPECT_EQ("ED3", list.GetLabel(0, 1).bytes());
    // An index past the end gives an empty text, so a caller may ask for an entry that is not
    // there.
    EXPECT_EQ("", list.GetEntryText(5).bytes());
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
}

// ---- the dialogs on the sample catalogue ----

class MaterialDialogTest : public SampleCatalogueFixture {
protected:
    // Gives each test a fresh unit whose left side has the board SP-W19 and a thickness of 19. The
    // two values are set to agree, because a dialog taken with OK asks a question when the board
    // chosen differs in thickness from the part.
    void SetUp() override
    {
        SampleCatalogueFixture::SetUp();
        // The base set-up may skip the test. Without this return the lines below would go on
        // building a unit for a test whose body will not run. The unit pointer then stays null,
        // which the tear-down accepts.
        if (IsSkipped())
            return;
        fUnit = std::make_unique<CabinetUnit>(false);
        Entry(kSide)->SetArticleNo("SP-W19");
        fUnit->SetPartThickness(kSide, 19);
    }
    void TearDown() override
    {
        // The unit was made after the base fixture was set up, so it is destroyed before that
        // fixture is torn down. GoogleTest calls this after a skipped set-up as well, where the
        // reset finds a null pointer and does nothing.
        fUnit.reset();
        SampleCatalogueFixture::TearDown();
    }
    // Hands out a pointer into the unit's material manager, which the caller must not delete. It
    // is of no use after the unit is gone, so it must not outlive the test.
    MaterialTemplate* Entry(int16_t kind) { return fUnit->GetMaterialManager()->GetEntry(kind); }
    // Returns one text per row, so its size is also the row count and some tests use it just for
    // that. A row with too few cells gives an empty text in place of an out-of-range access, which
    // keeps the positions in line with the list's rows.
    static std::vector<std::string> Column(Session& s, int list, int column = 0)
    {
        std::vector<std::string> cells;
        for (const auto& row : s.control(list)->rows)
            cells.push_back(row.cells.size() > size_t(column) ? row.cells[size_t(column)].text.bytes() : "");
        return cells;
    }
    // Reads a popup's entries from top to bottom with any separator included, as "-", so that a
    // position in the result is also the index by which the entry can be selected.
    static std::vector<std::string> Entries(Session& s, int popup)
    {
        std::vector<std::string> entries;
        for (const auto& entry : s.control(popup)->entries)
            entries.push_back(entry.text.bytes());
        return entries;
    }
    // The material dialog restricted to the left side (or open on every group).
    // A question the dialog asks is answered by `question`.
    void RunDialog(const std::function<void(Session&, MaterialDialogLW&)>& act, bool restricted = true,
                   double thickness = 0, const std::function<void(Session&)>& question = {})
    {
        // The dialog is built before its script is registered because the script hands it to the
        // test's callback. It is local to this function, so what it reports, such as the chosen
        // group or thickness, has to be read inside the callback, even after the callback has
        // called ok.
        MaterialDialogLW dialog(nullptr, nullptr, fUnit.get(), ConstructionGroupRef(restricted ? kSide : -1),
                                ConstructionGroupRef(restricted ? kSide : -1), thickness);
        // The script must be registered before DoModal, which returns when the dialog has been
        // ended. The lambda can hold act and dialog by reference because both live until then.
        driver().expect("MaterialDialogLW", [&](Session& s) { act(s, dialog); });
        // The question is scripted only when the test passes an answer. A test that leaves it out
        // thereby states that its steps lead to no thickness question.
        if (question)
            driver().expect("ErrorMaterialStaerkeSingle", question);
        dialog.DoModal();
    }
    // Kind 0 is the left side, listed as "Side left". It is a constant of the class so that both
    // the set-up and the tests can name the same part.
    static constexpr int16_t kSide = 0;
    std::unique_ptr<CabinetUnit> fUnit;
};

// Follows one run of the board picker: first the state it opens in, then search, thickness and
// group one after the other, and at the end the values it hands back and the preference files it
// leaves. The steps build on each other, so a step moved or removed changes the rows expected
// after it.
TEST_F(MaterialDialogTest, TheBoardPickerFiltersByGroupThicknessAndSearchAndHandsBackTheTexture)
{
    PlattenAuswahlDialog picker("SP-W19", 19);
    driver().expect("PlattenAuswahlDialog", [&](Session& s) {
        // Not showing all: the preset thickness is chosen, yet the first list is not restricted to it.
        EXPECT_EQ("19", s.control(13)->entries[size_t(s.selected(13))].text.bytes());
        // All 21 boards are listed although 19 is chosen as the thickness. Once a text is searched
        // for, the thickness does count: "white" leaves the single board SP-W19, and eight boards
        // when the thickness is opened to all.
        EXPECT_EQ(21u, Column(s, 11).size());
        EXPECT_EQ(12, s.focused()) << "the search field takes the typing";
        s.set(12, "white");
        EXPECT_EQ((std::vector<std::string>{"SP-W19"}), Column(s, 11));
        s.select(13, "All material thicknesses");
        EXPECT_EQ((std::vector<std::string>{"SP-W8", "SP-W10", "SP-W16", "SP-W19", "SP-W25", "SW-W20", "SW-W10", "SW-W22"}), Column(s, 11));
        // A group offers its thicknesses only.
        s.set(12, "");
        // The search text is emptied first, since a group is combined with whatever filters
        // remain. The thickness popup is then filled anew from the group, with the "all" entry and
        // a separator ahead of its seven thicknesses.
        s.select(10, "EI");
        EXPECT_EQ((std::vector<std::string>{"All material thicknesses", "-", "8", "10", "16", "19", "20", "22", "25"}),
                  Entries(s, 13));
        EXPECT_EQ((std::vector<std::string>{"EI-8", "EI-10", "EI-16", "EI-19", "EI-20", "EI-22", "EI-25"}),
                  Column(s, 11));
        // A double click ends the dialog as OK.
        s.doubleClick(11, 6);
    });
    ASSERT_TRUE(picker.Run());
    EXPECT_EQ("EI-25", picker.GetSelection().bytes());
    EXPECT_EQ(25.0, picker.GetThickness());
    EXPECT_EQ("Oak natural", picker.GetTexture().bytes());
    // Handing back the name is not enough: the texture also has to exist as a resource of the
    // drawing, where a part can refer to it. An index above 0 shows that it was found.
    EXPECT_GT(Host().Resources().FindTexture("Oak natural"), 0) << "the texture is in the drawing";
    // Shared size, own columns; a chosen group is no "show all".
    EXPECT_NE(PreferenceFile("ChooseMaterials.txt").find("DialogWidth"), std::string::npos);
    // The whole file is compared and not searched for keys, so an additional column width or a
    // changed order of the lines fails as well. The -1 stands for no sorted column.
    const std::string own = PreferenceFile("ChooseBoards.txt");
    // A width for each of the five columns and no more; no sort chosen.
    EXPECT_EQ("NumColumns:5\r\nColumnWidth0:90\r\nColumnWidth1:90\r\nColumnWidth2:90\r\nColumnWidth3:90\r\n"
              "ColumnWidth4:90\r\nSortColumn:-1\r\nSortState:0\r\nShowAll:0\r\n",
              own);
    EXPECT_EQ(std::string::npos, PreferenceFile("ChooseMaterials.txt").find("ColumnWidth"));
}

TEST_F(MaterialDialogTest, SearchFindsNoneTexturesAndEdgingsNarrowerThanTheMinimumAreHidden)
{
    BeschichtungenAuswahlDialog finishes("");
    driver().expect("BeschichtungenAuswahlDialog", [&](Session& s) {
        // The raw string starts with the line break that follows its opening parenthesis, so one
        // is put before the actual layout as well. Each line gives the control's number, its kind
        // and its left, top, right and bottom. After a wanted change of the layout the whole block
        // has to be updated.
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 766,599,836,621 "OK"
2 button 842,599,912,621 "Cancel"
12 edit 8,8,408,28
11 listview 8,29,912,591 rows 3
)");
        EXPECT_EQ("", ItemOverlaps(*s.window())) << "every filter of the chooser in reach";
        EXPECT_EQ(12, s.focused());
        // The count is taken before the search, so that the smaller number afterwards proves the
        // search took rows away. Without it the check of the textures would also pass if each
        // finish had the texture "None" and the search did nothing.
        const size_t all = Column(s, 11).size();
        s.set(12, "NON");
        const std::vector<std::string> textures = Column(s, 11, 3);
        // An empty result would let the loop below pass without checking anything. A failed ASSERT
        // leaves just this lambda and not the test, so the cancel at its end is then not reached.
        ASSERT_FALSE(textures.empty());
        EXPECT_LT(textures.size(), all);
        for (const std::string& t : textures)
            EXPECT_EQ("None", t);
        s.cancel();
    });
    EXPECT_FALSE(finishes.Run());
    EXPECT_FALSE(fs::exists(DialogsDir() / "ChooseLaminate.txt")) << "Cancel writes nothing";

    // "DefaultWidth" 22.5 reads 22: no such width, so the first entry stays chosen.
    WritePreferenceFile("ChooseEdging.txt", "DefaultWidth:22.5\r\n");
    // The second argument is the smallest width wanted. With 24 and edgings 23 wide nothing is
    // left to list, and OK on the empty list still counts as OK: Run returns true with an empty
    // article and a thickness of 0, which callers have to expect.
    KantenAuswahlDialog edgings("", 24);
    driver().expect("KantenAuswahlDialog", [&](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 766,620,836,642 "OK"
2 button 842,620,912,642 "Cancel"
13 combo 8,8,408,28 entries 3 "All widths"
12 edit 8,29,408,49
11 listview 8,50,912,612
)");
        EXPECT_EQ("", ItemOverlaps(*s.window())) << "every filter of the chooser in reach";
        EXPECT_EQ(0, s.selected(13));
        EXPECT_TRUE(Column(s, 11).empty()) << "every sample edging is 23 wide";
        s.ok();
    });
    ASSERT_TRUE(edgings.Run());
    EXPECT_EQ("", edgings.GetSelection().bytes());
    EXPECT_EQ(0.0, edgings.GetThickness());
    // The counterpart with a minimum of 0: the three sample edgings appear again, which shows that
    // the empty list above came from the minimum width and not from an empty catalogue.
    KantenAuswahlDialog narrow("", 0);
    driver().expect("KantenAuswahlDialog", [&](Session& s) {
        EXPECT_EQ(3u, Column(s, 11).size());
        s.cancel();
    });
    EXPECT_FALSE(narrow.Run());
}

TEST_F(MaterialDialogTest, ARestrictedDialogListsItsGroupAndCancelRestoresTheUnit)
{
    RunDialog(
        [&](Session& s, MaterialDialogLW&) {
            EXPECT_EQ((std::vector<std::string>{"Side left"}), Column(s, 6768));
            EXPECT_FALSE(s.enabled(10864));
            EXPECT_FALSE(s.enabled(9747));
            EXPECT_FALSE(s.enabled(10871));
            // Both a board and an edge thickness are changed before Cancel, so there is something
            // to undo. The part must still have SP-W19 from the set-up afterwards, although the
            // dialog was also opened for a thickness of 22.
            s.set(6497, "MDF-19");
            s.set(7972, "");
            s.cancel();
        },
        true, 22);
    EXPECT_STREQ("SP-W19", Entry(kSide)->GetArticleNo());
}

TEST_F(MaterialDialogTest, TheMaterialPageStoresEdgesCommentAndThicknessIntoTheUnit)
{
    // Edge 2 gets a band and, against it, code 2 for no banding. The dialog has to settle this
    // contradiction on opening: the page reports 0, uncovered, and one click then leads to
    // covered.
    Entry(kSide)->SetEdge2("EB-W2");
    Entry(kSide)->SetOrderEdgeCover2(2);
    RunDialog([&](Session& s, MaterialDialogLW& dialog) {
        // Compared before the test changes anything, so the texts in it are those of the unit as
        // prepared. Items of a page are indented under their dialog, with positions relative to
        // it. The other three pages are there too but hidden, so a moved control on one of them is
        // caught as well.
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
10996 static 10,14,80,30 "Favorite:"
9747 combo 85,10,305,30 "'None'" entries 5 "'None'" disabled
10458 button 310,8,334,32 disabled
10871 button 345,12,545,32 "Use document preset" disabled
10864 combo 10,44,190,64 "All Unit parts" entries 1 "All Unit parts" disabled
6768 listview 10,74,190,374 rows 1
7388 listview 10,384,190,524
6449 button 10,530,95,556 "Add..."
10222 button 105,530,190,556 "Delete" disabled
9898 tab 200,44,890,524 entries 4 "Material"
  0 dialog 1,21,681,491
    6575 group 10,6,410,130 "Board"
    7247 button 16,24,32,40 hidden
    11301 static 36,26,146,42 "Material-Group:" hidden
    9748 combo 150,22,370,42 "All" entries 9 "All" hidden
    7229 button 16,50,32,66 hidden
    11302 static 36,52,146,68 "Article no.:"
    6497 edit 150,48,340,70 "SP-W19"
    7093 button 344,47,368,71
    9551 static 376,48,396,68 hidden
    7232 button 16,78,32,94 hidden
    11303 static 36,80,146,96 "Description:"
    7712 edit 150,76,340,98
    9536 static 376,76,396,96 hidden
    11320 static 150,102,250,118 "19" hidden
    6577 group 420,6,670,130 "Comment"
    7234 button 426,24,442,40 hidden
    10221 edit 446,24,662,120
    6578 group 10,136,410,286 "Finish"
    7230 button 16,154,32,170 hidden
    11304 static 36,156,146,172 "Inner covering:"
    7383 edit 150,152,340,174
    7084 button 344,151,368,175
    9531 static 376,152,396,172 hidden
    7231 button 16,180,32,196 hidden
    11305 static 36,182,146,198 "Outer covering:"
    7386 edit 150,178,340,200
    7085 button 344,177,368,201
    9532 static 376,178,396,198 hidden
    7244 button 16,206,32,222 hidden
    11306 static 36,208,146,224 "Finishing step 1:"
    9424 edit 150,204,340,226
    7086 button 344,203,368,227
    9533 static 376,204,396,224 hidden
    7245 button 16,232,32,248 hidden
    11307 static 36,234,146,250 "Finishing step 2:"
    9427 edit 150,230,340,252
    7087 button 344,229,368,253
    9534 static 376,230,396,250 hidden
    7246 button 16,258,32,274 hidden
    11308 static 36,260,146,276 "Finishing step 3:"
    9430 edit 150,256,340,278
    7088 button 344,255,368,279
    9535 static 376,256,396,276 hidden
    6579 group 10,292,410,452 "Edging"
    7238 button 16,312,32,328 hidden
    11309 static 36,314,106,330 "Front:"
    7967 edit 110,310,260,332
    7966 edit 264,310,334,332 "-"
    7089 button 340,309,364,333
    9547 static 372,310,392,330 hidden
    7239 button 16,346,32,362 hidden
    11310 static 36,348,106,364 "Back:"
    7956 edit 110,344,260,366 "EB-W2"
    7955 edit 264,344,334,366 "2"
    7090 button 340,343,364,367
    9548 static 372,344,392,364 hidden
    7240 button 16,380,32,396 hidden
    11311 static 36,382,106,398 "Top:"
    7973 edit 110,378,260,400
    7972 edit 264,378,334,400 "-"
    7091 button 340,377,364,401
    9549 static 372,378,392,398 hidden
    7241 button 16,414,32,430 hidden
    11312 static 36,416,106,432 "Bottom:"
    7962 edit 110,412,260,434
    7961 edit 264,412,334,434 "-"
    7092 button 340,411,364,435
    9550 static 372,412,392,432 hidden
    6580 group 420,136,670,452 "Grain Orientation:"
    9596 static 0,0,1,1 hidden
    7957 static 470,200,620,216 "Back"
    7974 static 430,300,470,316 "Top"
    7963 static 622,300,670,316 "Bottom"
    7968 static 470,420,620,436 "Front"
    10301 static 475,223,486,234 hidden
    10306 static 486,223,604,234 hidden
    10309 static 602,223,613,234 hidden
    10300 static 475,233,486,323 hidden
    6370 static 486,233,604,323 hidden
    10308 static 604,233,615,323 hidden
    10304 static 475,324,486,335 hidden
    10319 static 486,324,604,335 hidden
    10312 static 604,324,615,335 hidden
    10679 static 491,234,599,242 hidden
    10681 static 491,316,599,324 hidden
    10678 static 486,240,494,318 hidden
    10680 static 596,240,604,318 hidden
    10682 static 496,244,594,314 hidden
  0 dialog 1,21,681,491 hidden
    10728 static 0,0,1,1 hidden
    7249 button 16,14,32,30 hidden
    6539 static 40,16,120,32 "Outer:"
    6535 static 130,16,180,32 "Color:"
    6534 edit 185,12,235,34 "0"
    6536 static 240,12,280,34 hidden
    6541 static 296,16,366,32 "Rotation:"
    6540 edit 370,12,430,34 "0"
    6537 combo 130,46,370,66 "'None'" entries 2 "'None'"
    9911 button 380,45,475,69 "Others..."
    9512 static 484,46,504,66 hidden
    6538 static 530,12,658,140 hidden
    7250 button 16,166,32,182 hidden
    9038 static 40,168,120,184 "Inner:"
    9033 static 130,168,180,184 "Color:"
    9032 edit 185,164,235,186 "0"
    9034 static 240,164,280,186 hidden
    9039 static 296,168,366,184 "Rotation:"
    9035 edit 370,164,430,186 "0"
    9036 combo 130,198,370,218 "'None'" entries 2 "'None'"
    9912 button 380,197,475,221 "Others..."
    9513 static 484,198,504,218 hidden
    9037 static 530,164,658,292 hidden
    7252 button 16,318,32,334 hidden
    9259 static 40,320,120,336 "Edges:"
    9255 static 130,320,180,336 "Color:"
    9254 edit 185,316,235,338 "0"
    9256 static 240,316,280,338 hidden
    9261 static 296,320,366,336 "Rotation:"
    9260 edit 370,316,430,338 "0"
    9257 combo 130,350,370,370 "'None'" entries 2 "'None'"
    9914 button 380,349,475,373 "Others..."
    9514 static 484,350,504,370 hidden
    9258 static 530,316,658,444 hidden
  0 dialog 1,21,681,491 hidden
    8907 static 0,0,1,1 hidden
    7243 button 16,18,32,34 hidden
    8988 static 40,20,110,36 "Hatch:"
    8986 combo 120,16,380,36 "'None'" entries 2 "'None'"
    9910 button 390,15,485,39 "Others..."
    8984 static 494,16,514,36 hidden
    8987 static 120,230,420,450 hidden
  0 dialog 1,21,681,491 hidden
    9597 static 0,0,1,1 hidden
    4237 static 380,14,450,30 "Favorite:"
    4238 combo 455,10,635,30 "'None'" entries 5 "'None'"
    4239 button 642,8,666,32
    8392 static 10,50,110,66 "Formatting"
    8386 button 120,48,136,64 hidden
    8391 static 150,46,170,66 hidden
    8390 button 30,76,210,96 "Format"
    8442 static 30,104,130,120 "Add Length:"
    8441 edit 140,100,220,122 disabled
    8444 static 30,132,130,148 "Add Width:"
    8443 edit 140,128,220,150 disabled
    8393 button 30,158,230,178 "Format seperately" disabled
    8434 button 30,184,310,204 "Back processed based on finished size" hidden
    8432 button 260,76,440,96 "Jointing"
    8446 static 260,104,360,120 "Jointing add:"
    8445 edit 370,100,450,122 disabled
    8439 static 10,220,170,236 "Main Routing Side"
    8388 button 180,218,196,234 hidden
    8437 static 210,216,230,236 hidden
    8397 static 30,246,90,262 "Macro:"
    8395 edit 100,242,320,264
    8399 static 100,272,200,288 "Name"
    8421 static 214,272,314,288 "Value"
    8401 static 30,296,90,312 "1st"
    8411 edit 100,292,210,314
    8423 edit 214,292,320,314
    8403 static 30,322,90,338 "2nd"
    8413 edit 100,318,210,340
    8425 edit 214,318,320,340
    8405 static 30,348,90,364 "3rd"
    8415 edit 100,344,210,366
    8427 edit 214,344,320,366
    8407 static 30,374,90,390 "4th"
    8417 edit 100,370,210,392
    8429 edit 214,370,320,392
    8409 static 30,400,90,416 "5th"
    8419 edit 100,396,210,418
    8431 edit 214,396,320,418
    8438 button 30,424,320,444 "Routing as finished size"
    8436 static 350,220,510,236 "Opposite Routing Side"
    8387 button 520,218,536,234 hidden
    8435 static 550,216,570,236 hidden
    8396 static 370,246,430,262 "Macro:"
    8394 edit 440,242,660,264
    8398 static 440,272,540,288 "Name"
    8420 static 554,272,654,288 "Value"
    8400 static 370,296,430,312 "1st"
    8410 edit 440,292,550,314
    8422 edit 554,292,660,314
    8402 static 370,322,430,338 "2nd"
    8412 edit 440,318,550,340
    8424 edit 554,318,660,340
    8404 static 370,348,430,364 "3rd"
    8414 edit 440,344,550,366
    8426 edit 554,344,660,366
    8406 static 370,374,430,390 "4th"
    8416 edit 440,370,550,392
    8428 edit 554,370,660,392
    8408 static 370,400,430,416 "5th"
    8418 edit 440,396,550,418
    8430 edit 554,396,660,418
    8440 button 370,424,660,444 "Routing as finished size"
6576 group 200,530,760,596 "Description"
9555 edit 210,550,750,572
8998 static 10,566,190,596 "Move your pointing device over the controls to display a short help text."
9897 button 770,536,802,568
1 button 690,604,785,630 "OK"
2 button 795,604,890,630 "Cancel"
)");
        // The page is asked for inside the session, while the dialog is open, and checked for null
        // before it is used below.
        CMatMaterialTab* page = dialog.GetMaterialTab();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(0, page->GetEdgeCode(2)) << "a banded edge is never without banding";
        EXPECT_EQ("Front:", s.text(11309).bytes());
        // The comment is 300 characters long on purpose. What reaches the part is cut to 254, as
        // checked after the run.
        s.set(10221, std::string(300, 'c'));
        // Setting the board it already has must not count as a change of thickness: no question is
        // scripted for this run, and the part is still 19 thick at the end.
        s.set(6497, "SP-W19");
        // The top strip: uncovered to covered.
        s.click(10306);
        EXPECT_EQ(1, page->GetEdgeCode(2));
        s.ok();
    });
    EXPECT_EQ(254u, std::string(Entry(kSide)->GetRemark()).size());
    EXPECT_EQ(1, Entry(kSide)->GetOrderEdgeCover2());
    EXPECT_STREQ("EB-W2", Entry(kSide)->GetEdge2());
    EXPECT_EQ(19.0, fUnit->GetPartThickness(kSide));
}

// The material page shows each field of the part's material in its own box, and OK without a change
// gives every one of them back as it was.
TEST_F(MaterialDialogTest, TheMaterialPageShowsEachFieldInItsBoxAndOKKeepsThem)
{
    using C = CMatMaterialTab;
    // The reference is kept across the dialog and read again after OK. The test thus relies on OK
    // writing into this same entry. If the dialog replaced the entry, the reference would no
    // longer be valid.
    MaterialTemplate& m = *Entry(kSide);
    m.SetMaterialName("Board name");
    m.SetCovering1("Inner");
    m.SetCovering2("Outer");
    m.SetLaminate1("Finish 1");
    m.SetLaminate2("Finish 2");
    m.SetLaminate3("Finish 3");
    m.SetEdge1("Edge 1");
    m.SetEdge2("Edge 2");
    m.SetEdge3("Edge 3");
    m.SetEdge4("Edge 4");
    // The four thicknesses differ from each other, as the texts do, so two edges swapped between
    // the boxes and the material cannot go unnoticed.
    m.SetEdgeThickness1(1);
    m.SetEdgeThickness2(2);
    m.SetEdgeThickness3(3);
    m.SetEdgeThickness4(4);
    m.SetRemark("Comment");
    // Pairs each box with the text it must show. The thicknesses are expected as "1" and not
    // "1.0", so the table fixes how the numbers are written as well. The article comes from the
    // set-up.
    const struct {
        int box;
        const char* shown;
    } fields[] = {{C::kArticle, "SP-W19"},      {C::kDescription, "Board name"}, {C::kInnerCovering, "Inner"},
                  {C::kOuterCovering, "Outer"},  {C::kFinish1, "Finish 1"},       {C::kFinish2, "Finish 2"},
                  {C::kFinish3, "Finish 3"},     {C::kEdge1, "Edge 1"},           {C::kEdge2, "Edge 2"},
                  {C::kEdge3, "Edge 3"},         {C::kEdge4, "Edge 4"},           {C::kEdge1Thickness, "1"},
                  {C::kEdge2Thickness, "2"},     {C::kEdge3Thickness, "3"},       {C::kEdge4Thickness, "4"},
                  {C::kComment, "Comment"}};
    RunDialog([&](Session& s, MaterialDialogLW&) {
        for (const auto& f : fields)
            EXPECT_EQ(f.shown, s.text(f.box).bytes()) << f.box;
        s.ok();
    });
    // The texts are joined into one string, so a single failure message shows which fields moved
    // or were lost. The bar between them keeps a text that slid into its neighbour's place from
    // going unseen.
    EXPECT_EQ("SP-W19|Board name|Inner|Outer|Finish 1|Finish 2|Finish 3|Edge 1|Edge 2|Edge 3|Edge 4|Comment",
              std::string(m.GetArticleNo()) + "|" + m.GetMaterialName() + "|" + m.GetCovering1() + "|" +
                  m.GetCovering2() + "|" + m.GetLaminate1() + "|" + m.GetLaminate2() + "|" + m.GetLaminate3() + "|" +
                  m.GetEdge1() + "|" + m.GetEdge2() + "|" + m.GetEdge3() + "|" + m.GetEdge4() + "|" + m.GetRemark());
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4}),
              (std::vector<double>{m.GetEdgeThickness1(), m.GetEdgeThickness2(), m.GetEdgeThickness3(),
                                   m.GetEdgeThickness4()}));
}

// A text typed into a box of the material page reaches the part's material on OK.
TEST_F(MaterialDialogTest, ATextTypedOnTheMaterialPageReachesThePartOnOK)
{
    using C = CMatMaterialTab;
    using Get = std::string (*)(MaterialTemplate&);
    // Each case names a box, a text and the getter that must return it. The lambdas capture
    // nothing, so they convert to the plain function pointer type declared above, and the entry is
    // passed to them at the call.
    const struct {
        int box;
        const char* typed;
        Get get;
    } cases[] = {
        {C::kDescription, "Typed name", [](MaterialTemplate& m) { return std::string(m.GetMaterialName()); }},
        {C::kInnerCovering, "Typed inner", [](MaterialTemplate& m) { return std::string(m.GetCovering1()); }},
        {C::kOuterCovering, "Typed outer", [](MaterialTemplate& m) { return std::string(m.GetCovering2()); }},
        {C::kFinish1, "Typed finish 1", [](MaterialTemplate& m) { return std::string(m.GetLaminate1()); }},
        {C::kFinish2, "Typed finish 2", [](MaterialTemplate& m) { return std::string(m.GetLaminate2()); }},
        {C::kFinish3, "Typed finish 3", [](MaterialTemplate& m) { return std::string(m.GetLaminate3()); }},
    };
    // Each case opens a dialog of its own on the same unit. Texts from earlier cases stay in the
    // part, which does no harm because each case writes and reads a different field.
    for (const auto& c : cases) {
        RunDialog([&](Session& s, MaterialDialogLW&) {
            s.set(c.box, c.typed);
            s.ok();
        });
        EXPECT_EQ(c.typed, c.get(*Entry(kSide))) << c.box;
    }
}

// A band typed into an edge's field and taken with OK (Enter), its field never left, gets the catalogue's
// thickness as one whose field was left: on a bare edge and in place of another band; a thickness typed
// after it stays.
TEST_F(MaterialDialogTest, ABandTypedAndTakenWithOKGetsItsCatalogueThickness)
{
    using C = CMatMaterialTab;
    // Edge 1 starts with another band 2 thick, so the second case can show that the old thickness
    // gives way to the new band's 0.8 and is not kept because the field was already filled.
    Entry(kSide)->SetEdge1("EB-W2");
    Entry(kSide)->SetEdgeThickness1(2);
    // The getter is held as a pointer to member, so one loop can read a different edge in each
    // case. A null text for the thickness means that the test does not touch that field.
    const struct {
        const char* what;
        int box, thicknessBox;
        const char* typedThickness;  // typed into the thickness field after the band, or none
        double (MaterialTemplate::*thickness)() const;
        double expected;
    } cases[] = {
        {"a bare edge 4", C::kEdge4, C::kEdge4Thickness, nullptr, &MaterialTemplate::GetEdgeThickness4, 0.8},
        {"edge 1 banded EB-W2 2 thick", C::kEdge1, C::kEdge1Thickness, nullptr, &MaterialTemplate::GetEdgeThickness1,
         0.8},
        {"a thickness typed after the band", C::kEdge3, C::kEdge3Thickness, "1.5",
         &MaterialTemplate::GetEdgeThickness3, 1.5},
    };
    for (const auto& c : cases) {
        RunDialog([&](Session& s, MaterialDialogLW&) {
            // The article contains an apostrophe. In an SQL text put together without escaping,
            // that character would end the string early, so the 0.8 from the catalogue also shows
            // that the lookup copes with it.
            s.set(c.box, "EB-O'Brady");
            // The order matters: the band comes first and its thickness second. The 1.5 must then
            // survive OK and not be overwritten by the catalogue's 0.8 for the same band.
            if (c.typedThickness)
                s.set(c.thicknessBox, c.typedThickness);
            s.ok();
        });
        EXPECT_EQ(c.expected, (Entry(kSide)->*c.thickness)()) << c.what;
    }
}

// A text typed for a part is kept when another filter is chosen before OK.
TEST_F(MaterialDialogTest, ChoosingAFilterKeepsWhatWasTypedForThePart)
{
    const fs::path filters = userDir() / "lw" / "LW Resources" / "Configurations" / "ComponentFilters";
    fs::create_directories(filters);
    // A filter is a text file with one part kind per line, and its name without the extension
    // appears in the popup. Kind 0 is the left side, and 31 adds the right side, as the list shows
    // after the filter is chosen. The file has to exist before the dialog is opened.
    WriteFileBytes(filters / "Carcass.txt", "0\r\n31\r\n");
    RunDialog(
        [&](Session& s, MaterialDialogLW&) {
            ASSERT_EQ((std::vector<std::string>{"All Unit parts", "Carcass"}), Entries(s, MaterialDialogLW::kFilter));
            const std::vector<std::string> parts = Column(s, MaterialDialogLW::kUnitGroupList);
            // The row is searched by name because its position in the unfiltered list is not fixed
            // here. The check against end comes before the subtraction, which would otherwise give
            // a row past the last one.
            const auto side = std::find(parts.begin(), parts.end(), "Side left");
            ASSERT_NE(side, parts.end());
            s.select(MaterialDialogLW::kUnitGroupList, static_cast<int>(side - parts.begin()));
            s.set(CMatMaterialTab::kDescription, "Typed side");
            // Choosing the filter fills the list anew while the typed text is still just in the
            // page. The text has to be stored for the part first and the same part selected again,
            // now in row 0, or the next three checks would show another part or the old name.
            s.select(MaterialDialogLW::kFilter, "Carcass");
            EXPECT_EQ((std::vector<std::string>{"Side left", "Side right"}), Column(s, MaterialDialogLW::kUnitGroupList));
            EXPECT_EQ(std::vector<int>{0}, s.selectedRows(MaterialDialogLW::kUnitGroupList));
            EXPECT_EQ("Typed side", s.text(CMatMaterialTab::kDescription).bytes());
            s.ok();
        },
        false);
    EXPECT_STREQ("Typed side", Entry(kSide)->GetMaterialName());
}

// A filter that leaves out the part chosen chooses the first part it lists.
TEST_F(MaterialDialogTest, AFilterWithoutTheChosenPartChoosesItsFirstPart)
{
    const fs::path filters = userDir() / "lw" / "LW Resources" / "Configurations" / "ComponentFilters";
    fs::create_directories(filters);
    WriteFileBytes(filters / "Carcass.txt", "0\r\n31\r\n");
    RunDialog(
        [&](Session& s, MaterialDialogLW&) {
            const std::vector<std::string> parts = Column(s, MaterialDialogLW::kUnitGroupList);
            // Takes the first part that is neither of the two sides, so that the filter is sure to
            // drop the selected row. The failure message below names this part, as it depends on
            // the unit's list.
            const auto other = std::find_if(parts.begin(), parts.end(),
                                            [](const std::string& p) { return p != "Side left" && p != "Side right"; });
            ASSERT_NE(other, parts.end());
            s.select(MaterialDialogLW::kUnitGroupList, static_cast<int>(other - parts.begin()));
            s.select(MaterialDialogLW::kFilter, "Carcass");
            EXPECT_EQ((std::vector<std::string>{"Side left", "Side right"}), Column(s, MaterialDialogLW::kUnitGroupList));
            EXPECT_EQ(std::vector<int>{0}, s.selectedRows(MaterialDialogLW::kUnitGroupList)) << "from " << *other;
            s.cancel();
        },
        false);
}

TEST_F(MaterialDialogTest, AnotherThicknessIsAskedAndAnAlwaysAnswerIsKeptOnlyOnUse)
{
    // Makes the script for a given board, so each run below differs just in the board. The lambda
    // copies the pointer, and the text it points to is a string literal, so it is still valid when
    // the script runs.
    const auto choose = [](const char* board) {
        return [board](Session& s, MaterialDialogLW&) {
            s.set(6497, board);
            s.ok();
        };
    };
    // Don't Use with the box ticked: nothing changes, nothing is remembered.
    RunDialog(choose("SP-W25"), true, 0, [](Session& s) {
        // The question names the board with its thickness and the part with the one it has, 25
        // against 19. Its OK button reads "Use" and its Cancel button "Don't Use", so ok and
        // cancel in the scripts stand for these two answers.
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
6576 group 0,0,1,1 "Description" hidden
7908 static 0,0,1,1 hidden
10084 picture 12,12,44,44 hidden
9744 static 56,12,406,76 "You have chosen SP-W25 (25) as the new material. This unit group Side left uses a conflicting material thickness 19."
9742 static 56,84,406,116 "Use new material thickness 25 for this unit group?"
4243 button 56,126,406,146 "Always do the selected action, don't ask again"
1 button 210,182,305,208 "Use"
2 button 315,182,410,208 "Don't Use"
)");
        EXPECT_NE(s.text(9744).bytes().find("SP-W25 (25)"), std::string::npos) << s.text(9744).bytes();
        s.check(4243, 1);
        s.cancel();
    });
    // Refusing the thickness refuses the board too: the article stays SP-W19, so part and board do
    // not end up with different thicknesses. The ticked box must not leave a file behind, or the
    // next run would not ask.
    EXPECT_STREQ("SP-W19", Entry(kSide)->GetArticleNo());
    EXPECT_FALSE(fs::exists(DialogsDir() / "InconsistentMaterialThicknessSingle.txt"));

    // Use with the box ticked: kept, and the next conflict is answered without asking.
    RunDialog(choose("SP-W25"), true, 0, [](Session& s) {
        s.check(4243, 1);
        s.ok();
    });
    EXPECT_STREQ("SP-W25", Entry(kSide)->GetArticleNo());
    EXPECT_EQ(25.0, fUnit->GetPartThickness(kSide));
    // No question is scripted here, although 16 against 25 is a conflict. The answer kept by the
    // run before is used, and the new thickness goes to the part.
    RunDialog(choose("SP-W16"));
    EXPECT_EQ(16.0, fUnit->GetPartThickness(kSide));
    // The same thickness asks nothing either.
    RunDialog(choose("SP-W16"));
    EXPECT_STREQ("SP-W16", Entry(kSide)->GetArticleNo());
}

TEST_F(MaterialDialogTest, SeveralGroupsShowAssignBoxesAndTheListsDeselectEachOther)
{
    // Custom groups are text files in this folder, one for each group. One is written before the
    // dialog opens so that the custom list has a row to select further down.
    fs::create_directories(userDir() / "lw" / "LW Resources" / "Settings" / "CustomComponents");
    WriteFileBytes(userDir() / "lw" / "LW Resources" / "Settings" / "CustomComponents" / "Shelves white.txt",
                   "ArtikelNr:SP-W19\r\n");
    RunDialog(
        [&](Session& s, MaterialDialogLW& dialog) {
            ASSERT_GT(s.control(6768)->rows.size(), 2u);
            EXPECT_FALSE(s.visible(7229)) << "one group: no assign boxes";
            // With two rows selected a value may apply to some fields and not to others, so each
            // field gets a box that says whether it is to be assigned. The steps from here on
            // depend on this selection.
            s.selectRows(6768, {0, 1});
            EXPECT_FALSE(s.enabled(10458)) << "no favourite of two groups";
            EXPECT_TRUE(s.visible(7229));
            EXPECT_TRUE(s.visible(9748));
            // The separator names no group; a group excludes the article number and the other way round.
            s.select(9748, 1);
            EXPECT_EQ(0, s.checked(7247));
            s.select(9748, "SP-W");
            EXPECT_EQ(1, s.checked(7247));
            EXPECT_FALSE(s.enabled(6497));
            EXPECT_FALSE(s.enabled(7093));
            EXPECT_FALSE(s.enabled(7229));
            // Going back to entry 0 lifts the lock, so that the other direction can be tried: a
            // ticked article box now disables the popup of the groups and its assign box.
            s.select(9748, 0);
            s.check(7229, 1);
            EXPECT_FALSE(s.enabled(9748));
            EXPECT_FALSE(s.enabled(7247));
            // A custom group clears the unit-group list and the assign boxes.
            s.selectRows(7388, {0});
            EXPECT_TRUE(s.selectedRows(6768).empty());
            EXPECT_FALSE(s.visible(7229));
            EXPECT_EQ(0, s.checked(7229));
            // The way back: a selection in the unit-group list empties the custom list. At no time
            // do both lists have a selection, so it is clear which of them the page's values
            // belong to.
            s.selectRows(6768, {2});
            EXPECT_TRUE(s.selectedRows(7388).empty());
            // Ctrl+A selects every group.
            s.key(6768, 'A', AutomationAction::kControl);
            EXPECT_EQ(s.control(6768)->rows.size(), s.selectedRows(6768).size());
            EXPECT_TRUE(dialog.GetMaterialTab()->IsMultiSelection());
            s.cancel();
        },
        false);
}

TEST_F(MaterialDialogTest, ACustomGroupTakesAnotherThicknessWithoutAsking)
{
    fs::create_directories(userDir() / "lw" / "LW Resources" / "Settings" / "CustomComponents");
    WriteFileBytes(userDir() / "lw" / "LW Resources" / "Settings" / "CustomComponents" / "Shelves white.txt",
                   "ArtikelNr:SP-W19\r\n");
    RunDialog(
        [&](Session& s, MaterialDialogLW& dialog) {
            // A custom group is no part of the unit, so its board can change from 19 to 25 without
            // a conflict to ask about, and no question is scripted.
            s.selectRows(7388, {0});
            s.set(6497, "SP-W25");
            s.ok();
            // The id -99 marks a custom group as the one chosen. Both values are read after ok but
            // still inside the callback, while the dialog object exists.
            EXPECT_EQ(-99, dialog.GetChosenGroup().GetId());
            EXPECT_EQ(25.0, dialog.GetChosenThickness());
        },
        false);
    // The file is read after the dialog has closed, which shows that OK stored the new board in
    // the group itself and not just in the dialog's answer.
    EXPECT_NE(ReadFileBytes(userDir() / "lw" / "LW Resources" / "Settings" / "CustomComponents" / "Shelves white.txt")
                  .find("SP-W25"),
              std::string::npos);
}

// The new-group dialog: the name right of its label, the copy box under the name and the source popup
// under the box, each one gap apart.
TEST_F(MaterialDialogTest, TheNewGroupDialogSetsItsFieldsOutUnderTheName)
{
    using D = CreateCustomUnitGroupDialog;
    driver().expect("CreateCustomUnitGroupDialog", [](Session& s) {
        // With the name still empty, OK is disabled, and the source popup is disabled as long as
        // the copy box is not ticked.
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 144,76,214,98 "OK" disabled
2 button 220,76,290,98 "Cancel"
4 static 8,8,48,24 "Name:"
5 edit 50,8,290,28
6 button 50,29,126,47 "Copy of"
7 combo 50,48,290,68 entries 70 disabled
)");
        // The block above fixes the numbers, these checks the rule behind them. The label ends at
        // 48, so the name starts at 50. The lower end of label (24) and name (28) is 28, so the
        // box starts at 29. It ends at 47, so the popup starts at 48.
        const auto at = [&](int id) { return s.control(id)->WindowRectOnScreen(); };
        EXPECT_EQ(at(D::kNameLabel).right + 2, at(D::kName).left);
        EXPECT_EQ(at(D::kNameLabel).top, at(D::kName).top);
        EXPECT_EQ(at(D::kName).left, at(D::kCopy).left);
        EXPECT_EQ(std::max(at(D::kNameLabel).bottom, at(D::kName).bottom) + 1, at(D::kCopy).top);
        EXPECT_EQ(at(D::kCopy).left, at(D::kSource).left);
        EXPECT_EQ(at(D::kCopy).bottom + 1, at(D::kSource).top);
        s.cancel();
    });
    CreateCustomUnitGroupDialog dialog;
    EXPECT_FALSE(dialog.Run());
}

// A new custom group takes the thickness the dialog was opened for, or without one the unit's side.
TEST_F(MaterialDialogTest, ANewCustomGroupTakesTheAskedThicknessOrTheUnitsSide)
{
    // A thickness of 0 means that none was asked for, and the new group then gets the 19 of the
    // unit's side from the set-up. With 22 asked, the group gets 22 although the side is still 19.
    const struct {
        double asked, chosen;
    } cases[] = {{0, 19}, {22, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        RunDialog(
            [&](Session& s, MaterialDialogLW& dialog) {
                // The script for the second dialog is registered before the click, because the
                // click opens that dialog and comes back when it has closed. The name contains the
                // thickness asked, "Fresh 0" and "Fresh 22", so the second run does not meet a
                // group of the same name.
                driver().expect("CreateCustomUnitGroupDialog", [&](Session& name) {
                    name.set(CreateCustomUnitGroupDialog::kName, "Fresh " + std::to_string(static_cast<int>(c.asked)));
                    name.ok();
                });
                s.click(MaterialDialogLW::kAddButton);
                EXPECT_EQ(1u, s.selectedRows(MaterialDialogLW::kCustomList).size());
                s.ok();
                EXPECT_EQ(-99, dialog.GetChosenGroup().GetId());
                EXPECT_EQ(c.chosen, dialog.GetChosenThickness());
            },
            false, c.asked);
    }
}

TEST_F(MaterialDialogTest, WithoutOneSelectedObjectTheFilterOffersAllPartsAndIsNotRemembered)
{
    // The remembered filter is one that this way of opening does not offer. It must be neither
    // chosen nor replaced: after OK the file is compared as a whole and still holds the old line.
    WritePreferenceFile("MaterialDialogLW.txt", "UnitGroupFilter:Used Unit parts only\r\n");
    MaterialDialogLW dialog(nullptr, nullptr, fUnit.get());
    driver().expect("MaterialDialogLW", [&](Session& s) {
        EXPECT_EQ((std::vector<std::string>{"All Unit parts"}), Entries(s, 10864));
        EXPECT_GT(s.control(6768)->rows.size(), 4u) << "every part kind";
        EXPECT_EQ(std::vector<int>{0}, s.selectedRows(6768));
        s.ok();
    });
    // Called directly and not through RunDialog, because this test needs the constructor without
    // group references and the value that DoModal returns, which is 1 for OK.
    EXPECT_EQ(1, dialog.DoModal());
    EXPECT_EQ("UnitGroupFilter:Used Unit parts only\r\n", PreferenceFile("MaterialDialogLW.txt"));
}

TEST_F(MaterialDialogTest, TheFrontTreeIsBuiltWhenMissingAndTakesTheDoorsNewThicknessOnOK)
{
    // The sample design of a drawer over a door with its hinges and handles.
    const std::string design = ReadFileBytes(programDir() / "lindwerk" / "lw" / "LW Resources" / "Favorites" /
                                             "FrontDesigns" / "Door over drawer with handles.txt");
    const size_t at = design.find("FrontAufteilungCode:");
    ASSERT_NE(at, std::string::npos);
    const size_t from = at + std::strlen("FrontAufteilungCode:");
    fUnit->SetHasFrontDivision(true);
    // Takes the rest of the line after the key. If the text ended without a line break, the count
    // would be larger than what is left, and substr would stop at the end of the text.
    fUnit->SetFrontCode(design.substr(from, design.find_first_of("\r\n", from) - from), false);
    const std::string code = fUnit->GetFrontCode().bytes();
    // The unit has just the code so far and no tree. This makes sure that the nodes found later
    // were built by the dialog and not here.
    ASSERT_EQ(nullptr, fUnit->GetFrontNode());
    constexpr int16_t kDoor = 3;
    Entry(kDoor)->SetArticleNo("SP-W19");
    // Runs the same steps with OK or Cancel, so that the two outcomes can be compared. The tree is
    // examined before DoModal: constructing the dialog is enough to build it. The early return
    // leaves this lambda alone, and the test goes on after it.
    const auto run = [&](bool ok) {
        MaterialDialogLW dialog(nullptr, nullptr, fUnit.get(), ConstructionGroupRef(kDoor), ConstructionGroupRef(kDoor), 0);
        // Built in the common construction, from the code: the door and the drawer.
        FrontNode* root = fUnit->GetFrontNode();
        EXPECT_NE(nullptr, root);
        if (!root)
            return;
        EXPECT_EQ(2, root->GetChildCount());
        EXPECT_TRUE(root->GetFirstChild()->HasDrawer());
        EXPECT_TRUE(root->GetLastChild()->HasDoor());
        EXPECT_EQ(19.0, fUnit->GetPartThickness(kDoor)) << "the door's board from the tree";
        driver().expect("MaterialDialogLW", [&](Session& s) {
            s.set(6497, "SP-W25");
            ok ? s.ok() : s.cancel();
        });
        // The question about 25 against 19 belongs to OK. The cancelled run scripts no answer for
        // it, as Cancel takes nothing over.
        if (ok)
            driver().expect("ErrorMaterialStaerkeSingle", [](Session& s) { s.ok(); });
        dialog.DoModal();
    };
    // Cancel: the tree stays, entries and code as they were.
    run(false);
    FittingList& fittings = fUnit->GetFittings()->GetList();
    // Counted after the cancelled run, when the tree has been built from the code. These counts
    // are what the run with OK is measured against: writing the code and reading it back must
    // neither double the hinges nor lose any.
    const int16_t hinges = fittings.CountMatching(FittingList::kAnyCode, 2, FittingList::kAnySide);
    const int16_t records = fittings.GetCount();
    EXPECT_GT(hinges, 0) << "the door's hinges from the code";
    EXPECT_STREQ("SP-W19", Entry(kDoor)->GetArticleNo());
    EXPECT_EQ(code, fUnit->GetFrontCode().bytes());
    EXPECT_NE(nullptr, fUnit->GetFrontNode());

    // OK with the thicker board: the code is written again with it and the tree read from that code;
    // the handle and the node's hinge are kept.
    run(true);
    EXPECT_STREQ("SP-W25", Entry(kDoor)->GetArticleNo());
    const std::string written = fUnit->GetFrontCode().bytes();
    EXPECT_NE(code, written);
    EXPECT_NE(written.find("(25 "), std::string::npos) << written;
    EXPECT_NE(written.find("\"Knob-25\""), std::string::npos) << written;
    EXPECT_NE(written.find("\"HI-110\""), std::string::npos) << written;
    // The node is fetched again, since OK reads a new tree from the code. A pointer kept from
    // before that run must not be used here.
    FrontNode* root = fUnit->GetFrontNode();
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(2, root->GetChildCount());
    EXPECT_EQ(25.0, root->GetLastChild()->GetDoor().GetThickness());
    EXPECT_EQ(19.0, root->GetFirstChild()->GetDrawer().GetThickness()) << "the drawer front keeps its board";
    EXPECT_EQ(25.0, fUnit->GetPartThickness(kDoor));
    EXPECT_EQ(records, fittings.GetCount());
    EXPECT_EQ(hinges, fittings.CountMatching(FittingList::kAnyCode, 2, FittingList::kAnySide));
}

TEST_F(MaterialDialogTest, AFrontCodeThatDoesNotReadOpensTheDialogAndOKKeepsIt)
{
    // Reading this code fails, and the dialog must not make things worse: it opens, and OK leaves
    // the text exactly as it was and does not write a code from an empty tree over it. The unit
    // does get a tree, a root without children.
    const TXString corrupt("V mm rm [1 'a'] 100 Rest");
    fUnit->SetHasFrontDivision(true);
    fUnit->SetFrontCode(corrupt, false);
    RunDialog([](Session& s, MaterialDialogLW&) { s.ok(); });
    EXPECT_EQ(corrupt, fUnit->GetFrontCode());
    ASSERT_NE(nullptr, fUnit->GetFrontNode());
    EXPECT_EQ(0, fUnit->GetFrontNode()->GetChildCount());
}

}  // namespace

// Deleting a custom group asks about it by name (several: one question for all) and removes its file
// only when confirmed; a group added is the selected last row.
TEST_F(MaterialDialogTest, DeletingCustomGroupsAsksByNameAndAddedGroupsAreSelected)
{
    const fs::path folder = userDir() / "lw" / "LW Resources" / "Settings" / "CustomComponents";
    fs::create_directories(folder);
    // The names are written out of order on purpose. The list shows them sorted as Ash, Birch,
    // Walnut, so Walnut is row 2 in the selection below.
    for (const char* name : {"Ash", "Walnut", "Birch"})
        WriteFileBytes(folder / (std::string(name) + ".txt"), "ArtikelNr:SP-W19\r\n");
    const auto rowTexts = [](Session& s) {
        std::vector<std::string> texts;
        for (const auto& row : s.control(MaterialDialogLW::kCustomList)->rows)
            texts.push_back(row.cells.at(0).text.bytes());
        return texts;
    };
    std::vector<std::string> questions;
    RunDialog(
        [&](Session& s, MaterialDialogLW&) {
            ASSERT_EQ((std::vector<std::string>{"Ash", "Birch", "Walnut"}), rowTexts(s));
            alerts().ClearRecords();  // what opening the dialog reported
            s.selectRows(MaterialDialogLW::kCustomList, {2});
            // The answer has to be queued before the click, because the question is asked and
            // answered during it. An answer of 0 declines and 1 confirms, so the first click
            // leaves the file and the second removes it.
            alerts().QueueAnswer(0);
            s.click(MaterialDialogLW::kDeleteButton);
            EXPECT_TRUE(fs::exists(folder / "Walnut.txt")) << "cancelled";
            alerts().QueueAnswer(1);
            s.click(MaterialDialogLW::kDeleteButton);
            // Checked while the dialog is still open: a confirmed deletion takes effect at once,
            // so the Cancel at the end of the session does not bring the group back.
            EXPECT_FALSE(fs::exists(folder / "Walnut.txt"));
            EXPECT_EQ((std::vector<std::string>{"Ash", "Birch"}), rowTexts(s));
            s.selectRows(MaterialDialogLW::kCustomList, {0, 1});
            alerts().QueueAnswer(0);
            s.click(MaterialDialogLW::kDeleteButton);
            // Three questions are on record, two about Walnut and one about the remaining pair.
            // They are copied out here because the comparison takes place after the dialog has
            // closed.
            for (const AlertRecord& record : alerts().Records())
                questions.push_back(record.text.bytes());

            driver().expect("CreateCustomUnitGroupDialog", [](Session& name) {
                name.set(CreateCustomUnitGroupDialog::kName, "Cedar").ok();
            });
            s.click(MaterialDialogLW::kAddButton);
            EXPECT_EQ((std::vector<std::string>{"Ash", "Birch", "Cedar"}), rowTexts(s));
            EXPECT_EQ(std::vector<int>{2}, s.selectedRows(MaterialDialogLW::kCustomList));
            s.cancel();
        },
        false);
    const std::string one = "Do you really want to delete the custom unit group 'Walnut'?\n\nThis action cannot be undone.";
    EXPECT_EQ((std::vector<std::string>{one, one,
                                        "Do you really want to delete the selected custom unit groups?\n\nThis "
                                        "action cannot be undone."}),
              questions);
    EXPECT_TRUE(fs::exists(folder / "Ash.txt"));
    EXPECT_TRUE(fs::exists(folder / "Birch.txt"));
}

// An edge whose band has an article cannot be without banding: shown and stored as uncovered then; every
// other edge keeps its stored code, covered or uncovered with or without an article, none without one.
TEST_F(MaterialDialogTest, EachEdgeKeepsItsCodeUnlessABandedEdgeWasWithoutBanding)
{
    // Entry 0 is a filler, so that the index equals the edge number 1 to 4. It must not be read,
    // since its article is a null pointer. Edge 2 is the one case where the code stored and the
    // code shown differ.
    const struct {
        const char* article;
        int16_t stored;
        int shown;
    } edges[5] = {{}, {"EB-W2", kEdgeCovered, kEdgeCovered}, {"EB-W2", kEdgeNone, kEdgeUncovered},
                  {"", kEdgeNone, kEdgeNone}, {"", kEdgeCovered, kEdgeCovered}};
    MaterialTemplate& m = *Entry(kSide);
    m.SetEdge1(edges[1].article);
    m.SetEdge2(edges[2].article);
    m.SetEdge3(edges[3].article);
    m.SetEdge4(edges[4].article);
    m.SetOrderEdgeCover1(edges[1].stored);
    m.SetOrderEdgeCover2(edges[2].stored);
    m.SetOrderEdgeCover3(edges[3].stored);
    m.SetOrderEdgeCover4(edges[4].stored);
    std::vector<std::string> images;
    RunDialog([&](Session& s, MaterialDialogLW& dialog) {
        for (int edge = 1; edge <= 4; ++edge)
            EXPECT_EQ(edges[edge].shown, dialog.GetMaterialTab()->GetEdgeCode(edge)) << edge;
        // Keeps just the images from what is painted, in the order in which they are drawn. This
        // is done before ok, while the page still exists.
        for (const DrawOp& op : s.paint(0))
            if (op.kind == DrawOp::EKind::Image)
                images.push_back(op.text.bytes());
        s.ok();
    });
    // The face first, then the strip of each edge in the picture of its code.
    ASSERT_GE(images.size(), 5u);
    EdgePictureLayout layout;
    // The expected name is worked out with the layout's own functions, so no picture number is
    // repeated here. What is checked is that each edge is drawn on its own strip and with the code
    // shown, not the code stored.
    for (int edge = 1; edge <= 4; ++edge)
        EXPECT_EQ("bitmap:" + std::to_string(layout.GetBitmap(EdgePictureLayout::StripOfEdge(edge), edges[edge].shown)) +
                      " transparent #ffffff",
                  images[size_t(edge)])
            << edge;
    // OK writes the codes shown back to the part: edge 2 changes from no banding to uncovered, and
    // the other three come out as they went in.
    EXPECT_EQ((std::vector<int>{edges[1].shown, edges[2].shown, edges[3].shown, edges[4].shown}),
              (std::vector<int>{m.GetOrderEdgeCover1(), m.GetOrderEdgeCover2(), m.GetOrderEdgeCover3(),
                                m.GetOrderEdgeCover4()}));
}

// The corner code after an edge changed, for every corner code, side edge and end edge code (differing,
// uncovered, covered, without banding): one text per pair of edge codes, the results for corner codes -1 to 5.
TEST(EdgePictureCodes, EveryCornerAdjustsByItsTwoEdges)
{
    // Collects all 112 results, 16 pairs of edge codes with 7 corner codes each, into one text, so
    // a changed rule shows up as changed lines in a single failure and not as many separate ones.
    std::string all;
    for (int32_t q = -1; q <= 2; ++q)
        for (int32_t r = -1; r <= 2; ++r) {
            all += std::to_string(q) + "/" + std::to_string(r) + ":";
            for (int32_t before = -1; before <= 5; ++before) {
                int32_t p = before;
                AdjustCornerCode(p, q, r, true);
                all += " " + std::to_string(p);
            }
            all += "\n";
        }
    EXPECT_EQ("-1/-1: -1 0 1 2 3 4 5\n"
              "-1/0: 2 2 2 2 2 2 2\n"
              "-1/1: 4 4 4 4 4 4 4\n"
              "-1/2: 0 0 0 0 0 0 0\n"
              "0/-1: 1 1 1 1 1 1 1\n"
              "0/0: -1 2 1 2 1 2 5\n"
              "0/1: -1 0 1 4 1 4 1\n"
              "0/2: 1 1 1 1 1 1 1\n"
              "1/-1: 3 3 3 3 3 3 3\n"
              "1/0: -1 0 3 2 3 2 3\n"
              "1/1: -1 4 3 4 3 4 5\n"
              "1/2: 3 3 3 3 3 3 3\n"
              "2/-1: 0 0 0 0 0 0 0\n"
              "2/0: 2 2 2 2 2 2 2\n"
              "2/1: 4 4 4 4 4 4 4\n"
              "2/2: 0 0 0 0 0 0 0\n",
              all);
}
