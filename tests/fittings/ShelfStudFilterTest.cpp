// The shelf supports listed for a shelf over the sample catalogue: the drilling grid diameter, the board
// range and the grid distance decide, then the supplier and the search text.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "core/settings/SalesInfoInterface.h"
#include "database/views/FachbodenTraegerFilter.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/catalogue/SQLPresenter.h"
#include "database/tables/SQLiteCursor.h"
#include "database/tables/SQLiteTable.h"

namespace {

// The order numbers of the listed rows.
class OrderNumbers : public SQLPresenter {
public:
    // Joins column 1 of each row in the order the query delivers them, so the expected strings
    // check the sorting too. The text is never cleared, which is why List makes a new presenter
    // for each query.
    void ProcessRow(SQLiteCursor* cursor) override { text += (text.empty() ? "" : "|") + cursor->GetText(1).bytes(); }
    std::string text;
};

class ShelfStudFilterTest : public FittingsCatalogueFixture {
protected:
    // Runs the filter's query on the catalogue table and returns the order numbers. The drilling
    // grid is set in the caller's filter and stays there, so a later BuildQuery on that filter
    // still contains it.
    std::string List(FachbodenTraegerFilter& filter, double board, double diameter, double grid)
    {
        filter.SetDrillingGrid(board, diameter, grid);
        std::unique_ptr<BeschlagsInfoInterface> info(CreateFittingsInfoForFittingType(3));
        auto* table = dynamic_cast<SQLiteTable*>(info.get());
        // An ASSERT can't be used in a function that returns a value, so the missing table is
        // reported here and the early return below avoids using it.
        EXPECT_NE(nullptr, table);
        OrderNumbers rows;
        if (!table)
            return rows.text;
        const SQLStatement s = filter.BuildQuery();
        BeschlaegeFiller filler(rows, filter);
        // The statement and its values travel separately; the values are bound and never become
        // part of the SQL text.
        table->Query(s.sql, s.params, filler);
        return rows.text;
    }
};

TEST_F(ShelfStudFilterTest, TheDrillingGridTheBoardRangeAndTheGridDistanceDecide)
{
    // With a diameter of 5.6 the 5.4 stud is 0.2 away and is listed, while the 5 mm studs are 0.6
    // away and drop out. NB-SS5 and HS-SS54 appear for both 32 and 37, so they aren't tied to one
    // grid distance.
    const struct {
        double board, diameter, grid;
        const char* listed;
    } cases[] = {
        // 5.4 lies within 0.5 of 5; 5.6 does not; the 20-25 stud takes no 19 board; 37 is not the 32 grid.
        {19, 5, 32, "NB-SS5|NB-SS5L|HS-SS54"},
        {22, 5, 32, "NB-SS5|NB-SS5L|HS-SS54|NB-SS5T"},
        {19, 5, 37, "NB-SS5|HS-SS54|NB-SS5G"},
        {19, 5.6, 32, "HS-SS54|NB-SS56"},
        {30, 5, 32, ""},
    };
    for (const auto& c : cases) {
        FachbodenTraegerFilter filter(kSearchIgnore, "All Suppliers", -1);
        EXPECT_EQ(c.listed, List(filter, c.board, c.diameter, c.grid)) << c.board << " " << c.diameter << " " << c.grid;
    }
}

TEST_F(ShelfStudFilterTest, SupplierAndSearchNarrowTheListAndEveryValueIsBound)
{
    FachbodenTraegerFilter bySupplier(kSearchIgnore, "Holm & Sohn", -1);
    EXPECT_EQ("HS-SS54", List(bySupplier, 19, 5, 32));
    // The apostrophe would end a quoted SQL literal if the name were pasted into the statement.
    // Bound as a value, it simply matches no supplier.
    FachbodenTraegerFilter quoted(kSearchIgnore, "O'Brady Fittings", -1);
    EXPECT_EQ("", List(quoted, 19, 5, 32));
    // The search finds its text inside the description, here "Shelf stud 5 locking".
    FachbodenTraegerFilter bySearch("locking", "All Suppliers", -1);
    EXPECT_EQ("NB-SS5L", List(bySearch, 19, 5, 32));
    const SQLStatement s = bySupplier.BuildQuery();
    EXPECT_EQ(std::string::npos, s.sql.bytes().find("Holm")) << s.sql.bytes();
    // The suppliers are read without any condition, so the supplier already chosen doesn't shorten
    // the list of suppliers.
    EXPECT_EQ("SELECT supplier, description, supplier_id FROM shelfstuds_sales", bySupplier.BuildSupplierQuery().sql.bytes());
}

}  // namespace
