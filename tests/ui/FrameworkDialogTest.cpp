/*
 * Runs dialogs built on TGSDialog from template files and checks message order, nesting, refusals
 * and modeless windows. The fixture writes two templates to a temporary folder and points the
 * template lookup at it, so each dialog class finds its controls by number. A test queues its
 * session callback first and then calls DoModal, which runs set-up, hands the open dialog to the
 * callback and returns the closing code. The dialogs keep their own logs and counters, and these
 * are read after DoModal has returned.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/DialogTemplate.h"
#include "ui/PngRenderer.h"
#include "ui/TGSDialog.h"

using namespace ui;

namespace {

// The template numbers double as file names, so 30001 is read from 30001.dlg. The control ids must
// match the first word of the lines written in SetUp.
constexpr int kTemplate = 30001;
constexpr int kSubTemplate = 30002;
constexpr int kEdit = 100;
constexpr int kCheck = 101;
constexpr int kCombo = 102;
constexpr int kOpenSub = 103;

class FrameworkDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The folder in use before is remembered ahead of the change, because the setting is
        // shared beyond this fixture and has to be restored in TearDown.
        fSavedFolder = TemplateFolder();
        WriteFileBytes(fTemplates.path() / (std::to_string(kTemplate) + ".dlg"),
                       "dialog 100 100 300 200 0 \"Test\"\n"
                       "1 button defpush 200 160 80 22 0 0 \"OK\"\n"
                       "2 button push 110 160 80 22 0 0 \"Cancel\"\n"
                       "100 edit tabstop 10 10 100 20 0 0\n"
                       "101 button autocheck 10 40 100 16 0 0 \"Check\"\n"
                       "102 combo droplist 10 70 100 120 0 0\n"
                       "103 button push 10 100 80 22 0 0 \"More\"\n"
                       "104 static 0 120 10 100 16 0 0\n");
        WriteFileBytes(fTemplates.path() / (std::to_string(kSubTemplate) + ".dlg"),
                       "dialog 150 150 200 100 0 \"Sub\"\n"
                       "1 button defpush 100 60 80 22 0 0 \"OK\"\n"
                       "2 button push 10 60 80 22 0 0 \"Cancel\"\n");
        SetTemplateFolder(fTemplates.native());
    }
    void TearDown() override
    {
        // The setting is put back before the base fixture is taken down. The temporary folder
        // itself goes later, with the fixture object, so the lookup no longer points at it by
        // then.
        SetTemplateFolder(fSavedFolder);
        UiFixture::TearDown();
    }
    TempFolder fTemplates;
    std::string fSavedFolder;
};

class SubDialog : public TGSDialog {
public:
    explicit SubDialog(CWnd* parent) : TGSDialog(nullptr, kSubTemplate, parent) {}
};

class TestDialog : public TGSDialog {
public:
    TestDialog() : TGSDialog(nullptr, kTemplate)
    {
        BeginMessageMap();
        OnCommandId(kEdit, EN_CHANGE, [this] { log.push_back("edit " + GetDlgItemText(kEdit).bytes()); });
        OnCommandId(kCheck, BN_CLICKED, [this] {
            log.push_back("check " + std::to_string(IsDlgButtonChecked(kCheck)));
            // A posted message waits until the running handler has returned. That is why "check
            // handler ends" comes before "posted" in the log; a sent message would turn the two
            // round.
            PostMessage(WM_USER + 7);
            log.push_back("check handler ends");
        });
        // Within one map the first matching entry takes the notification. This second entry for
        // the same control must never run, and its text is absent from the expected log.
        OnCommandId(kCheck, BN_CLICKED, [this] { log.push_back("second entry"); });
        OnMessage(WM_USER + 7, [this](WPARAM, LPARAM) {
            log.push_back("posted");
            return LRESULT{0};
        });
        OnCommandId(kCombo, CBN_SELCHANGE, [this] { log.push_back("combo " + std::to_string(combo.GetCurSel())); });
        OnCommandId(kOpenSub, BN_CLICKED, [this] {
            // DoModal returns only when the inner dialog has closed, so subResult is set before
            // the outer click is finished.
            SubDialog sub(this);
            subResult = sub.DoModal();
        });
    }
    bool OnInitDialog() override
    {
        // The combo member must be attached to the control's window before it is filled. This is
        // done here because the controls do not exist yet in the constructor.
        combo.Attach(GetDlgItem(kCombo)->m_hWnd);
        combo.AddString("first");
        combo.AddString("second");
        combo.SetCurSel(0);                 // from code: no notification
        CheckDlgButton(kCheck, BST_CHECKED);  // from code: no notification
        SetDlgItemText(kEdit, "start");     // from code: the edit tells its parent
        return true;
    }
    void OnOK() override
    {
        // The call is counted before the check, so a refused OK counts too. With an empty edit the
        // base class is not called, and the dialog stays open.
        okCalls++;
        if (GetDlgItemText(kEdit).IsEmpty())
            return;  // stays open
        TGSDialog::OnOK();
    }
    std::vector<std::string> log;
    CComboBox combo;
    int okCalls = 0;
    intptr_t subResult = 0;
};

}  // namespace

TEST_F(FrameworkDialogTest, RunsFromSetupToOKWithNotificationsInOrder)
{
    driver().expect("TestDialog", [](Session& s) {
        EXPECT_EQ(s.text(kEdit), "start");
        EXPECT_EQ(s.checked(kCheck), BST_CHECKED);
        // The box was checked at set-up, so one click clears it and the handler logs "check 0".
        // Selecting index 1 notifies, unlike the SetCurSel call made from code.
        s.set(kEdit, "45").click(kCheck).select(kCombo, 1).ok();
    });
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    const std::vector<std::string> expected = {"edit start", "edit 45", "check 0", "check handler ends", "posted",
                                               "combo 1"};
    EXPECT_EQ(dialog.log, expected);
    // One begin and one end show that the modal state was closed again, and the window handle is
    // null after the run.
    EXPECT_EQ(userInterface().modalUI().modalBegins, 1);
    EXPECT_EQ(userInterface().modalUI().modalEnds, 1);
    EXPECT_EQ(userInterface().modalUI().announced,
              (std::vector<std::string>{"created TestDialog", "destroyed TestDialog"}));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST_F(FrameworkDialogTest, CancelEndsWithoutOKAndOKCanBeRefused)
{
    // The expectation names the template by number; other tests here use the class name or the
    // title for the same dialog.
    driver().expect("#30001", [](Session& s) {
        s.set(kEdit, "");
        s.ok();  // refused: the edit is empty
        EXPECT_FALSE(s.ended());
        s.cancel();
    });
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The count of 1 belongs to the refused OK. Cancel closes the dialog without going through
    // OnOK.
    EXPECT_EQ(dialog.okCalls, 1);
}

TEST_F(FrameworkDialogTest, NestedModalDialogRunsInsideTheHandler)
{
    driver().expect("Test", [](Session& s) {
        s.click(kOpenSub);
        s.ok();
    });
    // Both answers are queued before the first dialog runs, because the inner one opens while the
    // outer callback is still inside its click. Cancelling it ends only the inner dialog, and the
    // outer one can still be closed with OK.
    driver().expect("SubDialog", [](Session& s) { s.cancel(); });
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.subResult, IDCANCEL);
    EXPECT_EQ(userInterface().modalUI().modalBegins, 2);
}

TEST_F(FrameworkDialogTest, ImpossibleActionsAndUnexpectedDialogsAreFailures)
{
    // Each refused line cancels its dialog: what follows it is not done.
    driver().expect("TestDialog", [](Session& s) {
        // The control is disabled from the callback, after set-up, so the click is refused for its
        // state and not for a missing id.
        s.dialog().Control(kCheck)->enabled = false;
        s.click(kCheck);  // disabled
        s.ok();
    });
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    driver().expect("TestDialog", [](Session& s) {
        s.click(999);  // not in the template
        s.ok();
    });
    TestDialog again;
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    SubDialog unexpected(nullptr);
    EXPECT_EQ(unexpected.DoModal(), IDCANCEL);  // the default policy answers
    const auto failures = driver().TakeFailures();
    // The failures come in the order of the three runs: the disabled box, the unknown control, and
    // the dialog nobody announced. The last one is answered and still counted as a failure.
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_NE(failures[0].find("click 101"), std::string::npos);
    EXPECT_NE(failures[1].find("control 999 is not in template 30001"), std::string::npos);
    EXPECT_NE(failures[2].find("unexpected dialog SubDialog"), std::string::npos);
    AllowDiagnostics();
}

TEST_F(FrameworkDialogTest, MissingTemplateAndMissingControls)
{
    class Broken : public TGSDialog {
    public:
        Broken() : TGSDialog(nullptr, 39999) {}
    };
    Broken broken;
    // The fixture writes no template 39999, so the dialog never opens. DoModal returns -1, which
    // is neither IDOK nor IDCANCEL, and no session is needed.
    EXPECT_EQ(broken.DoModal(), -1);

    class Touchy : public TGSDialog {
    public:
        Touchy() : TGSDialog(nullptr, kSubTemplate) {}
        bool OnInitDialog() override
        {
            // Setting the text of a control that does not exist leaves a diagnostic and lets
            // set-up go on, so the dialog can still end with OK. The message names GetDlgItem,
            // although the call made here is SetDlgItemText.
            SetDlgItemText(555, "nothing");
            return true;
        }
    };
    driver().expect("Touchy", [](Session& s) { s.ok(); });
    Touchy touchy;
    EXPECT_EQ(touchy.DoModal(), IDOK);
    ASSERT_EQ(driver().Diagnostics().size(), 1u);
    EXPECT_NE(driver().Diagnostics()[0].find("GetDlgItem: control 555 is not in template 30002"), std::string::npos);
    AllowDiagnostics();
}

TEST_F(FrameworkDialogTest, DerivedMessageMapWinsOverTheBase)
{
    class Base : public TGSDialog {
    public:
        Base() : TGSDialog(nullptr, kSubTemplate)
        {
            BeginMessageMap();
            OnMessage(WM_USER + 1, [](WPARAM, LPARAM) { return LRESULT{1}; });
        }
    };
    class Derived : public Base {
    public:
        Derived()
        {
            // The base constructor has already registered a handler for the same message. The map
            // begun here takes precedence over it, so the answer is 2, although within one map the
            // earlier entry would win.
            BeginMessageMap();
            OnMessage(WM_USER + 1, [](WPARAM, LPARAM) { return LRESULT{2}; });
        }
        bool OnInitDialog() override
        {
            // SendMessage runs the handler at once and returns its value, so the answer is known
            // before EndDialog closes the dialog.
            answer = SendMessage(WM_USER + 1);
            EndDialog(IDOK);
            return true;
        }
        LRESULT answer = 0;
    };
    Derived d;
    EXPECT_EQ(d.DoModal(), IDOK);  // ended during set-up: the driver is not asked
    EXPECT_EQ(d.answer, 2);
}

TEST_F(FrameworkDialogTest, ModelessWindowStaysUntilDestroyed)
{
    class Palette : public TGSDialog {
    public:
        Palette() : TGSDialog(nullptr, kSubTemplate) {}
    };
    TempFolder pictures;
    // The folder is set before the window is created, because the first picture is made as the
    // window is shown.
    driver().SetPictureFolder(pictures.native());
    Palette palette;
    ASSERT_TRUE(palette.Create());
    ASSERT_EQ(driver().modeless.size(), 1u);
    // Create returns with the window still open, so there is no callback. The session is built by
    // hand on the driver's entry for it, and that entry is gone after DestroyWindow, so the
    // session is used only before.
    Session s(driver(), *driver().modeless[0]);
    EXPECT_EQ(s.title(), "Sub");
    EXPECT_TRUE(palette.DestroyWindow());
    EXPECT_EQ(palette.m_hWnd, nullptr);
    EXPECT_TRUE(driver().modeless.empty());
    // It is painted as it is shown and as it is closed.
    if (PngRendererAvailable())
        for (const char* name : {"1-Palette-opened.png", "1-Palette-closed.png"}) {
            // The pictures are checked only where a renderer is available. Each must exist as a
            // file and also be named in the transcript, followed by a bracket.
            EXPECT_TRUE(std::filesystem::is_regular_file(pictures.path() / name)) << name;
            EXPECT_NE(TranscriptText().find(std::string(name) + " ("), std::string::npos) << TranscriptText();
        }
}
