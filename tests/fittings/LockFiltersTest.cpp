// The lock dialog's filters run against the sample lock catalogue: components follow the case's
// columns, rods only for a case with rods, hooks by hand (pairs with the right hooks), keys by barrel, else case,
// and the cases by hand, supplier, drawer and search text.

#include <gtest/gtest.h>

#include <string>

#include "FittingsCatalogueFixture.h"
#include "fittings/doors/SchlossFilter.h"

namespace {

// Runs the lock filters' queries on the fixture's database and compares the accepted order
// numbers, joined into one string, with the expected text, so both the choice of rows and their
// order count. A test sets up a filter and hands it to Rows directly or through ForCase. Filters
// are reused within a test, so a parent, supplier or hook flag set earlier still holds in later
// checks.
const char* const kSupplier = "Riegel & Co";

class LockFiltersTest : public FittingsCatalogueFixture {
protected:
    // Column 1 (order number) of every row the filter accepts, joined by "|".
    std::string Rows(BeschlaegeFilter& filter)
    {
        struct Collect : SQLiteCursorProcessor {
            BeschlaegeFilter* filter;
            std::string rows;
            int ProcessRow(SQLiteCursor* cursor) override
            {
                // The SQL alone does not decide: a row it returns must also pass AcceptsRow, and a
                // rejected row adds neither its text nor a separator.
                if (filter->AcceptsRow(cursor))
                    rows += (rows.empty() ? "" : "|") + cursor->GetText(1).bytes();
                return 0;
            }
        } collect;
        collect.filter = &filter;
        // The query is built at each call, so it reflects the filter's present settings; its bound
        // values travel apart from the text and must be passed along with it.
        const SQLStatement s = filter.BuildQuery();
        db().Query(s.sql, collect, s.params);
        return collect.rows;
    }
    template <class F>
    std::string ForCase(F&& filter, const char* caseId)
    {
        // The parent id stays in the filter after the call, so a later plain Rows on the same
        // filter still runs with this case.
        filter.SetParentId(caseId);
        return Rows(filter);
    }
};

TEST_F(LockFiltersTest, ComponentsFollowTheCaseColumns)
{
    SchlossEinsaetzeFilter barrels(7, kSupplier);
    EXPECT_EQ("", ForCase(barrels, "")) << "no case, no components";
    EXPECT_EQ("RC-LB1|RC-LB2", ForCase(barrels, "LC-1")) << "NONE lets every barrel show";
    EXPECT_EQ("RC-LB1", ForCase(barrels, "LC-R")) << "a named barrel only";
    SchlossSchliessBlechFilter keepers(7, kSupplier);
    EXPECT_EQ("RC-LKP1", ForCase(keepers, "LC-1"));
    SchlossRosettenFilter collars(7, kSupplier);
    EXPECT_EQ("RC-LR1", ForCase(collars, "LC-R"));
    barrels.SetSupplier("O'Brady");
    EXPECT_EQ("", ForCase(barrels, "LC-1")) << "another supplier's barrels; the quote is bound";

    SchlossStangeFilter rods(7, kSupplier);
    EXPECT_EQ("", ForCase(rods, "LC-1")) << "a case without rods";
    EXPECT_EQ("RC-LS1", ForCase(rods, "LC-R"));
    SchlossStangenbolzenFilter anchors(7, kSupplier);
    EXPECT_EQ("RC-LA1", ForCase(anchors, "LC-R"));
    SchlossStangenfuehrungFilter guides(7, kSupplier);
    EXPECT_EQ("RC-LG1", Rows(guides));
}

TEST_F(LockFiltersTest, PairHooksShowWithTheRightHooksAndNoHookWithoutItsRod)
{
    SchlossFanghakenFilter left(7, kSupplier, true, true);
    SchlossFanghakenFilter right(7, kSupplier, false, true);
    EXPECT_EQ("RC-LHL", ForCase(left, "LC-R")) << "left hooks only";
    EXPECT_EQ("RC-LHR|RC-LHP", ForCase(right, "LC-R"));
    // The case id is the same as above, so the flag alone turns RC-LHL, and RC-LHR with RC-LHP,
    // into nothing.
    left.SetHookFlag(false);
    right.SetHookFlag(false);
    EXPECT_EQ("", ForCase(left, "LC-R")) << "without the rod nothing";
    EXPECT_EQ("", ForCase(right, "LC-R")) << "without the rod not even the pair";
}

TEST_F(LockFiltersTest, KeysFollowTheBarrelElseTheCase)
{
    SchlossSchluesselFilter keys(7, kSupplier, "");
    EXPECT_EQ("RC-LK1|RC-LK2", Rows(keys)) << "neither barrel nor case: every key of the supplier";
    keys.SetCaseId("LC-1");
    EXPECT_EQ("RC-LK1|RC-LK2", Rows(keys));
    keys.SetCaseId("LC-R");
    EXPECT_EQ("", Rows(keys)) << "the relation names no key for this case";
    // LC-R is still set as the case and has just given no rows, so RC-LK2 can come from the barrel
    // alone. For this filter the parent id is the barrel, which is why the case has its own
    // setter.
    keys.SetParentId("LB-2");
    EXPECT_EQ("RC-LK2", Rows(keys)) << "the barrel wins over the case";
    SchlossSchluesselFilter umlaut(7, "Schl\xfcssel M\xfcller", "");
    EXPECT_EQ("SM-LK3", Rows(umlaut)) << "a supplier with umlauts is found";
}

TEST_F(LockFiltersTest, CasesByHandSupplierDrawerAndSearch)
{
    // "All Suppliers" and "Ignore" put no limit on the rows: the first two entries below give the
    // same result with them as with a named supplier and an empty search. The string must outlive
    // the table, which keeps its c_str pointer.
    const std::string all = "All Suppliers";
    const struct {
        int32_t usage;
        const char* supplier;
        const char* search;
        int32_t direction;
        bool noRods;
        const char* rows;
    } cases[] = {
        {7, all.c_str(), "Ignore", 0, false, "RC-LC1|RC-LCR"},
        {7, kSupplier, "", 1, false, "RC-LC1|RC-LCR"},
        {7, all.c_str(), "Ignore", 2, false, "RC-LC1"},   // right hand: only the case for either hand
        {2, all.c_str(), "Ignore", 0, false, "RC-LC1"},   // a drawer: no rods
        {7, all.c_str(), "Ignore", 0, true, "RC-LC1"},    // the front takes no rods
        {7, "O'Brady", "Ignore", 0, false, ""},
        {7, all.c_str(), "Espagnolette", 0, false, "RC-LCR"},
        {7, all.c_str(), "it's", 0, false, ""},
    };
    for (const auto& c : cases) {
        SchlossKastenFilter filter(c.usage, c.supplier, c.search, c.direction, nullptr, c.noRods);
        EXPECT_EQ(c.rows, Rows(filter)) << c.usage << " " << c.supplier << " " << c.search << " " << c.direction;
    }
    SchlossKastenFilter filter(7, all.c_str(), "Ignore", 0, nullptr, false);
    const SQLStatement s = filter.BuildSupplierQuery();
    TXStringArray suppliers;
    db().QueryStrings(s.sql, suppliers, s.params);
    // A fatal check, because the next line reads element 0.
    ASSERT_EQ(2u, suppliers.GetSize());
    EXPECT_EQ(kSupplier, suppliers.GetAt(0).bytes());
}

}  // namespace
