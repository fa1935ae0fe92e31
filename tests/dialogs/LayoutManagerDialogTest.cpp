#include <gtest/gtest.h>

#include "DialogsFixture.h"
#include "core/settings/DialogPreferences.h"
#include "dialogs/LayoutManagerDialog.h"
#include "sdk/IHostLayoutDialogs.h"

using namespace ui;

namespace {

constexpr int16_t kList = 20;
constexpr int16_t kPopup = 21;
constexpr int16_t kName = 22;
const char* const kFile = "TestList.txt";

class ListDialog : public LayoutManagerDialog {
public:
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        const int32_t d = L.CreateResizableLayout("List dialog", false, "OK", "Cancel", true, true);
        fDialogId = d;
        L.CreateListBrowser(d, kList, 40, 8);
        L.SetFirstLayoutItem(d, kList);
        L.SetEdgeBinding(d, kList, true, true, true, true);
        L.CreatePullDownMenu(d, kPopup, 20);
        L.SetBelowItem(d, kList, kPopup, 0, 4);
        L.CreateEditText(d, kName, name, 20);
        L.SetRightItem(d, kPopup, kName, 4, 0);
        return d;
    }
    void InitItems() override
    {
        steps.push_back("InitItems");
        AddColumn(kList, 0, 120, "Name", 1);
        AddColumn(kList, 1, 80, "Size", 1);
        AddColumn(kList, 2, 60, "Kind", 1);
        FillListFromStrings(kList, TXStringArray{"beta", "alpha", "gamma"});
        FillChoices(kPopup, TXStringArray{"one", "two"}, 1, 0);
    }
    void LoadValues() override
    {
        steps.push_back("LoadValues");
        ReadPreferences();
    }
    void AfterSetup() override { steps.push_back("AfterSetup"); }
    bool HasInputError() override { return GetItemText(kName).IsEmpty(); }
    void OnOK() override
    {
        steps.push_back("OnOK");
        name = GetItemText(kName);
        choice = GetSelectedChoiceText(kPopup);
        WritePreferences();
    }
    void ReadPreferences() override
    {
        DialogPreferencesReader reader(kFile);
        ReadDialogSize(reader);
        ReadListLayout(reader, kList, 3);
    }
    void WritePreferences() override
    {
        DialogPreferencesWriter writer(kFile, true);
        WriteDialogSize(writer);
        WriteListLayout(writer, kList);
    }
    std::vector<std::string> steps;
    TXString name = "start";
    TXString choice;
};

}  // namespace

class LayoutManagerDialogTest : public DialogsFixture {};

TEST_F(LayoutManagerDialogTest, OKRunStoresValuesAndPreferencesThatTheNextRunRestores)
{
    driver().expect("ListDialog", [](Session& s) {
        Window& d = s.dialog();
        // Without a preference file every column gets the default width 90.
        EXPECT_EQ(s.control(kList)->columns[0].width, 90);
        // The list is bound to all edges: it fills the default size.
        EXPECT_GT(s.control(kList)->rect.Width(), 800);
        EXPECT_EQ(s.control(1)->rect.bottom + 8, s.dialog().ClientRect().bottom);
        EXPECT_EQ(d.rect.Width(), 926);   // no preference file: the default size
        EXPECT_EQ(d.rect.Height(), 640);
        EXPECT_EQ(d.rect.left, 100);      // and where the host put it
        EXPECT_EQ(s.selected(kPopup), 1);
        d.rect = {40, 30, 840, 630};       // the user moves and resizes it
        s.dialog().Control(kList)->columns[1].width = 150;
        s.sort(kList, 0);                  // and sorts by name
        s.set(kName, "Cabinet").select(kPopup, 0).ok();
    });
    ListDialog first;
    EXPECT_TRUE(first.Run());
    EXPECT_EQ(first.steps, (std::vector<std::string>{"InitItems", "LoadValues", "AfterSetup", "OnOK"}));
    EXPECT_EQ(first.name, "Cabinet");
    EXPECT_EQ(first.choice, "one");
    EXPECT_EQ(PreferenceFile(kFile),
              "DialogWidth:800\r\nDialogHeight:600\r\nDialogXPosition:40\r\nDialogYPosition:30\r\n"
              "NumColumns:3\r\nColumnWidth0:90\r\nColumnWidth1:150\r\nColumnWidth2:90\r\n"
              "SortColumn:0\r\nSortState:1\r\n");

    driver().expect("ListDialog", [](Session& s) {
        Window& d = s.dialog();
        EXPECT_EQ(d.rect, (Rect{40, 30, 840, 630}));
        Window* list = s.control(kList);
        EXPECT_EQ(list->columns[1].width, 150);
        EXPECT_EQ(list->columns[0].sortState, 1);
        EXPECT_EQ(list->rows[0].cells[0].text, "alpha");
        s.cancel();
    });
    ListDialog second;
    EXPECT_FALSE(second.Run());
    EXPECT_EQ(second.steps, (std::vector<std::string>{"InitItems", "LoadValues", "AfterSetup"}));
}

// A stored number the setting cannot hold reads as the setting's default and is saved back as such.
TEST_F(LayoutManagerDialogTest, OutOfRangeSizesAndColumnWidthsReadAsTheirDefaults)
{
    WritePreferenceFile(kFile, "DialogWidth:99999999999999\r\nDialogHeight:-40000\r\nNumColumns:3\r\n"
                               "ColumnWidth0:-50000\r\nColumnWidth1:32768\r\nColumnWidth2:32767\r\n");
    driver().expect("ListDialog", [](Session& s) {
        EXPECT_EQ(s.dialog().rect.Width(), 926);
        EXPECT_EQ(s.dialog().rect.Height(), 640);
        EXPECT_EQ(s.control(kList)->columns[0].width, 90);
        EXPECT_EQ(s.control(kList)->columns[1].width, 90);
        EXPECT_EQ(s.control(kList)->columns[2].width, 32767);
        s.ok();
    });
    ListDialog dialog;
    EXPECT_TRUE(dialog.Run());
    const std::string saved = PreferenceFile(kFile);
    EXPECT_EQ(0u, saved.find("DialogWidth:926\r\nDialogHeight:640\r\n")) << saved;
    EXPECT_NE(std::string::npos, saved.find("ColumnWidth0:90\r\nColumnWidth1:90\r\nColumnWidth2:32767\r\n")) << saved;
}

TEST_F(LayoutManagerDialogTest, InputErrorKeepsTheDialogOpenAndCancelStoresNothing)
{
    driver().expect("ListDialog", [](Session& s) {
        s.set(kName, "").ok();
        EXPECT_FALSE(s.ended());
        s.cancel();
    });
    ListDialog dialog;
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ(dialog.steps, (std::vector<std::string>{"InitItems", "LoadValues", "AfterSetup"}));
    EXPECT_EQ(dialog.name, "start");
    EXPECT_FALSE(std::filesystem::exists(DialogsDir() / kFile));
}

TEST_F(LayoutManagerDialogTest, SavedPositionMovesTheDialogOnlyWhenBothCoordinatesAreSet)
{
    const struct {
        const char* file;
        Rect expected;
    } cases[] = {
        {"DialogWidth:500\r\nDialogHeight:400\r\n", {100, 100, 600, 500}},
        {"DialogXPosition:-1\r\nDialogYPosition:50\r\n", {100, 100, 1026, 740}},
        {"DialogXPosition:60\r\nDialogYPosition:-1\r\n", {100, 100, 1026, 740}},
        {"DialogXPosition:60\r\nDialogYPosition:50\r\nDialogWidth:\r\n", {60, 50, 986, 690}},
    };
    for (const auto& c : cases) {
        WritePreferenceFile(kFile, c.file);
        Rect shown;
        driver().expect("ListDialog", [&](Session& s) {
            shown = s.dialog().rect;
            s.cancel();
        });
        ListDialog dialog;
        dialog.Run();
        EXPECT_EQ(shown, c.expected) << c.file;
    }
}

TEST_F(LayoutManagerDialogTest, ListLayoutDefaultsAndSortStates)
{
    const struct {
        const char* file;
        std::vector<int> widths;
        int sortColumn;
        int sortState;
    } cases[] = {
        {"ColumnWidth0:70\r\nColumnWidth1:0\r\n", {70, 90, 90}, 0, 0},
        {"NumColumns:2\r\nColumnWidth0:70\r\nColumnWidth2:33\r\nSortColumn:1\r\nSortState:1\r\n", {70, 90, 60}, 1, 1},
        {"SortColumn:2\r\nSortState:-1\r\n", {90, 90, 90}, 2, -1},
        {"SortColumn:2\r\nSortState:7\r\n", {90, 90, 90}, 2, -1},
    };
    for (const auto& c : cases) {
        WritePreferenceFile(kFile, c.file);
        driver().expect("ListDialog", [&](Session& s) {
            Window* list = s.control(kList);
            std::vector<int> widths;
            for (const auto& column : list->columns)
                widths.push_back(column.width);
            EXPECT_EQ(widths, c.widths) << c.file;
            EXPECT_EQ(list->sortColumn, c.sortColumn) << c.file;
            EXPECT_EQ(list->columns[list->sortColumn].sortState, c.sortState) << c.file;
            s.cancel();
        });
        ListDialog dialog;
        dialog.Run();
    }
}

namespace {

class CheckDialog : public LayoutManagerDialog {
public:
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        fDialogId = L.CreateLayout("Checks", false, "OK", "Cancel");
        L.CreateListBrowser(fDialogId, kList, 30, 6);
        L.SetFirstLayoutItem(fDialogId, kList);
        L.CreatePullDownMenu(fDialogId, kPopup, 10);
        L.SetBelowItem(fDialogId, kList, kPopup, 0, 0);
        return fDialogId;
    }
    void InitItems() override
    {
        checkChoice = AddCheckColumn(kList, 0, 30, "Use", 901, 902);
        AddColumn(kList, 1, 100, "Name", 1);
        for (int16_t r = 0; r < 4; ++r) {
            InsertRow(kList, r);
            SetCellText(kList, r, 1, TXString("row ") << r);
            SetCellData(kList, r, 0, 10 * r);
        }
        ShowSingleCheck(kList, current, 0);
        FillChoices(kPopup, TXStringArray{"a", "b"}, 0, 0);
        FillChoices(kPopup, TXStringArray{"x", "y"}, 3, 2);
    }
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override
    {
        LayoutManagerDialog::DispatchEvent(context, item, data);
        if (item == kList)
            UpdateSingleCheckColumn(kList, current, 0);
    }
    int16_t checkChoice = -1;
    int16_t current = 1;
};

}  // namespace

TEST_F(LayoutManagerDialogTest, CheckColumnsPopupsAndSmallHelpers)
{
    driver().expect("CheckDialog", [](Session& s) {
        Window* list = s.control(kList);
        EXPECT_EQ(list->columns[0].controlKind, 3);
        EXPECT_EQ(list->columns[0].displayKind, 1);
        EXPECT_EQ(list->columns[1].displayKind, 2);
        ASSERT_EQ(list->columns[0].choices.size(), 2u);
        EXPECT_EQ(list->columns[0].choices[0].text, "Check");
        EXPECT_EQ(list->columns[0].choices[1].text, "Square");
        EXPECT_EQ(list->imageList.size(), 2u);
        EXPECT_EQ(list->rows[1].cells[0].text, "Check");
        EXPECT_EQ(list->rows[1].cells[0].image, 1);
        // FillChoices from index 2 appends x, y and selects entry 3.
        Window* popup = s.control(kPopup);
        ASSERT_EQ(popup->entries.size(), 4u);
        EXPECT_EQ(popup->entries[2].text, "x");
        EXPECT_EQ(popup->current, 3);
        // The user ticks row 3: only row 3 shows "Check".
        list->rows[3].cells[0].text = "Check";
        s.select(kList, 3);
        EXPECT_EQ(list->rows[1].cells[0].text, "");
        EXPECT_EQ(list->rows[3].cells[0].text, "Check");
        // And unticks it: no row is ticked.
        list->rows[3].cells[0].text = "";
        s.select(kList, 3);
        for (const auto& row : list->rows)
            EXPECT_EQ(row.cells[0].text, "");
        s.ok();
    });
    CheckDialog dialog;
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(dialog.checkChoice, 0);
    EXPECT_EQ(dialog.current, -1);
    EXPECT_EQ(dialog.TextWidth("sixsix"), 48);
    EXPECT_EQ(LayoutManagerDialog::MakeDialogText("Fish & Chips"), "Fish && Chips");
    EXPECT_EQ(LayoutManagerDialog::ColumnWidthKey(4, "Left"), "LeftColumnWidth4");
}

TEST_F(LayoutManagerDialogTest, SelectionHelpersOfLists)
{
    struct Probe : CheckDialog {
        void AfterSetup() override
        {
            none = GetFirstSelectedRow(kList);
            noneData = GetSelectedRowData(kList);
            noneText = GetSelectedCellText(kList, 1);
            SelectRowsWithData(kList, 20);
            SelectRowsWithText(kList, "ROW 3", 1);
            std::vector<int16_t> rows;
            GetSelectedRows(kList, rows);
            selected = rows;
            lastData = GetSelectedRowData(kList);
            SelectChoiceByText(kPopup, "nothing");
            missingChoice = GetSelectedChoiceIndex(kPopup);
        }
        int16_t none = 0;
        int noneData = -1;
        TXString noneText = "x";
        std::vector<int16_t> selected;
        int lastData = 0;
        int16_t missingChoice = -1;
    };
    driver().expect("*", [](Session& s) { s.cancel(); });
    Probe probe;
    probe.Run();
    EXPECT_EQ(probe.none, -1);
    EXPECT_EQ(probe.noneData, 0);
    EXPECT_EQ(probe.noneText, "");
    EXPECT_EQ(probe.selected, (std::vector<int16_t>{2, 3}));
    EXPECT_EQ(probe.lastData, 30);
    EXPECT_EQ(probe.missingChoice, 0);
}

TEST_F(LayoutManagerDialogTest, RejectedLayoutRunsNothing)
{
    struct Rejected : LayoutManagerDialog {
        int32_t CreateLayout() override { return 4711; }
        void InitItems() override { ran = true; }
        bool ran = false;
    } dialog;
    EXPECT_FALSE(dialog.Run());
    EXPECT_FALSE(dialog.ran);
    EXPECT_EQ(dialog.GetDialogId(), 4711);
}

// Removing every column of a list leaves none, so that the next layout starts at column 0.
TEST_F(LayoutManagerDialogTest, RemovingAllColumnsLeavesAnEmptyListForTheNextLayout)
{
    struct Probe : ListDialog {
        void AfterSetup() override
        {
            RemoveAllColumns(kList);
            AddColumn(kList, 0, 70, "Only", 1);
        }
    } dialog;
    driver().expect("Probe", [](Session& s) {
        std::vector<std::string> headers;
        for (const auto& column : s.control(kList)->columns)
            headers.push_back(column.header.bytes());
        EXPECT_EQ(std::vector<std::string>{"Only"}, headers);
        EXPECT_EQ(70, s.control(kList)->columns.at(0).width);
        s.set(kName, "x").ok();
    });
    EXPECT_TRUE(dialog.Run());
}
