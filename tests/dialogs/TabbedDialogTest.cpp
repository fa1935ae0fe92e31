/*
 * A dialog with three pages in a tab control is driven through opening, switching, refused and
 * accepted input, and deletion. The pages write their life-cycle calls into one log shared with
 * the test, so the order of steps across pages can be compared as a list. The tests clear the log
 * just before a step to see that step alone. The dialog deletes the pages it holds, and the pages
 * log even then, so a test declares the log before the dialog and it outlives both. Further tests
 * cover picture items, the owner wrapper and page drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "DialogsFixture.h"
#include "core/files/LWFileReader.h"
#include "dialogs/PictureDialogItems.h"
#include "dialogs/TabbedDialog.h"
#include "ui/DialogTemplate.h"

using namespace ui;

namespace {

constexpr int kDialogTemplate = 31101;
constexpr int kPageTemplate = 31102;
constexpr int kTabs = 30;
constexpr int kValue = 40;
constexpr int kPicture = 41;
constexpr int kCheck = 42;
constexpr int kRadio1 = 43;
constexpr int kRadio2 = 44;
constexpr int kRadio3 = 45;

// The ids in both template texts repeat the constants above and must change together with them.
const char* const kDialogText =
    "dialog 100 100 420 320 0 \"Tabbed\"\n"
    "1 button defpush 320 280 80 22 0 0 \"OK\"\n"
    "2 button push 230 280 80 22 0 0 \"Cancel\"\n"
    "30 tab 0 10 10 400 260 0 0\n";
const char* const kPageText =
    "dialog 0 0 380 220 0\n"
    "40 edit tabstop 10 10 100 20 0 0\n"
    "41 picture 0 150 10 100 80 0 0\n"
    "42 button auto3state 10 40 100 16 0 0 \"Side\"\n"
    "43 button autoradio 10 60 100 16 0 0 \"A\"\n"
    "44 button autoradio 10 80 100 16 0 0 \"B\"\n"
    "45 button autoradio 10 100 100 16 0 0 \"C\"\n";

using Log = std::vector<std::string>;

// Logs its calls as "number:step", for example "2:read". The log is held by reference and the
// destructor writes to it too, so it must outlive the page.
class Page : public DialogTab {
public:
    Page(CTabbedDialog* owner, int number, Log& log) : DialogTab(nullptr, kPageTemplate, owner), fNumber(number), fLog(log)
    {
        BeginMessageMap();
        OnCommandId(kCheck, BN_CLICKED, [this] { Note("clicked"); });
    }
    ~Page() override { Note("deleted"); }
    bool InitDialog() override { return Note("init"), true; }
    void ReadControls() override
    {
        Note("read");
        value = GetItemInt(kValue);
    }
    // A negative value is the input error of these pages; a test sets -1 to block the OK button
    // and 8 to clear it.
    bool HasInputError() override { return Note("error?"), value < 0; }
    void ShowValues() override
    {
        Note("show");
        // Marks the page as updating while code, not the user, fills the field; the mark ends with
        // the function.
        UpdatingGuard guard(this);
        SetItemInt(kValue, value);
    }
    void StoreValues() override { Note("store"); stored = value; }
    void UpdateControls() override { Note("update"); }
    void OnActivate() override { Note("activate"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnShown() override { Note("shown"); }
    void ReadPreferences(LWFileReader&) override { Note("prefs"); }
    // The mark's unusual colour lets the drawing test pick this rectangle out of the painted
    // operations. Its place is given in page coordinates.
    void Draw(CDC* dc) override { dc->FillSolidRect(CRect(5, 6, 15, 16), kPageMark); }
    static constexpr COLORREF kPageMark = RGB(1, 2, 3);

    long value = 0;
    // Starts at a value that the tests do not enter, so a later match proves that StoreValues ran.
    long stored = -99;

private:
    void Note(const char* what) { fLog.push_back(std::to_string(fNumber) + ":" + what); }
    int fNumber;
    Log& fLog;
};

class ThreePages : public CTabbedDialog {
public:
    explicit ThreePages(Log& log) : CTabbedDialog(nullptr, kDialogTemplate, nullptr), fLog(log)
    {
        BeginMessageMap();
        // The order matters: the fields are read first so that the error question sees current
        // input. With an error the handler returns before storing, and the dialog stays open.
        OnCommandId(IDOK, BN_CLICKED, [this] {
            ReadControls();
            if (HasInputError())
                return;
            StoreValues();
            EndDialog(IDOK);
        });
    }
    bool InitDialog() override
    {
        // The tab control has to be attached before the loop, because the pages are created as its
        // children.
        tabs.SubclassDlgItem(kTabs, this);
        tabs.SetOwner(this);
        for (int i = 0; i < 3; ++i) {
            // A page enters the dialog's array first, then gets its window, then its tab. The
            // dialog's array takes it over, so nothing here deletes it.
            pages[i] = new Page(this, i + 1, fLog);
            AddTab(i, pages[i]);
            pages[i]->Create(kPageTemplate, &tabs);
            tabs.AddPage(pages[i], TXString("Page ") << (i + 1), -1);
        }
        // With the pages in place, these three calls give the opening sequence that the life-cycle
        // test expects, ending with page 1 selected.
        InitAllTabs();
        ShowValues();
        UpdateControls();
        return true;
    }
    CXPTabCtrl* GetTabControl() override { return &tabs; }

    MyTabCtrl tabs;
    Page* pages[3] = {};

private:
    Log& fLog;
};

// The entries of the log from the first that starts with from.
Log From(const Log& log, const std::string& from)
{
    // The whole entry has to be equal. Without a match the result is an empty log, so a comparison
    // with expected entries fails.
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i] == from)
            return Log(log.begin() + static_cast<long>(i), log.end());
    return {};
}

}  // namespace

class TabbedDialogTest : public TemplateFolderFixture {
protected:
    void SetUp() override
    {
        TemplateFolderFixture::SetUp();
        // The templates are written after the base set-up and before a test opens a dialog that
        // needs them.
        WriteTemplate(kDialogTemplate, kDialogText);
        WriteTemplate(kPageTemplate, kPageText);
    }
};

TEST_F(TabbedDialogTest, PagesFollowTheLifeCycleInTabOrder)
{
    Log log;
    ThreePages* seen = nullptr;
    driver().expect("ThreePages", [&](Session& s) {
        seen = static_cast<ThreePages*>(CWnd::FromHandlePermanent(&s.dialog()));
        // Opening: every page initialised, every page shows its values, page 1 is selected without a
        // read or deactivation step before it.
        EXPECT_EQ(log, (Log{"1:init", "2:init", "3:init", "1:show", "2:show", "3:show", "1:activate", "1:show",
                            "1:update", "1:shown"}));
        EXPECT_EQ(seen->GetCurrentIndex(), 0);
        log.clear();
        s.tab(kTabs, 1);
        // The page being left is read before it is deactivated, so its input is kept; the new page
        // is filled and updated before it counts as shown.
        EXPECT_EQ(log, (Log{"1:read", "1:deactivate", "2:activate", "2:show", "2:update", "2:shown"}));
        // The pages share a template, so their fields are set from code.
        seen->pages[2]->SetItemInt(kValue, 5);
        seen->pages[1]->SetItemInt(kValue, -1);
        log.clear();
        // Page 2 holds -1, so the OK handler returns early and the dialog is still running.
        s.ok();
        EXPECT_FALSE(s.ended());
        // Page 2's error stops the questions: page 3 is not asked, nothing stored.
        EXPECT_EQ(From(log, "1:error?"), (Log{"1:error?", "2:error?"}));
        seen->pages[1]->SetItemInt(kValue, 8);
        log.clear();
        s.ok();
        // With 8 in place of -1 no page reports an error, and storing goes through the pages in
        // tab order.
        EXPECT_EQ(From(log, "1:store"), (Log{"1:store", "2:store", "3:store"}));
    });
    {
        ThreePages dialog(log);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // The pages belong to the dialog object, not to its window, so they can still be read
        // after the modal call. Clearing the log last leaves just the deletions for the check
        // below.
        EXPECT_EQ(dialog.pages[1]->stored, 8);
        EXPECT_EQ(dialog.pages[2]->stored, 5);
        log.clear();
    }
    // Destruction deletes the pages from the last to the first.
    EXPECT_EQ(log, (Log{"3:deleted", "2:deleted", "1:deleted"}));
}

TEST_F(TabbedDialogTest, SelectingFromCodeAndByPage)
{
    Log log;
    driver().expect("ThreePages", [&](Session& s) {
        auto* d = static_cast<ThreePages*>(CWnd::FromHandlePermanent(&s.dialog()));
        log.clear();
        d->SelectTabAndControl(2);
        EXPECT_EQ(d->tabs.GetCurSel(), 2);
        EXPECT_EQ(d->GetCurrentTab(), d->pages[2]);
        EXPECT_TRUE(d->pages[2]->IsWindowVisible());
        EXPECT_FALSE(d->pages[0]->IsWindowVisible());
        // The same page twice in the array: both indexes are selected in turn, the last stays.
        d->AddTab(3, d->pages[0]);
        log.clear();
        // The result 4 is the number of entries in the array by now, not the selected index, which
        // is 3.
        EXPECT_EQ(d->SelectTabByPage(d->pages[0]), 4);
        // The second round shows that a page which is already current is still read, deactivated
        // and activated again.
        EXPECT_EQ(log, (Log{"3:read", "3:deactivate", "1:activate", "1:show", "1:update", "1:shown", "1:read",
                            "1:deactivate", "1:activate", "1:show", "1:update", "1:shown"}));
        EXPECT_EQ(d->GetCurrentIndex(), 3);
        // The index is clamped into the array.
        EXPECT_EQ(d->GetTab(-5), d->pages[0]);
        EXPECT_EQ(d->GetTab(99), d->pages[0]);
        EXPECT_EQ(d->GetTab(2), d->pages[2]);
        s.cancel();
    });
    {
        ThreePages dialog(log);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        log.clear();
    }
    // The page held twice is deleted once.
    EXPECT_EQ(log, (Log{"3:deleted", "2:deleted", "1:deleted"}));
}

TEST_F(TabbedDialogTest, CurrentTabBeforeSelectionAndPreferencesOfAllPages)
{
    Log log;
    // This dialog is never opened, so the calls below have to work on the array of pages without
    // windows.
    ThreePages dialog(log);
    Page* a = new Page(&dialog, 1, log);
    Page* b = new Page(&dialog, 2, log);
    dialog.AddTab(0, a);
    dialog.AddTab(1, nullptr);  // null entries are skipped
    dialog.AddTab(2, b);
    // Without a selection the index is -1, yet the current page falls back to the first entry.
    EXPECT_EQ(dialog.GetCurrentIndex(), -1);
    EXPECT_EQ(dialog.GetCurrentTab(), a);
    log.clear();
    LWFileReader reader;
    // The AllTabs argument picks the overload that goes through the pages; a page gets read,
    // prefs, show and update before the next one starts.
    dialog.ReadPreferences(reader, CTabbedDialog::AllTabs{});
    EXPECT_EQ(log, (Log{"1:read", "1:prefs", "1:show", "1:update", "2:read", "2:prefs", "2:show", "2:update"}));
    log.clear();
    dialog.ReadPreferences(reader);  // the page operation of the dialog itself visits nothing
    EXPECT_TRUE(log.empty());
    // The pages are deleted here and the array is left empty, so the dialog's destructor finds
    // none to delete a second time.
    EXPECT_EQ(dialog.DeleteAllTabs(), 0);
    EXPECT_EQ(log, (Log{"2:deleted", "1:deleted"}));
    EXPECT_EQ(dialog.GetTabCount(), 0);
}

TEST_F(TabbedDialogTest, PictureItemsToggleAndSelectOnTheirPage)
{
    Log log;
    // The tab control starts at 10,10, so the point lies at 160,40 inside it. The picture starts
    // at 150,10 in the page, which leaves 30 pixels of height for the strip of tabs above the
    // page.
    const Point inPicture{170, 50};  // page 1's picture, through the tab control's page origin
    driver().expect("ThreePages", [&](Session& s) {
        auto* d = static_cast<ThreePages*>(CWnd::FromHandlePermanent(&s.dialog()));
        Page* page = d->pages[0];
        page->AddPictureItem(new CheckboxPictureDialogTabItem(page, kPicture, kCheck));
        s.check(kCheck, BST_INDETERMINATE);
        log.clear();
        s.clickAt(inPicture.x, inPicture.y);
        EXPECT_EQ(s.checked(kCheck), BST_UNCHECKED);  // indeterminate becomes unchecked
        s.clickAt(inPicture.x, inPicture.y);
        EXPECT_EQ(s.checked(kCheck), BST_CHECKED);
        // The page's own handler ran once per click, after the item's change.
        EXPECT_EQ(log, (Log{"1:clicked", "1:clicked"}));
        s.ok();
    });
    ThreePages dialog(log);
    dialog.DoModal();
}

TEST_F(TabbedDialogTest, RadioItemsCheckTheirButtonAndUncheckTheLinkedOnes)
{
    Log log;
    driver().expect("ThreePages", [&](Session& s) {
        auto* d = static_cast<ThreePages*>(CWnd::FromHandlePermanent(&s.dialog()));
        Page* page = d->pages[0];
        // Two radio buttons are checked at once from code, so that the item has to uncheck both
        // linked ones itself.
        page->SetCheck(kRadio1, true);
        page->SetCheck(kRadio3, true);
        // The arguments after the picture are the item's own button and four linked ones, with -1
        // for an unused place. The item is not added to the page; its click is called directly.
        RadioPictureDialogTabItem radio(page, kPicture, kRadio2, kRadio1, -1, kRadio3, -1);
        radio.OnClick();
        EXPECT_EQ(s.checked(kRadio2), BST_CHECKED);
        EXPECT_EQ(s.checked(kRadio1), BST_UNCHECKED);
        EXPECT_EQ(s.checked(kRadio3), BST_UNCHECKED);
        s.ok();
    });
    ThreePages dialog(log);
    dialog.DoModal();

    // OffsetIds: the check box id moves; the radio override moves only the linked ids that are set.
    CheckboxPictureDialogItem box(nullptr, 1, 7000);
    box.OffsetIds(100);
    EXPECT_EQ(box.GetCheckboxId(), 7100);
    RadioPictureDialogItem radio(nullptr, 1, 7000, 7001, -1, 7003, -1);
    radio.OffsetIds(100);
    EXPECT_EQ(radio.GetCheckboxId(), 7000);
    // 7001 becomes 7101 and 7003 becomes 7103. An unset -1 must stay as it is: moved by 100 it
    // would be 99 and look like a real id.
    EXPECT_EQ(radio.GetLinkedIds(), (std::array<int32_t, 4>{7101, -1, 7103, -1}));
    AlternatingRadioPictureDialogTabItem alternating(nullptr, 1, 7000, 7001);
    EXPECT_EQ(alternating.GetLinkedIds()[4], -1);
}

TEST_F(TabbedDialogTest, OwnerForwardsToItsPageAndUpdatingGuardCoversAPage)
{
    Log log;
    ThreePages dialog(log);
    // This page lives on the stack and is not passed to AddTab, since the dialog deletes what its
    // array holds.
    Page page(&dialog, 1, log);
    PictureItemOwner none;
    // An owner bound to nothing answers with neutral values: zero, the id unchanged, not updating.
    EXPECT_FALSE(none.IsSet());
    EXPECT_EQ(none.GetCheck(5), 0);
    EXPECT_EQ(none.GetEditReal(5), 0.0);
    EXPECT_EQ(none.MapControlId(17), 17);
    EXPECT_FALSE(none.IsUpdating());
    none.SetCheck(5, true);  // nothing to forward to

    PictureItemOwner owner(static_cast<DialogTab*>(&page));
    EXPECT_TRUE(owner.HasTab());
    EXPECT_FALSE(owner.HasDialog());
    EXPECT_EQ(owner.GetTab(), &page);
    {
        // The guard marks the page and not the dialog round it, and the mark is gone when the
        // block ends.
        UpdatingGuard guard(static_cast<DialogTab*>(&page));
        EXPECT_TRUE(owner.IsUpdating());
        EXPECT_FALSE(dialog.IsUpdating());
    }
    EXPECT_FALSE(owner.IsUpdating());
    // Without a guard the mark is set on the page itself through the owner.
    owner.SetUpdating();
    EXPECT_TRUE(page.IsUpdating());
    owner.Clear();
    EXPECT_FALSE(owner.IsSet());
}

TEST_F(TabbedDialogTest, TheCurrentPageDrawsOnTheDialogWhereThePageLies)
{
    Log log;
    driver().expect("ThreePages", [&](Session& s) {
        s.tab(kTabs, 2);
        const std::vector<AutomationPaintLayer> layers = s.automation().Paint();
        ASSERT_FALSE(layers.empty());
        // The page's own paint and the dialog's forwarded one put the mark at the same place.
        std::vector<std::pair<int, int>> marks;
        // A layer has its own origin, so adding it to the rectangle brings both marks into common
        // coordinates that can be compared.
        for (const AutomationPaintLayer& layer : layers)
            for (const AutomationDrawOp& op : layer.ops)
                if (op.kind == EDrawOpKind::FillRect && op.color == Page::kPageMark)
                    marks.emplace_back(layer.origin.x + op.rect.left, layer.origin.y + op.rect.top);
        ASSERT_EQ(2u, marks.size());
        EXPECT_EQ(marks[0], marks[1]);
        // A page starting at the control's top edge would put the mark at exactly 10 + 6 = 16; the
        // strip of tabs pushes it further down.
        EXPECT_GT(marks[0].second, 10 + 6) << "below the tab control's top, inside the page";
        s.cancel();
    });
    ThreePages dialog(log);
    dialog.DoModal();
}
