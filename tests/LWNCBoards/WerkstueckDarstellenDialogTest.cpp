// The workpiece appearance dialog: the remembered choice, OK writes it, Cancel leaves the file alone.

#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "UiFixture.h"

#include "LWNCBoards/export/WerkstueckDarstellenDialog.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"

namespace {

// Drives the dialog through a scripted session and checks what it shows, what it returns and what
// ends up in its preference file. Open() is the shared path: it registers a handler, runs a new
// dialog and hands back the index of the button found on. Because each call builds a new dialog, a
// choice can carry over only through storage outside it. The last test bypasses Open() to capture
// the item layout.
class WerkstueckDarstellenDialogTest : public UiFixture {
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
    std::filesystem::path PreferenceFile() const { return userDir() / "lw" / "Data" / "Dialogs" / "WerkstueckDarstellenDialog.txt"; }
    // Which of the three buttons is on, as the dialog opens; then chooses one and ends.
    int Open(int choose, bool ok)
    {
        // Stays -1 if no button is on, so a missing selection can't pass for index 0.
        int shown = -1;
        driver().expect("WerkstueckDarstellenDialog", [&](ui::Session& s) {
            EXPECT_EQ("Workpiece Appearance", s.title().bytes());
            EXPECT_EQ("Routings as 3D objects", s.text(WerkstueckDarstellenDialog::kRoutings3D).bytes());
            // A second checked button turns the result into 99: with 0 and 2 both on, shown goes
            // -1, 0, 99 and matches no expected index.
            for (int i = 0; i < 3; ++i)
                if (s.checked(WerkstueckDarstellenDialog::kPlain2D + i))
                    shown = shown == -1 ? i : 99;
            s.check(WerkstueckDarstellenDialog::kPlain2D + choose);
            ok ? s.ok() : s.cancel();
        });
        WerkstueckDarstellenDialog dialog;
        EXPECT_EQ(ok, dialog.Run());
        // After Cancel the dialog's own value is left unchecked; callers look at the file or the
        // next opening instead.
        if (ok) {
            EXPECT_EQ(choose, dialog.GetPresentation());
        }
        return shown;
    }
};

TEST_F(WerkstueckDarstellenDialogTest, TheChoiceIsRememberedOnOK)
{
    EXPECT_EQ(0, Open(1, true));
    const std::string written = ReadFileBytes(PreferenceFile());
    EXPECT_NE(std::string::npos, written.find("Presentation:1\r\n")) << written;
    // As wide as its items need.
    EXPECT_NE(std::string::npos, written.find("DialogWidth:242\r\n")) << written;

    // Shows the 1 confirmed above, then picks 2 and cancels.
    EXPECT_EQ(1, Open(2, false));
    EXPECT_EQ(written, ReadFileBytes(PreferenceFile())) << "Cancel leaves the file as it was";

    // A stored 2 is the highest valid index; 7 and -1 lie outside 0 to 2 and open on the first
    // button.
    for (const auto& [stored, shown] : {std::pair{"2", 2}, std::pair{"7", 0}, std::pair{"-1", 0}}) {
        WriteFileBytes(PreferenceFile(), std::string("Presentation:") + stored + "\r\n");
        EXPECT_EQ(shown, Open(shown, false)) << stored;
    }
}

// As it opens on a stored third choice: the three choices one below the other, the third on.
TEST_F(WerkstueckDarstellenDialogTest, LookAsItOpensOnAStoredChoice)
{
    // Must be written before the dialog is run, which is expected to show it.
    WriteFileBytes(PreferenceFile(), "Presentation:2\r\n");
    std::string layout, overlaps;
    driver().expect("WerkstueckDarstellenDialog", [&](ui::Session& s) {
        layout = ItemLayout(*s.window());
        overlaps = ItemOverlaps(*s.window());
        s.cancel();
    });
    WerkstueckDarstellenDialog dialog;
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ("", overlaps);
    EXPECT_EQ(R"(1 button 82,98,152,120 "OK"
2 button 158,98,228,120 "Cancel"
10 group 8,8,228,90 "Appearance"
  11 button 8,18,180,36 "Plain 2D appearance"
  12 button 8,37,204,55 "Routings as 3D objects"
  13 button 8,56,212,74 "Realistic 3D appearance" [x]
)",
              layout);
}

}  // namespace
