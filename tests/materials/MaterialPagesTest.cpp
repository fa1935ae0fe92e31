// The texture, hatch and production pages of a unit's material dialog on the sample catalogue, and the
// dialog on a material favourite of the document presets.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "SampleCatalogueFixture.h"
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

class MaterialPagesTest : public SampleCatalogueFixture {
protected:
    void SetUp() override
    {
        SampleCatalogueFixture::SetUp();
        if (IsSkipped())
            return;
        fUnit = std::make_unique<CabinetUnit>(false);
    }
    void TearDown() override
    {
        fUnit.reset();
        SampleCatalogueFixture::TearDown();
    }
    static std::vector<std::string> Entries(Session& s, int popup)
    {
        std::vector<std::string> entries;
        for (const auto& entry : s.control(popup)->entries)
            entries.push_back(entry.text.bytes());
        return entries;
    }
    void RunDialog(const std::function<void(Session&, MaterialDialogLW&)>& act)
    {
        MaterialDialogLW dialog(nullptr, nullptr, fUnit.get(), ConstructionGroupRef(-1), ConstructionGroupRef(-1), 0);
        driver().expect("MaterialDialogLW", [&](Session& s) { act(s, dialog); });
        dialog.DoModal();
    }
    MaterialTemplate* Entry(int32_t kind) { return fUnit->GetMaterialManager()->GetEntry(int16_t(kind)); }
    // The part kinds of the first two rows of the unit-group list.
    std::vector<int32_t> FirstKinds()
    {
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
bool HasImage(const std::vector<DrawOp>& ops, const std::string& name)
{
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::EKind::Image && op.text.bytes().find(name) != std::string::npos)
            return true;
    return false;
}

TEST_F(MaterialPagesTest, TheTexturePageShowsLocksAndMarksItsSections)
{
    ASSERT_GT(Host().Resources().CreateTexture("Walnut"), 0);
    RunDialog([&](Session& s, MaterialDialogLW& dialog) {
        const std::vector<UnitGroup*>& groups = dialog.GetUnitGroupsEditor()->GetShownGroups();
        ASSERT_GE(groups.size(), 2u);
        Texture walnut, missing;
        walnut.Reset("Walnut", 3);
        walnut.SetKept(true);
        missing.Reset("Teak", 0);
        groups[0]->SetTexture(0, walnut);
        groups[0]->SetTexture(1, missing);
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
        EXPECT_NEAR(3.141592653589793 / 2, page->GetSection(0).GetTexture().GetMapping().rotation, 1e-12);
        s.tab(9898, 0);
        s.tab(9898, 1);
        EXPECT_EQ("90", s.text(6540).bytes());
        // The inner colour from the popup shows at once.
        driver().expect("CWColorPopup", [](Session& popup) {
            popup.pressAt(30, 30);
            popup.releaseAt(30, 30);
        });
        const long before = std::atol(s.text(9032).c_str());
        s.click(9034);
        const long chosen = std::atol(s.text(9032).c_str());
        EXPECT_NE(before, chosen);
        bool swatch = false;
        for (const DrawOp& op : Painted(page))
            swatch |= op.kind == DrawOp::EKind::FillRect && op.color == PaletteColor(int16_t(chosen));
        EXPECT_TRUE(swatch);
        s.cancel();
    });
}

// A texture chosen in a section's popup becomes the group's texture of that section.
TEST_F(MaterialPagesTest, ATextureChosenInTheTexturePageIsTheGroupsTexture)
{
    ASSERT_GT(Host().Resources().CreateTexture("Walnut"), 0);
    RunDialog([&](Session& s, MaterialDialogLW& dialog) {
        UnitGroup* group = dialog.GetUnitGroupsEditor()->GetShownGroups().at(0);
        s.tab(9898, 1);
        EXPECT_EQ("", group->GetTexture(0).GetName().bytes());
        s.select(6537, "Walnut");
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
        s.set(6497, "EI-19");
        s.click(MaterialDialogLW::kSaveButton);
        const std::vector<std::string> entries = Entries(s, MaterialDialogLW::kFavorites);
        EXPECT_NE(entries.end(), std::find(entries.begin(), entries.end(), "Saved here"));
        EXPECT_EQ("Saved here", s.text(MaterialDialogLW::kFavorites).bytes());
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
        s.selectRows(6768, {0, 1});
        for (int box : {7249, 7250, 7252}) {
            EXPECT_TRUE(s.visible(box));
            EXPECT_EQ(0, s.checked(box));
        }
        EXPECT_FALSE(s.enabled(9033)) << "an unticked section's labels are greyed";
        s.set(9032, "7");
        EXPECT_EQ(0, s.checked(7249));
        EXPECT_EQ(1, s.checked(7250));
        EXPECT_EQ(0, s.checked(7252));
        EXPECT_TRUE(s.enabled(9033));
        s.set(6534, "9");
        s.check(7249, 0);
        s.ok();
        // Only the ticked inner texture went to both groups.
        const std::vector<UnitGroup*>& groups = dialog.GetUnitGroupsEditor()->GetShownGroups();
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(7, groups[i]->GetTexture(1).GetKind());
            EXPECT_NE(9, groups[i]->GetTexture(0).GetKind());
        }
    });
}

TEST_F(MaterialPagesTest, LeavingTheMaterialPageShowsItsTexturesOnTheTexturePage)
{
    RunDialog([&](Session& s, MaterialDialogLW&) {
        s.set(6497, "ON-19");
        s.tab(9898, 1);
        EXPECT_EQ("Oak natural", s.text(6537).bytes());
        s.cancel();
    });
}

TEST_F(MaterialPagesTest, TheHatchPageListsTheDocumentsHatchesAndKeepsAChoiceAssigned)
{
    for (const char* name : {"Tiles", "Brick", "Tiles"})
        Host().Resources().CreateHatch(name);
    const std::vector<int32_t> kinds = FirstKinds();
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
        s.selectRows(6768, {1});
        EXPECT_EQ("Brick", s.text(8986).bytes());
        EXPECT_FALSE(s.enabled(8986));
        EXPECT_FALSE(s.enabled(9910));
        EXPECT_TRUE(HasImage(Painted(page), "20109"));
        EXPECT_TRUE(HasImage(Painted(page), "preview:Brick"));
        // Both groups: the lock is drawn open and cannot be clicked; choosing twice keeps the box ticked.
        s.selectRows(6768, {0, 1});
        EXPECT_TRUE(HasImage(Painted(page), "20108"));
        const bool locked = page->IsLocked();
        s.click(8984);
        EXPECT_EQ(locked, page->IsLocked()) << "the padlock is disabled in a selection";
        s.select(8986, "Tiles");
        s.select(8986, "Tiles");
        EXPECT_EQ(1, s.checked(7243));
        s.ok();
    });
    // The unlocked group takes the choice, the locked one keeps its hatch.
    EXPECT_STREQ("Tiles", Entry(kinds[0])->GetHatch());
    EXPECT_STREQ("Brick", Entry(kinds[1])->GetHatch());
}

TEST_F(MaterialPagesTest, TheProductionPageKeepsDifferingLengthsAndMarksItsSections)
{
    const std::vector<int32_t> kinds = FirstKinds();
    for (size_t i = 0; i < 2; ++i) {
        CNCInfo info;
        NCFormatierungSpec formatting;
        formatting.SetZugabeLaenge(i == 0 ? 10 : 20);
        info.SetFormatting(formatting);
        Entry(kinds[i])->SetNCInfo(info);
    }
    RunDialog([&](Session& s, MaterialDialogLW&) {
        s.tab(9898, 3);
        EXPECT_TRUE(s.enabled(4239));
        s.selectRows(6768, {0, 1});
        EXPECT_FALSE(s.enabled(4239)) << "no favourite of two groups";
        EXPECT_EQ("-", s.text(8441).bytes());
        // A back-macro value ticks the back macro's box only.
        s.set(8426, "5");
        EXPECT_EQ(1, s.checked(8387));
        EXPECT_EQ(0, s.checked(8388));
        EXPECT_EQ(0, s.checked(8386));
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
        EXPECT_EQ(0u, info.GetBackMacro().GetParameterCount());
    }
}

// The production page shows each formatting value of the part in its own box and OK gives them back.
TEST_F(MaterialPagesTest, TheProductionPageShowsEachFormattingValueAndOKKeepsThem)
{
    using C = CMatFertigungTab;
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
    const std::vector<int32_t> inFile = {0, 2, 3, 5, 7, 8, 11, 13, 15, 33, 43, 48, 51, 55};
    const fs::path folder = userDir() / "lw" / "LW Resources" / "Favorites" / "Materials";
    fs::create_directories(folder);
    {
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
        s.select(9747, "Older");
        s.ok();
    });
    for (const auto& p : parts) {
        MaterialTemplate* entry = Entry(p.kind);
        ASSERT_NE(nullptr, entry) << "kind " << p.kind;
        EXPECT_EQ("A" + std::to_string(p.takes), std::string(entry->GetArticleNo())) << "kind " << p.kind;
    }
}

// A board of another thickness given to two groups at once asks what to do with the group whose
// thickness differs: change it to the board's, or leave that group's material as it was.
TEST_F(MaterialPagesTest, ABoardOfAnotherThicknessForTwoGroupsAsksAboutTheDifferingOne)
{
    const std::vector<int32_t> kinds = FirstKinds();
    const struct {
        int answer;
        const char* secondArticle;
        double secondThickness;
    } cases[] = {{ErrorMaterialStaerke::kChangeThickness, "EI-25", 25},
                 {ErrorMaterialStaerke::kSameThicknessOnly, "MDF-19", 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        fUnit->SetPartThickness(int16_t(kinds[0]), 25);
        Entry(kinds[0])->SetArticleNo("SP-W25");
        fUnit->SetPartThickness(int16_t(kinds[1]), 19);
        Entry(kinds[1])->SetArticleNo("MDF-19");
        RunDialog([&](Session& s, MaterialDialogLW&) {
            s.selectRows(6768, {0, 1});
            s.check(7229, 1);
            s.set(6497, "EI-25");
            driver().expect("ErrorMaterialStaerke", [&](Session& q) {
                q.check(c.answer, 1);
                q.ok();
            });
            s.ok();
        });
        EXPECT_STREQ("EI-25", Entry(kinds[0])->GetArticleNo());
        EXPECT_EQ(25.0, fUnit->GetPartThickness(int16_t(kinds[0])));
        EXPECT_STREQ(c.secondArticle, Entry(kinds[1])->GetArticleNo());
        EXPECT_EQ(c.secondThickness, fUnit->GetPartThickness(int16_t(kinds[1])));
    }
}

TEST_F(MaterialPagesTest, AParameterTypedForTwoGroupsReachesGroupsThatHeldFewer)
{
    // Both groups call the macro with two parameters (as a material file of two reads them); a third typed
    // for the selection is passed on to both.
    const std::vector<int32_t> kinds = FirstKinds();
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
        EXPECT_EQ("A", s.text(8411).bytes());
        s.set(8415, "Tiefe");
        s.set(8427, "12");
        EXPECT_EQ(1, s.checked(8388));
        s.ok();
    });
    for (size_t i = 0; i < 2; ++i) {
        const NCMacroSpec front = Entry(kinds[i])->GetNCInfo().GetFrontMacro();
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
        s.check(8390, 1);
        s.check(8432, 1);
        // A length that cannot be read beeps, takes the focus and counts 0.
        s.set(8441, "abc");
        page->ReadControls();
        EXPECT_EQ(0.0, page->GetFormatting().GetZugabeLaenge());
        s.set(8441, "12");
        s.set(8395, "RAND");
        EXPECT_TRUE(s.enabled(8445));
        s.click(8391);
        for (int field : {8390, 8393, 8441, 8443, 8432, 8445})
            EXPECT_FALSE(s.enabled(field)) << field;
        EXPECT_TRUE(HasImage(Painted(page), "31195"));
        // In a selection, with the assign box ticked the padlock shows open.
        s.selectRows(6768, {0, 1});
        s.check(8386, 1);
        EXPECT_TRUE(HasImage(Painted(page), "31194"));
        EXPECT_FALSE(HasImage(Painted(page), "31195"));
        s.selectRows(6768, {0});
        // The favourite holds the production settings of every group, not only the selected one.
        const fs::path file = userDir() / "production.txt";
        {
            LWFileWriter writer(NativePath::FromNative(file.string()));
            dialog.WriteProductionPreset(writer);
        }
        const std::string written = ReadFileBytes(file);
        const std::vector<UnitGroup*>& groups = dialog.GetUnitGroupsEditor()->GetShownGroups();
        for (size_t i = 0; i < 2; ++i)
            EXPECT_NE(written.find((groups[i]->GetKey() + "MakroVorderseiteProgrammname:").bytes()), std::string::npos)
                << groups[i]->GetKey().bytes();
        EXPECT_NE(written.find("MakroVorderseiteProgrammname:RAND"), std::string::npos);
        EXPECT_NE(written.find("ZugabeLaenge:12"), std::string::npos);
        s.cancel();
    });
}

TEST_F(MaterialPagesTest, FollowingTheDocumentPresetDisablesEveryPage)
{
    const fs::path favourites = fs::path(NativePath::ToNative(GetFavoritesFilePath("Materials")));
    fs::create_directories(favourites);
    WriteFileBytes(favourites / "Oak.txt", "Bezeichnung:Oak\r\n");
    DocumentPrefData defaults;
    defaults.Load();
    defaults.SetSwitch(DocumentPrefData::kMaterials, true);
    defaults.SetName(DocumentPrefData::kMaterials, "Oak");
    defaults.CreateInDocument();
    RunDialog([&](Session& s, MaterialDialogLW&) {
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
    MaterialDialogCustomUnitGroups dialog(nullptr, nullptr, fUnit.get(), std::make_unique<UnitGroupsFrontFilter>());
    size_t shown = 0;
    driver().expect("MaterialDialogCustomUnitGroups", [&](Session& s) {
        UnitGroupsFrontFilter front;
        for (UnitGroup* group : dialog.GetUnitGroupsEditor()->GetShownGroups()) {
            EXPECT_TRUE(front.IsValid(group)) << group->GetId();
            ++shown;
        }
        EXPECT_FALSE(s.enabled(MaterialDialogLW::kFilter)) << "the caller's filter cannot be changed";
        s.cancel();
    });
    EXPECT_NE(MaterialDialogLW::kOK, dialog.DoModal());
    EXPECT_GT(shown, 0u);
}

}  // namespace
