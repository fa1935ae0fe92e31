/*
 * Builds layout dialogs through the IHostLayoutDialogs calls a plug-in makes, lets a scripted user
 * work them, and checks placement, events, list contents and text conversion. A test queues its
 * script with driver().expect and then calls RunLayout, which plays the script while the handler
 * receives the events, so the script must be queued first. The name given to expect is matched
 * with RunLayout's last argument, not the dialog's title. A run disposes its layout, so a second
 * run needs a newly built one.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "sdk/IHostLayoutDialogs.h"

using namespace ui;

namespace {

// The handler is a plain function pointer, so the log travels as the env pointer: whoever passes
// Handler must pass a Recorder that outlives the run.
struct Recorder {
    std::vector<int32_t> events;
    bool refuseOK = false;
    static void Handler(int32_t, int32_t& item, intptr_t, void* env)
    {
        auto* r = static_cast<Recorder*>(env);
        r->events.push_back(item);
        // The item code comes by reference: writing 0 over the 1 of OK keeps the dialog open. The
        // flag clears itself, so the first OK is refused and the second ends the run; both are
        // already logged as 1.
        if (item == 1 && r->refuseOK) {
            r->refuseOK = false;
            item = 0;
        }
    }
};

}  // namespace

class LayoutServicesTest : public UiFixture {
protected:
    IHostLayoutDialogs& L() { return Host().LayoutDialogs(); }
    // Edit 10 comes first, check box 11 stands below it and list 12 to its right, with two rows.
    // An item is created before a placement call names it. Codes 1 and 2 belong to OK and Cancel.
    int32_t MakeDialog()
    {
        const int32_t d = L().CreateLayout("Layout", false, "OK", "Cancel");
        L().CreateEditText(d, 10, "abc", 20);
        L().SetFirstLayoutItem(d, 10);
        L().CreateCheckBox(d, 11, "Flag");
        L().SetBelowItem(d, 10, 11, 0, 0);
        L().CreateListBrowser(d, 12, 30, 5);
        L().SetRightItem(d, 10, 12, 0, 0);
        L().InsertColumn(d, 12, 0, "Name", 100);
        L().InsertRow(d, 12, 0, "one");
        L().InsertRow(d, 12, 1, "two");
        return d;
    }
};

TEST_F(LayoutServicesTest, EventsFromSetupToOKWithTheItemCodeByReference)
{
    Recorder r;
    r.refuseOK = true;
    const int32_t d = MakeDialog();
    L().SetTimer(d, 100);
    driver().expect("LayoutClass", [](Session& s) {
        // clock(250) against a timer of 100 gives two timer events, at 100 and 200; the remaining
        // 50 give none.
        s.set(10, "xyz").click(11).select(12, 1).doubleClick(12, 0).clock(250);
        s.ok();
        EXPECT_FALSE(s.ended());
        s.ok();
    });
    EXPECT_EQ(L().RunLayout(d, &Recorder::Handler, &r, "LayoutClass"), 1);
    // The selection gives one 12; the double click gives 12 and then the negated code -12. The two
    // 1s are the refused and the accepted OK, and the closing event comes only once the dialog
    // really ends.
    const std::vector<int32_t> expected = {kLayoutSetupEvent, 10, 11, 12, 12, -12, kLayoutTimerEvent,
                                           kLayoutTimerEvent, 1, 1, kLayoutClosingEvent};
    EXPECT_EQ(r.events, expected);
    EXPECT_FALSE(L().VerifyLayout(d));  // disposed when its run ended
}

TEST_F(LayoutServicesTest, CancelAndPlacement)
{
    Recorder r;
    const int32_t d = MakeDialog();
    int16_t l, t, rr, b;
    L().GetItemRect(d, 10, l, t, rr, b);
    int16_t l2, t2, r2, b2;
    L().GetItemRect(d, 11, l2, t2, r2, b2);
    EXPECT_EQ(l2, l);
    EXPECT_EQ(t2, b + 1);  // below: one pixel under the source
    L().GetItemRect(d, 12, l2, t2, r2, b2);
    EXPECT_EQ(l2, rr + 2);  // right: two pixels after the source
    driver().expect("*", [](Session& s) { s.cancel(); });
    EXPECT_EQ(L().RunLayout(d, &Recorder::Handler, &r, "X"), 2);
    EXPECT_EQ(r.events, (std::vector<int32_t>{kLayoutSetupEvent, 2, kLayoutClosingEvent}));
}

TEST_F(LayoutServicesTest, AnItemOffsetMovesOnlyThatItemAfterTheLayout)
{
    const int32_t d = MakeDialog();
    int16_t l, t, r, b, l1, t1, r1, b1;
    L().GetItemRect(d, 10, l, t, r, b);
    L().GetItemRect(d, 11, l1, t1, r1, b1);
    // Item 10 goes 5 right and 3 up with its size unchanged. Item 11 is laid out from the place 10
    // had before the offset; were offsets applied during the layout, 11 would move along.
    L().SetItemOffset(d, 10, 5, -3);
    int16_t l2, t2, r2, b2;
    L().GetItemRect(d, 10, l2, t2, r2, b2);
    EXPECT_EQ(l + 5, l2);
    EXPECT_EQ(t - 3, t2);
    EXPECT_EQ(r - l, r2 - l2);
    L().GetItemRect(d, 11, l2, t2, r2, b2);
    EXPECT_EQ(l1, l2) << "an item placed below it stays";
    EXPECT_EQ(t1, t2);
    // Set while the dialog runs (its set-up), the offset is kept through the run.
    struct Offsetter {
        static void Handler(int32_t dialog, int32_t& item, intptr_t, void*)
        {
            // The set-up event comes before the script's first step, so the script already
            // measures with this offset. The -3 given to item 10 before the run is still in force,
            // hence the +3 in the check.
            if (item == kLayoutSetupEvent)
                Host().LayoutDialogs().SetItemOffset(dialog, 11, 0, 7);
        }
    };
    driver().expect("*", [&](Session& s) {
        // Below the place item 10 had before its offset (3 up), one pixel under it, then 7 down.
        EXPECT_EQ(s.control(10)->rect.bottom + 3 + 1 + 7, s.control(11)->rect.top);
        s.cancel();
    });
    L().RunLayout(d, &Offsetter::Handler, nullptr, "X");
}

// A dialog made larger than its items: a list bound to all four edges grows both ways, a popup and a check
// box bound to them keep their height at the top.
TEST_F(LayoutServicesTest, BoundItemsFollowAGrownDialogAndPopupsAndButtonsKeepTheirHeight)
{
    // Built twice from the same calls: the first run records the natural sizes and disposes its
    // layout, the second is enlarged and compared with them.
    const auto make = [this] {
        const int32_t d = L().CreateResizableLayout("Grown", false, "OK", "", true, true);
        L().CreatePullDownMenu(d, 10, 20);
        L().SetFirstLayoutItem(d, 10);
        L().CreateCheckBox(d, 11, "Flag");
        L().SetRightItem(d, 10, 11, 0, 0);
        L().CreateListBrowser(d, 12, 30, 5);
        L().SetBelowItem(d, 10, 12, 0, 0);
        // The check box alone gets false for its first edge. If the popup beside it widens with
        // the dialog, the check box has to give way, which the script tests by comparing 11's left
        // with 10's right.
        for (const int16_t item : {10, 11, 12})
            L().SetEdgeBinding(d, item, item != 11, true, true, true);
        return d;
    };
    struct Natural {
        int popup, flag, list, listWidth;
    } natural{};
    driver().expect("*", [&](Session& s) {
        natural = {s.control(10)->rect.Height(), s.control(11)->rect.Height(), s.control(12)->rect.Height(),
                   s.control(12)->rect.Width()};
        s.cancel();
    });
    L().RunLayout(make(), nullptr, nullptr, "Natural");
    const int32_t d = make();
    L().SetSize(d, 900, 600);
    driver().expect("*", [&](Session& s) {
        EXPECT_EQ(natural.popup, s.control(10)->rect.Height());
        EXPECT_EQ(natural.flag, s.control(11)->rect.Height());
        EXPECT_LT(s.control(10)->rect.bottom, s.control(12)->rect.top) << "the popup stays above the list";
        // The margin of 100 tells real growth from a few pixels of rounding.
        EXPECT_GT(s.control(12)->rect.Height(), natural.list + 100);
        EXPECT_GT(s.control(12)->rect.Width(), natural.listWidth + 100);
        EXPECT_GE(s.control(11)->rect.left, s.control(10)->rect.right) << "the check box moves with the popup's edge";
        s.ok();
    });
    L().RunLayout(d, nullptr, nullptr, "Grown");
}

TEST_F(LayoutServicesTest, TabPanesHideTheirItems)
{
    // The group boxes 21 and 22 serve as the panes. They join tab control 20 in the order of the
    // AddTabPane calls, so index 0 shows check box 23 and index 1 shows 24.
    const auto tabs = [this] {
        const int32_t d = L().CreateLayout("Tabs", false, "OK", "");
        L().CreateTabControl(d, 20);
        L().SetFirstLayoutItem(d, 20);
        L().CreateGroupBox(d, 21, "First", false);
        L().CreateGroupBox(d, 22, "Second", false);
        L().CreateCheckBox(d, 23, "On first");
        L().SetFirstGroupItem(d, 21, 23);
        L().CreateCheckBox(d, 24, "On second");
        L().SetFirstGroupItem(d, 22, 24);
        L().AddTabPane(d, 20, 21);
        L().AddTabPane(d, 20, 22);
        return d;
    };
    Recorder r;
    driver().expect("Tabs", [](Session& s) {
        EXPECT_TRUE(s.visible(23));
        EXPECT_FALSE(s.visible(24));
        s.click(24);  // hidden: a failure, and the dialog is cancelled
        s.ok();
    });
    // After the failed click the script's ok() has no effect: the run returns 2, and neither 24
    // nor 1 is in the log.
    EXPECT_EQ(L().RunLayout(tabs(), &Recorder::Handler, &r, "Tabs"), 2);
    EXPECT_EQ(r.events, (std::vector<int32_t>{kLayoutSetupEvent, 2, kLayoutClosingEvent}));
    const auto failures = driver().TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("control 24 is hidden"), std::string::npos);
    r.events.clear();
    driver().expect("Tabs", [](Session& s) {
        s.tab(20, 1);
        EXPECT_TRUE(s.visible(24));
        s.click(24).ok();
    });
    EXPECT_EQ(L().RunLayout(tabs(), &Recorder::Handler, &r, "Tabs"), 1);
    // Turning to the second tab is a user action of its own and reports 20, ahead of the 24 that
    // can now be clicked.
    EXPECT_EQ(r.events, (std::vector<int32_t>{kLayoutSetupEvent, 20, 24, 1, kLayoutClosingEvent}));
    AllowDiagnostics();
}

TEST_F(LayoutServicesTest, ATabControlHoldsItsTallestPageBelowTheTabs)
{
    const int32_t d = L().CreateLayout("Tabs", false, "OK", "Cancel");
    L().CreateTabControl(d, 20);
    L().SetFirstLayoutItem(d, 20);
    L().CreateGroupBox(d, 21, "Short", false);
    L().CreateGroupBox(d, 22, "Tall", false);
    L().CreateCheckBox(d, 23, "On short");
    L().SetFirstGroupItem(d, 21, 23);
    L().CreateEditText(d, 24, "", 40, 10);
    L().SetFirstGroupItem(d, 22, 24);
    L().AddTabPane(d, 20, 21);
    L().AddTabPane(d, 20, 22);
    driver().expect("Tabs", [](Session& s) {
        // The tall page is the second one. The tab control must be large enough for it although
        // the dialog opens on the short page.
        s.tab(20, 1);
        // A control's rectangle is relative to its parent: the edit's to the pane, the pane's to
        // the tab control. The parent's left or top is therefore added before comparing. OK is a
        // sibling of the tab control, so those two compare directly.
        const Rect tab = s.control(20)->rect, pane = s.control(22)->rect, edit = s.control(24)->rect;
        // The edit lies in its pane, the pane in the tab control, and OK below it all.
        EXPECT_LE(pane.left + edit.right, pane.right);
        EXPECT_LE(pane.top + edit.bottom, pane.bottom);
        EXPECT_LE(tab.top + pane.bottom, tab.bottom);
        EXPECT_LE(tab.left + pane.right, tab.right);
        EXPECT_GE(s.control(1)->rect.top, tab.bottom);
        s.cancel();
    });
    Recorder r;
    EXPECT_EQ(2, L().RunLayout(d, &Recorder::Handler, &r, "Tabs"));
}

TEST_F(LayoutServicesTest, ImagePushButtonShowsItsImageAndClicksLikeAPushButton)
{
    Recorder r;
    const int32_t d = L().CreateLayout("Images", false, "OK", "Cancel");
    L().CreateImagePushButton(d, 30, kLayoutDefaultWidth, "lindwerk/Frontend/Zoom.png");
    L().SetFirstLayoutItem(d, 30);
    L().CreateImagePushButton(d, 31, 40, "lindwerk/Frontend/Pan.png");
    L().SetRightItem(d, 30, 31, 0, 0);
    // kLayoutDefaultWidth makes button 30 come out 26 wide, while the 40 given for button 31 is
    // taken as it is.
    for (const auto& [item, width] : {std::pair<int16_t, int>{30, 26}, {31, 40}}) {
        int16_t left, top, right, bottom;
        L().GetItemRect(d, item, left, top, right, bottom);
        EXPECT_EQ(right - left, width) << item;
    }
    driver().expect("Images", [](Session& s) {
        bool image = false, text = false;
        // One image op with the right path is enough, but a single text op fails the test: the
        // path must not be drawn as a caption.
        for (const DrawOp& op : s.paint(30)) {
            image |= op.kind == DrawOp::EKind::Image && op.text == "lindwerk/Frontend/Zoom.png";
            text |= op.kind == DrawOp::EKind::Text;
        }
        EXPECT_TRUE(image);
        EXPECT_FALSE(text);
        s.click(30).click(31).ok();
    });
    EXPECT_EQ(L().RunLayout(d, &Recorder::Handler, &r, "Images"), 1);
    EXPECT_EQ(r.events, (std::vector<int32_t>{kLayoutSetupEvent, 30, 31, 1, kLayoutClosingEvent}));
    EXPECT_NE(TranscriptText().find("button 30 picture \"lindwerk/Frontend/Zoom.png\""), std::string::npos)
        << TranscriptText();
}

TEST_F(LayoutServicesTest, WithoutUserInterfaceNothingRuns)
{
    // The interface can still be called afterwards and answers with failure values: 0 is no layout
    // id, and -1 from RunLayout cannot be mistaken for the 1 of OK or the 2 of Cancel.
    userInterface().Uninstall();
    EXPECT_EQ(Host().LayoutDialogs().CreateLayout("x", false, "OK", ""), 0);
    EXPECT_FALSE(Host().LayoutDialogs().VerifyLayout(0));
    EXPECT_EQ(Host().LayoutDialogs().RunLayout(0, nullptr, nullptr, "x"), -1);
}

// List calls land on the layout and item they name, however they alternate, and a layout whose run
// ended answers nothing even when its id was the last one used.
TEST_F(LayoutServicesTest, ListCallsReachTheNamedLayoutAfterOthersAndNothingAfterTheRun)
{
    const int32_t a = MakeDialog();
    const int32_t b = MakeDialog();
    L().InsertColumn(a, 12, 1, "Width", 50);
    L().InsertColumn(b, 12, 1, "Width", 50);
    for (int16_t row = 0; row < 2; ++row) {
        L().SetCell(a, 12, row, 1, TXString("a") << row, 0);
        L().SetCell(b, 12, row, 1, TXString("b") << row, 0);
    }
    TXString text;
    int16_t image = 0;
    ASSERT_TRUE(L().GetCell(a, 12, 1, 1, text, image));
    EXPECT_EQ(text, "a1");
    ASSERT_TRUE(L().GetCell(b, 12, 0, 1, text, image));
    EXPECT_EQ(text, "b0");
    // A row index past the end appends: with two rows, 99 becomes 2, and the returned index is the
    // one to use afterwards. The count of b shows that only a grew.
    EXPECT_EQ(L().InsertRow(a, 12, 99, "three"), 2);
    EXPECT_EQ(L().GetRowCount(a, 12), 3);
    EXPECT_EQ(L().GetRowCount(b, 12), 2);

    // Another item of the same layout is not the list just used.
    AllowDiagnostics();
    // Diagnostics are read from the concrete object. While layout a exists, a bad call on its
    // items is noted on its window; once it is disposed, the note goes to the layouts object
    // itself.
    HostLayoutDialogs* layouts = &userInterface().layoutDialogs();
    // Item 10 exists but is an edit, and item 13 does not exist. A count answers 0, but an
    // insertion answers -1, as 0 would be a valid row index.
    EXPECT_EQ(L().GetRowCount(a, 10), 0);
    EXPECT_EQ(L().InsertRow(a, 13, 0, "none"), -1);
    EXPECT_FALSE(layouts->FindWindow(a)->diagnostics.empty());

    driver().expect("LayoutClass", [](Session& s) { s.cancel(); });
    L().RunLayout(a, nullptr, nullptr, "LayoutClass");
    // Cleared so that the 2 below stands for exactly the two calls on the disposed layout, SetCell
    // and GetRowCount, one note each.
    layouts->diagnostics.clear();
    L().SetCell(a, 12, 0, 1, "gone", 0);
    EXPECT_EQ(L().GetRowCount(a, 12), 0);
    EXPECT_EQ(layouts->diagnostics.size(), 2u);
    layouts->diagnostics.clear();
    ASSERT_TRUE(L().GetCell(b, 12, 0, 1, text, image));
    EXPECT_EQ(text, "b0");
}

// A click on a cell of an image column shows the column's next image choice, as a user's click toggles a
// check column; the row is selected and the list's event follows. A text cell is a plain row click.
TEST_F(LayoutServicesTest, ACellClickTogglesAnImageColumnAndSelectsTheRow)
{
    Recorder r;
    const int32_t d = MakeDialog();
    L().InsertColumn(d, 12, 1, "", 20);
    L().SetColumnKinds(d, 12, 1, 3, 1);
    const int16_t ticked = L().AddListImage(d, 12, 1, 11901);
    const int16_t unticked = L().AddListImage(d, 12, 1, 11900);
    // Choices are numbered in the order they are added, so "Check" is 0 and "Square" is 1; row 1
    // starts on choice 0.
    L().AddColumnImageChoice(d, 12, 1, "Check", ticked, 0, 0);
    L().AddColumnImageChoice(d, 12, 1, "Square", unticked, 0, 0);
    L().SetCellChoice(d, 12, 1, 1, 0);
    driver().expect("Cells", [](Session& s) {
        // The arguments are list, row and column. The first click steps from choice 0 to 1, the
        // second wraps from the last choice back to 0; the cell's text is the name of the choice
        // shown.
        s.cell(12, 1, 1);
        EXPECT_EQ("Square", s.control(12)->rows[1].cells[1].text.bytes());
        EXPECT_EQ(std::vector<int>{1}, s.selectedRows(12));
        s.cell(12, 1, 1);
        EXPECT_EQ("Check", s.control(12)->rows[1].cells[1].text.bytes());
        s.cell(12, 0, 0);
        EXPECT_EQ("one", s.control(12)->rows[0].cells[0].text.bytes());
        s.ok();
    });
    EXPECT_EQ(L().RunLayout(d, &Recorder::Handler, &r, "Cells"), 1);
    const std::vector<int32_t> expected = {kLayoutSetupEvent, 12, 12, 12, 1, kLayoutClosingEvent};
    EXPECT_EQ(r.events, expected);
    EXPECT_NE(TranscriptText().find("cell 12 1 1"), std::string::npos) << TranscriptText();

    // A cell the list does not have is nothing a user could click.
    AllowDiagnostics();
    const int32_t other = MakeDialog();
    driver().expect("Cells", [](Session& s) {
        s.cell(12, 5, 0);
        s.cancel();
    });
    L().RunLayout(other, &Recorder::Handler, &r, "Cells");
    const std::vector<std::string> failures = driver().TakeFailures();
    ASSERT_EQ(1u, failures.size());
    EXPECT_NE(failures[0].find("has no cell 5 0"), std::string::npos) << failures[0];
}

// The plug-in hands a layout its texts in the host set ("\x8A" is a-umlaut there) and reads them back so;
// the dialog shows and is driven in the system set ("\xE4"), and its transcript in UTF-8.
TEST_F(LayoutServicesTest, TextsPassFromTheHostSetToTheSystemSetAndBack)
{
    const int32_t d = L().CreateLayout("Aufh\x8Anger", false, "OK", "Cancel");
    L().CreateStaticText(d, 7, "Aufh\x8Anger links", -1);
    L().SetFirstLayoutItem(d, 7);
    L().CreateEditText(d, 10, "", 20);
    L().SetBelowItem(d, 7, 10, 0, 0);
    L().CreatePullDownMenu(d, 11, 20);
    L().SetBelowItem(d, 10, 11, 0, 0);
    L().InsertChoice(d, 11, "Schublade", 0);
    L().InsertChoice(d, 11, "T\x9Fr", 1);
    L().CreateListBrowser(d, 12, 30, 5);
    L().SetBelowItem(d, 11, 12, 0, 0);
    // A literal is split after an escape when the next letter is a hex digit: a hex escape takes
    // as many digits as follow, so \xA7 and e written together would be read as one number.
    L().InsertColumn(d, 12, 0, "Gr\x9A\xA7" "e", 100);
    L().InsertRow(d, 12, 0, "K\x9F" "che");
    L().SetItemText(d, 7, "Aufh\x8Anger rechts");
    EXPECT_EQ("Aufh\x8Anger rechts", L().GetItemText(d, 7).bytes());
    EXPECT_EQ(1, L().FindChoice(d, 11, "T\x9Fr"));
    std::string shown, typed;
    driver().expect("Umlauts", [&](Session& s) {
        EXPECT_EQ("Aufh\xE4nger", s.title().bytes());
        shown = s.text(7).bytes();
        s.set(10, "Gr\xF6\xDF" "e").select(11, "T\xFCr");
        s.ok();
    });
    struct Read {
        static void Handler(int32_t dialog, int32_t& item, intptr_t, void* env)
        {
            // Reads at the OK event because the layout still exists then; after RunLayout returns,
            // its id answers nothing.
            if (item != 1)
                return;
            IHostLayoutDialogs& L = Host().LayoutDialogs();
            *static_cast<std::string*>(env) = L.GetItemText(dialog, 10).bytes() + "|" +
                                             L.GetChoiceText(dialog, 11, L.GetSelectedChoice(dialog, 11)).bytes();
            TXString cell;
            int16_t image = 0;
            L.GetCell(dialog, 12, 0, 0, cell, image);
            *static_cast<std::string*>(env) += "|" + cell.bytes();
        }
    };
    EXPECT_EQ(L().RunLayout(d, &Read::Handler, &typed, "Umlauts"), 1);
    EXPECT_EQ("Aufh\xE4nger rechts", shown);
    // The typed text, the chosen entry and the list cell, joined by bars, are back in the host set
    // although the script typed and selected in the system set.
    EXPECT_EQ("Gr\x9A\xA7" "e|T\x9Fr|K\x9F" "che", typed);
    std::string transcript;
    for (const std::string& line : driver().Transcript())
        transcript += line + "\n";
    for (const char* utf8 : {"Aufh\xC3\xA4nger rechts", "T\xC3\xBCr", "K\xC3\xBC" "che", "Gr\xC3\xB6\xC3\x9F" "e"})
        EXPECT_NE(std::string::npos, transcript.find(utf8)) << utf8 << " in\n" << transcript;
}

// A column sorts its rows by their texts with A-Z folded and other bytes by their value, shorter texts
// before longer ones they begin, equal texts in the order they had; descending reverses all but that.
TEST_F(LayoutServicesTest, SortingAColumnOrdersTheRowsByTheirTextsCaseIgnoredAndKeepsTiesInPlace)
{
    const int32_t d = L().CreateLayout("Sort", false, "OK", "Cancel");
    L().CreateListBrowser(d, 12, 30, 5);
    L().SetFirstLayoutItem(d, 12);
    L().InsertColumn(d, 12, 0, "Tag", 50);
    L().InsertColumn(d, 12, 1, "Name", 100);
    // Tag and name; the names are in the host set (0x80 is A umlaut, 0x9F u umlaut).
    const std::pair<const char*, const char*> rows[] = {
        {"a", "front-10"}, {"b", "Front-2"},         {"c", "\x9F"},   {"d", "FRONT-100000000"}, {"e", ""},
        {"f", "b"},        {"g", "front-100000001"}, {"h", "FRONT-10"}, {"i", "\x80x"},          {"j", "z"},
        {"k", "front-1000000001"},
    };
    int16_t row = 0;
    // Tags a to k name the rows by insertion order, so a sorted order reads as a string of
    // letters.
    for (const auto& [tag, name] : rows) {
        L().InsertRow(d, 12, row, tag);
        L().SetCell(d, 12, row++, 1, name, 0);
    }
    const auto tags = [&] {
        std::string order;
        TXString text;
        int16_t image = 0;
        for (int16_t r = 0; r < L().GetRowCount(d, 12); ++r) {
            L().GetCell(d, 12, r, 0, text, image);
            order += text.bytes();
        }
        return order;
    };
    L().SetSortColumn(d, 12, 1, true);
    // The empty name is first, then b; front-10 and FRONT-10 are equal and stay a, h. 100000000
    // begins 1000000001 and so precedes it, which in turn comes before 100000001 since texts are
    // compared, not numbers. 0x80 and 0x9F follow z only because bytes count as unsigned.
    EXPECT_EQ("efahdkgbjic", tags());
    EXPECT_EQ(1, L().GetColumnSortState(d, 12, 1));
    L().SetSortColumn(d, 12, 1, false);
    // The reverse order except for the tie: a still comes before h.
    EXPECT_EQ("cijbgkdahfe", tags());
    EXPECT_EQ(-1, L().GetColumnSortState(d, 12, 1));
    L().SetSortColumn(d, 12, 0, true);
    EXPECT_EQ("abcdefghijk", tags());
}
