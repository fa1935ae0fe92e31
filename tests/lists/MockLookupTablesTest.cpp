// The registry of named lookup tables behind the formula language's LOOKUP.

#include <gtest/gtest.h>

#include "core/settings/Singleton.h"
#include "formula/MockLookupTables.h"

namespace {

// Load does nothing, so the table holds just what the test adds to it.
class FixedTable : public MockLookupTable {
public:
    explicit FixedTable(const char* name) { fSource = name; }
    void Load(const TXString&) override {}
};

TEST(MockLookupTablesTest, LookupsAnswerEmptyUntilATableIsRegistered)
{
    ResetSingletonRegistry();
    MockLookupTables& tables = MockLookupTables::Instance();
    EXPECT_TRUE(tables.Lookup("Prices", "Oak").IsEmpty());
    EXPECT_EQ(tables.FindTable("Prices"), nullptr);
    auto table = std::make_unique<FixedTable>("Prices");
    table->Add("Oak", "12.5");
    // The move hands ownership to the registry, so the local pointer is null from here on.
    tables.Register(std::move(table));
    // Stored as Prices and Oak: the case of neither the table name nor the key matters.
    EXPECT_EQ(tables.Lookup("PRICES", "oak").bytes(), "12.5");
    EXPECT_NE(tables.FindTable("prices"), nullptr);
    EXPECT_TRUE(tables.Lookup("Prices", "Beech").IsEmpty());
    DestroyAllSingletons();
    EXPECT_FALSE(MockLookupTables::HasInstance());
}

}  // namespace
