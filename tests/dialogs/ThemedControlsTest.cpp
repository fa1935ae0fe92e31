/*
 * Owner-drawn buttons and a tab control are painted inside a modal dialog, and the recorded
 * drawing operations are compared with expected rectangles, parts and states. Classic drawing is
 * the default; the themed tests install a fake visual-styles library whose functions record what
 * they are asked to draw. Both the fake and the loader setting outlive a single test, so the
 * fixture switches them off afterwards. Other tests send keys and mouse messages and compare the
 * clicks the dialog collected. One test needs no dialog and checks the memory paint context
 * against a recording canvas.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "DialogsFixture.h"
#include "dialogs/XButtonXP.h"
#include "dialogs/XPTabCtrl.h"
#include "ui/DialogTemplate.h"
#include "ui/TGSDialog.h"

using namespace ui;

namespace {

constexpr int kTemplate = 32001;
constexpr int kIconOnly = 20;
constexpr int kIconRight = 21;
constexpr int kToggle = 22;
constexpr int kTabs = 30;

// A visual-styles library that records its drawing; IsAppThemed follows a switch.
struct FakeTheme {
    ThemeLibrary library;
    bool appThemed = true;
    FakeTheme()
    {
        // A theme handle here is a heap string with the class name. OpenThemeData creates it and
        // this function deletes it, so a handle may be closed once and not used afterwards.
        library.CloseThemeData = [](void* theme) {
            delete static_cast<std::u16string*>(theme);
            return true;
        };
        library.OpenThemeData = [](CWnd*, const std::u16string& cls) -> void* { return new std::u16string(cls); };
        library.DrawThemeBackground = [](void* theme, CDC* dc, int part, int state, const CRect& r, const CRect*) {
            const auto* cls = static_cast<std::u16string*>(theme);
            // The class name becomes the operation's text, which lets a test find buttons under
            // "Button" and tabs under "TAB" together with their part and state.
            dc->Themed(r, TXString(std::string(cls->begin(), cls->end())), part, state);
            return true;
        };
        library.DrawThemeParentBackground = [](CWnd*, CDC*, const CRect*) { return true; };
        library.DrawThemeText = [](void*, CDC* dc, int part, int state, const std::u16string& text, UINT, UINT,
                                   const CRect& r) {
            // The prefix keeps themed text apart from the themed background of the same control.
            dc->Themed(r, TXString("text:") + TXString(std::string(text.begin(), text.end())), part, state);
            return true;
        };
        // Reports success without writing the output rectangle, so the caller's rectangle keeps
        // the value it had.
        library.GetThemeBackgroundContentRect = [](void*, CDC*, int, int, const CRect&, CRect*) { return true; };
        // The function holds the address of this object, so the object must not be copied or
        // moved; the single static instance below meets that. The switch is read at the call,
        // which lets a test change it while a dialog is open.
        library.IsAppThemed = [this] { return appThemed; };
        library.IsThemeActive = [this] { return appThemed; };
    }
};

FakeTheme& Theme()
{
    static FakeTheme theme;  // lives as long as the process's helper may hold it
    return theme;
}

// Collects what its controls report: clicks holds button ids in the order of their notifications,
// and the owner's told holds the selected tab indexes.
class ButtonDialog : public TGSDialog {
public:
    ButtonDialog() : TGSDialog(nullptr, kTemplate)
    {
        BeginMessageMap();
        // The range takes in ids 20 to 22, so the three buttons share one handler while OK and
        // Cancel stay outside it.
        OnCommandRange(kIconOnly, kToggle, BN_CLICKED, [this](int id) { clicks.push_back(id); });
    }
    bool OnInitDialog() override
    {
        // A control is attached to its window before it gets its icon, mode or pages. The second
        // argument of SetIconResource is the alignment: 1 puts the icon left of the text, 2 right
        // of it.
        iconOnly.SubclassDlgItem(kIconOnly, this);
        iconOnly.SetIconResource(500, 1);
        iconRight.SubclassDlgItem(kIconRight, this);
        iconRight.SetIconResource(500, 2);
        toggle.SubclassDlgItem(kToggle, this);
        toggle.SetToggleMode(true);
        tabs.SubclassDlgItem(kTabs, this);
        tabs.SetOwner(&owner);
        // The pages are the three static texts 31 to 33 that the template already created in one
        // place; selecting a tab shows its own text and hides the previous one.
        for (int page = 0; page < 3; ++page)
            tabs.AddPage(GetDlgItem(31 + page), TXString("Page ") << page, -1);
        return true;
    }
    struct Owner : TabSelectionOwner {
        void SelectTab(int index) override { told.push_back(index); }
        std::vector<int> told;
    } owner;
    CXButtonXP iconOnly, iconRight, toggle;
    MyTabCtrl tabs;
    std::vector<int> clicks;
};

}  // namespace

class ThemedControlsTest : public TemplateFolderFixture {
protected:
    void SetUp() override
    {
        TemplateFolderFixture::SetUp();
        WriteTemplate(kTemplate, "dialog 100 100 400 300 0 \"Buttons\"\n"
                       "1 button defpush 300 260 80 22 0 0 \"OK\"\n"
                       "2 button push 210 260 80 22 0 0 \"Cancel\"\n"
                       "20 button push 10 10 80 40 0 0\n"
                       "21 button push 100 10 120 40 0 0 \"Text\"\n"
                       "22 button push 10 60 80 22 0 0 \"Toggle\"\n"
                       "30 tab 0 10 100 300 150 0 0\n"
                       "31 static 0 20 130 100 20 0 0 \"first page\"\n"
                       "32 static 0 20 130 100 20 0 0 \"second page\"\n"
                       "33 static 0 20 130 100 20 0 0 \"third page\"\n");
        // The icon positions expected in the tests are worked out from this size of 16 x 16,
        // unless a test registers another one.
        RegisterImageSize("icon:500", 16, 16);
    }
    void TearDown() override
    {
        // The fake library is shared by the whole process. Without this reset a following test
        // that expects classic drawing could be drawn themed.
        Theme().appThemed = false;
        SetThemeLibraryLoader(nullptr);
        TemplateFolderFixture::TearDown();
    }
};

// An icon larger than its button (80 x 40) is centred and cut at the button's right and bottom edges.
TEST_F(ThemedControlsTest, AnIconLargerThanItsButtonIsCutAtItsEdges)
{
    // For the 48 x 48 icon the left edge is (80 - 48) / 2 = 16 and the top (40 - 48) / 2 = -4; the
    // bottom would be 44 and is cut to 40. For 100 x 16 the left edge is -10 and the right one,
    // 90, is cut to 80. The left and top edges keep their negative values.
    const struct {
        int width, height;
        Rect drawn;
    } cases[] = {{16, 16, {32, 12, 48, 28}}, {48, 48, {16, -4, 64, 40}}, {100, 16, {-10, 12, 80, 28}},
                 {120, 60, {-20, -10, 80, 40}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // Replaces the size from the set-up, and has to come before the dialog below is built and
        // loads its icon.
        RegisterImageSize("icon:500", c.width, c.height);
        driver().expect("ButtonDialog", [&](Session& s) {
            std::vector<Rect> images;
            for (const DrawOp& op : s.paint(kIconOnly))
                if (op.kind == DrawOp::EKind::Image)
                    images.push_back(op.rect);
            EXPECT_EQ(std::vector<Rect>{c.drawn}, images);
            s.ok();
        });
        ButtonDialog dialog;
        dialog.DoModal();
    }
}

// Beside an icon a button's text box is one icon narrower than the text area (64): with the icon on the
// left it starts one and a half icons in, with the icon on the right half an icon in.
TEST_F(ThemedControlsTest, ATextBesideAnIconKeepsHalfAnIconFromTheEdges)
{
    // The button is 120 wide and the icon 16. On the right the icon starts at 120 - 16 - 8 = 96
    // and the text at 16 / 2 = 8; with the icon on the left the text starts at 16 + 8 = 24. The
    // drawn text is 32 wide in both cases.
    const struct {
        int alignment;
        int iconLeft, textLeft, textRight;
    } cases[] = {{1, 4, 24, 56}, {2, 96, 8, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        ButtonDialog dialog;
        driver().expect("ButtonDialog", [&](Session& s) {
            // Overrides the alignment set when the dialog opened; the paint that follows must
            // already use it.
            dialog.iconRight.SetIconResource(500, c.alignment);
            std::vector<Rect> icons, texts;
            for (const DrawOp& op : s.paint(kIconRight)) {
                if (op.kind == DrawOp::EKind::Image)
                    icons.push_back(op.rect);
                if (op.kind == DrawOp::EKind::Text && op.text == "Text")
                    texts.push_back(op.rect);
            }
            ASSERT_EQ(1u, icons.size());
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(c.iconLeft, icons[0].left);
            // The text may be drawn more than once, and the last drawing is the one that is
            // measured.
            EXPECT_EQ(c.textLeft, texts.back().left);
            EXPECT_EQ(c.textRight, texts.back().right);
            s.ok();
        });
        dialog.DoModal();
    }
}

TEST_F(ThemedControlsTest, ClassicButtonsPlaceTheirIcons)
{
    driver().expect("ButtonDialog", [](Session& s) {
        const auto images = [](const std::vector<DrawOp>& ops) {
            std::vector<DrawOp> out;
            for (const DrawOp& op : ops)
                if (op.kind == DrawOp::EKind::Image)
                    out.push_back(op);
            return out;
        };
        auto iconOnly = images(s.paint(kIconOnly));
        ASSERT_EQ(iconOnly.size(), 1u);
        // The place is (80 - 16) / 2 = 32 across and (40 - 16) / 2 = 12 down.
        EXPECT_EQ(iconOnly[0].rect.TopLeft(), (Point{32, 12}));  // centred both ways
        const auto& right = s.paint(kIconRight);
        auto icon = images(right);
        ASSERT_EQ(icon.size(), 1u);
        EXPECT_EQ(icon[0].rect.left, 120 - 16 - 8);  // half an icon from the right edge
        for (const DrawOp& op : right) {
            if (op.kind == DrawOp::EKind::Text) {
                // The text has to end where the icon starts at the latest, at 96, so the two do
                // not overlap.
                EXPECT_LE(op.rect.right, icon[0].rect.left);
            }
        }
        // Classic drawing: a push frame, no theme part.
        bool classic = false;
        for (const DrawOp& op : right)
            classic |= op.kind == DrawOp::EKind::Classic && op.text == "FrameButton";
        EXPECT_TRUE(classic);
        s.ok();
    });
    ButtonDialog dialog;
    dialog.DoModal();
}

TEST_F(ThemedControlsTest, KeysAndClicksOfOwnerDrawnButtons)
{
    driver().expect("ButtonDialog", [](Session& s) {
        Window* button = s.control(kIconOnly);
        EXPECT_EQ(button->Send(WM_GETDLGCODE, VK_TAB), DLGC_UNDEFPUSHBUTTON);  // Tab stays with the dialog
        // Return is claimed by the button itself, so it becomes a click here instead of going to
        // the dialog's default button.
        EXPECT_EQ(button->Send(WM_GETDLGCODE, VK_RETURN), DLGC_WANTALLKEYS | DLGC_UNDEFPUSHBUTTON);
        s.key(kIconOnly, VK_RETURN);  // Enter: one click at once
        s.doubleClick(kIconRight);    // two clicks
        s.doubleClick(kToggle);       // toggles once
        EXPECT_TRUE(static_cast<CXButtonXP*>(CWnd::FromHandlePermanent(s.control(kToggle)))->IsToggled());
        s.key(kToggle, VK_SPACE);     // toggles back and tells the dialog
        s.key(kIconOnly, VK_SPACE);   // one click at the release
        s.ok();
    });
    ButtonDialog dialog;
    dialog.DoModal();
    // Enter gives the first 20 and the double click two times 21. The double click on the toggle
    // notifies twice although the state changes once, and the space key adds the third 22. The
    // last 20 comes from the space key on the first button. The toggle went on and off again, so
    // it ends as it began.
    EXPECT_EQ(dialog.clicks,
              (std::vector<int>{kIconOnly, kIconRight, kIconRight, kToggle, kToggle, kToggle, kIconOnly}));
    EXPECT_FALSE(dialog.toggle.IsToggled());
}

// With a push button focused, the new default passes to it and it is repainted as the default; the old
// default is repainted as a plain button.
TEST_F(ThemedControlsTest, TheFocusedPushButtonTakesTheDefaultAndIsRepainted)
{
    // Declared outside the callback, which needs the dialog itself for the call that moves the
    // default.
    ButtonDialog dialog;
    driver().expect("ButtonDialog", [&](Session& s) {
        dialog.GetDlgItem(2)->SetFocus();
        // The lists are emptied after the focus change, so that entries found later come from
        // SetDefaultButton alone.
        s.control(1)->invalidations.clear();
        s.control(2)->invalidations.clear();
        // The call names OK and returns 1, yet the default style goes to Cancel because Cancel has
        // the focus.
        EXPECT_EQ(1, SetDefaultButton(&dialog, 1));
        // The mask cuts the button type out of the style, so the other style bits do not disturb
        // the comparison.
        EXPECT_EQ(uint32_t(BS_DEFPUSHBUTTON), s.control(2)->style & BS_TYPEMASK);
        EXPECT_FALSE(s.control(2)->invalidations.empty()) << "Cancel is drawn as the default";
        EXPECT_EQ(uint32_t(BS_PUSHBUTTON), s.control(1)->style & BS_TYPEMASK);
        EXPECT_FALSE(s.control(1)->invalidations.empty());
        s.cancel();
    });
    dialog.DoModal();
}

TEST_F(ThemedControlsTest, ToggleReleasedOutsideKeepsItsState)
{
    driver().expect("ButtonDialog", [](Session& s) {
        Window* toggle = s.control(kToggle);
        // The press at 5,5 lies inside the 80 x 22 button and the release at 500,5 far to its
        // right. A toggle may change its state just when the release falls inside.
        toggle->Send(WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
        toggle->Send(WM_LBUTTONUP, 0, MAKELPARAM(500, 5));  // outside
        s.ok();
    });
    ButtonDialog dialog;
    dialog.DoModal();
    EXPECT_FALSE(dialog.toggle.IsToggled());
    EXPECT_TRUE(dialog.clicks.empty());  // the push was taken back
}

TEST_F(ThemedControlsTest, ThemedButtonStates)
{
    // The loader has to be in place before the helper is built, because the helper obtains the
    // library through it. The dialog's buttons then find the library loaded.
    SetThemeLibraryLoader([](const char*) { return &Theme().library; });
    Theme().appThemed = true;
    CXThemeHelper helper;  // loads the library for the process
    ASSERT_TRUE(helper.IsThemeLibAvailable());
    driver().expect("ButtonDialog", [](Session& s) {
        // Reduces a painting to pairs of class name and state, in drawing order, so the background
        // comes before the text.
        const auto states = [](const std::vector<DrawOp>& ops) {
            std::vector<std::pair<std::string, int>> out;
            for (const DrawOp& op : ops)
                if (op.kind == DrawOp::EKind::Themed)
                    out.emplace_back(op.text.bytes(), op.state);
            return out;
        };
        s.dialog().Control(kIconRight)->enabled = false;
        // Being disabled shows in the background's state 4, while the text is drawn with state 1.
        EXPECT_EQ(states(s.paint(kIconRight)),
                  (std::vector<std::pair<std::string, int>>{{"Button", 4}, {"text:Text", 1}}));
        s.dialog().Control(kIconRight)->enabled = true;
        s.dialog().SetFocus(s.control(kIconRight));
        EXPECT_EQ(states(s.paint(kIconRight))[0].second, 5);  // focused
        s.hover(kIconRight);
        EXPECT_TRUE(static_cast<CXButtonXP*>(CWnd::FromHandlePermanent(s.control(kIconRight)))->IsHot());
        EXPECT_EQ(states(s.paint(kIconRight))[0].second, 2);  // focused and hot: hot wins
        // A theme change closes the theme; the next drawing opens it again.
        s.control(kIconRight)->Send(WM_THEMECHANGED);
        // The message drops the button's theme at once; the paint in the next line has to open it
        // again to record a "Button" part.
        EXPECT_FALSE(static_cast<CXButtonXP*>(CWnd::FromHandlePermanent(s.control(kIconRight)))->IsThemed());
        EXPECT_EQ(states(s.paint(kIconRight))[0].first, "Button");
        Theme().appThemed = false;  // themes switched off: classic drawing
        // No theme message is sent this time, so the button has to ask the switch again when it
        // paints.
        EXPECT_TRUE(states(s.paint(kIconRight)).empty());
        Theme().appThemed = true;
        s.ok();
    });
    ButtonDialog dialog;
    dialog.DoModal();
}

TEST_F(ThemedControlsTest, DisabledTabsCannotBeSelected)
{
    // The refused pick further down is recorded as a driver failure. It is expected here, and the
    // test takes it from the driver at the end.
    AllowDiagnostics();
    driver().expect("ButtonDialog", [](Session& s) {
        ButtonDialog* d = static_cast<ButtonDialog*>(CWnd::FromHandlePermanent(&s.dialog()));
        MyTabCtrl& tabs = d->tabs;
        // Tab 0 is selected on opening, so its text is visible and the other pages are hidden.
        EXPECT_TRUE(s.visible(31));
        EXPECT_FALSE(s.visible(32));
        s.tab(kTabs, 1);
        EXPECT_TRUE(s.visible(32));
        EXPECT_FALSE(s.visible(31));
        tabs.EnableTab(2, false);
        // A disabled tab is refused through the return value and nothing changes; choosing the tab
        // that is already current succeeds. An index that does not exist throws instead.
        EXPECT_FALSE(tabs.SetSelectedTab(2));
        EXPECT_TRUE(tabs.SetSelectedTab(1));
        EXPECT_THROW(tabs.IsTabEnabled(7), std::out_of_range);
        // A user cannot click a disabled tab: the host refuses the line, the previous tab keeps its page.
        s.tab(kTabs, 2);
        EXPECT_TRUE(s.refused());
        EXPECT_EQ(tabs.GetCurSel(), 1);
        EXPECT_TRUE(s.visible(32));
        EXPECT_FALSE(s.visible(33));
        tabs.EnableTab(1, false);  // disabling the current tab keeps it selected
        EXPECT_EQ(tabs.GetCurSel(), 1);
        EXPECT_FALSE(tabs.IsTabEnabled(1));
        s.ok();
    });
    ButtonDialog dialog;
    dialog.DoModal();
    // One entry in all: neither the opening nor the refused tab 2 told the owner, and the pick of
    // tab 1 together with its repetition from code told it once.
    EXPECT_EQ(dialog.owner.told, (std::vector<int>{1}));
    // Taking the failures proves that the refused pick was the single one, and names the dialog,
    // the control and the tab.
    EXPECT_EQ(driver().TakeFailures(),
              (std::vector<std::string>{"dialog ButtonDialog template 32001 \"Buttons\": tab 30 2: tab: tab 2 of control 30 is disabled"}));
}

TEST_F(ThemedControlsTest, ThemedTabsPaintPaneTabsAndSelectedLast)
{
    SetThemeLibraryLoader([](const char*) { return &Theme().library; });
    Theme().appThemed = true;
    driver().expect("ButtonDialog", [](Session& s) {
        ButtonDialog* d = static_cast<ButtonDialog*>(CWnd::FromHandlePermanent(&s.dialog()));
        // The fourth tab has no page. Its text is too long for a tab, so the painting has to
        // shorten it.
        d->tabs.InsertItem(3, "A very long tab text that cannot fit", -1);
        const auto& ops = s.paint(kTabs);
        std::vector<const DrawOp*> themed;
        for (const DrawOp& op : ops)
            if (op.kind == DrawOp::EKind::Themed && op.text == "TAB")
                themed.push_back(&op);
        // The pane and four tabs make at least five themed parts.
        ASSERT_GE(themed.size(), 5u);
        EXPECT_EQ(themed.front()->part, 9);   // the pane first
        // The selected tab reaches over its neighbours and the pane's edge, so it has to be drawn
        // after them to stay whole.
        EXPECT_EQ(themed.back()->state, 3);   // the selected tab last
        // The selected tab is drawn 2 pixels larger on every side (1 less at the bottom for top tabs).
        CRect item;
        d->tabs.GetItemRect(0, &item);
        EXPECT_EQ(themed.back()->rect.left, item.left - 2);
        EXPECT_EQ(themed.back()->rect.top, item.top - 2);
        // The tab under the mouse is drawn hot.
        CRect second;
        d->tabs.GetItemRect(1, &second);
        // The item's rectangle is in the tab control's coordinates, but the mouse position is
        // given in the dialog's, so the point goes through screen coordinates.
        const Point at = s.dialog().ScreenToClient(s.control(kTabs)->ClientToScreen(second.Center()));
        s.hoverAt(at.x, at.y);
        // Counts instead of looking for one match, so a second tab left hot by mistake would fail
        // the test.
        int hotTabs = 0;
        for (const DrawOp& op : s.paint(kTabs))
            hotTabs += op.kind == DrawOp::EKind::Themed && op.text == "TAB" && op.state == 2;
        EXPECT_EQ(hotTabs, 1);
        bool ellipsis = false;
        for (const DrawOp& op : ops)
            ellipsis |= op.kind == DrawOp::EKind::Text && op.text.EndsWith("...");
        EXPECT_TRUE(ellipsis);
        s.ok();
    });
    ButtonDialog dialog;
    dialog.DoModal();
}

TEST_F(ThemedControlsTest, BottomAndSideTabsAreTurnedIntoTheirPlace)
{
    SetThemeLibraryLoader([](const char*) { return &Theme().library; });
    Theme().appThemed = true;
    driver().expect("ButtonDialog", [](Session& s) {
        ButtonDialog* d = static_cast<ButtonDialog*>(CWnd::FromHandlePermanent(&s.dialog()));
        // Paints afresh at the call, so it has to be called again after a style change. The parts
        // come as the pane, the unselected tabs by index and the selected tab: with tab 0
        // selected, parts[1] is tab 1.
        const auto tabParts = [&] {
            std::vector<DrawOp> out;
            for (const DrawOp& op : s.paint(kTabs))
                if (op.kind == DrawOp::EKind::Themed && op.text == "TAB")
                    out.push_back(op);
            return out;
        };
        CRect first, second;
        // Bottom tabs: the selected tab is turned upside down, so its extra line lies at the top.
        d->tabs.ModifyStyle(0, TCS_BOTTOM);
        // The rectangles are read after the style change, because the tabs move to another edge
        // with it.
        d->tabs.GetItemRect(0, &first);
        d->tabs.GetItemRect(1, &second);
        auto parts = tabParts();
        ASSERT_EQ(parts.size(), 4u);
        EXPECT_EQ(parts[1].rect, Rect(second));
        // Beside the 2 pixels on the other sides the top gets 3, as the turned part has its extra
        // line there.
        EXPECT_EQ(parts.back().rect, (Rect{first.left - 2, first.top - 3, first.right + 2, first.bottom + 2}));
        EXPECT_EQ(d->tabs.GetOrientation(), 1);

        // Left tabs: each part is turned to stand in its own rectangle.
        d->tabs.ModifyStyle(TCS_BOTTOM, TCS_VERTICAL);
        d->tabs.GetItemRect(1, &second);
        parts = tabParts();
        ASSERT_EQ(parts.size(), 4u);
        CRect client;
        d->tabs.GetClientRect(&client);
        // The width equals the client width less the pane's left edge, so the pane reaches exactly
        // to the right edge and leaves the left side to the tabs.
        EXPECT_EQ(parts[0].rect.Width(), client.Width() - parts[0].rect.left);  // the pane, mirrored back
        EXPECT_EQ(parts[1].rect, (Rect{second.left, second.top, second.right + 1, second.bottom}));
        s.ok();
    });
    ButtonDialog dialog;
    dialog.DoModal();
}

// The buttons' paint context draws off screen and reaches the target only when it goes, at the target's
// places: a target scrolled by a window origin gets the drawing moved by it, and no rectangle means the
// target's clip box.
TEST(MemoryPaintContextTest, DrawsOffScreenAndCopiesToTheTargetWhenItGoes)
{
    const COLORREF back = RGB(10, 20, 30);
    const COLORREF ink = RGB(200, 0, 0);
    // The drawing calls are the same in the four cases; the origin is subtracted on the target. In
    // the third case the fill 12,22,30,40 less 5,8 arrives as 7,14,25,32. In the fourth the given
    // rectangle 10,20,60,45 less 3,4 is the background 7,16,57,41.
    const struct {
        Rect clip;
        bool ownRect;
        Rect rect;
        CPoint origin;
        Rect background, fill;
        Point lineFrom, lineTo;
    } cases[] = {
        {{0, 0, 100, 50}, false, {}, {0, 0}, {0, 0, 100, 50}, {12, 22, 30, 40}, {15, 25}, {40, 45}},
        {{0, 0, 100, 50}, true, {10, 20, 60, 45}, {0, 0}, {10, 20, 60, 45}, {12, 22, 30, 40}, {15, 25}, {40, 45}},
        {{5, 8, 100, 50}, false, {}, {5, 8}, {0, 0, 95, 42}, {7, 14, 25, 32}, {10, 17}, {35, 37}},
        {{0, 0, 100, 50}, true, {10, 20, 60, 45}, {3, 4}, {7, 16, 57, 41}, {9, 18, 27, 36}, {12, 21}, {37, 41}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "clip " << c.clip.left << "," << c.clip.top << " own rect " << c.ownRect
                                        << " origin " << c.origin.x << "," << c.origin.y);
        RecordingCanvas canvas;
        CDC target(&canvas, c.clip);
        // Origin and background colour are set before the memory context is built, since it takes
        // both over from the target.
        target.SetWindowOrg(c.origin.x, c.origin.y);
        target.SetBkColor(back);
        const CRect rect(c.rect);
        {
            // The block ends the context's life: its destructor does the copying, so the canvas is
            // examined after the brace.
            CBMemDC dc(&target, c.ownRect ? &rect : nullptr);
            ASSERT_TRUE(dc.GetSafeHdc());
            EXPECT_TRUE(dc.IsMemoryContext());
            dc.FillSolidRect(CRect(12, 22, 30, 40), ink);
            dc.SetTextColor(ink);
            dc.MoveTo(15, 25);
            dc.LineTo(40, 45);
            EXPECT_TRUE(canvas.Ops().empty()) << "drawn on the target before the context went";
        }
        const auto fills = canvas.OpsOf(DrawOp::EKind::FillRect);
        // The first fill is the background that the context lays over its whole rectangle in the
        // target's colour; the second is the one drawn above.
        ASSERT_EQ(fills.size(), 2u);
        EXPECT_EQ(fills[0].rect, c.background);
        EXPECT_EQ(fills[0].color, back);
        EXPECT_EQ(fills[1].rect, c.fill);
        EXPECT_EQ(fills[1].color, ink);
        const auto lines = canvas.OpsOf(DrawOp::EKind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].from, c.lineFrom);
        EXPECT_EQ(lines[0].to, c.lineTo);
    }
}

// A tab's text sits 4 pixels in from its part's left and top edges (a selected top tab's part is 2 pixels
// larger); bottom tabs keep their text 1 pixel further left and, unselected, 2 pixels higher. The pane
// begins 2 pixels above the top tabs' display area.
TEST_F(ThemedControlsTest, TabTextsSitInTheirTabsAndThePaneUnderThem)
{
    SetThemeLibraryLoader([](const char*) { return &Theme().library; });
    Theme().appThemed = true;
    driver().expect("ButtonDialog", [](Session& s) {
        ButtonDialog* d = static_cast<ButtonDialog*>(CWnd::FromHandlePermanent(&s.dialog()));
        // Paints the tabs anew and returns the first match. A missing text gives an empty
        // rectangle, which then fails the comparison of offsets.
        const auto textOf = [&](const char* text) {
            for (const DrawOp& op : s.paint(kTabs))
                if (op.kind == DrawOp::EKind::Text && op.text == text)
                    return op.rect;
            return Rect{};
        };
        const struct {
            bool bottom;
            Rect selected, unselected;  // offsets from the item's rectangle: left, top, right, bottom
        } cases[] = {{false, {2, 2, -3, 1}, {4, 4, -5, 1}}, {true, {-2, 3, -4, 2}, {0, 2, -6, 1}}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.bottom ? "bottom tabs" : "top tabs");
            // The style stays on the same control, so the top case has to come first; it is taken
            // off again after the loop for the pane check.
            if (c.bottom)
                d->tabs.ModifyStyle(0, TCS_BOTTOM);
            CRect first, second;
            d->tabs.GetItemRect(0, &first);
            d->tabs.GetItemRect(1, &second);
            const auto offsets = [](const Rect& text, const CRect& item) {
                return Rect{text.left - item.left, text.top - item.top, text.right - item.right,
                            text.bottom - item.bottom};
            };
            EXPECT_EQ(offsets(textOf("Page 0"), first), c.selected);
            EXPECT_EQ(offsets(textOf("Page 1"), second), c.unselected);
        }
        d->tabs.ModifyStyle(TCS_BOTTOM, 0);
        CRect display;
        d->tabs.GetClientRect(&display);
        // With false the call turns the control's whole rectangle into the area left for the
        // pages, whose top lies below the tabs.
        d->tabs.AdjustRect(false, &display);
        const DrawOp* pane = nullptr;
        const auto& ops = s.paint(kTabs);
        // The first match is kept. The pointer leads into the list of operations, which therefore
        // has to live until the last check.
        for (const DrawOp& op : ops)
            if (!pane && op.kind == DrawOp::EKind::Themed && op.text == "TAB" && op.part == 9)
                pane = &op;
        ASSERT_TRUE(pane);
        // The control is 300 x 150, so the pane fills it in width and down to the bottom.
        EXPECT_EQ(pane->rect, (Rect{0, display.top - 2, 300, 150}));
        s.ok();
    });
    ButtonDialog dialog;
    dialog.DoModal();
}

// A classic button with the focus gets a black frame round it and the focus rectangle 3 pixels inside the
// face; without the focus it gets neither.
TEST_F(ThemedControlsTest, AFocusedClassicButtonIsFramedInBlack)
{
    for (const bool focused : {true, false}) {
        SCOPED_TRACE(focused ? "focused" : "not focused");
        ButtonDialog dialog;
        driver().expect("ButtonDialog", [&](Session& s) {
            // In the second case the focus is given to Cancel on purpose, so the result does not
            // depend on which control has it when the dialog opens.
            dialog.GetDlgItem(focused ? kIconRight : 2)->SetFocus();
            std::vector<Rect> black, focus;
            for (const DrawOp& op : s.paint(kIconRight)) {
                if (op.kind == DrawOp::EKind::FrameRect && op.color == RGB(0, 0, 0))
                    black.push_back(op.rect);
                if (op.kind == DrawOp::EKind::FocusRect)
                    focus.push_back(op.rect);
            }
            // The button is 120 x 40 and the black frame runs along its edge. The frame takes 1
            // pixel and the focus rectangle lies 3 further in, so it starts at 4 and ends at 120 -
            // 4 = 116 and 40 - 4 = 36.
            const std::vector<Rect> frames = focused ? std::vector<Rect>{{0, 0, 120, 40}} : std::vector<Rect>{};
            const std::vector<Rect> focusRects = focused ? std::vector<Rect>{{4, 4, 116, 36}} : std::vector<Rect>{};
            // Comparing whole lists also proves that nothing is drawn twice and, without the
            // focus, that both lists are empty.
            EXPECT_EQ(black, frames);
            EXPECT_EQ(focus, focusRects);
            s.ok();
        });
        dialog.DoModal();
    }
}
