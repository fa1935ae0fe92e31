// The options dialog of "Create NC Machinings": first-use values, the enabling of the workpiece sizes, the
// codes of the chosen entries, the remembered positions and the dialog's place on screen.

#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "UiFixture.h"

#include "LWNCBoards/convert/NCConvertObjectsToVariousDialog.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

using Dialog = NCConvertObjectsToVariousDialog;

// Works through the real settings file in the user folder: tests write it to fix what the dialog
// opens with, or read it to see what OK stored. Run bundles one showing of the dialog with its
// steps and its way of closing.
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
        // The dialog fills these options on OK. After Cancel they come back with their initial
        // values, which a test uses to show that nothing was taken over.
        NCConvertOptions options;
        Dialog dialog(options);
        // The lambda captures locals by reference. That holds because Run finishes with the
        // session before this function returns.
        driver().expect("NCConvertObjectsToVariousDialog", [&](ui::Session& s) {
            steps(s, dialog);
            ok ? s.ok() : s.cancel();
        });
        EXPECT_EQ(ok, dialog.Run());
        return options;
    }
    static std::pair<int16_t, int16_t> Position(Dialog& dialog)
    {
        // Asks the host by dialog id, so the tests call it from within the session, while the
        // dialog is up.
        int16_t left = 0, top = 0, right = 0, bottom = 0;
        Host().LayoutDialogs().GetPosition(dialog.GetDialogId(), left, top, right, bottom);
        return {left, top};
    }
};

TEST_F(NCConvertObjectsDialogTest, FirstUseDefaultsAndTheirCodes)
{
    // The place the host picks by itself, kept as the yardstick for the stored positions further
    // down.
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
        // The file is rewritten for each pair and the dialog is cancelled, so no run leaves its
        // own position behind for the next one.
        WriteFileBytes(SettingsFile(), "DialogXPosition:" + std::to_string(x) + "\r\nDialogYPosition:" + std::to_string(y) + "\r\n");
        std::pair<int16_t, int16_t> at;
        Run([&](ui::Session&, Dialog& d) { at = Position(d); }, false);
        // The two coordinates act as a pair: with (120, 300) the x would be usable, but the y of
        // 300 alone keeps the dialog at the host's place.
        const std::pair<int16_t, int16_t> want = moved ? std::pair<int16_t, int16_t>(int16_t(x), int16_t(y)) : shown;
        EXPECT_EQ(at, want) << x << "," << y;
    }
}

// As it opens on stored options other than the first-use ones: each label beside its field, the chosen
// entries shown, the sizes disabled with the workpiece unticked.
TEST_F(NCConvertObjectsDialogTest, LookAsItOpensOnStoredOptions)
{
    // Popup values are positions counted from 0, so PopupRectangle:3 shows the fourth entry,
    // "Rebate", and PopupPolyline:1 the second of two.
    WriteFileBytes(SettingsFile(), "CreateWorkpiece:0\r\nAddX:12\r\nAddY:8\r\nPopupCircle:2\r\nPopupRectangle:3\r\n"
                                   "PopupRoundedRectangle:2\r\nPopupLine:2\r\nPopupPolyline:1\r\nPopupExtrude:2\r\n");
    std::string layout, overlaps;
    Run([&](ui::Session& s, Dialog&) {
        // Both descriptions are taken as text while the window is open and compared after it has
        // closed.
        layout = ItemLayout(*s.window());
        overlaps = ItemOverlaps(*s.window());
    }, false);
    // The overlap report is empty when no two items cover each other.
    EXPECT_EQ("", overlaps);
    // A line gives the item number, its kind, its left, top, right and bottom, then its text and
    // state. Popups also give their number of entries and the one shown, so an added entry changes
    // this text even if the choice stays the same.
    EXPECT_EQ(R"(1 button 216,206,286,228 "OK"
2 button 292,206,362,228 "Cancel"
10 button 8,8,156,26 "Create workpiece"
11 static 8,27,32,43
12 static 34,27,122,43 "Add length:" disabled
13 edit 162,27,242,47 "12" disabled
15 static 8,48,32,64
14 static 34,48,114,64 "Add width:" disabled
16 edit 162,48,242,68 "8" disabled
18 static 8,73,72,89 "Circles:"
19 combo 162,73,362,93 entries 4 "NC contour"
20 static 8,94,96,110 "Rectangles:"
21 combo 162,94,362,114 entries 7 "Rebate"
22 static 8,115,160,131 "Rounded Rectangles:"
23 combo 162,115,362,135 entries 3 "NC contour"
24 static 8,136,56,152 "Lines:"
25 combo 162,136,362,156 entries 5 "Drilling grid"
26 static 8,157,80,173 "Contours:"
27 combo 162,157,362,177 entries 2 "NC contour"
28 static 8,178,80,194 "Extrudes:"
29 combo 162,178,362,198 entries 3 "Convert like Base Object"
)",
              layout);
}

TEST_F(NCConvertObjectsDialogTest, UntickingTheWorkpieceDisablesItsSizes)
{
    Run([](ui::Session& s, Dialog&) {
        for (int item : {Dialog::kAddXLabel, Dialog::kAddX, Dialog::kAddYLabel, Dialog::kAddY})
            EXPECT_TRUE(s.enabled(item)) << item;
        // Unticked and ticked again, because the sizes have to follow the box both ways and not
        // just at the opening.
        s.check(Dialog::kCreateWorkpiece, 0);
        for (int item : {Dialog::kAddXLabel, Dialog::kAddX, Dialog::kAddYLabel, Dialog::kAddY})
            EXPECT_FALSE(s.enabled(item)) << item;
        s.check(Dialog::kCreateWorkpiece, 1);
        EXPECT_TRUE(s.enabled(Dialog::kAddX));
    });
}

TEST_F(NCConvertObjectsDialogTest, ChosenEntriesGiveTheirCodesAndTheirPositionsAreKept)
{
    std::pair<int16_t, int16_t> at;
    const NCConvertOptions o = Run([&](ui::Session& s, Dialog& d) {
        at = Position(d);
        // The length is entered while its field is still enabled. Unticking the workpiece
        // afterwards disables the field but does not discard the value, so the options still carry
        // 10.
        s.set(Dialog::kAddX, 10.0);
        s.check(Dialog::kCreateWorkpiece, 0);
        // Entries are chosen by their text, so the codes and the stored positions checked below
        // also pin the order of the lists.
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
    // What is stored is the position in the popup, not the code. Popups nobody touched are written
    // too, as PopupCircle shows. The line end in the search keeps a 2 from matching a 20.
    for (const std::string& line : {std::string("CreateWorkpiece:0"), std::string("PopupRectangle:3"), std::string("PopupLine:2"),
                                    std::string("PopupExtrude:2"), std::string("PopupCircle:1"),
                                    "DialogXPosition:" + std::to_string(at.first), "DialogYPosition:" + std::to_string(at.second)})
        EXPECT_NE(std::string::npos, written.find(line + "\r\n")) << line << "\n" << written;

    // The next use shows them again; Cancel leaves the file and the options alone.
    const NCConvertOptions cancelled = Run([](ui::Session& s, Dialog&) {
        EXPECT_EQ("Rebate", s.text(Dialog::kRectangles).bytes());
        EXPECT_EQ(0, s.checked(Dialog::kCreateWorkpiece));
        EXPECT_FALSE(s.enabled(Dialog::kAddY));
    }, false);
    // The popup showed "Rebate", yet 0 is the untouched initial value: options are filled on OK
    // and not when the dialog opens.
    EXPECT_EQ(cancelled.rectangleChoice, 0);
    EXPECT_EQ(written, ReadFileBytes(SettingsFile()));
}

TEST_F(NCConvertObjectsDialogTest, PositionsOutsideACodeListGiveMinusOne)
{
    // The code list has three entries, so position 2 gives 8, while 3 is the first past the end
    // and gives -1, as a negative position does.
    const int32_t codes[] = {0, 7, 8};
    for (const auto& [position, code] : {std::pair{0, 0}, std::pair{2, 8}, std::pair{3, -1}, std::pair{-1, -1}})
        EXPECT_EQ(Dialog::GetChoiceCode(int16_t(position), codes, 3), code) << position;
    // A hostile file: defaults where a value cannot be read, -1 codes where a position cannot be chosen.
    WriteFileBytes(SettingsFile(), "CreateWorkpiece:maybe\r\nAddX:abc\r\nPopupRectangle:40\r\nPopupLine:-7\r\n");
    // OK without any step takes the stored values just as the dialog read them. The rectangle list
    // has 7 entries, so position 40 has no code; the circles have no line in the file and fall
    // back to their default.
    const NCConvertOptions o = Run([](ui::Session&, Dialog&) {});
    EXPECT_DOUBLE_EQ(o.addX, 6);
    EXPECT_EQ(o.rectangleChoice, NCConvertChoice::kInvalid);
    EXPECT_EQ(o.lineChoice, NCConvertChoice::kInvalid);
    EXPECT_EQ(o.circleChoice, NCConvertChoice::kVerticalDrilling);
}

}  // namespace
