// The part layout settings dialog: its defaults on first use, the file it writes, the part origins it
// offers and the Shift key at OK.

#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "cabinet/object/DimensionDlg.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "core/settings/UnitPreferences.h"
#include "sdk/HostEnvironment.h"
#include "sdk/NativePath.h"

namespace {

using ui::Session;

// Runs the dialog against program folders set up for each test and checks it from three sides: the
// controls during a scripted session, the getters after DoModal returns, and the bytes of the
// settings file. A session handler has to be registered with expect before the DoModal call it
// answers, because the handler also closes the dialog. Tests that need existing settings or
// origins write those files before they construct the dialog.
class DimensionDlgTest : public UiFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first. Singletons are dropped before the folders are set up, so
        // no preferences loaded by an earlier test carry over into this one.
        UiFixture::SetUp();
        DestroyAllSingletons();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        // Teardown undoes SetUp in reverse, with the base fixture last.
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    static std::filesystem::path Settings()
    {
        return NativePath::ToNative(GetDialogPreferencesPath("PartLayoutSettings.txt"));
    }
    static std::filesystem::path Origins() { return NativePath::ToNative(GetCamlinkerFilePath("PartOrigins")); }
    // Returns the text between "key:" and the next carriage return. With "CenterPins:0\r\n" the
    // key is found at 0, the value starts at 0 + 10 + 1 = 11 and "0" comes back. The first match
    // anywhere in the file counts, so a key must not be the tail of an earlier one.
    std::string Value(const std::string& key)
    {
        const std::string text = ReadFileBytes(Settings());
        const size_t at = text.find(key + ":");
        if (at == std::string::npos)
            return "<none>";
        const size_t from = at + key.size() + 1;
        return text.substr(from, text.find('\r', from) - from);
    }
};

TEST_F(DimensionDlgTest, FirstUseGivesTheDefaultsAndWritesThemOnOk)
{
    DimensionDlg dialog;
    driver().expect("#11251", [&](Session& s) {
        EXPECT_EQ(1, s.checked(DimensionDlg::kCenterPins));
        for (int id : {DimensionDlg::kOneLayer, DimensionDlg::kNeverCombine, DimensionDlg::kHandleFromFront,
                       DimensionDlg::kAnnotateAngles, DimensionDlg::kDimensionInside, DimensionDlg::kDrillingLayout,
                       DimensionDlg::kStopFront})
            EXPECT_EQ(0, s.checked(id)) << id;
        EXPECT_EQ(1, s.checked(DimensionDlg::kStopBack));
        EXPECT_EQ("LW-Part Layout-Parts", s.text(DimensionDlg::kPartsClass));
        EXPECT_EQ("LW-Part Layout-Routing Positions", s.text(DimensionDlg::kPositionsClass));
        EXPECT_FALSE(s.enabled(DimensionDlg::kDrillingsClass));
        // The drillings class follows its switch while the dialog is open, so it is checked before
        // and after the click.
        s.check(DimensionDlg::kDrillingLayout, 1);
        EXPECT_TRUE(s.enabled(DimensionDlg::kDrillingsClass));
        s.ok();
    });
    ASSERT_EQ(ui::IDOK, dialog.DoModal());
    EXPECT_TRUE(dialog.GetCenterPins());
    EXPECT_FALSE(dialog.GetStopAtFront());
    EXPECT_EQ("LW-Part Layout-Part Dimensions", std::string(dialog.GetDimensionsClass().c_str()));
    // The session never touches these values, yet OK writes them with their defaults.
    for (const char* key : {"BaseplateGridBoringOffset", "DowelGridBoringDistance", "ShelfStudSaveDistance"})
        EXPECT_EQ("16", Value(key)) << key;
    EXPECT_EQ("1", Value("CenterPins"));
    EXPECT_EQ("1", Value("BohrungMass"));
    EXPECT_EQ("1", Value("BemassStab")) << "an empty scale is stored as 1";
}

TEST_F(DimensionDlgTest, ScalesKeysOriginsAndShift)
{
    WriteFileBytes(Settings(), "BemassStab:20\r\nShelfStudSaveDistance:32\r\nIgnoreBoardFrames:0\r\n"
                               "PartOrigin:..\\\\evil\r\nCenterPins:0\r\n");
    // The names differ in the case of their prefix: "LW_" and "lw_" are left out of the list,
    // while "Lw_" is offered. Two entries therefore remain, and the stored PartOrigin, which
    // matches no file here, adds none.
    for (const char* name : {"LW_Hidden", "lw_hidden", "Lw_Offered", "Shop"})
        WriteFileBytes(Origins() / (std::string(name) + ".txt"), "x\r\n");
    DimensionDlg dialog;
    driver().expect("#11251", [&](Session& s) {
        EXPECT_EQ("20", s.text(DimensionDlg::kLayerScale));
        EXPECT_EQ(0, s.checked(DimensionDlg::kCenterPins));
        auto& d = *static_cast<DimensionDlg*>(CWnd::FromHandlePermanent(&s.dialog()));
        // An assertion that stops the handler, since the two lines after it index into the list.
        ASSERT_EQ(2, d.GetComboCount(DimensionDlg::kPartOrigin));
        EXPECT_EQ("Lw_Offered", std::string(d.GetComboTextString(DimensionDlg::kPartOrigin, 0).c_str()));
        EXPECT_EQ("Shop", std::string(d.GetComboTextString(DimensionDlg::kPartOrigin, 1).c_str()));
        s.set(DimensionDlg::kLayerScale, "0");
        s.select(DimensionDlg::kPartOrigin, "Shop");
        env().modifierKeys.shift = true;
        s.ok();
    });
    ASSERT_EQ(ui::IDOK, dialog.DoModal());
    // Shift is released before IsShiftHeld is asked, so the answer has to come from what the
    // dialog recorded during the session.
    env().modifierKeys.shift = false;
    EXPECT_TRUE(dialog.IsShiftHeld());
    EXPECT_EQ(1.0, dialog.GetLayerScale()) << "a scale of 0 is stored as 1";
    EXPECT_EQ("Shop", std::string(dialog.GetPartOrigin().c_str()));
    EXPECT_EQ("32", Value("ShelfStudSaveDistance")) << "keys without a control are carried";
    EXPECT_EQ("0", Value("IgnoreBoardFrames"));
    EXPECT_EQ("Shop", Value("PartOrigin"));
    // The CenterPins:0 read from the file also has to show in the shared preferences.
    EXPECT_FALSE(UnitPreferences::Instance().GetCenterPins());
}

TEST_F(DimensionDlgTest, VariantsFixSomeSwitches)
{
    CustomPartDimensionDialog custom;
    driver().expect("#11251", [&](Session& s) {
        for (int id : {DimensionDlg::kOneLayer, DimensionDlg::kHandleFromFront, DimensionDlg::kCenterPins,
                       DimensionDlg::kAnnotateAngles, DimensionDlg::kNeverCombine})
            EXPECT_FALSE(s.enabled(id)) << id;
        s.cancel();
    });
    custom.DoModal();
    WorktopDimensionDialog worktop;
    // The first expectation was used up by the custom part dialog, so the second DoModal needs its
    // own.
    driver().expect("#11251", [&](Session& s) {
        EXPECT_FALSE(s.enabled(DimensionDlg::kCenterPins));
        EXPECT_TRUE(s.enabled(DimensionDlg::kAnnotateAngles));
        s.cancel();
    });
    worktop.DoModal();
    EXPECT_FALSE(std::filesystem::exists(Settings())) << "cancel writes nothing";
}

}  // namespace
