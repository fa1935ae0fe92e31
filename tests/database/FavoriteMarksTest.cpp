#include <gtest/gtest.h>

#include "ViewsFixture.h"
#include "database/tables/SQLiteSalesTable.h"
#include "database/views/StoreListBrowserFavorite.h"
#include "database/views/BeschlaegeListBrowserView.h"

class FavoriteMarksTest : public ViewsFixture {
protected:
    void SetUp() override
    {
        ViewsFixture::SetUp();
        fFittings.SetControl(&fHolder, ListHolderDialog::kList);
        fFittings.AddCheckColumn(new ListBrowserColumn(11992, 11993, 0));
        for (const char* title : {"Id", "Description", "Supplier"})
            fFittings.AddColumn(new ListBrowserColumn(title, 0));
        db().Exec("CREATE TABLE caps_favorites (id TEXT, favorite TEXT, usage TEXT, favorite_supplier TEXT)");
    }
    // A row of the list, clicked with its mark cell showing the image (0 the mark, 1 none).
    void Click(const char* id, const char* supplier, int16_t image, int32_t usage, SQLiteFavoriteSalesTable* table)
    {
        fFittings.DeleteAllRows();
        fFittings.AddRow(TXStringArray{"", id, "Cap", supplier});
        Host().LayoutDialogs().SetCell(fHolder.GetDialogId(), ListHolderDialog::kList, 0, 0, TXString(), image);
        fFittings.SelectRow(0);
        StoreListBrowserFavorite(fFittings, usage, table);
    }
    std::string Favorites()
    {
        return Rows("SELECT id || ',' || favorite || ',' || usage || ',' || favorite_supplier FROM caps_favorites "
                    "ORDER BY usage, id, favorite_supplier");
    }

    BeschlaegeListBrowserView fFittings;
    SQLiteFavoriteSalesTable fCaps{"caps"};
};

TEST_F(FavoriteMarksTest, MarkingTwiceStoresOneRowPerUsageAndClearingTakesOnlyItsUsage)
{
    Click("C-1", "Supplier A", 0, 11, &fCaps);
    Click("C-1", "Supplier A", 0, 11, &fCaps);
    EXPECT_EQ(Favorites(), "C-1,TRUE,11,Supplier A");
    Click("C-1", "Supplier A", 0, 12, &fCaps);
    EXPECT_EQ(Favorites(), "C-1,TRUE,11,Supplier A|C-1,TRUE,12,Supplier A");
    Click("C-1", "Supplier A", 1, 12, &fCaps);
    EXPECT_EQ(Favorites(), "C-1,TRUE,11,Supplier A");
    Click("C-2", "Supplier A", 1, 11, &fCaps);  // no mark and no row: nothing to do
    EXPECT_EQ(Favorites(), "C-1,TRUE,11,Supplier A");
}

TEST_F(FavoriteMarksTest, SuppliersAreSeparateFavouritesAndQuotesSurvive)
{
    Click("O'Neil 5", " Supplier's ", 0, 7, &fCaps);  // the supplier cell is trimmed
    Click("O'Neil 5", "Supplier B", 0, 7, &fCaps);
    EXPECT_EQ(Favorites(), "O'Neil 5,TRUE,7,Supplier B|O'Neil 5,TRUE,7,Supplier's");
    Click("O'Neil 5", "Supplier's", 1, 7, &fCaps);
    EXPECT_EQ(Favorites(), "O'Neil 5,TRUE,7,Supplier B");
    EXPECT_EQ(CriticalAlerts(), 0u);
}

// The list shows "&" doubled; the mark keeps the catalogue's texts, which the queries join it on. A mark
// stored in the shown form by an older version gives way to it.
TEST_F(FavoriteMarksTest, AMarkKeepsTheCatalogueTextsOfARowShownWithDoubledAmpersands)
{
    Click("H&S 1", "Holm & Sohn", 0, 7, &fCaps);
    EXPECT_EQ(Favorites(), "H&S 1,TRUE,7,Holm & Sohn");
    Click("H&S 1", "Holm & Sohn", 1, 7, &fCaps);
    EXPECT_EQ(Favorites(), "");
    db().Exec("INSERT INTO caps_favorites VALUES ('H&&S 1', 'TRUE', '8', 'Holm && Sohn')");
    Click("H&S 1", "Holm & Sohn", 0, 8, &fCaps);
    EXPECT_EQ(Favorites(), "H&S 1,TRUE,8,Holm & Sohn");
    db().Exec("INSERT INTO caps_favorites VALUES ('H&&S 1', 'TRUE', '9', 'Holm && Sohn')");
    Click("H&S 1", "Holm & Sohn", 1, 9, &fCaps);
    EXPECT_EQ(Favorites(), "H&S 1,TRUE,8,Holm & Sohn");
}

TEST_F(FavoriteMarksTest, WithoutATableOrWithAnUnusableNameNothingIsWritten)
{
    Click("C-1", "Supplier A", 0, 11, nullptr);
    SQLiteFavoriteSalesTable odd("caps\" (x); --");
    Click("C-1", "Supplier A", 0, 11, &odd);
    EXPECT_EQ(Favorites(), "");
    EXPECT_EQ(CriticalAlerts(), 0u);
}

// After a fill the remembered article is chosen again; with none remembered a list of one row chooses it
// when asked to, and any other list chooses nothing.
TEST_F(FavoriteMarksTest, AFilledListChoosesTheRememberedArticleOrItsOnlyRow)
{
    const struct {
        int rows;
        const char *orderNumber, *supplier;
        bool keepSingle;
        int16_t chosen;
    } cases[] = {{1, "", "", true, 0},          {1, "", "", false, -1},         {3, "", "", true, -1},
                 {3, "", "", false, -1},        {3, "C-2", "Supplier A", false, 1}, {3, "C-3", "Supplier B", true, 2},
                 {3, "C-2", "Supplier B", true, -1}, {3, "C-9", "Supplier A", true, -1}};
    for (const auto& c : cases) {
        fFittings.DeleteAllRows();
        for (int i = 1; i <= c.rows; ++i)
            fFittings.AddRow(TXStringArray{"", TXString::Formatted("C-%d", i), "Cap", i == 3 ? "Supplier B" : "Supplier A"});
        fFittings.SelectRemembered(c.orderNumber, c.supplier, c.keepSingle);
        EXPECT_EQ(c.chosen, fFittings.GetSelectedRow())
            << c.rows << " rows, remembered '" << c.orderNumber << "' of '" << c.supplier << "', keep " << c.keepSingle;
    }
}

// A fittings list is usable while it has a row at all.
TEST_F(FavoriteMarksTest, AFittingsListIsEnabledWhileItHasARow)
{
    for (const int rows : {0, 1, 2, 0}) {
        fFittings.DeleteAllRows();
        for (int i = 0; i < rows; ++i)
            fFittings.AddRow(TXStringArray{"", TXString::Formatted("C-%d", i), "Cap", "Supplier A"});
        fFittings.EnableIfRows();
        EXPECT_EQ(rows > 0, fHolder.IsItemEnabled(ListHolderDialog::kList)) << rows << " rows";
    }
}
