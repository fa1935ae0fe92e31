/*
 * Runs ExternalDialog through scripted sessions: opening and closing, control access, picture hot
 * spots, help texts, the manual, cursors, links, window parents and nested dialogs. FrameDialog is
 * the common subject; its constructor registers the command handlers and its InitDialog sets up
 * the controls. A test queues a script under the dialog's class name and then calls DoModal, which
 * plays it. Tests that need the protected phase of opening derive a local Probe, gather results in
 * InitDialog and compare them after the dialog has closed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DialogsFixture.h"
#include "dialogs/DialogWindowParent.h"
#include "dialogs/ExternalDialog.h"
#include "dialogs/PicturePainter.h"
#include "dialogs/StaticLink.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostModalUI.h"
#include "ui/DialogTemplate.h"

using namespace ui;

namespace {

constexpr int kTemplate = 31001;
constexpr int kValue = 10;
constexpr int kCombo = 11;
constexpr int kPicture = 12;
constexpr int kLinked = 13;
constexpr int kHelpField = 14;
constexpr int kManual = 15;
constexpr int kLink = 16;
constexpr int kPicture2 = 18;

// The pictures 12 and 18 overlap on purpose, in x 200 to 250 and y 40 to 90, for the hot spot
// test. The "x" captions of buttons 1 and 2 are placeholders that SetStandardTexts replaces.
const char* const kTemplateText =
    "dialog 100 100 400 300 0 \"Framework\"\n"
    "1 button defpush 300 260 80 22 19954 0 \"x\"\n"
    "2 button push 210 260 80 22 19304 0 \"x\"\n"
    "6576 group groupbox 10 200 180 50 0 0\n"
    "7200 static hidden 0 0 10 10 0 0\n"
    "10 edit tabstop 10 10 100 20 0 0\n"
    "11 combo droplist 10 40 100 100 0 0\n"
    "12 picture 0 150 10 100 80 0 0\n"
    "13 button autocheck 150 100 100 16 0 0 \"Linked\"\n"
    "14 static 0 10 260 180 16 0 0\n"
    "15 button push 150 120 60 22 0 0 \"Manual\"\n"
    "16 static 0 10 70 200 16 0 0 \"https://example.com/shop\"\n"
    "18 picture 0 200 40 100 80 0 0\n";

// A picture that flips a check box when clicked, which makes a click visible to the script.
// GetWindow supplies the dialog for hit testing; with a null dialog the item is never hit.
class TogglePicture : public PictureItem {
public:
    TogglePicture(ExternalDialog* dialog, int picture, int check) : PictureItem(picture), fDialog(dialog), fCheck(check) {}
    void OnClick() override { fDialog->SetCheck(fCheck, !fDialog->GetCheck(fCheck)); }
    ExternalDialog* GetWindow() override { return fDialog; }

private:
    ExternalDialog* fDialog;
    int fCheck;
};

class FrameDialog : public ExternalDialog {
public:
    explicit FrameDialog(CWnd* parent = nullptr, ExternalDialog* owner = nullptr)
        : ExternalDialog(nullptr, kTemplate, parent, owner)
    {
        BeginMessageMap();
        // Writing into the edit control raises EN_CHANGE as typing does. The IsUpdating test keeps
        // programmatic filling from counting as a user's change, which would also reset the preset
        // selection.
        OnCommandId(kValue, EN_CHANGE, [this] {
            if (IsUpdating())
                return;
            ++changes;
            OnValueChanged();
        });
        OnCommandId(kManual, BN_CLICKED, [this] { ShowManual(); });
        // On a negative value the handler returns without ending the dialog, so it stays open for
        // a correction. StoreValues must come before EndDialog, as it reads the control.
        OnCommandId(IDOK, BN_CLICKED, [this] {
            if (HasInputError())
                return;
            StoreValues();
            EndDialog(IDOK);
        });
    }
    // This setup needs existing control windows and so cannot move to the constructor. Derived
    // dialogs call it first and then add their own steps.
    bool InitDialog() override
    {
        SetStandardTexts();
        SetHelpTextItem(kHelpField, 19425);
        AddHelpItem(kValue, 1);
        // One help text serves two controls: hovering over the combo box or over kLinked shows
        // string 2.
        AddHelpItem(kCombo, 2, kLinked);
        AttachManualButton(kManual);
        link.SubclassDlgItem(kLink, this);
        AddPictureItem(new TogglePicture(this, kPicture, kLinked));
        // Both pictures act on the same check box, and the order of adding decides which one takes
        // a click in the overlap.
        AddPictureItem(new TogglePicture(this, kPicture2, kLinked));
        // The repeated "beta", at 2 and 4, lets a test tell which of two equal entries a search
        // selects.
        AddComboEntries(kCombo, TXStringArray{"None", "-", "beta", "delta", "beta"});
        {
            // The guard must cover ShowValues, or the initial 7 would be counted in changes.
            UpdatingGuard guard(this);
            ShowValues();
        }
        return true;
    }
    // Supplies strings 1 and 2 for the tests and leaves other ids, such as the default text 19425,
    // to the base class. The placeholder appears twice to show that each occurrence is replaced.
    TXString LoadHelpString(int stringId) override
    {
        if (stringId == 1)
            return "Type a value for %PRODUCTNAME% and %PRODUCTNAME%.";
        if (stringId == 2)
            return "Choose";
        return ExternalDialog::LoadHelpString(stringId);
    }
    void ShowValues() override { SetItemInt(kValue, value); }
    void StoreValues() override { value = GetItemInt(kValue); }
    bool HasInputError() override { return GetItemInt(kValue) < 0; }
    void ResetPresetSelection() override { ++presetResets; }

    long value = 7;
    int changes = 0;
    int presetResets = 0;
    CStaticLink link;
};

}  // namespace

class ExternalDialogTest : public TemplateFolderFixture {
protected:
    void SetUp() override
    {
        TemplateFolderFixture::SetUp();
        WriteTemplate(kTemplate, kTemplateText);
    }
};

TEST_F(ExternalDialogTest, LifeCycleFromInitToOKAndCancel)
{
    driver().expect("FrameDialog", [](Session& s) {
        EXPECT_EQ(s.text(1), "OK");
        EXPECT_EQ(s.text(2), "Cancel");
        EXPECT_EQ(s.text(6576), "Description");
        EXPECT_EQ(s.text(kHelpField), "Description");
        EXPECT_EQ(s.text(kValue), "7");
        // The edit counts as a change although OK then refuses the value, so together with the 12
        // there are two changes.
        s.set(kValue, "-3").ok();
        EXPECT_FALSE(s.ended());  // input error
        s.set(kValue, "12").ok();
    });
    MainDialogWindowParent parent;
    FrameDialog dialog(parent.GetParentWindow());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.value, 12);
    EXPECT_EQ(dialog.changes, 2);        // filling under the guard was not counted
    EXPECT_EQ(dialog.presetResets, 2);   // each user change resets the preset popup

    // Cancel must not store: the 99 stays in the control and value keeps its initial 7.
    driver().expect("FrameDialog", [](Session& s) { s.set(kValue, "99").cancel(); });
    FrameDialog cancelled;
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.value, 7);
}

TEST_F(ExternalDialogTest, ControlOperations)
{
    driver().expect("Probe", [](Session& s) { s.ok(); });
    // Calls the control helpers while the controls exist and keeps the results in members, since
    // the controls are gone once DoModal returns.
    struct Probe : FrameDialog {
        bool InitDialog() override
        {
            FrameDialog::InitDialog();
            // GetItemInt reads a leading number and ignores the rest: "12abc" gives 12, while ""
            // and "abc" give 0.
            for (const char* text : {"", "abc", "-12", "12abc"}) {
                SetItemText(kValue, text);
                ints.push_back(GetItemInt(kValue));
            }
            // A negative number is displayed as "-", which reads back as 0. A real 0 is displayed
            // as "0", so the two differ on screen but not when read.
            SetItemRealOrDash(kValue, -0.5);
            dash = GetItemText(kValue);
            dashValue = GetItemRealOrDash(kValue);
            SetItemRealOrDash(kValue, 0);
            zero = GetItemText(kValue);
            // A comma is accepted as the decimal separator, so "1,5" reads as 1.5.
            SetItemText(kValue, "1,5");
            comma = GetItemRealOrDash(kValue);
            SetItemText(kValue, "x1");
            bad = GetItemRealOrDash(kValue);
            // Combo: the later of two equal entries; no match selects entry 0.
            SelectComboText(kCombo, "beta");
            later = GetComboIndex(kCombo);
            SelectComboText(kCombo, "zeta");
            none = GetComboIndex(kCombo);
            const TXString delta("delta");
            // An entry that already exists yields 0, not its index: "delta" is at 3, and the count
            // stays at 5.
            uniqueExisting = AddComboEntryUnique(kCombo, &delta, true);
            uniqueCount = GetComboCount(kCombo);
            const TXString a("Alpha");
            // Sorted insertion leaves the first two entries in front, so "Alpha" goes to 2, ahead
            // of "beta".
            uniqueSorted = AddComboEntryUnique(kCombo, &a, true);  // never before entry 2
            uniqueNull = AddComboEntryUnique(kCombo, nullptr, true);
            const TXString longText(std::string(300, 'z'));
            AddComboEntryUnique(kCombo, &longText, false);
            longAgain = AddComboEntryUnique(kCombo, &longText, false);  // found, not added twice
            longCount = GetComboCount(kCombo);
            GetComboText(kCombo, 2, comboBuffer);
            // This text also has to get past OK at the end: it parses as 0, which HasInputError
            // does not reject.
            SetItemText(kValue, "abcdef");
            // The size of 4 includes the terminating zero, so three characters, "abc", are copied.
            GetItemTextBuffer(kValue, textBuffer, 4);
            // The offset is measured from the window's outer corner, so the frame border and the
            // caption height are added to the template position (10, 10).
            offset = GetItemOffset(kValue);
            // No control has the id 4242. The members start at 9, 9 and 1, so the zeros checked
            // later must come from the calls.
            missingOffset = GetItemOffset(4242);
            missingEnable = EnableItem(4242, true);
            value = 5;
            return true;
        }
        std::vector<long> ints;
        TXString dash, zero;
        double dashValue = -1, comma = 0, bad = -1;
        int later = -1, none = -1, uniqueExisting = -1, uniqueCount = 0, uniqueSorted = -1, uniqueNull = 0;
        CPoint offset, missingOffset{9, 9};
        int missingEnable = 1;
        int longAgain = -1, longCount = 0;
        char comboBuffer[256] = {};
        char textBuffer[8] = {};
    } probe;
    AllowDiagnostics();
    EXPECT_EQ(probe.DoModal(), IDOK);
    EXPECT_EQ(probe.ints, (std::vector<long>{0, 0, -12, 12}));
    EXPECT_EQ(probe.dash, "-");
    EXPECT_EQ(probe.dashValue, 0);
    EXPECT_EQ(probe.zero, "0");
    EXPECT_EQ(probe.comma, 1.5);
    EXPECT_EQ(probe.bad, 0);
    EXPECT_EQ(probe.later, 4);
    EXPECT_EQ(probe.none, 0);
    EXPECT_EQ(probe.uniqueExisting, 0);
    EXPECT_EQ(probe.uniqueCount, 5);
    EXPECT_EQ(probe.uniqueSorted, 2);
    EXPECT_EQ(probe.uniqueNull, -1);
    EXPECT_EQ(probe.longAgain, 0);
    // The five initial entries plus "Alpha" and one copy of the long text.
    EXPECT_EQ(probe.longCount, 7);
    EXPECT_STREQ(probe.comboBuffer, "Alpha");
    EXPECT_STREQ(probe.textBuffer, "abc");
    EXPECT_EQ(probe.offset, (CPoint{kFrameBorder + 10, kFrameBorder + kCaptionHeight + 10}));
    EXPECT_EQ(probe.missingOffset, (CPoint{0, 0}));
    EXPECT_EQ(probe.missingEnable, 0);
    // The failed number parse beeped.
    EXPECT_NE(TranscriptText().find("note: beep MB_ICONERROR"), std::string::npos);
}

TEST_F(ExternalDialogTest, PictureHotSpotsCursorAndClicks)
{
    driver().expect("FrameDialog", [](Session& s) {
        const Point inPicture{160, 20};  // in the first picture only
        s.hoverAt(inPicture.x, inPicture.y);
        EXPECT_EQ(Host().ModalUI().GetCursorShape(), IDC_HAND);
        s.clickAt(inPicture.x, inPicture.y);
        EXPECT_EQ(s.checked(kLinked), BST_CHECKED);
        // Overlapping pictures: the one added first wins.
        const Point overlap{205, 45};
        s.clickAt(overlap.x, overlap.y);
        // Had both pictures taken the click, the box would have been flipped twice and stayed
        // checked. Unchecked means that only one reacted.
        EXPECT_EQ(s.checked(kLinked), BST_UNCHECKED);
        s.ok();
    });
    FrameDialog dialog;
    dialog.DoModal();

    driver().expect("FrameDialog", [](Session& s) {
        // The session knows only the window, so the C++ object is looked up from it. The cast is
        // valid because this script runs for a FrameDialog.
        FrameDialog* d = static_cast<FrameDialog*>(CWnd::FromHandlePermanent(&s.dialog()));
        // Item 0 is the first picture added. Disabled, it gives up both the hand cursor and the
        // click.
        d->GetPictureItems().GetItem(0)->Disable();
        const Point inPicture{160, 20};
        s.hoverAt(inPicture.x, inPicture.y);
        EXPECT_EQ(Host().ModalUI().GetCursorShape(), IDC_ARROW);
        s.clickAt(inPicture.x, inPicture.y);
        EXPECT_EQ(s.checked(kLinked), BST_UNCHECKED);
        s.ok();
    });
    FrameDialog disabled;
    disabled.DoModal();
}

TEST_F(ExternalDialogTest, PictureListHoldsSeventyItems)
{
    PictureItemList list;
    std::vector<std::unique_ptr<TogglePicture>> extra;
    for (int i = 0; i < 70; ++i)
        EXPECT_TRUE(list.Add(new TogglePicture(nullptr, 1, 2)));
    // Items that were accepted are not deleted here, as the list takes them over. The 71st is
    // refused, so a unique_ptr has to keep it.
    auto last = std::make_unique<TogglePicture>(nullptr, 1, 2);
    EXPECT_FALSE(list.Add(last.get()));  // stays the caller's
    EXPECT_EQ(list.GetCount(), 70);
    EXPECT_EQ(list.FindItemAt(0, 0), -1);  // items without a window never hit
}

TEST_F(ExternalDialogTest, HelpTextsFollowTheMouseWithTheProductName)
{
    driver().expect("FrameDialog", [](Session& s) {
        s.hover(kValue);
        EXPECT_EQ(s.text(kHelpField), "Type a value for lindwerk and lindwerk.");
        s.dialog().Control(kLinked)->visible = true;
        s.hover(kLinked);  // the item's second control
        EXPECT_EQ(s.text(kHelpField), "Choose");
        // The manual button was not registered with AddHelpItem, so moving onto it brings the
        // default text back.
        s.hover(kManual);  // off every item: the default text again
        EXPECT_EQ(s.text(kHelpField), "Description");
        s.ok();
    });
    FrameDialog dialog;
    dialog.DoModal();
}

TEST_F(ExternalDialogTest, PageWithoutHelpFieldWritesIntoItsOwners)
{
    WriteTemplate(31002, "dialog 0 120 200 60 0\n40 edit 0 10 10 100 20 0 0\n");
    // A child page passes its owner twice, as parent window and as owning dialog. It names no help
    // field (-1), so its texts are to appear in the owner's.
    struct Page : ExternalDialog {
        explicit Page(ExternalDialog* owner) : ExternalDialog(nullptr, 31002, owner, owner) {}
        bool InitDialog() override
        {
            SetHelpTextItem(-1, 3);
            AddHelpItem(40, 4);
            return true;
        }
        TXString LoadHelpString(int id) override { return id == 3 ? "Page default" : "Page item"; }
    };
    struct Owner : FrameDialog {
        bool InitDialog() override
        {
            // The owner's setup runs first, so that its help field is in place before the page is
            // created.
            FrameDialog::InitDialog();
            page = std::make_unique<Page>(this);
            return page->Create(31002, this);
        }
        std::unique_ptr<Page> page;
    };
    driver().expect("Owner", [](Session& s) {
        s.hover(40);
        EXPECT_EQ(s.text(kHelpField), "Page item");
        // hoverAt takes the outer dialog's client coordinates, so the page position goes through
        // the screen. The point (150, 40) in the page lies beyond its edit control, which ends at
        // 110 across and 30 down.
        const Rect page = s.control(40)->parent->WindowRectOnScreen();
        const Point inPage = s.dialog().ScreenToClient({page.left + 150, page.top + 40});
        s.hoverAt(inPage.x, inPage.y);
        EXPECT_EQ(s.text(kHelpField), "Page default");
        s.ok();
    });
    Owner owner;
    EXPECT_EQ(owner.DoModal(), IDOK);
}

TEST_F(ExternalDialogTest, ManualOpensFromTheProgramFolder)
{
    driver().expect("FrameDialog", [](Session& s) {
        // The button and F1 are two ways to the same manual, hence two requests are expected
        // below.
        s.click(kManual);
        s.key(0, VK_F1);
        s.ok();
    });
    FrameDialog dialog;
    dialog.DoModal();
    // A hard assertion, because the lines below index into the vector.
    ASSERT_EQ(env().shellRequests.size(), 2u) << ::testing::PrintToString(env().shellRequests);
    EXPECT_NE(env().shellRequests[0].find("VWHelp/Lindwerk/Lindwerk Manual.pdf"), std::string::npos);
    // rfind with start position 0 can match only at the beginning, so this checks that the path
    // starts with the program folder.
    EXPECT_EQ(env().shellRequests[0].rfind(programDir().string(), 0), 0u) << env().shellRequests[0];

    // A dialog that offers no manual leaves F1 alone.
    struct Plain : ExternalDialog {
        Plain() : ExternalDialog(nullptr, kTemplate) {}
        bool InitDialog() override { return true; }
    };
    // Forgets the two requests above, so that the final check sees only what Plain does.
    env().shellRequests.clear();
    driver().expect("Plain", [](Session& s) {
        s.key(0, VK_F1);
        s.ok();
    });
    Plain plain;
    plain.DoModal();
    EXPECT_TRUE(env().shellRequests.empty()) << ::testing::PrintToString(env().shellRequests);
}

TEST_F(ExternalDialogTest, CursorShapesAndUpdatingGuards)
{
    driver().expect("Probe", [](Session& s) { s.ok(); });
    struct Probe : FrameDialog {
        bool InitDialog() override
        {
            FrameDialog::InitDialog();
            for (int shape = 0; shape <= 10; ++shape) {
                SetCursorShape(shape);
                shapes.push_back(Host().ModalUI().GetCursorShape());
            }
            // Returns to shape 4 first, because its cursor 7221 differs from the 8208 left by
            // shape 10. The out-of-range 11 must then leave 7221 in place.
            SetCursorShape(4);
            crossHair = Host().ModalUI().GetCursorShape();
            SetCursorShape(11);
            unchanged = Host().ModalUI().GetCursorShape();
            {
                UpdatingGuard outer(this);
                {
                    UpdatingGuard inner(this);
                }
                // The guards do not count their nesting: the end of the inner one ends updating
                // although the outer one is still alive. The member starts as true, so false has
                // to come from this call.
                afterInner = IsUpdating();
            }
            return true;
        }
        int crossHair = 0, unchanged = 0;
        std::vector<int> shapes;
        bool afterInner = true;
    } probe;
    probe.DoModal();
    EXPECT_EQ(probe.shapes, (std::vector<int>{6373, IDC_ARROW, IDC_SIZEALL, IDC_HAND, 7221, IDC_SIZEWE, IDC_SIZENS, 10103,
                                              9414, 7220, 8208}));
    EXPECT_EQ(probe.crossHair, 7221);
    EXPECT_EQ(probe.unchanged, 7221);
    EXPECT_FALSE(probe.afterInner);
}

TEST_F(ExternalDialogTest, LinkLabelOpensItsTextAndTurnsPurple)
{
    driver().expect("FrameDialog", [](Session& s) {
        const auto& before = s.paint(kLink);
        ASSERT_FALSE(before.empty());
        // The last paint operation carries the label's text: blue and underlined until the first
        // click, purple afterwards.
        EXPECT_EQ(before.back().color, RGB(0, 0, 255));
        EXPECT_TRUE(before.back().underline);
        s.click(kLink);
        const auto& after = s.paint(kLink);
        EXPECT_EQ(after.back().color, RGB(128, 0, 128));
        s.hover(kLink);
        EXPECT_EQ(Host().ModalUI().GetCursorShape(), IDC_HAND);
        s.ok();
    });
    FrameDialog dialog;
    dialog.DoModal();
    // The address opened is the control's own text from the template, so no separate target has to
    // be set.
    EXPECT_EQ(env().shellRequests, std::vector<std::string>{"https://example.com/shop"});
}

TEST_F(ExternalDialogTest, TransparentBitmapAndWindowParents)
{
    RecordingCanvas canvas;
    CDC dc(&canvas);
    CCISBitmap bitmap;
    bitmap.DrawTransparent(&dc, 0, 0, RGB(255, 255, 255));
    EXPECT_TRUE(canvas.Ops().empty());  // no bitmap: nothing drawn
    // The size must be known before the bitmap is loaded; drawn at (5, 6), 24 by 12 gives the
    // rectangle up to (29, 18).
    RegisterImageSize("bitmap:300", 24, 12);
    ASSERT_TRUE(bitmap.LoadBitmap(300));
    bitmap.DrawTransparent(&dc, 5, 6, RGB(255, 255, 255));
    ASSERT_EQ(canvas.Ops().size(), 1u);
    EXPECT_EQ(canvas.Ops()[0].rect, (Rect{5, 6, 29, 18}));
    EXPECT_EQ(canvas.Ops()[0].text, "bitmap:300 transparent #ffffff");

    HWND first = nullptr;
    {
        MainDialogWindowParent parent;
        ASSERT_TRUE(parent.GetParentWindow());
        // The handle is kept, not the CWnd: the temporary object goes away with its parent, while
        // the host's window remains and is found again below.
        first = parent.GetParentWindow()->m_hWnd;
    }
    EXPECT_EQ(AfxTempWindowCount(), 0u);
    {
        MainDialogWindowParent parent;
        EXPECT_EQ(parent.GetParentWindow()->m_hWnd, first);
        SubDialogWindowParent sub;
        // No dialog is open in this test, and the sub-dialog parent yields null.
        EXPECT_EQ(sub.GetParentWindow(), nullptr);
    }
    // Each dialog's parent lets its temporary objects go, the second as the first: none is kept past
    // a dialog's end, and the map does not grow a window a dialog.
    EXPECT_EQ(AfxTempWindowCount(), 0u);
    // The count must be 1 in each pass; a leftover object would make it grow to 2 and 3.
    for (int dialog = 0; dialog < 3; ++dialog) {
        MainDialogWindowParent parent;
        EXPECT_EQ(AfxTempWindowCount(), 1u) << dialog;  // the host's main window, found by its handle
    }
    EXPECT_EQ(AfxTempWindowCount(), 0u);
}

TEST_F(ExternalDialogTest, SubDialogOverItsOpenerLeavesTheOpenerWhole)
{
    struct Opener : FrameDialog {
        Opener()
        {
            BeginMessageMap();
            // The click must reach this handler and not the ShowManual one that FrameDialog
            // registered for the same button.
            OnCommandId(kManual, BN_CLICKED, [this] {
                // Declared before the sub-dialog and therefore destroyed after it, so the parent
                // window is available for the whole of the inner DoModal.
                SubDialogWindowParent parent;
                FrameDialog sub(parent.GetParentWindow());
                subResult = sub.DoModal();
            });
        }
        intptr_t subResult = 0;
    };
    driver().expect("Opener", [](Session& s) {
        s.click(kManual);
        EXPECT_EQ(s.text(kValue), "7");  // the opener's controls are intact
        s.ok();
    });
    // Both scripts are queued before the opener runs, since the inner dialog opens in the middle
    // of the opener's script, during its click.
    driver().expect("FrameDialog", [](Session& s) { s.cancel(); });
    Opener opener;
    EXPECT_EQ(opener.DoModal(), IDOK);
    EXPECT_EQ(opener.subResult, IDCANCEL);
    // One modal start for the opener and one for the sub-dialog.
    EXPECT_EQ(userInterface().modalUI().modalBegins, 2);
}

// A picture's pens by colour number: red, orange, grey, green, blue, dark grey; any other number black.
TEST(PicturePainterColours, EachNumberDrawsItsColour)
{
    const struct {
        int32_t index;
        int red, green, blue;
    } colours[] = {{0, 255, 0, 0},  {1, 0, 0, 0},     {2, 255, 128, 8}, {3, 128, 128, 128}, {4, 0, 255, 0},
                   {5, 0, 0, 255},  {6, 90, 90, 90},  {7, 0, 0, 0},     {-1, 0, 0, 0}};
    for (const auto& c : colours) {
        const ui::COLORREF colour = PicturePainter::ColourOfIndex(c.index);
        // Compares the channels one by one, so a failure shows which part differs and not just two
        // packed numbers.
        EXPECT_EQ((std::vector<int>{c.red, c.green, c.blue}),
                  (std::vector<int>{ui::GetRValue(colour), ui::GetGValue(colour), ui::GetBValue(colour)}))
            << c.index;
    }
}

TEST_F(ExternalDialogTest, ClassComboListsTheDocumentsNamedClassesCutTo63Characters)
{
    IHostClasses& classes = Host().Classes();
    const std::string longName = "Cabinets-" + std::string(61, 'k');  // 70 characters
    classes.CreateClass("Walls");
    // The class to be deleted is created between others, so its removal leaves a gap that the list
    // has to pass over without losing the classes after it.
    const int32_t gone = classes.CreateClass("Gone");
    classes.CreateClass(TXString(longName));
    classes.CreateClass("Doors");
    ASSERT_TRUE(classes.DeleteClass(gone));
    struct Probe : FrameDialog {
        bool InitDialog() override
        {
            FrameDialog::InitDialog();
            // Filling replaces the five entries that FrameDialog's setup added: only the three
            // class names are expected afterwards.
            FillClassCombo(kCombo);
            for (int i = 0; i < GetComboCount(kCombo); ++i)
                entries.push_back(GetComboTextString(kCombo, i).bytes());
            return true;
        }
        std::vector<std::string> entries;
    } probe;
    std::vector<std::string> shown;
    driver().expect("Probe", [&shown](Session& s) {
        // Read before anything is selected by the script: the first class is already showing, so
        // filling also selects entry 0.
        shown.push_back(s.text(kCombo).bytes());
        s.select(kCombo, 1);
        shown.push_back(s.text(kCombo).bytes());
        s.ok();
    });
    EXPECT_EQ(probe.DoModal(), IDOK);
    // The none class (index 0) and the deleted class are not listed; names keep the document's order.
    EXPECT_EQ(probe.entries, (std::vector<std::string>{"Walls", longName.substr(0, 63), "Doors"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"Walls", longName.substr(0, 63)}));
}
