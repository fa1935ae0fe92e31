// The workpiece appearance dialog: the remembered choice, OK writes it, Cancel leaves the file alone.

#include "UiFixture.h"

#include "LWNCBoards/export/WerkstueckDarstellenDialog.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"

namespace {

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
        int shown = -1;
        driver().expect("WerkstueckDarstellenDialog", [&](ui::Session& s) {
            EXPECT_EQ("Workpiece Appearance", s.title().bytes());
            EXPECT_EQ("Routings as 3D objects", s.text(WerkstueckDarstellenDialog::kRoutings3D).bytes());
            for (int i = 0; i < 3; ++i)
                if (s.checked(WerkstueckDarstellenDialog::kPlain2D + i))
                    shown = shown == -1 ? i : 99;
            s.check(WerkstueckDarstellenDialog::kPlain2D + choose);
            ok ? s.ok() : s.cancel();
        });
        WerkstueckDarstellenDialog dialog;
        EXPECT_EQ(ok, dialog.Run());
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

    EXPECT_EQ(1, Open(2, false));
    EXPECT_EQ(written, ReadFileBytes(PreferenceFile())) << "Cancel leaves the file as it was";

    for (const auto& [stored, shown] : {std::pair{"2", 2}, std::pair{"7", 0}, std::pair{"-1", 0}}) {
        WriteFileBytes(PreferenceFile(), std::string("Presentation:") + stored + "\r\n");
        EXPECT_EQ(shown, Open(shown, false)) << stored;
    }
}

}  // namespace
