/*
 * Runs modal dialogs built from text templates, with a scripted Session playing the user, and
 * compares what the controls report, paint and show with fixed expectations. A script is queued on
 * the driver before DoModal, runs while DoModal has the window open, and ends the dialog with
 * ok(). The handlers of the test dialog append one string per event to a log, which the tests read
 * once DoModal has returned, so both the set and the order of events are checked. The last test
 * needs no dialog: it works on bare Window objects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "PngPicture.h"
#include "UiFixture.h"
#include "ui/DialogTemplate.h"
#include "ui/Mfc.h"
#include "ui/PngRenderer.h"

using namespace ui;

namespace {

// The first number of an item line is the control id that the handlers and the Session calls use.
// The group flag on 10 opens the radio group and the one on 12 ends it, so 10 and 11 exclude each
// other.
const char* const kEveryKind =
    "dialog 50 50 420 320 0 \"Every kind\"\n"
    "1 button defpush 330 280 80 22 0 0 \"OK\"\n"
    "2 button push 240 280 80 22 0 0 \"Cancel\"\n"
    "10 button autoradio|group 10 10 80 16 0 0 \"A\"\n"
    "11 button autoradio 10 30 80 16 0 0 \"B\"\n"
    "12 button auto3state|group 10 50 80 16 0 0 \"Maybe\"\n"
    "13 listbox 0 100 10 100 80 0 0\n"
    "14 tree 0 210 10 100 80 0 0\n"
    "15 slider 0 10 100 150 20 0 0\n"
    "16 scrollbar vertical 390 10 16 200 0 0\n"
    "17 listview 0 10 130 300 100 0 0\n"
    "18 edit multiline 10 240 200 30 0 0\n";

class EveryKind : public CDialog {
public:
    // The id picks the template 33001.dlg, which the fixture has to write before DoModal.
    EveryKind() : CDialog(33001)
    {
        BeginMessageMap();
        // Ids 1 and 2 lie outside the range, so ending the dialog with OK adds no entry to the
        // log.
        OnCommandRange(10, 12, BN_CLICKED, [this](int id) { log.push_back("clicked " + std::to_string(id)); });
        OnCommandId(13, LBN_SELCHANGE, [this] { log.push_back("list " + std::to_string(list.GetCurSel())); });
        OnCommandId(13, LBN_DBLCLK, [this] { log.push_back("list double"); });
        OnNotifyCode(14, TVN_SELCHANGED, [this](NMHDR*, LRESULT*) {
            log.push_back("tree " + tree.GetItemText(tree.GetSelectedItem()).bytes());
        });
        OnNotifyCode(14, TVN_ITEMEXPANDED, [this](NMHDR* n, LRESULT*) {
            // The cast holds because NMTREEVIEW begins with its NMHDR.
            const auto* t = reinterpret_cast<const NMTREEVIEW*>(n);
            const bool open = t->action == TVE_EXPAND;
            tree.SetItemImage(t->item, open ? 1 : 0, open ? 1 : 0);
            log.push_back((open ? "opened " : "closed ") + tree.GetItemText(t->item).bytes());
        });
        OnMessage(WM_HSCROLL, [this](WPARAM, LPARAM) {
            log.push_back("slider " + std::to_string(slider.GetPos()));
            return LRESULT{0};
        });
        OnNotifyCode(17, LVN_ITEMCHANGED, [this](NMHDR*, LRESULT*) {
            // A search from -1 begins before the first row, so it gives the lowest selected one.
            log.push_back("row " + std::to_string(rows.GetNextSelected(-1)));
        });
        OnCommandId(18, EN_CHANGE, [this] { log.push_back("edit " + GetDlgItemText(18).bytes()); });
        OnCommandId(40, 0, [this] { log.push_back("menu 40"); });
        OnMessage(WM_TIMER, [this](WPARAM id, LPARAM) {
            log.push_back("timer " + std::to_string(id));
            // Stopping on the second tick bounds the log however far the clock is moved
            // afterwards.
            if (++ticks == 2)
                KillTimer(id);
            return LRESULT{0};
        });
    }
    // Binds the members to the controls made from the template, then fills them; each Attach has
    // to come before the first use of its member. The expected logs begin with the user's first
    // action, so this filling must not reach the log.
    bool OnInitDialog() override
    {
        list.Attach(GetDlgItem(13)->m_hWnd);
        list.AddString("red");
        list.AddString("green");
        tree.Attach(GetDlgItem(14)->m_hWnd);
        const HTREEITEM root = tree.InsertItem("Root");
        // The child gives Root something to open and close.
        tree.InsertItem("Leaf", root);
        slider.Attach(GetDlgItem(15)->m_hWnd);
        slider.SetRange(0, 10);
        rows.Attach(GetDlgItem(17)->m_hWnd);
        rows.InsertColumn(0, "Name");
        rows.InsertItem(0, "first");
        rows.InsertItem(1, "second");
        // Button 10 starts checked so that a click on 11 shows the check moving.
        CheckDlgButton(10, BST_CHECKED);
        if (withTimer)
            SetTimer(5, 100);
        return true;
    }
    std::vector<std::string> log;
    bool withTimer = false;
    int ticks = 0;
    CListBox list;
    CTreeCtrl tree;
    CSliderCtrl slider;
    CListCtrl rows;
};

}  // namespace

// Gives each test a template folder of its own and puts the previous one back afterwards.
class ControlsTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Has to be read before SetTemplateFolder replaces it below.
        fSaved = TemplateFolder();
        WriteFileBytes(fTemplates.path() / "33001.dlg", kEveryKind);
        SetTemplateFolder(fTemplates.native());
    }
    void TearDown() override
    {
        // Runs before fTemplates is destroyed, so the setting does not go on naming a removed
        // folder.
        SetTemplateFolder(fSaved);
        UiFixture::TearDown();
    }
    TempFolder fTemplates;
    std::string fSaved;
};

TEST_F(ControlsTest, EveryKindAnswersTheUserWithItsNotifications)
{
    driver().expect("EveryKind", [](Session& s) {
        s.click(11);
        EXPECT_EQ(s.checked(10), BST_UNCHECKED);  // the radio group moves on
        EXPECT_EQ(s.checked(11), BST_CHECKED);
        // An automatic three-state button goes from unchecked to checked to indeterminate, hence
        // two clicks.
        s.click(12).click(12);
        EXPECT_EQ(s.checked(12), BST_INDETERMINATE);
        // The double click on row 0 first moves the selection from row 1, so it logs "list 0" and
        // then "list double".
        s.select(13, 1).doubleClick(13, 0).select(14, "Leaf").select(15, 7).selectRows(17, {1});
        s.key(18, 'A').key(18, 'B').key(18, VK_RETURN);  // a multi-line edit keeps Enter
        s.dialog().Control(13)->Invalidate();
        EXPECT_FALSE(s.dialog().Control(13)->invalidations.empty());
        // Painting is what uses up the pending invalidations, so they are checked on both sides of
        // it.
        const auto& ops = s.paint(13);
        EXPECT_TRUE(s.dialog().Control(13)->invalidations.empty());
        bool green = false;
        for (const DrawOp& op : ops)
            green |= op.kind == DrawOp::EKind::Text && op.text == "green";
        EXPECT_TRUE(green);
        s.ok();
    });
    EveryKind dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    const std::vector<std::string> expected = {
        "clicked 11", "clicked 12", "clicked 12", "list 1", "list 0", "list double", "tree Leaf", "slider 7",
        "row 1", "edit A", "edit AB"};
    EXPECT_EQ(dialog.log, expected);
}

TEST_F(ControlsTest, ATreeNodeOpensAndClosesAndItsOwnerSwitchesItsImage)
{
    // The script captures this pointer by reference and runs only inside DoModal, so it may be set
    // after expect() but must be set before DoModal.
    EveryKind* open = nullptr;
    driver().expect("EveryKind", [&](Session& s) {
        // Opening an open node again tells nothing.
        s.expand(14, 0, 1).expand(14, 0, 1);
        // Neither start value is an image the handler sets, so a call that fills in nothing fails
        // the checks.
        int image = -1, selected = -1;
        open->tree.GetItemImage(open->tree.GetChildItem(TVI_ROOT), image, selected);
        EXPECT_EQ(1, image);
        EXPECT_TRUE(open->tree.IsExpanded(open->tree.GetChildItem(TVI_ROOT)));
        s.expand(14, 0, 0);
        open->tree.GetItemImage(open->tree.GetChildItem(TVI_ROOT), image, selected);
        EXPECT_EQ(0, selected);
        s.ok();
    });
    EveryKind dialog;
    open = &dialog;
    dialog.DoModal();
    // Three expand calls give two entries, as the repeated opening is silent.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"opened Root", "closed Root"}));
}

TEST_F(ControlsTest, TimersFireAsTheClockAdvances)
{
    // The clock passes many periods of 100, yet two entries are expected, because the handler
    // kills the timer on its second tick.
    driver().expect("EveryKind", [](Session& s) { s.clock(50).clock(180).clock(1000).ok(); });
    EveryKind dialog;
    // OnInitDialog reads the flag, so it must be set before DoModal.
    dialog.withTimer = true;
    dialog.DoModal();
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"timer 5", "timer 5"}));
}

TEST_F(ControlsTest, PopupMenusAreAnsweredThroughTheDriver)
{
    // The answers are used in order: 40 for the first TrackPopupMenu, 99 for the second.
    driver().expectMenu(40);
    driver().expectMenu(99);  // not in the menu: nothing is chosen
    driver().expect("EveryKind", [](Session& s) {
        EveryKind* d = static_cast<EveryKind*>(CWnd::FromHandlePermanent(&s.dialog()));
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 40, "Forty");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_GRAYED, 41, "Grey");
        // Without TPM_RETURNCMD the result only tells success; the choice reaches the dialog as a
        // command and is logged as "menu 40".
        EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN, 10, 10, d));
        // With TPM_RETURNCMD the result is the chosen id itself, 0 for none, and no command is
        // sent.
        EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 10, 10, d), 0);
        s.ok();
    });
    EveryKind dialog;
    dialog.DoModal();
    EXPECT_EQ(dialog.log, std::vector<std::string>{"menu 40"});
}

TEST_F(ControlsTest, DialogsCanBeLookedAtAsPictures)
{
    if (!PngRendererAvailable())
        GTEST_SKIP() << "built without the PNG renderer";
    TempFolder pictures;
    driver().SetPictureFolder(pictures.native());
    Rect frame;
    driver().expect("EveryKind", [&](Session& s) {
        // The window exists only while DoModal runs, so its size is kept here for the comparison
        // below.
        frame = s.dialog().WindowRectOnScreen();
        s.ok();
    });
    EveryKind dialog;
    dialog.DoModal();
    for (const char* name : {"1-EveryKind-opened.png", "1-EveryKind-closed.png"}) {
        PngPicture picture;
        ASSERT_TRUE(ReadPngPicture(pictures.path() / name, picture)) << name;
        EXPECT_EQ(frame.Width(), picture.width);
        EXPECT_EQ(frame.Height(), picture.height);
        // Looks at the caption band alone, so a blank picture of the right size does not pass.
        EXPECT_GT(picture.DarkPixels(0, kFrameBorder, picture.width, kFrameBorder + kCaptionHeight), 20) << name;
    }
}

// A label's or button's "&&" is one "&" and its single "&" marks the mnemonic: drawn and named so; an
// edit, a list or a popup entry shows every "&" it holds, and so does a static marked noprefix.
TEST_F(ControlsTest, AmpersandsShowAsTheKindOfControlShowsThem)
{
    WriteFileBytes(fTemplates.path() / "33002.dlg",
                   "dialog 50 50 300 200 0 \"Ampersands\"\n"
                   "1 button defpush 200 160 80 22 0 0 \"&OK\"\n"
                   "10 static 0 10 10 200 16 0 0 \"Holm && Sohn\"\n"
                   "11 static 0 10 30 200 16 0 0 \"&Width:\"\n"
                   "12 static noprefix 10 50 200 16 0 0 \"Holm && Sohn\"\n"
                   "13 button autocheck 10 70 200 16 0 0 \"Create && Next\"\n"
                   "14 button groupbox 10 90 200 40 0 0 \"Fish && Chips\"\n"
                   "15 edit 0 10 140 100 20 0 0 \"A && B\"\n"
                   "16 combo droplist 120 140 100 100 0 0\n");
    // A plain CDialog is expected by its template number, while the derived dialog above goes by
    // its class name.
    driver().expect("#33002", [](Session& s) {
        auto* dialog = CWnd::FromHandlePermanent(&s.dialog());
        static_cast<CComboBox*>(dialog->GetDlgItem(16))->AddString("Holm && Sohn");
        // The combo shows an entry only once it is selected.
        static_cast<CComboBox*>(dialog->GetDlgItem(16))->SetCurSel(0);
        const struct {
            int id;
            const char* shown;
        } cases[] = {
            {1, "OK"}, {10, "Holm & Sohn"}, {11, "Width:"}, {12, "Holm && Sohn"}, {13, "Create & Next"},
            {14, "Fish & Chips"}, {15, "A && B"}, {16, "Holm && Sohn"},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(s.text(c.id).bytes(), c.shown) << c.id;
            // Joins all text operations, so a caption painted in several pieces still compares as
            // one string.
            std::string drawn;
            for (const DrawOp& op : s.paint(c.id))
                if (op.kind == DrawOp::EKind::Text)
                    drawn += op.text.bytes();
            EXPECT_EQ(drawn, c.shown) << c.id;
        }
        s.ok();
    });
    CDialog dialog(33002);
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(TemporaryWindowObjects, ANewWindowAtADestroyedWindowsAddressGetsAUsableObject)
{
    // Windows are freed and allocated all the time; a new one may take a destroyed one's address.
    alignas(Window) unsigned char storage[sizeof(Window)];
    // Placement into the same storage makes both windows share one address for certain, instead of
    // leaving it to the allocator.
    auto* first = new (storage) Window(EKind::Static, 7, nullptr);
    CWnd* temp = CWnd::FromHandle(first);
    ASSERT_NE(temp, nullptr);
    first->~Window();
    // The temporary object outlives its window and has to have let go of the handle.
    EXPECT_EQ(temp->m_hWnd, nullptr);
    auto* second = new (storage) Window(EKind::Static, 8, nullptr);
    CWnd* again = CWnd::FromHandle(second);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_hWnd, second);
    // Id 8 instead of 7 shows that the object answers for the second window, not for the one that
    // was there before.
    EXPECT_EQ(again->GetDlgCtrlID(), 8);
    second->~Window();
    AfxUnlockTempMaps(true);
}
