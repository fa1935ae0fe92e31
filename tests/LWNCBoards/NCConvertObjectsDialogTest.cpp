// The options dialog of "Create NC Machinings": first-use values, the enabling of the workpiece sizes, the
// codes of the chosen entries, the remembered positions and the dialog's place on screen.

#include "UiFixture.h"

#include "LWNCBoards/convert/NCConvertObjectsToVariousDialog.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

using Dialog = NCConvertObjectsToVariousDialog;

class NCConvertObjectsDialogTest : public UiFixture {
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
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    std::filesystem::path SettingsFile() const { return userDir() / "lw" / "Data" / "Dialogs" / "CreateNCMachinings.txt"; }
    // Runs the dialog with the session's steps; the options as OK left them.
    NCConvertOptions Run(const std::function<void(ui::Session&, Dialog&)>& steps, bool ok = true)
    {
        NCConvertOptions options;
        Dialog dialog(options);
        driver().expect("NCConvertObjectsToVariousDialog", [&](ui::Session& s) {
            steps(s, dialog);
            ok ? s.ok() : s.cancel();
        });
        EXPECT_EQ(ok, dialog.Run());
        return options;
    }
    static std::pair<int16_t, int16_t> Position(Dialog& dialog)
    {
        int16_t left = 0, top = 0, right = 0, bottom = 0;
        Host().LayoutDialogs().GetPosition(dialog.GetDialogId(), left, top, right, bottom);
        return {left, top};
    }
};

TEST_F(NCConvertObjectsDialogTest, FirstUseDefaultsAndTheirCodes)
{
    std::pair<int16_t, int16_t> shown;
    const NCConvertOptions o = Run([&](ui::Session& s, Dialog& d) {
        EXPECT_EQ("Create NC Machinings", s.title().bytes());
        EXPECT_EQ(1, s.checked(Dialog::kCreateWorkpiece));
        EXPECT_EQ("Drilling", s.text(Dialog::kCircles).bytes());
        EXPECT_EQ("NC contour", s.text(Dialog::kRectangles).bytes());
        EXPECT_EQ("Rectangular Pocket", s.text(Dialog::kRounded).bytes());
        EXPECT_EQ("Horizontal drilling", s.text(Dialog::kLines).bytes());
        EXPECT_EQ("NC contour", s.text(Dialog::kContours).bytes());
        EXPECT_EQ("NC contour", s.text(Dialog::kExtrudes).bytes());
        shown = Position(d);
    });
    EXPECT_TRUE(o.createWorkpiece);
    EXPECT_DOUBLE_EQ(o.addX, 6);
    EXPECT_DOUBLE_EQ(o.addY, 6);
    EXPECT_EQ(o.circleChoice, NCConvertChoice::kVerticalDrilling);
    EXPECT_EQ(o.rectangleChoice, NCConvertChoice::kContour);
    EXPECT_EQ(o.roundedRectangleChoice, NCConvertChoice::kRectangularPocket);
    EXPECT_EQ(o.lineChoice, NCConvertChoice::kHorizontalDrilling);
    EXPECT_EQ(o.contourChoice, NCConvertChoice::kContour);
    EXPECT_EQ(o.extrudeChoice, NCConvertChoice::kContour);

    // A stored X of 400 (or Y of 300) leaves the dialog where the host puts it; another pair moves it.
    for (const auto& [x, y, moved] : {std::tuple{400, 500, false}, std::tuple{120, 300, false}, std::tuple{120, 140, true}}) {
        WriteFileBytes(SettingsFile(), "DialogXPosition:" + std::to_string(x) + "\r\nDialogYPosition:" + std::to_string(y) + "\r\n");
        std::pair<int16_t, int16_t> at;
        Run([&](ui::Session&, Dialog& d) { at = Position(d); }, false);
        const std::pair<int16_t, int16_t> want = moved ? std::pair<int16_t, int16_t>(int16_t(x), int16_t(y)) : shown;
        EXPECT_EQ(at, want) << x << "," << y;
    }
}

TEST_F(NCConvertObjectsDialogTest, UntickingTheWorkpieceDisablesItsSizes)
{
    Run([](ui::Session& s, Dialog&) {
        for (int item : {Dialog::kAddXLabel, Dialog::kAddX, Dialog::kAddYLabel, Dialog::kAddY})
            EXPECT_TRUE(s.enabled(item)) << item;
        s.check(Dialog::kCreateWorkpiece, 0);
        for (int item : {Dialog::kAddXLabel, Dialog::kAddX, Dialog::kAddYLabel, Dialog::kAddY})
            EXPECT_FALSE(s.enabled(item)) << item;
        s.check(Dialog::kCreateWorkpiece, 1);
        EXPECT_TRUE(s.enabled(Dialog::kAddX));
    });
}

TEST_F(NCConvertObjectsDialogTest, ChosenEntriesGiveTheirCodesAndTheirPositionsAreKept)
{
    const NCConvertOptions o = Run([](ui::Session& s, Dialog&) {
        s.set(Dialog::kAddX, 10.0);
        s.check(Dialog::kCreateWorkpiece, 0);
        s.select(Dialog::kRectangles, "Rebate");
        s.select(Dialog::kLines, "Drilling grid");
        s.select(Dialog::kExtrudes, "Convert like Base Object");
    });
    EXPECT_FALSE(o.createWorkpiece);
    EXPECT_DOUBLE_EQ(o.addX, 10);
    EXPECT_EQ(o.rectangleChoice, NCConvertChoice::kRabbet);
    EXPECT_EQ(o.lineChoice, NCConvertChoice::kGridDrilling);
    EXPECT_EQ(o.extrudeChoice, NCConvertChoice::kLikeBaseObject);
    const std::string written = ReadFileBytes(SettingsFile());
    for (const char* line : {"CreateWorkpiece:0", "PopupRectangle:3", "PopupLine:2", "PopupExtrude:2", "PopupCircle:1"})
        EXPECT_NE(std::string::npos, written.find(std::string(line) + "\r\n")) << line << "\n" << written;

    // The next use shows them again; Cancel leaves the file and the options alone.
    const NCConvertOptions cancelled = Run([](ui::Session& s, Dialog&) {
        EXPECT_EQ("Rebate", s.text(Dialog::kRectangles).bytes());
        EXPECT_EQ(0, s.checked(Dialog::kCreateWorkpiece));
        EXPECT_FALSE(s.enabled(Dialog::kAddY));
    }, false);
    EXPECT_EQ(cancelled.rectangleChoice, 0);
    EXPECT_EQ(written, ReadFileBytes(SettingsFile()));
}

TEST_F(NCConvertObjectsDialogTest, PositionsOutsideACodeListGiveMinusOne)
{
    const int32_t codes[] = {0, 7, 8};
    for (const auto& [position, code] : {std::pair{0, 0}, std::pair{2, 8}, std::pair{3, -1}, std::pair{-1, -1}})
        EXPECT_EQ(Dialog::GetChoiceCode(int16_t(position), codes, 3), code) << position;
    // A hostile file: defaults where a value cannot be read, -1 codes where a position cannot be chosen.
    WriteFileBytes(SettingsFile(), "CreateWorkpiece:maybe\r\nAddX:abc\r\nPopupRectangle:40\r\nPopupLine:-7\r\n");
    const NCConvertOptions o = Run([](ui::Session&, Dialog&) {});
    EXPECT_DOUBLE_EQ(o.addX, 6);
    EXPECT_EQ(o.rectangleChoice, NCConvertChoice::kInvalid);
    EXPECT_EQ(o.lineChoice, NCConvertChoice::kInvalid);
    EXPECT_EQ(o.circleChoice, NCConvertChoice::kVerticalDrilling);
}

}  // namespace
