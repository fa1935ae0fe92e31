/*
 * Checks which boards a combo box offers for a wanted thickness, using a small table in a test
 * database. The combo's AddEntry is overridden to collect the texts, so FillFromBoards runs
 * without a dialog.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DatabaseFixture.h"
#include "database/views/LWPlattenComboBox.h"
#include "database/tables/SQLiteTable.h"

namespace {

// Collects the entries instead of putting them into a dialog.
class CollectingBoardCombo : public LWPlattenComboBox {
public:
    // Returns the zero-based position of the new entry.
    int AddEntry(const TXString& text) override
    {
        entries.push_back(text.bytes());
        return static_cast<int>(entries.size()) - 1;
    }
    std::vector<std::string> entries;
};

}  // namespace

class PlattenComboBoxTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        db().Exec("CREATE TABLE boards (name TEXT, supplier TEXT, thickness NUMERIC)");
        // The column's NUMERIC affinity turns the text '19.0' into the number 19, so Birch 19
        // matches a search for 19. Glass has no thickness at all.
        db().Exec("INSERT INTO boards VALUES ('Oak 19', 'A', 19), ('Beech 16', 'A', 16), ('Birch 19', 'B', '19.0'),"
                  " ('Glass', 'C', NULL)");
    }
};

TEST_F(PlattenComboBoxTest, BoardsOfTheWantedThicknessOrAll)
{
    struct Case {
        double thickness;
        bool all;
        std::vector<std::string> entries;
    };
    // Thickness 0 lists everything, even the NULL row, as the all flag does; 18 without the flag
    // finds nothing.
    const Case cases[] = {
        {19, false, {"Oak 19", "Birch 19"}},
        {16, false, {"Beech 16"}},
        {18, false, {}},
        {0, false, {"Oak 19", "Beech 16", "Birch 19", "Glass"}},
        {18, true, {"Oak 19", "Beech 16", "Birch 19", "Glass"}},
    };
    for (const Case& c : cases) {
        SQLiteTable table("boards");
        // A new combo for each case keeps entries from piling up.
        CollectingBoardCombo combo;
        combo.FillFromBoards(table, c.thickness, c.all);
        EXPECT_EQ(combo.entries, c.entries) << c.thickness << (c.all ? " all" : "");
    }
}

TEST_F(PlattenComboBoxTest, EntriesAreTheCatalogueTextsAsTheyStand)
{
    db().Exec("INSERT INTO boards VALUES ('R\xF6tel gebeizt', 'D', 8)");
    SQLiteTable table("boards");
    CollectingBoardCombo combo;
    combo.FillFromBoards(table, 8, false);
    EXPECT_EQ(combo.entries, std::vector<std::string>{"R\xF6tel gebeizt"}) << "a dialog shows the catalogue's own text";
}
