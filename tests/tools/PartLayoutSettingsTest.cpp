// The part layout settings a companion module reads: defaults, the file's number and boolean rules,
// the origin codes of the part origin file, and the interface object's count and context.

#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "cabinet/object/DimensionDlg.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "sdk/NativePath.h"
#include "tools/PartLayoutSettings.h"

namespace {

using ui::Session;

// Singletons and program folders outlast one test, so both are reset before each test and released
// after it. Without that, a test could read the settings folder or the objects of the test before
// it.
class PartLayoutSettingsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, with the base fixture last.
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    static void WriteSettings(const std::string& text)
    {
        WriteFileBytes(NativePath::ToNative(GetDialogPreferencesPath("PartLayoutSettings.txt")), text);
    }
    // The name comes without its extension, just as the PartOrigin setting stores it: "Shop" is
    // written as Shop.txt in the PartOrigins folder.
    static void WriteOrigin(const std::string& name, const std::string& text)
    {
        WriteFileBytes(std::filesystem::path(NativePath::ToNative(GetCamlinkerFilePath("PartOrigins"))) / (name + ".txt"), text);
    }
    PartLayoutSettingsData Read()
    {
        // A new object for each call, so values an earlier one may hold cannot stand in for what
        // the file says now.
        PartLayoutSettings settings(&host());
        return settings.GetSettings();
    }
};

TEST_F(PartLayoutSettingsTest, NoFileGivesTheDefaults)
{
    const PartLayoutSettingsData s = Read();
    EXPECT_FALSE(s.measureAngles);
    EXPECT_FALSE(s.dimensionInside);
    EXPECT_EQ(0.0, s.layerScale);
    EXPECT_TRUE(s.partOrigin.IsEmpty());
    // 3 is also the code for an origin file that is missing or has no usable field, as the origin
    // tests below show.
    EXPECT_EQ(3, s.firstOriginCode);
    EXPECT_EQ(3, s.secondOriginCode);
    EXPECT_TRUE(s.fenceAtFront);
    EXPECT_FALSE(s.dimensionDrillings);
    for (const TXString* t : {&s.measureClass, &s.dimensionClass, &s.drillingClass, &s.fittingClass,
                              &s.fittingPositionClass})
        EXPECT_TRUE(t->IsEmpty());
    EXPECT_TRUE(s.machiningsFromBelow);
}

TEST_F(PartLayoutSettingsTest, ValuesAsTheDialogWritesThem)
{
    // Reading a number ends at the comma, so "12,5" gives 12 while "2.5" keeps its fraction, and
    // an empty value gives 0. "N", "no" and "0" are false, "yes" and "1" true. A key the file
    // lacks keeps its default, which is why fenceAtFront stays true in the first and last rows.
    const struct {
        const char* file;
        double scale;
        bool fromBelow;
        bool fenceAtFront;
    } cases[] = {
        {"BemassStab:12,5\r\nMachiningsFromBelow:N\r\n", 12, false, true},
        {"BemassStab:\r\nMachiningsFromBelow:no\r\nAnschlagVorne:0\r\n", 0, false, false},
        {"BemassStab:2.5\r\nMachiningsFromBelow:yes\r\nAnschlagVorne:1\r\n", 2.5, true, true},
        {"MachiningsFromBelow:0\r\n", 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WriteSettings(c.file);
        const PartLayoutSettingsData s = Read();
        EXPECT_EQ(c.scale, s.layerScale);
        EXPECT_EQ(c.fromBelow, s.machiningsFromBelow);
        EXPECT_EQ(c.fenceAtFront, s.fenceAtFront);
    }
    WriteSettings("MeasureWinkel:1\r\nBemassClass:Dims\r\nBeschlagPosClass:Positions\r\n");
    const PartLayoutSettingsData s = Read();
    EXPECT_TRUE(s.measureAngles);
    EXPECT_STREQ("Dims", s.dimensionClass.c_str());
    EXPECT_STREQ("Positions", s.fittingPositionClass.c_str());
}

TEST_F(PartLayoutSettingsTest, OriginCodesFromTheOriginFilesLine72)
{
    // Two leading letters decide the code, in either case: HL is 1, HR 2, VL 3 and VR 4, so "HR-x"
    // still gives 2. An unknown field falls back to 3, the same number as VL.
    const struct {
        const char* line;
        int16_t first, second;
    } cases[] = {
        {"72\tHR-x\tVL", 2, 3},
        {"72\thl\tvr", 1, 4},
        {"72\t HL\tXX", 3, 3},  // a leading blank matches no prefix
        {"72\tHL", 1, 3},        // no second field
        {"73\tHL\tHR", 3, 3},    // no line 72
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The row under test is the second line of the file: it is found by the 72 in its first
        // field, not by its position.
        WriteOrigin("Shop", std::string("0\tVU\tVU\t0\r\n") + c.line + "\r\n");
        WriteSettings("PartOrigin:Shop\r\n");
        const PartLayoutSettingsData s = Read();
        EXPECT_STREQ("Shop", s.partOrigin.c_str());
        EXPECT_EQ(c.first, s.firstOriginCode);
        EXPECT_EQ(c.second, s.secondOriginCode);
    }
    EXPECT_EQ(3, ReadPartOriginCode(1, "Missing"));
    EXPECT_EQ(3, ReadPartOriginCode(1, "..\\Shop")) << "a name that leaves the folder opens nothing";
}

TEST_F(PartLayoutSettingsTest, TheObjectCountsRunsUnderItsContextAndRunsTheDialogs)
{
    PartLayoutSettings settings(&host());
    EXPECT_EQ(0, settings.Release()) << "the count never goes below 0";
    EXPECT_EQ(1, settings.AddRef());
    EXPECT_EQ(2, settings.AddRef());
    EXPECT_EQ(1, settings.Release());
    EXPECT_EQ(0, settings.Release());

    IHost* seenInside = nullptr;
    driver().expect("#11251", [&](Session& s) {
        seenInside = GetInstalledHost();
        s.check(DimensionDlg::kAnnotateAngles, 1);
        s.check(DimensionDlg::kStopFront, 1);
        s.set(DimensionDlg::kLayerScale, "20");
        s.ok();
    });
    // Expectations are met in order, so this one belongs to RunCustomPartDimensionDialog, which
    // opens the same dialog with these five controls disabled.
    driver().expect("#11251", [&](Session& s) {
        for (int id : {DimensionDlg::kOneLayer, DimensionDlg::kHandleFromFront, DimensionDlg::kCenterPins,
                       DimensionDlg::kAnnotateAngles, DimensionDlg::kNeverCombine})
            EXPECT_FALSE(s.enabled(id)) << id;
        s.cancel();
    });
    HeadlessHost other;
    {
        // Another host is installed around the calls, so seeing host() inside the dialog proves
        // that the object switches to the context it was built with.
        VWCallbackContextGuard elsewhere(&other);
        EXPECT_TRUE(settings.RunDimensionDialog());
        EXPECT_EQ(&other, GetInstalledHost()) << "the caller's context comes back";
        EXPECT_FALSE(settings.RunCustomPartDimensionDialog());
    }
    EXPECT_EQ(&host(), seenInside);
    // What the dialog wrote is what companion modules read.
    const PartLayoutSettingsData written = Read();
    EXPECT_TRUE(written.measureAngles);
    EXPECT_TRUE(written.fenceAtFront);
    EXPECT_EQ(20, written.layerScale);
    // Nobody typed this class: the dialog writes its own default on OK, whereas without a file the
    // field is empty.
    EXPECT_STREQ("LW-Part Layout-Parts", written.measureClass.c_str());
    EXPECT_EQ(3, written.firstOriginCode);
}

}  // namespace
