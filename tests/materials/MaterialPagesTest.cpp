// The texture, hatch and production pages of a unit's material dialog on the sample catalogue, and the
// dialog on a material favourite of the document presets.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "ItemLayout.h"
#include "SampleCatalogueFixture.h"
#include "materials/UnitGroupsEditor.h"
#include "materials/UnitGroupsViewAdapter.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "dialogs/ColorPopup.h"
#include "dialogs/Preset.h"
#include "materials/ErrorMaterialStaerke.h"
#include "model/unit/UnitGroup.h"
#include "model/materials/UnitGroupsFilter.h"
#include "materials/MatFertigungTab.h"
#include "materials/MatHatchTab.h"
#include "materials/MatTexturTab.h"
#include "model/unit/PartColorTable.h"
#include "materials/MaterialDialogLW.h"
#include "model/unit/MaterialManager.h"
#include "materials/MaterialTableRows.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

// Holds the unit that the dialogs edit. A test prepares the unit's entries, drives a dialog
// through a scripted Session and afterwards reads the entries again, so the unit has to outlive
// each dialog run.
class MaterialPagesTest : public SampleCatalogueFixture {
protected:
    void SetUp() override
    {
        SampleCatalogueFixture::SetUp();
        // A skip in the base set-up returns from that function only, so it has to be asked for
        // here before a unit is built.
        if (IsSkipped())
            return;
        fUnit = std::make_unique<CabinetUnit>(false);
    }
    void TearDown() override
    {
        // The unit goes before the base fixture takes its surroundings down. After a skipped
        // set-up the pointer is null and reset() does nothing.
        fUnit.reset();
        SampleCatalogueFixture::TearDown();
    }
    // The texts of a popup in their order, separator lines included, so that comparing them also
    // checks sorting and duplicates.
    static std::vector<std::string> Entries(Session& s, int popup)
    {
        std::vector<std::string> entries;
        for (const auto& entry : s.control(popup)->entries)
            entries.push_back(entry.text.bytes());
        return entries;
    }
    // The handler is registered before DoModal, which runs it while the dialog is open. act has to
    // end with ok() or cancel(), and group or page pointers taken from the dialog are good only
    // until this function returns. Each call builds a new dialog, so whatever one run leaves for
    // the next has passed through the unit.
    void RunDialog(const std::function<void(Session&, MaterialDialogLW&)>& act)
    {
        MaterialDialogLW dialog(nullptr, nullptr, fUnit.get(), ConstructionGroupRef(-1), ConstructionGroupRef(-1), 0);
        driver().expect("MaterialDialogLW", [&](Session& s) { act(s, dialog); });
        dialog.DoModal();
    }
    // Points into the unit's own set, so changes made through it are seen by the next dialog. A
    // kind without an entry gives null.
    MaterialTemplate* Entry(int32_t kind) { return fUnit->GetMaterialManager()->GetEntry(int16_t(kind)); }
    // The part kinds of the first two rows of the unit-group list.
    std::vector<int32_t> FirstKinds()
    {
        // The order of the list is the editor's, so a dialog is opened and cancelled just to learn
        // it. kinds[0] and kinds[1] then stand for rows 0 and 1 wherever a test selects rows and
        // later checks entries.
        std::vector<int32_t> kinds;
        RunDialog([&](Session& s, MaterialDialogLW& dialog) {
            for (UnitGroup* group : dialog.GetUnitGroupsEditor()->GetShownGroups())
                if (kinds.size() < 2)
                    kinds.push_back(group->GetId());
            s.cancel();
        });
        EXPECT_EQ(2u, kinds.size());
        return kinds;
    }
    std::unique_ptr<CabinetUnit> fUnit;
};

// Every page draws into a recording canvas of its own.
std::vector<DrawOp> Painted(ExternalDialog* page)
{
    RecordingCanvas canvas;
    CDC dc(&canvas);
    page->Draw(&dc);
    return canvas.TakeOps();
}
// The name is matched as a part of the drawn image's text, so a bare number such as 20102 is found
// inside a longer resource name.
bool HasImage(const std::vector<DrawOp>& ops, const std::string& name)
{
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::EKind::Image && op.text.bytes().find(name) != std::string::npos)
            return true;
    return false;
}

TEST_F(MaterialPagesTest, TheTexturePageShowsLocksAndMarksItsSections)
{
    // The popup lists the textures of the document, so Walnut has to exist there. Teak is left out
    // on purpose to see how an unknown name is shown.
    ASSERT_GT(Host().Resources().CreateTexture("Walnut"), 0);
    RunDialog([&](Session& s, MaterialDialogLW& dialog) {
        const std::vector<UnitGroup*>& groups = dialog.GetUnitGroupsEditor()->GetShownGroups();
        ASSERT_GE(groups.size(), 2u);
        Texture walnut, missing;
        // Index 0 is the outer texture and 1 the inner one. SetKept is the lock that closes the
        // outer section below.
        walnut.Reset("Walnut", 3);
        walnut.SetKept(true);
        missing.Reset("Teak", 0);
        groups[0]->SetTexture(0, walnut);
        groups[0]->SetTexture(1, missing);
        // The groups are changed first, because it is the switch to the tab that brings their
        // textures into the controls.
        s.tab(9898, 1);
        CMatTexturTab* page = dialog.GetTexturePage();
        ASSERT_NE(page, nullptr);
        // A name the document lacks selects 'None'; the list is 'None', the separator and the document's.
        EXPECT_EQ("Teak", groups[0]->GetTexture(1).GetName().bytes());
        EXPECT_EQ(0, s.selected(9036));
        EXPECT_EQ((std::vector<std::string>{"'None'", "-----------------------", "Walnut"}), Entries(s, 9036));
        EXPECT_EQ("Walnut", s.text(6537).bytes());
        // The locked outer texture: popup, colour and "Others..." closed, the rotation open, the padlock shut.
        EXPECT_FALSE(s.enabled(6537));
        EXPECT_FALSE(s.enabled(6534));
        EXPECT_FALSE(s.enabled(9911));
        EXPECT_TRUE(s.enabled(6540));
        const std::vector<DrawOp> ops = Painted(page);
        EXPECT_TRUE(HasImage(ops, "20102"));
        EXPECT_TRUE(HasImage(ops, "preview:Walnut")) << "rendering support: the texture is previewed";
        // No colour popup while locked (the strict driver fails on any dialog).
        page->GetSection(0).ChooseColor();
        s.set(6540, "90");
        EXPECT_FALSE(s.visible(7249)) << "one group: no assign boxes";
        // A rotation that is not a number beeps and counts 0; "-" counts 0 too.
        page->ReadControls();
        // The field takes degrees and the mapping holds radians: 90 becomes pi / 2.
        EXPECT_NEAR(3.141592653589793 / 2, page->GetSection(0).GetTexture().GetMapping().rotation, 1e-12);
        // Leaving the page and coming back passes the value through the group, and it has to
        // return as the same text, without rounding noise from the conversion.
        s.tab(9898, 0);
        s.tab(9898, 1);
        EXPECT_EQ("90", s.text(6540).bytes());
        // The inner colour from the popup shows at once.
        driver().expect("CWColorPopup", [](Session& popup) {
            popup.pressAt(30, 30);
            popup.releaseAt(30, 30);
        });
        // The popup is clicked at a position and not asked for a known colour, so the test
        // compares the number field before and after instead of expecting a fixed value.
        const long before = std::atol(s.text(9032).c_str());
        s.click(9034);
        const long chosen = std::atol(s.text(9032).c_str());
        EXPECT_NE(before, chosen);
        bool swatch = false;
        // One filled rectangle in the palette colour of the new number is enough; the page draws
        // other things as well.
        for (const DrawOp& op : Painted(page))
            swatch |= op.kind == DrawOp::EKind::FillRect && op.color == PaletteColor(int16_t(chosen));
        EXPECT_TRUE(swatch);
        s.cancel();
    });
}

// The controls explain themselves in the dialog's help line, each section naming its own side; the locks and
// previews too, which are pictures over hidden statics.
TEST_F(MaterialPagesTest, ThePagesControlsAndPicturesShowTheHelpOfTheirSection)
{
    // Tab 1 is the texture page, 2 the hatch page and 3 the production page. The texts differ by
    // side within a page, so a control wired to the wrong section shows up as a wrong help line.
    const struct {
        int tab, control;
        const char* help;
    } cases[] = {
        {1, 9512, "Click here to protect the outer texture settings of this part against accidental changes."},
        {1, 9513, "Click here to protect the inner texture settings of this part against accidental changes."},
        {1, 9514, "Click here to protect the edge texture settings of this part against accidental changes."},
        {1, 6534, "Color number of the outer side."},
        {1, 9032, "Color number of the inner side."},
        {1, 9254, "Color number of the edges."},
        {1, 6536, "Color of the outer side. Click to choose another color."},
        {1, 9034, "Color of the inner side. Click to choose another color."},
        {1, 9256, "Color of the edges. Click to choose another color."},
        {1, 9911, "Import and assign a texture from the libraries to the outer side."},
        {1, 9912, "Import and assign a texture from the libraries to the inner side."},
        {1, 9914, "Import and assign a texture from the libraries to the edges."},
        {1, 6537, "Select one of the textures of the current document for the outer side."},
        {1, 9036, "Select one of the textures of the current document for the inner side."},
        {1, 9257, "Select one of the textures of the current document for the edges."},
        {1, 6538, "Preview of the outer texture."},
        {1, 9037, "Preview of the inner texture."},
        {1, 9258, "Preview of the edge texture."},
        {2, 8984, "Click here to protect the hatch settings of this part against accidental changes."},
        {2, 8987, "Preview of the hatch for the part."},
        {2, 8986, "Select one of the hatches of the current document for the part."},
        {3, 8391, "Click here to protect the formatting settings against accidental changes."},
        {3, 8437, "Click here to protect the macro of the main routing side against accidental changes."},
        {3, 8435, "Click here to protect the macro of the opposite routing side against accidental changes."},
    };
    RunDialog([&](Session& s, MaterialDialogLW&) {
        for (const auto& c : cases) {
            // Each row opens its own tab, so rows can be added or moved without regard to their
            // order.
            s.tab(9898, c.tab);
            s.hover(c.control);
            EXPECT_EQ(c.help, s.text(MaterialDialogLW::kHelpField).bytes()) << c.control;
        }
        s.cancel();
    });
}

// A texture chosen in a section's popup becomes the group's texture of that section.
TEST_F(MaterialPagesTest, ATextureChosenInTheTexturePageIsTheGroupsTexture)
{
    ASSERT_GT(Host().Resources().CreateTexture("Walnut"), 0);
    RunDialog([&](Session& s, MaterialDialogLW& dialog) {
        // The group belongs to the open dialog, so the test reads the choice from it directly,
        // without OK.
        UnitGroup* group = dialog.GetUnitGroupsEditor()->GetShownGroups().at(0);
        s.tab(9898, 1);
        EXPECT_EQ("", group->GetTexture(0).GetName().bytes());
        s.select(6537, "Walnut");
        // Switching tabs is the step that hands the popup's choice to the group. Before it the
        // group need not know of the choice yet.
        s.tab(9898, 0);
        EXPECT_EQ("Walnut", group->GetTexture(0).GetName().bytes());
        s.tab(9898, 1);
        EXPECT_EQ("Walnut", s.text(6537).bytes());
        s.cancel();
    });
}

// The Save button asks for a name in the material favourites and saves the groups under it.
TEST_F(MaterialPagesTest, TheSaveButtonSavesTheGroupsAsAFavourite)
{
    FavouriteDialogs dialogs;
    std::string askedFolder;
    // Stands in for the dialog that asks for a name: it records the folder it was asked for,
    // answers with a fixed name, declines the default setting and returns true to confirm.
    dialogs.askSaveName = [&](const TXString&, const TXString& folder, const TXString&, bool, bool, TXString& name,
                              bool& asDefault) {
        askedFolder = folder.bytes();
        name = "Saved here";
        asDefault = false;
        return true;
    };
    RegisterFavouriteDialogs(std::move(dialogs));
    const fs::path folder = userDir() / "lw" / "LW Resources" / "Favorites" / "Materials";
    fs::create_directories(folder);
    RunDialog([&](Session& s, MaterialDialogLW&) {
        // A typed article number serves as the mark to look for in the saved file.
        s.set(6497, "EI-19");
        s.click(MaterialDialogLW::kSaveButton);
        const std::vector<std::string> entries = Entries(s, MaterialDialogLW::kFavorites);
        EXPECT_NE(entries.end(), std::find(entries.begin(), entries.end(), "Saved here"));
        EXPECT_EQ("Saved here", s.text(MaterialDialogLW::kFavorites).bytes());
        // The file was written by the Save button, so cancelling the dialog does not take it back.
        s.cancel();
    });
    RegisterFavouriteDialogs(FavouriteDialogs());
    EXPECT_EQ("Materials", askedFolder);
    const std::string saved = ReadFileBytes(folder / "Saved here.txt");
    EXPECT_NE(std::string::npos, saved.find("EI-19")) << saved.substr(0, 200);
}

TEST_F(MaterialPagesTest, InASelectionATypedColourTicksItsSectionOnly)
{
    RunDialog([&](Session& s, MaterialDialogLW& dialog) {
        s.tab(9898, 1);
        // With two groups selected the assign boxes appear, one per section, and they decide which
        // sections OK passes on.
        s.selectRows(6768, {0, 1});
        for (int box : {7249, 7250, 7252}) {
            EXPECT_TRUE(s.visible(box));
            EXPECT_EQ(0, s.checked(box));
        }
        EXPECT_FALSE(s.enabled(9033)) << "an unticked section's labels are greyed";
        // Typing in the inner colour field ticks box 7250 by itself and enables that section's
        // labels; the outer and edge boxes stay clear.
        s.set(9032, "7");
        EXPECT_EQ(0, s.checked(7249));
        EXPECT_EQ(1, s.checked(7250));
        EXPECT_EQ(0, s.checked(7252));
        EXPECT_TRUE(s.enabled(9033));
        // Typing ticks the outer box too, so it is cleared again by hand. The 9 stays in the field
        // but must not reach the groups.
        s.set(6534, "9");
        s.check(7249, 0);
        s.ok();
        // Only the ticked inner texture went to both groups.
        const std::vector<UnitGroup*>& groups = dialog.GetUnitGroupsEditor()->GetShownGroups();
        // The groups are read after ok() but still inside the handler, while the dialog object
        // exists. The colour number is what GetKind returns: 7 on the inner side of both, and no 9
        // on the outer side.
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(7, groups[i]->GetTexture(1).GetKind());
            EXPECT_NE(9, groups[i]->GetTexture(0).GetKind());
        }
    });
}

TEST_F(MaterialPagesTest, LeavingTheMaterialPageShowsItsTexturesOnTheTexturePage)
{
    RunDialog([&](Session& s, MaterialDialogLW&) {
        // Only the article number is typed. Changing the tab has to look the board up and assign
        // its texture, since nothing else here sets one.
        s.set(6497, "ON-19");
        s.tab(9898, 1);
        EXPECT_EQ("Oak natural", s.text(6537).bytes());
        s.cancel();
    });
}

TEST_F(MaterialPagesTest, TheHatchPageListsTheDocumentsHatchesAndKeepsAChoiceAssigned)
{
    // Tiles is created twice and Brick in between, so the expected list shows that names are
    // sorted and that a double name appears once.
    for (const char* name : {"Tiles", "Brick", "Tiles"})
        Host().Resources().CreateHatch(name);
    const std::vector<int32_t> kinds = FirstKinds();
    // Three situations in two groups: Granite is not in the document and so selects 'None', Brick
    // is, and the second group is locked as well. The entries are set before the dialog opens, as
    // it takes its groups from the unit.
    Entry(kinds[0])->SetHatch("Granite");
    Entry(kinds[1])->SetHatch("Brick");
    Entry(kinds[1])->SetHatchLocked(true);
    RunDialog([&](Session& s, MaterialDialogLW& dialog) {
        s.tab(9898, 2);
        CMatHatchTab* page = dialog.GetHatchPage();
        EXPECT_EQ("Hatch:", s.text(8988).bytes());
        EXPECT_EQ("Others...", s.text(9910).bytes());
        EXPECT_EQ((std::vector<std::string>{"'None'", "-----------------------", "Brick", "Tiles"}), Entries(s, 8986));
        EXPECT_EQ(0, s.selected(8986)) << "a hatch the document lacks";
        // The second row alone: its lock closes the popup and the button beside it, and the
        // padlock is drawn shut, which is image 20109. Image 20108 is the open one.
        s.selectRows(6768, {1});
        EXPECT_EQ("Brick", s.text(8986).bytes());
        EXPECT_FALSE(s.enabled(8986));
        EXPECT_FALSE(s.enabled(9910));
        EXPECT_TRUE(HasImage(Painted(page), "20109"));
        EXPECT_TRUE(HasImage(Painted(page), "preview:Brick"));
        // Both groups: the lock is drawn open and cannot be clicked; choosing twice keeps the box ticked.
        s.selectRows(6768, {0, 1});
        EXPECT_TRUE(HasImage(Painted(page), "20108"));
        // The state is noted and compared with that after the click, so the test does not depend
        // on which state a selection starts in.
        const bool locked = page->IsLocked();
        s.click(8984);
        EXPECT_EQ(locked, page->IsLocked()) << "the padlock is disabled in a selection";
        // Choosing the same hatch again must not switch the assign box back off.
        s.select(8986, "Tiles");
        s.select(8986, "Tiles");
        EXPECT_EQ(1, s.checked(7243));
        s.ok();
    });
    // The unlocked group takes the choice, the locked one keeps its hatch.
    EXPECT_STREQ("Tiles", Entry(kinds[0])->GetHatch());
    EXPECT_STREQ("Brick", Entry(kinds[1])->GetHatch());
}

// Box 8386 belongs to the formatting, 8388 to the main routing side and 8387 to the opposite one.
// The test types into one section, withdraws it, and then assigns another.
TEST_F(MaterialPagesTest, TheProductionPageKeepsDifferingLengthsAndMarksItsSections)
{
    const std::vector<int32_t> kinds = FirstKinds();
    for (size_t i = 0; i < 2; ++i) {
        CNCInfo info;
        NCFormatierungSpec formatting;
        // Different add lengths, 10 and 20, so the common field has no single value to show.
        formatting.SetZugabeLaenge(i == 0 ? 10 : 20);
        info.SetFormatting(formatting);
        Entry(kinds[i])->SetNCInfo(info);
    }
    RunDialog([&](Session& s, MaterialDialogLW&) {
        s.tab(9898, 3);
        EXPECT_TRUE(s.enabled(4239));
        s.selectRows(6768, {0, 1});
        EXPECT_FALSE(s.enabled(4239)) << "no favourite of two groups";
        // The minus sign stands for differing values. When OK passes the formatting on, it means
        // that each group keeps its own length, so 10 and 20 must both survive.
        EXPECT_EQ("-", s.text(8441).bytes());
        // A back-macro value ticks the back macro's box only.
        s.set(8426, "5");
        EXPECT_EQ(1, s.checked(8387));
        EXPECT_EQ(0, s.checked(8388));
        EXPECT_EQ(0, s.checked(8386));
        // The 5 typed for the opposite side is withdrawn by clearing its box. Ticking the Format
        // box then ticks the formatting section by itself.
        s.check(8387, 0);
        s.check(8390, 1);
        EXPECT_EQ(1, s.checked(8386));
        s.ok();
    });
    // Both groups formatted, their own add lengths kept, the unticked back macro not passed on.
    for (size_t i = 0; i < 2; ++i) {
        const CNCInfo info = Entry(kinds[i])->GetNCInfo();
        EXPECT_TRUE(info.GetFormatting().GetFormatieren());
        EXPECT_EQ(i == 0 ? 10.0 : 20.0, info.GetFormatting().GetZugabeLaenge());
        // Had the withdrawn value been passed on, the back macro would now have a parameter.
        EXPECT_EQ(0u, info.GetBackMacro().GetParameterCount());
    }
}

// The production page shows each formatting value of the part in its own box and OK gives them back.
TEST_F(MaterialPagesTest, TheProductionPageShowsEachFormattingValueAndOKKeepsThem)
{
    using C = CMatFertigungTab;
    // The second row turns every switch of the first around, and the three numbers within a row
    // differ, so a value shown in or read from the wrong control fails in at least one row. The
    // texts give the form expected in the fields: 1.5 as \"1.5\", 2 as \"2\" without decimals.
    const struct {
        bool format, separately, backFinished, jointing;
        double addLength, addWidth, jointingAdd;
        const char *lengthText, *widthText, *jointingText;
    } cases[] = {{true, false, true, false, 10, 7, 1.5, "10", "7", "1.5"},
                 {false, true, false, true, 3, 12, 2, "3", "12", "2"}};
    const std::vector<int32_t> kinds = FirstKinds();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lengthText);
        CNCInfo info;
        NCFormatierungSpec formatting;
        formatting.SetFormatieren(c.format);
        formatting.SetGetrenntFormatieren(c.separately);
        formatting.SetRueckseiteFertigmass(c.backFinished);
        formatting.SetFertigungFuegen(c.jointing);
        formatting.SetZugabeLaenge(c.addLength);
        formatting.SetZugabeBreite(c.addWidth);
        formatting.SetFertigungFuegenmass(c.jointingAdd);
        info.SetFormatting(formatting);
        Entry(kinds[0])->SetNCInfo(info);
        RunDialog([&](Session& s, MaterialDialogLW&) {
            s.tab(9898, 3);
            // The dialog opens with the first row selected. That is why the entry of kinds[0] is
            // the one prepared and checked.
            EXPECT_EQ(std::vector<int>{0}, s.selectedRows(6768));
            EXPECT_EQ(c.format ? 1 : 0, s.checked(C::kFormat));
            EXPECT_EQ(c.separately ? 1 : 0, s.checked(C::kFormatSeparately));
            EXPECT_EQ(c.backFinished ? 1 : 0, s.checked(C::kBackFinished));
            EXPECT_EQ(c.jointing ? 1 : 0, s.checked(C::kJointing));
            EXPECT_EQ(c.lengthText, s.text(C::kAddLength).bytes());
            EXPECT_EQ(c.widthText, s.text(C::kAddWidth).bytes());
            EXPECT_EQ(c.jointingText, s.text(C::kJointingAdd).bytes());
            s.ok();
        });
        // Nothing was edited in between, so OK has to write back what was read, unrounded and with
        // no switch changed.
        const NCFormatierungSpec kept = Entry(kinds[0])->GetNCInfo().GetFormatting();
        EXPECT_EQ(c.format, kept.GetFormatieren());
        EXPECT_EQ(c.separately, kept.GetGetrenntFormatieren());
        EXPECT_EQ(c.backFinished, kept.GetRueckseiteFertigmass());
        EXPECT_EQ(c.jointing, kept.GetFertigungFuegen());
        EXPECT_EQ(c.addLength, kept.GetZugabeLaenge());
        EXPECT_EQ(c.addWidth, kept.GetZugabeBreite());
        EXPECT_EQ(c.jointingAdd, kept.GetFertigungFuegenmass());
    }
}

// A favourite written before a part kind existed has no settings for it: the part takes those of the
// kind it grew out of (the frame parts those of their like, the face frames those of the horizontal one),
// and a part of no such kind those of the left side.
TEST_F(MaterialPagesTest, AFavouriteWithoutAPartGivesItTheSettingsOfItsOlderKind)
{
    // The kinds for which the favourite has settings. Each gets the article A followed by its own
    // number, so the article found later names the kind it came from.
    const std::vector<int32_t> inFile = {0, 2, 3, 5, 7, 8, 11, 13, 15, 33, 43, 48, 51, 55};
    const fs::path folder = userDir() / "lw" / "LW Resources" / "Favorites" / "Materials";
    fs::create_directories(folder);
    {
        // The writer lives in this block so that the file is complete before the dialog loads it.
        LWFileWriter writer(NativePath::FromNative((folder / "Older.txt").string()));
        for (int32_t kind : inFile) {
            UnitGroup group(kind, TXString());
            group.GetMaterial().SetArticleNo(TXString("A") + TXString::FromInt(kind));
            group.WriteSettingsWithKey(writer);
        }
    }
    const struct {
        int32_t kind, takes;
    } parts[] = {{22, 2},  {23, 5},  {24, 13}, {27, 8},  {31, 0},  {33, 33}, {37, 7},  {43, 43}, {44, 15},
                 {45, 33}, {49, 48}, {52, 51}, {54, 11}, {56, 43}, {57, 43}, {58, 43}, {59, 15}, {62, 3},
                 {64, 33}, {68, 15}, {69, 33}, {25, 0},  {26, 0},  {30, 55}};
    RunDialog([&](Session& s, MaterialDialogLW&) {
        // The file name without its extension is the entry in the favourites popup. OK then
        // carries the loaded settings into the unit's entries.
        s.select(9747, "Older");
        s.ok();
    });
    for (const auto& p : parts) {
        MaterialTemplate* entry = Entry(p.kind);
        // Stops here when a kind has no entry, as the next line would read through a null pointer.
        ASSERT_NE(nullptr, entry) << "kind " << p.kind;
        EXPECT_EQ("A" + std::to_string(p.takes), std::string(entry->GetArticleNo())) << "kind " << p.kind;
    }
}

// A board of another thickness given to two groups at once asks what to do with the group whose
// thickness differs: change it to the board's, or leave that group's material as it was.
TEST_F(MaterialPagesTest, ABoardOfAnotherThicknessForTwoGroupsAsksAboutTheDifferingOne)
{
    const std::vector<int32_t> kinds = FirstKinds();
    // answer is the control ticked in the question, and the other two values are what the second
    // group must hold afterwards. With the thickness changed it becomes EI-25 at 25, otherwise it
    // stays MDF-19 at 19.
    const struct {
        int answer;
        const char* secondArticle;
        double secondThickness;
    } cases[] = {{ErrorMaterialStaerke::kChangeThickness, "EI-25", 25},
                 {ErrorMaterialStaerke::kSameThicknessOnly, "MDF-19", 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Both groups are put back for every case, because the run before has changed them. The
        // first is already 25 thick and agrees with the new board; the second, at 19, does not.
        fUnit->SetPartThickness(int16_t(kinds[0]), 25);
        Entry(kinds[0])->SetArticleNo("SP-W25");
        fUnit->SetPartThickness(int16_t(kinds[1]), 19);
        Entry(kinds[1])->SetArticleNo("MDF-19");
        RunDialog([&](Session& s, MaterialDialogLW&) {
            s.selectRows(6768, {0, 1});
            // The article number's assign box is ticked before typing, so that the new board is
            // meant for both groups.
            s.check(7229, 1);
            s.set(6497, "EI-25");
            // Registered just before ok(), since it is OK that raises the question, not the
            // typing.
            driver().expect("ErrorMaterialStaerke", [&](Session& q) {
                // The line feed in front matches the one with which the raw string begins. The
                // list has one row because only the second group differs, and leaving the material
                // alone is the choice ticked in advance.
                EXPECT_EQ("\n" + ItemLayout(*q.window()), R"(
6576 group 0,0,1,1 "Description" hidden
7907 static 0,0,1,1 hidden
10084 picture 12,12,44,44 hidden
9743 static 56,12,406,44 "Thickness 25 of material EI-25 conflicts with these unit groups:"
9745 listview 56,50,406,200 rows 1
9737 button 56,210,406,230 "Change thickness of these unit groups to 25"
9738 button 56,234,406,254 "Don't change material for these unit groups" [x]
4243 button 56,262,406,282 "Always do the selected action, don't ask again"
1 button 210,292,305,318 "OK"
2 button 315,292,410,318 "Cancel"
)");
                q.check(c.answer, 1);
                q.ok();
            });
            s.ok();
        });
        // The first group takes the board under either answer; only the second depends on it.
        EXPECT_STREQ("EI-25", Entry(kinds[0])->GetArticleNo());
        EXPECT_EQ(25.0, fUnit->GetPartThickness(int16_t(kinds[0])));
        EXPECT_STREQ(c.secondArticle, Entry(kinds[1])->GetArticleNo());
        EXPECT_EQ(c.secondThickness, fUnit->GetPartThickness(int16_t(kinds[1])));
    }
}

// In a selection of two groups the comment, like every value, is open only while its assign box is ticked:
// a comment typed there is then given to both groups.
TEST_F(MaterialPagesTest, InASelectionTheCommentOpensWithItsAssignBox)
{
    const std::vector<int32_t> kinds = FirstKinds();
    RunDialog([&](Session& s, MaterialDialogLW&) {
        s.selectRows(6768, {0, 1});
        EXPECT_FALSE(s.enabled(10221)) << "closed until its box is ticked";
        // The box has to come first here. On the texture and production pages it is the other way
        // round: those fields are open, and typing in one ticks its box.
        s.check(7234, 1);
        EXPECT_TRUE(s.enabled(10221));
        s.set(10221, "Edge the visible sides only");
        s.ok();
    });
    for (size_t i = 0; i < 2; ++i)
        EXPECT_STREQ("Edge the visible sides only", Entry(kinds[i])->GetRemark()) << i;
}

TEST_F(MaterialPagesTest, AParameterTypedForTwoGroupsReachesGroupsThatHeldFewer)
{
    // Both groups call the macro with two parameters (as a material file of two reads them); a third typed
    // for the selection is passed on to both.
    const std::vector<int32_t> kinds = FirstKinds();
    // Both groups start with the same two parameters, A = 1 and B = 2. The dialog offers five rows
    // for a macro, so the third is free in both.
    for (size_t i = 0; i < 2; ++i) {
        NCMacroSpec front;
        front.SetRawName("Bohr");
        front.AppendRawParameter("A", "1");
        front.AppendRawParameter("B", "2");
        CNCInfo info;
        info.SetFrontMacro(front);
        Entry(kinds[i])->SetNCInfo(info);
    }
    RunDialog([&](Session& s, MaterialDialogLW&) {
        s.tab(9898, 3);
        s.selectRows(6768, {0, 1});
        // Equal values are shown as they are in a selection, not as the minus sign for differing
        // ones.
        EXPECT_EQ("A", s.text(8411).bytes());
        // The name and value of the third row on the main routing side. Typing them ticks that
        // side's assign box, which the check below confirms.
        s.set(8415, "Tiefe");
        s.set(8427, "12");
        EXPECT_EQ(1, s.checked(8388));
        s.ok();
    });
    for (size_t i = 0; i < 2; ++i) {
        const NCMacroSpec front = Entry(kinds[i])->GetNCInfo().GetFrontMacro();
        // At least three, because more would not matter here. The check has to stop the test, as
        // index 2 is read next; parameters count from 0, so that is the third row.
        ASSERT_GE(front.GetParameterCount(), 3u) << i;
        EXPECT_EQ("B", front.GetParameterName(1).bytes()) << i;
        EXPECT_EQ("Tiefe", front.GetParameterName(2).bytes()) << i;
        EXPECT_EQ("12", front.GetParameterValue(2).bytes()) << i;
    }
}

TEST_F(MaterialPagesTest, ALockedFormattingClosesItsFieldsAndAFavouriteHoldsEveryGroup)
{
    RunDialog([&](Session& s, MaterialDialogLW& dialog) {
        s.tab(9898, 3);
        CMatFertigungTab* page = dialog.GetProductionPage();
        // Add length and jointing add are closed at first and open when their switches, Format and
        // Jointing, are ticked.
        s.check(8390, 1);
        s.check(8432, 1);
        // A length that cannot be read beeps, takes the focus and counts 0.
        s.set(8441, "abc");
        page->ReadControls();
        EXPECT_EQ(0.0, page->GetFormatting().GetZugabeLaenge());
        // A proper value replaces the unreadable one before the lock is closed, and it is looked
        // for in the favourite at the end.
        s.set(8441, "12");
        s.set(8395, "RAND");
        EXPECT_TRUE(s.enabled(8445));
        // The padlock of the formatting closes its switches along with the fields that depend on
        // them. The macros have padlocks of their own and are not checked here.
        s.click(8391);
        for (int field : {8390, 8393, 8441, 8443, 8432, 8445})
            EXPECT_FALSE(s.enabled(field)) << field;
        EXPECT_TRUE(HasImage(Painted(page), "31195"));
        // In a selection, with the assign box ticked the padlock shows open.
        s.selectRows(6768, {0, 1});
        // Image 31194 is the open padlock and 31195 the shut one. The assign box decides what is
        // drawn in a selection, although the first group is still locked.
        s.check(8386, 1);
        EXPECT_TRUE(HasImage(Painted(page), "31194"));
        EXPECT_FALSE(HasImage(Painted(page), "31195"));
        s.selectRows(6768, {0});
        // The favourite holds the production settings of every group, not only the selected one.
        const fs::path file = userDir() / "production.txt";
        {
            // Closed at the end of the block, so the whole favourite is on disk when it is read.
            LWFileWriter writer(NativePath::FromNative(file.string()));
            dialog.WriteProductionPreset(writer);
        }
        const std::string written = ReadFileBytes(file);
        const std::vector<UnitGroup*>& groups = dialog.GetUnitGroupsEditor()->GetShownGroups();
        // Each group writes its keys with its own prefix, so finding the macro key for both shows
        // that the second group was written, although only the first row is selected.
        for (size_t i = 0; i < 2; ++i)
            EXPECT_NE(written.find((groups[i]->GetKey() + "MakroVorderseiteProgrammname:").bytes()), std::string::npos)
                << groups[i]->GetKey().bytes();
        // RAND and 12 were typed on the page and never confirmed with OK, yet the favourite must
        // contain them.
        EXPECT_NE(written.find("MakroVorderseiteProgrammname:RAND"), std::string::npos);
        EXPECT_NE(written.find("ZugabeLaenge:12"), std::string::npos);
        s.cancel();
    });
}

TEST_F(MaterialPagesTest, FollowingTheDocumentPresetDisablesEveryPage)
{
    const fs::path favourites = fs::path(NativePath::ToNative(GetFavoritesFilePath("Materials")));
    fs::create_directories(favourites);
    // A name line is enough: the description field then shows whether the favourite was really
    // loaded.
    WriteFileBytes(favourites / "Oak.txt", "Bezeichnung:Oak\r\n");
    // The preset has to be in the document before the dialog opens: the switch for materials on,
    // and the favourite's name with it.
    DocumentPrefData defaults;
    defaults.Load();
    defaults.SetSwitch(DocumentPrefData::kMaterials, true);
    defaults.SetName(DocumentPrefData::kMaterials, "Oak");
    defaults.CreateInDocument();
    RunDialog([&](Session& s, MaterialDialogLW&) {
        // Ticking the box selects the document's favourite and closes the controls. The rest of
        // the test visits each tab, because every page has to disable its own.
        s.check(10871, 1);
        EXPECT_EQ("Oak", s.text(9747).bytes());
        EXPECT_EQ("Oak", s.text(9555).bytes()) << "the document's favourite is loaded";
        EXPECT_FALSE(s.enabled(6497));
        s.tab(9898, 1);
        EXPECT_FALSE(s.enabled(6537));
        EXPECT_FALSE(s.enabled(9033));
        s.tab(9898, 2);
        EXPECT_FALSE(s.enabled(8986));
        s.tab(9898, 3);
        EXPECT_FALSE(s.enabled(8395));
        EXPECT_FALSE(s.enabled(4238));
        s.cancel();
    });
}

TEST_F(MaterialPagesTest, TheFrontGroupsFormListsOnlyFrontGroupsAndKeepsItsFilter)
{
    if (IsSkipped())
        GTEST_SKIP();
    // The dialog takes ownership of the filter, so the check further down makes a second filter of
    // the same type.
    MaterialDialogCustomUnitGroups dialog(nullptr, nullptr, fUnit.get(), std::make_unique<UnitGroupsFrontFilter>());
    size_t shown = 0;
    driver().expect("MaterialDialogCustomUnitGroups", [&](Session& s) {
        // The complete form as text: one line per control with its number, type, rectangle, text
        // and state, and the four tab pages indented below the tab control. Any moved, renamed,
        // hidden or disabled control fails the comparison, so a deliberate change to the form
        // needs the same change here.
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
10996 static 10,14,80,30 "Favorite:"
9747 combo 85,10,305,30 "'None'" entries 5 "'None'"
10458 button 310,8,334,32
10871 button 345,12,545,32 "Use document preset"
10864 combo 10,44,190,64 "All Unit parts" entries 1 "All Unit parts" disabled
6768 listview 10,74,190,374 rows 2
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
    6497 edit 150,48,340,70
    7093 button 344,47,368,71
    9551 static 376,48,396,68 hidden
    7232 button 16,78,32,94 hidden
    11303 static 36,80,146,96 "Description:"
    7712 edit 150,76,340,98
    9536 static 376,76,396,96 hidden
    11320 static 150,102,250,118 "0" hidden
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
    11309 static 36,314,106,330 "Hinged:"
    7967 edit 110,310,260,332
    7966 edit 264,310,334,332 "-"
    7089 button 340,309,364,333
    9547 static 372,310,392,330 hidden
    7239 button 16,346,32,362 hidden
    11310 static 36,348,106,364 "Handle:"
    7956 edit 110,344,260,366
    7955 edit 264,344,334,366 "-"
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
    7957 static 470,200,620,216 "Handle"
    7974 static 430,300,470,316 "Top"
    7963 static 622,300,670,316 "Bottom"
    7968 static 470,420,620,436 "Hinged"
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
        UnitGroupsFrontFilter front;
        for (UnitGroup* group : dialog.GetUnitGroupsEditor()->GetShownGroups()) {
            EXPECT_TRUE(front.IsValid(group)) << group->GetId();
            // Counted because the loop would pass without a single check if the list were empty;
            // the count is tested after the dialog has closed.
            ++shown;
        }
        EXPECT_FALSE(s.enabled(MaterialDialogLW::kFilter)) << "the caller's filter cannot be changed";
        s.cancel();
    });
    // The handler cancels, so the result must not be OK. The call has to come after expect(),
    // which supplies the handler.
    EXPECT_NE(MaterialDialogLW::kOK, dialog.DoModal());
    EXPECT_GT(shown, 0u);
}

// The part kind whose settings a preset's missing group takes, for every kind that has one: the right
// side takes the left side's (kind 0), a vertical stop the horizontal one's, and so on; kinds of their
// own (the first ones) have none.
TEST(UnitGroupsFallbackTest, EachPartKindTakesItsStandInsSettings)
{
    std::string fallbacks;
    for (int32_t kind = 0; kind < 100; ++kind)
        if (const int32_t f = UnitGroupsEditor::GetFallbackKind(kind); f != 0 || kind == 31)
            fallbacks += std::to_string(kind) + ":" + std::to_string(f) + " ";
    EXPECT_EQ("22:2 23:5 24:13 27:8 28:8 29:1 30:55 31:0 32:1 33:15 34:9 35:9 36:10 37:7 38:7 39:7 40:7 41:26 "
              "42:27 43:3 44:15 45:33 46:13 47:14 48:48 49:48 50:9 51:9 52:51 53:51 54:11 55:30 56:43 57:43 58:43 "
              "59:15 60:15 61:13 62:3 63:15 64:33 65:13 66:15 67:33 68:15 69:33 70:15 71:33 ",
              fallbacks);
}

}  // namespace
