// The interior dialog on a unit and on a document preset: the document-preset switch, the corner
// queries, Cancel leaving the unit as it was and the variant's "Save".

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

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

D& Dialog(Session& s) { return *static_cast<D*>(CWnd::FromHandlePermanent(&s.dialog())); }

// Every byte the unit would store of its carcass, interior and fittings.
std::string StoredBytes(CabinetUnit& unit)
{
    std::string bytes(reinterpret_cast<const char*>(unit.GetCarcassRecord()), CarcassRecord::kSize);
    bytes.append(reinterpret_cast<const char*>(unit.GetInteriorModel()->GetRecord()), InteriorRecord::kSize);
    FittingList& list = unit.GetFittings()->GetList();
    for (int16_t i = 0; i < list.GetCount(); ++i)
        bytes.append(reinterpret_cast<const char*>(list.GetAt(i)), FittingRecord::kRecordSize);
    return bytes;
}

class InsideDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        WriteFileBytes(Favorites() / "Case" / "Thick.txt", "ObenAbstandVorne:25\r\nKeinSchluessel:7\r\nObenAbstandHinten:zwei\r\n");
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    static std::filesystem::path Favorites() { return NativePath::ToNative(GetFavoritesFilePath(TXString())); }
    static void DocumentInterior(bool on, const char* name)
    {
        DocumentPrefData prefs;
        prefs.SetSwitch(DocumentPrefData::kInterior, on);
        prefs.SetName(DocumentPrefData::kInterior, name);
        prefs.CreateInDocument();
    }
};

TEST_F(InsideDialogTest, DocumentPresetLocksThePopupOnItsNameAndUncheckingKeepsTheValues)
{
    DocumentInterior(true, "Thick");
    CabinetUnit unit(false);
    unit.SetInteriorUsesDocumentDefaults(true);
    const double front = unit.GetTopDistanceFront();
    std::string back;
    {
        // The page's value of the back distance, without a document preset.
        CabinetUnit plain(false);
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
        s.check(D::kUseDocumentPreset, 0);
        EXPECT_TRUE(s.enabled(D::kPresetPopup));
        EXPECT_TRUE(s.enabled(D::kPresetSave));
        EXPECT_EQ("25", s.text(C::kTopFront).bytes()) << "values stay as loaded";
        s.cancel();
    });
    EXPECT_FALSE(RunInsideDialog(unit, nullptr));
    EXPECT_TRUE(unit.InteriorUsesDocumentDefaults());
    EXPECT_EQ(front, unit.GetTopDistanceFront());
}

TEST_F(InsideDialogTest, DocumentSwitchOffShowsTheFirstEntryAndCheckingChangesNoValue)
{
    DocumentInterior(false, "Thick");
    for (const bool following : {true, false}) {
        CabinetUnit unit(false);
        unit.SetInteriorUsesDocumentDefaults(following);
        driver().expect("#11206", [&](Session& s) {
            const std::string shown = s.text(C::kTopFront).bytes();
            if (!following)
                s.check(D::kUseDocumentPreset, 1);
            EXPECT_FALSE(s.enabled(D::kPresetPopup)) << following;
            EXPECT_EQ(Dialog(s).GetComboTextString(D::kPresetPopup, 0).bytes(), s.text(D::kPresetPopup).bytes());
            EXPECT_EQ(shown, s.text(C::kTopFront).bytes()) << following;
            s.ok();
        });
        EXPECT_TRUE(RunInsideDialog(unit, nullptr));
        EXPECT_TRUE(unit.InteriorUsesDocumentDefaults()) << "OK stores the switch";
    }
}

TEST_F(InsideDialogTest, CornerQueriesAnswerThePageAndTheOpeningKinds)
{
    // Without the preset folder the popup holds only its fixed entries, and no alert comes.
    std::filesystem::remove_all(Favorites() / "Case");
    CabinetUnit unit(false);
    unit.SetCornerKindTopLeft('S');
    unit.SetCornerKindBottomRight('G');
    driver().expect("#11206", [&](Session& s) {
        D& d = Dialog(s);
        for (int i = 0; i < d.GetComboCount(D::kPresetPopup); ++i)
            EXPECT_NE("Thick", d.GetComboTextString(D::kPresetPopup, i).bytes());
        s.click(C::kAllB);
        for (auto [letter, now, opened] : std::vector<std::tuple<char, char, char>>{
                 {'l', 'B', 'S'}, {'R', 'B', 'G'}, {'x', 'G', 'G'}, {'G', 'G', 'G'}, {'0', 'G', 'G'}}) {
            EXPECT_EQ(now, d.GetCornerJointKind(letter)) << letter;
            EXPECT_EQ(opened, d.GetInitialCornerKind(letter)) << letter;
        }
        s.cancel();
    });
    RunInsideDialog(unit, nullptr);
}

TEST_F(InsideDialogTest, CancelLeavesTheStoredRecordsByteForByteAndOkStores)
{
    CabinetUnit unit(false);
    const std::string before = StoredBytes(unit);
    auto edit = [](Session& s) {
        s.set(C::kTopFront, "28");
        s.click(C::kAllB);
        for (int tab = 1; tab < D::kPageCount; ++tab)
            s.tab(D::kTabs, tab);
    };
    driver().expect("#11206", [&](Session& s) {
        edit(s);
        s.cancel();
    });
    EXPECT_FALSE(RunInsideDialogKeepingFittings(unit, nullptr));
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
    env().shellRequests.clear();
    driver().expect("#11206", [&](Session& s) {
        s.click(D::kManualButton);
        s.cancel();
    });
    EXPECT_FALSE(RunInsideDialogKeepingFittings(unit, nullptr));
    int manuals = 0;
    for (const std::string& request : env().shellRequests)
        manuals += request.find("Manual.pdf") != std::string::npos;
    EXPECT_EQ(manuals, 1) << ::testing::PrintToString(env().shellRequests);
}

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
    EXPECT_TRUE(RunInsideDocPrefDialog("Thick"));
    EXPECT_NE(std::string::npos, ReadFileBytes(Favorites() / "Case" / "Thick.txt").find("ObenAbstandVorne:22"));

    // Cancel writes nothing.
    const std::string saved = ReadFileBytes(Favorites() / "Case" / "Thick.txt");
    driver().expect("#11206", [&](Session& s) {
        s.set(C::kTopFront, "30");
        s.cancel();
    });
    EXPECT_FALSE(RunInsideDocPrefDialog("Thick"));
    EXPECT_EQ(saved, ReadFileBytes(Favorites() / "Case" / "Thick.txt"));

    CabinetUnit unit(false);
    const std::string before = StoredBytes(unit);
    driver().expect("#11206", [&](Session& s) { s.ok(); });
    InsideDialogDocPref variant(GetInstalledHost(), nullptr, "Default Favorite", nullptr, &unit);
    EXPECT_EQ(ui::IDOK, variant.DoModal());
    EXPECT_EQ(before, StoredBytes(unit));
    EXPECT_NE(std::string::npos, ReadFileBytes(Favorites() / "Case.txt").find("ObenAbstandVorne:"));
}

}  // namespace
