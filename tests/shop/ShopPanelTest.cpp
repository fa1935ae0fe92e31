// The shop panel in a layout dialog under the callback driver: the button bar, the news rows with their
// ids, texts and clicks, and the two arrangements.

#include "UiFixture.h"

#include <array>
#include <memory>

#include "core/text/LocaleTexts.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "dialogs/LayoutManagerDialog.h"
#include "hostobjects/objects/SymbolInfo.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/NativePath.h"
#include "shop/ShopComboView.h"
#include "ui/Win32.h"

using namespace ui;

namespace {

// Only kPanel and kWidth are handed to the panel, in CreatePane. The other ids restate the numbers
// the tests expect it to give its own items, so a change to its numbering has to be repeated here.
constexpr int kPanel = 100;  // group 100, bar 101 with buttons 102-104, news group 105
constexpr int kBar = 101;
constexpr int kShopButton = 102;
constexpr int kDownloadButton = 103;
constexpr int kInstallButton = 104;
constexpr int kNews = 105;
// Row ids are kDate + row and kText + row. The two ranges touch: kDate + 4 is already kText, so a
// fifth row would mix dates with texts.
constexpr int kDate = 106;  // rows 0..3: 106..109
constexpr int kText = 110;  // rows 0..3: 110..113
constexpr int16_t kWidth = 20;

// Hosts the panel the way a real dialog would: builds it into a layout, initialises its items and
// forwards events. The members are public because the driver scripts and the checks after Run read
// them.
class PanelDialog : public LayoutManagerDialog {
public:
    explicit PanelDialog(bool vertical = false)
        : fPanel(vertical ? std::make_unique<VerticalShopComboView>() : std::make_unique<ShopComboView>())
    {
    }
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        const int32_t d = L.CreateLayout("Panel", false, "OK", "Cancel");
        // Stored at once because InitItems and DispatchEvent pass this id on to the panel.
        fDialogId = d;
        // Item 10 lies outside the panel. It anchors the layout above the group and later serves
        // as a click that the panel must ignore.
        L.CreateStaticText(d, 10, "Above", -1);
        L.SetFirstLayoutItem(d, 10);
        paneId = panel.CreatePane(d, kPanel, kWidth);
        L.SetBelowItem(d, 10, kPanel, 0, 0);
        return d;
    }
    void InitItems() override { panel.InitItems(fDialogId); }
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override
    {
        LayoutManagerDialog::DispatchEvent(context, item, data);
        // The base class gets the event first and takes item by reference, so this tests the value
        // as the base left it. Ids up to 2, negative ones included, never reach the panel.
        if (item > 2)
            panel.HandleEvent(fDialogId, item, data, symbol, changed);
    }
    std::unique_ptr<ShopComboView> fPanel;
    // Members are initialised in the order of declaration, so this reference must stay below
    // fPanel, which it dereferences.
    ShopComboView& panel = *fPanel;
    int32_t paneId = 0;
    // HandleEvent receives this and the flag below; the click test checks that a cancelled chooser
    // leaves both as they started.
    SymbolInfo symbol{"Folder", "File"};
    bool changed = false;
};

class ShopPanelTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        // The folder is created before its path is stored as the program's data folder.
        std::filesystem::create_directories(userDir() / "data");
        const std::string data = (userDir() / "data").string();
        StoreProgramFolders(NativePath::FromNative(data), NativePath::FolderFromNative(data), false, true);
        // Every listed table name is registered with nullptr instead of a class. The one table the
        // tests fill is created by AddNews.
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
    }
    void TearDown() override
    {
        // Singletons go first, while the table classes and program folders are still in place; the
        // base fixture goes last.
        DestroyAllSingletons();
        ResetSQLTableClasses();
        ReleaseProgramFolders();
        UiFixture::TearDown();
    }
    // News entries dated 2026-12-01 to -09 (newest last); an entry with empty details shows its title.
    void AddNews(const std::vector<std::array<std::string, 3>>& entries)
    {
        SQLiteDB* db = SQLiteDB::Instance();
        // A test may call AddNews repeatedly: the table is created only once, and the DELETE below
        // makes each call replace the earlier entries.
        db->Exec("CREATE TABLE IF NOT EXISTS shopnewscache (date TEXT, title TEXT, url, details TEXT)");
        db->Exec("DELETE FROM shopnewscache");
        int day = 0;
        for (const auto& [title, url, details] : entries) {
            // The day follows a fixed 0, so the third entry gets 2026-12-03T10:00 and nine entries
            // are the limit.
            ++day;
            db->Exec(TXString("INSERT INTO shopnewscache VALUES ('2026-12-0" + std::to_string(day) + "T10:00', '" +
                              title + "', '" + url + "', '" + details + "')"));
        }
    }
    static std::string Text(Session& s, int id) { return s.control(id) ? s.control(id)->text.bytes() : "<none>"; }
};

TEST_F(ShopPanelTest, NewsRowsByEntryCount)
{
    struct Case {
        int entries;
        std::vector<int> rows;  // ids of the date items made
        bool continuation;      // row 3 is "..."
    };
    // Two entries fit and get a row each. Five exceed the three news rows, so the newest three are
    // shown and the fourth row holds the dots.
    for (const Case& c : std::vector<Case>{{0, {}, false}, {2, {kDate, kDate + 1}, false},
                                           {5, {kDate, kDate + 1, kDate + 2}, true}}) {
        SCOPED_TRACE(c.entries);
        std::vector<std::array<std::string, 3>> entries;
        for (int i = 0; i < c.entries; ++i)
            entries.push_back({"Title " + std::to_string(i), "https://example.com/" + std::to_string(i), ""});
        // The table is filled before the dialog exists, so the panel finds this case's entries
        // whenever it reads them.
        AddNews(entries);
        PanelDialog dialog;
        // The script runs inside dialog.Run() below. It captures by reference, so the dialog, the
        // case and the entries must live until Run returns.
        driver().expect("PanelDialog", [&](Session& s) {
            EXPECT_EQ("News", Text(s, kPanel));
            EXPECT_EQ(1u, s.control(kPanel)->style & 1u) << "framed: the caption is not empty";
            EXPECT_EQ(kPanel, s.control(kBar)->parent->id);
            EXPECT_EQ("image resource 11998", s.control(kShopButton)->image.bytes())
                << "no shop picture in the media folders: the button keeps its image resource";
            if (c.entries == 0) {
                EXPECT_EQ(nullptr, s.control(kNews)) << "no news, no pane";
                EXPECT_EQ(nullptr, s.control(kDate));
                EXPECT_FALSE(dialog.panel.GetNewsView().HandleClick(dialog.GetDialogId(), kText))
                    << "without news no row takes a click";
            } else {
                EXPECT_EQ(kPanel, s.control(kNews)->parent->id);
                EXPECT_GE(s.control(kNews)->rect.left, s.control(kBar)->rect.right) << "news to the right of the bar";
                // At the host's plain gap, as the bar's buttons stand apart, and level with the bar's top.
                EXPECT_EQ(s.control(kNews)->rect.left - s.control(kBar)->rect.right,
                          s.control(kDownloadButton)->rect.left - s.control(kShopButton)->rect.right);
                EXPECT_EQ(s.control(kNews)->rect.top, s.control(kBar)->rect.top);
                EXPECT_EQ(0u, s.control(kNews)->style & 1u) << "the news group of the panel has no frame";
            }
            for (int row = 0; row < 3; ++row) {
                const bool made = row < int(c.rows.size());
                // ASSERT rather than EXPECT, because the checks below dereference both controls; a
                // failure leaves the script at this point.
                ASSERT_EQ(made, s.control(kDate + row) != nullptr) << row;
                ASSERT_EQ(made, s.control(kText + row) != nullptr) << row;
                if (!made)
                    continue;
                // Newest first.
                EXPECT_EQ(DateToShortDateText(TXString("2026-12-0" + std::to_string(c.entries - row))).bytes(),
                          Text(s, kDate + row)) << "the user's short date";
                // Days count from 1 but titles from 0. With five entries, row 0 shows day 5 and
                // "Title 4", row 2 shows day 3 and "Title 2".
                EXPECT_EQ("Title " + std::to_string(c.entries - 1 - row), Text(s, kText + row));
                EXPECT_TRUE(s.control(kDate + row)->clickable);
                EXPECT_TRUE(s.control(kText + row)->clickable);
                EXPECT_EQ(4, s.control(kText + row)->textStyle) << "underlined";
                EXPECT_EQ("Nastrowje", s.control(kText + row)->toolTip.bytes());
                EXPECT_EQ("Click here for details of this plankett.", s.control(kDate + row)->helpText.bytes());
                if (row > 0) {
                    EXPECT_GT(s.control(kDate + row)->rect.top, s.control(kDate + row - 1)->rect.top);
                }
                EXPECT_GT(s.control(kText + row)->rect.left, s.control(kDate + row)->rect.left);
            }
            ASSERT_EQ(c.continuation, s.control(kDate + 3) != nullptr);
            if (c.continuation) {
                EXPECT_EQ("...", Text(s, kDate + 3));
                EXPECT_EQ("", Text(s, kText + 3));
                EXPECT_FALSE(s.control(kDate + 3)->clickable) << "the continuation row is not a link";
                EXPECT_FALSE(s.control(kText + 3)->clickable);
            }
            s.cancel();
        });
        dialog.Run();
        EXPECT_EQ(kPanel, dialog.paneId);
    }
}

TEST_F(ShopPanelTest, RowTextIsTheDetailsCutToTheWidthOrTheTitle)
{
    // The lengths sit around the limit of 20: exactly 20 characters, 21, and a title of 40.
    const std::string exact(kWidth, 'x');
    const std::string longer = std::string(kWidth, 'y') + "z";
    const std::string longTitle(kWidth * 2, 't');
    // Oldest first: the dialog shows them newest first.
    AddNews({{"Title A", "", exact}, {"Title B", "", longer}, {longTitle, "", ""}});
    PanelDialog dialog;
    driver().expect("PanelDialog", [&](Session& s) {
        EXPECT_EQ(longTitle, Text(s, kText)) << "no details: the title, whatever its length";
        // The 21 characters become the first 20 plus three dots, so the shown text is longer than
        // the width itself.
        EXPECT_EQ(std::string(kWidth, 'y') + "...", Text(s, kText + 1));
        EXPECT_EQ(exact, Text(s, kText + 2)) << "exactly the width: whole, without dots";
        s.cancel();
    });
    dialog.Run();
}

TEST_F(ShopPanelTest, ClicksOpenTheShopTheArchiveChooserAndTheNewsLinks)
{
    // The shop picture comes from the program tree's media folder.
    env().programFolder = (SourceDir() / "data").string() + "/";
    // The shop address is read from this settings file, so it is written before the dialog is
    // made.
    WriteFileBytes(NativePath::ToNative(GetConfigurationsFilePath("Miscellaneous.txt")),
                   "ShopServer:https://shop.example.com/\r\n");
    AddNews({{"Old", "", "without a link"}, {"New", "https://shop.example.com/news/new", "racks"}});
    PanelDialog dialog;
    driver().expect("PanelDialog", [&](Session& s) {
        EXPECT_NE(std::string::npos, s.control(kShopButton)->image.bytes().find("shop.png"));
        EXPECT_TRUE(s.enabled(kShopButton));
        EXPECT_TRUE(s.enabled(kDownloadButton));
        EXPECT_TRUE(s.enabled(kInstallButton));
        EXPECT_GE(s.control(kDownloadButton)->rect.left, s.control(kShopButton)->rect.right);
        EXPECT_GE(s.control(kInstallButton)->rect.left, s.control(kDownloadButton)->rect.right);

        s.click(kShopButton);
        s.click(kText);      // the newest entry's text
        s.click(kDate + 1);  // the older entry's date: it has no link
        // Id 10 is above 2, so the dialog does forward it to the panel. The count of three
        // requests below shows that it opened nothing.
        s.click(10);         // not the panel's
        // Stops the script before the indexed reads if fewer requests were made.
        ASSERT_EQ(3u, env().shellRequests.size());
        EXPECT_EQ("https://shop.example.com/plankett/", env().shellRequests[0]);
        EXPECT_EQ("https://shop.example.com/news/new", env().shellRequests[1]);
        EXPECT_EQ("https://shop.example.com/rss/catalog/new/store_id/1/", env().shellRequests[2])
            << "an entry without a link opens the feed";
        // Id 114 is one past the last text row, and the news group itself is not a row either;
        // HandleClick must refuse both.
        EXPECT_FALSE(dialog.panel.GetNewsView().HandleClick(dialog.GetDialogId(), kText + 4));
        EXPECT_FALSE(dialog.panel.GetNewsView().HandleClick(dialog.GetDialogId(), kNews));
        s.click(kInstallButton);  // the archive chooser, cancelled: nothing is installed
        s.cancel();
    });
    // The chooser's answer is queued before Run, because the chooser opens while the script is
    // running.
    driver().expectFile(TXString());
    dialog.Run();
    EXPECT_FALSE(dialog.changed);
    EXPECT_EQ("Folder", dialog.symbol.GetFolder().bytes());
}

TEST_F(ShopPanelTest, TheVerticalPanelHasNoCaptionAndPutsTheNewsBelowTheButtons)
{
    AddNews({{"Only", "https://example.com/only", ""}});
    // Passing true selects VerticalShopComboView; the ids and the row texts stay the same as in
    // the horizontal panel.
    PanelDialog dialog(true);
    driver().expect("PanelDialog", [&](Session& s) {
        EXPECT_EQ("", Text(s, kPanel));
        EXPECT_EQ(0u, s.control(kPanel)->style & 1u) << "no caption, no frame";
        EXPECT_GE(s.control(kNews)->rect.top, s.control(kBar)->rect.bottom);
        EXPECT_EQ("Only", Text(s, kText));
        s.cancel();
    });
    dialog.Run();
}

}  // namespace
